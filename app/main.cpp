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

    TOneCopyGuard guard(QString(), QString(), QCoreApplication::applicationFilePath());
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

    TMainFormStartOptions options;
    options.Arguments = QCoreApplication::arguments().mid(1);
    TTarox2_MainForm* window = Create<TTarox2_MainForm>(nullptr, options);
    guard.OnRestoreRequest = [window] { window->RestoreRequest(); };
    window->show();
    const int result = app.exec();
    guard.OnRestoreRequest = nullptr;
    Free(window);
    FinalizeSettingsIniFileName();
    return result;
}
