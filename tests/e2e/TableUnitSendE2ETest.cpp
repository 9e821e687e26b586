// The Y320's and the YK320's output conversion table edited and a length unit chosen, both sent with one "Send":
// the window shows the table in the unit chosen, and the device, read back, holds the very table the window showed,
// in that unit. The device converts the table it holds when it takes a unit, so the table must reach it after the
// unit; written before, in the new unit's numbers, the device converted it once more (a table shown in metres held
// as a hundredth of itself, one shown in inches twelve times too large).
#include "FamilyWindowE2ETest.h"

#include "drivers/HARTQelGeneric.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"

#include <QTableWidget>

#include <cmath>

namespace TableUnitSendE2ETestFile {

namespace {

struct TUnit
{
    int System;
    int Digit;
    Byte Code;
    const char* Label;
};

// Every length the Engineering units list offers, by calculation system.
const TUnit Metres{0, 0, 45, "m"}, Centimetres{0, 1, 48, "cm"}, Millimetres{0, 2, 49, "mm"};
const TUnit Feet{1, 0, 44, "ft"}, Inches{1, 1, 47, "inch"};

struct TCase
{
    std::string Name;
    const char* Family;
    Cardinal DeviceId;
    TUnit Held;
    TUnit Chosen;
};

void PrintTo(const TCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// Every ordered pair of two lengths of the same system, on both devices.
std::vector<TCase> Cases()
{
    std::vector<TCase> cases;
    const std::vector<std::vector<TUnit>> systems{{Metres, Centimetres, Millimetres}, {Feet, Inches}};
    for (const auto& [family, id] : {std::pair{"y320", Cardinal(0x000320)}, std::pair{"yk320", Cardinal(0x000321)}})
        for (const std::vector<TUnit>& units : systems)
            for (const TUnit& held : units)
                for (const TUnit& chosen : units)
                    if (held.Code != chosen.Code)
                        cases.push_back({std::string(family) + "_" + held.Label + "_to_" + chosen.Label, family, id,
                                         held, chosen});
    return cases;
}

class TableUnitSendE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        const TCase& c = GetParam();
        Sim = dynamic_cast<TSimQelDevice*>(AddDevice(QString::fromLatin1(c.Family), 1, c.DeviceId));
        ASSERT_NE(Sim, nullptr);
        const Integer p0 = Integer(Sim->ParameterValue(0));
        Sim->SetParameterValue(0, p0 - p0 % 1000 + c.Held.System * 100 + c.Held.Digit * 10 + p0 % 10);
        // The PV is the level: the range and the table's output are lengths in the device's unit.
        Sim->Output().RangeUnit = c.Held.Code;
        Sim->Linearisation().InputUnit = c.Held.Code;
        Sim->Linearisation().OutputUnit = c.Held.Code;
        Sim->Linearisation().Pairs = {{50, 50}, {150, 152}, {250, 253}};
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }

    static TScriptedDialogs::TFormScript Pair(Single Source, Single Output)
    {
        return [Source, Output](TCustomForm* Form) {
            auto* dialog = static_cast<TVMTEditForm*>(Form);
            dialog->SetSourceValue(Source);
            dialog->SetOutputValue(Output);
            return mrOk;
        };
    }

    TVMTHolder* Table()
    {
        auto* driver = dynamic_cast<THART_QelGeneric*>(Device()->DeviceHARTEngine());
        return driver ? driver->VMT_Table() : nullptr;
    }
};

} // namespace

TEST_P(TableUnitSendE2ETest, TheDeviceHoldsTheTableShownInTheUnitShown)
{
    const TCase& c = GetParam();
    std::vector<std::pair<Single, Single>> shown;
    InWindow([&] {
        // Advanced: the table read, its first row changed and a row inserted before the second.
        auto* modeSwitch = Window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"));
        ASSERT_NO_FATAL_FAILURE(Click(modeSwitch));
        TVMT_Frame* frame = Window->VMT_Frm();
        ShowPageOf(frame->VMT_LekerGomb());
        ASSERT_NO_FATAL_FAILURE(Click(frame->VMT_LekerGomb()));
        QTableWidget* list = frame->VMT_TableListView();
        ASSERT_EQ(list->rowCount(), 3);
        list->selectRow(0);
        Dialogs.AnswerModal(Pair(40, 41));
        frame->EditSelectedItem();
        list->selectRow(1);
        Dialogs.AnswerModal(Pair(100, 101));
        frame->InsertNewItem();
        ASSERT_EQ(list->rowCount(), 4);
        // Basic: the length unit chosen with the keys.
        ASSERT_NO_FATAL_FAILURE(Click(modeSwitch));
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys("CalcSystemPHComboBox", c.Chosen.System));
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys("EngineringUnitsPHComboBox", c.Chosen.Digit));
        EXPECT_EQ(frame->InputDim(), QString::fromLatin1(c.Chosen.Label));
        TVMTHolder* table = Table();
        ASSERT_NE(table, nullptr);
        for (int i = 0; i < table->TableSize(); ++i)
            shown.emplace_back(table->GetItem(i)->InputValue(), table->GetItem(i)->OutputValue());
        // The table shows the edited rows converted: 40 of the device's unit in the unit chosen.
        const Single first = Single(TSimQelDevice::InUnit(40, c.Held.Code, c.Chosen.Code));
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_NEAR(shown[0].first, first, 1e-5 * first);

        // Send; Yes to the confirmation and to the table's question.
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    WithSims([&] {
        EXPECT_EQ(int(Sim->Linearisation().InputUnit), int(c.Chosen.Code));
        const std::vector<TSimQelPair>& pairs = Sim->Linearisation().Pairs;
        ASSERT_EQ(pairs.size(), shown.size());
        for (size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(pairs[i].Input, shown[i].first, 1e-5 * std::fabs(shown[i].first));
            EXPECT_NEAR(pairs[i].Output, shown[i].second, 1e-5 * std::fabs(shown[i].second));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Units, TableUnitSendE2ETest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& Info) { return Info.param.Name; });

} // namespace TableUnitSendE2ETestFile
