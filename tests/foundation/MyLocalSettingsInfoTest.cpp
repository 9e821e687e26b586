/*
 * Tests an object holding a mode, two formats and four separators. The fixture replaces the source
 * of locale settings with its own Locale field, so in automatic mode the object takes values the
 * test controls, while in manual mode it keeps what a setter or an XML element gave it. Snapshot
 * gathers that state into one comparable value. The XML tests follow three paths: writing the
 * element, loading it into the object, and reading it into plain variables. Manual mode has to be
 * set before a setter is used, since setters refuse in automatic mode.
 */
#include "foundation/MyLocalSettingsInfo.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include "support/QStringPrinter.h"

// Stands outside the anonymous namespace because googletest finds PrintTo by argument-dependent
// lookup, and QChar is a type of the global namespace.
static void PrintTo(const QChar& c, std::ostream* os)
{
    *os << '\'' << QString(c).toStdString() << '\'';
}

namespace {

TFormatSettings GermanLike()
{
    TFormatSettings s;
    s.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    s.LongTimeFormat = QStringLiteral("hh:mm:ss");
    s.DecimalSeparator = QLatin1Char(',');
    s.ListSeparator = QLatin1Char(';');
    s.DateSeparator = QLatin1Char('.');
    s.TimeSeparator = QLatin1Char(':');
    return s;
}

// Runs every test against a locale the test controls.
class LocalSettingsTest : public ::testing::Test
{
protected:
    // This body runs before the members are destroyed, so the lambda that captured this is taken
    // out while Locale still exists, and no later test can call into a dead fixture.
    ~LocalSettingsTest() override { SetLocaleFormatSettingsSource(FPrevious); }

    struct Values
    {
        TMyLocalSettingsMode mode;
        QString dateFormat, timeFormat;
        QChar decimal, list, date, time;
        bool operator==(const Values&) const = default;
        friend void PrintTo(const Values& v, std::ostream* os)
        {
            *os << (v.mode == LSMode_Auto ? "Auto" : "Manual") << " [" << v.dateFormat.toStdString() << "] ["
                << v.timeFormat.toStdString() << "] [" << QString(v.decimal).toStdString() << "] ["
                << QString(v.list).toStdString() << "] [" << QString(v.date).toStdString() << "] ["
                << QString(v.time).toStdString() << "]";
        }
    };
    static Values Snapshot(const TMyLocalSettingsInfo& s)
    {
        // The initialisers are matched to the members of Values by position. Four of them are
        // QChar, so swapped separators would compile and show only as wrong comparisons; the
        // tables of expected values rely on the same order.
        return {s.LocalSettingsMode(), s.DateFormat(),    s.TimeFormat(),   s.DecimalSeparator(),
                s.ListItemSeparator(), s.DateSeparator(), s.TimeSeparator()};
    }

    // The caller has to keep the returned document, because pugixml nodes are handles into it.
    // EXPECT_TRUE is used because ASSERT_TRUE returns without a value and would not compile in a
    // function that returns one.
    static pugi::xml_document Parse(const char* text)
    {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(text)) << text;
        return doc;
    }
    static std::string Serialize(const pugi::xml_node& node)
    {
        std::ostringstream out;
        node.print(out, "", pugi::format_raw);
        return out.str();
    }

private:
    // Installed before anything below is made.
    TLocaleFormatSettingsSource FPrevious = SetLocaleFormatSettingsSource([this] { return Locale; });

protected:
    // The installed lambda hands out a copy of this field on each call, so a test changes the
    // locale by writing here. It has to stand before Info, because members are built in
    // declaration order and a new Info is automatic and takes its values from the locale.
    TFormatSettings Locale = GermanLike();
    TOwnedPtr<TMyLocalSettingsInfo> Info = CreateOwned<TMyLocalSettingsInfo>(nullptr);
};

} // namespace

TEST_F(LocalSettingsTest, AutomaticModeFollowsTheLocale)
{
    EXPECT_EQ(Info->LocalSettingsMode(), LSMode_Auto);
    EXPECT_EQ(Snapshot(*Info), (Values{LSMode_Auto, QStringLiteral("dd.MM.yyyy"), QStringLiteral("hh:mm:ss"),
                                       QLatin1Char(','), QLatin1Char(';'), QLatin1Char('.'), QLatin1Char(':')}));

    Info->SetLocalSettingsMode(LSMode_Manual);
    EXPECT_TRUE(Info->SetDecimalSeparator(QLatin1Char('.')));
    EXPECT_EQ(Info->DecimalSeparator(), QLatin1Char('.'));
    // Manual mode ignores the locale until it is left.
    Locale.ListSeparator = QLatin1Char(',');
    Info->RefreshValues();
    EXPECT_EQ(Info->ListItemSeparator(), QLatin1Char(';'));
    // Leaving manual mode rereads the locale by itself: the manual '.' gives way to ',', and the
    // list separator changed in Locale earlier now shows up as ','.
    Info->SetLocalSettingsMode(LSMode_Auto);
    EXPECT_EQ(Info->DecimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(Info->ListItemSeparator(), QLatin1Char(','));

    Locale.DecimalSeparator = QLatin1Char('.');
    Info->RefreshValues();
    EXPECT_EQ(Info->DecimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(TMyLocalSettingsInfo::GetUserActualFormatSettings().DecimalSeparator, QLatin1Char('.'));

    // Going to manual keeps the present values; the program defaults do not change the mode.
    Info->SetLocalSettingsMode(LSMode_Manual);
    EXPECT_EQ(Info->DecimalSeparator(), QLatin1Char('.'));
    Info->InitDefaultLocalSettings();
    EXPECT_EQ(Snapshot(*Info), (Values{LSMode_Manual, QStringLiteral("yyyy.mm.dd"), QStringLiteral("h:mm:ss"),
                                       QLatin1Char(','), QLatin1Char(';'), QLatin1Char('.'), QLatin1Char(':')}));
}

TEST_F(LocalSettingsTest, SettersStoreOnlyChangedAcceptedValuesInManualMode)
{
    // Braced initialisers are evaluated from left to right, so the six results stand in the order
    // of the calls. Each value differs from the fixture's present one, because setting an equal
    // value answers false as well.
    const auto trySetAll = [](TMyLocalSettingsInfo& s) {
        return std::vector<bool>{
            s.SetDateFormat(QStringLiteral("yyyy/mm/dd")), s.SetTimeFormat(QStringLiteral("h.mm")),
            s.SetDecimalSeparator(QLatin1Char('.')),       s.SetListItemSeparator(QLatin1Char(':')),
            s.SetDateSeparator(QLatin1Char('-')),          s.SetTimeSeparator(QLatin1Char(' '))};
    };
    const Values before = Snapshot(*Info);
    EXPECT_EQ(trySetAll(*Info), std::vector<bool>(6, false));
    EXPECT_EQ(Snapshot(*Info), before);

    Info->SetLocalSettingsMode(LSMode_Manual);
    Values manualBefore = before;
    manualBefore.mode = LSMode_Manual;
    EXPECT_FALSE(Info->SetDecimalSeparator(QLatin1Char(','))); // the present one
    EXPECT_FALSE(Info->SetDecimalSeparator(QLatin1Char('x')));
    EXPECT_FALSE(Info->SetTimeFormat(QStringLiteral("hh:nn")));
    EXPECT_FALSE(Info->SetDateFormat(QString()));
    EXPECT_FALSE(Info->SetListItemSeparator(QLatin1Char('-')));
    EXPECT_EQ(Snapshot(*Info), manualBefore);

    EXPECT_EQ(trySetAll(*Info), std::vector<bool>(6, true));
    EXPECT_EQ(Snapshot(*Info), (Values{LSMode_Manual, QStringLiteral("yyyy/mm/dd"), QStringLiteral("h.mm"),
                                       QLatin1Char('.'), QLatin1Char(':'), QLatin1Char('-'), QLatin1Char(' ')}));
}

TEST_F(LocalSettingsTest, FormatChecks)
{
    // The letters d, m and y pass in either case and in varying order and number, and separators
    // may be missing altogether. Apart from the empty string, each refused example holds a
    // character that is not accepted: h, a quote or an underscore.
    for (const char* ok : {"yyyy.mm.dd", "dd/mm/yyyy", "d mmm yyyy", "YYYY-MM-DD", "d\\m;y:", "yyyymmdd"})
        EXPECT_TRUE(Info->CheckDateFormatIsOk(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"", "yyyy-mm-dd hh", "dd.mm.yyyy'", "ddd_mm"})
        EXPECT_FALSE(Info->CheckDateFormatIsOk(QString::fromLatin1(bad))) << bad;

    // The letters h, m and s pass in either case, and the word AMPM may stand in front or behind.
    // It must be unbroken: the slash in AM/PM or a missing last letter makes the format fail.
    for (const char* ok : {"h:mm:ss", "hh:mm", "h:mm AMPM", "h:mm ampm", "AMPM h:mm", "HH.MM,SS;\\/"})
        EXPECT_TRUE(Info->CheckTimeFormatIsOk(QString::fromLatin1(ok))) << ok;
    // The word AMPM has to stand where its A is: letters between an A and a later AMPM are not allowed.
    for (const char* bad :
         {"", "hh:nn", "h:mm:ss x", "h:mm AM/PM", "h:mm AMP", "Ah:mm AMPM", "h:mm AMxxAMPM", "h:mm A"})
        EXPECT_FALSE(Info->CheckTimeFormatIsOk(QString::fromLatin1(bad))) << bad;
}

TEST_F(LocalSettingsTest, SeparatorChecks)
{
    const struct
    {
        bool (TMyLocalSettingsInfo::*check)(QChar) const;
        QString allowed;
    } checks[] = {
        {&TMyLocalSettingsInfo::CheckDecimalSeparatorIsOk, QStringLiteral(",.;")},
        {&TMyLocalSettingsInfo::CheckListItemSeparatorIsOk, QStringLiteral(",.;\\/:")},
        {&TMyLocalSettingsInfo::CheckDateSeparatorIsOk, QStringLiteral(".,;\\/: -")},
        {&TMyLocalSettingsInfo::CheckTimeSeparatorIsOk, QStringLiteral(".:,;\\/ ")},
    };
    // Beside the permitted characters this holds near misses. QChar(0) would pass if a search
    // through a zero-terminated set took the terminator for a member, and U+FF0C is the fullwidth
    // comma, which must not be taken for ','.
    const QString candidates = QStringLiteral(",.;\\/: -_xX0\t'\"|") + QChar(0) + QChar(0xFF0C);
    for (const auto& c : checks)
        for (const QChar candidate : candidates)
            EXPECT_EQ((Info.get()->*c.check)(candidate), c.allowed.contains(candidate))
                << c.allowed.toStdString() << " / " << QString(candidate).toStdString();
    EXPECT_TRUE(CharInCharSet(QLatin1Char('b'), u"abc"));
    EXPECT_FALSE(CharInCharSet(QLatin1Char('b'), u""));
}

TEST_F(LocalSettingsTest, SeparatorsFoundInFormats)
{
    // The '#' marks the output as untouched, so the failing calls below can show that they leave
    // it alone.
    QChar found = QLatin1Char('#');
    EXPECT_TRUE(Info->GetDateSeparatorFromDateFormatStr(QStringLiteral("yyyy-mm.dd"), found));
    EXPECT_EQ(found, QLatin1Char('-'));
    EXPECT_TRUE(Info->GetDateSeparatorFromDateFormatStr(QStringLiteral("d mmm yyyy"), found));
    EXPECT_EQ(found, QLatin1Char(' '));
    found = QLatin1Char('#');
    EXPECT_FALSE(Info->GetDateSeparatorFromDateFormatStr(QStringLiteral("yyyymmdd"), found));
    EXPECT_FALSE(Info->GetDateSeparatorFromDateFormatStr(QString(), found));
    EXPECT_EQ(found, QLatin1Char('#'));

    EXPECT_TRUE(Info->GetTimeSepratorFromTimeFormatStr(QStringLiteral("h mm:ss"), found));
    EXPECT_EQ(found, QLatin1Char(' '));
    found = QLatin1Char('#');
    // A '-' separates dates but not times, so this format holds no time separator at all.
    EXPECT_FALSE(Info->GetTimeSepratorFromTimeFormatStr(QStringLiteral("hhmm-ss"), found));
    EXPECT_EQ(found, QLatin1Char('#'));
}

TEST_F(LocalSettingsTest, WritesTheLocalSettingsElementInItsAttributeOrder)
{
    pugi::xml_document doc;
    pugi::xml_node header = doc.append_child("Header");
    header.append_child("Title").text().set("t");
    Info->SetLocalSettingsMode(LSMode_Manual);
    Info->InitDefaultLocalSettings();
    // Has to follow the defaults, which would overwrite it. DateSeparator stays "." while the
    // format uses spaces, a difference the written element must preserve.
    Info->SetDateFormat(QStringLiteral("d mmm yyyy"));
    EXPECT_TRUE(AddLocalSettingsToXMLNode(Info.get(), header));
    EXPECT_EQ(Serialize(header), "<Header><Title>t</Title><LocalSettings DecimalSeparator=\",\" "
                                 "ListItemSeparator=\";\" DateFormat=\"d mmm yyyy\" DateSeparator=\".\" "
                                 "TimeFormat=\"h:mm:ss\" TimeSeparator=\":\"/></Header>");

    // Nothing to write into, or nothing to write: no element.
    EXPECT_FALSE(AddLocalSettingsToXMLNode(nullptr, header));
    EXPECT_FALSE(AddLocalSettingsToXMLNode(Info.get(), pugi::xml_node()));
    EXPECT_FALSE(Info->GetSettingsInXMLNode(header.child("Title").first_child()));
    EXPECT_EQ(std::distance(header.children("LocalSettings").begin(), header.children("LocalSettings").end()), 1);

    // What is written is read back as written.
    auto reader = CreateOwned<TMyLocalSettingsInfo>(nullptr);
    EXPECT_TRUE(reader->LoadSettingsFromXMLNode(header));
    // The date separator "." comes back although the format alone would give a space, so a written
    // separator takes precedence over a derived one. Loading also takes the reader from automatic
    // to manual mode.
    EXPECT_EQ(Snapshot(*reader), Snapshot(*Info));
}

TEST_F(LocalSettingsTest, LoadTakesCheckedValuesAndDerivesMissingSeparators)
{
    // Kept values are those of the fixture's locale. In the first case '-' comes out of yyyy-mm-dd
    // and '.' out of h.mm. In the second neither format has a separator, so the present '.' and
    // ':' remain. In the third "#*" gives its first character, '#'.
    const struct
    {
        const char* xml;
        Values expected;
    } cases[] = {
        {R"(<LocalSettings DecimalSeparator="." ListItemSeparator="," DateFormat="yyyy-mm-dd" TimeFormat="h.mm"/>)",
         {LSMode_Manual, "yyyy-mm-dd", "h.mm", '.', ',', '-', '.'}},
        {R"(<LocalSettings DecimalSeparator="." ListItemSeparator="," DateFormat="yyyymmdd" TimeFormat="hhmm"/>)",
         {LSMode_Manual, "yyyymmdd", "hhmm", '.', ',', '.', ':'}},
        // Separators are taken as written, unchecked; refused values keep the present ones.
        {R"(<LocalSettings DecimalSeparator="x" ListItemSeparator="|" DateFormat="yyyy-mm-dd hh" DateSeparator="#*"
                           TimeFormat="hh:nn" TimeSeparator="h"/>)",
         {LSMode_Manual, "dd.MM.yyyy", "hh:mm:ss", ',', ';', '#', 'h'}},
        // Missing formats are skipped; the separators then follow the present formats.
        {R"(<Header><Title/><LocalSettings DecimalSeparator=";" ListItemSeparator="/"/></Header>)",
         {LSMode_Manual, "dd.MM.yyyy", "hh:mm:ss", ';', '/', '.', ':'}},
    };
    for (const auto& c : cases) {
        auto s = CreateOwned<TMyLocalSettingsInfo>(nullptr);
        const pugi::xml_document doc = Parse(c.xml);
        EXPECT_TRUE(s->LoadSettingsFromXMLNode(doc.document_element())) << c.xml;
        EXPECT_EQ(Snapshot(*s), c.expected) << c.xml;
    }
}

TEST_F(LocalSettingsTest, DamagedElementsAreRefusedAndChangeNothing)
{
    // Element names are case-sensitive, and both DecimalSeparator and ListItemSeparator must be
    // present and non-empty. An empty date or time separator stops only the loader, while one
    // beyond the Basic Multilingual Plane stops the reader too.
    const struct
    {
        const char* xml;
        bool readerAccepts; // the reader takes no date or time separators
    } cases[] = {
        {R"(<Header><Title/></Header>)", false},
        {R"(<Header><localsettings DecimalSeparator="." ListItemSeparator=","/></Header>)", false},
        {R"(<LocalSettings ListItemSeparator="," DateFormat="yyyy-mm-dd"/>)", false},
        {R"(<LocalSettings DecimalSeparator="." DateFormat="yyyy-mm-dd"/>)", false},
        {R"(<LocalSettings DecimalSeparator="" ListItemSeparator="," DateFormat="yyyy-mm-dd"/>)", false},
        {R"(<LocalSettings DecimalSeparator="." ListItemSeparator="" DateFormat="yyyy-mm-dd"/>)", false},
        {R"(<LocalSettings DecimalSeparator="." ListItemSeparator="," DateFormat="yyyy-mm-dd" DateSeparator=""/>)",
         true},
        {R"(<LocalSettings DecimalSeparator="." ListItemSeparator="," TimeFormat="h.mm" TimeSeparator=""/>)", true},
        // A separator outside the Basic Multilingual Plane (U+1D11E) would leave half a surrogate pair.
        {"<LocalSettings DecimalSeparator=\".\" ListItemSeparator=\",\" DateFormat=\"yyyy-mm-dd\" "
         "DateSeparator=\"\xF0\x9D\x84\x9E\"/>",
         false},
        {"<LocalSettings DecimalSeparator=\".\" ListItemSeparator=\",\" TimeFormat=\"h.mm\" "
         "TimeSeparator=\"\xF0\x9D\x84\x9E:\"/>",
         false},
        {"<LocalSettings DecimalSeparator=\"\xF0\x9D\x84\x9E\" ListItemSeparator=\",\"/>", false},
        {"<LocalSettings DecimalSeparator=\".\" ListItemSeparator=\"\xF0\x9D\x84\x9E\"/>", false},
    };
    // Info is shared by all cases, so a partly applied load would show at once. The mode is
    // compared too, which means a refused load has to leave the object automatic.
    const Values before = Snapshot(*Info);
    for (const auto& c : cases) {
        const pugi::xml_document doc = Parse(c.xml);
        EXPECT_FALSE(Info->LoadSettingsFromXMLNode(doc.document_element())) << c.xml;
        EXPECT_EQ(Snapshot(*Info), before) << c.xml;

        QChar decimal = u'#', list = u'#';
        QString dateFormat = QStringLiteral("keep"), timeFormat = QStringLiteral("keep");
        EXPECT_EQ(ReadLocalSettingsFromXMLNode(doc.document_element(), decimal, list, dateFormat, timeFormat),
                  c.readerAccepts)
            << c.xml;
        if (!c.readerAccepts) {
            EXPECT_EQ(std::tuple(decimal, list, dateFormat, timeFormat),
                      std::tuple(QChar(u'#'), QChar(u'#'), QStringLiteral("keep"), QStringLiteral("keep")))
                << c.xml;
        }
    }
    EXPECT_FALSE(Info->LoadSettingsFromXMLNode(pugi::xml_node()));
    EXPECT_EQ(Snapshot(*Info), before);
}

TEST_F(LocalSettingsTest, ReaderTakesTheFilesOwnValuesUnchecked)
{
    const pugi::xml_document doc = Parse(R"(<Root><Header><Title>x</Title>
        <LocalSettings DecimalSeparator="x" ListItemSeparator="|+" DateFormat="dd_mm" TimeFormat=""/>
        </Header></Root>)");
    QChar decimal, list;
    // Starts non-empty to show that an empty TimeFormat attribute is stored as an empty string and
    // not skipped.
    QString dateFormat, timeFormat = QStringLiteral("before");
    const pugi::xml_node header = doc.document_element().child("Header");
    ASSERT_TRUE(ReadLocalSettingsFromXMLNode(header, decimal, list, dateFormat, timeFormat));
    // The loader refuses a decimal separator 'x' and an underscore in a date format, but both pass
    // here; "|+" is cut to its first character.
    EXPECT_EQ(std::tuple(decimal, list, dateFormat, timeFormat),
              std::tuple(QChar(u'x'), QChar(u'|'), QStringLiteral("dd_mm"), QString()));
    // The element itself works too; the element two levels down is not searched for.
    EXPECT_TRUE(ReadLocalSettingsFromXMLNode(header.child("LocalSettings"), decimal, list, dateFormat, timeFormat));
    EXPECT_FALSE(ReadLocalSettingsFromXMLNode(doc.document_element(), decimal, list, dateFormat, timeFormat));
    EXPECT_FALSE(ReadLocalSettingsFromXMLNode(pugi::xml_node(), decimal, list, dateFormat, timeFormat));
}

TEST_F(LocalSettingsTest, AssignCopiesModeAndValues)
{
    auto manual = CreateOwned<TMyLocalSettingsInfo>(nullptr);
    manual->SetLocalSettingsMode(LSMode_Manual);
    manual->SetDecimalSeparator(QLatin1Char('.'));
    manual->SetDateFormat(QStringLiteral("yyyy/mm/dd"));
    Info->Assign(manual.get());
    EXPECT_EQ(Snapshot(*Info), Snapshot(*manual));

    // An automatic source hands over the present locale, not its stale values.
    auto automatic = CreateOwned<TMyLocalSettingsInfo>(nullptr);
    // Changed after automatic was built, when the locale still said ','. The ';' expected below
    // therefore shows that the locale was read again.
    Locale.DecimalSeparator = QLatin1Char(';');
    Info->Assign(automatic.get());
    EXPECT_EQ(Info->LocalSettingsMode(), LSMode_Auto);
    EXPECT_EQ(Info->DecimalSeparator(), QLatin1Char(';'));
}
