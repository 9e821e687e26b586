// The progress dialog of a markers file save: "Saving progress..." and "Please wait!" above a bar; not
// modal, centred on its owner, without title-bar buttons.
#pragma once

#include "platform/ui/Forms.h"

class QLabel;
class QProgressBar;

class TSavingProgressForm : public TForm
{
    Q_OBJECT

public:
    explicit TSavingProgressForm(TComponent* AOwner);

    // Sets the bar's maximum and position and shows the dialog.
    void Show(Integer MaxPoz, Integer AktPoz);
    // Sets the maximum when MaxPoz is not 0, then the position.
    void UpdateForm(Integer AktPoz, Integer MaxPoz = 0);

    QProgressBar* ProgressBar() const { return FBar; }

private:
    QProgressBar* FBar = nullptr;
};
