// Recording, Save Trend, the disk-space rules, the "Archive Info" figures, and the message-loop turns inside
// the writes.
#include "TrendArchiveFixture.h"

#include "support/TestSupport.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

class TrendRecordingTest : public TrendArchiveFixture
{
protected:
    void SetUp() override
    {
        TrendArchiveFixture::SetUp();
        Archive->SetArchivePath(Path);
    }

    static QByteArray Record(int Second, int Pv, int Current)
    {
        return QStringLiteral("2026.12.12 10:%1:%2;%3,0000;%4,0000\r\n")
            .arg(Second / 60, 2, 10, QLatin1Char('0'))
            .arg(Second % 60, 2, 10, QLatin1Char('0'))
            .arg(Pv)
            .arg(Current)
            .toUtf8();
    }
};

// A lack of space names the archive, in the system's words for it.
QString NoSpaceLine(const QString& Path)
{
    return QStringLiteral("The file \"%1\" could not be written: %2.")
        .arg(Path, QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

TEST_F(TrendRecordingTest, DiskSpaceRules)
{
    EXPECT_EQ(ArchiveRecordEstimate(5), 70);
    EXPECT_EQ(ArchiveRecordEstimate(0), 20);
    struct TCase
    {
        Int64 Free;
        bool Record;
        bool RunningOut;
    };
    // Header of 50 characters, five fields: a record needs 120 bytes, the warning starts below 750.
    const TCase cases[] = {{-1, false, false}, {0, false, true},  {119, false, true},
                           {120, true, true},  {749, true, true}, {750, true, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Free);
        EXPECT_EQ(EnoughSpaceForRecord(c.Free, 50, 5), c.Record);
        EXPECT_EQ(FreeSpaceIsRunningOut(c.Free, 50, 5), c.RunningOut);
    }
    // A save needs an estimate for every set not yet saved.
    EXPECT_TRUE(EnoughSpaceForTrendSave(50 + 70 * 10, 50, 5, 12, 2));
    EXPECT_FALSE(EnoughSpaceForTrendSave(50 + 70 * 10 - 1, 50, 5, 12, 2));
    EXPECT_FALSE(EnoughSpaceForTrendSave(-1, 0, 5, 0, 0));
}

TEST_F(TrendRecordingTest, FormatByteSize)
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.ThousandSeparator = QLatin1Char(' ');
    fs.DecimalSeparator = QLatin1Char(',');
    const std::pair<Int64, const char*> cases[] = {
        {0, "0 Bytes"},
        {1023, "1 023 Bytes"},
        {1024, "1 KiB"},
        {1536, "1,50 KiB"},
        {1024 + 102, "1 KiB"},    // a fraction of 0.0996 is dropped
        {1024 + 103, "1,10 KiB"}, // 0.1006 is shown
        {Int64(5) << 30, "5 GiB"},
        {(Int64(1) << 50) * 3, "3 PiB"},
        {(Int64(1) << 60), "1 024 PiB"}, // no unit past PiB
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(FormatByteSize(size, fs), QString::fromLatin1(text)) << size;
}

TEST_F(TrendRecordingTest, StartNeedsFileModeSpaceAndAnOpenableArchive)
{
    Settings->SetFileSaveMode(sfMode_none_def);
    EXPECT_FALSE(Archive->StartRecording());
    EXPECT_TRUE(Messages.isEmpty());
    Settings->SetFileSaveMode(sfMode_CSV);

    FreeSpace = PVCurrentHeader.size() + 20 + 10 * 5 - 1; // one byte short of header + estimate
    EXPECT_FALSE(Archive->StartRecording());
    // (The warning that space runs out comes beside it.)
    EXPECT_EQ(Messages.filter(QStringLiteral("not possible")),
              QStringList{QStringLiteral("Error! There is not enough free disk space to save the record!\r\n"
                                         "Starting the recording mode is not possible!\r\n")
                          + NoSpaceLine(Path)});
    EXPECT_FALSE(QFileInfo::exists(Path));

    // A free space that cannot be known is no lack of space: the archive's own opening names the file and the
    // system's reason (its folder is a file here).
    FreeSpace = -1;
    const QString plain = Dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(WriteRaw(plain, "not a folder"));
    const QString underAFile = plain + QStringLiteral("/archive.csv");
    Archive->SetArchivePath(underAFile);
    Messages.clear();
    EXPECT_FALSE(Archive->StartRecording());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Starting the recording mode is not possible!\r\n")
                                    + ArchiveErrorText(arcOpenError)
                                    + QStringLiteral("\r\nThe file \"%1\" could not be written: %2.")
                                          .arg(underAFile, QString::fromLocal8Bit(std::strerror(ENOTDIR)))});
    Archive->SetArchivePath(Path);
    Messages.clear();

    FreeSpace = PVCurrentHeader.size() + 20 + 10 * 5;
    int unitRefreshes = 0;
    Archive->OnRefreshSeriesUnits = [&] { ++unitRefreshes; };
    ASSERT_TRUE(WriteRaw(Path, "Time stamp [yyyy.mm.dd h:mm:ss];PV;SV\r\n"));
    Messages.clear();
    EXPECT_FALSE(Archive->StartRecording());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Starting the recording mode is not possible!\r\n")
                                    + ArchiveErrorText(arcUnsuitableFormat)
                                    + QStringLiteral("\r\nThe file \"%1\" is not a trend archive of the fields and "
                                                     "formats chosen.")
                                          .arg(Path)});
    EXPECT_EQ(unitRefreshes, 1);
    EXPECT_FALSE(Archive->RecordingOn());
}

TEST_F(TrendRecordingTest, RecordingAppendsEachNewSetAndStopStartAppendsToTheSameFile)
{
    int stateChanges = 0;
    Archive->OnStateChanged = [&](TObject*) { ++stateChanges; };
    AddSet(0, {9, 9}); // before recording: not written
    ASSERT_TRUE(Archive->StartRecording());
    EXPECT_FALSE(Archive->StartRecording());
    AddSet(1, {1, 10});
    AddSet(2, {2, 11});
    Archive->StopRecording();
    AddSet(3, {3, 12}); // stopped: not written
    ASSERT_TRUE(Archive->StartRecording());
    AddSet(4, {4, 13});
    EXPECT_EQ(stateChanges, 3);
    EXPECT_EQ(ReadAll(Path), PVCurrentHeader + Record(1, 1, 10) + Record(2, 2, 11) + Record(4, 4, 13));
    EXPECT_EQ(Archive->SavedRecordNum(), 3);
    EXPECT_EQ(Archive->LastSavedRecordINum(), 4);
    EXPECT_EQ(Archive->MeasuredRecordNum(), 5);
    EXPECT_EQ(Archive->AktualFileSize(), ReadAll(Path).size());
    EXPECT_TRUE(Messages.isEmpty());

    // A Save Trend is refused while recording; after it the whole trend replaces what recording wrote.
    EXPECT_FALSE(Archive->SaveTrend());
    Archive->StopRecording();
    ASSERT_TRUE(Archive->SaveTrend());
    const QByteArray all =
        PVCurrentHeader + Record(0, 9, 9) + Record(1, 1, 10) + Record(2, 2, 11) + Record(3, 3, 12) + Record(4, 4, 13);
    EXPECT_EQ(ReadAll(Path), all);
    EXPECT_EQ(Messages,
              QStringList{QStringLiteral("Trend saved successfully.\r\nSaved to the file \"%1\".").arg(Path)});
    EXPECT_EQ(Archive->SavedRecordNum(), 5);

    // Nothing new: nothing written, no message.
    Messages.clear();
    EXPECT_TRUE(Archive->SaveTrend());
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(ReadAll(Path), all);

    // New sets after the save are added by the next save.
    AddSet(5, {5, 14});
    ASSERT_TRUE(Archive->SaveTrend());
    EXPECT_EQ(ReadAll(Path), all + Record(5, 5, 14));
}

TEST_F(TrendRecordingTest, ClearDiagramStartsTheNextTrendAfterWhatTheFileHolds)
{
    AddSet(1, {1, 1});
    ASSERT_TRUE(Archive->SaveTrend());
    ASSERT_TRUE(Archive->StartRecording());
    EXPECT_FALSE(Archive->ClearTrend());
    Archive->StopRecording();
    ASSERT_TRUE(Archive->ClearTrend());
    EXPECT_EQ(Archive->MeasuredRecordNum(), -1);
    Series.Clear();
    EXPECT_FALSE(Archive->SaveTrend()); // an empty trend is not saved

    ASSERT_TRUE(Archive->StartRecording());
    AddSet(2, {2, 2});
    Archive->StopRecording();
    AddSet(3, {3, 3});
    ASSERT_TRUE(Archive->SaveTrend()); // rewinds over the recording of the new trend only
    EXPECT_EQ(ReadAll(Path), PVCurrentHeader + Record(1, 1, 1) + Record(2, 2, 2) + Record(3, 3, 3));
}

TEST_F(TrendRecordingTest, SaveTrendSpaceAndOpenFailuresWriteNothing)
{
    AddSet(1, {1, 1});
    AddSet(2, {2, 2});
    FreeSpace = PVCurrentHeader.size() + 70 * 3 - 1; // three sets unsaved (-1 saved counts as one more)
    EXPECT_TRUE(Archive->SaveTrend());
    EXPECT_EQ(Messages,
              QStringList{QStringLiteral("There is not enough free space on your hard drive to save the Trend!\r\n")
                          + NoSpaceLine(Path)});
    EXPECT_FALSE(QFileInfo::exists(Path));
    EXPECT_FALSE(Archive->ActualTrendSavingProgress());

    FreeSpace = 1 << 20;
    Messages.clear();
    ASSERT_TRUE(WriteRaw(Path, QByteArray("\0\0", 2)));
    EXPECT_TRUE(Archive->SaveTrend());
    EXPECT_EQ(Messages, QStringList{ArchiveErrorText(arcUnreadable)
                                    + QStringLiteral("\r\nThe file \"%1\" cannot be read.").arg(Path)});
    EXPECT_EQ(ReadAll(Path), QByteArray("\0\0", 2));
}

TEST_F(TrendRecordingTest, WriteFailuresStopAndCloseButKeepTheTrend)
{
    // The system's reason of a write beyond the size the process may write.
    const QString saveError = QStringLiteral(
        "Error while saving the data! Make sure the drive is not write-protected and the available free disk "
        "space!\r\nThe archiving process was stopped!\r\nThe file \"%1\" could not be written: %2.")
                                  .arg(Path, QString::fromLocal8Bit(std::strerror(EFBIG)));
    ASSERT_TRUE(Archive->StartRecording());
    {
        TFileSizeLimit limit(PVCurrentHeader.size() + 10);
        AddSet(1, {1, 1});
    }
    EXPECT_FALSE(Archive->RecordingOn());
    EXPECT_FALSE(Archive->ArchiveIsOpen());
    EXPECT_EQ(Messages, QStringList{saveError});
    EXPECT_EQ(Archive->MeasuredRecordNum(), 1);

    // A Save Trend that runs out of room stops the same way; its progress ends.
    Messages.clear();
    ASSERT_TRUE(WriteRaw(Path, PVCurrentHeader));
    for (int i = 2; i < 200; ++i)
        AddSet(i, {double(i), double(i)});
    int progressEnds = 0;
    Archive->OnSaveProgressEnd = [&] { ++progressEnds; };
    {
        TFileSizeLimit limit(PVCurrentHeader.size() + 500);
        EXPECT_TRUE(Archive->SaveTrend());
    }
    EXPECT_EQ(Messages, QStringList{saveError});
    // What the archive held stays, without a part of the save.
    EXPECT_EQ(ReadAll(Path), PVCurrentHeader);
    EXPECT_EQ(progressEnds, 1);
    EXPECT_FALSE(Archive->ArchiveIsOpen());
    EXPECT_FALSE(Archive->ActualTrendSavingProgress());
}

// A write that fails leaves nothing half-made: an archive it made is removed (also one that holds only its header),
// one that was there holds what it held, without a part of a record.
TEST_F(TrendRecordingTest, AFailedWriteRemovesTheArchiveItMadeAndKeepsTheOneThatWasThere)
{
    struct TCase
    {
        const char* Name;
        QByteArray Before; // the archive before the write; null: none
        bool Recording;    // the write is the recording's, else a Save Trend
        qint64 Limit;      // the largest file size the write may reach
    };
    const QByteArray kept = PVCurrentHeader + Record(1, 1, 1);
    const std::vector<TCase> cases = {
        {"a new archive whose header does not fit, saved", QByteArray(), false, 10},
        {"a new archive whose header does not fit, recorded", QByteArray(), true, 10},
        {"a new archive whose first record does not fit, saved", QByteArray(), false, PVCurrentHeader.size() + 10},
        {"a new archive whose first record does not fit, recorded", QByteArray(), true, PVCurrentHeader.size() + 10},
        {"an archive that was there, saved", kept, false, kept.size() + 30},
        {"an archive that was there, recorded", kept, true, kept.size() + 30},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(Path);
        Series.Clear();
        Archive->ClearTrend();
        if (!c.Before.isNull()) {
            ASSERT_TRUE(WriteRaw(Path, c.Before));
        }
        Messages.clear();
        {
            TFileSizeLimit limit(rlim_t(c.Limit));
            // A recording may already fail at its start, writing the header of a new archive.
            if (c.Recording)
                Archive->StartRecording();
            for (int i = 2; i < 12; ++i)
                AddSet(i, {double(i), double(i)});
            if (!c.Recording) {
                EXPECT_TRUE(Archive->SaveTrend());
            }
        }
        EXPECT_FALSE(Archive->RecordingOn());
        EXPECT_FALSE(Archive->ArchiveIsOpen());
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.front().contains(QStringLiteral("\"%1\" could not be written: %2.")
                                                  .arg(Path, QString::fromLocal8Bit(std::strerror(EFBIG)))))
            << Messages.front().toStdString();
        if (c.Before.isNull()) {
            EXPECT_FALSE(QFileInfo::exists(Path)) << ReadAll(Path).toStdString();
        } else {
            EXPECT_EQ(ReadAll(Path), c.Before);
        }
        EXPECT_TRUE(QDir(QFileInfo(Path).path()).entryList(QDir::Files | QDir::Hidden).size() <= 1);
    }
}

TEST_F(TrendRecordingTest, RecordingAndSavingDoNotNestInTheirMessageLoopTurns)
{
    // The loop turn delivers another point set and clicks Save Trend, as polling and the user may.
    int turns = 0;
    int nestedSaves = 0;
    Archive->OnProcessMessages = [&] {
        if (++turns > 3)
            return;
        EXPECT_FALSE(Archive->SaveTrend());
        ++nestedSaves;
        AddSet(100 + turns, {100.0 + turns, 0});
    };
    ASSERT_TRUE(Archive->StartRecording());
    AddSet(1, {1, 0});
    // Every set was written once and in order, none inside another write.
    EXPECT_EQ(ReadAll(Path),
              PVCurrentHeader + Record(1, 1, 0) + Record(101, 101, 0) + Record(102, 102, 0) + Record(103, 103, 0));
    EXPECT_EQ(nestedSaves, 3);

    Archive->StopRecording();
    turns = 0;
    int progress = 0;
    Archive->OnSaveProgress = [&](int) { ++progress; };
    Archive->OnProcessMessages = [&] {
        ++turns;
        EXPECT_FALSE(Archive->SaveTrend());
        EXPECT_FALSE(Archive->StartRecording());
        if (turns == 1)
            AddSet(200, {200, 0}); // polling goes on; a later save takes it
    };
    ASSERT_TRUE(Archive->SaveTrend());
    EXPECT_EQ(progress, 4);
    EXPECT_EQ(Archive->MeasuredRecordNum(), 5);
    EXPECT_EQ(Archive->LastSavedTrendRecordINum(), 3);
    ASSERT_TRUE(Archive->SaveTrend());
    EXPECT_EQ(ReadAll(Path).count('\n'), 6);
}

TEST_F(TrendRecordingTest, AnExceptionInASaveEndsTheSaveAndItsProgress)
{
    for (int i = 0; i < 3; ++i)
        AddSet(i, {double(i), double(i)});
    int progressEnds = 0;
    Archive->OnSaveProgressEnd = [&] { ++progressEnds; };
    Archive->OnProcessMessages = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(Archive->SaveTrend(), std::runtime_error);
    EXPECT_FALSE(Archive->ActualTrendSavingProgress());
    EXPECT_EQ(progressEnds, 1);
    Archive->OnProcessMessages = nullptr;
    EXPECT_TRUE(Archive->SaveTrend());
}

TEST_F(TrendRecordingTest, APointSetDuringTheCloseWarningDoesNotReopenTheOldArchive)
{
    ASSERT_TRUE(Archive->StartRecording());
    AddSet(1, {1, 1});
    const QByteArray recorded = ReadAll(Path);
    // Closing refreshes the figures; the first low-space warning box turns the loop, and polling goes on.
    FreeSpace = 100;
    Archive->OnMessage = [&](const QString&, TArchiveMessageKind) { AddSet(2, {2, 2}); };
    Archive->SetArchivePath(Dir.filePath(QStringLiteral("other.csv")));
    EXPECT_FALSE(Archive->RecordingOn());
    EXPECT_FALSE(Archive->ArchiveIsOpen());
    EXPECT_EQ(ReadAll(Path), recorded);
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("other.csv"))));
}

TEST_F(TrendRecordingTest, ArchiveFreedDuringALoopTurn)
{
    for (int i = 0; i < 5; ++i)
        AddSet(i, {double(i), double(i)});
    Archive->OnProcessMessages = [&] { Archive.reset(); };
    EXPECT_TRUE(Archive->SaveTrend());
    EXPECT_EQ(Archive, nullptr);
    // The lock went with it.
    auto other = MakeArchive();
    other->SetArchivePath(Path);
    EXPECT_EQ(other->OpenArchiveFile(), arcOk);
}

TEST_F(TrendRecordingTest, ArchiveInfo)
{
    const TFormatSettings& fs = UserFormatSettings();
    TArchiveInfo info = Archive->RefreshArchiveInfo();
    EXPECT_EQ(info.TrendSize, QStringLiteral("-"));
    EXPECT_EQ(info.SavedRecords, QStringLiteral("-"));
    EXPECT_EQ(info.FileSize, QStringLiteral("-"));
    EXPECT_EQ(info.DiskFree, FormatByteSize(FreeSpace, fs));
    EXPECT_FALSE(info.DiskFreeLow);

    ASSERT_TRUE(Archive->StartRecording());
    AddSet(1, {1, 1});
    info = Archive->ArchiveInfo();
    EXPECT_EQ(info.TrendSize, QStringLiteral("01"));
    EXPECT_EQ(info.SavedRecords, QStringLiteral("01"));
    EXPECT_EQ(info.FileSize, FormatByteSize(ReadAll(Path).size(), fs));
    Archive->StopRecording();
    int told = 0;
    Archive->OnArchiveInfoChanged = [&](TObject*) { ++told; };
    AddSet(2, {2, 2});
    EXPECT_EQ(Archive->ArchiveInfo().TrendSize, QStringLiteral("02"));
    EXPECT_EQ(told, 1);
    // A save tells its figures after every record.
    ASSERT_TRUE(Archive->SaveTrend());
    EXPECT_GE(told, 3);
    EXPECT_EQ(Archive->ArchiveInfo().SavedRecords, QStringLiteral("02"));
    EXPECT_EQ(Archive->ArchiveInfo().FileSize, FormatByteSize(ReadAll(Path).size(), fs));
    Messages.clear();

    // Below header + ten records: yellow, and the warning once.
    const QString warning =
        QStringLiteral("The available free disk space is running out, please free up some space on the disk!");
    FreeSpace = PVCurrentHeader.size() + 700 - 1;
    info = Archive->RefreshArchiveInfo();
    EXPECT_TRUE(info.DiskFreeLow);
    EXPECT_EQ(info.DiskFreeHint, warning);
    Archive->RefreshArchiveInfo();
    EXPECT_EQ(Messages, QStringList{warning});
    FreeSpace = -1;
    info = Archive->RefreshArchiveInfo();
    EXPECT_EQ(info.DiskFree, QStringLiteral("-"));
    EXPECT_FALSE(info.DiskFreeLow);
}

TEST_F(TrendRecordingTest, AnotherPathClosesTheArchiveInUse)
{
    ASSERT_TRUE(Archive->StartRecording());
    AddSet(1, {1, 1});
    const QString other = Dir.filePath(QStringLiteral("other.csv"));
    ASSERT_TRUE(WriteRaw(other, "12345"));
    Archive->SetArchivePath(other);
    EXPECT_FALSE(Archive->RecordingOn());
    EXPECT_FALSE(Archive->ArchiveIsOpen());
    EXPECT_EQ(Archive->SavedRecordNum(), -1);
    EXPECT_EQ(Archive->AktualFileSize(), 5);
    EXPECT_EQ(Archive->MeasuredRecordNum(), 1); // the trend stays
    Archive->SetArchivePath(Dir.filePath(QStringLiteral("new.csv")));
    EXPECT_EQ(Archive->AktualFileSize(), -1);
}

// Every value is written as the general "%0.4f" formatting prints it, at rounding ties, near them, for
// negative values that round to zero, large values and values that are not numbers alike.
TEST_F(TrendRecordingTest, SavedValuesMatchTheGeneralFixedFormat)
{
    for (int i = 2; i < 5; ++i)
        Field(i)->SetActive(true);
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        0.03125,
                                        -0.03125,
                                        0.00005,
                                        -0.00005,
                                        0.000049999,
                                        -0.00004,
                                        1.23455,
                                        2.00015,
                                        0.99995,
                                        -0.99995,
                                        9999.99995,
                                        12345.678949999,
                                        1e-300,
                                        -1e-300,
                                        107374182.39995,
                                        1e8,
                                        123456789.12345,
                                        -987654321.5,
                                        1e15,
                                        1e17,
                                        1e19,
                                        -1e22,
                                        4.9406564584124654e-324,
                                        1.7976931348623157e308,
                                        std::nan(""),
                                        HUGE_VAL,
                                        -HUGE_VAL,
                                        0.1,
                                        0.7,
                                        2.675,
                                        1.00005,
                                        1.000049999999,
                                        3.14159265358979};
    std::vector<double> all = values;
    for (int i = 0; i < 200; ++i) // the steps of a slow ramp, where the fourth decimal ties often
        all.push_back(i * 0.00005 - 0.005);
    for (int i = 0; i < 100; ++i)
        all.push_back(i * 0.001 + 250.0);
    while (all.size() % 5 != 0)
        all.push_back(0.5);
    const int sets = static_cast<int>(all.size() / 5);
    for (int i = 0; i < sets; ++i)
        AddSet(i, {all[5 * i], all[5 * i + 1], all[5 * i + 2], all[5 * i + 3], all[5 * i + 4]});
    ASSERT_TRUE(Archive->SaveTrend());

    TFormatSettings fs = UserFormatSettings();
    fs.DecimalSeparator = QLatin1Char(',');
    const QList<QByteArray> lines = ReadAll(Path).split('\n');
    ASSERT_EQ(lines.size(), sets + 2); // header, the sets, and the empty rest after the last line feed
    for (int i = 0; i < sets; ++i) {
        const QList<QByteArray> fields = lines[i + 1].chopped(1).split(';');
        ASSERT_EQ(fields.size(), 6) << lines[i + 1].toStdString();
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(QString::fromUtf8(fields[f + 1]), Format(QStringLiteral("%0.4f"), {all[5 * i + f]}, fs))
                << "value " << all[5 * i + f];
    }
}

// The date of every record is its own, across midnight too, with its weekday.
TEST_F(TrendRecordingTest, SavedDatesFollowEachRecordAcrossMidnight)
{
    // The weekday names are the user's; these are the C locale's.
    const TUserFormatsOfCLocale cFormats;
    const int seconds[] = {50398, 50399, 50400, 50401, 50400 + 86400};
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("ddd yyyy.mm.dd"),
         {QStringLiteral("Sat 2026.12.12"), QStringLiteral("Sat 2026.12.12"), QStringLiteral("Sun 2026.12.13"),
          QStringLiteral("Sun 2026.12.13"), QStringLiteral("Mon 2026.12.14")}},
    };
    for (const auto& [format, dates] : cases) {
        SCOPED_TRACE(format.toStdString());
        QFile::remove(Path);
        Series.Clear();
        Settings->CSV_FileSettings()->SetDateFormat(format);
        Archive = MakeArchive();
        Archive->SetArchivePath(Path);
        for (const int second : seconds)
            AddSet(second, {1, 2});
        ASSERT_TRUE(Archive->SaveTrend());
        const QList<QByteArray> lines = ReadAll(Path).split('\n');
        ASSERT_EQ(lines.size(), 7);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(lines[i + 1].startsWith((dates[i] + u' ').toUtf8())) << lines[i + 1].toStdString();
    }
}

// Times print as the general date and time formatting prints them, for the formats taken apart once per save
// and for those left to the general formatting.
TEST_F(TrendRecordingTest, SavedTimesMatchTheGeneralFormatting)
{
    const QString formats[] = {
        QStringLiteral("h:mm:ss"),           QStringLiteral("hh:mm:ss"), QStringLiteral("H.M.S"),
        QStringLiteral("hh/mm ss"),          QStringLiteral("ss:mm"),    QStringLiteral("hh:mm AMPM"),
        QStringLiteral("h:m:s,hh;mm\\\\ss"), QStringLiteral("mm:ss")};
    const int seconds[] = {0, 1, 59, 3599, 7261, 50399, 50400, 86399};
    for (const QString& format : formats) {
        SCOPED_TRACE(format.toStdString());
        TCSV_FileSettings* csv = Settings->CSV_FileSettings();
        ASSERT_TRUE(csv->TimeFormat() == format || csv->SetTimeFormat(format));
        QFile::remove(Path);
        Series.Clear();
        Archive = MakeArchive();
        Archive->SetArchivePath(Path);
        for (const int second : seconds)
            AddSet(second, {1, 2});
        Series.Points[0].back().X += 0.123 / 86400; // milliseconds too
        ASSERT_TRUE(Archive->SaveTrend());
        TFormatSettings fs = UserFormatSettings();
        fs.DecimalSeparator = QLatin1Char(',');
        fs.DateSeparator = Settings->CSV_FileSettings()->DateSeparator();
        fs.TimeSeparator = Settings->CSV_FileSettings()->TimeSeparator();
        const QList<QByteArray> lines = ReadAll(Path).split('\n');
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(seconds)) + 2);
        for (size_t i = 0; i < std::size(seconds); ++i) {
            const double x = Series.Points[0][i].X;
            const QString expected =
                FormatDateTime(QStringLiteral("yyyy.mm.dd"), x, fs) + u' ' + FormatDateTime(format, x, fs) + u';';
            EXPECT_TRUE(lines[i + 1].startsWith(expected.toUtf8())) << lines[i + 1].toStdString();
        }
    }
}

// What the archive writes reads back with Python's csv module: header, rows, field count and values.
TEST_F(TrendRecordingTest, PythonCsvReaderParsesTheArchive)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    Field(0)->SetMeasureUnit(QStringLiteral("m³"));
    Field(4)->SetActive(true);
    for (int i = 0; i < 50; ++i)
        AddSet(i, {i + 0.5, 4 + i / 10.0, 0, 0, -i * 1000.25});
    Series.Points[4].pop_back(); // the last QV point is missing: "null"
    ASSERT_TRUE(Archive->SaveTrend());

    const char* script = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, delimiter=';'))
assert rows[0] == ['Time stamp [yyyy.mm.dd h:mm:ss]', 'PV [m³]', 'Current [mA]', 'QV'], rows[0]
assert len(rows) == 51, len(rows)
for i, row in enumerate(rows[1:]):
    assert len(row) == 4, row
    assert row[0] == '2026.12.12 10:00:%02d' % i, row
    assert float(row[1].replace(',', '.')) == i + 0.5, row
    assert abs(float(row[2].replace(',', '.')) - (4 + i / 10)) < 1e-9, row
    if i < 49:
        assert float(row[3].replace(',', '.')) == -i * 1000.25, row
    else:
        assert row[3] == 'null', row
print('ok')
)";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), Path});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput().trimmed(), QByteArray("ok"));
}

} // namespace
