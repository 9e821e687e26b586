// The programming windows of the Lx330 family: what the LN330 (device type 3) and LP330 (device type 4)
// windows share (the maker's window with the echo map, the totaliser reset and the family's Basic pages:
// application, measuring configuration, outputs, measure optimising, tank, flow, linearisation, data logger),
// and the LN330's window with its simulation panel and its customer edition.
#pragma once

#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"

class QGroupBox;
class QPushButton;
class TAramlasMeresFrame;
class TLoggerFrame;
class TMeasureConfigFrame_Lx330;
class TMeasureOptimalizeFrame_Lx330;
class TOutputsFrame_Lx330;
class TSzimulaciosSettingsFrame;
class THART_QelLx330;

// What the LN330 and LP330 windows share.
class THARTQelLx330PrgWForm : public TQelEchoMapFamilyPrgWForm
{
    Q_OBJECT

public:
    // LP330: its outputs frame adds the fixed output current, and the bargraph and rounding are not shown.
    THARTQelLx330PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, bool aLP330,
                          const QString& aMetricLitreText, QWidget* Parent = nullptr);

    void AfterConstruction() override;

    THART_QelLx330* Lx330Driver() const;
    bool IsLP330() const { return FLP330; }

    TMeasureConfigFrame_Lx330* MeasureConfigFrm() const { return FMeasureConfigFrm; }
    TOutputsFrame_Lx330* OutputsFrm() const { return FOutputsFrm; }
    TMeasureOptimalizeFrame_Lx330* MeasureOptimalizeFrm() const { return FMeasureOptimalizeFrm; }
    TAramlasMeresFrame* AramlasMeresFrm() const { return FAramlasMeresFrm; }
    TLoggerFrame* LoggerFrm() const { return FLoggerFrm; }
    QPushButton* ClearTOT1Gomb() const { return FClearTOT1Gomb; }

    void UpdateBasicModeFields() override;
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override;
    void UpdateOutputUnits() override;
    // The read at show also reads the device's linearisation table, so that its page shows what the device
    // holds.
    void BeforeReadAtShow() override;
    // Relay and logger by the tens digit of the hardware code (P98): relay for 1 and 3, logger for 2 and 3.
    void HwCodeParameterChanged(TParameterItem* item) override;

    // Tank page for the volume modes (3, 4), flow page for the flow mode (5), neither for 0 to 2.
    void EnablePagesForMode(Integer Mode);
    void ClearTOT1GombClick();

protected:
    void MeasureModeChanged(Integer Mode) override;
    void ShowDigitsInTheOtherFrames(const TConfigFrame* Edited, Byte Param) override;
    // The Basic pages' titles and the totaliser box in the language now chosen.
    void RetranslateTexts() override;

private:
    bool FLP330;
    TMeasureConfigFrame_Lx330* FMeasureConfigFrm = nullptr;
    TOutputsFrame_Lx330* FOutputsFrm = nullptr;
    TMeasureOptimalizeFrame_Lx330* FMeasureOptimalizeFrm = nullptr;
    TAramlasMeresFrame* FAramlasMeresFrm = nullptr;
    TLoggerFrame* FLoggerFrm = nullptr;
    QPushButton* FClearTOT1Gomb = nullptr;
    TTranslatedTexts FLx330Texts{"THARTQelLx330PrgWForm"};
};

class THARTQelLN330PrgWForm : public THARTQelLx330PrgWForm
{
    Q_OBJECT

public:
    THARTQelLN330PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr,
                          const QString& aMetricLitreText = QStringLiteral("liter"));

    void AfterConstruction() override;

    void BeforeReadAtShow() override;
    void BeforeReadAllParameters() override;
    void UserSecurityLevelChanged(Byte aNewLevel) override;
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override;
    void UpdateAdvancedModeFields() override;
    // P97 as "c1:c2.c3c4", P98 as its parts in hexadecimal; P84 to P87 into the simulation frame.
    void ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item) override;

    void SimulationModeOnGombClick();
    void SimulationModeOffGombClick();
    void SimModeRefreshParamValuesFromDevGombClick();
    // P84 to P87 from the driver's table into the simulation frame.
    void ShowSimulationValuesFromDriver();
    QStringList PreparedValuesTheReadReplaces(const std::vector<Integer>& aAsked) const override;

    QGroupBox* SimulationSettingsGroupBox() const { return FSimulationBox; }
    TSzimulaciosSettingsFrame* SzimulaciosSettingsFrm() const { return FSimFrm; }

    // The software version text of P97 (2507 gives "2:5.07") and the hardware version text of P98 (10567
    // gives "a567").
    static QString SoftwareVersionText(double Value);
    static QString HardwareVersionText(double Value);

protected:
    // The simulation box in the language now chosen.
    void RetranslateTexts() override;
    void ListUnitsShown() override;

private:
    void UpdateSimulationPanelVisible(bool Shown);
    // The simulation's limits (P86, P87) stand in the length unit the pages show, which a unit chosen and not sent
    // yet makes another than the device's.
    void ShowSimulationLimitsFromList();
    // Marks the simulation parameters for a read while the simulation panel is shown.
    void CheckOnShownSimulationParameters();
    void RunDriverBatch(TSystemStatus Status);

    QGroupBox* FSimulationBox = nullptr;
    TSzimulaciosSettingsFrame* FSimFrm = nullptr;
    TTranslatedTexts FLN330Texts{"THARTQelLN330PrgWForm"};
};

// The customer's edition: its caption, device name, maker and picture.
class THARTQelLN330QJPrgWForm : public THARTQelLN330PrgWForm
{
    Q_OBJECT

public:
    THARTQelLN330QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
};
