// Every unit a family's programming window offers for its linearisation table is named in a saved table by its
// HART unit code: the user chooses each calculation system, each length unit, each measuring mode with each of its
// units (each time of a flow, a volume or a mass where the specific gravity makes a mass) with the keys, saves the
// table as a ".lin" file, and the file's code of each side is the code of the unit its text names. The codes the
// test expects come from its own table of the units' HART codes, not from the program.
#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"

#include "progwindows/HARTGenericPrgWindowForms.h"
#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/applicationframeU_TM450.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <map>
#include <set>

// The file's own names, apart from those of the files compiled with it.
namespace VMTUnitCodesE2ETestFile {

namespace {

// The name the user gives a unit of the user's own.
const QString OwnUnitName = QStringLiteral("dm");

// The HART unit code of a unit the user chose: its text as the list shows it, in the calculation system whose list
// offered it (the same "tons" are metric tons in the metric system and US tons in the imperial one). 0 for a unit
// the table does not know.
int ExpectedCode(const QString& aSystem, const QString& aUnit)
{
    static const std::map<QString, int> codes{
        // As the windows' lists name them.
        {"m", 45},     {"cm", 48},     {"mm", 49},          {"ft", 44},       {"inch", 47},     {"m3", 43},
        {"litre", 41}, {"liter", 41},  {"ft3", 112},        {"gallon", 40},   {"US gallon", 40}, {"bbl", 46},
        {"kg", 61},    {"lb (pound)", 63}, {"US tons", 65}, {"m3/h", 19},     {"ft3/h", 130},
        // Flows of the LN330's and LP330's lists: a volume per second, minute, hour or day.
        {"m3/sec", 28},     {"m3/min", 131},    {"m3/hour", 19},     {"m3/day", 29},
        {"litre/sec", 24},  {"litre/min", 17},  {"litre/hour", 138}, {"litre/day", 240},
        {"liter/sec", 24},  {"liter/min", 17},  {"liter/hour", 138}, {"liter/day", 240},
        {"ft3/sec", 26},    {"ft3/min", 15},    {"ft3/hour", 130},   {"ft3/day", 27},
        {"gallon/sec", 22}, {"gallon/min", 16}, {"gallon/hour", 30}, {"gallon/day", 31},
        // As the HART unit table names them, for a unit read from the device.
        {"cum", 43},        {"gal", 40},        {"cuft", 112},
    };
    if (aUnit == QLatin1String("tons"))
        return aSystem.contains(QLatin1String("Imperial")) ? 64 : 62;
    // The user's own length unit, named by the user: the device's code of an optional unit.
    if (aUnit == OwnUnitName)
        return aSystem.contains(QLatin1String("Optional")) ? 240 : 0;
    const auto found = codes.find(aUnit);
    return found != codes.end() ? found->second : 0;
}

// The units of the first pair of a saved table.
struct TSavedUnits
{
    QString Input, Output;
    int InputCode = -1, OutputCode = -1;
};

bool ReadSavedUnits(const QString& aPath, TSavedUnits& aUnits)
{
    pugi::xml_document doc;
    if (!doc.load_file(QFile::encodeName(aPath).constData()))
        return false;
    const pugi::xml_node item = doc.child("VMT_Settings_File").child("VMT_Data").child("Item");
    if (!item)
        return false;
    aUnits.Input = QString::fromUtf8(item.attribute("InputUnit").value());
    aUnits.Output = QString::fromUtf8(item.attribute("OutputUnit").value());
    aUnits.InputCode = item.attribute("InputUnitCode").as_int(-1);
    aUnits.OutputCode = item.attribute("OutputUnitCode").as_int(-1);
    return true;
}

struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
};

void PrintTo(const TFamily& aFamily, std::ostream* aOut)
{
    *aOut << aFamily.Name;
}

class VMTUnitCodesE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        TSimHartDevice* sim = AddDevice(QString::fromLatin1(GetParam().Name), 1, GetParam().DeviceId);
        ASSERT_NE(sim, nullptr);
        // A table of two pairs, so that there is something to save.
        if (auto* qel = dynamic_cast<TSimQelDevice*>(sim))
            qel->Linearisation().Pairs = {{1, 10}, {2, 20}};
        else if (auto* tm450 = dynamic_cast<TSimTM450Device*>(sim))
            tm450->Points() = {{100, 1}, {200, 2}};
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    // The device object shows its programming window modally, as the device list does; Steps run in it once its
    // read at show is over.
    void InWindow(const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            Window = Form;
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            // The choices made stay unsent: the question at the close is answered No.
            if (auto* window = dynamic_cast<THARTGenericPrgWForm*>(Form); window && window->IsSettingsChanged())
                Dialogs.AnswerMessage(mrNo);
            Window = nullptr;
            return mrCancel;
        });
        dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0))->ShowDevProgWin();
        EXPECT_TRUE(shown);
    }

    template <class T>
    T* Child(const char* aName)
    {
        T* child = nullptr;
        for (QWidget* candidate : Window->findChildren<QWidget*>(QString::fromLatin1(aName)))
            if ((child = dynamic_cast<T*>(candidate)))
                break;
        return child;
    }

    // The user picks an item of a list with the arrow keys.
    static void PickWithKeys(QComboBox* aBox, int aItem)
    {
        ShowPageOf(aBox);
        aBox->window()->activateWindow();
        aBox->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        while (aBox->currentIndex() < aItem)
            QTest::keyClick(aBox, Qt::Key_Down);
        while (aBox->currentIndex() > aItem)
            QTest::keyClick(aBox, Qt::Key_Up);
        ASSERT_EQ(aBox->currentIndex(), aItem) << aBox->objectName().toStdString();
        QApplication::processEvents();
    }

    // The table saved as a ".lin" file through the frame's "Save", and each side's code held against its unit: the
    // units of the table are those the window shows as chosen.
    void SaveAndCheck(const QString& aSystem, const QString& aWhat)
    {
        TVMTList_Frame* frame = nullptr;
        for (QWidget* candidate : Window->findChildren<QWidget*>())
            if ((frame = dynamic_cast<TVMTList_Frame*>(candidate)))
                break;
        ASSERT_NE(frame, nullptr);
        const QString file = Dir.filePath(QStringLiteral("table%1.lin").arg(++Saved));
        Dialogs.AnswerFile(file, 1);
        // A table the window did not read at its opening is read with the frame's "Get" first.
        if (frame->VMT_Holders() && frame->VMT_Holders()->TableSize() == 0) {
            QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("VMT_LekerGomb")), Qt::LeftButton);
            ASSERT_TRUE(WaitIdle());
            QApplication::processEvents();
        }
        frame->SaveToFileClick();
        // The window's line names the file saved.
        auto* window = dynamic_cast<THARTGenericPrgWForm*>(Window);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->OutcomeLine()->text().endsWith(QStringLiteral("saved to the file \"%1\".").arg(file)))
            << window->OutcomeLine()->text().toStdString() << " " << aWhat.toStdString();
        TSavedUnits units;
        ASSERT_TRUE(ReadSavedUnits(file, units)) << aWhat.toStdString();
        SCOPED_TRACE(aWhat.toStdString());
        EXPECT_NE(units.InputCode, 0) << units.Input.toStdString();
        EXPECT_NE(units.OutputCode, 0) << units.Output.toStdString();
        EXPECT_EQ(units.InputCode, ExpectedCode(aSystem, units.Input)) << units.Input.toStdString();
        EXPECT_EQ(units.OutputCode, ExpectedCode(aSystem, units.Output)) << units.Output.toStdString();
        Units.insert(units.Input);
        Units.insert(units.Output);
    }

    TCustomForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
    int Saved = 0;
    // The units seen in the saved tables.
    std::set<QString> Units;
};

} // namespace

TEST_P(VMTUnitCodesE2ETest, EveryOfferedUnitIsSavedWithItsCode)
{
    const bool tm450 = QLatin1String(GetParam().Name) == QLatin1String("tm450");
    InWindow([&] {
        auto* system = Child<QComboBox>("CalculationSystem_ComboBox");
        auto* length = Child<QComboBox>("EngineeringUnits_ComboBox");
        ASSERT_TRUE(system && length);
        for (int s = 0; s < system->count(); ++s) {
            ASSERT_NO_FATAL_FAILURE(PickWithKeys(system, s));
            const QString systemText = system->itemText(s);
            if (tm450 && s == 2) {
                // The user's own unit: a name of the user's.
                auto* name = Child<QLineEdit>("OptionalUnitName_Edit");
                ASSERT_NE(name, nullptr);
                TypeOver(name, OwnUnitName);
                QApplication::processEvents();
            }
            // The lengths where the table's source is a length: the first measuring mode, a distance.
            if (auto* mode = Child<QComboBox>("MeasurementMode_ComboBox"); mode && !tm450)
                ASSERT_NO_FATAL_FAILURE(PickWithKeys(mode, 0));
            for (int l = 0; l < std::max(length->count(), 1); ++l) {
                if (length->count() > 0)
                    ASSERT_NO_FATAL_FAILURE(PickWithKeys(length, l));
                ASSERT_NO_FATAL_FAILURE(SaveAndCheck(systemText, systemText + QStringLiteral(", length ")
                                                                     + length->itemText(l)));
            }
            if (tm450) {
                auto* volume = Child<QComboBox>("VolumeUnit_Combobox");
                ASSERT_NE(volume, nullptr);
                for (int v = 0; v < volume->count(); ++v) {
                    ASSERT_NO_FATAL_FAILURE(PickWithKeys(volume, v));
                    ASSERT_NO_FATAL_FAILURE(
                        SaveAndCheck(systemText, systemText + QStringLiteral(", volume ") + volume->itemText(v)));
                }
                continue;
            }
            // The LN330, LP330 and Y310: each measuring mode with each of its units.
            auto* mode = Child<QComboBox>("MeasurementMode_ComboBox");
            auto* unit = Child<QComboBox>("MeasurementUnit_Combobox");
            auto* time = Child<QComboBox>("TimeMode_Combobox");
            auto* gravity = Child<QWidget>("SpecificGravity_SpinEdit");
            ASSERT_TRUE(mode && unit && time && gravity);
            for (int m = 0; m < mode->count(); ++m) {
                ASSERT_NO_FATAL_FAILURE(PickWithKeys(mode, m));
                for (int u = 0; u < unit->count(); ++u) {
                    ASSERT_NO_FATAL_FAILURE(PickWithKeys(unit, u));
                    const QString what = systemText + QStringLiteral(", ") + mode->itemText(m) + QStringLiteral(" ")
                                         + unit->itemText(u);
                    if (unit->itemText(u).contains(QLatin1Char('/'))) {
                        for (int t = 0; t < time->count(); ++t) {
                            ASSERT_NO_FATAL_FAILURE(PickWithKeys(time, t));
                            ASSERT_NO_FATAL_FAILURE(SaveAndCheck(systemText, what + QStringLiteral(" per ")
                                                                                 + time->itemText(t)));
                        }
                    } else if (unit->itemText(u).contains(QLatin1Char('\\'))) {
                        // A volume, or with a specific gravity a mass.
                        for (const char* density : {"0", "1.2", "0"}) {
                            ShowPageOf(gravity);
                            TypeOver(gravity, QString::fromLatin1(density));
                            QApplication::processEvents();
                            ASSERT_NO_FATAL_FAILURE(
                                SaveAndCheck(systemText, what + QStringLiteral(", specific gravity ") + density));
                        }
                    } else {
                        ASSERT_NO_FATAL_FAILURE(SaveAndCheck(systemText, what));
                    }
                }
            }
        }
    });
    // Each kind of unit came by: lengths, volumes and masses.
    for (const char* unit : {"m", "ft", "m3", "tons"})
        EXPECT_TRUE(Units.count(QString::fromLatin1(unit)) || (tm450 && QLatin1String(unit) == QLatin1String("tons")))
            << unit;
}

INSTANTIATE_TEST_SUITE_P(Families, VMTUnitCodesE2ETest,
                         ::testing::Values(TFamily{"ln330", 0x000331}, TFamily{"lp330", 0x000332},
                                           TFamily{"y310", 0x000310}, TFamily{"tm450", 0x000451}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

} // namespace VMTUnitCodesE2ETestFile
