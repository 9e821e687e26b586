// Every translated language held against English. A text that never went through the translations shows the
// same in every language: so a text a window shows in German (or Hungarian) at the same place as in English (the
// same widget, list column, menu, chart part or message) and the same there is left over, whether or not the
// translation sources know it. A text is not left over when nothing in it could be translated: when every word
// of it is a number or holds a digit (a parameter number such as P26, a model name such as LN330, a date, a
// port), is a unit, is one of the device's own names (its tag, descriptor, message; a file's name), or is a word
// that the language writes as English does, which the test names with why.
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

    // Units: the unit texts the program shows ("cuft/min", "mA"), each of whose words stands in any language.
    TLanguageCross(const std::vector<TSameWord>& SameWords, const QStringList& Units);

    // Names that are the device's or the user's own (a tag, a descriptor, a file's name), shown as they are.
    void AddOwnNames(const QStringList& Names);

    // Holds every language the sweep saw against English; the texts left over, one line each.
    QStringList Compare(const TLanguageSweep& Sweep);
    // Per language the texts compared (shown at a place English showed too) and those left over,
    // "de 1180 compared, 0 left over; hu 1176 compared, 0 left over".
    QString Counts() const;

    // Whether Text (in the language Code) says nothing a translation could change.
    bool Excused(const QString& Code, const QString& Text) const;

private:
    std::map<QString, std::set<QString>> FSameWords;
    std::set<QString> FUnitWords;
    std::set<QString> FUnits;
    QStringList FOwnNames;
    struct TCount
    {
        int Compared = 0;
        int LeftOver = 0;
    };
    std::map<QString, TCount> FCounts;
};
