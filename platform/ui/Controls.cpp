#include "platform/ui/Controls.h"

#include "platform/ui/HintWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QHelpEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace {

// The widget that had the focus before the current one: Qt's FocusIn does not say where the focus came from.
QPointer<QWidget>& LastFocus()
{
    static QPointer<QWidget> last;
    return last;
}

QPointer<QWidget>& PreviousFocus()
{
    static QPointer<QWidget> previous;
    return previous;
}

// Qt tells the application object, not the widgets, that the application palette changed.
class TSysColorWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == qApp && Event->type() == QEvent::ApplicationPaletteChange)
            TControlBase::BroadcastSysColorChange();
        return false;
    }
};

// The marks over a capital ("Á", "Ő", "Ü") reach above the font's ascent, which is all a label leaves above its
// line: one as high as its line, or whose line stands at its top, would lose them ("Üzenet:" read as "Uzenet:").
// Every text label keeps room above its line for the tallest of them, in the font it has; the room follows the
// label's font. A label that draws its text itself (turned on its side) says so and keeps its own room.
int RoomForMarksAbove(const QFontMetrics& Metrics)
{
    static const QString marked = QStringLiteral("ÁÉÍÓÖŐÚÜŰÄ");
    return std::max(0, -Metrics.boundingRect(marked).top() - Metrics.ascent());
}

void KeepRoomForMarks(QLabel* Label)
{
    static const char* const given = "roomForMarksAbove";
    const int room = RoomForMarksAbove(Label->fontMetrics());
    const int before = Label->property(given).toInt();
    if (room == before)
        return;
    QMargins margins = Label->contentsMargins();
    margins.setTop(std::max(0, margins.top() - before + room));
    Label->setContentsMargins(margins);
    Label->setProperty(given, room);
}

class TLabelMarksWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Polish || Event->type() == QEvent::FontChange)
            if (auto* label = qobject_cast<QLabel*>(Watched);
                label && label->pixmap().isNull() && !label->property("drawsItsText").toBool())
                KeepRoomForMarks(label);
        return false;
    }
};

void WatchApplication()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* Old, QWidget* Now) {
        PreviousFocus() = Old;
        LastFocus() = Now;
    });
    qApp->installEventFilter(new TSysColorWatcher(qApp));
    qApp->installEventFilter(new TLabelMarksWatcher(qApp));
}

} // namespace

void SilenceWidgetTree(QWidget* Widget)
{
    if (!Widget)
        return;
    for (QObject* inside : Widget->findChildren<QObject*>())
        inside->blockSignals(true);
    // The focus leaves as it leaves a window that is no longer the active one: a field does not take, check or
    // refuse what was typed into it when its window goes, as it does when the user leaves it for another.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == Widget)
        return;
    for (QWidget* w = focus->parentWidget(); w; w = w->parentWidget())
        if (w == Widget) {
            Widget->setFocus(Qt::ActiveWindowFocusReason);
            if (QApplication::focusWidget() == focus)
                focus->clearFocus();
            return;
        }
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    TShiftState s = 0;
    if (Modifiers & Qt::ShiftModifier)
        s |= ssShift;
    if (Modifiers & Qt::AltModifier)
        s |= ssAlt;
    if (Modifiers & Qt::ControlModifier)
        s |= ssCtrl;
    if (Buttons & Qt::LeftButton)
        s |= ssLeft;
    if (Buttons & Qt::RightButton)
        s |= ssRight;
    if (Buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

// ---------------------------------------------------------------------------------------------------------
TControlBase::TControlBase(TComponent* AOwner) : TComponent(AOwner)
{
    WatchApplication();
}

TControlBase::~TControlBase()
{
    for (TDispatch* dispatch = FDispatch; dispatch; dispatch = dispatch->Outer)
        dispatch->Destroyed = true;
}

TControlBase* TControlBase::ControlOf(QWidget* Widget)
{
    for (QWidget* w = Widget; w; w = w->parentWidget())
        if (auto* control = dynamic_cast<TControlBase*>(w))
            return control;
    return nullptr;
}

void TControlBase::BeforeDestruction()
{
    SilenceWidgetTree(Widget());
    TComponent::BeforeDestruction();
}

void TControlBase::BeginControlDestruction()
{
    if (FControlDestroying)
        return;
    FControlDestroying = true;
    // Freed with Free, the control is silent already; deleted plainly, this is the earliest the base can do it.
    SilenceWidgetTree(Widget());
    if (ApplicationHintControl() == Widget())
        HideApplicationHint();
    Destroying();
    DestroyComponents();
}

void TControlBase::BroadcastSysColorChange()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* control = dynamic_cast<TControlBase*>(w); control && !control->ControlDestroying())
            control->SysColorChange();
}

bool TControlBase::InheritedHandling()
{
    // The record lives on the dispatching frame, which outlasts the control if the event frees it.
    TDispatch* dispatch = FDispatch;
    if (!dispatch)
        return false;
    if (!dispatch->Done) {
        dispatch->Done = true;
        dispatch->Result = InheritedEvent(dispatch->Event);
    }
    return dispatch->Result;
}

void TControlBase::MouseEnter(QWidget*)
{
    InheritedHandling();
}
void TControlBase::MouseLeave(QWidget*)
{
    InheritedHandling();
}
void TControlBase::VisibleChanged()
{
    InheritedHandling();
}
void TControlBase::ShowingChanged()
{
    InheritedHandling();
}
void TControlBase::EnabledChanged()
{
    InheritedHandling();
}
void TControlBase::ColorChanged()
{
    InheritedHandling();
}
void TControlBase::ParentColorChanged()
{
    InheritedHandling();
}
void TControlBase::FontChanged()
{
    InheritedHandling();
}
void TControlBase::ParentFontChanged()
{
    InheritedHandling();
}
void TControlBase::SysColorChange() {}
void TControlBase::CursorChanged()
{
    InheritedHandling();
}
void TControlBase::ShowHintChanged()
{
    InheritedHandling();
}
bool TControlBase::HintShow(THintInfo&)
{
    return false;
}
void TControlBase::FocusReceived(QWidget*)
{
    InheritedHandling();
}
void TControlBase::FocusLost(QWidget*)
{
    InheritedHandling();
}
void TControlBase::SizeOrPositionChanged() {}
void TControlBase::TextChanged() {}

bool TControlBase::DispatchControlEvent(QEvent* Event)
{
    QWidget* w = Widget();
    TDispatch dispatch{Event};
    TDispatch* outer = FDispatch;
    dispatch.Outer = outer;
    FDispatch = &dispatch;

    switch (Event->type()) {
    case QEvent::Enter: MouseEnter(w); break;
    case QEvent::Leave:
        if (ApplicationHintControl() == w)
            HideApplicationHint();
        MouseLeave(w);
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent: VisibleChanged(); break;
    case QEvent::Show:
    case QEvent::Hide:
        if (Event->type() == QEvent::Hide && ApplicationHintControl() == w)
            HideApplicationHint();
        if (Event->spontaneous())
            InheritedHandling();
        else
            ShowingChanged();
        break;
    case QEvent::EnabledChange: {
        const bool explicitEnabled = !w->testAttribute(Qt::WA_ForceDisabled);
        if (explicitEnabled != FExplicitEnabled) {
            FExplicitEnabled = explicitEnabled;
            EnabledChanged();
        } else {
            InheritedHandling();
        }
        break;
    }
    case QEvent::PaletteChange:
        if (w->testAttribute(Qt::WA_SetPalette))
            ColorChanged();
        else
            ParentColorChanged();
        break;
    case QEvent::FontChange:
        if (w->testAttribute(Qt::WA_SetFont))
            FontChanged();
        else
            ParentFontChanged();
        break;
    case QEvent::CursorChange: CursorChanged(); break;
    case QEvent::ToolTipChange: ShowHintChanged(); break;
    case QEvent::ToolTip:
        if (!DispatchHint(Event))
            InheritedHandling();
        break;
    case QEvent::FocusIn: {
        // Qt announces the change only after the FocusIn: the last announced focus is the previous one.
        FocusReceived(LastFocus() != w ? LastFocus().data() : PreviousFocus().data());
        break;
    }
    case QEvent::FocusOut: FocusLost(QApplication::focusWidget()); break;
    case QEvent::Resize:
    case QEvent::Move:
        InheritedHandling();
        if (!dispatch.Destroyed)
            SizeOrPositionChanged();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (ApplicationHintControl() == w)
            HideApplicationHint();
        InheritedHandling();
        break;
    default: InheritedHandling(); break;
    }

    const bool result = dispatch.Done ? dispatch.Result : true;
    if (!dispatch.Destroyed)
        FDispatch = outer;
    return result;
}

bool TControlBase::DispatchHint(QEvent* Event)
{
    QWidget* w = Widget();
    const QString hint = w->toolTip();
    if (hint.isEmpty())
        return false;
    auto* help = static_cast<QHelpEvent*>(Event);
    THintInfo info;
    info.HintControl = w;
    info.HintStr = hint;
    info.HintColor = ApplicationHintColor();
    info.CursorPos = help->pos();
    info.CursorRect = w->rect();
    info.HintPos = help->globalPos() + QPoint(0, HintCursorOffset);
    info.HintMaxWidth = w->screen() ? w->screen()->availableGeometry().width() : 0;
    info.HideTimeout = ApplicationHintHidePause();
    if (HintShow(info))
        HideApplicationHint();
    else
        ShowApplicationHint(info);
    Event->accept();
    return true;
}

void WidenColumnsToContents(QTreeView* View, std::initializer_list<int> Columns)
{
    for (int column : Columns) {
        const int before = View->columnWidth(column);
        View->resizeColumnToContents(column);
        if (View->columnWidth(column) < before)
            View->setColumnWidth(column, before);
    }
}

namespace {

// The widest of the rows FirstRow to LastRow under Parent in Column, and with Nested of the rows under them, however
// deep: rows put under a row before it joined the view come in with it, and no signal tells of them.
int WidestInColumn(QTreeView* View, const QModelIndex& Parent, int FirstRow, int LastRow, int Column, bool Nested)
{
    const QAbstractItemModel* model = View->model();
    // A row under another stands indented in the tree's column, by its depth.
    int indent = 0;
    if (Column == (View->treePosition() >= 0 ? View->treePosition() : View->header()->logicalIndex(0))) {
        for (QModelIndex up = Parent; up.isValid(); up = up.parent())
            indent += View->indentation();
        if (View->rootIsDecorated())
            indent += View->indentation();
    }
    int width = 0;
    for (int row = FirstRow; row <= LastRow; ++row) {
        width = std::max(width, indent + View->sizeHintForIndex(model->index(row, Column, Parent)).width());
        const QModelIndex under = model->index(row, 0, Parent);
        if (Nested && model->rowCount(under) > 0)
            width = std::max(width, WidestInColumn(View, under, 0, model->rowCount(under) - 1, Column, true));
    }
    return width;
}

// Widens the watched columns of its view over every row whenever the view's text may come out wider than it was
// measured: its font or style changes (a desktop theme gives item views a font of their own once the view is
// polished), or the view is shown.
class TColumnsWidenedAgain : public QObject
{
public:
    TColumnsWidenedAgain(QAbstractItemView* View, std::function<void()> Widen) : QObject(View), FWiden(std::move(Widen))
    {
        View->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show: FWiden(); break;
        default: break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FWiden;
};

} // namespace

void KeepColumnsWidenedToContents(QTreeView* View, std::initializer_list<int> Columns)
{
    if (!View || !View->model())
        return;
    WidenColumnsToContents(View, Columns);
    const std::vector<int> columns(Columns);
    const auto widen = [View, columns](const QModelIndex& Parent, int FirstRow, int LastRow, int FirstColumn,
                                               int LastColumn, bool Nested) {
        for (int column : columns) {
            if (column < FirstColumn || column > LastColumn || View->isColumnHidden(column))
                continue;
            const int width = WidestInColumn(View, Parent, FirstRow, LastRow, column, Nested);
            if (width > View->columnWidth(column))
                View->setColumnWidth(column, width);
        }
    };
    QAbstractItemModel* model = View->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, View,
                     [widen](const QModelIndex& TopLeft, const QModelIndex& BottomRight) {
                         if (TopLeft.isValid() && BottomRight.isValid())
                             widen(TopLeft.parent(), TopLeft.row(), BottomRight.row(), TopLeft.column(),
                                   BottomRight.column(), false);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, View,
                     [widen](const QModelIndex& Parent, int First, int Last) {
                         widen(Parent, First, Last, 0, std::numeric_limits<int>::max(), true);
                     });
    new TColumnsWidenedAgain(View, [View, widen] {
        if (const int rows = View->model() ? View->model()->rowCount() : 0; rows > 0)
            widen(QModelIndex(), 0, rows - 1, 0, std::numeric_limits<int>::max(), true);
    });
}

namespace {

class TColumnWithinView : public QObject
{
public:
    TColumnWithinView(QTreeView* View, int Column, double MinShare)
        : QObject(View), FView(View), FColumn(Column), FMinShare(MinShare), FWanted(View->columnWidth(Column))
    {
        View->viewport()->installEventFilter(this);
        QObject::connect(View->header(), &QHeaderView::sectionResized, this,
                         [this](int Section, int, int NewSize) { SectionResized(Section, NewSize); });
        if (QAbstractItemModel* model = View->model()) {
            QObject::connect(model, &QAbstractItemModel::dataChanged, this, [this] { Fit(); });
            QObject::connect(model, &QAbstractItemModel::rowsInserted, this, [this] { Fit(); });
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { Fit(); });
        }
        Fit();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize)
            Fit();
        return QObject::eventFilter(Watched, Event);
    }

private:
    int Room() const
    {
        const int view = FView->viewport()->width();
        const QHeaderView* header = FView->header();
        int others = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (column == FColumn || FView->isColumnHidden(column))
                continue;
            // The last column asks only for what it shows now: beyond that it is blank (or stretched to fill what
            // is left), and a wider text it showed once (it is never narrowed) does not take the room for good.
            if (header->visualIndex(column) == header->count() - 1)
                others += std::max(header->sectionSizeHint(column),
                                   static_cast<const QAbstractItemView*>(FView)->sizeHintForColumn(column));
            else
                others += FView->columnWidth(column);
        }
        const int floor = std::max(static_cast<int>(view * FMinShare), header->minimumSectionSize());
        return std::max(view - others, floor);
    }
    void Fit()
    {
        const int width = std::min(FWanted, Room());
        if (width == FView->columnWidth(FColumn))
            return;
        FFitting = true;
        FView->setColumnWidth(FColumn, width);
        FFitting = false;
    }
    void SectionResized(int Section, int NewSize)
    {
        if (FFitting)
            return;
        if (Section == FColumn) {
            // A widening beyond the room is kept for when there is room for it; any other width is the one wanted.
            FWanted = NewSize > Room() ? std::max(FWanted, NewSize) : NewSize;
        }
        Fit();
    }

    QTreeView* FView;
    int FColumn;
    double FMinShare;
    int FWanted;
    bool FFitting = false;
};

} // namespace

void KeepColumnWithinView(QTreeView* View, int Column, double MinShare)
{
    if (View)
        new TColumnWithinView(View, Column, MinShare);
}

void KeepColumnsWidenedToContents(QTableView* View, std::initializer_list<int> Columns)
{
    if (!View || !View->model())
        return;
    const std::vector<int> columns(Columns);
    const auto widen = [View, columns](int FirstRow, int LastRow, int FirstColumn, int LastColumn) {
        const QAbstractItemModel* model = View->model();
        LastRow = std::min(LastRow, model->rowCount() - 1);
        for (int column : columns) {
            if (column < FirstColumn || column > LastColumn || View->isColumnHidden(column))
                continue;
            // The table paints a cell in its column less the grid line.
            const int grid = View->showGrid() ? 1 : 0;
            int width = View->columnWidth(column);
            for (int row = std::max(FirstRow, 0); row <= LastRow; ++row)
                width = std::max(width, View->sizeHintForIndex(model->index(row, column)).width() + grid);
            if (width > View->columnWidth(column))
                View->setColumnWidth(column, width);
        }
    };
    const auto widenAll = [View, widen] { widen(0, View->model()->rowCount() - 1, 0, std::numeric_limits<int>::max()); };
    widenAll();
    QAbstractItemModel* model = View->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, View,
                     [widen](const QModelIndex& TopLeft, const QModelIndex& BottomRight) {
                         if (TopLeft.isValid() && BottomRight.isValid())
                             widen(TopLeft.row(), BottomRight.row(), TopLeft.column(), BottomRight.column());
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, View, [widen](const QModelIndex&, int First, int Last) {
        widen(First, Last, 0, std::numeric_limits<int>::max());
    });
    new TColumnsWidenedAgain(View, widenAll);
}

void KeepCaptionsWhole(QHeaderView* Header)
{
    if (!Header || !Header->model())
        return;
    const auto widen = [Header](int First, int Last) {
        const int last = Header->count() - 1;
        for (int section = std::max(First, 0); section <= std::min(Last, last); ++section) {
            if (Header->isSectionHidden(section) || (section == last && Header->stretchLastSection()))
                continue;
            const int caption = Header->sectionSizeHint(section);
            if (Header->sectionSize(section) < caption)
                Header->resizeSection(section, caption);
        }
    };
    widen(0, Header->count() - 1);
    QObject::connect(Header->model(), &QAbstractItemModel::headerDataChanged, Header,
                     [Header, widen](Qt::Orientation Orientation, int First, int Last) {
                         if (Orientation == Header->orientation())
                             widen(First, Last);
                     });
}

namespace {

QString PlainCaption(QString Text)
{
    // "&&" is a shown ampersand, a lone "&" the mnemonic mark.
    Text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    Text.remove(QLatin1Char('&'));
    Text.replace(QChar(0xE000), QLatin1Char('&'));
    Text = Text.trimmed();
    while (Text.endsWith(QLatin1Char(':')))
        Text.chop(1);
    return Text.trimmed();
}

// The label of the form-layout row that holds the field, directly or inside a layout of the row; the form
// layout may stand anywhere among the layouts of the field's parent.
QWidget* FormRowLabel(const QWidget* Field)
{
    const QWidget* parent = Field->parentWidget();
    if (!parent || !parent->layout())
        return nullptr;
    QList<QFormLayout*> forms = parent->layout()->findChildren<QFormLayout*>();
    if (auto* own = qobject_cast<QFormLayout*>(parent->layout()))
        forms.prepend(own);
    auto* field = const_cast<QWidget*>(Field);
    for (QFormLayout* form : forms)
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* item = form->itemAt(row, QFormLayout::FieldRole);
            if (!item)
                continue;
            if (item->widget() == field)
                return form->labelForField(field);
            if (QLayout* inner = item->layout(); inner && inner->indexOf(field) >= 0)
                return form->labelForField(inner);
        }
    return nullptr;
}

// The label just before the field in its row of a grid layout (the field standing there itself or inside a
// layout of that cell); the grid may stand anywhere among the layouts of the field's parent.
QWidget* GridRowLabel(const QWidget* Field)
{
    const QWidget* parent = Field->parentWidget();
    if (!parent || !parent->layout())
        return nullptr;
    QList<QGridLayout*> grids = parent->layout()->findChildren<QGridLayout*>();
    if (auto* own = qobject_cast<QGridLayout*>(parent->layout()))
        grids.prepend(own);
    auto* field = const_cast<QWidget*>(Field);
    for (QGridLayout* grid : grids)
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* item = grid->itemAt(i);
            if (item->widget() != field && !(item->layout() && item->layout()->indexOf(field) >= 0))
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QLayoutItem* before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
            auto* label = before ? qobject_cast<QLabel*>(before->widget()) : nullptr;
            return label && !label->text().trimmed().isEmpty() ? label : nullptr;
        }
    return nullptr;
}

} // namespace

QString FieldCaption(const QWidget* Field)
{
    if (!Field)
        return QString();
    if (const QString own = Field->property("FieldCaption").toString(); !own.isEmpty())
        return PlainCaption(own);
    for (const QLabel* label : Field->window()->findChildren<QLabel*>())
        if (label->buddy() == Field && !label->text().isEmpty())
            return PlainCaption(label->text());
    if (const auto* label = qobject_cast<QLabel*>(FormRowLabel(Field)))
        return PlainCaption(label->text());
    if (const auto* label = qobject_cast<QLabel*>(GridRowLabel(Field)))
        return PlainCaption(label->text());
    // A field alone in a titled box ("Source") goes by the box's title.
    for (const QWidget* parent = Field->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(parent); box && !box->title().isEmpty())
            return PlainCaption(box->title());
    return QString();
}

void SetTabShown(QTabWidget* Tabs, QWidget* Page, bool Shown)
{
    const int index = Tabs ? Tabs->indexOf(Page) : -1;
    if (index >= 0 && Tabs->isTabVisible(index) != Shown)
        Tabs->setTabVisible(index, Shown);
}

void KeepTextWithin(QLineEdit* Edit, int MaxLength, std::function<void()> Told)
{
    if (!Edit || MaxLength <= 0)
        return;
    Edit->setMaxLength(32767);
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit, MaxLength, Told = std::move(Told)](const QString& Text) {
        if (Text.size() <= MaxLength)
            return;
        const int cursor = std::min<int>(Edit->cursorPosition(), MaxLength);
        Edit->setText(Text.left(MaxLength));
        Edit->setCursorPosition(cursor);
        if (Told)
            Told();
    });
}
