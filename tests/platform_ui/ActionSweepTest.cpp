// The action sweep's account of the windows an action closes and opens. An action may close a window and free
// it (a window that goes on its close, or one its owner frees), and a window it opens next may be given the freed
// one's place in memory: the closed window is told by the name it had, and the new one as opened.
#include "tests/support/ActionSweep.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

struct TFreedCase
{
    const char* Name;
    bool OpensAnother; // the action opens a window after it has freed the other one
};

class ActionSweepTest : public ::testing::TestWithParam<TFreedCase>
{};

TEST_P(ActionSweepTest, AWindowTheActionFreesIsToldClosedByItsNameAndANewOneOpened)
{
    QWidget swept;
    swept.setObjectName(QStringLiteral("SweptWindow"));
    auto* layout = new QVBoxLayout(&swept);
    auto* button = new QPushButton(QStringLiteral("Replace"), &swept);
    button->setObjectName(QStringLiteral("ReplaceButton"));
    layout->addWidget(button);
    swept.show();

    auto* other = new QWidget;
    other->setObjectName(QStringLiteral("OtherWindow"));
    other->show();
    QPointer<QWidget> fresh;
    QObject::connect(button, &QPushButton::clicked, &swept, [&] {
        delete other;
        other = nullptr;
        if (!GetParam().OpensAnother)
            return;
        // Of the same kind and made right after the free: it may be given the freed window's place.
        fresh = new QWidget;
        fresh->setObjectName(QStringLiteral("NewWindow"));
        fresh->show();
    });
    QApplication::processEvents();

    TScriptedDialogs dialogs;
    QTemporaryDir folder;
    TActionSweep sweep(dialogs, folder.path());
    sweep.Trigger(&swept, button, QStringLiteral("ReplaceButton"), [button] { button->click(); });
    const std::unique_ptr<QWidget> owned(fresh.data());

    ASSERT_EQ(sweep.Swept().size(), 1u);
    const QStringList effects = sweep.Swept().front().Effects;
    EXPECT_TRUE(effects.contains(QStringLiteral("window closed: OtherWindow"))) << effects.join(", ").toStdString();
    EXPECT_EQ(effects.contains(QStringLiteral("window opened: NewWindow")), GetParam().OpensAnother)
        << effects.join(", ").toStdString();
    // Opened windows are closed again by the sweep.
    EXPECT_TRUE(!fresh || !fresh->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Freed, ActionSweepTest,
                         ::testing::Values(TFreedCase{"NothingOpens", false}, TFreedCase{"AnotherOpens", true}),
                         [](const ::testing::TestParamInfo<TFreedCase>& Info) { return std::string(Info.param.Name); });

} // namespace
