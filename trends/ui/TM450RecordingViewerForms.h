// The record file viewer: opens a TM450 recording or markers file, lists the recording's records and plays
// them back record by record, showing each through its page windows (the markers page keeps every record's
// status bits and marks the one shown; the oscilloscope page shows the record's picture).
//
// Playback runs on a window timer whose tick is PlayTimerTick (tests call it by hand). The viewer's settings
// live in the section "RecordFileViewer" of the settings INI file.
#pragma once

#include "platform/ui/Forms.h"
#include "trends/ui/RecordingFileReader.h"

#include <memory>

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

    TRecordingFileReader* Reader() const { return FReader; }
    TRecordingVQelTM450MarkersForm* MarkersForm() const { return FMarkersForm; }
    TRecordingVOscilloscopeForm* OscilloscopeForm() const { return FOscilloscopeForm; }
    QAction* Action(const QString& Name) const;
    QString FileTypeText() const;
    QString CreateDateText() const;
    bool IsMarkesWindowVisible() const;
    bool IsOscilloWindowVisible() const;

    bool CloseQuery() override;

protected:
    void DoClose(TCloseAction& Action) override;

private:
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

    QStackedWidget* FPages = nullptr;
    QTreeWidget* FRecordList = nullptr;
    QSpinBox* FSpeedEdit = nullptr;
    QLineEdit* FFilePathEdit = nullptr;
    QLabel* FFileTypeLabel = nullptr;
    QLabel* FCreateDateLabel = nullptr;
    QCheckBox* FInfoShowAuto = nullptr;
};
