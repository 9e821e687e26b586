// The program block: fixes the settings file, lets only one copy run when the settings ask for it, and
// otherwise shows the main window until it closes.
#include "foundation/SettingsIniFile.h"
#include "platform/Application.h"
#include "platform/ui/Dialogs.h"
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

namespace {

// While the program ends for a signal nobody sits at the screen: no box or window waits for an answer, a
// question takes its cancelling answer.
class TNobodyAtTheScreen : public TDialogService
{
public:
    TModalResult MessageDlg(const TMessageDlgRequest& Request) override
    {
        return ModalResultOf(CancelMsgDlgButton(Request.Buttons));
    }
    TModalResult ShowModal(TCustomForm*) override { return mrCancel; }

protected:
    bool ExecuteFileDialog(TFileDialogRequest&) override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    TGuardedApplication<QApplication> app(argc, argv);
    // The application name decides the user's config folder, the fallback place of the settings file.
    QApplication::setApplicationName(QStringLiteral("tarox"));
    SetApplicationTitle(QStringLiteral("Tarox (QJ)"));
    // Every text value read as a number takes the program's decimal separator or the user's.
    InstallProgramTextValueToFloat();
    InstallComEngineUserSignals();
    InstallProgramExceptionHandler();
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
    // SIGTERM and SIGINT end the program as closing its main window does (its settings saved, its networks'
    // ports closed and their lock files gone). Every event loop ends first, the modal ones too, so that the
    // close below runs from here, with no window's code still waiting under it.
    TNobodyAtTheScreen nobody;
    bool endedBySignal = false;
    InstallTerminationSignalHandler([&endedBySignal, &nobody](int) {
        if (std::exchange(endedBySignal, true))
            return;
        SetDialogService(&nobody);
        QCoreApplication::exit(0);
    });
    const int result = app.exec();
    if (endedBySignal)
        window->close();
    guard.OnRestoreRequest = nullptr;
    Free(window);
    if (endedBySignal)
        SetDialogService(nullptr);
    FinalizeSettingsIniFileName();
    return result;
}
