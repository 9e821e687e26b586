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
    TStatusPanel(QWidget* Parent, int Least) : QLabel(Parent), FLeast(Least) {}
    QSize minimumSizeHint() const override
    {
        QSize size = QLabel::minimumSizeHint();
        size.setWidth(std::max(size.width(), FLeast));
        return size;
    }
    QSize sizeHint() const override
    {
        QSize size = QLabel::sizeHint();
        size.setWidth(std::max(size.width(), FLeast));
        return size;
    }

private:
    int FLeast;
};
} // namespace

QLabel* NewStatusPanel(QWidget* Parent, int Least)
{
    return new TStatusPanel(Parent, Least);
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
        QLabel* panel = NewStatusPanel(row, layoutOf.MinWidth);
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
