// The measured-values window of the Y310: primary value, measurement mode, current, the sensor temperature
// and the maker's status text, and the relay group when the device has a relay. The Y310 hands all its
// values out in one answer, which carries no level percentage: the window shows none. It reads the driver's
// Y310 measurement block.
#pragma once

#include "trends/ui/GenericMeasWForms.h"

namespace Ui {
class THARTQelY310MeasWFields;
}

class THARTQelY310MeasWForm : public TGenericMeasWFormGenGraphic
{
    Q_OBJECT

public:
    THARTQelY310MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                          Integer mwWidth, Integer mwHeight);
    ~THARTQelY310MeasWForm() override;

    void UpdateMeasValueInWindow() override;

    QLabel* PrimaryValueStaticText() const;
    QLabel* MeasurementModeStaticText() const;
    QLabel* CurrentValueStaticText() const;
    QLabel* SensorTempValueStaticText() const;
    QLabel* TOT1TOT2StaticText() const;
    QLabel* ERStatusStaticText() const;

private:
    std::unique_ptr<Ui::THARTQelY310MeasWFields> fields;
};
