// The LN330 and Y310 programming windows end to end, each on its simulated device and made by its device
// object's window factory: the read at show fills the Basic pages, an edit of a digit-coded parameter goes
// to the device and reads back, the single-pair echo map is read into the page and its chart, the totaliser
// reset runs through remote mode, the Y310 saves its background echo image, and the sound velocity table
// follows the calculation system read from the device.
#include "NetworkE2ESupport.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGenWithEchoMap.h"
#include "echo/EchomapContainer.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "parameters/parametercontener.h"
#include "platform/ui/Charts.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelY310PrgWForms.h"
#include "progwindows/HangTerjedeseSelectForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "progwindows/applicationframeU_Y310.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/measureconfigframeU_Y310.h"
#include "progwindows/measureoptimalizeframeU_Lx330.h"
#include "progwindows/measureoptimalizeframeU_Y310.h"
#include "progwindows/outputsframeU_L_330.h"
#include "progwindows/outputsframeU_Y310.h"
#include "progwindows/parameters_frameU.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelEchoMapDevices.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "support/CloseQuestion.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

// The file's own names, apart from those of the files compiled with it.
namespace EchoMapFamilyPrgWindowE2ETestFile {

namespace {

void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// The LN330's device object; a test hands it the window it opened, as its own ShowDevProgWin would, so that
// every answer reaches the window through it.
class TLN330Device : public TDev_HartQelLN330
{
public:
    using TDev_HartQelLN330::TDev_HartQelLN330;
    void AttachProgWindow(IDevProgWindow* Window) { FProgWindow = Window; }
};

class EchoMapFamilyPrgWindowE2ETest : public TNetworkE2ETest
{
protected:
    void SetUpFor(const QString& Family, Word DevType)
    {
        RegisterQelGenericDeviceWindows();
        Sim = dynamic_cast<TSimQelEchoMapDevice*>(AddDevice(Family, 1, 0x000400 + DevType));
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevTypeID == 3)
                return Create<TLN330Device>(network, network->MyID(), devID);
            if (device.DevTypeID == 12)
                return Create<TDev_HartQelY310>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
    }
    void TearDown() override
    {
        if (auto* device = dynamic_cast<TLN330Device*>(Device()))
            device->AttachProgWindow(nullptr);
        if (Window)
            Free(Window);
        TNetworkE2ETest::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The family window its device object's factory makes, shown without a modal loop (see the maker's
    // window test); the read at show runs.
    template <class TWindow>
    TWindow* Open(const QString& FactoryName, bool Attached = false)
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(FactoryName);
        EXPECT_TRUE(factory && factory->CreateProgWindow);
        if (!factory || !factory->CreateProgWindow)
            return nullptr;
        IDevProgWindow* made = factory->CreateProgWindow(Device());
        auto* window = dynamic_cast<TWindow*>(made);
        EXPECT_NE(window, nullptr);
        Window = window;
        if (!window)
            return nullptr;
        if (auto* device = dynamic_cast<TLN330Device*>(Device()); device && Attached)
            device->AttachProgWindow(made);
        window->UpdateDeviceAllFields();
        window->ClearSettingsChanged();
        window->Show();
        EXPECT_TRUE(WaitIdle());
        return window;
    }
    double SimValue(Byte Param)
    {
        double value = 0;
        WithSims([&] { value = Sim->ParameterValue(Param); });
        return value;
    }
    TParameterItem* Param(int Number) { return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }
    void Send()
    {
        Dialogs.AnswerMessage(mrYes);
        Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        EXPECT_TRUE(WaitIdle());
    }

    TSimQelEchoMapDevice* Sim = nullptr;
    THARTQelGenericPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(EchoMapFamilyPrgWindowE2ETest, TheLN330IsProgrammedThroughItsOwnWindow)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    WithSims([&] {
        Sim->SetParameterValue(1, 3);   // volume
        Sim->SetParameterValue(2, 110); // minutes, cm
        Sim->SetParameterValue(31, 340.8);
    });
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    // The read at show filled the pages and changed nothing.
    EXPECT_EQ(window->MeasureConfigFrm()->MeasurementModeIndex(), 3);
    EXPECT_EQ(window->MeasureConfigFrm()->TimeMode_ItemIndex(), 1);
    EXPECT_FALSE(window->IsSettingsChanged());

    // The time unit (digit 3 of P2) chosen on the page, sent, and read back from the device.
    ASSERT_NO_FATAL_FAILURE(Choose(window->MeasureConfigFrm()->TimeMode_Combobox(), 3));
    EXPECT_FLOAT_EQ(Param(2)->Value(), 310);
    EXPECT_TRUE(window->IsSettingsChanged());
    ASSERT_NO_FATAL_FAILURE(Send());
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_DOUBLE_EQ(SimValue(2), 310);
    WithSims([&] { Sim->SetParameterValue(2, 210); });
    window->ReadAllParameters();
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(window->MeasureConfigFrm()->TimeMode_ItemIndex(), 2);
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
}

TEST_F(EchoMapFamilyPrgWindowE2ETest, TheLN330sRangeAndDampingReadTheSameOnTheBasicAndTheAdvancedPages)
{
    // The maker's P10, P11 and P20 and the universal output information (command 15) are one setting of the
    // device: the Basic pages read the first, the Advanced "Output and PV" page the second.
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    WithSims([&] {
        Sim->Output().Lower = 0.5F;
        Sim->Output().Upper = 4.5F;
        Sim->Output().Damping = 10;
    });
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"), true);
    ASSERT_NE(window, nullptr);
    auto* upper = window->findChild<QDoubleSpinBox*>(QStringLiteral("UpperRangeValueSPE"));
    auto* lower = window->findChild<QDoubleSpinBox*>(QStringLiteral("LowerRangeValueSPE"));
    auto* damping = window->findChild<QDoubleSpinBox*>(QStringLiteral("DampingSPE"));
    auto* upperUnit = window->findChild<QLabel*>(QStringLiteral("UpperRangeUnitLabel"));
    ASSERT_TRUE(upper && lower && damping && upperUnit);
    TOutputsFrame_Lx330* outputs = window->OutputsFrm();
    QComboBox* basicDamping = window->MeasureOptimalizeFrm()->Damping_Combobox();
    const auto expectAgreeing = [&](double Lower, double Upper, double Seconds, const QString& Step) {
        EXPECT_DOUBLE_EQ(outputs->OutputValueFor4mA_SpinEdit()->Value(), Lower);
        EXPECT_DOUBLE_EQ(outputs->OutputValueFor20mA_SpinEdit()->Value(), Upper);
        EXPECT_DOUBLE_EQ(lower->value(), Lower);
        EXPECT_DOUBLE_EQ(upper->value(), Upper);
        EXPECT_EQ(outputs->findChild<QLabel*>(QStringLiteral("OutputValueFor20mA_UnitLabel"))->text(), "m");
        EXPECT_EQ(upperUnit->text(), "m");
        EXPECT_EQ(basicDamping->currentText(), Step);
        EXPECT_DOUBLE_EQ(damping->value(), Seconds);
    };
    // The read at show fills both.
    expectAgreeing(0.5, 4.5, 10, QStringLiteral("10 sec"));

    // A damping written on the Advanced page is the step the Basic page shows after a refresh; the device
    // takes the step nearest to what was asked.
    window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"))->click();
    damping->setValue(5);
    window->findChild<QPushButton*>(QStringLiteral("WriteDampingGomb"))->click();
    ASSERT_TRUE(WaitIdle());
    window->ReadAllParameters();
    ASSERT_TRUE(WaitIdle());
    expectAgreeing(0.5, 4.5, 6, QStringLiteral("6 sec"));

    // A 20 mA value sent from the Basic page is the upper range value of the Advanced page.
    window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"))->click();
    outputs->OutputValueFor20mA_SpinEdit()->SetValue(3.75);
    ASSERT_NO_FATAL_FAILURE(Send());
    window->ReadAllParameters();
    ASSERT_TRUE(WaitIdle());
    expectAgreeing(0.5, 3.75, 6, QStringLiteral("6 sec"));
    WithSims([&] { EXPECT_FLOAT_EQ(Sim->Output().Upper, 3.75F); });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(EchoMapFamilyPrgWindowE2ETest, TheEchoMapIsReadIntoThePageAndItsChart)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    WithSims([&] {
        Sim->EchoMap().Peaks = {{1.25f, -30.0f}, {3.5f, -12.0f}, {5.75f, -25.0f}};
        Sim->EchoMap().SelectedPeak = 1; // the second pair
    });
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    TEchoMapFrame* frame = window->EchoMapFrm();
    frame->Action_GetEchoMap()->trigger();
    EXPECT_TRUE(WaitIdle());
    ASSERT_EQ(frame->EchoMapListView()->topLevelItemCount(), 3);
    EXPECT_EQ(frame->EchoMapListView()->topLevelItem(1)->text(TEchoMapFrame::colDistance), "3.50");
    EXPECT_EQ(frame->EchoMapListView()->topLevelItem(1)->text(TEchoMapFrame::colPeakMark), "*");
    frame->Action_ShowDiagram()->trigger();
    TChartSeries* echo = frame->DiagramWindow()->Series(TEchoMapWindowForm::siEcho);
    ASSERT_EQ(echo->Count(), 3);
    EXPECT_TRUE(echo->Label(1).endsWith("Selected peak"));
    // The overlay values came with the map: the maximum distance labels the first marker axis.
    EXPECT_EQ(frame->DiagramWindow()->MarkerAxis(0)->CustomLabelCount(), 2);
    EXPECT_FALSE(window->IsSettingsChanged());
    frame->DiagramWindow()->Close();
}

// Every act of a locked LN330 behind its password, the password dialog cancelled: nothing is sent, and the outcome line
// says that the act was not done, in place of what an earlier act told (it kept that text).
TEST_F(EchoMapFamilyPrgWindowE2ETest, AnActWhosePasswordIsCancelledSaysThatItWasNotDone)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    WithSims([&] { Sim->SetPassword(1357); });
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    struct TAct
    {
        const char* Name;
        std::function<void()> Start;
        int Questions; // the act's own questions before the password, answered Yes
    };
    const TAct acts[] = {
        {"Clear TOT1", [&] { window->ClearTOT1Gomb()->click(); }, 1},
        {"Change password",
         [&] { window->findChild<QPushButton*>(QStringLiteral("SpecialSecurityChangePasswordGomb"))->click(); }, 0},
    };
    for (const TAct& act : acts) {
        SCOPED_TRACE(act.Name);
        // An earlier act's outcome stands in the line.
        window->findChild<QPushButton*>(QStringLiteral("ReadMessageGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        ASSERT_EQ(window->OutcomeLine()->text(), QStringLiteral("The message was read from the device."));
        ClearCommandLogs();
        Dialogs.Clear();
        for (int i = 0; i < act.Questions; ++i)
            Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerModal(mrCancel);
        act.Start();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_TRUE(CommandsOf(Sim).empty());
        EXPECT_TRUE(window->OutcomeLine()->text().contains(QLatin1String("password was not given")))
            << window->OutcomeLine()->text().toStdString();
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(EchoMapFamilyPrgWindowE2ETest, TheTotaliserResetAsksForThePasswordAndRunsInRemoteMode)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    WithSims([&] {
        Sim->SetPassword(1357);
        Sim->Totalisers().Total1 = 123.5f;
    });
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    ClearCommandLogs();
    // Cancelled at the password: nothing is sent.
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerModal(mrCancel);
    window->ClearTOT1Gomb()->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(CommandsOf(Sim).empty());
    EXPECT_EQ(window->OutcomeLine()->text(), QStringLiteral("TOT1 was not cleared. The device is locked and its password was not given."))
        << "the act cancelled at its password says that it was not done";
    // With the password the device enters remote mode, clears the totaliser and leaves remote mode.
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerModal([](TCustomForm* f) {
        auto* dialog = static_cast<TOpenDevicePasswordForm*>(f);
        dialog->PasswordEdit()->setText(QStringLiteral("1357"));
        dialog->OkGomb()->click();
        return mrNone;
    });
    window->ClearTOT1Gomb()->click();
    EXPECT_TRUE(WaitIdle());
    const std::vector<Word> commands = CommandsOf(Sim);
    EXPECT_EQ(commands, (std::vector<Word>{130, 137, 130}));
    float total = -1;
    Byte remote = 1;
    WithSims([&] {
        total = Sim->Totalisers().Total1;
        remote = Sim->RemoteMode();
    });
    EXPECT_FLOAT_EQ(total, 0);
    EXPECT_EQ(remote, 0);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts().first(), "Really delete the value TOT1?");
}

TEST_F(EchoMapFamilyPrgWindowE2ETest, TheY310IsProgrammedAndSavesItsBackgroundImage)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y310"), 12));
    WithSims([&] {
        Sim->SetParameterValue(97, 125);
        Sim->SetParameterValue(12, 1);
        static_cast<TSimY310Device*>(Sim)->SetBackgroundDelay(2);
    });
    auto* window = Open<THARTQelY310QJPrgWForm>(QStringLiteral("QelY310_Device"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->OutputsFrm()->ErrorIndication_ItemIndex(), 1);
    EXPECT_TRUE(window->MeasureOptimalizeFrm()->BackGroundSavePossible());
    EXPECT_TRUE(window->MeasureOptimalizeFrm()->EnabledEchoLossDelayTime());
    EXPECT_FALSE(window->IsSettingsChanged());

    // Manual current generation: digit 2 of P12.
    ASSERT_NO_FATAL_FAILURE(Choose(window->OutputsFrm()->CurrenGeneratorMode_ComboBox(), 1));
    ASSERT_NO_FATAL_FAILURE(Send());
    EXPECT_DOUBLE_EQ(SimValue(12), 11);
    EXPECT_FALSE(window->IsSettingsChanged());

    // The stored background image: saved by the device, then shown present.
    EXPECT_FALSE(window->MeasureOptimalizeFrm()->BackGroundPresent());
    window->MeasureOptimalizeFrm()->BackgroundSave_Gomb()->click();
    EXPECT_TRUE(WaitIdle());
    bool image = false;
    WithSims([&] { image = static_cast<TSimY310Device*>(Sim)->BackgroundImage(); });
    EXPECT_TRUE(image);
    EXPECT_TRUE(window->MeasureOptimalizeFrm()->BackGroundPresent());
    EXPECT_TRUE(window->MeasureOptimalizeFrm()->BackgoundClear_Gomb()->isEnabled());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(EchoMapFamilyPrgWindowE2ETest, ALockedY310AsksForItsPasswordBeforeTheBackgroundImage)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("y310"), 12));
    WithSims([&] {
        Sim->SetParameterValue(97, 125);
        Sim->SetPassword(4321);
    });
    auto* window = Open<THARTQelY310QJPrgWForm>(QStringLiteral("QelY310_Device"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->QelDriver()->DeviceIsLocked());
    ClearCommandLogs();
    Dialogs.AnswerModal(mrCancel);
    window->MeasureOptimalizeFrm()->BackgroundSave_Gomb()->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(CommandsOf(Sim).empty());
    bool image = true;
    WithSims([&] { image = static_cast<TSimY310Device*>(Sim)->BackgroundImage(); });
    EXPECT_FALSE(image);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(EchoMapFamilyPrgWindowE2ETest, StartingTheSimulationKeepsUnsentEdits)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    // An edit not sent yet.
    ASSERT_NO_FATAL_FAILURE(Choose(window->MeasureConfigFrm()->TimeMode_Combobox(), 2));
    ASSERT_TRUE(window->IsSettingsChanged());
    // A triangle wave between 1 and 4 m every 60 s.
    window->SzimulaciosSettingsFrm()->SetSimMode(1);
    window->SzimulaciosSettingsFrm()->SetSimLowerValue(1);
    window->SzimulaciosSettingsFrm()->SetSimUpperValue(4);
    window->SimulationModeOnGombClick();
    EXPECT_TRUE(WaitIdle());
    double mode = -1;
    WithSims([&] { mode = Sim->ParameterValue(84); });
    EXPECT_DOUBLE_EQ(mode, 1);
    EXPECT_TRUE(window->QelDriver()->SimulationIsActive());
    // The edit is still there to send.
    EXPECT_TRUE(window->IsSettingsChanged());
    EXPECT_TRUE(Param(2)->CheckedForDownloadUpload());
    window->SimulationModeOffGombClick();
    EXPECT_TRUE(WaitIdle());
    EXPECT_FALSE(window->QelDriver()->SimulationIsActive());
    EXPECT_TRUE(window->IsSettingsChanged());
}

// Values loaded from a parameter file are settings not yet sent: the window's close asks about them, whether
// they came through the Parameters page or through the window's "Load from file...".
TEST_F(EchoMapFamilyPrgWindowE2ETest, ParametersLoadedFromAFileAreAskedAboutAtClose)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ln330.par"));
    const QString question = CloseQuestionNamingSomething();
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    // A file of the device's settings with another time unit than the device has now.
    WithSims([&] { Sim->SetParameterValue(2, 310); });
    window->ReadAllParameters();
    ASSERT_TRUE(WaitIdle());
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    window->Action_SaveSettingsToFile()->trigger();
    ASSERT_TRUE(QFile::exists(file)) << Dialogs.Unexpected().join('\n').toStdString();
    WithSims([&] { Sim->SetParameterValue(2, 110); });

    struct TCase
    {
        const char* Way;
        std::function<void()> Load;
    } cases[] = {
        {"the Parameters page",
         [&] {
             Dialogs.AnswerFile(file);
             Dialogs.AnswerMessage(mrOk);
             window->Parameters_Frm()->LoadParameterersFromFileGomb()->click();
         }},
        {"the window's Load from file",
         [&] {
             Dialogs.AnswerFile(file);
             window->Action_LoadSettingsFromFile()->trigger();
         }},
    };
    for (const TCase& c : cases) {
        // A window opened afresh on the device as it is now.
        Free(Window);
        window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
        ASSERT_NE(window, nullptr);
        Dialogs.Clear();
        ASSERT_FALSE(window->IsSettingsChanged()) << c.Way;
        ASSERT_EQ(window->MeasureConfigFrm()->TimeMode_ItemIndex(), 1) << c.Way;
        c.Load();
        EXPECT_TRUE(window->IsSettingsChanged()) << c.Way;
        EXPECT_EQ(window->MeasureConfigFrm()->TimeMode_ItemIndex(), 3) << c.Way << ": the page shows the file";
        // Closing asks; Cancel keeps the window.
        Dialogs.AnswerMessage(mrCancel);
        window->Close();
        EXPECT_TRUE(window->isVisible()) << c.Way;
        EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()).filter(question).size(), 1) << c.Way;
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << c.Way << ": " << Dialogs.Unexpected().join('\n').toStdString();
    }
}

// Closing with the linearisation switched on but not sent: the table, sent and read back already, is not
// asked about again, and Yes writes the settings and closes the window once they are written.
TEST_F(EchoMapFamilyPrgWindowE2ETest, YesToTheCloseQuestionWritesAndThenCloses)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    WithSims([&] { Sim->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}}; });
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    TVMTOnOffWithRightPanel* vmt = window->VMTOnOffFrm();
    ASSERT_NO_FATAL_FAILURE(Choose(vmt->Linearizalas_ComboBox(), 1));
    ASSERT_TRUE(window->IsSettingsChanged());
    vmt->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    Dialogs.AnswerModal([](TCustomForm* Form) {
        auto* dialog = static_cast<TVMTEditForm*>(Form);
        dialog->SetSourceValue(3.0F);
        dialog->SetOutputValue(30.0F);
        return mrOk;
    });
    vmt->AddNewItem();
    ASSERT_TRUE(window->VMTItemSettingsChanged());
    vmt->VMT_ElkuldGomb()->click();
    ASSERT_TRUE(WaitIdle());
    size_t pairs = 0;
    WithSims([&] { pairs = Sim->Linearisation().Pairs.size(); });
    ASSERT_EQ(pairs, 3u);
    vmt->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(window->VMTItemSettingsChanged());
    // An edit that a read from the device then replaces leaves nothing of the table to send.
    Dialogs.AnswerModal([](TCustomForm* Form) {
        auto* dialog = static_cast<TVMTEditForm*>(Form);
        dialog->SetSourceValue(4.0F);
        dialog->SetOutputValue(40.0F);
        return mrOk;
    });
    vmt->AddNewItem();
    ASSERT_TRUE(window->VMTItemSettingsChanged());
    Dialogs.AnswerMessage(mrYes); // drop the unsent edit
    vmt->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(vmt->VMT_Holders()->GetTableSize(), 3);
    EXPECT_FALSE(window->VMTItemSettingsChanged());

    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes);
    window->Close();
    EXPECT_TRUE(window->isVisible()) << "open while the write runs";
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); })) << "closed once written";
    EXPECT_DOUBLE_EQ(SimValue(47), 1);
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), (QStringList{CloseQuestionNamingSomething()}));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A write that ends in an error keeps the window open with what was not written.
TEST_F(EchoMapFamilyPrgWindowE2ETest, AFailedWriteFromTheCloseQuestionKeepsTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(window->MeasureConfigFrm()->TimeMode_Combobox(), 3));
    WithSims([&] { Sim->Faults().Busy = true; });
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk); // the error
    window->Close();
    ASSERT_TRUE(WaitIdle());
    // The close after a write is a queued call: it has had its turn once the queue is empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->IsSettingsChanged());
}

// The calculation system read from the device is the window's: an LN330 calculating in imperial units gets the
// sound velocity table in ft/s, one in metric units in m/s.
TEST_F(EchoMapFamilyPrgWindowE2ETest, TheSoundVelocityTableFollowsTheDevicesCalculationSystem)
{
    ASSERT_NO_FATAL_FAILURE(SetUpFor(QStringLiteral("ln330"), 3));
    WithSims([&] { Sim->SetParameterValue(0, 100); }); // Imperial (US), ft
    auto* window = Open<THARTQelLN330QJPrgWForm>(QStringLiteral("QelLN330_Device"));
    ASSERT_NE(window, nullptr);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("HangTerjedesSpeedGomb"));
    ASSERT_NE(button, nullptr);
    struct Case
    {
        const char* Name;
        double P0;
        bool Metric;
    } cases[] = {{"imperial", 100, false}, {"metric", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] { Sim->SetParameterValue(0, c.P0); });
        window->ReadAllParameters();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(window->SystemCalculationMode(), c.Metric);
        bool meters = !c.Metric;
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            auto* table = dynamic_cast<THangTerjedeseSelectForm*>(Shown);
            EXPECT_NE(table, nullptr);
            if (table)
                meters = table->DisplayMeterMode();
            return mrCancel;
        });
        button->click();
        EXPECT_EQ(meters, c.Metric);
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

} // namespace EchoMapFamilyPrgWindowE2ETestFile
