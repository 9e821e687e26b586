#include "controls/TransportStatePanel.h"

#include <QApplication>
#include <QHBoxLayout>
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
        auto* panel = new QLabel(row);
        panel->setObjectName(RowName + QStringLiteral("Panel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAutoFillBackground(true);
        panel->setMinimumWidth(layoutOf.MinWidth);
        if (layoutOf.Centred)
            panel->setAlignment(Qt::AlignCenter);
        layout->addWidget(panel, layoutOf.Stretch ? 1 : 0);
        Panels[i++] = panel;
    }
    return row;
}
