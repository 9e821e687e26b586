/*
 * Edits a chart's look and keeps it in an INI file. Values move between the chart, the controls
 * and the file: FillFromChart rebuilds the tree entries and pages, RefreshFromChartValues refills
 * existing ones on each show, and ApplySettingsToChart writes the controls to the chart. The INI
 * routines exchange values with the chart, not with the controls, so applying comes before saving.
 * FSettingsChanged gates applying and the question on close, and the frames' FUpdating counters
 * keep changes made by code from counting as edits. The echo map dialog adds one colour by
 * overriding these steps.
 */
#include "trends/ui/GenDiagramSettings.h"

#include "foundation/SaveAndLoaders.h"
#include "foundation/SettingsIniFile.h"
#include "platform/IniFiles.h"
#include "platform/ui/Charts.h"
#include "ui_GenDiagramSettings.h"
#include "ui_GenDiagramSettingsAxisFrame.h"
#include "ui_GenDiagramSettingsSeriesFrame.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// A tree entry carries its page as an address stored in a quintptr. An entry without one reads as
// 0, which ShowPageOf takes as "no page".
constexpr int PageRole = Qt::UserRole;
constexpr int CaptionRole = Qt::UserRole + 1;
// A custom axis with exactly this title gets no entry in the dialog.
const QString NoVisibleAxesTitle = QStringLiteral("NO_VISIBLE_AXES");

// Inclusive limits for widths and point sizes read from the file. A value outside them is ignored,
// not clamped.
constexpr int SeriesWidthMin = 1, SeriesWidthMax = 15;
constexpr int PointsSizeMin = 4, PointsSizeMax = 25;

// Pads to at least two digits: 5 gives "05" and 123 stays "123". The INI section names are built
// with it on saving and on loading, so a change here would orphan sections already written.
QString TwoDigits(Integer Value)
{
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}

// Typed reads that tell a present, well-formed value from a missing or damaged one (which changes nothing).
bool ReadIniInteger(const TCustomIniFile& Ini, const QString& Section, const QString& Key, Integer& Value)
{
    if (!Ini.ValueExists(Section, Key))
        return false;
    // A damaged value gives back whatever default was passed, so two reads with different defaults
    // disagree. A proper number gives the same result twice, even when it equals one of the
    // defaults.
    const Integer a = Ini.ReadInteger(Section, Key, INT_MIN);
    const Integer b = Ini.ReadInteger(Section, Key, INT_MAX);
    if (a != b)
        return false;
    Value = a;
    return true;
}

bool ReadIniIntegerIn(const TCustomIniFile& Ini, const QString& Section, const QString& Key, int Min, int Max,
                      Integer& Value)
{
    Integer v = 0;
    // Both limits are allowed values: for 1 to 15, 15 passes and 16 does not. On a refusal Value
    // keeps what the caller had in it.
    if (!ReadIniInteger(Ini, Section, Key, v) || v < Min || v > Max)
        return false;
    Value = v;
    return true;
}

bool ReadIniBool(const TCustomIniFile& Ini, const QString& Section, const QString& Key, bool& Value)
{
    if (!Ini.ValueExists(Section, Key))
        return false;
    // The same two-default test as for integers: text that is no boolean comes back once as false
    // and once as true.
    const bool a = Ini.ReadBool(Section, Key, false);
    const bool b = Ini.ReadBool(Section, Key, true);
    if (a != b)
        return false;
    Value = a;
    return true;
}

bool ReadIniFloat(const TCustomIniFile& Ini, const QString& Section, const QString& Key, double& Value)
{
    if (!Ini.ValueExists(Section, Key))
        return false;
    // NaN as the default marks an unreadable number, and isfinite then refuses it together with a
    // stored infinity.
    const double v = Ini.ReadFloat(Section, Key, std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(v))
        return false;
    Value = v;
    return true;
}

} // namespace

// =========================================================================================================
std::function<bool(QWidget* Parent, TColor& Color)> TDiagramColorBox::ColorDialog = [](QWidget* Parent, TColor& Color) {
    // A cancelled dialog returns an invalid colour; Color is then left alone and the answer is
    // false. The step is held in a static std::function, so it can be replaced as a whole by
    // assignment.
    const QColor picked = QColorDialog::getColor(ColorToQColor(Color), Parent);
    if (!picked.isValid())
        return false;
    Color = QColorToColor(picked);
    return true;
};

TDiagramColorBox::TDiagramColorBox(QWidget* Parent) : QPushButton(Parent)
{
    // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter could then
    // open the colour picker.
    setAutoDefault(false);
    setMinimumWidth(80);
    connect(this, &QPushButton::clicked, this, [this] { PickColor(); });
    // Draws the first swatch, because SetColor returns early when the colour does not change.
    UpdateLook();
}

// Does not call OnChange, so filling a box from code is not taken for an edit; PickColor reports
// the user's choice.
void TDiagramColorBox::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    UpdateLook();
}

// Leaves without a report when no dialog function is set, when the user cancels, or when the same
// colour is picked again. The new colour is in place before OnChange runs, so a handler can read
// it with Color().
void TDiagramColorBox::PickColor()
{
    TColor color = FColor;
    if (!ColorDialog || !ColorDialog(this, color) || color == FColor)
        return;
    SetColor(color);
    if (OnChange)
        OnChange(nullptr);
}

void TDiagramColorBox::UpdateLook()
{
    QPixmap swatch(32, 12);
    const QColor c = ColorToQColor(FColor);
    // A colour without a valid Qt counterpart is shown as a transparent swatch.
    swatch.fill(c.isValid() ? c : QColor(Qt::transparent));
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
}

// =========================================================================================================
TDiagramAxisSettingsFrame::TDiagramAxisSettingsFrame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent), ui(std::make_unique<Ui::TDiagramAxisSettingsFrame>())
{
    ui->setupUi(this);
    // The box stays hidden until SetVisibleScalesInvertedSettings(true) is called.
    ui->InvertedCheckBox->setVisible(false);
    ui->AxisColorBox->OnChange = [this](TObject*) { Changed(); };
    ui->LabelFontColorBox->OnChange = [this](TObject*) { Changed(); };
    // clicked comes from the user and not from setChecked, so the setters below can change the
    // boxes without starting this handler.
    connect(ui->AutomaticCheckBox, &QCheckBox::clicked, this, [this](bool Checked) {
        // "Automatic" rules both ends; switching it off leaves both ends to the value fields.
        ++FUpdating;
        ui->MinimumAutoCheckBox->setChecked(Checked);
        ui->MaximumAutoCheckBox->setChecked(Checked);
        --FUpdating;
        UpdateValueFields();
        Changed();
    });
    auto autoClicked = [this] {
        ++FUpdating;
        // Keeps "Automatic" in line with the two ends: it is ticked when both are, and clearing
        // one of them clears it.
        ui->AutomaticCheckBox->setChecked(ui->MinimumAutoCheckBox->isChecked() && ui->MaximumAutoCheckBox->isChecked());
        --FUpdating;
        UpdateValueFields();
        Changed();
    };
    connect(ui->MinimumAutoCheckBox, &QCheckBox::clicked, this, autoClicked);
    connect(ui->MaximumAutoCheckBox, &QCheckBox::clicked, this, autoClicked);
    // A spin box sends valueChanged for setValue as well, which is why the value setters raise
    // FUpdating around their call.
    connect(ui->MinimumEdit, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
    connect(ui->MaximumEdit, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
    connect(ui->InvertedCheckBox, &QCheckBox::clicked, this, [this] { Changed(); });
    SetScalesDecimalNum(3);
    UpdateValueFields();
}

TDiagramAxisSettingsFrame::~TDiagramAxisSettingsFrame() = default;

// FUpdating is a counter and not a flag, so that nested changes by code do not switch reporting on
// again before the outermost one has finished. Each increment needs its decrement, or the frame
// stays silent.
void TDiagramAxisSettingsFrame::Changed()
{
    if (FUpdating == 0 && OnChanged)
        OnChanged(this);
}

// An end can be typed in only while it is not automatic. Whoever changes one of the end boxes from
// code has to call this afterwards.
void TDiagramAxisSettingsFrame::UpdateValueFields()
{
    ui->MinimumEdit->setEnabled(!ui->MinimumAutoCheckBox->isChecked());
    ui->MaximumEdit->setEnabled(!ui->MaximumAutoCheckBox->isChecked());
}

TColor TDiagramAxisSettingsFrame::AxisColor() const
{
    return ui->AxisColorBox->Color();
}
void TDiagramAxisSettingsFrame::SetAxisColor(TColor Value)
{
    ui->AxisColorBox->SetColor(Value);
}
TColor TDiagramAxisSettingsFrame::LabelFontColor() const
{
    return ui->LabelFontColorBox->Color();
}
void TDiagramAxisSettingsFrame::SetLabelFontColor(TColor Value)
{
    ui->LabelFontColorBox->SetColor(Value);
}

bool TDiagramAxisSettingsFrame::ScalesAutomatic() const
{
    // Two automatic ends count as automatic even with the "Automatic" box clear. This can arise
    // because SetScalesMinimumAuto and SetScalesMaximumAuto do not touch that box.
    if (ui->MinimumAutoCheckBox->isChecked() && ui->MaximumAutoCheckBox->isChecked())
        return true;
    return ui->AutomaticCheckBox->isChecked();
}

void TDiagramAxisSettingsFrame::SetScalesAutomatic(bool Value)
{
    ++FUpdating;
    ui->AutomaticCheckBox->setChecked(Value);
    // True ticks both ends as well, while false leaves them as they are, unlike a click by the
    // user, which clears both. Code that wants single ends therefore sets them after this call, as
    // RefreshFromChartAxis does.
    if (Value) {
        ui->MinimumAutoCheckBox->setChecked(true);
        ui->MaximumAutoCheckBox->setChecked(true);
    }
    --FUpdating;
    UpdateValueFields();
}

bool TDiagramAxisSettingsFrame::ScalesMinimumAuto() const
{
    return ui->MinimumAutoCheckBox->isChecked();
}

void TDiagramAxisSettingsFrame::SetScalesMinimumAuto(bool Value)
{
    ui->MinimumAutoCheckBox->setChecked(Value);
    UpdateValueFields();
}

double TDiagramAxisSettingsFrame::ScalesMinimumValue() const
{
    return ui->MinimumEdit->value();
}

void TDiagramAxisSettingsFrame::SetScalesMinimumValue(double Value)
{
    ++FUpdating;
    // The spin box rounds to its decimals and clamps to its range: with three decimals 1.23456 is
    // held as 1.235, and that is what ScalesMinimumValue returns.
    ui->MinimumEdit->setValue(Value);
    --FUpdating;
}

bool TDiagramAxisSettingsFrame::ScalesMaximumAuto() const
{
    return ui->MaximumAutoCheckBox->isChecked();
}

void TDiagramAxisSettingsFrame::SetScalesMaximumAuto(bool Value)
{
    ui->MaximumAutoCheckBox->setChecked(Value);
    UpdateValueFields();
}

double TDiagramAxisSettingsFrame::ScalesMaximumValue() const
{
    return ui->MaximumEdit->value();
}

void TDiagramAxisSettingsFrame::SetScalesMaximumValue(double Value)
{
    ++FUpdating;
    ui->MaximumEdit->setValue(Value);
    --FUpdating;
}

bool TDiagramAxisSettingsFrame::ScalesInverted() const
{
    return ui->InvertedCheckBox->isChecked();
}
void TDiagramAxisSettingsFrame::SetScalesInverted(bool Value)
{
    ui->InvertedCheckBox->setChecked(Value);
}

void TDiagramAxisSettingsFrame::SetScalesDecimalNum(Byte Value)
{
    FScalesDecimalNum = Value;
    // Fewer decimals round the values already held, which sends valueChanged, so the change is
    // guarded like the value setters.
    ++FUpdating;
    ui->MinimumEdit->setDecimals(Value);
    ui->MaximumEdit->setDecimals(Value);
    --FUpdating;
}

bool TDiagramAxisSettingsFrame::EnabledScalesSettings() const
{
    return ui->ScalesGroupBox->isEnabled();
}
void TDiagramAxisSettingsFrame::SetEnabledScalesSettings(bool Value)
{
    ui->ScalesGroupBox->setEnabled(Value);
}
bool TDiagramAxisSettingsFrame::VisibleScalesSettings() const
{
    // isHidden tells whether this group itself was switched off. isVisible would also be false
    // while the dialog or the page around it is not on screen.
    return !ui->ScalesGroupBox->isHidden();
}
void TDiagramAxisSettingsFrame::SetVisibleScalesSettings(bool Value)
{
    ui->ScalesGroupBox->setVisible(Value);
}
bool TDiagramAxisSettingsFrame::EnabledScalesInvertedSettings() const
{
    return ui->InvertedCheckBox->isEnabled();
}
void TDiagramAxisSettingsFrame::SetEnabledScalesInvertedSettings(bool Value)
{
    ui->InvertedCheckBox->setEnabled(Value);
}

void TDiagramAxisSettingsFrame::SetVisibleScalesInvertedSettings(bool Value)
{
    FVisibleInverted = Value;
    ui->InvertedCheckBox->setVisible(Value);
}

void TDiagramAxisSettingsFrame::ApplyLimits()
{
    constexpr double Huge = 1e12;
    // setRange moves a value that lies outside the new range to its edge and reports that as a
    // change, hence the guard. An end whose check is off is opened to 1e12 on that side.
    ++FUpdating;
    ui->MinimumEdit->setRange(ScalesMinimumMinCheckOn ? ScalesMinimumMin : -Huge,
                              ScalesMinimumMaxCheckOn ? ScalesMinimumMax : Huge);
    ui->MaximumEdit->setRange(ScalesMaximumMinCheckOn ? ScalesMaximumMin : -Huge,
                              ScalesMaximumMaxCheckOn ? ScalesMaximumMax : Huge);
    --FUpdating;
}

// =========================================================================================================
TDiagramSeriesSettingsFrame::TDiagramSeriesSettingsFrame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent), ui(std::make_unique<Ui::TDiagramSeriesSettingsFrame>())
{
    ui->setupUi(this);
    ui->SeriesColorBox->OnChange = [this](TObject*) { Changed(cSColor); };
    ui->PatternColorBox->OnChange = [this](TObject*) { Changed(cSPattern); };
    connect(ui->SeriesWidthSpinEdit, &QSpinBox::valueChanged, this, [this] { Changed(cSWidth); });
    connect(ui->MarksCheckBox, &QCheckBox::clicked, this, [this] { Changed(cSMarks); });
    connect(ui->PointsOnCheckBox, &QCheckBox::clicked, this, [this] { Changed(cSPoints); });
    // The size reports the same kind as the on/off box, so AllSeriesChanged passes both on
    // together.
    connect(ui->PointsSizeSpinEdit, &QSpinBox::valueChanged, this, [this] { Changed(cSPoints); });
    connect(ui->PatternTypeComboBox, &QComboBox::activated, this, [this] { Changed(cSPattern); });
    connect(ui->TransparencySpinEdit, &QSpinBox::valueChanged, this, [this] { Changed(cSPattern); });
    // The colour is locked at first; the form switches it on for the series frames it creates.
    SetSeriesColorChangedEnabled(false);
    SetSeriesPatternTypeVisible(false);
    LoadDefault();
}

TDiagramSeriesSettingsFrame::~TDiagramSeriesSettingsFrame() = default;

void TDiagramSeriesSettingsFrame::Changed(TSeriesChangedType Kind)
{
    // As in the axis frame, a report needs FUpdating at 0 and a handler, but it also says which
    // property changed so that the receiver can copy just that one.
    if (FUpdating == 0 && OnChanged)
        OnChanged(this, Kind);
}

TColor TDiagramSeriesSettingsFrame::SeriesColor() const
{
    return ui->SeriesColorBox->Color();
}
void TDiagramSeriesSettingsFrame::SetSeriesColor(TColor Value)
{
    ui->SeriesColorBox->SetColor(Value);
}
bool TDiagramSeriesSettingsFrame::SeriesColorChangedEnabled() const
{
    return ui->SeriesColorBox->isEnabled();
}
void TDiagramSeriesSettingsFrame::SetSeriesColorChangedEnabled(bool Value)
{
    ui->SeriesColorBox->setEnabled(Value);
}
int TDiagramSeriesSettingsFrame::SeriesWidth() const
{
    return ui->SeriesWidthSpinEdit->value();
}

void TDiagramSeriesSettingsFrame::SetSeriesWidth(int Value)
{
    // The guard is needed here because the spin box reports setValue too. The check box setters do
    // without it, since setChecked does not send clicked.
    ++FUpdating;
    ui->SeriesWidthSpinEdit->setValue(Value);
    --FUpdating;
}

bool TDiagramSeriesSettingsFrame::SeriesMarkOn() const
{
    return ui->MarksCheckBox->isChecked();
}
void TDiagramSeriesSettingsFrame::SetSeriesMarkOn(bool Value)
{
    ui->MarksCheckBox->setChecked(Value);
}

void TDiagramSeriesSettingsFrame::SetSeriesPointsVisible(bool Value)
{
    FPointsVisible = Value;
    ui->PointsGroupBox->setVisible(Value);
}

bool TDiagramSeriesSettingsFrame::SeriesPointsOn() const
{
    return ui->PointsOnCheckBox->isChecked();
}
void TDiagramSeriesSettingsFrame::SetSeriesPointsOn(bool Value)
{
    ui->PointsOnCheckBox->setChecked(Value);
}
int TDiagramSeriesSettingsFrame::SeriesPointsSize() const
{
    return ui->PointsSizeSpinEdit->value();
}

void TDiagramSeriesSettingsFrame::SetSeriesPointsSize(int Value)
{
    ++FUpdating;
    ui->PointsSizeSpinEdit->setValue(Value);
    --FUpdating;
}

void TDiagramSeriesSettingsFrame::SetSeriesPatternTypeVisible(bool Value)
{
    FPatternVisible = Value;
    // The casts give the list one common element type; the labels, boxes and spin box are of
    // different classes.
    for (QWidget* w : {static_cast<QWidget*>(ui->PatternTypeLabel), static_cast<QWidget*>(ui->PatternTypeComboBox),
                       static_cast<QWidget*>(ui->PatternColorLabel), static_cast<QWidget*>(ui->PatternColorBox),
                       static_cast<QWidget*>(ui->TransparencyLabel), static_cast<QWidget*>(ui->TransparencySpinEdit)})
        w->setVisible(Value);
}

int TDiagramSeriesSettingsFrame::SeriesPatternType() const
{
    return ui->PatternTypeComboBox->currentIndex();
}

void TDiagramSeriesSettingsFrame::SetSeriesPatternType(int Value)
{
    // An index outside the list is ignored and the present choice stays. Passed on, -1 would clear
    // the selection.
    if (Value >= 0 && Value < ui->PatternTypeComboBox->count())
        ui->PatternTypeComboBox->setCurrentIndex(Value);
}

TColor TDiagramSeriesSettingsFrame::SeriesPatternColor() const
{
    return ui->PatternColorBox->Color();
}
void TDiagramSeriesSettingsFrame::SetSeriesPatternColor(TColor Value)
{
    ui->PatternColorBox->SetColor(Value);
}
int TDiagramSeriesSettingsFrame::SeriesPatternTransparancy() const
{
    return ui->TransparencySpinEdit->value();
}

void TDiagramSeriesSettingsFrame::SetSeriesPatternTransparancy(int Value)
{
    ++FUpdating;
    ui->TransparencySpinEdit->setValue(Value);
    --FUpdating;
}

// Resets the values only; which groups are visible and whether the colour can be changed stay as
// they were. RefreshFromChartValues starts from here before it takes over the first series'
// values.
void TDiagramSeriesSettingsFrame::LoadDefault()
{
    SetSeriesColor(clRed);
    SetSeriesWidth(1);
    SetSeriesMarkOn(false);
    SetSeriesPointsOn(true);
    SetSeriesPointsSize(PointsSizeMin);
    SetSeriesPatternType(bsSolid);
    SetSeriesPatternColor(clSilver);
    SetSeriesPatternTransparancy(0);
}

// =========================================================================================================
TMyAxisItem::~TMyAxisItem()
{
    // The frame goes first because it is a child of PageItem: deleting the page would delete the
    // frame with it and leave Free with a dead pointer. Deleting the tree item takes its entry out
    // of the tree.
    Free(AxisFrameItem);
    delete PageItem;
    delete TreeItem;
}

// The frame must be in place before this call; without it the refresh returns at once and the
// controls keep their defaults.
void TMyAxisItem::SetChartAxis(TChartAxis* Value)
{
    FChartAxis = Value;
    RefreshFromChartAxis();
}

void TMyAxisItem::RefreshFromChartAxis()
{
    if (!FChartAxis || !AxisFrameItem)
        return;
    TDiagramAxisSettingsFrame* f = AxisFrameItem;
    // This comes before the single ends because a true value ticks both of them; the two calls for
    // the ends then restore what the chart really has.
    f->SetScalesAutomatic(FChartAxis->Automatic());
    f->SetScalesInverted(FChartAxis->Inverted());
    f->SetScalesMinimumAuto(FChartAxis->AutomaticMinimum());
    f->SetScalesMinimumValue(FChartAxis->Minimum());
    f->SetScalesMaximumAuto(FChartAxis->AutomaticMaximum());
    f->SetScalesMaximumValue(FChartAxis->Maximum());
    // The one colour box shows the title's colour, and SaveToChartAxis writes it back to the title
    // and to the axis line.
    f->SetAxisColor(FChartAxis->TitleColor());
    f->SetLabelFontColor(FChartAxis->LabelsColor());
}

void TMyAxisItem::SaveToChartAxis()
{
    if (!FChartAxis || !AxisFrameItem)
        return;
    TDiagramAxisSettingsFrame* f = AxisFrameItem;
    FChartAxis->SetAutomatic(f->ScalesAutomatic());
    FChartAxis->SetInverted(f->ScalesInverted());
    // A fixed end that would leave no range against the present other end waits for the next apply.
    if (!f->ScalesMinimumAuto() && f->ScalesMinimumValue() < FChartAxis->Maximum())
        FChartAxis->SetMinimum(f->ScalesMinimumValue());
    // The maximum is tested against the minimum as it now stands. Going from 0..10 to 20..30, 20
    // is not below 10 and is passed over, then 30 goes in and the axis shows 0..30; a further
    // apply can set the 20.
    if (!f->ScalesMaximumAuto() && f->ScalesMaximumValue() > FChartAxis->Minimum())
        FChartAxis->SetMaximum(f->ScalesMaximumValue());
    // Written after the values, so that the two boxes have the last word on the flags whatever
    // setting a fixed end does to them.
    FChartAxis->SetAutomaticMinimum(f->ScalesMinimumAuto());
    FChartAxis->SetAutomaticMaximum(f->ScalesMaximumAuto());
    FChartAxis->SetTitleColor(f->AxisColor());
    FChartAxis->SetAxisColor(f->AxisColor());
    FChartAxis->SetLabelsColor(f->LabelFontColor());
}

TMySeriesItem::~TMySeriesItem()
{
    // The same order as for an axis item: the frame before the page that holds it.
    Free(SeriesFrameItem);
    delete PageItem;
    delete TreeItem;
}

void TMySeriesItem::SetChartSeries(TChartSeries* Value)
{
    FChartSeries = Value;
    RefreshFromChartSeries();
}

void TMySeriesItem::RefreshFromChartSeries()
{
    if (!FChartSeries || !SeriesFrameItem)
        return;
    TDiagramSeriesSettingsFrame* f = SeriesFrameItem;
    f->SetSeriesColor(FChartSeries->Color());
    f->SetSeriesWidth(FChartSeries->PenWidth());
    f->SetSeriesMarkOn(FChartSeries->MarksVisible());
    // The point controls are shown for line series and the pattern controls for shape series. For
    // other kinds they stay hidden and are not filled from the chart.
    const bool line = FChartSeries->Kind() == cskLine;
    f->SetSeriesPointsVisible(line);
    if (line) {
        f->SetSeriesPointsOn(FChartSeries->PointerVisible());
        f->SetSeriesPointsSize(FChartSeries->PointerSize());
    }
    const bool shape = FChartSeries->Kind() == cskShape;
    f->SetSeriesPatternTypeVisible(shape);
    if (shape) {
        f->SetSeriesPatternColor(FChartSeries->BrushColor());
        f->SetSeriesPatternType(FChartSeries->BrushStyle());
        f->SetSeriesPatternTransparancy(FChartSeries->Transparency());
    }
}

void TMySeriesItem::SaveToChartSeries()
{
    if (!FChartSeries || !SeriesFrameItem)
        return;
    TDiagramSeriesSettingsFrame* f = SeriesFrameItem;
    FChartSeries->SetColor(f->SeriesColor());
    FChartSeries->SetPenWidth(f->SeriesWidth());
    FChartSeries->SetMarksVisible(f->SeriesMarkOn());
    // Written by kind, to match the refresh: for another kind the hidden controls do not hold the
    // series' own values, and writing them would overwrite its settings with the frame's defaults.
    if (FChartSeries->Kind() == cskShape) {
        FChartSeries->SetBrushColor(f->SeriesPatternColor());
        FChartSeries->SetBrushStyle(static_cast<TBrushStyle>(f->SeriesPatternType()));
        FChartSeries->SetTransparency(f->SeriesPatternTransparancy());
    }
    if (FChartSeries->Kind() == cskLine) {
        FChartSeries->SetPointerVisible(f->SeriesPointsOn());
        FChartSeries->SetPointerSize(f->SeriesPointsSize());
    }
}

// =========================================================================================================
TGenDiagramSettingsForm::TGenDiagramSettingsForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TGenDiagramSettingsForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    ui->ApplyButton->setEnabled(false);

    // Ties a tree entry to the page it opens and to the header shown above that page. Several
    // entries may share one page, as "Diagram" and its child "Title" do.
    auto page = [this](QTreeWidgetItem* Item, QWidget* Page, const QString& Caption) {
        Item->setData(0, PageRole, QVariant::fromValue(reinterpret_cast<quintptr>(Page)));
        Item->setData(0, CaptionRole, Caption);
    };
    auto* diagram = new QTreeWidgetItem(ui->TreeView, {tr("Diagram")});
    page(diagram, ui->TitleTabSheet, tr("Diagram - Title Settings"));
    page(new QTreeWidgetItem(diagram, {tr("Title")}), ui->TitleTabSheet, tr("Diagram - Title Settings"));
    page(new QTreeWidgetItem(diagram, {tr("Background")}), ui->BackgroundTabSheet,
         tr("Diagram - Background  Settings"));
    page(new QTreeWidgetItem(diagram, {tr("Legend")}), ui->LegendTabSheet, tr("Diagram - Legend Settings"));
    auto* axis = new QTreeWidgetItem(ui->TreeView, {tr("Axis")});
    page(axis, ui->HorizAxisTabSheet, tr("Diagram - Horizontal Axis Settings"));
    page(new QTreeWidgetItem(axis, {tr("Horizontal Axis")}), ui->HorizAxisTabSheet,
         tr("Diagram - Horizontal Axis Settings"));
    // This node gets no page, so selecting it leaves the present page on display. Its children are
    // added per visible axis by AddAxisItem.
    FVerticalAxisNode = new QTreeWidgetItem(axis, {tr("Vertical Axis")});
    FSeriesNode = new QTreeWidgetItem(ui->TreeView, {tr("Series")});
    page(FSeriesNode, ui->AllSeriesTabSheet, tr("Diagram - All Series Settings"));
    page(new QTreeWidgetItem(FSeriesNode, {tr("All Series")}), ui->AllSeriesTabSheet,
         tr("Diagram - All Series Settings"));
    FSelectedEchoNode = new QTreeWidgetItem(ui->TreeView, {tr("Selected Echo")});
    page(FSelectedEchoNode, ui->SelectedItemTabSheet, tr("Diagram - Selected Echo Settings"));
    // Hidden here; TEchoMapDiagramSettingsForm shows the entry again.
    FSelectedEchoNode->setHidden(true);
    connect(ui->TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item) { ShowPageOf(Item); });

    FHorizAxisFrame = Create<TDiagramAxisSettingsFrame>(this, ui->HorizAxisTabSheet);
    ui->HorizAxisLayout->addWidget(FHorizAxisFrame);
    ui->HorizAxisLayout->addStretch();
    // The horizontal axis offers its colours but no scale, so the scale group is both locked and
    // hidden.
    FHorizAxisFrame->SetEnabledScalesSettings(false);
    FHorizAxisFrame->SetVisibleScalesSettings(false);
    FHorizAxisFrame->OnChanged = [this](TObject*) { MarkChanged(); };
    FAllSeriesFrame = Create<TDiagramSeriesSettingsFrame>(this, ui->AllSeriesTabSheet);
    ui->AllSeriesLayout->addWidget(FAllSeriesFrame);
    ui->AllSeriesLayout->addStretch();
    FAllSeriesFrame->SetSeriesColorChangedEnabled(true);
    // An edit on this page is passed on to the frames of the single series instead of just being
    // marked as a change.
    FAllSeriesFrame->OnChanged = [this](TObject*, TSeriesChangedType Kind) { AllSeriesChanged(Kind); };

    // Every user edit marks the settings changed; filling the controls from code does not.
    auto changed = [this] { MarkChanged(); };
    connect(ui->TitleEdit, &QLineEdit::textEdited, this, changed);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui->TitleVisibleCheckBox),
                               static_cast<QAbstractButton*>(ui->GradientNoMiddleCheckBox),
                               static_cast<QAbstractButton*>(ui->LegendVisibleCheckBox),
                               static_cast<QAbstractButton*>(ui->LegendTransparentCheckBox),
                               static_cast<QAbstractButton*>(ui->LegendNoMiddleCheckBox)})
        connect(b, &QAbstractButton::clicked, this, changed);
    connect(ui->GradientGroupBox, &QGroupBox::clicked, this, changed);
    connect(ui->SubGradientGroupBox, &QGroupBox::clicked, this, changed);
    // toggled is right here, unlike clicked above: the middle colour must be locked or freed also
    // when the box is set while the controls are filled from the chart.
    connect(ui->GradientNoMiddleCheckBox, &QCheckBox::toggled, ui->GradientMiddleColorBox, &QWidget::setDisabled);
    connect(ui->LegendNoMiddleCheckBox, &QCheckBox::toggled, ui->LegendMiddleColorBox, &QWidget::setDisabled);
    for (TDiagramColorBox* box : {ui->TitleFontColorBox, ui->BackColorBox, ui->GradientStartColorBox,
                                  ui->GradientMiddleColorBox, ui->GradientEndColorBox, ui->SubGradientColorBox,
                                  ui->LegendStartColorBox, ui->LegendMiddleColorBox, ui->LegendEndColorBox})
        box->OnChange = [this](TObject*) { MarkChanged(); };

    connect(ui->OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ui->CancelButton, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(ui->ApplyButton, &QPushButton::clicked, this, [this] { ApplyClick(); });

    ui->TreeView->expandAll();
    ui->TreeView->setCurrentItem(diagram);
    // setCurrentItem sends its signal only when the current item changes; the direct call opens
    // the first page in either case.
    ShowPageOf(diagram);
}

TGenDiagramSettingsForm::~TGenDiagramSettingsForm() = default;

// The items go while the dialog still stands, because their frames are owned by it and their pages
// and tree entries live in its widgets. Clearing FMyChart first keeps the rest of the shutdown
// away from the chart.
void TGenDiagramSettingsForm::BeforeDestruction()
{
    FMyChart = nullptr;
    FreeItems();
    TForm::BeforeDestruction();
}

void TGenDiagramSettingsForm::ShowPageOf(QTreeWidgetItem* Item)
{
    // The tree reports a null item when nothing is current any more, for example after the current
    // entry was removed.
    if (!Item)
        return;
    auto* page = reinterpret_cast<QWidget*>(Item->data(0, PageRole).value<quintptr>());
    if (!page)
        return;
    ui->PageControl->setCurrentWidget(page);
    ui->PageHeaderLabel->setText(Item->data(0, CaptionRole).toString());
}

void TGenDiagramSettingsForm::MarkChanged()
{
    FSettingsChanged = true;
    ui->ApplyButton->setEnabled(true);
}

void TGenDiagramSettingsForm::ClearChanged()
{
    FSettingsChanged = false;
    ui->ApplyButton->setEnabled(false);
}

QString TGenDiagramSettingsForm::AxisEntryName(const QString& Title)
{
    // "Level [mm]" gives "Level", and so does "Level[mm]". A title without a bracket is used
    // whole, and one that starts with a bracket gives an empty name.
    const qsizetype bracket = Title.indexOf(QLatin1Char('['));
    if (bracket < 0)
        return Title;
    QString name = Title.left(bracket);
    // Only the blank that separates the unit goes; a title written without it keeps its last letter.
    if (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

void TGenDiagramSettingsForm::SetChart(TChart* myChart)
{
    // The same chart again is just refreshed. Null takes the other branch, which lets go of the
    // old chart and empties the lists.
    if (myChart && myChart == FMyChart) {
        RefreshFromChart();
    } else {
        // The old chart's handler must go, or its later destruction would clear FMyChart and the
        // items that belong to the new chart.
        if (FMyChart)
            disconnect(FMyChart, &QObject::destroyed, this, nullptr);
        FMyChart = myChart;
        // The old items point to axes and series of the previous chart, so they are dropped before
        // anything is filled.
        FreeItems();
        if (FMyChart) {
            // A chart that goes before its dialog takes its items with it.
            connect(FMyChart, &QObject::destroyed, this, [this] {
                FMyChart = nullptr;
                FreeItems();
            });
            FillFromChart();
        }
    }
    // Comes after the fill because loading walks the axis and series items made there. Without a
    // chart RefreshFromFile returns at once.
    if (FSaveLoadSettingsEnabled)
        RefreshFromFile();
}

void TGenDiagramSettingsForm::RefreshFromChart()
{
    if (!FMyChart)
        return;
    // The dialog is disabled while its entries are rebuilt, so the user cannot act on a
    // half-filled page.
    setEnabled(false);
    FillFromChart();
    setEnabled(true);
    ClearChanged();
}

// Brings the stored look into the chart itself. Apart from what LoadExtraSettings may set, the
// controls are not touched here; they take over the new values when DoShow refills them from the
// chart.
void TGenDiagramSettingsForm::RefreshFromFile()
{
    if (!FMyChart || !FSaveLoadSettingsEnabled)
        return;
    setEnabled(false);
    if (FSaveLoadSettingMode == sls_INI)
        LoadSettingsFromIni(FSaveLoadSettingsFileName, FSaveLoadSettingsSectionName);
    setEnabled(true);
    ClearChanged();
}

// Clearing the lists runs the item destructors, which remove the frames, the pages and the tree
// entries.
void TGenDiagramSettingsForm::FreeItems()
{
    FMyAxisList.clear();
    FMySeriesList.clear();
}

void TGenDiagramSettingsForm::AddAxisItem(TChartAxis* Axis, Integer ID)
{
    auto item = std::make_unique<TMyAxisItem>();
    const QString name = AxisEntryName(Axis->Title());
    item->Name = QStringLiteral("axis_name_") + name;
    item->AxisIndexID = ID;
    // An axis titled "Level [mm]" is listed as "Level Axis" when FAxisCaptionAddAllMenuItem is set
    // and as "Level" otherwise.
    item->TreeItem =
        new QTreeWidgetItem(FVerticalAxisNode, {FAxisCaptionAddAllMenuItem ? tr("%1 Axis").arg(name) : name});
    // Made without a parent; adding it to the page control below gives it one. Until the item is
    // dropped, the item decides when the page is deleted.
    item->PageItem = new QWidget();
    auto* layout = new QVBoxLayout(item->PageItem);
    item->AxisFrameItem = Create<TDiagramAxisSettingsFrame>(this, item->PageItem);
    layout->addWidget(item->AxisFrameItem);
    layout->addStretch();
    ui->PageControl->addWidget(item->PageItem);
    item->TreeItem->setData(0, PageRole, QVariant::fromValue(reinterpret_cast<quintptr>(item->PageItem)));
    item->TreeItem->setData(0, CaptionRole, tr("Diagram - %1 Axis Settings").arg(name));
    item->AxisFrameItem->OnChanged = [this](TObject*) { MarkChanged(); };
    // Done after the frame exists, because this call fills it. The frame's setters do not report,
    // so OnChanged may already be connected without marking the dialog as changed.
    item->SetChartAxis(Axis);
    FMyAxisList.push_back(std::move(item));
}

void TGenDiagramSettingsForm::AddSeriesItem(TChartSeries* Series, Integer ID)
{
    auto item = std::make_unique<TMySeriesItem>();
    const QString name = Series->Title();
    item->Name = QStringLiteral("series_name_") + name;
    // ID is the series' position in the chart and becomes the number of its INI section, so
    // position 5 is stored under ".Series_05". Stored settings thus follow the position and not
    // the title.
    item->SeriesIndexID = ID;
    item->TreeItem =
        new QTreeWidgetItem(FSeriesNode, {FSeriesCaptionAddAllMenuItem ? tr("%1 Series").arg(name) : name});
    item->PageItem = new QWidget();
    auto* layout = new QVBoxLayout(item->PageItem);
    item->SeriesFrameItem = Create<TDiagramSeriesSettingsFrame>(this, item->PageItem);
    item->SeriesFrameItem->SetSeriesColorChangedEnabled(true);
    layout->addWidget(item->SeriesFrameItem);
    layout->addStretch();
    ui->PageControl->addWidget(item->PageItem);
    item->TreeItem->setData(0, PageRole, QVariant::fromValue(reinterpret_cast<quintptr>(item->PageItem)));
    item->TreeItem->setData(0, CaptionRole, tr("Diagram - %1 Series Settings").arg(name));
    item->SeriesFrameItem->OnChanged = [this](TObject*, TSeriesChangedType) { MarkChanged(); };
    item->SetChartSeries(Series);
    FMySeriesList.push_back(std::move(item));
}

void TGenDiagramSettingsForm::AllSeriesChanged(TSeriesChangedType Kind)
{
    // Copies the one property that changed into the single series' frames, not into the chart; the
    // chart gets it when the settings are applied. The other properties of those frames keep their
    // own values.
    const TDiagramSeriesSettingsFrame* all = FAllSeriesFrame;
    for (auto& item : FMySeriesList) {
        TDiagramSeriesSettingsFrame* f = item->SeriesFrameItem;
        switch (Kind) {
        case cSColor: f->SetSeriesColor(all->SeriesColor()); break;
        case cSWidth: f->SetSeriesWidth(all->SeriesWidth()); break;
        case cSMarks: f->SetSeriesMarkOn(all->SeriesMarkOn()); break;
        case cSPoints:
            // The continue belongs to the for loop, so it also skips the MarkChanged below: a
            // change that reaches no frame does not enable "Apply".
            if (!f->SeriesPointsVisible())
                continue;
            // Flag and size travel together, so changing just the size here also gives the listed
            // line series this page's on/off state.
            f->SetSeriesPointsOn(all->SeriesPointsOn());
            f->SetSeriesPointsSize(all->SeriesPointsSize());
            break;
        case cSPattern: continue;
        }
        MarkChanged();
    }
}

void TGenDiagramSettingsForm::FillGeneralFromChart()
{
    TChart* c = FMyChart;
    ui->TitleEdit->setText(c->Title());
    ui->TitleVisibleCheckBox->setChecked(c->TitleVisible());
    ui->TitleFontColorBox->SetColor(c->TitleColor());
    ui->BackColorBox->SetColor(c->BackColor());
    ui->GradientGroupBox->setChecked(c->GradientVisible());
    ui->GradientStartColorBox->SetColor(c->GradientStartColor());
    ui->GradientEndColorBox->SetColor(c->GradientEndColor());
    // clNone in the chart stands for "no middle colour" and is shown by the check box. The colour
    // box gets white instead, so clearing the check box offers a real colour and not clNone.
    ui->GradientNoMiddleCheckBox->setChecked(c->GradientMiddleColor() == clNone);
    ui->GradientMiddleColorBox->SetColor(c->GradientMiddleColor() != clNone ? c->GradientMiddleColor() : clWhite);
    ui->SubGradientGroupBox->setChecked(c->SubGradientVisible());
    ui->SubGradientColorBox->SetColor(c->SubGradientColor());
    ui->LegendVisibleCheckBox->setChecked(c->LegendVisible());
    ui->LegendTransparentCheckBox->setChecked(c->LegendTransparent());
    ui->LegendStartColorBox->SetColor(c->LegendStartColor());
    ui->LegendEndColorBox->SetColor(c->LegendEndColor());
    ui->LegendNoMiddleCheckBox->setChecked(c->LegendMiddleColor() == clNone);
    ui->LegendMiddleColorBox->SetColor(c->LegendMiddleColor() != clNone ? c->LegendMiddleColor() : clWhite);
}

void TGenDiagramSettingsForm::FillFromChart()
{
    if (!FMyChart)
        return;
    FillGeneralFromChart();
    // Old entries go before new ones are added, otherwise a second fill would list the axes and
    // series twice.
    FreeItems();
    FHorizAxisFrame->SetAxisColor(FMyChart->BottomAxis()->TitleColor());
    FHorizAxisFrame->SetLabelFontColor(FMyChart->BottomAxis()->LabelsColor());
    if (FMyChart->LeftAxis()->Visible())
        AddAxisItem(FMyChart->LeftAxis(), TMyAxisItem::LeftAxisID);
    if (FMyChart->RightAxis()->Visible())
        AddAxisItem(FMyChart->RightAxis(), TMyAxisItem::RightAxisID);
    // The position i becomes the axis ID even when an axis is left out: with axis 1 skipped, axes
    // 0 and 2 keep the sections "Axis_00" and "Axis_02".
    for (int i = 0; i < FMyChart->CustomAxisCount(); ++i) {
        TChartAxis* axis = FMyChart->CustomAxis(i);
        if (axis->Title() != NoVisibleAxesTitle)
            AddAxisItem(axis, i);
    }
    for (int i = 0; i < FMyChart->SeriesCount(); ++i) {
        TChartSeries* series = FMyChart->Series(i);
        // Series with a negative tag, or hidden from the editor, get no entry, so they are not
        // reached through the series list on applying, saving or loading either.
        if (series->Tag() >= 0 && series->ShowInEditor())
            AddSeriesItem(series, i);
    }
    ClearChanged();
    // The entries just added sit under nodes that may be collapsed.
    ui->TreeView->expandAll();
}

// Refills the existing entries without rebuilding them, so the selected page stays open. An axis
// or series added to the chart since the last FillFromChart gets its entry at the next one.
void TGenDiagramSettingsForm::RefreshFromChartValues()
{
    if (!FMyChart)
        return;
    FillGeneralFromChart();
    for (auto& item : FMyAxisList)
        item->RefreshFromChartAxis();
    FHorizAxisFrame->SetAxisColor(FMyChart->BottomAxis()->TitleColor());
    FHorizAxisFrame->SetLabelFontColor(FMyChart->BottomAxis()->LabelsColor());
    // The defaults cover what the first series does not supply, such as the point settings when it
    // is no line, or everything when the chart gives no first series.
    FAllSeriesFrame->LoadDefault();
    if (TChartSeries* first = FMyChart->Series(0)) {
        FAllSeriesFrame->SetSeriesColor(first->Color());
        FAllSeriesFrame->SetSeriesWidth(first->PenWidth());
        FAllSeriesFrame->SetSeriesMarkOn(first->MarksVisible());
        if (first->Kind() == cskLine) {
            FAllSeriesFrame->SetSeriesPointsOn(first->PointerVisible());
            FAllSeriesFrame->SetSeriesPointsSize(first->PointerSize());
        }
    }
    for (auto& item : FMySeriesList)
        item->RefreshFromChartSeries();
    ClearChanged();
    ui->TreeView->expandAll();
}

void TGenDiagramSettingsForm::ApplySettingsToChart()
{
    // A call with nothing changed does nothing at all: no callback and no write to the file.
    if (!FSettingsChanged)
        return;
    if (TChart* c = FMyChart) {
        c->SetTitle(ui->TitleEdit->text());
        c->SetTitleVisible(ui->TitleVisibleCheckBox->isChecked());
        c->SetTitleColor(ui->TitleFontColorBox->Color());
        c->SetBackColor(ui->BackColorBox->Color());
        c->SetGradientVisible(ui->GradientGroupBox->isChecked());
        c->SetGradientStartColor(ui->GradientStartColorBox->Color());
        c->SetGradientEndColor(ui->GradientEndColorBox->Color());
        c->SetGradientMiddleColor(ui->GradientNoMiddleCheckBox->isChecked() ? clNone
                                                                            : ui->GradientMiddleColorBox->Color());
        c->SetSubGradientVisible(ui->SubGradientGroupBox->isChecked());
        c->SetSubGradientColor(ui->SubGradientColorBox->Color());
        c->SetLegendVisible(ui->LegendVisibleCheckBox->isChecked());
        // Asked of the chart just after the flag was set. With the legend off, its transparency
        // and colours in the chart stay as they were.
        if (c->LegendVisible()) {
            c->SetLegendTransparent(ui->LegendTransparentCheckBox->isChecked());
            c->SetLegendStartColor(ui->LegendStartColorBox->Color());
            c->SetLegendEndColor(ui->LegendEndColorBox->Color());
            c->SetLegendMiddleColor(ui->LegendNoMiddleCheckBox->isChecked() ? clNone
                                                                            : ui->LegendMiddleColorBox->Color());
        }
        c->BottomAxis()->SetTitleColor(FHorizAxisFrame->AxisColor());
        for (auto& item : FMyAxisList)
            item->SaveToChartAxis();
        for (auto& item : FMySeriesList)
            item->SaveToChartSeries();
        c->Invalidate();
    }
    // Cleared before the callback and the possible message, so that a close during either of them
    // does not ask about settings already applied.
    ClearChanged();
    if (OnSettingsApplyTo)
        OnSettingsApplyTo(this);
    // Saving comes last because it reads the values back from the chart. The && chain reaches
    // SaveSettingsToIni only when a chart, a file name and a section are there, so the warning
    // stands for a save that was tried and failed.
    if (FSaveLoadSettingsEnabled && FSaveLoadSettingMode == sls_INI && FMyChart && !FSaveLoadSettingsFileName.isEmpty()
        && !FSaveLoadSettingsSectionName.isEmpty()
        && !SaveSettingsToIni(FSaveLoadSettingsFileName, FSaveLoadSettingsSectionName))
        MessageDlg(tr("The diagram settings could not be saved to the file \"%1\".").arg(FSaveLoadSettingsFileName)
                       + (FLastSaveSystemReason.isEmpty() ? QString()
                                                          : QStringLiteral("\r\n")
                                                                + FileNotWrittenLine(FSaveLoadSettingsFileName,
                                                                                     FLastSaveSystemReason)),
                   mtWarning, {mbOK});
}

// A hook for descendants with keys of their own. The base has none to write, so it just answers
// whether there is a file; a false answer makes SaveSettingsToIni return false.
bool TGenDiagramSettingsForm::SaveExtraSettings(TCustomIniFile* IniFile, const QString&)
{
    return IniFile != nullptr;
}

bool TGenDiagramSettingsForm::LoadExtraSettings(TCustomIniFile* IniFile, const QString&)
{
    return IniFile != nullptr;
}

QString TGenDiagramSettingsForm::AxisSectionOf(const QString& Section, Integer ID)
{
    // For the section "Trend" this gives "Trend.Left_Axis", "Trend.Right_Axis" or, for custom axis
    // 3, "Trend.Axis_03". Saving and loading both take their names from here, so they stay in
    // agreement.
    if (ID == TMyAxisItem::LeftAxisID)
        return Section + QStringLiteral(".Left_Axis");
    if (ID == TMyAxisItem::RightAxisID)
        return Section + QStringLiteral(".Right_Axis");
    return Section + QStringLiteral(".Axis_") + TwoDigits(ID);
}

bool TGenDiagramSettingsForm::SaveSettingsToIni(const QString& FileName, const QString& Section)
{
    // Cleared first, so that a failure without a system reason does not show the reason of an
    // earlier save.
    FLastSaveSystemReason.clear();
    if (FileName.isEmpty() || Section.isEmpty() || !FMyChart || !PrepareSettingsIniFileForSave(FileName))
        return false;
    TChart* c = FMyChart;
    // The writes below go into memory; UpdateFile at the end puts them on disk in one step.
    TMemIniFile ini(FileName);
    bool ok = true;
    // The write stands to the left of &&, so it is carried out even after an earlier one failed,
    // while ok stays false from the first failure on.
    auto str = [&](const QString& s, const QString& k, const QString& v) { ok = ini.WriteString(s, k, v) && ok; };
    auto num = [&](const QString& s, const QString& k, Integer v) { ok = ini.WriteInteger(s, k, v) && ok; };
    auto flag = [&](const QString& s, const QString& k, bool v) { ok = ini.WriteBool(s, k, v) && ok; };

    str(Section, QStringLiteral("Title_Name"), c->Title());
    flag(Section, QStringLiteral("Title_Visible"), c->TitleVisible());
    num(Section, QStringLiteral("Title_Color"), c->TitleColor());
    num(Section, QStringLiteral("Background_Color"), c->BackColor());
    flag(Section, QStringLiteral("Background_GradientOn"), c->GradientVisible());
    num(Section, QStringLiteral("Background_Start_Color"), c->GradientStartColor());
    num(Section, QStringLiteral("Background_End_Color"), c->GradientEndColor());
    num(Section, QStringLiteral("Background_Middle_Color"), c->GradientMiddleColor());
    flag(Section, QStringLiteral("Background_Sub_Visble"), c->SubGradientVisible());
    num(Section, QStringLiteral("Background_Sub_Color"), c->SubGradientColor());
    flag(Section, QStringLiteral("Legends_Visible"), c->LegendVisible());
    flag(Section, QStringLiteral("Legends_Transparant"), c->LegendTransparent());
    num(Section, QStringLiteral("Legends_Start_Color"), c->LegendStartColor());
    num(Section, QStringLiteral("Legends_End_Color"), c->LegendEndColor());
    num(Section, QStringLiteral("Legends_Middle_Color"), c->LegendMiddleColor());

    num(Section + QStringLiteral(".Bottom_Axis"), QStringLiteral("Axis_Color"), c->BottomAxis()->TitleColor());

    for (auto& item : FMyAxisList) {
        TChartAxis* axis = item->ChartAxis();
        if (!axis)
            continue;
        const QString s = AxisSectionOf(Section, item->AxisIndexID);
        num(s, QStringLiteral("Axis_Color"), axis->TitleColor());
        num(s, QStringLiteral("Axis_LabelFontColor"), axis->LabelsColor());
        flag(s, QStringLiteral("Axis_Automatic"), axis->Automatic());
        flag(s, QStringLiteral("Axis_AutomaticMinimum"), axis->AutomaticMinimum());
        // An automatic end has no fixed value to keep, so a value left by an earlier save is
        // removed instead of staying in the file as if it were current.
        if (axis->AutomaticMinimum())
            ini.DeleteKey(s, QStringLiteral("Axis_Minimum"));
        else
            ok = ini.WriteFloat(s, QStringLiteral("Axis_Minimum"), axis->Minimum()) && ok;
        flag(s, QStringLiteral("Axis_AutomaticMaximum"), axis->AutomaticMaximum());
        if (axis->AutomaticMaximum())
            ini.DeleteKey(s, QStringLiteral("Axis_Maximum"));
        else
            ok = ini.WriteFloat(s, QStringLiteral("Axis_Maximum"), axis->Maximum()) && ok;
    }

    for (auto& item : FMySeriesList) {
        TChartSeries* series = item->ChartSeries();
        if (!series)
            continue;
        const QString s = Section + QStringLiteral(".Series_") + TwoDigits(item->SeriesIndexID);
        flag(s, QStringLiteral("Series_Marks_Visible"), series->MarksVisible());
        num(s, QStringLiteral("Series_Color"), series->Color());
        num(s, QStringLiteral("Series_Width"), series->PenWidth());
        // Keys that belong to one kind of series are written for that kind only, and loading asks
        // for the kind in the same way.
        if (series->Kind() == cskShape) {
            num(s, QStringLiteral("Series_Pattern_Color"), series->BrushColor());
            num(s, QStringLiteral("Series_Pattern_Type"), series->BrushStyle());
            num(s, QStringLiteral("Series_Pattern_Transparency"), series->Transparency());
        }
        if (series->Kind() == cskLine) {
            flag(s, QStringLiteral("Series_Point_Visible"), series->PointerVisible());
            num(s, QStringLiteral("Series_Point_Size"), series->PointerSize());
        }
    }

    if (FSelectedItemOn)
        num(Section + QStringLiteral(".SelectedItemProperties"), QStringLiteral("Selected_Item_Color"),
            FSelectedItemColor);

    // Runs before the file is updated, so that a descendant's keys go to disk in the same step as
    // the others.
    const bool extra = SaveExtraSettings(&ini, Section);
    // Nothing reaches the file unless every key could be written: a half-written look is worse than the old one.
    if (ok && !ini.UpdateFile()) {
        ok = false;
        // Filled for a failed file update only. After any other failure it stays empty and the
        // warning shows no second line.
        FLastSaveSystemReason = ini.LastSystemReason();
    }
    return extra && ok;
}

bool TGenDiagramSettingsForm::LoadSettingsFromIni(const QString& FileName, const QString& Section)
{
    // Without a file, a section name or a chart the answer is false and the chart is left as it
    // is.
    if (FileName.isEmpty() || Section.isEmpty() || !QFileInfo(FileName).isFile() || !FMyChart)
        return false;
    TChart* c = FMyChart;
    TMemIniFile ini(FileName);
    // i and b are shared scratch variables. They are used only right after a read that returned
    // true, so a value left from the previous key does not slip into the next setting.
    Integer i = 0;
    bool b = false;
    const QString& s = Section;

    // Any text is a valid title, an empty one included, so the presence of the key is enough here
    // and no damage test is needed.
    if (ini.ValueExists(s, QStringLiteral("Title_Name")))
        c->SetTitle(ini.ReadString(s, QStringLiteral("Title_Name"), c->Title()));
    if (ReadIniBool(ini, s, QStringLiteral("Title_Visible"), b))
        c->SetTitleVisible(b);
    if (ReadIniInteger(ini, s, QStringLiteral("Title_Color"), i))
        c->SetTitleColor(i);
    if (ReadIniInteger(ini, s, QStringLiteral("Background_Color"), i))
        c->SetBackColor(i);
    if (ReadIniBool(ini, s, QStringLiteral("Background_GradientOn"), b))
        c->SetGradientVisible(b);
    if (ReadIniInteger(ini, s, QStringLiteral("Background_Start_Color"), i))
        c->SetGradientStartColor(i);
    if (ReadIniInteger(ini, s, QStringLiteral("Background_End_Color"), i))
        c->SetGradientEndColor(i);
    if (ReadIniInteger(ini, s, QStringLiteral("Background_Middle_Color"), i))
        c->SetGradientMiddleColor(i);
    if (ReadIniBool(ini, s, QStringLiteral("Background_Sub_Visble"), b))
        c->SetSubGradientVisible(b);
    if (ReadIniInteger(ini, s, QStringLiteral("Background_Sub_Color"), i))
        c->SetSubGradientColor(i);
    if (ReadIniBool(ini, s, QStringLiteral("Legends_Visible"), b))
        c->SetLegendVisible(b);
    if (ReadIniBool(ini, s, QStringLiteral("Legends_Transparant"), b))
        c->SetLegendTransparent(b);
    if (ReadIniInteger(ini, s, QStringLiteral("Legends_Start_Color"), i))
        c->SetLegendStartColor(i);
    if (ReadIniInteger(ini, s, QStringLiteral("Legends_End_Color"), i))
        c->SetLegendEndColor(i);
    if (ReadIniInteger(ini, s, QStringLiteral("Legends_Middle_Color"), i))
        c->SetLegendMiddleColor(i);

    if (ReadIniInteger(ini, s + QStringLiteral(".Bottom_Axis"), QStringLiteral("Axis_Color"), i))
        c->BottomAxis()->SetTitleColor(i);

    for (auto& item : FMyAxisList) {
        TChartAxis* axis = item->ChartAxis();
        const QString sub = AxisSectionOf(s, item->AxisIndexID);
        // An axis without a section of its own keeps its present look, for example one that was
        // added after the file was written.
        if (!axis || !ini.SectionExists(sub))
            continue;
        if (ReadIniInteger(ini, sub, QStringLiteral("Axis_LabelFontColor"), i))
            axis->SetLabelsColor(i);
        // One key sets both the title and the axis line, as SaveToChartAxis does with the one
        // colour box.
        if (ReadIniInteger(ini, sub, QStringLiteral("Axis_Color"), i)) {
            axis->SetTitleColor(i);
            axis->SetAxisColor(i);
        }
        if (ReadIniBool(ini, sub, QStringLiteral("Axis_Automatic"), b))
            axis->SetAutomatic(b);
        double min = 0, max = 0;
        const bool hasMin = ReadIniFloat(ini, sub, QStringLiteral("Axis_Minimum"), min);
        const bool hasMax = ReadIniFloat(ini, sub, QStringLiteral("Axis_Maximum"), max);
        // The axis' present flags serve as defaults: ReadIniBool leaves its argument alone when
        // the key is missing or damaged.
        bool autoMin = axis->AutomaticMinimum(), autoMax = axis->AutomaticMaximum();
        ReadIniBool(ini, sub, QStringLiteral("Axis_AutomaticMinimum"), autoMin);
        ReadIniBool(ini, sub, QStringLiteral("Axis_AutomaticMaximum"), autoMax);
        // A fixed end is taken only while it keeps the minimum below the maximum. For an axis at
        // 0..100 and a file with 20 and 80, 20 is below 100 and goes in, then 80 is above 20 and
        // follows.
        if (!autoMin && hasMin && min < axis->Maximum())
            axis->SetMinimum(min);
        if (!autoMax && hasMax && max > axis->Minimum())
            axis->SetMaximum(max);
        // "Automatic" overrides the two single flags, whatever the file says about them. Otherwise
        // they are written after the values, so that they have the last word.
        if (axis->Automatic()) {
            axis->SetAutomaticMinimum(true);
            axis->SetAutomaticMaximum(true);
        } else {
            axis->SetAutomaticMinimum(autoMin);
            axis->SetAutomaticMaximum(autoMax);
        }
        if (ReadIniBool(ini, sub, QStringLiteral("Axis_ScalesInverted"), b))
            axis->SetInverted(b);
    }

    for (auto& item : FMySeriesList) {
        TChartSeries* series = item->ChartSeries();
        const QString sub = s + QStringLiteral(".Series_") + TwoDigits(item->SeriesIndexID);
        if (!series || !ini.SectionExists(sub))
            continue;
        if (ReadIniBool(ini, sub, QStringLiteral("Series_Marks_Visible"), b))
            series->SetMarksVisible(b);
        if (ReadIniInteger(ini, sub, QStringLiteral("Series_Color"), i))
            series->SetColor(i);
        // A width outside 1 to 15, such as 40, is ignored and the series keeps its present one.
        if (ReadIniIntegerIn(ini, sub, QStringLiteral("Series_Width"), SeriesWidthMin, SeriesWidthMax, i))
            series->SetPenWidth(i);
        if (series->Kind() == cskShape) {
            if (ReadIniInteger(ini, sub, QStringLiteral("Series_Pattern_Color"), i))
                series->SetBrushColor(i);
            // The range test comes before the cast, so that a stray number from the file does not
            // become a brush style.
            if (ReadIniIntegerIn(ini, sub, QStringLiteral("Series_Pattern_Type"), bsSolid, bsDiagCross, i))
                series->SetBrushStyle(static_cast<TBrushStyle>(i));
            if (ReadIniIntegerIn(ini, sub, QStringLiteral("Series_Pattern_Transparency"), 0, 100, i))
                series->SetTransparency(i);
        }
        if (series->Kind() == cskLine) {
            if (ReadIniBool(ini, sub, QStringLiteral("Series_Point_Visible"), b))
                series->SetPointerVisible(b);
            if (ReadIniIntegerIn(ini, sub, QStringLiteral("Series_Point_Size"), PointsSizeMin, PointsSizeMax, i))
                series->SetPointerSize(i);
        }
    }

    // Has to be read before LoadExtraSettings at the end, because the echo map dialog colours its
    // series from this field there.
    if (ReadIniInteger(ini, s + QStringLiteral(".SelectedItemProperties"), QStringLiteral("Selected_Item_Color"), i))
        FSelectedItemColor = i;

    // One repaint request after the settings read here, before the descendants' part.
    c->Invalidate();
    return LoadExtraSettings(&ini, Section);
}

void TGenDiagramSettingsForm::ApplyClick()
{
    ApplySettingsToChart();
}

void TGenDiagramSettingsForm::OkClick()
{
    // Applying clears FSettingsChanged, so a close that follows has nothing left to ask.
    if (FSettingsChanged)
        ApplySettingsToChart();
    // A modal dialog ends through its result. Otherwise the form is just hidden and can be shown
    // again with its entries intact.
    if (Modal())
        SetModalResult(mrOk);
    else
        Hide();
}

// Drops the edits by clearing the flag, which also keeps CloseQuery from asking about them.
void TGenDiagramSettingsForm::CancelClick()
{
    // The controls are filled from the chart again when the dialog is shown next.
    ClearChanged();
    if (Modal())
        SetModalResult(mrCancel);
    else
        Hide();
}

// The base class is asked first, and its refusal stands. With unsaved edits, "Yes" applies them,
// "No" drops them, and any other answer keeps the dialog open.
bool TGenDiagramSettingsForm::CloseQuery()
{
    if (!TForm::CloseQuery())
        return false;
    if (!FSettingsChanged)
        return true;
    switch (MessageDlg(tr("The settings changed!") + QStringLiteral("\r\n") + tr("Save the new settings?"),
                       mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        ApplySettingsToChart();
        // The modal result matches the button that would have done the same, so the caller sees no
        // difference between "Yes" here and "Ok".
        if (Modal())
            SetModalResult(mrOk);
        return true;
    case mrNo:
        ClearChanged();
        if (Modal())
            SetModalResult(mrCancel);
        return true;
    default: return false;
    }
}

void TGenDiagramSettingsForm::DoShow()
{
    // Refills before the form appears, so edits dropped by an earlier Cancel are gone and
    // FSettingsChanged starts out false. The call is virtual, so the echo map dialog also
    // refreshes its extra colour.
    RefreshFromChartValues();
    TForm::DoShow();
}

// =========================================================================================================
TEchoMapDiagramSettingsForm::TEchoMapDiagramSettingsForm(TComponent* AOwner, QWidget* Parent)
    : TGenDiagramSettingsForm(AOwner, Parent)
{
    // Makes SaveSettingsToIni write the selected item's colour, which the base form leaves out
    // unless this is set.
    FSelectedItemOn = true;
    // The "Selected Echo" entry of the tree is the last one and belongs to this dialog only.
    for (int i = 0; i < ui->TreeView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->TreeView->topLevelItem(i);
        // The entry is found by the page it opens and not by its text, which is translated.
        if (item->data(0, PageRole).value<quintptr>() == reinterpret_cast<quintptr>(ui->SelectedItemTabSheet))
            item->setHidden(false);
    }
    ui->SelectedItemColorBox->OnChange = [this](TObject*) { MarkChanged(); };
}

// Takes the colour of the first series that carries SelectedEchoTag. When there is none, the box
// keeps the colour it has.
void TEchoMapDiagramSettingsForm::TakeSelectedEchoColor()
{
    if (!Chart())
        return;
    for (int i = 0; i < Chart()->SeriesCount(); ++i)
        if (Chart()->Series(i)->Tag() == SelectedEchoTag) {
            ui->SelectedItemColorBox->SetColor(Chart()->Series(i)->Color());
            return;
        }
}

// Filling the box does not mark a change, and the base call ends by clearing the flag anyway.
void TEchoMapDiagramSettingsForm::FillFromChart()
{
    TakeSelectedEchoColor();
    TGenDiagramSettingsForm::FillFromChart();
}

void TEchoMapDiagramSettingsForm::RefreshFromChartValues()
{
    TakeSelectedEchoColor();
    TGenDiagramSettingsForm::RefreshFromChartValues();
}

void TEchoMapDiagramSettingsForm::ApplySettingsToChart()
{
    // Tested here as well as in the base, because the series and the stored colour below would
    // otherwise be written even when nothing was changed.
    if (!FSettingsChanged)
        return;
    if (Chart()) {
        for (int i = 0; i < Chart()->SeriesCount(); ++i)
            if (Chart()->Series(i)->Tag() == SelectedEchoTag)
                Chart()->Series(i)->SetColor(ui->SelectedItemColorBox->Color());
    }
    // Must be set before the base call, which saves this field to the file and clears
    // FSettingsChanged.
    FSelectedItemColor = ui->SelectedItemColorBox->Color();
    TGenDiagramSettingsForm::ApplySettingsToChart();
}

bool TEchoMapDiagramSettingsForm::LoadExtraSettings(TCustomIniFile* IniFile, const QString& Section)
{
    // LoadSettingsFromIni has already put the file's colour into the field, or left the former one
    // when the key was missing. clNone means there is no colour to hand out, so the series keep
    // theirs.
    if (FSelectedItemColor != clNone && Chart()) {
        for (int i = 0; i < Chart()->SeriesCount(); ++i)
            if (Chart()->Series(i)->Tag() == SelectedEchoTag)
                Chart()->Series(i)->SetColor(FSelectedItemColor);
        ui->SelectedItemColorBox->SetColor(FSelectedItemColor);
    }
    return TGenDiagramSettingsForm::LoadExtraSettings(IniFile, Section);
}
