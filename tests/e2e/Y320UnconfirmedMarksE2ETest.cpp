// The state pictures of the Y320's and YK320's Basic pages after a "Send" that did not run through: the user types
// new values into fields of three parameters, sends them, and the write ends early in each way a write can (the
// device falls silent at the first, a middle or the last of them, refuses one and the user goes on or cancels, the
// port goes). Every field bound to one of those parameters is then compared with what the simulated device holds:
// a value the device took shows as the device's, one it did not take shows as changed - never as the device's.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyStateImage.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "support/FieldSweep.h"

#include <QPushButton>

#include <atomic>
#include <cmath>

namespace Y320UnconfirmedMarksE2ETestFile {

namespace {

struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
};

// How the write ends. The parameters are written in the order of their numbers; At is the index of the edited
// parameter whose write request meets the fault.
enum TEnd { teSilent, teRefusedGoneOn, teRefusedCancelled, tePortLost };

struct TCase
{
    const char* Name;
    TFamily Family;
    TEnd End;
    int At;
};

void PrintTo(const TCase& Case, std::ostream* Os)
{
    *Os << Case.Name;
}

// The fields of the Outputs page the tester used (20 mA, then 4 mA), and the level descent rate of the
// measurement optimisation page: two parameters the universal range command reads too and one of the maker's own.
constexpr int Edited[] = {10, 11, 27};

class Y320UnconfirmedMarksE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family.Name, GetParam().Family.DeviceId));
        // A silent device is given up soon.
        Com->SetWaitTimeout(100);
    }
    void TearDown() override
    {
        WithSims([&] {
            Sim->OnCommand = nullptr;
            Sim->CutAfter(-1);
        });
        TFamilyWindowE2ETest::TearDown();
    }

    // The state a row's picture shows, by the window's own picture list.
    static QString Mark(const TMyBaseControlWithPHForDTM* Row) { return FamilyWindowE2E::StateMarkOf(Row); }

    // The Basic-page field of the parameter that a user types a number into.
    std::optional<FieldSweep::TField> FieldOf(int Number)
    {
        for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(Window))
            if (field.Parameter == Number && field.Kind == FieldSweep::fkNumber && FieldSweep::BoundItemOf(field.Widget)
                && dynamic_cast<TMyBaseControlWithPHForDTM*>(field.Widget->parentWidget()))
                return field;
        return std::nullopt;
    }

    // The fault, set on the device before "Send": it meets the write request of parameter Number.
    void FaultAt(int Number)
    {
        WithSims([&] {
            Sim->OnCommand = [this, Number](Word Command, const QByteArray& Data, TSimHartResult& Result) {
                if (Command != 132 || Data.isEmpty() || Byte(Data.at(0)) != Number)
                    return false;
                switch (GetParam().End) {
                case teSilent:
                    Result.NoAnswer = true;
                    Sim->CutAfter(0);
                    return true;
                case tePortLost:
                    Result.NoAnswer = true;
                    Sim->CutAfter(0);
                    Hit = true;
                    return true;
                case teRefusedGoneOn:
                case teRefusedCancelled: Result.ResponseCode = TSimHartDevice::rcInvalidSelection; return true;
                }
                return false;
            };
        });
    }

    // The boxes of the write: a refusal goes on (Ignore) or is cancelled as the case says; any other box is
    // declined (Cancel, else No, else OK).
    void AnswerTheBoxes()
    {
        const bool goOn = GetParam().End == teRefusedGoneOn || GetParam().At >= 4;
        Dialogs.AnswerOthersWith({[goOn](const TMessageDlgRequest& Request) {
                                      if (goOn && Request.Buttons.Contains(mbIgnore))
                                          return mrIgnore;
                                      for (const auto& [button, result] : {std::pair{mbCancel, mrCancel},
                                                                           std::pair{mbNo, mrNo}, std::pair{mbOK, mrOk}})
                                          if (Request.Buttons.Contains(button))
                                              return result;
                                      return mrOk;
                                  },
                                  {},
                                  {}});
    }

    std::atomic<bool> Hit{false};
};

} // namespace

TEST_P(Y320UnconfirmedMarksE2ETest, AValueTheDeviceDidNotTakeShowsAsChangedOnEveryFieldOfIt)
{
    const TCase& run = GetParam();
    InWindow([&] {
        // The new values, typed as the user types them.
        std::map<int, double> typed;
        for (int number : Edited) {
            const std::optional<FieldSweep::TField> field = FieldOf(number);
            ASSERT_TRUE(field) << "a Basic-page field of P" << number;
            FieldSweep::TEdit edit;
            QString why;
            ASSERT_TRUE(FieldSweep::NewValue(*field, 0, false, edit, why)) << why.toStdString();
            ShowPageOf(field->Widget);
            FieldSweep::Enter(*field, edit);
            typed[number] = edit.Number;
        }
        ASSERT_TRUE(Window->IsSettingsChanged());
        std::map<int, double> before;
        for (int number : Edited)
            before[number] = SimValue(Byte(number));

        FaultAt(Edited[run.At]);
        AnswerTheBoxes();
        Dialogs.AnswerMessage(mrYes);
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(send && send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        if (run.End == tePortLost) {
            ASSERT_TRUE(WaitFor([&] { return Hit.load(); }));
            Host.Vanish();
        }
        ASSERT_TRUE(WaitFor([&] { return WaitIdle() && Window->isEnabled(); }));
        ASSERT_TRUE(Settle());

        // What the device keeps of each edit, and the picture of every Basic-page field of that parameter. A device
        // left in its remote mode keeps nothing it took since it entered it.
        bool session = false;
        WithSims([&] { session = Sim->RemoteMode() != 0; });
        std::set<int> taken;
        for (int number : Edited) {
            const double held = SimValue(Byte(number));
            if (std::abs(held - typed[number]) < 1e-4 && !session) {
                taken.insert(number);
            } else if (!session) {
                EXPECT_NEAR(held, before[number], 1e-4) << "P" << number << " holds neither its value nor the typed one";
            }
        }
        EXPECT_LT(taken.size(), std::size(Edited)) << "the write ran through";
        if (run.End == teRefusedGoneOn) {
            EXPECT_EQ(taken.size(), std::size(Edited) - 1) << "the device takes the other two";
        }
        int checked = 0;
        for (QWidget* widget : Window->findChildren<QWidget*>()) {
            // The rows have no meta-object of their own.
            const auto* row = dynamic_cast<const TMyBaseControlWithPHForDTM*>(widget);
            const TBaseParamItem* item = row ? row->ParameterItem() : nullptr;
            if (!item || !row->StateImageList() || !std::count(std::begin(Edited), std::end(Edited),
                                                                item->ParameterNumberID()))
                continue;
            ++checked;
            const int number = item->ParameterNumberID();
            EXPECT_EQ(Mark(row), QLatin1String(taken.count(number) ? "valid" : "changed"))
                << row->objectName().toStdString() << " (P" << number << ")";
        }
        EXPECT_GE(checked, int(std::size(Edited)));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Families, Y320UnconfirmedMarksE2ETest,
    ::testing::Values(TCase{"Y320SilentAtTheFirst", {"y320", 0x000320}, teSilent, 0},
                      TCase{"Y320SilentAtAMiddleOne", {"y320", 0x000320}, teSilent, 1},
                      TCase{"Y320SilentAtTheLast", {"y320", 0x000320}, teSilent, 2},
                      TCase{"Y320RefusedAndGoneOn", {"y320", 0x000320}, teRefusedGoneOn, 1},
                      TCase{"Y320RefusedAndCancelled", {"y320", 0x000320}, teRefusedCancelled, 1},
                      TCase{"Y320PortLost", {"y320", 0x000320}, tePortLost, 1},
                      TCase{"YK320SilentAtTheFirst", {"yk320", 0x000321}, teSilent, 0},
                      TCase{"YK320SilentAtTheLast", {"yk320", 0x000321}, teSilent, 2},
                      TCase{"YK320RefusedAndCancelled", {"yk320", 0x000321}, teRefusedCancelled, 0},
                      TCase{"YK320PortLost", {"yk320", 0x000321}, tePortLost, 0}),
    [](const ::testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

} // namespace Y320UnconfirmedMarksE2ETestFile
