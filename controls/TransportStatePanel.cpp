#include "controls/TransportStatePanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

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
// The lines a text takes at a width, broken between words, and inside a word only where the word alone is
// wider.
class TWrappedText
{
public:
    TWrappedText(const QString& Text, const QFont& Font, int Width, Qt::Alignment Align = Qt::AlignLeft)
        : FLayout(Shown(Text), Font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setAlignment(Align & Qt::AlignHorizontal_Mask);
        FLayout.setTextOption(option);
        FLayout.beginLayout();
        for (QTextLine line = FLayout.createLine(); line.isValid(); line = FLayout.createLine()) {
            line.setLineWidth(std::max(Width, 1));
            line.setPosition(QPointF(0, FHeight));
            FHeight += line.height();
        }
        FLayout.endLayout();
    }
    int Height() const { return int(std::ceil(FHeight)); }
    void Draw(QPainter& Painter, const QPoint& At) const { FLayout.draw(&Painter, At); }

private:
    static QString Shown(QString Text)
    {
        Text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        Text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        return Text;
    }
    QTextLayout FLayout;
    qreal FHeight = 0;
};

class TStatusPanel : public QLabel
{
public:
    enum TMode { tmGrows, tmWraps, tmWrapsAnywhere };

    // A panel that wraps takes the width its row leaves it and shows a longer text on more lines: it never widens
    // the window, so that the buttons beside and above it stay where the user's pointer is.
    TStatusPanel(QWidget* Parent, int Least, TMode Mode) : QLabel(Parent), FLeast(Least), FMode(Mode)
    {
        setWordWrap(Mode != tmGrows);
        if (Mode == tmWrapsAnywhere)
            setProperty("wrapAnywhere", true);
    }
    // The height a wrapped text needs is asked for through the hints, at the width the panel has now.
    bool hasHeightForWidth() const override { return false; }
    QSize minimumSizeHint() const override
    {
        if (FMode == tmWraps)
            return QSize(FLeast, std::max(QLabel::heightForWidth(std::max(width(), FLeast)), OneLineHeight()));
        // An empty panel gives its room to one that has a text to show.
        if (FMode == tmWrapsAnywhere)
            return QSize(text().isEmpty() ? std::min(FLeast, EmptyLeast) : FLeast,
                         AnywhereHeight(std::max(width(), FLeast)));
        QSize size = QLabel::minimumSizeHint();
        size.setWidth(std::max(size.width(), FLeast));
        return size;
    }
    QSize sizeHint() const override
    {
        if (FMode == tmWraps)
            return minimumSizeHint();
        if (FMode == tmWrapsAnywhere) {
            // As wide as the text on one line, where the row has the room.
            const int oneLine = fontMetrics().horizontalAdvance(text()) + Chrome().width() + 1;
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
        if (FMode != tmGrows)
            updateGeometry();
    }
    void paintEvent(QPaintEvent* Event) override
    {
        if (FMode != tmWrapsAnywhere) {
            QLabel::paintEvent(Event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = TextRoom();
        const TWrappedText lines(text(), font(), room.width(), alignment());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        int top = room.top();
        if (alignment() & Qt::AlignVCenter)
            top += std::max(0, (room.height() - lines.Height()) / 2);
        painter.setClipRect(room);
        lines.Draw(painter, QPoint(room.left(), top));
    }

private:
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
    int AnywhereHeight(int Width) const
    {
        const QSize chrome = Chrome();
        const int text = TWrappedText(this->text(), font(), Width - chrome.width()).Height();
        return std::max(text + chrome.height(), OneLineHeight());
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
    return new TStatusPanel(Parent, Least, TStatusPanel::tmWrapsAnywhere);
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
