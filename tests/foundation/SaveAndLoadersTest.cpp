/*
 * Defines a minimal file kind on the save and load framework and drives it through whole saves and
 * loads of real files in a temporary folder. The fixture's Writer saves the selected rows of one
 * vector and its Reader loads the file into another, while a log records the events raised. Many
 * tests save a good file, edit its XML tree and load the result, so that one damage leads to one
 * error code. The locale formats and the clock are set before the loaders are made, and header
 * texts can therefore be compared literally.
 */
#include "foundation/SaveAndLoaders.h"

#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "foundation/ProgramVersion.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/XmlDoc.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <vector>
#include "support/QStringPrinter.h"

namespace {

// ---------------------------------------------------------------------------------------------------------
// A small file kind on the framework: root "Test_Data_File", data element "Test_Data" with one "Item" per
// selected row ("Text", "Value" in the file's decimal separator). A row with an empty text cannot be applied.

struct TestRow
{
    QString Text;
    double Value = 0;
    bool Selected = true;
    // Selected takes no part, because a loaded row has the default true whatever the saved row
    // held.
    bool operator==(const TestRow& o) const { return Text == o.Text && Value == o.Value; }
    friend void PrintTo(const TestRow& r, std::ostream* os) { *os << r.Text.toStdString() << "=" << r.Value; }
};
using TestRows = std::vector<TestRow>;

// A save writes this name as the document element. A load uses it twice: to tell the kind of a
// file by its content, and then to find the root.
const QString RootName = QStringLiteral("Test_Data_File");
const QString DataName = QStringLiteral("Test_Data");

// Settings with their own title and extension that narrow the permitted save types. The override
// is consulted when the default save type is set, also through Assign, and a refused value leaves
// the earlier one in place: after CSV, an attempt to set text still reads back as CSV.
class TTestDataSettings : public TDeviceFajlSaveLoadSettings
{
public:
    explicit TTestDataSettings(TComponent* AOwner) : TDeviceFajlSaveLoadSettings(AOwner)
    {
        SetTitle(QStringLiteral("Test data"));
        SetDefaultFileExt(QStringLiteral(".tst"));
    }
    // This kind has no text form.
    bool IsValidDefaultSaveFileType(TDefaultSaveFajlTypes Value) const override { return Value != dsft_TEXTFile; }
};

// Holds both directions, so one instance can save as well as load. The base supplies the file
// checks, the header, the checksum and the event reporting; this class supplies the items and
// decides the order of the steps. Settings belongs to the loader as its component, while Holder is
// only borrowed.
class TTestDataSaveAndLoader : public TSaveAndLoader
{
public:
    using TSaveAndLoader::TSaveAndLoader;

    void AfterConstruction() override
    {
        TSaveAndLoader::AfterConstruction();
        // Created after the base has finished its own part, with the loader as owner, so Settings
        // needs no release of its own.
        Settings = Create<TTestDataSettings>(this);
    }

    // Returns the number of rows counted as written, or 0 when nothing was saved. If the first
    // check fails, the call ends without a completion event; each later exit raises one, with 0 or
    // the count. A count error is found only after the file has been written, so a save can report
    // an error and still return a number above 0.
    Integer SaveToFile(const QString& fileName, bool overwrite)
    {
        // CheckSaveFile reports its own error code. A null Holder ends the call here, which is why
        // the code below may dereference it.
        if (CheckSaveFile(fileName, Holder != nullptr, overwrite) != SLE_NoError)
            return 0;
        const TSavedFajlTypes kind = SelectSaveFileType(*Settings, fileName);
        Integer selected = 0;
        for (const TestRow& row : *Holder)
            selected += row.Selected ? 1 : 0;
        // The selected rows are counted before anything is built: the header needs the number, and
        // with none selected no file may be created or replaced. An empty holder and a holder with
        // nothing selected get different codes.
        if (selected == 0) {
            DoSaveError(Holder->empty() ? SLE_DataHolderEmpty : SLE_NothingSelected);
            DoSaveComplete(0);
            return 0;
        }
        pugi::xml_document doc;
        const pugi::xml_node root = AppendChildElement(doc, RootName);
        AddHeaderToXMLNode(root, *Settings, kind, QStringLiteral("1.0.0.0"), selected);
        const pugi::xml_node data = AppendChildElement(root, DataName);
        // Value texts use these formats, and the header records the separator, so a reader with
        // other formats of its own can still take "1,5" back as 1.5.
        const TFormatSettings fs = FileFormatSettings();
        Integer written = 0;
        for (size_t i = 0; i < Holder->size(); ++i) {
            const TestRow& row = (*Holder)[i];
            if (row.Selected) {
                const pugi::xml_node item = AppendChildElement(data, QStringLiteral("Item"));
                SetAttributeText(item, QStringLiteral("Text"), row.Text);
                SetAttributeText(item, QStringLiteral("Value"), FloatToStr(row.Value, fs));
                ++written;
            }
            // Raised for skipped rows too, with the position counted from 0 and the total of all
            // rows: three rows with the middle one unselected give (3, 0), (3, 1), (3, 2).
            DoSaveProgress(static_cast<Integer>(Holder->size()), static_cast<Integer>(i));
        }
        // What a faulty writer would count.
        written += WrittenSkew;
        // Has to be the last change to the document. The checksum covers header and data, so an
        // edit after this point would make the file fail its own check on load.
        if (Settings->CRCCheckSumOn())
            UpdateXmlCRCChecksum(doc);
        // SaveXmlDocument has already reported the failure, so only the completion is raised here.
        // A second DoSaveError would give two error events for one save.
        if (SaveXmlDocument(doc, fileName) != SLE_NoError) {
            DoSaveComplete(0);
            return 0;
        }
        // With two selected rows, a count of 1 gives SLE_FewerWritten and a count of 3 gives
        // SLE_MoreWritten. The completion that follows carries this code together with the count.
        if (const Integer code = SaveCountErrorCode(written, selected); code != SLE_NoError)
            DoSaveError(code);
        DoSaveComplete(written);
        return written;
    }

    // Works through the file in a fixed order: kind, XML, root, header, device identity, data
    // element, items, count, checksum. The first step that fails gives the one error code, and the
    // result is then 0. Holder's rows are replaced only after every step has passed, so a failed
    // load leaves them as they were. The loaded file info and device identity may already describe
    // the new file when a step after the header fails.
    Integer LoadFromFile(const QString& fileName)
    {
        if (CheckLoadFile(fileName) != SLE_NoError)
            return 0;
        // The extension decides first, and the content is looked at only when the extension says
        // nothing. Text that is not XML therefore gives SLE_FileUnreadable under .tst, but
        // SLE_UnknownFileKind under .dat.
        TLoadedFajlTypes kind = LoadFileTypeByExt(*Settings, fileName);
        if (kind == lft_Unknown)
            kind = LoadFileTypeByContent(fileName, RootName);
        if (kind != lft_SysDefFile && kind != lft_XMLFile) {
            DoLoadError(SLE_UnknownFileKind);
            return 0;
        }
        // Recorded before the file is parsed, and not taken back here when a later step fails.
        Settings->SetLoadedFileType(kind);
        // Codes the framework's steps report themselves come as SLE_NoError.
        const auto fail = [this](Integer code) {
            // With SLE_NoError the error event is left out, but the completion with 0 is still
            // raised, so each exit from here on ends in one completion event.
            if (code != SLE_NoError)
                DoLoadError(code);
            DoLoadComplete(0);
            return 0;
        };
        pugi::xml_document doc;
        if (LoadXmlDocument(doc, fileName) != SLE_NoError)
            return fail(SLE_NoError);
        const pugi::xml_node root = ChildByName(doc, RootName);
        if (!root)
            return fail(SLE_RootMissing);
        TDevFajlHeaderData header;
        // The third argument tells whether the own kind is read. An own file without DeviceDatas
        // is SLE_HeaderIncomplete, while a plain XML file has no such part and loads.
        if (ReadHeaderFromXMLNode(root, *Settings, kind == lft_SysDefFile, header) != SLE_NoError)
            return fail(SLE_NoError);
        // Stands after the header, which supplies the identity, and before the items, so a refusal
        // leaves the rows alone. The step reports SLE_DeviceMismatch itself.
        if (!AcceptLoadedDeviceInfo())
            return fail(SLE_NoError);
        const pugi::xml_node data = ChildByName(root, DataName);
        if (!data)
            return fail(SLE_DataElementMissing);

        TestRows rows;
        // An item without a Text or with an unreadable Value is skipped and raises no error of its
        // own. It shows only in the count: if 2 are announced and one is skipped, 1 row remains
        // and the load ends with SLE_FewerThanRecordNumber.
        for (pugi::xml_node item = data.first_child(); item; item = item.next_sibling()) {
            double value = 0;
            if (!HasAttribute(item, QStringLiteral("Text"))
                || !TryStrToFloat(AttributeText(item, QStringLiteral("Value")), value, header.FormatSettings))
                continue;
            rows.push_back({AttributeText(item, QStringLiteral("Text")), value});
            // The position counts accepted rows from 1, unlike the save side, and the total is the
            // number announced in the header. Two rows give (2, 1) and (2, 2).
            DoLoadProgress(header.RecordNumber, static_cast<Integer>(rows.size()));
        }
        // Count, checksum and content are checked in this order, and the first code found stays.
        // Zero rows already get a code from the count, even when the header announces 0. So
        // std::all_of, which is true for an empty range, is reached only when there are rows.
        Integer code = LoadCountErrorCode(static_cast<Integer>(rows.size()), header.RecordNumber);
        if (code == SLE_NoError && Settings->CRCCheckSumOn() && !XmlCRCChecksumMatches(doc, header))
            code = SLE_CRCMismatch;
        if (code == SLE_NoError
            && std::all_of(rows.begin(), rows.end(), [](const TestRow& r) { return r.Text.isEmpty(); }))
            code = SLE_NothingApplied;
        if (code != SLE_NoError)
            return fail(code);
        *Holder = rows;
        DoLoadComplete(static_cast<Integer>(rows.size()));
        return static_cast<Integer>(rows.size());
    }

    TTestDataSettings* Settings = nullptr;
    // The rows to save, or the place to load into; set by the test and not owned. A save with null
    // reports SLE_NoDataHolder.
    TestRows* Holder = nullptr;
    // Changes only the count that is compared and returned, not the items in the file. Zero leaves
    // the true count.
    Integer WrittenSkew = 0;
};

// The user's formats for these tests. With the comma, 1.5 is written as "1,5", so a step that used
// a decimal point instead would be noticed. The list separator is a semicolon, which keeps the two
// apart.
TFormatSettings FileLocale()
{
    TFormatSettings s = TFormatSettings::Invariant();
    s.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    s.LongTimeFormat = QStringLiteral("hh:mm:ss");
    s.DecimalSeparator = QLatin1Char(',');
    s.ListSeparator = QLatin1Char(';');
    s.DateSeparator = QLatin1Char('.');
    s.TimeSeparator = QLatin1Char(':');
    return s;
}

// Day, month, minute and second are below ten, so the expected header texts "05.03.2024" and
// "14:07:09" also show that leading zeros are written.
const TDateTime WritingTime = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);

// Records every event of a loader.
struct EventLog
{
    std::vector<Integer> saveErrors, loadErrors;
    std::vector<std::pair<Integer, Integer>> saveCompleted, loadCompleted; // number, code
    // Each pair is the total first, then the position.
    std::vector<std::pair<Integer, Integer>> saveProgress, loadProgress;
    int loadedDeviceInfo = 0, matching = 0, mismatch = 0;

    // Replaces the loader's handlers for these events and binds the new ones to this object's
    // address. The log must therefore stay alive and in place while the loader can raise events,
    // or another log must be attached first. The handlers for matching and mismatch are left as
    // they are.
    void Attach(TSaveAndLoader& l)
    {
        l.OnSaveError = [this](TObject*, Integer c) { saveErrors.push_back(c); };
        l.OnLoadError = [this](TObject*, Integer c) { loadErrors.push_back(c); };
        l.OnSaveCompleted = [this](TObject*, Integer n, Integer c) { saveCompleted.emplace_back(n, c); };
        l.OnLoadCompleted = [this](TObject*, Integer n, Integer c) { loadCompleted.emplace_back(n, c); };
        l.OnSaveProgress = [this](TObject*, Integer t, Integer p) { saveProgress.emplace_back(t, p); };
        l.OnLoadProgress = [this](TObject*, Integer t, Integer p) { loadProgress.emplace_back(t, p); };
        l.OnLoadedDeviceInfo = [this](TObject*, TDeviceIdentData*) { ++loadedDeviceInfo; };
    }
};

class SaveAndLoadersTest : public ::testing::Test
{
protected:
    SaveAndLoadersTest()
    {
        // Separate vectors keep input and result apart. Both devices get the same type, so the
        // identity check passes unless a test changes one of them. Only Reader is logged; a test
        // that needs Writer's events attaches its own handlers.
        Writer->Holder = &Rows;
        Reader->Holder = &Loaded;
        Writer->DeviceInfo()->SetTypeID(3);
        Reader->DeviceInfo()->SetTypeID(3);
        Log.Attach(*Reader);
    }
    // Restores the source that was in force before the fixture, even if a test has installed
    // further ones since.
    ~SaveAndLoadersTest() override { SetLocaleFormatSettingsSource(FPrevious); }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    // A good file of the own kind, then changed by damage and written under name.
    QString DamagedFile(const QString& name, const std::function<void(pugi::xml_node root)>& damage)
    {
        const QString good = Path(QStringLiteral("good.tst"));
        // Relies on Writer still pointing at rows of which two are selected. The same good.tst is
        // overwritten on each call, and only the damaged copy keeps a name of its own.
        EXPECT_EQ(Writer->SaveToFile(good, true), 2);
        pugi::xml_document doc;
        EXPECT_TRUE(XmlLoadFromFile(doc, good));
        // The node is a handle into doc, so what damage edits is what gets saved. The checksum is
        // not computed again: if it is on in Writer, the copy carries the value of the undamaged
        // document.
        damage(doc.document_element());
        const QString path = Path(name);
        EXPECT_TRUE(XmlSaveToFile(doc, path));
        return path;
    }
    static pugi::xml_node Header(pugi::xml_node root) { return ChildByName(root, QStringLiteral("Header")); }

private:
    // Members are initialized in the order they are declared. The locale source and the clock have
    // to stand before Writer and Reader, because a new loader starts with the formats of the
    // source in force.
    TLocaleFormatSettingsSource FPrevious = SetLocaleFormatSettingsSource([] { return FileLocale(); });
    TScopedClock FClock{[] { return WritingTime; }};
    QTemporaryDir FDir;

protected:
    // One row of three is unselected, so a full save writes 2. The values 1.5 and -0.25 are exact
    // in binary, which lets a round trip be compared with ==.
    TestRows Rows = {{"alpha", 1.5}, {"skipped", 9, false}, {"beta", -0.25}};
    // A marker row that is not among the saved ones; it shows whether a load has touched the
    // target.
    TestRows Loaded = {{"before", 7}};
    TOwnedPtr<TTestDataSaveAndLoader> Writer = CreateOwned<TTestDataSaveAndLoader>(nullptr);
    TOwnedPtr<TTestDataSaveAndLoader> Reader = CreateOwned<TTestDataSaveAndLoader>(nullptr);
    EventLog Log;
};

// Lists direct children only, in document order, so a comparison pins presence and order at once.
// A text node would show up as an empty name.
std::vector<std::string> ChildNames(pugi::xml_node node)
{
    std::vector<std::string> names;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        names.emplace_back(child.name());
    return names;
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(SaveAndLoadersTest, NewLoaderOwnsItsIdentityAndFormats)
{
    auto loader = CreateOwned<TTestDataSaveAndLoader>(nullptr);
    EXPECT_EQ(loader->LastErrorCodeATSave(), 0);
    EXPECT_EQ(loader->LastErrorCodeATLoad(), 0);
    EXPECT_TRUE(loader->MonitoringDeviceInfoIsMatchOn());
    ASSERT_NE(loader->DeviceInfo(), nullptr);
    ASSERT_NE(loader->LocalSettings(), nullptr);
    ASSERT_NE(loader->LoadedDeviceInfo(), nullptr);
    ASSERT_NE(loader->LoadedFileInfo(), nullptr);
    EXPECT_EQ(loader->DeviceInfo()->Owner(), loader.get());
    EXPECT_EQ(loader->LocalSettings()->Owner(), loader.get());
    // The comma comes from the fixture's locale source; nothing was set on the loader itself.
    EXPECT_EQ(loader->LocalSettings()->DecimalSeparator(), QLatin1Char(','));
    EXPECT_FALSE(loader->LoadedFileInfo()->ValidOk());
}

TEST_F(SaveAndLoadersTest, ForeignIdentityIsUsedButNeverFreed)
{
    auto device = CreateOwned<TDeviceIdentData>(nullptr);
    // The count includes the writer's own identity. One less after the swap means that the own
    // object is gone and that the foreign one has not been taken in as a component.
    const int components = Writer->ComponentCount();

    Writer->SetDeviceInfo(device.get());
    EXPECT_EQ(Writer->DeviceInfo(), device.get());
    EXPECT_EQ(Writer->ComponentCount(), components - 1) << "the own identity was freed";

    // Back to none: a fresh own identity; the device's object lives on.
    Writer->SetDeviceInfo(nullptr);
    ASSERT_NE(Writer->DeviceInfo(), nullptr);
    EXPECT_NE(Writer->DeviceInfo(), device.get());
    EXPECT_EQ(Writer->DeviceInfo()->Owner(), Writer.get());
    device->SetTag("ALIVE");
    EXPECT_EQ(device->Tag(), "ALIVE");

    // A foreign identity that goes away is forgotten; a save still writes a readable file.
    Writer->SetDeviceInfo(device.get());
    device.reset();
    EXPECT_EQ(Writer->DeviceInfo(), nullptr);
    EXPECT_EQ(Writer->SaveToFile(Path("orphan.tst"), true), 2);
    // The file was saved with no identity to compare, so the device check is switched off and the
    // test is about readability alone.
    Reader->SetMonitoringDeviceInfoIsMatchOn(false);
    EXPECT_EQ(Reader->LoadFromFile(Path("orphan.tst")), 2);
}

TEST_F(SaveAndLoadersTest, ForeignFormatsAreRefreshedAndForgottenWhenFreed)
{
    auto formats = CreateOwned<TMyLocalSettingsInfo>(nullptr);
    // In manual mode the point set below stays when the writer takes the object over. The
    // fixture's locale has a comma, so a refresh from the user's formats would be seen in the
    // separator.
    formats->SetLocalSettingsMode(LSMode_Manual);
    formats->SetDecimalSeparator(QLatin1Char('.'));
    Writer->SetLocalSettings(formats.get());
    EXPECT_EQ(Writer->LocalSettings(), formats.get());
    EXPECT_EQ(Writer->LocalSettings()->DecimalSeparator(), QLatin1Char('.')) << "a manual one keeps its values";
    EXPECT_TRUE(Writer->MonitoringDeviceInfoIsMatchOn());

    formats.reset();
    EXPECT_EQ(Writer->LocalSettings(), nullptr);
    // Without formats the writer falls back to the user's.
    EXPECT_EQ(Writer->SaveToFile(Path("noformats.tst"), true), 2);
    EXPECT_EQ(Reader->LoadFromFile(Path("noformats.tst")), 2);

    // Null gives the writer a fresh object of its own, as with the identity. Monitoring of the
    // device match is off after this call, whereas passing an object above left it on.
    Writer->SetLocalSettings(nullptr);
    ASSERT_NE(Writer->LocalSettings(), nullptr);
    EXPECT_EQ(Writer->LocalSettings()->Owner(), Writer.get());
    EXPECT_FALSE(Writer->MonitoringDeviceInfoIsMatchOn());
}

TEST(DeviceFajlSaveLoadSettingsTest, VersionKindsAndAssign)
{
    auto settings = CreateOwned<TDeviceFajlSaveLoadSettings>(nullptr);
    EXPECT_TRUE(settings->IsSubComponent());
    EXPECT_EQ(settings->DefaultFileExt(), ".xml");
    EXPECT_EQ(settings->GetSavedFileType(), sft_NotDefined);
    EXPECT_EQ(settings->GetLoadedFileType(), lft_Unknown);
    EXPECT_FALSE(settings->CRCCheckSumOn());

    EXPECT_EQ(settings->VersionNumber(), GetProgramFileVersion());
    settings->SetVersionNumber("9.9.9.9");
    EXPECT_EQ(settings->VersionNumber(), GetProgramFileVersion()) << "ignored while automatic";
    // The automatic mode has to be off before a version is set, or the call has no effect and the
    // program's file version stays.
    settings->SetVersionNumberAuto(false);
    settings->SetVersionNumber("9.9.9.9");
    EXPECT_EQ(settings->VersionNumber(), "9.9.9.9");

    // A narrower kind refuses what it does not write, also when assigned.
    auto narrow = CreateOwned<TTestDataSettings>(nullptr);
    narrow->SetDefaultSaveFileType(dsft_CSVFile);
    narrow->SetDefaultSaveFileType(dsft_TEXTFile);
    EXPECT_EQ(narrow->DefaultSaveFileType(), dsft_CSVFile);

    settings->SetTitle("Other");
    settings->SetDefaultSaveFileType(dsft_TEXTFile);
    settings->SetDefaultLoadFileType(dlft_XMLFile);
    settings->SetCRCCheckSumOn(true);
    // Title, extension, load type and checksum flag are copied, so .tst becomes .xml. The text
    // type is put through the target's own rule and refused, which leaves CSV. The version mode is
    // off in the source but stays on in the target.
    narrow->Assign(settings.get());
    EXPECT_EQ(narrow->Title(), "Other");
    EXPECT_EQ(narrow->DefaultSaveFileType(), dsft_CSVFile);
    EXPECT_EQ(narrow->DefaultLoadFileType(), dlft_XMLFile);
    EXPECT_EQ(narrow->DefaultFileExt(), ".xml");
    EXPECT_TRUE(narrow->CRCCheckSumOn());
    EXPECT_TRUE(narrow->VersionNumberAuto()) << "not part of the copy";
}

TEST(LoadedFileInfoTest, SettersInitAndAssign)
{
    auto info = CreateOwned<TLoadedFileInfo>(nullptr);
    int changes = 0;
    info->OnChanged = [&changes](TObject*) { ++changes; };
    info->SetTitle("T");
    // An equal value raises no event, so the two calls count as one change. The two setters
    // further down bring the count to 3.
    info->SetTitle("T");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(info->ValidOk());
    info->SetCreateDate(45000.5);
    info->SetModuleVersionNumber("2.0.0.0");
    EXPECT_EQ(changes, 3);

    auto copy = CreateOwned<TLoadedFileInfo>(nullptr);
    int copyChanges = 0;
    copy->OnChanged = [&copyChanges](TObject*) { ++copyChanges; };
    // Three differing fields are copied with a single event. The second Assign finds nothing
    // different and raises none.
    copy->Assign(info.get());
    EXPECT_EQ(copy->Title(), "T");
    EXPECT_EQ(copy->CreateDate(), 45000.5);
    EXPECT_EQ(copy->ModuleVersionNumber(), "2.0.0.0");
    EXPECT_TRUE(copy->ValidOk());
    EXPECT_EQ(copyChanges, 1);
    copy->Assign(info.get());
    EXPECT_EQ(copyChanges, 1);

    info->InitValues();
    EXPECT_EQ(info->Title(), "");
    EXPECT_EQ(info->CreateDate(), 0.0);
    EXPECT_FALSE(info->ValidOk());
}

// ---------------------------------------------------------------------------------------------------------
// The header

TEST_F(SaveAndLoadersTest, HeaderElementsInTheirOrder)
{
    TDeviceIdentData* ident = Writer->DeviceInfo();
    // Switched off so that the serial number can differ from the device number: the file has to
    // show "SN 42" beside 658188.
    ident->SetDevSerialNumberEQDevID(false);
    ident->SetSerialNumber("SN 42");
    ident->SetDevID(658188);
    ident->SetTag("TAG1");
    ident->SetDate(EncodeDate(2019, 12, 1));
    TDevInfoDevStaticControllersFwVersionsType fw;
    // The first number is the major part, the second the minor part, and the fifth is SpecVer,
    // written before the colon. {1, 5, 0, 0, 3} becomes "3:1.05" for the main controller, with the
    // minor part in two digits, while {4, 1, 0, 0, 2} becomes "2:4.1" for SubC02, without padding.
    // A sub entry that is not marked as used gets no attribute.
    fw.MainCFwVer = {1, 5, 0, 0, 3};
    fw.SubC02Used = true;
    fw.SubC02FwVer = {4, 1, 0, 0, 2};
    ident->SetDevFwInfo(fw);
    Writer->Settings->SetCRCCheckSumOn(true);
    ASSERT_EQ(Writer->SaveToFile(Path("order.tst"), true), 2);
    EXPECT_EQ(Writer->Settings->GetSavedFileType(), sft_SysDefFile);

    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, Path("order.tst")));
    const pugi::xml_node root = doc.document_element();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Header", "Test_Data"}));
    const pugi::xml_node header = Header(root);
    EXPECT_EQ(ChildNames(header),
              (std::vector<std::string>{"Title", "Version", "ModuleVersion", "LocalSettings", "Creation", "DeviceDatas",
                                        "Record_Number", "CRC_Checksum"}));
    EXPECT_EQ(NodeText(ChildByName(header, "Title")), "Test data");
    EXPECT_EQ(NodeText(ChildByName(header, "Version")), GetProgramFileVersion());
    EXPECT_EQ(NodeText(ChildByName(header, "ModuleVersion")), "1.0.0.0");
    EXPECT_EQ(AttributeText(ChildByName(header, "LocalSettings"), "DecimalSeparator"), ",");
    EXPECT_EQ(AttributeText(ChildByName(header, "Creation"), "Date"), "05.03.2024");
    EXPECT_EQ(AttributeText(ChildByName(header, "Creation"), "Time"), "14:07:09");
    EXPECT_EQ(NodeText(ChildByName(header, "Record_Number")), "2");
    const QString crc = NodeText(ChildByName(header, "CRC_Checksum"));
    // Only the form is pinned, eight uppercase hexadecimal digits. The value changes with the
    // program's version, which is part of the header the checksum covers.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(crc).hasMatch()) << crc.toStdString();

    const pugi::xml_node device = ChildByName(header, "DeviceDatas");
    // Descriptor and Messages are present although this test sets neither. FwInfoData is
    // different: it is left out when no firmware is reported.
    EXPECT_EQ(ChildNames(device), (std::vector<std::string>{"FactoryInfo", "TypeInfo", "SerialNumber", "DevID", "Tag",
                                                            "Descriptor", "Messages", "Date", "FwInfoData"}));
    EXPECT_EQ(AttributeText(ChildByName(device, "FactoryInfo"), "FactoryID"), "151");
    EXPECT_EQ(AttributeText(ChildByName(device, "FactoryInfo"), "FactoryName"), "QELMARO");
    EXPECT_EQ(AttributeText(ChildByName(device, "TypeInfo"), "TypeID"), "3");
    EXPECT_EQ(AttributeText(ChildByName(device, "TypeInfo"), "TypeName"), "LN330");
    EXPECT_EQ(NodeText(ChildByName(device, "SerialNumber")), "SN 42");
    EXPECT_EQ(NodeText(ChildByName(device, "DevID")), "658188");
    EXPECT_EQ(NodeText(ChildByName(device, "Date")), "01.12.2019");
    const pugi::xml_node fwInfo = ChildByName(device, "FwInfoData");
    EXPECT_EQ(AttributeText(fwInfo, "MainC"), "3:1.05");
    EXPECT_EQ(AttributeText(fwInfo, "Sub02C"), "2:4.1");
    EXPECT_FALSE(HasAttribute(fwInfo, "Sub01C"));

    const pugi::xml_node item = ChildByName(ChildByName(root, "Test_Data"), "Item");
    EXPECT_EQ(AttributeText(item, "Value"), "1,5") << "numbers in the file's decimal separator";
}

TEST_F(SaveAndLoadersTest, PlainKindAndOptionalHeaderParts)
{
    Writer->Settings->SetVersionNumberIncludeOn(false);
    Writer->DeviceInfo()->SetDevFwInfo({}); // no firmware reported
    ASSERT_EQ(Writer->SaveToFile(Path("plain.xml"), true), 2);
    EXPECT_EQ(Writer->Settings->GetSavedFileType(), sft_XMLFile);
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, Path("plain.xml")));
    const pugi::xml_node header = Header(doc.document_element());
    // Version is absent because of the setting, and DeviceDatas because a plain file carries no
    // device. CRC_Checksum stays as an empty element while the checksum is off.
    EXPECT_EQ(ChildNames(header), (std::vector<std::string>{"Title", "ModuleVersion", "LocalSettings", "Creation",
                                                            "Record_Number", "CRC_Checksum"}));
    EXPECT_EQ(NodeText(ChildByName(header, "CRC_Checksum")), "");

    // The same writer names the kind by the setting when it is not automatic.
    Writer->Settings->SetDefaultSaveFileType(dsft_SysDefFile);
    // The extension is .xml again. Left to itself it gave a plain file; with the setting, the file
    // is of the own kind and has its device part.
    ASSERT_EQ(Writer->SaveToFile(Path("forced.xml"), true), 2);
    EXPECT_EQ(Writer->Settings->GetSavedFileType(), sft_SysDefFile);
    ASSERT_TRUE(XmlLoadFromFile(doc, Path("forced.xml")));
    const pugi::xml_node device = ChildByName(Header(doc.document_element()), "DeviceDatas");
    ASSERT_TRUE(device);
    EXPECT_FALSE(ChildByName(device, "FwInfoData"));
}

TEST_F(SaveAndLoadersTest, RoundTripCarriesDataHeaderAndIdentity)
{
    TDeviceIdentData* ident = Writer->DeviceInfo();
    ident->SetDevSerialNumberEQDevID(false);
    ident->SetSerialNumber("SN 42");
    ident->SetDevID(658188);
    ident->SetTag("TAG1");
    // Holds characters that XML must escape, so it comes back unchanged only if writing and
    // reading agree on the escaping.
    ident->SetDescriptor("Desc <&>");
    ident->SetMessages("Message text");
    ident->SetDate(EncodeDate(2019, 12, 1));
    TDevInfoDevStaticControllersFwVersionsType fw;
    fw.MainCFwVer = {1, 5, 0, 0, 3};
    fw.SubC04Used = true;
    fw.SubC04FwVer = {4, 1, 0, 0, 2};
    ident->SetDevFwInfo(fw);
    Writer->Settings->SetCRCCheckSumOn(true);
    Reader->Settings->SetCRCCheckSumOn(true);
    std::vector<std::pair<Integer, Integer>> saveProgress;
    Writer->OnSaveProgress = [&](TObject*, Integer t, Integer p) { saveProgress.emplace_back(t, p); };
    ASSERT_EQ(Writer->SaveToFile(Path("trip.tst"), true), 2);
    EXPECT_EQ(saveProgress, (std::vector<std::pair<Integer, Integer>>{{3, 0}, {3, 1}, {3, 2}}));

    // The reader's own formats differ: the file's are used.
    Reader->LocalSettings()->SetLocalSettingsMode(LSMode_Manual);
    Reader->LocalSettings()->SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(Reader->LoadFromFile(Path("trip.tst")), 2);
    EXPECT_EQ(Reader->LastErrorCodeATLoad(), 0);
    // Reading "1,5" and "-0,25" takes the separator from the file's header; the reader's own is
    // now a point. The unselected row is not in the file.
    EXPECT_EQ(Loaded, (TestRows{{"alpha", 1.5}, {"beta", -0.25}}));
    EXPECT_EQ(Log.loadProgress, (std::vector<std::pair<Integer, Integer>>{{2, 1}, {2, 2}}));
    EXPECT_EQ(Log.loadCompleted, (std::vector<std::pair<Integer, Integer>>{{2, 0}}));
    EXPECT_EQ(Log.loadedDeviceInfo, 1);
    EXPECT_EQ(Reader->Settings->GetLoadedFileType(), lft_SysDefFile);

    const TLoadedFileInfo* info = Reader->LoadedFileInfo();
    EXPECT_TRUE(info->ValidOk());
    EXPECT_EQ(info->Title(), "Test data");
    EXPECT_EQ(info->VersionNumber(), GetProgramFileVersion());
    EXPECT_EQ(info->ModuleVersionNumber(), "1.0.0.0");
    // The tolerance is in days: 1e-8 is a little under a millisecond, far finer than the whole
    // seconds the header's time text holds.
    EXPECT_NEAR(info->CreateDate(), WritingTime, 1e-8);

    const TDeviceIdentData* loaded = Reader->LoadedDeviceInfo();
    EXPECT_TRUE(loaded->Valid());
    // Completing names from codes is off for the loaded identity, so a name read from the file is
    // kept even where the program would use another for the same code.
    EXPECT_FALSE(loaded->FactoryNameAutoComplementByFactoryID());
    EXPECT_FALSE(loaded->DeviceTypeNameAutoComplementByDeviceTypeID());
    EXPECT_EQ(loaded->FactoryID(), 151);
    EXPECT_EQ(loaded->FactoryName(), "QELMARO");
    EXPECT_EQ(loaded->TypeID(), 3);
    EXPECT_EQ(loaded->TypeName(), "LN330");
    EXPECT_EQ(loaded->SerialNumber(), "SN 42") << "the file's serial number, not the id";
    EXPECT_EQ(loaded->DevID(), 658188u);
    EXPECT_EQ(loaded->Tag(), "TAG1");
    EXPECT_EQ(loaded->Descriptor(), "Desc <&>");
    EXPECT_EQ(loaded->Messages(), "Message text");
    EXPECT_EQ(loaded->Date(), EncodeDate(2019, 12, 1));
    EXPECT_EQ(loaded->DevFwInfo().MainCFwVer.MajorVer, 1);
    EXPECT_EQ(loaded->DevFwInfo().MainCFwVer.MinorVer, 5);
    EXPECT_EQ(loaded->DevFwInfo().MainCFwVer.SpecVer, 3);
    EXPECT_TRUE(loaded->DevFwInfo().SubC04Used);
    EXPECT_EQ(loaded->DevFwInfo().SubC04FwVer.MinorVer, 1);
    EXPECT_FALSE(loaded->DevFwInfo().SubC01Used);
}

TEST_F(SaveAndLoadersTest, FileKindByExtensionAndContent)
{
    ASSERT_EQ(Writer->SaveToFile(Path("own.tst"), true), 2);
    ASSERT_EQ(Writer->SaveToFile(Path("plain.xml"), true), 2);
    // The .dat extension says nothing about the kind, which forces recognition by content. Both
    // copies have the same root name, so the own and the plain kind must be told apart by what
    // lies inside the root.
    QFile::copy(Path("own.tst"), Path("own.dat"));
    QFile::copy(Path("plain.xml"), Path("plain.dat"));
    ASSERT_TRUE(WriteRaw(Path("other.dat"), "<?xml version=\"1.0\"?><Other/>"));

    EXPECT_EQ(Reader->LoadFromFile(Path("own.dat")), 2);
    EXPECT_EQ(Reader->Settings->GetLoadedFileType(), lft_SysDefFile);
    // Follows the load of an own file, so there is an identity to clear: the device of the earlier
    // file must not remain beside the rows of this one.
    EXPECT_EQ(Reader->LoadFromFile(Path("plain.dat")), 2);
    EXPECT_EQ(Reader->Settings->GetLoadedFileType(), lft_XMLFile);
    // A plain file has no device: the loaded identity is cleared.
    EXPECT_FALSE(Reader->LoadedDeviceInfo()->Valid());
    EXPECT_EQ(Reader->LoadedDeviceInfo()->FactoryID(), 0);

    // Well-formed XML with another root is an unknown kind here, because the root name is part of
    // the recognition. Under .tst the extension settles the kind, and the same damage gives
    // SLE_RootMissing.
    EXPECT_EQ(Reader->LoadFromFile(Path("other.dat")), 0);
    EXPECT_EQ(Reader->LastErrorCodeATLoad(), SLE_UnknownFileKind);
}

TEST_F(SaveAndLoadersTest, FirstFormatFileWithoutModuleVersionAndFormatsReadsWithTheLoadersFormats)
{
    const QString path = DamagedFile("first.tst", [](pugi::xml_node root) {
        pugi::xml_node header = Header(root);
        // The old version number makes the two elements removed below optional. With the current
        // version, the lack of either one is SLE_HeaderIncomplete.
        SetNodeText(ChildByName(header, "Version"), "2.0.0.0");
        header.remove_child("ModuleVersion");
        header.remove_child("LocalSettings");
        // Written with "." by a program of that time.
        for (pugi::xml_node item : ChildByName(root, "Test_Data").children())
            SetAttributeText(item, "Value", AttributeText(item, "Value").replace(',', '.'));
    });
    // The file names no separator, so its "1.5" is read with the loader's own formats. The point
    // has to be set by hand, since the fixture's locale has a comma.
    Reader->LocalSettings()->SetLocalSettingsMode(LSMode_Manual);
    Reader->LocalSettings()->SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(Reader->LoadFromFile(path), 2);
    EXPECT_EQ(Loaded, (TestRows{{"alpha", 1.5}, {"beta", -0.25}}));
    EXPECT_EQ(Reader->LoadedFileInfo()->VersionNumber(), "2.0.0.0");
}

// ---------------------------------------------------------------------------------------------------------
// Error codes

TEST_F(SaveAndLoadersTest, SaveErrorCodes)
{
    // Used by two cases: without overwrite this text must survive, and with overwrite it must be
    // replaced. The overwriting case therefore has to come after the other one.
    ASSERT_TRUE(WriteRaw(Path("exists.tst"), "keep me"));
    TestRows empty;
    TestRows noneSelected = {{"a", 1, false}};
    struct Case
    {
        const char* what;
        QString file;
        bool overwrite;
        TestRows* holder;
        Integer skew;
        Integer code;
        Integer result;
        // False where the first check ends the save: no name, no holder, or an existing file.
        // After that check a completion is expected even if no file was written.
        bool completed;
    } cases[] = {
        {"no name", "", true, &Rows, 0, SLE_NoFileName, 0, false},
        {"no holder", Path("a.tst"), true, nullptr, 0, SLE_NoDataHolder, 0, false},
        {"exists", Path("exists.tst"), false, &Rows, 0, SLE_FileExists, 0, false},
        {"empty holder", Path("b.tst"), true, &empty, 0, SLE_DataHolderEmpty, 0, true},
        {"none selected", Path("c.tst"), true, &noneSelected, 0, SLE_NothingSelected, 0, true},
        {"fewer written", Path("d.tst"), true, &Rows, -1, SLE_FewerWritten, 1, true},
        {"more written", Path("e.tst"), true, &Rows, 1, SLE_MoreWritten, 3, true},
        {"folder missing", Path("no/such/folder/f.tst"), true, &Rows, 0, SLE_FileNotWritten, 0, true},
        {"overwrite", Path("exists.tst"), true, &Rows, 0, SLE_NoError, 2, true},
    };
    // Log, holder and skew are set anew for each case, so only the files and the writer's last
    // code carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventLog log;
        log.Attach(*Writer);
        Writer->Holder = c.holder;
        Writer->WrittenSkew = c.skew;
        EXPECT_EQ(Writer->SaveToFile(c.file, c.overwrite), c.result);
        EXPECT_EQ(Writer->LastErrorCodeATSave(), c.code);
        // One error event at most, with the same code that the writer keeps as its last one. The
        // closing case succeeds after many failures, so a successful save has to set that code
        // back to SLE_NoError.
        EXPECT_EQ(log.saveErrors, c.code == 0 ? std::vector<Integer>{} : std::vector<Integer>{c.code});
        if (c.completed) {
            // The completion carries the code as well as the number: a skew of -1 on two written
            // rows gives (1, SLE_FewerWritten).
            EXPECT_EQ(log.saveCompleted, (std::vector<std::pair<Integer, Integer>>{{c.result, c.code}}));
        } else {
            EXPECT_TRUE(log.saveCompleted.empty());
        }
        if (c.code == SLE_FileExists) {
            EXPECT_EQ(ReadAll(c.file), "keep me");
        }
        if (c.code == SLE_NothingSelected || c.code == SLE_DataHolderEmpty) {
            EXPECT_FALSE(FileExists(c.file));
        }
    }
    EXPECT_NE(ReadAll(Path("exists.tst")), "keep me");
}

TEST_F(SaveAndLoadersTest, LoadErrorCodesLeaveEverythingUnchanged)
{
    // A first good load, so that the header records have something to keep.
    Writer->Settings->SetCRCCheckSumOn(true);
    ASSERT_EQ(Writer->SaveToFile(Path("first.tst"), true), 2);
    // Off for the first table of damaged files, whose checksum element is then empty. Those files
    // are to fail by their own damage, not by a stale checksum.
    Writer->Settings->SetCRCCheckSumOn(false);
    Reader->Settings->SetCRCCheckSumOn(true);
    ASSERT_EQ(Reader->LoadFromFile(Path("first.tst")), 2);
    Reader->Settings->SetCRCCheckSumOn(false);
    const TestRows before = {{"before", 7}};
    const QString loadedTitle = Reader->LoadedFileInfo()->Title();
    ASSERT_EQ(loadedTitle, "Test data");
    // Set by hand and held by no file, so a load that replaced the loaded identity would lose it.
    Reader->LoadedDeviceInfo()->SetTag("KEPT");

    const auto items = [](pugi::xml_node root) { return ChildByName(root, "Test_Data"); };
    const auto recordNumber = [](const char* text) {
        return [text](pugi::xml_node root) { SetNodeText(ChildByName(Header(root), "Record_Number"), text); };
    };
    // A null rn removes the count element; other texts become its content. The returned function
    // refers to items and recordNumber by reference, so it may be used only while this test runs.
    const auto removeItems = [&](const char* rn) {
        return [&, rn](pugi::xml_node root) {
            while (items(root).first_child())
                items(root).remove_child(items(root).first_child());
            if (rn)
                recordNumber(rn)(root);
            else
                Header(root).remove_child("Record_Number");
        };
    };
    ASSERT_TRUE(WriteRaw(Path("broken.tst"), "<?xml version=\"1.0\"?><Test_Data_File><Header>"));
    // Well-formed XML, yet a file that declares entities is refused at parsing and gets the same
    // code as the broken one above.
    ASSERT_TRUE(
        WriteRaw(Path("entity.tst"),
                 "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY x \"boom\">]><Test_Data_File>&x;</Test_Data_File>"));
    ASSERT_TRUE(WriteRaw(Path("unknown.dat"), "just text"));

    struct Case
    {
        const char* what;
        QString file;
        Integer code;
        bool headerKept; // the header records stay as they were
        bool crcOn = false;
    };
    // All damaged files are written while this table is built, before the first of them is loaded,
    // so each needs a name of its own. Failures up to and including the header expect the former
    // header records to be kept. Later ones leave them unchecked, because the new header has been
    // read by then.
    const std::vector<Case> cases = {
        {"no name", "", SLE_NoFileName, true},
        {"missing file", Path("missing.tst"), SLE_FileNotFound, true},
        {"unknown kind", Path("unknown.dat"), SLE_UnknownFileKind, true},
        {"not well-formed", Path("broken.tst"), SLE_FileUnreadable, true},
        {"declared entities", Path("entity.tst"), SLE_FileUnreadable, true},
        {"other root", DamagedFile("root.tst", [](pugi::xml_node root) { root.set_name("Other"); }), SLE_RootMissing,
         true},
        {"no header", DamagedFile("h1.tst", [](pugi::xml_node root) { root.remove_child("Header"); }),
         SLE_HeaderIncomplete, true},
        {"no creation", DamagedFile("h2.tst", [](pugi::xml_node root) { Header(root).remove_child("Creation"); }),
         SLE_HeaderIncomplete, true},
        {"empty version",
         DamagedFile("h3.tst", [](pugi::xml_node root) { SetNodeText(ChildByName(Header(root), "Version"), ""); }),
         SLE_HeaderIncomplete, true},
        {"no module version",
         DamagedFile("h4.tst", [](pugi::xml_node root) { Header(root).remove_child("ModuleVersion"); }),
         SLE_HeaderIncomplete, true},
        {"no formats", DamagedFile("h5.tst", [](pugi::xml_node root) { Header(root).remove_child("LocalSettings"); }),
         SLE_HeaderIncomplete, true},
        {"own kind without device",
         DamagedFile("h6.tst", [](pugi::xml_node root) { Header(root).remove_child("DeviceDatas"); }),
         SLE_HeaderIncomplete, true},
        {"no data", DamagedFile("d1.tst", [](pugi::xml_node root) { root.remove_child("Test_Data"); }),
         SLE_DataElementMissing, false},
        {"none read, some announced", DamagedFile("n1.tst", removeItems("2")), SLE_NoEntryRead, false},
        {"none read, none announced", DamagedFile("n2.tst", removeItems("0")), SLE_NoEntryRecordNumberZero, false},
        {"none read, no count", DamagedFile("n3.tst", removeItems(nullptr)), SLE_NoEntryNoRecordNumber, false},
        {"more than announced", DamagedFile("c1.tst", recordNumber("1")), SLE_MoreThanRecordNumber, false},
        {"fewer than announced", DamagedFile("c2.tst", recordNumber("3")), SLE_FewerThanRecordNumber, false},
        {"count not a number", DamagedFile("c3.tst", recordNumber("two")), SLE_RecordNumberMissing, false},
        {"count missing",
         DamagedFile("c4.tst", [](pugi::xml_node root) { Header(root).remove_child("Record_Number"); }),
         SLE_RecordNumberMissing, false},
        {"nothing applicable",
         DamagedFile("a1.tst",
                     [&](pugi::xml_node root) {
                         // The texts are emptied, not removed. An item without the attribute would
                         // be skipped and end as a count error, while two items with empty texts
                         // pass the count and reach the last check.
                         for (pugi::xml_node item : items(root).children())
                             SetAttributeText(item, "Text", "");
                     }),
         SLE_NothingApplied, false},
    };
    // Checksums: a changed value, a changed header text, and a missing checksum.
    Writer->Settings->SetCRCCheckSumOn(true);
    // Built with the writer's checksum on, so these files carry the checksum of the undamaged
    // document. Each damage leaves two readable items and a matching count, since a count error
    // would be found first: "1,25" reads as well as "1,5", and only the checksum tells them apart.
    const std::vector<Case> crcCases = {
        {"changed value",
         DamagedFile("x1.tst",
                     [&](pugi::xml_node root) { SetAttributeText(items(root).first_child(), "Value", "1,25"); }),
         SLE_CRCMismatch, false, true},
        {"changed title",
         DamagedFile("x2.tst", [](pugi::xml_node root) { SetNodeText(ChildByName(Header(root), "Title"), "X"); }),
         SLE_CRCMismatch, false, true},
        {"empty checksum",
         DamagedFile("x3.tst", [](pugi::xml_node root) { SetNodeText(ChildByName(Header(root), "CRC_Checksum"), ""); }),
         SLE_CRCMismatch, false, true},
        {"checksum not hexadecimal",
         DamagedFile("x4.tst",
                     [](pugi::xml_node root) { SetNodeText(ChildByName(Header(root), "CRC_Checksum"), "XYZ"); }),
         SLE_CRCMismatch, false, true},
    };
    Writer->Settings->SetCRCCheckSumOn(false);

    for (const std::vector<Case>* list : {&cases, &crcCases}) {
        for (const Case& c : *list) {
            SCOPED_TRACE(c.what);
            // Set per case, since an empty checksum counts as a mismatch once the option is on,
            // and the files of the first table have an empty one.
            Reader->Settings->SetCRCCheckSumOn(c.crcOn);
            EventLog log;
            log.Attach(*Reader);
            Loaded = before;
            EXPECT_EQ(Reader->LoadFromFile(c.file), 0);
            EXPECT_EQ(Reader->LastErrorCodeATLoad(), c.code);
            // Exactly one event, also for failures that a framework step has reported itself. If
            // the loader reported such a code again, the list would have two entries.
            EXPECT_EQ(log.loadErrors, std::vector<Integer>{c.code});
            EXPECT_EQ(Loaded, before);
            if (c.headerKept) {
                EXPECT_EQ(Reader->LoadedFileInfo()->Title(), loadedTitle);
                EXPECT_EQ(Reader->LoadedDeviceInfo()->Tag(), "KEPT");
            }
        }
    }
}

TEST_F(SaveAndLoadersTest, UnreadableDatesAndFieldsAreSkipped)
{
    // None of the five damages stops the load. The creation date, the device date and the device
    // number become 0, and the manufacturer and type codes are recovered from the names beside
    // them.
    const QString path = DamagedFile("dates.tst", [](pugi::xml_node root) {
        pugi::xml_node header = Header(root);
        SetAttributeText(ChildByName(header, "Creation"), "Date", "yesterday");
        pugi::xml_node device = ChildByName(header, "DeviceDatas");
        SetNodeText(ChildByName(device, "Date"), "32.13.2020");
        SetAttributeText(ChildByName(device, "TypeInfo"), "TypeID", "70000");
        SetNodeText(ChildByName(device, "DevID"), "-5");
        SetAttributeText(ChildByName(device, "FactoryInfo"), "FactoryID", "x");
    });
    EXPECT_EQ(Reader->LoadFromFile(path), 2);
    EXPECT_EQ(Reader->LoadedFileInfo()->CreateDate(), 0.0);
    const TDeviceIdentData* loaded = Reader->LoadedDeviceInfo();
    EXPECT_EQ(loaded->Date(), 0.0);
    EXPECT_EQ(loaded->DevID(), 0u);
    // The names stay as written, and known names give the codes the file could not.
    EXPECT_EQ(loaded->FactoryName(), "QELMARO");
    EXPECT_EQ(loaded->FactoryID(), 151);
    EXPECT_EQ(loaded->TypeName(), "LN330");
    EXPECT_EQ(loaded->TypeID(), 3);
}

// A firmware version reads the same whether the file writes the main controller's minor part in two digits, as
// every file does now, or unpadded, as echo data files did before: 3:1.05 and 3:1.5 are both minor 5.
TEST_F(SaveAndLoadersTest, TheMainControllersVersionReadsWithOrWithoutTheLeadingZero)
{
    TDevInfoDevStaticControllersFwVersionsType fw;
    // Differs from the texts below in major part, minor part and SpecVer, so a match cannot come
    // from the version the writer put in the file.
    fw.MainCFwVer = {7, 9, 0, 0, 8};
    Writer->DeviceInfo()->SetDevFwInfo(fw);
    for (const char* text : {"3:1.05", "3:1.5"}) {
        SCOPED_TRACE(text);
        const QString path = DamagedFile(QStringLiteral("fw.tst"), [text](pugi::xml_node root) {
            pugi::xml_node device = ChildByName(Header(root), "DeviceDatas");
            SetAttributeText(ChildByName(device, "FwInfoData"), "MainC", QString::fromLatin1(text));
        });
        EXPECT_EQ(Reader->LoadFromFile(path), 2);
        const TDevInfoFwVersionType read = Reader->LoadedDeviceInfo()->DevFwInfo().MainCFwVer;
        EXPECT_EQ(read.SpecVer, 3);
        EXPECT_EQ(read.MajorVer, 1);
        EXPECT_EQ(read.MinorVer, 5);
        // Formatted again with true, minor 5 gets its leading zero whichever form was read.
        EXPECT_EQ(FwVersionText(read, true), QStringLiteral("3:1.05"));
    }
}

// The header is written in the user's own date and time formats; whatever they are, the reader takes the
// dates back, month names and twelve-hour clocks included.
TEST_F(SaveAndLoadersTest, HeaderDatesReadBackUnderEveryLocalesFormats)
{
    // The day is above 12, so a reader that swaps day and month cannot pass. The year lies before
    // 2000, so a format with two-digit years also needs the right century.
    const TDateTime deviceDate = EncodeDate(1999, 11, 28);
    for (const char* name : {"C", "en_US", "de_DE", "en_GB"}) {
        const TFormatSettings locale = TFormatSettings::FromLocale(QLocale(QString::fromLatin1(name)));
        SCOPED_TRACE(std::string(name) + " " + locale.ShortDateFormat.toStdString() + " "
                     + locale.LongTimeFormat.toStdString());
        // Has to come before the two loaders are made, as they start with the formats of the
        // source in force; the assertion on DateFormat confirms that they did. The fixture's own
        // pair was made under the comma locale and is not used for this.
        SetLocaleFormatSettingsSource([locale] { return locale; });
        auto writer = CreateOwned<TTestDataSaveAndLoader>(nullptr);
        auto reader = CreateOwned<TTestDataSaveAndLoader>(nullptr);
        writer->Holder = &Rows;
        reader->Holder = &Loaded;
        reader->SetMonitoringDeviceInfoIsMatchOn(false);
        writer->DeviceInfo()->SetDate(deviceDate);
        ASSERT_EQ(writer->LocalSettings()->DateFormat(), locale.ShortDateFormat);

        const QString path = Path(QStringLiteral("dates-%1.tst").arg(QString::fromLatin1(name)));
        ASSERT_EQ(writer->SaveToFile(path, true), 2);
        ASSERT_EQ(reader->LoadFromFile(path), 2);
        EXPECT_EQ(reader->LoadedFileInfo()->CreateDate(), WritingTime);
        EXPECT_EQ(reader->LoadedDeviceInfo()->Date(), deviceDate);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Identity of the file's device

TEST_F(SaveAndLoadersTest, IdentityMatchesByManufacturerAndTypeOnly)
{
    // The device numbers differ while manufacturer and type agree, and that must not count as
    // another device.
    Writer->DeviceInfo()->SetDevID(1);
    Reader->DeviceInfo()->SetDevID(2);
    int mismatch = 0;
    Reader->OnLoadedDeviceInfoMismatch = [&](TObject*, TDeviceIdentData*, TDeviceIdentData*, bool&) { ++mismatch; };
    ASSERT_EQ(Writer->SaveToFile(Path("same.tst"), true), 2);
    EXPECT_EQ(Reader->LoadFromFile(Path("same.tst")), 2);
    EXPECT_EQ(mismatch, 0);
    // A null identity is answered with false.
    EXPECT_EQ(Reader->CheckLoadedDeviceInfoMatch(nullptr), false);

    // The matching handler has the last word, and sees both identities.
    Reader->OnLoadingDeviceInfoMatching = [&](TObject* sender, TDeviceIdentData* device, TDeviceIdentData* loaded,
                                              bool& isMatch) {
        EXPECT_EQ(sender, Reader.get());
        EXPECT_EQ(device, Reader->DeviceInfo());
        EXPECT_EQ(loaded, Reader->LoadedDeviceInfo());
        // Arrives holding the loader's own verdict, true here because the types agree. Setting it
        // to false raises the mismatch event, and as that handler leaves its flag alone, the rows
        // are still loaded.
        EXPECT_TRUE(isMatch);
        isMatch = false;
    };
    EXPECT_EQ(Reader->LoadFromFile(Path("same.tst")), 2) << "without a refusal the load goes on";
    EXPECT_EQ(mismatch, 1);
}

TEST_F(SaveAndLoadersTest, AnotherDevicesFileLoadsUnlessTheMismatchHandlerRefuses)
{
    // Reader's device keeps type 3, so the type alone makes the two differ.
    Writer->DeviceInfo()->SetTypeID(4);
    ASSERT_EQ(Writer->SaveToFile(Path("other.tst"), true), 2);

    // No mismatch handler is set yet. The load then goes on, and the difference leaves no error
    // code.
    EXPECT_EQ(Reader->LoadFromFile(Path("other.tst")), 2);
    EXPECT_EQ(Reader->LastErrorCodeATLoad(), 0);

    Loaded = {{"before", 7}};
    // Drops what the load above recorded, so the comparisons below see the refused load alone.
    Log = {};
    Log.Attach(*Reader);
    Reader->OnLoadedDeviceInfoMismatch = [&](TObject*, TDeviceIdentData* selected, TDeviceIdentData* loaded,
                                             bool& goOn) {
        EXPECT_EQ(selected->TypeID(), 3);
        EXPECT_EQ(loaded->TypeID(), 4);
        // Going on is the default; a handler has to set the flag to false to refuse the file.
        EXPECT_TRUE(goOn);
        goOn = false;
    };
    EXPECT_EQ(Reader->LoadFromFile(Path("other.tst")), 0);
    EXPECT_EQ(Reader->LastErrorCodeATLoad(), SLE_DeviceMismatch);
    EXPECT_EQ(Log.loadErrors, std::vector<Integer>{SLE_DeviceMismatch});
    // The identity step reports the refusal itself, and the loader adds only the completion with 0
    // rows. The event for the loaded identity is still raised once, so a listener learns which
    // device the file came from.
    EXPECT_EQ(Log.loadCompleted, (std::vector<std::pair<Integer, Integer>>{{0, SLE_DeviceMismatch}}));
    EXPECT_EQ(Log.loadedDeviceInfo, 1);
    EXPECT_EQ(Loaded, (TestRows{{"before", 7}}));

    // Without monitoring nobody is asked.
    Reader->SetMonitoringDeviceInfoIsMatchOn(false);
    // The refusing handler is still attached, so the two loaded rows show that it was not called.
    EXPECT_EQ(Reader->LoadFromFile(Path("other.tst")), 2);
}

TEST_F(SaveAndLoadersTest, EachDirectionKeepsItsOwnLastCode)
{
    // The extension settles the kind, so this file gets as far as parsing and fails there.
    ASSERT_TRUE(WriteRaw(Path("bad.tst"), "not xml"));
    EXPECT_EQ(Reader->LoadFromFile(Path("bad.tst")), 0);
    // Reader does the saving here and needs the rows that make a save return 2. Its success must
    // not touch the code left by the failed load.
    Reader->Holder = &Rows;
    EXPECT_EQ(Reader->SaveToFile(Path("good.tst"), true), 2);
    EXPECT_EQ(Reader->LastErrorCodeATSave(), 0);
    EXPECT_EQ(Reader->LastErrorCodeATLoad(), SLE_FileUnreadable);
}

TEST_F(SaveAndLoadersTest, ClearLoadedDeviceInfoSwitchesCompletionOffAndClears)
{
    TDeviceIdentData* loaded = Reader->LoadedDeviceInfo();
    // Gives the identity a type, so that the 0 expected below is the work of the clearing.
    loaded->SetTypeID(3);
    Reader->ClearLoadedDeviceInfo();
    EXPECT_FALSE(loaded->FactoryNameAutoComplementByFactoryID());
    EXPECT_FALSE(loaded->DeviceTypeNameAutoComplementByDeviceTypeID());
    EXPECT_EQ(loaded->TypeID(), 0);
    EXPECT_EQ(loaded->FactoryID(), 0);
    EXPECT_FALSE(loaded->Valid());

    // Made anew when someone freed it.
    Free(loaded);
    // The loader notices that its object is gone and returns null in place of a stale pointer. The
    // local variable loaded must not be used from here on.
    EXPECT_EQ(Reader->LoadedDeviceInfo(), nullptr);
    Reader->ClearLoadedDeviceInfo();
    ASSERT_NE(Reader->LoadedDeviceInfo(), nullptr);
    // The new object is a component of the loader again, so it is released together with it.
    EXPECT_EQ(Reader->LoadedDeviceInfo()->Owner(), Reader.get());
}

} // namespace
