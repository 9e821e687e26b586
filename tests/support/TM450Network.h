// A simulated TM450 at polling address 1 on the test's line, detected by the program's network as the maker's
// TM450 device object with the maker's device windows registered; the windows' factories go again at the end. The
// programming window comes up as the device list brings it up: modally, through the device object.
#pragma once

#include "e2e/NetworkE2ESupport.h"

#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>

class TTM450NetworkE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        TNetworkE2ETest::SetUp();
        RegisterQelGenericDeviceWindows();
        Sim = dynamic_cast<TSimTM450Device*>(AddDevice(QStringLiteral("tm450"), 1, 0x000451));
        ASSERT_NE(Sim, nullptr);
        BeforeTheStart();
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevTypeID == 236)
                return Create<TDev_HartQelTM450>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
    }
    void TearDown() override
    {
        TNetworkE2ETest::TearDown();
        for (const char* name :
             {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device", "QelTM450_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }
    // What the simulated device holds before the network starts and detects it.
    virtual void BeforeTheStart() {}

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    TParameterItem* Param(int Number) { return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }

    // The programming window its device object's factory makes, shown without a modal loop; the read at show runs.
    // The caller frees it; null when none came.
    THARTQelTM450PrgWForm* ShowTheProgrammingWindow()
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelTM450_Device"));
        EXPECT_TRUE(factory && factory->CreateProgWindow);
        if (!factory || !factory->CreateProgWindow)
            return nullptr;
        auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(factory->CreateProgWindow(Device()));
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->UpdateDeviceAllFields();
        window->ClearSettingsChanged();
        window->Show();
        EXPECT_TRUE(WaitIdle());
        return window;
    }

    // The device list's "Device settings": the programming window comes up modally and reads the device; Work runs
    // in it once the read is over and gives the result the window closes with. False when no such window came up.
    bool InTheProgrammingWindow(TScriptedDialogs& Dialogs,
                                const std::function<TModalResult(THARTQelTM450PrgWForm*)>& Work)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(Shown);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            shown = true;
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            return Work(window);
        });
        Device()->ShowDevProgWin();
        return shown;
    }

    TSimTM450Device* Sim = nullptr;
};
