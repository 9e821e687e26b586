// The recording file as the writer builds it: header, blocks appended across starts, the checksum at a
// normal end, and the version rule that decides whether a reader tests the checksum.
#include "trends/RecordingFile.h"

#include "foundation/CRC32GeneratorV2.h"
#include "platform/DateUtils.h"
#include "platform/XmlDoc.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


namespace {

// TDateTime counts in days and a day has 1440 minutes, so At(2) is 10:02:00 and At(60) is 11:00:00
// on the same date. The tests place blocks and ends in time through this one base.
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
    // The options are filled by a callback that gets the node to write into, so the header data
    // itself needs no field for them. The element added here is looked up later under "Options".
    data.WriteOptions = [](pugi::xml_node options) {
        AppendTextElement(options, QStringLiteral("OscilloscopeOn"), QStringLiteral("1"));
        return true;
    };
    return data;
}

// The node returned is a handle into Doc. It holds no data of its own and must not be used after
// Doc is loaded again or destroyed.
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
    // Collecting the names in document order checks the sequence as well as the presence of the
    // elements. The configurations must precede the data blocks, which is why only data blocks can
    // be added at the tail of the file.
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
    // IDs count from 0, so the second of the two blocks carries ID 1. Its time attribute holds the
    // time of day alone, while the header texts hold the date as well.
    const pugi::xml_node second = ChildByName(ChildByName(root, "DataBlocks"), "DataBlocksItem").next_sibling();
    EXPECT_EQ(AttributeText(second, "ID"), "1");
    EXPECT_EQ(AttributeText(second, "Time"), "10:02:00");

    // The user's stop rewrites "End"; the normal close adds the checksum of the document without it.
    writer.SetEnd(At(5));
    ASSERT_TRUE(writer.CloseWithChecksum());
    EXPECT_FALSE(writer.IsOpen());
    // Loading again replaces the tree, so the handles root and second from the first load are no
    // longer valid. The lines below start again from the document.
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "End")), "2026.12.12@10:05:00");
    const pugi::xml_node crc = ChildByName(ChildByName(doc.document_element(), "Header"), "CRC_Checksum");
    const QString written = NodeText(crc);
    // A 32-bit checksum written in hexadecimal with leading zeros takes eight digits.
    EXPECT_EQ(written.size(), 8);
    // The checksum cannot cover its own digits. The text is removed from the loaded copy before
    // the calculation, which restores the state the writer calculated from.
    SetNodeText(crc, QString());
    EXPECT_EQ(written, TCRC32Core::LongwordToHex(TCRC32Core().GetXmlCRC32(&doc), false));

    // A second start on the same file keeps its blocks and goes on numbering.
    ASSERT_EQ(writer.Open(path, false), TRecordFileOpen::Ok);
    // The file already holds a header from the first start. Writing one again must replace it and
    // leave the two stored blocks alone.
    ASSERT_TRUE(writer.WriteHeader(Header()));
    writer.AddDataBlock(At(10));
    ASSERT_TRUE(writer.CloseWithChecksum());
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    // The first start left blocks 0 and 1, so the one added now must be the third item with ID 2.
    // Numbering from 0 again would give two blocks the same ID.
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
    // The first case is well-formed XML with the wrong root, the second is not XML at all, and the
    // third breaks off inside an element. All three must give the same result when overwriting is
    // not confirmed.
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
        // The same writer object is used on after the refused open, so a refusal must leave it in
        // a state from which it can open again.
        ASSERT_TRUE(writer.WriteHeader(Header()));
        writer.CloseWithChecksum();
        pugi::xml_document doc;
        ASSERT_TRUE(XmlLoadFromFile(doc, path));
        EXPECT_STREQ(doc.document_element().name(), "Tarox_Record_Data_file");
    }
}

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. Callers that
// compare contents therefore see a missing file as a difference from the expected bytes.
QByteArray FileBytes(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A sample as the TM450 writes it, big enough to be a real block.
void FillBlock(pugi::xml_node Block, int Sample)
{
    const pugi::xml_node meas = AppendChildElement(Block, QStringLiteral("MeasureValues"));
    SetAttributeText(AppendChildElement(meas, QStringLiteral("PV")), QStringLiteral("Value"), QString::number(Sample * 0.25));
    // The text needs escaping for & and <. The carriage return matters too: an XML parser turns a
    // literal CR LF into LF, so it survives only when written as a character reference.
    AppendTextElement(Block, QStringLiteral("Note"), QStringLiteral("line\r\nbreak & <more>"));
    SetAttributeText(AppendChildElement(AppendChildElement(Block, QStringLiteral("AdditionalStatusData")), QStringLiteral("Item")),
                     QStringLiteral("Values"), QStringLiteral("00000000000005"));
}

// Counts direct children only, of whatever name. A null pugi node has no children, so a missing
// element gives 0.
int Children(const pugi::xml_node Node)
{
    int n = 0;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        ++n;
    return n;
}

} // namespace

TEST(RecordingFile, EverySaveLeavesTheFileAWholeSaveWouldWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.dat"));
    TRecordingFileWriter writer;
    ASSERT_EQ(writer.Open(path, true), TRecordFileOpen::Ok);
    ASSERT_TRUE(writer.WriteHeader(Header()));
    using LS = TRecordingFileWriter::TLastSave;
    // Each step adds what a sample adds and saves; the file must then be complete, canonical and hold it all.
    const struct {
        // The block counts after the steps are 1, 2, 9, 10, 11, 12, 13 and 13. A save can stay in
        // place while new data blocks go at the tail and the texts changed in the header keep
        // their length. Going from 9 to 10, or adding a configuration ahead of the data, moves all
        // the bytes behind it and needs a whole save. A new End has the same length as the old
        // one.
        const char* What;
        bool Config;
        int Data;
        bool NewEnd;
        LS Expected;
    } steps[] = {
        {"first sample: both block elements are new", true, 1, false, LS::lsWhole},
        {"a sample", false, 1, false, LS::lsInPlace},
        {"seven samples in one save", false, 7, false, LS::lsInPlace},
        {"the count gains a digit (9 to 10)", false, 1, false, LS::lsWhole},
        {"a sample after it", false, 1, false, LS::lsInPlace},
        {"a new configuration goes before the data blocks", true, 1, false, LS::lsWhole},
        {"a sample after it", false, 1, false, LS::lsInPlace},
        {"the user's stop rewrites End", false, 0, true, LS::lsInPlace},
    };
    // data is both the number of blocks so far and the number of the next sample. minute is raised
    // before each use, so the first block lies at At(1).
    int configs = 0, data = 0, minute = 0;
    for (const auto& step : steps) {
        if (step.Config) {
            AppendTextElement(writer.AddConfigBlock(At(minute)), QStringLiteral("Parameters"), QString());
            ++configs;
        }
        for (int i = 0; i < step.Data; ++i, ++data)
            FillBlock(writer.AddDataBlock(At(++minute)), data);
        if (step.NewEnd)
            writer.SetEnd(At(minute + 1));
        ASSERT_TRUE(writer.Save()) << step.What;
        EXPECT_EQ(writer.LastSave(), step.Expected) << step.What;

        // The bytes are read once, and both the parse and the comparison use them, so the two
        // checks speak of the same state of the file.
        const QByteArray bytes = FileBytes(path);
        pugi::xml_document doc;
        ASSERT_TRUE(XmlLoadFromBytes(doc, bytes)) << step.What;
        // Content() is the writer's document in memory. Serialising it afresh gives the reference
        // that a patched file must match byte for byte, or later in-place saves would build on a
        // file that differs from the document.
        EXPECT_EQ(bytes.toStdString(), XmlSaveToBytes(writer.Content()).toStdString()) << step.What << ": the bytes of a whole save";
        const pugi::xml_node root = doc.document_element();
        EXPECT_EQ(Children(ChildByName(root, "DataBlocks")), data) << step.What;
        EXPECT_EQ(Children(ChildByName(root, "ConfigurationBlocks")), configs) << step.What;
        EXPECT_EQ(NodeText(ChildByName(Info(doc), "DataBlocksNumber")), QString::number(data)) << step.What;
        EXPECT_EQ(NodeText(ChildByName(Info(doc), "ConfigurationBlocksNumber")), QString::number(configs)) << step.What;
        EXPECT_EQ(NodeText(ChildByName(ChildByName(root, "DataBlocks").last_child(), "Note")),
                  QStringLiteral("line\r\nbreak & <more>"))
            << step.What << ": a carriage return in a text survives";
    }
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "End")), RecordFileDateTimeText(At(minute + 1)));

    // A file changed behind the writer's back is not patched: the next save writes the whole document.
    {
        // The inner block closes the file before the next save, so the added newline is really on
        // disk by then. The XML stays well-formed, and only the length differs from what the
        // writer left.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\n");
    }
    // The count goes from 13 to 14 and keeps two digits, so without the foreign newline this save
    // would be in place. That makes the newline the only cause of the whole save expected below.
    FillBlock(writer.AddDataBlock(At(++minute)), data++);
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(writer.LastSave(), LS::lsWhole);
    const QByteArray bytes = FileBytes(path);
    ASSERT_TRUE(XmlLoadFromBytes(doc, bytes));
    EXPECT_EQ(bytes.toStdString(), XmlSaveToBytes(writer.Content()).toStdString());

    // The checksum at the end covers what the reader reads.
    ASSERT_TRUE(writer.CloseWithChecksum());
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    const pugi::xml_node crc = ChildByName(ChildByName(doc.document_element(), "Header"), "CRC_Checksum");
    const QString written = NodeText(crc);
    SetNodeText(crc, QString());
    EXPECT_EQ(written, TCRC32Core::LongwordToHex(TCRC32Core().GetXmlCRC32(&doc), false));
}

TEST(RecordingFile, AFailedWriteLeavesTheFileOfTheLastGoodSample)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.dat"));
    TRecordingFileWriter writer;
    ASSERT_EQ(writer.Open(path, true), TRecordFileOpen::Ok);
    ASSERT_TRUE(writer.WriteHeader(Header()));
    AppendTextElement(writer.AddConfigBlock(At(0)), QStringLiteral("Parameters"), QString());
    // Here data serves as sample number, minute and block count at once, so it must grow by one
    // with every block added.
    int data = 0;
    for (; data < 3; ++data)
        FillBlock(writer.AddDataBlock(At(data)), data);
    ASSERT_TRUE(writer.Save());
    FillBlock(writer.AddDataBlock(At(data)), data);
    ++data;
    ASSERT_TRUE(writer.Save());
    // The first failing case is meant to hit an in-place save. This makes sure the writer is in
    // that mode before the disk fills up.
    ASSERT_EQ(writer.LastSave(), TRecordingFileWriter::lsInPlace);

    // The disk takes a few bytes more, not a block: the append is cut short; then a sample whose count gains a
    // digit (a whole save through a temporary file) fails too.
    const struct {
        // The file holds 4 blocks when the loop starts, and a failed save leaves that unchanged.
        // The first case brings the document to 5, still one digit, and the second to 11, which no
        // longer fits the width of the count on disk.
        const char* What;
        int Samples;
    } cases[] = {{"a save in place", 1}, {"a whole save", 6}};
    for (const auto& c : cases) {
        const QByteArray before = FileBytes(path);
        for (int i = 0; i < c.Samples; ++i, ++data)
            FillBlock(writer.AddDataBlock(At(data)), data);
        QString error;
        {
            // The limit is relative to the present size: 40 bytes more are allowed, fewer than one
            // filled block takes. It applies only inside these braces, so the checks after them
            // and the next case run without it.
            TFileSizeLimit full(before.size() + 40);
            EXPECT_FALSE(writer.Save(&error)) << c.What;
        }
        EXPECT_FALSE(error.isEmpty()) << c.What;
        EXPECT_EQ(FileBytes(path), before) << c.What << ": the file of the last good sample, to the byte";
        // Hidden files are listed too, so a temporary file with a leading dot would also be
        // counted. The one entry allowed is the recording itself.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << c.What << ": no temporary file";
    }

    // With room again, the next save writes every block that was waiting.
    FillBlock(writer.AddDataBlock(At(data)), data);
    // Four saved blocks, seven that waited through the failures and this one make 12. The file
    // must hold them all after a single save.
    ++data;
    ASSERT_TRUE(writer.Save());
    const QByteArray bytes = FileBytes(path);
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromBytes(doc, bytes));
    EXPECT_EQ(bytes.toStdString(), XmlSaveToBytes(writer.Content()).toStdString());
    EXPECT_EQ(Children(ChildByName(doc.document_element(), "DataBlocks")), data);
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "DataBlocksNumber")), QString::number(data));
    // And the saves after it are in place again.
    FillBlock(writer.AddDataBlock(At(data)), data);
    // The count goes from 12 to 13 without a new digit, so only the tail and the header texts
    // change. An in-place save shows that the writer has recovered from the failures and does not
    // stay with whole saves.
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(writer.LastSave(), TRecordingFileWriter::lsInPlace);
}
