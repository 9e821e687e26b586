// The program's network engine scanning a line of the maker's devices and a foreign one: each supported
// device gets its family's device object, the foreign one is reported as not supported and never listed.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelY310.h"
#include "shell/HARTNetwork.h"

namespace {

class HARTNetworkFactoryE2ETest : public TNetworkE2ETest
{
protected:
    // The program's engine in place of the test network, on the same transport.
    void StartShell()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->SetComEngine(nullptr);
        Shell.reset(Create<THARTNetwork>(nullptr, 1));
        Shell->SetComEngine(Com.get());
        Shell->SetOnlyFirstDetect(false);
        Shell->OnDeviceSearchingProgress = [this](TObject*, Integer position, Integer, TFoundTypes state,
                                                  const QString&) {
            if (state == f_found_but_not_supported)
                NotSupported.push_back(position);
        };
    }

    void TearDown() override
    {
        Shell.reset();
        TNetworkE2ETest::TearDown();
    }

    bool WaitShellIdle()
    {
        return WaitFor([this] { return !Shell->GetDetectingIsProgress(); })
               && WaitFor([this] { return Shell->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE; });
    }

    TOwnedPtr<THARTNetwork> Shell;
    std::vector<Integer> NotSupported;
};

} // namespace

TEST_F(HARTNetworkFactoryE2ETest, ScanGivesEachMakerDeviceItsClassAndSkipsTheForeignOne)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("foreign"), 2, 0x000999);
    AddDevice(QStringLiteral("lp330"), 3, 0x000332);
    AddDevice(QStringLiteral("y310"), 4, 0x000310);
    ASSERT_NO_FATAL_FAILURE(StartShell());

    Shell->Detect(5);
    ASSERT_TRUE(WaitShellIdle());

    ASSERT_EQ(Shell->GetDeviceCount(), 3);
    auto* ln330 = dynamic_cast<TDev_HartQelLN330*>(Shell->GetDevice_(0));
    auto* lp330 = dynamic_cast<TDev_HartQelLP330*>(Shell->GetDevice_(1));
    auto* y310 = dynamic_cast<TDev_HartQelY310*>(Shell->GetDevice_(2));
    ASSERT_NE(ln330, nullptr);
    ASSERT_NE(lp330, nullptr);
    ASSERT_NE(y310, nullptr);
    EXPECT_NE(dynamic_cast<THART_QelLN330*>(ln330->DeviceHARTEngine()), nullptr);
    EXPECT_NE(dynamic_cast<THART_QelLP330*>(lp330->DeviceHARTEngine()), nullptr);
    EXPECT_NE(dynamic_cast<THART_QelY310*>(y310->DeviceHARTEngine()), nullptr);
    // The scan copied the identity it read into the family driver, and the index each has in the list.
    EXPECT_EQ(ln330->DeviceHARTEngine()->GetDeviceIDData().DevID, 0x000331u);
    EXPECT_EQ(y310->DeviceHARTEngine()->GetDeviceIDData().DevID, 0x000310u);
    EXPECT_EQ(lp330->MyDevID(), 1);
    EXPECT_EQ(y310->MyDevID(), 2);

    EXPECT_EQ(NotSupported, std::vector<Integer>{2});
    EXPECT_EQ(Log.CountStarting(QStringLiteral("SYS|Found device (26.81.000999)..., but not supported!")), 1)
        << Log.Rows.join(QLatin1Char('\n')).toStdString();
}
