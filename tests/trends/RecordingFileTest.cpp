// The recording file as the writer builds it: header, blocks appended across starts, the checksum at a
// normal end, and the version rule that decides whether a reader tests the checksum.
#include "trends/RecordingFile.h"

#include "foundation/CRC32GeneratorV2.h"
#include "platform/DateUtils.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TDateTime At(int Minute)
{
    return EncodeDateTime(2026, 12, 12, 10, 0, 0, 0) + Minute / 1440.0;
}

TRecordingHeaderData Header()
{
    TRecordingHeaderData data;
    data.Version = QStringLiteral("2.5.0.211");
    data.Creation = At(0);
    data.Start = At(0);
    data.End = At(60);
    data.TimeSlice = 2;
    data.Comments = QStringLiteral("tank 3");
    data.WriteOptions = [](pugi::xml_node options) {
        AppendTextElement(options, QStringLiteral("OscilloscopeOn"), QStringLiteral("1"));
        return true;
    };
    return data;
}

pugi::xml_node Info(const pugi::xml_document& Doc)
{
    return ChildByName(ChildByName(Doc.document_element(), "Header"), "RecordingInfo");
}

} // namespace

TEST(RecordingFile, VersionsCompareNumberByNumber)
{
    const struct {
        const char* Version;
        bool Required;
    } cases[] = {{"2.0.0.4", true}, {"2.0.0.10", true}, {"10.0.0.0", true}, {"2.5.0.211", true}, {"2.0.0.3", false},
                 {"1.9.0.0", false}, {"2", false},       {"", true},        {"2.x.0.0", true},    {"-1.0", true}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordFileChecksumRequired(QString::fromLatin1(c.Version)), c.Required) << c.Version;
    EXPECT_LT(CompareVersionTexts("2.0.0.4", "2.0.0.10"), 0);
    EXPECT_EQ(CompareVersionTexts("2.0", "2.0.0.0"), 0);
}

TEST(RecordingFile, HeaderBlocksAndChecksum)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.dat"));
    TRecordingFileWriter writer;
    ASSERT_EQ(writer.Open(path, false), TRecordFileOpen::Ok);
    ASSERT_TRUE(writer.WriteHeader(Header()));
    AppendTextElement(writer.AddConfigBlock(At(0)), QStringLiteral("Parameters"), QString());
    AppendTextElement(writer.AddDataBlock(At(0)), QStringLiteral("MeasureValues"), QString());
    writer.AddDataBlock(At(2));
    ASSERT_TRUE(writer.Save());

    // Complete on disk after every sample, without a checksum.
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "Tarox_Record_Data_file");
    QStringList top;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
        top << FromPugi(n.name());
    EXPECT_EQ(top, (QStringList{"Header", "ConfigurationBlocks", "DataBlocks"}));
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "Start")), "2026.12.12@10:00:00");
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "End")), "2026.12.12@11:00:00");
    EXPECT_EQ(NodeText(ChildByName(ChildByName(Info(doc), "Options"), "OscilloscopeOn")), "1");
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "DataBlocksNumber")), "2");
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "ConfigurationBlocksNumber")), "1");
    EXPECT_EQ(NodeText(ChildByName(ChildByName(root, "Header"), "CRC_Checksum")), "");
    const pugi::xml_node second = ChildByName(ChildByName(root, "DataBlocks"), "DataBlocksItem").next_sibling();
    EXPECT_EQ(AttributeText(second, "ID"), "1");
    EXPECT_EQ(AttributeText(second, "Time"), "10:02:00");

    // The user's stop rewrites "End"; the normal close adds the checksum of the document without it.
    writer.SetEnd(At(5));
    ASSERT_TRUE(writer.CloseWithChecksum());
    EXPECT_FALSE(writer.IsOpen());
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "End")), "2026.12.12@10:05:00");
    const pugi::xml_node crc = ChildByName(ChildByName(doc.document_element(), "Header"), "CRC_Checksum");
    const QString written = NodeText(crc);
    EXPECT_EQ(written.size(), 8);
    SetNodeText(crc, QString());
    EXPECT_EQ(written, TCRC32Core::LongwordToHex(TCRC32Core().GetXmlCRC32(&doc), false));

    // A second start on the same file keeps its blocks and goes on numbering.
    ASSERT_EQ(writer.Open(path, false), TRecordFileOpen::Ok);
    ASSERT_TRUE(writer.WriteHeader(Header()));
    writer.AddDataBlock(At(10));
    ASSERT_TRUE(writer.CloseWithChecksum());
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    int items = 0;
    QString lastId;
    for (pugi::xml_node n = ChildByName(ChildByName(doc.document_element(), "DataBlocks"), "DataBlocksItem"); n;
         n = n.next_sibling(), ++items)
        lastId = AttributeText(n, "ID");
    EXPECT_EQ(items, 3);
    EXPECT_EQ(lastId, "2");
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "DataBlocksNumber")), "3");
    EXPECT_EQ(ChildByName(doc.document_element(), "Header"), doc.document_element().first_child()) << "one header, first";
}

TEST(RecordingFile, OpenRefusesAnotherFileAndOverwriteStartsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.dat"));
    const std::pair<const char*, QByteArray> cases[] = {
        {"another root", "<?xml version=\"1.0\"?><Tarox_Markers_Data_File/>"},
        {"not XML", "a;b;c\r\n"},
        {"cut", "<?xml version=\"1.0\"?><Tarox_Record_Data_file><Header>"},
    };
    for (const auto& [what, bytes] : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        TRecordingFileWriter writer;
        EXPECT_EQ(writer.Open(path, false), TRecordFileOpen::BadFormat) << what;
        EXPECT_FALSE(writer.IsOpen());
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), bytes) << what << ": the file is left alone";
        // Confirmed overwriting starts an empty document.
        ASSERT_EQ(writer.Open(path, true), TRecordFileOpen::Ok);
        ASSERT_TRUE(writer.WriteHeader(Header()));
        writer.CloseWithChecksum();
        pugi::xml_document doc;
        ASSERT_TRUE(XmlLoadFromFile(doc, path));
        EXPECT_STREQ(doc.document_element().name(), "Tarox_Record_Data_file");
    }
}
