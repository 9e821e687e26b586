// A simulated HART field device: its identity, device variables, loop output and status, the universal and
// common-practice commands the program uses, and faults to script for transport tests.
//
// Addressing: a short frame carries only command 0 and reaches the device when it carries its polling
// address (every other command in a short frame is ignored, as devices from HART 5 on do, commands 11 and 21
// too); a long frame when it carries the device's long address (byte 0 compared in its low 6 bits), or for
// commands 11 and 21 the broadcast address 00 00 00 00 00. Commands 11 and 21 are answered only when the tag
// (long tag) matches. Everything else on the line is ignored. Polling addresses run from 0 to 15 below
// HART 6 and from 0 to 63 from HART 6 on. A request to the device with a wrong check byte is answered with
// the communication-error byte 0x88 (bit 7, and bit 3 for the check byte) and no data.
//
// Long address: HART 7 and later the expanded device type (two bytes) and the device id; below 7 the
// manufacturer id, the 8-bit device type and the device id.
//
// Answers: the address of the request is echoed with its master bit and the burst bit clear; response code
// 64 for a command the device does not know, 5 for too few data bytes, 2 for a selection it does not
// have, 7 for a write while write-protected; a loop current trim (45, 46) with the current not fixed at its
// level is answered 9, a measured value too far from that level 3 or 4. Writes raise the configuration-changed bit (0x40) of the
// field-device status and count the configuration change counter; command 38 clears the bit. The status bits
// "loop current fixed" (0x08) and "more status available" (0x10, any additional status byte not 0) follow
// the device's state; the others are set with SetStatus.
//
// Dynamic variables: PV, SV, TV and QV are the device variables whose codes the assignment holds (command
// 50); percent of range and loop current follow the PV and the range values (4-20 mA, held between 3.8 and
// 20.5), or the fixed current of command 40, or 4 mA with the loop current mode off.
//
// Process: the device variables hold the values set on them, unless a process is set, which moves them
// before each answer (a plant that the device measures, sim/SimHartFamilies.h).
#pragma once

#include "platform/Types.h"
#include "sim/SimHartWire.h"
#include "sim/SimModel.h"

#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>

struct TSimHartIdentity
{
    Byte HartRevision = 7; // 5, 6 or 7: the layouts of commands 0, 6, 9, 15, 38, 54 follow it
    Word Manufacturer = 151;
    Word DeviceType = 0;   // 8 bits below HART 7
    Cardinal DeviceId = 1; // 24 bits
    Word PrivateLabel = 151;
    Byte DeviceRevision = 1;
    Byte SoftwareRevision = 1;
    Byte HardwareRevision = 1;  // 5 bits
    Byte PhysicalSignaling = 0; // 3 bits
    Byte Flags = 0;
    Byte RequestPreambles = 5;  // the minimum the device asks of a master
    Byte ResponsePreambles = 5; // put before every answer (command 59 sets it)
    Byte MaxDeviceVariables = 4;
    Word ConfigChangeCounter = 0;
    Byte ExtendedStatus = 0;
    Byte Profile = 1;
    QString Tag;                         // 8 characters, packed
    QString LongTag;                     // 32 characters, one a byte
    QString Descriptor;                  // 16 characters, packed
    QString Message;                     // 32 characters, packed
    Byte Day = 1, Month = 1, Year = 100; // year - 1900
    Cardinal FinalAssembly = 0;          // 24 bits
};

struct TSimHartVariable
{
    Byte Code = 0;
    Byte Class = 0;
    Byte Unit = 250;
    Single Value = 0;
    Byte Status = 0xC0; // process data good
    Cardinal SensorSerial = 0;
    Single UpperLimit = 0, LowerLimit = 0, Damping = 0, MinimumSpan = 0;
    Byte Family = 250;
    Cardinal AcquisitionPeriod = 0;
    Byte Properties = 0;
};

struct TSimHartOutput
{
    Byte AlarmSelect = 0;
    Byte TransferFunction = 0;
    Byte RangeUnit = 250;
    Single Upper = 100;
    Single Lower = 0;
    Single Damping = 1;
    Byte AnalogChannelFlags = 0;
    bool LoopCurrentMode = true;        // off in multidrop: the current stays at 4 mA
    std::optional<Single> FixedCurrent; // command 40
    // The loop current trims taken (commands 45 and 46): the current measured outside at 4 mA and at 20 mA.
    // Each is taken only while the current is fixed at its level, for a measured value within TrimReach of it.
    std::optional<Single> ZeroTrim, SpanTrim;
    static constexpr Single TrimReach = 1.0F;
};

// Faults of the device's answers. They apply to the next Times answers (then they are cleared), or to all
// while Times is -1. The carrier's own faults (the pseudo-terminal host's) act on the whole line; these act on
// this device alone and also behind a modem or gateway.
struct TSimHartFaults
{
    int Times = -1;
    int ReplyDelayMs = 0;        // from the end of the request to the answer
    bool Silent = false;         // no answer at all
    QByteArray Garbage;          // bytes before the answer's preambles
    int ChunkSize = 0;           // above 0: the answer in pieces of this many bytes ...
    int ChunkPauseMs = 0;        // ... with this pause after each piece
    bool Busy = false;           // response code 32 and no data
    bool BadChecksum = false;    // the check byte inverted
    bool WrongCommand = false;   // another command number (+1) in the answer
    bool ForeignAddress = false; // the answer carries another address (polling address + 1, device id + 1)
    int TruncateBy = 0;          // bytes cut off the end of the answer
    int ExtraBytes = 0;          // zero bytes after the check byte
};

// One value of a device's state: its text (a number with every digit it holds, or the text the device keeps)
// and, for a number in a unit, the unit's HART code (0 without).
struct TSimStateValue
{
    QString Text;
    Byte Unit = 0;
    bool operator==(const TSimStateValue&) const = default;
};

// The state of a device that an edit can reach, by name: everything the device keeps from one write to the
// next. What moves by itself (measured values, status, the configuration change counter) is not in it, and a
// value the device keeps in two places (a maker parameter that a universal command reads too) is in it once.
using TSimState = std::map<QString, TSimStateValue>;

// What a command handler gives back: response code and data of the answer, or no answer at all.
struct TSimHartResult
{
    Byte ResponseCode = 0;
    QByteArray Data;
    bool NoAnswer = false;
};

class TSimHartDevice : public TSimModel
{
public:
    // Response codes.
    static constexpr Byte rcInvalidSelection = 2;
    static constexpr Byte rcTooLarge = 3;
    static constexpr Byte rcTooSmall = 4;
    static constexpr Byte rcTooFewBytes = 5;
    static constexpr Byte rcWriteProtected = 7;
    static constexpr Byte rcSetToNearest = 8; // a warning: the value taken is in the answer
    static constexpr Byte rcCounterMismatch = 9;        // command 38
    static constexpr Byte rcLoopCurrentModeOrValue = 9; // commands 45 and 46: the current not fixed at the level
    static constexpr Byte rcSpanTooSmall = 14; // a warning: the value is taken
    static constexpr Byte rcBusy = 32;
    static constexpr Byte rcNotImplemented = 64;
    static constexpr Byte CommError = 0x88; // communication error: check byte

    // Field-device status bits.
    static constexpr Byte stMalfunction = 0x80;
    static constexpr Byte stConfigChanged = 0x40;
    static constexpr Byte stColdStart = 0x20;
    static constexpr Byte stMoreStatus = 0x10;
    static constexpr Byte stCurrentFixed = 0x08;
    static constexpr Byte stCurrentSaturated = 0x04;
    static constexpr Byte stNonPrimaryOutOfLimits = 0x02;
    static constexpr Byte stPrimaryOutOfLimits = 0x01;

    // Four device variables (codes 0-3) assigned to PV, SV, TV and QV.
    TSimHartDevice();
    ~TSimHartDevice() override;

    // Bytes in any pieces, as on a line of its own: frames are cut out of the stream; a frame that is not
    // whole when the line falls quiet is dropped.
    TSimReplies Receive(const QByteArray& Bytes) override;
    int QuietTimeMs() const override;
    TSimReplies LineQuiet() override;
    // One whole frame, preambles first, as a modem or a network hands it on. Nothing for a frame that is not
    // a request to this device.
    TSimReplies Answer(const QByteArray& Frame);

    Byte PollingAddress() const { return FPollingAddress; }
    void SetPollingAddress(Byte Value) { FPollingAddress = Value & 0x3F; }
    // The highest polling address the device's HART revision allows: 15 below HART 6, else 63.
    Byte MaxPollingAddress() const { return FIdentity.HartRevision >= 6 ? 63 : 15; }
    TSimHartIdentity& Identity() { return FIdentity; }
    const TSimHartIdentity& Identity() const { return FIdentity; }
    // The five address bytes, byte 0 with all its bits (the wire carries its low 6).
    SimHart::TLongAddress LongAddress() const;

    std::vector<TSimHartVariable>& Variables() { return FVariables; }
    const std::vector<TSimHartVariable>& Variables() const { return FVariables; }
    // The variable of a code, or nullptr.
    TSimHartVariable* Variable(Byte Code);
    // Codes of PV, SV, TV, QV, and how many of them the device has (1-4).
    std::array<Byte, 4>& Assignment() { return FAssignment; }
    int DynamicCount() const { return FDynamicCount; }
    void SetDynamicCount(int Value) { FDynamicCount = std::clamp(Value, 1, 4); }
    // Dynamic variable 0 (PV) to 3 (QV): the assigned device variable, created when missing.
    TSimHartVariable& Dynamic(int Index);

    TSimHartOutput& Output() { return FOutput; }
    Single PercentOfRange() const;
    Single LoopCurrent() const;

    // The status bits set from outside (malfunction, cold start, saturation, limits); the answers add theirs.
    Byte Status() const;
    void SetStatus(Byte Value) { FStatus = Value; }
    bool ConfigChanged() const { return FConfigChanged; }
    void SetConfigChanged(bool Value) { FConfigChanged = Value; }
    // Command 48's bytes (up to 25).
    QByteArray& AdditionalStatus() { return FAdditionalStatus; }

    // The universal and common-practice commands that change what the device keeps.
    static bool Writes(Word Command);
    bool WriteProtected() const { return FWriteProtected; }
    void SetWriteProtected(bool Value) { FWriteProtected = Value; }

    // The state an edit can reach, as it stands now (read under the host's lock).
    TSimState State() const;
    // The values as the universal commands read them, whoever keeps them: the range and its unit and the damping
    // (command 15) and the polling address. A family that keeps one of them as a parameter of its own leaves it
    // out of State, under the parameter's name; here it reads as command 15 or 6 would answer.
    TSimState UniversalReadings() const;
    // The parameters of the device's own numbering that hold one of those values, by the universal name
    // ("Damping" -> 20): the two are one value read two ways. None for a device without parameters.
    virtual std::map<QString, int> SharedParameters() const { return {}; }

    TSimHartFaults& Faults() { return FFaults; }
    void ClearFaults() { FFaults = {}; }

    // The line to the device cut after a number of requests: it takes and answers the next Requests requests
    // meant for it, and from then on none; a request after the cut never reached it, so nothing it asks is done,
    // logged or answered. OnCut is called (on the caller's thread, inside Answer) at the first request lost.
    // -1 (the default): no cut.
    void CutAfter(int Requests);
    int CutAfterRequests() const { return FCutAfter; }
    // The requests taken since CutAfter, and those lost behind the cut.
    int RequestsTaken() const { return FRequestsTaken; }
    int RequestsLost() const { return FRequestsLost; }
    // The requests lost behind the cut as they came over the line: command and data.
    const std::vector<std::pair<Word, QByteArray>>& LostRequests() const { return FLostRequests; }
    std::function<void()> OnCut;

    // The device refuses a request: the Request-th it takes from now (1 the next), and every repeat of that request
    // (the same command with the same data), is answered with Code. An error code leaves the request undone and
    // answers no data; a warning code (8, 14) lets the device do what it asks and answers with the code and the
    // data it would give. Under 8 (set to nearest) the device cannot hold the value asked and takes the nearest it
    // can, its own (NearestRequest), which its answer carries; under 14 it takes the value asked. 0 for Request:
    // none.
    void RefuseRequest(int Request, Byte Code);
    // The command the refusal hit (0 before it has), and how many times it was answered so.
    Word RefusedCommand() const { return FRefusal.Command; }
    int RefusalsAnswered() const { return FRefusal.Answered; }
    static bool WarningCode(Byte Code) { return Code == rcSetToNearest || Code == rcSpanTooSmall; }

    // Quiet time that drops a frame not yet whole (100 ms).
    int FragmentTimeoutMs() const { return FFragmentTimeoutMs; }
    void SetFragmentTimeoutMs(int Value) { FFragmentTimeoutMs = Value > 0 ? Value : 1; }

    // Every command addressed to this device, in order (the expanded number for command 31).
    const std::vector<Word>& CommandLog() const { return FCommandLog; }
    // The same requests with their data, as they came over the line.
    const std::vector<std::pair<Word, QByteArray>>& RequestLog() const { return FRequestLog; }
    void ClearCommandLog()
    {
        FCommandLog.clear();
        FRequestLog.clear();
    }

    // Asked before the device's own commands: true when it handled the command and filled Result.
    std::function<bool(Word Command, const QByteArray& Data, TSimHartResult& Result)> OnCommand;

    // The plant the device measures: called with the device once a request to it has arrived and before it
    // is answered, so that every value of one answer comes from the same moment. Empty (the default): the
    // values stay as they are set.
    using TProcess = std::function<void(TSimHartDevice& Device)>;
    void SetProcess(TProcess Process) { FProcess = std::move(Process); }
    bool HasProcess() const { return static_cast<bool>(FProcess); }

protected:
    // The device's own commands; a family model overrides it and passes the rest on. False: not known.
    virtual bool Command(Word Number, const QByteArray& Data, TSimHartResult& Result);
    // A write went through: the configuration-changed bit and the counter.
    void Changed();
    // A request that the device, scripted to answer it with "set to nearest", does in place of Data: the same
    // request asking for the value the device takes instead of the one asked. Data where the request carries no
    // value the device would take otherwise.
    virtual QByteArray NearestRequest(Word Number, const QByteArray& Data) const
    {
        (void)Number;
        return Data;
    }
    // The answer to the request just handled has been put together (with the address it goes out from): a
    // change that a device makes only after answering takes effect here.
    virtual void AnswerBuilt() {}
    // The process has just moved the device variables: a family brings along what it derives from them.
    virtual void ProcessMoved() {}
    // Just before and just after a command is handled (also one that is refused or unknown): a family that
    // keeps one quantity in two places brings them together here.
    virtual void BeforeCommand() {}
    virtual void AfterCommand() {}
    bool Hart7() const { return FIdentity.HartRevision >= 7; }
    // Puts what the device keeps into State; a family adds its own, and takes out what it keeps twice.
    virtual void AddState(TSimState& State) const;
    // A number as the state holds it: every digit a single carries.
    static TSimStateValue Number(double Value, Byte Unit = 0);
    // A unit setting: its code, as text and as the unit.
    static TSimStateValue UnitCode(Byte Unit);

private:
    bool Addressed(const SimHart::TFrame& Request, Word Command, const QByteArray& Data) const;
    TSimReplies Send(const SimHart::TFrame& Request, Word Command, bool Expanded, Byte ResponseCode,
                     const QByteArray& Data, const TSimHartFaults& Faults);
    QByteArray IdentityData() const;
    const TSimHartVariable* Find(Byte Code) const;
    // A variable as commands 1, 3, 9 and 33 read it: device variables, and the codes 244 (percent of range),
    // 245 (loop current) and 246-249 (PV to QV). False for a code the device does not have.
    bool Read(Byte Code, TSimHartVariable& Out) const;

    Byte FPollingAddress = 0;
    TSimHartIdentity FIdentity;
    std::vector<TSimHartVariable> FVariables;
    std::array<Byte, 4> FAssignment{0, 1, 2, 3};
    int FDynamicCount = 4;
    TSimHartOutput FOutput;
    Byte FStatus = 0;
    bool FConfigChanged = false;
    QByteArray FAdditionalStatus;
    bool FWriteProtected = false;
    TSimHartFaults FFaults;
    int FCutAfter = -1;
    int FRequestsTaken = 0;
    int FRequestsLost = 0;
    int FFragmentTimeoutMs = 100;
    struct TRefusal
    {
        int Countdown = 0; // requests still to take before the one refused
        Byte Code = 0;
        Word Command = 0;
        QByteArray Data;
        bool Hit = false;
        int Answered = 0;
    };
    TRefusal FRefusal;
    std::vector<Word> FCommandLog;
    std::vector<std::pair<Word, QByteArray>> FRequestLog;
    std::vector<std::pair<Word, QByteArray>> FLostRequests;
    TProcess FProcess;
    SimHart::TFramer FFramer;
};
