// The program's language as the device objects see it: the names and descriptions of their parameter lists
// follow the language the user chose, also when it changes while devices are listed.
#pragma once

#include "drivers/DevGeneric.h"
#include "platform/Classes.h"

class TBaseHARTNetwork;
class TKLocalizerOnFly;

// Installs itself as the device objects' localizer while it lives.
class TDevLocalizerBridge : public TComponent, public IDevLocalizer
{
public:
    TDevLocalizerBridge(TComponent* AOwner, TKLocalizerOnFly* Localizer);
    ~TDevLocalizerBridge() override;

    Cardinal NativeLocale() const override;
    Cardinal CurrentLocale() const override;
    QString TranslatedText(const QString& Key) const override;

private:
    TKLocalizerOnFly* FLocalizer;
};

// Translates the parameter lists of every device of the network into the current language.
void RefreshDeviceParameterTexts(TBaseHARTNetwork* Network);
