// The windows of the Y320 family's device object: the measured-value window (with the blinking simulation
// notice), the trend window (level, TOT1 and the echo amplitude beside PV and current), the status window
// with the additional status bytes, and the echo diagram window as the device object's echo-map window.
// RegisterQelY320DeviceWindows registers them, with the programming window chosen by the device's sub-type,
// under "QelY320_Device".
#pragma once

#include "drivers/DevQelY320.h"
#include "progwindows/QelGenStatusAndErrorForms.h"
#include "trends/ui/GenTrendWinForms.h"
#include "trends/ui/GenericMeasWForms.h"

class QLabel;
class QTimer;
class TAdditionalDevStatusAndErrorHV7;
class TAdditionalTransStatusErrorEventLink;
class TBaseStatusAndErrorHolder;
class TH7DevAStatusErrorFrame;
class THART_QelY320;
class TPollingParamItem;
class TRollOut;

class THARTQelY320MeasWForm : public TGenericMeasWFormGenGraphic
{
    Q_OBJECT

public:
    THARTQelY320MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                          Integer mwWidth, Integer mwHeight);

    void UpdateMeasValueInWindow() override;
    // The error mode shows as in every measuring window; besides, states 5 and 6 in error mode show "No Answer!"
    // as the status.
    void RefreshPollingState(TPollingState p_state) override;
    // Every 800 ms while simulating: the notice blinks.
    void BlinkingTimerTimer();

    QLabel* PrimaryValueStaticText() const { return FPrimary; }
    QLabel* ERStatusStaticText() const { return FStatus; }
    QLabel* CurrentValueStaticText() const { return FCurrent; }
    QLabel* MeasurementModeStaticText() const { return FMode; }
    QLabel* LevelValueStaticText() const { return FLevel; }
    QLabel* TOT1TOT2StaticText() const { return FTotals; }
    QLabel* SimModeOnBlinkingInfoMsgLabel() const { return FSimulationNotice; }
    QTimer* BlinkingTimer() const { return FBlinkingTimer; }

private:
    void StopBlinking();

    QLabel* FPrimary = nullptr;
    QLabel* FSecondary = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FCurrent = nullptr;
    QLabel* FMode = nullptr;
    QLabel* FLevel = nullptr;
    QLabel* FTotals = nullptr;
    QLabel* FSimulationNotice = nullptr;
    QTimer* FBlinkingTimer = nullptr;
};

class THARTQelY320TrendWindow : public TGenTrendWindow
{
    Q_OBJECT

public:
    static constexpr Integer TOT1ParamID = 77;
    static constexpr Integer AmplitudeParamID = 72;

    THARTQelY320TrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID);
    void BeforeDestruction() override;

    void CreateExtraAxesAndSeries() override;
    bool ReadNewMeasValues() override;
    void RefreshSeriesUnits() override;
    void TrendChartClickLegend(TChartSeries* Series) override;

    QLabel* LevelValueStaticText() const { return FLevel; }
    TChartSeries* LevelSeries() const { return FLevelSeries; }
    TChartSeries* TOT1Series() const { return FTOT1Series; }
    TChartSeries* AmplitudeSeries() const { return FAmplitudeSeries; }

private:
    THART_QelY320* Y320Driver() const;
    TPollingParamItem* PollingParam(Integer aNumber) const;
    bool Polled(Integer aNumber) const;

    QLabel* FLevel = nullptr;
    TChartSeries* FLevelSeries = nullptr;
    TChartSeries* FTOT1Series = nullptr;
    TChartSeries* FAmplitudeSeries = nullptr;
};

// The maker's status window with a roll-out of the additional status bytes, shown while the holder says
// the device delivers them.
class TQelGenDeviceStatusANDErrorWithBaseAStatusForm : public TQelGenDeviceStatusANDErrorForm
{
    Q_OBJECT

public:
    TQelGenDeviceStatusANDErrorWithBaseAStatusForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID);
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    void ApplyCollapsedState(bool Value) override;
    bool AllFieldsCollapsed() const override;
    bool AllFieldsExpanded() const override;

    TBaseStatusAndErrorHolder* AdditionalStatusHolder() const { return FAddDevStErrHolder; }
    void SetAdditionalStatusHolder(TBaseStatusAndErrorHolder* Holder) override;
    void SetAdditionaStatuslFieldsCollapsedState(bool aCollapsed);
    void ExpandAdditionalStatusFields() { SetAdditionaStatuslFieldsCollapsedState(false); }
    void CollapseAdditionalStatusFields() { SetAdditionaStatuslFieldsCollapsedState(true); }
    TRollOut* AdditionalDevStatusRoll() const { return FRoll; }

protected:
    // Run after every refresh of the additional status: the second first.
    virtual void AdditionalStatusRefreshed() {}
    virtual void AdditionalStatusHolderChanged() {}

private:
    TRollOut* FRoll = nullptr;
    TBaseStatusAndErrorHolder* FAddDevStErrHolder = nullptr;
    TAdditionalTransStatusErrorEventLink* FAddDevStErrEventLink = nullptr;
};

class TQelGenDeviceStatusANDErrorWithAStatusHV7Form : public TQelGenDeviceStatusANDErrorWithBaseAStatusForm
{
    Q_OBJECT

public:
    TQelGenDeviceStatusANDErrorWithAStatusHV7Form(TComponent* AOwner, Integer aNodeID, Integer aDeviceID);
    TH7DevAStatusErrorFrame* HARTV7AdditionalStatusErrorFrm() const { return FFrame; }

protected:
    void AdditionalStatusHolderChanged() override;

private:
    TH7DevAStatusErrorFrame* FFrame = nullptr;
};

class TQelY320DeviceStatusANDErrorForm : public TQelGenDeviceStatusANDErrorWithAStatusHV7Form
{
    Q_OBJECT

public:
    using TQelGenDeviceStatusANDErrorWithAStatusHV7Form::TQelGenDeviceStatusANDErrorWithAStatusHV7Form;
    void InitStatusWindow() override;
};

// The echo diagram window of a Y320 (a TY320EchoListMapWForm) as its device object's echo-map window.
IDevEchoMapWindow* CreateY320EchoListMapDevWindow(TDev_HartGeneric* Device);

void RegisterQelY320DeviceWindows();
