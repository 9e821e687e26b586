/*
 * Shows a TComLog in two lists, one for communication rows and one for errors, and lets the user
 * copy, clear, save or continuously append the rows to a text file. A row enters through DoAddLog;
 * the log then calls back before and after each change, and the form passes these calls to the Qt
 * model of the list concerned, which lets its view repaint. The models keep no rows of their own
 * but read the log on demand, so they must be gone before it is. Questions to the user go through
 * the Dialogs functions, which can be replaced. The list follows the newest row except while the
 * mouse is over it.
 */
#include "transport/ui/ComLog.h"

#include "foundation/SaveAndLoaders.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "ui_ComLog.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTabBar>

// The rows of one list of a TComLog for a view. The log tells the model about every change through the
// form, which forwards to the model of the list concerned.
class TComLogItemModel : public QAbstractTableModel
{
public:
    // Keeps a reference to the log and not a copy, so the log has to outlive the model.
    TComLogItemModel(const TComLog& Log, TComLogList List, QObject* Parent)
        : QAbstractTableModel(Parent), FLog(Log), FList(List)
    {
    }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override
    {
        // The list is flat: only the invisible root has children, and a valid parent therefore
        // answers 0.
        return Parent.isValid() ? 0 : FLog.Count(FList);
    }
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override { return Parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        // An index may be older than the last removal; a row beyond the present count gives an
        // empty value instead of a read past the end.
        if (!Index.isValid() || Index.row() >= FLog.Count(FList))
            return QVariant();
        const TComLogRow& row = FLog.Row(Index.row(), FList);
        switch (Role) {
        case Qt::DisplayRole: return CellText(row, Index.column());
        case Qt::BackgroundRole:
            // An invalid colour means no colour of its own: the empty QVariant leaves the
            // background to the view.
            if (const QColor c = BackgroundColor(row.ClassType); c.isValid())
                return QBrush(c);
            return QVariant();
        case Qt::ForegroundRole: return QBrush(TextColor(row.ClassType));
        case Qt::TextAlignmentRole:
            // Column 1 holds the short class word in the communication list but the message in the
            // error list, so just the former is centred.
            if (FList == cllComLog && Index.column() == 1)
                return int(Qt::AlignCenter);
            return QVariant();
        // The bare class number, for code that needs the kind of a row without comparing its
        // translated or displayed text.
        case Qt::UserRole: return row.ClassType;
        default: return QVariant();
        }
    }

    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
            return QVariant();
        // The order of the headings must match CellText, which swaps columns 1 and 2 between the
        // two lists.
        if (FList == cllComLog) {
            switch (Section) {
            case 0: return TLogForm::tr("Systime");
            case 1: return TLogForm::tr("Class");
            case 2: return TLogForm::tr("Message");
            }
        } else {
            switch (Section) {
            case 0: return TLogForm::tr("Systime");
            case 1: return TLogForm::tr("Message");
            case 2: return TLogForm::tr("Class");
            }
        }
        return QVariant();
    }

    // Qt requires the begin call before the data changes and the end call after it. The log's
    // paired callbacks keep that order; a begin without its end would leave the view with a wrong
    // idea of its rows.
    void RowsRemoving(int First, int Last) { beginRemoveRows(QModelIndex(), First, Last); }
    void RowsRemoved() { endRemoveRows(); }
    // One row at a time, so first and last are the same index: inserting at 5 announces the range
    // 5 to 5.
    void RowInserting(int Index) { beginInsertRows(QModelIndex(), Index, Index); }
    void RowInserted() { endInsertRows(); }

private:
    // The communication list shows time, class word, message; the error list time, message, class word.
    QString CellText(const TComLogRow& Row, int Column) const
    {
        switch (Column) {
        case 0: return Row.Time;
        case 1: return FList == cllComLog ? Row.ClassName : Row.Message;
        case 2: return FList == cllComLog ? Row.Message : Row.ClassName;
        }
        return QString();
    }

    // Invalid for the list's own window colour.
    static QColor BackgroundColor(int ClassType)
    {
        switch (ClassType) {
        case LogClass_FERR:
        case LogClass_ERR: return QColor(Qt::red);
        case LogClass_Retry:
        // Taken from the palette at each request, so these rows follow a change of the desktop's
        // colours.
        case LogClass_Failure: return QApplication::palette().color(QPalette::Button);
        case LogClass_Warning: return QColor(Qt::yellow);
        default: return QColor();
        }
    }

    static QColor TextColor(int ClassType)
    {
        switch (ClassType) {
        case LogClass_STX:
        case LogClass_Retry: return QColor(Qt::blue);
        case LogClass_ACK: return QColor(0x00, 0x80, 0x00);
        case LogClass_Failure: return QColor(0x80, 0x00, 0x00);
        default: return QColor(Qt::black);
        }
    }

    const TComLog& FLog;
    TComLogList FList;
};

// ---------------------------------------------------------------------------------------------------------
TLogFormDialogs TLogFormDialogs::Platform()
{
    TLogFormDialogs d;
    d.SaveFileName = [](QWidget*, const QString& Preset) {
        // Through the program's dialog service: it starts in the folder last used for log files.
        TFileDialogRequest request;
        request.Kind = fdkSave;
        request.Title = TLogForm::tr("Save the log to file...");
        request.Filter = TLogForm::tr("Text file|*.txt");
        request.DefaultExt = QStringLiteral("txt");
        request.FileName = Preset;
        // A cancelled dialog gives an empty name, which callers take as the sign to stop.
        return DialogService().FileDialog(request) ? request.FileName : QString();
    };
    // Through the program's message boxes: titled, and answered by the tests' scripted dialogs.
    d.AskYesNoCancel = [](QWidget*, const QString& Text, bool Warning) {
        const TModalResult answer = MessageDlg(Text, Warning ? mtWarning : mtConfirmation, mbYesNoCancel);
        if (answer == mrYes)
            return TLogFormAnswer::Yes;
        // Whatever is neither Yes nor No counts as Cancel, a box closed without a choice included.
        return answer == mrNo ? TLogFormAnswer::No : TLogFormAnswer::Cancel;
    };
    d.ShowInformation = [](QWidget*, const QString& Text) { MessageDlg(Text, mtInformation, {mbOK}); };
    d.ShowError = [](QWidget*, const QString& Text) { MessageDlg(Text, mtError, {mbOK}); };
    return d;
}

// ---------------------------------------------------------------------------------------------------------
TLogForm::TLogForm(TComponent* AOwner, bool ShowAtOnce, int LogNumber, QWidget* Parent)
    : QWidget(Parent, Qt::Window), TComponent(AOwner), ui(std::make_unique<Ui::TLogForm>()),
      FLog(std::make_unique<TComLog>()), FLogFormID(LogNumber), FShowAtOnce(ShowAtOnce)
{
    ui->setupUi(this);
    // The tabs stay hidden until ShowErrorView, so at first the window looks like a single list.
    ui->PageControl->tabBar()->hide();

    FComLogModel = new TComLogItemModel(*FLog, cllComLog, this);
    FErrorLogModel = new TComLogItemModel(*FLog, cllErrorLog, this);
    // The callbacks are set before the window can receive its first row; a row added without them
    // would be in the log but unknown to the view.
    FLog->OnRowsRemoving = [this](TComLogList List, int First, int Last) { ModelOf(List)->RowsRemoving(First, Last); };
    FLog->OnRowsRemoved = [this](TComLogList List) {
        ModelOf(List)->RowsRemoved();
        // The menu state is read from the row count, so it is refreshed after the model has
        // finished the change.
        UpdateMenuState();
    };
    FLog->OnRowInserting = [this](TComLogList List, int Index) { ModelOf(List)->RowInserting(Index); };
    FLog->OnRowInserted = [this](TComLogList List) {
        ModelOf(List)->RowInserted();
        UpdateMenuState();
    };

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const int comWidths[] = {90, 70, 400};
    const int errorWidths[] = {70, 100, 400};
    ui->ListViewComLog->setModel(FComLogModel);
    ui->ListViewErrorLog->setModel(FErrorLogModel);
    for (QTreeView* view : {ui->ListViewComLog, ui->ListViewErrorLog}) {
        view->setFont(fixed);
        // The last column takes the width the first two leave.
        view->header()->setStretchLastSection(true);
        const int* widths = view == ui->ListViewComLog ? comWidths : errorWidths;
        // Only the first two columns get a fixed width; the third is the stretched one.
        for (int i = 0; i < 2; ++i)
            view->setColumnWidth(i, widths[i]);
    }
    // Both the list and its viewport are watched, as the mouse enters and leaves each of them
    // separately.
    ui->ListViewComLog->installEventFilter(this);
    ui->ListViewComLog->viewport()->installEventFilter(this);
    CreateMenus();

    if (LogNumber != -1)
        setWindowTitle(windowTitle() + Format(tr(" - Node [%0.2d]"), {LogNumber}));
    resize(400, 140);
    if (Parent) {
        const QRect owner = Parent->window()->frameGeometry();
        // Centres the window over its parent. After the resize to 400 x 140 the own centre is
        // (199, 69), so over a parent centred at (500, 400) the window is moved to (301, 331).
        move(owner.center() - rect().center());
    }
}

TLogForm::~TLogForm()
{
    // Nothing inside may reach the members going now (freed with Free, the window is silent already).
    SilenceWidgetTree(this);
    // The models go with the window; the log must not reach them while it closes its file.
    FLog->OnRowsRemoving = nullptr;
    FLog->OnRowsRemoved = nullptr;
    FLog->OnRowInserting = nullptr;
    FLog->OnRowInserted = nullptr;
    // The models read the log, which goes before the window's children do.
    ui->ListViewComLog->setModel(nullptr);
    ui->ListViewErrorLog->setModel(nullptr);
    delete FComLogModel;
    delete FErrorLogModel;
}

void TLogForm::BeforeDestruction()
{
    SilenceWidgetTree(this);
    TComponent::BeforeDestruction();
}

void TLogForm::AfterConstruction()
{
    TComponent::AfterConstruction();
    // Shown here and not in the constructor: show() leads to the virtual showEvent, and a call
    // from the constructor would not reach an override in a derived class.
    if (FShowAtOnce)
        show();
}

TComLogItemModel* TLogForm::ModelOf(TComLogList List) const
{
    return List == cllComLog ? FComLogModel : FErrorLogModel;
}

QTreeView* TLogForm::ListViewComLog() const
{
    return ui->ListViewComLog;
}

QTreeView* TLogForm::ListViewErrorLog() const
{
    return ui->ListViewErrorLog;
}

void TLogForm::CreateMenus()
{
    FComLogMenu = new QMenu(this);
    FCopyAction = FComLogMenu->addAction(tr("Copy"), this, &TLogForm::CopyExecute);
    FCopyAction->setStatusTip(tr("Copy|Copies the selection and puts it on the Clipboard"));
    FSelectAllAction = FComLogMenu->addAction(tr("Select &All"), this, &TLogForm::SelectAllExecute);
    FComLogMenu->addSeparator();
    FClearAction = FComLogMenu->addAction(tr("Clear"), this, &TLogForm::ClearExecute);
    FComLogMenu->addSeparator();
    FSaveToFileAction = FComLogMenu->addAction(tr("Save to file..."), this, &TLogForm::SaveToFileExecute);
    FAutoAppendAction = FComLogMenu->addAction(tr("Auto append to file"), this, &TLogForm::AutoAppendExecute);
    FAutoAppendAction->setCheckable(true);
    // The log can change its state while the menu is closed, for example when appending ends by
    // itself, so the items are brought up to date just before they are seen.
    connect(FComLogMenu, &QMenu::aboutToShow, this, &TLogForm::UpdateMenuState);
    // The click position is relative to the viewport, below the header; mapping it from the list
    // itself would put the menu too high.
    connect(ui->ListViewComLog, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Pos) { FComLogMenu->popup(ui->ListViewComLog->viewport()->mapToGlobal(Pos)); });

    FErrorLogMenu = new QMenu(this);
    FClearErrorLogAction = FErrorLogMenu->addAction(tr("Clear"), this, &TLogForm::ClearErrorLogExecute);
    connect(ui->ListViewErrorLog, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Pos) { FErrorLogMenu->popup(ui->ListViewErrorLog->viewport()->mapToGlobal(Pos)); });
    // Comes last because UpdateMenuState uses the actions created above without testing them for
    // null.
    UpdateMenuState();
}

void TLogForm::UpdateMenuState()
{
    const bool hasRows = FLog->Count() > 0;
    FCopyAction->setEnabled(hasRows);
    FSelectAllAction->setEnabled(hasRows);
    FSaveToFileAction->setEnabled(hasRows);
    FAutoAppendAction->setChecked(FLog->AutoAppendToFileModeOn());
}

void TLogForm::SetAddFormTitle(const QString& Value)
{
    FCaption = Value;
    // Each call adds to the title as it stands. From "Log", setting " A" and then " B" gives "Log
    // A B", while AddFormTitle() returns just " B".
    setWindowTitle(windowTitle() + Value);
}

void TLogForm::DoAddLog(const QString& ClassName, const QString& Msg, TLogClassType LogClass, TDateTime Time)
{
    // A hidden log keeps recording (within its row limit): the rows of a detection or a poll are the user's
    // evidence, whether or not the window was open at the time.
    FLog->Add(ClassName, Msg, LogClass, Time, true);
    // Scrolling is left out while the window is hidden, where showEvent catches up, and while the
    // mouse is over the list, so that rows do not slip away under a user who is reading them.
    if (isVisible() && !FDisabledScrollToEnd)
        ui->ListViewComLog->scrollToBottom();
}

void TLogForm::ShowErrorView()
{
    FErrorLogVisible = true;
    ui->PageControl->tabBar()->show();
    ui->ListViewErrorLog->setEnabled(true);
    ui->PageControl->setCurrentWidget(ui->TabSheetErrorLog);
}

void TLogForm::HideErrorView()
{
    FErrorLogVisible = false;
    // Goes back to the communication page before the tabs vanish; otherwise the user could be left
    // on the error page with no way to leave it.
    ui->PageControl->setCurrentWidget(ui->TabSheetComLog);
    ui->PageControl->tabBar()->hide();
}

void TLogForm::ClearErrorLogExecute()
{
    FLog->ClearErrorLog();
    if (FErrorLogVisible) {
        ui->ListViewErrorLog->setEnabled(true);
        ui->ListViewErrorLog->show();
    }
}

void TLogForm::CopyExecute()
{
    // Row numbers are collected at the moment of the command, with one index per selected row. Qt
    // promises no order for them, so the list must not be taken as sorted here.
    std::vector<int> rows;
    for (const QModelIndex& index : ui->ListViewComLog->selectionModel()->selectedRows())
        rows.push_back(index.row());
    const QString text = FLog->RowsText(std::move(rows));
    // With nothing selected the clipboard keeps what it holds.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TLogForm::SelectAllExecute()
{
    ui->ListViewComLog->selectAll();
}

void TLogForm::SaveToFileExecute()
{
    if (FLog->Count() == 0)
        return;
    QString fileName;
    // Runs until a name is settled: Yes or a new file name leaves the loop, No asks for another
    // name, and Cancel at either question gives up the save.
    for (;;) {
        fileName = Dialogs.SaveFileName(this, QString());
        if (fileName.isEmpty())
            return;
        // The extension is settled before the existence test, so the question concerns the file
        // that will really be written: "line.log" becomes "line.txt".
        fileName = ChangeFileExt(fileName, QStringLiteral(".txt"));
        if (!FileExists(fileName))
            break;
        const TLogFormAnswer answer = Dialogs.AskYesNoCancel(this, OverwriteFileQuestion(fileName), true);
        if (answer == TLogFormAnswer::Cancel)
            return;
        if (answer == TLogFormAnswer::Yes)
            break;
    }
    // Without a word a failed save would leave the user guessing whether the log is in the file.
    QString reason;
    if (!FLog->SaveComLogToFile(fileName, &reason)) {
        Dialogs.ShowError(this, FileNotWrittenLine(fileName, reason));
        return;
    }
    // The saved file becomes the one offered as last used when appending is turned on later. While
    // appending runs, its own file name must not be replaced.
    if (!FLog->AutoAppendToFileModeOn())
        FLog->SetAutoAppendToFileFileNameWithPath(fileName);
    Dialogs.ShowInformation(this, tr("Save successful.") + QStringLiteral("\r\n") + FileSavedLine(fileName));
}

bool TLogForm::AutoAppendFileDialog(const QString& Preset, QString& FileName, bool& OverWrite)
{
    FileName = Dialogs.SaveFileName(this, Preset);
    if (FileName.isEmpty())
        return false;
    FileName = ChangeFileExt(FileName, QStringLiteral(".txt"));
    // Stands for a file that does not exist yet. For an existing file the answer decides: Yes
    // writes it anew, No appends to it, and Cancel drops the whole request.
    OverWrite = true;
    if (FileExists(FileName)) {
        switch (Dialogs.AskYesNoCancel(this, OverwriteFileQuestion(FileName), true)) {
        case TLogFormAnswer::Yes: OverWrite = true; break;
        case TLogFormAnswer::No: OverWrite = false; break;
        case TLogFormAnswer::Cancel: return false;
        }
    }
    return true;
}

void TLogForm::AutoAppendExecute()
{
    // Works as a switch. When on, it stops appending; when off, it first finds a file and then
    // starts. Every way out before StartAutoAppend succeeds leaves the mode off.
    if (FLog->AutoAppendToFileModeOn()) {
        FLog->StopAutoAppend();
        FAutoAppendAction->setChecked(false);
        return;
    }
    // Qt has already ticked the checkable action by the time this runs. The tick is taken back
    // until the file is really open, so that a cancelled question does not show a mode that is
    // off.
    FAutoAppendAction->setChecked(false);
    QString fileName;
    bool overWrite = false;
    const QString lastUsed = FLog->AutoAppendToFileFileNameWithPath();
    if (lastUsed.isEmpty()) {
        if (!AutoAppendFileDialog(QString(), fileName, overWrite))
            return;
    } else {
        FLog->CloseAutoAppendFile();
        const TLogFormAnswer answer = Dialogs.AskYesNoCancel(
            this, Format(tr("Continue saving the file was last used?\r\nLast used file is: %s"), {lastUsed}), false);
        if (answer == TLogFormAnswer::Cancel)
            return;
        if (answer == TLogFormAnswer::No) {
            // The last file serves as the preset, so the user can change a part of the name
            // instead of typing it again.
            if (!AutoAppendFileDialog(lastUsed, fileName, overWrite))
                return;
        } else {
            // Continuing the last file means appending to it, whatever was chosen for it before: writing it
            // anew would throw away what it already holds.
            fileName = lastUsed;
            overWrite = false;
        }
    }
    QString reason;
    if (FLog->StartAutoAppend(fileName, overWrite, &reason)) {
        FAutoAppendAction->setChecked(true);
        return;
    }
    Dialogs.ShowError(this, tr("Error!\r\nCreate or open the specified file failed!") + QStringLiteral("\r\n")
                                + FileNotWrittenLine(fileName, reason));
}

void TLogForm::closeEvent(QCloseEvent* Event)
{
    // Closing only hides the window.
    Event->accept();
    // The form has several base classes; the cast picks the TComponent part, which is the object
    // the handler is to receive.
    if (OnLogFormClose)
        OnLogFormClose(static_cast<TComponent*>(this));
}

void TLogForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // The rows logged while the window was hidden end with the newest, as they would have shown.
    if (!FDisabledScrollToEnd)
        ui->ListViewComLog->scrollToBottom();
}

bool TLogForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // While the mouse is over the list, following the newest row is suspended. Moving between the
    // list's frame and its viewport also produces a Leave event, so underMouse() decides whether
    // the mouse has truly gone. The events are passed on, not swallowed.
    if (Watched == ui->ListViewComLog || Watched == ui->ListViewComLog->viewport()) {
        if (Event->type() == QEvent::Enter)
            FDisabledScrollToEnd = true;
        else if (Event->type() == QEvent::Leave && !ui->ListViewComLog->underMouse())
            FDisabledScrollToEnd = false;
    }
    return QWidget::eventFilter(Watched, Event);
}
