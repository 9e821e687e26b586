// The calibration window base: the ten handlers of the network and its transport taken over and given
// back exactly, also when windows close out of order or when the network or the transport goes first (run
// under the address checks, a handler that reached a freed window would show), the hooks that run once, the
// batch-error dialogs and the progress window around a batch.
#include "service/ui/BaseCalWinForms.h"

#include "drivers/DevGeneric.h"
#include "platform/ui/Messages.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

namespace {

class TCalTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer) override { return nullptr; }
};

// Counts the hooks the base runs.
class TCountingCalWin : public TBaseCalWin
{
public:
    using TBaseCalWin::TBaseCalWin;
    void FirstShow() override { ++FirstShows; }
    void DoAfterShowWindow() override
    {
        ++AfterShows;
        TBaseCalWin::DoAfterShowWindow();
    }
    void BeforeDeviceChange() override { ++DeviceHooks; }
    void BeforeHARTNetworkChange() override { ++NetworkHooks; }
    void InitWindow() override { ++Inits; }
    void DeviceChangedPrgCalWF(TObject*, Byte, TSystemStatus, TRetryErrorMode& Mode) override
    {
        Mode = rt_errMode_Next;
    }
    int FirstShows = 0;
    int AfterShows = 0;
    int DeviceHooks = 0;
    int NetworkHooks = 0;
    int Inits = 0;
};

class BaseCalWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Com = CreateOwned<TComEngine>();
        Com->SetPort(QStringLiteral("ttyS7"));
        Net = CreateOwned<TCalTestNetwork>(nullptr, 3);
        Net->SetComEngine(Com.get());
        Device = Create<TDev_HartGeneric>(Net.get(), 3, 0);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    // The previous owner's handlers: each names itself in Heard; the two left empty stay empty.
    void InstallOwnHandlers()
    {
        Com->OnStateChanged = [this](TObject*, const QString&) { Heard << "state"; };
        Com->OnMessage = nullptr;
        Net->OnDeviceChangedPrgCalWF = [this](TObject*, Byte, TSystemStatus, TRetryErrorMode&) { Heard << "changed"; };
        Net->OnDeviceErrorPrgCalWF = [this](TObject*, Byte, TSystemStatus, TRetryErrorMode&) { Heard << "error"; };
        Net->OnOneDeviceCMDStart = [this](TObject*, Byte, Byte, TSystemStatus) { Heard << "start"; };
        Net->OnOneDeviceCMDProgress = nullptr;
        Net->OnOneDeviceCMDCancel = [this](TObject*, Byte, Byte, Byte, bool&) { Heard << "cancel"; };
        Net->OnOneDeviceCMDEnd = [this](TObject*, bool) { Heard << "end"; };
        Net->OnOndeDeviceCMDEndCancel = [this](TObject*, Byte, Byte, Byte) { Heard << "endcancel"; };
        Net->OnOneDeviceCMDError = [this](TObject*, const QString&, Byte, TRetryErrorMode&) { Heard << "cmderror"; };
    }

    // Fires every handler that is set, with arguments that ask no dialog of a window.
    void FireAll()
    {
        TRetryErrorMode mode = rt_errMode_OK;
        if (Com->OnStateChanged)
            Com->OnStateChanged(Com.get(), QStringLiteral("RX"));
        if (Com->OnMessage)
            Com->OnMessage(Com.get(), QStringLiteral("x"));
        if (Net->OnDeviceChangedPrgCalWF)
            Net->OnDeviceChangedPrgCalWF(Net.get(), 0, sys_stat_IDLE, mode);
        if (Net->OnDeviceErrorPrgCalWF)
            Net->OnDeviceErrorPrgCalWF(Net.get(), 0, sys_stat_IDLE, mode);
        if (Net->OnOneDeviceCMDProgress)
            Net->OnOneDeviceCMDProgress(Net.get(), true, 0, 2, 0, 1, QString());
        if (Net->OnOneDeviceCMDEnd)
            Net->OnOneDeviceCMDEnd(Net.get(), false);
        if (Net->OnOndeDeviceCMDEndCancel)
            Net->OnOndeDeviceCMDEndCancel(Net.get(), 0, 2, 1);
    }

    // Which of the ten are set, in the order of taking over.
    QString SetMask() const
    {
        QString mask;
        for (bool set :
             {bool(Com->OnStateChanged), bool(Com->OnMessage), bool(Net->OnDeviceChangedPrgCalWF),
              bool(Net->OnDeviceErrorPrgCalWF), bool(Net->OnOneDeviceCMDStart), bool(Net->OnOneDeviceCMDProgress),
              bool(Net->OnOneDeviceCMDCancel), bool(Net->OnOneDeviceCMDEnd), bool(Net->OnOndeDeviceCMDEndCancel),
              bool(Net->OnOneDeviceCMDError)})
            mask += set ? u'1' : u'0';
        return mask;
    }

    QStringList Heard;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TComEngine> Com;
    TOwnedPtr<TCalTestNetwork> Net;
    TDev_HartGeneric* Device = nullptr;
};

} // namespace

TEST_F(BaseCalWinTest, TheTenHandlersAreTakenOverAndGivenBackExactly)
{
    InstallOwnHandlers();
    const QString before = SetMask();
    TCountingCalWin* window = Create<TCountingCalWin>(nullptr, Device);
    EXPECT_EQ(window->HARTNetwork(), Net.get());
    EXPECT_TRUE(window->ConnectedHARTNetwork());
    EXPECT_EQ(window->Inits, 1);
    EXPECT_EQ(window->StatusPanel(TBaseCalWin::spConnection)->text(), "Connected");
    EXPECT_EQ(window->StatusPanel(TBaseCalWin::spPort)->text(), "ttyS7 Closed.");
    // While it holds them, every one of the ten is the window's: none of the previous owner's runs.
    EXPECT_EQ(SetMask(), "1111111111");
    FireAll();
    EXPECT_TRUE(Heard.isEmpty()) << Heard.join(' ').toStdString();
    EXPECT_EQ(window->StatusPanel(TBaseCalWin::spExchange)->text(), "RX");
    TRetryErrorMode mode = rt_errMode_OK;
    Net->OnDeviceChangedPrgCalWF(Net.get(), 0, sys_stat_IDLE, mode);
    EXPECT_EQ(mode, rt_errMode_Next) << "the subclass's override receives the network's answers";

    // Setting the same device or network again runs no hook and takes nothing over again.
    window->SetDevice(Device);
    window->SetHARTNetwork(Net.get());
    EXPECT_EQ(window->DeviceHooks, 1);
    EXPECT_EQ(window->NetworkHooks, 1);

    Free(window);
    EXPECT_EQ(SetMask(), before) << "the empty ones stay empty";
    FireAll();
    EXPECT_EQ(Heard, QStringList({"state", "changed", "error", "end", "endcancel"}));
}

TEST_F(BaseCalWinTest, WithoutANetworkNothingIsTouched)
{
    InstallOwnHandlers();
    TOwnedPtr<TDev_HartGeneric> alone = CreateOwned<TDev_HartGeneric>(nullptr, 1, 0);
    TCountingCalWin* window = Create<TCountingCalWin>(nullptr, alone.get());
    EXPECT_EQ(window->HARTNetwork(), nullptr);
    EXPECT_FALSE(window->ConnectedHARTNetwork());
    EXPECT_TRUE(window->StatusPanel(TBaseCalWin::spConnection)->text().isEmpty());
    FireAll();
    Free(window);
    FireAll();
    EXPECT_EQ(Heard, QStringList({"state", "changed", "error", "end", "endcancel", "state", "changed", "error", "end",
                                  "endcancel"}));
}

TEST_F(BaseCalWinTest, WindowsThatCloseOutOfOrderLeaveNoHandlerOnAFreedWindow)
{
    InstallOwnHandlers();
    TCountingCalWin* first = Create<TCountingCalWin>(nullptr, Device);
    TCountingCalWin* second = Create<TCountingCalWin>(nullptr, Device);
    // The first closes while the second holds the handlers: the second keeps them.
    Free(first);
    FireAll();
    EXPECT_TRUE(Heard.isEmpty());
    EXPECT_EQ(second->StatusPanel(TBaseCalWin::spExchange)->text(), "RX");
    // The second gives back what it saved, the first window's handlers: they lead to the previous owner.
    Free(second);
    FireAll();
    EXPECT_EQ(Heard, QStringList({"state", "changed", "error", "end", "endcancel"}));
}

TEST_F(BaseCalWinTest, ANetworkOrTransportThatGoesFirstIsForgotten)
{
    InstallOwnHandlers();
    // The transport goes while the window is open: the network's handlers still come back.
    TCountingCalWin* window = Create<TCountingCalWin>(nullptr, Device);
    Net->SetComEngine(nullptr);
    Com.reset();
    Free(window);
    EXPECT_TRUE(bool(Net->OnOneDeviceCMDEnd));
    Net->OnOneDeviceCMDEnd(Net.get(), true);
    EXPECT_EQ(Heard, QStringList{"end"});

    // The network goes, with the device it owns: the window forgets both and closes cleanly later.
    window = Create<TCountingCalWin>(nullptr, Device);
    ASSERT_EQ(window->HARTNetwork(), Net.get());
    Net.reset();
    EXPECT_EQ(window->HARTNetwork(), nullptr);
    EXPECT_EQ(window->Device(), nullptr);
    EXPECT_FALSE(window->ConnectedHARTNetwork());
    Free(window);
}

TEST_F(BaseCalWinTest, TheFirstShowRunsOnceAmongTheDeferredStarts)
{
    TCountingCalWin* window = Create<TCountingCalWin>(nullptr, Device);
    SendMessage(window, WM_CALWIN_START);
    SendMessage(window, WM_CALWIN_START);
    EXPECT_EQ(window->FirstShows, 1);
    EXPECT_EQ(window->AfterShows, 2);
    Free(window);
}

TEST_F(BaseCalWinTest, BatchErrorsAreAnsweredByTheDialogs)
{
    TCountingCalWin* window = Create<TCountingCalWin>(nullptr, Device);
    const QString password =
        "The device is password protected!\r\nThe given password is wrong, enter the correct password and try again!";
    struct TCase
    {
        const char* Name;
        TRetryErrorMode Asked;
        QString Error;
        TModalResult Answer;
        QString Text;
        TMsgDlgButtons Buttons;
        TRetryErrorMode Written;
    };
    const TCase cases[] = {
        {"end: the plain error",
         rt_errMode_EndError,
         "No answer!",
         mrOk,
         "Error: No answer!",
         {mbOK},
         rt_errMode_EndError},
        {"end: a text that already says it is one",
         rt_errMode_immediately_end_process,
         "Error: 0 byte send (@send)!",
         mrOk,
         "Error: 0 byte send (@send)!",
         {mbOK},
         rt_errMode_immediately_end_process},
        {"end: a refused write asks for the password",
         rt_errMode_immediately_end_process,
         "Answer: INWRITE PROTECT! (7)",
         mrOk,
         password,
         {mbOK},
         rt_errMode_immediately_end_process},
        {"next: Ignore goes on",
         rt_errMode_Next,
         "Busy",
         mrIgnore,
         "Error: Busy\r\nRetry, process Cancel, or jump to the next item (Ignore)?",
         {mbCancel, mbRetry, mbIgnore},
         rt_errMode_Next},
        {"next: Retry",
         rt_errMode_Next,
         "Busy",
         mrRetry,
         "Error: Busy\r\nRetry, process Cancel, or jump to the next item (Ignore)?",
         {mbCancel, mbRetry, mbIgnore},
         rt_errMode_Retry},
        {"next: Cancel ends",
         rt_errMode_Next,
         "Busy",
         mrCancel,
         "Error: Busy\r\nRetry, process Cancel, or jump to the next item (Ignore)?",
         {mbCancel, mbRetry, mbIgnore},
         rt_errMode_End},
        {"other: Retry",
         rt_errMode_EndErrorQuery,
         "Bad frame",
         mrRetry,
         "Error: Bad frame",
         {mbCancel, mbRetry},
         rt_errMode_Retry},
        {"other: Cancel",
         rt_errMode_EndErrorQuery,
         "Bad frame",
         mrCancel,
         "Error: Bad frame",
         {mbCancel, mbRetry},
         rt_errMode_End},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        Dialogs.AnswerMessage(c.Answer);
        TRetryErrorMode mode = c.Asked;
        Net->OnOneDeviceCMDError(Net.get(), c.Error, 0, mode);
        EXPECT_EQ(mode, c.Written);
        ASSERT_EQ(Dialogs.Shown().size(), 1U);
        EXPECT_EQ(Dialogs.Shown()[0].Msg, c.Text);
        EXPECT_EQ(Dialogs.Shown()[0].DlgType, mtError);
        EXPECT_EQ(Dialogs.Shown()[0].Buttons, c.Buttons);
    }
    Free(window);
}

TEST_F(BaseCalWinTest, ABatchDisablesTheWindowAndShowsItsProgress)
{
    TCountingCalWin* window = Create<TCountingCalWin>(nullptr, Device);
    TCalWinProgressForm* progress = window->DeviceHozzaferesForm();
    Net->OnOneDeviceCMDStart(Net.get(), 0, 4, sys_stat_ReadingDeviceData);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->Caption(), "Node [03]");
    EXPECT_TRUE(progress->CancelAbortGombVisible());

    // Cancel asks while its button shows; No keeps the batch going.
    bool cancel = false;
    Dialogs.AnswerMessage(mrNo);
    Net->OnOneDeviceCMDCancel(Net.get(), 0, 4, 1, cancel);
    EXPECT_FALSE(cancel);
    Dialogs.AnswerMessage(mrYes);
    Net->OnOneDeviceCMDCancel(Net.get(), 0, 4, 1, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(Dialogs.MessageTexts().value(0), "Are you sure the process terminated?");

    // The progress line names the device by its position, its id and the command.
    Net->OnOneDeviceCMDProgress(Net.get(), true, 0, 4, 1, 0, QString());
    EXPECT_TRUE(progress->MessageLabel()->text().startsWith("Device: 01 [000000], "))
        << progress->MessageLabel()->text().toStdString();
    EXPECT_EQ(progress->ProgressBar()->value(), 2);

    Net->OnOneDeviceCMDEnd(Net.get(), false);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(bool(progress->OnAbortDevice));
    // Once the button is gone, a cancel request is not asked about.
    progress->SetCancelAbortGombVisible(false);
    cancel = false;
    Net->OnOneDeviceCMDCancel(Net.get(), 0, 4, 1, cancel);
    EXPECT_FALSE(cancel);
    Free(window);
}
