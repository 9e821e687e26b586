// The maker's device objects as the program makes them from a device's identity, for tests whose network must
// open the family windows: nullptr for a device of another maker or a type the maker has no object for.
#pragma once

#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelY320.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <functional>

inline THARTNetworkDeviceObject* CreateMakerFamilyDevice(TTestHARTNetwork* Network, const TDevice& Device, Integer DevID)
{
    if (Device.DevFactID != 151 && Device.DevFactID != 69)
        return nullptr;
    switch (Device.DevTypeID) {
    case 3: return Create<TDev_HartQelLN330>(Network, Network->MyID(), DevID);
    case 4: return Create<TDev_HartQelLP330>(Network, Network->MyID(), DevID);
    case 12: return Create<TDev_HartQelY310>(Network, Network->MyID(), DevID);
    case 236: return Create<TDev_HartQelTM450>(Network, Network->MyID(), DevID);
    case 38716: return Create<TDev_HARTQelY320>(Network, Network->MyID(), DevID);
    default: return nullptr;
    }
}

// A network test that opens the family windows: the windows' factories registered, and taken back at the end.
class TFamilyNetworkE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override { RegisterQelGenericDeviceWindows(); }
    void TearDown() override
    {
        TNetworkE2ETest::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }

    // Detects the one device at address 1 and, for a Y320, reads the factory tables that tell it from a YK320,
    // as the program does before a family window opens.
    void DetectTheFamilyDevice()
    {
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        if (auto* y320 = dynamic_cast<TDev_HARTQelY320*>(Net->GetDevice_(0))) {
            y320->Y320Driver()->PrepareIdentBatch();
            Net->StartSingleBatchCommandList(0, sys_stat_GETDevINFO);
            ASSERT_TRUE(WaitIdle());
        }
    }

    // The network on one device of the family at address 1, with the maker's device objects, the device detected.
    void StartOnTheFamilyDevice(const char* Family, Cardinal DeviceId, TSimHartDevice*& Sim)
    {
        Sim = AddDevice(QString::fromLatin1(Family), 1, DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The device object shows its programming window modally, as the program does; Steps run in it, with Window
    // set to it, once its read at show is over.
    template <class TWindow>
    void InProgrammingWindow(TScriptedDialogs& Dialogs, TWindow*& Window, const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            Window = dynamic_cast<TWindow*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            return mrOk;
        });
        Device()->ShowDevProgWin();
        EXPECT_TRUE(shown);
        Window = nullptr;
    }
    // The user brings the button's page up and clicks it; the exchange it starts is over on return.
    void ClickAndWait(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        ShowPageOf(Button);
        ASSERT_TRUE(Button->isVisible() && Button->isEnabled()) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
};
