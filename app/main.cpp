// The program block: fixes the settings file, lets only one copy run when the settings ask for it, and
// otherwise shows the main window until it closes.
#include "foundation/SettingsIniFile.h"
#include "platform/Application.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "shell/ProgramStart.h"
#include "shell/Tarox2MainForms.h"
#include "trends/ui/GenericDeviceWindows.h"

#include <QApplication>
#include <QDir>

#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application name decides the user's config folder, the fallback place of the settings file.
    QApplication::setApplicationName(QStringLiteral("tarox"));
    SetApplicationTitle(QStringLiteral("Tarox (QJ)"));
    // Every text value read as a number takes the program's decimal separator or the user's.
    InstallProgramTextValueToFloat();
    InstallComEngineUserSignals();
    // The settings path is fixed first, before any window reads it.
    InitSettingsIniFileName();

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    TOneCopyGuard guard(QString(), QString(), QCoreApplication::applicationFilePath());
    // A file named to this start is handed to the running copy, which opens it.
    guard.RequestArguments = ArgumentsForRunningCopy(arguments, QDir::currentPath());
    if (guard.Start(IsOnlyOneCopyAllowed(SettingsIniFileName)) == TOneCopyGuard::srSecondCopy) {
        FinalizeSettingsIniFileName();
        return 0;
    }
    // The device objects get their windows from the window libraries.
    RegisterGenericDeviceWindows();
    RegisterGenericDevicePrgWindow();
    RegisterGenericDeviceStatusWindow();
    RegisterQelGenericDeviceWindows();
    RegisterQelTM450MarkersWindow(CreateQelTM450MarkersDevWindow);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { SetApplicationTerminating(true); });

    // A later start may ask while the main window is still being made (its splash runs the event loop): such
    // requests wait until the window shows.
    TTarox2_MainForm* window = nullptr;
    std::vector<QStringList> waiting;
    guard.OnRestoreRequest = [&window, &waiting](const QStringList& Arguments) {
        if (window)
            window->OpenArgumentsOfAnotherStart(Arguments);
        else
            waiting.push_back(Arguments);
    };
    TMainFormStartOptions options;
    options.Arguments = arguments;
    TTarox2_MainForm* made = Create<TTarox2_MainForm>(nullptr, options);
    made->show();
    window = made;
    for (const QStringList& request : std::exchange(waiting, {}))
        window->OpenArgumentsOfAnotherStart(request);
    const int result = app.exec();
    guard.OnRestoreRequest = nullptr;
    Free(window);
    FinalizeSettingsIniFileName();
    return result;
}
