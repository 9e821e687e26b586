// The MUT847 modem's own command channel: one-byte binary commands with an 8-bit sum, answered by three
// bytes (data, status, sum), and AT-style text commands to the modem's Bluetooth module, answered "OK" or
// "ER". The engine builds the frames, checks the answers and decodes them into the modem's configuration and
// the Bluetooth module's settings. It does no input or output: the modem port writes each assembled frame
// and feeds the answer back.
#pragma once

#include "transport/BaseCommandEngine.h"

#include <QByteArray>

enum TMUT847ModemMode : Byte { muqMMode_HART, muqMMode_ServiceIntf };
enum TMUT847SerIntfBaud : Byte {
    muqServIntfBaudRate38400,
    muqServIntfBaudRate57600,
    muqServIntfBaudRate115200,
    muqServIntfBaudRate230400,
    muqServIntfBaudRate460800,
    muqServIntfBaudRate921600,
};
enum TMUT847LPRSMode : Byte {
    muqLPRSMode_RSOnlyOff,
    muqLPRSMode_RSOnlyOn,
    muqLPRSMode_LoopPowerOffRSOff,
    muqLPRSMode_LoopPowerOnRSOn,
};
enum TMUT847BluetoothModulMode : Byte { muqBTMode_Off, muqBTMode_On };
enum TMUT847CommunicationMode : Byte { muqCommMode_USBSerialPort, muqCommMode_BTSerialPort };

// The modem's firmware version; VersionW is the two bytes read as one little-endian word.
struct TMUT847FWVersion
{
    Byte MajorVer = 0;
    Byte MinorVer = 0;
    Word VersionW() const { return static_cast<Word>(MajorVer | (MinorVer << 8)); }
};

class TMUT847CommandEngine;

// The command an answer is awaited to, and whether it went to the Bluetooth module.
struct TMUT847TxContext
{
    Byte CmdNum = 0;
    bool ModuleCmd = false;
};

// The configuration byte: bits 0-1 operating mode, bit 2 Bluetooth module, bits 3-4 loop power and RS,
// bits 5-7 service-interface baud index.
Byte EncodeConfigByte(TMUT847ModemMode aMode, TMUT847SerIntfBaud aBaud, TMUT847LPRSMode aLPRS,
                      TMUT847BluetoothModulMode aBTMode);

// Shared update bracket of the two settings objects: setters report a change at once outside a bracket,
// and the outermost EndUpdate reports one change when anything changed.
class TMUT847SettingsUpdateBase : public TPersistent
{
public:
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    bool IsChanged() const { return FChanged; }

    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;

protected:
    void Changed();
    bool FChanged = false;
    int FUpdateCount = 0;
};

// The modem's configuration. Every setter of a copy that belongs to an engine then makes the engine send
// the whole configuration (unless the engine is processing an answer); free copies send nothing.
class TMUT847CmdEConfigSettings : public TMUT847SettingsUpdateBase
{
public:
    explicit TMUT847CmdEConfigSettings(TMUT847CommandEngine* aOwnerCommandEngine = nullptr)
        : FOwnerCommandEngine(aOwnerCommandEngine)
    {
    }

    TMUT847ModemMode OperatingMode() const { return FOperatingMode; }
    void SetOperatingMode(TMUT847ModemMode Value);
    TMUT847SerIntfBaud ServiceInterfaceBaudSettings() const { return FSerIntfBaudSettings; }
    void SetServiceInterfaceBaudSettings(TMUT847SerIntfBaud Value);
    TMUT847LPRSMode LPRSSettings() const { return FLPRSSettings; }
    void SetLPRSSettings(TMUT847LPRSMode Value);
    TMUT847BluetoothModulMode BluetoothModuleMode() const { return FBluetoothModulMode; }
    void SetBluetoothModuleMode(TMUT847BluetoothModulMode Value);

    TMUT847CommandEngine* OwnerCommandEngine() const { return FOwnerCommandEngine; }

    // Into another configuration: the four values, without events.
    void AssignTo(TPersistent* Dest) override;
    bool IsEqual(const TMUT847CmdEConfigSettings* aOther) const;
    // The start values, without events or sends.
    void ResetValues();

private:
    void SendToModem();

    TMUT847CommandEngine* FOwnerCommandEngine = nullptr;
    TMUT847ModemMode FOperatingMode = muqMMode_HART;
    TMUT847SerIntfBaud FSerIntfBaudSettings = muqServIntfBaudRate38400;
    TMUT847LPRSMode FLPRSSettings = muqLPRSMode_RSOnlyOff;
    TMUT847BluetoothModulMode FBluetoothModulMode = muqBTMode_Off;
};

// The Bluetooth module's settings. The additional name may carry fields separated by BLENameStringSeparator:
// part number and type code, serial number, BLE name.
class TMUT847BTModulAdditionalSettings : public TMUT847SettingsUpdateBase
{
public:
    explicit TMUT847BTModulAdditionalSettings(TMUT847CommandEngine* aOwnerCommandEngine = nullptr)
        : FOwnerCommandEngine(aOwnerCommandEngine)
    {
    }

    const QString& BTModulAdditionalName() const { return FBluetoothModulAdditionalName; }
    void SetBTModulAdditionalName(const QString& Value);
    const QString& PINCode() const { return FBluetoothModulPINPSW; }
    void SetPINCode(const QString& Value);
    const QString& BluetoothModulType() const { return FBluetoothModulType; }
    void SetBluetoothModulType(const QString& Value);
    QChar BLENameStringSeparator() const { return FBLENameStringSeparator; }
    void SetBLENameStringSeparator(QChar Value);

    // The module's name: as stored for firmware 7.1 or later, else "MUT847-BT" and the additional name.
    QString BTModulName() const;
    QString GetPartNumberTypeCodeStr() const { return NameField(0); }
    QString GetSerialNumberStr() const { return NameField(1); }
    QString BLENameStr() const { return NameField(2); }
    // Field k of the additional name; empty without a separator or beyond the last field. At most 11
    // separators are taken; the last field runs to the end of the text.
    QString NameField(int Index) const;

    void ClearChangedState() { FChanged = false; }
    // Into another module settings object: name, PIN, type and separator, without events.
    void AssignTo(TPersistent* Dest) override;
    // Name and PIN.
    bool IsEqual(const TMUT847BTModulAdditionalSettings* aOther) const;
    void ResetValues();

    static constexpr int MaxNameSeparators = 11;

private:
    TMUT847CommandEngine* FOwnerCommandEngine = nullptr;
    QString FBluetoothModulAdditionalName;
    QString FBluetoothModulPINPSW = QStringLiteral("8052");
    QString FBluetoothModulType;
    QChar FBLENameStringSeparator = QLatin1Char('*');
};

class TMUT847CommandEngine : public TBaseCommandEngine
{
public:
    explicit TMUT847CommandEngine(TComponent* AOwner);
    ~TMUT847CommandEngine() override;

    // Command numbers of the modem's command set.
    enum : Byte {
        cmdReset = 0,
        cmdReadStatus = 1,
        cmdReadFWVersion = 2,
        cmdSetOperatingMode = 3,
        cmdSetServIntfBaud = 4,
        cmdRSOnly = 5,
        cmdLoopPowerAndRS = 6,
        cmdBTModul = 7,
        cmdSwitchToBTSerial = 8,
        cmdSetBTName = 9,
        cmdSetBTPIN = 10,
        cmdFindModem = 11,
        cmdTurnOff = 12,
        cmdGetBTName = 13,
        cmdGetBTPIN = 14,
        cmdGetBTType = 15,
        cmdTextReadStatus = 101,
        cmdTextReadFWVersion = 102,
        cmdTextRSOn = 105,
        cmdTextLPOn = 106,
        cmdTextSwitchToUsbSerial = 108,
        cmdModemGreeting = 111,
        cmdTextTurnOff = 112,
        cmdTextRSOff = 205,
        cmdTextLPOff = 206,
        cmdCompleteConfig = 255,
    };

    // Builds and hands over the frame of a command; false for an unknown number or a refused command. A
    // negative parameter takes the value from ConfigSettings.
    bool SendCmd(Byte aCmdNum, Integer aCmdParam0);

    // Named senders; all refused while an answer is being processed.
    bool SendCMDResetDevice();
    bool SendCMDGetStatus();
    bool SendCMDReadFWVersion();
    bool SendCMDSetModemOperatingMode(TMUT847ModemMode aMode);
    bool SendCMDSetServiceInterfaceBaud(TMUT847SerIntfBaud aBaud);
    bool SendCMDSetModemLPRSSettings(TMUT847LPRSMode aMode);
    bool SendCompleteConfigSettings(TMUT847ModemMode aMode, TMUT847SerIntfBaud aBaud, TMUT847LPRSMode aLPRS,
                                    TMUT847BluetoothModulMode aBTMode);
    bool SendCompleteConfigSettings(const TMUT847CmdEConfigSettings* aSettings);
    bool SendCompleteConfigSettings();
    bool SendCMDSwitchCommunicationMode(TMUT847CommunicationMode aMode);
    bool SendCMDSwitchToBTSerialCommMode() { return SendCMDSwitchCommunicationMode(muqCommMode_BTSerialPort); }
    bool SendCMDSwitchToUsbSerialCommMode() { return SendCMDSwitchCommunicationMode(muqCommMode_USBSerialPort); }
    bool SendCMDSetBTModuleName(const QString& aName);
    bool SendCMDSetBTModuleName();
    bool SendCMDSetBTModulePSW(const QString& aPIN);
    bool SendCMDModemTurnOff();
    bool SendCMDFindBTModem();
    bool SendCMDSetBTModulOn();
    bool SendCmdSetBTModulOff();
    bool SendCMDGetBTModuleName();
    bool SendCMDGetBTModulePSW();
    bool SendCMDGetBTModuleType();

    // SendCmd knows the number (it may still refuse it in the present channel mode).
    static bool IsKnownCmd(Byte aCmdNum);
    // A port that refuses a frame the engine has just built puts back the context of the answer it awaits.
    TMUT847TxContext TxContext() const { return {FCmdTransmitted, FSendMoreTwoByteCmd}; }
    void RestoreTxContext(const TMUT847TxContext& Value)
    {
        FCmdTransmitted = Value.CmdNum;
        FSendMoreTwoByteCmd = Value.ModuleCmd;
    }

    void ClearFindModemBTSuccessedState() { FFindModemBTSuccessed = false; }
    // Sets the channel mode with the text flag and the module setting that go with it.
    void SetCommunicationModeState(TMUT847CommunicationMode aMode);

    const TMUT847FWVersion& FWVersion() const { return FFWVersion; }
    int FWVersionInDec() const { return FFWVersion.MajorVer * 10 + FFWVersion.MinorVer; }
    int GetFWVersionInDec() const { return FWVersionInDec(); }
    // The Bluetooth module takes the newer text command forms (longer names and PINs, line feed).
    bool IsBLEModulNewCmdType() const;
    Byte LastTransmittedCmdNum() const { return FCmdTransmitted; }
    Byte LastReceivedCmdNum() const { return FCmdReceived; }
    Byte GetLastTransmittedCmdNum() const { return FCmdTransmitted; }
    Byte GetLastReceivedCmdNum() const { return FCmdReceived; }

    TMUT847CmdEConfigSettings* ConfigSettings() const { return FConfigSettings.get(); }
    TMUT847BTModulAdditionalSettings* BTModulAdditionalSettings() const { return FBTModulASettings.get(); }
    bool SendCommandThroughBluetooth() const { return FSendAndGetMsgBluetooth; }
    void SetSendCommandThroughBluetooth(bool Value) { FSendAndGetMsgBluetooth = Value; }
    bool ProcessingProgress() const { return FProcessingProgress; }
    TMUT847CommunicationMode CommunicationMode() const { return FCommunicationMode; }
    bool ModemTurnOffSuccesfulled() const { return FModemTurnOffSuccessed; }
    // The modem that confirmed its standby is no longer the one behind the port (another port, or the port
    // connected again, which wakes it).
    void ForgetModemTurnedOff() { FModemTurnOffSuccessed = false; }
    bool FindModemBTSuccessed() const { return FFindModemBTSuccessed; }

    void ResetEngine() override;
    void BeginOutFrame(Byte CmdNum) override;
    int AppendChecksum() override;
    TCommandEngineFrameError CheckInboundFrame() override;
    TCommandEngineCommError ProcessReceivedData(const Byte* Buffer, int Count) override;
    // The Bluetooth module's PIN: the digits of a "set PIN" request and the text of a "read PIN" answer
    // (a refusal "ER" is no secret). Line ends stay shown.
    TCommandEngineFrameSecret FrameSecret(const Byte* Buffer, int Count, bool Outgoing) const override;

protected:
    // Frame builders; each returns true.
    bool BuildBinaryCmd(Byte aCmdNum, Byte aCode);
    bool BuildConfigCmd(Byte aCmdNum, Byte aConfigByte);
    bool BuildTextCmd(Byte aCmdNum, const QByteArray& aText, bool aModuleCmd);
    bool BuildSetBTNameCmd(const QString& aName);
    bool BuildSetPINCmd(Integer aParam);
    bool BuildFindModemCmd();

    void DecodeConfigByte(Byte aConfigByte);
    // The answer as text: at most aMaxLength non-zero bytes from the start, up to the first line feed.
    QString AnswerText(int aMaxLength) const;
    void SetErrorMark() { FErrStat.Error |= 0x8000; }
    TCommandEngineCommError DecodeAnswer();

    bool TextMode() const { return FSendAndGetMsgBluetooth; }

    TMUT847FWVersion FFWVersion;
    TOwnedPtr<TMUT847CmdEConfigSettings> FConfigSettings;
    TOwnedPtr<TMUT847BTModulAdditionalSettings> FBTModulASettings;
    bool FSendAndGetMsgBluetooth = false;
    bool FSendMoreTwoByteCmd = false;
    bool FProcessingProgress = false;
    TMUT847CommunicationMode FCommunicationMode = muqCommMode_USBSerialPort;
    bool FModemTurnOffSuccessed = false;
    bool FFindModemBTSuccessed = false;
};
