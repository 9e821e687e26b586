/*
 * Checks the functions that translate manufacturer and type codes to names and back, and
 * TDeviceIdentData, which holds one device's identity and keeps its names and ids in step. The
 * lookups take both codes, because the meaning of one can depend on the other, and they exist once
 * for the maker's names and once for the customer's labels. In the object, two completion switches
 * set the direction: while they are on, ids determine names; while they are off, known names set
 * ids. The object tests count OnChanged calls and often reset the count after preparation, so that
 * only the step under test is measured.
 */
#include "foundation/DeviceIdentData.h"

#include "platform/DateUtils.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include "support/QStringPrinter.h"

namespace {

// Read from CustomerEdition, so that the expected labels follow the edition being built.
const QString Company = QString::fromUtf8(CustomerEdition::CompanyName);

// ---------------------------------------------------------------------------------------------------------
// Name tables

struct FactoryCase
{
    Word factoryID;
    Word devTypeID;
    QString maker;    // GetFactoryStrByID
    QString labeling; // GetLabelingFactoryStrByID
};

TEST(DeviceNameTablesTest, FactoryNameByCode)
{
    // Both lookups get the same pair of codes, so each row shows whether the two views part: 69
    // with type 1 is a plain number to the maker's lookup but the customer's brand to the labeling
    // one.
    const FactoryCase cases[] = {
        {151, 0, "QELMARO", Company},
        {151, 3, "QELMARO", Company},
        // The private label counts as the maker; under another type 69 is just 69.
        {69, 236, "QELMARO", Company},
        {69, 1, "69", Company},
        // A code without a known name shows as a number of at least two digits, or nothing for type 0.
        {7, 5, "07", "07"},
        {200, 5, "200", "200"},
        {200, 0, "", ""},
        {0, 0, "", ""},
        {211, 5, "211", "211"},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factoryID << "/" << c.devTypeID);
        EXPECT_EQ(GetFactoryStrByID(c.factoryID, c.devTypeID), c.maker);
        EXPECT_EQ(GetLabelingFactoryStrByID(c.factoryID, c.devTypeID), c.labeling);
    }
}

TEST(DeviceNameTablesTest, FactoryCodeByName)
{
    // Letter case is ignored, and 0 stands for no match.
    EXPECT_EQ(GetFactoryIDByStr("QELMARO", 0), 151);
    EXPECT_EQ(GetFactoryIDByStr("qelmaro", 236), 151);
    EXPECT_EQ(GetFactoryIDByStr("Nobody", 0), 0);
    // Rows without a known name must not answer to an empty name.
    EXPECT_EQ(GetFactoryIDByStr("", 0), 0);
    EXPECT_EQ(GetFactoryIDByStr("", 236), 0);
    // The customer's brand is not a manufacturer of the maker's table.
    EXPECT_EQ(GetFactoryIDByStr(Company, 0), 0);
}

struct DevTypeCase
{
    Word devTypeID;
    Word factoryID;
    QString maker;
    QString labeling;
};

TEST(DeviceNameTablesTest, ModelNameByType)
{
    const DevTypeCase cases[] = {
        {2, 151, "LC330", "LC330"},
        {3, 151, "LN330", CustomerEdition::ModelNumberLN330},
        {4, 151, "LP330", CustomerEdition::ModelNumberLP330},
        {12, 151, "Y310", CustomerEdition::ModelNumberY310},
        {236, 151, "TM450", CustomerEdition::ModelNumberTM450},
        {236, 69, "TM450", CustomerEdition::ModelNumberTM450},
        // The two rows only the customer's table has.
        {38718, 151, "", "TM750"},
        {38716, 151, "", CustomerEdition::ModelNumberY320},
        // A row without a known name, a type the tables lack, and other manufacturers.
        {5, 151, "", ""},
        {999, 151, "", ""},
        {3, 38, "", ""},
        {3, 69, "", ""},
        {38716, 69, "", ""},
    };
    for (const DevTypeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.devTypeID << "/" << c.factoryID);
        EXPECT_EQ(GetDevTypeStrByID(c.devTypeID, c.factoryID), c.maker);
        // A type counts as known exactly when its name is not empty, and the same holds for the
        // customer's table below. For 38718 under 151 the maker's name is empty and the label is
        // not, so the first answer is false and the second true.
        EXPECT_EQ(IsKnownDevTypeID(c.devTypeID, c.factoryID), !c.maker.isEmpty());
        EXPECT_EQ(GetLabelingDevTypeStrByID(c.devTypeID, c.factoryID), c.labeling);
        EXPECT_EQ(IsLabelingDevTypeID(c.devTypeID, c.factoryID), !c.labeling.isEmpty());
    }
}

TEST(DeviceNameTablesTest, TypeByModelName)
{
    EXPECT_EQ(GetDevTypeIDByStr("tm450", 69), 236);
    EXPECT_EQ(GetDevTypeIDByStr("TM450", 151), 236);
    EXPECT_EQ(GetDevTypeIDByStr("ln330", 151), 3);
    // Only the TM450 name moves manufacturer 69 to the maker.
    EXPECT_EQ(GetDevTypeIDByStr("LN330", 69), 0);
    EXPECT_EQ(GetDevTypeIDByStr("LN330", 38), 0);
    // An empty name gives 0 although the maker's table has a row without a known name, type 5.
    EXPECT_EQ(GetDevTypeIDByStr("", 151), 0);
    EXPECT_EQ(GetDevTypeIDByStr("Y320", 151), 0);
}

// ---------------------------------------------------------------------------------------------------------
// TDeviceIdentData

class DeviceIdentDataTest : public ::testing::Test
{
protected:
    DeviceIdentDataTest()
    {
        // Every notification also has its sender checked. The handler captures this, and Ident,
        // being a member, does not outlive the fixture.
        Ident->OnChanged = [this](TObject* sender) {
            EXPECT_EQ(sender, Ident.get());
            ++Changes;
        };
    }
    // In this state names can be set freely beside the ids, and ClearInit empties the fields
    // instead of only dropping the Valid mark.
    void CompletionsOff()
    {
        Ident->SetFactoryNameAutoComplementByFactoryID(false);
        Ident->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
    }

    TOwnedPtr<TDeviceIdentData> Ident = CreateOwned<TDeviceIdentData>(nullptr);
    int Changes = 0;
};

TEST_F(DeviceIdentDataTest, Defaults)
{
    EXPECT_EQ(Ident->DeviceHARTRev(), 5);
    EXPECT_EQ(Ident->MaxPossibleDevShortAddress(), 63);
    EXPECT_EQ(Ident->FactoryID(), 151);
    EXPECT_EQ(Ident->FactoryName(), "QELMARO");
    EXPECT_EQ(Ident->TypeID(), 0);
    EXPECT_EQ(Ident->TypeName(), "");
    EXPECT_TRUE(Ident->DevSerialNumberEQDevID());
    // The serial number is tied to the device ID by default and reads as its decimal text, so an
    // ID of 0 gives "0" and not an empty text.
    EXPECT_EQ(Ident->SerialNumber(), "0");
    EXPECT_EQ(Ident->Date(), 0.0);
    EXPECT_FALSE(Ident->Valid());
    EXPECT_TRUE(Ident->FactoryNameAutoComplementByFactoryID());
    EXPECT_TRUE(Ident->DeviceTypeNameAutoComplementByDeviceTypeID());
}

TEST_F(DeviceIdentDataTest, RevisionSetsTheHighestShortAddress)
{
    // A new object already stands at revision 5 with a limit of 63. Going to 6 first makes the
    // later step to 5 a real change, and that change brings the limit of 15.
    Ident->SetDeviceHARTRev(6);
    EXPECT_EQ(Ident->MaxPossibleDevShortAddress(), 63);
    Ident->SetShortAddress(20);
    EXPECT_EQ(Ident->ShortAddress(), 20);
    Changes = 0;

    // Back to HART 5: addresses end at 15, and the address follows in the same single notification.
    Ident->SetDeviceHARTRev(5);
    EXPECT_EQ(Ident->MaxPossibleDevShortAddress(), 15);
    EXPECT_EQ(Ident->ShortAddress(), 15);
    EXPECT_EQ(Changes, 1);

    // An address above the highest one is ignored.
    Ident->SetShortAddress(20);
    EXPECT_EQ(Ident->ShortAddress(), 15);
    EXPECT_EQ(Changes, 1);

    // A higher limit leaves the address alone: the 20 that was cut to 15 does not come back.
    Ident->SetDeviceHARTRev(7);
    EXPECT_EQ(Ident->MaxPossibleDevShortAddress(), 63);
    EXPECT_EQ(Ident->ShortAddress(), 15);
}

TEST_F(DeviceIdentDataTest, HighestShortAddressNotifiesOnlyWhenTheAddressMoves)
{
    Ident->SetShortAddress(10);
    Changes = 0;
    // 10 lies under 20, so only the limit moves and nobody is told. The limit of 5 then cuts the
    // address itself, which counts as one change.
    Ident->SetMaxPossibleDevShortAddress(20);
    EXPECT_EQ(Changes, 0);
    Ident->SetMaxPossibleDevShortAddress(5);
    EXPECT_EQ(Ident->ShortAddress(), 5);
    EXPECT_EQ(Changes, 1);
}

TEST_F(DeviceIdentDataTest, SerialNumberTiedToTheDeviceID)
{
    Ident->SetDevID(4096);
    // While the tie holds, this text is ignored and the number keeps reading as the ID.
    Ident->SetSerialNumber("ABC-1");
    EXPECT_EQ(Ident->SerialNumber(), "4096");

    Ident->SetDevSerialNumberEQDevID(false);
    Ident->SetSerialNumber("ABC-1");
    EXPECT_EQ(Ident->SerialNumber(), "ABC-1");
    Ident->SetDevID(77);
    EXPECT_EQ(Ident->SerialNumber(), "ABC-1");

    // Tying it again takes the id, quietly.
    Changes = 0;
    Ident->SetDevSerialNumberEQDevID(true);
    EXPECT_EQ(Ident->SerialNumber(), "77");
    EXPECT_EQ(Changes, 0);
    // Untying keeps the text last shown. ABC-1 was replaced when the tie took 77, so it does not
    // return.
    Ident->SetDevSerialNumberEQDevID(false);
    EXPECT_EQ(Ident->SerialNumber(), "77");
}

TEST_F(DeviceIdentDataTest, NamesFollowTheIdsWhileCompletionIsOn)
{
    Ident->SetTypeID(3);
    EXPECT_EQ(Ident->TypeName(), "LN330");
    EXPECT_EQ(Ident->FactoryName(), "QELMARO");

    // A change of either id looks up both names for the pair. Type 3 is not known under 69, so the
    // manufacturer shows as its number and the model name empties. Type 236 under 69 is the
    // private label, so setting it further down changes the manufacturer's name too.
    Ident->SetFactoryID(69);
    EXPECT_EQ(Ident->FactoryName(), "69");
    EXPECT_EQ(Ident->TypeName(), "");

    Ident->SetTypeID(236);
    EXPECT_EQ(Ident->FactoryName(), "QELMARO");
    EXPECT_EQ(Ident->TypeName(), "TM450");

    // A name is not taken while it follows a non-zero id.
    Changes = 0;
    Ident->SetFactoryName("Other");
    Ident->SetTypeName("Other");
    EXPECT_EQ(Ident->FactoryName(), "QELMARO");
    EXPECT_EQ(Ident->TypeName(), "TM450");
    EXPECT_EQ(Changes, 0);
}

TEST_F(DeviceIdentDataTest, KnownNamesSetTheIdsWhileCompletionIsOff)
{
    CompletionsOff();
    // The id is cleared first, so that the 151 expected below can only come from the name.
    Ident->SetFactoryID(0);
    Ident->SetFactoryName("Qelmaro");
    EXPECT_EQ(Ident->FactoryID(), 151);
    EXPECT_EQ(Ident->FactoryName(), "Qelmaro") << "the name stays as written";

    // The model name is looked up under the manufacturer found just above; the same name can give
    // a type under 151 and 0 under another manufacturer.
    Ident->SetTypeName("lp330");
    EXPECT_EQ(Ident->TypeID(), 4);
    EXPECT_EQ(Ident->TypeName(), "lp330");

    // Unknown names keep the ids.
    Ident->SetTypeName("Custom");
    EXPECT_EQ(Ident->TypeID(), 4);
    Ident->SetFactoryName("Custom");
    EXPECT_EQ(Ident->FactoryID(), 151);

    // Ids no longer touch the names.
    Ident->SetTypeID(12);
    EXPECT_EQ(Ident->TypeName(), "Custom");
}

TEST_F(DeviceIdentDataTest, SwitchingCompletionOnLooksTheNamesUp)
{
    CompletionsOff();
    Ident->SetTypeID(12);
    // This name matches no model, so the id stays 12. Turning the switch on then replaces the text
    // with the name that 12 has under 151.
    Ident->SetTypeName("Custom");
    Changes = 0;

    Ident->SetDeviceTypeNameAutoComplementByDeviceTypeID(true);
    EXPECT_EQ(Ident->TypeName(), "Y310");
    EXPECT_EQ(Changes, 1);

    // The manufacturer name already reads what the lookup gives: nothing to tell.
    Ident->SetFactoryNameAutoComplementByFactoryID(true);
    EXPECT_EQ(Ident->FactoryName(), "QELMARO");
    EXPECT_EQ(Changes, 1);
}

TEST_F(DeviceIdentDataTest, EverySetterNotifiesOnceAndOnlyOnChange)
{
    TDevInfoDevStaticControllersFwVersionsType fw;
    fw.SubC03Used = true;
    fw.SubC03FwVer.BuildVer = 9;
    // Each value has to differ from the one a new object holds, or the first call would not count
    // as a change: revision 7 against 5, manufacturer 38 against 151.
    const std::pair<const char*, std::function<void(TDeviceIdentData&)>> setters[] = {
        {"DeviceHARTRev", [](TDeviceIdentData& d) { d.SetDeviceHARTRev(7); }},
        {"FactoryID", [](TDeviceIdentData& d) { d.SetFactoryID(38); }},
        {"TypeID", [](TDeviceIdentData& d) { d.SetTypeID(4); }},
        {"DevID", [](TDeviceIdentData& d) { d.SetDevID(658188); }},
        {"FinalAssemblyNumber", [](TDeviceIdentData& d) { d.SetFinalAssemblyNumber(12); }},
        {"Tag", [](TDeviceIdentData& d) { d.SetTag("TAG1"); }},
        {"LongTag", [](TDeviceIdentData& d) { d.SetLongTag("LONG TAG"); }},
        {"Descriptor", [](TDeviceIdentData& d) { d.SetDescriptor("DESC"); }},
        {"Messages", [](TDeviceIdentData& d) { d.SetMessages("MSG"); }},
        {"Date", [](TDeviceIdentData& d) { d.SetDate(EncodeDate(2024, 2, 29)); }},
        {"ShortAddress", [](TDeviceIdentData& d) { d.SetShortAddress(3); }},
        {"SubTypeID", [](TDeviceIdentData& d) { d.SetSubTypeID(1); }},
        {"SubTypeName", [](TDeviceIdentData& d) { d.SetSubTypeName("YMx320"); }},
        {"PrivateLabelDistributorCode", [](TDeviceIdentData& d) { d.SetPrivateLabelDistributorCode(5); }},
        {"DevFwInfo", [fw](TDeviceIdentData& d) { d.SetDevFwInfo(fw); }},
        {"DevicePartNumber", [](TDeviceIdentData& d) { d.SetDevicePartNumber("P-1"); }},
        {"DeviceElteroSzam", [](TDeviceIdentData& d) { d.SetDeviceElteroSzam("E-1"); }},
        {"DeviceSensorSerialNumber", [](TDeviceIdentData& d) { d.SetDeviceSensorSerialNumber("S-1"); }},
    };
    for (const auto& [name, set] : setters) {
        SCOPED_TRACE(name);
        // A new object for each setter keeps the side effects of one out of the count of the next.
        auto ident = CreateOwned<TDeviceIdentData>(nullptr);
        int changes = 0;
        ident->OnChanged = [&changes](TObject*) { ++changes; };
        set(*ident);
        // One call means one notification even where more than one field moves: SetTypeID(4) fills
        // in the type name as well.
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(ident->Valid());
        set(*ident);
        EXPECT_EQ(changes, 1) << "the same value again tells nobody";
    }
}

TEST_F(DeviceIdentDataTest, NotANumberDateAlwaysCountsAsAChange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares unequal to everything, itself included, so setting it twice looks like two
    // changes.
    Ident->SetDate(nan);
    Ident->SetDate(nan);
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(std::isnan(Ident->Date()));
    Ident->SetDate(EncodeDate(2023, 7, 14));
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(Ident->GetDateYear(), 2023);
    EXPECT_EQ(Ident->GetDateMonth(), 7);
    EXPECT_EQ(Ident->GetDateDay(), 14);
}

TEST_F(DeviceIdentDataTest, ClearInitClearsOnlyWithBothCompletionsOff)
{
    Ident->SetTypeID(3);
    Ident->SetTag("T1");
    Ident->SetDevID(99);
    ASSERT_TRUE(Ident->Valid());
    Changes = 0;

    // With the switches on, only the Valid mark falls; the values stay.
    Ident->ClearInit();
    EXPECT_FALSE(Ident->Valid());
    EXPECT_EQ(Ident->TypeID(), 3);
    EXPECT_EQ(Ident->Tag(), "T1");

    Ident->SetFactoryNameAutoComplementByFactoryID(false);
    Ident->ClearInit();
    EXPECT_EQ(Ident->TypeID(), 3) << "one completion still on";

    Ident->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
    Ident->SetShortAddress(4);
    Ident->SetDevicePartNumber("P");
    Changes = 0;
    Ident->ClearInit();
    // The manufacturer goes to 0 and not back to the 151 a new object starts with. Clearing is
    // also quiet, so a listener on OnChanged does not learn of it.
    EXPECT_EQ(Ident->FactoryID(), 0);
    EXPECT_EQ(Ident->FactoryName(), "");
    EXPECT_EQ(Ident->TypeID(), 0);
    EXPECT_EQ(Ident->TypeName(), "");
    EXPECT_EQ(Ident->Tag(), "");
    EXPECT_EQ(Ident->ShortAddress(), 0);
    EXPECT_EQ(Ident->DevicePartNumber(), "");
    EXPECT_FALSE(Ident->Valid());
    EXPECT_EQ(Changes, 0);
}

TEST_F(DeviceIdentDataTest, AssignCopiesEverythingButTheCompletionSwitches)
{
    // With the switches on, the setters would not take Label and Model beside the non-zero ids 69
    // and 236. Neither name matches a table entry, so with the switches off they leave those ids
    // alone.
    CompletionsOff();
    Ident->SetDeviceHARTRev(7);
    Ident->SetFactoryID(69);
    Ident->SetFactoryName("Label");
    Ident->SetTypeID(236);
    Ident->SetTypeName("Model");
    Ident->SetDevID(658188);
    Ident->SetFinalAssemblyNumber(17);
    Ident->SetTag("TAG");
    Ident->SetLongTag("LONG");
    Ident->SetDescriptor("DESC");
    Ident->SetMessages("MSG");
    Ident->SetDate(EncodeDate(2020, 1, 2));
    // This relies on the limit of 63 that goes with revision 7; under a limit of 15 the address
    // would be ignored.
    Ident->SetShortAddress(33);
    Ident->SetSubTypeID(1);
    Ident->SetSubTypeName("Sub");
    Ident->SetPrivateLabelDistributorCode(8);
    TDevInfoDevStaticControllersFwVersionsType fw;
    fw.MainCFwVer = {3, 5, 0, 0, 2};
    fw.SubC02Used = true;
    fw.SubC02FwVer = {1, 4, 0, 0, 1};
    Ident->SetDevFwInfo(fw);
    Ident->SetDevicePartNumber("PN");
    Ident->SetDeviceElteroSzam("ES");
    Ident->SetDeviceSensorSerialNumber("SSN");

    auto target = CreateOwned<TDeviceIdentData>(nullptr);
    // Set unlike the source, so that finding the tie on again after Assign proves it was copied.
    target->SetDevSerialNumberEQDevID(false);
    int targetChanges = 0;
    target->OnChanged = [&targetChanges](TObject*) { ++targetChanges; };
    target->Assign(Ident.get());

    // The whole copy gives one notification, not one for each field.
    EXPECT_EQ(targetChanges, 1);
    EXPECT_TRUE(target->Valid());
    EXPECT_EQ(target->DeviceHARTRev(), 7);
    EXPECT_EQ(target->FactoryID(), 69);
    // The target's switches are on, yet the name arrives as the source wrote it. A lookup for 69
    // and 236 would have given the maker's name instead.
    EXPECT_EQ(target->FactoryName(), "Label");
    EXPECT_EQ(target->TypeID(), 236);
    EXPECT_EQ(target->TypeName(), "Model");
    EXPECT_EQ(target->DevID(), 658188u);
    EXPECT_TRUE(target->DevSerialNumberEQDevID());
    EXPECT_EQ(target->SerialNumber(), "658188");
    EXPECT_EQ(target->FinalAssemblyNumber(), 17u);
    EXPECT_EQ(target->Tag(), "TAG");
    EXPECT_EQ(target->LongTag(), "LONG");
    EXPECT_EQ(target->Descriptor(), "DESC");
    EXPECT_EQ(target->Messages(), "MSG");
    EXPECT_EQ(target->Date(), EncodeDate(2020, 1, 2));
    EXPECT_EQ(target->ShortAddress(), 33);
    EXPECT_EQ(target->MaxPossibleDevShortAddress(), 63);
    EXPECT_EQ(target->SubTypeID(), 1);
    EXPECT_EQ(target->SubTypeName(), "Sub");
    EXPECT_EQ(target->PrivateLabelDistributorCode(), 8);
    EXPECT_EQ(target->DevFwInfo(), fw);
    EXPECT_EQ(target->DevicePartNumber(), "PN");
    EXPECT_EQ(target->DeviceElteroSzam(), "ES");
    EXPECT_EQ(target->DeviceSensorSerialNumber(), "SSN");
    // The switches stay the target's own.
    EXPECT_TRUE(target->FactoryNameAutoComplementByFactoryID());
    EXPECT_TRUE(target->DeviceTypeNameAutoComplementByDeviceTypeID());

    // The serial number travels as it reads, so an untied copy keeps the text.
    auto untied = CreateOwned<TDeviceIdentData>(nullptr);
    // The tie is loosened before the text is set, since a tied source would ignore SN-9. The new
    // target starts out tied and has to take over both the loosened state and the text.
    Ident->SetDevSerialNumberEQDevID(false);
    Ident->SetSerialNumber("SN-9");
    untied->Assign(Ident.get());
    EXPECT_FALSE(untied->DevSerialNumberEQDevID());
    EXPECT_EQ(untied->SerialNumber(), "SN-9");
}

TEST_F(DeviceIdentDataTest, AssignToAnotherClassIsRefused)
{
    // Assign is called on the destination, here a plain TComponent that cannot take these fields
    // over. The mismatch has to surface as an exception and not pass as a copy that did nothing.
    auto other = CreateOwned<TComponent>(nullptr);
    EXPECT_THROW(other->Assign(Ident.get()), EConvertError);
}

} // namespace
