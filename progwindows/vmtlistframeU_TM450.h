// The TM450's linearisation page: the table list with its button panel and, above it, the linearisation
// on/off choice (parameter 20). Ctrl+Shift+F10 on the list shows check boxes on the rows and two menu
// entries that send or get only the ticked pairs; while those entries show and a row is ticked, "Get" and
// "Send" work on the ticked pairs only. The frame talks to no device: the window carries out the requests.
#pragma once

#include "service/ui/VMT_frameU.h"

class QAction;

using TUploadStart_Event = std::function<void(TObject* Sender)>;
using TDownloadStart_Event = std::function<void(TObject* Sender)>;

class TVMTList_Frame_TM450 : public TVMT_Frame
{
    Q_OBJECT

public:
    explicit TVMTList_Frame_TM450(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer Linearizalas_ItemIndex() const;
    // Selects without reporting parameter 20, then tells OnChangeLinItemIndex.
    void SetLinearizalas_ItemIndex(Integer Value);
    bool Linearizalas_Enabled() const;
    void SetLinearizalas_Enabled(bool Value);
    // The user's choice: OnChangeLinItemIndex, then parameter 20.
    void LinearizalasEnabled_ComboboxChange();

    // Check boxes on the rows and the two menu entries, on or off.
    bool CheckBoxesShown() const { return FCheckBoxesShown; }
    void SetCheckBoxesShown(bool Value);
    // The number of ticked rows.
    int GetCheckedItemCount() const;
    // The tick of a row (0-based); nothing without check boxes.
    void SetRowChecked(int Row, bool Value);

    // The ticked pairs become the table's selected pairs, then the window is asked to send them.
    void StartSendOnlyChecked();
    // The ticked pairs become the table's selected pairs, not valid until read, then the window is asked to
    // read them.
    void StartGetOnlyChecked();
    // "Get" and "Send": the ticked pairs only while the entries show and a row is ticked.
    void GetButtonClick();
    void SendButtonClick();

    QComboBox* LinearizalasEnabled_Combobox() const { return FSwitch; }
    QAction* SendOnlyCheckedItems() const { return FSendOnlyChecked; }
    QAction* GetOnlyCheckedItems() const { return FGetOnlyChecked; }

    TChange_Event OnChangeParamValue;
    TLinItemChange_Event OnChangeLinItemIndex;
    TUploadStart_Event OnSendOnlyChecked;
    TDownloadStart_Event OnGetOnlyChecked;

protected:
    void Retranslate() override;

private:
    void DoChangeParamValue(Byte pszam, Word digit_num, Single pvalue);
    void DoLinItemChange(Integer Index);
    // Each row's tick into the Selected flag of its pair.
    void CopyTicksToPairs();
    void ApplyCheckBoxes();
    bool OnlyCheckedMode() const;

    QComboBox* FSwitch = nullptr;
    QAction* FSendOnlyChecked = nullptr;
    QAction* FGetOnlyChecked = nullptr;
    bool FEventChangeDisabled = false;
    bool FCheckBoxesShown = false;
    TTranslatedTexts FTM450Texts{"TVMTList_Frame_TM450"};
};
