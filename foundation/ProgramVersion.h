// The program's own version and link date, and two small text routines.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <optional>

struct TFileVersionParts
{
    Word Major = 0;
    Word Minor = 0;
    Word Release = 0;
    Word Build = 0;
};

// "Major.Minor.Release.Build" in decimal; an empty text when there is no version.
QString FormatFileVersion(const std::optional<TFileVersionParts>& Version);

// The program's version, for example "2.1.0.0".
QString GetProgramFileVersion();

// The program's build time as a date-time: seconds since 1970-01-01 00:00 UTC / 86400 + 25569, with no
// time-zone conversion.
TDateTime GetProgramLinkDate();
TDateTime UnixSecondsToLinkDate(Int64 Seconds);

// The text without the character repeated at its end; the character compares by its 8-bit code.
QString TrimRightChar(const QString& S, char C);
// TrimRightChar with the blank.
QString TrimRightSpaces(const QString& S);
