// The echo data file viewer on outside files: the probe that tells an echo data file by its start, and the
// viewer's load with its reading of the device identification and its drawing (gain, peak search, emulated
// threshold). As the user works, a viewer is opened once and each input is the next file loaded into it, over
// a file of the program's own it shows: a file the viewer refuses changes nothing of what its store holds nor
// the drawing it chose by the device type. A file it takes is drawn again with the gain compensation off and
// the offset shown.
#include "EchoStoreFuzz.h"
#include "FuzzSupport.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/ListMapViewerForms.h"
#include "platform/XmlDoc.h"

#include <QApplication>
#include <QDir>

#include <pugixml.hpp>

namespace {

constexpr Integer kShownDevID = 1234;

// A small file of the given device type, as the program writes it: a few samples in each map, two echoes.
QString WriteShownFile(Integer aDevTypeID)
{
    TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    store->EchoList()->AddNewItem(0, 1.5, QStringLiteral("m"), -10.0, QStringLiteral("dB"), QString());
    store->EchoList()->AddNewItem(1, 2.5, QStringLiteral("m"), -20.0, QStringLiteral("dB"), QString());
    for (int map = 0; map < 4; ++map)
        for (int i = 0; i < 8; ++i)
            store->EchoMaps()->GetItem(map)->EchoMap()->AddNewItem(Word(900 + 40 * i * (map + 1)), 0.5 * i, -40.0 + i);
    store->OnAddExtendedDataToXMLHeader = [aDevTypeID](TObject*, pugi::xml_node aExtended) {
        pugi::xml_node info = aExtended.append_child("DeviceIdentifyInfo");
        AppendTextElement(info, QStringLiteral("DevTypeID"), QString::number(aDevTypeID));
        AppendTextElement(info, QStringLiteral("DevID"), QString::number(kShownDevID));
        return true;
    };
    const QString path = QDir(fuzz::ScratchDir()).filePath(QStringLiteral("shown-%1.dat").arg(aDevTypeID));
    if (store->SaveToFile(path, true, false) <= 0)
        fuzz::Fail("cannot write the file the viewer shows");
    return path;
}

// An open viewer, the file it shows before each input and the user's level.
struct TOpenViewer
{
    TOpenViewer(Integer aDevTypeID, Byte aLevel) : DevTypeID(aDevTypeID), Level(aLevel) {}

    Integer DevTypeID;
    Byte Level;
    TListMapViewerForm* Viewer = nullptr;
    QString Shown;
    // What the viewer's store holds with the shown file loaded; empty until it was.
    QString Held;
    bool ModesChanged = false;

    // The viewer as it is right after it loaded the shown file, in its first drawing modes. The file is loaded
    // again only when an input changed what the viewer shows (most inputs are refused), so that each input meets
    // the viewer alike however many came before it.
    TListMapViewerForm* Ready()
    {
        if (!Viewer) {
            Viewer = CreateOwned<TListMapViewerForm>(nullptr).release();
            // Freed before the application.
            fuzz::AtReplayEnd([viewer = Viewer] { Free(viewer); });
            // Above the normal level the A/D increment series are drawn too.
            Viewer->SetUserSecurityLevel(Level);
            Shown = WriteShownFile(DevTypeID);
        }
        if (ModesChanged) {
            Viewer->SetDistGainModeOn(true);
            Viewer->SetShowAdoJel(false);
            ModesChanged = false;
        }
        if (Held.isEmpty() || Viewer->LoadedDevDevTypeID() != DevTypeID || Viewer->LoadedDevDevID() != kShownDevID
            || fuzz::DescribeEchoStore(Viewer->OwnStore()) != Held) {
            fuzz::Check(Viewer->LoadDataFromFile(Shown, false) == 1, "the viewer loads a file of the program's");
            Held = fuzz::DescribeEchoStore(Viewer->OwnStore());
        }
        return Viewer;
    }
};

} // namespace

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
    // A viewer for each drawing at each level; the input's length chooses one.
    static TOpenViewer viewers[] = {{EchoViewer::DevTypeDefault, 0},
                                    {EchoViewer::DevTypeDefault, 18},
                                    {EchoViewer::DevTypeY320, 0},
                                    {EchoViewer::DevTypeY320, 18}};
    TOpenViewer& open = viewers[size % 4];
    TListMapViewerForm* viewer = open.Ready();

    const QString path = fuzz::WriteScratchFile(QStringLiteral("viewer.dat"), data, size);
    IsEchoDataFile(path);
    const int result = viewer->LoadDataFromFile(path, false);
    fuzz::Check(result == 1 || result == -2 || result == -3, "a load gives one of its results");
    if (result != 1) {
        fuzz::Check(fuzz::DescribeEchoStore(viewer->OwnStore()) == open.Held
                        && viewer->LoadedDevDevTypeID() == open.DevTypeID && viewer->LoadedDevDevID() == kShownDevID,
                    "a refused file changes nothing in the viewer, its drawing neither");
        return 0;
    }
    viewer->SetDistGainModeOn(false);
    viewer->SetShowAdoJel(true);
    open.ModesChanged = true;
    return 0;
}
