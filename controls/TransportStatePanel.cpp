#include "controls/TransportStatePanel.h"

#include <QApplication>
#include <QLabel>

void ShowTransportStateWord(QLabel* Panel, const QString& Word)
{
    Panel->setText(Word);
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
