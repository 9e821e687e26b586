/*
 * Implements an owner-drawn combo box whose item lines carry a caption and a coded value, and
 * keeps the program's selection changes apart from the user's. Program changes go through
 * InternalChange, so CurrentIndexChanged can tell them from a user's choice, and Activated then
 * reports only the latter. The closed field and the rows of the open list are both painted by
 * PrepareCanvas followed by DrawItem, the rows by way of the delegate. A single colour field
 * serves normal text and placeholder, swapped as focus and selection change. While the list is
 * open, event filters and a selection connection track its focused row, its hints and its closing.
 */
#include "controls/MyBaseComboBox.h"

#include "platform/ui/HintWindow.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QWheelEvent>
#include <cmath>
#include <limits>

namespace {

// Width limit of an item hint, and its distance below the cursor in addition to its own height.
constexpr int ItemHintMaxWidth = 150;
constexpr int ItemHintOffsetY = 25;

} // namespace

// Draws the open list's items through the control's own item drawing.
class TMyBaseCustomComboBox::TItemDelegate : public QStyledItemDelegate
{
public:
    // The combo is also the delegate's QObject parent: setItemDelegate takes no ownership, so this
    // is what gets the delegate deleted.
    explicit TItemDelegate(TMyBaseCustomComboBox* Combo) : QStyledItemDelegate(Combo), FCombo(Combo) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // Style flags are translated one by one into the od flags, so DrawItem and an OnDrawItem
        // handler see the same kind of state for a list row as for the closed field.
        TOwnerDrawState state = 0;
        if (Option.state & QStyle::State_Selected)
            state |= odSelected;
        if (Option.state & QStyle::State_HasFocus)
            state |= odFocused;
        if (!(Option.state & QStyle::State_Enabled))
            state |= odDisabled;
        // Drawing code, a handler's included, may change the pen, font or clipping. Saving and
        // restoring the painter keeps that from leaking into the next row, and the inner block
        // ends the canvas before the restore.
        Painter->save();
        {
            TCanvas canvas(*Painter);
            FCombo->PrepareCanvas(canvas, state);
            FCombo->DrawItem(canvas, Index.row(), Option.rect, state);
        }
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& Index) const override
    {
        const QFontMetrics metrics(FCombo->font());
        // A height set by SetItemHeight wins; at 0 the font decides, so a font 16 pixels high
        // gives rows of 18. OnMeasureItem receives this figure as its starting value and may
        // overwrite it.
        int height = FCombo->FLastSetItemHeight > 0 ? FCombo->FLastSetItemHeight : metrics.height() + 2;
        // Items of one fixed height: the first item's measure stands for all.
        if (FCombo->FMeasureStyle == cmsAfterCreate)
            FCombo->MeasureItemHeight(0, height);
        // DrawItem starts the text 2 pixels from the left edge, so the extra 4 leave 2 on each
        // side. The floor of 1 keeps a row from vanishing when the measuring handler returns zero
        // or less.
        return QSize(metrics.horizontalAdvance(FCombo->ItemDisplayText(Index.row())) + 4, qMax(height, 1));
    }

private:
    TMyBaseCustomComboBox* FCombo;
};

// ---------------------------------------------------------------------------------------------------------
TMyBaseCustomComboBox::TMyBaseCustomComboBox(TComponent* AOwner, QWidget* Parent)
    : TMyCustomComboBoxEx(AOwner, Parent), FFormatSettings(UserFormatSettings())
{
    setEditable(false);
    setItemDelegate(new TItemDelegate(this));
    FHintWin = Create<THintWindow>(this);
    FHintWin->SetColor(clInfoBk);
    // For a user's choice Qt emits currentIndexChanged before activated. The pair depends on that
    // order: the first sets FUserIndexChanged, the second consumes it.
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int Index) { CurrentIndexChanged(Index); });
    QObject::connect(this, &QComboBox::activated, this, [this] { Activated(); });
    // Qt selects the first item put into an empty list (form data fills the list that way too); the list
    // keeps no selection until one is made.
    QObject::connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int First, int Last) {
        // True only when the inserted rows are the whole list, that is, when it was empty before:
        // three lines put into an empty box give First 0, Last 2 and count 3. Rows added later
        // leave the selection alone.
        if (First == 0 && Last + 1 == count() && currentIndex() == 0) {
            InternalChange([&] { setCurrentIndex(-1); });
            // Qt's own pick of item 0 may have come outside InternalChange and been marked as the
            // user's. Without this reset, a later activated signal could report a choice nobody
            // made.
            FUserIndexChanged = false;
        }
    });
}

TMyBaseCustomComboBox::TMyBaseCustomComboBox(QWidget* Parent) : TMyBaseCustomComboBox(nullptr, Parent) {}

TMyBaseCustomComboBox::~TMyBaseCustomComboBox()
{
    // The popup and its view are deleted by base class destructors, after this class's members are
    // gone. The connection and both filters are therefore cut here, while the object is still
    // whole.
    HideItemHint();
    QObject::disconnect(FCurrentConnection);
    if (FWatchedViewport)
        FWatchedViewport->removeEventFilter(this);
    if (FWatchedContainer)
        FWatchedContainer->removeEventFilter(this);
}

template <class F>
void TMyBaseCustomComboBox::InternalChange(F&& Change)
{
    // A counter, not a flag, because calls nest: AddItem on an empty box raises it to 1, and the
    // rowsInserted handler raises it to 2 and drops it back to 1, so the rest of the outer change
    // still counts as the program's. An exception passes on with the count restored; a count left
    // above 0 would silence every later choice of the user.
    ++FInternalChange;
    try {
        Change();
    } catch (...) {
        --FInternalChange;
        throw;
    }
    --FInternalChange;
}

// ---------------------------------------------------------------------------------------------------------
// Items

QStringList TMyBaseCustomComboBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TMyBaseCustomComboBox::SetItems(const QStringList& Value)
{
    // The old selection is not carried over, even if the new lines contain the same text: the box
    // ends up with nothing selected.
    InternalChange([&] {
        clear();
        addItems(Value);
    });
}

void TMyBaseCustomComboBox::AddItem(const QString& Line)
{
    InternalChange([&] { addItem(Line); });
}

void TMyBaseCustomComboBox::ClearItems()
{
    InternalChange([&] { clear(); });
}

void TMyBaseCustomComboBox::SetItemIndex(int Value)
{
    // An index outside the list clears the selection: with 3 items, both 3 and -7 become -1.
    InternalChange([&] { setCurrentIndex(Value >= 0 && Value < count() ? Value : -1); });
}

QString TMyBaseCustomComboBox::GetText() const
{
    if (FIsEmptyValue || currentIndex() < 0)
        return QString();
    return itemText(currentIndex());
}

void TMyBaseCustomComboBox::SetText(const QString& Value)
{
    InternalChange([&] {
        if (Value.isEmpty()) {
            setCurrentIndex(-1);
            return;
        }
        // The whole line is compared, separator and value included, and case matters. Of equal
        // lines the first is selected.
        for (int i = 0; i < count(); ++i)
            if (itemText(i) == Value) {
                setCurrentIndex(i);
                return;
            }
    });
}

QString TMyBaseCustomComboBox::ItemCaption(int Index) const
{
    const QString line = itemText(Index);
    // Only the first separator splits the line: "A=b=c" has the caption "A" and the value "b=c".
    // An index outside the list yields an empty line, and so an empty caption.
    const qsizetype p = line.indexOf(FCaptionValueSeparator);
    return p < 0 ? QString() : line.left(p);
}

QString TMyBaseCustomComboBox::ItemValue(int Index) const
{
    const QString line = itemText(Index);
    const qsizetype p = line.indexOf(FCaptionValueSeparator);
    return p < 0 ? QString() : line.mid(p + 1);
}

QString TMyBaseCustomComboBox::ItemDisplayText(int Index) const
{
    if (Index < 0 || Index >= count())
        return QString();
    // A line such as "=5", or one without a separator, has no caption; showing the whole line
    // avoids a blank row.
    if (FCaptionValueMode) {
        const QString caption = ItemCaption(Index);
        if (!caption.isEmpty())
            return caption;
    }
    return itemText(Index);
}

// ---------------------------------------------------------------------------------------------------------
// Caption and value

void TMyBaseCustomComboBox::SetCaptionValueMode(bool Value)
{
    if (Value == FCaptionValueMode)
        return;
    FCaptionValueMode = Value;
    update();
}

void TMyBaseCustomComboBox::SetCaptionValueSeparator(QChar Value)
{
    if (Value == FCaptionValueSeparator)
        return;
    FCaptionValueSeparator = Value;
    update();
}

void TMyBaseCustomComboBox::SetCaptionValueMultiValueSeparator(const QString& Value)
{
    if (Value == FCaptionValueMultiValueSeparator)
        return;
    FCaptionValueMultiValueSeparator = Value;
    update();
}

QString TMyBaseCustomComboBox::ValueCode(const QString& Value) const
{
    // An empty separator means values hold a single code. It has to be caught here, since
    // searching for an empty string matches at position 0 and would cut every value down to
    // nothing.
    if (FCaptionValueMultiValueSeparator.isEmpty())
        return Value;
    const qsizetype p = Value.indexOf(FCaptionValueMultiValueSeparator);
    return p < 0 ? Value : Value.left(p);
}

QString TMyBaseCustomComboBox::CaptionValue() const
{
    if (!FCaptionValueMode || currentIndex() < 0)
        return QString();
    return ValueCode(ItemValue(currentIndex()));
}

void TMyBaseCustomComboBox::SetCaptionValue(const QString& Value)
{
    // The comparison is with the first code only. With "Auto=0;1;2" selected, writing "0" stops
    // here, while writing "1" goes on to search and notify although the same item may be chosen
    // again.
    if (!FCaptionValueMode || count() == 0 || Value == CaptionValue())
        return;
    if (Value.isEmpty()) {
        SetItemIndex(-1);
    } else {
        const QString& multi = FCaptionValueMultiValueSeparator;
        for (int i = 0; i < count(); ++i) {
            const QString value = ItemValue(i);
            // Codes are compared whole after splitting, so "1" does not match "10;11". A value
            // without the multi-value separator must equal the code exactly.
            const bool chosen = !multi.isEmpty() && value.contains(multi)
                                    ? value.split(multi, Qt::KeepEmptyParts).contains(Value)
                                    : value == Value;
            if (chosen) {
                SetItemIndex(i);
                break;
            }
        }
    }
    // Reached even when no item carries the code, so a handler must not assume that the selection
    // has changed or that CaptionValue now equals what was written.
    DoCaptionValueChanged();
}

double TMyBaseCustomComboBox::NumberOf(const QString& Text, const TFormatSettings& FS)
{
    Extended value = 0;
    // Infinities and NaN are refused along with unreadable text. Since -1 stands for no number, a
    // code that really is -1 cannot be told from a missing one by the result.
    if (Text.isEmpty() || !TryStrToFloat(Text, value, FS) || !std::isfinite(value))
        return -1;
    return static_cast<double>(value);
}

Integer TMyBaseCustomComboBox::IntegerOf(double Value)
{
    // The range is checked before the cast because converting a double beyond the integer's range
    // is undefined in C++. Truncating first lets 2147483647.9 through as 2147483647; 3.9 becomes 3
    // and -3.9 becomes -3.
    const double truncated = std::trunc(Value);
    if (truncated < static_cast<double>(std::numeric_limits<Integer>::min())
        || truncated > static_cast<double>(std::numeric_limits<Integer>::max()))
        return -1;
    return static_cast<Integer>(truncated);
}

double TMyBaseCustomComboBox::CaptionValueInFloat() const
{
    if (!FCaptionValueMode)
        return -1;
    return NumberOf(CaptionValue(), FFormatSettings);
}

void TMyBaseCustomComboBox::SetCaptionValueInFloat(double Value)
{
    // The number is matched as text, not by size: 1.5 is looked up as "1.5", or "1,5" where the
    // format has a decimal comma, and an item coded "1.50" is not found.
    if (FCaptionValueMode)
        SetCaptionValue(FloatToStr(Value, FFormatSettings));
}

Integer TMyBaseCustomComboBox::CaptionValueInInteger() const
{
    return IntegerOf(CaptionValueInFloat());
}

void TMyBaseCustomComboBox::SetCaptionValueInInteger(Integer Value)
{
    if (FCaptionValueMode)
        SetCaptionValue(IntToStr(Value));
}

QString TMyBaseCustomComboBox::Caption() const
{
    const QString text = Text();
    if (!FCaptionValueMode)
        return text;
    // Unlike ItemCaption, a line without a separator is returned whole here.
    const qsizetype p = text.indexOf(FCaptionValueSeparator);
    return p < 0 ? text : text.left(p);
}

void TMyBaseCustomComboBox::SetCaption(const QString& Value)
{
    if (!FCaptionValueMode || count() == 0) {
        SetText(Value);
        return;
    }
    // An empty caption clears an existing selection. With nothing selected it takes part in the
    // search instead and can select a line whose caption is empty. A caption that no item has
    // leaves the selection as it is.
    if (!Value.isEmpty() || currentIndex() < 0) {
        for (int i = 0; i < count(); ++i)
            if (ItemCaption(i) == Value) {
                SetItemIndex(i);
                return;
            }
        return;
    }
    SetItemIndex(-1);
}

void TMyBaseCustomComboBox::DoCaptionValueChanged()
{
    if (OnCaptionValueChanged)
        OnCaptionValueChanged(this);
    if (FChangedEventOnAfterCaptionValueChanged)
        Change();
}

void TMyBaseCustomComboBox::Change()
{
    if (OnChange)
        OnChange(this);
}

void TMyBaseCustomComboBox::Select()
{
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TMyBaseCustomComboBox::CurrentIndexChanged(int Index)
{
    if (ControlDestroying())
        return;
    // Changes by mouse, keys or wheel arrive with the counter at 0. The mark is only set here;
    // Activated reports the choice and clears it.
    if (FInternalChange == 0)
        FUserIndexChanged = true;
    // The placeholder belongs to the empty selection only.
    if (Index >= 0)
        HideEmptyValue();
    else if (!hasFocus())
        ShowEmptyValue();
    update();
}

void TMyBaseCustomComboBox::Activated()
{
    // Qt also emits activated when the user picks the item that is already selected. No index
    // change came before it then, so the mark is unset and no event fires.
    if (ControlDestroying() || !FUserIndexChanged)
        return;
    FUserIndexChanged = false;
    Select();
}

// ---------------------------------------------------------------------------------------------------------
// Settings

void TMyBaseCustomComboBox::SetShowItemHint(bool Value)
{
    if (Value == FShowItemHint)
        return;
    FShowItemHint = Value;
    if (!Value)
        HideItemHint();
    update();
}

void TMyBaseCustomComboBox::SetReadOnly(bool Value)
{
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    // A list already open would still accept a choice, so it is closed along with the switch to
    // read-only.
    if (Value && FDroppedDown)
        hidePopup();
}

void TMyBaseCustomComboBox::SetEmptyValue(const QString& Value)
{
    FEmptyValue = Value;
    // If the placeholder is already showing, ShowEmptyValue returns at once and the repaint below
    // brings up the new text.
    if (Value.isEmpty() || hasFocus())
        HideEmptyValue();
    else
        ShowEmptyValue();
    update();
}

void TMyBaseCustomComboBox::SetEmptyFontColor(TColor Value)
{
    if (Value == FEmptyFontColor)
        return;
    FEmptyFontColor = Value;
    // While the placeholder shows, FFontColor holds its colour, so the live colour has to change
    // too. The normal text colour waits untouched in FOldFontColor.
    if (FIsEmptyValue) {
        FFontColor = Value;
        update();
    }
}

void TMyBaseCustomComboBox::SetFontColor(TColor Value)
{
    // While the placeholder shows, the new colour waits for its end.
    if (FIsEmptyValue)
        FOldFontColor = Value;
    else
        FFontColor = Value;
    update();
}

void TMyBaseCustomComboBox::ShowEmptyValue()
{
    // The check of FIsEmptyValue also protects the saved colour: a second pass would store the
    // placeholder's colour as the normal one, and HideEmptyValue would then restore the wrong one.
    if (FEmptyValue.isEmpty() || FIsEmptyValue || currentIndex() >= 0)
        return;
    FOldFontColor = FFontColor;
    FIsEmptyValue = true;
    FFontColor = FEmptyFontColor;
    update();
}

void TMyBaseCustomComboBox::HideEmptyValue()
{
    if (!FIsEmptyValue)
        return;
    FIsEmptyValue = false;
    FFontColor = FOldFontColor;
    update();
}

void TMyBaseCustomComboBox::SetDropDownWidth(int Value)
{
    FDropDownWidth = qMax(Value, 0);
}

void TMyBaseCustomComboBox::SetMeasureStyle(TByBaseComboBoxMeasureStyle Value)
{
    if (Value == FMeasureStyle)
        return;
    FMeasureStyle = Value;
    // The view keeps the row sizes it was given; a new layout makes it ask the delegate's sizeHint
    // again.
    if (view())
        view()->doItemsLayout();
}

void TMyBaseCustomComboBox::SetItemHeight(int Value)
{
    FLastSetItemHeight = qMax(Value, 0);
    if (view())
        view()->doItemsLayout();
}

void TMyBaseCustomComboBox::MeasureItemHeight(int Index, int& Height)
{
    if (OnMeasureItem)
        OnMeasureItem(this, Index, Height);
}

// ---------------------------------------------------------------------------------------------------------
// The open list

int TMyBaseCustomComboBox::DropDownFocusedItemItemIndex() const
{
    return FDroppedDown ? FDropDownFocusedItemItemIndex : -1;
}

QString TMyBaseCustomComboBox::DropDownFocusedItemCaptionValue() const
{
    const int index = DropDownFocusedItemItemIndex();
    if (!FCaptionValueMode || index < 0 || index >= count())
        return QString();
    return ItemValue(index);
}

double TMyBaseCustomComboBox::DropDownFocusedItemCaptionValueInFloat() const
{
    // The focused item's whole value is read, not just its first code, so "0;1;2" is no number and
    // gives -1, where CaptionValueInFloat gives 0 for the same item once selected.
    return NumberOf(DropDownFocusedItemCaptionValue(), FFormatSettings);
}

Integer TMyBaseCustomComboBox::DropDownFocusedItemCaptionValueInInteger() const
{
    return IntegerOf(DropDownFocusedItemCaptionValueInFloat());
}

void TMyBaseCustomComboBox::SetDropDownFocusedItem(int Index)
{
    // The last row is kept when the list closes, so opening it again on that same row fires no
    // event.
    if (Index == FDropDownFocusedItemItemIndex)
        return;
    FDropDownFocusedItemItemIndex = Index;
    DoDropDownFocusedItemChanged();
}

void TMyBaseCustomComboBox::DoDropDownFocusedItemChanged()
{
    if (OnDropDownFocusedItemChanged)
        OnDropDownFocusedItemChanged(this);
}

void TMyBaseCustomComboBox::showPopup()
{
    if (FReadOnly)
        return;
    // The base call comes first because it sizes and places the popup; a width set earlier would
    // be overwritten. DropDownWidth can only widen the popup, never make it narrower than Qt did.
    QComboBox::showPopup();
    QAbstractItemView* list = view();
    QWidget* container = list->window();
    if (FDropDownWidth > container->width())
        container->resize(FDropDownWidth, container->height());
    FDroppedDown = true;
    // The filters stay installed between openings and move only when the combo has been given
    // another view or popup window.
    if (FWatchedViewport != list->viewport()) {
        if (FWatchedViewport)
            FWatchedViewport->removeEventFilter(this);
        FWatchedViewport = list->viewport();
        FWatchedViewport->installEventFilter(this);
    }
    if (FWatchedContainer != container) {
        if (FWatchedContainer)
            FWatchedContainer->removeEventFilter(this);
        FWatchedContainer = container;
        FWatchedContainer->installEventFilter(this);
    }
    // The connection is made afresh at each opening, which follows the view's present selection
    // model. Dropping the old one first keeps a row change from being handled twice.
    QObject::disconnect(FCurrentConnection);
    if (QItemSelectionModel* selection = list->selectionModel())
        FCurrentConnection =
            QObject::connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& Current) {
                if (FDroppedDown)
                    SetDropDownFocusedItem(Current.row());
            });
    // Qt has placed the list on its starting row before the connection above existed, so that row
    // is reported by hand; it is -1 when the list has no current item.
    SetDropDownFocusedItem(list->currentIndex().row());
}

void TMyBaseCustomComboBox::hidePopup()
{
    QComboBox::hidePopup();
    PopupClosed();
}

void TMyBaseCustomComboBox::PopupClosed()
{
    // Runs from hidePopup and from the popup's Hide event, which covers a closing that does not
    // pass through hidePopup. One closing can bring it here twice, so each step must bear
    // repeating.
    FDroppedDown = false;
    QObject::disconnect(FCurrentConnection);
    HideItemHint();
}

void TMyBaseCustomComboBox::HideItemHint()
{
    if (FHintWin && FHintWin->IsHintShowing())
        FHintWin->ReleaseHandle();
}

void TMyBaseCustomComboBox::ListMouseMove(const QPoint& Pos)
{
    if (!FShowItemHint)
        return;
    QAbstractItemView* list = view();
    const QModelIndex index = list->indexAt(Pos);
    const int row = index.isValid() ? index.row() : -1;
    // Hints pair with items by position, and the hint list may be shorter than the item list. A
    // row without a hint takes down the one left from the previous row.
    const QString hint = row >= 0 && row < FHintListItems.size() ? FHintListItems.at(row) : QString();
    if (hint.isEmpty()) {
        HideItemHint();
        return;
    }
    const QRect size = FHintWin->CalcHintRect(ItemHintMaxWidth, hint);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    FHintWin->SetColor(clInfoBk);
    FHintWin->ActivateHint(QRect(origin.x() + Pos.x(), origin.y() + Pos.y() + size.height() + ItemHintOffsetY,
                                 size.width() + 5, size.height() + 2),
                           hint);
}

bool TMyBaseCustomComboBox::eventFilter(QObject* Watched, QEvent* Event)
{
    // The filter only observes: each event still goes on to the base class, so the list's own
    // handling is unchanged. During destruction nothing of this class is touched.
    if (!ControlDestroying()) {
        if (Watched == FWatchedViewport) {
            if (Event->type() == QEvent::MouseMove)
                ListMouseMove(static_cast<QMouseEvent*>(Event)->position().toPoint());
            else if (Event->type() == QEvent::Leave)
                HideItemHint();
        } else if (Watched == FWatchedContainer) {
            if (Event->type() == QEvent::Show)
                HideItemHint();
            else if (Event->type() == QEvent::Hide && FDroppedDown)
                PopupClosed();
        }
    }
    return TMyCustomComboBoxEx::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------------------------
// Drawing

void TMyBaseCustomComboBox::PrepareCanvas(TCanvas& Canvas, TOwnerDrawState State) const
{
    Canvas.Font().SetQFont(font());
    // Selection outranks the disabled state, so a row that is both keeps the highlight colours.
    // Otherwise FFontColor supplies the text colour, which is how the placeholder gets its own.
    if (State & odSelected) {
        Canvas.Brush().SetColor(clHighlight);
        Canvas.Font().SetColor(clHighlightText);
    } else {
        Canvas.Brush().SetColor(clWindow);
        Canvas.Font().SetColor((State & odDisabled) ? clGrayText : FFontColor);
    }
}

void TMyBaseCustomComboBox::DrawItem(TCanvas& Canvas, int Index, const QRect& Rect, TOwnerDrawState State)
{
    // The handler is called for real items only. With no selection the field is painted below,
    // placeholder included, even when a handler is assigned.
    if (Index >= 0 && OnDrawItem) {
        OnDrawItem(this, Canvas, Index, Rect, State);
        return;
    }
    Canvas.FillRect(Rect);
    QString text;
    if (Index >= 0)
        text = ItemDisplayText(Index);
    else if (FIsEmptyValue && !(State & odFocused))
        text = FEmptyValue;
    if (!text.isEmpty())
        Canvas.DrawText(Rect.adjusted(2, 0, 0, 0), text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
}

void TMyBaseCustomComboBox::paintEvent(QPaintEvent*)
{
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // With text and icon cleared, the style has nothing of the item to paint; the field's
        // content comes from DrawItem alone.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        TOwnerDrawState state = odComboBoxEdit;
        // While the list is open the highlight belongs to its focused row, so the closed field is
        // drawn plain.
        if (hasFocus() && !FDroppedDown)
            state |= odSelected | odFocused;
        if (!isEnabled())
            state |= odDisabled;
        {
            TCanvas canvas(static_cast<QPainter&>(painter));
            PrepareCanvas(canvas, state);
            DrawItem(canvas, currentIndex(), field, state);
        }
        // Drawn after the content, because DrawItem fills the whole field and would cover the
        // focus frame.
        if (state & odFocused) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = field;
            focus.backgroundColor = ColorToQColor(clHighlight);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    // The block above has ended the style painter by now. Qt allows one active painter on a widget
    // at a time, so PaintHighlighting is free to open its own.
    PaintHighlighting();
}

// ---------------------------------------------------------------------------------------------------------
// Input

void TMyBaseCustomComboBox::focusInEvent(QFocusEvent* Event)
{
    TMyCustomComboBoxEx::focusInEvent(Event);
    // Counterpart of the test in focusOutEvent: focus coming back from the closing list is not an
    // entry into the control.
    if (Event->reason() != Qt::PopupFocusReason)
        HideEmptyValue();
}

void TMyBaseCustomComboBox::focusOutEvent(QFocusEvent* Event)
{
    TMyCustomComboBoxEx::focusOutEvent(Event);
    // The open list takes the focus for a while; that is not leaving the control.
    if (Event->reason() != Qt::PopupFocusReason)
        ShowEmptyValue();
}

void TMyBaseCustomComboBox::keyPressEvent(QKeyEvent* Event)
{
    if (FReadOnly) {
        // These keys would move the selection or open the list. Accepting them also keeps them
        // from travelling on to the parent widget.
        switch (Event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Backspace: Event->accept(); return;
        default: break;
        }
        // Printable characters would start Qt's search by typing, which selects a matching item.
        // Other keys, such as Escape and Enter, still reach the base class.
        const QString text = Event->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            Event->accept();
            return;
        }
    }
    TMyCustomComboBoxEx::keyPressEvent(Event);
}

void TMyBaseCustomComboBox::mousePressEvent(QMouseEvent* Event)
{
    if (FReadOnly) {
        // The base handler is skipped because it would open the list, so the focus is taken here,
        // unless the control's policy refuses it.
        if (Event->button() == Qt::LeftButton && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        Event->accept();
        return;
    }
    TMyCustomComboBoxEx::mousePressEvent(Event);
}

void TMyBaseCustomComboBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (FReadOnly) {
        Event->accept();
        return;
    }
    TMyCustomComboBoxEx::mouseDoubleClickEvent(Event);
}

void TMyBaseCustomComboBox::wheelEvent(QWheelEvent* Event)
{
    if (!FUseMouseWheelOn || FReadOnly) {
        // Accepting the event consumes it, so a surrounding scroll area does not scroll while the
        // pointer is over the control.
        Event->accept();
        return;
    }
    TMyCustomComboBoxEx::wheelEvent(Event);
}
