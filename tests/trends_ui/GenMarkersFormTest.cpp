// The markers window: a record per end of the bound status holder's updates, the limit, the selection, and
// "Save to file..." with its name rules.
#include "RecordingTestSupport.h"

#include "platform/ui/Charts.h"
#include "platform/XmlDoc.h"
#include "platform/ui/Messages.h"
#include "support/MenuEntries.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/GenMarkersForms.h"
#include "trends/ui/RecordingVQelTM450MarkersForms.h"
#include "trends/ui/SavingProgressForms.h"
#include "trends/ui/SeriesAndAxisSettingsContainer.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// One window runs through its whole life here: unbound, bound to a holder, filled past its limit,
// cleared, and unbound again when the holder dies. The steps build on each other's record count,
// so a new step in the middle shifts the numbers checked below it.
TEST(GenMarkersForm, RecordsFromTheStatusHolderAndTheLimit)
{
    // Stands in for the time the window reads through Now(), so the record times below follow from
    // the seconds the test adds.
    TRecordingClock clock;
    auto status = CreateOwned<TAdditionalTransmitterStatusAndErrorTM450>(nullptr);
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    const QString designed = form->Caption();
    form->show();
    EXPECT_EQ(form->Caption(), designed) << "no node: the caption stays";
    EXPECT_FALSE(form->Action("Action_SaveToFile")->isEnabled());
    // Binding alone adds no record; the first one comes when the update bracket closes.
    form->SetStatusANDErrorFields(status.get());
    status->BeginUpdate();
    // Fills all seven bytes of a record. Only the last one is set, to 0x05, which is bits 0 and 2
    // of byte 6.
    for (int i = 0; i < 7; ++i)
        status->SetValueAndIncUsedByteNum(i, i == 6 ? 0x05 : 0);
    status->EndUpdate();
    // Seven byte writes inside one bracket give one record, because the window records at the end
    // of the update and not at each write.
    ASSERT_EQ(form->RecordCount(), 1);
    EXPECT_TRUE(form->Action("Action_SaveToFile")->isEnabled());
    // "Tank Full" (series 0) and "Level Lost" (series 2) at 1, "Tank Empty" at 0, on their own bands.
    TChart* chart = form->Chart();
    // Each of the 23 bits has a band 1.5 high, with series 0 on top: (23 - 1) * 1.5 = 33. A set
    // bit is drawn 1 above its band's base, so series 0 stands at 34 and the cleared series 1 at
    // 31.5.
    const double top = (23 - 1) * 1.5;
    EXPECT_DOUBLE_EQ(chart->Series(0)->YValue(0), top + 1);
    EXPECT_DOUBLE_EQ(chart->Series(1)->YValue(0), top - 1.5);
    EXPECT_EQ(chart->Series(2)->Label(0), "true");

    form->SetAutoRefreshOn(false);
    // An empty bracket is enough to trigger a record while automatic refresh is on, so the
    // unchanged count shows that the switch holds it back.
    status->BeginUpdate();
    status->EndUpdate();
    EXPECT_EQ(form->RecordCount(), 1) << "automatic refresh off";
    form->SetAutoRefreshOn(true);
    // With the record already there this makes 1001, one more than the limit of 1000, so exactly
    // one record has to go.
    for (int i = 0; i < 1000; ++i) {
        clock.Seconds(1);
        form->AddStatusAndErrorsPoints(Now());
    }
    EXPECT_EQ(form->RecordCount(), 1000);
    EXPECT_EQ(chart->Series(0)->Count(), 1000);
    // The records left are those of seconds 1 to 1000, so the first lies 999 seconds before the
    // clock. Times are in days, hence the division by 86400; the tolerance of 1e-7 days is about 9
    // ms.
    EXPECT_NEAR(chart->Series(0)->XValue(0), clock.Value - 999 / 86400.0, 1e-7) << "the oldest went";

    // The interval reaches one second to either side of the newest record, so there is something
    // in it to select.
    form->SelectedTimeIntervalum(clock.Value - 1 / 86400.0, clock.Value + 1 / 86400.0);
    EXPECT_TRUE(form->HasSelection());
    form->ClearDiagram();
    EXPECT_EQ(form->RecordCount(), 0);
    EXPECT_FALSE(form->Action("Action_SaveToFile")->isEnabled());
    // A holder that goes first leaves the window unbound.
    status.reset();
    EXPECT_EQ(form->StatusANDErrorFields(), nullptr);
}

TEST(GenMarkersForm, SaveTakesTheDatExtensionAndAsksBeforeOverwriting)
{
    // The folder and what is saved in it go away with this object at the end of the test.
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, 1, 2);
    form->SetOneRecordSizeInByte(7);
    // Six zero bytes and a 5 make up the seven bytes set as the record size; they come back as
    // fourteen hex digits in the saved file.
    form->AddRecord(EncodeDateTime(2026, 12, 12, 10, 0, 0, 0), QByteArray(6, '\0') + char(5));
    // Answers are queued before the call that opens the dialogs, in the order the dialogs come:
    // first the file name, then the message about the finished save.
    dialogs.AnswerFile(dir.filePath("m.txt"));
    dialogs.AnswerMessage(mrOk);
    form->SaveToFileExecute();
    ASSERT_TRUE(QFile::exists(dir.filePath("m.dat")));
    EXPECT_FALSE(QFile::exists(dir.filePath("m.txt")));
    // The save names the file it wrote.
    EXPECT_EQ(dialogs.MessageTexts().value(0), QStringLiteral("Saved to the file \"%1\".").arg(dir.filePath("m.dat")));
    // Existing: Cancel opens the dialog again, which is then cancelled; nothing is written.
    QFile::remove(dir.filePath("m.dat"));
    QFile f(dir.filePath("m.dat"));
    f.open(QIODevice::WriteOnly);
    f.write("old");
    // Closing writes the buffered text out, so the save below meets a file that really holds
    // "old".
    f.close();
    dialogs.AnswerFile(dir.filePath("m.dat"));
    // Only one file name is queued, so the dialog that opens again after Cancel finds no further
    // answer.
    dialogs.AnswerMessage(mrCancel);
    form->SaveToFileExecute();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old")) << dialogs.Unexpected().join('|').toStdString() << dialogs.Shown().size();
    f.close();
    dialogs.AnswerFile(dir.filePath("m.dat"));
    // Two messages follow the file name this time: Yes to the overwrite question, then Ok to the
    // report of the save.
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    form->SaveToFileExecute();
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, dir.filePath("m.dat")));
    EXPECT_EQ(AttributeText(ChildByName(ChildByName(doc.document_element(), "Markers_Data"), "Item"), "Values"),
              "00000000000005");
    // Shown() counts file dialogs as well as messages. The first save gave 0 (file) and 1 (saved),
    // the second began with 2 (file), so 3 is its overwrite question.
    EXPECT_EQ(dialogs.Shown()[3].Msg,
              QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(dir.filePath("m.dat")));
    form->show();
    // The numbers given at creation, 1 and 2, appear once the window is shown; the first is padded
    // to two digits, the second is not.
    EXPECT_EQ(form->Caption(), "Markers Diagram ( Node [01] [2] )");
}

TEST(GenMarkersForm, KeysScrollAndAutoScrollKeepsTheSpan)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    TChartAxis* axis = form->Chart()->BottomAxis();
    // A fixed range of 100 seconds; the scroll checks need a known start to measure from.
    axis->SetMinMax(t0, t0 + 100 / 86400.0);
    form->Action("Action_ScrollRight")->trigger();
    // One step moves the axis by one second, which is 1 % of this span. The tolerance of 1e-9 days
    // is under 0.1 ms.
    EXPECT_NEAR(axis->Minimum(), t0 + 1 / 86400.0, 1e-9);
    form->Action("Action_ScrollLeft")->trigger();
    EXPECT_NEAR(axis->Minimum(), t0, 1e-9);

    form->SetAutoScrollHorizOn(true);
    // The new record lies far to the right of the visible range. Centring it in the 100-second
    // span gives an axis from 450 to 550 seconds.
    form->AddRecord(t0 + 500 / 86400.0, QByteArray(7, '\0'));
    EXPECT_NEAR(axis->Minimum(), t0 + 450 / 86400.0, 1e-9) << "the newest record in the middle";
    EXPECT_NEAR(axis->Maximum() - axis->Minimum(), 100 / 86400.0, 1e-9) << "the span kept";
    form->SetAutoScrollHorizOn(false);
    // Turning auto scroll off does not bring back the fixed range set before it; the axis goes
    // over to fitting the data.
    EXPECT_TRUE(axis->Automatic());
}

TEST(GenMarkersForm, RecordsInsideAnUpdateReachTheChartOnceAtItsEnd)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    form->BeginUpdate();
    // Five times the limit, so the bracket has to cope with records that are dropped before they
    // are ever drawn.
    for (int i = 0; i < 5000; ++i)
        form->AddRecord(t0 + i / 86400.0, QByteArray(6, '\0') + char(i & 7));
    EXPECT_EQ(form->Chart()->Series(0)->Count(), 0) << "nothing drawn inside the bracket";
    form->EndUpdate();
    EXPECT_EQ(form->RecordCount(), 1000);
    EXPECT_EQ(form->Chart()->Series(0)->Count(), 1000);
    // Of the records 0 to 4999 the last 1000 stay, so the first point is that of second 4000.
    EXPECT_NEAR(form->Chart()->Series(0)->XValue(0), t0 + 4000 / 86400.0, 1e-9);
}

TEST(GenMarkersForm, TheScrollBarMovesTheTimeAxisOverTheRecords)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    // 101 records one second apart span exactly 100 seconds, so a position on the bar reads the
    // same as seconds or as per cent of the data.
    for (int i = 0; i <= 100; ++i)
        form->AddRecord(t0 + i / 86400.0, QByteArray(7, '\0'));
    QScrollBar* bar = form->ScrollBar();
    TChartAxis* axis = form->Chart()->BottomAxis();
    // Brings the automatic axis up to date with the records before the bar's state is checked.
    form->Chart()->AdjustAutoRanges();
    EXPECT_FALSE(bar->isEnabled()) << "the automatic axis has nothing to scroll";
    axis->SetMinMax(t0 + 10 / 86400.0, t0 + 30 / 86400.0);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->value(), 10);
    // The visible range was 10 to 30 seconds; moving the bar to 50 makes it 50 to 70.
    bar->setValue(50);
    EXPECT_NEAR(axis->Minimum(), t0 + 50 / 86400.0, 1e-9);
    EXPECT_NEAR(axis->Maximum() - axis->Minimum(), 20 / 86400.0, 1e-9) << "the span kept";
}

TEST(GenMarkersForm, TheSeriesFollowTheLayoutHolder)
{
    // The base window's layout is empty: only the selection series.
    auto form = CreateOwned<TGenMarkersForm>(nullptr, -1, -1);
    EXPECT_EQ(form->Chart()->SeriesCount(), 1);
    TSeriesAndAxisSettingsItems* items = form->SeriesAndAxisSettingsHolder()->SeriesAndAxisSettings();
    // The two entries differ in byte, bit and colour, and the higher byte comes first, so a mix-up
    // of layout order and byte order would show.
    const struct { const char* Caption; Byte ByteID; Byte BitID; TColor Color; } layout[] = {
        {"High", 1, 3, TColor(0x00FF00)}, {"Low", 0, 0, TColor(255)}};
    for (const auto& l : layout) {
        TSeriesAndAxisSettingsItem* item = items->Add();
        item->AxisSettings()->Caption = QString::fromLatin1(l.Caption);
        item->SeriesSettings()->Title = QString::fromLatin1(l.Caption);
        item->SeriesSettings()->Color = l.Color;
        item->SetByteID(l.ByteID);
        item->SetBitID(l.BitID);
    }
    // The holder was changed directly, so the series are built anew from it here.
    form->RebuildSeries();
    TChart* chart = form->Chart();
    // Two series from the layout and the selection series, which comes after them.
    ASSERT_EQ(chart->SeriesCount(), 3);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart->Series(i)->Name(), QStringLiteral("Series_%1").arg(i));
        EXPECT_EQ(chart->Series(i)->Title(), QString::fromLatin1(layout[i].Caption));
        EXPECT_EQ(chart->Series(i)->Color(), layout[i].Color);
        // The tag is the bit's position in the whole record: "High" is 1 * 8 + 3 = 11, "Low" is 0.
        EXPECT_EQ(chart->Series(i)->Tag(), layout[i].ByteID * 8 + layout[i].BitID);
    }
    form->SetOneRecordSizeInByte(2);
    // Byte 0 is 0x01 (bit 0) and byte 1 is 0x08 (bit 3), so both series read true. The length is
    // given because the record size is two bytes.
    form->AddRecord(EncodeDateTime(2026, 12, 12, 10, 0, 0, 0), QByteArray("\x01\x08", 2));
    EXPECT_EQ(chart->Series(0)->Label(0), "true") << "bit 3 of byte 1";
    EXPECT_EQ(chart->Series(1)->Label(0), "true") << "bit 0 of byte 0";
    EXPECT_EQ(form->Records().Record(0).Bytes, QByteArray("\x01\x08", 2));

    // The TM450 window: 23 bits, named and tagged by its layout.
    auto tm450 = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    // 23 bits and the selection series.
    ASSERT_EQ(tm450->Chart()->SeriesCount(), 24);
    EXPECT_EQ(tm450->Chart()->Series(22)->Name(), "Series_22");
    EXPECT_EQ(tm450->Chart()->Series(22)->Title(), "Checksum Error Bank Factory 1");
    EXPECT_EQ(tm450->Chart()->Series(22)->Tag(), 2 * 8 + 3);
    // The TM450 layout begins with byte 6, so the series index does not follow the bit position:
    // series 0 has tag 48 and series 22 has tag 19.
    EXPECT_EQ(tm450->Chart()->Series(0)->Tag(), 6 * 8 + 0);
    EXPECT_EQ(tm450->SeriesAndAxisSettingsHolder()->SeriesAndAxisSettings()->GetItem(5)->AxisSettings()->AxisID, 5);
}

TEST(GenMarkersForm, ZoomMovesOnlyTheTimeAxis)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    for (int i = 0; i < 100; ++i)
        form->AddRecord(t0 + i / 86400.0, QByteArray(7, '\0'));
    TChart* chart = form->Chart();
    chart->AdjustAutoRanges();
    // Taken after the automatic ranges are settled; otherwise a later change of the limits could
    // come from that and not from the zoom.
    const double bottom = chart->LeftAxis()->Minimum(), top = chart->LeftAxis()->Maximum();
    const double span = chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum();
    form->Action("Action_ZoomPlusz")->trigger();
    EXPECT_LT(chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum(), span);
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Minimum(), bottom) << "the bands keep their places";
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), top);
    form->Action("Action_ResetZoom")->trigger();
    EXPECT_NEAR(chart->BottomAxis()->Maximum() - chart->BottomAxis()->Minimum(), span, 1e-9);
}

TEST(GenMarkersForm, SavingProgressDialog)
{
    auto owner = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    auto progress = CreateOwned<TSavingProgressForm>(owner.get());
    EXPECT_EQ(progress->Caption(), "Saving progress...");
    QStringList texts;
    for (QLabel* label : progress->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Saving progress...", "Please wait!"}));
    EXPECT_FALSE(progress->windowFlags() & Qt::WindowCloseButtonHint);
    // Show takes the maximum first and then the position, while UpdateForm below takes the
    // position first and then the maximum.
    progress->Show(10, 3);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(progress->isModal());
    EXPECT_EQ(progress->ProgressBar()->maximum(), 10);
    EXPECT_EQ(progress->ProgressBar()->value(), 3);
    progress->UpdateForm(5, 0);
    EXPECT_EQ(progress->ProgressBar()->maximum(), 10) << "0 keeps the maximum";
    EXPECT_EQ(progress->ProgressBar()->value(), 5);
    // 15 lies above the old maximum of 10. QProgressBar ignores a value outside its range, so the
    // maximum must be raised before the position is set.
    progress->UpdateForm(15, 20);
    EXPECT_EQ(progress->ProgressBar()->maximum(), 20);
    EXPECT_EQ(progress->ProgressBar()->value(), 15);
}

TEST(GenMarkersForm, AFailedSaveLeavesTheWindowUsable)
{
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    form->AddRecord(EncodeDateTime(2026, 12, 12, 10, 0, 0, 0), QByteArray(7, '\0'));
    dialogs.AnswerMessage(mrOk);
    // The folder "missing" was never created, so the file cannot be opened for writing.
    EXPECT_FALSE(form->SaveToFile(dir.filePath("missing/m.dat")));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].Msg.contains("missing/m.dat"));
    // A window left disabled, or a progress window left open, would lock the user out after an
    // error, so both are checked on the failing path as well as the good one.
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->SavingProgressForm(), nullptr);
    // A good save ends the same way.
    EXPECT_TRUE(form->SaveToFile(dir.filePath("m.dat")));
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->SavingProgressForm(), nullptr);
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, dir.filePath("m.dat")));
    const pugi::xml_node header = ChildByName(doc.document_element(), "Header");
    EXPECT_EQ(NodeText(ChildByName(header, "Record_Number")), "1");
    EXPECT_EQ(NodeText(ChildByName(header, "CRC_Checksum")).size(), 8);
}

// With TAROX_SCREENSHOT_DIR set the TM450 window with its pop-up menu open is also saved as a picture there.
TEST(GenMarkersForm, ARightClickOnTheChartOpensItsPopUpMenu)
{
    TScriptedDialogs dialogs;
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    auto device = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    auto page = CreateOwned<TRecordingVQelTM450MarkersForm>(nullptr);
    // Both windows go through the same steps; only the entries their menus offer differ. A submenu
    // is listed as its caption followed by its entries.
    const struct
    {
        const char* Name;
        TGenMarkersForm* Form;
        QStringList Entries;
    } cases[] = {
        {"device window", device.get(), {"Clear Diagram", "Zoom: Zoom +, Zoom -, Reset Zoom", "Diagram settings"}},
        // The record viewer's page keeps the records of its file: nothing there clears them.
        {"record viewer page", page.get(), {"Zoom: Zoom +, Zoom -, Reset Zoom", "Diagram settings"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGenMarkersForm* form = c.Form;
        form->SetOneRecordSizeInByte(7);
        for (int i = 0; i < 30; ++i)
            form->AddRecord(t0 + i / 86400.0, QByteArray(6, '\0') + char(i & 7));
        form->resize(900, 640);
        form->Show();
        // Lets the showing and the layout finish, so the chart's centre is mapped from its final
        // place.
        QApplication::processEvents();
        // The click comes through the window system, as the user's does.
        const QPoint at = form->Chart()->mapTo(form, form->Chart()->rect().center());
        QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, at);
        QMenu* menu = form->PopupMenu();
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(VisibleMenuEntries(menu), c.Entries);
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
        if (form == device.get() && !folder.isEmpty()) {
            QImage picture = form->grab().toImage();
            QPainter painter(&picture);
            // The menu is a window of its own and is not part of the form's picture, so it is
            // painted in at its distance from the form's corner.
            painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - form->mapToGlobal(QPoint(0, 0)), menu->grab());
            painter.end();
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("markers-popup-menu.png"))));
        }
        // An open pop-up takes the mouse input, so it is closed before the button is released and
        // the next window gets its click.
        menu->hide();
        QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, at);
    }

    // Each entry does its work.
    QMenu* menu = device->PopupMenu();
    MenuEntry(menu, QStringLiteral("Zoom +"))->trigger();
    EXPECT_TRUE(device->Chart()->Zoomed());
    MenuEntry(menu, QStringLiteral("Reset Zoom"))->trigger();
    EXPECT_FALSE(device->Chart()->Zoomed());
    // The settings dialog is modal, so its answer has to wait in the queue before the entry is
    // triggered.
    dialogs.AnswerModal(mrCancel);
    MenuEntry(menu, QStringLiteral("Diagram settings"))->trigger();
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().Kind, sdkModalForm);
    EXPECT_EQ(dialogs.Shown().back().FormClassName, QStringLiteral("TGenDiagramSettingsForm"));
    MenuEntry(menu, QStringLiteral("Clear Diagram"))->trigger();
    EXPECT_EQ(device->RecordCount(), 0);
    EXPECT_EQ(device->Chart()->Series(0)->Count(), 0);
    // The page got its own 30 records in the loop; clearing the device window must not reach them.
    EXPECT_EQ(page->RecordCount(), 30);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('|').toStdString();
}

TEST(GenMarkersForm, EachShowingPostsTheAfterShowMessage)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    std::vector<std::string> events;
    form->OnWinShow = [&](TObject*) { events.push_back("show"); };
    form->OnWinAfterShow = [&](TObject*) { events.push_back("after show"); };
    for (int showing = 1; showing <= 2; ++showing) {
        // A new spy for each showing, so the count is 1 both times and does not add up.
        TPostedMessageSpy spy;
        form->Show();
        ASSERT_EQ(spy.Count(form.get(), WM_MARKERSWIN_AFTERSHOW), 1) << showing;
        EXPECT_EQ(events.back(), "show") << "the window is on the screen before the rest runs";
        // The message is posted, not sent, so "after show" can only come once the event loop runs.
        QApplication::processEvents();
        EXPECT_EQ(events.back(), "after show") << showing;
        form->Close();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"show", "after show", "show", "after show"}));
}
