// A number typed and not taken yet (no Enter, the focus still in its field) when the user closes the programming
// window: the close takes it as "Send" takes it, and asks. The LN330's "Minimum (P5)" closed with Esc and with
// the window's close button; and a sweep of every number field of every family's window (the maker's generic one
// among them), in its Basic and its Advanced view: a number typed without Enter and the window closed with Esc
// must be asked about exactly where the same number taken with Enter is. A number that is a setting of the device
// is asked about even where a button of its own writes it (the range and damping of the Advanced "Output and PV"
// page); only a number that is no setting, the input of an act (a current to fix or trim, a distance to search
// near), goes without a question. The other windows that take typing are swept the same way (the echo diagram
// with its offset row, the TM450 service window's pages), each closed as the user closes it, and so are the table
// pages with their pair dialog.
#include "FamilyWindowE2ETest.h"

#include "controls/MySpinEdit.h"
#include "controls/ThresholdSettingsListView.h"
#include "platform/ui/Charts.h"
#include "drivers/DevQelGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "progwindows/Y320EchoListMapDevWForms.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/MenuEntries.h"
#include "support/FieldSweep.h"
#include "support/QStringPrinter.h"
#include "support/TestSupport.h"
#include "support/CloseQuestion.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <iostream>
#include <ostream>
#include <set>

namespace TypedAtCloseE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

// The close's question names what its "Yes" writes: the number typed into "Minimum (P5)".
const QString CloseQuestion = CloseQuestionNaming(QStringLiteral("P05"));
// The question that names nothing: never asked where the window knows what it would write.
const QString BareCloseQuestion =
    QStringLiteral("The settings changed!\r\nDownload the new settings (parameters) into the device?");

// Types the keys over the field's text and leaves the focus in it: no Enter, as a user who goes straight for Esc.
void TypeWithoutEnter(QWidget* Field, const QString& Keys)
{
    Field->window()->activateWindow();
    Field->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(Field))
        line->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(Field))
        spin->selectAll();
    QTest::keyClicks(Field, Keys);
    QApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------------------
// The LN330's "Minimum (P5)".

class LN330TypedAtCloseE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331));
        WithSims([&] { Sim->SetParameterValue(5, 0.25); });
    }
    TMySpinEdit* Minimum() { return Child<TMySpinEdit>("MinimalisMeresiTavolsagSpinEdit"); }
};

TEST_F(LN330TypedAtCloseE2ETest, ClosingAsksAboutANumberTypedWithoutEnterAndYesWritesIt)
{
    InWindowClosedBySteps([&] {
        ASSERT_NE(Minimum(), nullptr);
        ShowPageOf(Minimum());
        ASSERT_DOUBLE_EQ(Minimum()->Value(), 0.25);
        TypeWithoutEnter(Minimum(), QStringLiteral("0.375"));
        // The close's question (what the window's loop asks when Esc closes it), the write's confirmation too; the
        // window stays while the write runs and closes once it is written.
        Dialogs.AnswerMessage(mrYes);
        EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery());
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitUntil([&] { return Window->ModalResult() != mrNone; })) << "closed once written";
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
    EXPECT_DOUBLE_EQ(SimValue(5), 0.375);
}

// The close's write ends with the window gone, its outcome line with it: what was written is told in the
// network's log and on the node window's line. The Y310's "Dead zone (P5)" typed with the decimal comma, no Enter.
class Y310TypedAtCloseE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily("y310", 0x000838));
        WithSims([&] { Sim->SetParameterValue(5, 0.25); });
    }
};

TEST_F(Y310TypedAtCloseE2ETest, TheClosesWriteTellsWhatItWroteOnceTheWindowIsGone)
{
    QStringList told;
    Net->OnDeviceWindowOutcome = [&](Integer DevID, const QString& Text) {
        EXPECT_EQ(DevID, 0);
        told << Text;
    };
    InWindowClosedBySteps([&] {
        auto* deadZone = Child<TMySpinEdit>("DeadZone_SpinEdit");
        ASSERT_NE(deadZone, nullptr);
        ShowPageOf(deadZone);
        TypeWithoutEnter(deadZone, QStringLiteral("0,5"));
        Dialogs.AnswerMessage(mrYes);
        EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery()) << "the window stays while it writes";
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitUntil([&] { return Window->ModalResult() != mrNone; })) << "closed once written";
    });
    // The window's one question: the close's, which is the write's confirmation too.
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
    EXPECT_DOUBLE_EQ(SimValue(5), 0.5);
    const QString outcome = QStringLiteral("The settings were written into the device: parameter P05.");
    EXPECT_EQ(told, QStringList{outcome});
    EXPECT_EQ(Log.Count(QStringLiteral("SYS|Device window closed (97.0C.000838): ") + outcome), 1)
        << Log.Rows.join('\n').toStdString();
}

TEST_F(LN330TypedAtCloseE2ETest, TheCloseButtonAsksToo_CancelKeepsTheNumberAsAnEditAndNoDropsIt)
{
    InWindowClosedBySteps([&] {
        ASSERT_NE(Minimum(), nullptr);
        ShowPageOf(Minimum());
        TypeWithoutEnter(Minimum(), QStringLiteral("0.375"));
        // What the window's modal loop asks when it is closed.
        Dialogs.AnswerMessage(mrCancel);
        EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery()) << "Cancel keeps the window";
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
        EXPECT_DOUBLE_EQ(Minimum()->Value(), 0.375) << "the number typed stays, taken";
        EXPECT_TRUE(Child<QPushButton>("MentesGomb")->isEnabled()) << "an edit to send";
        EXPECT_DOUBLE_EQ(SimValue(5), 0.25);
        // The window's close button; No closes without writing.
        Dialogs.AnswerMessage(mrNo);
        Window->close();
    });
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{CloseQuestion, CloseQuestion}));
    EXPECT_DOUBLE_EQ(SimValue(5), 0.25) << "No writes nothing";
}

TEST_F(LN330TypedAtCloseE2ETest, ATextTheFieldRefusesKeepsTheWindowOpenInTheField)
{
    InWindowClosedBySteps([&] {
        ASSERT_NE(Minimum(), nullptr);
        ShowPageOf(Minimum());
        TypeWithoutEnter(Minimum(), QStringLiteral("abc"));
        Dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery()) << "the close waits for the correction";
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Minimum (P5): \"abc\" is not a number.")});
        EXPECT_TRUE(Minimum()->hasFocus());
        EXPECT_DOUBLE_EQ(Minimum()->Value(), 0.25);
        // The value held shows again: nothing is left to ask about.
        QTest::keyClick(Minimum(), Qt::Key_Escape);
    });
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(SimValue(5), 0.25);
}

// "Refresh" takes a number still being typed as the close does, and its question names it beside the other edit
// not sent (the maximum, entered). No reads nothing and keeps both; Yes reads the device's values over both. (The
// typed number was read over without a question, one that named only the other edit.)
TEST_F(LN330TypedAtCloseE2ETest, RefreshAsksAboutANumberTypedWithoutEnterBesideAnotherEdit)
{
    const QString question = QStringLiteral("These parameters have changes that were not sent to the device: P04, "
                                            "P05\r\nRead the device's values and drop the changes?");
    InWindowClosedWith(mrNo, [&] {
        auto* maximum = Child<TMySpinEdit>("MaximalisMeresiTavolsagSpinEdit");
        ASSERT_TRUE(maximum && Minimum());
        ShowPageOf(Minimum());
        const double deviceMaximum = maximum->Value();
        TypeWithoutEnter(maximum, QString::number(deviceMaximum + 1));
        QTest::keyClick(maximum, Qt::Key_Return);
        TypeWithoutEnter(Minimum(), QStringLiteral("0.375"));
        ClearCommandLogs();
        const QString outcome = Window->OutcomeLine()->text();
        Dialogs.AnswerMessage(mrNo);
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing is read";
        EXPECT_DOUBLE_EQ(Minimum()->Value(), 0.375);
        EXPECT_TRUE(Window->UnsentParameterEdits().count(5)) << "the number typed is an edit to send";
        // No keeps the window as it was, its outcome line too.
        EXPECT_EQ(Window->OutcomeLine()->text(), outcome);

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_DOUBLE_EQ(Minimum()->Value(), 0.25);
        EXPECT_DOUBLE_EQ(maximum->Value(), deviceMaximum);
        EXPECT_FALSE(Window->IsSettingsChanged());
        EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("The settings were read from the device."));
        Dialogs.Clear();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << "closing asks nothing";
    EXPECT_DOUBLE_EQ(SimValue(5), 0.25);
}

// ---------------------------------------------------------------------------------------------------------
// Every number field of every family's window.

// The number fields that are no setting of the device: the input of an act their own button starts, or a choice of
// the window's own (how often the echo list is read again). Nothing is left unsent when the window closes with one
// of them typed.
bool InputOfAnAct(const QString& Key)
{
    static const QStringList acts{QStringLiteral("FixCurrentSPE"),          QStringLiteral("TrimDACZeroSPE"),
                                  QStringLiteral("TrimDACSpanSPE"),         QStringLiteral("InputDistance_SpinEdit"),
                                  QStringLiteral("AutoRefreshTimeValue_SpinEdit"), QStringLiteral("AutoRefreshTimeValueSPE")};
    return std::any_of(acts.begin(), acts.end(),
                       [&](const QString& Act) { return Key.endsWith(QLatin1Char('/') + Act) || Key == Act; });
}

struct TCloseFamily
{
    const char* Name;
    const char* SimFamily;
    Cardinal DeviceId;
};

// Every family's window, the maker's generic one among them.
const TCloseFamily EveryFamily[] = {{"generic", "ln330", 0x000331}, {"ln330", "ln330", 0x000331},
                                    {"lp330", "lp330", 0x000332},   {"y310", "y310", 0x000310},
                                    {"tm450", "tm450", 0x000451},   {"y320", "y320", 0x000320},
                                    {"yk320", "yk320", 0x000321}};

void PrintTo(const TCloseFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string FamilyName(const ::testing::TestParamInfo<TCloseFamily>& Info)
{
    return Info.param.Name;
}

class TypedAtCloseSweepE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TCloseFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        Sim = AddDevice(QString::fromLatin1(GetParam().SimFamily), 1, GetParam().DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        const bool generic = QLatin1String(GetParam().Name) == QLatin1String("generic");
        Net->Factory = [generic](TTestHARTNetwork* network, const TDevice& device,
                                 Integer devID) -> THARTNetworkDeviceObject* {
            // A device of the maker without a family window of its own.
            if (generic && (device.DevFactID == 151 || device.DevFactID == 69))
                return Create<TDev_HartQelGeneric>(network, network->MyID(), devID);
            return CreateMakerFamilyDevice(network, device, devID);
        };
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The window opened as the program opens it, in the view asked (0 the one it opens in, 1 the other); Steps
    // run in it. A window Steps left open is closed afterwards.
    void InWindow(int View, const std::function<void()>& Steps)
    {
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Form_ = Form;
            Window = dynamic_cast<THARTGenericProfilePrgWForm*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            if (View == 1) {
                QToolButton* switchButton = Window->ProfileModeSwitchButton();
                if (!switchButton || !switchButton->isVisible())
                    return mrOk;
                QTest::mouseClick(switchButton, Qt::LeftButton);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
            }
            Steps();
            // A close the steps asked for is answered by the window's loop, with its question.
            return !Open() || Form_->ModalResult() != mrNone ? mrNone : mrOk;
        });
        Device()->ShowDevProgWin();
        Window = nullptr;
        EXPECT_EQ(Device()->DeviceProgWin(), nullptr);
    }
    bool Open() const { return Form_ && Form_->isVisible(); }

    // The keys of the number fields a user can edit in the view, in the window's order.
    std::vector<QString> NumberFields(int View)
    {
        std::vector<QString> keys;
        InWindow(View, [&] {
            for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(Window))
                if (field.Kind == FieldSweep::fkNumber)
                    keys.push_back(field.Key);
        });
        return keys;
    }

    // The field of the open window typed over with a new number, taken with Enter or not: false when it cannot be
    // typed into now.
    bool TypeANewNumber(const QString& Key, bool WithEnter, FieldSweep::TField& Found, FieldSweep::TEdit& Edit)
    {
        for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(Window))
            if (field.Key == Key)
                Found = field;
        if (!Found.Widget)
            return false;
        ShowPageOf(Found.Widget);
        QApplication::processEvents();
        QString why;
        if (!Found.Widget->isVisible() || !FieldSweep::EditableNow(Found.Widget)
            || !FieldSweep::NewValue(Found, 0, false, Edit, why))
            return false;
        TypeWithoutEnter(Found.Widget, Edit.Keys);
        if (WithEnter) {
            QTest::keyClick(Found.Widget, Qt::Key_Return);
            QApplication::processEvents();
        }
        return true;
    }

    // The field typed over with a new number (taken with Enter or not), then Esc pressed in it: whether the close
    // asked. Typed tells whether the field could be typed into at all.
    bool AskedAtEsc(int View, const QString& Key, bool WithEnter, bool& Typed, QString& Caption,
                    QString* Question = nullptr)
    {
        bool asked = false;
        Typed = false;
        InWindow(View, [&] {
            FieldSweep::TField found;
            FieldSweep::TEdit edit;
            Typed = TypeANewNumber(Key, WithEnter, found, edit);
            Caption = found.Caption;
            if (!Typed)
                return;
            Dialogs.Clear();
            // Asked or not, the window goes without writing.
            Dialogs.AnswerMessage(mrNo);
            QTest::keyClick(found.Widget ? found.Widget.data() : static_cast<QWidget*>(Window), Qt::Key_Escape);
        });
        for (const QString& text : Dialogs.MessageTexts())
            if (text.startsWith(QStringLiteral("The settings changed"))
                && text.endsWith(QStringLiteral("Download the new settings (parameters) into the device?"))) {
                asked = true;
                if (Question)
                    *Question = text;
            }
        // A question unanswered is a fault of the sweep's own; the answer a close without one left is dropped.
        Unexpected << Dialogs.Unexpected();
        Dialogs.Clear();
        return asked;
    }

    // The field typed over with a new number (taken with Enter or not), then "Refresh" clicked and its question
    // answered No: whether it asked, and whether the field then shows the number typed. Asked or not, the window
    // closes without writing.
    bool AskedAtRefresh(int View, const QString& Key, bool WithEnter, bool& Typed, bool& Kept, bool* Unsent = nullptr)
    {
        Typed = false;
        Kept = false;
        if (Unsent)
            *Unsent = false;
        bool asked = false;
        InWindow(View, [&] {
            QAbstractButton* refresh = Window->DownloadDeviceSettingsFromDeviceGomb();
            if (!refresh || !refresh->isVisible() || !refresh->isEnabled())
                return;
            FieldSweep::TField found;
            FieldSweep::TEdit edit;
            Typed = TypeANewNumber(Key, WithEnter, found, edit);
            if (!Typed)
                return;
            Dialogs.Clear();
            Dialogs.AnswerMessage(mrNo);
            QTest::mouseClick(refresh, Qt::LeftButton);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            for (const QString& text : Dialogs.MessageTexts())
                asked = asked || text.contains(QLatin1String("changes that were not sent to the device"));
            QString shown;
            Kept = found.Widget && FieldSweep::Shows(found, edit, shown);
            if (Unsent)
                *Unsent = Window->IsSettingsChanged();
            Unexpected << Dialogs.Unexpected();
            Dialogs.Clear();
            // The close's question, asked or not: the window goes without writing.
            Dialogs.AnswerMessage(mrNo);
            QTest::keyClick(Window, Qt::Key_Escape);
        });
        Dialogs.Clear();
        return asked;
    }

    TSimHartDevice* Sim = nullptr;
    QStringList Unexpected;
    QPointer<TCustomForm> Form_;
    THARTGenericProfilePrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

TEST_P(TypedAtCloseSweepE2ETest, ANumberTypedWithoutEnterIsAskedAboutAtTheCloseAsOneTakenWithEnter)
{
    QStringList faults;
    int asked = 0;
    QStringList ownWrite;
    std::set<QString> swept;
    for (int view = 0; view < 2; ++view) {
        const std::vector<QString> keys = NumberFields(view);
        for (const QString& key : keys) {
            // A field of both views is swept once.
            if (!swept.insert(key).second)
                continue;
            SCOPED_TRACE(key.toStdString());
            bool typed = false;
            QString caption;
            QString question;
            if (AskedAtEsc(view, key, false, typed, caption, &question)) {
                ++asked;
                // The question says what its "Yes" would write.
                if (question == BareCloseQuestion)
                    faults << QStringLiteral("view %1: \"%2\" (%3): the close question names nothing")
                                  .arg(view)
                                  .arg(caption, key);
                continue;
            }
            if (!typed)
                continue;
            // Not asked: the same number taken with Enter tells whether the close asks about the field at all.
            bool typedAgain = false;
            if (AskedAtEsc(view, key, true, typedAgain, caption))
                faults << QStringLiteral("view %1: \"%2\" (%3): a number typed without Enter is lost at Esc, without "
                                         "a question")
                              .arg(view)
                              .arg(caption, key);
            else if (InputOfAnAct(key))
                ownWrite << caption;
            else
                faults << QStringLiteral("view %1: \"%2\" (%3): a setting typed is lost at Esc, without a question")
                              .arg(view)
                              .arg(caption, key);
        }
    }
    std::cout << GetParam().Name << ": " << asked << " number fields asked about at the close; written by their own "
              << "buttons only: " << ownWrite.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_GT(asked, 0);
    EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// "Refresh" reads over the window's values: a number typed without Enter is asked about exactly where the same
// number taken with Enter is, and No keeps it in its field as typed.
TEST_P(TypedAtCloseSweepE2ETest, ANumberTypedWithoutEnterIsAskedAboutAtRefreshAsOneTakenWithEnter)
{
    QStringList faults;
    int asked = 0;
    std::set<QString> swept;
    for (int view = 0; view < 2; ++view) {
        for (const QString& key : NumberFields(view)) {
            if (!swept.insert(key).second)
                continue;
            SCOPED_TRACE(key.toStdString());
            bool typed = false;
            bool kept = false;
            if (AskedAtRefresh(view, key, false, typed, kept)) {
                ++asked;
                if (!kept)
                    faults << QStringLiteral("view %1: \"%2\": the number typed is gone after No").arg(view).arg(key);
                continue;
            }
            if (!typed)
                continue;
            bool typedAgain = false;
            bool keptAgain = false;
            bool unsentAgain = false;
            if (AskedAtRefresh(view, key, true, typedAgain, keptAgain, &unsentAgain))
                faults << QStringLiteral("view %1: \"%2\": a number typed without Enter is read over at \"Refresh\" "
                                         "without a question")
                              .arg(view)
                              .arg(key);
            else if (!InputOfAnAct(key) && !(keptAgain && unsentAgain))
                // A setting the read leaves alone stays as typed, an edit still to send.
                faults << QStringLiteral("view %1: \"%2\": a setting typed is gone at \"Refresh\", or kept as the "
                                         "device's, without a question")
                              .arg(view)
                              .arg(key);
        }
    }
    std::cout << GetParam().Name << ": " << asked << " number fields asked about at \"Refresh\"" << std::endl;
    // The generic window of the maker's device has no "Refresh".
    if (QLatin1String(GetParam().Name) != QLatin1String("generic"))
        EXPECT_GT(asked, 0);
    EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The range and the damping of the Advanced "Output and PV" page are settings of the device that a button of their
// own writes: one typed and not written is an edit as any other. "Refresh" asks about it by name and its Yes shows
// the device's value again; the close names it, and its Yes writes it (commands 35 and 34). (Both went without a
// word: the close asked nothing, "Refresh" said it read the device while the field kept the typed number.)
TEST_P(TypedAtCloseSweepE2ETest, TheOutputPagesRangeAndDampingTypedAreAskedAboutByNameAndTheClosesYesWritesThem)
{
    if (QLatin1String(GetParam().Name) == QLatin1String("generic"))
        GTEST_SKIP() << "the maker's generic window has no \"Refresh\"";
    struct TOutputField
    {
        const char* Object;
        const char* Caption;
        Word Command;
    };
    const TOutputField fields[] = {{"DampingSPE", "Damping time", 34},
                                   {"UpperRangeValueSPE", "Upper range value", 35},
                                   {"LowerRangeValueSPE", "Lower range value", 35}};
    for (const TOutputField& output : fields) {
        SCOPED_TRACE(output.Object);
        QStringList refreshAsked;
        QString closeAsked;
        InWindow(1, [&] {
            QWidget* widget = nullptr;
            for (QWidget* candidate : Window->findChildren<QWidget*>(QString::fromLatin1(output.Object)))
                widget = candidate;
            ASSERT_NE(widget, nullptr);
            ShowPageOf(widget);
            QApplication::processEvents();
            const QString key = FieldSweep::KeyOf(widget);
            const QString held = widget->findChild<QLineEdit*>() ? widget->findChild<QLineEdit*>()->text() : QString();
            FieldSweep::TField found;
            FieldSweep::TEdit edit;
            ASSERT_TRUE(TypeANewNumber(key, false, found, edit));
            // "Refresh": asked, and Yes shows the device's value in place of the typed one.
            Dialogs.Clear();
            Dialogs.AnswerMessage(mrYes);
            QTest::mouseClick(Window->DownloadDeviceSettingsFromDeviceGomb(), Qt::LeftButton);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            refreshAsked = Dialogs.MessageTexts();
            EXPECT_EQ(widget->findChild<QLineEdit*>()->text(), held) << "the device's value shown again";
            EXPECT_FALSE(Window->IsSettingsChanged());
            // Typed again, and the window closed with Esc: the question names it, and Yes writes it.
            ASSERT_TRUE(TypeANewNumber(key, false, found, edit));
            ClearCommandLogs();
            Dialogs.Clear();
            // The close's question, the write's confirmation too; the window stays while the write runs and closes
            // once it is written.
            Dialogs.AnswerMessage(mrYes);
            EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery());
            EXPECT_TRUE(WaitIdle());
            EXPECT_TRUE(WaitUntil([&] { return Form_->ModalResult() != mrNone; })) << "closed once written";
            if (!Dialogs.MessageTexts().isEmpty())
                closeAsked = Dialogs.MessageTexts().front();
        });
        ASSERT_EQ(refreshAsked.size(), 1) << refreshAsked.join('|').toStdString();
        EXPECT_TRUE(refreshAsked.front().contains(QLatin1String("not sent to the device")))
            << refreshAsked.front().toStdString();
        EXPECT_TRUE(closeAsked.startsWith(QStringLiteral("The settings changed: ")) && closeAsked.contains(QLatin1String(output.Caption)))
            << closeAsked.toStdString();
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_NE(std::find(sent.begin(), sent.end(), output.Command), sent.end()) << "the close's Yes writes it";
        EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join('\n').toStdString();
        Unexpected.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Families, TypedAtCloseSweepE2ETest,
                         ::testing::ValuesIn(EveryFamily),
                         FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The table windows: every linearisation table page the family's programming window holds (the Y320 family's OC
// table page beside its Advanced one), and the pair dialog each opens. The table pages take numbers only through the
// dialog: a number typed into one of its fields (found from the dialog as it shows) and the dialog closed with Esc
// changes no pair, with Enter pressed or not; closed with "Ok" the pair holds the number, with Enter pressed or not.
// The window closed then asks about the table, and its answers do what they say: Cancel keeps the window and the
// pair as typed, No closes and the device keeps its table, Yes writes the table with the number typed.

class TypedAtCloseTableWindowsE2ETest : public TypedAtCloseSweepE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TypedAtCloseSweepE2ETest::SetUp());
        // Pairs far apart: a number a step off the first pair's keeps the table rising.
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                tm450->Points() = {{1.0F, 100.0F}, {5.0F, 500.0F}, {9.0F, 900.0F}};
            else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                qel->Linearisation().Pairs = {{1.0F, 10.0F}, {5.0F, 50.0F}, {9.0F, 90.0F}};
        });
    }

    std::vector<std::pair<double, double>> DevicePairs()
    {
        std::vector<std::pair<double, double>> pairs;
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                for (const auto& [level, volume] : tm450->Points())
                    pairs.emplace_back(double(level), double(volume));
            else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                for (const TSimQelPair& pair : qel->Linearisation().Pairs)
                    pairs.emplace_back(double(pair.Input), double(pair.Output));
        });
        return pairs;
    }

    // The table pages of the open window, by their keys.
    std::vector<QString> TableFrames()
    {
        std::vector<QString> keys;
        for (TVMTList_Frame* frame : Window->findChildren<TVMTList_Frame*>())
            keys.push_back(FieldSweep::KeyOf(frame));
        return keys;
    }

    // The table page of that key shown (in the view that holds it), its pairs usable: a table mode chosen with the
    // keys where the page's list takes no edit yet, the device's pairs read where it shows none. Null where the
    // page cannot be brought so far.
    TVMTList_Frame* ShowTable(const QString& Key, QString& Why)
    {
        TVMTList_Frame* frame = nullptr;
        for (TVMTList_Frame* each : Window->findChildren<TVMTList_Frame*>())
            if (FieldSweep::KeyOf(each) == Key)
                frame = each;
        if (!frame) {
            Why = QStringLiteral("gone");
            return nullptr;
        }
        ShowPageOf(frame);
        QApplication::processEvents();
        if (QToolButton* view = Window->ProfileModeSwitchButton(); !frame->isVisible() && view && view->isVisible()) {
            QTest::mouseClick(view, Qt::LeftButton);
            EXPECT_TRUE(WaitIdle());
            ShowPageOf(frame);
            QApplication::processEvents();
        }
        QTableWidget* list = frame->VMT_TableListView();
        const auto usable = [&] { return frame->isVisible() && list->isVisible() && list->isEnabled() && frame->GombokEnabled(); };
        // The page's own choices of a table mode, each stepped with the keys until the list takes edits.
        for (QComboBox* mode : frame->findChildren<QComboBox*>())
            for (int step = 0; !usable() && step < mode->count() && mode->isVisible() && mode->isEnabled(); ++step) {
                Window->activateWindow();
                mode->setFocus();
                QTest::keyClick(mode, Qt::Key_Down);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
            }
        if (!usable()) {
            Why = QStringLiteral("its list takes no edit");
            return nullptr;
        }
        if (list->rowCount() == 0)
            for (QPushButton* get : frame->findChildren<QPushButton*>(QStringLiteral("VMT_LekerGomb")))
                if (get->isVisible() && get->isEnabled()) {
                    QTest::mouseClick(get, Qt::LeftButton);
                    EXPECT_TRUE(WaitIdle());
                    QApplication::processEvents();
                }
        if (list->rowCount() == 0 || !frame->VMT_Holders()) {
            Why = QStringLiteral("no pair to edit");
            return nullptr;
        }
        return frame;
    }

    // The pair dialog opened with the menu entry, the field of that key typed over with a new number (Enter pressed
    // after it or not), and the dialog closed with Ok or Esc (then its close button, were it still open). The number
    // typed, or nothing where the field could not be typed into; the keys of the dialog's number fields into Fields.
    std::optional<double> InPairDialog(TVMTList_Frame* Frame, const char* Entry, const QString& Key, bool WithEnter,
                                       bool Ok, std::vector<QString>* Fields = nullptr)
    {
        std::optional<double> typed;
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            QWidget* dialog = Form;
            dialog->activateWindow();
            QApplication::processEvents();
            FieldSweep::TField found;
            for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(dialog)) {
                if (field.Kind != FieldSweep::fkNumber)
                    continue;
                if (Fields)
                    Fields->push_back(field.Key);
                if (field.Key == Key)
                    found = field;
            }
            FieldSweep::TEdit edit;
            QString why;
            if (found.Widget && FieldSweep::EditableNow(found.Widget) && FieldSweep::NewValue(found, 0, false, edit, why)) {
                TypeWithoutEnter(found.Widget, edit.Keys);
                if (WithEnter) {
                    QTest::keyClick(found.Widget, Qt::Key_Return);
                    QApplication::processEvents();
                }
                typed = edit.Number;
            }
            if (Ok) {
                if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkGomb")))
                    QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
                QApplication::processEvents();
                if (Form->isVisible() && Form->ModalResult() == mrNone)
                    Form->close();
            }
            QApplication::processEvents();
            EXPECT_NE(Form->ModalResult(), mrNone) << "the pair dialog closed";
            return Form->ModalResult() == mrNone ? mrCancel : mrNone;
        });
        QTableWidget* list = Frame->VMT_TableListView();
        list->setFocus();
        list->selectRow(0);
        list->setCurrentCell(0, 0);
        if (QAction* action = Frame->MenuAction(QString::fromLatin1(Entry)); action && action->isEnabled())
            action->trigger();
        QApplication::processEvents();
        if (!shown) {
            Dialogs.Clear();
            ADD_FAILURE() << "\"" << Entry << "\" opened no pair dialog";
        }
        return typed;
    }

    // The close's question, naming the table among what it would write or not.
    static bool IsCloseQuestion(const QString& Text) { return Text.startsWith(QLatin1String("The settings changed")); }
};

TEST_P(TypedAtCloseTableWindowsE2ETest, ANumberTypedIntoAPairIsKeptAndAskedAboutAtTheCloseAsOneTakenWithEnter)
{
    // The table pages and the fields of their pair dialog, found from the window as it shows.
    std::vector<QString> frames;
    std::map<QString, std::vector<QString>> fields;
    std::map<QString, QString> notReached;
    InWindow(0, [&] {
        frames = TableFrames();
        for (const QString& key : frames) {
            QString why;
            TVMTList_Frame* frame = ShowTable(key, why);
            if (!frame) {
                notReached[key] = why;
                continue;
            }
            std::vector<QString> found;
            InPairDialog(frame, "EditVMTItem1", QString(), false, false, &found);
            fields[key] = found;
        }
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrNo);
        if (Open())
            QTest::keyClick(Window, Qt::Key_Escape);
    });
    Dialogs.Clear();
    const std::vector<std::pair<double, double>> held = DevicePairs();
    ASSERT_GE(held.size(), 2U);

    QStringList faults;
    std::map<TModalResult, int> answered;
    std::set<QString> questions;
    int swept = 0;
    for (const auto& [frameKey, dialogFields] : fields) {
        for (std::size_t f = 0; f < dialogFields.size(); ++f) {
            const QString& key = dialogFields[f];
            const bool input = key.contains(QLatin1String("Source"));
            for (const bool withEnter : {false, true}) {
                SCOPED_TRACE((frameKey + QLatin1String(" / ") + key).toStdString() + (withEnter ? " with Enter" : " without Enter"));
                const QString where = QStringLiteral("%1, \"%2\" %3 Enter").arg(frameKey.section(QLatin1Char('/'), -1),
                                                                                key.section(QLatin1Char('/'), -1),
                                                                                withEnter ? QStringLiteral("with") : QStringLiteral("without"));
                // Each way of taking the number meets Yes and No over the dialog's fields.
                const TModalResult last = (f + (withEnter ? 1 : 0)) % 2 == 0 ? mrYes : mrNo;
                std::optional<double> typed;
                std::pair<double, double> shownFirst{};
                InWindow(0, [&] {
                    QString why;
                    TVMTList_Frame* frame = ShowTable(frameKey, why);
                    ASSERT_NE(frame, nullptr) << why.toStdString();
                    TVMTHolder* table = frame->VMT_Holders();
                    const bool changedBefore = Window->IsSettingsChanged();
                    const auto pair = [&](int Row) {
                        const TVMTItem* item = table->GetItem(Row);
                        return item ? std::pair<double, double>{item->InputValue(), item->OutputValue()}
                                    : std::pair<double, double>{};
                    };
                    const std::pair<double, double> before = pair(0);
                    // Esc drops what was typed into the dialog.
                    if (!InPairDialog(frame, "EditVMTItem1", key, withEnter, false)) {
                        faults << where + QStringLiteral(": the field takes no number");
                        return;
                    }
                    if (pair(0) != before || Window->IsSettingsChanged() != changedBefore)
                        faults << where + QStringLiteral(": the dialog closed with Esc changed the pair");
                    // Ok keeps it.
                    typed = InPairDialog(frame, "EditVMTItem1", key, withEnter, true);
                    ASSERT_TRUE(typed.has_value());
                    shownFirst = pair(0);
                    if (std::abs((input ? shownFirst.first : shownFirst.second) - *typed) > 1e-4 * std::max(1.0, std::abs(*typed)))
                        faults << where + QStringLiteral(": Ok kept %1 for the %2 typed")
                                              .arg(input ? shownFirst.first : shownFirst.second)
                                              .arg(*typed);
                    // The window's close (what its loop asks when Esc closes it) asks; Cancel keeps the window and
                    // the pair as typed.
                    Dialogs.Clear();
                    Dialogs.AnswerMessage(mrCancel);
                    EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery()) << "Cancel keeps the window";
                    QApplication::processEvents();
                    const QStringList asked = Dialogs.MessageTexts();
                    questions.insert(asked.value(0));
                    if (asked.size() != 1 || !IsCloseQuestion(asked.value(0)))
                        faults << where + QStringLiteral(": the close asked \"%1\"").arg(asked.join(QLatin1Char('|')));
                    if (!Open() || Form_->ModalResult() != mrNone) {
                        faults << where + QStringLiteral(": Cancel closed the window");
                        return;
                    }
                    if (pair(0) != shownFirst)
                        faults << where + QStringLiteral(": Cancel lost the pair typed");
                    ++answered[mrCancel];
                    // Closed again: with Yes the window stays while it writes and closes once written; with No its
                    // close button closes it without writing.
                    Dialogs.Clear();
                    Dialogs.AnswerMessage(last);
                    if (last == mrYes) {
                        // The write's own questions (the table's, the write's) answered Yes as well.
                        Dialogs.AnswerOthersWith({[](const TMessageDlgRequest&) { return mrYes; }, {}, {}});
                        EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery()) << "the window stays while it writes";
                        EXPECT_TRUE(WaitIdle());
                        if (!WaitUntil([&] { return Form_->ModalResult() != mrNone; }))
                            faults << where + QStringLiteral(": Yes did not close the window once written; asked \"%1\"")
                                                  .arg(Dialogs.MessageTexts().join(QLatin1Char('|')));
                        Dialogs.AnswerOthersWith({});
                    } else {
                        Window->close();
                    }
                });
                if (typed && (Dialogs.MessageTexts().isEmpty() || !IsCloseQuestion(Dialogs.MessageTexts().front())))
                    faults << where + QStringLiteral(": closed again, it asked \"%1\"").arg(Dialogs.MessageTexts().join(QLatin1Char('|')));
                Unexpected << Dialogs.Unexpected();
                Dialogs.Clear();
                if (!typed)
                    continue;
                ++swept;
                const std::vector<std::pair<double, double>> device = DevicePairs();
                if (last == mrYes) {
                    ++answered[mrYes];
                    const double got = device.empty() ? 0 : input ? device[0].first : device[0].second;
                    if (device.size() != held.size()
                        || std::abs(got - *typed) > 1e-4 * std::max(1.0, std::abs(*typed)))
                        faults << where + QStringLiteral(": Yes wrote %1 for the %2 typed").arg(got).arg(*typed);
                    // The device's own table back for the next case.
                    WithSims([&] {
                        if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim)) {
                            tm450->Points().clear();
                            for (const auto& [level, volume] : held)
                                tm450->Points().emplace_back(Single(level), Single(volume));
                        } else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim)) {
                            qel->Linearisation().Pairs.clear();
                            for (const auto& [source, output] : held)
                                qel->Linearisation().Pairs.push_back({Single(source), Single(output)});
                        }
                    });
                } else {
                    ++answered[mrNo];
                    if (device != held)
                        faults << where + QStringLiteral(": No wrote the table");
                }
            }
        }
    }
    std::cout << GetParam().Name << ": " << frames.size() << " table pages";
    for (const auto& [key, dialogFields] : fields)
        std::cout << "; " << key.section(QLatin1Char('/'), -1).toStdString() << " with " << dialogFields.size()
                  << " number fields in its pair dialog";
    for (const auto& [key, why] : notReached)
        std::cout << "; " << key.section(QLatin1Char('/'), -1).toStdString() << " not reached: " << why.toStdString();
    std::cout << "; " << swept << " numbers typed, answered Cancel " << answered[mrCancel] << ", Yes "
              << answered[mrYes] << ", No " << answered[mrNo] << "; the close asked: "
              << QStringList(questions.begin(), questions.end()).join(QStringLiteral(" | ")).toStdString() << std::endl;
    // What the sweep must reach: every table page of the window, two fields in each pair dialog (source and output),
    // each typed both ways, and each answer of the close.
    EXPECT_FALSE(frames.empty()) << "no table page";
    EXPECT_TRUE(notReached.empty());
    for (const auto& [key, dialogFields] : fields)
        EXPECT_GE(dialogFields.size(), 2U) << key.toStdString();
    EXPECT_EQ(swept, int(4 * fields.size()));
    EXPECT_GT(answered[mrYes], 0);
    EXPECT_GT(answered[mrNo], 0);
    EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, TypedAtCloseTableWindowsE2ETest,
                         ::testing::ValuesIn(EveryFamily),
                         FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The other windows that take typing, each closed as the user closes it: the echo diagram (its fields, the offset
// row among them, typable once its threshold editing is on and its left panel shows) and the TM450 service window
// (every page). The number fields are found from each window as it shows; a number typed without Enter must be
// asked about at the close exactly where the same number taken with Enter is, and one that is a setting of the
// device (bound to, or named as, a parameter) must be asked about. What was reached is printed and asserted.

struct TTypingWindow
{
    QString Name;
    // Opens the window as the user opens it; nullptr when it did not open.
    std::function<QWidget*()> Open;
    // Ends what the opening started, the window closed or not.
    std::function<void()> Done;
    // The close's question, and the answer to it that closes the window and drops what was typed.
    std::function<bool(const QString&)> IsCloseQuestion;
    TModalResult Drop = mrNo;
    // Fields (by a part of their key) that must be reached and asked about.
    QStringList MustAsk;
};

class TypedAtCloseOtherWindowsE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TCloseFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartOnTheFamilyDevice(GetParam().SimFamily, GetParam().DeviceId, Sim));
        // The boxes beside the close's question (a programming window's own at its close) are declined.
        DeclineTheBoxesOfACutRead(Dialogs);
    }
    void TearDown() override
    {
        FreeProgram();
        Service.reset();
        Dialogs.AnswerOthersWith({});
        TFamilyNetworkE2ETest::TearDown();
    }

    void FreeProgram()
    {
        if (!Program)
            return;
        Program->Close();
        QApplication::processEvents();
        if (Program)
            Free(Program.data());
    }

    // The Y320 family's programming window, shown as the family's window library makes it, its threshold settings
    // read, its echoes read ("Get") and its diagram shown ("Show Diagram"), and in the diagram's menu "Threshold Edit
    // Enabled" and "Show Left Panel".
    QWidget* OpenEchoDiagram()
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
        auto* window = factory && factory->CreateProgWindow
                           ? dynamic_cast<TQelY320FamilyPrgWForm*>(factory->CreateProgWindow(Device()))
                           : nullptr;
        if (!window)
            return nullptr;
        Program = window;
        window->resize(1000, 720);
        window->Show();
        if (!WaitIdle())
            return nullptr;
        if (QToolButton* view = window->ProfileModeSwitchButton(); view->isVisible() && view->text() == QLatin1String("Advanced"))
            QTest::mouseClick(view, Qt::LeftButton);
        ShowPageOf(window->MainThresholdSettingsLV());
        QApplication::processEvents();
        if (auto* refresh = window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"));
            refresh && refresh->isVisible() && refresh->isEnabled()) {
            QTest::mouseClick(refresh, Qt::LeftButton);
            if (!WaitIdle())
                return nullptr;
        }
        TY320EchoListMapFrame* frame = window->EchoListMapFrm();
        ShowPageOf(frame);
        QApplication::processEvents();
        for (QPushButton* button : {frame->GetGomb(), frame->ShowDiagramGomb()}) {
            if (!button->isVisible() || !button->isEnabled())
                return nullptr;
            QTest::mouseClick(button, Qt::LeftButton);
            if (!WaitIdle())
                return nullptr;
        }
        auto* diagram = dynamic_cast<TY320EchoListMapWForm*>(frame->EchoListMapDiagramForm());
        if (!diagram)
            return nullptr;
        diagram->resize(1100, 720);
        QApplication::processEvents();
        if (!diagram->ClickEditOn())
            PickFromContextMenu(diagram->EchoListMapChart(), QStringLiteral("Threshold Edit Enabled"));
        PickFromContextMenu(diagram->EchoListMapChart(), QStringLiteral("Show Left Panel"));
        return diagram;
    }

    // The TM450 service window on its device, shown; its first read over.
    QWidget* OpenServiceWindow()
    {
        Service = CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, Device());
        Service->resize(1000, 720);
        Service->Show();
        if (!WaitUntil([&] { return Service->FirstReadRunning() || Service->FirstReadFailedClose(); })
            || !WaitUntil([&] { return !Service->FirstReadRunning() && Net->GetSystemStatus() == sys_stat_IDLE; }))
            return nullptr;
        return Service->FirstReadFailedClose() ? nullptr : Service.get();
    }

    // The windows of the family that take typing beside its programming window.
    std::vector<TTypingWindow> Windows()
    {
        std::vector<TTypingWindow> windows;
        const QString family = QString::fromLatin1(GetParam().Name);
        if (family == QLatin1String("y320") || family == QLatin1String("yk320"))
            windows.push_back({QStringLiteral("echo diagram"), [this] { return OpenEchoDiagram(); },
                               [this] { FreeProgram(); },
                               [](const QString& Text) {
                                   return Text.startsWith(QLatin1String("The settings changed"))
                                          && Text.endsWith(QLatin1String("Download the new settings (parameters) into the device?"));
                               },
                               mrNo, {QStringLiteral("TopTopOffsets")}});
        if (family == QLatin1String("tm450"))
            windows.push_back({QStringLiteral("service window"), [this] { return OpenServiceWindow(); },
                               [this] { Service.reset(); },
                               [](const QString& Text) { return Text.startsWith(QLatin1String("The device settings changed!")); },
                               mrYes, {}});
        return windows;
    }

    // The window opened, the field typed over with a new number (taken with Enter or not) and the window closed as
    // the user closes it, the close's question answered so that it drops what was typed: whether the close asked.
    // Typed tells whether the field could be typed into.
    bool AskedAtClose(const TTypingWindow& Window, const QString& Key, bool WithEnter, bool& Typed)
    {
        Typed = false;
        bool asked = false;
        QWidget* window = Window.Open();
        EXPECT_NE(window, nullptr) << Window.Name.toStdString() << " did not open";
        FieldSweep::TField found;
        for (const FieldSweep::TField& field : window ? FieldSweep::AllFieldsIn(window) : std::vector<FieldSweep::TField>{})
            if (field.Key == Key)
                found = field;
        FieldSweep::TEdit edit;
        QString why;
        if (found.Widget) {
            ShowPageOf(found.Widget);
            QApplication::processEvents();
            Typed = found.Widget->isVisible() && FieldSweep::EditableNow(found.Widget)
                    && FieldSweep::NewValue(found, 0, false, edit, why);
        }
        if (Typed) {
            TypeWithoutEnter(found.Widget, edit.Keys);
            if (WithEnter) {
                QTest::keyClick(found.Widget, Qt::Key_Return);
                QApplication::processEvents();
            }
            Dialogs.Clear();
            Dialogs.AnswerMessage(Window.Drop);
            window->close();
            QApplication::processEvents();
            EXPECT_TRUE(WaitIdle());
            for (const QString& text : Dialogs.MessageTexts())
                asked = asked || Window.IsCloseQuestion(text);
            Dialogs.Clear();
        }
        Window.Done();
        return asked;
    }

    TSimHartDevice* Sim = nullptr;
    QPointer<TForm> Program;
    TOwnedPtr<TTM450ServiceSettingsModifyForm> Service;
    TScriptedDialogs Dialogs;
};

TEST_P(TypedAtCloseOtherWindowsE2ETest, ANumberTypedWithoutEnterIsAskedAboutAtTheCloseAsOneTakenWithEnter)
{
    const std::vector<TTypingWindow> windows = Windows();
    ASSERT_FALSE(windows.empty());
    QStringList faults;
    for (const TTypingWindow& window : windows) {
        SCOPED_TRACE(window.Name.toStdString());
        // The number fields the window shows, by its own widgets, on every page.
        std::vector<FieldSweep::TField> fields;
        QWidget* shown = window.Open();
        ASSERT_NE(shown, nullptr) << window.Name.toStdString() << " did not open";
        for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(shown))
            if (field.Kind == FieldSweep::fkNumber)
                fields.push_back(field);
        std::size_t locked = 0;
        for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(shown, true))
            locked += field.Kind == FieldSweep::fkNumber ? 1 : 0;
        locked -= std::min(locked, fields.size());
        window.Done();
        int typed = 0;
        QStringList asked;
        QStringList noSetting;
        for (const FieldSweep::TField& field : fields) {
            SCOPED_TRACE(field.Key.toStdString());
            bool typable = false;
            if (AskedAtClose(window, field.Key, false, typable)) {
                ++typed;
                asked << field.Key;
                continue;
            }
            if (!typable)
                continue;
            ++typed;
            bool again = false;
            if (AskedAtClose(window, field.Key, true, again))
                faults << QStringLiteral("%1: \"%2\" (%3): a number typed without Enter is lost at the close, without a "
                                         "question")
                              .arg(window.Name, field.Caption, field.Key);
            else if (field.Parameter >= 0 || FieldSweep::BoundItemOf(field.Widget))
                faults << QStringLiteral("%1: \"%2\" (%3): a setting typed is lost at the close, without a question")
                              .arg(window.Name, field.Caption, field.Key);
            else
                noSetting << field.Caption;
        }
        std::cout << GetParam().Name << " " << window.Name.toStdString() << ": " << fields.size() << " number fields ("
                  << locked << " more locked), " << typed << " typed into, " << asked.size() << " asked about at the close; no setting: "
                  << noSetting.join(QStringLiteral(", ")).toStdString() << std::endl;
        EXPECT_GT(asked.size(), 0) << window.Name.toStdString() << ": no field was asked about";
        for (const QString& must : window.MustAsk)
            EXPECT_FALSE(asked.filter(must).isEmpty())
                << window.Name.toStdString() << ": no field of " << must.toStdString() << " was asked about";
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, TypedAtCloseOtherWindowsE2ETest,
                         ::testing::Values(TCloseFamily{"y320", "y320", 0x000320},
                                           TCloseFamily{"yk320", "yk320", 0x000321},
                                           TCloseFamily{"tm450", "tm450", 0x000451}),
                         FamilyName);

} // namespace

} // namespace TypedAtCloseE2ETestFile
