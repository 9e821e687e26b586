// The maker's programming window end to end: the simulated LN330 on the line, the window made by its device
// object's window factory. The read at show ends, ticked parameters are fetched, an edit is sent and read back from the
// simulated device's own table, the parameters are saved to a file, and a device with a password asks for
// it before it writes.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGeneric.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/parameters_frameU.h"
#include "sim/SimQelEchoMapDevices.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

// The file's own names, apart from those of the files compiled with it.
namespace QelPrgWindowE2ETestFile {

namespace {

class QelPrgWindowE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterQelGenericDeviceWindows();
        LN = dynamic_cast<TSimLN330Device*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
        ASSERT_NE(LN, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            return device.DevTypeID == 3 ? Create<TDev_HartQelLN330>(network, network->MyID(), devID) : nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
    }
    void TearDown() override
    {
        if (Window)
            Free(Window);
        TNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"));
        UnRegisterDevWindowFactory(QStringLiteral("QelY310_Device"));
    }

    // The maker's window made by the device object's window factory and shown without a modal loop: the read
    // at show starts inside the show, and the progress window's placing turns the event loop there, which a
    // scripted modal answer would enter before the engine has sent the first request.
    THARTQelGenericPrgWForm* Open()
    {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelGeneric_Device"));
        EXPECT_TRUE(device && factory && factory->CreateProgWindow);
        if (!device || !factory || !factory->CreateProgWindow)
            return nullptr;
        Window = dynamic_cast<THARTQelGenericPrgWForm*>(factory->CreateProgWindow(device));
        EXPECT_NE(Window, nullptr);
        if (!Window)
            return nullptr;
        Window->UpdateDeviceAllFields();
        Window->ClearSettingsChanged();
        Window->Show();
        return Window;
    }

    TParameterHolder* Holder() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0))->DeviceParameterHolder(); }
    TParameterItem* Param(int aNum) { return Holder()->Parameters()->GetItemByPID(aNum); }
    double SimValue(Byte aParam)
    {
        double value = 0;
        WithSims([&] { value = LN->ParameterValue(aParam); });
        return value;
    }
    int SimWrites()
    {
        int writes = 0;
        for (Word command : CommandsOf(LN))
            writes += command == 132 ? 1 : 0;
        return writes;
    }
    void Tick(THARTQelGenericPrgWForm* Window, std::initializer_list<int> aNums)
    {
        for (int n : aNums) {
            QTreeWidgetItem* row = Window->Parameters_Frm()->RowOf(Param(n));
            ASSERT_NE(row, nullptr) << n;
            row->setCheckState(0, Qt::Checked);
        }
    }

    TSimLN330Device* LN = nullptr;
    THARTQelGenericPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

} // namespace

TEST_F(QelPrgWindowE2ETest, GetsEditsSendsAndSavesParameters)
{
    WithSims([&] {
        LN->SetParameterValue(14, 4.25);
        LN->SetParameterValue(31, 344.0);
    });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("ln330.par"));
    {
        THARTQelGenericPrgWForm* window = Open();
        ASSERT_NE(window, nullptr);
        // The read at show (the device status) ends and leaves nothing changed.
        EXPECT_TRUE(WaitIdle());
        EXPECT_FALSE(window->IsSettingsChanged());
        EXPECT_FALSE(window->FirstSettingsDownloadATFormShow());
        window->UpdateDeviceStatusPanelFromHART_ErrANDStat();
        EXPECT_EQ(window->DeviceStatusPanelStr(), "Device is unlocked");

        // "Get" the ticked parameters: the values are the device's.
        ASSERT_NO_FATAL_FAILURE(Tick(window, {14, 15, 31}));
        window->Parameters_Frm()->ParameterekLekerGomb()->click();
        EXPECT_TRUE(WaitIdle());
        for (int n : {14, 15, 31}) {
            EXPECT_FLOAT_EQ(Param(n)->Value(), float(SimValue(Byte(n)))) << n;
            EXPECT_FALSE(Param(n)->CheckedForDownloadUpload()) << n;
        }
        EXPECT_FLOAT_EQ(Param(31)->Value(), 344.0f);
        EXPECT_FALSE(window->IsSettingsChanged());

        // An edit, then "Send" (confirmed): the device holds the new value, the window no change.
        window->ChangeParameterValueATDigit(14, 0, 6.5f);
        EXPECT_TRUE(window->IsSettingsChanged());
        Dialogs.AnswerMessage(mrYes);
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_FALSE(window->IsSettingsChanged());

        // The parameters to a file through the frame's save dialog.
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        window->SaveSettingsToFile();
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_DOUBLE_EQ(SimValue(14), 6.5);
    EXPECT_DOUBLE_EQ(SimValue(31), 344.0);
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], Confirm);
    // The word of the save names its file, and the values it left out: the read at show read only the status, so
    // the three parameters read are all the file holds.
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("The parameters saved successfully done! (Saved num: 03)\r\nSaved to "
                                                   "the file \"%1\".\r\nNot saved, never read from the device: P00, ")
                                        .arg(file)))
        << texts[1].toStdString();
    EXPECT_FALSE(texts[1].contains(QLatin1String("P14")) || texts[1].contains(QLatin1String("P31")));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_TRUE(content.contains("6.5")) << content.left(400).toStdString();
}

TEST_F(QelPrgWindowE2ETest, ALockedDeviceAsksForItsPasswordBeforeAnyWrite)
{
    WithSims([&] { LN->SetPassword(2468); });
    {
        THARTQelGenericPrgWForm* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(WaitIdle());
        // The status read at show tells the driver about the lock (the device object refreshes the panel of
        // the windows it shows itself; this one is refreshed here).
        window->UpdateDeviceStatusPanelFromHART_ErrANDStat();
        EXPECT_EQ(window->DeviceStatusPanelStr(), "User PSW present, Device is locked");
        EXPECT_TRUE(window->QelDriver()->DeviceIsLocked());
        ClearCommandLogs();

        // Cancel at the password: nothing goes to the device.
        window->ChangeParameterValueATDigit(15, 0, 2.75f);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerModal(mrCancel);
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(CommandsOf(LN).empty());
        EXPECT_TRUE(window->IsSettingsChanged());

        // The right password: the device takes the write.
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerModal([](TCustomForm* f) {
            auto* dialog = static_cast<TOpenDevicePasswordForm*>(f);
            dialog->PasswordEdit()->setText(QStringLiteral("2468"));
            dialog->OkGomb()->click();
            return mrNone;
        });
        window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(SimWrites(), 1);
        EXPECT_FALSE(window->IsSettingsChanged());
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{Confirm, Confirm}));
    EXPECT_DOUBLE_EQ(SimValue(15), 2.75);
    WithSims([&] {
        // The device is locked again once the write's remote mode is over.
        EXPECT_EQ(LN->RemoteMode(), 0);
        EXPECT_EQ(LN->Password(), 2468);
    });
}

// "Load default" resets the device: the outcome line says so, and the window reads the device's values again, so
// that neither the list nor the window keeps showing the settings the reset replaced (nor takes them as read). A
// locked device asks for its password first and does the same.
TEST_F(QelPrgWindowE2ETest, LoadDefaultTellsTheResetAndShowsTheDevicesValuesAgain)
{
    for (const Word password : {Word(0), Word(2468)}) {
        SCOPED_TRACE(password);
        WithSims([&] {
            LN->SetPassword(password);
            LN->SetParameterValue(14, 6.5);
            LN->SetParameterValue(31, 344.0);
        });
        THARTQelGenericPrgWForm* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(WaitIdle());
        ASSERT_NO_FATAL_FAILURE(Tick(window, {14, 31}));
        window->Parameters_Frm()->ParameterekLekerGomb()->click();
        EXPECT_TRUE(WaitIdle());
        ASSERT_FLOAT_EQ(Param(14)->Value(), 6.5f);
        ASSERT_FLOAT_EQ(Param(31)->Value(), 344.0f);

        Dialogs.AnswerMessage(mrYes);
        if (password != 0)
            Dialogs.AnswerModal([](TCustomForm* f) {
                auto* dialog = static_cast<TOpenDevicePasswordForm*>(f);
                dialog->PasswordEdit()->setText(QStringLiteral("2468"));
                dialog->OkGomb()->click();
                return mrNone;
            });
        window->Parameters_Frm()->ParameterekDefaultraGomb()->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_DOUBLE_EQ(SimValue(14), 4.0);
        EXPECT_DOUBLE_EQ(SimValue(31), 343.5);
        EXPECT_EQ(window->OutcomeLine()->text(),
                  QStringLiteral("The device's parameters were reset to their default values; the window reads them "
                                 "from the device again."));
        // The list shows what the device holds now, as read.
        for (const int n : {14, 31}) {
            EXPECT_FLOAT_EQ(Param(n)->Value(), float(SimValue(Byte(n)))) << n;
            EXPECT_FALSE(Param(n)->ValueChanged()) << n;
            QTreeWidgetItem* row = window->Parameters_Frm()->RowOf(Param(n));
            ASSERT_NE(row, nullptr) << n;
            EXPECT_TRUE(row->text(1).startsWith(QString::number(SimValue(Byte(n))))) << row->text(1).toStdString();
        }
        EXPECT_TRUE(window->ValuesReadFromDevice());
        EXPECT_FALSE(window->IsSettingsChanged());
        Free(Window);
        Window = nullptr;
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 2) << Dialogs.MessageTexts().join('\n').toStdString();
}

} // namespace QelPrgWindowE2ETestFile
