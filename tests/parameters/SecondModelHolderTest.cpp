/*
 * Runs a parameter holder through its life: its definition block is written as XML, read back,
 * damaged and stored in a file, and its user level, device version and unit converter are changed
 * while notices are counted. The tests start from NewHolder, whose item IDs, parameter numbers and
 * counts are repeated as literals in the expectations, so a change there has to be carried through
 * the whole file. Blocks are compared byte for byte once the creation stamp is cut out. The clock
 * function is shared by the process, so the test that replaces it also puts it back. Steps inside
 * a test build on each other and cannot be reordered freely.
 */
#include "foundation/UnitCodeTableComp.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "support/FakeLengthConverter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SecondModelHolderTestFile {

using namespace ParameterHolderV3;

namespace {

// A holder with a float level, a two-segment mode, a text and a version parameter 396; the level is enabled
// while the mode's segment A is not 0.
TOwnedPtr<TParameterHolderV3> NewHolder()
{
    // The first argument of Add is the item's ID and the third its device parameter number, so the
    // text is item 5 but parameter 3. Lookups in the tests use both, for example
    // GetItemStringType(5) by ID and SetParameterNumberID(3) by number.
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    TParameterItemsPHV3* items = holder->Parameters();
    auto* level = static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 1, pst_NotSegmented));
    level->SetCaption(QStringLiteral("Level"));
    level->SetValue(-2.5);
    level->SetValueUnit(QStringLiteral("m"));
    // One call makes a single device parameter, number 2, with an item for each of the two
    // segments. That is why the holder ends up with five items but four device parameters.
    TRealParamItem* mode =
        items->AddNewParameters(2, ptype_Segmented, ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentB));
    mode->SetCaptionName(QStringLiteral("Mode"));
    mode->SetValue(31);
    static_cast<TStringParamItem*>(items->Add(5, ptype_String, 3, pst_NotSegmented))->SetValue(QStringLiteral("TAG"));
    items->Add(6, ptype_Float, 396, pst_NotSegmented);
    TParamItemEnabledDependenceSettings* enabled = level->DependenceSettings()->EnabledDependenceSettings();
    enabled->SetDependenceMode(dpeMode_OffValue);
    // The dependence names its source by ID, not by pointer. The ID can therefore be written to
    // the block and is turned into an item later, when loading ends.
    enabled->SetDependenceParamItemID(mode->Parameter_A_Segment()->ParameterID());
    return holder;
}

// The block with its creation stamp taken out, so that two writes compare.
QByteArray WithoutCreation(QByteArray aBlock)
{
    // Without a stamp start is -1 and the block goes back unchanged, whatever end holds. Otherwise
    // the 2 makes the cut include the closing "/>" itself.
    const qsizetype start = aBlock.indexOf("<Creation");
    const qsizetype end = aBlock.indexOf("/>", start);
    return start < 0 ? aBlock : aBlock.remove(start, end + 2 - start);
}

// Replaces every occurrence of aFrom. The check first makes sure that there is one, because a
// pattern that no longer matches the written format would hand the test an undamaged block.
QByteArray Replaced(QByteArray aBlock, const char* aFrom, const char* aTo)
{
    EXPECT_TRUE(aBlock.contains(aFrom)) << aFrom;
    return aBlock.replace(aFrom, aTo);
}

} // namespace

TEST(SecondModelHolderTest, TheDefinitionBlockRoundTrips)
{
    TDateTime clock = EncodeDateTime(2026, 1, 2, 7, 5, 9, 0);
    // The lambda refers to the local clock, so the function has to be reset before this test
    // returns. Until then the creation stamp is fixed and can be compared as text.
    SetNowFunction([&] { return clock; });
    auto holder = NewHolder();
    std::vector<std::string> events;
    holder->OnSaveStart = [&](TObject*) { events.push_back("start"); };
    // The handler gets the total first and the position second, while the log writes
    // position/total. Positions start at 0, so the last entry is 8/9 and the total itself is not
    // reported as a position.
    holder->OnSaveProgress = [&](TObject*, Integer total, Integer at) {
        events.push_back(std::to_string(at) + "/" + std::to_string(total));
    };
    holder->OnSaveComplete = [&](TObject*, Integer n) { events.push_back("complete " + std::to_string(n)); };
    const QByteArray block = holder->ParametersData();
    SetNowFunction(nullptr);
    // Five items (the mode has two segments) and four device parameters; only the items are counted.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "0/9", "1/9", "2/9", "3/9", "4/9", "5/9", "6/9", "7/9", "8/9",
                                                "complete 5"}));
    EXPECT_TRUE(block.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>")) << block.left(60).constData();
    EXPECT_TRUE(block.contains("<HModuleVersion>4.7.0</HModuleVersion>"));
    // The date is padded to two digits but the hour is not: 7 o'clock is written as 7:05:09.
    EXPECT_TRUE(block.contains("<Creation Date=\"2026.01.02\" Time=\"7:05:09\" />"));
    EXPECT_TRUE(block.contains("<ParameterItems Record_Number=\"5\">"));
    EXPECT_TRUE(block.contains("<RealParameterItems Record_Number=\"4\">"));
    EXPECT_TRUE(block.contains("Value=\"-2.5\""));

    auto copy = CreateOwned<TParameterHolderV3>(nullptr);
    // The result is the number of items read, without the device parameters.
    EXPECT_EQ(copy->SetParametersData(block), 5);
    EXPECT_EQ(copy->LastLoadedPHModuleVersionStr(), QStringLiteral("4.7.0"));
    const QByteArray again = WithoutCreation(copy->ParametersData());
    // Equal bytes mean that the copy reproduces order, attributes and number texts too, not merely
    // the values that are looked at one by one below.
    EXPECT_EQ(again.toStdString(), WithoutCreation(block).toStdString());
    TParameterItemsPHV3* items = copy->Parameters();
    EXPECT_EQ(items->RealParameterItems()->GetItemByParamNumberID(2)->Value(), 31);
    EXPECT_EQ(items->RealParameterItems()->GetItemByParamNumberID(2)->CaptionName(), QStringLiteral("Mode"));
    // A collection filled from a block counts as modified.
    EXPECT_TRUE(items->Modified());

    // Once the form is read, the dependences resolve and take effect.
    items->GetItemByteType(1)->SetValue(0);
    EXPECT_TRUE(items->GetItemFloatType(0)->Enabled()); // not resolved yet
    copy->BeginLoading();
    copy->EndLoading();
    EXPECT_FALSE(items->GetItemFloatType(0)->Enabled());
}

TEST(SecondModelNumberTextTest, TheDefinitionBlockKeepsPointsUnderTheUsersSeparator)
{
    auto holder = NewHolder();
    // The separator is taken from the surroundings and not set here. Where it is a comma, a block
    // written with the user's format would hold -2,5 and fail the checks below.
    const QChar separator = UserFormatSettings().DecimalSeparator;
    const QByteArray block = holder->ParametersData();
    EXPECT_TRUE(block.contains("Value=\"-2.5\""));
    EXPECT_FALSE(block.contains("-2,5"));
    auto copy = CreateOwned<TParameterHolderV3>(nullptr);
    // Stops the test on a failed read, because the next line dereferences an item that would not
    // exist.
    ASSERT_EQ(copy->SetParametersData(block), 5);
    EXPECT_EQ(copy->Parameters()->GetItemFloatType(0)->Value(), -2.5);
    // Writing and reading must leave the user's settings as they were, as other code formats its
    // numbers with them.
    EXPECT_EQ(UserFormatSettings().DecimalSeparator, separator);
}

TEST(SecondModelHolderTest, ABlockWhoseCountsDisagreeOrThatLacksAListLoadsNothing)
{
    auto source = NewHolder();
    const QByteArray block = source->ParametersData();
    struct Case
    {
        const char* what;
        QByteArray xml;
        int result;
    };
    // Cuts out one complete item element; 7 is the length of "</Item>". Put in a second time, it
    // makes six items under a count of 5.
    const QByteArray lastItem =
        block.mid(block.lastIndexOf("<Item ID="),
                  block.indexOf("</Item>", block.lastIndexOf("<Item ID=")) + 7 - block.lastIndexOf("<Item ID="));
    // Patterns that begin with "<ParameterItems" do not touch "<RealParameterItems", since the
    // bracket is part of them. Where an element is renamed, both its tags change, so the XML stays
    // well formed and the refusal comes from the missing element and not from the parser. The
    // order matters: the second case is used again by index after the loop.
    const std::vector<Case> cases = {
        {"one item more than counted",
         Replaced(block, "</ParameterItems>", (lastItem + "</ParameterItems>").constData()), 0},
        {"one item less than counted",
         Replaced(block, "<ParameterItems Record_Number=\"5\">", "<ParameterItems Record_Number=\"6\">"), 0},
        {"no device parameters",
         Replaced(Replaced(block, "<RealParameterItems", "<Other"), "</RealParameterItems>", "</Other>"), 0},
        {"no count", Replaced(block, "<ParameterItems Record_Number=\"5\">", "<ParameterItems>"), 0},
        {"no header", Replaced(Replaced(block, "<Header>", "<Head>"), "</Header>", "</Head>"), 0},
        {"another root",
         Replaced(Replaced(block, "<Parameter_Settings_Data_Block>", "<Block>"), "</Parameter_Settings_Data_Block>",
                  "</Block>"),
         0},
        {"not XML", block.left(block.size() / 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = NewHolder();
        // The block holds -2.5 for this item. With 7 in its place, a refused read that had already
        // overwritten something would show in the comparison.
        holder->Parameters()->GetItemFloatType(0)->SetValue(7);
        const QByteArray before = WithoutCreation(holder->ParametersData());
        EXPECT_EQ(holder->SetParametersData(c.xml), c.result);
        EXPECT_EQ(WithoutCreation(holder->ParametersData()), before);
    }
    // The end of a refused read tells how far it came.
    auto holder = NewHolder();
    std::vector<std::string> events;
    holder->OnLoadStart = [&](TObject*) { events.push_back("start"); };
    holder->OnLoadComplete = [&](TObject*, Integer n) { events.push_back("complete " + std::to_string(n)); };
    // This case claims six items and holds five. All five are gone through before the count is
    // found wrong, so the completion notice says 5 although the call returns 0.
    EXPECT_EQ(holder->SetParametersData(cases[1].xml), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete 5"}));

    // Empty lists with counts of 0 are fine.
    auto empty = CreateOwned<TParameterHolderV3>(nullptr);
    const QByteArray emptyBlock = empty->ParametersData();
    EXPECT_TRUE(emptyBlock.contains("<RealParameterItems Record_Number=\"0\" />")) << emptyBlock.constData();
    holder = NewHolder();
    // A result of 0 is also what a refused block gives. The item count checked next tells the two
    // apart: a refusal would have left the five items in place.
    EXPECT_EQ(holder->SetParametersData(emptyBlock), 0);
    EXPECT_EQ(holder->Parameters()->Count(), 0); // read, with no items
}

TEST(SecondModelHolderTest, TheModuleVersionOfTheLastBlockRead)
{
    struct Case
    {
        const char* text;
        const char* version;
        Word build;
    };
    // Three numeric parts are needed, or the whole version reads 0.0.0, as with "4.7" and the
    // empty part in "4..7". A fourth part becomes the build number; if it is not a number, the
    // build is 0 and the first three parts still count.
    const Case cases[] = {
        {"4.7.0", "4.7.0", 0}, {"4.7.1.3", "4.7.1", 3}, {"4.7.1.x", "4.7.1", 0},
        {"4.7", "0.0.0", 0},   {"4..7", "0.0.0", 0},
    };
    auto source = NewHolder();
    const QByteArray block = source->ParametersData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto holder = CreateOwned<TParameterHolderV3>(nullptr);
        QByteArray xml = Replaced(block, "<HModuleVersion>4.7.0</HModuleVersion>",
                                  (std::string("<HModuleVersion>") + c.text + "</HModuleVersion>").c_str());
        // A refused block still tells its version.
        xml.replace("<ParameterItems Record_Number=\"5\">", "<ParameterItems Record_Number=\"9\">");
        EXPECT_EQ(holder->SetParametersData(xml), 0);
        EXPECT_EQ(holder->LastLoadedPHModuleVersionStr(), QString::fromLatin1(c.version));
        EXPECT_EQ(holder->LastLoadedPHModuleVersion().Build, c.build);
    }
    // The holder's own module version is separate from the version of the last block read.
    EXPECT_EQ(source->PHModuleVersionStr(), QStringLiteral("4.7.0"));
}

TEST(SecondModelHolderTest, UserLevelsAndTheirNotices)
{
    auto holder = NewHolder();
    int collectionNotices = 0, holderNotices = 0;
    // Notices arrive by two routes, through a registered link and through the holder's own event.
    // Both are counted to show that they stay in step.
    auto link = CreateOwned<TParameterItemsPHV3EventLink>(nullptr);
    link->OnUserSecurityLevelChanged = [&](TObject*) { ++collectionNotices; };
    holder->RegisterLink(link.get());
    holder->OnUserSecurityLevelChanged = [&](TObject*) { ++holderNotices; };

    EXPECT_EQ(holder->ActualUserSecurityLevel(), 0xC003);
    // A mask given directly is taken only while the user type is uALev_Special; for the other
    // types the mask comes from the type.
    holder->SetActualUserSecurityLevel(0x1234); // not a special user
    EXPECT_EQ(holder->ActualUserSecurityLevel(), 0xC003);
    holder->SetActualUserTypeAccessLevel(uALev_CalUser);
    EXPECT_EQ(holder->ActualUserSecurityLevel(), 0xC030);
    holder->SetActualUserTypeAccessLevel(uALev_Special);
    EXPECT_EQ(holder->ActualUserSecurityLevel(), 0xC030); // the previous mask stays
    holder->SetActualUserSecurityLevel(0x1234);
    EXPECT_EQ(holder->ActualUserSecurityLevel(), 0x1234);
    holder->SetCheckOnUserSecurityLevel(true);
    holder->SetCheckOnUserSecurityLevel(true);
    // Four calls changed something: the two user types, the mask set for the special user and the
    // first switching on of the check. The ignored mask and the repeated switch add nothing.
    EXPECT_EQ(collectionNotices, 4);
    EXPECT_EQ(holderNotices, 4);
}

TEST(SecondModelHolderTest, VersionQuestionsAndTheVersionTakenFromItsParameter)
{
    auto holder = NewHolder();
    TParameterItemsPHV3* items = holder->Parameters();
    TFloatParamItem* level = items->GetItemFloatType(0);
    TVersionLimitMaxMinEqItems* versions = level->VersionLimits();
    auto* limit = static_cast<TNumTypeVersionLimitMaxMinItem*>(versions->Add());
    // The level now needs a device version of at least 200.
    limit->SetMinValue(200);
    limit->SetMinValueCheckOn(true);

    int versionNotices = 0;
    auto link = CreateOwned<TParameterItemsPHV3EventLink>(nullptr);
    link->OnVersionCInfoChanged = [&](TObject*) { ++versionNotices; };
    holder->RegisterLink(link.get());

    // Not checked: every question answers true.
    EXPECT_TRUE(holder->GetVersionUseable(level));
    EXPECT_TRUE(holder->GetVersionUseAndEditable(level));
    EXPECT_FALSE(items->IsAnyParamInvalid(false));
    holder->SetCheckOnActualVersion(true);
    // No version has been given yet, so the minimum of 200 is not met. The questions below show
    // that a null item and a parameter without limits still pass, and that the level's device
    // parameter shares the answer of its item.
    EXPECT_FALSE(holder->GetVersionUseable(level));
    EXPECT_TRUE(holder->GetVersionUseable(static_cast<TBaseParamItem*>(nullptr)));
    EXPECT_TRUE(holder->GetVersionUseable(items->RealParameterItems()->GetItemByParamNumberID(2)));
    EXPECT_FALSE(holder->GetVersionUseable(level->MyRealParamItem()));

    // The version follows parameter 396.
    TParameterHolderCompPHSettings* settings = holder->ActualVersionCPHSettings();
    settings->SetParameterNumberID(396);
    TFloatParamItem* version = items->GetItemByParamNumberIDFloatType(396);
    EXPECT_EQ(settings->ParameterItem(), version);
    struct Case
    {
        double value;
        Cardinal version;
    };
    // The fraction is cut, so 20301.9 gives 20301, and a negative value gives 0. The case of 250
    // has to come last, because the checks after the loop rely on that version.
    for (const Case& c : {Case{20301.9, 20301}, Case{-5, 0}, Case{250, 250}}) {
        version->SetValue(c.value);
        EXPECT_EQ(holder->ActualVersion(), c.version) << c.value;
    }
    EXPECT_TRUE(holder->GetVersionUseable(level));
    // A lower bound: the loop alone changes the version three times, to 20301, 0 and 250, and the
    // settings made before it may tell as well.
    EXPECT_GE(versionNotices, 4);

    // A number without an item falls back to the hand-set version; a text item takes none.
    holder->SetActualVersion(7);
    // The hand-set 7 and the version last taken from a parameter, 250, are kept side by side.
    // Number 999 finds no item, so 7 shows; number 3 finds the text item, which supplies no
    // version, so the earlier 250 shows again.
    settings->SetParameterNumberID(999);
    EXPECT_EQ(settings->ParameterItem(), nullptr);
    EXPECT_EQ(holder->ActualVersion(), 7);
    settings->SetParameterNumberID(3);
    EXPECT_EQ(holder->ActualVersion(), 250);
    items->GetItemStringType(5)->SetValue(QStringLiteral("300"));
    EXPECT_EQ(holder->ActualVersion(), 250);

    // Copies keep their own holder; the bound item may go.
    auto other = CreateOwned<TParameterHolderV3>(nullptr);
    // Assign takes over the parameter number but not the holder. Otherwise the copy would look for
    // its item in the wrong collection.
    other->ActualVersionCPHSettings()->Assign(settings);
    EXPECT_EQ(other->ActualVersionCPHSettings()->ParameterHolder(), other.get());
    EXPECT_EQ(other->ActualVersionCPHSettings()->ParameterNumberID(), 3);
    // Delete wants a position, so the ID 5 is first turned into the item's index. Afterwards the
    // settings must no longer point to the removed item, and the version falls back to the
    // hand-set 7.
    items->Delete(items->GetItemStringType(5)->Index());
    EXPECT_EQ(settings->ParameterItem(), nullptr);
    EXPECT_EQ(holder->ActualVersion(), 7);
}

TEST(SecondModelHolderTest, WhileTheFormLoadsTheVersionWaitsForTheFirstChange)
{
    auto holder = NewHolder();
    TFloatParamItem* version = holder->Parameters()->GetItemByParamNumberIDFloatType(396);
    version->SetValue(120);
    holder->BeginLoading();
    TParameterHolderCompPHSettings* settings = holder->ActualVersionCPHSettings();
    settings->SetParameterNumberID(396);
    EXPECT_EQ(settings->ParameterItem(), version);
    // The item is bound at once, but its 120 is not taken over during loading.
    EXPECT_EQ(holder->ActualVersion(), 0);
    holder->EndLoading();
    EXPECT_EQ(holder->ActualVersion(), 0); // InitAtLoad is off
    version->SetValue(121);
    EXPECT_EQ(holder->ActualVersion(), 121);

    auto atLoad = NewHolder();
    atLoad->Parameters()->GetItemByParamNumberIDFloatType(396)->SetValue(130);
    atLoad->BeginLoading();
    // The flag has to be on by the time EndLoading runs, which is when the version is read from
    // the item.
    atLoad->ActualVersionCPHSettings()->SetInitAtLoad(true);
    atLoad->ActualVersionCPHSettings()->SetParameterNumberID(396);
    atLoad->EndLoading();
    EXPECT_EQ(atLoad->ActualVersion(), 130);
}

TEST(SecondModelHolderTest, ComponentsThatGoAreForgotten)
{
    auto holder = NewHolder();
    // Created without an owning pointer because the test itself frees the converter while the
    // holder still refers to it.
    auto* converter = Create<TFakeLengthConverter>(nullptr);
    holder->SetValueConverterComp(converter);
    // The holder passes its converter on to its items, so both references have to be cleared when
    // the converter goes.
    EXPECT_EQ(holder->Parameters()->GetItem(0)->ValueConverterComp(), converter);
    Free(converter);
    EXPECT_EQ(holder->ValueConverterComp(), nullptr);
    EXPECT_EQ(holder->Parameters()->GetItem(0)->ValueConverterComp(), nullptr);

    // A copy of the holder takes the user settings and the items.
    holder->SetActualUserTypeAccessLevel(uALev_ServiceUser);
    holder->SetCheckOnActualVersion(true);
    auto copy = CreateOwned<TParameterHolderV3>(nullptr);
    copy->Assign(holder.get());
    // The mask 0xC0C0 comes from the service user type set on the source; a new holder starts with
    // 0xC003.
    EXPECT_EQ(copy->ActualUserSecurityLevel(), 0xC0C0);
    EXPECT_TRUE(copy->CheckOnActualVersion());
    EXPECT_EQ(copy->Parameters()->Count(), holder->Parameters()->Count());
}

TEST(SecondModelHolderTest, TheBlockInAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("block.xml"));
    auto holder = NewHolder();
    // The second argument allows overwriting. An empty path saves nothing and returns 0 even with
    // that permission; a successful save returns the number of items.
    EXPECT_EQ(holder->SaveToFile(QString(), true), 0);
    EXPECT_EQ(holder->SaveToFile(path, false), 5);
    EXPECT_EQ(holder->SaveToFile(path, false), 0); // exists, not to be overwritten
    EXPECT_EQ(holder->SaveToFile(path, true), 5);
    auto copy = CreateOwned<TParameterHolderV3>(nullptr);
    // A missing file is reported by the result 0, so a caller need not test for it first.
    EXPECT_EQ(copy->LoadFromFile(dir.filePath(QStringLiteral("missing.xml"))), 0);
    EXPECT_EQ(copy->LoadFromFile(path), 5);
    EXPECT_EQ(copy->Parameters()->GetItemStringType(5)->Value(), QStringLiteral("TAG"));
}

} // namespace SecondModelHolderTestFile
