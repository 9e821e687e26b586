#include "parameters/BuiltInParameterHolderV3.h"

#include "parameters/ParameterHolderV3.h"

#include <QFile>

int LoadBuiltInParameterHolderV3Block(TParameterHolderV3* aHolder, const QString& aResourceName)
{
    if (!aHolder || aResourceName.isEmpty())
        return 0;
    QFile file(QStringLiteral(":/parameters/%1_ParameterHolderV3.xml").arg(aResourceName));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const int read = aHolder->LoadFromStream(&file);
    // As after a form's stored data: the dependences find their sources and take their effect.
    if (read > 0) {
        aHolder->Parameters()->ReBuildAllItemsDepencenceSettings();
        aHolder->Parameters()->ReRefreshAllParamsValuesFromDepencence();
    }
    return read;
}
