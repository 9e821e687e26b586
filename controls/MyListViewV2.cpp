/*
 * Draws a table list whose rows live elsewhere and lets the user edit it through a popup menu. The
 * Qt model stores no texts: it reports the view's row count and columns, and a row's texts come
 * from OwnerDataFetch, while the delegate hands painting back to PaintCell, which keeps the last
 * fetched row. A change in the data therefore has to reach Invalidate, InvalidateRow or a row
 * count call, or old texts go on being drawn. Menu entries are found by a number stored with the
 * action, and clicks, shortcuts and calls from code meet in EditModeMenuItemClick. Edit mode
 * decides which menu opens and whether several rows can be selected. The last class ties this to a
 * bound model: it shows the model's rows, enables entries after its state and fits the columns to
 * the texts.
 */
#include "controls/MyListViewV2.h"

#include "platform/SysUtils.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

// ---------------------------------------------------------------------------------------------------------
// The model the Qt view draws from: as many rows as the view says, the texts fetched from the view.
class TEditListModel : public QAbstractTableModel
{
public:
    // The view is also the QObject parent, so Qt deletes the model together with the view.
    explicit TEditListModel(TCustomEditListView* View) : QAbstractTableModel(View), FView(View) {}

    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : FView->FRowCount; }
    int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : FView->FColumns.size(); }
    // Fetches the whole row for one text and bypasses the painting cache. The delegate does not
    // come through here; it paints from PaintCell.
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (Role != Qt::DisplayRole || !Index.isValid())
            return {};
        return FView->FetchRow(Index.row()).Text(Index.column());
    }
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Orientation != Qt::Horizontal || Section < 0 || Section >= FView->FColumns.size())
            return {};
        if (Role == Qt::DisplayRole)
            return FView->FColumns[Section].Caption;
        if (Role == Qt::TextAlignmentRole)
            return QVariant::fromValue(FView->FColumns[Section].Alignment | Qt::AlignVCenter);
        return {};
    }
    // A column's caption set from outside (a language switch): the columns are laid out again, so that the
    // new caption shows whole.
    bool setHeaderData(int Section, Qt::Orientation Orientation, const QVariant& Value, int Role) override
    {
        if (Orientation != Qt::Horizontal || Section < 0 || Section >= FView->FColumns.size()
            || (Role != Qt::DisplayRole && Role != Qt::EditRole))
            return false;
        // Stored before the signal, so that whoever reads the header in answer to it gets the new
        // caption.
        FView->FColumns[Section].Caption = Value.toString();
        emit headerDataChanged(Orientation, Section, Section);
        FView->ApplyColumns();
        return true;
    }
    // Without the editable flag Qt opens no cell editor; editing goes through EditItem.
    Qt::ItemFlags flags(const QModelIndex& Index) const override
    {
        return Index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Change has to alter the row count or columns between the two calls. A reset makes the
    // attached view drop its selection and current row, which the insert and remove calls below
    // avoid.
    void Reset(const std::function<void()>& Change)
    {
        beginResetModel();
        Change();
        endResetModel();
    }
    // Needs at least one row and one column: without columns the second index would be built for
    // column -1 and be invalid. The callers check this first.
    void RowsChanged(int First, int Last) { emit dataChanged(index(First, 0), index(Last, columnCount({}) - 1)); }
    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginMoveColumns;
    using QAbstractTableModel::beginRemoveColumns;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endMoveColumns;
    using QAbstractTableModel::endRemoveColumns;
    using QAbstractTableModel::endRemoveRows;

private:
    TCustomEditListView* FView;
};

namespace {

class TEditListDelegate : public QStyledItemDelegate
{
public:
    explicit TEditListDelegate(TCustomEditListView* View) : QStyledItemDelegate(View), FView(View) {}
    // The selection and focus flags in Option are not used; PaintCell works them out from the view
    // itself.
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        FView->PaintCell(Painter, Option.rect, Index.row(), Index.column());
    }

private:
    TCustomEditListView* FView;
};

// Packs the font's four flags into one set of bits, so a bold italic font gives fsBold | fsItalic.
// PaintCell unpacks them again after the drawing hook has had its say.
TFontStyles FontStylesOf(const QFont& Font)
{
    TFontStyles s = 0;
    if (Font.bold())
        s |= fsBold;
    if (Font.italic())
        s |= fsItalic;
    if (Font.underline())
        s |= fsUnderline;
    if (Font.strikeOut())
        s |= fsStrikeOut;
    return s;
}

// A colour of clNone leaves what is already in State, so styles can be laid over one another: a
// focused style without a text colour keeps the selected style's text colour. The text style is
// not applied here.
void ApplyStyle(const TBaseStyleColorSettings* Style, TCellDrawState& State)
{
    if (Style->Color() != clNone)
        State.BrushColor = Style->Color();
    if (Style->BorderColor() != clNone)
        State.PenColor = Style->BorderColor();
    if (Style->TextColor() != clNone)
        State.FontColor = Style->TextColor();
}

// Names of the dynamic properties on the actions: the first holds the entry's tag, the second
// marks an entry whose click is already connected.
const char* const TagProperty = "taroxMenuTag";
const char* const BoundProperty = "taroxMenuBound";

// Goes depth first: an entry is listed before the entries of its submenu. A null menu adds
// nothing.
void CollectActions(const QMenu* Menu, QList<QAction*>& Out)
{
    if (!Menu)
        return;
    for (QAction* a : Menu->actions()) {
        Out.append(a);
        if (a->menu())
            CollectActions(a->menu(), Out);
    }
}

} // namespace

// Gives 0 for a null action and for one without the property, so 0 means "not tagged" to the
// callers.
int MenuItemTag(const QAction* Action)
{
    return Action ? Action->property(TagProperty).toInt() : 0;
}

// ---------------------------------------------------------------------------------------------------------
TPersistent* TBaseStyleColorSettings::GetOwner()
{
    return FOwnerView;
}

// An equal value ends here without any notice. Otherwise the view is told before OnChanged runs,
// so a handler finds the view already brought up to date.
void TBaseStyleColorSettings::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    if (FOwnerView)
        FOwnerView->StyleColorChanged(this, 1);
    if (OnChanged)
        OnChanged(this, tbsColor);
}

void TBaseStyleColorSettings::SetTextColor(TColor Value)
{
    if (FTextColor == Value)
        return;
    FTextColor = Value;
    if (FOwnerView)
        FOwnerView->StyleColorChanged(this, 2);
    if (OnChanged)
        OnChanged(this, tbsTextColor);
}

void TBaseStyleColorSettings::SetTextStyle(TFontStyles Value)
{
    if (FTextStyle == Value)
        return;
    FTextStyle = Value;
    if (FOwnerView)
        FOwnerView->StyleTextStyleChanged(this);
    if (OnChanged)
        OnChanged(this, tbsTextStyle);
}

void TBaseStyleColorSettings::SetBorderColor(TColor Value)
{
    if (FBorderColor == Value)
        return;
    FBorderColor = Value;
    if (FOwnerView)
        FOwnerView->StyleColorChanged(this, 4);
    if (OnChanged)
        OnChanged(this, tbsBorderColor);
}

// Column 0 is the caption and column n is sub-item n - 1, so column 3 reads SubItems[2]. A row
// with fewer sub-items than columns gives empty texts instead of reading past the list.
QString TListRow::Text(int Column) const
{
    if (Column == 0)
        return Caption;
    return Column - 1 < SubItems.size() ? SubItems[Column - 1] : QString();
}

// Cuts a text that is too wide and puts dots in place of its last characters. With letters 10
// pixels wide and a Width of 65, "Temperature" measures 110; six letters take 60 and a seventh
// would need 70, so "Temper" becomes "Tem...". Three fitting letters leave one and two dots, two
// leave one and one dot, and a single letter stands without dots.
QString ShortenCellText(const QFontMetrics& Metrics, const QString& Text, int Width)
{
    if (Metrics.horizontalAdvance(Text) <= Width)
        return Text;
    int n = 0;
    while (n < Text.size() && Metrics.horizontalAdvance(Text.left(n + 1)) < Width)
        ++n;
    QString prefix = Text.left(n);
    if (prefix.size() >= 4)
        prefix = prefix.left(prefix.size() - 3) + QStringLiteral("...");
    else if (prefix.size() == 3)
        prefix = prefix.left(1) + QStringLiteral("..");
    else if (prefix.size() == 2)
        prefix = prefix.left(1) + QLatin1Char('.');
    return prefix;
}

// ---------------------------------------------------------------------------------------------------------
TCustomEditListView::TCustomEditListView(TComponent* AOwner, QWidget* Parent) : TControlEx<QTableView>(AOwner, Parent)
{
    // The model is set first: setModel also creates the selection model that the selection methods
    // work on.
    FModel = new TEditListModel(this);
    setModel(FModel);
    setItemDelegate(new TEditListDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // SelCount and SelectedRow rely on whole rows being selected.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font's height plus 4 pixels: a font 15 pixels high gives rows of 19.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // This policy makes Qt call contextMenuEvent, where the menu is chosen and refreshed.
    setContextMenuPolicy(Qt::DefaultContextMenu);

    // The five styles are created before the first colour is set, because a colour setter calls
    // back into StyleColorChanged, which compares against these fields.
    FStyleEnabled = Create<TStyleEnabledDisabledColorSettings>(this);
    FStyleDisabled = Create<TStyleEnabledDisabledColorSettings>(this);
    FStyleSelected = Create<TStyleGeneralColorSettings>(this);
    FStyleFocused = Create<TStyleGeneralColorSettings>(this);
    FStyleNotFocused = Create<TStyleGeneralColorSettings>(this);
    FStyleEnabled->SetColor(clWindow);
    FStyleEnabled->SetTextColor(clWindowText);
    FStyleDisabled->SetColor(clBtnFace);
    FStyleDisabled->SetTextColor(clGrayText);
    for (TStyleGeneralColorSettings* s : {FStyleSelected, FStyleFocused}) {
        s->SetColor(clActiveCaption);
        s->SetTextColor(clCaptionText);
        s->SetBorderColor(clActiveCaption);
    }
    FStyleNotFocused->SetColor(clGray);
    FStyleNotFocused->SetTextColor(clWindowText);
    FStyleNotFocused->SetBorderColor(clGray);
    ApplySelectionMode();
    UpdateEnabledColor();
}

TCustomEditListView::~TCustomEditListView()
{
    // Only the menu the view made itself is deleted; one set from outside belongs to whoever made
    // it.
    if (FOwnEditMenu)
        delete FOwnEditMenu.data();
    for (TBaseStyleColorSettings* s : std::initializer_list<TBaseStyleColorSettings*>{
             FStyleEnabled, FStyleDisabled, FStyleSelected, FStyleFocused, FStyleNotFocused})
        Free(s);
}

void TCustomEditListView::SetItemsCount(int Count)
{
    // Rows come and go at the end, so the remaining rows keep their selection and the current row stays.
    Count = std::max(0, Count);
    // Going from 10 rows to 7 removes three rows from row 7 on; going from 7 to 10 inserts three
    // at the end.
    if (Count > FRowCount)
        InsertRows(FRowCount, Count - FRowCount);
    else if (Count < FRowCount)
        RemoveRows(Count, FRowCount - Count);
    // Dropped even when the count stays the same, since the rows' contents may have changed.
    FCachedRow = -1;
}

void TCustomEditListView::InsertRows(int At, int Count)
{
    // A position outside the list is moved to its nearest end: inserting at 12 in a list of 10
    // rows appends.
    At = std::clamp(At, 0, FRowCount);
    if (Count <= 0)
        return;
    FCachedRow = -1;
    // Qt wants the first and last new row, both included: 3 rows at position 4 are announced as 4
    // to 6. The count has to change between the two calls, as Qt compares the model before and
    // after.
    FModel->beginInsertRows(QModelIndex(), At, At + Count - 1);
    FRowCount += Count;
    FModel->endInsertRows();
}

void TCustomEditListView::RemoveRows(int At, int Count)
{
    // Unlike InsertRows this does not adjust the range: with 10 rows, removing 3 from row 8
    // reaches 11 and nothing is removed.
    if (At < 0 || Count <= 0 || At + Count > FRowCount)
        return;
    FCachedRow = -1;
    FModel->beginRemoveRows(QModelIndex(), At, At + Count - 1);
    FRowCount -= Count;
    FModel->endRemoveRows();
}

void TCustomEditListView::Invalidate()
{
    // Has to come before the early return below: the pending paint must fetch the row again even
    // though the change was already reported.
    FCachedRow = -1;
    // Reported and asked to repaint since the last paint: the whole view is still waiting to be painted.
    if (FAllRowsChangedReported)
        return;
    FAllRowsChangedReported = true;
    if (FRowCount > 0 && !FColumns.isEmpty())
        FModel->RowsChanged(0, FRowCount - 1);
    viewport()->update();
}

void TCustomEditListView::paintEvent(QPaintEvent* Event)
{
    // Cleared before painting, so that an Invalidate called while painting is reported afresh and
    // leads to another paint.
    FAllRowsChangedReported = false;
    TControlEx<QTableView>::paintEvent(Event);
}

void TCustomEditListView::InvalidateRow(int Row)
{
    // There is a single cached row, so it is dropped without checking whether it is the one named.
    FCachedRow = -1;
    if (Row >= 0 && Row < FRowCount && !FColumns.isEmpty())
        FModel->RowsChanged(Row, Row);
}

// A row outside the list comes back as a newly made TListRow, without asking OwnerDataFetch.
TListRow TCustomEditListView::FetchRow(int Row) const
{
    TListRow row;
    if (Row >= 0 && Row < FRowCount)
        OwnerDataFetch(Row, row);
    return row;
}

bool TCustomEditListView::RowSelected(int Row) const
{
    return Row >= 0 && Row < FRowCount && selectionModel()->isRowSelected(Row, QModelIndex());
}

// Adds the row to the selection or takes it out; other rows keep their state and the current row
// does not move. It works on the selection model directly, which the view's single selection mode
// does not restrict, so a caller wanting one row alone calls DeSelectAll first.
void TCustomEditListView::SetRowSelected(int Row, bool Value)
{
    if (Row < 0 || Row >= FRowCount || FColumns.isEmpty() || RowSelected(Row) == Value)
        return;
    selectionModel()->select(FModel->index(Row, 0),
                             (Value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                 | QItemSelectionModel::Rows);
}

int TCustomEditListView::SelCount() const
{
    // Whole rows are selected, so the ranges' heights count them without listing every row.
    int count = 0;
    // Rows 2 to 4 and row 7 make two ranges, counted as 3 + 1 = 4.
    for (const QItemSelectionRange& r : selectionModel()->selection())
        count += r.height();
    return count;
}

bool TCustomEditListView::HasSelection() const
{
    return selectionModel()->hasSelection();
}

// The ranges come in no promised order, so the smallest top row is searched for. The result is -1
// when nothing is selected.
int TCustomEditListView::SelectedRow() const
{
    int best = -1;
    for (const QItemSelectionRange& r : selectionModel()->selection())
        if (best < 0 || r.top() < best)
            best = r.top();
    return best;
}

// This is Qt's current row, whether or not it is selected and whether or not the view has the
// keyboard focus.
int TCustomEditListView::FocusedRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TCustomEditListView::SetFocusedRow(int Row)
{
    if (Row < 0 || Row >= FRowCount || FColumns.isEmpty()) {
        // A row outside the list leaves the view without a current row. NoUpdate keeps the
        // selection as it is, here and below.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(FModel->index(Row, 0), QItemSelectionModel::NoUpdate);
}

void TCustomEditListView::MakeRowVisible(int Row)
{
    if (Row >= 0 && Row < FRowCount && !FColumns.isEmpty())
        scrollTo(FModel->index(Row, 0));
}

void TCustomEditListView::SetMultiSelect(bool Value)
{
    FMultiSelect = Value;
    ApplySelectionMode();
}

// Changes the drawing only: the selection still covers whole rows, but with Value false PaintCell
// highlights just the first column.
void TCustomEditListView::SetRowSelect(bool Value)
{
    FRowSelect = Value;
    viewport()->update();
}

void TCustomEditListView::SetHideSelection(bool Value)
{
    FHideSelection = Value;
    viewport()->update();
}

void TCustomEditListView::ApplySelectionMode()
{
    setSelectionMode(FMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TCustomEditListView::SelectAll()
{
    if (FRowCount == 0 || FColumns.isEmpty())
        return;
    // One range over the first column is enough; the Rows flag widens it to the other columns.
    selectionModel()->select(QItemSelection(FModel->index(0, 0), FModel->index(FRowCount - 1, 0)),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TCustomEditListView::DeSelectAll()
{
    selectionModel()->clearSelection();
}

void TCustomEditListView::SelectInvert()
{
    if (FRowCount == 0 || FColumns.isEmpty())
        return;
    // Toggle turns the state of the rows around in one step: with 2 of 10 rows selected, the other
    // 8 are selected afterwards.
    selectionModel()->select(QItemSelection(FModel->index(0, 0), FModel->index(FRowCount - 1, 0)),
                             QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

// ---- columns
int TCustomEditListView::FindColumnByTag(int Tag) const
{
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Tag == Tag)
            return i;
    return -1;
}

// The pointer leads into FColumns, so use it at once: adding, moving or removing a column can make
// it invalid. The result is null for an unknown tag.
TListColumn* TCustomEditListView::ColumnByTag(int Tag)
{
    const int i = FindColumnByTag(Tag);
    return i < 0 ? nullptr : &FColumns[i];
}

// A tag stands for one column. If it exists already, the column is at most moved to Index, its
// caption and widths stay, and the result is -1. Otherwise the result is the new column's
// position.
int TCustomEditListView::AddColumn(int Tag, const QString& Caption, int Index, bool AutoSize, int MinWidth, int Width)
{
    const int existing = FindColumnByTag(Tag);
    if (existing >= 0) {
        if (Index != -1)
            MoveColumn(existing, Index);
        return -1;
    }
    TListColumn c;
    c.Tag = Tag;
    c.Caption = Caption;
    c.AutoSize = AutoSize;
    c.MinWidth = MinWidth;
    c.Width = Width;
    const int at = FColumns.size();
    FModel->beginInsertColumns(QModelIndex(), at, at);
    FColumns.append(c);
    FModel->endInsertColumns();
    int result = at;
    // The column is appended first and then moved: with three columns and Index 1 it starts at 3,
    // goes to 1, and 1 is returned. An Index beyond the last column leaves it at the end.
    if (Index != -1 && Index < FColumns.size()) {
        MoveColumn(at, Index);
        result = Index;
    }
    ApplyColumns();
    return result;
}

int TCustomEditListView::AddTranslatedColumn(int Tag, const char* Source, int Index, bool AutoSize, int MinWidth,
                                             int Width)
{
    // The column is added with the translated caption. The English is stored afterwards, and only
    // for a column that is really new, so that changeEvent can translate it again.
    const int added = AddColumn(Tag, QCoreApplication::translate("QObject", Source), Index, AutoSize, MinWidth, Width);
    if (TListColumn* column = ColumnByTag(Tag); column && added >= 0)
        column->Source = Source;
    return added;
}

void TCustomEditListView::changeEvent(QEvent* Event)
{
    TControlEx<QTableView>::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange)
        return;
    // A switch finds a caption's English by its translation, which two columns may share: the columns that
    // know their English take it from there.
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Source) {
            const QString caption = QCoreApplication::translate("QObject", FColumns[i].Source);
            // Setting a caption lays out all the columns again, so unchanged captions are left
            // alone.
            if (caption != FColumns[i].Caption)
                FModel->setHeaderData(i, Qt::Horizontal, caption, Qt::DisplayRole);
        }
}

void TCustomEditListView::DeleteColumn(int Index)
{
    if (Index < 0 || Index >= FColumns.size())
        return;
    FModel->beginRemoveColumns(QModelIndex(), Index, Index);
    FColumns.removeAt(Index);
    FModel->endRemoveColumns();
    ApplyColumns();
}

void TCustomEditListView::MoveColumn(int From, int To)
{
    To = std::clamp(To, 0, int(FColumns.size()) - 1);
    // A move to the column's own place has to leave here, since Qt refuses it in beginMoveColumns
    // and the matching end call would then be wrong.
    if (From < 0 || From >= FColumns.size() || From == To)
        return;
    // Qt names the destination before the move.
    FModel->beginMoveColumns(QModelIndex(), From, From, QModelIndex(), To > From ? To + 1 : To);
    // The list counts the destination after the column has been taken out, Qt before: moving
    // column 1 to 3 tells Qt 4 and the list 3.
    FColumns.move(From, To);
    FModel->endMoveColumns();
    ApplyColumns();
}

void TCustomEditListView::SetColumnWidth(int Index, int Width)
{
    if (Index < 0 || Index >= FColumns.size())
        return;
    // This is the wished width. A negative one means "fit to the caption", and ApplyColumns may
    // make the column wider than asked.
    FColumns[Index].Width = Width;
    ApplyColumns();
}

void TCustomEditListView::SetColumnAutoSize(int Index, bool Value)
{
    if (Index < 0 || Index >= FColumns.size())
        return;
    FColumns[Index].AutoSize = Value;
    ApplyColumns();
}

void TCustomEditListView::ClearColumns()
{
    // An empty list would announce the removal of columns 0 to -1, which Qt does not accept.
    if (FColumns.isEmpty())
        return;
    FModel->beginRemoveColumns(QModelIndex(), 0, FColumns.size() - 1);
    FColumns.clear();
    FModel->endRemoveColumns();
}

// Sets the header's real widths from the columns' wishes. It has to run after a change of caption,
// width, order or number of columns.
void TCustomEditListView::ApplyColumns()
{
    QHeaderView* header = horizontalHeader();
    for (int i = 0; i < FColumns.size(); ++i) {
        const TListColumn& c = FColumns[i];
        // A negative width fits the column to its caption; a designed width never cuts the caption off, which
        // in German or Hungarian is often longer than the English the width was made for.
        const int text = header->fontMetrics().horizontalAdvance(c.Caption);
        const int whole = text + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
        // With a caption of 60 pixels and a header margin of 4, whole is 60 + 8 + 2 = 70: a Width
        // of 50 becomes 70, a Width of 120 stays. A Width of -1 gives 60 + 16 = 76 if the view's
        // font measures the same.
        const int width = c.Width >= 0 ? std::max(c.Width, whole) : fontMetrics().horizontalAdvance(c.Caption) + 16;
        // MinWidth has the last word when it is larger; a negative one counts as 0.
        header->resizeSection(i, std::max(width, std::max(c.MinWidth, 0)));
    }
    // AutoSize takes effect only on the column that is last at the moment, which then fills the
    // remaining space.
    header->setStretchLastSection(!FColumns.isEmpty() && FColumns.last().AutoSize);
}

void TCustomEditListView::SetSmallImages(const QList<QIcon>& Images)
{
    FSmallImages = Images;
    viewport()->update();
}

// ---- styles and enabled state
void TCustomEditListView::SetOriginalSelectMode(bool Value)
{
    FOriginalSelectMode = Value;
    viewport()->update();
}

void TCustomEditListView::SetEnabled(bool Value)
{
    setEnabled(Value);
}

void TCustomEditListView::EnabledChanged()
{
    TControlEx<QTableView>::EnabledChanged();
    UpdateEnabledColor();
}

void TCustomEditListView::FocusReceived(QWidget* PreviousWindow)
{
    TControlEx<QTableView>::FocusReceived(PreviousWindow);
    // Selected rows look different with and without the focus, so the whole view is drawn again.
    viewport()->update();
}

void TCustomEditListView::FocusLost(QWidget* NextWindow)
{
    TControlEx<QTableView>::FocusLost(NextWindow);
    viewport()->update();
}

void TCustomEditListView::StyleColorChanged(TBaseStyleColorSettings* Settings, int)
{
    // Only these two styles feed the palette; the other three are read while painting, so a
    // repaint is enough for them.
    if (Settings == FStyleEnabled || Settings == FStyleDisabled)
        UpdateEnabledColor();
    viewport()->update();
}

// The palette's base colour fills the space that no cell covers, such as below the last row, and
// so has to match the style used for the cells. With clNone the palette stays as it was.
void TCustomEditListView::UpdateEnabledColor()
{
    const TStyleEnabledDisabledColorSettings* style = isEnabled() ? FStyleEnabled : FStyleDisabled;
    if (style && style->Color() != clNone)
        SetWidgetColor(this, QPalette::Base, style->Color());
}

// Paints in layers, later ones covering earlier ones: base colour, selection or focus style with
// its frame, the fill and frame chosen by BeforeDrawCell, the picture, the text.
void TCustomEditListView::PaintCell(QPainter* Painter, const QRect& CellRect, int Row, int Column) const
{
    // The cells of a row are usually painted one after another, so a row of six columns is fetched
    // once instead of six times.
    if (FCachedRow != Row) {
        FCache = FetchRow(Row);
        FCachedRow = Row;
    }
    const TListRow& item = FCache;
    const bool enabled = isEnabled();
    const bool focused = hasFocus();
    const TBaseStyleColorSettings* base = enabled ? FStyleEnabled : FStyleDisabled;
    TCellDrawState st;
    st.BrushColor = base->Color();
    st.PenColor = base->Color();
    st.FontColor = base->TextColor();
    st.FontStyle = FontStylesOf(font());
    Painter->fillRect(CellRect, ColorToQColor(base->Color()));

    const bool selected = RowSelected(Row);
    const bool current = FocusedRow() == Row;
    const bool styledColumn = Column == 0 || FRowSelect;
    bool drawnSelected = false;
    if (selected && enabled) {
        // A focused view uses the selected style. Without the focus the not-focused style is used,
        // unless FHideSelection is on: then the row keeps its base colours. drawnSelected is set
        // in all three cases and is also what the hook gets to see.
        if (FHideSelection || focused) {
            if (focused && styledColumn)
                ApplyStyle(FStyleSelected, st);
        } else {
            ApplyStyle(FStyleNotFocused, st);
        }
        drawnSelected = true;
    }
    // Applied last, so where the focused style has a colour it wins over the selected one.
    if (current && enabled && focused && styledColumn)
        ApplyStyle(FStyleFocused, st);

    // Runs from the left edge over the whole viewport, not just over the columns.
    const QRect rowRect(0, CellRect.top(), viewport()->width(), CellRect.height());
    const bool lastColumn = Column == FColumns.size() - 1;
    // A cell draws its part of a frame around the row: top and bottom edges, the left edge in the
    // first column, the right edge in the last. Inner cell borders thus stay free.
    auto drawFrame = [&](TColor Color) {
        if (Color == clNone)
            return;
        Painter->setPen(ColorToQColor(Color));
        Painter->drawLine(CellRect.topLeft(), CellRect.topRight());
        Painter->drawLine(CellRect.bottomLeft(), CellRect.bottomRight());
        if (Column == 0)
            Painter->drawLine(CellRect.topLeft(), CellRect.bottomLeft());
        if (lastColumn)
            Painter->drawLine(CellRect.topRight(), CellRect.bottomRight());
    };
    // In the original mode a row that is current but not selected gets no fill; it is marked by
    // the dotted frame below instead.
    if ((!FOriginalSelectMode || drawnSelected) && (FRowSelect || Column == 0)) {
        if (st.BrushColor != clNone)
            Painter->fillRect(CellRect, ColorToQColor(st.BrushColor));
        drawFrame(st.PenColor);
    }
    // Drawn with the last column because it spans the whole row; the fill of a cell painted later
    // would cover part of it.
    if (FOriginalSelectMode && lastColumn && current && enabled && focused) {
        Painter->setPen(QPen(ColorToQColor(st.FontColor), 1, Qt::DotLine));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height: 100 by 19 would
        // cover 101 by 20, so both are reduced by 1.
        Painter->drawRect(rowRect.adjusted(0, 0, -1, -1));
    }

    // Emptied so that a colour found here after the hook is known to come from the hook. The font
    // colour and style keep their values, so the hook can read them and change just what it needs.
    st.BrushColor = clNone;
    st.RowSelected = drawnSelected;
    // Tells the hook about the current row even when the view is disabled or lacks the focus.
    st.RowFocused = current;
    BeforeDrawCell(Row, item, rowRect, CellRect, Column, st);
    if (st.BrushColor != clNone)
        Painter->fillRect(CellRect, ColorToQColor(st.BrushColor));
    drawFrame(st.FrameColor);

    QRect textRect(CellRect.left() + 4, CellRect.top(), CellRect.width() - 4, CellRect.height());
    if (Column == 0 && !FSmallImages.isEmpty()) {
        const int size = 16;
        // An index outside the list paints no picture, but the room for it is kept so that the
        // captions stay in line. With pictures a caption starts 4 + 16 + 2 = 22 pixels into the
        // cell.
        if (item.ImageIndex >= 0 && item.ImageIndex < FSmallImages.size())
            FSmallImages[item.ImageIndex].paint(
                Painter, QRect(textRect.left(), CellRect.top() + (CellRect.height() - size) / 2, size, size),
                Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        textRect.setLeft(textRect.left() + size + 2);
    }
    QFont f = font();
    // All four flags are set outright, so the hook can also take away a style that the view's font
    // has.
    f.setBold(st.FontStyle & fsBold);
    f.setItalic(st.FontStyle & fsItalic);
    f.setUnderline(st.FontStyle & fsUnderline);
    f.setStrikeOut(st.FontStyle & fsStrikeOut);
    Painter->setFont(f);
    Painter->setPen(ColorToQColor(st.FontColor));
    const Qt::Alignment align = Column < FColumns.size() ? FColumns[Column].Alignment : Qt::AlignLeft;
    // Measured with the font just built: a bold text is wider and has to be cut earlier than the
    // view's own font would suggest.
    const QString text = ShortenCellText(QFontMetrics(f), item.Text(Column), textRect.width());
    Painter->drawText(textRect, int(align | Qt::AlignVCenter | Qt::TextSingleLine), text);
}

// ---- edit mode and menus
void TCustomEditListView::SetEditModeOn(bool Value)
{
    // Besides saving work this protects the remembered multi-select: applying "off" a second time
    // would store the single selection that the first time had set.
    if (FEditModeOn == Value)
        return;
    FEditModeOn = Value;
    ApplyEditMode(Value);
}

// Switching off remembers whether several rows could be selected and allows just one; switching on
// restores it. A list with multi-select on thus gets it back after an off and on.
void TCustomEditListView::ApplyEditMode(bool On)
{
    if (On) {
        if (FEditMenu)
            UpdateEditModeMenuItems();
        SetMultiSelect(FRememberedMultiSelect);
    } else {
        FRememberedMultiSelect = FMultiSelect;
        SetMultiSelect(false);
    }
}

void TCustomEditListView::SetPopupMenu(QMenu* Value)
{
    FNormalMenu = Value;
}

QMenu* TCustomEditListView::GetPopupMenu() const
{
    // With edit mode off, or without an edit menu, the normal menu is used, which may be null.
    return FEditModeOn && FEditMenu ? FEditMenu.data() : FNormalMenu.data();
}

QAction* TCustomEditListView::NewMenuAction(QMenu* Menu, int Tag, const QString& Caption, const QKeySequence& ShortCut,
                                            bool Visible, bool Enabled)
{
    // A caption of "-" asks for a separator.
    QAction* a = Caption == QLatin1String("-") ? Menu->addSeparator() : Menu->addAction(Caption);
    // Entries are looked up by this number, which stays the same whatever language the caption is
    // in.
    a->setProperty(TagProperty, Tag);
    a->setShortcut(ShortCut);
    // The view runs the shortcuts itself.
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setVisible(Visible);
    a->setEnabled(Enabled);
    return a;
}

// Only makes the menu and remembers it as the view's own. The caller still has to pass it to
// SetEditMenu and fill it.
QMenu* TCustomEditListView::NewOwnEditMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu_") + Name());
    FOwnEditMenu = menu;
    return menu;
}

// Searches submenus too and returns the first entry with the tag, or null when there is none or no
// edit menu.
QAction* TCustomEditListView::FindEditMenuItem(int Tag) const
{
    QList<QAction*> all;
    CollectActions(FEditMenu, all);
    for (QAction* a : all)
        if (MenuItemTag(a) == Tag)
            return a;
    return nullptr;
}

void TCustomEditListView::SetEditMenuItemVisible(int Tag, bool Visible)
{
    if (QAction* a = FindEditMenuItem(Tag))
        a->setVisible(Visible);
}

void TCustomEditListView::SetEditMenuItemEnabled(int Tag, bool Enabled)
{
    if (QAction* a = FindEditMenuItem(Tag))
        a->setEnabled(Enabled);
}

// Although const, this may carry out a waiting menu update first.
bool TCustomEditListView::IsEditMenuItemEnabled(int Tag) const
{
    // The state the entry has with the model as it is now.
    const_cast<TCustomEditListView*>(this)->FlushEditMenuUpdate();
    const QAction* a = FindEditMenuItem(Tag);
    return a && a->isEnabled();
}

bool TCustomEditListView::IsEditMenuItemVisible(int Tag) const
{
    const QAction* a = FindEditMenuItem(Tag);
    return a && a->isVisible();
}

void TCustomEditListView::DisableEditMenuItems()
{
    if (!FEditMenu)
        return;
    // Walks the menu's top level. Entries with tag 0, such as foreign ones in a menu set from
    // outside, keep their state.
    for (QAction* a : FEditMenu->actions())
        if (MenuItemTag(a) != 0)
            a->setEnabled(false);
}

// Gathers many changes into one update when the event loop runs next. Two flags are needed because
// IsEditMenuItemEnabled may flush early: the queued call then finds nothing pending and does
// nothing, or serves a change that came after the flush.
void TCustomEditListView::ScheduleEditMenuUpdate()
{
    FEditMenuUpdatePending = true;
    if (FEditMenuUpdatePosted)
        return;
    FEditMenuUpdatePosted = true;
    // Posted to the view itself, so it is dropped with the view.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the update, so that a change made during it can queue another call.
            FEditMenuUpdatePosted = false;
            if (!ControlDestroying())
                FlushEditMenuUpdate();
        },
        Qt::QueuedConnection);
}

void TCustomEditListView::FlushEditMenuUpdate()
{
    if (!FEditMenuUpdatePending)
        return;
    // Cleared before the call, so that asking for an entry's state during the update does not
    // start the update again.
    FEditMenuUpdatePending = false;
    UpdateEditModeMenuItems();
}

// Lets code run an entry as if it were clicked. The states are refreshed first, because
// EditModeMenuItemClick may refuse a disabled or hidden entry.
void TCustomEditListView::ClickEditMenuItem(int Tag)
{
    if (QAction* a = FindEditMenuItem(Tag)) {
        UpdateEditModeMenuItems();
        EditModeMenuItemClick(a);
    }
}

bool TCustomEditListView::HandleMenuShortCut(QKeyEvent* Event)
{
    if (!FEditMenu)
        return false;
    // Enter on the keypad counts as Return and the keypad modifier is dropped below, so both keys
    // run the entry that has Return as its shortcut.
    int key = Event->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    const QKeySequence pressed(QKeyCombination(Event->modifiers() & ~Qt::KeypadModifier, Qt::Key(key)));
    QList<QAction*> all;
    CollectActions(FEditMenu, all);
    for (QAction* a : all) {
        if (a->shortcut().isEmpty() || a->shortcut() != pressed)
            continue;
        // The entries' states as the menu would show them now; a hidden or disabled entry does not run.
        UpdateEditModeMenuItems();
        if (a->isEnabled() && a->isVisible())
            EditModeMenuItemClick(a);
        // The key counts as handled even if its entry is disabled or hidden, so that it does not
        // go on to the table's own handling: Ctrl+A would select everything there.
        return true;
    }
    return false;
}

void TCustomEditListView::keyPressEvent(QKeyEvent* Event)
{
    // The menu's shortcuts come before Qt's own keys, some of which use the same combinations.
    if (HandleMenuShortCut(Event)) {
        Event->accept();
        return;
    }
    QTableView::keyPressEvent(Event);
    // Delete without Shift, Ctrl or Alt has no menu shortcut. In edit mode it clears the selected
    // items' contents, provided the matching entry is enabled.
    if (Event->key() == Qt::Key_Delete
        && (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0 && FEditModeOn) {
        UpdateEditModeMenuItems();
        if (IsEditMenuItemEnabled(TMyCustomListViewV2::tagDelItemsContents))
            DelItemsContents();
    }
}

void TCustomEditListView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    QTableView::mouseDoubleClickEvent(Event);
    if (FEditModeOn && FDbClickEditItemEnabled)
        EditItem();
}

void TCustomEditListView::contextMenuEvent(QContextMenuEvent* Event)
{
    QMenu* menu = GetPopupMenu();
    if (!menu)
        return;
    // Entries are refreshed just before the menu shows, so they match the selection of this
    // moment.
    if (menu == FEditMenu)
        UpdateEditModeMenuItems();
    menu->popup(Event->globalPos());
    Event->accept();
}

void TCustomEditListView::keyboardSearch(const QString& Search)
{
    if (Search.isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Letters typed in quick succession are joined: "a" and then "b" search for "ab". After a
    // longer pause "b" starts a new search.
    if (now - FSearchStamp > QApplication::keyboardInputInterval())
        FSearchText.clear();
    FSearchStamp = now;
    FSearchText += Search;
    // The search starts at the focused row itself, so a row that still matches the longer text
    // stays chosen. When nothing matches, the selection is left alone.
    const int row = OwnerDataFind(FSearchText, std::max(0, FocusedRow()), true);
    if (row < 0)
        return;
    // SetRowSelected only adds to the selection, so the old one has to go first.
    DeSelectAll();
    SetRowSelected(row, true);
    SetFocusedRow(row);
    MakeRowVisible(row);
}

// Without a data source nothing is found; a class that knows its rows overrides this.
int TCustomEditListView::OwnerDataFind(const QString&, int, bool) const
{
    return -1;
}

// ---------------------------------------------------------------------------------------------------------
TMyCustomListViewV2::TMyCustomListViewV2(TComponent* AOwner, QWidget* Parent) : TCustomEditListView(AOwner, Parent) {}

// The menu is made here and not in the constructor, because virtual calls from a constructor do
// not reach the overrides of derived classes.
void TMyCustomListViewV2::AfterConstruction()
{
    TCustomEditListView::AfterConstruction();
    SetEditMenu(NewOwnEditMenu());
    CreateEditModeMenuItems();
    // Remembers the multi-select setting of this moment and starts in single selection.
    ApplyEditMode(false);
}

// Takes a menu from outside and adds the entries it lacks; the view's own menu is then deleted.
// Null after an outside menu brings back a menu of the view's own, while null when the view uses
// its own leaves it without an edit menu.
void TMyCustomListViewV2::SetEditModePopupMenu(QMenu* Value)
{
    if (Value == FEditMenu)
        return;
    if (Value) {
        if (Value != FOwnEditMenu) {
            if (FOwnEditMenu) {
                delete FOwnEditMenu.data();
                FOwnEditMenu = nullptr;
            }
            const QObject* outside = Value;
            QObject::connect(Value, &QObject::destroyed, this, [this, outside] {
                // The captured address serves for comparison only, as the menu is already being
                // destroyed. If another menu has taken its place meanwhile, that one stays.
                if (FEditMenu.isNull() || FEditMenuObject == outside) {
                    SetEditMenu(nullptr);
                    EditMenuDestroyed();
                }
            });
        }
        SetEditMenu(Value);
        CreateEditModeMenuItems();
    } else if (!FEditMenu || FEditMenu == FOwnEditMenu) {
        SetEditMenu(nullptr);
    } else {
        SetEditMenu(NewOwnEditMenu());
        CreateEditModeMenuItems();
    }
    ApplyEditMode(EditModeOn());
}

void TMyCustomListViewV2::EditMenuDestroyed()
{
    // The outside menu is gone: the view makes its own again.
    if (!FEditMenu && !FOwnEditMenu) {
        SetEditMenu(NewOwnEditMenu());
        CreateEditModeMenuItems();
        ApplyEditMode(EditModeOn());
    }
}

// A tag occurs once in the menu. If it is there already, as in a menu prepared outside, that entry
// keeps its caption, shortcut and state and only gets its click connected; null is returned then,
// as it is without a menu.
QAction* TMyCustomListViewV2::AddEditMenuItem(int Tag, const QString& Caption, const QKeySequence& ShortCut,
                                              bool Visible, bool Enabled)
{
    if (!FEditMenu)
        return nullptr;
    if (QAction* existing = FindEditMenuItem(Tag)) {
        // The mark keeps an entry from being connected twice when the same menu is filled again; a
        // click would otherwise run its action twice.
        if (!existing->property(BoundProperty).toBool()) {
            existing->setProperty(BoundProperty, true);
            QObject::connect(existing, &QAction::triggered, this,
                             [this, existing] { EditModeMenuItemClick(existing); });
        }
        return nullptr;
    }
    QAction* a = NewMenuAction(FEditMenu, Tag, Caption, ShortCut, Visible, Enabled);
    a->setProperty(BoundProperty, true);
    QObject::connect(a, &QAction::triggered, this, [this, a] { EditModeMenuItemClick(a); });
    return a;
}

QAction* TMyCustomListViewV2::AddEditSubMenuItem(int Tag, int ParentTag, const QKeySequence& ShortCut, bool Visible,
                                                 bool Enabled, const QString& Caption)
{
    if (!FEditMenu)
        return nullptr;
    if (QAction* existing = FindEditMenuItem(Tag)) {
        if (!existing->property(BoundProperty).toBool()) {
            existing->setProperty(BoundProperty, true);
            QObject::connect(existing, &QAction::triggered, this,
                             [this, existing] { EditModeMenuItemClick(existing); });
        }
        return nullptr;
    }
    QAction* parent = FindEditMenuItem(ParentTag);
    // The parent entry has to be added before its sub-entries; without it nothing is added.
    if (!parent)
        return nullptr;
    if (!parent->menu()) {
        // The first sub-entry turns its parent into a submenu. It belongs to the edit menu, since
        // setMenu does not take ownership, and so goes away with it.
        auto* sub = new QMenu(parent->text(), FEditMenu);
        parent->setMenu(sub);
    }
    QAction* a = NewMenuAction(parent->menu(), Tag, Caption, ShortCut, Visible, Enabled);
    a->setProperty(BoundProperty, true);
    QObject::connect(a, &QAction::triggered, this, [this, a] { EditModeMenuItemClick(a); });
    return a;
}

// Mind the order: Enabled comes before Visible here, the reverse of AddEditMenuItem.
QAction* TMyCustomListViewV2::AddEditMenuSeparator(int Tag, bool Enabled, bool Visible)
{
    return AddEditMenuItem(Tag, QStringLiteral("-"), QKeySequence(), Visible, Enabled);
}

// May run on a menu that already has some or all of these tags, since AddEditMenuItem adds just
// the missing ones. The enabled states given here are starting values that UpdateEditModeMenuItems
// sets anew.
void TMyCustomListViewV2::CreateEditModeMenuItems()
{
    if (!FEditMenu)
        return;
    const QKeySequence none;
    AddEditMenuItem(tagEditItem, QObject::tr("Edit item"), QKeySequence(Qt::Key_Return), true, true);
    AddEditMenuItem(tagAddNewItem, QObject::tr("Add new item"), QKeySequence(Qt::CTRL | Qt::Key_Insert), true, false);
    AddEditMenuItem(tagInsertNewItem, QObject::tr("Insert new item"), QKeySequence(Qt::SHIFT | Qt::Key_Insert), true,
                    false);
    AddEditMenuItem(tagDelItems, QObject::tr("Delete item(s)"), QKeySequence(Qt::CTRL | Qt::Key_Delete), true, false);
    AddEditMenuItem(tagDelItemsContents, QObject::tr("Delete the item(s) contents"),
                    QKeySequence(Qt::SHIFT | Qt::Key_Delete), true, false);
    AddEditMenuSeparator(tagSeparator1, true, true);
    AddEditMenuItem(tagSelectAll, QObject::tr("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A), true, false);
    AddEditMenuItem(tagDeSelectAll, QObject::tr("Deselect all"), none, true, false);
    AddEditMenuItem(tagSelectInvert, QObject::tr("Select invert all"), none, true, false);
    // The check entries and their separator start hidden; an access set that contains the check
    // settings makes the entries visible.
    AddEditMenuSeparator(tagCheckSeparator, true, false);
    AddEditMenuItem(tagCheckAll, QObject::tr("Check all"), none, false, false);
    AddEditMenuItem(tagUnCheckAll, QObject::tr("Uncheck all"), none, false, false);
    AddEditMenuItem(tagCheckInvertAll, QObject::tr("Check invert all"), none, false, false);
    AddEditMenuSeparator(tagSeparator2, true, true);
    AddEditMenuItem(tagDelEmptyItems, QObject::tr("Delete \"Empty\" items"), none, true, false);
    AddEditMenuItem(tagReNumbering, QObject::tr("Renumbering"), none, false, false);
    // Visibility follows the load and save modes as they are when the menu is filled;
    // UpdateEditModeMenuItems changes enabled states only.
    AddEditMenuSeparator(tagFileSeparator, true, SaveModeOn() || LoadModeOn());
    AddEditMenuItem(tagLoadFromFile, QObject::tr("Load from file..."), none, LoadModeOn(), LoadModeEnabled());
    AddEditMenuItem(tagSaveToFile, QObject::tr("Save to file..."), none, SaveModeOn(), SaveModeEnabled());
}

void TMyCustomListViewV2::UpdateEditModeMenuItems()
{
    if (!FEditMenu)
        return;
    if (!EditModeOn()) {
        DisableEditMenuItems();
        return;
    }
    for (int tag : {tagEditItem, tagAddNewItem, tagInsertNewItem, tagDelItems, tagDelItemsContents, tagSelectAll,
                    tagDeSelectAll, tagSelectInvert, tagDelEmptyItems, tagCheckAll, tagUnCheckAll, tagCheckInvertAll})
        SetEditMenuItemEnabled(tag, true);
    // Stays off at this level, so a class that can renumber has to enable it after calling this
    // method.
    SetEditMenuItemEnabled(tagReNumbering, false);
    SetEditMenuItemEnabled(tagLoadFromFile, LoadModeEnabled() && LoadModeOn());
    SetEditMenuItemEnabled(tagSaveToFile, SaveModeEnabled() && SaveModeOn());
}

void TMyCustomListViewV2::EditModeMenuItemClick(QAction* MenuItem)
{
    // Shortcuts and ClickEditMenuItem arrive here without passing through the menu, so the state
    // is checked again.
    if (!MenuItem || !MenuItem->isEnabled() || !MenuItem->isVisible())
        return;
    switch (MenuItemTag(MenuItem)) {
    case tagCheckInvertAll: InvertChecked(); break;
    case tagUnCheckAll: UnCheckedAll(); break;
    case tagCheckAll: CheckedAll(); break;
    case tagEditItem: EditItem(); break;
    case tagAddNewItem: AddNewItem(); break;
    case tagInsertNewItem: InsertNewItem(); break;
    case tagDelItems: DelItems(); break;
    case tagDelItemsContents: DelItemsContents(); break;
    case tagSelectAll: SelectAll(); break;
    case tagDeSelectAll: DeSelectAll(); break;
    case tagSelectInvert: SelectInvert(); break;
    case tagDelEmptyItems: DelEmptyItems(); break;
    case tagReNumbering: ReNumberingItems(); break;
    case tagLoadFromFile: LoadFromFile(); break;
    case tagSaveToFile: SaveToFile(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------------------
TCustomBaseShowValueValidSettings::TCustomBaseShowValueValidSettings(TCustomModelListViewV2* AOwner)
    : FOwnerView(AOwner)
{
}

void TCustomBaseShowValueValidSettings::AfterConstruction()
{
    TPersistent::AfterConstruction();
    InitValues();
}

TPersistent* TCustomBaseShowValueValidSettings::GetOwner()
{
    return FOwnerView;
}

void TCustomBaseShowValueValidSettings::SetShowNotValidValue(bool Value)
{
    if (FShowNotValidValue == Value)
        return;
    FShowNotValidValue = Value;
    DoChanged();
}

void TCustomBaseShowValueValidSettings::SetNotValidValueReplacmentText(const QString& Value)
{
    if (FNotValidValueReplacmentText == Value)
        return;
    FNotValidValueReplacmentText = Value;
    DoChanged();
}

// Goes through the setters, so the target's view is refreshed only for values that really differ.
// A target of another type is left to the base class.
void TCustomBaseShowValueValidSettings::AssignTo(TPersistent* Dest)
{
    auto* d = dynamic_cast<TCustomBaseShowValueValidSettings*>(Dest);
    if (!d) {
        TPersistent::AssignTo(Dest);
        return;
    }
    d->SetShowNotValidValue(FShowNotValidValue);
    d->SetNotValidValueReplacmentText(FNotValidValueReplacmentText);
}

void TCustomBaseShowValueValidSettings::DoChanged()
{
    // Invalidate and not a bare repaint, because the cached row may hold texts made under the old
    // settings.
    if (FOwnerView)
        FOwnerView->Invalidate();
}

// ---------------------------------------------------------------------------------------------------------
TCustomModelListViewV2::TCustomModelListViewV2(TComponent* AOwner, QWidget* Parent)
    : TMyCustomListViewV2(AOwner, Parent)
{
}

TCustomModelListViewV2::~TCustomModelListViewV2()
{
    Free(FValueVisibility);
}

void TCustomModelListViewV2::AfterConstruction()
{
    TMyCustomListViewV2::AfterConstruction();
    FValueVisibility = CreateValueValidVisibilitySettings();
    // Needs the entries that the base class has just made: setting the visibility of an entry that
    // does not exist does nothing.
    ApplyEditModeOnAccessSettings(FEditModeOnAccessSettings);
}

// The view owns the result and frees it in its destructor.
TCustomBaseShowValueValidSettings* TCustomModelListViewV2::CreateValueValidVisibilitySettings()
{
    return Create<TCustomBaseShowValueValidSettings>(this);
}

// Copies the values into the view's own object and does not keep the pointer, so the caller still
// owns what it passed. Null changes nothing.
void TCustomModelListViewV2::SetValueValidVisibilitySettings(TCustomBaseShowValueValidSettings* Value)
{
    if (Value && FValueVisibility)
        Value->AssignTo(FValueVisibility);
}

void TCustomModelListViewV2::SetEditModeOnAccessSettings(TEditModeOnAccessSettings Value)
{
    if (FEditModeOnAccessSettings == Value)
        return;
    FEditModeOnAccessSettings = Value;
    ApplyEditModeOnAccessSettings(Value);
}

// Decides visibility only: an entry in the set is shown but may still be disabled by
// UpdateEditModeMenuItems. It overrides the visibility given when the menu was filled.
void TCustomModelListViewV2::ApplyEditModeOnAccessSettings(TEditModeOnAccessSettings Settings)
{
    const std::pair<int, TEditModeOnAccessSetting> entries[] = {
        {tagEditItem, emas_EditItem},
        {tagAddNewItem, emas_AddNewItem},
        {tagInsertNewItem, emas_InsertNewItem},
        {tagDelItems, emas_DelItems},
        {tagDelItemsContents, emas_DelItemsContents},
        {tagDelEmptyItems, emas_DelEmptyItems},
        {tagSelectAll, emas_SelectAll},
        {tagDeSelectAll, emas_DeSelectAll},
        {tagSelectInvert, emas_SelectInvert},
        {tagReNumbering, emas_Renumbering},
        {tagLoadFromFile, emas_LoadFromFile},
        {tagSaveToFile, emas_SaveToFile},
        {tagCheckAll, emas_CheckAll},
        {tagUnCheckAll, emas_UnCheckAll},
        {tagCheckInvertAll, emas_CheckInvert},
    };
    for (const auto& [tag, setting] : entries)
        SetEditMenuItemVisible(tag, Settings.Contains(setting));
    // Moving items has no menu entry; either direction in the set turns this one flag on.
    FItemMoveEnabled = Settings.Contains(emas_MoveItemUp) || Settings.Contains(emas_MoveItemDown);
}

void TCustomModelListViewV2::SetCheckEnabledState(bool Value)
{
    if (FCheckEnabledState == Value)
        return;
    FCheckEnabledState = Value;
    Invalidate();
}

void TCustomModelListViewV2::SetEnabled(bool Value)
{
    // While the enabled state is tied to the model, a request without a bound model is ignored.
    if (!FCheckEnabledState || ModelBound())
        TMyCustomListViewV2::SetEnabled(Value);
}

void TCustomModelListViewV2::SetDecimalNum(Byte Value)
{
    // One digit, 0 to 9, is accepted and a larger value is ignored. A Value of 3 gives the format
    // "%0.3f".
    if (Value == FDecimalNum || Value > 9)
        return;
    FDecimalNum = Value;
    FNumberFormat = QStringLiteral("%0.") + QString::number(Value) + QLatin1Char('f');
    Invalidate();
}

QString TCustomModelListViewV2::FormatNumber(double Value) const
{
    return FormatNumber(FNumberFormat, Value);
}

QString TCustomModelListViewV2::FormatNumber(const QString& Fmt, double Value) const
{
    return Format(Fmt, {Value});
}

// Looks for a row whose key begins with Text, ignoring case. With 10 rows and Start 7 it tries 7
// to 9 and, if Wrap is set, then 0 to 6, so no row is tried twice. The result is -1 when nothing
// matches.
int TCustomModelListViewV2::OwnerDataFind(const QString& Text, int Start, bool Wrap) const
{
    if (!ModelBound() || Text.isEmpty())
        return -1;
    const int count = ModelCount();
    Start = std::max(0, Start);
    auto matches = [&](int Row) { return RowKey(Row).startsWith(Text, Qt::CaseInsensitive); };
    for (int i = Start; i < count; ++i)
        if (matches(i))
            return i;
    if (Wrap)
        for (int i = 0; i < std::min(Start, count); ++i)
            if (matches(i))
                return i;
    return -1;
}

void TCustomModelListViewV2::UpdateEditModeMenuItems()
{
    if (!EditModeOn() || !ModelBound()) {
        DisableEditMenuItems();
        return;
    }
    // The base rules first, so that the entries the access set offers can be used at all.
    TMyCustomListViewV2::UpdateEditModeMenuItems();
    const bool rows = ModelCount() > 0;
    // Narrows what the base class has just enabled: editing needs a selected row, and the file and
    // check entries need at least one row. The add, insert and delete entries stay as the base
    // class left them.
    SetEditMenuItemEnabled(tagEditItem, rows && HasSelection());
    SetEditMenuItemEnabled(tagLoadFromFile, rows && LoadModeEnabled() && LoadModeOn()
                                                && FEditModeOnAccessSettings.Contains(emas_LoadFromFile));
    SetEditMenuItemEnabled(tagSaveToFile, rows && SaveModeEnabled() && SaveModeOn()
                                              && FEditModeOnAccessSettings.Contains(emas_SaveToFile));
    for (int tag : {tagCheckAll, tagUnCheckAll, tagCheckInvertAll})
        SetEditMenuItemEnabled(tag, rows);
}

void TCustomModelListViewV2::ModelBound_ShowRows()
{
    // The count has to be set before a row is selected, as SetRowSelected ignores rows beyond it.
    SetItemsCount(ModelBound() ? ModelCount() : 0);
    Invalidate();
    if (ItemsCount() > 0) {
        // A list shown anew starts at the top with the first row alone selected and focused.
        DeSelectAll();
        SetRowSelected(0, true);
        SetFocusedRow(0);
        MakeRowVisible(0);
    }
    UpdateEditModeMenuItems();
}

void TCustomModelListViewV2::ModelChangedRows(bool KeepCurrent)
{
    // Read before the count changes, because Qt moves or drops the current row when that row is
    // removed.
    const int current = FocusedRow();
    SetItemsCount(ModelBound() ? ModelCount() : 0);
    Invalidate();
    // With row 8 focused and 5 rows left, the old row no longer exists and Qt's choice stands.
    if (KeepCurrent && current >= 0 && current < ItemsCount())
        SetFocusedRow(current);
    // Put off, not done at once, so that a burst of model changes costs one menu update.
    ScheduleEditMenuUpdate();
}

void TCustomModelListViewV2::ModelEnabledStateChanged()
{
    if (FCheckEnabledState && ModelBound())
        TMyCustomListViewV2::SetEnabled(ModelEnabled());
}

void TCustomModelListViewV2::ModelItemSelected(int Row, bool Selected)
{
    if (Row < 0 || Row >= ItemsCount())
        return;
    // With the focus the row is drawn in the selected style, not in the not-focused one.
    if (isVisible())
        setFocus();
    SetRowSelected(Row, Selected);
    // Taking a row out of the selection does not move the current row.
    if (Selected)
        SetFocusedRow(Row);
}

void TCustomModelListViewV2::changeEvent(QEvent* Event)
{
    // Has to come first: it sets the translated captions that the widths are then measured by.
    TMyCustomListViewV2::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        FitColumnsToRows();
}

void TCustomModelListViewV2::FitColumnsToRows()
{
    // SetColumnWidth below overwrites the columns' widths, so the ones from before the first fit
    // are kept here. Later fits start from them, and a column can shrink again after a switch to a
    // language with shorter words. They are read anew when the number of columns differs.
    if (FDesignedWidths.size() != size_t(ColumnCount())) {
        FDesignedWidths.clear();
        for (const TListColumn& column : Columns())
            FDesignedWidths.push_back(column.Width);
    }
    std::vector<int> needed(FDesignedWidths);
    // A heading reads whole too: its text and the header's margins on both sides, as longer words of a language
    // need.
    const QFontMetrics heading(horizontalHeader()->font());
    // A caption of 60 pixels with a margin of 4 needs 60 + 8 + 4 = 72, a little more than the 70
    // that ApplyColumns insists on.
    const int headingMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
    for (int column = 0; column < ColumnCount(); ++column)
        needed[size_t(column)] = std::max(needed[size_t(column)],
                                          heading.horizontalAdvance(Columns()[column].Caption) + headingMargins);
    const QFontMetrics metrics(font());
    // A cell's text starts 4 pixels in, the first column's after its 16-pixel picture and 2 more.
    for (int row = 0; row < ItemsCount(); ++row) {
        // Fetches every row of the list, not just the visible ones, so the time taken grows with
        // the list. Rows not marked as filled do not count.
        const TListRow shown = FetchRow(row);
        if (!shown.Filled)
            continue;
        for (int column = 0; column < ColumnCount(); ++column) {
            const int picture = column == 0 && !SmallImages().isEmpty() ? 18 : 0;
            // A text of 80 pixels in the first column with pictures needs 80 + 4 + 18 + 6 = 108.
            // Of these PaintCell leaves 108 - 22 = 86 for the text, so it is drawn without dots.
            needed[size_t(column)] =
                std::max(needed[size_t(column)], metrics.horizontalAdvance(shown.Text(column)) + 4 + picture + 6);
        }
    }
    for (int column = 0; column < ColumnCount(); ++column)
        if (Columns()[column].Width != needed[size_t(column)])
            SetColumnWidth(column, needed[size_t(column)]);
}

// Adds up the widths the header really uses, including a last column stretched to fill the space,
// not the widths stored in the columns.
int TCustomModelListViewV2::ColumnsWidth() const
{
    int width = 0;
    for (int column = 0; column < ColumnCount(); ++column)
        width += horizontalHeader()->sectionSize(column);
    return width;
}
