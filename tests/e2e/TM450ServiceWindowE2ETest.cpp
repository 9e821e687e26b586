// The TM450 service window against a simulated TM450 over a pseudo-terminal: opened, it reads every setting
// the device has; a changed setting is applied and read back; a page writes only its own group; the window
// gives the network back when it goes. The programming window opens it at the service level. The Measure Test
// shows the polled values and a device that falls silent; the distance calibration measures its points until
// they settle (or the time limit ends them) and writes the calculated values; the Current Test fixes the loop
// current and releases it; a ".krf" file is imported through its filter whatever it is called; the volume
// table's list reads and writes the device's table; a number typed into a field reaches the setting only
// when taken, and one past the field's limits is refused. Pictures of the pages and of the measured values of
// a silent device are written for a look.
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"
#include "support/TM450Network.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "controls/ParamListBoundControls.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "service/TM450DistCalibration.h"
#include "service/VMTContainer.h"
#include "service/ui/CurrentOutTesztSettingsFrames.h"
#include "service/ui/StabilizingWaitForms.h"
#include "service/ui/TM450CalMeasValuesForms.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimTM450Device.h"
#include "drivers/OscDataHolder.h"
#include "platform/ui/Charts.h"
#include "platform/ui/UITimers.h"
#include "service/ui/BaseCalWinForms.h"
#include "trends/ui/OscilloscopeFormU.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

const QString ApplyConfirm = QStringLiteral(
    "Are you sure you want to download the new service settings (service parameters) into the device?\r\nAll settings will be "
    "overwritten!");

class TM450ServiceWindowE2ETest : public TTM450NetworkE2ETest
{
protected:
    void BeforeTheStart() override
    {
        WithSims([&] {
            Sim->SetSetting(5, 4000);
            Sim->SetSetting(49, 1.5f);
            Sim->SetSetting(48, 1.25f);
        });
    }
    void TearDown() override
    {
        Window.reset();
        TTM450NetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    // Shown without a modal loop; the first read runs once it is on screen.
    void Open()
    {
        Window = CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, Device());
        Window->Show();
        AwaitTheFirstRead(Window.get());
        EXPECT_TRUE(WaitIdle());
    }
    // The service window's first read begins once it is on screen and ends with the network idle.
    void AwaitTheFirstRead(TTM450ServiceSettingsModifyForm* Service)
    {
        EXPECT_TRUE(WaitFor([&] { return Service->FirstReadRunning() || Service->FirstReadFailedClose(); }));
        EXPECT_TRUE(WaitFor([&] { return !Service->FirstReadRunning() && Net->GetSystemStatus() == sys_stat_IDLE; }));
    }
    // The programming window at the service level, its volume table's page up and the device's table read into its
    // list by its "Get"; the list's frame in Frame. Null when no window came.
    TOwnedPtr<THARTQelTM450PrgWForm> ShowTheProgrammingWindowsTable(TVMT_Frame*& Frame)
    {
        TOwnedPtr<THARTQelTM450PrgWForm> program(ShowTheProgrammingWindow());
        if (!program)
            return nullptr;
        program->SetUserSecurityLevel(127);
        Frame = program->VMTFrame();
        ShowPageOf(Frame);
        QTest::mouseClick(Frame->VMT_LekerGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        return program;
    }

    void ShowPage(const QString& Name)
    {
        for (int i = 0; i < Window->PageControl()->count(); ++i)
            if (Window->PageControl()->widget(i)->objectName() == Name)
                Window->PageControl()->setCurrentIndex(i);
        ASSERT_EQ(Window->PageControl()->currentWidget()->objectName(), Name);
    }
    template <class T = QPushButton>
    T* Child(const QString& Name)
    {
        T* child = Window->findChild<T*>(Name);
        EXPECT_NE(child, nullptr) << Name.toStdString();
        return child;
    }
    // The device measures in millimetres: its level (PV) and distance (SV), its lengths and the range its
    // current output maps onto 4 to 20 mA.
    void InMillimetres(Single Level, Single Distance)
    {
        WithSims([&] {
            Sim->SetLengthUnit(49);
            Sim->Variable(0)->Unit = 49;
            Sim->Variable(0)->Value = Level;
            Sim->Variable(1)->Unit = 49;
            Sim->Variable(1)->Value = Distance;
            Sim->Output().RangeUnit = 49;
            Sim->Output().Lower = 500;
            Sim->Output().Upper = 5500;
            Sim->Output().LoopCurrentMode = true;
        });
    }
    void Distance(Single Millimetres)
    {
        WithSims([&] { Sim->Variable(1)->Value = Millimetres; });
    }
    std::optional<Single> FixedCurrent()
    {
        std::optional<Single> current;
        WithSims([&] { current = Sim->Output().FixedCurrent; });
        return current;
    }
    // A point measured by its "Get" button: the polling runs until the reading settles.
    void MeasurePoint(int Index)
    {
        ClearCommandLogs();
        Child(QStringLiteral("GetPointGomb%1").arg(Index))->click();
        ASSERT_TRUE(WaitFor([&] { return Net->PollingStateIsProgress(); }));
        ASSERT_TRUE(WaitFor([&] { return !Net->PollingStateIsProgress(); }));
        ASSERT_TRUE(WaitIdle());
    }

    TOwnedPtr<TTM450ServiceSettingsModifyForm> Window;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(TM450ServiceWindowE2ETest, ReadEverythingChangeApplyAndReadBack)
{
    const bool hadEndHandler = bool(Net->OnOneDeviceCMDEnd);
    ASSERT_NO_FATAL_FAILURE(Open());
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

TEST_F(TM450ServiceWindowE2ETest, TheProgrammingWindowOpensItAtTheServiceLevel)
{
    TOwnedPtr<THARTQelTM450PrgWForm> program(ShowTheProgrammingWindow());
    ASSERT_NE(program, nullptr);
    QGroupBox* group = program->ServiceSettingsGroupBox();
    auto* modify = group->findChild<QPushButton*>();
    ASSERT_NE(modify, nullptr);
    // The normal user sees no service settings.
    EXPECT_TRUE(group->isHidden());
    EXPECT_FALSE(modify->isEnabled());

    // The service engineer's password gives the service level; the window then opens from the Special page.
    program->SetUserSecurityLevel(127);
    EXPECT_FALSE(group->isHidden());
    ASSERT_TRUE(modify->isEnabled());
    bool read = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Form);
        EXPECT_NE(service, nullptr);
        if (!service)
            return mrCancel;
        AwaitTheFirstRead(service);
        read = !service->FirstReadFailedClose() && service->ConnectedHARTNetwork();
        return mrCancel;
    });
    modify->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(read);
    ASSERT_EQ(Dialogs.Shown().size(), 1U);
    EXPECT_EQ(Dialogs.Shown()[0].FormClassName, "TTM450ServiceSettingsModifyForm");
}

TEST_F(TM450ServiceWindowE2ETest, TheMeasureTestShowsTheValuesAndADeviceThatFallsSilent)
{
    InMillimetres(2345, 3655);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("MeasureTestTabSheet")));
    Child(QStringLiteral("PollingOnGomb"))->click();
    TTM450CalMeasValuesFormForTM450SSModifyFrom* values = Window->MeasValuesForm();
    ASSERT_TRUE(WaitFor([&] { return values->isVisible() && values->PrimaryValue()->text() != "-"; }));
    EXPECT_TRUE(Window->PollingOnAction()->isChecked());
    EXPECT_TRUE(values->MeasuredValuesGroup()->isVisible());
    // The values, the level against the tank height and what the current output assigns to 4 and 20 mA.
    EXPECT_EQ(values->PrimaryValue()->text(), "2345.000 mm");
    EXPECT_EQ(values->Assigned4mAValue()->text(), "500.000 mm");
    EXPECT_EQ(values->Assigned20mAValue()->text(), "5500.000 mm");
    EXPECT_EQ(values->PVBar()->maximum(), 4000);
    EXPECT_EQ(values->PVBar()->value(), 2345);
    EXPECT_TRUE(values->CurrentValue()->text().startsWith("9.90")) << values->CurrentValue()->text().toStdString();
    EXPECT_EQ(values->CurrentBar()->value(), 9);
    EXPECT_EQ(values->DeviceStatusText()->text(), "OK");
    EXPECT_TRUE(values->MeasuredValuesGroup()->toolTip().isEmpty());

    // The device falls silent: the window says so, and the network's polling error becomes the group's hint.
    WithSims([&] { Sim->Faults().Silent = true; });
    EXPECT_TRUE(WaitFor([&] { return values->DeviceStatusText()->text() == "No answer!"; }));
    EXPECT_TRUE(WaitFor([&] { return !values->MeasuredValuesGroup()->toolTip().isEmpty(); }));
    const QString shots = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        EXPECT_TRUE(values->grab().save(QDir(shots).filePath(QStringLiteral("MeasureTestSilentDevice.png"))));

    // It answers again: the answer's state comes back, and the hint goes once the network counts no failure.
    WithSims([&] { Sim->ClearFaults(); });
    EXPECT_TRUE(WaitFor([&] { return values->DeviceStatusText()->text() == "OK"; }));
    EXPECT_TRUE(WaitFor([&] { return values->MeasuredValuesGroup()->toolTip().isEmpty(); }));

    // Polling Off ends it and closes the values.
    Child(QStringLiteral("PollingOffGomb"))->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_FALSE(Net->PollingStateIsProgress());
    EXPECT_FALSE(values->isVisible());
    EXPECT_TRUE(Window->PollingOffAction()->isChecked());
}

TEST_F(TM450ServiceWindowE2ETest, TheDistanceCalibrationMeasuresItsPointsAndWritesTheResult)
{
    InMillimetres(5000, 1000);
    WithSims([&] { Sim->SetSetting(11, 0); });
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("CalibrationTabSheet")));
    Child<QRadioButton>(QStringLiteral("PointsRadio3"))->click();
    Window->RealSpin(tdCalPoint_Min)->SetValue(1005);
    Window->RealSpin(tdCalPoint_Middle)->SetValue(2998);
    Window->RealSpin(tdCalPoint_Max)->SetValue(4990);

    // The current output does not give the level: the window offers to switch the device over first.
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    Child(QStringLiteral("GetPointGomb0"))->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Net->PollingStateIsProgress());
    WithSims([&] {
        EXPECT_FLOAT_EQ(Sim->Setting(11), 1);
        EXPECT_FLOAT_EQ(Sim->Output().Damping, 5);
    });
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(Dialogs.MessageTexts()[1], "The settings have been modified successfully.");
    Dialogs.Clear();

    // Each point is polled until its reading settles; meanwhile the window waits under the settling window
    // at its top.
    ClearCommandLogs();
    Child(QStringLiteral("GetPointGomb0"))->click();
    ASSERT_TRUE(WaitFor([&] { return Window->StabilizingForm() != nullptr; }));
    TStabilizingWaitForm* wait = Window->StabilizingForm();
    EXPECT_FALSE(Window->isEnabled());
    EXPECT_EQ(wait->TimerText(), "0:45");
    EXPECT_EQ(OuterRect(wait).top(), OuterRect(Window.get()).top());
    EXPECT_EQ(OuterRect(wait).center().x(), OuterRect(Window.get()).center().x());
    ASSERT_TRUE(WaitFor([&] { return !Net->PollingStateIsProgress(); }));
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_EQ(Window->StabilizingForm(), nullptr);
    EXPECT_DOUBLE_EQ(Window->MeasuredSpin(tdCalPoint_Min)->Value(), 1000);
    Distance(3003);
    ASSERT_NO_FATAL_FAILURE(MeasurePoint(1));
    EXPECT_DOUBLE_EQ(Window->MeasuredSpin(tdCalPoint_Middle)->Value(), 3003);

    // A device that does not answer never settles: the time limit ends the point, which keeps its value.
    WithSims([&] { Sim->Faults().Silent = true; });
    Distance(5000);
    Child(QStringLiteral("GetPointGomb2"))->click();
    ASSERT_TRUE(WaitFor([&] { return Window->StabilizingForm() != nullptr; }));
    ASSERT_TRUE(NetTimers[QStringLiteral("FPollingMaxTimeTimer")].Fire());
    EXPECT_EQ(Window->StabilizingForm()->TimerText(), "0:44");
    Dialogs.AnswerMessage(mrOk);
    for (int second = 1; second < 45 && NetTimers[QStringLiteral("FPollingMaxTimeTimer")].Running(); ++second)
        ASSERT_TRUE(NetTimers[QStringLiteral("FPollingMaxTimeTimer")].Fire());
    ASSERT_TRUE(WaitFor([&] { return !Net->PollingStateIsProgress(); }));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Error, measured value is not stable, please try again!"});
    EXPECT_DOUBLE_EQ(Window->MeasuredSpin(tdCalPoint_Max)->Value(), 0);
    WithSims([&] { Sim->ClearFaults(); });
    ASSERT_NO_FATAL_FAILURE(MeasurePoint(2));
    EXPECT_DOUBLE_EQ(Window->MeasuredSpin(tdCalPoint_Max)->Value(), 5000);

    // The calculation goes straight to the device.
    const TDistCalResult expected = CalculateDistCal({{1000, 1005}, {3003, 2998}, {5000, 4990}}, 1.25F, 263);
    ASSERT_EQ(expected.Error, dce_OK);
    Window->AutoSendCalculatedCheckBox()->setChecked(true);
    Child(QStringLiteral("StartCalculateGomb"))->click();
    ASSERT_TRUE(WaitIdle());
    WithSims([&] {
        EXPECT_NEAR(Sim->Setting(48), expected.MechanicsSpeed, 1e-4);
        EXPECT_NEAR(Sim->Setting(45), expected.Offset, 1e-2);
    });
    EXPECT_FALSE(Window->CalculatedButNotDownloaded());
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
}

TEST_F(TM450ServiceWindowE2ETest, TheCurrentTestFixesTheLoopCurrentAndReleasesIt)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("CurrentTestTabSheet")));
    TCurrentOutTesztSettingsWButtonsFrame* frame = Window->CurrentTestFrame();
    const auto down = [frame] {
        QString buttons;
        for (int i = 0; i < 3; ++i)
            buttons += frame->AramKiadGomb(i)->isChecked() ? u'1' : u'0';
        return buttons;
    };
    frame->AramKiadGomb(1)->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(FixedCurrent().value_or(-1), 12.0F);
    EXPECT_TRUE(Window->LoopCurrentForcedModeOn());
    EXPECT_EQ(down(), "010");

    // Pressed again, the button stays down with the device at its current, which goes out once more.
    ClearCommandLogs();
    frame->AramKiadGomb(1)->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(down(), "010");
    EXPECT_EQ(FixedCurrent().value_or(-1), 12.0F);
    EXPECT_EQ(CommandsOf(Sim), std::vector<Word>{40});

    // The reset releases the device and every button.
    frame->AramKiadOffGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(FixedCurrent().has_value());
    EXPECT_FALSE(Window->LoopCurrentForcedModeOn());
    EXPECT_EQ(down(), "000");

    // Leaving the page releases a fixed current too.
    frame->AramKiadGomb(2)->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(FixedCurrent().value_or(-1), 20.0F);
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("MaintenanceTabSheet")));
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(FixedCurrent().has_value());
    EXPECT_FALSE(Window->LoopCurrentForcedModeOn());
}

TEST_F(TM450ServiceWindowE2ETest, AConfigurationFileIsReadAsTheKindItsFilterNames)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("DownloadUploadTabSheet")));
    // A file of the older program that holds the device's settings with another tank height and epsilon r;
    // its name does not end in ".krf".
    QByteArray text = "; Orvix level transmitter configuration file\r\n;\r\n;\r\n;\r\n; Serial Number : 1105\r\n"
                      "TankHeight=4.321\r\nEpsilonR=2.25\r\nPointsNumber=0\r\n";
    const std::pair<const char*, int> keys[] = {{"Offset", 45},
                                                {"DeadZone", 6},
                                                {"TimeConstant", 18},
                                                {"ProbeLength", 7},
                                                {"LengthUnit", 1},
                                                {"VolumeUnit", 2},
                                                {"Conversion factor", 4},
                                                {"Current1Item", 11},
                                                {"Curent1Range", 12},
                                                {"ScaleI1Min", 16},
                                                {"ScaleI1Max", 17},
                                                {"Error mode delay", 13},
                                                {"DetectionDelay", 8},
                                                {"Address", 19},
                                                {"ProbeType", 40},
                                                {"Application Type", 43},
                                                {"Period of Measure", 46},
                                                {"Electronic Offset", 44},
                                                {"Electronic Offset Ref.", 50},
                                                {"ElectroncsGK", 47},
                                                {"MechanicsGK", 48},
                                                {"Ref Freq. Calib.", 42},
                                                {"Serial Number", 72}};
    for (const auto& [key, number] : keys)
        text += QByteArray(key) + '=' + QByteArray::number(double(Param(number)->Value()), 'g', 9) + "\r\n";
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("tank7.cfg"));
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Through the parameter file filter it is read as a parameter file, which it is not.
    const float tankHeight = Param(5)->Value();
    Dialogs.AnswerFile(name, 1);
    Dialogs.AnswerMessage(mrOk);
    Dialogs.AnswerMessage(mrOk);
    Window->findChild<QAction*>(QStringLiteral("Action_LoadFromFile"))->trigger();
    ASSERT_FALSE(Dialogs.MessageTexts().isEmpty());
    EXPECT_EQ(Dialogs.MessageTexts().last(),
              "Loading parameter data from file failed!\r\nThe file \"" + name + "\" is not a parameter file.");
    EXPECT_FLOAT_EQ(Param(5)->Value(), tankHeight);
    // Through the ".krf" filter it is imported, whatever it is called.
    Dialogs.Clear();
    Dialogs.AnswerFile(name, 2);
    Window->findChild<QAction*>(QStringLiteral("Action_LoadFromFile"))->trigger();
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_EQ(Window->LoadingFileLastError(), 0);
    EXPECT_FLOAT_EQ(Param(5)->Value(), 4.321F);
    EXPECT_FLOAT_EQ(Param(49)->Value(), 2.25F);
    // Loaded, not sent: the device keeps its values until Apply.
    WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(5), 4000); });
}

// A ".krf" file that does not load is named with what is wrong with it, and the device's settings stay as
// they were: a file that is not there, cannot be read, is empty, too big, of another kind, cut short before its
// serial number, damaged there, holds more table points than the device's table takes or values outside their
// parameters' limits, or belongs to another device the user does not load it into.
TEST_F(TM450ServiceWindowE2ETest, AConfigurationFileThatDoesNotLoadIsNamedWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("DownloadUploadTabSheet")));
    QTemporaryDir dir;
    const auto written = [&](const char* Name, const QByteArray& Bytes) {
        const QString path = dir.filePath(QString::fromLatin1(Name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Bytes);
        return path;
    };
    const QByteArray signature = "; Orvix level transmitter configuration file\r\n";
    const QByteArray head = signature + ";\r\n;\r\n;\r\n";
    const QByteArray ours = head + "; Serial Number : 1105\r\n";
    const QString huge = written("huge.krf", ours + "TankHeight=4.321\r\n");
    ASSERT_TRUE(QFile::resize(huge, 4LL * 1024 * 1024));
    const QString folder = dir.filePath(QStringLiteral("folder.krf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString gone = dir.filePath(QStringLiteral("gone.krf"));
    // A key left out gives 0, which these parameters do not take: the device's own values.
    QByteArray fitting;
    for (const auto& [key, number] : {std::pair<const char*, int>{"TimeConstant", 18}, {"Period of Measure", 46},
                                      {"ElectroncsGK", 47}, {"MechanicsGK", 48}})
        fitting += QByteArray(key) + '=' + QByteArray::number(double(Param(number)->Value()), 'g', 9) + "\r\n";
    const QString failed = QStringLiteral("Loading parameter data from file failed!\r\n");
    const QString kind = QStringLiteral("The file \"%1\" is not a configuration file of the older PC program (.krf).");
    const struct
    {
        QString File;
        QList<TModalResult> Answers; // to the questions before the message
        QStringList Messages;
    } cases[] = {
        {gone, {mrCancel}, {QStringLiteral("The file \"%1\" does not exist!\r\nRetry?")}},
        {folder, {}, {failed + QStringLiteral("The file \"%1\" cannot be read.")}},
        {written("empty.krf", "\r\n"), {}, {failed + QStringLiteral("The file \"%1\" is empty.")}},
        {huge,
         {},
         {failed
          + QStringLiteral("The file \"%1\" is too big (%2) for a file of its kind.")
                .arg(QStringLiteral("%1"), QLocale().formattedDataSize(4LL * 1024 * 1024))}},
        {written("settings.krf", "TankHeight=4.321\r\nEpsilonR=2.25\r\n"), {}, {failed + kind}},
        {written("binary.krf", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), {}, {failed + kind}},
        {written("cut.krf", signature + ";\r\n"),
         {},
         {failed + QStringLiteral("The file \"%1\" is cut short: it ends before its content does.")}},
        {written("noserial.krf", head + "; Serial : 1105\r\nTankHeight=4.321\r\n"),
         {},
         {failed + QStringLiteral("The file \"%1\" is damaged: its content does not read.")}},
        {written("badserial.krf", head + "; Serial Number : eleven\r\nTankHeight=4.321\r\n"),
         {},
         {failed + QStringLiteral("The file \"%1\" is damaged: its content does not read.")}},
        {written("points.krf", ours + "PointsNumber=21\r\n"),
         {},
         {failed + QStringLiteral("The file \"%1\" holds 21 table points; the device's table takes at most 20.")}},
        {written("limits.krf", ours + fitting + "EpsilonR=500\r\n"),
         {},
         {failed + QStringLiteral("The file \"%1\" holds values outside their parameters' limits: P49.")}},
        {written("other.krf", head + "; Serial Number : 77\r\nTankHeight=4.321\r\n"),
         {mrCancel},
         {QStringLiteral("The device you specified (DevID=1105) and the DevID (77) in the loaded file do not "
                         "match!\r\nAre you sure you want to load the data into your current device?"),
          failed + QStringLiteral("The file \"%1\" belongs to another device (DevID=77).")}},
    };
    const float tankHeight = Param(5)->Value();
    const float epsilon = Param(49)->Value();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        Dialogs.Clear();
        Dialogs.AnswerFile(c.File, 2);
        for (TModalResult answer : c.Answers)
            Dialogs.AnswerMessage(answer);
        if (c.Messages.size() > c.Answers.size())
            Dialogs.AnswerMessage(mrOk);
        Window->findChild<QAction*>(QStringLiteral("Action_LoadFromFile"))->trigger();
        QStringList expected;
        for (const QString& message : c.Messages)
            expected << (message.contains(QStringLiteral("%1")) ? message.arg(c.File) : message);
        EXPECT_EQ(Dialogs.MessageTexts(), expected);
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_FLOAT_EQ(Param(5)->Value(), tankHeight);
        EXPECT_FLOAT_EQ(Param(49)->Value(), epsilon);
        EXPECT_TRUE(Window->isEnabled());
    }
}

TEST_F(TM450ServiceWindowE2ETest, TheConfigurationTableListReadsAndWritesTheDevicesTable)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("DownloadUploadTabSheet")));
    TVMTList_Frame* list = Window->VMTListFrame();
    TVMTHolder* table = list->VMT_Holders();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTableSize(), 3) << "the first read brings the device's table";

    // Get reads what the device holds now.
    WithSims([&] { Sim->Points() = {{1.0F, 10.0F}, {2.0F, 20.0F}}; });
    list->MenuAction(QStringLiteral("GetVMTitemsfromthedevice1"))->trigger();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(table->GetTableSize(), 2);
    EXPECT_TRUE(table->GetItem(1)->ValueOkValid());
    EXPECT_FLOAT_EQ(table->GetItem(1)->OutputValue(), 20.0F);

    // An edited pair goes to the device with Send.
    list->VMT_TableListView()->selectRow(1);
    Dialogs.AnswerModal([](TCustomForm* Form) {
        auto* dialog = static_cast<TVMTEditForm*>(Form);
        dialog->SetSourceValue(2.0F);
        dialog->SetOutputValue(25.0F);
        return mrOk;
    });
    list->EditSelectedItem();
    list->MenuAction(QStringLiteral("SendVMTitemstothedevice1"))->trigger();
    ASSERT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->Points(), (std::vector<std::pair<Single, Single>>{{1.0F, 10.0F}, {2.0F, 25.0F}})); });
}

// The volume table edited and not sent is a changed setting when the window closes: Cancel keeps the window with the
// edit, Yes ("All changed (unsaved) settings will be ignored!") closes it and the table is the device's again, in the
// device object and in the window opened again; nothing reaches the device. Each way the page edits the table.
TEST_F(TM450ServiceWindowE2ETest, AVolumeTableEditedAndNotSentIsAskedAboutAndDroppedAtClosing)
{
    using TPairs = std::vector<std::pair<Single, Single>>;
    TPairs device;
    WithSims([&] { device = Sim->Points(); });
    ASSERT_FALSE(device.empty());
    const auto shown = [&] {
        TPairs pairs;
        const TVMTHolder* table = Window->VMTListFrame()->VMT_Holders();
        for (int i = 0; table && i < table->GetTableSize(); ++i)
            if (table->GetItem(i)->ValueOkValid())
                pairs.emplace_back(table->GetItem(i)->InputValue(), table->GetItem(i)->OutputValue());
        return pairs;
    };
    struct TEdit
    {
        const char* Name;
        std::function<void()> Make;
    };
    const TEdit edits[] = {
        {"the second pair edited",
         [&] {
             // A click on its row, Enter, the values typed into the pair's dialog, Ok.
             QTableWidget* rows = Window->VMTListFrame()->VMT_TableListView();
             Dialogs.AnswerModal([](TCustomForm* Form) {
                 auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
                 if (!dialog)
                     return mrCancel;
                 TNetworkE2ETest::TypeOver(dialog->OutputValueSpinEdit(), QStringLiteral("25"));
                 QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
                 return mrNone;
             });
             QApplication::setActiveWindow(Window.get());
             rows->setFocus(Qt::MouseFocusReason);
             QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                               rows->visualRect(rows->model()->index(1, TVMTList_Frame::colInput)).center());
             QApplication::processEvents();
             QTest::keyClick(rows, Qt::Key_Return);
             QApplication::processEvents();
             EXPECT_EQ(Dialogs.PendingAnswers(), 0) << "no pair dialog";
         }},
        {"the list cleared",
         [&] {
             for (QPushButton* button : Window->findChildren<QPushButton*>())
                 if (button->text() == QStringLiteral("Clear VMT list"))
                     QTest::mouseClick(button, Qt::LeftButton);
         }},
    };
    for (const TEdit& edit : edits) {
        SCOPED_TRACE(edit.Name);
        ASSERT_NO_FATAL_FAILURE(Open());
        ShowPageOf(Window->VMTListFrame());
        QApplication::processEvents();
        ASSERT_EQ(shown(), device);
        edit.Make();
        const TPairs edited = shown();
        ASSERT_NE(edited, device);
        ClearCommandLogs();

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrCancel);
        Window->close();
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
        EXPECT_TRUE(Dialogs.MessageTexts().front().startsWith(QStringLiteral("The device settings changed!")));
        EXPECT_TRUE(Window->isVisible());
        EXPECT_EQ(shown(), edited) << "Cancel keeps the edit";

        Dialogs.AnswerMessage(mrYes);
        Window->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(Window->isVisible());
        EXPECT_EQ(Dialogs.MessageTexts().size(), 2);
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing reaches the device";
        EXPECT_EQ(shown(), device) << "the device object's table";
        Window.reset();

        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(shown(), device) << "the window opened again";
        Dialogs.Clear();
        Window->close();
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << "closing asks nothing";
        Window.reset();
        WithSims([&] { EXPECT_EQ(Sim->Points(), device); });
    }
}

// A table edited in the programming window and not sent stays the programming window's while the service window is
// open: the service window shows the device's table and closes without asking about an edit it did not make, and
// the programming window holds the edit again afterwards, still to be sent.
TEST_F(TM450ServiceWindowE2ETest, TheProgrammingWindowsUnsentTableStaysOutOfTheServiceWindow)
{
    using TPairs = std::vector<std::pair<Single, Single>>;
    const auto pairsOf = [](const TVMTHolder* Table) {
        TPairs pairs;
        for (int i = 0; Table && i < Table->GetTableSize(); ++i)
            if (Table->GetItem(i)->ValueOkValid())
                pairs.emplace_back(Table->GetItem(i)->InputValue(), Table->GetItem(i)->OutputValue());
        return pairs;
    };
    TPairs device;
    WithSims([&] { device = Sim->Points(); });
    ASSERT_GE(device.size(), 2U);
    TVMT_Frame* frame = nullptr;
    TOwnedPtr<THARTQelTM450PrgWForm> program = ShowTheProgrammingWindowsTable(frame);
    ASSERT_NE(program, nullptr);
    ASSERT_EQ(pairsOf(frame->VMT_Holders()), device);

    // The second pair edited as the user edits it: a click on its row, Enter, the output typed, Ok.
    QTableWidget* rows = frame->VMT_TableListView();
    Dialogs.AnswerModal([](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
        if (!dialog)
            return mrCancel;
        TNetworkE2ETest::TypeOver(dialog->OutputValueSpinEdit(), QStringLiteral("25"));
        QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
        return mrNone;
    });
    QApplication::setActiveWindow(program.get());
    rows->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualRect(rows->model()->index(1, TVMTList_Frame::colInput)).center());
    QApplication::processEvents();
    QTest::keyClick(rows, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(Dialogs.PendingAnswers(), 0) << "no pair dialog";
    const TPairs edited = pairsOf(frame->VMT_Holders());
    ASSERT_NE(edited, device);
    ASSERT_TRUE(program->IsSettingsChanged());

    TPairs inService;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Form);
        EXPECT_NE(service, nullptr);
        if (!service)
            return mrCancel;
        AwaitTheFirstRead(service);
        inService = pairsOf(service->VMTListFrame()->VMT_Holders());
        return mrCancel;
    });
    ClearCommandLogs();
    auto* modify = program->ServiceSettingsGroupBox()->findChild<QPushButton*>();
    ASSERT_NE(modify, nullptr);
    QTest::mouseClick(modify, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(inService, device) << "the service window shows the device's table";
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList()) << "the service window closes without a question";
    EXPECT_EQ(pairsOf(frame->VMT_Holders()), edited) << "the programming window's edit is back";
    EXPECT_TRUE(program->IsSettingsChanged());
    WithSims([&] { EXPECT_EQ(Sim->Points(), device); });
}

// The programming window and the service window over it show the one volume table: a pair inserted at the second
// row in the service window, the fourth row deleted, Send and Get leave both lists numbered 01 to N in order, and
// the programming window's list after the service window went too. Before, the list that was not used read
// "01 04 02 03", and after the Get both read the numbers the pairs had been given, out of order.
TEST_F(TM450ServiceWindowE2ETest, BothWindowsNumberTheTablesRowsInOrder)
{
    using TPairs = std::vector<std::pair<Single, Single>>;
    WithSims([&] { Sim->Points() = {{1.0F, 10.0F}, {2.0F, 20.0F}, {3.0F, 30.0F}, {4.0F, 40.0F}}; });
    TVMT_Frame* frame = nullptr;
    TOwnedPtr<THARTQelTM450PrgWForm> program = ShowTheProgrammingWindowsTable(frame);
    ASSERT_NE(program, nullptr);
    const auto numbers = [](TVMTList_Frame* View) {
        QStringList texts;
        for (int row = 0; row < View->VMT_TableListView()->rowCount(); ++row)
            texts << View->VMT_TableListView()->item(row, TVMTList_Frame::colNo)->text();
        return texts.join(' ');
    };
    const auto clickRow = [](TVMTList_Frame* View, int Row) {
        QTableWidget* rows = View->VMT_TableListView();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(Row, TVMTList_Frame::colInput)).center());
        QApplication::processEvents();
    };
    ASSERT_EQ(numbers(frame), "01 02 03 04");

    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Form);
        EXPECT_NE(service, nullptr);
        if (!service)
            return mrCancel;
        shown = true;
        AwaitTheFirstRead(service);
        TVMTList_Frame* list = service->VMTListFrame();
        for (int i = 0; i < service->PageControl()->count(); ++i)
            if (service->PageControl()->widget(i)->isAncestorOf(list))
                service->PageControl()->setCurrentIndex(i);
        QApplication::processEvents();
        const auto bothRead = [&](const char* Numbers, const char* When) {
            EXPECT_EQ(numbers(list), Numbers) << When << ", the service window";
            EXPECT_EQ(numbers(frame), Numbers) << When << ", the programming window";
        };
        bothRead("01 02 03 04", "as read");

        clickRow(list, 1);
        Dialogs.AnswerModal([](TCustomForm* Pair) {
            auto* dialog = dynamic_cast<TVMTEditForm*>(Pair);
            if (!dialog)
                return mrCancel;
            dialog->SetSourceValue(1.5F);
            dialog->SetOutputValue(15.0F);
            return mrOk;
        });
        list->MenuAction(QStringLiteral("InsertNewVMTItem1"))->trigger();
        bothRead("01 02 03 04 05", "after the insert");
        clickRow(list, 3);
        list->MenuAction(QStringLiteral("DeleteItem1"))->trigger();
        bothRead("01 02 03 04", "after the delete");

        list->MenuAction(QStringLiteral("SendVMTitemstothedevice1"))->trigger();
        EXPECT_TRUE(WaitIdle());
        WithSims([&] {
            EXPECT_EQ(Sim->Points(), (TPairs{{1.0F, 10.0F}, {1.5F, 15.0F}, {2.0F, 20.0F}, {4.0F, 40.0F}}));
        });
        bothRead("01 02 03 04", "after Send");
        list->MenuAction(QStringLiteral("GetVMTitemsfromthedevice1"))->trigger();
        EXPECT_TRUE(WaitIdle());
        bothRead("01 02 03 04", "after Get");
        return mrCancel;
    });
    auto* modify = program->ServiceSettingsGroupBox()->findChild<QPushButton*>();
    ASSERT_NE(modify, nullptr);
    QTest::mouseClick(modify, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(shown);
    EXPECT_EQ(numbers(frame), "01 02 03 04") << "the programming window, the service window gone";
}

// Epsilon r (0.8 to 99): the user types 25 over the old value. Nothing reaches the setting while the digits are
// typed (2 is an epsilon r of its own); Enter takes 25. Then 120 stays as typed (not cut to 12) and is refused
// with the field's limits on Enter, on leaving the field and on "Apply"; each time the field shows 25 again,
// selected for the correction to be typed over it, and the setting keeps 25.
TEST_F(TM450ServiceWindowE2ETest, ANumberTypedIntoAFieldIsTakenWholeAndOnePastItsLimitsIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open());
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
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Epsilon r: Value must be between 0.8 and 99"});
    EXPECT_FLOAT_EQ(Param(49)->Value(), 25.0f);
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("25"))) << line->text().toStdString();
    EXPECT_EQ(line->selectedText(), line->text());
    EXPECT_TRUE(field->hasFocus());

    // Leaving the field with the number past the limits: refused once the focus change has ended.
    QTest::keyClicks(field, QStringLiteral("120"));
    Dialogs.AnswerMessage(mrOk);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(WaitFor([&] { return Dialogs.MessageTexts().size() == 2; }));
    EXPECT_EQ(Dialogs.MessageTexts().value(1), "Epsilon r: Value must be between 0.8 and 99");
    EXPECT_FLOAT_EQ(Param(49)->Value(), 25.0f);
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("25"))) << line->text().toStdString();
    EXPECT_EQ(line->selectedText(), line->text());

    // "Apply" with the number past the limits: refused, and nothing is asked or written.
    QTest::keyClicks(field, QStringLiteral("120"));
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("120"))) << line->text().toStdString();
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(Window->ApplyGomb(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts().size(), 3);
    EXPECT_FALSE(Dialogs.MessageTexts().contains(ApplyConfirm));
    EXPECT_TRUE(CommandsOf(Sim).empty());
    EXPECT_FLOAT_EQ(Param(49)->Value(), 25.0f);
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("25"))) << line->text().toStdString();
    WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(49), 1.5f); });
}

namespace TM450ServiceWindowE2ETestFile {
namespace {

// Counts the times a window is shown.
class TShowCounter : public QObject
{
public:
    explicit TShowCounter(QObject* Watched) { Watched->installEventFilter(this); }
    int Shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show)
            ++Shows;
        return false;
    }
};

} // namespace

// The oscilloscope of the service window reads its picture by itself as the programming window's does: no
// progress window comes up and the windows stay usable, the old picture stays until the new one is read, and
// the new one comes into the user's zoom. The refresh timer is driven by hand.
TEST_F(TM450ServiceWindowE2ETest, TheOscilloscopesAutoRefreshKeepsThePictureAndTheZoomAndBringsUpNothing)
{
    TManualTimerClock clock;
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* driver = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    TOscilloscopeDataHolderForOrvix* osc = driver->OscilloscopeORVIX();
    Window->ShowOscilloscopeClick();
    TOscilloscopeForm* form = Window->OscilloForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitFor([&] { return osc->Valid() && !form->RefreshGombDisabled(); }));
    ASSERT_TRUE(WaitIdle());
    TCalWinProgressForm* progress = Window->DeviceHozzaferesForm();
    const TShowCounter shown(progress);
    TChart* chart = form->Chart();
    TChartSeries* echo = chart->Series(0);
    const int points = echo->Count();
    ASSERT_GT(points, 0);
    form->Action(QStringLiteral("Action_ZoomPlusz"))->trigger();
    form->Action(QStringLiteral("Action_ZoomPlusz"))->trigger();
    const double left = chart->BottomAxis()->Minimum();
    const double right = chart->BottomAxis()->Maximum();
    ASSERT_GT(left, echo->MinX());
    ASSERT_EQ(chart->Series(2)->Count(), 1);
    const double peak = chart->Series(2)->XValue(0);

    WithSims([&] { Sim->SetSetting(10, Sim->Setting(10) * 0.7F); });
    ClearCommandLogs();
    ASSERT_TRUE(form->AutoRefreshPending());
    clock.Advance(OscAutoRefreshIntervalMs);
    ASSERT_TRUE(Net->OneDeviceCmdInProgress()) << "the read runs";
    EXPECT_EQ(echo->Count(), points) << "the picture stays while the new one is read";
    EXPECT_TRUE(form->isEnabled()) << "the picture stays usable";
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
    const std::vector<Word> sent = CommandsOf(Sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), Word(184)), sent.end());
    ASSERT_EQ(chart->Series(2)->Count(), 1);
    EXPECT_LT(chart->Series(2)->XValue(0), peak - osc->DistanceBetween2Point()) << "the new picture";
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), left) << "in the user's zoom";
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), right);
    EXPECT_EQ(shown.Shows, 0) << "no progress window came up";
    EXPECT_TRUE(Window->isEnabled());

    // The user's own Refresh: the progress window as for every read the user starts.
    form->Action(QStringLiteral("Action_Refresh"))->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(shown.Shows, 1);
    form->Close();
}

// The oscilloscope's threshold "Save" in the service window: its line tells what was written and where, or why
// not (the device's refusal with its reason, a device fallen silent), in the words of the programming window's
// oscilloscope, and the device holds the threshold typed only where it took it. Before, the Save told nothing.
TEST_F(TM450ServiceWindowE2ETest, TheOscilloscopesThresholdSaveTellsItsOutcome)
{
    enum TFault { None, Refused, Silent };
    const struct
    {
        const char* Name;
        TFault Fault;
        int Typed;
        QString Outcome;
    } cases[] = {
        {"written", None, 1200, "The threshold value 1200 mV was written into the device (P09)."},
        {"refused", Refused, 1300,
         "The threshold value 1300 mV was not written into the device. The device refused the request: PARAMETER "
         "TOO LARGE!"},
        {"silent", Silent, 1400, "The threshold value 1400 mV was not written into the device. No answer!"},
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    Window->ShowOscilloscopeClick();
    TOscilloscopeForm* form = Window->OscilloForm();
    ASSERT_NE(form, nullptr);
    auto* field = form->findChild<QWidget*>(QStringLiteral("ThresholdValueEdit"));
    ASSERT_NE(field, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The picture the window reads of itself is in.
        ASSERT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
        ASSERT_TRUE(WaitIdle());
        Single before = 0;
        WithSims([&] { before = Sim->Setting(9); });
        form->ModifyClick();
        ASSERT_TRUE(form->ThresholdEditing());
        form->activateWindow();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(c.Typed));
        WithSims([&] {
            if (c.Fault == Refused)
                Sim->RefuseRequest(1, TSimHartDevice::rcTooLarge);
            if (c.Fault == Silent)
                Sim->Faults().Silent = true;
        });
        Dialogs.Clear();
        // The error box the failure brings is answered Cancel.
        if (c.Fault != None)
            Dialogs.AnswerMessage(mrCancel);
        form->ModifyClick();
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitFor([&] { return !Net->OneDeviceCmdInProgress(); }));
        WithSims([&] {
            Sim->RefuseRequest(0, 0);
            Sim->ClearFaults();
        });
        EXPECT_EQ(form->OutcomeLine()->text(), c.Outcome);
        EXPECT_TRUE(form->OutcomeLine()->isVisible());
        Single device = 0;
        WithSims([&] { device = Sim->Setting(9); });
        EXPECT_EQ(device, c.Fault == None ? Single(c.Typed) : before);
        // A threshold the device did not take is nowhere shown as its own: the field, and the list the
        // window's pages show, hold the device's again.
        EXPECT_EQ(form->ThresholdSpinValue(), int(device));
        EXPECT_EQ(Param(9)->Value(), device);
        EXPECT_FALSE(Param(9)->Checked());
    }
    form->Close();
}

// A number typed on a page and not applied: a "Refresh" that would read over it asks first, as the programming
// window's does. No keeps the number typed (and nothing is read), Yes reads the device's value in its place; a
// Refresh that reads nothing typed asks nothing.
TEST_F(TM450ServiceWindowE2ETest, ARefreshThatWouldDropATypedNumberAsksFirst)
{
    const QString question = QStringLiteral(
        "The settings have changes that were not sent to the device!\r\nRead the device's settings and drop the "
        "changes?");
    const struct
    {
        const char* Name;
        const char* Page;
        const char* Field;
        int Number;
        const char* Typed;
        const char* Refresh; // a button of the page, or the window's own
        Single Device;
    } cases[] = {
        {"operation page", "OperationTabSheet", "P46SpinEdit", 46, "900", "OperationTabSheet", 0},
        {"calibration page", "CalibrationTabSheet", "P48SpinEdit", 48, "1.5", "CalibrationTabSheet", 1.25f},
        {"configuration page", "DownloadUploadTabSheet", "P18SpinEdit", 18, "9", "DownloadUploadTabSheet", 0},
        {"the window's Refresh", "DownloadUploadTabSheet", "P18SpinEdit", 18, "9", "", 0},
    };
    Open();
    ASSERT_FALSE(Window->FirstReadFailedClose());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(ShowPage(QString::fromLatin1(c.Page)));
        EXPECT_TRUE(WaitIdle());
        QWidget* page = Window->PageControl()->currentWidget();
        auto* field = page->findChild<QDoubleSpinBox*>(QString::fromLatin1(c.Field));
        ASSERT_NE(field, nullptr);
        const Single device = Param(c.Number)->Value();
        if (c.Device != 0)
            EXPECT_FLOAT_EQ(device, c.Device);
        QPushButton* refresh = Window->RefreshGomb();
        if (*c.Refresh)
            for (QPushButton* button : page->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Refresh"))
                    refresh = button;
        ASSERT_NE(refresh, nullptr);

        // Nothing typed: no question.
        Dialogs.Clear();
        refresh->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();

        TypeOver(field, QString::fromLatin1(c.Typed));
        const Single typed = QString::fromLatin1(c.Typed).toFloat();
        EXPECT_FLOAT_EQ(Param(c.Number)->Value(), typed);
        EXPECT_TRUE(Window->ApplyGombEnabled());

        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        refresh->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing read";
        EXPECT_FLOAT_EQ(Param(c.Number)->Value(), typed);
        EXPECT_DOUBLE_EQ(field->value(), typed);
        EXPECT_TRUE(Window->ApplyGombEnabled());

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        refresh->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_FALSE(CommandsOf(Sim).empty());
        EXPECT_FLOAT_EQ(Param(c.Number)->Value(), device) << "the device's value";
        EXPECT_FLOAT_EQ(Single(field->value()), device);
        EXPECT_FALSE(Window->ApplyGombEnabled());
    }
}

} // namespace TM450ServiceWindowE2ETestFile
