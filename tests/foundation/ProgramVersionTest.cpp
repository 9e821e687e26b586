/*
 * Checks how a file version becomes text, how Unix seconds become a fractional day count, and how
 * a trailing character is trimmed. Fixed inputs pin the rules, and the running program's version
 * and link date are compared with the build's constants.
 */
#include "foundation/ProgramVersion.h"

#include "BuildInfo.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include "support/QStringPrinter.h"

TEST(ProgramVersionTest, VersionText)
{
    EXPECT_EQ(FormatFileVersion(TFileVersionParts{2, 5, 0, 211}), QStringLiteral("2.5.0.211"));
    // A zero part keeps its place as 0, while an absent version gives an empty text.
    EXPECT_EQ(FormatFileVersion(TFileVersionParts{65535, 0, 65535, 1}), QStringLiteral("65535.0.65535.1"));
    EXPECT_EQ(FormatFileVersion(std::nullopt), QString());

    EXPECT_EQ(GetProgramFileVersion(), QStringLiteral("%1.%2.%3.%4")
                                           .arg(TAROX_VERSION_MAJOR)
                                           .arg(TAROX_VERSION_MINOR)
                                           .arg(TAROX_VERSION_PATCH)
                                           .arg(TAROX_VERSION_TWEAK));
}

TEST(ProgramVersionTest, LinkDateCountsUtcSecondsAsDaysSince1899)
{
    EXPECT_DOUBLE_EQ(UnixSecondsToLinkDate(0), 25569.0);
    // 2024-03-01 18:00:00 UTC, with no time-zone conversion.
    const Int64 seconds = QDateTime(QDate(2024, 3, 1), QTime(18, 0), QTimeZone::utc()).toSecsSinceEpoch();
    // Whole days plus the time of day as a fraction: 25569 + 19783 days = 45352, and 18 of 24
    // hours = 0.75.
    EXPECT_DOUBLE_EQ(UnixSecondsToLinkDate(seconds), 45352.75);

    EXPECT_DOUBLE_EQ(GetProgramLinkDate(), UnixSecondsToLinkDate(TAROX_BUILD_EPOCH));
}

TEST(ProgramVersionTest, TrimRight)
{
    const struct
    {
        QString text;
        char c;
        QString expected;
    } cases[] = {
        {QStringLiteral("AB  "), ' ', QStringLiteral("AB")},
        {QStringLiteral("   "), ' ', QString()},
        {QString(), ' ', QString()},
        {QStringLiteral(" A B "), ' ', QStringLiteral(" A B")},
        {QStringLiteral("AB\t "), ' ', QStringLiteral("AB\t")},
        {QStringLiteral("12.500"), '0', QStringLiteral("12.5")},
        // The 8-bit code 0xA0 is the no-break space.
        {QStringLiteral("AB") + QChar(0xA0) + QChar(0xA0), '\xA0', QStringLiteral("AB")},
        {QStringLiteral("AB") + QChar(0x20A0), '\xA0', QStringLiteral("AB") + QChar(0x20A0)},
    };
    // Only the run at the very end goes. U+20A0 shares its low byte with 0xA0 and must stay, so
    // the comparison has to use the whole UTF-16 unit.
    for (const auto& c : cases)
        EXPECT_EQ(TrimRightChar(c.text, c.c), c.expected) << c.text.toStdString();
    EXPECT_EQ(TrimRightSpaces(QStringLiteral("AB  ")), QStringLiteral("AB"));
    EXPECT_EQ(TrimRightSpaces(QStringLiteral("  ")), QString());
}
