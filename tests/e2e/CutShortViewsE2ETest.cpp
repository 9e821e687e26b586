// What the programming windows tell after the device fell silent: a read cut short shows every value it brought on
// every view of it (the LP330's damping P20, read, on the Advanced "Output and PV" page, which the output's own
// read never reached), and a write cut short names each parameter with what became of it on the wire: "not sent"
// only where its request never went out, "no answer" where it went out unanswered.
#include "FamilyWindowE2ETest.h"

#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"
#include "support/FieldSweep.h"

#include <QPushButton>

namespace CutShortViewsE2ETestFile {

namespace {

struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
};

class TCutShortE2ETest : public TFamilyWindowE2ETest
{
protected:
    void TearDown() override
    {
        WithSims([&] { Sim->OnCommand = nullptr; });
        TFamilyWindowE2ETest::TearDown();
    }
    // The device falls silent once it has answered Stop (the command and its first data byte).
    void CutAfterAnswering(Word Command, int First)
    {
        WithSims([&] {
            Sim->OnCommand = [this, Command, First](Word Asked, const QByteArray& Data, TSimHartResult&) {
                if (Asked == Command && !Data.isEmpty() && int(Byte(Data.at(0))) == First)
                    Sim->CutAfter(0);
                return false;
            };
        });
    }
    void Answering()
    {
        WithSims([&] {
            Sim->OnCommand = nullptr;
            Sim->CutAfter(-1);
        });
    }
};

class LP330CutReadE2ETest : public TCutShortE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("lp330", 0x000332)); }
};

} // namespace

// The LP330's read at the window's opening stops after P23: the damping P20 was read (3 s, step 1 of the
// family's list), the output's information (command 15) never. "Output and PV" shows the 3 s the list shows, one
// value on both views, where it showed "-"; what the page shows of the output's own information stays "-".
TEST_F(LP330CutReadE2ETest, TheOutputPageShowsTheDampingTheReadBrought)
{
    CutAfterAnswering(131, 23);
    FamilyWindowE2E::DeclineTheBoxesOfACutRead(Dialogs);
    InWindow([&] {
        Dialogs.Clear();
        Dialogs.AnswerOthersWith({});
        Answering();
        const TParameterItem* damping = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(20);
        ASSERT_NE(damping, nullptr);
        ASSERT_FALSE(damping->ValueNotRead());
        EXPECT_EQ(damping->Value(), 1.0F) << "step 1: 3 s";
        EXPECT_TRUE(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(30)->ValueNotRead());
        auto* field = Child<TMyDoubleSpinBox>("DampingSPE");
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->ShowsNoValue()) << field->text().toStdString();
        EXPECT_EQ(field->value(), 3.0);
        auto* upper = Child<TMyDoubleSpinBox>("UpperRangeValueSPE");
        ASSERT_NE(upper, nullptr);
        EXPECT_TRUE(upper->ShowsNoValue()) << "the range was never read";
    });
}

namespace {

class CutWriteOutcomeE2ETest : public TCutShortE2ETest,
                               public ::testing::WithParamInterface<std::tuple<TFamily, bool>>
{
protected:
    void SetUp() override
    {
        const TFamily& family = std::get<0>(GetParam());
        ASSERT_NO_FATAL_FAILURE(StartFamily(family.Name, family.DeviceId));
    }

    // P04 edited on its page as the user edits it, then sent while the device falls silent: from the Send's first
    // request on, or AtTheWrite, at the write request of P04 (the requests before it answered). Returns whether the
    // write of P04 went out over the line; Told gets the messages shown.
    bool SendP04(bool AtTheWrite, QString& Told)
    {
        std::optional<FieldSweep::TField> p04;
        for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(Window))
            if (field.Parameter == 4 && field.Kind == FieldSweep::fkNumber) {
                p04 = field;
                break;
            }
        EXPECT_TRUE(p04) << "a field of P04";
        if (!p04)
            return false;
        ShowPageOf(p04->Widget);
        FieldSweep::TEdit edit;
        QString why;
        EXPECT_TRUE(FieldSweep::NewValue(*p04, 0, false, edit, why)) << why.toStdString();
        FieldSweep::Enter(*p04, edit);
        EXPECT_TRUE(Window->IsSettingsChanged());
        bool sent = false;
        WithSims([&] {
            if (!AtTheWrite) {
                Sim->CutAfter(0);
                return;
            }
            Sim->OnCommand = [this, &sent](Word Command, const QByteArray& Data, TSimHartResult& Result) {
                if (Command != 132 || Data.isEmpty() || Byte(Data.at(0)) != 4)
                    return false;
                sent = true;
                Result.NoAnswer = true;
                Sim->CutAfter(0);
                return true;
            };
        });
        FamilyWindowE2E::DeclineTheBoxesOfACutRead(Dialogs);
        Dialogs.AnswerMessage(mrYes);
        Click(Child<QPushButton>("MentesGomb"));
        WithSims([&] {
            for (const auto& [command, data] : Sim->LostRequests())
                sent = sent || (command == 132 && !data.isEmpty() && Byte(data.at(0)) == 4);
        });
        Told = Dialogs.MessageTexts().join(QLatin1Char('\n'));
        Dialogs.Clear();
        Dialogs.AnswerOthersWith({});
        Answering();
        return sent;
    }
};

} // namespace

// P04 sent while the device falls silent at one of two points (the table crosses them with the families): as the
// Send starts, its first request (the remote mode's entry) goes unanswered and the write of P04 never goes out, as
// the line shows, so P04 is named "not sent", which is true; at the write of P04, its request goes out and gets no
// answer, so P04 is named with that reason, "no answer" (it was named bare, as if the device had taken or refused
// something). Either way the outcome line names the reason as the status line does, the device keeps its value and
// the edit stays to be sent.
TEST_P(CutWriteOutcomeE2ETest, AWriteCutShortNamesP04AsTheLineShowsIt)
{
    const bool atTheWrite = std::get<1>(GetParam());
    const char* const named = atTheWrite ? "P04 (no answer)" : "P04 (not sent)";
    {
        InWindow([&] {
            const double before = SimValue(4);
            QString told;
            EXPECT_EQ(SendP04(atTheWrite, told), atTheWrite) << "the write of P04 on the wire";
            EXPECT_EQ(SimValue(4), before);
            EXPECT_TRUE(told.contains(QLatin1String(named))) << told.toStdString();
            const QString outcome = Window->OutcomeLine()->text();
            EXPECT_TRUE(outcome.contains(QLatin1String("No answer!"))) << outcome.toStdString();
            EXPECT_TRUE(outcome.contains(QLatin1String(named))) << outcome.toStdString();
            EXPECT_TRUE(Window->UnsentParameterEdits().count(4));
            Dialogs.AnswerMessage(mrNo);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, CutWriteOutcomeE2ETest,
    ::testing::Combine(::testing::Values(TFamily{"ln330", 0x000331}, TFamily{"lp330", 0x000332},
                                         TFamily{"y310", 0x000310}, TFamily{"y320", 0x000320},
                                         TFamily{"yk320", 0x000321}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<TFamily, bool>>& Info) {
        return std::string(std::get<0>(Info.param).Name) + (std::get<1>(Info.param) ? "_at_the_write" : "_at_the_send");
    });

} // namespace CutShortViewsE2ETestFile
