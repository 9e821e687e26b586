// The modal dialog for one pair of a linearisation table: its source and output value with their units.
#pragma once

#include "platform/ui/Forms.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TMySpinEdit;

class TVMTEditForm : public TForm
{
    Q_OBJECT

public:
    explicit TVMTEditForm(TComponent* AOwner);

    // The group captions.
    QString SourceName() const;
    void SetSourceName(const QString& Value);
    QString OutputName() const;
    void SetOutputName(const QString& Value);
    Single SourceValue() const;
    void SetSourceValue(Single Value);
    Single OutputValue() const;
    void SetOutputValue(Single Value);
    QString SourceDim() const;
    void SetSourceDim(const QString& Value);
    QString OutputDim() const;
    void SetOutputDim(const QString& Value);
    // The source takes only values from Min to Max (the device's range); by default 0 to 200000.
    void SetSourceLimits(double Min, double Max);
    QString ValuesPairName() const { return FItemName; }
    void SetValuesPairName(const QString& Value);

    TMySpinEdit* SourceValueSpinEdit() const { return FSource; }
    TMySpinEdit* OutputValueSpinEdit() const { return FOutput; }
    QPushButton* OkGomb() const { return FOk; }

protected:
    void DoShow() override;

private:
    QString FItemName;
    QLabel* FItemNameText = nullptr;
    QGroupBox* FSourceGroup = nullptr;
    QGroupBox* FOutputGroup = nullptr;
    TMySpinEdit* FSource = nullptr;
    TMySpinEdit* FOutput = nullptr;
    QLabel* FSourceDim = nullptr;
    QLabel* FOutputDim = nullptr;
    QPushButton* FOk = nullptr;
};
