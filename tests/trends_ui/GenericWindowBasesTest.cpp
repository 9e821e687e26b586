// The window bases of the per-device windows: the measuring window's layers (caption, placement, boxes,
// error display, polling indicator, values, and its status-window messages to the device object), the
// status window base (caption, refresh, closing) and the calibration window base (its modal life).
#include "support/TestSupport.h"
#include "trends/ui/GenDeviceStatusANDErrorForms.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "trends/ui/GenericCalWForms.h"
#include "trends/ui/GenericMeasWForms.h"
#include "trends/ui/HARTGenTrendWinForms.h"

#include "drivers/DevGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"
#include "platform/ui/Messages.h"
#include "support/ScriptedDialogs.h"

#include "platform_ui/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStringList>

namespace {

// Gives the engine one fixed identity that the caption and device box tests compare against. The
// windows print the numbers in hexadecimal: factory 151 is 0x97 and type 3 is 03, so captions read
// [97.03.0A0B0C], while the device box pads both to four digits, 0097 and 0003. Changing a number
// here means changing those expected texts too.
void Identify(THART_Generic* Driver)
{
    TDevice identity;
    identity.DevFactID = 151;
    identity.DevTypeID = 3;
    identity.DevID = 0x0A0B0C;
    identity.DevHARTType = 5;
    Driver->SetDeviceIDData(identity);
    Driver->SetTag(QStringLiteral("TANK1"));
    Driver->SetDescriptor(QStringLiteral("LEVEL"));
}

// A device object that records the messages its windows send and answers whether its status window shows.
class TMessageLogDevice : public TDev_HartGeneric
{
public:
    using TDev_HartGeneric::TDev_HartGeneric;

    // Decides whether the measuring window offers its status check box at all; a test must set the
    // flag before the window asks.
    bool IsDeviceHasStatusWindow() const override { return HasStatusWindow; }
    // Logs each message as "number/WParam" before acting on it, so the order of the log is the
    // order of sending. LParam is not recorded and the base class is not called, so no real status
    // window is ever made here.
    std::intptr_t Perform(Cardinal Msg, std::uintptr_t WParam, std::intptr_t LParam) override
    {
        Sent << QStringLiteral("%1/%2").arg(Msg).arg(WParam);
        // Show (WParam 1) sets the flag unless refusal is switched on; another WParam clears it.
        // The result of this message is 0 either way, so a sender learns the outcome only by
        // asking with the is-showing message.
        if (Msg == WM_DEVICE_STATUSWIN_SHOWHIDE)
            StatusShowing = WParam == 1 && !RefuseStatusWindow;
        // The conditional operator binds last, so 1 comes back only for the is-showing question
        // while the flag is set.
        return Msg == WM_DEVICE_STATUSWIN_ISSHOWING && StatusShowing ? 1 : 0;
    }

    QStringList Sent;
    bool HasStatusWindow = true;
    bool StatusShowing = false;
    // Makes a show request leave StatusShowing false, which plays a device that cannot create its
    // window.
    bool RefuseStatusWindow = false;
};

// Counts the redraws of the error display.
class TCountingMeasWForm : public THARTGenericMeasWForm
{
public:
    using THARTGenericMeasWForm::THARTGenericMeasWForm;
    // Counts first and then forwards to the base, so the colour really changes and the tests can
    // check both the colour and the number of redraws.
    void DeviceErrorModeRefresh(bool error_on) override
    {
        ++ErrorRedraws;
        THARTGenericMeasWForm::DeviceErrorModeRefresh(error_on);
    }
    int ErrorRedraws = 0;
};

class GenericMeasWFormTest : public ::testing::Test
{
protected:
    // A new engine with the known identity for every test, so measured values set in one test
    // cannot reach the next.
    void SetUp() override
    {
        Driver.reset(Create<THART_Generic>(nullptr));
        Identify(Driver.get());
    }
    // Node 2, device number 5, left 30, top 40. The caller takes the window into a TOwnedPtr local
    // to the test body, so it goes before the fixture's Driver, which is its owner.
    TCountingMeasWForm* MakeWindow() { return Create<TCountingMeasWForm>(Driver.get(), 2, 5, 30, 40, 0, 0); }

    TOwnedPtr<THART_Generic> Driver;
};

} // namespace

TEST_F(GenericMeasWFormTest, CaptionPlacementAndDeviceBox)
{
    TOwnedPtr<TCountingMeasWForm> window(MakeWindow());
    EXPECT_EQ(window->Caption(), "Node [02] - [97.03.0A0B0C] TANK1");
    EXPECT_EQ(window->MyConnetedID().MyNodeID, 2);
    EXPECT_EQ(window->MyConnetedID().MyDevID, 5);
    // The constructor gets the engine but no device object; the handle stays null until
    // SetMyDevHandleID.
    EXPECT_EQ(window->MyConnetedID().MyDevHandleID, nullptr);
    // Its top at the given top, its left shifted by the given left; the designed size stays.
    EXPECT_EQ(window->y(), 40);
    EXPECT_EQ(window->x(), 30);
    EXPECT_EQ(window->height(), 267);
    EXPECT_FALSE(window->DeviceInfoBoxOn());
    EXPECT_FALSE(window->DevieStatusANDErrorBoxOn());
    EXPECT_FALSE(window->RelayBoxOn());

    window->Show();
    // isHidden() tells whether the box itself was hidden, so it can be true although its window is
    // now shown.
    EXPECT_TRUE(window->DeviceGroupBox()->isHidden());
    EXPECT_TRUE(window->RelayGroupBox()->isHidden());
    // The user ticks "Show Device info window": the group shows the device's identity.
    window->DeviceInfoCheckBox()->click();
    EXPECT_TRUE(window->DeviceInfoBoxOn());
    EXPECT_FALSE(window->DeviceGroupBox()->isHidden());
    EXPECT_EQ(window->DeviceIDStaticText()->text(), "0A0B0C");
    EXPECT_EQ(window->FactoryIDStaticText()->text(), "0097");
    EXPECT_EQ(window->DeviceTypeStaticText()->text(), "0003");
    EXPECT_EQ(window->TagStaticText()->text(), "TANK1");
    EXPECT_EQ(window->DescriptorStaticText()->text(), "LEVEL");
    // The opposite direction to the click: switching the box off from code must also untick the
    // check box.
    window->SetDeviceInfoBoxOn(false);
    EXPECT_TRUE(window->DeviceGroupBox()->isHidden());
    EXPECT_FALSE(window->DeviceInfoCheckBox()->isChecked());

    window->SetDevieStatusANDErrorBoxOn(true);
    EXPECT_TRUE(window->DeviceErrorBoxOn());
    EXPECT_TRUE(window->DevieStatusBoxOn());
    // The combined property was true with both boxes on; switching off the error box alone is
    // enough to make it false.
    window->SetDeviceErrorBoxOn(false);
    EXPECT_FALSE(window->DevieStatusANDErrorBoxOn());

    window->SetRelayBoxOn(true);
    EXPECT_FALSE(window->RelayGroupBox()->isHidden());
}

TEST_F(GenericMeasWFormTest, ValuesFromTheMeasurementBlockOnEveryCall)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    TOwnedPtr<TCountingMeasWForm> window(MakeWindow());
    THART_GenericMeasBlock* block = Driver->MeasBlock();
    block->BeginUpdate();
    block->SetPV(1.23456f);
    block->SetPVUnit(QStringLiteral("m"));
    block->SetCurrent(12.5f);
    block->SetPercent(53.25f);
    block->SetSV(-2.5f);
    block->SetSVUnit(QStringLiteral("m3"));
    block->SetTV(21.0f);
    block->SetTVUnit(QStringLiteral("degC"));
    block->SetQV(0.0f);
    block->EndUpdate();

    // The whole part is the day and the fraction the time: .5 is noon, and 3 h 4 min 5 s is 11045
    // of the day's 86400 seconds, giving 15:04:05.
    TScopedClock clock([] { return 46000.5 + (3 * 3600 + 4 * 60 + 5) / 86400.0; });
    window->UpdateMeasValueInWindow();
    EXPECT_EQ(window->LastUpdateStaticText()->text(), "15:04:05");
    // Variables are shown with three decimals, so 1.23456 rounds to 1.235; current and percent get
    // two.
    EXPECT_EQ(window->PrimaryValueStaticText()->text(), "1.235 m");
    EXPECT_EQ(window->CurrentValueStaticText()->text(), "12.50 mA, 53.25 %");
    EXPECT_EQ(window->SecondaryValueStaticText()->text(), "-2.500 m3");
    EXPECT_EQ(window->TVStaticText()->text(), "21.000 degC");
    // No unit was set for QV, so the text ends in the space that separates number and unit.
    EXPECT_EQ(window->QVStaticText()->text(), "0.000 ");

    // Whatever the polling state: an invalid block is shown as it stands.
    window->RefreshPollingState(TPollingState::NoAnswer);
    block->SetPV(7.0f);
    window->UpdateMeasValueInWindow();
    EXPECT_EQ(window->PrimaryValueStaticText()->text(), "7.000 m");
}

TEST_F(GenericMeasWFormTest, ErrorDisplayRedrawsOnlyOnAChange)
{
    TOwnedPtr<TCountingMeasWForm> window(MakeWindow());
    EXPECT_EQ(window->MeasurementsColor(), clBtnFace);
    window->SetDeviceErrorModeOn(true);
    EXPECT_EQ(window->MeasurementsColor(), clRed);
    // The count is exactly 1, so nothing was counted while the window was being created.
    EXPECT_EQ(window->ErrorRedraws, 1);
    window->SetDeviceErrorModeOn(true);
    EXPECT_EQ(window->ErrorRedraws, 1);

    // The text alone is change enough: the mode stays on, yet the count goes from 1 to 2.
    window->SetDeviceErrorMsg(QStringLiteral("No answer"));
    EXPECT_EQ(window->ErrorRedraws, 2);
    // The same mode and text: nothing to redraw.
    window->SetDeviceErrorModeAndRefresh(true, QStringLiteral("No answer"));
    EXPECT_EQ(window->ErrorRedraws, 2);
    // Both change: one redraw.
    window->SetDeviceErrorModeAndRefresh(false, QString());
    EXPECT_EQ(window->ErrorRedraws, 3);
    EXPECT_FALSE(window->DeviceErrorModeOn());
    EXPECT_TRUE(window->DeviceErrorMsg().isEmpty());
    EXPECT_EQ(window->MeasurementsColor(), clBtnFace);
}

TEST_F(GenericMeasWFormTest, PollingIndicatorColours)
{
    TOwnedPtr<TCountingMeasWForm> window(MakeWindow());
    // 4, 12 and -1 stand for states without a colour of their own; they must give clNone and not
    // keep the previous colour.
    const std::pair<Integer, TColor> cases[] = {{1, clYellow}, {2, clGreen}, {3, clLime},  {5, clRed},
                                                {6, clRed},    {4, clNone},  {12, clNone}, {-1, clNone}};
    for (const auto& [state, colour] : cases) {
        // Going back to one state first keeps a case from passing on the colour left by its
        // neighbour: 5 and 6 are both red, and the last three all give clNone.
        window->RefreshPollingState(TPollingState::Answered);
        window->RefreshPollingState(TPollingState(state));
        EXPECT_EQ(window->PollingLedColor(), colour) << state;
    }
}

TEST_F(GenericMeasWFormTest, TheStatusWindowToggleShowsOnlyForADeviceThatHasOne)
{
    for (const bool has : {false, true}) {
        TOwnedPtr<TCountingMeasWForm> window(MakeWindow());
        TOwnedPtr<TMessageLogDevice> device(Create<TMessageLogDevice>(nullptr, 2, 5));
        device->HasStatusWindow = has;
        window->SetMyDevHandleID(device.get());
        // Called for its side effect: it asks the device object and shows or hides the check box
        // accordingly.
        window->GetDeviceStatusWinOn();
        EXPECT_EQ(!window->DeviceStatusCheckBox()->isHidden(), has) << has;
    }
}

TEST_F(GenericMeasWFormTest, StatusWindowToggleTalksToTheDeviceObject)
{
    TOwnedPtr<TCountingMeasWForm> window(MakeWindow());
    TOwnedPtr<TMessageLogDevice> device(Create<TMessageLogDevice>(nullptr, 2, 5));

    // No device object known yet: nothing is sent, the box still follows.
    window->SetDeviceStatusWinOn(true);
    // Must be checked before the next line, because reading DeviceStatusWinOn() without a device
    // object gives false and also unticks the box.
    EXPECT_TRUE(window->DeviceStatusCheckBox()->isChecked());
    EXPECT_FALSE(window->DeviceStatusWinOn());
    EXPECT_FALSE(window->DeviceStatusCheckBox()->isChecked());
    EXPECT_TRUE(device->Sent.isEmpty());

    window->SetMyDevHandleID(device.get());
    EXPECT_EQ(window->MyConnetedID().MyDevHandleID, device.get());
    // The user ticks the box: the device object is asked to show its status window, and the box shows
    // its answer.
    window->DeviceStatusCheckBox()->click();
    // One click sends two messages: show with WParam 1, then the is-showing question. The tick
    // that remains comes from the answer.
    EXPECT_EQ(device->Sent, (QStringList{QStringLiteral("99545/1"), QStringLiteral("99546/0")}));
    EXPECT_TRUE(window->DeviceStatusCheckBox()->isChecked());
    EXPECT_TRUE(window->DeviceStatusWinOn());

    // The status window went away on its own: the next question clears the box.
    device->StatusShowing = false;
    window->GetDeviceStatusWinOn();
    EXPECT_FALSE(window->DeviceStatusCheckBox()->isChecked());

    window->DeviceStatusCheckBox()->click();
    EXPECT_TRUE(device->StatusShowing);
    window->DeviceStatusCheckBox()->click();
    EXPECT_FALSE(device->StatusShowing);
    EXPECT_FALSE(window->DeviceStatusCheckBox()->isChecked());
    // Four messages came before: two from the first click, one from reading DeviceStatusWinOn()
    // and one from GetDeviceStatusWinOn(). Clearing the box from code therefore sent no hide
    // request, or the entries from index 4 on would be shifted.
    EXPECT_EQ(device->Sent.mid(4), (QStringList{QStringLiteral("99545/1"), QStringLiteral("99546/0"),
                                                QStringLiteral("99545/0"), QStringLiteral("99546/0")}));

    // A device object that cannot make its status window: the box does not claim one is open.
    device->RefuseStatusWindow = true;
    window->DeviceStatusCheckBox()->click();
    EXPECT_FALSE(window->DeviceStatusCheckBox()->isChecked());

    // Shown again, the window asks afresh (the status window may have closed meanwhile).
    device->RefuseStatusWindow = false;
    window->SetDeviceStatusWinOn(true);
    window->Hide();
    // The flag changes while the window is hidden, so only a fresh question on Show() can find it
    // out.
    device->StatusShowing = false;
    window->Show();
    EXPECT_FALSE(window->DeviceStatusCheckBox()->isChecked());
}

TEST(GenericDeviceWindowsTest, TheGenericDeviceObjectMakesAndFreesTheUniversalMeasuringAndTrendWindows)
{
    // Has to come before the device object is asked for windows, since it registers what makes
    // them; the last line of the test takes the registration out again.
    RegisterGenericDeviceWindows();
    TOwnedPtr<TDev_HartGeneric> device(Create<TDev_HartGeneric>(nullptr, 3, 1));
    auto* meas = dynamic_cast<THARTGenericMeasWForm*>(device->ShowDevMeasWin(5, 6, 0, 0));
    ASSERT_NE(meas, nullptr);
    // The window's owner is the HART engine, while its handle points to the device object; the two
    // links are separate.
    EXPECT_EQ(meas->Owner(), device->DeviceHARTEngine());
    EXPECT_EQ(meas->MyConnetedID().MyDevHandleID, device.get());
    EXPECT_EQ(meas->MyConnetedID().MyNodeID, 3);
    EXPECT_EQ(meas->MyConnetedID().MyDevID, 1);
    // Its trend window is the generic HART one; both go with the device object.
    auto* trend = dynamic_cast<THARTGenTrendWindow*>(device->ShowDevTrendWin());
    ASSERT_NE(trend, nullptr);
    // A QPointer turns null when its widget is destroyed, so it can be tested after the reset,
    // when the raw pointers dangle.
    QPointer<QWidget> alive(meas);
    QPointer<QWidget> trendAlive(trend);
    device.reset();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(trendAlive);
    UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
}

// ---------------------------------------------------------------------------------------------------------
namespace {

// Logs the calls the base form makes to its virtual methods. Only the error word of the pair is
// written, in decimal, and a bool appears as 1 or 0.
class TTestStatusForm : public TGenDeviceStatusANDErrorForm
{
public:
    using TGenDeviceStatusANDErrorForm::TGenDeviceStatusANDErrorForm;
    void RefreshDeviceErrorAndStatus() override { Log << QStringLiteral("words %1").arg(DeviceErrorAndStatus().error); }
    void RefreshEnabledChanged(bool Value) override { Log << QStringLiteral("enabled %1").arg(Value); }
    void InitStatusWindow() override { Log << QStringLiteral("init"); }
    QStringList Log;
};

} // namespace

TEST(GenDeviceStatusANDErrorFormTest, CaptionNamesTheDevice)
{
    TOwnedPtr<TDev_HartGeneric> device(Create<TDev_HartGeneric>(nullptr, 3, 1));
    Identify(device->DeviceHARTEngine());
    TOwnedPtr<TTestStatusForm> owned(Create<TTestStatusForm>(device.get(), 3, 1));
    EXPECT_EQ(owned->Caption(), "Device Status... ( Node [03] - [97.03.0A0B0C] )");
    // Both calls reached the overrides, so they come after construction: inside a base constructor
    // a virtual call would not get to this class.
    EXPECT_EQ(owned->Log, (QStringList{QStringLiteral("enabled 1"), QStringLiteral("init")}));
    EXPECT_TRUE(owned->RefreshEnabled());

    // With no owner there is no identity to print, so the caption falls back to node and device
    // number; with node -1 the bracketed part is left out altogether.
    TOwnedPtr<TTestStatusForm> loose(Create<TTestStatusForm>(nullptr, 4, 12));
    EXPECT_EQ(loose->Caption(), "Device Status... ( Node [04] [12] )");
    TOwnedPtr<TTestStatusForm> unknown(Create<TTestStatusForm>(nullptr, -1, 12));
    EXPECT_EQ(unknown->Caption(), "Device Status...");
}

TEST(GenDeviceStatusANDErrorFormTest, RefreshRequestsAndTheWordsRedrawOnChangesOnly)
{
    TOwnedPtr<TTestStatusForm> form(Create<TTestStatusForm>(nullptr, 4, 12));
    QStringList refreshes;
    form->OnRefreshEvent = [&](TObject* Form, Integer NodeID, Integer DevID) {
        refreshes << QStringLiteral("%1 %2 %3").arg(Form == form.get()).arg(NodeID).arg(DevID);
    };
    // Drops the two entries written at creation, so the comparison below sees only the four calls
    // that follow. Two of these change nothing: the repeated pair of words, and enabling what is
    // already enabled.
    form->Log.clear();
    form->SetDeviceErrorAndStatus({0x0001, 0x8000});
    form->SetDeviceErrorAndStatus({0x0001, 0x8000});
    form->SetRefreshEnabled(true);
    form->SetRefreshEnabled(false);
    EXPECT_EQ(form->Log, (QStringList{QStringLiteral("words 1"), QStringLiteral("enabled 0")}));

    // The first show asks for a refresh only while refreshing is enabled, and only the first time.
    form->Show();
    EXPECT_TRUE(refreshes.isEmpty());
    // Refreshing is still off, so an explicit request is swallowed just like the one at show.
    form->DoRefreshEvent();
    EXPECT_TRUE(refreshes.isEmpty());
    form->SetRefreshEnabled(true);
    form->DoRefreshEvent();
    // Sender is the form itself, node 4, device 12. A single entry also proves that enabling alone
    // asks for nothing.
    EXPECT_EQ(refreshes, QStringList{QStringLiteral("1 4 12")});

    // A second form is needed because the first one has already used up its first show, while
    // refreshing was off.
    TOwnedPtr<TTestStatusForm> second(Create<TTestStatusForm>(nullptr, 4, 13));
    int secondRefreshes = 0;
    second->OnRefreshEvent = [&](TObject*, Integer, Integer) { ++secondRefreshes; };
    second->Show();
    second->Hide();
    second->Show();
    EXPECT_EQ(secondRefreshes, 1);
}

TEST(GenDeviceStatusANDErrorFormTest, ClosingTellsTheOwnerAfterwardsAndFreesTheWindow)
{
    // A plain pointer, because closing makes the form free itself; an owning pointer would free it
    // a second time.
    TTestStatusForm* form = Create<TTestStatusForm>(nullptr, 4, 12);
    QPointer<TTestStatusForm> alive(form);
    QStringList events;
    // Reads the form through the QPointer, so it must still exist, though already hidden, when
    // this event comes.
    form->OnCloseEvent = [&](TObject*) { events << QStringLiteral("closing visible=%1").arg(alive->isVisible()); };
    form->OnClosedEvent = [&](TObject*) { events << QStringLiteral("closed"); };
    TPostedMessageSpy spy;
    form->Show();
    form->Close();
    // Close() only posts a message; neither event is raised until the event loop delivers it.
    EXPECT_EQ(spy.Count(form, WM_STATUSWIN_CLOSED), 1);
    EXPECT_TRUE(events.isEmpty());
    // Gives delivery and the deletion several rounds, stopping as soon as the form is gone. The
    // limit makes a form that never goes away fail the test rather than hang it.
    for (int i = 0; i < 5 && alive; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(alive);
    EXPECT_EQ(events, (QStringList{QStringLiteral("closing visible=0"), QStringLiteral("closed")}));
}

TEST(GenDeviceStatusANDErrorFormTest, FreedWhileItsCloseMessageWaitsTellsNothingTwice)
{
    TTestStatusForm* form = Create<TTestStatusForm>(nullptr, 4, 12);
    int closing = 0;
    int closed = 0;
    form->OnCloseEvent = [&](TObject*) { ++closing; };
    form->OnClosedEvent = [&](TObject*) { ++closed; };
    form->Show();
    form->Close();
    // Frees the form before the posted message is delivered: the closing event is then skipped,
    // and the closed event comes once.
    form->FreeWindow();
    // Two rounds, so that a late second notification would have its chance to show up in the
    // counters.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(closing, 0);
    EXPECT_EQ(closed, 1);
}

// ---------------------------------------------------------------------------------------------------------
namespace {

class TTestCalForm : public TGenericCalWForm
{
public:
    // Keeps a reference to the caller's list, which must outlive the form. The reference is bound
    // only after the base constructor has finished.
    TTestCalForm(TComponent* AOwner, TParameterHolder* Holder, QStringList& Log)
        : TGenericCalWForm(AOwner, Holder), FLog(Log)
    {
    }
    void CalWindowShowing() override { FLog << QStringLiteral("showing"); }
    void CalWindowClosing() override { FLog << QStringLiteral("closing"); }

private:
    QStringList& FLog;
};

} // namespace

TEST(GenericCalWFormTest, ModalLifeAndItsEventsInOrder)
{
    QStringList log;
    TScriptedDialogs dialogs;
    TTestCalForm* form = Create<TTestCalForm>(nullptr, nullptr, log);
    EXPECT_EQ(form->Position(), poMainFormCenter);
    form->OnCalWindowShow = [&](TObject*) { log << QStringLiteral("show"); };
    form->OnCalWindowAfterShow = [&](TObject*) { log << QStringLiteral("after show"); };
    form->OnCalWindowClosed = [&](TObject*) { log << QStringLiteral("closed"); };
    // The answer has to be prepared beforehand, because ShowDeviceCalWindow does not return until
    // the modal window is closed.
    dialogs.AnswerModal(mrOk);
    EXPECT_EQ(form->ShowDeviceCalWindow(9), mrOk);
    // The form survives its modal run and still knows the index it was shown with; the test frees
    // it itself.
    EXPECT_EQ(form->DevIndex(), 9);
    Free(form);
    // Compared after the form is freed, so anything logged during its destruction would show too.
    // At opening the event comes before the virtual method ("show", "showing"); at closing the
    // method comes first ("closing", "closed").
    EXPECT_EQ(log, (QStringList{QStringLiteral("show"), QStringLiteral("showing"), QStringLiteral("after show"),
                                QStringLiteral("closing"), QStringLiteral("closed")}));
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}
