// The calibration measured-values window on a driver's measurement block: settling needs ten readings, the
// fifth settled reading in a row tells the owner once, an unsettled one starts the count again, a new unit
// of the readings restarts the statistics, and the distance's colour says how far it lies from the target.
#include "service/ui/TM450CalMeasValuesForms.h"

#include "controls/MyTriangle.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

class TM450CalMeasValuesFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver = CreateOwned<THART_Generic>(nullptr);
        Form = CreateOwned<TTM450CalMeasValuesForm>(nullptr);
        Form->SetDeviceHART(Driver.get());
        Form->SetTarget(1000);
        Form->SetTargetTartomany(2);
        Form->SetValueTargetMegengedettElterese(5);
        Form->SetBeallasOkDoEventAtAttention(true);
        Form->OnBeallasOkAttentionLimitUp = [this](TObject*) { ++Attentions; };
    }
    void Reading(Single Distance, Byte Unit = 49)
    {
        THART_GenericMeasBlock* block = Driver->MeasBlock();
        block->BeginUpdate();
        block->SetSVUnitANDUnitCode(Unit == 49 ? QStringLiteral("mm") : QStringLiteral("m"), Unit);
        block->SetSV(Distance);
        block->EndUpdate();
    }

    TOwnedPtr<THART_Generic> Driver;
    TOwnedPtr<TTM450CalMeasValuesForm> Form;
    int Attentions = 0;
};

} // namespace

TEST_F(TM450CalMeasValuesFormTest, SettlingAndTheAttentionAfterFiveSettledReadings)
{
    for (int i = 0; i < 9; ++i)
        Reading(1001);
    EXPECT_FALSE(Form->BeallasOk()) << "nine readings are too few";
    EXPECT_EQ(Form->DistanceColor(), QColor(Qt::yellow));
    for (int i = 0; i < 4; ++i)
        Reading(1001);
    EXPECT_TRUE(Form->BeallasOk());
    EXPECT_EQ(Form->MeasOkDbNumAfterBeallasOk(), 4);
    EXPECT_EQ(Attentions, 0);
    EXPECT_EQ(Form->DistanceColor(), QColor(0, 255, 0));
    EXPECT_EQ(Form->DistanceValue()->text(), "1001 (1001)");
    Reading(1001);
    EXPECT_EQ(Attentions, 1) << "the fifth settled reading";
    Reading(1001);
    EXPECT_EQ(Attentions, 1) << "a sixth does not tell again";
    EXPECT_EQ(Form->MeasuredDist(), 1001);
    EXPECT_EQ(Form->MeasuredDistAndTargetDifference(), 1);

    // A reading far off: not within the deviation, and the count starts again.
    Reading(1100);
    EXPECT_FALSE(Form->TargetSensorValueOk());
    EXPECT_EQ(Form->DistanceColor(), QColor(Qt::red));
    EXPECT_TRUE(Form->UpTriangle()->StateOn());
    // It stays among the readings examined for nine more; the tenth settles again, the fourteenth is the
    // fifth of the new run.
    for (int i = 0; i < 13; ++i)
        Reading(1001);
    EXPECT_EQ(Attentions, 1);
    EXPECT_EQ(Form->MeasOkDbNumAfterBeallasOk(), 4);
    Reading(1001);
    EXPECT_EQ(Attentions, 2) << "a new run of five settled readings tells again";
}

TEST_F(TM450CalMeasValuesFormTest, ANewUnitOfTheReadingsRestartsTheStatistics)
{
    for (int i = 0; i < 10; ++i)
        Reading(1001);
    EXPECT_TRUE(Form->BeallasOk());
    EXPECT_EQ(Form->Statistics().Count(), 10);
    // The device now measures in metres: the target (in millimetres) is converted, the window starts anew.
    Reading(1.001F, 45);
    EXPECT_EQ(Form->AktUnitCodeAtMeas(), 45);
    EXPECT_EQ(Form->Statistics().Count(), 1);
    EXPECT_FALSE(Form->BeallasOk());
    EXPECT_TRUE(Form->TargetSensorValueOk());
    EXPECT_NEAR(Form->MeasuredDist(), 1001, 1e-3);

    // A negative reading shows "-".
    Reading(-1, 45);
    EXPECT_EQ(Form->RawDistanceValue()->text(), "-");
    EXPECT_EQ(Form->DistanceValue()->text(), "-");

    Form->Init(false);
    EXPECT_EQ(Form->Statistics().Count(), 0);
    EXPECT_EQ(Form->MeasOkDbNumAfterBeallasOk(), 0);
}

TEST_F(TM450CalMeasValuesFormTest, TheHintsOfTheRawDistanceAndTheSettledMark)
{
    const QLabel* raw = Form->findChild<QLabel*>(QStringLiteral("RealDistanceValue"));
    const QWidget* stable = Form->findChild<QWidget*>(QStringLiteral("StableRectangle"));
    ASSERT_NE(raw, nullptr);
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(raw->toolTip(), QString::fromUtf8("Készülék által mért valós távolság (korrekció nélküli nyers érték)"));
    EXPECT_EQ(stable->toolTip(), "Stabil");
}
