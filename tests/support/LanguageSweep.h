// The sweep of every text the windows show after a language switch. A test opens its windows, switches the
// language as the user does and hands each window to Sweep(), which collects what the window shows: its title,
// the texts of its widgets, the captions and cells of its lists, its menus, the legends and axis titles of its
// charts, what it paints itself and the filters of its file dialogs. Each text is checked against the program's
// translation sources:
// - in a translated language no text is an English source text that has a translation of its own there (a
//   text with no translation of its own, such as a unit symbol, a parameter number or a value, is left alone);
// - in English no text is a translation of another language that English writes otherwise;
// - no text is cut: its width in its widget's font fits the room the widget gives it, and what stands around
//   the widget does not hide it. This holds for captions and labels, outcome lines, the cells of lists and
//   tables (an elided cell is cut; a wrapped one where its row does not hold its lines) and the messages of
//   status bars.
// What each language showed where is kept, for holding the languages against each other (LanguageCross.h).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>

class QWidget;

class TLanguageSweep
{
public:
    // The translation sources "tarox_<code>.ts" in Folder; LeftAlone: texts that stay as they are in every
    // language although a translation source has them translated somewhere (the test names them, with why).
    explicit TLanguageSweep(const QString& Folder, const QStringList& LeftAlone = {});
    ~TLanguageSweep();
    TLanguageSweep(const TLanguageSweep&) = delete;
    TLanguageSweep& operator=(const TLanguageSweep&) = delete;

    // Lists (by object name) whose rows are records of what happened, each written in the language of its
    // moment (a log): their rows are left as they stand there, and only there.
    void SetRecordLists(const QStringList& Names) { FRecordLists = Names; }

    // The language the windows show from now on: "en", or the code of a translation source ("de", "hu").
    void SetLanguage(const QString& Code);
    const QString& Language() const { return FLanguage; }
    // The codes of the translation sources found.
    QStringList Translations() const;

    // Everything Window shows now of itself and its visible children.
    void Sweep(QWidget* Window);
    // The same, and then every page of its tab controls in turn (nested ones too), each brought up as the user
    // brings it up; Settle runs after each page change (the window may read what the page shows). The pages
    // shown before are shown again.
    void SweepPages(QWidget* Window, const std::function<void()>& Settle = {});
    // One text shown at Where (a text the test reaches itself).
    void Check(const QString& Text, const QString& Where);

    // Every fault found so far, one line each, in the order found; each fault once.
    const QStringList& Faults() const { return FFaults; }
    void ClearFaults();
    // How many distinct texts were seen in each language, "de 1180, en 1203, hu 1176".
    QString Counts() const;
    int Seen(const QString& Code) const;
    // What a language showed, by the place it showed it (its widget's path, and the list column, menu or chart
    // part: the same in every language), each text as the user reads it.
    using TShown = std::map<QString, std::set<QString>>;
    const TShown& Shown(const QString& Code) const;
    // Whether Word (any case) is a word of the program's own English texts (the devices' parameter lists not
    // counted).
    bool EnglishWord(const QString& Word) const;
    // The translated languages whose translations hold Word, compared without case and accents ("sebesseg"
    // is the Hungarian "sebesség" with its accents dropped).
    QStringList LanguagesOfWord(const QString& Word) const;

private:
    struct TTables;
    struct TCollector;

    // The events waiting handled, and what they changed laid out.
    static void Settle();
    void Text(const QString& Text, const QString& Where);
    void Cut(const QString& Text, const QString& Where, int Need, int Room);
    // A word of a translated language shown with a plain capital where the translations accent it.
    void AccentsKept(const QString& Text, const QString& Where);
    void Fault(const QString& Line);

    std::unique_ptr<TTables> FTables;
    QString FLanguage = QStringLiteral("en");
    QStringList FRecordLists;
    // The pages of tab controls swept in the language now shown.
    std::set<const QWidget*> FPagesSwept;
    QStringList FFaults;
    std::set<QString> FFaultSet;
    std::map<QString, std::set<QString>> FSeen;
    std::map<QString, TShown> FShown;
};

// A word without the accents of its letters, in lower case ("Sebesség" gives "sebesseg").
QString WithoutAccents(const QString& Word);
