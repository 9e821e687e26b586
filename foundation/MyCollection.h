// The root of the program's own components and its base collections.
#pragma once

#include "platform/Classes.h"

// Marker shared by every component of the program.
class IMyBaseComponent
{
public:
    virtual ~IMyBaseComponent() = default;
};

// Root of the program's own non-visual components. Copying into another TMyBaseComponent does nothing at
// this level (descendants copy their own data); into anything else it raises the assignment error.
class TMyBaseComponent : public TComponent, public IMyBaseComponent
{
public:
    explicit TMyBaseComponent(TComponent* AOwner) : TComponent(AOwner) {}
    void AssignTo(TPersistent* Dest) override;
};

// Common base of timers, table holders, generators, flag holders and settings components.
class TMyComponent : public TMyBaseComponent
{
public:
    explicit TMyComponent(TComponent* AOwner) : TMyBaseComponent(AOwner) {}
};
