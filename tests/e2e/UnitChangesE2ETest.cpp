// Values the windows show across a change of the unit they stand in, against the simulated devices: a value is
// never shown in one unit beside a label or a list that names another, whether the user can edit it or it is
// greyed, and what a window sends is the device's value in the unit the device holds it in. The simulator's state
// and the support's own table of unit names are the measure.
#include "MakerDeviceFactory.h"
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"

#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/outputsframeU_TM450.h"
#include "sim/SimTM450Device.h"
#include "support/FieldSweep.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace UnitChangesE2ETestFile {

namespace {

// A generator mode of the TM450's outputs page and the device's PV under it.
struct TGeneratorMode
{
    const char* Name;
    int Item;
};

void PrintTo(const TGeneratorMode& Mode, std::ostream* Out)
{
    *Out << Mode.Name;
}

std::string ModeName(const testing::TestParamInfo<TGeneratorMode>& Info)
{
    return Info.param.Name;
}

const TGeneratorMode GeneratorModes[] = {{"volume", 3}, {"ullage_volume", 4}, {"distance", 2}};

class TM450RangeUnitE2ETest : public TFamilyNetworkE2ETest, public testing::WithParamInterface<TGeneratorMode>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        Sim = dynamic_cast<TSimTM450Device*>(AddDevice(QStringLiteral("tm450"), 1, 0x000452));
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    void InWindow(const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            Window = dynamic_cast<THARTQelTM450PrgWForm*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            Window = nullptr;
            return mrCancel;
        });
        Device()->ShowDevProgWin();
        EXPECT_TRUE(shown);
    }

    // The range fields of the Advanced "Output and PV" page show the range the device holds, and their labels the
    // unit it holds it in.
    void ExpectTheDevicesRange(const char* When)
    {
        SCOPED_TRACE(When);
        Single lower = 0, upper = 0;
        Byte unit = 0;
        WithSims([&] {
            lower = Sim->Output().Lower;
            upper = Sim->Output().Upper;
            unit = Sim->Output().RangeUnit;
        });
        const struct
        {
            const char* Field;
            const char* Label;
            Single Held;
        } fields[] = {{"LowerRangeValueSPE", "LowerRangeUnitLabel", lower},
                      {"UpperRangeValueSPE", "UpperRangeUnitLabel", upper}};
        for (const auto& [field, label, held] : fields) {
            auto* spin = Window->findChild<QDoubleSpinBox*>(QString::fromLatin1(field));
            auto* text = Window->findChild<QLabel*>(QString::fromLatin1(label));
            ASSERT_TRUE(spin && text) << field;
            EXPECT_NEAR(spin->value(), double(held), 0.0005) << field;
            EXPECT_EQ(FieldSweep::UnitNamedBy(text->text()), unit)
                << field << " beside \"" << text->text().toStdString() << "\", the device's unit code " << int(unit);
        }
    }

    TSimTM450Device* Sim = nullptr;
    THARTQelTM450PrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

// A generator mode chosen and sent makes the device's PV another quantity, and the device holds its range in that
// quantity's unit from then on: the range fields show it so at once, and so do they in the window opened again.
TEST_P(TM450RangeUnitE2ETest, AGeneratorModeSentShowsTheRangeInTheUnitOfThePVItSets)
{
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesRange("as read"));
        QComboBox* mode = Window->OutputsFrame()->CurrenGeneratorMode_ComboBox();
        ShowPageOf(mode);
        Window->activateWindow();
        mode->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        while (mode->currentIndex() < GetParam().Item)
            QTest::keyClick(mode, Qt::Key_Down);
        while (mode->currentIndex() > GetParam().Item)
            QTest::keyClick(mode, Qt::Key_Up);
        ASSERT_EQ(mode->currentIndex(), GetParam().Item);
        QApplication::processEvents();
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        QApplication::processEvents();
        WithSims([&] { ASSERT_EQ(int(Sim->Setting(11)), GetParam().Item); });
        ExpectTheDevicesRange("sent");
    });
    InWindow([&] { ExpectTheDevicesRange("opened again"); });
}

INSTANTIATE_TEST_SUITE_P(Modes, TM450RangeUnitE2ETest, testing::ValuesIn(GeneratorModes), ModeName);

} // namespace UnitChangesE2ETestFile

