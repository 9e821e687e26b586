/*
 * Holds one oscilloscope picture, made of sample blocks, gain, threshold, pulse data and the
 * distance between points, and reports changes to its owner through optional callbacks. Setters
 * store a value, recompute what depends on it and then notify. The point distance is derived in
 * millimetres from step and speed and converted to the chosen length unit. The picture can be
 * written to an XML node and read back; reading parses into locals first and touches the object
 * once the whole fragment has proved readable. Names and number formats on the two XML sides must
 * therefore change together.
 */
#include "drivers/OscDataHolder.h"

#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <cmath>
#include <optional>

namespace {

// Number format for both XML directions. It does not follow the user's locale, so a file written
// on a machine with a decimal comma can be read on one with a decimal point. Built on first use
// and shared afterwards.
const TFormatSettings& XmlNumbers()
{
    static const TFormatSettings settings = TFormatSettings::Invariant();
    return settings;
}

// Equality test the setters use to suppress repeated notifications. A NaN equals nothing, not even
// another NaN, so setting NaN twice stores and notifies twice.
bool SameSingle(Single a, Single b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

QString FloatText(double aValue)
{
    return FloatToStr(static_cast<Extended>(aValue), XmlNumbers());
}

// Byte fields widen to int on the way in, so they come out as decimal numbers and not as
// characters.
QString IntText(int aValue)
{
    return IntToStr(aValue);
}

// Surrounding blanks are trimmed first, so indentation around element text does not make a number
// unreadable.
bool ReadFloat(const QString& aText, double& aValue)
{
    return TryStrToFloat(aText.trimmed(), aValue, XmlNumbers());
}

// Parses into a wider integer and checks the range before narrowing; a direct cast would turn 256
// into 0. On failure aValue keeps its former content.
bool ReadByte(const QString& aText, Byte& aValue)
{
    Integer number = 0;
    if (!TryStrToInt(aText.trimmed(), number) || number < 0 || number > 255)
        return false;
    aValue = static_cast<Byte>(number);
    return true;
}

// A missing attribute fails just as an unreadable one does, so the caller never mistakes a default
// for a stored value. The number is parsed as double and then narrowed to Single.
bool ReadFloatAttr(pugi::xml_node aNode, const char* aName, Single& aValue)
{
    const QString name = QLatin1String(aName);
    double value = 0;
    if (!HasAttribute(aNode, name) || !ReadFloat(AttributeText(aNode, name), value))
        return false;
    aValue = static_cast<Single>(value);
    return true;
}

bool ReadByteAttr(pugi::xml_node aNode, const char* aName, Byte& aValue)
{
    const QString name = QLatin1String(aName);
    return HasAttribute(aNode, name) && ReadByte(AttributeText(aNode, name), aValue);
}

// Returns 0 to 15, or -1 for anything that is not a hex digit. 'C' gives 2 + 10 = 12. Lower case
// is accepted too, although the writer produces upper case.
int HexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// Decodes a whole block from two hex digits per sample, high digit first: "1F" gives 1 * 16 + 15 =
// 31. The length must match exactly, which also keeps the indexing below within the text. One bad
// digit rejects the block, so no partly filled sample array is returned.
std::optional<TPoints_OscFncOrvix> ReadSamples(const QString& aText)
{
    if (aText.size() != 2 * OscBlockSampleCount)
        return std::nullopt;
    TPoints_OscFncOrvix points{};
    for (int i = 0; i < OscBlockSampleCount; ++i) {
        const int high = HexDigit(aText[2 * i]);
        const int low = HexDigit(aText[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        points[size_t(i)] = static_cast<Byte>(high * 16 + low);
    }
    return points;
}

// Millimetres to the unit: the divisor of a HART length code (0 for millimetres).
double UnitDivisor(Byte aCode, Single aFactor)
{
    switch (aCode) {
    case 44: return 304.8;
    case 45: return 1000.0;
    case 47: return 25.4;
    case 48: return 10.0;
    // Code 240 takes its divisor from the caller. That is why callers test the code as well as the
    // result before treating 0 as an unknown unit.
    case 240: return aFactor;
    default: return 0.0;
    }
}

} // namespace

TOscilloscopeDataHolderForOrvix::~TOscilloscopeDataHolderForOrvix() = default;

// Single exit for value notifications. The callback runs synchronously, so setters call this after
// storing the new value and the handler can read it back from the object.
void TOscilloscopeDataHolderForOrvix::DataChanged(TChangedDataType Kind)
{
    if (OnDataChanged)
        OnDataChanged(this, Kind);
}

void TOscilloscopeDataHolderForOrvix::SetAskedGainValue(Byte Value)
{
    // An unchanged value returns early, so polling the same value repeatedly does not trigger
    // redraws or other handler work.
    if (Value == FAskedGainValue)
        return;
    FAskedGainValue = Value;
    DataChanged(t_data_changed_asked_gain_value);
}

void TOscilloscopeDataHolderForOrvix::SetForcedGainValue(Byte Value)
{
    if (Value == FForcedGainValue)
        return;
    FForcedGainValue = Value;
    DataChanged(t_data_changed_forced_gain_value);
}

void TOscilloscopeDataHolderForOrvix::SetThresholdValue(Single Value)
{
    if (SameSingle(Value, FThresholdValue))
        return;
    FThresholdValue = Value;
    DataChanged(t_data_changed_threshold_value);
}

void TOscilloscopeDataHolderForOrvix::SetLevelAmplitude(Single Value)
{
    if (SameSingle(Value, FLevelAmplitude))
        return;
    FLevelAmplitude = Value;
    DataChanged(t_data_changed_level_amplitude);
}

void TOscilloscopeDataHolderForOrvix::SetNumberOfBlocks(Byte Value)
{
    if (Value == FNumberOfBlock)
        return;
    FNumberOfBlock = Value;
    DataChanged(t_data_changed_number_of_block);
}

void TOscilloscopeDataHolderForOrvix::SetStepInBetweenPoints(Single Value)
{
    if (SameSingle(Value, FStepInBetweenPoints))
        return;
    FStepInBetweenPoints = Value;
    // The distance is brought up to date before the step is announced. A handler for the step
    // therefore sees a matching distance, and a change of distance is reported before the change
    // of step.
    RecalcPointDistance();
    DataChanged(t_data_changed_step2point_value);
}

// Has no notification of its own; listeners learn of a new speed through the distance change it
// causes.
void TOscilloscopeDataHolderForOrvix::SetCalSpeed(Single Value)
{
    FCalSpeed = Value;
    RecalcPointDistance();
}

// The effective speed is the product of the mechanical and electrical factors. Either setter
// stores its own factor first and multiplies with the other one's last value, so they may be
// called in any order.
void TOscilloscopeDataHolderForOrvix::SetMechCalSpeed(Single Value)
{
    FMechCalSpeed = Value;
    SetCalSpeed(FElecCalSpeed * FMechCalSpeed);
}

void TOscilloscopeDataHolderForOrvix::SetElecCalSpeed(Single Value)
{
    FElecCalSpeed = Value;
    SetCalSpeed(FElecCalSpeed * FMechCalSpeed);
}

void TOscilloscopeDataHolderForOrvix::RecalcPointDistance()
{
    // A speed at or below 0 gives no usable distance; a NaN is passed on so that it shows.
    if (!(FCalSpeed > 0) && !std::isnan(FCalSpeed))
        return;
    // Step divided by speed gives millimetres: a step of 10 at speed 2 gives 5 mm, shown as 0.5
    // with unit code 48. With a speed of 0 or below, the early return above keeps the previous
    // distance.
    const Single mm = FStepInBetweenPoints / FCalSpeed;
    if (SameSingle(mm, FDistance2PointIn_mm))
        return;
    FDistance2PointIn_mm = mm;
    FDistance2Point = static_cast<Single>(ConvertDistanceInMMTo(mm));
    DataChanged(t_data_changed_2point_distance);
}

// Starts again from the stored millimetres and not from the last converted value, so repeated unit
// changes do not pile up rounding errors. It notifies nobody; the calling setter does that.
void TOscilloscopeDataHolderForOrvix::ReconvertPointDistance()
{
    FDistance2Point = static_cast<Single>(ConvertDistanceInMMTo(FDistance2PointIn_mm));
}

void TOscilloscopeDataHolderForOrvix::SetDistanceBetween2Point(Single Value)
{
    // The value is taken as already being in the current length unit, so no conversion runs and
    // the millimetre value stays as it was. Loading relies on this.
    FDistance2Point = Value;
    DataChanged(t_data_changed_2point_distance);
}

void TOscilloscopeDataHolderForOrvix::SetLengthUnitCode(Byte Value)
{
    FLengthUnitCode = Value;
    ReconvertPointDistance();
    DataChanged(t_data_changed_length_unit);
}

void TOscilloscopeDataHolderForOrvix::SetLengthUnitFactor(Single Value)
{
    FLengthConvFactor = Value;
    ReconvertPointDistance();
    DataChanged(t_data_changed_length_unit);
}

// Changes the displayed unit name alone. Conversion depends on the code and factor, which have
// their own setters.
void TOscilloscopeDataHolderForOrvix::SetLengthUnit(const QString& Value)
{
    FLengthUnitStr = Value;
    DataChanged(t_data_changed_length_unit);
}

// Besides converting, this stores the threshold step, which is 2000 mm expressed in the same unit,
// and so cannot be const. With code 45, 1500 mm returns 1.5 and the step becomes 2. An unknown
// code leaves the distance in millimetres and the step at 2000.
double TOscilloscopeDataHolderForOrvix::ConvertDistanceInMMTo(double distance_in_mm)
{
    const double divisor = UnitDivisor(FLengthUnitCode, FLengthConvFactor);
    if (divisor == 0.0 && FLengthUnitCode != 240) {
        FDistanceThresholdLepesPont = 2000.0;
        return distance_in_mm;
    }
    FDistanceThresholdLepesPont = 2000.0 / divisor;
    return distance_in_mm / divisor;
}

// The factor behind the conversion, without its side effect on the threshold step. An unknown code
// yields 1, matching the unconverted millimetres.
double TOscilloscopeDataHolderForOrvix::MillimetresPerLengthUnit() const
{
    const double divisor = UnitDivisor(FLengthUnitCode, FLengthConvFactor);
    return divisor == 0.0 && FLengthUnitCode != 240 ? 1.0 : divisor;
}

// Brackets a group of changes so that a listener can hold back its work until EndRefreshing. The
// state is a flag and not a counter: a second start raises no event, and the first end closes the
// bracket.
void TOscilloscopeDataHolderForOrvix::StartRefreshing()
{
    if (FRefreshingProgress)
        return;
    FRefreshingProgress = true;
    if (OnStartRefreshingData)
        OnStartRefreshingData(this);
}

void TOscilloscopeDataHolderForOrvix::EndRefreshing()
{
    if (!FRefreshingProgress)
        return;
    // Cleared before the callback, so the handler already finds the refresh finished and may begin
    // a new one.
    FRefreshingProgress = false;
    if (OnEndRefreshingData)
        OnEndRefreshingData(this);
}

void TOscilloscopeDataHolderForOrvix::AddOneBlockData(Byte block_index, const TPoints_OscFncOrvix& block_data)
{
    // An index below the current count overwrites that entry in place, and pointers obtained from
    // Blocks() stay valid. Any other index appends at the end, so positions match block numbers
    // when blocks arrive in the order 0, 1, 2.
    if (block_index < FBlocks.size()) {
        FBlocks[block_index]->SetBlockIndexNum(block_index);
        FBlocks[block_index]->SetPoints(block_data);
        return;
    }
    auto block = std::make_unique<TBlock_ORVIX>();
    block->SetBlockIndexNum(block_index);
    block->SetPoints(block_data);
    FBlocks.push_back(std::move(block));
    FLastRefreshedBlock = Integer(FBlocks.size()) - 1;
    if (OnBlockDataChanged)
        OnBlockDataChanged(this, FLastRefreshedBlock);
}

// Looks up by position in the list, not by stored block number, and returns null outside the
// range. The holder keeps ownership; the pointer dies when the blocks are cleared or a new picture
// is loaded.
TBlock_ORVIX* TOscilloscopeDataHolderForOrvix::Blocks(Integer Index) const
{
    return Index >= 0 && Index < Integer(FBlocks.size()) ? FBlocks[size_t(Index)].get() : nullptr;
}

// Copies number and samples into an existing entry. It never extends the list: a position outside
// it is ignored without an event.
void TOscilloscopeDataHolderForOrvix::SetBlocks(Integer Index, const TBlock_ORVIX& Block)
{
    TBlock_ORVIX* entry = Blocks(Index);
    if (!entry)
        return;
    entry->SetBlockIndexNum(Block.BlockIndexNum());
    entry->SetPoints(Block.Points());
    FLastRefreshedBlock = Index;
    if (OnBlockDataChanged)
        OnBlockDataChanged(this, Index);
}

// Destroys the blocks and marks the picture invalid together, so an empty list is not taken for a
// loaded picture. No callback is raised.
void TOscilloscopeDataHolderForOrvix::ClearAllBlocksData()
{
    FBlocks.clear();
    FValid = false;
}

// Writes the picture below the given node and returns false at the first failure. The ok chain
// short-circuits, so later values are not written after one has failed, while elements already
// appended remain. "CurrentGain" holds the forced gain; the asked gain is not saved.
bool TOscilloscopeDataHolderForOrvix::GetOscDataInXmlNode(pugi::xml_node aXmlRootItem) const
{
    if (!aXmlRootItem)
        return false;
    pugi::xml_node length = AppendChildElement(aXmlRootItem, QStringLiteral("LengthData"));
    bool ok = SetAttributeText(length, QStringLiteral("Unit"), FLengthUnitStr);
    ok = ok && SetAttributeText(length, QStringLiteral("UnitCode"), IntText(FLengthUnitCode));
    ok = ok && SetAttributeText(length, QStringLiteral("UnitFactor"), FloatText(FLengthConvFactor));
    ok = ok && AppendTextElement(aXmlRootItem, QStringLiteral("CurrentGain"), IntText(FForcedGainValue));
    ok = ok && AppendTextElement(aXmlRootItem, QStringLiteral("ThresholdValue"), FloatText(FThresholdValue));
    ok = ok && AppendTextElement(aXmlRootItem, QStringLiteral("LevelAmplitude"), FloatText(FLevelAmplitude));
    ok = ok && AppendTextElement(aXmlRootItem, QStringLiteral("ThresholdStep"), FloatText(FDistanceThresholdLepesPont));
    ok = ok && AppendTextElement(aXmlRootItem, QStringLiteral("Distance2Point"), FloatText(FDistance2Point));
    if (!ok)
        return false;

    const TPulsesInfo& p = FPulseInfo;
    pugi::xml_node pulses = AppendChildElement(aXmlRootItem, QStringLiteral("PulseInfos"));
    const std::pair<const char*, QString> pulseAttrs[] = {
        {"DelayOFRefP", IntText(p.DelayOfRefPulse)}, {"RefPozInWin", IntText(p.RefPozInWindow)},
        {"RefAmpl", FloatText(p.RefAmplitude)},      {"NumOfRefLS", IntText(p.NumOfRefATLStart)},
        {"FlWinNum", IntText(p.FlangeWinNumber)},    {"FlPozInWin", IntText(p.FlangePozInWin)},
        {"FlAmpl", FloatText(p.FlangeAmplitude)},    {"NumOfFlLS", IntText(p.NumOfFlangeATLStart)},
        {"LevWinNum", IntText(p.LevelWinNum)},       {"LevPozInWin", IntText(p.LevelPozInWin)},
        {"LevAmpl", FloatText(p.LevelAmplitude)},    {"NumOfLevLS", IntText(p.NumOfLevATLStart)},
    };
    // The attribute names are the contract with the loader, which demands every one of them; a
    // renamed or dropped entry here makes new files unreadable there.
    for (const auto& [name, value] : pulseAttrs)
        ok = ok && SetAttributeText(pulses, QLatin1String(name), value);

    const TOtherParamInfo& o = FOtherInfo;
    pugi::xml_node other = AppendChildElement(aXmlRootItem, QStringLiteral("OtherData"));
    const std::pair<const char*, QString> otherAttrs[] = {
        {"ProbeLength", FloatText(o.ProbeLength_P7)},
        {"TankHeight", FloatText(o.TankHeight_P5)},
        {"ThresAmpl", FloatText(o.ThresholdAmplitude_P9)},
        {"ThresDist", FloatText(o.ThresholdDistance_P10)},
        {"AmplOfLevelP", FloatText(o.AmplitudeOfLevelPulse_P23)},
        {"GainOfLevelP", IntText(o.GainOfLevelPulse_P22)},
        {"OffsetOfMeas", FloatText(o.OffsetOfMeasure_P45)},
        {"PeriodOfMeas", FloatText(o.PeriodOfMeasure_P46)},
    };
    for (const auto& [name, value] : otherAttrs)
        ok = ok && SetAttributeText(other, QLatin1String(name), value);

    // The count comes from the list itself and lets the loader detect missing or surplus items. An
    // empty list still produces a count of 0 and an empty "BlockDatas" element, both of which the
    // loader requires.
    ok = ok && AppendTextElement(aXmlRootItem, QStringLiteral("BlockNumber"), IntText(int(FBlocks.size())));
    pugi::xml_node datas = AppendChildElement(aXmlRootItem, QStringLiteral("BlockDatas"));
    ok = ok && datas;
    for (const std::unique_ptr<TBlock_ORVIX>& block : FBlocks) {
        if (!ok)
            break;
        QString values;
        // Two digits per sample, zero-padded, so 10 becomes "0A". Without the padding the text
        // would be too short for the loader's exact length check.
        for (Byte sample : block->Points())
            values += IntToHex(unsigned(sample), 2).toUpper();
        pugi::xml_node item = AppendChildElement(datas, QStringLiteral("BlockItem"));
        ok = SetAttributeText(item, QStringLiteral("ID"), IntText(block->BlockIndexNum()))
             && SetAttributeText(item, QStringLiteral("Values"), values);
    }
    return ok;
}

bool TOscilloscopeDataHolderForOrvix::LoadOscDataFromXmlNode(pugi::xml_node aXmlRootItem)
{
    if (!aXmlRootItem)
        return false;
    // Read into locals first: a damaged fragment must not leave the picture half old, half new.
    QString unitText;
    Byte unitCode = 0;
    Single unitFactor = 0;
    pugi::xml_node length = ChildByName(aXmlRootItem, QStringLiteral("LengthData"));
    if (!length || !HasAttribute(length, QStringLiteral("Unit")) || !ReadByteAttr(length, "UnitCode", unitCode)
        || !ReadFloatAttr(length, "UnitFactor", unitFactor))
        return false;
    unitText = AttributeText(length, QStringLiteral("Unit"));

    // Reports separately whether the element exists. In the conditions below the read stands to
    // the left of ||, so the flag is already set when it is tested.
    const auto textOf = [&](const char* aName, bool& aFound) {
        pugi::xml_node node = ChildByName(aXmlRootItem, QLatin1String(aName));
        aFound = bool(node);
        return NodeText(node);
    };
    bool found = false;
    Byte gain = 0;
    if (!ReadByte(textOf("CurrentGain", found), gain) || !found)
        return false;
    double threshold = 0, amplitude = 0, step = 0, distance = 0;
    if (!ReadFloat(textOf("ThresholdValue", found), threshold) || !found)
        return false;
    if (!ReadFloat(textOf("LevelAmplitude", found), amplitude) || !found)
        return false;
    if (!ReadFloat(textOf("ThresholdStep", found), step) || !found)
        return false;
    if (!ReadFloat(textOf("Distance2Point", found), distance) || !found)
        return false;

    TPulsesInfo p;
    pugi::xml_node pulses = ChildByName(aXmlRootItem, QStringLiteral("PulseInfos"));
    if (!pulses || !ReadByteAttr(pulses, "DelayOFRefP", p.DelayOfRefPulse)
        || !ReadByteAttr(pulses, "RefPozInWin", p.RefPozInWindow) || !ReadFloatAttr(pulses, "RefAmpl", p.RefAmplitude)
        || !ReadByteAttr(pulses, "NumOfRefLS", p.NumOfRefATLStart)
        || !ReadByteAttr(pulses, "FlWinNum", p.FlangeWinNumber) || !ReadByteAttr(pulses, "FlPozInWin", p.FlangePozInWin)
        || !ReadFloatAttr(pulses, "FlAmpl", p.FlangeAmplitude)
        || !ReadByteAttr(pulses, "NumOfFlLS", p.NumOfFlangeATLStart)
        || !ReadByteAttr(pulses, "LevWinNum", p.LevelWinNum) || !ReadByteAttr(pulses, "LevPozInWin", p.LevelPozInWin)
        || !ReadFloatAttr(pulses, "LevAmpl", p.LevelAmplitude)
        || !ReadByteAttr(pulses, "NumOfLevLS", p.NumOfLevATLStart))
        return false;

    TOtherParamInfo o;
    pugi::xml_node other = ChildByName(aXmlRootItem, QStringLiteral("OtherData"));
    if (!other || !ReadFloatAttr(other, "ProbeLength", o.ProbeLength_P7)
        || !ReadFloatAttr(other, "TankHeight", o.TankHeight_P5)
        || !ReadFloatAttr(other, "ThresAmpl", o.ThresholdAmplitude_P9)
        || !ReadFloatAttr(other, "ThresDist", o.ThresholdDistance_P10)
        || !ReadFloatAttr(other, "AmplOfLevelP", o.AmplitudeOfLevelPulse_P23)
        || !ReadByteAttr(other, "GainOfLevelP", o.GainOfLevelPulse_P22)
        || !ReadFloatAttr(other, "OffsetOfMeas", o.OffsetOfMeasure_P45)
        || !ReadFloatAttr(other, "PeriodOfMeas", o.PeriodOfMeasure_P46))
        return false;

    Integer expected = 0;
    if (!TryStrToInt(textOf("BlockNumber", found).trimmed(), expected) || !found || expected < 0)
        return false;
    pugi::xml_node datas = ChildByName(aXmlRootItem, QStringLiteral("BlockDatas"));
    if (!datas)
        return false;
    std::vector<std::pair<Byte, TPoints_OscFncOrvix>> blocks;
    for (pugi::xml_node item = datas.first_child(); item; item = item.next_sibling()) {
        // Comments and whitespace between the items are passed over; they must neither count as
        // blocks nor fail the load.
        if (item.type() != pugi::node_element)
            continue;
        Byte id = 0;
        if (!ReadByteAttr(item, "ID", id) || !HasAttribute(item, QStringLiteral("Values")))
            return false;
        std::optional<TPoints_OscFncOrvix> samples = ReadSamples(AttributeText(item, QStringLiteral("Values")));
        if (!samples)
            return false;
        blocks.emplace_back(id, *samples);
        // Stops as soon as there are more items than announced, so a surplus is not collected to
        // the end. The check after the loop catches the opposite case: 3 announced and 2 found is
        // rejected.
        if (Integer(blocks.size()) > expected)
            return false;
    }
    if (Integer(blocks.size()) != expected)
        return false;

    // Everything read: apply it.
    StartRefreshing();
    // The picture counts as invalid while its parts are being exchanged, since the callbacks below
    // fire when some fields are new and others still old.
    FValid = false;
    // The unit fields are assigned directly. Their setters would recompute the distance from the
    // millimetre value of the previous picture, and the file carries none. One notification then
    // covers the three fields.
    FLengthUnitStr = unitText;
    FLengthUnitCode = unitCode;
    FLengthConvFactor = unitFactor;
    DataChanged(t_data_changed_length_unit);
    SetForcedGainValue(gain);
    SetThresholdValue(static_cast<Single>(threshold));
    SetLevelAmplitude(static_cast<Single>(amplitude));
    // The stored step is restored as it was saved, not derived from the unit again. No conversion
    // may run after this line, because it would overwrite the step.
    FDistanceThresholdLepesPont = step;
    SetDistanceBetween2Point(static_cast<Single>(distance));
    FPulseInfo = p;
    FOtherInfo = o;
    // Emptied first, so that blocks numbered 0, 1, 2 are appended in turn, each with its own block
    // event, instead of mixing with old entries.
    FBlocks.clear();
    for (const auto& [id, samples] : blocks)
        AddOneBlockData(id, samples);
    // Set before the refresh ends, so a handler that draws on the end event finds the picture
    // valid and complete.
    FValid = true;
    EndRefreshing();
    return true;
}
