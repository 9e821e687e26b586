/*
 * Delivers window messages either at once, by calling the receiver's WndProc, or later, through
 * Qt's event queue. Both routes find the receiver by a cast from QObject and end in Perform; a
 * sent message hands its result back, a posted one has nobody to give it to. Posting first records
 * the message in the registered spies, under the mutex that also guards their list.
 */
#include "platform/ui/Messages.h"

#include "platform/Application.h"

#include <QMetaObject>
#include <algorithm>
#include <mutex>

namespace {

std::mutex& SpyMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so a spy constructed during another file's static initialisation still finds
// a list. Callers hold SpyMutex while they use it.
std::vector<TPostedMessageSpy*>& Spies()
{
    static std::vector<TPostedMessageSpy*> spies;
    return spies;
}

TMessageReceiver* ReceiverOf(QObject* Window)
{
    // A cross cast between unrelated bases, which only dynamic_cast can do; null for a plain
    // QObject.
    return Window ? dynamic_cast<TMessageReceiver*>(Window) : nullptr;
}

} // namespace

LRESULT TMessageReceiver::Perform(Cardinal Msg, WPARAM WParam, LPARAM LParam)
{
    TMessage message{Msg, WParam, LParam, 0};
    WndProc(message);
    return message.Result;
}

bool PostMessage(QObject* Window, Cardinal Msg, WPARAM WParam, LPARAM LParam)
{
    if (!ReceiverOf(Window))
        return false;
    {
        // The inner block releases the mutex before the call is queued.
        std::lock_guard lock(SpyMutex());
        for (TPostedMessageSpy* spy : Spies())
            spy->FPosted.push_back({Window, Msg, WParam, LParam});
    }
    // The window is the call's context: Qt drops the call when the window is destroyed first.
    QMetaObject::invokeMethod(
        Window,
        [Window, Msg, WParam, LParam] {
            // Looked up again at delivery, so no receiver pointer waits in the queue.
            TMessageReceiver* receiver = ReceiverOf(Window);
            if (!receiver)
                return;
            try {
                receiver->Perform(Msg, WParam, LParam);
            } catch (...) {
                // Qt's event loop does not support exceptions passing through it.
                HandleApplicationException(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    return true;
}

LRESULT SendMessage(QObject* Window, Cardinal Msg, WPARAM WParam, LPARAM LParam)
{
    TMessageReceiver* receiver = ReceiverOf(Window);
    return receiver ? receiver->Perform(Msg, WParam, LParam) : 0;
}

// ---------------------------------------------------------------------------------------------------------
TPostedMessageSpy::TPostedMessageSpy()
{
    std::lock_guard lock(SpyMutex());
    Spies().push_back(this);
}

TPostedMessageSpy::~TPostedMessageSpy()
{
    std::lock_guard lock(SpyMutex());
    auto& spies = Spies();
    spies.erase(std::remove(spies.begin(), spies.end(), this), spies.end());
}

int TPostedMessageSpy::Count(const QObject* Window, Cardinal Msg) const
{
    std::lock_guard lock(SpyMutex());
    // Compares addresses only, so posts to a window since destroyed still count.
    return static_cast<int>(std::count_if(FPosted.begin(), FPosted.end(),
                                          [&](const TPostedMessage& m) { return m.Window == Window && m.Msg == Msg; }));
}
