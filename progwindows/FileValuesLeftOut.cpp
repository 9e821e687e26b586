#include "progwindows/FileValuesLeftOut.h"

#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/HARTQelY320.h"
#include "parameters/parametercontener.h"

#include <QStringList>

namespace {

// The value of a parameter, or of one digit of it (1 the units digit); nothing when the list lacks it.
bool ValueOf(const TParameterItems* Items, Word Number, Word Digit, Integer& Value)
{
    const TParameterItem* item = Items ? Items->GetItemByPID(Number) : nullptr;
    if (!item || !item->Used())
        return false;
    if (Digit == 0) {
        Value = Integer(item->Value());
        return true;
    }
    return item->GetValueATDigit(Digit, Value);
}

} // namespace

std::vector<TValueLeftOut> TFileValuesLeftOut::Of(const THART_Generic* Driver, const TParameterItems* Items)
{
    std::vector<TValueLeftOut> leftOut;
    if (!Driver || !Items)
        return leftOut;
    const auto add = [&](Word Number, std::function<QString()> Reason) {
        if (const TParameterItem* item = Items->GetItemByPID(Number); item && item->Used())
            leftOut.push_back({Number, item->GetDisplayName(), std::move(Reason)});
    };
    Integer value = 0;
    if (dynamic_cast<const THART_QelTM450*>(Driver)) {
        // The threshold distance is where the device finds the level's echo: it measures it, and the window shows
        // it read-only. A file's distance is an old measurement.
        add(10, [] { return tr("the device measures it itself"); });
        // The error delay waits for an error current that "Hold - last measured value" never gives.
        if (ValueOf(Items, 12, 0, value) && value == 0)
            add(13, [] { return tr("its field is greyed while the error indication holds the last measured value"); });
    } else if (dynamic_cast<const THART_QelY320*>(Driver)) {
        // The fixed output current counts only while the current generator is set by hand.
        if (ValueOf(Items, 12, 2, value) && value == 0)
            add(8, [] { return tr("its field is greyed while the current generator mode is Auto"); });
    } else if (dynamic_cast<const THART_QelLN330*>(Driver)) {
        // A written simulation mode takes the device off its measurement: the simulation is started and ended with
        // its own buttons, which the user presses knowingly, never by a file.
        for (Word number : {84, 85, 86, 87})
            add(number, [] { return tr("the simulation is started and ended only with its own buttons on the "
                                       "Special page"); });
    }
    return leftOut;
}

QString TFileValuesLeftOut::Named(const std::vector<TValueLeftOut>& LeftOut)
{
    // Those that share their reason stand together before it: "P84, P85 (reason)".
    QStringList parts;
    QStringList names;
    QString reason;
    for (size_t i = 0; i < LeftOut.size(); ++i) {
        names << LeftOut[i].Name;
        reason = LeftOut[i].Reason ? LeftOut[i].Reason() : QString();
        const bool last = i + 1 == LeftOut.size();
        if (last || !LeftOut[i + 1].Reason || LeftOut[i + 1].Reason() != reason) {
            parts << QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(", ")), reason);
            names.clear();
        }
    }
    return parts.join(QStringLiteral("; "));
}
