// The echo page of a Y320 or YK320 programming window: the device's echo list, the read controls that raise
// a read mode for the programming window (0 stop, 1 once, 2 repeatedly, 101 and 102 the echo list only),
// the echo diagram window it opens, and the ".dat" save and load of the device's echo store, which a diagram
// window it owns hands over to it. The Y320 variant opens the Y320 echo window and passes its four device
// events on.
#pragma once

#include "echo/ui/Y320EchoListMapWForms.h"
#include "platform/ui/Forms.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class TBaseTableEventLinks;
class TDeviceIdentData;
class TEchoInfoSHEventLink;
class TEchoListListView;
class TMySpinEdit;

using TLMPF_DownloadStartEvent = std::function<void(TObject* Sender, Integer aModeIndex)>;

class TEchoListMapFrame : public TFrame, public IEchoListMapSaveLoadSettingsIntf
{
    Q_OBJECT

public:
    // The read modes raised to the programming window.
    enum { rmStop = 0, rmOnce = 1, rmRepeat = 2, rmListOnce = 101, rmListRepeat = 102 };

    explicit TEchoListMapFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TEchoListMapFrame() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    Integer AutoRefreshTimeValue() const;
    Integer AutoRefreshModeIndex() const { return FAutoRefreshModeIndex; }
    TEchoInfoStorageHolder* EchoInfoStorageHolder() const { return FEchoInfoStorageHolder; }
    void SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value);
    TDeviceIdentData* DeviceInfo() const { return FDeviceInfo; }
    void SetDeviceInfo(TDeviceIdentData* Value) { FDeviceInfo = Value; }
    bool ShowNoiseSeriesOnInDiagram() const;
    void SetShowNoiseSeriesOnInDiagram(bool Value);
    bool EchoMapPossibleUseEnabled() const;
    void SetEchoMapPossibleUseEnabled(bool Value);
    bool RefreshEnabled() const;
    void SetRefreshEnabled(bool Value);
    TBaseListMapWForm* EchoListMapDiagramForm() const { return FEchoListMapDiagramForm; }
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    void SetUserSecurityLevel(Byte Value);

    TLMPF_DownloadStartEvent OnGetButton;

    void StopLekeres();
    bool IsEchoMapDiagramShowing() const;
    void ShowEchoMapDiagram();
    void CloseAndFreeEchoMapDiagram();
    // "Get" (the diagram's Refresh runs it too).
    void GetExecute();

    // ---- the save and load handed over by the diagram window
    int SaveToFile(const QString& aFileName, bool aShowMessages) override;
    int LoadFromFile(const QString& aFileName, bool aShowMessages) override;
    void SetEventIntf(IEchoListMapSaveLoadEventIntf* aIntf) override { FEventIntf = aIntf; }
    void SetSaveFullDiagnostic(bool aValue) override;
    bool GetSaveFullDiagnostic() const override;
    void SetSaveEnabled(bool aValue) override;
    void SetLoadEnabled(bool aValue) override;
    bool GetSaveEnabled() const override;
    bool GetLoadEnabled() const override;
    bool GetSaveVisible() const override;
    bool GetLoadVisible() const override;

    // ---- parts, for the programming window and tests
    TEchoListListView* EchoListLV() const { return FEchoListLV; }
    QPushButton* GetGomb() const { return FGetButton; }
    QCheckBox* OnlyEchoListCheckBox() const { return FOnlyEchoList; }
    QCheckBox* AutoRefreshCheckBox() const { return FAutoRefresh; }
    TMySpinEdit* AutoRefreshTimeValueSPE() const { return FTimeSpin; }
    QPushButton* SaveToFileGomb() const { return FSaveButton; }
    QPushButton* LoadFromFileGomb() const { return FLoadButton; }
    QCheckBox* SaveFullDiagnosticCheckBox() const { return FFullDiagnostic; }
    QPushButton* ShowDiagramGomb() const { return FShowDiagramButton; }
    QLabel* WarningMsgEchoDrawNotSupportedLabel() const { return FWarningLabel; }
    // Over the echo list while what it and the diagram show is not one whole reading: a read ended cut short (a
    // lost port, a silent device) and left the store's refresh flag set. Hidden while a read runs and once the store
    // holds a whole reading again.
    QLabel* EchoReadInPartLabel() const { return FReadInPartLabel; }
    TSaveDialog* SaveDialog() const { return FSaveDialog; }
    TOpenDialog* OpenDialog() const { return FOpenDialog; }

protected:
    void changeEvent(QEvent* Event) override;
    virtual TBaseListMapWForm* CreateEchoListMapDiagramForm();
    virtual void UserSecurityLevelChanged(Byte) {}
    void UpdateSaveEnabled();

private:
    // The notice that the list's values are not those of polling, in the language chosen.
    static QString AttentionText();
    static QString ReadInPartText();
    void OnlyEchoListChanged();
    void AutoRefreshChanged();

    QLabel* FAttention = nullptr;
    TEchoListListView* FEchoListLV = nullptr;
    QPushButton* FGetButton = nullptr;
    QCheckBox* FOnlyEchoList = nullptr;
    QCheckBox* FAutoRefresh = nullptr;
    TMySpinEdit* FTimeSpin = nullptr;
    QLabel* FSecLabel = nullptr;
    QPushButton* FSaveButton = nullptr;
    QPushButton* FLoadButton = nullptr;
    QCheckBox* FFullDiagnostic = nullptr;
    QPushButton* FShowDiagramButton = nullptr;
    QLabel* FWarningLabel = nullptr;
    QLabel* FReadInPartLabel = nullptr;
    // The store's refresh flag: cleared, the store holds a whole reading (or file) again.
    TEchoInfoSHEventLink* FStoreLink = nullptr;
    TSaveDialog* FSaveDialog = nullptr;
    TOpenDialog* FOpenDialog = nullptr;

    Integer FAutoRefreshModeIndex = 0;
    TEchoInfoStorageHolder* FEchoInfoStorageHolder = nullptr;
    TBaseTableEventLinks* FEchoListEventLink = nullptr;
    TBaseListMapWForm* FEchoListMapDiagramForm = nullptr;
    bool FDiagramShowNoiseSeriesOnInDiagram = true;
    bool FDiagramRefreshEnabled = false;
    TDeviceIdentData* FDeviceInfo = nullptr;
    IEchoListMapSaveLoadEventIntf* FEventIntf = nullptr;
    Byte FUserSecurityLevel = 0;
};

class TY320EchoListMapFrame : public TEchoListMapFrame
{
    Q_OBJECT

public:
    using TEchoListMapFrame::TEchoListMapFrame;

    TNotifyEvent OnApplyThresholdSettingsToDevice;
    // Handed to the diagram: whether the threshold settings hold what the device does not, and the drop of
    // them when the user closes it without sending.
    std::function<bool()> ThresholdSettingsUnsent;
    TNotifyEvent OnDropThresholdSettings;
    // The user changed the diagram's threshold points.
    TNotifyEvent OnThresholdSettingsEdited;
    // The owner tells the diagram the outcome of the writes asked there (TY320EchoListMapWForm::ShowOutcome).
    bool OutcomesTold = false;
    TNotifyEvent OnReadThreshodSettingsFromDevice;
    TNotifyEvent OnResetThresholdSettingsFromDevice;
    TNotifyEvent OnWriteEchoInfoParamsToDevice;

protected:
    TBaseListMapWForm* CreateEchoListMapDiagramForm() override;
    void UserSecurityLevelChanged(Byte aLevel) override;
};
