#include "platform/ui/TranslatedTexts.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include <memory>

namespace {
const char* const Context = "LocalizerTest";

// The German translation ("Hello" is "Hallo") while it lives.
struct TGerman
{
    QTranslator Translator;
    TGerman()
    {
        EXPECT_TRUE(Translator.load(QStringLiteral(TAROX_TEST_DATA_DIR "/tarox_de.qm")));
        QCoreApplication::installTranslator(&Translator);
    }
    ~TGerman() { QCoreApplication::removeTranslator(&Translator); }
};

QString Tr(const char* Source)
{
    return QCoreApplication::translate(Context, Source);
}
} // namespace

TEST(TranslatedTexts, TextsSetThroughItFollowTheLanguage)
{
    TTranslatedTexts texts(Context);
    QAction action;
    QPushButton button;
    auto freed = std::make_unique<QAction>();
    texts.Set(&action, &QAction::setText, "Hello");
    texts.Set(&action, &QAction::setToolTip, "Hello");
    texts.Set(&button, &QAbstractButton::setText, "Bye");
    // A caption that changes with the window's state: the later source replaces the earlier one.
    texts.Set(&button, &QAbstractButton::setText, "Hello");
    texts.Set(freed.get(), &QAction::setText, "Hello");
    freed.reset();
    EXPECT_EQ(action.text(), QStringLiteral("Hello"));
    {
        TGerman german;
        texts.Retranslate();
        EXPECT_EQ(action.text(), QStringLiteral("Hallo"));
        EXPECT_EQ(action.toolTip(), QStringLiteral("Hallo"));
        EXPECT_EQ(button.text(), QStringLiteral("Hallo"));
    }
    texts.Retranslate();
    EXPECT_EQ(action.text(), QStringLiteral("Hello"));
    EXPECT_EQ(button.text(), QStringLiteral("Hello"));
}

// A designed form's retranslation (as uic writes it) sets every designed text, empties the fields that were
// designed empty and gives back the designed captions: what the window put there itself must stay.
TEST(TranslatedTexts, DesignedTextsFollowTheLanguageWhileTheWindowsOwnStay)
{
    QDialog form;
    auto* caption = new QLabel(&form);
    auto* value = new QLabel(&form);
    auto* button = new QPushButton(&form);
    auto* pages = new QTabWidget(&form);
    auto* designedPage = new QWidget;
    auto* ownPage = new QWidget;
    pages->addTab(designedPage, QString());
    pages->addTab(ownPage, QString());
    const auto retranslateUi = [&] {
        form.setWindowTitle(Tr("Hello"));
        caption->setText(Tr("Hello"));
        value->setText(QString());
        button->setText(Tr("Hello"));
        pages->setTabText(pages->indexOf(designedPage), Tr("Hello"));
        pages->setTabText(pages->indexOf(ownPage), Tr("Hello"));
    };
    retranslateUi();
    TDesignedTexts designed;
    designed.Keep(&form);
    // What the window sets after its design: a device's value, its own caption and page title.
    value->setText(QStringLiteral("4.25"));
    form.setWindowTitle(QStringLiteral("LN330"));
    pages->setTabText(1, QStringLiteral("Device (LN330)"));

    {
        TGerman german;
        designed.Retranslate(&form, retranslateUi);
        EXPECT_EQ(caption->text(), QStringLiteral("Hallo"));
        EXPECT_EQ(button->text(), QStringLiteral("Hallo"));
        EXPECT_EQ(pages->tabText(0), QStringLiteral("Hallo"));
        EXPECT_EQ(value->text(), QStringLiteral("4.25"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("LN330"));
        EXPECT_EQ(pages->tabText(1), QStringLiteral("Device (LN330)"));
    }
    // Back again, also after the value changed in between.
    value->setText(QStringLiteral("5.5"));
    designed.Retranslate(&form, retranslateUi);
    EXPECT_EQ(caption->text(), QStringLiteral("Hello"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Hello"));
    EXPECT_EQ(value->text(), QStringLiteral("5.5"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("LN330"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Device (LN330)"));
}
