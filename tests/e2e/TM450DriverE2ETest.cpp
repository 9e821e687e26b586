// The TM450 end to end: the program's network engine with its device factory and the TM450 driver over a
// pseudo-terminal against two simulated TM450s, one under each manufacturer code. Detection gives both the
// TM450 device object; polling, the start-information read and a parameter write go over the wire.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "support/ScriptedDialogs.h"
#include "service/VMTContainer.h"
#include "shell/HARTNetwork.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class TM450E2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        First = dynamic_cast<TSimTM450Device*>(AddDevice(QStringLiteral("tm450"), 1, 0x000451));
        Second = dynamic_cast<TSimTM450Device*>(AddDevice(QStringLiteral("tm450"), 2, 0x000452));
        ASSERT_TRUE(First && Second);
        // The older devices report the private-label manufacturer.
        Second->Identity().Manufacturer = 69;
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->SetComEngine(nullptr);
        Shell.reset(Create<THARTNetwork>(nullptr, 1));
        Shell->SetComEngine(Com.get());
        Shell->SetOnlyFirstDetect(false);
        Com->SetWaitTimeout(400);
        Shell->OnOneDeviceCMDEnd = [this](TObject*, bool error) { Ends.push_back(error); };
        Shell->SpecialDetect(1, false, 1, 2, false);
        ASSERT_TRUE(WaitShellIdle());
        ASSERT_EQ(Shell->GetDeviceCount(), 2);
    }

    void TearDown() override
    {
        Shell.reset();
        TNetworkE2ETest::TearDown();
    }

    bool WaitShellIdle()
    {
        return WaitFor([this] { return !Shell->GetDetectingIsProgress(); })
               && WaitFor([this] { return Shell->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE; });
    }

    TDev_HartQelTM450* Device(Byte aIndex) const { return dynamic_cast<TDev_HartQelTM450*>(Shell->GetDevice_(aIndex)); }
    THART_QelTM450* Driver(Byte aIndex) const { return dynamic_cast<THART_QelTM450*>(Shell->GetDevice(aIndex)); }
    TParameterItems* Params(Byte aIndex) const { return Device(aIndex)->DeviceParameterHolder()->Parameters(); }
    float P(Byte aIndex, int aNum) const
    {
        Single value = 0;
        Params(aIndex)->GetPValue(Word(aNum), value);
        return value;
    }

    void Run(Byte aIndex, TSystemStatus aStatus)
    {
        Ends.clear();
        ClearCommandLogs();
        ASSERT_FALSE(Shell->GetDevice(aIndex)->IsBatchListEmpty());
        Shell->StartSingleBatchCommandList(aIndex, aStatus);
        ASSERT_TRUE(WaitShellIdle());
        EXPECT_EQ(Ends, std::vector<bool>{false});
    }

    TOwnedPtr<THARTNetwork> Shell;
    TSimTM450Device* First = nullptr;
    TSimTM450Device* Second = nullptr;
    std::vector<bool> Ends;
};

} // namespace

TEST_F(TM450E2ETest, BothManufacturerCodesAreDetectedAsTM450AndPolled)
{
    for (Byte i = 0; i < 2; ++i) {
        ASSERT_NE(Device(i), nullptr) << int(i);
        ASSERT_NE(Driver(i), nullptr) << int(i);
        EXPECT_EQ(Driver(i)->DeviceIdentData()->TypeID(), 236);
    }
    EXPECT_EQ(Driver(0)->DeviceIdentData()->FactoryID(), 151);
    EXPECT_EQ(Driver(1)->DeviceIdentData()->FactoryID(), 69);

    ClearCommandLogs();
    Shell->SetPollingNoWindowModeEnabled(true);
    ASSERT_TRUE(Shell->AddItemToPollingList(0));
    ASSERT_TRUE(Shell->AddItemToPollingList(1));
    ASSERT_TRUE(Shell->DevicePollingOn_ONECycle());
    ASSERT_TRUE(WaitFor([this] { return !Shell->GetPollingStateIsProgress(); }));
    EXPECT_EQ(CommandsOf(First), (std::vector<Word>{48, 2, 3}));
    EXPECT_EQ(CommandsOf(Second), (std::vector<Word>{48, 2, 3}));
    EXPECT_TRUE(Driver(0)->MeasBlock()->Valid());
    EXPECT_NE(Driver(0)->MeasBlock()->PV(), 0.0f);
    EXPECT_TRUE(Driver(0)->TM450Status()->UsedOn());
}

TEST_F(TM450E2ETest, StartInformationReadsTheSettingsAndTheVolumeTable)
{
    Driver(0)->PrepareStartInfoBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_ReadSettings));
    EXPECT_EQ(CommandsOf(First).size(), 27u);
    // The lengths in the length unit the device reports (P80 45, metres), the threshold distance (the level
    // echo's) in metres too; the device keeps millimetres.
    Single tank = 0, probe = 0, threshold = 0;
    WithSims([&] {
        tank = First->Setting(5);
        probe = First->Setting(7);
        threshold = First->Setting(10);
    });
    EXPECT_FLOAT_EQ(P(0, 5), tank / 1000);
    EXPECT_FLOAT_EQ(P(0, 7), probe / 1000);
    EXPECT_FLOAT_EQ(P(0, 10), threshold / 1000);
    EXPECT_EQ(Params(0)->GetPValueATString(75), QStringLiteral("FR-2291"));
    EXPECT_EQ(P(0, 72), float(0x000451));
    EXPECT_EQ(P(0, 80), 45.0f);
    EXPECT_EQ(P(0, 1), 0.0f);
    EXPECT_EQ(P(0, 45), 263.0f);
    ASSERT_EQ(Driver(0)->VMT_Table()->GetTableSize(), 3);
    EXPECT_EQ(Driver(0)->VMT_Table()->GetItem(2)->OutputValue(), 31.98f);
    EXPECT_EQ(P(0, 21), 3.0f);
}

TEST_F(TM450E2ETest, ParameterWriteReachesTheDeviceAndReadsBack)
{
    Driver(0)->PrepareStartInfoBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_ReadSettings));
    TParameterItems* params = Params(0);
    params->ClearAll_DownloadUploadCheckedState();
    ASSERT_GE(params->SetPValue(5, 5.8F), 0); // metres, the length unit the device reports
    ASSERT_GE(params->SetPValue(13, 4), 0);
    ASSERT_GE(params->SetPValue(45, 270), 0);
    for (Word p : {5, 13, 45})
        params->SetPDwlUplCheckedState(p, true);
    Integer code = -1;
    EXPECT_FALSE(Driver(0)->CheckParameterValuesIsWrong(code));
    Driver(0)->PrepareParamWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_SendParams));
    EXPECT_EQ(CommandsOf(First), (std::vector<Word>{135, 133, 165}));
    float tank = 0, offset = 0, delay = 0;
    WithSims([&] {
        tank = First->Setting(5);
        delay = First->Setting(13);
        offset = First->Setting(45);
    });
    EXPECT_FLOAT_EQ(tank, 5800.0f) << "the device keeps millimetres";
    EXPECT_EQ(delay, 4.0f);
    EXPECT_EQ(offset, 270.0f);

    // Read back what the device now holds.
    params->ClearAll_DownloadUploadCheckedState();
    ASSERT_GE(params->SetPValue(5, 1), 0);
    params->SetPDwlUplCheckedState(5, true);
    Driver(0)->PrepareParamReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_GETParams));
    EXPECT_EQ(CommandsOf(First), (std::vector<Word>{134}));
    EXPECT_FLOAT_EQ(P(0, 5), 5.8f);
}

// The stand-alone parameter editor downloads a parameter file to a TM450 through the TM450's own write
// batch, after checking that the settings fit together; settings that do not are not sent.
TEST_F(TM450E2ETest, TheParameterEditorDownloadsAFileToATM450)
{
    // The error current is 22 mA: the error delay is a setting of the device's, which a file may write.
    WithSims([&] { First->SetSetting(12, 1); });
    Driver(0)->PrepareStartInfoBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_ReadSettings));
    QTemporaryDir dir;
    const auto writeFile = [&dir](const char* aName, const QByteArray& aBody) {
        QFile file(dir.filePath(QLatin1String(aName)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[TypeID=236]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=2\r\n" + aBody);
        return file.fileName();
    };
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    ClearCommandLogs();
    {
        TOwnedPtr<TDeviceParameterEditorForm> editor = CreateOwned<TDeviceParameterEditorForm>(Shell.get(), Device(0));
        EXPECT_EQ(editor->LoadFromFile(true, writeFile("good.txt", "P13_VALUE=4\r\nP45_VALUE=270\r\n")), 1);
        ASSERT_TRUE(WaitShellIdle());
    }
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(CommandsOf(First), (std::vector<Word>{133, 165}));
    WithSims([&] {
        EXPECT_EQ(First->Setting(13), 4.0f);
        EXPECT_EQ(First->Setting(45), 270.0f);
    });

    // A dead zone longer than the probe: the check refuses and nothing goes out.
    dialogs.Clear();
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    ClearCommandLogs();
    {
        TOwnedPtr<TDeviceParameterEditorForm> editor = CreateOwned<TDeviceParameterEditorForm>(Shell.get(), Device(0));
        editor->LoadFromFile(true, writeFile("bad.txt", "P06_VALUE=5900\r\nP13_VALUE=1\r\n"));
        ASSERT_TRUE(WaitShellIdle());
    }
    EXPECT_TRUE(CommandsOf(First).empty());
    ASSERT_FALSE(dialogs.MessageTexts().isEmpty());
    EXPECT_TRUE(dialogs.MessageTexts().last().startsWith("The specified dead zone is not correct!"))
        << dialogs.MessageTexts().join('|').toStdString();
}

// The TM450's own editor downloads a file's table with its settings; a file without the pair count leaves
// the device's table alone.
TEST_F(TM450E2ETest, TheTM450EditorDownloadsTheFilesTable)
{
    // The error current is 22 mA: the error delay is a setting of the device's, which a file may write.
    WithSims([&] { First->SetSetting(12, 1); });
    Driver(0)->PrepareStartInfoBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_ReadSettings));
    WithSims([&] { First->Points() = {{100, 1}, {200, 2}, {300, 3}}; });
    QTemporaryDir dir;
    const auto writeFile = [&dir](const char* aName, int aCount, const QByteArray& aBody) {
        QFile file(dir.filePath(QLatin1String(aName)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[TypeID=236]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=" + QByteArray::number(aCount)
                   + "\r\n" + aBody);
        return file.fileName();
    };
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    {
        TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
            CreateOwned<TDevQelTM450ParameterEditorForm>(Shell.get(), Device(0));
        EXPECT_EQ(editor->LoadFromFile(true, writeFile("delay.txt", 1, "P13_VALUE=4\r\n")), 1);
        ASSERT_TRUE(WaitShellIdle());
    }
    WithSims([&] {
        EXPECT_EQ(First->Setting(13), 4.0f);
        EXPECT_EQ(First->Points().size(), 3u);
    });

    dialogs.Clear();
    dialogs.AnswerMessage(mrYes);
    {
        TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
            CreateOwned<TDevQelTM450ParameterEditorForm>(Shell.get(), Device(0));
        EXPECT_EQ(editor->LoadFromFile(true, writeFile("table.txt", 5,
                                                       "P21_VALUE=2\r\nP200_VALUE=150\r\nP201_VALUE=10\r\n"
                                                       "P202_VALUE=900\r\nP203_VALUE=70\r\n")),
                  1);
        ASSERT_TRUE(WaitShellIdle());
    }
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    WithSims([&] {
        ASSERT_EQ(First->Points().size(), 2u);
        EXPECT_EQ(First->Points()[1].second, 70.0f);
    });
}

// The recorder runs the TM450's recording batch: after one pass the settings, the volume table and the
// oscilloscope picture are read and valid; a device without volume table or oscilloscope blocks leaves those
// groups marked not valid and the recording goes on.
TEST_F(TM450E2ETest, TheRecordingBatchReadsEveryGroupOrMarksItNotValid)
{
    int passes = 0;
    Shell->OnRecordingFirstCycleEnd = [&](TObject*) { ++passes; };
    std::vector<bool> stops;
    Shell->OnRecordingStop = [&](TObject*, bool error) { stops.push_back(error); };
    ASSERT_TRUE(Shell->StartRecordingNow(0, 1, 0));
    ASSERT_TRUE(WaitFor([&] { return passes == 1; }));
    Shell->StopRecording(-1, false);
    ASSERT_TRUE(WaitFor([&] { return !Shell->RecordingIsProgress(); }));
    ASSERT_TRUE(WaitShellIdle());
    EXPECT_EQ(stops, std::vector<bool>{false});
    EXPECT_TRUE(Params(0)->Valid());
    EXPECT_TRUE(Driver(0)->VMT_Table()->Valid());
    EXPECT_EQ(Driver(0)->VMT_Table()->GetTableSize(), 3);
    TOscilloscopeDataHolderForOrvix* osc = Driver(0)->OscilloscopeORVIX();
    EXPECT_TRUE(osc->Valid());
    EXPECT_EQ(osc->BlocksNumber(), 5);
    EXPECT_FLOAT_EQ(osc->OtherParamInfo().TankHeight_P5, 6.0f);
    WithSims(
        [&] { EXPECT_EQ(First->LastAskedGain(), Byte(First->Setting(22))) << "the device's own level-pulse gain"; });

    // No volume table and no oscilloscope blocks.
    WithSims([&] {
        First->Points().clear();
        First->SetBlockCount(0);
    });
    passes = 0;
    ASSERT_TRUE(Shell->StartRecordingNow(0, 1, 0));
    ASSERT_TRUE(WaitFor([&] { return passes == 1; }));
    Shell->StopRecording(-1, true);
    ASSERT_TRUE(WaitShellIdle());
    EXPECT_FALSE(Driver(0)->VMT_Table()->Valid());
    EXPECT_FALSE(osc->Valid());
    EXPECT_TRUE(Params(0)->Valid());
}

// A device that reports more volume table points than a TM450 holds: the table takes 20, the log says why,
// and a later write does not cut the device's table to the 20 it was never asked to drop.
TEST_F(TM450E2ETest, AnOverlongVolumeTableIsCutWithAWarningAndNotShrunkBehindTheUsersBack)
{
    WithSims([&] {
        First->Points().assign(25, {1.0f, 2.0f});
        First->SetReportedPointCount(25);
    });
    Driver(0)->PrepareVMTReadBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_GETVMT));
    EXPECT_EQ(Driver(0)->VMT_Table()->GetTableSize(), 20);
    EXPECT_EQ(Log.Count(QStringLiteral("WARNING|The device reported 25 volume table points; only 20 are used.")), 1);

    Driver(0)->PrepareVMTWriteBatch();
    ASSERT_NO_FATAL_FAILURE(Run(0, sys_stat_SendVMT));
    const std::vector<Word> sent = CommandsOf(First);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(141)), 20);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(143)), 0);
    std::size_t points = 0;
    WithSims([&] { points = First->Points().size(); });
    EXPECT_EQ(points, 25u);
}
