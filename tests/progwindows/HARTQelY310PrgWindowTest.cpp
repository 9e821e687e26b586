// The Y310 configuration frames and programming window on its device object's driver and parameter list
// (no network): what each control reports, the firmware gates, the fill and the output units.
#include "progwindows/HARTQelY310PrgWForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGeneric.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/QelEchoMapFamilyTables.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/applicationframeU_Y310.h"
#include "progwindows/measureconfigframeU_Y310.h"
#include "progwindows/measureoptimalizeframeU_Y310.h"
#include "progwindows/outputsframeU_Y310.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The file's own names, apart from those of the files compiled with it.
namespace HARTQelY310PrgWindowTestFile {

namespace {

// Drives the Y310 frames one by one, then the whole window on a device object, and compares what
// they report or show. A frame reports a user's change through OnChangeParamValue as parameter
// number, digit and value, which TReports turns into lines of text in order of arrival. The window
// tests go the other way too: they put values into the parameter list, let the window fill its
// fields and read the result back from the frames. No answer frames are needed, as values are set
// directly.
struct TReports
{
    QStringList Lines;
    // The returned handler keeps a pointer to this object, so the object must stay in place for as
    // long as a frame may report. A value of 12.5 for parameter 8, digit 0, becomes the line P8 d0
    // = 12.5.
    TChange_Event Handler()
    {
        return [this](TObject*, Byte P, Word D, Single V) {
            Lines << QStringLiteral("P%1 d%2 = %3").arg(P).arg(D).arg(double(V));
        };
    }
};

// Acts like a choice made by the user. setCurrentIndex alone does not send activated, and the
// frames would then report nothing.
void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

} // namespace

// One recorder serves all three frames, so the list proves the order of the reports as well as
// their content. A control that reported twice or not at all would shift every line after it.
TEST(Y310FramesTest, EveryControlReportsItsParameterDigitAndValue)
{
    TReports reports;
    TOwnedPtr<TApplication_Frame_Y310> application = CreateOwned<TApplication_Frame_Y310>(nullptr);
    TOwnedPtr<TStringHolder> modes = CreateOwned<TStringHolder>(nullptr);
    // The frame takes its operating modes from a table supplied from outside, so the table must be
    // set before index 1 can be chosen.
    modes->SetStrings(Y310OperatingModes());
    application->SetOperatingModeTable(modes.get());
    application->OnChangeParamValue = reports.Handler();
    TOwnedPtr<TOutputsFrame_Y310> outputs = CreateOwned<TOutputsFrame_Y310>(nullptr);
    outputs->OnChangeParamValue = reports.Handler();
    TOwnedPtr<TMeasureOptimalizeFrame_Y310> optimize = CreateOwned<TMeasureOptimalizeFrame_Y310>(nullptr);
    optimize->OnChangeParamValue = reports.Handler();

    Choose(application->OperatingMode_ComboBox(), 1);
    Choose(outputs->ErrorIndication_Combobox(), 2);
    Choose(outputs->CurrenGeneratorMode_ComboBox(), 1);
    outputs->FixOutputCurrentValue_SpinEdit()->SetValue(12.5);
    outputs->OutputValueFor4mA_SpinEdit()->SetValue(0.5);
    outputs->OutputValueFor20mA_SpinEdit()->SetValue(9.5);
    optimize->Damping_SpinEdit()->SetValue(30);
    Choose(optimize->EchoException_Combobox(), 3);
    optimize->findChild<TMySpinEdit*>("LevelElevationRate_SpinEdit")->SetValue(1.5);
    optimize->findChild<TMySpinEdit*>("LevelDescentRate_SpinEdit")->SetValue(2.5);
    optimize->findChild<TMySpinEdit*>("ThresholdValue_SpinEdit")->SetValue(3.5);
    optimize->SpecificGravity_SpinEdit()->SetValue(1.5);
    optimize->UsingSavedBkGImg_CheckBox()->click();
    // Spin edits report digit 0, while lists and the check box name the digit that they stand for.
    // Parameter 12 shows why this is needed: error indication and generator mode share it as
    // digits 1 and 2.
    EXPECT_EQ(reports.Lines, (QStringList{"P0 d4 = 1", "P12 d1 = 2", "P12 d2 = 1", "P8 d0 = 12.5", "P10 d0 = 0.5",
                                          "P11 d0 = 9.5", "P20 d0 = 30", "P25 d1 = 3", "P26 d0 = 1.5", "P27 d0 = 2.5",
                                          "P29 d0 = 3.5", "P32 d0 = 1.5", "P35 d1 = 1"}));
    EXPECT_EQ(optimize->DampingTime(), 30);
    EXPECT_FLOAT_EQ(optimize->SpecificGravity(), 1.5f);
    // Manual generator mode: only the fixed current; automatic: only the assignments.
    EXPECT_TRUE(outputs->FixOutputCurrentValue_SpinEdit()->isEnabled());
    EXPECT_FALSE(outputs->OutputValueFor4mA_SpinEdit()->isEnabled());
    // Generator mode 0 is automatic. The 4 mA and 20 mA values apply there and the fixed current
    // does not, so the enabled fields change places.
    outputs->SetCurrentGeneratorMode_ItemIndex(0);
    EXPECT_FALSE(outputs->FixOutputCurrentValue_SpinEdit()->isEnabled());
    EXPECT_TRUE(outputs->OutputValueFor20mA_SpinEdit()->isEnabled());
}

// Covers the two groups whose buttons and fields depend on the firmware. The frame's setters fill
// the fields without a report, whereas the same fields changed by a click do report.
TEST(Y310FramesTest, BackgroundImageAndEchoLossDelay)
{
    TOwnedPtr<TMeasureOptimalizeFrame_Y310> frame = CreateOwned<TMeasureOptimalizeFrame_Y310>(nullptr);
    TReports reports;
    frame->OnChangeParamValue = reports.Handler();
    struct Case
    {
        bool Present, Possible, Save, Clear;
        QString Text;
    } cases[] = {{true, false, false, false, "Present"}, {true, true, true, true, "Present"},
                 {false, true, true, false, "Not Present"}, {false, false, false, false, "Not Present"}};
    // Saving needs only that it is possible, while clearing also needs a stored image. The text
    // follows the presence alone, so an image that cannot be cleared is still shown as Present.
    for (const Case& c : cases) {
        frame->SetBackGroundPresent(c.Present);
        frame->SetBackGroundSavePossible(c.Possible);
        EXPECT_EQ(frame->BackgroundSave_Gomb()->isEnabled(), c.Save);
        EXPECT_EQ(frame->BackgoundClear_Gomb()->isEnabled(), c.Clear);
        EXPECT_EQ(frame->BackgroundStateValueLabel()->text(), c.Text);
    }
    frame->SetEchoLossDelayTime(45);
    EXPECT_EQ(frame->EchoLossDelayTime(), 45);
    // 15 is below the least delay, so it counts as switched off and reads back as 0, while the 45
    // set before is remembered.
    frame->SetEchoLossDelayTime(15);
    EXPECT_FALSE(frame->EchoLossDelayTimeOnOffCheckBox()->isChecked());
    // Below the least delay the device uses none: the field shows no number, and keeps the delay it held for the
    // box ticked again.
    EXPECT_TRUE(frame->EchoLossDelayTimeValueSP()->ShowsNoValue());
    EXPECT_EQ(frame->EchoLossDelayTimeValueSP()->Text(), QString());
    EXPECT_EQ(frame->EchoLossDelayTime(), 0);
    EXPECT_TRUE(reports.Lines.isEmpty());
    // Enabled by the firmware: the user switches the delay on and off.
    frame->SetEnabledEchoLossDelayTime(true);
    frame->EchoLossDelayTimeOnOffCheckBox()->click();
    EXPECT_TRUE(frame->EchoLossDelayTimeValueSP()->isEnabled());
    EXPECT_EQ(frame->EchoLossDelayTimeValueSP()->Value(), 45);
    frame->EchoLossDelayTimeOnOffCheckBox()->click();
    EXPECT_TRUE(frame->EchoLossDelayTimeValueSP()->ShowsNoValue());
    // Two clicks give two reports: 45 when the delay is switched on again and 0 when it is
    // switched off. The earlier calls of the setter left no line.
    EXPECT_EQ(reports.Lines, (QStringList{"P37 d0 = 45", "P37 d0 = 0"}));
    QStringList events;
    frame->OnSaveBackGroundEchoImg = [&events](TObject*) { events << "save"; };
    frame->OnClearBackGroundEchoImg = [&events](TObject*) { events << "clear"; };
    frame->SetBackGroundSavePossible(true);
    frame->SetBackGroundPresent(true);
    frame->BackgroundSave_Gomb()->click();
    frame->BackgoundClear_Gomb()->click();
    EXPECT_EQ(events, (QStringList{"save", "clear"}));
}

// The decimals keep a step of one millimetre in the metric units: 0 for mm, 1 for cm and 3 for m.
// Both distance fields must follow the unit, since they are entered in the same one.
TEST(Y310FramesTest, DistanceDecimalsFollowTheLengthUnit)
{
    TOwnedPtr<TMeasureConfigFrame_Y310> frame = CreateOwned<TMeasureConfigFrame_Y310>(nullptr);
    const TMultiStringHolder table = Y310MeasureModeTable("litre");
    frame->SetMeresModNum(Y310MeresModNum);
    frame->SetMeresiModAndMeasureUnitItemsTable(&table);
    struct Case
    {
        QString Unit;
        int Decimals;
    } cases[] = {{"mm", 0}, {"cm", 1}, {"m", 3}, {"ft", 3}, {"inch", 3}};
    for (const Case& c : cases) {
        frame->SetMertekegyseg(c.Unit);
        EXPECT_EQ(frame->MaximalisMeresiTavolsagSpinEdit()->Decimal(), c.Decimals) << c.Unit.toStdString();
        EXPECT_EQ(frame->DeadZone_SpinEdit()->Decimal(), c.Decimals) << c.Unit.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------------------
struct Y310WindowTest : ::testing::Test
{
    // The window is built on the engine and the parameter holder of the device object, so the
    // device has to exist first.
    void SetUp() override
    {
        device.reset(Create<TDev_HartQelY310>(nullptr, 1, 2));
        window.reset(Create<THARTQelY310PrgWForm>(device->DeviceHARTEngine(), device->DeviceParameterHolder()));
    }
    // The reverse of SetUp: the window goes while the driver and the parameters that it points to
    // are still alive.
    void TearDown() override
    {
        window.reset();
        device.reset();
    }
    TParameterItems* Items() const { return device->DeviceParameterHolder()->Parameters(); }

    TOwnedPtr<TDev_HartQelY310> device;
    TOwnedPtr<THARTQelY310PrgWForm> window;
};

// Parameter 97 is the firmware number, and its arrival opens the functions that depend on it. The
// cases sit on both sides of each limit: saving the background starts at 119 and the echo loss
// delay at 125.
TEST_F(Y310WindowTest, FirmwareGates)
{
    // The text is made from the number's digits. 2507 is 2 thousands and 507, which reads 2:5.07,
    // and 118 has no thousands, which reads 0:1.18.
    struct Case
    {
        Single Firmware;
        bool Save, Delay;
        QString Text;
    } cases[] = {{118, false, false, "0:1.18"}, {119, true, false, "0:1.19"}, {124, true, false, "0:1.24"},
                 {125, true, true, "0:1.25"}, {2507, true, true, "2:5.07"}};
    for (const Case& c : cases) {
        THART_QelGenericParamItem item;
        item.Value = c.Firmware;
        window->ParameterItemUpdated(97, item);
        EXPECT_EQ(window->MeasureOptimalizeFrm()->BackGroundSavePossible(), c.Save) << c.Firmware;
        EXPECT_EQ(window->MeasureOptimalizeFrm()->EnabledEchoLossDelayTime(), c.Delay) << c.Firmware;
        EXPECT_EQ(window->DeviceInfoBox()->DeviceSW_Version(), c.Text) << c.Firmware;
    }
}

// Filling the fields from the list must not look like editing them, or values just read would be
// sent back to the device. The second half makes real edits and follows them into the unit and
// into parameter 0.
TEST_F(Y310WindowTest, FillMarksNothingAndTheMassModeGivesTheMassUnit)
{
    Items()->SetPValue(0, 1); // digit 1 is not the Y310's operating mode
    Items()->SetPValue(1, 3);   // mass
    Items()->SetPValue(2, 100); // minutes
    Items()->SetPValue(20, 45);
    Items()->SetPValue(37, 60);
    Items()->SetPValue(97, 130);
    Items()->SetPValue(35, 1);
    // Clears the marks left by setting the values above, so that a mark found after the fill can
    // come only from the fill itself.
    Items()->AllValuesChangedOKAndClearCheckedState();
    window->UpdateBasicModeFields();
    for (int i = 0; i < Items()->Count(); ++i)
        EXPECT_FALSE(Items()->GetItem(i)->CheckedForDownloadUpload() || Items()->GetItem(i)->Checked())
            << Items()->GetItem(i)->ParameterNumberID();
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_EQ(window->OutputsFrm()->Mertekegyseg(), "tons");
    EXPECT_EQ(window->MeasureOptimalizeFrm()->DampingTime(), 45);
    EXPECT_EQ(window->MeasureOptimalizeFrm()->EchoLossDelayTime(), 60);
    EXPECT_EQ(window->MeasureOptimalizeFrm()->BackGroundUsedOn(), 1);
    EXPECT_EQ(window->Caption(), "Qelmaro Y310 - NavoRANG");
    // The mode and the unit edits: mass in pounds in the imperial system.
    Choose(window->ApplicationFrm()->CalculationSystem_ComboBox(), 1);
    EXPECT_EQ(window->OutputsFrm()->Mertekegyseg(), "lb (pound)");
    Choose(window->ApplicationFrm()->OperatingMode_ComboBox(), 1);
    // Parameter 0 packs several choices into decimal digits counted from the right. It began as 1,
    // the calculation system put 1 into the third digit and the operating mode put 1 into the
    // fourth: 1 + 100 + 1000 = 1101. The first digit has to survive both edits.
    EXPECT_FLOAT_EQ(Items()->GetItemByPID(0)->Value(), 1101);
}

// Takes the path by which a device object gets its window: register the factories, find one by
// device name, and let it create the window. The cast proves that the customer's class was made
// and not the plain one that the fixture uses.
TEST_F(Y310WindowTest, TheDeviceObjectOpensTheCustomersWindow)
{
    RegisterQelGenericDeviceWindows();
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY310_Device"));
    ASSERT_TRUE(factory && factory->CreateProgWindow);
    IDevProgWindow* prog = factory->CreateProgWindow(device.get());
    auto* form = dynamic_cast<THARTQelY310QJPrgWForm*>(prog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), "Vantor - Y310");
    // The customer's edition reads "liter".
    EXPECT_EQ(form->MeasureModAndME().List(3)->value(1), "liter");
    // The window is released through its interface, since the factory handed over a plain pointer.
    // form points to the same object and must not be used after this.
    prog->FreeWindow();
    // The registry is shared by the whole test program, so the names are taken out again and later
    // tests do not find these factories.
    for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device"})
        UnRegisterDevWindowFactory(QString::fromLatin1(name));
}

} // namespace HARTQelY310PrgWindowTestFile
