/*
 * These tests hold two settings-file classes to the same expected bytes, values and errors. The
 * typed tests run each body for TMemIniFile, which keeps changes in memory until UpdateFile, and
 * for TIniFile, which writes at once; so shared bodies call UpdateFile before they look at the
 * file. The fixture tests cover what differs: when the disk is read or written, how much memory a
 * load takes, and the damage report. Most tests write raw bytes, act through an object and compare
 * the whole file, so a changed line nearby fails too.
 */
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A settings file shared with other writers: a comment before the first section, odd spacing, comments,
// lines that are no entries, blank lines and a section of another program.
const QByteArray SharedFile = "; written by hand\r\n"
                              "\r\n"
                              "[MainForm]\r\n"
                              "Only_be_start_once = 0 \r\n"
                              "; keep this comment\r\n"
                              "Node_Log_Visible=1\r\n"
                              "not an entry line\r\n"
                              "\r\n"
                              "[Other.Program]\r\n"
                              "  Spaced Key  =  \"quoted\" value ; not a comment  \r\n"
                              "#hash=comment\r\n"
                              "=no key\r\n"
                              "\r\n";

// GoogleTest builds a new fixture object for each test, so each test gets an empty folder of its
// own, which QTemporaryDir removes at the end. Several tests rely on the default settings.ini not
// existing yet.
class IniFixture : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with paths in
    // a folder that could not be made.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    QString Path(const QString& name = QStringLiteral("settings.ini")) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

// In a typed test the base class depends on the type parameter, so inherited names need this->, as
// in this->Path(). The plain IniFixture tests can call Path() directly.
template <class T>
class IniBothTest : public IniFixture
{
};
using IniClasses = ::testing::Types<TMemIniFile, TIniFile>;
// Registers the suite once for each listed class: a TYPED_TEST below counts as two tests, and a
// failure names the type it ran with.
TYPED_TEST_SUITE(IniBothTest, IniClasses);

} // namespace

// Writes one value of each type, checks the exact text on disk, then reads it all back through a
// second object. The middle step matters: a writer and reader that shared the same wrong format
// would still agree with each other.
TYPED_TEST(IniBothTest, TypedValuesRoundTripThroughTheFile)
{
    const QString path = this->Path();
    TFormatSettings comma;
    // Only the calls that are given this object use the decimal comma; the others keep the point,
    // so the same file holds both "0.5" and "12,25".
    comma.DecimalSeparator = QLatin1Char(',');
    {
        TypeParam ini(path);
        EXPECT_EQ(ini.FileName(), path);
        EXPECT_TRUE(ini.WriteString(QStringLiteral("S"), QStringLiteral("Text"), QStringLiteral("Mérés = ok; #1")));
        // The smallest int is spelled as a difference because 2147483648 does not fit an int, so
        // -2147483648 would be a literal of a wider type.
        EXPECT_TRUE(ini.WriteInteger(QStringLiteral("S"), QStringLiteral("Int"), -2147483647 - 1));
        EXPECT_TRUE(ini.WriteBool(QStringLiteral("S"), QStringLiteral("On"), true));
        EXPECT_TRUE(ini.WriteBool(QStringLiteral("S"), QStringLiteral("Off"), false));
        EXPECT_TRUE(ini.WriteFloat(QStringLiteral("S"), QStringLiteral("Min"), 0.5));
        EXPECT_TRUE(ini.WriteFloat(QStringLiteral("S"), QStringLiteral("Max"), 12.25, comma));
        // Dates are days counted from 1899-12-30 with the time as a fraction: 45000 is 2023-03-15
        // and .5 is noon.
        EXPECT_TRUE(ini.WriteDateTime(QStringLiteral("S"), QStringLiteral("When"), 45000.5));
        EXPECT_TRUE(ini.WriteString(QStringLiteral("T"), QStringLiteral("Empty"), QString()));
        EXPECT_TRUE(ini.UpdateFile());
        EXPECT_TRUE(ini.LastError().isEmpty());
    }
    // The order of the entries is the order of the writes, and a blank line is put before the
    // second section. Note the text value: its own "=", ";" and "#" are written without quoting or
    // escaping.
    EXPECT_EQ(ReadAll(path), QByteArray("[S]\r\n"
                                        "Text=Mérés = ok; #1\r\n"
                                        "Int=-2147483648\r\n"
                                        "On=1\r\n"
                                        "Off=0\r\n"
                                        "Min=0.5\r\n"
                                        "Max=12,25\r\n"
                                        "When=2023-03-15 12:00:00\r\n"
                                        "\r\n"
                                        "[T]\r\n"
                                        "Empty=\r\n"));
    // The first object is gone by now, so these values can only come from the file.
    TypeParam ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Text"), QString()), QStringLiteral("Mérés = ok; #1"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("Int"), 0), -2147483647 - 1);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("On"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("Off"), true));
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("Min"), 0), 0.5);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("Max"), 0, comma), 12.25);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("Max"), -1), -1); // "," is not "."
    EXPECT_EQ(ini.ReadDateTime(QStringLiteral("S"), QStringLiteral("When"), 0), 45000.5);
    // An entry with nothing after "=" exists and reads as empty text; the default is only for a
    // key that is absent. QString compares null and empty as equal, so this does not tell the two
    // apart.
    EXPECT_EQ(ini.ReadString(QStringLiteral("T"), QStringLiteral("Empty"), QStringLiteral("def")), QString());
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("T"), QStringLiteral("Empty")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("T"), QStringLiteral("Missing"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("S"), QStringLiteral("T")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("S")),
              (QStringList{QStringLiteral("Text"), QStringLiteral("Int"), QStringLiteral("On"), QStringLiteral("Off"),
                           QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("When")}));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("T")), QStringList{QStringLiteral("Empty=")});
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("none")).isEmpty());
}

// A name is matched without regard to case, but the spelling already in the file stays when a
// value is written under another one.
TYPED_TEST(IniBothTest, LookupIgnoresCaseAndKeepsTheFirstSpelling)
{
    ASSERT_TRUE(WriteRaw(this->Path(), "[MainForm]\r\nNode_Log_Visible=0\r\n"));
    TypeParam ini(this->Path());
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("mainform")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("MAINFORM"), QStringLiteral("node_log_visible")));
    EXPECT_TRUE(ini.WriteBool(QStringLiteral("MAINFORM"), QStringLiteral("NODE_LOG_VISIBLE"), true));
    EXPECT_TRUE(ini.WriteInteger(QStringLiteral("mainform"), QStringLiteral("New_Key"), 3));
    // Spaces around section, key and value are cut off before use, so this finds New_Key, written
    // as 3 one line above, and makes it 4 instead of adding a second entry.
    EXPECT_TRUE(ini.WriteString(QStringLiteral(" MainForm "), QStringLiteral(" new_key "), QStringLiteral(" 4 ")));
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadAll(this->Path()), QByteArray("[MainForm]\r\nNode_Log_Visible=1\r\nNew_Key=4\r\n"));
    EXPECT_EQ(ini.ReadSections(), QStringList{QStringLiteral("MainForm")});
}

// The lists of names and the lookups must agree on which names are equal. If they used different
// rules, a listed name could lead to another entry's value, or one entry could be listed twice.
TYPED_TEST(IniBothTest, NamesListedOnceByTheSameRuleLookupsUse)
{
    struct TCase
    {
        const char* Why;
        QString First;
        QString Second;
        bool Same;
    };
    // Each pair needs case folding beyond ASCII. The letters beyond the basic plane take two
    // UTF-16 units each, so folding unit by unit would miss them. Sharp s stays one letter:
    // folding it to "ss" would change the length and make "Straße" equal "STRASSE".
    const TCase cases[] = {
        {"accented letters", QStringLiteral("Mérés"), QStringLiteral("MÉRÉS"), true},
        {"a letter beyond the basic plane", QStringLiteral("\U00010400x"), QStringLiteral("\U00010428X"), true},
        {"the Kelvin sign folds to k", QStringLiteral("\u212A"), QStringLiteral("k"), true},
        {"sharp s is not two letters", QStringLiteral("Straße"), QStringLiteral("STRASSE"), false},
        {"different names", QStringLiteral("A1"), QStringLiteral("A2"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // For A1 and A2 the file is [A1] with A1=1 and A2=2, then [A2] with k=3. When both names
        // are equal, the second key and the second section become duplicates, and the first of
        // each wins.
        ASSERT_TRUE(WriteRaw(this->Path(), "[" + c.First.toUtf8() + "]\r\n" + c.First.toUtf8() + "=1\r\n"
                                               + c.Second.toUtf8() + "=2\r\n[" + c.Second.toUtf8() + "]\r\nk=3\r\n"));
        TypeParam ini(this->Path());
        const QStringList both{c.First, c.Second};
        EXPECT_EQ(ini.ReadSections(), c.Same ? QStringList{c.First} : both);
        // With equal names this finds the first section and lists its single key; with different
        // names it finds the second section, which holds only k.
        EXPECT_EQ(ini.ReadSection(c.Second), c.Same ? QStringList{c.First} : QStringList{QStringLiteral("k")});
        EXPECT_EQ(ini.ReadSection(c.First), c.Same ? QStringList{c.First} : both);
        // True in either case, but by different lines: equal names find the first entry, with
        // value 1, and different names find the second, with value 2. The next check tells them
        // apart.
        EXPECT_EQ(ini.ValueExists(c.First, c.Second), true);
        EXPECT_EQ(ini.ReadString(c.First, c.Second, QString()), c.Same ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

// The file may belong to other programs and to people who edit it by hand, so a write may change
// only the lines it is about. Whole files are compared to catch any other line that moved or was
// reformatted.
TYPED_TEST(IniBothTest, UntouchedLinesAndSectionsStayByteForByte)
{
    ASSERT_TRUE(WriteRaw(this->Path(), SharedFile));
    TypeParam ini(this->Path());
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("MainForm"), QStringLiteral("Only_be_start_once"), true));
    // Only the spaces at the two ends of the value are cut. Quotes stay part of the value, and a
    // ";" after the start of an entry begins no comment.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Other.Program"), QStringLiteral("spaced key"), QString()),
              QStringLiteral("\"quoted\" value ; not a comment"));
    // Comments and lines without a key are no entries.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("MainForm")),
              (QStringList{QStringLiteral("Only_be_start_once"), QStringLiteral("Node_Log_Visible")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Other.Program")), QStringList{QStringLiteral("Spaced Key")});
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Other.Program"), QStringLiteral("#hash")));

    EXPECT_TRUE(ini.WriteBool(QStringLiteral("MainForm"), QStringLiteral("Node_Log_Visible"), false));
    EXPECT_TRUE(
        ini.WriteString(QStringLiteral("MainForm"), QStringLiteral("Program_Version"), QStringLiteral("2.1.0.0")));
    // This section does not exist yet, so it is added at the end of the file.
    EXPECT_TRUE(ini.WriteInteger(QStringLiteral("DefaultNetworkSettings"), QStringLiteral("CycleTime"), 800));
    // Writing the value a key already has changes nothing, not even its spacing.
    EXPECT_TRUE(ini.WriteString(QStringLiteral("Other.Program"), QStringLiteral("Spaced Key"),
                                QStringLiteral("\"quoted\" value ; not a comment")));
    EXPECT_TRUE(ini.UpdateFile());
    // The new key goes right after the last entry of its section, before the stray line and the
    // blank line. The new section gets no extra blank line, as the file already ends with one. The
    // changed flag loses nothing around it, and "Only_be_start_once = 0 " keeps its odd spacing.
    EXPECT_EQ(ReadAll(this->Path()), QByteArray("; written by hand\r\n"
                                                "\r\n"
                                                "[MainForm]\r\n"
                                                "Only_be_start_once = 0 \r\n"
                                                "; keep this comment\r\n"
                                                "Node_Log_Visible=0\r\n"
                                                "Program_Version=2.1.0.0\r\n"
                                                "not an entry line\r\n"
                                                "\r\n"
                                                "[Other.Program]\r\n"
                                                "  Spaced Key  =  \"quoted\" value ; not a comment  \r\n"
                                                "#hash=comment\r\n"
                                                "=no key\r\n"
                                                "\r\n"
                                                "[DefaultNetworkSettings]\r\n"
                                                "CycleTime=800\r\n"));

    // Erasing takes all lines from the header up to the next header, so the comment, the stray
    // line and the blank line inside [MainForm] go with it. The comment above the header belongs
    // to no section and stays.
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("mainform")));
    // Deleting the last key leaves the header in place; only EraseSection removes a section.
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("DefaultNetworkSettings"), QStringLiteral("cycletime")));
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadAll(this->Path()), QByteArray("; written by hand\r\n"
                                                "\r\n"
                                                "[Other.Program]\r\n"
                                                "  Spaced Key  =  \"quoted\" value ; not a comment  \r\n"
                                                "#hash=comment\r\n"
                                                "=no key\r\n"
                                                "\r\n"
                                                "[DefaultNetworkSettings]\r\n"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("MainForm")));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("DefaultNetworkSettings"))); // a header alone still counts
}

// The byte order mark must not become part of the first line, or "[A]" would not be seen as a
// header. Both kinds of line end are accepted, and the last line needs none.
TYPED_TEST(IniBothTest, ReadsUnixLineEndsAndAByteOrderMarkAndWritesCrLf)
{
    ASSERT_TRUE(WriteRaw(this->Path(), "\xEF\xBB\xBF[A]\nk=1\n[B]\r\nk=2"));
    TypeParam ini(this->Path());
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 0), 1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("B"), QStringLiteral("k"), 0), 2);
    // A change is needed here: without one, UpdateFile leaves the file as it is. Once it is
    // rewritten, the mark is gone, each line ends in CR LF, and "k=2" gets the line end it lacked.
    EXPECT_TRUE(ini.WriteInteger(QStringLiteral("B"), QStringLiteral("j"), 3));
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadAll(this->Path()), QByteArray("[A]\r\nk=1\r\n[B]\r\nk=2\r\nj=3\r\n"));
}

// Reading and writing use the first of several equal names, while deleting and erasing remove them
// all. Otherwise a removed entry would seem to return with the value of its duplicate.
TYPED_TEST(IniBothTest, DuplicatesReadTheFirstAndEraseAll)
{
    // Two duplicates in one file: K repeats k inside the first section, and [a] repeats [A] after
    // another section.
    ASSERT_TRUE(WriteRaw(this->Path(), "[A]\r\nk=1\r\nK=2\r\n[b]\r\nx=0\r\n[a]\r\nk=3\r\nj=4\r\n"));
    TypeParam ini(this->Path());
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("1"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("j"))); // the later [a] is not read
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("A"), QStringLiteral("b")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("a")), QStringList{QStringLiteral("k")});
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("a")), QStringList{QStringLiteral("k=1")});

    EXPECT_TRUE(ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("5")));
    EXPECT_TRUE(ini.UpdateFile());
    // Only the first k changed, from 1 to 5. The duplicates below it keep their text, though no
    // lookup reaches them.
    EXPECT_EQ(ReadAll(this->Path()), QByteArray("[A]\r\nk=5\r\nK=2\r\n[b]\r\nx=0\r\n[a]\r\nk=3\r\nj=4\r\n"));

    // A deleted key must not come back as its duplicate's value.
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("A"), QStringLiteral("K")));
    // Both k=5 and K=2 are gone from the first section, and the k=3 in the later [a] is not used
    // in their place.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("gone")), QStringLiteral("gone"));
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("A")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("a")));
    EXPECT_TRUE(ini.UpdateFile());
    // Both [A] and [a] were erased, and [b], which stood between them, is left.
    EXPECT_EQ(ReadAll(this->Path()), QByteArray("[b]\r\nx=0\r\n"));
}

// A value that is no whole number within range gives the caller's default, and never a part of the
// number read up to the first bad character.
TYPED_TEST(IniBothTest, DamagedValuesGiveTheDefault)
{
    struct Case
    {
        const char* text;
        bool intOk;
        Integer intValue;
        // A boolean is read as a number: 0 is false, another valid number is true. Words such as
        // "true" and "yes" are no numbers and so give the default.
        int boolValue; // -1: the default
    };
    // Hexadecimal takes "$" or "0x" and may use all 32 bits, so $FFFFFFFF is read as -1 and
    // $80000000 as the smallest int. Decimal text must fit the signed range: 2147483647 is read,
    // 2147483648 is not. $1FFFFFFFF needs a 33rd bit and is refused instead of being cut.
    const Case cases[] = {
        {"12", true, 12, 1},
        {" -7 ", true, -7, 1},
        {"+3", true, 3, 1},
        {"0", true, 0, 0},
        {"$FF", true, 255, 1},
        {"0x1f", true, 31, 1},
        {"0X1F", true, 31, 1},
        {"-$10", true, -16, 1},
        {"$FFFFFFFF", true, -1, 1},
        {"$80000000", true, -2147483647 - 1, 1},
        {"-2147483648", true, -2147483647 - 1, 1},
        {"2147483647", true, 2147483647, 1},
        {"2147483648", false, 0, -1},
        {"99999999999999999999", false, 0, -1},
        {"$1FFFFFFFF", false, 0, -1},
        {"$", false, 0, -1},
        {"0x", false, 0, -1},
        {"0xG1", false, 0, -1},
        {"12a", false, 0, -1},
        {"1.5", false, 0, -1},
        {"1 2", false, 0, -1},
        {"--1", false, 0, -1},
        {"true", false, 0, -1},
        {"yes", false, 0, -1},
        {"", false, 0, -1},
        {"\xD9\xA3", false, 0, -1}, // an Arabic-Indic digit
    };
    QByteArray file = "[V]\r\n";
    // Row i is stored under the key "k" and its index, and the loop below builds the same key, so
    // both must count alike.
    for (size_t i = 0; i < std::size(cases); ++i)
        file += "k" + QByteArray::number(static_cast<int>(i)) + "=" + cases[i].text + "\r\n";
    ASSERT_TRUE(WriteRaw(this->Path(), file));
    TypeParam ini(this->Path());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        const QString key = QStringLiteral("k%1").arg(i);
        // 4242 is the value of no row, so a returned default cannot be taken for a parsed number.
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("V"), key, 4242), c.intOk ? c.intValue : 4242);
        // Both defaults are tried because with one alone a fallback could look like a parsed
        // value: a damaged text must follow the default, a good one must ignore it.
        for (const bool def : {false, true})
            EXPECT_EQ(ini.ReadBool(QStringLiteral("V"), key, def), c.boolValue < 0 ? def : c.boolValue == 1);
    }
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("V"), QStringLiteral("missing"), 7), 7);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Missing"), QStringLiteral("k0"), true));
}

// Checks the exact texts of numbers and dates, and which texts are accepted when read. The format
// must not depend on the one who reads: a number with a decimal comma is valid only for a caller
// that passes such settings.
TEST_F(IniFixture, FloatAndDateTimeTexts)
{
    TMemIniFile ini(Path());
    TFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');

    struct Written
    {
        double value;
        const char* text;
    };
    // Numbers are written with at most 15 significant digits and no trailing zeros. Very large or
    // small ones take an exponent, as 1E20 and 1E-5 do, while 0.01 and 123456789012345 stay plain.
    const Written written[] = {{0.01, "0.01"}, {-2.5, "-2.5"},         {30.1, "30.1"},
                               {1e20, "1E20"}, {1e-5, "1E-5"},         {1.0 / 3, "0.333333333333333"},
                               {100, "100"},   {-1.25e-7, "-1.25E-7"}, {123456789012345.0, "123456789012345"}};
    for (const Written& w : written) {
        SCOPED_TRACE(w.text);
        ASSERT_TRUE(ini.WriteFloat(QStringLiteral("F"), QStringLiteral("x"), w.value));
        EXPECT_EQ(ini.ReadString(QStringLiteral("F"), QStringLiteral("x"), QString()), QString::fromLatin1(w.text));
        // 15 significant digits: exact for what people type, within rounding for the rest.
        EXPECT_NEAR(ini.ReadFloat(QStringLiteral("F"), QStringLiteral("x"), 0), w.value, std::fabs(w.value) * 1e-14);
    }
    // A number that is not finite has no text that could be read back, as "nan" and "inf" are
    // refused below, so the write fails and says why. The form with settings follows the same
    // rule.
    EXPECT_FALSE(ini.WriteFloat(QStringLiteral("F"), QStringLiteral("x"), std::nan("")));
    EXPECT_FALSE(ini.LastError().isEmpty());
    EXPECT_FALSE(
        ini.WriteFloat(QStringLiteral("F"), QStringLiteral("x"), std::numeric_limits<double>::infinity(), comma));

    struct Read
    {
        const char* text;
        double dot;   // NAN: the default
        double comma; // likewise
    };
    // Stands for "the default is expected" in the table, to keep its rows short.
    const double d = NAN;
    // Without a separator a text reads the same either way, as "+7" and "1e-5" do. With one, "1,5"
    // is 1.5 only for the comma settings. Thousands groups, hexadecimal, a bare exponent, trailing
    // characters and a number too large for a double such as 1e999 give the default.
    const Read read[] = {
        {"1.5", 1.5, d}, {"1,5", d, 1.5},      {" -2.5E3 ", -2500, d}, {"-2,5E3", d, -2500}, {".5", 0.5, d},
        {"5.", 5, d},    {"1e-5", 1e-5, 1e-5}, {"+7", 7, 7},           {"nan", d, d},        {"inf", d, d},
        {"1.5x", d, d},  {"1.2.3", d, d},      {"1 000", d, d},        {"0x10", d, d},       {"", d, d},
        {"E5", d, d},    {"1e999", d, d}};
    for (const Read& r : read) {
        SCOPED_TRACE(r.text);
        ini.WriteString(QStringLiteral("F"), QStringLiteral("y"), QString::fromLatin1(r.text));
        const double a = ini.ReadFloat(QStringLiteral("F"), QStringLiteral("y"), -99);
        const double b = ini.ReadFloat(QStringLiteral("F"), QStringLiteral("y"), -99, comma);
        // NAN is unequal to itself, so the table's mark has to be asked for with isnan before the
        // comparison.
        EXPECT_EQ(a, std::isnan(r.dot) ? -99 : r.dot);
        EXPECT_EQ(b, std::isnan(r.comma) ? -99 : r.comma);
    }

    // The fraction counts forward from midnight even before day 0: -1.75 is day -1, 1899-12-29,
    // plus 18 hours, not 1.75 days back. In the last row 1.5 / 86400 of a day is one and a half
    // seconds; milliseconds are written only when there are some.
    const Written dates[] = {{0, "1899-12-30 00:00:00"},
                             {45000.75, "2023-03-15 18:00:00"},
                             {-1.75, "1899-12-29 18:00:00"},
                             {2.0 + 1.5 / 86400, "1900-01-01 00:00:01.500"}};
    for (const Written& w : dates) {
        SCOPED_TRACE(w.text);
        ASSERT_TRUE(ini.WriteDateTime(QStringLiteral("D"), QStringLiteral("t"), w.value));
        EXPECT_EQ(ini.ReadString(QStringLiteral("D"), QStringLiteral("t"), QString()), QString::fromLatin1(w.text));
        // Compared with a tolerance, since a fraction such as 1.5 / 86400 has no exact double and
        // the text stops at milliseconds. 1e-9 of a day is below a tenth of a millisecond.
        EXPECT_NEAR(ini.ReadDateTime(QStringLiteral("D"), QStringLiteral("t"), 1), w.value, 1e-9);
    }
    // Refused are a day the calendar lacks, other orders and separators, hour 24, parts without
    // their leading zero, seconds over 59, a plain day number and a time zone mark.
    const char* badDates[] = {"2023-02-30", "15.03.2023", "2023-03-15 24:00",    "2023-3-5", "2023-03-15 12:61:00",
                              "45000.5",    "",           "2023-03-15T12:00:00Z"};
    for (const char* text : badDates) {
        SCOPED_TRACE(text);
        ini.WriteString(QStringLiteral("D"), QStringLiteral("bad"), QString::fromLatin1(text));
        EXPECT_EQ(ini.ReadDateTime(QStringLiteral("D"), QStringLiteral("bad"), 77), 77);
    }
    // A date alone means midnight, so this gives exactly 45000. The next text shows that "T" may
    // stand for the space and the seconds may be left out: 06:00 is a quarter of a day.
    ini.WriteString(QStringLiteral("D"), QStringLiteral("short"), QStringLiteral("2023-03-15"));
    EXPECT_EQ(ini.ReadDateTime(QStringLiteral("D"), QStringLiteral("short"), 0), 45000);
    ini.WriteString(QStringLiteral("D"), QStringLiteral("short"), QStringLiteral("2023-03-15T06:00"));
    EXPECT_EQ(ini.ReadDateTime(QStringLiteral("D"), QStringLiteral("short"), 0), 45000.25);
    EXPECT_FALSE(ini.WriteDateTime(QStringLiteral("D"), QStringLiteral("t"), std::nan("")));
}

// The file has no escaping, so a name or value that would be read back as something else has to be
// refused when it is written.
TYPED_TEST(IniBothTest, WritesThatWouldBreakTheFileAreRefused)
{
    ASSERT_TRUE(WriteRaw(this->Path(), "[A]\r\nk=1\r\n"));
    TypeParam ini(this->Path());
    struct Case
    {
        const char* section;
        const char* key;
        const char* value;
    };
    // A line break in a value would start new lines, here a whole section. A key with "=" would be
    // split at that sign, and one that starts with "[", ";" or "#" would read as a header or
    // comment. A key of spaces is empty once trimmed, and "]" would end a section name early.
    const Case cases[] = {{"A", "k", "1\r\n[Injected]\r\nx=1"},
                          {"A", "k", "line\nbreak"},
                          {"A", "k=v", "1"},
                          {"A", "", "1"},
                          {"A", "  ", "1"},
                          {"A", "[B]", "1"},
                          {"A", ";c", "1"},
                          {"A", "#c", "1"},
                          {"A", "k\r\nj", "1"},
                          {"", "k", "1"},
                          {"B]", "k", "1"},
                          {"B\nC", "k", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "|" + c.key + "|" + c.value);
        EXPECT_FALSE(
            ini.WriteString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString::fromLatin1(c.value)));
        EXPECT_FALSE(ini.LastError().isEmpty());
    }
    // Refused writes leave no half-made change behind: UpdateFile has nothing to report and the
    // file is as before.
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadAll(this->Path()), QByteArray("[A]\r\nk=1\r\n"));
    // The same characters are fine inside a value, because only the first "=" of a line separates.
    // The error of the refused writes is no longer reported after this good one.
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("a=b;c#d[e]")));
    EXPECT_TRUE(ini.LastError().isEmpty());
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("a=b;c#d[e]"));
}

// TMemIniFile reads the file once and works on its copy. The disk is touched again only by
// UpdateFile with a change pending, or by Reload.
TEST_F(IniFixture, MemIniFileWritesOnlyOnUpdateAndOnlyWhenChanged)
{
    const QString path = Path();
    TMemIniFile ini(path);
    EXPECT_TRUE(ini.ReadSections().isEmpty()); // a missing file reads as empty
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_FALSE(QFile::exists(path)); // nothing changed, nothing written

    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_TRUE(ini.Modified());
    EXPECT_FALSE(QFile::exists(path));
    // ToBytes gives the text that UpdateFile would write, so a pending change can be seen while
    // the file does not exist yet.
    EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\r\nk=v\r\n"));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(ReadAll(path), QByteArray("[A]\r\nk=v\r\n"));

    // Someone else changes the file; an unmodified TMemIniFile does not write its stale copy over it.
    ASSERT_TRUE(WriteRaw(path, "[A]\r\nk=other\r\n"));
    // This succeeds without writing, because the earlier UpdateFile cleared the modified state.
    // The object still holds "v" here; only Reload brings in the other writer's text.
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadAll(path), QByteArray("[A]\r\nk=other\r\n"));
    ini.Reload();
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("other"));
}

// TIniFile keeps no pending changes: a write reaches the disk before the call returns, and a read
// sees what others have written since.
TEST_F(IniFixture, IniFileWorksOnTheFileItself)
{
    const QString path = Path();
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(ReadAll(path), QByteArray("[A]\r\nk=v\r\n")); // written at once

    // Another writer's change is seen and kept.
    TMemIniFile other(path);
    other.WriteString(QStringLiteral("Other"), QStringLiteral("x"), QStringLiteral("1"));
    ASSERT_TRUE(other.UpdateFile());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Other"), QStringLiteral("x"), QString()), QStringLiteral("1"));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("j"), QStringLiteral("w")));
    // The write of j started from the file as the other writer left it, so [Other] is kept. The
    // new key goes after the last entry of [A] and before the blank line that separates the
    // sections.
    EXPECT_EQ(ReadAll(path), QByteArray("[A]\r\nk=v\r\nj=w\r\n\r\n[Other]\r\nx=1\r\n"));

    // Deleting what is not there does not rewrite the file.
    ASSERT_TRUE(QFile::remove(path));
    // Removing what is absent counts as success. If either call saved the file anyway, an empty
    // one would appear where there was none.
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("A"), QStringLiteral("k")));
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("A")));
    EXPECT_FALSE(QFile::exists(path));
}

namespace {

// Bytes this process has read from files so far, or -1 when the system does not count them.
qint64 BytesReadByThisProcess()
{
    // On Linux this lists names with counts. The rchar count covers what read calls returned, even
    // when it came from the system's cache, so a repeated read of the same file still shows. If
    // the file cannot be opened, the loop does not run and the result is -1.
    std::ifstream io("/proc/self/io");
    std::string name;
    qint64 value = 0;
    while (io >> name >> value) {
        if (name == "rchar:")
            return value;
    }
    return -1;
}

} // namespace

// TIniFile may keep what it read only if a later change is sure to show in the file's size or
// times. The first part checks that a settled file is read once, the second that a fresh one is
// read again.
TEST_F(IniFixture, IniFileReadsTheFileAgainOnlyWhenItChanged)
{
    if (BytesReadByThisProcess() < 0)
        GTEST_SKIP() << "the system does not count the bytes a process reads";
    // Reading the counter itself adds a few bytes to the difference. The files are therefore about
    // 104,000 bytes long and the limits below are wide, so this does not matter.
    const auto bytesRead = [](const std::function<void()>& read) {
        const qint64 before = BytesReadByThisProcess();
        read();
        return BytesReadByThisProcess() - before;
    };

    // A file last changed more than two seconds before the read: read once, then kept while nothing changes.
    // The reader's clock runs three seconds ahead of the file's stamps instead of waiting.
    const QString settledPath = Path() + QStringLiteral(".settled");
    const QByteArray settledText = "[A]\r\nk=kept\r\n" + QByteArray("Key=Value of some length\r\n").repeated(4000);
    ASSERT_TRUE(WriteRaw(settledPath, settledText));
    struct stat st
    {};
    ASSERT_EQ(::stat(QFile::encodeName(settledPath).constData(), &st), 0);
    // The clock is shared by the whole class and returns the later of the two change times plus
    // three seconds, which puts the file past the two-second limit. It refers to st in this
    // function, so it must be put back before the test ends; an ASSERT between here and there
    // could return too early.
    const TIniFile::TClock previous = TIniFile::SetClock(
        [&] { return std::pair<qint64, long>(qint64(std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec)) + 3, 0L); });
    {
        TIniFile settled(settledPath);
        EXPECT_GE(bytesRead([&] { settled.ReadSections(); }), qint64(settledText.size()));
        // Ten lookups together must stay below half the file's size, so even a single reload among
        // them would fail the check.
        EXPECT_LT(bytesRead([&] {
                      for (int i = 0; i < 5; ++i) {
                          EXPECT_EQ(settled.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()),
                                    QStringLiteral("kept"));
                          settled.SectionExists(QStringLiteral("A"));
                      }
                  }),
                  qint64(settledText.size()) / 2);
    }
    // The real clock has to be back before the next part. With the one that runs ahead, a file
    // written just now might count as settled.
    TIniFile::SetClock(previous);

    // A file changed just now is read every time: another change within the same clock tick might leave
    // size and times as they are.
    const QString path = Path();
    const QByteArray filler = "[Big]\r\n" + QByteArray("Key=Value of some length\r\n").repeated(4000);
    const QByteArray head = "[A]\r\nk=one\r\n";
    ASSERT_TRUE(WriteRaw(path, head + filler));
    const qint64 size = head.size() + filler.size();
    const QString A = QStringLiteral("A");
    const QString k = QStringLiteral("k");
    TIniFile ini(path);
    EXPECT_GE(bytesRead([&] { EXPECT_EQ(ini.ReadString(A, k, QString()), QStringLiteral("one")); }), size);
    // The same read once more, and it again costs the whole file: the content is too fresh to be
    // kept.
    EXPECT_GE(bytesRead([&] { EXPECT_EQ(ini.ReadString(A, k, QString()), QStringLiteral("one")); }), size);

    // Another writer changes it in place to the same size and sets the old modification time again.
    {
        // ReadWrite does not truncate, so this stays the same file with the same length; three
        // letters at offset 7 are replaced by three others.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        ASSERT_TRUE(file.seek(head.indexOf("one")));
        ASSERT_EQ(file.write("two"), 3);
        // The bytes must reach the system before the time is set. Left in QFile's buffer, they
        // would be written at close and give the file a new modification time.
        file.flush();
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(ini.ReadString(A, k, QString()), QStringLiteral("two"));
    // Replaced by a file of the same size.
    ASSERT_TRUE(WriteRaw(path, "[A]\r\nk=new\r\n" + filler));
    EXPECT_EQ(ini.ReadString(A, k, QString()), QStringLiteral("new"));
    // Its own writes.
    EXPECT_TRUE(ini.WriteString(A, k, QStringLiteral("own")));
    EXPECT_EQ(ini.ReadString(A, k, QString()), QStringLiteral("own"));
    // Gone, and back.
    ASSERT_TRUE(QFile::remove(path));
    // A file that has gone must not be answered from what was read before; it reads as empty and
    // gives the default, and the next read finds it again.
    EXPECT_EQ(ini.ReadString(A, k, QStringLiteral("none")), QStringLiteral("none"));
    ASSERT_TRUE(WriteRaw(path, head));
    EXPECT_EQ(ini.ReadString(A, k, QString()), QStringLiteral("one"));
}

// A load should take memory for the file's real size. A buffer of the full size limit for each
// small file would pass the other tests unnoticed, so here the address space is limited until such
// a buffer cannot be had.
TEST_F(IniFixture, LoadingTakesMemoryForTheFileNotForTheLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    // GCC announces the address sanitizer by this macro, Clang by __has_feature. The latter is
    // tested in a nested #if because a preprocessor that lacks it could not parse the call in the
    // same condition.
    GTEST_SKIP() << "the address sanitizer needs more address space than the test allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer needs more address space than the test allows";
#endif
#endif
    const QString path = Path();
    ASSERT_TRUE(WriteRaw(path, "[A]\r\nk=v\r\n"));
    // In a child process whose address space may grow by less than the limit of a settings file.
    const pid_t child = ::fork();
    // The limit is set in a child because a lowered one would hinder the rest of the test program.
    ASSERT_GE(child, 0);
    // The child reports only by its exit code and leaves by _exit, so it neither returns into the
    // test runner nor runs the exit handlers copied from the parent.
    if (child == 0) {
        // Stays 3 when the memory figures cannot be read, so a test that measured nothing does not
        // pass as a success.
        int code = 3;
        // The first number in this file is the total size of the process in pages.
        std::ifstream statm("/proc/self/statm");
        qint64 pages = 0;
        if (statm >> pages) {
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            // What the process has now plus half the limit: plenty for a file of ten bytes, too
            // little for one buffer of MaxIniFileSize.
            limit.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + MaxIniFileSize / 2);
            ::setrlimit(RLIMIT_AS, &limit);
            try {
                TMemIniFile mem(path);
                // Both classes are loaded under the same limit, and both values must be right for
                // exit code 0.
                TIniFile file(path);
                code = mem.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()) == QStringLiteral("v")
                               && file.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString())
                                      == QStringLiteral("v")
                           ? 0
                           : 1;
            } catch (const std::bad_alloc&) {
                code = 2;
            }
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal end, so a crash of the child is told apart
    // first.
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong value, 2: out of memory, 3: no memory figures";
}

// The reported size cannot be trusted as the amount to read: it is 0 for some files that have
// content, and for a device without an end. The reader has to go on to the end or to the limit,
// whichever comes first.
TEST_F(IniFixture, FilesThatReportNoSizeAreReadToTheirEndOrTheLimit)
{
    // A file of the kernel reports no size and is read whole.
    const QString kernel = QStringLiteral("/proc/sys/kernel/ostype");
    if (QFile::exists(kernel)) {
        // The kernel's text ends in a bare LF and comes out with CR LF. It is a stray line and no
        // header, so the file has no sections.
        EXPECT_EQ(TMemIniFile(kernel).ToBytes(), QByteArray("Linux\r\n"));
        EXPECT_TRUE(TIniFile(kernel).ReadSections().isEmpty());
    }
    // One without an end is too large. (Nothing is written here: a failure must not reach the device.)
    TMemIniFile endless(QStringLiteral("/dev/zero"));
    EXPECT_TRUE(endless.ToBytes().isEmpty());
    // Fails although nothing was changed, unlike a missing file, where UpdateFile succeeds. The
    // failed load is remembered, so that the empty copy is never saved over a file that was not
    // read.
    EXPECT_FALSE(endless.UpdateFile());
    EXPECT_TRUE(endless.LastError().contains(QStringLiteral("too large"))) << endless.LastError().toStdString();
    EXPECT_TRUE(TIniFile(QStringLiteral("/dev/zero")).ReadSections().isEmpty());
}

TYPED_TEST(IniBothTest, AFailedWriteReportsAndLeavesTheOldFile)
{
    // The name is taken by a folder: nothing can be read, nothing is written.
    ASSERT_TRUE(QDir(this->FDir.path()).mkpath(QStringLiteral("taken.ini/sub")));
    // The folder at this name holds another one, so it cannot simply be replaced by a file; the
    // last check of this part makes sure its content survived.
    TypeParam taken(this->Path(QStringLiteral("taken.ini")));
    EXPECT_TRUE(taken.ReadSections().isEmpty());
    const bool written = taken.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    // One class may fail at the write and the other only at UpdateFile. Either will do, but one of
    // the two must say so. The same form is used in the tests below.
    EXPECT_FALSE(written && taken.UpdateFile());
    EXPECT_FALSE(taken.LastError().isEmpty());
    EXPECT_TRUE(QFileInfo(this->Path(QStringLiteral("taken.ini/sub"))).isDir());

    // The folder is missing.
    TypeParam nowhere(this->Path(QStringLiteral("missing/settings.ini")));
    const bool ok = nowhere.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(ok && nowhere.UpdateFile());
    // The word is part of the path, so a message that names the file or its folder is enough.
    // Missing folders are not created.
    EXPECT_TRUE(nowhere.LastError().contains(QStringLiteral("missing"))) << nowhere.LastError().toStdString();
}

// The folder may not be changed, but the file in it still could be. The write has to fail all the
// same, so falling back to overwriting the file in place would break this test.
TYPED_TEST(IniBothTest, ReadOnlyFolderKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const QString folder = this->Path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/settings.ini");
    ASSERT_TRUE(WriteRaw(path, "[A]\r\nk=old\r\n"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    TypeParam ini(path);
    const bool ok = ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
    EXPECT_FALSE(ok && ini.UpdateFile());
    EXPECT_FALSE(ini.LastError().isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArray("[A]\r\nk=old\r\n"));
    // The owner needs the write permission again, or the temporary folder could not be cleared at
    // the end.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TYPED_TEST(IniBothTest, HugeAndBinaryFilesAreReadSafely)
{
    // Too large for a settings file: reads empty and is never replaced.
    const QString huge = this->Path(QStringLiteral("huge.ini"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content is valid, so only the size can be the reason for an empty read. A chunk is
        // 10,240 bytes, and the loop stops at the first one that passes the limit.
        const QByteArray chunk = QByteArray("[S]\r\nk=1\r\n").repeated(1024);
        while (file.size() <= MaxIniFileSize)
            ASSERT_EQ(file.write(chunk), chunk.size());
    }
    const qint64 hugeSize = QFileInfo(huge).size();
    {
        TypeParam ini(huge);
        EXPECT_TRUE(ini.ReadSections().isEmpty());
        const bool ok = ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
        EXPECT_FALSE(ok && ini.UpdateFile());
        EXPECT_TRUE(ini.LastError().contains(QStringLiteral("too large"))) << ini.LastError().toStdString();
    }
    // Had the few lines in memory been saved, the file would have shrunk to them.
    EXPECT_EQ(QFileInfo(huge).size(), hugeSize);

    // Binary bytes: NULs, bytes that are not UTF-8, a lone CR. The program's own key still works, and the
    // foreign lines come back byte for byte.
    const QString binary = this->Path(QStringLiteral("binary.ini"));
    static const char junkBytes[] = "\x00\x01\xFF\xFE=\x80\x81\r\r\x00[x";
    // The length is given because the bytes begin with NUL, where a plain C string would end; the
    // 1 taken off is the literal's own closing NUL.
    const QByteArray junk(junkBytes, sizeof junkBytes - 1);
    // The value of k is broken UTF-8: C3 calls for a continuation byte and 28, a "(", is none. It
    // reads as the replacement character and "(", yet the raw bytes must stay in the file when
    // another key is written.
    ASSERT_TRUE(WriteRaw(binary, junk + "\r\n[S]\r\nk=\xC3\x28\r\n" + junk + "\r\n"));
    TypeParam ini(binary);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("\uFFFD("));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("S"), QStringLiteral("j"), QStringLiteral("ok")));
    EXPECT_TRUE(ini.UpdateFile());
    // The junk line has a "=" and so counts as the section's last entry: the new key follows it.
    EXPECT_EQ(ReadAll(binary), junk + "\r\n[S]\r\nk=\xC3\x28\r\n" + junk + "\r\nj=ok\r\n");
}

// This check is stricter than the classes themselves: they keep stray lines and binary bytes and
// read around them, while here such a line is reported with its number.
TEST_F(IniFixture, AFileThatHoldsAnythingButSettingsIsTold)
{
    struct TCase
    {
        const char* Name;
        QByteArray Text;
        const char* Damage; // a part of the reason; empty when the text is a settings file
    };
    // Comments and blank lines may stand anywhere, but an entry needs a section above it. Text
    // that is not UTF-8 is no damage; control characters other than tab and line ends are. The NUL
    // row gives its length, 12, because the literal would otherwise be cut at the NUL.
    const TCase cases[] = {
        {"empty", "", ""},
        {"comments and blanks only", "; a note\r\n\r\n# another\n", ""},
        {"sections, entries, comments, a mark and both line ends",
         "\xEF\xBB\xBF; note\r\n[A]\r\n k = v \r\n\t\n[B]\nEmpty=\n;x\n[C]", ""},
        {"not UTF-8 in a value", "[A]\r\nk=\xE9t\xE9\r\n", ""},
        {"NUL byte", QByteArray("[A]\r\nk=v\0w\r\n", 12), "line 2 holds binary data"},
        {"control character", "[A]\r\nk=\x1B[0m\r\n", "line 2 holds binary data"},
        {"carriage return inside a line", "[A]\rk=v\r\n", "line 1 holds binary data"},
        {"text without sections", "some words\nmore words\n", "line 1 is neither"},
        {"entry before any section", "k=v\n[A]\n", "line 1 is an entry outside any section"},
        {"line without a key", "[A]\n=v\n", "line 2 is neither"},
        {"stray line among entries", "[A]\nk=v\nnot an entry\n", "line 3 is neither"},
        {"half a header", "[A\nk=v\n", "line 1 is neither"},
    };
    for (const TCase& c : cases) {
        const QString damage = IniTextDamage(c.Text);
        // Any text contains the empty string, so the rows without damage need a check of their
        // own.
        if (*c.Damage == '\0')
            EXPECT_TRUE(damage.isEmpty()) << c.Name << ": " << damage.toStdString();
        else
            EXPECT_TRUE(damage.contains(QLatin1String(c.Damage))) << c.Name << ": " << damage.toStdString();
    }

    // Files: a missing one is no damage; a folder, a huge file and garbage are.
    EXPECT_TRUE(IniFileDamage(Path(QStringLiteral("missing.ini"))).isEmpty());
    // An empty name is treated like a missing file.
    EXPECT_TRUE(IniFileDamage(QString()).isEmpty());
    ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral("folder.ini"))));
    EXPECT_FALSE(IniFileDamage(Path(QStringLiteral("folder.ini"))).isEmpty());
    ASSERT_TRUE(WriteRaw(Path(), "[A]\r\nk=v\r\n"));
    EXPECT_TRUE(IniFileDamage(Path()).isEmpty());
    // The start of a program file.
    ASSERT_TRUE(WriteRaw(Path(), QByteArray::fromHex("7F454C46020101000000")));
    EXPECT_FALSE(IniFileDamage(Path()).isEmpty());
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit, made without writing any content. The size has to be the reason
        // given, not the bytes inside.
        ASSERT_TRUE(file.resize(MaxIniFileSize + 1));
    }
    EXPECT_TRUE(IniFileDamage(Path()).contains(QLatin1String("too large")));
}
