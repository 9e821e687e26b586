/*
 * Joins several simulated devices to one line: incoming bytes pass through one shared framer, and
 * each whole frame is offered to the devices in turn. A partial frame stays in the framer between
 * calls until more bytes complete it or LineQuiet drops it.
 */
#include "sim/SimHartNetwork.h"

#include "sim/SimHartDevice.h"

#include <algorithm>

TSimHartNetwork::TSimHartNetwork() = default;
TSimHartNetwork::~TSimHartNetwork() = default;

void TSimHartNetwork::Attach(TSimHartDevice* Device)
{
    if (Device && std::find(FDevices.begin(), FDevices.end(), Device) == FDevices.end())
        FDevices.push_back(Device);
}

void TSimHartNetwork::Detach(TSimHartDevice* Device)
{
    FDevices.erase(std::remove(FDevices.begin(), FDevices.end(), Device), FDevices.end());
}

TSimHartDevice* TSimHartNetwork::AtPollingAddress(int Address) const
{
    for (TSimHartDevice* device : FDevices)
        if (device->PollingAddress() == Address)
            return device;
    return nullptr;
}

TSimReplies TSimHartNetwork::Receive(const QByteArray& Bytes)
{
    TSimReplies out;
    // One call may complete no frame or several; replies are grouped by frame first, then by order
    // of attachment.
    for (const QByteArray& frame : FFramer.Feed(Bytes)) {
        for (TSimHartDevice* device : FDevices) {
            TSimReplies replies = device->Answer(frame);
            out.insert(out.end(), replies.begin(), replies.end());
        }
    }
    return out;
}

int TSimHartNetwork::QuietTimeMs() const
{
    return FFramer.Pending() ? FFragmentTimeoutMs : 0;
}

TSimReplies TSimHartNetwork::LineQuiet()
{
    FFramer.Clear();
    return {};
}
