// The TM450's programming window, opened as the device list opens it, against a simulated TM450 whose customer
// password is its write protection: a setting typed and not sent stays as typed through everything that does not
// write it (the write protection set and cleared, a parameter reset and the read after it, the service window),
// and the next "Send" writes it; "Send" names as written only what the device took, and a write the device
// refuses in part leaves the rest marked to be sent; setting and clearing the write protection tell what the
// device then reports, and a protected device gets no write.
#include "NetworkE2ESupport.h"
#include "support/TM450Network.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "progwindows/thresholdfrmU_TM450.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "platform/ui/UITimers.h"
#include "service/ui/VMTEditForms.h"
#include "sim/SimHartWire.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace TM450UnsentEditsE2ETestFile {

namespace {

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");
const QString Unlock =
    QStringLiteral("The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the unit now?");
const QString Password = QStringLiteral("ERUUREERU");
const QString DampingWritten = QStringLiteral("The settings were written into the device: parameter P18.");

class TM450UnsentEditsE2ETest : public TTM450NetworkE2ETest
{
protected:
    // The damping the device holds (command 15 reads it) and its tank height.
    void BeforeTheStart() override
    {
        WithSims([&] {
            Sim->Output().Damping = 3;
            Sim->SetSetting(5, 6000);
        });
    }

    // The device list's "Device settings": the window comes up modally, reads the device, and Work runs in it;
    // the window is then closed without a question.
    void InTheWindow(const std::function<void(THARTQelTM450PrgWForm*)>& Work)
    {
        EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Shown) {
            Window = Shown;
            Work(Window);
            return mrOk;
        }));
        Window = nullptr;
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    // A click on the node of the navigation tree that carries Caption, in the Basic view (the settings' pages) or
    // the Advanced one (the Special page), switched to as the user switches.
    void ShowPage(const QString& Caption, bool Basic = true)
    {
        if (Window->BasicAdvancedMode() != Basic) {
            Window->ProfileModeSwitchButton()->click();
            QApplication::processEvents();
        }
        ASSERT_EQ(Window->BasicAdvancedMode(), Basic);
        QTreeWidget* tree = Window->NavigationTree();
        const QList<QTreeWidgetItem*> found = tree->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << Caption.toStdString();
        tree->setCurrentItem(found.front());
        QApplication::processEvents();
    }
    TMySpinEdit* DampingField() { return Window->MeasureOptimalizeFrame()->Damping_SpinEdit(); }
    TMySpinEdit* TankHeightField() { return Window->MeasureConfigFrame()->TankHeight_SpinEdit(); }
    // The user types the damping on its page.
    void TypeDamping(const QString& Keys)
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement optimalization")));
        TypeOver(DampingField(), Keys);
    }
    void TypeTankHeight(const QString& Keys)
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement configuration")));
        TypeOver(TankHeightField(), Keys);
    }
    QPushButton* SendButton() { return Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")); }
    void Send()
    {
        SendButton()->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    QString Outcome() { return Window->OutcomeLine()->text(); }
    // The next password dialog is answered by typing: the new password twice when the protection is set, the
    // device's password when it is cleared (also when a "Send" offers to clear it).
    void AnswerPassword(const QString& Typed)
    {
        Dialogs.AnswerModal([Typed](TCustomForm* Shown) {
            if (auto* setting = dynamic_cast<TSetDeviceSecurityPSW*>(Shown)) {
                QTest::keyClicks(setting->PasswordEdit1(), Typed);
                QTest::keyClicks(setting->PasswordEdit2(), Typed);
                setting->OkGomb()->click();
                return setting->ModalResult();
            }
            auto* clearing = dynamic_cast<TOpenDevicePasswordForm*>(Shown);
            EXPECT_NE(clearing, nullptr);
            if (!clearing)
                return mrCancel;
            QTest::keyClicks(clearing->PasswordEdit(), Typed);
            clearing->OkGomb()->click();
            return clearing->ModalResult();
        });
    }
    void SetWriteProtection(const QString& Typed)
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
        AnswerPassword(Typed);
        Window->SetUserPasswordGomb()->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    void ClearWriteProtection(const QString& Typed)
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
        AnswerPassword(Typed);
        Window->ClearUserPasswordGomb()->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    // The user opens the pair dialog of the Row-th point of the linearisation list (a click on it, Return) and
    // types Keys as its output.
    void TypeTableOutput(QTableWidget* List, int Row, const QString& Keys)
    {
        Dialogs.AnswerModal([Keys](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            TypeOver(dialog->OutputValueSpinEdit(), Keys);
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return mrNone;
        });
        QApplication::setActiveWindow(List->window());
        List->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {},
                          List->visualRect(List->model()->index(Row, TVMTList_Frame::colInput)).center());
        QTest::keyClick(List, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(Dialogs.PendingAnswers(), 0) << "no pair dialog came";
    }
    Single DeviceDamping()
    {
        Single damping = 0;
        WithSims([&] { damping = Sim->Output().Damping; });
        return damping;
    }

    THARTQelTM450PrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

// Chooses an item of a list box as the user does with the keys, one step at a time, each step told to the window.
void PickWithKeys(QComboBox* Box, int Item)
{
    Box->window()->activateWindow();
    Box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    while (Box->currentIndex() < Item)
        QTest::keyClick(Box, Qt::Key_Down);
    while (Box->currentIndex() > Item)
        QTest::keyClick(Box, Qt::Key_Up);
    QApplication::processEvents();
}

} // namespace

// The damping typed and not sent, then the write protection set: the field keeps the damping typed, "Send"
// stays on and offers to clear the protection first (which writes nothing), and the Send after that writes
// the damping typed; the outcome names the damping only once the device holds it.
TEST_F(TM450UnsentEditsE2ETest, ADampingTypedOutlivesTheWriteProtectionAndIsWrittenByTheNextSend)
{
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        EXPECT_EQ(DampingField()->Value(), 3);
        ASSERT_NO_FATAL_FAILURE(TypeDamping(QStringLiteral("7")));
        EXPECT_TRUE(Param(18)->Checked());

        ASSERT_NO_FATAL_FAILURE(SetWriteProtection(Password));
        EXPECT_EQ(W->WriteProtectStatusText()->text(), "Active");
        EXPECT_EQ(Outcome(), "The device is write protected now.");
        EXPECT_EQ(DampingField()->Value(), 7) << "the field keeps the damping typed";
        EXPECT_TRUE(Param(18)->Checked());
        EXPECT_TRUE(SendButton()->isEnabled());
        EXPECT_EQ(DeviceDamping(), 3);

        // The protected device: "Send" clears the protection and writes nothing yet.
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrYes);
        AnswerPassword(Password);
        Send();
        EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{Confirm, Unlock}));
        EXPECT_EQ(Outcome(), "The settings were not written into the device. The device is write protected.");
        EXPECT_EQ(W->WriteProtectStatusText()->text(), "Not Active");
        EXPECT_EQ(DeviceDamping(), 3);
        EXPECT_EQ(DampingField()->Value(), 7);
        EXPECT_TRUE(Param(18)->Checked());

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        Send();
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
        EXPECT_EQ(DeviceDamping(), 7);
        EXPECT_EQ(Outcome(), DampingWritten);
        EXPECT_FALSE(Param(18)->Checked());
        EXPECT_FALSE(SendButton()->isEnabled());

        // "Refresh" reads what the device holds: nothing to drop, so no question.
        Dialogs.Clear();
        W->DownloadDeviceSettingsFromDeviceGomb()->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty());
        EXPECT_EQ(DampingField()->Value(), 7);
    });
}

// Setting typed on two pages, the device refusing one of them: the outcome says not all was written and names
// the one it refused; the one it took is its own (no longer to be sent), the refused one
// stays typed, marked and named, and the next Send writes only it.
// The linearisation switch is a view of parameter 20, which the device reports as on while it holds a table:
// it names what the parameter list names, whatever the output's mode, at opening and after the table's Get.
TEST_F(TM450UnsentEditsE2ETest, TheLinearisationSwitchShowsTheParameterTheDeviceReports)
{
    using TPoints = std::vector<std::pair<Single, Single>>;
    const TPoints table{{100, 1}, {200, 2}};
    const struct
    {
        const char* Name;
        bool Table;
        Single Mode;
        const char* Shown;
    } cases[] = {
        {"a table, level output", true, 1, "Linearization on"},
        {"no table, level output", false, 1, "Linearization off"},
        {"a table, volume output", true, 3, "Linearization on"},
        {"no table, volume output", false, 3, "Linearization off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            Sim->Points() = c.Table ? table : TPoints{};
            Sim->SetSetting(11, c.Mode);
        });
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Linearization curve")));
            auto* shown = W->VMTFrame()->findChild<QComboBox*>(QStringLiteral("LinearizalasEnabled_Combobox"));
            ASSERT_NE(shown, nullptr);
            const QStringList names = Param(20)->Description().split(QStringLiteral(", "));
            ASSERT_EQ(names.size(), 2);
            EXPECT_EQ(shown->currentText(), QString::fromLatin1(c.Shown));
            EXPECT_EQ(shown->currentText(), names.value(int(Param(20)->Value())));

            // The device's table changes and is read on the page: the switch follows the count it reports.
            WithSims([&] { Sim->Points() = c.Table ? TPoints{} : table; });
            auto* get = W->VMTFrame()->findChild<QPushButton*>(QStringLiteral("VMT_LekerGomb"));
            ASSERT_TRUE(get && get->isEnabled());
            QTest::mouseClick(get, Qt::LeftButton);
            ASSERT_TRUE(WaitIdle());
            QApplication::processEvents();
            EXPECT_EQ(Param(20)->Value(), c.Table ? 0 : 1);
            EXPECT_EQ(shown->currentText(), names.value(int(Param(20)->Value())));
        });
    }
}

TEST_F(TM450UnsentEditsE2ETest, ASendTheDeviceRefusesInPartNamesWhatItDidNotTake)
{
    // The device refuses any damping: "too large".
    WithSims([&] {
        Sim->OnCommand = [](Word Command, const QByteArray&, TSimHartResult& Result) {
            if (Command != 34)
                return false;
            Result.ResponseCode = TSimHartDevice::rcTooLarge;
            return true;
        };
    });
    InTheWindow([&](THARTQelTM450PrgWForm*) {
        ASSERT_NO_FATAL_FAILURE(TypeTankHeight(QStringLiteral("5.5")));
        ASSERT_NO_FATAL_FAILURE(TypeDamping(QStringLiteral("7")));
        ASSERT_TRUE(Param(5)->Checked() && Param(18)->Checked());

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);    // the write's confirmation
        Dialogs.AnswerMessage(mrCancel); // the device's refusal: no retry
        Dialogs.AnswerMessage(mrOk);     // what was not written
        Send();
        const QStringList texts = Dialogs.MessageTexts();
        ASSERT_EQ(texts.size(), 3) << texts.join('\n').toStdString();
        EXPECT_TRUE(texts[1].startsWith("Error: ")) << texts[1].toStdString();
        EXPECT_EQ(texts[2], "The write was not completed!\r\nThe following parameters were not written: P18");
        EXPECT_TRUE(Outcome().startsWith("Not all the settings were written into the device.")) << Outcome().toStdString();
        EXPECT_TRUE(Outcome().endsWith("Not written: P18.")) << Outcome().toStdString();
        EXPECT_FALSE(Outcome().contains("Damping time")) << Outcome().toStdString();
        WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(5), 5500); });
        EXPECT_EQ(DeviceDamping(), 3);
        EXPECT_FALSE(Param(5)->Checked()) << "the tank height is the device's";
        EXPECT_TRUE(Param(18)->Checked());
        EXPECT_EQ(Param(18)->Status(), "Not written!");
        EXPECT_EQ(DampingField()->Value(), 7);
        EXPECT_TRUE(SendButton()->isEnabled());

        // The device takes a damping again: the next Send writes what is left, the damping alone.
        WithSims([&] { Sim->OnCommand = nullptr; });
        ClearCommandLogs();
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        Send();
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_NE(std::find(sent.begin(), sent.end(), Word(34)), sent.end());
        EXPECT_EQ(std::find(sent.begin(), sent.end(), Word(135)), sent.end()) << "the tank height was written before";
        EXPECT_EQ(DeviceDamping(), 7);
        EXPECT_EQ(Outcome(), DampingWritten);
    });
}

// The input distance never read and nothing typed shows "-": "Search" sends nothing and says that no distance was
// entered (it sent command 151 with 0 and said the device took the distance typed). A distance typed then goes.
TEST_F(TM450UnsentEditsE2ETest, SearchWithNoDistanceEnteredSendsNothingAndSaysSo)
{
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement optimalization")));
        TMySpinEdit* distance = W->MeasureOptimalizeFrame()->InputDistance_SpinEdit();
        ASSERT_TRUE(distance->ShowsNoValue()) << distance->Text().toStdString();
        ClearCommandLogs();
        QTest::mouseClick(W->MeasureOptimalizeFrame()->InputDistanceSearchGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_EQ(std::find(sent.begin(), sent.end(), Word(151)), sent.end()) << "no search without a distance";
        EXPECT_TRUE(Outcome().contains(QLatin1String("No distance was entered"))) << Outcome().toStdString();

        TypeOver(distance, QStringLiteral("2.5"));
        QTest::mouseClick(W->MeasureOptimalizeFrame()->InputDistanceSearchGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        sent = CommandsOf(Sim);
        EXPECT_NE(std::find(sent.begin(), sent.end(), Word(151)), sent.end());
        Single searched = 0;
        WithSims([&] { searched = Sim->Setting(24); });
        EXPECT_FLOAT_EQ(searched, 2500);
        EXPECT_EQ(Outcome(), QStringLiteral("The device took the distance typed for its input distance search."));
    });
}

// A file brings a value of a parameter "Send" has no write for: the input distance, which only its "Search"
// writes. The distance was searched after the save, so the file's value differs from the device's. "Send" writes
// what it can, names the distance as not written and why, and leaves it marked to send; a "Send" with nothing
// else to write refuses, saying why. The device never holds the file's value, and the window never takes it as
// the device's.
TEST_F(TM450UnsentEditsE2ETest, AFileValueTheDeviceHasNoWriteForStaysUnsentAndIsToldSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tm450.par"));
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        // The distance the window knows is one a search wrote (no read brings it): a file keeps only such a one.
        ShowPage(QStringLiteral("Measurement optimalization"));
        TypeOver(W->MeasureOptimalizeFrame()->InputDistance_SpinEdit(), QStringLiteral("1.5"));
        QTest::mouseClick(W->MeasureOptimalizeFrame()->InputDistanceSearchGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        W->SaveSettingsToFile();
        ASSERT_TRUE(QFile::exists(file));
        const Single saved = Param(24)->Value();
        ASSERT_FLOAT_EQ(saved, 1.5);

        TypeOver(W->MeasureOptimalizeFrame()->InputDistance_SpinEdit(), QStringLiteral("2.5"));
        QTest::mouseClick(W->MeasureOptimalizeFrame()->InputDistanceSearchGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        Single searched = 0;
        WithSims([&] { searched = Sim->Setting(24); });
        ASSERT_FLOAT_EQ(searched, 2500) << "the search wrote the distance";
        ASSERT_FALSE(Param(24)->Checked());

        Dialogs.Clear();
        Dialogs.AnswerFile(file);
        W->LoadDeviceSettingsFromFileGomb()->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        ASSERT_FLOAT_EQ(Param(24)->Value(), saved);
        ASSERT_TRUE(Param(24)->Checked()) << "the file's value waits to be sent";
        EXPECT_FLOAT_EQ(W->MeasureOptimalizeFrame()->InputDistance(), saved)
            << "the field shows the distance waiting to be sent, not the one searched before";
        TypeDamping(QStringLiteral("7"));

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        Send();
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
        EXPECT_EQ(DeviceDamping(), 7);
        WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(24), 2500); });
        EXPECT_EQ(Outcome(), "The settings were written into the device: parameter P18, parameter P24 not written: "
                             "the device has no write for it.");
        EXPECT_FALSE(Param(18)->Checked());
        EXPECT_TRUE(Param(24)->Checked()) << "the value the device did not take stays unsent";
        EXPECT_FLOAT_EQ(Param(24)->Value(), saved);
        EXPECT_TRUE(SendButton()->isEnabled());

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        Send();
        EXPECT_EQ(Outcome(), "The settings were not written into the device. The device has no write for parameter "
                             "P24.");
        WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(24), 2500); });
        EXPECT_TRUE(Param(24)->Checked());
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrNo); // the close: the file's value stays unsent
    });
}

// A damping the device cannot hold as typed: it takes the nearest one it can and says so (response code 8). The
// outcome names what it took, not the damping typed as written; the field shows the device's damping, nothing
// is left to send, and the tank height sent along is written as usual.
TEST_F(TM450UnsentEditsE2ETest, ADampingTheDeviceSetsToTheNearestValueIsToldAsTheValueItTook)
{
    // The device holds damping steps of five seconds.
    WithSims([&] {
        Sim->OnCommand = [this](Word Command, const QByteArray& Data, TSimHartResult& Result) {
            if (Command != 34 || Data.size() < 4)
                return false;
            const Single asked = SimHart::GetSingle(Data, 0);
            const Single taken = Single(5 * std::max(1, int(std::lround(asked / 5))));
            Sim->Output().Damping = taken;
            Result.Data.clear();
            SimHart::PutSingle(Result.Data, taken);
            Result.ResponseCode = taken == asked ? 0 : TSimHartDevice::rcSetToNearest;
            return true;
        };
    });
    const struct
    {
        const char* Name;
        const char* Typed;
        bool TankHeightToo;
        Single Taken;
        QString Outcome;
    } cases[] = {
        {"damping alone", "7", false, 5,
         "The settings were written into the device: damping 5 s (P18), the nearest the device can hold to the "
         "one typed."},
        {"with the tank height", "9", true, 10,
         "The settings were written into the device: parameter P05, damping 10 s (P18), the nearest the device can "
         "hold to the one typed."},
        {"a damping it holds", "15", true, 15, "The settings were written into the device: parameters P05, P18."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            Sim->Output().Damping = 3;
            Sim->SetSetting(5, 6000);
        });
        Dialogs.Clear();
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            if (c.TankHeightToo)
                ASSERT_NO_FATAL_FAILURE(TypeTankHeight(QStringLiteral("5.5")));
            ASSERT_NO_FATAL_FAILURE(TypeDamping(QString::fromLatin1(c.Typed)));
            Dialogs.AnswerMessage(mrYes);
            Send();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
            EXPECT_EQ(DeviceDamping(), c.Taken);
            WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(5), c.TankHeightToo ? 5500 : 6000); });
            EXPECT_EQ(Outcome(), c.Outcome);
            EXPECT_EQ(DampingField()->Value(), c.Taken) << "the field shows the device's damping";
            EXPECT_FLOAT_EQ(Param(18)->Value(), c.Taken);
            EXPECT_FALSE(Param(18)->Checked());
            EXPECT_FALSE(W->IsSettingsChanged());
            EXPECT_FALSE(SendButton()->isEnabled());
        });
    }
}

// "Set write protect" and "Clear write protect" tell what the device then reports, in the outcome line and the
// status; a password the device refuses is told as well, and a protected device gets no write from "Send".
TEST_F(TM450UnsentEditsE2ETest, TheWriteProtectionButtonsTellWhatTheDeviceReports)
{
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        EXPECT_EQ(W->WriteProtectStatusText()->text(), "Not Active");
        const struct
        {
            const char* Name;
            bool Set;
            QString Typed; // empty: the dialog is cancelled
            const char* Status;
            const char* Outcome;
            QStringList Messages;
        } steps[] = {
            {"set, cancelled", true, QString(), "Not Active", "The write protection was not set. No password was given.",
             {}},
            {"set", true, Password, "Active", "The device is write protected now.", {}},
            {"clear, another password", false, QStringLiteral("RRRRRRRRR"), "Active",
             "The write protection was not cleared: the device is still write protected.",
             {"The device is read only!\r\nFailed to unlock the write protection!"}},
            {"clear", false, Password, "Not Active", "The device's write protection is cleared.", {}},
            {"set again", true, Password, "Active", "The device is write protected now.", {}},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.Name);
            Dialogs.Clear();
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
            if (step.Typed.isEmpty())
                Dialogs.AnswerModal(mrCancel);
            else
                AnswerPassword(step.Typed);
            for (int i = 0; i < step.Messages.size(); ++i)
                Dialogs.AnswerMessage(mrOk);
            (step.Set ? W->SetUserPasswordGomb() : W->ClearUserPasswordGomb())->click();
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            EXPECT_EQ(W->WriteProtectStatusText()->text(), step.Status);
            EXPECT_EQ(Outcome(), step.Outcome);
            EXPECT_EQ(Dialogs.MessageTexts(), step.Messages);
            bool protectedNow = false;
            WithSims([&] { protectedNow = Sim->WriteProtected(); });
            EXPECT_EQ(protectedNow, QString::fromLatin1(step.Status) == "Active");
        }

        // Protected: a damping typed and sent is refused and told, and stays to be sent.
        ASSERT_NO_FATAL_FAILURE(TypeDamping(QStringLiteral("7")));
        ClearCommandLogs();
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrNo);
        Send();
        EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{Confirm, Unlock}));
        EXPECT_EQ(Outcome(), "The settings were not written into the device. The device is write protected.");
        EXPECT_TRUE(CommandsOf(Sim).empty());
        EXPECT_EQ(DeviceDamping(), 3);
        EXPECT_TRUE(Param(18)->Checked());
        EXPECT_TRUE(SendButton()->isEnabled());
    });
}

// What the window does besides "Send" and the reads the user gives edits up for leaves a tank height and a
// damping typed as they are; the next Send writes both.
TEST_F(TM450UnsentEditsE2ETest, EditsOutliveEveryActionThatDoesNotWriteThem)
{
    const struct
    {
        const char* Name;
        std::function<void(THARTQelTM450PrgWForm*)> Run;
    } actions[] = {
        {"Set write protect, Clear write protect",
         [this](THARTQelTM450PrgWForm*) {
             ASSERT_NO_FATAL_FAILURE(SetWriteProtection(Password));
             ASSERT_NO_FATAL_FAILURE(ClearWriteProtection(Password));
         }},
        // The reset reads every setting again ("Auto refresh On").
        {"Reset Selected Device Parameters",
         [this](THARTQelTM450PrgWForm* W) {
             ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
             ASSERT_TRUE(W->AutoRefreshCheckBox()->isChecked());
             W->ResetUserParametersCheckBox()->setChecked(true);
             Dialogs.AnswerMessage(mrYes);
             W->findChild<QPushButton*>(QStringLiteral("ResetSelectedParametersGomb"))->click();
             EXPECT_TRUE(WaitIdle());
             EXPECT_TRUE(WaitIdle());
         }},
        // The service window reads every setting when it opens and shows the device's values.
        {"Modify Service Settings",
         [this](THARTQelTM450PrgWForm* W) {
             W->SetUserSecurityLevel(127);
             ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
             Dialogs.AnswerModal([this](TCustomForm* Shown) {
                 auto* service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Shown);
                 EXPECT_NE(service, nullptr);
                 if (!service)
                     return mrCancel;
                 EXPECT_TRUE(WaitFor([&] { return service->FirstReadRunning() || service->FirstReadFailedClose(); }));
                 EXPECT_TRUE(
                     WaitFor([&] { return !service->FirstReadRunning() && Net->GetSystemStatus() == sys_stat_IDLE; }));
                 EXPECT_FLOAT_EQ(Param(18)->Value(), 3);
                 EXPECT_FLOAT_EQ(Param(5)->Value(), 6);
                 return mrCancel;
             });
             W->ServiceSettingsGroupBox()->findChild<QPushButton*>()->click();
             EXPECT_TRUE(WaitIdle());
         }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.Name);
        WithSims([&] {
            Sim->Output().Damping = 3;
            Sim->SetSetting(5, 6000);
        });
        Dialogs.Clear();
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            ASSERT_NO_FATAL_FAILURE(TypeDamping(QStringLiteral("7")));
            ASSERT_NO_FATAL_FAILURE(TypeTankHeight(QStringLiteral("5.5")));
            ClearCommandLogs();
            action.Run(W);
            QApplication::processEvents();
            EXPECT_FALSE(CommandsOf(Sim).empty()) << "the action reached the device";
            EXPECT_NE(DeviceDamping(), 7);
            EXPECT_EQ(DampingField()->Value(), 7);
            EXPECT_FLOAT_EQ(TankHeightField()->Value(), 5.5);
            EXPECT_TRUE(Param(18)->Checked());
            EXPECT_TRUE(Param(5)->Checked());
            EXPECT_TRUE(SendButton()->isEnabled());

            Dialogs.Clear();
            Dialogs.AnswerMessage(mrYes);
            Send();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
            EXPECT_EQ(DeviceDamping(), 7);
            WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(5), 5500); });
            EXPECT_EQ(Outcome(), "The settings were written into the device: parameters P05, P18.");
            EXPECT_FALSE(W->IsSettingsChanged());
        });
    }
}

// A damping typed and a point of the linearisation table changed, neither sent: "Refresh", which would read the
// device's values over both, names them as the other families' windows do (the table by its name, not by the
// parameters that mark it). "No" reads nothing and keeps both; the close question names the same, and its "Yes"
// writes both into the device. "Yes" at "Refresh" gives both up for the device's values.
TEST_F(TM450UnsentEditsE2ETest, RefreshAndCloseNameTheParametersAndTheTableTheyWouldDrop)
{
    const QString refresh = QStringLiteral("These parameters have changes that were not sent to the device: P18, "
                                           "linearisation table\r\nRead the device's values and drop the changes?");
    const QString close = QStringLiteral("The settings changed: P18, linearisation table\r\nDownload the new settings "
                                         "(parameters) into the device?");
    const QString tableNotInUse = QStringLiteral(
        "The VMT table has been modified, but not selected volume or ullage volume\r\nDownload the new values?");
    using TPoints = std::vector<std::pair<Single, Single>>;
    const TPoints table{{1, 10}, {2, 20}, {3, 30}};
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "Refresh answered Yes" : "Refresh answered No");
        WithSims([&] {
            Sim->Output().Damping = 3;
            Sim->Points() = table;
        });
        Dialogs.Clear();
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            ASSERT_NO_FATAL_FAILURE(TypeDamping(QStringLiteral("7")));
            // The last point given another volume with the pair dialog.
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Linearization curve")));
            QTableWidget* list = W->VMTFrame()->VMT_TableListView();
            ASSERT_EQ(list->rowCount(), 3);
            ASSERT_NO_FATAL_FAILURE(TypeTableOutput(list, 2, QStringLiteral("35")));
            ASSERT_EQ(list->item(2, TVMTList_Frame::colOutput)->text().toDouble(), 35.0);

            Dialogs.Clear();
            ClearCommandLogs();
            Dialogs.AnswerMessage(answer);
            W->DownloadDeviceSettingsFromDeviceGomb()->click();
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{refresh});
            if (answer == mrYes) {
                // The device's values in place of both, and nothing left to ask about.
                EXPECT_FALSE(CommandsOf(Sim).empty());
                EXPECT_EQ(DampingField()->Value(), 3);
                EXPECT_EQ(list->item(2, TVMTList_Frame::colOutput)->text().toDouble(), 30.0);
                EXPECT_FALSE(W->IsSettingsChanged());
                return;
            }
            EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing is read";
            EXPECT_EQ(DampingField()->Value(), 7);
            EXPECT_EQ(list->item(2, TVMTList_Frame::colOutput)->text().toDouble(), 35.0);

            // Closing asks about the same, and its "Yes" writes both: it is the write's confirmation too.
            Dialogs.Clear();
            for (int i = 0; i < 2; ++i)
                Dialogs.AnswerMessage(mrYes);
            EXPECT_FALSE(static_cast<TCustomForm*>(W)->CloseQuery());
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{close, tableNotInUse}));
        });
        const Single damping = DeviceDamping();
        TPoints points;
        WithSims([&] { points = Sim->Points(); });
        ASSERT_EQ(points.size(), 3U);
        EXPECT_EQ(damping, answer == mrYes ? 3 : 7);
        EXPECT_EQ(points.back().second, answer == mrYes ? 30.0F : 35.0F);
    }
}

// In the service window the same: a damping typed on its configuration page stays as typed through the write
// protection set and cleared there (each followed by a read of the output settings), which the page's status
// shows, and its Apply writes it.
TEST_F(TM450UnsentEditsE2ETest, TheServiceWindowKeepsADampingTypedThroughItsWriteProtectionButtons)
{
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        W->SetUserSecurityLevel(127);
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
        Dialogs.AnswerModal([this](TCustomForm* Shown) {
            auto* service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Shown);
            EXPECT_NE(service, nullptr);
            if (!service)
                return mrCancel;
            EXPECT_TRUE(WaitFor([&] { return service->FirstReadRunning() || service->FirstReadFailedClose(); }));
            EXPECT_TRUE(
                WaitFor([&] { return !service->FirstReadRunning() && Net->GetSystemStatus() == sys_stat_IDLE; }));
            const auto show = [service](const QString& Name) {
                QTabWidget* pages = service->PageControl();
                for (int i = 0; i < pages->count(); ++i)
                    if (pages->widget(i)->objectName() == Name)
                        pages->setCurrentIndex(i);
                QApplication::processEvents();
            };
            show(QStringLiteral("DownloadUploadTabSheet"));
            auto* damping = service->findChild<QDoubleSpinBox*>(QStringLiteral("P18SpinEdit"));
            EXPECT_NE(damping, nullptr);
            if (!damping)
                return mrCancel;
            TypeOver(damping, QStringLiteral("9"));
            EXPECT_FLOAT_EQ(Param(18)->Value(), 9);

            show(QStringLiteral("OtherTabSheet"));
            AnswerPassword(Password);
            service->SetWriteProtectGomb()->click();
            EXPECT_TRUE(WaitIdle());
            EXPECT_EQ(service->WriteProtectStateLabel()->text(), "Active");
            AnswerPassword(Password);
            service->ClearWriteProtectGomb()->click();
            EXPECT_TRUE(WaitIdle());
            EXPECT_EQ(service->WriteProtectStateLabel()->text(), "Not Active");
            EXPECT_EQ(DeviceDamping(), 3);
            EXPECT_FLOAT_EQ(Param(18)->Value(), 9) << "the damping typed";
            EXPECT_DOUBLE_EQ(damping->value(), 9);
            EXPECT_TRUE(service->ApplyGombEnabled());

            Dialogs.AnswerMessage(mrYes);
            service->ApplyGomb()->click();
            EXPECT_TRUE(WaitIdle());
            EXPECT_EQ(DeviceDamping(), 9);
            EXPECT_FALSE(service->ApplyGombEnabled());
            return mrCancel;
        });
        W->ServiceSettingsGroupBox()->findChild<QPushButton*>()->click();
        EXPECT_TRUE(WaitIdle());
        // The programming window reads what the service window changed.
        EXPECT_EQ(DampingField()->Value(), 9);
        EXPECT_FALSE(W->IsSettingsChanged());
    });
}

// The final assembly number the device holds shows from the read at show on; a number typed over it stays as
// typed (and to be sent) while the user keeps it, and the device's number comes back with every read the user
// asks for it: "Read" beside the field, and "Refresh" answered Yes.
TEST_F(TM450UnsentEditsE2ETest, TheFinalAssemblyNumberShownIsTheDevicesUnlessTypedAndKept)
{
    const QString question = QStringLiteral(
        "These fields have changes that were not sent to the device: Final assembly number\r\nRead the device's "
        "values and drop the changes?");
    WithSims([&] { Sim->Identity().FinalAssembly = 0xFFFFFF; });
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Device Identification"), false));
        auto* field = W->findChild<QSpinBox*>(QStringLiteral("DeviceFinalAssemblyNumberSPE"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->value(), 16777215) << "the read at show";
        EXPECT_FALSE(SendButton()->isEnabled());

        const auto deviceHolds = [this](Cardinal Number) { WithSims([&] { Sim->Identity().FinalAssembly = Number; }); };
        const auto refresh = [&](TModalResult Answer) {
            Dialogs.Clear();
            Dialogs.AnswerMessage(Answer);
            W->DownloadDeviceSettingsFromDeviceGomb()->click();
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        };
        TypeOver(field, QStringLiteral("3"));
        EXPECT_TRUE(SendButton()->isEnabled());
        deviceHolds(777);
        refresh(mrNo);
        EXPECT_EQ(field->value(), 3) << "kept: nothing read";
        EXPECT_TRUE(SendButton()->isEnabled());
        refresh(mrYes);
        EXPECT_EQ(field->value(), 777) << "the edit dropped for the device's number";
        EXPECT_FALSE(SendButton()->isEnabled());

        TypeOver(field, QStringLiteral("5"));
        deviceHolds(4242);
        Dialogs.Clear();
        W->findChild<QPushButton*>(QStringLiteral("ReadDevFinalAssemblyNumberGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(field->value(), 4242) << "\"Read\" shows the device's number";
        EXPECT_FALSE(SendButton()->isEnabled());
        WithSims([&] { EXPECT_EQ(Sim->Identity().FinalAssembly, 4242u) << "nothing was written"; });
    });
}

// A final assembly number the field refuses ("Write" of a number over its maximum) is put back to the device's
// number, and one typed back to the device's own: nothing is left to send, "Send" is disabled, and nothing reaches
// the device.
TEST_F(TM450UnsentEditsE2ETest, AFinalAssemblyNumberPutBackLeavesNothingToSend)
{
    WithSims([&] { Sim->Identity().FinalAssembly = 450; });
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Device Identification"), false));
        auto* field = W->findChild<QSpinBox*>(QStringLiteral("DeviceFinalAssemblyNumberSPE"));
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(field->value(), 450);
        EXPECT_FALSE(SendButton()->isEnabled());
        ClearCommandLogs();
        // Typed, not left: each digit is a number of its own until the last, which the field cannot take.
        W->activateWindow();
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("99999999"));
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(W->findChild<QPushButton*>(QStringLiteral("WriteDevFinalAssemblyNumberGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
        EXPECT_TRUE(Dialogs.MessageTexts().front().contains(QStringLiteral("16777215")))
            << Dialogs.MessageTexts().front().toStdString();
        EXPECT_EQ(field->value(), 450);
        EXPECT_FALSE(W->IsSettingsChanged());
        EXPECT_FALSE(SendButton()->isEnabled());

        // A number typed, then the device's own typed back: nothing is left to send either.
        TypeOver(field, QStringLiteral("3"));
        EXPECT_TRUE(SendButton()->isEnabled());
        TypeOver(field, QStringLiteral("450"));
        EXPECT_FALSE(W->IsSettingsChanged());
        EXPECT_FALSE(SendButton()->isEnabled());
        for (const Word command : CommandsOf(Sim))
            EXPECT_NE(command, 19) << "the number was written";
        WithSims([&] { EXPECT_EQ(Sim->Identity().FinalAssembly, 450u); });
    });
}

// The units chosen on the Application page: a calculation system brings its first length and volume units,
// which the page shows and "Send" writes with it; units chosen away and back to the device's own are no edit,
// and nothing is left to send.
TEST_F(TM450UnsentEditsE2ETest, UnitsChosenBackToTheDevicesOwnAreNoEdit)
{
    const struct
    {
        const char* Name;
        std::vector<std::pair<int, int>> Picks; // (calculation system, length unit item); -1: left as it comes
        const char* Length;
        const char* Volume;
        Byte LengthCode;
        Byte VolumeCode;
        QString Outcome; // empty: nothing to send
    } cases[] = {
        {"imperial", {{1, -1}}, "inch", "ft3", 47, 112,
         "The settings were written into the device: parameters P00, P01, P02."},
        {"imperial and back", {{1, -1}, {0, -1}}, "m", "m3", 45, 43, QString()},
        {"cm and back", {{0, 1}, {0, 0}}, "m", "m3", 45, 43, QString()},
        {"imperial, ft, and back", {{1, 1}, {0, 0}}, "m", "m3", 45, 43, QString()},
        {"cm", {{0, 1}}, "cm", "m3", 48, 43, "The settings were written into the device: parameter P01."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            Sim->SetLengthUnit(45);
            Sim->SetVolumeUnit(43);
        });
        Dialogs.Clear();
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
            TApplication_Frame_TM450* application = W->ApplicationFrame();
            for (const auto& [system, item] : c.Picks) {
                PickWithKeys(application->CalculationSystem_ComboBox(), system);
                if (item >= 0)
                    PickWithKeys(application->EngineeringUnits_ComboBox(), item);
            }
            EXPECT_EQ(application->EngineeringUnits_ComboBox()->currentText(), c.Length);
            EXPECT_EQ(application->VolumeUnit_Combobox()->currentText(), c.Volume);
            ClearCommandLogs();
            if (c.Outcome.isEmpty()) {
                EXPECT_FALSE(W->IsSettingsChanged());
                EXPECT_FALSE(SendButton()->isEnabled());
                for (int number : {0, 1, 2})
                    EXPECT_FALSE(Param(number)->Checked()) << "P" << number;
                // "Refresh" has nothing to drop: no question.
                W->DownloadDeviceSettingsFromDeviceGomb()->click();
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
                EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
            } else {
                EXPECT_TRUE(SendButton()->isEnabled());
                // Only what the user chose is named: the lengths the pages show in the new unit go with it, and the
                // device converts them itself.
                const QString named = c.LengthCode == 48 ? QStringLiteral("P01") : QStringLiteral("P00, P01, P02");
                Dialogs.AnswerMessage(mrNo);
                W->DownloadDeviceSettingsFromDeviceGomb()->click();
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
                EXPECT_EQ(Dialogs.MessageTexts(),
                          QStringList{QStringLiteral("These parameters have changes that were not sent to the device: ")
                                      + named + QStringLiteral("\r\nRead the device's values and drop the changes?")});
                EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing is read";
                Dialogs.Clear();
                Dialogs.AnswerMessage(mrYes);
                Send();
                EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
                EXPECT_EQ(Outcome(), c.Outcome);
            }
            const std::vector<Word> sent = CommandsOf(Sim);
            EXPECT_EQ(std::find(sent.begin(), sent.end(), Word(53)) != sent.end(), !c.Outcome.isEmpty());
            WithSims([&] {
                EXPECT_EQ(Sim->LengthUnit(), c.LengthCode);
                EXPECT_EQ(Sim->VolumeUnit(), c.VolumeCode);
            });
            EXPECT_EQ(application->EngineeringUnits_ComboBox()->currentText(), c.Length);
        });
    }
}

// A volume mode chosen on the Outputs page: the "displayed" volume unit is the one the device holds, on both
// pages, and "Send" writes the mode and leaves the device's volume unit as it was; only a unit the user chooses
// goes to the device.
TEST_F(TM450UnsentEditsE2ETest, AVolumeModeChosenKeepsTheDevicesVolumeUnit)
{
    const struct
    {
        const char* Name;
        Byte LengthCode;   // the device's units before
        Byte VolumeCode;
        int Mode;          // the generator mode chosen
        int Unit;          // the displayed volume unit chosen after it; -1: left as it comes
        const char* Shown; // the volume unit both pages show
        Byte Sent;         // the device's volume unit after "Send"
    } cases[] = {
        {"litre, volume", 45, 41, 3, -1, "litre", 41},
        {"bbl, ullage volume", 47, 46, 4, -1, "bbl", 46},
        {"litre, volume, kg chosen", 45, 41, 3, 3, "kg", 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            Sim->SetLengthUnit(c.LengthCode);
            Sim->SetVolumeUnit(c.VolumeCode);
            Sim->SetSetting(11, 1); // "Level"
            // A 20 mA point within the volume table's last volume, in whatever unit.
            Sim->Output().Lower = 0;
            Sim->Output().Upper = 20;
        });
        Dialogs.Clear();
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Outputs")));
            TOutputsFrame_TM450* outputs = W->OutputsFrame();
            // The device holds a table, so its linearisation is on already: no "Fill the table now?".
            PickWithKeys(outputs->CurrenGeneratorMode_ComboBox(), c.Mode);
            if (c.Unit >= 0)
                PickWithKeys(outputs->MeasurementUnit_Combobox(), c.Unit);
            EXPECT_EQ(outputs->MeasurementUnit_Combobox()->currentText(), QString::fromLatin1(c.Shown));
            EXPECT_EQ(W->ApplicationFrame()->VolumeUnit_Combobox()->currentText(), QString::fromLatin1(c.Shown));
            EXPECT_EQ(Param(2)->Checked(), c.Unit >= 0);

            Dialogs.AnswerMessage(mrYes);
            Send();
            EXPECT_TRUE(Outcome().startsWith(QLatin1String("The settings were written into the device"))) << Outcome().toStdString();
            EXPECT_TRUE(Outcome().contains(QLatin1String("P11"))) << Outcome().toStdString();
            EXPECT_EQ(Outcome().contains(QLatin1String("P02")), c.Unit >= 0) << Outcome().toStdString();
            WithSims([&] {
                EXPECT_EQ(Sim->Setting(11), Single(c.Mode));
                EXPECT_EQ(Sim->VolumeUnit(), c.Sent);
                EXPECT_EQ(Sim->LengthUnit(), c.LengthCode);
            });
            EXPECT_EQ(outputs->MeasurementUnit_Combobox()->currentText(), QString::fromLatin1(c.Shown));
            EXPECT_FALSE(SendButton()->isEnabled());
        });
    }
}

// "Reset All User Parameters" returns the customer settings to the device's defaults: the tank height and the
// damping sent before read back as the defaults, in the device by each of its commands and in the window after
// the read the reset brings.
TEST_F(TM450UnsentEditsE2ETest, AUserParameterResetReadsBackTheDefaultsEverywhere)
{
    Single defaultTank = 0;
    Single defaultDamping = 0;
    {
        // What a fresh device holds.
        TSimTM450Device fresh;
        defaultTank = fresh.Setting(5);
        defaultDamping = fresh.Output().Damping;
    }
    InTheWindow([&](THARTQelTM450PrgWForm* W) {
        ASSERT_NO_FATAL_FAILURE(TypeDamping(QStringLiteral("7")));
        ASSERT_NO_FATAL_FAILURE(TypeTankHeight(QStringLiteral("5.5")));
        Dialogs.AnswerMessage(mrYes);
        Send();
        ASSERT_EQ(DeviceDamping(), 7);
        WithSims([&] { ASSERT_FLOAT_EQ(Sim->Setting(5), 5500); });

        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
        ASSERT_TRUE(W->AutoRefreshCheckBox()->isChecked());
        W->ResetUserParametersCheckBox()->setChecked(true);
        Dialogs.AnswerMessage(mrYes);
        W->findChild<QPushButton*>(QStringLiteral("ResetSelectedParametersGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(DeviceDamping(), defaultDamping);
        WithSims([&] {
            EXPECT_FLOAT_EQ(Sim->Setting(5), defaultTank);
            EXPECT_EQ(Sim->LastReset(), 0);
        });
        EXPECT_EQ(DampingField()->Value(), defaultDamping);
        EXPECT_FLOAT_EQ(TankHeightField()->Value(), defaultTank / 1000);
        EXPECT_FALSE(W->IsSettingsChanged());
        EXPECT_EQ(Outcome(), QStringLiteral("The selected parameters of the device were reset to their default values; "
                                            "the window reads them from the device again."));
        EXPECT_TRUE(W->ValuesReadFromDevice());

        // Without "Auto refresh On" the reset is told all the same, and the window's values are not taken as the
        // device's until they are read.
        W->AutoRefreshCheckBox()->setChecked(false);
        W->ResetUserParametersCheckBox()->setChecked(true);
        Dialogs.AnswerMessage(mrYes);
        W->findChild<QPushButton*>(QStringLiteral("ResetSelectedParametersGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(Outcome(), QStringLiteral("The selected parameters of the device were reset to their default values; "
                                            "the window shows the device's values once they are read (\"Refresh\")."));
        EXPECT_FALSE(W->ValuesReadFromDevice());
    });
}

// The level/volume table names its units as the Application page names the device's units, however the table came
// into the window: read as the window opened, read again with its "Get", or written with its "Send" (whose answers
// bring the points back). Before, a point read or written took the unit table's own name ("cum" beside the page's
// "m3").
TEST_F(TM450UnsentEditsE2ETest, TheTableNamesItsUnitsAsTheApplicationPageDoes)
{
    const struct
    {
        const char* Name;
        Byte LengthCode;
        Byte VolumeCode;
    } cases[] = {
        {"m, m3", 45, 43},
        {"m, litre", 45, 41},
        {"inch, ft3", 47, 112},
        {"ft, bbl", 44, 46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            Sim->SetLengthUnit(c.LengthCode);
            Sim->SetVolumeUnit(c.VolumeCode);
            Sim->Points() = {{1, 10}, {2, 20}, {3, 30}};
        });
        Dialogs.Clear();
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
            const QString length = W->ApplicationFrame()->EngineeringUnits_ComboBox()->currentText();
            const QString volume = W->ApplicationFrame()->VolumeUnit_Combobox()->currentText();
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Linearization curve")));
            TVMTList_Frame_TM450* frame = W->VMTFrame();
            QTableWidget* list = frame->VMT_TableListView();
            const auto expectUnits = [&](const char* After) {
                SCOPED_TRACE(After);
                ASSERT_EQ(list->rowCount(), 3);
                for (int r = 0; r < list->rowCount(); ++r) {
                    EXPECT_EQ(list->item(r, TVMTList_Frame::colInputDim)->text(), length) << "row " << r + 1;
                    EXPECT_EQ(list->item(r, TVMTList_Frame::colOutputDim)->text(), volume) << "row " << r + 1;
                }
            };
            const auto click = [&](const char* Name) {
                auto* button = frame->findChild<QPushButton*>(QString::fromLatin1(Name));
                ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << Name;
                QTest::mouseClick(button, Qt::LeftButton);
                ASSERT_TRUE(WaitIdle());
                QApplication::processEvents();
            };
            expectUnits("the read at opening");
            ASSERT_NO_FATAL_FAILURE(click("VMT_LekerGomb"));
            expectUnits("Get");
            // The last point given another volume with the pair dialog, and the table sent.
            ASSERT_NO_FATAL_FAILURE(TypeTableOutput(list, 2, QStringLiteral("35")));
            ASSERT_NO_FATAL_FAILURE(click("VMT_ElkuldGomb"));
            WithSims([&] { EXPECT_EQ(Sim->Points().back().second, 35.0F); });
            expectUnits("the table's Send");
        });
    }
}

// The settings' read does not ask for the level pulse's amplitude and gain (parameters 23 and 22), only the
// oscilloscope's read does: until then their fields say that there is no value rather than show the list's 0, and
// after it they show the device's.
TEST_F(TM450UnsentEditsE2ETest, ThePulsesAmplitudeAndGainShowNoNumberUntilTheOscilloscopeReadsThem)
{
    WithSims([&] {
        Sim->SetSetting(23, 1.25f);
        Sim->SetSetting(22, 37);
    });
    InTheWindow([&](THARTQelTM450PrgWForm* window) {
        TThresholdFrm_TM450* threshold = window->MeasureOptimalizeFrame()->ThresholdFrm();
        TMySpinEdit* amplitude = threshold->PulseAmplitude_SpinEdit();
        TMySpinEdit* gain = threshold->PulseGain_SpinEdit();
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement optimalization")));
        EXPECT_EQ(amplitude->text(), QStringLiteral("-"));
        EXPECT_EQ(gain->text(), QStringLiteral("-"));
        // A refresh of the settings reads them no more than the read at show did.
        window->DownloadDeviceSettingsFromDeviceGomb()->click();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(amplitude->text(), QStringLiteral("-"));
        EXPECT_EQ(gain->text(), QStringLiteral("-"));

        window->ShowOscilloscopeWindowGomb()->click();
        TOscilloscopeForm* form = window->OscilloscopeDiagram();
        ASSERT_NE(form, nullptr);
        form->Action(QStringLiteral("Action_Refresh"))->trigger();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(amplitude->text(), QStringLiteral("1.250"));
        EXPECT_EQ(gain->text(), QStringLiteral("37"));
        form->close();
    });
}

} // namespace TM450UnsentEditsE2ETestFile

namespace TM450UnsentEditsE2ETestFile {

// The probe length the search finds is shown in the unit the pages show lengths in (a unit chosen and not sent is
// one; the device hands the length over in its own), and "Save" writes the length the field shows, found or typed
// in its place, into the device as its probe length: the window's line tells it, and the measuring configuration
// shows it; the search's own end tells the length found. (The found length stood as a number of the new unit, 5.480
// "cm" for 5.48 m, and "Save" wrote the one found whatever was typed, leaving the typed one shown; the search's end
// said nothing.)
TEST_F(TM450UnsentEditsE2ETest, TheProbeLengthSearchShowsItsLengthInTheUnitShownAndSavesTheOneShown)
{
    const struct
    {
        const char* Name;
        int LengthItem;    // the Application page's length unit: 0 m (the device's), 1 cm, chosen and not sent
        const char* Found; // the field with the device's 5480 mm
        const char* Typed; // typed in its place; empty: the one found is saved
        Single SavedMm;
        const char* Line;
    } cases[] = {
        {"found, saved", 0, "5.480", "", 5480, "The probe length 5.480 m was saved into the device (P07)."},
        {"typed over", 0, "5.480", "5.45", 5450, "The probe length 5.450 m was saved into the device (P07)."},
        {"cm chosen, not sent", 1, "548.000", "545", 5450,
         "The probe length 545.000 cm was saved into the device (P07)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WithSims([&] {
            Sim->SetLengthUnit(45);
            Sim->SetSetting(7, 5500);
        });
        Dialogs.Clear();
        InTheWindow([&](THARTQelTM450PrgWForm* W) {
            TManualTimerClock clock;
            if (c.LengthItem > 0) {
                ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
                PickWithKeys(W->ApplicationFrame()->EngineeringUnits_ComboBox(), c.LengthItem);
            }
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
            TMySpinEdit* field = W->ProbeLengthAutoCalc_SpinEdit();
            EXPECT_EQ(field->text(), QStringLiteral("-"));
            // Yes to the search's question; its count-down runs out.
            Dialogs.AnswerMessage(mrYes);
            Dialogs.AnswerModal([&](TCustomForm*) {
                clock.Advance(30000);
                return mrNone;
            });
            W->findChild<QPushButton*>(QStringLiteral("SearchProbeLengthAutoGomb"))->click();
            EXPECT_TRUE(WaitFor([&] { return W->AutoProbeLengthSaveGomb()->isEnabled(); }));
            EXPECT_TRUE(WaitIdle());
            EXPECT_EQ(field->text(), QString::fromLatin1(c.Found));
            // The search's end is told with what it found (before, its end said nothing).
            EXPECT_EQ(Outcome(), QStringLiteral("The probe length search ended: it found %1 %2. \"Save\" writes it "
                                                "into the device (P07).")
                                     .arg(QString::fromLatin1(c.Found), c.LengthItem == 1 ? "cm" : "m"));
            if (*c.Typed)
                TypeOver(field, QString::fromLatin1(c.Typed));
            W->AutoProbeLengthSaveGomb()->click();
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(7), c.SavedMm); });
            EXPECT_EQ(Outcome(), QString::fromLatin1(c.Line));
            const double shownUnit = c.LengthItem == 1 ? 10.0 : 1000.0;
            EXPECT_FLOAT_EQ(W->MeasureConfigFrame()->ProbeLength(), Single(c.SavedMm / shownUnit));
            EXPECT_NEAR(field->Value(), c.SavedMm / shownUnit, 1e-6);
            EXPECT_FALSE(field->isEnabled());
            // Another length unit chosen: the field shows the same length in it, not the number of the unit before.
            const int other = c.LengthItem == 1 ? 0 : 1;
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
            PickWithKeys(W->ApplicationFrame()->EngineeringUnits_ComboBox(), other);
            ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Special"), false));
            EXPECT_NEAR(field->Value(), c.SavedMm / (other == 1 ? 10.0 : 1000.0), 1e-6) << "in the unit chosen after";
            // The unit chosen and not sent is given up at the close.
            if (other == 1)
                Dialogs.AnswerMessage(mrNo);
        });
    }
}

} // namespace TM450UnsentEditsE2ETestFile
