// The measuring and status windows of the LN330, LP330 and Y310: the Lx330 totaliser text, the LN330's
// simulation notice, and the families' status bit texts and colours; the device objects' factories make them.
#include "progwindows/QelEchoMapFamilyWindows.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/QelDriverTestSupport.h"
#include "platform/ui/UITimers.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "support/TestSupport.h"
#include "trends/ui/GenMarkersForms.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>

namespace {

// Checks the family windows on device objects created without a network. A test finds a family's
// window factory by its device class name, has it make a window for the device object, and reads
// texts, colours or geometry from that window. Measured data reaches the window through the
// driver's measurement block, filled directly or by a fed answer. The fixture registers the
// factories before a test and removes them by name afterwards, so the registry does not carry over
// into the next one.
struct QelEchoMapFamilyWindowsTest : ::testing::Test
{
    void SetUp() override { RegisterQelGenericDeviceWindows(); }
    void TearDown() override
    {
        // Registration is one call but removal goes name by name, so a family added there needs
        // its class name here too.
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(QelEchoMapFamilyWindowsTest, TheLN330MarksASimulatedValue)
{
    TOwnedPtr<TDev_HartQelLN330> device(Create<TDev_HartQelLN330>(nullptr, 1, 1));
    IdentifyQelDevice(device->DeviceHARTEngine(), 3);
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelLN330_Device"));
    ASSERT_TRUE(factory && factory->CreateMeasWindow);
    auto* window = dynamic_cast<THARTQelLN330MeasWForm*>(factory->CreateMeasWindow(device.get(), 0, 0, 300, 400));
    ASSERT_NE(window, nullptr);
    THART_Generic* driver = device->DeviceHARTEngine();
    auto* block = dynamic_cast<THART_QelGenericMeasBlock*>(driver->MeasBlock());
    ASSERT_NE(block, nullptr);
    // The totals go straight into the block, since the answer fed below carries only the two
    // status words.
    block->BeginUpdate();
    block->SetTOT1(12.5);
    block->SetTOT2(3);
    block->SetTOTUnit(QStringLiteral("m3"));
    block->EndUpdate();

    // Status bit 5: the device simulates.
    auto* ln330 = dynamic_cast<THART_QelLN330*>(driver);
    // ClearTOT1 serves as a carrier here: its request is taken off the driver and answered by
    // hand, error word 0 and status word 0x0020, which is 1 << 5. The total stays at 12.5 in the
    // block.
    ASSERT_TRUE(ln330 && ln330->ClearTOT1());
    TakeRequest(driver);
    ASSERT_EQ(FeedAnswer(driver, 137, ES(0, 0x0020)), cerr_OK);
    window->UpdateMeasValueInWindow();
    EXPECT_EQ(window->TOT1TOT2StaticText()->text(), "TOT1: 12.500; TOT2: 3.000 m3");
    // The window is never shown in this test, so isVisible would be false in either state;
    // isHidden reads the label's own flag.
    EXPECT_FALSE(window->SimModeOnBlinkingInfoMsgLabel()->isHidden());
    EXPECT_TRUE(window->BlinkingTimer()->Enabled());
    EXPECT_EQ(window->BlinkingTimer()->Interval(), 800u);
    EXPECT_TRUE(window->PrimaryValueStaticText()->toolTip().startsWith("Simulation mode active!"));
    EXPECT_EQ(window->PrimaryValueStaticText()->palette().color(QPalette::Window), QColor(Qt::yellow));
    // Each tick toggles the notice.
    window->BlinkingTimerTick();
    EXPECT_TRUE(window->SimModeOnBlinkingInfoMsgLabel()->isHidden());
    window->BlinkingTimerTick();
    EXPECT_FALSE(window->SimModeOnBlinkingInfoMsgLabel()->isHidden());
    // The simulation ends: no notice, no hint, the window's colour.
    ASSERT_TRUE(ln330->ClearTOT1());
    TakeRequest(driver);
    ASSERT_EQ(FeedAnswer(driver, 137, ES(0, 0)), cerr_OK);
    window->UpdateMeasValueInWindow();
    EXPECT_TRUE(window->SimModeOnBlinkingInfoMsgLabel()->isHidden());
    EXPECT_FALSE(window->BlinkingTimer()->Enabled());
    EXPECT_EQ(window->PrimaryValueStaticText()->toolTip(), "");
    // This window came straight from the factory, so the test frees it itself, while the device it
    // reads from still exists.
    window->FreeWindow();
}

// The device windows are the main window's own: they stay over it. The measuring window stays whole on the
// screen also when "Show Device info window" makes it taller at the screen's bottom edge.
TEST_F(QelEchoMapFamilyWindowsTest, DeviceWindowsStayOverTheMainWindowAndOnTheScreen)
{
    QWidget main;
    main.setWindowTitle(QStringLiteral("main"));
    // The previous main form is kept because main is a local widget; the application must not go
    // on pointing to it after the test.
    QWidget* before = ApplicationMainForm();
    SetApplicationMainForm(&main);
    main.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TOwnedPtr<TDev_HartQelLN330> device(Create<TDev_HartQelLN330>(nullptr, 1, 1));
    IdentifyQelDevice(device->DeviceHARTEngine(), 3);
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelLN330_Device"));
    ASSERT_TRUE(factory && factory->CreateMeasWindow);
    auto* meas = dynamic_cast<THARTQelLN330MeasWForm*>(factory->CreateMeasWindow(device.get(), 0, 0, 300, 400));
    ASSERT_NE(meas, nullptr);
    meas->Show();
    WaitUntil([&] { return meas->isVisible(); });
    EXPECT_EQ(meas->parentWidget(), &main);
    // A widget with a parent is normally embedded in it; the Qt::Window flag keeps it a top-level
    // window that stays above its parent.
    EXPECT_TRUE(meas->isWindow());
    EXPECT_TRUE(meas->windowFlags() & Qt::Window);
    // At the bottom edge of the work area.
    const int top = area.bottom() + 1 - meas->frameGeometry().height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 above. With a work area
    // of rows 0 to 1039 and a frame 440 high, top is 600 and the frame covers rows 600 to 1039.
    meas->move(meas->x(), top);
    // The window system may carry out a move later, so the starting height is taken only once the
    // frame has arrived.
    WaitUntil([&] { return meas->frameGeometry().top() == top; });
    const int height = meas->height();
    // The click goes near the left edge, onto the box itself: the default centre point can miss,
    // as a check box reacts only over its indicator and text.
    QTest::mouseClick(meas->DeviceInfoCheckBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, meas->DeviceInfoCheckBox()->height() / 2));
    ASSERT_TRUE(meas->DeviceInfoBoxOn());
    // The frame already touches the bottom edge, so growing alone would push it off the screen; it
    // has to move up as well.
    WaitUntil([&] { return meas->height() > height && area.contains(meas->frameGeometry()); });
    EXPECT_GT(meas->height(), height) << "the device box makes it taller";
    EXPECT_TRUE(area.contains(meas->frameGeometry()))
        << meas->frameGeometry().top() << ".." << meas->frameGeometry().bottom() << " in " << area.bottom();

    // The status and trend windows are made through the device object, which holds on to them, so
    // only meas is freed by hand at the end.
    device->ShowDevStatusWin(true);
    auto* status = dynamic_cast<QWidget*>(device->DeviceStatusWin());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->parentWidget(), &main);
    ASSERT_NE(device->ShowDevTrendWin(), nullptr);
    auto* trend = dynamic_cast<QWidget*>(device->DeviceTrendWin());
    ASSERT_NE(trend, nullptr);
    EXPECT_EQ(trend->parentWidget(), &main);
    WaitUntil(
        [&] { return area.contains(status->frameGeometry()) && area.contains(trend->frameGeometry()); });
    for (QWidget* window : {status, trend})
        EXPECT_TRUE(area.contains(window->frameGeometry())) << window->windowTitle().toStdString();
    // These two forms belong to no device, yet they too must take the main window as parent when
    // shown.
    TOwnedPtr<TOscilloscopeForm> oscilloscope(Create<TOscilloscopeForm>(nullptr));
    oscilloscope->Show();
    EXPECT_EQ(oscilloscope->parentWidget(), &main);
    TOwnedPtr<TGenMarkersForm> markers(Create<TGenMarkersForm>(nullptr, 1, 0));
    markers->Show();
    EXPECT_EQ(markers->parentWidget(), &main);

    // The main window going leaves them to their owners.
    SetApplicationMainForm(before);
    // Qt deletes a widget's remaining children with it, so windows that have other owners must be
    // detached before the main window goes. The list type is spelled out because the pointers
    // differ in type.
    for (QWidget* window : std::initializer_list<QWidget*>{meas, status, trend, oscilloscope.get(), markers.get()})
        EXPECT_EQ(window->parentWidget(), nullptr) << window->windowTitle().toStdString();
    meas->FreeWindow();
}

TEST_F(QelEchoMapFamilyWindowsTest, StatusWindowsShowTheFamiliesBits)
{
    struct Case
    {
        QString Factory;
        int Family; // 0 LN330, 1 LP330, 2 Y310
        QString Error9, Status15;
        // The colour a row takes when its bit is set; clNone means no colour. Bits 14 and 15 tell
        // the families apart: yellow and none for the LN330, none for both on the LP330, yellow
        // for both on the Y310.
        std::array<TColor, 4> Errors; // bits 7, 9, 14, 15
    } cases[] = {
        {"QelLN330_Device", 0, "Echo in blocking range", "Com mode3 is active", {clRed, clYellow, clYellow, clNone}},
        {"QelLP330_Device", 1, "Signal in N.D.B. (Level in the dead band)", "Com mode3 is active",
         {clRed, clYellow, clNone, clNone}},
        {"QelY310_Device", 2, "Signal in N.D.B", "BKG image present", {clRed, clYellow, clYellow, clYellow}},
    };
    for (const Case& c : cases) {
        // The casts give the branches one common pointer type, which the conditional operator
        // needs.
        TOwnedPtr<TDev_HartGeneric> device(
            c.Family == 0   ? static_cast<TDev_HartGeneric*>(Create<TDev_HartQelLN330>(nullptr, 1, 1))
            : c.Family == 1 ? static_cast<TDev_HartGeneric*>(Create<TDev_HartQelLP330>(nullptr, 1, 1))
                            : static_cast<TDev_HartGeneric*>(Create<TDev_HartQelY310>(nullptr, 1, 1)));
        const TDevWindowFactory* factory = FindDevWindowFactory(c.Factory);
        ASSERT_TRUE(factory && factory->CreateStatusWindow);
        auto* window = dynamic_cast<TQelGenDeviceStatusANDErrorForm*>(factory->CreateStatusWindow(device.get()));
        ASSERT_NE(window, nullptr);
        // The list row number equals the bit number. The factory name in the message tells which
        // pass of the loop failed.
        EXPECT_EQ(window->Errors_CheckListBox()->item(9)->text(), c.Error9) << c.Factory.toStdString();
        EXPECT_EQ(window->Status_CheckListBox()->item(15)->text(), c.Status15);
        EXPECT_EQ(window->Status_CheckListBox()->item(5)->text(), "Simulation mode is active");
        // The colour table is read directly, so no status words have to be fed first.
        EXPECT_EQ(window->DeviceErrorArrayColor()[7], c.Errors[0]);
        EXPECT_EQ(window->DeviceErrorArrayColor()[9], c.Errors[1]);
        EXPECT_EQ(window->DeviceErrorArrayColor()[14], c.Errors[2]);
        EXPECT_EQ(window->DeviceErrorArrayColor()[15], c.Errors[3]);
        // Like the text of status bit 5, this colour is the same for the three families and so is
        // not part of the table.
        EXPECT_EQ(window->DeviceStatusArrayColor()[12], clLime);
        window->FreeWindow();
    }
}
