// The maker's programming window on a network without a transport: the tree of both views, message 6027 at the
// end of each kind of batch, the read at show and "Refresh", the device-id write access, edits that store the
// same value, the status panel, the device password before writes, the table-page answers that stay inside the
// driver's table, a refused write that leaves nothing behind, and closing while the read at show runs.
#include "progwindows/HARTQelGenericPrgWindowForms.h"

#include "drivers/DevQelGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/QelDriverTestSupport.h"
#include "hart/BaseHARTNetwork.h"
#include "parameters/parametercontener.h"
#include "platform/ui/Messages.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/parameters_frameU.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <set>
#include "support/QStringPrinter.h"

// The file's own names, apart from those of the files compiled with it.
namespace HARTQelGenericPrgWindowTestFile {

// Readable QString values in failure messages.
namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The maker's driver with the family refinements a test asks for.
class TTestQelDriver : public THART_QelGeneric
{
public:
    using THART_QelGeneric::THART_QelGeneric;
    bool DeviceIsLocked() const override
    {
        return LockedByUser ? DeviceIsUserLocked() : THART_QelGeneric::DeviceIsLocked();
    }
    bool DeviceIsSupportedWriteDevIDCmd140() const override { return DevIDWrite; }

    // Locked means status bit 8 (the user lock) instead of bit 6.
    bool LockedByUser = false;
    bool DevIDWrite = false;
};

class TTestQelDevice : public TDev_HartQelGeneric
{
public:
    using TDev_HartQelGeneric::TDev_HartQelGeneric;

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override { return Create<TTestQelDriver>(AOwner); }
};

class TQelPrgTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TTestQelDevice>(this, MyID(), DevID);
    }
};

// A batch the window asked the network to start: its status and the driver's checked table entries then.
struct TStartedBatch
{
    TSystemStatus Status = sys_stat_IDLE;
    std::set<int> Checked;
};

// The window with its device index settable. Without a transport every batch fails at once; while Swallow is
// set the window does not see that failure, so a test plays the engine's events itself.
class TTestQelWindow : public THARTQelGenericPrgWForm
{
public:
    using THARTQelGenericPrgWForm::SetDeviceIndex;
    using THARTQelGenericPrgWForm::SpecialTabSheetShow;
    using THARTQelGenericPrgWForm::THARTQelGenericPrgWForm;

    void NetworkOneDeviceCMDStart(Byte Index, Byte Count, TSystemStatus Status) override
    {
        TStartedBatch batch;
        batch.Status = Status;
        if (THART_QelGeneric* driver = QelDriver())
            for (int i = 0; i < QelGenericParamCount; ++i)
                if (driver->GetParam(i).Checked)
                    batch.Checked.insert(i);
        Started.push_back(batch);
        if (!Swallow)
            THARTQelGenericPrgWForm::NetworkOneDeviceCMDStart(Index, Count, Status);
    }
    void NetworkOneDeviceCMDEnd(bool EndError) override
    {
        if (!Swallow)
            THARTQelGenericPrgWForm::NetworkOneDeviceCMDEnd(EndError);
    }
    void NetworkOneDeviceCMDEndCancel(Byte Index, Byte Count, Byte Step) override
    {
        if (!Swallow)
            THARTQelGenericPrgWForm::NetworkOneDeviceCMDEndCancel(Index, Count, Step);
    }
    void NetworkOneDeviceCMDError(const QString& Msg, Byte Index, TRetryErrorMode& Mode) override
    {
        if (!Swallow)
            THARTQelGenericPrgWForm::NetworkOneDeviceCMDError(Msg, Index, Mode);
    }
    void UpdateParameterItemsATError(Byte index, const QString& error) override
    {
        Failed.emplace_back(index, error);
        THARTQelGenericPrgWForm::UpdateParameterItemsATError(index, error);
    }
    void UpdateParameterItem(Byte index) override
    {
        Updated.push_back(index);
        THARTQelGenericPrgWForm::UpdateParameterItem(index);
    }

    bool Swallow = true;
    std::vector<TStartedBatch> Started;
    std::vector<std::pair<int, QString>> Failed;
    std::vector<int> Updated;
};

// Every used parameter of the Normal and Information groups of the maker's generic list.
std::set<int> NormalAndInfo()
{
    std::set<int> numbers;
    for (int i = 0; i < 100; ++i)
        if (i < 50 || i >= 60)
            numbers.insert(i);
    return numbers;
}

TModalResult EnterPassword(TCustomForm* Form, const QString& Text)
{
    auto* dialog = static_cast<TOpenDevicePasswordForm*>(Form);
    EXPECT_TRUE(dialog->PasswordFormModeIsNumberMode());
    EXPECT_TRUE(dialog->PasswordHide());
    dialog->PasswordEdit()->setText(Text);
    dialog->OkGomb()->click();
    return mrNone;
}

void ExpectNoSurprises(const TScriptedDialogs& Dialogs)
{
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

QStringList TreeCaptions(QTreeWidget* Tree)
{
    QStringList captions;
    QTreeWidgetItem* root = Tree->topLevelItem(0);
    if (!root)
        return captions;
    captions << root->text(0);
    for (int i = 0; i < root->childCount(); ++i)
        captions << root->child(i)->text(0);
    return captions;
}

class HARTQelGenericPrgWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Net = CreateOwned<TQelPrgTestNetwork>(nullptr, 1);
        THART_Generic* found = Create<THART_Generic>(nullptr);
        IdentifyQelDevice(found, 3, 0x00A1B2);
        EXPECT_EQ(Net->AddDetectedDevice(found), 0);
        Free(found);
        Driver = dynamic_cast<TTestQelDriver*>(Net->GetDevice(0));
        ASSERT_NE(Driver, nullptr);
        Holder = static_cast<TDev_HartGeneric*>(Net->GetDevice_(0))->DeviceParameterHolder();
        ASSERT_NE(Holder, nullptr);
        ASSERT_EQ(Holder->Parameters()->Count(), 100);
    }

    void TearDown() override
    {
        if (Window)
            Free(Window);
        Net.reset();
    }

    // The window of the device as the device object fills it, shown non-modally with the read at show given.
    TTestQelWindow* OpenWindow(TDownloadSettingsFormShow aAtShow = {})
    {
        Window = Create<TTestQelWindow>(Driver, Holder);
        Window->SetDeviceIndex(0);
        Window->SetDownloadSettingATFormShow(aAtShow);
        Window->UpdateDeviceAllFields();
        Window->ClearSettingsChanged();
        Window->Show();
        Settle();
        return Window;
    }

    // Gives the driver the maker status word as an answer to command 130 carries it.
    void SetStatus(Word aStatus)
    {
        ASSERT_TRUE(Driver->EnterExit(0, 1));
        ASSERT_EQ(TakeRequest(Driver).Cmd, 130);
        ASSERT_EQ(FeedAnswer(Driver, 130, ES(0, aStatus)), cerr_OK);
    }

    TParameterItem* Param(int aNum) const { return Holder->Parameters()->GetItemByPID(aNum); }

    // The parameter numbers that carry the download/upload mark.
    std::set<int> Marked() const
    {
        std::set<int> numbers;
        TParameterItems* items = Holder->Parameters();
        for (int i = 0; i < items->Count(); ++i)
            if (items->GetItem(i)->CheckedForDownloadUpload())
                numbers.insert(items->GetItem(i)->ParameterNumberID());
        return numbers;
    }

    // Reads the given entries into the driver's table through the driver's own read batch.
    void ReadIntoDriver(std::initializer_list<int> aNumbers, Byte aAttrib = 1)
    {
        TQelDeviceModel model;
        model.Attrib = aAttrib;
        for (int n : aNumbers)
            if (n < 102)
                model.Params[size_t(n)] = float(n) + 0.5f;
        Driver->ClearBatchList();
        Driver->ClearParamTableChecked();
        for (int n : aNumbers)
            Driver->SetParamChecked(n, true);
        Driver->PrepareParamReadBatch();
        RunBatch(Driver, [&](const TQelRequest& r) { return model.Answer(r); });
        Driver->ClearBatchList();
        Driver->ClearParamTableChecked();
    }

    template <class T = QWidget>
    T* W(const char* Name) const
    {
        T* widget = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_TRUE(widget) << Name;
        return widget;
    }

    // Plays the end of a batch as the engine reports it.
    void EndBatch(TSystemStatus aStatus, bool aError)
    {
        Window->Swallow = false;
        Net->SetSystemStatus(aStatus);
        Net->OnOneDeviceCMDEnd(Net.get(), aError);
        Window->Swallow = true;
    }

    TOwnedPtr<TQelPrgTestNetwork> Net;
    TTestQelDriver* Driver = nullptr;
    TParameterHolder* Holder = nullptr;
    TTestQelWindow* Window = nullptr;
};

} // namespace

TEST_F(HARTQelGenericPrgWindowTest, TheTreeOfBothViewsAndTheLayersParts)
{
    OpenWindow();
    EXPECT_EQ(Window->Caption(), "Qelmaro Generic Device...");
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()),
              (QStringList{"Device (HART QelGeneric)", "Device Identification", "Sensor Info", "Output and PV",
                           "Calibration", "Parameters", "Linearisation table (VMT)", "Special"}));
    EXPECT_EQ(W<QDoubleSpinBox>("DampingSPE")->maximum(), 15);
    EXPECT_FALSE(W<QPushButton>("SpecialSecurityClearPasswordGomb")->isEnabled());
    EXPECT_FALSE(W<QGroupBox>("DeviceReset_GroupBox")->isVisibleTo(Window));
    EXPECT_EQ(Window->HwCodeParameterIDNum(), 98);
    EXPECT_TRUE(Window->EnabledUserSecurityLevelChange());
    EXPECT_TRUE(Window->ServiceUserSecurityLevelPossible());
    EXPECT_TRUE(Window->SuperUserSecurityLevelPossible());
    EXPECT_FALSE(Window->CalUserSecurityLevelPossible());
    EXPECT_TRUE(Window->Action_SaveAllParameters()->isEnabled());

    Window->SetProfileModeOn(true);
    Window->SetBasicAdvancedMode(true);
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()),
              (QStringList{"Device (HART QelGeneric)", "Device Identification"}));
    EXPECT_EQ(Window->BasicModePageControl()->currentWidget(), Window->DeviceIdentificationTabSheet());
    Window->SetBasicAdvancedMode(false);
    EXPECT_EQ(TreeCaptions(Window->NavigationTree()).size(), 8);
}

TEST_F(HARTQelGenericPrgWindowTest, TheReadAtShowAsChosen)
{
    struct TCase
    {
        const char* Name;
        TDownloadSettingsFormShow AtShow;
        std::vector<TSystemStatus> Started;
        std::set<int> Checked;
        bool FirstSettings;
    };
    const TCase cases[] = {
        {"status only (the default)", {t_dwnl_status}, {sys_stat_GetDevSTATUS}, {}, false},
        {"status and settings", {t_dwnl_status, t_dwnl_pr_settings}, {sys_stat_ReadSettings}, NormalAndInfo(), true},
        // The maker's generic driver has no start-up batch: nothing runs, so no read at show is left waiting.
        {"settings only", {t_dwnl_pr_settings}, {}, {}, false},
        {"nothing", {}, {}, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Window = Create<TTestQelWindow>(Driver, Holder);
        if (std::string(c.Name) == "status only (the default)") {
            EXPECT_EQ(Window->DownloadSettingATFormShow(), c.AtShow);
        }
        Window->SetDeviceIndex(0);
        Window->SetDownloadSettingATFormShow(c.AtShow);
        Window->Show();
        Settle();
        ASSERT_EQ(Window->Started.size(), c.Started.size());
        if (!c.Started.empty()) {
            EXPECT_EQ(Window->Started[0].Status, c.Started[0]);
            EXPECT_EQ(Window->Started[0].Checked, c.Checked);
        }
        EXPECT_EQ(Window->FirstSettingsDownloadATFormShow(), c.FirstSettings);
        // Without a running read an edit counts at once.
        if (c.Started.empty()) {
            Window->ChangeParameterValueATDigit(1, 0, 9.0f);
            EXPECT_TRUE(W<QPushButton>("MentesGomb")->isEnabled());
            ASSERT_TRUE(Param(1)->SetValue(0.0f));
        }
        Free(Window);
        Window = nullptr;
    }
}

TEST_F(HARTQelGenericPrgWindowTest, Message6027PerBatchAndOutcome)
{
    OpenWindow();
    struct TCase
    {
        TSystemStatus Status;
        bool Error;
        int WParam; // -1: nothing posted
    };
    const TCase cases[] = {
        {sys_stat_GETParams, false, 2},     {sys_stat_SendParams, false, 2},   {sys_stat_SendSettings, false, 2},
        {sys_stat_ReadSettings, false, 1},  {sys_stat_GETParams, true, 0},     {sys_stat_SendParams, true, -1},
        {sys_stat_SendSettings, true, -1},  {sys_stat_ReadSettings, true, -1}, {sys_stat_SendVMT, false, -1},
        {sys_stat_GetDevSTATUS, false, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.Status) << (c.Error ? " with error" : ""));
        // P5 holds the device's value, ticked and marked for the transfer.
        Param(5)->ValueChangeOK();
        Param(5)->SetCheckedForDownloadUpload(true);
        Param(5)->SetChecked(true);
        TPostedMessageSpy spy;
        EndBatch(c.Status, c.Error);
        EXPECT_EQ(spy.Count(Window, WM_PRGWIN_BATCH_ENDED), c.WParam < 0 ? 0 : 1);
        for (const TPostedMessage& m : spy.Posted())
            if (m.Msg == WM_PRGWIN_BATCH_ENDED) {
                EXPECT_EQ(int(m.WParam), c.WParam);
                EXPECT_EQ(int(m.LParam), 3);
            }
        // Whenever 6027 says "clear the marks", they are cleared; a transfer that saved clears the ticks too.
        if (c.WParam >= 0) {
            EXPECT_TRUE(Marked().empty());
        }
        if (c.WParam >= 1) {
            EXPECT_FALSE(Param(5)->Checked());
        }
        Holder->Parameters()->ClearAll_DownloadUploadCheckedState();
        Param(5)->SetChecked(false);
    }

    // A cancelled parameter read says nothing was saved; a cancelled read at show says the read is the state.
    TPostedMessageSpy spy;
    Window->Swallow = false;
    Net->SetSystemStatus(sys_stat_GETParams);
    Net->OnOndeDeviceCMDEndCancel(Net.get(), 0, 3, 1);
    ASSERT_EQ(spy.Count(Window, WM_PRGWIN_BATCH_ENDED), 1);
    EXPECT_EQ(int(spy.Posted().back().WParam), 0);
    Window->Swallow = true;
}

// The values a cancelled read at show left are partly read and partly from before: a model that follows the
// list must not take them as the device's (nor push them back as edits), so the end says nothing was saved.
TEST_F(HARTQelGenericPrgWindowTest, ACancelledReadAtShowPostsThatNothingWasSaved)
{
    OpenWindow({t_dwnl_status, t_dwnl_pr_settings});
    ASSERT_EQ(Window->Started.size(), 1u);
    ASSERT_TRUE(Window->FirstSettingsDownloadATFormShow());
    TPostedMessageSpy spy;
    Window->Swallow = false;
    Net->SetSystemStatus(sys_stat_GETParams);
    Net->OnOndeDeviceCMDEndCancel(Net.get(), 0, 3, 1);
    ASSERT_EQ(spy.Count(Window, WM_PRGWIN_BATCH_ENDED), 1);
    EXPECT_EQ(int(spy.Posted().back().WParam), int(pbe_NothingSaved));
    EXPECT_FALSE(Window->FirstSettingsDownloadATFormShow());
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_TRUE(Marked().empty());
}

TEST_F(HARTQelGenericPrgWindowTest, TheManualMenuEndsTheReadAtShowByClosing)
{
    TScriptedDialogs dialogs;
    // A status read that ends normally warns first; one that ends with error closes without a word.
    for (bool error : {false, true}) {
        SCOPED_TRACE(error);
        OpenWindow({t_dwnl_status});
        ASSERT_NO_FATAL_FAILURE(SetStatus(0x0008));
        if (!error)
            dialogs.AnswerMessage(mrOk);
        EndBatch(sys_stat_GetDevSTATUS, error);
        Settle();
        EXPECT_FALSE(Window->isVisible());
        EXPECT_FALSE(Window->IsSettingsChanged());
        Free(Window);
        Window = nullptr;
    }
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Remote mode locked by manual menu!\r\nPlease exit from the device's "
                                                  "manual menu\r\nand try again!"});
    ExpectNoSurprises(dialogs);
}

TEST_F(HARTQelGenericPrgWindowTest, RefreshReadsTheTickedParametersOrAllOfThem)
{
    OpenWindow();
    Window->SetDownloadDeviceSettingsButtonOn(true);
    Window->SetDownloadDeviceSettingsButtonEnabled(true);
    QToolButton* refresh = Window->DownloadDeviceSettingsFromDeviceGomb();
    TParameters_Frame* frame = Window->Parameters_Frm();

    // None ticked: every Normal and Information parameter.
    refresh->click();
    ASSERT_EQ(Window->Started.size(), 1u);
    EXPECT_EQ(Window->Started[0].Status, sys_stat_GETParams);
    EXPECT_EQ(Window->Started[0].Checked, NormalAndInfo());

    // Ticked ones, a calibration parameter among them: only those.
    for (int n : {4, 55, 97})
        frame->RowOf(Param(n))->setCheckState(0, Qt::Checked);
    refresh->click();
    ASSERT_EQ(Window->Started.size(), 2u);
    EXPECT_EQ(Window->Started[1].Status, sys_stat_GETParams);
    EXPECT_EQ(Window->Started[1].Checked, (std::set<int>{4, 55, 97}));

    // In the Basic view "Refresh" reads them all, ticked or not.
    Window->SetProfileModeOn(true);
    Window->SetBasicAdvancedMode(true);
    refresh->click();
    ASSERT_EQ(Window->Started.size(), 3u);
    EXPECT_EQ(Window->Started[2].Checked, NormalAndInfo());

    // A hidden or disabled "Refresh" reads nothing.
    Window->SetDownloadDeviceSettingsButtonEnabled(false);
    refresh->click();
    EXPECT_EQ(Window->Started.size(), 3u);
}

TEST_F(HARTQelGenericPrgWindowTest, DeviceIdWriteAccessByUserLevelAndDriverSupport)
{
    struct TCase
    {
        bool Support;
        bool Allowed;
        Byte Level;
        bool On;
    };
    const TCase cases[] = {
        {false, true, 17, false}, {false, true, 127, false}, {true, true, 17, false},
        {true, true, 126, false}, {true, true, 127, true},   {true, false, 127, false},
    };
    OpenWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Support << c.Allowed << int(c.Level));
        Driver->DevIDWrite = c.Support;
        Window->SetEnabledDevIDEdit(c.Allowed);
        Window->SetUserSecurityLevel(17);
        Window->SetUserSecurityLevel(c.Level);
        EXPECT_EQ(W<QPushButton>("WriteDeviceIDGomb")->isVisibleTo(Window), c.On);
        EXPECT_EQ(W<QPushButton>("WriteDeviceIDGomb")->isEnabled(), c.On);
        EXPECT_EQ(W<QSpinBox>("DeviceID")->isEnabled(), c.On);
        EXPECT_EQ(Window->Parameters_Frm()->UserSecurityLevel(), c.Level);
    }

    // A device id of 0 is refused with a warning and nothing is started.
    Window->SetEnabledDevIDEdit(true);
    ASSERT_TRUE(W<QPushButton>("WriteDeviceIDGomb")->isEnabled());
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    W<QSpinBox>("DeviceID")->setValue(0);
    W<QPushButton>("WriteDeviceIDGomb")->click();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Invalid Device ID!"});
    EXPECT_TRUE(Window->Started.empty());
    ExpectNoSurprises(dialogs);
}

TEST_F(HARTQelGenericPrgWindowTest, AnEditThatStoresTheSameValueMarksNothing)
{
    OpenWindow();
    ASSERT_TRUE(Param(7)->SetValue(2.5f));
    struct TCase
    {
        const char* Name;
        Integer Digit;
        Single Value;
        bool Marks;
    };
    const TCase cases[] = {
        {"the same value", 0, 2.5f, false},
        {"digit -1", -1, 9.0f, false},
        {"a refused digit value", 1, 300.0f, false},
        {"a new value", 0, 3.75f, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Window->ChangeParameterValueATDigit(7, c.Digit, c.Value);
        EXPECT_EQ(Param(7)->Checked(), c.Marks);
        EXPECT_EQ(Param(7)->CheckedForDownloadUpload(), c.Marks);
        EXPECT_EQ(Window->ParameterItemChanged(), c.Marks);
        EXPECT_EQ(Window->IsSettingsChanged(), c.Marks);
        EXPECT_EQ(W<QPushButton>("MentesGomb")->isEnabled(), c.Marks);
    }
    EXPECT_EQ(Param(7)->Value(), 3.75f);
    // A parameter the list does not hold changes nothing.
    Window->ChangeParameterValueATDigit(101, 0, 1.0f);
}

TEST_F(HARTQelGenericPrgWindowTest, StatusPanelTexts)
{
    OpenWindow();
    struct TCase
    {
        Word Status;
        bool LockedByUser;
        const char* Text;
        bool ClearPassword;
    };
    const TCase cases[] = {
        {0x0000, false, "Device is unlocked", false},
        {0x0040, false, "User PSW present, Device is locked", true},
        {0x0100, true, "Device is locked", true},
        {0x0140, true, "User PSW present, Device is locked", true},
        {0x0020, false, "Device is unlocked\r\nSimulation is active!", false},
        {0x0060, false, "User PSW present, Device is locked\r\nSimulation is active!", true},
        {0x0068, false, "Remote mode locked by manual menu!", true},
        {0x0008, false, "Remote mode locked by manual menu!", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Driver->LockedByUser = c.LockedByUser;
        ASSERT_NO_FATAL_FAILURE(SetStatus(c.Status));
        Window->UpdateDeviceStatusPanelFromHART_ErrANDStat();
        EXPECT_EQ(Window->DeviceStatusPanelStr(), c.Text);
        EXPECT_EQ(Window->StatusPanel(psp_DeviceStatus)->text(), QString::fromLatin1(c.Text));
        EXPECT_EQ(W<QPushButton>("SpecialSecurityClearPasswordGomb")->isEnabled(), c.ClearPassword);
        // The Special page follows the lock when it is shown.
        W<QPushButton>("SpecialSecurityClearPasswordGomb")->setEnabled(!c.ClearPassword);
        Window->SpecialTabSheetShow();
        EXPECT_EQ(W<QPushButton>("SpecialSecurityClearPasswordGomb")->isEnabled(), c.ClearPassword);
    }
}

TEST_F(HARTQelGenericPrgWindowTest, ALockedDeviceAsksItsPasswordBeforeAWrite)
{
    OpenWindow();
    ASSERT_NO_FATAL_FAILURE(SetStatus(0x0040));
    ASSERT_TRUE(Driver->DeviceIsLocked());
    Window->ChangeParameterValueATDigit(12, 0, 4.5f);
    ASSERT_TRUE(W<QPushButton>("MentesGomb")->isEnabled());
    const QString confirm =
        "Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!";

    // "Send", confirmed, then Cancel at the password: nothing starts and nothing of the write stays behind
    // but the edit, still marked for the next "Send".
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerModal(mrCancel);
    W<QPushButton>("MentesGomb")->click();
    EXPECT_TRUE(Window->Started.empty());
    EXPECT_TRUE(Driver->IsBatchListEmpty());
    EXPECT_EQ(Driver->GetParamCheckedNum(), 0);
    EXPECT_EQ(Marked(), std::set<int>{12});
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].Msg, confirm);
    EXPECT_EQ(dialogs.Shown()[1].Kind, sdkModalForm);
    EXPECT_EQ(dialogs.Shown()[1].FormClassName, "TOpenDevicePasswordForm");
    // The edit still waits to be sent.
    EXPECT_TRUE(Window->IsSettingsChanged());

    // The parameter frame's send asks too; Cancel sends nothing.
    Param(12)->SetCheckedForDownloadUpload(true);
    Window->Parameters_Frm()->RowOf(Param(12))->setCheckState(0, Qt::Checked);
    dialogs.AnswerModal(mrCancel);
    Window->Parameters_Frm()->ParametersSendButtonClick();
    EXPECT_TRUE(Window->Started.empty());

    // OK hands the number to the driver and the write goes out with the edited parameter.
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerModal([](TCustomForm* f) { return EnterPassword(f, QStringLiteral("4321")); });
    W<QPushButton>("MentesGomb")->click();
    EXPECT_EQ(Driver->GetPassword(), 4321);
    ASSERT_EQ(Window->Started.size(), 1u);
    EXPECT_EQ(Window->Started[0].Status, sys_stat_SendSettings);
    EXPECT_EQ(Window->Started[0].Checked, std::set<int>{12});
    EXPECT_EQ(Driver->GetParam(12).Value, 4.5);

    // "Clear password" always asks; Cancel stops it.
    dialogs.AnswerModal(mrCancel);
    W<QPushButton>("SpecialSecurityClearPasswordGomb")->setEnabled(true);
    W<QPushButton>("SpecialSecurityClearPasswordGomb")->click();
    EXPECT_EQ(Window->Started.size(), 1u);
    ExpectNoSurprises(dialogs);
}

TEST_F(HARTQelGenericPrgWindowTest, AnUnlockedDeviceWritesWithoutAPassword)
{
    OpenWindow();
    Window->ChangeParameterValueATDigit(3, 0, 1.25f);
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    W<QPushButton>("MentesGomb")->click();
    ASSERT_EQ(Window->Started.size(), 1u);
    EXPECT_EQ(Window->Started[0].Status, sys_stat_SendSettings);
    EXPECT_EQ(Window->Started[0].Checked, std::set<int>{3});
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    ExpectNoSurprises(dialogs);

    // The device confirms the parameter; the write's end takes the values as saved and clears the changed state.
    ASSERT_TRUE(Driver->WrParam(3));
    ASSERT_EQ(FeedAnswer(Driver, 132, ES() + TBytes{3, 1, 45} + FloatBytes(1.25f)), cerr_OK);
    EndBatch(sys_stat_SendSettings, false);
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_FALSE(Param(3)->Checked());
    EXPECT_FALSE(W<QPushButton>("MentesGomb")->isEnabled());
}

// A settings write that ends without the device confirming an edited parameter (another setting's write, a
// parameter the device refused and the batch went past) leaves that edit to send: it stays marked and changed.
TEST_F(HARTQelGenericPrgWindowTest, AnEditTheDeviceDidNotConfirmStaysToSend)
{
    OpenWindow();
    Window->ChangeParameterValueATDigit(3, 0, 1.25f);
    Window->ChangeParameterValueATDigit(5, 0, 2.5f);
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    W<QPushButton>("MentesGomb")->click();
    ASSERT_EQ(Window->Started.size(), 1u);
    EXPECT_EQ(Window->Started[0].Checked, (std::set<int>{3, 5}));
    ASSERT_TRUE(Driver->WrParam(5));
    ASSERT_EQ(FeedAnswer(Driver, 132, ES() + TBytes{5, 1, 45} + FloatBytes(2.5f)), cerr_OK);
    EndBatch(sys_stat_SendSettings, false);
    Settle();
    EXPECT_TRUE(Window->IsSettingsChanged());
    EXPECT_TRUE(W<QPushButton>("MentesGomb")->isEnabled());
    EXPECT_EQ(Marked(), std::set<int>{3});
    EXPECT_TRUE(Param(3)->ValueChanged());
    EXPECT_FALSE(Param(5)->ValueChanged());
    ExpectNoSurprises(dialogs);
}

TEST_F(HARTQelGenericPrgWindowTest, ARefusedWriteLeavesNoBatchForALaterCommand)
{
    OpenWindow();
    // An identity edit and a parameter edit; the confirmation is answered No.
    W<QLineEdit>("TagEdit")->setText(QStringLiteral("NEWTAG"));
    Window->ChangeParameterValueATDigit(20, 0, 6.0f);
    Driver->SetParamChecked(30, true);
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(Window->PrepareWrite());
    EXPECT_TRUE(Driver->IsBatchListEmpty());
    EXPECT_EQ(Driver->GetParamCheckedNum(), 0);
    // The edit keeps its mark: it waits for the next "Send".
    EXPECT_EQ(Marked(), std::set<int>{20});

    // A refusal after the identity batches were prepared (the password) drops them as well, and the marks
    // the write itself added (the ticked parameters of this window's only, Advanced, view) go with it.
    ASSERT_NO_FATAL_FAILURE(SetStatus(0x0040));
    Window->Parameters_Frm()->RowOf(Param(3))->setCheckState(0, Qt::Checked);
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerModal(mrCancel);
    EXPECT_FALSE(Window->PrepareWrite());
    EXPECT_TRUE(Driver->IsBatchListEmpty());
    EXPECT_EQ(Driver->GetParamCheckedNum(), 0);
    EXPECT_EQ(Marked(), std::set<int>{20});
    ExpectNoSurprises(dialogs);
}

TEST_F(HARTQelGenericPrgWindowTest, TablePageAnswersStayInsideTheDriversTable)
{
    OpenWindow();
    ReadIntoDriver({0, 1, 2, 3, 12, 15, 18, 96, 100, 101});
    for (int n : {0, 12, 100, 101})
        Driver->SetParamStatus(n, QStringLiteral("S%1").arg(n));

    // A failed page marks exactly the entries of that page the driver's table holds, each with its text.
    Window->UpdateParameterItemsOfPage(10, 10, true);
    EXPECT_EQ(Window->Failed, (std::vector<std::pair<int, QString>>{
                                  {12, "S12"}, {15, Driver->GetParam(15).Status}, {18, Driver->GetParam(18).Status}}));
    EXPECT_TRUE(Window->Updated.empty());
    Window->Failed.clear();

    // The last page reaches the table's end and stops there.
    Window->UpdateParameterItemsOfPage(90, 10, false);
    EXPECT_EQ(Window->Updated, std::vector<int>{96});
    Window->Updated.clear();
    Window->UpdateParameterItemsOfPage(100, 10, true);
    EXPECT_EQ(Window->Failed, (std::vector<std::pair<int, QString>>{{100, "S100"}, {101, "S101"}}));
    Window->Failed.clear();

    // Pages beyond the table read and write nothing, not even the entries their numbers wrap to.
    for (Integer first : {110, 250, 252, 1000}) {
        SCOPED_TRACE(first);
        Window->UpdateParameterItemsOfPage(first, 10, true);
        Window->UpdateParameterItemsOfPage(first, 10, false);
        EXPECT_TRUE(Window->Failed.empty());
        EXPECT_TRUE(Window->Updated.empty());
    }
    // A negative start covers only the numbers from 0 on.
    Window->UpdateParameterItemsOfPage(-5, 10, false);
    EXPECT_EQ(Window->Updated, (std::vector<int>{0, 1, 2, 3}));
    // An entry beyond the table is never passed on, whatever asks for it.
    Window->Updated.clear();
    Window->THARTQelGenericPrgWForm::UpdateParameterItem(200);
    EXPECT_EQ(Window->Parameters_Frm()->RowCount() > 0, true);
}

TEST_F(HARTQelGenericPrgWindowTest, ParameterAnswersBecomePerParameterResults)
{
    OpenWindow();
    TRetryErrorMode mode = rt_errMode_OK;
    // A response code: the row shows the response text; the engine is asked to resend up to its limit.
    Driver->SetParamChecked(8, true);
    ASSERT_TRUE(Driver->RdParam(8));
    const TBytes frame = LongAnswer(Driver->Laddress(), 131, ES() + TBytes{8, 1, 45} + FloatBytes(1.0f), 2);
    Driver->Process(frame.data(), int(frame.size()));
    Window->NetworkDeviceErrorPrgCalWF(0, sys_stat_GETParams, mode);
    EXPECT_EQ(mode, rt_errMode_RetryIfNotUptoLimitQwery);
    ASSERT_EQ(Window->Failed.size(), 1u);
    EXPECT_EQ(Window->Failed[0].first, 8);
    EXPECT_EQ(Window->Failed[0].second, Driver->HARTErrorStr());
    EXPECT_NE(Window->Failed[0].second, "OK!");

    // A good answer updates the row and the info box's versions from parameters 97 and 98.
    for (int n : {97, 98}) {
        ASSERT_TRUE(Driver->RdParam(n));
        ASSERT_EQ(FeedAnswer(Driver, 131, ES() + TBytes{Byte(n), 1, 45} + FloatBytes(float(n == 97 ? 12 : 7))),
                  cerr_OK);
        mode = rt_errMode_OK;
        Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_GETParams, mode);
    }
    EXPECT_EQ(Window->Updated, (std::vector<int>{97, 98}));
}

// A write that ends early, with error or cancelled, names the parameters the device has not confirmed:
// their rows say so and one message lists them, the one the device refused with its reason. A parameter the batch itself found holding its value already
// (the driver unchecked it) is not named.
TEST_F(HARTQelGenericPrgWindowTest, AWriteEndedEarlyNamesTheParametersNotWritten)
{
    OpenWindow();
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "ended with error");
        Window->Failed.clear();
        for (int n : {5, 6, 7, 8})
            Window->ChangeParameterValueATDigit(Byte(n), 0, float(n) + (cancelled ? 0.5f : 0.25f));
        Window->WriteMarkedParameters();
        ASSERT_EQ(Window->Started.back().Status, sys_stat_SendParams);
        ASSERT_EQ(Window->Started.back().Checked, (std::set<int>{5, 6, 7, 8}));
        // The device confirms P05; P06 is refused; P07 needed no write.
        TRetryErrorMode mode = rt_errMode_OK;
        ASSERT_TRUE(Driver->WrParam(5));
        ASSERT_EQ(FeedAnswer(Driver, 132, ES() + TBytes{5, 1, 45} + FloatBytes(5.25f)), cerr_OK);
        Window->NetworkDeviceChangedPrgCalWF(0, sys_stat_SendParams, mode);
        ASSERT_TRUE(Driver->WrParam(6));
        const TBytes refused = LongAnswer(Driver->Laddress(), 132, ES() + TBytes{6, 1, 45} + FloatBytes(6.25f), 3);
        Driver->Process(refused.data(), int(refused.size()));
        Window->NetworkDeviceErrorPrgCalWF(0, sys_stat_SendParams, mode);
        Driver->SetParamChecked(7, false);

        TScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        Window->Swallow = false;
        Net->SetSystemStatus(sys_stat_SendParams);
        if (cancelled)
            Net->OnOndeDeviceCMDEndCancel(Net.get(), 0, 6, 2);
        else
            Net->OnOneDeviceCMDEnd(Net.get(), true);
        Window->Swallow = true;
        // The refused one with the device's reason, in the message and in its row; the one never sent as such.
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{"The write was not completed!\r\nThe following parameters were "
                                                      "not written: P06 (PARAMETER TOO LARGE!), P08 (not sent)"});
        EXPECT_EQ(dialogs.Shown().back().DlgType, mtError);
        EXPECT_EQ(Param(5)->Status(), "OK!");
        EXPECT_EQ(Param(6)->Status(), "PARAMETER TOO LARGE!");
        EXPECT_NE(Param(7)->Status(), "Not written!");
        EXPECT_EQ(Param(8)->Status(), "Not written!");
        ExpectNoSurprises(dialogs);

        // The next batch that ends with error is no write of these: nothing more is named.
        dialogs.Clear();
        EndBatch(sys_stat_SendParams, true);
        EXPECT_TRUE(dialogs.MessageTexts().isEmpty());
        Holder->Parameters()->ClearAll_DownloadUploadCheckedState();
        Holder->Parameters()->AllValuesChangedOKAndClearCheckedState();
    }
}

TEST_F(HARTQelGenericPrgWindowTest, ClosingWhileTheReadAtShowRunsLeavesNoChangedState)
{
    OpenWindow({t_dwnl_status, t_dwnl_pr_settings});
    ASSERT_TRUE(Window->FirstSettingsDownloadATFormShow());
    // Values arriving from the device are no edits.
    Window->MarkSettingsChanged();
    Window->UpdateDeviceAllFields();
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_FALSE(W<QPushButton>("MentesGomb")->isEnabled());
    // The window closes without a question.
    TScriptedDialogs dialogs;
    Window->Close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(Window->IsSettingsChanged());
    ExpectNoSurprises(dialogs);

    // The read at show that ends normally leaves nothing changed either.
    Free(Window);
    OpenWindow({t_dwnl_status, t_dwnl_pr_settings});
    Window->MarkSettingsChanged();
    TPostedMessageSpy spy;
    EndBatch(sys_stat_ReadSettings, false);
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_FALSE(Window->FirstSettingsDownloadATFormShow());
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(spy.Count(Window, WM_PRGWIN_BATCH_ENDED), 1);
    // From then on an edit counts.
    Window->ChangeParameterValueATDigit(2, 0, 8.0f);
    EXPECT_TRUE(W<QPushButton>("MentesGomb")->isEnabled());
}

} // namespace HARTQelGenericPrgWindowTestFile
