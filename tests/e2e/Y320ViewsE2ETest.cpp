// The Y320's and YK320's windows show every number of the device to the decimals its parameter has, on every page:
// the tank's dimensions (P41 6.000, P42 2.605 in metres) as the parameter list and the flow page show them. A
// number shown shorter would be a value the device does not hold, and a Send of another edit must never carry it.
// The temperatures stand in the temperature unit chosen.
#include "FamilyWindowE2ETest.h"

#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"
#include "service/ui/DevTankSiloFrm.h"
#include "support/FieldSweep.h"

#include <QComboBox>
#include <QPushButton>

namespace Y320ViewsE2ETestFile {

namespace {

using FamilyWindowE2E::TypeInto;

struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
};

class Y320ViewsE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Name, GetParam().DeviceId)); }
    void TearDown() override
    {
        WithSims([&] { Sim->OnCommand = nullptr; });
        TFamilyWindowE2ETest::TearDown();
    }

    // The parameters each write request carries.
    void ListenToWrites()
    {
        WithSims([&] {
            Sim->OnCommand = [this](Word Command, const QByteArray& Data, TSimHartResult&) {
                if (Command == 132 && !Data.isEmpty())
                    Written.push_back(int(Byte(Data.at(0))));
                return false;
            };
        });
    }
    void Send()
    {
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QPushButton>("MentesGomb")));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }

    std::vector<int> Written;
};

} // namespace

// Every number field of the window that names or is bound to a parameter with decimals, on every page of both
// views, shows at least those decimals: the sweep names each field that shows fewer.
TEST_P(Y320ViewsE2ETest, EveryFieldShowsItsParametersDecimals)
{
    InWindow([&] {
        const TParameterItems* list = Device()->DeviceParameterHolder()->Parameters();
        int swept = 0;
        for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(Window, true)) {
            const auto* spin = dynamic_cast<const TMyBaseSpinEdit*>(field.Widget.data());
            const TParameterItem* item = field.Parameter >= 0 ? list->GetItemByPID(field.Parameter) : nullptr;
            if (field.Kind != FieldSweep::fkNumber || !spin || !item || item->ValueDecimalNum() == 0)
                continue;
            ++swept;
            EXPECT_GE(int(spin->Decimal()), int(item->ValueDecimalNum()))
                << field.Key.toStdString() << " of P" << field.Parameter << " shows "
                << FieldSweep::ShownText(field).toStdString();
        }
        std::cout << GetParam().Name << ": " << swept << " number fields of parameters with decimals swept\n";
        EXPECT_GT(swept, 20);
    });
}

// The tank's P42 is 2.605 m in the device: the Tank/Silo page shows 2.605, as the list does (it showed 2.61). An
// edit of P41 there, sent, writes P41 alone; the device keeps its 2.605.
TEST_P(Y320ViewsE2ETest, TheTankPageShowsTheDevicesDimensionsAndAnotherEditLeavesThem)
{
    const double p42 = SimValue(42);
    ASSERT_EQ(Single(p42), 2.605F);
    ListenToWrites();
    InWindow([&] {
        auto* height = Child<TMySpinEdit>("TartalyDimenzioP41");
        auto* diameter = Child<TMySpinEdit>("TartalyDimenzioP42");
        ASSERT_TRUE(height && diameter);
        ShowPageOf(diameter);
        EXPECT_EQ(diameter->GetText(), QStringLiteral("2.605"));
        EXPECT_EQ(height->GetText(), QStringLiteral("6.000"));
        EXPECT_FALSE(Window->IsSettingsChanged()) << "nothing edited";
        EXPECT_FALSE(Child<QPushButton>("MentesGomb")->isEnabled());

        TypeInto(height, QStringLiteral("6.5"));
        QTest::keyClick(height, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(Window->IsSettingsChanged());
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ(Written, std::vector<int>{41});
        EXPECT_EQ(SimValue(41), 6.5);
        EXPECT_EQ(Single(SimValue(42)), Single(p42));
        EXPECT_EQ(diameter->GetText(), QStringLiteral("2.605"));
    });
}

// degF chosen on "Measurement configuration" and sent: read again, the transducer's temperatures (P64-P66) stand
// in degF in the parameter list, each converted from the degC the device held (P65 stood in the sound velocity's
// m/s, P64 kept degC).
TEST_P(Y320ViewsE2ETest, TheTemperaturesStandInTheTemperatureUnitChosen)
{
    const double celsius[] = {SimValue(64), SimValue(65), SimValue(66)};
    InWindow([&] {
        const TParameterItems* list = Device()->DeviceParameterHolder()->Parameters();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list->GetItemByPID(64 + i)->ValueUnitDimCode(), 32) << "P" << 64 + i;
        auto* row = Child<QWidget>("TemperatureCB");
        ASSERT_NE(row, nullptr);
        auto* box = row->findChild<QComboBox*>();
        ASSERT_NE(box, nullptr);
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys(box, 1));
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ((Integer(SimValue(0)) / 1000) % 10, 1) << "degF sent";
        // "Refresh" once what the Send set going has ended.
        auto* refresh = Child<QAbstractButton>("DownloadDeviceSettingsFromDeviceGomb");
        ASSERT_NE(refresh, nullptr);
        ASSERT_TRUE(WaitFor([&] { return refresh->isVisible() && refresh->isEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(Click(refresh));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(64 + i);
            const TParameterItem* item = list->GetItemByPID(64 + i);
            EXPECT_EQ(item->ValueUnitDimCode(), 33);
            EXPECT_EQ(item->ValueUnitDim(), QStringLiteral("degF"));
            EXPECT_NEAR(item->Value(), celsius[i] * 9 / 5 + 32, 1e-3);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Families, Y320ViewsE2ETest,
                         ::testing::Values(TFamily{"y320", 0x000320}, TFamily{"yk320", 0x000321}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

} // namespace Y320ViewsE2ETestFile
