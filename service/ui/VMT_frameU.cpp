/*
 * Shows a table of source and output pairs held by a TVMTHolder and lets the user edit it,
 * exchange it with a device, and load or save it as a file. Edits go to the holder, not to the
 * grid: the holder reports back through the link set up in AfterConstruction, whose handlers
 * rewrite the rows. The device commands prepare the table and then call the window's handlers,
 * which do the transfer. Derived frames add a button panel, an on/off choice, or both. A holder
 * can be bound once AfterConstruction has run, and it must be unbound before the link is freed.
 */
#include "service/ui/VMT_frameU.h"

#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"
#include "service/VMTContainer.h"
#include "service/VMTSaveAndLoaders.h"
#include "service/ui/VMTEditForms.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Hands the list's keys to the frame before the list sees them.
class TListKeyFilter : public QObject
{
public:
    using TKeyHandler = std::function<void(int Key, TShiftState Shift, bool& Handled)>;
    // The filter is a child of Parent, here the list it watches, so it goes with the list and
    // nobody has to free it.
    TListKeyFilter(QObject* Parent, TKeyHandler Handler) : QObject(Parent), FHandler(std::move(Handler)) {}

protected:
    // Folds the modifiers into a TShiftState and offers the key to the handler. Shift, Ctrl and
    // Alt are the modifiers carried over, so Delete on the numeric keypad, which Qt marks with a
    // modifier of its own, still arrives as a plain Delete with a shift state of 0.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(Event);
            TShiftState shift = 0;
            if (key->modifiers() & Qt::ShiftModifier)
                shift |= ssShift;
            if (key->modifiers() & Qt::ControlModifier)
                shift |= ssCtrl;
            if (key->modifiers() & Qt::AltModifier)
                shift |= ssAlt;
            // Starts as false, so a key the handler ignores goes on to the list and keeps its
            // usual effect there. Returning true ends the event here.
            bool handled = false;
            FHandler(key->key(), shift, handled);
            if (handled)
                return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TKeyHandler FHandler;
};

// Pads to at least two digits: 7 gives "07", 12 gives "12", and 123 stays "123".
QString PairCaption(int Number)
{
    return Format(QStringLiteral("%0.2d"), {Number});
}

} // namespace

// Builds the panel with its five buttons but neither places it nor wires it: the caller puts Panel
// into a layout and then calls ConnectVMTButtonPanel. The buttons belong to their group boxes and
// those to Panel, so the returned struct holds plain pointers that are good as long as the panel
// lives.
TVMTButtonPanel MakeVMTButtonPanel(QWidget* Parent, TTranslatedTexts& Texts)
{
    TVMTButtonPanel panel;
    panel.Panel = new QWidget(Parent);
    panel.Panel->setObjectName(QStringLiteral("VMT_ButtonPanel"));
    auto* layout = new QVBoxLayout(panel.Panel);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto group = [&](const char* Caption) {
        auto* box = new QGroupBox(panel.Panel);
        Texts.Set(box, &QGroupBox::setTitle, Caption);
        layout->addWidget(box);
        return new QVBoxLayout(box);
    };
    // Caption and hint are handed over as source texts through Texts, not as finished strings, so
    // that the frame's Retranslate can set them again after a language switch.
    const auto button = [&Texts](QVBoxLayout* Box, const char* Name, const char* Text, const char* Hint) {
        auto* b = new QPushButton(Box->parentWidget());
        b->setObjectName(QString::fromLatin1(Name));
        Texts.Set(b, &QAbstractButton::setText, Text);
        Texts.Set(b, &QWidget::setToolTip, Hint);
        Box->addWidget(b);
        return b;
    };
    // The translation context is spelled out because this is a free function: QT_TR_NOOP takes its
    // context from the enclosing class, and there is none here.
    QVBoxLayout* file = group(QT_TRANSLATE_NOOP("TVMTList_Frame", "File"));
    panel.VMT_BetoltGomb = button(file, "VMT_BetoltGomb", QT_TRANSLATE_NOOP("TVMTList_Frame", "Load"),
                                  QT_TRANSLATE_NOOP("TVMTList_Frame", "VMT list load from file"));
    panel.VMT_MentesGomb = button(file, "VMT_MentesGomb", QT_TRANSLATE_NOOP("TVMTList_Frame", "Save"),
                                  QT_TRANSLATE_NOOP("TVMTList_Frame", "VMT list save to file"));
    QVBoxLayout* vmt = group(QT_TRANSLATE_NOOP("TVMTList_Frame", "VMT"));
    panel.VMT_LekerGomb = button(vmt, "VMT_LekerGomb", QT_TRANSLATE_NOOP("TVMTList_Frame", "Get"),
                                 QT_TRANSLATE_NOOP("TVMTList_Frame", "Get from device"));
    panel.VMT_ElkuldGomb = button(vmt, "VMT_ElkuldGomb", QT_TRANSLATE_NOOP("TVMTList_Frame", "Send"),
                                  QT_TRANSLATE_NOOP("TVMTList_Frame", "Send to device"));
    panel.VMT_DelAllGomb = button(vmt, "VMT_DelAllGomb", QT_TRANSLATE_NOOP("TVMTList_Frame", "Del All"),
                                  QT_TRANSLATE_NOOP("TVMTList_Frame", "Del all VMT item from device"));
    layout->addStretch(1);
    // There is no table to work on yet. The frame's EnableGombok switches the buttons on once a
    // holder is bound.
    for (QPushButton* b :
         {panel.VMT_BetoltGomb, panel.VMT_MentesGomb, panel.VMT_LekerGomb, panel.VMT_ElkuldGomb, panel.VMT_DelAllGomb})
        b->setEnabled(false);
    return panel;
}

// The frame is the context object of each connection, so the connections end with the frame and a
// late click cannot reach a destroyed one. The buttons call the same methods as the context menu
// items, which keeps the two ways in alike.
void ConnectVMTButtonPanel(TVMTList_Frame* Frame, const TVMTButtonPanel& Panel)
{
    QObject::connect(Panel.VMT_BetoltGomb, &QPushButton::clicked, Frame, [Frame] { Frame->LoadFromFileClick(); });
    QObject::connect(Panel.VMT_MentesGomb, &QPushButton::clicked, Frame, [Frame] { Frame->SaveToFileClick(); });
    QObject::connect(Panel.VMT_LekerGomb, &QPushButton::clicked, Frame, [Frame] { Frame->VMT_LekerGombClick(); });
    QObject::connect(Panel.VMT_ElkuldGomb, &QPushButton::clicked, Frame, [Frame] { Frame->VMT_ElkuldGombClick(); });
    QObject::connect(Panel.VMT_DelAllGomb, &QPushButton::clicked, Frame, [Frame] { Frame->VMT_DelAllGombClick(); });
}

// Builds the widgets and the menu; the holder link and the file loader come later, in
// AfterConstruction. The dialog texts are stored untranslated and go through tr() when a dialog
// opens, so a language switch has nothing to update in them.
TVMTList_Frame::TVMTList_Frame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent),
      FFileDialogTexts{QT_TR_NOOP("Load VMT list from file..."), QT_TR_NOOP("Save VMT list to file..."),
                       QT_TR_NOOP("VMT table file|*.lin|*.csv file|*.csv|All Supported file|*.lin;*.csv|Any file|*.*"),
                       QT_TR_NOOP("VMT table file|*.lin|*.csv file|*.csv")}
{
    setObjectName(QStringLiteral("VMTList_Frame"));
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FListArea = new QWidget(this);
    auto* area = new QHBoxLayout(FListArea);
    area->setContentsMargins(0, 0, 0, 0);
    FListGroup = new QGroupBox(FListArea);
    FTexts.Set(FListGroup, &QGroupBox::setTitle, QT_TR_NOOP("VMT list"));
    FListGroup->setObjectName(QStringLiteral("VMTListGroupBox"));
    auto* groupLayout = new QVBoxLayout(FListGroup);
    FList = new QTableWidget(0, colCount, FListGroup);
    FList->setObjectName(QStringLiteral("VMT_TableListView"));
    FList->verticalHeader()->hide();
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing into a cell would change the grid and leave the holder behind. Values are changed
    // through the edit dialog, which updates the holder first.
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTexts.SetList(FList, "header",
                   {QT_TR_NOOP("No."), QT_TR_NOOP("Source"), QT_TR_NOOP("Dim"), QT_TR_NOOP("Output"), QT_TR_NOOP("Dim"),
                    QT_TR_NOOP("Status")},
                   [List = FList](const QStringList& Texts) { List->setHorizontalHeaderLabels(Texts); });
    // One width for each column before colStatus, which stretches over the rest. The loop reads
    // this array up to colStatus, so a column put before it needs an entry here.
    const int widths[] = {35, 60, 40, 60, 40};
    for (int column = 0; column < colStatus; ++column)
        FList->setColumnWidth(column, widths[column]);
    FList->horizontalHeader()->setStretchLastSection(true);
    // The unit columns are narrow for "Dim", not for its German and Hungarian words.
    KeepCaptionsWhole(FList->horizontalHeader());
    // A value longer than the column was laid out for (inches in four digits, millimetres, the locale's decimal
    // comma) widens its column, which never narrows again; so does every value once the list takes the font a
    // desktop theme gives lists, which may be wider than the one the rows were measured in.
    KeepColumnsWidenedToContents(FList, {colNo, colInput, colInputDim, colOutput, colOutputDim});
    groupLayout->addWidget(FList);
    // Hidden until RefreshReadInPartNote finds that the bound table was read only in part.
    FReadInPartNote = new QLabel(FListGroup);
    FReadInPartNote->setObjectName(QStringLiteral("VMTReadInPartLabel"));
    FReadInPartNote->setWordWrap(true);
    FReadInPartNote->hide();
    groupLayout->addWidget(FReadInPartNote);
    area->addWidget(FListGroup, 1);
    FLayout->addWidget(FListArea, 1);
    // Both colours are taken while the list still has its first palette, because SetVMTEnabled
    // later overwrites Base with one of them and needs the other to go back.
    FEnabledColor = FList->palette().color(QPalette::Base);
    FDisabledColor = FList->palette().color(QPalette::Button);

    // The context menu; its items are the list's keys as well.
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("VMTPopupMenu"));
    // Makes one menu item and, if it has keys, adds the same action to the list. WidgetShortcut
    // limits the keys to the moments when the list has the focus, so Return or Ctrl+A pressed in
    // another field of the window is left alone. As menu and list share the action, greying the
    // item also stops its key.
    const auto item = [this](const char* Name, const char* Caption, const QKeySequence& Keys, auto Command) {
        QAction* action = FMenu->addAction(QString());
        FTexts.Set(action, &QAction::setText, Caption);
        // UpdateMenuState finds the actions by these names, so a renamed item must be renamed
        // there too.
        action->setObjectName(QString::fromLatin1(Name));
        if (!Keys.isEmpty()) {
            action->setShortcut(Keys);
            action->setShortcutContext(Qt::WidgetShortcut);
            FList->addAction(action);
        }
        connect(action, &QAction::triggered, this, Command);
        return action;
    };
    item("EditVMTItem1", QT_TR_NOOP("Edit item"), QKeySequence(Qt::Key_Return), [this] { EditSelectedItem(); });
    item("AddNewVMTItem1", QT_TR_NOOP("Add new item"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
         [this] { AddNewItem(); });
    item("InsertNewVMTItem1", QT_TR_NOOP("Insert new item"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
         [this] { InsertNewItem(); });
    item("DeleteItemValue1", QT_TR_NOOP("Delete the item(s) contents"), QKeySequence(Qt::SHIFT | Qt::Key_D),
         [this] { DeleteSelectedItemsValue(); });
    item("DeleteItem1", QT_TR_NOOP("Delete item(s)"), QKeySequence(Qt::CTRL | Qt::Key_D),
         [this] { DeleteSelectedItems(); });
    FMenu->addSeparator();
    item("SelectAll1", QT_TR_NOOP("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { SelectAll(); });
    item("DeSelectAll1", QT_TR_NOOP("Deselect all"), QKeySequence(), [this] { DeSelectAll(); });
    item("SelectInvert1", QT_TR_NOOP("Select invert"), QKeySequence(), [this] { SelectInvert(); });
    FMenu->addSeparator();
    item("DeleteAllItemValue1", QT_TR_NOOP("Delete the contents of the all items"), QKeySequence(),
         [this] { DeleteAllItemsValue(); });
    item("AllEmptyItemsDel1", QT_TR_NOOP("Delete \"Empty\" items"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_D),
         [this] { DeleteEmptyItems(); });
    FMenu->addSeparator();
    for (const auto& [name, caption] :
         {std::pair{"Moveup1", QT_TR_NOOP("Move Up")}, std::pair{"MoveDown1", QT_TR_NOOP("Move Down")},
          std::pair{"Sortbyascending1", QT_TR_NOOP("Sort by ascending")}})
        item(name, caption, QKeySequence(), [] {})->setVisible(false);
    item("ReNumbering1", QT_TR_NOOP("Renumbering"), QKeySequence(), [this] { ReNumbering(); });
    FMenu->addSeparator();
    item("GetVMTitemsfromthedevice1", QT_TR_NOOP("Get VMT items from the device..."), QKeySequence(),
         [this] { VMT_LekerGombClick(); });
    item("SendVMTitemstothedevice1", QT_TR_NOOP("Send VMT items to the device..."), QKeySequence(),
         [this] { VMT_ElkuldGombClick(); });
    item("Delallfromdevice1", QT_TR_NOOP("Deletes All VMT items from the device..."), QKeySequence(),
         [this] { VMT_DelAllGombClick(); });
    FMenu->addSeparator();
    item("Loadfromfile1", QT_TR_NOOP("Load VMT list items from file..."), QKeySequence(),
         [this] { LoadFromFileClick(); });
    item("Savetofile1", QT_TR_NOOP("Save VMT list items to file..."), QKeySequence(), [this] { SaveToFileClick(); });
    // Whether a holder is bound and whether deleting is allowed can change without a signal from
    // the rows or the selection, so the state is also taken afresh each time the menu opens.
    connect(FMenu, &QMenu::aboutToShow, this, [this] { UpdateMenuState(); });
    // The items are the list's keys as well: they follow the rows and the selection at once, not only when the menu
    // opens, or a key greyed while the list was empty would do nothing once the rows came.
    const auto follow = [this] { UpdateMenuState(); };
    connect(FList->model(), &QAbstractItemModel::rowsInserted, this, follow);
    connect(FList->model(), &QAbstractItemModel::rowsRemoved, this, follow);
    connect(FList->model(), &QAbstractItemModel::modelReset, this, follow);
    connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view such as this list Qt gives the position in viewport coordinates.
    // Mapping it from the list itself would shift the menu by the height of the header.
    connect(FList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FMenu->popup(FList->viewport()->mapToGlobal(At)); });
    connect(FList, &QTableWidget::cellDoubleClicked, this, [this](int, int) { EditSelectedItem(); });
    FList->installEventFilter(new TListKeyFilter(
        FList, [this](int Key, TShiftState Shift, bool& Handled) { KeyOnList(Key, Shift, Handled); }));
    // Stays disabled until SetVMT_Holders binds a table.
    FList->setEnabled(false);
}

TVMTList_Frame::~TVMTList_Frame() = default;

void TVMTList_Frame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
}

// The registered texts are set again by FTexts. The note about a partial read has numbers in it
// and is not registered there, so it is composed anew.
void TVMTList_Frame::Retranslate()
{
    FTexts.Retranslate();
    RefreshReadInPartNote();
}

// Shows or hides the note from the holder's present state. With 12 pairs read into a table of 32
// it says "12 of its 32 pairs". Without a holder, or with a table read whole, the label is hidden
// and its old text does not matter.
void TVMTList_Frame::RefreshReadInPartNote()
{
    const bool inPart = FVMTHolder && FVMTHolder->ReadInPart();
    if (inPart)
        FReadInPartNote->setText(tr("The table was read from the device only in part: %1 of its %2 pairs.\n"
                                    "\"Send\" does not write it, as it would cut the device's table; \"Get\" reads "
                                    "it whole.")
                                     .arg(FVMTHolder->PairsReadInPart())
                                     .arg(FVMTHolder->GetTableSize()));
    FReadInPartNote->setVisible(inPart);
}

// Creates the link and the loader, so it has to run before SetVMT_Holders or SetVMT_DeviceInfo,
// which use them. The link has no owner and is freed in BeforeDestruction; the loader is owned by
// the frame.
void TVMTList_Frame::AfterConstruction()
{
    TFrame::AfterConstruction();
    FLinkVMTHolder = Create<TVMTHolderEventsLink>(nullptr);
    // The holder reports a change of the table as a whole, without saying which rows, so the list
    // is refilled and the button states that depend on its rows are worked out again.
    FLinkVMTHolder->OnChanged = [this](TObject*) {
        FillList();
        RefreshSendGombState();
        RefreshDelAllGombState();
    };
    // A row that the list has is rewritten in place, which keeps selection and scroll position. An
    // index outside the list means that list and table have parted, and a refill brings them
    // together again.
    FLinkVMTHolder->OnItemChanged = [this](TObject*, int Index, TVMTItem* Item) {
        if (Index >= 0 && Index < FList->rowCount())
            WriteRow(Index, Item);
        else
            FillList();
        RefreshSendGombState();
        RefreshReadInPartNote();
    };
    // Index may equal the row count, which appends: with 5 rows, 5 adds a sixth, while 6 would
    // leave a gap and leads to a refill. Adding and inserting share this handler because both come
    // with the final index.
    const auto inserted = [this](TObject*, int Index, TVMTItem* Item) {
        if (Index >= 0 && Index <= FList->rowCount())
            InsertRow(Index, Item);
        else
            FillList();
    };
    FLinkVMTHolder->OnItemAdd = inserted;
    FLinkVMTHolder->OnItemInsert = inserted;
    // Once the rows are numbered, the ones below the gap must move up: taking 02 out of 01, 02, 03
    // leaves 01, 02. An index the list does not have removes nothing.
    FLinkVMTHolder->OnItemDel = [this](TObject*, int Index) {
        if (Index >= 0 && Index < FList->rowCount())
            FList->removeRow(Index);
        NumberOwnRows();
    };
    // Numbered in another view of the table, the rows are numbered here too.
    FLinkVMTHolder->OnRowsNumbered = [this](TObject*) { NumberOwnRows(); };
    FVMTSaveLoaders = Create<TVMTSaveAndLoader>(this);
    FVMTSaveLoaders->SaveAndLoadSettings()->SetTitle(QStringLiteral("VMT (Linarisation table)"));
    FVMTSaveLoaders->SaveAndLoadSettings()->SetDefaultFileExt(QStringLiteral(".lin"));
    FVMTSaveLoaders->SaveAndLoadSettings()->SetCRCCheckSumOn(false);
    // The answer decides whether the load goes on. A "No" counts as the user's own decision, so
    // LoadFromFileClick adds no failure message for a device mismatch.
    FVMTSaveLoaders->OnLoadedDeviceInfoMismatch = [](TObject*, TDeviceIdentData*, TDeviceIdentData*, bool& Continue) {
        Continue = MessageDlg(tr("The device type does not match the current one!\r\nAre you sure you want to "
                                 "continue loading the data from the file?"),
                              mtConfirmation, mbYesNo)
                   == mrYes;
    };
}

// The holder is let go first: SetVMT_Holders takes the link off it, and only then may the link be
// freed, or the holder would go on reporting to a deleted object. Unbinding also switches the
// buttons, so it is done here, while the frame and its widgets still stand.
void TVMTList_Frame::BeforeDestruction()
{
    SetVMT_Holders(nullptr);
    Free(FLinkVMTHolder);
    FLinkVMTHolder = nullptr;
    TFrame::BeforeDestruction();
}

// Covers a holder that is destroyed before the frame. It is going away by itself, so the link is
// not unregistered from it; the frame just forgets it and returns to the state without a table.
void TVMTList_Frame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FVMTHolder) {
        // Must come before the rows are dropped: removing them signals UpdateMenuState, which asks
        // FVMTHolder whether the table is full and would reach into the dying object.
        FVMTHolder = nullptr;
        FList->setRowCount(0);
        FGombokEnabled = false;
        EnableGombok(false);
        FList->setEnabled(false);
    }
}

// Binds another table, or none for nullptr; the frame does not own it. Binding the same holder
// again does nothing, so the link is not registered twice.
void TVMTList_Frame::SetVMT_Holders(TVMTHolder* Value)
{
    if (Value == FVMTHolder)
        return;
    // The old holder is released in full before the pointer changes, or its events would still
    // write into a list that shows another table.
    if (FVMTHolder) {
        FVMTHolder->UnRegisterLink(FLinkVMTHolder);
        RemoveFreeNotification(FVMTHolder);
    }
    FVMTHolder = Value;
    if (FVMTHolder) {
        // The rows come before the buttons, because EnableGombok decides about Send and Save by
        // looking for values in the list.
        FillList();
        FreeNotification(FVMTHolder);
        FVMTHolder->RegisterLink(FLinkVMTHolder);
        FGombokEnabled = true;
        EnableGombok(true);
        // A holder bound while the table is switched off fills the list but leaves it disabled
        // until SetVMTEnabled(true).
        FList->setEnabled(FVMTEnabled);
    } else {
        FList->setRowCount(0);
        FGombokEnabled = false;
        EnableGombok(false);
        FList->setEnabled(false);
    }
    RefreshSendGombState();
    RefreshDelAllGombState();
}

// Kept here as well as in the loader, because loading and saving hand it over again just before
// they use it. The loader must exist by now, so this cannot be called before AfterConstruction.
void TVMTList_Frame::SetVMT_DeviceInfo(TDeviceIdentData* Value)
{
    FDeviceInfo = Value;
    FVMTSaveLoaders->SetDeviceInfo(Value);
}

// The unit accessors pass straight through to the holder. Without one, reading gives an empty
// string and writing is dropped, so a unit set before the holder is bound is lost.
QString TVMTList_Frame::InputDim() const
{
    return FVMTHolder ? FVMTHolder->InputDimStr() : QString();
}

void TVMTList_Frame::SetInputDim(const QString& Text)
{
    if (FVMTHolder)
        FVMTHolder->SetInputDimStr(Text);
}

QString TVMTList_Frame::OutputDim() const
{
    return FVMTHolder ? FVMTHolder->OutputDimStr() : QString();
}

void TVMTList_Frame::SetOutputDim(const QString& Text)
{
    if (FVMTHolder)
        FVMTHolder->SetOutputDimStr(Text);
}

// This is a permission, not the final state: the button also needs at least one row, which
// RefreshDelAllGombState checks.
void TVMTList_Frame::SetDelAllGombEnabled(bool Value)
{
    FDeleteGombEnabled = Value;
    RefreshDelAllGombState();
}

// Switches the whole table on or off, apart from whether a holder is bound: the list becomes
// usable only when both hold. The background changes too, so that a table switched off can be told
// from one that is just empty.
void TVMTList_Frame::SetVMTEnabled(bool Value)
{
    if (Value == FVMTEnabled)
        return;
    // Set before EnableGombok is called, since the frame with the right-hand panel asks
    // VMTEnabled() for each of its value-dependent buttons and would otherwise decide by the old
    // state.
    FVMTEnabled = Value;
    FList->setEnabled(Value && FVMTHolder);
    QPalette palette = FList->palette();
    palette.setColor(QPalette::Base, Value ? FEnabledColor : FDisabledColor);
    FList->setPalette(palette);
    EnableGombok(Value);
}

// ---------------------------------------------------------------------------------------------------------
// The rows

void TVMTList_Frame::WriteRow(int Row, const TVMTItem* Item)
{
    // A pair whose values are not valid keeps its row and number but shows blanks in the other
    // columns, status included. AnyRowHoldsValue relies on those blanks. A null item blanks the
    // number as well.
    const bool valid = Item && Item->ValueOkValid();
    // Once the rows are numbered, a row keeps the number of its place until the next refill, so that no two
    // rows read the same.
    const QString texts[colCount] = {
        !Item            ? QString()
        : RowsNumbered() ? PairCaption(Row + 1)
                         : PairCaption(Item->NoIndex()),
        valid ? Format(QStringLiteral("%0.3f"), {Extended(Item->InputValue())}) : QString(),
        valid ? Item->InputDimStr() : QString(),
        valid ? Format(QStringLiteral("%0.3f"), {Extended(Item->OutputValue())}) : QString(),
        valid ? Item->OutputDimStr() : QString(),
        valid ? Item->Status() : QString(),
    };
    for (int column = 0; column < colCount; ++column) {
        QTableWidgetItem* cell = FList->item(Row, column);
        // Cells are made on the first write and reused later; setItem hands them to the table. The
        // flags leave out editing, in keeping with the list's edit triggers.
        if (!cell) {
            cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            FList->setItem(Row, column, cell);
        }
        cell->setText(texts[column]);
    }
}

// The new row is written first and then the numbers below it are moved on. With four numbered
// rows, an insert at index 2 shows the new row as 03 and turns the old 03 and 04 into 04 and 05.
void TVMTList_Frame::InsertRow(int Row, const TVMTItem* Item)
{
    FList->insertRow(Row);
    WriteRow(Row, Item);
    NumberOwnRows();
}

void TVMTList_Frame::FillList()
{
    // A change of the whole table shows the pairs' own numbers again (the table forgets its numbering); a view
    // bound after a numbering shows it.
    const int count = FVMTHolder ? FVMTHolder->GetTableSize() : 0;
    // Surplus rows go and missing ones are added, while the rest keep their cells and are
    // overwritten below. Without a holder the count is 0, so the loop does not touch the null
    // pointer.
    FList->setRowCount(count);
    for (int row = 0; row < count; ++row)
        WriteRow(row, FVMTHolder->GetItem(row));
    RefreshDelAllGombState();
    RefreshReadInPartNote();
}

TVMTItem* TVMTList_Frame::RowItem(int Row) const
{
    return FVMTHolder ? FVMTHolder->GetItem(Row) : nullptr;
}

// Looks at the texts in the list, not at the holder, so it is right only after the rows have been
// written. Ten rows with deleted values give false; a single pair of zeros gives true, because
// "0.000" is text too.
bool TVMTList_Frame::AnyRowHoldsValue() const
{
    for (int row = 0; row < FList->rowCount(); ++row) {
        const QTableWidgetItem* source = FList->item(row, colInput);
        const QTableWidgetItem* output = FList->item(row, colOutput);
        if ((source && !source->text().isEmpty()) || (output && !output->text().isEmpty()))
            return true;
    }
    return false;
}

// Qt does not promise the rows in any order. Callers rely on the sorting: first() must be the
// topmost row, and DeleteSelectedItems walks the list backwards.
QList<int> TVMTList_Frame::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : FList->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Send and Save share one condition: at least one row with a value. Rows without values are not
// enough.
void TVMTList_Frame::RefreshSendGombState()
{
    EnableSendAndSaveGomb(AnyRowHoldsValue());
}

// Any row will do here, even one without values, as long as deleting is permitted.
void TVMTList_Frame::RefreshDelAllGombState()
{
    EnableDelAllGomb(FList->rowCount() > 0 && FDeleteGombEnabled);
}

// Called after the user's edits and after a file load, once the holder has the new values, to tell
// the window that the table changed.
void TVMTList_Frame::Changed()
{
    // A table the user emptied whole holds nothing of a read cut short: what is typed into it is the user's.
    if (FVMTHolder && FVMTHolder->ReadInPart()) {
        bool holdsValue = false;
        // Stops at the first valid pair. If there is none, or the table has no pairs at all, the
        // mark of a partial read is dropped with -1, and it is dropped before the window's handler
        // runs, so the handler finds the table sendable.
        for (int i = 0; i < FVMTHolder->GetTableSize() && !holdsValue; ++i)
            holdsValue = FVMTHolder->GetItem(i)->ValueOkValid();
        if (!holdsValue)
            FVMTHolder->SetPairsReadInPart(-1);
    }
    if (OnVMTItemChange)
        OnVMTItemChange(this);
}

// Clears the statuses in the holder as one bracketed update and then in the cells, so the column
// is blank here however the holder reports the change.
void TVMTList_Frame::ClearAllItemsStatus()
{
    if (FVMTHolder) {
        FVMTHolder->BeginUpdate();
        for (int i = 0; i < FVMTHolder->GetTableSize(); ++i)
            FVMTHolder->GetItem(i)->SetStatus(QString());
        FVMTHolder->EndUpdate();
    }
    for (int row = 0; row < FList->rowCount(); ++row)
        if (QTableWidgetItem* cell = FList->item(row, colStatus))
            cell->setText(QString());
}

// Row counts from 1, as the user sees it: 3 selects the row at index 2. A number outside the list,
// or a frame that is hidden or disabled, leaves selection and focus as they were.
void TVMTList_Frame::SelectVMTItem(int Row)
{
    if (Row < 1 || Row > FList->rowCount() || !isEnabled() || !isVisible())
        return;
    FList->clearSelection();
    FList->setFocus();
    FList->selectRow(Row - 1);
    // Moves the current cell along without touching the selection just made. EditSelectedItem
    // prefers the current row, so it must not stay on the old one.
    FList->setCurrentCell(Row - 1, 0, QItemSelectionModel::NoUpdate);
}

// The leading :: is needed, as the member of the same name hides the free function. The row starts
// at -1, so that is what the caller gets if the check names no row.
bool TVMTList_Frame::CheckVMTTable(int& ErrorCode, int& ErrorRow) const
{
    Integer code = 0;
    Integer row = -1;
    const bool ok = ::CheckVMTTable(FVMTHolder, FLehetNullaKetOutElem, code, row);
    ErrorCode = code;
    ErrorRow = row;
    return ok;
}

// ---------------------------------------------------------------------------------------------------------
// Editing

bool TVMTList_Frame::EditPair(const QString& Name, Single& Source, Single& Output)
{
    // Source and Output are both the starting values and the result; they are written back on OK
    // alone, so after a cancel the caller's values are unchanged. The units come from the holder
    // without a check, so callers must make sure one is bound.
    TVMTEditForm* dialog = Create<TVMTEditForm>(this);
    dialog->SetSourceValue(Source);
    dialog->SetOutputValue(Output);
    dialog->SetSourceDim(FVMTHolder->InputDimStr());
    dialog->SetOutputDim(FVMTHolder->OutputDimStr());
    dialog->SetValuesPairName(Name);
    // A source beyond the device's range is refused where it is typed, not taken to be refused by the device.
    if (double low = 0, high = 0; OnSourceLimits && OnSourceLimits(low, high))
        dialog->SetSourceLimits(low, high);
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok) {
        Source = dialog->SourceValue();
        Output = dialog->OutputValue();
    }
    Free(dialog);
    return ok;
}

void TVMTList_Frame::ShowFullWarning()
{
    MessageDlg(tr("You can not add more items, reached the maximum number of items!"), mtWarning, {mbOK});
}

void TVMTList_Frame::EditSelectedItem()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || !FVMTHolder)
        return;
    // With several rows selected the current one is edited if it is among them, otherwise the
    // topmost. With rows 2, 5 and 7 selected, current row 5 gives 5 and current row 9 gives 2. The
    // menu item asks for a single row, but a double click comes here without that check.
    const int row = FList->currentRow() >= 0 && rows.contains(FList->currentRow()) ? FList->currentRow() : rows.first();
    TVMTItem* item = RowItem(row);
    if (!item)
        return;
    Single source = item->InputValue();
    Single output = item->OutputValue();
    if (!EditPair(Format(tr("No. %0.2d"), {row + 1}), source, output))
        return;
    // Only the holder is updated; the row in the list follows through OnItemChanged. The button
    // state is read from the list, so it is refreshed after this call.
    FVMTHolder->UpdateItem(row, source, FVMTHolder->InputDimStr(), output, FVMTHolder->OutputDimStr(), QString());
    RefreshSendGombState();
    Changed();
}

void TVMTList_Frame::AddNewItem()
{
    if (!FVMTHolder)
        return;
    if (FVMTHolder->TableIsFull()) {
        ShowFullWarning();
    } else {
        Single source = 0;
        Single output = 0;
        // The title shows the place the pair will get: with 5 pairs it reads "No. 06". A cancelled
        // dialog or an add the holder refuses leaves the table alone, and then the window is not
        // told of a change.
        if (EditPair(Format(tr("No. %0.2d"), {FVMTHolder->GetTableSize() + 1}), source, output)
            && FVMTHolder->AddNewItem(source, output, QString())) {
            RefreshSendGombState();
            Changed();
        }
    }
    RefreshDelAllGombState();
}

// Puts a pair before the topmost selected row. Without a selection there is no place to insert at,
// so the pair goes to the end through AddNewItem.
void TVMTList_Frame::InsertNewItem()
{
    const QList<int> rows = SelectedRows();
    if (!FVMTHolder || rows.isEmpty()) {
        AddNewItem();
        return;
    }
    if (FVMTHolder->TableIsFull()) {
        ShowFullWarning();
    } else {
        // With the rows at index 3 and 5 selected, the new pair goes to index 3, its title reads
        // "No. 04", and the former row there moves down. The renumbering afterwards makes the
        // numbers follow the places.
        const int row = rows.first();
        Single source = 0;
        Single output = 0;
        if (EditPair(Format(tr("No. %0.2d"), {row + 1}), source, output)
            && FVMTHolder->InsertNewItem(row, source, output, QString())) {
            RefreshSendGombState();
            ReNumbering();
            Changed();
        }
    }
    RefreshDelAllGombState();
}

// Empties the selected pairs but keeps them in the table, unlike DeleteSelectedItems. The rows are
// a copy of the selection, so events fired along the way cannot disturb the loop.
void TVMTList_Frame::DeleteSelectedItemsValue()
{
    if (!FVMTHolder)
        return;
    for (int row : SelectedRows())
        if (TVMTItem* item = RowItem(row)) {
            item->SetValueOkValid(false);
            Changed();
        }
    RefreshSendGombState();
    RefreshDelAllGombState();
}

void TVMTList_Frame::DeleteAllItemsValue()
{
    if (!FVMTHolder)
        return;
    // The table keeps its size. For a table read in part the last round matters: with 3 pairs, the
    // Changed() after the third finds no value left and drops the partial-read mark.
    for (int row = 0; row < FVMTHolder->GetTableSize(); ++row) {
        FVMTHolder->GetItem(row)->SetValueOkValid(false);
        Changed();
    }
    RefreshSendGombState();
    RefreshDelAllGombState();
}

void TVMTList_Frame::DeleteSelectedItems()
{
    if (!FVMTHolder)
        return;
    // From the top: after a deletion the row at the same position is the next one.
    const QList<int> rows = SelectedRows();
    // With rows 1 and 3 selected, 3 is deleted first and 1 is still in its place. The other way
    // round, the former row 3 would have slipped to 2.
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        if (RowItem(rows[i])) {
            FVMTHolder->DelItem(rows[i]);
            Changed();
        }
    }
    RefreshSendGombState();
    RefreshDelAllGombState();
}

void TVMTList_Frame::DeleteEmptyItems()
{
    if (!FVMTHolder)
        return;
    // The size before and after tells whether any pair was removed, so a table without empty pairs
    // is not reported as changed.
    const int before = FVMTHolder->GetTableSize();
    FVMTHolder->DelEmptyItems();
    if (FVMTHolder->GetTableSize() != before)
        Changed();
    RefreshSendGombState();
    RefreshDelAllGombState();
}

void TVMTList_Frame::SelectAll()
{
    FList->selectAll();
}

void TVMTList_Frame::DeSelectAll()
{
    FList->clearSelection();
}

// The selection is noted before it is cleared, since the loop needs the old one: of five rows with
// 0 and 1 selected, 2, 3 and 4 end up selected. The Rows flag widens each single index to its full
// row.
void TVMTList_Frame::SelectInvert()
{
    const QList<int> rows = SelectedRows();
    FList->clearSelection();
    for (int row = 0; row < FList->rowCount(); ++row)
        if (!rows.contains(row))
            FList->selectionModel()->select(FList->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The numbers do not change in this method: the holder answers through OnRowsNumbered, and
// NumberOwnRows then rewrites the column.
void TVMTList_Frame::ReNumbering()
{
    // Through the table, which numbers the rows of every view of it, this one's among them.
    if (FVMTHolder)
        FVMTHolder->NumberRows();
}

bool TVMTList_Frame::RowsNumbered() const
{
    return FVMTHolder && FVMTHolder->RowsNumbered();
}

// Writes the places 01, 02 and so on into the number column and leaves the pairs' own numbers in
// the holder untouched. Before the table has been numbered it does nothing, so it can be called
// after any insert or removal.
void TVMTList_Frame::NumberOwnRows()
{
    if (!RowsNumbered())
        return;
    for (int row = 0; row < FList->rowCount(); ++row)
        if (QTableWidgetItem* cell = FList->item(row, colNo))
            cell->setText(PairCaption(row + 1));
}

// Delete alone empties the selected pairs, Ctrl+Delete removes their rows. The shift state is
// compared as a whole, so Shift+Delete or Ctrl+Shift+Delete stay unhandled and go on to the list.
void TVMTList_Frame::KeyOnList(int Key, TShiftState Shift, bool& Handled)
{
    if (Key != Qt::Key_Delete)
        return;
    if (Shift == 0) {
        DeleteSelectedItemsValue();
        Handled = true;
    } else if (Shift == TShiftState(ssCtrl)) {
        DeleteSelectedItems();
        Handled = true;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Device and file commands

void TVMTList_Frame::VMT_LekerGombClick()
{
    if (!FVMTHolder)
        return;
    // The window can call the read off by clearing this; without a handler the read goes ahead.
    bool go = true;
    if (OnVMTGetQuery)
        OnVMTGetQuery(this, go);
    if (!go)
        return;
    // The old values are taken out before the device is asked, so a pair that the read does not
    // reach stays blank instead of passing off an old value as the device's.
    FVMTHolder->BeginUpdate();
    for (int i = 0; i < FVMTHolder->GetTableSize(); ++i)
        FVMTHolder->GetItem(i)->SetValueOkValid(false);
    FVMTHolder->EndUpdate();
    RefreshSendGombState();
    RefreshDelAllGombState();
    if (OnVMTGetButton)
        OnVMTGetButton(this);
}

// Prepares the table for the device and leaves the sending to the window. The preparation changes
// the table, so a table read in part is turned away before any of it.
void TVMTList_Frame::VMT_ElkuldGombClick()
{
    if (!FVMTHolder)
        return;
    // A table read in part keeps the rows the read left empty: the window refuses its Send and says why.
    if (FVMTHolder->ReadInPart()) {
        if (OnVMTSendButton)
            OnVMTSendButton(this);
        return;
    }
    // Empty pairs are removed for good, from the holder and not just from what is sent.
    FVMTHolder->DelEmptyItems();
    // The statuses go first: clearing them changes the table, which would show the pairs' own numbers again.
    ClearAllItemsStatus();
    // The rows are numbered; the pairs keep their numbers (the device takes them by their place).
    ReNumbering();
    // Asked again after the clean-up: if all pairs were empty, nothing is left and the window is
    // not called.
    if (FVMTHolder->GetTableSize() > 0 && OnVMTSendButton)
        OnVMTSendButton(this);
}

void TVMTList_Frame::VMT_DelAllGombClick()
{
    if (!FVMTHolder)
        return;
    // The window may clear this, and then the values here stay. Without a handler they are
    // emptied, but the rows remain.
    bool enabled = true;
    if (OnVMTDelAllButton)
        OnVMTDelAllButton(this, enabled);
    if (enabled)
        DeleteAllItemsValue();
}

// Lets the user pick a file, loads it into the bound holder and reports the outcome. Cancelling
// the dialog ends the command without a word, not even to OnVMTFileNotLoaded, as no file was
// tried.
void TVMTList_Frame::LoadFromFileClick()
{
    TFileDialogRequest request;
    request.Kind = fdkOpen;
    request.Title = tr(FFileDialogTexts.LoadTitle);
    request.Filter = tr(FFileDialogTexts.LoadFilter);
    request.DefaultExt = QStringLiteral("lin");
    if (!DialogService().FileDialog(request))
        return;
    const QString failed = tr("The file failed to load!\r\nCheck the file!");
    // Where the window tells its outcomes, a file that brought nothing says so there as well.
    const auto tellNotLoaded = [this, &request] {
        if (OnVMTFileNotLoaded)
            OnVMTFileNotLoaded(this, request.FileName);
    };
    if (!FVMTHolder) {
        MessageDlg(failed, mtWarning, {mbOK});
        tellNotLoaded();
        return;
    }
    // The loader gets the holder for this one call and gives it back right after, so it keeps no
    // pointer to a table that may later be replaced or destroyed.
    FVMTSaveLoaders->SetSavingVMTHolder(FVMTHolder);
    FVMTSaveLoaders->SetDeviceInfo(FDeviceInfo);
    // A result above 0 means that pairs were loaded. The error code is looked at in either case,
    // since a load can succeed and still leave a warning such as SLE_NotATable.
    const Integer loaded = FVMTSaveLoaders->LoadFromFile(request.FileName);
    const Integer error = FVMTSaveLoaders->LastErrorCodeATLoad();
    FVMTSaveLoaders->SetSavingVMTHolder(nullptr);
    if (loaded > 0) {
        // The file's table is whole: nothing of a read cut short is left in it.
        FVMTHolder->SetPairsReadInPart(-1);
        RefreshSendGombState();
        Changed();
        TellLoaded(request.FileName);
        if (error == SLE_NotATable)
            MessageDlg(tr("The values of the file's pairs do not rise!\r\nCorrect the table before it is sent."),
                       mtWarning, {mbOK});
    } else if (error == SLE_UnitNotConvertible) {
        const TVMTSaveAndLoader::TLoadUnits& units = FVMTSaveLoaders->LastLoadUnits();
        const QString reason =
            units.RefusedInput
                ? tr("The file \"%1\" holds its source values in the unit \"%2\", which does not convert into the "
                     "device's unit \"%3\"; nothing was loaded.")
                : tr("The file \"%1\" holds its output values in the unit \"%2\", which does not convert into the "
                     "device's unit \"%3\"; nothing was loaded.");
        // The three values go in with a single arg() call. In a chain of calls, a file name
        // containing "%2" would have that part replaced by the unit.
        MessageDlg(failed + QStringLiteral("\r\n") + reason.arg(request.FileName, units.RefusedFrom, units.RefusedTo),
                   mtWarning, {mbOK});
    } else if (error == SLE_TooManyEntries && FVMTSaveLoaders->LastLoadProblem() == TFileProblem::None) {
        // Applies when the loader recorded no problem with the file itself. If it did, the general
        // branch below reports that problem instead.
        MessageDlg(failed + QStringLiteral("\r\n")
                       + tr("The file \"%1\" holds more pairs than the table can take!").arg(request.FileName),
                   mtWarning, {mbOK});
    } else if (error != 0 && error != SLE_DeviceMismatch && error != SLE_LoadCancelled) {
        // A refused device mismatch, or a load stopped, is the user's own answer: nothing more is said. Any
        // other failure names the file and what was wrong with it.
        MessageDlg(failed + QStringLiteral("\r\n") + FVMTSaveLoaders->LastLoadFailureLine(request.FileName, tr("a linearisation table file")),
                   mtWarning, {mbOK});
    }
    // Runs after each failed outcome, including a refused mismatch and a cancelled load, where it
    // is the only sign the window gets.
    if (loaded <= 0)
        tellNotLoaded();
}

void TVMTList_Frame::TellLoaded(const QString& FileName)
{
    // A copy, because the text may be built long after this call, when another load could have
    // replaced the loader's units.
    const TVMTSaveAndLoader::TLoadUnits units = FVMTSaveLoaders->LastLoadUnits();
    // The message is passed as a function and not as a finished text, so whoever keeps it can
    // build it again in the language then chosen. It captures its values by copy and does not need
    // the frame to be alive.
    std::function<QString()> outcome = [FileName, units] {
        QString text = tr("The linearisation table of the file \"%1\" was loaded into the window, not yet into the "
                          "device.")
                           .arg(FileName);
        // An empty source unit means that no conversion took place, and the sentence is left out.
        // Source and output are judged separately, so the message can have one, two or three
        // sentences.
        if (!units.InputFrom.isEmpty())
            text += QLatin1Char(' ')
                    + tr("Its source values were converted from \"%1\" into the device's unit \"%2\".")
                          .arg(units.InputFrom, units.InputTo);
        if (!units.OutputFrom.isEmpty())
            text += QLatin1Char(' ')
                    + tr("Its output values were converted from \"%1\" into the device's unit \"%2\".")
                          .arg(units.OutputFrom, units.OutputTo);
        return text;
    };
    if (OnVMTFileLoaded)
        OnVMTFileLoaded(this, std::move(outcome));
    else
        MessageDlg(outcome(), mtInformation, {mbOK});
}

// Saves the bound table under a name from the dialog. Each way out of the loop is a break and not
// a return, so the loader's holder is reset at the end in every case.
void TVMTList_Frame::SaveToFileClick()
{
    if (!FVMTHolder)
        return;
    FVMTSaveLoaders->SetSavingVMTHolder(FVMTHolder);
    FVMTSaveLoaders->SetDeviceInfo(FDeviceInfo);
    // Another round comes only when the user declines to overwrite a file: the dialog opens again
    // for a different name. Cancelling the dialog ends the command.
    for (;;) {
        TFileDialogRequest request;
        request.Kind = fdkSave;
        request.Title = tr(FFileDialogTexts.SaveTitle);
        request.Filter = tr(FFileDialogTexts.SaveFilter);
        request.DefaultExt = QStringLiteral("lin");
        if (!DialogService().FileDialog(request))
            break;
        // The chosen filter decides the format, counted from 1, so 2 is the csv entry. What was
        // typed as the last extension is replaced: "pump.v2.txt" becomes "pump.v2.lin" with the
        // first filter and "pump.v2.csv" with the second.
        const QString ext = request.FilterIndex == 2 ? QStringLiteral(".csv") : QStringLiteral(".lin");
        const QFileInfo info(request.FileName);
        const QString name = info.dir().filePath(info.completeBaseName() + ext);
        // Asked for the final name, since the replaced extension can lead to another file than the
        // one picked in the dialog.
        if (QFileInfo::exists(name)) {
            if (MessageDlg(OverwriteFileQuestion(name), mtWarning, {mbYes, mbCancel}) != mrYes)
                continue;
            FVMTSaveLoaders->SaveToFile(name, true);
        } else {
            FVMTSaveLoaders->SaveToFile(name, false);
        }
        // Without a word a failed save would look like one that worked, and one that worked like one not done.
        if (FVMTSaveLoaders->LastErrorCodeATSave() != SLE_NoError)
            MessageDlg(FVMTSaveLoaders->LastSaveFailureLine(name), mtError, {mbOK});
        else if (OnVMTFileSaved)
            OnVMTFileSaved(this, name);
        else
            MessageDlg(FileSavedLine(name), mtInformation, {mbOK});
        break;
    }
    FVMTSaveLoaders->SetSavingVMTHolder(nullptr);
}

// Gives null for an unknown name. UpdateMenuState uses the result without a check, so its names
// must match those given in the constructor.
QAction* TVMTList_Frame::MenuAction(const QString& Name) const
{
    return FMenu->findChild<QAction*>(Name);
}

// Sets each item from the rows, the selection and the holder. Since the list's keys are the same
// actions, this also decides which keys work.
void TVMTList_Frame::UpdateMenuState()
{
    const bool rows = FList->rowCount() > 0;
    const bool canAdd = FVMTHolder && !FVMTHolder->TableIsFull();
    MenuAction(QStringLiteral("AddNewVMTItem1"))->setEnabled(canAdd);
    MenuAction(QStringLiteral("InsertNewVMTItem1"))->setEnabled(canAdd);
    for (const char* name :
         {"SelectAll1", "DeSelectAll1", "SelectInvert1", "ReNumbering1", "SendVMTitemstothedevice1", "Savetofile1",
          "DeleteItemValue1", "DeleteItem1", "DeleteAllItemValue1", "AllEmptyItemsDel1"})
        MenuAction(QString::fromLatin1(name))->setEnabled(rows);
    // Exactly one row must be selected, as the dialog edits a single pair.
    MenuAction(QStringLiteral("EditVMTItem1"))->setEnabled(rows && SelectedRows().size() == 1);
    MenuAction(QStringLiteral("GetVMTitemsfromthedevice1"))->setEnabled(FGombokEnabled);
    MenuAction(QStringLiteral("Loadfromfile1"))->setEnabled(FGombokEnabled);
    MenuAction(QStringLiteral("Delallfromdevice1"))->setEnabled(FGombokEnabled && FDeleteGombEnabled);
    // Comes after the loop over the row-dependent items, because it has to overrule what the loop
    // set for Send and Save.
    if (!FGombokEnabled) {
        MenuAction(QStringLiteral("SendVMTitemstothedevice1"))->setEnabled(false);
        MenuAction(QStringLiteral("Savetofile1"))->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------------------

TVMT_Frame::TVMT_Frame(TComponent* AOwner, QWidget* Parent) : TVMTList_Frame(AOwner, Parent)
{
    // The panel becomes a child of the list area, so hiding that area hides the buttons too.
    setObjectName(QStringLiteral("VMT_Frm"));
    FButtons = MakeVMTButtonPanel(ListArea(), Texts());
    // Position 0 puts the panel to the left of the list. The cast holds because the base
    // constructor gives the list area a QHBoxLayout, and insertWidget is not available on a plain
    // QLayout.
    static_cast<QHBoxLayout*>(ListArea()->layout())->insertWidget(0, FButtons.Panel);
    ConnectVMTButtonPanel(this, FButtons);
}

void TVMT_Frame::EnableSendAndSaveGomb(bool Value)
{
    FButtons.VMT_ElkuldGomb->setEnabled(Value);
    FButtons.VMT_MentesGomb->setEnabled(Value);
}

void TVMT_Frame::EnableDelAllGomb(bool Value)
{
    FButtons.VMT_DelAllGomb->setEnabled(Value);
}

// Switching on is not the same for all buttons: Get and Load follow Value, Delete follows its
// permission, and Send and Save follow whether a row holds a value. Switching off greys all five.
void TVMT_Frame::EnableGombok(bool Value)
{
    FButtons.VMT_LekerGomb->setEnabled(Value);
    FButtons.VMT_BetoltGomb->setEnabled(Value);
    if (Value) {
        EnableDelAllGomb(DelAllGombEnabled());
        RefreshSendGombState();
    } else {
        FButtons.VMT_ElkuldGomb->setEnabled(false);
        FButtons.VMT_MentesGomb->setEnabled(false);
        FButtons.VMT_DelAllGomb->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------------------

QComboBox* TVMTList_Frame::InsertLinearizationSwitch()
{
    // Adds the choice above the rest of the frame and returns the box, which belongs to its group.
    // The caller connects it; no handler is attached here.
    auto* group = new QGroupBox(this);
    FTexts.Set(group, &QGroupBox::setTitle, QT_TR_NOOP("Linearization:"));
    group->setObjectName(QStringLiteral("LinearizalasGroupBox"));
    auto* row = new QHBoxLayout(group);
    auto* choice = new QComboBox(group);
    choice->setObjectName(QStringLiteral("LinearizalasEnabled_Combobox"));
    // Filled again on a language switch: the choice stays, and the user's choice handlers (activated)
    // hear nothing of it.
    FTexts.SetList(choice, "items", {QT_TR_NOOP("Linearization off"), QT_TR_NOOP("Linearization on")},
                   [choice](const QStringList& Texts) {
                       // Read before clear(), which resets it to -1. It must also be set again
                       // after filling, since a combo box picks its first entry by itself when
                       // entries are added to an empty one.
                       const int index = choice->currentIndex();
                       const QSignalBlocker quiet(choice);
                       choice->clear();
                       choice->addItems(Texts);
                       choice->setCurrentIndex(index);
                   });
    // Neither off nor on is shown until the user or SetLinearizalas_ItemIndex chooses.
    choice->setCurrentIndex(-1);
    // As wide as its longest entry in the language now chosen, not in the one it was first shown in.
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(choice);
    row->addStretch(1);
    FrameLayout()->insertWidget(0, group);
    return choice;
}

TVMTOnOffList_Frame::TVMTOnOffList_Frame(TComponent* AOwner, QWidget* Parent) : TVMTList_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMTOnOffList_Frame"));
    FSwitch = InsertLinearizationSwitch();
    // The activated signal comes from the user's choice and not from setCurrentIndex, so setting
    // the index in code does not run this handler.
    connect(FSwitch, &QComboBox::activated, this, [this] { Linearizalas_ComboBoxChange(); });
}

// Just stores the flags. They take effect at the next ApplyChoice, so they should be set before
// the index.
void TVMTOnOffList_Frame::SetDisabledSettings(TDisabledSettings Value)
{
    FDisabledSettings = Value;
}

Integer TVMTOnOffList_Frame::Linearizalas_ItemIndex() const
{
    return FSwitch->currentIndex();
}

bool TVMTOnOffList_Frame::Linearizalas_Enabled() const
{
    return FSwitch->isEnabled();
}

// Concerns the choice box itself; whether the table is usable is a separate state, kept by
// SetVMTEnabled.
void TVMTOnOffList_Frame::SetLinearizalas_Enabled(bool Value)
{
    FSwitch->setEnabled(Value);
}

// Index 1 means on; 0 and -1 both count as off, so a table without a choice is hidden or disabled
// like one switched off. The two flags are independent and may both be set.
void TVMTOnOffList_Frame::ApplyChoice(Integer Index)
{
    if (FDisabledSettings & dset_Visible)
        ListArea()->setVisible(Index == 1);
    if (FDisabledSettings & dset_Enabled)
        SetVMTEnabled(Index == 1);
}

void TVMTOnOffList_Frame::Linearizalas_ComboBoxChange()
{
    // The list is brought into line first, so both handlers find the frame in its new state.
    const Integer index = FSwitch->currentIndex();
    ApplyChoice(index);
    if (OnChangeLinItemIndex)
        OnChangeLinItemIndex(this, index);
    if (!FEventChangeDisabled && OnChange)
        OnChange(this, 47, 1, Single(index));
}

// Sets the choice from code. The index is checked against the entries: 0 and 1 are taken, while 2
// or -5 become -1. OnChangeLinItemIndex is told of the result, but OnChange is not called, as that
// one reports what the user chose.
void TVMTOnOffList_Frame::SetLinearizalas_ItemIndex(Integer Value)
{
    FEventChangeDisabled = true;
    FSwitch->setCurrentIndex(Value >= 0 && Value < FSwitch->count() ? Value : -1);
    // Uses the index that the box really took and not Value, so a rejected value switches the
    // table off.
    ApplyChoice(FSwitch->currentIndex());
    FEventChangeDisabled = false;
    if (OnChangeLinItemIndex)
        OnChangeLinItemIndex(this, FSwitch->currentIndex());
}

// ---------------------------------------------------------------------------------------------------------

TVMTOnOffWithRightPanel::TVMTOnOffWithRightPanel(TComponent* AOwner, QWidget* Parent)
    : TVMTOnOffList_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMTOnOffFrm"));
    FButtons = MakeVMTButtonPanel(ListArea(), Texts());
    // Added after the list, and so to its right; a plain addWidget is enough for the end of the
    // layout.
    ListArea()->layout()->addWidget(FButtons.Panel);
    ConnectVMTButtonPanel(this, FButtons);
}

void TVMTOnOffWithRightPanel::EnableSendAndSaveGomb(bool Value)
{
    // RefreshSendGombState also runs when the holder's data changes while the table is switched
    // off. Without the check on VMTEnabled() such a change would bring the buttons back to life.
    FButtons.VMT_ElkuldGomb->setEnabled(Value && VMTEnabled());
    FButtons.VMT_MentesGomb->setEnabled(Value && VMTEnabled());
}

void TVMTOnOffWithRightPanel::EnableDelAllGomb(bool Value)
{
    FButtons.VMT_DelAllGomb->setEnabled(Value && VMTEnabled());
}

void TVMTOnOffWithRightPanel::EnableGombok(bool Value)
{
    FButtons.VMT_LekerGomb->setEnabled(Value);
    FButtons.VMT_BetoltGomb->setEnabled(Value);
    // Both calls end in the methods above, so for Send, Save and Delete the check on VMTEnabled()
    // applies here as well.
    if (Value) {
        EnableDelAllGomb(DelAllGombEnabled());
        RefreshSendGombState();
    } else {
        FButtons.VMT_ElkuldGomb->setEnabled(false);
        FButtons.VMT_MentesGomb->setEnabled(false);
        FButtons.VMT_DelAllGomb->setEnabled(false);
    }
}
