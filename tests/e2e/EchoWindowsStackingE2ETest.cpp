// The echo diagram in front of its programming window, on a display with a real window manager. The Y320's
// programming window runs modally, as the node window opens it; its echo diagram is a window of its own over it.
// From the diagram the user saves and loads through the program's real file dialogs and message boxes, and
// answers each as it shows. Each dialog stands over the diagram, and when each has closed the diagram is where the
// user left it: on top of the window manager's stack, the active window, and where the user's next click goes.
#include "NetworkE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelY320.h"
#include "foundation/SaveAndLoaders.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "support/XSession.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace EchoWindowsStackingE2ETestFile {

namespace {

// A limit for what the window manager does after a dialog closed: it restacks and moves the focus at once, so a
// wait that runs out means it never happens.
constexpr int ManagerLimitMs = 5000;

// The top-level widget of a native window, named for a message.
QString WindowName(const QWindow* Window)
{
    if (!Window)
        return QStringLiteral("none");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == Window)
            return QString::fromLatin1(w->metaObject()->className());
    return QStringLiteral("a window of no widget");
}

// The widget of a window the window manager names, for a message; it makes no native window.
QString WindowName(WId Id)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == Id)
            return QString::fromLatin1(w->metaObject()->className());
    return QStringLiteral("window 0x%1").arg(Id, 0, 16);
}

// The user at the screen: answers each file dialog and message box once it shows in front, and notes what it
// was and over which window it stood (its transient parent, which the window manager keeps it over and which it
// hands the focus back to when it closes).
class TScreenUser
{
public:
    TScreenUser()
    {
        QObject::connect(&FLook, &QTimer::timeout, [this] { Look(); });
        FLook.start(1);
    }

    // The name the next file dialog is given; empty: it is cancelled.
    QString FileName;
    // "file dialog over X", "box "text" over X", in order; " (never active)" when the dialog never got the focus.
    QStringList Seen;

private:
    void Look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (FBusy || !modal || !modal->isVisible()
            || (!qobject_cast<QFileDialog*>(modal) && !qobject_cast<QMessageBox*>(modal))) {
            FShownAt.invalidate();
            return;
        }
        if (FWaitingFor != modal) {
            FWaitingFor = modal;
            FShownAt.start();
        }
        // A user answers the dialog in front of them; one that never gets the focus is answered all the same,
        // and noted. In front is where the window manager gave it the focus. Qt takes a dialog for the active
        // window once it has asked the manager to focus it; answered before the manager did, the dialog leaves the
        // focus with the window under it, which Qt then never sees come back, and no window is active for it. No
        // user answers a dialog that early: a key goes to the window with the focus, and a click on the dialog has
        // the manager focus it first.
        const bool active = QApplication::activeWindow() == modal && ManagerActiveWindow() == modal->winId();
        if (!active && FShownAt.elapsed() < ManagerLimitMs)
            return;
        FBusy = true;
        const QString over = WindowName(modal->windowHandle()->transientParent()) + (active ? "" : " (never active)");
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            Seen << "file dialog over " + over;
            if (FileName.isEmpty()) {
                dialog->reject();
            } else {
                // Typed into the name field and taken with Enter, as the user does.
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (edit) {
                    edit->clear();
                    QTest::keyClicks(edit, FileName);
                    QTest::keyClick(edit, Qt::Key_Return);
                } else {
                    Seen << QStringLiteral("no name field");
                    dialog->reject();
                }
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Seen << QStringLiteral("box \"%1\" over %2").arg(box->text().section(QLatin1Char('\n'), 0, 0), over);
            for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes})
                if (QAbstractButton* button = box->button(b)) {
                    button->click();
                    break;
                }
        }
        FWaitingFor = nullptr;
        FBusy = false;
    }

    QTimer FLook;
    bool FBusy = false;
    QPointer<QWidget> FWaitingFor;
    QElapsedTimer FShownAt;
};

// Counts the mouse presses that reach a widget or any widget in it while it takes them (not greyed), each press once
// (a press a child leaves alone goes on to its parent). A press that makes a double click with the one before (the
// same spot, soon after) reaches the widgets as the double click alone, and counts as a press all the same.
class TPressCounter : public QObject
{
public:
    explicit TPressCounter(QWidget* Widget) : FWidget(Widget) { qApp->installEventFilter(this); }
    ~TPressCounter() override { qApp->removeEventFilter(this); }
    int Count = 0;
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* widget = qobject_cast<QWidget*>(Watched);
        if ((Event->type() != QEvent::MouseButtonPress && Event->type() != QEvent::MouseButtonDblClick) || !widget
            || !widget->isEnabled() || (widget != FWidget && !FWidget->isAncestorOf(widget)))
            return false;
        const quint64 stamp = static_cast<QInputEvent*>(Event)->timestamp();
        if (Count == 0 || stamp != FLastStamp)
            ++Count;
        FLastStamp = stamp;
        return false;
    }

private:
    QWidget* FWidget;
    quint64 FLastStamp = 0;
};

class EchoWindowsX11Test : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterQelGenericDeviceWindows();
        Sim = AddDevice(QStringLiteral("y320"), 1, 0x000700);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            return device.DevTypeID == 38716 ? Create<TDev_HARTQelY320>(network, network->MyID(), devID) : nullptr;
        };
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        // The program's own dialogs show, as on the user's desktop.
        SetDialogService(nullptr);
    }
    void TearDown() override
    {
        TNetworkE2ETest::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
    }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // Opens the programming window modally, as a double click in the node window does, runs Script in it once
    // it has read the device, and closes it.
    void InModalProgrammingWindow(const std::function<void(TQelY320FamilyPrgWForm*)>& Script)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(QApplication::activeModalWidget());
            ran = true;
            EXPECT_NE(window, nullptr) << "no modal programming window";
            if (!window)
                return;
            if (WaitFor([&] { return Quiet() && window->isEnabled(); }))
                Script(window);
            else
                ADD_FAILURE() << "the programming window never ended its read at show";
            window->SetModalResult(mrCancel);
        });
        Device()->ShowDevProgWin();
        EXPECT_TRUE(ran);
    }
    bool Quiet() { return Net->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE; }

    TSimHartDevice* Sim = nullptr;
    QTemporaryDir Dir;
};

} // namespace

// The ways out of the diagram through a file dialog and a message box: a save with its "saved" box, and a save
// cancelled in its dialog.
TEST_F(EchoWindowsX11Test, TheEchoDiagramStaysInFrontOfItsModalProgrammingWindowAfterEachDialog)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    struct TCase
    {
        const char* Action;   // the diagram's action the user chooses
        const char* FileName; // the name given in the file dialog; empty: cancelled
    };
    const TCase cases[] = {
        {"Action_SaveToFile", "echo.dat"},
        {"Action_SaveToFile", ""},
    };

    InModalProgrammingWindow([&](TQelY320FamilyPrgWForm* window) {
        TY320EchoListMapFrame* frame = window->EchoListMapFrm();
        frame->SetEchoMapPossibleUseEnabled(true);
        QTest::mouseClick(frame->GetGomb(), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return Quiet() && frame->ShowDiagramGomb()->isEnabled(); }));
        QTest::mouseClick(frame->ShowDiagramGomb(), Qt::LeftButton);
        auto* diagram = dynamic_cast<TY320EchoListMapWForm*>(frame->EchoListMapDiagramForm());
        ASSERT_NE(diagram, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(diagram));
        // The clicks the diagram's chart takes.
        QWidget* chart = diagram->EchoListMapChart();
        ASSERT_NE(chart, nullptr);
        TPressCounter presses(chart);
        const auto clickTheChart = [&] { return ClickOnScreen(chart->mapToGlobal(chart->rect().center())); };
        // The user acts in the diagram: a click on it makes it the active window.
        ASSERT_TRUE(clickTheChart());
        ASSERT_TRUE(
            WaitUntil([&] { return presses.Count == 1 && QApplication::activeWindow() == diagram; }, ManagerLimitMs));

        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Action);
            TScreenUser user;
            user.FileName = *c.FileName ? Dir.filePath(QString::fromLatin1(c.FileName)) : QString();
            QAction* action = diagram->findChild<QAction*>(QString::fromLatin1(c.Action));
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->isEnabled());
            action->trigger();
            // Each dialog stood over the diagram the user acted in.
            EXPECT_FALSE(user.Seen.isEmpty());
            for (const QString& seen : user.Seen)
                EXPECT_TRUE(seen.endsWith(QLatin1String(" over TY320EchoListMapWForm"))) << seen.toStdString();
            if (*c.FileName) {
                EXPECT_TRUE(QFileInfo::exists(user.FileName));
            }

            // The window manager's word: the diagram on top of its stack and the active window.
            const WId id = diagram->winId();
            const auto top = [] {
                const QList<WId> stack = ManagedStackingOrder();
                return stack.isEmpty() ? WId(0) : stack.last();
            };
            WaitUntil(
                [&] { return top() == id && ManagerActiveWindow() == id && QApplication::activeWindow() == diagram; },
                ManagerLimitMs);
            EXPECT_EQ(top(), id) << "on top: " << WindowName(top()).toStdString();
            EXPECT_EQ(ManagerActiveWindow(), id);
            EXPECT_EQ(QApplication::activeWindow(), diagram)
                << "active: "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
            EXPECT_TRUE(window->isVisible());

            // The user's next click on the diagram reaches it.
            const int pressed = presses.Count;
            ASSERT_TRUE(clickTheChart());
            EXPECT_TRUE(WaitUntil([&] { return presses.Count == pressed + 1; }, ManagerLimitMs))
                << "the click after the dialogs did not reach the diagram; on top: " << WindowName(top()).toStdString();
        }
        diagram->Close();
    });
}

} // namespace EchoWindowsStackingE2ETestFile
