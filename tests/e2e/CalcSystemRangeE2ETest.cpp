// The PV's current range of the Y320 and the YK320 ("Assignment of 4/20 mA - PV") follows a calculation system the
// user chooses and has not sent as the lengths do: the PV is the level, so both rows show the device's range in the
// length unit the chosen system gives the length digit, converted as the device converts it, beside a label that
// names it, and the device's parameter list holds the same number in the same unit, as no edit of the user's.
// Chosen back, the device's numbers return exactly, however often; "No" at the close gives them back with the
// device's unit; "Send" writes the system and lets the device convert its range.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "drivers/HARTQelGeneric.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_frameU.h"
#include "support/FieldSweep.h"
#include "support/CloseQuestion.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace CalcSystemRangeE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

// The close question, naming what its "Yes" writes; the names are asserted elsewhere.
const QString CloseQuestion = CloseQuestionNamingSomething();

struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
};

// The device's system and length digit, the unit it holds the range in, the system chosen and the unit that system
// gives the same length digit (code and label).
struct TCase
{
    const char* Name;
    TFamily Family;
    int DeviceSystem;
    int LengthDigit;
    Byte DeviceUnit;
    const char* DeviceLabel;
    int Chosen;
    Byte ChosenUnit;
    const char* ChosenLabel;
};

const TCase Cases[] = {
    {"y320_metres_to_feet", {"y320", 0x000320}, 0, 0, 45, "m", 1, 44, "ft"},
    {"y320_feet_to_metres", {"y320", 0x000320}, 1, 0, 44, "ft", 0, 45, "m"},
    {"y320_inches_to_metres", {"y320", 0x000320}, 1, 1, 47, "inch", 0, 45, "m"},
    {"yk320_metres_to_feet", {"yk320", 0x000321}, 0, 0, 45, "m", 1, 44, "ft"},
    {"yk320_feet_to_metres", {"yk320", 0x000321}, 1, 0, 44, "ft", 0, 45, "m"},
    {"yk320_inches_to_metres", {"yk320", 0x000321}, 1, 1, 47, "inch", 0, 45, "m"},
};

void PrintTo(const TCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

std::string CaseName(const ::testing::TestParamInfo<TCase>& Info)
{
    return Info.param.Name;
}

// The device's range in its own unit, far from every limit in either unit.
constexpr double Lower = 12.5;
constexpr double Upper = 197.1;

class CalcSystemRangeE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        const TCase& c = GetParam();
        Sim = dynamic_cast<TSimQelDevice*>(AddDevice(QString::fromLatin1(c.Family.Name), 1, c.Family.DeviceId));
        ASSERT_NE(Sim, nullptr);
        // Operation mode and temperature unit kept; the system and the length digit the case's.
        const Integer p0 = Integer(Sim->ParameterValue(0));
        Sim->SetParameterValue(0, p0 - p0 % 1000 + c.DeviceSystem * 100 + c.LengthDigit * 10 + p0 % 10);
        // The range is the output's, in the unit it has.
        Sim->Output().RangeUnit = c.DeviceUnit;
        Sim->SetParameterValue(10, Lower);
        Sim->SetParameterValue(11, Upper);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }

    void ChooseSystem(int System) { ChooseByKeys("CalcSystemPHComboBox", System); }
    // The length unit by its place in the list the system gives.
    void ChooseLengthUnit(int Digit) { ChooseByKeys("EngineringUnitsPHComboBox", Digit); }

    // Both rows show the device's range in Unit, converted from the device's, beside Label.
    void ExpectRowsIn(Byte Unit, const char* Label, const char* When)
    {
        SCOPED_TRACE(When);
        const struct
        {
            const char* Name;
            Byte Parameter;
            double Held;
        } rows[] = {{"Assignment4mAValue", 10, Lower}, {"Assignment20mAValue", 11, Upper}};
        for (const auto& [name, parameter, held] : rows) {
            SCOPED_TRACE(name);
            auto* row = Child<TMyPHSpinEditForDTM>(name);
            ASSERT_NE(row, nullptr);
            const double expected = TSimQelDevice::InUnit(held, GetParam().DeviceUnit, Unit);
            EXPECT_NEAR(row->ValueSpinEdit()->Value(), expected, 0.0005 + 1e-6 * expected);
            EXPECT_EQ(FieldSweep::UnitShownBy(row->ValueSpinEdit()), QString::fromLatin1(Label));
            // The device's parameter list, which every other view shows from, tells the same.
            const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(parameter);
            ASSERT_NE(item, nullptr);
            EXPECT_FLOAT_EQ(item->Value(), DeviceConverted(held, Unit)) << "the list's number";
            EXPECT_EQ(item->ValueUnitDimCode(), Unit) << "the list's unit";
            EXPECT_EQ(FieldSweep::UnitNamedBy(item->ValueUnitDim()), Unit) << item->ValueUnitDim().toStdString();
            EXPECT_FALSE(THARTQelGenericPrgWForm::HasUnsentEdit(item)) << "a number the user did not type";
        }
    }

    // The device's range value converted into Unit as the device converts it when it takes the unit.
    static Single DeviceConverted(double Held, Byte Unit)
    {
        return Single(TSimQelDevice::InUnit(Held, GetParam().DeviceUnit, Unit));
    }
    // A number the device holds as a Single, the same way.
    static Single DeviceConvertedFrom(Single Held, Byte Unit)
    {
        return Unit == GetParam().DeviceUnit ? Held : DeviceConverted(double(Held), Unit);
    }

    // Both rows and the list hold the device's own range again, to the last digit, in its unit, and no edit.
    void ExpectTheDevicesRangeExactly(const char* When)
    {
        SCOPED_TRACE(When);
        for (const auto& [name, parameter, held] :
             {std::tuple{"Assignment4mAValue", Byte(10), Lower}, std::tuple{"Assignment20mAValue", Byte(11), Upper}}) {
            SCOPED_TRACE(name);
            auto* row = Child<TMyPHSpinEditForDTM>(name);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(Single(row->ValueSpinEdit()->Value()), Single(held));
            EXPECT_EQ(FieldSweep::UnitShownBy(row->ValueSpinEdit()), QString::fromLatin1(GetParam().DeviceLabel));
            const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(parameter);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Value(), Single(held));
            EXPECT_EQ(item->LastOkValue(), Single(held));
            EXPECT_EQ(item->ValueUnitDimCode(), GetParam().DeviceUnit);
            EXPECT_FALSE(THARTQelGenericPrgWForm::HasUnsentEdit(item));
        }
    }

    void ExpectDeviceUntouched()
    {
        const TCase& c = GetParam();
        EXPECT_EQ((Integer(SimValue(0)) / 100) % 10, c.DeviceSystem);
        EXPECT_EQ((Integer(SimValue(0)) / 10) % 10, c.LengthDigit);
        EXPECT_EQ(Single(SimValue(10)), Single(Lower));
        EXPECT_EQ(Single(SimValue(11)), Single(Upper));
    }
};

} // namespace

TEST_P(CalcSystemRangeE2ETest, AChosenSystemShowsThePVRangeInItsLengthUnitAndNoGivesTheDevicesBack)
{
    const TCase& c = GetParam();
    InWindowClosedWith(mrNo, [&] {
        ASSERT_NO_FATAL_FAILURE(ExpectRowsIn(c.DeviceUnit, c.DeviceLabel, "as read"));
        ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Chosen));
        ASSERT_NO_FATAL_FAILURE(ExpectRowsIn(c.ChosenUnit, c.ChosenLabel, "chosen, not sent"));
        ExpectDeviceUntouched();
    });
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{CloseQuestion});
    ExpectDeviceUntouched();
    for (Byte param : {Byte(10), Byte(11)}) {
        const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(param);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Value(), Single(param == 10 ? Lower : Upper)) << int(param);
        EXPECT_EQ(item->ValueUnitDimCode(), c.DeviceUnit) << int(param);
    }
    Dialogs.Clear();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ExpectRowsIn(c.DeviceUnit, c.DeviceLabel, "opened again"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

// Chosen and chosen back, again and again: the device's numbers come back exactly, and neither they nor the system
// are left to send.
TEST_P(CalcSystemRangeE2ETest, ASystemChosenBackAndForthGivesTheDevicesRangeExactly)
{
    const TCase& c = GetParam();
    InWindowClosedWith(mrNo, [&] {
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Chosen));
            ASSERT_NO_FATAL_FAILURE(ExpectRowsIn(c.ChosenUnit, c.ChosenLabel, "chosen"));
            // A system chosen offers its own length units from the first on: the device's is chosen back too.
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.DeviceSystem));
            ASSERT_NO_FATAL_FAILURE(ChooseLengthUnit(c.LengthDigit));
            ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesRangeExactly("chosen back"));
            EXPECT_FALSE(
                THARTQelGenericPrgWForm::HasUnsentEdit(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(0)));
        }
        ExpectDeviceUntouched();
    });
    ExpectDeviceUntouched();
}

// The linearisation table's levels and outputs (lengths both, as the PV is the level) follow a system chosen as the
// range does: by the units' exact sizes, from the device's own numbers, so that chosen back, again and again, every
// row holds the device's pair to the last digit, with no edit left to send.
TEST_P(CalcSystemRangeE2ETest, ASystemChosenBackAndForthGivesTheDevicesTableExactly)
{
    const TCase& c = GetParam();
    const std::vector<TSimQelPair> pairs = {{0.5F, 1.0F}, {1.37F, 2.5F}, {3.05F, 7.25F}, {11.3F, 19.7F}};
    WithSims([&] {
        Sim->Linearisation().Pairs = pairs;
        Sim->Linearisation().InputUnit = c.DeviceUnit;
        Sim->Linearisation().OutputUnit = c.DeviceUnit;
    });
    const auto table = [&] {
        auto* driver = dynamic_cast<THART_QelGeneric*>(Device()->DeviceHARTEngine());
        return driver ? driver->VMT_Table() : nullptr;
    };
    const auto expectRows = [&](Byte Unit, bool Exactly) {
        TVMTHolder* rows = table();
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->TableSize(), int(pairs.size()));
        for (int i = 0; i < rows->TableSize(); ++i) {
            SCOPED_TRACE(i);
            const TVMTItem* row = rows->GetItem(i);
            const Single input = DeviceConvertedFrom(pairs[size_t(i)].Input, Unit);
            const Single output = DeviceConvertedFrom(pairs[size_t(i)].Output, Unit);
            if (Exactly) {
                EXPECT_EQ(row->InputValue(), input);
                EXPECT_EQ(row->OutputValue(), output);
            } else {
                EXPECT_FLOAT_EQ(row->InputValue(), input);
                EXPECT_FLOAT_EQ(row->OutputValue(), output);
            }
        }
    };
    InWindowClosedWith(mrNo, [&] {
        auto* modeSwitch = Window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"));
        ASSERT_NO_FATAL_FAILURE(Click(modeSwitch));
        ShowPageOf(Window->VMT_Frm()->VMT_LekerGomb());
        ASSERT_NO_FATAL_FAILURE(Click(Window->VMT_Frm()->VMT_LekerGomb()));
        ASSERT_NO_FATAL_FAILURE(expectRows(c.DeviceUnit, true));
        ASSERT_NO_FATAL_FAILURE(Click(modeSwitch));
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Chosen));
            ASSERT_NO_FATAL_FAILURE(expectRows(c.ChosenUnit, false));
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.DeviceSystem));
            ASSERT_NO_FATAL_FAILURE(ChooseLengthUnit(c.LengthDigit));
            ASSERT_NO_FATAL_FAILURE(expectRows(c.DeviceUnit, true));
        }
        ExpectDeviceUntouched();
    });
    WithSims([&] {
        ASSERT_EQ(Sim->Linearisation().Pairs.size(), pairs.size());
        for (size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(Sim->Linearisation().Pairs[i].Input, pairs[i].Input) << i;
            EXPECT_EQ(Sim->Linearisation().Pairs[i].Output, pairs[i].Output) << i;
        }
    });
}

// A system chosen and chosen back gives back every unit the device holds, the volumes' and the totalisers' (P2) as
// well as the lengths', and every number in them: the tank's volume (P47) is the device's in cubic metres again,
// nothing of it, nor of its unit, left to send.
TEST_P(CalcSystemRangeE2ETest, ASystemChosenBackGivesTheDevicesVolumeAndTotaliserUnitsBack)
{
    const TCase& c = GetParam();
    InWindowClosedWith(mrNo, [&] {
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        const Single units = items->GetItemByPID(2)->Value();
        const Single volume = items->GetItemByPID(47)->Value();
        const Byte volumeUnit = items->GetItemByPID(47)->ValueUnitDimCode();
        ASSERT_EQ(units, Single(SimValue(2)));
        ASSERT_EQ(volume, Single(SimValue(47)));
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Chosen));
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.DeviceSystem));
            ASSERT_NO_FATAL_FAILURE(ChooseLengthUnit(c.LengthDigit));
            for (const Byte number : {Byte(0), Byte(2), Byte(47)}) {
                SCOPED_TRACE(int(number));
                EXPECT_FALSE(THARTQelGenericPrgWForm::HasUnsentEdit(items->GetItemByPID(number)));
            }
            EXPECT_EQ(items->GetItemByPID(2)->Value(), units) << "the units' digits";
            EXPECT_EQ(items->GetItemByPID(47)->Value(), volume);
            EXPECT_EQ(items->GetItemByPID(47)->ValueUnitDimCode(), volumeUnit);
        }
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    EXPECT_EQ(Single(SimValue(2)), Single(2020));
}

// "Send" writes the system; the device converts its range itself, and the window writes no number of its own over
// it (its conversion tables take a foot as a rounded number of millimetres).
TEST_P(CalcSystemRangeE2ETest, ASystemSentLetsTheDeviceConvertItsRange)
{
    const TCase& c = GetParam();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Chosen));
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_EQ((Integer(SimValue(0)) / 100) % 10, c.Chosen);
        const QString outcome = Window->OutcomeLine()->text();
        EXPECT_TRUE(outcome.contains(QLatin1String("P00"))) << outcome.toStdString();
        for (const char* range : {"P10", "P11"})
            EXPECT_FALSE(outcome.contains(QLatin1String(range))) << outcome.toStdString();
        for (const auto& [parameter, held] : {std::pair{Byte(10), Lower}, std::pair{Byte(11), Upper}}) {
            SCOPED_TRACE(int(parameter));
            const Single converted = DeviceConverted(held, c.ChosenUnit);
            EXPECT_FLOAT_EQ(Single(SimValue(parameter)), converted);
            const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(parameter);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Value(), Single(SimValue(parameter)));
            EXPECT_EQ(item->ValueUnitDimCode(), c.ChosenUnit);
        }
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

// A parameter file names no units: its lengths are in the units of the system it holds. Saved under the device's
// system and loaded after the device took another, the range it brings is shown, listed and sent in the file's
// unit, beside the file's system, not as the same numbers in the unit the device holds now.
TEST_P(CalcSystemRangeE2ETest, AFileOfAnotherSystemShowsItsRangeInTheFilesUnit)
{
    const TCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("range.par"));
    InWindow([&] {
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
        ASSERT_TRUE(QFile::exists(file));
        ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Chosen));
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        ASSERT_EQ((Integer(SimValue(0)) / 100) % 10, c.Chosen);
        ASSERT_NE(Single(SimValue(10)), Single(Lower)) << "the device converted its range";
        // The device's values converted are read once the write has ended.
        ASSERT_TRUE(Settle());

        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk());
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        const TParameterItem* system = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(0);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ((Integer(system->Value()) / 100) % 10, c.DeviceSystem) << "the file's system";
        for (const auto& [name, parameter, held] :
             {std::tuple{"Assignment4mAValue", Byte(10), Lower}, std::tuple{"Assignment20mAValue", Byte(11), Upper}}) {
            SCOPED_TRACE(name);
            auto* row = Child<TMyPHSpinEditForDTM>(name);
            ASSERT_NE(row, nullptr);
            EXPECT_FLOAT_EQ(Single(row->ValueSpinEdit()->Value()), Single(held));
            EXPECT_EQ(FieldSweep::UnitShownBy(row->ValueSpinEdit()), QString::fromLatin1(c.DeviceLabel));
            // The Advanced list shows the item's number beside the unit it names.
            const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(parameter);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Value(), Single(held)) << "the list's number";
            EXPECT_EQ(item->ValueUnitDimCode(), c.DeviceUnit) << "the list's unit";
            EXPECT_EQ(FieldSweep::UnitNamedBy(item->ValueUnitDim()), c.DeviceUnit) << item->ValueUnitDim().toStdString();
        }

        // Sent, the device holds the file's system and its range as the file meant it.
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        ExpectDeviceUntouched();
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

INSTANTIATE_TEST_SUITE_P(Families, CalcSystemRangeE2ETest, ::testing::ValuesIn(Cases), CaseName);

namespace {

// The general flow formula (Q = 1000*P41*h^P42) takes the tank dimensions P41 and P42 as its factor and exponent:
// the flow page shows them in fields of their own (copies of the two in the second model), switched on with the
// method, which follow the device's values and give them an edit typed there. A calculation system chosen through
// another of other lengths shows them converted; chosen back, they are the device's again to the last digit, and
// "Send" writes the system alone, however the choice went.
struct TFormulaCase
{
    const char* Name;
    TFamily Family;
    // The device's system and the length unit it holds P41 and P42 in; the system chosen away from it by the arrow
    // keys ("Imperial (US)" passes on the way from "Metric (EU)" to the Y320's "Regio 2 / SI"), the unit it gives
    // P41 and P42, and the size of the device's unit in that one.
    int Home;
    Byte HomeUnit;
    int Away;
    Byte AwayUnit;
    double AwayPerHome;
};

// The YK320's list offers only "Metric (EU)" and "Imperial (US)".
const TFormulaCase FormulaCases[] = {
    {"y320", {"y320", 0x000320}, 0, 45, 2, 45, 1},
    {"yk320_metres", {"yk320", 0x000321}, 0, 45, 1, 44, 1 / 0.3048},
    {"yk320_feet", {"yk320", 0x000321}, 1, 44, 0, 45, 0.3048},
};

void PrintTo(const TFormulaCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

std::string FormulaCaseName(const ::testing::TestParamInfo<TFormulaCase>& Info)
{
    return Info.param.Name;
}

class FlowFormulaCopiesE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TFormulaCase>
{
protected:
    void SetUp() override { StartFamily(GetParam().Family.Name, GetParam().Family.DeviceId); }

    void ChooseSystem(int System) { ChooseByKeys("CalcSystemPHComboBox", System); }

    // The item at Index of a frame's list, whose combo box is the named row's own, chosen with the arrow keys.
    void ChooseInRow(const char* Row, int Index)
    {
        auto* row = Child<QWidget>(Row);
        ASSERT_NE(row, nullptr);
        auto* box = row->findChild<QComboBox*>();
        ASSERT_NE(box, nullptr) << Row;
        ChooseByKeys(box, Index);
    }
    void Send()
    {
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    // The list holds P41 and P42 in Unit as the device's values, no edit, and the flow page's fields show them at
    // their decimals: exactly the device's where it holds them in Unit, else within a float's precision of Held.
    void ExpectTheDevicesFormula(const double (&Held)[2], Byte Unit, bool Exactly, const char* When)
    {
        SCOPED_TRACE(When);
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        for (int i = 0; i < 2; ++i) {
            const Byte number = Byte(41 + i);
            SCOPED_TRACE(int(number));
            const TParameterItem* item = items->GetItemByPID(number);
            ASSERT_NE(item, nullptr);
            if (Exactly)
                EXPECT_EQ(item->Value(), Single(Held[i]));
            else
                EXPECT_NEAR(item->Value(), Held[i], 2e-7 * std::abs(Held[i]));
            EXPECT_EQ(item->LastOkValue(), item->Value());
            EXPECT_EQ(item->ValueUnitDimCode(), Unit);
            EXPECT_FALSE(THARTQelGenericPrgWForm::HasUnsentEdit(item)) << "a number the user did not type";
            auto* copy = Child<TMyPHSpinEditForDTM>(i == 0 ? "P341SPE" : "P342SPE");
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(copy->ValueSpinEdit()->isEnabled()) << "the formula's field is switched on";
            const TValueSpinEdit* field = copy->ValueSpinEdit();
            EXPECT_EQ(field->Text(), QString::number(double(item->Value()), 'f', field->Decimal()));
            EXPECT_FALSE(Window->UnsentParameterEdits().count(number)) << "named as an edit";
        }
    }
};

} // namespace

TEST_P(FlowFormulaCopiesE2ETest, ASystemChosenThroughAnotherGivesTheDevicesFormulaValuesExactly)
{
    const TFormulaCase& c = GetParam();
    InWindow([&] {
        // "Flow" as the PV source, then the general formula as the method, each sent; then the device's system.
        ASSERT_NO_FATAL_FAILURE(ChooseInRow("MeasurementModeCB", 4));
        ASSERT_NO_FATAL_FAILURE(Send());
        ASSERT_NO_FATAL_FAILURE(ChooseInRow("ParshallCsatorna", 21));
        ASSERT_NO_FATAL_FAILURE(Send());
        if (c.Home != 0) {
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Home));
            ASSERT_NO_FATAL_FAILURE(Send());
        }
        ASSERT_TRUE(Settle());
        const double held[2] = {SimValue(41), SimValue(42)};
        ASSERT_NE(held[0], 0.0);
        const double away[2] = {held[0] * c.AwayPerHome, held[1] * c.AwayPerHome};
        const bool sameUnit = c.AwayUnit == c.HomeUnit;
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesFormula(held, c.HomeUnit, true, "the formula sent"));
        // Away from the device's system and back, three times.
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Away));
            ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesFormula(away, c.AwayUnit, sameUnit, "away"));
            ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Home));
            ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesFormula(held, c.HomeUnit, true, "the device's system again"));
        }
        // Sent, the system alone is written; the device converts its formula values itself.
        ASSERT_NO_FATAL_FAILURE(ChooseSystem(c.Away));
        ASSERT_NO_FATAL_FAILURE(Send());
        ASSERT_TRUE(Settle());
        EXPECT_EQ((Integer(SimValue(0)) / 100) % 10, c.Away);
        for (int i = 0; i < 2; ++i) {
            if (sameUnit)
                EXPECT_EQ(Single(SimValue(Byte(41 + i))), Single(held[i]));
            else
                EXPECT_NEAR(SimValue(Byte(41 + i)), away[i], 2e-7 * std::abs(away[i]));
        }
        const double sent[2] = {SimValue(41), SimValue(42)};
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesFormula(sent, c.AwayUnit, true, "the system sent"));
        const QString outcome = Window->OutcomeLine()->text();
        EXPECT_TRUE(outcome.contains(QLatin1String("P00"))) << outcome.toStdString();
        for (const char* formula : {"P41", "P42"})
            EXPECT_FALSE(outcome.contains(QLatin1String(formula))) << outcome.toStdString();
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

INSTANTIATE_TEST_SUITE_P(Families, FlowFormulaCopiesE2ETest, ::testing::ValuesIn(FormulaCases), FormulaCaseName);

} // namespace CalcSystemRangeE2ETestFile
