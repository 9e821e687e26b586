// The record file viewer's own dialogs: the load-progress dialog shown while a file is read, the dialog
// shown while the viewer builds its parts at creation, and the more-info dialog with the file's header.
#pragma once

#include "platform/ui/Forms.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStackedWidget;
class TTimer;
class TDeviceIdentData;
class TLoadedFileInfo;
class TRecordingDeviceInfoFrame;
class TRecordingFileInfo;

// A time of a recording as the record viewer and its dialogs write it: the user's date and time, always with
// the seconds, since samples may lie seconds apart.
QString RecordingTimeText(TDateTime aTime);

// Unit RecordingVLoadProgressForms.
class TRecordingVLoadProgressForm : public TForm
{
    Q_OBJECT

public:
    explicit TRecordingVLoadProgressForm(TComponent* AOwner);
    // Title and message; a non-zero maximum shows the bar, 0 hides it.
    void Show(const QString& aMessageTitle, const QString& aMessage, Integer aPozition, Integer aMaximum);
    // A non-zero maximum shows a hidden bar; it never hides it.
    void UpdateProgressState(Integer aMaximum, Integer aPozition, const QString& aMessage);
    bool BarVisible() const;
    QString MessageText() const;
    QString TitleText() const;

private:
    QLabel* FTitle = nullptr;
    QLabel* FMessage = nullptr;
    QProgressBar* FBar = nullptr;
    bool FBarShown = false;
};

// Unit RecordingVStartLoadingForms: runs one step, and stays at least ten ticks of 100 ms.
using TProgressingEvent = std::function<void(TObject* Sender, bool& EndProgressing)>;

class TRecordingVStartLoadingForm : public TForm
{
    Q_OBJECT

public:
    explicit TRecordingVStartLoadingForm(TComponent* AOwner);
    // Shows the dialog modally; nothing when it is already visible.
    void Execute();
    void UpdateMsgLabel(const QString& aMsg);
    // One tick of the 100 ms timer.
    void TimerTick();
    int Ticks() const { return FTicks; }

    TProgressingEvent OnProgressing;

private:
    TTimer* FTimer = nullptr;
    QLabel* FMsg = nullptr;
    bool FProcessing = false;
    bool FCompleted = false;
    int FRemainingMs = 0;
    int FTicks = 0;
};

enum TUzemModType { UMode_NotDefined, UMode_VMTFile, UMode_RecordFile, UMode_MarkersFile, UMode_ParametersFile };

// Unit RecordingMoreInfoForms.
class TRecordingMoreInfoForm : public TForm
{
    Q_OBJECT

public:
    explicit TRecordingMoreInfoForm(TComponent* AOwner);
    TUzemModType UzemModeType() const { return FMode; }
    void SetUzemModeType(TUzemModType aUzemMode);
    // Fills the fields by the mode from the viewer's loaded file (nil parts show "-").
    void Refresh(const QString& aFileTypeName, const TLoadedFileInfo* aFileInfo, TDeviceIdentData* aIdent,
                 const TRecordingFileInfo* aRecording, Integer aMarkersRecordNumber);
    // The text of a value field by its name (labels, the comments memo, the address spin edit).
    QString FieldText(const QString& aName) const;
    bool ShortAddressVisible() const;
    TRecordingDeviceInfoFrame* DeviceFrame() const { return FDeviceFrame; }

private:
    TUzemModType FMode = UMode_NotDefined;
    QStackedWidget* FPages = nullptr;
    TRecordingDeviceInfoFrame* FDeviceFrame = nullptr;
    QPlainTextEdit* FComments = nullptr;
};
