// The TM450 service window on a network without a line: the Apply state and its last-item rule, the changed
// settings the programming window asks for after the window closed, the answers and the errors of the
// commands it sends, the distance calibration on its page, and the .krf import's failures with the window
// restored.
#include "progwindows/TM450ServiceSettingsModifyForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/QelDriverTestSupport.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "service/CalTableContainer3.h"
#include "service/TM450KrfFile.h"
#include "service/VMTContainer.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Creating a device from an identification yields nothing here, so the network never gains a
// device by itself; the fixture builds the one device by hand.
class TServiceTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer) override { return nullptr; }
};

// In decimal this is 658188, the form in which it appears in the .krf header and in the question
// about a foreign serial number.
constexpr Cardinal DeviceID = 0x0A0B0C;

// The members are public because the case tables call them through a TM450ServiceWindowTest
// reference, which protected members would not allow from the derived test classes. They are
// declared in the order in which they depend on each other: the window is destroyed before the
// network, and the dialog script outlives both, so a message raised during destruction still finds
// it.
class TM450ServiceWindowTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Net = CreateOwned<TServiceTestNetwork>(nullptr, 1);
        Device = Create<TDev_HartQelTM450>(Net.get(), 1, 0);
        TDevice ident;
        ident.DevHARTType = 5;
        ident.DevID = DeviceID;
        ident.DevFactID = 151;
        ident.DevTypeID = 236;
        // The identification goes in before the window is built. Answer later takes the driver's
        // long address for its frames, and the import compares the device ID with the serial
        // number in the file.
        Driver()->SetDeviceIDData(ident);
        Driver()->SetDevIDIsPossibleZeroModeOn(true);
        Open();
    }
    void TearDown() override
    {
        // The window is closed before the check, so a dialog that comes up while it is being
        // destroyed is counted as well.
        Window.reset();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    void Open()
    {
        // The old window has to go first. Without this line the new one would be built while the
        // old one still exists on the same device, since the assignment destroys the old object
        // only after the new one is complete.
        Window.reset();
        Window = CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, Device);
    }
    // The first read, as the window starts it, ending well or not.
    void FirstRead(bool Good)
    {
        // The network status is set by hand because no line is there to run the read. It is in
        // place before FirstShow and goes back to idle only after the end has been reported, so
        // the window sees the read state during both calls.
        Net->SetSystemStatus(sys_stat_ReadCalData);
        Window->FirstShow();
        EXPECT_TRUE(Window->FirstReadRunning());
        if (!Good)
            Dialogs.AnswerMessage(mrOk);
        // The last argument is the error flag, hence the negation. A failed end shows a message at
        // once, which is why its answer is queued before this call.
        Window->OneDeviceCMDEnd(Net.get(), !Good);
        Net->SetSystemStatus(sys_stat_IDLE);
    }
    // Feeds the answer to a request the driver just built, then hands it to the window.
    TRetryErrorMode Answer(Byte Command, const TBytes& Data, Byte Response = 0, bool AsError = false)
    {
        // A test must have let the driver build a request just before; it is taken out here and
        // its content ignored. The answer frame is then built from the Command argument, so that
        // number has to match the request.
        TakeRequest(Driver());
        const TBytes frame = LongAnswer(Driver()->Laddress(), Command, Data, Response);
        // The driver decodes the frame before the window is told, because the window's handler
        // shows what the driver holds by then, such as the tag after command 13.
        Driver()->Process(frame.data(), int(frame.size()));
        // The handlers get the mode by reference. A handler that leaves it alone therefore returns
        // rt_errMode_Next, and a test that expects this value cannot tell "left alone" from "set
        // to next".
        TRetryErrorMode mode = rt_errMode_Next;
        if (AsError)
            Window->DeviceErrorPrgCalWF(Net.get(), 0, sys_stat_OneCMD, mode);
        else
            Window->DeviceChangedPrgCalWF(Net.get(), 0, sys_stat_OneCMD, mode);
        return mode;
    }
    THART_QelTM450* Driver() const { return Device->TM450Driver(); }
    TParameterItems* Items() const { return Device->DeviceParameterHolder()->Parameters(); }
    // Looks up by parameter number, not by position in the list as GetItem does. The tests use the
    // result unchecked, so the number must exist on the TM450.
    TParameterItem* P(int Number) const { return Items()->GetItemByPID(Number); }

    TScriptedDialogs Dialogs;
    TOwnedPtr<TServiceTestNetwork> Net;
    TDev_HartQelTM450* Device = nullptr;
    TOwnedPtr<TTM450ServiceSettingsModifyForm> Window;
};

// Builds the five lines a file needs at least: the signature, three lines with a semicolon and the
// serial number. The body is appended straight behind the last line break.
QByteArray KrfHeader(const QString& Serial)
{
    return (TTM450KrfFile::Signature + QStringLiteral("\n;\n;\n;\n") + TTM450KrfFile::SerialNumberPrefix + Serial
            + QStringLiteral("\n"))
        .toUtf8();
}

// Every key a file of the older program carries, with values inside the TM450's limits.
const QByteArray FullKrfBody = "TankHeight=3000\nDeadZone=200\nTimeConstant=5\nProbeLength=2800\nLengthUnit=0\n"
                               "VolumeUnit=1\nNew unit name=gal\nConversion factor=1.5\nCurrent1Item=1\n"
                               "Curent1Range=0\nScaleI1Min=0\nScaleI1Max=3000\nError mode delay=2\nChecksum=AB12\n"
                               "DetectionDelay=100\nAddress=0\nPointsNumber=0\nProbeType=1\nElectronic Offset=12\n"
                               "Offset=263\nApplication Type=0\nEpsilonR=2.1\nPeriod of Measure=300\n"
                               "Electronic Offset Ref.=1.5\nElectroncsGK=1.5189\nMechanicsGK=1\n"
                               "Ref Freq. Calib.=128\nSerial Number=4660\nFrenchCommandNumber=FR123\n"
                               "GermanCommandNumber=DE456\nNomenclature Number=AB\n";

} // namespace

TEST_F(TM450ServiceWindowTest, ApplyFollowsChangedSettingsButNotTheTableMarkerOrTheFirstRead)
{
    // The rule leaves out the list's last item: on the TM450 that is the changed-table marker, no setting.
    ASSERT_EQ(Items()->GetItem(Items()->Count() - 1)->ParameterNumberID(), 99);
    EXPECT_FALSE(Window->ApplyGombEnabled());

    // While the first read runs a change does not touch Apply.
    Net->SetSystemStatus(sys_stat_ReadCalData);
    Window->FirstShow();
    P(5)->SetValue(1234);
    EXPECT_FALSE(Window->ApplyGombEnabled());
    // The read ends well, and Apply must still be off although parameter 5 was set to 1234 on the
    // way: a value that arrives during the first read is not an edit by the user.
    Window->OneDeviceCMDEnd(Net.get(), false);
    Net->SetSystemStatus(sys_stat_IDLE);
    EXPECT_FALSE(Window->ApplyGombEnabled());

    struct TCase
    {
        const char* Name;
        int Number;
        bool Enables;
    };
    for (const TCase& c : {TCase{"tank height", 5, true}, TCase{"mechanics speed", 48, true},
                           TCase{"serial number (information)", 72, true}, TCase{"changed-table marker", 99, false},
                           TCase{"unused table carrier", 200, false}}) {
        // The marks of the previous case are cleared first, otherwise its change would keep Apply
        // on and the cases expecting false would fail. Clearing the marks is followed by an
        // explicit update of the button.
        Items()->AllValuesChangedOKAndClearCheckedState();
        Window->UpdateApplyGombState();
        ASSERT_FALSE(Window->ApplyGombEnabled()) << c.Name;
        // Adding one makes sure that the value really differs. No update is called afterwards, so
        // the button has to follow the change by itself.
        P(c.Number)->SetValue(P(c.Number)->Value() + 1);
        EXPECT_EQ(Window->ApplyGombEnabled(), c.Enables) << c.Name;
    }
}

TEST_F(TM450ServiceWindowTest, AnySettingsChangedComparesGroupsOneToFourWithTheFirstRead)
{
    struct TCase
    {
        const char* Name;
        bool GoodFirstRead;
        // The change gets the fixture as an argument, so the lambdas in the table need no capture.
        std::function<void(TM450ServiceWindowTest&)> Change;
        bool Expected;
    };
    const std::vector<TCase> cases = {
        {"nothing changed", true, [](TM450ServiceWindowTest&) {}, false},
        {"a normal setting", true, [](TM450ServiceWindowTest& t) { t.P(5)->SetValue(2500); }, true},
        {"an information value", true, [](TM450ServiceWindowTest& t) { t.P(72)->SetValue(99); }, true},
        {"a service text", true, [](TM450ServiceWindowTest& t) { t.P(73)->SetValueInStr(QStringLiteral("XY")); },
         true},
        {"the last item", true, [](TM450ServiceWindowTest& t) { t.P(99)->SetValue(5); }, false},
        {"a hidden table carrier", true, [](TM450ServiceWindowTest& t) { t.P(200)->SetValue(5); }, false},
        {"failed first read", false, [](TM450ServiceWindowTest& t) { t.P(5)->SetValue(2500); }, false},
    };
    for (const TCase& c : cases) {
        // The order matters: defaults, a new window, the first read, then the change. The first
        // read fixes the values to compare with, so a change made before its end would belong to
        // them and go unnoticed.
        Items()->ResetValueToDefault();
        Open();
        FirstRead(c.GoodFirstRead);
        EXPECT_EQ(Window->FirstReadFailedClose(), !c.GoodFirstRead) << c.Name;
        c.Change(*this);
        // After a failed first read there is nothing to compare with, so the answer is false even
        // though parameter 5 was set to 2500.
        EXPECT_EQ(Window->AnySettingsChanged(), c.Expected) << c.Name;
    }
    // A failed first read says why.
    ASSERT_FALSE(Dialogs.MessageTexts().isEmpty());
    EXPECT_EQ(Dialogs.MessageTexts().last(),
              "The device's current settings, and download parameters failed!\r\nCheck the device and try again!");

    // A reset the device confirmed counts as a change even when every value is as it was.
    Open();
    FirstRead(true);
    ASSERT_TRUE(Driver()->ResetCustumerParameters());
    Answer(171, {0});
    EXPECT_TRUE(Window->AnySettingsChanged());
}

TEST_F(TM450ServiceWindowTest, TheFullReadAddsTheHistoryReadsOfTickedAutoRefreshBoxes)
{
    // The commands of the last steps of the full read the Refresh button builds.
    const auto lastCommands = [this](int Count) {
        // Each step's query function is really run, which makes the driver build its request, and
        // the request is taken out before the next step runs. A step that is missing or builds
        // nothing gives -1, which matches no expected command. For a count of 0 the loop starts at
        // the end of the list and the result is empty.
        std::vector<int> commands;
        const TBatchList& list = Driver()->BatchList();
        for (int i = std::max(0, list.Count() - Count); i < list.Count(); ++i) {
            const TBatchListItem* item = list.Items(i);
            if (!item || !item->QueryFnc || !item->QueryFnc())
                commands.push_back(-1);
            else
                commands.push_back(TakeRequest(Driver()).Cmd);
        }
        return commands;
    };
    QCheckBox* status = Window->StatusHistoryAutoRefreshCheckBox();
    QCheckBox* measure = Window->MeasureStatusHistoryAutoRefreshCheckBox();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(measure, nullptr);
    EXPECT_TRUE(status->isHidden());
    EXPECT_TRUE(measure->isHidden());
    EXPECT_FALSE(status->isChecked());
    EXPECT_FALSE(measure->isChecked());

    struct TCase
    {
        bool Status, Measure;
        std::vector<int> Tail; // the commands behind the linearisation table read
    };
    // The case without history reads must stay first, because its length is the measure for the
    // others. With both boxes ticked the list is two steps longer and ends with 180, then 182.
    int baseline = -1; // the full read without history reads; the first case
    for (const TCase& c : {TCase{false, false, {}}, TCase{true, false, {180}}, TCase{false, true, {182}},
                           TCase{true, true, {180, 182}}}) {
        SCOPED_TRACE(::testing::Message() << "status " << c.Status << ", measure " << c.Measure);
        status->setChecked(c.Status);
        measure->setChecked(c.Measure);
        Window->RefreshGombClick();
        const int count = Driver()->BatchList().Count();
        if (baseline < 0)
            baseline = count;
        EXPECT_EQ(count, baseline + int(c.Tail.size()));
        EXPECT_EQ(lastCommands(int(c.Tail.size())), c.Tail);
        // The refresh leaves a batch that nobody runs here. Status and list are put back so that
        // the next pass counts its own steps only.
        Net->SetSystemStatus(sys_stat_IDLE);
        Driver()->ClearBatchList();
    }
}

TEST_F(TM450ServiceWindowTest, AnswersOfTheCommandsItSends)
{
    // 13: the identification goes into the configuration page's edits.
    ASSERT_TRUE(Driver()->RdTagDescDate());
    TBytes tagData(21, 0x82); // packed "    ..." fills
    // The last three of the 21 bytes are the date as day, month and years since 1900: 15, 6 and
    // 124 give 15 June 2024.
    tagData[18] = 15;
    tagData[19] = 6;
    tagData[20] = 124;
    Answer(13, tagData);
    EXPECT_EQ(Window->TagEdit()->text(), Driver()->Tag());
    EXPECT_EQ(Window->DatePicker()->date(), QDate(2024, 6, 15));

    // 15: the write protection display.
    ASSERT_TRUE(Driver()->RdPVOutputInfo());
    TBytes output(17, 0);
    // Byte 15 carries the write protection, and 1 means protected. The buttons then work
    // crosswise: clearing is possible, setting is not.
    output[15] = 1;
    Answer(15, output);
    EXPECT_EQ(Window->WriteProtectStateLabel()->text(), "Active");
    EXPECT_TRUE(Window->ClearWriteProtectGomb()->isEnabled());
    EXPECT_FALSE(Window->SetWriteProtectGomb()->isEnabled());

    // 40 with response code 0: the fixed current mode follows the echoed current.
    ASSERT_TRUE(Driver()->EnterExitFixCurrentMode(12));
    // 0x41400000 is 12.0 as an IEEE single, the current that was asked for. An echo of 0.0 further
    // down means that the fixed current has ended.
    Answer(40, U32(0x41400000));
    EXPECT_TRUE(Window->LoopCurrentForcedModeOn());
    ASSERT_TRUE(Driver()->ExitFixCurrentMode());
    Answer(40, U32(0));
    EXPECT_FALSE(Window->LoopCurrentForcedModeOn());

    // 159: a service code the device refuses ends the batch with a warning.
    ASSERT_TRUE(Driver()->GetAuthorisationSpec(1));
    Dialogs.AnswerMessage(mrOk);
    // The answer repeats the code, high byte first, and the third byte carries the verdict: 0
    // refuses and ends the batch, 1 accepts and lets it go on.
    EXPECT_EQ(Answer(159, {0x00, 0x01, 0}), rt_errMode_End);
    EXPECT_EQ(Dialogs.MessageTexts().last(), "The entered service code not correct!");
    ASSERT_TRUE(Driver()->GetAuthorisationSpec(0x1C5B));
    EXPECT_EQ(Answer(159, {0x1C, 0x5B, 1}), rt_errMode_Next);

    // 171: a reset that the device answered with another response code does not count.
    Driver()->DeviceIdentData()->SetShortAddress(5);
    ASSERT_TRUE(Driver()->ResetFactoryParameters());
    Answer(171, {1}, 3);
    EXPECT_FALSE(Window->AnySettingsChanged());
    EXPECT_EQ(Driver()->DeviceIdentData()->ShortAddress(), 5);
    // Transaction 0 of a good reset puts the device back to short address 0.
    ASSERT_TRUE(Driver()->ResetCustumerParameters());
    Answer(171, {0});
    // No first read has run in this test, so the confirmed reset alone makes this true.
    EXPECT_TRUE(Window->AnySettingsChanged());
    EXPECT_EQ(Driver()->DeviceIdentData()->ShortAddress(), 0);
}

TEST_F(TM450ServiceWindowTest, ErrorAnswersAndBatchErrors)
{
    struct TCase
    {
        const char* Name;
        std::function<bool()> Request;
        Byte Command;
        Byte Response;
        TRetryErrorMode Expected;
        QString Message;
    };
    // The same answer can mean different things: 174 with code 13 ends the batch quietly after
    // ReadProbeLengthResults, but is retried after StartProbeLengthAutoCalc. The window therefore
    // cannot decide by command number and response code alone; it also depends on which request
    // was sent.
    const std::vector<TCase> cases = {
        {"wrong customer password", [&] { return Driver()->SetResetPassword_TransN1(); }, 137, 9, rt_errMode_End,
         "The device is read only!\r\nFailed to unlock the write protection!"},
        {"password, other code", [&] { return Driver()->SetResetPassword_TransN1(); }, 137, 5,
         rt_errModeEndErrorAndShowErr, ""},
        {"input distance 32", [&] { return Driver()->InputDistance(); }, 151, 32, rt_errMode_EndErrorQuery, ""},
        {"input distance, other code", [&] { return Driver()->InputDistance(); }, 151, 5,
         rt_errModeEndErrorAndShowErr, ""},
        {"service code", [&] { return Driver()->GetAuthorisationSpec(1); }, 159, 16, rt_errModeEndErrorAndShowErr,
         ""},
        {"end of probe", [&] { return Driver()->ReadProbeLengthResults(); }, 174, 13, rt_errMode_End, ""},
        {"probe, other code", [&] { return Driver()->ReadProbeLengthResults(); }, 174, 6,
         rt_errModeEndErrorAndShowErr, ""},
        {"probe start", [&] { return Driver()->StartProbeLengthAutoCalc(); }, 174, 13,
         rt_errMode_RetryIfNotUptoLimitQwery, ""},
        {"output info", [&] { return Driver()->RdPVOutputInfo(); }, 15, 6, rt_errMode_RetryIfNotUptoLimitQwery, ""},
        {"another command", [&] { return Driver()->RdParam(); }, 132, 6, rt_errMode_RetryIfNotUptoLimitQwery, ""},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        // An answer is queued only where a message is expected. In the other cases the comparison
        // with an empty list below catches a box that should not appear.
        if (!c.Message.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        ASSERT_TRUE(c.Request()) << c.Name;
        EXPECT_EQ(Answer(c.Command, {}, c.Response, true), c.Expected) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << c.Name;
    }

    // The batch errors: an immediate end only informs; any other question is Cancel or Retry.
    struct TErrorCase
    {
        const char* Name;
        QString Text;
        TRetryErrorMode Asked;
        TModalResult Answer;
        TRetryErrorMode Expected;
        QString Message;
    };
    for (const TErrorCase& c :
         {TErrorCase{"protected", "INWRITE PROTECT!", rt_errMode_immediately_end_process, mrOk,
                     rt_errMode_immediately_end_process,
                     "The device is password protected!\r\nThe given password is wrong, enter the correct password "
                     "and try again!"},
          TErrorCase{"immediate", "No answer", rt_errMode_immediately_end_process, mrOk,
                     rt_errMode_immediately_end_process, "Error: No answer"},
          TErrorCase{"retry", "No answer", rt_errMode_RetryIfNotUptoLimitQwery, mrRetry, rt_errMode_Retry,
                     "Error: No answer"},
          TErrorCase{"cancel", "No answer", rt_errMode_Next, mrCancel, rt_errMode_End, "Error: No answer"}}) {
        Dialogs.Clear();
        Dialogs.AnswerMessage(c.Answer);
        // The mode goes in as the driver's proposal and comes back as the decision. For example,
        // rt_errMode_Next with Cancel becomes rt_errMode_End, while an immediate end stays as it
        // was whatever the box returns.
        TRetryErrorMode mode = c.Asked;
        Window->OneDeviceCMDError(Net.get(), c.Text, 0, mode);
        EXPECT_EQ(mode, c.Expected) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Message}) << c.Name;
    }
}

TEST_F(TM450ServiceWindowTest, TheCalibrationPageCalculatesOrRefusesWithoutWriting)
{
    P(80)->SetValue(49);
    P(48)->SetValue(2);
    P(45)->SetValue(263);
    // With two points the middle pair takes no part, so the lambda below fills only the minimum
    // and the maximum.
    Window->SetNumberOfPoints(2);
    const auto points = [&](double S1, double T1, double S2, double T2) {
        Window->MeasuredSpin(tdCalPoint_Min)->SetValue(S1);
        Window->RealSpin(tdCalPoint_Min)->SetValue(T1);
        Window->MeasuredSpin(tdCalPoint_Max)->SetValue(S2);
        Window->RealSpin(tdCalPoint_Max)->SetValue(T2);
    };
    // Equal real distances: the mechanics-speed message, nothing written.
    points(1000, 1500, 2000, 1500);
    // Two boxes come up one after the other, so two answers are needed. With equal real distances
    // the speed cannot be worked out by division, and the message reports it as 0.00, outside the
    // permitted range.
    Dialogs.AnswerMessage(mrOk);
    Dialogs.AnswerMessage(mrOk);
    Window->CalculateClick();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(Dialogs.MessageTexts()[1], "The value of \"mechanics speed\" is incorrect, the value must be between "
                                         "0.70 and 9.99!\r\nCalculated value: 0.00");
    EXPECT_FLOAT_EQ(P(48)->Value(), 2.0f);
    EXPECT_FLOAT_EQ(P(45)->Value(), 263.0f);
    EXPECT_FALSE(Window->CalculatedButNotDownloaded());

    // A measured maximum below the minimum.
    Dialogs.Clear();
    points(2000, 1000, 1000, 2000);
    Dialogs.AnswerMessage(mrOk);
    Window->CalculateClick();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"The maximum value is less than the minimum value!"});

    // Good points: the new values wait to be written; the points table carries the tolerances.
    Dialogs.Clear();
    points(1000, 1100, 1900, 2100);
    Window->CalculateClick();
    EXPECT_TRUE(Dialogs.Shown().empty());
    // The speed is scaled by measured span over real span: 2 * (1900 - 1000) / (2100 - 1100) =
    // 1.8.
    EXPECT_FLOAT_EQ(P(48)->Value(), 1.8f);
    // The offset is chosen so that the first point comes out right at the new speed: (263 + 1000)
    // * 2 / 1.8 - 1100 is about 303.33. The second point gives the same, (263 + 1900) * 2 / 1.8 -
    // 2100.
    EXPECT_NEAR(P(45)->Value(), (263 + 1000) * (2.0 / 1.8) - 1100, 1e-2);
    EXPECT_TRUE(Window->CalculatedButNotDownloaded());
    ASSERT_EQ(Window->DistCalTable()->CalTable()->Count(), 2);
    EXPECT_DOUBLE_EQ(Window->DistCalTable()->CalTable()->GetItem(1)->ExtraValue(), 5.0);

    // A second calculation asks first.
    Dialogs.Clear();
    // The values of the calculation before are still not downloaded, and that state is what brings
    // up the question.
    Dialogs.AnswerMessage(mrCancel);
    Window->CalculateClick();
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
}

TEST_F(TM450ServiceWindowTest, TheLengthUnitSwitchConvertsTheSixValues)
{
    // Three points are needed for the middle pair to hold a value; with two it is zeroed and
    // disabled, as the end of the test shows.
    Window->SetNumberOfPoints(3);
    Window->MeasuredSpin(tdCalPoint_Middle)->SetValue(254);
    Window->RealSpin(tdCalPoint_Max)->SetValue(2540);
    Window->SelectedLengthUnitClick(1);
    EXPECT_EQ(Window->UsedDistCalUnit(), tdCalUnitInch);
    EXPECT_NEAR(Window->MeasuredSpin(tdCalPoint_Middle)->Value(), 10.0, 1e-9);
    EXPECT_NEAR(Window->RealSpin(tdCalPoint_Max)->Value(), 100.0, 1e-9);
    Window->SelectedLengthUnitClick(0);
    // The way back must give 254 again within 1e-9, so the conversion to 10 inches may not round
    // the value to the digits on display.
    EXPECT_NEAR(Window->MeasuredSpin(tdCalPoint_Middle)->Value(), 254.0, 1e-9);
    // Two points: the middle values are zero and disabled.
    Window->SetNumberOfPoints(2);
    EXPECT_DOUBLE_EQ(Window->MeasuredSpin(tdCalPoint_Middle)->Value(), 0.0);
    EXPECT_FALSE(Window->MeasuredSpin(tdCalPoint_Middle)->isEnabled());
}

TEST_F(TM450ServiceWindowTest, KrfImportFailuresLeaveTheWindowRestored)
{
    QTemporaryDir dir;
    const auto write = [&](const char* Name, const QByteArray& Text) {
        const QString path = dir.filePath(QString::fromLatin1(Name));
        QFile file(path);
        // EXPECT is used because ASSERT returns without a value, which a lambda that returns the
        // path does not allow. The file is closed when the lambda ends, so its text is on disk
        // before the import opens it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
        return path;
    };
    // The 1 serves as a marker: a failed import must leave it, while the complete file replaces it
    // with its TankHeight of 3000.
    P(5)->SetValue(1);
    struct TCase
    {
        const char* Name;
        QString File;
        std::vector<TModalResult> Answers;
        bool Expected;
        QStringList Messages;
    };
    const QString question = QStringLiteral("The device you specified (DevID=%1) and the DevID (77) in the loaded file "
                                            "do not match!\r\nAre you sure you want to load the data into your current "
                                            "device?")
                                 .arg(DeviceID);
    // The successful case must stay last, since it overwrites the marker the failures are checked
    // against. It also shows which serial number counts: the body says 4660, yet no question
    // comes, because the header carries the device's own ID.
    const std::vector<TCase> cases = {
        {"missing file", dir.filePath(QStringLiteral("none.krf")), {}, false, {}},
        {"fewer than five lines", write("short.krf", TTM450KrfFile::Signature.toUtf8() + "\n;\n;\n"), {}, false, {}},
        {"too many points", write("points.krf", KrfHeader(QString::number(DeviceID)) + "PointsNumber=21\n"), {}, false,
         {}},
        {"foreign serial declined", write("foreign.krf", KrfHeader(QStringLiteral("77")) + FullKrfBody),
         {mrCancel}, false, {question}},
        {"own serial", write("own.krf", KrfHeader(QString::number(DeviceID)) + FullKrfBody),
         {}, true, {}},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        for (TModalResult answer : c.Answers)
            Dialogs.AnswerMessage(answer);
        // The import itself reports a bad file only through its result; the one box it shows in
        // these cases is the question about the serial number. The text for a refused file comes
        // up through LoadFromFileExecute, tested below.
        EXPECT_EQ(Window->ImportKrfFile(c.File), c.Expected) << c.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), c.Messages) << c.Name;
        EXPECT_TRUE(Window->isEnabled()) << c.Name;
        EXPECT_FALSE(Window->DeviceHozzaferesForm()->isVisible()) << c.Name;
        EXPECT_FLOAT_EQ(P(5)->Value(), c.Expected ? 3000.0f : 1.0f) << c.Name;
    }

    // Through "Load from file...": a refused file says so.
    Dialogs.Clear();
    // Uses the file with 21 points written for the table above; the temporary directory keeps it
    // until the test ends.
    Dialogs.AnswerFile(dir.filePath(QStringLiteral("points.krf")), 2);
    Dialogs.AnswerMessage(mrOk);
    Window->LoadFromFileExecute();
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Loading parameter data from file failed!\r\nThe file \"" + dir.filePath(QStringLiteral("points.krf"))
                          + "\" holds 21 table points; the device's table takes at most 20."});
}

TEST_F(TM450ServiceWindowTest, TheOscilloscopeShowsTheDevicesParametersAndRefreshesWhenShown)
{
    // The form does not exist until the first click creates it.
    EXPECT_EQ(Window->OscilloForm(), nullptr);
    Window->ShowOscilloscopeClick();
    TOscilloscopeForm* form = Window->OscilloForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->OscDataHolder(), Driver()->OscilloscopeORVIX());
    EXPECT_EQ(form->ParameterHolder(), Device->DeviceParameterHolder());
    EXPECT_TRUE(form->AutoRefreshWhenShowEnabled());
    // The value is changed while the form is open, and its threshold must follow without a new
    // click.
    P(9)->SetValue(640);
    EXPECT_EQ(form->ThresholdSpinValue(), 640);
    // Shown again, the same window comes back.
    form->Close();
    Window->ShowOscilloscopeClick();
    // Closing only hides the form. The pointer from the first click stays valid, and the second
    // click shows that same object again instead of building another.
    EXPECT_EQ(Window->OscilloForm(), form);
    EXPECT_TRUE(form->isVisible());
}
