// The device objects of the maker's echo-map family: the LN330, the LP330 and the Y310. Each owns its
// family's driver and parameter list; the remote-mode answers are the maker-generic ones, the windows are
// registered under each family's own name (the programming window is the family's own).
#pragma once

#include "drivers/DevQelGeneric.h"

// The common base of the three classes.
class TDev_HartQelEchoMapFamily : public TDev_HartQelGeneric
{
public:
    using TDev_HartQelGeneric::TDev_HartQelGeneric;
};

class TDev_HartQelLN330 : public TDev_HartQelEchoMapFamily
{
public:
    using TDev_HartQelEchoMapFamily::TDev_HartQelEchoMapFamily;
    QString GetClassName() const override { return QStringLiteral("QelLN330_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelLN330_ParameterList"); }

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
    QString WindowFactoryName() const override { return QStringLiteral("QelLN330_Device"); }
};

class TDev_HartQelLP330 : public TDev_HartQelEchoMapFamily
{
public:
    using TDev_HartQelEchoMapFamily::TDev_HartQelEchoMapFamily;
    QString GetClassName() const override { return QStringLiteral("QelLP330_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelLP330_ParameterList"); }

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
    QString WindowFactoryName() const override { return QStringLiteral("QelLP330_Device"); }
};

class TDev_HartQelY310 : public TDev_HartQelEchoMapFamily
{
public:
    using TDev_HartQelEchoMapFamily::TDev_HartQelEchoMapFamily;
    QString GetClassName() const override { return QStringLiteral("QelY310_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelY310_ParameterList"); }

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
    QString WindowFactoryName() const override { return QStringLiteral("QelY310_Device"); }
};
