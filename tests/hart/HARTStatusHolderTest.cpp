/*
 * Checks the holders of up to 25 additional status bytes: once per layout where the behaviour is
 * shared, and separately where the HART 5/6 and HART 7 layouts name their bytes differently. A
 * holder keeps the bytes, a count of used bytes and two flags, and plain SetValue stores a byte
 * without raising the count. XML output and Assign go by that count, so a byte stored beyond it is
 * neither written nor copied. Changes reach a registered link as begin, end and changed, which the
 * tests log and compare as a whole sequence. The last tests cover copying between layouts and the
 * lifetime of links and owned holders.
 */
#include "hart/HARTTypes.h"

#include "platform/Exceptions.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// One holder of each layout, run through the same checks where the behaviour is shared.
template <class THolder>
class StatusHolderTest : public ::testing::Test
{
protected:
    // The three callbacks write into one log, so a test can check the order of the notifications
    // as well as their number.
    void SetUp() override
    {
        Holder = CreateOwned<THolder>(nullptr);
        Link.OnBeginUpdate = [this](TObject*) { Log.push_back("begin"); };
        Link.OnEndUpdate = [this](TObject*) { Log.push_back("end"); };
        Link.OnChanged = [this](TObject*) { Log.push_back("changed"); };
        Holder->RegisterLink(&Link);
    }

    // Members are destroyed in reverse order, so the holder goes while the link registered with it
    // still exists. Keep Link above Holder.
    TAdditionalTransStatusErrorEventLink Link{nullptr};
    TOwnedPtr<THolder> Holder;
    Strings Log;
};

using HolderKinds = ::testing::Types<TAdditionalTransmitterStatusAndError, TAdditionalDevStatusAndErrorHV7>;
// Each TYPED_TEST below runs once per type in HolderKinds. The fixture is a dependent base class
// there, which is why its members are reached through this->.
TYPED_TEST_SUITE(StatusHolderTest, HolderKinds);

TYPED_TEST(StatusHolderTest, ANewHolderUsesNoByteAndReadsZeroEverywhere)
{
    auto& h = *this->Holder;
    EXPECT_EQ(h.UsedByteNum(), 0);
    EXPECT_FALSE(h.Valid());
    EXPECT_FALSE(h.UsedOn());
    // The indexes mix places inside the layout (0, 6, 24) with places outside it (-1, 25, 300).
    // Reading outside gives 0 and false instead of an exception.
    for (int index : {-1, 0, 6, 24, 25, 300}) {
        EXPECT_FALSE(h.GetUsedOnEnabledValue(index)) << index;
        EXPECT_EQ(h.GetByteValue(index), 0) << index;
    }
}

TYPED_TEST(StatusHolderTest, TwentyFiveBytesFitAndTheTwentySixthIsRefused)
{
    auto& h = *this->Holder;
    // Place i receives i + 1, so no stored byte is zero and a place that was missed would show.
    // After the last round place 24 holds 25, which happens to equal the count.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(h.SetValueAndIncUsedByteNum(i, Byte(i + 1)));
    EXPECT_EQ(h.UsedByteNum(), 25);
    EXPECT_TRUE(h.GetUsedOnEnabledValue(24));
    EXPECT_EQ(h.GetByteValue(24), 25);

    EXPECT_FALSE(h.SetValueAndIncUsedByteNum(25, 0xFF));
    EXPECT_EQ(h.UsedByteNum(), 25);
    // A byte stored again at a used place does not push the count past the layout.
    EXPECT_TRUE(h.SetValueAndIncUsedByteNum(3, 0x33));
    EXPECT_EQ(h.UsedByteNum(), 25);
    // The count is already 25 here, so this shows only that 26 is not taken over.
    h.SetUsedByteNum(26);
    EXPECT_EQ(h.UsedByteNum(), 25);
}

TYPED_TEST(StatusHolderTest, ByteAndBitAccessStopAtTheLayoutsEnd)
{
    auto& h = *this->Holder;
    // A value that no call here stores: if it is still there after the refused read, the output
    // argument was left untouched.
    Byte byte = 0x77;
    EXPECT_FALSE(h.SetValue(25, 1));
    EXPECT_FALSE(h.SetValue(-1, 1));
    EXPECT_FALSE(h.GetValue(25, byte));
    EXPECT_EQ(byte, 0x77);

    // 0x81 is 1000 0001 in binary, so bits 0 and 7 are set and bit 6 is clear, with bit 0 the
    // lowest. The expected answers alternate between true and false, so each successful read has
    // to change the variable.
    ASSERT_TRUE(h.SetValue(24, 0x81));
    bool bit = false;
    ASSERT_TRUE(h.GetValue(24, 0, bit));
    EXPECT_TRUE(bit);
    ASSERT_TRUE(h.GetValue(24, 6, bit));
    EXPECT_FALSE(bit);
    ASSERT_TRUE(h.GetValue(24, 7, bit));
    EXPECT_TRUE(bit);
    // Both indexes have their own limit: bit 8 is refused in a valid byte, and bit 0 is refused in
    // byte 25.
    EXPECT_FALSE(h.GetValue(24, 8, bit));
    EXPECT_FALSE(h.GetValue(25, 0, bit));
}

TYPED_TEST(StatusHolderTest, SettersReportDifferencesOnceAndBracketsEndBeforeTheChange)
{
    auto& h = *this->Holder;
    // The first call changes place 2 from 0 to 5 and is reported. The second finds 5 already there
    // and stays silent, and the flag behaves the same way, which leaves two entries for four
    // calls.
    h.SetValue(2, 5);
    h.SetValue(2, 5);
    h.SetUsedOn(true);
    h.SetUsedOn(true);
    EXPECT_EQ(this->Log, (Strings{"changed", "changed"}));

    this->Log.clear();
    // Brackets nest, and only the outermost pair notifies. The inner EndUpdate must stay silent,
    // because a listener told at that point would see a half-finished update.
    h.BeginUpdate();
    h.BeginUpdate();
    h.SetValue(3, 1);
    h.SetValidState(true);
    h.EndUpdate();
    EXPECT_EQ(this->Log, (Strings{"begin"}));
    h.EndUpdate();
    // The byte and the flag both changed inside the bracket, yet they are merged into one
    // "changed", which comes after "end".
    EXPECT_EQ(this->Log, (Strings{"begin", "end", "changed"}));

    this->Log.clear();
    // This call alters the byte at place 0 and the used count, so it opens its own bracket and the
    // two changes arrive as one.
    h.SetValueAndIncUsedByteNum(0, 9);
    EXPECT_EQ(this->Log, (Strings{"begin", "end", "changed"}));

    this->Log.clear();
    h.BeginUpdate();
    // Place 0 already holds 9. The bracket itself is still reported, but no "changed" follows.
    h.SetValue(0, 9);
    h.EndUpdate();
    EXPECT_EQ(this->Log, (Strings{"begin", "end"}));
}

TYPED_TEST(StatusHolderTest, DeviceSpecificBytesMapAroundTheStandardBlock)
{
    auto& h = *this->Holder;
    // The two layouts name the same accessors differently. The condition depends on TypeParam, so
    // the branch with the call the other type lacks is discarded and never compiled for it; a
    // plain if would not build.
    auto get = [&h](int i) {
        if constexpr (std::is_same_v<TypeParam, TAdditionalTransmitterStatusAndError>)
            return h.GetStatusByteIndex(i);
        else
            return h.GetDevStatusByteIndex(i);
    };
    auto set = [&h](int i, Byte v) {
        if constexpr (std::is_same_v<TypeParam, TAdditionalTransmitterStatusAndError>)
            h.SetStatusByteIndex(i, v);
        else
            h.SetDevStatusByteIndex(i, v);
    };
    auto used = [&h](int i) {
        if constexpr (std::is_same_v<TypeParam, TAdditionalTransmitterStatusAndError>)
            return h.GetStatusByteUseEnabled(i);
        else
            return h.GetDevStatusByteIndexUseEnabled(i);
    };

    // Indexes 0 to 5 are bytes 0 to 5, and from index 6 on the byte is index + 8: index 6 is byte
    // 14 and index 16 is byte 24. That gives 25 - 8 = 17 device-specific bytes.
    const int places[17] = {0, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    for (int i = 0; i < 17; ++i) {
        set(i, Byte(0xA0 + i));
        EXPECT_EQ(h.GetByteValue(places[i]), 0xA0 + i) << i;
        EXPECT_EQ(get(i), 0xA0 + i) << i;
    }
    // Bytes 6 to 13 are the standard block, which the device-specific setter must not reach.
    for (int i = 6; i < 14; ++i)
        EXPECT_EQ(h.GetByteValue(i), 0) << i;

    // A count of 15 covers bytes 0 to 14, so the limit falls between device-specific indexes 6 and
    // 7. For an index outside 0 to 16 the use query answers false, whereas the getter and setter
    // below throw.
    h.SetUsedByteNum(15);
    EXPECT_TRUE(used(6));  // byte 14
    EXPECT_FALSE(used(7)); // byte 15
    EXPECT_FALSE(used(17));
    EXPECT_FALSE(used(-1));

    for (int bad : {17, -1}) {
        try {
            get(bad);
            // Reached only if the getter returns normally. The exception is caught by hand because
            // its message is compared too, which EXPECT_THROW cannot do.
            ADD_FAILURE() << "no exception for " << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("\"ByteIndex\" out of range!"));
        }
        EXPECT_THROW(set(bad, 1), Exception);
    }
}

TYPED_TEST(StatusHolderTest, WritesTheUsedBytesAsUpperCaseHexadecimal)
{
    auto& h = *this->Holder;
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("AddStatus"));
    // With no used byte the call returns false and adds no empty Item to the node.
    EXPECT_FALSE(h.GetAStatusAndErrorValuesInXmlNode(root));
    EXPECT_EQ(QString::fromUtf8(XmlNodeToBytes(root, TXmlFormat::Raw)), QStringLiteral("<AddStatus/>"));

    // Each byte takes exactly two digits, zeros included: 0x00, 0x4A and 0x10 become 00, 4A and
    // 10. Without the padding the text could not be split back into bytes.
    h.SetValueAndIncUsedByteNum(0, 0x00);
    h.SetValueAndIncUsedByteNum(1, 0x4A);
    h.SetValueAndIncUsedByteNum(2, 0x10);
    h.SetValue(3, 0xEE); // not used: not written
    ASSERT_TRUE(h.GetAStatusAndErrorValuesInXmlNode(root));
    EXPECT_EQ(QString::fromUtf8(XmlNodeToBytes(root, TXmlFormat::Raw)),
              QStringLiteral("<AddStatus><Item Values=\"004A10\"/></AddStatus>"));
    EXPECT_FALSE(h.GetAStatusAndErrorValuesInXmlNode(pugi::xml_node()));
}

TYPED_TEST(StatusHolderTest, ReadsTheItemBelowTheNodeOrTheItemItself)
{
    pugi::xml_document doc;
    // The Item is not the first child, so the search has to pass over Other. The digits mix cases
    // on purpose: "0A0b" is 0x0A and 0x0B, read as 10 and 11.
    ASSERT_TRUE(XmlLoadFromString(doc, QStringLiteral("<R><Other/><Item Values=\"0A0b\"/></R>")));
    auto& h = *this->Holder;
    ASSERT_TRUE(h.LoadAStatusAndErrorValuesFromXmlNode(doc.first_child()));
    EXPECT_EQ(h.UsedByteNum(), 2);
    EXPECT_EQ(h.GetByteValue(0), 10);
    EXPECT_EQ(h.GetByteValue(1), 11);
    EXPECT_TRUE(h.Valid());
    // Bytes, count and valid flag are all set by the load, but a listener hears of one update.
    EXPECT_EQ(this->Log, (Strings{"begin", "end", "changed"}));

    auto other = CreateOwned<TypeParam>(nullptr);
    ASSERT_TRUE(other->LoadAStatusAndErrorValuesFromXmlNode(doc.first_child().child("Item")));
    EXPECT_EQ(other->UsedByteNum(), 2);
}

TYPED_TEST(StatusHolderTest, ALongerRecordKeepsTheFirstTwentyFiveBytes)
{
    QString values;
    // Builds 27 bytes, "00" to "1A", where the value of each byte equals its place. Place 24 must
    // therefore hold 24, and the last two bytes have nowhere to go.
    for (int i = 0; i < 27; ++i)
        values += QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
    pugi::xml_document doc;
    pugi::xml_node item = AppendChildElement(doc, QStringLiteral("Item"));
    SetAttributeText(item, QStringLiteral("Values"), values);
    auto& h = *this->Holder;
    // A record that is too long still counts as loaded: the surplus is dropped and the result is
    // true.
    ASSERT_TRUE(h.LoadAStatusAndErrorValuesFromXmlNode(item));
    EXPECT_EQ(h.UsedByteNum(), 25);
    EXPECT_EQ(h.GetByteValue(24), 24);
}

TYPED_TEST(StatusHolderTest, ReloadingForgetsTheBytesOfTheLastRecord)
{
    auto& h = *this->Holder;
    // Fills five places with 0xFF so that anything left over from the first record can be told
    // from a cleared byte.
    for (int i = 0; i < 5; ++i)
        h.SetValueAndIncUsedByteNum(i, 0xFF);
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromString(doc, QStringLiteral("<Item Values=\"01\"/>")));
    ASSERT_TRUE(h.LoadAStatusAndErrorValuesFromXmlNode(doc.first_child()));
    EXPECT_EQ(h.UsedByteNum(), 1);
    // Place 4 lies beyond the new count of 1 and must read 0. Lowering the count alone would leave
    // the old 0xFF readable there.
    EXPECT_EQ(h.GetByteValue(4), 0);
}

// The parameter is the XML text of one damaged record, whose root element is given to the loader.
class StatusHolderDamagedXml : public ::testing::TestWithParam<const char*>
{};

TEST_P(StatusHolderDamagedXml, IsRefusedAndChangesNothing)
{
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromString(doc, QString::fromUtf8(GetParam())));
    auto h = CreateOwned<TAdditionalTransmitterStatusAndError>(nullptr);
    // Two known bytes are stored before the link is registered, so the counter starts at zero and
    // sees only what the load does.
    h->SetValueAndIncUsedByteNum(0, 0x11);
    h->SetValueAndIncUsedByteNum(1, 0x22);
    int notifications = 0;
    TAdditionalTransStatusErrorEventLink link(nullptr);
    link.OnBeginUpdate = link.OnEndUpdate = link.OnChanged = [&](TObject*) { ++notifications; };
    h->RegisterLink(&link);

    // The text has to be checked in full before anything is stored. "0AXY" starts with a good
    // byte, and storing it on the way would turn place 0 from 0x11 into 0x0A.
    EXPECT_FALSE(h->LoadAStatusAndErrorValuesFromXmlNode(doc.first_child()));
    EXPECT_EQ(h->UsedByteNum(), 2);
    EXPECT_EQ(h->GetByteValue(0), 0x11);
    EXPECT_EQ(h->GetByteValue(1), 0x22);
    EXPECT_FALSE(h->Valid());
    // Not even an empty begin/end pair may be sent for a refused record.
    EXPECT_EQ(notifications, 0);
}

// The cases are an odd number of digits, letters that are not hexadecimal, an empty and a missing
// attribute, a wrong element name, a space and a sign. "0A 1" and "+A" have an even length, so
// counting characters is not enough to refuse them.
INSTANTIATE_TEST_SUITE_P(Cases, StatusHolderDamagedXml,
                         ::testing::Values("<Item Values=\"0A1\"/>", "<Item Values=\"0AXY\"/>", "<Item Values=\"\"/>",
                                           "<Item/>", "<R><Items Values=\"0A\"/></R>", "<Item Values=\"0A 1\"/>",
                                           "<Item Values=\"+A\"/>"));

TEST(StatusHolder, ANullNodeIsRefused)
{
    auto h = CreateOwned<TAdditionalDevStatusAndErrorHV7>(nullptr);
    EXPECT_FALSE(h->LoadAStatusAndErrorValuesFromXmlNode(pugi::xml_node()));
}

// ---------------------------------------------------------------------------------------------------------
// The HART 5/6 layout

TEST(StatusHolderHart56, NamedBytesAndTheThreeByteOutputs)
{
    auto h = CreateOwned<TAdditionalTransmitterStatusAndError>(nullptr);
    // The lowest byte comes first: 0x01 + 0x02 * 256 + 0x03 * 65536 = 1 + 512 + 196608 = 197121.
    h->SetValue(8, 0x01);
    h->SetValue(9, 0x02);
    h->SetValue(10, 0x03);
    EXPECT_EQ(h->AnalogOutputSaturated(), 197121u);

    int changes = 0;
    TAdditionalTransStatusErrorEventLink link(nullptr);
    link.OnChanged = [&](TObject*) { ++changes; };
    h->RegisterLink(&link);
    // The value spreads over bytes 11 to 13, lowest first, and the three stores are reported as
    // one change.
    h->SetAnalogOutputFixed(0x0A0B0Cu);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(h->GetByteValue(11), 0x0C);
    EXPECT_EQ(h->GetByteValue(12), 0x0B);
    EXPECT_EQ(h->GetByteValue(13), 0x0A);
    h->SetAnalogOutputFixed(0x0A0B0Cu);
    EXPECT_EQ(changes, 1);
    // The fourth byte has no place in the answer.
    h->SetAnalogOutputFixed(0xFF0A0B0Cu);
    // Without its top byte the value equals the stored 0x0A0B0C, so nothing differs and the
    // counter stays at 1.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(h->AnalogOutputFixed(), 0x0A0B0Cu);

    h->SetOperatingMode1(4);
    h->SetOperatingMode2(5);
    EXPECT_EQ(h->GetByteValue(6), 4);
    EXPECT_EQ(h->GetByteValue(7), 5);
    EXPECT_EQ(h->OperatingMode2(), 5);

    // A count of 8 covers bytes 0 to 7. That includes the second operating mode at byte 7 but not
    // the saturated output, which starts at byte 8.
    h->SetUsedByteNum(8);
    EXPECT_TRUE(h->UseEnabledOperatingMode2());
    EXPECT_FALSE(h->UseEnabledAnalogOutputSaturated());
    // A count of 12 ends with byte 11, the first of the fixed output's three bytes. That one byte
    // is enough for the whole output to count as used.
    h->SetUsedByteNum(12);
    EXPECT_TRUE(h->UseEnabledAnalogOutputSaturated());
    EXPECT_TRUE(h->UseEnabledAnalogOutputFixed());
}

// ---------------------------------------------------------------------------------------------------------
// The HART 7 layout

TEST(StatusHolderHart7, NamedBytesSitWhereTheLayoutPutsThem)
{
    auto h = CreateOwned<TAdditionalDevStatusAndErrorHV7>(nullptr);
    // The low digit of each value is the place it belongs to, for example 0x1A at byte 10 and 0x1D
    // at byte 13.
    h->SetDeviceExtendedStatus(0x16);
    h->SetDeviceOperatingMode(0x17);
    h->SetDeviceAnalogChannelSaturated(0x1A);
    h->SetDeviceAnalogChannelFixed(0x1D);
    EXPECT_EQ(h->GetByteValue(6), 0x16);
    EXPECT_EQ(h->GetByteValue(7), 0x17);
    EXPECT_EQ(h->GetByteValue(10), 0x1A);
    EXPECT_EQ(h->GetByteValue(13), 0x1D);

    // The four standardized bytes are not contiguous: byte 10 between them holds the saturated
    // channels, so index 2 is byte 11.
    const int places[4] = {8, 9, 11, 12};
    for (int i = 0; i < 4; ++i) {
        h->SetDevStandardizedStatusByteIndex(i, Byte(0x30 + i));
        EXPECT_EQ(h->GetByteValue(places[i]), 0x30 + i);
        EXPECT_EQ(h->GetDevStandardizedStatusByteIndex(i), 0x30 + i);
    }
    EXPECT_THROW(h->GetDevStandardizedStatusByteIndex(4), Exception);
    EXPECT_THROW(h->SetDevStandardizedStatusByteIndex(4, 0), Exception);
    EXPECT_FALSE(h->GetDevStandardizedStatusByteIndexUseEnabled(4));

    // A count of 12 covers bytes 0 to 11, so the saturated channels at byte 10 are in use and the
    // fixed channels at byte 13 are not.
    h->SetUsedByteNum(12);
    EXPECT_TRUE(h->GetDevStandardizedStatusByteIndexUseEnabled(2));  // byte 11
    EXPECT_FALSE(h->GetDevStandardizedStatusByteIndexUseEnabled(3)); // byte 12
    EXPECT_TRUE(h->UseEnabledDeviceAnalogChannelSaturated());
    EXPECT_FALSE(h->UseEnabledDeviceAnalogChannelFixed());
}

TEST(StatusHolderHart7, BitRecordsReadTheirOwnByte)
{
    auto h = CreateOwned<TAdditionalDevStatusAndErrorHV7>(nullptr);
    // Every byte gets a different pattern, so a record that read its neighbour's byte would show
    // the wrong flags.
    h->SetValue(6, 0x28);  // bits 3, 5
    h->SetValue(8, 0x81);  // bits 0, 7
    h->SetValue(9, 0x08);  // bit 3
    h->SetValue(10, 0x04); // bit 2
    h->SetValue(11, 0x10); // bit 4
    h->SetValue(12, 0x02); // bit 1
    h->SetValue(13, 0x01); // bit 0

    const TDevAddST_ExtendedDevStatus ext = h->ExtendedStatus();
    EXPECT_EQ(ext.ByteValue, 0x28);
    EXPECT_TRUE(ext.Failure());
    EXPECT_TRUE(ext.FunctionCheck());
    // 0x28 has exactly two bits set, and those are the two flags found true above; the other named
    // flags must be clear.
    EXPECT_FALSE(ext.MaintenanceRequired() || ext.DeviceVariableAlert() || ext.CriticalPowerFailure()
                 || ext.OutOfLimits());

    const TDevAddST_StandardizedStatus0 s0 = h->StandardizedStatus0();
    EXPECT_TRUE(s0.DeviceVariableSimulationActive());
    EXPECT_TRUE(s0.DeviceCondfigurationLocked());
    // Counting the set bits rules out a third flag without naming all of them.
    EXPECT_EQ(std::count(s0.Bits.begin(), s0.Bits.end(), true), 2);

    EXPECT_TRUE(h->StandardizedStatus1().BatteryOrPowerSupplyNeedsMaintenance());
    EXPECT_FALSE(h->StandardizedStatus1().StatusSimulationActive());
    EXPECT_TRUE(h->StandardizedStatus2().StaleDataNotice());
    EXPECT_TRUE(h->StandardizedStatus3().Reserved());
    EXPECT_FALSE(h->StandardizedStatus3().RadioFailure());
    EXPECT_TRUE(h->AnalogChannelSaturated().QuatemaryAnalogChannelSaturated());
    EXPECT_TRUE(h->AnalogChannelFixed().SecondaryAnalogChannelFixed());
    EXPECT_FALSE(h->AnalogChannelFixed().QuinaryAnalogChannelFixed());
}

// ---------------------------------------------------------------------------------------------------------
// Copying and lifetime

TEST(StatusHolder, AssignCopiesTheUsedBytesAndFlagsAcrossLayoutsInOneUpdate)
{
    auto source = CreateOwned<TAdditionalTransmitterStatusAndError>(nullptr);
    source->SetValueAndIncUsedByteNum(0, 0x01);
    source->SetValueAndIncUsedByteNum(1, 0x02);
    // Stored beyond the count of 2, so Assign has to leave it behind.
    source->SetValue(20, 0x99); // not used
    source->SetUsedOn(true);

    auto target = CreateOwned<TAdditionalDevStatusAndErrorHV7>(nullptr);
    // The target starts with more used bytes than the source and, below, with the valid flag set,
    // so leftovers in either would be noticed.
    for (int i = 0; i < 5; ++i)
        target->SetValueAndIncUsedByteNum(i, 0xFF);
    target->SetValidState(true);
    Strings log;
    TAdditionalTransStatusErrorEventLink link(nullptr);
    link.OnBeginUpdate = [&](TObject*) { log.push_back("begin"); };
    link.OnEndUpdate = [&](TObject*) { log.push_back("end"); };
    link.OnChanged = [&](TObject*) { log.push_back("changed"); };
    target->RegisterLink(&link);

    target->Assign(source.get());
    // Count, bytes and flags are all replaced, yet the link hears one bracket and one change.
    EXPECT_EQ(log, (Strings{"begin", "end", "changed"}));
    EXPECT_EQ(target->UsedByteNum(), 2);
    EXPECT_EQ(target->GetByteValue(0), 0x01);
    EXPECT_EQ(target->GetByteValue(1), 0x02);
    // Places beyond the copied count are cleared: byte 4 loses its 0xFF, and byte 20 does not
    // receive the source's 0x99.
    EXPECT_EQ(target->GetByteValue(4), 0);
    EXPECT_EQ(target->GetByteValue(20), 0);
    // The cleared flag is copied as well, overwriting the target's true.
    EXPECT_FALSE(target->Valid());
    EXPECT_TRUE(target->UsedOn());
}

TEST(StatusHolder, AssigningToAnotherKindIsTheAssignmentError)
{
    auto holder = CreateOwned<TAdditionalDevStatusAndErrorHV7>(nullptr);
    auto slotHolder = CreateOwned<TDevSlotItemsHolder>(nullptr);
    // The refusal is tried from both ends, first through AssignTo on the source and then through
    // Assign on the target.
    EXPECT_THROW(holder->AssignTo(slotHolder.get()), EConvertError);
    EXPECT_THROW(slotHolder->Assign(holder.get()), EConvertError);
}

TEST(StatusHolder, RecordsHearTheHolderGoAndAreLetGo)
{
    int goodbyes = 0;
    // Declared outside the inner block so that it outlives the holder, which must announce its end
    // exactly once.
    TAdditionalTransStatusErrorEventLink link(nullptr);
    link.OnBeforeDestroy = [&](TObject*) { ++goodbyes; };
    {
        auto holder = CreateOwned<TAdditionalTransmitterStatusAndError>(nullptr);
        holder->RegisterLink(&link);
    }
    EXPECT_EQ(goodbyes, 1);
}

TEST(StatusHolder, BelongsToItsOwnerLikeAnyComponent)
{
    auto owner = CreateOwned<TComponent>(nullptr);
    // The owner is responsible for this raw pointer. Freeing the holder early has to take it off
    // the owner's list, or the owner would later free it a second time.
    auto* holder = Create<TAdditionalDevStatusAndErrorHV7>(owner.get());
    EXPECT_EQ(owner->ComponentCount(), 1);
    Free(holder);
    EXPECT_EQ(owner->ComponentCount(), 0);
}

} // namespace
