// The language of the user interface, switched while the program runs. The program speaks English; every
// translation it carries is a Qt translation file "tarox_<language>.qm" among its resources. Every text the
// program asks to be translated passes through the localizer's translator, which remembers which source text
// each answer came from. Choosing a language puts the texts that the open windows show and that came from a
// translation into the new language at once (captions, buttons, menus, tool tips, list headers and items,
// chart and axis titles), then tells every window to retranslate itself (QEvent::LanguageChange) for the texts it
// builds from values; a text that is data (a value, a user's entry) is left as it is. The choice is kept in
// the registry value "LocalizerExt" of the program's key, where the next start finds it.
#pragma once

#include "platform/Classes.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QObject;
class QTranslator;

struct TLocalizerLanguage
{
    // The Windows locale id of the language (0x0409 English); languages outside the known table get an id
    // of their own above 0xFFFF.
    Cardinal LocaleID = 0;
    // "de", "hu"; empty for the program's own English.
    QString Code;
    QString EnglishName;
    QString NativeName;
    // The translation file; empty for English.
    QString FileName;
};

class TKLocalizerOnFly : public TComponent
{
public:
    explicit TKLocalizerOnFly(TComponent* AOwner);
    ~TKLocalizerOnFly() override;

    // Where the translation files are looked for (":/translations" unless a test names another folder).
    void SetTranslationsFolder(const QString& Folder);

    // Sets the registry key that keeps the choice and switches to the language stored there (when the
    // program carries it). An empty key stores nothing.
    void InitRegistry(const QString& Key);

    // English first, then the translations found, sorted by English name.
    const std::vector<TLocalizerLanguage>& Languages() const { return FLanguages; }
    Cardinal NativeLocale() const { return EnglishLocaleID; }
    Cardinal CurrentLocale() const { return FCurrentLocale; }
    // Switches the user interface; false (and nothing changed) for a language the program does not carry
    // or a translation file that cannot be loaded.
    bool SetCurrentLocale(Cardinal LocaleID);

    // The translated text of a key of the parameter texts ("<list>.P07_Name"); empty when there is none.
    QString TranslatedText(const QString& Key) const;

    // Fills the menu with one checkable item per language; choosing one switches to it.
    void FillLanguageMenu(QMenu* Menu);

    // Raised after every switch, once the windows have been told.
    TNotifyEvent OnLanguageChanged;

    static constexpr Cardinal EnglishLocaleID = 0x0409;
    // The translation context of the parameter names and descriptions.
    static const char* const ParameterTextsContext;

    // The text Shown, which came from a translation asked for while the language Locale was chosen, in the
    // language now chosen; Shown itself when it came from no translation. A text made from a translation with
    // placeholders (%1, %d, %0.2d ...) and values is made again from the new translation with the same values.
    // Where several sources gave the same text, the one whose context is a class of Where (or of its parents)
    // is taken.
    QString Retranslated(const QString& Shown, Cardinal Locale, const QObject* Where) const;

private:
    QString Retranslated(const QString& Shown, Cardinal Locale, const QObject* Where, int Depth) const;
    void ScanLanguages();
    void UpdateMenuChecks();
    // Puts the texts of every open window that came from a translation into the language now chosen.
    void RetranslateShownTexts(Cardinal OldLocale);

    QString FFolder;
    QString FRegistryKey;
    std::vector<TLocalizerLanguage> FLanguages;
    Cardinal FCurrentLocale = EnglishLocaleID;
    // The translator the application asks: it answers through the language's translators and remembers
    // the sources of its answers.
    class TSourceTranslator;
    std::unique_ptr<TSourceTranslator> FSourceTranslator;
    std::unique_ptr<QTranslator> FTranslator;
    // Qt's own translation of the same language, when carried.
    std::unique_ptr<QTranslator> FQtTranslator;
    QMenu* FMenu = nullptr;
    // The context of the work queued after a switch, for when the windows have taken it.
    std::unique_ptr<QObject> FQueue;
    // The context of the menu's connections: freeing it cuts them when the localizer goes first.
    std::unique_ptr<QObject> FConnections;
};
