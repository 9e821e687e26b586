// The record file viewer's pages built on the TM450's windows, fed from a recording: the measured values
// with the level flags, the status bytes, and the programming window on the records' parameter lists that
// never reads from or writes to a device.
#include "progwindows/RecordingVQelTM450Pages.h"

#include "drivers/TM450_AStatusErrors.h"
#include "foundation/DeviceIdentData.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "drivers/HARTQelTM450.h"
#include "service/VMTContainer.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends_ui/RecordingTestSupport.h"
#include "trends_ui/RecordingViewerScript.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

namespace {

// Each test records a few samples from a simulated device to a temporary file, opens that file in
// the record viewer, and checks the measured values, status or programming page that the viewer's
// actions show. The fixture's Recording writes the file and returns its path, and Viewer opens it
// and hands back the form that owns the reader and its records. Tests then trigger an action and
// move between records with SelectRow, which drives what the open page shows. Page registration
// outlives a single test, so it is set before each one and emptied afterwards.
class RecordingViewerPagesTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterRecordingViewerTM450Pages(); }
    void TearDown() override
    {
        // An empty registration takes the TM450 pages out again, so a later test in the same
        // process starts without them.
        RegisterRecordingViewerPages({});
        // A message box that no test scripted fails the test here, even if all of its own checks
        // passed.
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    // Samples a minute apart with the level status of each; the linearisation table changes before the second.
    QString Recording(const std::vector<Byte>& LevelStatus)
    {
        const QString path = Dir.filePath(QStringLiteral("rec.dat"));
        // Set before recording starts, so that the tag goes into the file; the captions and the
        // private driver's identity are checked against it later.
        Dev.Driver()->DeviceIdentData()->SetTag(QStringLiteral("TANK-7"));
        Dev.SetSample(1.5f, LevelStatus[0]);
        auto form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, Dev.Device.get());
        form->SetFilePath(path);
        form->SetPeriod(2, 0);
        form->StartClick();
        form->ReallyStartRecording();
        // Sixty one-second ticks bring one further record at the period set above, so three
        // statuses give rows at 10:00:00, 10:01:00 and 10:02:00. A change of the period needs a
        // change of this count.
        for (size_t sample = 1; sample < LevelStatus.size(); ++sample)
            for (int i = 0; i < 60; ++i) {
                Clock.Seconds(1);
                // The new values go in at the first second of the minute, well before the record
                // at its end is taken. Sample 1 reads 1.5 + 1 = 2.5 and sample 2 reads 3.5.
                if (i == 0) {
                    Dev.SetSample(1.5f + sample, LevelStatus[sample]);
                    // This one change decides which records carry a configuration: record 0 has
                    // the starting one, record 1 the changed one, and record 2 none. The
                    // programming page tests rely on that pattern.
                    if (sample == 1)
                        Dev.Driver()->VMT_Table()->AddNewItem(100, 10, QString());
                }
                form->SampleTimerTick();
            }
        form->StopClick();
        return path;
    }
    TOwnedPtr<TTM450RecordingViewerForm> Viewer(const QString& Path)
    {
        // The answer has to be scripted before OpenFile, which asks its question while it runs.
        AnswerStartLoading(Dialogs);
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, Dir.filePath("settings.ini"));
        viewer->SetMoreInfoShowAuto(false);
        // A helper that returns a value cannot use ASSERT, so a failed open is reported with the
        // reader's error text and the viewer is still returned.
        EXPECT_TRUE(viewer->OpenFile(Path)) << viewer->Reader()->ErrorText().toStdString();
        return viewer;
    }

    TRecordingClock Clock;
    TRecordingDevice Dev;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

TEST_F(RecordingViewerPagesTest, TheMeasuredValuesPageShowsTheRecordAndItsLevelFlags)
{
    // Level lost with tank empty, then tank full alone, then nothing.
    auto viewer = Viewer(Recording({0x06, 0x01, 0x00}));
    viewer->Action("Action_ShowMeasValues")->trigger();
    ASSERT_TRUE(viewer->IsMeasWindowVisible());
    // The cast proves that the viewer built the registered TM450 page and not some other form.
    auto* page = dynamic_cast<TRecordingVQelTM450MeasWForm*>(viewer->MeasForm());
    ASSERT_NE(page, nullptr);
    // The device that made the recording, its id read back from its serial number.
    EXPECT_EQ(page->Caption(), "Record Viewer - [45.EC.000451] TANK-7");
    EXPECT_FALSE(page->findChild<QLabel*>("PollingLed")->isVisible());

    // The status is a set of bits: 0x06 is 0x04 (Level Lost) plus 0x02 (Tank Empty), and 0x01 is
    // Tank Full. Row 0 joins both names and turns yellow, while Tank Full alone keeps the normal
    // colour.
    const struct {
        int Row;
        const char* Status;
        TColor Color;
        const char* Time;
        const char* Pv;
    } cases[] = {
        {0, "Level Lost, Tank Empty", clYellow, "10:00:00", "1.500"},
        {1, "Tank Full", clBtnFace, "10:01:00", "2.500"},
        {2, "", clBtnFace, "10:02:00", "3.500"},
    };
    for (const auto& c : cases) {
        viewer->SelectRow(c.Row);
        EXPECT_EQ(page->StatusStaticText()->text(), c.Status) << c.Row;
        EXPECT_EQ(page->PrimaryValueStaticText()->toolTip(), c.Status) << c.Row;
        EXPECT_EQ(page->LevelColor(), c.Color) << c.Row;
        EXPECT_EQ(page->LastUpdateStaticText()->text(), c.Time) << c.Row;
        // Only the start is compared, so whatever text follows the digits does not matter.
        EXPECT_TRUE(page->PrimaryValueStaticText()->text().startsWith(c.Pv)) << page->PrimaryValueStaticText()->text().toStdString();
    }
    // Closing unticks the action and keeps the page.
    page->Close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewer->Action("Action_ShowMeasValues")->isChecked());
    EXPECT_EQ(viewer->MeasForm(), page);
}

TEST_F(RecordingViewerPagesTest, TheStatusPageShowsTheRecordsBytesAndStaysWhenClosed)
{
    auto viewer = Viewer(Recording({0x04, 0x00, 0x00}));
    viewer->Action("Action_ShowStatus")->trigger();
    ASSERT_TRUE(viewer->IsStatusWindowVisible());
    // No row has been selected yet; the page opens on the first record by itself, as the checks on
    // item 0 below show.
    auto* page = dynamic_cast<TRecordingVQelTM450DeviceStatusANDErrorForm*>(viewer->StatusForm());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), "Record Viewer - Device status...");
    EXPECT_FALSE(page->RefreshGomb()->isVisible());
    // A narrow page, but every bit's text shows whole ("Reference Not Found", "Positive Voltage Error").
    QCoreApplication::processEvents();
    // Upper bound for the width: the smallest layout plus the room for the title. The lower bound,
    // the title alone, is checked after the lists.
    EXPECT_LE(page->width(), page->minimumSizeHint().width() + WindowTitleWidth(page));
    for (int g = 0; g < 7; ++g)
        for (int i = 0; i < page->BitList(g)->count(); ++i) {
            QListWidget* list = page->BitList(g);
            QStyleOptionViewItem option;
            // Takes the font and style state from the list itself, so the width is measured as the
            // list would draw it.
            option.initFrom(list);
            const int needed = list->itemDelegate()->sizeHint(option, list->model()->index(i, 0)).width();
            // The item's left edge plus its wanted width must end inside the visible area: an item
            // starting at 2 that wants 120 needs a viewport of at least 122.
            EXPECT_LE(list->visualItemRect(list->item(i)).left() + needed, list->viewport()->width())
                << list->item(i)->text().toStdString();
        }
    EXPECT_GE(page->width(), WindowTitleWidth(page)) << "the title shows whole";
    SaveShotIfAsked(page, QStringLiteral("record-viewer-status-window.png"));
    TRecordingRecordItems* items = viewer->Reader()->RecordingItemsHolder();
    // Compares pointers, not contents: the page works on the record's own status object, so it
    // depends on the records staying alive.
    EXPECT_EQ(page->DeviceErrorAndStatusHolder(), items->GetItem(0)->DataData()->MarkersValues());
    // Status 0x04 has only bit 2 set, which is item 2 of the first list.
    EXPECT_EQ(page->BitList(0)->item(2)->checkState(), Qt::Checked) << "Level Lost of the first record";
    viewer->SelectRow(1);
    EXPECT_EQ(page->DeviceErrorAndStatusHolder(), items->GetItem(1)->DataData()->MarkersValues());
    EXPECT_EQ(page->BitList(0)->item(2)->checkState(), Qt::Unchecked);

    // The live window frees itself after its close; the page stays for the next tick of its action.
    page->Close();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer->StatusForm(), page);
    EXPECT_FALSE(viewer->Action("Action_ShowStatus")->isChecked());
    viewer->Action("Action_ShowStatus")->trigger();
    EXPECT_TRUE(page->isVisible());

    // A new file: the page lets go of the old records' status.
    ASSERT_TRUE(viewer->OpenFile(Recording({0x00, 0x00})));
    // A pointer kept here would still refer to a record of the previous file.
    EXPECT_EQ(page->DeviceErrorAndStatusHolder(), nullptr);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(RecordingViewerPagesTest, TheProgrammingPageShowsTheConfigurationsAndNeverTalksToADevice)
{
    auto viewer = Viewer(Recording({0x00, 0x00, 0x00}));
    ASSERT_EQ(viewer->RowText(1, 2), "true") << "the table changed before the second sample";
    TRecordingRecordItems* items = viewer->Reader()->RecordingItemsHolder();

    viewer->SelectRow(1);
    viewer->Action("Action_ShowParametersAndSettings")->trigger();
    ASSERT_TRUE(viewer->IsParameterSettingsWindowVisible());
    auto* page = dynamic_cast<TRecordingVQelTM450PrgWForm*>(viewer->ProgForm());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Owner(), viewer->HartEngine()) << "the private driver owns the page";
    EXPECT_TRUE(page->Caption().startsWith("Record Viewer - Device Settings..."));
    // The page uses the parameter list of the selected record itself, not a list of its own.
    EXPECT_EQ(page->ParameterHolder(), items->GetItem(1)->ConfigData()->Parameters());
    EXPECT_TRUE(page->OffLineModeAktiv());
    EXPECT_FALSE(page->findChild<QPushButton*>("MentesGomb")->isVisible()) << "no Send";
    EXPECT_FALSE(page->EnabledUserSecurityLevelChange());
    EXPECT_FALSE(page->DownloadDeviceSettingsButtonOn());
    // The identity of the file went to the private driver.
    EXPECT_EQ(viewer->HartEngine()->DeviceIdentData()->TypeID(), 236);
    EXPECT_EQ(viewer->HartEngine()->DeviceIdentData()->Tag(), "TANK-7");
    // The pair (100, 10) was added before sample 1, so an entry here shows that the selected
    // record's table reached the private driver.
    EXPECT_NE(viewer->HartEngine()->VMT_Table()->Items(0), nullptr) << "the record's table";

    // Sending answers false and builds nothing; nothing counts as changed.
    EXPECT_FALSE(page->IsSettingsChanged());
    EXPECT_FALSE(page->PrepareWrite());
    // The button is hidden, so its handler is called directly; the empty batch list then shows
    // that no command was queued.
    page->MentesGombClick();
    EXPECT_TRUE(viewer->HartEngine()->IsBatchListEmpty());

    // A record without a configuration leaves the page; one with shows its list.
    viewer->SelectRow(2);
    // Row 2 has no configuration, so the page keeps the list of record 1 and does not go blank.
    EXPECT_EQ(page->ParameterHolder(), items->GetItem(1)->ConfigData()->Parameters());
    viewer->SelectRow(0);
    EXPECT_EQ(page->ParameterHolder(), items->GetItem(0)->ConfigData()->Parameters());

    // Closing it unticks the action; a new file takes the page with the old records.
    page->Close();
    EXPECT_FALSE(viewer->Action("Action_ShowParametersAndSettings")->isChecked());
    ASSERT_TRUE(viewer->OpenFile(Recording({0x00, 0x00})));
    // Unlike the status page, which is only hidden, this page is gone after the new file opens, so
    // the local page pointer must not be used from here on.
    EXPECT_EQ(viewer->ProgForm(), nullptr);
}

TEST_F(RecordingViewerPagesTest, TheProgrammingPagesButtonsActOnTheRecordOrAreDisabled)
{
    // Descriptor and message must be set before Recording runs, since the page can show only what
    // the file holds. Recording sets the tag itself.
    Dev.Driver()->DeviceIdentData()->SetDescriptor(QStringLiteral("NORTH SILO"));
    Dev.Driver()->DeviceIdentData()->SetMessages(QStringLiteral("RECORDED MESSAGE"));
    auto viewer = Viewer(Recording({0x00, 0x00, 0x00}));
    viewer->SelectRow(1);
    viewer->Action("Action_ShowParametersAndSettings")->trigger();
    auto* page = dynamic_cast<TRecordingVQelTM450PrgWForm*>(viewer->ProgForm());
    ASSERT_NE(page, nullptr);

    // The identity shows what the recording holds and takes no typing: its "Refresh" buttons have nothing to do.
    TDevIDAndInfo_Frame* identity = page->DevIDAndInfo_Frm();
    ASSERT_NE(identity, nullptr);
    const struct
    {
        const char* Edit;
        const char* Refresh;
        const char* Recorded;
    } refreshes[] = {{"TagEdit", "ReadTagAndDescriptorGomb", "TANK-7"},
                     {"DesctriptorEdit", "ReadTagAndDescriptorGomb", "NORTH SILO"},
                     {"MessageEdit", "ReadMessageGomb", "RECORDED MESSAGE"}};
    for (const auto& r : refreshes) {
        auto* edit = identity->findChild<QLineEdit*>(r.Edit);
        auto* refresh = identity->findChild<QPushButton*>(r.Refresh);
        ASSERT_TRUE(edit && refresh) << r.Edit;
        EXPECT_EQ(edit->text(), r.Recorded) << r.Edit;
        EXPECT_TRUE(edit->isReadOnly()) << r.Edit;
        EXPECT_FALSE(refresh->isEnabled()) << r.Refresh;
    }

    // What would search with, read from or write to a device is disabled, also after another record.
    const QStringList deviceActions = {"InputDistanceSearchGomb",
                                       "SearchProbeLengthAutoGomb",
                                       "AutoProbeLengthSaveGomb",
                                       "ThresholdModifyAmplitudeGomb",
                                       "MukodesiModModifyGomb",
                                       "ShowOscilloscopeWindowGomb",
                                       "VMT_LekerGomb",
                                       "VMT_ElkuldGomb",
                                       "VMT_DelAllGomb",
                                       "ClearUserPasswordGomb",
                                       "SetUserPasswordGomb",
                                       "ResetSelectedParametersGomb",
                                       "ModifyServiceSettingsGomb",
                                       "WriteRangeGomb",
                                       "ReadOutputGomb",
                                       "WriteDampingGomb"};
    // Rows 1 and 0 are the two with a configuration, so moving to row 0 makes the page load
    // another list, which could switch buttons on again.
    for (int row : {1, 0}) {
        viewer->SelectRow(row);
        for (const QString& name : deviceActions) {
            // Collects all buttons of that name, since more than one frame may have it. The check
            // for an empty list keeps a renamed button from passing unnoticed through a loop that
            // never runs.
            const QList<QPushButton*> buttons = page->findChildren<QPushButton*>(name);
            EXPECT_FALSE(buttons.isEmpty()) << name.toStdString();
            for (QPushButton* button : buttons)
                EXPECT_FALSE(button->isEnabled()) << name.toStdString() << " after row " << row;
        }
    }
    EXPECT_TRUE(viewer->HartEngine()->IsBatchListEmpty());
}

TEST_F(RecordingViewerPagesTest, TheProgrammingPageWaitsForARecordWithAConfiguration)
{
    auto viewer = Viewer(Recording({0x00, 0x00, 0x00}));
    // Selecting the record without a configuration first means that the action finds nothing to
    // show: it stays ticked, and the page is built only when row 1 is selected.
    viewer->SelectRow(2);
    viewer->Action("Action_ShowParametersAndSettings")->trigger();
    EXPECT_TRUE(viewer->Action("Action_ShowParametersAndSettings")->isChecked());
    EXPECT_EQ(viewer->ProgForm(), nullptr) << "no configuration in this record";
    viewer->SelectRow(1);
    ASSERT_NE(viewer->ProgForm(), nullptr);
    EXPECT_TRUE(viewer->IsParameterSettingsWindowVisible());
}

TEST_F(RecordingViewerPagesTest, TheViewerFreesItsPrivateDriverWithThePageTheDriverOwns)
{
    // A driver stays out of its owner's component list, so the viewer's going alone does not free it.
    struct TGoneProbe : TComponent
    {
        using TComponent::TComponent;
        // Holds addresses for comparison only; the objects behind them are being destroyed and
        // must not be used.
        std::vector<TComponent*> Gone;
        void Notification(TComponent* AComponent, TOperation Operation) override
        {
            TComponent::Notification(AComponent, Operation);
            if (Operation == opRemove)
                Gone.push_back(AComponent);
        }
    };
    auto probe = CreateOwned<TGoneProbe>(nullptr);
    auto viewer = Viewer(Recording({0x00, 0x00}));
    viewer->SelectRow(0);
    viewer->Action("Action_ShowParametersAndSettings")->trigger();
    ASSERT_NE(viewer->ProgForm(), nullptr);
    // Fetched while the viewer still exists, as it cannot be asked for its driver after the reset.
    THART_QelTM450* driver = viewer->HartEngine();
    ASSERT_NE(driver, nullptr);
    // Asks the driver to tell the probe when it is destroyed. The probe is neither its owner nor
    // its child, so without this it would hear nothing.
    probe->FreeNotification(driver);
    viewer.reset();
    // Exactly one entry is expected: the driver was freed, and freed once. The page does not
    // appear because the probe registered with the driver alone.
    EXPECT_EQ(probe->Gone, std::vector<TComponent*>{driver});
}
