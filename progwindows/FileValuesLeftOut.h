// The values a settings file never writes into a device: the parameters the device's programming window holds
// greyed or read-only in the state the file's own values put the device in (a field the user could not have set
// to that value). The programming windows leave them out of what a loaded file leaves to send, and the node
// window's download of a file leaves them out of what it writes; both name them with the reason.
#pragma once

#include "platform/Types.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

class THART_Generic;
class TParameterItems;

struct TValueLeftOut
{
    Integer Number = 0;
    // Its name in the list ("P08").
    QString Name;
    // Why the window holds it so, in the language chosen when it is asked.
    std::function<QString()> Reason;
};

class TFileValuesLeftOut
{
    Q_DECLARE_TR_FUNCTIONS(TFileValuesLeftOut)

public:
    // The parameters of Items (the list as the file's values leave it) that a file does not write into the device
    // Driver drives, in the order of their numbers.
    static std::vector<TValueLeftOut> Of(const THART_Generic* Driver, const TParameterItems* Items);
    // "P08 (reason), P13 (reason)": each left out by its name, with its reason.
    static QString Named(const std::vector<TValueLeftOut>& LeftOut);
};
