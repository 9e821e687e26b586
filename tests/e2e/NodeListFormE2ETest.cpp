// The node window of one network against simulated devices on a pseudo-terminal: the port opens on the
// first detection, the scan shows its cells, the devices found become rows, their tags are read, polling is
// driven through the engine operations the window is given, and the port's loss puts the window into its
// modem-error state.
#include "NetworkE2ESupport.h"

#include "drivers/HARTQelGeneric.h"
#include "platform/ui/ScriptedDialogs.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/ScanningNetworkForms.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {

// The program's engine with a way to raise the polling events its observer records hear.
class TNodeTestNetwork : public THARTNetwork
{
public:
    using THARTNetwork::THARTNetwork;

    void RaisePollingError(const QString& Msg, Integer Dev)
    {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            if (link->OnPollingError)
                link->OnPollingError(this, Msg, Dev);
        });
    }
    void RaisePollingStart()
    {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            if (link->OnPollingStart)
                link->OnPollingStart(this, 1);
        });
    }
    void RaisePollingEnd()
    {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            if (link->OnPollingEnd)
                link->OnPollingEnd(this);
        });
    }
};

class NodeListFormE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return QTest::qWaitFor(Condition, 20000); }

    TSimHartDevice* AddDevice(const QString& Family, Byte Address, Cardinal DeviceId)
    {
        Sims.push_back(CreateSimHartDevice(Family, Address, DeviceId));
        Line.Attach(Sims.back().get());
        return Sims.back().get();
    }

    // The window with its engine and transport, the port closed, scanning addresses 0 to 4.
    void Start()
    {
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.SlavePath();
        auto* com = Create<TComEngine>();
        com->SetComMode(tComM_SerialPort);
        com->SetPort(Port);
        com->SetWaitTimeout(50);
        com->SetGapTime(20);
        com->SetLogForm(&ComRows);
        Net = Create<TNodeTestNetwork>(nullptr, 2);
        Net->SetComEngine(com);
        Net->SetOnlyFirstDetect(false);
        Form.reset(Create<TNodeListForm>(nullptr, 2));
        Form->SetHartNetwork(Net);
        Form->SetFormTitleComName(Port);
        TOwnedPtr<TNodeNetworkSettingsHolder> settings = CreateOwned<TNodeNetworkSettingsHolder>(nullptr);
        settings->SetSpecialDetectOn(true);
        settings->SetSDStartAddress(0);
        settings->SetSDEndAddress(4);
        settings->SetOnlyFirstDetect(false);
        settings->SetMaxRetryCount(0);
        Form->SetMyNodeNetworkSettings(settings.get());
        Form->OnDeviceDetectEnd = [this](TObject*, Integer node, Integer count) {
            DetectEnds.push_back({node, count});
        };
        Form->OnAddDeviceToNode = [this](TObject*, Integer, Integer, const QString&, const TDevice&, Integer,
                                         const QString&) { ++Added; };
        Form->OnDeviceMeasWinChangeCheckedState = [this](TObject*, Integer, Integer dev, bool on) {
            Ticks.push_back({dev, on});
        };
        BindFakePolling();
    }

    // Polling as the engine will offer it: a flag, and the measuring windows asked for.
    void BindFakePolling()
    {
        TNodeEngineOperations& ops = Form->EngineOps;
        ops.PollingStateIsProgress = [this] { return Polling; };
        ops.DevicesPollingOn_ATMeasWindowMode = [this] {
            ++PollingStarts;
            Polling = true;
            return true;
        };
        ops.DevicesPollingStop = [this] {
            ++PollingStops;
            Polling = false;
        };
        ops.ShowDeviceMeroAblak = [this](Byte dev, Integer, Integer) { Shown.push_back(dev); };
        ops.HideDeviceMeroAblak = [this](Byte dev) { Hidden.push_back(dev); };
        ops.HideAllDeviceMeroAblak = [this] { ++HideAll; };
    }

    void TearDown() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
        if (HasFailure())
            for (const QString& row : ComRows.Rows)
                std::cerr << row.toStdString() << "\n";
        Form.reset();
        Host.Stop();
    }

    bool Detect()
    {
        Form->NodeDetectStart();
        return WaitFor([this] { return !DetectEnds.empty(); }) &&
               WaitFor([this] {
                   return Net->GetSystemStatus() == sys_stat_IDLE && Net->ComEngine()->ComState() == cst_IDLE &&
                          Form->isEnabled();
               });
    }

    QAction* A(const char* Name) const { return Form->Action(QString::fromLatin1(Name)); }

    std::vector<std::unique_ptr<TSimHartDevice>> Sims;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    TRowSink ComRows;
    TNodeTestNetwork* Net = nullptr;
    TOwnedPtr<TNodeListForm> Form;
    TScriptedDialogs Dialogs;
    std::vector<std::pair<Integer, Integer>> DetectEnds;
    int Added = 0;
    std::vector<std::pair<Integer, bool>> Ticks;
    bool Polling = false;
    int PollingStarts = 0;
    int PollingStops = 0;
    std::vector<Byte> Shown;
    std::vector<Byte> Hidden;
    int HideAll = 0;
};

} // namespace

TEST_F(NodeListFormE2ETest, DetectionFillsTheCellsAndTheRowsAndReadsTheTags)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331)->Identity().Tag = QStringLiteral("TANK1");
    AddDevice(QStringLiteral("y310"), 3, 0)->Identity().Tag = QStringLiteral("ZERO");
    Start();
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    EXPECT_FALSE(Net->ComEngine()->Connected());

    ASSERT_TRUE(Detect());
    EXPECT_TRUE(Net->ComEngine()->Connected());
    // One cell per address of the scan; the bar ran to its end.
    EXPECT_TRUE(Form->ScanningForm()->FoundDeviceStr().startsWith("xx 01 xx 03 xx "))
        << Form->ScanningForm()->FoundDeviceStr().toStdString();
    EXPECT_FALSE(Form->ScanningForm()->isVisible());
    ASSERT_EQ(DetectEnds.size(), 1u);
    EXPECT_EQ(DetectEnds[0], (std::pair<Integer, Integer>{2, 2}));
    EXPECT_EQ(Added, 2);

    ASSERT_EQ(Form->RowCount(), 2);
    EXPECT_EQ(Form->CellText(0, nlc_No), "1");
    EXPECT_EQ(Form->CellText(0, nlc_Address), "1");
    EXPECT_EQ(Form->CellText(0, nlc_DeviceID), "000331");
    EXPECT_EQ(Form->RowState(0), nrs_Identified);
    EXPECT_FALSE(Form->CellColor(0, nlc_Tag).isValid());
    // Device id 0 without the zero-id mode: state 2, red id and status, silver elsewhere.
    EXPECT_EQ(Form->RowState(1), nrs_ZeroIDNotAccepted);
    EXPECT_EQ(Form->CellText(1, nlc_DeviceID), "000000");
    EXPECT_TRUE(Form->CellText(1, nlc_Status).contains("WARNING: Invalid DeviceID!"));
    EXPECT_EQ(Form->CellColor(1, nlc_DeviceID), QColor(Qt::red));
    EXPECT_EQ(Form->CellColor(1, nlc_Status), QColor(Qt::red));
    EXPECT_EQ(Form->CellColor(1, nlc_Tag), QColor(0xC0, 0xC0, 0xC0));

    // The tags were read after the detection, through the batch window.
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Tag) == "TANK1"; }))
        << Form->CellText(0, nlc_Tag).toStdString();
    ASSERT_TRUE(WaitFor([this] { return !Form->BatchForm()->isVisible() && Form->isEnabled(); }));
    EXPECT_EQ(Form->CellText(0, nlc_Status), "OK!");
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("|").toStdString();

    // A row that is not usable cannot be ticked.
    Form->DeviceListView()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(Form->RowChecked(1));
    EXPECT_TRUE(Ticks.empty());
}

TEST_F(NodeListFormE2ETest, ZeroIDModeAcceptsTheDeviceWithItsWarningKept)
{
    AddDevice(QStringLiteral("ln330"), 2, 0);
    Start();
    Net->SetDeviceIDPossibleZeroModeEnabled(true);
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 1);
    EXPECT_EQ(Form->RowState(0), nrs_ZeroIDAccepted);
    EXPECT_EQ(Form->CellColor(0, nlc_DeviceID), QColor(Qt::red));
    EXPECT_EQ(Form->CellColor(0, nlc_Address), QColor(0xC0, 0xC0, 0xC0));
    Form->SetStatusText(0, "OK!");
    EXPECT_EQ(Form->CellText(0, nlc_Status), "OK! BUT WARNING: Invalid DeviceID!");
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Form->RowChecked(0));
}

TEST_F(NodeListFormE2ETest, ANetworkWithoutDevicesGivesAnEmptyListAndNoTagReading)
{
    Start();
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    ASSERT_TRUE(Detect());
    EXPECT_EQ(DetectEnds, (std::vector<std::pair<Integer, Integer>>{{2, 0}}));
    EXPECT_EQ(Form->RowCount(), 0);
    EXPECT_FALSE(Form->BatchForm()->isVisible());
    EXPECT_FALSE(A("Action_AllMeasWindowOn")->isEnabled());
}

TEST_F(NodeListFormE2ETest, TickingAndPollingGoThroughTheEngineOperations)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("lp330"), 2, 0x000332);
    Start();
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 2);
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());

    // Ticked while polling is off: no measuring window yet, but polling can start.
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Shown.empty());
    EXPECT_TRUE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_EQ(Ticks, (std::vector<std::pair<Integer, bool>>{{0, true}}));

    Form->PollingOFF();  // off already: nothing
    EXPECT_EQ(PollingStarts, 0);
    Form->PollingON();
    EXPECT_EQ(PollingStarts, 1);
    EXPECT_EQ(Shown, std::vector<Byte>{0});
    EXPECT_TRUE(A("Action_PollingStartStop")->isChecked());
    EXPECT_FALSE(A("Action_DeviceDetecting")->isEnabled());
    EXPECT_FALSE(A("Action_NodeSettings")->isEnabled());
    Form->PollingON();  // on already: it must not stop
    EXPECT_EQ(PollingStops, 0);
    EXPECT_TRUE(Polling);

    // Ticked while polling runs: its window opens at once.
    Form->DeviceListView()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Shown, (std::vector<Byte>{0, 1}));

    // A polling error shows in the row's status; the send error of a closing port does not.
    Net->RaisePollingError(QStringLiteral("No answer!"), 1);
    EXPECT_EQ(Form->CellText(1, nlc_Status), "No answer!");
    Net->RaisePollingError(QStringLiteral("Error: 0 byte send (@send)!"), 1);
    EXPECT_EQ(Form->CellText(1, nlc_Status), "No answer!");

    // Unticking the last ticked rows stops polling and hides every measuring window.
    Form->MeasWindowOnOFF(0, false);
    EXPECT_EQ(PollingStops, 0);
    const int hideAllBefore = HideAll;
    Form->MeasWindowOnOFF(1, false);
    EXPECT_EQ(PollingStops, 1);
    EXPECT_EQ(HideAll, hideAllBefore + 1);
    EXPECT_EQ(Hidden, (std::vector<Byte>{0, 1}));
    Net->RaisePollingEnd();
    EXPECT_FALSE(A("Action_PollingStartStop")->isChecked());
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_TRUE(A("Action_DeviceDetecting")->isEnabled());

    // Polling started from elsewhere is followed.
    Net->RaisePollingStart();
    EXPECT_TRUE(A("Action_PollingStartStop")->isChecked());
    EXPECT_FALSE(A("Action_DeviceDetecting")->isEnabled());
}

TEST_F(NodeListFormE2ETest, ThePortVanishingPutsTheWindowIntoTheModemErrorStateOnce)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    Start();
    ASSERT_TRUE(Detect());
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Form->PollingON();
    ASSERT_TRUE(Polling);

    Dialogs.AnswerMessage(mrOk);
    Host.Stop();
    ASSERT_TRUE(WaitFor([this] { return Form->IsFormDisabledAtModemError(); }));
    QTest::qWait(500);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"The communication port disappeared or no longer exists!\r\nCheck the Modem and / or the "
                          "communication port!"});
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_FALSE(Form->DeviceListView()->isEnabled());
    EXPECT_FALSE(Form->RowChecked(0));
    EXPECT_FALSE(A("Action_DeviceDetecting")->isEnabled());
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_TRUE(A("Action_Connect")->isEnabled());
    EXPECT_TRUE(A("Action_NodeSettings")->isEnabled());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_FALSE(Form->BatchForm()->isVisible());
    EXPECT_EQ(Form->CellColor(0, nlc_Tag), Form->DeviceListView()->palette().color(QPalette::Base));

    // "Connect" leaves the state (the port itself stays gone).
    Dialogs.AnswerMessage(mrOk);
    A("Action_Connect")->trigger();
    EXPECT_FALSE(Form->IsFormDisabledAtModemError());
    EXPECT_TRUE(Form->DeviceListView()->isEnabled());
    EXPECT_TRUE(A("Action_DeviceDetecting")->isEnabled());
    EXPECT_FALSE(Form->CellColor(0, nlc_Tag).isValid());
}

TEST_F(NodeListFormE2ETest, AWriteProtectedDeviceGetsThePasswordMessage)
{
    TSimHartDevice* sim = AddDevice(QStringLiteral("ln330"), 1, 0x000555);
    Start();
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 1);
    QTest::qWait(100);
    Host.WithModelLocked([sim] { sim->SetWriteProtected(true); });
    THART_Generic* driver = Net->GetDevice(0);
    // A device window that wants the error shown at once: the engine then ends with the full error text,
    // which only ends with the device's response-code text.
    Net->OnDeviceErrorPrgCalWF = [](TObject*, Byte, TSystemStatus, TRetryErrorMode& mode) {
        mode = rt_errModeEndErrorAndShowErr;
    };
    ASSERT_TRUE(driver->WrTagDescDate());
    Dialogs.AnswerMessage(mrOk);
    Net->SendOneCmd(0);
    ASSERT_TRUE(WaitFor([this] { return !Dialogs.MessageTexts().isEmpty(); }));
    EXPECT_EQ(driver->HARTErrorStr(), "INWRITE PROTECT!");
    EXPECT_EQ(Dialogs.MessageTexts().first(),
              "The device is password protected!\r\nThe given password is wrong, enter the correct password and "
              "try again!");
}
