// The markers records (limit, kept bits, items outside the record) and the markers file they write.
#include "trends/MarkersFile.h"

#include "foundation/DeviceIdentData.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The file's own names, apart from those of the files compiled with it.
namespace MarkersFileTestFile {

namespace {

// Fills marker records with status bytes and checks what is kept of them in memory, then what the
// XML document or the saved file says about them. The helpers supply the input: moments counted in
// seconds from a fixed 10:00:00, status bytes from plain numbers, and an empty record set with its
// record size already set. AddRecord cuts and masks the bytes, BuildMarkersDocument turns the kept
// records and a header into XML, and SaveMarkersFile puts that on disk. The later tests cover the
// file name and the settings that change the header.
TDateTime At(int Second)
{
    return EncodeDateTime(2026, 12, 12, 10, 0, 0, 0) + Second / 86400.0;
}

// Takes ints so that values above 127, such as 0x80, can be written without a cast at each call;
// each is cut to one byte.
QByteArray Status(std::initializer_list<int> Bytes)
{
    QByteArray b;
    for (int v : Bytes)
        b.append(char(v));
    return b;
}

// The layout names the bits but the record size is set apart from it, before any record is added.
// Seven bytes make byte 6 the last one, where the tests put most of their bits.
TMarkersRecords TM450Records()
{
    TMarkersRecords records(TM450MarkersLayout());
    records.SetOneRecordSizeInByte(7);
    return records;
}

} // namespace

TEST(MarkersRecords, LimitPushesTheOldestOut)
{
    // The first record alone carries bit 0 of byte 6 and the others bit 2, so the bits as well as
    // the time show which record was dropped. With 1001 added and a limit of 1000, the record of
    // second 1 moves to index 0.
    TMarkersRecords records = TM450Records();
    for (int i = 0; i < 1001; ++i)
        records.AddRecord(At(i), Status({0, 0, 0, 0, 0, 0, i == 0 ? 1 : 4}));
    ASSERT_EQ(records.Count(), 1000);
    EXPECT_DOUBLE_EQ(records.Record(0).Time, At(1));
    EXPECT_FALSE(records.Bit(0, 0));
    EXPECT_TRUE(records.Bit(0, 2));
    pugi::xml_document doc;
    BuildMarkersDocument(doc, records, {});
    // The header gives the number of records kept, 1000, not the 1001 added.
    EXPECT_EQ(NodeText(ChildByName(ChildByName(doc.document_element(), "Header"), "Record_Number")), "1000");

    // A limit of 0 means no limit: the next record takes the count to 1001 and pushes nothing out.
    records.SetMaxElemSzam(0);
    records.AddRecord(At(2000), QByteArray(7, '\0'));
    EXPECT_EQ(records.Count(), 1001);
}

TEST(MarkersRecords, KeepsOnlyTheNamedBitsAndWholeSeconds)
{
    TMarkersRecords records = TM450Records();
    // Byte 6 = 0x05 (tank full, level lost); bit 7 of byte 0 and bit 6 of byte 6 are named by no item.
    records.AddRecord(At(0) + 0.4 / 86400.0, Status({0x80, 0, 0, 0, 0, 0, 0x45}));
    ASSERT_EQ(records.Count(), 1);
    // 0x45 is bits 6, 2 and 0; without the unnamed bit 6 it is 0x05. Byte 0 loses its only bit and
    // becomes 0.
    EXPECT_EQ(records.Record(0).Bytes, Status({0, 0, 0, 0, 0, 0, 0x05}));
    // The 0.4 second added to the time is dropped when the record is stored.
    EXPECT_DOUBLE_EQ(records.Record(0).Time, At(0));
    EXPECT_TRUE(records.Bit(0, 0));  // "Tank Full"
    EXPECT_FALSE(records.Bit(0, 1)); // "Tank Empty"
    EXPECT_TRUE(records.Bit(0, 2));  // "Level Lost"

    pugi::xml_document doc;
    BuildMarkersDocument(doc, records, {QStringLiteral("2.5.0.1"), At(5), nullptr});
    const pugi::xml_node item = ChildByName(ChildByName(doc.document_element(), "Markers_Data"), "Item");
    // Two hex digits for each byte in record order: seven bytes give fourteen digits, and the last
    // pair is byte 6.
    EXPECT_EQ(AttributeText(item, "Values"), "00000000000005");
    EXPECT_EQ(AttributeText(item, "ID"), "0");
}

TEST(MarkersFile, DatesAreInTheUsersFormatsWhichTheFileRecords)
{
    TFormatSettings user = TFormatSettings::Invariant();
    user.DecimalSeparator = QLatin1Char(',');
    user.ListSeparator = QLatin1Char(';');
    user.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    user.DateSeparator = QLatin1Char('/');
    user.LongTimeFormat = QStringLiteral("hh.mm.ss");
    user.TimeSeparator = QLatin1Char('.');
    // The user formats hold while this object lives, so it has to stay in scope until the document
    // is built.
    const TScopedUserFormatSettings scope(user);
    TMarkersRecords records = TM450Records();
    records.AddRecord(At(7), Status({0, 0, 0, 0, 0, 0, 1}));
    pugi::xml_document doc;
    BuildMarkersDocument(doc, records, {QStringLiteral("2.5.0.1"), At(65), nullptr});
    const pugi::xml_node header = ChildByName(doc.document_element(), "Header");
    const pugi::xml_node local = ChildByName(header, "LocalSettings");
    EXPECT_EQ(AttributeText(local, "DecimalSeparator"), ",");
    EXPECT_EQ(AttributeText(local, "ListItemSeparator"), ";");
    EXPECT_EQ(AttributeText(local, "DateFormat"), "dd/mm/yyyy");
    EXPECT_EQ(AttributeText(local, "DateSeparator"), "/");
    EXPECT_EQ(AttributeText(local, "TimeFormat"), "hh.mm.ss");
    EXPECT_EQ(AttributeText(local, "TimeSeparator"), ".");
    const pugi::xml_node creation = ChildByName(header, "Creation");
    EXPECT_EQ(AttributeText(creation, "Date"), "12/12/2026");
    // 65 seconds after 10:00:00 is 10:01:05, written with the user's '.' between the parts.
    EXPECT_EQ(AttributeText(creation, "Time"), "10.01.05");
    const pugi::xml_node item = ChildByName(ChildByName(doc.document_element(), "Markers_Data"), "Item");
    EXPECT_EQ(AttributeText(item, "Date"), "12/12/2026");
    EXPECT_EQ(AttributeText(item, "Time"), "10.00.07");
}

TEST(MarkersRecords, AnItemOutsideTheRecordIsSkipped)
{
    // Each item is a name, a byte and a bit. In a record of two bytes only the first fits: byte 3
    // lies past the end, and bit 9 is past the 0 to 7 of a byte.
    TMarkersRecords records({{QStringLiteral("inside"), 1, 0}, {QStringLiteral("outside"), 3, 0}, {QStringLiteral("bit 9"), 0, 9}});
    records.SetOneRecordSizeInByte(2);
    records.AddRecord(At(0), Status({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(records.Bit(0, 0));
    EXPECT_FALSE(records.ItemInRecord(1));
    EXPECT_FALSE(records.Bit(0, 1));
    EXPECT_FALSE(records.ItemInRecord(2));
    // The four status bytes are cut to two. Byte 0 has no valid item and is cleared, and byte 1
    // keeps bit 0 alone. Bit 9 of byte 0 does not spill into byte 1 as its bit 1, which would give
    // 3.
    EXPECT_EQ(records.Record(0).Bytes, Status({0, 1}));
    // Fewer status bytes than the record: the missing ones read 0.
    records.AddRecord(At(1), Status({0xFF}));
    // Byte 0 was given as 0xFF but no valid item names a bit in it, so it reads 0 as well.
    EXPECT_EQ(records.Record(1).Bytes, Status({0, 0}));
}

TEST(MarkersFile, HeaderChecksumAndSave)
{
    TMarkersRecords records = TM450Records();
    records.AddRecord(At(0), Status({1, 2, 3, 4, 1, 1, 7}));
    records.AddRecord(At(1), Status({0x3F, 0x0F, 0x0F, 0x07, 0x03, 0x01, 0x07}));
    // The checksum covers the kept bytes of all records joined in order, without their times; zlib
    // computes the expected value independently.
    QByteArray all;
    for (int i = 0; i < records.Count(); ++i)
        all += records.Record(i).Bytes;
    const uLong oracle = crc32(0L, reinterpret_cast<const Bytef*>(all.constData()), uInt(all.size()));
    EXPECT_EQ(MarkersRecordsCRC(records), LongWord(oracle));

    auto ident = CreateOwned<TDeviceIdentData>(nullptr);
    ident->SetFactoryID(69);
    ident->SetTypeID(236);
    ident->SetTag(QStringLiteral("TANK-1"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.dat"));
    ASSERT_TRUE(SaveMarkersFile(path, records, {QStringLiteral("2.5.0.1"), At(9), ident.get()}));
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, path));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "Tarox_Markers_Data_File");
    const pugi::xml_node header = ChildByName(root, "Header");
    QStringList names;
    for (pugi::xml_node n = header.first_child(); n; n = n.next_sibling())
        names << FromPugi(n.name());
    // The order of the header's elements is checked too, not only their presence.
    EXPECT_EQ(names, (QStringList{"Title", "Version", "LocalSettings", "Creation", "DeviceDatas", "Record_Number",
                                  "CRC_Checksum"}));
    EXPECT_EQ(NodeText(ChildByName(header, "Title")), "Markers Diagram Data file");
    // The checksum is written as eight upper-case hex digits with leading zeros, so 0x1a2b would
    // read 00001A2B.
    EXPECT_EQ(NodeText(ChildByName(header, "CRC_Checksum")), QStringLiteral("%1").arg(oracle, 8, 16, QLatin1Char('0')).toUpper());
    EXPECT_EQ(NodeText(ChildByName(ChildByName(header, "DeviceDatas"), "Tag")), "TANK-1");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"m.dat"}) << "no temporary file stays behind";

    // A file that cannot be written leaves the one there as it was.
    const QString blocked = dir.filePath(QStringLiteral("missing/dir/m.dat"));
    QString error;
    // The folders in this path do not exist, so the save returns false and puts a text in the
    // error argument, which the call above left out.
    EXPECT_FALSE(SaveMarkersFile(blocked, records, {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(MarkersFile, NameTakesTheDatExtension)
{
    // The cases are an extension replaced, one added, one turned to lower case, and a dot in a
    // folder name that must not count as the start of an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/a.txt", "/tmp/a.dat"}, {"/tmp/a", "/tmp/a.dat"}, {"/tmp/a.DAT", "/tmp/a.dat"}, {"/tmp/x.y/a", "/tmp/x.y/a.dat"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(MarkersFileNameWithDat(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(MarkersFile, TheFileSettingsDecideTitleVersionAndChecksum)
{
    auto settings = CreateOwned<TMarkersDiagramSaveLoadSettingsClass>(nullptr);
    EXPECT_EQ(settings->Title(), "Markers Diagram Data file");
    EXPECT_EQ(settings->DefaultFileExt(), ".dat");
    EXPECT_EQ(settings->DefaultSaveFileType(), dsft_SysDefFile);
    EXPECT_EQ(settings->DefaultLoadFileType(), dlft_SysDefFile);
    EXPECT_TRUE(settings->CRCCheckSumOn());
    // The text kind cannot be a default; the others can.
    for (const auto kind : {dsft_AutoByExt, dsft_XMLFile, dsft_CSVFile, dsft_SysDefFile})
        EXPECT_TRUE(settings->IsValidDefaultSaveFileType(kind)) << kind;
    EXPECT_FALSE(settings->IsValidDefaultSaveFileType(dsft_TEXTFile));
    EXPECT_FALSE(settings->IsValidDefaultLoadFileType(dlft_TEXTFile));
    EXPECT_TRUE(settings->IsValidDefaultLoadFileType(dlft_CSVFile));
    settings->SetDefaultSaveFileType(dsft_TEXTFile);
    // The refused kind leaves the earlier default in place.
    EXPECT_EQ(settings->DefaultSaveFileType(), dsft_SysDefFile);

    TMarkersRecords records = TM450Records();
    records.AddRecord(At(0), Status({0, 0, 0, 0, 0, 0, 5}));
    records.AddRecord(At(1), Status({1, 0, 0, 0, 0, 0, 0}));
    // With the settings' defaults the document is the one written without settings, byte for byte.
    const TMarkersFileHeader header{QStringLiteral("2.5.0.1"), At(9), nullptr};
    pugi::xml_document plain, withSettings;
    BuildMarkersDocument(plain, records, header);
    std::vector<int> written;
    TMarkersSaveOptions options;
    // The options hold a pointer, so the changes made to the settings further down apply to the
    // last build without setting it again.
    options.Settings = settings.get();
    options.OnRecordWritten = [&](int Index) { written.push_back(Index); };
    BuildMarkersDocument(withSettings, records, header, options);
    EXPECT_EQ(XmlSaveToString(plain), XmlSaveToString(withSettings));
    // The callback runs once for each record, in order, with the index counted from 0.
    EXPECT_EQ(written, (std::vector<int>{0, 1}));

    settings->SetCRCCheckSumOn(false);
    settings->SetVersionNumberIncludeOn(false);
    settings->SetTitle(QStringLiteral("Other title"));
    pugi::xml_document doc;
    BuildMarkersDocument(doc, records, header, options);
    const pugi::xml_node head = ChildByName(doc.document_element(), "Header");
    EXPECT_EQ(NodeText(ChildByName(head, "Title")), "Other title");
    // Switching the version off removes its element altogether, unlike the checksum's below.
    EXPECT_FALSE(ChildByName(head, "Version"));
    ASSERT_TRUE(ChildByName(head, "CRC_Checksum"));
    EXPECT_EQ(NodeText(ChildByName(head, "CRC_Checksum")), "") << "the element stays, empty";
}

} // namespace MarkersFileTestFile
