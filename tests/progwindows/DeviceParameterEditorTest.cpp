// The stand-alone parameter editor on an LN330 device object: quick saves and loads, what a refused or
// failed file leaves of the user's work, a file with a value out of range corrected in the shown form, the
// network's handlers taken over and given back in reverse order, the device password before a download,
// and the save dialog's extension and overwrite rules.
#include "progwindows/DeviceParameterEditorForms.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/QelDriverTestSupport.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/ParameterList_frameU.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace {

constexpr Word TypeLN330 = 3;
constexpr Word TypeLP330 = 4;

// A network engine without devices of its own: the editor only needs it as its owner.
class TEditorTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer) override { return nullptr; }
};

class DeviceParameterEditorTest : public ::testing::Test
{
protected:
    void SetUp() override { Device = MakeDevice(); }

    void TearDown() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }

    static TOwnedPtr<TDev_HartQelLN330> MakeDevice()
    {
        TOwnedPtr<TDev_HartQelLN330> device = CreateOwned<TDev_HartQelLN330>(nullptr, 1, 0);
        IdentifyQelDevice(device->DeviceHARTEngine(), TypeLN330);
        return device;
    }

    static TParameterItem* P(TDev_HartGeneric* aDevice, int aNumber)
    {
        return aDevice->DeviceParameterHolder()->Parameters()->GetItemByPID(aNumber);
    }
    TParameterItem* P(int aNumber) const { return P(Device.get(), aNumber); }

    QString Path(const QString& aName) const { return Dir.filePath(aName); }

    // A parameter file of the text kind: the device type, then "Pnn_VALUE=" lines.
    QString TextFile(const QString& aName, Word aType, const std::vector<std::pair<int, int>>& aValues) const
    {
        QString text = QStringLiteral("[TypeID=%1]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=%2\r\n")
                           .arg(aType)
                           .arg(aValues.size());
        for (const auto& [number, value] : aValues)
            text += QStringLiteral("P%1_VALUE=%2\r\n").arg(number, 2, 10, QLatin1Char('0')).arg(value);
        return Write(aName, text.toUtf8());
    }

    QString Write(const QString& aName, const QByteArray& aBytes) const
    {
        QFile file(Path(aName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aBytes);
        return file.fileName();
    }

    TDeviceParameterEditorForm* NewEditor(TComponent* aOwner, TDev_HartGeneric* aDevice)
    {
        Editors.push_back(CreateOwned<TDeviceParameterEditorForm>(aOwner, aDevice));
        return Editors.back().get();
    }

    // The row of a parameter in the frame.
    static QTreeWidgetItem* Row(TDeviceParameterEditorForm* aEditor, int aNumber)
    {
        TParameterList_Frame* frame = aEditor->ParameterListFrame();
        for (int i = 0; i < frame->RowCount(); ++i)
            if (frame->Row(i)->data(0, TParameterList_Frame::rrParamNum).toString() == QString::number(aNumber))
                return frame->Row(i);
        return nullptr;
    }

    // An owner network with its transport, made by the tests that need one.
    void MakeNetwork()
    {
        Com = CreateOwned<TComEngine>();
        Com->SetPort(QStringLiteral("ttyS7"));
        Network = CreateOwned<TEditorTestNetwork>(nullptr, 1);
        Network->SetComEngine(Com.get());
    }

    QTemporaryDir Dir;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TDev_HartQelLN330> Device;
    TOwnedPtr<TComEngine> Com;
    // Owns the editors made with it as well: they go before it.
    TOwnedPtr<TEditorTestNetwork> Network;
    std::vector<TOwnedPtr<TDeviceParameterEditorForm>> Editors;
};

} // namespace

TEST_F(DeviceParameterEditorTest, AQuickSaveLoadsBackIntoAnotherDeviceWithoutShowingTheForm)
{
    P(3)->SetValue(2);
    P(4)->SetValue(12.5F);
    P(31)->SetValue(350);
    TDeviceParameterEditorForm* saver = NewEditor(nullptr, Device.get());
    const QString file = Path(QStringLiteral("ln330.par"));
    Dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(saver->SaveToFile(file), 1);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    // The three values given; the others of the device were never read, and the file leaves them out.
    EXPECT_TRUE(Dialogs.MessageTexts()[0].startsWith(
        QStringLiteral("The parameters saved successfully done! (Saved num: 03)\r\nSaved to the file \"%1\".\r\nNot "
                       "saved, never read from the device: P00, P01, P02, P05, ")
            .arg(file)))
        << Dialogs.MessageTexts()[0].toStdString();
    // Every writable parameter of the normal and information classes was taken, nothing read-only; and the
    // save ticked or marked nothing of the device's list.
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains(R"(ID="3")")) << text.toStdString();
    EXPECT_FALSE(text.contains(R"(ID="70")"));
    for (int i = 0; i < Device->DeviceParameterHolder()->Parameters()->Count(); ++i) {
        const TParameterItem* item = Device->DeviceParameterHolder()->Parameters()->GetItem(i);
        EXPECT_FALSE(item->Checked() || item->CheckedForDownloadUpload()) << item->ParameterNumberID();
    }

    TOwnedPtr<TDev_HartQelLN330> other = MakeDevice();
    P(other.get(), 13)->SetValue(2);
    P(other.get(), 13)->SetChecked(true);
    TDeviceParameterEditorForm* loader = NewEditor(nullptr, other.get());
    EXPECT_EQ(loader->LoadFromFile(false, file), 1);
    EXPECT_EQ(P(other.get(), 3)->Value(), 2);
    EXPECT_EQ(P(other.get(), 4)->Value(), 12.5F);
    EXPECT_EQ(P(other.get(), 31)->Value(), 350);
    // The file's values are ticked as taken from the file and stand as changes against the device; the
    // user's own edit was accepted before them.
    EXPECT_TRUE(P(other.get(), 3)->Checked());
    EXPECT_EQ(P(other.get(), 3)->StatusIndex(), pstValidated);
    EXPECT_TRUE(P(other.get(), 3)->ValueChanged());
    EXPECT_FALSE(P(other.get(), 70)->Checked());
    EXPECT_EQ(loader->ParameterListFrame()->ParameterHolder(), other->DeviceParameterHolder());
    EXPECT_FALSE(loader->isVisible());
    EXPECT_FALSE(loader->QuickMode());
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
}

TEST_F(DeviceParameterEditorTest, AQuickSaveAnswersOneOnlyWhenSomethingWasSaved)
{
    struct TCase
    {
        const char* Name;
        bool WithDevice;
        QString File;
        Integer Result;
        QString Message;
    };
    // A device whose values were never read has none to save.
    TOwnedPtr<TDev_HartQelLN330> neverRead = MakeDevice();
    const TParameterItems* items = Device->DeviceParameterHolder()->Parameters();
    for (int i = 0; i < items->Count(); ++i)
        items->GetItem(i)->SetValue(items->GetItem(i)->Value());
    const TCase cases[] = {
        {"without parameters", false, Path(QStringLiteral("empty.par")), 0, QString()},
        {"never read", true, Path(QStringLiteral("none.par")), 0,
         QStringLiteral("Error while save parameters! (Saved num: 00)\r\nThe file \"%1\": none of the values selected "
                        "was ever read from the device.")
             .arg(Path(QStringLiteral("none.par")))},
        {"into a missing folder", true, Path(QStringLiteral("missing/folder/x.par")), 0,
         QStringLiteral("Error while save parameters! (Saved num: 00)\r\nThe file \"%1\" could not be written: %2.")
             .arg(Path(QStringLiteral("missing/folder/x.par")), QString::fromLocal8Bit(std::strerror(ENOENT)))},
        {"a device's parameters", true, Path(QStringLiteral("ok.par")), 1, QString()},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        if (c.WithDevice)
            Dialogs.AnswerMessage(mrOk);
        TDev_HartQelLN330* device = QLatin1String(c.Name) == QLatin1String("never read") ? neverRead.get() : Device.get();
        TDeviceParameterEditorForm* editor = NewEditor(nullptr, c.WithDevice ? device : nullptr);
        EXPECT_EQ(editor->SaveToFile(c.File), c.Result) << c.Name;
        EXPECT_EQ(QFile::exists(c.File), c.Result == 1) << c.Name;
        if (!c.Message.isEmpty()) {
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Message}) << c.Name;
        }
        EXPECT_EQ(Dialogs.PendingAnswers(), 0) << c.Name;
    }
}

TEST_F(DeviceParameterEditorTest, ARefusedOrFailedFileLeavesTheUsersUnsentEditsTicked)
{
    const QString other = TextFile(QStringLiteral("lp330.txt"), TypeLP330, {{3, 1}});
    const QString unknown = Write(QStringLiteral("notes.dat"), "just some notes\r\n");
    const QString broken = Write(QStringLiteral("broken.par"), "<Parameter_Settings_File><Header>");
    // One parameter over and over, more often than the device has parameters.
    const QString repeated =
        TextFile(QStringLiteral("repeated.txt"), TypeLN330,
                 std::vector<std::pair<int, int>>(Device->DeviceParameterHolder()->Parameters()->Count() + 1, {3, 1}));
    // A file whose start is one, and then goes on for 200 MB (sparse: nothing is written).
    const QString huge = TextFile(QStringLiteral("huge.txt"), TypeLN330, {{3, 1}});
    EXPECT_TRUE(QFile::resize(huge, 200LL * 1024 * 1024));
    struct TCase
    {
        const char* Name;
        QString File;
        QString Message;
        TModalResult Answer;
    };
    const TCase cases[] = {
        {"another type answered No", other,
         "Error when checking the device type!\r\nDoes not equal to the selected type (LN330) and the loaded "
         "(LP330)!\r\nAre you sure you want to continue loading the data from the file?",
         mrNo},
        // Each refusal names the file and what is wrong with it.
        {"unknown kind", unknown,
         "The file format is unknown!\r\nCould not load data!\r\nThe file \"" + unknown + "\" is not a parameter file.",
         mrOk},
        {"cut short", broken,
         "The parameters failed to load!\r\nCheck the file!\r\nThe file \"" + broken + "\" is cut short: it ends before its content does.", mrOk},
        {"missing", Path(QStringLiteral("gone.par")),
         "The parameters failed to load!\r\nCheck the file!\r\nThe file \"" + Path(QStringLiteral("gone.par")) + "\" does not exist.", mrOk},
        {"more parameters than the device has", repeated,
         "The file holds more parameters than the device has!\r\nCould not load data!\r\nThe file \"" + repeated
             + "\": the file holds more entries than the device or table takes.",
         mrOk},
        {"200 MB", huge,
         "The parameters failed to load!\r\nCheck the file!\r\nThe file \"" + huge + "\" is too big ("
             + QLocale().formattedDataSize(200LL * 1024 * 1024) + ") for a file of its kind.",
         mrOk},
    };
    for (const TCase& c : cases) {
        // Edits the user has made and not sent.
        P(3)->SetValue(2);
        P(3)->SetChecked(true);
        P(13)->SetChecked(true);
        ASSERT_TRUE(P(3)->ValueChanged());
        TDeviceParameterEditorForm* editor = NewEditor(nullptr, Device.get());
        editor->ParameterListFrame()->SetParameterHolder(Device->DeviceParameterHolder());
        Dialogs.Clear();
        Dialogs.AnswerMessage(c.Answer);
        EXPECT_EQ(editor->LoadFromFile(true, c.File), 0) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Message}) << c.Name;
        EXPECT_TRUE(P(3)->Checked()) << c.Name;
        EXPECT_TRUE(P(13)->Checked()) << c.Name;
        EXPECT_EQ(P(3)->Value(), 2) << c.Name;
        EXPECT_TRUE(P(3)->ValueChanged()) << c.Name;
        // The user still sees the list, and nothing may be downloaded.
        EXPECT_EQ(editor->ParameterListFrame()->ParameterHolder(), Device->DeviceParameterHolder()) << c.Name;
        EXPECT_FALSE(editor->DownloadToDeviceGomb()->isEnabled()) << c.Name;
        EXPECT_FALSE(editor->ApplyAllGomb()->isEnabled()) << c.Name;
        Editors.clear();
    }
}

// The progress window's Cancel, pressed while a file is read, stops the reading: nothing of the file is
// taken, nothing is said, and the form shows what it showed with the user's edits as they were.
TEST_F(DeviceParameterEditorTest, CancelWhileAFileIsReadTakesNothing)
{
    const QString file = TextFile(QStringLiteral("ln330.txt"), TypeLN330, {{3, 1}, {13, 2}, {4, 7}});
    P(3)->SetValue(2);
    P(3)->SetChecked(true);
    const Single p4 = P(4)->Value();
    TDeviceParameterEditorForm* editor = NewEditor(nullptr, Device.get());
    editor->ParameterListFrame()->SetParameterHolder(Device->DeviceParameterHolder());
    editor->show();
    QPushButton* cancel = editor->WaitProgressForm()->CancelGomb();
    bool pressed = false;
    // Pressed once the message loop turns, which the reading lets it do.
    QTimer::singleShot(0, cancel, [&] {
        pressed = cancel->isVisible() && cancel->isEnabled();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    EXPECT_EQ(editor->LoadFromFile(true, file), 0);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(editor->ParameterSaveAndLoader()->LastErrorCodeATLoad(), SLE_LoadCancelled);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
    EXPECT_EQ(P(3)->Value(), 2);
    EXPECT_TRUE(P(3)->Checked());
    EXPECT_EQ(P(13)->Value(), 0);
    EXPECT_EQ(P(4)->Value(), p4);
    EXPECT_EQ(editor->ParameterListFrame()->ParameterHolder(), Device->DeviceParameterHolder());
    EXPECT_FALSE(editor->WaitProgressForm()->isVisible());
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_FALSE(editor->DownloadToDeviceGomb()->isEnabled());

    // The next load reads the file.
    EXPECT_EQ(editor->LoadFromFile(false, file), 1);
    EXPECT_EQ(P(13)->Value(), 2);
}

TEST_F(DeviceParameterEditorTest, AValueOutOfRangeIsCorrectedInTheShownForm)
{
    // P03 (rounding) goes up to 5.
    const QString file = TextFile(QStringLiteral("wrong.txt"), TypeLN330, {{3, 9}, {13, 2}, {4, 7}});
    P(1)->SetValue(3);
    P(1)->SetChecked(true);
    TDeviceParameterEditorForm* editor = NewEditor(nullptr, Device.get());
    editor->SetExitOnApply(true);
    Dialogs.AnswerMessage(mrOk);
    bool sawRow = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        EXPECT_EQ(Form, editor);
        // Nothing of the file has reached the device's list, and the user's tick waits as it was.
        EXPECT_EQ(P(13)->Value(), 0);
        EXPECT_TRUE(P(1)->Checked());
        EXPECT_TRUE(editor->ApplyAllGomb()->isEnabled());
        QTreeWidgetItem* row = Row(editor, 3);
        if (row) {
            sawRow = true;
            EXPECT_EQ(row->text(3), "The parameter is outside the allowable range, the value is too large");
            row->setCheckState(0, Qt::Unchecked);
        }
        Dialogs.AnswerMessage(mrOk);
        editor->ApplyAllGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(editor->LoadFromFile(false, file), mrOk);
    EXPECT_TRUE(sawRow);
    EXPECT_EQ(Dialogs.MessageTexts(),
              (QStringList{"Error checking of the parameters!\r\nPlease check it out and choose the right from the "
                           "table and click on the \"Apply\" button!\r\nThese values do not fit the device: P03 (The "
                           "parameter is outside the allowable range, the value is too large).",
                           "The selected parameters are successfully loaded!"}));
    EXPECT_EQ(P(13)->Value(), 2);
    EXPECT_EQ(P(4)->Value(), 7);
    EXPECT_EQ(P(3)->Value(), 0);
    EXPECT_TRUE(P(13)->Checked());
    EXPECT_FALSE(P(3)->Checked());
    // Applied values take the place of the user's ticks.
    EXPECT_FALSE(P(1)->Checked());
    EXPECT_EQ(editor->ParameterListFrame()->ParameterHolder(), Device->DeviceParameterHolder());
}

TEST_F(DeviceParameterEditorTest, TheNetworksHandlersComeBackInReverseOrder)
{
    MakeNetwork();
    TEditorTestNetwork* network = Network.get();
    TComEngine* com = Com.get();
    QStringList calls;
    const auto record = [&calls](const char* Name) { return [&calls, Name](auto&&...) { calls << Name; }; };
    com->OnStateChanged = record("state");
    com->OnMessage = record("message");
    network->OnDeviceChangedPrgCalWF = record("changed");
    network->OnOneDeviceCMDStart = record("start");
    network->OnOneDeviceCMDProgress = record("progress");
    network->OnOneDeviceCMDCancel = record("cancel");
    network->OnOneDeviceCMDEnd = record("end");
    network->OnOndeDeviceCMDEndCancel = record("endcancel");
    network->OnOneDeviceCMDError = record("error");
    // Left empty: it must come back empty.
    network->OnDeviceErrorPrgCalWF = nullptr;
    TRetryErrorMode mode = rt_errMode_OK;
    bool enabled = false;
    const auto fireAll = [&] {
        com->OnStateChanged(com, QStringLiteral("TX"));
        com->OnMessage(com, QStringLiteral("m"));
        network->OnDeviceChangedPrgCalWF(network, 0, sys_stat_IDLE, mode);
        network->OnOneDeviceCMDProgress(network, true, 0, 3, 0, 0, QString());
        network->OnOneDeviceCMDCancel(network, 0, 3, 0, enabled);
        network->OnOndeDeviceCMDEndCancel(network, 0, 3, 0);
        network->OnOneDeviceCMDEnd(network, false);
    };

    TDeviceParameterEditorForm* first = NewEditor(network, Device.get());
    EXPECT_TRUE(first->HARTNetworkConnected());
    EXPECT_EQ(first->StatusPanel(pesp_Connection)->text(), "Connected");
    EXPECT_EQ(first->StatusPanel(pesp_Port)->text(), "ttyS7 Closed.");
    ASSERT_TRUE(network->OnDeviceErrorPrgCalWF);
    TDeviceParameterEditorForm* second = NewEditor(network, Device.get());
    fireAll();
    EXPECT_TRUE(calls.isEmpty()) << calls.join(',').toStdString();
    EXPECT_EQ(second->StatusPanel(pesp_TransportState)->text(), "TX");

    // The second lets go: the first one's handlers are back.
    Editors.pop_back();
    network->OnOneDeviceCMDStart(network, 0, 5, sys_stat_SendParams);
    EXPECT_TRUE(first->WaitProgressForm()->Showing());
    EXPECT_EQ(first->WaitProgressForm()->MessageTitleLabel()->text(), "Downloading the device settings...");
    network->OnOneDeviceCMDEnd(network, false);
    EXPECT_FALSE(first->WaitProgressForm()->Showing());
    EXPECT_TRUE(calls.isEmpty()) << calls.join(',').toStdString();

    // The first lets go: everything is as it was before either came.
    Editors.clear();
    fireAll();
    network->OnOneDeviceCMDStart(network, 0, 5, sys_stat_SendParams);
    network->OnOneDeviceCMDError(network, QStringLiteral("x"), 0, mode);
    EXPECT_EQ(calls,
              (QStringList{"state", "message", "changed", "progress", "cancel", "endcancel", "end", "start", "error"}));
    EXPECT_FALSE(network->OnDeviceErrorPrgCalWF);

    // A device that goes first hands the network back at once.
    TOwnedPtr<TDev_HartQelLN330> transient = MakeDevice();
    TDeviceParameterEditorForm* editor = NewEditor(network, transient.get());
    EXPECT_TRUE(editor->HARTNetworkConnected());
    transient.reset();
    EXPECT_FALSE(editor->HARTNetworkConnected());
    EXPECT_EQ(editor->Device(), nullptr);
    EXPECT_EQ(editor->StatusPanel(pesp_Connection)->text(), "Not Connected");
    calls.clear();
    network->OnOneDeviceCMDEnd(network, false);
    EXPECT_EQ(calls, QStringList{"end"});
}

TEST_F(DeviceParameterEditorTest, ADownloadToALockedDeviceAsksThePasswordFirst)
{
    MakeNetwork();
    TEditorTestNetwork* network = Network.get();
    THART_Generic* driver = Device->DeviceHARTEngine();
    auto* ln330 = dynamic_cast<THART_QelLN330*>(driver);
    ASSERT_TRUE(ln330);
    // A password is set and the device is not in its remote mode.
    ASSERT_TRUE(ln330->ClearTOT1());
    TakeRequest(driver);
    ASSERT_EQ(FeedAnswer(driver, 137, ES(0, 0x0140)), cerr_OK);
    ASSERT_TRUE(ln330->DeviceIsLocked());

    const QString file = TextFile(QStringLiteral("clean.txt"), TypeLN330, {{3, 2}, {13, 1}});
    TDeviceParameterEditorForm* editor = NewEditor(network, Device.get());
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerModal(mrCancel);
    EXPECT_EQ(editor->LoadFromFile(true, file), 1);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"The checking parameters are completed succesfully!\r\nAre you sure download new settings "
                          "(parameters) into the device?\r\nOverwrite the old settings!\r\nTo be written: P03, P13."});
    ASSERT_EQ(Dialogs.Shown().size(), 2u);
    EXPECT_EQ(Dialogs.Shown()[1].FormClassName, "TOpenDevicePasswordForm");
    // Cancelled: nothing marked for the device, nothing started, the network still the editor's.
    EXPECT_EQ(ln330->GetParamCheckedNum(), 0);
    EXPECT_FALSE(P(3)->CheckedForDownloadUpload());
    EXPECT_FALSE(network->OneDeviceCmdInProgress());
    EXPECT_TRUE(editor->HARTNetworkConnected());
}

TEST_F(DeviceParameterEditorTest, TheSaveDialogForcesTheFiltersExtensionAndAsksBeforeOverwriting)
{
    const QString existing = Write(QStringLiteral("a.par"), "old");
    TDeviceParameterEditorForm* editor = NewEditor(nullptr, nullptr);

    // The existing file: Cancel brings the dialog back; the text filter names the file ".txt".
    Dialogs.AnswerFile(Path(QStringLiteral("a.xml")), 1);
    Dialogs.AnswerMessage(mrCancel);
    Dialogs.AnswerFile(Path(QStringLiteral("b")), 2);
    EXPECT_EQ(editor->ShowSaveDialogAndGetSaveFileName(), Path(QStringLiteral("b.txt")));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(existing)});
    ASSERT_EQ(Dialogs.Shown().size(), 3u);
    EXPECT_EQ(Dialogs.Shown()[0].Caption, "Save parameters to file...");
    EXPECT_EQ(Dialogs.Shown()[0].Filter, "Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv");

    // Yes takes the existing file; a typed extension that a filter offers wins over the chosen filter, one
    // the filters do not offer does not; a cancelled dialog gives nothing.
    Dialogs.Clear();
    Dialogs.AnswerFile(Path(QStringLiteral("a")), 1);
    Dialogs.AnswerMessage(mrYes);
    EXPECT_EQ(editor->ShowSaveDialogAndGetSaveFileName(), existing);
    Dialogs.AnswerFile(Path(QStringLiteral("c.par")), 3);
    EXPECT_EQ(editor->ShowSaveDialogAndGetSaveFileName(), Path(QStringLiteral("c.par")));
    Dialogs.AnswerFile(Path(QStringLiteral("c.xml")), 3);
    EXPECT_EQ(editor->ShowSaveDialogAndGetSaveFileName(), Path(QStringLiteral("c.csv")));
    Dialogs.CancelFile();
    EXPECT_EQ(editor->ShowSaveDialogAndGetSaveFileName(), QString());
}
