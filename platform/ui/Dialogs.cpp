#include "platform/ui/Dialogs.h"

#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/IniFiles.h"

#include "platform/ui/FileIconProvider.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QWindow>

#include <map>
#include <vector>

namespace {

constexpr TMsgDlgBtn AllButtons[] = {mbYes,    mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                                     mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp,  mbClose};

// A dialog stands over the active window and goes with it: a window freed while the dialog is up (a tool
// window that its owner closes from a timer or a port event, say) takes the dialog along. So the dialog lives
// on the heap, and is freed at the end of the scope only when its window has not taken it already.
template <class T>
class TOwnedDialog
{
public:
    explicit TOwnedDialog(T* Dialog) : FDialog(Dialog) {}
    ~TOwnedDialog() { delete FDialog.data(); }
    TOwnedDialog(const TOwnedDialog&) = delete;
    TOwnedDialog& operator=(const TOwnedDialog&) = delete;
    // Null once the dialog went with its window.
    T* Get() const { return FDialog.data(); }

private:
    QPointer<T> FDialog;
};

QString ForDisplay(const QString& Text)
{
    QString text = Text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The windows the user was at, the newest last. A window that hides while it is active leaves the focus with the
// window manager for a moment: a file dialog just answered, the name list it opened under its name field, a wait
// message its work has closed. Until the manager hands the focus on, the user is still at the newest of these that
// shows, which is where a dialog raised in that moment belongs.
std::vector<QPointer<QWidget>>& ActiveWindows()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void NoteActiveWindow(QWindow* Window)
{
    if (!Window)
        return;
    QWidget* widget = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == Window) {
            widget = w;
            break;
        }
    if (!widget)
        return;
    std::vector<QPointer<QWidget>>& windows = ActiveWindows();
    std::erase_if(windows, [widget](const QPointer<QWidget>& w) { return !w || w == widget; });
    windows.emplace_back(widget);
    constexpr size_t Kept = 32;
    if (windows.size() > Kept)
        windows.erase(windows.begin(), windows.end() - Kept);
}

void WatchActiveWindows()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::focusWindowChanged, app, &NoteActiveWindow);
}
Q_COREAPP_STARTUP_FUNCTION(WatchActiveWindows)

const char* const PassingWindowProperty = "taroxPassingWindow";

bool IsPassing(const QWidget* Window)
{
    return Window->property(PassingWindowProperty).toBool();
}

// A window a dialog may stand over: one that shows and stays, not a list popped up under a field nor a wait message.
bool MayHoldADialog(const QWidget* Window)
{
    return Window && Window->isVisible() && !(Window->windowType() == Qt::Popup || Window->windowType() == Qt::ToolTip)
           && !IsPassing(Window);
}

// The window a wait message stands for: the one it was shown over.
QWidget* StoodFor(const QWidget* Passing)
{
    const QWindow* over = Passing->windowHandle() ? Passing->windowHandle()->transientParent() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (over && w->windowHandle() == over)
            return w;
    return Passing->parentWidget() ? Passing->parentWidget()->window() : nullptr;
}

// The window the user is at: the active window, or while none is active or the active one has just hidden, the
// newest of the windows the user was at that still shows. A wait message in front stands for the window it was
// shown over. The main window when there is none.
QWidget* WindowOfTheUser()
{
    QWidget* active = QApplication::activeWindow();
    for (int hops = 0; active && IsPassing(active) && active->isVisible() && hops < 8; ++hops)
        active = StoodFor(active);
    if (MayHoldADialog(active))
        return active;
    const std::vector<QPointer<QWidget>>& windows = ActiveWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (MayHoldADialog(it->data()))
            return it->data();
    QWidget* main = ApplicationMainForm();
    return main && main->isVisible() ? main->window() : nullptr;
}

// The window a dialog stands over: the window the user is at, to which the window manager hands the front back
// when the dialog closes. While a modal window shows, that is the modal window, or a window of its own over it
// that it leaves usable (a programming window's echo diagram) when the user acts in that one. A dialog over any
// other window would hand the front to that window when it closes and leave the window the user was at behind
// it, unseen, while it takes every click (the main window over a modal window; a modal programming window over
// its own echo diagram). Without a modal window it is the active window.
QWidget* DialogParent()
{
    QWidget* active = WindowOfTheUser();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return active;
    if (active && active != modal && active->isVisible() && active->windowHandle() && modal->windowHandle()
        && modal->windowHandle()->isAncestorOf(active->windowHandle(), QWindow::IncludeTransients))
        return active;
    return modal;
}

class TQtDialogService : public TDialogService
{
public:
    TModalResult MessageDlg(const TMessageDlgRequest& Request) override
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        switch (Request.DlgType) {
        case mtWarning: icon = QMessageBox::Warning; break;
        case mtError: icon = QMessageBox::Critical; break;
        case mtInformation: icon = QMessageBox::Information; break;
        case mtConfirmation: icon = QMessageBox::Question; break;
        default: break;
        }
        const TOwnedDialog<QMessageBox> held(
            new QMessageBox(icon, Request.Caption, ForDisplay(Request.Msg), QMessageBox::NoButton, DialogParent()));
        QMessageBox& box = *held.Get();
        std::map<QAbstractButton*, TMsgDlgBtn> buttons;
        for (TMsgDlgBtn b : AllButtons) {
            if (!Request.Buttons.Contains(b))
                continue;
            QAbstractButton* button = nullptr;
            switch (b) {
            case mbYes: button = box.addButton(QMessageBox::Yes); break;
            case mbNo: button = box.addButton(QMessageBox::No); break;
            case mbOK: button = box.addButton(QMessageBox::Ok); break;
            case mbCancel: button = box.addButton(QMessageBox::Cancel); break;
            case mbAbort: button = box.addButton(QMessageBox::Abort); break;
            case mbRetry: button = box.addButton(QMessageBox::Retry); break;
            case mbIgnore: button = box.addButton(QMessageBox::Ignore); break;
            case mbAll:
                button = box.addButton(QCoreApplication::translate("Dialogs", "&All"), QMessageBox::AcceptRole);
                break;
            case mbNoToAll: button = box.addButton(QMessageBox::NoToAll); break;
            case mbYesToAll: button = box.addButton(QMessageBox::YesToAll); break;
            case mbHelp: button = box.addButton(QMessageBox::Help); break;
            case mbClose: button = box.addButton(QMessageBox::Close); break;
            }
            buttons[button] = b;
            if (b == Request.DefaultButton)
                box.setDefaultButton(qobject_cast<QPushButton*>(button));
            if (b == CancelMsgDlgButton(Request.Buttons))
                box.setEscapeButton(button);
        }
        // The title shows whole: the window manager elides one wider than the box.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(
                new QSpacerItem(WindowTitleWidth(Request.Caption), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
        // A box taken back by the program closes unanswered.
        if (Request.Withdrawal)
            Request.Withdrawal->OnWithdraw = [box = QPointer<QMessageBox>(&box)] {
                if (box)
                    box->done(QDialog::Rejected);
            };
        box.exec();
        if (Request.Withdrawal)
            Request.Withdrawal->OnWithdraw = nullptr;
        // A box that went with its window, or was taken back, was answered by nobody: as if cancelled.
        const auto it = held.Get() ? buttons.find(box.clickedButton()) : buttons.end();
        return ModalResultOf(it != buttons.end() ? it->second : CancelMsgDlgButton(Request.Buttons));
    }

    bool ExecuteFileDialog(TFileDialogRequest& Request) override
    {
        const TOwnedDialog<QFileDialog> held(new QFileDialog(DialogParent(), Request.Title, Request.InitialDir));
        QFileDialog& dialog = *held.Get();
        dialog.setIconProvider(&FileDialogIconProvider());
        const bool save = Request.Kind == fdkSave;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (save)
            dialog.setFileMode(QFileDialog::AnyFile);
        else
            dialog.setFileMode((Request.Options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                                                                      : QFileDialog::ExistingFile);
        if (save && !(Request.Options & ofOverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = FileDialogNameFilters(Request.Filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            const int index =
                Request.FilterIndex >= 1 && Request.FilterIndex <= filters.size() ? Request.FilterIndex : 1;
            dialog.selectNameFilter(filters.at(index - 1));
        }
        // No default suffix here: whether the user typed an extension is told from the name as given.
        if (!Request.FileName.isEmpty()) {
            const QFileInfo preset(Request.FileName);
            if (preset.isAbsolute())
                dialog.setDirectory(preset.absolutePath());
            dialog.selectFile(preset.fileName());
        }
        if (dialog.exec() != QDialog::Accepted || !held.Get() || dialog.selectedFiles().isEmpty())
            return false;
        Request.Files = dialog.selectedFiles();
        Request.FileName = Request.Files.first();
        const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        if (chosen >= 0)
            Request.FilterIndex = chosen + 1;
        return true;
    }

    TModalResult ShowModal(TCustomForm* Form) override { return Form->ExecModal(); }
};

TQtDialogService& QtService()
{
    static TQtDialogService service;
    return service;
}

TDialogService*& InstalledService()
{
    static TDialogService* service = nullptr;
    return service;
}

const QString FoldersSection = QStringLiteral("FileDialogFolders");
// The key of the folder of the last file dialog of any kind.
const QString AnyKindKey = QStringLiteral("LastUsed");

struct TFileDialogFolders
{
    QString IniFileName;
    std::map<QString, QString> Folders;
    // The folder of a file chosen to be saved, by its kind, until a save writes a file there: only a save that
    // succeeded makes it the folder last used.
    std::map<QString, QString> Awaited;
};

TFileDialogFolders& Folders()
{
    static TFileDialogFolders folders;
    return folders;
}

// A file written: the kinds whose chosen folder holds it take that folder as the one last used.
void FileWritten(const QString& Path)
{
    const QString folder = QDir::cleanPath(QFileInfo(Path).absolutePath());
    std::vector<QString> kinds;
    std::map<QString, QString>& awaited = Folders().Awaited;
    for (auto it = awaited.begin(); it != awaited.end();) {
        if (it->second == folder) {
            kinds.push_back(it->first);
            it = awaited.erase(it);
        } else {
            ++it;
        }
    }
    // The settings file's own save, which this may cause, finds nothing awaited any more.
    for (const QString& kind : kinds)
        RememberFileDialogFolder(kind, folder);
}

void AwaitSaveInto(const QString& Kind, const QString& Folder)
{
    static const bool listening = [] {
        SetFileWrittenListener([](const QString& Path) {
            // The folders belong to the user-interface thread; a save on another thread tells it there.
            QCoreApplication* app = QCoreApplication::instance();
            if (!app || QThread::currentThread() == app->thread())
                FileWritten(Path);
            else
                QMetaObject::invokeMethod(app, [Path] { FileWritten(Path); }, Qt::QueuedConnection);
        });
        return true;
    }();
    Q_UNUSED(listening);
    Folders().Awaited[Kind] = QDir::cleanPath(Folder);
}

// A kind as a key of the settings file: no character that would break its line.
QString FolderKey(const QString& Kind)
{
    QString key = Kind.trimmed().toLower();
    key.remove(QLatin1Char('=')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    while (key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('#')))
        key.remove(0, 1);
    return key.isEmpty() ? QStringLiteral("any") : key;
}

QString StoredFolder(const QString& Key)
{
    TFileDialogFolders& folders = Folders();
    const auto it = folders.Folders.find(Key);
    if (it != folders.Folders.end())
        return it->second;
    if (!folders.IniFileName.isEmpty() && QFileInfo::exists(folders.IniFileName))
        return TIniFile(folders.IniFileName).ReadString(FoldersSection, Key, QString());
    return QString();
}

} // namespace

TModalResult ModalResultOf(TMsgDlgBtn Button)
{
    switch (Button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    case mbHelp: return mrNone;
    }
    return mrNone;
}

TMsgDlgBtn DefaultMsgDlgButton(TMsgDlgButtons Buttons)
{
    for (TMsgDlgBtn b : {mbOK, mbYes, mbRetry})
        if (Buttons.Contains(b))
            return b;
    for (TMsgDlgBtn b : AllButtons)
        if (Buttons.Contains(b))
            return b;
    return mbOK;
}

TMsgDlgBtn CancelMsgDlgButton(TMsgDlgButtons Buttons)
{
    for (TMsgDlgBtn b : {mbCancel, mbNo, mbOK})
        if (Buttons.Contains(b))
            return b;
    return DefaultMsgDlgButton(Buttons);
}

QString MsgDlgCaption(TMsgDlgType DlgType)
{
    switch (DlgType) {
    case mtWarning: return QCoreApplication::translate("Dialogs", "Warning");
    case mtError: return QCoreApplication::translate("Dialogs", "Error");
    case mtInformation: return QCoreApplication::translate("Dialogs", "Information");
    case mtConfirmation: return QCoreApplication::translate("Dialogs", "Confirmation");
    case mtCustom: break;
    }
    return ApplicationTitle();
}

TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    return MessageDlg(Msg, DlgType, Buttons, HelpCtx, DefaultMsgDlgButton(Buttons));
}

TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int, TMsgDlgBtn DefaultButton)
{
    if (Buttons.IsEmpty())
        Buttons = TMsgDlgButtons{mbOK};
    TMessageDlgRequest request;
    request.Msg = Msg;
    request.DlgType = DlgType;
    request.Buttons = Buttons;
    request.DefaultButton = Buttons.Contains(DefaultButton) ? DefaultButton : DefaultMsgDlgButton(Buttons);
    request.Caption = MsgDlgCaption(DlgType);
    return DialogService().MessageDlg(request);
}

TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        const std::shared_ptr<TMessageDlgWithdrawal>& Withdrawal)
{
    if (Buttons.IsEmpty())
        Buttons = TMsgDlgButtons{mbOK};
    if (Withdrawal && Withdrawal->Withdrawn())
        return ModalResultOf(CancelMsgDlgButton(Buttons));
    TMessageDlgRequest request;
    request.Msg = Msg;
    request.DlgType = DlgType;
    request.Buttons = Buttons;
    request.DefaultButton = DefaultMsgDlgButton(Buttons);
    request.Caption = MsgDlgCaption(DlgType);
    request.Withdrawal = Withdrawal;
    return DialogService().MessageDlg(request);
}

void ShowMessage(const QString& Msg)
{
    MessageDlg(Msg, mtCustom, {mbOK});
}

void SetPassingWindow(QWidget* Window)
{
    if (Window)
        Window->setProperty(PassingWindowProperty, true);
}

TDialogService& DialogService()
{
    TDialogService* service = InstalledService();
    return service ? *service : QtService();
}

TDialogService* SetDialogService(TDialogService* Service)
{
    TDialogService* previous = InstalledService();
    InstalledService() = Service;
    return previous;
}

bool TDialogService::FileDialog(TFileDialogRequest& Request)
{
    const QString kind = FileDialogKind(Request);
    const QFileInfo preset(Request.FileName);
    if (Request.InitialDir.isEmpty() && !(preset.isAbsolute() && preset.dir().exists()))
        Request.InitialDir = FileDialogStartFolder(kind);
    if (!ExecuteFileDialog(Request))
        return false;
    const QList<QStringList> offered = FileDialogFilterExtensions(Request.Filter);
    const auto offers = [&offered](int Index, const QString& Ext) {
        return Index >= 1 && Index <= offered.size() && offered.at(Index - 1).contains(Ext);
    };
    QStringList files = Request.Files.isEmpty() ? QStringList{Request.FileName} : Request.Files;
    for (QString& name : files) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix.isEmpty()) {
            if (!Request.DefaultExt.isEmpty() && !name.isEmpty())
                name += QLatin1Char('.') + Request.DefaultExt;
            continue;
        }
        if (offers(Request.FilterIndex, suffix))
            continue;
        for (int i = 1; i <= offered.size(); ++i)
            if (offers(i, suffix)) {
                Request.FilterIndex = i;
                break;
            }
    }
    Request.Files = files;
    Request.FileName = files.isEmpty() ? QString() : files.first();
    // An opened file's folder is the one last used; a file to be saved makes its folder that only once it is
    // written there (a folder that is none, or that refuses the file, is no place to start the next time).
    if (!Request.FileName.isEmpty()) {
        if (Request.Kind == fdkSave)
            AwaitSaveInto(kind, QFileInfo(Request.FileName).absolutePath());
        else
            RememberFileDialogFolder(kind, QFileInfo(Request.FileName).absolutePath());
    }
    return true;
}

QStringList FileDialogNameFilters(const QString& Filter)
{
    QStringList result;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            // "*.*" means any file, also one without an extension.
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        result << QStringLiteral("%1 (%2)").arg(parts.at(i).trimmed(), patterns.join(QLatin1Char(' ')));
    }
    return result;
}

QList<QStringList> FileDialogFilterExtensions(const QString& Filter)
{
    QList<QStringList> result;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList extensions;
        for (const QString& pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            if (!p.startsWith(QLatin1String("*.")))
                continue;
            const QString ext = p.mid(2).toLower();
            if (!ext.isEmpty() && !ext.contains(QLatin1Char('*')) && !ext.contains(QLatin1Char('?')))
                extensions << ext;
        }
        result << extensions;
    }
    return result;
}

QString FileDialogKind(const TFileDialogRequest& Request)
{
    if (!Request.FileKind.isEmpty())
        return Request.FileKind;
    for (const QStringList& extensions : FileDialogFilterExtensions(Request.Filter))
        if (!extensions.isEmpty())
            return extensions.first();
    return Request.DefaultExt.toLower();
}

void SetFileDialogFoldersFile(const QString& IniFileName)
{
    Folders().IniFileName = IniFileName;
}

QString FileDialogFoldersFile()
{
    return Folders().IniFileName;
}

QString FileDialogStartFolder(const QString& Kind)
{
    for (const QString& key : {FolderKey(Kind), AnyKindKey}) {
        const QString folder = StoredFolder(key);
        // A folder that has gone since is no place to start.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void RememberFileDialogFolder(const QString& Kind, const QString& Folder)
{
    if (Folder.isEmpty())
        return;
    TFileDialogFolders& folders = Folders();
    const QString folder = QDir::cleanPath(Folder);
    for (const QString& key : {FolderKey(Kind), AnyKindKey}) {
        folders.Folders[key] = folder;
        // A settings file that cannot take the folder (or a name it cannot hold) leaves it in memory only.
        if (!folders.IniFileName.isEmpty())
            TIniFile(folders.IniFileName).WriteString(FoldersSection, key, folder);
    }
}

void ForgetFileDialogFolders()
{
    Folders().Folders.clear();
}

QString OverwriteFileQuestion(const QString& FileName)
{
    return QCoreApplication::translate("Dialogs", "The file already exists!\r\n%1\r\nOverwrite?")
        .arg(QDir::toNativeSeparators(FileName));
}

// ---------------------------------------------------------------------------------------------------------
TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner)
{
    FRequest.Kind = fdkOpen;
}

QString TOpenDialog::Title() const
{
    return FTitleSource ? QCoreApplication::translate(FTitleContext, FTitleSource) : FRequest.Title;
}

void TOpenDialog::SetTitle(const QString& Value)
{
    FRequest.Title = Value;
    FTitleContext = FTitleSource = nullptr;
}

void TOpenDialog::SetTitle(const char* Context, const char* Source)
{
    FTitleContext = Context;
    FTitleSource = Source;
}

QString TOpenDialog::Filter() const
{
    return FFilterSource ? QCoreApplication::translate(FFilterContext, FFilterSource) : FRequest.Filter;
}

void TOpenDialog::SetFilter(const QString& Value)
{
    FRequest.Filter = Value;
    FFilterContext = FFilterSource = nullptr;
}

void TOpenDialog::SetFilter(const char* Context, const char* Source)
{
    FFilterContext = Context;
    FFilterSource = Source;
}

bool TOpenDialog::Execute()
{
    TFileDialogRequest request = FRequest;
    request.Title = Title();
    request.Filter = Filter();
    request.Files.clear();
    if (!DialogService().FileDialog(request))
        return false;
    FRequest.FileName = request.FileName;
    FRequest.Files = request.Files.isEmpty() ? QStringList{request.FileName} : request.Files;
    FRequest.FilterIndex = request.FilterIndex;
    return true;
}

TSaveDialog::TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner)
{
    FRequest.Kind = fdkSave;
}
