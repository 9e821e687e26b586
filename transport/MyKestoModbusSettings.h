// Serial and Modbus settings of the gateway mode: the module's address, the answer wait, end-of-frame gap
// and repeat count, and the line settings of the gateway's serial port, which these settings can take from
// a port or apply to one.
#pragma once

#include "platform/SerialBackend.h"
#include "transport/BasePropertyHolders.h"

#include <QString>

class TComParity;
class TCustomComPort;

class TMyKestoModbusSettings : public TBasePropertyHolderToSubCommandEngine
{
public:
    explicit TMyKestoModbusSettings(TComponent* AOwner);
    ~TMyKestoModbusSettings() override;

    Byte DeviceMBusAddress() const { return FDeviceModbusAddress; }
    void SetDeviceMBusAddress(Byte Value);
    Integer TimeOutTimeInMiliSec() const { return FTimeOutTimeInMiliSec; }
    void SetTimeOutTimeInMiliSec(Integer Value);
    Integer GapTimeInMiliSec() const { return FGapTimeInMiliSec; }
    void SetGapTimeInMiliSec(Integer Value);
    Integer MaxRetryCount() const { return FMaxRetryCount; }
    void SetMaxRetryCount(Integer Value);
    TBaudRate BaudRate() const { return FBaudRate; }
    void SetBaudRate(TBaudRate Value);
    Integer CustomBaudRate() const { return FCustomBaudRate; }
    void SetCustomBaudRate(Integer Value);
    // Owned; the setter copies a different, non-null parity into it.
    TComParity* Parity() const { return FParity.get(); }
    void SetParity(TComParity* Value);
    TStopBits StopBits() const { return FStopBits; }
    void SetStopBits(TStopBits Value);
    TDataBits DataBits() const { return FDataBits; }
    void SetDataBits(TDataBits Value);
    const QString& Port() const { return FPort; }
    void SetPort(const QString& Value);
    // Whether ApplyToComport also renames the port. Stored without a change notification.
    bool PortAutoApplyOn() const { return FPortAutoApplyOn; }
    void SetPortAutoApplyOn(bool Value) { FPortAutoApplyOn = Value; }

    // Into another gateway settings object: all values, then one change of the destination; into anything
    // else: the assignment error.
    void AssignTo(TPersistent* Dest) override;

    // Takes the line settings and the name of the port with one change notification; false without a port.
    bool LoadFromComport(TCustomComPort* aComPort);
    // Sets the line settings (and the name when PortAutoApplyOn) on the port in one port update; false
    // without a port.
    bool ApplyToComport(TCustomComPort* aComPort) const;
    bool ApplyPortNameToComport(TCustomComPort* aComPort) const;

protected:
    void Init() override;

private:
    template <class T>
    void Store(T& Field, const T& Value);
    // Sets the parity's bits without reporting a change of these settings.
    void CopyParitySilently(const TComParity* Source);

    Byte FDeviceModbusAddress = 1;
    Integer FTimeOutTimeInMiliSec = 3000;
    Integer FGapTimeInMiliSec = 400;
    Integer FMaxRetryCount = 1;
    TBaudRate FBaudRate = br9600;
    Integer FCustomBaudRate = 0;
    TOwnedPtr<TComParity> FParity;
    TStopBits FStopBits = sbOne;
    TDataBits FDataBits = dbEight;
    QString FPort;
    bool FPortAutoApplyOn = true;
};
