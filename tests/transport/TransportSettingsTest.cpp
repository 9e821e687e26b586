/*
 * Checks the settings holders for Modbus and Bluetooth links and a device information record,
 * which announce changes through OnChanged. TChangeCounter hooks that callback, so a test can
 * measure a single action by resetting Count before it. The settings tests go through start
 * values, setters that stay silent on equal input, exchange with a serial port, and Assign, which
 * copies a whole holder under one report. The final tests use the device record to fix the order
 * of events around nested update brackets and the text form of a packed version number.
 */
#include "platform/ComPort.h"
#include "platform/Exceptions.h"
#include "transport/DeviceInfoVDR120.h"
#include "transport/MyBluetoothBLSettings.h"
#include "transport/MyKestoModbusSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts the change notifications of a holder.
template <class THolder>
struct TChangeCounter
{
    // The callback keeps the address of this counter, so the counter must not be copied or moved
    // away while the holder can still report. It takes over OnChanged, replacing a handler set
    // earlier.
    explicit TChangeCounter(THolder* Holder)
    {
        Holder->OnChanged = [this](TObject*) { ++Count; };
    }
    int Count = 0;
};

} // namespace

TEST(KestoModbusSettingsTest, StartValuesAreNotAChange)
{
    auto settings = CreateOwned<TMyKestoModbusSettings>(nullptr);
    EXPECT_EQ(settings->DeviceMBusAddress(), 1);
    EXPECT_EQ(settings->TimeOutTimeInMiliSec(), 3000);
    EXPECT_EQ(settings->GapTimeInMiliSec(), 400);
    EXPECT_EQ(settings->MaxRetryCount(), 1);
    EXPECT_EQ(settings->BaudRate(), br9600);
    EXPECT_EQ(settings->Parity()->Bits(), prOdd);
    EXPECT_EQ(settings->StopBits(), sbOne);
    EXPECT_EQ(settings->DataBits(), dbEight);
    EXPECT_TRUE(settings->Port().isEmpty());
    EXPECT_TRUE(settings->PortAutoApplyOn());
    // Values put in by the constructor must not set this flag, or a fresh holder would look
    // edited.
    EXPECT_FALSE(settings->Modified());
}

TEST(KestoModbusSettingsTest, SettersNotifyOnlyDifferingValues)
{
    auto settings = CreateOwned<TMyKestoModbusSettings>(nullptr);
    TChangeCounter changes(settings.get());
    // Each entry writes back the current value for false and a different one for true. The
    // different values must stay unlike the start values, such as a gap of 250 against 400, or the
    // expected report would not come.
    const std::vector<std::function<void(bool differ)>> setters = {
        [&](bool d) { settings->SetGapTimeInMiliSec(d ? 250 : settings->GapTimeInMiliSec()); },
        [&](bool d) { settings->SetDeviceMBusAddress(d ? 17 : settings->DeviceMBusAddress()); },
        [&](bool d) { settings->SetBaudRate(d ? br19200 : settings->BaudRate()); },
        [&](bool d) { settings->SetPort(d ? QStringLiteral("ttyUSB3") : settings->Port()); },
        [&](bool d) {
            // A local object is enough because SetParity takes over its content; it is gone once
            // the lambda returns.
            TComParity parity;
            parity.SetBits(d ? prEven : settings->Parity()->Bits());
            settings->SetParity(&parity);
        },
    };
    for (size_t i = 0; i < setters.size(); ++i) {
        // Adds the index of the entry to a failure message, as the assertions are shared by all
        // entries.
        SCOPED_TRACE(i);
        changes.Count = 0;
        setters[i](false);
        EXPECT_EQ(changes.Count, 0);
        setters[i](true);
        EXPECT_EQ(changes.Count, 1);
    }
    changes.Count = 0;
    // Neither call reports: a null parity is ignored, and the auto-apply flag is stored silently.
    settings->SetParity(nullptr);
    settings->SetPortAutoApplyOn(false);
    EXPECT_EQ(changes.Count, 0);
    EXPECT_FALSE(settings->PortAutoApplyOn());
}

TEST(KestoModbusSettingsTest, LoadFromComportTakesThePortWithOneNotification)
{
    auto port = CreateOwned<TCustomComPort>(nullptr);
    port->SetPort(QStringLiteral("ttyS4"));
    port->SetBaudRate(br2400);
    // The custom rate is carried over even though br2400 is selected, so switching to brCustom
    // later finds the port's number.
    port->SetCustomBaudRate(2500);
    port->Parity()->SetBits(prEven);
    port->SetStopBits(sbTwo);
    port->SetDataBits(dbSeven);

    auto settings = CreateOwned<TMyKestoModbusSettings>(nullptr);
    TChangeCounter changes(settings.get());
    // Without a port the load returns false and sends no report, unlike a load that succeeds.
    EXPECT_FALSE(settings->LoadFromComport(nullptr));
    EXPECT_EQ(changes.Count, 0);
    ASSERT_TRUE(settings->LoadFromComport(port.get()));
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(settings->Port(), QStringLiteral("ttyS4"));
    EXPECT_EQ(settings->BaudRate(), br2400);
    EXPECT_EQ(settings->CustomBaudRate(), 2500);
    EXPECT_EQ(settings->Parity()->Bits(), prEven);
    EXPECT_EQ(settings->StopBits(), sbTwo);
    EXPECT_EQ(settings->DataBits(), dbSeven);

    // Loading the same values still tells the observers once.
    ASSERT_TRUE(settings->LoadFromComport(port.get()));
    EXPECT_EQ(changes.Count, 2);
}

TEST(KestoModbusSettingsTest, ApplyToComportRenamesThePortOnlyWhenAsked)
{
    auto settings = CreateOwned<TMyKestoModbusSettings>(nullptr);
    settings->SetPort(QStringLiteral("ttyUSB1"));
    settings->SetBaudRate(br19200);
    settings->SetStopBits(sbTwo);

    auto port = CreateOwned<TCustomComPort>(nullptr);
    port->SetPort(QStringLiteral("ttyS0"));
    // Turns off renaming only: the first apply moves the rate and stop bits but leaves ttyS0, and
    // the second, with the flag on, changes the name to ttyUSB1.
    settings->SetPortAutoApplyOn(false);
    ASSERT_TRUE(settings->ApplyToComport(port.get()));
    EXPECT_EQ(port->Port(), QStringLiteral("ttyS0"));
    EXPECT_EQ(port->BaudRate(), br19200);
    // No parity was set in this test, so this is the holder's start value arriving at the port.
    EXPECT_EQ(port->Parity()->Bits(), prOdd);
    EXPECT_EQ(port->StopBits(), sbTwo);

    settings->SetPortAutoApplyOn(true);
    ASSERT_TRUE(settings->ApplyToComport(port.get()));
    EXPECT_EQ(port->Port(), QStringLiteral("ttyUSB1"));
    EXPECT_FALSE(settings->ApplyToComport(nullptr));
    EXPECT_FALSE(settings->ApplyPortNameToComport(nullptr));
}

TEST(KestoModbusSettingsTest, AssignCopiesEverythingWithOneChange)
{
    // The values below are chosen away from the known start values, for example address 9 against
    // 1, so a field that Assign skipped would show up.
    auto source = CreateOwned<TMyKestoModbusSettings>(nullptr);
    source->SetDeviceMBusAddress(9);
    source->SetTimeOutTimeInMiliSec(1500);
    source->SetGapTimeInMiliSec(120);
    source->SetMaxRetryCount(3);
    source->SetBaudRate(brCustom);
    source->SetCustomBaudRate(31250);
    source->Parity()->SetBits(prNone);
    source->SetStopBits(sbTwo);
    source->SetDataBits(dbSeven);
    source->SetPort(QStringLiteral("ttyACM0"));
    source->SetPortAutoApplyOn(false);

    auto dest = CreateOwned<TMyKestoModbusSettings>(nullptr);
    TChangeCounter changes(dest.get());
    dest->Assign(source.get());
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(dest->DeviceMBusAddress(), 9);
    EXPECT_EQ(dest->TimeOutTimeInMiliSec(), 1500);
    EXPECT_EQ(dest->GapTimeInMiliSec(), 120);
    EXPECT_EQ(dest->MaxRetryCount(), 3);
    EXPECT_EQ(dest->BaudRate(), brCustom);
    EXPECT_EQ(dest->CustomBaudRate(), 31250);
    EXPECT_EQ(dest->Parity()->Bits(), prNone);
    // Each holder keeps its own parity object. If the pointer were copied, editing the source
    // later would silently change the destination.
    EXPECT_NE(dest->Parity(), source->Parity());
    EXPECT_EQ(dest->StopBits(), sbTwo);
    EXPECT_EQ(dest->DataBits(), dbSeven);
    EXPECT_EQ(dest->Port(), QStringLiteral("ttyACM0"));
    EXPECT_FALSE(dest->PortAutoApplyOn());

    auto bluetooth = CreateOwned<TMyBluetoothBLSettings>(nullptr);
    // The two holder types do not convert into each other, in either direction, even though both
    // have timeout and gap values.
    EXPECT_THROW(bluetooth->Assign(source.get()), EConvertError);
    EXPECT_THROW(source->Assign(bluetooth.get()), EConvertError);
}

TEST(BluetoothBLSettingsTest, SettersAndAssign)
{
    auto settings = CreateOwned<TMyBluetoothBLSettings>(nullptr);
    EXPECT_EQ(settings->MaxDiscoveryTimeInMiliSec(), 2500);
    EXPECT_TRUE(settings->EnabledAutoReConnect());
    EXPECT_EQ(settings->TimeOutTimeInMiliSec(), 2500);
    EXPECT_EQ(settings->GapTimeInMiliSec(), 10);
    EXPECT_FALSE(settings->EnabledServiceFilter());
    EXPECT_TRUE(settings->IsServiceUUIDEmpty());

    TChangeCounter changes(settings.get());
    const QUuid service(QStringLiteral("{78561101-B19C-45A0-9762-34807607F5A2}"));
    settings->SetSelectedServiceUUID(service);
    settings->SetSelectedServiceUUID(service);
    settings->SetGapTimeInMiliSec(10);
    settings->SetDeviceIdentifier(QStringLiteral("00:11:22:33:44:55"));
    // The first UUID and the identifier count; the repeated UUID and the gap of 10, which is the
    // start value, do not.
    EXPECT_EQ(changes.Count, 2);
    EXPECT_FALSE(settings->IsServiceUUIDEmpty());

    settings->SetReadCharacteristicUUID(QUuid(QStringLiteral("{78562001-B19C-45A0-9762-34807607F5A2}")));
    settings->SetWriteCharacteristicUUID(QUuid(QStringLiteral("{78562002-B19C-45A0-9762-34807607F5A2}")));
    // Moves the remaining fields off their start values, for example the discovery time from 2500
    // to 4000, so that the copy below cannot pass with untouched defaults.
    settings->SetMaxDiscoveryTimeInMiliSec(4000);
    settings->SetEnabledAutoReConnect(false);
    settings->SetTimeOutTimeInMiliSec(900);
    settings->SetGapTimeInMiliSec(30);
    settings->SetEnabledServiceFilter(true);

    auto copy = CreateOwned<TMyBluetoothBLSettings>(nullptr);
    TChangeCounter copyChanges(copy.get());
    copy->Assign(settings.get());
    EXPECT_EQ(copyChanges.Count, 1);
    EXPECT_EQ(copy->DeviceIdentifier(), settings->DeviceIdentifier());
    EXPECT_EQ(copy->SelectedServiceUUID(), service);
    EXPECT_EQ(copy->ReadCharacteristicUUID(), settings->ReadCharacteristicUUID());
    EXPECT_EQ(copy->WriteCharacteristicUUID(), settings->WriteCharacteristicUUID());
    EXPECT_EQ(copy->MaxDiscoveryTimeInMiliSec(), 4000);
    EXPECT_FALSE(copy->EnabledAutoReConnect());
    EXPECT_EQ(copy->TimeOutTimeInMiliSec(), 900);
    EXPECT_EQ(copy->GapTimeInMiliSec(), 30);
    EXPECT_TRUE(copy->EnabledServiceFilter());
}

TEST(BasePropertyHolderTest, BracketReportsOnceBeforeEndUpdate)
{
    std::vector<std::string> log;
    auto info = CreateOwned<TDeviceInfo_VDR120>(nullptr);
    TOwnedPtr<TBasePropetyHolderEventLink> link(Create<TBasePropetyHolderEventLink>(nullptr));
    link->OnChanged = [&](TObject* sender) { log.push_back(sender == info.get() ? "link changed" : "?"); };
    link->OnEndUpdate = [&](TObject*) { log.push_back("link end"); };
    info->OnChanged = [&](TObject*) { log.push_back("changed"); };
    info->OnEndUpdate = [&](TObject*) { log.push_back("end"); };
    info->RegisterEventLink(link.get());
    // Registering the same link again has no effect: the log below holds its events once, and one
    // UnregisterEventLink is enough to detach it.
    info->RegisterEventLink(link.get());

    info->BeginUpdate();
    info->BeginUpdate();
    info->SetDeviceTag(QStringLiteral("GW-1"));
    info->SetSW_Version(0x010203);
    info->EndUpdate();
    EXPECT_TRUE(log.empty());
    info->EndUpdate();
    // Two edits give one change report, sent before the end of the update. In both steps the link
    // hears first and the record's own handler second.
    EXPECT_EQ(log, (std::vector<std::string>{"link changed", "changed", "link end", "end"}));

    log.clear();
    info->SetDeviceTag(QStringLiteral("GW-1"));
    EXPECT_TRUE(log.empty());
    // The link is declared after the record and so destroyed before it; detaching it here means
    // the record no longer refers to it by then.
    info->UnregisterEventLink(link.get());
    info->SetDeviceTag(QStringLiteral("GW-2"));
    // A setter outside a bracket reports the change without an end event, so OnEndUpdate must not
    // be relied on for single edits.
    EXPECT_EQ(log, (std::vector<std::string>{"changed"}));
}

TEST(BasePropertyHolderTest, SoftwareVersionText)
{
    auto info = CreateOwned<TDeviceInfo_VDR120>(nullptr);
    EXPECT_EQ(info->SW_VersionInStr(), QString());
    info->SetSW_Version(0x010203);
    // Each byte becomes one part, highest first, padded to two digits: 0x010203 gives 01, 02 and
    // 03.
    EXPECT_EQ(info->SW_VersionInStr(), QStringLiteral("01.02.03"));
    info->SetSW_Version(0x0A0B0C);
    // The parts are decimal, not hexadecimal: 0x0A, 0x0B and 0x0C read as 10, 11 and 12.
    EXPECT_EQ(info->SW_VersionInStr(), QStringLiteral("10.11.12"));
    info->SetSW_Version(TDeviceInfo_VDR120::UnknownSWVersion);
    // The unknown value gives an empty text, the same as a record whose version was never set.
    EXPECT_EQ(info->SW_VersionInStr(), QString());
}
