/*
 * Holds the identification data of one device and translates between the codes and names of
 * factories and device types. The free functions search fixed tables, one pair with the program's
 * own names and one with the customer's, and treat one private label combination of factory and
 * type as the maker's own. In TDeviceIdentData a setter compares first, then brings linked fields
 * into step and normally ends in DoChanged, which marks the data valid and calls OnChanged. Two
 * auto-complement switches decide whether the factory and type names follow their codes or can be
 * set by hand.
 */
#include "foundation/DeviceIdentData.h"

#include "platform/DateUtils.h"
#include "platform/SysUtils.h"

#include <array>
#include <cmath>
#include <span>

namespace {

// Name must not be null, because IDOf reads its first character. An unnamed row holds an empty
// text, and a table that starts value-initialized has to fill every row.
struct TNameRow
{
    Word ID;
    const char* Name;
};

// Codes 1 to 166 in order. Only the names this program knows stand here; a row without a name counts as not
// in the table, so its code is shown as a number.
constexpr int FactoryRowCount = 166;

constexpr std::array<TNameRow, FactoryRowCount> MakeFactoryTable(const char* qelmaroName, const char* privateLabelName)
{
    // Row i holds code i + 1, so a code's row is at code - 1. Both factory constants must lie
    // between 1 and 166; otherwise the tables, being constexpr, would not compile.
    std::array<TNameRow, FactoryRowCount> rows{};
    for (int i = 0; i < FactoryRowCount; ++i)
        rows[static_cast<size_t>(i)] = {static_cast<Word>(i + 1), ""};
    rows[QelmaroFactoryID - 1].Name = qelmaroName;
    rows[PrivateLabelFactoryID - 1].Name = privateLabelName;
    return rows;
}

constexpr std::array<TNameRow, FactoryRowCount> FactoryTable = MakeFactoryTable("QELMARO", "");

constexpr std::array<TNameRow, FactoryRowCount + 1> MakeLabelingFactoryTable()
{
    std::array<TNameRow, FactoryRowCount + 1> rows{};
    // In the customer's edition the maker's code and the private label code both show the
    // customer's company name.
    const auto base = MakeFactoryTable(CustomerEdition::CompanyName, CustomerEdition::CompanyName);
    for (int i = 0; i < FactoryRowCount; ++i)
        rows[static_cast<size_t>(i)] = base[static_cast<size_t>(i)];
    // Code 211 lies outside the run from 1 to 166 and takes the one extra row at the end.
    rows[FactoryRowCount] = {211, CustomerEdition::FurtherManufacturerName};
    return rows;
}

constexpr std::array<TNameRow, FactoryRowCount + 1> LabelingFactoryTable = MakeLabelingFactoryTable();

// The maker's models, in the table's order. Types whose name is not known stay in the table unnamed.
constexpr std::array<TNameRow, 21> DevTypeTable = {{
    {1, ""},  {2, "LC330"}, {3, "LN330"}, {4, "LP330"}, {5, ""},        {6, ""},     {7, ""},
    {8, ""},  {9, ""},      {10, ""},     {11, ""},     {12, "Y310"},   {18, ""},    {19, ""},
    {20, ""}, {21, ""},     {30, ""},     {31, ""},     {236, "TM450"}, {38669, ""}, {32, ""},
}};

// The customer's edition of the model table: the customer's model numbers for its families, then two more.
constexpr std::array<TNameRow, 23> LabelingDevTypeTable = {{
    {1, ""},
    {2, "LC330"},
    {3, CustomerEdition::ModelNumberLN330},
    {4, CustomerEdition::ModelNumberLP330},
    {5, ""},
    {6, ""},
    {7, ""},
    {8, ""},
    {9, ""},
    {10, ""},
    {11, ""},
    {12, CustomerEdition::ModelNumberY310},
    {18, ""},
    {19, ""},
    {20, ""},
    {21, ""},
    {30, ""},
    {31, ""},
    {236, CustomerEdition::ModelNumberTM450},
    {38669, ""},
    {32, ""},
    {38718, "TM750"},
    {38716, CustomerEdition::ModelNumberY320},
}};

// The name of the code's row; empty when the code is missing or unnamed.
QString NameOf(std::span<const TNameRow> table, Word id)
{
    // Searched row by row because the tables are not all sorted: in the model tables 32 stands
    // after 38669.
    for (const TNameRow& row : table)
        if (row.ID == id)
            return QString::fromUtf8(row.Name);
    return {};
}

// The code of the first row with that name; -1 when none. An empty name matches nothing.
int IDOf(std::span<const TNameRow> table, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (const TNameRow& row : table)
        if (row.Name[0] != '\0' && name.compare(QString::fromUtf8(row.Name), Qt::CaseInsensitive) == 0)
            return row.ID;
    // The result is an int so that -1 stays apart from every possible Word code.
    return -1;
}

bool IsPrivateLabel(Word factoryID, Word devTypeID)
{
    return factoryID == PrivateLabelFactoryID && devTypeID == PrivateLabelDevTypeID;
}

QString FactoryStr(std::span<const TNameRow> table, Word factoryID, Word devTypeID)
{
    // The private label combination is shown under the maker's name. Only the local copy of the
    // code changes.
    if (IsPrivateLabel(factoryID, devTypeID))
        factoryID = QelmaroFactoryID;
    const QString name = NameOf(table, factoryID);
    if (!name.isEmpty())
        return name;
    // An unlisted factory appears as its number, with at least two digits, once a device type is
    // known: 200 gives "200". With type 0 it gives an empty text.
    return devTypeID != 0 ? Format(QStringLiteral("%0.2d"), {static_cast<int>(factoryID)}) : QString();
}

QString DevTypeStr(std::span<const TNameRow> table, Word devTypeID, Word factoryID)
{
    if (IsPrivateLabel(factoryID, devTypeID))
        factoryID = QelmaroFactoryID;
    // The model tables describe the maker's devices only, so the same type code under another
    // factory has no name.
    return factoryID == QelmaroFactoryID ? NameOf(table, devTypeID) : QString();
}

bool SameDate(TDateTime a, TDateTime b)
{
    // NaN equals nothing here, not even another NaN, so SetDate treats every NaN it is given as a
    // change.
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

QString GetFactoryStrByID(Word aFactoryID, Word aDevTypeID)
{
    return FactoryStr(FactoryTable, aFactoryID, aDevTypeID);
}

Word GetFactoryIDByStr(const QString& aFactoryName, Word aDevTypeID)
{
    const QString privateLabelName = NameOf(FactoryTable, PrivateLabelFactoryID);
    // The private label's own name, given together with its type, leads to the maker's code, in
    // line with FactoryStr. The test for an empty name keeps an unnamed private label from
    // matching an empty aFactoryName.
    if (aDevTypeID == PrivateLabelDevTypeID && !privateLabelName.isEmpty()
        && aFactoryName.compare(privateLabelName, Qt::CaseInsensitive) == 0)
        return QelmaroFactoryID;
    const int id = IDOf(FactoryTable, aFactoryName);
    // 0 can mean "not found" because the codes in the table start at 1. Without this step the -1
    // would turn into code 65535.
    return id < 0 ? 0 : static_cast<Word>(id);
}

QString GetDevTypeStrByID(Word aDevTypeID, Word aFactoryID)
{
    return DevTypeStr(DevTypeTable, aDevTypeID, aFactoryID);
}

bool IsKnownDevTypeID(Word aDevTypeID, Word aFactoryID)
{
    // A type that is in the table without a name counts as unknown.
    return !GetDevTypeStrByID(aDevTypeID, aFactoryID).isEmpty();
}

// Returns the unnamed types too, in table order, so a code from this list can still fail
// IsKnownDevTypeID.
std::vector<Word> GetDevTypeTableIDs()
{
    std::vector<Word> ids;
    ids.reserve(DevTypeTable.size());
    for (const TNameRow& row : DevTypeTable)
        ids.push_back(row.ID);
    return ids;
}

Word GetDevTypeIDByStr(const QString& aDevTypeName, Word aFactoryID)
{
    // Under the private label factory only the name of the private label type is accepted; it is
    // then looked up as a type of the maker. Other names under that factory give 0.
    if (aFactoryID == PrivateLabelFactoryID && !aDevTypeName.isEmpty()
        && aDevTypeName.compare(NameOf(DevTypeTable, PrivateLabelDevTypeID), Qt::CaseInsensitive) == 0)
        aFactoryID = QelmaroFactoryID;
    if (aFactoryID != QelmaroFactoryID)
        return 0;
    const int id = IDOf(DevTypeTable, aDevTypeName);
    return id < 0 ? 0 : static_cast<Word>(id);
}

QString GetLabelingFactoryStrByID(Word aFactoryID, Word aDevTypeID)
{
    return FactoryStr(LabelingFactoryTable, aFactoryID, aDevTypeID);
}

QString GetLabelingDevTypeStrByID(Word aDevTypeID, Word aFactoryID)
{
    return DevTypeStr(LabelingDevTypeTable, aDevTypeID, aFactoryID);
}

bool IsLabelingDevTypeID(Word aDevTypeID, Word aFactoryID)
{
    // Uses the customer's table, which also lists 38718 and 38716; IsKnownDevTypeID does not find
    // these two.
    return !GetLabelingDevTypeStrByID(aDevTypeID, aFactoryID).isEmpty();
}

// ---------------------------------------------------------------------------------------------------------

TDeviceIdentData::TDeviceIdentData(TComponent* AOwner) : TComponent(AOwner)
{
    InitDefaults();
}

void TDeviceIdentData::InitDefaults()
{
    // The fields are written directly, so no handler is called and the data stays invalid until
    // the first DoChanged. The auto-complement switches are not touched.
    FDeviceHARTRev = 5;
    FFactoryID = QelmaroFactoryID;
    FFactoryName = GetFactoryStrByID(QelmaroFactoryID, 0);
    FTypeID = 0;
    FTypeName.clear();
    FDevID = 0;
    FSerialNumber.clear();
    FDevSerialNumberEQDevID = true;
    FFinalAssemblyNumber = 0;
    FTag.clear();
    FLongTag.clear();
    FDescriptor.clear();
    FMessages.clear();
    FDate = 0;
    FShortAddress = 0;
    FMaxPossibleDevShortAddress = 63;
    FSubTypeID = 0;
    FSubTypeName.clear();
    FPrivateLabelDistributorCode = 0;
    FDevFwInfo = {};
    FDevicePartNumber.clear();
    FDeviceElteroSzam.clear();
    FDeviceSensorSerialNumber.clear();
    FValid = false;
}

void TDeviceIdentData::ClearInit()
{
    // Unless BothAutoComplementsOff answers true, all values stay and only the valid mark goes.
    // Even when it does, FDevID, the final assembly number, the HART revision and the subtype keep
    // their values. OnChanged is not called in either case.
    if (BothAutoComplementsOff()) {
        FFactoryID = 0;
        FTypeID = 0;
        FFactoryName.clear();
        FTypeName.clear();
        FSerialNumber.clear();
        FTag.clear();
        FLongTag.clear();
        FDescriptor.clear();
        FMessages.clear();
        FDate = 0;
        FShortAddress = 0;
        FDevFwInfo = {};
        FDevicePartNumber.clear();
        FDeviceElteroSzam.clear();
        FDeviceSensorSerialNumber.clear();
    }
    FValid = false;
}

void TDeviceIdentData::DoChanged()
{
    // Set before the handler runs, so the handler already sees valid data.
    FValid = true;
    if (OnChanged)
        OnChanged(this);
}

void TDeviceIdentData::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TDeviceIdentData*>(Dest);
    if (!dest) {
        TComponent::AssignTo(Dest);
        return;
    }
    // Copied past the setters, which would rewrite linked fields, such as the names after a code,
    // and report each step. The auto-complement switches of the destination stay as they are.
    dest->FDeviceHARTRev = FDeviceHARTRev;
    dest->FFactoryID = FFactoryID;
    dest->FFactoryName = FFactoryName;
    dest->FTypeID = FTypeID;
    dest->FTypeName = FTypeName;
    dest->FDevID = FDevID;
    // Taken from the getter, because the field can lag behind while the serial number is tied to
    // FDevID.
    dest->FSerialNumber = SerialNumber();
    dest->FDevSerialNumberEQDevID = FDevSerialNumberEQDevID;
    dest->FFinalAssemblyNumber = FFinalAssemblyNumber;
    dest->FTag = FTag;
    dest->FLongTag = FLongTag;
    dest->FDescriptor = FDescriptor;
    dest->FMessages = FMessages;
    dest->FDate = FDate;
    dest->FShortAddress = FShortAddress;
    dest->FMaxPossibleDevShortAddress = FMaxPossibleDevShortAddress;
    dest->FSubTypeID = FSubTypeID;
    dest->FSubTypeName = FSubTypeName;
    dest->FPrivateLabelDistributorCode = FPrivateLabelDistributorCode;
    dest->FDevFwInfo = FDevFwInfo;
    dest->FDevicePartNumber = FDevicePartNumber;
    dest->FDeviceElteroSzam = FDeviceElteroSzam;
    dest->FDeviceSensorSerialNumber = FDeviceSensorSerialNumber;
    // One report covers the whole copy. It also marks the destination valid, whatever the state of
    // the source.
    dest->DoChanged();
}

void TDeviceIdentData::SetDeviceHARTRev(Integer Value)
{
    if (Value == FDeviceHARTRev)
        return;
    // The limit is applied without a report of its own, so the DoChanged at the end covers both
    // changes. Going from revision 7 to 5 with address 20 sets the limit to 15 and the address to
    // 15.
    FDeviceHARTRev = Value;
    // HART 5 devices answer polling addresses 0 to 15 only; from HART 6 on 0 to 63.
    if (Value > 5)
        ApplyMaxPossibleDevShortAddress(63);
    else
        ApplyMaxPossibleDevShortAddress(15);
    DoChanged();
}

void TDeviceIdentData::SetFactoryID(Word Value)
{
    if (Value == FFactoryID)
        return;
    FFactoryID = Value;
    // A new code of 0 leaves the present name standing. The type name is looked up again as well,
    // since it depends on the factory.
    if (FFactoryNameAutoComplementByFactoryID && Value != 0)
        FFactoryName = GetFactoryStrByID(Value, FTypeID);
    if (FDeviceTypeNameAutoComplementByDeviceTypeID && FTypeID != 0)
        FTypeName = GetDevTypeStrByID(FTypeID, Value);
    DoChanged();
}

void TDeviceIdentData::SetFactoryName(const QString& Value)
{
    if (Value == FFactoryName)
        return;
    // While the name follows a code that is set, a name from outside is ignored. With code 0 it is
    // accepted and may supply the code.
    if (FFactoryNameAutoComplementByFactoryID && FFactoryID != 0)
        return;
    FFactoryName = Value;
    // An unknown name keeps the code held so far. The code is written directly because
    // SetFactoryID could replace the name just given and would report a second time.
    if (const Word id = GetFactoryIDByStr(Value, FTypeID); id != 0)
        FFactoryID = id;
    DoChanged();
}

void TDeviceIdentData::SetTypeID(Word Value)
{
    if (Value == FTypeID)
        return;
    FTypeID = Value;
    // The factory name depends on the type through the private label combination and the number
    // form. Type 0 is looked up too: an unlisted factory 200 then changes from "200" to an empty
    // name, and the type name becomes empty because no row has code 0.
    if (FFactoryNameAutoComplementByFactoryID)
        FFactoryName = GetFactoryStrByID(FFactoryID, Value);
    if (FDeviceTypeNameAutoComplementByDeviceTypeID)
        FTypeName = GetDevTypeStrByID(Value, FFactoryID);
    DoChanged();
}

void TDeviceIdentData::SetTypeName(const QString& Value)
{
    if (Value == FTypeName)
        return;
    // The same rule as for the factory name: with the switch on, a name is accepted only while no
    // type code is set.
    if (FDeviceTypeNameAutoComplementByDeviceTypeID && FTypeID != 0)
        return;
    FTypeName = Value;
    // The search depends on the factory held at this moment, so the factory should be set before
    // the type name. When nothing is found the old type code stays.
    if (const Word id = GetDevTypeIDByStr(Value, FFactoryID); id != 0)
        FTypeID = id;
    DoChanged();
}

void TDeviceIdentData::SetDevID(Cardinal Value)
{
    if (Value == FDevID)
        return;
    FDevID = Value;
    if (FDevSerialNumberEQDevID)
        FSerialNumber = QString::number(Value);
    DoChanged();
}

QString TDeviceIdentData::SerialNumber() const
{
    // Worked out on each call while the two are tied. After InitDefaults the field is empty, yet
    // this returns "0", the text of FDevID.
    return FDevSerialNumberEQDevID ? QString::number(FDevID) : FSerialNumber;
}

void TDeviceIdentData::SetSerialNumber(const QString& Value)
{
    // While the serial number is tied to the device ID, a value from outside is ignored without
    // any report.
    if (FDevSerialNumberEQDevID || Value == FSerialNumber)
        return;
    FSerialNumber = Value;
    DoChanged();
}

void TDeviceIdentData::SetDevSerialNumberEQDevID(bool Value)
{
    if (Value == FDevSerialNumberEQDevID)
        return;
    FDevSerialNumberEQDevID = Value;
    // Tying the two overwrites the stored serial number; untying them later does not bring the old
    // one back.
    if (Value)
        FSerialNumber = QString::number(FDevID);
}

void TDeviceIdentData::SetFinalAssemblyNumber(Cardinal Value)
{
    if (Value == FFinalAssemblyNumber)
        return;
    FFinalAssemblyNumber = Value;
    DoChanged();
}

// Shared by the setters of texts that have no linked field. Field must be a member of this object,
// since it is written before the report goes out.
void TDeviceIdentData::SetText(QString& Field, const QString& Value)
{
    if (Value == Field)
        return;
    Field = Value;
    DoChanged();
}

void TDeviceIdentData::SetTag(const QString& Value)
{
    SetText(FTag, Value);
}

void TDeviceIdentData::SetLongTag(const QString& Value)
{
    SetText(FLongTag, Value);
}

void TDeviceIdentData::SetDescriptor(const QString& Value)
{
    SetText(FDescriptor, Value);
}

void TDeviceIdentData::SetMessages(const QString& Value)
{
    SetText(FMessages, Value);
}

void TDeviceIdentData::SetDate(TDateTime Value)
{
    if (SameDate(Value, FDate))
        return;
    FDate = Value;
    DoChanged();
}

Word TDeviceIdentData::GetDateYear() const
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(FDate, year, month, day);
    return year;
}

Word TDeviceIdentData::GetDateMonth() const
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(FDate, year, month, day);
    return month;
}

Word TDeviceIdentData::GetDateDay() const
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(FDate, year, month, day);
    return day;
}

void TDeviceIdentData::SetShortAddress(Byte Value)
{
    // An address above the limit is ignored and not clamped: with a limit of 15, a value of 16
    // leaves the old address.
    if (Value == FShortAddress || Value > FMaxPossibleDevShortAddress)
        return;
    FShortAddress = Value;
    DoChanged();
}

// Returns true only when the new limit pulled the address down, and leaves the report to the
// caller. A limit of 15 turns address 20 into 15 and gives true; address 7 stays and gives false.
bool TDeviceIdentData::ApplyMaxPossibleDevShortAddress(Byte Value)
{
    if (Value == FMaxPossibleDevShortAddress)
        return false;
    FMaxPossibleDevShortAddress = Value;
    if (FShortAddress <= Value)
        return false;
    FShortAddress = Value;
    return true;
}

void TDeviceIdentData::SetMaxPossibleDevShortAddress(Byte Value)
{
    // A new limit that leaves the address alone is stored without a report.
    if (ApplyMaxPossibleDevShortAddress(Value))
        DoChanged();
}

void TDeviceIdentData::SetSubTypeID(Word Value)
{
    if (Value == FSubTypeID)
        return;
    FSubTypeID = Value;
    DoChanged();
}

void TDeviceIdentData::SetSubTypeName(const QString& Value)
{
    SetText(FSubTypeName, Value);
}

void TDeviceIdentData::SetPrivateLabelDistributorCode(Word Value)
{
    if (Value == FPrivateLabelDistributorCode)
        return;
    FPrivateLabelDistributorCode = Value;
    DoChanged();
}

void TDeviceIdentData::SetDevFwInfo(const TDevInfoDevStaticControllersFwVersionsType& Value)
{
    if (Value == FDevFwInfo)
        return;
    FDevFwInfo = Value;
    DoChanged();
}

void TDeviceIdentData::SetDevicePartNumber(const QString& Value)
{
    SetText(FDevicePartNumber, Value);
}

void TDeviceIdentData::SetDeviceElteroSzam(const QString& Value)
{
    SetText(FDeviceElteroSzam, Value);
}

void TDeviceIdentData::SetDeviceSensorSerialNumber(const QString& Value)
{
    SetText(FDeviceSensorSerialNumber, Value);
}

void TDeviceIdentData::SetFactoryNameAutoComplementByFactoryID(bool Value)
{
    if (Value == FFactoryNameAutoComplementByFactoryID)
        return;
    FFactoryNameAutoComplementByFactoryID = Value;
    // Switching off keeps the present name and opens it for setting by hand. Switching on takes
    // the name of the code at once, for code 0 as well, and reports only when the text differs.
    if (!Value)
        return;
    const QString name = GetFactoryStrByID(FFactoryID, FTypeID);
    if (name != FFactoryName) {
        FFactoryName = name;
        DoChanged();
    }
}

void TDeviceIdentData::SetDeviceTypeNameAutoComplementByDeviceTypeID(bool Value)
{
    if (Value == FDeviceTypeNameAutoComplementByDeviceTypeID)
        return;
    FDeviceTypeNameAutoComplementByDeviceTypeID = Value;
    if (!Value)
        return;
    // For a factory other than the maker, outside the private label combination, this is empty, so
    // switching on drops a type name set by hand.
    const QString name = GetDevTypeStrByID(FTypeID, FFactoryID);
    if (name != FTypeName) {
        FTypeName = name;
        DoChanged();
    }
}

QString FwVersionText(const TDevInfoFwVersionType& aVersion, bool aMainController)
{
    // Only the main controller's minor version is padded to two digits: versions 1, 2 and 5 give
    // "1:2.05" for it and "1:2.5" for the others.
    return Format(aMainController ? QStringLiteral("%d:%d.%0.2d") : QStringLiteral("%d:%d.%d"),
                  {static_cast<int>(aVersion.SpecVer), static_cast<int>(aVersion.MajorVer),
                   static_cast<int>(aVersion.MinorVer)});
}
