// The programming window of the Y310 (device type 12) and its customer edition: the maker's window with the
// echo map, the Y310's Basic pages, the stored background echo image (saved and cleared by the device) and
// the features its firmware version enables (P97 from 119 the background image, from 125 the echo-loss
// delay).
#pragma once

#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"

class THART_QelY310;
class TMeasureConfigFrame_Y310;
class TMeasureOptimalizeFrame_Y310;
class TOutputsFrame_Y310;

class THARTQelY310PrgWForm : public TQelEchoMapFamilyPrgWForm
{
    Q_OBJECT

public:
    static constexpr int BackgroundImageFirmware = 119;
    static constexpr int EchoLossDelayFirmware = 125;

    THARTQelY310PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr,
                         const QString& aMetricLitreText = QStringLiteral("litre"));

    void AfterConstruction() override;

    THART_QelY310* Y310Driver() const;
    TMeasureConfigFrame_Y310* MeasureConfigFrm() const { return FMeasureConfigFrm; }
    TOutputsFrame_Y310* OutputsFrm() const { return FOutputsFrm; }
    TMeasureOptimalizeFrame_Y310* MeasureOptimalizeFrm() const { return FMeasureOptimalizeFrm; }

    void UpdateBasicModeFields() override;
    void UpdateOutputUnits() override;
    void NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError) override;
    void NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index) override;
    // P97: the version text and the features it enables; P98: the hardware version text.
    void ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item) override;

    // The background image's Save and Clear: the device password when locked, then the driver's batch.
    void SaveBackgroundImage();
    void ClearBackgroundImage();

    // 2507 gives "2:5.07".
    static QString SoftwareVersionText(double Value);

protected:
    // The Basic pages' titles in the language now chosen.
    void RetranslateTexts() override;

private:
    // False when nothing was started (the password prompt cancelled).
    bool RunBackgroundBatch(bool aSave);

    TMeasureConfigFrame_Y310* FMeasureConfigFrm = nullptr;
    TOutputsFrame_Y310* FOutputsFrm = nullptr;
    TMeasureOptimalizeFrame_Y310* FMeasureOptimalizeFrm = nullptr;
    TTranslatedTexts FY310Texts{"THARTQelY310PrgWForm"};
};

class THARTQelY310QJPrgWForm : public THARTQelY310PrgWForm
{
    Q_OBJECT

public:
    THARTQelY310QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
};
