// Several simulated HART devices on one line. The network cuts the bytes the program writes into frames
// and hands each whole frame to every device; a device answers only what is addressed to it, so the
// request reaches the one it addresses (two devices that share an address both answer, one after the
// other, as a collision on a real line would garble both). It serves on a pseudo-terminal of its own, or
// behind a modem or a gateway (which hand it whole frames).
#pragma once

#include "sim/SimHartWire.h"
#include "sim/SimModel.h"

#include <vector>

class TSimHartDevice;

class TSimHartNetwork : public TSimModel
{
public:
    TSimHartNetwork();
    ~TSimHartNetwork() override;

    TSimReplies Receive(const QByteArray& Bytes) override;
    int QuietTimeMs() const override;
    TSimReplies LineQuiet() override;

    // Devices, not owned; their answers come in the order attached.
    void Attach(TSimHartDevice* Device);
    void Detach(TSimHartDevice* Device);
    const std::vector<TSimHartDevice*>& Devices() const { return FDevices; }
    // The first device at a polling address, or nullptr.
    TSimHartDevice* AtPollingAddress(int Address) const;

    // Quiet time that drops a frame not yet whole (100 ms).
    int FragmentTimeoutMs() const { return FFragmentTimeoutMs; }
    void SetFragmentTimeoutMs(int Value) { FFragmentTimeoutMs = Value > 0 ? Value : 1; }

private:
    std::vector<TSimHartDevice*> FDevices;
    SimHart::TFramer FFramer;
    int FFragmentTimeoutMs = 100;
};
