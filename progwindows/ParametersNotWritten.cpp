#include "progwindows/ParametersNotWritten.h"

#include "drivers/ParameterWriteRecord.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "transport/ComEngine.h"

#include <QCoreApplication>

bool PortLostUnder(const TBaseHARTNetwork* Network)
{
    // A send after the loss opens the port again, and finds nothing there: the port is then closed, no longer
    // marked lost, and the send's refusal said so.
    const TComEngine* engine = Network ? Network->ComEngine() : nullptr;
    return engine && (engine->PortLost() || !engine->Connected());
}

QStringList EndOfParameterWrite(THART_Generic* Driver, TSystemStatus Status, bool EndedEarly, bool PortLost,
                                const std::function<void(int Number, const QString& Text)>& MarkNotWritten,
                                const QStringList& OtherParts)
{
    const std::vector<int> missing = TakeParametersNotWritten(Driver);
    const bool write = Status == sys_stat_SendParams || Status == sys_stat_SendSettings;
    if (!EndedEarly || !write || (missing.empty() && OtherParts.isEmpty()))
        return {};
    QStringList names;
    for (int number : missing) {
        if (MarkNotWritten)
            MarkNotWritten(number, QCoreApplication::translate("ParametersNotWritten", "Not written!"));
        names << Format(QStringLiteral("P%0.2d"), {number});
    }
    names << OtherParts;
    if (!PortLost)
        MessageDlg(OtherParts.isEmpty()
                       ? QCoreApplication::translate("ParametersNotWritten",
                                                     "The write was not completed!\r\nThe following parameters were "
                                                     "not written: %1")
                             .arg(names.join(QStringLiteral(", ")))
                       : QCoreApplication::translate("ParametersNotWritten",
                                                     "The write was not completed!\r\nThe following were not written: %1")
                             .arg(names.join(QStringLiteral(", "))),
                   mtError, TMsgDlgButtons{mbOK});
    return names;
}

QString ParametersNotWrittenText(const QStringList& Names)
{
    if (Names.isEmpty())
        return {};
    return QCoreApplication::translate("ParametersNotWritten", "Not written: %1.").arg(Names.join(QStringLiteral(", ")));
}
