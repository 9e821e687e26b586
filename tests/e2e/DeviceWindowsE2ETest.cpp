// The device windows end to end: an LN330 and a Y310 on the simulated line, polled through their own device
// objects with the real windows. The LN330's measured-value answer carries the level percentage and its
// window shows it; the Y310's polled answer (command 141) carries none, and its window shows what the answer
// does carry, the sensor temperature among it. The windows of both devices, asked for at one spot below the
// screen as the node window asks, open apart and on the screen; so do their trend windows.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevWindowFactory.h"
#include "progwindows/HARTQelGenericMeasWindowForms.h"
#include "progwindows/HARTQelY310MeasWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QRect>
#include <QScreen>

namespace {

class DeviceWindowsE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterQelGenericDeviceWindows();
        LN = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
        Y = AddDevice(QStringLiteral("y310"), 2, 0x000310);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            switch (device.DevTypeID) {
            case 3: return Create<TDev_HartQelLN330>(network, network->MyID(), devID);
            case 12: return Create<TDev_HartQelY310>(network, network->MyID(), devID);
            default: return nullptr;
            }
        };
        Net->Detect(2);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 2);
    }
    void TearDown() override
    {
        TNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"));
        UnRegisterDevWindowFactory(QStringLiteral("QelY310_Device"));
    }
    TDev_HartGeneric* Device(int Index) { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(Byte(Index))); }

    TSimHartDevice* LN = nullptr;
    TSimHartDevice* Y = nullptr;
};

} // namespace

TEST_F(DeviceWindowsE2ETest, EachMeasuringWindowShowsWhatItsDevicesAnswerCarries)
{
    WithSims([&] {
        // 4.69 m in a 0 to 10 m range: 46.90 % of it.
        LN->Output().Lower = 0;
        LN->Output().Upper = 10;
        LN->Dynamic(0).Value = 4.69F;
        Y->Dynamic(0).Value = 4.69F;
        Y->Variable(3)->Value = 18.4F; // the sensor temperature, degC
    });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect spot(area.left() + 10, area.bottom() + 50, 0, 0);
    Net->ShowDeviceMeroAblak(0, spot);
    Net->ShowDeviceMeroAblak(1, spot);
    auto* ln = dynamic_cast<THARTQelGenericMeasWForm*>(Device(0)->DeviceMeasWin());
    auto* y = dynamic_cast<THARTQelY310MeasWForm*>(Device(1)->DeviceMeasWin());
    ASSERT_NE(ln, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(ln->isVisible());
    EXPECT_TRUE(y->isVisible());
    EXPECT_NE(ln->pos(), y->pos());
    EXPECT_TRUE(area.contains(ln->frameGeometry()));
    EXPECT_TRUE(area.contains(y->frameGeometry()));

    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitFor([&] {
        return ln->LevelProgressBar()->text() == QStringLiteral("46.90%")
               && y->SensorTempValueStaticText()->text() == QStringLiteral("18.4 \u00B0C");
    })) << ln->LevelProgressBar()->text().toStdString()
        << " / " << y->SensorTempValueStaticText()->text().toStdString();
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitFor([this] { return !Net->GetPollingStateIsProgress(); }) && WaitIdle());

    EXPECT_EQ(ln->LevelProgressBar()->value(), 47);
    EXPECT_EQ(y->PrimaryValueStaticText()->text(), QStringLiteral("4.690 m"));
    EXPECT_TRUE(y->CurrentValueStaticText()->text().endsWith(QStringLiteral(" mA")));
    EXPECT_EQ(y->ERStatusStaticText()->text(), QStringLiteral("Ok"));
    // No level percentage in the Y310's window: its answer has none to show.
    EXPECT_TRUE(y->findChildren<QProgressBar*>().isEmpty());
    for (const QLabel* label : y->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(y) && label->text().contains(QLatin1Char('%')))
            << label->objectName().toStdString() << ": " << label->text().toStdString();
}

TEST_F(DeviceWindowsE2ETest, TrendWindowsOfTwoDevicesOpenApartOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Net->ShowDeviceTrendAblak(0);
    Net->ShowDeviceTrendAblak(1);
    auto* first = dynamic_cast<QWidget*>(Device(0)->DeviceTrendWin());
    auto* second = dynamic_cast<QWidget*>(Device(1)->DeviceTrendWin());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_NE(first->pos(), second->pos());
    EXPECT_TRUE(area.contains(first->frameGeometry()))
        << area.width() << "x" << area.height() << " / " << first->width() << "x" << first->height();
    EXPECT_TRUE(area.contains(second->frameGeometry()));
}
