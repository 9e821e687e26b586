// The Y320 programming window and echo window end to end on a simulated Y320: the window its device object's
// factory makes for the device's sub-type, the read at show into both parameter models, an edit on a Basic
// page whose dependences switch other controls on and off, the write and the read back; then the device
// object's echo window reads the threshold settings, one point is edited and sent; the programming window's
// threshold page edits a point of either list through the point editor and sends it, an edit leaves the other
// points as the device holds them, a threshold file brings every point back, and points not read yet show no
// values; a Basic edit that "Refresh" replaced leaves nothing to ask about at closing.
#include "NetworkE2ESupport.h"

#include "controls/BaseTableListView.h"
#include "controls/MyBaseControlForDTM.h"
#include "controls/MyBoundLabel.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MyPHComboBox.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/EchoStoreTransferSink.h"
#include "drivers/HARTQelY320.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "echo/ThresholdSettingsItems.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "controls/MySpinEdit.h"
#include "controls/ThresholdSettingsListView.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/ui/Charts.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/QelY320DeviceWindows.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "progwindows/Y320ConfigFrames.h"
#include "progwindows/parameters_frameU.h"
#include "service/ui/VMT_OnOff_frameU_V2.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelY320Device.h"
#include "support/ScriptedDialogs.h"
#include "support/TextPaintRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRect>
#include <QTableWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QComboBox>
#include <QXmlStreamReader>

#include <cstring>
#include <map>

namespace {

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// The Y320's device object; a test hands it the window it opened, as its own ShowDevProgWin would, so that
// every answer reaches the window through it.
class TY320Device : public TDev_HARTQelY320
{
public:
    using TDev_HARTQelY320::TDev_HARTQelY320;
    void AttachProgWindow(IDevProgWindow* Window) { FProgWindow = Window; }
};

class Y320PrgWindowE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterQelGenericDeviceWindows();
        Sim = static_cast<TSimQelY320Device*>(AddDevice(QStringLiteral("y320"), 1, 0x000320));
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevFactID == 151 && device.DevTypeID == 38716)
                return Create<TY320Device>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        // The identification reads the factory tables, which tell a Y320 from a YK320.
        Driver()->PrepareIdentBatch();
        Net->StartSingleBatchCommandList(0, sys_stat_GETDevINFO);
        ASSERT_TRUE(WaitIdle());
    }
    void TearDown() override
    {
        if (auto* device = dynamic_cast<TY320Device*>(Device()))
            device->AttachProgWindow(nullptr);
        if (Window)
            Free(Window);
        if (Device())
            Device()->CloseDevEchoMapWin(true);
        TNetworkE2ETest::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }
    TDev_HARTQelY320* Device() { return dynamic_cast<TDev_HARTQelY320*>(Net->GetDevice_(0)); }
    THART_QelY320* Driver() { return Device() ? Device()->Y320Driver() : nullptr; }
    double SimValue(Byte Param)
    {
        double value = 0;
        WithSims([&] { value = Sim->ParameterValue(Param); });
        return value;
    }
    TBaseParamItem* Item3(Integer Number, TParamDigitSType Digit = pdst_NotSegmented)
    {
        return Window->ParameterHolderV3()->Parameters()->GetItemByParamNumberIDAndParamDigitSType(Number, Digit);
    }
    void Grab(QWidget* aWidget, const QString& aName)
    {
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            aWidget->grab().save(QDir(folder).filePath(aName));
    }

    // The programming window its device object's factory makes, shown; the read at show runs.
    void OpenProgrammingWindow()
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
        ASSERT_TRUE(factory && factory->CreateProgWindow);
        Window = dynamic_cast<TQelY320FamilyPrgWForm*>(factory->CreateProgWindow(Device()));
        ASSERT_NE(Window, nullptr);
        Window->UpdateDeviceAllFields();
        Window->ClearSettingsChanged();
        Window->resize(1000, 720);
        Window->Show();
        ASSERT_TRUE(WaitIdle());
    }
    // Brings the page that holds aWidget to the front, in every tab control on the way up.
    static void ShowPageOf(QWidget* aWidget)
    {
        for (QWidget* w = aWidget; w && w->parentWidget(); w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(w);
    }

    TSimQelY320Device* Sim = nullptr;
    TQelY320FamilyPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(Y320PrgWindowE2ETest, TheBasicAndTheAdvancedPagesShowTheDevicesOwnValues)
{
    // The device's own parameters (Basic pages, second model; the Advanced parameter list, first model) and
    // the universal output information (the Advanced "Output and PV" page) are one state of the device.
    WithSims([&] {
        Sim->Output().Lower = 0.25F;
        Sim->Output().Upper = 4.5F;
        Sim->Output().Damping = 7;
    });
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
    ASSERT_TRUE(factory && factory->CreateProgWindow);
    IDevProgWindow* made = factory->CreateProgWindow(Device());
    Window = dynamic_cast<TQelY320FamilyPrgWForm*>(made);
    ASSERT_NE(Window, nullptr);
    static_cast<TY320Device*>(Device())->AttachProgWindow(made);
    Window->UpdateDeviceAllFields();
    Window->ClearSettingsChanged();
    Window->Show();
    ASSERT_TRUE(WaitIdle());

    const auto basic = [&](QWidget* Frame, Integer Param) {
        return dynamic_cast<TMyPHSpinEditForDTM*>(static_cast<TY320BoundFrame*>(Frame)->ControlOf(Param, 0));
    };
    TMyPHSpinEditForDTM* gravity = basic(Window->MeasureOptimalizeFrm(), 32);
    TMyPHSpinEditForDTM* at4mA = basic(Window->OutputsFrm(), 10);
    TMyPHSpinEditForDTM* at20mA = basic(Window->OutputsFrm(), 11);
    TMyPHSpinEditForDTM* damping = basic(Window->MeasureOptimalizeFrm(), 20);
    ASSERT_TRUE(gravity && at4mA && at20mA && damping);
    auto* upper = Window->findChild<QDoubleSpinBox*>(QStringLiteral("UpperRangeValueSPE"));
    auto* lower = Window->findChild<QDoubleSpinBox*>(QStringLiteral("LowerRangeValueSPE"));
    auto* advancedDamping = Window->findChild<QDoubleSpinBox*>(QStringLiteral("DampingSPE"));
    auto* upperUnit = Window->findChild<QLabel*>(QStringLiteral("UpperRangeUnitLabel"));
    ASSERT_TRUE(upper && lower && advancedDamping && upperUnit);
    const auto first = [&](int Number) {
        return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number)->Value();
    };
    const auto expectAgreeing = [&](double Lower, double Upper, double Seconds) {
        EXPECT_DOUBLE_EQ(at4mA->ValueSpinEdit()->Value(), Lower);
        EXPECT_DOUBLE_EQ(lower->value(), Lower);
        EXPECT_FLOAT_EQ(first(10), Lower);
        EXPECT_DOUBLE_EQ(at20mA->ValueSpinEdit()->Value(), Upper);
        EXPECT_DOUBLE_EQ(upper->value(), Upper);
        EXPECT_FLOAT_EQ(first(11), Upper);
        EXPECT_EQ(at20mA->UnitLabel()->text(), "m");
        EXPECT_EQ(upperUnit->text(), "m");
        EXPECT_DOUBLE_EQ(damping->ValueSpinEdit()->Value(), Seconds);
        EXPECT_DOUBLE_EQ(advancedDamping->value(), Seconds);
        EXPECT_EQ(damping->UnitLabel()->text(), "sec");
    };

    // The read at show: a specific gravity the medium can have, the same in both models, and the range and
    // damping of the device on both kinds of page.
    EXPECT_DOUBLE_EQ(gravity->ValueSpinEdit()->Value(), SimValue(32));
    EXPECT_DOUBLE_EQ(first(32), SimValue(32));
    EXPECT_DOUBLE_EQ(SimValue(32), 1.0);
    expectAgreeing(0.25, 4.5, 7);

    // The device changed: "Refresh" on the Advanced page reads both again.
    WithSims([&] {
        Sim->Output().Upper = 3.25F;
        Sim->Output().Damping = 12;
    });
    auto* modeSwitch = Window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"));
    modeSwitch->click();
    Window->findChild<QAbstractButton*>(QStringLiteral("DownloadDeviceSettingsFromDeviceGomb"))->click();
    ASSERT_TRUE(WaitIdle());
    expectAgreeing(0.25, 3.25, 12);

    // The output conversion table read on the Advanced page keeps its units on both pages: its output is in
    // the unit of the PV, which is what the Basic pages give it.
    Window->VMT_Frm()->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    QString inputUnit, outputUnit;
    WithSims([&] {
        inputUnit = Sim->Linearisation().InputUnit == 45 ? QStringLiteral("m") : QString();
        outputUnit = Sim->Output().RangeUnit == 45 ? QStringLiteral("m") : QString();
    });
    const auto expectTableUnits = [&](QTableWidget* Table) {
        ASSERT_GT(Table->rowCount(), 0);
        for (int row = 0; row < Table->rowCount(); ++row) {
            EXPECT_EQ(Table->item(row, 2)->text(), inputUnit) << row;
            EXPECT_EQ(Table->item(row, 4)->text(), outputUnit) << row;
        }
    };
    ASSERT_NO_FATAL_FAILURE(expectTableUnits(Window->VMT_Frm()->VMT_TableListView()));
    modeSwitch->click();
    ASSERT_NO_FATAL_FAILURE(expectTableUnits(Window->VMTOnOffFrm()->VMT_TableListView()));
    modeSwitch->click();
    ASSERT_NO_FATAL_FAILURE(expectTableUnits(Window->VMT_Frm()->VMT_TableListView()));
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(Y320PrgWindowE2ETest, TheMeasuringWindowShowsTheLevelAsTheDeviceMeasuresIt)
{
    // PV is the level: the window's primary value and its level line move together, each with its unit.
    Net->ShowDeviceMeroAblak(0, QRect(0, 0, 0, 0));
    auto* window = dynamic_cast<THARTQelY320MeasWForm*>(Device()->DeviceMeasWin());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    for (Single level : {2.5F, 3.25F}) {
        WithSims([&] {
            Sim->Variable(0)->Value = level;
            Sim->Variable(1)->Value = 6 - level;
        });
        const QString shown = QString::asprintf("%0.3f m", double(level));
        EXPECT_TRUE(WaitFor([&] {
            return window->LevelValueStaticText()->text() == shown && window->PrimaryValueStaticText()->text() == shown;
        })) << window->LevelValueStaticText()->text().toStdString()
            << " / " << window->PrimaryValueStaticText()->text().toStdString();
    }
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitFor([this] { return !Net->GetPollingStateIsProgress(); }) && WaitIdle());
}

TEST_F(Y320PrgWindowE2ETest, ProgrammedThroughItsBasicPagesAndReadBack)
{
    EXPECT_EQ(Driver()->DeviceIdentData()->SubTypeName(), "YMx320");
    WithSims([&] {
        Sim->SetParameterValue(1, 1011); // PV level, SV distance
        Sim->SetParameterValue(4, 12.5);
        Sim->SetParameterValue(98, 110); // relay present
    });
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
    ASSERT_TRUE(factory && factory->CreateProgWindow);
    Window = dynamic_cast<THARTQelY320QJPrgWForm*>(factory->CreateProgWindow(Device()));
    ASSERT_NE(Window, nullptr);
    Window->UpdateDeviceAllFields();
    Window->ClearSettingsChanged();
    Window->resize(1000, 720);
    Window->Show();
    ASSERT_TRUE(WaitIdle());

    // The read at show reached the second model.
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(Item3(4))->Value(), 12.5);
    EXPECT_EQ(static_cast<TByteParamItem*>(Item3(1, pdst_DigitA))->Value(), 11);
    EXPECT_FALSE(Window->IsSettingsChanged());
    auto* flowLevel = Window->FlowMeasFrm()->ControlOf(46, 0);
    ASSERT_NE(flowLevel, nullptr);
    EXPECT_FALSE(Item3(46)->Enabled());
    EXPECT_TRUE(Item3(40, pdst_DigitA)->Enabled());
    Grab(Window, QStringLiteral("y320_application.png"));

    // Flow chosen on the measurement page: the flow items open, the tank shape closes.
    auto* mode = Window->MeasureConfigFrm()->findChild<TMyPHComboBoxForDTM*>(QStringLiteral("MeasurementModeCB"));
    ASSERT_NE(mode, nullptr);
    TValueComboBox* combo = mode->ValueComboBox();
    combo->SetCaptionValueInInteger(14);
    combo->WriteToParamItem();
    EXPECT_EQ(static_cast<TByteParamItem*>(Item3(1, pdst_DigitA))->Value(), 14);
    EXPECT_TRUE(Item3(46)->Enabled());
    EXPECT_TRUE(Item3(340)->Enabled());
    EXPECT_FALSE(Item3(40, pdst_DigitA)->Enabled());
    EXPECT_TRUE(Window->IsSettingsChanged());
    QTabWidget* pages = Window->BasicModePageControl();
    pages->setCurrentIndex(2);
    Grab(Window, QStringLiteral("y320_measurement.png"));
    pages->setCurrentIndex(pages->count() - 1);
    Grab(Window, QStringLiteral("y320_flow.png"));

    // Sent to the device and read back into both models.
    Dialogs.AnswerMessage(mrYes);
    Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_DOUBLE_EQ(SimValue(1), 1014);
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_FALSE(Item3(1, pdst_DigitA)->UplDwnChecked());

    WithSims([&] { Sim->SetParameterValue(4, 20.25); });
    Window->ReadAllParameters();
    ASSERT_TRUE(WaitIdle());
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(Item3(4))->Value(), 20.25);
    EXPECT_FLOAT_EQ(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(4)->Value(), 20.25f);
}

// The OC-Table page's "Calculation Mode:" shows the device's calculation mode as the Tank/Silo page does, and
// "OCT" chosen there with the keys is the edit both pages show and "Send" writes. Before, its list was empty: the
// page showed no mode beside the Tank/Silo page's "Formula (P40-46)" and offered none.
TEST_F(Y320PrgWindowE2ETest, TheOCTPagesCalculationModeIsTheTankPagesToo)
{
    ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
    auto* octFrame = Window->findChild<TVMTOnOff_Frame_V2*>(QStringLiteral("VMTOnOffFrm"));
    ASSERT_NE(octFrame, nullptr);
    TMyBaseCustomComboBox* oct = octFrame->CalculationModeVMTOnOff();
    TMyBaseCustomComboBox* tank = nullptr;
    for (auto* box : Window->findChildren<TMyBaseCustomComboBox*>(QStringLiteral("CalculationModeVMTOnOff")))
        if (box != oct)
            tank = box;
    ASSERT_NE(tank, nullptr);
    // What a list shows of its chosen line.
    const auto shown = [](TMyBaseCustomComboBox* Box) {
        return Box->currentIndex() < 0 ? QString() : Box->ItemDisplayText(Box->currentIndex());
    };
    const double before = SimValue(40);
    EXPECT_EQ(static_cast<TByteParamItem*>(Item3(40, pdst_DigitD))->Value(), 0);
    EXPECT_EQ(shown(tank), QStringLiteral("Formula (P40-46)"));
    EXPECT_EQ(shown(oct), shown(tank));

    ShowPageOf(oct);
    QApplication::processEvents();
    ASSERT_TRUE(oct->isVisible() && oct->isEnabled());
    oct->setFocus();
    QTest::keyClick(oct, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(shown(oct), QStringLiteral("OCT"));
    EXPECT_EQ(shown(tank), QStringLiteral("OCT"));
    EXPECT_EQ(static_cast<TByteParamItem*>(Item3(40, pdst_DigitD))->Value(), 1);
    EXPECT_TRUE(Window->IsSettingsChanged());

    Dialogs.AnswerMessage(mrYes);
    Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Window->IsSettingsChanged());
    // Digit D of P40 is its thousands.
    EXPECT_EQ(SimValue(40), before + 1000) << "the calculation mode reached the device";
    EXPECT_EQ(shown(oct), QStringLiteral("OCT"));
    EXPECT_EQ(shown(tank), QStringLiteral("OCT"));
}

TEST_F(Y320PrgWindowE2ETest, AThresholdPointEditedInTheEchoWindowGoesToTheDevice)
{
    Device()->ShowDevEchoMapWin();
    ASSERT_NE(Device()->EchoMapWin(), nullptr);
    ASSERT_TRUE(WaitIdle());
    Device()->ReadThresholdSettingsRequest();
    ASSERT_TRUE(WaitIdle());
    auto* sink = dynamic_cast<TEchoStoreTransferSink*>(Driver()->EchoInfoStorageHolder());
    ASSERT_TRUE(sink && sink->Store());
    TBaseThresholdCurveDescriptorSettings* descriptor = sink->Store()->ThresholdCurveDescriptorSettings();
    ASSERT_NE(descriptor, nullptr);
    TThresholdSettingsItems* mainPoints = descriptor->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    ASSERT_GT(mainPoints->Count(), 0);
    const QByteArray before = [&] {
        QByteArray page;
        WithSims([&] { page = Sim->DescriptorPage(0); });
        return page;
    }();
    TThresholdSettingsItem* point = mainPoints->GetItem(0);
    point->BeginUpdate();
    point->SetADCValue(Word(point->ADCValue() + 100));
    point->EndUpdate();
    if (auto* window = dynamic_cast<QWidget*>(Device()->EchoMapWin())) {
        window->resize(1000, 700);
        Grab(window, QStringLiteral("y320_echo.png"));
    }
    Device()->ApplyThresholdSettingsRequest();
    ASSERT_TRUE(WaitIdle());
    QByteArray after;
    WithSims([&] { after = Sim->DescriptorPage(0); });
    EXPECT_NE(after, before);
}

TEST_F(Y320PrgWindowE2ETest, TheTotaliserIsClearedOnlyWhenConfirmedAndWithThePassword)
{
    WithSims([&] { Sim->SetPassword(2468); });
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
    ASSERT_TRUE(factory && factory->CreateProgWindow);
    Window = dynamic_cast<TQelY320FamilyPrgWForm*>(factory->CreateProgWindow(Device()));
    ASSERT_NE(Window, nullptr);
    Window->Show();
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(Driver()->DeviceIsLocked());
    auto* clear = Window->findChild<QPushButton*>(QStringLiteral("ClearTOT1Gomb"));
    ASSERT_NE(clear, nullptr);
    auto clears = [&] {
        int count = 0;
        WithSims([&] { count = Sim->Totaliser1Clears(); });
        return count;
    };
    ClearCommandLogs();

    // No at the question, then Cancel at the password: nothing reaches the device.
    Dialogs.AnswerMessage(mrNo);
    clear->click();
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerModal(mrCancel);
    clear->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(CommandsOf(Sim).empty());
    EXPECT_EQ(clears(), 0);
    ASSERT_GE(Dialogs.Shown().size(), 1U);
    EXPECT_EQ(Dialogs.Shown()[0].Msg, QStringLiteral("Really delete the value TOT1?"));
    EXPECT_EQ(Dialogs.Shown()[0].DlgType, mtWarning);
    EXPECT_EQ(Dialogs.Shown()[0].Buttons, mbYesNo);

    // Yes and the password: remote mode, the clear, and out of remote mode again.
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerModal([](TCustomForm* f) {
        auto* dialog = static_cast<TOpenDevicePasswordForm*>(f);
        dialog->PasswordEdit()->setText(QStringLiteral("2468"));
        dialog->OkGomb()->click();
        return mrNone;
    });
    clear->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(clears(), 1);
    std::uint64_t total = 1;
    WithSims([&] { total = Sim->Totaliser1Ml(); });
    EXPECT_EQ(total, 0U);
    const std::vector<Word> commands = CommandsOf(Sim);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), Word(137)), 1);

    // The simulation cannot be started without a mode: a warning and nothing sent.
    ClearCommandLogs();
    Window->SzimulaciosSettingsFrm()->SetSimMode(0);
    Dialogs.AnswerMessage(mrOk);
    Window->findChild<QPushButton*>(QStringLiteral("SimulationModeOnGomb"))->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(CommandsOf(Sim).empty());
    EXPECT_EQ(Dialogs.MessageTexts().last(), QStringLiteral("Select the appropriate simulation mode!"));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// "Clear TOT1" confirmed: the outcome line tells what became of it, and the parameter list's TOT1 (P77) row shows
// the device's value after the clear, read back. Before, the line was emptied, nothing was said and the row kept
// 2.500 while the device held 0.
TEST_F(Y320PrgWindowE2ETest, ClearingTOT1TellsItsOutcomeAndTheListShowsTheValueReadBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
    auto* advanced = Window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"));
    ASSERT_NE(advanced, nullptr);
    QTest::mouseClick(advanced, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    QTreeWidgetItem* row =
        Window->Parameters_Frm()->RowOf(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(77));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->text(1), QStringLiteral("2.500")) << "the device's TOT1 before";
    auto* clear = Window->findChild<QPushButton*>(QStringLiteral("ClearTOT1Gomb"));
    ASSERT_NE(clear, nullptr);
    ShowPageOf(clear);
    Dialogs.AnswerMessage(mrYes);
    QTest::mouseClick(clear, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    QApplication::processEvents();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Really delete the value TOT1?")});
    EXPECT_EQ(SimValue(77), 0);
    EXPECT_EQ(row->text(1), QStringLiteral("0.000")) << "the device's TOT1 after";
    auto* outcome = Window->findChild<QLabel*>(QStringLiteral("ActionOutcomeLine"));
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->text(), QStringLiteral("TOT1 (P77) was cleared in the device and read back."));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(Y320PrgWindowE2ETest, TheEchoPageShowsTheEchoTheDeviceTookAsTheLevelInBold)
{
    ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
    ASSERT_NE(Window, nullptr);
    TY320EchoListMapFrame* frame = Window->EchoListMapFrm();
    ShowPageOf(frame);
    frame->GetGomb()->click();
    ASSERT_TRUE(WaitIdle());
    TEchoListListView* list = frame->EchoListLV();
    ASSERT_EQ(list->ItemsCount(), 3);
    TEchoListItem* level = frame->EchoInfoStorageHolder()->EchoList()->SelectedPeakItem();
    ASSERT_NE(level, nullptr);
    QApplication::processEvents();

    // The rows as the list draws them: the number, distance and amplitude of the level's row in bold, those
    // of every other row in the list's own font.
    TTextPaintRecorder drawn(list->viewport()->size());
    list->viewport()->render(&drawn);
    const int columns[] = {0, list->FindColumnByTag(TCustomEchoListListView::colDistance),
                           list->FindColumnByTag(TCustomEchoListListView::colAmplitude)};
    int levelRows = 0;
    for (int r = 0; r < list->ItemsCount(); ++r) {
        const TListRow row = list->FetchRow(r);
        const bool isLevel = row.Data == level;
        levelRows += isLevel;
        for (int c : columns) {
            ASSERT_GE(c, 0);
            const std::vector<QFont> fonts = drawn.FontsOf(row.Text(c));
            ASSERT_EQ(fonts.size(), 1u) << "row " << r << " column " << c << ": " << row.Text(c).toStdString();
            EXPECT_EQ(fonts[0].bold(), isLevel) << "row " << r << " column " << c;
        }
    }
    EXPECT_EQ(levelRows, 1);
    Grab(Window, QStringLiteral("y320_echo_list_selected_peak.png"));
}

TEST_F(Y320PrgWindowE2ETest, TheDevicesEchoWindowOpensWithItsButtonsAndItsRefreshReadsTheEchoes)
{
    // Opened through the network, as every device window is.
    Net->ShowDeviceEchoMapAblak(0);
    auto* window = dynamic_cast<TY320EchoListMapWForm*>(Device()->EchoMapWin());
    ASSERT_NE(window, nullptr);
    window->resize(1000, 700);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->ButtonsPanel()->isVisible());
    QPushButton* refresh = nullptr;
    for (QPushButton* button : window->ButtonsPanel()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Refresh"))
            refresh = button;
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->isVisible());
    // The reads the window starts by itself end; then the button is there for the user.
    ASSERT_TRUE(WaitFor([&] { return refresh->isEnabled() && Net->GetSystemStatus() == sys_stat_IDLE; }));
    ClearCommandLogs();
    refresh->click();
    ASSERT_TRUE(WaitIdle());
    const std::vector<Word> asked = CommandsOf(Sim);
    EXPECT_NE(std::find(asked.begin(), asked.end(), Word(144)), asked.end()) << "the echo pages were read";
    // The echo map read is drawn in the window.
    EXPECT_TRUE(WaitFor([&] { return window->EchoListMapChart()->Series(2)->Count() > 0; }));
    window->EchoListMapChart()->Replot();
    Grab(window, QStringLiteral("y320_device_echo_window.png"));
}

// The "Threshold settings" page: a double click on a point of the main list, or Enter on a point of the mask
// list, opens the point editor on that point; its new A/D value is in the point and "Send Threshold settings"
// writes it to the device.
TEST_F(Y320PrgWindowE2ETest, APointOfEitherThresholdListIsEditedOnThePageAndSent)
{
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
    ASSERT_TRUE(factory && factory->CreateProgWindow);
    Window = dynamic_cast<TQelY320FamilyPrgWForm*>(factory->CreateProgWindow(Device()));
    ASSERT_NE(Window, nullptr);
    Window->resize(1000, 720);
    Window->Show();
    ASSERT_TRUE(WaitIdle());
    Window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"))->click();
    ASSERT_TRUE(WaitIdle());

    struct Case
    {
        const char* Name;
        TThresholdSettingsListView* List;
        bool DoubleClick; // else Enter
    } cases[] = {{"main", Window->MainThresholdSettingsLV(), true}, {"mask", Window->MaskThresholdSettingsLV(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        TThresholdSettingsListView* list = c.List;
        ASSERT_TRUE(list->ThresholdSettingsHolder());
        TThresholdSettingsItems* points = list->ThresholdSettingsHolder()->ThresholdSettingsItems();
        ASSERT_GT(points->Count(), 0);
        list->parentWidget()->show();
        list->setFocus();
        const QRect row = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        const Word adc = Word(points->GetItem(0)->ADCValue() + 100);
        Dialogs.AnswerModal([adc](TCustomForm* Shown) {
            auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return mrCancel;
            editor->Fields().ADCValue->SetValue(adc);
            editor->findChild<QPushButton*>(QStringLiteral("ApplyGomb"))->click();
            return mrNone;
        });
        if (c.DoubleClick)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        else
            QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(Dialogs.Shown().size(), 1u);
        EXPECT_EQ(points->GetItem(0)->ADCValue(), adc);

        const QByteArray before = [&] {
            QByteArray pages;
            WithSims([&] { pages = Sim->DescriptorPage(0) + Sim->DescriptorPage(1); });
            return pages;
        }();
        Window->findChild<QPushButton*>(QStringLiteral("SendThresholdSettingsGomb"))->click();
        ASSERT_TRUE(WaitIdle());
        QByteArray after;
        WithSims([&] { after = Sim->DescriptorPage(0) + Sim->DescriptorPage(1); });
        EXPECT_NE(after, before);
        // Read back, the device has the point as edited.
        Window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"))->click();
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(list->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(0)->ADCValue(), adc);
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
}

namespace {

// What the user sees of a row of a threshold list: its name and every column, as the list draws them.
QStringList RowTexts(const TThresholdSettingsListView* aList, int aRow)
{
    const TListRow row = aList->FetchRow(aRow);
    return QStringList{row.Caption} + row.SubItems;
}

std::string RowText(const TThresholdSettingsListView* aList, int aRow)
{
    return RowTexts(aList, aRow).join(QStringLiteral(" | ")).toStdString();
}

// The window worked by hand: buttons clicked, keys typed into fields; on the "Threshold settings" page a double
// click on a row opens the point editor, whose fields take keys and a click on a check box, then Ok; and
// every point of both lists as the device would be sent it.
class Y320PrgWindowByHandE2ETest : public Y320PrgWindowE2ETest
{
protected:
    void OpenThresholdPage()
    {
        ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
        ASSERT_NE(Window, nullptr);
        ShowPageOf(Window->MainThresholdSettingsLV());
        QApplication::processEvents();
    }
    // The page after "Refresh Threshold settings": the device's points, the first mask in use.
    void ReadThresholdPage()
    {
        ASSERT_NO_FATAL_FAILURE(OpenThresholdPage());
        ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
        ASSERT_EQ(RowText(Window->MaskThresholdSettingsLV(), 0), Mask1Read);
    }
    // The window opened on a device that refuses the reads of the damping (P20) and of the echo loss handling
    // (P28), one by one or by their page of the table.
    void OpenWithP20AndP28NotRead()
    {
        WithSims([&] {
            Sim->OnCommand = [](Word Command, const QByteArray& Data, TSimHartResult& Result) {
                const bool read = Command == 131 && (Data.startsWith(char(20)) || Data.startsWith(char(28)));
                const bool page = Command == 144 && Data.size() >= 2 && Data.at(0) == 0 && Data.at(1) == 2;
                if (!read && !page)
                    return false;
                Result = {};
                Result.ResponseCode = TSimHartDevice::rcNotImplemented;
                return true;
            };
        });
        ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
        WithSims([&] { Sim->OnCommand = nullptr; });
    }
    void Click(const char* aButton)
    {
        auto* button = Window->findChild<QAbstractButton*>(QString::fromLatin1(aButton));
        ASSERT_NE(button, nullptr) << aButton;
        ASSERT_TRUE(button->isVisible()) << aButton;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(WaitIdle()) << aButton;
        QApplication::processEvents();
    }
    // A double click on the row opens the point editor; Fill works its fields as the user does, then Ok.
    void EditRow(TThresholdSettingsListView* aList, int aRow,
                 const std::function<void(TThresholdSettingsItemEditForm*)>& aFill)
    {
        const size_t shown = Dialogs.Shown().size();
        aList->setFocus();
        const QRect row = aList->visualRect(aList->model()->index(aRow, 0));
        QTest::mouseClick(aList->viewport(), Qt::LeftButton, {}, row.center());
        Dialogs.AnswerModal([aFill](TCustomForm* Shown) {
            auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return mrCancel;
            aFill(editor);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ApplyGomb")), Qt::LeftButton);
            return mrNone;
        });
        QTest::mouseDClick(aList->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(Dialogs.Shown().size(), shown + 1);
        EXPECT_EQ(Dialogs.Shown().back().Answer, mrOk);
        QApplication::processEvents();
    }
    static void TypeADC(TThresholdSettingsItemEditForm* aEditor, const QString& aKeys)
    {
        TypeOver(aEditor->Fields().ADCValue, aKeys);
    }
    static void ClickEnabled(TThresholdSettingsItemEditForm* aEditor)
    {
        QTest::mouseClick(aEditor->Fields().Enabled, Qt::LeftButton);
    }
    // Every point of both lists by its id, with what the device is sent of it and what the lists show.
    std::map<Integer, std::string> Points() const
    {
        std::map<Integer, std::string> points;
        for (TThresholdSettingsListView* list : {Window->MainThresholdSettingsLV(), Window->MaskThresholdSettingsLV()}) {
            const TThresholdSettingsItems* items = list->ThresholdSettingsHolder()->ThresholdSettingsItems();
            for (int i = 0; i < items->Count(); ++i) {
                const TThresholdSettingsItem* p = items->GetItem(i);
                points[p->TSItemID()] = QStringLiteral("enabled %1 valid %2 locked %3 ADC %4 device ADC %5 "
                                                       "distance %6 %7 width %8")
                                            .arg(p->Enabled())
                                            .arg(p->ValueOkValid())
                                            .arg(p->Locked())
                                            .arg(p->ADCValue())
                                            .arg(p->DevADCValue())
                                            .arg(p->DistValue())
                                            .arg(p->DistValueUnitStr())
                                            .arg(p->DistWidthValue())
                                            .toStdString();
            }
        }
        return points;
    }
    // Every row of both lists as the user sees them.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (TThresholdSettingsListView* list : {Window->MainThresholdSettingsLV(), Window->MaskThresholdSettingsLV()})
            for (int r = 0; r < list->ItemsCount(); ++r)
                rows.push_back(RowText(list, r));
        return rows;
    }
    // The user set as the simulated device holds it: the mid point and the first mask.
    struct TDevicePoints
    {
        float MidDistance;
        int MidAD;
        float Mask1Distance;
        int Mask1AD;
        float Mask1Width;
    };
    TDevicePoints DevicePoints()
    {
        QByteArray page;
        WithSims([&] { page = Sim->DescriptorPage(0); });
        const auto single = [&](int At) {
            quint32 bits = 0;
            for (int i = 0; i < 4; ++i)
                bits |= quint32(Byte(page[At + i])) << (8 * i);
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        };
        const auto word = [&](int At) { return int(Byte(page[At])) | int(Byte(page[At + 1])) << 8; };
        // The page's contents: the unit byte and the set's words and singles (36 bytes), then the three points
        // (distance, A/D value) from 37 and the four masks (distance, A/D value, width) from 55.
        return {single(43), word(47), single(55), word(59), single(61)};
    }

    // The device's mask at A/D 2000 shown with its threshold offset (34).
    const std::string Mask1Read = "No.: 01 - Threshold mask item | true | 2034 | 0.800 | m | 0.400";
};

} // namespace

// A point edited in its editor changes that point and no other: the mask beside it keeps what the device
// holds, "Send" writes what the lists show and "Refresh" reads back the same. A mask switched off and on again
// in its editor stays on.
TEST_F(Y320PrgWindowByHandE2ETest, EditingOnePointLeavesTheOthersAndTheDeviceGetsWhatTheListsShow)
{
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    TThresholdSettingsListView* main = Window->MainThresholdSettingsLV();
    TThresholdSettingsListView* masks = Window->MaskThresholdSettingsLV();
    ASSERT_EQ(RowTexts(main, 1)[0].toStdString(), "No.: 02 - Main threshold - Mid Point");

    const std::map<Integer, std::string> before = Points();
    ASSERT_NO_FATAL_FAILURE(EditRow(main, 1, [](TThresholdSettingsItemEditForm* Editor) { TypeADC(Editor, QStringLiteral("1000")); }));
    std::map<Integer, std::string> expected = before;
    expected[2] = Points()[2];
    EXPECT_EQ(main->ThresholdSettingsHolder()->ThresholdSettingsItems()->FoundItemByTSItemID(2)->ADCValue(), 1000);
    EXPECT_EQ(Points(), expected) << "only the mid point changed";
    EXPECT_EQ(RowText(masks, 0), Mask1Read);
    Grab(Window, QStringLiteral("y320_threshold_edited.png"));

    // Switched off and on again: the mask is on, as it was.
    ASSERT_NO_FATAL_FAILURE(EditRow(masks, 0, ClickEnabled));
    EXPECT_EQ(RowTexts(masks, 0)[1].toStdString(), "false");
    ASSERT_NO_FATAL_FAILURE(EditRow(masks, 0, ClickEnabled));
    EXPECT_EQ(RowText(masks, 0), Mask1Read);
    EXPECT_EQ(Points(), expected);

    // Sent, the device holds the lists' points; read back, the lists show what they showed.
    const std::vector<std::string> shown = Rows();
    ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    const TDevicePoints device = DevicePoints();
    // The device holds the A/D value without its threshold offset.
    const int offset = int(SimValue(34));
    EXPECT_EQ(device.MidAD, 1000 - offset);
    EXPECT_FLOAT_EQ(device.MidDistance, 3.0F);
    EXPECT_FLOAT_EQ(device.Mask1Distance, 0.8F);
    EXPECT_EQ(device.Mask1AD, 2000);
    EXPECT_FLOAT_EQ(device.Mask1Width, 0.4F);
    ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
    EXPECT_EQ(Rows(), shown);
    std::map<Integer, std::string> readBack = Points();
    EXPECT_EQ(readBack[2], "enabled 1 valid 1 locked 0 ADC 1000 device ADC " + std::to_string(1000 - offset)
                               + " distance 3 m width 0");
    readBack.erase(2);
    expected.erase(2);
    EXPECT_EQ(readBack, expected);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A threshold settings file keeps every point as the lists showed them when it was saved, the first mask
// switched on, and loading it brings every point back as written, whatever the user's formats.
TEST_F(Y320PrgWindowByHandE2ETest, AThresholdFileLoadsBackEveryPointAsWritten)
{
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    TThresholdSettingsListView* main = Window->MainThresholdSettingsLV();
    TThresholdSettingsListView* masks = Window->MaskThresholdSettingsLV();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Hungarian, QLocale::Hungary)};
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        const TScopedUserFormatSettings formats(TFormatSettings::FromLocale(locale));
        const std::map<Integer, std::string> written = Points();
        const QString file = dir.filePath(locale.name() + QStringLiteral(".ths"));
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click("SaveThresholdSettingsToFileGomb"));
        ASSERT_TRUE(QFileInfo::exists(file));
        // The save says where it went.
        EXPECT_EQ(Dialogs.MessageTexts().last(), QStringLiteral("Saved to the file \"%1\".").arg(file));

        // The file's points, its encoded part decoded: the first mask is switched on.
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        QXmlStreamReader outer(&saved);
        QString encoded;
        while (!outer.atEnd() && encoded.isEmpty())
            if (outer.readNext() == QXmlStreamReader::StartElement && outer.name() == QStringLiteral("THCDSRoot"))
                encoded = outer.readElementText();
        ASSERT_FALSE(encoded.isEmpty());
        QXmlStreamReader inner(QByteArray::fromBase64(encoded.simplified().remove(QLatin1Char(' ')).toLatin1()));
        QString mask1Enabled;
        bool inMasks = false;
        while (!inner.atEnd()) {
            inner.readNext();
            if (!inner.isStartElement())
                continue;
            if (inner.name() == QStringLiteral("MaskThresholdSettings"))
                inMasks = true;
            if (inMasks && inner.name() == QStringLiteral("Item") && mask1Enabled.isEmpty())
                mask1Enabled = inner.attributes().value(QStringLiteral("Enabled")).toString();
        }
        EXPECT_FALSE(inner.hasError()) << inner.errorString().toStdString();
        EXPECT_EQ(mask1Enabled.toStdString(), "true");

        // Changed in the lists, then the file loaded: every point as written.
        ASSERT_NO_FATAL_FAILURE(EditRow(main, 1, [](TThresholdSettingsItemEditForm* Editor) { TypeADC(Editor, QStringLiteral("1500")); }));
        ASSERT_NO_FATAL_FAILURE(EditRow(masks, 0, ClickEnabled));
        ASSERT_NE(Points(), written);
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click("LoadThresholdSettingsFromFileGomb"));
        EXPECT_EQ(Points(), written);
        EXPECT_TRUE(masks->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(0)->Enabled());
    }
    EXPECT_EQ(RowText(masks, 0), Mask1Read);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// Before anything is read from the device the lists name their points and show nothing of their values or
// their enabled state; a read fills them.
TEST_F(Y320PrgWindowByHandE2ETest, PointsNotReadYetShowNoValues)
{
    ASSERT_NO_FATAL_FAILURE(OpenThresholdPage());
    Grab(Window, QStringLiteral("y320_threshold_not_read.png"));
    for (TThresholdSettingsListView* list : {Window->MainThresholdSettingsLV(), Window->MaskThresholdSettingsLV()}) {
        ASSERT_GT(list->ItemsCount(), 0);
        for (int r = 0; r < list->ItemsCount(); ++r) {
            const QStringList texts = RowTexts(list, r);
            SCOPED_TRACE(texts.join(QStringLiteral(" | ")).toStdString());
            ASSERT_EQ(texts.size(), list->ColumnCount());
            for (int c = 1; c < list->ColumnCount(); ++c) {
                const int tag = list->Columns().at(c).Tag;
                if (tag == TThresholdSettingsListView::colDistanceUnit)
                    continue;
                EXPECT_EQ(texts[c].toStdString(), "-") << list->Columns().at(c).Caption.toStdString();
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
    EXPECT_EQ(RowText(Window->MaskThresholdSettingsLV(), 0), Mask1Read);
    EXPECT_EQ(RowText(Window->MainThresholdSettingsLV(), 0),
              "No.: 01 - Main threshold - Start Point | true | 1234 | 0.300 | m");
    Grab(Window, QStringLiteral("y320_threshold_read.png"));
}

// The Basic pages show no value for a parameter whose read the device refused (the damping, P20, and the echo loss
// handling, P28, read one by one or by their page of the table): "-" in the number field, no line in the list, where
// they showed the 0 the second model held and that list's first line. A number typed there is the user's, also
// the 0 the model held under the "-": the field shows it, the list holds it as a value given, and "Send" writes it.
TEST_F(Y320PrgWindowByHandE2ETest, ABasicValueNeverReadShowsNoneUntilTypedAndTheTypedOneIsSent)
{
    WithSims([&] { Sim->SetParameterValue(20, 0); });
    ASSERT_NO_FATAL_FAILURE(OpenWithP20AndP28NotRead());
    auto* frame = static_cast<TY320BoundFrame*>(Window->MeasureOptimalizeFrm());
    auto* damping = dynamic_cast<TMyPHSpinEditForDTM*>(frame->ControlOf(20, 0));
    auto* echoLoss = Window->MeasureOptimalizeFrm()->findChild<TMyPHComboBoxForDTM*>(
        QStringLiteral("EchoLossHandlingComboBox"));
    ASSERT_TRUE(damping && echoLoss);
    ShowPageOf(damping);
    QApplication::processEvents();
    TParameterItems* list = Device()->DeviceParameterHolder()->Parameters();
    ASSERT_TRUE(list->GetItemByPID(20)->ValueNotRead());
    ASSERT_TRUE(list->GetItemByPID(28)->ValueNotRead());
    EXPECT_EQ(damping->ValueSpinEdit()->text(), QStringLiteral("-"));
    EXPECT_EQ(echoLoss->ValueComboBox()->currentIndex(), -1) << echoLoss->ValueComboBox()->currentText().toStdString();
    EXPECT_EQ(echoLoss->ValueComboBox()->currentText(), QString());

    TypeOver(damping->ValueSpinEdit(), QStringLiteral("0"));
    EXPECT_EQ(damping->ValueSpinEdit()->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("0"));
    EXPECT_FALSE(list->GetItemByPID(20)->ValueNotRead()) << "the 0 typed is a value given";
    EXPECT_TRUE(list->GetItemByPID(28)->ValueNotRead());
    EXPECT_EQ(echoLoss->ValueComboBox()->currentIndex(), -1) << "a value never read stays so";
    ASSERT_TRUE(Window->IsSettingsChanged());

    WithSims([&] {
        Sim->SetParameterValue(20, 5);
        Sim->SetParameterValue(28, 3);
    });
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Click("MentesGomb"));
    EXPECT_DOUBLE_EQ(SimValue(20), 0) << "the 0 typed was written";
    EXPECT_DOUBLE_EQ(SimValue(28), 3) << "nothing was written for a value never read";
}

// The OC-Table's calculation mode (P40 digit D) of a device whose P40 was never read shows no mode, on the OC-Table
// page and on the tank page alike, and the table-mode switch behind them neither on nor off, where the OC-Table page
// showed "Formula (P40-46)" and the switch off as if read; a mode chosen turns the switch with it, and a read shows
// what the device holds.
TEST_F(Y320PrgWindowByHandE2ETest, TheOCTableModeNeverReadShowsNeitherMode)
{
    WithSims([&] {
        Sim->SetParameterValue(40, 0);
        Sim->OnCommand = [](Word Command, const QByteArray& Data, TSimHartResult& Result) {
            const bool read = Command == 131 && Data.startsWith(char(40));
            const bool page = Command == 144 && Data.size() >= 2 && Data.at(0) == 0 && Data.at(1) == 4;
            if (!read && !page)
                return false;
            Result = {};
            Result.ResponseCode = TSimHartDevice::rcNotImplemented;
            return true;
        };
    });
    ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
    WithSims([&] { Sim->OnCommand = nullptr; });
    Dialogs.Clear();
    ASSERT_TRUE(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(40)->ValueNotRead());
    const QList<TMyPHCheckBox*> switches = Window->findChildren<TMyPHCheckBox*>(QStringLiteral("VMTOnStateCheckBox"));
    ASSERT_EQ(switches.size(), 2) << "the OC-Table page's and the tank page's";
    const QList<TMyBaseCustomComboBox*> modes =
        Window->findChildren<TMyBaseCustomComboBox*>(QStringLiteral("CalculationModeVMTOnOff"));
    ASSERT_EQ(modes.size(), 2) << "the OC-Table page's and the tank page's";
    const auto expectShown = [&](Qt::CheckState Switch, const QString& Mode, const char* When) {
        SCOPED_TRACE(When);
        for (TMyPHCheckBox* box : switches)
            EXPECT_EQ(box->checkState(), Switch) << box->parentWidget()->objectName().toStdString();
        for (TMyBaseCustomComboBox* mode : modes)
            EXPECT_EQ(mode->currentIndex() < 0 ? QString() : mode->ItemDisplayText(mode->currentIndex()), Mode)
                << mode->parentWidget()->objectName().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(expectShown(Qt::PartiallyChecked, QString(), "not read"));

    auto* oct = Window->findChild<TVMTOnOff_Frame_V2*>(QStringLiteral("VMTOnOffFrm"))->CalculationModeVMTOnOff();
    ShowPageOf(oct);
    QApplication::processEvents();
    ASSERT_TRUE(oct->isVisible() && oct->isEnabled());
    oct->setFocus();
    QTest::keyClick(oct, Qt::Key_Down);
    QTest::keyClick(oct, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(expectShown(Qt::Checked, QStringLiteral("OCT"), "OCT chosen"));
    EXPECT_EQ(static_cast<TByteParamItem*>(Item3(40, pdst_DigitD))->Value(), 1);
    EXPECT_TRUE(Window->IsSettingsChanged());

    // "Refresh", the choice dropped: the device's own mode.
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Click("DownloadDeviceSettingsFromDeviceGomb"));
    ASSERT_NO_FATAL_FAILURE(expectShown(Qt::Unchecked, QStringLiteral("Formula (P40-46)"), "read"));
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// The parameter list's value dialog of a parameter never read shows "-", where it showed the 0 the list held: "Ok"
// on it changes nothing, and a 0 typed over it is a value given, which the row then shows.
TEST_F(Y320PrgWindowByHandE2ETest, TheValueDialogOfAParameterNeverReadShowsNoValue)
{
    WithSims([&] { Sim->SetParameterValue(20, 0); });
    ASSERT_NO_FATAL_FAILURE(OpenWithP20AndP28NotRead());
    // The refusals the read at show met are told; they are not what is tested here.
    Dialogs.Clear();
    auto* frame = Window->findChild<TParameters_Frame*>();
    ASSERT_NE(frame, nullptr);
    QTreeWidget* rows = frame->ParameterListView();
    QTreeWidgetItem* row = nullptr;
    for (QTreeWidgetItemIterator it(rows); *it && !row; ++it)
        if ((*it)->text(0).startsWith(QLatin1String("P20")))
            row = *it;
    ASSERT_NE(row, nullptr);
    TParameterItem* damping = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(20);
    ASSERT_TRUE(damping->ValueNotRead());
    const auto edit = [&](const QString& aKeys) {
        QString shown;
        Dialogs.AnswerModal([&shown, aKeys](TCustomForm* Shown) {
            auto* value = Shown->findChild<TMySpinEdit*>(QStringLiteral("ParameterValueSpinEdit"));
            EXPECT_NE(value, nullptr);
            if (!value)
                return mrCancel;
            shown = value->text();
            if (!aKeys.isEmpty())
                TypeOver(value, aKeys);
            QTest::mouseClick(Shown->findChild<QPushButton*>(QStringLiteral("ParameterEditBitBtn_OK")), Qt::LeftButton);
            return mrNone;
        });
        rows->setCurrentItem(row);
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Return);
        QApplication::processEvents();
        return shown;
    };
    EXPECT_EQ(edit(QString()), QStringLiteral("-"));
    EXPECT_TRUE(damping->ValueNotRead()) << "\"Ok\" on the \"-\" gives nothing";
    EXPECT_EQ(edit(QStringLiteral("0")), QStringLiteral("-"));
    EXPECT_FALSE(damping->ValueNotRead()) << "the 0 typed is a value given";
    EXPECT_EQ(row->text(1).toDouble(), 0.0);
    EXPECT_FALSE(row->text(1).isEmpty());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A Basic edit that a read from the device then replaced (the user agreed to drop it) leaves nothing to send:
// after "Refresh" closing the window asks nothing and writes nothing.
TEST_F(Y320PrgWindowByHandE2ETest, AfterARefreshClosingAsksNothingAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
    ASSERT_NE(Window, nullptr);
    auto* damping = dynamic_cast<TMyPHSpinEditForDTM*>(
        static_cast<TY320BoundFrame*>(Window->MeasureOptimalizeFrm())->ControlOf(20, 0));
    ASSERT_NE(damping, nullptr);
    ShowPageOf(damping);
    QApplication::processEvents();
    TypeOver(damping->ValueSpinEdit(), QStringLiteral("9"));
    ASSERT_DOUBLE_EQ(damping->ValueSpinEdit()->Value(), 9);
    ASSERT_TRUE(Window->IsSettingsChanged());
    // The read replaces the edit only after the user said so.
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Click("DownloadDeviceSettingsFromDeviceGomb"));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("These parameters have changes that were not sent to "
                                                                 "the device: P20\r\nRead the device's values and "
                                                                 "drop the changes?")});
    EXPECT_DOUBLE_EQ(damping->ValueSpinEdit()->Value(), SimValue(20)) << "the device's value is shown again";
    EXPECT_FALSE(Window->IsSettingsChanged());

    ClearCommandLogs();
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes); // "Download the new settings (parameters) into the device?"
    Dialogs.AnswerMessage(mrYes); // "Are you sure you want to download the new settings...?"
    Window->close();
    EXPECT_TRUE(WaitIdle());
    QApplication::processEvents();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 2);
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing reached the device";
    Dialogs.Clear();
}

// A read of the echoes brings the device's parameters that hold the echo's information (the 4 mA value among
// them) in pages of ten, with their neighbours (the specific gravity beside the threshold), and a read of the
// threshold settings brings the threshold offset: what the user typed into those fields and did not send stays
// as typed, and closing asks and writes it.
TEST_F(Y320PrgWindowByHandE2ETest, AnEchoReadLeavesUnsentEditsAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(OpenProgrammingWindow());
    ASSERT_NE(Window, nullptr);
    const struct
    {
        QWidget* Frame;
        Integer Param;
        const char* Typed;
        double Value;
    } edits[] = {{Window->OutputsFrm(), 10, "0.25", 0.25},
                 {Window->MeasureOptimalizeFrm(), 32, "1.5", 1.5},
                 {Window->MeasureOptimalizeFrm(), 34, "40", 40}};
    std::vector<TMyPHSpinEditForDTM*> fields;
    for (const auto& edit : edits) {
        auto* field = dynamic_cast<TMyPHSpinEditForDTM*>(static_cast<TY320BoundFrame*>(edit.Frame)->ControlOf(edit.Param, 0));
        ASSERT_NE(field, nullptr) << edit.Param;
        ASSERT_NE(SimValue(Byte(edit.Param)), edit.Value);
        ShowPageOf(field);
        QApplication::processEvents();
        TypeOver(field->ValueSpinEdit(), QString::fromLatin1(edit.Typed));
        ASSERT_DOUBLE_EQ(field->ValueSpinEdit()->Value(), edit.Value);
        fields.push_back(field);
    }
    ASSERT_TRUE(Window->IsSettingsChanged());

    TY320EchoListMapFrame* frame = Window->EchoListMapFrm();
    ShowPageOf(frame);
    ClearCommandLogs();
    QTest::mouseClick(frame->GetGomb(), Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    QApplication::processEvents();
    ASSERT_EQ(frame->EchoListLV()->ItemsCount(), 3) << "the echoes were read";
    // A read of the threshold settings reads the device's threshold offset with them.
    ShowPageOf(Window->MainThresholdSettingsLV());
    ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
    EXPECT_TRUE(Window->IsSettingsChanged());
    for (size_t i = 0; i < fields.size(); ++i) {
        ShowPageOf(fields[i]);
        EXPECT_DOUBLE_EQ(fields[i]->ValueSpinEdit()->Value(), edits[i].Value) << edits[i].Param;
    }

    ClearCommandLogs();
    Dialogs.AnswerMessage(mrYes); // "Download the new settings (parameters) into the device?"
    Window->close();
    EXPECT_TRUE(WaitIdle());
    QApplication::processEvents();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    for (const auto& edit : edits)
        EXPECT_DOUBLE_EQ(SimValue(Byte(edit.Param)), edit.Value) << edit.Param;
    EXPECT_FALSE(Window->IsSettingsChanged());
}
