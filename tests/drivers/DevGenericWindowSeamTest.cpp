// The network engine reaches a device's measuring and trend windows only through the device object: what it
// asks must arrive at the windows, and a window the user closed must not be reached any more.
#include "drivers/DevGeneric.h"

#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>

namespace {

class TSeamMeasWindow : public IDevMeasWindow
{
public:
    void ShowWindow() override { Showing = true; }
    void CloseWindow() override { Showing = false; }
    bool IsShowing() const override { return Showing; }
    void SetMyDevHandleID(TDev_HartGeneric*) override {}
    void UpdateMeasValueInWindow() override {}
    void SetDeviceErrorModeOn(bool) override {}
    void GetDeviceStatusWinOn() override {}

    bool Showing = false;
};

class TSeamTrendWindow : public IDevTrendWindow
{
public:
    void ShowWindow() override
    {
        Showing = true;
        if (OnTrendWinShow)
            OnTrendWinShow(nullptr);
    }
    void CloseWindow() override {}
    bool IsShowing() const override { return Showing; }
    void SetCloseSettings(TTrendWinCloseSettings Value) override { Settings = Value; }
    TTrendWinCloseSettings CloseSettings() const override { return Settings; }
    void HideWindow() override
    {
        Showing = false;
        if (OnTrendWinHide)
            OnTrendWinHide(nullptr);
    }
    bool FreeWithQuestion() override
    {
        // The window asks its close question; the answer decides whether it goes.
        TTrendWinCloseSettings settings = twcs_WinCloseFree;
        if (OnTrendWinCloseQwery)
            OnTrendWinCloseQwery(nullptr, settings);
        if (settings != twcs_WinCloseFree)
            return false;
        if (OnTrendWinClosed)
            OnTrendWinClosed(nullptr);
        delete this;
        return true;
    }
    void UpdateMeasValues(bool) override {}
    bool IsTrendEmpty() const override { return Empty; }
    QString GetMyConnectedIDInStr() const override { return QStringLiteral("Node [01] Device: (trend)"); }

    bool Showing = false;
    bool Empty = true;
    TTrendWinCloseSettings Settings = twcs_None;
};

class TSeamDevice : public TDev_HartGeneric
{
public:
    using TDev_HartGeneric::TDev_HartGeneric;
    TSeamTrendWindow* Trend = nullptr;

protected:
    IDevMeasWindow* CreateDevMeasWin(Integer, Integer, Integer, Integer) override { return new TSeamMeasWindow; }
    IDevTrendWindow* CreateDevTrendWin() override { return Trend = new TSeamTrendWindow; }
};

class TSeamNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TSeamDevice>(this, MyID(), DevID);
    }
};

} // namespace

TEST(DevGenericWindowSeamTest, TheEngineReachesTheWindowsThroughTheDeviceObject)
{
    TOwnedPtr<TSeamNetwork> net(Create<TSeamNetwork>(nullptr, 1));
    TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
    TDevice identity;
    identity.DevHARTType = 5;
    identity.DevFactID = 0x26;
    identity.DevTypeID = 0x0F;
    identity.DevID = 0x000777;
    identified->SetDeviceIDData(identity);
    ASSERT_EQ(net->AddDetectedDevice(identified.get()), 0);
    auto* device = static_cast<TSeamDevice*>(net->GetDevice_(0));

    // The measuring window is made with no size of its own, shown, and its device joins the polling list.
    net->ShowDeviceMeroAblak(0, QRect(5, 6, 0, 0));
    ASSERT_TRUE(device->HasDevMeasWin());
    EXPECT_TRUE(device->DeviceMeasWin()->IsShowing());
    EXPECT_EQ(net->GetMeasWindowNumbers(), 1);
    ASSERT_NE(net->FoundPollingListItemByDevIndexID(0), nullptr);
    net->HideDeviceMeroAblak(0);
    EXPECT_FALSE(device->HasDevMeasWin());
    EXPECT_EQ(net->FoundPollingListItemByDevIndexID(0), nullptr);

    // The trend window: shown, polled, hidden; its content and its connection text reach the engine.
    net->ShowDeviceTrendAblak(0);
    ASSERT_NE(device->Trend, nullptr);
    EXPECT_EQ(net->GetVisibleTrendWindowNumbers(), 1);
    EXPECT_EQ(net->FoundPollingListItemByDevIndexID(0)->ItemType(), pit_TrendWinItem);
    EXPECT_EQ(device->DevTrendWinCloseSettings(), twcs_WinCloseHide);
    EXPECT_EQ(device->DevTrendWinConnectionText(), QStringLiteral("Node [01] Device: (trend)"));
    device->Trend->Empty = false;
    EXPECT_FALSE(device->IsDevTrendWinEmpty());

    // Freed with unsaved data: the window's own close question goes to the engine's question; Cancel keeps it.
    QStringList questions;
    Integer answer = tca_Cancel;
    net->SetAskUser([&](TObject*, const THARTNetworkQuestion& q) {
        questions << q.Text;
        return answer;
    });
    net->CloseDeviceTrendAblak(0, true);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("(Node [01] Device: (trend))")));
    EXPECT_TRUE(device->HasDevTrendWin());

    // Yes to the engine's question, Yes again to the window's own: the window goes, so does its entry.
    answer = tca_Yes;
    net->CloseDeviceTrendAblak(0, true);
    EXPECT_FALSE(device->HasDevTrendWin());
    EXPECT_EQ(net->GetTrendWindowNumbers(), 0);
    EXPECT_EQ(net->FoundPollingListItemByDevIndexID(0), nullptr);
}
