// The progress window of a network scan: a progress bar, the message line, one cell per short address
// telling which addresses answered, and an Abort button that asks the node window to stop the scan.
#pragma once

#include "platform/ui/Forms.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TScanningNetworkForm : public TForm
{
    Q_OBJECT

public:
    explicit TScanningNetworkForm(TComponent* AOwner);
    ~TScanningNetworkForm() override;

    // A found-device line of max_poz+1 empty cells; the bar at 0 of max_poz.
    void InitState(int max_poz);
    // The message, the bar at progress_pos and the cell of address progress_pos by found_device_state
    // (0 empty, 1 "xx" nothing there, 2 the address: a device answered).
    void UpdateLabelsAndProgressBar(const QString& message_label, int progress_pos, int found_device_state);
    void UpdateLabels(const QString& message_label);
    // Hides the window when visible, centres it over its owner's window (over its own place without an
    // owner form) and shows it again when it was visible.
    void ShowFormCenterOnOwner();

    const QString& FoundDeviceStr() const { return FFoundDeviceStr; }
    QLabel* MessageLabel() const { return FMessage; }
    QLabel* FoundDeviceLabel() const { return FFoundDevice; }
    QProgressBar* ProgressBar() const { return FProgressBar; }
    QPushButton* AbortGomb() const { return FAbort; }

    TNotifyEvent OnAbortNetworkScanning;

    // The room the window manager's title bar needs beside the title: its icon and buttons.
    static constexpr int TitleBarAllowance = 120;

protected:
    // The window system's close request does not close it: only the scan's end does.
    void WMClose() override {}
    // A new title (the node's port in it) or language widens the window to show the title whole.
    void changeEvent(QEvent* Event) override;

private:
    void AbortGombClick();
    // At least as wide as the title in the title bar's bold font with the bar's buttons, and as its texts.
    void FitTitle();

    QString FFoundDeviceStr;
    QLabel* FMessage = nullptr;
    QLabel* FFoundDevice = nullptr;
    QProgressBar* FProgressBar = nullptr;
    QPushButton* FAbort = nullptr;
};
