// The "About" window: the program's name, version and link date.
#pragma once

#include "platform/ui/Forms.h"

class QLabel;
class QPushButton;

class TAboutForm : public TForm
{
    Q_OBJECT

public:
    explicit TAboutForm(TComponent* AOwner, QWidget* Parent = nullptr);

    // Filled into the labels each time the window shows ("V" and the program version; the link date).
    void SetVersionText(const QString& Value) { FVersionText = Value; }
    void SetDateText(const QString& Value) { FDateText = Value; }

    QLabel* VersionLabel() const { return FVersionLabel; }
    QLabel* DateLabel() const { return FDateLabel; }
    QPushButton* OkButton() const { return FOkButton; }

protected:
    void DoShow() override;
    // The form is built once and kept: its texts follow a language switch.
    void Retranslate() override { FTexts.Retranslate(); }

private:
    QString FVersionText;
    QString FDateText;
    QLabel* FVersionLabel = nullptr;
    QLabel* FDateLabel = nullptr;
    QPushButton* FOkButton = nullptr;
    TTranslatedTexts FTexts{"TAboutForm"};
};
