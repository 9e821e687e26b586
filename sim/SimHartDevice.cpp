/*
 * Plays a HART field device in memory: bytes from the line go in, timed answer frames come out.
 * Receive cuts the stream into frames, Answer decides whether a frame is for this device and what
 * becomes of it, the OnCommand hook or Command does the work, and Send builds the answer and
 * spoils it as the active faults ask. The steps share the identity, the output settings and the
 * list of variables, so a command's effect already shows in the status byte of its own answer.
 * Code that changes the configuration must call Changed, or the master is not told of it.
 */
#include "sim/SimHartDevice.h"

#include <QStringList>

#include <cmath>
#include <limits>

using namespace SimHart;

namespace {

// Codes with no stored variable behind them: Read works out 244 and 245 from the output settings
// and maps 246 to 249 to the four dynamic variables.
constexpr Byte CodePercent = 244;
constexpr Byte CodeCurrent = 245;
constexpr Byte CodePV = 246;
constexpr Byte UnitPercent = 57;
constexpr Byte UnitMilliampere = 39;
// Unit code reported, together with a NaN value, for a dynamic variable that cannot be read.
constexpr Byte NotUsed = 250;
constexpr int MaxAdditionalStatus = 25;

// The cast keeps the byte unsigned: 0xFA reads as 250, not as -6. The index is not checked here,
// so callers test the length first.
Byte ByteAt(const QByteArray& Bytes, int Index)
{
    return static_cast<Byte>(Bytes[Index]);
}

// Keeps the low 8 bits: 500 (0x1F4) goes out as 0xF4. Wider fields need PutWord, Put24 or
// PutCardinal.
void PutByte(QByteArray& Out, int Value)
{
    Out.append(static_cast<char>(Value & 0xFF));
}

} // namespace

// The commands Answer refuses while the device is write protected, before the OnCommand hook sees
// them. A new command that changes the configuration has to be added here. Fixing or trimming the
// current (40, 42, 45, 46) and clearing the changed flag (38) are not listed and work under
// protection too.
bool TSimHartDevice::Writes(Word Command)
{
    switch (Command) {
    case 6:
    case 17:
    case 18:
    case 19:
    case 22:
    case 34:
    case 35:
    case 36:
    case 37:
    case 43:
    case 44:
    case 51:
    case 53:
    case 59: return true;
    default: return false;
    }
}

namespace {

// The long tag as it travels: exactly 32 bytes, cut or filled up with zeros, so "PUMP" becomes 4
// letters and 28 zeros. The fixed length lets Answer compare it directly with the data of command
// 21.
QByteArray LongTagBytes(const QString& Text)
{
    QByteArray bytes = Text.toLatin1().left(32);
    bytes.append(QByteArray(32 - bytes.size(), '\0'));
    return bytes;
}

// Takes off blanks at the end only, which are the padding of a fixed-width field: "TT 1    "
// becomes "TT 1". Blanks in front or inside belong to the text, and a field of blanks gives an
// empty string.
QString Trimmed(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text[end - 1] == QLatin1Char(' '))
        --end;
    return Text.left(end);
}

} // namespace

// Codes 0 to 3 exist from the start, so these four can be read and assigned before anything else
// is set up.
TSimHartDevice::TSimHartDevice()
{
    for (Byte code = 0; code < 4; ++code) {
        TSimHartVariable variable;
        variable.Code = code;
        FVariables.push_back(variable);
    }
}

TSimHartDevice::~TSimHartDevice() = default;

// Nine significant digits are enough for a Single to survive the way to text and back unchanged.
TSimStateValue TSimHartDevice::Number(double Value, Byte Unit)
{
    return {QString::number(Value, 'g', 9), Unit};
}

TSimStateValue TSimHartDevice::UnitCode(Byte Unit)
{
    return {QString::number(Unit), Unit};
}

TSimState TSimHartDevice::State() const
{
    TSimState state;
    AddState(state);
    return state;
}

// A small part of what AddState reports, under the same names and in the same format; a change to
// one of these entries has to be made in both places to keep them alike.
TSimState TSimHartDevice::UniversalReadings() const
{
    TSimState state;
    state[QStringLiteral("Range unit")] = UnitCode(FOutput.RangeUnit);
    state[QStringLiteral("Upper range value")] = Number(FOutput.Upper, FOutput.RangeUnit);
    state[QStringLiteral("Lower range value")] = Number(FOutput.Lower, FOutput.RangeUnit);
    state[QStringLiteral("Damping")] = Number(FOutput.Damping, 51); // s
    state[QStringLiteral("Polling address")] = {QString::number(FPollingAddress)};
    return state;
}

// Adds to the given state and replaces entries of the same name, leaving others alone. Measured
// values are left out, since they move by themselves; of each variable only the unit is reported.
void TSimHartDevice::AddState(TSimState& State) const
{
    const TSimHartIdentity& id = FIdentity;
    State[QStringLiteral("Tag")] = {id.Tag};
    State[QStringLiteral("Descriptor")] = {id.Descriptor};
    State[QStringLiteral("Message")] = {id.Message};
    // The year is stored as an offset from 1900, and nothing is padded: 124, 3 and 5 give
    // "2024-3-5".
    State[QStringLiteral("Date")] = {QStringLiteral("%1-%2-%3").arg(1900 + id.Year).arg(id.Month).arg(id.Day)};
    State[QStringLiteral("Final assembly number")] = {QString::number(id.FinalAssembly)};
    State[QStringLiteral("Device id")] = {QString::number(id.DeviceId)};
    State[QStringLiteral("Response preambles")] = {QString::number(id.ResponsePreambles)};
    if (FIdentity.HartRevision >= 6)
        State[QStringLiteral("Long tag")] = {id.LongTag};
    State[QStringLiteral("Polling address")] = {QString::number(FPollingAddress)};
    State[QStringLiteral("Loop current mode")] = {FOutput.LoopCurrentMode ? QStringLiteral("on")
                                                                          : QStringLiteral("off")};
    State[QStringLiteral("Write protected")] = {FWriteProtected ? QStringLiteral("yes") : QStringLiteral("no")};
    State[QStringLiteral("Alarm select")] = {QString::number(FOutput.AlarmSelect)};
    State[QStringLiteral("Transfer function")] = {QString::number(FOutput.TransferFunction)};
    State[QStringLiteral("Range unit")] = UnitCode(FOutput.RangeUnit);
    State[QStringLiteral("Upper range value")] = Number(FOutput.Upper, FOutput.RangeUnit);
    State[QStringLiteral("Lower range value")] = Number(FOutput.Lower, FOutput.RangeUnit);
    State[QStringLiteral("Damping")] = Number(FOutput.Damping, 51); // s
    State[QStringLiteral("Fixed current")] =
        FOutput.FixedCurrent ? Number(*FOutput.FixedCurrent, 39) : TSimStateValue{QStringLiteral("none")};
    // Lists the codes in use in their order, primary variable first: with the assignment 0, 2, 1,
    // 3 and two dynamic variables the text is "0 2".
    QStringList assignment;
    for (int i = 0; i < FDynamicCount; ++i)
        assignment << QString::number(FAssignment[size_t(i)]);
    State[QStringLiteral("Dynamic variables")] = {assignment.join(QLatin1Char(' '))};
    for (const TSimHartVariable& variable : FVariables)
        State[QStringLiteral("Variable %1 unit").arg(variable.Code)] = UnitCode(variable.Unit);
}

// Worked out anew at each call, so a changed identity takes effect with the next frame. HART 7
// puts the 16-bit device type in the first two bytes; older devices put the low bytes of
// manufacturer and type there. The device id follows, high byte first: 0x012345 gives 01 23 45.
TLongAddress TSimHartDevice::LongAddress() const
{
    TLongAddress address{};
    if (Hart7()) {
        address[0] = static_cast<Byte>(FIdentity.DeviceType >> 8);
        address[1] = static_cast<Byte>(FIdentity.DeviceType & 0xFF);
    } else {
        address[0] = static_cast<Byte>(FIdentity.Manufacturer & 0xFF);
        address[1] = static_cast<Byte>(FIdentity.DeviceType & 0xFF);
    }
    address[2] = static_cast<Byte>((FIdentity.DeviceId >> 16) & 0xFF);
    address[3] = static_cast<Byte>((FIdentity.DeviceId >> 8) & 0xFF);
    address[4] = static_cast<Byte>(FIdentity.DeviceId & 0xFF);
    return address;
}

// Finds stored variables only and returns null for any other code; the computed codes have to go
// through Read. The first match wins if a code is there twice.
TSimHartVariable* TSimHartDevice::Variable(Byte Code)
{
    for (TSimHartVariable& variable : FVariables)
        if (variable.Code == Code)
            return &variable;
    return nullptr;
}

const TSimHartVariable* TSimHartDevice::Find(Byte Code) const
{
    for (const TSimHartVariable& variable : FVariables)
        if (variable.Code == Code)
            return &variable;
    return nullptr;
}

// For writing: a variable that is assigned but not stored yet is added, so the caller gets
// something to change. An index outside 0 to 3 is moved to the nearest end.
TSimHartVariable& TSimHartDevice::Dynamic(int Index)
{
    const Byte code = FAssignment[std::clamp(Index, 0, 3)];
    if (TSimHartVariable* variable = Variable(code))
        return *variable;
    TSimHartVariable variable;
    variable.Code = code;
    FVariables.push_back(variable);
    return FVariables.back();
}

// Fills Out with a copy of the variable, stored or computed. When it returns false Out is left as
// it was, and the dynamic helper in Command relies on that for its defaults.
bool TSimHartDevice::Read(Byte Code, TSimHartVariable& Out) const
{
    if (Code == CodePercent) {
        // Clears what the caller had in Out, so no old status or limit goes out with a computed
        // value.
        Out = {};
        Out.Code = Code;
        Out.Unit = UnitPercent;
        Out.Value = PercentOfRange();
        return true;
    }
    if (Code == CodeCurrent) {
        Out = {};
        Out.Code = Code;
        Out.Unit = UnitMilliampere;
        Out.Value = LoopCurrent();
        return true;
    }
    // 246 is the first dynamic variable: 248 gives index 2, which fails on a device with two of
    // them. Otherwise the stored variable behind it is read by a second call.
    if (Code >= CodePV && Code < CodePV + 4) {
        const int index = Code - CodePV;
        if (index >= FDynamicCount || !Read(FAssignment[index], Out))
            return false;
        // The inner call has set the code of the stored variable; the caller gets back the code it
        // asked for.
        Out.Code = Code;
        return true;
    }
    const TSimHartVariable* variable = Find(Code);
    if (!variable)
        return false;
    Out = *variable;
    return true;
}

// Where the primary variable stands in the range: 50 in a range of 0 to 200 is 25 %. A reversed
// range works too: with lower 100 and upper 0, a value of 25 gives 75 %. The result is not
// limited, so 250 in the first range is 125 %. A missing variable or an empty span gives 0, which
// avoids the division by zero.
Single TSimHartDevice::PercentOfRange() const
{
    const TSimHartVariable* pv = Find(FAssignment[0]);
    const Single span = FOutput.Upper - FOutput.Lower;
    if (!pv || span == 0)
        return 0;
    return (pv->Value - FOutput.Lower) / span * 100;
}

// A fixed current comes before all else, and then a loop that is switched off stays at 4 mA.
// Otherwise the percentage is laid over 4 to 20 mA and stopped at the saturation limits: 25 %
// gives 8 mA, 125 % would be 24 and gives 20.5, and -10 % would be 2.4 and gives 3.8.
Single TSimHartDevice::LoopCurrent() const
{
    if (FOutput.FixedCurrent)
        return *FOutput.FixedCurrent;
    if (!FOutput.LoopCurrentMode)
        return 4;
    return std::clamp<Single>(4 + 16 * PercentOfRange() / 100, 3.8F, 20.5F);
}

// Put together anew for each answer from FStatus and the flags that follow from other state, so
// these flags need not be kept up to date anywhere else.
Byte TSimHartDevice::Status() const
{
    Byte status = FStatus;
    if (FConfigChanged)
        status |= stConfigChanged;
    if (FOutput.FixedCurrent)
        status |= stCurrentFixed;
    // True as soon as one byte is not zero: 0, 0, 4 has two zeros in three bytes. An empty status
    // leaves the flag off.
    if (FAdditionalStatus.count('\0') != FAdditionalStatus.size())
        status |= stMoreStatus;
    return status;
}

// To be called after the new values are stored. The flag stays up until command 38 takes it down;
// the counter goes on, and lets command 38 notice a change the master has not seen yet.
void TSimHartDevice::Changed()
{
    FConfigChanged = true;
    ++FIdentity.ConfigChangeCounter;
}

// ---- the line

TSimReplies TSimHartDevice::Receive(const QByteArray& Bytes)
{
    // The bytes may hold part of a frame, one or several. An unfinished one waits in the framer
    // for the next call; complete ones are answered in the order they came.
    TSimReplies out;
    for (const QByteArray& frame : FFramer.Feed(Bytes)) {
        TSimReplies replies = Answer(frame);
        out.insert(out.end(), replies.begin(), replies.end());
    }
    return out;
}

// How long the line must be silent before LineQuiet gives up an unfinished frame; 0 when none is
// waiting.
int TSimHartDevice::QuietTimeMs() const
{
    return FFramer.Pending() ? FFragmentTimeoutMs : 0;
}

// Drops the unfinished frame, so that its bytes do not run into the next request. A fragment gets
// no answer.
TSimReplies TSimHartDevice::LineQuiet()
{
    FFramer.Clear();
    return {};
}

// Decides by address alone; whether a tag fits is checked later in Answer.
bool TSimHartDevice::Addressed(const TFrame& Request, Word Command, const QByteArray& Data) const
{
    if (Request.Type != TypeRequest)
        return false;
    // A short address is good for command 0 only, whose answer gives the master what it needs to
    // form the long address used for everything else.
    if (!Request.Address.Long)
        return Request.Address.Polling == FPollingAddress && Command == 0;
    const TLongAddress own = LongAddress();
    const TLongAddress& to = Request.Address.Bytes;
    // The two top bits of the first byte tell of the master and burst mode, not of the device, so
    // they are left out: 0xA6 and 0x26 are the same address.
    const bool mine = (to[0] & 0x3F) == (own[0] & 0x3F) && std::equal(to.begin() + 1, to.end(), own.begin() + 1);
    const bool broadcast =
        std::all_of(to.begin(), to.end(), [](Byte b) { return (b & 0x3F) == 0; }) && (Command == 11 || Command == 21);
    return mine || broadcast;
}

// Takes one frame from request to answer. The order of the checks matters: a frame that is
// malformed, meant for another device or carrying the wrong tag returns early, so it is not logged
// and uses up neither the cut count, nor a fault, nor a scripted refusal.
TSimReplies TSimHartDevice::Answer(const QByteArray& Frame)
{
    TFrame request;
    const TDecode decoded = Decode(Frame, request);
    if (decoded == dcMalformed)
        return {};
    TCommand command = RequestCommand(request);
    // The data must be the whole body again here, because the split into a 16-bit number and the
    // rest holds for HART 7 only. Such a request ends as not implemented below.
    if (command.Expanded && !Hart7())
        command = {ExpandedCommand, false, request.Body}; // command 31 means nothing before HART 7
    if (!Addressed(request, command.Number, command.Data))
        return {};
    // Commands that find a device by its tag answer only for the right tag. A garbled request is answered
    // only when it carries the device's own address; the device cannot trust its tag.
    const TLongAddress& to = request.Address.Bytes;
    const bool broadcast =
        request.Address.Long && std::all_of(to.begin(), to.end(), [](Byte b) { return (b & 0x3F) == 0; });
    if (decoded == dcBadChecksum && broadcast)
        return {};
    if (decoded == dcOk) {
        // Eight characters of 6 bits are 48 bits, hence 6 bytes. Data that is too short does not
        // match either, and the tag is checked even when the request came to the device's own
        // address.
        if (command.Number == 11 && command.Data.left(6) != PackAscii(FIdentity.Tag, 8))
            return {};
        if (command.Number == 21
            && (FIdentity.HartRevision < 6 || command.Data.left(32) != LongTagBytes(FIdentity.LongTag)))
            return {};
    }
    // With FCutAfter at 3 three requests are taken and the fourth is the first one lost. OnCut
    // runs once, at that one; later requests are just recorded as lost. A negative value means no
    // cut.
    if (FCutAfter >= 0 && FRequestsTaken >= FCutAfter) {
        FLostRequests.emplace_back(command.Number, command.Data);
        if (++FRequestsLost == 1 && OnCut)
            OnCut();
        return {};
    }
    // Counted and logged before faults and refusals apply, so the logs also hold requests that get
    // an error or no answer.
    ++FRequestsTaken;
    FCommandLog.push_back(command.Number);
    FRequestLog.emplace_back(command.Number, command.Data);

    // Times is the number of requests the faults are still good for; a negative number is not
    // counted down, so those faults stay until changed.
    if (FFaults.Times == 0)
        ClearFaults();
    // A copy, because the last use clears the faults while this request still needs them: with
    // Times at 2 the second request brings it to 0 and is still spoiled, and the third finds the
    // faults cleared.
    const TSimHartFaults faults = FFaults;
    if (FFaults.Times > 0 && --FFaults.Times == 0)
        ClearFaults();

    // Returns before the process moves and before the command runs: the request is in the log but
    // changes nothing, and a refusal countdown stands still.
    if (faults.Silent)
        return {};
    // Moves the measured values first, so that the command answers with values of this moment.
    if (FProcess) {
        FProcess(*this);
        ProcessMoved();
    }
    // The request cannot be relied on, so it is not carried out and does not count towards a
    // scripted refusal; the master gets a communication error without data.
    if (decoded == dcBadChecksum)
        return Send(request, command.Number, command.Expanded, CommError, {}, faults);

    // A refusal scripted for this request, or a repeat of the one refused.
    bool refused = false;
    // With a countdown of 2 the first request brings it to 1 and the second to 0, and that one is
    // refused. Its command and data are kept, so that a master repeating it meets the same refusal
    // while other requests go through.
    if (FRefusal.Countdown > 0 && --FRefusal.Countdown == 0) {
        FRefusal.Hit = true;
        FRefusal.Command = command.Number;
        FRefusal.Data = command.Data;
        refused = true;
    } else if (FRefusal.Hit && command.Number == FRefusal.Command && command.Data == FRefusal.Data) {
        refused = true;
    }
    // A warning lets the command be done and only reports the code with it; any other code takes
    // the command's place.
    const bool warning = refused && WarningCode(FRefusal.Code);
    if (refused)
        ++FRefusal.Answered;

    // A device that cannot hold the value asked takes its own nearest one: the request it does is the one asking
    // for that.
    const QByteArray data =
        warning && FRefusal.Code == rcSetToNearest ? NearestRequest(command.Number, command.Data) : command.Data;
    TSimHartResult result;
    BeforeCommand();
    // The first condition that holds decides: scripted refusal, busy, a bare command 31, write
    // protection. Only after these does the OnCommand hook get the request, and Command only if
    // the hook does not take it. A request stopped before that leaves the device's settings as
    // they are.
    if (refused && !warning)
        result.ResponseCode = FRefusal.Code;
    else if (faults.Busy)
        result.ResponseCode = rcBusy;
    else if (command.Number == ExpandedCommand && !command.Expanded)
        result.ResponseCode = Hart7() ? rcTooFewBytes : rcNotImplemented;
    else if (Writes(command.Number) && FWriteProtected)
        result.ResponseCode = rcWriteProtected;
    else if (!(OnCommand && OnCommand(command.Number, data, result)) && !Command(command.Number, data, result))
        result = {rcNotImplemented, {}, false};
    // The warning takes the place of success only; an error the command itself found stays.
    if (warning && result.ResponseCode == 0)
        result.ResponseCode = FRefusal.Code;
    // Runs after refusals and unanswered requests too, so each BeforeCommand has its counterpart.
    AfterCommand();
    if (result.NoAnswer)
        return {};
    TSimReplies replies = Send(request, command.Number, command.Expanded, result.ResponseCode, result.Data, faults);
    // Called when the frame is finished: what changes here shows in the next answer, not in this
    // one.
    AnswerBuilt();
    return replies;
}

// Request 1 is the next one that gets as far as the countdown; 0 or less scripts none. An earlier
// refusal is forgotten, with its repeats and its count of answers.
void TSimHartDevice::RefuseRequest(int Request, Byte Code)
{
    FRefusal = {};
    FRefusal.Countdown = std::max(Request, 0);
    FRefusal.Code = Code;
}

// Counts from now on: 0 loses the very next request, and a negative number ends the cut. Since the
// lost count starts again at 0, OnCut can run again; the logs of taken requests are kept.
void TSimHartDevice::CutAfter(int Requests)
{
    FCutAfter = Requests < 0 ? -1 : Requests;
    FRequestsTaken = 0;
    FRequestsLost = 0;
    FLostRequests.clear();
}

// Faults in the address and the command number are put in before Encode, so those frames have a
// valid checksum and are wrong in that one respect only. The other faults work on the finished
// bytes.
TSimReplies TSimHartDevice::Send(const TFrame& Request, Word Command, bool Expanded, Byte ResponseCode,
                                 const QByteArray& Data, const TSimHartFaults& Faults)
{
    TFrame answer;
    answer.Preambles = FIdentity.ResponsePreambles;
    answer.Type = TypeAnswer;
    answer.Address.Long = Request.Address.Long;
    answer.Address.PrimaryMaster = Request.Address.PrimaryMaster;
    answer.Address.Burst = false;
    answer.Address.Polling = FPollingAddress;
    answer.Address.Bytes = LongAddress();
    // Both address forms are changed, as the request decides which one is used. The mask brings
    // polling address 63 round to 0.
    if (Faults.ForeignAddress) {
        answer.Address.Polling = (FPollingAddress + 1) & 0x3F;
        answer.Address.Bytes[4] = static_cast<Byte>(answer.Address.Bytes[4] + 1);
    }
    const Word number = Faults.WrongCommand ? static_cast<Word>(Command + 1) : Command;
    PutByte(answer.Body, ResponseCode);
    // Read after the command has run: the answer to command 40 already shows the current as fixed.
    PutByte(answer.Body, Status());
    if (Expanded) {
        answer.Command = ExpandedCommand;
        PutWord(answer.Body, number);
    } else {
        answer.Command = static_cast<Byte>(number);
    }
    answer.Body += Data;

    QByteArray bytes = Encode(answer);
    // Inverting all bits makes sure that the checksum differs. This comes before the cut below,
    // which takes bytes from the end and so removes the checksum first.
    if (Faults.BadChecksum)
        bytes[bytes.size() - 1] = static_cast<char>(~ByteAt(bytes, bytes.size() - 1));
    // Limited to the length of the frame, so a large number leaves an empty one. With 2 bytes cut
    // and 3 extra, the last two real bytes are gone and three zeros follow.
    bytes.chop(std::clamp<int>(Faults.TruncateBy, 0, bytes.size()));
    bytes.append(QByteArray(std::max(0, Faults.ExtraBytes), '\0'));
    bytes.prepend(Faults.Garbage);

    TSimReplies replies;
    if (Faults.ChunkSize <= 0 || bytes.size() <= Faults.ChunkSize)
        return {{bytes, Faults.ReplyDelayMs}};
    // A frame of 20 bytes with chunk size 8 goes out as 8, 8 and 4. The reply delay stands before
    // the first piece only; the later ones follow after the pause and are marked as continuing it.
    for (int i = 0; i < bytes.size(); i += Faults.ChunkSize) {
        if (i == 0)
            replies.push_back({bytes.left(Faults.ChunkSize), Faults.ReplyDelayMs});
        else
            replies.push_back({bytes.mid(i, Faults.ChunkSize), Faults.ChunkPauseMs, true});
    }
    return replies;
}

// The layout grows at the end with the HART revision, so that older masters can read the start: 12
// bytes up to revision 5, 17 with revision 6 and 22 with HART 7. The device type takes the place
// of manufacturer and type in HART 7, so the manufacturer comes again near the end.
QByteArray TSimHartDevice::IdentityData() const
{
    const TSimHartIdentity& id = FIdentity;
    QByteArray data;
    PutByte(data, 254);
    if (Hart7()) {
        PutWord(data, id.DeviceType);
    } else {
        PutByte(data, id.Manufacturer);
        PutByte(data, id.DeviceType);
    }
    PutByte(data, id.RequestPreambles);
    PutByte(data, id.HartRevision);
    PutByte(data, id.DeviceRevision);
    PutByte(data, id.SoftwareRevision);
    // Two fields in one byte, the hardware revision in the upper five bits: revision 3 with
    // signaling 1 gives 0x19. The masks keep one from running into the other.
    PutByte(data, ((id.HardwareRevision & 0x1F) << 3) | (id.PhysicalSignaling & 0x07));
    PutByte(data, id.Flags);
    Put24(data, id.DeviceId);
    if (id.HartRevision >= 6) {
        PutByte(data, id.ResponsePreambles);
        PutByte(data, id.MaxDeviceVariables);
        PutWord(data, id.ConfigChangeCounter);
        PutByte(data, id.ExtendedStatus);
    }
    if (Hart7()) {
        PutWord(data, id.Manufacturer);
        PutWord(data, id.PrivateLabel);
        PutByte(data, id.Profile);
    }
    return data;
}

// Returns false for a command this device does not have, which Answer turns into not implemented.
// True means Result is complete, be it data or a refusal. Commands that store something check the
// request first, so a refused one changes nothing, and most of them send the accepted bytes back.
bool TSimHartDevice::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    TSimHartIdentity& id = FIdentity;
    QByteArray& out = Result.Data;
    const bool revision6 = id.HartRevision >= 6;
    // True when the request is too short, with the response code already set, so the caller just
    // returns true. Surplus bytes are accepted and ignored.
    auto tooFew = [&](int Count) {
        if (Data.size() >= Count)
            return false;
        Result.ResponseCode = rcTooFewBytes;
        return true;
    };
    // Does not fail: the defaults set here stay when Read finds no such variable, so the answer
    // keeps its layout with unit 250 and NaN.
    auto dynamic = [&](int Index) {
        TSimHartVariable variable;
        variable.Unit = NotUsed;
        variable.Value = std::numeric_limits<Single>::quiet_NaN();
        Read(static_cast<Byte>(CodePV + Index), variable);
        return variable;
    };

    switch (Number) {
    // One answer for all three; that the tag fits for 11 and 21 was settled in Answer.
    case 0:
    case 11:
    case 21: out = IdentityData(); return true;
    case 1:
        PutByte(out, dynamic(0).Unit);
        PutSingle(out, dynamic(0).Value);
        return true;
    case 2:
        PutSingle(out, LoopCurrent());
        PutSingle(out, PercentOfRange());
        return true;
    // The length follows the number of dynamic variables, 4 bytes for the current and 5 for each
    // variable: two of them give 14 bytes.
    case 3:
        PutSingle(out, LoopCurrent());
        for (int i = 0; i < FDynamicCount; ++i) {
            PutByte(out, dynamic(i).Unit);
            PutSingle(out, dynamic(i).Value);
        }
        return true;
    case 6: {
        if (tooFew(1))
            return true;
        const Byte address = ByteAt(Data, 0);
        if (address > MaxPollingAddress()) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        // Without a second byte the address decides: 0 leaves the current following the value, and
        // 5, say, parks it at 4 mA. A HART 7 master can send the mode itself, so address 5 with
        // mode 1 keeps the loop current working.
        bool mode = address == 0;
        if (Hart7() && Data.size() >= 2) {
            if (ByteAt(Data, 1) > 1) {
                Result.ResponseCode = rcInvalidSelection;
                return true;
            }
            mode = ByteAt(Data, 1) == 1;
        }
        FPollingAddress = address;
        FOutput.LoopCurrentMode = mode;
        Changed();
        PutByte(out, address);
        if (Hart7())
            PutByte(out, mode ? 1 : 0);
        return true;
    }
    case 7:
        if (!revision6)
            return false;
        PutByte(out, FPollingAddress);
        PutByte(out, FOutput.LoopCurrentMode ? 1 : 0);
        return true;
    case 8:
        if (!revision6)
            return false;
        // The answer has four bytes in any case, with 0 for the dynamic variables the device does
        // not have.
        for (int i = 0; i < 4; ++i)
            PutByte(out, i < FDynamicCount ? dynamic(i).Class : 0);
        return true;
    case 9: {
        if (!revision6)
            return false;
        if (tooFew(1))
            return true;
        const int slotCount = std::min<int>(Data.size(), Hart7() ? 8 : 4);
        PutByte(out, id.ExtendedStatus);
        for (int i = 0; i < slotCount; ++i) {
            TSimHartVariable variable;
            if (!Read(ByteAt(Data, i), variable)) {
                // Replaces the whole result, since the variables before the bad code are already
                // in the data and must not go out with a refusal.
                Result = {rcInvalidSelection, {}, false};
                return true;
            }
            PutByte(out, ByteAt(Data, i));
            PutByte(out, variable.Class);
            PutByte(out, variable.Unit);
            PutSingle(out, variable.Value);
            PutByte(out, variable.Status);
        }
        if (Hart7())
            PutCardinal(out, 0);
        return true;
    }
    case 12: out = PackAscii(id.Message, 32); return true;
    case 13:
        out = PackAscii(id.Tag, 8) + PackAscii(id.Descriptor, 16);
        PutByte(out, id.Day);
        PutByte(out, id.Month);
        PutByte(out, id.Year);
        return true;
    case 14: {
        const TSimHartVariable pv = dynamic(0);
        Put24(out, pv.SensorSerial);
        PutByte(out, pv.Unit);
        PutSingle(out, pv.UpperLimit);
        PutSingle(out, pv.LowerLimit);
        PutSingle(out, pv.MinimumSpan);
        return true;
    }
    case 15:
        PutByte(out, FOutput.AlarmSelect);
        PutByte(out, FOutput.TransferFunction);
        PutByte(out, FOutput.RangeUnit);
        PutSingle(out, FOutput.Upper);
        PutSingle(out, FOutput.Lower);
        PutSingle(out, FOutput.Damping);
        PutByte(out, FWriteProtected ? 1 : 0);
        PutByte(out, id.PrivateLabel);
        if (Hart7())
            PutByte(out, FOutput.AnalogChannelFlags);
        return true;
    case 16: Put24(out, id.FinalAssembly); return true;
    case 17:
        // 32 characters of 6 bits are 24 bytes.
        if (tooFew(24))
            return true;
        id.Message = Trimmed(UnpackAscii(Data.left(24)));
        Changed();
        out = Data.left(24);
        return true;
    case 18:
        // 6 bytes of tag (8 characters), 12 of descriptor (16 characters) and 3 of date.
        if (tooFew(21))
            return true;
        id.Tag = Trimmed(UnpackAscii(Data.left(6)));
        id.Descriptor = Trimmed(UnpackAscii(Data.mid(6, 12)));
        id.Day = ByteAt(Data, 18);
        id.Month = ByteAt(Data, 19);
        id.Year = ByteAt(Data, 20);
        Changed();
        out = Data.left(21);
        return true;
    case 19:
        if (tooFew(3))
            return true;
        id.FinalAssembly = Get24(Data, 0);
        Changed();
        out = Data.left(3);
        return true;
    case 20:
        if (!revision6)
            return false;
        out = LongTagBytes(id.LongTag);
        return true;
    case 22: {
        if (!revision6)
            return false;
        if (tooFew(32))
            return true;
        QByteArray text = Data.left(32);
        // Takes off the padding that LongTagBytes puts back when the tag is read or compared.
        while (text.endsWith('\0'))
            text.chop(1);
        id.LongTag = QString::fromLatin1(text);
        Changed();
        out = Data.left(32);
        return true;
    }
    case 33: {
        if (tooFew(1))
            return true;
        for (int i = 0; i < std::min<int>(Data.size(), 4); ++i) {
            TSimHartVariable variable;
            if (!Read(ByteAt(Data, i), variable)) {
                Result = {rcInvalidSelection, {}, false};
                return true;
            }
            PutByte(out, ByteAt(Data, i));
            PutByte(out, variable.Unit);
            PutSingle(out, variable.Value);
        }
        return true;
    }
    case 34:
        if (tooFew(4))
            return true;
        FOutput.Damping = GetSingle(Data, 0);
        Changed();
        out = Data.left(4);
        return true;
    case 35:
        // The unit and two values of 4 bytes each, the upper one first.
        if (tooFew(9))
            return true;
        FOutput.RangeUnit = ByteAt(Data, 0);
        FOutput.Upper = GetSingle(Data, 1);
        FOutput.Lower = GetSingle(Data, 5);
        Changed();
        out = Data.left(9);
        return true;
    // Makes the present primary value an end of the range: with lower 0 and a value of 80, command
    // 36 sets the upper end to 80, and the percentage is 100 until the value moves.
    case 36:
    case 37:
        (Number == 36 ? FOutput.Upper : FOutput.Lower) = dynamic(0).Value;
        Changed();
        return true;
    case 38:
        // A counter that differs means the configuration changed again after the master read it.
        // The flag then stays up: with the device at 12, a request carrying 11 is refused. A
        // request without a counter clears the flag unchecked.
        if (Hart7() && Data.size() >= 2 && GetWord(Data, 0) != id.ConfigChangeCounter) {
            Result.ResponseCode = rcCounterMismatch;
            return true;
        }
        FConfigChanged = false;
        if (Hart7())
            PutWord(out, id.ConfigChangeCounter);
        return true;
    case 39:
        if (tooFew(1))
            return true;
        out = Data.left(1);
        return true;
    case 40: {
        if (tooFew(4))
            return true;
        const Single value = GetSingle(Data, 0);
        // 0 is the request to leave fixed current mode; NaN is treated the same way, so that it
        // does not become the loop current. Changed is not called, as this is an operating mode
        // and not configuration.
        if (value == 0 || std::isnan(value))
            FOutput.FixedCurrent.reset();
        else
            FOutput.FixedCurrent = value;
        out = Data.left(4);
        return true;
    }
    case 42: FOutput.FixedCurrent.reset(); return true;
    case 43: Changed(); return true;
    case 44:
        if (tooFew(1))
            return true;
        // Sets both units, so that the variable and the range it is compared with stay in the same
        // one.
        Dynamic(0).Unit = ByteAt(Data, 0);
        FOutput.RangeUnit = ByteAt(Data, 0);
        Changed();
        out = Data.left(1);
        return true;
    case 45:
    case 46: {
        if (tooFew(4))
            return true;
        // A loop current trim is taken only while the current is fixed at the level it trims (4 mA for the zero,
        // 20 mA for the span), and only for a measured value near it: the current the device puts out there.
        const Single level = Number == 45 ? 4.0F : 20.0F;
        const Single measured = GetSingle(Data, 0);
        // The tolerance takes 3.9995 as 4 mA but not 3.99.
        if (!FOutput.FixedCurrent || std::fabs(*FOutput.FixedCurrent - level) > 0.001F) {
            Result.ResponseCode = rcLoopCurrentModeOrValue;
            return true;
        }
        // NaN has to be caught by name: every comparison with it is false, so it would pass both
        // limits and be stored.
        if (std::isnan(measured) || measured > level + TSimHartOutput::TrimReach) {
            Result.ResponseCode = rcTooLarge;
            return true;
        }
        if (measured < level - TSimHartOutput::TrimReach) {
            Result.ResponseCode = rcTooSmall;
            return true;
        }
        (Number == 45 ? FOutput.ZeroTrim : FOutput.SpanTrim) = measured;
        out = Data.left(4);
        return true;
    }
    case 48: out = FAdditionalStatus.left(MaxAdditionalStatus); return true;
    case 50:
        for (int i = 0; i < FDynamicCount; ++i)
            PutByte(out, FAssignment[i]);
        return true;
    case 51: {
        if (tooFew(1))
            return true;
        const int count = std::min<int>(Data.size(), 4);
        for (int i = 0; i < count; ++i) {
            // All codes are checked before the first is stored, so one bad code leaves the whole
            // assignment as it was. Find knows stored variables only.
            if (!Find(ByteAt(Data, i))) {
                Result.ResponseCode = rcInvalidSelection;
                return true;
            }
        }
        // Positions beyond the codes sent keep theirs: a request with 2 and 0 changes the first
        // two.
        for (int i = 0; i < count; ++i)
            FAssignment[i] = ByteAt(Data, i);
        Changed();
        out = Data.left(count);
        return true;
    }
    case 53: {
        if (tooFew(2))
            return true;
        TSimHartVariable* variable = Variable(ByteAt(Data, 0));
        if (!variable) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        variable->Unit = ByteAt(Data, 1);
        Changed();
        out = Data.left(2);
        return true;
    }
    case 54: {
        if (tooFew(1))
            return true;
        // Only stored variables have sensor data to report, so a computed code such as 244 is
        // refused here although command 33 reads it.
        const TSimHartVariable* variable = Find(ByteAt(Data, 0));
        if (!variable) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        PutByte(out, variable->Code);
        Put24(out, variable->SensorSerial);
        PutByte(out, variable->Unit);
        PutSingle(out, variable->UpperLimit);
        PutSingle(out, variable->LowerLimit);
        PutSingle(out, variable->Damping);
        PutSingle(out, variable->MinimumSpan);
        if (Hart7()) {
            PutByte(out, variable->Class);
            PutByte(out, variable->Family);
            PutCardinal(out, variable->AcquisitionPeriod);
            PutByte(out, variable->Properties);
        }
        return true;
    }
    case 59: {
        if (tooFew(1))
            return true;
        const Byte count = ByteAt(Data, 0);
        // 5 and 20 themselves are accepted; 4 is too small and 21 too large. Send reads the number
        // after the command, so this answer already goes out with the new count.
        if (count < 5 || count > 20) {
            Result.ResponseCode = count < 5 ? rcTooSmall : rcTooLarge;
            return true;
        }
        id.ResponsePreambles = count;
        Changed();
        out = Data.left(1);
        return true;
    }
    default: return false;
    }
}
