/*
 * Tests device parameters that present one number or text but keep it either in a single typed
 * item or in byte segments A to D. The tests write through the device parameter and read the
 * sub-items, or change a sub-item and read the device parameter, so both directions of the link
 * are held. A collection owns the items and gives access to its device parameters through
 * RealParameterItems(). The cases run from splitting and refusing values, through units, flags and
 * marks, to the joining and leaving of items and the events told on the way.
 */
#include "support/TestSupport.h"
#include "parameters/ParameterHolderV3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SecondModelDeviceParameterTestFile {

using namespace ParameterHolderV3;
// The second model's item groups, not the first model's of the same names.
using ParameterHolderV3::pt_Info;
using ParameterHolderV3::pt_Service;

namespace {

// A collection with a segmented device parameter of number 10 whose segments are the given digits.
struct TSegmentedFixture
{
    // Device is set in the body, after the member initialisers have run, so Items already exists
    // when AddNewParameters is called.
    TSegmentedFixture(TRParamType aType, TParamDigits aDigits) { Device = Items->AddNewParameters(10, aType, aDigits); }
    // The read must succeed, otherwise the expectation fails and 0 comes back. Ask only for a
    // digit that the parameter was created with.
    Byte Segment(TParamDigitType aDigit) const
    {
        Byte value = 0;
        EXPECT_TRUE(Device->GetValueATDigit(aDigit, value));
        return value;
    }

    // Owns the collection; Device is a plain pointer into it and is good only as long as this
    // member lives.
    TOwnedPtr<TParameterItemsPHV3> Items = CreateOwned<TParameterItemsPHV3>(nullptr);
    TRealParamItem* Device = nullptr;
};

constexpr TParamDigits kAllDigits = 0x0F;
// One bit per segment, to be joined with |: kA | kC is 5, and all four give kAllDigits, 15.
constexpr TParamDigits kA = 1, kB = 2, kC = 4, kD = 8;

} // namespace

TEST(SecondModelDeviceParameterTest, SegmentedValuesSpreadOverAndComposeFromTheirSegments)
{
    struct Case
    {
        TRParamType type;
        TParamDigits digits;
        double written;
        std::vector<Byte> segments; // A, B, C, D; absent ones 0
        // Differs from written where something is lost: 4712 without segment B reads 4702, and
        // 12.9 loses its fraction and reads 12.
        double readBack;
        const char* text;
    };
    // ptype_Segmented gives each segment one decimal place, so 4712 becomes A 2, B 1, C 7, D 4.
    // DC_BA splits into pairs, A 12 and C 47. D_C_BA keeps a pair only at the bottom: 5678 becomes
    // A 78, C 6, D 5. In the text an absent segment shows as an underscore, while a present one
    // shows its zero, as in 0012.
    const Case cases[] = {
        {ptype_Segmented, kAllDigits, 4712, {2, 1, 7, 4}, 4712, "4712"},
        {ptype_Segmented, kA | kC | kD, 4712, {2, 0, 7, 4}, 4702, "47_2"},
        {ptype_Segmented, kAllDigits, 12.9, {2, 1, 0, 0}, 12, "0012"},
        {ptype_Segmented_DC_BA, kA | kC, 4712, {12, 0, 47, 0}, 4712, "4712"},
        {ptype_Segmented_D_C_BA, kA | kC | kD, 5678, {78, 0, 6, 5}, 5678, "5678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        TSegmentedFixture f(c.type, c.digits);
        ASSERT_NE(f.Device, nullptr);
        f.Device->SetValue(c.written);
        // The digit enumerators also index segments, so they have to run from 0 to 3 in the order
        // A to D.
        for (int d = pDigT_SegmentA; d <= pDigT_SegmentD; ++d) {
            // Segment() expects a successful read, so absent segments are passed over and the 0 in
            // their column is not compared.
            if (f.Device->IsAssignedDigit(static_cast<TParamDigitType>(d))) {
                EXPECT_EQ(f.Segment(static_cast<TParamDigitType>(d)), c.segments[d]) << d;
            }
        }
        EXPECT_EQ(f.Device->Value(), c.readBack);
        EXPECT_EQ(f.Device->ValueInStr(), QString::fromLatin1(c.text));
        EXPECT_FALSE(f.Device->ValueChangeingProgress());
    }

    // The text of a parameter with a missing segment gives the same segments.
    TSegmentedFixture text(ptype_Segmented, kA | kC | kD);
    // The underscore holds B's place, so 7 still lands in C and 4 in D instead of moving down one
    // place.
    text.Device->SetValueInStr(QStringLiteral("47_2"));
    EXPECT_EQ(text.Device->Value(), 4702);
    EXPECT_EQ(text.Segment(pDigT_SegmentC), 7);
}

// The parts are judged together before any is stored. With 30000 in DC_BA, A's part 0 would fit,
// but C's part 300 exceeds 255, so A keeps 34 and C keeps 12 from the earlier 1234.
TEST(SecondModelDeviceParameterTest, AValueWhosePartDoesNotFitItsByteIsRefusedWhole)
{
    struct Case
    {
        TRParamType type;
        TParamDigits digits;
        double written;
    };
    // The highest segment takes all that is left above the lower ones, not just one digit: 300000
    // / 1000 leaves 300 for D.
    const Case cases[] = {
        {ptype_Segmented_DC_BA, kA | kC, 30000},     // C would be 300
        {ptype_Segmented, kAllDigits, 300000},       // D would be 300
        {ptype_Segmented_D_C_BA, kA | kC | kD, 9e6}, // D would be 9000
        {ptype_Segmented, kAllDigits, -5},           // no segment holds a sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        TSegmentedFixture f(c.type, c.digits);
        f.Device->SetValue(1234);
        const double before = f.Device->Value();
        f.Device->SetValue(c.written);
        EXPECT_EQ(f.Device->Value(), before);
        // Format 'f' with no decimals spells 9e6 out as 9000000, so the text route meets the same
        // oversized parts as the numeric one.
        f.Device->SetValueInStr(QString::number(c.written, 'f', 0));
        EXPECT_EQ(f.Device->Value(), before);
    }
    // A part for an absent segment does not matter.
    TSegmentedFixture absent(ptype_Segmented_DC_BA, kA);
    // 30012 splits into 12 for A and 300 for C. C is not assigned, so its part is not checked and
    // A is written.
    absent.Device->SetValue(30012);
    EXPECT_EQ(absent.Device->Value(), 12);
}

TEST(SecondModelDeviceParameterTest, WritingTheHeldValueChangesNothingAndARefusingSegmentKeepsItsValue)
{
    TSegmentedFixture f(ptype_Segmented, kAllDigits);
    f.Device->SetValue(1234);
    int changes = 0;
    // Attached after the first write of 1234, so that this real change is not counted.
    f.Items->RealParameterItems()->OnItemChanged = [&](TObject*, TRealParamItem*) { ++changes; };
    f.Device->SetValue(1234);
    f.Device->SetValueInStr(QStringLiteral("1234"));
    EXPECT_EQ(changes, 0);

    // A segment whose limits refuse its part keeps it; the others are still written.
    TByteParamItem* c = f.Device->Parameter_C_Segment();
    // The limit belongs to segment C alone. The maximum, its check and the guard against wrong
    // values are all set here, so that a part above 5 is turned away.
    auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(c->MaxMinValueLimit1());
    limit->SetMaxValueInFloat(5);
    limit->SetMaxValueCheckOn(true);
    c->SetDisabledWrongValueAssigment(true);
    // The parts are D 4, C 9, B 7 and A 1. All fit a byte, so the write goes ahead, and only C
    // refuses: it stays at 2 and the device then holds 4271.
    f.Device->SetValue(4971);
    EXPECT_EQ(f.Segment(pDigT_SegmentA), 1);
    EXPECT_EQ(f.Segment(pDigT_SegmentC), 2);
    EXPECT_EQ(f.Segment(pDigT_SegmentD), 4);

    // The forced write gets past the guard and leaves it as it was.
    f.Device->SetForcedValue(4971);
    EXPECT_EQ(f.Segment(pDigT_SegmentC), 9);
    // Each segment gets its own earlier guard setting back: on for C, off for A. One common value
    // for all would break one of these two checks.
    EXPECT_TRUE(c->DisabledWrongValueAssigment());
    EXPECT_FALSE(f.Device->Parameter_A_Segment()->DisabledWrongValueAssigment());
    // C's part is 8, again above 5. That C stays at 9 shows the guard works again after the forced
    // write, even though the held 9 is itself beyond the limit.
    f.Device->SetValue(4871);
    EXPECT_EQ(f.Segment(pDigT_SegmentC), 9);
}

TEST(SecondModelDeviceParameterTest, SingleTypesPassValuesTextsAndUnitsToTheirItem)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    TRealParamItem* level = items->AddNewParameters(1, ptype_Float, 0);
    TRealParamItem* name = items->AddNewParameters(2, ptype_String, 0);
    ASSERT_TRUE(level && name);
    auto* item = static_cast<TFloatParamItem*>(level->Parameter());
    item->SetValueUnit(QStringLiteral("m"));
    item->SetValueUnitCode(45);

    // 2.5 and 3.25 have exact binary forms, so they survive storage as a float and can be compared
    // for equality.
    level->SetValue(2.5);
    EXPECT_EQ(item->Value(), 2.5);
    level->SetValueInStr(QStringLiteral("3.25"));
    EXPECT_EQ(level->Value(), 3.25);
    // Text that is no number is dropped and the last good value stays, instead of falling to 0.
    level->SetValueInStr(QStringLiteral("oops"));
    EXPECT_EQ(level->Value(), 3.25);
    EXPECT_EQ(level->ValueUnit(), QStringLiteral("m"));
    EXPECT_EQ(level->ValueUnitCode(), 45);
    level->SetValueUnit(QStringLiteral("ft"));
    EXPECT_EQ(item->ValueUnit(), QStringLiteral("ft"));

    name->SetValueInStr(QStringLiteral("TANK"));
    EXPECT_EQ(name->ValueInStr(), QStringLiteral("TANK"));
    EXPECT_EQ(name->Value(), 0); // not a number
    // A string parameter also takes numbers: the written 12 replaces TANK and reads back as 12.
    name->SetValue(12);
    EXPECT_EQ(name->Value(), 12);

    // Segmented layouts: only D_C_BA shows slot A's unit.
    TRealParamItem* dcba = items->AddNewParameters(3, ptype_Segmented_DC_BA, kA | kC);
    // Mind the variable names: dcba has the DC_BA layout, dcb the D_C_BA one.
    TRealParamItem* dcb = items->AddNewParameters(4, ptype_Segmented_D_C_BA, kA | kC | kD);
    dcba->Parameter_A_Segment()->SetValueUnit(QStringLiteral("x"));
    dcb->Parameter_A_Segment()->SetValueUnit(QStringLiteral("y"));
    dcb->Parameter_A_Segment()->SetValueUnitCode(9);
    EXPECT_EQ(dcba->ValueUnit(), QString());
    EXPECT_EQ(dcba->ValueUnitCode(), 0);
    EXPECT_EQ(dcb->ValueUnit(), QStringLiteral("y"));
    EXPECT_EQ(dcb->ValueUnitCode(), 9);
    // The number is padded to two digits and a segmented type adds its layout, with an underscore
    // in place of the absent B. A single type, as below, has the number only.
    EXPECT_EQ(dcb->GetDisplayName(), QStringLiteral("P04_SEGMENTED_D_C__A"));
    EXPECT_EQ(level->GetDisplayName(), QStringLiteral("P01"));
}

TEST(SecondModelDeviceParameterTest, ComposedFlagsMarksAndTheirCounts)
{
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    TRealParamItems* devices = items->RealParameterItems();
    TRealParamItem* seg = items->AddNewParameters(5, ptype_Segmented, kA | kB);
    items->AddNewParameters(6, ptype_Integer, 0);
    // Before anything is marked the count is -1, not 0, so callers must not add it up or loop on
    // it unchecked.
    EXPECT_EQ(devices->GetDwnlUplSCount(), -1);

    seg->Parameter_B_Segment()->SetUplDwnChecked(true);
    EXPECT_TRUE(seg->UplDwnChecked()); // any segment
    // The count is of device parameters, not segments: one marked segment out of two makes
    // parameter 5 count once.
    EXPECT_EQ(devices->GetDwnlUplSCount(), 1);
    seg->Parameter_A_Segment()->SetEnabled(false);
    EXPECT_FALSE(seg->Enabled()); // all segments
    seg->SetAttribute(4);
    EXPECT_EQ(seg->Parameter_B_Segment()->Attribute(), 4);
    seg->SetParamGroup(pt_Service);
    EXPECT_EQ(seg->Parameter_A_Segment()->ParamGroup(), pt_Service);

    // With true only marked parameters take the state: 5 is marked through its segment B, while 6
    // is not and stays at rpUDS_NotDef.
    devices->SetAllItemDwnlUplStatusState(rpUDS_ErrorWriteProtected, true);
    EXPECT_EQ(seg->UploadDownloadState(), rpUDS_ErrorWriteProtected);
    EXPECT_EQ(devices->GetItemByParamNumberID(6)->UploadDownloadState(), rpUDS_NotDef);
    // The states are given as a set of bits, and false includes unmarked parameters, so 5 with the
    // error and 6 with no state make 2.
    EXPECT_EQ(devices->CountDwnlUplStatusStateItems(
                  UploadDownloadStateBit(rpUDS_NotDef) | UploadDownloadStateBit(rpUDS_ErrorWriteProtected), false),
              2);
    devices->ClearAllItemDwnlUplStatusState(false);
    EXPECT_EQ(seg->UploadDownloadState(), rpUDS_NotDef);

    // Restore points skip read-only sub-items.
    TByteParamItem* a = seg->Parameter_A_Segment();
    TByteParamItem* b = seg->Parameter_B_Segment();
    // 35 puts 5 in A and 3 in B. After the reset A still has 5, being read-only, and B is back at
    // 0.
    seg->SetValue(35);
    a->SetReadOnly(true);
    b->SetReadOnly(false);
    seg->SetValueToDefault();
    EXPECT_EQ(a->Value(), 5);
    EXPECT_EQ(b->Value(), 0);
}

TEST(SecondModelDeviceParameterTest, ItemsJoinAndLeaveTheirDeviceParameter)
{
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    TRealParamItems* devices = items->RealParameterItems();
    // Adding an item of a new number also creates the device parameter 7 and links the two both
    // ways.
    TBaseParamItem* first = items->Add(ptype_Float, 7, pst_NotSegmented);
    ASSERT_NE(first, nullptr);
    TRealParamItem* device = devices->GetItemByParamNumberID(7);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Parameter(), first);
    EXPECT_EQ(first->MyRealParamItem(), device);

    // A second float item of the number cannot take the place of the first.
    items->SetDuplicates(dupAccept);
    TBaseParamItem* second = items->Add(ptype_Float, 7, pst_NotSegmented);
    ASSERT_NE(second, nullptr);
    // The single slot is already taken, so the join is refused and the first item stays linked.
    EXPECT_FALSE(devices->AddParamFromSubItem(second));
    EXPECT_EQ(device->Parameter(), first);
    items->Delete(second->Index());

    // Leaving the last sub-item: the device parameter stays unless it goes by itself, and not while its
    // update is open.
    items->Delete(first->Index());
    // The device parameter is still listed under 7 but has no sub-item; first is gone and must not
    // be used from here on.
    EXPECT_TRUE(devices->ItemIsEmpty(7));
    devices->SetAutoDelEmptyItem(true);
    TBaseParamItem* again = items->Add(ptype_Float, 7, pst_NotSegmented);
    device = devices->GetItemByParamNumberID(7);
    // An open update protects the parameter from automatic deletion, so it outlives its last item
    // below.
    device->BeginUpdate();
    items->Delete(again->Index());
    EXPECT_TRUE(devices->ItemIsExist(7));
    device->EndUpdate();
    TBaseParamItem* last = items->Add(ptype_Float, 7, pst_NotSegmented);
    // Looked up by number and not through device, because the test leaves open whether the empty
    // parameter survived EndUpdate.
    EXPECT_EQ(devices->GetItemByParamNumberID(7)->Parameter(), last);
    items->Delete(last->Index());
    EXPECT_FALSE(devices->ItemIsExist(7));

    // Adds refuse duplicates and negative numbers; lookups outside give nothing.
    EXPECT_NE(devices->Add(20, ptype_Byte), nullptr);
    EXPECT_EQ(devices->Add(20, ptype_Byte), nullptr);
    EXPECT_EQ(devices->Add(-1, ptype_Byte), nullptr);
    EXPECT_EQ(devices->GetItem(99), nullptr);
    EXPECT_FALSE(devices->DeleteItem(21));
    EXPECT_FALSE(devices->SetParameterValue(21, 1.0));
    EXPECT_EQ(devices->GetItemByParamNumberID(20)->GetParamSubItem(4), nullptr);
}

TEST(SecondModelDeviceParameterTest, TheDeviceParametersTellTheirAdditionsRemovalsAndChanges)
{
    // Declared first: the collection still tells while it goes.
    std::vector<std::string> told;
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    TRealParamItems* devices = items->RealParameterItems();
    // The handlers read the number from the parameter they are given, so a removal has to be told
    // while that object still exists.
    devices->OnItemAdd = [&](TObject*, TRealParamItem* d) {
        told.push_back("add " + std::to_string(d->ParameterNumberID()));
    };
    devices->OnItemDel = [&](TObject*, TRealParamItem* d) {
        told.push_back("del " + std::to_string(d->ParameterNumberID()));
    };
    devices->OnChanged = [&](TObject*) { told.push_back("changed"); };
    items->AddNewParameters(3, ptype_Integer, 0);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "add 3");
    told.clear();
    devices->BeginUpdate();
    devices->GetItemByParamNumberID(3)->SetCaptionName(QStringLiteral("x"));
    EXPECT_TRUE(told.empty());
    devices->EndUpdate();
    // Changes inside the update are held back and told once at its end.
    EXPECT_EQ(told, (std::vector<std::string>{"changed"}));
    told.clear();
    EXPECT_TRUE(devices->DeleteItem(3));
    EXPECT_EQ(told.front(), "del 3");

    // The values of another collection, position by position.
    auto other = CreateOwned<TParameterItemsPHV3>(nullptr);
    items->AddNewParameters(4, ptype_Float, 0);
    // The numbers 4 and 9 differ, so a match by number would copy nothing; 6.5 arrives because
    // both parameters stand at the same position.
    other->AddNewParameters(9, ptype_Float, 0)->SetValue(6.5);
    EXPECT_EQ(items->CopyValuesOnly(other.get()), 0);
    EXPECT_EQ(items->RealParameterItems()->GetItemByParamNumberID(4)->Value(), 6.5);
}

} // namespace SecondModelDeviceParameterTestFile
