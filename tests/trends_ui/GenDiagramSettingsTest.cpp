/*
 * Drives the diagram settings dialogs against real chart objects and checks the way a chart's look
 * takes between chart, edit fields and ini file. A test builds a sample chart and binds a form to
 * it; binding reads the stored look into the chart and fills the form's axis and series items.
 * Edits then stay in the form until Apply copies them to the chart and writes the file. The forms
 * of one test share one ini file in a temporary folder, so a second form picks up what the first
 * one stored. The colour dialog is a static hook shared by all tests, so a test that replaces it
 * puts a refusing one back.
 */
#include "platform/IniFiles.h"
#include "platform/ui/Charts.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/GenDiagramSettings.h"
#include "support/TestSupport.h"
#include "ui_GenDiagramSettings.h"
#include "ui_GenDiagramSettingsAxisFrame.h"
#include "ui_GenDiagramSettingsSeriesFrame.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Root of the section names: axes and series are stored below it, as in "TrendDiagram.Left_Axis"
// or "TrendDiagram.Series_00".
const QString Section = QStringLiteral("TrendDiagram");

// A chart laid out as the trend and echo windows lay theirs out: the standard axes, an extra vertical axis,
// an invisible extra horizontal axis, line, shape and bar series, a selected-echo series (tag -100) and one
// series kept out of editors.
struct TTestChart
{
    // Owns the chart. The pointers below come from it and are not deleted here, so they must not
    // be used once Chart is reset.
    std::unique_ptr<TChart> Chart = std::make_unique<TChart>();
    TChartSeries* PV;
    TChartSeries* Current;
    TChartSeries* Noise;
    TChartSeries* Selected;
    TChartSeries* Hidden;
    TChartSeries* SV;
    TChartAxis* SVAxis;

    // The order of the calls matters: series are numbered as they are added, PV 0, Current 1,
    // Noise 2, Selected 3, Hidden 4 and SV 5. The tests expect these numbers in ID lists and
    // section names, so new series belong at the end.
    TTestChart()
    {
        TChart* c = Chart.get();
        c->SetTitle("Measured values - Trend Diagram");
        c->LeftAxis()->SetTitle("PV [m]");
        c->RightAxis()->SetVisible(true);
        c->RightAxis()->SetTitle("Current");
        c->RightAxis()->SetMinMax(0, 22);
        // The first custom axis, so its ID is 0 and its section "TrendDiagram.Axis_00".
        SVAxis = c->AddCustomAxis(false, false, "SV_Axis");
        SVAxis->SetTitle("SV");
        c->AddCustomAxis(true, false)->SetTitle("NO_VISIBLE_AXES");
        PV = c->AddSeries(cskLine);
        PV->SetTitle("PV");
        Current = c->AddSeries(cskLine);
        Current->SetTitle("Current");
        Current->SetColor(clGreen);
        Current->SetAxes(c->BottomAxis(), c->RightAxis());
        Noise = c->AddSeries(cskShape);
        Noise->SetTitle("Noise");
        Selected = c->AddSeries(cskBar);
        Selected->SetTitle("Selected Echo");
        Selected->SetTag(-100);
        Hidden = c->AddSeries(cskLine);
        Hidden->SetTitle("Hidden");
        Hidden->SetShowInEditor(false);
        SV = c->AddSeries(cskLine);
        SV->SetTitle("SV");
        SV->SetAxes(c->BottomAxis(), SVAxis);
    }
};

// Keeps the folder, the file name and the forms for one test. Charts are locals of the test body
// and so are destroyed before the forms bound to them, which means a form has to cope with losing
// its chart.
class GenDiagramSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only the name is set; no file exists until a test writes one or a form saves.
        ini = dir.filePath("tarox.ini");
    }

    // Section and file name must be set before SetChart, because binding the chart is the step
    // that loads the stored look. The form belongs to the fixture, and the returned pointer is
    // good until the end of the test. With Echo set, the object is a TEchoMapDiagramSettingsForm,
    // which callers may cast back to.
    TGenDiagramSettingsForm* MakeForm(TChart* Chart, bool Echo = false)
    {
        TGenDiagramSettingsForm* form =
            Echo ? Create<TEchoMapDiagramSettingsForm>(nullptr) : Create<TGenDiagramSettingsForm>(nullptr);
        forms.emplace_back(form);
        form->SetSaveLoadSettingsSectionName(Section);
        form->SetSaveLoadSettingsFileName(ini);
        form->SetChart(Chart);
        return form;
    }

    // Declared before the forms, so the folder is removed only after they are destroyed.
    QTemporaryDir dir;
    QString ini;
    std::vector<TOwnedPtr<TGenDiagramSettingsForm>> forms;
};

// Keeps the order of the items, so a comparison with a list checks their order as well as their
// selection.
std::vector<Integer> AxisIDs(const TGenDiagramSettingsForm& Form)
{
    std::vector<Integer> ids;
    for (auto& item : Form.AxisItems())
        ids.push_back(item->AxisIndexID);
    return ids;
}

std::vector<Integer> SeriesIDs(const TGenDiagramSettingsForm& Form)
{
    std::vector<Integer> ids;
    for (auto& item : Form.SeriesItems())
        ids.push_back(item->SeriesIndexID);
    return ids;
}

} // namespace

// The name ends at the bracket and loses the blank before it, and whatever follows the unit goes
// too: "Amplitude [dB] - (Level)" gives "Amplitude". A title that is nothing but a unit gives an
// empty name. The function is static, so no form is needed.
TEST(GenDiagramSettingsNames, AxisEntryNameDropsTheUnit)
{
    const std::pair<QString, QString> cases[] = {
        {"Level [m]", "Level"},
        {"PV", "PV"},
        {"Amplitude [dB] - (Level)", "Amplitude"},
        {"Level[m]", "Level"}, // no blank in front: the name keeps its last letter
        {"[m]", ""},
        {"", ""},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(TGenDiagramSettingsForm::AxisEntryName(title), name) << title.toStdString();
}

TEST_F(GenDiagramSettingsTest, ItemsCoverTheEditableAxesAndSeriesOnly)
{
    TTestChart t;
    TGenDiagramSettingsForm* form = MakeForm(t.Chart.get());
    // 101 is the left axis, 102 the right one and 0 the first custom axis. The bottom axis and the
    // second custom axis have no item.
    EXPECT_EQ(AxisIDs(*form), (std::vector<Integer>{101, 102, 0}));
    // Series 3 is left out for its tag -100 and series 4 because it is kept out of editors. The
    // IDs are the chart's own numbers and are not closed up, so SV stays 5.
    EXPECT_EQ(SeriesIDs(*form), (std::vector<Integer>{0, 1, 2, 5}));
    // Built from the axis title without its unit: "PV [m]" gives "PV", and from that come the item
    // name and the tree text.
    EXPECT_EQ(form->AxisItems()[0]->Name, "axis_name_PV");
    EXPECT_EQ(form->AxisItems()[0]->TreeItem->text(0), "PV Axis");
    EXPECT_EQ(form->SeriesItems()[2]->TreeItem->text(0), "Noise Series");
    // Only the line series offers points, only the shape series a pattern.
    EXPECT_TRUE(form->SeriesItems()[0]->SeriesFrameItem->SeriesPointsVisible());
    EXPECT_FALSE(form->SeriesItems()[2]->SeriesFrameItem->SeriesPointsVisible());
    EXPECT_TRUE(form->SeriesItems()[2]->SeriesFrameItem->SeriesPatternTypeVisible());
    // Filling the fields while binding must not count as an edit, or the dialog would ask about
    // saving on its first close.
    EXPECT_FALSE(form->SettingsChanged());
    EXPECT_FALSE(form->Ui()->ApplyButton->isEnabled());

    // A hidden right axis has no item; binding another chart rebuilds the items.
    TTestChart other;
    other.Chart->RightAxis()->SetVisible(false);
    form->SetChart(other.Chart.get());
    EXPECT_EQ(AxisIDs(*form), (std::vector<Integer>{101, 0}));
    // The rebuilt items must point into the new chart; the first chart is still alive, so a stale
    // pointer would not show up by itself.
    EXPECT_EQ(form->AxisItems()[0]->ChartAxis(), other.Chart->LeftAxis());

    // A chart that goes before its dialog takes the items with it.
    other.Chart.reset();
    EXPECT_TRUE(form->AxisItems().empty());
    // The form has to drop its own pointer as well, since the save below would otherwise reach
    // into a destroyed chart.
    EXPECT_EQ(form->Chart(), nullptr);
    EXPECT_FALSE(form->SaveSettingsToIni(ini, Section));
}

TEST_F(GenDiagramSettingsTest, EveryKeyIsWrittenAndReadBack)
{
    // Content the dialog does not own: a foreign section, a comment line and a series number the
    // chart does not have. It must survive the save byte for byte.
    ASSERT_TRUE(WriteRaw(ini, "[MainForm]\r\nOnly_be_start_once=1\r\n; kept as written\r\n"
                              "[TrendDiagram.Series_09]\r\nSeries_Color=5\r\n"));
    TTestChart t;
    TChart* c = t.Chart.get();
    c->SetTitle("My trend");
    c->SetTitleVisible(false);
    c->SetTitleColor(clNavy);
    c->SetBackColor(clBtnFace); // a system colour: a negative value in the file
    c->SetGradientVisible(true);
    c->SetGradientStartColor(clYellow);
    c->SetGradientEndColor(clAqua);
    c->SetGradientMiddleColor(clNone);
    c->SetSubGradientVisible(true);
    c->SetSubGradientColor(clCream);
    c->SetLegendTransparent(true);
    c->SetLegendStartColor(clSilver);
    c->SetLegendEndColor(clGray);
    c->SetLegendMiddleColor(clWhite);
    c->BottomAxis()->SetTitleColor(clMaroon);
    c->LeftAxis()->SetMinMax(0.5, 12.25);
    c->LeftAxis()->SetTitleColor(clRed);
    c->LeftAxis()->SetLabelsColor(clPurple);
    // The two ends can be automatic independently. This axis covers the mixed case, where only the
    // fixed end has a value to store.
    t.SVAxis->SetAutomatic(false);
    t.SVAxis->SetAutomaticMinimum(false);
    t.SVAxis->SetMinimum(-3); // fixed minimum, automatic maximum
    t.PV->SetPenWidth(3);
    t.PV->SetMarksVisible(true);
    t.PV->SetPointerVisible(false);
    t.PV->SetPointerSize(9);
    t.Noise->SetBrushColor(clTeal);
    t.Noise->SetBrushStyle(bsDiagCross);
    t.Noise->SetTransparency(50);
    // The file has no values for this chart's items yet, so binding leaves the look set above as
    // it is.
    TGenDiagramSettingsForm* form = MakeForm(c);
    // The switch does not hold back an explicit SaveSettingsToIni, which still has to succeed.
    form->SetSaveLoadSettingsEnabled(false);
    ASSERT_TRUE(form->SaveSettingsToIni(ini, Section));

    TMemIniFile file(ini);
    // Existing sections keep their place and new ones follow in the order of writing. The bottom
    // axis is stored although the dialog has no item for it, while series 3 and 4 get no section.
    EXPECT_EQ(file.ReadSections(),
              (QStringList{"MainForm", "TrendDiagram.Series_09", "TrendDiagram", "TrendDiagram.Bottom_Axis",
                           "TrendDiagram.Left_Axis", "TrendDiagram.Right_Axis", "TrendDiagram.Axis_00",
                           "TrendDiagram.Series_00", "TrendDiagram.Series_01", "TrendDiagram.Series_02",
                           "TrendDiagram.Series_05"}));
    EXPECT_TRUE(ReadAll(ini).startsWith("[MainForm]\r\nOnly_be_start_once=1\r\n; kept as written\r\n"
                                        "[TrendDiagram.Series_09]\r\nSeries_Color=5\r\n"));
    // Both order and spelling are compared. "Background_Sub_Visble" and "Legends_Transparant" are
    // the keys as stored; correcting a spelling would leave values in existing files unread.
    EXPECT_EQ(file.ReadSection(Section),
              (QStringList{"Title_Name", "Title_Visible", "Title_Color", "Background_Color", "Background_GradientOn",
                           "Background_Start_Color", "Background_End_Color", "Background_Middle_Color",
                           "Background_Sub_Visble", "Background_Sub_Color", "Legends_Visible", "Legends_Transparant",
                           "Legends_Start_Color", "Legends_End_Color", "Legends_Middle_Color"}));
    EXPECT_EQ(file.ReadString(Section, "Background_Color", ""), QString::number(Integer(clBtnFace)));
    // clNone goes into the file as an ordinary number, so "no middle colour" comes back as such
    // and is not mistaken for a missing value.
    EXPECT_EQ(file.ReadString(Section, "Background_Middle_Color", ""), "536870911");
    EXPECT_EQ(file.ReadSection("TrendDiagram.Left_Axis"),
              (QStringList{"Axis_Color", "Axis_LabelFontColor", "Axis_Automatic", "Axis_AutomaticMinimum",
                           "Axis_Minimum", "Axis_AutomaticMaximum", "Axis_Maximum"}));
    EXPECT_EQ(file.ReadString("TrendDiagram.Left_Axis", "Axis_Minimum", ""), "0.5");
    EXPECT_EQ(file.ReadString("TrendDiagram.Left_Axis", "Axis_Maximum", ""), "12.25");
    // The maximum of this axis is automatic, so there is no Axis_Maximum key, unlike the left axis
    // with both ends fixed.
    EXPECT_EQ(file.ReadSection("TrendDiagram.Axis_00"),
              (QStringList{"Axis_Color", "Axis_LabelFontColor", "Axis_Automatic", "Axis_AutomaticMinimum",
                           "Axis_Minimum", "Axis_AutomaticMaximum"}));
    EXPECT_EQ(file.ReadSection("TrendDiagram.Series_00"),
              (QStringList{"Series_Marks_Visible", "Series_Color", "Series_Width", "Series_Point_Visible",
                           "Series_Point_Size"}));
    // A shape series stores pattern keys where a line series stores point keys, matching the
    // groups its frame shows.
    EXPECT_EQ(file.ReadSection("TrendDiagram.Series_02"),
              (QStringList{"Series_Marks_Visible", "Series_Color", "Series_Width", "Series_Pattern_Color",
                           "Series_Pattern_Type", "Series_Pattern_Transparency"}));
    EXPECT_EQ(file.ReadString("TrendDiagram.Series_02", "Series_Pattern_Type", ""), "7");
    EXPECT_FALSE(file.SectionExists("TrendDiagram.SelectedItemProperties"));

    // A chart built afresh takes the whole look from the file.
    TTestChart fresh;
    // Binding alone does the loading; the form itself is not needed afterwards.
    MakeForm(fresh.Chart.get());
    TChart* f = fresh.Chart.get();
    EXPECT_EQ(f->Title(), "My trend");
    EXPECT_FALSE(f->TitleVisible());
    EXPECT_EQ(f->TitleColor(), clNavy);
    EXPECT_EQ(f->BackColor(), clBtnFace);
    EXPECT_TRUE(f->GradientVisible());
    EXPECT_EQ(f->GradientStartColor(), clYellow);
    EXPECT_EQ(f->GradientEndColor(), clAqua);
    EXPECT_EQ(f->GradientMiddleColor(), clNone);
    EXPECT_TRUE(f->SubGradientVisible());
    EXPECT_EQ(f->SubGradientColor(), clCream);
    EXPECT_TRUE(f->LegendTransparent());
    EXPECT_EQ(f->LegendStartColor(), clSilver);
    EXPECT_EQ(f->LegendEndColor(), clGray);
    EXPECT_EQ(f->LegendMiddleColor(), clWhite);
    EXPECT_EQ(f->BottomAxis()->TitleColor(), clMaroon);
    EXPECT_FALSE(f->LeftAxis()->Automatic());
    EXPECT_FALSE(f->LeftAxis()->AutomaticMinimum());
    EXPECT_DOUBLE_EQ(f->LeftAxis()->Minimum(), 0.5);
    EXPECT_DOUBLE_EQ(f->LeftAxis()->Maximum(), 12.25);
    EXPECT_EQ(f->LeftAxis()->TitleColor(), clRed);
    // Only the title colour was set before saving. The single Axis_Color key is applied to the
    // axis line as well as to the title.
    EXPECT_EQ(f->LeftAxis()->AxisColor(), clRed);
    EXPECT_EQ(f->LeftAxis()->LabelsColor(), clPurple);
    EXPECT_DOUBLE_EQ(f->RightAxis()->Maximum(), 22);
    EXPECT_FALSE(fresh.SVAxis->AutomaticMinimum());
    // The missing maximum must leave this end automatic while the minimum is fixed at -3.
    EXPECT_TRUE(fresh.SVAxis->AutomaticMaximum());
    EXPECT_DOUBLE_EQ(fresh.SVAxis->Minimum(), -3);
    EXPECT_EQ(fresh.PV->PenWidth(), 3);
    EXPECT_TRUE(fresh.PV->MarksVisible());
    EXPECT_FALSE(fresh.PV->PointerVisible());
    EXPECT_EQ(fresh.PV->PointerSize(), 9);
    EXPECT_EQ(fresh.Current->Color(), clGreen);
    EXPECT_EQ(fresh.Noise->BrushColor(), clTeal);
    EXPECT_EQ(fresh.Noise->BrushStyle(), bsDiagCross);
    EXPECT_EQ(fresh.Noise->Transparency(), 50);
}

TEST_F(GenDiagramSettingsTest, DamagedValuesChangeNothingAndTheRestApplies)
{
    // Mixes good and bad values within the same sections, so that one bad value can be seen not to
    // stop the keys after it: text for numbers and switches, a number too large for a colour, an
    // infinite limit, empty values and values out of range.
    ASSERT_TRUE(WriteRaw(ini, "[TrendDiagram]\r\n"
                              "Title_Name=Still readable\r\n"
                              "Title_Visible=yes\r\n"
                              "Title_Color=red\r\n"
                              "Background_Color=99999999999999\r\n"
                              "Legends_Visible=0\r\n"
                              "[TrendDiagram.Left_Axis]\r\n"
                              "Axis_Automatic=0\r\n"
                              "Axis_AutomaticMinimum=0\r\n"
                              "Axis_Minimum=abc\r\n"
                              "Axis_AutomaticMaximum=0\r\n"
                              "Axis_Maximum=7.5\r\n"
                              "Axis_Color=\r\n"
                              "[TrendDiagram.Right_Axis]\r\n"
                              "Axis_Automatic=0\r\n"
                              "Axis_AutomaticMinimum=0\r\n"
                              "Axis_Minimum=inf\r\n"
                              "Axis_AutomaticMaximum=0\r\n"
                              "Axis_Maximum=-5\r\n"
                              "[TrendDiagram.Series_00]\r\n"
                              "Series_Width=99\r\n"
                              "Series_Color=16711680\r\n"
                              "Series_Point_Size=-3\r\n"
                              "Series_Point_Visible=\r\n"
                              "[TrendDiagram.Series_02]\r\n"
                              "Series_Pattern_Type=12\r\n"
                              "Series_Pattern_Transparency=50\r\n"));
    TTestChart t;
    // Starting values that differ from the file, so a skipped key and an applied one can be told
    // apart.
    t.Chart->LeftAxis()->SetMinMax(1, 5);
    t.Chart->LeftAxis()->SetTitleColor(clRed);
    t.Chart->SetTitleColor(clNavy);
    const TColor backColor = t.Chart->BackColor();
    const TColor titleColor = t.Chart->TitleColor();
    MakeForm(t.Chart.get());

    EXPECT_EQ(t.Chart->Title(), "Still readable");
    EXPECT_TRUE(t.Chart->TitleVisible());
    EXPECT_EQ(t.Chart->TitleColor(), titleColor);
    EXPECT_EQ(t.Chart->BackColor(), backColor);
    EXPECT_FALSE(t.Chart->LegendVisible());
    EXPECT_DOUBLE_EQ(t.Chart->LeftAxis()->Minimum(), 1);
    // "abc" leaves the minimum at 1, and 7.5 lies above that, so the maximum is still applied.
    EXPECT_DOUBLE_EQ(t.Chart->LeftAxis()->Maximum(), 7.5);
    EXPECT_EQ(t.Chart->LeftAxis()->TitleColor(), clRed);
    // A maximum below the present minimum does not fit and is skipped.
    EXPECT_DOUBLE_EQ(t.Chart->RightAxis()->Minimum(), 0);
    // "inf" is not taken as a minimum, so it stays 0; -5 lies below that and the maximum stays 22.
    EXPECT_DOUBLE_EQ(t.Chart->RightAxis()->Maximum(), 22);
    EXPECT_EQ(t.PV->PenWidth(), 1);
    // 16711680 is hexadecimal FF0000, and TColor keeps blue in the highest of its three bytes, so
    // this is blue and not red.
    EXPECT_EQ(t.PV->Color(), clBlue);
    EXPECT_EQ(t.PV->PointerSize(), 4);
    EXPECT_TRUE(t.PV->PointerVisible());
    EXPECT_EQ(t.Noise->BrushStyle(), bsSolid);
    // The key after the refused pattern type 12 is still applied.
    EXPECT_EQ(t.Noise->Transparency(), 50);
}

TEST_F(GenDiagramSettingsTest, UnreadableOrMissingFilesLeaveTheChartAsBuilt)
{
    TTestChart t;
    TGenDiagramSettingsForm* form = MakeForm(t.Chart.get()); // no file yet: a first start
    EXPECT_EQ(t.Chart->Title(), "Measured values - Trend Diagram");
    EXPECT_FALSE(form->LoadSettingsFromIni(ini, Section));
    EXPECT_FALSE(form->LoadSettingsFromIni(ini, ""));
    EXPECT_FALSE(form->LoadSettingsFromIni("", Section));
    EXPECT_FALSE(form->LoadSettingsFromIni(dir.path(), Section)); // a folder
    EXPECT_FALSE(form->SaveSettingsToIni(ini, ""));
    // None of the failed calls above may leave a file behind.
    EXPECT_FALSE(QFile::exists(ini));

    // Appending a C string stops at its first zero byte, so the zero is put in by count before the
    // rest is added.
    QByteArray garbage(1, '\0');
    garbage += "\xff[TrendDiagram]\r\nTitle_Name\r\n=x\r\n\x01\x02[";
    ASSERT_TRUE(WriteRaw(ini, garbage));
    // The result is left open here; what counts is that the damaged content does not reach the
    // chart.
    form->LoadSettingsFromIni(ini, Section);
    EXPECT_EQ(t.Chart->Title(), "Measured values - Trend Diagram");

    // A file that cannot be written reports it and keeps the chart's new look.
    const QString blocked = dir.filePath("no-such-folder/tarox.ini");
    // The parent folder does not exist, so the file cannot be created and the system reports
    // ENOENT, the reason expected in the message below.
    EXPECT_FALSE(form->SaveSettingsToIni(blocked, Section));
    form->SetSaveLoadSettingsFileName(blocked);
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Apply does nothing without a change, so an edit is needed to reach the failing write.
    QTest::keyClicks(form->Ui()->TitleEdit, "!");
    form->ApplyClick();
    EXPECT_EQ(t.Chart->Title(), "Measured values - Trend Diagram!");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].DlgType, mtWarning);
    // The file named with the system's reason.
    EXPECT_TRUE(dialogs.Shown()[0].Msg.contains(QStringLiteral("The file \"%1\" could not be written: %2.")
                                                    .arg(blocked, QString::fromLocal8Bit(std::strerror(ENOENT)))))
        << dialogs.Shown()[0].Msg.toStdString();
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

TEST_F(GenDiagramSettingsTest, ApplyCopiesTheEditsAndWritesTheSection)
{
    TTestChart t;
    TGenDiagramSettingsForm* form = MakeForm(t.Chart.get());
    int applied = 0;
    // The callback refers to a local and the form outlives it, so nothing may apply settings once
    // the test body has ended.
    form->OnSettingsApplyTo = [&](TObject*) { ++applied; };
    form->ApplyClick(); // nothing changed: nothing happens
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(QFile::exists(ini));

    QTest::keyClicks(form->Ui()->TitleEdit, " 2");
    EXPECT_TRUE(form->SettingsChanged());
    EXPECT_TRUE(form->Ui()->ApplyButton->isEnabled());
    form->Ui()->LegendNoMiddleCheckBox->click();
    // This frame is used through several Apply calls, which relies on Apply keeping the items and
    // not rebuilding them.
    TDiagramAxisSettingsFrame* left = form->AxisItems()[0]->AxisFrameItem;
    left->Ui()->AutomaticCheckBox->click(); // off: both ends fixed at the fields' values
    left->Ui()->MinimumEdit->setValue(0.5);
    left->Ui()->MaximumEdit->setValue(12.25);
    form->ApplyClick();

    // The title, the legend and the axis were edited, but one Apply raises the event once.
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(form->SettingsChanged());
    EXPECT_FALSE(form->Ui()->ApplyButton->isEnabled());
    EXPECT_EQ(t.Chart->Title(), "Measured values - Trend Diagram 2");
    EXPECT_EQ(t.Chart->LegendMiddleColor(), clWhite); // the box offers white where the chart had none
    EXPECT_FALSE(t.Chart->LeftAxis()->Automatic());
    EXPECT_DOUBLE_EQ(t.Chart->LeftAxis()->Minimum(), 0.5);
    EXPECT_DOUBLE_EQ(t.Chart->LeftAxis()->Maximum(), 12.25);
    TMemIniFile file(ini);
    EXPECT_EQ(file.ReadString(Section, "Title_Name", ""), "Measured values - Trend Diagram 2");
    EXPECT_EQ(file.ReadString("TrendDiagram.Left_Axis", "Axis_Maximum", ""), "12.25");

    // A fixed range moved above the present maximum in one step: the maximum first, the minimum next time.
    left->Ui()->MinimumEdit->setValue(20);
    left->Ui()->MaximumEdit->setValue(30);
    form->ApplyClick();
    // The new minimum 20 lies above the present maximum 12.25 and is skipped, so 0.5 stays; 30
    // fits above 0.5 and is taken. After that, 21 is below 30 and goes through.
    EXPECT_DOUBLE_EQ(t.Chart->LeftAxis()->Minimum(), 0.5);
    EXPECT_DOUBLE_EQ(t.Chart->LeftAxis()->Maximum(), 30);
    left->Ui()->MinimumEdit->setValue(21);
    form->ApplyClick();
    EXPECT_DOUBLE_EQ(t.Chart->LeftAxis()->Minimum(), 21);

    // "Automatic" back on checks both ends.
    left->Ui()->AutomaticCheckBox->click();
    EXPECT_TRUE(left->ScalesMinimumAuto());
    EXPECT_TRUE(left->ScalesMaximumAuto());
    form->ApplyClick();
    EXPECT_TRUE(t.Chart->LeftAxis()->Automatic());
    // Saving also has to remove keys: the minimum written by the earlier Apply would otherwise
    // stay in the file beside the automatic setting.
    EXPECT_FALSE(TMemIniFile(ini).ValueExists("TrendDiagram.Left_Axis", "Axis_Minimum"));
}

TEST_F(GenDiagramSettingsTest, AxisFrameAutoBoxesFollowEachOther)
{
    // The frame works without a form or a chart, so the link between its three boxes can be tested
    // alone.
    auto frame = CreateOwned<TDiagramAxisSettingsFrame>(nullptr);
    int changes = 0;
    frame->OnChanged = [&](TObject*) { ++changes; };
    frame->SetScalesAutomatic(false);
    frame->SetScalesMinimumAuto(false);
    frame->SetScalesMaximumAuto(false);
    frame->SetScalesMinimumValue(4);
    EXPECT_EQ(changes, 0); // code raises no event
    EXPECT_FALSE(frame->ScalesAutomatic());

    frame->Ui()->MinimumAutoCheckBox->click();
    // One automatic end is not enough: the maximum is still fixed, so the axis as a whole is not
    // automatic.
    EXPECT_FALSE(frame->ScalesAutomatic());
    frame->Ui()->MaximumAutoCheckBox->click(); // both now: automatic
    EXPECT_TRUE(frame->Ui()->AutomaticCheckBox->isChecked());
    EXPECT_TRUE(frame->ScalesAutomatic());
    frame->Ui()->MaximumAutoCheckBox->click();
    EXPECT_FALSE(frame->ScalesAutomatic());
    // A value field is open for input only while its own end is fixed; the minimum is still
    // automatic and its field stays disabled.
    EXPECT_TRUE(frame->Ui()->MaximumEdit->isEnabled());
    EXPECT_FALSE(frame->Ui()->MinimumEdit->isEnabled());
    // Three clicks, three events. The second and third also switch the "Automatic" box, and that
    // follow-on change must not be reported separately.
    EXPECT_EQ(changes, 3);

    // The limit takes hold in the field through ApplyLimits, so set the switch and the value
    // first. After that, -5 is held at 0.
    frame->ScalesMinimumMinCheckOn = true;
    frame->ScalesMinimumMin = 0;
    frame->ApplyLimits();
    frame->Ui()->MinimumEdit->setValue(-5);
    EXPECT_DOUBLE_EQ(frame->ScalesMinimumValue(), 0);
}

TEST_F(GenDiagramSettingsTest, AllSeriesChangesReachEverySeriesByKind)
{
    TTestChart t;
    TGenDiagramSettingsForm* form = MakeForm(t.Chart.get());
    TDiagramSeriesSettingsFrame* all = form->AllSeriesFrame();
    // Stands in for the colour dialog: it writes the choice to Color and returns true for
    // accepted. The hook is static and outlasts the test, so it is replaced after the click by one
    // that declines.
    TDiagramColorBox::ColorDialog = [](QWidget*, TColor& Color) {
        Color = clFuchsia;
        return true;
    };
    all->Ui()->SeriesColorBox->click();
    TDiagramColorBox::ColorDialog = [](QWidget*, TColor&) { return false; };
    all->Ui()->SeriesWidthSpinEdit->setValue(4);
    all->Ui()->PointsOnCheckBox->click(); // off
    all->Ui()->TransparencySpinEdit->setValue(70);
    // An edit in the common frame is passed on to the frames of the individual series at once,
    // before Apply, and only where the series has that setting.
    for (auto& item : form->SeriesItems()) {
        EXPECT_EQ(item->SeriesFrameItem->SeriesColor(), clFuchsia);
        EXPECT_EQ(item->SeriesFrameItem->SeriesWidth(), 4);
        // Transparency was set to 70 in the common frame, yet even the shape series, which does
        // have a pattern, stays at 0.
        EXPECT_EQ(item->SeriesFrameItem->SeriesPatternTransparancy(), 0); // a pattern is not copied
    }
    EXPECT_FALSE(form->SeriesItems()[0]->SeriesFrameItem->SeriesPointsOn());
    EXPECT_TRUE(form->SeriesItems()[2]->SeriesFrameItem->SeriesPointsOn()); // no points group on a shape
    EXPECT_TRUE(form->SettingsChanged());

    // So far only the frames have changed; this step takes the values to the chart's series.
    form->ApplyClick();
    EXPECT_EQ(t.PV->Color(), clFuchsia);
    EXPECT_EQ(t.Noise->PenWidth(), 4);
    EXPECT_FALSE(t.SV->PointerVisible());
    // The series without an item must not be reached by a change to all series; both keep their
    // red.
    EXPECT_EQ(t.Hidden->Color(), clRed); // not in the dialog
    EXPECT_EQ(t.Selected->Color(), clRed);
}

TEST_F(GenDiagramSettingsTest, ClosingAsksOnlyWhileChangedAndCancelKeepsTheChart)
{
    TTestChart t;
    TGenDiagramSettingsForm* form = MakeForm(t.Chart.get());
    TScriptedDialogs dialogs;

    // Cancel after edits: the chart stays, the next showing shows the chart again.
    dialogs.AnswerModal([&](TCustomForm*) {
        QTest::keyClicks(form->Ui()->TitleEdit, "xyz");
        // The Cancel button discards without a question. None is scripted, and the check for an
        // empty message list below would catch one.
        form->Ui()->CancelButton->click();
        return mrNone;
    });
    // The scripted step returned mrNone, so this mrCancel comes from the button.
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(t.Chart->Title(), "Measured values - Trend Diagram");
    dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_EQ(form->Ui()->TitleEdit->text(), "Measured values - Trend Diagram");
        return mrCancel; // the window's close button, nothing changed: no question
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());

    // Closed with edits: Yes applies and closes with OK.
    dialogs.AnswerModal([&](TCustomForm*) {
        QTest::keyClicks(form->Ui()->TitleEdit, "!");
        return mrCancel;
    });
    // The answer is queued before ShowModal because the question comes up while that call is still
    // closing the dialog.
    dialogs.AnswerMessage(mrYes);
    // The script closed with mrCancel, but answering Yes applies the edits and turns the result
    // into mrOk.
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(t.Chart->Title(), "Measured values - Trend Diagram!");
    // value(0) gives an empty string when no message was shown, so a missing question fails the
    // comparison and does not read past the list.
    EXPECT_EQ(dialogs.MessageTexts().value(0), "The settings changed!\r\nSave the new settings?");

    // No discards them.
    dialogs.AnswerModal([&](TCustomForm*) {
        QTest::keyClicks(form->Ui()->TitleEdit, "?");
        return mrCancel;
    });
    dialogs.AnswerMessage(mrNo);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(t.Chart->Title(), "Measured values - Trend Diagram!");

    // Cancel keeps the dialog open.
    QTest::keyClicks(form->Ui()->TitleEdit, "#");
    dialogs.AnswerMessage(mrCancel);
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_TRUE(form->SettingsChanged());
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    // No answer may be left over; one that remained would mean that an expected question was never
    // asked.
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST_F(GenDiagramSettingsTest, EchoMapDialogKeepsTheSelectedEchoColour)
{
    TTestChart t;
    t.Selected->SetColor(clLime);
    // The cast holds because MakeForm was asked for the echo kind.
    auto* form = static_cast<TEchoMapDiagramSettingsForm*>(MakeForm(t.Chart.get(), true));
    // The box takes its colour from the series tagged -100, which is why that series needs no page
    // of its own.
    EXPECT_EQ(form->Ui()->SelectedItemColorBox->Color(), clLime);
    EXPECT_EQ(SeriesIDs(*form), (std::vector<Integer>{0, 1, 2, 5})); // the tag -100 series has no page

    TDiagramColorBox::ColorDialog = [](QWidget*, TColor& Color) {
        Color = clOlive;
        return true;
    };
    form->Ui()->SelectedItemColorBox->click();
    TDiagramColorBox::ColorDialog = [](QWidget*, TColor&) { return false; };
    EXPECT_TRUE(form->SettingsChanged());
    // One Apply has to reach three places: the tagged series, the form's own value and a section
    // that the plain dialog does not write.
    form->ApplyClick();
    EXPECT_EQ(t.Selected->Color(), clOlive);
    EXPECT_EQ(form->SelectedItemColor(), clOlive);
    EXPECT_EQ(TMemIniFile(ini).ReadInteger("TrendDiagram.SelectedItemProperties", "Selected_Item_Color", 0), clOlive);

    // The next window of the kind shows the stored colour, not the designed one.
    TTestChart next;
    // Lime differs from the stored olive, so the olive expected below can only have come from the
    // file.
    next.Selected->SetColor(clLime);
    auto* second = static_cast<TEchoMapDiagramSettingsForm*>(MakeForm(next.Chart.get(), true));
    EXPECT_EQ(second->SelectedItemColor(), clOlive);
    EXPECT_EQ(next.Selected->Color(), clOlive);

    // The plain dialog reads the key too but has no such series to colour.
    TTestChart plain;
    TGenDiagramSettingsForm* third = MakeForm(plain.Chart.get());
    EXPECT_EQ(third->SelectedItemColor(), clOlive);
    // The plain dialog holds the stored olive as a value but must leave the series at its red;
    // only the echo dialog passes the colour on.
    EXPECT_EQ(plain.Selected->Color(), clRed);
}
