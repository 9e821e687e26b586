#include "controls/TransportStatePanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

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
    // A panel that wraps takes the width its row leaves it and shows a longer text on more lines: it never widens
    // the window, so that the buttons beside and above it stay where the user's pointer is.
    TStatusPanel(QWidget* Parent, int Least, bool Wraps) : QLabel(Parent), FLeast(Least), FWraps(Wraps)
    {
        setWordWrap(Wraps);
    }
    // The height a wrapped text needs is asked for through the hints, at the width the panel has now.
    bool hasHeightForWidth() const override { return false; }
    QSize minimumSizeHint() const override
    {
        if (FWraps)
            return QSize(FLeast, std::max(QLabel::heightForWidth(std::max(width(), FLeast)), OneLineHeight()));
        QSize size = QLabel::minimumSizeHint();
        size.setWidth(std::max(size.width(), FLeast));
        return size;
    }
    QSize sizeHint() const override
    {
        if (FWraps)
            return minimumSizeHint();
        QSize size = QLabel::sizeHint();
        size.setWidth(std::max(size.width(), FLeast));
        return size;
    }

protected:
    void resizeEvent(QResizeEvent* Event) override
    {
        QLabel::resizeEvent(Event);
        if (FWraps)
            updateGeometry();
    }

private:
    int OneLineHeight() const
    {
        const QMargins margins = contentsMargins();
        return fontMetrics().height() + margins.top() + margins.bottom() + 2 * frameWidth();
    }

    int FLeast;
    bool FWraps;
};
} // namespace

QLabel* NewStatusPanel(QWidget* Parent, int Least)
{
    return new TStatusPanel(Parent, Least, false);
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
        QLabel* panel = new TStatusPanel(row, layoutOf.MinWidth, layoutOf.Stretch);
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
