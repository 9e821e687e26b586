// Echo data files damaged after the program saved them, loaded as the user loads them: into the echo data file
// viewer with its "Load from file..." button, and into the Y320's echo window with its own "Load from file..." (the
// window hands it to the echo page of the programming window, which takes the file's values into the device's echo
// data). A file cut short, a byte changed in the middle of a map, a map's end tag renamed and, in the form another
// writer gives the items (each closed by an end tag of its own, which the checksum does not cover), an item's end tag
// renamed: each is refused whole with what is wrong with it named, and neither window changes. The viewer keeps the
// file it showed before, named in its title and in the refusal; the same files undamaged load.
#include "FamilyWindowE2ETest.h"

#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "echo/EchoMapItems.h"
#include "echo/EchoMapsItems.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/ListMapViewerForms.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "platform/ui/Charts.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace EchoFileDamageE2ETestFile {

namespace {

// The span of the LF map's "ItemsData" content in a file: [first, second).
std::pair<qsizetype, qsizetype> LFItems(const QByteArray& aBytes)
{
    const qsizetype block = aBytes.indexOf("<LFEchoMapData");
    const qsizetype from = aBytes.indexOf('>', aBytes.indexOf("<ItemsData", block)) + 1;
    return {from, aBytes.indexOf("</ItemsData>", from)};
}

// Everything the echo data shows: the echo list, the four maps down to each sample, the info parameters.
QStringList Describe(TEchoInfoStorageHolder* aStore)
{
    QStringList parts;
    for (int i = 0; i < aStore->EchoList()->Count(); ++i) {
        const TEchoListItem* row = aStore->EchoList()->GetItem(i);
        parts << QStringLiteral("row %1 %2 %3 %4").arg(i).arg(row->DistValue()).arg(row->AmplValue()).arg(row->ValueOkValid());
    }
    for (int m = 0; m < aStore->EchoMaps()->Count(); ++m) {
        const TEchoMapItems* map = aStore->EchoMaps()->GetItem(m)->EchoMap();
        QStringList samples;
        for (int i = 0; i < map->Count(); ++i)
            samples << QString::number(map->GetItem(i)->ADValue());
        parts << QStringLiteral("map %1: %2").arg(m).arg(samples.join(u','));
    }
    TEchoMapInfoParamItems* infos = aStore->EchoInfoParameters();
    for (int i = 0; i < infos->Count(); ++i)
        parts << QStringLiteral("P%1 %2").arg(infos->GetItem(i)->ItemNumberID()).arg(infos->GetItem(i)->Value());
    return parts;
}

// The points of every series of a diagram.
QStringList Drawing(TBaseListMapWForm* aDiagram)
{
    QStringList points;
    TChart* chart = aDiagram->EchoListMapChart();
    for (int s = 0; s < chart->SeriesCount(); ++s) {
        TChartSeries* series = chart->Series(s);
        for (int k = 0; k < series->Count(); ++k)
            points << QStringLiteral("%1: %2/%3").arg(s).arg(series->XValue(k)).arg(series->YValue(k));
    }
    return points;
}

struct TDamaged
{
    const char* Name;
    QString File;
    // The line under the load's error that says what is wrong with the file (%1 the file), and whether the error
    // is the checksum's.
    const char* Problem;
    bool Checksum;
};

class EchoFileDamageE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("y320", 0x000320)); }

    QString Write(const char* aName, const QByteArray& aBytes)
    {
        const QString path = Dir.filePath(QString::fromLatin1(aName));
        EXPECT_TRUE(WriteRaw(path, aBytes));
        return path;
    }
    // Each damaged file loaded with Load (which asks for the file): refused with the error box that names it (and
    // Shown, a line more), the data and the drawing as they were.
    void EachRefused(const std::vector<TDamaged>& aDamages, const std::function<void()>& aLoad,
                     TEchoInfoStorageHolder* aStore, TBaseListMapWForm* aDiagram, const QString& aShown = QString())
    {
        const QStringList data = Describe(aStore);
        const QStringList drawing = Drawing(aDiagram);
        ASSERT_FALSE(drawing.isEmpty());
        for (const TDamaged& damage : aDamages) {
            SCOPED_TRACE(damage.Name);
            Dialogs.Clear();
            Dialogs.AnswerFile(damage.File);
            Dialogs.AnswerMessage(mrOk);
            aLoad();
            const QString still =
                aShown.isEmpty() ? QString() : QStringLiteral("\r\nThe diagram still shows the file \"%1\".").arg(aShown);
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Refusal(damage) + still});
            EXPECT_EQ(Describe(aStore), data);
            EXPECT_EQ(Drawing(aDiagram), drawing);
        }
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    // The files that load, loaded with Load: each says so.
    void EachLoads(const QStringList& aFiles, const std::function<void()>& aLoad)
    {
        for (const QString& good : aFiles) {
            SCOPED_TRACE(good.toStdString());
            Dialogs.Clear();
            Dialogs.AnswerFile(good);
            Dialogs.AnswerMessage(mrOk);
            aLoad();
            EXPECT_EQ(Dialogs.MessageTexts(),
                      QStringList{QStringLiteral("Load successful!\r\nLoaded from the file \"%1\".").arg(good)});
        }
    }
    // The load's error box: its lines as the echo windows join them.
    static QString Refusal(const TDamaged& aDamage)
    {
        return (aDamage.Checksum ? QStringLiteral("Error loading file :incorrect checksum!\r\nLoading failed!\r\n")
                                 : QStringLiteral("Error loading file!\r\nLoading failed!\r\n"))
               + QString::fromLatin1(aDamage.Problem).arg(aDamage.File);
    }

    QTemporaryDir Dir;
};

} // namespace

TEST_F(EchoFileDamageE2ETest, ADamagedFileIsRefusedWholeByTheViewerAndTheEchoWindow)
{
    QString saved;
    QString plain;
    std::vector<TDamaged> damages;
    InWindow([&] {
        auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(Window);
        ASSERT_NE(window, nullptr);
        TY320EchoListMapFrame* frame = window->EchoListMapFrm();
        ShowPageOf(frame);
        if (frame->OnlyEchoListCheckBox()->isChecked()) {
            ASSERT_NO_FATAL_FAILURE(Click(frame->OnlyEchoListCheckBox()));
        }
        ASSERT_NO_FATAL_FAILURE(Click(frame->GetGomb()));
        ASSERT_NO_FATAL_FAILURE(Click(frame->ShowDiagramGomb()));
        auto* diagram = dynamic_cast<TY320EchoListMapWForm*>(frame->EchoListMapDiagramForm());
        ASSERT_NE(diagram, nullptr);
        TEchoInfoStorageHolder* store = frame->EchoInfoStorageHolder();
        ASSERT_GT(store->EchoMap()->Count(), 100);

        // The echo data saved as the program saves it: each map's items encoded.
        saved = Dir.filePath(QStringLiteral("y320.dat"));
        Dialogs.AnswerFile(saved);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(frame->SaveToFileGomb()));
        const QByteArray bytes = ReadAll(saved);
        const auto [from, to] = LFItems(bytes);
        ASSERT_GT(to, from + 100);
        ASSERT_TRUE(bytes.mid(from, to - from).contains("&#13;")) << "the items are encoded";

        // The same data in the plain form another writer gives, each item closed by an end tag of its own.
        QByteArray other;
        {
            TOwnedPtr<TEchoInfoStorageHolder> copy = CreateOwned<TEchoInfoStorageHolder>(nullptr);
            ASSERT_GT(copy->LoadFromBytes(bytes, true, false), 0);
            other = copy->SaveToBytes(false);
            const auto [plainFrom, plainTo] = LFItems(other);
            QByteArray items = other.mid(plainFrom, plainTo - plainFrom);
            ASSERT_TRUE(items.contains("/>"));
            items.replace("/>", "></Item>");
            other.replace(plainFrom, plainTo - plainFrom, items);
        }
        plain = Write("plain.dat", other);

        QByteArray changed = bytes;
        qsizetype at = from + (to - from) / 2;
        while (!QChar::fromLatin1(changed.at(at)).isLetter())
            ++at;
        changed[at] = changed.at(at) == 'A' ? 'B' : 'A';
        QByteArray renamed = bytes;
        renamed.replace(to, int(sizeof "</ItemsData>") - 1, "</ItemsDatx>");
        QByteArray itemRenamed = other;
        const qsizetype item = itemRenamed.indexOf("></Item>", LFItems(other).first + 200);
        ASSERT_GT(item, 0);
        itemRenamed.replace(item, 8, "></Itex>");
        const char* const damaged = "The file \"%1\" is damaged: its content does not read.";
        damages = {
            {"cut in the middle of a map", Write("cut.dat", bytes.left((from + to) / 2)),
             "The file \"%1\" is cut short: it ends before its content does.", false},
            {"a byte changed in the middle of a map", Write("changed.dat", changed),
             "The file \"%1\" does not match its checksum: it was changed or damaged.", true},
            {"a map's end tag renamed", Write("renamed.dat", renamed), damaged, false},
            {"an item's end tag renamed", Write("item.dat", itemRenamed), damaged, false},
        };

        // The echo window's own load: the undamaged files load, each damaged one is refused whole.
        QAction* load = diagram->Action_LoadFromFile();
        const auto loadInWindow = [&] {
            load->trigger();
            EXPECT_TRUE(WaitIdle());
        };
        EachLoads({saved, plain}, loadInWindow);
        EachRefused(damages, loadInWindow, store, diagram);
        diagram->Close();
    });

    // The viewer: the last file it loaded stays shown, and named, through every refusal.
    TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
    viewer->show();
    auto* load = viewer->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"));
    ASSERT_NE(load, nullptr);
    const auto loadInViewer = [&] { QTest::mouseClick(load, Qt::LeftButton); };
    EachLoads({plain, saved}, loadInViewer);
    const QString title = QStringLiteral("Echo Diagram - Diagram Viewer - y320.dat");
    EXPECT_EQ(viewer->windowTitle(), title);
    EachRefused(damages, loadInViewer, viewer->OwnStore(), viewer.get(), saved);
    EXPECT_EQ(viewer->windowTitle(), title);
}

} // namespace EchoFileDamageE2ETestFile
