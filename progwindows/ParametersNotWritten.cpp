#include "progwindows/ParametersNotWritten.h"

#include "drivers/HARTQelGeneric.h"
#include "drivers/ParameterWriteRecord.h"
#include "hart/HARTGeneric.h"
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
                                const QStringList& OtherParts, const QStringList& LeadingParts, QStringList* Written)
{
    const std::map<int, QString> refused = ParametersRefused(Driver);
    const std::set<int> sent = ParametersSent(Driver);
    const std::vector<int> missing = TakeParametersNotWritten(Driver);
    // Known once the record ended: a session never closed keeps none of what the device confirmed in it.
    const std::set<int> takenBack = ParametersTakenBack(Driver);
    const bool write = Status == sys_stat_SendParams || Status == sys_stat_SendSettings;
    // Only a driver that records the device's refusals knows that a request sent and neither confirmed nor refused
    // got no answer.
    const bool refusalsRecorded = dynamic_cast<THART_QelGeneric*>(Driver) != nullptr;
    if (Written && write)
        for (int number : ParametersWritten(Driver))
            *Written << Format(QStringLiteral("P%0.2d"), {number});
    // A write that went to its end leaves out only what the device refused (it goes on past a parameter the
    // device does not have).
    std::vector<int> named;
    for (int number : missing)
        if (EndedEarly || refused.count(number))
            named.push_back(number);
    if (!write || (named.empty() && (!EndedEarly || OtherParts.isEmpty())))
        return {};
    QStringList names;
    if (EndedEarly)
        names << LeadingParts;
    for (int number : named) {
        const auto reason = refused.find(number);
        // A refused parameter keeps the device's reason, where its row and the list tell it.
        if (MarkNotWritten)
            MarkNotWritten(number, reason != refused.end()
                                       ? reason->second
                                       : QCoreApplication::translate("ParametersNotWritten", "Not written!"));
        // One the write stopped before is told as never sent, not as if the device had refused or lost it; one
        // whose request went out and got no answer as unanswered (a port that went tells why in its own message).
        names << (reason != refused.end() ? RefusedParameterName(number, reason->second)
                  : takenBack.count(number) && !refused.empty() ? TakenBackParameterName(number, refused)
                  : (sent.count(number) && (PortLost || !refusalsRecorded)) || takenBack.count(number)
                      ? Format(QStringLiteral("P%0.2d"), {number})
                  : sent.count(number)                          ? NotAnsweredParameterName(number)
                                                                : NotSentParameterName(number));
    }
    if (EndedEarly)
        names << OtherParts;
    if (!PortLost)
        MessageDlg(!EndedEarly || (OtherParts.isEmpty() && LeadingParts.isEmpty())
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

bool DeviceRefusedParameters(THART_Generic* Driver)
{
    return !ParametersRefused(Driver).empty();
}

QString ParametersNotWrittenText(const QStringList& Names)
{
    if (Names.isEmpty())
        return {};
    return QCoreApplication::translate("ParametersNotWritten", "Not written: %1.").arg(Names.join(QStringLiteral(", ")));
}

QString RefusedParameterName(int Number, const QString& Reason)
{
    // The device's reason in the language chosen.
    return QStringLiteral("%1 (%2)").arg(Format(QStringLiteral("P%0.2d"), {Number}), THART_Generic::ErrorMessageShown(Reason));
}

QString NotSentParameterName(int Number)
{
    return QStringLiteral("%1 (%2)").arg(Format(QStringLiteral("P%0.2d"), {Number}),
                                          QCoreApplication::translate("ParametersNotWritten", "not sent"));
}

QString NotAnsweredParameterName(int Number)
{
    return QStringLiteral("%1 (%2)").arg(Format(QStringLiteral("P%0.2d"), {Number}),
                                          QCoreApplication::translate("ParametersNotWritten", "no answer"));
}

QString TakenBackParameterName(int Number, const std::map<int, QString>& Refused)
{
    QStringList refused;
    for (const auto& [number, reason] : Refused)
        refused << Format(QStringLiteral("P%0.2d"), {number});
    return QStringLiteral("%1 (%2)").arg(
        Format(QStringLiteral("P%0.2d"), {Number}),
        QCoreApplication::translate("ParametersNotWritten", "taken back: the device refused %1").arg(refused.join(QStringLiteral(", "))));
}

QString ParametersWrittenText(const QStringList& Names)
{
    if (Names.isEmpty())
        return {};
    return QCoreApplication::translate("ParametersNotWritten", "Written: %1.").arg(Names.join(QStringLiteral(", ")));
}
