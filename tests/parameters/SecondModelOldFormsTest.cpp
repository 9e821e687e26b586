// The second model's holder in its older forms: the value file with "," numbers and the value snapshot as
// XML text.
#include "parameters/ParameterHolderV3.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SecondModelOldFormsTestFile {

using namespace ParameterHolderV3;

namespace {

// Saving writes this name with kTypeID into the TypeInfo element, and loading compares both with
// what the caller passes. A file for another ID or name is refused, with a separate code for each.
const QString kTypeName = QStringLiteral("Y320");
constexpr Integer kTypeID = 38716;

// A float level in metres (unit code 45), a two-segment mode, an integer count, a byte and a text.
TOwnedPtr<TParameterHolderV3> NewHolder()
{
    // Add's first argument is the number the typed getters use, and its third is the number in the
    // stored texts. The integer added with 4 and 7 is reached by GetItemIntegerType(4) but is
    // stored as ID 7. Mixing the two numberings would address the wrong parameter.
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    TParameterItemsPHV3* items = holder->Parameters();
    auto* level = static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 1, pst_NotSegmented));
    level->SetValue(-2.5);
    level->SetValueUnit(QStringLiteral("m"));
    level->SetValueUnitCode(45);
    // Segments A and B together make one device parameter with number 2. The holder therefore
    // counts five device parameters, and 31 is the value of the pair, not of one segment.
    TRealParamItem* mode =
        items->AddNewParameters(2, ptype_Segmented, ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentB));
    mode->SetCaptionName(QStringLiteral("Mode"));
    mode->SetValue(31);
    static_cast<TIntegerParamItem*>(items->Add(4, ptype_Integer, 7, pst_NotSegmented))->SetValue(-40000);
    static_cast<TByteParamItem*>(items->Add(5, ptype_Byte, 8, pst_NotSegmented))->SetValue(200);
    static_cast<TStringParamItem*>(items->Add(6, ptype_String, 3, pst_NotSegmented))->SetValue(QStringLiteral("TAG 1"));
    return holder;
}

// The same parameters holding other values.
TOwnedPtr<TParameterHolderV3> ChangedHolder()
{
    // Starting from NewHolder keeps numbers and types identical, so what one holder saves fits the
    // other. All five values differ, and the level's unit code is 44 instead of 45, so a load that
    // skipped something would show.
    auto holder = NewHolder();
    TParameterItemsPHV3* items = holder->Parameters();
    items->GetItemFloatType(0)->SetValue(9.75);
    items->GetItemFloatType(0)->SetValueUnitCode(44);
    // The two-segment parameter is set through the device list, by its device number 2. The other
    // four are set through their typed items.
    items->RealParameterItems()->GetItemByParamNumberID(2)->SetValue(12);
    items->GetItemIntegerType(4)->SetValue(5);
    items->GetItemByteType(5)->SetValue(1);
    items->GetItemStringType(6)->SetValue(QStringLiteral("OTHER"));
    return holder;
}

// Number, value text and (with aUnit) unit code of every device parameter.
std::vector<std::string> Values(TParameterHolderV3* aHolder, bool aUnit = true)
{
    // The result serves as a fingerprint of a holder: two holders agree when the vectors are
    // equal. Tests of the old file pass aUnit as false, because that form stores no unit codes and
    // the 45 and 44 of the two holders would differ.
    std::vector<std::string> out;
    TRealParamItems* devices = aHolder->Parameters()->RealParameterItems();
    for (int i = 0; i < devices->Count(); ++i) {
        TRealParamItem* d = devices->GetItem(i);
        out.push_back(std::to_string(d->ParameterNumberID()) + "=" + d->ValueInStr().toStdString()
                      + (aUnit ? "/" + std::to_string(d->ValueUnitCode()) : std::string()));
    }
    return out;
}

// The buffer writes straight into the local array, so the array has to be declared first and
// outlive it.
QByteArray SaveOld(TParameterHolderV3* aHolder)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    aHolder->SaveToStreamOld(&buffer, kTypeID, kTypeName);
    return bytes;
}

// Returns what the loader returns: the number of entries applied, or one of the OldFile codes on
// refusal. The bytes are copied because QBuffer takes a pointer to a non-const array. Only the
// type name can be varied here; a wrong type ID is tested by altering the file.
int LoadOld(TParameterHolderV3* aHolder, const QByteArray& aBytes, const QString& aTypeName = kTypeName)
{
    QByteArray bytes = aBytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return aHolder->LoadFromStreamOld(&buffer, kTypeID, aTypeName);
}

// Replaces all occurrences, so one call can rename an attribute or element part throughout. The
// check that aFrom occurs matters: if the written form changed, a damage case would otherwise run
// on an undamaged text and fail for a misleading reason.
QByteArray Replaced(QByteArray aText, const char* aFrom, const char* aTo)
{
    EXPECT_TRUE(aText.contains(aFrom)) << aFrom;
    return aText.replace(aFrom, aTo);
}

} // namespace

// Saves with a fixed clock, looks for the expected fragments, then loads the bytes into a holder
// with other values, first unchanged and then with another separator.
TEST(SecondModelOldFileTest, SavedValuesReadBackWithTheirOwnSeparator)
{
    // The file records the time of saving, so the clock is fixed to make it predictable. 8:09:10
    // also shows that the h:mm:ss format gives the hour no leading zero. The replacement is not
    // tied to the holder, so it is taken back as soon as the file is written.
    SetNowFunction([] { return EncodeDateTime(2026, 3, 4, 8, 9, 10, 0); });
    auto holder = NewHolder();
    std::vector<std::string> events;
    holder->OnSaveStart = [&](TObject*) { events.push_back("start"); };
    // The handler receives the total first and the position second; the text turns them round, so
    // position 1 of 5 reads 1/5.
    holder->OnSaveProgress = [&](TObject*, Integer total, Integer at) {
        events.push_back(std::to_string(at) + "/" + std::to_string(total));
    };
    holder->OnSaveComplete = [&](TObject*, Integer n) { events.push_back("complete " + std::to_string(n)); };
    const QByteArray file = SaveOld(holder.get());
    SetNowFunction(nullptr);
    // Positions run from 0 to 4, one before the total, and the completion event alone carries the
    // full count of 5.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "0/5", "1/5", "2/5", "3/5", "4/5", "complete 5"}));

    // Numbers follow the separator named in the header, so -2.5 is stored as -2,5. The segmented
    // mode and the integer both carry Type 1 here, whereas the snapshot gives the mode Type 4.
    for (const char* part : {"<Parameter_Settings_File>", "<Title>parameter list</Title>",
                             "<Version>DTM Tarox2.1.2.42 szerint</Version>", "<ModuleVersion>4.7.0</ModuleVersion>",
                             "DecimalSeparator=\",\"", "TimeFormat=\"h:mm:ss\"", "Time=\"8:09:10\"",
                             "<FactoryInfo FactoryID=\"151\" FactoryName=\"QELMARO\" />",
                             "<TypeInfo TypeID=\"38716\" TypeName=\"Y320\" />", "<Record_Number>5</Record_Number>",
                             "<Item ID=\"1\" Type=\"0\" Value=\"-2,5\" />", "<Item ID=\"2\" Type=\"1\" Value=\"31\" />",
                             "<Item ID=\"7\" Type=\"1\" Value=\"-40000\" />", "<Item ID=\"8\" Type=\"2\" Value=\"200\" />",
                             // A text parameter keeps its text, not a number made of it.
                             "<Item ID=\"3\" Type=\"3\" Value=\"TAG 1\" />"})
        EXPECT_TRUE(file.contains(part)) << part << "\n" << file.constData();

    // The file carries values only; unit codes stay as they are.
    auto other = ChangedHolder();
    // The result 5 is the number of parameters that took a value.
    EXPECT_EQ(LoadOld(other.get(), file), 5);
    EXPECT_EQ(Values(other.get(), false), Values(holder.get(), false));
    // 44 is ChangedHolder's code; the saved holder had 45, so a load that touched units would fail
    // here.
    EXPECT_EQ(other->Parameters()->GetItemFloatType(0)->ValueUnitCode(), 44);
    // The type name is compared without letter case.
    other = ChangedHolder();
    EXPECT_EQ(LoadOld(other.get(), file, QStringLiteral("y320")), 5);

    // The file's own separator reads its numbers; an entry of a number the holder lacks applies to nothing.
    QByteArray dotted = Replaced(Replaced(file, "DecimalSeparator=\",\"", "DecimalSeparator=\".\""), "-2,5", "0.125");
    // The byte's entry now names number 99. The file still has five entries for a count of 5, so
    // it is accepted; four values apply and the byte keeps ChangedHolder's 1.
    dotted = Replaced(dotted, "<Item ID=\"8\"", "<Item ID=\"99\"");
    other = ChangedHolder();
    EXPECT_EQ(LoadOld(other.get(), dotted), 4);
    EXPECT_EQ(other->Parameters()->GetItemFloatType(0)->Value(), 0.125);
    EXPECT_EQ(other->Parameters()->GetItemByteType(5)->Value(), 1);
}

// Checks both stored forms for exact round trips, comparing doubles with EXPECT_EQ and no
// tolerance.
TEST(SecondModelOldFileTest, FloatsThatNeedAllTheirDigitsKeepThem)
{
    // 0.1 + 0.2 is not the same double as 0.3; it needs 17 significant digits
    // (0.30000000000000004) to read back unchanged. The values near 1e-300 and 1e300 make the
    // exponent pass through the text too.
    for (const double value : {1.0 / 3, 0.1 + 0.2, -1e-300, 123456789.123456789, 1e300}) {
        SCOPED_TRACE(value);
        auto holder = NewHolder();
        holder->Parameters()->GetItemFloatType(0)->SetValue(value);
        auto other = ChangedHolder();
        EXPECT_EQ(LoadOld(other.get(), SaveOld(holder.get())), 5);
        EXPECT_EQ(other->Parameters()->GetItemFloatType(0)->Value(), value);
        other = ChangedHolder();
        // The snapshot loader answers 1 for success, not a count, unlike the old file's loader,
        // which gives 5 for the same parameters.
        EXPECT_EQ(other->LoadParameterValuesFromXmlStr(holder->GetParameterValuesInXmlStr()), 1);
        EXPECT_EQ(other->Parameters()->GetItemFloatType(0)->Value(), value);
    }
}

// Damages one good file in a different way per case and expects both the matching code and an
// untouched holder.
TEST(SecondModelOldFileTest, ADamagedFileIsRefusedWithItsCodeAndChangesNothing)
{
    auto source = NewHolder();
    const QByteArray file = SaveOld(source.get());
    using H = TParameterHolderV3;
    // result is the exact code expected, so a file refused for the wrong reason also fails.
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int result;
    };
    // Renaming an element needs both its tags replaced, or the text would merely stop being XML
    // and yield another code. Several cases sit just past a limit: 256 for a byte that ends at
    // 255, or a count of 4 with five entries. In the item cases the other four entries stay
    // readable, so values applied before the whole file is checked could show up as a change.
    const std::vector<Case> cases = {
        {"truncated", file.left(file.size() * 2 / 3), H::OldFileUnreadable},
        {"empty", QByteArray(), H::OldFileUnreadable},
        {"an entity declaration",
         Replaced(file, "<Parameter_Settings_File>",
                  "<!DOCTYPE Parameter_Settings_File [<!ENTITY x \"2,5\">]><Parameter_Settings_File>"),
         H::OldFileUnreadable},
        {"another root", Replaced(Replaced(file, "<Parameter_Settings_File>", "<Block>"), "</Parameter_Settings_File>",
                                  "</Block>"),
         H::OldFileRootMissing},
        {"no header", Replaced(Replaced(file, "<Header>", "<Head>"), "</Header>", "</Head>"), H::OldFileHeaderIncomplete},
        {"a module version of two parts", Replaced(file, "4.7.0</ModuleVersion>", "4.7</ModuleVersion>"),
         H::OldFileUnreadable},
        {"no number format", Replaced(file, "<LocalSettings ", "<Local "), H::OldFileHeaderIncomplete},
        {"another device type", Replaced(file, "TypeID=\"38716\"", "TypeID=\"12\""), H::OldFileTypeIDMismatch},
        {"another type name", Replaced(file, "TypeName=\"Y320\"", "TypeName=\"YK320\""), H::OldFileTypeNameMismatch},
        {"a count that is no number", Replaced(file, "<Record_Number>5<", "<Record_Number>five<"),
         H::OldFileRecordNumberBad},
        {"an entry more than counted", Replaced(file, "<Record_Number>5<", "<Record_Number>4<"),
         H::OldFileRecordNumberBad},
        {"a float that does not read", Replaced(file, "Value=\"-2,5\"", "Value=\"-2.5.1\""), H::OldFileItemDamaged},
        {"a byte beyond its range", Replaced(file, "Value=\"200\"", "Value=\"256\""), H::OldFileItemDamaged},
        {"an unknown value type", Replaced(file, "Type=\"2\"", "Type=\"9\""), H::OldFileItemDamaged},
        {"an entry without number", Replaced(file, "<Item ID=\"7\"", "<Item"), H::OldFileItemDamaged},
        {"another element among the entries", Replaced(file, "<Item ID=\"7\"", "<Other ID=\"7\""),
         H::OldFileItemDamaged},
        {"no data", Replaced(Replaced(file, "<Parameters_Data>", "<Data>"), "</Parameters_Data>", "</Data>"),
         H::OldFileDataMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh holder per case keeps one failure from affecting the next. Its values differ
        // from those in the file, so even a single applied entry shows. The comparison includes
        // unit codes.
        auto holder = ChangedHolder();
        const std::vector<std::string> before = Values(holder.get());
        EXPECT_EQ(LoadOld(holder.get(), c.bytes), c.result);
        EXPECT_EQ(Values(holder.get()), before);
    }
}

// Uses real files in a temporary folder that QTemporaryDir removes at the end. The last argument
// of SaveToFileOld permits overwriting; the result is the number of entries saved, or 0 when
// nothing was written.
TEST(SecondModelOldFileTest, FilesAreWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("a/b"));
    const QString name = QStringLiteral("values.par");
    auto holder = NewHolder();
    // An empty file name is refused even with overwriting permitted.
    EXPECT_EQ(holder->SaveToFileOld(QString(), folder, kTypeID, kTypeName, true), 0);
    EXPECT_EQ(holder->SaveToFileOld(name, folder, kTypeID, kTypeName, false), 5); // the folder is made
    QFile written(folder + QStringLiteral("/") + name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray first = written.readAll();
    written.close();

    auto other = ChangedHolder();
    // This holder has other values than the one that wrote the file, so an overwrite would change
    // the bytes compared below.
    EXPECT_EQ(other->SaveToFileOld(name, folder, kTypeID, kTypeName, false), 0); // exists, not overwritten
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), first);
    written.close();
    // Hidden entries are listed too, so a leftover temporary file with a dot name would also be
    // counted.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size() == 1); // no temporary file left

    // A missing file gives 0 and leaves the holder usable; the next call loads the five values
    // into the same holder.
    EXPECT_EQ(other->LoadFromFileOld(QStringLiteral("missing.par"), folder, kTypeID, kTypeName), 0);
    EXPECT_EQ(other->LoadFromFileOld(name, folder, kTypeID, kTypeName), 5);
    EXPECT_EQ(Values(other.get(), false), Values(holder.get(), false));

    // A folder where the file should be: nothing written, and no success reported.
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("taken.par")));
    // Overwriting is permitted here, so the refusal comes from the folder standing in the way and
    // not from the overwrite rule.
    EXPECT_EQ(holder->SaveToFileOld(QStringLiteral("taken.par"), folder, kTypeID, kTypeName, true), 0);
}

// ---------------------------------------------------------------------------------------------------------

TEST(SecondModelValueSnapshotTest, TheSnapshotTextRoundTrips)
{
    // The snapshot holds caption, type, value and unit code per device parameter, with a decimal
    // point in its numbers. Segments follow as child elements of their parameter.
    auto holder = NewHolder();
    const QString text = holder->GetParameterValuesInXmlStr();
    for (const char* part :
         {"<PHSMainRoot>", "<ParamHSettingsInXMLStr Record_Number=\"5\">",
          "<Item PID=\"1\" CaptionName=\"\" Type=\"0\" Value=\"-2.5\" UnitCode=\"45\" />",
          "<Item PID=\"2\" CaptionName=\"Mode\" Type=\"4\" Value=\"31\" UnitCode=\"0\">", "<DigA ID=\"1\" UnitCode=\"0\" />",
          "<DigB ID=\"2\" UnitCode=\"0\" />", "Type=\"3\" Value=\"TAG 1\""})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    // The mode has segments A and B only, so no element for a third may appear.
    EXPECT_FALSE(text.contains(QLatin1String("DigC")));

    auto other = ChangedHolder();
    EXPECT_EQ(other->LoadParameterValuesFromXmlStr(text), 1);
    // Unit codes are compared as well, since the snapshot stores them: the level's code goes from
    // 44 back to 45.
    EXPECT_EQ(Values(other.get()), Values(holder.get()));

    // Other names for the two elements.
    const QString named = holder->GetParameterValuesInXmlStr(QStringLiteral("Values"), QStringLiteral("Top"));
    other = ChangedHolder();
    // With the default names the renamed elements are not found, so the load fails and leaves
    // nothing applied that the next call relies on.
    EXPECT_EQ(other->LoadParameterValuesFromXmlStr(named), 0);
    EXPECT_EQ(other->LoadParameterValuesFromXmlStr(named, false, QStringLiteral("Values"), QStringLiteral("Top")), 1);
    EXPECT_EQ(Values(other.get()), Values(holder.get()));
}

// Runs damaged texts through the loader and expects 0 with nothing changed, then shows what
// skipping does to one of the same texts.
TEST(SecondModelValueSnapshotTest, ADamagedSnapshotChangesNothing)
{
    auto source = NewHolder();
    const QByteArray text = source->GetParameterValuesInXmlStr().toUtf8();
    // skip is handed to the loader as its second argument: false refuses the whole text at the
    // first bad entry, true passes over bad entries.
    struct Case
    {
        const char* what;
        QByteArray text;
        bool skip;
        int result;
    };
    // A comma does not read here, because the snapshot names no separator of its own. The text is
    // used twice: refused in the table below and partly applied at the end.
    const QByteArray badFloat = Replaced(text, "Value=\"-2.5\"", "Value=\"-2,5\"");
    // This form is stricter than the old file: a number the holder lacks, 99 here, refuses the
    // snapshot instead of being passed over. 300 does not fit the unit code's byte, which ends at
    // 255. The last case skips both of its entries, and with nothing left to apply the result is
    // 0, not 1.
    const std::vector<Case> cases = {
        {"truncated", text.left(text.size() / 2), false, 0},
        {"not XML", "Record_Number=5", false, 0},
        {"another document element", Replaced(Replaced(text, "<PHSMainRoot>", "<Main>"), "</PHSMainRoot>", "</Main>"),
         false, 0},
        {"no snapshot element", Replaced(text, "ParamHSettingsInXMLStr", "Other"), false, 0},
        {"no count", Replaced(text, " Record_Number=\"5\"", ""), false, 0},
        {"more counted than held", Replaced(text, "Record_Number=\"5\"", "Record_Number=\"6\""), false, 0},
        {"a number the holder lacks", Replaced(text, "<Item PID=\"1\"", "<Item PID=\"99\""), false, 0},
        {"another kind", Replaced(text, "PID=\"1\" CaptionName=\"\" Type=\"0\"", "PID=\"1\" CaptionName=\"\" Type=\"1\""),
         false, 0},
        {"a value that does not read", badFloat, false, 0},
        {"a unit code beyond a byte", Replaced(text, "UnitCode=\"45\"", "UnitCode=\"300\""), false, 0},
        {"every entry damaged, skipping",
         "<PHSMainRoot><ParamHSettingsInXMLStr Record_Number=\"2\"><Item PID=\"1\"/><Item/>"
         "</ParamHSettingsInXMLStr></PHSMainRoot>",
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = ChangedHolder();
        const std::vector<std::string> before = Values(holder.get());
        EXPECT_EQ(holder->LoadParameterValuesFromXmlStr(QString::fromUtf8(c.text), c.skip), c.result);
        EXPECT_EQ(Values(holder.get()), before);
    }

    // Skipping, the damaged entry is passed over and the others apply.
    auto holder = ChangedHolder();
    // The result stays 1 although only four of five entries apply, so it does not tell a caller
    // that something was skipped.
    EXPECT_EQ(holder->LoadParameterValuesFromXmlStr(QString::fromUtf8(badFloat), true), 1);
    // 9.75 is ChangedHolder's own value, kept because the level's entry was the damaged one; the
    // text and integer below come from the snapshot.
    EXPECT_EQ(holder->Parameters()->GetItemFloatType(0)->Value(), 9.75);
    EXPECT_EQ(holder->Parameters()->GetItemStringType(6)->Value(), QStringLiteral("TAG 1"));
    EXPECT_EQ(holder->Parameters()->GetItemIntegerType(4)->Value(), -40000);
}

} // namespace SecondModelOldFormsTestFile
