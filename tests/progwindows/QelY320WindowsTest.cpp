// The Y320 family's windows on their device object's driver and parameter list (no network): the window
// chosen by sub-type, the two parameter models kept in step, the end-of-batch message, the firmware and
// hardware texts, the maker's unit conversions, the relay box, the pictures of the frames and the trend.
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelY320DeviceWindows.h"
#include "progwindows/Y320ConfigFrames.h"

#include "controls/MyPHComboBox.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelY320.h"
#include "drivers/Y320_MBlock.h"
#include "foundation/DeviceIdentData.h"
#include "hart/ValueConvert.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "platform/ui/BitmapResources.h"
#include "service/VMTContainer.h"
#include "platform/ui/Messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace {

template <class TWindow>
struct TWindowOnDevice
{
    TWindowOnDevice()
    {
        Device.reset(Create<TDev_HartQelY320>(nullptr, 1, 1));
        Window.reset(Create<TWindow>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder()));
    }
    ~TWindowOnDevice()
    {
        Window.reset();
        Device.reset();
    }
    TParameterItems* Items() const { return Device->DeviceParameterHolder()->Parameters(); }
    TParameterItem* Param(int Number) const { return Items()->GetItemByPID(Number); }
    TParameterItemsPHV3* Items3() const { return Window->ParameterHolderV3()->Parameters(); }
    TBaseParamItem* Item3(Integer Number, TParamDigitSType Digit = pdst_NotSegmented) const
    {
        return Items3()->GetItemByParamNumberIDAndParamDigitSType(Number, Digit);
    }
    void Set3(Integer Number, TParamDigitSType Digit, Byte Value)
    {
        ASSERT_TRUE(Items3()->SetParamValueByParamNumberID(Number, Value, Digit));
    }

    TOwnedPtr<TDev_HartQelY320> Device;
    TOwnedPtr<TWindow> Window;
};

using TY320 = TWindowOnDevice<THARTQelY320PrgWForm>;
using TYK320 = TWindowOnDevice<THARTQelYK320PrgWForm>;

} // namespace

TEST(Y320DeviceObjectTest, TheSubTypeChoosesTheProgrammingWindow)
{
    RegisterQelY320DeviceWindows();
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->CreateProgWindow);
    auto device = CreateOwned<TDev_HartQelY320>(nullptr, 1, 1);
    for (Word subType : {Word(0), Word(1), Word(7)}) {
        device->DeviceHARTEngine()->DeviceIdentData()->SetSubTypeID(subType);
        IDevProgWindow* window = factory->CreateProgWindow(device.get());
        ASSERT_NE(window, nullptr);
        if (subType == 0)
            EXPECT_NE(dynamic_cast<THARTQelYK320QJPrgWForm*>(window), nullptr);
        else
            EXPECT_NE(dynamic_cast<THARTQelY320QJPrgWForm*>(window), nullptr) << subType;
        window->FreeWindow();
    }
    EXPECT_TRUE(device->IsDeviceHasEchoMapWindow());
    EXPECT_TRUE(factory->CreateEchoMapWindow);
}

TEST(Y320PrgWindowTest, TheCalculationSystemSetsTheMetricMode)
{
    TY320 w;
    // The metric systems are 0, 2, 4 and 5; 1 and 3 are imperial.
    const std::pair<Byte, bool> cases[] = {{1, false}, {0, true}, {3, false}, {2, true}, {1, false}, {4, true},
                                           {1, false}, {5, true}};
    for (auto [system, metric] : cases) {
        w.Set3(0, pdst_DigitC, system);
        EXPECT_EQ(w.Window->SystemCalculationMode(), metric) << int(system);
    }
}

TEST(Y320PrgWindowTest, TheImperialSystemNamesFeetAndInches)
{
    TY320 w;
    w.Set3(0, pdst_DigitB, 0);
    w.Set3(0, pdst_DigitC, 1);
    EXPECT_EQ(w.Item3(4)->ValueUnit(), QStringLiteral("ft"));
    w.Set3(0, pdst_DigitB, 1);
    EXPECT_EQ(w.Item3(41)->ValueUnit(), QStringLiteral("inch"));
    // The linearisation table's input follows the zero-level distance.
    w.Window->UpdateBasicModeFields();
    EXPECT_EQ(w.Device->Y320Driver()->VMT_Table()->InputDimCode(), 47);
}

TEST(Y320PrgWindowTest, AnEditOfTheSecondModelGoesIntoTheListAndIsMarked)
{
    TY320 w;
    ASSERT_NE(w.Param(13), nullptr);
    w.Set3(98, pdst_DigitB, 1);
    w.Set3(13, pdst_DigitA, 3);
    TRealParamItem* relay = w.Items3()->RealParameterItems()->GetItemByParamNumberID(13);
    EXPECT_FLOAT_EQ(w.Param(13)->Value(), Single(relay->Value()));
    EXPECT_TRUE(w.Param(13)->Checked());
    EXPECT_TRUE(w.Param(13)->CheckedForDownloadUpload());
    EXPECT_TRUE(w.Window->IsSettingsChanged());

    // A float parameter goes whole.
    static_cast<TFloatParamItem*>(w.Item3(4))->SetValue(7.25);
    EXPECT_FLOAT_EQ(w.Param(4)->Value(), 7.25f);
}

TEST(Y320PrgWindowTest, WhileAFileLoadsTheY320DoesNotMirrorButTheYK320Does)
{
    TY320 y;
    y.Window->BeginLoadFileUpdate();
    static_cast<TFloatParamItem*>(y.Item3(5))->SetValue(1.5);
    y.Window->EndLoadFileUpdate();
    EXPECT_NE(y.Param(5)->Value(), 1.5f);
    EXPECT_FALSE(y.Param(5)->Checked());

    TYK320 k;
    k.Window->BeginLoadFileUpdate();
    static_cast<TFloatParamItem*>(k.Item3(5))->SetValue(1.5);
    k.Window->EndLoadFileUpdate();
    EXPECT_FLOAT_EQ(k.Param(5)->Value(), 1.5f);
}

TEST(Y320PrgWindowTest, TheListReachesTheSecondModelOnlyInTheAdvancedView)
{
    TY320 w;
    ASSERT_TRUE(w.Window->BasicAdvancedMode());
    w.Items()->SetPValue(6, 2.5f);
    EXPECT_NE(static_cast<TFloatParamItem*>(w.Item3(6))->Value(), 2.5);

    w.Window->SetBasicAdvancedMode(false);
    w.Items()->SetPValue(6, 3.5f);
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(w.Item3(6))->Value(), 3.5);
    // And nothing goes back: the list's own value is not marked by the copy.
    EXPECT_FALSE(w.Param(6)->Checked());
}

TEST(Y320PrgWindowTest, TheEndOfAWriteLeavesEverythingSavedAndUnmarked)
{
    TY320 w;
    static_cast<TFloatParamItem*>(w.Item3(4))->SetValue(9.5);
    w.Items3()->DwnlUplCheckedAll(true, true);
    ASSERT_TRUE(w.Item3(4)->ValueChanged());
    SendMessage(w.Window.get(), WM_PRGWIN_BATCH_ENDED, pbe_TransferredSaved, PrgWinBatchEndedClearMarks);
    for (int i = 0; i < w.Items3()->Count(); ++i) {
        TBaseParamItem* item = w.Items3()->GetItem(i);
        if (!item->Used())
            continue;
        EXPECT_FALSE(item->UplDwnChecked()) << item->ParameterNumberID();
        EXPECT_FALSE(item->ValueChanged()) << item->ParameterNumberID();
    }
    EXPECT_FALSE(w.Param(4)->Checked());
    EXPECT_FALSE(w.Param(4)->CheckedForDownloadUpload());
}

TEST(Y320PrgWindowTest, TheFirmwareNumberComesFromParameter96)
{
    TY320 w;
    auto* version = static_cast<TFloatParamItem*>(w.Item3(396));
    w.Items3()->RealParameterItems()->GetItemByParamNumberID(96)->SetValue(123);
    EXPECT_DOUBLE_EQ(version->Value(), 123);
    w.Items3()->RealParameterItems()->GetItemByParamNumberID(96)->SetValue(10106);
    EXPECT_DOUBLE_EQ(version->Value(), 106);
    // The firmware decides the version-limited items.
    EXPECT_TRUE(w.Window->ParameterHolderV3()->GetVersionUseable(w.Item3(30, pdst_DigitA)));
    w.Items3()->RealParameterItems()->GetItemByParamNumberID(96)->SetValue(100);
    EXPECT_FALSE(w.Window->ParameterHolderV3()->GetVersionUseable(w.Item3(39)));

    // A long value whose digits are not all decimal leaves the number as it was.
    TRealParamItem* main = w.Items3()->RealParameterItems()->GetItemByParamNumberID(96);
    main->SetAttribute(17);
    main->SetValue(0x1A3);
    EXPECT_DOUBLE_EQ(version->Value(), 100);

    const std::pair<const char*, double> texts[] = {{"00000123", 123}, {"00010106", 106}, {"0000020a", -1},
                                                    {"123", -1}};
    for (auto [text, expected] : texts) {
        double number = -1;
        EXPECT_EQ(TQelY320FamilyPrgWForm::FirmwareNumberFromText(QString::fromLatin1(text), number), expected >= 0)
            << text;
        if (expected >= 0)
            EXPECT_DOUBLE_EQ(number, expected) << text;
    }
}

TEST(Y320PrgWindowTest, LongValuesAndTheHardwareVersion)
{
    double number = 0;
    EXPECT_TRUE(TQelY320FamilyPrgWForm::LongValueAsDecimal(0x2513, number));
    EXPECT_DOUBLE_EQ(number, 2513);
    EXPECT_FALSE(TQelY320FamilyPrgWForm::LongValueAsDecimal(0x25AB, number));
    EXPECT_EQ(TQelY320FamilyPrgWForm::HardwareVersionText(0x2513), QStringLiteral("2513"));
    EXPECT_EQ(TQelY320FamilyPrgWForm::HardwareVersionText(0x0102), QStringLiteral("0102"));
    // A letter ends the reading from the last digit backwards.
    EXPECT_EQ(TQelY320FamilyPrgWForm::HardwareVersionText(0x2A13), QStringLiteral("13"));
}

TEST(Y320PrgWindowTest, TheMakersUnitsConvertThroughLitresAndGallons)
{
    TY320 w;
    TQelHARTValueConverter* converter = w.Window->NHValueConverter();
    double gallons = 0;
    ASSERT_TRUE(converter->ConvertValueByUnitCode(1.0, 245, 246, gallons));
    EXPECT_NEAR(gallons, 0.264172, 1e-5);
    double litres = 0;
    ASSERT_TRUE(converter->ConvertValueByUnitCode(2.0, 245, 41, litres));
    EXPECT_NEAR(litres, 2000000, 1e-3);
    double feet = 0;
    ASSERT_TRUE(converter->ConvertValueByUnitCode(1.0, 120, 243, feet));
    EXPECT_NEAR(feet, 1 / (0.0254 * 12), 1e-6);
}

TEST(Y320PrgWindowTest, TheRelayBoxFollowsTheHardwareCode)
{
    TY320 w;
    // Digit B of the hardware code: 1, 3 and 5 have a relay.
    const std::pair<Single, bool> cases[] = {{110, true}, {100, false}, {130, true}, {150, true}, {120, false}};
    for (auto [code, relay] : cases) {
        w.Items()->SetPValue(98, code);
        w.Window->HwCodeParameterChanged(w.Param(98));
        EXPECT_EQ(w.Window->OutputsFrm()->RelayBoxVisible(), relay) << code;
        EXPECT_EQ(w.Device->Y320Driver()->GetMeasBlock()->RelayPresent(), relay) << code;
    }
    // Without an item, the second model's relay digit decides.
    w.Set3(98, pdst_DigitB, 1);
    w.Window->HwCodeParameterChanged(nullptr);
    EXPECT_TRUE(w.Window->OutputsFrm()->RelayBoxVisible());
    w.Set3(98, pdst_DigitB, 0);
    EXPECT_FALSE(w.Window->OutputsFrm()->RelayBoxVisible());
}

TEST(Y320PrgWindowTest, TheUserLevelOpensTheFactoryResetAndTheHiddenItems)
{
    TY320 w;
    EXPECT_TRUE(w.Window->FactoryResetSettingsGroupBox()->isHidden());
    EXPECT_EQ(w.Window->ParameterHolderV3()->ActualUserSecurityLevel(), 0xC003);
    w.Window->SetUserSecurityLevel(51);
    EXPECT_EQ(w.Window->ParameterHolderV3()->ActualUserSecurityLevel(), 0xC00C);
    w.Window->SetUserSecurityLevel(127);
    EXPECT_EQ(w.Window->ParameterHolderV3()->ActualUserSecurityLevel(), 0xC0C0);
    EXPECT_FALSE(w.Window->FactoryResetSettingsGroupBox()->isHidden());
    EXPECT_TRUE(w.Device->Y320Driver()->UserRemoteModeSettings().Contains(tRemMEnT_FactCalMode));
    w.Window->SetUserSecurityLevel(17);
    EXPECT_FALSE(w.Device->Y320Driver()->UserRemoteModeSettings().Contains(tRemMEnT_FactCalMode));
}

TEST(Y320PrgWindowTest, TheYK320OffersTwoCalculationSystemsAndNoIdentificationPanel)
{
    TYK320 k;
    EXPECT_EQ(k.Window->ApplicationFrm()->CalcSystemPHComboBox()->Items(),
              (QStringList{"Metric (EU)=0", "Imperial (US)=1"}));
    EXPECT_EQ(k.Window->FactoryIDPanel(), nullptr);
    TY320 y;
    EXPECT_EQ(y.Window->ApplicationFrm()->CalcSystemPHComboBox()->Items().size(), 6);
    ASSERT_NE(y.Window->FactoryIDPanel(), nullptr);
    EXPECT_TRUE(y.Window->FactoryIDPanel()->isHidden());
}

TEST(Y320FramesTest, PictureNames)
{
    struct Relay
    {
        int Mode, Function;
        double EN, DEN;
        bool Comparable;
        const char* Name;
    };
    const Relay relays[] = {{1, 0, 2, 1, true, "Y320ReleFunkcio_01"}, {1, 0, 1, 1, true, "Y320ReleFunkcio_02"},
                            {1, 0, 1, 2, false, "Y320ReleFunkcio_01"}, {1, 1, 3, 1, true, "Y320ReleFunkcio_03"},
                            {1, 1, 1, 3, true, "Y320ReleFunkcio_04"}, {1, 2, 1, 3, true, "Y320ReleFunkcio_00"},
                            {4, 0, 1, 1, true, "Y320ReleFunkcio_07"}, {0, 0, 1, 1, true, ""}};
    for (const Relay& r : relays)
        EXPECT_EQ(TOutputsFrameY320::RelayPictureName(r.Mode, r.Function, r.EN, r.DEN, r.Comparable),
                  QString::fromLatin1(r.Name))
            << r.Mode << " " << r.Function;
    const std::pair<Integer, const char*> flumes[] = {{0, "PharshallCsatornaKepek_00_08"},
                                                      {8, "PharshallCsatornaKepek_00_08"},
                                                      {9, "PharshallCsatornaKepek_09"},
                                                      {20, "PharshallCsatornaKepek_20"},
                                                      {104, "PharshallCsatornaKepek_10"},
                                                      {21, ""},
                                                      {121, ""},
                                                      {109, ""}};
    for (auto [value, name] : flumes)
        EXPECT_EQ(TDevY320FlowMeasFrame::FlumePictureName(value), QString::fromLatin1(name)) << value;
    auto tank = CreateOwned<TLx550ProDevTankSiloFrame>(nullptr);
    EXPECT_EQ(tank->GetTartalyKepName(32), QStringLiteral("TartalyKep_32"));
    EXPECT_EQ(tank->GetTartalyKepName(40), QStringLiteral("TartalyKep_40"));
    EXPECT_EQ(tank->GetTartalyKepName(21), QString());
    // Every picture the frames name is among the program's pictures.
    for (const Relay& r : relays)
        if (*r.Name)
            EXPECT_TRUE(BitmapResourceExists(QString::fromLatin1(r.Name))) << r.Name;
}

TEST(Y320FramesTest, TheFlumeListsOfTheTwoEditions)
{
    const QStringList maker = TDevY320FlowMeasFrame::FlumeList(QStringLiteral("Qelmaro "));
    EXPECT_EQ(maker.first(), QStringLiteral("Qelmaro DSW-6C1=0"));
    EXPECT_EQ(maker.size(), 9 + 13 + 1 + 9);
    EXPECT_EQ(maker.at(22), QStringLiteral("General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[P00:cb] (see "
                                           "programming guide)=121"));
    EXPECT_EQ(maker.last(), QStringLiteral("24\" Palmer-Bowlus (D/2)=108"));
    EXPECT_EQ(TDevY320FlowMeasFrame::FlumeList(QString()).first(), QStringLiteral("DSW-6C1=0"));
}

namespace {

// The trend window with the polling state under the test's hand.
class TTestTrendWindow : public THARTQelY320TrendWindow
{
public:
    using THARTQelY320TrendWindow::THARTQelY320TrendWindow;
    TPollingState State = TPollingState::DeviceDone;

protected:
    TPollingState PollingProgressState() const override { return State; }
};

} // namespace

TEST(Y320TrendWindowTest, NoPointWhileThePrimaryValueIsNotValidOrNotPolled)
{
    auto device = CreateOwned<TDev_HartQelY320>(nullptr, 1, 1);
    auto window = CreateOwned<TTestTrendWindow>(device->DeviceHARTEngine(), 1, 1);
    THART_QelGenericMeasBlock* block = device->Y320Driver()->GetMeasBlock();
    block->SetPV(1.5f);
    block->SetPVValidStateNonNAN(false);
    EXPECT_FALSE(window->ReadNewMeasValues());
    EXPECT_EQ(window->LevelValueStaticText()->text(), QStringLiteral("-"));
    block->SetPVValidStateNonNAN(true);
    if (block->PV_Valid()) {
        EXPECT_TRUE(window->ReadNewMeasValues());
        EXPECT_TRUE(window->PrimaryValueStaticText()->text().startsWith(QStringLiteral("1.500")));
    }
    window->State = TPollingState::None;
    EXPECT_FALSE(window->ReadNewMeasValues());
}
