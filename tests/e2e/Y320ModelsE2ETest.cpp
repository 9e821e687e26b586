// The Y320 window's second parameter model against a simulated Y320, worked as a user works the window: lists
// whose items follow another list keep what the device holds when the window reads it; the range written from
// the Advanced page shows in the fields of the parameters that hold it; each value source chosen is sent.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHComboBox.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/ui/Localizer.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/Y320ConfigFrames.h"
#include "support/TextPaintRecorder.h"

#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <map>

namespace Y320ModelsE2ETestFile {

namespace {

using FamilyWindowE2E::TypeInto;

struct TModel
{
    const char* Family;
    Cardinal DeviceId;
};

class Y320ModelsE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TModel>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family, GetParam().DeviceId)); }
    TQelY320FamilyPrgWForm* Y320() { return dynamic_cast<TQelY320FamilyPrgWForm*>(Window); }
    TBaseParamItem* Item(Integer Number, TParamDigitSType Digit)
    {
        return Y320()->ParameterHolderV3()->Parameters()->GetItemByParamNumberIDAndParamDigitSType(Number, Digit);
    }
    double ItemValue(Integer Number, TParamDigitSType Digit)
    {
        double value = -1;
        TBaseParamItem* item = Item(Number, Digit);
        EXPECT_NE(item, nullptr) << "P" << Number << " digit " << int(Digit);
        if (item)
            item->ReadValueAsDouble(value);
        return value;
    }
    void SetSim(Byte Param, double Value)
    {
        WithSims([&] { Sim->SetParameterValue(Param, Value); });
    }
    // Chooses the next item of a bound list with the arrow key and leaves the list, as a user does.
    void ChooseNext(const char* Name)
    {
        auto* row = Child<TMyPHComboBoxForDTM>(Name);
        ASSERT_NE(row, nullptr);
        ShowPageOf(row);
        TValueComboBox* combo = row->ValueComboBox();
        combo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(combo, Qt::Key_Down);
        QApplication::processEvents();
        QTest::keyClick(combo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Send()
    {
        auto* send = Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        ASSERT_NE(send, nullptr);
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
};

} // namespace

// The length unit (P0 B) and the volume unit (P2 B) take their lists from the calculation system (P0 C), the
// flow unit its group from the time unit (P2 C). Whatever the device holds there, a code of the lists or one
// none of them stands for, the read at show takes the device's units as they are; the user changes the
// temperature unit (the fourth digit of P0) and sends: the device takes it, and its other digits stay as they
// were, a code outside their limits included.
TEST_P(Y320ModelsE2ETest, ListsThatFollowAnotherKeepTheDevicesCodesThroughTheReadAndASend)
{
    struct TCase
    {
        const char* Name;
        int System, Length; // P0 C and P0 B
        int Time, Volume;   // P2 C and P2 B
    };
    const TCase cases[] = {
        {"metric, cm, hL per minute", 0, 1, 1, 1},
        {"imperial, inch, ft3 per hour", 1, 1, 2, 1},
        {"regional SI, mm, hL per day", 4, 2, 3, 1},
        {"a calculation system no list stands for", 7, 1, 0, 1},
        {"a time unit no list stands for", 1, 1, 7, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Operation mode and temperature unit 0; mass unit 0, totaliser unit 2.
        const double p0 = c.System * 100 + c.Length * 10;
        const double p2 = 2000 + c.Time * 100 + c.Volume * 10;
        SetSim(0, p0);
        SetSim(2, p2);
        InWindow([&] {
            ASSERT_NE(Y320(), nullptr);
            EXPECT_EQ(ItemValue(0, pdst_DigitB), c.Length) << "the length unit the device holds";
            EXPECT_EQ(ItemValue(0, pdst_DigitC), c.System);
            EXPECT_EQ(ItemValue(2, pdst_DigitB), c.Volume) << "the volume unit the device holds";
            EXPECT_EQ(ItemValue(2, pdst_DigitC), c.Time);
            EXPECT_EQ(ItemValue(304, pdst_DigitA), c.Volume) << "the flow unit shows the volume unit per time unit";
            EXPECT_FALSE(Window->IsSettingsChanged()) << "the read left nothing to send";

            ASSERT_NO_FATAL_FAILURE(ChooseNext("TemperatureCB"));
            EXPECT_EQ(ItemValue(0, pdst_DigitD), 1);
            EXPECT_TRUE(Window->IsSettingsChanged());
            ASSERT_NO_FATAL_FAILURE(Send());
        });
        EXPECT_EQ(SimValue(0), p0 + 1000) << "nothing but the temperature unit changed";
        EXPECT_EQ(SimValue(2), p2);
    }
}

// The range written from the Advanced page ("Output & PV range", "Write") is what the device keeps as the
// measured values assigned to 4 and 20 mA (P10 and P11): their fields on the Outputs page show what the device
// took, and nothing is left to send.
TEST_P(Y320ModelsE2ETest, TheRangeWrittenShowsInTheFieldsOfItsParameters)
{
    InWindow([&] {
        auto* upper = Child<QDoubleSpinBox>("UpperRangeValueSPE");
        auto* lower = Child<QDoubleSpinBox>("LowerRangeValueSPE");
        auto* p11 = Child<TMyPHSpinEditForDTM>("Assignment20mAValue");
        auto* p10 = Child<TMyPHSpinEditForDTM>("Assignment4mAValue");
        ASSERT_TRUE(upper && lower && p11 && p10);
        const double upperBefore = SimValue(11), lowerBefore = SimValue(10);
        ASSERT_NEAR(p11->ValueSpinEdit()->Value(), upperBefore, 1e-3);
        ASSERT_NEAR(p10->ValueSpinEdit()->Value(), lowerBefore, 1e-3);

        const double newUpper = upperBefore - 0.5, newLower = lowerBefore + 0.25;
        ShowPageOf(upper);
        TypeInto(upper, QString::number(newUpper, 'f', 3).replace('.', QLocale().decimalPoint()));
        QTest::keyClick(upper, Qt::Key_Tab);
        TypeInto(lower, QString::number(newLower, 'f', 3).replace('.', QLocale().decimalPoint()));
        QTest::keyClick(lower, Qt::Key_Tab);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QPushButton*>(QStringLiteral("WriteRangeGomb"))));
        EXPECT_NEAR(SimValue(11), newUpper, 1e-4) << "the device took the range";
        EXPECT_NEAR(SimValue(10), newLower, 1e-4);

        ShowPageOf(p11);
        EXPECT_NEAR(p11->ValueSpinEdit()->Value(), newUpper, 1e-3) << "P11 shows the upper range the device took";
        EXPECT_NEAR(p10->ValueSpinEdit()->Value(), newLower, 1e-3) << "P10 shows the lower range the device took";
        EXPECT_FALSE(Window->IsSettingsChanged()) << "the range written leaves nothing to send";
    });
}

// The sources of the third and fourth device variables (P30 A and P30 C): another choice in either list is
// marked to send, and the Send writes it and leaves the other source as it was.
TEST_P(Y320ModelsE2ETest, EachValueSourceChosenIsSent)
{
    for (const char* name : {"TVSourceValueSettingsCB", "QVSourceValueSettingsCB"}) {
        SCOPED_TRACE(name);
        const bool fourth = std::string(name) == "QVSourceValueSettingsCB";
        const double before = SimValue(30);
        double chosen = -1;
        InWindow([&] {
            const TParamDigitSType digit = fourth ? pdst_DigitC : pdst_DigitA;
            const double was = ItemValue(30, digit);
            ASSERT_NO_FATAL_FAILURE(ChooseNext(name));
            chosen = ItemValue(30, digit);
            EXPECT_NE(chosen, was) << "the list took the choice";
            EXPECT_TRUE(Window->IsSettingsChanged()) << "the choice is marked to send";
            ASSERT_NO_FATAL_FAILURE(Send());
            EXPECT_FALSE(Window->IsSettingsChanged());
        });
        const double other = fourth ? std::fmod(before, 100) : std::floor(before / 100);
        EXPECT_EQ(SimValue(30), fourth ? chosen * 100 + other : other * 100 + chosen)
            << "the device holds the source chosen and the other as it was";
    }
}

// On a device that measures flow, every flume of the list is shown as chosen once taken, and sent the device holds
// it: the Palmer-Bowlus sizes numbered 100 to 108, beyond the bottom shape's digit the flume number travels through,
// among them. Opened again, the window shows the flume the device holds.
TEST_P(Y320ModelsE2ETest, EveryFlumeChosenIsShownAndSentAsChosen)
{
    SetSim(1, 1014); // PV flow, SV distance
    for (const int flume : {104, 9, 121, 108}) {
        SCOPED_TRACE(flume);
        InWindow([&] {
            auto* row = Child<TMyPHComboBoxForDTM>("ParshallCsatorna");
            ASSERT_NE(row, nullptr);
            ShowPageOf(row);
            TValueComboBox* combo = row->ValueComboBox();
            ASSERT_TRUE(combo->isEnabled());
            int index = -1;
            for (int i = 0; i < combo->count(); ++i)
                if (combo->ItemValue(i) == QString::number(flume))
                    index = i;
            ASSERT_GE(index, 0);
            const QString name = combo->ItemDisplayText(index);
            combo->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            for (int keys = 0; keys < combo->count() && combo->currentIndex() != index; ++keys)
                QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(combo->currentIndex(), index) << "reached with the keys";
            QTest::keyClick(combo, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(combo->currentIndex() < 0 ? QString() : combo->ItemDisplayText(combo->currentIndex()), name)
                << "taken";
            EXPECT_EQ(ItemValue(340, pdst_NotSegmented), flume);
            ASSERT_NO_FATAL_FAILURE(Send());
            EXPECT_EQ(combo->currentIndex() < 0 ? QString() : combo->ItemDisplayText(combo->currentIndex()), name)
                << "sent";
        });
        EXPECT_EQ(int(SimValue(40)) % 1000, flume) << "the device holds the flume";
        InWindow([&] {
            TValueComboBox* combo = Child<TMyPHComboBoxForDTM>("ParshallCsatorna")->ValueComboBox();
            EXPECT_EQ(combo->GetCaptionValueInInteger(), flume) << "opened again";
        });
    }
}

// The flumes' pictures carry no words: the chosen flume's name stands under its picture in the language chosen.
// It follows the device's flume read at show, the user's choice and a switch of the language (which leaves
// nothing to send), and is gone with the picture. Sent, the device holds the flume, not its name.
TEST_P(Y320ModelsE2ETest, TheChosenFlumesNameStandsUnderItsPictureInTheLanguageChosen)
{
    SetSim(1, 1014); // PV flow, SV distance
    SetSim(40, 20);  // the circular weir
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    const auto speak = [&](Cardinal Locale) {
        ASSERT_TRUE(localizer->SetCurrentLocale(Locale));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QApplication::processEvents();
    };
    InWindow([&] {
        auto* row = Child<TMyPHComboBoxForDTM>("ParshallCsatorna");
        auto* name = Child<QLabel>("FlumeNameLabel");
        ASSERT_TRUE(row && name);
        ShowPageOf(row);
        TValueComboBox* combo = row->ValueComboBox();
        QLabel* picture = Y320()->FlowMeasFrm()->ParshaFlumeImage();
        const auto choose = [&](int Flume) {
            int index = -1;
            for (int i = 0; i < combo->count(); ++i)
                if (combo->ItemValue(i) == QString::number(Flume))
                    index = i;
            ShowPageOf(combo);
            combo->setFocus(Qt::TabFocusReason);
            for (int k = 0; k < 60 && combo->currentIndex() != index; ++k) {
                QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            }
            ASSERT_EQ(combo->currentIndex(), index);
            QTest::keyClick(combo, Qt::Key_Tab);
            QApplication::processEvents();
        };
        EXPECT_EQ(name->text(), QStringLiteral("Circular weir"));
        ASSERT_NO_FATAL_FAILURE(speak(0x0407));
        EXPECT_EQ(name->text(), QStringLiteral("Kreiswehr"));
        EXPECT_FALSE(Window->IsSettingsChanged()) << "the switch is no edit";
        ASSERT_NO_FATAL_FAILURE(choose(15));
        EXPECT_EQ(name->text(), QStringLiteral("Rechteckwehr ohne Seitenkontraktion (BAZIN)"));
        ASSERT_NO_FATAL_FAILURE(choose(104));
        EXPECT_EQ(name->text(), QStringLiteral("12\" Palmer-Bowlus (D/2)")) << "a size under the picture it shares";
        // The general formulas' names keep no "=" of their own in any language: the list parts caption and value
        // at the first one.
        ASSERT_NO_FATAL_FAILURE(choose(121));
        EXPECT_EQ(combo->GetCaptionValueInInteger(), 121);
        EXPECT_EQ(ItemValue(340, pdst_NotSegmented), 121);
        EXPECT_TRUE(picture->pixmap().isNull());
        EXPECT_EQ(name->text(), QString()) << "no picture, no caption";
        ASSERT_NO_FATAL_FAILURE(choose(9));
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_EQ(name->text(), QStringLiteral("Allgemeine PARSHALL-Rinne"));
        ASSERT_NO_FATAL_FAILURE(speak(0x040E));
        EXPECT_EQ(name->text(), QStringLiteral("Általános PARSHALL-csatorna"));
        ASSERT_NO_FATAL_FAILURE(speak(TKLocalizerOnFly::EnglishLocaleID));
        EXPECT_EQ(name->text(), QStringLiteral("General PARSHALL flume"));
        ASSERT_NO_FATAL_FAILURE(Send());
    });
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
    EXPECT_EQ(int(SimValue(40)) % 1000, 9) << "the device holds the flume chosen";
}

// The flow page's fields P46, P41 (P341) and P42 (P342) open with the method that uses them: P46 with flow
// measured, P41 and P42 each with the flumes and weirs whose formulas take them. One the method does not use
// is greyed as every other disabled field (it looked editable: the font of its value's validity painted over
// the disabled text colour), and takes no typing; each open one takes what the user types and the Send writes
// it to the device.
TEST_P(Y320ModelsE2ETest, TheFlowFieldsOpenForTheMethodsThatUseThemAndLookGreyedOtherwise)
{
    struct TCase
    {
        const char* Name;
        double Sources, Flume;    // P1 (PV and SV source) and P40 (the flume in its last digits)
        bool P46, P41, P42;       // open for editing
    };
    const TCase cases[] = {
        {"level measured", 1011, 0, false, false, false},
        {"flow over a maker's flume", 1014, 0, true, false, false},
        {"flow over the general Parshall flume", 1014, 9, true, false, true},
        {"flow over a Palmer-Bowlus D/2 flume", 1014, 10, true, true, false},
        {"flow over a rectangular Palmer-Bowlus flume", 1014, 12, true, true, true},
    };
    const struct
    {
        const char* Field;
        Byte Param;
        bool TCase::*Open;
        double Typed;
    } fields[] = {{"P46SPE", 46, &TCase::P46, 0.4}, {"P341SPE", 41, &TCase::P41, 0.75}, {"P342SPE", 42, &TCase::P42, 1.5}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetSim(1, c.Sources);
        SetSim(40, c.Flume);
        std::map<Byte, double> before;
        for (const auto& f : fields)
            before[f.Param] = SimValue(f.Param);
        bool sent = false;
        InWindow([&] {
            for (const auto& f : fields) {
                SCOPED_TRACE(f.Field);
                auto* row = Child<TMyPHSpinEditForDTM>(f.Field);
                ASSERT_NE(row, nullptr);
                ShowPageOf(row);
                QWidget* edit = row->ValueSpinEdit();
                const bool open = c.*(f.Open);
                EXPECT_EQ(edit->isEnabled(), open);
                // What the field paints: its number in the disabled text colour when greyed, else not.
                TTextPaintRecorder painted(edit->size());
                edit->render(&painted);
                const QColor greyed = edit->palette().color(QPalette::Disabled, QPalette::Text);
                EXPECT_EQ(greyed, QApplication::palette().color(QPalette::Disabled, QPalette::Text))
                    << "the greyed text of every other disabled field";
                int texts = 0;
                for (const TRecordedText& t : painted.Texts()) {
                    if (t.Text.trimmed().isEmpty())
                        continue;
                    ++texts;
                    if (open) {
                        EXPECT_NE(t.Color, greyed) << t.Text.toStdString() << " painted greyed";
                    } else {
                        EXPECT_EQ(t.Color, greyed) << t.Text.toStdString() << " painted as editable";
                    }
                }
                EXPECT_GT(texts, 0) << "the field paints its number";
                TypeInto(edit, QString::number(f.Typed).replace('.', QLocale().decimalPoint()));
                QTest::keyClick(edit, Qt::Key_Tab);
                QApplication::processEvents();
            }
            sent = Window->IsSettingsChanged();
            if (sent) {
                ASSERT_NO_FATAL_FAILURE(Send());
            }
        });
        EXPECT_EQ(sent, c.P46 || c.P41 || c.P42) << "typing into a greyed field changes nothing";
        for (const auto& f : fields)
            EXPECT_NEAR(SimValue(f.Param), c.*(f.Open) ? f.Typed : before[f.Param], 1e-4) << "P" << int(f.Param);
        // The next case starts from the device's first values.
        for (const auto& [param, value] : before)
            SetSim(param, value);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, Y320ModelsE2ETest,
                         ::testing::Values(TModel{"y320", 0x000320}, TModel{"yk320", 0x000321}),
                         [](const ::testing::TestParamInfo<TModel>& Info) { return std::string(Info.param.Family); });

} // namespace Y320ModelsE2ETestFile
