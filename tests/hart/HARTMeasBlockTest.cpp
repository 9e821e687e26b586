/*
 * Checks the measurement block by itself: which calls notify, in what order observers are called,
 * how nested update brackets gather changes, and how the values go to XML and back. The fixture
 * writes the events of two registered records and of the block into one log, so their order can be
 * compared as a whole. The XML tests fill one block, write it under a node and load it into
 * another. A load either takes over the whole fragment in one bracket or leaves values, valid
 * state and observers alone.
 */
#include "hart/HARTTypes.h"

#include "platform/DateUtils.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace HARTMeasBlockTestFile {

namespace {

// Records every notification of a block, from two registered records and from the block's own events, in
// the order they arrive.
class MeasBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a new block, so values start at 0 and the first setter call with another
        // value is a real change.
        Block = CreateOwned<THART_GenericMeasBlock>();
        Hook(First, "1.");
        Hook(Second, "2.");
        Block->RegisterLink(&First);
        Block->RegisterLink(&Second);
        Block->OnBeginUpdate = [this](TObject*) { Log.push_back("own.begin"); };
        Block->OnEndUpdate = [this](TObject*) { Log.push_back("own.end"); };
        Block->OnChanged = [this](TObject*) { Log.push_back("own.changed"); };
    }

    // The prefix is captured by value because the handlers are called long after the argument is
    // gone.
    void Hook(TMeasBlockEventsLink& link, const std::string& prefix)
    {
        link.OnBeginUpdate = [this, prefix](TObject*) { Log.push_back(prefix + "begin"); };
        link.OnEndUpdate = [this, prefix](TObject*) { Log.push_back(prefix + "end"); };
        link.OnChanged = [this, prefix](TObject*) { Log.push_back(prefix + "changed"); };
    }

    // Compares whole entries, so the prefix matters: a change heard by both records and the block
    // is three entries.
    int Count(const std::string& what) const { return int(std::count(Log.begin(), Log.end(), what)); }

    TMeasBlockEventsLink First{nullptr};
    TMeasBlockEventsLink Second{nullptr};
    // Declared after the two records and so destroyed before them: the records still exist while
    // the block goes.
    TOwnedPtr<THART_GenericMeasBlock> Block;
    std::vector<std::string> Log;
};

using Strings = std::vector<std::string>;

TEST_F(MeasBlockTest, SettersReportOnlyDifferencesAndANaNIsAlwaysOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Block->SetPV(1.5f);
    Block->SetPV(1.5f);
    EXPECT_EQ(Count("1.changed"), 1);

    Log.clear();
    // A NaN is unequal to itself, so comparing old and new value finds a difference on each call.
    // Feeding NaN repeatedly therefore notifies repeatedly.
    Block->SetPV(nan);
    Block->SetPV(nan);
    EXPECT_EQ(Count("1.changed"), 2);
    EXPECT_TRUE(std::isnan(Block->PV()));

    Log.clear();
    // Outside a bracket the text and the code notify separately, which gives 2. The repeated call
    // and class 0, which the block already has, add nothing.
    Block->SetQVUnitANDUnitCode(QStringLiteral("m"), 45);
    Block->SetQVUnitANDUnitCode(QStringLiteral("m"), 45);
    Block->SetQVClass(0);
    EXPECT_EQ(Count("1.changed"), 2); // text and code, once
    EXPECT_EQ(Block->QVUnit(), QStringLiteral("m"));
    EXPECT_EQ(Block->QPVUnitCode(), 45);
}

TEST_F(MeasBlockTest, OutsideABracketRecordsHearAChangeBeforeTheBlocksOwnEvent)
{
    // Own events come last, so a handler of the block can rely on the registered records having
    // heard the change already.
    Block->SetCurrent(12.0f);
    EXPECT_EQ(Log, (Strings{"1.changed", "2.changed", "own.changed"}));
}

TEST_F(MeasBlockTest, OnlyTheOutermostBracketNotifiesAndTheEndComesBeforeTheChange)
{
    // Holds the time at a fixed value while this object exists, so the stamp can be compared
    // exactly.
    TScopedClock clock([] { return 45000.25; });
    Block->BeginUpdate();
    Block->BeginUpdate();
    EXPECT_TRUE(Block->IsUpdatingProgress());
    Block->SetPV(1.0f);
    Block->SetSV(2.0f);
    // Closes the inner bracket only: no event goes out and no time is stamped, although two values
    // have changed.
    Block->EndUpdate();
    EXPECT_EQ(Log, (Strings{"1.begin", "2.begin", "own.begin"}));
    EXPECT_EQ(Block->LastUpdateTime(), 0.0);

    // The outermost end tells everyone about the end first and then sends one change for both
    // setters. A handler of OnEndUpdate thus runs before the change is announced.
    Block->EndUpdate();
    EXPECT_FALSE(Block->IsUpdatingProgress());
    EXPECT_EQ(Log, (Strings{"1.begin", "2.begin", "own.begin", "1.end", "2.end", "own.end", "1.changed", "2.changed",
                            "own.changed"}));
    EXPECT_EQ(Block->LastUpdateTime(), 45000.25);
}

TEST_F(MeasBlockTest, ABracketWithoutChangesSendsNoChange)
{
    Block->BeginUpdate();
    // PV is already 0, so this is no difference. Begin and end are still sent; they say nothing
    // about whether a value changed.
    Block->SetPV(0.0f);
    Block->EndUpdate();
    EXPECT_EQ(Count("own.changed"), 0);
    EXPECT_EQ(Count("own.end"), 1);
}

TEST_F(MeasBlockTest, AnUnpairedEndUpdateStampsAndRepeatsAChangeMadeOutsideABracket)
{
    TScopedClock clock([] { return 45001.0; });
    // Notifies at once, since no bracket is open, but also leaves the block's change flag set. The
    // log is cleared after it, so what follows comes from EndUpdate alone.
    Block->SetPercent(50.0f);
    Log.clear();
    // Without an open bracket this still acts as an outermost end: it stamps the time and reports
    // the flagged change a second time. The nesting depth does not go below zero, so a later
    // BeginUpdate works as usual.
    Block->EndUpdate();
    EXPECT_EQ(Log, (Strings{"1.end", "2.end", "own.end", "1.changed", "2.changed", "own.changed"}));
    EXPECT_EQ(Block->LastUpdateTime(), 45001.0);
    EXPECT_FALSE(Block->IsUpdatingProgress());

    // The flag was used up: the next unpaired EndUpdate reports no change.
    Log.clear();
    Block->EndUpdate();
    EXPECT_EQ(Count("own.changed"), 0);
}

TEST_F(MeasBlockTest, UnregisteredAndFreedRecordsAreNotCalled)
{
    Block->UnRegisterLink(&First);
    {
        TMeasBlockEventsLink shortLived(nullptr);
        Hook(shortLived, "3.");
        Block->RegisterLink(&shortLived);
        // Registering the same record twice has no further effect: the log below holds one
        // "3.changed".
        Block->RegisterLink(&shortLived);
        Block->SetTV(1.0f);
        EXPECT_EQ(Log, (Strings{"2.changed", "3.changed", "own.changed"}));
    }
    Log.clear();
    // The record has ended with its scope and left the block by itself, without UnRegisterLink.
    // Otherwise this call would reach a dead object.
    Block->SetTV(2.0f);
    EXPECT_EQ(Log, (Strings{"2.changed", "own.changed"}));
}

TEST(MeasBlock, ValidFollowsTheDecodersFlagWithoutNotifying)
{
    auto block = CreateOwned<THART_GenericMeasBlock>();
    int changes = 0;
    block->OnChanged = [&](TObject*) { ++changes; };
    EXPECT_FALSE(block->Valid());
    // This setter and SetValidState act on the same state: one turns it on, the other off. Neither
    // sends OnChanged, so an observer learns of it only by reading Valid.
    block->SetPVValidStateNonNAN(true);
    EXPECT_TRUE(block->Valid());
    block->SetValidState(false);
    EXPECT_FALSE(block->Valid());
    EXPECT_EQ(changes, 0);
    // The plain block has no mode or status texts; a derived block supplies them by overriding, as
    // TFamilyMeasBlock does below.
    EXPECT_TRUE(block->ModeStateInStr().isEmpty());
    EXPECT_TRUE(block->ShortStatusStateInStr().isEmpty());
}

// A family block sets its own defaults and mode texts: made through Create<>, its InitValues runs.
class TFamilyMeasBlock : public THART_GenericMeasBlock
{
public:
    void InitValues() override
    {
        // The base goes first because it resets the values and would otherwise undo the family's
        // default. The field is then written directly, so setting the default does not notify.
        THART_GenericMeasBlock::InitValues();
        FPercent = 100.0f;
    }

protected:
    // The protected override is reached through the public ModeStateInStr.
    QString GetModeStateInStr() const override { return QStringLiteral("Normal"); }
};

TEST(MeasBlock, AFamilyBlocksDefaultsAndTextsAreInPlaceAfterCreation)
{
    // A virtual call made in a base constructor does not reach the derived override. The 100
    // therefore shows that InitValues runs once the object is complete.
    auto block = CreateOwned<TFamilyMeasBlock>();
    EXPECT_EQ(block->Percent(), 100.0f);
    EXPECT_EQ(block->ModeStateInStr(), QStringLiteral("Normal"));
}

TEST(MeasBlock, InitValuesInsideABracketIsReportedWhenTheBracketCloses)
{
    auto block = CreateOwned<THART_GenericMeasBlock>();
    block->SetPV(3.0f);
    int changes = 0;
    block->OnChanged = [&](TObject*) { ++changes; };
    block->BeginUpdate();
    // PV goes from 3 to 0 here, which is the one change reported. The open bracket survives the
    // reset; if the depth were cleared too, the EndUpdate below would be an unpaired one.
    block->InitValues();
    EXPECT_TRUE(block->IsUpdatingProgress());
    block->EndUpdate();
    EXPECT_EQ(block->PV(), 0.0f);
    EXPECT_EQ(changes, 1);
}

// ---------------------------------------------------------------------------------------------------------
// The XML fragment

void FillSample(THART_GenericMeasBlock& block)
{
    block.SetPV(1.5f);
    block.SetPVUnitANDUnitCode(QStringLiteral("m"), 45);
    // 0.1 has no exact float form. Its nearest float, printed with 15 significant digits, is the
    // 0.100000001490116 expected in the XML.
    block.SetSV(0.1f);
    block.SetSVUnitANDUnitCode(QStringLiteral("degC"), 32);
    // SV and QV get a class; PV and TV keep 0, for which no ClassCode attribute is written. The
    // 255 given to QV is the largest value a byte holds.
    block.SetSVClass(3);
    block.SetQV(-2.5f);
    block.SetQVUnitANDUnitCode(QStringLiteral("%"), 57);
    block.SetQVClass(255);
    block.SetCurrent(12.5f);
    block.SetPercent(50.0f);
}

TEST(MeasBlockXml, WritesSixElementsWithTheirAttributesInOrder)
{
    auto block = CreateOwned<THART_GenericMeasBlock>();
    FillSample(*block);
    pugi::xml_document doc;
    // The caller names the enclosing element; the block only adds its children under it. Other
    // tests use "Record" and "R".
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("Meas"));
    ASSERT_TRUE(block->GetMeasValuesInXmlNode(root));
    // The raw format adds no line breaks or indents, so the text can be compared as one string. TV
    // is written even though it was never set, and Current and Percent carry fixed units: mA with
    // 39 and % with 57.
    EXPECT_EQ(QString::fromUtf8(XmlNodeToBytes(root, TXmlFormat::Raw)),
              QStringLiteral("<Meas>"
                             "<PV Value=\"1.5\" Unit=\"m\" UnitCode=\"45\"/>"
                             "<SV Value=\"0.100000001490116\" Unit=\"degC\" UnitCode=\"32\" ClassCode=\"3\"/>"
                             "<TV Value=\"0\" Unit=\"\" UnitCode=\"0\"/>"
                             "<QV Value=\"-2.5\" Unit=\"%\" UnitCode=\"57\" ClassCode=\"255\"/>"
                             "<Current Value=\"12.5\" Unit=\"mA\" UnitCode=\"39\"/>"
                             "<Percent Value=\"50\" Unit=\"%\" UnitCode=\"57\"/>"
                             "</Meas>"));
}

TEST(MeasBlockXml, ANullNodeIsRefusedBothWays)
{
    auto block = CreateOwned<THART_GenericMeasBlock>();
    // A default-constructed node is pugixml's null node. Both directions answer with false, so a
    // failed child lookup can be passed on.
    EXPECT_FALSE(block->GetMeasValuesInXmlNode(pugi::xml_node()));
    EXPECT_FALSE(block->LoadMeasValuesFromXmlNode(pugi::xml_node()));
}

void ExpectSameValues(const THART_GenericMeasBlock& a, const THART_GenericMeasBlock& b)
{
    // Treats two NaNs as the same, which == does not, while a NaN on one side only still fails.
    // Valid state and update time are not part of the comparison; callers check them on their own.
    auto same = [](float x, float y) { return (std::isnan(x) && std::isnan(y)) || x == y; };
    EXPECT_TRUE(same(a.PV(), b.PV()));
    EXPECT_TRUE(same(a.SV(), b.SV()));
    EXPECT_TRUE(same(a.TV(), b.TV()));
    EXPECT_TRUE(same(a.QV(), b.QV()));
    EXPECT_EQ(a.PVUnit(), b.PVUnit());
    EXPECT_EQ(a.SVUnit(), b.SVUnit());
    EXPECT_EQ(a.TVUnit(), b.TVUnit());
    EXPECT_EQ(a.QVUnit(), b.QVUnit());
    EXPECT_EQ(a.PVUnitCode(), b.PVUnitCode());
    EXPECT_EQ(a.SVUnitCode(), b.SVUnitCode());
    EXPECT_EQ(a.TVUnitCode(), b.TVUnitCode());
    EXPECT_EQ(a.QPVUnitCode(), b.QPVUnitCode());
    EXPECT_EQ(a.PVClass(), b.PVClass());
    EXPECT_EQ(a.SVClass(), b.SVClass());
    EXPECT_EQ(a.TVClass(), b.TVClass());
    EXPECT_EQ(a.QVClass(), b.QVClass());
    EXPECT_TRUE(same(a.Current(), b.Current()));
    EXPECT_TRUE(same(a.Percent(), b.Percent()));
}

TEST(MeasBlockXml, ReadsBackWhatItWroteInOneUpdate)
{
    TScopedClock clock([] { return 45100.5; });
    auto source = CreateOwned<THART_GenericMeasBlock>();
    FillSample(*source);
    // NaN and a very large negative number are the hard cases for the text form. Ordinary floats
    // come back exactly because 15 digits are more than the 9 a float needs.
    source->SetTV(std::numeric_limits<float>::quiet_NaN());
    source->SetPV(-1.0e20f);
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("Record"));
    ASSERT_TRUE(source->GetMeasValuesInXmlNode(root));

    auto target = CreateOwned<THART_GenericMeasBlock>();
    std::vector<std::string> log;
    target->OnBeginUpdate = [&](TObject*) { log.push_back("begin"); };
    target->OnEndUpdate = [&](TObject*) { log.push_back("end"); };
    target->OnChanged = [&](TObject*) { log.push_back("changed"); };
    ASSERT_TRUE(target->LoadMeasValuesFromXmlNode(root));
    ExpectSameValues(*source, *target);
    // Valid after loading although TV is NaN: a NaN outside PV does not make the block invalid.
    EXPECT_TRUE(target->Valid());
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "changed"}));
    EXPECT_EQ(target->LastUpdateTime(), 45100.5);
}

TEST(MeasBlockXml, TheFirstElementOfEachNameCountsAndAMissingClassReadsAsZero)
{
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromString(
        doc, QStringLiteral(
                 "<R><Percent Value=\"7\" Unit=\"%\" UnitCode=\"57\"/>"
                 "<PV Value=\"2.25\" Unit=\"m\" UnitCode=\"45\"/><PV Value=\"9\" Unit=\"ft\" UnitCode=\"44\"/>"
                 "<SV Value=\"1E-3\" Unit=\"\" UnitCode=\"0\"/><TV Value=\"3\" Unit=\"\" UnitCode=\"0\"/>"
                 "<QV Value=\"4\" Unit=\"\" UnitCode=\"0\"/><Current Value=\"4\" Unit=\"x\" UnitCode=\"1\"/></R>")));
    auto block = CreateOwned<THART_GenericMeasBlock>();
    // Set beforehand to show that a missing ClassCode is read as 0 and does not leave the old
    // class in place.
    block->SetPVClass(5);
    // Percent stands first here, so elements are found by name and not by position. The second PV
    // with 9 is ignored, and "1E-3" shows that exponents are accepted.
    ASSERT_TRUE(block->LoadMeasValuesFromXmlNode(doc.first_child()));
    EXPECT_EQ(block->PV(), 2.25f);
    EXPECT_EQ(block->PVUnit(), QStringLiteral("m"));
    EXPECT_EQ(block->PVClass(), 0);
    EXPECT_EQ(block->SV(), 0.001f);
    EXPECT_EQ(block->Percent(), 7.0f);
    // Current and Percent take only their value.
    EXPECT_EQ(block->Current(), 4.0f);
}

// One fragment to be refused. The strings are literals and so outlive the test registration that
// keeps the pointers.
struct TDamagedFragmentCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* Name;
    const char* Xml;
};

class MeasBlockDamagedXml : public ::testing::TestWithParam<TDamagedFragmentCase>
{};

TEST_P(MeasBlockDamagedXml, IsRefusedAndChangesNothing)
{
    pugi::xml_document doc;
    // The text must parse as XML: what is wrong lies in the elements and attributes, so the
    // refusal comes from the block and not from the parser.
    ASSERT_TRUE(XmlLoadFromString(doc, QString::fromUtf8(GetParam().Xml)));

    // A twin with the same non-default values, against which the block is compared after the
    // refused load. Zeros would not show whether the load had reset something.
    auto before = CreateOwned<THART_GenericMeasBlock>();
    before->SetPV(8.0f);
    before->SetPVUnitANDUnitCode(QStringLiteral("cm"), 48);
    before->SetTV(6.0f);
    before->SetCurrent(20.0f);
    before->SetValidState(true);

    auto block = CreateOwned<THART_GenericMeasBlock>();
    block->SetPV(8.0f);
    block->SetPVUnitANDUnitCode(QStringLiteral("cm"), 48);
    block->SetTV(6.0f);
    block->SetCurrent(20.0f);
    block->SetValidState(true);
    int notifications = 0;
    // Hooked after the block is filled, so the setters above are not counted.
    block->OnBeginUpdate = block->OnEndUpdate = block->OnChanged = [&](TObject*) { ++notifications; };

    EXPECT_FALSE(block->LoadMeasValuesFromXmlNode(doc.first_child()));
    ExpectSameValues(*before, *block);
    EXPECT_TRUE(block->Valid());
    // Still 0 because the setters ran outside a bracket and so did not stamp the time either.
    EXPECT_EQ(block->LastUpdateTime(), 0.0);
    EXPECT_EQ(notifications, 0);
}

// These have to be macros because adjacent string literals are joined at compile time. Their
// values 1 to 6 differ from what the test puts into the block, so even a partial load would show.
#define GOOD_PV "<PV Value=\"1\" Unit=\"m\" UnitCode=\"45\"/>"
#define GOOD_SV "<SV Value=\"2\" Unit=\"m\" UnitCode=\"45\"/>"
#define GOOD_TV "<TV Value=\"3\" Unit=\"m\" UnitCode=\"45\"/>"
#define GOOD_QV "<QV Value=\"4\" Unit=\"m\" UnitCode=\"45\"/>"
#define GOOD_CURRENT "<Current Value=\"5\" Unit=\"mA\" UnitCode=\"39\"/>"
#define GOOD_PERCENT "<Percent Value=\"6\" Unit=\"%\" UnitCode=\"57\"/>"

// Each case but the empty one has a single defect among good elements, often behind several good
// ones, so loading element by element would already have changed PV. A missing class is allowed,
// but one that is present must be a number; a unit code must fit a byte, so 300 is refused; and
// the decimal sign must be a point.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasBlockDamagedXml,
    ::testing::Values(
        TDamagedFragmentCase{"NoTV", "<R>" GOOD_PV GOOD_SV GOOD_QV GOOD_CURRENT GOOD_PERCENT "</R>"},
        TDamagedFragmentCase{"NoPercent", "<R>" GOOD_PV GOOD_SV GOOD_TV GOOD_QV GOOD_CURRENT "</R>"},
        TDamagedFragmentCase{"NoUnit", "<R>" GOOD_PV GOOD_SV GOOD_TV
                                       "<QV Value=\"4\" UnitCode=\"45\"/>" GOOD_CURRENT GOOD_PERCENT "</R>"},
        TDamagedFragmentCase{"NoValue", "<R>" GOOD_PV GOOD_SV GOOD_TV GOOD_QV
                                        "<Current Unit=\"mA\" UnitCode=\"39\"/>" GOOD_PERCENT "</R>"},
        TDamagedFragmentCase{"CommaDecimal",
                             "<R>" GOOD_PV
                             "<SV Value=\"2,5\" Unit=\"m\" UnitCode=\"45\"/>" GOOD_TV GOOD_QV GOOD_CURRENT GOOD_PERCENT
                             "</R>"},
        TDamagedFragmentCase{"UnitCodeTooBig",
                             "<R>" GOOD_PV GOOD_SV GOOD_TV
                             "<QV Value=\"4\" Unit=\"m\" UnitCode=\"300\"/>" GOOD_CURRENT GOOD_PERCENT "</R>"},
        TDamagedFragmentCase{"ClassNotANumber",
                             "<R><PV Value=\"1\" Unit=\"m\" UnitCode=\"45\" ClassCode=\"x\"/>" GOOD_SV GOOD_TV GOOD_QV
                                 GOOD_CURRENT GOOD_PERCENT "</R>"},
        TDamagedFragmentCase{"Empty", "<R/>"}),
    [](const ::testing::TestParamInfo<TDamagedFragmentCase>& info) { return std::string(info.param.Name); });

} // namespace

} // namespace HARTMeasBlockTestFile
