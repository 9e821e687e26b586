// The dialog "Edit VMT values pair": one input/output pair of a linearisation table, opened to add, insert
// or edit it. Ok writes the two values into the pair it shows.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class TVMTItem;

namespace Ui {
class TVMTItemEdit;
}

enum TVMTItemEditEditModes { vmtEMode_NoneDef, vmtEMode_AddNew, vmtEMode_InsertNew, vmtEMode_Edit };

class TVMTItemEdit : public TForm
{
    Q_OBJECT

public:
    explicit TVMTItemEdit(TComponent* AOwner);
    ~TVMTItemEdit() override;

    // Shows the pair (null: everything cleared) with the mode in the caption; modal answers the result.
    int ShowModal(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode);
    void Show(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode);
    TVMTItem* VMTItem() const { return FVMTItem; }

    QLabel* VMTItemName() const;
    QDoubleSpinBox* SourceSpinEdit() const;
    QDoubleSpinBox* OutputSpinEdit() const;
    QLabel* SourceUnitLabel() const;
    QLabel* OutputUnitLabel() const;
    QPushButton* OkGomb() const;
    QPushButton* CancelGomb() const;

    void OkGombClick();
    void CancelGombClick();

protected:
    void DoShow() override;

private:
    void BindItem(TVMTItem* aVMTItem, TVMTItemEditEditModes aEditMode);
    void FormKeyDown(int& Key, TShiftState Shift);

    std::unique_ptr<Ui::TVMTItemEdit> ui;
    TVMTItem* FVMTItem = nullptr;
};
