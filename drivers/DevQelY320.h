// The device object of the Y320 and its YK320 variant (device type 38716): the family's driver with the
// device's echo store, and the family's built-in parameter list; the windows are the maker-generic ones.
#pragma once

#include "drivers/DevQelGeneric.h"

class TDev_HartQelY320 : public TDev_HartQelGeneric
{
public:
    using TDev_HartQelGeneric::TDev_HartQelGeneric;
    QString GetClassName() const override { return QStringLiteral("QelY320_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelY320_ParameterList"); }

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
};
