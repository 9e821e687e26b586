/*
 * Shows how far a save has come, with Show setting the range first and UpdateForm then moving the
 * bar.
 */
#include "trends/ui/SavingProgressForms.h"

#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TSavingProgressForm::TSavingProgressForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("SavingProgressForm"));
    SetCaption(tr("Saving progress..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Its save closes it: a box raised meanwhile stands over the window it was shown over.
    SetPassingWindow(this);
    SetPosition(poOwnerFormCenter);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Saving progress..."), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(tr("Please wait!"), this));
    FBar = new QProgressBar(this);
    FBar->setMinimumWidth(280);
    // Until Show sets a real range, 0 to 0 makes the bar a busy animation.
    FBar->setRange(0, 0);
    layout->addWidget(FBar);
}

void TSavingProgressForm::Show(Integer MaxPoz, Integer AktPoz)
{
    // A negative maximum is raised to 0, so the range does not turn upside down.
    FBar->setRange(0, std::max<Integer>(MaxPoz, 0));
    FBar->setValue(AktPoz);
    TForm::Show();
}

void TSavingProgressForm::UpdateForm(Integer AktPoz, Integer MaxPoz)
{
    // A maximum of 0 means "keep the one set by Show"; passing it on would turn the bar into a
    // busy animation.
    if (MaxPoz != 0)
        FBar->setMaximum(MaxPoz);
    FBar->setValue(AktPoz);
}
