/*
 * Answers the commands a QEL-type device adds to the universal ones and keeps the state behind
 * them: numbered parameters, a linearisation table, a password and sensor calibration points.
 * Command first refuses writes that the password locks, then serves the maker's numbers itself and
 * hands the rest to TSimHartDevice. Most writes need a remote session: entering one stores a
 * snapshot, and leaving it either keeps the changes or puts the snapshot back. Some parameters
 * mirror universal values such as range and damping; SyncOutput reconciles the two sides once
 * LinkOutput has been called. FollowUnits converts the stored values when the settings choose
 * other units.
 */
#include "sim/SimQelDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using namespace SimHart;

namespace {

// Marks a parameter that holds a whole number: its value goes out as a 32-bit integer instead of a
// single, and writes to it are truncated.
constexpr Byte AttributeInteger = 17;
constexpr Byte LevelCode = 0;       // the device variable that holds the level
constexpr Byte DistanceCode = 1;    // the distance the sensor measures
constexpr Byte TemperatureCode = 3; // of the electronics
// Taken by command 152 in place of an item index: it brings the factory points back instead of
// deleting one.
constexpr Byte RestoreCalibration = 255;
// Set in the item number of command 151 to take the reading from the device's own distance
// variable; the low seven bits remain the number, so 0x82 means item 2, learned.
constexpr Byte LearnBit = 0x80;

// Does no length check of its own: the callers first make sure, mostly through TooFew, that Index
// lies inside Bytes.
Byte ByteAt(const QByteArray& Bytes, int Index)
{
    return static_cast<Byte>(Bytes[Index]);
}

// Keeps the low eight bits, so a count of 256 would go out as 0.
void PutByte(QByteArray& Out, int Value)
{
    Out.append(static_cast<char>(Value & 0xFF));
}

// Four packed BCD digits, the thousands in the high nibble of the first byte; -1 when a nibble is not a digit.
int FromBcd(const QByteArray& Bytes, int At)
{
    int value = 0;
    for (int i = 0; i < 2; ++i) {
        const Byte b = ByteAt(Bytes, At + i);
        if ((b >> 4) > 9 || (b & 0x0F) > 9)
            return -1;
        // Each byte adds two decimal digits: 0x12 0x34 gives 12, then 12 * 100 + 34 = 1234. A byte
        // such as 0x1A has already been turned away above.
        value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    return value;
}

} // namespace

TSimQelDevice::TSimQelDevice(Word DeviceType, Cardinal DeviceId)
{
    TSimHartIdentity& id = Identity();
    id.HartRevision = 5;
    id.Manufacturer = Manufacturer;
    id.PrivateLabel = Manufacturer;
    id.DeviceType = DeviceType;
    // The id travels in three bytes, so anything above 24 bits is dropped here. The factory copy
    // taken next is what command 140 returns to when it is asked for id 0.
    id.DeviceId = DeviceId & 0xFFFFFF;
    FFactoryDeviceId = id.DeviceId;
    AdditionalStatus() = QByteArray(6, '\0');
    // Three points over the measuring range, as the factory leaves them.
    FCalibration.Factory = {{0.5F, 0.5F, 21.5F}, {5, 5, 21.5F}, {12, 12, 21.5F}};
    FCalibration.Items = FCalibration.Factory;
}

TSimQelDevice::~TSimQelDevice() = default;

// Builds the status word afresh at each call. The bits that follow from live fields are first
// masked out of FStatusBits, so setting one of them there has no effect; FamilyStatus is merged in
// last.
Word TSimQelDevice::MakerStatus() const
{
    Word status = FStatusBits & ~(msModeMask | msManualMenu | msRemote | msUserPassword | msUserLock | msCalibration);
    status |= FMeasurementMode & msModeMask;
    if (FManualMenu)
        status |= msManualMenu;
    if (FRemoteMode != 0)
        status |= msRemote;
    if (FRemoteMode == rmFactoryCalibration || FRemoteMode == rmSensorDiagnostic)
        status |= msCalibration;
    // With a password set and no session, both the password and the lock bit show; inside a
    // session the password bit stays and the lock bit goes. This is the same condition under which
    // Command refuses the universal writes.
    if (FPassword != 0) {
        status |= msUserPassword;
        if (FRemoteMode == 0)
            status |= msUserLock;
    }
    return static_cast<Word>(status | FamilyStatus());
}

// Switching the manual menu on ends a running remote session and keeps its changes. While the menu
// is on, command 130 does not enter a new one.
void TSimQelDevice::SetManualMenu(bool Value)
{
    FManualMenu = Value;
    if (Value && FRemoteMode != 0)
        LeaveRemote(true);
}

// Changes the mode directly, without the password, manual menu and factory lock checks that
// command 130 makes. Exit keeps the session's changes, cancel undoes them, and both do nothing
// outside a session.
void TSimQelDevice::SetRemoteMode(Byte Mode)
{
    if (Mode == rmExit || Mode == rmCancel) {
        if (FRemoteMode != 0)
            LeaveRemote(Mode == rmExit);
        return;
    }
    EnterRemote(Mode);
}

// What a cancel can bring back. The device id and the factory calibration points are not part of
// it, so a changed id outlives a cancel.
TSimQelDevice::TSnapshot TSimQelDevice::Snapshot() const
{
    return {FParameters, FLinearisation, FPassword, FCalibration.Items};
}

// The snapshot is taken on the step from mode 0 and not on a change of mode within a session.
// Entering normal mode, writing a parameter, switching to calibration and then cancelling
// therefore undoes the parameter too.
void TSimQelDevice::EnterRemote(Byte Mode)
{
    if (FRemoteMode == 0)
        FEntryState = Snapshot();
    FRemoteMode = Mode;
}

// Expects a session to be running: without one FEntryState is empty, and a cancel would wipe the
// parameters and the table. The callers test FRemoteMode first.
void TSimQelDevice::LeaveRemote(bool Kept)
{
    if (!Kept) {
        FParameters = FEntryState.Parameters;
        FLinearisation = FEntryState.Linearisation;
        FPassword = FEntryState.Password;
        FCalibration.Items = FEntryState.Calibration;
    }
    FEntryState = {};
    FRemoteMode = 0;
    // Comes last, so that whatever it does finds the mode already at 0 and the values already
    // restored or kept.
    RemoteLeft(Kept);
}

// Null for a number the device does not have. Don't hold the pointer across a cancelled session,
// which replaces the whole set of parameters.
TSimQelParameter* TSimQelDevice::Parameter(Byte Number)
{
    const auto it = FParameters.find(Number);
    return it == FParameters.end() ? nullptr : &it->second;
}

const TSimQelParameter* TSimQelDevice::Parameter(Byte Number) const
{
    const auto it = FParameters.find(Number);
    return it == FParameters.end() ? nullptr : &it->second;
}

// An unknown number reads as 0, which the caller cannot tell from a parameter that holds 0.
double TSimQelDevice::ParameterValue(Byte Number) const
{
    const auto it = FParameters.find(Number);
    return it == FParameters.end() ? 0 : it->second.Value;
}

// Sets the value as given, past the limits, the read-only mark and the truncation that
// WriteParameter applies, and without calling Changed. An unknown number is ignored.
void TSimQelDevice::SetParameterValue(Byte Number, double Value)
{
    if (TSimQelParameter* parameter = Parameter(Number))
        parameter->Value = Value;
}

// Read-only parameters are reset as well. Changed is left to the caller, which may have more to
// alter first.
void TSimQelDevice::LoadDefaults()
{
    for (auto& [number, parameter] : FParameters)
        parameter.Value = parameter.Default;
}

// Maps the name of each universal value to the parameter that mirrors it. A negative number in the
// link means there is none, and it must be tested before the cast, since Byte(-1) would look up
// parameter 255.
std::map<QString, int> TSimQelDevice::SharedParameters() const
{
    const TSimQelOutputLink link = OutputLink();
    std::map<QString, int> shared;
    const std::pair<int, const char*> names[] = {{link.Lower, "Lower range value"},
                                                 {link.Upper, "Upper range value"},
                                                 {link.Damping, "Damping"},
                                                 {link.Address, "Polling address"}};
    for (const auto& [number, name] : names)
        if (number >= 0 && FParameters.count(Byte(number)))
            shared[QString::fromLatin1(name)] = number;
    return shared;
}

// The base class reports first; then the universal entries that a parameter mirrors are taken out,
// so that each such value shows once, under its parameter number.
void TSimQelDevice::AddState(TSimState& State) const
{
    TSimHartDevice::AddState(State);
    const TSimQelOutputLink link = OutputLink();
    const std::pair<int, const char*> shared[] = {{link.Lower, "Lower range value"},
                                                  {link.Upper, "Upper range value"},
                                                  {link.Damping, "Damping"},
                                                  {link.Address, "Polling address"}};
    for (const auto& [number, name] : shared)
        if (number >= 0 && FParameters.count(Byte(number)))
            State.erase(QString::fromLatin1(name));
    for (const auto& [number, parameter] : FParameters) {
        if (parameter.ReadOnly)
            continue;
        // Three digits with leading zeros, as in P007, make the order of the keys as text agree
        // with the order of the numbers.
        State[QStringLiteral("P%1").arg(number, 3, 10, QLatin1Char('0'))] =
            parameter.Attribute == 17 ? TSimStateValue{QString::number(quint32(parameter.Value)), parameter.Unit}
                                      : Number(parameter.Value, parameter.Unit);
    }
    // What the device took in remote mode it keeps only when the mode is left with mode 0.
    if (FRemoteMode != 0)
        State[QStringLiteral("Remote session")] = {QString::number(FRemoteMode)};
    State[QStringLiteral("Password")] = {QString::number(FPassword)};
    State[QStringLiteral("Linearisation input unit")] = UnitCode(FLinearisation.InputUnit);
    State[QStringLiteral("Linearisation output unit")] = UnitCode(FLinearisation.OutputUnit);
    State[QStringLiteral("Linearisation pairs")] = {QString::number(FLinearisation.Pairs.size())};
    for (size_t i = 0; i < FLinearisation.Pairs.size(); ++i) {
        // Pairs count from 1, as commands 133 and 134 number them; the calibration items below
        // count from 0, as commands 150 to 152 do.
        const QString pair = QStringLiteral("Linearisation pair %1 ").arg(i + 1, 2, 10, QLatin1Char('0'));
        State[pair + QStringLiteral("input")] = Number(FLinearisation.Pairs[i].Input, FLinearisation.InputUnit);
        State[pair + QStringLiteral("output")] = Number(FLinearisation.Pairs[i].Output, FLinearisation.OutputUnit);
    }
    State[QStringLiteral("Sensor calibration items")] = {QString::number(FCalibration.Items.size())};
    for (size_t i = 0; i < FCalibration.Items.size(); ++i) {
        const TSimQelCalibrationItem& item = FCalibration.Items[i];
        State[QStringLiteral("Sensor calibration item %1").arg(i)] = {
            QStringLiteral("%1 %2 %3")
                .arg(Number(item.Raw).Text, Number(item.Output).Text, Number(item.Temperature).Text),
            FCalibration.Unit};
    }
}

// Puts the id that command 140 set aside into force. A pending id of 0 means that nothing is
// waiting.
void TSimQelDevice::AnswerBuilt()
{
    if (FPendingDeviceId != 0) {
        Identity().DeviceId = FPendingDeviceId;
        FPendingDeviceId = 0;
    }
}

// Digit N of the whole part, counted from the right with 1 for the ones; sign and fraction are
// ignored. For 1234.7 and N = 2 the power is 10, 1234 / 10 = 123, and the result is 3. N may go up
// to 19 before power overflows.
int TSimQelDevice::ParameterDigit(Byte Number, int N) const
{
    const auto value = static_cast<qint64>(std::trunc(std::abs(ParameterValue(Number))));
    qint64 power = 1;
    for (int i = 1; i < N; ++i)
        power *= 10;
    return int((value / power) % 10);
}

// An index outside 0 to 2 is clamped, so 7 picks the last entry. Inches stand twice in the
// imperial list so that both lists have the same three choices.
Byte TSimQelDevice::LengthUnitOf(int System, int Index)
{
    static constexpr Byte metric[] = {45, 48, 49};   // m, cm, mm
    static constexpr Byte imperial[] = {44, 47, 47}; // ft, in, in
    const int index = std::clamp(Index, 0, 2);
    return ImperialSystem(System) ? imperial[index] : metric[index];
}

namespace {

// The quantity of a unit code (1 a length, 2 a speed, 3 a volume, 4 a velocity per second, 5 a density, 6 a mass, 7
// a volume flow; 0 none of them) and the size of one unit (mm, m/h, litres, m/s, kg/dm3, kg, litres per second).
struct TUnitScale
{
    int Quantity = 0;
    double Size = 1;
};

// Sizes within one quantity share a base unit, so a value converts by the ratio of two sizes. The
// quantity is also the index into the targets lists of UnitUnder and FollowUnits, whose order must
// match it. An unknown code gives quantity 0 and size 1.
TUnitScale ScaleOf(Byte Unit)
{
    switch (Unit) {
    case 44: return {1, 304.8};
    case 45: return {1, 1000};
    case 47: return {1, 25.4};
    case 48: return {1, 10};
    case 49: return {1, 1};
    case 120: return {2, 1};
    case 243: return {2, 0.3048};
    case 40: return {3, 3.785411784};
    case 41: return {3, 1};
    case 43: return {3, 1000};
    case 46: return {3, 158.987294928};
    case 112: return {3, 28.316846592};
    case 236: return {3, 100};
    case 245: return {3, 1e6};
    case 246: return {3, 3785411.784};
    case 20: return {4, 0.3048};
    case 21: return {4, 1};
    case 94: return {5, 0.45359237 / 28.316846592}; // lb/ft3
    case 96: return {5, 1};                         // kg/dm3
    case 61: return {6, 1};                         // kg
    case 62: return {6, 1000};                      // metric ton
    case 63: return {6, 0.45359237};                // lb
    case 64: return {6, 907.18474};                 // short ton
    // Volume flows, in litres per second: a volume per second, minute, hour or day (240 the maker's litres per
    // day, 25 and 23 million litres and million gallons per day).
    case 24: return {7, 1};
    // This 17 is a unit code; that AttributeInteger has the same value means nothing.
    case 17: return {7, 1 / 60.0};
    case 138: return {7, 1 / 3600.0};
    case 240: return {7, 1 / 86400.0};
    case 28: return {7, 1000};
    case 131: return {7, 1000 / 60.0};
    case 19: return {7, 1000 / 3600.0};
    case 29: return {7, 1000 / 86400.0};
    case 25: return {7, 1e6 / 86400.0};
    case 26: return {7, 28.316846592};
    case 15: return {7, 28.316846592 / 60.0};
    case 130: return {7, 28.316846592 / 3600.0};
    case 27: return {7, 28.316846592 / 86400.0};
    case 22: return {7, 3.785411784};
    case 16: return {7, 3.785411784 / 60.0};
    case 30: return {7, 3.785411784 / 3600.0};
    case 31: return {7, 3.785411784 / 86400.0};
    case 23: return {7, 3785411.784 / 86400.0};
    case 132: return {7, 158.987294928};
    case 133: return {7, 158.987294928 / 60.0};
    case 134: return {7, 158.987294928 / 3600.0};
    case 135: return {7, 158.987294928 / 86400.0};
    default: return {};
    }
}

} // namespace

// Converts between units of one quantity and returns the value unchanged when the quantities
// differ or a unit is unknown. For 2 m in feet: 2 * 1000 / 304.8 = 6.56.
double TSimQelDevice::InUnit(double Value, Byte From, Byte To)
{
    // A temperature converts with an offset: degC (32) and degF (33).
    if (From == 32 && To == 33)
        return Value * 9 / 5 + 32;
    if (From == 33 && To == 32)
        return (Value - 32) * 5 / 9;
    const TUnitScale from = ScaleOf(From), to = ScaleOf(To);
    return from.Quantity != 0 && from.Quantity == to.Quantity ? Value * from.Size / to.Size : Value;
}

// Metres go through millimetres, the base of the lengths: 1.5 m in cm is 1500 / 10 = 150. For a
// unit that is not a length the figure in metres comes back as it is.
double TSimQelDevice::FromMetres(double Metres, Byte Unit)
{
    const TUnitScale scale = ScaleOf(Unit);
    return scale.Quantity == 1 ? Metres * 1000 / scale.Size : Metres;
}

// Tells which unit Unit would become if parameter Number held Value. The trial value is put in
// place while the settings are asked for their units and is taken out again at once, which is why
// the method cannot be const. An unknown number leaves Unit as it is.
Byte TSimQelDevice::UnitUnder(Byte Number, double Value, Byte Unit)
{
    const auto found = FParameters.find(Number);
    if (found == FParameters.end())
        return Unit;
    const double held = found->second.Value;
    found->second.Value = Value;
    // In the order of the quantities of ScaleOf. A 0, as for quantity 0, means that no setting
    // governs it and the unit stays.
    const Byte targets[] = {0, LengthUnit(), SpeedUnit(), VolumeUnit(), VelocityUnit(), DensityUnit(),
                            MassUnit(), FlowUnit()};
    found->second.Value = held;
    const Byte target = targets[ScaleOf(Unit).Quantity];
    return target != 0 ? target : Unit;
}

// Brings parameters, variables, range and linearisation table into the units that the settings now
// choose. Unit and numbers must change together: once a Unit has its new code, follow returns 1
// for it and the old factor is lost.
void TSimQelDevice::FollowUnits()
{
    // Read once before anything is converted, so that the changes made in the loops below cannot
    // alter the choice halfway.
    const Byte targets[] = {0, LengthUnit(), SpeedUnit(), VolumeUnit(), VelocityUnit(), DensityUnit(),
                            MassUnit(), FlowUnit()};
    // The factor that takes a value in Unit into the unit the settings choose for its quantity, Unit then
    // being that one; 1 when it stays.
    const auto follow = [&](Byte& Unit) {
        const TUnitScale from = ScaleOf(Unit);
        const Byte target = targets[from.Quantity];
        if (target == 0 || Unit == target)
            return 1.0;
        Unit = target;
        // From metres to centimetres this is 1000 / 10 = 100, so 2.5 becomes 250. The old scale
        // was read before Unit was overwritten.
        return from.Size / ScaleOf(target).Size;
    };
    // Rounded to single precision, as WriteParameter stores its values, so that a parameter holds
    // what an answer can carry.
    const auto scaled = [](double Value, double Factor) {
        return static_cast<double>(static_cast<Single>(Value * Factor));
    };
    const TSimQelOutputLink link = OutputLink();
    const bool range = RangeFollowsUnits();
    for (auto& [number, parameter] : FParameters) {
        // A range that does not follow the settings keeps its unit, and the parameters that mirror
        // it must keep theirs with it. A missing link is negative and matches no number.
        if (!range && (number == link.Lower || number == link.Upper))
            continue;
        const double factor = follow(parameter.Unit);
        if (factor == 1)
            continue;
        // Default and limits move with the value; otherwise CheckParameter would compare, and
        // LoadDefaults would load, numbers in the old unit.
        for (double* value : {&parameter.Value, &parameter.Default, &parameter.Minimum, &parameter.Maximum})
            *value = scaled(*value, factor);
    }
    if (MeasuresInItsUnits())
        for (TSimHartVariable& variable : Variables()) {
            const double factor = follow(variable.Unit);
            if (factor == 1)
                continue;
            for (Single* value : {&variable.Value, &variable.UpperLimit, &variable.LowerLimit, &variable.MinimumSpan})
                *value = Single(*value * factor);
        }
    TSimHartOutput& output = Output();
    if (range) {
        const double factor = follow(output.RangeUnit);
        output.Upper = Single(output.Upper * factor);
        output.Lower = Single(output.Lower * factor);
    }
    const double inputs = follow(FLinearisation.InputUnit);
    // The table's outputs are in the range's unit, and follow the settings as it does.
    const double outputs = range ? follow(FLinearisation.OutputUnit) : 1.0;
    for (TSimQelPair& pair : FLinearisation.Pairs) {
        pair.Input = Single(pair.Input * inputs);
        pair.Output = Single(pair.Output * outputs);
    }
}

// Until this has run, SyncOutput does nothing. Call it once the parameters are in place, because a
// linked number without a parameter is skipped.
void TSimQelDevice::LinkOutput()
{
    FOutputLinked = true;
    // The universal side counts as changed: the parameters take its values.
    for (TLinkSeen& seen : FLinkSeen)
        seen.Universal = std::numeric_limits<double>::quiet_NaN();
    SyncOutput();
}

// Compares both sides of each mirrored value with what they were after the last call and carries a
// change across. If both have changed, the universal side wins.
void TSimQelDevice::SyncOutput()
{
    if (!FOutputLinked)
        return;
    const TSimQelOutputLink link = OutputLink();
    TSimHartOutput& output = Output();
    // One mirrored value: how to read and write its universal side, and how to convert in each
    // direction, which matters for the damping, where the two sides hold different figures.
    struct TShared
    {
        int Number;
        std::function<double()> Get;
        std::function<void(double)> Set;
        std::function<double(double)> ToParameter;
        std::function<double(double)> ToUniversal;
    };
    const auto same = [](double Value) { return Value; };
    // The place in this list is also the place in FLinkSeen, so the order must stay the same from
    // call to call.
    const TShared shared[4] = {
        {link.Lower, [&] { return double(output.Lower); }, [&](double V) { output.Lower = Single(V); }, same, same},
        {link.Upper, [&] { return double(output.Upper); }, [&](double V) { output.Upper = Single(V); }, same, same},
        {link.Damping, [&] { return double(output.Damping); }, [&](double V) { output.Damping = Single(V); },
         [this](double V) { return DampingValue(V); }, [this](double V) { return DampingSeconds(V); }},
        {link.Address, [this] { return double(PollingAddress()); },
         [this](double V) { SetPollingAddress(Byte(std::clamp(V, 0.0, 63.0))); }, same, same},
    };
    for (size_t i = 0; i < std::size(shared); ++i) {
        const TShared& s = shared[i];
        TSimQelParameter* parameter = s.Number >= 0 ? Parameter(Byte(s.Number)) : nullptr;
        if (!parameter)
            continue;
        TLinkSeen& seen = FLinkSeen[i];
        const double universal = s.Get();
        // NaN never equals: a side not seen yet counts as changed.
        if (!(universal == seen.Universal)) {
            // The universal side is written back from what the parameter took, so that both agree
            // even when the conversion to the parameter rounds.
            parameter->Value = s.ToParameter(universal);
            s.Set(s.ToUniversal(parameter->Value));
        } else if (!(parameter->Value == seen.Parameter)) {
            s.Set(s.ToUniversal(parameter->Value));
        }
        // Both sides are read again after the writes, so that a rounded or clamped value does not
        // count as a new change next time. An address parameter of 70, for one, is sent across as
        // 63.
        seen = {s.Get(), parameter->Value};
    }
    // The range values are in the unit the range has.
    for (int number : {link.Lower, link.Upper})
        if (TSimQelParameter* parameter = number >= 0 ? Parameter(Byte(number)) : nullptr)
            parameter->Unit = output.RangeUnit;
}

// The error word and the status word, four bytes that stand before the data of the answers
// MakerAnswer builds.
QByteArray TSimQelDevice::MakerHeader() const
{
    QByteArray out;
    PutWord(out, FErrorWord);
    PutWord(out, MakerStatus());
    return out;
}

// Sets the response code to 0, so a warning has to be put in after this call. The status is read
// here as well: change the state first, and the answer shows it.
void TSimQelDevice::MakerAnswer(TSimHartResult& Result, const QByteArray& Data) const
{
    Result.ResponseCode = 0;
    Result.Data = MakerHeader() + Data;
}

// True means refused, with the code already in Result, and the caller just returns. Any remote
// mode will do, but write protection refuses even then.
bool TSimQelDevice::RefuseWrite(TSimHartResult& Result) const
{
    if (FRemoteMode != 0 && !WriteProtected())
        return false;
    Result.ResponseCode = rcWriteProtected;
    return true;
}

// Stricter than RefuseWrite: the normal remote mode is not enough for the calibration data.
bool TSimQelDevice::RefuseCalibration(TSimHartResult& Result) const
{
    if ((FRemoteMode == rmFactoryCalibration || FRemoteMode == rmSensorDiagnostic) && !WriteProtected())
        return false;
    Result.ResponseCode = rcWriteProtected;
    return true;
}

// True when Data is too short, with the code set. Longer data passes, and the extra bytes are
// ignored. The commands call it first, so a short request gets this code even when the write would
// be refused anyway.
bool TSimQelDevice::TooFew(const QByteArray& Data, int Count, TSimHartResult& Result)
{
    if (Data.size() >= Count)
        return false;
    Result.ResponseCode = rcTooFewBytes;
    return true;
}

// Seven bytes: number, attribute, unit and a value of four bytes. The parameter must exist,
// because at throws for an unknown number.
QByteArray TSimQelDevice::ParameterData(Byte Number) const
{
    const TSimQelParameter& parameter = FParameters.at(Number);
    QByteArray out;
    PutByte(out, Number);
    PutByte(out, parameter.Attribute);
    PutByte(out, parameter.Unit);
    // Clamped to what 32 bits without a sign can hold, so a negative value goes out as 0.
    if (parameter.Attribute == AttributeInteger)
        PutCardinal(out, static_cast<Cardinal>(std::clamp(parameter.Value, 0.0, 4294967295.0)));
    else
        PutSingle(out, static_cast<Single>(parameter.Value));
    return out;
}

// Returns 0 when the value may be written, else the response code. The limits themselves are
// allowed, and a whole number is truncated before the comparison: 10.9 passes a maximum of 10.
Byte TSimQelDevice::CheckParameter(Byte Number, double Value) const
{
    const auto it = FParameters.find(Number);
    if (it == FParameters.end() || std::isnan(Value))
        return rcInvalidSelection;
    const TSimQelParameter& parameter = it->second;
    if (parameter.ReadOnly)
        return rcAccessRestricted;
    if (parameter.Attribute == AttributeInteger)
        Value = std::trunc(Value);
    if (Value > parameter.Maximum)
        return rcTooLarge;
    if (Value < parameter.Minimum)
        return rcTooSmall;
    return 0;
}

// A refused value changes nothing. This does not ask about the remote mode or write protection;
// command 132 calls RefuseWrite for that.
Byte TSimQelDevice::WriteParameter(Byte Number, double Value)
{
    const Byte code = CheckParameter(Number, Value);
    if (code != 0)
        return code;
    TSimQelParameter& parameter = FParameters.at(Number);
    // Kept as the device holds it: a whole number, or what a single can carry.
    parameter.Value =
        parameter.Attribute == AttributeInteger ? std::trunc(Value) : static_cast<double>(static_cast<Single>(Value));
    Changed();
    return 0;
}

// Turns a parameter write into a similar one that the device would accept and that really changes
// something. Data comes back as it was for other commands, short data, a value that would be
// refused, or when no step fits.
QByteArray TSimQelDevice::NearestRequest(Word Number, const QByteArray& Data) const
{
    if (Number != 132 || Data.size() < 5)
        return Data;
    const Byte number = ByteAt(Data, 0);
    const TSimQelParameter* parameter = Parameter(number);
    const Single asked = GetSingle(Data, 1);
    if (!parameter || std::isnan(asked) || CheckParameter(number, double(asked)) != 0)
        return Data;
    // The half steps help where a whole one leaves the limits: with a range of 0 to 0.8 and 0.2
    // asked for, -0.8, 1.2 and -0.3 fail and 0.7 is left, provided HeldValue keeps it as it is.
    for (const double step : {-1.0, 1.0, -0.5, 0.5}) {
        const double near = HeldValue(number, double(asked) + step);
        const Single taken = Single(parameter->Attribute == AttributeInteger ? std::trunc(near) : near);
        // The candidate must differ both from the value asked for and from the one now held, or
        // the write would show no change.
        if (taken != asked && double(taken) != parameter->Value && CheckParameter(number, double(taken)) == 0) {
            QByteArray request = Data.left(1);
            PutSingle(request, taken);
            return request + Data.mid(5);
        }
    }
    return Data;
}

// Number of pairs, pair number, then input and output, each behind its unit. A number outside the
// table gives an empty pair, so number 0 serves to ask for the count and the units.
QByteArray TSimQelDevice::PairData(int Number) const
{
    QByteArray out;
    PutByte(out, static_cast<int>(FLinearisation.Pairs.size()));
    PutByte(out, Number);
    const TSimQelPair pair = Number >= 1 && Number <= static_cast<int>(FLinearisation.Pairs.size())
                                 ? FLinearisation.Pairs[static_cast<std::size_t>(Number - 1)]
                                 : TSimQelPair{};
    PutByte(out, FLinearisation.InputUnit);
    PutSingle(out, pair.Input);
    PutByte(out, FLinearisation.OutputUnit);
    PutSingle(out, pair.Output);
    return out;
}

// Handles commands 150 to 153. True means that Result holds the answer or the refusal; false means
// the number is not one of these.
bool TSimQelDevice::CalibrationCommand(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    std::vector<TSimQelCalibrationItem>& items = FCalibration.Items;
    const int total = static_cast<int>(items.size());
    QByteArray out;
    switch (Number) {
    case 150: {
        if (TooFew(Data, 1, Result))
            return true;
        const int number = ByteAt(Data, 0);
        // A number past the stored items but below the capacity is answered with an empty item;
        // from the capacity on it is refused.
        if (number >= FCalibration.Capacity) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        const TSimQelCalibrationItem item =
            number < total ? items[static_cast<std::size_t>(number)] : TSimQelCalibrationItem{};
        PutByte(out, total);
        PutByte(out, number);
        PutByte(out, FCalibration.Unit);
        PutSingle(out, item.Raw);
        PutSingle(out, item.Output);
        PutByte(out, FCalibration.TemperatureUnit);
        PutSingle(out, item.Temperature);
        MakerAnswer(Result, out);
        return true;
    }
    case 151: {
        if (TooFew(Data, 9, Result) || RefuseCalibration(Result))
            return true;
        const int number = ByteAt(Data, 0) & ~LearnBit;
        const bool learn = (ByteAt(Data, 0) & LearnBit) != 0;
        // An existing item may be replaced, or one added right behind the last, so the list has no
        // gaps.
        if (number > total || number >= FCalibration.Capacity) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        auto value = [this](Byte Code) {
            const TSimHartVariable* variable = Variable(Code);
            return variable ? variable->Value : Single(0);
        };
        // A learned item ignores the reading in the request, though its four bytes must still be
        // there. The temperature is the device's own in both cases.
        const TSimQelCalibrationItem item{learn ? value(DistanceCode) : GetSingle(Data, 1), GetSingle(Data, 5),
                                          value(TemperatureCode)};
        if (number == total)
            items.push_back(item);
        else
            items[static_cast<std::size_t>(number)] = item;
        // Back in order; the item written goes behind the others of the same reading.
        std::vector<TSimQelCalibrationItem> others = items;
        others.erase(others.begin() + number);
        // The search needs the others in ascending order of Raw, as the factory points are and as
        // each insertion keeps them. Writing 6 over item 0 of 0.5, 5, 12 leaves 5, 12 and puts the
        // item at index 1: 5, 6, 12.
        const auto at =
            std::upper_bound(others.begin(), others.end(), item.Raw,
                             [](Single Raw, const TSimQelCalibrationItem& Other) { return Raw < Other.Raw; });
        // Taken before the insertion, which invalidates the iterator. The answer carries it
        // because the item may have landed at another index than the one written.
        const int index = static_cast<int>(at - others.begin());
        others.insert(at, item);
        items = std::move(others);
        Changed();
        PutByte(out, static_cast<int>(items.size()));
        PutByte(out, index);
        MakerAnswer(Result, out);
        return true;
    }
    case 152: {
        if (TooFew(Data, 1, Result) || RefuseCalibration(Result))
            return true;
        const int index = ByteAt(Data, 0);
        if (index == RestoreCalibration)
            items = FCalibration.Factory;
        else if (index < total)
            items.erase(items.begin() + index);
        else {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        Changed();
        PutByte(out, static_cast<int>(items.size()));
        MakerAnswer(Result, out);
        return true;
    }
    case 153: {
        if (TooFew(Data, 1, Result) || RefuseCalibration(Result))
            return true;
        const int mode = ByteAt(Data, 0);
        if (mode > 1) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        FLastClearSensorInfoMode = mode;
        Changed();
        MakerAnswer(Result);
        return true;
    }
    default: return false;
    }
}

// True means that Result is filled. Each command checks the length first, then whether it is
// allowed, then the values, and changes state only after that, so a refused request leaves the
// device as it was.
bool TSimQelDevice::Command(Word Number, const QByteArray& Data, TSimHartResult& Result)
{
    // Locked by its user password, the device takes no write from outside its remote mode: the universal ones
    // (and the loop current's fixing and trim) are refused as its own are.
    if ((Writes(Number) || Number == 40 || Number == 45 || Number == 46) && FPassword != 0 && FRemoteMode == 0) {
        Result.ResponseCode = rcWriteProtected;
        return true;
    }
    if (Number >= 150 && Number <= 153)
        return CalibrationCommand(Number, Data, Result);
    QByteArray out;
    switch (Number) {
    case 128: {
        const TSimHartVariable& pv = Dynamic(0);
        const TSimHartVariable* level = Variable(LevelCode);
        PutByte(out, pv.Unit);
        PutSingle(out, pv.Value);
        // A device without a level variable reports its primary value in this place.
        PutByte(out, level ? level->Unit : pv.Unit);
        PutSingle(out, level ? level->Value : pv.Value);
        PutSingle(out, PercentOfRange());
        PutSingle(out, LoopCurrent());
        MakerAnswer(Result, out);
        return true;
    }
    case 129: {
        const TSimHartVariable& pv = Dynamic(0);
        const TSimHartVariable* level = Variable(LevelCode);
        PutByte(out, pv.Unit);
        PutSingle(out, pv.Value);
        PutByte(out, level ? level->Unit : pv.Unit);
        PutSingle(out, level ? level->Value : pv.Value);
        PutByte(out, FTotalisers.Unit);
        PutSingle(out, FTotalisers.Total1);
        PutSingle(out, FTotalisers.Total2);
        MakerAnswer(Result, out);
        return true;
    }
    case 130: {
        if (TooFew(Data, 3, Result))
            return true;
        // Digits that are not BCD give -1, which matches no password; with no password set they do
        // not matter.
        const int password = FromBcd(Data, 0);
        const Byte mode = ByteAt(Data, 2);
        switch (mode) {
        case rmExit:
        case rmCancel:
            if (FRemoteMode != 0)
                LeaveRemote(mode == rmExit);
            break;
        case rmNormal:
        case rmFactoryCalibration:
        case rmSensorDiagnostic: {
            // A wrong password, an open manual menu or the factory lock does not lead to an error
            // code. The answer goes out with code 0, and the master learns from the status bits
            // whether the mode was entered.
            const bool passwordOk = FPassword == 0 || password == FPassword;
            const bool factoryLocked = (FStatusBits & msFactoryLock) != 0 && mode != rmNormal;
            if (passwordOk && !FManualMenu && !factoryLocked)
                EnterRemote(mode);
            break;
        }
        default: Result.ResponseCode = rcInvalidSelection; return true;
        }
        MakerAnswer(Result);
        return true;
    }
    case 131: {
        if (TooFew(Data, 1, Result))
            return true;
        const Byte number = ByteAt(Data, 0);
        // Checked before the answer is built, since ParameterData needs a parameter that exists.
        // Reading takes neither a session nor a password.
        if (!Parameter(number)) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        RefreshParameters();
        MakerAnswer(Result, ParameterData(number));
        return true;
    }
    case 132: {
        if (TooFew(Data, 5, Result) || RefuseWrite(Result))
            return true;
        const Byte number = ByteAt(Data, 0);
        const Single asked = GetSingle(Data, 1);
        // NaN goes past HeldValue and is refused by CheckParameter. Whole-number parameters are
        // sent as a single here too, although they are answered as integers.
        const double held = std::isnan(asked) ? double(asked) : HeldValue(number, double(asked));
        const Byte code = WriteParameter(number, held);
        if (code != 0) {
            Result.ResponseCode = code;
            return true;
        }
        RefreshParameters();
        MakerAnswer(Result, ParameterData(number));
        // A value the device cannot hold is taken as the nearest it can: the answer carries it, with the warning.
        if (Single(held) != asked)
            Result.ResponseCode = rcSetToNearest;
        return true;
    }
    case 133: {
        if (TooFew(Data, 1, Result))
            return true;
        const Byte number = ByteAt(Data, 0);
        // Number 0 is allowed and returns the count and the units with an empty pair.
        if (number > FLinearisation.Pairs.size()) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        MakerAnswer(Result, PairData(number));
        return true;
    }
    case 134: {
        if (TooFew(Data, 9, Result) || RefuseWrite(Result))
            return true;
        const int number = ByteAt(Data, 0);
        std::vector<TSimQelPair>& pairs = FLinearisation.Pairs;
        // Pairs are written in order: an existing one again, or the one after the last. A pair of two zeros
        // after the first closes the table there; as the first pair it is a point like any other, the empty
        // tank's (level 0, volume 0), where most tables start.
        if (number == 0 || number > FLinearisation.Capacity || number > static_cast<int>(pairs.size()) + 1) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        const TSimQelPair pair{GetSingle(Data, 1), GetSingle(Data, 5)};
        // Closing at pair 3 of a table of five leaves pairs 1 and 2. Right behind the last pair it
        // changes nothing.
        if (pair.Input == 0 && pair.Output == 0 && number > 1)
            pairs.resize(static_cast<std::size_t>(number - 1));
        else if (number == static_cast<int>(pairs.size()) + 1)
            pairs.push_back(pair);
        else
            pairs[static_cast<std::size_t>(number - 1)] = pair;
        Changed();
        MakerAnswer(Result, PairData(number)); // a closing pair lies past the table: it reads as zeros
        return true;
    }
    case 135:
        if (TooFew(Data, 1, Result) || RefuseWrite(Result))
            return true;
        // The mode is recorded and does not affect what is loaded. A cancelled session undoes this
        // loading, unlike the reset of command 191.
        FLastLoadDefaultMode = ByteAt(Data, 0);
        LoadDefaults();
        Changed();
        MakerAnswer(Result);
        return true;
    case 139: {
        if (TooFew(Data, 2, Result) || RefuseWrite(Result))
            return true;
        const int password = FromBcd(Data, 0);
        if (password < 0) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        // Four digits at most, so it fits a Word. Writing 0000 removes the password.
        FPassword = static_cast<Word>(password);
        Changed();
        MakerAnswer(Result);
        return true;
    }
    case 140: {
        // Access code and the new id; without the code the request is three bytes long and refused.
        if (TooFew(Data, 3, Result) || RefuseWrite(Result))
            return true;
        // Three or four bytes pass TooFew above but cannot hold both the code and the id, so they
        // are refused like a wrong code.
        if (Data.size() < 5 || GetWord(Data, 0) != DeviceIdAccessCode) {
            Result.ResponseCode = rcAccessRestricted;
            return true;
        }
        // Id 0 gives the device back the id it left the factory with.
        const Cardinal requested = Get24(Data, 2);
        const Cardinal id = requested == 0 ? FFactoryDeviceId : requested;
        if (FDeviceIdChangeAfterAnswer)
            FPendingDeviceId = id; // the answer still goes out from the old address
        else
            Identity().DeviceId = id;
        Changed();
        Put24(out, id);
        MakerAnswer(Result, out);
        return true;
    }
    // One byte of mode, then the factory code. The new snapshot at the end also covers what the
    // session wrote before the reset, so a later cancel no longer undoes those writes either.
    case 191: {
        if (TooFew(Data, 3, Result))
            return true;
        if (WriteProtected() || (FRemoteMode != rmFactoryCalibration && FRemoteMode != rmSensorDiagnostic)) {
            Result.ResponseCode = rcWriteProtected;
            return true;
        }
        if (GetWord(Data, 1) != FactoryCode) {
            Result.ResponseCode = rcAccessRestricted;
            return true;
        }
        const Byte mode = ByteAt(Data, 0);
        if (mode > 4) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        // 0 parameters and linearisation table, 1 the user lock, 2 both, 3 the hardware id entry, 4 the
        // calibration data.
        if (mode == 0 || mode == 2) {
            LoadDefaults();
            FLinearisation.Pairs.clear();
        }
        // The running session goes on, but once it ends the universal writes are no longer locked
        // by a password.
        if (mode == 1 || mode == 2)
            FPassword = 0;
        if (mode == 3) {
            if (TSimQelParameter* hardware = Parameter(98))
                hardware->Value = hardware->Default;
        }
        if (mode == 4)
            FCalibration.Items = FCalibration.Factory;
        // What a reset changed is not undone by a cancel of the remote mode.
        FEntryState = Snapshot();
        FLastFactoryResetMode = mode;
        Changed();
        PutByte(out, mode);
        MakerAnswer(Result, out);
        return true;
    }
    // With no damping parameter the universal handling applies. Otherwise the answer carries the
    // data alone, without the maker's header, as a universal command does.
    case 34: {
        // The damping as the parameter that holds it can: the device answers with what it took.
        if (OutputLink().Damping < 0 || !Parameter(Byte(OutputLink().Damping)))
            return TSimHartDevice::Command(Number, Data, Result);
        if (TooFew(Data, 4, Result))
            return true;
        if (std::isnan(GetSingle(Data, 0))) {
            Result.ResponseCode = rcInvalidSelection;
            return true;
        }
        const Single asked = GetSingle(Data, 0);
        // There and back through the parameter's own figure, which leaves the nearest damping it
        // can express. The universal side is set here; the parameter takes it over through
        // SyncOutput.
        const Single taken = Single(DampingSeconds(DampingValue(asked)));
        Output().Damping = taken;
        Changed();
        PutSingle(out, taken);
        Result.Data = out;
        // Another value than the one asked for is a warning: set to the nearest possible value.
        if (taken != asked)
            Result.ResponseCode = rcSetToNearest;
        return true;
    }
    default: return TSimHartDevice::Command(Number, Data, Result);
    }
}
