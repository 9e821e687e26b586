// The markers window: a record per end of the bound status holder's updates, the limit, the selection, and
// "Save to file..." with its name rules.
#include "RecordingTestSupport.h"

#include "platform/ui/Charts.h"
#include "platform/XmlDoc.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/GenMarkersForms.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

TEST(GenMarkersForm, RecordsFromTheStatusHolderAndTheLimit)
{
    TRecordingClock clock;
    auto status = CreateOwned<TAdditionalTransmitterStatusAndErrorTM450>(nullptr);
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    const QString designed = form->Caption();
    form->show();
    EXPECT_EQ(form->Caption(), designed) << "no node: the caption stays";
    EXPECT_FALSE(form->Action("Action_SaveToFile")->isEnabled());
    form->SetStatusANDErrorFields(status.get());
    status->BeginUpdate();
    for (int i = 0; i < 7; ++i)
        status->SetValueAndIncUsedByteNum(i, i == 6 ? 0x05 : 0);
    status->EndUpdate();
    ASSERT_EQ(form->RecordCount(), 1);
    EXPECT_TRUE(form->Action("Action_SaveToFile")->isEnabled());
    // "Tank Full" (series 0) and "Level Lost" (series 2) at 1, "Tank Empty" at 0, on their own bands.
    TChart* chart = form->Chart();
    const double top = (23 - 1) * 1.5;
    EXPECT_DOUBLE_EQ(chart->Series(0)->YValue(0), top + 1);
    EXPECT_DOUBLE_EQ(chart->Series(1)->YValue(0), top - 1.5);
    EXPECT_EQ(chart->Series(2)->Label(0), "true");

    form->SetAutoRefreshOn(false);
    status->BeginUpdate();
    status->EndUpdate();
    EXPECT_EQ(form->RecordCount(), 1) << "automatic refresh off";
    form->SetAutoRefreshOn(true);
    for (int i = 0; i < 1000; ++i) {
        clock.Seconds(1);
        form->AddStatusAndErrorsPoints(Now());
    }
    EXPECT_EQ(form->RecordCount(), 1000);
    EXPECT_EQ(chart->Series(0)->Count(), 1000);
    EXPECT_NEAR(chart->Series(0)->XValue(0), clock.Value - 999 / 86400.0, 1e-7) << "the oldest went";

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
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, 1, 2);
    form->SetOneRecordSizeInByte(7);
    form->AddRecord(EncodeDateTime(2026, 12, 12, 10, 0, 0, 0), QByteArray(6, '\0') + char(5));
    dialogs.AnswerFile(dir.filePath("m.txt"));
    form->SaveToFileExecute();
    ASSERT_TRUE(QFile::exists(dir.filePath("m.dat")));
    EXPECT_FALSE(QFile::exists(dir.filePath("m.txt")));
    // Existing: Cancel opens the dialog again, which is then cancelled; nothing is written.
    QFile::remove(dir.filePath("m.dat"));
    QFile f(dir.filePath("m.dat"));
    f.open(QIODevice::WriteOnly);
    f.write("old");
    f.close();
    dialogs.AnswerFile(dir.filePath("m.dat"));
    dialogs.AnswerMessage(mrCancel);
    form->SaveToFileExecute();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old")) << dialogs.Unexpected().join('|').toStdString() << dialogs.Shown().size();
    f.close();
    dialogs.AnswerFile(dir.filePath("m.dat"));
    dialogs.AnswerMessage(mrYes);
    form->SaveToFileExecute();
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, dir.filePath("m.dat")));
    EXPECT_EQ(AttributeText(ChildByName(ChildByName(doc.document_element(), "Markers_Data"), "Item"), "Values"),
              "00000000000005");
    EXPECT_EQ(dialogs.Shown()[2].Msg, "The file already exists!\r\nOverwrite?");
    form->show();
    EXPECT_EQ(form->Caption(), "Markers Diagram ( Node [01] [2] )");
}

TEST(GenMarkersForm, KeysScrollAndAutoScrollKeepsTheSpan)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    TChartAxis* axis = form->Chart()->BottomAxis();
    axis->SetMinMax(t0, t0 + 100 / 86400.0);
    form->Action("Action_ScrollRight")->trigger();
    EXPECT_NEAR(axis->Minimum(), t0 + 1 / 86400.0, 1e-9);
    form->Action("Action_ScrollLeft")->trigger();
    EXPECT_NEAR(axis->Minimum(), t0, 1e-9);

    form->SetAutoScrollHorizOn(true);
    form->AddRecord(t0 + 500 / 86400.0, QByteArray(7, '\0'));
    EXPECT_NEAR(axis->Minimum(), t0 + 450 / 86400.0, 1e-9) << "the newest record in the middle";
    EXPECT_NEAR(axis->Maximum() - axis->Minimum(), 100 / 86400.0, 1e-9) << "the span kept";
    form->SetAutoScrollHorizOn(false);
    EXPECT_TRUE(axis->Automatic());
}

TEST(GenMarkersForm, RecordsInsideAnUpdateReachTheChartOnceAtItsEnd)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    form->BeginUpdate();
    for (int i = 0; i < 5000; ++i)
        form->AddRecord(t0 + i / 86400.0, QByteArray(6, '\0') + char(i & 7));
    EXPECT_EQ(form->Chart()->Series(0)->Count(), 0) << "nothing drawn inside the bracket";
    form->EndUpdate();
    EXPECT_EQ(form->RecordCount(), 1000);
    EXPECT_EQ(form->Chart()->Series(0)->Count(), 1000);
    EXPECT_NEAR(form->Chart()->Series(0)->XValue(0), t0 + 4000 / 86400.0, 1e-9);
}

TEST(GenMarkersForm, TheScrollBarMovesTheTimeAxisOverTheRecords)
{
    auto form = CreateOwned<TQelTM450MarkersForm>(nullptr, -1, -1);
    form->SetOneRecordSizeInByte(7);
    const TDateTime t0 = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    for (int i = 0; i <= 100; ++i)
        form->AddRecord(t0 + i / 86400.0, QByteArray(7, '\0'));
    QScrollBar* bar = form->ScrollBar();
    TChartAxis* axis = form->Chart()->BottomAxis();
    form->Chart()->AdjustAutoRanges();
    EXPECT_FALSE(bar->isEnabled()) << "the automatic axis has nothing to scroll";
    axis->SetMinMax(t0 + 10 / 86400.0, t0 + 30 / 86400.0);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->value(), 10);
    bar->setValue(50);
    EXPECT_NEAR(axis->Minimum(), t0 + 50 / 86400.0, 1e-9);
    EXPECT_NEAR(axis->Maximum() - axis->Minimum(), 20 / 86400.0, 1e-9) << "the span kept";
}
