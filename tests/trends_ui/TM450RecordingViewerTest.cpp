// The record file viewer: opening files, the record list, playback with a hand-driven timer (end and top
// messages, repeat, the start index rules, steps), the speed table and the INI keys.
#include "RecordingTestSupport.h"
#include "RecordingViewerScript.h"

#include "drivers/HARTQelTM450.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/IniFiles.h"
#include "platform/UserLocale.h"
#include "support/ScriptedDialogs.h"
#include "support/QStringPrinter.h"
#include "support/ShownTexts.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/RecordingVOscilloscopeFormU.h"
#include "trends/ui/RecordingVQelTM450MarkersForms.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends/ui/RecordingViewerDialogs.h"
#include "trends/ui/RecordingViewerPages.h"
#include "trends/ui/RecordingVVMTForms.h"
#include "service/VMTContainer.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Notes the components freed while it watches them.
class TFreeWatch : public TComponent
{
public:
    TFreeWatch() : TComponent(nullptr) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        // The inherited handling still has to run; the override adds no more than a note of the
        // removal.
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            Gone.push_back(AComponent);
    }
    // Addresses for comparison only: the objects behind them are being destroyed or already gone,
    // so they must not be dereferenced.
    std::vector<TComponent*> Gone;
};

class TM450RecordingViewerTest : public ::testing::Test
{
protected:
    // A recording of aRecords samples one minute apart.
    QString Recording(int aRecords, bool aOscilloscope = true)
    {
        // The name carries both arguments, so Recording(3) writes rec31.dat and Recording(3,
        // false) writes rec30.dat, and the two can lie side by side in one directory.
        const QString path = Dir.filePath(QStringLiteral("rec%1%2.dat").arg(aRecords).arg(aOscilloscope));
        auto form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, Dev.Device.get());
        // Option 1 records the oscilloscope picture along with the values, option 0 leaves it out.
        form->SetOptionsIndex(aOscilloscope ? 1 : 0);
        form->SetFilePath(path);
        form->SetPeriod(2, 0);
        form->StartClick();
        // The start takes two calls here, the click and then the start proper, and the first
        // sample belongs to it. The ticks below add the others.
        form->ReallyStartRecording();
        // The first record needs no ticks, so the loop covers the gaps between records: three
        // records take 2 * 60 = 120 ticks, with samples at 0, 60 and 120 seconds.
        for (int i = 0; i < (aRecords - 1) * 60; ++i) {
            // The clock moves before the tick. The other way round the last tick would see second
            // 119 of 120 and the last sample would be missing.
            Clock.Seconds(1);
            form->SampleTimerTick();
        }
        // The clock is not turned back afterwards: after Recording(3) it stands two minutes later,
        // and a further recording in the same test starts from there.
        form->StopClick();
        return path;
    }
    // Makes a viewer that is ready for OpenFile. Without an INI path the viewers of one test share
    // settings.ini in the test's own directory.
    TOwnedPtr<TTM450RecordingViewerForm> Viewer(const QString& Ini = QString())
    {
        // The constructor runs the start-loading dialog modally, so its answer has to be in place
        // before the viewer is made.
        AnswerStartLoading(Dialogs);
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, Ini.isEmpty() ? Dir.filePath("settings.ini") : Ini);
        // Otherwise a successful OpenFile would bring up the "More info..." dialog, for which the
        // tests using this helper set no answer.
        viewer->SetMoreInfoShowAuto(false);
        return viewer;
    }
    // Ticks the play timer by hand, up to Ticks times or until playback stops it, and returns the
    // row selected after each tick. The tick that ends playback counts too, so the final row
    // appears twice: from row 7 of ten rows the result is 8, 9, 9.
    std::vector<int> Play(TTM450RecordingViewerForm* V, int Ticks)
    {
        std::vector<int> rows;
        for (int i = 0; i < Ticks && V->PlayTimerRunning(); ++i) {
            V->PlayTimerTick();
            rows.push_back(V->SelectedRow());
        }
        return rows;
    }

    // Members are built in this order and destroyed in reverse, so the manual clock is already in
    // force when the device is made and stays so until the device is gone.
    TRecordingClock Clock;
    TRecordingDevice Dev;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

TEST(PlayBackSpeed, TableAndRefusals)
{
    // Both ends of the range 1 to 20 are tried together with their neighbours: 0 and 21 are no
    // speeds and give the interval 0. A higher speed means a shorter interval in milliseconds.
    const std::pair<int, Cardinal> cases[] = {{1, 10000}, {6, 1500}, {7, 1000}, {10, 700}, {16, 100}, {20, 10}, {0, 0}, {21, 0}};
    for (const auto& [speed, interval] : cases)
        EXPECT_EQ(PlayBackSpeedInterval(speed), interval) << speed;
}

TEST_F(TM450RecordingViewerTest, OpensARecordingAndListsItsRecords)
{
    const QString path = Recording(3);
    auto viewer = Viewer();
    EXPECT_EQ(viewer->FileTypeText(), "-");
    ASSERT_TRUE(viewer->OpenFile(path));
    EXPECT_EQ(viewer->FileTypeText(), "Record data file");
    EXPECT_NE(viewer->CreateDateText(), "-");
    ASSERT_EQ(viewer->RowCount(), 3);
    // "File path:" shows the file opened; it takes no typing, Tab passes it over and it looks read-only.
    auto* pathField = viewer->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"));
    ASSERT_NE(pathField, nullptr);
    EXPECT_EQ(pathField->text(), path);
    EXPECT_TRUE(pathField->isReadOnly());
    // The focus policy is a set of bits; with the Tab bit clear the field can still be clicked,
    // for instance to copy the path.
    EXPECT_FALSE(pathField->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(pathField->palette().color(QPalette::Base), pathField->palette().color(QPalette::Window));
    EXPECT_EQ(viewer->SelectedRow(), 0);
    // Column 0 numbers the records from zero, the same as the row index.
    EXPECT_EQ(viewer->RowText(1, 0), "1");
    // The user's long date and short time.
    EXPECT_EQ(viewer->RowText(1, 1), DateTimeToStr(EncodeDateTime(2026, 12, 12, 10, 1, 0, 0)));
    // Column 2 tells whether the record carries configuration data. The first one does; the third
    // was taken with nothing changed since and does not.
    EXPECT_EQ(viewer->RowText(0, 2), "true");
    EXPECT_EQ(viewer->RowText(2, 2), "false");
    // The markers page is filled by the load itself, before anybody has opened it.
    EXPECT_EQ(viewer->MarkersForm()->RecordCount(), 3);
    EXPECT_TRUE(viewer->Action("Action_ShowOscilloscope")->isEnabled());
    viewer->Action("Action_ShowOscilloscope")->trigger();
    ASSERT_NE(viewer->OscilloscopeForm(), nullptr);
    // The page shows the reader's own object, not a copy, as the equal pointers prove. The records
    // must therefore live as long as a page points to them.
    EXPECT_EQ(viewer->OscilloscopeForm()->OscDataHolder(),
              viewer->Reader()->RecordingItemsHolder()->GetItem(0)->DataData()->OscilloDatas());
    // Selecting another row is enough to point the open page to that record; it needs no second
    // trigger.
    viewer->SelectRow(2);
    EXPECT_EQ(viewer->OscilloscopeForm()->OscDataHolder(),
              viewer->Reader()->RecordingItemsHolder()->GetItem(2)->DataData()->OscilloDatas());

    // An unknown file leaves the loaded one.
    QFile csv(Dir.filePath("x.dat"));
    csv.open(QIODevice::WriteOnly);
    csv.write("a;b\r\n");
    csv.close();
    // The refusal message comes up inside OpenFile, so its answer has to be set first.
    Dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(viewer->OpenFile(csv.fileName()));
    EXPECT_EQ(Dialogs.Shown().back().Msg, "The file format is unknown!\r\nPlease select a different file!\r\nThe file \""
                                              + csv.fileName() + "\" is not a recording or a markers file.");
    EXPECT_EQ(viewer->RowCount(), 3);

    // Closed with ClearAndInitAtClose, it is empty again.
    viewer->SetClearAndInitAtClose(true);
    viewer->show();
    viewer->Close();
    // The reset happens within Close, and the viewer object lives on, so it can still be asked for
    // its state.
    EXPECT_EQ(viewer->RowCount(), 0);
    EXPECT_EQ(viewer->FileTypeText(), "-");
    EXPECT_EQ(viewer->CreateDateText(), "-");
    EXPECT_EQ(viewer->MarkersForm()->RecordCount(), 0);
}

TEST_F(TM450RecordingViewerTest, PlaybackRules)
{
    const QString path = Recording(10);
    auto viewer = Viewer();
    ASSERT_TRUE(viewer->OpenFile(path));
    ASSERT_EQ(viewer->RowCount(), 10);

    viewer->SelectRow(5);
    viewer->PlayForward();
    EXPECT_EQ(viewer->PlayState(), PMS_PlayForward);
    // No speed was set, so the default 7 applies, which the speed table turns into 1000 ms.
    EXPECT_EQ(viewer->PlayTimerInterval(), 1000u);
    // Stepping and opening are barred while the timer runs, so neither can change the row or the
    // records under the playback.
    EXPECT_FALSE(viewer->Action("Action_StepForward")->isEnabled());
    EXPECT_FALSE(viewer->Action("Action_OpenAndLoadFile")->isEnabled());
    Dialogs.AnswerMessage(mrOk);
    // The 20 is just an upper bound. From row 5 the first tick shows 6 and the fourth shows 9; the
    // fifth finds no further row, stays on 9, shows the message and stops the timer.
    EXPECT_EQ(Play(viewer.get(), 20), (std::vector<int>{6, 7, 8, 9, 9}));
    EXPECT_EQ(viewer->PlayState(), PMS_PlayStop);
    EXPECT_EQ(Dialogs.Shown().back().Msg, "Reached the end of the list!\r\nPlayback of the record data is ended.");
    // Playback that ends by itself leaves the actions as a click on Stop would.
    EXPECT_TRUE(viewer->Action("Action_Stop")->isChecked());

    // The last row selected: from 0, row 1 first; with repeat row 0 follows row 9.
    viewer->SetRepeatOn(true);
    viewer->PlayForward();
    // The previous run left row 9 selected. Row 0 serves as the start and is not shown at first,
    // so the first tick gives 1 and the ninth 9; the tenth wraps to 0.
    EXPECT_EQ(Play(viewer.get(), 11), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    // The speed changes the running timer at once.
    viewer->SetPlayBackSpeed(16);
    EXPECT_EQ(viewer->PlayTimerInterval(), 100u);
    EXPECT_TRUE(viewer->PlayTimerRunning());
    // With repeat on, playback has no end of its own and must be stopped by hand.
    viewer->Stop();
    EXPECT_FALSE(viewer->PlayTimerRunning());

    // Backward from row 0: the last row is the start, the one before it shows first.
    viewer->SetRepeatOn(false);
    viewer->SelectRow(0);
    viewer->PlayBackward();
    // The start index moves from 0 to 9 even with repeat off, and each tick steps before it shows,
    // hence 8 and then 7.
    EXPECT_EQ(Play(viewer.get(), 2), (std::vector<int>{8, 7}));
    viewer->Stop();
    viewer->SelectRow(1);
    viewer->PlayBackward();
    Dialogs.AnswerMessage(mrOk);
    // The first tick moves from row 1 to row 0. The second finds nothing above, stays on 0 and
    // ends the playback with the message, so three of the five ticks go unused.
    EXPECT_EQ(Play(viewer.get(), 5), (std::vector<int>{0, 0}));
    EXPECT_EQ(Dialogs.Shown().back().Msg, "We top the list!\r\nPlayback of the record data is ended.");

    // Steps; none past the ends.
    viewer->SelectRow(9);
    // From row 9 of 0 to 9 there is no next row: the step does nothing and, unlike playback, shows
    // no message.
    viewer->StepForward();
    EXPECT_EQ(viewer->SelectedRow(), 9);
    viewer->StepBackward();
    EXPECT_EQ(viewer->SelectedRow(), 8);
    viewer->SelectRow(0);
    viewer->StepBackward();
    EXPECT_EQ(viewer->SelectedRow(), 0);
    viewer->StepForward();
    EXPECT_EQ(viewer->SelectedRow(), 1);
    // Steps move the selection without starting playback.
    EXPECT_EQ(viewer->PlayState(), PMS_PlayStop);
}

TEST_F(TM450RecordingViewerTest, OneRecordWithAndWithoutRepeat)
{
    // One record means (1 - 1) * 60 = 0 ticks in the helper, so the file holds just the sample
    // taken at the start.
    const QString path = Recording(1);
    auto viewer = Viewer();
    ASSERT_TRUE(viewer->OpenFile(path));
    viewer->SetRepeatOn(true);
    viewer->PlayForward();
    // The single row is its own successor: each tick wraps from 0 to 0, and playback goes on
    // without a message.
    EXPECT_EQ(Play(viewer.get(), 3), (std::vector<int>{0, 0, 0}));
    viewer->Stop();
    viewer->SetRepeatOn(false);
    viewer->PlayForward();
    Dialogs.AnswerMessage(mrOk);
    // The rows do not matter here, since row 0 is the only one there is. What counts is that
    // playback ends within three ticks.
    Play(viewer.get(), 3);
    EXPECT_EQ(viewer->PlayState(), PMS_PlayStop);
    // The count covers the whole test, so it also shows that the run with repeat on gave no
    // message.
    EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
}

TEST_F(TM450RecordingViewerTest, SettingsAndTheCloseQuestion)
{
    const QString ini = Dir.filePath("viewer.ini");
    {
        // The inner block closes the file, so that its content is on the disk before the viewer
        // reads it.
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        f.write("[RecordFileViewer]\r\nPlayBackSpeed=25\r\nPlayBackRepeatOn=1\r\nMoreInfoShowAuto=0\r\n");
    }
    {
        // The viewer is made by hand because the Viewer helper switches MoreInfoShowAuto off
        // itself and would hide what the INI file sets.
        AnswerStartLoading(Dialogs);
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, ini);
        EXPECT_EQ(viewer->PlayBackSpeed(), 7) << "a speed outside 1..20 is ignored";
        EXPECT_TRUE(viewer->RepeatOn());
        EXPECT_FALSE(viewer->MoreInfoShowAuto());
        viewer->SetPlayBackSpeed(12);
        // A speed outside the range is refused by the setter just as it is in the INI file: the 12
        // set before stays.
        viewer->SetPlayBackSpeed(0);
        EXPECT_EQ(viewer->PlayBackSpeed(), 12);

        ASSERT_TRUE(viewer->OpenFile(Recording(2)));
        viewer->show();
        viewer->PlayForward();
        // The close question comes up because playback is running. Cancel keeps the window open
        // and the playback going.
        Dialogs.AnswerMessage(mrCancel);
        viewer->Close();
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->PlayState(), PMS_PlayForward);
        EXPECT_EQ(Dialogs.Shown().back().Msg, "Are you sure that you close the window?\r\nPlay the recording is in progress!");
    }
    // Read after the block has freed the viewer. By then the file holds 12 in place of 25,
    // although the close was cancelled.
    TMemIniFile file(ini);
    // The defaults 0 and false differ from the expected values, so a missing key cannot pass for a
    // saved one.
    EXPECT_EQ(file.ReadInteger("RecordFileViewer", "PlayBackSpeed", 0), 12);
    EXPECT_TRUE(file.ReadBool("RecordFileViewer", "PlayBackRepeatOn", false));
}

TEST_F(TM450RecordingViewerTest, MarkersFileFillsTheMarkersPage)
{
    // A markers file the window saved opens on the markers page.
    auto markers = CreateOwned<TQelTM450MarkersForm>(Dev.Device.get(), 1, 0);
    // A record is seven bytes, which is what the loop adds: six zero bytes and one that holds the
    // record's number. The times lie one second apart, 1 / 86400 of a day.
    markers->SetOneRecordSizeInByte(7);
    for (int i = 0; i < 4; ++i)
        markers->AddRecord(Clock.Value + i / 86400.0, QByteArray(6, '\0') + char(i));
    const QString path = Dir.filePath("m.dat");
    ASSERT_TRUE(markers->SaveToFile(path));
    auto viewer = Viewer();
    // The reader's own error text goes into the failure output, as the result alone would not tell
    // why the load failed.
    ASSERT_TRUE(viewer->OpenFile(path)) << viewer->Reader()->ErrorText().toStdString();
    EXPECT_EQ(viewer->FileTypeText(), "Markers file");
    EXPECT_EQ(viewer->MarkersForm()->RecordCount(), 4);
    // For a markers file the page opens by itself, with no action triggered.
    EXPECT_TRUE(viewer->IsMarkesWindowVisible());
    // The record list belongs to recordings, so a markers file leaves it empty.
    EXPECT_EQ(viewer->RowCount(), 0);
}

// A file the viewer refuses (of no known kind, cut short, a checksum that does not match its data, a
// markers file that does not load) leaves the recording shown exactly as it was: its records and rows, the
// selected row and the pages that show it, its path and creation date.
TEST_F(TM450RecordingViewerTest, ARefusedFileLeavesTheRecordingShown)
{
    const QString path = Recording(3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The intact bytes stay in memory, and the damaged files below are made from them. Each thus
    // differs from a good recording in one respect.
    const QByteArray good = file.readAll();
    file.close();
    // Writes a file into the test's directory and returns its path. The local QFile closes on
    // return, so the bytes are complete when the viewer opens the file.
    const auto write = [this](const char* Name, const QByteArray& Bytes) {
        QFile out(Dir.filePath(QString::fromLatin1(Name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Bytes);
        return out.fileName();
    };
    // One digit of a measured value changed.
    QByteArray changed = good;
    const qsizetype values = changed.indexOf("<MeasureValues");
    ASSERT_GT(values, 0);
    qsizetype digit = values;
    // Looks for the first digit after the start of the tag. The bound keeps the search inside the
    // data, and the assertion after it makes sure that a digit was found.
    while (digit < changed.size() && !(changed[digit] >= '0' && changed[digit] <= '9'))
        ++digit;
    ASSERT_LT(digit, changed.size());
    // A 7 becomes 8 and any other digit becomes 7, so the byte is sure to differ. The length and
    // the markup stay intact, which leaves the checksum to notice the change.
    changed[digit] = changed[digit] == '7' ? '8' : '7';
    // A markers file that announces one record more than it holds.
    auto markers = CreateOwned<TQelTM450MarkersForm>(Dev.Device.get(), 1, 0);
    markers->SetOneRecordSizeInByte(7);
    for (int i = 0; i < 4; ++i)
        markers->AddRecord(Clock.Value + i / 86400.0, QByteArray(6, '\0') + char(i));
    const QString markersPath = Dir.filePath("m.dat");
    ASSERT_TRUE(markers->SaveToFile(markersPath));
    QFile markersFile(markersPath);
    ASSERT_TRUE(markersFile.open(QIODevice::ReadOnly));
    const QByteArray markersBytes = markersFile.readAll();
    markersFile.close();
    // The short markers file is made by replacing this text. Were it not there, the replacement
    // would change nothing and the case would test a good file.
    ASSERT_TRUE(markersBytes.contains("<Record_Number>4<"));

    auto viewer = Viewer();
    viewer->show();
    // The files are opened through the action and its dialog here, as a user does it, and not by a
    // direct OpenFile.
    Dialogs.AnswerFile(path);
    viewer->Action("Action_OpenAndLoadFile")->trigger();
    ASSERT_EQ(viewer->RowCount(), 3);
    // The middle row is neither the first nor the last, so a selection that was reset by a refused
    // file would show.
    viewer->SelectRow(1);
    viewer->Action("Action_ShowOscilloscope")->trigger();
    ASSERT_NE(viewer->OscilloscopeForm(), nullptr);
    // Puts what the viewer shows into one text, so that a single comparison covers it and a
    // failure prints both states in full.
    const auto state = [&viewer] {
        QStringList rows;
        for (int i = 0; i < viewer->RowCount(); ++i)
            rows << viewer->RowText(i, 0) + "|" + viewer->RowText(i, 1) + "|" + viewer->RowText(i, 2);
        // Seventeen significant digits tell any two doubles apart, so even the smallest change of
        // the creation date would show.
        return (QStringList{viewer->FilePathText(), viewer->CreateDateText(), viewer->FileTypeText(),
                            QString::number(viewer->SelectedRow()),
                            QString::number(viewer->Reader()->RecordingItemsHolder()->GetCount()),
                            QString::number(viewer->MarkersForm()->RecordCount()),
                            QString::number(viewer->Action("Action_MoreInfo")->isEnabled()),
                            QString::number(viewer->Action("Action_ShowOscilloscope")->isEnabled()),
                            QString::number(viewer->Reader()->LoadedFileInfo()->CreateDate(), 'g', 17)}
                + rows)
            .join('\n')
            .toStdString();
    };
    // Taken once, before the first refusal. Every case is compared with this state and not with
    // the one its predecessor left.
    const std::string before = state();
    EXPECT_EQ(viewer->FilePathText(), path);
    EXPECT_NE(viewer->CreateDateText(), "-");
    EXPECT_EQ(viewer->OscilloscopeForm()->OscDataHolder(),
              viewer->Reader()->RecordingItemsHolder()->GetItem(1)->DataData()->OscilloDatas());

    // Megabytes of comment lines among the blocks: the parser drops them and the checksum does not see them,
    // but no recording of three samples is that large.
    QByteArray commented = good;
    QByteArray comments;
    // 6 << 20 is 6 * 1048576 = 6291456 bytes; the loop stops with the first line that reaches it.
    while (comments.size() < (6 << 20))
        comments += "<!-- a comment line that no recording holds, over and over again -->\n";
    // The comments go in before the closing tag of the root, so the file stays well-formed and its
    // size is the one thing wrong with it.
    commented.insert(commented.lastIndexOf("</Tarox_Record_Data_file>"), comments);
    // Each refusal names the file and what is wrong with it, under the message of the viewer.
    const auto line = [this](const char* Name, const QString& What) {
        return QStringLiteral("\r\nThe file \"") + Dir.filePath(QString::fromLatin1(Name)) + "\" " + What;
    };
    const QString unknown = "The file format is unknown!\r\nPlease select a different file!";
    // The files are written while this table is built, before the loop opens the first of them.
    // The message of a case has the viewer's general text first and the line about the file after
    // it.
    const struct
    {
        const char* Name;
        QString File;
        QString Message;
    } cases[] = {
        {"of no known kind", write("x.dat", "a;b\r\n"),
         unknown + line("x.dat", "is not a recording or a markers file.")},
        {"empty", write("e.dat", ""), unknown + line("e.dat", "is empty.")},
        {"another root", write("echo.dat", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<EchoInfoStorageHolderSettingsDataBlock/>"),
         unknown + line("echo.dat", "is not a recording or a markers file.")},
        {"cut short", write("cut.dat", good.left(good.size() / 2)),
         "Load error!" + line("cut.dat", "is cut short: it ends before its content does.")},
        {"checksum", write("changed.dat", changed),
         "Recording data load error!\r\nFiles CRC checksum error!"
             + line("changed.dat", "does not match its checksum: it was changed or damaged.")},
        {"too big", write("big.dat", commented),
         "Recording data load error!"
             + line("big.dat", "is too big (" + QLocale().formattedDataSize(commented.size()) + ") for a file of its kind.")},
        {"markers short of their number",
         write("short.dat", QByteArray(markersBytes).replace("<Record_Number>4<", "<Record_Number>5<")),
         "Markers data load error!\r\nError while loading data!\r\nThe load failed!"
             + line("short.dat", "is damaged: its content does not read.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // One round takes two answers in the order the dialogs appear: the file to open, then OK
        // for the refusal.
        Dialogs.AnswerFile(c.File);
        Dialogs.AnswerMessage(mrOk);
        viewer->Action("Action_OpenAndLoadFile")->trigger();
        EXPECT_EQ(Dialogs.Shown().back().Msg, c.Message);
        EXPECT_EQ(state(), before);
        // The pages still show the records, which still live.
        EXPECT_EQ(viewer->OscilloscopeForm()->OscDataHolder(),
                  viewer->Reader()->RecordingItemsHolder()->GetItem(1)->DataData()->OscilloDatas());
    }
    // The equal pointers in the loop could also come from a page nobody updates any more; a new
    // selection shows that the page still follows the list.
    viewer->SelectRow(2);
    EXPECT_EQ(viewer->OscilloscopeForm()->OscDataHolder(),
              viewer->Reader()->RecordingItemsHolder()->GetItem(2)->DataData()->OscilloDatas());

    // A file that loads replaces it.
    Dialogs.AnswerFile(markersPath);
    viewer->Action("Action_OpenAndLoadFile")->trigger();
    EXPECT_EQ(viewer->FilePathText(), markersPath);
    EXPECT_EQ(viewer->FileTypeText(), "Markers file");
    // The rows of the recording go and the four markers come, so nothing of the old file is mixed
    // with the new one.
    EXPECT_EQ(viewer->RowCount(), 0);
    EXPECT_EQ(viewer->MarkersForm()->RecordCount(), 4);
}

TEST_F(TM450RecordingViewerTest, TheOpenDialogOffersOnlyTheKindsTheViewerOpens)
{
    const QString path = Recording(3);
    auto viewer = Viewer();
    viewer->show();
    Dialogs.AnswerFile(path);
    viewer->Action("Action_OpenAndLoadFile")->trigger();
    ASSERT_EQ(viewer->RowCount(), 3);
    // Recording and markers files are ".dat"; a linearisation or parameter file would only be called unknown.
    const auto lastOpenDialog = [this] {
        for (auto it = Dialogs.Shown().rbegin(); it != Dialogs.Shown().rend(); ++it)
            if (it->Kind == sdkOpenFile)
                return *it;
        return TShownDialog{};
    };
    const QString filter = lastOpenDialog().Filter;
    EXPECT_TRUE(filter.contains("*.dat")) << filter.toStdString();
    for (const char* kind : {"*.lin", "*.par"})
        EXPECT_FALSE(filter.contains(QLatin1String(kind))) << filter.toStdString();

    // Such a file picked all the same ("Any file") is refused, and the recording stays: selecting and playing
    // still show its records.
    viewer->Action("Action_ShowOscilloscope")->trigger();
    ASSERT_NE(viewer->OscilloscopeForm(), nullptr);
    QFile lin(Dir.filePath("table.lin"));
    ASSERT_TRUE(lin.open(QIODevice::WriteOnly));
    // Well-formed XML with a root that belongs to neither kind, so it is refused for what it is
    // and not for damage.
    lin.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VMT_Table_Settings_File><Header/></VMT_Table_Settings_File>\n");
    lin.close();
    Dialogs.AnswerFile(lin.fileName());
    Dialogs.AnswerMessage(mrOk);
    viewer->Action("Action_OpenAndLoadFile")->trigger();
    EXPECT_EQ(Dialogs.Shown().back().Msg, "The file format is unknown!\r\nPlease select a different file!\r\nThe file \""
                                              + lin.fileName() + "\" is not a recording or a markers file.");
    ASSERT_EQ(viewer->RowCount(), 3);
    viewer->SelectRow(0);
    viewer->PlayForward();
    // From row 0 two ticks reach row 2, the last one. The end message would come with a third
    // tick, so no answer is needed for it.
    EXPECT_EQ(Play(viewer.get(), 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(viewer->OscilloscopeForm()->OscDataHolder(),
              viewer->Reader()->RecordingItemsHolder()->GetItem(2)->DataData()->OscilloDatas());
    // The timer still runs after two ticks, so playback is stopped by hand.
    viewer->Stop();
}

TEST_F(TM450RecordingViewerTest, MoreInfoShowsTheRecordingsHeaderAfterTheLoad)
{
    const QString path = Recording(2);
    AnswerStartLoading(Dialogs);
    // Made without the Viewer helper, which would switch off the automatic display that is tested
    // here.
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, Dir.filePath("settings.ini"));
    ASSERT_TRUE(viewer->MoreInfoShowAuto()) << "ticked at design";
    EXPECT_FALSE(viewer->Action("Action_MoreInfo")->isEnabled());
    QString blocks, address;
    // The dialog is modal within OpenFile, so its fields are read inside the answer and kept in
    // the two strings for the checks after the load.
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* info = dynamic_cast<TRecordingMoreInfoForm*>(Shown);
        if (info) {
            blocks = info->FieldText("DataBlocks");
            address = info->FieldText("ShortAddress");
        }
        return mrOk;
    });
    ASSERT_TRUE(viewer->OpenFile(path));
    // The header counts one data block for each record, here two.
    EXPECT_EQ(blocks, "2");
    EXPECT_EQ(address, "0");
    EXPECT_EQ(viewer->MoreInfoForm()->UzemModeType(), UMode_RecordFile);
    EXPECT_TRUE(viewer->MoreInfoForm()->ShortAddressVisible());
    EXPECT_TRUE(viewer->Action("Action_MoreInfo")->isEnabled());
    EXPECT_EQ(viewer->LoadProgressForm(), nullptr) << "the progress dialog closes with the load";
    EXPECT_TRUE(viewer->isEnabled());
    // Unexpected collects dialogs that came up without an answer; an empty list means that the
    // load showed just the ones prepared.
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('|').toStdString();
}

// One recording opened by a user of the C locale, a German and a Hungarian one: the record list, the file's
// creation date and what "More info..." shows have every date and number in the user's own formats, one format
// on the screen, with the seconds the samples lie apart by.
TEST_F(TM450RecordingViewerTest, EachUserReadsItsDatesInHisOwnFormats)
{
    // Seven seconds make the sample times 10:00:07, 10:01:07 and 10:02:07. With full minutes a
    // format that drops the seconds would be harder to notice.
    Clock.Seconds(7);
    // Recorded once, before any locale is set, so all three users open the very same file.
    const QString path = Recording(3);
    for (const char* name : {"C", "de_DE", "hu_HU"}) {
        SCOPED_TRACE(name);
        // The locale holds for one round of the loop and is set before the viewer is made, so that
        // texts formed during construction follow it too.
        const TScopedUserLocale user(QLocale(QString::fromLatin1(name)));
        AnswerStartLoading(Dialogs);
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, Dir.filePath("settings.ini"));
        viewer->resize(900, 600);
        viewer->show();
        QStringList info;
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            // The texts are collected while the dialog is up, since it closes with this answer.
            info = ShownTexts(Shown);
            return mrOk;
        });
        ASSERT_TRUE(viewer->OpenFile(path));
        // The list and the header in the user's one date and time format, seconds included.
        EXPECT_EQ(viewer->RowText(2, 1), DateTimeToStr(EncodeDateTime(2026, 12, 12, 10, 2, 7, 0)));
        EXPECT_EQ(viewer->CreateDateText(), DateTimeToStr(viewer->Reader()->LoadedFileInfo()->CreateDate()));
        const QStringList shown = ShownTexts(viewer.get());
        // RowText alone would not prove that the text reaches the window, so it is looked up among
        // the texts shown.
        EXPECT_TRUE(shown.contains(viewer->RowText(2, 1)));
        // The recording's start as "More info..." tells it.
        EXPECT_TRUE(info.contains(DateTimeToStr(EncodeDateTime(2026, 12, 12, 10, 0, 7, 0)))) << info.join(" | ").toStdString();
        // Checks the texts of both windows together against the user's formats, which finds a date
        // or number in a foreign format wherever it stands.
        const QStringList faults = FormatFaults(shown + info, UserFormatSettings());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('|').toStdString();
    }
}

TEST(RecordingViewerDialogs, LoadProgressBarAndStartLoadingTicks)
{
    auto progress = CreateOwned<TRecordingVLoadProgressForm>(nullptr);
    // The last argument is the maximum: with 10 there is something to measure, so the bar shows.
    progress->Show("Loading", "", 0, 10);
    EXPECT_TRUE(progress->BarVisible());
    progress->UpdateProgressState(0, 0, "step");
    EXPECT_TRUE(progress->BarVisible()) << "an update never hides the bar";
    EXPECT_EQ(progress->MessageText(), "step");
    progress->Show("Again", "", 0, 0);
    EXPECT_FALSE(progress->BarVisible()) << "a new Show with maximum 0 hides it";
    // Hiding the bar is not final: the next update with numbers above zero brings it back, without
    // a new Show.
    progress->UpdateProgressState(5, 1, "x");
    EXPECT_TRUE(progress->BarVisible());

    TScriptedDialogs dialogs;
    auto start = CreateOwned<TRecordingVStartLoadingForm>(nullptr);
    int steps = 0;
    // Setting end reports the step as done. The later ticks then no longer call it, though the
    // dialog stays up until its tenth.
    start->OnProgressing = [&](TObject*, bool& end) {
        ++steps;
        end = true;
    };
    dialogs.AnswerModal([&](TCustomForm* Shown) {
        // A static cast will do, as no other form is shown in this test. The limit of 20 keeps the
        // loop from hanging if the dialog did not close after ten ticks.
        auto* form = static_cast<TRecordingVStartLoadingForm*>(Shown);
        for (int i = 0; i < 20 && form->isVisible() && form->ModalResult() == mrNone; ++i)
            form->TimerTick();
        return mrNone;
    });
    // Execute is modal and returns after the answer above has driven the ticks, so both counts are
    // final below.
    start->Execute();
    EXPECT_EQ(steps, 1) << "the step runs once";
    EXPECT_EQ(start->Ticks(), 10) << "the dialog stays ten ticks of 100 ms";
}

TEST_F(TM450RecordingViewerTest, PagesFollowTheSelectedRecord)
{
    auto viewer = Viewer();
    ASSERT_TRUE(viewer->OpenFile(Recording(3, false)));
    EXPECT_FALSE(viewer->Action("Action_ShowOscilloscope")->isEnabled()) << "no oscilloscope data";
    // Triggering a disabled QAction has no effect, so the page is not even made.
    viewer->Action("Action_ShowOscilloscope")->trigger();
    EXPECT_EQ(viewer->OscilloscopeForm(), nullptr);

    viewer->Action("Action_ShowMarkers")->trigger();
    EXPECT_TRUE(viewer->IsMarkesWindowVisible());
    viewer->SelectRow(1);
    // Row 1 of the record list also becomes the selection on the markers page.
    EXPECT_TRUE(viewer->MarkersForm()->HasSelection());
    // Closing the page unticks its action.
    viewer->MarkersForm()->Close();
    EXPECT_FALSE(viewer->Action("Action_ShowMarkers")->isChecked());
}

TEST_F(TM450RecordingViewerTest, TheMarkersPageOpensFullyOnTheScreen)
{
    auto viewer = Viewer();
    ASSERT_TRUE(viewer->OpenFile(Recording(3, false)));
    viewer->Action("Action_ShowMarkers")->trigger();
    TRecordingVQelTM450MarkersForm* page = viewer->MarkersForm();
    // The pointer is tested before use because the lines below dereference it.
    ASSERT_TRUE(page && page->isVisible());
    // The available geometry leaves out task bars and the like, and the frame geometry takes in
    // the title bar and borders, so the whole window has to fit the usable area.
    const QRect screen = page->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(page->frameGeometry()))
        << "frame " << page->frameGeometry().width() << " x " << page->frameGeometry().height() << " at "
        << page->frameGeometry().x() << ", " << page->frameGeometry().y() << " on a screen of " << screen.width()
        << " x " << screen.height();
}

TEST_F(TM450RecordingViewerTest, TheStartLoadingDialogMakesTheViewersParts)
{
    // Shown modally at creation with the viewer's title; its step makes the parts and it stays ten ticks.
    QString caption, message;
    int ticks = 0;
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* form = dynamic_cast<TRecordingVStartLoadingForm*>(Shown);
        // Any other dialog at this point is cancelled; the caption and tick count then stay empty
        // and fail the checks below.
        if (!form)
            return mrCancel;
        caption = form->Caption();
        // The loop ends when the dialog sets its modal result, which by the count below happens on
        // the tenth tick.
        for (int i = 0; i < 20 && form->ModalResult() == mrNone; ++i)
            form->TimerTick();
        ticks = form->Ticks();
        // Read after the ticks, so the last label holds the final message and not one from the
        // middle of the load.
        message = form->findChildren<QLabel*>().back()->text();
        return mrNone;
    });
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, Dir.filePath("settings.ini"));
    EXPECT_EQ(caption, "Record File Viewer - V2.0.4");
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(message, "Create components successful. Load settings...");
    ASSERT_NE(viewer->Reader(), nullptr);
    EXPECT_NE(viewer->MarkersForm(), nullptr) << "the markers page exists from the start";
    EXPECT_NE(viewer->HartEngine(), nullptr);
    EXPECT_EQ(viewer->PlayBackSpeed(), 7);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('|').toStdString();

    // A dialog closed before its first tick: the viewer makes its parts all the same.
    Dialogs.AnswerModal(mrCancel);
    auto second = CreateOwned<TTM450RecordingViewerForm>(nullptr, Dir.filePath("settings.ini"));
    ASSERT_NE(second->Reader(), nullptr);
    second->SetMoreInfoShowAuto(false);
    // Opening a file needs the reader and the pages, so success shows that the parts are complete
    // and not merely present.
    EXPECT_TRUE(second->OpenFile(Recording(2)));

    // The device object joins no component list: it goes with the viewer that made it.
    auto watch = CreateOwned<TFreeWatch>();
    THART_QelTM450* engine = second->HartEngine();
    // The watch is registered before the viewer goes, so that the engine's end is reported to it.
    engine->FreeNotification(watch.get());
    second.reset();
    // The engine pointer is compared and not dereferenced, as its object is gone. Exactly one
    // entry means that it was freed once.
    EXPECT_EQ(watch->Gone, std::vector<TComponent*>{engine});
}

TEST_F(TM450RecordingViewerTest, TheVMTablePageShowsTheLastConfigurationGiven)
{
    // The second sample comes after a change of the linearisation table: two configurations.
    const QString path = Dir.filePath(QStringLiteral("vmt.dat"));
    {
        // The table gets its first pair before the start, so the configuration in the first record
        // holds one pair.
        Dev.Driver()->VMT_Table()->AddNewItem(100, 10, QString());
        auto form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, Dev.Device.get());
        form->SetFilePath(path);
        form->SetPeriod(2, 0);
        form->StartClick();
        form->ReallyStartRecording();
        // Two rounds of 60 ticks give the second and third samples. The table changes at the first
        // second of the first round, long before the sample at second 60, which therefore carries
        // a new configuration. In the second round nothing changes, so the third sample has none.
        for (int sample = 1; sample < 3; ++sample)
            for (int i = 0; i < 60; ++i) {
                Clock.Seconds(1);
                // The change falls into the running recording, after the first sample and ahead of
                // this second's tick.
                if (sample == 1 && i == 0)
                    Dev.Driver()->VMT_Table()->AddNewItem(2000, 45, QString());
                form->SampleTimerTick();
            }
        form->StopClick();
    }
    auto viewer = Viewer();
    ASSERT_TRUE(viewer->OpenFile(path));
    ASSERT_EQ(viewer->RowCount(), 3);
    EXPECT_EQ(viewer->RowText(1, 2), "true");
    EXPECT_EQ(viewer->RowText(2, 2), "false");

    viewer->Action("Action_ShowVMTable")->trigger();
    ASSERT_TRUE(viewer->IsVMTWindowVisible());
    EXPECT_EQ(viewer->VMTForm()->Caption(), "Record Viewer - Volume Mass Table (VMT)");
    TRecordingRecordItems* items = viewer->Reader()->RecordingItemsHolder();
    // Row 0 is selected after the load, so the page opens with the configuration of that record,
    // again the reader's own object.
    EXPECT_EQ(viewer->VMTForm()->VMTHolder(), items->GetItem(0)->ConfigData()->VMT());
    viewer->SelectRow(1);
    EXPECT_EQ(viewer->VMTForm()->VMTHolder(), items->GetItem(1)->ConfigData()->VMT());
    // Indexes start at zero: item 1 is the pair added during the recording.
    EXPECT_NE(viewer->VMTForm()->VMTHolder()->Items(1), nullptr) << "the second table has both pairs";
    viewer->SelectRow(2);
    EXPECT_EQ(viewer->VMTForm()->VMTHolder(), items->GetItem(1)->ConfigData()->VMT())
        << "a record without configuration leaves the page as it was";

    // Closing the page unticks its action and keeps it; the viewer's reset frees it.
    viewer->VMTForm()->Close();
    EXPECT_FALSE(viewer->Action("Action_ShowVMTable")->isChecked());
    ASSERT_NE(viewer->VMTForm(), nullptr);
    // The reset treats the pages differently: the table page is made on demand and goes, while the
    // markers page exists from the start and stays.
    viewer->ClearAndInitAll();
    EXPECT_EQ(viewer->VMTForm(), nullptr);
    EXPECT_NE(viewer->MarkersForm(), nullptr);
}

TEST_F(TM450RecordingViewerTest, TheRecordListMenuAndThePagesWithoutTheirWindows)
{
    auto viewer = Viewer();
    ASSERT_TRUE(viewer->OpenFile(Recording(2)));
    QStringList items;
    // A separator has no text of its own and is noted as "-", so its place in the menu is checked
    // as well.
    for (QAction* a : viewer->RecordListMenu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"Play forward", "Play backward", "Stop", "-", "Show Forms", "Repeat on"}));
    QStringList forms;
    // Index 4 is "Show Forms": the separator counts as an action too, at index 3.
    for (QAction* a : viewer->RecordListMenu()->actions()[4]->menu()->actions())
        forms << a->text();
    EXPECT_EQ(forms, (QStringList{"Meas Values", "Status", "Markers", "Oscilloscope", "Parameters (settings)", "VM Table"}));

    // The measured-values and status pages are the TM450's windows: without them registered nothing shows and
    // the action stays unticked.
    RegisterRecordingViewerPages({});
    viewer->Action("Action_ShowMeasValues")->trigger();
    EXPECT_FALSE(viewer->Action("Action_ShowMeasValues")->isChecked());
    EXPECT_EQ(viewer->MeasForm(), nullptr);
}

TEST_F(TM450RecordingViewerTest, MinimisingTheViewerMinimisesItsPages)
{
    auto viewer = Viewer();
    ASSERT_TRUE(viewer->OpenFile(Recording(2)));
    viewer->show();
    viewer->Action("Action_ShowMarkers")->trigger();
    viewer->Action("Action_ShowVMTable")->trigger();
    // Opened and closed again, the table page exists but is hidden, which sets it apart from the
    // markers page that is still open.
    viewer->VMTForm()->Close();
    ASSERT_TRUE(viewer->IsMarkesWindowVisible());

    viewer->showMinimized();
    EXPECT_TRUE(viewer->AllWindowMinimized());
    EXPECT_TRUE(viewer->MarkersForm()->isMinimized());
    EXPECT_FALSE(viewer->VMTForm()->isVisible()) << "a closed page stays closed";
    // Restoring the viewer brings back the page that was minimised with it.
    viewer->showNormal();
    EXPECT_FALSE(viewer->AllWindowMinimized());
    EXPECT_FALSE(viewer->MarkersForm()->isMinimized());
    EXPECT_TRUE(viewer->MarkersForm()->isVisible());
}
