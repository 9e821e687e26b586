// The TM450 service window against a simulated TM450 over a pseudo-terminal: opened, it reads every setting
// the device has; a changed setting is applied and read back; a page writes only its own group; the window
// gives the network back when it goes; a number typed into a field reaches the setting only when taken, and
// one past the field's limits is refused. A picture of its pages is written for a look.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "controls/ParamListBoundControls.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QString ApplyConfirm = QStringLiteral(
    "Are you sure upload new service settings (service parameters) into the device?\r\nAll settings will be "
    "overwritten!");

class TM450ServiceWindowE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        TNetworkE2ETest::SetUp();
        RegisterQelGenericDeviceWindows();
        Sim = dynamic_cast<TSimTM450Device*>(AddDevice(QStringLiteral("tm450"), 1, 0x000451));
        ASSERT_NE(Sim, nullptr);
        WithSims([&] {
            Sim->SetSetting(5, 4000);
            Sim->SetSetting(49, 1.5f);
            Sim->SetSetting(48, 1.25f);
        });
        Start();
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevTypeID == 236)
                return Create<TDev_HartQelTM450>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
    }
    void TearDown() override
    {
        Window.reset();
        TNetworkE2ETest::TearDown();
        for (const char* name :
             {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device", "QelTM450_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    TParameterItem* Param(int Number) { return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }

    // Shown without a modal loop; the first read runs once it is on screen.
    void Open()
    {
        Window = CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, Device());
        Window->Show();
        EXPECT_TRUE(WaitFor([&] { return Window->FirstReadRunning() || Window->FirstReadFailedClose(); }));
        EXPECT_TRUE(WaitFor([&] { return !Window->FirstReadRunning() && Net->GetSystemStatus() == sys_stat_IDLE; }));
        EXPECT_TRUE(WaitIdle());
    }

    TSimTM450Device* Sim = nullptr;
    TOwnedPtr<TTM450ServiceSettingsModifyForm> Window;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(TM450ServiceWindowE2ETest, ReadEverythingChangeApplyAndReadBack)
{
    const bool hadEndHandler = bool(Net->OnOneDeviceCMDEnd);
    Open();
    ASSERT_FALSE(Window->FirstReadFailedClose());
    // Everything was read, and nothing counts as changed.
    EXPECT_FLOAT_EQ(Param(49)->Value(), 1.5f);
    EXPECT_FLOAT_EQ(Param(48)->Value(), 1.25f);
    EXPECT_FALSE(Window->ApplyGombEnabled());
    EXPECT_FALSE(Window->AnySettingsChanged());
    const std::vector<Word> read = CommandsOf(Sim);
    for (Word command : {Word(48), Word(13), Word(132), Word(142)})
        EXPECT_NE(std::find(read.begin(), read.end(), command), read.end()) << command;

    // Three pages shown in turn, each read while shown; pictures of them where a folder for them is named.
    const QString shots = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
    for (const QString& page : {QStringLiteral("MaintenanceTabSheet"), QStringLiteral("CalibrationTabSheet"),
                                QStringLiteral("DownloadUploadTabSheet")}) {
        for (int i = 0; i < Window->PageControl()->count(); ++i)
            if (Window->PageControl()->widget(i)->objectName() == page)
                Window->PageControl()->setCurrentIndex(i);
        EXPECT_TRUE(WaitIdle());
        if (!shots.isEmpty()) {
            EXPECT_TRUE(Window->grab().save(QDir(shots).filePath(page + QStringLiteral(".png"))));
        }
    }

    // A changed epsilon r enables Apply; the full write sends it, and a new read brings it back.
    Param(49)->SetValue(2.5f);
    EXPECT_TRUE(Window->ApplyGombEnabled());
    Dialogs.AnswerMessage(mrYes);
    Window->ApplyGomb()->click();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(49), 2.5f); });
    EXPECT_FALSE(Window->ApplyGombEnabled());
    Param(49)->SetValue(7);
    Param(49)->ValueChangeOKAndClearCheckedState();
    Window->RefreshGomb()->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_FLOAT_EQ(Param(49)->Value(), 2.5f);
    EXPECT_TRUE(Window->AnySettingsChanged());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{ApplyConfirm});

    // A page writes only its own group: the user data page leaves epsilon r alone.
    WithSims([&] { Sim->SetSetting(49, 3.0f); });
    Param(75)->SetValueInStr(QStringLiteral("COM-7"));
    Window->UserDataApply();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] {
        EXPECT_EQ(Sim->Identification()[0], "COM-7");
        EXPECT_FLOAT_EQ(Sim->Setting(49), 3.0f);
    });

    // Closed, the window gives the network its handlers back.
    Window.reset();
    EXPECT_EQ(bool(Net->OnOneDeviceCMDEnd), hadEndHandler);
    EXPECT_EQ(Net->GetPollingListCount(), 0);
}

// Epsilon r (0.8 to 99): the user types 25 over the old value. Nothing reaches the setting while the digits are
// typed (2 is an epsilon r of its own); Enter takes 25. Then 120 stays as typed (not cut to 12) and is refused
// with the field's limits on Enter and on leaving the field, and the setting keeps 25.
TEST_F(TM450ServiceWindowE2ETest, ANumberTypedIntoAFieldIsTakenWholeAndOnePastItsLimitsIsRefused)
{
    Open();
    ASSERT_FALSE(Window->FirstReadFailedClose());
    TMySpinEditJedi* field = nullptr;
    for (auto* spin : Window->findChildren<QDoubleSpinBox*>(QStringLiteral("P49SpinEdit")))
        if (!field)
            field = dynamic_cast<TMySpinEditJedi*>(spin);
    ASSERT_NE(field, nullptr);
    for (QWidget* w = field; w; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            pages->setCurrentWidget(w);
    QApplication::processEvents();
    ASSERT_TRUE(field->isVisible());
    Window->activateWindow();
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    QLineEdit* line = field->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);

    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_2);
    EXPECT_FLOAT_EQ(Param(49)->Value(), 1.5f) << "a digit typed is no value yet";
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_FLOAT_EQ(Param(49)->Value(), 1.5f);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FLOAT_EQ(Param(49)->Value(), 25.0f);
    EXPECT_TRUE(Window->ApplyGombEnabled());

    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("120"));
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("120"))) << line->text().toStdString();
    Dialogs.AnswerMessage(mrOk);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Value must be between 0.8 and 99"});
    EXPECT_FLOAT_EQ(Param(49)->Value(), 25.0f);
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("120")));
    EXPECT_TRUE(field->hasFocus());

    // Leaving the field with the number still past the limits: refused once the focus change has ended.
    Dialogs.AnswerMessage(mrOk);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(WaitFor([&] { return Dialogs.MessageTexts().size() == 2; }));
    EXPECT_EQ(Dialogs.MessageTexts().value(1), "Value must be between 0.8 and 99");
    EXPECT_FLOAT_EQ(Param(49)->Value(), 25.0f);
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("120")));

    // "Apply" with the number still past the limits: refused, and nothing is asked or written.
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(Window->ApplyGomb(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts().size(), 3);
    EXPECT_FALSE(Dialogs.MessageTexts().contains(ApplyConfirm));
    EXPECT_TRUE(CommandsOf(Sim).empty());
    WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(49), 1.5f); });
}
