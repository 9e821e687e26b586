// The generic device object: its life with the network, the update options and the refresh of its windows,
// the status-window messages, the programming window's modal life and the translation of its parameter list.
#include "drivers/DevGeneric.h"
#include "drivers/DevWindowFactory.h"

#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "parameters/parametercontener.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <map>
#include <optional>

namespace {

class TTestDevice;

// A network whose devices are test device objects.
class TTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    // Defined further down, after TTestDevice, because creating one needs the complete class.
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override;
};

// Windows that record what the device object does to them.
struct TWindowLog
{
    // One log can be shared by windows of several kinds, so Calls keeps the order of calls across
    // them, and Freed counts the destructors that have run.
    QStringList Calls;
    int Freed = 0;
};

// Logs showing, closing and refresh switching in the order they come. The holder is just stored,
// and Showing is a plain public field, so a test can hide the window without the device object
// taking part.
class TFakeStatusWindow : public IDevStatusWindow
{
public:
    explicit TFakeStatusWindow(TWindowLog& Log) : FLog(Log) {}
    ~TFakeStatusWindow() override { ++FLog.Freed; }
    void ShowWindow() override
    {
        Showing = true;
        FLog.Calls << QStringLiteral("show");
    }
    void CloseWindow() override
    {
        Showing = false;
        FLog.Calls << QStringLiteral("close");
    }
    bool IsShowing() const override { return Showing; }
    void SetRefreshEnabled(bool Value) override { FLog.Calls << QStringLiteral("refresh %1").arg(Value); }
    void SetAdditionalStatusHolder(TBaseStatusAndErrorHolder* Value) override { Holder = Value; }

    bool Showing = false;
    TBaseStatusAndErrorHolder* Holder = nullptr;

private:
    TWindowLog& FLog;
};

// Showing and closing are not logged here, so after opening this window the log still contains
// just what the device object asks of it: new values, the error mode and the status toggle.
class TFakeMeasWindow : public IDevMeasWindow
{
public:
    explicit TFakeMeasWindow(TWindowLog& Log) : FLog(Log) {}
    ~TFakeMeasWindow() override { ++FLog.Freed; }
    void ShowWindow() override { Showing = true; }
    void CloseWindow() override { Showing = false; }
    bool IsShowing() const override { return Showing; }
    void SetMyDevHandleID(TDev_HartGeneric* Value) override { Handle = Value; }
    void UpdateMeasValueInWindow() override { FLog.Calls << QStringLiteral("values"); }
    void SetDeviceErrorModeOn(bool Value) override { FLog.Calls << QStringLiteral("error mode %1").arg(Value); }
    void GetDeviceStatusWinOn() override { FLog.Calls << QStringLiteral("status toggle"); }

    bool Showing = false;
    TDev_HartGeneric* Handle = nullptr;

private:
    TWindowLog& FLog;
};

class TFakeProgWindow : public IDevProgWindow
{
public:
    explicit TFakeProgWindow(TWindowLog& Log) : FLog(Log) {}
    ~TFakeProgWindow() override { ++FLog.Freed; }
    void ShowWindow() override {}
    void CloseWindow() override { FLog.Calls << QStringLiteral("close"); }
    bool IsShowing() const override { return true; }
    void SetUserSecurityLevel(Byte Value) override { Level = Value; }
    Byte GetUserSecurityLevel() const override { return Level; }
    // Plays a whole modal session inside one call: the show event, whatever the test put into
    // WhileShown, then the closed event. While WhileShown runs, the caller is therefore still
    // inside its own ShowDevProgWin. The level is logged on entry, so it has to be set before this
    // call.
    Integer ShowDeviceProgWindow(Byte DevIndex) override
    {
        FLog.Calls << QStringLiteral("modal %1 level %2").arg(DevIndex).arg(Level);
        if (OnProgWindowShow)
            OnProgWindowShow(nullptr);
        if (WhileShown)
            WhileShown(*this);
        if (OnProgWindowClosed)
            OnProgWindowClosed(nullptr);
        return 1;
    }
    void SetModalResult(Integer Value) override { FLog.Calls << QStringLiteral("modal result %1").arg(Value); }
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override { FLog.Calls << QStringLiteral("status panel"); }
    void UpdateMessageFields() override { FLog.Calls << QStringLiteral("message"); }
    void UpdateTagAndDateFields() override { FLog.Calls << QStringLiteral("tag"); }
    void UpdateSensorInfoFields() override { FLog.Calls << QStringLiteral("sensor"); }
    void UpdateOutputAndPVFields() override { FLog.Calls << QStringLiteral("output"); }
    void UpdateCalibrationFields() override { FLog.Calls << QStringLiteral("calibration"); }

    Byte Level = 0;
    std::function<void(TFakeProgWindow&)> WhileShown;

private:
    TWindowLog& FLog;
};

// Takes no log; the caption it was last given is what the tests look at.
class TFakeEchoMapWindow : public IDevEchoMapWindow
{
public:
    void ShowWindow() override { Showing = true; }
    void CloseWindow() override { Showing = false; }
    bool IsShowing() const override { return Showing; }
    void SetRefreshEnabled(bool) override {}
    void SetCaption(const QString& Value) override { Caption = Value; }
    bool IsMinimized() const override { return false; }
    void RestoreWindow() override {}
    bool IsModal() const override { return false; }
    void SetModalResult(Integer) override {}

    bool Showing = false;
    QString Caption;
};

// Gives the echo-map caption in another language.
class TCaptionTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* Context, const char* Source, const char*, int) const override
    {
        // Context and source text must both match exactly. For any other text the null string
        // returned below makes Qt fall back to the source text. The placeholders stay in the
        // translation because the device's numbers are filled in after the lookup.
        if (QByteArray(Context) == "TDev_HartGeneric"
            && QByteArray(Source) == "Echo map - Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s")
            return QStringLiteral("Echokarte - Knoten [%0.2d] - [%0.2x.%0.2x.%0.6x] %s");
        return QString();
    }
};

// A device object whose windows come from hooks the test sets. A hook left empty yields a null
// window, so each test decides which windows exist and can replace a hook between two calls.
class TTestDevice : public TDev_HartGeneric
{
public:
    // While the base constructor runs, FResourceName is not set and the overrides below are not
    // yet in force. Whatever needs the list's name or the level hook must therefore run after
    // construction; it has run by the time Create returns, as the tests look at the level and the
    // parameter names straight away.
    TTestDevice(TComponent* AOwner, Integer NodeID, Integer DevID, QString ResourceName = {})
        : TDev_HartGeneric(AOwner, NodeID, DevID), FResourceName(std::move(ResourceName))
    {
    }

    QString GetParameterListResourceName() const override { return FResourceName; }
    void UserSecurityLevelChanged(Byte Level) override { LevelChanges.push_back(Level); }

    std::function<IDevStatusWindow*()> MakeStatus;
    std::function<IDevMeasWindow*()> MakeMeas;
    std::function<IDevProgWindow*()> MakeProg;
    std::function<IDevEchoMapWindow*()> MakeEchoMap;
    std::vector<Byte> LevelChanges;
    int ProgWindowsMade = 0;

protected:
    IDevStatusWindow* CreateDevStatusWin() override { return MakeStatus ? MakeStatus() : nullptr; }
    // Answered apart from MakeStatus, so that a test can have a device that promises a window and
    // then fails to make it. For the echo map below, the hook itself is the answer.
    bool CanCreateDevStatusWin() const override { return OffersStatusWindow; }
    bool IsDeviceHasEchoMapWindow() const override { return bool(MakeEchoMap); }
    IDevEchoMapWindow* CreateDevEchoMapWin() override { return MakeEchoMap ? MakeEchoMap() : nullptr; }

public:
    // The family says it makes a status window (whether MakeStatus then makes one or not).
    bool OffersStatusWindow = true;

protected:
    IDevMeasWindow* CreateDevMeasWin(Integer, Integer, Integer, Integer) override
    {
        return MakeMeas ? MakeMeas() : nullptr;
    }
    IDevProgWindow* CreateDevProgWin() override
    {
        // Counted before the hook is asked, so a request that yields no window counts too.
        ++ProgWindowsMade;
        return MakeProg ? MakeProg() : nullptr;
    }

private:
    QString FResourceName;
};

THARTNetworkDeviceObject* TTestNetwork::CreateDeviceByIdent(const TDevice&, Integer DevID)
{
    // The new device is owned by the network and carries the network's own number as its node, so
    // a test that gets its device this way does not free it.
    return Create<TTestDevice>(this, MyID(), DevID);
}

// Looks the key up in Texts and notes every key it is asked for, including those without a text.
// An empty result means there is no translation, and the device then leaves its own text in place.
// Current differs from Native from the start, so a device made with a parameter list asks for
// translations at once.
class TFakeLocalizer : public IDevLocalizer
{
public:
    Cardinal NativeLocale() const override { return Native; }
    Cardinal CurrentLocale() const override { return Current; }
    QString TranslatedText(const QString& Key) const override
    {
        Asked << Key;
        const auto it = Texts.find(Key);
        return it == Texts.end() ? QString() : it->second;
    }

    Cardinal Native = 1033;
    Cardinal Current = 1038;
    std::map<QString, QString> Texts;
    mutable QStringList Asked;
};

class DevGenericTest : public ::testing::Test
{
protected:
    void SetUp() override { Net.reset(Create<TTestNetwork>(nullptr, 7)); }
    // The localizer is set for the whole program, while the fake one lives in a test's body;
    // taking it out here keeps later tests from reaching an object that is gone.
    void TearDown() override { SetDevLocalizer(nullptr); }

    TTestDevice* MakeDevice(const QString& ResourceName = {})
    {
        return Create<TTestDevice>(Net.get(), 7, 3, ResourceName);
    }
    // The driver has decoded an answer to Command.
    static void Answered(THART_Generic* Driver, Word Command)
    {
        // The command number is stored before the event fires, so a handler that asks the driver
        // which command was answered sees the new one. When the device does not follow the driver,
        // OnChange is empty and the answer reaches no window.
        Driver->SetReceivedTransmittedCmdNum(Command, Command);
        if (Driver->OnChange)
            Driver->OnChange(Driver, Byte(Command));
    }
    // The numbers reappear in hexadecimal in the echo map's caption: 151 is 97, 38716 is 973C, and
    // the device number is 0A0B0C.
    static TDevice Hart7Identity()
    {
        TDevice identity;
        identity.DevHARTType = 7;
        identity.DevFactID = 151;
        identity.DevTypeID = 38716;
        identity.DevID = 0x0A0B0C;
        return identity;
    }
    // A device that has not been given this identity counts as HART 5 and is refused a status
    // window, so the tests that need one call this first.
    static void MakeHart7(THART_Generic* Driver) { Driver->SetDeviceIDData(Hart7Identity()); }

    TOwnedPtr<TTestNetwork> Net;
    TWindowLog Windows;
};

} // namespace

TEST_F(DevGenericTest, ANewDeviceObjectStandsWithItsNetwork)
{
    TOwnedPtr<TTestDevice> device(MakeDevice());
    EXPECT_EQ(device->MyNodeID(), 7);
    EXPECT_EQ(device->MyDevID(), 3);
    EXPECT_EQ(device->UpdateSettingOptions(), (TUpdateOptions{uAutoUpdateProgWinFields, uAutoUpdateStatusWinFields}));
    // Pins the places of the two options in the set: 1 is place 0 and 8 is place 3, so reordering
    // the options would show here.
    EXPECT_EQ(device->UpdateSettingOptions().Bits(), 1 + 8);
    // The level starts at 0, so the hook runs once for the first level.
    EXPECT_EQ(device->UserSecurityLevel(), 17);
    EXPECT_EQ(device->LevelChanges, std::vector<Byte>{17});
    // Setting the level it already has must not run the hook again, so the record still has one
    // entry.
    device->SetUserSecurityLevel(17);
    EXPECT_EQ(device->LevelChanges.size(), 1u);
    ASSERT_NE(device->DeviceHARTEngine(), nullptr);
    // The driver belongs to the network, not to the device object that uses it.
    EXPECT_EQ(device->DeviceHARTEngine()->Owner(), Net.get());
    EXPECT_TRUE(device->DeviceHARTEngine()->OnChange);
    EXPECT_FALSE(device->Selected());
    device->SetSelected(true);
    EXPECT_TRUE(device->Selected());
    EXPECT_FALSE(device->IsDevicePossibleSaveANDLoadSettings());
    EXPECT_EQ(device->GetClassName(), "Generic_Device");

    // Its observer record follows the network's status into the status window.
    MakeHart7(device->DeviceHARTEngine());
    device->MakeStatus = [this] { return new TFakeStatusWindow(Windows); };
    device->ShowDevStatusWin();
    // Opening the window logs calls of its own; they are dropped so that the comparison below sees
    // just the two status changes: refresh off when the network gets busy, on when it is idle
    // again.
    Windows.Calls.clear();
    Net->SetSystemStatus(sys_stat_GETParams);
    Net->SetSystemStatus(sys_stat_IDLE);
    EXPECT_EQ(Windows.Calls, (QStringList{QStringLiteral("refresh 0"), QStringLiteral("refresh 1")}));

    // Freed, it frees its windows and leaves the network.
    device.reset();
    EXPECT_EQ(Windows.Freed, 1);
    // Had the device stayed registered as an observer, this status change would be sent to a freed
    // object.
    Net->SetSystemStatus(sys_stat_ReadSettings);
}

TEST_F(DevGenericTest, TheUpdateOptionsChooseTheWindowsRefreshedAfterEachAnswer)
{
    TOwnedPtr<TTestDevice> device(MakeDevice());
    THART_Generic* driver = device->DeviceHARTEngine();
    device->MakeMeas = [this] { return new TFakeMeasWindow(Windows); };
    IDevMeasWindow* meas = device->ShowDevMeasWin(10, 20, 0, 0);
    ASSERT_NE(meas, nullptr);
    EXPECT_EQ(static_cast<TFakeMeasWindow*>(meas)->Handle, device.get());
    // A second request with another position returns the window that is already open instead of
    // making a new one.
    EXPECT_EQ(device->ShowDevMeasWin(0, 0, 0, 0), meas);

    // The programming window shows modally; answers arrive while it is open.
    QStringList progCalls;
    device->MakeProg = [&] {
        auto* window = new TFakeProgWindow(Windows);
        window->WhileShown = [&](TFakeProgWindow&) {
            for (Word command : {12, 13, 18, 14, 15, 40, 1}) {
                // Cleared before each answer, so that an entry holds the calls of that answer
                // alone. Command 12, for instance, gives "12:status panel,message", while command
                // 1 touches the status panel and nothing more.
                Windows.Calls.clear();
                Answered(driver, command);
                progCalls << QString::number(command) + QLatin1Char(':') + Windows.Calls.join(QLatin1Char(','));
            }
        };
        return window;
    };
    // Returns after the modal session has ended, so progCalls is complete on the next line.
    device->ShowDevProgWin();
    EXPECT_EQ(progCalls,
              (QStringList{QStringLiteral("12:status panel,message"), QStringLiteral("13:status panel,tag"),
                           QStringLiteral("18:status panel,tag"), QStringLiteral("14:status panel,sensor"),
                           QStringLiteral("15:status panel,output"), QStringLiteral("40:status panel,calibration"),
                           QStringLiteral("1:status panel")}));

    // By default the measuring window is not refreshed by the answers, only by the polling cycle's call.
    Windows.Calls.clear();
    Answered(driver, 1);
    EXPECT_TRUE(Windows.Calls.isEmpty());
    device->UpdateDevMeasWinFields();
    EXPECT_EQ(Windows.Calls, QStringList{QStringLiteral("values")});

    // With the measuring option the measured-value answers refresh it, and nothing else does.
    device->SetUpdateSettingOptions({uAutoUpdateMeasWinFields});
    Windows.Calls.clear();
    Answered(driver, 1);
    Answered(driver, 3);
    Answered(driver, 48);
    device->UpdateDevMeasWinFields();
    // Four calls leave two entries: the answers to 1 and 3 refresh the window, the answer to 48
    // does not. The direct call, which did refresh it under the default options, does nothing now
    // that the answers do the work.
    EXPECT_EQ(Windows.Calls, (QStringList{QStringLiteral("values"), QStringLiteral("values")}));

    // No option: the driver's answers are no longer followed.
    device->SetUpdateSettingOptions({});
    EXPECT_FALSE(driver->OnChange);
    // The status option alone does not follow them either; beside another option it does.
    MakeHart7(driver);
    device->MakeStatus = [this] { return new TFakeStatusWindow(Windows); };
    device->ShowDevStatusWin();
    auto* status = static_cast<TFakeStatusWindow*>(device->DeviceStatusWin());
    // An option that follows the driver is set first, so that OnChange is there to be removed by
    // the status option alone.
    device->SetUpdateSettingOptions({uAutoUpdateProgWinFields});
    ASSERT_TRUE(driver->OnChange);
    // Opening the window has already given it the holder. Emptying the field lets the checks below
    // tell whether a later answer sets it again.
    status->Holder = nullptr;
    device->SetUpdateSettingOptions({uAutoUpdateStatusWinFields});
    EXPECT_FALSE(driver->OnChange);
    Answered(driver, 48);
    EXPECT_EQ(status->Holder, nullptr);
    device->SetUpdateSettingOptions({uAutoUpdateStatusWinFields, uAutoUpdateTrendWinFields});
    ASSERT_TRUE(driver->OnChange);
    Answered(driver, 48);
    EXPECT_EQ(status->Holder, driver->AdditionalTransmitterStatusAndError());

    // The text "OK!" switches the error mode off and the busy message switches it on. The log also
    // holds entries of the status window, so the checks look for these entries rather than compare
    // the whole list.
    device->UpdateDevMeasWinErrorMode(QStringLiteral("OK!"));
    device->UpdateDevMeasWinErrorMode(QStringLiteral("DEVICE BUSY!"));
    EXPECT_TRUE(Windows.Calls.endsWith(QStringLiteral("error mode 1")));
    EXPECT_TRUE(Windows.Calls.contains(QStringLiteral("error mode 0")));
    device->CloseDevMeasWin();
    EXPECT_EQ(device->DeviceMeasWin(), nullptr);
}

TEST_F(DevGenericTest, TheStatusWindowMessages)
{
    TOwnedPtr<TTestDevice> device(MakeDevice());
    int made = 0;
    device->MakeStatus = [&]() -> IDevStatusWindow* {
        ++made;
        return new TFakeStatusWindow(Windows);
    };

    // A HART 5 device has no status window.
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 1, 0), 0);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0), 0);

    MakeHart7(device->DeviceHARTEngine());
    // The result is 0 whether or not a window comes up, so success is read from the number of
    // windows made and from DeviceStatusWin.
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 1, 0), 0);
    ASSERT_EQ(made, 1);
    auto* window = static_cast<TFakeStatusWindow*>(device->DeviceStatusWin());
    // Shown with its refresh off, then on because the network is idle; it shows the driver's status bytes.
    EXPECT_EQ(Windows.Calls,
              (QStringList{QStringLiteral("refresh 0"), QStringLiteral("show"), QStringLiteral("refresh 1")}));
    EXPECT_EQ(window->Holder, device->DeviceHARTEngine()->AdditionalTransmitterStatusAndError());
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0), 1);
    // Hidden behind the device's back: the answer must come from the window itself, not from a
    // state the device remembers.
    window->Showing = false;
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0), 0);
    // A parameter of 7 is neither show (1) nor hide (0), so the window stays as it is; the unknown
    // message further down is answered with 0 as well.
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 7, 0), 0);
    EXPECT_EQ(device->DeviceStatusWin(), window);
    EXPECT_EQ(device->Perform(12345, 1, 0), 0);

    // Shown again: the same window.
    device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 1, 0);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0), 1);

    // Closing it tells a showing measuring window to read its toggle again; closed, the field is cleared.
    device->MakeMeas = [this] { return new TFakeMeasWindow(Windows); };
    static_cast<TFakeMeasWindow*>(device->ShowDevMeasWin(0, 0, 0, 0))->Showing = true;
    Windows.Calls.clear();
    // Stands in for the user closing the window, which raises this event without a message to the
    // device.
    window->OnCloseEvent(nullptr);
    EXPECT_EQ(Windows.Calls, QStringList{QStringLiteral("status toggle")});

    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 0, 0), 0);
    EXPECT_EQ(device->DeviceStatusWin(), nullptr);
    EXPECT_EQ(Windows.Freed, 1);
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_ISSHOWING, 0, 0), 0);

    // A family that makes no status window: the message does not throw, the application hears of it.
    QStringList raised;
    TScopedApplicationExceptionHandler handler([&](std::exception_ptr e) {
        try {
            // Rethrowing is the way to get from the exception pointer back to a typed exception
            // whose message can be read.
            std::rethrow_exception(e);
        } catch (const Exception& error) {
            raised << error.Message();
        }
    });
    // OffersStatusWindow is still true, so the device goes as far as asking for a window and gets
    // null.
    device->MakeStatus = nullptr;
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 1, 0), 0);
    EXPECT_EQ(raised, QStringList{QStringLiteral("Device Status Window Create Error!")});
}

TEST_F(DevGenericTest, AHart7DeviceOffersAStatusWindowOnlyWhenItsWindowLibraryMakesOne)
{
    const QString name = QStringLiteral("Generic_Device");
    const TDevWindowFactory* registered = FindDevWindowFactory(name);
    // The registry is shared by the whole program. The entry is copied rather than kept as a
    // pointer, because registering under the same name below may change what the pointer refers
    // to; the copy is put back at the end.
    const std::optional<TDevWindowFactory> before =
        registered ? std::optional<TDevWindowFactory>(*registered) : std::nullopt;
    QStringList raised;
    TScopedApplicationExceptionHandler handler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception& error) {
            raised << error.Message();
        }
    });
    // The real class and not TTestDevice, whose overrides would answer in place of the registered
    // factory.
    TOwnedPtr<TDev_HartGeneric> device(Create<TDev_HartGeneric>(Net.get(), 7, 3));
    MakeHart7(device->DeviceHARTEngine());

    // The generic windows have no status window: nothing is offered, and a request makes none and raises
    // nothing.
    TDevWindowFactory factory;
    RegisterDevWindowFactory(name, factory);
    EXPECT_FALSE(device->IsDeviceHasStatusWindow());
    EXPECT_EQ(device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 1, 0), 0);
    EXPECT_EQ(device->DeviceStatusWin(), nullptr);
    EXPECT_TRUE(raised.isEmpty());

    factory.CreateStatusWindow = [this](TDev_HartGeneric*) -> IDevStatusWindow* {
        return new TFakeStatusWindow(Windows);
    };
    // The device is the same one as before, yet its answer changes from false to true, so it
    // consults the registry at the time of asking and does not settle the matter when it is made.
    RegisterDevWindowFactory(name, factory);
    EXPECT_TRUE(device->IsDeviceHasStatusWindow());
    device->Perform(WM_DEVICE_STATUSWIN_SHOWHIDE, 1, 0);
    EXPECT_NE(device->DeviceStatusWin(), nullptr);
    device.reset();

    // Leaves the registry as it was found: the earlier entry returns, or the name is removed if
    // there was none.
    if (before)
        RegisterDevWindowFactory(name, *before);
    else
        UnRegisterDevWindowFactory(name);
}

TEST_F(DevGenericTest, TheEchoMapCaptionNamesTheDeviceInTheUsersLanguage)
{
    TOwnedPtr<TTestDevice> device(MakeDevice());
    MakeHart7(device->DeviceHARTEngine());
    device->DeviceHARTEngine()->SetTag(QStringLiteral("TANK 1"));
    TFakeEchoMapWindow* window = nullptr;
    // The assignment also yields the pointer, so the test keeps hold of the window it hands to the
    // device.
    device->MakeEchoMap = [&] { return window = new TFakeEchoMapWindow; };

    device->ShowDevEchoMapWin();
    ASSERT_NE(window, nullptr);
    // Node 7 is padded to 07, the identity follows in hexadecimal as 97, 973C and 0A0B0C, and the
    // driver's tag ends the line.
    EXPECT_EQ(window->Caption, QStringLiteral("Echo map - Node [07] - [97.973C.0A0B0C] TANK 1"));

    // The caption is composed when the window is shown, so the window is closed and shown again to
    // get it in the other language. It then keeps that language, although the translator is
    // removed before the check.
    device->CloseDevEchoMapWin(true);
    TCaptionTranslator german;
    QCoreApplication::installTranslator(&german);
    device->ShowDevEchoMapWin();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(window->Caption, QStringLiteral("Echokarte - Knoten [07] - [97.973C.0A0B0C] TANK 1"));
}

TEST_F(DevGenericTest, TheStatusWindowsRefreshButtonReadsTheStatusOnAnIdleNetwork)
{
    // The device as the scan lists it.
    TOwnedPtr<THART_Generic> identified(Create<THART_Generic>(nullptr));
    MakeHart7(identified.get());
    // Adding a detected device makes the network build its device object through
    // CreateDeviceByIdent, which is why the cast to TTestDevice below succeeds. The first one gets
    // index 0.
    ASSERT_EQ(Net->AddDetectedDevice(identified.get()), 0);
    auto* device = dynamic_cast<TTestDevice*>(Net->GetDevice_(0));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->MyDevID(), 0);
    device->MakeStatus = [this] { return new TFakeStatusWindow(Windows); };
    device->ShowDevStatusWin();
    std::vector<TSystemStatus> started;
    Net->OnOneDeviceCMDStart = [&](TObject*, Byte, Byte, TSystemStatus status) { started.push_back(status); };

    // Another device's refresh is not this one's.
    device->DeviceStatusWin()->OnRefreshEvent(nullptr, 7, 4);
    EXPECT_TRUE(started.empty());
    // On a busy network the button's request is dropped, not kept for later: after the return to
    // idle, the record ends with the one command started by the last click.
    Net->SetSystemStatus(sys_stat_ReadSettings);
    device->DeviceStatusWin()->OnRefreshEvent(nullptr, 7, 0);
    EXPECT_TRUE(started.empty());
    Net->SetSystemStatus(sys_stat_IDLE);
    device->DeviceStatusWin()->OnRefreshEvent(nullptr, 7, 0);
    EXPECT_EQ(started, std::vector<TSystemStatus>{sys_stat_GetDevSTATUS});
}

TEST_F(DevGenericTest, TheProgrammingWindowLivesWhileItShowsModally)
{
    TOwnedPtr<TTestDevice> device(MakeDevice(QStringLiteral("DevQelY320_ParameterList")));
    TParameterItems* parameters = device->DeviceParameterHolder()->Parameters();
    // Ticked beforehand so that the end of the test can show that the mark is gone once the
    // programming window has been shown and closed.
    ASSERT_TRUE(parameters->SetPCheckedState(5, true));
    std::vector<QString> forwarded;
    device->OnPrgWinShow = [&](TObject* sender, Integer node, Integer dev) {
        EXPECT_EQ(sender, device.get());
        forwarded.push_back(QStringLiteral("show %1 %2").arg(node).arg(dev));
    };
    device->OnPrgWinClosed = [&](TObject*, Integer node, Integer dev) {
        forwarded.push_back(QStringLiteral("closed %1 %2").arg(node).arg(dev));
    };
    device->MakeProg = [&] {
        auto* window = new TFakeProgWindow(Windows);
        window->WhileShown = [&](TFakeProgWindow& shown) {
            // The user logs in as super user; another show request and a close come in meanwhile.
            shown.Level = 51;
            // Both calls arrive while the first ShowDevProgWin is still on the stack. The second
            // show must not make another window, and the close may end the modal state but not
            // free the window, because its own ShowDeviceProgWindow is still running.
            device->ShowDevProgWin();
            device->CloseDevProgWin();
            EXPECT_EQ(Windows.Freed, 0);
        };
        return window;
    };

    device->ShowDevProgWin();

    EXPECT_EQ(device->ProgWindowsMade, 1);
    // The window opens with the device's level 17. The nested close request leaves the other two
    // entries, and the nested show request leaves none.
    EXPECT_EQ(Windows.Calls, (QStringList{QStringLiteral("modal 3 level 17"), QStringLiteral("modal result 2"),
                                          QStringLiteral("close")}));
    EXPECT_EQ(forwarded, (std::vector<QString>{QStringLiteral("show 7 3"), QStringLiteral("closed 7 3")}));
    EXPECT_EQ(Windows.Freed, 1);
    EXPECT_EQ(device->DeviceProgWin(), nullptr);
    // The level reached inside the window is taken over by the device, so it outlasts the window
    // and the hook runs a second time, with 51.
    EXPECT_EQ(device->UserSecurityLevel(), 51);
    EXPECT_EQ(device->LevelChanges, (std::vector<Byte>{17, 51}));
    EXPECT_FALSE(parameters->GetPCheckedState(5));
    EXPECT_TRUE(device->IsDevicePossibleSaveANDLoadSettings());
}

TEST_F(DevGenericTest, ParameterNamesAreTranslatedByTheirKeys)
{
    TFakeLocalizer localizer;
    localizer.Texts[QStringLiteral("DevQelY320_ParameterList.P05_Name")] = QStringLiteral("Minimális mérési távolság");
    localizer.Texts[QStringLiteral("DevQelY320_ParameterList.P01_Description")] = QStringLiteral("Kimenet forrása");
    // Set before the device is made, because the parameter list is translated while the device is
    // being created.
    SetDevLocalizer(&localizer);

    TOwnedPtr<TTestDevice> device(MakeDevice(QStringLiteral("DevQelY320_ParameterList")));
    TParameterItems* parameters = device->DeviceParameterHolder()->Parameters();
    ASSERT_EQ(parameters->Count(), 91);
    // Two keys for every parameter, formed from the list's name and the parameter number.
    EXPECT_EQ(localizer.Asked.size(), 2 * 91);
    EXPECT_EQ(localizer.Asked.mid(0, 2), (QStringList{QStringLiteral("DevQelY320_ParameterList.P00_Name"),
                                                      QStringLiteral("DevQelY320_ParameterList.P00_Description")}));
    EXPECT_TRUE(localizer.Asked.contains(QStringLiteral("DevQelY320_ParameterList.P05_Name")));
    EXPECT_EQ(parameters->GetItemByPID(5)->Name(), "Minimális mérési távolság");
    // Only a description: the name stays.
    EXPECT_EQ(parameters->GetItemByPID(1)->Name(), "Source of out value (PV, SV)");
    EXPECT_EQ(parameters->GetItemByPID(1)->Description(), "Kimenet forrása");
    EXPECT_EQ(parameters->GetItemByPID(0)->Name(), "Engineering system, dimensions");
    EXPECT_EQ(device->LoadedLanguageID(), 1038u);

    // The same language again: nothing is asked.
    localizer.Asked.clear();
    // Current still equals the language already loaded, so the refresh ends before any lookup; the
    // change to 1031 below makes it ask for all the keys again.
    device->RefreshResourceStringValues();
    EXPECT_TRUE(localizer.Asked.isEmpty());
    localizer.Current = 1031;
    device->RefreshResourceStringValues();
    EXPECT_EQ(localizer.Asked.size(), 2 * 91);

    // Back in the list's own language its own texts return.
    localizer.Current = localizer.Native;
    // Both the translated name and the translated description must go back to the list's own
    // wording, which no localizer text supplies here.
    device->RefreshResourceStringValues();
    EXPECT_EQ(parameters->GetItemByPID(5)->Name(), "Min. measuring distance");
    EXPECT_EQ(parameters->GetItemByPID(1)->Description(), "A: Measurement ModePV; C: Measurement ModeSV");
    EXPECT_EQ(device->LoadedLanguageID(), localizer.Native);

    // In the list's own language nothing is translated.
    localizer.Asked.clear();
    localizer.Current = localizer.Native;
    TOwnedPtr<TTestDevice> native(MakeDevice(QStringLiteral("DevQelY320_ParameterList")));
    EXPECT_TRUE(localizer.Asked.isEmpty());
    EXPECT_EQ(native->LoadedLanguageID(), localizer.Native);
}

TEST_F(DevGenericTest, AParameterListThatDoesNotExistIsAnError)
{
    try {
        // The exception comes out of the creation itself, so no device is returned. It is caught
        // by hand, since the message has to be compared as well as the type.
        MakeDevice(QStringLiteral("NoSuchFamily_ParameterList"));
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Parameters data Resource not found!");
    }
}
