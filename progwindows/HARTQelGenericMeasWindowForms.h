// The measured-values window of a maker device: primary value, measurement mode, current, level with its
// percentage bar and the over-100 % and below-0 % marks, the two totalisers, the maker's status text, and the
// relay group when the device has a relay. It reads the driver's maker measurement block.
#pragma once

#include "trends/ui/GenericMeasWForms.h"

class QProgressBar;
class THART_QelGenericMeasBlock;
class TTriangle;

namespace Ui {
class THARTQelGenericMeasWFields;
}

// The fields every maker measuring window shows alike from its block: the primary value, the current, the
// measurement mode, the status text (also as the hint) and the relay group.
struct TQelCommonMeasFields
{
    QLabel* PrimaryValue = nullptr;
    QLabel* Current = nullptr;
    QLabel* Mode = nullptr;
    QLabel* Status = nullptr;
};
void ShowQelCommonMeasValues(TGenericMeasWFormGenGraphic* Window, const TQelCommonMeasFields& Fields,
                             const THART_QelGenericMeasBlock& Block);
// "TOT1: %0.3f" Separator "TOT2: %0.3f %s" (the totalisers and their unit), a totaliser not read as "-"; "-"
// for neither read.
QString QelTotalisersText(const THART_QelGenericMeasBlock& Block, const QString& Separator);

class THARTQelGenericMeasWForm : public TGenericMeasWFormGenGraphic
{
    Q_OBJECT

public:
    THARTQelGenericMeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                             Integer mwWidth, Integer mwHeight);
    ~THARTQelGenericMeasWForm() override;

    void UpdateMeasValueInWindow() override;

    QLabel* PrimaryValueStaticText() const;
    QLabel* MeasurementModeStaticText() const;
    QLabel* CurrentValueStaticText() const;
    QLabel* LevelValueStaticText() const;
    QProgressBar* LevelProgressBar() const;
    TTriangle* Over100Percent() const;
    TTriangle* Less0Percent() const;
    QLabel* TOT1TOT2StaticText() const;
    QLabel* ERStatusStaticText() const;

private:
    std::unique_ptr<Ui::THARTQelGenericMeasWFields> fields;
};
