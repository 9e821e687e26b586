/*
 * Turns modem commands into outgoing frames and the modem's answers back into settings, and keeps
 * settings and modem in step. A sender checks that a command is allowed and a builder fills the
 * frame; ProcessReceivedData later checks the answer and hands it to DecodeAnswer, which reads it
 * by FCmdTransmitted, since answers carry no command number. Binary frames hold a data byte, a
 * status byte in answers, and a checksum; text frames ("AT+...") have no checksum, and
 * FSendAndGetMsgBluetooth or FSendMoreTwoByteCmd selects them. FProcessingProgress is set while an
 * answer is handled, so that settings taken from the modem are not sent straight back to it.
 */
#include "transport/MUT847CommandEngine.h"

#include <algorithm>

namespace {

// Status word bits of a binary answer (bits 5-7 of its status byte).
constexpr Word StatusBit0 = 0x01;
constexpr Word StatusBit1 = 0x02;
// Tells how the data byte of an answer reads: for cmdCompleteConfig a set bit means a firmware
// version and a clear one a configuration byte.
constexpr Word StatusBit2 = 0x04;

QString ModuleTextPrefix()
{
    return QStringLiteral("MUT847-BT");
}

} // namespace

// Packs the settings into one byte: bits 0-1 operating mode, bit 2 Bluetooth, bits 3-4 loop power
// and RS, bits 5-7 baud ordinal. HART, Bluetooth on, RSOnlyOn and baud ordinal 2 give 0x01 + 0x04
// + 0x08 + 0x40 = 0x4D. DecodeConfigByte is the reverse, so both must change together.
Byte EncodeConfigByte(TMUT847ModemMode aMode, TMUT847SerIntfBaud aBaud, TMUT847LPRSMode aLPRS,
                      TMUT847BluetoothModulMode aBTMode)
{
    Byte result = 0;
    if (aMode == muqMMode_HART)
        result |= 0x01;
    else if (aMode == muqMMode_ServiceIntf)
        result |= 0x02;
    if (aBTMode == muqBTMode_On)
        result |= 0x04;
    // RSOnlyOff and LoopPowerOffRSOff both leave bits 3-4 at zero, so the byte cannot tell them
    // apart; DecodeConfigByte reads zero as LoopPowerOffRSOff.
    if (aLPRS == muqLPRSMode_RSOnlyOn)
        result |= 0x08;
    else if (aLPRS == muqLPRSMode_LoopPowerOnRSOn)
        result |= 0x10;
    result |= static_cast<Byte>((static_cast<Byte>(aBaud) & 0x07) << 5);
    return result;
}

// ---------------------------------------------------------------------------------------------------------

void TMUT847SettingsUpdateBase::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FChanged = false;
        // Counted before the callback, so a BeginUpdate made inside OnBeginUpdate nests instead of
        // starting a second outer update.
        ++FUpdateCount;
        if (OnBeginUpdate)
            OnBeginUpdate(this);
        return;
    }
    ++FUpdateCount;
}

// Closes one level; only the outermost call reports, with at most one OnChanged for all changes
// made inside, followed by OnEndUpdate. A call without an open update is ignored.
void TMUT847SettingsUpdateBase::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount > 0)
        return;
    // The count is already zero here, so a setter called from the OnChanged handler reports its
    // change at once instead of having it collected.
    if (FChanged && OnChanged)
        OnChanged(this);
    FChanged = false;
    if (OnEndUpdate)
        OnEndUpdate(this);
}

// Inside an update the change is only remembered for EndUpdate; outside one it is reported
// immediately.
void TMUT847SettingsUpdateBase::Changed()
{
    FChanged = true;
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this);
}

// ---------------------------------------------------------------------------------------------------------

void TMUT847CmdEConfigSettings::SendToModem()
{
    // Without the ProcessingProgress check, every setting decoded from an answer would start a new
    // command. The update count plays no part: inside BeginUpdate and EndUpdate each setter still
    // sends.
    if (FOwnerCommandEngine && !FOwnerCommandEngine->ProcessingProgress())
        FOwnerCommandEngine->SendCompleteConfigSettings();
}

// Like the other three setters of this class, it reports only a real change but sends the whole
// configuration each time, so setting the present value again can be used to repeat the
// transmission.
void TMUT847CmdEConfigSettings::SetOperatingMode(TMUT847ModemMode Value)
{
    if (FOperatingMode != Value) {
        FOperatingMode = Value;
        Changed();
    }
    SendToModem();
}

void TMUT847CmdEConfigSettings::SetServiceInterfaceBaudSettings(TMUT847SerIntfBaud Value)
{
    if (FSerIntfBaudSettings != Value) {
        FSerIntfBaudSettings = Value;
        Changed();
    }
    SendToModem();
}

void TMUT847CmdEConfigSettings::SetLPRSSettings(TMUT847LPRSMode Value)
{
    if (FLPRSSettings != Value) {
        FLPRSSettings = Value;
        Changed();
    }
    SendToModem();
}

void TMUT847CmdEConfigSettings::SetBluetoothModuleMode(TMUT847BluetoothModulMode Value)
{
    if (FBluetoothModulMode != Value) {
        FBluetoothModulMode = Value;
        Changed();
    }
    SendToModem();
}

// Copies the fields directly, not through the setters, so the target neither reports a change nor
// sends anything to its modem.
void TMUT847CmdEConfigSettings::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TMUT847CmdEConfigSettings*>(Dest)) {
        dest->FOperatingMode = FOperatingMode;
        dest->FSerIntfBaudSettings = FSerIntfBaudSettings;
        dest->FLPRSSettings = FLPRSSettings;
        dest->FBluetoothModulMode = FBluetoothModulMode;
        return;
    }
    TMUT847SettingsUpdateBase::AssignTo(Dest);
}

bool TMUT847CmdEConfigSettings::IsEqual(const TMUT847CmdEConfigSettings* aOther) const
{
    return aOther && aOther->FOperatingMode == FOperatingMode && aOther->FSerIntfBaudSettings == FSerIntfBaudSettings
           && aOther->FLPRSSettings == FLPRSSettings && aOther->FBluetoothModulMode == FBluetoothModulMode;
}

// Writes the fields directly: a reset raises no OnChanged and leaves the modem's own configuration
// as it is.
void TMUT847CmdEConfigSettings::ResetValues()
{
    FOperatingMode = muqMMode_HART;
    FSerIntfBaudSettings = muqServIntfBaudRate38400;
    FLPRSSettings = muqLPRSMode_RSOnlyOff;
    FBluetoothModulMode = muqBTMode_Off;
}

// ---------------------------------------------------------------------------------------------------------

void TMUT847BTModulAdditionalSettings::SetBTModulAdditionalName(const QString& Value)
{
    // The setters of this class only store and report. A new name or PIN reaches the modem through
    // SendCMDSetBTModuleName or SendCMDSetBTModulePSW.
    if (FBluetoothModulAdditionalName != Value) {
        FBluetoothModulAdditionalName = Value;
        Changed();
    }
}

void TMUT847BTModulAdditionalSettings::SetPINCode(const QString& Value)
{
    if (FBluetoothModulPINPSW != Value) {
        FBluetoothModulPINPSW = Value;
        Changed();
    }
}

void TMUT847BTModulAdditionalSettings::SetBluetoothModulType(const QString& Value)
{
    if (FBluetoothModulType != Value) {
        FBluetoothModulType = Value;
        Changed();
    }
}

void TMUT847BTModulAdditionalSettings::SetBLENameStringSeparator(QChar Value)
{
    if (FBLENameStringSeparator != Value) {
        FBLENameStringSeparator = Value;
        Changed();
    }
}

// From firmware 71 on the stored name is the complete module name; below that, or without an
// engine, the fixed prefix is put in front of it.
QString TMUT847BTModulAdditionalSettings::BTModulName() const
{
    if (FOwnerCommandEngine && FOwnerCommandEngine->FWVersionInDec() >= 71)
        return FBluetoothModulAdditionalName;
    return ModuleTextPrefix() + FBluetoothModulAdditionalName;
}

// Gives one part of a name split at FBLENameStringSeparator. For "AB*C*D" the separators are at 2
// and 4, so index 0 gives "AB", index 1 takes from 3 to 4, "C", and index 2 the rest, "D".
QString TMUT847BTModulAdditionalSettings::NameField(int Index) const
{
    const QString& name = FBluetoothModulAdditionalName;
    std::vector<int> separators;
    // The search stops at MaxNameSeparators, so the last field keeps any further separator
    // characters as part of its text.
    for (int i = 0; i < name.size() && int(separators.size()) < MaxNameSeparators; ++i)
        if (name.at(i) == FBLENameStringSeparator)
            separators.push_back(i);
    // A name without a separator has no fields at all: even index 0 gives an empty text, not the
    // whole name. Valid indexes run from 0 to the number of separators, as n separators make n + 1
    // fields.
    if (separators.empty() || Index < 0 || Index > int(separators.size()))
        return {};
    const int from = Index == 0 ? 0 : separators[Index - 1] + 1;
    const int to = Index < int(separators.size()) ? separators[Index] : name.size();
    return name.mid(from, to - from);
}

void TMUT847BTModulAdditionalSettings::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TMUT847BTModulAdditionalSettings*>(Dest)) {
        dest->FBluetoothModulAdditionalName = FBluetoothModulAdditionalName;
        dest->FBluetoothModulPINPSW = FBluetoothModulPINPSW;
        dest->FBluetoothModulType = FBluetoothModulType;
        dest->FBLENameStringSeparator = FBLENameStringSeparator;
        return;
    }
    TMUT847SettingsUpdateBase::AssignTo(Dest);
}

// Compares only the name and the PIN, the two values that can be written to the module; a
// different module type or separator still counts as equal. Null is never equal.
bool TMUT847BTModulAdditionalSettings::IsEqual(const TMUT847BTModulAdditionalSettings* aOther) const
{
    return aOther && aOther->FBluetoothModulAdditionalName == FBluetoothModulAdditionalName
           && aOther->FBluetoothModulPINPSW == FBluetoothModulPINPSW;
}

void TMUT847BTModulAdditionalSettings::ResetValues()
{
    FBluetoothModulAdditionalName.clear();
    FBluetoothModulPINPSW = QStringLiteral("8052");
    FBluetoothModulType.clear();
    FBLENameStringSeparator = QLatin1Char('*');
}

// ---------------------------------------------------------------------------------------------------------

TMUT847CommandEngine::TMUT847CommandEngine(TComponent* AOwner)
    : TBaseCommandEngine(AOwner), FConfigSettings(Create<TMUT847CmdEConfigSettings>(this)),
      FBTModulASettings(Create<TMUT847BTModulAdditionalSettings>(this))
{
}

TMUT847CommandEngine::~TMUT847CommandEngine() = default;

// Returns to the state before any modem was read: no known firmware version, default settings and
// USB mode. The two ResetValues calls write fields directly, so no command is sent.
void TMUT847CommandEngine::ResetEngine()
{
    TBaseCommandEngine::ResetEngine();
    FFWVersion = {};
    FConfigSettings->ResetValues();
    FBTModulASettings->ResetValues();
    FCommunicationMode = muqCommMode_USBSerialPort;
    FModemTurnOffSuccessed = false;
    FFindModemBTSuccessed = false;
}

void TMUT847CommandEngine::BeginOutFrame(Byte CmdNum)
{
    TBaseCommandEngine::BeginOutFrame(CmdNum);
    // Each frame starts as a binary one. Whoever wants a text frame must set the flag after this
    // call, or it is lost.
    FSendMoreTwoByteCmd = false;
}

// Puts the checksum behind the bytes of a binary frame and returns 1, or returns -1 when none is
// added: for an empty frame, a text frame or a full buffer. FOutgoingIndex itself is not moved
// here.
int TMUT847CommandEngine::AppendChecksum()
{
    if (FOutgoingIndex == 0 || FSendAndGetMsgBluetooth || FSendMoreTwoByteCmd)
        return -1;
    if (FOutgoingIndex >= CommandEngineFrameBufferSize)
        return -1;
    // The sum of all bytes modulo 256: 0xF0 and 0x20 give 0x10.
    Byte sum = 0;
    for (int i = 0; i < FOutgoingIndex; ++i)
        sum = static_cast<Byte>(sum + FOutgoingFrame[i]);
    FOutgoingFrame[FOutgoingIndex] = sum;
    return 1;
}

// Checks the received bytes and fills FErrStat, FCmdReceived and FByteCountReceived, on which
// DecodeAnswer relies. Which form is expected, text or binary, follows from the command sent, not
// from the bytes themselves.
TCommandEngineFrameError TMUT847CommandEngine::CheckInboundFrame()
{
    if (FInboundIndex == 0)
        return scfErr_NoFrame;
    if (FSendAndGetMsgBluetooth || FSendMoreTwoByteCmd) {
        // Text has no status byte; clearing the error bits of the previous binary answer lets
        // ProcessReceivedData go on to decode the text.
        FErrStat = {};
        FCmdReceived = FCmdTransmitted;
        // The count saturates: a full frame of text is not an empty one.
        FByteCountReceived = static_cast<Byte>(std::min<int>(FInboundIndex, 0xFF));
        // A text answer is a line of its own length: "OK", a name or a PIN with its line end. Only one too
        // short to hold the two letters of the shortest answer is wrong in length.
        return FInboundIndex < 2 ? scfErr_Length : scfErr_None;
    }
    // A binary answer is data, status, checksum. The status byte splits into the error bits 0-4
    // and the status bits 5-7: 0x20 gives Error 0 and Status 1, which is StatusBit0.
    const Byte status = FInboundFrame[1];
    FErrStat.Error = status & 0x1F;
    FErrStat.Status = (status >> 5) & 0x07;
    FCmdReceived = FCmdTransmitted;
    FByteCountReceived = static_cast<Byte>(std::min<int>(FInboundIndex, 0xFF));
    FLastReceivedCRC = FInboundFrame[2];
    // The modem's checksum covers the data and status bytes, modulo 256: 0x4D and 0x20 need 0x6D.
    FLastCalcCRC = static_cast<Byte>(FInboundFrame[0] + FInboundFrame[1]);
    if (FLastReceivedCRC != FLastCalcCRC)
        return scfErr_CRC;
    // Counts the data bytes only, without status and checksum: 1 for a regular answer of three
    // bytes. DecodeAnswer refuses a binary answer when this is 0.
    FByteCountReceived = static_cast<Byte>(FInboundIndex >= 2 ? FInboundIndex - 2 : 0);
    return FInboundIndex != 3 ? scfErr_Length : scfErr_None;
}

// Checks the bytes through the base class, then decodes them if the modem reported no error.
// FProcessingProgress stays set throughout, so senders that test it return false when called from
// a change handler; a follow-up command has to wait until this method has returned.
TCommandEngineCommError TMUT847CommandEngine::ProcessReceivedData(const Byte* Buffer, int Count)
{
    const bool wasProcessing = FProcessingProgress;
    FProcessingProgress = true;
    // Kept because decoding may move on to another command: after cmdFindModem, DecodeAnswer sets
    // up cmdModemGreeting.
    const Byte cmd = FCmdTransmitted;
    const TCommandEngineCommError result = TBaseCommandEngine::ProcessReceivedData(Buffer, Count);
    // A wrong length is let through, since DecodeAnswer makes its own check for the bytes each
    // command needs; a wrong checksum or a set error bit is not.
    if (result == SCmErr_OK && (FLastFrameError == scfErr_None || FLastFrameError == scfErr_Length)
        && FErrStat.Error == 0) {
        // A handler called during decoding may destroy this engine. The weak pointer shows that
        // afterwards, and no member may be touched once it has expired.
        const std::weak_ptr<char> life = FLife;
        const TCommandEngineCommError decoded = DecodeAnswer();
        if (life.expired())
            return decoded;
        FLastCommError = decoded;
        // Any other properly decoded answer shows that the modem is running, so an earlier
        // successful turn-off no longer holds.
        if (FLastCommError == SCmErr_OK && cmd != cmdTurnOff && cmd != cmdTextTurnOff)
            FModemTurnOffSuccessed = false;
    }
    LogProcessResult();
    // Restores the former value instead of false, so a nested call does not end the protection of
    // the outer one.
    FProcessingProgress = wasProcessing;
    return FLastCommError;
}

// Returns the position and length of the Bluetooth PIN within a frame, or an empty result when the
// frame holds none. It depends on FCmdTransmitted still being the command the frame belongs to.
TCommandEngineFrameSecret TMUT847CommandEngine::FrameSecret(const Byte* Buffer, int Count, bool Outgoing) const
{
    if (!Buffer || Count <= 0)
        return {};
    // The text up to its line end.
    int end = Count;
    while (end > 0 && (Buffer[end - 1] == '\n' || Buffer[end - 1] == '\r'))
        --end;
    if (Outgoing) {
        static const QByteArray setPin("AT+P=");
        if (FCmdTransmitted != cmdSetBTPIN || end < setPin.size()
            || QByteArray(reinterpret_cast<const char*>(Buffer), setPin.size()) != setPin)
            return {};
        // The PIN starts behind the five characters of "AT+P=": with four digits after them, end
        // is 9 and the result is {5, 4}.
        return {int(setPin.size()), end - int(setPin.size())};
    }
    // The answer to a PIN query is the PIN alone, so all of it up to the line end is marked,
    // unless it is the error answer "ER".
    if (FCmdTransmitted != cmdGetBTPIN || QByteArray(reinterpret_cast<const char*>(Buffer), end) == "ER")
        return {};
    return {0, end};
}

// Reads the answer as Latin-1 text up to a zero byte, a line feed or aMaxLength characters.
// "OK\r\n" read with a limit of 3 collects "OK\r" and returns "OK".
QString TMUT847CommandEngine::AnswerText(int aMaxLength) const
{
    QString result;
    for (int i = 0; i < FInboundIndex && result.size() < aMaxLength; ++i) {
        const Byte b = FInboundFrame[i];
        if (b == 0 || b == '\n')
            break;
        result += QChar(QLatin1Char(static_cast<char>(b)));
    }
    // A carriage return before the line feed belongs to the line end.
    if (result.endsWith(QLatin1Char('\r')))
        result.chop(1);
    return result;
}

// Takes the modem's configuration byte over into the settings, the reverse of EncodeConfigByte:
// 0x4D gives baud ordinal 2, HART, Bluetooth on and RSOnlyOn.
void TMUT847CommandEngine::DecodeConfigByte(Byte aConfigByte)
{
    TMUT847CmdEConfigSettings& s = *FConfigSettings;
    // One update around all setters, so listeners get a single OnChanged once the settings agree
    // with each other again.
    s.BeginUpdate();
    if ((FErrStat.Error & 0x08) == 0) {
        Byte baud = (aConfigByte >> 5) & 0x07;
        // Three bits can hold ordinals beyond the last baud rate; those fall back to 38400 so that
        // the cast yields an existing value.
        if (baud > muqServIntfBaudRate921600)
            baud = muqServIntfBaudRate38400;
        s.SetServiceInterfaceBaudSettings(static_cast<TMUT847SerIntfBaud>(baud));
    }
    // Exactly one of the two mode bits must be set; with none or both the previous operating mode
    // stays.
    switch (aConfigByte & 0x03) {
    case 0x01: s.SetOperatingMode(muqMMode_HART); break;
    case 0x02: s.SetOperatingMode(muqMMode_ServiceIntf); break;
    default: break;
    }
    s.SetBluetoothModuleMode((aConfigByte & 0x04) ? muqBTMode_On : muqBTMode_Off);
    switch ((aConfigByte >> 3) & 0x03) {
    case 0x00: s.SetLPRSSettings(muqLPRSMode_LoopPowerOffRSOff); break;
    case 0x02: s.SetLPRSSettings(muqLPRSMode_LoopPowerOnRSOn); break;
    case 0x01: s.SetLPRSSettings(muqLPRSMode_RSOnlyOn); break;
    // Both bits set match no mode, and the previous setting stays.
    default: break;
    }
    s.EndUpdate();
}

// Applies a checked answer according to the command it belongs to. SCmErr_SLAVEERROR means too few
// bytes or an unreadable version; an "ER" from the modem still returns SCmErr_OK and is shown
// through SetErrorMark instead.
TCommandEngineCommError TMUT847CommandEngine::DecodeAnswer()
{
    const Byte cmd = FCmdTransmitted;
    const Word status = FErrStat.Status;
    const Byte data = FInboundFrame[0];

    auto binary = [&](auto&& decode) {
        if (FByteCountReceived < 1)
            return SCmErr_SLAVEERROR;
        decode();
        return SCmErr_OK;
    };
    auto text = [&](auto&& decode) {
        if (FByteCountReceived < 2)
            return SCmErr_SLAVEERROR;
        decode();
        return SCmErr_OK;
    };
    // Compares the first two characters only, so longer text that begins with the word matches
    // too.
    const auto is = [this](const char* word) { return AnswerText(2) == QLatin1String(word); };
    // For commands whose refusal has no effect: anything but "OK" leaves the state as it was and
    // sets no error mark.
    const auto ifOk = [&](auto&& onOk) {
        return text([&] {
            if (is("OK"))
                onOk();
        });
    };
    const auto okOrMark = [&](auto&& onOk) {
        return text([&] {
            if (is("OK"))
                onOk();
            else if (is("ER"))
                SetErrorMark();
        });
    };
    // Sends nothing to the modem although it uses the setter, because FProcessingProgress is set
    // while an answer is decoded.
    const auto setLPRS = [this](TMUT847LPRSMode mode) {
        FConfigSettings->BeginUpdate();
        FConfigSettings->SetLPRSSettings(mode);
        FConfigSettings->EndUpdate();
    };

    switch (cmd) {
    case cmdReset:
        return binary([&] {
            DecodeConfigByte(data);
            if (status & StatusBit1)
                DoChanged();
        });
    case cmdReadStatus:
        return binary([&] {
            DecodeConfigByte(data);
            if (!(status & StatusBit2))
                DoChanged();
        });
    case cmdReadFWVersion:
        return binary([&] {
            // The data byte is a version only with this bit set. It holds both digits as one
            // number: 72 gives major 7 and minor 2.
            if (status & StatusBit2) {
                FFWVersion.MajorVer = data / 10;
                FFWVersion.MinorVer = data % 10;
                DoChanged();
            }
        });
    case cmdSetOperatingMode:
    case cmdSetServIntfBaud:
    case cmdRSOnly:
    case cmdLoopPowerAndRS:
    case cmdBTModul:
        return binary([&] {
            if (!(status & StatusBit2)) {
                DecodeConfigByte(data);
                DoChanged();
            }
        });
    case cmdSwitchToBTSerial:
        return binary([&] {
            if (!(status & StatusBit2) && !(FErrStat.Error & 0x07)) {
                DecodeConfigByte(data);
                // From the next frame on the exchange is in text without checksums, so this has to
                // wait until the binary answer has been accepted.
                SetCommunicationModeState(muqCommMode_BTSerialPort);
                DoChanged();
            }
        });
    case cmdCompleteConfig:
        return binary([&] {
            if (!(status & StatusBit2)) {
                // The same command can be answered with either byte; the status bit tells which,
                // and reading a version as a configuration would overwrite the settings with
                // nonsense.
                DecodeConfigByte(data);
            } else {
                FFWVersion.MajorVer = data / 10;
                FFWVersion.MinorVer = data % 10;
            }
            DoChanged();
        });
    case cmdSetBTName:
        return okOrMark([&] {
            // The modem has confirmed the name, so it no longer counts as an unsent change.
            FBTModulASettings->ClearChangedState();
            DoChanged();
        });
    case cmdSetBTPIN: return okOrMark([&] { DoChanged(); });
    case cmdFindModem:
        return text([&] {
            // The search gives two answers to one command. "OK" only says that it has started;
            // preparing cmdModemGreeting without EndOutFrame sends nothing but makes the next
            // bytes decode as the greeting.
            if (is("OK")) {
                // The modem's greeting on the Bluetooth side is the next answer.
                BeginOutFrame(cmdModemGreeting);
                // Must follow BeginOutFrame, which clears the flag; otherwise the greeting would
                // be checked as a binary frame and fail its checksum.
                FSendMoreTwoByteCmd = true;
                DoChanged();
            } else {
                SetErrorMark();
            }
        });
    case cmdModemGreeting:
        return text([&] {
            // Only the greeting "HI" proves that a modem was found.
            FFindModemBTSuccessed = is("HI");
            if (FFindModemBTSuccessed)
                DoChanged();
            else
                SetErrorMark();
        });
    case cmdTurnOff:
    case cmdTextTurnOff:
        return text([&] {
            FModemTurnOffSuccessed = is("OK");
            if (FModemTurnOffSuccessed)
                DoChanged();
            else if (cmd == cmdTurnOff)
                SetErrorMark();
        });
    case cmdGetBTName:
    case cmdGetBTPIN:
    case cmdGetBTType:
        return text([&] {
            // Reading up to three characters separates the error answer from a name that merely
            // begins with the same letters: "ER" has size 2, while "ERIC" is cut to "ERI" with
            // size 3 and accepted.
            if (is("ER") && AnswerText(3).size() == 2) {
                SetErrorMark();
                return;
            }
            const bool newType = IsBLEModulNewCmdType();
            // The limits match the module's command type: 26 characters for a name and 6 for a PIN
            // with the new type, 10 and 4 with the old one.
            if (cmd == cmdGetBTName)
                FBTModulASettings->SetBTModulAdditionalName(AnswerText(newType ? 26 : 10));
            else if (cmd == cmdGetBTPIN)
                FBTModulASettings->SetPINCode(AnswerText(newType ? 6 : 4));
            else
                FBTModulASettings->SetBluetoothModulType(AnswerText(16));
            // The value came from the modem, so it must not be left marked as a local change.
            FBTModulASettings->ClearChangedState();
            DoChanged();
        });
    case cmdTextReadStatus:
        return text([&] {
            if (is("RS"))
                setLPRS(muqLPRSMode_RSOnlyOn);
            else if (is("LP"))
                setLPRS(muqLPRSMode_LoopPowerOnRSOn);
            else if (is("OF"))
                setLPRS(muqLPRSMode_LoopPowerOffRSOff);
            DoChanged();
        });
    case cmdTextReadFWVersion: {
        if (FByteCountReceived < 2)
            return SCmErr_SLAVEERROR;
        // The version comes as two digit characters, "72" for major 7 and minor 2. A character
        // that is no digit gives -1, and the known version is then kept.
        const int major = QChar(QLatin1Char(static_cast<char>(FInboundFrame[0]))).digitValue();
        const int minor = QChar(QLatin1Char(static_cast<char>(FInboundFrame[1]))).digitValue();
        if (major < 0 || minor < 0)
            return SCmErr_SLAVEERROR;
        FFWVersion.MajorVer = static_cast<Byte>(major);
        FFWVersion.MinorVer = static_cast<Byte>(minor);
        DoChanged();
        return SCmErr_OK;
    }
    case cmdTextRSOn:
        return ifOk([&] {
            setLPRS(muqLPRSMode_RSOnlyOn);
            DoChanged();
        });
    case cmdTextRSOff:
        return ifOk([&] {
            // cmdTextRSOff and cmdTextLPOff send the same text, "AT+OF"; only the command number
            // decides which of the two off modes is stored here.
            setLPRS(muqLPRSMode_RSOnlyOff);
            DoChanged();
        });
    case cmdTextLPOn:
        return ifOk([&] {
            setLPRS(muqLPRSMode_LoopPowerOnRSOn);
            DoChanged();
        });
    case cmdTextLPOff:
        return ifOk([&] {
            setLPRS(muqLPRSMode_LoopPowerOffRSOff);
            DoChanged();
        });
    case cmdTextSwitchToUsbSerial:
        return ifOk([&] {
            SetCommunicationModeState(muqCommMode_USBSerialPort);
            DoChanged();
        });
    default: return SCmErr_UNKOWNCMD;
    }
}

// Decides name and PIN lengths and the line end of the name command. Versions above 72 have the
// new type, lower ones the old; at exactly 72 it is new only while StatusBit0 of the last status
// is clear.
bool TMUT847CommandEngine::IsBLEModulNewCmdType() const
{
    const int version = FWVersionInDec();
    return version > 72 || (version == 72 && (FErrStat.Status & StatusBit0) == 0);
}

// Switches mode, frame format and the Bluetooth setting together, since text frames and the
// Bluetooth mode belong together.
void TMUT847CommandEngine::SetCommunicationModeState(TMUT847CommunicationMode aMode)
{
    const bool wasProcessing = FProcessingProgress;
    // Keeps SetBluetoothModuleMode from sending a configuration command while the link is changing
    // over.
    FProcessingProgress = true;
    if (aMode == muqCommMode_USBSerialPort) {
        FCommunicationMode = muqCommMode_USBSerialPort;
        FSendAndGetMsgBluetooth = false;
        FConfigSettings->SetBluetoothModuleMode(muqBTMode_Off);
    } else {
        FCommunicationMode = muqCommMode_BTSerialPort;
        FSendAndGetMsgBluetooth = true;
        FConfigSettings->SetBluetoothModuleMode(muqBTMode_On);
    }
    FProcessingProgress = wasProcessing;
}

// ---------------------------------------------------------------------------------------------------------
// Frame builders

bool TMUT847CommandEngine::BuildBinaryCmd(Byte aCmdNum, Byte aCode)
{
    BeginOutFrame(aCmdNum);
    PutByte(aCode);
    EndOutFrame();
    return true;
}

bool TMUT847CommandEngine::BuildConfigCmd(Byte aCmdNum, Byte aConfigByte)
{
    return BuildBinaryCmd(aCmdNum, aConfigByte);
}

// Builds a text frame. aModuleCmd is true for commands that use text even on the USB side, where
// the flag is what suppresses the checksum and makes the answer be read as text.
bool TMUT847CommandEngine::BuildTextCmd(Byte aCmdNum, const QByteArray& aText, bool aModuleCmd)
{
    BeginOutFrame(aCmdNum);
    // Set between BeginOutFrame, which clears it, and EndOutFrame, so the frame is completed as
    // text.
    FSendMoreTwoByteCmd = aModuleCmd;
    for (const char c : aText)
        PutByte(static_cast<Byte>(c));
    EndOutFrame();
    return true;
}

// Cuts the name to 26 or 10 characters without notice; the name in the settings keeps its full
// length. The line feed for the new type is added after the cut and does not count towards the
// limit.
bool TMUT847CommandEngine::BuildSetBTNameCmd(const QString& aName)
{
    const bool newType = IsBLEModulNewCmdType();
    const int maxLength = FWVersionInDec() >= 71 && newType ? 26 : 10;
    QByteArray text = QByteArrayLiteral("AT+N=") + aName.left(maxLength).toLatin1();
    if (newType)
        text += '\n';
    return BuildTextCmd(cmdSetBTName, text, true);
}

bool TMUT847CommandEngine::BuildSetPINCmd(Integer aParam)
{
    // A number from 0 to 999999 is sent as plain decimal digits, so leading zeros are lost: 42
    // goes out as "42". Any other value, such as -1, takes the PIN text from the settings, zeros
    // included.
    const QByteArray pin =
        aParam < 0 || aParam > 999999 ? FBTModulASettings->PINCode().toLatin1() : QByteArray::number(aParam);
    return BuildTextCmd(cmdSetBTPIN, QByteArrayLiteral("AT+P=") + pin, true);
}

bool TMUT847CommandEngine::BuildFindModemCmd()
{
    // Cleared before sending, so a hit from an earlier search cannot pass for the result of this
    // one.
    FFindModemBTSuccessed = false;
    return BuildTextCmd(cmdFindModem, QByteArrayLiteral("AT+FB"), true);
}

// ---------------------------------------------------------------------------------------------------------
// Senders

bool TMUT847CommandEngine::SendCmd(Byte aCmdNum, Integer aCmdParam0)
{
    // Sends a command by its number. A negative parameter means the present setting; otherwise it
    // is an ordinal for mode and baud, which is not range-checked, or 1 for on and any other value
    // for off. The commands built directly here do not test FProcessingProgress themselves.
    const TMUT847CmdEConfigSettings& s = *FConfigSettings;
    switch (aCmdNum) {
    case cmdReset: return SendCMDResetDevice();
    case cmdReadStatus: return SendCMDGetStatus();
    case cmdReadFWVersion: return SendCMDReadFWVersion();
    case cmdSetOperatingMode:
        return SendCMDSetModemOperatingMode(aCmdParam0 < 0 ? s.OperatingMode()
                                                           : static_cast<TMUT847ModemMode>(aCmdParam0));
    case cmdSetServIntfBaud:
        return SendCMDSetServiceInterfaceBaud(aCmdParam0 < 0 ? s.ServiceInterfaceBaudSettings()
                                                             : static_cast<TMUT847SerIntfBaud>(aCmdParam0));
    case cmdRSOnly:
        // With a negative parameter the stored mode decides the command too: cmdRSOnly with
        // LoopPowerOnRSOn stored goes out as cmdLoopPowerAndRS.
        return SendCMDSetModemLPRSSettings(aCmdParam0 < 0    ? s.LPRSSettings()
                                           : aCmdParam0 == 1 ? muqLPRSMode_RSOnlyOn
                                                             : muqLPRSMode_RSOnlyOff);
    case cmdLoopPowerAndRS:
        return SendCMDSetModemLPRSSettings(aCmdParam0 < 0    ? s.LPRSSettings()
                                           : aCmdParam0 == 1 ? muqLPRSMode_LoopPowerOnRSOn
                                                             : muqLPRSMode_LoopPowerOffRSOff);
    case cmdBTModul: {
        if (TextMode())
            return false;
        const TMUT847BluetoothModulMode bt = aCmdParam0 < 0    ? s.BluetoothModuleMode()
                                             : aCmdParam0 == 1 ? muqBTMode_On
                                                               : muqBTMode_Off;
        // The configuration byte always carries every setting, so the other three are filled in
        // from the stored ones to leave them unchanged.
        return BuildConfigCmd(
            cmdBTModul, EncodeConfigByte(s.OperatingMode(), s.ServiceInterfaceBaudSettings(), s.LPRSSettings(), bt));
    }
    case cmdSwitchToBTSerial:
        if (TextMode())
            return false;
        return BuildBinaryCmd(cmdSwitchToBTSerial, 0x03);
    case cmdSetBTName: return SendCMDSetBTModuleName();
    case cmdSetBTPIN: return BuildSetPINCmd(aCmdParam0);
    case cmdFindModem: return BuildFindModemCmd();
    case cmdTurnOff: return BuildTextCmd(cmdTurnOff, QByteArrayLiteral("AT+MO"), true);
    case cmdGetBTName: return BuildTextCmd(cmdGetBTName, QByteArrayLiteral("AT+N?"), true);
    case cmdGetBTPIN: return BuildTextCmd(cmdGetBTPIN, QByteArrayLiteral("AT+P?"), true);
    case cmdGetBTType: return BuildTextCmd(cmdGetBTType, QByteArrayLiteral("AT+T?"), true);
    case cmdTextReadStatus: return BuildTextCmd(cmdTextReadStatus, QByteArrayLiteral("AT+S?"), false);
    case cmdTextReadFWVersion: return BuildTextCmd(cmdTextReadFWVersion, QByteArrayLiteral("AT+V?"), false);
    case cmdTextRSOn: return BuildTextCmd(cmdTextRSOn, QByteArrayLiteral("AT+RS"), false);
    case cmdTextLPOn: return BuildTextCmd(cmdTextLPOn, QByteArrayLiteral("AT+LP"), false);
    case cmdTextSwitchToUsbSerial: return BuildTextCmd(cmdTextSwitchToUsbSerial, QByteArrayLiteral("AT+SU"), false);
    case cmdTextTurnOff: return BuildTextCmd(cmdTextTurnOff, QByteArrayLiteral("AT+MO"), false);
    case cmdTextRSOff: return BuildTextCmd(cmdTextRSOff, QByteArrayLiteral("AT+OF"), false);
    case cmdTextLPOff: return BuildTextCmd(cmdTextLPOff, QByteArrayLiteral("AT+OF"), false);
    case cmdCompleteConfig: return SendCompleteConfigSettings();
    // This also covers cmdModemGreeting, which is only awaited after cmdFindModem and cannot be
    // sent.
    default: return false;
    }
}

// Must be kept in step with SendCmd: a number added there beyond cmdGetBTType has to be listed
// here as well.
bool TMUT847CommandEngine::IsKnownCmd(Byte aCmdNum)
{
    return aCmdNum <= cmdGetBTType || aCmdNum == cmdTextReadStatus || aCmdNum == cmdTextReadFWVersion
           || aCmdNum == cmdTextRSOn || aCmdNum == cmdTextLPOn || aCmdNum == cmdTextSwitchToUsbSerial
           || aCmdNum == cmdTextTurnOff || aCmdNum == cmdTextRSOff || aCmdNum == cmdTextLPOff
           || aCmdNum == cmdCompleteConfig;
}

bool TMUT847CommandEngine::SendCMDResetDevice()
{
    if (FProcessingProgress || TextMode())
        return false;
    return BuildBinaryCmd(cmdReset, 0x00);
}

bool TMUT847CommandEngine::SendCMDGetStatus()
{
    if (FProcessingProgress)
        return false;
    // The same question has a text and a binary form, with different command numbers because their
    // answers are decoded differently.
    if (TextMode())
        return BuildTextCmd(cmdTextReadStatus, QByteArrayLiteral("AT+S?"), false);
    return BuildBinaryCmd(cmdReadStatus, 0x04);
}

bool TMUT847CommandEngine::SendCMDReadFWVersion()
{
    if (FProcessingProgress)
        return false;
    if (TextMode())
        return BuildTextCmd(cmdTextReadFWVersion, QByteArrayLiteral("AT+V?"), false);
    return BuildBinaryCmd(cmdReadFWVersion, 0x07);
}

bool TMUT847CommandEngine::SendCMDSetModemOperatingMode(TMUT847ModemMode aMode)
{
    // The operating mode has no text command, so in text mode the request is refused.
    if (FProcessingProgress || TextMode())
        return false;
    const TMUT847CmdEConfigSettings& s = *FConfigSettings;
    // Only the value sent is new; the stored mode changes when the modem's answer is decoded.
    return BuildConfigCmd(cmdSetOperatingMode, EncodeConfigByte(aMode, s.ServiceInterfaceBaudSettings(),
                                                                s.LPRSSettings(), s.BluetoothModuleMode()));
}

bool TMUT847CommandEngine::SendCMDSetServiceInterfaceBaud(TMUT847SerIntfBaud aBaud)
{
    if (FProcessingProgress || TextMode())
        return false;
    const TMUT847CmdEConfigSettings& s = *FConfigSettings;
    return BuildConfigCmd(cmdSetServIntfBaud,
                          EncodeConfigByte(s.OperatingMode(), aBaud, s.LPRSSettings(), s.BluetoothModuleMode()));
}

// The mode selects the command: the two RSOnly modes use cmdRSOnly and the two LoopPower modes
// cmdLoopPowerAndRS, or their text forms in text mode. The stored setting follows with the answer.
bool TMUT847CommandEngine::SendCMDSetModemLPRSSettings(TMUT847LPRSMode aMode)
{
    if (FProcessingProgress)
        return false;
    const TMUT847CmdEConfigSettings& s = *FConfigSettings;
    auto config = [&](Byte cmd, TMUT847LPRSMode mode) {
        return BuildConfigCmd(
            cmd, EncodeConfigByte(s.OperatingMode(), s.ServiceInterfaceBaudSettings(), mode, s.BluetoothModuleMode()));
    };
    switch (aMode) {
    case muqLPRSMode_RSOnlyOff:
        return TextMode() ? BuildTextCmd(cmdTextRSOff, QByteArrayLiteral("AT+OF"), false) : config(cmdRSOnly, aMode);
    case muqLPRSMode_RSOnlyOn:
        return TextMode() ? BuildTextCmd(cmdTextRSOn, QByteArrayLiteral("AT+RS"), false) : config(cmdRSOnly, aMode);
    case muqLPRSMode_LoopPowerOffRSOff:
        return TextMode() ? BuildTextCmd(cmdTextLPOff, QByteArrayLiteral("AT+OF"), false)
                          : config(cmdLoopPowerAndRS, aMode);
    case muqLPRSMode_LoopPowerOnRSOn:
        return TextMode() ? BuildTextCmd(cmdTextLPOn, QByteArrayLiteral("AT+LP"), false)
                          : config(cmdLoopPowerAndRS, aMode);
    }
    // Reached only by a value outside the enumeration, for instance one cast from a number.
    return false;
}

bool TMUT847CommandEngine::SendCompleteConfigSettings(TMUT847ModemMode aMode, TMUT847SerIntfBaud aBaud,
                                                      TMUT847LPRSMode aLPRS, TMUT847BluetoothModulMode aBTMode)
{
    if (FProcessingProgress)
        return false;
    // Text mode can change only loop power and RS; operating mode, baud and Bluetooth mode are
    // left out without notice.
    if (TextMode())
        return SendCMDSetModemLPRSSettings(aLPRS);
    return BuildConfigCmd(cmdCompleteConfig, EncodeConfigByte(aMode, aBaud, aLPRS, aBTMode));
}

bool TMUT847CommandEngine::SendCompleteConfigSettings(const TMUT847CmdEConfigSettings* aSettings)
{
    if (!aSettings)
        return false;
    return SendCompleteConfigSettings(aSettings->OperatingMode(), aSettings->ServiceInterfaceBaudSettings(),
                                      aSettings->LPRSSettings(), aSettings->BluetoothModuleMode());
}

bool TMUT847CommandEngine::SendCompleteConfigSettings()
{
    return SendCompleteConfigSettings(FConfigSettings.get());
}

// Asks for a change to the other mode; a request for the mode already in use returns false.
// FCommunicationMode changes only when the modem's answer has been decoded.
bool TMUT847CommandEngine::SendCMDSwitchCommunicationMode(TMUT847CommunicationMode aMode)
{
    if (FProcessingProgress)
        return false;
    if (aMode == muqCommMode_USBSerialPort)
        return TextMode() ? BuildTextCmd(cmdTextSwitchToUsbSerial, QByteArrayLiteral("AT+SU"), false) : false;
    return TextMode() ? false : BuildBinaryCmd(cmdSwitchToBTSerial, 0x03);
}

bool TMUT847CommandEngine::SendCMDSetBTModuleName(const QString& aName)
{
    if (FProcessingProgress || TextMode())
        return false;
    // Stored after the checks, so a refused call leaves the settings alone. The name is stored
    // before the modem confirms it, and its "OK" then clears the changed state.
    FBTModulASettings->SetBTModulAdditionalName(aName);
    return BuildSetBTNameCmd(aName);
}

bool TMUT847CommandEngine::SendCMDSetBTModuleName()
{
    if (FProcessingProgress || TextMode())
        return false;
    return BuildSetBTNameCmd(FBTModulASettings->BTModulAdditionalName());
}

bool TMUT847CommandEngine::SendCMDSetBTModulePSW(const QString& aPIN)
{
    // A PIN of more than six characters is refused here, while a name that is too long is cut.
    if (FProcessingProgress || TextMode() || aPIN.size() > 6)
        return false;
    FBTModulASettings->SetPINCode(aPIN);
    // -1 lets BuildSetPINCmd take the text just stored, which keeps leading zeros.
    return BuildSetPINCmd(-1);
}

bool TMUT847CommandEngine::SendCMDModemTurnOff()
{
    if (FProcessingProgress)
        return false;
    if (TextMode())
        return BuildTextCmd(cmdTextTurnOff, QByteArrayLiteral("AT+MO"), false);
    // The text is the same in both modes; on the USB side the last argument has to announce a text
    // answer. Only this form marks an error when the modem does not answer "OK".
    return BuildTextCmd(cmdTurnOff, QByteArrayLiteral("AT+MO"), true);
}

bool TMUT847CommandEngine::SendCMDFindBTModem()
{
    if (FProcessingProgress || TextMode())
        return false;
    return BuildFindModemCmd();
}

bool TMUT847CommandEngine::SendCMDSetBTModulOn()
{
    if (FProcessingProgress || TextMode())
        return false;
    // Goes through SendCmd, which adds the other stored settings to the configuration byte.
    return SendCmd(cmdBTModul, 1);
}

bool TMUT847CommandEngine::SendCmdSetBTModulOff()
{
    if (FProcessingProgress || TextMode())
        return false;
    return SendCmd(cmdBTModul, 0);
}

bool TMUT847CommandEngine::SendCMDGetBTModuleName()
{
    if (FProcessingProgress)
        return false;
    // The three queries for name, PIN and type have no text mode check and use the same command in
    // both modes.
    return BuildTextCmd(cmdGetBTName, QByteArrayLiteral("AT+N?"), true);
}

bool TMUT847CommandEngine::SendCMDGetBTModulePSW()
{
    if (FProcessingProgress)
        return false;
    return BuildTextCmd(cmdGetBTPIN, QByteArrayLiteral("AT+P?"), true);
}

bool TMUT847CommandEngine::SendCMDGetBTModuleType()
{
    if (FProcessingProgress)
        return false;
    return BuildTextCmd(cmdGetBTType, QByteArrayLiteral("AT+T?"), true);
}
