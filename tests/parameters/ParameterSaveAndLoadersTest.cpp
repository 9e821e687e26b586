/*
 * Tests the saving and loading of parameter files with real files in a temporary directory, in
 * four kinds: .par, .XML, .CSV and .TXT. The fixture holds a device's list, a loader working on
 * it, and vectors that gather the loader's events. Many tests save, alter the device with
 * Scramble, load, and compare values, codes, events and snapshots. A load fills a temporary list,
 * matches it against the device's list and applies what passed, so tests of refused files check
 * that both lists stayed as they were. The last test gives the written files to xmllint and a
 * Python script.
 */
#include "parameters/ParameterSaveAndLoaders.h"

#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "support/RunTool.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

#include <utility>
#include <vector>
#include "support/QStringPrinter.h"

// GoogleTest finds this overload through the namespace of the argument's type, so it stands in the
// global namespace and not in the unnamed one below. A failed comparison then prints one row per
// line.
static void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '\n' << l.join(u'\n').toStdString();
}

namespace {

// What the device's list holds: number, type, value (bits for numbers, text otherwise), check mark, status.
QStringList Snapshot(const TParameterHolder* holder)
{
    QStringList rows;
    const TParameterItems* items = holder->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* p = items->GetItem(i);
        // The bits are written as eight hex digits, so two numbers that print alike but differ in
        // the last bit give different rows; 1.0 gives 3f800000. Only the index of the status is in
        // the row. A test that cares about the status text has to compare it separately.
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(p->ParameterNumberID())
                    .arg(p->ValueType())
                    .arg(p->ValueBits(), 8, 16, QLatin1Char('0'))
                    .arg(p->ValueInStr())
                    .arg(p->Checked())
                    .arg(p->StatusIndex())
                    .arg(p->ValueUnitDim());
    }
    return rows;
}

// The value of a parameter as a comparable text: raw bits for numbers, the text otherwise.
QString ValueOf(const TParameterItem* p)
{
    // A whole-number parameter keeps its value as a single too, so its bits are those of the
    // floating number: 5 gives 40a00000.
    if (p->ValueType() == t_pvalue_single || p->ValueType() == t_pvalue_integer)
        return QString::number(p->ValueBits(), 16);
    return p->ValueInStr();
}

// A device's list with one parameter of each kind, a loader on it writing the program's number format
// (decimal comma, list semicolon), and a record of the loader's error and completion events.
class ParameterFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a directory no test here means anything, so the assertion ends the set-up at
        // once.
        ASSERT_TRUE(Dir.isValid());
        Device = CreateOwned<TParameterHolder>(nullptr);
        TParameterItems* items = Device->Parameters();

        TParameterItem* level = Add(1, t_pvalue_single);
        // The matching tests run into these limits of 0 and 10: 11 is too high, -1 too low, 7
        // passes.
        level->SetMinValue(0);
        level->SetMinValueCheck(true);
        level->SetMaxValue(10);
        level->SetMaxValueCheck(true);
        level->SetValueChecked(1.5189f);
        level->SetValueUnitDim(QStringLiteral("m"));

        TParameterItem* mode = Add(2, t_pvalue_integer);
        mode->SetMaxValue(100);
        mode->SetMaxValueCheck(true);
        mode->SetValueChecked(17);

        TParameterItem* code = Add(3, t_pvalue_string4);
        // Four characters is the most this type takes; the tests below show a five-character text
        // being refused for it.
        code->SetString4Text(QStringLiteral("AB12"));

        TParameterItem* tag = Add(4, t_pvalue_string);
        tag->SetValueInStrMaxLength(32);
        tag->SetValueInStr(QStringLiteral("TANK 1"));

        TParameterItem* offset = Add(5, t_pvalue_single);
        offset->SetValueChecked(-12345.5f);

        TParameterItem* hidden = Add(6, t_pvalue_single);
        hidden->SetParamGroup(pt_Hidden);
        hidden->SetValueChecked(3.25f);
        // Acknowledges the values just set, so that no parameter starts out as changed. The
        // selection test relies on it when it expects number 4 to be the only changed one.
        items->ValuesChangedOK();

        Loader = CreateOwned<TParameterSaveAndLoader>(nullptr);
        Loader->SetSaveLoadParameterHolder(Device.get());
        TMyLocalSettingsInfo* formats = Loader->LocalSettings();
        // The literal file texts in the tests, such as P05;0;-12345,5, hold only with the
        // separators set up here.
        formats->SetLocalSettingsMode(LSMode_Manual);
        formats->InitDefaultLocalSettings();
        TDeviceIdentData* ident = Loader->DeviceInfo();
        ident->SetFactoryID(QelmaroFactoryID);
        // The hand-written text files below begin with [TypeID=12] to agree with this identity; 13
        // stands for another device.
        ident->SetTypeID(12);
        ident->SetTag(QStringLiteral("TANK-1"));
        ident->SetDescriptor(QStringLiteral("Level"));
        ident->SetMessages(QStringLiteral("Hello"));
        // A save writes all six parameters unless a test chooses another selection, which is why
        // so many tests expect 6.
        Settings()->SetSavedModeSettings(SL_All_param);
        Loader->OnLoadError = [this](TObject*, Integer code) { LoadErrors.push_back(code); };
        // The first number is how many parameters were applied, the second the result code. A
        // refused file gives a pair such as 0 and SLE_CRCMismatch.
        Loader->OnLoadCompleted = [this](TObject*, Integer n, Integer code) { Completions.emplace_back(n, code); };
        Loader->OnSaveError = [this](TObject*, Integer code) { SaveErrors.push_back(code); };
    }

    TParameterItem* Add(Integer number, TParamValueType type)
    {
        // Made as used, because a save leaves unused parameters out even when it is told to write
        // all.
        TParameterItem* p = Device->Parameters()->AddUsed();
        p->SetParameterNumberID(number);
        p->SetName(QStringLiteral("Parameter %1").arg(number));
        p->SetValueType(type);
        return p;
    }

    // Null for a number the device lacks, so callers pass only 1 to 6 or a number they have added.
    TParameterItem* Param(Integer number) const { return Device->Parameters()->GetItemByPID(number); }
    TParamSaveLoadSettingsClass* Settings() const { return Loader->SaveAndLoadSettings(); }
    // Fetched afresh on each call, because the loader's temporary holder can be replaced or
    // disappear. It has to exist when this is called.
    TParameterItems* Loaded() const { return Loader->TemporaryParameterHolder()->Parameters(); }
    QString Path(const QString& name) const { return Dir.filePath(name); }

    // Every parameter of the device given other values than the fixture's, so that a load shows.
    void Scramble()
    {
        // Both numbers keep within the limits given in SetUp: 2 lies between 0 and 10, and 5 is
        // below 100.
        Param(1)->SetValueChecked(2);
        Param(2)->SetValueChecked(5);
        Param(3)->SetString4Text(QStringLiteral("ZZ"));
        Param(4)->SetValueInStr(QStringLiteral("other"));
        Param(5)->SetValueChecked(0);
        Param(6)->SetValueChecked(0);
        // Acknowledged like the fixture's values, so the altered ones do not count as edits
        // waiting to be sent.
        Device->Parameters()->ValuesChangedOK();
    }

    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = Path(name);
        // GoogleTest's ASSERT macros return without a value and so cannot be used in a function
        // that returns one. A failed write is recorded here, and the path is handed back
        // regardless.
        EXPECT_TRUE(WriteRaw(path, content));
        return path;
    }

    // Loads and answers the failed matching by keeping the loaded list, to look at its statuses.
    Integer LoadKeepingStatuses(const QString& path)
    {
        // The handler runs only when some parameter failed to match. Cancelling then leaves the
        // loaded list filled and the device untouched; if all of them match, the file is applied
        // as usual and the loaded list is emptied.
        Loader->OnParameterMatchingError = [](TObject*, TParameterHolder*, TParameterHolder*, TApplyParameters& a) {
            a = mCancelParameter;
        };
        const Integer n = Loader->LoadFromFile(path);
        // Later loads in the same test go back to the default answer. A handler that the test had
        // set itself is gone after this call as well.
        Loader->OnParameterMatchingError = nullptr;
        return n;
    }

    QTemporaryDir Dir;
    // Members are destroyed in reverse order, so the loader goes before the device's list it was
    // given, and the directory goes after both.
    TOwnedPtr<TParameterHolder> Device;
    TOwnedPtr<TParameterSaveAndLoader> Loader;
    std::vector<Integer> LoadErrors;
    std::vector<Integer> SaveErrors;
    std::vector<std::pair<Integer, Integer>> Completions;
};

// ---------------------------------------------------------------------------------------------------------
// Round trips and kinds

TEST_F(ParameterFilesTest, EveryKindReadsBackWhatItWrote)
{
    Settings()->SetCRCCheckSumOn(true);
    QStringList expected;
    // Taken before the first save, so each kind is compared with the original values and not with
    // what the kind before it read back.
    for (int i = 0; i < Device->Parameters()->Count(); ++i)
        expected << ValueOf(Device->Parameters()->GetItem(i));

    for (const char* name : {"all.par", "all.XML", "all.CSV", "all.TXT"}) {
        SCOPED_TRACE(name);
        const QString path = Path(QString::fromLatin1(name));
        // The second argument lets the save replace an existing file; the answer is the number of
        // parameters written.
        ASSERT_EQ(Loader->SaveToFile(path, true), 6);
        EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_NoError);
        Scramble();
        LoadErrors.clear();
        EXPECT_EQ(Loader->LoadFromFile(path), 6);
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
        EXPECT_TRUE(LoadErrors.empty());
        QStringList values;
        for (int i = 0; i < Device->Parameters()->Count(); ++i) {
            const TParameterItem* p = Device->Parameters()->GetItem(i);
            values << ValueOf(p);
            // Loading ticks each parameter it applied and marks it as validated.
            EXPECT_TRUE(p->Checked());
            EXPECT_EQ(p->StatusIndex(), pstValidated);
        }
        EXPECT_EQ(values, expected);
        // The files carry no unit: the device's own stays.
        EXPECT_EQ(Param(1)->ValueUnitDim(), QStringLiteral("m"));
        // Once its values are applied the temporary list is emptied.
        EXPECT_EQ(Loaded()->Count(), 0);
    }
}

// Texts that read as numbers stay texts through every kind: the four-character parameter and a text parameter
// of four characters keep their type and their characters. An empty text reads back empty (a CSV line that ends
// at its separator is a whole line then).
TEST_F(ParameterFilesTest, TextsThatLookLikeNumbersStayTexts)
{
    // Each text has at most four characters, so the same one fits both parameters. They cover
    // forms that a number reader would accept, trim or reshape: an exponent, INF and NAN, hex,
    // blanks at either end, a plus sign, and "1,5" with the decimal separator in use.
    const char* const texts[] = {"", "1234", "12.5", "1,5", "-1", "1E3", "0", "INF", "NAN", "0x1F", " 12", "12 ", "+7"};
    for (const char* name : {"t.par", "t.XML", "t.CSV", "t.TXT"}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(name) + " \"" + text + "\"");
            Param(3)->SetString4Text(QString::fromLatin1(text));
            Param(4)->SetValueInStr(QString::fromLatin1(text));
            Device->Parameters()->ValuesChangedOK();
            const QString path = Path(QString::fromLatin1(name));
            ASSERT_EQ(Loader->SaveToFile(path, true), 6);
            // The texts set here, "ZZ" and "other", are not in the list above, so a value that was
            // not read back would show.
            Scramble();
            EXPECT_EQ(Loader->LoadFromFile(path), 6);
            EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
            // The type is compared as well as the characters, since a reader that judged by the
            // look of the text would turn "1234" into a number.
            EXPECT_EQ(Param(3)->ValueType(), t_pvalue_string4);
            EXPECT_EQ(Param(3)->ValueInStr(), QString::fromLatin1(text));
            EXPECT_EQ(Param(4)->ValueType(), t_pvalue_string);
            EXPECT_EQ(Param(4)->ValueInStr(), QString::fromLatin1(text));
        }
    }
}

TEST_F(ParameterFilesTest, LinesKeepEverySingleWithoutGrouping)
{
    ASSERT_GT(Loader->SaveToFile(Path(QStringLiteral("v.CSV")), true), 0);
    ASSERT_GT(Loader->SaveToFile(Path(QStringLiteral("v.TXT")), true), 0);
    // Compared byte for byte. The type column runs 0 for a floating number, 1 for a whole one, 2
    // for four characters and 3 for text, and -12345.5 has no separator between its thousands.
    EXPECT_EQ(ReadAll(Path(QStringLiteral("v.CSV"))),
              "Parameter Identification Number;Parameter Type;Parameter Value\r\n"
              "P01;0;1,5189\r\nP02;1;17\r\nP03;2;AB12\r\nP04;3;TANK 1\r\nP05;0;-12345,5\r\nP06;0;3,25\r\n");
    // This kind has no type column. P03 and P04 nevertheless load back as texts when they hold
    // nothing but digits, as the test above shows.
    EXPECT_EQ(ReadAll(Path(QStringLiteral("v.TXT"))),
              "[TypeID=12]\r\nTAG=TANK-1\r\nDESCRIPTOR=Level\r\nMESSAGE=Hello\r\nRECORD_NUMBER=6\r\n"
              "P01_VALUE=1,5189\r\nP02_VALUE=17\r\nP03_VALUE=AB12\r\nP04_VALUE=TANK 1\r\nP05_VALUE=-12345,5\r\n"
              "P06_VALUE=3,25\r\n");
}

TEST_F(ParameterFilesTest, KindComesFromTheExtensionOrElseFromTheContent)
{
    const std::pair<const char*, TParamFileKind> byExt[] = {
        {"a.par", pfk_SysDefFile}, {"a.PAR", pfk_SysDefFile}, {"a.xml", pfk_XMLFile}, {"a.Csv", pfk_CSVFile},
        {"a.TXT", pfk_TEXTFile},   {"a", pfk_Unknown},        {"a.dat", pfk_Unknown},
    };
    // The extension counts in any mix of upper and lower case; a missing or foreign one gives
    // pfk_Unknown, which leaves the decision to the content.
    for (const auto& [name, kind] : byExt)
        EXPECT_EQ(Loader->GetParamFileKindByExt(QString::fromLatin1(name)), kind) << name;

    // Written files copied to names without extension are read by their content.
    const std::pair<const char*, TLoadedFajlTypes> kinds[] = {
        {"k.par", lft_SysDefFile}, {"k.XML", lft_XMLFile}, {"k.CSV", lft_CSVFile}, {"k.TXT", lft_TEXTFile}};
    for (const auto& [name, loadedKind] : kinds) {
        SCOPED_TRACE(name);
        const QString path = Path(QString::fromLatin1(name));
        ASSERT_EQ(Loader->SaveToFile(path, true), 6);
        // The same bytes under a name with no extension, rewritten for each kind, so that only the
        // content can tell the loader what it is reading.
        const QString bare = Write(QStringLiteral("bare"), ReadAll(path));
        Scramble();
        EXPECT_EQ(Loader->LoadFromFile(bare), 6);
        EXPECT_EQ(Settings()->GetLoadedFileType(), loadedKind);
        EXPECT_EQ(Param(4)->ValueInStr(), QStringLiteral("TANK 1"));
    }
    // Neither the name nor the content points to a known kind, so nothing is read.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("other"), "just text")), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_UnknownFileKind);
}

TEST_F(ParameterFilesTest, OwnKindNeedsTheDeviceDataThatPlainXmlLacks)
{
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("plain.XML")), true), 6);
    const QByteArray plain = ReadAll(Path(QStringLiteral("plain.XML")));
    // The premise of the test: a plain XML save does not contain the device section that a .par
    // file must have.
    ASSERT_FALSE(plain.contains("DeviceDatas"));
    // A marker that shows whether a refused load has touched the information about the loaded
    // file.
    Loader->LoadedFileInfo()->SetTitle(QStringLiteral("before"));
    Scramble();
    const QStringList before = Snapshot(Device.get());

    // The bytes are exactly those of plain.XML and only the extension differs, so the refusal
    // comes from the stricter demands on the .par kind.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("plain.par"), plain)), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_HeaderIncomplete);
    ASSERT_EQ(Completions.size(), 1u);
    EXPECT_EQ(Completions.back(), std::make_pair(0, SLE_HeaderIncomplete));
    EXPECT_EQ(Snapshot(Device.get()), before);
    EXPECT_EQ(Loader->LoadedFileInfo()->Title(), QStringLiteral("before"));

    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("plain.XML"))), 6);
    // Only the accepted load replaces the marker title.
    EXPECT_EQ(Loader->LoadedFileInfo()->Title(), QStringLiteral("TAROX - parameter list"));
}

TEST_F(ParameterFilesTest, NameWithoutExtensionGetsTheExtensionOfTheKindWritten)
{
    // With no extension given, the default kind decides: the file becomes settings.par, and none
    // is created under the bare name.
    EXPECT_EQ(Loader->SaveToFile(Path(QStringLiteral("settings")), true), 6);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("settings"))));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("settings.par"))));
    EXPECT_EQ(Settings()->GetSavedFileType(), sft_SysDefFile);

    // Changing the default kind changes both the format and the extension added, so "table"
    // becomes table.CSV.
    Settings()->SetDefaultSaveFileType(dsft_CSVFile);
    EXPECT_EQ(Loader->SaveToFile(Path(QStringLiteral("table")), true), 6);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("table.CSV"))));
    Scramble();
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("table.CSV"))), 6);
}

// ---------------------------------------------------------------------------------------------------------
// CSV and text parsing

TEST_F(ParameterFilesTest, CsvLinesParseByTheSeparatorsTheFileWasWrittenWith)
{
    // Written where the list separator is "," and the decimal separator ".": its header line tells its list
    // separator, and its numbers read with the other decimal separator.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("comma.CSV"),
                                         "Parameter Identification Number,Parameter Type,Parameter Value\r\n"
                                         "P01,0,1.5\r\n")),
              1);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    EXPECT_EQ(Param(1)->Value(), 1.5f);
    // A header line of no list separator is no parameter CSV file.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("bar.CSV"),
                                         "Parameter Identification Number|Parameter Type|Parameter Value\r\n"
                                         "P01|0|2.5\r\n")),
              0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_BadColumnHeader);
    EXPECT_EQ(Completions.back(), std::make_pair(0, SLE_BadColumnHeader));
    // Still the value from the file before: the refused one changed nothing.
    EXPECT_EQ(Param(1)->Value(), 1.5f);

    // A whole number keeps its last digit, a text type keeps a text that looks like a number, and a quoted
    // text keeps its separators and quotes.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("lines.CSV"),
                                         "Parameter Identification Number;Parameter Type;Parameter Value\r\n"
                                         "P02;1;17\r\n"
                                         "P04;3;2048\r\n"
                                         "\r\n"
                                         "P05;0;12,75\n")),
              3);
    // Three rows count although an empty line stands between them and the last row ends in a line
    // feed alone.
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    EXPECT_EQ(Param(2)->Value(), 17.0f);
    EXPECT_EQ(Param(4)->ValueInStr(), QStringLiteral("2048"));
    EXPECT_EQ(Param(5)->Value(), 12.75f);

    Param(4)->SetValueInStr(QStringLiteral("a;b \"c\""));
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("quoted.CSV")), true), 6);
    // The text holds the field separator and quotes, so the field is put in quotes and each inner
    // quote is doubled: a;b "c" becomes "a;b ""c""".
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("quoted.CSV"))).contains("P04;3;\"a;b \"\"c\"\"\"\r\n"));
    Scramble();
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("quoted.CSV"))), 6);
    EXPECT_EQ(Param(4)->ValueInStr(), QStringLiteral("a;b \"c\""));
}

TEST_F(ParameterFilesTest, TextFileReadsItsFirstParameterAndTheLoadersDecimalSeparator)
{
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("w.TXT")), true), 6);
    Scramble();
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("w.TXT"))), 6);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    // Compared exactly: the decimals written are enough to give back the same single.
    EXPECT_EQ(Param(1)->Value(), 1.5189f);
    EXPECT_EQ(Loader->LoadedDeviceInfo()->TypeID(), 12);
    // The text header has no factory number in it, yet the loaded device information answers 151.
    EXPECT_EQ(Loader->LoadedDeviceInfo()->FactoryID(), 151);
    EXPECT_EQ(Loader->LoadedDeviceInfo()->Descriptor(), QStringLiteral("Level"));

    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("h.TXT"), "[TypeID=12]\nTAG=X\nDESCRIPTOR=\nMESSAGE=\n"
                                                                  "RECORD_NUMBER=2\nP05_VALUE=12,50\n"
                                                                  "P03_VALUE=1234\n")),
              2);
    // The values stand in the order P05, P03, and the lines end in a line feed alone; both are
    // accepted, and the announced count of 2 fits.
    EXPECT_EQ(Param(5)->Value(), 12.5f);
    // Written where the decimal separator is the other one: the same number.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("dot.TXT"), "[TypeID=12]\nTAG=X\nDESCRIPTOR=\nMESSAGE=\n"
                                                                    "RECORD_NUMBER=1\nP05_VALUE=0.75\n")),
              1);
    EXPECT_EQ(Param(5)->Value(), 0.75f);
    // A four-character parameter takes its digits as the text they are.
    EXPECT_EQ(Param(3)->ValueInStr(), QStringLiteral("1234"));
    EXPECT_EQ(Param(3)->ValueType(), t_pvalue_string4);

    // Not one header key: not a parameter text file.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("n.TXT"), "a\nb\nc\nd\ne\nP01_VALUE=1\n")), 0);
    // Where the header belongs there are five lines without a known key, so even the well-formed
    // value line after them is not applied.
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_BadColumnHeader);
}

// ---------------------------------------------------------------------------------------------------------
// Matching

TEST_F(ParameterFilesTest, MatchingGivesEachLoadedParameterItsStatus)
{
    struct Case
    {
        const char* line;
        TParamStatusIndexek status;
        // True where the value is applied despite its status. The loaded list is empty by then, so
        // the test looks at the device's parameter instead.
        bool checked;
    };
    const Case cases[] = {
        {"P09;0;1", pstNotFound, false},
        {"P01;1;7", pstTypeNotMatch, true}, // a whole number for a floating parameter, within its limits
        {"P01;0;11", pstTooHigh, false},
        {"P01;0;-1", pstTooLow, false},
        {"P04;0;5", pstValueError, false}, // a number for a text parameter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // One row per file, so the number applied and the loaded list concern just the parameter
        // under test.
        const QString path = Write(QStringLiteral("m.CSV"), QByteArray("Parameter Identification Number;Parameter "
                                                                       "Type;Parameter Value\r\n")
                                                                + c.line + "\r\n");
        const Integer applied = LoadKeepingStatuses(path);
        if (c.checked) {
            // Matching succeeded and applied it.
            EXPECT_EQ(applied, 1);
            EXPECT_EQ(Param(1)->Value(), 7.0f);
            // The file's type 1 does not carry over: the value 7 is taken and the device's
            // parameter keeps its own type.
            EXPECT_EQ(Param(1)->ValueType(), t_pvalue_single);
            continue;
        }
        EXPECT_EQ(applied, 0);
        // The handler kept the list, so the one loaded parameter is still there to show why it was
        // refused.
        ASSERT_EQ(Loaded()->Count(), 1);
        EXPECT_EQ(Loaded()->GetItem(0)->StatusIndex(), c.status);
        EXPECT_FALSE(Loaded()->GetItem(0)->Checked());
    }

    // Without a handler the checked ones are applied all the same; the unknown one is not.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("mix.CSV"),
                                         "Parameter Identification Number;Parameter Type;Parameter Value\r\n"
                                         "P09;0;1\r\nP01;0;4,5\r\nP04;0;5\r\n")),
              1);
    // Of the three rows only P01 passes. P09 is not on the device and P04 holds a number where a
    // text belongs, so one is applied and the text stays TANK 1.
    EXPECT_EQ(Param(1)->Value(), 4.5f);
    EXPECT_EQ(Param(4)->ValueInStr(), QStringLiteral("TANK 1"));
    // An empty text, as a CSV file writes it (an empty field), is that text, not a row cut short.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("empty.CSV"),
                                         "Parameter Identification Number;Parameter Type;Parameter Value\r\n"
                                         "P04;3;\r\nP01;0;4,5\r\n")),
              2);
    EXPECT_EQ(Param(4)->ValueInStr(), QString());
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
}

TEST_F(ParameterFilesTest, OwnerMayKeepTheLoadedListAndApplyItLater)
{
    const QString path = Write(QStringLiteral("o.CSV"), "Parameter Identification Number;Parameter Type;"
                                                        "Parameter Value\r\nP09;0;1\r\nP01;0;4,5\r\n");
    // The handler below captures this by reference, so assigning it later changes the answer given
    // to the next load.
    TApplyParameters answer = mCancelParameter;
    Loader->OnParameterMatchingError = [&](TObject*, TParameterHolder* device, TParameterHolder* loaded,
                                           TApplyParameters& a) {
        EXPECT_EQ(device, Device.get());
        EXPECT_EQ(loaded, Loader->TemporaryParameterHolder());
        a = answer;
    };
    // Cancelling is the owner's decision and not a failure: nothing is applied, but the code is
    // SLE_NoError.
    EXPECT_EQ(Loader->LoadFromFile(path), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    EXPECT_EQ(Loaded()->Count(), 2);
    EXPECT_EQ(Loader->GetFirstWrongCheckedItemIndex(), 1);
    EXPECT_EQ(Param(1)->Value(), 1.5189f);
    // Works on the list left by the cancelled load: P01 has passed and is applied, P09 has not,
    // and the list is emptied afterwards.
    EXPECT_EQ(Loader->ApplyParameter(), 1);
    EXPECT_EQ(Param(1)->Value(), 4.5f);
    EXPECT_EQ(Loaded()->Count(), 0);
    // Nothing checked is left to apply.
    EXPECT_EQ(Loader->ApplyParameter(), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_ParameterCheckFailed);

    // This answer throws the loaded list away at once, so unlike after a cancel there is nothing
    // left to apply later.
    answer = mEmptyParameter;
    EXPECT_EQ(Loader->LoadFromFile(path), 0);
    EXPECT_EQ(Loaded()->Count(), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);

    // A loaded list of the owner's that goes away is forgotten; the next load makes one of the loader's.
    auto own = CreateOwned<TParameterHolder>(nullptr);
    Loader->SetTemporaryParameterHolder(own.get());
    answer = mCancelParameter;
    // The load fills the holder supplied by the owner in place of one made by the loader.
    EXPECT_EQ(Loader->LoadFromFile(path), 0);
    EXPECT_EQ(own->Parameters()->Count(), 2);
    own.reset();
    // The loader answers null for the freed holder and keeps no stale pointer to it.
    EXPECT_EQ(Loader->TemporaryParameterHolder(), nullptr);
    EXPECT_EQ(Loader->LoadFromFile(path), 0);
    ASSERT_NE(Loader->TemporaryParameterHolder(), nullptr);
    EXPECT_EQ(Loaded()->Count(), 2);
}

// ---------------------------------------------------------------------------------------------------------
// Damaged and hostile files

TEST_F(ParameterFilesTest, WrongChecksumRefusesTheWholeFile)
{
    Settings()->SetCRCCheckSumOn(true);
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("c.par")), true), 6);
    QByteArray bytes = ReadAll(Path(QStringLiteral("c.par")));
    // QByteArray::replace changes nothing when the text is not found, so the test first makes sure
    // that there is something to edit.
    ASSERT_TRUE(bytes.contains("Value=\"17\""));
    QByteArray edited = bytes;
    // A single digit changed, with the length and the XML structure intact: only the checksum can
    // give this edit away.
    edited.replace("Value=\"17\"", "Value=\"18\"");
    // Empties the stored checksum but leaves its element in place. With checking on, an empty one
    // is refused just like a wrong one.
    const QByteArray unsigned_ = QString::fromUtf8(bytes)
                                     .replace(QRegularExpression(QStringLiteral("<CRC_Checksum>[0-9A-F]{8}<")),
                                              QStringLiteral("<CRC_Checksum><"))
                                     .toUtf8();
    ASSERT_NE(unsigned_, bytes);

    Scramble();
    // A parameter the file does not have, placed in the temporary list. If a refused load had
    // emptied or refilled that list, the snapshot taken below would no longer fit.
    TParameterItem* kept = Loaded()->AddUsed();
    kept->SetParameterNumberID(77);
    const QStringList device = Snapshot(Device.get());
    const QStringList loaded = Snapshot(Loader->TemporaryParameterHolder());
    for (const QByteArray& content : {edited, unsigned_}) {
        LoadErrors.clear();
        Completions.clear();
        EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("damaged.par"), content)), 0);
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_CRCMismatch);
        EXPECT_EQ(LoadErrors, std::vector<Integer>{SLE_CRCMismatch});
        EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{0, SLE_CRCMismatch}}));
        EXPECT_EQ(Snapshot(Device.get()), device);
        EXPECT_EQ(Snapshot(Loader->TemporaryParameterHolder()), loaded);
    }
    // The unedited file still loads, so the refusals above came from the edits and not from the
    // file or the loader's state.
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("c.par"))), 6);
    EXPECT_EQ(Param(2)->Value(), 17.0f);
}

// The program's files always hold as many entries as they announce, each one readable: a file of more or fewer,
// a count that does not read, or a line that does not parse is damaged and refused whole. Only a file that
// announces no count at all is taken, whole.
TEST_F(ParameterFilesTest, DamagedCountOrLineRefusesTheWholeFile)
{
    // Off, so that the edited files are judged by their count and their lines and not by a
    // checksum that no longer fits.
    Settings()->SetCRCCheckSumOn(false);
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("n.par")), true), 6);
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("n.TXT")), true), 6);
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("n.CSV")), true), 6);
    const QByteArray par = ReadAll(Path(QStringLiteral("n.par")));
    const QByteArray txt = ReadAll(Path(QStringLiteral("n.TXT")));
    const QByteArray csv = ReadAll(Path(QStringLiteral("n.CSV")));
    // These checks guard the replacements below: if the spelling in the files changed, the
    // replacements would silently edit nothing.
    ASSERT_TRUE(par.contains("<Record_Number>6</Record_Number>"));
    ASSERT_TRUE(txt.contains("RECORD_NUMBER=6\r\nP01_VALUE="));
    ASSERT_TRUE(csv.contains("P06;0;3,25\r\n"));
    // Cuts from the start of the item up to and including its line end, which relies on each item
    // having a line of its own. When the item is not found the result is empty, and the loop below
    // stops on an empty content.
    const auto withoutItem = [&par](const char* Id) {
        QByteArray out = par;
        const qsizetype at = out.indexOf(QByteArray("<Item ID=\"") + Id + "\"");
        const qsizetype end = out.indexOf('\n', at);
        return at < 0 || end < 0 ? QByteArray() : out.remove(at, end - at + 1);
    };
    struct Case
    {
        const char* name;
        QByteArray content;
        Integer code;
        // Zero unless a case says otherwise, since most of these files are refused whole.
        Integer applied = 0;
    };
    // With the item numbered 2 removed, five entries face an announced six, which is fewer.
    // Announcing 5 over six entries is more. A count that is no number, is empty or is negative
    // makes the header incomplete instead.
    const Case cases[] = {
        {"an item removed", withoutItem("2"), SLE_FewerThanRecordNumber},
        {"announced more", QByteArray(par).replace("<Record_Number>6<", "<Record_Number>7<"),
         SLE_FewerThanRecordNumber},
        {"announced fewer", QByteArray(par).replace("<Record_Number>6<", "<Record_Number>5<"),
         SLE_MoreThanRecordNumber},
        {"count not a number", QByteArray(par).replace("<Record_Number>6<", "<Record_Number>six<"),
         SLE_HeaderIncomplete},
        {"count empty", QByteArray(par).replace("<Record_Number>6</Record_Number>", "<Record_Number/>"),
         SLE_HeaderIncomplete},
        {"count negative", QByteArray(par).replace("<Record_Number>6<", "<Record_Number>-6<"), SLE_HeaderIncomplete},
        {"text announced more", QByteArray(txt).replace("RECORD_NUMBER=6", "RECORD_NUMBER=9"),
         SLE_FewerThanRecordNumber},
        {"text line removed", QByteArray(txt).replace("P02_VALUE=17\r\n", ""), SLE_FewerThanRecordNumber},
        {"text count not a number", QByteArray(txt).replace("RECORD_NUMBER=6", "RECORD_NUMBER=six"),
         SLE_HeaderIncomplete},
        {"text line that does not parse", QByteArray(txt).replace("P02_VALUE=17", "P02_VALUE17"), SLE_FileUnreadable},
        {"text line that does not parse, no count",
         QByteArray(txt).replace("RECORD_NUMBER=6", "").replace("P02_VALUE=17", "P02 17"), SLE_FileUnreadable},
        {"CSV line that does not parse", QByteArray(csv).replace("P06;0;3,25\r\n", "P0x;;\r\n"), SLE_FileUnreadable},
        // Nothing to be checked against: read whole, taken whole, and the code says so.
        {"announced nothing", QByteArray(par).replace("<Record_Number>6</Record_Number>", ""), SLE_RecordNumberMissing,
         6},
        {"text announced nothing", QByteArray(txt).replace("RECORD_NUMBER=6", ""), SLE_RecordNumberMissing, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.content.isEmpty());
        Scramble();
        LoadErrors.clear();
        Completions.clear();
        const QStringList device = Snapshot(Device.get());
        const QStringList loaded = Snapshot(Loader->TemporaryParameterHolder());
        // The kind is told by how the content begins: a bracket for a text file, the column header
        // for CSV, and .par for the rest.
        const char* kind = c.content.startsWith("[") ? ".TXT" : c.content.startsWith("Parameter ") ? ".CSV" : ".par";
        const QString path = Write(QStringLiteral("count") + kind, c.content);
        EXPECT_EQ(Loader->LoadFromFile(path), c.applied);
        EXPECT_EQ(LoadErrors, std::vector<Integer>{c.code});
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), c.code);
        // When the count is missing, all six parameters are applied and the code is still reported
        // through both events. A code other than SLE_NoError therefore does not always mean that
        // nothing was loaded.
        EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{c.applied, c.code}}));
        if (c.applied == 0) {
            EXPECT_EQ(Snapshot(Device.get()), device);
            EXPECT_EQ(Snapshot(Loader->TemporaryParameterHolder()), loaded);
        } else {
            EXPECT_EQ(Param(2)->Value(), 17.0f);
        }
    }
    // The undamaged files still load.
    for (const char* name : {"n.par", "n.TXT", "n.CSV"}) {
        SCOPED_TRACE(name);
        Scramble();
        EXPECT_EQ(Loader->LoadFromFile(Path(QString::fromLatin1(name))), 6);
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
        EXPECT_EQ(Param(2)->Value(), 17.0f);
    }
}

TEST_F(ParameterFilesTest, ValueThatCannotStandForTheParameterNeverReachesIt)
{
    // Whatever the owner answers.
    Loader->OnParameterMatchingCheck = [](TObject*, TParameterItem*, TParameterItem*, TParamStatusIndexek& s) {
        // Overrules the loader's own status for each parameter, the strongest approval the owner
        // can give. The value still must not reach the device if it cannot be read or does not fit
        // the type.
        s = pstOk;
    };
    Loader->OnParameterMatchingError = [](TObject*, TParameterHolder*, TParameterHolder*, TApplyParameters& a) {
        a = mApplyParameter;
    };
    const QByteArray csvHeader = "Parameter Identification Number;Parameter Type;Parameter Value\r\n";
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("x.XML")), true), 6);
    // The XML cases below edit this text and so depend on how it spells the values: the single
    // nearest 1.5189 appears as 1,51890003681183.
    const QByteArray xml = ReadAll(Path(QStringLiteral("x.XML")));
    struct Case
    {
        const char* name;
        QString file;
        QByteArray content;
        // Number of the parameter whose value must stay as it was. Each file also carries a good
        // value for number 5.
        Integer untouched;
    };
    const Case cases[] = {
        {"CSV number that does not read", QStringLiteral("v.CSV"), csvHeader + "P01;0;abc\r\nP05;0;1\r\n", 1},
        // A value cut from its row is a value that does not read, of the parameter the row names.
        {"CSV value cut", QStringLiteral("v.CSV"), csvHeader + "P01;0;\r\nP05;0;1\r\n", 1},
        {"CSV value cut with its separator", QStringLiteral("v.CSV"), csvHeader + "P01;0\r\nP05;0;1\r\n", 1},
        {"CSV whole number that does not read", QStringLiteral("v.CSV"), csvHeader + "P02;1;1x\r\nP05;0;1\r\n", 2},
        // A whole number with a fraction would be cut to another value.
        {"CSV fraction for a whole number", QStringLiteral("v.CSV"), csvHeader + "P02;1;7,5\r\nP05;0;1\r\n", 2},
        {"CSV floating fraction for a whole number", QStringLiteral("v.CSV"), csvHeader + "P02;0;7,5\r\nP05;0;1\r\n",
         2},
        {"text fraction for a whole number", QStringLiteral("t.TXT"),
         "[TypeID=12]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=2\r\nP02_VALUE=-0.25\r\nP05_VALUE=1\r\n", 2},
        {"CSV number for four characters", QStringLiteral("v.CSV"), csvHeader + "P03;0;12\r\nP05;0;1\r\n", 3},
        {"CSV five characters for four", QStringLiteral("v.CSV"), csvHeader + "P03;2;ABCDE\r\nP05;0;1\r\n", 3},
        {"text of five characters for four", QStringLiteral("t.TXT"),
         "[TypeID=12]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=2\r\nP03_VALUE=ABCDE\r\nP05_VALUE=1\r\n", 3},
        {"text for a number", QStringLiteral("t.TXT"),
         "[TypeID=12]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=2\r\nP01_VALUE=abc\r\nP05_VALUE=1\r\n", 1},
        {"number that is not finite", QStringLiteral("n.XML"),
         QByteArray(xml).replace("Value=\"1,51890003681183\"", "Value=\"NAN\""), 1},
        {"whole number written with a fraction", QStringLiteral("w.XML"),
         QByteArray(xml).replace("Value=\"17\"", "Value=\"17,5\""), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scramble();
        const QString before = ValueOf(Param(c.untouched));
        const Integer applied = Loader->LoadFromFile(Write(c.file, c.content));
        // At least one and not exactly one: the CSV and text files have only P05 to apply, while
        // the XML files hold the other parameters too.
        EXPECT_GE(applied, 1);
        EXPECT_EQ(ValueOf(Param(c.untouched)), before);
        EXPECT_FALSE(Param(c.untouched)->Checked());
        // Number 5 passed, so one bad value does not stop the good ones in the same file.
        EXPECT_EQ(Param(5)->StatusIndex(), pstValidated);
    }

    // The statuses the owner sees.
    Scramble();
    // With the overruling handler gone, the loader's own statuses can be seen.
    Loader->OnParameterMatchingCheck = nullptr;
    LoadKeepingStatuses(Write(QStringLiteral("s.CSV"), csvHeader + "P01;0;abc\r\nP03;0;12\r\n"));
    ASSERT_EQ(Loaded()->Count(), 2);
    EXPECT_EQ(Loaded()->GetItem(0)->StatusIndex(), pstValueError);
    // A type mismatch refuses here, because a number cannot stand for four characters. In the
    // matching test a whole number for a floating parameter had the same status and was applied.
    EXPECT_EQ(Loaded()->GetItem(1)->StatusIndex(), pstTypeNotMatch);
    LoadKeepingStatuses(Write(QStringLiteral("f.CSV"), csvHeader + "P02;0;2,5\r\n"));
    ASSERT_EQ(Loaded()->Count(), 1);
    EXPECT_EQ(Loaded()->GetItem(0)->StatusIndex(), pstValueError) << "a fraction for a whole number";
    EXPECT_FALSE(Loaded()->GetItem(0)->Checked());
    // A text where the device keeps a number is no number, in every kind of file: it stays in the loaded list with
    // its text, for the owner to name, never left out of an XML file.
    LoadKeepingStatuses(Write(QStringLiteral("s.TXT"), "[TypeID=12]\nTAG=\nDESCRIPTOR=\nMESSAGE=\nRECORD_NUMBER=1\n"
                                                       "P02_VALUE=many\n"));
    ASSERT_EQ(Loaded()->Count(), 1);
    EXPECT_EQ(Loaded()->GetItem(0)->StatusIndex(), pstValueError);
    EXPECT_EQ(Loaded()->GetItem(0)->ValueInStr(), QStringLiteral("many"));
    // Tells that the refusal is about a text in a number's place, which needs both the loaded item
    // and the device's parameter to judge.
    EXPECT_TRUE(LoadedValueNotANumber(Loaded()->GetItem(0), Param(2)));
    EXPECT_FALSE(Loaded()->GetItem(0)->Checked());
    // Applying later does not send them either.
    EXPECT_EQ(Loader->ApplyParameter(), 0);
    // 5 is what Scramble gave number 2, so neither the load nor the later apply has changed it.
    EXPECT_EQ(ValueOf(Param(2)), QString::number(SingleToBits(5), 16));
    LoadKeepingStatuses(Write(QStringLiteral("s.XML"), QByteArray(xml).replace("Value=\"17\"", "Value=\"abc\"")));
    const TParameterItem* notANumber = Loaded()->GetItemByPID(2);
    ASSERT_NE(notANumber, nullptr) << "left out of the file";
    EXPECT_EQ(notANumber->StatusIndex(), pstValueError);
    EXPECT_EQ(notANumber->ValueInStr(), QStringLiteral("abc"));
    EXPECT_TRUE(LoadedValueNotANumber(notANumber, Param(2)));
    EXPECT_FALSE(notANumber->Checked());
    // The other parameters of the file passed and are applied now; number 2 is left out again and
    // keeps its 5.
    EXPECT_GE(Loader->ApplyParameter(), 1);
    EXPECT_EQ(ValueOf(Param(2)), QString::number(SingleToBits(5), 16));
}

TEST_F(ParameterFilesTest, ALoadThatAppliesNothingKeepsThePendingMarks)
{
    // The user's edits not yet sent: ticked, with their statuses.
    Param(2)->SetValueChecked(42);
    Param(2)->SetChecked(true);
    Param(2)->SetStatus(QStringLiteral("edited"));
    Param(1)->SetChecked(true);
    // The snapshot holds ticks and status indexes but no status text, so the loop below compares
    // the text "edited" separately.
    const QStringList pending = Snapshot(Device.get());
    const QByteArray csvHeader = "Parameter Identification Number;Parameter Type;Parameter Value\r\n";
    struct Case
    {
        const char* name;
        QByteArray content;
    };
    // The owner's answer is left as it is: apply what passed, which here is nothing.
    const Case cases[] = {
        {"value above its maximum", csvHeader + "P01;0;99\r\n"},
        {"text for a number", csvHeader + "P02;1;1x\r\n"},
        {"parameter the device lacks", csvHeader + "P77;0;1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("none.CSV"), c.content)), 0);
        EXPECT_EQ(Snapshot(Device.get()), pending);
        EXPECT_EQ(Param(2)->Status(), "edited");
    }

    // A value that is applied takes the place of the marks.
    EXPECT_EQ(Loader->LoadFromFile(Write(QStringLiteral("one.CSV"), csvHeader + "P01;0;99\r\nP05;0;7\r\n")), 1);
    // P01 with 99 is over its maximum of 10, so P05 alone is applied. That one success clears the
    // earlier ticks on 1 and 2, but the edited value 42 stays: the marks are replaced, not the
    // values.
    EXPECT_TRUE(Param(5)->Checked());
    EXPECT_FALSE(Param(2)->Checked());
    EXPECT_FALSE(Param(1)->Checked());
    EXPECT_EQ(Param(2)->Value(), 42.0f);
}

TEST_F(ParameterFilesTest, RefusedFilesChangeNeitherList)
{
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("r.par")), true), 6);
    const QByteArray good = ReadAll(Path(QStringLiteral("r.par")));
    // The handler decides whether a file made for another device is read on; answering false has
    // it refused with SLE_DeviceMismatch.
    Loader->OnLoadedDeviceInfoMismatch = [](TObject*, TDeviceIdentData*, TDeviceIdentData*, bool& go) { go = false; };
    Scramble();
    TParameterItem* kept = Loaded()->AddUsed();
    // Number 77 is on neither the device nor in the files, so it shows whether a refused load
    // disturbed the temporary list.
    kept->SetParameterNumberID(77);
    const QStringList device = Snapshot(Device.get());
    const QStringList loaded = Snapshot(Loader->TemporaryParameterHolder());
    const QByteArray csvHeader = "Parameter Identification Number;Parameter Type;Parameter Value\r\n";
    struct Case
    {
        const char* name;
        QString file;
        QByteArray content;
        Integer code;
    };
    // Each file fails for a different flaw and must give its own code. A CSV header with no rows
    // has no announced count to judge by; a text file that announces 0 and holds only a blank line
    // has one, which gives another code; a line that is not blank but does not parse makes the
    // file unreadable.
    const Case cases[] = {
        {"truncated", QStringLiteral("a.par"), good.left(good.size() / 2), SLE_FileUnreadable},
        {"no root", QStringLiteral("a.par"), "<?xml version=\"1.0\"?><Other/>", SLE_RootMissing},
        {"no data", QStringLiteral("a.par"), QByteArray(good).replace("Parameters_Data", "Other_Data"),
         SLE_DataElementMissing},
        {"another device", QStringLiteral("a.par"),
         QString::fromUtf8(good)
             .replace(QRegularExpression(QStringLiteral("<TypeInfo [^>]*>")),
                      QStringLiteral("<TypeInfo TypeID=\"13\" TypeName=\"\" />"))
             .toUtf8(),
         SLE_DeviceMismatch},
        {"no items", QStringLiteral("a.par"), QByteArray(good).replace("<Item ", "<Other "), SLE_NoEntryRead},
        {"empty CSV", QStringLiteral("a.CSV"), QByteArray(), SLE_FileNotFound},
        {"CSV header only", QStringLiteral("a.CSV"), csvHeader, SLE_NoEntryNoRecordNumber},
        {"CSV lines all broken", QStringLiteral("a.CSV"), csvHeader + "x;y\r\nP1;;\r\n", SLE_FileUnreadable},
        {"short text", QStringLiteral("a.TXT"), "[TypeID=12]\r\nTAG=\r\n", SLE_BadColumnHeader},
        {"text of another device", QStringLiteral("a.TXT"),
         "[TypeID=13]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=1\r\nP01_VALUE=1\r\n", SLE_DeviceMismatch},
        {"text without values", QStringLiteral("a.TXT"),
         "[TypeID=12]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=0\r\n \r\n", SLE_NoEntryRecordNumberZero},
        {"text line that is no value", QStringLiteral("a.TXT"),
         "[TypeID=12]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=0\r\nnothing\r\n", SLE_FileUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Completions.clear();
        EXPECT_EQ(Loader->LoadFromFile(Write(c.file, c.content)), 0);
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), c.code);
        // Even a load that fails early reports its completion exactly once, with 0 applied.
        EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{0, c.code}}));
        EXPECT_EQ(Snapshot(Device.get()), device);
        EXPECT_EQ(Snapshot(Loader->TemporaryParameterHolder()), loaded);
    }
}

// A parameter file holds each parameter of one device once: a file of more parameters than the device's list
// (the same one over and over) is refused before either list is touched, and a file larger than any file of
// one device can be, or one without a size that goes on and on, before it is read whole.
TEST_F(ParameterFilesTest, FilesOfMoreThanTheDeviceHoldsAreRefused)
{
    // The files below are built to hold one entry more than this, so the number has to be right.
    ASSERT_EQ(Device->Parameters()->Count(), 6);
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("g.par")), true), 6);
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("g.CSV")), true), 6);
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("g.TXT")), true), 6);
    const QByteArray par = ReadAll(Path(QStringLiteral("g.par")));
    const qsizetype itemAt = par.indexOf("<Item ");
    // One whole item with its line end, so inserting it again keeps the XML well formed.
    const QByteArray item = par.mid(itemAt, par.indexOf('\n', itemAt) + 1 - itemAt);
    QByteArray parSeven = par;
    parSeven.insert(itemAt, item);
    QByteArray parRepeated = par;
    for (int i = 0; i < 300; ++i)
        parRepeated.insert(itemAt, item);
    // A file whose header says it is one, and then goes on for 200 MB (sparse: nothing is written).
    const QString huge = Write(QStringLiteral("huge.par"), par);
    // Growing the file only sets its size; the part after the XML reads as zero bytes.
    ASSERT_TRUE(QFile::resize(huge, 200LL * 1024 * 1024));

    Scramble();
    TParameterItem* kept = Loaded()->AddUsed();
    kept->SetParameterNumberID(77);
    const QStringList device = Snapshot(Device.get());
    const QStringList loaded = Snapshot(Loader->TemporaryParameterHolder());
    const std::pair<const char*, QString> cases[] = {
        {"seven items", Write(QStringLiteral("seven.par"), parSeven)},
        {"one item three hundred times", Write(QStringLiteral("repeated.par"), parRepeated)},
        {"seven CSV lines", Write(QStringLiteral("seven.CSV"), ReadAll(Path(QStringLiteral("g.CSV"))) + "P01;0;2\r\n")},
        {"seven text lines",
         Write(QStringLiteral("seven.TXT"), ReadAll(Path(QStringLiteral("g.TXT"))) + "P01_VALUE=2\r\n")},
        {"200 MB", huge},
        {"a file without a size", QStringLiteral("/dev/zero")},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        LoadErrors.clear();
        Completions.clear();
        EXPECT_EQ(Loader->LoadFromFile(file), 0);
        // The file of seven items still announces 6, yet the code is SLE_TooManyEntries and not
        // SLE_MoreThanRecordNumber: the size of the device's list is judged before the announced
        // count.
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_TooManyEntries);
        EXPECT_EQ(LoadErrors, std::vector<Integer>{SLE_TooManyEntries});
        EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{0, SLE_TooManyEntries}}));
        EXPECT_EQ(Snapshot(Device.get()), device);
        EXPECT_EQ(Snapshot(Loader->TemporaryParameterHolder()), loaded);
    }
    // Exactly as many as the device has load.
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("g.par"))), 6);

    // Without a device's list a file is read for its values alone, up to the most parameters a device has.
    Loader->SetSaveLoadParameterHolder(nullptr);
    // Announces exactly as many lines as it writes, so the count always fits and only the upper
    // limit can refuse the file.
    const auto textFile = [&](int count) {
        QByteArray text =
            "[TypeID=12]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=" + QByteArray::number(count) + "\r\n";
        for (int i = 0; i < count; ++i)
            text += "P01_VALUE=1\r\n";
        return Write(QStringLiteral("many%1.TXT").arg(count), text);
    };
    // 256 is accepted and 257 refused. Only the codes are compared, since there is no device's
    // list here for the values to go to.
    Loader->LoadFromFile(textFile(256));
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    Loader->LoadFromFile(textFile(257));
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_TooManyEntries);
}

// A progress handler may stop a load while the file is read (a Cancel): nothing changes, and the next load
// reads as ever.
TEST_F(ParameterFilesTest, ALoadCancelledFromItsProgressChangesNothing)
{
    for (const QString name : {QStringLiteral("s.par"), QStringLiteral("s.CSV"), QStringLiteral("s.TXT")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(Loader->SaveToFile(Path(name), true), 6);
        Scramble();
        const QStringList device = Snapshot(Device.get());
        const QStringList loaded = Snapshot(Loader->TemporaryParameterHolder());
        std::vector<Integer> positions;
        Loader->OnLoadProgress = [&](TObject*, Integer, Integer at) {
            positions.push_back(at);
            // The cancel comes from inside the loader's own callback, while the file is still
            // being read.
            if (at == 2)
                Loader->CancelLoad();
        };
        LoadErrors.clear();
        Completions.clear();
        EXPECT_EQ(Loader->LoadFromFile(Path(name)), 0);
        // Progress starts at 0 and stops at 2, so the cancel takes effect before the next entry is
        // reported.
        EXPECT_EQ(positions, (std::vector<Integer>{0, 1, 2}));
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_LoadCancelled);
        EXPECT_EQ(LoadErrors, std::vector<Integer>{SLE_LoadCancelled});
        EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{0, SLE_LoadCancelled}}));
        EXPECT_EQ(Snapshot(Device.get()), device);
        EXPECT_EQ(Snapshot(Loader->TemporaryParameterHolder()), loaded);

        // The handler refers to `positions`, which ends with this turn of the loop, so it must not
        // stay set any longer than that.
        Loader->OnLoadProgress = nullptr;
        // The cancel is not remembered: the same file loads in full at the next attempt.
        EXPECT_EQ(Loader->LoadFromFile(Path(name)), 6);
        EXPECT_EQ(Param(2)->Value(), 17.0f);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Saving

TEST_F(ParameterFilesTest, SaveThatCannotWriteLeavesTheOldFile)
{
    const QString target = Write(QStringLiteral("old.par"), "precious");
    const QString csv = Write(QStringLiteral("old.CSV"), "precious");
    // Hidden files are listed too, so a temporary file left behind by a failed save would show in
    // the comparison at the end.
    const auto entries = [this] { return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden); };
    const QStringList files = entries();

    // No parameter is ticked at this point, so the selection is empty and the save ends without
    // writing.
    Settings()->SetSavedModeSettings(SL_Checked_param);
    EXPECT_EQ(Loader->SaveToFile(target, true), 0);
    EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_NothingSelected);

    Settings()->SetSavedModeSettings(SL_All_param);
    // Without permission to replace, an existing file is an error in itself.
    EXPECT_EQ(Loader->SaveToFile(target, false), 0);
    EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_FileExists);

    // One character for the decimals and the fields cannot make a CSV file that reads back.
    ASSERT_TRUE(Loader->LocalSettings()->SetListItemSeparator(QLatin1Char(',')));
    EXPECT_EQ(Loader->SaveToFile(csv, true), 0);
    EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_SeparatorsEqual);
    ASSERT_TRUE(Loader->LocalSettings()->SetListItemSeparator(QLatin1Char(';')));

    // A write that fails part way, as on a full disk.
    {
        struct rlimit old
        {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // A write beyond the size limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it turns into a write error that the save can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // Only the soft limit is lowered. The hard one stays, so the process may raise its own
        // limit again afterwards. 64 bytes are far fewer than the file needs, so the write breaks
        // off part way.
        small.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after limit and signal handler are restored, because
        // both apply to the whole process, the test program's own output files included.
        const Integer written = Loader->SaveToFile(target, true);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(written, 0);
        EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_FileNotWritten);
    }

    // An empty list has its own code, distinct from a filled list in which nothing is selected.
    Device->Parameters()->Clear();
    EXPECT_EQ(Loader->SaveToFile(target, true), 0);
    EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_DataHolderEmpty);

    // One error event for each of the failed saves, in the order they were made.
    EXPECT_EQ(SaveErrors, (std::vector<Integer>{SLE_NothingSelected, SLE_FileExists, SLE_SeparatorsEqual,
                                                SLE_FileNotWritten, SLE_DataHolderEmpty}));
    EXPECT_EQ(ReadAll(target), "precious");
    EXPECT_EQ(ReadAll(csv), "precious");
    // No file has been added or lost, so a failed save leaves nothing half written beside the old
    // file.
    EXPECT_EQ(entries(), files);
}

TEST_F(ParameterFilesTest, SelectionDecidesWhatIsWritten)
{
    // Each parameter is given a property of its own, so that each selection mode picks a different
    // set and a mix-up between modes would show.
    Param(1)->SetChecked(true);
    Param(2)->SetCheckedForDownloadUpload(true);
    Param(4)->SetValueInStr(QStringLiteral("changed"));
    Param(5)->SetReadOnlyParameter(true);
    Param(3)->SetParamGroup(pt_Service);
    // Number 6 is unused and appears in none of the expected selections, not even the one for all.
    Param(6)->SetUsed(false);
    Settings()->SetSortedParamByGroupSettings(ParamGroupBit(pt_Service));
    // All used parameters are 1 to 5, and leaving out the read-only 5 gives 1 to 4. The remaining
    // modes each pick the one parameter that was prepared for them above.
    const std::pair<TParamSLSSet, const char*> cases[] = {
        {SL_All_param, "1 2 3 4 5"}, {SL_All_NotReadOnly_param, "1 2 3 4"},  {SL_Checked_param, "1"},
        {SL_Changed_param, "4"},     {SL_DownloadUploadSelected_param, "2"}, {SL_SortedParamByGroupType_param, "3"},
    };
    for (const auto& [mode, numbers] : cases) {
        SCOPED_TRACE(numbers);
        Settings()->SetSavedModeSettings(mode);
        const QString path = Path(QStringLiteral("sel.TXT"));
        const QStringList expected = QString::fromLatin1(numbers).split(u' ');
        ASSERT_EQ(Loader->SaveToFile(path, true), expected.size());
        QStringList written;
        // The value lines alone start with P0. Characters 1 and 2 are the number, so
        // P04_VALUE=changed gives 4; the header lines are passed over.
        for (const QByteArray& line : ReadAll(path).split('\n'))
            if (line.startsWith("P0"))
                written << QString::number(line.mid(1, 2).toInt());
        EXPECT_EQ(written, expected);
    }
}

// A value never read from the device holds the list's definition, none the device gave: every kind leaves it out
// (its count and Record_Number too), the save names it, and a save of such values alone writes nothing. The file
// loads back without them: the device's list keeps its own values there and ticks none of them.
TEST_F(ParameterFilesTest, ValuesNeverReadAreLeftOutOfEveryKindAndNamed)
{
    Param(2)->MarkValueNotRead();
    Param(4)->MarkValueNotRead();
    // Finds a parameter's number either in an XML item or at the start of a CSV or text line, so
    // that one expression serves the four kinds.
    static const QRegularExpression numbers(QStringLiteral("<Item ID=\"(\\d+)\"|\\nP0(\\d)"));
    for (const char* name : {"read.par", "read.XML", "read.CSV", "read.TXT"}) {
        SCOPED_TRACE(name);
        const QString path = Path(QString::fromLatin1(name));
        ASSERT_EQ(Loader->SaveToFile(path, true), 4);
        EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_NoError);
        // The numbers left out can be asked for after the save, and the save itself still counts
        // as successful.
        EXPECT_EQ(Loader->LeftOutNotRead(), (std::vector<Integer>{2, 4}));
        EXPECT_EQ(Loader->LeftOutNotReadNote(), QStringLiteral("\r\nNot saved, never read from the device: P02, P04."));
        const QString text = QString::fromUtf8(ReadAll(path));
        QStringList written;
        for (auto match = numbers.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch one = match.next();
            // Only one of the two groups takes part in a match and the other is empty, so joining
            // them gives the number.
            written << one.captured(1) + one.captured(2);
        }
        EXPECT_EQ(written, (QStringList{"1", "3", "5", "6"}));
        // A file that states a count must state 4. A CSV file has none and passes both of these
        // checks.
        EXPECT_FALSE(text.contains(QLatin1String("Record_Number>")) && !text.contains(QLatin1String("Record_Number>4<")));
        EXPECT_FALSE(text.contains(QLatin1String("RECORD_NUMBER=")) && !text.contains(QLatin1String("RECORD_NUMBER=4")));
    }

    // Loaded back, the file ticks what it holds; the values never read stay so, and unticked.
    Scramble();
    // Scramble has just given both parameters a value, so they are marked as not read once more.
    Param(2)->MarkValueNotRead();
    Param(4)->MarkValueNotRead();
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("read.par"))), 4);
    for (int number : {1, 3, 5, 6})
        EXPECT_TRUE(Param(number)->Checked()) << number;
    for (int number : {2, 4}) {
        EXPECT_FALSE(Param(number)->Checked()) << number;
        EXPECT_TRUE(Param(number)->ValueNotRead()) << number;
    }

    // Nothing selected was read: no file, and the reason.
    Settings()->SetSavedModeSettings(SL_Checked_param);
    // The load above left ticks on the parameters it applied. They are removed so that number 2,
    // never read, is the only one selected.
    for (int i = 0; i < Device->Parameters()->Count(); ++i)
        Device->Parameters()->GetItem(i)->SetChecked(false);
    Param(2)->SetChecked(true);
    const QString none = Path(QStringLiteral("none.par"));
    SaveErrors.clear();
    EXPECT_EQ(Loader->SaveToFile(none, true), 0);
    EXPECT_FALSE(QFile::exists(none));
    // Not SLE_NothingSelected: something was selected, but none of it had been read from the
    // device.
    EXPECT_EQ(SaveErrors, (std::vector<Integer>{SLE_NothingReadToSave}));
    EXPECT_EQ(Loader->LastSaveFailureLine(none),
              QStringLiteral("The file \"%1\": none of the values selected was ever read from the device.").arg(none));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Files read by tools that share no code with the program

namespace {

QJsonObject RunChecker(const QStringList& arguments)
{
    const QString script = QStringLiteral(TAROX_SOURCE_DIR "/tests/parameters/check_parameter_files.py");
    // Output that is not a JSON object gives an empty one, so the checks in the test fail on
    // missing values.
    return QJsonDocument::fromJson(RunPythonScript(script, arguments)).object();
}

// Eight lower-case digits with leading zeros, so 1 gives 00000001; the text is compared with the
// "bits" that the script answers.
QString Hex8(Cardinal bits)
{
    return QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0'));
}

} // namespace

TEST_F(ParameterFilesTest, OutsideReadersAgreeWithWhatIsWritten)
{
    Add(7, t_pvalue_single)->SetValueChecked(BitsToSingle(0x7FA00000)); // a NaN the device may report
    // A single cannot hold this number exactly; the nearest one is 123456792. An outside reader
    // must arrive at the same bits.
    Add(8, t_pvalue_integer)->SetValueChecked(123456789);
    // Close to the largest finite single, as the next value is a very small one: both ends of the
    // range have to survive being written as text.
    Add(9, t_pvalue_single)->SetValueChecked(3.4e38f);
    Add(10, t_pvalue_single)->SetValueChecked(1e-7f);
    Param(3)->SetString4Text(QStringLiteral("\u00C41x"));
    // Has letters outside ASCII together with the field separator and quotes, so it tests both the
    // encoding and the quoting of a CSV field.
    Param(4)->SetValueInStr(QStringLiteral("T\u00E1rol\u00F3; \"A\""));
    Settings()->SetCRCCheckSumOn(true);
    Settings()->SetSaveExtraFields(FieldTypeBit(ftParameterNames) | FieldTypeBit(ftParameterDescriptor)
                                   | FieldTypeBit(ftParameterUnit) | FieldTypeBit(ftParameterUnitCode));

    for (const QString& name : {QStringLiteral("tools.par"), QStringLiteral("tools.XML")}) {
        SCOPED_TRACE(name.toStdString());
        // The six parameters of the fixture and the four added above.
        ASSERT_EQ(Loader->SaveToFile(Path(name), true), 10);
        // With --noout the tool prints no document and only reports whether the XML parses.
        RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), Path(name)});
        const QJsonObject crc = RunChecker({QStringLiteral("crc"), Path(name)});
        // Also catches an empty answer from the script: if both values were missing, the
        // comparison below would find them equal.
        EXPECT_EQ(crc.value(QStringLiteral("stored")).toString().size(), 8);
        EXPECT_EQ(crc.value(QStringLiteral("stored")), crc.value(QStringLiteral("computed")));
    }

    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("tools.CSV")), true), 10);
    const QJsonObject csv = RunChecker(
        {QStringLiteral("csv"), Path(QStringLiteral("tools.CSV")), QStringLiteral(";"), QStringLiteral(",")});
    // The file starts without a byte order mark and its lines end in carriage return and line
    // feed.
    EXPECT_FALSE(csv.value(QStringLiteral("bom")).toBool());
    EXPECT_TRUE(csv.value(QStringLiteral("crlf")).toBool());
    const QJsonArray rows = csv.value(QStringLiteral("rows")).toArray();
    // The header row and ten parameters.
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("fields")).toVariant().toStringList(),
              (QStringList{QStringLiteral("Parameter Identification Number"), QStringLiteral("Parameter Type"),
                           QStringLiteral("Parameter Value")}));
    for (int i = 0; i < Device->Parameters()->Count(); ++i) {
        const TParameterItem* p = Device->Parameters()->GetItem(i);
        SCOPED_TRACE(p->ParameterNumberID());
        // Row 0 is the header, so the parameter at i stands in row i + 1.
        const QJsonObject row = rows.at(i + 1).toObject();
        const QStringList fields = row.value(QStringLiteral("fields")).toVariant().toStringList();
        ASSERT_EQ(fields.size(), 3);
        // At least two digits: number 1 is written P01 and number 10 is P10.
        EXPECT_EQ(fields.at(0), Format(QStringLiteral("P%0.2d"), {p->ParameterNumberID()}));
        EXPECT_EQ(fields.at(1), QString::number(p->ValueType()));
        // Numbers are compared by the bits the outside reader arrives at, which shows any loss in
        // the decimals. A NaN is the exception: its text does not keep the bits 7FA00000, and
        // reading it gives the usual 7FC00000.
        if (p->ValueType() == t_pvalue_single || p->ValueType() == t_pvalue_integer)
            EXPECT_EQ(row.value(QStringLiteral("bits")).toString(),
                      Hex8(std::isnan(p->Value()) ? 0x7FC00000u : p->ValueBits()));
        else
            EXPECT_EQ(fields.at(2), p->ValueInStr());
    }
}
