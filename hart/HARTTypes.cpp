/*
 * Holds the state read from a HART device, namely measured values, status bytes, variable slots
 * and communication counters, and tells registered listeners when it changes. Setters that report
 * a change compare with the stored value first, so an equal value stays silent. In the measurement
 * block and the status holder, BeginUpdate and EndUpdate bracket a group of changes, and one
 * OnChanged follows when the outermost bracket closes. Both also write themselves to XML and check
 * a whole record before applying it. The status subclasses map protocol indexes onto one shared
 * byte array, and the slot collection passes changes, additions and removals of slots to its
 * links.
 */
#include "hart/HARTTypes.h"

#include "platform/DateUtils.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace {

// Numbers in the XML fragments are written and read with '.' whatever the user's locale says.
const TFormatSettings& XmlNumberSettings()
{
    // Built on the first call and then shared by reference, so each number written or read uses
    // the same settings.
    static const TFormatSettings settings = TFormatSettings::Invariant();
    return settings;
}

// A NaN on either side counts as a difference, so that a NaN reading is always reported.
bool SameSingle(Single a, Single b)
{
    // Positive and negative zero compare equal, so a mere change of the sign of zero is not
    // reported.
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

bool SameDouble(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

// A decimal integer attribute that fits a byte.
bool ReadByteAttribute(pugi::xml_node node, const QString& name, Byte& value)
{
    if (!HasAttribute(node, name))
        return false;
    Integer number = 0;
    // The range test comes before the cast, which would otherwise wrap 256 to 0. On failure the
    // value of the caller stays untouched.
    if (!TryStrToInt(AttributeText(node, name), number) || number < 0 || number > 255)
        return false;
    value = static_cast<Byte>(number);
    return true;
}

// Value of one hex digit in either case, for example 'b' gives 98 - 97 + 10 = 11. The -1 for any
// other character lets the caller reject the pair before it combines the digits.
int HexDigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// Device-specific status byte 0-16 to its place in the layout (0-5 and 14-24); -1 outside.
int DeviceSpecificByteIndex(int aIndex)
{
    if (aIndex < 0 || aIndex > 16)
        return -1;
    // Index 5 stays 5, 6 becomes 14 and 16 becomes 24. Places 6 to 13 are jumped over because the
    // standardized bytes, among others, lie there.
    return aIndex <= 5 ? aIndex : aIndex + 8;
}

// Standardized status 0-3 of the HART 7 layout to its place (8, 9, 11, 12); -1 outside.
int StandardizedByteIndex(int aIndex)
{
    // Place 10 is left out between the second and third status, so a fixed offset would not do and
    // the places are listed.
    static constexpr int places[] = {8, 9, 11, 12};
    if (aIndex < 0 || aIndex > 3)
        return -1;
    return places[aIndex];
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// THART_GenericMeasBlock

void THART_GenericMeasBlock::AfterConstruction()
{
    TObject::AfterConstruction();
    InitValues();
}

// Listeners are told first, while the block is still whole, so that they can let go of it before
// the base class goes on with the destruction.
void THART_GenericMeasBlock::BeforeDestruction()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TObject::BeforeDestruction();
}

// Writes the fields directly instead of through the setters, so a reset outside a bracket sends no
// change report. FUpdateCount is left alone, because a bracket may be open around the call.
void THART_GenericMeasBlock::InitValues()
{
    FValid = false;
    FPV = FSV = FTV = FQV = 0;
    FPVUnit.clear();
    FSVUnit.clear();
    FTVUnit.clear();
    FQVUnit.clear();
    FPVUnitCode = FSVUnitCode = FTVUnitCode = FQVUnitCode = 0;
    FPVClass = FSVClass = FTVClass = FQVClass = 0;
    FCurrent = 0;
    FPercent = 0;
    ForgetReadings();
    // Inside a bracket the cleared values are news for the closing EndUpdate; the bracket itself stays
    // balanced.
    FChanged = FUpdateCount > 0;
}

// Only the outermost call clears FChanged and notifies; nested calls just raise the count. The
// clearing also drops a mark left by an earlier single change, which DoChanged sets outside a
// bracket too and which would otherwise cause a false report at the close.
void THART_GenericMeasBlock::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FChanged = false;
        FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
        if (OnBeginUpdate)
            OnBeginUpdate(this);
    }
    ++FUpdateCount;
}

void THART_GenericMeasBlock::EndUpdate()
{
    // The count never goes below zero, so a surplus EndUpdate cannot unbalance the next bracket.
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount != 0)
        return;
    // The time is set before the notifications so that handlers already see it. It moves with each
    // closing of the outermost bracket, even when no value differed.
    FLastUpdateTime = Now();
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
    // OnChanged follows OnEndUpdate, and only if a setter or InitValues marked a change within the
    // bracket.
    if (FChanged)
        NotifyChanged();
    FChanged = false;
}

// Outside a bracket the report goes out at once. Inside one only the mark is kept, and EndUpdate
// sends a single report for however many changes came together.
void THART_GenericMeasBlock::DoChanged()
{
    FChanged = true;
    if (FUpdateCount == 0)
        NotifyChanged();
}

void THART_GenericMeasBlock::NotifyChanged()
{
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

// Common end of the value setters. Storing 0.5 over 0.5 returns without a report, while NaN over
// NaN is stored and reported each time, because SameSingle treats it as a difference.
void THART_GenericMeasBlock::StoreValue(Single& aField, Single aValue)
{
    if (SameSingle(aField, aValue))
        return;
    aField = aValue;
    DoChanged();
}

void THART_GenericMeasBlock::StoreByte(Byte& aField, Byte aValue)
{
    if (aField == aValue)
        return;
    aField = aValue;
    DoChanged();
}

void THART_GenericMeasBlock::StoreText(QString& aField, const QString& aValue)
{
    if (aField == aValue)
        return;
    aField = aValue;
    DoChanged();
}

// MarkRead runs first and unconditionally, since StoreValue returns early on an equal value. A
// first reading of 0 matches the initial 0 and changes nothing, yet it must still count as read.
// The other value setters keep the same order.
void THART_GenericMeasBlock::SetPV(Single Value)
{
    MarkRead(mvPV);
    StoreValue(FPV, Value);
}
void THART_GenericMeasBlock::SetSV(Single Value)
{
    MarkRead(mvSV);
    StoreValue(FSV, Value);
}
void THART_GenericMeasBlock::SetTV(Single Value)
{
    MarkRead(mvTV);
    StoreValue(FTV, Value);
}
void THART_GenericMeasBlock::SetQV(Single Value)
{
    MarkRead(mvQV);
    StoreValue(FQV, Value);
}
void THART_GenericMeasBlock::SetCurrent(Single Value)
{
    MarkRead(mvCurrent);
    StoreValue(FCurrent, Value);
}
void THART_GenericMeasBlock::SetPercent(Single Value)
{
    MarkRead(mvPercent);
    StoreValue(FPercent, Value);
}
void THART_GenericMeasBlock::SetPVUnit(const QString& Value)
{
    StoreText(FPVUnit, Value);
}
void THART_GenericMeasBlock::SetSVUnit(const QString& Value)
{
    StoreText(FSVUnit, Value);
}
void THART_GenericMeasBlock::SetTVUnit(const QString& Value)
{
    StoreText(FTVUnit, Value);
}
void THART_GenericMeasBlock::SetQVUnit(const QString& Value)
{
    StoreText(FQVUnit, Value);
}
void THART_GenericMeasBlock::SetPVUnitCode(Byte Value)
{
    StoreByte(FPVUnitCode, Value);
}
void THART_GenericMeasBlock::SetSVUnitCode(Byte Value)
{
    StoreByte(FSVUnitCode, Value);
}
void THART_GenericMeasBlock::SetTVUnitCode(Byte Value)
{
    StoreByte(FTVUnitCode, Value);
}
// Writes FQVUnitCode, the partner of FQVUnit, whatever the extra letter in the name suggests.
void THART_GenericMeasBlock::SetQPVUnitCode(Byte Value)
{
    StoreByte(FQVUnitCode, Value);
}
void THART_GenericMeasBlock::SetPVClass(Byte Value)
{
    StoreByte(FPVClass, Value);
}
void THART_GenericMeasBlock::SetSVClass(Byte Value)
{
    StoreByte(FSVClass, Value);
}
void THART_GenericMeasBlock::SetTVClass(Byte Value)
{
    StoreByte(FTVClass, Value);
}
void THART_GenericMeasBlock::SetQVClass(Byte Value)
{
    StoreByte(FQVClass, Value);
}

// Symbol and code are stored by two setters. Outside a bracket this can send two reports, and the
// first one shows the new symbol beside the old code, so callers that need both to agree should
// open a bracket, as LoadMeasValuesFromXmlNode does.
void THART_GenericMeasBlock::SetPVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode)
{
    SetPVUnit(aUnit);
    SetPVUnitCode(aUnitCode);
}

void THART_GenericMeasBlock::SetSVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode)
{
    SetSVUnit(aUnit);
    SetSVUnitCode(aUnitCode);
}

void THART_GenericMeasBlock::SetTVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode)
{
    SetTVUnit(aUnit);
    SetTVUnitCode(aUnitCode);
}

void THART_GenericMeasBlock::SetQVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode)
{
    SetQVUnit(aUnit);
    SetQPVUnitCode(aUnitCode);
}

// FValid belongs to the whole block, not to PV alone. It is set without a change report, and no
// value is tested for NaN here.
void THART_GenericMeasBlock::SetPVValidStateNonNAN(bool Value)
{
    FValid = Value;
}

void THART_GenericMeasBlock::RegisterLink(TMeasBlockEventsLink* aLink)
{
    FEventLinks.Register(aLink);
}

void THART_GenericMeasBlock::UnRegisterLink(TMeasBlockEventsLink* aLink)
{
    FEventLinks.UnRegister(aLink);
}

namespace {

// One element of the measurement fragment as written or read.
struct TMeasXmlEntry
{
    Single Value = 0;
    QString Unit;
    Byte UnitCode = 0;
    Byte ClassCode = 0;
};

// The order is shared with the entry arrays of the writer and the reader, which use the same
// index. The first four are the variables that carry a class code.
const char* const MeasXmlNames[6] = {"PV", "SV", "TV", "QV", "Current", "Percent"};

bool WriteMeasEntry(pugi::xml_node parent, const char* name, const TMeasXmlEntry& entry, bool withClass)
{
    pugi::xml_node element = AppendChildElement(parent, QLatin1String(name));
    if (!element)
        return false;
    // The single widened to double, 15 significant digits: 0.1f is written as 0.100000001490116.
    bool ok = SetAttributeText(element, QStringLiteral("Value"),
                               FloatToStr(static_cast<double>(entry.Value), XmlNumberSettings()));
    // Once one attribute fails, the remaining ones are skipped and the failure is carried to the
    // return value.
    ok = ok && SetAttributeText(element, QStringLiteral("Unit"), entry.Unit);
    ok = ok && SetAttributeText(element, QStringLiteral("UnitCode"), IntToStr(int(entry.UnitCode)));
    // A class code of 0 is not written. The reader takes a missing ClassCode as 0, so the value
    // survives the round trip.
    if (withClass && entry.ClassCode != 0)
        ok = ok && SetAttributeText(element, QStringLiteral("ClassCode"), IntToStr(int(entry.ClassCode)));
    return ok;
}

// Reads one element strictly: Value, Unit and UnitCode must be present and the numbers must parse,
// or nothing is returned. Only ClassCode may be missing, but if it is there it has to fit a byte.
std::optional<TMeasXmlEntry> ReadMeasEntry(pugi::xml_node parent, const char* name)
{
    pugi::xml_node element = ChildByName(parent, QLatin1String(name));
    if (!element)
        return std::nullopt;
    TMeasXmlEntry entry;
    if (!HasAttribute(element, QStringLiteral("Value"))
        || !TryStrToFloat(AttributeText(element, QStringLiteral("Value")), entry.Value, XmlNumberSettings()))
        return std::nullopt;
    if (!HasAttribute(element, QStringLiteral("Unit")))
        return std::nullopt;
    entry.Unit = AttributeText(element, QStringLiteral("Unit"));
    if (!ReadByteAttribute(element, QStringLiteral("UnitCode"), entry.UnitCode))
        return std::nullopt;
    if (HasAttribute(element, QStringLiteral("ClassCode"))
        && !ReadByteAttribute(element, QStringLiteral("ClassCode"), entry.ClassCode))
        return std::nullopt;
    return entry;
}

} // namespace

// Appends one child element for each of the six quantities. It stops at the first failure and
// returns false; elements appended before that stay in the node, so the caller should discard it.
bool THART_GenericMeasBlock::GetMeasValuesInXmlNode(pugi::xml_node aXmlRootItem)
{
    if (!aXmlRootItem)
        return false;
    // Current and percent have no unit fields in the block, so their symbols and codes are
    // constants, and their class code 0 is never written.
    const TMeasXmlEntry entries[6] = {
        {FPV, FPVUnit, FPVUnitCode, FPVClass},   {FSV, FSVUnit, FSVUnitCode, FSVClass},
        {FTV, FTVUnit, FTVUnitCode, FTVClass},   {FQV, FQVUnit, FQVUnitCode, FQVClass},
        {FCurrent, QStringLiteral("mA"), 39, 0}, {FPercent, QStringLiteral("%"), 57, 0},
    };
    for (int i = 0; i < 6; ++i)
        if (!WriteMeasEntry(aXmlRootItem, MeasXmlNames[i], entries[i], i < 4))
            return false;
    return true;
}

bool THART_GenericMeasBlock::LoadMeasValuesFromXmlNode(pugi::xml_node aXmlRootItem)
{
    if (!aXmlRootItem)
        return false;
    // Everything is read before anything is applied: a damaged record must not leave the block half old,
    // half new.
    TMeasXmlEntry entries[6];
    for (int i = 0; i < 6; ++i) {
        std::optional<TMeasXmlEntry> entry = ReadMeasEntry(aXmlRootItem, MeasXmlNames[i]);
        if (!entry)
            return false;
        entries[i] = *entry;
    }
    // Marks the values as not valid while they are being replaced, so a handler of OnBeginUpdate
    // does not take the old ones as current.
    FValid = false;
    BeginUpdate();
    SetPV(entries[0].Value);
    SetPVUnitANDUnitCode(entries[0].Unit, entries[0].UnitCode);
    SetPVClass(entries[0].ClassCode);
    SetSV(entries[1].Value);
    SetSVUnitANDUnitCode(entries[1].Unit, entries[1].UnitCode);
    SetSVClass(entries[1].ClassCode);
    SetTV(entries[2].Value);
    SetTVUnitANDUnitCode(entries[2].Unit, entries[2].UnitCode);
    SetTVClass(entries[2].ClassCode);
    SetQV(entries[3].Value);
    SetQVUnitANDUnitCode(entries[3].Unit, entries[3].UnitCode);
    SetQVClass(entries[3].ClassCode);
    // Unit and unit code of current and percent had to be readable above, but they are not stored,
    // since the writer puts constants there.
    SetCurrent(entries[4].Value);
    SetPercent(entries[5].Value);
    // Set before the bracket closes, so handlers of OnEndUpdate and OnChanged already find the
    // block valid. If the loaded values equal the stored ones, only OnEndUpdate is sent.
    FValid = true;
    EndUpdate();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// TBaseStatusAndErrorHolder

void TBaseStatusAndErrorHolder::AfterConstruction()
{
    TComponent::AfterConstruction();
    InitValues();
}

void TBaseStatusAndErrorHolder::BeforeDestruction()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TComponent::BeforeDestruction();
}

void TBaseStatusAndErrorHolder::SetUsedByteNum(Byte Value)
{
    // A count beyond the layout is ignored, not cut down to the maximum, so FUsedByteNum never
    // exceeds AdditionalStatusByteCount.
    if (Value == FUsedByteNum || Value > AdditionalStatusByteCount)
        return;
    FUsedByteNum = Value;
    DoChanged();
}

void TBaseStatusAndErrorHolder::SetValidState(bool Value)
{
    if (Value == FValid)
        return;
    FValid = Value;
    DoChanged();
}

void TBaseStatusAndErrorHolder::SetUsedOn(bool Value)
{
    if (Value == FUsedOn)
        return;
    FUsedOn = Value;
    DoChanged();
}

// Works like the bracket of the measurement block: the outermost call clears the change mark and
// notifies, and each call must be paired with an EndUpdate.
void TBaseStatusAndErrorHolder::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FChanged = false;
        DoBeginUpdateNotify();
    }
    ++FUpdateCount;
}

void TBaseStatusAndErrorHolder::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount != 0)
        return;
    // OnEndUpdate goes out for each outermost bracket, OnChanged after it and only when something
    // differed.
    DoEndUpdateNotify();
    if (FChanged)
        FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    FChanged = false;
}

void TBaseStatusAndErrorHolder::DoBeginUpdateNotify()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
}

void TBaseStatusAndErrorHolder::DoEndUpdateNotify()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
}

void TBaseStatusAndErrorHolder::DoChanged()
{
    FChanged = true;
    if (FUpdateCount == 0)
        FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
}

// The result tells whether the index lies in the layout, not whether the byte changed: storing an
// equal value returns true without a report.
bool TBaseStatusAndErrorHolder::DoSetValue(int aByteIndex, Byte aValue)
{
    if (aByteIndex < 0 || aByteIndex >= AdditionalStatusByteCount)
        return false;
    Byte& stored = FStatusBytes[static_cast<size_t>(aByteIndex)];
    if (stored != aValue) {
        stored = aValue;
        DoChanged();
    }
    return true;
}

bool TBaseStatusAndErrorHolder::DoGetValue(int aByteIndex, Byte& aValue) const
{
    if (aByteIndex < 0 || aByteIndex >= AdditionalStatusByteCount)
        return false;
    aValue = FStatusBytes[static_cast<size_t>(aByteIndex)];
    return true;
}

// Bit 0 is the least significant one: with 0x04 stored, bit 2 reads true. When either index is out
// of range the result is false and aValue keeps what it had.
bool TBaseStatusAndErrorHolder::GetValue(int aByteIndex, int aBitIndex, bool& aValue) const
{
    Byte byte = 0;
    if (aBitIndex < 0 || aBitIndex > 7 || !GetValue(aByteIndex, byte))
        return false;
    aValue = ((byte >> aBitIndex) & 1) != 0;
    return true;
}

// The count goes up by one whichever index is given. It therefore covers the stored bytes only if
// they come in order from index 0 after InitValues, as the XML loader sends them. The bracket
// turns the two possible changes into one report.
bool TBaseStatusAndErrorHolder::SetValueAndIncUsedByteNum(int aByteIndex, Byte aValue)
{
    BeginUpdate();
    const bool stored = SetValue(aByteIndex, aValue);
    if (stored)
        SetUsedByteNum(static_cast<Byte>(FUsedByteNum + 1));
    EndUpdate();
    return stored;
}

// The used bytes are the first FUsedByteNum places: with a count of 6, indexes 0 to 5 are in use.
// FUsedOn plays no part here.
bool TBaseStatusAndErrorHolder::GetUsedOnEnabledValue(int aByteIndex) const
{
    return aByteIndex >= 0 && aByteIndex < FUsedByteNum;
}

// An index that cannot be read gives 0, which looks the same as a stored 0. Callers that must tell
// them apart use GetValue.
Byte TBaseStatusAndErrorHolder::GetByteValue(int aByteIndex) const
{
    Byte value = 0;
    return GetValue(aByteIndex, value) ? value : Byte(0);
}

// Goes through the setters, so outside a bracket each byte that was not 0 can send its own report;
// AssignTo and the XML loader open one first. FValid and FUsedOn are not reset.
void TBaseStatusAndErrorHolder::InitValues()
{
    SetUsedByteNum(0);
    for (int i = 0; i < AdditionalStatusByteCount; ++i)
        SetValue(i, 0);
}

// Joins three neighbouring bytes with the least significant one first, the reverse of the device
// id in a long address: 0x56, 0x34, 0x12 give 0x123456.
Cardinal TBaseStatusAndErrorHolder::GetThreeBytes(int aFirst) const
{
    return Cardinal(GetByteValue(aFirst)) | Cardinal(GetByteValue(aFirst + 1)) << 8
           | Cardinal(GetByteValue(aFirst + 2)) << 16;
}

// Stores the low 24 bits in the order GetThreeBytes reads them. The bytes are written directly so
// that listeners get one report after all three are in place, not a half-written number. As the
// array is indexed without a check, aFirst to aFirst + 2 must lie in the layout.
void TBaseStatusAndErrorHolder::SetThreeBytes(int aFirst, Cardinal aValue)
{
    aValue &= 0xFFFFFFu;
    if (GetThreeBytes(aFirst) == aValue)
        return;
    for (int i = 0; i < 3; ++i)
        FStatusBytes[static_cast<size_t>(aFirst + i)] = static_cast<Byte>(aValue >> (8 * i));
    DoChanged();
}

// Always throws, so the indexed accessors that call it can use the mapped index afterwards without
// another check.
void TBaseStatusAndErrorHolder::RaiseByteIndexOutOfRange()
{
    throw Exception(QCoreApplication::translate("HARTTypes", "\"ByteIndex\" out of range!"));
}

void TBaseStatusAndErrorHolder::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseStatusAndErrorHolder*>(Dest);
    if (!dest) {
        TComponent::AssignTo(Dest);
        return;
    }
    // Without this test a self-assignment would clear the bytes in InitValues before they were
    // copied.
    if (dest == this)
        return;
    dest->BeginUpdate();
    // Clears the target first, because only the used bytes are copied below and older ones past
    // the new count would otherwise remain.
    dest->InitValues();
    dest->SetUsedByteNum(FUsedByteNum);
    dest->SetValidState(FValid);
    dest->SetUsedOn(FUsedOn);
    for (int i = 0; i < FUsedByteNum; ++i)
        dest->SetValue(i, GetByteValue(i));
    dest->EndUpdate();
}

void TBaseStatusAndErrorHolder::RegisterLink(TAdditionalTransStatusErrorEventLink* aLink)
{
    FEventLinks.Register(aLink);
}

void TBaseStatusAndErrorHolder::UnRegisterLink(TAdditionalTransStatusErrorEventLink* aLink)
{
    FEventLinks.UnRegister(aLink);
}

// Writes the used bytes as one string of two hex digits each, so 0x01 and 0x20 become "0120". With
// no used bytes it returns false and adds no element.
bool TBaseStatusAndErrorHolder::GetAStatusAndErrorValuesInXmlNode(pugi::xml_node aXmlRootItem)
{
    if (!aXmlRootItem || FUsedByteNum == 0)
        return false;
    QString values;
    for (int i = 0; i < FUsedByteNum; ++i)
        values += IntToHex(unsigned(GetByteValue(i)), 2);
    pugi::xml_node item = AppendChildElement(aXmlRootItem, QStringLiteral("Item"));
    return item && SetAttributeText(item, QStringLiteral("Values"), values);
}

void TBaseStatusAndErrorHolder::MoveLinksTo(TBaseStatusAndErrorHolder* aSuccessor)
{
    if (!aSuccessor || aSuccessor == this)
        return;
    // The links are gathered first because UnRegisterLink changes the list, which must not happen
    // while ForEach walks it. Each link joins the successor before it leaves this holder.
    std::vector<TAdditionalTransStatusErrorEventLink*> links;
    FEventLinks.ForEach<TAdditionalTransStatusErrorEventLink>(
        [&](TAdditionalTransStatusErrorEventLink* aLink) { links.push_back(aLink); });
    for (TAdditionalTransStatusErrorEventLink* link : links) {
        aSuccessor->RegisterLink(link);
        UnRegisterLink(link);
    }
}

bool TBaseStatusAndErrorHolder::LoadAStatusAndErrorValuesFromXmlNode(pugi::xml_node aXmlRootItem)
{
    if (!aXmlRootItem)
        return false;
    // The caller may pass either the Item element itself or its parent.
    pugi::xml_node item = QString::fromUtf8(aXmlRootItem.name()) == QLatin1String("Item")
                              ? aXmlRootItem
                              : ChildByName(aXmlRootItem, QStringLiteral("Item"));
    if (!item)
        return false;
    const QString text = AttributeText(item, QStringLiteral("Values"));
    // Each byte takes two digits, so an odd length means a damaged record, and an empty text holds
    // nothing to load.
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    // Every pair is checked before anything is applied: a damaged record leaves the holder as it was.
    std::vector<Byte> bytes;
    bytes.reserve(static_cast<size_t>(text.size() / 2));
    for (int i = 0; i < text.size(); i += 2) {
        const int high = HexDigitValue(text.at(i));
        const int low = HexDigitValue(text.at(i + 1));
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<Byte>(high * 16 + low));
    }
    BeginUpdate();
    // Switching the state off here and on again below marks a change in any case, so a successful
    // load is reported even when the bytes are the same as before. InitValues also sets the count
    // to 0, from which the loop counts up.
    SetValidState(false);
    InitValues();
    // Pairs past the last byte of the layout are read but have nowhere to go.
    for (size_t i = 0; i < bytes.size() && i < size_t(AdditionalStatusByteCount); ++i)
        SetValueAndIncUsedByteNum(static_cast<int>(i), bytes[i]);
    SetValidState(true);
    EndUpdate();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// TAdditionalTransmitterStatusAndError

Byte TAdditionalTransmitterStatusAndError::GetStatusByteIndex(int aIndex) const
{
    // The index counts device-specific bytes, not places: index 6 reads place 14. Outside 0 to 16
    // the call throws.
    const int byteIndex = DeviceSpecificByteIndex(aIndex);
    if (byteIndex < 0)
        RaiseByteIndexOutOfRange();
    return GetByteValue(byteIndex);
}

void TAdditionalTransmitterStatusAndError::SetStatusByteIndex(int aIndex, Byte aValue)
{
    const int byteIndex = DeviceSpecificByteIndex(aIndex);
    if (byteIndex < 0)
        RaiseByteIndexOutOfRange();
    SetValue(byteIndex, aValue);
}

// Answers false for an index outside the range, where the read and write accessors throw. Index 6
// lies at place 14, so it is in use only from a count of 15 on.
bool TAdditionalTransmitterStatusAndError::GetStatusByteUseEnabled(int aIndex) const
{
    const int byteIndex = DeviceSpecificByteIndex(aIndex);
    return byteIndex >= 0 && GetUsedOnEnabledValue(byteIndex);
}

// ---------------------------------------------------------------------------------------------------------
// TAdditionalDevStatusAndErrorHV7

TTransAddST_BitRecord::TTransAddST_BitRecord(Byte aValue) : ByteValue(aValue)
{
    // Bits[0] is the least significant bit, so 0x05 sets Bits[0] and Bits[2].
    for (int i = 0; i < 8; ++i)
        Bits[static_cast<size_t>(i)] = ((aValue >> i) & 1) != 0;
}

Byte TAdditionalDevStatusAndErrorHV7::GetDevStatusByteIndex(int aIndex) const
{
    const int byteIndex = DeviceSpecificByteIndex(aIndex);
    if (byteIndex < 0)
        RaiseByteIndexOutOfRange();
    return GetByteValue(byteIndex);
}

void TAdditionalDevStatusAndErrorHV7::SetDevStatusByteIndex(int aIndex, Byte aValue)
{
    const int byteIndex = DeviceSpecificByteIndex(aIndex);
    if (byteIndex < 0)
        RaiseByteIndexOutOfRange();
    SetValue(byteIndex, aValue);
}

bool TAdditionalDevStatusAndErrorHV7::GetDevStatusByteIndexUseEnabled(int aIndex) const
{
    const int byteIndex = DeviceSpecificByteIndex(aIndex);
    return byteIndex >= 0 && GetUsedOnEnabledValue(byteIndex);
}

// Counts the standardized bytes only: index 2 reads place 11. An index outside 0 to 3 throws.
Byte TAdditionalDevStatusAndErrorHV7::GetDevStandardizedStatusByteIndex(int aIndex) const
{
    const int byteIndex = StandardizedByteIndex(aIndex);
    if (byteIndex < 0)
        RaiseByteIndexOutOfRange();
    return GetByteValue(byteIndex);
}

void TAdditionalDevStatusAndErrorHV7::SetDevStandardizedStatusByteIndex(int aIndex, Byte aValue)
{
    const int byteIndex = StandardizedByteIndex(aIndex);
    if (byteIndex < 0)
        RaiseByteIndexOutOfRange();
    SetValue(byteIndex, aValue);
}

// Follows the place in the layout. With 11 used bytes, indexes 0 and 1 (places 8 and 9) are in
// use, while 2 and 3 (places 11 and 12) are not.
bool TAdditionalDevStatusAndErrorHV7::GetDevStandardizedStatusByteIndexUseEnabled(int aIndex) const
{
    const int byteIndex = StandardizedByteIndex(aIndex);
    return byteIndex >= 0 && GetUsedOnEnabledValue(byteIndex);
}

// ---------------------------------------------------------------------------------------------------------
// TDevSlotItem

void TDevSlotItem::InitValues()
{
    // The fields are written directly, so these resets do not call Changed. FEnabled is not reset
    // here.
    TBaseItem::InitValues();
    FLastUpdateTime = 0;
    FVariableCode = 0;
    FVariableClass = 0;
    FVariableUnitCode = 0;
    FVariableUnitStr.clear();
    FVariableValue = 0;
    FVariableStatus = 0;
    FTimeStamp = 0;
}

namespace {

// Stores only a value that differs and returns whether it did, so the setter knows whether to call
// Changed.
template <class T>
bool StoreDiffering(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// The argument false follows the convention of collection items: this one slot changed, not the
// whole collection.
void TDevSlotItem::SetEnabled(bool Value)
{
    if (StoreDiffering(FEnabled, Value))
        Changed(false);
}

void TDevSlotItem::SetVariableCode(Byte Value)
{
    if (StoreDiffering(FVariableCode, Value))
        Changed(false);
}

void TDevSlotItem::SetVariableClass(Byte Value)
{
    if (StoreDiffering(FVariableClass, Value))
        Changed(false);
}

void TDevSlotItem::SetVariableUnitCode(Byte Value)
{
    if (StoreDiffering(FVariableUnitCode, Value))
        Changed(false);
}

void TDevSlotItem::SetVariableUnitStr(const QString& Value)
{
    if (StoreDiffering(FVariableUnitStr, Value))
        Changed(false);
}

// Reports through DoValueChanged, unlike the other setters, which call Changed(false). A NaN is
// stored and reported each time.
void TDevSlotItem::SetVariableValue(double Value)
{
    if (SameDouble(FVariableValue, Value))
        return;
    FVariableValue = Value;
    DoValueChanged();
}

void TDevSlotItem::SetVariableStatus(Byte Value)
{
    if (StoreDiffering(FVariableStatus, Value))
        Changed(false);
}

void TDevSlotItem::SetTimeStamp(Cardinal Value)
{
    if (StoreDiffering(FTimeStamp, Value))
        Changed(false);
}

void TDevSlotItem::SetLastUpdateTime(TDateTime Value)
{
    if (StoreDiffering(FLastUpdateTime, Value))
        Changed(false);
}

void TDevSlotItem::AssignTo(TPersistent* Dest)
{
    // Copies field to field past the setters of the target, so a listener does not see a
    // half-copied slot through one report per field.
    if (auto* dest = dynamic_cast<TDevSlotItem*>(Dest)) {
        dest->FLastUpdateTime = FLastUpdateTime;
        dest->FEnabled = FEnabled;
        dest->FVariableCode = FVariableCode;
        dest->FVariableClass = FVariableClass;
        dest->FVariableUnitCode = FVariableUnitCode;
        dest->FVariableUnitStr = FVariableUnitStr;
        dest->FVariableValue = FVariableValue;
        dest->FVariableStatus = FVariableStatus;
        dest->FTimeStamp = FTimeStamp;
    }
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TDevSlotItemsEventLinks, TDevSlotItems

void TDevSlotItemsEventLinks::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TDevSlotItemsEventLinks*>(Dest)) {
        dest->OnItemChanged = OnItemChanged;
        dest->OnAddOrInsertItem = OnAddOrInsertItem;
        dest->OnDelItem = OnDelItem;
    }
    TBaseEventLink::AssignTo(Dest);
}

TDevSlotItems::TDevSlotItems(TPersistent* AOwner) : TBaseItems(AOwner, TMyCollectionItemClass::Of<TDevSlotItem>()) {}

void TDevSlotItems::BeforeDestruction()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TBaseItems::BeforeDestruction();
}

bool TDevSlotItems::AddFromOtherItem(TDevSlotItem* aItem)
{
    if (!aItem)
        return false;
    TDevSlotItem* item = Add();
    if (!item)
        return false;
    // The new slot is already part of the collection when its contents are copied in.
    item->Assign(aItem);
    return true;
}

// Grows or shrinks at the end, so the slots that stay keep their indexes: going from 5 to 3
// deletes index 4, then 3. A negative size or the present one does nothing.
void TDevSlotItems::SetItemsSize(int Value)
{
    if (Value < 0 || Value == Count())
        return;
    // Additions and removals are told one by one; their change reports are held back and sent as one.
    FResizing = true;
    try {
        while (Count() > Value)
            Delete(Count() - 1);
        while (Count() < Value)
            Add();
    } catch (...) {
        // The flag must be cleared before Update, which would otherwise hold this report back as
        // well, and all later ones too. Slots already added or removed remain so, hence the report
        // before the exception goes on.
        FResizing = false;
        Update(nullptr);
        throw;
    }
    FResizing = false;
    Update(nullptr);
}

void TDevSlotItems::RegisterLink(TDevSlotItemsEventLinks* aLink)
{
    FEventLinks.Register(aLink);
}

void TDevSlotItems::UnRegisterLink(TDevSlotItemsEventLinks* aLink)
{
    FEventLinks.UnRegister(aLink);
}

void TDevSlotItems::Update(TCollectionItem* Item)
{
    if (FResizing) {
        FChanged = true;
        return;
    }
    // Without an item the whole collection is meant. The cast then gives null, the handlers for
    // single slots are skipped and only the base class acts.
    if (auto* slot = dynamic_cast<TDevSlotItem*>(Item)) {
        FEventLinks.ForEach<TDevSlotItemsEventLinks>([&](TDevSlotItemsEventLinks* link) {
            const TDevSlotItemChangedEvent handler = link->OnItemChanged;
            if (handler)
                handler(this, slot);
        });
    }
    TBaseItems::Update(Item);
}

// Tells the links of each slot that comes or goes. FResizing is not looked at, so these messages
// also go out while SetItemsSize holds the change reports back.
void TDevSlotItems::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    TBaseItems::Notify(Item, Action);
    auto* slot = dynamic_cast<TDevSlotItem*>(Item);
    if (!slot)
        return;
    // Every way out of the collection (Delete, Clear, freeing the slot) extracts the slot, so a slot that
    // leaves is told exactly once.
    if (Action == cnAdded) {
        FEventLinks.ForEach<TDevSlotItemsEventLinks>([&](TDevSlotItemsEventLinks* link) {
            const TDevSlotItemChangedEvent handler = link->OnAddOrInsertItem;
            if (handler)
                handler(this, slot);
        });
    } else if (Action == cnExtracting) {
        FEventLinks.ForEach<TDevSlotItemsEventLinks>([&](TDevSlotItemsEventLinks* link) {
            const TDevSlotItemDelEvent handler = link->OnDelItem;
            if (handler)
                handler(this, slot);
        });
    }
}

void TDevSlotItems::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
}

void TDevSlotItems::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
}

void TDevSlotItems::DoChanged()
{
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
}

// ---------------------------------------------------------------------------------------------------------
// TCustomDevSlotItemsHolder

TCustomDevSlotItemsHolder::TCustomDevSlotItemsHolder(TComponent* AOwner)
    : TMyComponent(AOwner), FSlotItems(Create<TDevSlotItems>(AOwner))
{
}

TCustomDevSlotItemsHolder::~TCustomDevSlotItemsHolder() = default;

// Copies the contents into the holder's own collection and does not take over the pointer, so
// links registered with that collection stay in place.
void TCustomDevSlotItemsHolder::SetSlotItems(TDevSlotItems* Value)
{
    FSlotItems->Assign(Value);
}

void TCustomDevSlotItemsHolder::SetExtendedDeviceStatus(Byte Value)
{
    if (Value == FExtendedDeviceStatus)
        return;
    FExtendedDeviceStatus = Value;
    // The status byte lies outside the collection, but its change is reported through it as a
    // change of the whole, with no single slot named.
    FSlotItems->Update(nullptr);
}

void TCustomDevSlotItemsHolder::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TCustomDevSlotItemsHolder*>(Source);
    if (!source) {
        TMyComponent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    SetExtendedDeviceStatus(source->FExtendedDeviceStatus);
    FSlotItems->Assign(source->FSlotItems.get());
}

// ---------------------------------------------------------------------------------------------------------
// TDeviceComStatisticDataHolder

void TDeviceComStatisticDataHolder::Init()
{
    // The counters are set directly, so resetting them does not call Changed from here.
    TBasePropertyHolderToSubCommandEngine::Init();
    FTxCount = 0;
    FRxCount = 0;
    FLostRxCount = 0;
    FWrongCRCErrorRxCount = 0;
    FBusyDevCount = 0;
    FTestResult = -1;
}

// Counters arrive as new totals, not as increments, and an equal total is not reported.
void TDeviceComStatisticDataHolder::StoreCounter(Int64& aField, Int64 aValue)
{
    if (aField == aValue)
        return;
    aField = aValue;
    Changed();
}

void TDeviceComStatisticDataHolder::SetTxCount(Int64 Value)
{
    StoreCounter(FTxCount, Value);
}
void TDeviceComStatisticDataHolder::SetRxCount(Int64 Value)
{
    StoreCounter(FRxCount, Value);
}
void TDeviceComStatisticDataHolder::SetLostRxCount(Int64 Value)
{
    StoreCounter(FLostRxCount, Value);
}
void TDeviceComStatisticDataHolder::SetWrongCRCErrorRxCount(Int64 Value)
{
    StoreCounter(FWrongCRCErrorRxCount, Value);
}
void TDeviceComStatisticDataHolder::SetBusyDevCount(Int64 Value)
{
    StoreCounter(FBusyDevCount, Value);
}

void TDeviceComStatisticDataHolder::SetTestResult(Integer Value)
{
    if (Value == FTestResult)
        return;
    FTestResult = Value;
    Changed();
}

void TDeviceComStatisticDataHolder::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TDeviceComStatisticDataHolder*>(Dest);
    if (!dest) {
        TBasePropertyHolderToSubCommandEngine::AssignTo(Dest);
        return;
    }
    dest->FTxCount = FTxCount;
    dest->FRxCount = FRxCount;
    dest->FLostRxCount = FLostRxCount;
    dest->FWrongCRCErrorRxCount = FWrongCRCErrorRxCount;
    dest->FBusyDevCount = FBusyDevCount;
    dest->FTestResult = FTestResult;
    // One report after all fields are copied, sent even if nothing differed.
    dest->Changed();
}
