/*
 * Runs the life of a device status window: set-up, one refresh request on the first show, and a
 * delayed close. Set-up sits in AfterConstruction because it calls virtual hooks, which a
 * constructor could not dispatch to a descendant. Closing runs from DoClose through a posted
 * message to WndProc and Release, and BeforeDestruction gives the last notice.
 */
#include "trends/ui/GenDeviceStatusANDErrorForms.h"

#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "platform/SysUtils.h"
#include "platform/ui/Messages.h"

#include <QBoxLayout>
#include <QLabel>

TGenDeviceStatusANDErrorForm::TGenDeviceStatusANDErrorForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID)
    : TForm(AOwner), FMyNodeID(aNodeID), FMyDeviceID(aDeviceID)
{
    SetPosition(poOwnerFormCenter);
    SetOwnedByMainForm(true);
    // Its title names the node and the device; cut, it names neither.
    SetOpensWideForTitle(true);
}

TGenDeviceStatusANDErrorForm::~TGenDeviceStatusANDErrorForm() = default;

void TGenDeviceStatusANDErrorForm::AfterConstruction()
{
    TForm::AfterConstruction();
    FFirstShowDone = false;
    FRefreshEnabled = true;
    // This hook runs before InitStatusWindow, so an override must not count on anything made
    // there.
    RefreshEnabledChanged(true);
    SetStatusCaption();
    CreateLossNotice();
    InitStatusWindow();
}

void TGenDeviceStatusANDErrorForm::CreateLossNotice()
{
    FLossNotice = new QLabel(this);
    FLossNotice->setObjectName(QStringLiteral("LossNotice"));
    FLossNotice->setWordWrap(true);
    FLossNotice->setAutoFillBackground(true);
    QPalette palette = FLossNotice->palette();
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
    FLossNotice->setPalette(palette);
    FLossNotice->setMargin(4);
    FLossNotice->hide();
    // Above the window's contents, so that it is read before the words it speaks of.
    if (auto* layout = qobject_cast<QBoxLayout*>(this->layout()))
        layout->insertWidget(0, FLossNotice);
    Retranslate();
}

void TGenDeviceStatusANDErrorForm::Retranslate()
{
    SetStatusCaption();
    // Guards a call that comes before CreateLossNotice has made the label.
    if (FLossNotice)
        FLossNotice->setText(
            tr("The communication port was lost: the values shown are the ones read before! Refresh reads them again."));
}

void TGenDeviceStatusANDErrorForm::SetValuesReadBeforeLoss(bool Value)
{
    if (Value == FValuesReadBeforeLoss)
        return;
    FValuesReadBeforeLoss = Value;
    if (FLossNotice)
        FLossNotice->setVisible(Value);
}

void TGenDeviceStatusANDErrorForm::BeforeDestruction()
{
    if (OnClosedEvent) {
        const TNotifyEvent handler = OnClosedEvent;
        // Cleared before the call so that the handler runs at most once; the local copy keeps it
        // alive meanwhile.
        OnClosedEvent = nullptr;
        handler(this);
    }
    TForm::BeforeDestruction();
}

void TGenDeviceStatusANDErrorForm::FreeWindow()
{
    Free(this);
}

void TGenDeviceStatusANDErrorForm::SetStatusCaption()
{
    QString caption = tr("Device Status...");
    auto* device = dynamic_cast<TDev_HartGeneric*>(Owner());
    if (THART_Generic* driver = device ? device->DeviceHARTEngine() : nullptr) {
        const TDeviceIdentData* ident = driver->DeviceIdentData();
        // Node 5 with the identifiers 0x1A, 2 and 0x3F gives "Node [05] - [1A.02.00003F]". Without
        // a driver both stored numbers must differ from -1, or the caption stays bare.
        caption += Format(tr(" ( Node [%0.2d] - [%0.2x.%0.2x.%0.6x] )"),
                          {FMyNodeID, int(ident->FactoryID()), int(ident->TypeID()), int(ident->DevID())});
    } else if (FMyNodeID != -1 && FMyDeviceID != -1) {
        caption += Format(tr(" ( Node [%0.2d] [%d] )"), {FMyNodeID, FMyDeviceID});
    }
    SetCaption(caption);
}

void TGenDeviceStatusANDErrorForm::SetRefreshEnabled(bool Value)
{
    if (Value == FRefreshEnabled)
        return;
    FRefreshEnabled = Value;
    RefreshEnabledChanged(Value);
}

void TGenDeviceStatusANDErrorForm::SetDeviceErrorAndStatus(const THART_ERRSTAT& Value)
{
    if (Value == FDeviceErrorAndStatus)
        return;
    FDeviceErrorAndStatus = Value;
    RefreshDeviceErrorAndStatus();
}

void TGenDeviceStatusANDErrorForm::DoRefreshEvent()
{
    if (FRefreshEnabled && OnRefreshEvent) {
        // Calling a copy lets the handler replace or clear OnRefreshEvent while it runs.
        const auto handler = OnRefreshEvent;
        handler(this, FMyNodeID, FMyDeviceID);
    }
}

void TGenDeviceStatusANDErrorForm::DoShow()
{
    TForm::DoShow();
    if (!FFirstShowDone) {
        // Set before the request, so a show caused by the handler does not ask again.
        FFirstShowDone = true;
        DoRefreshEvent();
    }
}

void TGenDeviceStatusANDErrorForm::DoClose(TCloseAction& Action)
{
    TForm::DoClose(Action);
    // The owner hears of the close only once it has completed.
    if (Action != caNone)
        PostMessage(this, WM_STATUSWIN_CLOSED, 0, 0);
}

void TGenDeviceStatusANDErrorForm::WndProc(TMessage& Message)
{
    if (Message.Msg != WM_STATUSWIN_CLOSED) {
        TForm::WndProc(Message);
        return;
    }
    // Shown again before the message came: the window stays.
    if (isVisible())
        return;
    if (OnCloseEvent) {
        const TNotifyEvent handler = OnCloseEvent;
        handler(this);
    }
    // The handler may have shown the window again, so visibility is asked a second time before the
    // window is given up.
    if (!isVisible())
        Release();
}
