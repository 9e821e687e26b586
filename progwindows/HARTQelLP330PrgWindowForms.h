// The programming window of the LP330 (device type 4) and its customer edition: the Lx330 window with the
// fixed output current, without simulation, bargraph mode and rounding; its metric volume and flow units
// read "litre" ("liter" in the customer's edition).
#pragma once

#include "progwindows/HARTQelLN330PrgWindowForms.h"

class THARTQelLP330PrgWForm : public THARTQelLx330PrgWForm
{
    Q_OBJECT

public:
    THARTQelLP330PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr,
                          const QString& aMetricLitreText = QStringLiteral("litre"));
};

// The customer's edition: its caption, device name, maker and picture.
class THARTQelLP330QJPrgWForm : public THARTQelLP330PrgWForm
{
    Q_OBJECT

public:
    THARTQelLP330QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
};
