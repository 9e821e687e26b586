// The dialog in which the engineer chooses the Bluetooth serial port through which the modem is to be reached
// after its switch to Bluetooth-serial mode. The caller fills the list (lines "caption=port") and its hints,
// may preselect a port, and reads the choice after OK.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class QPushButton;
class TMyBaseComboBox;

namespace Ui {
class TMUT847SelectedBTPortForm;
}

class TMUT847SelectedBTPortForm : public TForm
{
    Q_OBJECT

public:
    explicit TMUT847SelectedBTPortForm(TComponent* AOwner);
    ~TMUT847SelectedBTPortForm() override;

    // Reading: empty with an empty list, else the value of the selected item (empty without a selection).
    // Writing stores the name and selects the item of that value.
    QString SelectedComPort() const;
    void SetSelectedComPort(const QString& Value);
    // The list's lines; setting copies them and selects the stored port again (an empty list clears both).
    QStringList ComPortItemsList() const;
    void SetComPortItemsList(const QStringList& Value);
    // One hint per line.
    QStringList ComPortItemsHintsList() const;
    void SetComPortItemsHintsList(const QStringList& Value);

    TMyBaseComboBox* SelectedBTComPortComboBox() const;
    QPushButton* OkGomb() const;
    QPushButton* CancelGomb() const;

protected:
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    void OkGombClick();

    std::unique_ptr<Ui::TMUT847SelectedBTPortForm> ui;
    QString FSelectedComPort;
};
