// Window messages between the program's windows.
//
// A window that takes messages is a QObject that also derives from TMessageReceiver (every form, frame and
// control of platform/ui does). A sent message is a direct call of its WndProc (Perform, SendMessage) and is
// handled before the call returns. A posted message (PostMessage) is queued on the user-interface thread's
// event loop and reaches WndProc later, in the order of posting; it is dropped when the window is destroyed
// before its turn. An exception that escapes WndProc for a posted message goes to
// HandleApplicationException.
#pragma once

#include "platform/Types.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// First numbers free for a window's own messages, and for the program's own messages between windows.
inline constexpr Cardinal WM_USER = 0x0400;
inline constexpr Cardinal WM_APP = 0x8000;

struct TMessage
{
    Cardinal Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

class TMessageReceiver
{
public:
    virtual ~TMessageReceiver() = default;

    // Handles the message now and returns its Result.
    LRESULT Perform(Cardinal Msg, WPARAM WParam = 0, LPARAM LParam = 0);

    // Handles one message, sent or posted. An override handles its own messages and passes every other one
    // to the inherited WndProc. The default does nothing (Result 0).
    virtual void WndProc(TMessage& Message) {}
};

// Queues the message for the window; false when the window is null or takes no messages.
bool PostMessage(QObject* Window, Cardinal Msg, WPARAM WParam = 0, LPARAM LParam = 0);
// Handles the message at once; 0 when the window is null or takes no messages.
LRESULT SendMessage(QObject* Window, Cardinal Msg, WPARAM WParam = 0, LPARAM LParam = 0);

// A window that only takes messages, for a component that needs a message target of its own (a notifier
// window); its OnMessage handles every message.
class TMessageWindow : public QObject, public TMessageReceiver
{
public:
    explicit TMessageWindow(std::function<void(TMessage&)> Handler = {}) : OnMessage(std::move(Handler)) {}

    std::function<void(TMessage&)> OnMessage;

    void WndProc(TMessage& Message) override
    {
        if (OnMessage)
            OnMessage(Message);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Records every message posted while it lives (several spies may live at once; each sees every post).
struct TPostedMessage
{
    const QObject* Window = nullptr;
    Cardinal Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};

class TPostedMessageSpy
{
public:
    TPostedMessageSpy();
    ~TPostedMessageSpy();
    TPostedMessageSpy(const TPostedMessageSpy&) = delete;
    TPostedMessageSpy& operator=(const TPostedMessageSpy&) = delete;

    const std::vector<TPostedMessage>& Posted() const { return FPosted; }
    // How often Msg was posted to Window.
    int Count(const QObject* Window, Cardinal Msg) const;
    void Clear() { FPosted.clear(); }

private:
    friend bool PostMessage(QObject*, Cardinal, WPARAM, LPARAM);
    std::vector<TPostedMessage> FPosted;
};
