// The add-network dialog's modem buttons through the main window's bridges to the modem settings window,
// against the simulated modem on a pseudo-terminal: loop power and RS read and sent without the window, and
// "Further modem settings..." opening it on the chosen port.
#include "controls/MyBaseComboBox.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The scripted answers, noting for each message box whether the main window's port-list wait box stood beside
// it.
class TDialogsWithWaitBox : public TScriptedDialogs
{
public:
    QStringList WaitBoxBesideMessages;
    TModalResult MessageDlg(const TMessageDlgRequest& Request) override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && dynamic_cast<TDeviceHozzaferesForm*>(window))
                WaitBoxBesideMessages << Request.Msg;
        return TScriptedDialogs::MessageDlg(Request);
    }
};

class MainWindowModemE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        // HART, module on, loop power and RS off.
        Host.WithModelLocked([&] {
            Modem.SetConfig(0x05);
            Modem.SetModuleName(QStringLiteral("Tank-3"));
        });
        Host.SetModel(&Modem);
        Host.Start();
        Port = Host.PortPath();
        TMainFormStartOptions options;
        options.SettingsFileName = Dir.filePath(QStringLiteral("settings.ini"));
        options.ShowSplash = false;
        options.TranslationsFolder = Dir.filePath(QStringLiteral("none"));
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), Port);
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        ASSERT_TRUE(WaitFor([&] {
            return Window->CommunicationPortsList()->ListCreateOk()
                   && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        }));
    }

    void TearDown() override
    {
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    Byte LPRSBits()
    {
        Byte c = 0;
        Host.WithModelLocked([&] { c = Modem.Config(); });
        return static_cast<Byte>((c >> 3) & 0x03);
    }

    // The simulator's port is taken for the maker's modem with its settings window.
    void MarkThePortAsModem()
    {
        TCommunicationPortListItem* item = Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(Port);
        ASSERT_NE(item, nullptr);
        item->SetQelUSBModem(true);
        item->SetHasMoreModemSettings(true);
        item->SetEnabledMoreModemSettings(true);
    }

    QTemporaryDir Dir;
    TSimMUT847Modem Modem;
    TPtyHost Host;
    QString Port;
    TDialogsWithWaitBox Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

} // namespace

// The two modem switches of the dialog reach the modem without the settings window being shown.
TEST_F(MainWindowModemE2ETest, LoopPowerAndRSGoThroughTheModemSettingsWindow)
{
    Window->show();
    ASSERT_TRUE(WaitFor([&] { return Window->AddNetworkForm() != nullptr; }));
    TAddNetworkForm* dialog = Window->AddNetworkForm();
    ASSERT_TRUE(dialog->OnMoreModemSettingsSendCmd);
    EXPECT_FALSE(dialog->OnMoreModemSettingsSendCmd(Window.get(), Port, true, true)) << "only for the dialog";

    EXPECT_TRUE(dialog->OnMoreModemSettingsSendCmd(dialog, Port, false, true));
    EXPECT_EQ(LPRSBits(), 1) << "RS only";
    ASSERT_NE(Window->ModemSettingsForm(), nullptr);
    EXPECT_FALSE(Window->ModemSettingsForm()->isVisible());

    Host.WithModelLocked([&] { Modem.SetConfig(static_cast<Byte>(0x05 | (2 << 3))); });
    bool lp = false;
    bool rs = false;
    EXPECT_TRUE(dialog->OnMoreModemSettingsRefreshStatus(dialog, Port, lp, rs));
    EXPECT_TRUE(lp);
    EXPECT_TRUE(rs);
    EXPECT_TRUE(Dialogs.Shown().empty());
}

// "Further modem settings...": the settings window opens on the chosen port; a change made there shows on the
// dialog's switches, and the dialog keeps the port.
TEST_F(MainWindowModemE2ETest, FurtherModemSettingsOpenTheWindowOnThePort)
{
    Window->show();
    ASSERT_NO_FATAL_FAILURE(MarkThePortAsModem());
    bool buttonShown = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] {
            return dialog->RefreshModeState() == tSRefM_Idle && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        }));
        dialog->SetSelectedComPort(Port);
        buttonShown = dialog->MoreModemSettingsGomb()->isVisible() && dialog->MoreModemSettingsGomb()->isEnabled();
        EXPECT_FALSE(dialog->LPGomb()->isChecked());
        EXPECT_FALSE(dialog->RSGomb()->isChecked());
        dialog->MoreModemSettingsGomb()->click();
        EXPECT_TRUE(dialog->RSGomb()->isChecked()) << "the window's change shows on the switches";
        EXPECT_FALSE(dialog->LPGomb()->isChecked());
        EXPECT_EQ(dialog->GetSelectedComPort(), Port);
        dialog->CancelGomb()->click();
        return mrNone;
    });
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* modem = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(form);
        if (!modem)
            return mrCancel;
        EXPECT_EQ(modem->ComPortName(), Port);
        EXPECT_TRUE(WaitFor([&] { return modem->FWVersionValueLabel()->text() == "7.3" && !modem->RefreshingProgress(); }));
        // The window's own port sends a change at once; the dialog is usable again when the modem answered.
        modem->LPRSSettingsCBox()->SetCaptionValue("1"); // Only RS On
        EXPECT_TRUE(WaitFor([&] { return !modem->ComPortMUT847()->IsDeviceBusy() && modem->OkGomb()->isEnabled(); }));
        modem->OkGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return modem->ModalResult() != mrNone; }));
        return mrNone;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_TRUE(buttonShown);
    EXPECT_EQ(LPRSBits(), 1);
    EXPECT_EQ(Window->ModemSettingsForm()->ComPortMUT847(), nullptr) << "let go when the dialog closed";
}

// A Bluetooth name typed and not set with "Set Name" is not lost at "Ok": the modem takes it, or the user is
// asked; the settings window opened again from the same add-network dialog shows the name the modem holds, not
// the typed one as if it were the modem's.
TEST_F(MainWindowModemE2ETest, ANameTypedAndNotSetIsNotLostAtOk)
{
    Window->show();
    ASSERT_NO_FATAL_FAILURE(MarkThePortAsModem());
    Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(Port)->SetSubTypeID(4);
    const auto modemName = [&] {
        QString name;
        Host.WithModelLocked([&] { name = Modem.ModuleName(); });
        return name;
    };
    // Opened, once the modem's version (another one at each opening) shows that the opening read is done.
    const auto openedModem = [&](TCustomForm* form, int Version) -> TMUT847AdditionalModemSettingsForm* {
        auto* modem = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(form);
        const QString shown = QStringLiteral("%1.%2").arg(Version / 10).arg(Version % 10);
        if (modem)
            EXPECT_TRUE(WaitFor([&] {
                return modem->FWVersionValueLabel()->text() == shown && !modem->RefreshingProgress()
                       && modem->ComPortMUT847() && !modem->ComPortMUT847()->IsDeviceBusy() && modem->OkGomb()->isEnabled();
            }));
        return modem;
    };
    // A classic module (6.2, 6.1) and a Bluetooth LE module that do not tell their name (7.1, 7.0), and one that
    // does (7.3, 7.4).
    for (const auto& [first, second] : {std::pair{62, 61}, std::pair{71, 70}, std::pair{73, 74}}) {
        SCOPED_TRACE(first);
        Host.WithModelLocked([&, first = first] {
            Modem.SetFirmwareVersion(first);
            Modem.SetModuleName(QStringLiteral("Tank-3"));
        });
        const qsizetype asked = Dialogs.MessageTexts().size();
        QStringList shownNames;
        int opened = 0;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            }));
            dialog->SetSelectedComPort(Port);
            dialog->MoreModemSettingsGomb()->click();
            dialog->MoreModemSettingsGomb()->click();
            dialog->CancelGomb()->click();
            return mrNone;
        });
        Dialogs.AnswerModal([&, first = first, second = second](TCustomForm* form) {
            TMUT847AdditionalModemSettingsForm* modem = openedModem(form, first);
            if (!modem)
                return mrCancel;
            ++opened;
            QLineEdit* name = modem->BluetoothModulANameValueEdit();
            modem->ModemSettingsPageControll()->setCurrentWidget(modem->BluetoothTab());
            EXPECT_TRUE(name->isEnabled());
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("ABC"));
            modem->OkGomb()->click();
            EXPECT_TRUE(WaitFor([&] { return modem->ModalResult() != mrNone || Dialogs.MessageTexts().size() > asked; }));
            Host.WithModelLocked([&] { Modem.SetFirmwareVersion(second); });
            return mrNone;
        });
        Dialogs.AnswerModal([&, second = second](TCustomForm* form) {
            TMUT847AdditionalModemSettingsForm* modem = openedModem(form, second);
            if (!modem)
                return mrCancel;
            ++opened;
            shownNames << modem->BluetoothModulANameValueEdit()->text();
            modem->CancelGomb()->click();
            return mrNone;
        });
        EXPECT_FALSE(Window->AddNetwork());
        EXPECT_EQ(opened, 2);
        // The typed name reached the modem, or "Ok" asked about it.
        EXPECT_TRUE(modemName() == QStringLiteral("ABC") || Dialogs.MessageTexts().size() > asked)
            << "the modem holds \"" << modemName().toStdString() << "\" and nothing was asked";
        // Opened again, the field shows only what the modem holds.
        EXPECT_EQ(shownNames, QStringList{modemName()});
    }
}

// Editing a network, the switches work on that network's own modem port; when the network goes, the settings
// window lets go of the port first.
TEST_F(MainWindowModemE2ETest, TheEditedNetworksModemPortIsBorrowedAndGivenBack)
{
    Window->show();
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] {
            return dialog->RefreshModeState() == tSRefM_Idle && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        }));
        dialog->SetSelectedComPort(Port);
        dialog->OKGomb()->click();
        return mrNone;
    });
    ASSERT_TRUE(Window->AddNetwork());
    TOneNetworksNodeItem* item = Window->GetNodeItem(0);
    ASSERT_NE(item, nullptr);
    TMUT847ComPort* networkPort = item->FNodeForm->HartNetwork()->ComEngine()->ComPort();

    TAddNetworkForm* dialog = Window->AddNetworkForm();
    dialog->SetNodeID(item->FNodeID);
    EXPECT_TRUE(dialog->OnMoreModemSettingsSendCmd(dialog, Port, false, true));
    EXPECT_EQ(LPRSBits(), 1);
    EXPECT_EQ(Window->ModemSettingsForm()->ComPortMUT847(), networkPort) << "the network's own port";

    EXPECT_TRUE(Window->DeleteNetworkByIndex(0));
    EXPECT_EQ(Window->ModemSettingsForm()->ComPortMUT847(), nullptr);
}

// A modem that does not answer in time (here a silent one, which may be in standby or answer too slowly) is told
// once by the add-network dialog's reading of its switches as the time-out it is, naming the port, with no port-list
// wait box left beside the message: only a modem that said it went to standby is told as asleep. Before, it was told
// as a modem in standby, and nothing said of the time-out. Once the modem answers in time, "Refresh" reads its
// switches.
TEST_F(MainWindowModemE2ETest, AModemThatDoesNotAnswerInTimeIsToldOnceAsATimeOut)
{
    Window->show();
    ASSERT_NO_FATAL_FAILURE(MarkThePortAsModem());
    const QString timeOut = "The modem on " + Port
                            + " did not answer in time (time-out).\r\nIt answers too slowly or not at all (a modem "
                              "in standby mode answers nothing): check the modem and its connection, then press "
                              "\"Refresh\".";
    const struct
    {
        const char* Name;
        std::function<void(bool)> NotInTime;
    } ways[] = {
        {"silent",
         [&](bool On) {
             // Awake again, it has RS alone on.
             Host.WithModelLocked([&] {
                 Modem.SetResetConfig(static_cast<Byte>(0x05 | (1 << 3)));
                 Modem.SetPoweredOn(!On);
             });
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Dialogs.Clear();
        Dialogs.WaitBoxBesideMessages.clear();
        way.NotInTime(true);
        QStringList whileLate;
        bool readInTime = false;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            auto idle = [&] {
                return WaitFor([&] {
                    return dialog->RefreshModeState() == tSRefM_Idle
                           && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
                });
            };
            EXPECT_TRUE(idle());
            dialog->SetSelectedComPort(Port);
            EXPECT_TRUE(WaitFor([&] { return !Dialogs.MessageTexts().isEmpty(); }));
            // The list read again and the port chosen again: nothing more is said.
            dialog->RefreshGomb()->click();
            EXPECT_TRUE(idle());
            QApplication::processEvents();
            whileLate = Dialogs.MessageTexts();

            way.NotInTime(false);
            dialog->RefreshGomb()->click();
            EXPECT_TRUE(idle());
            readInTime = WaitFor([&] { return dialog->RSGomb()->isChecked(); });
            dialog->CancelGomb()->click();
            return mrNone;
        });
        Dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(Window->AddNetwork());
        EXPECT_EQ(whileLate, QStringList{timeOut});
        EXPECT_TRUE(Dialogs.WaitBoxBesideMessages.isEmpty()) << Dialogs.WaitBoxBesideMessages.join("\n").toStdString();
        EXPECT_TRUE(readInTime);
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{timeOut});
    }
}

// The add-network dialog's loop power and resistor switches show what the modem holds after each press, read back
// from it, and the line under them says it in words: "LP On/Off" pressed brings the resistor on with the loop power
// (so both stand pressed, and the line says why), "RS On/Off" then leaves the resistor alone on, and pressed again
// switches both off. Before, the buttons showed what was sent, and nothing said what the modem held.
TEST_F(MainWindowModemE2ETest, TheModemSwitchesShowWhatTheModemHoldsAndSaySo)
{
    Window->show();
    ASSERT_NO_FATAL_FAILURE(MarkThePortAsModem());
    const struct
    {
        const char* Press;
        Byte Bits;
        bool LoopPower;
        bool Resistor;
        const char* Line;
    } steps[] = {
        {"LPGomb", 2, true, true, "The modem's loop power and HART resistor are on."},
        {"RSGomb", 1, false, true, "The modem's loop power is off, its HART resistor on."},
        {"RSGomb", 0, false, false, "The modem's loop power and HART resistor are off."},
    };
    struct TSeen
    {
        Byte Bits;
        bool LoopPower;
        bool Resistor;
        QString Line;
    };
    std::vector<TSeen> seen;
    QString before;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        const auto idle = [&] {
            return WaitFor([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            });
        };
        EXPECT_TRUE(idle());
        dialog->SetSelectedComPort(Port);
        EXPECT_TRUE(WaitFor([&] { return dialog->LPGomb()->isVisible() && dialog->LPGomb()->isEnabled(); }));
        QApplication::processEvents();
        before = dialog->ModemSwitchesLine()->text();
        for (const auto& step : steps) {
            auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(step.Press));
            EXPECT_NE(button, nullptr);
            if (!button)
                break;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(WaitFor([&] { return LPRSBits() == step.Bits && !dialog->ModemSwitchesLine()->text().isEmpty(); }))
                << step.Press;
            QApplication::processEvents();
            seen.push_back({LPRSBits(), dialog->LPGomb()->isChecked(), dialog->RSGomb()->isChecked(),
                            dialog->ModemSwitchesLine()->text()});
        }
        dialog->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_EQ(before, QString());
    ASSERT_EQ(seen.size(), std::size(steps));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].Bits, steps[i].Bits);
        EXPECT_EQ(seen[i].LoopPower, steps[i].LoopPower);
        EXPECT_EQ(seen[i].Resistor, steps[i].Resistor);
        EXPECT_EQ(seen[i].Line, QString::fromUtf8(steps[i].Line));
    }
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
}

// The add-network dialog keeps its size and its buttons' places: after the modem settings window, whose modem
// (a Bluetooth LE module) makes the dialog show its settings again, with the long caption of a modem port in its
// list, and when it opens again.
TEST_F(MainWindowModemE2ETest, TheAddNetworkDialogKeepsItsSize)
{
    Window->show();
    ASSERT_NO_FATAL_FAILURE(MarkThePortAsModem());
    Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(Port)->SetCaption(
        Port + " [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS, the modem of the tank farm's north side]");
    QRect first;
    QRect afterModem;
    QPoint okFirst;
    QPoint okAfterModem;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] {
            return dialog->RefreshModeState() == tSRefM_Idle && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        }));
        dialog->SetSelectedComPort(Port);
        QApplication::processEvents();
        first = dialog->geometry();
        okFirst = dialog->OKGomb()->mapTo(dialog, QPoint());
        dialog->MoreModemSettingsGomb()->click();
        QApplication::processEvents();
        afterModem = dialog->geometry();
        okAfterModem = dialog->OKGomb()->mapTo(dialog, QPoint());
        dialog->CancelGomb()->click();
        return mrNone;
    });
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* modem = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(form);
        if (!modem)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] { return modem->FWVersionValueLabel()->text() == "7.3" && !modem->RefreshingProgress(); }));
        modem->OkGomb()->click();
        return mrNone;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_EQ(afterModem.size(), first.size());
    EXPECT_EQ(okAfterModem, okFirst);

    QSize again;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(WaitFor([&] {
            return dialog->RefreshModeState() == tSRefM_Idle && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        }));
        again = dialog->size();
        dialog->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_EQ(again, first.size());
}
