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
class QProgressBar;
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
    // The network's device index names this window's device.
    bool IsOwnDevice(Integer DevIndex) const;
    // The failures the network's polling entry of the device still counts (0 without one).
    Integer PollingErrorCount() const;

    // The value in the other unit; unchanged when the codes are equal or do not convert.
    double Converted(double aValue, Byte aFrom, Byte aTo) const;

private:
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
// loop current, the level states, the device's answer state ("No answer!" while it stays silent, else the
// driver's last frame error text), the time of the last update, a bar of the primary value over the tank
// height with the values assigned to 4 mA and 20 mA, and a bar of the loop current. A polling error of the
// device becomes the group's hint until the device answers again.
class TTM450CalMeasValuesFormForTM450SSModifyFrom : public TTM450CalMeasValuesForm
{
    Q_OBJECT

public:
    explicit TTM450CalMeasValuesFormForTM450SSModifyFrom(TComponent* AOwner);

    TDisplayModeType DisplayMode() const { return FDisplayMode; }
    // Normal mode shows the group and hides the average; calibration mode the reverse.
    void SetDisplayMode(TDisplayModeType Value);

    void Init(bool aColorNotChanged) override;
    void ClearScreenValues() override;

    // The text a device that stays silent shows.
    static QString NoAnswerText();

    QWidget* MeasuredValuesGroup() const { return FGroup; }
    QLabel* PrimaryValue() const { return FPV; }
    QLabel* CurrentValue() const { return FCurrent; }
    QLabel* StatusText() const { return FStatus; }
    QLabel* DeviceStatusText() const { return FDeviceStatus; }
    QLabel* LastUpdatedText() const { return FLastUpdated; }
    QLabel* Assigned4mAValue() const { return F4mAValue; }
    QLabel* Assigned20mAValue() const { return F20mAValue; }
    QProgressBar* PVBar() const { return FPVBar; }
    QProgressBar* CurrentBar() const { return FCurrentBar; }
    // The device status text's background.
    QColor DeviceStatusColor() const;

protected:
    void MeasBlockEndUpdate() override;
    void LevelStates(bool& aLost, bool& aFull, bool& aEmpty) const override;
    void PollingProgressState(Integer PrState) override;
    void PollingError(const QString& ErrorMsg, Integer DevIndex) override;
    void PollingNoMoreError(Integer DevIndex) override;

private:
    void SetBackground(QLabel* Label, const QColor& Color);
    // The value of a parameter of the device's list (0 when the driver has none or lacks it).
    Single DeviceParameter(int Number) const;

    TDisplayModeType FDisplayMode = tDispMode_CalMeasureMode;
    QWidget* FGroup = nullptr;
    QWidget* FAverageRow = nullptr;
    QLabel* FPV = nullptr;
    QLabel* FCurrent = nullptr;
    QLabel* FSV = nullptr;
    QLabel* FTV = nullptr;
    QLabel* FQV = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FDeviceStatus = nullptr;
    QLabel* FLastUpdated = nullptr;
    QLabel* F4mAValue = nullptr;
    QLabel* F20mAValue = nullptr;
    QProgressBar* FPVBar = nullptr;
    QProgressBar* FCurrentBar = nullptr;
};
