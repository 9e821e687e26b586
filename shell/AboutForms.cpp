/*
 * Builds the window once in the constructor, registering the fixed captions in FTexts so that a
 * language switch can set them again, while the version and date labels stay empty until the
 * window is shown.
 */
#include "shell/AboutForms.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TAboutForm::TAboutForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    FTexts.Set(this, &TCustomForm::SetCaption, QT_TR_NOOP("About"));
    // No minimise, maximise or help box: only the window's own close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetPosition(poMainFormCenter);

    auto* layout = new QGridLayout(this);
    auto* title = new QLabel(this);
    FTexts.Set(title, &QLabel::setText, QT_TR_NOOP("Tarox2 Configuration Software"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // Relative to the inherited font: 10 points become 13.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    layout->addWidget(title, 0, 0, 1, 2);
    auto* version = new QLabel(this);
    FTexts.Set(version, &QLabel::setText, QT_TR_NOOP("Version:"));
    layout->addWidget(version, 1, 0);
    FVersionLabel = new QLabel(this);
    layout->addWidget(FVersionLabel, 1, 1);
    auto* date = new QLabel(this);
    FTexts.Set(date, &QLabel::setText, QT_TR_NOOP("Date:"));
    layout->addWidget(date, 2, 0);
    FDateLabel = new QLabel(this);
    layout->addWidget(FDateLabel, 2, 1);
    FOkButton = new QPushButton(this);
    FTexts.Set(FOkButton, &QAbstractButton::setText, QT_TR_NOOP("Ok"));
    layout->addWidget(FOkButton, 3, 0, 1, 2, Qt::AlignHCenter);
    SetDefaultButton(FOkButton);
    // The same button is default and cancel, so both ways of answering give mrOk.
    SetCancelButton(FOkButton);
    SetButtonModalResult(FOkButton, mrOk);
}

void TAboutForm::DoShow()
{
    // Copied at each show: a text set while the window is already open appears only at the next
    // one.
    FVersionLabel->setText(FVersionText);
    FDateLabel->setText(FDateText);
    TForm::DoShow();
}
