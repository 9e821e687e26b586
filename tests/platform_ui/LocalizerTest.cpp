/*
 * Tests switching the language at run time: which languages are offered, how a choice is stored
 * and found again, and how texts already set in widgets change with it. The fixture gives each
 * test its own temporary folder with a registry file and three translation files, of which only
 * the German one is a real translation. Tests that call SetTranslationsFolder use those files; the
 * others use the translations the program carries. Where a key is used, the folder is set before
 * InitRegistry, because that call switches to the stored language at once. Translations are
 * installed for the whole application, so what translate() returns depends on the localizer being
 * alive.
 */
#include "platform/ui/Localizer.h"

#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

namespace {
// A window that counts the retranslation requests it gets.
class TCountingWidget : public QWidget
{
public:
    int changes = 0;

protected:
    // The event goes on to QWidget after counting, so the widget still reacts to it as usual.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

struct LocalizerFixture : ::testing::Test
{
    // Google Test builds a new fixture for each test, so no stored choice carries over from one
    // test to the next.
    QTemporaryDir dir;
    QString translations;

    void SetUp() override
    {
        // The storage is redirected before a test body runs, so keys written by the tests go to
        // the temporary folder.
        TRegistry::SetStorageFileName(dir.filePath(QStringLiteral("registry.ini")));
        translations = dir.filePath(QStringLiteral("translations"));
        QDir().mkpath(translations);
        QFile::copy(QStringLiteral(TAROX_TEST_DATA_DIR "/tarox_de.qm"), translations + QStringLiteral("/tarox_de.qm"));
        // A damaged translation and a file that names no language.
        ASSERT_TRUE(WriteRaw(translations + QStringLiteral("/tarox_hu.qm"), "not a translation"));
        ASSERT_TRUE(WriteRaw(translations + QStringLiteral("/tarox_xx.qm"), "not a language"));
    }
    // Runs before the member `dir` is destroyed, so the storage name stops pointing into the
    // folder while it still exists.
    void TearDown() override { TRegistry::SetStorageFileName(QString()); }
};
} // namespace

TEST_F(LocalizerFixture, ListsTheLanguagesItCarries)
{
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(translations);
    QStringList names;
    for (const TLocalizerLanguage& language : localizer->Languages())
        names << language.EnglishName;
    // English is listed although it has no file here, and Hungarian although its file is damaged:
    // being listed does not mean that a language can be loaded. The xx file is left out.
    EXPECT_EQ(names, (QStringList{QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Hungarian")}));
    EXPECT_EQ(localizer->CurrentLocale(), 0x0409u);
    EXPECT_EQ(localizer->NativeLocale(), 0x0409u);
}

TEST_F(LocalizerFixture, SwitchingRetranslatesAndIsRemembered)
{
    const QString key = QStringLiteral("Software\\Qelmaro\\TaroxV2_QJV");
    // Declared outside the inner block, so the window outlives the localizer.
    TCountingWidget window;
    {
        TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
        localizer->SetTranslationsFolder(translations);
        // Nothing is stored under the key yet, so the language stays English and the first menu
        // entry is the checked one.
        localizer->InitRegistry(key);
        int changed = 0;
        localizer->OnLanguageChanged = [&](TObject*) { ++changed; };
        QMenu menu;
        localizer->FillLanguageMenu(&menu);
        ASSERT_EQ(menu.actions().size(), 3);
        EXPECT_TRUE(menu.actions()[0]->isChecked());

        menu.actions()[1]->trigger(); // German
        // Delivers the waiting LanguageChange events now, since no event loop runs here. The
        // window may get more than one, hence the check for at least one, while OnLanguageChanged
        // must fire exactly once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(localizer->CurrentLocale(), 0x0407u);
        EXPECT_EQ(changed, 1);
        EXPECT_GE(window.changes, 1);
        EXPECT_TRUE(menu.actions()[1]->isChecked());
        EXPECT_EQ(QCoreApplication::translate("LocalizerTest", "Hello"), QStringLiteral("Hallo"));
        EXPECT_EQ(localizer->TranslatedText(QStringLiteral("DevQelLN330_ParameterList.P07_Name")),
                  QStringLiteral("Messbereich"));
        // An unknown name gives an empty string, not the name itself.
        EXPECT_EQ(localizer->TranslatedText(QStringLiteral("DevQelLN330_ParameterList.P08_Name")), QString());

        // A damaged translation changes nothing.
        EXPECT_FALSE(localizer->SetCurrentLocale(0x040E));
        EXPECT_FALSE(localizer->SetCurrentLocale(0x0999));
        EXPECT_EQ(localizer->CurrentLocale(), 0x0407u);
        EXPECT_EQ(changed, 1);
    }
    // The translator went with the localizer.
    EXPECT_EQ(QCoreApplication::translate("LocalizerTest", "Hello"), QStringLiteral("Hello"));

    TRegistry registry;
    // With false the key is not created, so opening it succeeds only because the localizer made
    // it. The choice is stored as the short code "de", not as the locale number.
    ASSERT_TRUE(registry.OpenKey(key, false));
    EXPECT_EQ(registry.ReadString(QStringLiteral("LocalizerExt")), QStringLiteral("de"));

    // The next start finds the choice.
    TOwnedPtr<TKLocalizerOnFly> next(Create<TKLocalizerOnFly>(nullptr));
    next->SetTranslationsFolder(translations);
    // Reads "de" and switches to German without a call to SetCurrentLocale.
    next->InitRegistry(key);
    EXPECT_EQ(next->CurrentLocale(), 0x0407u);
    next->SetCurrentLocale(0x0409);
    // After a switch to English the value reads as empty. This registry object was opened earlier
    // and still sees the change made through the localizer.
    EXPECT_EQ(registry.ReadString(QStringLiteral("LocalizerExt")), QString());
}

TEST_F(LocalizerFixture, RegistryKeysAndValues)
{
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(QStringLiteral("Software\\Missing"), false));
    EXPECT_FALSE(registry.WriteString(QStringLiteral("A"), QStringLiteral("1"))); // no key open
    // A name holding ']' is refused even though creating the key is allowed.
    EXPECT_FALSE(registry.OpenKey(QStringLiteral("Bad]Key"), true));
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\Software\\Qelmaro\\X"), true));
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("A")));
    EXPECT_TRUE(registry.WriteString(QStringLiteral("A"), QStringLiteral("v")));
    // The leading backslash used on opening makes no difference: the key is found without it.
    EXPECT_TRUE(registry.KeyExists(QStringLiteral("Software\\Qelmaro\\X")));
    EXPECT_EQ(registry.ReadString(QStringLiteral("A")), QStringLiteral("v"));
    EXPECT_TRUE(registry.DeleteValue(QStringLiteral("A")));
    // A missing value reads as an empty string; ValueExists is what tells it from a value stored
    // empty.
    EXPECT_EQ(registry.ReadString(QStringLiteral("A")), QString());
}

// A switch puts what the open windows show into the new language where it came from a translation, and leaves
// what is data (a value, what the user typed) alone; refilling a list is no new choice.
TEST_F(LocalizerFixture, ShownTextsFollowASwitchAndValuesStay)
{
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(translations);
    // Looks the text up at the moment of the call, so what is set below is English, while the
    // label made after the switch starts out in German.
    const auto tr = [](const char* Text) { return QCoreApplication::translate("LocalizerTest", Text); };

    // The window is never shown, yet its texts must follow the switch.
    QWidget window;
    window.setWindowTitle(tr("Device list"));
    auto* caption = new QLabel(tr("Level"), &window);
    auto* value = new QLabel(QStringLiteral("12.5 m"), &window);
    // The same English text from another context, in a group box: it takes that context's translation.
    auto* group = new QGroupBox(&window);
    // The context decides: this "Level" becomes "Pegel", while the caption above becomes
    // "Füllstand".
    auto* groupCaption = new QLabel(QCoreApplication::translate("QGroupBox", "Level"), group);
    auto* send = new QPushButton(tr("Send"), &window);
    send->setToolTip(tr("Hello"));
    auto* typed = new QLineEdit(&window);
    // The same word as on the button, but in an input field it counts as typed data: the button
    // turns to "Senden", this stays "Send".
    typed->setText(tr("Send"));
    auto* choice = new QComboBox(&window);
    choice->addItems({tr("Off"), tr("Level"), QStringLiteral("3.6mA")});
    choice->setCurrentIndex(1);
    auto* list = new QTreeWidget(&window);
    list->setHeaderLabels({tr("Distance"), tr("Level")});
    auto* row = new QTreeWidgetItem(list, QStringList{QStringLiteral("1.25"), tr("Off")});
    row->setCheckState(0, Qt::Checked);
    list->setCurrentItem(row);
    // Texts made from a translation and values; a value that is a translated text follows too.
    auto* made = new QLabel(tr("Device %1: %2").arg(QStringLiteral("07"), tr("Send")), &window);
    // The finished text is "Node [03] - LEVEL (12)". The switch has to recognise the pattern
    // behind it and put the same values into the German one, giving "Knoten [03] - LEVEL (12)".
    auto* formatted = new QLabel(Format(tr("Node [%0.2d] - %s (%d)"), {3, QStringLiteral("LEVEL"), 12}), &window);
    // A caption whose unit the window changed.
    auto* axis = new QLabel(tr("Distance [m]"), &window);
    // The text no longer equals any translated one as a whole, yet it must become "Abstand [ft]",
    // keeping the changed unit.
    axis->setText(axis->text().replace(QStringLiteral("[m]"), QStringLiteral("[ft]")));
    auto* choices = new QComboBox(&window);
    // Only the part before '=' is translated: "Off=0" becomes "Aus=0", and "4mA=4" stays.
    choices->addItems({tr("Off") + QStringLiteral("=0"), QStringLiteral("4mA=4")});
    QMenu menu;
    QAction* edit = menu.addAction(tr("Edit item"));
    // Connected after the widgets are filled, so only signals caused by the switches count. It
    // must stay 0, or a handler would take a new language for a choice by the user.
    int told = 0;
    QObject::connect(choice, &QComboBox::currentIndexChanged, choice, [&] { ++told; });
    QObject::connect(choice, &QComboBox::currentTextChanged, choice, [&] { ++told; });
    QObject::connect(list, &QTreeWidget::itemChanged, list, [&] { ++told; });

    // Reads the texts in a fixed order; the expected list below is matched by position, so a new
    // widget needs its entry at the same place in both.
    const auto shown = [&] {
        return QStringList{window.windowTitle(),
                           caption->text(),
                           value->text(),
                           groupCaption->text(),
                           send->text(),
                           send->toolTip(),
                           typed->text(),
                           choice->itemText(0),
                           choice->itemText(1),
                           choice->itemText(2),
                           list->headerItem()->text(0),
                           list->headerItem()->text(1),
                           row->text(0),
                           row->text(1),
                           edit->text(),
                           made->text(),
                           formatted->text(),
                           axis->text(),
                           choices->itemText(0),
                           choices->itemText(1)};
    };
    const QStringList english = shown();
    ASSERT_TRUE(localizer->SetCurrentLocale(0x0407));
    EXPECT_EQ(shown(),
              (QStringList{"Geräteliste", "Füllstand", "12.5 m", "Pegel", "Senden", "Hallo", "Send", "Aus", "Füllstand",
                           "3.6mA", "Abstand", "Füllstand", "1.25", "Aus", "Eintrag bearbeiten", "Gerät 07: Senden",
                           "Knoten [03] - LEVEL (12)", "Abstand [ft]", "Aus=0", "4mA=4"}));
    // A text set while German is chosen goes back to English too.
    auto* later = new QLabel(tr("Distance"), &window);
    ASSERT_TRUE(localizer->SetCurrentLocale(0x0409));
    // The way back must restore each text exactly, including those put together from a pattern and
    // values.
    EXPECT_EQ(shown(), english);
    EXPECT_EQ(later->text(), QStringLiteral("Distance"));
    EXPECT_EQ(choice->currentIndex(), 1);
    EXPECT_EQ(row->checkState(0), Qt::Checked);
    EXPECT_EQ(list->currentItem(), row);
    EXPECT_EQ(told, 0);
}

// The program's own translations: each language named in its own language in the menu, in English in the
// program settings.
TEST_F(LocalizerFixture, TheProgramCarriesGermanAndHungarian)
{
    // No folder is set, so the fixture's damaged Hungarian file plays no part here.
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    QStringList native;
    QStringList english;
    for (const TLocalizerLanguage& language : localizer->Languages()) {
        native << language.NativeName;
        english << language.EnglishName;
    }
    EXPECT_EQ(native, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Magyar")}));
    EXPECT_EQ(english, (QStringList{QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Hungarian")}));
    QMenu menu;
    localizer->FillLanguageMenu(&menu);
    QStringList items;
    for (QAction* item : menu.actions())
        items << item->text();
    EXPECT_EQ(items, native);
}

// Qt's own file dialog names a folder's type in the language chosen, in every language the program carries: the
// column read "Folder" in a Hungarian dialog.
TEST_F(LocalizerFixture, TheFileDialogsTypeColumnSpeaksTheLanguageChosen)
{
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    // One provider serves all languages, because type() translates its answer on each call.
    const QFileIconProvider icons;
    const QFileInfo folder(dir.path());
    ASSERT_TRUE(localizer->SetCurrentLocale(0x0409));
    const QString english = icons.type(folder);
    EXPECT_EQ(english, QStringLiteral("Folder"));
    for (const TLocalizerLanguage& language : localizer->Languages()) {
        if (language.LocaleID == 0x0409)
            continue;
        ASSERT_TRUE(localizer->SetCurrentLocale(language.LocaleID)) << language.EnglishName.toStdString();
        const QString shown = icons.type(folder);
        // Checked separately because an empty text would also differ from "Folder" and pass the
        // next line.
        EXPECT_FALSE(shown.isEmpty()) << language.EnglishName.toStdString();
        EXPECT_NE(shown, english) << language.EnglishName.toStdString();
    }
    localizer->SetCurrentLocale(0x0409);
}
