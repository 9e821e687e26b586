// Batches of the programming windows that the port's loss, or a device that falls silent, cuts off: the
// program as the user runs it (main window, a network on the simulator's pseudo-terminal, the device's
// programming window opened from the node window), the cut made at a known request, and what the user is left
// with checked: the progress window closed, the window usable, the parameters that were not written named.
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "echo/ui/BaseListMapWForms.h"
#include "echo/ui/EchoListMapFrames.h"
#include "hart/BaseHARTNetwork.h"
#include "parameters/parametercontener.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/ParameterList_frameU.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "progwindows/parameters_frameU.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/CommPortListHolder.h"
#include "transport/ComEngine.h"
#include "transport/ui/ComLog.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <atomic>
#include <iostream>

// The file's own names, apart from those of the files compiled with it.
namespace PortLossDuringBatchesE2ETestFile {

namespace {

constexpr Word ReadParameter = 131;
constexpr Word WriteParameter = 132;
constexpr Word ReadTablePage = 144;

class PortLossDuringBatchesE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }
    // The device on the line.
    virtual const char* Family() const { return "ln330"; }

    void SetUp() override
    {
        RegisterGenericDeviceWindows();
        RegisterQelGenericDeviceWindows();
        Sim = CreateSimHartDevice(QString::fromLatin1(Family()), 1, 0x000331);
        Line.Attach(Sim.get());
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.PortPath();
    }

    void TearDown() override
    {
        if (HasFailure() && Node && Node->LogForm())
            for (int i = 0; i < Node->LogForm()->Log().Count(); ++i)
                std::cerr << Node->LogForm()->Log().Row(i).Message.toStdString() << "\n";
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The main window with one network on the simulator's line, its device detected and selected in the node
    // window. The answer wait is long, so that a request the device leaves unanswered is still waited for
    // when the port goes.
    void OpenTheNetwork()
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
        defaults->SetSDEndAddress(1);
        defaults->SetMaxRetryCount(0);
        defaults->SetOnlyFirstDetect(false);
        defaults->SetCycleTime(AnswerWaitMs);
        defaults->SetGapTime(20);
        defaults->SetChangedSettings(false);
        Window->show();
        AnswerAddNetworkWithPort(Dialogs, Window.get(), Port,
                                 [this](const std::function<bool()>& Condition) { return WaitFor(Condition); });
        ASSERT_TRUE(Window->AddNetwork());
        Node = Window->GetNodeItem(0)->FNodeForm;
        Net = Node->HartNetwork();
        Node->NodeDetectStart();
        ASSERT_TRUE(WaitFor([&] { return Node->RowCount() == 1 && Node->RowUsable(0) && Idle(); }));
        Node->SelectRow(0);
    }

    bool Idle() const
    {
        return !Net->GetDetectingIsProgress() && Net->GetSystemStatus() == sys_stat_IDLE
               && Net->ComEngine()->ComState() != cst_WAIT && Net->ComEngine()->ComState() != cst_TX;
    }

    // From the Count-th request of the command on (with data that begins with Data), the device answers
    // nothing more.
    void FallSilentAt(Word Command, int Count, const QByteArray& Data = {})
    {
        Host.WithModelLocked([&] {
            Sim->OnCommand = [this, Command, Count, Data](Word Number, const QByteArray& Request,
                                                          TSimHartResult& Result) {
                if (Number == Command && Request.startsWith(Data) && ++Seen >= Count)
                    Silent = true;
                Result.NoAnswer = Silent;
                return Silent.load();
            };
        });
    }
    // The device answers nothing from now on.
    void FallsSilent()
    {
        Host.WithModelLocked([&] {
            Sim->OnCommand = [](Word, const QByteArray&, TSimHartResult& Result) {
                Result.NoAnswer = true;
                return true;
            };
        });
    }
    // The device answers again.
    void Answers()
    {
        Host.WithModelLocked([&] { Sim->OnCommand = nullptr; });
        Seen = 0;
        Silent = false;
    }

    // The device's programming window, opened as the user opens it; Script runs while it shows, once its
    // read at show has ended.
    void WithProgrammingWindow(const std::function<void(THARTQelGenericPrgWForm*)>& Script)
    {
        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
            Script(window);
            return mrOk;
        });
        Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    }

    TSimQelDevice* Qel() const { return static_cast<TSimQelDevice*>(Sim.get()); }
    TParameterItem* Param(int Number) const
    {
        return static_cast<TDev_HartGeneric*>(Net->GetDevice_(0))
            ->DeviceParameterHolder()
            ->Parameters()
            ->GetItemByPID(Number);
    }
    static QString RowStatus(THARTQelGenericPrgWForm* Window, TParameterItem* Item)
    {
        QTreeWidgetItem* row = Window->Parameters_Frm()->RowOf(Item);
        return row ? row->text(3) : QStringLiteral("<no row>");
    }
    static void Tick(THARTQelGenericPrgWForm* Window, const std::vector<TParameterItem*>& Items)
    {
        for (TParameterItem* item : Items)
            if (QTreeWidgetItem* row = Window->Parameters_Frm()->RowOf(item))
                row->setCheckState(0, Qt::Checked);
    }
    static TDeviceHozzaferesForm* ProgressOf(THARTQelGenericPrgWForm* Window) { return Window->DeviceHozzaferesForm(); }

    static constexpr int AnswerWaitMs = 1500;

    QTemporaryDir Dir;
    std::unique_ptr<TSimHartDevice> Sim;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    QString PortGone() const { return PortLostMessage(Port); }
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
    TNodeListForm* Node = nullptr;
    THARTNetwork* Net = nullptr;
    std::atomic<int> Seen{0};
    std::atomic<bool> Silent{false};
};

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

} // namespace

// How a batch is cut off: the port goes while the program waits for an answer, or the device stops answering.
class CutOffE2ETest : public PortLossDuringBatchesE2ETest, public ::testing::WithParamInterface<bool>
{
protected:
    bool PortGoes() const { return GetParam(); }
    // The link goes (the port, or the device falls silent), then the user opens the device's window, whose read at
    // show fails. The window's device status is taken; a silent device then answers again and a Refresh reads
    // the settings, after which the window's values are the device's.
    template <class TWindow>
    void OpenAfterTheLoss(QString& DeviceState, QString& DeviceStateAfterRead)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
        if (PortGoes())
            Host.Vanish();
        else
            FallsSilent();
        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* window = dynamic_cast<TWindow*>(form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return mrCancel;
            EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
            DeviceState = window->StatusPanel(psp_DeviceStatus)->text();
            EXPECT_FALSE(window->ValuesReadFromDevice());
            if (!PortGoes()) {
                Answers();
                window->DownloadDeviceSettingsFromDeviceGomb()->click();
                EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
                DeviceStateAfterRead = window->StatusPanel(psp_DeviceStatus)->text();
                EXPECT_TRUE(window->ValuesReadFromDevice());
            }
            return mrOk;
        });
    }
    void OpenTheNetwork()
    {
        PortLossDuringBatchesE2ETest::OpenTheNetwork();
        // A silent device is given up soon; a port that goes is noticed while the program still waits.
        if (!PortGoes() && Net)
            Net->ComEngine()->SetWaitTimeout(50);
    }
};

std::string HowCut(const ::testing::TestParamInfo<bool>& Info)
{
    return Info.param ? "PortLost" : "DeviceSilent";
}

class CutOffReadE2ETest : public CutOffE2ETest
{};

// A parameter read cut off at its third parameter: the progress window closes and the window says what
// happened once, in the system's own words; with the device answering again, the next read runs through.
TEST_P(CutOffReadE2ETest, ClosesItsProgressWindowAndLeavesTheWindowUsable)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    const std::vector<int> numbers = {14, 15, 26, 27, 29, 31};
    WithProgrammingWindow([&](THARTQelGenericPrgWForm* window) {
        std::vector<TParameterItem*> items;
        for (int n : numbers)
            items.push_back(Param(n));
        Tick(window, items);
        FallSilentAt(ReadParameter, 3);
        Dialogs.AnswerMessage(mrOk);
        window->Parameters_Frm()->ParameterekLekerGomb()->click();
        if (PortGoes()) {
            ASSERT_TRUE(WaitFor([&] { return Silent.load(); }));
            Host.Vanish();
        }
        ASSERT_TRUE(WaitFor([&] {
            return Idle() && !ProgressOf(window)->isVisible() && window->isEnabled()
                   && (!PortGoes() || Dialogs.MessageTexts().contains(PortGone()));
        }));
        if (PortGoes())
            return;
        Answers();
        window->Parameters_Frm()->ParameterekLekerGomb()->click();
        ASSERT_TRUE(WaitFor([&] { return Idle() && !ProgressOf(window)->isVisible() && window->isEnabled(); }));
        for (TParameterItem* item : items)
            EXPECT_EQ(RowStatus(window, item), "OK!") << "P" << item->ParameterNumberID();
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortGoes() ? PortGone() : QStringLiteral("Error: No answer!")});
}

INSTANTIATE_TEST_SUITE_P(ByPortLossOrSilence, CutOffReadE2ETest, ::testing::Bool(), HowCut);

class CutOffWriteE2ETest : public CutOffE2ETest
{};

// A write cut off after its second parameter: the progress window closes, the window can be used again, the
// rows of the parameters the device does not keep say so, and the outcome line names them: the two it took in its
// remote mode too, which the cut left open (the device keeps what it takes there only once the mode is left with
// its consent). One failure gets one message: a lost port only its own (the loss is what the user must act on), a
// device that falls silent its error, then the message that names what was not written.
TEST_P(CutOffWriteE2ETest, NamesTheParametersNotWritten)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    const std::vector<std::pair<int, Single>> edits = {{14, 6.5F},  {15, 2.75F}, {26, 30.0F},
                                                       {27, 45.0F}, {29, 1.5F},  {31, 345.0F}};
    const auto taken = [](int Number) { return Number == 14 || Number == 15; };
    QString outcome;
    WithProgrammingWindow([&](THARTQelGenericPrgWForm* window) {
        for (const auto& [number, value] : edits)
            window->ChangeParameterValueATDigit(Byte(number), 0, value);
        FallSilentAt(WriteParameter, 3);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        Dialogs.AnswerMessage(mrOk);
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        if (PortGoes()) {
            ASSERT_TRUE(WaitFor([&] { return Silent.load(); }));
            Host.Vanish();
        }
        ASSERT_TRUE(WaitFor([&] { return Idle() && !ProgressOf(window)->isVisible() && window->isEnabled(); }));
        for (const auto& [number, value] : edits)
            EXPECT_EQ(RowStatus(window, Param(number)), "Not written!") << "P" << number;
        // What was not written stays marked: "Send" offers it again.
        EXPECT_TRUE(window->IsSettingsChanged());
        outcome = window->OutcomeLine()->text();
    });
    const QStringList texts = Dialogs.MessageTexts();
    // P26 went out unanswered (named so where the device fell silent; a port that went tells its own reason);
    // those after it were never sent.
    const QString named = PortGoes() ? QStringLiteral("P14, P15, P26, P27 (not sent), P29 (not sent), P31 (not sent)")
                                     : QStringLiteral("P14, P15, P26 (no answer), P27 (not sent), P29 (not sent), "
                                                      "P31 (not sent)");
    const QString incomplete =
        QStringLiteral("The write was not completed!\r\nThe following parameters were not written: ") + named;
    EXPECT_EQ(texts, (PortGoes() ? QStringList{Confirm, PortGone()}
                                 : QStringList{Confirm, QStringLiteral("Error: No answer!"), incomplete}))
        << texts.join("\n").toStdString();
    EXPECT_TRUE(outcome.startsWith("The settings were not written into the device.")) << outcome.toStdString();
    EXPECT_TRUE(outcome.endsWith("Not written: " + named + ".")) << outcome.toStdString();
    // The device holds the first two only in the remote mode the cut left open.
    Host.WithModelLocked([&] {
        EXPECT_NE(Qel()->RemoteMode(), 0);
        for (const auto& [number, value] : edits)
            EXPECT_EQ(Qel()->ParameterValue(Byte(number)) == value, taken(number)) << "P" << number;
    });
}

INSTANTIATE_TEST_SUITE_P(ByPortLossOrSilence, CutOffWriteE2ETest, ::testing::Bool(), HowCut);

// The port goes while the window shows, and the user is told; a "Send" then fails at its first request. One
// failure, one message: the refusal says why, and the edits it did not write are marked and named in the
// outcome line, with no second message.
TEST_F(PortLossDuringBatchesE2ETest, ASendAfterTheLossWasToldShowsOneMessage)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    QString outcome;
    QStringList statuses;
    WithProgrammingWindow([&](THARTQelGenericPrgWForm* window) {
        Dialogs.AnswerMessage(mrOk);
        Host.Vanish();
        ASSERT_TRUE(WaitFor([&] {
            return Dialogs.MessageTexts().contains(PortGone()) && Node->IsFormDisabledAtModemError() && Idle();
        }));
        window->ChangeParameterValueATDigit(14, 0, 6.5F);
        window->ChangeParameterValueATDigit(15, 0, 2.75F);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        ASSERT_TRUE(WaitFor([&] { return Idle() && !ProgressOf(window)->isVisible() && window->isEnabled(); }));
        for (int number : {14, 15})
            statuses << RowStatus(window, Param(number));
        outcome = window->OutcomeLine()->text();
    });
    // The send refuses the lost port, also when it has tried to open the port again first, and names it.
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 3) << texts.join("\n").toStdString();
    EXPECT_EQ(texts[0], PortGone());
    EXPECT_EQ(texts[1], Confirm);
    EXPECT_EQ(texts[2], "Error: " + PortLostSendError(Port));
    EXPECT_EQ(statuses, (QStringList{"Not written!", "Not written!"}));
    // The outcome line holds the same words on one line; nothing of the write went out.
    EXPECT_EQ(outcome, "The settings were not written into the device. " + texts[2].mid(7).replace("\r\n", " ")
                           + " Not written: P14 (not sent), P15 (not sent).");
}

class CutOffEchoReadE2ETest : public CutOffE2ETest
{
protected:
    const char* Family() const override { return "y320"; }
};

// An echo read cut off in the second page of the first echo map leaves the echo store part new, part empty:
// the diagram says so where its data is missing, "Save to file..." refuses it and says why; read again
// completely, the diagram says nothing more and the store saves.
TEST_P(CutOffEchoReadE2ETest, IsNotSavedAsAComplete)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    const QString file = Dir.filePath(QStringLiteral("echo.dat"));
    const QString notRead = QStringLiteral(
        "The echo data was not read completely!\r\nPlease read the data again and press the save button again!");
    const auto diagramSays = [](TEchoListMapFrame* Frame) {
        Frame->ShowDiagramGomb()->click();
        TBaseListMapWForm* diagram = Frame->EchoListMapDiagramForm();
        if (!diagram)
            return QStringLiteral("<no diagram>");
        const QString said = diagram->NoEchoSignalMsgInfoLabel()->isHidden() ? QString()
                                                                             : diagram->NoEchoSignalMsgInfoLabel()->text();
        Frame->CloseAndFreeEchoMapDiagram();
        return said;
    };
    QStringList said;
    WithProgrammingWindow([&](THARTQelGenericPrgWForm* base) {
        auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(base);
        ASSERT_NE(window, nullptr);
        TEchoListMapFrame* frame = window->EchoListMapFrm();
        ASSERT_TRUE(frame->OnlyEchoListCheckBox()->isEnabled());
        frame->OnlyEchoListCheckBox()->setChecked(false);
        // Table 4 (the first echo map), page 1.
        FallSilentAt(ReadTablePage, 1, QByteArray::fromHex("0401"));
        Dialogs.AnswerMessage(mrOk);
        frame->GetGomb()->click();
        if (PortGoes()) {
            ASSERT_TRUE(WaitFor([&] { return Silent.load(); }));
            Host.Vanish();
        }
        // The loss's box comes on the turn after the loss was taken in: the user answers it before going on.
        ASSERT_TRUE(WaitFor([&] {
            return Idle() && !ProgressOf(window)->isVisible() && window->isEnabled()
                   && (!PortGoes() || Dialogs.MessageTexts().contains(PortGone()));
        }));
        said << diagramSays(frame);
        ASSERT_TRUE(frame->SaveToFileGomb()->isEnabled());
        Dialogs.AnswerMessage(mrOk);
        frame->SaveToFileGomb()->click();
        EXPECT_FALSE(QFile::exists(file));
        if (PortGoes())
            return;
        // Read again, completely this time: now it saves.
        Answers();
        frame->GetGomb()->click();
        ASSERT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
        said << diagramSays(frame);
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        frame->SaveToFileGomb()->click();
        EXPECT_TRUE(QFile::exists(file));
    });
    const QStringList texts = Dialogs.MessageTexts();
    const QStringList expected =
        PortGoes() ? QStringList{PortGone(), notRead}
                   : QStringList{QStringLiteral("Error: No answer!"), notRead,
                                 QStringLiteral("Save successful!\r\nSaved to the file \"%1\".").arg(file)};
    EXPECT_EQ(texts, expected) << texts.join("\n").toStdString();
    const QString cutOff = QStringLiteral("Attention!\nThe echo data was not read completely. Please refresh!");
    EXPECT_EQ(said, PortGoes() ? QStringList{cutOff} : (QStringList{cutOff, QString()}));
}

// An echo read cut short at the first echo map, after a whole reading: the echo list shows the echoes the cut read
// brought, the diagram the map of the reading before, neither of them the whole of a reading. The outcome line says
// that the read brought part and that what is shown is no whole reading, and the echo list is marked so, as the
// diagram is; it had said that nothing was read, beside the rows newly read. A damaged echo data file loaded over it is
// refused and leaves the marks (its refused load had taken them away, and "Save to file..." took the cut read as
// whole); a whole read again takes them away.
TEST_P(CutOffEchoReadE2ETest, WhatACutReadBroughtIsMarkedAsNoWholeReading)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    QStringList outcomes;
    QList<bool> marked;
    int rowsWithValues = 0;
    WithProgrammingWindow([&](THARTQelGenericPrgWForm* base) {
        auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(base);
        ASSERT_NE(window, nullptr);
        TEchoListMapFrame* frame = window->EchoListMapFrm();
        ASSERT_TRUE(frame->OnlyEchoListCheckBox()->isEnabled());
        frame->OnlyEchoListCheckBox()->setChecked(false);
        const auto read = [&](bool aCut) {
            frame->GetGomb()->click();
            if (aCut && PortGoes()) {
                ASSERT_TRUE(WaitFor([&] { return Silent.load(); }));
                Host.Vanish();
            }
            // The loss's box comes on the turn after the loss was taken in: the user answers it before going on.
            ASSERT_TRUE(WaitFor([&] {
                return Idle() && !ProgressOf(window)->isVisible() && window->isEnabled()
                       && (!aCut || !PortGoes() || Dialogs.MessageTexts().contains(PortGone()));
            }));
            outcomes << window->OutcomeLine()->text();
            marked << !frame->EchoReadInPartLabel()->isHidden();
        };
        ASSERT_NO_FATAL_FAILURE(read(false));
        // Table 4 (the first echo map), page 0: the echo list is read whole, the map not at all.
        FallSilentAt(ReadTablePage, 1, QByteArray::fromHex("0400"));
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(read(true));
        TEchoListItems* list = frame->EchoInfoStorageHolder()->EchoList();
        for (int i = 0; i < list->Count(); ++i)
            rowsWithValues += list->GetItem(i)->ValueOkValid() ? 1 : 0;
        // A damaged echo data file loaded over it is refused whole: what is shown is still the cut read's, marked so.
        const QString damaged = Dir.filePath(QStringLiteral("damaged.dat"));
        {
            QFile out(damaged);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<EchoInfoStorageHolderSettingsDataBlock>\n <Header>");
        }
        Dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(frame->LoadFromFile(damaged, true), -3);
        marked << !frame->EchoReadInPartLabel()->isHidden();
        if (PortGoes())
            return;
        Answers();
        ASSERT_NO_FATAL_FAILURE(read(false));
    });
    EXPECT_GT(rowsWithValues, 0);
    ASSERT_EQ(outcomes.size(), PortGoes() ? 2 : 3) << outcomes.join("\n").toStdString();
    EXPECT_EQ(outcomes[0], "The echo list and the echo map were read from the device.");
    EXPECT_TRUE(outcomes[1].startsWith("The echo list and the echo map were read only in part: what the list and the "
                                       "diagram show is not one whole reading."))
        << outcomes[1].toStdString();
    if (!PortGoes())
        EXPECT_EQ(outcomes[2], "The echo list and the echo map were read from the device.");
    EXPECT_EQ(marked, PortGoes() ? (QList<bool>{false, true, true}) : (QList<bool>{false, true, true, false}));
}

INSTANTIATE_TEST_SUITE_P(ByPortLossOrSilence, CutOffEchoReadE2ETest, ::testing::Bool(), HowCut);

class CutOffTM450WriteE2ETest : public PortLossDuringBatchesE2ETest
{
protected:
    const char* Family() const override { return "tm450"; }
};

// A TM450 write that the lost port cuts off at its second request: the setting the device accepted is not
// named, the two it did not get are marked "Not written!" and named in the outcome line, the window can be used
// again, and the only message is the loss's own.
TEST_F(CutOffTM450WriteE2ETest, NamesTheSettingsNotWritten)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    constexpr Word WriteSettings = 133;
    Single tankHeight = 0;
    Single damping = 0;
    Single errorDelay = 0;
    QString outcome;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* window = dynamic_cast<THARTQelTM450PrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
        // Tank height (pair 0), the error delay (with the other output settings) and the damping, in the order
        // the write sends them.
        tankHeight = Param(5)->Value() + 0.1F; // metres, as the device reports them
        window->MeasureConfigFrame()->TankHeight_SpinEdit()->SetValue(tankHeight);
        QComboBox* delay = window->OutputsFrame()->ErrorDelay_ComboBox();
        const int delayIndex = delay->currentIndex() == 4 ? 3 : 4;
        delay->setCurrentIndex(delayIndex);
        emit delay->activated(delayIndex);
        errorDelay = Param(13)->Value();
        damping = Param(18)->Value() + 1;
        window->MeasureOptimalizeFrame()->Damping_SpinEdit()->SetValue(damping);
        EXPECT_TRUE(Param(5)->Checked() && Param(13)->Checked() && Param(18)->Checked());

        FallSilentAt(WriteSettings, 1);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        EXPECT_TRUE(WaitFor([&] { return Silent.load(); }));
        Host.Vanish();
        EXPECT_TRUE(
            WaitFor([&] { return Idle() && !window->DeviceHozzaferesForm()->isVisible() && window->isEnabled(); }));
        EXPECT_NE(Param(5)->Status(), "Not written!");
        EXPECT_EQ(Param(13)->Status(), "Not written!");
        EXPECT_EQ(Param(18)->Status(), "Not written!");
        // What was not written stays to be sent.
        EXPECT_TRUE(window->IsSettingsChanged());
        outcome = window->OutcomeLine()->text();
        return mrOk;
    });
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    const QStringList texts = Dialogs.MessageTexts();
    EXPECT_EQ(texts, (QStringList{Confirm, PortGone()})) << texts.join("\n").toStdString();
    EXPECT_TRUE(outcome.endsWith("Not written: P13, P18 (not sent).")) << outcome.toStdString();
    auto* tm450 = static_cast<TSimTM450Device*>(Sim.get());
    Host.WithModelLocked([&] {
        EXPECT_FLOAT_EQ(tm450->Setting(5), tankHeight * 1000); // kept in millimetres
        EXPECT_NE(tm450->Setting(13), errorDelay);
        EXPECT_NE(tm450->Setting(18), damping);
    });
}

// Settings loaded from a file through the node window and downloaded by the parameter editor, the port lost
// at the download's third parameter: the parameters the device does not keep are marked "Not written!" in the
// device's list, those it answered inside the remote mode the loss left open among them, and the loss is the only
// message.
TEST_F(PortLossDuringBatchesE2ETest, ASettingsDownloadCutOffNamesTheParametersNotWritten)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    const QString file = Dir.filePath(QStringLiteral("tank.par"));
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrOk);
    Node->Action(QStringLiteral("Action_SaveDeviceSettingsToFile"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Idle() && Node->isEnabled() && QFile::exists(file); }));
    Dialogs.Clear();

    // The parameters the device is asked to write; it answers the first two.
    std::vector<int> asked;
    Host.WithModelLocked([&] {
        Sim->OnCommand = [&](Word Number, const QByteArray& Request, TSimHartResult& Result) {
            if (Number == WriteParameter && !Silent && !Request.isEmpty()) {
                asked.push_back(Byte(Request[0]));
                Silent = asked.size() >= 3;
            }
            Result.NoAnswer = Silent;
            return Silent.load();
        };
    });
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    Node->Action(QStringLiteral("Action_LoadDeviceSettingsFromFile"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Silent.load(); }));
    Host.Vanish();
    // The loss's box comes on a later turn of the event loop than the end of the download.
    ASSERT_TRUE(WaitFor([&] {
        return Idle() && Node->isEnabled() && !Node->BatchForm()->isVisible()
               && Dialogs.MessageTexts().contains(PortGone());
    }));

    std::vector<int> answered;
    int unanswered = -1;
    Host.WithModelLocked([&] {
        ASSERT_EQ(asked.size(), 3u);
        answered = {asked[0], asked[1]};
        unanswered = asked[2];
        EXPECT_NE(Qel()->RemoteMode(), 0);
    });
    TParameterItems* items = static_cast<TDev_HartGeneric*>(Net->GetDevice_(0))->DeviceParameterHolder()->Parameters();
    QStringList marked;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        const int number = item->ParameterNumberID();
        if (item->Status() == "Not written!")
            marked << QString::asprintf("P%02d", number);
        // Every parameter the download sent is named, those the device answered too: it took them in the remote
        // mode the cut left open, and keeps them only once that is left with its consent (the first parameter,
        // which the device held already, needed no write).
        if (item->CheckedForDownloadUpload() && number != 0)
            EXPECT_EQ(item->Status(), "Not written!") << "P" << number;
    }
    for (int number : answered)
        EXPECT_TRUE(marked.contains(QString::asprintf("P%02d", number))) << number;
    EXPECT_TRUE(marked.contains(QString::asprintf("P%02d", unanswered)));
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 2) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts[0].startsWith("The checking parameters are completed succesfully!")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], PortGone());
}

// A settings file with a value out of range opens the parameter editor; the user leaves that value out,
// applies the rest and downloads them from the editor, and the port is lost at the download's third parameter:
// the editor marks every parameter "Not written!" (the two the device answered are held only in the remote mode
// the loss left open), and the loss is the only message.
TEST_F(PortLossDuringBatchesE2ETest, AnEditorDownloadCutOffNamesTheParametersNotWritten)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    // The text kind of settings file of the device's type; P03 (rounding) goes up to 5 only.
    const QString file = Dir.filePath(QStringLiteral("tank.txt"));
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("[TypeID=3]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=4\r\nP03_VALUE=9\r\nP13_VALUE=2\r\n"
                   "P31_VALUE=350\r\nP04_VALUE=12\r\n");
    }
    // The device answers the first two parameters written, then nothing.
    FallSilentAt(WriteParameter, 3);
    const auto row = [](TDeviceParameterEditorForm* Editor, int Number) -> QTreeWidgetItem* {
        TParameterList_Frame* frame = Editor->ParameterListFrame();
        for (int i = 0; i < frame->RowCount(); ++i)
            if (frame->Row(i)->data(0, TParameterList_Frame::rrParamNum).toString() == QString::number(Number))
                return frame->Row(i);
        return nullptr;
    };
    QStringList statuses;
    Dialogs.AnswerFile(file, 1);
    Dialogs.AnswerMessage(mrOk);
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* editor = dynamic_cast<TDeviceParameterEditorForm*>(form);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return mrCancel;
        // The user works the form once its show has been handled: from then on it is an interactive one, which
        // keeps the network for its own download.
        bool shown = false;
        editor->OnWindowAfterShow = [&shown](TObject*) { shown = true; };
        EXPECT_TRUE(WaitFor([&] { return shown; }));
        editor->OnWindowAfterShow = nullptr;
        QTreeWidgetItem* wrong = row(editor, 3);
        EXPECT_NE(wrong, nullptr);
        if (!wrong)
            return mrCancel;
        wrong->setCheckState(0, Qt::Unchecked);
        editor->ApplyAllGomb()->click();
        EXPECT_TRUE(editor->DownloadToDeviceGomb()->isEnabled());
        EXPECT_TRUE(editor->HARTNetworkConnected());
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        editor->DownloadToDeviceGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return Silent.load(); }));
        Host.Vanish();
        EXPECT_TRUE(WaitFor([&] { return Dialogs.MessageTexts().contains(PortGone()) && Idle(); }));
        for (int number : {4, 13, 31}) {
            QTreeWidgetItem* written = row(editor, number);
            statuses << (written ? written->text(3) : QStringLiteral("<no row>"));
        }
        return mrCancel;
    });
    Node->Action(QStringLiteral("Action_LoadDeviceSettingsFromFile"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Idle() && Node->isEnabled() && !Node->BatchForm()->isVisible(); }));

    // The two the device answered it took in the remote mode the cut left open: it keeps neither yet.
    EXPECT_EQ(statuses, (QStringList{"Not written!", "Not written!", "Not written!"}));
    EXPECT_EQ(Param(31)->Status(), "Not written!");
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 3) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts[0].startsWith("Error checking of the parameters!")) << texts[0].toStdString();
    EXPECT_EQ(texts[1],
              "Are you sure download new settings (parameters) into the device?\r\nOverwrite the old settings!\r\n"
              "To be written: P04, P13, P31.");
    EXPECT_EQ(texts[2], PortGone());
    Host.WithModelLocked([&] {
        EXPECT_NE(Qel()->RemoteMode(), 0);
        EXPECT_EQ(Qel()->ParameterValue(4), 12);
        EXPECT_EQ(Qel()->ParameterValue(13), 2);
        EXPECT_NE(Qel()->ParameterValue(31), 350);
    });
}


// The LN330 detected (its software version, P97, read with its tags), then its window opened on a read that breaks
// off after P02. The version the detection read is the device's: the info box shows it as the parameter list's row
// does, and a file saved carries it; the line says the values never read show none and the others not read are
// the ones held before. Before, the box showed no version while the row showed 2567.
TEST_F(PortLossDuringBatchesE2ETest, AVersionReadBeforeACutReadShowsInEveryView)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    Net->ComEngine()->SetWaitTimeout(50);
    ASSERT_FALSE(Param(97)->ValueNotRead());
    FallSilentAt(ReadParameter, 4);
    const QString file = Dir.filePath(QStringLiteral("cut.par"));
    QString line;
    QString box;
    QStringList row;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
        line = window->StatusPanel(psp_DeviceStatus)->text();
        box = window->findChild<QLabel*>(QStringLiteral("DeviceSWFWVer_StaticText"))->text();
        if (QTreeWidgetItem* item = window->Parameters_Frm()->RowOf(Param(97)))
            row << item->text(1) << item->text(3);
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        window->SaveDeviceSettingsToFileGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return Idle(); }));
        return mrOk;
    });
    Dialogs.AnswerMessage(mrOk); // "Error: No answer!"
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Idle() && Node->isEnabled(); }));

    EXPECT_EQ(row, (QStringList{QStringLiteral("2567"), QString()}));
    EXPECT_EQ(box, QStringLiteral("2:5.67"));
    EXPECT_EQ(line, QStringLiteral("Partly read from the device: the values never read show none, the others not read "
                                   "are the ones held before!"));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("<FwInfoData MainC=\"2:5.67\" />"));
}

class OpenedAfterLossE2ETest : public CutOffE2ETest
{};

// The device's link goes after it was detected (the port goes, or the device falls silent), then the user
// opens its programming window: the read at show fails, and the window does not show the program's old
// values and a lock state as the device's. Once the device answers again, Refresh reads them and the window
// says nothing more.
TEST_P(OpenedAfterLossE2ETest, SaysItsValuesWereNotReadFromTheDevice)
{
    QString deviceState;
    QString deviceStateAfterRead;
    OpenAfterTheLoss<THARTQelGenericPrgWForm>(deviceState, deviceStateAfterRead);
    Dialogs.AnswerMessage(mrOk); // what failed, said once
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Idle() && Node->isEnabled(); }));

    // The detection read some of the values (the LN330's software version among them); the others show none.
    EXPECT_EQ(deviceState,
              "Not read from the device: the values never read show none, the others are the ones held before!");
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{PortGoes() ? PortGone() : QStringLiteral("Error: No answer!")});
    if (!PortGoes())
        EXPECT_EQ(deviceStateAfterRead, "Device is unlocked");
}
INSTANTIATE_TEST_SUITE_P(ByPortLossOrSilence, OpenedAfterLossE2ETest, ::testing::Bool(), HowCut);

class OpenedTM450AfterLossE2ETest : public CutOffE2ETest
{
protected:
    const char* Family() const override { return "tm450"; }
};

// The TM450's window, opened once its link is gone, says as the other windows do that what it shows was not
// read from the device, until a read of its settings succeeds.
TEST_P(OpenedTM450AfterLossE2ETest, SaysItsValuesWereNotReadFromTheDevice)
{
    QString deviceState;
    QString deviceStateAfterRead;
    OpenAfterTheLoss<THARTQelTM450PrgWForm>(deviceState, deviceStateAfterRead);
    // The failure (a silent device is asked whether to try again), then that the settings were not read; a lost
    // port is one failure with its own message, and the window's status line says the rest.
    Dialogs.AnswerMessage(PortGoes() ? mrOk : mrCancel);
    Dialogs.AnswerMessage(mrOk);
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Idle() && Node->isEnabled(); }));

    // The detection read some of the values (the LN330's software version among them); the others show none.
    EXPECT_EQ(deviceState,
              "Not read from the device: the values never read show none, the others are the ones held before!");
    const QStringList texts = Dialogs.MessageTexts();
    const QString notRead =
        QStringLiteral("The device's current settings, and download parameters failed!\r\nCheck the device and try again!");
    if (PortGoes()) {
        EXPECT_EQ(texts.size(), 1) << texts.join("\n").toStdString();
        EXPECT_FALSE(texts.contains(notRead)) << texts.join("\n").toStdString();
    } else {
        EXPECT_EQ(texts.size(), 2) << texts.join("\n").toStdString();
        EXPECT_EQ(texts.value(1), notRead);
    }
    if (!PortGoes()) {
        EXPECT_EQ(deviceStateAfterRead, "Device not write protected.");
    }
}
INSTANTIATE_TEST_SUITE_P(ByPortLossOrSilence, OpenedTM450AfterLossE2ETest, ::testing::Bool(), HowCut);

class OpenedSilentY320E2ETest : public PortLossDuringBatchesE2ETest
{
protected:
    const char* Family() const override { return "y320"; }
};

// A window whose read at show found the device silent says so until all the device's settings are read: a
// read of a few of them (the threshold settings) makes the values it shows the device's only in part, and the line
// says that.
TEST_F(OpenedSilentY320E2ETest, AReadOfAFewSettingsDoesNotMakeTheValuesTheDevices)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    Net->ComEngine()->SetWaitTimeout(50);
    FallsSilent();
    const QString notRead = QStringLiteral(
        "Not read from the device: the values never read show none, the others are the ones held before!");
    QStringList states;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
        states << window->StatusPanel(psp_DeviceStatus)->text();
        Answers();
        // The threshold page is the Advanced view's.
        window->ProfileModeSwitchButton()->click();
        auto* thresholds = window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"));
        EXPECT_NE(thresholds, nullptr);
        if (!thresholds)
            return mrCancel;
        for (QWidget* page = thresholds; page; page = page->parentWidget())
            if (window->PageControl()->indexOf(page) >= 0)
                window->PageControl()->setCurrentWidget(page);
        QApplication::processEvents();
        EXPECT_TRUE(thresholds->isVisible());
        QTest::mouseClick(thresholds, Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
        states << window->StatusPanel(psp_DeviceStatus)->text();
        window->DownloadDeviceSettingsFromDeviceGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return Idle() && window->isEnabled(); }));
        states << window->StatusPanel(psp_DeviceStatus)->text();
        return mrOk;
    });
    Dialogs.AnswerMessage(mrOk); // what failed, said once
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Idle() && Node->isEnabled(); }));

    const QString partly = QStringLiteral("Partly read from the device: the values never read show none, the others not "
                                          "read are the ones held before!");
    EXPECT_EQ(states, (QStringList{notRead, partly, QStringLiteral("Device is unlocked")}));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Error: No answer!")});
}

} // namespace PortLossDuringBatchesE2ETestFile
