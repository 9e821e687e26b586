// The generic programming window on a network without a transport: filling never counts as an edit, the
// identity flags and "Send", the answers that clear a flag, the status-bar panels, the close question, the
// progress window of single-device batches, the end of the auto update, the address conflict question and
// the polling address kept when its write fails.
#include "progwindows/HARTGenericPrgWindowForms.h"

#include "drivers/DevGeneric.h"
#include "foundation/DeviceIdentData.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTestFrames.h"
#include "platform/Registry.h"
#include "platform/ui/Localizer.h"
#include "platform/ui/Messages.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The file's own names, apart from those of the files compiled with it.
namespace HARTGenericPrgWindowTestFile {

namespace {

// Handling one event can post another, so the queue is worked through five times rather than once.
// Tests call this after showing the window or starting a write, before they look at the outcome.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Whatever identity is passed in, the device object is a TDev_HartGeneric carrying this network's
// ID. The tests can therefore use each device as a generic HART driver without a device-specific
// class being registered.
class TPrgTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TDev_HartGeneric>(this, MyID(), DevID);
    }
};

// The window with the device index settable, so that a test can show it without the modal loop.
class TTestPrgWindow : public THARTGenericPrgWForm
{
public:
    using THARTGenericPrgWForm::AddParametersPart;
    using THARTGenericPrgWForm::SetDeviceIndex;
    using THARTGenericPrgWForm::THARTGenericPrgWForm;
};

// The tests drive the window from three sides: by its own controls, by driver answers fed in as
// frames, and by calling the event handlers the window has hooked into the network and the
// transport engine. No port is opened, so a command that is really sent ends in an error.
class HARTGenericPrgWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Com = Create<TComEngine>();
        Net = CreateOwned<TPrgTestNetwork>(nullptr, 1);
        Net->SetComEngine(Com);
    }

    // The order matters. The window is built on a device of the network and hooks events of both
    // the network and the engine, so it goes first. The network holds a pointer to the engine, so
    // the engine goes last.
    void TearDown() override
    {
        if (Window)
            Free(Window);
        Net.reset();
        Free(Com);
    }

    // A device of the revision at the polling address; its index in the network.
    Byte AddDevice(Integer aHARTRev, Byte aAddress, Cardinal aDevID)
    {
        // This driver only carries the identity into AddDetectedDevice and is freed when the
        // method returns. Tests must work with the object that Net->GetDevice gives for the
        // returned index, not with this one.
        TOwnedPtr<THART_Generic> found = CreateOwned<THART_Generic>(nullptr);
        TDevice device;
        device.DevHARTType = aHARTRev;
        device.DevID = aDevID;
        device.DevFactID = 0x26;
        device.DevTypeID = 0x0F;
        found->SetDeviceIDData(device);
        EXPECT_EQ(Net->AddDetectedDevice(found.get()), 0);
        // The new device is taken to be the last in the network, so with two devices added in turn
        // the indexes are 0 and 1. A non-zero result above means the device was not added and this
        // index would be that of another one.
        const Byte index = Byte(Net->GetDeviceCount() - 1);
        TDeviceIdentData* ident = Net->GetDevice(index)->DeviceIdentData();
        // As command 0 sets it: 0-15 before HART 6, 0-63 from HART 6 on.
        ident->SetMaxPossibleDevShortAddress(aHARTRev > 5 ? 63 : 15);
        // The limit set just above comes back as the maximum of the window's PollingAddress box:
        // 15 for a revision 5 device, 63 for a revision 6 one.
        ident->SetShortAddress(aAddress);
        return index;
    }

    // The window of the device at the index, filled as ShowDeviceProgWindow fills it, shown non-modally.
    THARTGenericPrgWForm* OpenWindow(Byte aIndex)
    {
        auto* window = Create<TTestPrgWindow>(Net->GetDevice(aIndex), nullptr);
        window->SetDeviceIndex(aIndex);
        Window = window;
        // The fields are filled from the driver here, so a test that wants its own values shown
        // must set them on the driver before it opens the window. The marks are cleared after the
        // filling, so every test starts with an unedited window.
        Window->UpdateDeviceAllFields();
        Window->ClearSettingsChanged();
        Window->Show();
        Settle();
        return Window;
    }

    // Feeds the driver a long answer to the command it last built.
    static TComError Answer(THART_Generic* aDriver, const TBytes& aData, Byte aResponse = 0)
    {
        // Address and command number are taken from the driver itself, so a write has to be built
        // before this is called; otherwise the frame answers whatever command was built earlier.
        // aResponse is the response code in the answer: 0 accepts the command, 7 is used as a
        // refusal.
        const TBytes frame = LongAnswer(aDriver->Laddress(), Byte(aDriver->CmdTransmitted()), aData, aResponse);
        return aDriver->Process(frame.data(), int(frame.size()));
    }

    // A control of the window by its component name.
    template <class T = QWidget>
    T* W(const char* Name) const
    {
        // The lookup matches the type as well as the object name, so asking for a QLineEdit under
        // the name of a spin box also gives null. The expectation prints the name, which tells
        // which control was not found.
        T* widget = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_TRUE(widget) << Name;
        return widget;
    }

    TComEngine* Com = nullptr;
    TOwnedPtr<TPrgTestNetwork> Net;
    // Set by OpenWindow and freed in TearDown. It stays null in a test that creates its own
    // window, and a test that frees this one early must set it back to null.
    THARTGenericPrgWForm* Window = nullptr;
};

} // namespace
TEST_F(HARTGenericPrgWindowTest, TheTreeCoversThePagesAndFillingIsNoEdit)
{
    const Byte index = AddDevice(5, 1, 0x0A0B0C);
    THART_Generic* driver = Net->GetDevice(index);
    driver->SetTag(QStringLiteral("TANK1"));
    driver->SetMessage(QStringLiteral("HELLO"));
    driver->SetFinalAssemblyNumber(16777215);
    OpenWindow(index);

    EXPECT_EQ(Window->Caption(), "HART Generic Device");
    QTreeWidget* tree = Window->NavigationTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Device (HART Generic)");
    QStringList children;
    for (int i = 0; i < root->childCount(); ++i)
        children << root->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{"Device Identification", "Sensor Info", "Output and PV", "Calibration"}));
    EXPECT_FALSE(Window->PageControl()->tabBar()->isVisible());
    EXPECT_EQ(Window->PageControl()->currentWidget(), W<QWidget>("AdvancedModeDeviceIdentificationTabSheet"));
    EXPECT_EQ(Window->PageTitlePanel()->text(), "Device Identification");
    // Child 2 is "Output and PV" in the list checked above. With the tab bar hidden, the tree is
    // what switches the page here.
    tree->setCurrentItem(root->child(2));
    EXPECT_EQ(Window->PageControl()->currentWidget(), W<QWidget>("OutputPVTabSheet"));
    // The root shows no page of its own.
    tree->setCurrentItem(root);
    EXPECT_EQ(Window->PageControl()->currentWidget(), W<QWidget>("OutputPVTabSheet"));

    // The device's values are in the fields, and filling them enabled nothing.
    EXPECT_EQ(W<QLineEdit>("TagEdit")->text(), "TANK1");
    EXPECT_EQ(W<QLineEdit>("MessageEdit")->text(), "HELLO");
    EXPECT_EQ(W<QSpinBox>("PollingAddress")->value(), 1);
    EXPECT_EQ(W<QSpinBox>("PollingAddress")->maximum(), 15);
    EXPECT_EQ(W<QSpinBox>("DeviceID")->value(), 0x0A0B0C);
    // Qt's default range of a spin box ends at 99, so the maximum has to be raised before the
    // value is set, or the number would be cut. 16777215 is 0xFFFFFF, the largest value three
    // bytes hold.
    EXPECT_EQ(W<QSpinBox>("DeviceFinalAssemblyNumberSPE")->maximum(), 16777215);
    EXPECT_EQ(W<QSpinBox>("DeviceFinalAssemblyNumberSPE")->value(), 16777215);
    EXPECT_FALSE(W<QGroupBox>("DeviceLongTagGroupBox")->isVisible());
    EXPECT_TRUE(W<QPushButton>("MentesGomb")->isVisible());
    EXPECT_FALSE(W<QPushButton>("MentesGomb")->isEnabled());
    // OpenWindow clears the marks after its own filling, so it could hide an edit raised by that
    // filling. This second filling, with a changed tag and no clearing after it, is what shows
    // that filling marks nothing.
    driver->SetTag(QStringLiteral("TANK2"));
    Window->UpdateDeviceAllFields();
    EXPECT_EQ(W<QLineEdit>("TagEdit")->text(), "TANK2");
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_FALSE(W<QPushButton>("MentesGomb")->isEnabled());
}

TEST_F(HARTGenericPrgWindowTest, EachEditMarksItsFieldAndEnablesSend)
{
    // Revision 7 is used because the long tag group, which one of the cases edits, is hidden for
    // the older revisions.
    OpenWindow(AddDevice(7, 2, 0x000111));
    EXPECT_TRUE(W<QGroupBox>("DeviceLongTagGroupBox")->isVisible());
    struct TCase
    {
        const char* Name;
        std::function<void()> Edit;
        TPrgWinIdentityField Field;
    };
    // Qt signals a change only when the value really differs, so each case sets something other
    // than what was filled in: the address goes from 2 to 5, the empty tag to "T". The long tag
    // has no mark of its own and shares pwf_Tag.
    const TCase cases[] = {
        {"address", [this] { W<QSpinBox>("PollingAddress")->setValue(5); }, pwf_PollingAddress},
        {"final assembly", [this] { W<QSpinBox>("DeviceFinalAssemblyNumberSPE")->setValue(77); },
         pwf_FinalAssemblyNumber},
        {"tag", [this] { W<QLineEdit>("TagEdit")->setText("T"); }, pwf_Tag},
        {"long tag marks the tag", [this] { W<QLineEdit>("DeviceLongTagEdit")->setText("LONG"); }, pwf_Tag},
        {"descriptor", [this] { W<QLineEdit>("DesctriptorEdit")->setText("D"); }, pwf_Descriptor},
        {"date", [this] { W<QDateEdit>("DateTimePicker")->setDate(QDate(2020, 2, 2)); }, pwf_Date},
        {"message", [this] { W<QLineEdit>("MessageEdit")->setText("M"); }, pwf_Message},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // An identity edit stays until it is sent or given up; the previous case's is given up.
        Window->GiveUpIdentityEdits();
        c.Edit();
        // Every mark is compared, not just the expected one, so an edit that also marked a
        // neighbouring field would fail. This works only because the marks of the previous case
        // were given up first.
        for (int f = 0; f < pwf_Count; ++f)
            EXPECT_EQ(Window->FieldChanged(TPrgWinIdentityField(f)), f == c.Field) << f;
        EXPECT_TRUE(W<QPushButton>("MentesGomb")->isEnabled());
    }
    // "Send" with nothing changed only disables itself.
    Window->GiveUpIdentityEdits();
    // A disabled button ignores click(), so it is enabled by hand to reach the handler with no
    // field marked.
    W<QPushButton>("MentesGomb")->setEnabled(true);
    TScriptedDialogs dialogs;
    W<QPushButton>("MentesGomb")->click();
    EXPECT_FALSE(W<QPushButton>("MentesGomb")->isEnabled());
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(HARTGenericPrgWindowTest, AFlagIsClearedOnlyByAnAnswerThatSaysOk)
{
    const Byte index = AddDevice(5, 1, 0x000222);
    THART_Generic* driver = Net->GetDevice(index);
    OpenWindow(index);
    struct TCase
    {
        const char* Name;
        std::function<bool()> Build;
        TBytes Data;
        std::function<void()> Edit;
        std::vector<TPrgWinIdentityField> Fields;
    };
    // Command 18 carries the tag, descriptor and date together. In packed text, 8 characters take
    // 6 bytes and 16 take 12, and the date adds 3: 6 + 12 + 3 = 21. The 32 characters of the
    // message take 24 bytes in the same way.
    const TBytes tagData(21, 0);
    const TCase cases[] = {
        {"command 18",
         [driver] { return driver->WrTagDescDate(); },
         tagData,
         [this] {
             W<QLineEdit>("TagEdit")->setText("X");
             W<QLineEdit>("DesctriptorEdit")->setText("Y");
         },
         {pwf_Tag, pwf_Descriptor}},
        {"command 17",
         [driver] { return driver->WrMessage(); },
         TBytes(24, 0),
         [this] { W<QLineEdit>("MessageEdit")->setText("Z"); },
         {pwf_Message}},
        {"command 19",
         [driver] { return driver->WrFinallAssNum(); },
         TBytes{0, 0, 9},
         [this] { W<QSpinBox>("DeviceFinalAssemblyNumberSPE")->setValue(9); },
         {pwf_FinalAssemblyNumber}},
        {"command 6",
         [driver] { return driver->WrPollAddr(); },
         TBytes{1},
         [this] { W<QSpinBox>("PollingAddress")->setValue(1 + 1); },
         {pwf_PollingAddress}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // An answer that refuses the write leaves the mark; a plain "OK!" clears it.
        for (Byte response : {Byte(7), Byte(0)}) {
            c.Edit();
            for (TPrgWinIdentityField f : c.Fields)
                ASSERT_TRUE(Window->FieldChanged(f));
            ASSERT_TRUE(c.Build());
            EXPECT_EQ(Answer(driver, c.Data, response) == cerr_OK, response == 0);
            TRetryErrorMode mode = rt_errMode_OK;
            // The test calls the handler itself, as nothing was sent over the network. It must run
            // after the answer was processed, since the window decides by the outcome the driver
            // holds. The mode is passed by reference and has to come back unchanged.
            Window->NetworkDeviceChangedPrgCalWF(index, sys_stat_OneCMD, mode);
            for (TPrgWinIdentityField f : c.Fields)
                EXPECT_EQ(Window->FieldChanged(f), response != 0) << int(response);
            EXPECT_EQ(mode, rt_errMode_OK);
        }
        EXPECT_FALSE(W<QPushButton>("MentesGomb")->isEnabled());
    }
}

TEST_F(HARTGenericPrgWindowTest, StatusBarPanels)
{
    OpenWindow(AddDevice(5, 1, 0x000333));
    QLabel* level = Window->StatusPanel(psp_UserLevel);
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct TLevel
    {
        Byte Level;
        const char* Text;
        bool Yellow;
    };
    // The levels sit on the edges of the ranges: 17 shows nothing, 18 to 118 "SuU", 119 to 126
    // "ClU", 127 "SeU". Level 17 comes again at the end to show that text and yellow background
    // are taken back.
    for (const TLevel& c :
         {TLevel{17, "", false}, TLevel{18, "SuU", true}, TLevel{118, "SuU", true}, TLevel{119, "ClU", true},
          TLevel{126, "ClU", true}, TLevel{127, "SeU", true}, TLevel{17, "", false}}) {
        Window->SetUserSecurityLevel(c.Level);
        EXPECT_EQ(level->text(), c.Text) << int(c.Level);
        EXPECT_EQ(level->palette().color(QPalette::Window), c.Yellow ? QColor(Qt::yellow) : face) << int(c.Level);
    }

    // The transport's state words and messages reach panels 1 and 0 while the window holds the transport.
    struct TWord
    {
        const char* Word;
        QColor Back;
        bool Bold;
    };
    // "IDLE" stands last so that it follows a highlighted state and proves that colour and bold
    // type are reset, not merely never set.
    for (const TWord& c :
         {TWord{"WAIT", Qt::yellow, true}, TWord{"TX", Qt::yellow, true}, TWord{"RX", QColor(0x00, 0x80, 0x00), true},
          TWord{"FAILED", Qt::red, true}, TWord{"IDLE", face, false}}) {
        Com->OnStateChanged(Com, c.Word);
        QLabel* panel = Window->StatusPanel(psp_TransportState);
        EXPECT_EQ(panel->text(), c.Word);
        EXPECT_EQ(panel->palette().color(QPalette::Window), c.Back) << c.Word;
        EXPECT_EQ(panel->font().bold(), c.Bold) << c.Word;
    }
    Com->OnMessage(Com, QStringLiteral("Port opened"));
    EXPECT_EQ(Window->StatusPanel(psp_PortMessage)->text(), "Port opened");

    // Freeing the window gives the events back.
    Free(Window);
    // Without this, TearDown would free the window a second time.
    Window = nullptr;
    // An event left assigned would call into the freed window at the next state change or command,
    // so the handlers must be empty while the engine and the network live on.
    EXPECT_FALSE(Com->OnStateChanged);
    EXPECT_FALSE(Net->OnOneDeviceCMDStart);
    EXPECT_FALSE(Net->OnDeviceChangedPrgCalWF);
}

TEST_F(HARTGenericPrgWindowTest, ProgressWindowOfSingleDeviceBatches)
{
    const Byte index = AddDevice(5, 1, 0x000444);
    OpenWindow(index);
    TDeviceHozzaferesForm* progress = Window->DeviceHozzaferesForm();
    struct TCase
    {
        const char* Name;
        Byte Count;
        TSystemStatus Status;
        bool Shown;
        bool Bar;
        const char* Title;
    };
    // Only a background command leaves the window usable and shows nothing. A single foreground
    // command locks the window but has no bar, as there is no count to fill it with; the batches
    // show both.
    const TCase cases[] = {
        {"one command in the background", 0, sys_stat_OneCMDAtBackground, false, false, ""},
        {"one command", 0, sys_stat_OneCMD, true, false, "Device read / write in progress..."},
        {"status query", 2, sys_stat_GetDevSTATUS, true, true, "The device status query..."},
        {"reading", 4, sys_stat_ReadSettings, true, true, "Device parameters, settings reading..."},
        {"writing", 3, sys_stat_SendParams, true, true, "Downloading the device settings..."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Net->OnOneDeviceCMDStart(Net.get(), index, c.Count, c.Status);
        EXPECT_EQ(progress->Showing(), c.Shown);
        EXPECT_EQ(Window->AblakTiltva(), c.Shown);
        EXPECT_EQ(Window->isEnabled(), !c.Shown);
        if (c.Shown) {
            EXPECT_EQ(progress->MessageTitleLabel()->text(), c.Title);
            EXPECT_EQ(progress->ProgressBar()->isVisible(), c.Bar);
            EXPECT_TRUE(progress->CancelAbortGombVisible());
        }
        if (c.Bar) {
            // The position passed is counted from 0 and the bar from 1: position 1 of the 4
            // reading commands is the second one, so the bar stands at 2 of 4.
            Net->OnOneDeviceCMDProgress(Net.get(), false, index, c.Count, 1, 13, QString());
            EXPECT_EQ(progress->ProgressBar()->maximum(), c.Count);
            EXPECT_EQ(progress->ProgressBar()->value(), 2);
        }
        Net->OnOneDeviceCMDEnd(Net.get(), false);
        EXPECT_FALSE(progress->Showing());
        EXPECT_TRUE(Window->isEnabled());
    }

    // Cancel asks first; the answer decides.
    TScriptedDialogs dialogs;
    Net->OnOneDeviceCMDStart(Net.get(), index, 3, sys_stat_SendParams);
    for (TModalResult answer : {mrNo, mrYes}) {
        dialogs.AnswerMessage(answer);
        // The flag starts as the opposite of the expected result, so the handler must really write
        // it: after "No" it has to turn from true to false, after "Yes" from false to true.
        bool enabled = answer == mrNo;
        Net->OnOneDeviceCMDCancel(Net.get(), index, 3, 1, enabled);
        EXPECT_EQ(enabled, answer == mrYes);
    }
    EXPECT_EQ(dialogs.MessageTexts(),
              (QStringList{"Are you sure abort the current process?", "Are you sure abort the current process?"}));
    Net->OnOndeDeviceCMDEndCancel(Net.get(), index, 3, 1);
    EXPECT_FALSE(progress->Showing());
    EXPECT_TRUE(Window->isEnabled());

    // The engine's errors are only told, a write-protected device in words of its own.
    dialogs.Clear();
    // The mode is passed by reference to all three errors and compared at the end. The handler
    // only reports, so it must not turn the mode into a retry or anything else.
    TRetryErrorMode mode = rt_errMode_EndErrorQuery;
    dialogs.AnswerMessage(mrOk);
    Net->OnOneDeviceCMDError(Net.get(), QStringLiteral("Cmd 18: INWRITE PROTECT!"), index, mode);
    dialogs.AnswerMessage(mrOk);
    // This text gets "Error: " put in front, while the next one already starts with it and is
    // shown as it is, so the word never appears twice.
    Net->OnOneDeviceCMDError(Net.get(), QStringLiteral("NO ANSWER"), index, mode);
    // The transport's own failure texts already begin with the word.
    dialogs.AnswerMessage(mrOk);
    Net->OnOneDeviceCMDError(Net.get(), QStringLiteral("Error: 0 byte send (@send)!"), index, mode);
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    EXPECT_EQ(dialogs.Shown()[0].Msg, "The device is password protected!\r\nThe entered password is wrong, enter the "
                                      "correct password and try again!");
    EXPECT_EQ(dialogs.Shown()[0].DlgType, mtError);
    EXPECT_EQ(dialogs.Shown()[1].Msg, "Error: NO ANSWER");
    EXPECT_EQ(dialogs.Shown()[2].Msg, "Error: 0 byte send (@send)!");
    EXPECT_EQ(mode, rt_errMode_EndErrorQuery);
}

TEST_F(HARTGenericPrgWindowTest, TheEndOfTheAutoUpdateIsPostedOncePerEnd)
{
    OpenWindow(AddDevice(5, 1, 0x000555));
    QLabel* panel = Window->StatusPanel(psp_AutoUpdate);
    TPostedMessageSpy spy;
    // State 3 is the waiting time, with the seconds left shown as h:mm:ss: 65 becomes 0:01:05.
    // States 1, 2 and 4 show the reading text, and state 0 empties the panel and posts the
    // message.
    Net->OnRepeatTimerProgress(Net.get(), 65, 3);
    EXPECT_EQ(panel->text(), "Auto update in progress... ( 0:01:05 )");
    for (Integer state : {1, 2, 4}) {
        Net->OnRepeatTimerProgress(Net.get(), 0, state);
        EXPECT_EQ(panel->text(), "Auto update in progress... Reading data");
    }
    EXPECT_EQ(spy.Count(Window, WM_PRGWIN_AUTOREPEAT_ENDED), 0);
    Net->OnRepeatTimerProgress(Net.get(), 0, 0);
    EXPECT_TRUE(panel->text().isEmpty());
    EXPECT_EQ(spy.Count(Window, WM_PRGWIN_AUTOREPEAT_ENDED), 1);
    Net->OnRepeatTimerProgress(Net.get(), 5, 3);
    Net->OnRepeatTimerProgress(Net.get(), 0, 0);
    // The spy keeps counting over the whole test, so 2 means one message for each of the two ends.
    EXPECT_EQ(spy.Count(Window, WM_PRGWIN_AUTOREPEAT_ENDED), 2);
}

TEST_F(HARTGenericPrgWindowTest, CloseQuestionBranches)
{
    const Byte index = AddDevice(5, 1, 0x000666);
    THART_Generic* driver = Net->GetDevice(index);
    // The question names what its "Yes" writes.
    const QString question = "The settings changed: Tag\r\nDownload the new settings (parameters) into the device?";
    TScriptedDialogs dialogs;

    // Without changes the window closes at once with OK.
    auto* window = Create<THARTGenericPrgWForm>(driver, nullptr);
    dialogs.AnswerModal([](TCustomForm* Form) {
        Form->Close();
        return mrNone;
    });
    EXPECT_EQ(window->ShowDeviceProgWindow(index), mrOk);
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());

    // With changes: Cancel keeps it open, No closes it without writing.
    dialogs.AnswerModal([&](TCustomForm* Form) {
        // The edit is made inside the callback because ShowDeviceProgWindow fills the fields
        // first; text typed before the call would be overwritten.
        window->findChild<QLineEdit*>("TagEdit")->setText(QStringLiteral("NEWTAG"));
        dialogs.AnswerMessage(mrCancel);
        EXPECT_FALSE(Form->CloseQuery());
        EXPECT_TRUE(Form->isVisible());
        dialogs.AnswerMessage(mrNo);
        // Leaving with mrCancel makes the window ask once more, and the mrNo queued just above
        // answers it. That is why the question appears twice and the result is mrNo, not mrCancel.
        return mrCancel;
    });
    EXPECT_EQ(window->ShowDeviceProgWindow(index), mrNo);
    EXPECT_EQ(dialogs.MessageTexts(), (QStringList{question, question}));
    const TShownDialog& asked = dialogs.Shown().back();
    EXPECT_EQ(asked.Kind, sdkMessage);
    EXPECT_EQ(asked.DlgType, mtConfirmation);
    EXPECT_EQ(asked.Buttons, mbYesNoCancel);
    EXPECT_EQ(asked.DefaultButton, mbCancel) << "Enter keeps the window with the edits";
    EXPECT_EQ(driver->Tag(), "");
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();

    // Esc closes the window as the close button does.
    dialogs.Clear();
    dialogs.AnswerModal([](TCustomForm* Form) {
        QTest::keyClick(Form, Qt::Key_Escape);
        return mrNone;
    });
    // The same window is opened again after "No". The result mrOk shows that the edit given up
    // before was not carried over, as no answer to a question is queued here.
    EXPECT_EQ(window->ShowDeviceProgWindow(index), mrOk);
    Free(window);
}

TEST_F(HARTGenericPrgWindowTest, AnAddressConflictIsAskedAndAFailedWriteKeepsTheOldAddress)
{
    const Byte first = AddDevice(6, 1, 0x000777);
    AddDevice(6, 2, 0x000888);
    THART_Generic* driver = Net->GetDevice(first);
    OpenWindow(first);
    EXPECT_EQ(W<QSpinBox>("PollingAddress")->maximum(), 63);
    TScriptedDialogs dialogs;

    W<QSpinBox>("PollingAddress")->setValue(2);
    dialogs.AnswerMessage(mrNo);
    W<QPushButton>("WritePollingAddressGomb")->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Msg, "Error!\r\n\"Short HART Address\" Address conflict! The address ( 2) is already "
                                      "in use! \r\nKeep this a new address or change?");
    EXPECT_EQ(dialogs.Shown()[0].DlgType, mtWarning);
    EXPECT_EQ(dialogs.Shown()[0].Buttons, mbYesNoCancel);
    // "No" must leave no trace: the driver keeps address 1 and no frame is waiting to go out.
    EXPECT_EQ(driver->DeviceIdentData()->ShortAddress(), 1);
    EXPECT_FALSE(driver->OutgoingFrameReady());

    // Yes sends command 6; the port is not open, so the write fails and the device keeps its address.
    dialogs.Clear();
    // The answers are used in the order they are queued: the first is for the conflict question,
    // the second for the error message of the failed write.
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    W<QPushButton>("WritePollingAddressGomb")->click();
    Settle();
    EXPECT_EQ(driver->CmdTransmitted(), 6);
    ASSERT_GE(dialogs.Shown().size(), 2u);
    EXPECT_TRUE(dialogs.Shown()[1].Msg.startsWith("Error: ")) << dialogs.Shown()[1].Msg.toStdString();
    EXPECT_EQ(driver->DeviceIdentData()->ShortAddress(), 1);
    // The address the device did not take stays typed and waits to be sent.
    EXPECT_EQ(W<QSpinBox>("PollingAddress")->value(), 2);
    EXPECT_TRUE(Window->FieldChanged(pwf_PollingAddress));
    EXPECT_TRUE(Window->isEnabled());

    // A free address is written without a question.
    dialogs.Clear();
    W<QSpinBox>("PollingAddress")->setValue(3);
    // The check is called directly, without the write button. The two devices hold 1 and 2, so 3
    // is free and nothing is asked.
    EXPECT_FALSE(Window->PollingAddressConflict(3));
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(HARTGenericPrgWindowTest, LongTagOnlyFromHART7AndTheFinalAssemblyNumberIs24Bits)
{
    const Byte index = AddDevice(6, 1, 0x000999);
    THART_Generic* driver = Net->GetDevice(index);
    OpenWindow(index);
    TScriptedDialogs dialogs;
    EXPECT_FALSE(W<QGroupBox>("DeviceLongTagGroupBox")->isVisible());
    // click() works on a hidden button too, so hiding the group is not enough: no command for the
    // long tag, 20 to read or 22 to write, may be built for a revision 6 device.
    W<QPushButton>("ReadDevLongTagGomb")->click();
    W<QPushButton>("WriteDevLongTagGomb")->click();
    EXPECT_NE(driver->CmdTransmitted(), 20);
    EXPECT_NE(driver->CmdTransmitted(), 22);
    EXPECT_TRUE(dialogs.Shown().empty());

    // 16777216 is one more than three bytes can hold, and the spin box cuts it to its maximum
    // instead of letting it wrap to 0 in the frame.
    W<QSpinBox>("DeviceFinalAssemblyNumberSPE")->setValue(16777216);
    EXPECT_EQ(W<QSpinBox>("DeviceFinalAssemblyNumberSPE")->value(), 16777215);
    driver->SetFinalAssemblyNumber(Cardinal(W<QSpinBox>("DeviceFinalAssemblyNumberSPE")->value()));
    ASSERT_TRUE(driver->WrFinallAssNum());
    TBufferType frame{};
    Byte count = 0;
    ASSERT_TRUE(driver->GetOutgoingFrame(frame, count));
    // The three data bytes before the check byte.
    EXPECT_EQ(frame[count - 4], 0xFF);
    EXPECT_EQ(frame[count - 3], 0xFF);
    EXPECT_EQ(frame[count - 2], 0xFF);
}

// The part of a write's outcome that names the parameters written, in each language the program speaks: a long list
// is cut, and the count of those left unnamed stands with its noun as the language puts a noun after a number
// (Hungarian in the singular: "és még 2 paraméter", where the parts made for English gave "és még 2 paraméterek").
TEST(WriteOutcomePartsTest, TheCountOfParametersNotNamedTakesItsNounInEachLanguage)
{
    QTemporaryDir dir;
    // Settings are sent to a temporary file before the localizer is created, so the language
    // changes below do not touch the user's own settings.
    TRegistry::SetStorageFileName(dir.filePath(QStringLiteral("registry.ini")));
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    QStringList ten;
    // The names are P00, P03 and so on up to P27. The first eight, P00 to P21, are named in the
    // text; P24 and P27 are the "2 more".
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("P%1").arg(i * 3, 2, 10, QLatin1Char('0'));
    const QString named = ten.mid(0, 8).join(QStringLiteral(", "));
    struct TLanguage
    {
        Cardinal Locale;
        QString One, Two, Ten;
    };
    const TLanguage languages[] = {
        {0x0409, QStringLiteral("parameter P00"), QStringLiteral("parameters P00, P03"),
         QStringLiteral("parameters %1 and 2 more").arg(named)},
        {0x0407, QStringLiteral("Parameter P00"), QStringLiteral("Parameter P00, P03"),
         QStringLiteral("Parameter %1 und 2 weitere").arg(named)},
        {0x040E, QStringLiteral("P00 paraméter"), QStringLiteral("P00, P03 paraméterek"),
         QStringLiteral("%1 és még 2 paraméter").arg(named)},
    };
    for (const TLanguage& language : languages) {
        SCOPED_TRACE(language.Locale);
        ASSERT_TRUE(localizer->SetCurrentLocale(language.Locale));
        for (const auto& [names, expected] :
             {std::pair{ten.mid(0, 1), language.One}, std::pair{ten.mid(0, 2), language.Two}, std::pair{ten, language.Ten}}) {
            // A part is a function, not a finished text, so it is called while the language under
            // test is still the current one. One call adds one part, however many names it gets.
            std::vector<std::function<QString()>> parts;
            TTestPrgWindow::AddParametersPart(parts, names);
            ASSERT_EQ(parts.size(), 1u);
            EXPECT_EQ(parts.front()(), expected);
        }
    }
    // The language is set back while the localizer still exists, so that later tests find English
    // texts. The storage name is reset last, before the temporary folder is removed at the end of
    // the scope.
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
    localizer.reset();
    TRegistry::SetStorageFileName(QString());
}

} // namespace HARTGenericPrgWindowTestFile
