// The programming window layer of the maker's devices: a simplified Basic mode, whose pages stand on a page
// control of their own inside the "ProfileMode" page, beside the Advanced mode with every ordinary page; the
// bottom-bar commands for settings files and "Refresh"; the caption's mode suffix; and Ctrl+Shift+F10, which
// opens the user-level unlock dialog in the Advanced mode. A window of this layer alone is never shown: the
// file operations belong to the layers above.
#pragma once

#include "progwindows/FileValuesLeftOut.h"
#include "progwindows/HARTGenericPrgWindowForms.h"

#include <set>
#include <vector>

class QAction;
class QCheckBox;
class QToolButton;
class THART_Generic;
class QComboBox;
class TMyBaseSpinEdit;
class TParameterHolder;

// What a settings file leaves to be sent once it is loaded into the device's parameter list. Made before the
// load, it keeps the list as the window held it; after a load that took values, Settle goes through the list:
// - a parameter the file did not bring, or brought with the value the window held, stays as it was (an edit not
//   yet sent stays one, and nothing else becomes one);
// - a read-only or information parameter is no setting of the user's: it keeps the window's value;
// - a value that is the device's own is no edit: it is not marked to be sent;
// - any other value of the file is an edit not yet sent: ticked and marked for the next "Send".
class TSettingsFileLoadEdits
{
public:
    explicit TSettingsFileLoadEdits(TParameterHolder* aList);
    ~TSettingsFileLoadEdits();
    TSettingsFileLoadEdits(const TSettingsFileLoadEdits&) = delete;
    TSettingsFileLoadEdits& operator=(const TSettingsFileLoadEdits&) = delete;

    // aDeviceValuesKnown: the values the list last accepted are the device's (its settings were read), so that
    // a file value equal to one of them is no edit. The numbers of the parameters the file made edits of.
    std::vector<Integer> Settle(bool aDeviceValuesKnown);
    // After Settle: the file's edits (Edits, as Settle gave them) of the parameters a file does not write into the
    // device Driver drives, by the list as the file's values leave it (TFileValuesLeftOut), take back what the
    // window held and leave Edits. Those left out, each with its reason.
    std::vector<TValueLeftOut> LeaveOut(const THART_Generic* Driver, std::vector<Integer>& Edits);
    // A load that took nothing: every transfer mark as it was before (taking the list over clears them).
    void RestoreTransferMarks();
    // The file brought another unit for these parameters: the values the window held of them, and those the
    // device confirmed, multiplied by aFactor before Settle, so that a value the file did not bring shows in
    // the file's unit and one it brought is weighed against the device's in that unit.
    void ConvertHeldValues(const std::vector<Integer>& aNumbers, double aFactor);
    // The list as the window held it before the load.
    const TParameterHolder* Held() const { return FBefore; }
    // The names ("P05") of the edits not sent that the file's values took the place of, once settled and its
    // values left out taken back.
    QStringList ReplacedEdits() const;
    // What the outcome of a load adds to say that it took the place of edits not sent (Replaced) and left values
    // out (LeftOut), in the language chosen; empty when neither happened.
    static QString Notes(const std::vector<TValueLeftOut>& LeftOut, const QStringList& Replaced);

private:
    TParameterHolder* FList = nullptr;
    TParameterHolder* FBefore = nullptr;
    // The parameters whose held values were converted into the file's unit.
    std::set<Integer> FConverted;
    // The parameters whose unsent edit the file's value replaced.
    std::set<Integer> FReplaced;
};

class THARTGenericProfilePrgWForm : public THARTGenericPrgWForm
{
    Q_OBJECT

public:
    THARTGenericProfilePrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
    ~THARTGenericProfilePrgWForm() override;

    void AfterConstruction() override;

    // The field shows no value where the parameter's value was never read: the 0 the list holds is none.
    void ShowNoValueWhereNotRead(TMyBaseSpinEdit* aEdit, Integer aParam) const;
    // The list chooses no line where the parameter's value was never read; nothing is reported as an edit.
    void ShowNoChoiceWhereNotRead(QComboBox* aList, Integer aParam) const;
    // The same for every number field of the window's configuration frames, once they are filled.
    void ShowConfigFieldsNotRead() const;

    // ---- virtual operations of this layer, in their order
    // Refresh the Basic pages from the device's parameter list.
    virtual void UpdateBasicModeFields() {}
    // Refresh the Advanced view.
    virtual void UpdateAdvancedModeFields() {}
    virtual void SaveSettingsToFile() {}
    virtual void LoadSettingsFromFile() {}
    // The outermost load-from-file bracket opened / closed.
    virtual void LoadFileUpdateStarted() {}
    virtual void LoadFileUpdateEnded() {}

    // The base refresh, then the Basic pages while they are shown.
    void UpdateDeviceAllFields() override;
    // The file commands are offered once the window's own device is known.
    Integer ShowDeviceProgWindow(Byte dev_index) override;

    // ---- properties
    bool ProfileModeOn() const { return FProfileModeOn; }
    // Off returns to the Advanced view and cuts the caption's suffix; on shows the view the mode asks for.
    void SetProfileModeOn(bool Value);
    bool ShowProfileModeStateInCaption() const { return FShowModeStateInCaption; }
    void SetShowProfileModeStateInCaption(bool Value);
    bool ProfileModeSwitchEnabled() const { return FProfileSwitchEn; }
    void SetProfileModeSwitchEnabled(bool Value);
    bool ProfileModeSwitchVisible() const { return FProfileSwitchVisble; }
    void SetProfileModeSwitchVisible(bool Value);
    bool DownloadDeviceSettingsButtonOn() const { return FDeviceSettingsDownloadGombVisible; }
    void SetDownloadDeviceSettingsButtonOn(bool Value);
    bool DownloadDeviceSettingsButtonEnabled() const { return FDeviceSettingsDownloadGombEn; }
    void SetDownloadDeviceSettingsButtonEnabled(bool Value);
    // True while the Basic mode is shown; setting it applies the mode even when unchanged.
    bool BasicAdvancedMode() const { return FBasicAdvancedMode; }
    void SetBasicAdvancedMode(bool Value);
    // True: the device calculates in metric units.
    bool SystemCalculationMode() const { return FMetricOrUSImperial; }
    void SetSystemCalculationMode(bool Value) { FMetricOrUSImperial = Value; }
    bool EnabledUserSecurityLevelChange() const { return FEnabledUserSecurityLevelChange; }
    void SetEnabledUserSecurityLevelChange(bool Value) { FEnabledUserSecurityLevelChange = Value; }
    bool SuperUserSecurityLevelPossible() const { return FSuperUserSecurityLevelPossible; }
    void SetSuperUserSecurityLevelPossible(bool Value) { FSuperUserSecurityLevelPossible = Value; }
    bool CalUserSecurityLevelPossible() const { return FCalUserSecurityLevelPossible; }
    void SetCalUserSecurityLevelPossible(bool Value) { FCalUserSecurityLevelPossible = Value; }
    bool ServiceUserSecurityLevelPossible() const { return FServiceUserSecurityLevelPossible; }
    void SetServiceUserSecurityLevelPossible(bool Value) { FServiceUserSecurityLevelPossible = Value; }
    bool GetLastDevSettingsLoadFromFileIsOk() const { return FLastDevSettingsLoadFromFileIsOk; }
    void SetLastDevSettingsLoadFromFileIsOk(bool Value) { FLastDevSettingsLoadFromFileIsOk = Value; }

    // ---- the load-from-file bracket: only the outermost pair calls the two hooks
    void BeginLoadFileUpdate();
    void EndLoadFileUpdate();
    bool IsLoadFileUpdating() const { return FLoadFileUpdateCount > 0; }

    // ---- the layer's parts
    QWidget* ProfileModeTabSheet() const { return FProfileModeTabSheet; }
    QTabWidget* BasicModePageControl() const { return FBasicModePageControl; }
    QToolButton* ProfileModeSwitchButton() const { return FProfileModeSwitchButton; }
    QToolButton* LoadDeviceSettingsFromFileGomb() const { return FLoadGomb; }
    QToolButton* SaveDeviceSettingsToFileGomb() const { return FSaveGomb; }
    QCheckBox* SaveAllParametersCheckBox() const { return FSaveAllParametersCheckBox; }
    QToolButton* DownloadDeviceSettingsFromDeviceGomb() const { return FRefreshGomb; }
    QAction* Action_LoadSettingsFromFile() const { return FActionLoad; }
    QAction* Action_SaveSettingsToFile() const { return FActionSave; }
    QAction* Action_SaveAllParameters() const { return FActionSaveAll; }

    // The caption's text without its bracketed mode suffix.
    static QString CaptionBase(const QString& Caption);

protected:
    void RetranslateTexts() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    bool NavigationTreePageCompare(int aNodeAbsoluteIndex, QWidget* aPage) override;
    // The mode switch: rebuilds the tree over the Basic or the main page control.
    void ApplyProfileMode();
    void UpdateCaptionModeState();
    // Opens the user-level unlock dialog and takes the level it grants.
    void ShowUserSecurityLevelUnlock();
    // The edits the user drops: every parameter of the device's list whose value the device has not confirmed
    // (an edit typed or loaded, a value an edit changed along) takes back the value last accepted, which a read
    // or a write of the device left, and is neither ticked nor marked for a transfer any more.
    void DropParameterEdits();

private:
    bool BasicModeShown() const { return FProfileModeOn && FBasicAdvancedMode; }
    // The node the view on show comes back to: the selected one, or, while the root shows no page, the node
    // of the page on show; -1 when none.
    int NodeToComeBackTo() const;
    void UpdateProfileModeSwitchButton();
    void UpdateDownloadDeviceSettingsButton();
    // "Save to file..." and "Load from file..." show only for a device object that keeps settings files.
    void UpdateFileActionsVisible();

    TTranslatedTexts FProfileTexts{"THARTGenericProfilePrgWForm"};
    QWidget* FProfileModeTabSheet = nullptr;
    QTabWidget* FBasicModePageControl = nullptr;
    QToolButton* FProfileModeSwitchButton = nullptr;
    QToolButton* FLoadGomb = nullptr;
    QToolButton* FSaveGomb = nullptr;
    QCheckBox* FSaveAllParametersCheckBox = nullptr;
    QToolButton* FRefreshGomb = nullptr;
    QAction* FActionLoad = nullptr;
    QAction* FActionSave = nullptr;
    QAction* FActionSaveAll = nullptr;

    bool FProfileModeOn = false;
    bool FShowModeStateInCaption = false;
    bool FProfileSwitchEn = true;
    bool FProfileSwitchVisble = false;
    bool FBasicAdvancedMode = false;
    bool FDeviceSettingsDownloadGombVisible = false;
    bool FDeviceSettingsDownloadGombEn = false;
    int FLastItemIndexATBasicMode = 1;
    int FLastItemIndexATAdvancedMode = 1;
    bool FMetricOrUSImperial = true;
    bool FEnabledUserSecurityLevelChange = false;
    bool FSuperUserSecurityLevelPossible = true;
    bool FCalUserSecurityLevelPossible = false;
    bool FServiceUserSecurityLevelPossible = false;
    bool FLastDevSettingsLoadFromFileIsOk = false;
    int FLoadFileUpdateCount = 0;
    bool FSyncingBasicTabs = false;
};
