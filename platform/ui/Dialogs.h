// The dialog service: every message box, modal form and file dialog of the program goes through it. The
// program uses Qt's dialogs; tests install scripted answers (tests/support/ScriptedDialogs.h) and read back
// what was shown, texts exactly as the code gave them.
#pragma once

#include "platform/Classes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QWidget;
class TCustomForm;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;
inline constexpr TModalResult mrClose = 11;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

using TMsgDlgButtons = TSet<TMsgDlgBtn>;

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr TMsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

// The modal result of a button (mbHelp has none: mrNone).
TModalResult ModalResultOf(TMsgDlgBtn Button);
// The default button of a set when none is named: OK, else Yes, else Retry, else the first in the set.
TMsgDlgBtn DefaultMsgDlgButton(TMsgDlgButtons Buttons);
// The button that Escape and the window's close button press: Cancel, else No, else OK, else the default.
TMsgDlgBtn CancelMsgDlgButton(TMsgDlgButtons Buttons);
// The box's title: "Warning", "Error", "Information", "Confirmation", or the application's name.
QString MsgDlgCaption(TMsgDlgType DlgType);

// A box the program takes back itself once what it tells no longer holds (a port's loss told, and the port back
// while the box is still up): the caller keeps this and calls Withdraw(). A box open then closes as if cancelled;
// one not yet shown does not show.
class TMessageDlgWithdrawal
{
public:
    void Withdraw()
    {
        if (std::exchange(FWithdrawn, true))
            return;
        if (OnWithdraw)
            OnWithdraw();
    }
    bool Withdrawn() const { return FWithdrawn; }
    // Set by the dialog service while the box is open: what closes it.
    std::function<void()> OnWithdraw;

private:
    bool FWithdrawn = false;
};

struct TMessageDlgRequest
{
    QString Msg; // as the code gives it ("\r\n" breaks lines)
    TMsgDlgType DlgType = mtInformation;
    TMsgDlgButtons Buttons;
    TMsgDlgBtn DefaultButton = mbOK;
    QString Caption;
    std::shared_ptr<TMessageDlgWithdrawal> Withdrawal; // none: only the user closes the box
};

// The message box; answers the modal result of the pressed button.
TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                        TMsgDlgBtn DefaultButton);
// A box the program may take back through Withdrawal (see TMessageDlgWithdrawal); answers the button pressed, or the
// cancel button's result when it was taken back.
TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        const std::shared_ptr<TMessageDlgWithdrawal>& Withdrawal);
// An information box with OK under the application's name.
void ShowMessage(const QString& Msg);

// ---------------------------------------------------------------------------------------------------------
enum TOpenOption : unsigned {
    ofOverwritePrompt = 1u << 0, // a save dialog asks before it names an existing file
    ofAllowMultiSelect = 1u << 1,
    ofPathMustExist = 1u << 2,
    ofFileMustExist = 1u << 3,
    ofHideReadOnly = 1u << 4,
    ofNoChangeDir = 1u << 5,
    ofEnableSizing = 1u << 6,
};
using TOpenOptions = unsigned;

enum TFileDialogKind { fdkOpen, fdkSave };

// Filter: "Text file|*.txt|Any file|*.*" (description and patterns in turns, patterns separated by ";").
// FilterIndex counts the filters from 1. DefaultExt has no dot; it is added to a name without extension.
// FileKind names the kind of file the dialog is for; empty: the extension of the filter's first pattern,
// else DefaultExt.
struct TFileDialogRequest
{
    TFileDialogKind Kind = fdkOpen;
    QString Title;
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
    QStringList Files;
    QString FileKind;
};

class TDialogService
{
public:
    virtual ~TDialogService() = default;
    virtual TModalResult MessageDlg(const TMessageDlgRequest& Request) = 0;
    // Runs the file dialog; on acceptance writes FileName, Files and FilterIndex into the request and
    // answers true. The same rules hold for every file dialog of the program:
    // - Without an InitialDir and without a preset name that names its folder, the dialog starts in the
    //   folder last used for the kind of file (FileDialogStartFolder); an accepted dialog remembers its folder.
    // - A name typed without extension gets DefaultExt. A typed extension that one of the filters offers wins
    //   over the filter that was chosen: FilterIndex becomes the first filter that offers it, so that a caller
    //   that gives the name the chosen filter's extension keeps the typed one.
    bool FileDialog(TFileDialogRequest& Request);
    // Shows the form modally and answers its modal result.
    virtual TModalResult ShowModal(TCustomForm* Form) = 0;

protected:
    // The dialog itself. On acceptance it writes the names as the user gave them (no extension added),
    // Files and the chosen FilterIndex into the request and answers true.
    virtual bool ExecuteFileDialog(TFileDialogRequest& Request) = 0;
};

// Marks a wait or progress message, which its work closes by itself: no place for a dialog, which would be left
// over nothing once the message hides. A dialog raised while it is in front goes over the window it stands for.
void SetPassingWindow(QWidget* Window);

// The service in use: the installed one, else Qt's dialogs.
TDialogService& DialogService();
// Installs a service (null: Qt's dialogs again) and returns the one installed before (null for Qt's).
TDialogService* SetDialogService(TDialogService* Service);

// Qt's filter text ("Text file (*.txt);;Any file (*)") for a filter of ours.
QStringList FileDialogNameFilters(const QString& Filter);

// The extensions each filter offers by name ("*.par" gives "par"; "*" and "*.*" give none), lower case.
QList<QStringList> FileDialogFilterExtensions(const QString& Filter);
// The kind of file of a request (see TFileDialogRequest::FileKind).
QString FileDialogKind(const TFileDialogRequest& Request);

// Where file dialogs start: the folder last used for each kind of file. The folders are kept in the section
// "FileDialogFolders" of the settings file named here (empty: kept in memory only, as before a file is named
// and when the file cannot be written).
void SetFileDialogFoldersFile(const QString& IniFileName);
QString FileDialogFoldersFile();
// The folder last used for the kind; for a kind not used yet the folder of the last file dialog, and before
// any the user's home folder.
QString FileDialogStartFolder(const QString& Kind);
void RememberFileDialogFolder(const QString& Kind, const QString& Folder);
// Forgets the folders kept in memory (the settings file keeps its own).
void ForgetFileDialogFolders();

// The question asked before an existing file is overwritten: it names the file.
QString OverwriteFileQuestion(const QString& FileName);

// ---------------------------------------------------------------------------------------------------------
// The file dialog components a form owns.
class TOpenDialog : public TComponent
{
public:
    explicit TOpenDialog(TComponent* AOwner);

    QString Title() const;
    void SetTitle(const QString& Value);
    QString Filter() const;
    void SetFilter(const QString& Value);
    // A title or a filter in the program's words: Source, marked for translation in Context, is translated
    // whenever it is read, so that a dialog made before a switch of the language shows the language chosen.
    void SetTitle(const char* Context, const char* Source);
    void SetFilter(const char* Context, const char* Source);
    // 1-based; after Execute the filter the user chose.
    int FilterIndex() const { return FRequest.FilterIndex; }
    void SetFilterIndex(int Value) { FRequest.FilterIndex = Value; }
    QString DefaultExt() const { return FRequest.DefaultExt; }
    void SetDefaultExt(const QString& Value) { FRequest.DefaultExt = Value; }
    QString InitialDir() const { return FRequest.InitialDir; }
    void SetInitialDir(const QString& Value) { FRequest.InitialDir = Value; }
    // Preset before Execute; the chosen file (full path) after it.
    QString FileName() const { return FRequest.FileName; }
    void SetFileName(const QString& Value) { FRequest.FileName = Value; }
    QStringList Files() const { return FRequest.Files; }
    TOpenOptions Options() const { return FRequest.Options; }
    void SetOptions(TOpenOptions Value) { FRequest.Options = Value; }

    // Runs the dialog; true when the user chose a file.
    virtual bool Execute();

protected:
    TFileDialogRequest FRequest;

private:
    // The title's and the filter's sources with their contexts, when given so.
    const char* FTitleContext = nullptr;
    const char* FTitleSource = nullptr;
    const char* FFilterContext = nullptr;
    const char* FFilterSource = nullptr;
};

class TSaveDialog : public TOpenDialog
{
public:
    explicit TSaveDialog(TComponent* AOwner);
};
