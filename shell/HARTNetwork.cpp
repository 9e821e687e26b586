/*
 * Keeps a list of the networks alive, builds the device object that fits an identified device, and
 * turns trend-window close questions into dialogs. A network enters the list in AfterConstruction
 * and leaves it in its destructor. The first device object it creates also links the network to
 * the program-wide fast page switch. From then on a new device takes the switch's present state at
 * creation, and later changes reach the existing devices through the link.
 */
#include "shell/HARTNetwork.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevQelY320.h"
#include "drivers/HARTQelGenWithRWTableCommands.h"
#include "foundation/DeviceIdentData.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/FastPageRWMode.h"
#include "transport/ComEngine.h"

namespace {

constexpr Word ManufacturerOld = 69;
constexpr Word ManufacturerQel = 151;

constexpr Word TypeLN330 = 3;
constexpr Word TypeLP330 = 4;
constexpr Word TypeY310 = 12;
constexpr Word TypeTM450 = 236;
// The Y320 and the YK320 share it; their driver tells them apart by a sub-type it reads later.
constexpr Word TypeY320 = 38716;

std::vector<THARTNetwork*>& LiveNetworkList()
{
    static std::vector<THARTNetwork*> networks;
    return networks;
}

} // namespace

THARTNetwork::~THARTNetwork()
{
    std::erase(LiveNetworkList(), this);
    // The connected lambda holds this network without a receiver object, so Qt can't drop the link
    // by itself; left in place, the next change of the switch would call into a destroyed network.
    // With no link made, this does nothing.
    QObject::disconnect(FFastPageConnection);
}

void THARTNetwork::AfterConstruction()
{
    TBaseHARTNetwork::AfterConstruction();
    LiveNetworkList().push_back(this);
}

// This is the list itself, not a copy: creating or destroying a network while looping over it
// invalidates the loop.
const std::vector<THARTNetwork*>& THARTNetwork::LiveNetworks()
{
    return LiveNetworkList();
}

QStringList THARTNetwork::DescribeLiveNetworks()
{
    QStringList lines;
    // The engine's text is filled in last, so a percent sign followed by a digit in it isn't taken
    // for a place marker.
    for (const THARTNetwork* network : LiveNetworkList())
        lines << QStringLiteral("network %1: system status %2%3; %4")
                     .arg(network->MyID())
                     .arg(int(network->GetSystemStatus()))
                     .arg(network->GetPollingStateIsProgress() ? QStringLiteral(", polling") : QString())
                     .arg(network->ComEngine() ? network->ComEngine()->DescribeState() : QStringLiteral("no engine"));
    return lines;
}

THARTNetworkDeviceObject* THARTNetwork::CreateDeviceByIdent(const TDevice& aDevice, Integer DevID)
{
    THARTNetworkDeviceObject* device = CreateFamilyDevice(aDevice, DevID);
    if (device) {
        FollowFastPageChoice();
        if (auto* driver = dynamic_cast<THART_QelGenWithRWTableCmds*>(device->DeviceHARTEngine()))
            driver->SetUserFastTableByPageReadWriteModeEnabled(TFastPageRWModeSwitch::Instance().Enabled());
    }
    return device;
}

THARTNetworkDeviceObject* THARTNetwork::CreateFamilyDevice(const TDevice& aDevice, Integer DevID)
{
    const Word factory = aDevice.DevFactID;
    const Word type = aDevice.DevTypeID;
    // No fall-back to a generic device object: a device outside this table is not supported.
    if (factory != ManufacturerOld && factory != ManufacturerQel)
        return nullptr;
    // Tested before the manufacturer is narrowed down, because this type is accepted under both
    // codes: 69 with 236 gives a TM450, while 69 with 3 ends in nullptr below and 151 with 3 gives
    // an LN330.
    if (type == TypeTM450)
        return Create<TDev_HartQelTM450>(this, MyID(), DevID);
    if (factory != ManufacturerQel)
        return nullptr;
    switch (type) {
    case TypeLN330: return Create<TDev_HartQelLN330>(this, MyID(), DevID);
    case TypeLP330: return Create<TDev_HartQelLP330>(this, MyID(), DevID);
    case TypeY310: return Create<TDev_HartQelY310>(this, MyID(), DevID);
    case TypeY320: return Create<TDev_HARTQelY320>(this, MyID(), DevID);
    default: return nullptr;
    }
}

void THARTNetwork::FollowFastPageChoice()
{
    // One link serves the whole network; without this test each further device would add another,
    // and every change would be applied repeatedly.
    if (FFastPageConnection)
        return;
    FFastPageConnection = QObject::connect(&TFastPageRWModeSwitch::Instance(), &TFastPageRWModeSwitch::Changed,
                                           [this](bool Enabled) { ApplyFastPageChoice(Enabled); });
}

void THARTNetwork::ApplyFastPageChoice(bool Enabled)
{
    for (Integer i = 0; i < GetDeviceCount(); ++i)
        if (auto* driver = dynamic_cast<THART_QelGenWithRWTableCmds*>(GetDevice(Byte(i))))
            driver->SetUserFastTableByPageReadWriteModeEnabled(Enabled);
}

Integer AskHARTNetworkQuestionWithDialogs(TObject*, const THARTNetworkQuestion& Question)
{
    switch (Question.Kind) {
    case nqk_TrendWinClose:
        switch (MessageDlg(Question.Text, mtWarning, mbYesNoCancel, 0)) {
        case mrYes: return tca_Yes;
        case mrNo: return tca_No;
        // Any other result counts as Cancel.
        default: return tca_Cancel;
        }
    case nqk_TrendWinCloseAll:
        switch (MessageDlg(Question.Text, mtWarning, mbYesAllNoAllCancel, 0)) {
        case mrYes: return tca_Yes;
        case mrYesToAll: return tca_YesToAll;
        case mrNo: return tca_No;
        case mrNoToAll: return tca_NoToAll;
        default: return tca_Cancel;
        }
    default: return Question.SafeAnswer;
    }
}
