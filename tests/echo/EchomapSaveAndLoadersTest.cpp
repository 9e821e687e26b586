// The single-pair echo map file: the three kinds, the checksum over positions and values, and what a save
// with nothing to write or a refused save does to the file.
#include "echo/EchomapSaveAndLoaders.h"

#include "echo/EchomapContainer.h"
#include "support/RunTool.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "platform/FileUtils.h"
#include "platform/XmlDoc.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>
#include "support/QStringPrinter.h"

namespace {

// Runs the checker script and reads what it prints as JSON. Output that does not parse gives an
// empty object, in which every value is absent.
QJsonObject RunChecker(const QStringList& arguments)
{
    const QString script = QStringLiteral(TAROX_SOURCE_DIR "/tests/support/check_pair_files.py");
    return QJsonDocument::fromJson(RunPythonScript(script, arguments)).object();
}

// A map of four pairs as a device reads it (the second without values), and a writer with the program's
// number format (decimal comma, list semicolon).
class EchoMapFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes without a
        // valid folder.
        ASSERT_TRUE(Dir.isValid());
        Holder = CreateOwned<TEchoMapHolder>(nullptr);
        Holder->SetTableSize(4);
        // The last distance, one third, has no finite decimal form, so it shows how many digits a
        // file keeps.
        const Single dists[] = {1.25f, 0, 2.5f, 1.0f / 3.0f};
        for (int i : {0, 2, 3}) {
            TEchoMapPairItem* pair = Holder->GetItem(i);
            pair->BeginUpdate();
            pair->SetDistUnit(QStringLiteral("m"), 45);
            pair->SetDistValue(dists[i]);
            // For position 0 the product is negative zero, which compares equal to 0. The checksum
            // test expects four zero bytes for this amplitude, so the pair has to hold plain zero.
            pair->SetAmplValue(-10.5f * i);
            // All three pairs name table position 2 as the peak.
            pair->SetIndexSPeak(2);
            pair->EndUpdate();
        }
        Writer = CreateOwned<TEchomapSaveAndLoader>(nullptr);
        Writer->SetSavingEchomapHolder(Holder.get());
        TMyLocalSettingsInfo* formats = Writer->LocalSettings();
        // Manual mode is chosen before the defaults are filled in, so the files do not depend on
        // the settings of the machine running the tests.
        formats->SetLocalSettingsMode(LSMode_Manual);
        formats->InitDefaultLocalSettings();
        Writer->DeviceInfo()->SetFactoryID(151);
        Writer->DeviceInfo()->SetTypeID(3);
        // The two handlers record into separate lists, because some failures report an error
        // without a completion.
        Writer->OnSaveError = [this](TObject*, Integer code) { Errors.push_back(code); };
        Writer->OnSaveCompleted = [this](TObject*, Integer n, Integer code) { Completions.emplace_back(n, code); };
    }

    void TearDown() override
    {
        // The folder still exists here, since TearDown runs before the fixture's fields are
        // destroyed. Tests that wrote no XML skip the tool.
        if (!XmlWritten.isEmpty())
            RunTool(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout")} + XmlWritten);
    }

    QString Path(const QString& name) const { return Dir.filePath(name); }
    TEchoMapSaveSettingsClass* Settings() const { return Writer->SaveAndLoadSettings(); }

    // Saves under the name in the test's folder; every XML file written is checked by xmllint at the end.
    Integer Save(const QString& name, bool overwrite)
    {
        const Integer written = Writer->SaveToFile(Path(name), overwrite);
        // The kind is read after the save because the save settles it from the name and the
        // settings.
        const TSavedFajlTypes kind = Settings()->GetSavedFileType();
        if (written > 0 && (kind == sft_SysDefFile || kind == sft_XMLFile)) {
            const QString ext = kind == sft_SysDefFile ? Settings()->DefaultFileExt() : QStringLiteral(".XML");
            // A name without an extension gets one from the writer, so "plain" is listed as
            // "plain.map" for the default kind. Listing the bare name would send xmllint to a file
            // that does not exist.
            XmlWritten << Path(ExtractFileExt(name).isEmpty() ? name + ext : name);
        }
        return written;
    }

    // Declared first and so destroyed last, the folder outlives the holder and the writer; its
    // files are deleted with it.
    QTemporaryDir Dir;
    TOwnedPtr<TEchoMapHolder> Holder;
    TOwnedPtr<TEchomapSaveAndLoader> Writer;
    std::vector<Integer> Errors;
    std::vector<std::pair<Integer, Integer>> Completions;
    QStringList XmlWritten;
};

} // namespace

TEST_F(EchoMapFileTest, XmlKindsCarryTheValidPairsAndAChecksumOverTheirPositions)
{
    // Three of the four pairs hold values, so each save answers 3.
    Settings()->SetCRCCheckSumOn(true);
    ASSERT_EQ(Save(QStringLiteral("map.map"), false), 3);
    EXPECT_EQ(Settings()->GetSavedFileType(), sft_SysDefFile);
    ASSERT_EQ(Save(QStringLiteral("map.XML"), false), 3);
    EXPECT_EQ(Settings()->GetSavedFileType(), sft_XMLFile);
    for (const QString& name : {QStringLiteral("map.map"), QStringLiteral("map.XML")}) {
        SCOPED_TRACE(name.toStdString());
        RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), Path(name)});
        // The pair without values is left out, so the positions fed are 0, 2 and 3.
        const QJsonObject crc = RunChecker({QStringLiteral("map"), Path(name), QStringLiteral("0,2,3")});
        EXPECT_EQ(crc.value(QStringLiteral("count")).toInt(), 3);
        // The length of 8 hex digits is checked before the comparison: if the script gave nothing,
        // both values would be absent and would compare equal.
        EXPECT_EQ(crc.value(QStringLiteral("stored")).toString().size(), 8);
        EXPECT_EQ(crc.value(QStringLiteral("stored")), crc.value(QStringLiteral("computed")));
    }
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, Path(QStringLiteral("map.map"))));
    const pugi::xml_node root = doc.document_element();
    EXPECT_EQ(FromPugi(root.name()), QStringLiteral("Echomap_Settings_File"));
    const pugi::xml_node header = root.child("Header");
    EXPECT_EQ(NodeText(header.child("Title")), QStringLiteral("TAROX - Echo map"));
    EXPECT_EQ(NodeText(header.child("ModuleVersion")), QStringLiteral("2.0.0.0"));
    // "Record_Number" counts the pairs written, not the table.
    EXPECT_EQ(NodeText(header.child("Record_Number")), QStringLiteral("3"));
    EXPECT_TRUE(header.child("DeviceDatas"));
    // This is the second item written, from table position 2. Its ID is the pair's number 3, while
    // the peak keeps the table position 2, although the pair stands at position 1 among the items.
    // The amplitude is -10.5 * 2 = -21.
    const pugi::xml_node item = root.child("Echomap_Data").child("Item").next_sibling();
    QStringList attributes;
    for (const pugi::xml_attribute a : item.attributes())
        attributes << FromPugi(a.name()) + QLatin1Char('=') + FromPugi(a.value());
    EXPECT_EQ(attributes, (QStringList{QStringLiteral("ID=3"), QStringLiteral("Distance_Value=2,5"),
                                       QStringLiteral("Distance_Unit=m"), QStringLiteral("Distance_UnitCode=45"),
                                       QStringLiteral("Amplitude_Value=-21"), QStringLiteral("Amplitude_Unit=dB"),
                                       QStringLiteral("Amplitude_UnitCode=244"), QStringLiteral("Selected_Peak=2")}));
    // Loading into the same document drops the old tree, so root, header and item must not be used
    // after this. This kind has no device data in its header.
    ASSERT_TRUE(XmlLoadFromFile(doc, Path(QStringLiteral("map.XML"))));
    EXPECT_FALSE(doc.document_element().child("Header").child("DeviceDatas"));
}

// The checksum is worked out here by hand, independently of the writer and the script, and both
// must agree with it. The byte count of 12 is given explicitly because the data begins with zero
// bytes, which would otherwise end the string at once.
TEST_F(EchoMapFileTest, TheChecksumOfOnePairAtPositionZeroCoversTwelveBytes)
{
    // Cutting the table to one pair leaves the pair at position 0 with its values.
    Holder->SetTableSize(1);
    Settings()->SetCRCCheckSumOn(true);
    ASSERT_EQ(Save(QStringLiteral("one.map"), false), 1);
    // Position 0, then 1.25 and 0.0 as little-endian singles, through a bitwise CRC-32.
    const QByteArray bytes("\x00\x00\x00\x00\x00\x00\xA0\x3F\x00\x00\x00\x00", 12);
    Cardinal crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast matters where char is signed: 0xA0 would widen to 0xFFFFFFA0 and disturb the
        // upper 24 bits too.
        crc ^= static_cast<Byte>(c);
        // Each round handles one bit. When the low bit is 1, 0 - 1 gives a mask of all ones and
        // the polynomial is applied; when it is 0, the mask is 0 and the value is just shifted.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The complement is the last step of the checksum. Padding to 8 digits keeps leading zeros,
    // and the file has upper-case letters.
    const QString expected = QStringLiteral("%1").arg(~crc, 8, 16, QLatin1Char('0')).toUpper();
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, Path(QStringLiteral("one.map"))));
    EXPECT_EQ(NodeText(doc.document_element().child("Header").child("CRC_Checksum")), expected);
    EXPECT_EQ(RunChecker({QStringLiteral("map"), Path(QStringLiteral("one.map"))}).value(QStringLiteral("computed")),
              expected);
}

TEST_F(EchoMapFileTest, CsvCountsPositionsFromZeroAndKeepsItsSeparators)
{
    // The first column counts table positions from 0 in two digits, unlike the ID of the XML
    // kinds, which starts at 1. The skipped pair leaves a gap, so 00 is followed by 02.
    ASSERT_EQ(Save(QStringLiteral("map.CSV"), false), 3);
    // A CSV save reports no defined kind, so the Save helper does not list the file for xmllint.
    EXPECT_EQ(Settings()->GetSavedFileType(), sft_NotDefined);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("map.CSV"))),
              "Echomap Item Identification Number;Distance Value;Distance Unit;Amplitude Value;Amplitude Unit;"
              "Selected Peak\r\n"
              "00;1,25;m;0,00;dB;2\r\n02;2,50;m;-21,00;dB;2\r\n03;0,33333334;m;-31,50;dB;2\r\n");

    // With one character for both, the numbers take the other decimal point.
    ASSERT_TRUE(Writer->LocalSettings()->SetDecimalSeparator(QLatin1Char(';')));
    // This mode also writes the pair without values, so the result is 4. Its row has zeros, an
    // empty distance unit and the peak -1.
    Settings()->SetSaveModeSettings(sEchoMap_All);
    ASSERT_EQ(Save(QStringLiteral("semi.CSV"), false), 4);
    // Splitting at the line feed leaves the carriage return at the end of each row, where the
    // expected texts have it.
    const QList<QByteArray> lines = ReadAll(Path(QStringLiteral("semi.CSV"))).split('\n');
    EXPECT_EQ(lines.at(1), "00;1.25;m;0.00;dB;2\r");
    EXPECT_EQ(lines.at(2), "01;0.00;;0.00;dB;-1\r");
    ASSERT_TRUE(Writer->LocalSettings()->SetListItemSeparator(QLatin1Char('.')));
    // Now both separators are a point. The list keeps it and the numbers change to a comma, so
    // 1.25 becomes 1,25 between points.
    ASSERT_TRUE(Writer->LocalSettings()->SetDecimalSeparator(QLatin1Char('.')));
    ASSERT_EQ(Save(QStringLiteral("dot.CSV"), false), 4);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("dot.CSV"))).split('\n').at(1), "00.1,25.m.0,00.dB.2\r");
}

// Every value is written with as many decimals as it takes to read back as the very same single (two at the
// least, as the form always had): 3.125 written as 3,13 would be another map once read.
TEST_F(EchoMapFileTest, CsvValuesReadBackAsTheSameSingles)
{
    // The values strain the number format in different ways: 3.125 needs a third decimal, one
    // third never ends, 1e-7 would lose everything at two decimals, and 3.4e38 lies close to the
    // largest single and must still be written without an exponent.
    const std::vector<std::pair<Single, Single>> pairs = {
        {3.125f, 7.777f}, {0.1f, -1.0f / 3.0f}, {12.345678f, 1e-7f}, {65535.25f, -0.5f}, {3.4e38f, 0}};
    Holder->SetTableSize(int(pairs.size()));
    for (int i = 0; i < int(pairs.size()); ++i) {
        TEchoMapPairItem* pair = Holder->GetItem(i);
        pair->BeginUpdate();
        pair->SetDistUnit(QStringLiteral("m"), 45);
        pair->SetDistValue(pairs[size_t(i)].first);
        pair->SetAmplValue(pairs[size_t(i)].second);
        pair->EndUpdate();
    }
    Settings()->SetSaveModeSettings(sEchoMap_All);
    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        Writer->LocalSettings()->SetDecimalSeparator(separator);
        // The separator is confirmed first, because the fields are turned back into plain decimals
        // with it below.
        ASSERT_EQ(Writer->LocalSettings()->DecimalSeparator(), separator);
        // Overwriting is allowed since the second round writes to the same name.
        ASSERT_EQ(Save(QStringLiteral("exact.CSV"), true), Integer(pairs.size()));
        const QList<QByteArray> lines = ReadAll(Path(QStringLiteral("exact.CSV"))).split('\n');
        ASSERT_GT(lines.size(), qsizetype(pairs.size()));
        for (int i = 0; i < int(pairs.size()); ++i) {
            // Row 0 is the heading, so pair i stands in row i + 1. Trimming takes the carriage
            // return off the last field.
            const QList<QByteArray> fields = lines.at(i + 1).trimmed().split(';');
            ASSERT_EQ(fields.size(), 6) << lines.at(i + 1).toStdString();
            for (const auto& [field, value] : {std::pair{fields.at(1), pairs[size_t(i)].first},
                                               std::pair{fields.at(3), pairs[size_t(i)].second}}) {
                QByteArray text = field;
                // QByteArray reads numbers with a decimal point whatever the locale, so a comma
                // has to be replaced before the conversion.
                text.replace(separator.toLatin1(), '.');
                // At least two decimals, and no exponent for a reader of plain decimals.
                EXPECT_GE(text.size() - text.indexOf('.') - 1, 2) << field.toStdString();
                EXPECT_FALSE(text.contains('e')) << field.toStdString();
                bool ok = false;
                // The comparison is exact on purpose; a tolerance would hide lost digits.
                EXPECT_EQ(text.toFloat(&ok), value) << field.toStdString();
                EXPECT_TRUE(ok) << field.toStdString();
            }
        }
    }
}

TEST_F(EchoMapFileTest, NamesDecideTheKind)
{
    // The default extension is added to the name, and no file appears under the bare name.
    ASSERT_EQ(Save(QStringLiteral("plain"), false), 3);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("plain"))));
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("plain.map"))).contains("<DeviceDatas>"));
    // The same name without an extension now gives a CSV file, so for such names the default kind
    // decides.
    Settings()->SetDefaultSaveFileType(dsft_CSVFile);
    ASSERT_EQ(Save(QStringLiteral("plain"), false), 3);
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("plain.CSV"))).startsWith("Echomap Item"));
    // The choice by extension has to be back before the next save, which depends on the name's own
    // extension.
    Settings()->SetDefaultSaveFileType(dsft_AutoByExt);

    // An extension of no kind writes nothing, and says so.
    EXPECT_EQ(Save(QStringLiteral("map.txt"), true), 0);
    EXPECT_EQ(Writer->LastErrorCodeATSave(), SLE_UnknownFileKind);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("map.txt"))));
    // The text kind is not accepted as a default, and the earlier choice stays.
    Settings()->SetDefaultSaveFileType(dsft_TEXTFile);
    EXPECT_EQ(Settings()->DefaultSaveFileType(), dsft_AutoByExt);
}

// A save with nothing to write might be expected to leave an empty file; the program deliberately touches no
// file then, so an existing file keeps its content and no new one appears.
TEST_F(EchoMapFileTest, NothingToWriteOrARefusedSaveTouchesNoFile)
{
    const QString kept = Path(QStringLiteral("kept.map"));
    // Known content lets the end of the test show that none of the refused saves opened the file
    // for writing.
    ASSERT_TRUE(WriteRaw(kept, "precious"));
    // The pairs remain but hold no values, which gives SLE_NothingSelected. Once they are deleted
    // as well, the code changes to SLE_DataHolderEmpty. Both cases report an error and also a
    // completion with 0 pairs.
    Holder->ClearAllItemsValue();
    EXPECT_EQ(Writer->SaveToFile(kept, true), 0);
    EXPECT_EQ(Save(QStringLiteral("new.map"), true), 0);
    Holder->DelAllItems();
    EXPECT_EQ(Writer->SaveToFile(kept, true), 0);
    EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{
                               {0, SLE_NothingSelected}, {0, SLE_NothingSelected}, {0, SLE_DataHolderEmpty}}));
    Completions.clear();
    // The holder is empty at this point, yet the error is SLE_FileExists, so the file name is
    // judged before the data. This and the two saves after it end with an error alone, without a
    // completion.
    EXPECT_EQ(Writer->SaveToFile(kept, false), 0);
    EXPECT_EQ(Writer->SaveToFile(QString(), true), 0);
    Writer->SetSavingEchomapHolder(nullptr);
    EXPECT_EQ(Writer->SaveToFile(kept, true), 0);
    EXPECT_TRUE(Completions.empty());
    EXPECT_EQ(Errors, (std::vector<Integer>{SLE_NothingSelected, SLE_NothingSelected, SLE_DataHolderEmpty,
                                            SLE_FileExists, SLE_NoFileName, SLE_NoDataHolder}));
    EXPECT_EQ(ReadAll(kept), "precious");
    // Hidden files are included in the listing so that a temporary file left behind would show
    // too.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.map")});
}

TEST_F(EchoMapFileTest, ProgressFollowsTheTable)
{
    std::vector<Integer> progress;
    // Total and position are packed into one number, so 42 means position 2 of 4. The total counts
    // the table, including the pair that is not written, which is why it is 4 while the save
    // answers 3.
    Writer->OnSaveProgress = [&](TObject*, Integer total, Integer at) { progress.push_back(total * 10 + at); };
    ASSERT_EQ(Save(QStringLiteral("p.map"), false), 3);
    EXPECT_EQ(progress, (std::vector<Integer>{40, 40, 41, 42, 43}));
    EXPECT_EQ(Completions, (std::vector<std::pair<Integer, Integer>>{{3, 0}}));
    // The holder goes while the writer still refers to it. The writer must drop its pointer, or it
    // would keep the address of a destroyed object.
    Holder.reset();
    EXPECT_EQ(Writer->SavingEchomapHolder(), nullptr);
}
