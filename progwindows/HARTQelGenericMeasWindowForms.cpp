/*
 * Fills the measuring window from the driver's measured-value block: PV, current, mode, status and
 * relay first, then level, percentage bar, range triangles and totalisers. The block records which
 * values have been read, and nearly every text is passed through MeasValueText with the flag of
 * the value it shows. The first group and the totaliser text are free functions that take the
 * block as an argument, so they depend on no member of this window class.
 */
#include "progwindows/HARTQelGenericMeasWindowForms.h"

#include "ui_HARTQelGenericMeasWFields.h"

#include "controls/MyTriangle.h"
#include "drivers/HARTQelGenMBlock.h"
#include "hart/HARTGeneric.h"
#include "platform/SysUtils.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace {

// Both triangles start switched off, in the button face colour; the red or blue shows only once an
// update finds the percentage out of range.
void SetTriangleLook(TTriangle* Triangle, TTriangleDirection Direction, TColor OnColor)
{
    Triangle->SetTriangleDirection(Direction);
    Triangle->OnStateStyle()->Brush().SetColor(OnColor);
    Triangle->OffStateStyle()->Brush().SetColor(clBtnFace);
    Triangle->SetStateOn(false);
}

} // namespace

// Window supplies the relay box and its label, Fields the four labels that the calling window laid
// out itself; all four pointers must be set, as none is tested.
void ShowQelCommonMeasValues(TGenericMeasWFormGenGraphic* Window, const TQelCommonMeasFields& Fields,
                             const THART_QelGenericMeasBlock& Block)
{
    using B = THART_QelGenericMeasBlock;
    Fields.PrimaryValue->setText(
        MeasValueText(Block, B::mvPV, Format(QStringLiteral("%0.3f %s"), {Block.PV(), Block.PVUnit()})));
    Fields.Current->setText(MeasValueText(Block, B::mvCurrent, Format(QStringLiteral("%f mA"), {Block.Current()})));
    // The mode, the status and the relay's state are bits of the error and status words.
    Fields.Mode->setText(MeasValueText(Block, B::mvES, Block.ModeStateInStr()));
    // The tooltip repeats the status, so a text longer than its label can still be read in full.
    const QString status = MeasValueText(Block, B::mvES, Block.StatusStateInStr());
    Fields.Status->setText(status);
    Fields.Status->setToolTip(status);
    // Whether the box is on depends on RelayPresent() alone, while the state text inside also
    // depends on the status words having been read.
    Window->SetRelayBoxOn(Block.RelayPresent());
    Window->RelayStateStaticText()->setText(MeasValueText(Block, B::mvES, Block.RelayStateInStr()));
}

// With 12.5 and 3 read, the unit m3 and the separator ", " the result is "TOT1: 12.500, TOT2:
// 3.000 m3": the unit stands once, for both. If only one was read, both names still appear and
// MeasValueText decides what the other shows; a lone dash means neither was read.
QString QelTotalisersText(const THART_QelGenericMeasBlock& Block, const QString& Separator)
{
    using B = THART_QelGenericMeasBlock;
    if (!Block.IsRead(B::mvTOT1) && !Block.IsRead(B::mvTOT2))
        return QStringLiteral("-");
    return QStringLiteral("TOT1: ")
           + MeasValueText(Block, B::mvTOT1, Format(QStringLiteral("%0.3f"), {Block.TOT1()})) + Separator
           + QStringLiteral("TOT2: ") + MeasValueText(Block, B::mvTOT2, Format(QStringLiteral("%0.3f"), {Block.TOT2()}))
           + QStringLiteral(" ") + Block.TOTunit();
}

THARTQelGenericMeasWForm::THARTQelGenericMeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID,
                                                   Integer mwLeft, Integer mwTop, Integer mwWidth, Integer mwHeight)
    : TGenericMeasWFormGenGraphic(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight),
      fields(std::make_unique<Ui::THARTQelGenericMeasWFields>())
{
    // The generated fields are set up on a panel of their own, which is then added to the base
    // window's layout; that layout must already exist here. The empty format set at the end keeps
    // Qt's default percentage text off the bar until the first update.
    auto* panel = new QWidget(MeasFieldsPanel());
    fields->setupUi(panel);
    MeasFieldsPanel()->layout()->addWidget(panel);
    SetTriangleLook(fields->Over100Percent, tdTriangleRight, clRed);
    SetTriangleLook(fields->Less0Percent, tdTriangleLeft, clBlue);
    fields->LevelProgressBar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background-color: %1; }").arg(ColorToQColor(clLime).name()));
    fields->LevelProgressBar->setFormat(QString());
}

// Defaulted here and not in the class, because unique_ptr must see the complete generated type to
// delete it.
THARTQelGenericMeasWForm::~THARTQelGenericMeasWForm() = default;

// The widgets handed out by this and the following accessors belong to the panel made in the
// constructor; callers may change them but must not delete them.
QLabel* THARTQelGenericMeasWForm::PrimaryValueStaticText() const
{
    return fields->PrimaryValueStaticText;
}
QLabel* THARTQelGenericMeasWForm::MeasurementModeStaticText() const
{
    return fields->MeasurementModeStaticText;
}
QLabel* THARTQelGenericMeasWForm::CurrentValueStaticText() const
{
    return fields->CurrentValueStaticText;
}
QLabel* THARTQelGenericMeasWForm::LevelValueStaticText() const
{
    return fields->LevelValueStaticText;
}
QProgressBar* THARTQelGenericMeasWForm::LevelProgressBar() const
{
    return fields->LevelProgressBar;
}
TTriangle* THARTQelGenericMeasWForm::Over100Percent() const
{
    return fields->Over100Percent;
}
TTriangle* THARTQelGenericMeasWForm::Less0Percent() const
{
    return fields->Less0Percent;
}
QLabel* THARTQelGenericMeasWForm::TOT1TOT2StaticText() const
{
    return fields->TOT1TOT2StaticText;
}
QLabel* THARTQelGenericMeasWForm::ERStatusStaticText() const
{
    return fields->ERStatusStaticText;
}

// The steps before and after the update run even without a suitable block; the fields then keep
// what they showed last.
void THARTQelGenericMeasWForm::UpdateMeasValueInWindow()
{
    BeforeMeasValueUpdate();
    ShowLastUpdateTime();
    THART_Generic* driver = Driver();
    const auto* block = driver ? dynamic_cast<const THART_QelGenericMeasBlock*>(driver->MeasBlock()) : nullptr;
    if (block) {
        ShowQelCommonMeasValues(this,
                                {fields->PrimaryValueStaticText, fields->CurrentValueStaticText,
                                 fields->MeasurementModeStaticText, fields->ERStatusStaticText},
                                *block);
        using B = THART_QelGenericMeasBlock;
        // An unread percentage counts as 0 from here on, which empties the bar and leaves both
        // triangles off.
        const bool percentRead = block->IsRead(B::mvLEVPercent);
        const Single percent = percentRead ? block->LEVpercent() : Single(0);
        fields->LevelValueStaticText->setText(
            block->IsRead(B::mvLEV) || percentRead
                ? MeasValueText(*block, B::mvLEV, Format(QStringLiteral("%0.4f %s"), {block->LEV(), block->LEVunit()}))
                      + QStringLiteral("; ")
                      + MeasValueText(*block, B::mvLEVPercent, Format(QStringLiteral("%f%%"), {percent}))
                : QStringLiteral("-"));
        // Half-way values go to the even neighbour; the bar itself shows only 0 to 100.
        const double rounded = std::isfinite(percent) ? std::nearbyint(double(percent)) : 0.0;
        // 2.5 is shown as 2 and 3.5 as 4; 104.6 rounds to 105 and is cut to 100. The text set next
        // comes from the uncut value and reads "104.60%".
        fields->LevelProgressBar->setValue(int(std::clamp(rounded, 0.0, 100.0)));
        fields->LevelProgressBar->setFormat(
            MeasValueText(*block, B::mvLEVPercent, Format(QStringLiteral("%0.2f%%"), {percent})));
        // The unrounded percentage is compared, so 100.3 lights the right triangle although the
        // bar stands at exactly 100, and -0.2 lights the left one at 0. NaN fails both comparisons
        // and lights neither.
        fields->Over100Percent->SetStateOn(percent > 100);
        fields->Less0Percent->SetStateOn(percent < 0);
        fields->TOT1TOT2StaticText->setText(QelTotalisersText(*block, QStringLiteral(", ")));
    }
    AfterMeasValueUpdate();
}
