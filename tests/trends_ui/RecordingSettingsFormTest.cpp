// The recording settings window as the node window drives it: the start asks first, starts now or waits for
// its start time, and reports a refused start; the recorder tells it when the recording really starts and
// stops.
#include "trends/ui/RecordingSettingsForms.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

struct TWatch
{
    QStringList Calls;
    bool Enabled = true;
    bool Starts = true;
    std::vector<TRecordingProgressState> States;

    void Bind(TRecordingSettingsForm* Form)
    {
        Form->OnStartRecordingIsEnabled = [this](TObject*, TRecordModeType mode, TRecordStartMode start, bool& ok) {
            Calls << QStringLiteral("enabled %1 %2").arg(int(mode)).arg(int(start));
            ok = Enabled;
        };
        Form->OnStartRecording = [this](TObject*, TRecordModeType mode, bool& ok) {
            Calls << QStringLiteral("start %1").arg(int(mode));
            ok = Starts;
        };
        Form->OnStartRecordingWaitWhileStartTimerElapsed = [this](TObject*, TRecordModeType mode, bool& ok) {
            Calls << QStringLiteral("wait %1").arg(int(mode));
            ok = Starts;
        };
        Form->OnStartTimerElapsed = [this](TObject*, TRecordModeType, bool& ok) {
            Calls << QStringLiteral("trigger");
            ok = Starts;
        };
        Form->OnStopRecording = [this](TObject*) { Calls << QStringLiteral("stop"); };
        Form->OnStartError = [this](TObject*) { Calls << QStringLiteral("error"); };
        Form->OnRecordingProgress = [this](TObject*, TDateTime, TDateTime, TRecordingProgressState state) {
            States.push_back(state);
        };
    }
};

} // namespace

TEST(RecordingSettingsForm, StartNowAndStop)
{
    auto form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, nullptr);
    TWatch watch;
    watch.Bind(form.get());
    EXPECT_EQ(form->DeviceIndexID(), -1);
    form->SetRecordModeType(rMode_SilentBackGround);
    form->SetOptionsIndex(1);
    EXPECT_EQ(form->OptionsIndex(), 1);
    form->StartClick();
    EXPECT_EQ(watch.Calls, (QStringList{"enabled 1 0", "start 1"}));
    EXPECT_TRUE(form->RecordingProgress());
    EXPECT_FALSE(form->RecordingReally());
    form->ReallyStartRecording();
    EXPECT_TRUE(form->RecordingReally());
    form->StopClick();
    EXPECT_EQ(watch.Calls.last(), "stop");
    form->ReallyStopRecording();
    EXPECT_FALSE(form->RecordingProgress());
    EXPECT_EQ(watch.States, (std::vector<TRecordingProgressState>{rsSampledStart, rsStop}));
}

TEST(RecordingSettingsForm, StartAtATimeAndRefusals)
{
    auto form = CreateOwned<TRecordingSettingsForm>(nullptr, nullptr);
    TWatch watch;
    watch.Bind(form.get());
    form->SetStartAt(true, Now() + 1);
    form->StartClick();
    EXPECT_EQ(watch.Calls, (QStringList{"enabled 0 1", "wait 0"}));
    EXPECT_EQ(watch.States, std::vector<TRecordingProgressState>{rsWaitForStartTimeDate});
    form->StartTimerElapsed();
    EXPECT_EQ(watch.Calls.last(), "trigger");
    form->ReallyStopRecording();

    // Nobody may start: nothing more is asked. A start the recorder refuses is reported.
    watch.Calls.clear();
    watch.Enabled = false;
    form->SetStartAt(false, 0);
    form->StartClick();
    EXPECT_EQ(watch.Calls, QStringList{"enabled 0 0"});
    watch.Enabled = true;
    watch.Starts = false;
    form->StartClick();
    EXPECT_EQ(watch.Calls.last(), "error");
    EXPECT_FALSE(form->RecordingProgress());
}
