/*
 * Keeps a caption button of fixed height at the top of a widget and shows or hides the other child
 * widgets. The button's click and outside callers both go through SetCollapsed, which stores the
 * state, lets ApplyCollapsed change the children and the maximum height, and then fires the
 * matching event. Child widgets added later pass through childEvent, so the state also holds for
 * content that arrives after collapsing.
 */
#include "controls/RollOut.h"

#include <QChildEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace {
constexpr int ButtonHeight = 22;
}

TRollOut::TRollOut(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent)
{
    Init();
}

TRollOut::TRollOut(QWidget* Parent) : TControlEx<QWidget>(nullptr, Parent)
{
    Init();
}

TRollOut::~TRollOut() = default;

void TRollOut::Init()
{
    FButton = new QPushButton(this);
    FButton->setGeometry(0, 0, width(), ButtonHeight);
    // The content's layout starts below the button.
    setContentsMargins(0, ButtonHeight + 2, 0, 0);
    QObject::connect(FButton, &QPushButton::clicked, this, [this] { SetCollapsed(!FCollapsed); });
}

QString TRollOut::Caption() const
{
    return FButton->text();
}

void TRollOut::SetCaption(const QString& Value)
{
    FButton->setText(Value);
}

void TRollOut::SetCollapsed(bool Value)
{
    if (Value == FCollapsed)
        return;
    FCollapsed = Value;
    ApplyCollapsed();
    const TNotifyEvent& event = Value ? OnCollapse : OnExpand;
    if (event) {
        // The handler runs from a copy, so it may assign a new OnCollapse or OnExpand without
        // destroying the function being executed.
        const TNotifyEvent handler = event;
        handler(this);
    }
}

void TRollOut::ApplyCollapsed()
{
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != FButton)
            widget->setVisible(!FCollapsed);
    }
    // Limiting the height to the button's 22 pixels lets a surrounding layout use the freed room;
    // QWIDGETSIZE_MAX is Qt's value for no limit.
    setMaximumHeight(FCollapsed ? ButtonHeight : QWIDGETSIZE_MAX);
}

void TRollOut::SetButtonColor(TColor Value)
{
    if (Value == FButtonColor)
        return;
    FButtonColor = Value;
    if (Value == clBtnFace || Value == clNone)
        FButton->setStyleSheet(QString());
    else
        FButton->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; }").arg(ColorToQColor(Value).name()));
}

void TRollOut::resizeEvent(QResizeEvent* Event)
{
    TControlEx<QWidget>::resizeEvent(Event);
    FButton->setGeometry(0, 0, width(), ButtonHeight);
}

void TRollOut::childEvent(QChildEvent* Event)
{
    TControlEx<QWidget>::childEvent(Event);
    // Content added while collapsed stays hidden.
    if (Event->added() && FCollapsed)
        if (auto* widget = qobject_cast<QWidget*>(Event->child()); widget && widget != FButton)
            widget->setVisible(false);
}
