#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/UITimers.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A control that logs its hooks, and what its Qt widget gets of the events, in order.
class TLogControl : public TControlEx<QLineEdit>
{
public:
    TLogControl(TComponent* AOwner, QWidget* Parent) : TControlEx<QLineEdit>(AOwner, Parent) {}

    QStringList Log;
    bool SwallowEnter = false;
    bool NoHint = false;
    TColor HintColour = clNone;
    THintInfo LastHint;
    QWidget* LastPrevious = nullptr;
    QWidget* LastNext = nullptr;

protected:
    void MouseEnter(QWidget* Control) override
    {
        Log << (Control == this ? QStringLiteral("MouseEnter") : QStringLiteral("MouseEnter(other)"));
        if (!SwallowEnter)
            TControlEx::MouseEnter(Control);
    }
    void MouseLeave(QWidget* Control) override
    {
        TControlEx::MouseLeave(Control);
        Log << QStringLiteral("MouseLeave");
    }
    void VisibleChanged() override
    {
        TControlEx::VisibleChanged();
        Log << QStringLiteral("VisibleChanged %1").arg(isHidden() ? QLatin1String("hidden") : QLatin1String("shown"));
    }
    void EnabledChanged() override
    {
        TControlEx::EnabledChanged();
        Log << QStringLiteral("EnabledChanged %1").arg(int(isEnabled()));
    }
    void ColorChanged() override
    {
        TControlEx::ColorChanged();
        Log << QStringLiteral("ColorChanged");
    }
    void ParentColorChanged() override
    {
        TControlEx::ParentColorChanged();
        Log << QStringLiteral("ParentColorChanged");
    }
    void FontChanged() override
    {
        TControlEx::FontChanged();
        Log << QStringLiteral("FontChanged");
    }
    void ParentFontChanged() override
    {
        TControlEx::ParentFontChanged();
        Log << QStringLiteral("ParentFontChanged");
    }
    void SysColorChange() override
    {
        TControlEx::SysColorChange();
        Log << QStringLiteral("SysColorChange");
    }
    void SizeOrPositionChanged() override { Log << QStringLiteral("Size %1x%2").arg(width()).arg(height()); }
    void FocusReceived(QWidget* Previous) override
    {
        LastPrevious = Previous;
        Log << QStringLiteral("FocusReceived");
        TControlEx::FocusReceived(Previous);
    }
    void FocusLost(QWidget* Next) override
    {
        LastNext = Next;
        TControlEx::FocusLost(Next);
        Log << QStringLiteral("FocusLost");
    }
    bool HintShow(THintInfo& Info) override
    {
        LastHint = Info;
        if (HintColour != clNone)
            Info.HintColor = HintColour;
        return NoHint;
    }

    // What the Qt widget itself gets.
    void enterEvent(QEnterEvent* Event) override
    {
        Log << QStringLiteral("qt enter");
        QLineEdit::enterEvent(Event);
    }
    void leaveEvent(QEvent* Event) override
    {
        Log << QStringLiteral("qt leave");
        QLineEdit::leaveEvent(Event);
    }
    void focusInEvent(QFocusEvent* Event) override
    {
        Log << QStringLiteral("qt focusIn");
        QLineEdit::focusInEvent(Event);
    }
};

struct ControlsTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(300, 200);
        control = Create<TLogControl>(form.get(), form.get());
        control->setGeometry(10, 10, 100, 24);
        other = Create<TLogControl>(form.get(), form.get());
        other->setGeometry(10, 50, 100, 24);
        form->Show();
        QApplication::processEvents();
        control->Log.clear();
    }
    void TearDown() override { HideApplicationHint(); }

    void SendToolTip(QWidget* W, QPoint Pos)
    {
        QHelpEvent help(QEvent::ToolTip, Pos, W->mapToGlobal(Pos));
        QApplication::sendEvent(W, &help);
    }

    TOwnedPtr<TForm> form;
    TLogControl* control = nullptr;
    TLogControl* other = nullptr;
};

} // namespace

TEST_F(ControlsTest, MouseEnterAndLeaveRunTheHooksAroundTheWidgetsOwnHandling)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(control, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control, &leave);
    EXPECT_EQ(control->Log, (QStringList{"MouseEnter", "qt enter", "qt leave", "MouseLeave"}));

    // An override that leaves out the inherited hook swallows the notification.
    control->Log.clear();
    control->SwallowEnter = true;
    QApplication::sendEvent(control, &enter);
    EXPECT_EQ(control->Log, (QStringList{"MouseEnter"}));
}

TEST_F(ControlsTest, VisibleAndEnabledChangesAreTheControlsOwn)
{
    control->hide();
    control->show();
    EXPECT_EQ(control->Log.filter(QStringLiteral("Visible")),
              (QStringList{"VisibleChanged hidden", "VisibleChanged shown"}));

    // The parent going away changes the showing, not the control's own Visible.
    control->Log.clear();
    form->hide();
    form->Show();
    EXPECT_TRUE(control->Log.filter(QStringLiteral("VisibleChanged")).isEmpty());

    control->Log.clear();
    control->setEnabled(false);
    control->setEnabled(false);
    control->setEnabled(true);
    form->setEnabled(false); // the parent's: not the control's own Enabled
    form->setEnabled(true);
    EXPECT_EQ(control->Log, (QStringList{"EnabledChanged 0", "EnabledChanged 1"}));
}

TEST_F(ControlsTest, OwnAndInheritedColoursAndFontsAreTold)
{
    SetWidgetColor(control, QPalette::Base, clYellow);
    EXPECT_EQ(control->Log, (QStringList{"ColorChanged"}));

    control->Log.clear();
    other->Log.clear();
    SetWidgetColor(form.get(), QPalette::Window, clAqua);
    EXPECT_TRUE(other->Log.contains(QStringLiteral("ParentColorChanged")));

    QFont big = control->font();
    big.setPointSize(big.pointSize() + 3);
    control->Log.clear();
    control->setFont(big);
    EXPECT_EQ(control->Log, (QStringList{"FontChanged"}));
    other->Log.clear();
    form->setFont(big);
    EXPECT_EQ(other->Log, (QStringList{"ParentFontChanged"}));
}

TEST_F(ControlsTest, ChangedSystemColoursAreTold)
{
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    QApplication::setPalette(saved);
    EXPECT_EQ(control->Log.count(QStringLiteral("SysColorChange")), 2);
}

TEST_F(ControlsTest, SizeHookSeesTheNewSize)
{
    control->resize(120, 30);
    EXPECT_EQ(control->Log, (QStringList{"Size 120x30"}));
}

TEST_F(ControlsTest, FocusHooksNameWhereTheFocusCameFromAndGoesTo)
{
    form->activateWindow();
    QApplication::processEvents();
    other->setFocus();
    QApplication::processEvents();
    control->Log.clear();
    control->setFocus();
    EXPECT_EQ(control->Log, (QStringList{"FocusReceived", "qt focusIn"})) << "the hook runs the widget's handling";
    EXPECT_EQ(control->LastPrevious, other);
    other->setFocus();
    EXPECT_EQ(control->LastNext, other);
}

TEST_F(ControlsTest, HintShowFillsTheInfoAndTheApplicationHintShowsItExactly)
{
    control->setToolTip(QStringLiteral("Value is Not Valid!\r\nThe possible values is: [1..255]"));
    SendToolTip(control, QPoint(4, 6));

    const THintInfo& info = control->LastHint;
    EXPECT_EQ(info.HintControl, control);
    EXPECT_EQ(info.HintStr, control->toolTip());
    EXPECT_EQ(info.HintColor, ApplicationHintColor());
    EXPECT_EQ(info.CursorPos, QPoint(4, 6));
    EXPECT_EQ(info.HintPos, control->mapToGlobal(QPoint(4, 6)) + QPoint(0, HintCursorOffset));
    EXPECT_EQ(info.HideTimeout, ApplicationHintHidePause());

    THintWindow* hint = ApplicationHintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(ApplicationHintControl(), control);
    EXPECT_EQ(hint->Caption(), control->toolTip());
    QRect expected = hint->CalcHintRect(info.HintMaxWidth, info.HintStr);
    expected.moveTopLeft(info.HintPos);
    EXPECT_EQ(hint->geometry(), expected);

    // Leaving the control takes the hint away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control, &leave);
    EXPECT_EQ(ApplicationHintWindow(), nullptr);
}

TEST_F(ControlsTest, HintShowMayRecolourOrRefuseTheHint)
{
    control->setToolTip(QStringLiteral("hint"));
    control->HintColour = clRed;
    SendToolTip(control, QPoint(1, 1));
    ASSERT_NE(ApplicationHintWindow(), nullptr);
    EXPECT_EQ(ApplicationHintWindow()->Color(), clRed);

    control->NoHint = true;
    SendToolTip(control, QPoint(1, 1));
    EXPECT_EQ(ApplicationHintWindow(), nullptr);

    // A control without a hint text lets Qt go on (no hint window of ours).
    other->setToolTip(QString());
    SendToolTip(other, QPoint(1, 1));
    EXPECT_EQ(ApplicationHintWindow(), nullptr);
    EXPECT_FALSE(other->LastHint.HintControl);
}

TEST_F(ControlsTest, ApplicationHintGoesAfterItsHidePause)
{
    TManualTimerClock clock;
    control->setToolTip(QStringLiteral("hint"));
    SendToolTip(control, QPoint(1, 1));
    ASSERT_NE(ApplicationHintWindow(), nullptr);
    clock.Advance(ApplicationHintHidePause() - 1);
    EXPECT_NE(ApplicationHintWindow(), nullptr);
    clock.Advance(1);
    EXPECT_EQ(ApplicationHintWindow(), nullptr);
}

TEST_F(ControlsTest, ChildAsksItsParentControlTheHintQuestion)
{
    // A panel of ours answers the hint question of the controls on it.
    TLogControl* child = Create<TLogControl>(form.get(), control);
    EXPECT_EQ(TControlBase::ControlOf(child), child);
    EXPECT_EQ(TControlBase::ControlOf(control->parentWidget()), form.get());
    auto* parent = TControlBase::ControlOf(child->parentWidget());
    ASSERT_EQ(parent, control);
    control->HintColour = clRed;
    THintInfo info;
    EXPECT_FALSE(parent->PerformHintShow(info));
    EXPECT_EQ(info.HintColor, clRed);
}

TEST_F(ControlsTest, ControlsOwnedByAFormGoWithItAndTakeMessages)
{
    QPointer<QWidget> watch(control);
    EXPECT_EQ(control->Owner(), form.get());
    EXPECT_EQ(control->Perform(WM_USER), 0);
    EXPECT_TRUE(PostMessage(control, WM_USER));
    form.reset();
    EXPECT_TRUE(watch.isNull());
    QApplication::processEvents();
}

// A list's captions switched to a longer language widen their columns; the stretched last column is left to the
// header, and a shorter caption narrows nothing.
TEST(ListColumnsTest, CaptionsStayWholeWhenTheyChange)
{
    QTableWidget list(0, 4);
    list.resize(600, 200);
    list.setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Dim"), QStringLiteral("Dim"),
                                    QStringLiteral("Status")});
    const int widths[] = {35, 40, 40};
    for (int column = 0; column < 3; ++column)
        list.setColumnWidth(column, widths[column]);
    list.horizontalHeader()->setStretchLastSection(true);
    KeepCaptionsWhole(list.horizontalHeader());
    list.show();
    QHeaderView* header = list.horizontalHeader();
    EXPECT_EQ(header->sectionSize(1), std::max(40, header->sectionSizeHint(1)));

    list.setHorizontalHeaderLabels({QStringLiteral("Ssz."), QStringLiteral("Mértékegység"),
                                    QStringLiteral("Einheit"), QStringLiteral("Állapot")});
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
    const int wide = header->sectionSize(1);
    EXPECT_GT(wide, 40);

    list.setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Dim"), QStringLiteral("Dim"),
                                    QStringLiteral("Status")});
    EXPECT_EQ(header->sectionSize(1), wide);
}

// A value put into a watched column later, also into a row under a group or with a group joining the list, widens it
// to show whole; other columns keep their widths, and a shorter value narrows nothing.
TEST(ListColumnsTest, ValuesPutInLaterShowWhole)
{
    QTreeWidget list;
    // The last column, the status, stretches.
    list.setColumnCount(4);
    list.resize(600, 300);
    list.setColumnWidth(0, 150);
    list.setColumnWidth(1, 60);
    list.setColumnWidth(2, 40);
    auto* group = new QTreeWidgetItem(&list, {QStringLiteral("Parameters")});
    auto* row = new QTreeWidgetItem(group, {QStringLiteral("P27 Emptying speed"), QStringLiteral("1"),
                                            QStringLiteral("m/h")});
    list.expandAll();
    KeepColumnsWidenedToContents(&list, {1});
    list.show();
    EXPECT_EQ(list.columnWidth(1), 60);

    row->setText(1, QStringLiteral("2.000.000.000,000"));
    EXPECT_GE(list.columnWidth(1), list.sizeHintForIndex(list.indexFromItem(row, 1)).width());
    EXPECT_GT(list.columnWidth(1), 60);
    const int wide = list.columnWidth(1);

    auto* added = new QTreeWidgetItem({QStringLiteral("P26 Filling speed"), QStringLiteral("12.345.678.901.234,000"),
                                       QStringLiteral("m/h")});
    group->addChild(added);
    EXPECT_GE(list.columnWidth(1), list.sizeHintForIndex(list.indexFromItem(added, 1)).width());
    EXPECT_GT(list.columnWidth(1), wide);

    const int widest = list.columnWidth(1);
    row->setText(1, QStringLiteral("1"));
    added->setText(2, QStringLiteral("a unit far too long for its column"));
    EXPECT_EQ(list.columnWidth(1), widest);
    EXPECT_EQ(list.columnWidth(2), 40);

    // A group filled with its rows before it joins the list (as the group view builds its groups) brings them in
    // whole: the list is told only of the group.
    auto* info = new QTreeWidgetItem({QStringLiteral("Info parameters")});
    auto* counter = new QTreeWidgetItem(info, {QStringLiteral("P98 Hardware ID"), QStringLiteral("10566750999999999"),
                                               QStringLiteral("m/h")});
    list.addTopLevelItem(info);
    info->setExpanded(true);
    EXPECT_GE(list.columnWidth(1), list.sizeHintForIndex(list.indexFromItem(counter, 1)).width());

    // The list's font grows after its rows were measured (a desktop theme's font for lists, given once the list
    // is polished): the values are measured again.
    QFont larger = list.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    list.setFont(larger);
    for (QTreeWidgetItem* shown : {row, added, counter})
        EXPECT_GE(list.columnWidth(1), list.sizeHintForIndex(list.indexFromItem(shown, 1)).width())
            << shown->text(1).toStdString();
}

// A name put into the tree's column later (a switch of the language) widens it by the name and by the indent
// of its row under a group, so that the cell shows it whole, not only the column.
TEST(ListColumnsTest, ANameUnderAGroupShowsWholeWithItsIndent)
{
    QTreeWidget list;
    list.setColumnCount(3);
    list.setRootIsDecorated(false);
    list.resize(600, 300);
    list.setColumnWidth(0, 150);
    auto* group = new QTreeWidgetItem(&list, {QStringLiteral("Parameters")});
    auto* row = new QTreeWidgetItem(group, {QStringLiteral("P26 Filling speed"), QStringLiteral("1")});
    list.expandAll();
    KeepColumnsWidenedToContents(&list, {0, 1});
    list.show();

    row->setText(0, QStringLiteral("P26 Anstiegsgeschwindigkeit des Füllstands (Befüllgeschwindigkeit)"));
    const QModelIndex name = list.indexFromItem(row, 0);
    EXPECT_GE(list.visualRect(name).width(), list.sizeHintForIndex(name).width());
}

// A message about what was typed into a field names it as the user knows it: by the label it stands beside in a
// form row or a grid row (also inside a layout of that cell), else by its buddy label or the titled box around it.
TEST(FieldCaptionTest, NamesTheFieldByTheLabelTheUserSeesBesideIt)
{
    QWidget window;
    auto* outer = new QVBoxLayout(&window);

    auto* form = new QFormLayout;
    outer->addLayout(form);
    auto* inForm = new QLineEdit(&window);
    form->addRow(QStringLiteral("&Cycle time:"), inForm);

    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    auto* inGrid = new QLineEdit(&window);
    grid->addWidget(new QLabel(QStringLiteral("Damping time:"), &window), 0, 0);
    grid->addWidget(inGrid, 0, 1);
    auto* inGridCell = new QLineEdit(&window);
    auto* cell = new QHBoxLayout;
    cell->addWidget(inGridCell);
    cell->addWidget(new QLabel(QStringLiteral("s"), &window));
    grid->addWidget(new QLabel(QStringLiteral("Filling speed:"), &window), 1, 0);
    grid->addLayout(cell, 1, 1);
    // A grid cell with nothing but an empty label before it has no caption there.
    auto* afterBlank = new QLineEdit(&window);
    grid->addWidget(new QLabel(QString(), &window), 2, 0);
    grid->addWidget(afterBlank, 2, 1);
    auto* firstColumn = new QLineEdit(&window);
    grid->addWidget(firstColumn, 3, 0);

    auto* buddied = new QLineEdit(&window);
    auto* buddy = new QLabel(QStringLiteral("Ta&g:"), &window);
    buddy->setBuddy(buddied);
    outer->addWidget(buddy);
    outer->addWidget(buddied);

    auto* box = new QGroupBox(QStringLiteral("Source"), &window);
    outer->addWidget(box);
    auto* inBox = new QLineEdit(box);
    (new QVBoxLayout(box))->addWidget(inBox);

    const struct
    {
        QWidget* Field;
        const char* Caption;
    } cases[] = {
        {inForm, "Cycle time"},     {inGrid, "Damping time"}, {inGridCell, "Filling speed"},
        {afterBlank, ""},           {firstColumn, ""},       {buddied, "Tag"},
        {inBox, "Source"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldCaption(c.Field), QString::fromUtf8(c.Caption)) << c.Caption;
}

// A label of one line, as high as the layout lets it be, with its line at its top, in the middle or at its foot:
// the marks over its capitals ("Ü", "Ő") stand inside it, in its font and in a larger one set afterwards. Before,
// the label left only the font's ascent above its line, and the top rows of the marks were cut.
TEST_F(ControlsTest, ALabelKeepsTheMarksOverItsCapitals)
{
    QWidget window;
    auto* rows = new QVBoxLayout(&window);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    std::vector<QLabel*> labels;
    for (Qt::Alignment vertical : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
        auto* label = new QLabel(QStringLiteral("Üzenet: Őrzés"), &window);
        label->setAlignment(Qt::AlignLeft | vertical);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        rows->addWidget(label);
        labels.push_back(label);
    }
    rows->addStretch();
    const auto expectWhole = [&](const char* When) {
        window.show();
        QApplication::processEvents();
        for (QLabel* label : labels) {
            const QFontMetrics metrics = label->fontMetrics();
            const QRect room = label->contentsRect();
            const int line = metrics.height();
            const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
            const int top = vertical & Qt::AlignTop      ? room.top()
                            : vertical & Qt::AlignBottom ? room.bottom() + 1 - line
                                                         : room.top() + (room.height() - line) / 2;
            const QRect ink = metrics.boundingRect(label->text()).translated(0, top + metrics.ascent());
            EXPECT_GE(ink.top(), 0) << When << ", aligned " << int(vertical);
            EXPECT_LE(ink.bottom(), label->height() - 1) << When << ", aligned " << int(vertical);
        }
    };
    expectWhole("in the window's font");
    for (QLabel* label : labels) {
        QFont larger = label->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        label->setFont(larger);
    }
    expectWhole("in a font twice as large");
}
