// The archive file: header and record texts, opening, checking and appending, and what damaged, foreign
// and hostile files get.
#include "TrendArchiveFixture.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

class TrendArchiveFileTest : public TrendArchiveFixture
{
protected:
    Integer Open()
    {
        Archive->SetArchivePath(Path);
        return Archive->OpenArchiveFile();
    }
};

TEST_F(TrendArchiveFileTest, HeaderNamesTheArchivedFieldsWithUnitsAndQuantity)
{
    Field(0)->SetMeasureUnit(QStringLiteral("m"));
    Series.PVName = QStringLiteral("Level");
    EXPECT_EQ(Archive->BuildArchiveHeader(),
              QStringLiteral("Time stamp [yyyy.mm.dd h:mm:ss];PV [m] - (Level);Current [mA]\r\n"));
    EXPECT_EQ(Archive->AktHeaderLength(), 63);

    // The quantity belongs to the PV field only, and units go when they are not attached.
    Field(0)->SetActive(false);
    Field(4)->SetActive(true);
    Settings->SetAttachUnitToDataFieldHeader(false);
    EXPECT_EQ(Archive->BuildArchiveHeader(), QStringLiteral("Time stamp [yyyy.mm.dd h:mm:ss];Current;QV\r\n"));

    // Attaching units reads false while no header is included.
    Settings->SetAttachUnitToDataFieldHeader(true);
    Settings->SetIncludeDateFieldHeader(false);
    EXPECT_FALSE(Settings->AttachUnitToDataFieldHeader());
}

TEST_F(TrendArchiveFileTest, RecordsCarryTimeStampValuesAndNullForMissingPoints)
{
    Field(2)->SetActive(true); // SV archived, but without a point in the second set
    ASSERT_EQ(Open(), arcOk);
    Series.AddSet(At(7), {1.23456, 4.5, -0.25});
    Series.AddSet(At(3600 + 62), {-2.5, 20});
    EXPECT_EQ(Archive->WriteArchiveRecord(0), arcOk);
    EXPECT_EQ(Archive->WriteArchiveRecord(1), arcOk);
    EXPECT_EQ(Archive->WriteArchiveRecord(2), arcWriteError);
    EXPECT_EQ(Archive->WriteArchiveRecord(-1), arcWriteError);
    Archive->CloseArchiveFile();
    EXPECT_EQ(ReadAll(Path), QByteArray("Time stamp [yyyy.mm.dd h:mm:ss];PV;Current [mA];SV\r\n"
                                        "2026.12.12 10:00:07;1,2346;4,5000;-0,2500\r\n"
                                        "2026.12.12 11:01:02;-2,5000;20,0000;null\r\n"));
}

TEST_F(TrendArchiveFileTest, TimeStampsUseTheArchivesSeparatorsWhateverTheUsersAre)
{
    // The formats' "/" and ":" stand for the archive's date and time separators, which its settings keep; a
    // user with other ones (and another decimal separator) writes the same records.
    TCSV_FileSettings* csv = Settings->CSV_FileSettings();
    ASSERT_TRUE(csv->SetDateFormat(QStringLiteral("yyyy/mm/dd")));
    csv->SetDateSeparator(QLatin1Char('-'));
    csv->SetTimeSeparator(QLatin1Char(':'));
    TFormatSettings user = TFormatSettings::Invariant();
    user.DateSeparator = QLatin1Char('.');
    user.TimeSeparator = QLatin1Char('.');
    user.DecimalSeparator = QLatin1Char('.');
    const TScopedUserFormatSettings scope(user);
    Archive = MakeArchive();
    ASSERT_EQ(Open(), arcOk);
    Series.AddSet(At(7), {1.5, 4});
    EXPECT_EQ(Archive->WriteArchiveRecord(0), arcOk);
    Archive->CloseArchiveFile();
    EXPECT_EQ(ReadAll(Path), QByteArray("Time stamp [yyyy/mm/dd h:mm:ss];PV;Current [mA]\r\n"
                                        "2026-12-12 10:00:07;1,5000;4,0000\r\n"));
}

TEST_F(TrendArchiveFileTest, ValuesAreFoundByTheirTimeStampNotByPosition)
{
    // The current series lacks the first set's point: its value of the second set must not move up.
    Series.Points[0] = {{At(1), 1}, {At(2), 2}, {At(3), 3}};
    Series.Points[1] = {{At(2), 20}, {At(3), 30}};
    ASSERT_EQ(Open(), arcOk);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Archive->WriteArchiveRecord(i), arcOk);
    Archive->CloseArchiveFile();
    EXPECT_EQ(ReadAll(Path), PVCurrentHeader
                                 + "2026.12.12 10:00:01;1,0000;null\r\n"
                                   "2026.12.12 10:00:02;2,0000;20,0000\r\n"
                                   "2026.12.12 10:00:03;3,0000;30,0000\r\n");
}

TEST_F(TrendArchiveFileTest, FindPointIndexByX)
{
    TFakeSeries series(1);
    for (int i = 0; i < 100; ++i)
        series.Points[0].push_back({At(2 * i), double(i)});
    EXPECT_EQ(FindPointIndexByX(series, 0, At(40), 20), 20);  // the hint
    EXPECT_EQ(FindPointIndexByX(series, 0, At(40), 77), 20);  // wrong hint: searched
    EXPECT_EQ(FindPointIndexByX(series, 0, At(198), -1), 99); // last point
    EXPECT_EQ(FindPointIndexByX(series, 0, At(0), 500), 0);
    EXPECT_EQ(FindPointIndexByX(series, 0, At(41), 20), -1); // between two points
    EXPECT_EQ(FindPointIndexByX(series, 0, At(-1), 0), -1);
    EXPECT_EQ(FindPointIndexByX(series, 0, At(999), 0), -1);
    TFakeSeries empty(1);
    EXPECT_EQ(FindPointIndexByX(empty, 0, At(0), 0), -1);
}

TEST_F(TrendArchiveFileTest, NewArchiveStartsWithOneHeaderAndLaterOpensAppendRecordsOnly)
{
    ASSERT_EQ(Open(), arcOk);
    EXPECT_EQ(ReadAll(Path), PVCurrentHeader);
    EXPECT_EQ(Archive->SaveFileStreamOpenStartPoz(), PVCurrentHeader.size());
    Series.AddSet(At(1), {1, 2});
    ASSERT_EQ(Archive->WriteArchiveRecord(0), arcOk);
    // Checking the open file again with unchanged settings changes nothing.
    EXPECT_EQ(Archive->OpenArchiveFile(), arcOk);
    Archive->CloseArchiveFile();

    auto second = MakeArchive();
    second->SetArchivePath(Path);
    ASSERT_EQ(second->OpenArchiveFile(), arcOk);
    const QByteArray first = ReadAll(Path);
    EXPECT_EQ(second->SaveFileStreamOpenStartPoz(), first.size());
    Series.AddSet(At(2), {3, 4});
    ASSERT_EQ(second->WriteArchiveRecord(1), arcOk);
    second->CloseArchiveFile();
    EXPECT_EQ(ReadAll(Path), first + "2026.12.12 10:00:02;3,0000;4,0000\r\n");
    EXPECT_EQ(ReadAll(Path).count("Time stamp"), 1);
}

TEST_F(TrendArchiveFileTest, HeaderLongerThanOneKibibyteStillMatches)
{
    Field(0)->SetFieldValue(QString(1500, QLatin1Char('P')));
    ASSERT_EQ(Open(), arcOk);
    Archive->CloseArchiveFile();
    const QByteArray written = ReadAll(Path);
    ASSERT_GT(written.size(), 1024);
    auto second = MakeArchive();
    second->SetArchivePath(Path);
    EXPECT_EQ(second->OpenArchiveFile(), arcOk);
}

TEST_F(TrendArchiveFileTest, ExistingFilesAgainstTheHeaderSetting)
{
    struct TCase
    {
        const char* Name;
        QByteArray Content;
        bool Headers;
        Integer Expected;
    };
    const TCase cases[] = {
        {"our archive, headers on", PVCurrentHeader + "2026.12.12 10:00:01;1,0000;2,0000\r\n", true, arcOk},
        {"our archive, headers off", PVCurrentHeader + "2026.12.12 10:00:01;1,0000;2,0000\r\n", false,
         arcUnsuitableFormat},
        {"no header, headers off", "2026.12.12 10:00:01;1,0000;2,0000\r\n", false, arcOk},
        {"no header, headers on", "2026.12.12 10:00:01;1,0000;2,0000\r\n", true, arcUnsuitableFormat},
        {"header of other fields", "Time stamp [yyyy.mm.dd h:mm:ss];PV;SV\r\n", true, arcUnsuitableFormat},
        {"header with LF only", PVCurrentHeader.chopped(2) + "\n", true, arcOk},
        {"time stamp text without separator, headers off", "Time stamp\r\n", false, arcOk},
        {"header cut short", PVCurrentHeader.left(20), true, arcUnsuitableFormat},
        {"byte order mark before our header", "\xEF\xBB\xBF" + PVCurrentHeader, true, arcOk},
        {"NUL bytes", QByteArray("\0\0\0\0", 4), false, arcUnreadable},
        {"invalid UTF-8", "\xFF\xFE;\x80\r\n", false, arcUnreadable},
        {"first line beyond 64 KiB", QByteArray(70000, 'x'), false, arcUnsuitableFormat},
        {"long line within 64 KiB, headers off", QByteArray(60000, 'x') + "\r\n", false, arcOk},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteRaw(Path, c.Content));
        Settings->SetIncludeDateFieldHeader(c.Headers);
        auto archive = MakeArchive();
        archive->SetArchivePath(Path);
        EXPECT_EQ(archive->OpenArchiveFile(), c.Expected);
        EXPECT_EQ(archive->ArchiveIsOpen(), c.Expected == arcOk);
        archive.reset();
        if (c.Expected != arcOk) {
            EXPECT_EQ(ReadAll(Path), c.Content) << "a refused file stays as it was";
        }
    }
}

TEST_F(TrendArchiveFileTest, CutOffLastRecordGetsALineEndBeforeNewRecords)
{
    ASSERT_TRUE(WriteRaw(Path, PVCurrentHeader + "2026.12.12 10:00:01;1,00"));
    ASSERT_EQ(Open(), arcOk);
    Series.AddSet(At(2), {3, 4});
    ASSERT_EQ(Archive->WriteArchiveRecord(0), arcOk);
    Archive->CloseArchiveFile();
    EXPECT_EQ(ReadAll(Path), PVCurrentHeader + "2026.12.12 10:00:01;1,00\r\n2026.12.12 10:00:02;3,0000;4,0000\r\n");
}

TEST_F(TrendArchiveFileTest, HeaderOnlyFileTakesTheNewHeaderAndOneWithRecordsIsRefused)
{
    // A UTF-8 unit of more bytes than characters: the header-only test counts bytes.
    Field(0)->SetMeasureUnit(QStringLiteral("m³"));
    ASSERT_EQ(Open(), arcOk);
    Field(0)->SetMeasureUnit(QStringLiteral("m"));
    ASSERT_EQ(Archive->OpenArchiveFile(), arcOk);
    EXPECT_EQ(ReadAll(Path), QByteArray("Time stamp [yyyy.mm.dd h:mm:ss];PV [m];Current [mA]\r\n"));

    // A shorter header leaves nothing of the longer one behind.
    Field(1)->SetActive(false);
    ASSERT_EQ(Archive->OpenArchiveFile(), arcOk);
    EXPECT_EQ(ReadAll(Path), QByteArray("Time stamp [yyyy.mm.dd h:mm:ss];PV [m]\r\n"));

    // Headers switched off: the file is emptied.
    Settings->SetIncludeDateFieldHeader(false);
    ASSERT_EQ(Archive->OpenArchiveFile(), arcOk);
    EXPECT_EQ(ReadAll(Path), QByteArray());

    // Back on over an empty file: the header is written again.
    Settings->SetIncludeDateFieldHeader(true);
    ASSERT_EQ(Archive->OpenArchiveFile(), arcOk);
    Series.AddSet(At(1), {1, 2});
    ASSERT_EQ(Archive->WriteArchiveRecord(0), arcOk);
    const QByteArray withRecord = ReadAll(Path);
    EXPECT_EQ(withRecord, QByteArray("Time stamp [yyyy.mm.dd h:mm:ss];PV [m]\r\n2026.12.12 10:00:01;1,0000\r\n"));

    // Renaming an archived field's text once records exist: refused, closed, file untouched.
    Field(0)->SetFieldValue(QStringLiteral("Level"));
    EXPECT_EQ(Archive->OpenArchiveFile(), arcUnsuitableFormat);
    EXPECT_FALSE(Archive->ArchiveIsOpen());
    EXPECT_EQ(ReadAll(Path), withRecord);
}

TEST_F(TrendArchiveFileTest, OpenAndCreateFailures)
{
    // A folder, a named pipe, a missing folder.
    Archive->SetArchivePath(Dir.path());
    EXPECT_EQ(Archive->OpenArchiveFile(), arcOpenError);
    const QString fifo = Dir.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Archive->SetArchivePath(fifo);
    EXPECT_EQ(Archive->OpenArchiveFile(), arcOpenError);
    Archive->SetArchivePath(Dir.filePath(QStringLiteral("missing/trend.csv")));
    EXPECT_EQ(Archive->OpenArchiveFile(), arcCreateError);
    EXPECT_FALSE(Archive->ArchiveIsOpen());

    // Another writer holds the archive.
    ASSERT_EQ(Open(), arcOk);
    auto second = MakeArchive();
    second->SetArchivePath(Path);
    EXPECT_EQ(second->OpenArchiveFile(), arcOpenError);
    Archive->CloseArchiveFile();
    EXPECT_EQ(second->OpenArchiveFile(), arcOk);
}

TEST_F(TrendArchiveFileTest, WriteFailures)
{
    // No file open.
    EXPECT_EQ(Archive->WriteArchiveHeader(), arcUnreadable);
    EXPECT_EQ(Archive->WriteArchiveRecord(0), arcUnreadable);
    QString line;
    EXPECT_FALSE(Archive->ReadArchiveFirstLine(line));

    {
        TFileSizeLimit limit(10); // the header does not fit
        EXPECT_EQ(Open(), arcWriteError);
        EXPECT_FALSE(Archive->ArchiveIsOpen());
    }
    // No piece of a header is left behind to make the file unusable later, nor the empty archive the open made.
    EXPECT_FALSE(QFileInfo::exists(Path)) << ReadAll(Path).toStdString();
    {
        TFileSizeLimit limit(PVCurrentHeader.size() + 10); // the header fits, a record does not
        ASSERT_EQ(Open(), arcOk);
        Series.AddSet(At(1), {1, 2});
        EXPECT_EQ(Archive->WriteArchiveRecord(0), arcRecordWriteError);
    }
}

} // namespace
