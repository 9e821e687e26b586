// Serial settings sets: one complete group of line settings kept apart from a port, so that the modem port
// can hold the settings of HART operation and those of the modem's command mode side by side and swap them
// on the open port.
#pragma once

#include "platform/ComPort.h"

class TSLComportSettingsCustom : public TPersistent
{
public:
    TSLComportSettingsCustom();
    // Remembers the port and loads the set from it once the object stands.
    explicit TSLComportSettingsCustom(TCustomComPort* aComPort);
    ~TSLComportSettingsCustom() override;

    void AfterConstruction() override;

    // The port the set was made for; also its owner for streaming.
    TCustomComPort* ComPort() const { return FComPort; }
    TPersistent* GetOwner() override;

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    // Copies the port's values into the set, with one change report; false without a port.
    bool LoadFromComport(TCustomComPort* aComPort);
    bool LoadFromComport() { return LoadFromComport(FComPort); }
    // Writes the set into the port, reconfiguring an open port once; false without a port.
    bool ApplyToComport(TCustomComPort* aComPort);
    bool ApplyToComport() { return ApplyToComport(FComPort); }
    // Writes only the port name; false without a port.
    bool ApplyPortNameToComport(TCustomComPort* aComport);
    bool ApplyPortNameToComport() { return ApplyPortNameToComport(FComPort); }

    // ApplyToComport also sets the port name (default true). Stored without a change report.
    bool PortAutoApplyOn() const { return FPortAutoApplyOn; }
    void SetPortAutoApplyOn(bool Value) { FPortAutoApplyOn = Value; }

    TBaudRate BaudRate() const { return FBaudRate; }
    void SetBaudRate(TBaudRate Value);
    Integer CustomBaudRate() const { return FCustomBaudRate; }
    void SetCustomBaudRate(Integer Value);
    // The owned objects; the setters copy from the given object.
    TComParity* Parity() const { return FParity.get(); }
    void SetParity(TComParity* Value);
    TStopBits StopBits() const { return FStopBits; }
    void SetStopBits(TStopBits Value);
    TDataBits DataBits() const { return FDataBits; }
    void SetDataBits(TDataBits Value);
    TComBuffer* Buffer() const { return FBufferSizeSettings.get(); }
    void SetBuffer(TComBuffer* Value);
    TComFlowControl* FlowControl() const { return FFlowControlSettings.get(); }
    void SetFlowControl(TComFlowControl* Value);
    TComEvents Events() const { return FEvents; }
    void SetEvents(TComEvents Value);
    const QString& Port() const { return FPort; }
    void SetPort(const QString& Value);

    // Into another settings set: every value and PortAutoApplyOn, then the destination reports a change.
    void AssignTo(TPersistent* Dest) override;

    // Raised after a change outside an update, and once at the outermost EndUpdate when anything changed.
    TNotifyEvent OnChanged;

protected:
    virtual void Changed();
    // Copies what only a descendant holds; called by AssignTo before the destination's Changed.
    virtual void AssignExtrasTo(TSLComportSettingsCustom* Dest) {}

    TCustomComPort* FComPort = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    TBaudRate FBaudRate = brCustom;
    Integer FCustomBaudRate = 0;
    TOwnedPtr<TComParity> FParity;
    TStopBits FStopBits = sbOne;
    TDataBits FDataBits = dbFive;
    TOwnedPtr<TComBuffer> FBufferSizeSettings;
    TOwnedPtr<TComFlowControl> FFlowControlSettings;
    TComEvents FEvents = 0;
    QString FPort;
    bool FPortAutoApplyOn = true;

private:
    void MakeOwnedObjects();
};

class TSLComportSettings : public TSLComportSettingsCustom
{
public:
    using TSLComportSettingsCustom::TSLComportSettingsCustom;
};

// A set for the modem's command mode; UseUserComportSettings makes command mode keep the user set instead.
class TCommandEComportSettingsCustom : public TSLComportSettingsCustom
{
public:
    using TSLComportSettingsCustom::TSLComportSettingsCustom;

    // Stored without a change report.
    bool UseUserComportSettings() const { return FUseUserComportSettings; }
    void SetUseUserComportSettings(bool Value) { FUseUserComportSettings = Value; }

protected:
    void AssignExtrasTo(TSLComportSettingsCustom* Dest) override;

    bool FUseUserComportSettings = false;
};

class TCommandEComportSettings : public TCommandEComportSettingsCustom
{
public:
    using TCommandEComportSettingsCustom::TCommandEComportSettingsCustom;
};
