// The LN330 and LP330 programming windows on their device objects' drivers and parameter lists (no network):
// the fill of the Basic pages from the parameter list, edits written at their digit, the pages and output
// units by measuring mode, the hardware code, the version texts, the simulation panel and the factory.
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelLP330PrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGeneric.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "parameters/parametercontener.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "service/ui/VMT_frameU.h"
#include "progwindows/aramlasmeresframeU_Lx330.h"
#include "progwindows/loggerframeU.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/measureoptimalizeframeU_Lx330.h"
#include "progwindows/outputsframeU_L_330.h"
#include "progwindows/tanksiloframeU.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// Setting the index from code does not emit activated, which Qt keeps for a choice by the user, so
// the signal is emitted by hand. The index goes first, so that a handler reading the box finds the
// new choice. Choosing the index already set still emits activated.
void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

// Holds a device object and a window built on that device's own engine and parameter holder. A
// value put into the list through Items() is therefore what the window reads, and an edit in the
// window can be read back through Param().
template <class TDevice, class TWindow>
struct TWindowOnDevice
{
    TWindowOnDevice()
    {
        Device.reset(Create<TDevice>(nullptr, 1, 1));
        Window.reset(Create<TWindow>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder()));
    }
    // The window goes first, because it was built on the engine and the parameter holder it got
    // from the device.
    ~TWindowOnDevice()
    {
        Window.reset();
        Device.reset();
    }
    TParameterItems* Items() const { return Device->DeviceParameterHolder()->Parameters(); }
    TParameterItem* Param(int Number) const { return Items()->GetItemByPID(Number); }
    // The device's values, taken as the saved state.
    void Load(std::initializer_list<std::pair<int, Single>> Values)
    {
        for (const auto& v : Values)
            Items()->SetPValue(Word(v.first), v.second);
        // The values count as saved only when both kinds of mark are gone, because Marked() looks
        // at the checked state and at the download/upload state. Without these calls the loaded
        // parameters could not be told from those the window marks later.
        Items()->AllValuesChangedOKAndClearCheckedState();
        Items()->ClearAll_DownloadUploadCheckedState();
    }
    // Gives the numbers of the parameters that carry either mark, as text, so a failing
    // expectation can print which ones the window touched.
    QStringList Marked() const
    {
        QStringList marked;
        for (int i = 0; i < Items()->Count(); ++i)
            if (Items()->GetItem(i)->Checked() || Items()->GetItem(i)->CheckedForDownloadUpload())
                marked << QString::number(Items()->GetItem(i)->ParameterNumberID());
        return marked;
    }
    // The frame is looked up through the page that holds it, since the tab control knows only its
    // pages. If the page is not in the control, indexOf gives -1 and isTabEnabled answers false,
    // so a missing page reads as a disabled one.
    bool TabEnabled(QWidget* Frame) const
    {
        QTabWidget* pages = Window->BasicModePageControl();
        return pages->isTabEnabled(pages->indexOf(Window->BasicPageOf(Frame)));
    }

    TOwnedPtr<TDevice> Device;
    TOwnedPtr<TWindow> Window;
};

using TLN330 = TWindowOnDevice<TDev_HartQelLN330, THARTQelLN330PrgWForm>;
using TLP330 = TWindowOnDevice<TDev_HartQelLP330, THARTQelLP330PrgWForm>;
using TTM450 = TWindowOnDevice<TDev_HartQelTM450, THARTQelTM450PrgWForm>;

// The user goes through the pages of a shown window as the mouse does: every node of the tree in turn, and
// between the Basic and the Advanced pages with the switch, three times over. The tree keeps the width it
// has in each view, so the pages beside it stay where they stood.
template <class TWindowOn>
void ExpectTheTreeKeepsItsWidth(const char* aName)
{
    SCOPED_TRACE(aName);
    TWindowOn w;
    auto* window = w.Window.get();
    // The window has to be shown and its events processed before anything is measured: the layout
    // gives the tree its width and the items their rectangles only then.
    window->show();
    QApplication::processEvents();
    QTreeWidget* tree = window->NavigationTree();
    QToolButton* toggle = window->ProfileModeSwitchButton();
    // The left edge of the page control in window coordinates, so that a shift is noticed
    // whichever parent the control sits in.
    const auto pagesLeft = [&] { return window->PageControl()->mapTo(window, QPoint()).x(); };
    const auto clickEveryNode = [&] {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // Scrolling brings the item into view and opens its parents, so its rectangle is a
            // real place to click. That rectangle is in viewport coordinates, which is why the
            // click goes to the viewport and not to the tree.
            tree->scrollToItem(*it);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
            QApplication::processEvents();
        }
    };
    // The starting view is not assumed. It is only remembered, to prove below that the switch
    // really changed it; otherwise both sets of measures would come from the same view.
    const bool basicFirst = window->BasicAdvancedMode();
    clickEveryNode();
    // The reference is taken after every node was clicked once, so it already includes whatever
    // the first visit to the pages does to the layout.
    const int firstWidth = tree->width();
    const int firstLeft = pagesLeft();
    QTest::mouseClick(toggle, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(window->BasicAdvancedMode(), basicFirst);
    clickEveryNode();
    const int secondWidth = tree->width();
    const int secondLeft = pagesLeft();
    for (int round = 0; round < 3; ++round) {
        // The reference run ended in the second view, so this click returns to the first one and
        // the next click goes to the second again. Each round thus ends where it began.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QApplication::processEvents();
        clickEveryNode();
        EXPECT_EQ(tree->width(), firstWidth) << "round " << round;
        EXPECT_EQ(pagesLeft(), firstLeft) << "round " << round;
        QTest::mouseClick(toggle, Qt::LeftButton);
        QApplication::processEvents();
        clickEveryNode();
        EXPECT_EQ(tree->width(), secondWidth) << "round " << round;
        EXPECT_EQ(pagesLeft(), secondLeft) << "round " << round;
    }
}

} // namespace

TEST(Lx330PrgWindowTest, FillingShowsTheListAndMarksNothing)
{
    TLN330 w;
    // Imperial, inch; volume in gallon\tons, minutes; a density; tank shape 3 with b = 1; method 15 in the
    // two low digits would be the flow reading of the same P40.
    w.Load({{0, 110}, {1, 13}, {2, 311}, {3, 2}, {4, 12.5f}, {5, 0.4f}, {6, 11}, {10, 11.5f}, {11, 0.5f}, {12, 2},
            {13, 3}, {14, 2}, {15, 1}, {16, 4}, {20, 3}, {22, 1}, {24, 2}, {25, 1}, {26, 1.5f}, {27, 2.5f}, {28, 4},
            {29, 3}, {31, 331.5f}, {32, 1.2f}, {34, 121}, {35, 2}, {36, 0}, {40, 13}, {41, 4}, {42, 5}, {47, 1}});
    THARTQelLN330PrgWForm* window = w.Window.get();
    // Filling sets the controls from the list, and that must not come back as an edit: the marks
    // and the changed flag have to stay clear after it.
    window->UpdateBasicModeFields();
    EXPECT_TRUE(w.Marked().isEmpty()) << w.Marked().join(',').toStdString();
    EXPECT_FALSE(window->IsSettingsChanged());

    // P0 is 110: the hundreds digit gives the imperial system and the tens digit the inch. With
    // 100 the labels read ft, as the edit test shows.
    EXPECT_EQ(window->ApplicationFrm()->CalculationSystem_ItemIndex(), 1);
    EXPECT_EQ(window->ApplicationFrm()->Mertekegyseg(), "inch");
    TMeasureConfigFrame_Lx330* config = window->MeasureConfigFrm();
    // P1 is 13, read digit by digit: the ones give measuring mode 3, the tens give bargraph mode
    // 1. In P2, 311, the hundreds are the time mode, the tens the unit and the ones the
    // temperature mode.
    EXPECT_EQ(config->MeasurementModeIndex(), 3);
    EXPECT_EQ(config->BargraphMode_ItemIndex(), 1);
    EXPECT_EQ(config->MeasurementUnit_Combobox()->currentText(), "gallon\\tons");
    EXPECT_EQ(config->TimeMode_ItemIndex(), 3);
    EXPECT_EQ(config->TemperatureMode_ItemIndex(), 1);
    EXPECT_EQ(config->Rounding_ItemIndex(), 2);
    EXPECT_FLOAT_EQ(config->P4_Value(), 12.5f);
    EXPECT_EQ(window->OutputsFrm()->RelayFunction_ItemIndex(), 3);
    EXPECT_EQ(window->OutputsFrm()->RelayImpulzusArany(), 4);
    EXPECT_EQ(window->OutputsFrm()->ErrorIndication_ItemIndex(), 2);
    EXPECT_EQ(window->MeasureOptimalizeFrm()->DampingTime(), 3);
    EXPECT_FLOAT_EQ(window->MeasureOptimalizeFrm()->SoundVelocityAt20C(), 331.5f);
    EXPECT_EQ(window->MeasureOptimalizeFrm()->SoundVelocityUnitLabel()->text(), "ft");
    EXPECT_EQ(window->LoggerFrm()->NaplozasMod_ItemIndex(), 1);
    EXPECT_EQ(window->LoggerFrm()->HibakNaplozasa_ItemIndex(), 2);
    EXPECT_FLOAT_EQ(window->LoggerFrm()->P35_Value(), 2);
    EXPECT_EQ(window->TankSiloAlakFrm()->TartalyAlak_ItemIndex(), 3);
    EXPECT_EQ(window->TankSiloAlakFrm()->TartalyAlak_b_ItemIndex(), 1);
    // P40 is read in two ways. The tank page takes 13 as shape 3 in the ones and b = 1 in the
    // tens, while the flow page takes both digits together as method 13.
    EXPECT_EQ(window->AramlasMeresFrm()->AramlasMeresModszerei_ItemIndex(), 13);
    EXPECT_EQ(window->VMTOnOffFrm()->Linearizalas_ItemIndex(), 1);
    // Volume: the tank page only; the outputs in the mass unit (a density is set).
    EXPECT_TRUE(w.TabEnabled(window->TankSiloAlakFrm()));
    EXPECT_FALSE(w.TabEnabled(window->AramlasMeresFrm()));
    EXPECT_EQ(window->OutputsFrm()->Mertekegyseg(), "tons");
    EXPECT_EQ(window->TankSiloAlakFrm()->findChild<QLabel*>("TartalyAlak_P41_UnitLabel")->text(), "inch");
}

TEST(Lx330PrgWindowTest, EditsGoIntoTheirDigitAndTheModeSetsPagesAndUnits)
{
    TLN330 w;
    w.Load({{0, 0}, {1, 1}, {2, 100}});
    THARTQelLN330PrgWForm* window = w.Window.get();
    window->UpdateBasicModeFields();
    ASSERT_TRUE(w.Marked().isEmpty());

    // Flow: the unit goes first (digit 2 of P2), then the mode (digit 1 of P1); the flow page only; the
    // outputs in volume per the time unit.
    Choose(window->MeasureConfigFrm()->MeasurementMode_ComboBox(), 5);
    EXPECT_FLOAT_EQ(w.Param(1)->Value(), 5);
    // P2 stays at 100 because the unit digit was already 0 and writing it leaves the other digits
    // alone.
    EXPECT_FLOAT_EQ(w.Param(2)->Value(), 100);
    EXPECT_TRUE(w.Param(1)->CheckedForDownloadUpload());
    EXPECT_TRUE(window->IsSettingsChanged());
    EXPECT_FALSE(w.TabEnabled(window->TankSiloAlakFrm()));
    EXPECT_TRUE(w.TabEnabled(window->AramlasMeresFrm()));
    EXPECT_EQ(window->OutputsFrm()->Mertekegyseg(), "m3/min");
    // Level percentage: no unit on the outputs.
    Choose(window->MeasureConfigFrm()->MeasurementMode_ComboBox(), 2);
    // P1 is now 2. The unit has to be empty both in the frame's own value and on the label it
    // shows.
    EXPECT_EQ(window->OutputsFrm()->Mertekegyseg(), "");
    EXPECT_EQ(window->OutputsFrm()->findChild<QLabel*>("OutputValueFor4mA_UnitLabel")->text(), "");
    EXPECT_FALSE(w.TabEnabled(window->AramlasMeresFrm()));

    // A digit of a digit-coded parameter and a flow method in the two low digits.
    Choose(window->MeasureConfigFrm()->TimeMode_Combobox(), 2);
    // Only the hundreds digit changes, from 1 to 2, so 100 becomes 200 with the unit and
    // temperature digits kept.
    EXPECT_FLOAT_EQ(w.Param(2)->Value(), 200);
    Choose(window->AramlasMeresFrm()->AramlasMeresModszerei_Combobox(), 15);
    // The method fills two digits at once, the 1 in the tens and the 5 in the ones, unlike the
    // edits that write a single digit.
    EXPECT_FLOAT_EQ(w.Param(40)->Value(), 15);
    // An empty choice (-1) changes nothing.
    window->ChangeParameterValueATDigit(12, 1, -1);
    EXPECT_FALSE(w.Param(12)->CheckedForDownloadUpload());
    // Imperial: the unit labels and the calculation system follow.
    Choose(window->ApplicationFrm()->CalculationSystem_ComboBox(), 1);
    EXPECT_FLOAT_EQ(w.Param(0)->Value(), 100);
    EXPECT_FALSE(window->SystemCalculationMode());
    // findChild goes by object name, so these labels must keep their names for the test to find
    // them.
    EXPECT_EQ(window->MeasureConfigFrm()->findChild<QLabel*>("P4_UnitLabel")->text(), "ft");
    EXPECT_EQ(window->MeasureOptimalizeFrm()->SpecificGravity_Label()->text(), "lb/ft3");
}

TEST(Lx330PrgWindowTest, TheHardwareCodeShowsRelayAndLogger)
{
    TLN330 w;
    THARTQelLN330PrgWForm* window = w.Window.get();
    // The tens digit decides: 1 is the relay, 2 the logger, 3 both and 0 neither, so 1030 shows
    // both boxes and 1000 none.
    struct Case
    {
        Single Code;
        bool Relay, Logger;
    } cases[] = {{1010, true, false}, {1020, false, true}, {1030, true, true}, {1000, false, false}};
    for (const Case& c : cases) {
        w.Param(98)->SetValue(c.Code);
        window->HwCodeParameterChanged(w.Param(98));
        EXPECT_EQ(window->OutputsFrm()->RelayBoxVisible(), c.Relay) << c.Code;
        EXPECT_EQ(window->LoggerFrm()->LoggerBoxVisible(), c.Logger) << c.Code;
        // The caption is the logger box's counterpart: it is hidden exactly when the box is there.
        // isHidden is asked because the window is never shown here, and isVisible would be false
        // for every child.
        EXPECT_EQ(window->LoggerFrm()->NotImplementedLoggerFunkcioCaptionLabel()->isHidden(), c.Logger) << c.Code;
    }
}

TEST(Lx330PrgWindowTest, VersionTexts)
{
    // The software text shows the number rounded and padded to four digits, as first digit, colon,
    // second digit, point and the next two: 236 gives 0:2.36 and 1234.6 gives 1:2.35. The hardware
    // text drops the fraction and writes the thousands as one hexadecimal digit, so 10567 becomes
    // a567 and 1234.6 becomes 1234.
    struct Case
    {
        double Value;
        QString Software, Hardware;
    } cases[] = {{2507, "2:5.07", "2507"}, {10567, "1:0.56", "a567"}, {236, "0:2.36", "0236"}, {1234.6, "1:2.35", "1234"}};
    for (const Case& c : cases) {
        EXPECT_EQ(THARTQelLN330PrgWForm::SoftwareVersionText(c.Value), c.Software) << c.Value;
        EXPECT_EQ(THARTQelLN330PrgWForm::HardwareVersionText(c.Value), c.Hardware) << c.Value;
    }
    TLN330 w;
    THART_QelGenericParamItem item;
    item.Value = 2507;
    // The same conversions through the update path: parameter 97 ends up as the software version
    // in the info box, 98 as the hardware version.
    w.Window->ParameterItemUpdated(97, item);
    EXPECT_EQ(w.Window->DeviceInfoBox()->DeviceSW_Version(), "2:5.07");
    item.Value = 10567;
    w.Window->ParameterItemUpdated(98, item);
    EXPECT_EQ(w.Window->DeviceInfoBox()->DeviceHW_Version(), "a567");
}

TEST(Lx330PrgWindowTest, SimulationPanelAndItsButtons)
{
    TLN330 w;
    THARTQelLN330PrgWForm* window = w.Window.get();
    EXPECT_TRUE(window->SimulationSettingsGroupBox()->isHidden());
    TScriptedDialogs dialogs;
    // A user-level change at 17 shows the panel; the Advanced view's refresh hides it again.
    window->UserSecurityLevelChanged(17);
    EXPECT_FALSE(window->SimulationSettingsGroupBox()->isHidden());
    window->UpdateAdvancedModeFields();
    EXPECT_TRUE(window->SimulationSettingsGroupBox()->isHidden());
    // Mode "Off": a warning and nothing else.
    window->SzimulaciosSettingsFrm()->SetSimMode(0);
    // The answer is lined up before the click, because the click itself brings up the message.
    dialogs.AnswerMessage(mrOk);
    window->SimulationModeOnGombClick();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Select the appropriate simulation mode!"});
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

TEST(Lx330PrgWindowTest, TheLP330ShowsItsOwnFieldsAndUnits)
{
    TLP330 w;
    w.Load({{1, 3}, {8, 12.5f}, {33, 4}});
    THARTQelLP330PrgWForm* window = w.Window.get();
    window->UpdateBasicModeFields();
    EXPECT_TRUE(w.Marked().isEmpty());
    // The window hands out its outputs frame by a more general type, so the fixed current is
    // reached through a cast, which also proves that the right frame was built.
    auto* lp = dynamic_cast<TOutputsFrame_LCLP*>(window->OutputsFrm());
    ASSERT_NE(lp, nullptr);
    EXPECT_FLOAT_EQ(lp->FixOutputCurrent(), 12.5f);
    EXPECT_FLOAT_EQ(window->MeasureOptimalizeFrm()->ManualEchoSelection(), 4);
    EXPECT_TRUE(window->MeasureConfigFrm()->findChild<QGroupBox*>("BargraphModeGroupBox")->isHidden());
    // No imperial digit is loaded here, so the second unit choice is in litres, where the imperial
    // list of the LN330 gave gallons.
    EXPECT_EQ(window->MeasureConfigFrm()->MeasurementUnit_Combobox()->itemText(1), "litre\\tons");
    EXPECT_EQ(window->Caption(), "Qelmaro - LP330 Lito RANG");
    EXPECT_FALSE(window->EchoMapFrm()->ShowNoiseSeriesInDiagram());
}

TEST(Lx330PrgWindowTest, TheDeviceObjectsOpenTheCustomersFamilyWindows)
{
    // The factories go into a registry that outlives this test, hence the removal by name at the
    // end.
    RegisterQelGenericDeviceWindows();
    for (bool lp : {false, true}) {
        // Both branches are cast to the common base because the conditional operator needs a
        // single type.
        TOwnedPtr<TDev_HartGeneric> device(lp ? static_cast<TDev_HartGeneric*>(Create<TDev_HartQelLP330>(nullptr, 1, 1))
                                              : static_cast<TDev_HartGeneric*>(Create<TDev_HartQelLN330>(nullptr, 1, 1)));
        const TDevWindowFactory* factory =
            FindDevWindowFactory(lp ? QStringLiteral("QelLP330_Device") : QStringLiteral("QelLN330_Device"));
        ASSERT_TRUE(factory && factory->CreateProgWindow && factory->CreateMeasWindow);
        IDevProgWindow* window = factory->CreateProgWindow(device.get());
        if (lp)
            EXPECT_NE(dynamic_cast<THARTQelLP330QJPrgWForm*>(window), nullptr);
        else
            EXPECT_NE(dynamic_cast<THARTQelLN330QJPrgWForm*>(window), nullptr);
        // The factory returns only the window interface; the caption belongs to the form, so it
        // takes a cast across to that class. Its beginning tells this family's windows from the
        // LP330 window built directly in the test before.
        auto* form = dynamic_cast<TCustomForm*>(window);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->Caption().startsWith("Vantor")) << form->Caption().toStdString();
        // The window is released through its interface while its device still lives; the device
        // goes at the end of the pass.
        window->FreeWindow();
    }
    for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device"})
        UnRegisterDevWindowFactory(QString::fromLatin1(name));
}

TEST(Lx330PrgWindowTest, TheEndOfTheNetworksRepetitionReleasesTheEchoMapsGet)
{
    TLN330 w;
    TEchoMapFrame* frame = w.Window->EchoMapFrm();
    // Checking the action also presses the Get button and locks the refresh time, which the two
    // assertions secure as the starting state.
    frame->Action_AutoRefresh()->setChecked(true);
    ASSERT_TRUE(frame->GetGomb()->isChecked());
    ASSERT_FALSE(frame->AutoRefreshTimeValue_SpinEdit()->isEnabled());
    // The expectations follow without processing events, so the message has to be handled before
    // Perform returns. All three controls must be let go together: the button, the action and the
    // time field.
    w.Window->Perform(WM_PRGWIN_AUTOREPEAT_ENDED);
    EXPECT_FALSE(frame->GetGomb()->isChecked());
    EXPECT_FALSE(frame->Action_AutoRefresh()->isChecked());
    EXPECT_TRUE(frame->AutoRefreshTimeValue_SpinEdit()->isEnabled());
}

TEST(Lx330PrgWindowTest, ThePageTreeKeepsItsWidthWhileThePagesSwitch)
{
    ExpectTheTreeKeepsItsWidth<TLN330>("LN330");
    ExpectTheTreeKeepsItsWidth<TTM450>("TM450");
}
