/*
 * Runs forms in a live Qt application and checks how they close, answer modal calls, pass on keys,
 * take their place and free what they own. TDialogForm gives the tests a small dialog, and
 * RunModal queues an action that runs inside the loop of ShowModal, so a test can act on the form
 * while that call is still blocking and then compare its result. Forms held by TOwnedPtr go with
 * their scope; those from plain Create are freed by an owner, by Free or by the caFree action. The
 * main form is shared by the whole program, so the test that sets it also takes it back.
 */
#include "platform/ui/Forms.h"
#include "support/ScriptedDialogs.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A dialog as the windows build them: an edit, OK (default) and Cancel (cancel).
class TDialogForm : public TForm
{
public:
    // The owner goes to TForm, while the controls are Qt children of the form and are deleted with
    // it. A button's role and its modal result are set separately: the role decides which key
    // presses it, the result what a click makes ShowModal answer.
    explicit TDialogForm(TComponent* AOwner) : TForm(AOwner)
    {
        auto* layout = new QVBoxLayout(this);
        Edit = new QLineEdit(this);
        OkButton = new QPushButton(QStringLiteral("OK"), this);
        CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
        layout->addWidget(Edit);
        layout->addWidget(OkButton);
        layout->addWidget(CancelButton);
        SetDefaultButton(OkButton);
        SetCancelButton(CancelButton);
        SetButtonModalResult(OkButton, mrOk);
        SetButtonModalResult(CancelButton, mrCancel);
        resize(200, 120);
    }

    // Public so that tests can click and type. The form owns these widgets, so the pointers are
    // good only while it lives.
    QLineEdit* Edit;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

// Runs Action once the modal loop turns, then answers the form's ShowModal.
int RunModal(TCustomForm* Form, std::function<void()> Action)
{
    // Queued because ShowModal blocks: the call is delivered by the loop that ShowModal turns. The
    // context is qApp and not the form, as an action may free the form.
    QMetaObject::invokeMethod(qApp, std::move(Action), Qt::QueuedConnection);
    return Form->ShowModal();
}

// The window is shown and activated first, and the events are processed before the focus is set,
// because a widget has the keyboard focus only in an active window. The second round delivers the
// focus events.
void ActivateAndFocus(QWidget* Window, QWidget* Focus)
{
    Window->show();
    Window->activateWindow();
    QApplication::processEvents();
    Focus->setFocus();
    QApplication::processEvents();
}

} // namespace

TEST(FormsTest, ModalResultsEndShowModalThroughCloseQueryAndOnClose)
{
    // Each case is one way to end a modal form, with the result ShowModal must answer for it.
    struct Case
    {
        const char* name;
        std::function<void(TDialogForm*)> action;
        TModalResult expected;
    } cases[] = {
        {"OK button", [](TDialogForm* f) { f->OkButton->click(); }, mrOk},
        {"Cancel button", [](TDialogForm* f) { f->CancelButton->click(); }, mrCancel},
        {"ModalResult set", [](TDialogForm* f) { f->SetModalResult(mrNoToAll); }, mrNoToAll},
        {"Close", [](TDialogForm* f) { f->Close(); }, mrCancel},
        {"window close button", [](TDialogForm* f) { f->close(); }, mrCancel},
        {"QDialog accept", [](TDialogForm* f) { f->accept(); }, mrOk},
        {"QDialog reject", [](TDialogForm* f) { f->reject(); }, mrCancel},
        {"hidden from outside", [](TDialogForm* f) { f->hide(); }, mrCancel},
    };
    for (const Case& c : cases) {
        TOwnedPtr<TDialogForm> form = CreateOwned<TDialogForm>(nullptr);
        int closeQueries = 0;
        std::vector<TCloseAction> closes;
        // Counts the question and leaves the flag alone, so closing stays allowed.
        form->OnCloseQuery = [&](TObject*, bool&) { ++closeQueries; };
        form->OnClose = [&](TObject*, TCloseAction& A) { closes.push_back(A); };
        bool modalInside = false;
        const int result = RunModal(form.get(), [&] {
            // Taken before the action, which may already end the modal state.
            modalInside = form->Modal() && form->isVisible() && form->isModal();
            c.action(form.get());
        });
        EXPECT_TRUE(modalInside) << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(form->ModalResult(), c.expected) << c.name;
        EXPECT_FALSE(form->isVisible()) << c.name;
        EXPECT_FALSE(form->Modal()) << c.name;
        // Hiding the form directly skips both the question and OnClose, though ShowModal still
        // answers mrCancel. The other seven ways ask once and offer caHide once.
        const bool forced = std::string(c.name) == "hidden from outside";
        EXPECT_EQ(closeQueries, forced ? 0 : 1) << c.name;
        EXPECT_EQ(closes, forced ? std::vector<TCloseAction>{} : std::vector<TCloseAction>{caHide}) << c.name;
    }
}

TEST(FormsTest, RefusedCloseKeepsTheModalFormOpenUntilAllowed)
{
    TOwnedPtr<TDialogForm> form = CreateOwned<TDialogForm>(nullptr);
    int asked = 0;
    // The first question makes asked 1, and 1 > 1 refuses; the second makes it 2 and allows the
    // close.
    form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++asked > 1; };
    std::vector<bool> openAfterRefusal;
    const int result = RunModal(form.get(), [&] {
        form->SetModalResult(mrYes);
        // Queued so that the loop gets control back and handles mrYes first. By the time this
        // runs, the refusal must have put the result back to mrNone with the form still open.
        QMetaObject::invokeMethod(
            form.get(),
            [&] {
                openAfterRefusal = {form->Modal(), form->isVisible(), form->ModalResult() == mrNone};
                form->SetModalResult(mrNo);
            },
            Qt::QueuedConnection);
    });
    // The list stays empty if the inner call never ran, so that would fail here too.
    EXPECT_EQ(openAfterRefusal, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(result, mrNo);
    EXPECT_EQ(asked, 2);
}

TEST(FormsTest, CloseActionsDecideWhatClosingDoes)
{
    // Modal: caNone keeps the form; caFree frees it after ShowModal answered.
    {
        // A plain pointer, because caFree disposes of the form itself; an owning pointer would
        // free it a second time.
        TDialogForm* form = Create<TDialogForm>(nullptr);
        QPointer<QWidget> watch(form);
        int closes = 0;
        // The first close gets caNone and leaves the loop running, the second gets caFree.
        form->OnClose = [&](TObject*, TCloseAction& A) { A = ++closes == 1 ? caNone : caFree; };
        const int result = RunModal(form, [&] {
            form->OkButton->click();
            QMetaObject::invokeMethod(
                form, [form] { form->CancelButton->click(); }, Qt::QueuedConnection);
        });
        // The mrOk of the close that caNone stopped is forgotten; the answer is that of the second
        // click.
        EXPECT_EQ(result, mrCancel);
        EXPECT_EQ(closes, 2);
        ASSERT_FALSE(watch.isNull()) << "freed only after ShowModal returned";
        // The form outlives ShowModal, so the caller can still read it; it goes when events are
        // next processed.
        QApplication::processEvents();
        EXPECT_TRUE(watch.isNull());
    }
    // Non-modal.
    struct Case
    {
        // In the row with canClose false, the question stops the close and the form stays visible.
        // A minimised form also counts as visible, since Qt keeps isVisible true for it.
        TCloseAction action;
        bool canClose;
        bool visibleAfter;
        bool freed;
    } cases[] = {
        {caHide, true, false, false}, {caNone, true, true, false},     {caFree, true, false, true},
        {caHide, false, true, false}, {caMinimize, true, true, false},
    };
    for (const Case& c : cases) {
        TDialogForm* form = Create<TDialogForm>(nullptr);
        QPointer<QWidget> watch(form);
        form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = c.canClose; };
        form->OnClose = [&](TObject*, TCloseAction& A) {
            // The handler is offered caHide before it puts in its own choice.
            EXPECT_EQ(A, caHide) << "the default action";
            A = c.action;
        };
        form->Show();
        form->Close();
        QApplication::processEvents();
        EXPECT_EQ(watch.isNull(), c.freed) << c.action;
        // The form is gone here and the plain pointer dangles, so nothing below may use it.
        if (!watch)
            continue;
        EXPECT_EQ(form->isVisible(), c.visibleAfter) << c.action;
        if (c.action == caMinimize) {
            EXPECT_TRUE(form->isMinimized());
        }
        // These forms have no owner, so the ones that survived closing are freed by hand.
        Free(form);
    }
}

TEST(FormsTest, FormMayRefuseTheWindowSystemsCloseRequest)
{
    // A progress window: Alt+F4 and the close button do nothing, the program's own Close works.
    class TProgressForm : public TDialogForm
    {
    public:
        using TDialogForm::TDialogForm;

    protected:
        // A close request from the window system arrives here, and the empty body swallows it. The
        // form's own Close does not depend on it.
        void WMClose() override {}
    };
    TOwnedPtr<TProgressForm> form = CreateOwned<TProgressForm>(nullptr);
    const int result = RunModal(form.get(), [&] {
        // Two different calls: QWidget's close is refused and answers false, whereas Close of the
        // form ends the modal run with mrCancel.
        EXPECT_FALSE(form->close());
        EXPECT_TRUE(form->Modal());
        form->Close();
    });
    EXPECT_EQ(result, mrCancel);
}

TEST(FormsTest, OnShowAndOnHideRunEachTimeTheFormShowsOrHides)
{
    TOwnedPtr<TDialogForm> form = CreateOwned<TDialogForm>(nullptr);
    QStringList log;
    form->OnShow = [&](TObject*) { log << QStringLiteral("show"); };
    form->OnHide = [&](TObject*) { log << QStringLiteral("hide"); };
    form->Show();
    form->Hide();
    // A modal run also shows and hides the form, which gives the second pair in the log.
    RunModal(form.get(), [&] { form->SetModalResult(mrOk); });
    EXPECT_EQ(log, (QStringList{"show", "hide", "show", "hide"}));
}

TEST(FormsTest, EnterAndEscapeReachTheDefaultAndCancelButtons)
{
    TOwnedPtr<TDialogForm> form = CreateOwned<TDialogForm>(nullptr);
    QStringList clicks;
    QObject::connect(form->OkButton, &QPushButton::clicked, [&] { clicks << QStringLiteral("ok"); });
    QObject::connect(form->CancelButton, &QPushButton::clicked, [&] { clicks << QStringLiteral("cancel"); });
    ActivateAndFocus(form.get(), form->Edit);
    ASSERT_TRUE(form->Edit->hasFocus());

    QTest::keyClick(form->Edit, Qt::Key_Return);
    QTest::keyClick(form->Edit, Qt::Key_Escape);
    // Return pressed OK and Escape pressed Cancel. The form was shown without ShowModal, so the
    // modal results of the buttons do not close it.
    EXPECT_EQ(clicks, (QStringList{"ok", "cancel"}));
    EXPECT_TRUE(form->isVisible()) << "Escape does not reject the form by itself";

    clicks.clear();
    // One button is disabled and the other hidden, to cover both reasons for not pressing it.
    // Key_Enter is the keypad key, where the clicks above used Key_Return.
    form->OkButton->setEnabled(false);
    form->CancelButton->hide();
    QTest::keyClick(form->Edit, Qt::Key_Enter);
    QTest::keyClick(form->Edit, Qt::Key_Escape);
    EXPECT_TRUE(clicks.isEmpty()) << "disabled or hidden buttons are not pressed";
    EXPECT_TRUE(form->isVisible());

    // A child control far down hands the key on itself.
    form->OkButton->setEnabled(true);
    // The answer tells whether the key was taken: Return finds the default button, while F1
    // belongs to no button and is left to the caller.
    EXPECT_TRUE(SendDialogKey(form->Edit, Qt::Key_Return));
    EXPECT_FALSE(SendDialogKey(form->Edit, Qt::Key_F1));
    EXPECT_EQ(clicks, (QStringList{"ok"}));
    QWidget loose;
    EXPECT_FALSE(SendDialogKey(&loose, Qt::Key_Return)) << "no form";
}

TEST(FormsTest, KeyPreviewSeesTheControlsKeysFirst)
{
    TOwnedPtr<TDialogForm> form = CreateOwned<TDialogForm>(nullptr);
    ActivateAndFocus(form.get(), form->Edit);
    std::vector<int> downs;
    TShiftState lastShift = 0;
    int okClicks = 0;
    QObject::connect(form->OkButton, &QPushButton::clicked, [&] { ++okClicks; });
    // The key comes by reference, so the handler can change it: setting it to 0 swallows the key,
    // and no character follows from it.
    form->OnKeyDown = [&](TObject*, int& Key, TShiftState Shift) {
        downs.push_back(Key);
        lastShift = Shift;
        if (Key == Qt::Key_X)
            Key = 0;
    };
    // Works on the character and not the key: it can be replaced by another one, or dropped by an
    // empty QChar.
    form->OnKeyPress = [&](TObject*, QChar& Key) {
        if (Key == QLatin1Char('.'))
            Key = QLatin1Char(',');
        if (Key == QLatin1Char('q'))
            Key = QChar();
    };

    // Without preview the edit takes its keys and the form sees nothing of them.
    QTest::keyClicks(form->Edit, QStringLiteral("a.x"));
    EXPECT_EQ(form->Edit->text(), QStringLiteral("a.x"));
    EXPECT_TRUE(downs.empty());

    form->Edit->clear();
    form->SetKeyPreview(true);
    // Of these keys 1 passes, the point becomes a comma, x is dropped by OnKeyDown, q by
    // OnKeyPress, and 2 passes, which leaves "1,2".
    QTest::keyClicks(form->Edit, QStringLiteral("1.xq2"));
    QTest::keyClick(form->Edit, Qt::Key_Return);
    // QTest presses the modifier as a key of its own before B, hence Key_Control in the list
    // below.
    QTest::keyClick(form->Edit, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->text(), QStringLiteral("1,2"));
    // Once per key, also for Enter, which the edit hands on to the form (and its default button).
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_1, Qt::Key_Period, Qt::Key_X, Qt::Key_Q, Qt::Key_2, Qt::Key_Return,
                                       Qt::Key_Control, Qt::Key_B}));
    EXPECT_EQ(lastShift, TShiftState(ssCtrl));
    // The form sees Return in the preview and again when the edit hands it on, yet the default
    // button is pressed once.
    EXPECT_EQ(okClicks, 1);

    form->SetKeyPreview(false);
    QTest::keyClicks(form->Edit, QStringLiteral("."));
    EXPECT_EQ(form->Edit->text(), QStringLiteral("1,2."));
}

TEST(FormsTest, PositionsPlaceTheOuterRectangleOnFirstShow)
{
    TOwnedPtr<TDialogForm> owner = CreateOwned<TDialogForm>(nullptr);
    owner->resize(500, 400);
    MoveOuterTo(owner.get(), QPoint(100, 80));
    owner->Show();
    // Read after Show, when the frame is known. The forms below are measured against it, so the
    // owner must not move from here on.
    const QRect ownerRect = OuterRect(owner.get());

    TDialogForm* centred = Create<TDialogForm>(owner.get());
    // Odd sizes make the halving round. Without frames, a 201 by 99 form over the 500 by 400 owner
    // at 100, 80 lands at 100 + 299 / 2 = 249 and 80 + 301 / 2 = 230.
    centred->resize(201, 99);
    centred->SetPosition(poOwnerFormCenter);
    centred->Show();
    const QRect outer = OuterRect(centred);
    EXPECT_EQ(outer.topLeft(), QPoint(ownerRect.left() + (ownerRect.width() - outer.width()) / 2,
                                      ownerRect.top() + (ownerRect.height() - outer.height()) / 2));

    // Later shows leave the form where the user put it.
    MoveOuterTo(centred, QPoint(7, 9));
    centred->Hide();
    centred->Show();
    EXPECT_EQ(OuterRect(centred).topLeft(), QPoint(7, 9));

    TOwnedPtr<TDialogForm> designed = CreateOwned<TDialogForm>(nullptr);
    MoveOuterTo(designed.get(), QPoint(33, 44));
    designed->Show();
    EXPECT_EQ(OuterRect(designed.get()).topLeft(), QPoint(33, 44)) << "poDesigned stays where it stands";

    TOwnedPtr<TDialogForm> screenCentred = CreateOwned<TDialogForm>(nullptr);
    screenCentred->SetPosition(poScreenCenter);
    screenCentred->Show();
    // The available area leaves out space the desktop reserves, such as a task bar, so its corner
    // need not be 0, 0.
    const QRect area = screenCentred->screen()->availableGeometry();
    const QRect r = OuterRect(screenCentred.get());
    EXPECT_EQ(r.topLeft(),
              QPoint(area.left() + (area.width() - r.width()) / 2, area.top() + (area.height() - r.height()) / 2));

    // Without an owner window the main form is the reference.
    SetApplicationMainForm(owner.get());
    TOwnedPtr<TDialogForm> orphan = CreateOwned<TDialogForm>(nullptr);
    orphan->SetPosition(poOwnerFormCenter);
    orphan->Show();
    const QRect o = OuterRect(orphan.get());
    EXPECT_EQ(o.topLeft(), QPoint(ownerRect.left() + (ownerRect.width() - o.width()) / 2,
                                  ownerRect.top() + (ownerRect.height() - o.height()) / 2));
    // Taken back while the owner still lives, so that later tests do not centre on a form that is
    // gone.
    SetApplicationMainForm(nullptr);
}

TEST(FormsTest, OwnerAndWidgetParentAreSeparate)
{
    TOwnedPtr<TDialogForm> owner = CreateOwned<TDialogForm>(nullptr);
    // The first argument is the owner, which frees the frame; the second is the widget it sits in.
    // The parent of the edit is the form itself, so here both are the same form.
    TFrame* frame = Create<TFrame>(owner.get(), owner->Edit->parentWidget());
    QPointer<QWidget> frameWatch(frame);
    EXPECT_EQ(frame->Owner(), owner.get());
    EXPECT_EQ(frame->parentWidget(), owner.get());
    EXPECT_FALSE(frame->isWindow());
    EXPECT_EQ(GetParentForm(frame), owner.get());

    TDialogForm* child = Create<TDialogForm>(owner.get());
    QPointer<QWidget> childWatch(child);
    EXPECT_TRUE(child->isWindow()) << "an owned form stays a window of its own";
    // Just the frame and the child form count; the edit and the buttons are plain Qt children and
    // not owned components.
    EXPECT_EQ(owner->ComponentCount(), 2);

    // A widget parent that goes takes the frame along; the owner forgets it.
    TFrame* embedded = Create<TFrame>(child, owner.get());
    // Deleted directly, as Qt does with the children of a widget that goes. The owner must drop
    // its entry, or it would later free the frame again.
    delete embedded;
    EXPECT_EQ(child->ComponentCount(), 0);

    // Freeing the owner takes the frame and the separate child window along.
    owner.reset();
    EXPECT_TRUE(frameWatch.isNull());
    EXPECT_TRUE(childWatch.isNull());
}

TEST(FormsTest, EmbeddedFormIsAChildWidget)
{
    TOwnedPtr<TDialogForm> host = CreateOwned<TDialogForm>(nullptr);
    TForm* panel = Create<TForm>(host.get(), host.get());
    EXPECT_FALSE(panel->isWindow());
    EXPECT_EQ(GetParentForm(host->Edit), host.get());
    // A child widget has no window frame, so its outer rectangle is its geometry, in the
    // coordinates of its parent.
    EXPECT_EQ(OuterRect(panel), panel->geometry());
}

TEST(FormsTest, FormFreedDuringItsModalLoopEndsShowModalCancelled)
{
    TDialogForm* form = Create<TDialogForm>(nullptr);
    QPointer<QWidget> watch(form);
    // The lambda copies the pointer, and the form is gone when ShowModal resumes, so ShowModal
    // must come back without using it.
    const int result = RunModal(form, [form] { Free(form); });
    EXPECT_EQ(result, mrCancel);
    // Free works at once: no events are processed here, unlike after caFree.
    EXPECT_TRUE(watch.isNull());
}

TEST(FormsTest, SizeHelpersWorkOnTheOuterRectangle)
{
    // The frame of a window is known once it is shown.
    TOwnedPtr<TForm> form = CreateOwned<TForm>(nullptr);
    MoveOuterTo(form.get(), QPoint(10, 20));
    form->Show();
    // The size includes the frame, so the client area gets what remains, and the top left corner
    // must stay at 10, 20.
    SetOuterSize(form.get(), QSize(394, 177));
    EXPECT_EQ(OuterRect(form.get()), QRect(10, 20, 394, 177));
    EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 394, 177));
    EXPECT_EQ(form->Caption(), QString());
    form->SetCaption(QStringLiteral("Device read/write progress..."));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Device read/write progress..."));
}

// A handler of the form's own show hides it (a port lost and reported from inside the show): the modal show
// ends cancelled at once, and nothing of the form stays up behind the user's back, neither its window nor a
// modal state that would take every click of the program. Shown again, it works as before.
TEST(FormsTest, FormHiddenWhileItShowsLeavesNoModalWindowBehind)
{
    TOwnedPtr<TDialogForm> form = CreateOwned<TDialogForm>(nullptr);
    bool hideAtShow = true;
    form->OnShow = [&](TObject*) {
        // exchange answers the old value and clears the flag, so the form is hidden at its first
        // show only and the second run stays up.
        if (std::exchange(hideAtShow, false))
            form->hide();
    };
    // Called directly and not through RunModal, because the form is hidden from within the show,
    // before an action queued for the loop could run.
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_FALSE(form->isVisible());
    // The native window is checked apart from the widget, as one could stay up without the other;
    // the handle is null if none was made.
    EXPECT_FALSE(form->windowHandle() && form->windowHandle()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Qt tracks modality for widgets and for native windows separately, so both must be clear.
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);

    bool modalInside = false;
    EXPECT_EQ(RunModal(form.get(),
                       [&] {
                           modalInside = form->isVisible() && QApplication::activeModalWidget() == form.get();
                           form->OkButton->click();
                       }),
              mrOk);
    EXPECT_TRUE(modalInside);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A handler hides the modal form and takes the result back (a close question answered "stay"): the loop is not
// turned for a form nobody can see; ShowModal answers cancelled.
TEST(FormsTest, ModalLoopNeverTurnsForAHiddenForm)
{
    TOwnedPtr<TDialogForm> form = CreateOwned<TDialogForm>(nullptr);
    const int result = RunModal(form.get(), [&] {
        // The order matters: hiding comes first, then the result is cleared, so the loop finds a
        // hidden form with no result to end it.
        form->hide();
        form->SetModalResult(mrNone);
        // Should the loop turn again for the hidden form, its first turn ends it rather than hang.
        QTimer::singleShot(0, form.get(), [&] { form->SetModalResult(mrAbort); });
    });
    // mrAbort here would mean that the timer fired and the loop had turned once more.
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(form->Modal());
}
