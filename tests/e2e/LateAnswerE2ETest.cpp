// A device whose every answer comes later than the network waits for it, as the user meets it: the main
// window with a network on the simulator's pseudo-terminal, the simulated LN330 answering 200 ms after each
// request while the transport gives up waiting after 150 ms. The transport repeats each request once the
// wait has run out, so the device answers most requests twice, and the second answer arrives while the next
// request is out. The user detects the device, polls it and reads its settings in the programming window:
// every text and value shown is the one the device sent for it, never the answer to a neighbouring request,
// and every late answer that was passed over is in the log and in the device's lost-answer count.
#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTTypes.h"
#include "parameters/parametercontener.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimQelEchoMapDevices.h"
#include "support/FakeBluetoothDevices.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <iostream>
#include <map>

// The file's own names, apart from those of the files compiled with it.
namespace LateAnswerE2ETestFile {

namespace {

constexpr int AnswerWaitMs = 150;
constexpr int ReplyDelayMs = 200;

const QString PassedOver = QStringLiteral("Answer passed over");

class LateAnswerE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterGenericDeviceWindows();
        RegisterGenericDevicePrgWindow();
        RegisterGenericDeviceStatusWindow();
        RegisterQelGenericDeviceWindows();
        Sim = CreateSimHartDevice(QStringLiteral("ln330"), 1, 0x000331);
        LN = dynamic_cast<TSimLN330Device*>(Sim.get());
        ASSERT_NE(LN, nullptr);
        // Neighbouring settings with values that tell them apart, so that a value taken from the answer to
        // the request before would show.
        for (const auto& [number, value] : DistinctValues())
            LN->SetParameterValue(number, value);
        Line.Attach(Sim.get());
        Host.SetModel(&Line);
        Host.SetReplyDelayMs(ReplyDelayMs);
        Host.Start();
        Port = Host.PortPath();
        ASSERT_NO_FATAL_FAILURE(StartWindow());
        ASSERT_TRUE(AddNetworkOnThePty());
        // The node's log, where every exchange is written.
        Node()->Action(QStringLiteral("Action_LogWindowOnOff"))->trigger();
    }

    void TearDown() override
    {
        if (HasFailure() && Window && Window->NodeNums() > 0 && Node()->LogForm())
            std::cerr << LogRows().join("\n").toStdString() << "\n";
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    static std::map<Byte, double> DistinctValues()
    {
        return {{4, 7.25}, {5, 0.5}, {6, 6.75}, {10, 0.125}, {11, 5.875}, {14, 4.25}, {15, 3.375}, {31, 344.5}};
    }

    // Scans of addresses 1 and 2 with one repeat, the answer wait and the gap short.
    void StartWindow()
    {
        TMainFormStartOptions options;
        options.Arguments = {QStringLiteral("LOG_FORM_ON")};
        options.SettingsFileName = Dir.filePath(QStringLiteral("settings.ini"));
        options.ShowSplash = false;
        options.TranslationsFolder = Dir.filePath(QStringLiteral("none"));
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Port);
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        TNodeNetworkSettingsHolder* defaults = Window->DefaultNetworkSettings();
        defaults->SetSDStartAddress(1);
        defaults->SetSDEndAddress(2);
        defaults->SetMaxRetryCount(1);
        defaults->SetOnlyFirstDetect(false);
        defaults->SetCycleTime(AnswerWaitMs);
        defaults->SetGapTime(20);
        defaults->SetChangedSettings(false);
        Window->show();
    }

    bool AddNetworkOnThePty()
    {
        Dialogs.AnswerModal([this](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
            dialog->ComPortBox()->setCurrentIndex(dialog->ComPortBox()->findData(Port));
            dialog->OKGomb()->click();
            return mrNone;
        });
        return Window->AddNetwork();
    }

    TNodeListForm* Node() const { return Window->GetNodeItem(0)->FNodeForm; }
    THARTNetwork* Net() const { return Node()->HartNetwork(); }
    TDev_HartGeneric* Device() const { return dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(0)); }
    THART_QelGeneric* Driver() const { return dynamic_cast<THART_QelGeneric*>(Device()->DeviceHARTEngine()); }
    QAction* A(const char* Name) const { return Node()->Action(QString::fromLatin1(Name)); }

    bool Idle() const
    {
        return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
               && Net()->ComEngine()->ComState() == cst_IDLE && Node()->isEnabled();
    }
    bool WaitIdle()
    {
        return WaitFor([this] { return Idle(); });
    }

    // "Detect", then the read of the texts that follows it.
    bool Detect()
    {
        A("Action_DeviceDetecting")->trigger();
        return WaitFor([this] { return Node()->RowCount() >= 1 && Node()->RowUsable(0); }) && WaitIdle();
    }

    QString RowText(int Column) const
    {
        const auto* tree = Node()->findChild<QTreeWidget*>();
        return tree && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0)->text(Column) : QString();
    }

    QStringList LogRows() const
    {
        QStringList rows;
        const TComLog& log = Node()->LogForm()->Log();
        for (int i = 0; i < log.Count(); ++i)
            rows << log.Row(i).Message;
        return rows;
    }
    // Rows from the row From on: those telling of a passed-over answer, and the transport's give-ups.
    int PassedOverRows(int From = 0) const { return int(LogRows().mid(From).filter(PassedOver).size()); }
    int NoAnswerRows(int From = 0) const
    {
        return int(LogRows().mid(From).filter(QRegularExpression(QStringLiteral("^No answer!$"))).size());
    }

    double SimParameter(Byte Number)
    {
        double value = 0;
        Host.WithModelLocked([&] { value = LN->ParameterValue(Number); });
        return value;
    }
    TSimHartIdentity SimIdentity()
    {
        TSimHartIdentity identity;
        Host.WithModelLocked([&] { identity = LN->Identity(); });
        return identity;
    }

    // Every parameter the driver has taken an answer for holds the value the simulated device holds.
    void ExpectEveryParameterReadIsTheDevices()
    {
        int read = 0;
        std::map<Byte, double> device;
        Host.WithModelLocked([&] {
            for (const auto& [number, parameter] : LN->Parameters())
                device[number] = LN->ParameterValue(number);
        });
        for (const auto& [number, value] : device) {
            const THART_QelGenericParamItem item = Driver()->GetParam(number);
            if (item.Status.isEmpty())
                continue;
            ++read;
            EXPECT_FLOAT_EQ(float(item.Value), float(value)) << "P" << int(number);
        }
        EXPECT_GT(read, 0);
    }

    QTemporaryDir Dir;
    std::unique_ptr<TSimHartDevice> Sim;
    TSimLN330Device* LN = nullptr;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

} // namespace

TEST_F(LateAnswerE2ETest, DetectedAndPolledWithItsOwnTextsAndValues)
{
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Node()->RowCount(), 1);
    // The device's own texts in its row, read through the late answers.
    const TSimHartIdentity identity = SimIdentity();
    EXPECT_EQ(RowText(nlc_Tag), identity.Tag);
    // A descriptor has 16 characters.
    EXPECT_EQ(RowText(nlc_Descriptor), identity.Descriptor.left(16));
    EXPECT_EQ(RowText(nlc_Message), identity.Message);
    EXPECT_EQ(RowText(nlc_Status), QStringLiteral("OK!"));
    // Late answers came and were passed over, not taken.
    EXPECT_GT(PassedOverRows(), 0);

    // Ticked and polled: the measuring window shows and the answers keep coming in.
    TDev_HartGeneric* device = Device();
    ASSERT_NE(device, nullptr);
    THART_QelGeneric* driver = Driver();
    ASSERT_NE(driver, nullptr);
    const int pollingFrom = int(LogRows().size());
    Window->NetworkListForm()->FindDevice(0, 0)->tv_item_id->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] {
        auto* meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
        return Net()->GetPollingStateIsProgress() && meas && meas->isVisible();
    }));
    ASSERT_TRUE(WaitFor([&] { return driver->RxCount() >= 8 && driver->LostRxCount() >= 2; }))
        << "TX " << driver->TxCount() << ", RX " << driver->RxCount() << ", lost " << driver->LostRxCount();
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Net()->GetPollingStateIsProgress(); }));
    ASSERT_TRUE(WaitIdle());

    // The values are the device's: the measured ones and the settings read with them.
    Single pv = 0;
    Host.WithModelLocked([&] { pv = LN->Dynamic(0).Value; });
    EXPECT_FLOAT_EQ(driver->MeasBlock()->PV(), pv);
    ExpectEveryParameterReadIsTheDevices();
    // Every request was answered, late; none of the answers taken was another request's, and every late
    // answer passed over during polling is counted as a lost one.
    EXPECT_EQ(driver->WrongCRCErrorRxCount(), 0);
    EXPECT_GE(driver->RxCount() + 1, driver->TxCount());
    EXPECT_EQ(driver->LostRxCount(), PassedOverRows(pollingFrom) + NoAnswerRows(pollingFrom));
    EXPECT_EQ(RowText(nlc_RxCount), QString::number(driver->RxCount()));
    EXPECT_EQ(RowText(nlc_Status), QStringLiteral("OK!"));
}

TEST_F(LateAnswerE2ETest, TheProgrammingWindowShowsTheDevicesOwnSettings)
{
    ASSERT_TRUE(Detect());
    Node()->SelectRow(0);
    ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        shown = true;
        EXPECT_TRUE(WaitIdle());
        // "Refresh": every setting of the window read anew.
        auto* refresh = form->findChild<QToolButton*>(QStringLiteral("DownloadDeviceSettingsFromDeviceGomb"));
        EXPECT_NE(refresh, nullptr);
        if (!refresh)
            return mrOk;
        const int passedBefore = PassedOverRows();
        refresh->click();
        EXPECT_TRUE(WaitFor([&] { return PassedOverRows() > passedBefore; }));
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        // The neighbouring settings each hold their own value, in the driver and in the window's list.
        TParameterHolder* holder = Device()->DeviceParameterHolder();
        for (const auto& [number, value] : DistinctValues()) {
            EXPECT_DOUBLE_EQ(Driver()->GetParam(number).Value, value) << "P" << int(number);
            const TParameterItem* item = holder->Parameters()->GetItemByPID(number);
            EXPECT_NE(item, nullptr) << "P" << int(number);
            if (item) {
                EXPECT_FLOAT_EQ(float(item->Value()), float(value)) << "P" << int(number);
            }
        }
        ExpectEveryParameterReadIsTheDevices();
        return mrOk;
    });
    A("Action_DeviceSettings")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(WaitIdle());
}

} // namespace LateAnswerE2ETestFile
