// The outputs frame of the TM450 window: the current generator mode with the displayed volume unit, the
// error indication and its delay, and the values assigned to 4 mA and 20 mA. Generator mode "Off" disables
// both values; in the volume modes the values are in the chosen volume unit, otherwise in the length unit.
// The 4 mA value is the 20 mA value's minimum and the 20 mA value the 4 mA value's maximum.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLabel;
class TMySpinEdit;

using TChange_EventCurrentGenMode = std::function<void(TObject* Sender, Integer AktCurrentGenModeIndex)>;
using TChange_EventTerfogatMertekegyseg =
    std::function<void(TObject* Sender, const QString& VolUnitStr, Integer VolUnitItemIndex)>;

class TOutputsFrame_TM450 : public TOutputsFrame
{
    Q_OBJECT

public:
    explicit TOutputsFrame_TM450(TComponent* AOwner, QWidget* Parent = nullptr);

    QString GetMertekegyseg() const override;
    void SetMertekegyseg(const QString& Value) override;

    // List 0 the generator modes, list m + MeresModNum * c + 1 the units of mode m in calculation system c.
    const TMultiStringHolder* MeresiModAndMeasureUnitItemsTable() const { return FMERModAndME; }
    void SetMeresiModAndMeasureUnitItemsTable(const TMultiStringHolder* Value);
    Integer MeresModNum() const { return FMeresModNum; }
    void SetMeresModNum(Integer Value) { FMeresModNum = Value; }

    Integer CurrentGeneratorMode_ItemIndex() const;
    // Nothing when that mode is selected already.
    void SetCurrentGeneratorMode_ItemIndex(Integer Value);
    Integer ErrorDelay_ItemIndex() const;
    void SetErrorDelay_ItemIndex(Integer Value);
    Integer VolumeUnit_ItemIndex() const;
    void SetVolumeUnit_ItemIndex(Integer Value);
    void SetVolumeUnitIndex(Integer Value);

    // The user's choices and edits.
    void CurrenGeneratorMode_ComboBoxChange();
    void ErrorIndication_ComboboxChange();
    void ErrorDelay_ComboBoxChange();
    void MeasurementUnit_ComboboxChange();
    void OutputValueFor4mA_SpinEditChange();
    void OutputValueFor20mA_SpinEditChange();

    QComboBox* CurrenGeneratorMode_ComboBox() const { return FGeneratorMode; }
    QComboBox* MeasurementUnit_Combobox() const { return FVolumeUnit; }
    QComboBox* ErrorIndication_Combobox() const { return FErrorIndication; }
    QComboBox* ErrorDelay_ComboBox() const { return FErrorDelay; }
    TMySpinEdit* OutputValueFor4mA_SpinEdit() const { return F4mA; }
    TMySpinEdit* OutputValueFor20mA_SpinEdit() const { return F20mA; }
    QLabel* OutputValueFor4mA_UnitLabel() const { return F4mAUnit; }
    QLabel* OutputValueFor20mA_UnitLabel() const { return F20mAUnit; }

    TChange_EventCurrentGenMode OnCurrentGenModeChange;
    TChange_EventTerfogatMertekegyseg OnVolUnitChange;

protected:
    void CalcSystemTypeChanged() override;
    void MertekegysegChanged(const QString& Value) override;
    void OutputValueFor4mAChanged() override;
    void OutputMaxValueFor4mAChanged() override;
    void OutputValueFor20mAChanged() override;
    void OutputMaxValueFor20mAChanged() override;
    void ErrorIndicationChanged() override;

private:
    void RefreshMeresiModAndMeasureUnitItems();
    // Unit: the volume unit a volume mode shows (-1: the list's first).
    void RefreshCurrentGeneratorMode(Integer Mode, Integer Unit = -1);
    void ShowUnitText();
    void DoVolUnitChange();
    bool VolumeMode() const;

    QComboBox* FGeneratorMode = nullptr;
    QComboBox* FVolumeUnit = nullptr;
    QComboBox* FErrorIndication = nullptr;
    QComboBox* FErrorDelay = nullptr;
    TMySpinEdit* F4mA = nullptr;
    TMySpinEdit* F20mA = nullptr;
    QLabel* F4mAUnit = nullptr;
    QLabel* F20mAUnit = nullptr;
    QLabel* FNote = nullptr;
    Integer FMeresModNum = -1;
    const TMultiStringHolder* FMERModAndME = nullptr;
    // The volume unit the window holds (the device's, or the one the user chose), kept while a mode without
    // one shows an empty list: a volume mode chosen shows it again.
    Integer FHeldVolumeUnit = -1;
};
