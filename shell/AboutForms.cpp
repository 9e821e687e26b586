#include "shell/AboutForms.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TAboutForm::TAboutForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    SetCaption(tr("About"));
    // No minimise, maximise or help box: only the window's own close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetPosition(poMainFormCenter);

    auto* layout = new QGridLayout(this);
    auto* title = new QLabel(tr("Tarox2 Configuration Software"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    layout->addWidget(title, 0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Version:"), this), 1, 0);
    FVersionLabel = new QLabel(this);
    layout->addWidget(FVersionLabel, 1, 1);
    layout->addWidget(new QLabel(tr("Date:"), this), 2, 0);
    FDateLabel = new QLabel(this);
    layout->addWidget(FDateLabel, 2, 1);
    FOkButton = new QPushButton(tr("Ok"), this);
    layout->addWidget(FOkButton, 3, 0, 1, 2, Qt::AlignHCenter);
    SetDefaultButton(FOkButton);
    SetCancelButton(FOkButton);
    SetButtonModalResult(FOkButton, mrOk);
}

void TAboutForm::DoShow()
{
    FVersionLabel->setText(FVersionText);
    FDateLabel->setText(FDateText);
    TForm::DoShow();
}
