#include "platform/ui/Dialogs.h"

#include "platform/Application.h"

#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <map>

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
        const TOwnedDialog<QMessageBox> held(new QMessageBox(icon, Request.Caption, ForDisplay(Request.Msg),
                                                             QMessageBox::NoButton, QApplication::activeWindow()));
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
        box.exec();
        // A box that went with its window was answered by nobody: as if cancelled.
        const auto it = held.Get() ? buttons.find(box.clickedButton()) : buttons.end();
        return ModalResultOf(it != buttons.end() ? it->second : CancelMsgDlgButton(Request.Buttons));
    }

    bool FileDialog(TFileDialogRequest& Request) override
    {
        const TOwnedDialog<QFileDialog> held(
            new QFileDialog(QApplication::activeWindow(), Request.Title, Request.InitialDir));
        QFileDialog& dialog = *held.Get();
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
        dialog.setDefaultSuffix(Request.DefaultExt);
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

void ShowMessage(const QString& Msg)
{
    MessageDlg(Msg, mtCustom, {mbOK});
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

// ---------------------------------------------------------------------------------------------------------
TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner)
{
    FRequest.Kind = fdkOpen;
}

bool TOpenDialog::Execute()
{
    TFileDialogRequest request = FRequest;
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
