// The linearisation table file of every family that has one, saved and loaded where the device works in other units:
// the window saves the device's table with the table's "Save" while the device keeps its levels in centimetres and its
// outputs in litres (the Y320 family's outputs, which follow its range, in centimetres), the device is then set to
// metres and cubic metres (metres), and the file is loaded with the table's "Load" and sent with its "Send". The
// device must hold the file's table in its new units, as this test's own unit table converts it, both sides: a
// number taken over unconverted would be another table (50 cm sent as 50 m, 900 L as 900 m3). Beside it the failing
// path: the same table naming a mass for its outputs, which converts into no volume or length, is refused with the
// reason, and the table shown and the device's table stay as they were.
#include "MakerDeviceFactory.h"
#include "TableFileE2ESupport.h"

#include "drivers/HARTQelTM450.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <iostream>

namespace TableFileFamilyUnitsE2ETestFile {

namespace {

struct TFamily
{
    const char* Family;
    Cardinal DeviceId;
};

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Family;
}

// The units the test knows, by HART code: the quantity (1 length, 3 volume) and the size in metres or cubic metres.
struct TUnit
{
    int Quantity;
    double Size;
};
TUnit UnitOf(Byte Code)
{
    switch (Code) {
    case 45: return {1, 1};      // m
    case 48: return {1, 0.01};   // cm
    case 49: return {1, 0.001};  // mm
    case 43: return {3, 1};      // m3
    case 41: return {3, 0.001};  // L
    default: return {0, 0};
    }
}
double Converted(double Value, Byte From, Byte To)
{
    return Value * UnitOf(From).Size / UnitOf(To).Size;
}

// A table as the device holds it: its pairs and the units of its two sides.
struct TDeviceTable
{
    std::vector<std::pair<double, double>> Pairs;
    Byte Input = 0;
    Byte Output = 0;
};

// The table the device holds first, in its first units.
const std::vector<std::pair<double, double>> FirstPairs{{50, 100}, {150, 400}, {250, 900}};

class TableFileFamilyUnitsE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TFamilyNetworkE2ETest::SetUp();
        Sim = AddDevice(QString::fromLatin1(GetParam().Family), 1, GetParam().DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(SetUnits(48, Y320Family() ? 48 : 41, true));
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    bool Y320Family() const
    {
        return QLatin1String(GetParam().Family) == QLatin1String("y320")
               || QLatin1String(GetParam().Family) == QLatin1String("yk320");
    }

    // The device set to keep its levels in Input and its outputs in Output, as its own unit settings would: the
    // maker's families choose their length unit with the units digit of their calculation system (P00), which the
    // device follows at its next request, converting what it keeps; the Lx330 and Y310 families' outputs, which no
    // setting of theirs follows, and the TM450's volumes keep their numbers under a new name. With Fill, the device
    // holds the first table in those units.
    void SetUnits(Byte Input, Byte Output, bool Fill)
    {
        if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim)) {
            tm450->SetLengthUnit(Input);
            tm450->SetVolumeUnit(Output);
            if (Fill) {
                tm450->Points().clear();
                for (const auto& [level, volume] : FirstPairs)
                    tm450->Points().emplace_back(Single(level), Single(volume));
            }
            ASSERT_EQ(tm450->LengthUnit(), Input);
            ASSERT_EQ(tm450->VolumeUnit(), Output);
            return;
        }
        auto* qel = dynamic_cast<TSimQelDevice*>(Sim);
        ASSERT_NE(qel, nullptr);
        const int digit = Input == 45 ? 0 : Input == 48 ? 1 : 2;
        const Integer p0 = Integer(qel->ParameterValue(0));
        qel->SetParameterValue(0, p0 - p0 % 100 + digit * 10 + p0 % 10);
        TSimQelTable& table = qel->Linearisation();
        if (Fill) {
            // Held so from the start: the device's first request finds nothing to convert.
            table.InputUnit = Input;
            table.OutputUnit = Output;
            if (Y320Family())
                qel->Output().RangeUnit = Output;
            table.Pairs.clear();
            for (const auto& [level, output] : FirstPairs)
                table.Pairs.push_back({Single(level), Single(output)});
        } else if (!Y320Family()) {
            for (TSimQelPair& pair : table.Pairs)
                pair.Output = Single(Converted(pair.Output, table.OutputUnit, Output));
            table.OutputUnit = Output;
        }
    }
    TDeviceTable DeviceTable()
    {
        TDeviceTable held;
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim)) {
                for (const auto& [level, volume] : tm450->Points())
                    held.Pairs.emplace_back(double(level), double(volume));
                held.Input = tm450->LengthUnit();
                held.Output = tm450->VolumeUnit();
            } else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim)) {
                for (const TSimQelPair& pair : qel->Linearisation().Pairs)
                    held.Pairs.emplace_back(double(pair.Input), double(pair.Output));
                held.Input = qel->Linearisation().InputUnit;
                held.Output = qel->Linearisation().OutputUnit;
            }
        });
        return held;
    }

    // The window's table page: the maker's linearisation table, the TM450's level/volume table.
    TVMTList_Frame* TableFrame()
    {
        if (auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Window))
            return maker->VMT_Frm();
        if (auto* tm450 = dynamic_cast<THARTQelTM450PrgWForm*>(Window))
            return tm450->VMTFrame();
        return nullptr;
    }
    QPushButton* Button(const char* Name) { return TableFrame()->findChild<QPushButton*>(QString::fromLatin1(Name)); }
    // The rows the table shows: source and output values.
    std::vector<std::pair<double, double>> RowsShown()
    {
        std::vector<std::pair<double, double>> rows;
        QTableWidget* list = TableFrame()->VMT_TableListView();
        for (int row = 0; row < list->rowCount(); ++row)
            rows.emplace_back(list->item(row, TVMTList_Frame::colInput)->text().toDouble(),
                              list->item(row, TVMTList_Frame::colOutput)->text().toDouble());
        return rows;
    }
    // In the programming window, once its read at show is over, with the table read from the device ("Get").
    void InWindowWithTheTableRead(const std::function<void()>& Steps)
    {
        InProgrammingWindow(Dialogs, Window, [&] {
            ASSERT_NE(TableFrame(), nullptr);
            // The Y320 family's table is on the Advanced view.
            if (QAbstractButton* view = Window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"));
                view && view->isVisible() && view->text() == QLatin1String("Advanced"))
                ClickAndWait(view);
            ASSERT_NO_FATAL_FAILURE(ClickAndWait(Button("VMT_LekerGomb")));
            Steps();
            if (Window->IsSettingsChanged())
                Dialogs.AnswerMessage(mrNo);
        });
    }

    TSimHartDevice* Sim = nullptr;
    THARTGenericProfilePrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

bool Near(double A, double B)
{
    return std::abs(A - B) <= 1e-5 * std::max(1.0, std::abs(B));
}

QString Describe(const std::vector<std::pair<double, double>>& Pairs)
{
    QStringList pairs;
    for (const auto& [input, output] : Pairs)
        pairs << QStringLiteral("(%1, %2)").arg(input).arg(output);
    return pairs.join(QStringLiteral(" "));
}

} // namespace

TEST_P(TableFileFamilyUnitsE2ETest, ATableFileSavedInOtherUnitsReachesTheDeviceConvertedOnBothSides)
{
    const QString file = Dir.filePath(QStringLiteral("table.lin"));
    const TDeviceTable saved = DeviceTable();
    ASSERT_EQ(saved.Pairs.size(), FirstPairs.size());

    // Saved with the table's "Save" while the device works in its first units: the window's line names the file
    // (before, a box did, and the line said nothing).
    InWindowWithTheTableRead([&] {
        ASSERT_EQ(RowsShown().size(), saved.Pairs.size()) << Describe(RowsShown()).toStdString();
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Button("VMT_MentesGomb")));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The linearisation table was saved to the file \"%1\".").arg(file));
    });
    ASSERT_TRUE(QFile::exists(file));

    // The device set to metres and cubic metres (metres), as its unit settings do.
    WithSims([&] { SetUnits(45, Y320Family() ? 45 : 43, false); });
    // A request lets the device follow its settings; the window's read at show is one.
    InWindowWithTheTableRead([&] {
        const TDeviceTable now = DeviceTable();
        // What the sweep reaches: both sides of the file are in another unit than the device's.
        std::cout << "[          ] " << GetParam().Family << ": table saved in codes " << int(saved.Input) << "/"
                  << int(saved.Output) << ", loaded where the device holds " << int(now.Input) << "/" << int(now.Output)
                  << "\n";
        ASSERT_NE(now.Input, saved.Input);
        ASSERT_NE(now.Output, saved.Output);
        ASSERT_EQ(UnitOf(now.Input).Quantity, UnitOf(saved.Input).Quantity);
        ASSERT_EQ(UnitOf(now.Output).Quantity, UnitOf(saved.Output).Quantity);
        const std::vector<std::pair<double, double>> shownBefore = RowsShown();

        // The failing path: the table naming a mass for its outputs (a file of another device, so that the load asks
        // about the device first) is refused, and nothing changes.
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch inputUnit =
            QRegularExpression(QStringLiteral("InputUnit=\"([^\"]*)\"")).match(QString::fromUtf8(in.readAll()));
        ASSERT_TRUE(inputUnit.hasMatch());
        std::vector<TTableFilePair> massPairs;
        for (const auto& [input, output] : saved.Pairs)
            massPairs.push_back({input, inputUnit.captured(1), saved.Input, output, QStringLiteral("kg"), 61});
        const QString massFile = Dir.filePath(QStringLiteral("mass.lin"));
        {
            QFile out(massFile);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(TableFileOfAnotherDevice(massPairs));
        }
        Dialogs.Clear();
        Dialogs.AnswerFile(massFile);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Button("VMT_BetoltGomb")));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_TRUE(Dialogs.MessageTexts().join('\n').contains(
            QStringLiteral("The file \"%1\" holds its output values in the unit \"kg\"").arg(massFile)))
            << Dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_EQ(Describe(RowsShown()), Describe(shownBefore));

        // The good path: the file as saved, loaded and sent.
        Dialogs.Clear();
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Button("VMT_BetoltGomb")));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_TRUE(Window->OutcomeLine()->text().startsWith(
            QStringLiteral("The linearisation table of the file \"%1\" was loaded into the window").arg(file)))
            << Window->OutcomeLine()->text().toStdString();
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Button("VMT_ElkuldGomb")));
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  Y320Family() ? QStringLiteral("The output conversion table (OCT) was written into the device.")
                               : QStringLiteral("The linearisation table was written into the device."));
    });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();

    // The device holds the file's table in its units now, by this test's conversion of what the device held.
    const TDeviceTable sent = DeviceTable();
    std::vector<std::pair<double, double>> expected;
    for (const auto& [input, output] : saved.Pairs)
        expected.emplace_back(Converted(input, saved.Input, sent.Input), Converted(output, saved.Output, sent.Output));
    ASSERT_EQ(sent.Pairs.size(), expected.size()) << Describe(sent.Pairs).toStdString();
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Near(sent.Pairs[i].first, expected[i].first) && Near(sent.Pairs[i].second, expected[i].second))
            << "pair " << i + 1 << ": the device holds " << Describe({sent.Pairs[i]}).toStdString() << ", the file's "
            << Describe({saved.Pairs[i]}).toStdString() << " in codes " << int(saved.Input) << "/" << int(saved.Output)
            << " is " << Describe({expected[i]}).toStdString() << " in " << int(sent.Input) << "/" << int(sent.Output);
}

INSTANTIATE_TEST_SUITE_P(Families, TableFileFamilyUnitsE2ETest,
                         ::testing::Values(TFamily{"ln330", 0x000331}, TFamily{"lp330", 0x000332},
                                           TFamily{"y310", 0x000310}, TFamily{"y320", 0x000320},
                                           TFamily{"yk320", 0x000321}, TFamily{"tm450", 0x000451}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Family); });

} // namespace TableFileFamilyUnitsE2ETestFile
