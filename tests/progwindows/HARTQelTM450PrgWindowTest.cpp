// The TM450's programming window without a network: the 20 mA check before a write in a volume mode, the
// error answers of its own commands, the reset's selection, and what the user level opens on the Special
// page.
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
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>
#include <QGroupBox>

namespace {

class HARTQelTM450PrgWindowTest : public ::testing::Test
{
protected:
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
    void TearDown() override
    {
        Window.reset();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    THART_QelTM450* Driver() const { return Device->TM450Driver(); }
    TParameterItem* P(int Number) const { return Device->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }

    TScriptedDialogs Dialogs;
    TOwnedPtr<TDev_HartQelTM450> Device;
    TOwnedPtr<THARTQelTM450PrgWForm> Window;
};

} // namespace

TEST_F(HARTQelTM450PrgWindowTest, A20mAValueAboveTheTablesLastOutputStopsTheWrite)
{
    TVMTHolder* table = Driver()->VMT_Table();
    table->AddNewItem(100, 10, QString());
    table->AddNewItem(2000, 45, QString());
    P(11)->SetValue(3);
    P(20)->SetValue(1);
    P(16)->SetValue(0);
    P(17)->SetValue(50);
    P(17)->SetChecked(true);
    P(99)->SetValueChanged(true);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(Window->PrepareWrite());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(Dialogs.MessageTexts()[1], "Assignment of 20 mA Value is too high! Please correct it!\r\nPossible "
                                         "maximum value: tank height or last point of the volume table");
    EXPECT_TRUE(Driver()->IsBatchListEmpty());

    // Within the table: the write goes ahead with the table.
    Dialogs.Clear();
    P(17)->SetValue(40);
    Dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(Window->PrepareWrite());
    EXPECT_FALSE(Driver()->IsBatchListEmpty());
    EXPECT_TRUE(P(17)->CheckedForDownloadUpload());
}

TEST_F(HARTQelTM450PrgWindowTest, ErrorAnswersOfTheTM450Commands)
{
    Driver()->SetDevIDIsPossibleZeroModeOn(true);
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
        {"wrong password", [&] { return Driver()->SetResetPassword_TransN1(); }, 137, 9, rt_errMode_End,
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
        if (!c.Message.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        ASSERT_TRUE(c.Request()) << c.Name;
        TakeRequest(Driver());
        const TBytes frame = LongAnswer(Driver()->Laddress(), c.Command, {}, c.Response);
        Driver()->Process(frame.data(), int(frame.size()));
        TRetryErrorMode mode = rt_errMode_Next;
        Window->NetworkDeviceErrorPrgCalWF(0, sys_stat_OneCMD, mode);
        EXPECT_EQ(mode, c.Expected) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << c.Name;
    }
}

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
    for (const TCase& c :
         {TCase{17, false, false, false}, TCase{51, true, false, true}, TCase{127, true, true, true}}) {
        Window->UserSecurityLevelChanged(c.Level);
        EXPECT_EQ(!Window->ResetFactoryParametersCheckBox()->isHidden(), c.FactoryVisible) << int(c.Level);
        EXPECT_EQ(Window->ResetFactoryParametersCheckBox()->isEnabled(), c.FactoryEnabled) << int(c.Level);
        EXPECT_EQ(!Window->ServiceSettingsGroupBox()->isHidden(), c.ServiceVisible) << int(c.Level);
    }
    // Without a network behind the window there is no device to service: nothing opens.
    Dialogs.Clear();
    Window->ModifyServiceSettingsGombClick();
    EXPECT_TRUE(Dialogs.Shown().empty());
}

TEST_F(HARTQelTM450PrgWindowTest, TheProbeLengthSearchCountsDownThenShowsTheResult)
{
    TManualTimerClock clock;
    Driver()->SetDevIDIsPossibleZeroModeOn(true);
    // The device started the search: the count-down opens, modal, for 30 seconds.
    QString title;
    Dialogs.AnswerModal([&](TCustomForm*) {
        TTimerProgressForm* form = Window->ProbeLengthAutoSearchProgressForm();
        EXPECT_NE(form, nullptr);
        if (form) {
            title = form->TitleLabel();
            EXPECT_EQ(form->TimerTimeValue(), 30);
            EXPECT_TRUE(form->CancelButtonOn());
        }
        clock.Advance(30000);
        return mrNone;
    });
    ASSERT_TRUE(Driver()->StartProbeLengthAutoCalc());
    TakeRequest(Driver());
    const TBytes started = LongAnswer(Driver()->Laddress(), 174, {0});
    Driver()->Process(started.data(), int(started.size()));
    TRetryErrorMode mode = rt_errMode_Next;
    Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_OneCMD, mode);
    for (int i = 0; i < 5 && Dialogs.PendingAnswers() > 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_EQ(title, "The probe length automatic search processing...");
    EXPECT_EQ(Window->ProbeLengthAutoSearchProgressForm(), nullptr);

    // The results: the length found is offered for saving.
    ASSERT_TRUE(Driver()->ReadProbeLengthResults());
    TakeRequest(Driver());
    const TBytes results = LongAnswer(Driver()->Laddress(), 174, {1, 0x45, 0x3B, 0x80, 0x00});
    Driver()->Process(results.data(), int(results.size()));
    Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_OneCMD, mode);
    EXPECT_TRUE(Window->ProbeLengthAutoCalc_SpinEdit()->isEnabled());
    EXPECT_TRUE(Window->AutoProbeLengthSaveGomb()->isEnabled());
    EXPECT_DOUBLE_EQ(Window->ProbeLengthAutoCalc_SpinEdit()->Value(), 3000.0);
}

TEST_F(HARTQelTM450PrgWindowTest, ANewCalculationSystemTakesItsFirstLengthUnitEverywhere)
{
    TApplication_Frame_TM450* application = Window->ApplicationFrame();
    QComboBox* systems = application->CalculationSystem_ComboBox();
    ASSERT_EQ(systems->count(), 3);
    EXPECT_FALSE(application->OperatingMode_ComboBox()->isEnabled());
    systems->setCurrentIndex(1);
    emit systems->activated(1);
    EXPECT_EQ(P(0)->Value(), 1);
    EXPECT_EQ(P(1)->Value(), 0);
    EXPECT_TRUE(P(0)->Checked());
    EXPECT_TRUE(P(1)->Checked());
    EXPECT_EQ(application->EngineeringUnits_ComboBox()->currentText(), "inch");
    EXPECT_EQ(Window->OutputsFrame()->OutputValueFor20mA_UnitLabel()->text(), "inch");
    EXPECT_TRUE(Window->IsSettingsChanged());
}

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
    for (const TCase& c : {TCase{0, false, {"The entered service code not correct!"}}, TCase{1, true, {}}}) {
        Dialogs.Clear();
        if (!c.Messages.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        ASSERT_TRUE(Driver()->GetAuthorisationSpec(1234));
        TakeRequest(Driver());
        const TBytes frame = LongAnswer(Driver()->Laddress(), 159, {0x04, 0xD2, c.Accepted});
        Driver()->Process(frame.data(), int(frame.size()));
        TRetryErrorMode retry = rt_errMode_Next;
        Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_OneCMD, retry);
        EXPECT_EQ(mode->isEnabled(), c.Unlocked) << int(c.Accepted);
        EXPECT_EQ(Dialogs.MessageTexts(), c.Messages) << int(c.Accepted);
    }
}
