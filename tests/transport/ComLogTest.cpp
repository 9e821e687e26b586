/*
 * Checks the communication log: how a class word becomes a class type, how frames are printed as
 * hex text, how rows are kept, copied and written to file, and how a sink reference behaves once
 * its sink is gone. A row enters through Add, which settles its class, puts it in the main list,
 * copies error classes to a second bounded list and, while appending is on, writes it to the file.
 * The file tests share a fixture that supplies a temporary folder, a log with two rows and the
 * bytes expected for them. Rows carry fixed times so that text and file content can be compared
 * exactly.
 */
#include "platform/DateUtils.h"
#include "support/TestSupport.h"
#include "transport/ComLog.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

// The file's own names, apart from those of the files compiled with it.
namespace ComLogTestFile {

namespace {

// Takes ints so that values such as 0xff can stand in a braced list; as char elements they could
// be rejected as narrowing where char is signed.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result += static_cast<char>(v);
    return result;
}

// The pointer borrows the array's buffer. Passing a temporary Bytes(...) works because it lives
// until the end of the full expression, which includes the dump call; don't store the result of
// such a call.
const Byte* Data(const QByteArray& bytes)
{
    return reinterpret_cast<const Byte*>(bytes.constData());
}

// The date is arbitrary but fixed; the rows and files checked below show just the time of day.
TDateTime At(int h, int m, int s)
{
    return EncodeDate(2026, 3, 14) + EncodeTime(h, m, s, 0);
}

} // namespace

TEST(ComLogClassTest, ClassFollowsTheClassWord)
{
    // Letter case is ignored, but the whole word must match: "ferr" and "RETRY" are recognised,
    // while "ERRX" gets LogClass_None although it begins with ERR.
    const std::pair<const char*, TLogClassType> words[] = {
        {"STX", LogClass_STX},         {"ferr", LogClass_FERR},   {"err", LogClass_ERR},
        {"Ack", LogClass_ACK},         {"RETRY", LogClass_Retry}, {"Failure", LogClass_Failure},
        {"WARNING", LogClass_Warning}, {"SYS", LogClass_None},    {"SUB_CMD", LogClass_None},
        {"CRC", LogClass_None},        {"", LogClass_None},       {"ERRX", LogClass_None},
    };
    for (const auto& [word, cls] : words)
        EXPECT_EQ(LogClassFromClassName(QString::fromLatin1(word)), cls) << word;
}

TEST(ComLogDumpTest, SentFrameMarksItsChecksum)
{
    // The last byte is bracketed as the checksum, even when it is the sole byte. With a null
    // pointer and length 0 just the prefix is left.
    EXPECT_EQ(TXDumpLog(Data(Bytes({0xff, 0xff, 0x02, 0x80, 0x00, 0x00, 0x82})), 7),
              QStringLiteral("OutFrame: ff ff 02 80 00 00 [82] "));
    EXPECT_EQ(Dump_Log(Data(Bytes({0x0a})), 1), QStringLiteral("[0a] "));
    EXPECT_EQ(TXDumpLog(nullptr, 0), QStringLiteral("OutFrame: "));
    // This variant has no prefix and no trailing space, and it brackets the leading ff bytes as
    // well as the last byte.
    EXPECT_EQ(RxDump_Log(Data(Bytes({0xff, 0xff, 0x86, 0x5d})), 4), QStringLiteral("[ff ff] 86 [5d]"));
}

TEST(ComLogDumpTest, ReceivedFrameMarksCountLastDataByteAndChecksum)
{
    // The marks are placed by position after the ff bytes. In the first case the count 03 is at
    // index 9, so the last data byte is at 9 + 3 = 12 and the checksum at 13. With count 0 the
    // last data index is 9 again, so one byte carries both marks and prints as >>>00<<<. With
    // count 9 in a 12-byte frame, indexes 18 and 19 were never received and stay unmarked.
    struct Case
    {
        const char* Name;
        QByteArray Frame;
        const char* Dump;
    } cases[] = {
        {"long-address answer",
         Bytes({0xff, 0xff, 0x86, 0xa6, 0x05, 0x00, 0x11, 0x22, 0x01, 0x03, 0x00, 0x00, 0x40, 0x5d}),
         "InputFrame: ff ff 86 a6 05 00 11 22 01 >03< 00 00 >>40<< [5d] "},
        {"no data: the first two marks stack",
         Bytes({0xff, 0xff, 0x86, 0xa6, 0x05, 0x00, 0x11, 0x22, 0x01, 0x00, 0x7a}),
         "InputFrame: ff ff 86 a6 05 00 11 22 01 >>>00<<< [7a] "},
        {"cut short: only received positions are marked",
         Bytes({0xff, 0xff, 0x86, 0xa6, 0x05, 0x00, 0x11, 0x22, 0x01, 0x09, 0x00, 0x00}),
         "InputFrame: ff ff 86 a6 05 00 11 22 01 >09< 00 00 "},
        {"too short for a byte count", Bytes({0xff, 0xff, 0x86, 0xa6, 0x05}), "InputFrame: ff ff 86 a6 05 "},
        {"no delimiter", Bytes({0xff, 0xff, 0xff}), "InputFrame: ff ff ff "},
        {"empty", QByteArray(), "InputFrame: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RXDumpLog(Data(c.Frame), c.Frame.size()), QString::fromLatin1(c.Dump)) << c.Name;
}

TEST(ComLogDumpTest, ModbusFramesBracketTheirCRC)
{
    // The CRC takes two bytes, so the bracket spans the last pair, here 00 f7, and the 82 before
    // it stays plain. Received frames follow the same rule, without marks for a count or data.
    const QByteArray frame = Bytes({0x01, 0x41, 0x05, 0x02, 0x80, 0x00, 0x00, 0x82, 0x00, 0xf7});
    EXPECT_EQ(MBusTXDumpLog(Data(frame), frame.size()),
              QStringLiteral("MBUS-OutFrame: 01 41 05 02 80 00 00 82 [00 f7] "));
    EXPECT_EQ(MBusRXDumpLog(Data(Bytes({0x01, 0xc1, 0x06, 0xf1, 0x92})), 5),
              QStringLiteral("MBUS-InputFrame: 01 c1 06 [f1 92] "));
}

TEST(ComLogTest, KeepsAtMost1001Rows)
{
    TComLog log;
    // Messages are the row numbers 0 to 1000, which makes it visible later which row was dropped.
    for (int i = 0; i < 1001; ++i)
        log.Add(QStringLiteral("SYS"), QString::number(i), LogClass_AutoByClassName, At(10, 0, 0));
    EXPECT_EQ(log.Count(), 1001);
    EXPECT_FALSE(log.LogIsFull());

    // Row 1002 pushes out the oldest, so row 0 now reads "1". LogIsFull turns true at this point,
    // not when the list reaches 1001 rows.
    log.Add(QStringLiteral("SYS"), QStringLiteral("1001"), LogClass_AutoByClassName, At(10, 0, 1));
    EXPECT_EQ(log.Count(), 1001);
    EXPECT_TRUE(log.LogIsFull());
    EXPECT_EQ(log.Row(0).Message, QStringLiteral("1"));
    EXPECT_EQ(log.Row(1000).Message, QStringLiteral("1001"));
    EXPECT_EQ(log.Row(1000).Time, QStringLiteral("10:00:01"));

    // Clearing resets the full flag along with the rows.
    log.Clear_Log();
    EXPECT_EQ(log.Count(), 0);
    EXPECT_FALSE(log.LogIsFull());
}

TEST(ComLogTest, ErrorClassesAlsoEnterTheErrorList)
{
    TComLog log;
    log.Add(QStringLiteral("err"), QStringLiteral("a"), LogClass_AutoByClassName, At(1, 2, 3));
    log.Add(QStringLiteral("SYS"), QStringLiteral("b"), LogClass_AutoByClassName, At(1, 2, 3));
    log.Add(QStringLiteral("FERR"), QStringLiteral("c"), LogClass_AutoByClassName, At(1, 2, 3));
    log.Add(QStringLiteral("Warning"), QStringLiteral("d"), LogClass_AutoByClassName, At(1, 2, 3));
    log.Add(QStringLiteral("ACK"), QStringLiteral("e"), LogClass_AutoByClassName, At(1, 2, 3));
    // An explicit class wins over the word.
    log.Add(QStringLiteral("SYS"), QStringLiteral("f"), LogClass_ERR, At(1, 2, 3));
    // A class value outside the named ones is stored as given. The word ERR is not consulted, so
    // "g" stays out of the error list.
    log.Add(QStringLiteral("ERR"), QStringLiteral("g"), static_cast<TLogClassType>(20), At(1, 2, 3));

    ASSERT_EQ(log.Count(), 7);
    EXPECT_EQ(log.Row(0).ClassType, LogClass_ERR);
    EXPECT_EQ(log.Row(1).ClassType, LogClass_None);
    EXPECT_EQ(log.Row(6).ClassType, 20);
    QStringList errors;
    for (const TComLogRow& row : log.Rows(cllErrorLog))
        errors << row.Message;
    EXPECT_EQ(errors, (QStringList{"a", "c", "d", "f"}));
    // The row keeps the class word as it was passed, in lower case, though matching ignores case.
    EXPECT_EQ(log.Row(0, cllErrorLog).ClassName, QStringLiteral("err"));

    // The two lists are cleared separately; the main list keeps its seven rows.
    log.ClearErrorLog();
    EXPECT_EQ(log.Count(cllErrorLog), 0);
    EXPECT_EQ(log.Count(), 7);

    // The given set replaces the earlier one instead of extending it: ACK now enters the error
    // list and ERR no longer does.
    log.SetErrorInLogTypesList({LogClass_ACK});
    log.Add(QStringLiteral("ACK"), QStringLiteral("h"), LogClass_AutoByClassName, At(1, 2, 3));
    log.Add(QStringLiteral("ERR"), QStringLiteral("i"), LogClass_AutoByClassName, At(1, 2, 3));
    ASSERT_EQ(log.Count(cllErrorLog), 1);
    EXPECT_EQ(log.Row(0, cllErrorLog).Message, QStringLiteral("h"));
}

TEST(ComLogTest, ErrorListIsBoundedToo)
{
    TComLog log;
    for (int i = 0; i < 1100; ++i)
        log.Add(QStringLiteral("ERR"), QString::number(i), LogClass_AutoByClassName, At(0, 0, 0));
    EXPECT_EQ(log.Count(cllErrorLog), 1001);
    // Of the rows 0 to 1099 the newest 1001 remain, so the first is 1100 - 1001 = 99.
    EXPECT_EQ(log.Row(0, cllErrorLog).Message, QStringLiteral("99"));
}

TEST(ComLogTest, CopyTextTakesSelectedRowsInOrder)
{
    TComLog log;
    log.Add(QStringLiteral("STX"), QStringLiteral("one"), LogClass_AutoByClassName, At(8, 5, 9));
    log.Add(QStringLiteral("ACK"), QStringLiteral("two"), LogClass_AutoByClassName, At(8, 5, 10));
    log.Add(QStringLiteral("SYS"), QStringLiteral("three"), LogClass_AutoByClassName, At(8, 5, 11));
    // The text follows log order, not the order of the selection, and index 7, beyond the three
    // rows, is skipped. Each row ends with CR LF, including the last.
    EXPECT_EQ(log.RowsText({2, 0, 7}), QStringLiteral("08:05:09\tSTX\tone\r\n08:05:11\tSYS\tthree\r\n"));
    EXPECT_EQ(log.RowsText({}), QString());
}

// GoogleTest builds a new fixture object for each test, so no rows or files carry over from one
// test to another.
class ComLogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a usable folder.
        ASSERT_TRUE(Dir.isValid());
        Log.Add(QStringLiteral("SYS"), QStringLiteral("Program started."), LogClass_AutoByClassName, At(9, 0, 0));
        Log.Add(QStringLiteral("ERR"), QStringLiteral("A kommunikációs port megszünt!"), LogClass_AutoByClassName,
                At(9, 0, 1));
    }

    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    // Declared before Log, so Log is destroyed first, while the folder still exists. Keep this
    // order: some tests end without calling StopAutoAppend.
    QTemporaryDir Dir;
    TComLog Log;
    const QByteArray Header = "System Time\tClass\tMessage\r\n";
    // The second row goes through toUtf8 because its accented letters take two bytes each in the
    // file.
    const QByteArray TwoRows = QByteArray("09:00:00\tSYS\tProgram started.\r\n")
                               + QStringLiteral("09:00:01\tERR\tA kommunikációs port megszünt!\r\n").toUtf8();
};

TEST_F(ComLogFileTest, SaveWritesHeaderAndRowsAsUtf8WithCrLf)
{
    const QString path = Path("log.txt");
    // The target exists beforehand, so the exact comparison below also shows that saving replaces
    // the content instead of adding to it.
    ASSERT_TRUE(
        WriteRaw(path, "old content that is longer than the new one .........................................."));
    ASSERT_TRUE(Log.SaveComLogToFile(path));
    EXPECT_EQ(ReadAll(path), Header + TwoRows);

    TComLog empty;
    // Saving a log without rows reports false and doesn't leave a file holding just the header.
    EXPECT_FALSE(empty.SaveComLogToFile(Path("empty.txt")));
    EXPECT_FALSE(QFile::exists(Path("empty.txt")));
    EXPECT_FALSE(Log.SaveComLogToFile(Path("missing-folder/log.txt")));
}

TEST_F(ComLogFileTest, AutoAppendCreatesANewFileWithTheRowsSoFar)
{
    const QString path = Path("auto.txt");
    ASSERT_TRUE(Log.StartAutoAppend(path, false));
    EXPECT_TRUE(Log.AutoAppendToFileModeOn());
    Log.Add(QStringLiteral("ACK"), QStringLiteral("later"), LogClass_AutoByClassName, At(9, 0, 2));
    // Read while appending is still on, so Add must have brought the row to the file by the time
    // it returns.
    EXPECT_EQ(ReadAll(path), Header + TwoRows + "09:00:02\tACK\tlater\r\n");

    Log.StopAutoAppend();
    EXPECT_FALSE(Log.AutoAppendFileIsOpen());
    // Stopping keeps the file name, but later rows no longer reach the file.
    EXPECT_EQ(Log.AutoAppendToFileFileNameWithPath(), path);
    Log.Add(QStringLiteral("ACK"), QStringLiteral("not written"), LogClass_AutoByClassName, At(9, 0, 3));
    EXPECT_EQ(ReadAll(path), Header + TwoRows + "09:00:02\tACK\tlater\r\n");
}

TEST_F(ComLogFileTest, AppendsOnlyToAFileWhoseStartHoldsTheHeader)
{
    // The header text without its line end is 25 bytes. After 999 filler bytes it ends exactly at
    // byte 1024 and is found; after 1000 its last byte falls outside the searched part and the
    // file is refused. An existing empty file is refused too, although a missing file is created.
    struct Case
    {
        const char* Name;
        QByteArray Content;
        bool Accepted;
    } cases[] = {
        {"header first", Header + "07:00:00\tSYS\told\r\n", true},
        {"header within 1024 bytes", QByteArray(1024 - 25, 'x') + "System Time\tClass\tMessage", true},
        {"header beyond 1024 bytes", QByteArray(1024 - 24, 'x') + "System Time\tClass\tMessage", false},
        {"no header", "07:00:00\tSYS\told\r\n", false},
        {"empty file", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = Path("existing.txt");
        ASSERT_TRUE(WriteRaw(path, c.Content));
        TComLog log;
        EXPECT_EQ(log.StartAutoAppend(path, false), c.Accepted);
        EXPECT_EQ(log.AutoAppendToFileModeOn(), c.Accepted);
        EXPECT_EQ(log.AutoAppendToFileFileNameWithPath(), c.Accepted ? path : QString());
        log.Add(QStringLiteral("SYS"), QStringLiteral("new"), LogClass_AutoByClassName, At(9, 1, 0));
        // An accepted file gains just the new row: no second header, and no line break even where
        // the old content lacks one. A refused file stays unchanged byte for byte.
        EXPECT_EQ(ReadAll(path), c.Accepted ? c.Content + "09:01:00\tSYS\tnew\r\n" : c.Content);
        // Ends appending before the next pass writes its own content to the same path.
        log.StopAutoAppend();
    }
}

TEST_F(ComLogFileTest, OverwriteWritesTheFileAnew)
{
    const QString path = Path("over.txt");
    ASSERT_TRUE(WriteRaw(path, "no header here"));
    // With true as the second argument the header check doesn't apply: this content would be
    // refused with false. The file is started again with the header and the rows already in the
    // log.
    ASSERT_TRUE(Log.StartAutoAppend(path, true));
    EXPECT_TRUE(Log.AutoAppendFileOverWriteOn());
    EXPECT_EQ(ReadAll(path), Header + TwoRows);
}

TEST_F(ComLogFileTest, RowsHiddenFromTheListsStillReachTheFile)
{
    const QString path = Path("hidden.txt");
    ASSERT_TRUE(Log.StartAutoAppend(path, false));
    // The final false keeps the row out of both lists, so the counts stay at the two rows and one
    // error added by SetUp.
    Log.Add(QStringLiteral("ERR"), QStringLiteral("while hidden"), LogClass_AutoByClassName, At(9, 2, 0), false);
    EXPECT_EQ(Log.Count(), 2);
    EXPECT_EQ(Log.Count(cllErrorLog), 1);
    EXPECT_EQ(ReadAll(path), Header + TwoRows + "09:02:00\tERR\twhile hidden\r\n");
}

TEST(ComLogSinkTest, ReferenceForgetsASinkThatWent)
{
    // Records what arrives through Add_Log as word/message/class number. The time is left out of
    // the recorded text.
    struct TSink : TComLogSink
    {
        void DoAddLog(const QString& ClassName, const QString& Msg, TLogClassType LogClass, TDateTime) override
        {
            Rows << ClassName + QLatin1Char('/') + Msg + QLatin1Char('/') + QString::number(LogClass);
        }
        QStringList Rows;
    };
    auto sink = std::make_unique<TSink>();
    TComLogSinkRef ref(sink.get());
    ASSERT_TRUE(ref);
    ref->Add_Log(QStringLiteral("SYS"), QStringLiteral("x"));
    // Add_Log was called without a class, and the sink receives class value 1.
    EXPECT_EQ(sink->Rows, (QStringList{"SYS/x/1"}));
    // The reference doesn't own the sink. Once the sink is destroyed it must test false and return
    // null, so a holder can check it before each use instead of following a dangling pointer.
    sink.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.get() == nullptr);
    EXPECT_FALSE(TComLogSinkRef());
}

} // namespace ComLogTestFile
