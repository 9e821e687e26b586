// The single-pair echo map's frame (list, Get, Auto Refresh, save) and its bar-chart window.
#include "support/TestSupport.h"
#include "controls/MySpinEdit.h"
#include "echo/EchomapContainer.h"
#include "echo/EchomapSaveAndLoaders.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "platform/ui/Charts.h"
#include "support/RefusedSave.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A map of pairs (distance in m, amplitude in dB); the pair at PeakIndex is the selected peak.
void FillMap(TEchoMapHolder* Holder, const std::vector<std::pair<Single, Single>>& Pairs, int PeakIndex,
             const QString& Unit = QStringLiteral("m"), Byte UnitCode = 45)
{
    Holder->SetRefreshFlag();
    Holder->DelAllItems();
    for (const auto& pair : Pairs)
        Holder->AddNewItem(PeakIndex, pair.first, Unit, UnitCode, pair.second, QStringLiteral("dB"), 244,
                           QStringLiteral("OK"));
    Holder->ClearRefreshFlag();
}

struct EchoMapFrameTest : ::testing::Test
{
    void SetUp() override
    {
        holder = CreateOwned<TEchoMapHolder>(nullptr);
        frame = CreateOwned<TEchoMapFrame>(nullptr);
        frame->SetEchoMapHolder(holder.get());
        frame->OnGetButton = [this](TObject*, Integer Mode) { modes.push_back(Mode); };
    }
    void TearDown() override
    {
        frame.reset();
        holder.reset();
    }

    TOwnedPtr<TEchoMapHolder> holder;
    TOwnedPtr<TEchoMapFrame> frame;
    std::vector<Integer> modes;
};

} // namespace

TEST_F(EchoMapFrameTest, ListRowsFollowTheHolderAndSaveNeedsAPair)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    EXPECT_FALSE(frame->Action_EchoMapSaveToFile()->isEnabled());
    FillMap(holder.get(), {{1.5f, -20.0f}, {3.25f, -12.5f}}, 1);
    QTreeWidget* list = frame->EchoMapListView();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(frame->Action_EchoMapSaveToFile()->isEnabled());
    QTreeWidgetItem* peak = list->topLevelItem(1);
    EXPECT_EQ(peak->text(TEchoMapFrame::colNo), "02");
    EXPECT_EQ(peak->text(TEchoMapFrame::colDistance), "3.25");
    EXPECT_EQ(peak->text(TEchoMapFrame::colDim), "m");
    EXPECT_EQ(peak->text(TEchoMapFrame::colAmplitude), "-12.50");
    EXPECT_EQ(peak->text(TEchoMapFrame::colPeakMark), "*");
    EXPECT_TRUE(peak->font(0).bold());
    EXPECT_FALSE(list->topLevelItem(0)->font(0).bold());
    // A pair without values keeps its number only.
    holder->ClearAllItemsValue();
    EXPECT_EQ(list->topLevelItem(0)->text(TEchoMapFrame::colNo), "01");
    EXPECT_EQ(list->topLevelItem(0)->text(TEchoMapFrame::colDistance), "");
    holder->DelAllItems();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_FALSE(frame->Action_EchoMapSaveToFile()->isEnabled());
}

TEST_F(EchoMapFrameTest, GetReadsOnceOrTogglesARepeatedReading)
{
    FillMap(holder.get(), {{1, -20}}, 0);
    frame->Action_GetEchoMap()->trigger();
    frame->Action_GetEchoMap()->trigger();
    EXPECT_EQ(modes, (std::vector<Integer>{1, 1}));
    EXPECT_FALSE(holder->GetItem(0)->ValueValidOk());

    // Ticking "Auto Refresh" starts the repeated reading by itself; the held-down button says "Stop".
    modes.clear();
    frame->AutoRefreshTimeValue_SpinEdit()->SetValue(5);
    EXPECT_EQ(frame->AutoRefreshEchoMapTimeValue(), 5);
    frame->AutoRefreshCheckBox()->click();
    EXPECT_EQ(modes, std::vector<Integer>{2});
    EXPECT_TRUE(frame->GetGomb()->isChecked());
    EXPECT_EQ(frame->GetGomb()->text(), "Stop");
    EXPECT_FALSE(frame->AutoRefreshTimeValue_SpinEdit()->isEnabled());
    EXPECT_TRUE(frame->AutoRefreshCheckBox()->isEnabled()) << "unticking it stops the reading";
    // "Stop" ends it and unticks the box.
    frame->Action_GetEchoMap()->trigger();
    EXPECT_EQ(modes, (std::vector<Integer>{2, 0}));
    EXPECT_FALSE(frame->Action_AutoRefresh()->isChecked());
    EXPECT_EQ(frame->GetGomb()->text(), "Get");
    EXPECT_TRUE(frame->AutoRefreshTimeValue_SpinEdit()->isEnabled());
    // So does unticking the box.
    frame->Action_AutoRefresh()->setChecked(true);
    frame->Action_AutoRefresh()->setChecked(false);
    EXPECT_EQ(modes, (std::vector<Integer>{2, 0, 2, 0}));
    EXPECT_FALSE(frame->GetGomb()->isChecked());
    // The window ends the repetition: the frame lets Get up again, and the box shows it is over.
    frame->AutoRefreshCheckBox()->click();
    frame->StopLekeres();
    EXPECT_FALSE(frame->GetGomb()->isChecked());
    EXPECT_FALSE(frame->Action_AutoRefresh()->isChecked());
    EXPECT_TRUE(frame->AutoRefreshTimeValue_SpinEdit()->isEnabled());
    EXPECT_EQ(modes, (std::vector<Integer>{2, 0, 2, 0, 2}));
    EXPECT_EQ(frame->ReadMode(), 2);
    frame->Action_GetEchoMap()->trigger();
    EXPECT_EQ(modes.back(), 1) << "Get reads once again";
}

TEST_F(EchoMapFrameTest, SaveForcesTheChosenKindsExtensionAndAsksBeforeOverwriting)
{
    FillMap(holder.get(), {{1.5f, -20.0f}, {3.25f, -12.5f}}, 1);
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("tank.txt"));
    TScriptedDialogs dialogs;
    const QString saved = QStringLiteral("The echo map was saved.\r\nSaved to the file \"%1\".");
    // A save that worked says so, naming its file.
    dialogs.AnswerFile(base, 1);
    dialogs.AnswerMessage(mrOk);
    frame->Action_EchoMapSaveToFile()->trigger();
    const QString map = dir.filePath(QStringLiteral("tank.map"));
    ASSERT_TRUE(QFile::exists(map));
    EXPECT_EQ(dialogs.Shown().at(0).Caption, "Echo Map save to file...");
    EXPECT_EQ(dialogs.Shown().at(0).Filter, "Echo list files|*.map|*.csv file|*.csv");
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{saved.arg(map)});
    dialogs.AnswerFile(base, 2);
    dialogs.AnswerMessage(mrOk);
    frame->SaveToFileExecute();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tank.csv"))));
    EXPECT_FALSE(QFile::exists(base));
    EXPECT_EQ(dialogs.MessageTexts().last(), saved.arg(dir.filePath(QStringLiteral("tank.csv"))));

    // An existing file: Cancel keeps it as it was, Yes overwrites it.
    QFile::resize(map, 3);
    dialogs.AnswerFile(map, 1);
    dialogs.AnswerMessage(mrCancel);
    frame->SaveToFileExecute();
    EXPECT_EQ(QFileInfo(map).size(), 3);
    EXPECT_EQ(dialogs.MessageTexts().last(), QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(map));
    dialogs.AnswerFile(map, 1);
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    frame->SaveToFileExecute();
    EXPECT_GT(QFileInfo(map).size(), 3);
    EXPECT_EQ(dialogs.MessageTexts().last(), saved.arg(map));
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    EXPECT_EQ(frame->EchomapSaveAndLoader()->SavingEchomapHolder(), nullptr);

    // A save that fails says which file and the system's reason.
    for (const TRefusal refusal : AllRefusals) {
        SCOPED_TRACE(RefusalName(refusal));
        dialogs.Clear();
        QString target;
        QString reason;
        {
            const TRefusedSave refused(refusal, dir.path(), QStringLiteral("other.map"));
            target = refused.Target();
            reason = refused.Reason();
            dialogs.AnswerFile(target, 1);
            dialogs.AnswerMessage(mrOk);
            frame->SaveToFileExecute();
        }
        EXPECT_EQ(dialogs.MessageTexts(),
                  QStringList{QStringLiteral("The file \"%1\" could not be written: %2.").arg(target, reason)});
        EXPECT_EQ(dialogs.Shown().back().DlgType, mtError);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    }
}

TEST_F(EchoMapFrameTest, AMapWhoseReadDidNotCompleteIsNotSaved)
{
    FillMap(holder.get(), {{1.5f, -20.0f}, {3.25f, -12.5f}}, 1);
    QTemporaryDir dir;
    const QString map = dir.filePath(QStringLiteral("tank.map"));
    TScriptedDialogs dialogs;
    // The reading that set the flag never got to its last pair.
    holder->SetRefreshFlag();
    dialogs.AnswerMessage(mrOk);
    frame->SaveToFileExecute();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"The echo data was not read completely!\r\nPlease read the data "
                                                  "again and press the save button again!"});
    EXPECT_FALSE(QFile::exists(map));
    holder->ClearRefreshFlag();
    dialogs.AnswerFile(map, 1);
    dialogs.AnswerMessage(mrOk);
    frame->SaveToFileExecute();
    EXPECT_TRUE(QFile::exists(map));
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

// ---------------------------------------------------------------------------------------------------------
struct EchoMapWindowTest : ::testing::Test
{
    void SetUp() override
    {
        holder = CreateOwned<TEchoMapHolder>(nullptr);
        window = CreateOwned<TEchoMapWindowForm>(nullptr);
        window->SetEchoMapHolder(holder.get());
    }
    void TearDown() override
    {
        window.reset();
        holder.reset();
    }
    TChartSeries* Echo() const { return window->Series(TEchoMapWindowForm::siEcho); }

    TOwnedPtr<TEchoMapHolder> holder;
    TOwnedPtr<TEchoMapWindowForm> window;
};

TEST_F(EchoMapWindowTest, BarsLabelsAndTheSelectedPeak)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    FillMap(holder.get(), {{1.5f, -20.0f}, {3.25f, -12.5f}}, 1);
    TChartSeries* echo = Echo();
    ASSERT_EQ(echo->Count(), 2);
    EXPECT_EQ(echo->Label(0), "1.500 m\r-20.0 dB");
    EXPECT_EQ(echo->Label(1), "3.250 m\r-12.5 dB\rSelected peak");
    EXPECT_EQ(echo->PointColor(1), window->Series(TEchoMapWindowForm::siSelectedEcho)->Color());
    EXPECT_EQ(echo->PointColor(0), clNone);
    // Negative bars rise from 5 % below the lowest one.
    EXPECT_DOUBLE_EQ(echo->BarsOrigin(), 1.05 * -20.0);
    TChartAxis* bottom = window->EchoMapChart()->BottomAxis();
    EXPECT_DOUBLE_EQ(bottom->Minimum(), 0);
    EXPECT_DOUBLE_EQ(bottom->Maximum(), 6.5);
    EXPECT_EQ(bottom->Title(), "Distance [m]");

    // Millimetres: no decimals, a step of 1; feet in the title's brackets.
    FillMap(holder.get(), {{1500, 10}}, -1, "mm", 49);
    EXPECT_EQ(Echo()->Label(0), "1500 mm\r10.0 dB");
    EXPECT_DOUBLE_EQ(bottom->Increment(), 1);
    EXPECT_EQ(bottom->Title(), "Distance [mm]");
    FillMap(holder.get(), {{5, 10}}, -1, "ft", 44);
    EXPECT_EQ(bottom->Title(), "Distance [ft]");
    EXPECT_DOUBLE_EQ(bottom->Increment(), 0.001);
    FillMap(holder.get(), {{5, 10}}, -1, "m", 45);
    EXPECT_EQ(bottom->Title(), "Distance [m]");
}

TEST_F(EchoMapWindowTest, ASinglePairGetsASecondPointAtDistanceZero)
{
    FillMap(holder.get(), {{2, -20}}, 0);
    ASSERT_EQ(Echo()->Count(), 2);
    EXPECT_DOUBLE_EQ(Echo()->XValue(1), 0);
    EXPECT_DOUBLE_EQ(Echo()->YValue(1), -21);
    EXPECT_EQ(Echo()->Label(1), " ");
    // Without offsetting the bars stand on 0 and so does the extra point, unlabelled.
    window->SetEchoOffsetingModeOn(false);
    FillMap(holder.get(), {{2, -20}}, 0);
    EXPECT_DOUBLE_EQ(Echo()->BarsOrigin(), 0);
    EXPECT_DOUBLE_EQ(Echo()->YValue(1), 0);
    EXPECT_EQ(Echo()->Label(1), "");
}

TEST_F(EchoMapWindowTest, NoiseAreaAndMarkerLabelsFollowTheOverlayValues)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    TEchoMapParametersInfos* infos = holder->EchoMapParamInfos();
    infos->BeginUpdate();
    infos->SetMaxDistance(8);
    infos->SetDistanceUnit(45, "m");
    infos->SetAssigned4mAValue(7.5f);
    infos->SetAssigned20mAValue(0.5f);
    infos->SetAssigned4And20mAValueUnit(45, "m");
    infos->SetSignalNosieRatio(6);
    infos->EndUpdate();
    FillMap(holder.get(), {{1.5f, 30.0f}, {3.25f, 40.0f}}, 1);
    TChartSeries* noise = window->Series(TEchoMapWindowForm::siNoise);
    ASSERT_EQ(noise->Count(), 2);
    EXPECT_DOUBLE_EQ(noise->XValue(1), 8);
    EXPECT_DOUBLE_EQ(noise->YValue(1), 34);
    TChartAxis* first = window->MarkerAxis(0);
    TChartAxis* second = window->MarkerAxis(1);
    ASSERT_EQ(first->CustomLabelCount(), 2);
    EXPECT_EQ(first->CustomLabelText(0), "Max. Distance (P04=8.000m)");
    EXPECT_EQ(first->CustomLabelText(1), "Dead zone\r(Close-end blocking, Min. Distance, P05=0.000m)");
    EXPECT_EQ(second->CustomLabelText(0), "Assignment of 4 mA (P10=7.500m)");
    EXPECT_DOUBLE_EQ(second->CustomLabelValue(1), 0.5);
    EXPECT_TRUE(first->LabelsBold());
    EXPECT_EQ(first->LabelsColor(), first->GridColor());
    EXPECT_DOUBLE_EQ(first->Maximum(), window->EchoMapChart()->BottomAxis()->Maximum());

    // New overlay values alone redraw the labels.
    infos->SetMaxDistance(9);
    EXPECT_EQ(first->CustomLabelText(0), "Max. Distance (P04=9.000m)");
    // Without the noise series (the LN330 and LP330 windows) no rectangle.
    window->SetShowNoiseSeries(false);
    FillMap(holder.get(), {{1.5f, 30.0f}, {3.25f, 40.0f}}, 1);
    EXPECT_EQ(noise->Count(), 0);
}

TEST_F(EchoMapWindowTest, ZoomStepsMoveTheMarkerAxesAlong)
{
    FillMap(holder.get(), {{1, 10}, {4, 20}}, -1);
    TChartAxis* bottom = window->EchoMapChart()->BottomAxis();
    // Zoom - does nothing while the bottom axis starts at 0.
    window->ZoomOut();
    EXPECT_FALSE(window->EchoMapChart()->Zoomed());
    // The marker axes label the bottom axis's distances: every zoom step takes them to its range, so that a
    // marker stays over its distance.
    const auto expectMarkersOverTheBottomAxis = [&] {
        for (int i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(window->MarkerAxis(i)->Minimum(), bottom->Minimum()) << i;
            EXPECT_DOUBLE_EQ(window->MarkerAxis(i)->Maximum(), bottom->Maximum()) << i;
        }
    };
    window->ZoomIn();
    EXPECT_TRUE(window->EchoMapChart()->Zoomed());
    EXPECT_GT(bottom->Minimum(), 0);
    expectMarkersOverTheBottomAxis();
    window->ZoomIn();
    window->ZoomOut();
    expectMarkersOverTheBottomAxis();
    window->ResetZoom();
    expectMarkersOverTheBottomAxis();
    EXPECT_DOUBLE_EQ(bottom->Minimum(), 0);

    // Arrows scroll every distance axis by a hundredth of the visible range.
    const double before = window->MarkerAxis(0)->Minimum();
    const double step = (bottom->Maximum() - bottom->Minimum()) / 100;
    int key = Qt::Key_Right;
    window->show();
    QTest::keyClick(window.get(), Qt::Key_Right);
    (void)key;
    EXPECT_NEAR(window->MarkerAxis(0)->Minimum(), before + step, 1e-9);
    EXPECT_NEAR(bottom->Minimum(), step, 1e-9);
    EXPECT_TRUE(window->ScrollBar()->isEnabled());

    // The scroll bar moves every distance axis to the same place over the pairs' distances (1 to 4 m: half way
    // is 2.5 m), keeping each one's width.
    const double bottomWidth = bottom->Maximum() - bottom->Minimum();
    const double markerWidth = window->MarkerAxis(1)->Maximum() - window->MarkerAxis(1)->Minimum();
    window->ScrollBar()->setValue(50);
    EXPECT_NEAR(bottom->Minimum(), 2.5, 1e-9);
    EXPECT_NEAR(bottom->Maximum() - bottom->Minimum(), bottomWidth, 1e-9);
    EXPECT_NEAR(window->MarkerAxis(1)->Minimum(), 2.5, 1e-9);
    EXPECT_NEAR(window->MarkerAxis(1)->Maximum() - window->MarkerAxis(1)->Minimum(), markerWidth, 1e-9);
}
