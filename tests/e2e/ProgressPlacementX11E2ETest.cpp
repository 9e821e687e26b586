// A progress window is placed over the window at work and shown at each work's start, and hidden at its end;
// the user clicks its Cancel as it comes up. On a display with a real window manager, which frames the window and
// forgets the frame while it is hidden, it must come up where the program placed it and stay there: a progress
// that moved by its title bar a moment after it showed took the press meant for its Cancel on the bare window.
#include "platform/ui/OwnerPlacement.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "service/ui/BaseCalWinForms.h"
#include "support/TestSupport.h"
#include "support/XSession.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <ostream>
#include <string>

namespace {

struct TProgressKind
{
    const char* Name;
    std::function<TForm*(TForm* Owner)> Create;
    // Places the progress over its owner as a work's start does, and shows it.
    std::function<void(TForm* Progress, TForm* Owner)> PlaceAndShow;
};

void PrintTo(const TProgressKind& Kind, std::ostream* Out)
{
    *Out << Kind.Name;
}

const TProgressKind Kinds[] = {
    {"DeviceAccess", [](TForm* Owner) -> TForm* { return Create<TDeviceHozzaferesForm>(Owner); },
     [](TForm* Progress, TForm* Owner) {
         auto* progress = static_cast<TDeviceHozzaferesForm*>(Progress);
         progress->SetCancelAbortGombVisible(true);
         progress->FormRepozToOwnerFormPoz(Owner, fp_Center);
         progress->Show();
     }},
    {"Calibration", [](TForm* Owner) -> TForm* { return Create<TCalWinProgressForm>(Owner); },
     [](TForm* Progress, TForm* Owner) {
         auto* progress = static_cast<TCalWinProgressForm*>(Progress);
         progress->SetCancelAbortGombVisible(true);
         progress->CentreOver(Owner);
         progress->Show();
     }},
};

std::string Text(const QPoint& At)
{
    return std::to_string(At.x()) + "," + std::to_string(At.y());
}

class ProgressPlacementX11E2ETest : public ::testing::TestWithParam<TProgressKind>
{
};

} // namespace

TEST_P(ProgressPlacementX11E2ETest, EachWorksProgressComesUpWhereItWasPlacedAndStays)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    TOwnedPtr<TForm> owner = CreateOwned<TForm>(nullptr);
    owner->resize(700, 500);
    MoveOuterTo(owner.get(), QPoint(400, 300));
    owner->Show();
    ASSERT_TRUE(WaitUntil([&] { return WindowOnScreen(owner->internalWinId()).Viewable; }));
    TForm* progress = GetParam().Create(owner.get());
    // The first work, and those after it, each once the window manager has let the hidden progress go and the
    // program has seen that.
    for (int work = 0; work < 4; ++work) {
        GetParam().PlaceAndShow(progress, owner.get());
        const QPoint placed = progress->mapToGlobal(QPoint(0, 0));
        // The window manager has framed and mapped it: it stands where it will stay.
        ASSERT_TRUE(WaitUntil([&] { return WindowOnScreen(progress->internalWinId()).Viewable; })) << work;
        EXPECT_EQ(Text(WindowOnScreen(progress->internalWinId()).Area.topLeft()), Text(placed))
            << "work " << work << ": the progress moved after it came up";
        progress->Hide();
        ASSERT_TRUE(WaitUntil([&] {
            const TScreenArea seen = WindowOnScreen(progress->internalWinId());
            return !seen.Viewable && seen.Area.topLeft() == progress->mapToGlobal(QPoint(0, 0));
        })) << work;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProgressPlacementX11E2ETest, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<TProgressKind>& Info) {
                             return std::string(Info.param.Name);
                         });
