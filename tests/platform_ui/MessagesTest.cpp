/*
 * Tests the two ways of handing a message to an object: posting, which leaves it waiting for the
 * event loop, and sending, which runs the handler before returning and gives back its Result. The
 * test form records one message and throws on another, so a test can see what arrived and what a
 * failing handler does to the messages behind it. Posted messages are delivered in processEvents,
 * so the checks after it see their effect.
 */
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <vector>

namespace {

constexpr Cardinal WM_TEST = WM_USER + 1;
constexpr Cardinal WM_FAIL = WM_USER + 2;

class TMessageForm : public TForm
{
public:
    using TForm::TForm;

    std::vector<TMessage> Received;

    void WndProc(TMessage& Message) override
    {
        if (Message.Msg == WM_TEST) {
            Received.push_back(Message);
            // The answer depends on the parameter, so 42 for 41 shows that this handler ran and
            // that its Result came back. The return keeps the message from TForm.
            Message.Result = static_cast<LRESULT>(Message.WParam + 1);
            return;
        }
        if (Message.Msg == WM_FAIL)
            throw EInvalidOperation(QStringLiteral("handler failed"));
        TForm::WndProc(Message);
    }
};

} // namespace

TEST(MessagesTest, PostedMessageArrivesOnceLaterWithItsParametersAndInOrder)
{
    TOwnedPtr<TMessageForm> form = CreateOwned<TMessageForm>(nullptr);
    TPostedMessageSpy spy;

    EXPECT_TRUE(PostMessage(form.get(), WM_TEST, 3, -7));
    EXPECT_TRUE(PostMessage(form.get(), WM_TEST, 4, 0));
    EXPECT_TRUE(form->Received.empty()) << "a posted message waits for the event loop";
    EXPECT_EQ(spy.Count(form.get(), WM_TEST), 2);
    EXPECT_EQ(spy.Count(form.get(), WM_FAIL), 0);

    QCoreApplication::processEvents();
    ASSERT_EQ(form->Received.size(), 2u);
    EXPECT_EQ(form->Received[0].WParam, 3u);
    EXPECT_EQ(form->Received[0].LParam, -7);
    EXPECT_EQ(form->Received[1].WParam, 4u);

    QCoreApplication::processEvents();
    EXPECT_EQ(form->Received.size(), 2u) << "each post is handled exactly once";
}

TEST(MessagesTest, SentMessageIsHandledAtOnceAndAnswersItsResult)
{
    TOwnedPtr<TMessageForm> form = CreateOwned<TMessageForm>(nullptr);
    EXPECT_EQ(form->Perform(WM_TEST, 41), 42);
    EXPECT_EQ(SendMessage(form.get(), WM_TEST, 9), 10);
    EXPECT_EQ(form->Received.size(), 2u);
    EXPECT_EQ(form->Perform(WM_USER + 99), 0) << "an unhandled message answers 0";
}

TEST(MessagesTest, MessageToAWindowFreedBeforeItsTurnIsDropped)
{
    TMessageForm* form = Create<TMessageForm>(nullptr);
    // QPointer turns null once the form is destroyed. The form is freed while its message still
    // waits, so the loop must drop the message without touching the form.
    QPointer<QObject> watch(form);
    PostMessage(form, WM_TEST);
    Free(form);
    QCoreApplication::processEvents();
    EXPECT_TRUE(watch.isNull());
}

TEST(MessagesTest, ObjectsThatTakeNoMessagesRefuseThem)
{
    QObject plain;
    EXPECT_FALSE(PostMessage(&plain, WM_TEST));
    EXPECT_FALSE(PostMessage(nullptr, WM_TEST));
    // The answer 0 is the same as for an unhandled message, so a sender cannot tell the two apart.
    EXPECT_EQ(SendMessage(&plain, WM_TEST, 1), 0);
}

TEST(MessagesTest, ExceptionOfAPostedMessageReachesTheApplicationHandler)
{
    QStringList caught;
    TScopedApplicationExceptionHandler handler([&](std::exception_ptr E) {
        try {
            // The handler gets only an exception_ptr; rethrowing it is how the typed exception and
            // its message are reached.
            std::rethrow_exception(E);
        } catch (const Exception& e) {
            caught << e.Message();
        }
    });
    TOwnedPtr<TMessageForm> form = CreateOwned<TMessageForm>(nullptr);
    // The failing message goes first, so the one behind it shows whether delivery goes on.
    PostMessage(form.get(), WM_FAIL);
    PostMessage(form.get(), WM_TEST);
    QCoreApplication::processEvents();
    EXPECT_EQ(caught, QStringList{QStringLiteral("handler failed")});
    EXPECT_EQ(form->Received.size(), 1u) << "the next message is still delivered";
}

TEST(MessagesTest, MessageWindowHandsEveryMessageToItsHandler)
{
    std::vector<Cardinal> seen;
    TMessageWindow window([&](TMessage& M) {
        seen.push_back(M.Msg);
        M.Result = 5;
    });
    // Sending returns the Result set by the handler; for the posted message below only its arrival
    // can be checked.
    EXPECT_EQ(SendMessage(&window, WM_APP), 5);
    PostMessage(&window, WM_APP + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<Cardinal>{WM_APP, WM_APP + 1}));
}
