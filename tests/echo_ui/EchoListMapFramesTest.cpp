// The echo list frames of the Y320 and YK320 programming windows: read modes, the diagram they open and the
// ".dat" save and load they take over from it.
#include "controls/MySpinEdit.h"
#include "controls/TimeOutMsgForms.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/EchoListMapFrames.h"
#include "platform/DateUtils.h"
#include "tests/support/ScriptedDialogs.h"
#include "trends/ui/SavingProgressForms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

struct EchoListFrameTest : ::testing::Test
{
    void SetUp() override
    {
        store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        frame = CreateOwned<TY320EchoListMapFrame>(nullptr);
        frame->SetEchoInfoStorageHolder(store.get());
        frame->OnGetButton = [this](TObject*, Integer Mode) { modes.push_back(Mode); };
    }
    void TearDown() override
    {
        frame.reset();
        store.reset();
    }
    void Fill()
    {
        store->EchoList()->AddNewItem(0, 1.5, QStringLiteral("m"), 45, -10.0, QStringLiteral("dB"), 244, QString());
        for (int i = 0; i < 10; ++i)
            store->EchoMap()->AddNewItem(Word(600 + i), 0.01 * i, -40.0);
    }

    TOwnedPtr<TEchoInfoStorageHolder> store;
    TOwnedPtr<TY320EchoListMapFrame> frame;
    std::vector<Integer> modes;
};

// Counts the loading messages on the screen while the frame makes its diagram window.
struct TProbedFrame : TY320EchoListMapFrame
{
    using TY320EchoListMapFrame::TY320EchoListMapFrame;
    QStringList MessagesWhileCreating;

protected:
    TBaseListMapWForm* CreateEchoListMapDiagramForm() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* message = qobject_cast<TTimeOutMsgForm*>(w); message && message->isVisible())
                MessagesWhileCreating << message->MessageLabel()->text();
        return TY320EchoListMapFrame::CreateEchoListMapDiagramForm();
    }
};

std::vector<TTimeOutMsgForm*> OpenMessageWindows()
{
    std::vector<TTimeOutMsgForm*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* message = qobject_cast<TTimeOutMsgForm*>(w))
            found.push_back(message);
    return found;
}

} // namespace

TEST_F(EchoListFrameTest, ReadModesFollowTheChecksAndTheLatchingButton)
{
    // The period: 1 to 60 seconds, 3 at first, whole seconds to the programming window.
    EXPECT_EQ(frame->AutoRefreshTimeValue(), 3);
    frame->AutoRefreshTimeValueSPE()->SetValue(60);
    QTest::keyClick(frame->AutoRefreshTimeValueSPE(), Qt::Key_Up);
    EXPECT_EQ(frame->AutoRefreshTimeValue(), 60);
    frame->AutoRefreshTimeValueSPE()->SetValue(1);
    QTest::keyClick(frame->AutoRefreshTimeValueSPE(), Qt::Key_Down);
    EXPECT_EQ(frame->AutoRefreshTimeValue(), 1);

    // A device without echo maps reads the list only.
    EXPECT_TRUE(frame->OnlyEchoListCheckBox()->isChecked());
    frame->GetGomb()->click();
    frame->SetEchoMapPossibleUseEnabled(true);
    EXPECT_FALSE(frame->OnlyEchoListCheckBox()->isChecked());
    EXPECT_TRUE(frame->ShowDiagramGomb()->isEnabled());
    frame->GetGomb()->click();
    // Ticking "Auto Refresh" starts the repeated reading by itself; the held-down button says "Stop".
    frame->AutoRefreshCheckBox()->setChecked(true);
    EXPECT_TRUE(frame->GetGomb()->isChecked());
    EXPECT_EQ(frame->GetGomb()->text(), "Stop");
    EXPECT_FALSE(frame->AutoRefreshTimeValueSPE()->isEnabled());
    EXPECT_TRUE(frame->AutoRefreshCheckBox()->isEnabled()) << "unticking it stops the reading";
    // "Stop" ends it and unticks the box.
    frame->GetGomb()->click();
    EXPECT_FALSE(frame->AutoRefreshCheckBox()->isChecked());
    EXPECT_FALSE(frame->GetGomb()->isChecked());
    EXPECT_EQ(frame->GetGomb()->text(), "Get");
    frame->OnlyEchoListCheckBox()->setChecked(true);
    frame->AutoRefreshCheckBox()->setChecked(true);
    EXPECT_EQ(modes, (std::vector<Integer>{101, 1, 2, 0, 102}));
    EXPECT_EQ(frame->AutoRefreshModeIndex(), 102);
    // The network ends the repetition.
    frame->StopLekeres();
    EXPECT_FALSE(frame->GetGomb()->isChecked());
    EXPECT_FALSE(frame->AutoRefreshCheckBox()->isChecked());
    EXPECT_TRUE(frame->AutoRefreshTimeValueSPE()->isEnabled());
    // Unticking the box while it reads stops it too.
    frame->AutoRefreshCheckBox()->setChecked(true);
    frame->AutoRefreshCheckBox()->setChecked(false);
    EXPECT_EQ(modes, (std::vector<Integer>{101, 1, 2, 0, 102, 102, 0}));

    // Taking echo-map support away: list only, no diagram, the warning with the firmware version.
    frame->SetEchoMapPossibleUseEnabled(false);
    EXPECT_TRUE(frame->OnlyEchoListCheckBox()->isChecked());
    EXPECT_FALSE(frame->OnlyEchoListCheckBox()->isEnabled());
    EXPECT_FALSE(frame->ShowDiagramGomb()->isEnabled());
    EXPECT_FALSE(frame->WarningMsgEchoDrawNotSupportedLabel()->isHidden());
    EXPECT_TRUE(frame->WarningMsgEchoDrawNotSupportedLabel()->text().contains("1.15"));
}

TEST_F(EchoListFrameTest, TheDiagramIsTheY320WindowAndHandsItsFilesAndEventsToTheFrame)
{
    Fill();
    frame->SetEchoMapPossibleUseEnabled(true);
    frame->SetUserSecurityLevel(52);
    int applies = 0;
    frame->OnApplyThresholdSettingsToDevice = [&](TObject*) { ++applies; };
    frame->ShowEchoMapDiagram();
    auto* window = dynamic_cast<TY320EchoListMapWForm*>(frame->EchoListMapDiagramForm());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(frame->IsEchoMapDiagramShowing());
    EXPECT_EQ(window->EchoInfoStorageHolder(), store.get());
    EXPECT_EQ(window->UserSecurityLevel(), 52);
    EXPECT_EQ(window->EchoListMapSaveLoadSettingsIntf(), frame.get());
    EXPECT_TRUE(window->Action_SaveToFile()->isEnabled());
    window->OnApplyThresholdSettingsToDevice(window);
    EXPECT_EQ(applies, 1);
    // The frame's save states reach the window.
    frame->SetSaveEnabled(false);
    EXPECT_FALSE(window->Action_SaveToFile()->isEnabled());
    // The window's Refresh runs the frame's Get.
    frame->SetRefreshEnabled(true);
    window->RefreshExecute();
    EXPECT_EQ(modes.size(), 1u);
    frame->CloseAndFreeEchoMapDiagram();
    EXPECT_EQ(frame->EchoListMapDiagramForm(), nullptr);
}

TEST_F(EchoListFrameTest, SaveAndLoadReportTheirResultCodes)
{
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    EXPECT_FALSE(frame->SaveToFileGomb()->isEnabled());
    Fill();
    EXPECT_TRUE(frame->SaveToFileGomb()->isEnabled());
    const QString path = dir.filePath(QStringLiteral("echo.dat"));
    EXPECT_EQ(frame->SaveToFile(path, false), 1);
    // A folder that is not there: the store fails.
    EXPECT_EQ(frame->SaveToFile(dir.filePath(QStringLiteral("none/echo.dat")), false), 0);
    // An existing file is not overwritten without messages.
    EXPECT_EQ(frame->SaveToFile(path, false), -3);
    dialogs.CancelFile();
    EXPECT_EQ(frame->SaveToFile(QString(), true), -1);
    // A chosen name always ends in ".dat".
    dialogs.AnswerFile(dir.filePath(QStringLiteral("other.txt")));
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(frame->SaveToFile(QString(), true), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("other.dat"))));
    // Full diagnostic before the extended map was read is refused.
    frame->SetEchoMapPossibleUseEnabled(true);
    frame->SetSaveFullDiagnostic(true);
    EXPECT_TRUE(frame->GetSaveFullDiagnostic());
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(frame->SaveToFile(dir.filePath(QStringLiteral("full.dat")), true), -2);
    EXPECT_TRUE(dialogs.MessageTexts().last().startsWith("You must read the data again"));
    frame->SetSaveFullDiagnostic(false);
    // A read that did not run to its end leaves the store's refresh flag set: refused before any file dialog,
    // with or without messages.
    store->SetRefreshFlag();
    const QString cut = dir.filePath(QStringLiteral("cut.dat"));
    EXPECT_EQ(frame->SaveToFile(cut, false), -2);
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(frame->SaveToFile(QString(), true), -2);
    EXPECT_EQ(dialogs.MessageTexts().last(), "The echo data was not read completely!\r\nPlease read the data again "
                                             "and press the save button again!");
    EXPECT_EQ(dialogs.Shown().back().DlgType, mtWarning);
    EXPECT_FALSE(QFile::exists(cut));
    store->ClearRefreshFlag();
    EXPECT_EQ(frame->SaveToFile(cut, false), 1);

    EXPECT_EQ(frame->LoadFromFile(path, false), 1);
    QFile::resize(path, 100);
    EXPECT_EQ(frame->LoadFromFile(path, false), -3);
    dialogs.CancelFile();
    EXPECT_EQ(frame->LoadFromFile(QString(), true), -1);
    frame->SetEchoInfoStorageHolder(nullptr);
    EXPECT_EQ(frame->SaveToFile(path, false), -1003);
    EXPECT_EQ(frame->LoadFromFile(path, false), -1003);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

// The frame's Save button on a long save: the progress shows over the programming window, which the program
// keeps running (a timer runs meanwhile), and a close of that window asked for meanwhile is done once the
// file is written. Each look at the clock is 50 ms later.
TEST_F(EchoListFrameTest, ALongSaveFromTheButtonKeepsTheWindowRunningAndClosesItAfterwards)
{
    Fill();
    for (int i = 0; i < 6000; ++i)
        store->SFEchoMap()->AddNewItem(Word(i % 4096), 0.002 * i, -30.0 - (i % 11));
    QWidget host;
    frame->setParent(&host);
    host.show();
    double now = 46000.25;
    const TScopedClock clock{[&now] {
        now += 50.0 / 86400000.0;
        return now;
    }};
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    const QString path = dir.filePath(QStringLiteral("long.dat"));
    dialogs.AnswerFile(path);
    dialogs.AnswerMessage(mrOk);
    int turns = 0;
    bool progressShown = false;
    bool hostOpen = true;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++turns == 1) {
            QCloseEvent close;
            QApplication::sendEvent(&host, &close);
        }
        hostOpen = hostOpen && host.isVisible();
        for (QWidget* w : QApplication::topLevelWidgets())
            progressShown = progressShown || (qobject_cast<TSavingProgressForm*>(w) && w->isVisible());
    });
    timer.start();
    QTest::mouseClick(frame->SaveToFileGomb(), Qt::LeftButton);
    timer.stop();
    EXPECT_GT(turns, 1);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(hostOpen);
    // The word of the save names its file.
    EXPECT_TRUE(dialogs.MessageTexts().last().startsWith("Save successful!\r\nSaved to the file \""))
        << dialogs.MessageTexts().last().toStdString();
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.isVisible());
    auto loaded = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    EXPECT_EQ(loaded->LoadFromFile(path, true), 1 + 10 + 6000 + 13);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    frame->setParent(nullptr);
}

// A big file loaded with the frame's button keeps the program alive: timers run while it loads, a progress
// window shows how far it is and goes with the load. A store freed while its file loads ends the load as a
// failed one.
TEST_F(EchoListFrameTest, ALongLoadKeepsTheWindowAliveAndShowsItsProgress)
{
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    Fill();
    constexpr int kSamples = 30000;
    for (int i = 0; i < kSamples; ++i)
        store->SWEchoMap()->AddNewItem(Word(i % 4096), 0.001 * i, -40.0 + (i % 50));
    const QString path = dir.filePath(QStringLiteral("big.dat"));
    ASSERT_EQ(frame->SaveToFile(path, false), 1);
    const Integer total =
        store->EchoList()->Count() + store->EchoMaps()->CountAllItemsItemCount() + store->EchoInfoParameters()->Count();
    auto* button = frame->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"));
    ASSERT_TRUE(button);
    frame->show();

    bool loading = false;
    int turnsWhileLoading = 0;
    int progressMaximum = -1, progressValue = -1;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!loading)
            return;
        ++turnsWhileLoading;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w);
                progress && progress->objectName() == QStringLiteral("EchoDataFileLoadProgress")) {
                progressMaximum = progress->maximum();
                progressValue = std::max(progressValue, progress->value());
            }
    });
    ticker.start();

    dialogs.AnswerFile(path);
    dialogs.AnswerMessage(mrOk);
    loading = true;
    button->click();
    loading = false;
    EXPECT_EQ(dialogs.MessageTexts().last(), "Load successful!\r\nLoaded from the file \"" + path + "\".");
    EXPECT_EQ(store->SWEchoMap()->Count(), kSamples);
    EXPECT_GE(turnsWhileLoading, kSamples / 4096);
    EXPECT_EQ(progressMaximum, total);
    EXPECT_GT(progressValue, kSamples / 2);
    for (QWidget* w : QApplication::allWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("EchoDataFileLoadProgress"));
    // The handlers the window had before are back.
    EXPECT_FALSE(store->OnLoadProcessMessages);

    // The store freed in the middle of the load: the load fails, and the frame knows no store any more.
    int turns = 0;
    store->OnLoadProcessMessages = [&] {
        if (++turns == 5)
            store.reset();
    };
    dialogs.AnswerFile(path);
    dialogs.AnswerMessage(mrOk);
    button->click();
    EXPECT_FALSE(store);
    EXPECT_TRUE(dialogs.MessageTexts().last().startsWith(QStringLiteral("Error loading file")));
    EXPECT_FALSE(frame->SaveToFileGomb()->isEnabled());
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

TEST(EchoListFrameLoadingTest, TheFirstShowDiagramSaysItIsLoadingUntilTheWindowIsMade)
{
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    TOwnedPtr<TProbedFrame> frame = CreateOwned<TProbedFrame>(nullptr);
    frame->SetEchoInfoStorageHolder(store.get());
    frame->SetEchoMapPossibleUseEnabled(true);
    frame->ShowEchoMapDiagram();
    EXPECT_EQ(frame->MessagesWhileCreating, QStringList{"Loading progress... please wait!"});
    EXPECT_TRUE(OpenMessageWindows().empty());
    EXPECT_TRUE(frame->IsEchoMapDiagramShowing());
    // The window exists now: showing it again makes nothing and says nothing.
    frame->EchoListMapDiagramForm()->Hide();
    frame->ShowEchoMapDiagram();
    EXPECT_EQ(frame->MessagesWhileCreating.size(), 1);
    EXPECT_TRUE(frame->IsEchoMapDiagramShowing());
    frame->CloseAndFreeEchoMapDiagram();
}
