// The TM450's threshold value, edited behind its "Modify" button in the programming window opened as the device list
// opens it, against a simulated TM450: Escape in the field being edited gives that edit up (the value held before
// "Modify" shows again, the field closes, the button reads "Modify") and leaves the window open with every other
// edit not sent; Enter there saves it as "Save" does; a value the field refuses leaves no change behind, so "Send"
// is as it was before the typing.
#include "NetworkE2ESupport.h"
#include "support/CloseQuestion.h"
#include "support/TM450Network.h"

#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace TM450ThresholdEditE2ETestFile {

namespace {

const QString Refusal = QStringLiteral("Threshold value: Value must be between 50 and 25000");

class TM450ThresholdEditE2ETest : public TTM450NetworkE2ETest
{
protected:
    void TearDown() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        TTM450NetworkE2ETest::TearDown();
    }

    // The device list's "Device settings": the window comes up modally and reads the device; Work runs in it on
    // the "Measurement optimalization" page and closes it (with Escape, as the user does).
    void InTheWindow(const std::function<void()>& Work)
    {
        EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Shown) {
            Window = Shown;
            QTreeWidget* tree = Window->NavigationTree();
            const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("Measurement optimalization"),
                                                                  Qt::MatchExactly | Qt::MatchRecursive);
            EXPECT_EQ(found.size(), 1);
            if (!found.isEmpty())
                tree->setCurrentItem(found.front());
            QApplication::processEvents();
            Work();
            return mrNone;
        }));
        Window = nullptr;
    }
    TMySpinEdit* Threshold() { return Window->MeasureOptimalizeFrame()->ThresholdAmplitude_SpinEdit(); }
    QPushButton* Modify() { return Window->MeasureOptimalizeFrame()->ThresholdModifyAmplitudeGomb(); }
    TMySpinEdit* Damping() { return Window->MeasureOptimalizeFrame()->Damping_SpinEdit(); }
    QPushButton* Send() { return Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")); }
    // The user clicks "Modify" and types Keys over the threshold shown, without taking them.
    void ModifyAndType(const QString& Keys)
    {
        QTest::mouseClick(Modify(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(Threshold()->isEnabled());
        ASSERT_TRUE(Threshold()->hasFocus());
        QTest::keyClick(Threshold(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Threshold(), Keys);
        QApplication::processEvents();
    }
    // The user presses Escape in the window (the focus where it is) and, when the close asks, answers No.
    void CloseWithEscape()
    {
        Dialogs.AnswerMessage(mrNo);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && Window->isAncestorOf(focus) ? focus : static_cast<QWidget*>(Window), Qt::Key_Escape);
        QApplication::processEvents();
    }
    // The threshold shows the device's value and is no longer being edited.
    void ExpectTheDevicesThresholdShown()
    {
        EXPECT_FALSE(Threshold()->isEnabled());
        EXPECT_EQ(Threshold()->Text(), QStringLiteral("900"));
        EXPECT_EQ(Modify()->text(), QStringLiteral("Modify"));
        EXPECT_EQ(Param(9)->Value(), 900.0f);
        EXPECT_FALSE(Param(9)->Checked());
    }

    // The window closed: its question named only a damping typed (none when none was), nothing was written, and
    // the device holds its threshold.
    void ExpectTheCloseAskedOnlyAboutTheDamping(bool DampingTyped)
    {
        EXPECT_EQ(Dialogs.MessageTexts(),
                  DampingTyped ? QStringList{CloseQuestionNaming(QStringLiteral("P18"))} : QStringList{});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "the close wrote";
        WithSims([&] { EXPECT_EQ(Sim->Setting(9), 900.0f); });
    }

    THARTQelTM450PrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

// "Modify", 700 typed, Escape in the field: the edit is given up and the window stays, with a damping typed before
// still to be sent; the close then names only that damping. (Escape closed the whole window, asking about P09.)
TEST_F(TM450ThresholdEditE2ETest, EscapeInTheThresholdBeingEditedGivesUpOnlyThatEdit)
{
    for (const bool dampingTyped : {false, true}) {
        SCOPED_TRACE(testing::Message() << "damping typed " << dampingTyped);
        Dialogs.Clear();
        InTheWindow([&] {
            if (dampingTyped)
                TypeOver(Damping(), QStringLiteral("7"));
            ASSERT_NO_FATAL_FAILURE(ModifyAndType(QStringLiteral("700")));
            QTest::keyClick(Threshold(), Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(Window->isVisible()) << "Escape closed the window";
            EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('|').toStdString();
            ExpectTheDevicesThresholdShown();
            EXPECT_EQ(Param(18)->Checked(), dampingTyped);
            EXPECT_EQ(Damping()->Text(), dampingTyped ? QStringLiteral("7") : QStringLiteral("1"));
            EXPECT_EQ(Send()->isEnabled(), dampingTyped);
            ClearCommandLogs();
            CloseWithEscape();
        });
        ExpectTheCloseAskedOnlyAboutTheDamping(dampingTyped);
    }
}

// 49 typed as the threshold, refused by "Save", by Enter or by leaving the field with Tab: the device's 900 shows
// again and "Send" is as it was before the typing (enabled only by a damping typed before). Escape then gives up the
// editing and a second Escape closes the window, asking only about that damping. (Send stayed enabled with nothing
// changed, and Escape closed the window without a question.)
TEST_F(TM450ThresholdEditE2ETest, ARefusedThresholdLeavesSendAsItWas)
{
    enum TWay { SaveClicked, EnterPressed, TabPressed };
    const struct
    {
        TWay Way;
        bool DampingTyped;
    } cases[] = {{SaveClicked, false}, {EnterPressed, false}, {TabPressed, false}, {SaveClicked, true},
                 {TabPressed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << c.Way << ", damping typed " << c.DampingTyped);
        Dialogs.Clear();
        InTheWindow([&] {
            if (c.DampingTyped)
                TypeOver(Damping(), QStringLiteral("7"));
            ASSERT_NO_FATAL_FAILURE(ModifyAndType(QStringLiteral("49")));
            Dialogs.AnswerMessage(mrOk);
            switch (c.Way) {
            case SaveClicked: QTest::mouseClick(Modify(), Qt::LeftButton); break;
            case EnterPressed: QTest::keyClick(Threshold(), Qt::Key_Return); break;
            case TabPressed: QTest::keyClick(Threshold(), Qt::Key_Tab); break;
            }
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Refusal});
            EXPECT_EQ(Threshold()->Text(), QStringLiteral("900"));
            EXPECT_TRUE(Threshold()->isEnabled()) << "still being edited, for the correction";
            EXPECT_TRUE(Threshold()->hasFocus());
            EXPECT_FALSE(Param(9)->Checked());
            EXPECT_EQ(Send()->isEnabled(), c.DampingTyped) << "Send is not as it was before the typing";

            Dialogs.Clear();
            QTest::keyClick(Threshold(), Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(Window->isVisible()) << "Escape closed the window";
            ExpectTheDevicesThresholdShown();
            EXPECT_EQ(Send()->isEnabled(), c.DampingTyped);
            ClearCommandLogs();
            CloseWithEscape();
        });
        ExpectTheCloseAskedOnlyAboutTheDamping(c.DampingTyped);
    }
}

// "Save" of a threshold on the page, clicked or Enter in the field as in the oscilloscope: the window's line tells
// the value written into the device, or that it was not and why (the device's refusal with its reason); the device
// holds it only where it took it, the field is closed and the page shows the device's threshold. (The page's "Save"
// told nothing, and a threshold refused stayed on the page; Enter only took the value as an edit for "Send", with the
// field left open.)
TEST_F(TM450ThresholdEditE2ETest, ThePagesThresholdSaveTellsItsOutcome)
{
    const struct
    {
        const char* Typed;
        bool Enter;
        bool Refused;
        const char* Outcome;
        Single Held;
    } cases[] = {
        {"1300", false, false, "The threshold value 1300 mV was written into the device (P09).", 1300},
        {"1400", false, true,
         "The threshold value 1400 mV was not written into the device. The device refused the request: PARAMETER "
         "TOO LARGE!",
         900},
        {"1300", true, false, "The threshold value 1300 mV was written into the device (P09).", 1300},
        {"1400", true, true,
         "The threshold value 1400 mV was not written into the device. The device refused the request: PARAMETER "
         "TOO LARGE!",
         900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Typed << (c.Enter ? ", Enter" : ", \"Save\" clicked"));
        Dialogs.Clear();
        WithSims([&] { Sim->SetSetting(9, 900); });
        InTheWindow([&] {
            ASSERT_NO_FATAL_FAILURE(ModifyAndType(QString::fromLatin1(c.Typed)));
            WithSims([&] {
                if (c.Refused)
                    Sim->RefuseRequest(1, TSimHartDevice::rcTooLarge);
            });
            // The error box the refusal brings is answered Cancel.
            if (c.Refused)
                Dialogs.AnswerMessage(mrCancel);
            if (c.Enter)
                QTest::keyClick(Threshold(), Qt::Key_Return);
            else
                QTest::mouseClick(Modify(), Qt::LeftButton);
            EXPECT_TRUE(WaitIdle());
            WithSims([&] { Sim->RefuseRequest(0, 0); });
            EXPECT_EQ(Window->OutcomeLine()->text(), QString::fromLatin1(c.Outcome));
            WithSims([&] { EXPECT_EQ(Sim->Setting(9), c.Held); });
            EXPECT_FALSE(Threshold()->isEnabled()) << "the field is closed";
            EXPECT_EQ(Modify()->text(), QStringLiteral("Modify"));
            // The page shows what the device holds: a threshold it did not take is no edit left to send.
            EXPECT_EQ(Threshold()->Text(), QString::number(int(c.Held)));
            EXPECT_EQ(Param(9)->Value(), c.Held);
            EXPECT_FALSE(Param(9)->Checked());
            EXPECT_FALSE(Send()->isEnabled());
            Dialogs.Clear();
            Dialogs.AnswerMessage(mrNo);
            Window->Close();
            QApplication::processEvents();
        });
    }
}

} // namespace

} // namespace TM450ThresholdEditE2ETestFile
