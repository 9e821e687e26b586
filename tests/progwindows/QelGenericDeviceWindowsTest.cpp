// The maker-generic device object and its windows: the measuring window's values and captions from the maker
// measurement block, the status window's 16 status and 16 error bits and its roll-outs, the status-window
// messages between the two windows and the device object, and the window factory's life cycle (windows made
// through the device object and freed with it, whichever goes first).
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "progwindows/HARTQelGenericMeasWindowForms.h"
#include "progwindows/HARTQelY310MeasWindowForms.h"
#include "progwindows/HARTQelY310TrendWinForms.h"
#include "progwindows/QelGenStatusAndErrorForms.h"
#include "progwindows/QelGenericDeviceWindows.h"

#include "controls/MyTriangle.h"
#include "controls/RollOut.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/HARTQelY310.h"
#include "drivers/QelDriverTestSupport.h"
#include "hart/BaseHARTNetwork.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"

#include "platform_ui/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A network whose devices are maker-generic device objects.
class TQelTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TDev_HartQelGeneric>(this, MyID(), DevID);
    }
};

class QelGenericWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterQelGenericDeviceWindows(); }
    void TearDown() override
    {
        UnRegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"));
        UnRegisterDevWindowFactory(QStringLiteral("QelY310_Device"));
    }
};

void FillBlock(THART_QelGenericMeasBlock* Block, Single Percent)
{
    Block->BeginUpdate();
    Block->SetPV(4.56789f);
    Block->SetPVUnit(QStringLiteral("m"));
    Block->SetCurrent(14.25f);
    Block->SetLEV(3.21f);
    Block->SetLEVUnit(QStringLiteral("m"));
    Block->SetLEVPercent(Percent);
    Block->SetTOT1(1234.5);
    Block->SetTOT2(67.0626);
    Block->SetTOTUnit(QStringLiteral("m3"));
    Block->SetES({0x0002, 0x0001});
    Block->EndUpdate();
}

} // namespace

TEST_F(QelGenericWindowsTest, MeasuringWindowShowsTheMakerBlock)
{
    TOwnedPtr<THART_QelGeneric> driver(Create<THART_QelGeneric>(nullptr));
    IdentifyQelDevice(driver.get(), 3, 0x00ABCD);
    driver->SetTag(QStringLiteral("SILO"));
    TOwnedPtr<THARTQelGenericMeasWForm> window(Create<THARTQelGenericMeasWForm>(driver.get(), 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(window->Caption(), "Node [01] - [97.03.00ABCD] SILO");
    auto* block = driver->GetMeasBlock();
    FillBlock(block, 50.5f);

    TScopedClock clock([] { return 46000.25; });
    window->UpdateMeasValueInWindow();
    EXPECT_EQ(window->LastUpdateStaticText()->text(), "06:00:00");
    EXPECT_EQ(window->PrimaryValueStaticText()->text(), "4.568 m");
    EXPECT_EQ(window->CurrentValueStaticText()->text(), "14.25 mA");
    EXPECT_EQ(window->LevelValueStaticText()->text(), "3.2100 m; 50.50%");
    EXPECT_EQ(window->LevelProgressBar()->value(), 50);
    EXPECT_EQ(window->LevelProgressBar()->format(), "50.50%");
    EXPECT_EQ(window->TOT1TOT2StaticText()->text(), "TOT1: 1234.500, TOT2: 67.063 m3");
    EXPECT_EQ(window->ERStatusStaticText()->text(), block->StatusStateInStr());
    EXPECT_FALSE(window->ERStatusStaticText()->text().isEmpty());
    EXPECT_EQ(window->ERStatusStaticText()->toolTip(), window->ERStatusStaticText()->text());
    EXPECT_EQ(window->MeasurementModeStaticText()->text(), "Level");
    EXPECT_FALSE(window->RelayBoxOn());

    // The relay group follows the block.
    block->SetRelayPresentState(true);
    window->UpdateMeasValueInWindow();
    EXPECT_TRUE(window->RelayBoxOn());
    EXPECT_EQ(window->RelayStateStaticText()->text(), block->RelayStateInStr());
}

TEST_F(QelGenericWindowsTest, LevelBarAndItsOutOfRangeMarks)
{
    TOwnedPtr<THART_QelGeneric> driver(Create<THART_QelGeneric>(nullptr));
    TOwnedPtr<THARTQelGenericMeasWForm> window(Create<THARTQelGenericMeasWForm>(driver.get(), 1, 0, 0, 0, 0, 0));
    struct TCase
    {
        Single Percent;
        int Bar;
        bool Over;
        bool Less;
    };
    // Half-way percentages go to the even neighbour; the bar stops at its ends.
    const TCase cases[] = {{100.0f, 100, false, false}, {100.1f, 100, true, false}, {-0.1f, 0, false, true},
                           {0.0f, 0, false, false},     {51.5f, 52, false, false},  {52.5f, 52, false, false},
                           {130.0f, 100, true, false}};
    for (const TCase& c : cases) {
        FillBlock(driver->GetMeasBlock(), c.Percent);
        window->UpdateMeasValueInWindow();
        EXPECT_EQ(window->LevelProgressBar()->value(), c.Bar) << c.Percent;
        EXPECT_EQ(window->Over100Percent()->StateOn(), c.Over) << c.Percent;
        EXPECT_EQ(window->Less0Percent()->StateOn(), c.Less) << c.Percent;
    }
    EXPECT_EQ(window->Over100Percent()->TriangleDirection(), tdTriangleRight);
    EXPECT_EQ(window->Less0Percent()->TriangleDirection(), tdTriangleLeft);
    EXPECT_EQ(window->Over100Percent()->toolTip(), "Over 100%");
    EXPECT_EQ(window->Less0Percent()->toolTip(), "Less 0%");
}

TEST_F(QelGenericWindowsTest, StatusWindowShowsSixteenStatusAndSixteenErrorBits)
{
    TOwnedPtr<TQelGenDeviceStatusANDErrorForm> form(Create<TQelGenDeviceStatusANDErrorForm>(nullptr, 1, 2));
    QListWidget* status = form->Status_CheckListBox();
    QListWidget* errors = form->Errors_CheckListBox();
    ASSERT_EQ(status->count(), 16);
    ASSERT_EQ(errors->count(), 16);
    EXPECT_EQ(status->item(0)->text(), "Calc. Mode 0");
    EXPECT_EQ(status->item(10)->text(), "SAP Present/Display present");
    EXPECT_EQ(status->item(15)->text(), "Com Mode 3");
    EXPECT_EQ(errors->item(0)->text(), "No Input signal");
    EXPECT_EQ(errors->item(7)->text(), "AC COM.  Error");
    EXPECT_EQ(errors->item(15)->text(), "Sensor Cal. Error");
    EXPECT_FALSE(status->isEnabled());
    EXPECT_FALSE(errors->isEnabled());
    EXPECT_TRUE(form->DeviceErrors_Roll()->Collapsed());
    EXPECT_FALSE(form->DeviceStatus_Roll()->Collapsed());
    EXPECT_EQ(form->DeviceErrors_Roll()->Caption(), "Errors");
    EXPECT_EQ(form->DeviceStatus_Roll()->Caption(), "Status");

    const Word statusWord = 0x8001 | (1u << 7);
    const Word errorWord = (1u << 0) | (1u << 9);
    form->SetDeviceErrorAndStatus({errorWord, statusWord});
    for (int i = 0; i < 16; ++i) {
        const bool statusSet = (statusWord >> i) & 1;
        const bool errorSet = (errorWord >> i) & 1;
        EXPECT_EQ(status->item(i)->checkState() == Qt::Checked, statusSet) << i;
        EXPECT_EQ(errors->item(i)->checkState() == Qt::Checked, errorSet) << i;
        EXPECT_EQ(form->StatusRowColor(i), statusSet ? clLime : clNone) << i;
        EXPECT_EQ(form->ErrorRowColor(i), errorSet ? (i < 8 ? clRed : clYellow) : clNone) << i;
    }
    // The collapsed error roll-out signals its ticked rows in red, although the row of bit 9 is yellow;
    // the expanded status roll-out keeps the plain button.
    EXPECT_EQ(form->DeviceErrors_Roll()->ButtonColor(), clRed);
    EXPECT_EQ(form->DeviceStatus_Roll()->ButtonColor(), clBtnFace);
    form->CollapseStatusFields();
    EXPECT_EQ(form->DeviceStatus_Roll()->ButtonColor(), clLime);
    form->ExpandErrorFields();
    EXPECT_EQ(form->DeviceErrors_Roll()->ButtonColor(), clBtnFace);

    // Cleared words: nothing ticked, plain buttons.
    form->CollapseAllFields();
    form->SetDeviceErrorAndStatus({0, 0});
    EXPECT_EQ(form->DeviceErrors_Roll()->ButtonColor(), clBtnFace);
    EXPECT_EQ(form->DeviceStatus_Roll()->ButtonColor(), clBtnFace);
    EXPECT_EQ(form->ErrorRowColor(9), clNone);
}

TEST_F(QelGenericWindowsTest, CollapseAllFollowsTheRollOuts)
{
    TOwnedPtr<TQelGenDeviceStatusANDErrorForm> form(Create<TQelGenDeviceStatusANDErrorForm>(nullptr, 1, 2));
    form->Show();
    QCheckBox* collapseAll = form->Collapse_CheckBox();
    EXPECT_FALSE(collapseAll->isChecked());
    form->CollapseStatusFields();
    EXPECT_TRUE(form->AllFieldsCollapsed());
    EXPECT_TRUE(collapseAll->isChecked());
    // The user opens one roll-out with its button.
    form->DeviceErrors_Roll()->Button()->click();
    EXPECT_FALSE(form->DeviceErrors_Roll()->Collapsed());
    EXPECT_FALSE(collapseAll->isChecked());
    // A click on "Collapse all" collapses both; a second one expands both.
    collapseAll->click();
    EXPECT_TRUE(form->AllFieldsCollapsed());
    EXPECT_TRUE(form->Errors_CheckListBox()->isHidden());
    collapseAll->click();
    EXPECT_TRUE(form->AllFieldsExpanded());
    EXPECT_FALSE(form->Errors_CheckListBox()->isHidden());
}

TEST_F(QelGenericWindowsTest, RefreshButtonFollowsTheRefreshState)
{
    TOwnedPtr<TQelGenDeviceStatusANDErrorForm> form(Create<TQelGenDeviceStatusANDErrorForm>(nullptr, 1, 2));
    int refreshes = 0;
    form->OnRefreshEvent = [&](TObject*, Integer, Integer) { ++refreshes; };
    EXPECT_TRUE(form->RefreshGomb()->isEnabled());
    form->RefreshGomb()->click();
    EXPECT_EQ(refreshes, 1);
    form->SetRefreshEnabled(false);
    EXPECT_FALSE(form->RefreshGomb()->isEnabled());
    form->DoRefreshEvent();
    EXPECT_EQ(refreshes, 1);
}

// ---------------------------------------------------------------------------------------------------------
// The device object with its windows

TEST_F(QelGenericWindowsTest, TheDeviceObjectIsTheMakersGenericOne)
{
    TOwnedPtr<TDev_HartQelGeneric> device(Create<TDev_HartQelGeneric>(nullptr, 1, 0));
    EXPECT_EQ(device->GetClassName(), "QelGeneric_Device");
    EXPECT_EQ(device->GetParameterListResourceName(), "DevQelGeneric_ParameterList");
    EXPECT_TRUE(device->IsDevicePossibleSaveANDLoadSettings());
    EXPECT_TRUE(device->IsDeviceHasStatusWindow());
    EXPECT_NE(dynamic_cast<THART_QelGeneric*>(device->DeviceHARTEngine()), nullptr);

    // The families keep its windows.
    TOwnedPtr<TDev_HartQelLN330> ln330(Create<TDev_HartQelLN330>(nullptr, 1, 1));
    auto* meas = dynamic_cast<THARTQelGenericMeasWForm*>(ln330->ShowDevMeasWin(0, 0, 0, 0));
    ASSERT_NE(meas, nullptr);
    EXPECT_EQ(meas->Owner(), ln330->DeviceHARTEngine());
}

TEST_F(QelGenericWindowsTest, TheY310sMeasuringWindowShowsItsExtendedAnswerAndNoLevelPercentage)
{
    TOwnedPtr<TDev_HartQelY310> device(Create<TDev_HartQelY310>(nullptr, 1, 2));
    auto* driver = dynamic_cast<THART_QelY310*>(device->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    IdentifyQelDevice(driver, 12);
    auto* meas = dynamic_cast<THARTQelY310MeasWForm*>(device->ShowDevMeasWin(0, 0, 0, 0));
    ASSERT_NE(meas, nullptr);
    EXPECT_EQ(meas->Owner(), driver);

    // Its polling answer, command 141: the maker words (level mode), warning bits, PV, base value, level and
    // distance, totalisers, the sensor temperature (degC), the loop current and the two extended bytes.
    const TBytes answer = ES(0, 0x0001) + U16(0) + TBytes{45} + FloatBytes(4.69f) + TBytes{45} + FloatBytes(5.31f)
                          + TBytes{45} + FloatBytes(4.69f) + FloatBytes(5.31f) + TBytes{41} + FloatBytes(12.5f)
                          + FloatBytes(0.5f) + TBytes{32} + FloatBytes(18.4f) + FloatBytes(11.504f) + TBytes{0, 0};
    ASSERT_TRUE(driver->RdDeviceVariablesExt_Y310_CMD141());
    ASSERT_EQ(FeedAnswer(driver, 141, answer), cerr_OK);
    meas->UpdateMeasValueInWindow();
    EXPECT_EQ(meas->PrimaryValueStaticText()->text(), QStringLiteral("4.690 m"));
    EXPECT_EQ(meas->MeasurementModeStaticText()->text(), QStringLiteral("Level"));
    EXPECT_EQ(meas->CurrentValueStaticText()->text(), QStringLiteral("11.50 mA"));
    EXPECT_EQ(meas->SensorTempValueStaticText()->text(), QStringLiteral("18.4 \u00B0C"));
    EXPECT_EQ(meas->ERStatusStaticText()->text(), QStringLiteral("Ok"));
    EXPECT_EQ(meas->ERStatusStaticText()->toolTip(), QStringLiteral("Ok"));
    // The answer carries no level percentage, so the window has no field for one.
    EXPECT_TRUE(meas->TOT1TOT2StaticText()->isHidden());
    EXPECT_TRUE(meas->findChildren<QProgressBar*>().isEmpty());
    // Its trend window is its own, with the signal-to-noise ratio of parameter 74.
    EXPECT_NE(dynamic_cast<THARTQelY310TrendWindow*>(device->ShowDevTrendWin()), nullptr);
}

TEST_F(QelGenericWindowsTest, StatusWindowOpenedAndClosedFromTheMeasuringWindow)
{
    TOwnedPtr<TDev_HartQelGeneric> device(Create<TDev_HartQelGeneric>(nullptr, 1, 0));
    auto* meas = dynamic_cast<THARTQelGenericMeasWForm*>(device->ShowDevMeasWin(10, 20, 0, 0));
    ASSERT_NE(meas, nullptr);
    EXPECT_EQ(meas->Owner(), device->DeviceHARTEngine());
    EXPECT_EQ(meas->MyConnetedID().MyDevHandleID, device.get());
    EXPECT_EQ(device->ShowDevMeasWin(0, 0, 0, 0), meas);
    meas->Show();

    // The user ticks "Show Device Status window": the device object makes and shows its status window.
    meas->DeviceStatusCheckBox()->click();
    auto* status = dynamic_cast<TQelGenDeviceStatusANDErrorForm*>(device->DeviceStatusWin());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Owner(), device.get());
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0), 1);
    EXPECT_TRUE(meas->DeviceStatusWinOn());

    // The user closes the status window itself: once the close has completed the box clears and the window
    // is gone from the device object.
    QPointer<TQelGenDeviceStatusANDErrorForm> statusAlive(status);
    status->Close();
    EXPECT_TRUE(meas->DeviceStatusCheckBox()->isChecked());
    Settle();
    EXPECT_FALSE(meas->DeviceStatusCheckBox()->isChecked());
    EXPECT_FALSE(statusAlive);
    EXPECT_EQ(device->DeviceStatusWin(), nullptr);
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0), 0);

    // Opened again and closed from the measuring window.
    meas->DeviceStatusCheckBox()->click();
    statusAlive = dynamic_cast<TQelGenDeviceStatusANDErrorForm*>(device->DeviceStatusWin());
    ASSERT_TRUE(statusAlive);
    meas->DeviceStatusCheckBox()->click();
    EXPECT_FALSE(statusAlive);
    EXPECT_EQ(device->DeviceStatusWin(), nullptr);
    Settle();
}

TEST_F(QelGenericWindowsTest, WindowsGoWithTheDeviceObjectWhicheverCloseComesFirst)
{
    // The device object freed with both windows open.
    {
        TDev_HartQelGeneric* device = Create<TDev_HartQelGeneric>(nullptr, 1, 0);
        QPointer<QWidget> meas(dynamic_cast<QWidget*>(device->ShowDevMeasWin(0, 0, 0, 0)));
        device->ShowDevStatusWin();
        QPointer<QWidget> status(dynamic_cast<QWidget*>(device->DeviceStatusWin()));
        ASSERT_TRUE(meas && status);
        meas->show();
        Free(device);
        EXPECT_FALSE(meas);
        EXPECT_FALSE(status);
        Settle();
    }
    // The user closes the windows first, then the device object goes.
    {
        TDev_HartQelGeneric* device = Create<TDev_HartQelGeneric>(nullptr, 1, 0);
        auto* measForm = dynamic_cast<TGenericMeasWForm*>(device->ShowDevMeasWin(0, 0, 0, 0));
        QPointer<QWidget> meas(measForm);
        measForm->Show();
        device->ShowDevStatusWin();
        QPointer<QWidget> status(dynamic_cast<QWidget*>(device->DeviceStatusWin()));
        dynamic_cast<TCustomForm*>(status.data())->Close();
        measForm->Close();
        Settle();
        EXPECT_FALSE(status);
        EXPECT_EQ(device->DeviceStatusWin(), nullptr);
        // A closed measuring window only hides: the device object keeps it until it is closed through it.
        EXPECT_TRUE(meas);
        EXPECT_FALSE(meas->isVisible());
        Free(device);
        EXPECT_FALSE(meas);
    }
    // The device object goes while its status window, closed by the user, waits to free itself.
    {
        TDev_HartQelGeneric* device = Create<TDev_HartQelGeneric>(nullptr, 1, 0);
        device->ShowDevStatusWin();
        auto* statusForm = dynamic_cast<TQelGenDeviceStatusANDErrorForm*>(device->DeviceStatusWin());
        QPointer<QWidget> status(statusForm);
        statusForm->Hide();
        // The close message as it arrives after the close: the window tells its owner and frees itself later.
        statusForm->Perform(WM_STATUSWIN_CLOSED, 0, 0);
        EXPECT_TRUE(status);
        Free(device);
        EXPECT_FALSE(status);
        Settle();
    }
    // Closed through the device object.
    {
        TOwnedPtr<TDev_HartQelGeneric> device(Create<TDev_HartQelGeneric>(nullptr, 1, 0));
        QPointer<QWidget> meas(dynamic_cast<QWidget*>(device->ShowDevMeasWin(0, 0, 0, 0)));
        device->CloseDevMeasWin();
        EXPECT_FALSE(meas);
        EXPECT_EQ(device->DeviceMeasWin(), nullptr);
        device->ShowDevStatusWin();
        QPointer<QWidget> status(dynamic_cast<QWidget*>(device->DeviceStatusWin()));
        device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 0, 0);
        EXPECT_FALSE(status);
        Settle();
    }
}

TEST_F(QelGenericWindowsTest, WithoutARegisteredFactoryTheDeviceMakesNoWindows)
{
    UnRegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"));
    TOwnedPtr<TDev_HartQelGeneric> device(Create<TDev_HartQelGeneric>(nullptr, 1, 0));
    EXPECT_EQ(device->ShowDevMeasWin(0, 0, 0, 0), nullptr);
    EXPECT_EQ(device->ShowDevTrendWin(), nullptr);
    // The status window is required of a maker device: its absence is an error the message window swallows.
    EXPECT_ANY_THROW(device->ShowDevStatusWin());
}

TEST_F(QelGenericWindowsTest, TheWindowsFollowTheDriversAnswers)
{
    TOwnedPtr<TQelTestNetwork> net(Create<TQelTestNetwork>(nullptr, 4));
    TOwnedPtr<THART_QelGeneric> identified(Create<THART_QelGeneric>(nullptr));
    IdentifyQelDevice(identified.get(), 99, 0x000102);
    ASSERT_EQ(net->AddDetectedDevice(identified.get()), 0);
    auto* device = dynamic_cast<TDev_HartQelGeneric*>(net->GetDevice_(0));
    ASSERT_NE(device, nullptr);
    THART_Generic* driver = device->DeviceHARTEngine();
    auto* meas = dynamic_cast<THARTQelGenericMeasWForm*>(device->ShowDevMeasWin(0, 0, 0, 0));
    ASSERT_NE(meas, nullptr);
    device->ShowDevStatusWin();
    auto* status = dynamic_cast<TQelGenDeviceStatusANDErrorForm*>(device->DeviceStatusWin());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Caption(), "Device Status... ( Node [04] - [97.63.000102] )");

    // An answer carries the maker's words into the status window.
    auto* qelDriver = dynamic_cast<THART_QelGeneric*>(driver);
    ASSERT_TRUE(qelDriver->EnterExit(0, QelRemoteEnter));
    ASSERT_EQ(TakeRequest(qelDriver).Cmd, 130);
    ASSERT_EQ(FeedAnswer(driver, 130, ES(0x0200, 0x0011)), cerr_OK);
    EXPECT_EQ(status->DeviceErrorAndStatus(), (THART_ERRSTAT{0x0200, 0x0011}));
    EXPECT_EQ(status->ErrorRowColor(9), clYellow);

    // With the measuring option the window takes the universal and the maker's measured-value answers only (its
    // "Last update:" shows the time of a refresh once the block holds a value read).
    device->SetUpdateSettingOptions({uAutoUpdateMeasWinFields});
    driver->MeasBlock()->SetPV(1.5f);
    double now = 46000.0;
    TScopedClock clock([&] { return now; });
    const struct
    {
        Word Command;
        bool Refreshes;
    } cases[] = {{128, true}, {129, true}, {1, true}, {48, false}, {130, false}};
    for (const auto& c : cases) {
        now += 1.0 / 86400;
        const QString expected = FormatDateTime(QStringLiteral("hh:nn:ss"), now);
        driver->SetReceivedTransmittedCmdNum(c.Command, c.Command);
        device->UpdateDevMeasWinFields();
        EXPECT_EQ(meas->LastUpdateStaticText()->text() == expected, c.Refreshes) << c.Command;
    }

    // The device's last error text switches the window's error display.
    device->UpdateDevMeasWinErrorMode(QStringLiteral("No answer"));
    EXPECT_TRUE(meas->DeviceErrorModeOn());
    EXPECT_EQ(meas->MeasurementsColor(), clRed);
    device->UpdateDevMeasWinErrorMode(QStringLiteral("OK!"));
    EXPECT_FALSE(meas->DeviceErrorModeOn());
    EXPECT_EQ(meas->MeasurementsColor(), clBtnFace);

    // "Refresh" reads the status words only while the network is idle.
    std::vector<TSystemStatus> started;
    net->OnOneDeviceCMDStart = [&](TObject*, Byte, Byte, TSystemStatus s) { started.push_back(s); };
    net->SetSystemStatus(sys_stat_ReadSettings);
    EXPECT_FALSE(status->RefreshGomb()->isEnabled());
    status->DoRefreshEvent();
    EXPECT_TRUE(started.empty());
    net->SetSystemStatus(sys_stat_IDLE);
    EXPECT_TRUE(status->RefreshGomb()->isEnabled());
    status->RefreshGomb()->click();
    EXPECT_EQ(started, std::vector<TSystemStatus>{sys_stat_GetDevSTATUS});
    net->CancelSingleBatch();
    Settle();
}
