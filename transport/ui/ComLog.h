// The communication log window: the rows of a TComLog in a list coloured by class, an error list, copy,
// save to a text file and automatic appending to a text file. The window is the log sink of its network (or
// of the program, for the system log). While it is hidden it keeps recording (within its row limit), and an
// auto-append file keeps receiving the rows.
#pragma once

#include "platform/Classes.h"
#include "transport/ComLog.h"

#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QTreeView;
class TComLogItemModel;
namespace Ui {
class TLogForm;
}

// Answers of a three-way question.
enum class TLogFormAnswer { Yes, No, Cancel };

// How the window asks the user. The defaults are the platform's file dialog and message boxes; tests put
// scripted answers in. Texts may hold "\r\n" line breaks.
struct TLogFormDialogs
{
    // A file name to save to, starting with Preset; empty when cancelled.
    std::function<QString(QWidget* Parent, const QString& Preset)> SaveFileName;
    // Warning is true for the warning kind of question, false for a confirmation.
    std::function<TLogFormAnswer(QWidget* Parent, const QString& Text, bool Warning)> AskYesNoCancel;
    std::function<void(QWidget* Parent, const QString& Text)> ShowInformation;
    std::function<void(QWidget* Parent, const QString& Text)> ShowError;

    static TLogFormDialogs Platform();
};

class TLogForm : public QWidget, public TComponent, public TComLogSink
{
    Q_OBJECT

public:
    // LogNumber is -1 for the system log, else the network's node number (shown in the caption).
    TLogForm(TComponent* AOwner, bool ShowAtOnce, int LogNumber, QWidget* Parent = nullptr);
    ~TLogForm() override;

    void AfterConstruction() override;
    // Nothing inside the window signals any more: it goes.
    void BeforeDestruction() override;

    TComLog& Log() { return *FLog; }
    const TComLog& Log() const { return *FLog; }

    bool LogIsFull() const { return FLog->LogIsFull(); }
    int MYFormID() const { return FLogFormID; }
    void Clear_Log() { FLog->Clear_Log(); }
    bool SaveComLogToFile(const QString& FileName) const { return FLog->SaveComLogToFile(FileName); }

    // The suffix last appended to the caption; setting one appends it to the current caption.
    const QString& AddFormTitle() const { return FCaption; }
    void SetAddFormTitle(const QString& Value);

    void ShowErrorView();
    void HideErrorView();
    bool ErrorLogVisible() const { return FErrorLogVisible; }

    // ---- the menu commands
    // Copies the selected rows to the clipboard.
    void CopyExecute();
    void SelectAllExecute();
    void ClearExecute() { Clear_Log(); }
    // The save dialog and its questions; only while the list has rows.
    void SaveToFileExecute();
    // Turns automatic appending off, or on after the questions and the file dialog.
    void AutoAppendExecute();
    // The error list's "Clear".
    void ClearErrorLogExecute();

    QAction* CopyAction() const { return FCopyAction; }
    QAction* SelectAllAction() const { return FSelectAllAction; }
    QAction* SaveToFileAction() const { return FSaveToFileAction; }
    QAction* AutoAppendAction() const { return FAutoAppendAction; }

    QTreeView* ListViewComLog() const;
    QTreeView* ListViewErrorLog() const;

    TLogFormDialogs Dialogs = TLogFormDialogs::Platform();
    // The user closed the window (which only hides it).
    TNotifyEvent OnLogFormClose;

protected:
    void DoAddLog(const QString& ClassName, const QString& Msg, TLogClassType LogClass, TDateTime Time) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateMenus();
    void UpdateMenuState();
    // The file dialog of automatic appending; false when no file was chosen.
    bool AutoAppendFileDialog(const QString& Preset, QString& FileName, bool& OverWrite);
    TComLogItemModel* ModelOf(TComLogList List) const;

    std::unique_ptr<Ui::TLogForm> ui;
    std::unique_ptr<TComLog> FLog;
    TComLogItemModel* FComLogModel = nullptr;
    TComLogItemModel* FErrorLogModel = nullptr;
    QMenu* FComLogMenu = nullptr;
    QMenu* FErrorLogMenu = nullptr;
    QAction* FCopyAction = nullptr;
    QAction* FSelectAllAction = nullptr;
    QAction* FClearAction = nullptr;
    QAction* FSaveToFileAction = nullptr;
    QAction* FAutoAppendAction = nullptr;
    QAction* FClearErrorLogAction = nullptr;

    int FLogFormID = -1;
    bool FShowAtOnce = false;
    QString FCaption;
    bool FErrorLogVisible = false;
    bool FDisabledScrollToEnd = false;
};
