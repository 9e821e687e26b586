// The echo data file viewer on outside files: the probe that tells an echo data file by its start, and the
// viewer's load with its reading of the device identification and its drawing (gain, peak search, emulated
// threshold). A file the viewer refuses leaves nothing of it in the viewer's store; a device type code that
// is no number leaves the viewer drawing nothing.
#include "FuzzSupport.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/ListMapViewerForms.h"

#include <QApplication>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        fuzz::AtReplayEnd([made] { delete made; });
        return made;
    }();
    Q_UNUSED(app);

    const QString path = fuzz::WriteScratchFile(QStringLiteral("viewer.dat"), data, size);
    IsEchoDataFile(path);
    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    // Above the normal level the A/D increment series are drawn too.
    viewer->SetUserSecurityLevel(size % 2 ? 18 : 0);
    const int result = viewer->LoadDataFromFile(path, false);
    fuzz::Check(result == 1 || result == -2 || result == -3, "a load gives one of its results");
    if (result != 1)
        fuzz::Check(viewer->OwnStore()->EchoMap()->Count() == 0 && viewer->OwnStore()->EchoList()->Count() == 0,
                    "a refused file leaves nothing in the viewer");
    viewer->SetDistGainModeOn(false);
    viewer->SetShowAdoJel(true);
    return 0;
}
