/*
 * Adapts the GATT link to the interface the engine sends through: calls pass straight down to the
 * wrapped link, and what it reports comes back up through hooks into the engine's BLELink
 * operations.
 */
#include "transport/BLEGattLink.h"
#include "transport/ComEngine.h"

#include <QByteArray>

namespace {

class TComEngineGattLink : public TComEngineBLELink
{
public:
    // The hooks are matched by position, so swapping two of the same shape, such as message and
    // failure, would still compile but misroute reports. The timer name is the one an installed
    // timer factory is asked for.
    explicit TComEngineGattLink(TComEngine* Engine)
        : FLink(Engine->BluetoothBLSettings(),
                TBLEGattLinkHooks{
                    [Engine](bool error, const QString& msg) { Engine->BLELinkLog(error, msg); },
                    [Engine] { Engine->BLELinkStartConnecting(); },
                    [Engine](const QString& msg) { Engine->BLELinkMessage(msg); },
                    [Engine](const QString& text) { Engine->BLELinkFailed(text); },
                    [Engine](bool connected) { Engine->BLELinkConnectingEnd(connected); },
                    [Engine] { Engine->BLELinkDisconnected(); },
                    [Engine](const QByteArray& data) { Engine->BLELinkReceived(data); },
                },
                QStringLiteral("FDiscoveryTimer"), QStringLiteral("id"))
    {
    }

    void Open(bool aWaitEndConncetionProcess) override { FLink.Open(aWaitEndConncetionProcess); }
    void Close() override { FLink.Close(true); }
    bool Connected() const override { return FLink.Connected(); }
    bool ReadyToSend() override { return FLink.ReadyToSend(); }
    bool WriteFrame(const Byte* Buffer, int Count) override { return FLink.WriteFrame(Buffer, Count); }

private:
    TBLEGattLink FLink;
};

} // namespace

// The link keeps a bare pointer to the engine, so it must not outlive it, and the engine's
// Bluetooth settings must be made before this call.
std::unique_ptr<TComEngineBLELink> CreateComEngineGattLink(TComEngine* Engine)
{
    return std::make_unique<TComEngineGattLink>(Engine);
}
