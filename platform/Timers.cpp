#include "platform/Timers.h"

#include "platform/Application.h"

#include <QTimer>
#include <climits>

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), OnTimer([this](bool) { UpdateTimer(); }), FTimer(new QTimer)
{
    FTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(FTimer, &QTimer::timeout, [this] {
        // Nothing of this object may be touched after Timer(): the handler may have freed it. Qt copes with
        // a timer deleted inside its own timeout.
        try {
            Timer();
        } catch (...) {
            HandleApplicationException(std::current_exception());
        }
    });
}

TTimer::~TTimer()
{
    delete FTimer;
}

void TTimer::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(Cardinal Value)
{
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

bool TTimer::IsCounting() const
{
    return FTimer->isActive();
}

void TTimer::Timer()
{
    // A copy, so that a handler that replaces or clears OnTimer does not destroy the function it runs in.
    const TNotifyEvent handler = OnTimer.Get();
    if (handler)
        handler(this);
}

void TTimer::UpdateTimer()
{
    FTimer->stop();
    if (FInterval != 0 && FEnabled && OnTimer) {
        FTimer->setInterval(static_cast<int>(FInterval > INT_MAX ? INT_MAX : FInterval));
        FTimer->start();
    }
}
