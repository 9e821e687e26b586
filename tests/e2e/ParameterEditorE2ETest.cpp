// The stand-alone parameter editor end to end: an LN330 on the simulated line, protected by its user
// password, gets a parameter file downloaded through the editor, which asks the password first; the test
// reads the simulated device's own parameter table afterwards.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/HARTQelGeneric.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "sim/SimQelEchoMapDevices.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

TEST_F(TNetworkE2ETest, AParameterFileIsDownloadedToAPasswordProtectedDeviceThroughTheEditor)
{
    auto* sim = dynamic_cast<TSimQelDevice*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
    ASSERT_TRUE(sim);
    sim->SetPassword(1234);
    ASSERT_NO_FATAL_FAILURE(Start());
    Net->Factory = [](TTestHARTNetwork* Network, const TDevice&, Integer DevID) -> THARTNetworkDeviceObject* {
        return Create<TDev_HartQelLN330>(Network, Network->MyID(), DevID);
    };
    Net->Detect(1);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Net->GetDeviceCount(), 1);
    auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
    auto* driver = dynamic_cast<THART_QelGeneric*>(Net->GetDevice(0));
    ASSERT_TRUE(device && driver);
    // The device tells its lock with its status.
    driver->PrepareGetDeviceStatusBatch();
    Net->StartSingleBatchCommandList(0, sys_stat_GetDevSTATUS);
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(driver->DeviceIsLocked());

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("tank.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TypeID=3]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=3\r\nP13_VALUE=2\r\nP31_VALUE=350\r\n"
               "P04_VALUE=12\r\n");
    file.close();

    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerModal([](TCustomForm* Form) {
        Form->findChild<QLineEdit*>(QStringLiteral("PasswordEdit"))->setText(QStringLiteral("1234"));
        Form->findChild<QPushButton*>(QStringLiteral("OkGomb"))->click();
        return mrNone;
    });
    ClearCommandLogs();
    {
        TOwnedPtr<TDeviceParameterEditorForm> editor = CreateOwned<TDeviceParameterEditorForm>(Net.get(), device);
        EXPECT_EQ(editor->LoadFromFile(true, file.fileName()), 1);
        // The quick download runs on the caller's handlers: the editor has let the network go already.
        EXPECT_FALSE(editor->HARTNetworkConnected());
        ASSERT_TRUE(WaitIdle());
    }
    EXPECT_EQ(dialogs.MessageTexts(),
              QStringList{"The checking parameters are completed succesfully!\r\nAre you sure download new settings "
                          "(parameters) into the device?\r\nOverwrite the old settings!\r\nTo be written: P04, P13, P31."});
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();

    const std::vector<Word> commands = CommandsOf(sim);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), Word(132)), 3);
    WithSims([&] {
        EXPECT_EQ(sim->ParameterValue(13), 2);
        EXPECT_EQ(sim->ParameterValue(31), 350);
        EXPECT_EQ(sim->ParameterValue(4), 12);
        // Written within the remote mode the password opened, and left again.
        EXPECT_EQ(sim->RemoteMode(), 0);
        EXPECT_EQ(sim->Password(), 1234);
    });
    // The list keeps what went to the device, marked as transferred.
    TParameterItem* p13 = device->DeviceParameterHolder()->Parameters()->GetItemByPID(13);
    EXPECT_EQ(p13->Value(), 2);
    EXPECT_TRUE(p13->CheckedForDownloadUpload());
}
