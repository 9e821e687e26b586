// The TM450's programming window without a network: the 20 mA check before a write in a volume mode, the
// table-change questions of a write, the refusal of Del All in the volume modes, the error answers of its own
// commands and the error dialogs of a batch, the reset's selection, what the user level opens on the Special
// page, the identity page and identification numbers, the units and modes that frames hand each other, the
// Basic/Advanced switch and the oscilloscope window.
#include "progwindows/HARTQelTM450PrgWindowForms.h"

#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/QelDriverTestSupport.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"
#include "controls/MySpinEdit.h"
#include "platform/ui/UITimers.h"
#include "progwindows/TimerProgressForms.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/thresholdfrmU_TM450.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>
#include <QGroupBox>
#include <QDir>

namespace {

// Runs a TM450 programming window on a real device object's driver and parameter list, while the
// test plays both the device and the user. Input arrives as parameter values, as Qt signals
// emitted by hand, or as answer frames given to the driver's Process and then announced through
// one of the window's Network methods. Message boxes and modal forms take their replies from
// Dialogs, so a reply must be queued before the call that asks for it. Results are read from
// parameters, widgets, the driver's batch list and the recorded texts. Loops over cases reset
// whatever the case before could have left.
class HARTQelTM450PrgWindowTest : public ::testing::Test
{
protected:
    // The driver gets its identity before the window is built on it, so the window starts with a
    // known device. The window also receives the very parameter holder that P reads, which is why
    // a value set through P needs no transfer step to reach it.
    void SetUp() override
    {
        Device = CreateOwned<TDev_HartQelTM450>(nullptr, 1, 0);
        TDevice ident;
        ident.DevHARTType = 5;
        ident.DevID = 0x0A0B0C;
        ident.DevFactID = 151;
        ident.DevTypeID = 236;
        Driver()->SetDeviceIDData(ident);
        Window = CreateOwned<THARTQelTM450PrgWForm>(Driver(), Device->DeviceParameterHolder());
    }
    // The window goes first, so that a dialog raised while it closes is still recorded and
    // counted. A dialog that no step had queued a reply for fails the test here, even if the test
    // body did not look at the texts.
    void TearDown() override
    {
        Window.reset();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    THART_QelTM450* Driver() const { return Device->TM450Driver(); }
    // Finds an item by its parameter number, not by its position in the list. The item belongs to
    // the device's parameter holder, so the pointer must not be freed or kept past the device.
    TParameterItem* P(int Number) const { return Device->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }

    // Members are destroyed in reverse order: the window before the device whose driver and
    // parameters it works on, and the dialog script last, so that it is still there for both of
    // them.
    TScriptedDialogs Dialogs;
    TOwnedPtr<TDev_HartQelTM450> Device;
    TOwnedPtr<THARTQelTM450PrgWForm> Window;
};

} // namespace

// In a volume mode the 20 mA value is an output of the table, so the last output is its upper
// limit. With the points 100 to 10 and 2000 to 45, a 20 mA value of 50 is refused while 40 passes.
TEST_F(HARTQelTM450PrgWindowTest, A20mAValueAboveTheTablesLastOutputStopsTheWrite)
{
    TVMTHolder* table = Driver()->VMT_Table();
    table->AddNewItem(100, 10, QString());
    table->AddNewItem(2000, 45, QString());
    // Source mode 3 is volume, one of the two modes that work through the table. Without it the
    // table's last output would set no limit on the 20 mA value.
    P(11)->SetValue(3);
    P(20)->SetValue(1);
    P(16)->SetValue(0);
    P(17)->SetValue(50);
    P(17)->SetChecked(true);
    // Parameter 99 carries the table's changed mark. With it set, the write has the table to deal
    // with as well as the ticked 20 mA value.
    P(99)->SetValueChanged(true);
    // Two boxes are expected in this order: Yes lets the write go on to the 20 mA check, and Ok
    // closes the refusal. A third box would find no reply and be reported as unexpected.
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(Window->PrepareWrite());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(Dialogs.MessageTexts()[1], "Assignment of 20 mA Value is too high! Please correct it!\r\nPossible "
                                         "maximum value: tank height or last point of the volume table");
    // A refused write must leave nothing queued, or the next batch to start would carry part of
    // the rejected settings to the device.
    EXPECT_TRUE(Driver()->IsBatchListEmpty());

    // Within the table: the write goes ahead with the table.
    Dialogs.Clear();
    // 40 lies below the last output of 45, so just the first question remains. The mark on
    // parameter 17 has to survive PrepareWrite, because it shows that the value is still due to be
    // sent.
    P(17)->SetValue(40);
    Dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(Window->PrepareWrite());
    EXPECT_FALSE(Driver()->IsBatchListEmpty());
    EXPECT_TRUE(P(17)->CheckedForDownloadUpload());
}

// Each case makes a request, answers it with a response code other than 0 and asks the window how
// the batch should go on. The window judges by command and code together: 137 with code 9 ends the
// batch with a message of its own, while 137 with code 5 gives a different mode and no message.
TEST_F(HARTQelTM450PrgWindowTest, ErrorAnswersOfTheTM450Commands)
{
    Driver()->SetDevIDIsPossibleZeroModeOn(true);
    // Request puts the command into the driver, and Command and Response build the matching answer
    // frame. An empty Message means that the window must show no box of its own for that answer.
    struct TCase
    {
        const char* Name;
        std::function<bool()> Request;
        Byte Command;
        Byte Response;
        TRetryErrorMode Expected;
        QString Message;
    };
    const std::vector<TCase> cases = {
        // The device refused the password: the batch ends as failed.
        {"wrong password", [&] { return Driver()->SetResetPassword_TransN1(); }, 137, 9, rt_errMode_EndError,
         "The device is read only!\r\nFailed to unlock the write protection!"},
        {"password, other code", [&] { return Driver()->SetResetPassword_TransN1(); }, 137, 5,
         rt_errModeEndErrorAndShowErr, ""},
        {"input distance 32", [&] { return Driver()->InputDistance(); }, 151, 32, rt_errMode_EndErrorQuery, ""},
        {"service code", [&] { return Driver()->GetAuthorisationSpec(1); }, 159, 5, rt_errModeEndErrorAndShowErr, ""},
        {"end of probe", [&] { return Driver()->ReadProbeLengthResults(); }, 174, 13, rt_errMode_End,
         "The end of probe was not found!"},
        {"probe, other code", [&] { return Driver()->ReadProbeLengthResults(); }, 174, 6, rt_errModeEndErrorAndShowErr,
         ""},
        {"another command", [&] { return Driver()->RdParam(); }, 132, 6, rt_errMode_RetryIfNotUptoLimitQwery, ""},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        // A reply is queued just for the cases that show a box. A box in one of the other cases
        // would turn up in the text comparison at the end of the loop.
        if (!c.Message.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        ASSERT_TRUE(c.Request()) << c.Name;
        // The request is taken out of the driver before its answer is fed in, which is the order
        // of a real exchange.
        TakeRequest(Driver());
        const TBytes frame = LongAnswer(Driver()->Laddress(), c.Command, {}, c.Response);
        Driver()->Process(frame.data(), int(frame.size()));
        // The mode is passed in and changed by the window. It starts at a value that no case
        // expects, so a handler that left it untouched would fail every case instead of passing by
        // chance.
        TRetryErrorMode mode = rt_errMode_Next;
        Window->NetworkDeviceErrorPrgCalWF(0, sys_stat_OneCMD, mode);
        EXPECT_EQ(mode, c.Expected) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << c.Name;
    }
}

// With no parameter group ticked, a reset has to stop at the message: no reset is running
// afterwards and the auto refresh box keeps its tick. The second half walks up the user levels and
// looks at what each one opens.
TEST_F(HARTQelTM450PrgWindowTest, ResetAndServiceEntriesFollowTheUserLevel)
{
    Dialogs.AnswerMessage(mrOk);
    Window->ResetSelectedParametersGombClick();
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Please select which parameters you want to reset to the default value!"});
    EXPECT_FALSE(Window->ResetParametersRunning());
    EXPECT_TRUE(Window->AutoRefreshCheckBox()->isChecked());

    struct TCase
    {
        Byte Level;
        bool FactoryVisible;
        bool FactoryEnabled;
        bool ServiceVisible;
    };
    // The levels rise from case to case. At 17 neither entry is shown, at 51 the service group
    // appears and the factory reset can be seen but not ticked, and at 127 the factory reset can
    // be used too.
    for (const TCase& c :
         {TCase{17, false, false, false}, TCase{51, true, false, true}, TCase{127, true, true, true}}) {
        Window->UserSecurityLevelChanged(c.Level);
        // The window itself is not shown in this test, so isVisible would be false for every
        // child. isHidden tells whether the widget was hidden explicitly, which is what the user
        // level controls.
        EXPECT_EQ(!Window->ResetFactoryParametersCheckBox()->isHidden(), c.FactoryVisible) << int(c.Level);
        EXPECT_EQ(Window->ResetFactoryParametersCheckBox()->isEnabled(), c.FactoryEnabled) << int(c.Level);
        EXPECT_EQ(!Window->ServiceSettingsGroupBox()->isHidden(), c.ServiceVisible) << int(c.Level);
    }
    // Without a network behind the window there is no device to service: nothing opens.
    Dialogs.Clear();
    Window->ModifyServiceSettingsGombClick();
    EXPECT_TRUE(Dialogs.Shown().empty());
}

// The search has two answers to command 174. The first says that it has started and opens the
// count-down; the second, read after the wait, brings the length. The manual clock lets the 30
// seconds pass without real waiting.
TEST_F(HARTQelTM450PrgWindowTest, TheProbeLengthSearchCountsDownThenShowsTheResult)
{
    TManualTimerClock clock;
    Driver()->SetDevIDIsPossibleZeroModeOn(true);
    // No length was searched for yet: the field has none to show.
    EXPECT_EQ(Window->ProbeLengthAutoCalc_SpinEdit()->text(), QStringLiteral("-"));
    // The device started the search: the count-down opens, modal, for 30 seconds.
    QString title;
    // The reply runs while the form is open, which is the one moment at which its title, time and
    // cancel button can be examined. The title is copied out because the form no longer exists
    // when it is compared.
    Dialogs.AnswerModal([&](TCustomForm*) {
        TTimerProgressForm* form = Window->ProbeLengthAutoSearchProgressForm();
        // A fatal assertion cannot be used in a lambda that returns a value, so the null case is
        // reported here and then skipped by the test that follows.
        EXPECT_NE(form, nullptr);
        if (form) {
            title = form->TitleLabel();
            EXPECT_EQ(form->TimerTimeValue(), 30);
            EXPECT_TRUE(form->CancelButtonOn());
        }
        // Moving the clock by 30000 ms uses up the whole 30 second count-down. The reply then
        // returns mrNone, so it chooses no button and the end of the form is left to the
        // count-down.
        clock.Advance(30000);
        return mrNone;
    });
    ASSERT_TRUE(Driver()->StartProbeLengthAutoCalc());
    TakeRequest(Driver());
    const TBytes started = LongAnswer(Driver()->Laddress(), 174, {0});
    Driver()->Process(started.data(), int(started.size()));
    TRetryErrorMode mode = rt_errMode_Next;
    Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_OneCMD, mode);
    // The form may open from the event queue instead of inside the network call, so events are
    // processed until the reply has been used. The limit of five rounds turns a form that never
    // opens into a failed check instead of an endless loop.
    for (int i = 0; i < 5 && Dialogs.PendingAnswers() > 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_EQ(title, "The probe length automatic search processing...");
    EXPECT_EQ(Window->ProbeLengthAutoSearchProgressForm(), nullptr);

    // The results: the length found is offered for saving.
    ASSERT_TRUE(Driver()->ReadProbeLengthResults());
    TakeRequest(Driver());
    // The first byte is 1 here, where the start answer had 0. The four bytes after it are the
    // length as a big-endian IEEE 754 float: 0x453B8000 is 1.46484375 times 2048, which is 3000.
    const TBytes results = LongAnswer(Driver()->Laddress(), 174, {1, 0x45, 0x3B, 0x80, 0x00});
    Driver()->Process(results.data(), int(results.size()));
    Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_OneCMD, mode);
    EXPECT_TRUE(Window->ProbeLengthAutoCalc_SpinEdit()->isEnabled());
    EXPECT_TRUE(Window->AutoProbeLengthSaveGomb()->isEnabled());
    EXPECT_DOUBLE_EQ(Window->ProbeLengthAutoCalc_SpinEdit()->Value(), 3000.0);
    EXPECT_EQ(Window->ProbeLengthAutoCalc_SpinEdit()->text(), QStringLiteral("3000.000"));
}

// A unit index has a meaning only within its calculation system, so a change of system must also
// put the unit back to index 0. Both parameters have to be marked, or the device would combine the
// new system with its old unit index.
TEST_F(HARTQelTM450PrgWindowTest, ANewCalculationSystemTakesItsFirstLengthUnitEverywhere)
{
    TApplication_Frame_TM450* application = Window->ApplicationFrame();
    QComboBox* systems = application->CalculationSystem_ComboBox();
    ASSERT_EQ(systems->count(), 3);
    EXPECT_FALSE(application->OperatingMode_ComboBox()->isEnabled());
    systems->setCurrentIndex(1);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so the signal is emitted
    // by hand. Without it the window would not hear of the new selection.
    emit systems->activated(1);
    EXPECT_EQ(P(0)->Value(), 1);
    EXPECT_EQ(P(1)->Value(), 0);
    EXPECT_TRUE(P(0)->Checked());
    EXPECT_TRUE(P(1)->Checked());
    EXPECT_EQ(application->EngineeringUnits_ComboBox()->currentText(), "inch");
    EXPECT_EQ(Window->OutputsFrame()->OutputValueFor20mA_UnitLabel()->text(), "inch");
    EXPECT_TRUE(Window->IsSettingsChanged());
}

// The answer to command 159 repeats the code and adds one byte that tells whether it was accepted.
// A refusal is still a good answer on the line, so it comes through the normal changed path and
// not through the error path.
TEST_F(HARTQelTM450PrgWindowTest, OnlyAnAcceptedServiceCodeUnlocksTheOperatingMode)
{
    Driver()->SetDevIDIsPossibleZeroModeOn(true);
    QComboBox* mode = Window->ApplicationFrame()->OperatingMode_ComboBox();
    struct TCase
    {
        Byte Accepted;
        bool Unlocked;
        QStringList Messages;
    };
    // The refused code comes first, while the mode is still locked. After an accepted code the
    // list could be open already, and a refusal would then prove nothing.
    for (const TCase& c : {TCase{0, false, {"The entered service code not correct!"}}, TCase{1, true, {}}}) {
        Dialogs.Clear();
        if (!c.Messages.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        ASSERT_TRUE(Driver()->GetAuthorisationSpec(1234));
        TakeRequest(Driver());
        // 0x04 0xD2 is 1234, the code just requested, with the high byte first: 4 times 256 plus
        // 210.
        const TBytes frame = LongAnswer(Driver()->Laddress(), 159, {0x04, 0xD2, c.Accepted});
        Driver()->Process(frame.data(), int(frame.size()));
        TRetryErrorMode retry = rt_errMode_Next;
        Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_OneCMD, retry);
        EXPECT_EQ(mode->isEnabled(), c.Unlocked) << int(c.Accepted);
        EXPECT_EQ(Dialogs.MessageTexts(), c.Messages) << int(c.Accepted);
    }
}

// In source mode 1 the table is not used for the output, so an edited table is a matter for the
// user. Which question appears depends on the table's content: rising inputs are valid, no points
// at all count as empty, and inputs that fall from 200 to 100 are faulty.
TEST_F(HARTQelTM450PrgWindowTest, ATableEditedOutsideTheVolumeModesIsAskedAbout)
{
    const QString valid = "The VMT table has been modified, but not selected volume or ullage volume\r\nDownload the "
                          "new values?";
    const QString empty =
        "The table has been modified, is empty!\r\nDeletes the device table, or ignore them (table is not deleted)?";
    const QString faulty = "The table has been modified, but the filling is not correct!\r\nFixes now, or ignore them "
                           "(table not will be downloaded)?";
    struct TCase
    {
        const char* Name;
        // Input and output of each point, in the order in which they are added. An empty list
        // stands for a table that the user has cleared.
        std::vector<std::pair<Single, Single>> Pairs;
        TModalResult Answer;
        QString Question;
        bool Writes; // PrepareWrite agrees (something is to be sent)
        bool TableStillChanged;
        bool VMTPageShown;
    };
    // The same answer has a different effect for each kind of table. No leaves a valid edit marked
    // as changed, but drops the mark of an empty or faulty one. Yes sends a valid or empty table,
    // while for a faulty one it sends nothing and leads to the table page for correction.
    const std::vector<TCase> cases = {
        {"valid, yes", {{100, 10}, {200, 20}}, mrYes, valid, true, true, false},
        // Kept as an edit not sent: nothing else is to be written.
        {"valid, no", {{100, 10}, {200, 20}}, mrNo, valid, false, true, false},
        {"valid, cancel", {{100, 10}, {200, 20}}, mrCancel, valid, false, true, false},
        {"empty, yes", {}, mrYes, empty, true, true, false},
        {"empty, no", {}, mrNo, empty, false, false, false},
        {"faulty, yes", {{200, 10}, {100, 20}}, mrYes, faulty, false, true, true},
        {"faulty, no", {{200, 10}, {100, 20}}, mrNo, faulty, false, false, false},
    };
    TVMTHolder* table = Driver()->VMT_Table();
    P(11)->SetValue(1);
    for (const TCase& c : cases) {
        Dialogs.Clear();
        // The driver's table is shared by all cases, so it is emptied before the case's own points
        // go in. The changed mark is set after the filling, since an earlier case may have dropped
        // it.
        table->SetTableSize(0);
        for (const auto& [in, out] : c.Pairs)
            table->AddNewItem(in, out, QString());
        P(99)->SetValueChanged(true);
        // Starting in basic mode makes the page check below meaningful, because the case of a
        // faulty table answered with Yes leaves the window in advanced mode on the table page.
        Window->SetBasicAdvancedMode(false);
        // The first Yes goes to the question that comes before the table's own. The case's answer
        // is therefore the second one, and so is the text that is compared.
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(c.Answer);
        EXPECT_EQ(Window->PrepareWrite(), c.Writes) << c.Name;
        ASSERT_EQ(Dialogs.MessageTexts().size(), 2) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts()[1], c.Question) << c.Name;
        EXPECT_EQ(P(99)->ValueChanged(), c.TableStillChanged) << c.Name;
        // The page alone is not enough, since it may still be current from an earlier case. It
        // counts as shown only when the window has also switched to advanced mode.
        EXPECT_EQ(Window->BasicModePageControl()->currentWidget()->objectName() == "VMTTabSheet"
                      && Window->BasicAdvancedMode(),
                  c.VMTPageShown)
            << c.Name;
        // Two of the cases queue commands. They must not remain for the next case, which would
        // start with a batch that is not its own.
        Driver()->ClearBatchList();
    }
}

// The outputs of both volume modes depend on the table, so the command has to end at the message.
// Table size, validity of the points and batch list together show that neither the local copy nor
// the device's table was touched.
TEST_F(HARTQelTM450PrgWindowTest, DelAllIsRefusedWhileAVolumeModeUsesTheTable)
{
    TVMTHolder* table = Driver()->VMT_Table();
    table->AddNewItem(100, 10, QString());
    table->AddNewItem(200, 20, QString());
    for (const int mode : {3, 4}) {
        Dialogs.Clear();
        P(11)->SetValue(Single(mode));
        Dialogs.AnswerMessage(mrOk);
        Window->VMTFrame()->VMT_DelAllGombClick();
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{"The linearization table can not be deleted because the table is in use!\r\nThe "
                              "current source mode: volume or ullage volume mode is selected."})
            << mode;
        EXPECT_EQ(table->TableSize(), 2) << mode;
        // Index 1 is the second point. It must still be valid, as an unchanged size alone would
        // not rule out points that were blanked in place.
        EXPECT_TRUE(table->GetItem(1)->ValueOkValid()) << mode;
        EXPECT_TRUE(Driver()->IsBatchListEmpty()) << mode;
    }
    EXPECT_TRUE(Window->VMTFrame()->DelAllGombEnabled()) << "the window allows the command";
}

// The mode goes in as the kind of error and comes out as the decision for the batch. An immediate
// end keeps its mode whatever the box returns, while the other two kinds translate the user's
// button.
TEST_F(HARTQelTM450PrgWindowTest, BatchErrorsAreAskedByTheirMode)
{
    struct TCase
    {
        const char* Name;
        TRetryErrorMode Mode;
        QString Error;
        TModalResult Answer;
        TRetryErrorMode Expected;
        QString Text;
    };
    const QString question = "Error: timeout\r\nRetry, Cancel, or jump to the next item (Ignore)?";
    // Retry has two results: after rt_errMode_Next it is a plain retry, but after
    // rt_errMode_EndErrorQuery it also clears the retry number. The error text matters as well,
    // since INWRITE PROTECT! replaces the usual Error: line with the password message.
    const std::vector<TCase> cases = {
        {"end at once", rt_errMode_immediately_end_process, "timeout", mrOk, rt_errMode_immediately_end_process,
         "Error: timeout"},
        {"password", rt_errMode_immediately_end_process, "INWRITE PROTECT!", mrOk, rt_errMode_immediately_end_process,
         "The device is password protected!\r\nThe entered password is wrong, enter the correct password and try "
         "again!"},
        {"next, retry", rt_errMode_Next, "timeout", mrRetry, rt_errMode_Retry, question},
        {"next, ignore", rt_errMode_Next, "timeout", mrIgnore, rt_errMode_Next, question},
        {"next, cancel", rt_errMode_Next, "timeout", mrCancel, rt_errMode_End, question},
        {"query, retry", rt_errMode_EndErrorQuery, "timeout", mrRetry, rt_errMode_RetryClearRetryNumber,
         "Error: timeout"},
        {"query, cancel", rt_errMode_EndErrorQuery, "timeout", mrCancel, rt_errMode_End, "Error: timeout"},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        Dialogs.AnswerMessage(c.Answer);
        TRetryErrorMode mode = c.Mode;
        Window->NetworkOneDeviceCMDError(c.Error, 0, mode);
        EXPECT_EQ(mode, c.Expected) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Text}) << c.Name;
    }
}

// The mark for the first download decides whether a cancelled batch is reported at all, and the
// set of requested downloads decides which text is used. The call also uses the mark up, so it is
// set again before the second part.
TEST_F(HARTQelTM450PrgWindowTest, ACancelledFirstDownloadClosesTheWindowWhenAsked)
{
    // Stands for a parameter whose transfer was pending when the batch was cancelled. Its tick has
    // to be gone afterwards, or it would count as a setting still waiting to be sent.
    P(13)->SetChecked(true);
    Window->SetFirstSettingsDownloadATFormShow(true);
    Dialogs.AnswerMessage(mrOk);
    Window->NetworkOneDeviceCMDEndCancel(0, 0, 0);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"The device's current settings, and download parameters failed!\r\n"
                                                  "Check the device and try again!"});
    EXPECT_EQ(Window->ModalResult(), mrCancel);
    EXPECT_FALSE(P(13)->Checked());
    EXPECT_FALSE(Window->FirstSettingsDownloadATFormShow());

    Dialogs.Clear();
    Window->SetDownloadSettingATFormShow({t_dwnl_status, t_dwnl_pr_settings});
    Window->SetFirstSettingsDownloadATFormShow(true);
    Dialogs.AnswerMessage(mrOk);
    Window->NetworkOneDeviceCMDEndCancel(0, 0, 0);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"The download was canceled!"});
    // Any other cancelled batch says nothing.
    Dialogs.Clear();
    // The mark is not set again here. The silence shows that the call before has cleared it.
    Window->NetworkOneDeviceCMDEndCancel(0, 0, 0);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
}

// Data goes both ways: edits made on the identity page appear in the window's generic fields and
// are marked as changed, and the driver's identity later fills the page. The numbers then follow
// from the parameter list into the labels and the info box.
TEST_F(HARTQelTM450PrgWindowTest, TheIdentityPageEditsTheGenericFieldsAndTheNumbersAreShown)
{
    // The generic fields are found by their object names, so renaming one of these widgets breaks
    // the lookup at run time and not at compile time.
    const auto edit = [this](const char* Name) { return Window->findChild<QLineEdit*>(QString::fromLatin1(Name)); };
    TDevIDAndInfo_Frame* id = Window->DevIDAndInfo_Frm();
    ASSERT_EQ(Window->BasicModePageControl()->tabText(0), "Identification");
    id->OnDevTagChanged(id, QStringLiteral("TANK7"));
    id->OnDevMessageChanged(id, QStringLiteral("HELLO"));
    id->OnDevAddressChanged(id, 4);
    EXPECT_EQ(edit("TagEdit")->text(), "TANK7");
    EXPECT_EQ(edit("MessageEdit")->text(), "HELLO");
    EXPECT_EQ(Window->findChild<QSpinBox*>(QStringLiteral("PollingAddress"))->value(), 4);
    EXPECT_TRUE(Window->FieldChanged(pwf_Tag));
    EXPECT_TRUE(Window->FieldChanged(pwf_Message));

    // The device's identity fills the page without a change once the edits are given up.
    Window->GiveUpIdentityEdits();
    Window->UpdateDeviceAllFields();
    EXPECT_EQ(id->DevTag(), Driver()->Tag());
    EXPECT_EQ(id->DevAddress(), Driver()->DeviceIdentData()->ShortAddress());

    struct TCase
    {
        Byte Transaction;
        int Parameter;
        QString Text;
        QLabel* Label;
    };
    TParameterItems* items = Device->DeviceParameterHolder()->Parameters();
    items->SetPStrValue(77, QStringLiteral("2.17"));
    // The serial number is held as a float but shown as a whole number. The fraction is cut off,
    // not rounded: 123456.7 has to read 123456 and not 123457.
    items->SetPValue(72, 123456.7f);
    items->SetPStrValue(73, QStringLiteral("N-88"));
    items->SetPStrValue(74, QStringLiteral("BEEF"));
    // One transaction number fills one label: 2 the version, 3 the serial number, 4 the
    // nomenclature number and 5 the checksum. Three of the expected texts come from the parameter
    // list, so the values must be set before this line.
    for (const TCase& c : {TCase{2, 77, items->GetPValueATString(77), Window->VersionNumberText()},
                           TCase{3, 72, "123456", Window->SerialNumberText()},
                           TCase{4, 73, items->GetPValueATString(73), Window->NomenclatureNumberText()},
                           TCase{5, 74, items->GetPValueATString(74), Window->ChecksumText()}}) {
        Window->UpdateIdentificationFields(c.Transaction);
        EXPECT_EQ(c.Label->text(), c.Text) << int(c.Transaction);
    }
    EXPECT_EQ(Window->DeviceInfoBox()->DeviceHW_Version(), Window->VersionNumberText()->text());
    EXPECT_EQ(Window->DeviceInfoBox()->DeviceSerialNumber(), "123456");
    EXPECT_FALSE(Window->DeviceInfoBox()->DevicePicture().isNull()) << "the box shows the TM450's picture";
    // These values serve as list positions: 6 selects Coax as the probe type, and 1 becomes the
    // operating mode's index in the application frame.
    P(40)->SetValue(6);
    P(43)->SetValue(1);
    Window->UpdateNonFloatServiceItemsFields();
    EXPECT_EQ(Window->ProbeType_ComboBox()->currentText(), "Coax");
    EXPECT_EQ(Window->ApplicationFrame()->OperatingMode_ItemIndex(), 1);
}

// Follows a choice made in one frame into the parameters, the other frames and the table. The
// steps build on each other, so each one starts with the units and modes left by the step before.
TEST_F(HARTQelTM450PrgWindowTest, UnitsAndModesTravelBetweenTheFramesAndTheTable)
{
    TApplication_Frame_TM450* application = Window->ApplicationFrame();
    TVMTHolder* table = Driver()->VMT_Table();
    table->AddNewItem(100, 10, QString());

    // The optional unit: its name is parameter 3's text and the unit everywhere; its factor goes with it.
    application->SetOptionalUnitFactor(12);
    QComboBox* systems = application->CalculationSystem_ComboBox();
    systems->setCurrentIndex(2);
    emit systems->activated(2);
    EXPECT_TRUE(P(0)->Checked());
    EXPECT_TRUE(P(4)->Checked());
    EXPECT_EQ(P(4)->Value(), 12);
    application->OptionalUnitName_Edit()->setText(QStringLiteral("bu"));
    // setText does not send textEdited, which Qt keeps for typing by the user. The signal is
    // emitted separately so that the window takes over the new name.
    emit application->OptionalUnitName_Edit()->textEdited(QStringLiteral("bu"));
    EXPECT_EQ(Device->DeviceParameterHolder()->Parameters()->GetPValueATString(3), "bu");
    EXPECT_TRUE(P(3)->Checked());
    EXPECT_EQ(Window->OutputsFrame()->OutputValueFor4mA_UnitLabel()->text(), "bu");
    EXPECT_EQ(table->InputDimStr(), "bu");

    // A volume unit of the application frame is the table's output unit and the outputs frame's choice.
    QComboBox* volume = application->VolumeUnit_Combobox();
    volume->setCurrentIndex(1);
    emit volume->activated(1);
    EXPECT_EQ(P(2)->Value(), 1);
    EXPECT_EQ(table->OutputDimStr(), volume->currentText());

    // Volume as generator mode: linearisation on, the table marked, the user asked to fill it; Yes shows it.
    Window->BasicModePageControl()->setCurrentIndex(3);
    // The reply must be waiting before the mode is chosen, because the question is asked from
    // within the handler of the activated signal.
    Dialogs.AnswerMessage(mrYes);
    QComboBox* mode = Window->OutputsFrame()->CurrenGeneratorMode_ComboBox();
    mode->setCurrentIndex(3);
    emit mode->activated(3);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts()[0].startsWith("The volume, ullage volume output value is selected"));
    EXPECT_EQ(Window->VMTFrame()->Linearizalas_ItemIndex(), 1);
    EXPECT_TRUE(P(99)->ValueChanged());
    EXPECT_EQ(P(11)->Value(), 3);
    EXPECT_TRUE(Window->BasicAdvancedMode());
    EXPECT_EQ(Window->BasicModePageControl()->currentWidget()->objectName(), "VMTTabSheet");
    // Ullage volume keeps linearisation on without asking again; Level turns it off.
    mode->setCurrentIndex(4);
    emit mode->activated(4);
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
    // Level shows the device's linearisation again: off as read, none while never read.
    mode->setCurrentIndex(1);
    emit mode->activated(1);
    EXPECT_EQ(Window->VMTFrame()->Linearizalas_ItemIndex(), -1);
    // The list already stands at index 1, and this value plays the part of one read from the
    // device. Repeating the signal is enough to make the window look at parameter 20 again, and
    // the index goes from -1 to 0.
    P(20)->SetValue(0);
    emit mode->activated(1);
    EXPECT_EQ(Window->VMTFrame()->Linearizalas_ItemIndex(), 0);
}

// Going to basic mode and back must not look like an edit. The test makes the round trip twice,
// first with nothing changed and then with one real change, so that neither a false mark nor a
// lost one goes unnoticed.
TEST_F(HARTQelTM450PrgWindowTest, TheBasicAdvancedSwitchKeepsOnlyRealChanges)
{
    QToolButton* button = Window->ProfileModeSwitchButton();
    ASSERT_TRUE(Window->BasicAdvancedMode());
    button->click();
    EXPECT_FALSE(Window->BasicAdvancedMode());
    button->click();
    EXPECT_TRUE(Window->BasicAdvancedMode());
    // Both views of the change state are checked: the window's own answer and the number of ticked
    // items in the parameter list.
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_EQ(Device->DeviceParameterHolder()->Parameters()->GetParamCheckedNum(), 0);

    // A change made before survives the switch.
    QComboBox* delay = Window->OutputsFrame()->ErrorDelay_ComboBox();
    Window->OutputsFrame()->SetErrorIndication_ItemIndex(1);
    delay->setCurrentIndex(3);
    emit delay->activated(3);
    ASSERT_TRUE(Window->IsSettingsChanged());
    button->click();
    button->click();
    EXPECT_TRUE(Window->IsSettingsChanged());
    EXPECT_TRUE(P(13)->Checked());
}

// The window makes the oscilloscope form at the first click and keeps it. The form works directly
// on the driver's picture data and the window's parameter list, so the two windows have no copies
// that could drift apart.
TEST_F(HARTQelTM450PrgWindowTest, TheOscilloscopeWindowIsTheWindowsOwnAndShowsTheDriversPicture)
{
    QPushButton* button = Window->ShowOscilloscopeWindowGomb();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Oscilloscope");
    EXPECT_EQ(Window->OscilloscopeDiagram(), nullptr) << "made on demand";
    button->click();
    TOscilloscopeForm* form = Window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->OscDataHolder(), Driver()->OscilloscopeORVIX());
    // Closed and asked for again: the same window comes back.
    form->close();
    // Comparing the pointers shows that closing merely hid the form. A new form at each click
    // would lose the state that the user had set in the old one.
    button->click();
    EXPECT_EQ(Window->OscilloscopeDiagram(), form);
    EXPECT_TRUE(form->isVisible());
    // Without a network the refresh request leaves the window usable.
    form->RefreshExecute();
    // With no device to answer, no reply would ever enable the button again, so it must not stay
    // disabled after the request.
    EXPECT_FALSE(form->RefreshGombDisabled());
    // Its value fields show and edit the window's parameter list.
    EXPECT_EQ(form->ParameterHolder(), Device->DeviceParameterHolder());
    P(9)->SetValue(1300);
    EXPECT_EQ(form->ThresholdSpinValue(), 1300);

    // A threshold written from it brings a new picture only while "Auto refresh oscilloscope diagram" is ticked.
    int refreshes = 0;
    // Takes the place of the form's refresh handler, so a refresh is counted instead of being
    // requested.
    form->OnRefreshGomb = [&](TObject*, Byte) { ++refreshes; };
    auto* autoRefresh = form->findChild<QCheckBox*>("AutoRefreshCheckBox");
    for (const bool ticked : {true, false}) {
        refreshes = 0;
        autoRefresh->setChecked(ticked);
        // The threshold request alone brings no new picture. The refresh is due when the batch
        // ends, which the call to NetworkOneDeviceCMDEnd stands for.
        Byte state = 2;
        Window->OscilloscopeThresholdRequest(state);
        Window->NetworkOneDeviceCMDEnd(false);
        EXPECT_EQ(refreshes, ticked ? 1 : 0) << ticked;
    }
}

// The measure-configuration and measure-optimising pages of the plain and the customer window: the tank
// picture with its captions inside the page, and the threshold frame in the optimising page. With
// TAROX_SCREENSHOT_DIR set the pages are also saved as pictures there.
TEST_F(HARTQelTM450PrgWindowTest, TheTankPictureAndTheThresholdFrameOnTheirPages)
{
    // This second window works on the same driver and parameter list as the fixture's. It is local
    // to the test and so is gone before the fixture takes down its own window and the device.
    TOwnedPtr<THARTQelTM450QJPrgWindowForm> customer =
        CreateOwned<THARTQelTM450QJPrgWindowForm>(Driver(), Device->DeviceParameterHolder());
    const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
    for (THARTQelTM450PrgWForm* window : {Window.get(), static_cast<THARTQelTM450PrgWForm*>(customer.get())}) {
        const QString prefix = window == Window.get() ? QStringLiteral("tm450") : QStringLiteral("tm450qj");
        SCOPED_TRACE(prefix.toStdString());
        window->resize(900, 640);
        window->show();
        QTabWidget* basic = window->BasicModePageControl();
        // The element type is written out because the two frames have different classes, from
        // which the compiler could not deduce a common one.
        for (QWidget* frame : std::initializer_list<QWidget*>{window->MeasureConfigFrame(), window->MeasureOptimalizeFrame()}) {
            // The pages are nested: the basic page control sits on a page of the outer one. Both
            // levels are searched by ancestry and not by index, so the test does not depend on the
            // order of the tabs.
            for (int i = 0; i < window->PageControl()->count(); ++i)
                if (window->PageControl()->widget(i)->isAncestorOf(basic))
                    window->PageControl()->setCurrentIndex(i);
            for (int i = 0; i < basic->count(); ++i)
                if (basic->widget(i)->isAncestorOf(frame))
                    basic->setCurrentIndex(i);
            // Lets the pending show and layout events run. Before that the labels may not have
            // their final positions, and the comparison with the page would measure the wrong
            // places.
            QCoreApplication::processEvents();
            // This has to be fatal: on a hidden page no label is visible, the loop would skip them
            // all, and the check would pass without having compared anything.
            ASSERT_TRUE(frame->isVisible());
            // Every visible caption and picture lies whole inside the page.
            const QRect page = basic->currentWidget()->rect();
            for (QLabel* label : frame->findChildren<QLabel*>()) {
                if (!label->isVisible())
                    continue;
                const QRect at(label->mapTo(basic->currentWidget(), QPoint(0, 0)), label->size());
                EXPECT_TRUE(page.contains(at)) << label->objectName().toStdString() << " " << label->text().toStdString();
            }
            if (!folder.isEmpty())
                window->grab().save(QDir(folder).filePath(prefix + QStringLiteral("_") + frame->objectName() + QStringLiteral(".png")));
        }
        // The loop above ends on the optimising page, so the threshold frame can be visible at
        // this point. The picture of the configuration frame is there whether or not its page is
        // the current one.
        ASSERT_NE(window->MeasureConfigFrame()->DiagramImage(), nullptr);
        EXPECT_FALSE(window->MeasureConfigFrame()->DiagramImage()->pixmap().isNull());
        EXPECT_TRUE(window->MeasureOptimalizeFrame()->ThresholdFrm()->isVisible());
        window->hide();
    }
}
