// A simulated MUT847 HART modem as the program sees it on its serial port.
//
// One line carries three kinds of traffic, and a pseudo-terminal has no DTR or baud rate to tell them
// apart, so the modem tells them by their content:
// - a HART frame starts with 0xFF preambles; it is handed, whole, to the HART devices attached behind the
//   modem (none: it goes nowhere), and their replies go back on the line;
// - a binary command is one byte and its 8-bit sum, which for one byte is the byte again, so the two bytes
//   are equal; the answer is data, status and the 8-bit sum of both;
// - a text command starts with "AT+" and is answered in text ("OK", "ER" or the value asked for). A text
//   command ends at a line feed, at its fixed length where it has one, or when the line falls quiet; a sum
//   byte that follows a fixed-length text command is taken and ignored.
//
// Configuration byte: bits 0-1 operating mode (01 HART, 10 service interface), bit 2 Bluetooth module on,
// bits 3-4 loop power and RS (00 both off, 01 RS only on, 10 loop power and RS on), bits 5-7 the
// service-interface baud index (0 to 5: 38400 to 921600). A byte whose mode bits are 00 or 11 is a command:
// 00 reset, 04 read status, 07 read firmware version, 03 switch to Bluetooth serial.
//
// Status byte of a binary answer: bits 0-4 the error bits below, bits 5-7 the three status bits. Status
// bit 2 marks a data byte that is the firmware version (major × 10 + minor); status bit 1 answers a reset.
//
// Choices of this simulation where the modem's own behaviour is not known: a command with a wrong sum byte
// is answered with the error bit ErrChecksum, and whatever follows it up to the next quiet line is dropped;
// a fragment of a binary command or HART frame that the quiet line ends gets no answer; binary commands are
// ignored on the Bluetooth serial channel; commands to the Bluetooth module go unanswered on a modem without
// one; a modem turned off answers nothing until it is powered on again; HART frames reach the devices only
// in the HART operating mode; status bit 0 is set in every binary answer of a modem without a Bluetooth
// module.
#pragma once

#include "platform/Types.h"
#include "sim/SimModel.h"

#include <QString>
#include <functional>
#include <memory>

class TPtyHost;

class TSimMUT847Modem : public TSimModel
{
public:
    // Error bits of the status byte.
    static constexpr Byte ErrChecksum = 0x01;       // the sum byte did not match the command byte
    static constexpr Byte ErrUnknownCommand = 0x02; // mode bits 00 or 11, but not one of the four commands
    static constexpr Byte ErrNotPossible = 0x04;    // loop-power bits 11, or a Bluetooth request without a module
    static constexpr Byte ErrIllegalBaud = 0x08;    // service-interface baud index 6 or 7

    // Status bits (0..7, sent in bits 5-7 of the status byte).
    static constexpr Byte StatusResetDone = 0x02;
    static constexpr Byte StatusFirmwareData = 0x04;

    enum TChannel { chUsbSerial, chBluetoothSerial };

    TSimMUT847Modem();
    ~TSimMUT847Modem() override;

    TSimReplies Receive(const QByteArray& Bytes) override;
    int QuietTimeMs() const override;
    TSimReplies LineQuiet() override;

    // The configuration byte, and the one a reset restores (both 01: HART, 38400, loop power off, module off).
    Byte Config() const { return FConfig; }
    void SetConfig(Byte Value) { FConfig = Value; }
    Byte ResetConfig() const { return FResetConfig; }
    void SetResetConfig(Byte Value) { FResetConfig = Value; }
    // The three status bits sent with every answer (0 at start); the answers add bits 1 and 2 themselves.
    Byte StatusBits() const { return FStatusBits; }
    void SetStatusBits(Byte Value) { FStatusBits = Value & 0x07; }
    // Major × 10 + minor (73 at start: a module with the newer command form).
    int FirmwareVersion() const { return FFirmware; }
    void SetFirmwareVersion(int Value) { FFirmware = Value; }
    // The newer Bluetooth module takes longer names and PINs and ends its text answers with a line feed.
    bool NewModuleCommands() const;

    // The Bluetooth module and what it stores.
    bool HasBluetoothModule() const { return FHasModule; }
    void SetHasBluetoothModule(bool Value) { FHasModule = Value; }
    QString ModuleName() const { return FModuleName; }
    void SetModuleName(const QString& Value) { FModuleName = Value; }
    QString Pin() const { return FPin; }
    void SetPin(const QString& Value) { FPin = Value; }
    QString ModuleType() const { return FModuleType; }
    void SetModuleType(const QString& Value) { FModuleType = Value; }

    // The channel the modem listens on: USB serial takes binary and text commands, Bluetooth serial only text.
    TChannel Channel() const { return FChannel; }
    void SetChannel(TChannel Value) { FChannel = Value; }

    // Turned off by "AT+MO"; powering on restarts the modem (reset configuration, USB serial channel).
    bool PoweredOn() const { return FPoweredOn; }
    void SetPoweredOn(bool Value);

    // Quiet time that ends a text command without an end mark and a fragment of anything else (50 ms).
    int TextEndGapMs() const { return FTextEndGapMs; }
    void SetTextEndGapMs(int Value) { FTextEndGapMs = Value > 0 ? Value : 1; }

    // Faults: no answer to commands at all; error bits added to every binary answer; a wrong sum byte in
    // every binary answer. HART traffic is not affected.
    void SetSilent(bool Value) { FSilent = Value; }
    void SetForcedErrorBits(Byte Value) { FForcedErrors = Value & 0x1F; }
    void SetCorruptChecksum(bool Value) { FCorruptChecksum = Value; }

    // HART devices behind the modem; not owned. Each gets every whole HART frame in one piece (so none of
    // them is ever told of a quiet line), and the replies of all of them go back in the order attached.
    void AttachHartModel(TSimModel* Model);
    void DetachHartModel(TSimModel* Model);

    // The modem's greeting "HI" after a find command, sent on its Bluetooth side: called from the carrier's
    // thread while the find command is answered.
    std::function<void(const QByteArray& Greeting)> OnFindGreeting;

private:
    enum TParse { psNeedMore, psDone };

    TParse ParseOne(TSimReplies& Out);
    void Binary(Byte Command, TSimReplies& Out);
    void Text(QByteArray Frame, TSimReplies& Out);
    void Hart(const QByteArray& Frame, TSimReplies& Out);
    void AnswerBinary(Byte Data, Byte Status, TSimReplies& Out);
    void AnswerText(const QByteArray& Text, TSimReplies& Out);
    Byte StatusByte(Byte Errors) const;

    Byte FConfig = 0x01;
    Byte FResetConfig = 0x01;
    Byte FStatusBits = 0;
    int FFirmware = 73;
    bool FHasModule = true;
    QString FModuleName;
    QString FPin = QStringLiteral("8052");
    QString FModuleType = QStringLiteral("BT-SPP");
    TChannel FChannel = chUsbSerial;
    bool FPoweredOn = true;
    int FTextEndGapMs = 50;
    bool FSilent = false;
    Byte FForcedErrors = 0;
    bool FCorruptChecksum = false;
    std::vector<TSimModel*> FHart;

    QByteArray FPending;      // bytes of a frame not yet whole
    bool FDiscarding = false; // drop everything until the line falls quiet
    int FTrailingSum = -1;    // the sum byte a fixed-length text command may carry, until the line falls quiet
};

// The modem seen through two pseudo-terminals at once: its USB serial port and the serial port that its
// Bluetooth module offers the PC. Each side is the model of a pty host of its own. The side of the channel
// the modem listens on carries the commands and the HART traffic; what the program writes on the other side
// goes nowhere. The greeting "HI" of the find command goes out on the Bluetooth side, shortly after the
// acknowledgement on the USB side.
//
// Threads: both hosts call their side on threads of their own; the sides share one lock around the modem,
// so code that reads or changes the modem while the hosts run does so inside WithModemLocked (and calls no
// host from there). The modem and the Bluetooth host must outlive the hosts' runs.
class TSimMUT847ModemSides
{
public:
    // Takes the modem's OnFindGreeting.
    explicit TSimMUT847ModemSides(TSimMUT847Modem& Modem);
    ~TSimMUT847ModemSides();
    TSimMUT847ModemSides(const TSimMUT847ModemSides&) = delete;
    TSimMUT847ModemSides& operator=(const TSimMUT847ModemSides&) = delete;

    TSimModel* UsbSide();
    TSimModel* BluetoothSide();

    // The host that carries the Bluetooth side, where the greeting goes; set before the hosts start.
    void SetBluetoothHost(TPtyHost* Host);
    // From the acknowledgement of the find command to the greeting (20 ms at start).
    void SetGreetingDelayMs(int Ms);

    void WithModemLocked(const std::function<void()>& Action);

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};
