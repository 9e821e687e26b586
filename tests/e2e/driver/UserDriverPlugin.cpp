// A user at the screen of the real program, for the tests that start the program's binary: a generic Qt plugin
// that the program loads when the environment names it (QT_QPA_GENERIC_PLUGINS=taroxuserdriver), and that then
// works the program's windows through what any user sees of them, found by their object names: "Add Network",
// the port named in TAROX_USER_DRIVER_PORT, OK, then "Connect" in the network's window. Each step is written to
// the standard error output ("user: ..."), so that a test can follow it. It knows nothing of the program's code.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class TUserDriver : public QObject
{
public:
    explicit TUserDriver(QString Port) : FPort(std::move(Port))
    {
        connect(&FLook, &QTimer::timeout, this, [this] { Look(); });
        FLook.start(50);
    }

private:
    enum TStep { stAddNetwork, stChoosePort, stConnect, stDone };

    static void Say(const char* What)
    {
        std::fprintf(stderr, "user: %s\n", What);
        std::fflush(stderr);
    }

    template <class T>
    static T* Find(const QString& Name)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                for (T* child : window->findChildren<T*>(Name))
                    return child;
        return nullptr;
    }

    void Look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A message on the way is read out and closed as its close button closes it.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::fprintf(stderr, "user: a message: %s\n", qPrintable(box->text()));
            QMetaObject::invokeMethod(box, &QMessageBox::reject, Qt::QueuedConnection);
            return;
        }
        switch (FStep) {
        case stAddNetwork:
            if (QAction* add = Find<QAction>(QStringLiteral("AddNetwork")); add && add->isEnabled() && !modal) {
                FStep = stChoosePort;
                Say("Add Network");
                QMetaObject::invokeMethod(add, &QAction::trigger, Qt::QueuedConnection);
            }
            break;
        case stChoosePort: {
            if (!modal || modal->objectName() != QStringLiteral("AddNetworkForm"))
                break;
            auto* ports = modal->findChild<QComboBox*>(QStringLiteral("ComPortBox"));
            auto* refresh = modal->findChild<QPushButton*>(QStringLiteral("RefreshGomb"));
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OKGomb"));
            if (!ports || !refresh || !ok || !refresh->isEnabled() || ports->findData(FPort) < 0)
                break;
            ports->setCurrentIndex(ports->findData(FPort));
            FStep = stConnect;
            Say("the port chosen, OK");
            QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
            break;
        }
        case stConnect:
            // The dialog may refuse OK while its port list is being read again: the user tries once more.
            if (modal && modal->objectName() == QStringLiteral("AddNetworkForm")) {
                if (++FWaited > 20) {
                    FWaited = 0;
                    FStep = stChoosePort;
                }
                break;
            }
            if (QAction* connect = Find<QAction>(QStringLiteral("Action_Connect"));
                connect && connect->isEnabled() && !modal) {
                FStep = stDone;
                Say("Connect");
                QMetaObject::invokeMethod(connect, &QAction::trigger, Qt::QueuedConnection);
                FLook.stop();
            }
            break;
        case stDone: break;
        }
    }

    QString FPort;
    TStep FStep = stAddNetwork;
    int FWaited = 0;
    QTimer FLook;
};

class TUserDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "UserDriverPlugin.json")

public:
    QObject* create(const QString& Key, const QString&) override
    {
        if (Key.compare(QStringLiteral("taroxuserdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new TUserDriver(qEnvironmentVariable("TAROX_USER_DRIVER_PORT"));
    }
};

} // namespace

#include "UserDriverPlugin.moc"
