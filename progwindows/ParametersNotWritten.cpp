#include "progwindows/ParametersNotWritten.h"

#include "drivers/ParameterWriteRecord.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QStringList>

bool EndOfParameterWrite(THART_Generic* Driver, TSystemStatus Status, bool EndedEarly,
                         const std::function<void(int Number, const QString& Text)>& MarkNotWritten)
{
    const std::vector<int> missing = TakeParametersNotWritten(Driver);
    const bool write = Status == sys_stat_SendParams || Status == sys_stat_SendSettings;
    if (!EndedEarly || !write || missing.empty())
        return false;
    QStringList names;
    for (int number : missing) {
        if (MarkNotWritten)
            MarkNotWritten(number, QCoreApplication::translate("ParametersNotWritten", "Not written!"));
        names << Format(QStringLiteral("P%0.2d"), {number});
    }
    MessageDlg(QCoreApplication::translate("ParametersNotWritten", "The write was not completed!\r\nThe following "
                                                                   "parameters were not written: %1")
                   .arg(names.join(QStringLiteral(", "))),
               mtError, TMsgDlgButtons{mbOK});
    return true;
}
