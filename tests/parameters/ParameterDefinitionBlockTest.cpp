/*
 * Tests how a parameter list is written to and read from XML in three shapes: a full definition
 * block sent through a stream or file, a values-only form under one element, and a values-only
 * text made by the list itself. Many cases fill a holder through FillSample, save or load it, and
 * compare the rows from DescribeAll before and after. The rule tested again and again is that a
 * damaged input is refused as a whole: the load returns 0 or false and the list stays as it was.
 * Tests that need a list compiled in as a resource skip themselves when it is absent.
 */
#include "parameters/ParameterDefinitionBlock.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The invariant settings, used as the partner of CommaFormat to show that a result does not depend
// on the separator in force.
TFormatSettings DotFormat()
{
    return TFormatSettings::Invariant();
}

// Changes both separators of the invariant settings. With the full stop as thousand separator, a
// text such as 3.8 would be misread or refused by a reader that followed the format alone.
TFormatSettings CommaFormat()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    return fs;
}

// Collects in memory what SaveToStream writes. The count it returns goes to written only when the
// caller passes a pointer.
QByteArray SaveBlock(const TParameterHolder& holder, const TFormatSettings& fs, int* written = nullptr)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes must outlive it; declared later, the buffer
    // is destroyed first.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const int n = holder.SaveToStream(&buffer, fs);
    if (written)
        *written = n;
    return bytes;
}

// Returns the number of items read, 0 when the load was refused. The format can be left out by
// tests that do not turn on number formats.
int LoadBlock(TParameterHolder& holder, const QByteArray& bytes, const TFormatSettings& fs = DotFormat())
{
    // QBuffer needs a pointer to an array it may change, so the const argument is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return holder.LoadFromStream(&buffer, fs);
}

// Wraps item elements in an otherwise complete block. Record_Number is fixed at 99 and matches
// none of the item counts used here; blocks of 2 or 7 items still load, so a definition block is
// not held to this number on reading.
QByteArray Block(const QString& items)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                           "<Tarox_Parameter_Settings_Data_Block><Version>2.0.0.0</Version>"
                           "<Creation Date=\"2013.01.10\" Time=\"13:00:00\"/>"
                           "<DeviceDatas><FactoryInfo FactoryID=\"151\" FactoryName=\"QELMARO\"/>"
                           "<TypeInfo TypeID=\"12\" TypeName=\"Y310\"/></DeviceDatas>"
                           "<Record_Number>99</Record_Number><Parameters_Data>")
            + items + QStringLiteral("</Parameters_Data></Tarox_Parameter_Settings_Data_Block>"))
        .toUtf8();
}

// Every observable field of a parameter, for comparing two lists.
std::string Describe(const TParameterItem* p)
{
    // Joins the fields with bars into one row. ValueBits goes in as hex, so two values that print
    // alike but differ in the last bit still give different rows. LastOkValue, ValueChanged and
    // the download/upload mark are not in the row; tests that depend on them check them
    // separately.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15|%16|%17|%18|%19|%20|%21")
        .arg(p->ParameterNumberID())
        .arg(p->Used())
        .arg(p->Name(), p->Description())
        .arg(int(p->ValueType()))
        .arg(int(p->DigitSegmentedType()))
        .arg(int(p->ParamGroup()))
        .arg(static_cast<double>(p->DefaultValue()))
        .arg(p->DefaultValueInStr())
        .arg(static_cast<double>(p->MaxValue()))
        .arg(p->MaxValueCheck())
        .arg(static_cast<double>(p->MinValue()))
        .arg(p->MinValueCheck())
        .arg(QString::number(p->ValueBits(), 16), p->ValueInStr())
        .arg(p->ValueInStrMaxLength())
        .arg(p->ValueDecimalNum())
        .arg(p->ValueUnitDim() + "/" + QString::number(p->ValueUnitDimCode()) + "/"
             + QString::number(p->ValueUnitDimVisible()))
        .arg(p->SecurityLevel())
        .arg(p->LastChangedExcludedOn())
        .toStdString();
}

std::vector<std::string> DescribeAll(const TParameterItems* list)
{
    // Rows follow the list order, so comparing two results also compares the number and the order
    // of the parameters.
    std::vector<std::string> rows;
    for (int i = 0; i < list->Count(); ++i)
        rows.push_back(Describe(list->GetItem(i)));
    return rows;
}

// A list of four parameters of every type, their texts built under the user's number format.
void FillSample(TParameterItems* list)
{
    // The four parameters are numbered 5, 8, 3 and 12. As these are not sorted, output in this
    // sequence shows that the list order is kept and not the numeric one.
    TParameterItem* level = list->AddUsed();
    level->SetParameterNumberID(5);
    level->SetName(QStringLiteral("Level"));
    // Quotes and angle brackets have to be escaped inside an XML attribute, so this text must
    // survive escaping on writing and unescaping on reading.
    level->SetDescription(QStringLiteral("Measured \"level\" <m>"));
    level->SetMinValue(-1);
    level->SetMinValueCheck(true);
    level->SetMaxValue(3.8f);
    level->SetMaxValueCheck(true);
    level->SetDefaultValue(1.5189f);
    // Lies between the checked limits -1 and 3.8. The limits matter: a later test loads 50 into
    // this parameter and the value is refused.
    level->SetValueChecked(2.25f);
    level->SetValueUnitDim(QStringLiteral("m"));
    level->SetValueUnitDimCode(45);
    level->SetSecurityLevel(0x11);

    TParameterItem* mode = list->AddUsed();
    mode->SetParameterNumberID(8);
    mode->SetName(QStringLiteral("Mode"));
    mode->SetValueType(t_pvalue_integer);
    mode->SetDigitSegmentedType(pdst_digit2Center);
    mode->SetParamGroup(pt_Info);
    // 143 is 0x8F, and its top bit 0x80 makes the parameter read-only. SetValueChecked below still
    // stores 1234, but the values-only text leaves this parameter out.
    mode->SetSecurityLevel(143);
    mode->SetValueChecked(1234);
    mode->SetLastChangedExcludedOn(true);
    mode->SetValueUnitDimVisible(false);

    TParameterItem* tag = list->AddUsed();
    tag->SetParameterNumberID(3);
    tag->SetValueType(t_pvalue_string);
    tag->SetValueInStrMaxLength(8);
    tag->SetDefaultValueInStr(QStringLiteral("def"));
    tag->SetValueInStr(QStringLiteral("TAG-01"));
    tag->SetParamGroup(pt_Service);

    // Add, unlike AddUsed, leaves Used off. Tests that want this parameter in a values-only form
    // must first call SetUsed.
    TParameterItem* unit = list->Add();
    unit->SetParameterNumberID(12);
    unit->SetString4Text(QStringLiteral("unit"));
    unit->SetParamGroup(pt_Hidden);
    unit->SetValueDecimalNum(1);

    // Accepts the values just set, so the list starts without pending changes and LastOkValue of
    // parameter 5 is 2.25, which ExpectUnchanged relies on.
    list->ValuesChangedOK();
}

// ---------------------------------------------------------------------------------------------------------
// Definition block

TEST(DefinitionBlockTest, RoundTripUnderEitherSeparatorKeepsTheDefinitionAndAcceptsTheValues)
{
    auto source = CreateOwned<TParameterHolder>(nullptr);
    FillSample(source->Parameters());

    // The writing and reading formats are paired in all four ways, so a block holding 2,25 is also
    // read under the full stop format, and the other way round.
    for (const TFormatSettings& written : {CommaFormat(), DotFormat()}) {
        for (const TFormatSettings& read : {CommaFormat(), DotFormat()}) {
            int n = 0;
            const QByteArray bytes = SaveBlock(*source, written, &n);
            EXPECT_EQ(n, 4);
            auto target = CreateOwned<TParameterHolder>(nullptr);
            ASSERT_EQ(LoadBlock(*target, bytes, read), 4);
            // The rows contain the texts of the values, so these must come out alike whichever
            // separator the block was written with.
            EXPECT_EQ(DescribeAll(target->Parameters()), DescribeAll(source->Parameters()));
            for (int i = 0; i < 4; ++i) {
                const TParameterItem* p = target->Parameters()->GetItem(i);
                // Loading counts as accepting: the values just read are already the last accepted
                // ones, and nothing is left pending.
                EXPECT_FALSE(p->ValueChanged());
                EXPECT_EQ(p->LastOkValue(), p->Value());
            }
        }
    }
}

// Sparse items read, written and read again give the same list: what the reader takes, the writer keeps.
TEST(DefinitionBlockTest, SparseItemsSurviveARoundTrip)
{
    auto first = CreateOwned<TParameterHolder>(nullptr);
    // The items lack attributes or carry some that do not fit their type, yet all seven are taken.
    // The reader fills the gaps with defaults instead of refusing the block.
    ASSERT_EQ(LoadBlock(*first, Block(QStringLiteral("<Item ID=\"1\" Type=\"1\"/>"
                                                     "<Item ID=\"2\" Type=\"0\" MaxStrLength=\"5\"/>"
                                                     "<Item ID=\"3\" Type=\"1\" MaxStrLength=\"5\" Value=\"12\"/>"
                                                     "<Item ID=\"4\" Type=\"2\" MaxStrLength=\"2\" Value=\"abcd\"/>"
                                                     "<Item ID=\"5\" Type=\"3\" MaxStrLength=\"5\" Value=\"abcdefg\"/>"
                                                     "<Item ID=\"6\" MaxStrLength=\"5\"/>"
                                                     "<Item ID=\"7\" Type=\"1\" Value=\"-1E38\"/>"))),
              7);
    const TParameterItems* list = first->Parameters();
    // Texts and length expected for one item. A null text stands for the zero text below, which
    // cannot be a constant because it holds the user's decimal separator.
    struct Expected
    {
        Integer id;
        const char* valueText;
        const char* defaultText;
        Word maxLength;
    };
    // Gives 0.000 or 0,000 according to the user's settings, not according to the format passed to
    // the load.
    const QString zero = QStringLiteral("0") + UserFormatSettings().DecimalSeparator + QStringLiteral("000");
    // Integers are padded to four digits, so 12 becomes 0012. MaxStrLength works only for Type 3
    // here, where 5 cuts abcdefg to abcde; the number types end with length 0, and Type 2 gets 4
    // although 2 was asked for, so abcd stays whole. Item 6 has no Type and comes out like the
    // Type 0 item. Item 7 is checked after the second load.
    const Expected expected[] = {
        {1, "0000", "0000", 0},  {2, nullptr, nullptr, 0}, {3, "0012", "0000", 0},
        {4, "abcd", nullptr, 4}, {5, "abcde", nullptr, 5}, {6, nullptr, nullptr, 0},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const TParameterItem* p = list->GetItemByPID(e.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ValueInStr(), e.valueText ? QString::fromLatin1(e.valueText) : zero);
        EXPECT_EQ(p->DefaultValueInStr(), e.defaultText ? QString::fromLatin1(e.defaultText) : zero);
        EXPECT_EQ(p->ValueInStrMaxLength(), e.maxLength);
    }

    for (const TFormatSettings& fs : {CommaFormat(), DotFormat()}) {
        // The second load starts with an empty holder, so whatever it shows comes from the written
        // bytes alone.
        auto second = CreateOwned<TParameterHolder>(nullptr);
        ASSERT_EQ(LoadBlock(*second, SaveBlock(*first, fs), fs), 7);
        EXPECT_EQ(DescribeAll(second->Parameters()), DescribeAll(list));
        // A whole number beyond 64 bits keeps its size.
        EXPECT_EQ(second->Parameters()->GetItemByPID(7)->Value(), -1e38f);
    }
}

TEST(DefinitionBlockTest, WrittenLayout)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    FillSample(holder->Parameters());
    // Supplies the present time while it is in scope, so it must be declared before the save.
    // Otherwise the Creation attributes would change with every run.
    TScopedClock clock([] { return EncodeDateTime(2024, 3, 7, 9, 5, 3, 0); });
    TFormatSettings fs = CommaFormat();
    fs.TimeSeparator = u'.';
    const QByteArray bytes = SaveBlock(*holder, fs);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));

    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromBytes(doc, bytes));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "Tarox_Parameter_Settings_Data_Block");
    EXPECT_EQ(NodeText(ChildByName(root, "Version")), QStringLiteral("2.0.0.0"));
    const pugi::xml_node creation = ChildByName(root, "Creation");
    // The date is written as year, month and day with padded parts. The time takes the separator
    // set above and leaves the hour bare: 9, not 09, then two digits each for minutes and seconds.
    EXPECT_EQ(AttributeText(creation, "Date"), QStringLiteral("2024.03.07"));
    EXPECT_EQ(AttributeText(creation, "Time"), QStringLiteral("9.05.03"));
    EXPECT_EQ(NodeText(ChildByName(root, "Record_Number")), QStringLiteral("4"));

    std::vector<std::string> names;
    const pugi::xml_node level = ChildByName(ChildByName(root, "Parameters_Data"), "Item");
    for (pugi::xml_attribute a : level.attributes())
        names.push_back(a.name());
    // The attributes are compared as a sequence, because their order is part of the layout.
    // MaxStrLength is absent since this parameter holds a number, and ExceptTimeStampON because it
    // is written only when true.
    EXPECT_EQ(names,
              (std::vector<std::string>{"ID", "Used", "Name", "Description", "DigitSegmentedType", "Group", "Type",
                                        "DefaultValue", "MaxValue", "MaxValueCheck", "MinValue", "MinValueCheck",
                                        "Value", "Decimal", "Unit", "UnitCode", "UnitVisible", "SLCode"}));
    // The Single nearest to 3.8 is about 3.7999999523, and the writer puts it out with 15
    // significant digits and the comma of the format. This long form converts back to the same
    // Single, as the test on commas and full stops shows.
    EXPECT_EQ(AttributeText(level, "MaxValue"), QStringLiteral("3,79999995231628"));
    EXPECT_EQ(AttributeText(level, "DefaultValue"), QStringLiteral("1,51890003681183"));
    EXPECT_EQ(AttributeText(level, "Value"), QStringLiteral("2,25"));
    EXPECT_EQ(AttributeText(level, "Used"), QStringLiteral("true"));
    EXPECT_EQ(AttributeText(level, "Unit"), QStringLiteral("m"));

    // Items stand in list order, so the siblings that follow are parameters 8, 3 and 12.
    const pugi::xml_node mode = level.next_sibling();
    EXPECT_EQ(AttributeText(mode, "Value"), QStringLiteral("1234"));
    // A null and an empty QString compare equal, so this asks only that there is no unit text.
    EXPECT_EQ(AttributeText(mode, "Unit"), QString());
    EXPECT_EQ(AttributeText(mode, "UnitCode"), QStringLiteral("0"));
    EXPECT_EQ(AttributeText(mode, "ExceptTimeStampON"), QStringLiteral("true"));
    const pugi::xml_node tag = mode.next_sibling();
    EXPECT_EQ(AttributeText(tag, "MaxStrLength"), QStringLiteral("8"));
    EXPECT_EQ(AttributeText(tag, "DefaultValue"), QStringLiteral("def"));
    EXPECT_FALSE(HasAttribute(tag, "ExceptTimeStampON"));
    const pugi::xml_node unit = tag.next_sibling();
    EXPECT_EQ(AttributeText(unit, "Value"), QStringLiteral("unit"));
    EXPECT_EQ(AttributeText(unit, "Used"), QStringLiteral("false"));
    // Parameter 12 also holds a text, but of the four-character kind, whose length is fixed and
    // therefore not written.
    EXPECT_FALSE(HasAttribute(unit, "MaxStrLength"));
}

TEST(DefinitionBlockTest, CommaAndFullStopNumbersConvertUnderEitherFormat)
{
    for (const char* sep : {",", "."}) {
        const QString s = QString::fromLatin1(sep);
        // The hash marks the place of the separator and is swapped for a comma or a full stop. The
        // block has no other hash, so nothing else in it changes.
        const QByteArray block =
            Block(QStringLiteral("<Item ID=\"47\" Type=\"0\" DefaultValue=\"1#5189\"/>"
                                 "<Item ID=\"8\" Type=\"0\" MinValue=\"3#79999995231628\" MinValueCheck=\"true\" "
                                 "Value=\"3#79999995231628\"/>")
                      .replace(u'#', s));
        for (const TFormatSettings& fs : {DotFormat(), CommaFormat()}) {
            auto holder = CreateOwned<TParameterHolder>(nullptr);
            // Separator and format are crossed, which gives four pairs. A reader that followed the
            // format alone would take 1.5189 under the comma format for a grouped number or refuse
            // it.
            ASSERT_EQ(LoadBlock(*holder, block, fs), 2);
            EXPECT_EQ(holder->Parameters()->GetItemByPID(47)->DefaultValue(), 1.5189f) << sep;
            // Both texts of 3.79999995231628 round to the Single nearest to 3.8, so value and
            // minimum are equal. A value lying exactly on its checked minimum is kept.
            EXPECT_EQ(holder->Parameters()->GetItemByPID(8)->MinValue(), 3.8f) << sep;
            EXPECT_EQ(holder->Parameters()->GetItemByPID(8)->Value(), 3.8f) << sep;
        }
    }
}

TEST(DefinitionBlockTest, NumberRules)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    TParameterItems* list = holder->Parameters();
    // Two items without a number give two parameters numbered -1; a repeated number re-initialises the
    // first parameter of that number.
    const QByteArray block = Block(QStringLiteral("<Item Name=\"first\"/><Item ID=\"\" Name=\"second\"/>"
                                                  "<Item ID=\"4\" Name=\"old\" Description=\"d\" SLCode=\"17\"/>"
                                                  "<Other ID=\"5\"/>"
                                                  "<Item ID=\"4\" Name=\"new\"/>"));
    // The result counts items, not parameters: first, second, old and new make 4, while the Other
    // element is passed over. The list ends with 3 parameters because the two items numbered 4
    // share one.
    EXPECT_EQ(LoadBlock(*holder, block), 4);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetItem(0)->ParameterNumberID(), -1);
    EXPECT_EQ(list->GetItem(1)->ParameterNumberID(), -1);
    EXPECT_EQ(list->GetItem(1)->Name(), QStringLiteral("second"));
    EXPECT_EQ(list->GetItem(2)->Name(), QStringLiteral("new"));
    // The item named old brought the description d and level 17. The later item gives neither, so
    // both return to their defaults instead of surviving.
    EXPECT_TRUE(list->GetItem(2)->Description().isEmpty());
    EXPECT_EQ(list->GetItem(2)->SecurityLevel(), 0);

    // One item whose number is no number: refused alone, nothing changes.
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromString(doc, QStringLiteral("<Item ID=\"4x\" Name=\"bad\"/>")));
    // The leading 4 of 4x is not enough; the whole text must be a number. Otherwise parameter 4
    // would be overwritten with the name bad.
    EXPECT_FALSE(ReadParameterDefinitionXMLItem(doc.first_child(), list));
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetItem(2)->Name(), QStringLiteral("new"));
    EXPECT_FALSE(ReadParameterDefinitionXMLItem(doc.first_child(), nullptr));
}

TEST(DefinitionBlockTest, GroupLevelAndDecimalRules)
{
    // One set of item attributes with the group and the security level that must come out of it.
    struct Case
    {
        const char* attributes;
        TParamItemBesorolasType group;
        Byte level;
    };
    // Group is taken as an exact name or as a number, 4 being Service; service in lower case and
    // the number 12 both give pt_NotDefined. The level comes from SLCode when it fits a byte.
    // Without SLCode, or with 300, the information group falls back to 128, while the other groups
    // here get 0 when SLCode is missing.
    const Case cases[] = {
        {"Group=\"Service\"", pt_Service, 0},
        {"Group=\"service\"", pt_NotDefined, 0},
        {"", pt_NotDefined, 0},
        {"Group=\"4\"", pt_Service, 0},
        {"Group=\"12\"", pt_NotDefined, 0},
        {"Group=\"Hidden\"", pt_Hidden, 0},
        {"Group=\"User_Calibration\" SLCode=\"79\"", pt_UserCalibrate, 79},
        {"Group=\"Information\"", pt_Info, 128},
        {"Group=\"2\" SLCode=\"143\"", pt_Info, 143},
        {"Group=\"2\" SLCode=\"300\"", pt_Info, 128},
    };
    for (const Case& c : cases) {
        auto holder = CreateOwned<TParameterHolder>(nullptr);
        ASSERT_EQ(LoadBlock(*holder, Block(QStringLiteral("<Item ID=\"1\" %1/>").arg(c.attributes))), 1);
        const TParameterItem* p = holder->Parameters()->GetItem(0);
        EXPECT_EQ(p->ParamGroup(), c.group) << c.attributes;
        EXPECT_EQ(p->SecurityLevel(), c.level) << c.attributes;
        // The top bit decides: 143 & 0x80 is 128, so the parameter is read-only, while 79 & 0x80
        // is 0.
        EXPECT_EQ(p->ReadOnlyParameter(), (c.level & 0x80) != 0) << c.attributes;
        EXPECT_FALSE(p->Used()) << c.attributes;
    }

    auto holder = CreateOwned<TParameterHolder>(nullptr);
    ASSERT_EQ(LoadBlock(*holder, Block(QStringLiteral("<Item ID=\"1\" Type=\"0\" Decimal=\"6\" Value=\"2,5\" "
                                                      "Used=\"true\" ExceptTimeStampON=\"maybe\"/>"))),
              1);
    const TParameterItem* p = holder->Parameters()->GetItem(0);
    // Six decimals are asked for and four are kept: the reader limits the number instead of
    // refusing the item.
    EXPECT_EQ(p->ValueDecimalNum(), 4);
    EXPECT_TRUE(p->Used());
    // The word maybe is not a truth value and counts as false; the item itself is still accepted.
    EXPECT_FALSE(p->LastChangedExcludedOn());
    // The text was built before the decimals were read.
    EXPECT_EQ(p->ValueInStr(), "2" + QString(UserFormatSettings().DecimalSeparator) + "500");

    EXPECT_EQ(ParamGroupNameToGroup(QStringLiteral("Simulation")), pt_Szimulacios);
    // One trailing space is enough to miss the name, since group names are compared untrimmed.
    EXPECT_EQ(ParamGroupNameToGroup(QStringLiteral("Normal ")), pt_NotDefined);
}

TEST(DefinitionBlockTest, LoadingClearsTheListInOneBracketThenAddsTheItems)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    FillSample(holder->Parameters());
    // All callbacks write to one log, so the order between different kinds of event can be
    // compared and not just their numbers.
    auto link = CreateOwned<TParameterHolderEventLinks>(nullptr);
    std::vector<std::string> log;
    link->OnBeginUpdate = [&](TObject*) { log.push_back("begin"); };
    link->OnChanged = [&](TObject*) { log.push_back("changed"); };
    link->OnEndUpdate = [&](TObject*) { log.push_back("end"); };
    link->OnAddItem = [&](TObject*, int i, TParameterItem*) { log.push_back("add " + std::to_string(i)); };
    holder->Parameters()->RegisterLink(link.get());

    EXPECT_EQ(LoadBlock(*holder, Block(QStringLiteral("<Item ID=\"1\"/><Item ID=\"2\"/>"))), 2);
    // Clearing the four old parameters is one bracket with a single change. Both adds come after
    // its end, each with its own event and no further bracket, so a listener can find the list
    // empty between the end event and the first add.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "changed", "end", "add 0", "add 1"}));
    EXPECT_EQ(holder->Parameters()->Count(), 2);
}

TEST(DefinitionBlockTest, DamagedBlocksLeaveTheListUnchanged)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    FillSample(holder->Parameters());
    const std::vector<std::string> before = DescribeAll(holder->Parameters());
    // Rows alone would not reveal a list that was cleared and refilled with the same content, so
    // change events are counted as well.
    int notifications = 0;
    holder->Parameters()->OnChanged = [&](TObject*) { ++notifications; };
    holder->Parameters()->OnItemChanged = [&](TObject*, int, TParameterItem*) { ++notifications; };

    const QByteArray good = Block(QStringLiteral("<Item ID=\"1\" Name=\"a\"/><Item ID=\"2\" Name=\"b\"/>"));
    // Cutting 30 bytes ends the text inside the root's closing tag, so both items are intact and
    // the block is still refused. Where the second ID is the word two, the first item is good,
    // which shows that items are checked before the list is touched. An empty Parameters_Data is
    // not an order to empty the list: it returns 0 and the four parameters stay.
    const std::pair<const char*, QByteArray> damaged[] = {
        {"truncated", good.left(good.size() - 30)},
        {"empty", QByteArray()},
        {"not xml", QByteArray("ID=1;Name=a")},
        {"no Parameters_Data", QByteArray("<Tarox_Parameter_Settings_Data_Block><Version>2.0.0.0</Version>"
                                          "<Item ID=\"1\"/></Tarox_Parameter_Settings_Data_Block>")},
        {"other root", QByteArray("<Parameter_Block><Parameters_Data><Item ID=\"1\"/></Parameters_Data>"
                                  "</Parameter_Block>")},
        {"number that is no number", Block(QStringLiteral("<Item ID=\"1\" Name=\"a\"/><Item ID=\"two\" Name=\"b\"/>"))},
        // Names are case-sensitive: a block without one element named "Item" has nothing to apply.
        {"no element named Item", Block(QStringLiteral("<item ID=\"1\"/><ITEM ID=\"2\"/>"))},
        {"empty Parameters_Data", Block(QString())},
        {"only text and comments", Block(QStringLiteral("text<!-- Item -->"))},
    };
    for (const auto& [what, bytes] : damaged) {
        EXPECT_EQ(LoadBlock(*holder, bytes), 0) << what;
        EXPECT_EQ(DescribeAll(holder->Parameters()), before) << what;
    }
    EXPECT_EQ(notifications, 0);

    EXPECT_EQ(holder->LoadFromStream(nullptr), 0);
    // This buffer exists but was not opened. It is refused in the same way as a null stream.
    QBuffer closed;
    EXPECT_EQ(holder->LoadFromStream(&closed), 0);
    EXPECT_EQ(DescribeAll(holder->Parameters()), before);
}

TEST(DefinitionBlockTest, SavingNeedsAStreamAndParameters)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(holder->SaveToStream(&buffer), 0);
    // Without parameters not even the frame of the block is written.
    EXPECT_TRUE(bytes.isEmpty());
    holder->Parameters()->AddUsed();
    EXPECT_EQ(holder->SaveToStream(nullptr), 0);
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_EQ(holder->SaveToStream(&readOnly), 0);
    // The same holder now saves its one parameter, so the two refusals before this were due to the
    // streams and not to the list.
    EXPECT_EQ(holder->SaveToStream(&buffer), 1);
}

TEST(DefinitionBlockTest, Files)
{
    // The steps share one file and depend on their order: the refused saves come first, because
    // the content old must still be there after them, and only then does a save replace it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("params.xml"));
    auto holder = CreateOwned<TParameterHolder>(nullptr);

    ASSERT_TRUE(WriteRaw(path, "old"));
    EXPECT_EQ(holder->SaveToFile(path, true), 0); // an empty list leaves the file alone
    EXPECT_EQ(ReadAll(path), QByteArray("old"));

    FillSample(holder->Parameters());
    EXPECT_EQ(holder->SaveToFile(QString(), true), 0);
    // With false an existing file is kept and the save returns 0. The same flag is no obstacle for
    // new.xml further down, which does not exist yet.
    EXPECT_EQ(holder->SaveToFile(path, false), 0);
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
    // The save does not create the folder named missing, so it fails even though overwriting is
    // allowed.
    EXPECT_EQ(holder->SaveToFile(dir.filePath(QStringLiteral("missing/params.xml")), true), 0);
    EXPECT_EQ(holder->SaveToFile(path, true), 4);
    EXPECT_EQ(holder->SaveToFile(dir.filePath(QStringLiteral("new.xml")), false), 4);

    auto loaded = CreateOwned<TParameterHolder>(nullptr);
    EXPECT_EQ(loaded->LoadFromFile(path), 4);
    EXPECT_EQ(DescribeAll(loaded->Parameters()), DescribeAll(holder->Parameters()));

    const QString damaged = dir.filePath(QStringLiteral("damaged.xml"));
    // Keeps the first 200 bytes of a good file, which then exists and starts well but is not a
    // complete block. The list loaded before must survive this load and the two failing ones after
    // it.
    ASSERT_TRUE(WriteRaw(damaged, ReadAll(path).left(200)));
    EXPECT_EQ(loaded->LoadFromFile(damaged), 0);
    EXPECT_EQ(loaded->LoadFromFile(dir.filePath(QStringLiteral("none.xml"))), 0);
    EXPECT_EQ(loaded->LoadFromFile(QString()), 0);
    EXPECT_EQ(DescribeAll(loaded->Parameters()), DescribeAll(holder->Parameters()));
}

// ---------------------------------------------------------------------------------------------------------
// Values-only form under an element

std::vector<std::string> ItemsOf(pugi::xml_node node)
{
    // Turns each child into a row such as Item ID=5 Type=0 Value=2,25. One comparison then covers
    // the values, the order of the attributes and the absence of others.
    std::vector<std::string> rows;
    for (pugi::xml_node item : node.children()) {
        std::string row = item.name();
        for (pugi::xml_attribute a : item.attributes())
            row += std::string(" ") + a.name() + "=" + a.value();
        rows.push_back(row);
    }
    return rows;
}

TEST(ValuesFormTest, WriterSkipsHiddenUnusedAndInvisibleParameters)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    FillSample(holder->Parameters());
    // Level 0x02 hides this parameter from the normal user but not from ParamUserLevel_Super.
    TParameterItem* superOnly = holder->Parameters()->AddUsed();
    superOnly->SetParameterNumberID(20);
    superOnly->SetSecurityLevel(0x02);
    holder->Parameters()->GetItemByPID(12)->SetUsed(true); // but hidden

    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("Values");
    // An attribute that is already there must be given the new count; if the old one were left
    // alone, 77 would still be read below.
    node.append_attribute("Record_Number") = "77";
    ASSERT_TRUE(holder->GetParameterValuesInXmlNode(node, ParamUserLevel_Normal, CommaFormat()));
    EXPECT_EQ(AttributeText(node, "Record_Number"), QStringLiteral("3"));
    // Parameter 8 is read-only and still written, unlike in the values-only text of the list.
    // Parameter 12 is left out for its hidden group and 20 for its level.
    EXPECT_EQ(ItemsOf(node), (std::vector<std::string>{"Item ID=5 Type=0 Value=2,25", "Item ID=8 Type=1 Value=1234",
                                                       "Item ID=3 Type=3 Value=TAG-01"}));

    pugi::xml_document doc2;
    pugi::xml_node node2 = doc2.append_child("Values");
    ASSERT_TRUE(holder->GetParameterValuesInXmlNode(node2, ParamUserLevel_Super));
    // The super user also gets parameter 20, which raises the count from 3 to 4. The hidden
    // parameter 12 stays out at this level too.
    EXPECT_EQ(AttributeText(node2, "Record_Number"), QStringLiteral("4"));

    EXPECT_FALSE(holder->GetParameterValuesInXmlNode(pugi::xml_node(), ParamUserLevel_Service));
}

// Gives each test a fresh holder with the four sample parameters and two pending edits, together
// with a record of that state. A test passes XML text to Load and then looks at the list or calls
// ExpectUnchanged, which shows that a refusal left the pending edits alone as well.
class ValuesReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillSample(holder->Parameters());
        list()->GetItemByPID(12)->SetUsed(true);
        // Pending changes that a refused load must leave exactly as they are.
        list()->GetItemByPID(5)->SetValueChecked(3);
        list()->GetItemByPID(3)->SetValueInStr(QStringLiteral("typed"));
        // Recorded after the two edits, because they belong to the state that a refused load has
        // to keep.
        before = DescribeAll(list());
        changed = list()->GetParamChangedNum();
    }

    TParameterItems* list() const { return holder->Parameters(); }

    // Parses the text and hands its root element to the reader. The parse has a check of its own,
    // so a false result can be put down to the reader and not to broken XML. With create set,
    // numbers missing from the list may be added as new parameters.
    bool Load(const QString& text, bool create = false)
    {
        doc.reset();
        EXPECT_TRUE(XmlLoadFromString(doc, text));
        return holder->LoadParameterValuesFromXmlNode(doc.document_element(), create, DotFormat());
    }

    // Needs three checks, as the rows hold neither the number of pending edits nor the last
    // accepted value. Parameter 5 has 3 pending over an accepted 2.25; a failed load that accepted
    // the pending values would turn LastOkValue into 3.
    void ExpectUnchanged(const char* what)
    {
        EXPECT_EQ(DescribeAll(list()), before) << what;
        EXPECT_EQ(list()->GetParamChangedNum(), changed) << what;
        EXPECT_EQ(list()->GetItemByPID(5)->LastOkValue(), 2.25f) << what;
    }

    TOwnedPtr<TParameterHolder> holder = CreateOwned<TParameterHolder>(nullptr);
    pugi::xml_document doc;
    // State of the list at the end of SetUp, against which ExpectUnchanged compares.
    std::vector<std::string> before;
    int changed = 0;
};

TEST_F(ValuesReaderTest, AWholeElementIsAppliedAndAccepted)
{
    EXPECT_TRUE(Load(QStringLiteral("<V Record_Number=\"4\"><Item ID=\"5\" Type=\"0\" Value=\"1.75\"/>"
                                    "<Item ID=\"8\" Type=\"1\" Value=\"12\"/>"
                                    "<Item ID=\"3\" Type=\"3\" Value=\"\"/>"
                                    "<Item ID=\"12\" Type=\"2\" Value=\"kg\"/>"
                                    "<Item ID=\"99\" Type=\"0\" Value=\"1\"/></V>")));
    // Five items stood under a Record_Number of 4, and the load still succeeded: 99 is unknown
    // and, without create, is not counted.
    EXPECT_EQ(list()->GetItemByPID(5)->Value(), 1.75f);
    EXPECT_EQ(list()->GetItemByPID(8)->Value(), 12);
    // An empty Value attribute is a value and clears the text. A missing one makes the load fail,
    // as the next test shows.
    EXPECT_EQ(list()->GetItemByPID(3)->ValueInStr(), QString());
    EXPECT_EQ(list()->GetItemByPID(12)->ValueInStr(), QStringLiteral("kg"));
    // The load also settles the two edits that were pending since SetUp.
    EXPECT_EQ(list()->GetParamChangedNum(), 0);
    EXPECT_EQ(list()->GetItemByPID(99), nullptr);

    // A value refused by the limits still counts.
    EXPECT_TRUE(Load(QStringLiteral("<V Record_Number=\"1\"><Item ID=\"5\" Type=\"0\" Value=\"50\"/></V>")));
    // 50 is above the maximum of 3.8, so 1.75 stays. The load still reports true, because
    // Record_Number is compared with the items that address known parameters, not with the values
    // taken over.
    EXPECT_EQ(list()->GetItemByPID(5)->Value(), 1.75f);
}

TEST_F(ValuesReaderTest, AnythingWrongChangesNothing)
{
    // Several cases begin with a valid item for parameter 5, so a reader that applied items as it
    // went would have changed the list before meeting the error. In the last case 2 items are
    // announced but 99 is unknown, so it cannot make up the count.
    const std::pair<const char*, QString> cases[] = {
        {"count above the children",
         QStringLiteral("<V Record_Number=\"4\"><Item ID=\"5\" Type=\"0\" Value=\"1\"/>"
                        "<Item ID=\"8\" Type=\"0\" Value=\"1\"/><Item ID=\"3\" Type=\"3\" Value=\"x\"/></V>")},
        {"count below the children", QStringLiteral("<V Record_Number=\"1\"><Item ID=\"5\" Type=\"0\" Value=\"1\"/>"
                                                    "<Item ID=\"12\" Type=\"2\" Value=\"kg\"/></V>")},
        {"no count", QStringLiteral("<V><Item ID=\"5\" Type=\"0\" Value=\"1\"/></V>")},
        {"count no number", QStringLiteral("<V Record_Number=\"one\"><Item ID=\"5\" Type=\"0\" Value=\"1\"/></V>")},
        {"child without number",
         QStringLiteral("<V Record_Number=\"1\"><Item ID=\"5\" Type=\"0\" Value=\"1\"/><Item Type=\"0\"/></V>")},
        {"value no number", QStringLiteral("<V Record_Number=\"1\"><Item ID=\"5\" Type=\"0\" Value=\"1;5\"/></V>")},
        {"missing type", QStringLiteral("<V Record_Number=\"1\"><Item ID=\"5\" Value=\"1\"/></V>")},
        {"missing value", QStringLiteral("<V Record_Number=\"1\"><Item ID=\"3\" Type=\"3\"/></V>")},
        {"type out of range", QStringLiteral("<V Record_Number=\"1\"><Item ID=\"5\" Type=\"9\" Value=\"1\"/></V>")},
        {"unknown parameter counted", QStringLiteral("<V Record_Number=\"2\"><Item ID=\"5\" Type=\"2\" Value=\"ab\"/>"
                                                     "<Item ID=\"99\" Type=\"0\" Value=\"1\"/></V>")},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_FALSE(Load(text)) << what;
        ExpectUnchanged(what);
    }
    // Create is set here, but a null element is refused all the same.
    EXPECT_FALSE(holder->LoadParameterValuesFromXmlNode(pugi::xml_node(), true));
    ExpectUnchanged("null element");
}

TEST_F(ValuesReaderTest, UnknownNumbersAreCreatedOnlyWhenAskedAndCommitted)
{
    const QString text = QStringLiteral("<V Record_Number=\"2\"><Item ID=\"77\" Type=\"0\" Value=\"4\"/>"
                                        "<Item ID=\"77\" Type=\"0\" Value=\"6\"/></V>");
    EXPECT_FALSE(Load(text, false));
    // Creation is allowed, but 3 items are announced and only one is there. Parameter 77 must not
    // be left behind by the failed load, which the count of 4 below confirms.
    EXPECT_FALSE(Load(QStringLiteral("<V Record_Number=\"3\"><Item ID=\"77\" Type=\"0\" Value=\"4\"/></V>"), true));
    ExpectUnchanged("not created");
    EXPECT_EQ(list()->Count(), 4);

    EXPECT_TRUE(Load(text, true));
    // Both items count towards the Record_Number of 2, yet only one parameter is added. The second
    // item finds the 77 made by the first and changes its value from 4 to 6.
    ASSERT_EQ(list()->Count(), 5);
    EXPECT_EQ(list()->GetItemByPID(77)->Value(), 6);
    EXPECT_TRUE(list()->GetItemByPID(77)->Used());
}

TEST_F(ValuesReaderTest, RoundTripThroughTheWriter)
{
    auto source = CreateOwned<TParameterHolder>(nullptr);
    FillSample(source->Parameters());
    // The writer leaves out hidden and unused parameters, so 12 needs both a visible group and
    // Used to take part in the round trip.
    source->Parameters()->GetItemByPID(12)->SetParamGroup(pt_Normal);
    source->Parameters()->GetItemByPID(12)->SetUsed(true);
    // The empty text must replace the pending text typed in the target, not be taken for a missing
    // value.
    source->Parameters()->GetItemByPID(3)->SetValueInStr(QString());
    pugi::xml_document out;
    ASSERT_TRUE(source->GetParameterValuesInXmlNode(out.append_child("V"), ParamUserLevel_Service));
    ASSERT_TRUE(holder->LoadParameterValuesFromXmlNode(out.document_element(), false));
    for (int id : {5, 8, 3, 12}) {
        // Comparing the bits demands that each value comes back exactly, not merely with the same
        // rounded text.
        EXPECT_EQ(list()->GetItemByPID(id)->ValueBits(), source->Parameters()->GetItemByPID(id)->ValueBits()) << id;
        EXPECT_EQ(list()->GetItemByPID(id)->ValueInStr(), source->Parameters()->GetItemByPID(id)->ValueInStr()) << id;
    }
}

TEST(ValueItemReaderTest, ReadsOneItemWithoutAList)
{
    // One element with the expected result and outputs. The fields after id are compared only when
    // ok is true.
    struct Case
    {
        const char* xml;
        bool ok;
        Integer id;
        Byte group;
        Word level;
        Byte type;
        const char* text;
        Single value;
    };
    // ID is stored before the rest is checked: without it the caller's -42 stays and the item is
    // accepted, with x it is refused, and later failures leave 1 behind. A missing Type or Value
    // refuses the item. Type 7 is read as 0 with an empty text and the number 2.5, although the
    // list reader refuses a Type of 9. Unreadable Group and SLCode become 0, while Information
    // without SLCode brings 128.
    const Case cases[] = {
        {"<Item ID=\"5\" Type=\"0\" Value=\"1,5\"/>", true, 5, 0, 0, 0, "1,5", 1.5f},
        {"<Item ID=\"6\" Type=\"1\" Value=\"12\"/>", true, 6, 0, 0, 1, "12", 12},
        {"<Item ID=\"7\" Type=\"3\" Value=\"abc\" Group=\"Information\"/>", true, 7, 2, 128, 3, "abc", 0},
        {"<Item Type=\"2\" Value=\"unit\" Group=\"4\" SLCode=\"79\"/>", true, -42, 4, 79, 2, "unit", 0},
        {"<Item ID=\"9\" Type=\"7\" Value=\"2.5\" Group=\"x\" SLCode=\"y\"/>", true, 9, 0, 0, 0, "", 2.5f},
        {"<Item ID=\"x\" Type=\"0\" Value=\"1\"/>", false, -42, 0, 0, 0, "", 0},
        {"<Item ID=\"1\" Value=\"1\"/>", false, 1, 0, 0, 0, "", 0},
        {"<Item ID=\"1\" Type=\"0\"/>", false, 1, 0, 0, 0, "", 0},
        {"<Item ID=\"1\" Type=\"0\" Value=\"abc\"/>", false, 1, 0, 0, 0, "", 0},
        {"<Item ID=\"1\" Type=\"zero\" Value=\"1\"/>", false, 1, 0, 0, 0, "", 0},
        {"<Other ID=\"1\" Type=\"0\" Value=\"1\"/>", false, -42, 0, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(XmlLoadFromString(doc, QString::fromLatin1(c.xml)));
        // None of these start values is an expected output, except -42 for an ID that is left
        // alone. An output that the reader fails to set on success therefore shows up as a
        // mismatch.
        Integer id = -42;
        Byte group = 99, type = 99;
        Word level = 999;
        QString text = QStringLiteral("?");
        Single value = -1;
        const bool ok =
            ReadParameterValueXMLItem(doc.first_child(), id, group, level, type, text, value, CommaFormat());
        EXPECT_EQ(ok, c.ok) << c.xml;
        EXPECT_EQ(id, c.id) << c.xml;
        if (!c.ok)
            continue;
        EXPECT_EQ(group, c.group) << c.xml;
        EXPECT_EQ(level, c.level) << c.xml;
        EXPECT_EQ(type, c.type) << c.xml;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.xml;
        EXPECT_EQ(value, c.value) << c.xml;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Values-only text of the list

TEST(ValuesTextTest, WritesUsedWritableParametersAndAppliesTheTextBack)
{
    auto source = CreateOwned<TParameterHolder>(nullptr);
    FillSample(source->Parameters());
    // Once used, parameter 12 is written in this form although its group is hidden; the form under
    // an element would leave it out.
    source->Parameters()->GetItemByPID(12)->SetUsed(true);
    QString xml;
    EXPECT_EQ(source->Parameters()->SaveParametersToXML_STR(xml, QStringLiteral("Values")), 3); // 8 is read-only
    EXPECT_FALSE(xml.contains(u'\n'));
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromString(doc, xml));
    // The number is 4 although 3 items were written, so it does not give the number of items in
    // the text. The load below accepts the text all the same.
    EXPECT_EQ(NodeText(ChildByName(ChildByName(doc, "Values"), "Record_Number")), QStringLiteral("4"));

    auto target = CreateOwned<TParameterHolder>(nullptr);
    FillSample(target->Parameters());
    TParameterItems* list = target->Parameters();
    list->GetItemByPID(12)->SetUsed(true);
    // Three values are moved away from the sample, so a load that did nothing could not pass the
    // checks that follow.
    list->GetItemByPID(5)->SetValueChecked(0);
    list->GetItemByPID(3)->SetValueInStr(QStringLiteral("other"));
    list->GetItemByPID(12)->SetString4Text(QStringLiteral("lb"));
    EXPECT_EQ(list->LoadParametersFromXML_STR(xml, QStringLiteral("Values")), 3);
    EXPECT_EQ(list->GetItemByPID(5)->Value(), 2.25f);
    EXPECT_EQ(list->GetItemByPID(3)->ValueInStr(), QStringLiteral("TAG-01"));
    EXPECT_EQ(list->GetItemByPID(12)->ValueInStr(), QStringLiteral("unit"));
    // Parameters 5, 3 and 12 are marked for download or upload because the text set them.
    EXPECT_EQ(list->GetDownloadUploadCheckedNum(), 3);

    // Read-only and unknown numbers: the first is counted but left, the second is not counted.
    const QString foreign = QStringLiteral("<Values><Parameters_Data><Item ID=\"8\" Type=\"1\" Value=\"7\"/>"
                                           "<Item ID=\"99\" Type=\"0\" Value=\"7\"/></Parameters_Data></Values>");
    // The text has no Record_Number and still loads, unlike the form under an element, where a
    // missing count is an error.
    EXPECT_EQ(list->LoadParametersFromXML_STR(foreign, QStringLiteral("Values")), 1);
    EXPECT_EQ(list->GetItemByPID(8)->Value(), 1234);
    EXPECT_FALSE(list->GetItemByPID(8)->CheckedForDownloadUpload());

    // An empty element name is refused, and the text left in xml by the first save is cleared
    // instead of kept.
    EXPECT_EQ(source->Parameters()->SaveParametersToXML_STR(xml, QString()), 0);
    EXPECT_TRUE(xml.isEmpty());
    auto readOnly = CreateOwned<TParameterItems>(nullptr);
    EXPECT_EQ(readOnly->SaveParametersToXML_STR(xml, QStringLiteral("Values")), 0);
    // With a read-only parameter as its sole content, the list has nothing to write and gives the
    // same result as an empty one.
    readOnly->AddUsed()->SetReadOnlyParameter(true);
    EXPECT_EQ(readOnly->SaveParametersToXML_STR(xml, QStringLiteral("Values")), 0);
    EXPECT_TRUE(xml.isEmpty());
}

TEST(ValuesTextTest, DamagedTextsChangeNothing)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    FillSample(holder->Parameters());
    TParameterItems* list = holder->Parameters();
    const std::vector<std::string> before = DescribeAll(list);
    // In the last case a sound item for parameter 5 comes before the unreadable one. Its value 1
    // must not be applied, since one bad item refuses the whole text.
    const std::pair<const char*, QString> cases[] = {
        {"empty", QString()},
        {"truncated", QStringLiteral("<Values><Parameters_Data><Item ID=\"5\" Type=\"0\" Value=\"1\"/>")},
        {"other root",
         QStringLiteral("<V><Parameters_Data><Item ID=\"5\" Type=\"0\" Value=\"1\"/></Parameters_Data></V>")},
        {"no Parameters_Data", QStringLiteral("<Values><Item ID=\"5\" Type=\"0\" Value=\"1\"/></Values>")},
        {"unreadable item", QStringLiteral("<Values><Parameters_Data><Item ID=\"5\" Type=\"0\" Value=\"1\"/>"
                                           "<Item ID=\"3\" Type=\"0\" Value=\"one\"/></Parameters_Data></Values>")},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_EQ(list->LoadParametersFromXML_STR(text, QStringLiteral("Values")), 0) << what;
        EXPECT_EQ(DescribeAll(list), before) << what;
        // The rows do not contain the download/upload mark, so marks set by a half-finished load
        // have to be looked for separately.
        EXPECT_EQ(list->GetDownloadUploadCheckedNum(), 0) << what;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Built-in lists

TEST(BuiltInListTest, AnUnknownListReadsNothing)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    // The list holds one parameter beforehand, so the count of 1 at the end shows that failed
    // loads did not clear it.
    holder->Parameters()->AddUsed();
    EXPECT_EQ(LoadBuiltInParameterList(holder.get(), QStringLiteral("NoSuchList")), 0);
    EXPECT_EQ(LoadBuiltInParameterList(holder.get(), QString()), 0);
    EXPECT_EQ(LoadBuiltInParameterList(nullptr, QStringLiteral("DevQelY310_ParameterList")), 0);
    EXPECT_EQ(holder->Parameters()->Count(), 1);
}

// Reads a built-in list, or skips when the program carries none of that name.
#define LOAD_BUILT_IN(holder, name, expectedItems)                                                                     \
    if (!QFile::exists(QStringLiteral(":/parameters/" name ".xml")))                                                   \
        GTEST_SKIP() << name " is not among the resources";                                                            \
    ASSERT_EQ(LoadBuiltInParameterList(holder.get(), QStringLiteral(name)), expectedItems)

TEST(BuiltInListTest, Y310)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    // Leaves the test at once when the resource is missing, so the checks below run only on a
    // loaded list. The name must be a string literal, because the macro joins it to the path at
    // compile time. As the macro expands to two statements, it cannot be the body of an if without
    // braces.
    LOAD_BUILT_IN(holder, "DevQelY310_ParameterList", 45);
    TParameterItems* list = holder->Parameters();
    EXPECT_EQ(list->GetUsedParamNum(), 38);
    const TParameterItem* p0 = list->GetItemByPID(0);
    ASSERT_NE(p0, nullptr);
    EXPECT_EQ(p0->Name(), QStringLiteral("Engineering system, dimensions"));
    EXPECT_EQ(p0->ValueType(), t_pvalue_integer);
    EXPECT_EQ(p0->DigitSegmentedType(), pdst_digit4);
    EXPECT_EQ(p0->MinValue(), 0);
    EXPECT_EQ(p0->MaxValue(), 1110);
    EXPECT_TRUE(p0->MinValueCheck());
    EXPECT_TRUE(p0->MaxValueCheck());
    const TParameterItem* p8 = list->GetItemByPID(8);
    ASSERT_NE(p8, nullptr);
    // The f suffix matters: the stored Single is about 3.79999995 and would not equal the double
    // 3.8.
    EXPECT_EQ(p8->MinValue(), 3.8f);
    EXPECT_EQ(p8->Value(), 3.8f);
}

TEST(BuiltInListTest, TM450)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    LOAD_BUILT_IN(holder, "DevQelTM450_ParameterList", 103);
    TParameterItems* list = holder->Parameters();
    EXPECT_EQ(list->GetUsedParamNum(), 63);
    const TParameterItem* p3 = list->GetItemByPID(3);
    ASSERT_NE(p3, nullptr);
    EXPECT_EQ(p3->Name(), QStringLiteral("Optional unit (1.2.6.1)"));
    EXPECT_EQ(p3->ValueType(), t_pvalue_string);
    EXPECT_EQ(p3->DefaultValueInStr(), QStringLiteral("unit"));
    EXPECT_EQ(p3->ValueInStr(), QStringLiteral("unit"));
    // The text unit has four characters and fills this limit exactly, so it is kept uncut.
    EXPECT_EQ(p3->ValueInStrMaxLength(), 4);
    ASSERT_NE(list->GetItemByPID(47), nullptr);
    EXPECT_EQ(list->GetItemByPID(47)->DefaultValue(), 1.5189f);
    // Counting through the whole list reveals a flag or group lost on some item that the checks of
    // single parameters would not touch.
    int excluded = 0, hidden = 0;
    for (int i = 0; i < list->Count(); ++i) {
        excluded += list->GetItem(i)->LastChangedExcludedOn() ? 1 : 0;
        hidden += list->GetItem(i)->ParamGroup() == pt_Hidden ? 1 : 0;
    }
    EXPECT_EQ(excluded, 62);
    EXPECT_EQ(hidden, 40);
}

TEST(BuiltInListTest, Generic)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    LOAD_BUILT_IN(holder, "DevQelGeneric_ParameterList", 100);
    const TParameterItem* p60 = holder->Parameters()->GetItemByPID(60);
    ASSERT_NE(p60, nullptr);
    EXPECT_EQ(p60->ParamGroup(), pt_Info);
    EXPECT_EQ(p60->SecurityLevel(), 143);
    // Seeing and editing are decided separately. Level 143 has the bit 0x80 set, so the normal
    // user can see the parameter while even the service user cannot change it.
    EXPECT_TRUE(p60->IsVisibleMe(ParamUserLevel_Normal));
    EXPECT_FALSE(p60->IsEditableMe(ParamUserLevel_Service));
}

TEST(BuiltInListTest, OtherFamilies)
{
    const std::pair<const char*, int> lists[] = {
        {"DevQelLN330_ParameterList", 63}, {"DevQelLP330_ParameterList", 61}, {"DevQelY320_ParameterList", 91}};
    // The loading macro does not fit here, as it would leave the test at the first missing list
    // without looking at the rest. Missing lists are passed over and counted, and the test is
    // skipped only when none of the three was found.
    int present = 0;
    for (const auto& [name, items] : lists) {
        const QString resource = QStringLiteral(":/parameters/%1.xml").arg(QString::fromLatin1(name));
        if (!QFile::exists(resource))
            continue;
        ++present;
        auto holder = CreateOwned<TParameterHolder>(nullptr);
        EXPECT_EQ(LoadBuiltInParameterList(holder.get(), QString::fromLatin1(name)), items) << name;
        // Four is the limit that the reader puts on Decimal, as the item asking for 6 showed, so
        // no item of these lists may exceed it.
        for (int i = 0; i < holder->Parameters()->Count(); ++i)
            EXPECT_LE(holder->Parameters()->GetItem(i)->ValueDecimalNum(), 4) << name;
    }
    if (present == 0)
        GTEST_SKIP() << "no list of these families is among the resources";
}

} // namespace
