#include "controls/TransportStatePanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
// The words as the panel shows them, in the language chosen.
const char* const StateWords[] = {
    QT_TRANSLATE_NOOP("TransportState", "IDLE"),  QT_TRANSLATE_NOOP("TransportState", "TX"),
    QT_TRANSLATE_NOOP("TransportState", "WAIT"),  QT_TRANSLATE_NOOP("TransportState", "RX"),
    QT_TRANSLATE_NOOP("TransportState", "READY"), QT_TRANSLATE_NOOP("TransportState", "TIMEDOUT"),
    QT_TRANSLATE_NOOP("TransportState", "FAILED")};
} // namespace

void ShowTransportStateWord(QLabel* Panel, const QString& Word)
{
    QString shown = Word;
    for (const char* word : StateWords)
        if (Word == QLatin1String(word))
            shown = QCoreApplication::translate("TransportState", word);
    Panel->setText(shown);
    QColor back = QApplication::palette().color(QPalette::Button);
    bool bold = true;
    if (Word == QLatin1String("WAIT") || Word == QLatin1String("TX"))
        back = Qt::yellow;
    else if (Word == QLatin1String("RX"))
        back = QColor(0x00, 0x80, 0x00);
    else if (Word == QLatin1String("FAILED"))
        back = Qt::red;
    else
        bold = false;
    Panel->setAutoFillBackground(true);
    QPalette palette = Panel->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    Panel->setPalette(palette);
    QFont font = Panel->font();
    font.setBold(bold);
    Panel->setFont(font);
}

namespace {
class TStatusPanel : public QLabel
{
public:
    enum TMode { tmGrows, tmWraps, tmElides };

    // A panel that wraps takes the width its row leaves it and shows a longer text on more lines: it never widens
    // the window, so that the buttons beside and above it stay where the user's pointer is. One that elides keeps
    // to one line and leaves the middle of a longer text out.
    TStatusPanel(QWidget* Parent, int Least, TMode Mode) : QLabel(Parent), FLeast(Least), FMode(Mode)
    {
        setWordWrap(Mode == tmWraps);
        if (Mode == tmElides)
            setProperty("elidesMiddle", true);
    }
    // The text as drawn: on one line, its middle left out where the room is narrower.
    QString ShownText() const
    {
        if (FMode != tmElides)
            return text();
        return fontMetrics().elidedText(OneLine(text()), Qt::ElideMiddle, std::max(TextRoom().width(), 1));
    }
    // The height a wrapped text needs is asked for through the hints, at the width the panel has now.
    bool hasHeightForWidth() const override { return false; }
    QSize minimumSizeHint() const override
    {
        if (FMode == tmWraps)
            return QSize(FLeast, std::max(QLabel::heightForWidth(std::max(width(), FLeast)), OneLineHeight()));
        // An empty panel gives its room to one that has a text to show.
        if (FMode == tmElides)
            return QSize(text().isEmpty() ? std::min(FLeast, EmptyLeast) : FLeast, OneLineHeight());
        QSize size = QLabel::minimumSizeHint();
        size.setWidth(std::max(size.width(), FLeast));
        return size;
    }
    QSize sizeHint() const override
    {
        if (FMode == tmWraps)
            return minimumSizeHint();
        if (FMode == tmElides) {
            // As wide as the text on one line, where the row has the room; an empty one asks for no more than its
            // least.
            if (text().isEmpty())
                return minimumSizeHint();
            const int oneLine = fontMetrics().horizontalAdvance(OneLine(text())) + Chrome().width() + 1;
            return QSize(std::max(FLeast, oneLine), minimumSizeHint().height());
        }
        QSize size = QLabel::sizeHint();
        size.setWidth(std::max(size.width(), FLeast));
        return size;
    }

protected:
    void resizeEvent(QResizeEvent* Event) override
    {
        QLabel::resizeEvent(Event);
        if (FMode == tmWraps)
            updateGeometry();
    }
    void paintEvent(QPaintEvent* Event) override
    {
        if (FMode != tmElides) {
            QLabel::paintEvent(Event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = TextRoom();
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.setClipRect(room);
        painter.drawText(room, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
                         ShownText());
    }
    bool event(QEvent* Event) override
    {
        // A text with its middle left out shows whole under the pointer.
        if (FMode == tmElides && Event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
            auto* help = static_cast<QHelpEvent*>(Event);
            if (ShownText() != OneLine(text()))
                QToolTip::showText(help->globalPos(), text(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QLabel::event(Event);
    }

private:
    static QString OneLine(QString Text)
    {
        Text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        Text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return Text;
    }
    // What the frame, the margins and the indent take of the panel's size.
    QSize Chrome() const
    {
        const QSize frame = size() - contentsRect().size();
        return QSize(frame.width() + 2 * margin() + 4, frame.height() + 2 * margin());
    }
    QRect TextRoom() const
    {
        // A little room on each side, as a label leaves its text.
        return contentsRect().adjusted(margin() + 2, margin(), -margin() - 2, -margin());
    }
    int OneLineHeight() const
    {
        const QMargins margins = contentsMargins();
        return fontMetrics().height() + margins.top() + margins.bottom() + 2 * frameWidth();
    }

    static constexpr int EmptyLeast = 40;
    int FLeast;
    TMode FMode;
};
} // namespace

QLabel* NewStatusPanel(QWidget* Parent, int Least)
{
    return new TStatusPanel(Parent, Least, TStatusPanel::tmGrows);
}

QLabel* NewMessageStatusPanel(QWidget* Parent, int Least)
{
    return new TStatusPanel(Parent, Least, TStatusPanel::tmElides);
}

QString StatusPanelShownText(const QLabel* Panel)
{
    if (const auto* panel = dynamic_cast<const TStatusPanel*>(Panel))
        return panel->ShownText();
    return Panel ? Panel->text() : QString();
}

QWidget* CreateStatusPanelRow(QWidget* Parent, const QString& RowName,
                              std::initializer_list<TStatusPanelLayout> Layouts, QLabel** Panels)
{
    auto* row = new QWidget(Parent);
    row->setObjectName(RowName);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    int i = 0;
    for (const TStatusPanelLayout& layoutOf : Layouts) {
        QLabel* panel = new TStatusPanel(row, layoutOf.MinWidth, layoutOf.Stretch ? TStatusPanel::tmWraps : TStatusPanel::tmGrows);
        panel->setObjectName(RowName + QStringLiteral("Panel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAutoFillBackground(true);
        if (layoutOf.Centred)
            panel->setAlignment(Qt::AlignCenter);
        layout->addWidget(panel, layoutOf.Stretch ? 1 : 0);
        Panels[i++] = panel;
    }
    return row;
}
