// The language of the user interface, switched while the program runs. The program speaks English; every
// translation it carries is a Qt translation file "tarox_<language>.qm" among its resources. Choosing a
// language installs its translator, so that every open window is told to retranslate itself, and keeps the
// choice in the registry value "LocalizerExt" of the program's key, where the next start finds it.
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

private:
    void ScanLanguages();
    void UpdateMenuChecks();

    QString FFolder;
    QString FRegistryKey;
    std::vector<TLocalizerLanguage> FLanguages;
    Cardinal FCurrentLocale = EnglishLocaleID;
    std::unique_ptr<QTranslator> FTranslator;
    // Qt's own translation of the same language, when carried.
    std::unique_ptr<QTranslator> FQtTranslator;
    QMenu* FMenu = nullptr;
    // The context of the menu's connections: freeing it cuts them when the localizer goes first.
    std::unique_ptr<QObject> FConnections;
};
