#include "platform/ui/Localizer.h"

#include "platform/Registry.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

const char* const TKLocalizerOnFly::ParameterTextsContext = "ParameterTexts";

namespace {
const QString LocalizerValue = QStringLiteral("LocalizerExt");

Cardinal LocaleIDOf(const QLocale& locale)
{
    struct Known
    {
        QLocale::Language language;
        Cardinal id;
    };
    static const Known known[] = {
        {QLocale::English, 0x0409}, {QLocale::German, 0x0407},  {QLocale::Hungarian, 0x040E},
        {QLocale::French, 0x040C},  {QLocale::Spanish, 0x0C0A}, {QLocale::Italian, 0x0410},
        {QLocale::Polish, 0x0415},  {QLocale::Czech, 0x0405},   {QLocale::Russian, 0x0419},
        {QLocale::Chinese, 0x0804}, {QLocale::Slovak, 0x041B},  {QLocale::Romanian, 0x0418},
    };
    for (const Known& k : known)
        if (k.language == locale.language())
            return k.id;
    return 0x10000u + static_cast<Cardinal>(locale.language());
}
} // namespace

TKLocalizerOnFly::TKLocalizerOnFly(TComponent* AOwner) : TComponent(AOwner), FFolder(QStringLiteral(":/translations"))
{
    ScanLanguages();
}

TKLocalizerOnFly::~TKLocalizerOnFly()
{
    FConnections.reset();
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    if (FQtTranslator)
        QCoreApplication::removeTranslator(FQtTranslator.get());
}

void TKLocalizerOnFly::SetTranslationsFolder(const QString& Folder)
{
    FFolder = Folder;
    ScanLanguages();
}

void TKLocalizerOnFly::ScanLanguages()
{
    FLanguages.clear();
    TLocalizerLanguage english;
    english.LocaleID = EnglishLocaleID;
    english.EnglishName = QStringLiteral("English");
    english.NativeName = QStringLiteral("English");
    FLanguages.push_back(english);

    static const QRegularExpression pattern(QStringLiteral("^tarox_([A-Za-z]{2,3}(?:_[A-Za-z]{2})?)\\.qm$"));
    std::vector<TLocalizerLanguage> found;
    const QStringList files = QDir(FFolder).entryList({QStringLiteral("tarox_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QRegularExpressionMatch match = pattern.match(file);
        if (!match.hasMatch())
            continue;
        const QLocale locale(match.captured(1));
        if (locale.language() == QLocale::C || locale.language() == QLocale::English)
            continue;
        TLocalizerLanguage language;
        language.LocaleID = LocaleIDOf(locale);
        language.Code = match.captured(1);
        language.EnglishName = QLocale::languageToString(locale.language());
        // The name as a menu item shows it, capitalised ("magyar" is "Magyar" there).
        language.NativeName = locale.nativeLanguageName();
        if (!language.NativeName.isEmpty())
            language.NativeName[0] = language.NativeName[0].toUpper();
        language.FileName = QDir(FFolder).filePath(file);
        if (std::none_of(found.begin(), found.end(),
                         [&](const TLocalizerLanguage& l) { return l.LocaleID == language.LocaleID; }))
            found.push_back(language);
    }
    std::sort(found.begin(), found.end(),
              [](const TLocalizerLanguage& a, const TLocalizerLanguage& b) { return a.EnglishName < b.EnglishName; });
    FLanguages.insert(FLanguages.end(), found.begin(), found.end());
}

void TKLocalizerOnFly::InitRegistry(const QString& Key)
{
    FRegistryKey = Key;
    if (Key.isEmpty())
        return;
    TRegistry registry;
    if (!registry.OpenKey(Key, false))
        return;
    const QString code = registry.ReadString(LocalizerValue);
    for (const TLocalizerLanguage& language : FLanguages)
        if (language.Code == code) {
            const QString key = FRegistryKey;
            // Switching to the stored language need not write it back.
            FRegistryKey.clear();
            SetCurrentLocale(language.LocaleID);
            FRegistryKey = key;
            return;
        }
}

bool TKLocalizerOnFly::SetCurrentLocale(Cardinal LocaleID)
{
    auto it = std::find_if(FLanguages.begin(), FLanguages.end(),
                           [&](const TLocalizerLanguage& l) { return l.LocaleID == LocaleID; });
    if (it == FLanguages.end())
        return false;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> qtTranslator;
    if (!it->FileName.isEmpty()) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(it->FileName))
            return false;
        // Qt's own texts (the message boxes' standard buttons, the file dialog) when the translations carry
        // them beside the program's.
        const QString qtFile = QDir(FFolder).filePath(QStringLiteral("qtbase_%1.qm").arg(it->Code));
        qtTranslator = std::make_unique<QTranslator>();
        if (!QFile::exists(qtFile) || !qtTranslator->load(qtFile))
            qtTranslator.reset();
    }
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    if (FQtTranslator)
        QCoreApplication::removeTranslator(FQtTranslator.get());
    FTranslator = std::move(translator);
    FQtTranslator = std::move(qtTranslator);
    // Installing (or removing) a translator tells every window to retranslate itself.
    if (FQtTranslator)
        QCoreApplication::installTranslator(FQtTranslator.get());
    if (FTranslator)
        QCoreApplication::installTranslator(FTranslator.get());
    FCurrentLocale = LocaleID;
    if (!FRegistryKey.isEmpty()) {
        TRegistry registry;
        if (registry.OpenKey(FRegistryKey, true))
            registry.WriteString(LocalizerValue, it->Code);
    }
    UpdateMenuChecks();
    if (OnLanguageChanged)
        OnLanguageChanged(this);
    return true;
}

QString TKLocalizerOnFly::TranslatedText(const QString& Key) const
{
    if (!FTranslator || Key.isEmpty())
        return QString();
    return FTranslator->translate(ParameterTextsContext, Key.toUtf8().constData());
}

void TKLocalizerOnFly::FillLanguageMenu(QMenu* Menu)
{
    FConnections = std::make_unique<QObject>();
    FMenu = Menu;
    Menu->clear();
    auto* group = new QActionGroup(Menu);
    group->setExclusive(true);
    for (const TLocalizerLanguage& language : FLanguages) {
        QAction* action = Menu->addAction(language.NativeName);
        action->setCheckable(true);
        action->setData(language.LocaleID);
        group->addAction(action);
        const Cardinal id = language.LocaleID;
        QObject::connect(action, &QAction::triggered, FConnections.get(), [this, id] { SetCurrentLocale(id); });
    }
    QObject::connect(Menu, &QObject::destroyed, FConnections.get(), [this, Menu] {
        if (FMenu == Menu)
            FMenu = nullptr;
    });
    UpdateMenuChecks();
}

void TKLocalizerOnFly::UpdateMenuChecks()
{
    if (!FMenu)
        return;
    for (QAction* action : FMenu->actions())
        action->setChecked(action->data().toUInt() == FCurrentLocale);
}
