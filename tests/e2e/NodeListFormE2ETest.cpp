// The node window of one network against simulated devices on a pseudo-terminal: the port opens on the
// first detection, the scan shows its cells, the devices found become rows, their tags are read, polling is
// driven through the engine operations the window is given, and the port's loss puts the window into its
// modem-error state.
#include "NetworkE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "parameters/parametercontener.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "platform/DateUtils.h"
#include "platform/UserLocale.h"
#include "platform/ui/Localizer.h"
#include "support/ScriptedDialogs.h"
#include "support/SimLineWaits.h"
#include "support/TestSupport.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/QelY320DeviceWindows.h"
#include "shell/HARTNetwork.h"
#include "sim/SimQelDevice.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/ScanningNetworkForms.h"
#include "shell/addNetworkForms.h"
#include "transport/CommPortListHolder.h"
#include "transport/MyKestoModbusSettings.h"
#include "support/FakeBluetoothDevices.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <set>
#include <functional>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace NodeListFormE2ETestFile {

namespace {

// The program's engine with a way to raise the polling events its observer records hear.
class TNodeTestNetwork : public THARTNetwork
{
public:
    using THARTNetwork::THARTNetwork;

    void RaisePollingError(const QString& Msg, Integer Dev, TComErrorKind Kind)
    {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            if (link->OnPollingError)
                link->OnPollingError(this, Msg, Dev, Kind);
        });
    }
    void RaisePollingProgress(Integer Dev, Integer CmdIndex, Integer State)
    {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            if (link->OnPollingProgress)
                link->OnPollingProgress(this, Dev, CmdIndex, TPollingState(State));
        });
    }
    void RaisePollingMaxTimer(Cardinal Seconds, bool Elapsed)
    {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            if (link->OnPollingMaxTimerProgress)
                link->OnPollingMaxTimerProgress(this, Seconds, Elapsed);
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
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }
    // Every box answered, the network and the line idle, the window usable again.
    bool WaitAllIdle()
    {
        return WaitFor([this] {
            return Dialogs.PendingAnswers() == 0 && Net->GetSystemStatus() == sys_stat_IDLE
                   && Net->ComEngine()->ComState() == cst_IDLE && Form->isEnabled();
        });
    }

    TSimHartDevice* AddDevice(const QString& Family, Byte Address, Cardinal DeviceId)
    {
        Sims.push_back(CreateSimHartDevice(Family, Address, DeviceId));
        Line.Attach(Sims.back().get());
        return Sims.back().get();
    }

    // The window with its engine and transport, the port closed, scanning addresses 0 to 4.
    void Start(TComponent* Owner = nullptr)
    {
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.PortPath();
        auto* com = Create<TComEngine>();
        com->SetComMode(tComM_SerialPort);
        com->SetPort(Port);
        com->SetWaitTimeout(50);
        com->SetGapTime(20);
        com->SetLogForm(&ComRows);
        Net = Create<TNodeTestNetwork>(nullptr, 2);
        Net->SetComEngine(com);
        Net->SetOnlyFirstDetect(false);
        Form.reset(Create<TNodeListForm>(Owner, 2));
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
        ops.ShowDeviceMeroAblak = [this](Byte dev, Integer left, Integer top) {
            Shown.push_back(dev);
            ShownAt.push_back(QPoint(left, top));
        };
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
        return WaitFor([this] { return !DetectEnds.empty(); }) && WaitFor([this] {
                   return Net->GetSystemStatus() == sys_stat_IDLE && Net->ComEngine()->ComState() == cst_IDLE
                          && Form->isEnabled();
               });
    }

    QAction* A(const char* Name) const { return Form->Action(QString::fromLatin1(Name)); }

    // An LN330 found and then write protected, written a tag to by a device window that wants the error shown at
    // once (the engine then ends with the full error text, which only ends with the device's response-code text);
    // Before runs once the device is found, before it is protected. Returns once a message was asked.
    THART_Generic* RefusedTagWrite(const std::function<void()>& Before = {})
    {
        TSimHartDevice* sim = AddDevice(QStringLiteral("ln330"), 1, 0x000555);
        EXPECT_NO_FATAL_FAILURE(Start());
        EXPECT_TRUE(Detect());
        EXPECT_EQ(Form->RowCount(), 1);
        // What the detection set going has ended before the device is protected.
        EXPECT_TRUE(WaitUntilSettled([this] {
            return Net->GetSystemStatus() == sys_stat_IDLE && Net->ComEngine()->ComState() == cst_IDLE;
        }));
        if (Before)
            Before();
        Host.WithModelLocked([sim] { sim->SetWriteProtected(true); });
        THART_Generic* driver = Net->GetDevice(0);
        Net->OnDeviceErrorPrgCalWF = [](TObject*, Byte, TSystemStatus, TRetryErrorMode& mode) {
            mode = rt_errModeEndErrorAndShowErr;
        };
        EXPECT_TRUE(driver->WrTagDescDate());
        Dialogs.AnswerMessage(mrOk);
        Net->SendOneCmd(0);
        EXPECT_TRUE(WaitFor([this] { return !Dialogs.MessageTexts().isEmpty(); }));
        return driver;
    }

    // The password prompt the next write asks: the password typed and Ok, or Cancel when Typed is empty.
    void AnswerPassword(const QString& Typed)
    {
        Dialogs.AnswerModal([Typed](TCustomForm* Shown) {
            auto* dialog = dynamic_cast<TOpenDevicePasswordForm*>(Shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog || Typed.isEmpty())
                return mrCancel;
            QTest::keyClicks(dialog->PasswordEdit(), Typed);
            dialog->OkGomb()->click();
            return dialog->ModalResult();
        });
    }

    std::vector<std::unique_ptr<TSimHartDevice>> Sims;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    TRecordingLogSink ComRows;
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
    std::vector<QPoint> ShownAt;
    std::vector<Byte> Hidden;
    int HideAll = 0;
};

} // namespace

TEST_F(NodeListFormE2ETest, DetectionFillsTheCellsAndTheRowsAndReadsTheTags)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331)->Identity().Tag = QStringLiteral("TANK1");
    AddDevice(QStringLiteral("y310"), 3, 0)->Identity().Tag = QStringLiteral("ZERO");
    ASSERT_NO_FATAL_FAILURE(Start());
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

// The tags read after a detection: the batch window names each device by the polling address it is asked at, as the
// list shows it, with its device id ("Device: 03 [000555], ..."). Before, it named the device by its place in the
// list counted from 0, "Device: 00 [000331]" for the device at address 1.
TEST_F(NodeListFormE2ETest, TheTagReadingNamesEachDeviceByItsAddress)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331)->Identity().Tag = QStringLiteral("TANK1");
    AddDevice(QStringLiteral("ln330"), 3, 0x000555)->Identity().Tag = QStringLiteral("TANK3");
    ASSERT_NO_FATAL_FAILURE(Start());
    // Late enough for each device's line to be seen while its answer is awaited.
    Host.SetReplyDelayMs(40);
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    std::set<QString> lines;
    Form->NodeDetectStart();
    ASSERT_TRUE(WaitFor([&] {
        if (Form->BatchForm()->isVisible())
            if (const QString text = Form->BatchForm()->MessageLabel()->text(); text.startsWith(QLatin1String("Device:")))
                lines.insert(text.left(text.indexOf(QLatin1Char(']')) + 1));
        return Form->CellText(1, nlc_Tag) == QLatin1String("TANK3") && !Form->BatchForm()->isVisible()
               && Form->isEnabled();
    }));
    EXPECT_EQ(lines, (std::set<QString>{QStringLiteral("Device: 01 [000331]"), QStringLiteral("Device: 03 [000555]")}));
}

// A device window's outcome stands in the status bar, named by the device's tag, until a new detection: that
// makes new device objects, and the device it names may be found no more. Detected again with only the Y320
// answering, the LN330's "settings were written" is gone, while the panel still tells what comes after.
TEST_F(NodeListFormE2ETest, ANewDetectionTakesAwayTheOutcomeOfADeviceWindow)
{
    TSimHartDevice* ln330 = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ln330->Identity().Tag = QStringLiteral("LN330");
    AddDevice(QStringLiteral("y320"), 2, 0x000320)->Identity().Tag = QStringLiteral("Y320");
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    Net->OnDeviceWindowOutcome = [this](Integer DevID, const QString& Text) { Form->DeviceWindowOutcome(DevID, Text); };
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 2);
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Tag) == "LN330"; }));
    ASSERT_TRUE(WaitFor([this] { return !Form->BatchForm()->isVisible() && Form->isEnabled(); }));

    // The LN330's window closes after its Send, as the engine tells it.
    Net->TellDeviceWindowOutcome(0, QStringLiteral("The settings were written into the device: parameter P04."));
    EXPECT_EQ(Form->StatusPanel(0)->text(),
              QStringLiteral("LN330: The settings were written into the device: parameter P04."));

    Host.WithModelLocked([&] { Line.Detach(ln330); });
    DetectEnds.clear();
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 1);
    EXPECT_EQ(Form->CellText(0, nlc_DeviceID), "000320");
    EXPECT_FALSE(Form->StatusPanel(0)->text().contains(QLatin1String("LN330")))
        << Form->StatusPanel(0)->text().toStdString();
    EXPECT_FALSE(Form->StatusPanel(0)->toolTip().contains(QLatin1String("LN330")));
}

// Address and tag edited in the list reach the device; a refused address leaves device, driver and row
// at the old one.
TEST_F(NodeListFormE2ETest, EditedCellsAreWrittenToTheDeviceAndARefusedAddressIsKept)
{
    TSimHartDevice* sim = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    sim->Identity().Tag = QStringLiteral("TANK1");
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 1);
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Tag) == "TANK1" && Form->isEnabled(); }));
    auto idle = [this] {
        return WaitFor([this] {
            return Net->GetSystemStatus() == sys_stat_IDLE && Net->ComEngine()->ComState() == cst_IDLE
                   && Form->isEnabled();
        });
    };
    auto edit = [this](Integer Column, const QString& Text) {
        ASSERT_TRUE(Form->StartSubItemEdit(0, Column));
        Form->DeviceList_Edit()->setText(Text);
        QTest::keyPress(Form->DeviceList_Edit(), Qt::Key_Return);
    };
    auto simAddress = [this, sim] {
        Byte address = 0;
        Host.WithModelLocked([&] { address = sim->PollingAddress(); });
        return address;
    };

    ASSERT_NO_FATAL_FAILURE(edit(nlc_Address, QStringLiteral("4")));
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Address) == "4"; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(simAddress(), 4);

    ASSERT_NO_FATAL_FAILURE(edit(nlc_Tag, QStringLiteral("level2")));
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Tag) == "LEVEL2"; }));
    ASSERT_TRUE(idle());
    QString tag;
    Host.WithModelLocked([&] { tag = sim->Identity().Tag; });
    EXPECT_EQ(tag.trimmed(), "LEVEL2");
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("|").toStdString();

    Host.WithModelLocked([sim] { sim->SetWriteProtected(true); });
    Dialogs.AnswerMessage(mrCancel);
    ASSERT_NO_FATAL_FAILURE(edit(nlc_Address, QStringLiteral("9")));
    ASSERT_TRUE(WaitFor([this] { return !Dialogs.MessageTexts().isEmpty(); }));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(Dialogs.MessageTexts().first().startsWith("Error: ")) << Dialogs.MessageTexts().first().toStdString();
    EXPECT_EQ(simAddress(), 4);
    EXPECT_EQ(Form->CellText(0, nlc_Address), "4");
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->ShortAddress(), 4);
}

// The device list's own write of a cell to a maker device locked with a password asks the password first, as the
// programming windows do: Cancel sends nothing and keeps the edit open with the text typed; the right password
// writes it. A write the device refuses (a wrong password) is told, and the cell's editor opens again on the text
// typed, which is not lost.
TEST_F(NodeListFormE2ETest, AnEditOfALockedDeviceAsksItsPasswordAndARefusedOneKeepsTheText)
{
    auto* sim = dynamic_cast<TSimQelDevice*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
    ASSERT_NE(sim, nullptr);
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->show();
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 1);
    auto idle = [this] {
        return WaitFor([this] {
            return Net->GetSystemStatus() == sys_stat_IDLE && Net->ComEngine()->ComState() == cst_IDLE
                   && Form->isEnabled();
        });
    };
    ASSERT_TRUE(idle());
    // Locked from the program; the device's status word tells the driver so.
    Host.WithModelLocked([sim] { sim->SetPassword(2468); });
    auto* maker = dynamic_cast<THART_QelGeneric*>(Net->GetDevice(0));
    ASSERT_NE(maker, nullptr);
    ASSERT_TRUE(maker->RdDevVar_Vol());
    Net->SendOneCmd(0);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(maker->DeviceIsLocked());
    Net->OnDeviceErrorPrgCalWF = [](TObject*, Byte, TSystemStatus, TRetryErrorMode& mode) {
        mode = rt_errModeEndErrorAndShowErr;
    };
    const auto simMessage = [&] {
        QString message;
        Host.WithModelLocked([&] { message = sim->Identity().Message; });
        return message.trimmed();
    };
    const QString before = simMessage();
    const auto enter = [this](const QString& Text) {
        Form->DeviceList_Edit()->setText(Text);
        QTest::keyPress(Form->DeviceList_Edit(), Qt::Key_Return);
    };

    ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Message));
    Host.WithModelLocked([sim] { sim->ClearCommandLog(); });
    AnswerPassword(QString());
    enter(QStringLiteral("FIRST TRY"));
    EXPECT_EQ(Dialogs.PendingAnswers(), 0) << "no password asked";
    ASSERT_TRUE(idle());
    Host.WithModelLocked([sim] { EXPECT_TRUE(sim->CommandLog().empty()); });
    EXPECT_FALSE(Form->DeviceList_Edit()->isHidden());
    EXPECT_EQ(Form->DeviceList_Edit()->text(), QStringLiteral("FIRST TRY"));

    AnswerPassword(QStringLiteral("2468"));
    enter(QStringLiteral("FIRST TRY"));
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    ASSERT_TRUE(idle());
    EXPECT_EQ(simMessage(), QStringLiteral("FIRST TRY"));
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Message) == QStringLiteral("FIRST TRY"); }));
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('|').toStdString();
    EXPECT_TRUE(Form->DeviceList_Edit()->isHidden());

    ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Message));
    AnswerPassword(QStringLiteral("1111"));
    Dialogs.AnswerMessage(mrOk);
    enter(QStringLiteral("SECOND TRY"));
    ASSERT_TRUE(WaitFor([this] { return !Dialogs.MessageTexts().isEmpty(); }));
    ASSERT_TRUE(idle());
    QApplication::processEvents();
    EXPECT_EQ(simMessage(), QStringLiteral("FIRST TRY"));
    EXPECT_EQ(Form->CellText(0, nlc_Message), QStringLiteral("FIRST TRY"));
    EXPECT_FALSE(Form->DeviceList_Edit()->isHidden()) << "the text typed is gone";
    EXPECT_EQ(Form->DeviceList_Edit()->text(), QStringLiteral("SECOND TRY"));
    EXPECT_NE(before, QStringLiteral("FIRST TRY"));
}

// A refusal is an answer: the row's "RX count" grows with it as "TX count" grows with the request, on the road of
// an edit in the list (a locked LP330 refuses its message, write protected; a device refuses a value as too large)
// and on the tag and message read of all devices (a device that does not know a request it is asked).
struct TRefusalRoad
{
    const char* Name;
    const char* Family;
    bool MessageEdit; // else the tag and message read
    Byte Code;        // 0: the device refuses by its own lock
};

void PrintTo(const TRefusalRoad& Road, std::ostream* Out)
{
    *Out << Road.Name;
}

class RefusalCountedE2ETest : public NodeListFormE2ETest, public ::testing::WithParamInterface<TRefusalRoad>
{
};

TEST_P(RefusalCountedE2ETest, AsAnAnswerReceived)
{
    const TRefusalRoad& road = GetParam();
    TSimHartDevice* sim = AddDevice(QString::fromLatin1(road.Family), 1, 0x000331);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 1);
    const auto idle = [this] {
        return WaitUntilSettled([this] {
            return Net->GetSystemStatus() == sys_stat_IDLE && Net->ComEngine()->ComState() == cst_IDLE
                   && Form->isEnabled();
        });
    };
    ASSERT_TRUE(idle());
    const Int64 tx = Form->CellText(0, nlc_TxCount).toLongLong();
    const Int64 rx = Form->CellText(0, nlc_RxCount).toLongLong();
    ASSERT_EQ(tx, rx) << "every request of the detection was answered";
    Host.WithModelLocked([&] {
        sim->ClearCommandLog();
        if (road.Code == 0)
            static_cast<TSimQelDevice*>(sim)->SetPassword(1234);
        else
            sim->RefuseRequest(1, road.Code);
    });
    Dialogs.AnswerMessage(mrCancel);
    // The list asks a locked device's password before it writes; a wrong one, and the device refuses.
    if (road.Code == 0)
        AnswerPassword(QStringLiteral("1111"));
    if (road.MessageEdit) {
        ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Message));
        Form->DeviceList_Edit()->setText(QStringLiteral("NORTH TANK"));
        QTest::keyPress(Form->DeviceList_Edit(), Qt::Key_Return);
    } else {
        Net->GetTagsMessage();
    }
    ASSERT_TRUE(WaitFor([&] { return Form->CellText(0, nlc_TxCount).toLongLong() > tx; }));
    ASSERT_TRUE(idle());
    std::size_t asked = 0;
    int refused = 0;
    Host.WithModelLocked([&] {
        asked = sim->CommandLog().size();
        refused = sim->RefusalsAnswered();
    });
    if (road.Code != 0)
        EXPECT_EQ(refused, 1);
    else
        EXPECT_EQ(Net->GetDevice(0)->HARTErrorStr(), "INWRITE PROTECT!");
    ASSERT_GT(asked, 0u);
    EXPECT_EQ(Form->CellText(0, nlc_TxCount).toLongLong() - tx, Int64(asked));
    EXPECT_EQ(Form->CellText(0, nlc_RxCount).toLongLong() - rx, Int64(asked)) << "the refusal is an answer";
    Dialogs.Clear();
}

INSTANTIATE_TEST_SUITE_P(OnEveryRoad, RefusalCountedE2ETest,
                         ::testing::Values(TRefusalRoad{"LockedLP330MessageEdited", "lp330", true, 0},
                                           TRefusalRoad{"MessageRefusedAsTooLarge", "ln330", true,
                                                        TSimHartDevice::rcTooLarge},
                                           TRefusalRoad{"TagReadRefused", "ln330", false,
                                                        TSimHartDevice::rcInvalidSelection}),
                         [](const ::testing::TestParamInfo<TRefusalRoad>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST_F(NodeListFormE2ETest, ZeroIDModeAcceptsTheDeviceWithItsWarningKept)
{
    AddDevice(QStringLiteral("ln330"), 2, 0);
    ASSERT_NO_FATAL_FAILURE(Start());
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
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    ASSERT_TRUE(Detect());
    EXPECT_EQ(DetectEnds, (std::vector<std::pair<Integer, Integer>>{{2, 0}}));
    EXPECT_EQ(Form->RowCount(), 0);
    EXPECT_FALSE(Form->BatchForm()->isVisible());
    EXPECT_FALSE(A("Action_AllMeasWindowOn")->isEnabled());
    // The window says that nothing answered and where it asked, also with no log window open.
    EXPECT_EQ(Form->StatusPanel(2)->text(), "No device answered: 5 addresses asked (0 to 4).");

    // A device there now: the next detection finds it, and the line of the one before is gone.
    Host.WithModelLocked([this] { AddDevice(QStringLiteral("ln330"), 3, 0x000331); });
    DetectEnds.clear();
    ASSERT_TRUE(Detect());
    EXPECT_EQ(Form->RowCount(), 1);
    EXPECT_EQ(Form->StatusPanel(2)->text(), "");
}

TEST_F(NodeListFormE2ETest, TickingAndPollingGoThroughTheEngineOperations)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("lp330"), 2, 0x000332);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 2);
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());

    // Ticked while polling is off: no measuring window yet, but polling can start.
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Shown.empty());
    EXPECT_TRUE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_EQ(Ticks, (std::vector<std::pair<Integer, bool>>{{0, true}}));

    Form->PollingOFF(); // off already: nothing
    EXPECT_EQ(PollingStarts, 0);
    Form->PollingON();
    EXPECT_EQ(PollingStarts, 1);
    EXPECT_EQ(Shown, std::vector<Byte>{0});
    EXPECT_TRUE(A("Action_PollingStartStop")->isChecked());
    EXPECT_FALSE(A("Action_DeviceDetecting")->isEnabled());
    EXPECT_FALSE(A("Action_NodeSettings")->isEnabled());
    Form->PollingON(); // on already: it must not stop
    EXPECT_EQ(PollingStops, 0);
    EXPECT_TRUE(Polling);

    // Ticked while polling runs: its window opens at once.
    Form->DeviceListView()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Shown, (std::vector<Byte>{0, 1}));

    // A polling error shows in the row's status; a write the port did not take does not, whatever its text.
    Net->RaisePollingError(QStringLiteral("No answer!"), 1, TComErrorKind::NoAnswer);
    EXPECT_EQ(Form->CellText(1, nlc_Status), "No answer!");
    for (const char* text : {"Error: 0 byte send (@send)!", "Error: 0 byte send (@resend)!"}) {
        Net->RaisePollingError(QString::fromLatin1(text), 1, TComErrorKind::WriteFailed);
        EXPECT_EQ(Form->CellText(1, nlc_Status), "No answer!") << text;
    }
    Net->RaisePollingError(QStringLiteral("Sending is impossible: the communication port is lost!"), 1,
                           TComErrorKind::PortLost);
    EXPECT_EQ(Form->CellText(1, nlc_Status), "Sending is impossible: the communication port is lost!");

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

// The program's networks belong to its main window: their measuring windows open in the 240 x 260 area in
// the middle of it.
TEST_F(NodeListFormE2ETest, MeasuringWindowsOpenInTheMiddleOfTheMainWindow)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("lp330"), 2, 0x000332);
    TOwnedPtr<TForm> mainWindow = CreateOwned<TForm>(nullptr);
    mainWindow->setGeometry(100, 50, 1000, 700);
    QWidget* before = ApplicationMainForm();
    SetApplicationMainForm(mainWindow.get());
    ASSERT_NO_FATAL_FAILURE(Start(mainWindow.get()));
    const bool detected = Detect();
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Form->PollingON();
    Form->DeviceListView()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    SetApplicationMainForm(before);
    Form.reset();
    ASSERT_TRUE(detected);
    // Both ask for the same corner; the windows themselves step the second one aside.
    EXPECT_EQ(ShownAt, (std::vector<QPoint>{QPoint(480, 270), QPoint(480, 270)}));
}

// The network list ticks devices through MeasWindowOnOFF: both lists show the same ticks, kept through the loss, and
// without its modem the network does not offer to start polling whatever is ticked, until the modem is back. The
// port list found the modem gone before the transport did: the loss is told all the same.
TEST_F(NodeListFormE2ETest, TicksFromTheNetworkListInTheModemErrorState)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("lp330"), 2, 0x000332);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    Form->MeasWindowOnOFF(0, true);
    EXPECT_TRUE(Form->RowChecked(0));
    EXPECT_TRUE(A("Action_PollingStartStop")->isEnabled());

    Dialogs.AnswerMessage(mrOk);
    Form->SetEnableDisableFormAtModemError(false);
    ASSERT_TRUE(WaitFor([this] { return !Form->PortLossBoxPending(); }));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortLostMessage(Net->ComEngine()->Port())});
    EXPECT_TRUE(Form->RowChecked(0));
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());
    Form->MeasWindowOnOFF(1, true);
    EXPECT_TRUE(Form->RowChecked(1));
    EXPECT_EQ(Ticks, (std::vector<std::pair<Integer, bool>>{{0, true}, {1, true}}));
    EXPECT_FALSE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_TRUE(Shown.empty());

    // The modem is back: the ticked device can be polled.
    Form->SetEnableDisableFormAtModemError(true);
    EXPECT_TRUE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_TRUE(Form->RowChecked(1));
}

TEST_F(NodeListFormE2ETest, ThePortVanishingPutsTheWindowIntoTheModemErrorStateOnce)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Form->PollingON();
    ASSERT_TRUE(Polling);

    Dialogs.AnswerMessage(mrOk);
    Host.Stop();
    ASSERT_TRUE(WaitFor([this] { return Form->IsFormDisabledAtModemError() && !Form->PortLossBoxPending(); }));
    // Whatever the loss set going has happened, so a second message would have come by now.
    ASSERT_TRUE(WaitUntilSettled([this] { return !Net->ComEngine()->Connected(); }));
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{PortLostMessage(Net->ComEngine()->Port())});
    EXPECT_FALSE(Net->ComEngine()->Connected());
    // The list stays to be clicked, greyed, its rows saying that their devices are out of reach; what needs a
    // device is greyed.
    EXPECT_TRUE(Form->DeviceListView()->isEnabled());
    EXPECT_EQ(Form->CellText(0, nlc_Status), "Not reachable: the communication port is lost!");
    EXPECT_FALSE(A("Action_DeviceSettings")->isEnabled());
    // The device stays ticked, and polling waits for the port: "Polling" stays pressed to stop the wait.
    EXPECT_TRUE(Form->RowChecked(0));
    EXPECT_TRUE(Form->PollingWaitsForThePort());
    EXPECT_TRUE(A("Action_PollingStartStop")->isChecked());
    EXPECT_TRUE(A("Action_Connect")->isEnabled());
    EXPECT_TRUE(A("Action_NodeSettings")->isEnabled());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_FALSE(Form->BatchForm()->isVisible());
    EXPECT_EQ(Form->CellColor(0, nlc_Tag), Form->DeviceListView()->palette().color(QPalette::Base));

    // "Connect" while the port is still gone says so, and the list stays as it is: it leaves the state only once
    // the port opens.
    Dialogs.AnswerMessage(mrOk);
    A("Action_Connect")->trigger();
    EXPECT_EQ(Dialogs.MessageTexts(),
              (QStringList{PortLostMessage(Net->ComEngine()->Port()), PortStillLostMessage(Net->ComEngine()->Port())}));
    EXPECT_TRUE(Form->IsFormDisabledAtModemError());
    EXPECT_FALSE(Net->ComEngine()->Connected());
    EXPECT_TRUE(Form->DeviceListView()->isEnabled());
    EXPECT_EQ(Form->CellText(0, nlc_Status), "Not reachable: the communication port is lost!");
    EXPECT_FALSE(A("Action_DeviceSettings")->isEnabled());
    EXPECT_TRUE(A("Action_Connect")->isEnabled());
    EXPECT_EQ(Form->CellColor(0, nlc_Tag), Form->DeviceListView()->palette().color(QPalette::Base));
}

// The port is named through a link, so that it can go and come back under the same name on another
// pseudo-terminal, as a simulator started again does.
TEST_F(NodeListFormE2ETest, ADetectThatCannotOpenThePortKeepsTheDevicesAndWorksOnceThePortIsBack)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("lp330"), 2, 0x000332);
    ASSERT_NO_FATAL_FAILURE(Start());
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("line"));
    ASSERT_TRUE(QFile::link(Host.SlavePath(), link));
    Net->ComEngine()->SetPort(link);
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 2);
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(A("Action_PollingStartStop")->isEnabled());

    // The port goes while the network is idle and the port closed: nothing tells the window.
    Net->ComEngine()->Close();
    Host.Stop();
    ASSERT_TRUE(QFile::remove(link));
    Dialogs.AnswerMessage(mrOk);
    A("Action_DeviceDetecting")->trigger();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortOpenFailedMessage(link)});
    ASSERT_EQ(Form->RowCount(), 2);
    EXPECT_EQ(Form->CellText(0, nlc_DeviceID), "000331");
    EXPECT_EQ(Form->CellText(1, nlc_DeviceID), "000332");
    EXPECT_TRUE(Form->RowChecked(0));
    EXPECT_EQ(Net->GetDeviceCount(), 2);
    EXPECT_TRUE(A("Action_PollingStartStop")->isEnabled());
    EXPECT_TRUE(A("Action_DeviceDetecting")->isEnabled());
    EXPECT_FALSE(A("Action_StopDeviceDetecting")->isEnabled());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_EQ(DetectEnds.size(), 1u);

    // The port is back: "Detect" finds the devices again.
    Host.Start();
    ASSERT_TRUE(QFile::link(Host.SlavePath(), link));
    DetectEnds.clear();
    ASSERT_TRUE(Detect());
    EXPECT_EQ(DetectEnds, (std::vector<std::pair<Integer, Integer>>{{2, 2}}));
    EXPECT_EQ(Form->RowCount(), 2);
    EXPECT_TRUE(Net->ComEngine()->Connected());
}

TEST_F(NodeListFormE2ETest, DetectReopensAPortThatCameBackWithoutANotice)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ASSERT_NO_FATAL_FAILURE(Start());
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("line"));
    ASSERT_TRUE(QFile::link(Host.SlavePath(), link));
    Net->ComEngine()->SetPort(link);
    ASSERT_TRUE(Detect());

    // The open port vanishes: the modem-error state.
    Dialogs.AnswerMessage(mrOk);
    Host.Stop();
    ASSERT_TRUE(WaitFor([this] { return Form->IsFormDisabledAtModemError() && !Form->PortLossBoxPending(); }));
    ASSERT_TRUE(QFile::remove(link));

    // Still gone: "Detect" says so and the state stays, with the device listed.
    ASSERT_TRUE(A("Action_DeviceDetecting")->isEnabled());
    Dialogs.AnswerMessage(mrOk);
    A("Action_DeviceDetecting")->trigger();
    EXPECT_EQ(Dialogs.MessageTexts().last(), PortStillLostIdleMessage(link));
    EXPECT_TRUE(Form->IsFormDisabledAtModemError());
    EXPECT_EQ(Form->RowCount(), 1);

    // Back before the port list saw it gone, so no arrival notice comes: "Detect" reopens it and the
    // window leaves the modem-error state.
    Host.Start();
    ASSERT_TRUE(QFile::link(Host.SlavePath(), link));
    DetectEnds.clear();
    ASSERT_TRUE(Detect());
    EXPECT_FALSE(Form->IsFormDisabledAtModemError());
    EXPECT_TRUE(Form->DeviceListView()->isEnabled());
    EXPECT_TRUE(Net->ComEngine()->Connected());
    ASSERT_EQ(Form->RowCount(), 1);
    EXPECT_EQ(Form->RowState(0), nrs_Identified);
    EXPECT_FALSE(Form->CellColor(0, nlc_Tag).isValid());
    EXPECT_EQ(Dialogs.MessageTexts().size(), 2);
}

// Where the lost port cuts a detection off: while the scan waits at an address past the two devices it has
// found, while the scan reads the second device's message, or while the tag read that follows the scan waits
// for that message.
enum TDetectionCut { dcScan, dcScanTextRead, dcTagRead };

class DetectionCutOffE2ETest : public NodeListFormE2ETest, public ::testing::WithParamInterface<TDetectionCut>
{};

// The detection ends: a scan as a stop ends it, with the devices found so far and no tag read begun on the
// gone port; a tag read with the rows as the scan left them. The window says the port is gone once, its
// progress windows are closed, it can be disconnected, and it detects again once the port is back.
TEST_P(DetectionCutOffE2ETest, EndsAndKeepsTheDevicesFound)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    TSimHartDevice* second = AddDevice(QStringLiteral("lp330"), 2, 0x000332);
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("line"));
    ASSERT_TRUE(QFile::link(Host.SlavePath(), link));
    Net->ComEngine()->SetPort(link);
    // The request the port's loss cuts off is waited for long, also when nothing will answer it.
    const TScopedFullLineWaits fullWaits;
    Net->ComEngine()->SetWaitTimeout(GetParam() == dcScan ? 400 : 1500);
    bool silent = false;
    if (GetParam() == dcScan) {
        // Addresses 3 onwards answer nothing.
        Form->MyNodeNetworkSettings()->SetSDEndAddress(40);
    } else {
        // The scan reads the texts of each device it finds, and the tag read reads them again: the second
        // device leaves the first or the second request for its message unanswered.
        Form->MyNodeNetworkSettings()->SetSDStartAddress(1);
        Form->MyNodeNetworkSettings()->SetSDEndAddress(2);
        const int unanswered = GetParam() == dcScanTextRead ? 1 : 2;
        Host.WithModelLocked([&] {
            second->OnCommand = [&silent, unanswered, asked = 0](Word Number, const QByteArray&,
                                                                 TSimHartResult& Result) mutable {
                if (Number == 12 && ++asked >= unanswered)
                    silent = true;
                Result.NoAnswer = silent;
                return silent;
            };
        });
    }

    Form->NodeDetectStart();
    if (GetParam() == dcScan) {
        ASSERT_TRUE(WaitFor([this] { return Net->GetDeviceCount() == 2 && Net->ComEngine()->ComState() == cst_WAIT; }));
        ASSERT_TRUE(Net->GetDetectingIsProgress());
        ASSERT_TRUE(Form->ScanningForm()->isVisible());
    } else {
        ASSERT_TRUE(WaitFor([&] {
            bool asked = false;
            Host.WithModelLocked([&] { asked = silent; });
            return asked && Net->ComEngine()->ComState() == cst_WAIT;
        }));
        ASSERT_EQ(Net->GetDetectingIsProgress(), GetParam() == dcScanTextRead);
        ASSERT_TRUE(GetParam() == dcScanTextRead ? Form->ScanningForm()->isVisible() : Form->BatchForm()->isVisible());
    }
    Dialogs.AnswerMessage(mrOk);
    Host.Vanish();
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(WaitFor([this] { return Form->IsFormDisabledAtModemError() && !Dialogs.MessageTexts().isEmpty(); }));

    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{PortLostMessage(Net->ComEngine()->Port())});
    EXPECT_FALSE(Net->GetDetectingIsProgress());
    EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
    EXPECT_FALSE(Form->ScanningForm()->isVisible());
    EXPECT_FALSE(Form->BatchForm()->isVisible());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_FALSE(A("Action_StopDeviceDetecting")->isEnabled());
    EXPECT_EQ(DetectEnds, (std::vector<std::pair<Integer, Integer>>{{2, 2}}));
    ASSERT_EQ(Form->RowCount(), 2);
    EXPECT_EQ(Form->CellText(0, nlc_DeviceID), "000331");
    EXPECT_EQ(Form->CellText(1, nlc_DeviceID), "000332");
    EXPECT_EQ(Net->GetDeviceCount(), 2);

    // "Disconnect" is not refused as if the network were busy.
    A("Action_Disconnect")->trigger();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(A("Action_Connect")->isEnabled());

    // The port is back: "Detect" finds both again and reads their tags.
    Host.WithModelLocked([&] { second->OnCommand = nullptr; });
    Host.Start();
    ASSERT_TRUE(QFile::link(Host.SlavePath(), link));
    Form->MyNodeNetworkSettings()->SetSDStartAddress(0);
    Form->MyNodeNetworkSettings()->SetSDEndAddress(4);
    Net->ComEngine()->SetWaitTimeout(50);
    DetectEnds.clear();
    ASSERT_TRUE(A("Action_DeviceDetecting")->isEnabled());
    ASSERT_TRUE(Detect());
    EXPECT_EQ(DetectEnds, (std::vector<std::pair<Integer, Integer>>{{2, 2}}));
    EXPECT_FALSE(Form->IsFormDisabledAtModemError());
    ASSERT_EQ(Form->RowCount(), 2);
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(1, nlc_Status) == "OK!" && !Form->BatchForm()->isVisible(); }));
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtTheLostPort, DetectionCutOffE2ETest, ::testing::Values(dcScan, dcScanTextRead, dcTagRead),
                         [](const ::testing::TestParamInfo<TDetectionCut>& Info) {
                             switch (Info.param) {
                             case dcScan: return std::string("WhileTheScanWaits");
                             case dcScanTextRead: return std::string("WhileTheScanReadsTexts");
                             case dcTagRead: return std::string("WhileTheTagReadWaits");
                             }
                             return std::string();
                         });

TEST_F(NodeListFormE2ETest, AWriteProtectedDeviceGetsThePasswordMessage)
{
    THART_Generic* driver = RefusedTagWrite();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(driver->HARTErrorStr(), "INWRITE PROTECT!");
    EXPECT_EQ(Dialogs.MessageTexts().first(),
              "The device is password protected!\r\nThe given password is wrong, enter the correct password and "
              "try again!");
}

// Under German the device list's "Status" cell tells the device's refusal in German, as every other text the
// window shows (it showed "INWRITE PROTECT!"), and the refusal brings the password message, told by the answer's
// response code.
TEST_F(NodeListFormE2ETest, AWriteProtectedDeviceIsToldInTheLanguageChosen)
{
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    RefusedTagWrite([&] { ASSERT_TRUE(localizer->SetCurrentLocale(0x0407)); });
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(Dialogs.MessageTexts().first().startsWith(QString::fromUtf8("Das Gerät ist passwortgeschützt!")))
        << Dialogs.MessageTexts().first().toStdString();
    ASSERT_TRUE(WaitUntilSettled([this] { return Net->GetSystemStatus() == sys_stat_IDLE; }));
    Form->SetItemState(0, nrs_Identified);
    EXPECT_EQ(Form->CellText(0, nlc_Status), QString::fromUtf8("SCHREIBGESCHÜTZT!"));
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
}

// Where the system's locale chooses no region (the C locale) and German is chosen, the device list writes the
// device's date as German writes it: the C locale's form named the month in English ("17 Dec 2026") amid German
// texts. Back in English the C locale's form stands again.
TEST_F(NodeListFormE2ETest, DatesFollowTheLanguageChosenUnderTheCLocale)
{
    const TScopedUserLocale c{QLocale::c()};
    TSimHartDevice* ln = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ln->Identity().Day = 17;
    ln->Identity().Month = 12;
    ln->Identity().Year = 126;
    ln->Identity().Tag = QStringLiteral("DATED");
    ASSERT_NO_FATAL_FAILURE(Start());
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    ASSERT_TRUE(localizer->SetCurrentLocale(0x0407));
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    ASSERT_TRUE(Detect());
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Tag) == "DATED" && !Form->BatchForm()->isVisible(); }));
    const QString german = Form->CellText(0, nlc_Date);
    EXPECT_EQ(german, QLocale(QStringLiteral("de_DE")).toString(QDate(2026, 12, 17), QLocale::ShortFormat));
    EXPECT_FALSE(german.contains(QStringLiteral("Dec"))) << german.toStdString();
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
    EXPECT_EQ(FormatDateTime(UserFormatSettings().ShortDateFormat, EncodeDate(2026, 12, 17)),
              QStringLiteral("17 Dec 2026"));
}

namespace {

// The parameter editor as the node window uses it for settings files.
struct TEditorCalls
{
    QString SaveName = QStringLiteral("settings.par");
    QStringList Calls;
};

class TFakeSettingsEditor : public INodeSettingsFileEditor
{
public:
    TFakeSettingsEditor(TEditorCalls& Calls, TDev_HartGeneric* Device) : FCalls(Calls), FDevice(Device) {}
    QString ShowSaveDialogAndGetSaveFileName() override
    {
        FCalls.Calls << "dialog";
        return FCalls.SaveName;
    }
    Integer SaveToFile(const QString& FileName) override
    {
        FCalls.Calls << QStringLiteral("save %1 %2").arg(FDevice ? FDevice->MyDevID() : -1).arg(FileName);
        return 1;
    }
    Integer LoadFromFile(bool aDownloadModeOn, const QString& FileName) override
    {
        FCalls.Calls << QStringLiteral("load %1 %2 '%3'")
                            .arg(FDevice ? FDevice->MyDevID() : -1)
                            .arg(aDownloadModeOn)
                            .arg(FileName);
        return 1;
    }
    QString LoadedFileName() const override { return QString(); }

private:
    TEditorCalls& FCalls;
    TDev_HartGeneric* FDevice;
};

} // namespace

TEST_F(NodeListFormE2ETest, ActionEnablingRules)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("y310"), 2, 0);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->RowCount(), 2);
    ASSERT_EQ(Form->RowState(1), nrs_ZeroIDNotAccepted);

    struct TCase
    {
        Integer Row;
        bool PollingOn;
        bool Popup;
        const char* Action;
        bool Enabled;
    };
    const TCase cases[] = {
        {0, false, false, "Action_DeviceSettings", true},
        {0, false, false, "Action_TrendWindowOn", true},
        {0, false, false, "Action_SaveDeviceSettingsToFile", true},
        {0, false, false, "Action_LoadDeviceSettingsFromFile", true},
        {0, false, false, "Action_TrendWindowClose", false},
        {0, true, false, "Action_DeviceSettings", false},
        {0, true, false, "Action_SaveDeviceSettingsToFile", false},
        {0, true, false, "Action_TrendWindowOn", true},
        {1, false, false, "Action_DeviceSettings", false},
        {1, false, false, "Action_TrendWindowOn", false},
        {1, false, false, "Action_SaveDeviceSettingsToFile", false},
        {0, false, true, "Action_ClearSelectedDeviceCounters", true},
        {0, true, true, "Action_ClearSelectedDeviceCounters", false},
        {1, false, true, "Action_ClearSelectedDeviceCounters", false},
        {0, false, true, "Action_ClearAllDeviceCounters", true},
        {0, false, true, "Action_SelectInvertMeasWindow", true},
        {0, true, true, "Action_ClearAllDeviceCounters", false},
        {0, true, true, "Action_SelectInvertMeasWindow", false},
        {1, false, true, "Action_ClearAllDeviceCounters", true},
    };
    for (const TCase& c : cases) {
        Polling = c.PollingOn;
        Form->SelectRow(-1);
        Form->SelectRow(c.Row);
        if (c.Popup)
            Form->PopupMenuOpening();
        EXPECT_EQ(A(c.Action)->isEnabled(), c.Enabled)
            << c.Action << " row " << c.Row << " polling " << c.PollingOn << " popup " << c.Popup;
    }
    Polling = false;
    EXPECT_TRUE(A("Action_AllMeasWindowOn")->isEnabled());
}

// With the row selected all along (a network of one device gives no other row to select), the settings-file
// actions go with "Device Settings": off while polling runs or a programming window is open, on again
// when it ends.
TEST_F(NodeListFormE2ETest, SettingsFileActionsFollowDeviceSettingsOfTheSelectedRow)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    Form->SelectRow(0);
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    auto files = [this] {
        return std::make_pair(A("Action_SaveDeviceSettingsToFile")->isEnabled(),
                              A("Action_LoadDeviceSettingsFromFile")->isEnabled());
    };
    ASSERT_EQ(files(), std::make_pair(true, true));

    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(Polling);
    EXPECT_EQ(files(), std::make_pair(false, false));
    A("Action_PollingStartStop")->trigger();
    ASSERT_FALSE(Polling);
    EXPECT_EQ(files(), std::make_pair(true, true));

    Form->DeviceProgWinShow();
    EXPECT_EQ(files(), std::make_pair(false, false));
    Form->DeviceProgWinClose(0);
    EXPECT_EQ(files(), std::make_pair(true, true));
}

TEST_F(NodeListFormE2ETest, RowCommands)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("y310"), 2, 0);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    std::vector<Byte> opened;
    Form->EngineOps.ShowDeviceProgAblak = [&](Byte dev) { opened.push_back(dev); };

    // A double click opens the programming window of a usable row only.
    Form->RowDoubleClicked(1, nlc_Status);
    EXPECT_TRUE(opened.empty());
    Form->RowDoubleClicked(0, nlc_Status);
    EXPECT_EQ(opened, std::vector<Byte>{0});

    // Counters are cleared in every row, also in a row that is not usable.
    Form->SetStatusText(1, "x");
    A("Action_ClearAllDeviceCounters")->setEnabled(true);
    A("Action_ClearAllDeviceCounters")->trigger();
    EXPECT_EQ(Form->CellText(0, nlc_TxCount), "0");
    EXPECT_EQ(Form->CellText(1, nlc_RxCount), "0");
    EXPECT_EQ(Net->GetDevice(0)->TxCount(), 0);

    // "All measuring window On" ticks the usable rows only; "Select invert" flips them.
    A("Action_AllMeasWindowOn")->trigger();
    EXPECT_TRUE(Form->RowChecked(0));
    EXPECT_FALSE(Form->RowChecked(1));
    A("Action_SelectInvertMeasWindow")->trigger();
    EXPECT_FALSE(Form->RowChecked(0));

    // A deleted row is silver and cannot be ticked.
    Form->SelectRow(0);
    A("Action_DeleteDevice")->setEnabled(true);
    A("Action_DeleteDevice")->trigger();
    EXPECT_EQ(Form->RowState(0), nrs_Deleted);
    EXPECT_EQ(Form->CellColor(0, nlc_DeviceID), QColor(0xC0, 0xC0, 0xC0));
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(Form->RowChecked(0));
}

TEST_F(NodeListFormE2ETest, BatchErrorQuestionsAnswerTheEngine)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    ASSERT_TRUE(Net->OnOneDeviceCMDError);

    struct TCase
    {
        bool Multi;
        TRetryErrorMode Proposed;
        QString Message;
        TModalResult Answer;
        TRetryErrorMode Expected;
        QString Shown;
    };
    const QString password =
        "The device is password protected!\r\nThe given password is wrong, enter the correct password and try again!";
    const TCase cases[] = {
        {false, rt_errMode_Next, "No answer!", mrRetry, rt_errMode_Retry,
         "Error: No answer!\r\nRetry, process Cancel, or jump to the next item (Ignore)?"},
        {false, rt_errMode_Next, "No answer!", mrIgnore, rt_errMode_Next,
         "Error: No answer!\r\nRetry, process Cancel, or jump to the next item (Ignore)?"},
        {false, rt_errMode_Next, "No answer!", mrCancel, rt_errMode_End,
         "Error: No answer!\r\nRetry, process Cancel, or jump to the next item (Ignore)?"},
        {false, rt_errMode_EndError, "No answer!", mrRetry, rt_errMode_Retry, "Error: No answer!"},
        {false, rt_errMode_EndError, "No answer!", mrCancel, rt_errMode_End, "Error: No answer!"},
        {false, rt_errMode_immediately_end_process, "INWRITE PROTECT!", mrOk, rt_errMode_immediately_end_process,
         password},
        // The engine's and the transport's texts that already say so are not said twice.
        {false, rt_errMode_immediately_end_process, "Error: 0 byte send (@send)!", mrOk,
         rt_errMode_immediately_end_process, "Error: 0 byte send (@send)!"},
        {true, rt_errMode_immediately_end_process, "Error: No Port for send!", mrOk, rt_errMode_immediately_end_process,
         "Error: No Port for send!"},
        {true, rt_errMode_EndError, "INWRITE PROTECT!", mrOk, rt_errMode_Retry, password},
        {true, rt_errMode_EndError, "INWRITE PROTECT!", mrIgnore, rt_errMode_End, password},
        {true, rt_errMode_EndError, "Bad answer", mrAbort, rt_errMode_Next, "Bad answer"},
        {true, rt_errMode_EndError, "Bad answer", mrRetry, rt_errMode_Retry, "Bad answer"},
        {true, rt_errMode_EndError, "Bad answer", mrCancel, rt_errMode_End, "Bad answer"},
        {true, rt_errMode_immediately_end_process, "Bad answer", mrOk, rt_errMode_immediately_end_process,
         "Error: Bad answer"},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        Dialogs.AnswerMessage(c.Answer);
        TRetryErrorMode mode = c.Proposed;
        if (c.Multi)
            Net->OnDevicesBatchCMDError(Net, c.Message, 0, mode);
        else
            Net->OnOneDeviceCMDError(Net, c.Message, 0, mode);
        EXPECT_EQ(mode, c.Expected) << c.Message.toStdString() << " " << c.Multi << " " << c.Answer;
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Shown}) << c.Message.toStdString();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }
    // A multi-device error is shown in the device's row.
    EXPECT_EQ(Form->CellText(0, nlc_Status), "Bad answer");

    // The cancel question of a running batch.
    Dialogs.Clear();
    Net->OnDevicesBatchCMDStart(Net, 0, 1);
    EXPECT_TRUE(Form->BatchForm()->isVisible());
    EXPECT_FALSE(Form->isEnabled());
    Dialogs.AnswerMessage(mrNo);
    bool cancel = true;
    Net->OnDevicesBatchCMDCancel(Net, 0, 1, 0, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Are you sure the process terminated?"});
    Net->OnDevicesBatchCMDEnd(Net, false);
    EXPECT_FALSE(Form->BatchForm()->isVisible());
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(NodeListFormE2ETest, DeviceSettingsFilesAreSavedAndLoadedThroughTheNodeWindow)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("lp330"), 2, 0x000332);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    TEditorCalls calls;
    Form->SettingsFileEditorFactory = [&](TComponent*, TDev_HartGeneric* device) {
        return std::make_unique<TFakeSettingsEditor>(calls, device);
    };
    auto frames = [this] { return ComRows.CountStarting(QStringLiteral("STX|")); };
    auto save = [&](Integer row) {
        Form->SelectRow(row);
        ASSERT_TRUE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
        A("Action_SaveDeviceSettingsToFile")->trigger();
        ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE && Form->isEnabled(); }));
    };

    // The first save reads the device's settings first, then writes the file.
    int before = frames();
    save(0);
    EXPECT_GT(frames(), before);
    EXPECT_EQ(calls.Calls, (QStringList{"dialog", "save 0 settings.par"}));

    // A second save of the same device at once writes without reading again.
    calls.Calls.clear();
    before = frames();
    save(0);
    EXPECT_EQ(frames(), before);
    EXPECT_EQ(calls.Calls, (QStringList{"dialog", "save 0 settings.par"}));

    // Another device is read first.
    calls.Calls.clear();
    before = frames();
    save(1);
    EXPECT_GT(frames(), before);
    EXPECT_EQ(calls.Calls, (QStringList{"dialog", "save 1 settings.par"}));

    // A cancelled save dialog changes nothing.
    calls.Calls.clear();
    calls.SaveName.clear();
    before = frames();
    save(0);
    EXPECT_EQ(frames(), before);
    EXPECT_EQ(calls.Calls, QStringList{"dialog"});

    // After a new detection the device objects are new: the first save reads again, even for the row whose
    // device was read a moment ago.
    calls.SaveName = QStringLiteral("again.par");
    DetectEnds.clear();
    ASSERT_TRUE(Detect());
    calls.Calls.clear();
    before = frames();
    save(1);
    EXPECT_GT(frames(), before);
    EXPECT_EQ(calls.Calls, (QStringList{"dialog", "save 1 again.par"}));

    // Loading reads the device's status, then lets the editor load and download the file.
    calls.Calls.clear();
    Form->SelectRow(0);
    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE && Form->isEnabled(); }));
    EXPECT_EQ(calls.Calls, QStringList{"load 0 1 ''"});
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("|").toStdString();
}

// The program's own editor behind the node window: a device's settings saved to a file, changed in the
// field, loaded from the file and downloaded; the simulated device's own table tells what it holds.
TEST_F(NodeListFormE2ETest, SettingsSavedToAFileGoBackIntoTheDevice)
{
    auto* sim = dynamic_cast<TSimQelDevice*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
    ASSERT_TRUE(sim);
    Host.WithModelLocked([&] {
        sim->SetParameterValue(4, 12.5);
        sim->SetParameterValue(13, 2);
        sim->SetParameterValue(31, 350);
    });
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    Form->SettingsFileEditorFactory = CreateNodeSettingsFileEditor;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tank.par"));

    // Saved: the device is read first, then the file written.
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrOk);
    Form->SelectRow(0);
    A("Action_SaveDeviceSettingsToFile")->trigger();
    ASSERT_TRUE(WaitAllIdle());
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts()[0].startsWith("The parameters saved successfully done! (Saved num: "))
        << Dialogs.MessageTexts()[0].toStdString();

    // A file of a device that ran its simulation of a fixed value: the download never starts one.
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        QString content = QString::fromUtf8(text.readAll());
        text.close();
        const QRegularExpression mode(QStringLiteral(R"re((<Item\s[^>]*\bID="84"[^>]*\sValue=")[^"]*("))re"));
        const QRegularExpressionMatch found = mode.match(content);
        ASSERT_TRUE(found.hasMatch());
        content.replace(found.capturedEnd(1), found.capturedStart(2) - found.capturedEnd(1), QStringLiteral("2"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write(content.toUtf8());
    }

    // Changed in the field.
    Host.WithModelLocked([&] {
        sim->SetParameterValue(4, 3);
        sim->SetParameterValue(13, 0);
        sim->SetParameterValue(31, 330);
    });

    // Loaded: the device's status first, then the file, checked and downloaded after the question; the end of
    // the download is told with the parameters written (P00, which the device held already, is not written again).
    Dialogs.Clear();
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitAllIdle());
    EXPECT_EQ(Dialogs.MessageTexts(),
              (QStringList{"The checking parameters are completed succesfully!\r\nAre you sure download new settings "
                           "(parameters) into the device?\r\nOverwrite the old settings!\r\nTo be written: P00, P01, "
                           "P02, P03, P04, P05, P06, P10, P11, P12, P13, P14, P15, P16, P20, P22, P23, P24, P25, P26, "
                           "P27, P28, P29, P30, P31, P32, P33, P34, P35, P36, P37, P38, P39, P40, P41, P42, P43, P44, "
                           "P45, P46, P47, P75.\r\nLeft out: P84, P85, P86, P87 (the simulation is started and ended "
                           "only with its own buttons on the Special page).",
                           "The settings from the file were downloaded into the device.\r\n" + file
                               + "\r\nWritten: P01, P02, P03, P04, P05, P06, P10, P11, P12, P13, P14, P15, P16, "
                                 "P20, P22, P23, P24, P25, P26, P27, P28, P29, P30, P31, P32, P33, P34, P35, P36, "
                                 "P37, P38, P39, P40, P41, P42, P43, P44, P45, P46, P47, P75."}));
    Host.WithModelLocked([&] {
        EXPECT_EQ(sim->ParameterValue(4), 12.5);
        EXPECT_EQ(sim->ParameterValue(13), 2);
        EXPECT_EQ(sim->ParameterValue(31), 350);
        EXPECT_EQ(sim->ParameterValue(84), 0) << "no simulation started";
        EXPECT_EQ(sim->RemoteMode(), 0);
    });
    // The node window has its handlers back: a further read of the status runs under its batch window.
    ASSERT_TRUE(Net->OnOneDeviceCMDEnd);
    Net->GetDevice(0)->PrepareGetDeviceStatusBatch();
    Net->StartSingleBatchCommandList(0, sys_stat_GetDevSTATUS);
    EXPECT_FALSE(Form->isEnabled());
    ASSERT_TRUE(WaitAllIdle());
}

// A file of another model loaded into an LN330 ("Load Settings from file...", Yes to the model question): a value
// the file holds in another type than the LN330's parameter, that the parameter can take, stays ticked and goes in
// converted, and the Download's question names it before anything is written; the Download ends with its outcome
// told by the node window. Before, the question named no conversion.
TEST_F(NodeListFormE2ETest, AFileOfAnotherModelTellsWhatItConvertsAndHowItsDownloadEnded)
{
    auto* sim = dynamic_cast<TSimQelDevice*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
    ASSERT_TRUE(sim);
    Host.WithModelLocked([&] {
        sim->SetParameterValue(11, 20);
        sim->SetParameterValue(16, 0);
    });
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    Form->SettingsFileEditorFactory = CreateNodeSettingsFileEditor;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tm450.par"));
    {
        // P11 a whole number for the LN330's float; P16 a float for its whole number.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Parameter_Settings_File>\n  <Header>\n"
                  "    <Title>parameter list</Title>\n    <Version>2.1.0.0</Version>\n"
                  "    <ModuleVersion>2.0.0.0</ModuleVersion>\n"
                  "    <LocalSettings DecimalSeparator=\",\" ListItemSeparator=\";\" DateFormat=\"dd.mm.yy\" "
                  "DateSeparator=\".\" TimeFormat=\"hh:mm:ss\" TimeSeparator=\":\" />\n"
                  "    <Creation Date=\"14.12.26\" Time=\"23:24:48\" />\n    <DeviceDatas>\n"
                  "      <FactoryInfo FactoryID=\"151\" FactoryName=\"Vantor\" />\n"
                  "      <TypeInfo TypeID=\"236\" TypeName=\"TM450\" />\n"
                  "      <SerialNumber>Q0001234</SerialNumber>\n      <DevID>1048580</DevID>\n"
                  "      <Tag>TM450</Tag>\n    </DeviceDatas>\n    <Record_Number>2</Record_Number>\n"
                  "    <CRC_Checksum></CRC_Checksum>\n  </Header>\n  <Parameters_Data>\n"
                  "    <Item ID=\"11\" Type=\"1\" Value=\"5\" />\n"
                  "    <Item ID=\"16\" Type=\"0\" Value=\"2\" />\n"
                  "  </Parameters_Data>\n</Parameter_Settings_File>\n");
    }
    // The file checks out: the download's question comes at once.
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrYes); // the model question
    Dialogs.AnswerMessage(mrYes); // the download's question
    Dialogs.AnswerMessage(mrOk);  // the outcome
    Form->SelectRow(0);
    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitAllIdle());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 3) << Dialogs.MessageTexts().join('\n').toStdString();
    const QString question = Dialogs.MessageTexts()[1];
    EXPECT_TRUE(question.contains(QStringLiteral("To be written: P11, P16.")));
    EXPECT_TRUE(question.endsWith(QStringLiteral(
        "\r\nOf another type in the file than the device's parameter, converted to the parameter's type: P11, P16.")))
        << question.toStdString();
    EXPECT_EQ(Dialogs.MessageTexts()[2],
              "The settings from the file were downloaded into the device.\r\n" + file + "\r\nWritten: P11, P16.");
    Host.WithModelLocked([&] {
        EXPECT_EQ(sim->ParameterValue(11), 5);
        EXPECT_EQ(sim->ParameterValue(16), 2);
    });

    EXPECT_TRUE(Form->isEnabled());
}

// A parameter the device does not answer for (it answers its read "invalid selection", as a device without it does)
// was never read: the node window's "Save Settings to file" reads the device, leaves that one out of the file and
// says so; the file loaded back names nothing of it to be written. Before, the file held the list's definition for
// it (0), which the download wrote.
TEST_F(NodeListFormE2ETest, SettingsSavedLeaveOutAParameterTheDeviceDidNotAnswer)
{
    auto* sim = dynamic_cast<TSimQelDevice*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
    ASSERT_TRUE(sim);
    Host.WithModelLocked([&] {
        sim->SetParameterValue(5, 0.75);
        sim->OnCommand = [](Word Command, const QByteArray& Data, TSimHartResult& Result) {
            if (Command != 131 || !Data.startsWith(char(5)))
                return false;
            Result.ResponseCode = TSimHartDevice::rcInvalidSelection;
            return true;
        };
    });
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    Form->SettingsFileEditorFactory = CreateNodeSettingsFileEditor;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tank.par"));
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrOk);
    Form->SelectRow(0);
    A("Action_SaveDeviceSettingsToFile")->trigger();
    ASSERT_TRUE(WaitAllIdle());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts()[0].endsWith(
        QStringLiteral("Saved to the file \"%1\".\r\nNot saved, never read from the device: P05.").arg(file)))
        << Dialogs.MessageTexts()[0].toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_FALSE(content.contains("<Item ID=\"5\"")) << content.toStdString();
    EXPECT_TRUE(content.contains("<Item ID=\"4\""));

    // Loaded back: P05 is not among what the download writes.
    Dialogs.Clear();
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    Form->SelectRow(0);
    A("Action_LoadDeviceSettingsFromFile")->trigger();
    ASSERT_TRUE(WaitAllIdle());
    ASSERT_FALSE(Dialogs.MessageTexts().isEmpty());
    EXPECT_TRUE(Dialogs.MessageTexts()[0].contains(QLatin1String("P04, P06"))) << Dialogs.MessageTexts()[0].toStdString();
    Host.WithModelLocked([&] { EXPECT_EQ(sim->ParameterValue(5), 0.75); });
}

TEST_F(NodeListFormE2ETest, NodeSettingsGoToTheTransport)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    TCommPortListSources sources;
    sources.PortSource = std::make_shared<TSysfsPortSource>(QString(), Port);
    sources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    TOwnedPtr<TCommunicationPortList> list = CreateOwned<TCommunicationPortList>(nullptr, sources);
    list->CreateComportListAndRefreshUSBModemToList();
    TOwnedPtr<TAddNetworkForm> dialog = CreateOwned<TAddNetworkForm>(nullptr);
    dialog->SetCommunicationPortList(list.get());
    Form->SetAddNetworkForm(dialog.get());
    std::vector<QStringList> changes;
    Form->OnChangeNodeSettings = [&](TObject*, const QString& from, const QString& to, Integer id) {
        changes.push_back({from, to, QString::number(id)});
    };

    // Cancel with the node's own port: nothing is applied.
    Form->MyNodeNetworkSettings()->SetSelectedComPort(Port);
    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(
            WaitFor([&] { return dialog->RefreshModeState() == tSRefM_Idle && !list->IsRefreshUpdateProgress(); }));
        dialog->TimeoutTimeEdit()->setValue(90);
        return mrCancel;
    });
    Form->NodeSettingsShow();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Form->MyNodeNetworkSettings()->CycleTime(), 800);

    Dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(
            WaitFor([&] { return dialog->RefreshModeState() == tSRefM_Idle && !list->IsRefreshUpdateProgress(); }));
        EXPECT_EQ(dialog->Caption(), "Node settings [Node 02]");
        EXPECT_EQ(dialog->GetSelectedComPort(), Port);
        dialog->TimeoutTimeEdit()->setValue(70);
        dialog->CycleTimeEdit()->setValue(300);
        dialog->OKGomb()->click();
        return mrNone;
    });
    Form->NodeSettingsShow();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (QStringList{Port, Port, "2"}));
    EXPECT_EQ(Form->MyNodeNetworkSettings()->CycleTime(), 70);
    EXPECT_EQ(Net->ComEngine()->WaitTimeout(), 70);
    EXPECT_EQ(Net->ComEngine()->GapTime(), 300);
    EXPECT_EQ(Form->Caption(), "Node 02[" + Port + "] - Device list...");
    Form->SetAddNetworkForm(nullptr);
}

// The node settings dialog may change the way to the devices: the transport follows its mode and its
// gateway settings, not only its port and times.
TEST_F(NodeListFormE2ETest, NodeSettingsChangeTheTransportsModeAndGatewaySettings)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    TOwnedPtr<TAddNetworkForm> dialog = CreateOwned<TAddNetworkForm>(nullptr);
    Form->SetAddNetworkForm(dialog.get());
    Form->MyNodeNetworkSettings()->SetSelectedComPort(Port);
    const QString device = QStringLiteral("C0:FF:EE:00:00:01");
    Dialogs.AnswerModal([&](TCustomForm*) {
        TNodeNetworkSettingsHolder* settings = dialog->AktNetworkSettings();
        settings->ModBusSettingsHolder()->SetDeviceMBusAddress(7);
        settings->SetSelectedCommunicationMode(tComMode_Bluetooth);
        settings->SetSelectedComPort(device);
        return mrOk;
    });
    Form->NodeSettingsShow();
    Form->SetAddNetworkForm(nullptr);
    TComEngine* com = Net->ComEngine();
    EXPECT_EQ(com->ComMode(), tComM_BluetoothBLE);
    EXPECT_EQ(com->Port(), device);
    EXPECT_EQ(com->KestoModbusSettings()->DeviceMBusAddress(), 7);
    EXPECT_EQ(Form->MyNodeNetworkSettings()->SelectedCommunicationMode(), tComMode_Bluetooth);
}

// A save that reads the device first marks the device object's list for the read as it marks the driver's
// table, and clears what an earlier transfer left there.
TEST_F(NodeListFormE2ETest, ASaveWithReadMarksTheDeviceObjectsParameters)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    TEditorCalls calls;
    Form->SettingsFileEditorFactory = [&](TComponent*, TDev_HartGeneric* device) {
        return std::make_unique<TFakeSettingsEditor>(calls, device);
    };
    TParameterItems* items = static_cast<TDev_HartGeneric*>(Net->GetDevice_(0))->DeviceParameterHolder()->Parameters();
    ASSERT_GT(items->Count(), 0);
    for (int i = 0; i < items->Count(); ++i)
        items->GetItem(i)->SetCheckedForDownloadUpload(!items->GetItem(i)->Used());
    Form->SelectRow(0);
    ASSERT_TRUE(A("Action_SaveDeviceSettingsToFile")->isEnabled());
    A("Action_SaveDeviceSettingsToFile")->trigger();
    ASSERT_TRUE(WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE && Form->isEnabled(); }));
    EXPECT_EQ(calls.Calls, (QStringList{"dialog", "save 0 settings.par"}));
    int used = 0;
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* item = items->GetItem(i);
        used += item->Used() ? 1 : 0;
        EXPECT_EQ(item->CheckedForDownloadUpload(), item->Used()) << item->ParameterNumberID();
    }
    EXPECT_GT(used, 0);
}

// Without the engine's polling-state operation the window follows its own start and stop: a click on the
// toggle (which flips its check mark before the handler runs) starts polling, the next one stops it.
TEST_F(NodeListFormE2ETest, ThePollingToggleWithoutAStateOperation)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->EngineOps.PollingStateIsProgress = nullptr;
    ASSERT_TRUE(Detect());
    Form->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    EXPECT_EQ(PollingStarts, 1);
    EXPECT_EQ(PollingStops, 0);
    EXPECT_TRUE(A("Action_PollingStartStop")->isChecked());
    A("Action_PollingStartStop")->trigger();
    EXPECT_EQ(PollingStarts, 1);
    EXPECT_EQ(PollingStops, 1);
    EXPECT_FALSE(A("Action_PollingStartStop")->isChecked());
}

TEST_F(NodeListFormE2ETest, PollingProgressInTheStatusBar)
{
    // The waits in the user's formats: here the C locale's.
    const TScopedUserLocale user(QLocale::c());
    AddDevice(QStringLiteral("ln330"), 1, 0x000331)->Identity().Tag = QStringLiteral("TANK1");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Net->GetDevice(0)->Tag(), "TANK1");
    struct TCase
    {
        Integer CmdIndex;
        Integer State;
        QString Text;
    };
    const TCase cases[] = {
        {0, 1, "Polling progress...  TANK1, 1"},
        {3723400, 9, "Polling progress...  TANK1, wait next cmd (1:02:03.4)"},
        {1500, 10, "Polling progress...  TANK1, wait next device (0:00:01.5)"},
        {61000, 11, "Polling progress...  TANK1, wait next cycle time (0:01:01.0)"},
        {0, 5, ""},
    };
    for (const TCase& c : cases) {
        Net->RaisePollingProgress(0, c.CmdIndex, c.State);
        EXPECT_EQ(Form->StatusPanel(2)->text(), c.Text) << c.State;
    }
    // The user's time limit counts down in the last panel while it is active.
    bool userLimit = true;
    Form->EngineOps.PollingUserMaxTimerActive = [&] { return userLimit; };
    Net->RaisePollingMaxTimer(3725, false);
    EXPECT_EQ(Form->StatusPanel(3)->text(), "Polling User Max Timer Active! - Remaining time: 1:02:05");
    Net->RaisePollingMaxTimer(0, true);
    EXPECT_TRUE(Form->StatusPanel(3)->text().isEmpty());
    userLimit = false;
    Form->EngineOps.PollingSystemMaxTimerActive = [] { return true; };
    Form->PollingGlobalMaxTimerProgress(59, false);
    EXPECT_EQ(Form->StatusPanel(3)->text(), "Polling Max Timer Active! - Remaining time: 0:00:59");
    // The end of polling clears the progress panel.
    Net->RaisePollingEnd();
    EXPECT_TRUE(Form->StatusPanel(2)->text().isEmpty());
}

TEST_F(NodeListFormE2ETest, ColumnsFitWhatTheDetectionBroughtAndKeepTheWidthsTheUserGave)
{
    TSimHartDevice* device = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    device->Identity().Tag = QStringLiteral("LEVEL T1");
    device->Identity().Descriptor = QStringLiteral("LEVEL TRANSMITTR");
    device->Identity().Message = QStringLiteral("NORTH TANK LEVEL OF THE WATER");
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    QTreeWidget* list = Form->DeviceListView();
    QHeaderView* header = list->header();
    auto detectWithTexts = [&] {
        DetectEnds.clear();
        return Detect() && WaitFor([&] {
                   return Form->CellText(0, nlc_Message).startsWith(QStringLiteral("NORTH"))
                          && !Form->BatchForm()->isVisible() && Form->isEnabled();
               });
    };
    // Every column shows its whole text, and is no wider than its widest text or caption.
    auto fits = [&](int column) {
        const int contents = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column);
        return header->sectionSize(column) == std::max(contents, header->sectionSizeHint(column));
    };

    ASSERT_TRUE(detectWithTexts());
    for (int column : {nlc_Tag, nlc_Descriptor, nlc_Date, nlc_Message, nlc_Status, nlc_TimeStamp})
        EXPECT_TRUE(fits(column)) << column << ": " << header->sectionSize(column) << " for "
                                  << Form->CellText(0, column).toStdString();

    // A column the user sized keeps its width through the next detection; the others fit again.
    header->resizeSection(nlc_Descriptor, 45);
    header->resizeSection(nlc_Message, 40);
    Host.WithModelLocked([&] { device->Identity().Message = QStringLiteral("NORTH TANK"); });
    ASSERT_TRUE(detectWithTexts());
    EXPECT_EQ(header->sectionSize(nlc_Descriptor), 45);
    EXPECT_EQ(header->sectionSize(nlc_Message), 40);
    EXPECT_TRUE(fits(nlc_Tag));
    EXPECT_TRUE(fits(nlc_TimeStamp));
}

// A tag, descriptor or message written after the detection (here edited in place; a programming window's Send
// comes the same way, as the device's answer) is read whole in its column, as the status is; a column the user
// sized keeps its width.
TEST_F(NodeListFormE2ETest, AnIdentityTextWrittenLaterIsShownWholeInItsColumn)
{
    TSimHartDevice* device = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    device->Identity().Tag = QStringLiteral("T1");
    device->Identity().Descriptor = QStringLiteral("D1");
    device->Identity().Message = QStringLiteral("M1");
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    ASSERT_TRUE(Detect());
    ASSERT_TRUE(WaitFor([this] { return Form->CellText(0, nlc_Message) == "M1" && Form->isEnabled(); }));
    QTreeWidget* list = Form->DeviceListView();
    QHeaderView* header = list->header();
    header->resizeSection(nlc_Date, 30);
    const auto whole = [&](int Column) {
        return header->sectionSize(Column) >= static_cast<QAbstractItemView*>(list)->sizeHintForColumn(Column);
    };
    const struct
    {
        int Column;
        QString Text;
    } edits[] = {{nlc_Tag, QStringLiteral("TANKWIDE")},
                 {nlc_Descriptor, QStringLiteral("NORTH LEVEL UNIT")},
                 {nlc_Message, QStringLiteral("WATER TANK LEVEL OF THE NORTH")}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.Column);
        ASSERT_TRUE(Form->StartSubItemEdit(0, edit.Column));
        Form->DeviceList_Edit()->setText(edit.Text);
        QTest::keyPress(Form->DeviceList_Edit(), Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] {
            return Form->CellText(0, edit.Column) == edit.Text && Net->GetSystemStatus() == sys_stat_IDLE
                   && Net->ComEngine()->ComState() == cst_IDLE && Form->isEnabled();
        }));
        EXPECT_TRUE(whole(edit.Column)) << header->sectionSize(edit.Column) << " for " << edit.Text.toStdString();
    }
    EXPECT_EQ(header->sectionSize(nlc_Date), 30);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("|").toStdString();
}

// "Trend Window On" acts on the selected row. The list gives its first row the focus (not the selection)
// when it takes the focus itself; a device ticked elsewhere and polled must not bring the focused row's
// trend along.
TEST_F(NodeListFormE2ETest, TrendWindowOnOpensTheTrendOfTheSelectedRowOnly)
{
    AddDevice(QStringLiteral("ln330"), 1, 0x000331);
    AddDevice(QStringLiteral("tm450"), 2, 0x000450);
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->show();
    std::vector<Byte> trends;
    Form->EngineOps.ShowDeviceTrendAblak = [&trends](Byte dev) { trends.push_back(dev); };
    ASSERT_TRUE(Detect());
    ASSERT_EQ(Form->DeviceListView()->topLevelItemCount(), 2);
    QTreeWidget* list = Form->DeviceListView();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(list, &focusIn);
    ASSERT_EQ(list->currentItem(), list->topLevelItem(0)) << "the focused row";
    ASSERT_FALSE(list->topLevelItem(0)->isSelected());

    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(Polling);
    auto* button = Form->findChild<QToolBar*>(QStringLiteral("ToolBar"))->widgetForAction(A("Action_TrendWindowOn"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(trends.empty()) << "opened the trend of device " << int(trends.front());

    // The user selects the TM450's row: its trend opens, and only its.
    QCoreApplication::processEvents();
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(list->header()->sectionPosition(nlc_Tag) + 5, row.center().y()));
    ASSERT_TRUE(list->topLevelItem(1)->isSelected());
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(trends, std::vector<Byte>{1});
    A("Action_PollingStartStop")->trigger();
}

// Before any device is found, and whatever the window's size, every column caption shows whole.
TEST_F(NodeListFormE2ETest, ColumnCaptionsShowWhole)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->resize(800, 200);
    Form->show();
    QHeaderView* header = Form->DeviceListView()->header();
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    auto check = [&](const char* When) {
        for (int c = 0; c < nlc_Count; ++c) {
            const QString caption = Form->DeviceListView()->headerItem()->text(c);
            EXPECT_GE(header->sectionSize(c), metrics.horizontalAdvance(caption) + margins)
                << When << ": " << caption.toStdString();
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << When << ": " << caption.toStdString();
        }
    };
    check("opened");
    SaveShotIfAsked(Form.get(), QStringLiteral("device-list-headers.png"));
    Form->showMaximized();
    QCoreApplication::processEvents();
    check("maximised");
}

// The Y320 and the YK320 share one device type; the identification read after the detection tells them apart.
// Refused there, the variant stays unknown: the device's window is not opened (neither variant's window may show
// or write the other's settings) and the user is told; a detection that reads it opens the Y320's own window.
TEST_F(NodeListFormE2ETest, ADeviceWhoseVariantWasNotReadGetsNoWindowOfAnotherVariant)
{
    TSimHartDevice* sim = AddDevice(QStringLiteral("y320"), 1, 0x000320);
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->SetDownloadAutomatikDeviceInfoTagAndMessage(true);
    RegisterQelY320DeviceWindows();
    BindNodeEngineOperations(Form.get(), Net);
    BindFakePolling();
    const auto tagsRead = [this] {
        return WaitFor([this] { return !Form->BatchForm()->isVisible() && Form->isEnabled() && Net->GetSystemStatus() == sys_stat_IDLE; });
    };
    ASSERT_TRUE(Detect());
    ASSERT_TRUE(tagsRead());
    // Where the identification reads the table that names the variant.
    std::vector<Word> log;
    Host.WithModelLocked([&] { log = sim->CommandLog(); });
    const auto table = std::find(log.begin(), log.end(), Word(170));
    ASSERT_NE(table, log.end());
    const int request = int(table - log.begin()) + 1;

    // The same detection again, the table's read refused.
    Host.WithModelLocked([&] { sim->RefuseRequest(request, TSimHartDevice::rcInvalidSelection); });
    Dialogs.AnswerOthersWith({[](const TMessageDlgRequest&) { return mrOk; }, {}, {}});
    DetectEnds.clear();
    ASSERT_TRUE(Detect());
    ASSERT_TRUE(tagsRead());
    Host.WithModelLocked([&] { ASSERT_EQ(sim->RefusedCommand(), 170); });
    ASSERT_EQ(Form->RowCount(), 1);
    ASSERT_TRUE(Form->RowUsable(0));
    QStringList windows;
    const auto record = [&windows](TCustomForm* Shown) {
        windows << QString::fromLatin1(Shown->metaObject()->className());
        return mrCancel;
    };
    const int told = int(Dialogs.MessageTexts().size());
    Dialogs.AnswerOthersWith({{}, {}, record});
    Dialogs.AnswerMessage(mrOk);
    emit Form->DeviceListView()->itemDoubleClicked(Form->DeviceListView()->topLevelItem(0), nlc_DeviceID);
    EXPECT_TRUE(windows.isEmpty()) << windows.join(", ").toStdString();
    ASSERT_EQ(int(Dialogs.MessageTexts().size()), told + 1);
    EXPECT_TRUE(Dialogs.MessageTexts().last().startsWith("The device's window was not opened: the device's "
                                                         "identification was not read whole"))
        << Dialogs.MessageTexts().last().toStdString();

    // "Detect" reads it: the window of the Y320 opens.
    Host.WithModelLocked([&] { sim->RefuseRequest(0, 0); });
    Dialogs.AnswerOthersWith({});
    DetectEnds.clear();
    ASSERT_TRUE(Detect());
    ASSERT_TRUE(tagsRead());
    Dialogs.AnswerModal(record);
    emit Form->DeviceListView()->itemDoubleClicked(Form->DeviceListView()->topLevelItem(0), nlc_DeviceID);
    ASSERT_TRUE(WaitFor([&] { return !windows.isEmpty(); }));
    EXPECT_EQ(windows, QStringList{"THARTQelY320QJPrgWForm"});
}

} // namespace NodeListFormE2ETestFile
