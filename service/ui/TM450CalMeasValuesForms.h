// The measured-values window of a distance calibration: it shows the device's measured distance, keeps the
// last readings in a sliding window and tells from them whether the reading has settled, how far it lies from
// the expected distance and whether it is rising or falling; after a run of settled readings it tells its
// owner once.
#pragma once

#include "platform/ui/Forms.h"
#include "service/ValueListStatistic.h"

#include <QColor>
#include <functional>
#include <memory>

class QLabel;
class TBaseHARTNetwork;
class THART_Generic;
class THARTNetworkEventLinks;
class THARTValueConverter;
class TMeasBlockEventsLink;
class TRectangle;
class TTriangle;

class TTM450CalMeasValuesForm : public TForm
{
    Q_OBJECT

public:
    explicit TTM450CalMeasValuesForm(TComponent* AOwner);
    ~TTM450CalMeasValuesForm() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Moves the measurement-block observer to the driver's block; a driver owned by a network also sets
    // the network.
    THART_Generic* DeviceHART() const { return FDeviceHart; }
    void SetDeviceHART(THART_Generic* Value);
    TBaseHARTNetwork* DeviceHARTNetwork() const { return FHartNetwork; }
    void SetDeviceHARTNetwork(TBaseHARTNetwork* Value);

    double Target() const { return FCelErtek; }
    void SetTarget(double Value) { FCelErtek = Value; }
    double TargetTartomany() const { return FCelErtekTartomany; }
    void SetTargetTartomany(double Value) { FCelErtekTartomany = Value; }
    double ValueTargetMegengedettElterese() const { return FErtekTargetMegengedettElteres; }
    void SetValueTargetMegengedettElterese(double Value) { FErtekTargetMegengedettElteres = Value; }
    double OffsetValue() const { return FOffsetValue; }
    void SetOffsetValue(double Value);
    bool OffsetUsedOn() const { return FOffsetUsedOn; }
    void SetOffsetUsedOn(bool Value);
    // A change restarts the statistics.
    Byte UsedTargetUnitCode() const { return FUsedTargetUnitCode; }
    void SetUsedTargetUnitCode(Byte Value);
    Byte UsedOffsetUnitCode() const { return FUsedOffsetUnitCode; }
    void SetUsedOffsetUnitCode(Byte Value);
    Integer BeallasOkAttentionNum() const { return FBeallasOkAttentionNum; }
    void SetBeallasOkAttentionNum(Integer Value) { FBeallasOkAttentionNum = Value; }
    bool BeallasOkDoEventAtAttention() const { return FBeallasOkCheckAndEvent; }
    void SetBeallasOkDoEventAtAttention(bool Value);
    const QString& FloatSzamFormatum() const { return FFloatSzamFormatum; }
    void SetFloatSzamFormatum(const QString& Value) { FFloatSzamFormatum = Value; }

    bool BeallasOk() const { return FBeallasOkState; }
    bool LevelLost() const { return FLevelLost; }
    Integer MeasOkDbNumAfterBeallasOk() const { return FBeallasOkDBNum; }
    // The average in UsedTargetUnitCode (whole millimetres when the readings are in millimetres).
    double MeasuredDist() const;
    double MeasuredDistAndTargetDifference() const { return MeasuredDist() - FCelErtek; }
    Byte AktUnitCodeAtMeas() const { return FAktUnitCodeAtMeas; }
    bool IsBeallasReallyOk() const { return FBeallasOkState && FTargetSensorValueOk; }
    bool TargetSensorValueOk() const { return FTargetSensorValueOk; }
    const TValueListStatisticClass& Statistics() const { return FErtekStatisztika; }

    virtual void Init(bool aColorNotChanged);
    virtual void ClearScreenValues();

    QLabel* DistanceValue() const { return FDistValue; }
    QLabel* RawDistanceValue() const { return FRawValue; }
    QColor DistanceColor() const { return FDistColor; }
    QColor LedColor() const { return FLedColor; }
    TTriangle* UpTriangle() const { return FUp; }
    TTriangle* DownTriangle() const { return FDown; }
    TRectangle* StableRectangle() const { return FStable; }

    TNotifyEvent OnBeallasOkAttentionLimitUp;

protected:
    virtual void MeasBlockEndUpdate();
    virtual void PollingProgressState(Integer PrState);
    virtual void PollingError(const QString&, Integer) {}
    virtual void PollingNoMoreError(Integer) {}
    // The device's level states; the TM450's additional status gives them, this level knows none.
    virtual void LevelStates(bool& aLost, bool& aFull, bool& aEmpty) const;

private:
    double Converted(double aValue, Byte aFrom, Byte aTo) const;
    void SetDistColor(const QColor& Color);
    void SetLedColor(const QColor& Color);
    void UpdateCaptions();

    THART_Generic* FDeviceHart = nullptr;
    TMeasBlockEventsLink* FMeasBlockLink = nullptr;
    TBaseHARTNetwork* FHartNetwork = nullptr;
    THARTNetworkEventLinks* FHARTNetworkLink = nullptr;
    TValueListStatisticClass FErtekStatisztika;
    double FCelErtek = 0;
    double FCelErtekTartomany = 0;
    double FErtekTargetMegengedettElteres = 0;
    bool FBeallasOkState = false;
    double FDeltaMDistTDist = 0;
    double FLastMTavolsag = -1;
    double FLastMTavolsagAverage = -1;
    bool FTargetSensorValueOk = false;
    bool FLevelLost = false;
    Integer FBeallasOkDBNum = 0;
    Integer FBeallasOkAttentionNum = 5;
    bool FBeallasOkCheckAndEvent = false;
    QString FFloatSzamFormatum = QStringLiteral("%0.0f");
    double FOffsetValue = 0;
    bool FOffsetUsedOn = false;
    Byte FUsedTargetUnitCode = 49;
    Byte FUsedOffsetUnitCode = 49;
    Byte FAktUnitCodeAtMeas = 49;
    THARTValueConverter* FConverter = nullptr;

    QLabel* FRawValue = nullptr;
    QLabel* FRawUnit = nullptr;
    QLabel* FDistValue = nullptr;
    QLabel* FDistUnit = nullptr;
    QLabel* FLed = nullptr;
    QLabel* FOffsetActive = nullptr;
    QLabel* FAutoStartActive = nullptr;
    TTriangle* FUp = nullptr;
    TTriangle* FDown = nullptr;
    TRectangle* FStable = nullptr;
    QColor FDistColor;
    QColor FLedColor;
};

enum TDisplayModeType { tDispMode_NormalMeasureMode, tDispMode_CalMeasureMode };

// The service window's variant: the TM450's level states from its additional status, and, in the normal
// (Measure Test) mode, a "Measured values" group with the primary, secondary, third and fourth values, the
// loop current, the level states and the time of the last update.
class TTM450CalMeasValuesFormForTM450SSModifyFrom : public TTM450CalMeasValuesForm
{
    Q_OBJECT

public:
    explicit TTM450CalMeasValuesFormForTM450SSModifyFrom(TComponent* AOwner);

    TDisplayModeType DisplayMode() const { return FDisplayMode; }
    // Normal mode shows the group and hides the average; calibration mode the reverse.
    void SetDisplayMode(TDisplayModeType Value);

    void ClearScreenValues() override;

    QWidget* MeasuredValuesGroup() const { return FGroup; }
    QLabel* PrimaryValue() const { return FPV; }
    QLabel* StatusText() const { return FStatus; }

protected:
    void MeasBlockEndUpdate() override;
    void LevelStates(bool& aLost, bool& aFull, bool& aEmpty) const override;

private:
    TDisplayModeType FDisplayMode = tDispMode_CalMeasureMode;
    QWidget* FGroup = nullptr;
    QWidget* FAverageRow = nullptr;
    QLabel* FPV = nullptr;
    QLabel* FCurrent = nullptr;
    QLabel* FSV = nullptr;
    QLabel* FTV = nullptr;
    QLabel* FQV = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FLastUpdated = nullptr;
};
