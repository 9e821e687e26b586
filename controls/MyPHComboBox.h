// The caption/value combo box bound to one item of the second parameter model. Its lines come from the
// item's selected value-name list ("Caption=Value", codes that share a caption on one line), its selection
// follows the item's value, and a new selection is written back into the item, refused when the item does
// not accept the code.
#pragma once

#include "controls/MyBaseComboBox.h"
#include "controls/ParamItemBinding.h"

class TPHCustomComboBox : public TMyBaseCustomComboBox
{
public:
    TPHCustomComboBox(TComponent* AOwner, QWidget* Parent);
    explicit TPHCustomComboBox(QWidget* Parent = nullptr) : TPHCustomComboBox(nullptr, Parent) {}
    ~TPHCustomComboBox() override;

    TParamItemBinding* Binding() const { return FBinding; }
    TParameterHolderV3* ParameterHolder() const { return FBinding->ParameterHolder(); }
    void SetParameterHolder(TParameterHolderV3* Holder) { FBinding->SetParameterHolder(Holder); }
    TBaseParamItem* ParameterItem() const { return FBinding->ParameterItem(); }
    void SetParameterItem(TBaseParamItem* Item) { FBinding->SetParameterItem(Item); }
    void UpdateParameterItem() { FBinding->UpdateParameterItem(); }
    TCompPHSettings* CPHSettings() const { return FBinding->CPHSettings(); }
    void SetCPHSettings(TCompPHSettings* Settings) { FBinding->SetCPHSettings(Settings); }
    void SetUseExternalCPHSettings(bool Value) { FBinding->SetUseExternalCPHSettings(Value); }
    bool IsValueWrong() const { return FBinding->IsValueWrong(); }

    // Fill the lines from the item's value-name list; default true.
    bool UseValueNameList() const { return FUseValueNameList; }
    void SetUseValueNameList(bool Value);
    // Index of the value-name list the lines were built from; -1 none.
    Integer LoadedValueNameListIndex() const { return FLoadedValueNameListIndex; }

    void FillFromValueNameList();
    bool ValueNameListNeedsReload() const;
    virtual void RefreshFromParamItem() { FBinding->RefreshFromParamItem(); }
    void WriteToParamItem();

protected:
    void ShowValue(TBaseParamItem* aItem);
    // Whether the line's code (or one of its codes) is the item's value.
    bool LineStandsFor(int Index, TBaseParamItem* aItem) const;
    // Whether the current user may change the item, when the settings and the holder ask for it.
    bool UserMayWrite(TBaseParamItem* aItem) const;
    void Change() override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void MouseEnter(QWidget* Control) override;
    void MouseLeave(QWidget* Control) override;
    void Loaded() override;

    TParamItemBinding* FBinding = nullptr;
    bool FUseValueNameList = true;
    Integer FLoadedValueNameListIndex = -1;
};

class TMyPHComboBox : public TPHCustomComboBox
{
public:
    using TPHCustomComboBox::TPHCustomComboBox;
};
