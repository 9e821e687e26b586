// Every language held against the others, in both directions.
// - A translated language against English: a text that never went through the translations shows the same in
//   every language, so a text a window shows in German (or Hungarian) at the same place as in English (the same
//   widget, list column, menu, chart part or message) and the same there is left over, whether or not the
//   translation sources know it.
// - English against the translated languages: an English text holding a word that only the German or Hungarian
//   translations hold (compared without accents: "sebesseg" is the Hungarian "sebesség"), or a letter English
//   does not use, is left over too.
// A text is not left over when nothing in it could be translated: when every word of it is a number or holds a
// digit (a parameter number such as P26, a model name such as LN330, a date, a port), is one of the device's
// own names (its tag, descriptor, message; a file's name), or is a word that the language writes as English
// does, which the test names with why. A unit is excused only where it stands as a unit: the whole text
// ("cuft/min"), behind a number ("12.5 cuft/min"), in brackets ("Flow [cuft/min]") or as a choice's caption
// ("cuft/min=3"); a unit's word anywhere else ("Unit", "Hour" as a label) is a word like any other. The rows of
// a log stand in the language of their moment: the sweep leaves them alone in the log, and nowhere else.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

class TLanguageSweep;

class TLanguageCross
{
public:
    // A word a language writes as English does; Code "" for every language.
    struct TSameWord
    {
        const char* Code;
        const char* Word;
        const char* Why;
    };

    // Units: the unit texts the program shows ("cuft/min", "mA").
    TLanguageCross(const std::vector<TSameWord>& SameWords, const QStringList& Units);

    // Names that are the device's or the user's own (a tag, a descriptor, a file's name), shown as they are.
    void AddOwnNames(const QStringList& Names);

    // Holds every language the sweep saw against the others; the texts left over, one line each.
    QStringList Compare(const TLanguageSweep& Sweep);
    // Per language the texts compared and those left over, "de 1180 compared, 0 left over; en 1203 compared, 0
    // left over; hu 1176 compared, 0 left over" (English: its texts held against the other languages' words).
    QString Counts() const;

    // Whether Text (in the language Code) says nothing a translation could change.
    bool Excused(const QString& Code, const QString& Text) const;
    // The word of an English text that belongs to another language (Why: which, or the letter), or empty.
    QString ForeignWord(const TLanguageSweep& Sweep, const QString& Text, QString* Why = nullptr) const;

private:
    // Text without the device's own names and without the units that stand as units in it.
    QString Rest(const QString& Text) const;
    bool Same(const QString& Code, const QString& Word) const;

    std::map<QString, std::set<QString>> FSameWords;
    std::set<QString> FUnits;
    int FLongestUnit = 0;
    QStringList FOwnNames;
    struct TCount
    {
        int Compared = 0;
        int LeftOver = 0;
    };
    std::map<QString, TCount> FCounts;
};
