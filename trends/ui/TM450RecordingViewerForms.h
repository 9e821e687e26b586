// The record file viewer: opens a TM450 recording or markers file, lists the recording's records and plays
// them back record by record, showing each through its six page windows: measured values, status, markers
// (every record's status bits, the one shown marked), oscilloscope, programming window and VM table. The
// programming page belongs to a private TM450 driver that never talks to a device; the measured-values,
// status and programming pages are the TM450's own windows, registered by the program
// (RecordingViewerPages.h).
//
// At creation a start-loading dialog stays up for a second while the viewer makes its parts; minimising the
// viewer minimises its page windows, restoring it restores them.
//
// Playback runs on a window timer whose tick is PlayTimerTick (tests call it by hand). The viewer's settings
// live in the section "RecordFileViewer" of the settings INI file.
#pragma once

#include "platform/ui/Forms.h"
#include "trends/ui/RecordingFileReader.h"

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class TTimer;
class TRecordingVQelTM450MarkersForm;
class TRecordingVOscilloscopeForm;
class TRecordingVLoadProgressForm;
class TRecordingMoreInfoForm;
class TRecordingVVMTForm;
class THART_QelTM450;
class QMenu;
class TVMTHolder;

enum TPlayModeState {
    PMS_NotDefined,
    PMS_PlayStop,
    PMS_PlayForward,
    PMS_PlayBackward,
    PMS_PlayStepOneRecordForward,
    PMS_PlayStepOneRecordBackward,
};

// The timer interval of a playback speed (1..20) in milliseconds; 0 for any other speed.
Cardinal PlayBackSpeedInterval(Integer aSpeed);

class TTM450RecordingViewerForm : public TForm
{
    Q_OBJECT

public:
    // aIniFileName: the settings INI file (read at creation when it exists, written at destruction).
    TTM450RecordingViewerForm(TComponent* AOwner, const QString& aIniFileName);
    ~TTM450RecordingViewerForm() override;

    bool ClearAndInitAtClose() const { return FClearAndInitAtClose; }
    void SetClearAndInitAtClose(bool Value) { FClearAndInitAtClose = Value; }
    void ClearAndInitAll();

    // "Open": the open dialog, then OpenFile.
    void OpenAndLoadFileExecute();
    // Probes and loads the file; false when it is unknown or does not load (the messages are shown).
    bool OpenFile(const QString& aFileName);

    void PlayForward();
    void PlayBackward();
    void Stop();
    void StepForward();
    void StepBackward();
    void PlayTimerTick();

    Integer PlayBackSpeed() const { return FRecordingPlayBackSpeed; }
    // 1..20; other values are ignored.
    void SetPlayBackSpeed(Integer Value);
    Cardinal PlayTimerInterval() const;
    bool PlayTimerRunning() const;
    TPlayModeState PlayState() const { return FRecordingPlayState; }
    Integer PlayIndex() const { return FRecordingPlayIndex; }
    bool RepeatOn() const;
    void SetRepeatOn(bool Value);
    bool MoreInfoShowAuto() const;
    void SetMoreInfoShowAuto(bool Value);
    // "More info...": the file's header in a modal dialog (enabled for a loaded file).
    void MoreInfoExecute();
    TRecordingMoreInfoForm* MoreInfoForm() const { return FMoreInfoForm; }
    // The load-progress dialog while a file is read, else nil.
    TRecordingVLoadProgressForm* LoadProgressForm() const { return FLoadProgressForm; }

    // The record list.
    int RowCount() const;
    int SelectedRow() const;
    void SelectRow(int Row);
    QString RowText(int Row, int Column) const;
    // The line under the record list that says how many samples the recording is missing (hidden when none).
    QLabel* MissingSamplesLabel() const { return FMissingSamplesLabel; }

    TRecordingFileReader* Reader() const { return FReader; }
    TRecordingVQelTM450MarkersForm* MarkersForm() const { return FMarkersForm; }
    TRecordingVOscilloscopeForm* OscilloscopeForm() const { return FOscilloscopeForm; }
    TForm* MeasForm() const { return FMeasForm; }
    TForm* StatusForm() const { return FStatusForm; }
    TForm* ProgForm() const { return FProgForm; }
    TRecordingVVMTForm* VMTForm() const { return FVMTForm; }
    // The private driver that owns the programming page.
    THART_QelTM450* HartEngine() const { return FHartEngine; }
    QMenu* RecordListMenu() const { return FRecordListMenu; }
    QAction* Action(const QString& Name) const;
    QString FileTypeText() const;
    QString CreateDateText() const;
    // The read-only "File path:" field.
    QString FilePathText() const;
    bool IsMeasWindowVisible() const;
    bool IsStatusWindowVisible() const;
    bool IsMarkesWindowVisible() const;
    bool IsOscilloWindowVisible() const;
    bool IsVMTWindowVisible() const;
    bool IsParameterSettingsWindowVisible() const;
    bool AllWindowMinimized() const { return FAllWindowMinimized; }

    bool CloseQuery() override;

protected:
    void DoClose(TCloseAction& Action) override;
    void changeEvent(QEvent* Event) override;
    void Retranslate() override { SetCaption(ViewerCaption()); }

private:
    // The caption: the viewer's name and version, in the language chosen.
    static QString ViewerCaption();
    // The step the start-loading dialog runs: the viewer's parts and its settings.
    void LoadingStep();
    // A reader's progress goes to the viewer's load-progress dialog.
    void BindReaderProgress(TRecordingFileReader* aReader);
    void ShowMeasPage();
    void ShowStatusPage();
    void ShowProgPage();
    void ShowVMTPage();
    // A page made: its close unticks its action.
    void BindPageClose(TForm* Page, const QString& ActionName);
    // The selected record's data to every page that shows (row selection).
    void ShowRecordOnPages(bool aProgPageCreate);
    void CopyIdentityToDriver(TVMTHolder* aTable);
    // The pages let go of the records' holders (before the records go).
    void DetachPagesFromRecords();
    void ClosePages();
    void FreePages(bool aMarkersToo);
    std::vector<TForm*> PageWindows() const;
    void ReadSettings();
    void WriteSettings();
    void FillRecordList();
    void RowSelected();
    void ShowRow(int aIndex, bool aForward);
    void NextRecord();
    void PreviousRecord();
    void StartPlay(bool aForward);
    void SetPlayActions();
    void ShowFileInfo();
    void ShowMarkersPage();
    void ShowOscilloscopePage();
    void RefillMarkersPage();

    QString FIniFileName;
    bool FClearAndInitAtClose = false;
    TPlayModeState FRecordingPlayState = PMS_PlayStop;
    Integer FRecordingPlayIndex = 0;
    Integer FRecordingPlayBackSpeed = 0;
    Cardinal FRecordingPlayBackSpeedInterval = 0;
    bool FRecordingListViewDisabledPlayOn = true;
    TRecordingFileReader* FReader = nullptr;
    TTimer* FPlayTimer = nullptr;
    TRecordingVQelTM450MarkersForm* FMarkersForm = nullptr;
    TRecordingVOscilloscopeForm* FOscilloscopeForm = nullptr;
    TRecordingVLoadProgressForm* FLoadProgressForm = nullptr;
    TRecordingMoreInfoForm* FMoreInfoForm = nullptr;
    THART_QelTM450* FHartEngine = nullptr;
    TForm* FMeasForm = nullptr;
    TForm* FStatusForm = nullptr;
    TForm* FProgForm = nullptr;
    TRecordingVVMTForm* FVMTForm = nullptr;
    bool FAllWindowMinimized = false;
    bool FLoadingDone = false;
    QMenu* FRecordListMenu = nullptr;

    QStackedWidget* FPages = nullptr;
    QTreeWidget* FRecordList = nullptr;
    QSpinBox* FSpeedEdit = nullptr;
    QLineEdit* FFilePathEdit = nullptr;
    QLabel* FFileTypeLabel = nullptr;
    QLabel* FCreateDateLabel = nullptr;
    QLabel* FMissingSamplesLabel = nullptr;
    QCheckBox* FInfoShowAuto = nullptr;
};
