// The TM450 device object and its windows: the routing of decoded answers to the programming window by
// command, the status window's seven status bytes and roll-outs, the markers' points per status byte and bit,
// and the markers window made with the device object through its registration.
#include "progwindows/QelTM450DeviceWindows.h"

#include "controls/RollOut.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/TM450_AStatusErrors.h"
#include "hart/HARTTypes.h"
#include "platform/ui/Charts.h"
#include "parameters/parametercontener.h"
#include "trends/ui/GenMarkersForms.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>

namespace {

// A programming window that records which TM450 refresh the device object asked for.
class TRecordingProgWindow : public IDevProgWindow, public ITM450ProgWindowUpdates
{
public:
    // Holds the refreshes in the order they came, with the pair or transaction number in the text,
    // so one comparison checks the method, its argument and the number of calls.
    QStringList Calls;

    // This and the other overrides down to UpdateCalibrationFields record nothing. A command that
    // reaches only these leaves Calls empty, just as one that reaches nothing does.
    void ShowWindow() override {}
    void CloseWindow() override {}
    bool IsShowing() const override { return true; }
    void SetUserSecurityLevel(Byte) override {}
    Byte GetUserSecurityLevel() const override { return 17; }
    Integer ShowDeviceProgWindow(Byte) override { return 0; }
    void SetModalResult(Integer) override {}
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override {}
    void UpdateMessageFields() override {}
    void UpdateTagAndDateFields() override {}
    void UpdateSensorInfoFields() override {}
    void UpdateOutputAndPVFields() override {}
    void UpdateCalibrationFields() override {}

    void UpdateOutputinfoCMD015() override { Calls << "Outputinfo"; }
    void UpdateTransVarInfoCMD054() override { Calls << "TransVarInfo"; }
    void UpdateCustomerParamters() override { Calls << "Customer"; }
    void UpdateCustomerParamtersPairs(Byte Pair) override { Calls << QStringLiteral("Pairs %1").arg(Pair); }
    void UpdateVMTItemNumberFields() override { Calls << "VMTItemNumber"; }
    void UpdateDynamicMagnitudesGainsFields() override { Calls << "Gains"; }
    void UpdateIdentificationFields(Byte Transaction) override
    {
        Calls << QStringLiteral("Identification %1").arg(Transaction);
    }
    void UpdateNonFloatServiceItemsFields() override { Calls << "NonFloat"; }
    void UpdateFactoryPairs(Byte Pair) override { Calls << QStringLiteral("Factory %1").arg(Pair); }
};

class TTestTM450Device : public TDev_HartQelTM450
{
public:
    using TDev_HartQelTM450::TDev_HartQelTM450;
    // Sets the inherited pointer directly, so the recorder stands where the device object sends
    // its refreshes and no window factory has to supply it.
    void AttachProgWindow(IDevProgWindow* Window) { FProgWindow = Window; }
};

// Counts its living instances in a variable of the test, which must therefore outlive every
// window. Showing and closing only switch a flag, so closing does not destroy the window and the
// count changes with construction and destruction alone.
class TFakeMarkersWindow : public IDevMarkersWindow
{
public:
    explicit TFakeMarkersWindow(int* Alive) : FAlive(Alive) { ++*FAlive; }
    ~TFakeMarkersWindow() override { --*FAlive; }
    void ShowWindow() override { FShowing = true; }
    void CloseWindow() override { FShowing = false; }
    bool IsShowing() const override { return FShowing; }

private:
    int* FAlive;
    bool FShowing = false;
};

class QelTM450WindowsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterQelTM450DeviceWindows(); }
    // Registrations outlive a single test. Without this, a markers window registered by one test
    // would still be there for the next, and the test that expects a device without one would
    // depend on the order of running.
    void TearDown() override { UnRegisterDevWindowFactory(QStringLiteral("QelTM450_Device")); }
};

// Writes all seven status bytes as one change: the index in the array is the byte number in the
// holder. Without the bracket of BeginUpdate and EndUpdate, listeners could see half-written
// states, and the tests that count records expect one per call.
void SetStatusBytes(TBaseStatusAndErrorHolder* Holder, const std::array<Byte, 7>& Bytes)
{
    Holder->BeginUpdate();
    for (int i = 0; i < 7; ++i)
        Holder->SetValueAndIncUsedByteNum(i, Bytes[size_t(i)]);
    Holder->EndUpdate();
}

} // namespace

TEST_F(QelTM450WindowsTest, AnswersReachTheProgrammingWindowByCommand)
{
    TOwnedPtr<TTestTM450Device> device(Create<TTestTM450Device>(nullptr, 1, 0));
    // The driver belongs to the device object. The cases below use it both to set the pair or
    // transaction and to set the command number.
    THART_QelTM450* driver = device->TM450Driver();
    ASSERT_NE(driver, nullptr);
    driver->SetDevIDIsPossibleZeroModeOn(true);
    auto* window = new TRecordingProgWindow;
    device->AttachProgWindow(window);

    struct TCase
    {
        Word Command;
        std::function<void()> Prepare; // sets the pair or transaction the answer belongs to
        QString Expected;              // empty: nothing
    };
    // The read and the write command of the same data lead to the same refresh, as 134 and 135 do
    // for the pairs. The number in the text must come from the request made in Prepare:
    // RdParamPairs(2) gives "Pairs 2".
    const std::vector<TCase> cases = {
        {15, {}, "Outputinfo"},
        {54, {}, "TransVarInfo"},
        {132, {}, "Customer"},
        {133, {}, "Customer"},
        {134, [&] { driver->RdParamPairs(2); }, "Pairs 2"},
        {135, [&] { driver->WrParamPairs(3); }, "Pairs 3"},
        {140, {}, ""},
        {141, {}, ""},
        {142, {}, "VMTItemNumber"},
        {143, {}, "VMTItemNumber"},
        {148, {}, "Gains"},
        {160, [&] { driver->RdIdentificationNumbers(4); }, "Identification 4"},
        {161, [&] { driver->WrIdentificationNumbers(5); }, "Identification 5"},
        {162, {}, "NonFloat"},
        {163, {}, "NonFloat"},
        {164, [&] { driver->RdFactoryParamPairs(1); }, "Factory 1"},
        {165, [&] { driver->WrFactoryParamPairs(6); }, "Factory 6"},
        {48, {}, ""},
        {1, {}, ""},
    };
    for (const TCase& c : cases) {
        window->Calls.clear();
        // Calling an empty std::function throws, so cases without a preparation skip it.
        if (c.Prepare)
            c.Prepare();
        // Sets the command number directly instead of feeding a real answer, since the routing is
        // decided by that number and by the pair or transaction of the last request.
        driver->SetReceivedTransmittedCmdNum(c.Command, c.Command);
        device->UpdateDevProgWinFields();
        // The whole list is compared, so a second refresh for the same answer fails too, and
        // commands such as 140 or 48 must cause none.
        EXPECT_EQ(window->Calls, c.Expected.isEmpty() ? QStringList() : QStringList{c.Expected}) << c.Command;
    }
}

TEST_F(QelTM450WindowsTest, DeviceObjectHasTheStatusWindowAndTheTM450Settings)
{
    TOwnedPtr<TTestTM450Device> device(Create<TTestTM450Device>(nullptr, 1, 0));
    EXPECT_EQ(device->GetClassName(), "QelTM450_Device");
    EXPECT_EQ(device->GetParameterListResourceName(), "DevQelTM450_ParameterList");
    EXPECT_TRUE(device->IsDeviceHasStatusWindow());
    EXPECT_TRUE(device->IsDeviceHasRecordingMode());
    EXPECT_EQ(device->DeviceParameterHolder()->Parameters()->LastChangedTimeStampMode(), tsm_ExceptManualPValue);

    device->ShowDevStatusWin(true);
    auto* status = dynamic_cast<TQelTM450DeviceStatusANDErrorForm*>(device->DeviceStatusWin());
    ASSERT_NE(status, nullptr);
    // The window must watch the driver's own holder and not a copy, or later answers would not
    // reach it.
    EXPECT_EQ(status->DeviceErrorAndStatusHolder(), device->TM450Driver()->AdditionalTransmitterStatusAndError());
    // A status answer shows at once in the open window.
    SetStatusBytes(device->TM450Driver()->TM450Status(), {0, 0, 0, 0, 0, 0, 0x04});
    // The first group shows status byte 6, where 0x04 is bit 2, hence item 2. Nothing asks the
    // window to refresh in between, so the change has to arrive by notification.
    EXPECT_EQ(status->BitList(0)->item(2)->checkState(), Qt::Checked); // "Level Lost"
    device->CloseDevStatusWin();
}

TEST_F(QelTM450WindowsTest, StatusWindowShowsTheSevenBytes)
{
    TOwnedPtr<TQelTM450DeviceStatusANDErrorForm> form(Create<TQelTM450DeviceStatusANDErrorForm>(nullptr, 1, 0));
    TOwnedPtr<TAdditionalTransmitterStatusAndErrorTM450> holder(
        Create<TAdditionalTransmitterStatusAndErrorTM450>(nullptr));
    const std::vector<TTM450StatusGroup>& groups = TM450StatusGroups();
    const QStringList captions = {"Level status",  "Warnings",       "Measure error", "Search Pulses error",
                                  "Voltage error", "Hardware error", "Param error"};
    // The counts add up to 23, the same number as the marker series, which also have one entry for
    // each status bit.
    const std::vector<int> bitCounts = {3, 1, 2, 3, 4, 6, 4};
    ASSERT_EQ(groups.size(), 7u);
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(form->RollOut(g)->Caption(), captions[g]);
        EXPECT_EQ(form->BitList(g)->count(), bitCounts[size_t(g)]) << g;
        // The lists only display the device's state, so the user must not be able to tick a bit.
        EXPECT_FALSE(form->BitList(g)->isEnabled());
    }
    EXPECT_EQ(form->BitList(5)->item(3)->text(), "Digitising Error");

    // Byte 0 bit 5, byte 2 bit 3, byte 5 bit 0, byte 6 bits 0 and 2.
    const std::array<Byte, 7> bytes = {0x20, 0x00, 0x08, 0x00, 0x00, 0x01, 0x05};
    SetStatusBytes(holder.get(), bytes);
    // The bytes were set before the window was bound, so binding has to show what the holder
    // already contains and not wait for the next change.
    form->SetDeviceErrorAndStatus(holder.get());
    for (int g = 0; g < 7; ++g) {
        // Groups are not in byte order, so the byte is looked up through ByteIndex. Group 0, for
        // instance, shows the last byte.
        const Byte value = bytes[size_t(groups[size_t(g)].ByteIndex)];
        for (int bit = 0; bit < form->BitList(g)->count(); ++bit)
            EXPECT_EQ(form->BitList(g)->item(bit)->checkState() == Qt::Checked, ((value >> bit) & 1) != 0)
                << g << " " << bit;
    }
    // Expanded roll-outs keep the plain button; collapsed ones signal a set bit in their group's colour.
    EXPECT_EQ(form->RollOut(0)->ButtonColor(), clBtnFace);
    // A click goes the way of a real user action and sends the signals that go with it.
    form->Collapse_CheckBox()->click();
    // Byte 6 turns Level status green, byte 5 turns Warnings yellow, and bytes 0 and 2 turn
    // Hardware error and Param error red. The three groups whose bytes are zero keep the plain
    // button colour.
    const std::vector<TColor> alert = {clGreen, clYellow, clBtnFace, clBtnFace, clBtnFace, clRed, clRed};
    for (int g = 0; g < 7; ++g) {
        EXPECT_TRUE(form->RollOut(g)->Collapsed());
        EXPECT_EQ(form->RollOut(g)->ButtonColor(), alert[size_t(g)]) << g;
    }
    // Expanding one unticks "Collapse all"; collapsing it again ticks it.
    form->RollOut(3)->SetCollapsed(false);
    EXPECT_FALSE(form->Collapse_CheckBox()->isChecked());
    form->RollOut(3)->SetCollapsed(true);
    EXPECT_TRUE(form->Collapse_CheckBox()->isChecked());

    // A holder that goes leaves the window unbound.
    holder.reset();
    // The holder was destroyed while the window was still bound to it, so a pointer left behind
    // here would dangle.
    EXPECT_EQ(form->DeviceErrorAndStatusHolder(), nullptr);
    form->RefreshEnabledChanged(false);
    EXPECT_FALSE(form->RefreshGomb()->isEnabled());
}

// Every bit's text shows whole, the longest ("Checksum Error Bank Customer 0") too; the record viewer shows the
// same window.
TEST_F(QelTM450WindowsTest, StatusWindowShowsEveryBitTextWhole)
{
    TOwnedPtr<TQelTM450DeviceStatusANDErrorForm> form(Create<TQelTM450DeviceStatusANDErrorForm>(nullptr, 1, 0));
    form->show();
    // Row positions and the viewport width are settled only once the shown window has handled its
    // layout events, so measuring earlier could give wrong sizes.
    QCoreApplication::processEvents();
    for (int g = 0; g < 7; ++g) {
        QListWidget* list = form->BitList(g);
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const QRect row = list->visualItemRect(item);
            QStyleOptionViewItem option;
            // The delegate works out its size from the style and font in this option, so both are
            // taken from the list itself.
            option.initFrom(list);
            option.font = list->font();
            // What the row needs (check box, spacing and the whole text) within what the list shows.
            const int needed = list->itemDelegate()->sizeHint(option, list->model()->index(i, 0)).width();
            EXPECT_LE(row.left() + needed, list->viewport()->width()) << item->text().toStdString();
            // A second check that does not rely on the delegate: the bare text, measured with the
            // list's font, must fit as well.
            EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(item->text()))
                << item->text().toStdString();
        }
    }
    SaveShotIfAsked(form.get(), QStringLiteral("tm450-status-window.png"));
}

TEST(QelTM450Markers, PointsPerByteAndBit)
{
    const std::vector<TTM450MarkerSeries>& series = TM450MarkerSeries();
    ASSERT_EQ(series.size(), 23u);
    EXPECT_EQ(series[0].Caption, "Tank Full");
    EXPECT_EQ(series[0].SeriesName, "Series_0");
    EXPECT_EQ(series[22].Caption, "Checksum Error Bank Factory 1");
    EXPECT_EQ(series[22].AxisName, "Axis_22");
    // A missing holder gives no points at all, not 23 points of value zero.
    EXPECT_TRUE(TM450MarkerPoints(nullptr).empty());

    TOwnedPtr<TAdditionalTransmitterStatusAndErrorTM450> holder(
        Create<TAdditionalTransmitterStatusAndErrorTM450>(nullptr));
    // Five of the seven bytes have exactly one bit set, so five of the 23 points must be 1 and the
    // others 0.
    SetStatusBytes(holder.get(), {0x01, 0x08, 0x00, 0x04, 0x02, 0x00, 0x04});
    const std::vector<TTM450MarkerPoint> points = TM450MarkerPoints(holder.get());
    ASSERT_EQ(points.size(), 23u);
    // The expected value is read from the holder through the byte and bit of the series. The fixed
    // indices further down then check the table itself, which this loop takes as given.
    for (const TTM450MarkerPoint& point : points) {
        const TTM450MarkerSeries& s = series[size_t(point.SeriesIndex)];
        bool set = false;
        ASSERT_TRUE(holder->GetValue(s.ByteID, s.BitID, set));
        EXPECT_EQ(point.Value, set ? 1.0f : 0.0f) << s.Caption.toStdString();
        EXPECT_EQ(point.Label, set ? "true" : "false");
    }
    // Level Lost (6, 2), Reference Lost (4, 1), Flange Not Found (3, 2), VCO2 (1, 3), EEPROM (0, 0).
    for (int index : {2, 5, 8, 12, 13})
        EXPECT_EQ(points[size_t(index)].Value, 1.0f) << index;
    // Tank Full shares byte 6 with Level Lost, so this shows that a set bit does not spill over to
    // its neighbour.
    EXPECT_EQ(points[0].Value, 0.0f);
}

TEST_F(QelTM450WindowsTest, MarkersWindowIsMadeWithTheDeviceWhenRegistered)
{
    {
        TOwnedPtr<TTestTM450Device> device(Create<TTestTM450Device>(nullptr, 1, 0));
        EXPECT_FALSE(device->IsDeviceHasMarkersWindow());
        // With no markers window registered the device object has none, and callers must be ready
        // for a null pointer here.
        EXPECT_EQ(device->MarkersWin(), nullptr);
    }
    // Declared outside the block, since the window still changes the counter while the device is
    // being destroyed.
    int alive = 0;
    // Has to come before the device is created, because the device object makes its markers window
    // during its own construction.
    RegisterQelTM450MarkersWindow(
        [&alive](TDev_HartGeneric*) -> IDevMarkersWindow* { return new TFakeMarkersWindow(&alive); });
    // A later registration of the other windows keeps the markers window.
    RegisterQelTM450DeviceWindows();
    {
        TOwnedPtr<TTestTM450Device> device(Create<TTestTM450Device>(nullptr, 1, 0));
        EXPECT_TRUE(device->IsDeviceHasMarkersWindow());
        ASSERT_NE(device->MarkersWin(), nullptr);
        // The window exists from the start but stays hidden until it is asked for.
        EXPECT_FALSE(device->MarkersWin()->IsShowing());
        EXPECT_EQ(alive, 1);
        device->ShowDevMarkersWin();
        EXPECT_TRUE(device->MarkersWin()->IsShowing());
    }
    // The device object owns its markers window and takes it along when it is destroyed.
    EXPECT_EQ(alive, 0);
}

TEST_F(QelTM450WindowsTest, TheProgramsMarkersWindowCollectsTheStatusFromTheStartAndHidesOnClose)
{
    RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
    TOwnedPtr<TTestTM450Device> device(Create<TTestTM450Device>(nullptr, 1, 0));
    auto* markers = dynamic_cast<TQelTM450MarkersForm*>(device->MarkersWin());
    ASSERT_NE(markers, nullptr);
    // The window is bound to the driver's status without having been shown, which is what lets it
    // collect records from the start.
    EXPECT_EQ(markers->StatusANDErrorFields(), device->TM450Driver()->TM450Status());
    // Records come before the window was ever shown.
    SetStatusBytes(device->TM450Driver()->TM450Status(), {0x01, 0, 0, 0, 0, 0, 0x04});
    SetStatusBytes(device->TM450Driver()->TM450Status(), {0, 0, 0, 0, 0, 0, 0});
    // One record for each call of SetStatusBytes, not one for each byte. The change back to all
    // zeros counts as well.
    EXPECT_EQ(markers->RecordCount(), 2);
    device->ShowDevMarkersWin();
    EXPECT_TRUE(device->MarkersWin()->IsShowing());
    device->MarkersWin()->CloseWindow();
    // The same object must still be there after closing, because a new window would have lost the
    // records collected so far.
    ASSERT_EQ(dynamic_cast<TQelTM450MarkersForm*>(device->MarkersWin()), markers);
    EXPECT_FALSE(device->MarkersWin()->IsShowing());
    EXPECT_EQ(markers->RecordCount(), 2);
}

TEST_F(QelTM450WindowsTest, TheMarkersWindowOpensFullyOnTheScreen)
{
    // Its 23 bands carry long names; their legend must wrap rather than widen the window past the screen.
    RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
    TOwnedPtr<TTestTM450Device> device(Create<TTestTM450Device>(nullptr, 1, 0));
    device->ShowDevMarkersWin();
    auto* markers = dynamic_cast<TQelTM450MarkersForm*>(device->MarkersWin());
    ASSERT_NE(markers, nullptr);
    ASSERT_TRUE(markers->isVisible());
    // The available area leaves out space the desktop reserves, such as a task bar, so the window
    // may not lie beneath it.
    const QRect screen = markers->screen()->availableGeometry();
    // The frame is compared and not only the client area, so the title bar and borders have to fit
    // as well.
    EXPECT_TRUE(screen.contains(markers->frameGeometry()))
        << "frame " << markers->frameGeometry().width() << " x " << markers->frameGeometry().height()
        << " on a screen of " << screen.width() << " x " << screen.height();
    // The first check covers only the size the window opened with. A larger minimum width would
    // let the layout push it past the screen later.
    EXPECT_LE(markers->minimumSizeHint().width(), screen.width());
    // Guards against the opposite mistake: a legend squeezed into one long column would pass the
    // width checks too.
    EXPECT_GT(markers->Chart()->LegendColumns(), 1) << "the legend still uses the width it has";
}

TEST_F(QelTM450WindowsTest, MeasuringWindowShowsTheValuesAndTheLevelStatus)
{
    TOwnedPtr<TTestTM450Device> device(Create<TTestTM450Device>(nullptr, 1, 0));
    auto* meas = dynamic_cast<THARTQelTM450MeasWForm*>(device->ShowDevMeasWin(10, 20, 0, 0));
    ASSERT_NE(meas, nullptr);
    THART_QelTM450* driver = device->TM450Driver();
    THART_GenericMeasBlock* block = driver->MeasBlock();
    block->BeginUpdate();
    // Has more digits than the window shows: 1.23456 must be rounded to "1.235 m", while the
    // current of 12.5 is filled up to "12.50 mA".
    block->SetPV(1.23456f);
    block->SetPVUnit(QStringLiteral("m"));
    block->SetCurrent(12.5f);
    block->EndUpdate();

    struct TCase
    {
        Byte Level;
        TColor Color;
        QString Flags;
    };
    // Only bit 2, Level Lost, changes the colour: 0x02 alone keeps the plain one. Level Lost also
    // comes first in the text although it is the highest of the three bits, as 0x07 shows.
    const std::vector<TCase> cases = {
        {0x00, clBtnFace, ""},
        {0x04, clYellow, "Level Lost"},
        {0x07, clYellow, "Level Lost, Tank Full, Tank Empty"},
        {0x02, clBtnFace, "Tank Empty"},
    };
    for (const TCase& c : cases) {
        // The level flags are in the last status byte, so the other six stay zero and cannot
        // affect the colour or the text.
        SetStatusBytes(driver->TM450Status(), {0, 0, 0, 0, 0, 0, c.Level});
        // The values are set once before the loop and only the status changes, so each round
        // refreshes the window explicitly before reading it.
        meas->UpdateMeasValueInWindow();
        EXPECT_EQ(meas->PrimaryValueStaticText()->text(), "1.235 m");
        EXPECT_EQ(meas->CurrentValueStaticText()->text(), "12.50 mA");
        EXPECT_EQ(meas->PrimaryValueColor(), c.Color) << int(c.Level);
        EXPECT_EQ(meas->PrimaryValueStaticText()->toolTip(), c.Flags) << int(c.Level);
        EXPECT_EQ(meas->StatusStaticText()->text(), c.Flags) << int(c.Level);
    }
    // The status label carries the text but stays hidden, so the user sees the flags through the
    // tool tip of the primary value.
    EXPECT_TRUE(meas->StatusStaticText()->isHidden());
}
