// The program block. Until the shell stands, the program shows an empty main window.
#include "foundation/SettingsIniFile.h"
#include "platform/Application.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "trends/ui/GenericDeviceWindows.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application name decides the user's config folder, the fallback place of the settings file.
    QApplication::setApplicationName(QStringLiteral("tarox"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarox (QJ)"));
    // The settings path is fixed first, before any window reads it.
    InitSettingsIniFileName();
    // The device objects get their windows from the window libraries.
    RegisterGenericDeviceWindows();
    RegisterQelGenericDeviceWindows();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { SetApplicationTerminating(true); });

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarox (QJ)"));
    window.resize(1024, 700);
    window.show();
    const int result = app.exec();
    FinalizeSettingsIniFileName();
    return result;
}
