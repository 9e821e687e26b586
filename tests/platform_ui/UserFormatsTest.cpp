// The user's locale as a test stands one in, and the check the window tests use to find the numbers and
// dates a window writes in another format than the user's.
#include "platform/DateUtils.h"
#include "platform/UserLocale.h"
#include "platform/ui/Charts.h"
#include "support/ShownTexts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct TFormatCase
{
    const char* Locale;
    const char* Text;
    bool Fault;
};

} // namespace

TEST(UserLocaleTest, AStandInLocaleGivesTheUsersFormatsAndQtsDefaultForItsLifetime)
{
    const TFormatSettings before = UserFormatSettings();
    const QLocale defaultBefore;
    {
        const TScopedUserLocale german(QLocale(QStringLiteral("de_DE")));
        EXPECT_EQ(UserLocale().name(), "de_DE");
        EXPECT_EQ(QLocale().name(), "de_DE");
        EXPECT_EQ(UserFormatSettings().DecimalSeparator, u',');
        EXPECT_EQ(UserFormatSettings().ShortDateFormat, TFormatSettings::FromLocale(QLocale(QStringLiteral("de_DE"))).ShortDateFormat);
        EXPECT_EQ(FloatToStr(3.5), "3,5");
        {
            const TScopedUserLocale hungarian(QLocale(QStringLiteral("hu_HU")));
            EXPECT_EQ(DateToStr(EncodeDate(2026, 12, 13)), "2026. 12. 13.");
        }
        EXPECT_EQ(DateToStr(EncodeDate(2026, 12, 13)), "13.12.26");
    }
    EXPECT_EQ(UserFormatSettings().DecimalSeparator, before.DecimalSeparator);
    EXPECT_EQ(UserFormatSettings().ShortDateFormat, before.ShortDateFormat);
    EXPECT_EQ(QLocale().name(), defaultBefore.name());
}

// A locale that chooses no region (C) writes dates in its English form ("17 Dec 2026"): with a language chosen, the
// user's dates are written as that language writes them, while numbers keep the locale's form. A locale with a
// region keeps its own dates whatever the language.
TEST(UserLocaleTest, UnderTheCLocaleDatesFollowTheLanguageChosen)
{
    struct TCase
    {
        const char* Locale;
        const char* Language;
        const char* Date;
        const char* Long;
    };
    const TCase cases[] = {
        {"C", "", "17 Dec 2026", "Thursday, 17 December 2026"},
        {"C", "de", "17.12.26", "Donnerstag, 17. Dezember 2026"},
        {"C", "hu", "2026. 12. 17.", "2026. december 17., csütörtök"},
        {"de_DE", "hu", "17.12.26", "Donnerstag, 17. Dezember 2026"},
    };
    const TDateTime day = EncodeDate(2026, 12, 17);
    for (const TCase& c : cases) {
        const TScopedUserLocale user(QLocale(QString::fromLatin1(c.Locale)));
        SetUserLanguage(QString::fromLatin1(c.Language));
        EXPECT_EQ(DateToStr(day), QString::fromUtf8(c.Date)) << c.Locale << " " << c.Language;
        EXPECT_EQ(FormatDateTime(UserFormatSettings().LongDateFormat, day), QString::fromUtf8(c.Long))
            << c.Locale << " " << c.Language;
        EXPECT_EQ(FloatToStr(3.5), QLocale(QString::fromLatin1(c.Locale)).language() == QLocale::C ? "3.5" : "3,5")
            << c.Locale << " " << c.Language;
        SetUserLanguage(QString());
    }
}

TEST(FormatFaultsTest, NumbersAndDatesOutOfTheUsersFormatsAreFound)
{
    const TFormatCase cases[] = {
        // Decimal separators.
        {"de_DE", "3,612 m", false},
        {"de_DE", "3.612 m", true},
        {"de_DE", "P05=0.300m", true},
        {"de_DE", "P05=0,300m", false},
        {"hu_HU", "20,000", false},
        {"hu_HU", "3.830 m", true},
        {"C", "0,80", true},
        {"C", "0.80", false},
        {"C", "1,234.5", true},
        {"de_DE", "12", false},
        // A number behind a letter is a name or a version, not a number.
        {"de_DE", "TOT1: 3,5 l", false},
        {"de_DE", "V2.0.4", false},
        {"de_DE", "Tank height (1.1.1)", false},
        {"de_DE", "Node [00] - [97.973C.000320] Y320", false},
        // Dates in the short or long date format, alone or with a time.
        {"de_DE", "01.09.24", false},
        {"de_DE", "2024-09-01", true},
        {"de_DE", "2026.12.13", true},
        {"de_DE", "13 Dec 2026", true},
        {"C", "13 Dec 2026", false},
        {"C", "13 Dec 2026 15:21:09", false},
        {"hu_HU", "2026. 12. 13.", false},
        {"hu_HU", "2026.12.13", true},
        {"hu_HU", "2026. 12. 13. 9:05:03", false},
        {"de_DE", "Sonntag, 13. Dezember 2026", false},
        // Times.
        {"de_DE", "15:21:09", false},
        {"de_DE", "15:21.09", true},
        {"C", "Last update: 15:21:09", false},
    };
    for (const TFormatCase& c : cases) {
        const TFormatSettings fs = TFormatSettings::FromLocale(QLocale(QString::fromLatin1(c.Locale)));
        const QStringList faults = FormatFaults({QString::fromUtf8(c.Text)}, fs);
        EXPECT_EQ(!faults.isEmpty(), c.Fault) << c.Locale << ": " << c.Text << " -> " << faults.join('|').toStdString();
    }
    // A token the caller names is passed over.
    const TFormatSettings german = TFormatSettings::FromLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_TRUE(FormatFaults({QStringLiteral("firmware 1.15")}, german, {QStringLiteral("1.15")}).isEmpty());
}

TEST(ShownTextsTest, TheTextsOfTheWindowAndOfItsChartsAreCollected)
{
    const TScopedUserLocale german(QLocale(QStringLiteral("de_DE")));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Level: 3,5 m")));
    auto* chart = new TChart(&window);
    layout->addWidget(chart);
    chart->BottomAxis()->SetMinMax(0, 2);
    TChartAxis* markers = chart->AddCustomAxis(true, false, QStringLiteral("markers"));
    markers->SetMinMax(0, 2);
    markers->AddCustomLabel(1.5, QStringLiteral("P04=1,500m"));
    window.resize(500, 400);
    window.show();
    chart->Replot();
    const QStringList texts = ShownTexts(&window);
    EXPECT_TRUE(texts.contains("Level: 3,5 m")) << texts.join('|').toStdString();
    // The chart's tick labels are in the user's format, as is its labelled marker.
    EXPECT_TRUE(texts.contains("0,5") || texts.contains("1,5")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("P04=1,500m")) << texts.join('|').toStdString();
    EXPECT_TRUE(FormatFaults(texts, UserFormatSettings()).isEmpty());
}
