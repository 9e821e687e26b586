#include "platform/ui/Localizer.h"

#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

namespace {
// A window that counts the retranslation requests it gets.
class TCountingWidget : public QWidget
{
public:
    int changes = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

struct LocalizerFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString translations;

    void SetUp() override
    {
        TRegistry::SetStorageFileName(dir.filePath(QStringLiteral("registry.ini")));
        translations = dir.filePath(QStringLiteral("translations"));
        QDir().mkpath(translations);
        QFile::copy(QStringLiteral(TAROX_TEST_DATA_DIR "/tarox_de.qm"), translations + QStringLiteral("/tarox_de.qm"));
        // A damaged translation and a file that names no language.
        WriteRaw(translations + QStringLiteral("/tarox_hu.qm"), "not a translation");
        WriteRaw(translations + QStringLiteral("/tarox_xx.qm"), "not a language");
    }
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
    EXPECT_EQ(names, (QStringList{QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Hungarian")}));
    EXPECT_EQ(localizer->CurrentLocale(), 0x0409u);
    EXPECT_EQ(localizer->NativeLocale(), 0x0409u);
}

TEST_F(LocalizerFixture, SwitchingRetranslatesAndIsRemembered)
{
    const QString key = QStringLiteral("Software\\Qelmaro\\TaroxV2_QJV");
    TCountingWidget window;
    {
        TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
        localizer->SetTranslationsFolder(translations);
        localizer->InitRegistry(key);
        int changed = 0;
        localizer->OnLanguageChanged = [&](TObject*) { ++changed; };
        QMenu menu;
        localizer->FillLanguageMenu(&menu);
        ASSERT_EQ(menu.actions().size(), 3);
        EXPECT_TRUE(menu.actions()[0]->isChecked());

        menu.actions()[1]->trigger(); // German
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(localizer->CurrentLocale(), 0x0407u);
        EXPECT_EQ(changed, 1);
        EXPECT_GE(window.changes, 1);
        EXPECT_TRUE(menu.actions()[1]->isChecked());
        EXPECT_EQ(QCoreApplication::translate("LocalizerTest", "Hello"), QStringLiteral("Hallo"));
        EXPECT_EQ(localizer->TranslatedText(QStringLiteral("DevQelLN330_ParameterList.P07_Name")),
                  QStringLiteral("Messbereich"));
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
    ASSERT_TRUE(registry.OpenKey(key, false));
    EXPECT_EQ(registry.ReadString(QStringLiteral("LocalizerExt")), QStringLiteral("de"));

    // The next start finds the choice.
    TOwnedPtr<TKLocalizerOnFly> next(Create<TKLocalizerOnFly>(nullptr));
    next->SetTranslationsFolder(translations);
    next->InitRegistry(key);
    EXPECT_EQ(next->CurrentLocale(), 0x0407u);
    next->SetCurrentLocale(0x0409);
    EXPECT_EQ(registry.ReadString(QStringLiteral("LocalizerExt")), QString());
}

TEST_F(LocalizerFixture, RegistryKeysAndValues)
{
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(QStringLiteral("Software\\Missing"), false));
    EXPECT_FALSE(registry.WriteString(QStringLiteral("A"), QStringLiteral("1"))); // no key open
    EXPECT_FALSE(registry.OpenKey(QStringLiteral("Bad]Key"), true));
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\Software\\Qelmaro\\X"), true));
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("A")));
    EXPECT_TRUE(registry.WriteString(QStringLiteral("A"), QStringLiteral("v")));
    EXPECT_TRUE(registry.KeyExists(QStringLiteral("Software\\Qelmaro\\X")));
    EXPECT_EQ(registry.ReadString(QStringLiteral("A")), QStringLiteral("v"));
    EXPECT_TRUE(registry.DeleteValue(QStringLiteral("A")));
    EXPECT_EQ(registry.ReadString(QStringLiteral("A")), QString());
}

// The program's own translations: each language named in its own language in the menu, in English in the
// program settings.
TEST_F(LocalizerFixture, TheProgramCarriesGermanAndHungarian)
{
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
