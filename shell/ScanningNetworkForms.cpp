/*
 * Builds and drives a small stay-on-top window that shows how far a scan of addresses has got.
 * InitState lays out the row of cells and the bar's range, and each UpdateLabelsAndProgressBar
 * call then rewrites one cell, so InitState has to come before the updates. The row is kept in
 * FFoundDeviceStr and copied whole to its label. A press of Abort only passes the wish on through
 * OnAbortNetworkScanning; nothing here closes the window.
 */
#include "shell/ScanningNetworkForms.h"

#include "platform/SysUtils.h"
#include "progwindows/DeviceWaitingAltForms.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TScanningNetworkForm::TScanningNetworkForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("ScanningNetworkForm"));
    SetCaption(tr("Scanning network..."));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    SetProgressWindowFlags(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Scanning network..."), this));
    layout->addWidget(new QLabel(tr("Please wait..."), this));
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("MessageLabel"));
    layout->addWidget(FMessage);
    FFoundDevice = new QLabel(this);
    FFoundDevice->setObjectName(QStringLiteral("FoundDeviceLabel"));
    // The row needs a fixed-pitch font so that a cell keeps its place when "__" turns into "xx" or
    // digits; the style hint picks one where no "Monospace" is installed.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    FFoundDevice->setFont(fixed);
    FFoundDevice->setWordWrap(true);
    layout->addWidget(FFoundDevice);
    FProgressBar = new QProgressBar(this);
    FProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    SetProgressBarMax(FProgressBar, 15);
    layout->addWidget(FProgressBar);
    FAbort = new QPushButton(tr("Abort"), this);
    FAbort->setObjectName(QStringLiteral("AbortGomb"));
    layout->addWidget(FAbort, 0, Qt::AlignHCenter);
    SetCancelButton(FAbort);
    connect(FAbort, &QPushButton::clicked, this, [this] { AbortGombClick(); });
}

TScanningNetworkForm::~TScanningNetworkForm() = default;

void TScanningNetworkForm::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    if (Event->type() == QEvent::WindowTitleChange || Event->type() == QEvent::LanguageChange
        || Event->type() == QEvent::FontChange)
        FitTitle();
}

void TScanningNetworkForm::FitTitle()
{
    // The window manager cuts a title longer than its bar: the window is made wide enough for it, in the bold
    // font title bars use, with room for the bar's icon and buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    const int title = QFontMetrics(font).horizontalAdvance(windowTitle()) + TitleBarAllowance;
    // There is no layout yet when the title changes early in the constructor; the title alone then
    // sets the width.
    const int texts = layout() ? layout()->minimumSize().width() : 0;
    setMinimumWidth(std::max(title, texts));
    if (isVisible() && width() < minimumWidth())
        adjustSize();
}

void TScanningNetworkForm::InitState(int max_poz)
{
    FFoundDeviceStr.clear();
    // Two characters and a space per cell, the space being where the label can wrap: max_poz 15
    // gives 16 cells, 48 characters.
    for (int i = 0; i <= max_poz; ++i)
        FFoundDeviceStr += QStringLiteral("__ ");
    FFoundDevice->setText(FFoundDeviceStr);
    SetProgressBarMax(FProgressBar, max_poz);
    SetProgressBarPosition(FProgressBar, 0);
    if (isVisible())
        adjustSize();
}

void TScanningNetworkForm::UpdateLabelsAndProgressBar(const QString& message_label, int progress_pos,
                                                      int found_device_state)
{
    FMessage->setText(message_label);
    SetProgressBarPosition(FProgressBar, progress_pos);
    const int at = 3 * progress_pos;
    // A cell outside the line (an address beyond the range it was built for) is left alone.
    if (progress_pos >= 0 && FFoundDeviceStr.size() >= at + 2) {
        // Any state but 1 and 2 empties the cell again. A cell must stay two characters wide or
        // the offsets of those after it would shift, hence the remainder: address 7 writes "07" at
        // offset 21, address 105 writes "05".
        QString cell = QStringLiteral("__");
        if (found_device_state == 1)
            cell = QStringLiteral("xx");
        else if (found_device_state == 2)
            cell = QString::asprintf("%02d", progress_pos % 100);
        FFoundDeviceStr.replace(at, 2, cell);
    }
    FFoundDevice->setText(FFoundDeviceStr);
}

void TScanningNetworkForm::UpdateLabels(const QString& message_label)
{
    FMessage->setText(message_label);
}

void TScanningNetworkForm::ShowFormCenterOnOwner()
{
    const bool wasVisible = isVisible();
    if (wasVisible)
        hide();
    QWidget* ownerForm = dynamic_cast<QWidget*>(Owner());
    const QRect over = ownerForm ? OuterRect(ownerForm->window()) : OuterRect(this);
    const QRect own = OuterRect(this);
    // An owner at left 100, 800 wide, and a window 400 wide give left 300. Without an owner form
    // both rectangles are the same and the window stays where it is.
    MoveOuterTo(
        this, QPoint(over.left() + (over.width() - own.width()) / 2, over.top() + (over.height() - own.height()) / 2));
    if (wasVisible) {
        Show();
        setFocus();
    }
}

void TScanningNetworkForm::AbortGombClick()
{
    // With no handler nothing would stop the scan, so the message must not claim that an abort is
    // under way.
    if (!OnAbortNetworkScanning)
        return;
    FMessage->setText(tr("The aborting in progress..."));
    OnAbortNetworkScanning(this);
}
