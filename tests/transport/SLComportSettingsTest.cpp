/*
 * Checks that serial settings survive the trip to an open port and back, and that edits are
 * reported the right number of times. FillSet writes a fixed group of values inside one update
 * bracket and ExpectSameAsFilled looks for the same group, so the two must be changed together.
 * Values reach a port through ApplyToComport and come back through the constructor or
 * LoadFromComport, while a mock backend under the port records what the device was given. The
 * later tests count OnChanged calls and copy between sets with Assign.
 */
#include "transport/SLComportSettings.h"

#include "support/MockSerialBackend.h"

#include <gtest/gtest.h>

namespace {

void FillSet(TSLComportSettingsCustom& s)
{
    s.BeginUpdate();
    s.SetBaudRate(brCustom);
    // This number takes effect because the rate is brCustom; the device text in the first test
    // begins with 230400 for that reason.
    s.SetCustomBaudRate(230400);
    s.Parity()->SetBits(prEven);
    s.SetStopBits(sbTwo);
    s.SetDataBits(dbSeven);
    s.Buffer()->SetInputSize(4096);
    s.FlowControl()->SetControlRTS(rtsToggle);
    s.FlowControl()->SetControlDTR(dtrEnable);
    s.SetEvents(evRxChar | evTxEmpty);
    s.SetPort(QStringLiteral("ttyUSB3"));
    s.EndUpdate();
}

void ExpectSameAsFilled(const TSLComportSettingsCustom& s)
{
    EXPECT_EQ(s.BaudRate(), brCustom);
    EXPECT_EQ(s.CustomBaudRate(), 230400);
    EXPECT_EQ(s.Parity()->Bits(), prEven);
    EXPECT_EQ(s.StopBits(), sbTwo);
    EXPECT_EQ(s.DataBits(), dbSeven);
    EXPECT_EQ(s.Buffer()->InputSize(), 4096);
    EXPECT_EQ(s.FlowControl()->ControlRTS(), rtsToggle);
    EXPECT_EQ(s.FlowControl()->ControlDTR(), dtrEnable);
    EXPECT_EQ(s.Events(), TComEvents(evRxChar | evTxEmpty));
    EXPECT_EQ(s.Port(), "ttyUSB3");
}

} // namespace

TEST(SLComportSettingsTest, AppliedToAPortAndReadBackFromIt)
{
    auto port = CreateOwned<TCustomComPort>(nullptr);
    auto mock = std::make_unique<TMockSerialBackend>();
    // Taken before the move, since mock is empty afterwards and the records must still be
    // readable. The pointer is good only while the port keeps this backend.
    TMockSerialBackend* device = mock.get();
    port->SetBackend(std::move(mock));
    port->SetPort(QStringLiteral("ttyUSB3"));
    port->Open();
    // Drops anything recorded while opening, so the single entry expected below can come only from
    // ApplyToComport.
    device->ClearRecords();

    auto set = CreateOwned<TSLComportSettings>();
    EXPECT_TRUE(set->PortAutoApplyOn());
    FillSet(*set);
    EXPECT_TRUE(set->ApplyToComport(port.get()));
    EXPECT_EQ(port->CustomBaudRate(), 230400);
    EXPECT_EQ(port->FlowControl()->ControlRTS(), rtsToggle);
    // The open port is reconfigured once, with everything.
    ASSERT_EQ(device->AppliedSettings().size(), 1u);
    // 7E2 is dbSeven, prEven and sbTwo in short form, after the custom rate.
    EXPECT_EQ(device->AppliedSettings()[0].ToString(), "230400 7E2 rts-toggle");

    // A set made for the port reads it back.
    auto copy = CreateOwned<TSLComportSettings>(port.get());
    // The port given to the constructor supplies the values and becomes both ComPort() and the
    // owner, which is why LoadFromComport() can be called later without an argument.
    EXPECT_EQ(copy->ComPort(), port.get());
    EXPECT_EQ(copy->GetOwner(), port.get());
    ExpectSameAsFilled(*copy);

    // Without a port nothing happens.
    int changes = 0;
    copy->OnChanged = [&](TObject*) { ++changes; };
    EXPECT_FALSE(copy->LoadFromComport(nullptr));
    EXPECT_FALSE(copy->ApplyToComport(nullptr));
    EXPECT_FALSE(copy->ApplyPortNameToComport(nullptr));
    EXPECT_EQ(changes, 0);
    ExpectSameAsFilled(*copy);
    // Loading reports once, even when nothing differs.
    EXPECT_TRUE(copy->LoadFromComport());
    EXPECT_EQ(changes, 1);
}

TEST(SLComportSettingsTest, PortNameFollowsOnlyWhenAutoApplyIsOn)
{
    auto port = CreateOwned<TCustomComPort>(nullptr);
    port->SetPort(QStringLiteral("ttyS0"));
    auto set = CreateOwned<TSLComportSettings>();
    set->SetPort(QStringLiteral("ttyS9"));
    set->SetBaudRate(br19200);
    // With the flag off, ApplyToComport still hands over the rate but leaves the name at ttyS0.
    // ApplyPortNameToComport does not look at the flag and moves the name to ttyS9.
    set->SetPortAutoApplyOn(false);
    set->ApplyToComport(port.get());
    EXPECT_EQ(port->Port(), "ttyS0");
    EXPECT_EQ(port->BaudRate(), br19200);
    set->ApplyPortNameToComport(port.get());
    EXPECT_EQ(port->Port(), "ttyS9");
}

TEST(SLComportSettingsTest, ChangeReports)
{
    auto set = CreateOwned<TSLComportSettings>();
    int changes = 0;
    set->OnChanged = [&](TObject*) { ++changes; };

    set->SetBaudRate(br9600);
    // Repeating the current value is silent, so the count of one belongs to the first call.
    set->SetBaudRate(br9600);
    EXPECT_EQ(changes, 1);

    // Five changes in one bracket: one report, at the outermost end.
    changes = 0;
    set->BeginUpdate();
    // The second bracket raises the depth to two. The first EndUpdate brings it down to one and
    // must stay silent although five values have changed.
    set->BeginUpdate();
    set->SetBaudRate(br1200);
    set->SetDataBits(dbEight);
    set->Parity()->SetBits(prOdd);
    set->FlowControl()->SetControlRTS(rtsToggle);
    set->SetPort(QStringLiteral("ttyUSB1"));
    set->EndUpdate();
    EXPECT_EQ(changes, 0);
    set->EndUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(set->IsUpdating());

    // A bracket without a change reports nothing; an unmatched end does nothing.
    changes = 0;
    set->BeginUpdate();
    // br1200 is left over from the bracket above, so this call changes nothing; another rate here
    // would cause a report.
    set->SetBaudRate(br1200);
    set->EndUpdate();
    set->EndUpdate();
    EXPECT_EQ(changes, 0);

    // Copying an equal object is no change; a different one is one change.
    auto parity = CreateOwned<TComParity>();
    // prOdd matches what the set received in the nested bracket, so the copy finds equal content
    // even though it is a different object.
    parity->SetBits(prOdd);
    set->SetParity(parity.get());
    EXPECT_EQ(changes, 0);
    parity->SetBits(prMark);
    set->SetParity(parity.get());
    // A null parity is ignored: prMark stays and the count remains one.
    set->SetParity(nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(set->Parity()->Bits(), prMark);

    // PortAutoApplyOn is stored without a report.
    set->SetPortAutoApplyOn(false);
    EXPECT_EQ(changes, 1);
}

TEST(SLComportSettingsTest, AssignBetweenSets)
{
    auto source = CreateOwned<TCommandEComportSettings>();
    FillSet(*source);
    source->SetUseUserComportSettings(true);
    source->SetPortAutoApplyOn(false);

    auto dest = CreateOwned<TCommandEComportSettings>();
    int changes = 0;
    dest->OnChanged = [&](TObject*) { ++changes; };
    // All differences arrive under one report, as Assign brackets the whole copy.
    dest->Assign(source.get());
    ExpectSameAsFilled(*dest);
    EXPECT_TRUE(dest->UseUserComportSettings());
    EXPECT_FALSE(dest->PortAutoApplyOn());
    EXPECT_EQ(changes, 1);

    // A plain set leaves the command set's own flag as it was.
    auto plain = CreateOwned<TSLComportSettings>();
    plain->SetBaudRate(br600);
    dest->Assign(plain.get());
    EXPECT_EQ(dest->BaudRate(), br600);
    EXPECT_TRUE(dest->UseUserComportSettings());

    // Into a plain set.
    auto plainCopy = CreateOwned<TSLComportSettings>();
    plainCopy->Assign(source.get());
    ExpectSameAsFilled(*plainCopy);

    // Anything else is the assignment error.
    auto parity = CreateOwned<TComParity>();
    EXPECT_ANY_THROW(parity->Assign(source.get()));
}
