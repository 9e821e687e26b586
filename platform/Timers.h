// The window timer: a component that calls its OnTimer event on the user-interface thread every Interval
// milliseconds. Like the classic window timer, every change of Enabled, Interval or OnTimer starts the count
// anew, and the timer counts only while it is enabled, has an interval and has a handler.
#pragma once

#include "platform/Classes.h"

class QTimer;

// An event member that tells its owner when a handler is assigned, for components whose behaviour depends
// on whether one is set (a timer runs only with a handler). It reads like a TNotifyEvent: test it, call it,
// assign a handler or nullptr to it, or take a copy with Get().
class TNotifyEventProperty
{
public:
    // Runs after every assignment; WasAssigned tells whether a handler was set before it.
    using TChanged = std::function<void(bool WasAssigned)>;

    explicit TNotifyEventProperty(TChanged Changed) : FChanged(std::move(Changed)) {}
    TNotifyEventProperty(const TNotifyEventProperty&) = delete;

    TNotifyEventProperty& operator=(const TNotifyEventProperty& Other) { return *this = Other.FValue; }
    TNotifyEventProperty& operator=(TNotifyEvent Value)
    {
        const bool wasAssigned = static_cast<bool>(FValue);
        FValue = std::move(Value);
        if (FChanged)
            FChanged(wasAssigned);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(FValue); }
    operator const TNotifyEvent&() const { return FValue; }
    const TNotifyEvent& Get() const { return FValue; }
    void operator()(TObject* Sender) const { FValue(Sender); }

    // Stores a handler without telling the owner (for owners that are going away).
    void SetSilently(TNotifyEvent Value) { FValue = std::move(Value); }

private:
    TNotifyEvent FValue;
    TChanged FChanged;
};

// Lives on the thread that creates it, which must run an event loop: in this program the user-interface
// thread. An exception raised by the handler goes to HandleApplicationException and the timer goes on.
// Freeing the timer from inside its own handler is allowed.
class TTimer : public TComponent
{
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    // Default true.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds, default 1000; 0 stops the timer. Values above the platform's limit (about 24 days)
    // are cut to it.
    Cardinal Interval() const { return FInterval; }
    void SetInterval(Cardinal Value);

    // Every assignment restarts the count.
    TNotifyEventProperty OnTimer;

    // The platform timer is counting (enabled, with an interval and a handler).
    bool IsCounting() const;

protected:
    // Calls OnTimer; descendants may add to it.
    virtual void Timer();

private:
    void UpdateTimer();

    QTimer* FTimer = nullptr;
    bool FEnabled = true;
    Cardinal FInterval = 1000;
};
