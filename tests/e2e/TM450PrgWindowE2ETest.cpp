// The TM450's programming window against a simulated TM450 over a pseudo-terminal: the read at show fills
// its pages without marking a change, a setting changed on a page is sent and read back, and a
// write-protected device gets no write; the oscilloscope window opened from the window reads the picture,
// writes a threshold and reads the picture again; the table is deleted only outside the volume modes.
#include "NetworkE2ESupport.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "drivers/HARTQelTM450.h"
#include "service/VMTContainer.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"
#include "drivers/OscDataHolder.h"
#include "platform/ui/Charts.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// The file's own names, apart from those of the files compiled with it.
namespace TM450PrgWindowE2ETestFile {

namespace {

const QString Confirm =
    QStringLiteral("Are you sure upload new settings (parameters) into the device?\r\nSettings will be overwritten!");

class TM450PrgWindowE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        TNetworkE2ETest::SetUp();
        RegisterQelGenericDeviceWindows();
        Sim = dynamic_cast<TSimTM450Device*>(AddDevice(QStringLiteral("tm450"), 1, 0x000451));
        ASSERT_NE(Sim, nullptr);
        Start();
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevTypeID == 236)
                return Create<TDev_HartQelTM450>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
    }
    void TearDown() override
    {
        if (Window)
            Free(Window);
        TNetworkE2ETest::TearDown();
        for (const char* name :
             {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device", "QelTM450_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    TParameterItem* Param(int Number) { return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }

    // The window its device object's factory makes, shown without a modal loop; the read at show runs.
    THARTQelTM450PrgWForm* Open()
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelTM450_Device"));
        EXPECT_TRUE(factory && factory->CreateProgWindow);
        if (!factory || !factory->CreateProgWindow)
            return nullptr;
        Window = dynamic_cast<THARTQelTM450PrgWForm*>(factory->CreateProgWindow(Device()));
        EXPECT_NE(Window, nullptr);
        if (!Window)
            return nullptr;
        Window->UpdateDeviceAllFields();
        Window->ClearSettingsChanged();
        Window->Show();
        EXPECT_TRUE(WaitIdle());
        return Window;
    }
    void Send()
    {
        Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        EXPECT_TRUE(WaitIdle());
    }
    static void Choose(QComboBox* Box, int Index)
    {
        Box->setCurrentIndex(Index);
        emit Box->activated(Index);
    }

    TSimTM450Device* Sim = nullptr;
    THARTQelTM450PrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(TM450PrgWindowE2ETest, ASettingIsReadSentAndReadBack)
{
    WithSims([&] {
        Sim->SetSetting(12, 1);
        Sim->SetSetting(13, 2);
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(dynamic_cast<THARTQelTM450QJPrgWindowForm*>(window));
    // The read at show filled the pages and changed nothing.
    EXPECT_EQ(window->OutputsFrame()->ErrorDelay_ItemIndex(), 2);
    EXPECT_EQ(window->MeasureConfigFrame()->TankHeight(), Param(5)->Value());
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_EQ(window->WriteProtectStatusText()->text(), "Not Active");

    Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), 5);
    EXPECT_EQ(Param(13)->Value(), 5);
    EXPECT_TRUE(window->IsSettingsChanged());
    Dialogs.AnswerMessage(mrYes);
    Send();
    EXPECT_FALSE(window->IsSettingsChanged());
    WithSims([&] { EXPECT_EQ(Sim->Setting(13), 5.0f); });

    WithSims([&] { Sim->SetSetting(13, 7); });
    window->ReadAllSettings();
    EXPECT_TRUE(WaitIdle());
    window->UpdateBasicModeFields();
    EXPECT_EQ(window->OutputsFrame()->ErrorDelay_ItemIndex(), 7);
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
}

TEST_F(TM450PrgWindowE2ETest, TheMeasuringDistancesShowInTheLengthUnitTheirLabelsName)
{
    // The device keeps its lengths in millimetres and hands the customer pairs over in the length unit it
    // reports (command 54): the page shows the values of the unit its labels name.
    const struct
    {
        Byte Code;
        const char* Unit;
        float Factor; // millimetres in one unit
    } cases[] = {{45, "m", 1000}, {49, "mm", 1}, {48, "cm", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Unit);
        float tank = 0, probe = 0, dead = 0, delay = 0;
        WithSims([&] {
            Sim->SetLengthUnit(c.Code);
            tank = Sim->Setting(5);
            probe = Sim->Setting(7);
            dead = Sim->Setting(6);
            delay = Sim->Setting(8);
        });
        THARTQelTM450PrgWForm* window = Open();
        ASSERT_NE(window, nullptr);
        TMeasureConfigFrame_TM450* frame = window->MeasureConfigFrame();
        EXPECT_FLOAT_EQ(frame->TankHeight(), tank / c.Factor);
        EXPECT_FLOAT_EQ(frame->ProbeLength(), probe / c.Factor);
        EXPECT_FLOAT_EQ(frame->DeadZone(), dead / c.Factor);
        EXPECT_FLOAT_EQ(frame->NearBlocking(), delay / c.Factor);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("UnitLabel%1").arg(i))->text(), c.Unit) << i;
        EXPECT_FALSE(window->IsSettingsChanged());
        Free(Window);
        Window = nullptr;
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, AWriteProtectedDeviceGetsNoWrite)
{
    WithSims([&] { Sim->SetWriteProtected(true); });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WriteProtectStatusText()->text(), "Active");
    const float before = Param(13)->Value();
    Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), before == 4 ? 3 : 4);
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrNo);
    Send();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(Dialogs.MessageTexts()[1],
              "The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the unit now?");
    WithSims([&] { EXPECT_EQ(Sim->Setting(13), before); });
    EXPECT_TRUE(window->IsSettingsChanged());
}

TEST_F(TM450PrgWindowE2ETest, TheThresholdIsSavedAsPairThreeAndAResetReadsTheSettingsAgain)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    TMeasureOptimalizeFrame_TM450* optimize = window->MeasureOptimalizeFrame();
    optimize->ThresholdModifyAmplitudeGomb()->click();
    ASSERT_TRUE(optimize->ThresholdAmplitude_SpinEdit()->isEnabled());
    optimize->ThresholdAmplitude_SpinEdit()->SetValue(700);
    EXPECT_TRUE(Param(9)->Checked());
    optimize->ThresholdModifyAmplitudeGomb()->click();
    EXPECT_TRUE(WaitIdle());
    // The answer to pair 3 takes the threshold value and distance as sent.
    WithSims([&] { EXPECT_EQ(Sim->Setting(9), 700.0f); });
    EXPECT_FALSE(Param(9)->Checked());
    EXPECT_FALSE(Param(10)->Checked());

    ClearCommandLogs();
    window->ResetUserParametersCheckBox()->setChecked(true);
    Dialogs.AnswerMessage(mrYes);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == "Reset Selected Device Parameters")
            button->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->LastReset(), 0); });
    const std::vector<Word> sent = CommandsOf(Sim);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), 171);
    // "Auto refresh On": the settings were read again after the reset.
    EXPECT_GT(sent.size(), 2u);
    EXPECT_FALSE(window->ResetUserParametersCheckBox()->isChecked());
}

TEST_F(TM450PrgWindowE2ETest, SetWriteProtectSendsTheCustomerPassword)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->SetUserPasswordGomb()->isEnabled());
    Dialogs.AnswerModal([](TCustomForm* Shown) {
        auto* form = dynamic_cast<TSetDeviceSecurityPSW*>(Shown);
        EXPECT_NE(form, nullptr);
        if (!form)
            return mrCancel;
        form->PasswordEdit1()->setText(QStringLiteral("ERUUREERU"));
        form->PasswordEdit2()->setText(QStringLiteral("ERUUREERU"));
        form->OkGomb()->click();
        return form->ModalResult();
    });
    window->SetUserPasswordGomb()->click();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->CustomerPassword().trimmed(), "ERUUREERU"); });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, SettingsFilesGoThroughTheTM450Editor)
{
    WithSims([&] {
        Sim->SetSetting(13, 2);
        Sim->Points() = {{100, 1}, {200, 2}};
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tm450.par"));
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    window->SaveSettingsToFile();
    ASSERT_TRUE(QFile::exists(file));

    // The file's values come back into the pages as changes to send.
    Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), 6);
    window->ClearSettingsChanged();
    Param(13)->SetChecked(false);
    Dialogs.AnswerFile(file);
    window->LoadSettingsFromFile();
    EXPECT_EQ(Param(13)->Value(), 2);
    EXPECT_EQ(window->OutputsFrame()->ErrorDelay_ItemIndex(), 2);
    EXPECT_TRUE(window->IsSettingsChanged());
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, TheLinearisationPageGetsAndSendsTheTable)
{
    WithSims([&] { Sim->Points() = {{100, 1}, {200, 2}}; });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    TVMTHolder* table = Device()->DeviceHARTEngine()
                            ? dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine())->VMT_Table()
                            : nullptr;
    ASSERT_NE(table, nullptr);
    window->VMTGetButtonClick();
    EXPECT_TRUE(WaitIdle());
    ASSERT_EQ(table->TableSize(), 2);

    // An edit of the table counts as a change of its own and of the pair count.
    table->AddNewItem(300, 3, QString());
    window->VMTTableEdited();
    EXPECT_EQ(Param(21)->Value(), 3);
    EXPECT_TRUE(Param(99)->Checked());
    EXPECT_TRUE(window->IsSettingsChanged());
    window->VMTSendButtonClick();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] {
        ASSERT_EQ(Sim->Points().size(), 3u);
        EXPECT_EQ(Sim->Points()[2].second, 3.0f);
    });
    EXPECT_FALSE(Param(99)->Checked());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, TheOscilloscopeOpensFromTheWindowReadsThePictureAndWritesTheThreshold)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    auto* driver = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(form->OscDataHolder(), driver->OscilloscopeORVIX());

    // "Refresh": the picture is read and drawn, and the window can be used again.
    ClearCommandLogs();
    form->Action(QStringLiteral("Action_Refresh"))->trigger();
    EXPECT_TRUE(WaitIdle());
    std::vector<Word> sent = CommandsOf(Sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), Word(184)), sent.end());
    TOscilloscopeDataHolderForOrvix* osc = driver->OscilloscopeORVIX();
    EXPECT_TRUE(osc->Valid());
    ASSERT_GT(osc->BlocksNumber(), 0);
    EXPECT_EQ(form->Chart()->Series(0)->Count(), osc->BlocksNumber() * OscBlockSampleCount);
    EXPECT_FALSE(form->RefreshGombDisabled());
    WithSims([&] { EXPECT_EQ(Sim->LastAskedGain(), Byte(Param(22)->Value())) << "the level pulse's own gain"; });

    // The threshold edited in the oscilloscope is written as pair 3, then the picture is read again.
    ClearCommandLogs();
    form->ModifyClick();
    ASSERT_TRUE(form->ThresholdEditing());
    form->SetThresholdSpinValue(850);
    form->ModifyClick();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->Setting(9), 850.0f); });
    sent = CommandsOf(Sim);
    const auto pair = std::find(sent.begin(), sent.end(), Word(135));
    ASSERT_NE(pair, sent.end());
    EXPECT_NE(std::find(pair, sent.end(), Word(184)), sent.end()) << "the picture read again after the threshold";
    EXPECT_EQ(osc->OtherParamInfo().ThresholdAmplitude_P9, 850.0f);
    EXPECT_FALSE(Param(9)->Checked());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, AWriteProtectedDeviceGetsNoOscilloscopeRead)
{
    WithSims([&] { Sim->SetWriteProtected(true); });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrNo);
    form->RefreshExecute();
    Settle(100);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the unit "
                          "now?"});
    EXPECT_TRUE(CommandsOf(Sim).empty());
    EXPECT_FALSE(form->RefreshGombDisabled());
}

TEST_F(TM450PrgWindowE2ETest, DelAllDeletesTheDevicesTableOnlyOutsideTheVolumeModes)
{
    WithSims([&] {
        Sim->Points() = {{100, 1}, {200, 2}};
        Sim->SetSetting(11, 3);
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->VMTGetButtonClick();
    EXPECT_TRUE(WaitIdle());
    Dialogs.AnswerMessage(mrOk);
    window->VMTFrame()->VMT_DelAllGombClick();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->Points().size(), 2u); });

    // In "Level" (read again with "Refresh") the device's table goes after the confirmation.
    WithSims([&] { Sim->SetSetting(11, 1); });
    window->DownloadDeviceSettingsFromDeviceGomb()->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(Param(11)->Value(), 1);
    Dialogs.AnswerMessage(mrYes);
    window->VMTFrame()->VMT_DelAllGombClick();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_TRUE(Sim->Points().empty()); });
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_TRUE(Dialogs.MessageTexts()[1].startsWith("Attention! This action deletes the entire table"));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

} // namespace TM450PrgWindowE2ETestFile
