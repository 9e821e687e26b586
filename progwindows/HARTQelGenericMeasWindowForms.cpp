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

void SetTriangleLook(TTriangle* Triangle, TTriangleDirection Direction, TColor OnColor)
{
    Triangle->SetTriangleDirection(Direction);
    Triangle->OnStateStyle()->Brush().SetColor(OnColor);
    Triangle->OffStateStyle()->Brush().SetColor(clBtnFace);
    Triangle->SetStateOn(false);
}

} // namespace

void ShowQelCommonMeasValues(TGenericMeasWFormGenGraphic* Window, const TQelCommonMeasFields& Fields,
                             const THART_QelGenericMeasBlock& Block)
{
    Fields.PrimaryValue->setText(Format(QStringLiteral("%0.3f %s"), {Block.PV(), Block.PVUnit()}));
    Fields.Current->setText(Format(QStringLiteral("%f mA"), {Block.Current()}));
    Fields.Mode->setText(Block.ModeStateInStr());
    const QString status = Block.StatusStateInStr();
    Fields.Status->setText(status);
    Fields.Status->setToolTip(status);
    Window->SetRelayBoxOn(Block.RelayPresent());
    Window->RelayStateStaticText()->setText(Block.RelayStateInStr());
}

THARTQelGenericMeasWForm::THARTQelGenericMeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID,
                                                   Integer mwLeft, Integer mwTop, Integer mwWidth, Integer mwHeight)
    : TGenericMeasWFormGenGraphic(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight),
      fields(std::make_unique<Ui::THARTQelGenericMeasWFields>())
{
    auto* panel = new QWidget(MeasFieldsPanel());
    fields->setupUi(panel);
    MeasFieldsPanel()->layout()->addWidget(panel);
    SetTriangleLook(fields->Over100Percent, tdTriangleRight, clRed);
    SetTriangleLook(fields->Less0Percent, tdTriangleLeft, clBlue);
    fields->LevelProgressBar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background-color: %1; }").arg(ColorToQColor(clLime).name()));
    fields->LevelProgressBar->setFormat(QString());
}

THARTQelGenericMeasWForm::~THARTQelGenericMeasWForm() = default;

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
        const Single percent = block->LEVpercent();
        fields->LevelValueStaticText->setText(
            Format(QStringLiteral("%0.4f %s; %f%%"), {block->LEV(), block->LEVunit(), percent}));
        // Half-way values go to the even neighbour; the bar itself shows only 0 to 100.
        const double rounded = std::isfinite(percent) ? std::nearbyint(double(percent)) : 0.0;
        fields->LevelProgressBar->setValue(int(std::clamp(rounded, 0.0, 100.0)));
        fields->LevelProgressBar->setFormat(Format(QStringLiteral("%0.2f%%"), {percent}));
        fields->Over100Percent->SetStateOn(percent > 100);
        fields->Less0Percent->SetStateOn(percent < 0);
        fields->TOT1TOT2StaticText->setText(
            Format(QStringLiteral("TOT1: %0.3f, TOT2: %0.3f %s"), {block->TOT1(), block->TOT2(), block->TOTunit()}));
    }
    AfterMeasValueUpdate();
}
