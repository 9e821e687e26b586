#include "trends/ui/GenDeviceStatusANDErrorForms.h"

#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "platform/SysUtils.h"
#include "platform/ui/Messages.h"

TGenDeviceStatusANDErrorForm::TGenDeviceStatusANDErrorForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID)
    : TForm(AOwner), FMyNodeID(aNodeID), FMyDeviceID(aDeviceID)
{
    SetPosition(poOwnerFormCenter);
    SetOwnedByMainForm(true);
}

TGenDeviceStatusANDErrorForm::~TGenDeviceStatusANDErrorForm() = default;

void TGenDeviceStatusANDErrorForm::AfterConstruction()
{
    TForm::AfterConstruction();
    FFirstShowDone = false;
    FRefreshEnabled = true;
    RefreshEnabledChanged(true);
    SetStatusCaption();
    InitStatusWindow();
}

void TGenDeviceStatusANDErrorForm::BeforeDestruction()
{
    if (OnClosedEvent) {
        const TNotifyEvent handler = OnClosedEvent;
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
        const auto handler = OnRefreshEvent;
        handler(this, FMyNodeID, FMyDeviceID);
    }
}

void TGenDeviceStatusANDErrorForm::DoShow()
{
    TForm::DoShow();
    if (!FFirstShowDone) {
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
    if (!isVisible())
        Release();
}
