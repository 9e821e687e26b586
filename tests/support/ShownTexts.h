// What a window shows the user, as text, and a check of its numbers and dates against the user's formats.
#pragma once

#include "platform/SysUtils.h"

#include <QString>
#include <QStringList>

class QWidget;

// Every text the window draws as it stands: labels, fields, list and table cells, headers, status bars, and
// in each chart its axis labels and titles, the marks of its points, its labelled markers and its legend.
// Hidden widgets and pages draw nothing, so the caller shows the page whose texts it wants.
QStringList ShownTexts(QWidget* aWindow);

// The numbers and dates among aTexts that are not written as the formats aFS say, each as
// "<token> in \"<text>\"": a number must use the decimal separator and no other separator between its digits;
// a date or a time must read as the short or long date format, the short or long time format, or both
// joined by a blank. A token right behind a letter (a version "V2.0.4", a name "TOT1") is no number; tokens
// listed in aNotNumbers (a firmware version in a sentence, say) are passed over as well.
QStringList FormatFaults(const QStringList& aTexts, const TFormatSettings& aFS, const QStringList& aNotNumbers = {});
