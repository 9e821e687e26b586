// A parameter file never writes what the programming window holds greyed or read-only in the state the file's
// values put the device in. For each family the test writes a file by hand from one the window saved: it holds other
// values for such parameters and one ordinary setting. Loaded with "Load from file...", the window shows those fields
// greyed or not at all, its outcome line names each one left out with the reason, and "Send" writes the ordinary
// setting alone: the device keeps its own values of the others.
#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "controls/MyBaseControlForDTM.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "progwindows/Y320ConfigFrames.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace FileLeavesOutE2ETestFile {

namespace {

// A family, the values its hand-made file holds (number, text of the value as the file writes it), the parameters
// of them the window leaves out (each with the field that shows it) and the one setting that goes.
struct TLeftOutCase
{
    const char* Family;
    Cardinal DeviceId;
    std::map<int, QString> InFile;
    std::vector<int> LeftOut;
    std::function<std::vector<QWidget*>(THARTGenericPrgWForm*)> LeftOutFields;
    QString Told; // what the outcome line says after "Left out: "
    int Sent;
    double SentInDevice;
};

void PrintTo(const TLeftOutCase& Case, std::ostream* Out)
{
    *Out << Case.Family;
}

std::string FamilyName(const ::testing::TestParamInfo<TLeftOutCase>& Info)
{
    return Info.param.Family;
}

QWidget* Y320FixedCurrent(THARTGenericPrgWForm* Window)
{
    auto* row = dynamic_cast<TMyPHSpinEditForDTM*>(
        static_cast<TQelY320FamilyPrgWForm*>(Window)->OutputsFrm()->ControlOf(8, 0));
    return row ? row->ValueSpinEdit() : nullptr;
}

std::vector<TLeftOutCase> Cases()
{
    const QString y320 = QStringLiteral("P08 (its field is greyed while the current generator mode is Auto)");
    const auto y320Fields = [](THARTGenericPrgWForm* Window) { return std::vector<QWidget*>{Y320FixedCurrent(Window)}; };
    const QString simulation =
        QStringLiteral("the simulation is started and ended only with its own buttons on the Special page");
    return {
        // The device holds the last measured value on an error: the error delay is greyed. The threshold distance
        // is the device's own measurement, always read-only.
        {"tm450", 0x000450,
         {{9, QStringLiteral("950")}, {10, QStringLiteral("1234")}, {13, QStringLiteral("3")}},
         {10, 13},
         [](THARTGenericPrgWForm* Window) {
             auto* tm450 = static_cast<THARTQelTM450PrgWForm*>(Window);
             return std::vector<QWidget*>{tm450->MeasureOptimalizeFrame()->ThresholdDistance_SpinEdit(),
                                          tm450->OutputsFrame()->ErrorDelay_ComboBox()};
         },
         QStringLiteral("P10 (the device measures it itself); P13 (its field is greyed while the error indication "
                        "holds the last measured value)"),
         9, 950},
        // The current generator is automatic: the fixed output current is greyed.
        {"y320", 0x000320, {{8, QStringLiteral("12")}, {20, QStringLiteral("9")}}, {8}, y320Fields, y320, 20, 9},
        {"yk320", 0x000321, {{8, QStringLiteral("12")}, {20, QStringLiteral("9")}}, {8}, y320Fields, y320, 20, 9},
        // The device measures: its simulation settings are not the file's to start.
        {"ln330", 0x000331,
         {{31, QStringLiteral("333.5")}, {84, QStringLiteral("1")}, {85, QStringLiteral("30")}},
         {84, 85},
         [](THARTGenericPrgWForm* Window) {
             TSzimulaciosSettingsFrame* frame = static_cast<THARTQelLN330PrgWForm*>(Window)->SzimulaciosSettingsFrm();
             return std::vector<QWidget*>{frame->SimulationModeComboBox(), frame->SimCycleTimeValueSPE()};
         },
         QStringLiteral("P84, P85 (%1)").arg(simulation), 31, 333.5},
    };
}

QStringList ChangedNames(const TSimState& Before, const TSimState& After)
{
    QStringList names;
    for (const auto& [name, value] : Before) {
        const auto other = After.find(name);
        if (other == After.end() || !(other->second == value))
            names << name;
    }
    return names;
}

class FileLeavesOutE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TLeftOutCase>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NO_FATAL_FAILURE(StartOnTheFamilyDevice(GetParam().Family, GetParam().DeviceId, Sim));
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TSimState SimState()
    {
        TSimState state;
        WithSims([&] { state = Sim->State(); });
        return state;
    }
    static QString StateName(int Number) { return QStringLiteral("P%1").arg(Number, 3, 10, QLatin1Char('0')); }
    // Gives the file's items of these parameters these values; false when the file lacks one of them.
    static bool SetInFile(const QString& File, const std::map<int, QString>& Values)
    {
        QFile text(File);
        if (!text.open(QIODevice::ReadOnly))
            return false;
        QString content = QString::fromUtf8(text.readAll());
        text.close();
        for (const auto& [number, value] : Values) {
            const QRegularExpression item(QStringLiteral(R"re((<Item\s[^>]*\bID="%1"[^>]*\sValue=")[^"]*("))re").arg(number));
            if (!item.match(content).hasMatch())
                return false;
            content.replace(item, QStringLiteral("\\1%1\\2").arg(value));
        }
        return text.open(QIODevice::WriteOnly | QIODevice::Truncate) && text.write(content.toUtf8()) > 0;
    }
    // Whether the user can set the field: shown on its page and not greyed.
    static bool Settable(QWidget* Field)
    {
        ShowPageOf(Field);
        QApplication::processEvents();
        return Field->isVisible() && Field->isEnabled();
    }

    TSimHartDevice* Sim = nullptr;
    THARTGenericProfilePrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

TEST_P(FileLeavesOutE2ETest, AFileWritesNothingTheWindowHoldsGreyed)
{
    const TLeftOutCase& param = GetParam();
    const TSimState before = SimState();
    InProgrammingWindow(Dialogs, Window, [&] {
        const QString file = Dir.filePath(QStringLiteral("settings.par"));
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Window->SaveDeviceSettingsToFileGomb()));
        ASSERT_TRUE(SetInFile(file, param.InFile)) << "the saved file holds every parameter of the case";
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        std::map<int, Single> held;
        for (int number : param.LeftOut)
            held[number] = items->GetItemByPID(number)->Value();

        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk());
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings of the file \"%1\" were loaded into the window, not yet into the "
                                 "device. Left out: %2.")
                      .arg(file, param.Told));
        // Each one left out is a field the user could not set, and the window holds the device's value of it.
        for (QWidget* field : param.LeftOutFields(Window)) {
            ASSERT_NE(field, nullptr);
            EXPECT_FALSE(Settable(field)) << field->objectName().toStdString();
        }
        for (int number : param.LeftOut) {
            EXPECT_EQ(items->GetItemByPID(number)->Value(), held[number]) << "P" << number;
            EXPECT_FALSE(items->GetItemByPID(number)->Checked()) << "P" << number;
        }

        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings were written into the device: parameter P%1.")
                      .arg(param.Sent, 2, 10, QLatin1Char('0')));
        EXPECT_FALSE(Window->IsSettingsChanged());
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    });
    EXPECT_EQ(ChangedNames(before, SimState()), QStringList{StateName(param.Sent)});
    WithSims([&] {
        double value = 0;
        if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
            value = tm450->Setting(param.Sent);
        else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
            value = qel->ParameterValue(param.Sent);
        EXPECT_DOUBLE_EQ(value, param.SentInDevice);
    });
}

INSTANTIATE_TEST_SUITE_P(Families, FileLeavesOutE2ETest, ::testing::ValuesIn(Cases()), FamilyName);

} // namespace FileLeavesOutE2ETestFile
