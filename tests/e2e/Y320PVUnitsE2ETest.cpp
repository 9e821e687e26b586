// The Y320's range (the values assigned to 4 and 20 mA) on the Advanced "Output and PV" page, against the simulated
// device: the device's own range beside the device's unit, also one of the maker's own codes (million litres),
// whatever unit is chosen and not sent. Expectations come from the simulator's state and the support's own table of
// unit names.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHComboBox.h"
#include "parameters/parametercontener.h"
#include "support/FieldSweep.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace Y320PVUnitsE2ETestFile {

namespace {

constexpr Byte MillionLitres = 245;
constexpr Byte Litres = 41;
// The volume units' items of the volume unit list (the metric system's).
constexpr int LitreItem = 0;
constexpr int MillionLitreItem = 3;

class Y320PVUnitsE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { StartFamily("y320", 0x000320); }

    // The item whose value is Value, chosen in the list with the arrow keys as a user goes through it.
    void Choose(const char* Name, int Value)
    {
        auto* bound = Child<TMyPHComboBoxForDTM>(Name);
        ASSERT_NE(bound, nullptr);
        auto* combo = bound->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        int index = -1;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).endsWith(QStringLiteral("=%1").arg(Value)))
                index = i;
        ASSERT_GE(index, 0) << Name << " has no item " << Value;
        ShowPageOf(combo);
        Window->activateWindow();
        combo->setFocus(Qt::TabFocusReason);
        for (int steps = 0; combo->currentIndex() != index && steps < combo->count(); ++steps)
            QTest::keyClick(combo, index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(combo->currentIndex(), index);
        QTest::keyClick(combo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Send()
    {
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    // The 20 mA row of the Basic page shows Value beside a label naming Unit.
    void Expect20mARow(double Value, Byte Unit, const char* When)
    {
        SCOPED_TRACE(When);
        auto* row = Child<TMyPHSpinEditForDTM>("Assignment20mAValue");
        ASSERT_NE(row, nullptr);
        const QString label = FieldSweep::UnitShownBy(row->ValueSpinEdit());
        EXPECT_EQ(FieldSweep::UnitNamedBy(label), Unit) << label.toStdString();
        EXPECT_NEAR(row->ValueSpinEdit()->Value(), Value, 0.0005 + 1e-6 * Value);
    }
    // The Advanced "Output and PV" page's range: each value beside a label naming Unit.
    void ExpectOutputPageRange(double Lower, double Upper, Byte Unit, const char* When)
    {
        SCOPED_TRACE(When);
        for (const auto& [field, label, value] : {std::tuple{"LowerRangeValueSPE", "LowerRangeUnitLabel", Lower},
                                                  std::tuple{"UpperRangeValueSPE", "UpperRangeUnitLabel", Upper}}) {
            SCOPED_TRACE(field);
            auto* spin = Window->findChild<QDoubleSpinBox*>(QString::fromLatin1(field));
            auto* unit = Window->findChild<QLabel*>(QString::fromLatin1(label));
            ASSERT_TRUE(spin && unit);
            EXPECT_EQ(FieldSweep::UnitNamedBy(unit->text()), Unit) << '"' << unit->text().toStdString() << '"';
            EXPECT_NEAR(spin->value(), value, 0.0005 + 1e-6 * value);
        }
    }
    // The range the simulated device holds, and its unit.
    double SimRange(Byte Param, Byte* Unit = nullptr)
    {
        double value = 0;
        WithSims([&] {
            value = Sim->ParameterValue(Param);
            if (Unit)
                *Unit = Sim->Parameters()[Param].Unit;
        });
        return value;
    }
};

} // namespace

// The device holds its range in million litres, a unit of the maker's own code: the "Output and PV" page names it
// beside the device's numbers (it named none, which read as the litres chosen and not sent), and a volume unit
// chosen and not sent leaves the page at the device's range and unit, while the Basic rows show it converted.
TEST_F(Y320PVUnitsE2ETest, TheOutputPageNamesTheDevicesOwnVolumeUnitBesideItsRange)
{
    const double lower = SimRange(10), upper = SimRange(11);
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Choose("MeasurementModeCB", 12));
        ASSERT_NO_FATAL_FAILURE(Send());
        ASSERT_NO_FATAL_FAILURE(Choose("EngineeringUnitsCB", MillionLitreItem));
        ASSERT_NO_FATAL_FAILURE(Send());
        Byte unit = 0;
        const double heldLower = SimRange(10), heldUpper = SimRange(11, &unit);
        ASSERT_EQ(unit, MillionLitres);
        EXPECT_NEAR(heldUpper, upper / 1000, 1e-6);
        EXPECT_NEAR(heldLower, lower / 1000, 1e-6);
        ASSERT_NO_FATAL_FAILURE(ExpectOutputPageRange(heldLower, heldUpper, MillionLitres, "sent"));

        ASSERT_NO_FATAL_FAILURE(Choose("EngineeringUnitsCB", LitreItem));
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(heldUpper * 1e6, Litres, "litres chosen, not sent"));
        ASSERT_NO_FATAL_FAILURE(Click(Window->ProfileModeSwitchButton()));
        ASSERT_NO_FATAL_FAILURE(ExpectOutputPageRange(heldLower, heldUpper, MillionLitres, "litres chosen, Advanced"));
        EXPECT_EQ(SimRange(11, &unit), heldUpper);
        EXPECT_EQ(unit, MillionLitres);
    });
}

} // namespace Y320PVUnitsE2ETestFile
