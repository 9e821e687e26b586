/*
 * Shows the Y310's measured values in the generic trend-graphic window. The constructor builds the
 * labels from the generated form into the base window's field panel, and the getters hand out
 * those same labels. Each update fetches the driver's measurement block afresh and writes its
 * texts between the base class's before and after steps.
 */
#include "progwindows/HARTQelY310MeasWindowForms.h"
#include "progwindows/HARTQelGenericMeasWindowForms.h"

#include "ui_HARTQelY310MeasWFields.h"

#include "drivers/Y310_MBlock.h"
#include "hart/HARTGeneric.h"
#include "platform/SysUtils.h"

THARTQelY310MeasWForm::THARTQelY310MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft,
                                             Integer mwTop, Integer mwWidth, Integer mwHeight)
    : TGenericMeasWFormGenGraphic(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight),
      fields(std::make_unique<Ui::THARTQelY310MeasWFields>())
{
    auto* panel = new QWidget(MeasFieldsPanel());
    // The labels are created as children of panel, so Qt deletes them with it; fields holds just
    // the pointers.
    fields->setupUi(panel);
    MeasFieldsPanel()->layout()->addWidget(panel);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
THARTQelY310MeasWForm::~THARTQelY310MeasWForm() = default;

QLabel* THARTQelY310MeasWForm::PrimaryValueStaticText() const
{
    return fields->PrimaryValueStaticText;
}
QLabel* THARTQelY310MeasWForm::MeasurementModeStaticText() const
{
    return fields->MeasurementModeStaticText;
}
QLabel* THARTQelY310MeasWForm::CurrentValueStaticText() const
{
    return fields->CurrentValueStaticText;
}
QLabel* THARTQelY310MeasWForm::SensorTempValueStaticText() const
{
    return fields->SensorTempValueStaticText;
}
QLabel* THARTQelY310MeasWForm::TOT1TOT2StaticText() const
{
    return fields->TOT1TOT2StaticText;
}
QLabel* THARTQelY310MeasWForm::ERStatusStaticText() const
{
    return fields->ERStatusStaticText;
}

void THARTQelY310MeasWForm::UpdateMeasValueInWindow()
{
    BeforeMeasValueUpdate();
    ShowLastUpdateTime();
    THART_Generic* driver = Driver();
    // Null without a driver or with a block of another type: the labels then keep their former
    // texts, while the update time and the closing step still run.
    const auto* block = driver ? dynamic_cast<const THART_QelY310MeasBlock*>(driver->MeasBlock()) : nullptr;
    if (block) {
        ShowQelCommonMeasValues(this,
                                {fields->PrimaryValueStaticText, fields->CurrentValueStaticText,
                                 fields->MeasurementModeStaticText, fields->ERStatusStaticText},
                                *block);
        fields->SensorTempValueStaticText->setText(
            MeasValueText(*block, THART_QelY310MeasBlock::mvSensorTemp,
                          Format(QStringLiteral("%0.1f %s"), {block->SensorTemperature(), block->SensorTemperatureUnit()})));
    }
    AfterMeasValueUpdate();
}
