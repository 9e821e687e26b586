// The program-wide waiting window: a caption, a message and a progress bar with Cancel, shown non-modally
// over the main window while the network is scanned or parameters are read. The window system's close
// request (Alt+F4) does not close it; Escape is Cancel.
#pragma once

#include "progwindows/DeviceWaitingAltForms.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class TDeviceWaitingParameterForm;
}

class TDeviceWaitingParameterForm : public TForm
{
    Q_OBJECT

public:
    explicit TDeviceWaitingParameterForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TDeviceWaitingParameterForm() override;

    // The bar's maximum and position 0, the window caption, the message; shown non-modally.
    void Show(const QString& ACaption, const QString& Message, int Max);
    // The message when it is not empty, then the bar's position.
    void Update(const QString& Message, int Position);

    QLabel* PleaseWaitLabel() const;
    QLabel* MessageLabel() const;
    QProgressBar* ScanningNetworkProgressBar() const;
    QPushButton* BitBtn_Abort() const;

    // Cancel pressed: the message line says so and the handler decides.
    TAbortDeviceRequestEvents OnAbortDevice;

protected:
    void WMClose() override;

private:
    void AbortClick();

    std::unique_ptr<Ui::TDeviceWaitingParameterForm> ui;
};
