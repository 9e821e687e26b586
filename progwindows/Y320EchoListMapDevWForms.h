// The Y320's echo diagram window as the device object's echo-map window: the diagram with its own ".dat"
// save, its device requests handed to the device object.
#pragma once

#include "drivers/DevQelY320.h"
#include "echo/ui/Y320EchoListMapWForms.h"

// The echo diagram of a Y320 as its device object's echo-map window.
// Without a meta-object of its own: the echo and the trend window headers cannot stand in one unit.
class TY320EchoListMapDevWForm : public TY320EchoListMapWForm, public IY320EchoMapWindow
{
public:
    explicit TY320EchoListMapDevWForm(TComponent* AOwner);
    void AfterConstruction() override;

    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsShowing() const override { return isVisible(); }
    // Freed as a component, so that it lets go of the store before it goes.
    void FreeWindow() override { ::Free(this); }
    void SetRefreshEnabled(bool Value) override;
    void SetCaption(const QString& Value) override { setWindowTitle(Value); }
    bool IsMinimized() const override { return isMinimized(); }
    void RestoreWindow() override { showNormal(); }
    bool IsModal() const override { return isModal(); }
    void SetModalResult(Integer Value) override;
    void SetEchoStore(TEchoInfoStorageHolder* Store) override { SetEchoInfoStorageHolder(Store); }
    void SetUserLevel(Byte Level) override { SetUserSecurityLevel(Level); }

protected:
    void DoClose(TCloseAction& Action) override;
};

// Declared again beside the window windows' registration (QelY320DeviceWindows.h), whose headers cannot stand
// with this one.
IDevEchoMapWindow* CreateY320EchoListMapDevWindow(TDev_HartGeneric* Device);
