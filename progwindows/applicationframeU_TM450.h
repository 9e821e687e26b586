// The TM450's application frame: the operating mode (changeable only after the service code), the
// calculation system, the length unit and the volume unit, and the optional unit's name and conversion
// factor, reported as the TM450's parameters 43, 0, 1, 2, 3 (a text) and 4.
//
// The volume-unit list is always that of a volume mode: a measuring mode below "Volume" is taken as
// "Volume". Refilling that list (a new table, a new measuring mode, a new calculation system chosen by the
// user) reports its first unit as parameter 2 even while the frame's events are held, so the device gets a
// volume unit that belongs to the new list.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLineEdit;
class QPushButton;
class TMySpinEdit;

using TMukodesModModifyGombEvent = std::function<void(TObject* Sender)>;
using TChange_EventTerfogatMertekegyseg =
    std::function<void(TObject* Sender, const QString& VolUnitStr, Integer VolUnitItemIndex)>;

class TApplication_Frame_TM450 : public TApplication_Frame
{
    Q_OBJECT

public:
    explicit TApplication_Frame_TM450(TComponent* AOwner, QWidget* Parent = nullptr);

    // The base's selection, then, with the events held, the optional-unit fields for "Optional Unit" only
    // and the volume-unit list of the new system (its first unit selected, nothing reported).
    void SetCalculationSystem_ItemIndex(int Value) override;

    Integer MeasureModeIndex() const { return FMeasureModeIndex; }
    void SetMeasureModeIndex(Integer Value);
    // List 0 the measuring modes, list m + 5 x c + 1 the units of mode m in calculation system c (not owned).
    const TMultiStringHolder* VolumeUnitsItemsAndMeasureModeTable() const { return FVolUnitStrHolder; }
    void SetVolumeUnitsItemsAndMeasureModeTable(const TMultiStringHolder* Value);
    Integer VolumeUnitIndex() const { return FVolUnitIndex; }
    // Selects the unit and tells OnVolUnitChange.
    void SetVolumeUnitIndex(Integer Value);
    // Selects the unit only.
    void SetVolUnitIndex(Integer Value);
    QString OptionalUnitName() const;
    // The name becomes the unit text when the name field is enabled.
    void SetOptionalUnitName(const QString& Value);
    Single OptionalUnitFactor() const;
    void SetOptionalUnitFactor(Single Value);
    void SetOptionalUnitEnabled(bool On);

    // The user's choices and edits.
    void OperatingMode_ComboBoxChange() override;
    void EngineeringUnits_ComboBoxChange() override;
    void CalculationSystem_ComboBoxChange() override;
    void VolumeUnit_ComboboxChange();
    void OptionalUnitName_EditChange();
    void OptionalUnitFact_SpinEditChange();

    QPushButton* MukodesiModModifyGomb() const { return FModifyGomb; }
    QComboBox* VolumeUnit_Combobox() const { return FVolumeUnit; }
    QLineEdit* OptionalUnitName_Edit() const { return FOptionalName; }
    TMySpinEdit* OptionalUnitFact_SpinEdit() const { return FOptionalFactor; }

    // "Modify": the window asks for the service code.
    TMukodesModModifyGombEvent OnMukodesiModGomb;
    TChange_EventTerfogatMertekegyseg OnVolUnitChange;

private:
    // The optional unit's name and factor are switched on ("Optional Unit" chosen).
    bool OptionalUnitOn() const;
    // Refills the volume-unit list; with Report the selected unit goes out as parameter 2.
    void RefreshVolumeUnitItems(bool Report);
    void DoVolUnitChange();

    QPushButton* FModifyGomb = nullptr;
    QComboBox* FVolumeUnit = nullptr;
    QLineEdit* FOptionalName = nullptr;
    TMySpinEdit* FOptionalFactor = nullptr;
    Integer FMeasureModeIndex = 0;
    Integer FVolUnitIndex = 0;
    const TMultiStringHolder* FVolUnitStrHolder = nullptr;
};
