// The reader of the record file viewer on what the recording window wrote: the type probe, a round trip of
// every block, the checksum gate with its version rule, the unclosed recording, and cut and damaged files
// with their error texts.
#include "RecordingTestSupport.h"
#include "support/TestSupport.h"

#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/XmlDoc.h"
#include "trends/MarkersFile.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/RecordingHolders.h"
#include "service/VMTContainer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Record() writes a real recording through the recording form, Bytes() and Write() let a test
// alter it, and Load() reads it back. They all use the one Path in a temporary folder that belongs
// to a single test.
class RecordingFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Path = Dir.filePath(QStringLiteral("rec.dat"));
        Reader = CreateOwned<TRecordingFileReader>(nullptr);
    }

    // Three samples, the second after a change of a parameter; closed normally unless told.
    void Record(bool aClose = true)
    {
        // Each call makes a new form on the same Path, so a test may record several times with the
        // device changed in between.
        auto form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, Dev.Device.get());
        form->SetFilePath(Path);
        form->StartClick();
        form->ReallyStartRecording();
        // One tick for each second of the test clock. The change at i == 30 falls between the
        // samples at 10:00:00 and 10:01:00, so the first keeps PV 1.25 and the second has 2.5 and
        // a configuration block of its own.
        for (int i = 0; i < 60; ++i) {
            Clock.Seconds(1);
            if (i == 30) {
                Dev.SetSample(2.5f, 0x06);
                Dev.Device->DeviceParameterHolder()->Parameters()->SetLastChangedTimeStampMode(tsm_All);
                Dev.Device->DeviceParameterHolder()->Parameters()->SetPValue(Word(10), Single(1234));
            }
            form->SampleTimerTick();
        }
        // The second minute brings the third sample, with nothing changed, so it gets no
        // configuration block.
        for (int i = 0; i < 60; ++i) {
            Clock.Seconds(1);
            form->SampleTimerTick();
        }
        // The program ended during the recording: the file stays as the last sample left it.
        const QByteArray unclosed = Bytes();
        // The recording is always stopped properly, which completes the file. For the unclosed
        // case the bytes taken just before are then written back over it.
        form->StopClick();
        if (!aClose)
            ASSERT_NO_FATAL_FAILURE(Write(unclosed));
    }
    // Gives an empty array when the file cannot be opened; tests that edit the bytes therefore
    // assert first that the text they look for is there.
    QByteArray Bytes() const
    {
        QFile f(Path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Replaces the whole content; the file is flushed and closed when f leaves the scope. A fatal
    // assertion leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    void Write(const QByteArray& aBytes) const
    {
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(aBytes);
    }
    // The probe must come first, as it gives the reader the path; LoadRecordFile() takes none. The
    // type is checked with EXPECT because a fatal assertion cannot be used in a method that
    // returns a value.
    bool Load()
    {
        EXPECT_EQ(Reader->CheckFileType(Path, true), ft_RecordFile);
        return Reader->LoadRecordFile();
    }

    TRecordingClock Clock;
    TRecordingDevice Dev;
    QTemporaryDir Dir;
    QString Path;
    TOwnedPtr<TRecordingFileReader> Reader;
};

} // namespace

// The probe decides by the root element's name, with its case. A recording cut after its root
// still counts as a recording without a problem, while a file cut before the root gives an error,
// as its kind cannot be told.
TEST_F(RecordingFileReaderTest, TypeProbe)
{
    // The kind shows in the file's first bytes; the file is read whole only by its loader, which then tells
    // what is wrong with a file of the kind that does not load (a recording cut short).
    const struct {
        const char* What;
        QByteArray Bytes;
        TFileTypes Type;
        // Tells apart what the type alone does not: ft_Error stands for both an empty file and one
        // cut short.
        TFileProblem Problem;
    } cases[] = {
        {"empty", "", ft_Error, TFileProblem::Empty},
        {"CSV with .dat", "a;b;c\r\n1;2;3\r\n", ft_UnknowFile, TFileProblem::NotThisKind},
        {"another root", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tarox_Echo_Data_File/>\n", ft_UnknowFile,
         TFileProblem::NotThisKind},
        {"markers", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tarox_Markers_Data_File/>\n", ft_MarkersFile,
         TFileProblem::None},
        {"recording", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tarox_Record_Data_file/>\n", ft_RecordFile,
         TFileProblem::None},
        {"cut recording", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tarox_Record_Data_file><Header>", ft_RecordFile,
         TFileProblem::None},
        {"cut before its root", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", ft_Error, TFileProblem::CutShort},
        {"root in the wrong case", "<?xml version=\"1.0\"?>\n<tarox_record_data_file/>\n", ft_UnknowFile,
         TFileProblem::NotThisKind},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Write(c.Bytes));
        EXPECT_EQ(Reader->CheckFileType(Path, true), c.Type) << c.What;
        EXPECT_EQ(Reader->LoadProblem(), c.Problem) << c.What;
        // Probing alone must not leave a document loaded, whatever the kind.
        EXPECT_FALSE(Reader->FileLoaded()) << c.What;
    }
    ASSERT_NO_FATAL_FAILURE(Write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tarox_Record_Data_file><Header>"));
    ASSERT_EQ(Reader->CheckFileType(Path, true), ft_RecordFile);
    // The same bytes passed the probe above; the loader goes on to the end and finds the cut.
    EXPECT_FALSE(Reader->LoadRecordFile());
    EXPECT_EQ(Reader->LoadProblem(), TFileProblem::CutShort);
    EXPECT_EQ(Reader->CheckFileType(Dir.filePath("missing.dat"), true), ft_Error);
    EXPECT_EQ(Reader->LoadProblem(), TFileProblem::Missing);
    EXPECT_EQ(Reader->CheckFileType(QString(), true), ft_Error);
    EXPECT_EQ(FileTypeName(ft_RecordFile), "Record data file");
}

// The file is read with its progress told in KiB up to its whole size and the window turned meanwhile; the
// document is let go once its records are taken.
TEST_F(RecordingFileReaderTest, TheReadingTellsItsProgressAndTheDocumentGoesAfterTheLoad)
{
    ASSERT_NO_FATAL_FAILURE(Record());
    // Rounded up, so a started KiB counts: 2049 bytes give (2049 + 1023) / 1024 = 3, and 2048
    // bytes give 2.
    const Integer kib = Integer((QFileInfo(Path).size() + 1023) / 1024);
    QStringList steps;
    Integer readTo = -1;
    int turns = 0;
    Reader->OnProgressUpdate = [&](Integer Maximum, Integer Position, const QString& Message) {
        // A message repeated for many positions is kept once, so steps holds the order of the
        // phases. The empty check must come first, as back() needs an element.
        if (steps.isEmpty() || steps.back() != Message)
            steps << Message;
        // Only calls with the size in KiB as their maximum count. Progress told in another unit
        // would leave readTo at -1 and fail the test.
        if (Message == "Reading the file..." && Maximum == kib)
            readTo = Position;
    };
    Reader->OnProcessMessages = [&] { ++turns; };
    ASSERT_TRUE(Load()) << Reader->ErrorText().toStdString();
    EXPECT_EQ(readTo, kib);
    EXPECT_GE(turns, 1);
    // The reading comes first, then the header and the blocks.
    EXPECT_LT(steps.indexOf("Reading the file..."), steps.indexOf("Load header...")) << steps.join('|').toStdString();
    // A missing step has index -1, which would pass the "less than" check above; this rules that
    // out.
    EXPECT_GE(steps.indexOf("Reading the file..."), 0) << steps.join('|').toStdString();
    EXPECT_TRUE(steps.contains("Load complete.")) << steps.join('|').toStdString();
    // After a successful load this is false again, since the document is released, while the three
    // samples taken from it remain.
    EXPECT_FALSE(Reader->FileLoaded());
    EXPECT_EQ(Reader->RecordingItemsHolder()->GetCount(), 3);
}

// Follows each kind of block from the device through the file to the reader. The expected values
// come from the test device and from the change that Record() makes half a minute in.
TEST_F(RecordingFileReaderTest, RoundTripOfEverySample)
{
    ASSERT_NO_FATAL_FAILURE(Record());
    ASSERT_TRUE(Load()) << Reader->ErrorText().toStdString();
    EXPECT_TRUE(Reader->Warning().isEmpty());
    EXPECT_EQ(Reader->LoadedFileType(), ft_RecordFile);
    const TRecordingFileInfo* info = Reader->RecordingFileAdatok();
    EXPECT_EQ(info->Options(), 1);
    EXPECT_EQ(info->TimeSlice(), 1);
    EXPECT_EQ(info->DataBlocksNumber(), 3);
    // Fewer than the samples: configuration is stored for the first sample and again only after a
    // change.
    EXPECT_EQ(info->ConfigBlocksNumber(), 2);
    EXPECT_EQ(info->StartDateTime(), EncodeDateTime(2026, 12, 12, 10, 0, 0, 0));
    EXPECT_EQ(Reader->LoadedDataDeviceIdentData()->FactoryID(), 69);
    EXPECT_EQ(Reader->LoadedDataDeviceIdentData()->TypeID(), 236);

    TRecordingRecordItems* items = Reader->RecordingItemsHolder();
    ASSERT_EQ(items->GetCount(), 3);
    EXPECT_TRUE(items->GetItem(0)->ConfigDataIsPresent());
    EXPECT_TRUE(items->GetItem(1)->ConfigDataIsPresent()) << "the parameter changed before the second sample";
    // No change came before the third sample, so it carries no configuration of its own.
    EXPECT_FALSE(items->GetItem(2)->ConfigDataIsPresent());
    EXPECT_EQ(items->GetItem(1)->DateTime(), EncodeDateTime(2026, 12, 12, 10, 1, 0, 0));
    // The search by time must give the very object that the index gives, not an equal one.
    EXPECT_EQ(items->FindRecordItem(EncodeDateTime(2026, 12, 12, 10, 2, 0, 0)), items->GetItem(2));
    // With three items the last index is 2; one past it gives null and does not fail.
    EXPECT_EQ(items->GetItem(3), nullptr);
    EXPECT_FLOAT_EQ(items->GetItem(0)->DataData()->MeasValues()->PV(), 1.25f);
    EXPECT_FLOAT_EQ(items->GetItem(2)->DataData()->MeasValues()->PV(), 2.5f);
    // Byte 6 follows the second argument of SetSample(): 0x05 from the device's starting state,
    // then 0x06 after the change.
    EXPECT_EQ(items->GetItem(0)->DataData()->MarkersValues()->GetByteValue(6), 0x05);
    EXPECT_EQ(items->GetItem(2)->DataData()->MarkersValues()->GetByteValue(6), 0x06);
    // Compared with the driver's own count, so the test does not depend on a fixed number of
    // blocks.
    EXPECT_EQ(items->GetItem(0)->DataData()->OscilloDatas()->NumberOfBlocks(),
              Dev.Driver()->OscilloscopeORVIX()->NumberOfBlocks());
    Single p10 = 0;
    ASSERT_TRUE(items->GetItem(1)->ConfigData()->Parameters()->Parameters()->GetPValue(Word(10), p10));
    // The value set half a minute in must be in the second sample's configuration.
    EXPECT_FLOAT_EQ(p10, 1234);
}

TEST_F(RecordingFileReaderTest, TheDeviceIdComesBackFromASerialNumberThatIsTheId)
{
    // The TM450's serial number is its device id in decimal; a serial number of any other form gives no id.
    TDeviceIdentData* ident = Dev.Driver()->DeviceIdentData();
    const struct
    {
        // When true, the driver's own serial number is used and Serial is not; the other rows set
        // theirs.
        bool SerialIsId;
        const char* Serial;
        // 0x000451 is 1105 in decimal, so "AB-1105" shows that digits behind a prefix give no id.
        // An id has three bytes, at most 16777215; 16777216 is the first number too large, and a
        // negative one is refused too.
        Cardinal Id;
    } cases[] = {{true, "", 0x000451}, {false, "AB-1105", 0}, {false, "16777216", 0}, {false, "-5", 0}};
    for (const auto& c : cases) {
        // The switch goes first: the serial number can be a free text only once it is no longer
        // tied to the device id.
        ident->SetDevSerialNumberEQDevID(c.SerialIsId);
        if (!c.SerialIsId)
            ident->SetSerialNumber(QString::fromLatin1(c.Serial));
        ASSERT_NO_FATAL_FAILURE(Record());
        ASSERT_TRUE(Load()) << c.Serial;
        EXPECT_EQ(Reader->LoadedDataDeviceIdentData()->DevID(), c.Id) << c.Serial;
        // The text itself must come back unchanged, even where no id can be drawn from it.
        EXPECT_EQ(Reader->LoadedDataDeviceIdentData()->SerialNumber(), ident->SerialNumber()) << c.Serial;
    }
}

// A damaged recording is given different version numbers, and only the version decides whether the
// damage is noticed.
TEST_F(RecordingFileReaderTest, ChecksumGateFollowsTheVersionNumberByNumber)
{
    ASSERT_NO_FATAL_FAILURE(Record());
    const QByteArray good = Bytes();
    // One digit of the first PV value changed.
    QByteArray damaged = good;
    // Counted from the V, index 10 is the 5 of 1.25, so the value becomes 1.26. Length and XML
    // stay valid, which leaves the checksum as the only sign of the damage.
    const int at = damaged.indexOf("Value=\"1.25\"");
    ASSERT_GT(at, 0);
    damaged[at + 10] = '6';
    // Swaps the text between the version tags; 9 is the length of "<Version>". The array is taken
    // by value, so the damaged original can be used for each case.
    const auto withVersion = [](QByteArray Bytes, const char* Version) {
        const int from = Bytes.indexOf("<Version>") + 9;
        const int to = Bytes.indexOf("</Version>");
        return Bytes.replace(from, to - from, Version);
    };
    const struct {
        const char* Version;
        bool Loads;
    } cases[] = {{"2.5.0.211", false}, {"2.0.0.10", false}, {"10.0.0.0", false}, {"2.0.0.4", false},
                 {"1.9.0.0", true},    {"2.0.0.3", true},   {"garbage", false}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Write(withVersion(damaged, c.Version)));
        EXPECT_EQ(Load(), c.Loads) << c.Version;
        if (!c.Loads) {
            EXPECT_EQ(Reader->ErrorText(), "Recording data load error!\r\nFiles CRC checksum error!") << c.Version;
            // A refused file must leave no samples behind, not even those of a load before it.
            EXPECT_EQ(Reader->RecordingItemsHolder()->GetCount(), 0);
        }
    }
    ASSERT_NO_FATAL_FAILURE(Write(good));
    // The untouched file passes the check, so the refusals above came from the damage.
    EXPECT_TRUE(Load());
}

TEST_F(RecordingFileReaderTest, AnUnclosedRecordingLoadsWithAWarning)
{
    ASSERT_NO_FATAL_FAILURE(Record(false));
    ASSERT_TRUE(Load()) << Reader->ErrorText().toStdString();
    // The lack of a proper end is told as a warning, not an error, and every sample up to the
    // break is kept.
    EXPECT_FALSE(Reader->Warning().isEmpty());
    EXPECT_EQ(Reader->RecordingItemsHolder()->GetCount(), 3);
}

TEST_F(RecordingFileReaderTest, ConfigurationNumbersWithTheUsersCommaFromEarlierVersionsStillLoad)
{
    // Earlier versions wrote the parameters and the linearisation table with the user's decimal separator
    // although "LocalSettings" said ".": such a recording (here one that was not closed, so without a
    // checksum) loads with every value.
    Dev.Driver()->VMT_Table()->AddNewItem(1.5f, 0.25f, QString());
    Dev.Driver()->VMT_Table()->AddNewItem(1234.75f, 98.125f, QString());
    // Set before the recording starts, so the table and the value belong to the first sample's
    // configuration block.
    Dev.Device->DeviceParameterHolder()->Parameters()->SetPValue(Word(10), Single(12.5));
    ASSERT_NO_FATAL_FAILURE(Record(false));
    QString text = QString::fromUtf8(Bytes());
    // The exchange is limited to the configuration blocks; the header and the measured values keep
    // their points.
    const qsizetype from = text.indexOf(QStringLiteral("<ConfigurationBlocks>"));
    const qsizetype to = text.indexOf(QStringLiteral("</ConfigurationBlocks>"));
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    // The pattern has no boundary before "Value", so it also matches the end of InputValue and
    // OutputValue: InputValue="1.5" becomes InputValue="1,5". Whole numbers have no point and stay
    // as they are.
    static const QRegularExpression number(QStringLiteral("(Value=\"-?[0-9]+)\\.([0-9]+\")"));
    QString blocks = text.mid(from, to - from);
    // Checked before and after the exchange, since a pattern that matched nothing would let the
    // test pass on an ordinary file.
    ASSERT_TRUE(blocks.contains(QStringLiteral("InputValue=\"1.5\""))) << blocks.left(2000).toStdString();
    blocks.replace(number, QStringLiteral("\\1,\\2"));
    ASSERT_TRUE(blocks.contains(QStringLiteral("InputValue=\"1,5\"")));
    ASSERT_NO_FATAL_FAILURE(Write(text.replace(from, to - from, blocks).toUtf8()));

    ASSERT_TRUE(Load()) << Reader->ErrorText().toStdString();
    TRecordingRecordItems* items = Reader->RecordingItemsHolder();
    ASSERT_EQ(items->GetCount(), 3);
    Single p10 = 0;
    ASSERT_TRUE(items->GetItem(0)->ConfigData()->Parameters()->Parameters()->GetPValue(Word(10), p10));
    // A reader that stopped at the comma would give 12 here, so the fraction is what counts.
    EXPECT_FLOAT_EQ(p10, 12.5f);
    const TVMTHolder* table = items->GetItem(0)->ConfigData()->VMT();
    ASSERT_EQ(table->GetTableSize(), 2);
    EXPECT_FLOAT_EQ(table->Items(0)->InputValue(), 1.5f);
    EXPECT_FLOAT_EQ(table->Items(1)->OutputValue(), 98.125f);
}

TEST_F(RecordingFileReaderTest, DamagedFilesFailWithTheirTexts)
{
    ASSERT_NO_FATAL_FAILURE(Record());
    const QByteArray good = Bytes();
    // Removes the first stretch from From to the end of To, so of the three samples only one is
    // damaged, and that must fail the whole load. If From is not found the file stays good, loads,
    // and fails the case.
    const auto cut = [&](const char* From, const char* To) {
        QByteArray b = good;
        const int from = b.indexOf(From);
        const int to = b.indexOf(To, from) + int(strlen(To));
        return from < 0 ? b : b.remove(from, to - from);
    };
    // Without this each case would end with the checksum text and its own error would never show.
    const auto crcOff = [](QByteArray b) {
        // A version before the checksum lets each damage reach the block loaders.
        const int from = b.indexOf("<Version>") + 9;
        return b.replace(from, b.indexOf("</Version>") - from, "1.0.0.0");
    };
    const struct {
        // Each row damages one part. Some errors name the missing part on a second line, others
        // give only the general text. The shifted configuration time is matched together with the
        // following "<Parameters", so the sample block with the same time stays at 10:01:00 and
        // the configuration at 10:01:30 has no sample.
        const char* What;
        QByteArray Bytes;
        const char* Error;
    } cases[] = {
        {"no configuration blocks", crcOff(cut("<ConfigurationBlocks>", "</ConfigurationBlocks>")), "Recording data load error!"},
        {"no oscilloscope data", crcOff(cut("<OscilloData>", "</OscilloData>")), "Recording data load error!\r\nNot found oscilloscope data!"},
        {"no measured values", crcOff(cut("<MeasureValues>", "</MeasureValues>")), "Recording data load error!\r\nNot found meas values!"},
        {"no recording info", crcOff(cut("<RecordingInfo>", "</RecordingInfo>")), "Recording data load error!\r\nHeader load error!"},
        {"config time of no sample", crcOff(QByteArray(good).replace("ID=\"1\" Date=\"2026.12.12\" Time=\"10:01:00\">\n      <Parameters", "ID=\"1\" Date=\"2026.12.12\" Time=\"10:01:30\">\n      <Parameters")),
         "Recording data load error!"},
        {"parameters unreadable", crcOff(cut("<Parameters", "</Parameters>")), "Recording data load error!\r\nNot found parameters/settings data!"},
        {"bad block time", crcOff(QByteArray(good).replace("Time=\"10:02:00\"", "Time=\"xx\"")), "Recording data load error!"},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Write(c.Bytes));
        EXPECT_FALSE(Load()) << c.What;
        EXPECT_EQ(Reader->ErrorText(), QString::fromLatin1(c.Error)) << c.What;
        EXPECT_EQ(Reader->RecordingItemsHolder()->GetCount(), 0) << c.What;
        // The probe inside Load() had found a recording, so the failed load must take the type
        // back.
        EXPECT_EQ(Reader->LoadedFileType(), ft_NotDefined) << c.What;
    }
    // Cut anywhere: never loads a part, never crashes.
    for (int n = 0; n < good.size(); n += 97) {
        // Begins with an empty file and goes up in steps of 97 bytes, always short of the full
        // size.
        ASSERT_NO_FATAL_FAILURE(Write(good.left(n)));
        // Load() cannot be used here: its probe expects a recording, which the shortest pieces are
        // not. The path is therefore set directly, and what the previous round may have left is
        // discarded.
        Reader->SetFileName(Path);
        Reader->DiscardLoadedFile();
        EXPECT_FALSE(Reader->LoadRecordFile()) << n;
    }
}

// One markers file is written under foreign formats and read back, then four altered copies each
// fail at a different stage.
TEST_F(RecordingFileReaderTest, MarkersFileReadsBackWhatTheMarkersWrote)
{
    TMarkersRecords records(TM450MarkersLayout());
    // Each record is six zero bytes and then i, so byte 6 tells the records apart.
    records.SetOneRecordSizeInByte(7);
    for (int i = 0; i < 5; ++i)
        records.AddRecord(EncodeDateTime(2026, 12, 12, 10, 0, i, 0), QByteArray(6, '\0') + char(i));
    auto ident = CreateOwned<TDeviceIdentData>(nullptr);
    ident->SetFactoryID(69);
    ident->SetTypeID(236);
    {
        // Written on a desktop whose formats are not the reader's: the file records them, and the reader
        // takes them from there.
        TFormatSettings writer = TFormatSettings::Invariant();
        writer.DecimalSeparator = QLatin1Char(',');
        writer.ListSeparator = QLatin1Char(';');
        writer.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        writer.DateSeparator = QLatin1Char('-');
        writer.LongTimeFormat = QStringLiteral("hh.mm.ss");
        writer.TimeSeparator = QLatin1Char('.');
        // The foreign formats hold only to the end of this block, so the reading below does not
        // run under them.
        const TScopedUserFormatSettings scope(writer);
        ASSERT_TRUE(SaveMarkersFile(
            Path, records, {QStringLiteral("2.5.0.1"), EncodeDateTime(2026, 12, 12, 11, 0, 0, 0), ident.get()}));
    }
    // Reading happens under formats unlike the writer's; dates such as 12-12-2026 come out right
    // only if the formats stored in the file are used.
    const TUserFormatsOfCLocale cFormats;
    EXPECT_EQ(Reader->CheckFileType(Path, false), ft_MarkersFile);
    std::vector<std::pair<TDateTime, int>> read;
    // Called for each record as it is read. The byte is copied out at once and the pointer is not
    // kept.
    const auto add = [&](TDateTime t, TAdditionalTransmitterStatusAndErrorTM450* s) { read.push_back({t, s->GetByteValue(6)}); };
    ASSERT_TRUE(Reader->LoadMarkersFile(add)) << Reader->ErrorText().toStdString();
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[3].first, EncodeDateTime(2026, 12, 12, 10, 0, 3, 0));
    // The mask leaves the low three bits; 3 passes through unchanged.
    EXPECT_EQ(read[3].second, 3 & 0x07);
    EXPECT_EQ(Reader->LoadedMarkersFileRecordNumber(), 5);
    EXPECT_EQ(Reader->LoadedFileInfo()->CreateDate(), EncodeDateTime(2026, 12, 12, 11, 0, 0, 0));

    // More announced than readable: all read, then the failure.
    QByteArray b = [&] { QFile f(Path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // Each variant is made from a fresh copy of b, so the alterations do not add up. The reader
    // keeps the path from the probe above and needs no new one.
    ASSERT_NO_FATAL_FAILURE(Write(QByteArray(b).replace("<Record_Number>5<", "<Record_Number>6<")));
    // The callback appends, so without this the five records of the first load would be counted
    // again.
    read.clear();
    EXPECT_FALSE(Reader->LoadMarkersFile(add));
    EXPECT_EQ(read.size(), 5u);
    EXPECT_EQ(Reader->ErrorText(), "Markers data load error!\r\nError while loading data!\r\nThe load failed!");
    // An announced count of zero is a failure as well, told with the general text alone.
    ASSERT_NO_FATAL_FAILURE(Write(QByteArray(b).replace("<Record_Number>5<", "<Record_Number>0<")));
    EXPECT_FALSE(Reader->LoadMarkersFile(add));
    EXPECT_EQ(Reader->ErrorText(), "Markers data load error!");
    // Renames the opening and the closing root tag alike, so the XML stays well formed and only
    // the missing root is at fault.
    ASSERT_NO_FATAL_FAILURE(Write(QByteArray(b).replace("Markers_Data", "Other_Data")));
    EXPECT_FALSE(Reader->LoadMarkersFile(add));
    EXPECT_EQ(Reader->ErrorText(), "Markers data load error!\r\nNot found markers data root tag!");
    // Again both tags change together. The header's error stands by itself, without the "Markers
    // data load error!" line that the other failures begin with.
    ASSERT_NO_FATAL_FAILURE(Write(QByteArray(b).replace("<Tag>", "<Tug>").replace("</Tag>", "</Tug>")));
    EXPECT_FALSE(Reader->LoadMarkersFile(add));
    EXPECT_EQ(Reader->ErrorText(), "Header load error!");
}
