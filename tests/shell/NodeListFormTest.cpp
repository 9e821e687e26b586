// The node window without a port: its status bar texts, its own life and the release of a network.
#include "shell/NodeDevcieListForms.h"

#include "platform/UserLocale.h"
#include "support/ScriptedDialogs.h"
#include "shell/HARTNetwork.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

namespace {

// Records the order in which watched components go.
class TFreeOrder : public TComponent
{
public:
    TFreeOrder() : TComponent(nullptr) {}
    // The base call comes first so that TComponent's own handling still takes place. The filter on
    // opRemove keeps other operations out of the list, so its length equals the number of removals
    // told.
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            Order.push_back(AComponent);
    }
    // Addresses in the order of removal. The components behind them are going away, so the entries
    // serve for comparison and must not be dereferenced later.
    std::vector<TComponent*> Order;
};

} // namespace

TEST(NodeListForm, PollingWaitAndRemainingTimeTexts)
{
    {
        // A time of the clock, with its tenths as the user writes decimals.
        const TScopedUserLocale german(QLocale(QStringLiteral("de_DE")));
        // The argument is in milliseconds: 3723400 is 3600000 + 2 * 60000 + 3 * 1000 + 400, hence
        // 1, 02, 03 and four tenths. The hour is not padded; minutes and seconds take two digits.
        EXPECT_EQ(TNodeListForm::PollingWaitTimeText(3723400), "1:02:03,4");
        EXPECT_EQ(TNodeListForm::PollingWaitTimeText(0), "0:00:00,0");
        // Tenths are cut off, not rounded: 59.999 seconds stays at 59,9 instead of rolling over to
        // a full minute.
        EXPECT_EQ(TNodeListForm::PollingWaitTimeText(59999), "0:00:59,9");
    }
    {
        const TScopedUserLocale c(QLocale::c());
        EXPECT_EQ(TNodeListForm::PollingWaitTimeText(3723400), "1:02:03.4");
    }
    // This one takes whole seconds: 3725 is 3600 + 2 * 60 + 5. It has no decimals, so no locale is
    // set for it.
    EXPECT_EQ(TNodeListForm::RemainingTimeText(3725), "1:02:05");
    EXPECT_EQ(TNodeListForm::RemainingTimeText(59), "0:00:59");
}

// Compares the typed pointers with a table of names written out by hand, which catches two
// pointers that were swapped. An action added to TActions is not covered until it gets a row here.
TEST(NodeListForm, EveryTypedActionIsTheOneOfItsName)
{
    TOwnedPtr<TNodeListForm> form = CreateOwned<TNodeListForm>(nullptr, 4);
    const TNodeListForm::TActions& a = form->Actions();
    const std::pair<QAction*, const char*> actions[] = {
        {a.DeviceSettings, "DeviceSettings"},
        {a.LoadDeviceSettingsFromFile, "LoadDeviceSettingsFromFile"},
        {a.SaveDeviceSettingsToFile, "SaveDeviceSettingsToFile"},
        {a.TrendWindowOn, "TrendWindowOn"},
        {a.TrendWindowClose, "TrendWindowClose"},
        {a.AllTrendWindowOn, "AllTrendWindowOn"},
        {a.AllTrendWindowClose, "AllTrendWindowClose"},
        {a.ShowDeviceStatusWindow, "ShowDeviceStatusWindow"},
        {a.DeviceUserCalibration, "DeviceUserCalibration"},
        {a.DeviceDetecting, "DeviceDetecting"},
        {a.PollingStartStop, "PollingStartStop"},
        {a.NodeSettings, "NodeSettings"},
        {a.LogWindowOnOff, "LogWindowOnOff"},
        {a.HideNodeCloseNode, "HideNodeCloseNode"},
        {a.ShowDeviceMarkersWindow, "ShowDeviceMarkersWindow"},
        {a.DeviceRecording, "DeviceRecording"},
        {a.StopDeviceDetecting, "StopDeviceDetecting"},
        {a.DeleteDevice, "DeleteDevice"},
        {a.MeasWindowOn, "MeasWindowOn"},
        {a.AllMeasWindowOn, "AllMeasWindowOn"},
        {a.AllMeasWindowClose, "AllMeasWindowClose"},
        {a.SelectInvertMeasWindow, "SelectInvertMeasWindow"},
        {a.TrendWindowExist, "TrendWindowExist"},
        {a.Connect, "Connect"},
        {a.Disconnect, "Disconnect"},
        {a.ClearAllDeviceCounters, "ClearAllDeviceCounters"},
        {a.ClearSelectedDeviceCounters, "ClearSelectedDeviceCounters"},
    };
    for (const auto& [action, name] : actions) {
        const QString objectName = QStringLiteral("Action_") + QLatin1String(name);
        // A null pointer ends the test here, because the next line dereferences it.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), objectName);
        EXPECT_EQ(form->Action(objectName), action);
    }
    // The settings made after creation reach the same objects.
    EXPECT_TRUE(a.PollingStartStop->isCheckable());
}

TEST(NodeListForm, TransportStateWordColours)
{
    TOwnedPtr<TNodeListForm> form = CreateOwned<TNodeListForm>(nullptr, 4);
    // The engine and the network are held by raw pointers because the form frees both when it
    // goes. Freeing them here too would free them twice.
    auto* com = Create<TComEngine>();
    auto* net = Create<THARTNetwork>(nullptr, 4);
    net->SetComEngine(com);
    form->SetHartNetwork(net);
    struct TCase
    {
        QString Word;
        QColor Back;
        bool Bold;
    };
    // The rows run on one form, so IDLE stands last on purpose of the check: after FAILED the
    // panel must lose both its red and its bold type. The idle colour is read from the form's
    // palette, since it depends on the style in use.
    const TCase cases[] = {
        {"WAIT", Qt::yellow, true},
        {"TX", Qt::yellow, true},
        {"RX", QColor(0x00, 0x80, 0x00), true},
        {"FAILED", Qt::red, true},
        {"IDLE", form->palette().color(QPalette::Button), false},
    };
    for (const TCase& c : cases) {
        // The engine's event is called directly, which drives the status bar without opening a
        // port.
        com->OnStateChanged(com, c.Word);
        QLabel* panel = form->StatusPanel(1);
        EXPECT_EQ(panel->text(), c.Word);
        EXPECT_EQ(panel->palette().color(QPalette::Window), c.Back) << c.Word.toStdString();
        EXPECT_EQ(panel->font().bold(), c.Bold) << c.Word.toStdString();
    }
    com->OnMessage(com, "Port opened");
    EXPECT_EQ(form->StatusPanel(0)->text(), "Port opened");
}

TEST(NodeListForm, CaptionAndActionsAtCreation)
{
    TOwnedPtr<TNodeListForm> form = CreateOwned<TNodeListForm>(nullptr, 3);
    form->SetFormTitleComName("ttyUSB0");
    // The caption pads the node number to two digits, 3 becoming "03", and puts the port name in
    // brackets.
    EXPECT_EQ(form->Caption(), "Node 03[ttyUSB0] - Device list...");
    EXPECT_EQ(form->DeviceListView()->columnCount(), nlc_Count);
    EXPECT_EQ(form->DeviceListView()->headerItem()->text(nlc_Status), "Status");
    struct TCase
    {
        const char* Name;
        bool Enabled;
        bool Visible;
    };
    const TCase cases[] = {
        {"Action_DeviceSettings", false, true},
        {"Action_LoadDeviceSettingsFromFile", true, true},
        {"Action_DeviceDetecting", true, true},
        {"Action_PollingStartStop", false, true},
        {"Action_NodeSettings", true, true},
        {"Action_HideNodeCloseNode", false, false},
        {"Action_StopDeviceDetecting", false, true},
        {"Action_DeleteDevice", false, false},
        {"Action_MeasWindowOn", false, false},
        {"Action_Connect", true, true},
        {"Action_ClearAllDeviceCounters", false, true},
        {"Action_DeviceRecording", false, false},
    };
    // A hidden action reads as disabled: it cannot be triggered.
    for (const TCase& c : cases) {
        QAction* action = form->Action(c.Name);
        // Stops before a null action is dereferenced, and prints the name that was not found.
        ASSERT_NE(action, nullptr) << c.Name;
        EXPECT_EQ(action->isEnabled(), c.Enabled) << c.Name;
        EXPECT_EQ(action->isVisible(), c.Visible) << c.Name;
    }
    // Without a log window its action is hidden and disabled.
    form->SetLogForm(nullptr);
    EXPECT_FALSE(form->Action("Action_LogWindowOnOff")->isVisible());
    EXPECT_FALSE(form->IsLogWindowEnabled());
}

// The network's transport goes after the network engine that uses it.
TEST(NodeListForm, TheTransportIsFreedAfterTheNetworkEngine)
{
    TFreeOrder watcher;
    auto* com = Create<TComEngine>();
    auto* net = Create<THARTNetwork>(nullptr, 1);
    net->SetComEngine(com);
    // The watcher has to be registered with both components before the form is freed, or their
    // removal would go unrecorded.
    com->FreeNotification(&watcher);
    net->FreeNotification(&watcher);
    // Held by a raw pointer so that the test itself decides when the form goes and can read the
    // watcher afterwards.
    TNodeListForm* form = Create<TNodeListForm>(nullptr, 1);
    form->SetHartNetwork(net);
    Free(form);
    // Exactly two entries: both components were freed with the form and told once. The size is
    // asserted first because the next lines index the list.
    ASSERT_EQ(watcher.Order.size(), 2u);
    EXPECT_EQ(watcher.Order[0], net);
    EXPECT_EQ(watcher.Order[1], com);
}

TEST(NodeListForm, ClosingHidesTheWindowAndTellsTheMainWindow)
{
    TOwnedPtr<TNodeListForm> form = CreateOwned<TNodeListForm>(nullptr, 5);
    std::vector<Integer> closed;
    form->OnCloseNodeDeviceForm = [&](TObject*, Integer id) { closed.push_back(id); };
    form->Show();
    form->Close();
    // Closing hides the form without destroying it, so the same object can be asked for its state
    // and shown again below.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->ImHide());
    // One close raises one event, carrying the node number given at creation.
    EXPECT_EQ(closed, std::vector<Integer>{5});
    form->FormMutat();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->ImHide());
}

TEST(NodeListForm, DetectWithAPortThatDoesNotOpenWarns)
{
    TScriptedDialogs dialogs;
    auto* com = Create<TComEngine>();
    com->SetComMode(tComM_SerialPort);
    com->SetPort("/nonexistent/ttyNONE");
    auto* net = Create<THARTNetwork>(nullptr, 1);
    net->SetComEngine(com);
    TOwnedPtr<TNodeListForm> form = CreateOwned<TNodeListForm>(nullptr, 1);
    form->SetHartNetwork(net);
    // The answer is queued beforehand because the warning comes up inside NodeDetectStart, before
    // that call returns.
    dialogs.AnswerMessage(mrOk);
    form->NodeDetectStart();
    EXPECT_EQ(dialogs.MessageTexts(),
              QStringList{"Could not open the communication port /nonexistent/ttyNONE!\r\nCheck the settings and the "
                          "port! If the modem is on another port now, choose that port in \"Node Settings\"."});
    // The failed start must leave no trace of a running detection, neither in the network's flag
    // nor in the stop action.
    EXPECT_FALSE(net->GetDetectingIsProgress());
    EXPECT_FALSE(form->Action("Action_StopDeviceDetecting")->isEnabled());
    // Polling cannot start either.
    EXPECT_FALSE(form->Action("Action_PollingStartStop")->isEnabled());
}

// The list's pop-up menu names the calibration action "Device Calibration"; its item follows the action.
TEST(NodeListForm, ThePopupMenuOffersDeviceCalibration)
{
    TOwnedPtr<TNodeListForm> form = CreateOwned<TNodeListForm>(nullptr, 1);
    QAction* action = form->Actions().DeviceUserCalibration;
    EXPECT_EQ(action->text(), "Calibration");
    QAction* item = nullptr;
    // The menu entry is a separate QAction with its own text, so it is searched for by caption.
    // The loop also makes sure that the action's plain caption does not appear in the menu.
    for (QAction* a : form->DeviceListViewPopupMenu()->actions()) {
        EXPECT_NE(a->text(), "Calibration");
        if (a->text() == "Device Calibration")
            item = a;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    // The state is changed on the original action and read from the menu entry, which shows the
    // direction in which it is passed on.
    action->setEnabled(true);
    EXPECT_TRUE(item->isEnabled());
    int triggered = 0;
    QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
    // Triggered while enabled, since a disabled QAction ignores trigger(). The counter hangs on
    // the original action, so a count of 1 means the entry passed the click on once.
    item->trigger();
    EXPECT_EQ(triggered, 1);
    action->setEnabled(false);
    EXPECT_FALSE(item->isEnabled());
}
