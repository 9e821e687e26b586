// The modem settings window on a port of its own whose modem is pulled out: the loss is told as the port gone,
// whether a command was waiting for the modem's answer or nothing ran, never as a command the modem left
// unanswered. The port runs on a mock backend against the scripted modem; its timers on the fixture's clock.
#include "support/ModemPortFixture.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"

#include <QLabel>
#include <QPushButton>

// The file's own names, apart from those of the files compiled with it.
namespace ModemDialogPortLossTestFile {

using namespace ModemPortTest;

namespace {

const QString PortGone = QStringLiteral(
    "The communication port ttyUSB0 disappeared or no longer exists!\r\nCheck the Modem and / or the communication port!");

class ModemDialogPortLossTest : public ModemPortFixture
{
protected:
    void SetUp() override
    {
        ModemPortFixture::SetUp();
        Form = CreateOwned<TMUT847AdditionalModemSettingsForm>(nullptr);
        // No port given: the window makes its own on the name.
        Form->SetComPortName(QStringLiteral("ttyUSB0"));
        Own = Form->ComPortMUT847();
        ASSERT_NE(Own, nullptr);
        ASSERT_NE(Own, Port);
    }

    void TearDown() override
    {
        Form->hide();
        Form.reset();
        ModemPortFixture::TearDown();
    }

    bool WaitOwnRest()
    {
        return WaitFor([this] { return !Own->IsDeviceBusy() && !Own->CommandModeActive(); });
    }

    TScriptedDialogs Dialogs;
    TOwnedPtr<TMUT847AdditionalModemSettingsForm> Form;
    TMUT847ComPort* Own = nullptr;
};

} // namespace

TEST_F(ModemDialogPortLossTest, AModemPulledOutIsToldAsThePortGone)
{
    Form->Show();
    ASSERT_TRUE(WaitFor([this] { return Form->FWVersionValueLabel()->text() == "6.2" && !Own->IsDeviceBusy(); }));
    TMockSerialBackend* mock = Factory.ForPath(QString::fromLatin1(UsbPath));
    ASSERT_NE(mock, nullptr);
    ASSERT_TRUE(Own->Connected());

    // Pulled out while a command waits for the modem's answer.
    Modem.Silent = true;
    Dialogs.AnswerMessage(mrOk);
    Form->SendResetCmdGomb()->click();
    ASSERT_TRUE(WaitFor([this] { return Own->CommandEngineState() == cmest_Wait; }));
    mock->LoseDevice();
    ASSERT_TRUE(WaitOwnRest());
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{QStringLiteral("Error: ") + PortGone + QStringLiteral("\r\nThe modem's settings were not reset.")});
    EXPECT_EQ(Form->StatusPanelText(3), PortGone);
    EXPECT_FALSE(Own->Connected());

    // Back, read again, and pulled out while nothing runs.
    Modem.Silent = false;
    Dialogs.Clear();
    Form->SendReadVersionAndStatusGomb()->click();
    ASSERT_TRUE(WaitOwnRest());
    ASSERT_TRUE(Own->Connected());
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join("\n").toStdString();
    Dialogs.AnswerMessage(mrOk);
    Factory.ForPath(QString::fromLatin1(UsbPath))->LoseDevice();
    ASSERT_TRUE(WaitFor([this] { return Dialogs.MessageTexts().size() == 1; }));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Error: ") + PortGone});
    EXPECT_EQ(Form->StatusPanelText(3), PortGone);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
}

} // namespace ModemDialogPortLossTestFile
