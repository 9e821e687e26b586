/*
 * Checks how a unit code becomes a text and a class, using a built-in table of 142 rows, a few
 * special codes and an optional maker's table. The expected rows are kept in two forms: a map by
 * code for the contents, and a sequence of codes for the order in which lists are filled. The
 * fixture creates a table and a maker's table but does not connect them, so the maker's units take
 * part only after a test calls SetManufacturerSpecificUnitCodeTable. The tests then cover lookups,
 * list filling, what happens when either table is freed or replaced, and Assign.
 */
#include "hart/HARTUnitCodeTable.h"
#include "hart/MSpecUnitCodeTable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// An empty Text means that the code has a row without a symbol, which is not the same as a code
// without any row.
struct TExpectedUnit
{
    QString Text;
    THARTValueUnitClassType Class;
};

// The built-in units, written down class by class (an independent reading of the table, which the code
// holds in list order).
std::map<Word, TExpectedUnit> ExpectedUnits()
{
    std::map<Word, TExpectedUnit> units;
    // The count check reports a code that is listed twice. Without it the second entry would
    // silently replace the first in the map.
    const auto add = [&](THARTValueUnitClassType cls, std::initializer_list<std::pair<int, const char*>> rows) {
        for (const auto& [code, text] : rows) {
            EXPECT_EQ(units.count(Word(code)), 0u) << code;
            units[Word(code)] = {QString::fromUtf8(text), cls};
        }
    };
    // Adds rows without a symbol for every code from the first to the last, both included: 130 to
    // 137 gives eight rows.
    const auto empty = [&](THARTValueUnitClassType cls, int from, int to) {
        for (int code = from; code <= to; ++code)
            add(cls, {{code, ""}});
    };
    // Texts are not unique: "mmH2O" stands at both 4 and 239. Only the code identifies a row, so a
    // text cannot be turned back into its code.
    add(hvucType_Pressure, {{1, ""},
                            {2, ""},
                            {3, "ftH2O"},
                            {4, "mmH2O"},
                            {5, "Hgmm"},
                            {6, "psi"},
                            {7, "Bar"},
                            {8, "mBar"},
                            {9, ""},
                            {10, ""},
                            {11, "Pa"},
                            {12, "kPa"},
                            {13, ""},
                            {14, ""},
                            {237, ""},
                            {238, "InH2O"},
                            {239, "mmH2O"}});
    // Codes 20 and 21 are absent because they belong to velocity, although their neighbours are
    // flows. A class is not one unbroken range of codes.
    add(hvucType_VolumetricFlow, {{15, "cuft/min"},
                                  {16, "gal/min"},
                                  {17, "liter/min"},
                                  {18, "gal/min"},
                                  {19, "cum/hour"},
                                  {22, "gal/s"},
                                  {23, ""},
                                  {24, "liter/s"},
                                  {25, ""},
                                  {26, "cuft/sec"},
                                  {27, "cuft/day"},
                                  {28, "cum/sec"},
                                  {29, "cum/day"},
                                  {30, "gal/hour"},
                                  {31, "gal/day"},
                                  {138, "liter/hour"},
                                  {235, ""}});
    empty(hvucType_VolumetricFlow, 130, 137);
    add(hvucType_Velocity, {{20, "ft/s"}, {21, "m/s"}, {120, "m/h"}});
    add(hvucType_Temperature, {{32, "degC"}, {33, "degF"}, {34, "degR"}, {35, "gradK"}});
    add(hvucType_ElectronicPotencial, {{36, "mV"}, {58, "V"}});
    add(hvucType_Resistance, {{37, "Ohm"}, {163, "kOhm"}});
    add(hvucType_Miscellaneous, {{38, "Hz"},
                                 {56, ""},
                                 {57, "%"},
                                 {59, "pH"},
                                 {66, "mSiemen"},
                                 {67, "uSiemen"},
                                 {101, ""},
                                 {139, "ppm"},
                                 {143, "\u00B0"},
                                 {160, ""}});
    empty(hvucType_Miscellaneous, 105, 109);
    empty(hvucType_Miscellaneous, 150, 153);
    add(hvucType_ElectronicCurrent, {{39, "mA"}});
    add(hvucType_Volume, {{40, "gal"},
                          {41, "liter"},
                          {42, "ImpGal"},
                          {43, "cum"},
                          {46, "bbl"},
                          {110, ""},
                          {111, ""},
                          {112, "cuft"},
                          {113, ""},
                          {124, "bbl liq"},
                          {236, "hL"}});
    add(hvucType_Length, {{44, "ft"}, {45, "m"}, {47, "inch"}, {48, "cm"}, {49, "mm"}});
    add(hvucType_Time, {{50, "min"}, {51, "sec"}, {52, "hour"}, {53, "day"}});
    add(hvucType_Viscosity, {{54, "cSt"}, {55, "cP"}});
    // Three different codes share the text "t" here, so the expected values must be compared by
    // code.
    add(hvucType_Mass, {{60, "gram"}, {61, "kg"}, {62, "t"}, {63, "lb"}, {64, "t"}, {65, "t"}, {125, "ounce"}});
    empty(hvucType_MassFlow, 70, 76);
    add(hvucType_MassFlow, {{77, "t/min"},
                            {78, "t/hour"},
                            {79, "t/day"},
                            {80, "lb/sec"},
                            {81, "lb/min"},
                            {82, "lb/hour"},
                            {83, "lb/day"},
                            {84, "t/min"},
                            {85, "t/hour"},
                            {86, "t/day"},
                            {87, "t/hour"},
                            {88, "t/day"}});
    add(hvucType_Energy, {{89, ""}});
    add(hvucType_MassPerVolume, {{90, ""},
                                 {91, "g/cucm"},
                                 {92, "kg/cum"},
                                 {93, "lb/gal"},
                                 {94, "lb/cuft"},
                                 {95, "g/ml"},
                                 {96, "kg/l"},
                                 {97, "g/l"},
                                 {98, "lb/cuinch"},
                                 {99, ""},
                                 {100, ""}});
    empty(hvucType_MassPerVolume, 102, 104);
    // The maker's table in the fixture also has 240 and 244 but not the other four codes, so both
    // outcomes can be tested for this class.
    add(hvucType_ManufacturerSpecific,
        {{240, "liter/day"}, {241, ""}, {242, "ms"}, {243, "ft/h"}, {244, "dB"}, {245, "m/s2"}});
    return units;
}

// The rows of a filled list do not follow the numbers: 163 comes straight after 37, 66 and 67
// after 59, 125 after 65, and 124 before 120. The map above sorts by code and cannot express this.
std::vector<Word> ExpectedRowOrder()
{
    std::vector<Word> order;
    // Both ends are included, so the first call adds 37 codes at indexes 0 to 36.
    const auto range = [&](int from, int to) {
        for (int code = from; code <= to; ++code)
            order.push_back(Word(code));
    };
    range(1, 37);
    order.push_back(163);
    range(38, 59);
    order.push_back(66);
    order.push_back(67);
    range(60, 65);
    order.push_back(125);
    range(70, 113);
    order.push_back(124);
    order.push_back(120);
    range(130, 139);
    order.push_back(143);
    range(150, 153);
    order.push_back(160);
    range(235, 245);
    return order;
}

// The maker's table of the device windows' example: manufacturer 151, device type 38716.
class HARTUnitCodeTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two tables stay unconnected here, which lets the tests of the built-in table run
        // without any maker's unit.
        FTable.reset(Create<THARTUnitCodeTableComp>(nullptr));
        FMaker.reset(Create<THMSUnitCodeTableOneDevice>(nullptr));
        FMaker->UnitCodeTable()->SetDevManufactoryID(151);
        FMaker->UnitCodeTable()->SetDevTypeID(38716);
        THMSUnitCodeTItems* items = FMaker->UnitCodeTable()->TableItems();
        // The four rows cover the different cases: 240 repeats the built-in text, 244 has another
        // text than the built-in one, 247 has no built-in row, and 252 is also a special code.
        items->AddNew(240, QStringLiteral("liter/day"), {}, {});
        items->AddNew(244, QStringLiteral("dB (maker)"), {}, {});
        items->AddNew(247, QStringLiteral("MGallons"), {}, {});
        items->AddNew(252, QStringLiteral("maker 252"), {}, {});
    }

    // FMaker is declared last and so destroyed first. When a test leaves the two connected, the
    // table outlives the maker's table it was watching.
    TOwnedPtr<THARTUnitCodeTableComp> FTable;
    TOwnedPtr<THMSUnitCodeTableOneDevice> FMaker;
};

} // namespace

TEST_F(HARTUnitCodeTableTest, BuiltInTableHasEveryRowWithItsTextAndClassInListOrder)
{
    const std::map<Word, TExpectedUnit> units = ExpectedUnits();
    const std::vector<Word> order = ExpectedRowOrder();
    // Both lists must be complete before they are used, because the loop further down indexes the
    // order up to 141 and looks each code up in the map.
    ASSERT_EQ(units.size(), 142u);
    ASSERT_EQ(order.size(), 142u);

    for (const auto& [code, unit] : units) {
        // Many rows have an empty text, so the variable starts with a marker. Only then can an
        // empty text that was written be told from one that was never set.
        QString text = QStringLiteral("<untouched>");
        const bool found = FTable->GetUnitStrByUnitCode(code, text);
        // A row of the manufacturer class is no answer without a maker's table, yet its text is given.
        EXPECT_EQ(found, unit.Class != hvucType_ManufacturerSpecific) << code;
        EXPECT_EQ(text, unit.Text) << code;
        EXPECT_EQ(FTable->GetUnitClassTypeByUnitCodeATEnumerationType(code), unit.Class) << code;
        EXPECT_EQ(FTable->GetUnitClassTypeByUnitCode(code), Integer(unit.Class)) << code;
    }

    QStringList lines;
    // The arguments after the list choose caption-value lines, the separator, whether the maker's
    // units are added, and whether the list is cleared first.
    ASSERT_TRUE(FTable->GetAndFillUnitCodeListTo(&lines, true, QLatin1Char('='), false, false));
    ASSERT_EQ(lines.size(), 142);
    // Each line is text, separator and code, such as "m=45". A row without a symbol starts with
    // the separator, as code 1 does in the check below.
    for (int i = 0; i < 142; ++i)
        EXPECT_EQ(lines[i], units.at(order[size_t(i)]).Text + QLatin1Char('=') + QString::number(order[size_t(i)]));
    EXPECT_EQ(lines.first(), QStringLiteral("=1"));
}

TEST_F(HARTUnitCodeTableTest, CodesWithoutRowsAndSpecialCodes)
{
    // Found is the expected result of the lookup, and Text is what the variable must hold
    // afterwards, whether or not it was written.
    struct TCase
    {
        Word Code;
        bool Found;
        QString Text;
    };
    // The first four are special codes, found although they have no built-in row. The others are
    // gaps or lie outside the table, and 300 does not even fit in a byte.
    const TCase cases[] = {
        {250, true, QString()},
        {251, true, QString()},
        {252, true, QStringLiteral("Unknown")},
        {253, true, QStringLiteral("Special")},
        {247, false, QStringLiteral("<untouched>")},
        {156, false, QStringLiteral("<untouched>")},
        {0, false, QStringLiteral("<untouched>")},
        {254, false, QStringLiteral("<untouched>")},
        {300, false, QStringLiteral("<untouched>")},
    };
    for (const TCase& c : cases) {
        QString text = QStringLiteral("<untouched>");
        EXPECT_EQ(FTable->GetUnitStrByUnitCode(c.Code, text), c.Found) << c.Code;
        // 250 and 247 show the difference: the first replaces the marker with an empty text, the
        // second leaves the marker in place.
        EXPECT_EQ(text, c.Text) << c.Code;
        // A special code has a text but no class of its own, so even 252 and 253 give the unknown
        // class here.
        EXPECT_EQ(FTable->GetUnitClassTypeByUnitCodeATEnumerationType(c.Code), hvucType_Unknow) << c.Code;
    }
    // The text forms start from an empty text.
    EXPECT_EQ(FTable->GetUnitStrByUnitCode(Word(247)), QString());
    EXPECT_EQ(FTable->GetUnitStrByUnitCode(Word(45)), QStringLiteral("m"));
    // The two extra values are the manufacturer and device type. No maker's table is connected,
    // and a built-in row of an ordinary class is found without one.
    EXPECT_EQ(FTable->GetUnitStrByUnitCode(Word(45), Word(1), Word(2)), QStringLiteral("m"));
    // The built-in table is not the decoders' unit-symbol table.
    EXPECT_EQ(FTable->GetUnitStrByUnitCode(Word(42)), QStringLiteral("ImpGal"));
}

TEST_F(HARTUnitCodeTableTest, MakersTableAnswersForCodesTheBuiltInTableLeavesOpen)
{
    FTable->SetManufacturerSpecificUnitCodeTable(FMaker.get());

    QString text;
    // 244 has a built-in row of the manufacturer class with the text "dB". With the maker's table
    // connected, the maker's own text wins and the lookup succeeds.
    EXPECT_TRUE(FTable->GetUnitStrByUnitCode(244, text));
    EXPECT_EQ(text, QStringLiteral("dB (maker)"));
    EXPECT_TRUE(FTable->GetUnitStrByUnitCode(247, text));
    EXPECT_EQ(text, QStringLiteral("MGallons"));
    // A manufacturer-class row the maker does not know keeps the built-in text, and is no answer.
    text.clear();
    EXPECT_FALSE(FTable->GetUnitStrByUnitCode(245, text));
    EXPECT_EQ(text, QStringLiteral("m/s2"));
    // A row of another class is settled by the built-in table; special codes come first.
    EXPECT_TRUE(FTable->GetUnitStrByUnitCode(45, text));
    EXPECT_EQ(text, QStringLiteral("m"));
    // The maker's table does contain 252, as "maker 252", but the special code's text is the one
    // returned.
    EXPECT_TRUE(FTable->GetUnitStrByUnitCode(252, text));
    EXPECT_EQ(text, QStringLiteral("Unknown"));

    // Classes: the maker's unit only for codes without a built-in row.
    EXPECT_EQ(FTable->GetUnitClassTypeByUnitCodeATEnumerationType(247), hvucType_ManufacturerSpecific);
    // Here text and class come from different places: 252 keeps its special text, while its class
    // is that of the maker's unit. Without a maker's table the class of the same code is unknown.
    EXPECT_EQ(FTable->GetUnitClassTypeByUnitCodeATEnumerationType(252), hvucType_ManufacturerSpecific);
    // 248 is in neither table, so connecting a maker's table does not make every open code
    // manufacturer-specific.
    EXPECT_EQ(FTable->GetUnitClassTypeByUnitCodeATEnumerationType(248), hvucType_Unknow);
    // The class comes from the built-in row, so it holds although the maker's table lacks 245 and
    // the text lookup gives no answer for it.
    EXPECT_EQ(FTable->GetUnitClassTypeByUnitCodeATEnumerationType(245), hvucType_ManufacturerSpecific);

    // With device ids: the maker's table answers only for its own device.
    EXPECT_TRUE(FTable->GetUnitStrByUnitCode(240, 151, 38716, text));
    EXPECT_EQ(text, QStringLiteral("liter/day"));
    text = QStringLiteral("<untouched>");
    // Type 3 is not the maker's device. 247 then has no source left, and the text stays as it was.
    EXPECT_FALSE(FTable->GetUnitStrByUnitCode(247, 151, 3, text));
    EXPECT_EQ(text, QStringLiteral("<untouched>"));
    // For the wrong device 244 falls back to the built-in "dB" instead of "dB (maker)", and the
    // result is false although a text was written.
    EXPECT_FALSE(FTable->GetUnitStrByUnitCode(244, 151, 3, text));
    EXPECT_EQ(text, QStringLiteral("dB"));
}

TEST_F(HARTUnitCodeTableTest, ListFillModesAndMakersLines)
{
    QStringList lines{QStringLiteral("kept")};
    // A missing list is refused with false rather than dereferenced.
    EXPECT_FALSE(FTable->GetAndFillUnitCodeListTo(nullptr, true, QLatin1Char('='), true, true));

    // In this mode the code follows the text in brackets and the separator is not used. The
    // maker's units are asked for, but none are connected yet, so the result is the kept line plus
    // 142 rows.
    ASSERT_TRUE(FTable->GetAndFillUnitCodeListTo(&lines, false, QLatin1Char('='), true, false));
    ASSERT_EQ(lines.size(), 143);
    EXPECT_EQ(lines[0], QStringLiteral("kept"));
    EXPECT_EQ(lines[1], QStringLiteral("(Code: 1)"));
    EXPECT_EQ(lines.indexOf(QStringLiteral("m(Code: 45)")), 46); // after "kept" and 163 "kOhm"

    FTable->SetManufacturerSpecificUnitCodeTable(FMaker.get());
    // The maker's table is now connected but left out by the fourth argument, and the last
    // argument clears the 143 earlier lines, leaving 142.
    ASSERT_TRUE(FTable->GetAndFillUnitCodeListTo(&lines, true, QLatin1Char(';'), false, true));
    EXPECT_EQ(lines.size(), 142);
    // Codes 1 to 37 take indexes 0 to 36 and 163 takes index 37. From 38 on, code and index agree
    // for a while, which puts code 45 at index 45.
    EXPECT_EQ(lines[45], QStringLiteral("m;45"));

    ASSERT_TRUE(FTable->GetAndFillUnitCodeListTo(&lines, true, QLatin1Char(';'), true, true));
    ASSERT_EQ(lines.size(), 146);
    // The maker's units follow the built-in rows in the order they were added. Nothing is merged,
    // so 240 and 244 appear once from each table.
    EXPECT_EQ(lines.mid(142), (QStringList{QStringLiteral("liter/day;240"), QStringLiteral("dB (maker);244"),
                                           QStringLiteral("MGallons;247"), QStringLiteral("maker 252;252")}));

    // The short form: caption-value mode with "=", maker's units included, nothing cleared.
    lines = QStringList{QStringLiteral("kept")};
    ASSERT_TRUE(FTable->GetAndFillUnitCodeListTo(&lines));
    // One kept line, 142 built-in rows and 4 maker's units make 147.
    EXPECT_EQ(lines.size(), 147);
    EXPECT_EQ(lines.last(), QStringLiteral("maker 252=252"));
}

TEST_F(HARTUnitCodeTableTest, FreedMakersTableIsForgotten)
{
    FTable->SetManufacturerSpecificUnitCodeTable(FMaker.get());
    EXPECT_EQ(FTable->ManufacturerSpecificUnitCodeTable(), FMaker.get());
    // The table does not own the maker's table, which can be freed at any time. Its pointer must
    // then become null by itself, or the lookup below would read freed memory.
    FMaker.reset();
    EXPECT_EQ(FTable->ManufacturerSpecificUnitCodeTable(), nullptr);
    QString text;
    // 247 was known only to the maker, so it has no answer once that table is gone.
    EXPECT_FALSE(FTable->GetUnitStrByUnitCode(247, text));

    // A table that goes first leaves the maker's table without a dangling watcher.
    auto maker = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    FTable->SetManufacturerSpecificUnitCodeTable(maker.get());
    // Now the table goes first. There is nothing left to compare afterwards, so the check is that
    // freeing the maker's table runs without touching the destroyed one.
    FTable.reset();
    maker.reset();

    // Replacing the maker's table stops watching the old one.
    auto table = CreateOwned<THARTUnitCodeTableComp>(nullptr);
    auto first = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    auto second = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    table->SetManufacturerSpecificUnitCodeTable(first.get());
    table->SetManufacturerSpecificUnitCodeTable(second.get());
    // The first table is no longer the current one, so its end must not clear the pointer to the
    // second.
    first.reset();
    EXPECT_EQ(table->ManufacturerSpecificUnitCodeTable(), second.get());
}

TEST_F(HARTUnitCodeTableTest, AssignCopiesTheVersionOnly)
{
    auto other = CreateOwned<THARTUnitCodeTableComp>(nullptr);
    // Connected on the source only, so that the null pointer checked in the copy shows that Assign
    // left the maker's table out.
    FTable->SetManufacturerSpecificUnitCodeTable(FMaker.get());
    other->Assign(FTable.get());
    EXPECT_EQ(other->HARTVersion(), hVerType_V5);
    EXPECT_EQ(other->ManufacturerSpecificUnitCodeTable(), nullptr);
}
