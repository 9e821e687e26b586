/*
 * Answers the device objects' language queries from the program's localizer, which must outlive
 * the bridge, and retranslates the parameter texts of listed devices.
 */
#include "shell/DevLocalizerBridge.h"

#include "hart/BaseHARTNetwork.h"
#include "platform/ui/Localizer.h"

TDevLocalizerBridge::TDevLocalizerBridge(TComponent* AOwner, TKLocalizerOnFly* Localizer)
    : TComponent(AOwner), FLocalizer(Localizer)
{
    SetDevLocalizer(this);
}

TDevLocalizerBridge::~TDevLocalizerBridge()
{
    // A bridge created later may have taken the place; it must stay installed.
    if (DevLocalizer() == this)
        SetDevLocalizer(nullptr);
}

Cardinal TDevLocalizerBridge::NativeLocale() const
{
    return FLocalizer->NativeLocale();
}

Cardinal TDevLocalizerBridge::CurrentLocale() const
{
    return FLocalizer->CurrentLocale();
}

QString TDevLocalizerBridge::TranslatedText(const QString& Key) const
{
    return FLocalizer->TranslatedText(Key);
}

void RefreshDeviceParameterTexts(TBaseHARTNetwork* Network)
{
    if (!Network)
        return;
    // The cast skips null entries and devices not derived from TDev_HartGeneric.
    for (Integer i = 0; i < Network->GetDeviceCount(); ++i)
        if (auto* device = dynamic_cast<TDev_HartGeneric*>(Network->GetDevice_(Byte(i))))
            device->RefreshResourceStringValues();
}
