// The Y320 family's windows on their device object's driver and parameter list (no network): the window
// chosen by sub-type, the two parameter models kept in step, the end-of-batch message, the firmware and
// hardware texts, the maker's unit conversions, the relay box, the pictures of the frames and the trend; the
// table-mode switches, the threshold files, the key combinations and the status window's device bytes.
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelY320DeviceWindows.h"
#include "progwindows/Y320ConfigFrames.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MyPHComboBox.h"
#include "controls/RollOut.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/EchoStoreTransferSink.h"
#include "drivers/HARTQelY320.h"
#include "drivers/Y320_MBlock.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdSettingsItems.h"
#include "foundation/DeviceIdentData.h"
#include "hart/ValueConvert.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/ui/BitmapResources.h"
#include "service/VMTContainer.h"
#include "platform/ui/Messages.h"
#include "progwindows/H7DevAStatusErrorFrames.h"
#include "service/ui/VMT_OnOff_frameU_V2.h"
#include "support/RefusedSave.h"
#include "support/ScriptedDialogs.h"
#include "support/ThresholdSettingsRead.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds a device object and a programming window built on that device's engine and parameter list.
// It is a plain local object and not a test fixture class, so one case can hold a Y320 and a YK320
// window side by side, or build a new pair in each turn of a loop.
template <class TWindow>
struct TWindowOnDevice
{
    // The device comes first because the window is given the device's engine and parameter holder
    // as it is created.
    TWindowOnDevice()
    {
        Device.reset(Create<TDev_HARTQelY320>(nullptr, 1, 1));
        Window.reset(Create<TWindow>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder()));
    }
    // The window works on objects that belong to the device, so it goes first. Spelling the order
    // out keeps it independent of the order in which the members are declared.
    ~TWindowOnDevice()
    {
        Window.reset();
        Device.reset();
    }
    TParameterItems* Items() const { return Device->DeviceParameterHolder()->Parameters(); }
    // Looks in the device's own list by number. Item3 looks in the window's second model, where a
    // parameter can also be addressed by one of its digits, and the cases compare the two sides.
    TParameterItem* Param(int Number) const { return Items()->GetItemByPID(Number); }
    TParameterItemsPHV3* Items3() const { return Window->ParameterHolderV3()->Parameters(); }
    TBaseParamItem* Item3(Integer Number, TParamDigitSType Digit = pdst_NotSegmented) const
    {
        return Items3()->GetItemByParamNumberIDAndParamDigitSType(Number, Digit);
    }
    // A fatal assertion here leaves only this helper, so the cases wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Set3(Integer Number, TParamDigitSType Digit, Byte Value)
    {
        ASSERT_TRUE(Items3()->SetParamValueByParamNumberID(Number, Value, Digit));
    }
    // The device's threshold settings taken as read, for the cases that save them to a file.
    void ThresholdSettingsRead()
    {
        // The driver hands out its storage holder by a more general type, so both the cast and the
        // store behind it are checked before the settings are reached.
        auto* sink = dynamic_cast<TEchoStoreTransferSink*>(Device->Y320Driver()->EchoInfoStorageHolder());
        ASSERT_TRUE(sink && sink->Store());
        MarkThresholdSettingsRead(sink->Store()->ThresholdCurveDescriptorSettings());
    }

    TOwnedPtr<TDev_HARTQelY320> Device;
    TOwnedPtr<TWindow> Window;
};

using TY320 = TWindowOnDevice<THARTQelY320PrgWForm>;
using TYK320 = TWindowOnDevice<THARTQelYK320PrgWForm>;

} // namespace

TEST(Y320DeviceObjectTest, TheSubTypeChoosesTheProgrammingWindow)
{
    // The lookup by name below finds the factory only once it is registered, so the case registers
    // it itself and can run alone.
    RegisterQelY320DeviceWindows();
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->CreateProgWindow);
    auto device = CreateOwned<TDev_HARTQelY320>(nullptr, 1, 1);
    // Sub-type 0 gives the YK320 window. The values 1 and 7 both give the Y320 window, so it is
    // not tied to a single number.
    for (Word subType : {Word(0), Word(1), Word(7)}) {
        // The sub-type has to be in the identification data before the window is created, since
        // the choice is made during creation.
        device->DeviceHARTEngine()->DeviceIdentData()->SetSubTypeID(subType);
        IDevProgWindow* window = factory->CreateProgWindow(device.get());
        ASSERT_NE(window, nullptr);
        if (subType == 0)
            EXPECT_NE(dynamic_cast<THARTQelYK320QJPrgWForm*>(window), nullptr);
        else
            EXPECT_NE(dynamic_cast<THARTQelY320QJPrgWForm*>(window), nullptr) << subType;
        // Each window names its own model.
        auto* form = dynamic_cast<QWidget*>(window);
        // The interface has no caption of its own, so the title is read through the widget side of
        // the same object.
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->windowTitle().endsWith(subType == 0 ? QStringLiteral(" - YK320") : QStringLiteral(" - Y320")))
            << form->windowTitle().toStdString();
        // The window is held by a bare pointer and the device serves the whole loop, so each turn
        // frees its window before the next one is made.
        window->FreeWindow();
    }
    EXPECT_TRUE(device->IsDeviceHasEchoMapWindow());
    EXPECT_TRUE(factory->CreateEchoMapWindow);
}

TEST(Y320DeviceObjectTest, AFreedEchoWindowLeavesNoRecordWithTheDriversStore)
{
    // The window's records call into the window: one left with the store after the window went would be
    // called on the store's next refresh. Both ways a window goes: freed by its device object, or deleted.
    RegisterQelY320DeviceWindows();
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
    ASSERT_TRUE(factory && factory->CreateEchoMapWindow);
    // Each turn has its own device and with it its own store, so links left by the first way of
    // closing could not disturb the counts of the second.
    for (bool byDevice : {true, false}) {
        auto device = CreateOwned<TDev_HARTQelY320>(nullptr, 1, 1);
        auto* sink = dynamic_cast<TEchoStoreTransferSink*>(device->Y320Driver()->EchoInfoStorageHolder());
        ASSERT_TRUE(sink && sink->Store());
        TEchoInfoStorageHolder* store = sink->Store();
        // The store and its threshold map may have links before a window exists, so the later
        // counts are compared with these and not with zero.
        const int storeLinks = store->EventLinkCount();
        const int mapLinks = store->ThresholdMap()->EventLinkCount();
        IDevWindow* window = nullptr;
        if (byDevice) {
            // Here the device creates the window and keeps it in EchoMapWin. In the other branch
            // the factory makes one that the device does not hold, and the case has to give it the
            // store by hand.
            device->ShowDevEchoMapWin();
            window = device->EchoMapWin();
        } else if (auto* echo = dynamic_cast<IY320EchoMapWindow*>(factory->CreateEchoMapWindow(device.get()))) {
            echo->SetEchoStore(store);
            window = echo;
        }
        ASSERT_NE(window, nullptr);
        // Without this rise the equal counts at the end would also hold for a window that never
        // linked itself to the store.
        EXPECT_GT(store->EventLinkCount(), storeLinks);
        EXPECT_GT(store->ThresholdMap()->EventLinkCount(), mapLinks);
        if (byDevice) {
            // The device must also forget the window it has freed, or EchoMapWin would go on
            // pointing at a dead object.
            device->CloseDevEchoMapWin(true);
            EXPECT_EQ(device->EchoMapWin(), nullptr);
        } else {
            delete window;
        }
        EXPECT_EQ(store->EventLinkCount(), storeLinks) << byDevice;
        EXPECT_EQ(store->ThresholdMap()->EventLinkCount(), mapLinks) << byDevice;
    }
}

TEST(Y320PrgWindowTest, TheCalculationSystemSetsTheMetricMode)
{
    TY320 w;
    // The metric systems are 0, 2, 4 and 5; 1 and 3 are imperial.
    const std::pair<Byte, bool> cases[] = {{1, false}, {0, true}, {3, false}, {2, true}, {1, false}, {4, true},
                                           {1, false}, {5, true}};
    for (auto [system, metric] : cases) {
        // The system is digit C of parameter 0. Nothing else is called before the check, so the
        // window has to react to the edit itself.
        ASSERT_NO_FATAL_FAILURE(w.Set3(0, pdst_DigitC, system));
        EXPECT_EQ(w.Window->SystemCalculationMode(), metric) << int(system);
    }
}

TEST(Y320PrgWindowTest, TheImperialSystemNamesFeetAndInches)
{
    TY320 w;
    ASSERT_NO_FATAL_FAILURE(w.Set3(0, pdst_DigitB, 0));
    // With digit B at 0 the imperial system measures parameter 4 in feet. Setting digit B to 1
    // below puts parameter 41 in inches while the system stays the same.
    ASSERT_NO_FATAL_FAILURE(w.Set3(0, pdst_DigitC, 1));
    EXPECT_EQ(w.Item3(4)->ValueUnit(), QStringLiteral("ft"));
    ASSERT_NO_FATAL_FAILURE(w.Set3(0, pdst_DigitB, 1));
    EXPECT_EQ(w.Item3(41)->ValueUnit(), QStringLiteral("inch"));
    // The linearisation table's input follows the zero-level distance.
    w.Window->UpdateBasicModeFields();
    // 47 is the HART unit code for inches, so the table's input has the same unit that parameter
    // 41 has just shown.
    EXPECT_EQ(w.Device->Y320Driver()->VMT_Table()->InputDimCode(), 47);
}

TEST(Y320PrgWindowTest, AnEditOfTheSecondModelGoesIntoTheListAndIsMarked)
{
    TY320 w;
    ASSERT_NE(w.Param(13), nullptr);
    // The hardware code is given a relay before the relay parameter is edited. After that only
    // digit A of parameter 13 changes.
    ASSERT_NO_FATAL_FAILURE(w.Set3(98, pdst_DigitB, 1));
    ASSERT_NO_FATAL_FAILURE(w.Set3(13, pdst_DigitA, 3));
    // The real item holds the whole number put together from the digits. An edit of one digit must
    // bring that whole number into the list, not the digit alone.
    TRealParamItem* relay = w.Items3()->RealParameterItems()->GetItemByParamNumberID(13);
    EXPECT_FLOAT_EQ(w.Param(13)->Value(), Single(relay->Value()));
    EXPECT_TRUE(w.Param(13)->Checked());
    // The two marks are separate: one shows the item as checked, the other puts it up for
    // transfer. An edit has to set both.
    EXPECT_TRUE(w.Param(13)->CheckedForDownloadUpload());
    EXPECT_TRUE(w.Window->IsSettingsChanged());

    // A float parameter goes whole.
    static_cast<TFloatParamItem*>(w.Item3(4))->SetValue(7.25);
    EXPECT_FLOAT_EQ(w.Param(4)->Value(), 7.25f);
}

TEST(Y320PrgWindowTest, WhileAFileLoadsTheY320DoesNotMirrorButTheYK320Does)
{
    TY320 y;
    // The begin and end calls bracket the load. Between them the Y320 window keeps a change of the
    // second model to itself, while the YK320 window below passes it on.
    y.Window->BeginLoadFileUpdate();
    static_cast<TFloatParamItem*>(y.Item3(5))->SetValue(1.5);
    y.Window->EndLoadFileUpdate();
    EXPECT_NE(y.Param(5)->Value(), 1.5f);
    // The item must stay unmarked too, or a value that did not come over would still be put up for
    // sending.
    EXPECT_FALSE(y.Param(5)->Checked());

    TYK320 k;
    k.Window->BeginLoadFileUpdate();
    static_cast<TFloatParamItem*>(k.Item3(5))->SetValue(1.5);
    k.Window->EndLoadFileUpdate();
    EXPECT_FLOAT_EQ(k.Param(5)->Value(), 1.5f);

    // The list's side, in the Advanced view where it is mirrored at all.
    y.Window->SetBasicAdvancedMode(false);
    y.Window->BeginLoadFileUpdate();
    y.Items()->SetPValue(6, 3.5f);
    y.Window->EndLoadFileUpdate();
    // Parameter 6 is used because parameter 5 has already been changed from the other side in both
    // windows.
    EXPECT_NE(static_cast<TFloatParamItem*>(y.Item3(6))->Value(), 3.5);
    k.Window->SetBasicAdvancedMode(false);
    k.Window->BeginLoadFileUpdate();
    k.Items()->SetPValue(6, 3.5f);
    k.Window->EndLoadFileUpdate();
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(k.Item3(6))->Value(), 3.5);
}

TEST(Y320PrgWindowTest, TheListReachesTheSecondModelOnlyInTheAdvancedView)
{
    TY320 w;
    // True means the Basic view and false the Advanced one. The case depends on a new window
    // starting in Basic.
    ASSERT_TRUE(w.Window->BasicAdvancedMode());
    w.Items()->SetPValue(6, 2.5f);
    EXPECT_NE(static_cast<TFloatParamItem*>(w.Item3(6))->Value(), 2.5);

    w.Window->SetBasicAdvancedMode(false);
    // A number other than the 2.5 above, so that what the second model shows comes from this write
    // and not from the change of view.
    w.Items()->SetPValue(6, 3.5f);
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(w.Item3(6))->Value(), 3.5);
    // And nothing goes back: the list's own value is not marked by the copy.
    EXPECT_FALSE(w.Param(6)->Checked());
}

TEST(Y320PrgWindowTest, TheEndOfAWriteLeavesEverythingSavedAndUnmarked)
{
    TY320 w;
    static_cast<TFloatParamItem*>(w.Item3(4))->SetValue(9.5);
    // Everything is marked for transfer, not just the edited item, so the loop further down has
    // marks to find on any used item that the window forgets.
    w.Items3()->DwnlUplCheckedAll(true, true);
    ASSERT_TRUE(w.Item3(4)->ValueChanged());
    ASSERT_TRUE(w.Param(4)->Checked());
    // The write took the edits (the length and what it brought along): the list holds them as the device's
    // before the window is told that the batch ended.
    w.Items()->AllValuesChangedOKAndClearCheckedStateWhenDownloadUploadStateChecked();
    w.Items()->ClearAll_DownloadUploadCheckedState();
    // The checks follow straight after, so they count on the message being handled before
    // SendMessage returns.
    SendMessage(w.Window.get(), WM_PRGWIN_BATCH_ENDED, pbe_TransferredSaved, PrgWinBatchEndedClearMarks);
    for (int i = 0; i < w.Items3()->Count(); ++i) {
        TBaseParamItem* item = w.Items3()->GetItem(i);
        // Items not in use are passed over, and nothing is claimed about their marks.
        if (!item->Used())
            continue;
        EXPECT_FALSE(item->UplDwnChecked()) << item->ParameterNumberID();
        EXPECT_FALSE(item->ValueChanged()) << item->ParameterNumberID();
    }
    EXPECT_FALSE(w.Param(4)->Checked());
    EXPECT_FALSE(w.Param(4)->CheckedForDownloadUpload());
}

// The end of a batch that neither read nor wrote an edit leaves it an edit in both models: marked to be sent,
// shown as changed, and the window still holding a change.
TEST(Y320PrgWindowTest, AnEditTheBatchDidNotTransferStaysAnEditInBothModels)
{
    // Both meanings are tried because neither may clear an edit by itself. Unlike the case before,
    // the list has not been told that its values were taken over.
    for (const TPrgWinBatchEndedMeaning meaning : {pbe_ReadIsSavedState, pbe_TransferredSaved}) {
        SCOPED_TRACE(int(meaning));
        TY320 w;
        static_cast<TFloatParamItem*>(w.Item3(4))->SetValue(9.5);
        ASSERT_TRUE(w.Param(4)->Checked());
        ASSERT_TRUE(w.Window->IsSettingsChanged());
        // The message carries the same request to clear marks as after a real write. Only the
        // state of the list tells the window that 9.5 was not transferred.
        SendMessage(w.Window.get(), WM_PRGWIN_BATCH_ENDED, meaning, PrgWinBatchEndedClearMarks);
        EXPECT_TRUE(w.Item3(4)->ValueChanged());
        // The edited number has to survive as well as its marks, or the next write would send an
        // older value as if it were the edit.
        EXPECT_FLOAT_EQ(w.Param(4)->Value(), 9.5f);
        EXPECT_TRUE(w.Param(4)->Checked());
        EXPECT_TRUE(w.Param(4)->ValueChanged());
        EXPECT_TRUE(w.Param(4)->CheckedForDownloadUpload());
        // The window's own answer must agree with the items, since an edit is still waiting to be
        // sent.
        EXPECT_TRUE(w.Window->IsSettingsChanged());
    }
}

TEST(Y320PrgWindowTest, TheFirmwareNumberComesFromParameter96)
{
    TY320 w;
    // Item 396 is filled by the window from parameter 96. The case writes only to 96 and reads the
    // result here.
    auto* version = static_cast<TFloatParamItem*>(w.Item3(396));
    w.Items3()->RealParameterItems()->GetItemByParamNumberID(96)->SetValue(123);
    EXPECT_DOUBLE_EQ(version->Value(), 123);
    // The ten-thousands digit does not count towards the version: 10106 gives 106, just as 123
    // gives 123.
    w.Items3()->RealParameterItems()->GetItemByParamNumberID(96)->SetValue(10106);
    EXPECT_DOUBLE_EQ(version->Value(), 106);
    // The firmware decides the version-limited items.
    EXPECT_TRUE(w.Window->ParameterHolderV3()->GetVersionUseable(w.Item3(30, pdst_DigitA)));
    // With the firmware at 106 digit A of parameter 30 was usable. At 100 parameter 39 is not, so
    // the limits follow the number as it changes.
    w.Items3()->RealParameterItems()->GetItemByParamNumberID(96)->SetValue(100);
    EXPECT_FALSE(w.Window->ParameterHolderV3()->GetVersionUseable(w.Item3(39)));

    // A long value whose digits are not all decimal leaves the number as it was.
    TRealParamItem* main = w.Items3()->RealParameterItems()->GetItemByParamNumberID(96);
    main->SetAttribute(17);
    // 0x1A3 contains the hexadecimal digit A and so has no decimal reading. The version stays at
    // the 100 set just before.
    main->SetValue(0x1A3);
    EXPECT_DOUBLE_EQ(version->Value(), 100);

    // A text counts only with its full eight characters, all decimal. "123" is too short and
    // "0000020a" ends in a letter, and the -1 in the table marks both as refused.
    const std::pair<const char*, double> texts[] = {{"00000123", 123}, {"00010106", 106}, {"0000020a", -1},
                                                    {"123", -1}};
    for (auto [text, expected] : texts) {
        double number = -1;
        EXPECT_EQ(TQelY320FamilyPrgWForm::FirmwareNumberFromText(QString::fromLatin1(text), number), expected >= 0)
            << text;
        // The output number is looked at only after a success, and nothing is asked of it when the
        // text is refused.
        if (expected >= 0) {
            EXPECT_DOUBLE_EQ(number, expected) << text;
        }
    }
}

TEST(Y320PrgWindowTest, LongValuesAndTheHardwareVersion)
{
    double number = 0;
    // The hexadecimal digits are read as if they were decimal ones: 0x2513 becomes 2513, not its
    // arithmetic value 9491.
    EXPECT_TRUE(TQelY320FamilyPrgWForm::LongValueAsDecimal(0x2513, number));
    EXPECT_DOUBLE_EQ(number, 2513);
    // A single digit above 9 refuses the whole number, unlike the hardware text below, which keeps
    // the part it could read.
    EXPECT_FALSE(TQelY320FamilyPrgWForm::LongValueAsDecimal(0x25AB, number));
    EXPECT_EQ(TQelY320FamilyPrgWForm::HardwareVersionText(0x2513), QStringLiteral("2513"));
    // The text keeps its leading zero, which a number could not do, so 0x0102 gives four
    // characters.
    EXPECT_EQ(TQelY320FamilyPrgWForm::HardwareVersionText(0x0102), QStringLiteral("0102"));
    // A letter ends the reading from the last digit backwards.
    EXPECT_EQ(TQelY320FamilyPrgWForm::HardwareVersionText(0x2A13), QStringLiteral("13"));
}

TEST(Y320PrgWindowTest, TheMakersUnitsConvertThroughLitresAndGallons)
{
    TY320 w;
    TQelHARTValueConverter* converter = w.Window->NHValueConverter();
    double gallons = 0;
    // The factor is that of litres to US gallons. The next conversion shows that unit 245 is a
    // million litres, so 246 is the matching million gallons.
    ASSERT_TRUE(converter->ConvertValueByUnitCode(1.0, 245, 246, gallons));
    EXPECT_NEAR(gallons, 0.264172, 1e-5);
    double litres = 0;
    // 41 is the HART code for litres: 2.0 in unit 245 must come out as 2000000.
    ASSERT_TRUE(converter->ConvertValueByUnitCode(2.0, 245, 41, litres));
    EXPECT_NEAR(litres, 2000000, 1e-3);
    double feet = 0;
    ASSERT_TRUE(converter->ConvertValueByUnitCode(1.0, 120, 243, feet));
    // A foot is twelve inches of 0.0254 m, so one metre per hour is about 3.28084 feet per hour.
    EXPECT_NEAR(feet, 1 / (0.0254 * 12), 1e-6);
    // And back by the same foot: a speed switched to feet per hour and back is the speed it was.
    double metres = 0;
    // The result of the first conversion goes back in, with a much tighter tolerance. Two
    // separately rounded factors would fail it: 3.2808 times 0.3048 is 0.99998784, not 1.
    ASSERT_TRUE(converter->ConvertValueByUnitCode(feet, 243, 120, metres));
    EXPECT_NEAR(metres, 1.0, 1e-12);
}

TEST(Y320PrgWindowTest, TheRelayBoxFollowsTheHardwareCode)
{
    TY320 w;
    // Digit B of the hardware code: 1, 3 and 5 have a relay.
    const std::pair<Single, bool> cases[] = {{110, true}, {100, false}, {130, true}, {150, true}, {120, false}};
    for (auto [code, relay] : cases) {
        w.Items()->SetPValue(98, code);
        // The handler is called directly with the list's item, so here the answer comes from the
        // code in the list. It has to reach both the outputs page and the driver's measuring
        // block.
        w.Window->HwCodeParameterChanged(w.Param(98));
        EXPECT_EQ(w.Window->OutputsFrm()->RelayBoxVisible(), relay) << code;
        EXPECT_EQ(w.Device->Y320Driver()->GetMeasBlock()->RelayPresent(), relay) << code;
    }
    // Without an item, the second model's relay digit decides.
    ASSERT_NO_FATAL_FAILURE(w.Set3(98, pdst_DigitB, 1));
    // A null item is allowed and means that there is no list value to go by.
    w.Window->HwCodeParameterChanged(nullptr);
    EXPECT_TRUE(w.Window->OutputsFrm()->RelayBoxVisible());
    // This time the handler is not called by the case. Editing the digit alone must make the box
    // follow.
    ASSERT_NO_FATAL_FAILURE(w.Set3(98, pdst_DigitB, 0));
    EXPECT_FALSE(w.Window->OutputsFrm()->RelayBoxVisible());
}

TEST(Y320PrgWindowTest, TheUserLevelOpensTheFactoryResetAndTheHiddenItems)
{
    TY320 w;
    // The window is not shown in this case, so isVisible() would be false for any control in it.
    // isHidden() tells the control's own state.
    EXPECT_TRUE(w.Window->FactoryResetSettingsGroupBox()->isHidden());
    EXPECT_EQ(w.Window->ParameterHolderV3()->ActualUserSecurityLevel(), 0xC003);
    // The user level is a plain number, which the window turns into the level held by the
    // parameter holder. 51 changes that level, and 127 changes it again and opens the factory
    // reset.
    w.Window->SetUserSecurityLevel(51);
    EXPECT_EQ(w.Window->ParameterHolderV3()->ActualUserSecurityLevel(), 0xC00C);
    w.Window->SetUserSecurityLevel(127);
    EXPECT_EQ(w.Window->ParameterHolderV3()->ActualUserSecurityLevel(), 0xC0C0);
    EXPECT_FALSE(w.Window->FactoryResetSettingsGroupBox()->isHidden());
    EXPECT_TRUE(w.Device->Y320Driver()->UserRemoteModeSettings().Contains(tRemMEnT_FactCalMode));
    // Going down has to take back what 127 gave, in the driver's remote mode settings as well as
    // on the page.
    w.Window->SetUserSecurityLevel(17);
    EXPECT_FALSE(w.Device->Y320Driver()->UserRemoteModeSettings().Contains(tRemMEnT_FactCalMode));
    // A lower user keeps no factory-reset control.
    EXPECT_TRUE(w.Window->FactoryResetSettingsGroupBox()->isHidden());
}

TEST(Y320PrgWindowTest, TheYK320OffersTwoCalculationSystemsAndNoIdentificationPanel)
{
    TYK320 k;
    // Each entry carries its value after the equals sign, so the text and the number behind it are
    // checked together.
    EXPECT_EQ(k.Window->ApplicationFrm()->CalcSystemPHComboBox()->Items(),
              (QStringList{"Metric (EU)=0", "Imperial (US)=1"}));
    // The YK320 window has no such panel and returns null, whereas the Y320 window has one that
    // starts hidden. Code shared by the two must expect the null.
    EXPECT_EQ(k.Window->FactoryIDPanel(), nullptr);
    TY320 y;
    // Six entries, in line with the systems 0 to 5 that the metric mode case goes through.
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
        // Tells whether EN and DEN may be compared with each other, for when their order says
        // nothing.
        bool Comparable;
        const char* Name;
    };
    // In mode 1 with function 0 the name ends in 01 for EN 2 over DEN 1 and in 02 when they are
    // equal. If they cannot be compared it is 01 even for 1 and 2. Function 1 gives 03 or 04 by
    // which is larger, function 2 gives 00, mode 4 gives 07, and mode 0 has no picture.
    const Relay relays[] = {{1, 0, 2, 1, true, "Y320ReleFunkcio_01"}, {1, 0, 1, 1, true, "Y320ReleFunkcio_02"},
                            {1, 0, 1, 2, false, "Y320ReleFunkcio_01"}, {1, 1, 3, 1, true, "Y320ReleFunkcio_03"},
                            {1, 1, 1, 3, true, "Y320ReleFunkcio_04"}, {1, 2, 1, 3, true, "Y320ReleFunkcio_00"},
                            {4, 0, 1, 1, true, "Y320ReleFunkcio_07"}, {0, 0, 1, 1, true, ""}};
    for (const Relay& r : relays)
        EXPECT_EQ(TOutputsFrameY320::RelayPictureName(r.Mode, r.Function, r.EN, r.DEN, r.Comparable),
                  QString::fromLatin1(r.Name))
            << r.Mode << " " << r.Function;
    // Values 0 and 8 share one picture, while 9 and 20 have pictures numbered like themselves. 104
    // belongs to a later group and uses picture 10. The general formula, 121, has none, and
    // neither do 21 and 109.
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
    // The tank names are asked of an object and not of the class, so a frame is made without a
    // parent.
    auto tank = CreateOwned<TLx550ProDevTankSiloFrame>(nullptr);
    EXPECT_EQ(tank->GetTartalyKepName(32), QStringLiteral("TartalyKep_32"));
    EXPECT_EQ(tank->GetTartalyKepName(40), QStringLiteral("TartalyKep_40"));
    EXPECT_EQ(tank->GetTartalyKepName(21), QString());
    // Every picture the frames name is among the program's pictures.
    for (const Relay& r : relays)
        if (*r.Name) {
            // A wrong name would otherwise go unnoticed until the page stayed without its picture.
            // Rows with an empty name have nothing to look up.
            EXPECT_TRUE(BitmapResourceExists(QString::fromLatin1(r.Name))) << r.Name;
        }
}

TEST(Y320FramesTest, TheFlumeListsOfTheTwoEditions)
{
    // The prefix is joined as it stands, so it brings its own trailing space. The empty prefix
    // below leaves the bare model name.
    const QStringList maker = TDevY320FlowMeasFrame::FlumeList(QStringLiteral("Qelmaro "));
    EXPECT_EQ(maker.first(), QStringLiteral("Qelmaro DSW-6C1=0"));
    // The groups of the list in order: 9 and 13 entries, the general formula, and 9 more. That
    // puts the formula at index 22, although its value is 121.
    EXPECT_EQ(maker.size(), 9 + 13 + 1 + 9);
    EXPECT_EQ(maker.at(22), QStringLiteral("General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[P00:cb] (see "
                                           "programming guide)=121"));
    // An entry's place is not its value: the last one carries 108, and it has no prefix even in
    // the list made with one.
    EXPECT_EQ(maker.last(), QStringLiteral("24\" Palmer-Bowlus (D/2)=108"));
    EXPECT_EQ(TDevY320FlowMeasFrame::FlumeList(QString()).first(), QStringLiteral("DSW-6C1=0"));
}

namespace {

// The trend window with the polling state under the test's hand.
class TTestTrendWindow : public THARTQelY320TrendWindow
{
public:
    using THARTQelY320TrendWindow::THARTQelY320TrendWindow;
    // Starts as a finished poll, so a case is held back only by the measured value until it
    // changes this itself.
    TPollingState State = TPollingState::DeviceDone;

protected:
    // Replaces the window's own view of the polling, so that no communication has to run.
    TPollingState PollingProgressState() const override { return State; }
};

} // namespace

TEST(Y320TrendWindowTest, NoPointWhileThePrimaryValueIsNotValidOrNotPolled)
{
    auto device = CreateOwned<TDev_HARTQelY320>(nullptr, 1, 1);
    auto window = CreateOwned<TTestTrendWindow>(device->DeviceHARTEngine(), 1, 1);
    THART_QelGenericMeasBlock* block = device->Y320Driver()->GetMeasBlock();
    block->SetPV(1.5f);
    // The number 1.5 is already in the block, so only the validity flag holds back the point. The
    // page shows a dash instead of that number.
    block->SetPVValidStateNonNAN(false);
    EXPECT_FALSE(window->ReadNewMeasValues());
    EXPECT_EQ(window->LevelValueStaticText()->text(), QStringLiteral("-"));
    block->SetPVValidStateNonNAN(true);
    // Makes sure that the block itself now calls the value valid, so a refusal below would be the
    // window's doing.
    ASSERT_TRUE(block->PV_Valid());
    EXPECT_TRUE(window->ReadNewMeasValues());
    // Only the start is compared: the number has three decimals, and what follows it is left open.
    EXPECT_TRUE(window->PrimaryValueStaticText()->text().startsWith(QStringLiteral("1.500")));
    // The value is still valid here, which shows that an unfinished poll is enough by itself to
    // stop the point.
    window->State = TPollingState::None;
    EXPECT_FALSE(window->ReadNewMeasValues());
}

TEST(Y320PrgWindowTest, OnlyTheValue1IsTheTableModeAndNoOtherValueIsOverwritten)
{
    TY320 w;
    TVMTOnOffWithRightPanel_V2* oct = w.Window->VMTOnOffFrm();
    TLx550ProDevTankSiloFrame* tank = w.Window->TankSiloFrm();
    // Both switches stand for digit D of parameter 40, the one on the table page and the one on
    // the tank page. They have to agree with the item and with each other.
    auto* mode = static_cast<TByteParamItem*>(w.Item3(40, pdst_DigitD));
    ASSERT_NE(mode, nullptr);
    // The values below are the device's, as a read brings them (never read, the switches show neither state).
    ASSERT_NE(mode->MyRealParamItem(), nullptr);
    mode->MyRealParamItem()->SetValueNotRead(false);
    // P40 D may hold 0 to 2; the device's 2 is not the table.
    const std::pair<Byte, bool> cases[] = {{1, true}, {2, false}, {0, false}, {1, true}, {0, false}};
    for (auto [value, table] : cases) {
        SCOPED_TRACE(int(value));
        ASSERT_NO_FATAL_FAILURE(w.Set3(40, pdst_DigitD, value));
        // Setting a check box from code can run the same handler as a click. If that wrote back, a
        // device value of 2 would turn into another one merely by being shown.
        EXPECT_EQ(mode->Value(), value) << "the switch's refresh leaves the value as the device has it";
        EXPECT_EQ(oct->VMTOnStateCheckBox()->State(), table ? cbChecked : cbUnchecked);
        EXPECT_EQ(tank->VMTOnStateCheckBox()->State(), table ? cbChecked : cbUnchecked);
        EXPECT_EQ(oct->VMTEnabled(), table);
    }
    // Checking writes the table mode; unchecking has no value of its own and writes nothing.
    ASSERT_NO_FATAL_FAILURE(w.Set3(40, pdst_DigitD, 2));
    oct->VMTOnStateCheckBox()->SetState(cbChecked);
    EXPECT_EQ(mode->Value(), 1);
    EXPECT_TRUE(oct->VMTEnabled());
    // Unchecked stands for 0 as well as 2, so there is no single value to write. The item stays at
    // 1 even though the other page's switch was used.
    tank->VMTOnStateCheckBox()->SetState(cbUnchecked);
    EXPECT_EQ(mode->Value(), 1);
    // The table's groups in the family's words.
    EXPECT_EQ(oct->ListGroup()->title(), QStringLiteral("OCT list"));
    EXPECT_EQ(w.Window->VMT_Frm()->ListGroup()->title(), QStringLiteral("OCT list"));
    // The switches stay out of sight: the calculation-mode combos show the mode.
    EXPECT_TRUE(oct->VMTOnStateCheckBox()->isHidden());
    EXPECT_TRUE(tank->VMTOnStateCheckBox()->isHidden());
}

TEST(Y320PrgWindowTest, TheKeyCombinationsToggleTheFastModeAndTheTableConversion)
{
    TScriptedDialogs dialogs;
    TY320 w;
    THART_QelY320* driver = w.Device->Y320Driver();
    // The case does not assume which mode the driver starts in. The expected states and texts
    // below are worked out from this.
    const bool fast = driver->UserFastTableByPageReadWriteModeEnabled();
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    // One key pressed and let go. The application takes its modifier state from the last key pressed, so a
    // key without modifiers follows: no held Ctrl or Alt outlives the test.
    auto press = [&](QWidget* aWidget, Qt::Key aKey, Qt::KeyboardModifiers aModifiers) {
        // The events live on the stack: sendEvent delivers them at once and does not take them
        // over.
        QKeyEvent down(QEvent::KeyPress, aKey, aModifiers);
        QCoreApplication::sendEvent(aWidget, &down);
        QKeyEvent up(QEvent::KeyRelease, aKey, aModifiers);
        QCoreApplication::sendEvent(aWidget, &up);
        QKeyEvent none(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
        QCoreApplication::sendEvent(aWidget, &none);
    };
    // Each of the four toggles shows a message, and the answers have to be waiting before the keys
    // are pressed.
    for (int i = 0; i < 4; ++i)
        dialogs.AnswerMessage(mrOk);
    // The order F, V, V, F toggles each setting twice, so both end as they began and each
    // direction is seen once.
    press(w.Window.get(), Qt::Key_F, chord);
    EXPECT_EQ(driver->UserFastTableByPageReadWriteModeEnabled(), !fast);
    press(w.Window.get(), Qt::Key_V, chord);
    EXPECT_FALSE(w.Window->EnabledAutoValueConvertByUnitCodeVMT());
    press(w.Window.get(), Qt::Key_V, chord);
    EXPECT_TRUE(w.Window->EnabledAutoValueConvertByUnitCodeVMT());
    press(w.Window.get(), Qt::Key_F, chord);
    EXPECT_EQ(driver->UserFastTableByPageReadWriteModeEnabled(), fast);
    const QString fastText[] = {QStringLiteral("Fast table reading mode off."),
                                QStringLiteral("Fast table reading mode enabled.")};
    // The index is the mode just reached. If it starts off, the first text is fastText[1],
    // enabled, and the last is fastText[0], off.
    EXPECT_EQ(dialogs.MessageTexts(), (QStringList{fastText[!fast], QStringLiteral("VMT Auto value convert disabled!"),
                                                   QStringLiteral("VMT Auto value convert enabled!"), fastText[fast]}));

    // Without Alt, or another letter: nothing toggles and nothing is said.
    press(w.Window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // G with the full chord shows that the letter matters, as V without Alt has shown for the
    // modifiers.
    press(w.Window.get(), Qt::Key_G, chord);
    EXPECT_TRUE(w.Window->EnabledAutoValueConvertByUnitCodeVMT());
    EXPECT_EQ(dialogs.MessageTexts().size(), 4);
    // Confirms that the key without modifiers sent at the end of each press has cleared the
    // application's state.
    EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

TEST(Y320PrgWindowTest, SavingThresholdSettingsAsksBeforeOverwritingAndAlwaysWritesThs)
{
    // Files written at one moment: their creation times, and so their checksums, are the same.
    const TScopedClock clock([] { return EncodeDateTime(2026, 1, 2, 3, 4, 5, 0); });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString taken = dir.filePath(QStringLiteral("taken.ths"));
    {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Recognisable contents, so that a file left alone can be told from one written over.
        file.write("keep me");
    }
    // Gives empty bytes when the file cannot be opened, so a missing file differs from the
    // contents expected here.
    auto contents = [](const QString& aName) {
        QFile file(aName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    TScriptedDialogs dialogs;
    TY320 w;
    ASSERT_NO_FATAL_FAILURE(w.ThresholdSettingsRead());

    // The "Any file" filter with another extension still lands on .ths; the existing file is kept when the
    // question is cancelled, and the dialog comes again.
    dialogs.AnswerFile(dir.filePath(QStringLiteral("taken.txt")), 2);
    // The answers are used in order: the first file name, Cancel to the question, the second file
    // name, and OK to the closing message.
    dialogs.AnswerMessage(mrCancel);
    dialogs.AnswerFile(dir.filePath(QStringLiteral("fresh.dat")), 2);
    dialogs.AnswerMessage(mrOk);
    w.Window->SaveThresholdSettingsToFileGombClick();
    EXPECT_EQ(contents(taken), QByteArray("keep me"));
    // A save that went through says so, naming the file.
    EXPECT_EQ(dialogs.MessageTexts().last(),
              QStringLiteral("Saved to the file \"%1\".").arg(dir.filePath(QStringLiteral("fresh.ths"))));
    EXPECT_EQ(dialogs.Shown().back().DlgType, mtInformation);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("fresh.ths"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fresh.dat"))));
    // The entries are read by index below, so too short a list has to stop the case first.
    ASSERT_GE(dialogs.Shown().size(), 3U);
    EXPECT_EQ(dialogs.Shown()[0].DefaultExt, QStringLiteral("ths"));
    EXPECT_EQ(dialogs.Shown()[0].Caption, QStringLiteral("Save Threshold settings to file..."));
    // The question names the file that would really be overwritten, not the .txt name that was
    // entered.
    EXPECT_EQ(dialogs.Shown()[1].Msg, QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(taken));
    EXPECT_EQ(dialogs.Shown()[1].Buttons, (TMsgDlgButtons{mbYes, mbCancel}));

    // Yes overwrites.
    dialogs.Clear();
    dialogs.AnswerFile(taken);
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    w.Window->SaveThresholdSettingsToFileGombClick();
    EXPECT_NE(contents(taken), QByteArray("keep me"));
    // With the clock held still, equal settings give equal files. The overwrite must thus have
    // replaced the old contents completely, leaving nothing of them at the end.
    EXPECT_EQ(contents(taken), contents(dir.filePath(QStringLiteral("fresh.ths"))));

    // A cancelled dialog asks nothing further and writes nothing.
    dialogs.Clear();
    dialogs.CancelFile();
    w.Window->SaveThresholdSettingsToFileGombClick();
    EXPECT_EQ(dialogs.Shown().size(), 1U);
    // Just taken.ths and fresh.ths, so neither the cancelled dialog nor the earlier tries left
    // another file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // What was saved loads again; a damaged file says so and the settings stay as they were.
    dialogs.Clear();
    dialogs.AnswerFile(taken);
    w.Window->LoadThresholdSettingsFromFileGombClick();
    // A load that succeeds is silent, unlike a save, so no answer is queued for it.
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());
    QByteArray damaged = contents(taken);
    // Half of the file keeps a proper beginning but loses its end, which gives the message about a
    // file cut short.
    damaged.truncate(damaged.size() / 2);
    {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }
    dialogs.Clear();
    dialogs.AnswerFile(taken);
    dialogs.AnswerMessage(mrOk);
    w.Window->LoadThresholdSettingsFromFileGombClick();
    EXPECT_EQ(dialogs.MessageTexts(),
              QStringList{QStringLiteral("Loading the \"threshold\" setting data from a file failed!\r\nThe file \"%1\" is "
                                         "cut short: it ends before its content does.")
                              .arg(taken)});

    // A save the system refuses names the file and the system's reason.
    for (const TRefusal refusal : AllRefusals) {
        SCOPED_TRACE(RefusalName(refusal));
        dialogs.Clear();
        // Declared outside the block because the expected text is put together after the refusal
        // object has gone.
        QString target;
        QString reason;
        {
            // The refusal lasts as long as this object, so the save has to run inside the block.
            // Its end clears the way for the next kind of refusal.
            const TRefusedSave refused(refusal, dir.path(), QStringLiteral("other.ths"));
            target = refused.Target();
            reason = refused.Reason();
            dialogs.AnswerFile(target);
            dialogs.AnswerMessage(mrOk);
            w.Window->SaveThresholdSettingsToFileGombClick();
        }
        // Passing both texts to one arg call fills them in together, so a percent sign in the path
        // cannot be taken for the second place.
        EXPECT_EQ(dialogs.MessageTexts(),
                  QStringList{QStringLiteral("Saving the \"threshold\" setting data to a file failed!\r\nThe file \"%1\" "
                                             "could not be written: %2.")
                                  .arg(target, reason)});
        EXPECT_EQ(dialogs.Shown().back().DlgType, mtWarning);
    }
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

// A threshold settings file carries a checksum over all it holds, its encoded data included: a file whose
// data was changed inside the encoding (the start point moved from 4.5 m to 6.5 m) is refused with the
// reason and the settings stay; the file the window wrote loads.
TEST(Y320PrgWindowTest, AThresholdFileChangedInsideItsEncodedDataIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TScriptedDialogs dialogs;
    TY320 w;
    ASSERT_NO_FATAL_FAILURE(w.ThresholdSettingsRead());
    auto* sink = dynamic_cast<TEchoStoreTransferSink*>(w.Device->Y320Driver()->EchoInfoStorageHolder());
    ASSERT_TRUE(sink && sink->Store() && sink->Store()->ThresholdCurveDescriptorSettings());
    TBaseThresholdCurveDescriptorSettings* descriptor = sink->Store()->ThresholdCurveDescriptorSettings();
    TThresholdSettingsItem* start =
        descriptor->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(0);
    ASSERT_NE(start, nullptr);
    // A known value to look for in the decoded data further down.
    start->SetDistValue(4.5);

    const QString saved = dir.filePath(QStringLiteral("curve.ths"));
    dialogs.AnswerFile(saved);
    dialogs.AnswerMessage(mrOk);
    w.Window->SaveThresholdSettingsToFileGombClick();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The case is about data inside the encoding. If the settings were written as plain text, the
    // steps below would not test that.
    ASSERT_TRUE(bytes.contains("<Encoded Encoded=\"true\""));

    // The encoded data decoded, the one digit changed, and encoded again in the same lines; the checksum as
    // it was.
    const qsizetype from = bytes.indexOf("<THCDSRoot>") + int(qstrlen("<THCDSRoot>"));
    const qsizetype to = bytes.indexOf("</THCDSRoot>");
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    const QByteArray encoded = bytes.mid(from, to - from);
    // A carriage return can stand in the file as the reference &#13;. The same line ending is used
    // again, so that the changed digit is the difference and not the layout.
    const QByteArray lineEnd = encoded.contains("&#13;") ? QByteArray("&#13;\n") : QByteArray("\n");
    QByteArray packed = encoded;
    // The references must go before decoding, because the 1 and 3 in &#13; are valid Base64
    // characters and would be taken for data.
    packed.replace("&#13;", "").replace("\r", "").replace("\n", "");
    QByteArray data = QByteArray::fromBase64(packed);
    // Exactly one match, so the replacement moves the start point and nothing else. 4.5 and 6.5
    // are also equally long, which keeps the data's length.
    ASSERT_EQ(data.count("DistValue=\"4.5\""), 1);
    data.replace("DistValue=\"4.5\"", "DistValue=\"6.5\"");
    const QByteArray reencoded = data.toBase64();
    QByteArray lines;
    // Cuts the text into lines of 76 characters. The line ending goes in front of each line but
    // the first, so none is left at the end.
    for (qsizetype at = 0; at < reencoded.size(); at += 76)
        lines += (at > 0 ? lineEnd : QByteArray()) + reencoded.mid(at, 76);
    QByteArray changed = bytes;
    changed.replace(from, to - from, lines);
    ASSERT_NE(changed, bytes);
    const QString damaged = dir.filePath(QStringLiteral("changed.ths"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(changed);
    // Closing writes out what is still buffered, so the window reads the complete file.
    out.close();

    // Differs from both the 4.5 that was saved and the 6.5 in the changed file, so the value found
    // after a load tells where it came from.
    start->SetDistValue(3.0);
    dialogs.Clear();
    dialogs.AnswerFile(damaged);
    dialogs.AnswerMessage(mrOk);
    w.Window->LoadThresholdSettingsFromFileGombClick();
    EXPECT_EQ(dialogs.MessageTexts(),
              QStringList{QStringLiteral("Loading the \"threshold\" setting data from a file failed!\r\nThe file \"%1\" "
                                         "does not match its checksum: it was changed or damaged.")
                              .arg(damaged)});
    // The item is fetched again from the settings, so the check does not rely on the earlier
    // pointer still being the current item after a load.
    EXPECT_EQ(descriptor->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(0)->DistValue(),
              3.0);

    dialogs.Clear();
    dialogs.AnswerFile(saved);
    // The untouched file goes through the same window and the same check, so the refusal above was
    // due to the changed data.
    w.Window->LoadThresholdSettingsFromFileGombClick();
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());
    EXPECT_EQ(descriptor->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(0)->DistValue(),
              4.5);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

TEST(Y320StatusWindowTest, TheDeviceBytesCarryTheY320sBitNames)
{
    auto device = CreateOwned<TDev_HARTQelY320>(nullptr, 1, 1);
    auto form = CreateOwned<TQelY320DeviceStatusANDErrorForm>(device.get(), 1, 1);
    TH7DevAStatusErrorFrame* frame = form->HARTV7AdditionalStatusErrorFrm();
    ASSERT_NE(frame, nullptr);
    struct TByteRow
    {
        int Byte;
        bool Enabled;
        int Bits;
        const char* FirstBit;
    };
    // Byte 4 is open but has no named bits, while 14 and 24 are disabled and empty. Byte 5 names
    // just three bits, and the tabs at the end belong to its texts.
    const TByteRow rows[] = {
        {0, true, 8, "Long fall, Long finish"}, {1, true, 8, "No echo"},       {2, true, 8, "User Locked"},
        {3, true, 8, "Calc. Mode 0"},           {4, true, 0, nullptr},          {5, true, 3, "Tank is full\t"},
        {14, false, 0, nullptr},                {24, false, 0, nullptr},
    };
    for (const TByteRow& row : rows) {
        SCOPED_TRACE(row.Byte);
        ASSERT_NE(frame->RollOut(row.Byte), nullptr);
        EXPECT_EQ(frame->RollOut(row.Byte)->isEnabled(), row.Enabled);
        QListWidget* list = frame->BitList(row.Byte);
        ASSERT_NE(list, nullptr);
        // Fatal on purpose, since the first row is read next and must exist.
        ASSERT_EQ(list->count(), row.Bits);
        if (row.FirstBit) {
            EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(row.FirstBit));
        }
        // Every row shows, none cut off.
        EXPECT_GE(list->height(), row.Bits * 13);
    }
    // A bit without a name still takes a row, so that the rows below it keep matching their bit
    // numbers.
    EXPECT_EQ(frame->BitList(2)->item(3)->text(), QStringLiteral("-"));

    // The device's bytes tick their named bits.
    TAdditionalDevStatusAndErrorY320* holder = device->Y320Driver()->AdditionalDevStatusAndError();
    holder->BeginUpdate();
    holder->InitValues();
    // 25 bytes in use means numbers 0 to 24, which takes in the highest byte of the table above.
    holder->SetUsedByteNum(25);
    // 0x05 sets bits 0 and 2 and so ticks the first and third rows of byte 5. 0x80 sets bit 7
    // alone, the last row of byte 1.
    holder->SetValue(5, 0x05);
    holder->SetValue(1, 0x80);
    holder->EndUpdate();
    form->SetAdditionalStatusHolder(holder);
    // Collects the ticked texts in row order, so a comparison shows a missing tick as well as one
    // too many.
    auto ticked = [](QListWidget* aList) {
        QStringList names;
        for (int i = 0; i < aList->count(); ++i)
            if (aList->item(i)->checkState() == Qt::Checked)
                names << aList->item(i)->text();
        return names;
    };
    EXPECT_EQ(ticked(frame->BitList(5)), (QStringList{"Tank is full\t", "Level lost\t"}));
    EXPECT_EQ(ticked(frame->BitList(1)), QStringList{"EEProm was unitialized, Factory defaulted"});
    EXPECT_EQ(frame->ValueText(5)->text(), QStringLiteral("05"));
    // The holder belongs to the device's driver, so the form lets go of it before either is
    // destroyed.
    form->SetAdditionalStatusHolder(nullptr);
}

namespace {

// Every page of a window, the Basic pages one by one, grabbed into TAROX_SCREENSHOT_DIR when it is set.
// Returns the visible bound combos whose current text does not fit their width.
template <class TWindow>
QStringList GrabAllPages(TWindow* aWindow, const QString& aPrefix)
{
    // Empty when the variable is not set. The pictures are then skipped, but the checks run all
    // the same.
    const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
    QStringList cut;
    auto check = [&](const QString& aPage) {
        // Lets the change of page and its layout take effect, as the widths and positions below
        // are read from the finished page.
        QCoreApplication::processEvents();
        for (QComboBox* combo : aWindow->template findChildren<QComboBox*>()) {
            // The longest entry, not only the chosen one: the device may report any of them.
            auto* own = dynamic_cast<TMyBaseCustomComboBox*>(combo);
            // The search covers the whole window, so visibility limits it to the current page.
            // Combo boxes of another class have no display text to ask for and are skipped.
            if (!combo->isVisible() || !own)
                continue;
            for (int i = 0; i < combo->count(); ++i) {
                const QString shown = own->ItemDisplayText(i);
                // The arrow and the frame take about 30 pixels.
                if (combo->fontMetrics().horizontalAdvance(shown) + 30 > combo->width())
                    cut << aPage + QStringLiteral(": ") + combo->objectName() + QStringLiteral(" ") + shown;
            }
            // The whole drop-down lies inside the window.
            const QRect inWindow(combo->mapTo(aWindow, QPoint(0, 0)), combo->size());
            if (!aWindow->rect().contains(inWindow))
                cut << aPage + QStringLiteral(": ") + combo->objectName() + QStringLiteral(" outside the window");
        }
        // Captions of one line are shown whole.
        for (QLabel* label : aWindow->template findChildren<QLabel*>()) {
            // Wrapped labels may use several lines, and empty ones or those showing a picture have
            // no caption to measure.
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            int widest = 0;
            // A caption with line breaks is as wide as its widest line, so the lines are measured
            // one by one.
            for (const QString& line : label->text().split(QRegularExpression(QStringLiteral("\\r?\\n"))))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            if (widest > label->contentsRect().width())
                cut << aPage + QStringLiteral(": label ") + label->text();
        }
        if (!folder.isEmpty())
            aWindow->grab().save(QDir(folder).filePath(aPrefix + QStringLiteral("_") + aPage + QStringLiteral(".png")));
    };
    QTabWidget* pages = aWindow->PageControl();
    for (int i = 0; i < pages->count(); ++i) {
        // Hidden tabs cannot be reached by the user, so they are left out.
        if (!pages->isTabVisible(i))
            continue;
        pages->setCurrentIndex(i);
        // The page that contains the Basic pages is checked once for each inner page, under a name
        // such as 0_2. The others go by their own number.
        if (pages->widget(i)->isAncestorOf(aWindow->BasicModePageControl())) {
            QTabWidget* basic = aWindow->BasicModePageControl();
            for (int j = 0; j < basic->count(); ++j) {
                basic->setCurrentIndex(j);
                check(QStringLiteral("%1_%2").arg(i).arg(j));
            }
        } else {
            check(QString::number(i));
        }
    }
    return cut;
}

} // namespace

TEST(Y320PrgWindowTest, EveryPageShowsItsTextsWhole)
{
    for (bool yk : {false, true}) {
        SCOPED_TRACE(yk ? "YK320" : "Y320");
        auto device = CreateOwned<TDev_HARTQelY320>(nullptr, 1, 1);
        TOwnedPtr<TQelY320FamilyPrgWForm> window(
            yk ? static_cast<TQelY320FamilyPrgWForm*>(
                     Create<THARTQelYK320QJPrgWForm>(device->DeviceHARTEngine(), device->DeviceParameterHolder()))
               : Create<THARTQelY320QJPrgWForm>(device->DeviceHARTEngine(), device->DeviceParameterHolder()));
        // The service user sees every control, the factory reset too; a firmware of 1.06 has every item.
        window->SetUserSecurityLevel(127);
        TBaseParamItem* firmware =
            window->ParameterHolderV3()->Parameters()->GetItemByParamNumberIDAndParamDigitSType(96, pdst_NotSegmented);
        ASSERT_NE(firmware, nullptr);
        // Set before the fields are updated, so that items limited by version are on the pages
        // when they are measured.
        firmware->WriteValueAsDouble(106);
        window->UpdateAdvancedModeFields();
        // A fixed size, since whether a text fits depends on how much room the layout gives it.
        window->resize(1000, 720);
        // The checks skip anything not visible, so without showing the window they would find
        // nothing to complain about.
        window->show();
        const QStringList cut = GrabAllPages(window.get(), yk ? QStringLiteral("yk320") : QStringLiteral("y320"));
        // The failure message lists each text that was cut off, with its page.
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        window->hide();
    }
}
