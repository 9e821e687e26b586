// The dialog "Edit VMT values pair": one input/output pair of a linearisation table, opened to add, insert
// or edit it. Ok writes the two values into the pair it shows.
#pragma once

#include "platform/ui/Forms.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class TVMTItem;

enum TVMTItemEditEditModes { vmtEMode_NoneDef, vmtEMode_AddNew, vmtEMode_InsertNew, vmtEMode_Edit };

class TVMTItemEdit : public TForm
{
public:
    explicit TVMTItemEdit(TComponent* AOwner);

    // Shows the pair (null: everything cleared) with the mode in the caption; modal answers the result.
    int ShowModal(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode);
    void Show(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode);
    TVMTItem* VMTItem() const { return FVMTItem; }

    QLabel* VMTItemName() const { return FVMTItemName; }
    QDoubleSpinBox* SourceSpinEdit() const { return FSourceSpinEdit; }
    QDoubleSpinBox* OutputSpinEdit() const { return FOutputSpinEdit; }
    QLabel* SourceUnitLabel() const { return FSourceUnitLabel; }
    QLabel* OutputUnitLabel() const { return FOutputUnitLabel; }
    QPushButton* OkGomb() const { return FOkGomb; }
    QPushButton* CancelGomb() const { return FCancelGomb; }

    void OkGombClick();
    void CancelGombClick();

protected:
    void DoShow() override;

private:
    void BindItem(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode);
    void FormKeyDown(int& Key, TShiftState Shift);

    TVMTItem* FVMTItem = nullptr;
    QLabel* FVMTItemName = nullptr;
    QDoubleSpinBox* FSourceSpinEdit = nullptr;
    QDoubleSpinBox* FOutputSpinEdit = nullptr;
    QLabel* FSourceUnitLabel = nullptr;
    QLabel* FOutputUnitLabel = nullptr;
    QPushButton* FOkGomb = nullptr;
    QPushButton* FCancelGomb = nullptr;
};
