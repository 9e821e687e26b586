// Linearisation files: the four kinds written and read back, what a save with nothing to write or a failing
// save does to the file, the kinds by content, and damaged and hostile files, each with its code and the
// table it leaves.
#include "service/VMTSaveAndLoaders.h"

#include "support/RunTool.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "foundation/ProgramVersion.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "service/VMTContainer.h"
#include "support/RefusedSave.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include <utility>
#include <vector>
#include "support/QStringPrinter.h"

static void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

Cardinal Bits(Single aValue)
{
    Cardinal bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    return bits;
}

// A table with the units of a device, a loader on it with the program's number format (decimal comma, list
// semicolon) for device type 12, and a record of the loader's events.
class VMTFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Table = CreateOwned<TVMTHolder>(nullptr);
        Table->SetInputAndOutputDimUnit(QStringLiteral("m"), 45, QStringLiteral("m3"), 43);
        Loader = CreateOwned<TVMTSaveAndLoader>(nullptr);
        Loader->SetSavingVMTHolder(Table.get());
        TMyLocalSettingsInfo* formats = Loader->LocalSettings();
        formats->SetLocalSettingsMode(LSMode_Manual);
        formats->InitDefaultLocalSettings();
        TDeviceIdentData* ident = Loader->DeviceInfo();
        ident->SetFactoryID(151);
        ident->SetTypeID(12);
        ident->SetTag(QStringLiteral("TANK-1"));
        Loader->OnLoadError = [this](TObject*, Integer code) { LoadErrors.push_back(code); };
        Loader->OnLoadCompleted = [this](TObject*, Integer n, Integer code) { Completions.emplace_back(n, code); };
        Loader->OnSaveError = [this](TObject*, Integer code) { SaveErrors.push_back(code); };
        Loader->OnSaveCompleted = [this](TObject*, Integer n, Integer code) { SaveCompletions.emplace_back(n, code); };
    }

    void TearDown() override;

    QString Path(const QString& name) const { return Dir.filePath(name); }
    TVMTSaveLoadSettingsClass* Settings() const { return Loader->SaveAndLoadSettings(); }

    // Saves under the name in the test's folder; every XML file written is checked by xmllint at the end.
    Integer Save(const QString& name, bool overwrite)
    {
        const Integer written = Loader->SaveToFile(Path(name), overwrite);
        const TSavedFajlTypes kind = Settings()->GetSavedFileType();
        if (written > 0 && (kind == sft_SysDefFile || kind == sft_XMLFile)) {
            const QString ext = kind == sft_SysDefFile ? Settings()->DefaultFileExt() : QStringLiteral(".XML");
            XmlWritten << Path(ExtractFileExt(name).isEmpty() ? name + ext : name);
        }
        return written;
    }

    void Fill(const std::vector<std::pair<Single, Single>>& aPairs)
    {
        Table->DelAllItems();
        for (const auto& [input, output] : aPairs)
            Table->AddNewItem(input, output, QString());
    }

    // Each pair as "input/output", "-" for a pair without a value.
    QStringList Pairs() const
    {
        QStringList rows;
        for (int i = 0; i < Table->GetTableSize(); ++i) {
            const TVMTItem* p = Table->GetItem(i);
            rows << (p->ValueOkValid() ? QStringLiteral("%1/%2").arg(p->InputValue()).arg(p->OutputValue())
                                       : QStringLiteral("-"));
        }
        return rows;
    }

    void ClearEvents()
    {
        LoadErrors.clear();
        Completions.clear();
        SaveErrors.clear();
        SaveCompletions.clear();
    }

    QTemporaryDir Dir;
    TOwnedPtr<TVMTHolder> Table;
    TOwnedPtr<TVMTSaveAndLoader> Loader;
    std::vector<Integer> LoadErrors;
    std::vector<std::pair<Integer, Integer>> Completions;
    std::vector<Integer> SaveErrors;
    std::vector<std::pair<Integer, Integer>> SaveCompletions;
    QStringList XmlWritten;
};

QJsonObject RunChecker(const QStringList& arguments)
{
    const QString script = QStringLiteral(TAROX_SOURCE_DIR "/tests/support/check_pair_files.py");
    return QJsonDocument::fromJson(RunPythonScript(script, arguments)).object();
}

void VMTFilesTest::TearDown()
{
    if (!XmlWritten.isEmpty())
        RunTool(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout")} + XmlWritten);
}

} // namespace

TEST_F(VMTFilesTest, XmlKindsReadBackBitForBitAndOutsideToolsAgree)
{
    const std::vector<std::pair<Single, Single>> pairs = {
        {-0.5f, 0}, {0, 1e-7f}, {0.1f, 1.0f / 3.0f}, {12.345678f, 65535.25f}, {1234.5f, 3.4e38f}};
    Settings()->SetCRCCheckSumOn(true);
    for (const QString& name : {QStringLiteral("t.lin"), QStringLiteral("t.XML")}) {
        SCOPED_TRACE(name.toStdString());
        Fill(pairs);
        Table->GetItem(3)->SetNoIndex(40);
        ASSERT_EQ(Save(name, false), 5);
        EXPECT_EQ(Settings()->GetSavedFileType(), name.endsWith(QLatin1String(".lin")) ? sft_SysDefFile : sft_XMLFile);
        RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), Path(name)});
        const QJsonObject crc = RunChecker({QStringLiteral("lin"), Path(name)});
        EXPECT_EQ(crc.value(QStringLiteral("count")).toInt(), 5);
        EXPECT_EQ(crc.value(QStringLiteral("stored")).toString().size(), 8);
        EXPECT_EQ(crc.value(QStringLiteral("stored")), crc.value(QStringLiteral("computed")));

        Fill({{9, 9}});
        ASSERT_EQ(Loader->LoadFromFile(Path(name)), 5);
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
        ASSERT_EQ(Table->GetTableSize(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Bits(Table->GetItem(i)->InputValue()), Bits(pairs[i].first)) << i;
            EXPECT_EQ(Bits(Table->GetItem(i)->OutputValue()), Bits(pairs[i].second)) << i;
            // Loaded pairs are numbered anew; the units are the table's.
            EXPECT_EQ(Table->GetItem(i)->NoIndex(), i + 1);
            EXPECT_EQ(Table->GetItem(i)->InputDimStr(), QStringLiteral("m"));
            EXPECT_EQ(Table->GetItem(i)->OutputDimCode(), 43);
        }
        EXPECT_EQ(Loader->LoadedDeviceInfo()->TypeID(), name.endsWith(QLatin1String(".lin")) ? 12 : 0);
    }
    const QByteArray lin = ReadAll(Path(QStringLiteral("t.lin")));
    EXPECT_TRUE(lin.startsWith(R"(<?xml version="1.0" encoding="utf-8"?>)"));
    EXPECT_TRUE(lin.contains(R"(<Item ID="40" InputValue="12,345678" InputUnit="m" InputUnitCode="45" )"
                             R"(OutputValue="65535,25" OutputUnit="m3" OutputUnitCode="43" />)"));
    EXPECT_TRUE(lin.contains(R"(OutputValue="1e-07")"));
    EXPECT_TRUE(lin.contains("<ModuleVersion>2.0.0.0</ModuleVersion>"));
    // The program's own version, so its files never count as files of the first format.
    EXPECT_TRUE(lin.contains("<Version>" + GetProgramFileVersion().toUtf8() + "</Version>"));
    EXPECT_NE(GetProgramFileVersion(), QStringLiteral("2.0.0.0"));
    EXPECT_TRUE(lin.contains("<Title>VMT (Linarisation table)</Title>"));
    EXPECT_FALSE(ReadAll(Path(QStringLiteral("t.XML"))).contains("DeviceDatas"));
}

// Units with texts that need escaping, each pair its own: every item of the file is byte for byte what the
// document printer prints for it, and the values and the texts come back as they were.
TEST_F(VMTFilesTest, ItemsWithAwkwardUnitTextsArePrintedAsTheDocumentPrinterPrintsThem)
{
    const QString units[] = {QStringLiteral("a&b<c>d\"e'f"), QStringLiteral("tab\tlf\ncr\rend"),
                             QStringLiteral("M\u00E9r\u00E9s \u2264 5 \U0001F600"), QString(), QStringLiteral("m")};
    const std::vector<std::pair<Single, Single>> pairs = {{-0.5f, -1e10f},     {-0.25f, 1e-45f}, {0.1f, 1e-7f},
                                                          {1.0f / 3.0f, 0.5f}, {7, 8},           {65535.25f, 3.4e38f}};
    Fill(pairs);
    for (int i = 0; i < Table->GetTableSize(); ++i) {
        Table->GetItem(i)->SetInputDimUnit(units[i % 5], static_cast<Byte>(i));
        Table->GetItem(i)->SetOutputDimUnit(units[(i + 1) % 5], static_cast<Byte>(250 - i));
    }
    Settings()->SetCRCCheckSumOn(true);
    ASSERT_EQ(Save(QStringLiteral("units.lin"), false), 6);

    const QByteArray bytes = ReadAll(Path(QStringLiteral("units.lin")));
    const QByteArray open = "  <VMT_Data>\n";
    const qsizetype from = bytes.indexOf(open) + open.size();
    const qsizetype to = bytes.indexOf("  </VMT_Data>\n");
    ASSERT_GT(from, open.size());
    ASSERT_GT(to, from);
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromBytes(doc, bytes));
    QByteArray printed;
    for (const pugi::xml_node item : doc.document_element().child("VMT_Data").children())
        XmlAppendNodeBytes(printed, item, TXmlFormat::Indented, 2);
    EXPECT_EQ(bytes.mid(from, to - from), printed);
    const QJsonObject crc = RunChecker({QStringLiteral("lin"), Path(QStringLiteral("units.lin"))});
    EXPECT_EQ(crc.value(QStringLiteral("stored")), crc.value(QStringLiteral("computed")));

    // A table whose units are not known takes the file's texts.
    Fill({{9, 9}});
    Table->SetInputAndOutputDimUnit(QString(), 0, QString(), 0);
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("units.lin"))), 6);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Bits(Table->GetItem(i)->InputValue()), Bits(pairs[i].first)) << i;
        EXPECT_EQ(Bits(Table->GetItem(i)->OutputValue()), Bits(pairs[i].second)) << i;
        // The table takes the units of the file's last pair.
        EXPECT_EQ(Table->GetItem(i)->InputDimStr(), units[0]) << i;
        EXPECT_EQ(Table->GetItem(i)->OutputDimStr(), units[1]) << i;
    }
}

TEST_F(VMTFilesTest, ValidOnlyOrAllPairs)
{
    Fill({{1, 10}, {2, 20}, {3, 30}});
    Table->GetItem(1)->SetValueOkValid(false);
    std::vector<Integer> progress;
    Loader->OnSaveProgress = [&](TObject*, Integer total, Integer at) { progress.push_back(total * 10 + at); };
    ASSERT_EQ(Save(QStringLiteral("valid.lin"), false), 2);
    EXPECT_EQ(progress, (std::vector<Integer>{30, 30, 31, 32}));
    const QByteArray valid = ReadAll(Path(QStringLiteral("valid.lin")));
    EXPECT_TRUE(valid.contains("<Record_Number>2</Record_Number>"));
    EXPECT_EQ(valid.count("<Item "), 2);
    EXPECT_TRUE(valid.contains("<CRC_Checksum />") || valid.contains("<CRC_Checksum></CRC_Checksum>"));

    Settings()->SetSaveModeSettings(svmt_All);
    ASSERT_EQ(Save(QStringLiteral("all.lin"), false), 3);
    const QByteArray all = ReadAll(Path(QStringLiteral("all.lin")));
    EXPECT_TRUE(all.contains("<Record_Number>3</Record_Number>"));
    EXPECT_EQ(all.count("<Item "), 3);
    EXPECT_EQ(SaveCompletions, (std::vector<std::pair<Integer, Integer>>{{2, 0}, {3, 0}}));
}

TEST_F(VMTFilesTest, ANameWithoutExtensionGetsTheExtensionOfItsKind)
{
    Fill({{1, 10}});
    ASSERT_EQ(Save(QStringLiteral("table"), false), 1);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("table"))));
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("table.lin"))).contains("<DeviceDatas>"));

    // The existing file with the extension counts for overwriting.
    EXPECT_EQ(Save(QStringLiteral("table"), false), 0);
    EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_FileExists);

    Settings()->SetDefaultSaveFileType(dsft_CSVFile);
    ASSERT_EQ(Save(QStringLiteral("table"), false), 1);
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("table.CSV"))).startsWith("Source [m];Output [m3]\r\n"));
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("table.CSV"))), 1);
    // The text kind is only ever read.
    Settings()->SetDefaultSaveFileType(dsft_TEXTFile);
    EXPECT_EQ(Settings()->DefaultSaveFileType(), dsft_CSVFile);
}

// A save with nothing to write might be expected to leave an empty file; the program deliberately touches no
// file then, so an existing file keeps its content and no new one appears.
TEST_F(VMTFilesTest, NothingToWriteTouchesNoFile)
{
    const QString kept = Path(QStringLiteral("kept.lin"));
    ASSERT_TRUE(WriteRaw(kept, "precious"));
    EXPECT_EQ(Loader->SaveToFile(kept, true), 0);
    EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_DataHolderEmpty);

    Table->SetTableSize(2);
    EXPECT_EQ(Loader->SaveToFile(kept, true), 0);
    EXPECT_EQ(Loader->LastErrorCodeATSave(), SLE_NothingSelected);
    EXPECT_EQ(Save(QStringLiteral("new.CSV"), false), 0);

    EXPECT_EQ(ReadAll(kept), "precious");
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("new.CSV"))));
    EXPECT_EQ(SaveErrors, (std::vector<Integer>{SLE_DataHolderEmpty, SLE_NothingSelected, SLE_NothingSelected}));
    EXPECT_EQ(SaveCompletions, (std::vector<std::pair<Integer, Integer>>{
                                   {0, SLE_DataHolderEmpty}, {0, SLE_NothingSelected}, {0, SLE_NothingSelected}}));
}

// A file the system does not let be written is named with the system's reason, in each kind.
TEST_F(VMTFilesTest, AFileThatCannotBeWrittenIsNamedWithTheSystemsReason)
{
    Fill({{1, 10}, {2, 20}});
    for (const QString& name : {QStringLiteral("t.lin"), QStringLiteral("t.XML"), QStringLiteral("t.csv")}) {
        for (const TRefusal refusal : AllRefusals) {
            SCOPED_TRACE(name.toStdString() + ", " + RefusalName(refusal));
            ClearEvents();
            Integer written = 0;
            QString target;
            QString reason;
            {
                const TRefusedSave refused(refusal, Dir.path(), name);
                target = refused.Target();
                reason = refused.Reason();
                written = Loader->SaveToFile(target, true);
            }
            EXPECT_EQ(written, 0);
            EXPECT_EQ(SaveErrors, std::vector<Integer>{SLE_FileNotWritten});
            EXPECT_EQ(Loader->LastSaveSystemReason(), reason);
            EXPECT_EQ(Loader->LastSaveFailureLine(target),
                      QStringLiteral("The file \"%1\" could not be written: %2.").arg(target, reason));
            EXPECT_FALSE(QFile::exists(target));
        }
    }
    // A save that goes through leaves no reason behind.
    ASSERT_EQ(Loader->SaveToFile(Path(QStringLiteral("fine.lin")), true), 2);
    EXPECT_TRUE(Loader->LastSaveSystemReason().isEmpty());
}

TEST_F(VMTFilesTest, RefusedOrFailingSavesLeaveTheOldFile)
{
    Fill({{1, 10}, {2, 20}});
    const QString target = Path(QStringLiteral("old.lin"));
    ASSERT_TRUE(WriteRaw(target, "precious"));

    EXPECT_EQ(Loader->SaveToFile(QString(), true), 0);
    EXPECT_EQ(Loader->SaveToFile(target, false), 0);
    Loader->SetSavingVMTHolder(nullptr);
    EXPECT_EQ(Loader->SaveToFile(target, true), 0);
    Loader->SetSavingVMTHolder(Table.get());
    // The checks of the call itself end it without a completion.
    EXPECT_TRUE(SaveCompletions.empty());

    // A write that fails part way, as on a full disk.
    {
        struct rlimit old
        {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const Integer written = Loader->SaveToFile(target, true);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(written, 0);
    }
    EXPECT_EQ(SaveErrors, (std::vector<Integer>{SLE_NoFileName, SLE_FileExists, SLE_NoDataHolder, SLE_FileNotWritten}));
    EXPECT_EQ(ReadAll(target), "precious");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.lin")});

    // A table freed under the loader is forgotten.
    Table.reset();
    EXPECT_EQ(Loader->SavingVMTHolder(), nullptr);
}

// The CSV writes every value with as many decimals as it takes to read back the very same value (two at the
// least, as files of this kind always had), in the file's own decimal separator whatever the user's locale.
TEST_F(VMTFilesTest, CsvValuesReadBackBitForBit)
{
    // Both columns rise, as a table's must.
    const std::vector<std::pair<Single, Single>> pairs = {{-0.5f, 0},           {0.1f, 1e-7f},         {3.125f, 7.777f},
                                                          {12.345678f, 100.0f / 3.0f}, {1234.5f, 65535.25f}, {99999.99f, 3.4e38f}};
    Table->SetInputAndOutputDimUnit(QStringLiteral("mm"), 49, QStringLiteral("l"), 41);
    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        Loader->LocalSettings()->SetDecimalSeparator(separator);
        ASSERT_EQ(Loader->LocalSettings()->DecimalSeparator(), separator);
        Fill(pairs);
        const QString name = separator == u',' ? QStringLiteral("comma.csv") : QStringLiteral("point.csv");
        ASSERT_EQ(Save(name, false), Integer(pairs.size()));
        const QByteArray text = ReadAll(Path(name));
        const QByteArray line = separator == u',' ? "\r\n3,125;7,777\r\n" : "\r\n3.125;7.777\r\n";
        EXPECT_TRUE(text.contains(line)) << text.toStdString();
        EXPECT_TRUE(text.contains(separator == u',' ? "\r\n-0,50;0,00\r\n" : "\r\n-0.50;0.00\r\n")) << text.toStdString();
        // Loaded with the other separator: the CSV does not say which one it has.
        ASSERT_TRUE(Loader->LocalSettings()->SetDecimalSeparator(separator == u',' ? QChar(u'.') : QChar(u',')));
        Fill({{9, 9}});
        ASSERT_EQ(Loader->LoadFromFile(Path(name)), Integer(pairs.size()));
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
        ASSERT_EQ(Table->GetTableSize(), Integer(pairs.size()));
        for (int i = 0; i < Table->GetTableSize(); ++i) {
            EXPECT_EQ(Bits(Table->GetItem(i)->InputValue()), Bits(pairs[size_t(i)].first)) << i;
            EXPECT_EQ(Bits(Table->GetItem(i)->OutputValue()), Bits(pairs[size_t(i)].second)) << i;
        }
    }
}

TEST_F(VMTFilesTest, CsvKeepsAtLeastTwoDecimalsAndNeverTheFieldSeparatorAsDecimalPoint)
{
    Fill({{-3.5f, 20}, {1.25f, 4567}});
    Table->SetInputAndOutputDimUnit(QStringLiteral("mm"), 49, QStringLiteral("l"), 41);
    ASSERT_EQ(Save(QStringLiteral("comma.CSV"), false), 2);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("comma.CSV"))), "Source [mm];Output [l]\r\n-3,50;20,00\r\n1,25;4567,00\r\n");
    // Loaded where the decimal separator is ".": the CSV does not say which one it has, and reads either.
    ASSERT_TRUE(Loader->LocalSettings()->SetDecimalSeparator(QLatin1Char('.')));
    Fill({});
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("comma.CSV"))), 2);
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("-3.5/20"), QStringLiteral("1.25/4567")}));

    ASSERT_TRUE(Loader->LocalSettings()->SetListItemSeparator(QLatin1Char(',')));
    ASSERT_TRUE(Loader->LocalSettings()->SetDecimalSeparator(QLatin1Char(';')));
    ASSERT_EQ(Save(QStringLiteral("semicolon.CSV"), false), 2);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("semicolon.CSV"))),
              "Source [mm];Output [l]\r\n-3.50;20.00\r\n1.25;4567.00\r\n");
    Fill({});
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("semicolon.CSV"))), 2);
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("-3.5/20"), QStringLiteral("1.25/4567")}));
    EXPECT_EQ(Table->InputDimStr(), QStringLiteral("mm"));
    EXPECT_EQ(Table->OutputDimStr(), QStringLiteral("l"));
}

TEST_F(VMTFilesTest, CsvReaderTakesTheFirstTwoNumbersOfALine)
{
    // The header's units as the file names them: a table whose units are not known takes them.
    Table->SetInputAndOutputDimUnit(QString(), 0, QString(), 0);
    ASSERT_TRUE(
        WriteRaw(Path(QStringLiteral("in.csv")), "Source [mm];Output [l]\r\n1,5;2,5;9\r\n\r\n3;4\n6;7\n"));
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("in.csv"))), 3);
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1.5/2.5"), QStringLiteral("3/4"), QStringLiteral("6/7")}));
    EXPECT_EQ(Table->GetItem(0)->InputDimStr(), QStringLiteral("mm"));
    EXPECT_EQ(Table->GetItem(0)->OutputDimStr(), QStringLiteral("l"));
    EXPECT_EQ(Table->GetItem(0)->InputDimCode(), 0);
    EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{3, 0}}));

    // Without a byte-order mark the text is UTF-8, or Latin-1 where it is not UTF-8; a mark is dropped.
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("latin1.csv")), "Source [\xB0"
                                                             "C];Output [l]\r\n1;2\r\n"));
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("latin1.csv"))), 1);
    EXPECT_EQ(Table->InputDimStr(), QStringLiteral("\u00B0C"));
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("bom.csv")), "\xEF\xBB\xBFSource [\xC2\xB0"
                                                          "F];Output [l]\r\n1;2\r\n"));
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("bom.csv"))), 1);
    EXPECT_EQ(Table->InputDimStr(), QStringLiteral("\u00B0F"));

    // A header without its brackets gives empty units.
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("plain.csv")), "Source;Output\r\n1;2\r\n"));
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("plain.csv"))), 1);
    EXPECT_EQ(Table->InputDimStr(), QString());
}

TEST_F(VMTFilesTest, OldTextFormIsRead)
{
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("old.lin")),
                         "12;Tarox Linarisation table\r\n0 0\r\n1.5 2.5\r\n4 5 6\r\n"));
    Fill({{9, 9}});
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("old.lin"))), 3);
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("-"), QStringLiteral("1.5/2.5"), QStringLiteral("4/5")}));
    // The form names no unit: its numbers are the table's, in the table's units.
    EXPECT_EQ(Table->GetItem(1)->InputDimStr(), QStringLiteral("m"));
    EXPECT_EQ(Table->GetItem(1)->OutputDimCode(), 43);
    EXPECT_EQ(Settings()->GetLoadedFileType(), lft_TEXTFile);
    // By content too, under a name of no known kind.
    QFile::copy(Path(QStringLiteral("old.lin")), Path(QStringLiteral("old.txt")));
    Fill({});
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("old.txt"))), 3);
}

TEST_F(VMTFilesTest, KindByContent)
{
    EXPECT_EQ(TVMTSaveAndLoader::DetectVMTFileKind("<VMT_Settings_File><Header><DeviceDatas>"), vfk_SysDefFile);
    EXPECT_EQ(TVMTSaveAndLoader::DetectVMTFileKind("<Tarox_VMT_Settings_File><Header>"), vfk_XMLFile);
    EXPECT_EQ(TVMTSaveAndLoader::DetectVMTFileKind("Source [m];Output [l]"), vfk_CSVFile);
    EXPECT_EQ(TVMTSaveAndLoader::DetectVMTFileKind(";Tarox Linarisation table"), vfk_OldTextFile);
    EXPECT_EQ(TVMTSaveAndLoader::DetectVMTFileKind(QByteArray(1024, ' ') + "VMT_Settings_File"), vfk_Unknown);

    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("table.dat")), "Source [m];Output [l]\r\n1;2\r\n"));
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("table.dat"))), 1);
    Fill({{7, 70}});
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("other.dat")), "nothing we know"));
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("other.dat"))), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_UnknownFileKind);
    EXPECT_EQ(Pairs(), QStringList{QStringLiteral("7/70")});

    // A device file needs its device data; the same content as plain XML loads.
    Settings()->SetDefaultSaveFileType(dsft_XMLFile);
    ASSERT_EQ(Save(QStringLiteral("plain.lin"), false), 1);
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("plain.lin"))), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_HeaderIncomplete);
    QFile::copy(Path(QStringLiteral("plain.lin")), Path(QStringLiteral("plain.XML")));
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("plain.XML"))), 1);
    // Without extension the content decides.
    QFile::copy(Path(QStringLiteral("plain.lin")), Path(QStringLiteral("plain")));
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("plain"))), 1);
    EXPECT_EQ(Settings()->GetLoadedFileType(), lft_XMLFile);
}

TEST_F(VMTFilesTest, TheDeviceOfTheFileMustMatchOrBeAccepted)
{
    Fill({{1, 10}});
    ASSERT_EQ(Save(QStringLiteral("y310.lin"), false), 1);
    Loader->DeviceInfo()->SetTypeID(3);
    Fill({{7, 70}});
    bool asked = false;
    Loader->OnLoadedDeviceInfoMismatch = [&](TObject*, TDeviceIdentData*, TDeviceIdentData* loaded, bool& go) {
        asked = true;
        go = loaded->Tag() == QLatin1String("accept");
    };
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("y310.lin"))), 0);
    EXPECT_TRUE(asked);
    EXPECT_EQ(LoadErrors, std::vector<Integer>{SLE_DeviceMismatch});
    EXPECT_TRUE(Completions.empty());
    EXPECT_EQ(Pairs(), QStringList{QStringLiteral("7/70")});

    Loader->SetMonitoringDeviceInfoIsMatchOn(false);
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("y310.lin"))), 1);
}

TEST_F(VMTFilesTest, TheChecksumIsCheckedWhenAsked)
{
    Fill({{1, 10}, {2, 20}});
    ASSERT_EQ(Save(QStringLiteral("nocrc.lin"), false), 2);
    Settings()->SetCRCCheckSumOn(true);
    ASSERT_EQ(Save(QStringLiteral("crc.lin"), false), 2);

    // A file without checksum is refused as a whole when the checksum is asked for.
    Fill({{7, 70}});
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("nocrc.lin"))), 0);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_CRCMismatch);
    EXPECT_EQ(Pairs(), QStringList{QStringLiteral("7/70")});
    EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{0, SLE_CRCMismatch}}));

    Settings()->SetCRCCheckSumOn(true);
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("crc.lin"))), 2);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1/10"), QStringLiteral("2/20")}));
}

TEST_F(VMTFilesTest, TheCallsOwnChecks)
{
    EXPECT_EQ(Loader->LoadFromFile(QString()), 0);
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("missing.lin"))), 0);
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("t.csv")), "Source;Output\r\n1;2\r\n"));
    Loader->SetSavingVMTHolder(nullptr);
    EXPECT_EQ(Loader->LoadFromFile(Path(QStringLiteral("t.csv"))), 0);
    EXPECT_EQ(LoadErrors, (std::vector<Integer>{SLE_NoFileName, SLE_FileNotFound, SLE_NoDataHolder}));
    EXPECT_TRUE(Completions.empty());
}

namespace {

// A device file of type 12 with the program's formats, given its count, checksum and data lines.
QByteArray LinFile(const QByteArray& recordNumber, const QByteArray& items, const QByteArray& crc = {},
                   const QByteArray& version = "2.1.0.0")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<VMT_Settings_File>\n <Header>\n"
           "  <Title>VMT (Linarisation table)</Title>\n  <Version>"
           + version
           + "</Version>\n  <ModuleVersion>2.0.0.0</ModuleVersion>\n"
             "  <LocalSettings DecimalSeparator=\",\" ListItemSeparator=\";\" DateFormat=\"yyyy.mm.dd\" "
             "DateSeparator=\".\" TimeFormat=\"h:mm:ss\" TimeSeparator=\":\"/>\n"
             "  <Creation Date=\"2025.01.02\" Time=\"3:04:05\"/>\n"
             "  <DeviceDatas><FactoryInfo FactoryID=\"151\" FactoryName=\"Q\"/><TypeInfo TypeID=\"12\" "
             "TypeName=\"Y310\"/></DeviceDatas>\n"
           + (recordNumber.isNull() ? QByteArray() : "  <Record_Number>" + recordNumber + "</Record_Number>\n")
           + "  <CRC_Checksum>" + crc + "</CRC_Checksum>\n </Header>\n <VMT_Data>\n" + items
           + " </VMT_Data>\n</VMT_Settings_File>\n";
}

QByteArray Items(int count)
{
    QByteArray items;
    for (int i = 1; i <= count; ++i)
        items += "  <Item ID=\"" + QByteArray::number(i) + "\" InputValue=\"" + QByteArray::number(i)
                 + ",5\" InputUnit=\"m\" InputUnitCode=\"45\" OutputValue=\"" + QByteArray::number(i * 10)
                 + "\" OutputUnit=\"m3\" OutputUnitCode=\"43\"/>\n";
    return items;
}

struct TDamagedCase
{
    const char* Name;
    const char* FileName;
    QByteArray Content;
    bool CRCOn;
    Integer Loaded;
    std::vector<Integer> Codes; // every code reported, in order
    bool Completion;            // whether the completion event fires
};

} // namespace

TEST_F(VMTFilesTest, DamagedAndHostileFiles)
{
    const QByteArray good = LinFile("3", Items(3));
    const QByteArray badValues = "  <Item ID=\"x\" InputValue=\"1\" OutputValue=\"2\"/>\n"
                                 "  <Item ID=\"\" InputValue=\"1\" OutputValue=\"2\"/>\n"
                                 "  <Item ID=\"3\" InputValue=\"1.5\" OutputValue=\"2\"/>\n"
                                 "  <Item ID=\"4\" InputValue=\"1e39\" OutputValue=\"2\"/>\n"
                                 "  <Item ID=\"5\" OutputValue=\"2\"/>\n"
                                 "  <Pair ID=\"6\" InputValue=\"1\" OutputValue=\"2\"/>\n";
    QByteArray headerless = good;
    headerless.replace("<Header>", "<Head>").replace("</Header>", "</Head>");
    QByteArray noData = good;
    noData.replace("VMT_Data", "Other_Data");
    QByteArray noModule = good;
    noModule.replace("<ModuleVersion>2.0.0.0</ModuleVersion>", "");
    const std::vector<TDamagedCase> cases = {
        {"cut", "cut.lin", good.left(good.size() / 2), false, 0, {SLE_FileUnreadable}, false},
        {"empty file", "empty.lin", QByteArray(), false, 0, {SLE_FileUnreadable}, false},
        {"entity bomb",
         "bomb.lin",
         "<?xml version=\"1.0\"?><!DOCTYPE VMT_Settings_File [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
         "<VMT_Settings_File>&b;</VMT_Settings_File>",
         false,
         0,
         {SLE_FileUnreadable},
         false},
        {"other root", "root.XML", "<Other><Header/></Other>", false, 0, {SLE_RootMissing}, true},
        {"no header", "header.lin", headerless, false, 0, {SLE_HeaderIncomplete}, false},
        {"empty version", "version.lin", LinFile("3", Items(3), {}, ""), false, 0, {SLE_HeaderIncomplete}, false},
        {"no module version", "module.lin", noModule, false, 0, {SLE_HeaderIncomplete}, false},
        {"no data element", "data.lin", noData, false, 0, {SLE_DataElementMissing}, true},
        // The program's files hold as many pairs as they announce, each one readable: any other is damaged.
        {"fewer than announced", "fewer.lin", LinFile("5", Items(4)), false, 0, {SLE_FewerThanRecordNumber}, true},
        {"more than announced", "more.lin", LinFile("1", Items(2)), false, 0, {SLE_MoreThanRecordNumber}, true},
        {"a value that is not a number", "drei.lin",
         LinFile("4", Items(3) + "  <Item ID=\"4\" InputValue=\"drei\" OutputValue=\"40\"/>\n"), false, 0,
         {SLE_FileUnreadable}, true},
        // The count of the rows that read matches; the row that does not is damage all the same.
        {"a row that does not read beyond the count", "beyond.lin",
         LinFile("3", Items(3) + "  <Item ID=\"9\" InputValue=\"bad\" OutputValue=\"1\"/>\n"), false, 0,
         {SLE_FileUnreadable}, true},
        {"a row that does not read, count missing", "nocountbad.lin",
         LinFile({}, Items(2) + "  <Item ID=\"3\" InputValue=\"3,5\"/>\n"), false, 0, {SLE_FileUnreadable}, true},
        // Nothing to be checked against: read whole, taken whole, and the code says so.
        {"count missing", "nocount.lin", LinFile({}, Items(2)), false, 2, {SLE_RecordNumberMissing}, true},
        {"count not a number", "nan.lin", LinFile("two", Items(2)), false, 0, {SLE_HeaderIncomplete}, true},
        {"negative count", "neg.lin", LinFile("-3", Items(2)), false, 0, {SLE_HeaderIncomplete}, true},
        {"huge count", "huge.lin", LinFile("2147483647", Items(1)), false, 0, {SLE_FewerThanRecordNumber}, true},
        {"count beyond 32 bits",
         "huger.lin",
         LinFile("99999999999999999999", Items(1)),
         false,
         0,
         {SLE_HeaderIncomplete},
         true},
        {"no item reads", "values.lin", LinFile("6", badValues), false, 0, {SLE_FileUnreadable}, true},
        {"nothing announced, nothing there",
         "zero.lin",
         LinFile("0", {}),
         false,
         0,
         {SLE_NoEntryRecordNumberZero, SLE_NothingApplied},
         true},
        {"nothing at all",
         "nothing.lin",
         LinFile({}, {}),
         false,
         0,
         {SLE_NoEntryNoRecordNumber, SLE_NothingApplied},
         true},
        {"wrong checksum", "crc.lin", LinFile("3", Items(3), "12345678"), true, 0, {SLE_CRCMismatch}, true},
        {"checksum not hexadecimal", "crchex.lin", LinFile("3", Items(3), "XYZ"), true, 0, {SLE_CRCMismatch}, true},
        {"counts and checksum wrong",
         "both.lin",
         LinFile("4", Items(3), "0"),
         true,
         0,
         {SLE_FewerThanRecordNumber},
         true},
        // Refused for its checksum, whatever else the pairs show.
        {"pairs that do not rise, checksum wrong",
         "fall.lin",
         LinFile("2", "  <Item ID=\"1\" InputValue=\"5\" OutputValue=\"1\"/>\n"
                      "  <Item ID=\"2\" InputValue=\"2\" OutputValue=\"3\"/>\n", "12345678"),
         true,
         0,
         {SLE_CRCMismatch},
         true},
        {"csv without header", "bad.csv", "Input;Result\r\n1;2\r\n", false, 0, {SLE_BadColumnHeader}, false},
        {"csv without lines", "none.csv", QByteArray(), false, 0, {SLE_FileNotFound}, true},
        {"csv without numbers", "words.csv", "Source;Output\r\na;b\r\n1\r\n", false, 0, {SLE_FileUnreadable}, true},
        {"csv line that does not read", "csvdrei.csv", "Source [m];Output [l]\r\n1;10\r\n2;20\r\n3;drei\r\n4;40\r\n",
         false, 0, {SLE_FileUnreadable}, true},
        {"csv line cut short", "csvcut.csv", "Source [m];Output [l]\r\n1;10\r\n2\r\n", false, 0, {SLE_FileUnreadable},
         true},
        // Its last line without its end: the last number may have lost digits ("20,25" cut to "20,2") and still read.
        {"csv whose last line has no end", "csvnoend.csv", "Source [m];Output [l]\r\n1;10\r\n2;20,2", false, 0,
         {SLE_FileUnreadable}, true},
        {"old form, empty first line",
         "blank.lin",
         "\r\n;Tarox Linarisation table\r\n1 2\r\n",
         false,
         0,
         {SLE_BadColumnHeader},
         false},
        {"old form without pairs",
         "oldnone.lin",
         ";Tarox Linarisation table\r\n1;2\r\n1  2\r\n",
         false,
         0,
         {SLE_FileUnreadable},
         true},
        {"old form line that does not read", "olddrei.lin", ";Tarox Linarisation table\r\n1 10\r\n2 zwanzig\r\n",
         false, 0, {SLE_FileUnreadable}, true},
    };
    for (const TDamagedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{7, 70}, {8, 80}});
        const QStringList before = Pairs();
        ClearEvents();
        Settings()->SetCRCCheckSumOn(c.CRCOn);
        ASSERT_TRUE(WriteRaw(Path(QString::fromLatin1(c.FileName)), c.Content));
        EXPECT_EQ(Loader->LoadFromFile(Path(QString::fromLatin1(c.FileName))), c.Loaded);
        EXPECT_EQ(LoadErrors, c.Codes);
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), c.Codes.back());
        EXPECT_EQ(Completions.size(), c.Completion ? 1u : 0u);
        if (c.Completion && !Completions.empty()) {
            EXPECT_EQ(Completions.front(), std::make_pair(c.Loaded, c.Codes.back()));
        }
        if (c.Loaded == 0) {
            EXPECT_EQ(Pairs(), before) << "a refused file leaves the table as it was";
        } else {
            EXPECT_EQ(Table->GetTableSize(), c.Loaded);
        }
    }
}

// A file refused for a row that does not read names the row, as the table would number it, and the value that does
// not read, in every kind: the user finds the place in the file, or in the table it was saved from.
TEST_F(VMTFilesTest, ARowThatDoesNotReadIsNamedWithItsValue)
{
    const QByteArray row = "  <Item ID=\"3\" InputValue=\"3\" OutputValue=\"30\"/>\n";
    const struct
    {
        const char* FileName;
        QByteArray Content;
        // %1 the file.
        const char* Line;
    } cases[] = {
        {"drei.lin", LinFile("4", Items(3) + "  <Item ID=\"4\" InputValue=\"drei\" OutputValue=\"40\"/>\n"),
         "The file \"%1\" is damaged: the source value of its row 4, \"drei\", is no number the table can hold."},
        {"big.lin", LinFile("2", Items(1) + "  <Item ID=\"2\" InputValue=\"2\" OutputValue=\"1e39\"/>\n"),
         "The file \"%1\" is damaged: the output value of its row 2, \"1e39\", is no number the table can hold."},
        {"nooutput.lin", LinFile("3", Items(2) + "  <Item ID=\"3\" InputValue=\"3\"/>\n"),
         "The file \"%1\" is damaged: its row 3 has no output value."},
        {"emptysource.lin", LinFile("1", "  <Item ID=\"1\" InputValue=\"\" OutputValue=\"1\"/>\n"),
         "The file \"%1\" is damaged: its row 1 has no source value."},
        {"pair.lin", LinFile("3", Items(1) + "  <Pair ID=\"2\" InputValue=\"2\" OutputValue=\"20\"/>\n" + row),
         "The file \"%1\" is damaged: its row 2 is no pair of the table."},
        {"noid.lin", LinFile("2", Items(1) + "  <Item InputValue=\"2\" OutputValue=\"20\"/>\n"),
         "The file \"%1\" is damaged: its row 2 is no pair of the table."},
        // A blank line is no row of the table.
        {"drei.csv", "Source [m];Output [l]\r\n1;10\r\n\r\n2;20\r\n3;drei\r\n4;40\r\n",
         "The file \"%1\" is damaged: the output value of its row 3, \"drei\", is no number the table can hold."},
        {"eins.csv", "Source [m];Output [l]\r\neins;10\r\n", 
         "The file \"%1\" is damaged: the source value of its row 1, \"eins\", is no number the table can hold."},
        {"cut.csv", "Source [m];Output [l]\r\n1;10\r\n2\r\n", "The file \"%1\" is damaged: its row 2 has no output value."},
        {"word.csv", "Source [m];Output [l]\r\n1;10\r\nzwei\r\n",
         "The file \"%1\" is damaged: the source value of its row 2, \"zwei\", is no number the table can hold."},
        {"old.lin", ";Tarox Linarisation table\r\n1 10\r\n2 zwanzig\r\n",
         "The file \"%1\" is damaged: the output value of its row 2, \"zwanzig\", is no number the table can hold."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FileName);
        Fill({{7, 70}, {8, 80}});
        const QString file = Path(QString::fromLatin1(c.FileName));
        ASSERT_TRUE(WriteRaw(file, c.Content));
        EXPECT_EQ(Loader->LoadFromFile(file), 0);
        EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_FileUnreadable);
        EXPECT_EQ(Loader->LastLoadFailureLine(file), QString::fromUtf8(c.Line).arg(file));
        EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("7/70"), QStringLiteral("8/80")}));
    }
    // Damage that is no row's keeps its own words, and a load after a refused row names none.
    const QString cut = Path(QStringLiteral("cut.lin"));
    const QByteArray whole = LinFile("3", Items(3));
    ASSERT_TRUE(WriteRaw(cut, whole.left(whole.indexOf("<VMT_Data"))));
    EXPECT_EQ(Loader->LoadFromFile(cut), 0);
    EXPECT_EQ(Loader->LastDamagedRow().Row, 0);
    EXPECT_EQ(Loader->LastLoadFailureLine(cut), FileProblemLine(cut, Loader->LastLoadProblem()));
}

// A file of more pairs than the table takes would lose the top of its curve: it is refused in every kind
// before the table is touched, and a file larger than such a file can be, or one without a size that goes on
// and on, before it is read whole.
TEST_F(VMTFilesTest, FilesOfMorePairsThanTheTableTakesAreRefused)
{
    const auto csv = [](int count) {
        QByteArray text = "Source [m];Output [l]\r\n";
        for (int i = 1; i <= count; ++i)
            text += QByteArray::number(i) + ";" + QByteArray::number(i * 10) + "\r\n";
        return text;
    };
    const auto oldText = [](int count) {
        QByteArray text = ";Tarox Linarisation table\r\n";
        for (int i = 1; i <= count; ++i)
            text += QByteArray::number(i) + " " + QByteArray::number(i * 10) + "\r\n";
        return text;
    };
    const QString huge = Path(QStringLiteral("huge.lin"));
    ASSERT_TRUE(WriteRaw(huge, LinFile("3", Items(3))));
    ASSERT_TRUE(QFile::resize(huge, 200LL * 1024 * 1024));
    struct Case
    {
        const char* Name;
        QString File;
        int TableMaxSize;
        bool Completion;
    };
    const auto write = [&](const char* name, const QByteArray& bytes) {
        EXPECT_TRUE(WriteRaw(Path(QString::fromLatin1(name)), bytes));
        return Path(QString::fromLatin1(name));
    };
    const Case cases[] = {
        {"four items", write("four.lin", LinFile("4", Items(4))), 3, true},
        {"four items, announced three", write("four3.lin", LinFile("3", Items(4))), 3, true},
        {"four CSV lines", write("four.csv", csv(4)), 3, true},
        {"four old lines", write("fourold.lin", oldText(4)), 3, true},
        {"200 MB for a table of 100", huge, 100, false},
        {"200 MB for a table without a limit", huge, -1, false},
        {"a file without a size", QStringLiteral("/dev/zero"), 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{7, 70}, {8, 80}});
        Table->SetTableMaxSize(c.TableMaxSize);
        ClearEvents();
        EXPECT_EQ(Loader->LoadFromFile(c.File), 0);
        EXPECT_EQ(LoadErrors, std::vector<Integer>{SLE_TooManyEntries});
        EXPECT_EQ(Completions.size(), c.Completion ? 1u : 0u);
        EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("7/70"), QStringLiteral("8/80")}));
    }
    // As many as the table takes load.
    Table->SetTableMaxSize(3);
    EXPECT_EQ(Loader->LoadFromFile(write("three.lin", LinFile("3", Items(3)))), 3);
    EXPECT_EQ(Loader->LoadFromFile(write("three.csv", csv(3))), 3);
    EXPECT_EQ(Loader->LoadFromFile(write("threeold.lin", oldText(3))), 3);
}

// The pairs of a file are checked as every check of the table asks: rising inputs and rising outputs, but for
// an output of 0 in the first two pairs. A table of one point over and over, or one that folds back, is
// reported; a lone pair, and the empty pairs of the old form, load without a word.
TEST_F(VMTFilesTest, PairsThatDoNotRiseAreLoadedAndReported)
{
    const auto item = [](int id, const char* input, const char* output) {
        return "  <Item ID=\"" + QByteArray::number(id) + "\" InputValue=\"" + input + "\" OutputValue=\"" + output
               + "\"/>\n";
    };
    QByteArray samePoint;
    for (int i = 1; i <= 5; ++i)
        samePoint += item(i, "6,5", "100");
    struct Case
    {
        const char* Name;
        const char* FileName;
        QByteArray Content;
        Integer Loaded;
        bool Rises;
    };
    const Case cases[] = {
        {"one point five times", "same.lin", LinFile("5", samePoint), 5, false},
        {"inputs fall", "fall.lin", LinFile("3", item(1, "1", "10") + item(2, "3", "20") + item(3, "2", "30")), 3,
         false},
        {"an input twice", "twice.csv", "Source;Output\r\n1;10\r\n2;20\r\n2;30\r\n", 3, false},
        {"outputs fall", "outfall.csv", "Source;Output\r\n1;10\r\n2;5\r\n", 2, false},
        {"an output of 0 after the second pair", "zero3.csv", "Source;Output\r\n1;10\r\n2;20\r\n3;0\r\n4;40\r\n", 4,
         false},
        {"old form falling", "oldfall.lin", ";Tarox Linarisation table\r\n2 20\r\n1 10\r\n", 2, false},
        {"rising", "rise.csv", "Source;Output\r\n-1;-10\r\n0;0\r\n1;10\r\n", 3, true},
        {"outputs of 0 in the first two pairs", "zero2.csv", "Source;Output\r\n0;0\r\n1;0\r\n2;5\r\n", 3, true},
        {"a lone pair", "one.lin", LinFile("1", item(1, "6,5", "100")), 1, true},
        {"old form with empty pairs between", "oldempty.lin",
         ";Tarox Linarisation table\r\n0 0\r\n1 10\r\n0 0\r\n2 20\r\n", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{7, 70}, {8, 80}});
        ClearEvents();
        ASSERT_TRUE(WriteRaw(Path(QString::fromLatin1(c.FileName)), c.Content));
        EXPECT_EQ(Loader->LoadFromFile(Path(QString::fromLatin1(c.FileName))), c.Loaded);
        // A table the user saved half edited loads as it stands, so that it can be finished; the load says
        // that its pairs do not rise.
        EXPECT_EQ(Table->GetTableSize(), c.Loaded);
        if (!c.Rises) {
            EXPECT_EQ(LoadErrors, std::vector<Integer>{SLE_NotATable});
            EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{c.Loaded, SLE_NotATable}}));
        } else {
            EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
        }
    }
}

// A progress handler may stop a load while the file is read (a Cancel): the table stays as it was, and the
// next load reads as ever.
TEST_F(VMTFilesTest, ALoadCancelledFromItsProgressChangesNothing)
{
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("c.lin")), LinFile("3", Items(3))));
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("c.csv")), "Source;Output\r\n1;10\r\n2;20\r\n3;30\r\n"));
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("cold.lin")), ";Tarox Linarisation table\r\n1 10\r\n2 20\r\n3 30\r\n"));
    for (const char* name : {"c.lin", "c.csv", "cold.lin"}) {
        SCOPED_TRACE(name);
        Fill({{7, 70}});
        ClearEvents();
        std::vector<Integer> positions;
        Loader->OnLoadProgress = [&](TObject*, Integer, Integer at) {
            positions.push_back(at);
            if (at == 1)
                Loader->CancelLoad();
        };
        EXPECT_EQ(Loader->LoadFromFile(Path(QString::fromLatin1(name))), 0);
        EXPECT_EQ(positions, (std::vector<Integer>{0, 1}));
        EXPECT_EQ(LoadErrors, std::vector<Integer>{SLE_LoadCancelled});
        EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{0, SLE_LoadCancelled}}));
        EXPECT_EQ(Pairs(), QStringList{QStringLiteral("7/70")});
        Loader->OnLoadProgress = nullptr;
        EXPECT_EQ(Loader->LoadFromFile(Path(QString::fromLatin1(name))), 3);
    }
}

TEST_F(VMTFilesTest, FilesOfOlderFormsLoad)
{
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("old_root.XML")),
                         LinFile("3", Items(3)).replace("VMT_Settings_File", "Tarox_VMT_Settings_File")));
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("old_root.XML"))), 3);
    EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1.5/10"), QStringLiteral("2.5/20"), QStringLiteral("3.5/30")}));
    EXPECT_EQ(Table->GetItem(0)->InputDimStr(), QStringLiteral("m"));
    EXPECT_EQ(Table->GetItem(0)->InputDimCode(), 45);
    EXPECT_EQ(Loader->LoadedFileInfo()->VersionNumber(), QStringLiteral("2.1.0.0"));

    // Files of the first format may do without module version and formats; the loader's formats read them.
    Table->SetTableMaxSize(-1);
    QByteArray first = LinFile("1", "  <Item ID=\"1\" InputValue=\"0,5\" OutputValue=\"1\"/>\n", {}, "2.0.0.0");
    first.replace("<ModuleVersion>2.0.0.0</ModuleVersion>", "");
    first.replace(
        first.mid(first.indexOf("<LocalSettings"), first.indexOf("<Creation") - first.indexOf("<LocalSettings")), "");
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("first.lin")), first));
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("first.lin"))), 1);
    EXPECT_EQ(Pairs(), QStringList{QStringLiteral("0.5/1")});
}

// The device writes the table's numbers in its own units: a file in another unit of the same quantity comes into
// the table converted, under the table's units; a unit that does not convert (another quantity, a unit of no known
// size) refuses the file and leaves the table as it was. Each kind that names its units (the XML kinds by text and
// code, the CSV by text) and both directions.
TEST_F(VMTFilesTest, AFileInAnotherUnitIsConvertedIntoTheTablesOrRefused)
{
    struct TCase
    {
        const char* Name;
        const char* File;
        QByteArray Content;
        // The table's units before the load.
        const char* Input;
        Byte InputCode;
        const char* Output;
        Byte OutputCode;
        QStringList Pairs; // as loaded; empty: refused, the table as it was
        const char* InputFrom;
        const char* OutputFrom;
        const char* Refused; // the file's unit named by a refusal
    };
    const auto items = [](const char* inUnit, int inCode, const char* outUnit, int outCode,
                          std::vector<std::pair<const char*, const char*>> values) {
        QByteArray text;
        int id = 0;
        for (const auto& [in, out] : values)
            text += QStringLiteral("  <Item ID=\"%1\" InputValue=\"%2\" InputUnit=\"%3\" InputUnitCode=\"%4\" "
                                   "OutputValue=\"%5\" OutputUnit=\"%6\" OutputUnitCode=\"%7\"/>\n")
                        .arg(++id)
                        .arg(QString::fromLatin1(in), QString::fromLatin1(inUnit))
                        .arg(inCode)
                        .arg(QString::fromLatin1(out), QString::fromLatin1(outUnit))
                        .arg(outCode)
                        .toUtf8();
        return LinFile(QByteArray::number(int(values.size())), text);
    };
    const std::vector<TCase> cases = {
        {"cm file into a device in m", "cm.lin", items("cm", 48, "m3", 43, {{"50", "50"}, {"150", "152"}, {"250", "253"}}),
         "m", 45, "m3", 43, {"0.5/50", "1.5/152", "2.5/253"}, "cm", "", ""},
        {"m file into a device in cm", "m.lin", items("m", 45, "m3", 43, {{"0,5", "50"}, {"1,5", "152"}}),
         "cm", 48, "m3", 43, {"50/50", "150/152"}, "m", "", ""},
        {"litres into cubic metres, by the CSV's texts", "l.csv", "Source [cm];Output [liter]\r\n50;500\r\n150;1500\r\n",
         "m", 45, "m3", 43, {"0.5/0.5", "1.5/1.5"}, "cm", "liter", ""},
        {"the window's names of units", "own.csv", "Source [ft];Output [ft3]\r\n1;10\r\n2;20\r\n",
         "ft", 44, "cuft", 112, {"1/10", "2/20"}, "", "", ""},
        {"a mass where the table holds a length", "kg.lin", items("kg", 61, "t", 62, {{"0,5", "1000"}}),
         "m", 45, "t", 62, {}, "", "", "kg"},
        {"masses of one quantity", "mass.lin", items("m", 45, "kg", 61, {{"0,5", "1000"}, {"1,5", "2500"}}),
         "m", 45, "t", 62, {"0.5/1", "1.5/2.5"}, "", "kg", ""},
        {"a mass into a volume", "mass.XML", items("m", 45, "kg", 61, {{"0,5", "1000"}}),
         "m", 45, "m3", 43, {}, "", "", "kg"},
        {"a unit of no known size", "own.lin", items("furlong", 0, "m3", 43, {{"1", "2"}}),
         "m", 45, "m3", 43, {}, "", "", "furlong"},
        {"the user's own unit, as the table's", "dm.lin", items("dm", 240, "m3", 43, {{"1", "2"}, {"3", "4"}}),
         "dm", 240, "m3", 43, {"1/2", "3/4"}, "", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Table->SetInputAndOutputDimUnit(QString::fromLatin1(c.Input), c.InputCode, QString::fromLatin1(c.Output),
                                        c.OutputCode);
        Fill({{7, 70}});
        ASSERT_TRUE(WriteRaw(Path(QString::fromLatin1(c.File)), c.Content));
        const Integer loaded = Loader->LoadFromFile(Path(QString::fromLatin1(c.File)));
        const TVMTSaveAndLoader::TLoadUnits& units = Loader->LastLoadUnits();
        if (c.Pairs.isEmpty()) {
            EXPECT_EQ(loaded, 0);
            EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_UnitNotConvertible);
            EXPECT_EQ(Pairs(), QStringList{QStringLiteral("7/70")}) << "a refused file leaves the table as it was";
            EXPECT_EQ(units.RefusedFrom, QString::fromLatin1(c.Refused));
            EXPECT_EQ(units.RefusedTo, QString::fromLatin1(units.RefusedInput ? c.Input : c.Output));
        } else {
            EXPECT_EQ(loaded, Integer(c.Pairs.size()));
            EXPECT_EQ(Loader->LastErrorCodeATLoad(), SLE_NoError);
            EXPECT_EQ(Pairs(), c.Pairs);
            EXPECT_EQ(units.InputFrom, QString::fromLatin1(c.InputFrom));
            EXPECT_EQ(units.OutputFrom, QString::fromLatin1(c.OutputFrom));
        }
        // The table keeps the units the device holds it in.
        for (int i = 0; i < Table->GetTableSize(); ++i) {
            EXPECT_EQ(Table->GetItem(i)->InputDimStr(), QString::fromLatin1(c.Input)) << i;
            EXPECT_EQ(Table->GetItem(i)->InputDimCode(), c.InputCode) << i;
            EXPECT_EQ(Table->GetItem(i)->OutputDimStr(), QString::fromLatin1(c.Output)) << i;
            EXPECT_EQ(Table->GetItem(i)->OutputDimCode(), c.OutputCode) << i;
        }
    }
}

TEST_F(VMTFilesTest, ProgressAndLoadEventsFollowTheFile)
{
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("p.lin")), LinFile("2", Items(2))));
    std::vector<Integer> progress;
    Loader->OnLoadProgress = [&](TObject*, Integer total, Integer at) { progress.push_back(total * 10 + at); };
    QStringList heard;
    auto link = CreateOwned<TVMTHolderEventsLink>(nullptr);
    link->OnBeginUpdate = [&](TObject*) { heard << QStringLiteral("begin"); };
    link->OnEndUpdate = [&](TObject*) { heard << QStringLiteral("end"); };
    link->OnChanged = [&](TObject*) { heard << QStringLiteral("changed"); };
    link->OnItemAdd = [&](TObject*, int, TVMTItem*) { heard << QStringLiteral("add"); };
    Table->RegisterLink(link.get());
    ASSERT_EQ(Loader->LoadFromFile(Path(QStringLiteral("p.lin"))), 2);
    EXPECT_EQ(progress, (std::vector<Integer>{20, 21, 22}));
    // The views see the new table as one change.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("begin"), QStringLiteral("changed"), QStringLiteral("end")}));
    EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{2, 0}}));
}
