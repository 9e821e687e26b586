// The measuring and status windows of the maker's echo-map families:
// - THARTQelLx330MeasWForm: the maker's measuring window with the Lx330's totaliser text; the LN330's
//   variant marks a simulated value (a blinking notice, a yellow primary value and its hint), the LP330's has
//   nothing of its own; both show the error mode as every measuring window does, so that values read before a
//   lost port or an unanswered turn are not taken for the device's of now;
// - the LN330, LP330 and Y310 status windows: the families' bit texts and colours.
#pragma once

#include "progwindows/HARTQelGenericMeasWindowForms.h"
#include "progwindows/QelGenStatusAndErrorForms.h"

class QLabel;
class TUITimer;

class THARTQelLx330MeasWForm : public THARTQelGenericMeasWForm
{
    Q_OBJECT

public:
    using THARTQelGenericMeasWForm::THARTQelGenericMeasWForm;

    void UpdateMeasValueInWindow() override;
};

class THARTQelLN330MeasWForm : public THARTQelLx330MeasWForm
{
    Q_OBJECT

public:
    static constexpr Cardinal BlinkInterval = 800;

    THARTQelLN330MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                           Integer mwWidth, Integer mwHeight);

    void UpdateMeasValueInWindow() override;

    // The notice: shown and blinking while the device simulates.
    void StartSimulationNotice();
    void StopSimulationNotice();
    void BlinkingTimerTick();

    QLabel* SimModeOnBlinkingInfoMsgLabel() const { return FSimLabel; }
    TUITimer* BlinkingTimer() const { return FBlinkingTimer; }

private:
    QLabel* FSimLabel = nullptr;
    TUITimer* FBlinkingTimer = nullptr;
};

class THARTQelLP330MeasWForm : public THARTQelLx330MeasWForm
{
    Q_OBJECT

public:
    using THARTQelLx330MeasWForm::THARTQelLx330MeasWForm;
};

class TQelLN330DeviceStatusANDErrorForm : public TQelGenDeviceStatusANDErrorForm
{
    Q_OBJECT

public:
    using TQelGenDeviceStatusANDErrorForm::TQelGenDeviceStatusANDErrorForm;
    void InitStatusWindow() override;
};

class TQelLP330DeviceStatusANDErrorForm : public TQelGenDeviceStatusANDErrorForm
{
    Q_OBJECT

public:
    using TQelGenDeviceStatusANDErrorForm::TQelGenDeviceStatusANDErrorForm;
    void InitStatusWindow() override;
};

class TQelY310DeviceStatusANDErrorForm : public TQelGenDeviceStatusANDErrorForm
{
    Q_OBJECT

public:
    using TQelGenDeviceStatusANDErrorForm::TQelGenDeviceStatusANDErrorForm;
    void InitStatusWindow() override;
};
