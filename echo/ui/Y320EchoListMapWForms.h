// The echo diagram of a Y320 or YK320 device: the first echo map in A/D increments, the echo list as
// labelled triangles, the threshold curve as a line whose points a user with the right may drag, and the
// zero-level distance and the dead zone as markers. Mask points are added, deleted and locked through the
// echo store; the threshold settings travel in ".ths" files and the echo data in ".dat" files. The window
// never talks to the device: its four device events go to its owner.
#pragma once

#include "echo/ui/BaseListMapWForms.h"

class QAction;
class QLabel;
class QPushButton;
class QMouseEvent;
class TEchoInfoParamListView;
class TOpenDialog;
class TSaveDialog;
class TThresholdMapItem;
class TThresholdMapItemsEventLinks;
class TThresholdSettingsItem;
class TThresholdSettingsItemEditFrame;
class TThresholdSettingsListView;
enum class TFileProblem;

// What a diagram window owned by an echo list frame hands over to the frame: its ".dat" save and load.
class IEchoListMapSaveLoadEventIntf;
class IEchoListMapSaveLoadSettingsIntf
{
public:
    virtual ~IEchoListMapSaveLoadSettingsIntf() = default;
    virtual int SaveToFile(const QString& aFileName, bool aShowMessages) = 0;
    virtual int LoadFromFile(const QString& aFileName, bool aShowMessages) = 0;
    virtual void SetEventIntf(IEchoListMapSaveLoadEventIntf* aIntf) = 0;
    virtual void SetSaveFullDiagnostic(bool aValue) = 0;
    virtual bool GetSaveFullDiagnostic() const = 0;
    virtual void SetSaveEnabled(bool aValue) = 0;
    virtual void SetLoadEnabled(bool aValue) = 0;
    virtual bool GetSaveEnabled() const = 0;
    virtual bool GetLoadEnabled() const = 0;
    virtual bool GetSaveVisible() const = 0;
    virtual bool GetLoadVisible() const = 0;
};

// Through this the frame tells the window when its save and load states change.
class IEchoListMapSaveLoadEventIntf
{
public:
    virtual ~IEchoListMapSaveLoadEventIntf() = default;
    virtual void SaveFullDiagnosticChanged(bool aValue) = 0;
    virtual void SaveEnabledChanged(bool aValue) = 0;
    virtual void LoadEnabledChanged(bool aValue) = 0;
};

// The shared ".dat" save and load with their dialogs and messages; results 1 saved/loaded, 0 the store
// failed or is being saved already, -1 no file name, -2 a wrong checksum (load), or the extended data missing
// or a read not completed (save), -3 a failed load or an existing file not overwritten, -1003 no store.
// A long save shows its progress owned by aOwner (aOwnerWidget being the same object) and keeps the program
// running; a close of aOwnerWidget's window asked for meanwhile is done after the save.
class TEchoInfoStorageHolder;
int SaveEchoDataFileWithDialog(TEchoInfoStorageHolder* aStore, TSaveDialog* aDialog, const QString& aFileName,
                               bool aShowMessages, bool aFullDiagnostic, TComponent* aOwner = nullptr,
                               QWidget* aOwnerWidget = nullptr);
int LoadEchoDataFileWithDialog(TEchoInfoStorageHolder* aStore, TOpenDialog* aDialog, const QString& aFileName,
                               bool aShowMessages, bool aOnlyValues);
// The message the load with messages shows for its result: the error of a wrong checksum (-2) or of a
// failed load (-3), each with a line naming aFileName and what was wrong with it (aProblem, as the store
// found it); "Load successful!" for 1; nothing for the other results. A window that keeps showing the file it
// showed before a refused one names that file in aStillShown, which the error then names as still shown.
void ShowEchoDataFileLoadMessage(int aResult, const QString& aFileName, TFileProblem aProblem,
                                 const QString& aStillShown = QString());

// The warning of a threshold settings file that did not load, with a line naming aFileName and what was wrong
// with it, as the store's descriptor found it.
QString ThresholdFileLoadFailedText(const TEchoInfoStorageHolder* aStore, const QString& aFileName);

class TY320EchoListMapWForm : public TBaseListMapWForm, public IEchoListMapSaveLoadEventIntf
{
    Q_OBJECT

public:
    static constexpr double PickDistance = 200.5;

    explicit TY320EchoListMapWForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TY320EchoListMapWForm() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    bool ClickEditOn() const { return FClickEditOn; }
    void SetClickEditOn(bool Value);
    bool EditEnabled() const { return FEditEnabled; }
    void SetEditEnabled(bool Value);
    bool CheckUserSecurityOn() const { return FCheckUserSecurityOn; }
    void SetCheckUserSecurityOn(bool Value) { FCheckUserSecurityOn = Value; }
    bool EnableShowADIncremensSerieses() const { return FEnableShowADIncremensSeries; }
    void SetEnableShowADIncremensSerieses(bool Value) { FEnableShowADIncremensSeries = Value; }
    bool ShowAdoJel() const { return FShowAdoJel; }
    virtual void SetShowAdoJel(bool Value);

    IEchoListMapSaveLoadSettingsIntf* EchoListMapSaveLoadSettingsIntf() const { return FSettingsIntf; }
    void SetEchoListMapSaveLoadSettingsIntf(IEchoListMapSaveLoadSettingsIntf* Value);
    bool EnabledSelfFileSaveLoadMethods() const { return FEnabledSelfFileSaveLoadMethods; }
    void SetEnabledSelfFileSaveLoadMethods(bool Value);
    void SetEnabledSelfFileSave(bool Value);
    void SetVisibleSelfFileSave(bool Value);
    void SetEnabledSeflFileLoad(bool Value);
    void SetVisibleSelfFileLoad(bool Value);

    // Whether the threshold settings hold what the device does not (edited, or loaded from a file, and not
    // applied): closing then asks, as a programming window does, and so do values typed into the offset row
    // and not applied. Yes applies them (the offset row's "Apply" writes the threshold settings along) and
    // closes once they are written; No drops them (OnDropThresholdSettings gives the device's settings back,
    // the offset row shows its parameters again); Cancel keeps the window. Without it only the offset row asks.
    std::function<bool()> ThresholdSettingsUnsent;
    TNotifyEvent OnDropThresholdSettings;
    // The user changed the points here: the owner's window holds an edit not sent, as after one in its lists.
    TNotifyEvent OnThresholdSettingsEdited;
    // The outcome of an action asked here, where the user looks: the owner tells it when the action ended,
    // with what it did or what it did not and why (Failed).
    void ShowOutcome(const QString& aText, bool aFailed);
    // The owner tells the outcome of the writes asked here. Without it a write asked for at closing ends when the
    // owner enables Refresh again (its network idle); either way the window closes once it is written.
    void SetOutcomesTold(bool Value) { FOutcomesTold = Value; }
    QLabel* OutcomeLine() const { return FOutcomeLine; }
    bool CloseQuery() override;

    TNotifyEvent OnApplyThresholdSettingsToDevice;
    TNotifyEvent OnReadThresholdSettingsFromDevice;
    TNotifyEvent OnResetThresholdSettingsFromDevice;
    TNotifyEvent OnWriteEchoInfoParamsToDevice;

    void SaveFullDiagnosticChanged(bool aValue) override;
    void SaveEnabledChanged(bool aValue) override;
    void LoadEnabledChanged(bool aValue) override;

    int SaveEchoDataToFile(const QString& aFileName, bool aShowMessages);
    int LoadEchoDataFromFile(const QString& aFileName, bool aShowMessages);

    void RedrawAll() { RefreshDiagram(); }

    // ---- threshold editing by mouse (chart coordinates of the threshold series)
    // A press on point aPointIndex of the threshold series with the cursor at (aX, aY).
    void ThresholdMouseDown(Qt::MouseButton aButton, int aPointIndex, double aX, double aY);
    void ThresholdMouseMove(double aX, double aY);
    void ThresholdMouseUp();
    bool DragInProgress() const { return FClickProgress; }
    // The pop-up menu at chart position (aX, aY) over threshold point aPointIndex (-1 none).
    void PreparePopupAt(int aPointIndex, double aX, double aY);
    // A distance as drawn (the settings' length unit) back in the unit the echo data and its threshold hold.
    double HeldX(double aShownX) const;
    // The side lists as wide as their columns, and the panels as wide as their lists.
    void FitListsWhole();
    // "Del current Threshold mask point" and "Locked" enabled by the pick and the editing switch.
    void UpdatePickedPointActions();
    int PickedThresholdPointIndex() const { return FClickSelectedThresholdPointIndex; }
    bool WaitingForMaskPointClick() const { return FAddNewThMPointProcessing; }
    // The click that places a waited-for mask point.
    void PlaceMaskPointAt(double aX, double aY);
    void CancelMaskPointPlacement();

    // ---- the actions
    void AddNewThresholdMaskPoint();
    void AddNewThresholdMask();
    void DelCurrentThresholdMaskPoint();
    void ToggleLocked();
    void ApplyThresholdSettings();
    void ReadThresholdSettings();
    void ResetThresholdSettings();
    // The question a reset of the device's threshold settings asks first, wherever it is started.
    static QString ResetThresholdSettingsQuestion();
    // Why a save of threshold settings never read from the device is refused: there is nothing to save.
    static QString ThresholdSettingsNotReadSaveRefusal();
    // Whether the store holds threshold settings read from the device (or taken from a file of such).
    static bool ThresholdSettingsToSave(const TEchoInfoStorageHolder* aStore);
    void ApplyInfoParams();
    void LoadThresholdSettingsFromFile();
    void SaveThresholdSettingsToFile();

    QAction* Action_ThresholdEditEnabled() const { return FActionEditEnabled; }
    QAction* Action_AddNewThMaskPoint() const { return FActionAddMaskPoint; }
    QAction* Action_AddNewThMask() const { return FActionAddMask; }
    QAction* Action_DelThMaskPoint() const { return FActionDelMaskPoint; }
    QAction* Action_Locked() const { return FActionLocked; }
    QAction* Action_ApplyThSettings() const { return FActionApplyTh; }
    QAction* Action_ReadThSettings() const { return FActionReadTh; }
    QAction* Action_ResetThSettings() const { return FActionResetTh; }
    QAction* Action_Apply() const { return FActionApply; }
    QAction* Action_LoadThFile() const { return FActionLoadTh; }
    QAction* Action_SaveThFile() const { return FActionSaveTh; }
    TThresholdSettingsListView* MainThresholdSettingsLV() const { return FMainLV; }
    TThresholdSettingsListView* MaskThresholdSettingsLV() const { return FMaskLV; }
    TEchoInfoParamListView* EchoInfoParamLV() const { return FInfoLV; }
    TThresholdSettingsItemEditFrame* ThresholdSettingsItemEditFrm() const { return FEditFrame; }
    TOpenDialog* ThSettingsOpenDialog() const { return FThOpenDialog; }
    TSaveDialog* ThSettingsSaveDialog() const { return FThSaveDialog; }
    TOpenDialog* EchoLMOpenDialog() const { return FEchoOpenDialog; }
    TSaveDialog* EchoLMSaveDialog() const { return FEchoSaveDialog; }

    void RefreshDiagram() override;

protected:
    // The amplitude axes name their unit in the language chosen.
    void Retranslate() override;
    void BeforeStorageHolderChange() override;
    void AfterStorageHolderChange() override;
    void RefreshEnabledChanged() override;
    void UserSecurityLevelChanged(Byte aLevel) override;
    void DiagramSettingsApplied() override { RefreshDiagram(); }
    void RefreshInfoParamMarkers() override;
    void CreateExtraAxesAndSeries() override {}
    void KeyDown(int& Key, TShiftState Shift) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // A press on the window outside the chart gives up waiting for a mask point's click.
    void mousePressEvent(QMouseEvent* Event) override;

private:
    // The offset row into the info parameters and their write (the threshold settings go along); false when
    // nothing went out (a typed number refused, no write to ask for).
    bool WriteInfoParams();
    // A write asked for at closing ended: the threshold settings follow the offset row when asked with it, and the
    // window closes once all is written.
    void ApplyAskedAtClosingEnded(bool aFailed);
    // The user changed the points here (a list's editor, the edit frame, a drag, a mask point added, deleted
    // or locked, a file loaded).
    void PointsEdited();
    void DrawThreshold();
    void UpdateEditActions();
    void UpdateFileActions();
    void PointLabel(int aIndex);
    // The colour of an editable threshold point while editing is on.
    TColor ThresholdPointColour(TThresholdMapItem* aPoint) const;
    bool MaskAllowed() const;
    int ThresholdPointAt(const QPoint& aPixel) const;

    TThresholdSettingsListView* FMainLV = nullptr;
    TThresholdSettingsListView* FMaskLV = nullptr;
    TEchoInfoParamListView* FInfoLV = nullptr;
    TThresholdSettingsItemEditFrame* FEditFrame = nullptr;
    QPushButton* FEditButton = nullptr;
    QAction* FActionEditEnabled = nullptr;
    QAction* FActionAddMaskPoint = nullptr;
    QAction* FActionAddMask = nullptr;
    QAction* FActionDelMaskPoint = nullptr;
    QAction* FActionLocked = nullptr;
    QAction* FActionApplyTh = nullptr;
    QAction* FActionReadTh = nullptr;
    QAction* FActionResetTh = nullptr;
    QAction* FActionApply = nullptr;
    QAction* FActionLoadTh = nullptr;
    QAction* FActionSaveTh = nullptr;
    QMenu* FThresholdMenu = nullptr;
    TOpenDialog* FThOpenDialog = nullptr;
    TSaveDialog* FThSaveDialog = nullptr;
    TOpenDialog* FEchoOpenDialog = nullptr;
    TSaveDialog* FEchoSaveDialog = nullptr;
    TThresholdMapItemsEventLinks* FThresholdMapItemsEventLinks = nullptr;

    IEchoListMapSaveLoadSettingsIntf* FSettingsIntf = nullptr;
    bool FEnabledSelfFileSaveLoadMethods = false;
    bool FEnabledSelfFileSave = true;
    bool FVisibleSelfFileSave = true;
    bool FEnabledSeflFileLoad = true;
    bool FVisibleSelfFileLoad = false;

    bool FShowAdoJel = true;
    bool FEnableShowADIncremensSeries = false;
    bool FCheckUserSecurityOn = true;
    bool FEditEnabled = true;
    bool FClickEditOn = false;
    bool FClickProgress = false;
    int FClickValueIndex = -1;
    double FClickX = 0;
    double FClickY = 0;
    double FClickCursorValueX = 0;
    double FClickCursorValueY = 0;
    double FClickWidthValue = 0;
    TColor FClickEditColor = clRed;
    TColor FThItemEditSelectedColor = TColor(0xFFFF00);
    bool FTHItemEditSelectedColorModeOn = false;
    int FClickSelectedThresholdPointIndex = -1;
    bool FReadThSettingsStarted = false;
    bool FAddNewThMPointProcessing = false;
    QLabel* FOutcomeLine = nullptr;
    // "Yes" to the closing question: the window closes once the apply's outcome tells it was written.
    bool FCloseAfterApply = false;
    // "Yes" to a closing question that named the offset row and the threshold settings: the threshold settings are
    // sent once the offset row's write has gone through (that write never carries them).
    bool FThresholdAfterOffsets = false;
    // The owner tells no outcomes: a write asked for at closing ends when it enables Refresh again.
    bool FWriteEndAwaited = false;
    // The outcome awaited is the offset row's write: a failure gives the row back what it did not write.
    bool FOffsetWriteAwaited = false;
    bool FOutcomesTold = false;
    bool FOutcomeFailed = false;
};
