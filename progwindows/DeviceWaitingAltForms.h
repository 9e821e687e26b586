// The device-access progress window: a title, the command being exchanged, an optional progress bar and an
// optional Cancel button, shown non-modally while the device or the network is busy. It places itself
// against its owner form; the window system's close request (Alt+F4) does not close it, Escape is Cancel.
#pragma once

#include "platform/ui/OwnerPlacement.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class TDeviceHozzaferesForm;
}

using TAbortDeviceRequestEvents = std::function<void(TObject* Sender)>;

class TDeviceHozzaferesForm : public TForm
{
    Q_OBJECT

public:
    // Parent: set to embed the window in another one.
    explicit TDeviceHozzaferesForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TDeviceHozzaferesForm() override;

    // An empty title shows "Device read / write in progress...".
    void SetMessageTitle(const QString& Title);
    void SetProgressBarState(int Max, bool Visible);
    // The progress at 0, a pending fixed message in the message line (it stays pending), shown non-modally.
    void Show();
    // The message line shows the pending fixed message when there is one (which is then used up), else the
    // text; it is repainted at once.
    void SetMessageStr(const QString& Message);
    // The message, then the bar's maximum and position while the bar is shown; the window is repainted.
    void UpdateForm(const QString& Message, int Position, int Max);
    void UpdateForm(const QString& Message, int Position);
    // Only while the bar is shown.
    void UpdateProgressbarMax(int Max);
    void UpdateProgressBar(int Max, int Position);

    // Cancel shown: the window is 177 pixels high with it and 143 without.
    bool CancelAbortGombVisible() const { return FCancelGombEnabled; }
    void SetCancelAbortGombVisible(bool Value);
    // A message shown once in place of the next one.
    QString FixMessageOneCycle() const { return FixMessageStr; }
    void SetFixMessageOneCycle(const QString& Value) { FixMessageStr = Value; }

    // Places the window against the owner form (against itself when the owner is not a form), then gives
    // it the focus when it shows and lets it be drawn.
    void FormRepozToOwnerFormPoz(TComponent* AOwnerForm, TFormPozType Poz);
    // Default fp_Center; a change places a shown window again against its owner form.
    TFormPozType OwnerFormPozSettings() const { return FOwnerFormPoz; }
    void SetOwnerFormPozSettings(TFormPozType Value);
    // Shows the window at the stored placement against its owner form (nothing without one).
    void ShowInOwnerFormPoz();
    bool Showing() const { return isVisible(); }

    QLabel* MessageTitleLabel() const;
    QLabel* WaitLabel() const;
    QLabel* MessageLabel() const;
    QProgressBar* ProgressBar() const;
    QPushButton* CancelGomb() const;

    // Cancel pressed: the message line says so and the handler decides; the window stays open.
    TAbortDeviceRequestEvents OnAbortDevice;

protected:
    void WMClose() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void CancelGombClick();
    // The window it stands over, watched for its activation.
    void WatchTheWindowBelow();

    std::unique_ptr<Ui::TDeviceHozzaferesForm> ui;
    bool FCancelGombEnabled = false;
    QString FixMessageStr;
    TFormPozType FOwnerFormPoz = fp_Center;
    QPointer<QWidget> FWindowBelow;
};

// The window's own window flags: a dialog border without the system buttons.
void SetProgressWindowFlags(QWidget* Window);
// Sets the range of a progress bar without falling into Qt's busy indicator, and a position within it.
void SetProgressBarMax(QProgressBar* Bar, int Max);
void SetProgressBarPosition(QProgressBar* Bar, int Position);
