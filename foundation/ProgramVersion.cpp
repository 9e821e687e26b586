/*
 * Gives the version and build time fixed at build as text and date-time, and cuts repeated
 * characters off the end of a text.
 */
#include "foundation/ProgramVersion.h"

#include "BuildInfo.h"

QString FormatFileVersion(const std::optional<TFileVersionParts>& Version)
{
    if (!Version)
        return {};
    return QStringLiteral("%1.%2.%3.%4")
        .arg(Version->Major)
        .arg(Version->Minor)
        .arg(Version->Release)
        .arg(Version->Build);
}

QString GetProgramFileVersion()
{
    // "+ 0" keeps a version without all four parts (an empty macro) compiling as 0.
    return FormatFileVersion(
        TFileVersionParts{static_cast<Word>(TAROX_VERSION_MAJOR + 0), static_cast<Word>(TAROX_VERSION_MINOR + 0),
                          static_cast<Word>(TAROX_VERSION_PATCH + 0), static_cast<Word>(TAROX_VERSION_TWEAK + 0)});
}

TDateTime UnixSecondsToLinkDate(Int64 Seconds)
{
    // A day has 86400 seconds and 25569 is the day number of the Unix epoch: 43200 gives 0.5 +
    // 25569 = 25569.5, noon of that day.
    return static_cast<double>(Seconds) / 86400.0 + 25569.0;
}

TDateTime GetProgramLinkDate()
{
    return UnixSecondsToLinkDate(static_cast<Int64>(TAROX_BUILD_EPOCH));
}

QString TrimRightChar(const QString& S, char C)
{
    // The cast keeps codes above 127 positive where char is signed.
    const QChar trimmed(static_cast<uchar>(C));
    qsizetype length = S.size();
    while (length > 0 && S.at(length - 1) == trimmed)
        --length;
    return S.left(length);
}

QString TrimRightSpaces(const QString& S)
{
    return TrimRightChar(S, ' ');
}
