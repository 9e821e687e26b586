// The Y320 window's state pictures beside its fields, against a simulated Y320, worked as a user works the window:
// a calculation system chosen and not sent, then sent; a tank dimension typed, refreshed and sent, as the flow page's
// copy of it shows it.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHComboBox.h"
#include "controls/MyStateImage.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace Y320ChangeMarksE2ETestFile {

namespace {

class Y320ChangeMarksE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("y320", 0x000320)); }

    // The state a row's picture shows, by the window's own picture list.
    static QString Mark(const TMyBaseControlWithPHForDTM* Row) { return FamilyWindowE2E::StateMarkOf(Row); }
    TMyBaseControlWithPHForDTM* Row(const char* Name) { return Child<TMyBaseControlWithPHForDTM>(Name); }
    QString Text(const char* Name)
    {
        auto* row = dynamic_cast<TMyPHComboBoxForDTM*>(Row(Name));
        if (!row)
            return QStringLiteral("?");
        TValueComboBox* box = row->ValueComboBox();
        return box->currentIndex() < 0 ? QString() : box->ItemDisplayText(box->currentIndex());
    }
    void Send()
    {
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
};

} // namespace

// "Imperial (US)" chosen and not sent: the units whose names the calculation system chooses show names the device
// does not hold yet, each marked as changed alike (the mass unit, kg shown as lb, kept the mark of the device's value
// while the volume and TOT units were marked changed); the time unit, which no system names, stays the device's.
// The changed mark is the list's picture for a change (it showed the one for a value not valid). Sent, every unit
// is the device's again, "Flow units" among them.
TEST_F(Y320ChangeMarksE2ETest, UnitsNamedByACalculationSystemNotSentAreMarkedAlike)
{
    InWindow([&] {
        const char* const named[] = {"MassEngineeringUnitsCB", "EngineeringUnitsCB", "MyPHComboBoxForDTM1", "FlowUnits"};
        for (const char* name : named)
            EXPECT_EQ(Mark(Row(name)), QStringLiteral("valid")) << name;
        EXPECT_EQ(Text("MassEngineeringUnitsCB"), QStringLiteral("kg"));

        ASSERT_NO_FATAL_FAILURE(ChooseByKeys("CalcSystemPHComboBox", 1));
        EXPECT_EQ(Text("MassEngineeringUnitsCB"), QStringLiteral("lb"));
        for (const char* name : named)
            EXPECT_EQ(Mark(Row(name)), QStringLiteral("changed")) << name;
        EXPECT_EQ(Mark(Row("Time")), QStringLiteral("valid"));
        TMyBaseControlWithPHForDTM* volume = Row("EngineeringUnitsCB");
        ASSERT_TRUE(volume && volume->StateImageList());
        EXPECT_EQ(volume->StateImage()->Picture().toImage(), volume->StateImageList()->Image(2).toImage())
            << "the picture of a change";

        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ((Integer(SimValue(0)) / 100) % 10, 1);
        for (const char* name : named)
            EXPECT_EQ(Mark(Row(name)), QStringLiteral("valid")) << name;
        EXPECT_EQ(Text("MassEngineeringUnitsCB"), QStringLiteral("lb"));
        EXPECT_EQ(Text("FlowUnits"), QStringLiteral("gallon/sec"));
    });
}

// The flow page's P41 shows the tank dimension P41, greyed outside flow measurement: typed on the tank page and not
// sent, it carries the mark of a change there too (it showed the new number beside the mark of the device's value);
// "Refresh" answered Yes gives it the device's value and mark again, and so does "Send" of it. Switched on by the flow
// formula, the field is P41's own: typed, refused, and refreshed, its mark follows as before.
TEST_F(Y320ChangeMarksE2ETest, TheFlowPagesCopyOfATankDimensionCarriesItsChangeMark)
{
    const double held = SimValue(41);
    InWindow([&] {
        auto* copy = dynamic_cast<TMyPHSpinEditForDTM*>(Row("P341SPE"));
        auto* tank = Child<QWidget>("TartalyDimenzioP41");
        ASSERT_TRUE(copy && tank);
        const auto expectCopy = [&](double Value, const char* Mark_, const char* When) {
            SCOPED_TRACE(When);
            EXPECT_EQ(copy->ValueSpinEdit()->Text(), QString::number(Value, 'f', copy->ValueSpinEdit()->Decimal()));
            EXPECT_EQ(Mark(copy), QLatin1String(Mark_));
        };
        const auto type = [&](QWidget* Field, const QString& Keys) {
            ShowPageOf(Field);
            TypeOver(Field, Keys);
            QTest::keyClick(Field, Qt::Key_Return);
            QApplication::processEvents();
        };
        const auto refresh = [&] {
            Dialogs.AnswerMessage(mrYes);
            ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
            EXPECT_TRUE(Settle());
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        };
        ASSERT_FALSE(copy->ValueSpinEdit()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(expectCopy(held, "valid", "opened"));
        ASSERT_NO_FATAL_FAILURE(type(tank, QStringLiteral("6.5")));
        ASSERT_NO_FATAL_FAILURE(expectCopy(6.5, "changed", "typed on the tank page"));
        ASSERT_NO_FATAL_FAILURE(refresh());
        ASSERT_NO_FATAL_FAILURE(expectCopy(held, "valid", "refreshed"));
        ASSERT_NO_FATAL_FAILURE(type(tank, QStringLiteral("6.5")));
        ASSERT_NO_FATAL_FAILURE(expectCopy(6.5, "changed", "typed again"));
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_DOUBLE_EQ(SimValue(41), 6.5);
        ASSERT_NO_FATAL_FAILURE(expectCopy(6.5, "valid", "sent"));

        // The flow formula switches the field on.
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys(Row("MeasurementModeCB")->findChild<QComboBox*>(), 4));
        ASSERT_NO_FATAL_FAILURE(Send());
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys(Row("ParshallCsatorna")->findChild<QComboBox*>(), 21));
        ASSERT_NO_FATAL_FAILURE(Send());
        ASSERT_TRUE(copy->ValueSpinEdit()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(expectCopy(6.5, "valid", "the formula sent"));
        ASSERT_NO_FATAL_FAILURE(type(copy->ValueSpinEdit(), QStringLiteral("7.25")));
        ASSERT_NO_FATAL_FAILURE(expectCopy(7.25, "changed", "typed on the flow page"));
        ASSERT_NO_FATAL_FAILURE(type(copy->ValueSpinEdit(), QStringLiteral("-1")));
        ASSERT_NO_FATAL_FAILURE(expectCopy(-1, "not valid", "refused"));
        ASSERT_NO_FATAL_FAILURE(refresh());
        ASSERT_NO_FATAL_FAILURE(expectCopy(6.5, "valid", "refreshed in flow measurement"));
    });
}

} // namespace Y320ChangeMarksE2ETestFile
