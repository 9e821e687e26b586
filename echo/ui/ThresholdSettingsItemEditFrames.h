// The two editors of one threshold point: the frame that the Y320 echo window shows above its chart, which
// applies every edit at once and asks the echo store for a new threshold, and which without a point shows
// the threshold offset, the measuring distances and the interface offset from the store's info parameters;
// and the modal dialog that takes an edit only on "Ok". Both let go of a point, and the frame of an info
// parameter, the moment it is destroyed (a descriptor load replaces every point).
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEchoInfoStorageHolder;
class TEchoMapInfoParamItem;
class TEchomapInfoParamItemEventLink;
class TMySpinEdit;
class TThresholdSettingsItem;
class TThresholdSettingsItemEventLink;

// The six point fields shared by both editors.
struct TThresholdPointFields
{
    QCheckBox* Enabled = nullptr;
    QCheckBox* Locked = nullptr;
    TMySpinEdit* Distance = nullptr;
    TMySpinEdit* ADCValue = nullptr;
    TMySpinEdit* DistWidth = nullptr;
    TMySpinEdit* DistCoarse = nullptr;
    TMySpinEdit* Amplitude = nullptr;
    TMySpinEdit* WidthCoarse = nullptr;
    QLabel* WidthLabel = nullptr;
    QLabel* WidthCoarseLabel = nullptr;
    // What the distance and width fields showed of the point when they were filled.
    double FilledDistance = 0;
    double FilledWidth = 0;
};

class TThresholdSettingsItemEditFrame : public TFrame
{
    Q_OBJECT

public:
    // The info parameters the frame shows without a point.
    enum TInfoBinding { ibP04, ibP05, ibP34, ibP35, ibP35Aux1, ibP35Aux2, ibCount };

    explicit TThresholdSettingsItemEditFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TThresholdSettingsItemEditFrame() override;
    void BeforeDestruction() override;

    TThresholdSettingsItem* ThresholdSettingsItem() const { return FItem; }
    void SetThresholdSettingsItem(TThresholdSettingsItem* Value);
    bool EditAllFieldsEnabled() const { return FEditAllFieldsEnabled; }
    void SetEditAllFieldsEnabled(bool Value);
    bool MainThresholdOffsetEditEnabled() const { return FMainThresholdOffsetEditEnabled; }
    void SetMainThresholdOffsetEditEnabled(bool Value);
    TEchoInfoStorageHolder* EchoInfoStorageHolder() const { return FStore; }
    void SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value);
    TEchoMapInfoParamItem* InfoBinding(TInfoBinding aWhich) const { return FInfo[aWhich]; }

    // The offset fields into the info parameters; true when any was written.
    bool ApplyToParamItemsTo(bool aAllItem);
    // A field of the offset row shows another number than its parameter holds: typed there and not applied
    // (typed text not taken yet counts as the number it reads), or applied and not written.
    bool OffsetsEdited() const { return !OffsetParametersEdited().empty(); }
    // The parameters of the offset row's fields so edited (4, 5, 34, 35), in that order.
    std::vector<int> OffsetParametersEdited() const;
    // Those parameters by their numbers as the parameter list names them ("P34").
    QStringList OffsetParameterNamesEdited() const;
    // The write of the last apply ended without the parameters it still has to write: those take back what they
    // held before it, and their fields, which still show what the user typed, stay edited.
    void OffsetsNotWritten();
    // The offset row shows its parameters again: what was typed there and not applied is dropped.
    void DropOffsetEdits();
    // The offset fields' typed texts taken; false, with the field's refusal told, when one is refused.
    bool TakeTypedOffsets();
    // The edited fields of the offset row as values of their parameters (the interface offset in the parameter's
    // steps), for a write of the hosting window; the info parameters stay as they are until it is written.
    std::vector<std::pair<int, double>> OffsetParameterValues() const;
    // The user changed the bound point in the fields (after the point took it).
    TNotifyEvent OnPointEdited;
    bool ApplyEditFieldsToItem();
    // The point named was edited in its own editor: while no point is bound the frame says so in place of asking
    // for a point, until a point is bound or let go.
    void TellPointEdited(const QString& Name);

    // The hosting window's actions on the frame's buttons: read, add mask, reset, apply offsets, apply and send.
    void BindButtons(QAction* aRead, QAction* aAddMask, QAction* aReset, QAction* aApplyOffsets, QAction* aApplySend);

    const TThresholdPointFields& Fields() const { return FFields; }
    QWidget* TopTopPanel() const { return FTopTopPanel; }
    QWidget* TopPanel1() const { return FTopPanel1; }
    QWidget* TopPanel2() const { return FTopPanel2; }
    QWidget* TopPanel3() const { return FTopPanel3; }
    QLabel* SelectedThresholdItemNameValueLabel() const { return FNameLabel; }
    TMySpinEdit* MainTHOffsetValueSPE() const { return FOffsetSpin; }
    TMySpinEdit* DevP04ParamValueSPE() const { return FP04Spin; }
    TMySpinEdit* DevP05ParamValueSPE() const { return FP05Spin; }
    TMySpinEdit* IntfMainTHOffsetValueSPE() const { return FIntfSpin; }
    QPushButton* MainTHOffsetValueApplyGomb() const { return FOffsetApply; }

private:
    void RefreshEditFields();
    void RefreshInfoParamFields();
    void FieldChanged();
    void ShowPanels();
    void UnbindInfo();
    void ShowNotSelectedText();

    TThresholdPointFields FFields;
    QWidget* FTopTopPanel = nullptr;
    QLabel* FNotSelectedLabel = nullptr;
    QString FEditedPointName;
    QWidget* FTopPanel1 = nullptr;
    QWidget* FTopPanel2 = nullptr;
    QWidget* FTopPanel3 = nullptr;
    QLabel* FNameLabel = nullptr;
    TMySpinEdit* FOffsetSpin = nullptr;
    TMySpinEdit* FP04Spin = nullptr;
    TMySpinEdit* FP05Spin = nullptr;
    QLabel* FP04Unit = nullptr;
    QLabel* FP05Unit = nullptr;
    TMySpinEdit* FIntfSpin = nullptr;
    QLabel* FIntfLabel = nullptr;
    QPushButton* FOffsetApply = nullptr;
    QPushButton* FButtons[8] = {};

    TThresholdSettingsItem* FItem = nullptr;
    TThresholdSettingsItemEventLink* FItemLink = nullptr;
    TEchoInfoStorageHolder* FStore = nullptr;
    TEchoMapInfoParamItem* FInfo[ibCount] = {};
    TEchomapInfoParamItemEventLink* FInfoLinks[ibCount] = {};
    bool FEditAllFieldsEnabled = false;
    bool FMainThresholdOffsetEditEnabled = false;
    bool FRefreshInProgress = false;
    bool FApplyToParamsInProgress = false;
    // What each offset-row field showed of its parameter at its last refresh: a field that still shows it was
    // not edited, and "Apply" leaves its parameter as the device holds it (the field shows it rounded).
    double FShownInfoValue[ibCount] = {};
    // What each parameter held, and its field was shown to hold, before the last apply.
    double FValueBeforeApply[ibCount] = {};
    double FShownBeforeApply[ibCount] = {};
};

class TThresholdSettingsItemEditForm : public TForm
{
    Q_OBJECT

public:
    explicit TThresholdSettingsItemEditForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TThresholdSettingsItemEditForm() override;
    void BeforeDestruction() override;

    TThresholdSettingsItem* ThresholdSettingsItem() const { return FItem; }
    void SetThresholdSettingsItem(TThresholdSettingsItem* Value);
    bool EditAllFieldsEnabled() const { return FEditAllFieldsEnabled; }
    void SetEditAllFieldsEnabled(bool Value);
    // The store of the point's device (not owned; forgotten when it is freed): a mask's distance and width are
    // taken within the device's measuring range it tells.
    TEchoInfoStorageHolder* EchoInfoStorageHolder() const;
    void SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value);

    bool ApplyEditFieldsToItem();
    void ApplyGombClick();
    void CancelGombClick();

    const TThresholdPointFields& Fields() const { return FFields; }
    QLineEdit* NameValueEdit() const { return FNameEdit; }

protected:
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    void RefreshEditFields();
    // A mask stands on the device by its distance alone, at 0 switched off: an edit it could not keep (a mask
    // switched on at distance 0, a distance given to a mask that stays off) is refused, saying why, so that
    // nothing typed is dropped unseen at the next send. True when the fields may be taken.
    bool MaskEditKeptByDevice();

    TThresholdPointFields FFields;
    // The distance the field was filled with, as it showed it.
    double FShownDistance = 0;
    QLineEdit* FNameEdit = nullptr;
    QLabel* FDistUnit = nullptr;
    QLabel* FWidthUnit = nullptr;
    QLabel* FAmplUnit = nullptr;
    QWidget* FTopPanel3 = nullptr;
    TThresholdSettingsItem* FItem = nullptr;
    TThresholdSettingsItemEventLink* FItemLink = nullptr;
    bool FEditAllFieldsEnabled = false;
    TEchoInfoStorageHolder* FStore = nullptr;
    std::weak_ptr<const int> FStoreAlive;
};
