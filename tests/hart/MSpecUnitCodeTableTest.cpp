/*
 * Exercises a table of manufacturer-specific unit codes for one device type: adding, finding and
 * listing units, copying tables, and saving to and loading from an XML block held in a stream, a
 * byte array or a file. The fixture fills a fresh example table before each test, and Snapshot
 * turns a table into one text, so two tables, or one table before and after a load, can be
 * compared at once. Saving answers 1 when the table was written, while loading from a stream or
 * file answers the number of units taken. A load result of 0 can therefore mean a refusal or an
 * accepted empty list, which is why the table's state is compared as well.
 */
#include "hart/MSpecUnitCodeTable.h"

#include "support/TestSupport.h"
#include "platform/DateUtils.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The example table of the device windows: manufacturer 151, device type 38716.
void FillExample(THMSUnitCodeTableOneDevice* table)
{
    // Units are only added here and the results of AddNew are not looked at, so the full eight
    // arrive only if the list is empty and its limit leaves room for them.
    THMSUnitCodeTableItem* item = table->UnitCodeTable();
    item->SetDevManufactoryID(151);
    item->SetDevTypeID(38716);
    item->SetCaption(QStringLiteral("TM750 specific units"));
    THMSUnitCodeTItems* items = item->TableItems();
    items->AddNew(240, QStringLiteral("liter/day"), {}, {});
    items->AddNew(241, QStringLiteral("kg/m3"), {}, {});
    items->AddNew(242, QStringLiteral("msec"), {}, {});
    items->AddNew(243, QStringLiteral("ft/hour"), {}, {});
    items->AddNew(244, QStringLiteral("dB"), {}, {});
    items->AddNew(245, QStringLiteral("MLiters"), QStringLiteral("million liters"), {});
    items->AddNew(246, QStringLiteral("MGallons"), QStringLiteral("million gallons"), {});
    // Codes 247 and 248 stay unused, which gives the tests a gap to look for and free codes to
    // add. The description holds quotes, angle brackets and an ampersand, so a round trip through
    // XML succeeds only if they are escaped and restored.
    items->AddNew(249, QStringLiteral("unit"), {}, QStringLiteral("a \"quoted\" <note> & more"));
}

// Everything a load may change, as one text.
QString Snapshot(THMSUnitCodeTableOneDevice* table)
{
    const THMSUnitCodeTableItem* item = table->UnitCodeTable();
    const THMSUnitCodeTItems* items = item->TableItems();
    // The text starts with manufacturer, device type, caption, limit and duplicate rule, followed
    // by one part per unit in list order. An empty list of manufacturer 1 with type 0, no caption,
    // limit 10 and rule 0 gives "1;0;;10;0".
    QStringList parts{QString::number(item->DevManufactoryID()), QString::number(item->DevTypeID()), item->Caption(),
                      QString::number(items->MaxItemsNum()), QString::number(items->Duplicates())};
    for (int i = 0; i < items->Count(); ++i) {
        const THMSUnitCodeTItem* unit = items->GetItem(i);
        parts << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(unit->UnitCode())
                     .arg(unit->UnitStr(), unit->LongName(), unit->Description())
                     .arg(unit->UnitClassType());
    }
    return parts.join(QLatin1Char(';'));
}

QByteArray ExampleBlock()
{
    // A table of its own keeps the default limit of 10 and duplicate rule 0, which the
    // replacements in the refusal cases search for literally.
    auto table = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    FillExample(table.get());
    return table->UnitCodeTableData();
}

class MSpecUnitCodeTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FTable.reset(Create<THMSUnitCodeTableOneDevice>(nullptr));
        FillExample(FTable.get());
        // Borrowed from FTable, which owns the list; the pointer must not be used once FTable is
        // reset.
        FItems = FTable->UnitCodeTable()->TableItems();
    }

    TOwnedPtr<THMSUnitCodeTableOneDevice> FTable;
    THMSUnitCodeTItems* FItems = nullptr;
};

} // namespace

TEST_F(MSpecUnitCodeTableTest, UnitListAcceptsCodesByItsRules)
{
    EXPECT_EQ(FItems->Count(), 8);
    // 240 to 246 are taken, so the search stops at the gap before 249 instead of going on from the
    // highest code.
    EXPECT_EQ(FItems->GetNextFreeUnitCode(), 247);
    EXPECT_EQ(FItems->AddNew(244, QStringLiteral("again"), {}, {}), nullptr);

    // Both dupIgnore, the default, and dupError turn a repeated code away with a null result; the
    // caller sees no difference between them here.
    FItems->SetDuplicates(dupError);
    EXPECT_EQ(FItems->AddNew(244, QStringLiteral("again"), {}, {}), nullptr);

    FItems->SetDuplicates(dupAccept);
    THMSUnitCodeTItem* second = FItems->AddNew(244, QStringLiteral("again"), {}, {});
    ASSERT_NE(second, nullptr);
    // With two units under 244, the lookup answers the earlier one in the list, not the one just
    // added.
    EXPECT_EQ(FItems->FindItemByUnitCode(244)->UnitStr(), QStringLiteral("dB"));

    // Ten units fill the list; an eleventh is refused, whatever its code.
    EXPECT_EQ(FItems->AddNew(247, QStringLiteral("x"), {}, {})->UnitCode(), 247);
    EXPECT_EQ(FItems->Count(), 10);
    EXPECT_EQ(FItems->AddNew(248, QStringLiteral("x"), {}, {}), nullptr);
    // Code 248 is free and position 0 is valid, so the full list is the sole reason for this
    // refusal.
    EXPECT_EQ(FItems->InsertNew(0, 248, QStringLiteral("x"), {}, {}), nullptr);

    // A limit of 0 means no limit, not a list that takes nothing; the eleventh unit now goes in.
    FItems->SetMaxItemsNum(0);
    EXPECT_NE(FItems->AddNew(248, QStringLiteral("x"), {}, {}), nullptr);
    // 240 to 249 are now all in use. The answer is 0 rather than 250, so 0 has to be read as "no
    // free code" and not as a code to assign.
    EXPECT_EQ(FItems->GetNextFreeUnitCode(), 0);
    // A code beyond one byte is refused rather than stored as another code.
    EXPECT_EQ(FItems->AddNew(300, QStringLiteral("x"), {}, {}), nullptr);
    EXPECT_EQ(FItems->Count(), 11);
}

TEST_F(MSpecUnitCodeTableTest, UnitsAndTheirList)
{
    THMSUnitCodeTItem* unit = FItems->FindItemByUnitCode(245);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->DisplayName(), QStringLiteral("UCItem_245"));
    EXPECT_EQ(unit->UnitClassType(), hvucType_ManufacturerSpecific);
    // The setter has no result to check; a code out of range is dropped silently and the unit
    // keeps the one it had.
    unit->SetUnitCode(300);
    EXPECT_EQ(unit->UnitCode(), 245);
    EXPECT_EQ(FItems->FindItemByUnitCode(248), nullptr);

    // Insertion at a position, and positions outside 0..Count.
    THMSUnitCodeTItem* inserted = FItems->InsertNew(1, 247, QStringLiteral("ins"), {}, {});
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->Index(), 1);
    // The list holds nine of ten units and 248 is free, so only the position can cause these two
    // refusals. Count itself would be a valid position, meaning the end.
    EXPECT_EQ(FItems->InsertNew(-1, 248, QStringLiteral("x"), {}, {}), nullptr);
    EXPECT_EQ(FItems->InsertNew(FItems->Count() + 1, 248, QStringLiteral("x"), {}, {}), nullptr);
    EXPECT_EQ(FItems->FirstItem()->UnitCode(), 240);
    EXPECT_EQ(FItems->LastItem()->UnitCode(), 249);

    EXPECT_FALSE(FItems->AddFromOtherItem(nullptr));
    // An object of another class is turned away by its type, with false as the answer.
    auto foreign = CreateOwned<THMSUnitCodeTableItem>(nullptr);
    EXPECT_FALSE(FItems->AddFromOtherItem(foreign.get()));

    // A new unit is one change of the list; a copied unit takes everything but the class.
    int changes = 0;
    FItems->OnChanged = [&](TObject* sender) {
        EXPECT_EQ(sender, FItems);
        ++changes;
    };
    // This runs with the handler already in place, yet the count below is exactly 2: changing the
    // limit does not report a change.
    FItems->SetMaxItemsNum(0);
    THMSUnitCodeTItem* added = FItems->AddNew(248, QStringLiteral("s"), QStringLiteral("l"), QStringLiteral("d"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(changes, 2); // the addition, then the filled unit
    // The copy belongs to no list, so Assign has to work without one.
    auto copy = CreateOwned<THMSUnitCodeTItem>(nullptr);
    copy->Assign(added);
    EXPECT_EQ(copy->UnitCode(), 248);
    EXPECT_EQ(copy->UnitStr(), QStringLiteral("s"));
    EXPECT_EQ(copy->LongName(), QStringLiteral("l"));
    EXPECT_EQ(copy->Description(), QStringLiteral("d"));

    // Assign copies limit, rule and units.
    auto other = CreateOwned<THMSUnitCodeTItems>(nullptr);
    // Together with the limit of 0 set above, this moves both settings off their defaults, so a
    // copy that skipped them would show.
    FItems->SetDuplicates(dupAccept);
    other->Assign(FItems);
    EXPECT_EQ(other->MaxItemsNum(), 0);
    EXPECT_EQ(other->Duplicates(), dupAccept);
    ASSERT_EQ(other->Count(), FItems->Count());
    for (int i = 0; i < other->Count(); ++i)
        EXPECT_EQ(other->GetItem(i)->UnitCode(), FItems->GetItem(i)->UnitCode());

    QStringList lines{QStringLiteral("kept")};
    // A null target is answered with false. In the call after it, the false second argument
    // selects the "name(Code: n)" form, and the false last argument appends to the lines already
    // there.
    EXPECT_FALSE(other->GetAndFillUnitCodeListTo(nullptr, true, QLatin1Char('='), false));
    ASSERT_TRUE(other->GetAndFillUnitCodeListTo(&lines, false, QLatin1Char('='), false));
    EXPECT_EQ(lines[0], QStringLiteral("kept"));
    EXPECT_EQ(lines[1], QStringLiteral("liter/day(Code: 240)"));
    other->Clear();
    // With no units to list the answer is false, even though the target itself is valid.
    EXPECT_FALSE(other->GetAndFillUnitCodeListTo(&lines, true, QLatin1Char('='), true));
}

TEST_F(MSpecUnitCodeTableTest, LookupsAnswerOnlyForTheTablesDevice)
{
    QString text = QStringLiteral("<untouched>");
    EXPECT_TRUE(FTable->GetUnitStrByUnitCode(240, 151, 38716, text));
    EXPECT_EQ(text, QStringLiteral("liter/day"));
    text = QStringLiteral("<untouched>");
    // Manufacturer and device type must both match: the first call has only the type wrong, the
    // second only the manufacturer.
    EXPECT_FALSE(FTable->GetUnitStrByUnitCode(240, 151, 3, text));
    EXPECT_FALSE(FTable->GetUnitStrByUnitCode(240, 69, 38716, text));
    // The form without ids asks this table directly, so only the missing code 247 can make it
    // fail. The three failures must leave the caller's text as it was, which lets a caller preset
    // a fallback.
    EXPECT_FALSE(FTable->GetUnitStrByUnitCode(247, text));
    EXPECT_EQ(text, QStringLiteral("<untouched>"));
    EXPECT_TRUE(FTable->GetUnitStrByUnitCode(246, text));
    EXPECT_EQ(text, QStringLiteral("MGallons"));

    EXPECT_EQ(FTable->FindItemByUnitCode(244), FItems->FindItemByUnitCode(244));
    EXPECT_EQ(FTable->FindItemByUnitCode(244, 151, 3), nullptr);

    QStringList lines{QStringLiteral("kept")};
    // Clearing is asked for here, but the device does not match, so the target keeps its line. The
    // device check has to come before the clearing.
    EXPECT_FALSE(FTable->GetAndFillUnitCodeListTo(&lines, true, QLatin1Char('='), true, 151, 3));
    EXPECT_EQ(lines.size(), 1);
    // The defaults give the "name=code" form and append: one kept line and eight units make nine.
    EXPECT_TRUE(FTable->GetAndFillUnitCodeListTo(&lines));
    EXPECT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], QStringLiteral("liter/day=240"));
    // The true last argument empties the target first, leaving eight lines instead of seventeen.
    EXPECT_TRUE(FTable->GetAndFillUnitCodeListTo(&lines, false, QLatin1Char('='), true));
    EXPECT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[7], QStringLiteral("unit(Code: 249)"));
    EXPECT_FALSE(FTable->GetAndFillUnitCodeListTo(nullptr));

    EXPECT_EQ(FTable->UnitCodeTable()->DisplayName(),
              QStringLiteral("UCTableItem_TM750 specific units (DMID: 151, DTID: 38716)"));
    // Without a caption the name falls back to the two ids, and their labels change as well: MID
    // and TID instead of DMID and DTID.
    FTable->UnitCodeTable()->SetCaption({});
    EXPECT_EQ(FTable->UnitCodeTable()->DisplayName(), QStringLiteral("UCTableItem_MID: 151, TID: 38716"));
}

TEST_F(MSpecUnitCodeTableTest, AssignCopiesTheWholeTable)
{
    auto other = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    other->Assign(FTable.get());
    EXPECT_EQ(Snapshot(other.get()), Snapshot(FTable.get()));
    auto third = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    third->SetUnitCodeTable(FTable->UnitCodeTable());
    EXPECT_EQ(Snapshot(third.get()), Snapshot(FTable.get()));
    // The setter copies the contents into the table's own item and does not take over the one
    // passed in, so the two tables stay independent.
    EXPECT_NE(third->UnitCodeTable(), FTable->UnitCodeTable());
}

TEST_F(MSpecUnitCodeTableTest, BlockIsWrittenInItsLayoutAndReadBack)
{
    TDateTime stamp = 0;
    ASSERT_TRUE(TryEncodeDateTime(2024, 3, 7, 8, 5, 9, 0, stamp));
    // The save takes its creation stamp from this clock, so the clock has to be in place before
    // SaveToStream for the date and time below to be predictable.
    TScopedClock clock([stamp] { return stamp; });
    // Values other than the defaults show that the rule and limit are written from the table and
    // not as constants.
    FItems->SetDuplicates(dupError);
    FItems->SetMaxItemsNum(12);

    std::vector<QString> events;
    FTable->OnSaveStart = [&](TObject*) { events.push_back(QStringLiteral("start")); };
    FTable->OnSaveProgressItems = [&](TObject*, Integer total, Integer pos) {
        events.push_back(QStringLiteral("progress %1 %2").arg(total).arg(pos));
    };
    FTable->OnSaveComplete = [&](TObject*, Integer n) { events.push_back(QStringLiteral("complete %1").arg(n)); };

    // The stream is emptied first: nothing of what it held before is left behind.
    QByteArray bytes(100000, 'x');
    // The buffer works directly on bytes, so what is saved can be inspected there without copying
    // it out. Starting at 500 checks that the save does not simply write at the current position.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(500);
    EXPECT_EQ(FTable->SaveToStream(&buffer), 1);
    // The whole table is one progress step: the total is its 8 units, while position and result
    // count the single table.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("start"), QStringLiteral("progress 8 1"),
                                            QStringLiteral("complete 1")}));
    // The old content is much longer than the block, so a save that only overwrote the beginning
    // would leave a long run of x behind.
    EXPECT_FALSE(bytes.contains(QByteArray(9, 'x')));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));

    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromBytes(doc, bytes));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "Manufacturer_Specific_Unit_CODE_Table_Data_Block");
    const pugi::xml_node header = ChildByName(root, QStringLiteral("Header"));
    EXPECT_EQ(NodeText(ChildByName(header, QStringLiteral("ModuleVersion"))), QStringLiteral("1.0.0"));
    const pugi::xml_node creation = ChildByName(header, QStringLiteral("Creation"));
    EXPECT_EQ(AttributeText(creation, QStringLiteral("Date")), QStringLiteral("2024.03.07"));
    // The hour has no leading zero, unlike the minutes, the seconds and the parts of the date.
    EXPECT_EQ(AttributeText(creation, QStringLiteral("Time")), QStringLiteral("8:05:09"));
    const pugi::xml_node data = ChildByName(root, QStringLiteral("UnitCodeTableData"));
    EXPECT_EQ(NodeText(ChildByName(data, QStringLiteral("DevManufactoryID"))), QStringLiteral("151"));
    EXPECT_EQ(NodeText(ChildByName(data, QStringLiteral("DevTypeID"))), QStringLiteral("38716"));
    EXPECT_EQ(NodeText(ChildByName(data, QStringLiteral("Caption"))), QStringLiteral("TM750 specific units"));
    const pugi::xml_node items = ChildByName(data, QStringLiteral("TItems"));
    // 64 is the exact length of the expected text. The comparison fixes the order of the
    // attributes too, and ends inside the first item.
    EXPECT_EQ(XmlNodeToBytes(items, TXmlFormat::Raw).left(64),
              QByteArray("<TItems MaxItemsNum=\"12\" Duplicates=\"2\" Record_Number=\"8\"><Item "));
    // Item ids count from 0, so ID 5 is the sixth unit, code 245. An empty description is still
    // written as an attribute, and class 19 is the value new units are given.
    const pugi::xml_node sixth = items.find_child_by_attribute("Item", "ID", "5");
    EXPECT_EQ(XmlNodeToBytes(sixth, TXmlFormat::Raw),
              QByteArray("<Item ID=\"5\" UnitCode=\"245\" UnitCodeStr=\"MLiters\" UnitLongName=\"million liters\" "
                         "UnitDescriptor=\"\" UnitClassType=\"19\"/>"));

    auto loaded = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    std::vector<QString> loadEvents;
    loaded->OnLoadStart = [&](TObject*) { loadEvents.push_back(QStringLiteral("start")); };
    loaded->OnLoadProgressItems = [&](TObject*, Integer total, Integer pos) {
        loadEvents.push_back(QStringLiteral("%1/%2").arg(pos).arg(total));
    };
    loaded->OnLoadComplete = [&](TObject*, Integer n) { loadEvents.push_back(QStringLiteral("complete %1").arg(n)); };
    EXPECT_EQ(loaded->LoadFromStream(&buffer), 8); // read from the start, wherever the stream stands
    EXPECT_EQ(Snapshot(loaded.get()), Snapshot(FTable.get()));
    EXPECT_EQ(loadEvents.front(), QStringLiteral("start"));
    // Progress begins at 0 before the first unit and ends at the total. The steps in between are
    // deliberately left unchecked.
    EXPECT_EQ(loadEvents[1], QStringLiteral("0/8"));
    EXPECT_EQ(loadEvents[loadEvents.size() - 2], QStringLiteral("8/8"));
    EXPECT_EQ(loadEvents.back(), QStringLiteral("complete 8"));

    // The stored-data form is the same block.
    auto fromData = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    EXPECT_TRUE(fromData->SetUnitCodeTableData(FTable->UnitCodeTableData()));
    EXPECT_EQ(Snapshot(fromData.get()), Snapshot(FTable.get()));
}

TEST_F(MSpecUnitCodeTableTest, RefusedBlocksLeaveTheTableUnchanged)
{
    const QString good = QString::fromUtf8(ExampleBlock());
    struct TCase
    {
        const char* Why;
        QString From;
        QString To;
    };
    // Each case replaces one text in a good block. Names are cut so that opening and closing tags
    // both match, as with "Header>", which keeps the XML well formed and leaves the structure as
    // the reason for refusal. Codes 498 and -14 are 242 plus and minus 256, so a reader that kept
    // just the low byte would take them for 242. With the limit at 7, or 241 occurring twice,
    // seven of the eight recorded units could be stored, and the whole block is refused.
    const TCase cases[] = {
        {"not XML at all", good, QStringLiteral("just some text")},
        {"truncated", good, good.left(good.size() / 2)},
        {"empty", good, QString()},
        {"unclosed element", QStringLiteral("</Header>"), QString()},
        {"wrong root", QStringLiteral("Manufacturer_Specific_Unit_CODE_Table_Data_Block>"),
         QStringLiteral("Unit_Table>")},
        {"no header", QStringLiteral("Header>"), QStringLiteral("Head>")},
        {"no unit list", QStringLiteral("TItems"), QStringLiteral("Units")},
        {"no table data", QStringLiteral("UnitCodeTableData>"), QStringLiteral("TableData>")},
        {"no MaxItemsNum", QStringLiteral("MaxItemsNum="), QStringLiteral("MaxItems=")},
        {"no Duplicates", QStringLiteral("Duplicates="), QStringLiteral("Dupes=")},
        {"no Record_Number", QStringLiteral("Record_Number="), QStringLiteral("Records=")},
        {"Record_Number not a number", QStringLiteral("Record_Number=\"8\""),
         QStringLiteral("Record_Number=\"eight\"")},
        {"Duplicates out of range", QStringLiteral("Duplicates=\"0\""), QStringLiteral("Duplicates=\"7\"")},
        {"MaxItemsNum not a number", QStringLiteral("MaxItemsNum=\"10\""), QStringLiteral("MaxItemsNum=\"\"")},
        {"an item without ID", QStringLiteral("ID=\"3\" "), QString()},
        {"an item with an empty ID", QStringLiteral("ID=\"3\""), QStringLiteral("ID=\"\"")},
        {"a code that is not a number", QStringLiteral("UnitCode=\"242\""), QStringLiteral("UnitCode=\"F2h\"")},
        {"an empty code", QStringLiteral("UnitCode=\"242\""), QStringLiteral("UnitCode=\"\"")},
        {"no code", QStringLiteral("UnitCode=\"242\""), QStringLiteral("UnitCod=\"242\"")},
        {"a code beyond one byte", QStringLiteral("UnitCode=\"242\""), QStringLiteral("UnitCode=\"498\"")},
        {"a negative code", QStringLiteral("UnitCode=\"242\""), QStringLiteral("UnitCode=\"-14\"")},
        {"fewer items than recorded", QStringLiteral("Record_Number=\"8\""), QStringLiteral("Record_Number=\"9\"")},
        {"more items than recorded", QStringLiteral("Record_Number=\"8\""), QStringLiteral("Record_Number=\"7\"")},
        {"a duplicate dropped", QStringLiteral("UnitCode=\"242\""), QStringLiteral("UnitCode=\"241\"")},
        {"a full list drops an item", QStringLiteral("MaxItemsNum=\"10\""), QStringLiteral("MaxItemsNum=\"7\"")},
        {"a foreign element among the items", QStringLiteral("<Item ID=\"4\""), QStringLiteral("<Unit ID=\"4\"")},
        {"text among the items", QStringLiteral("<Item ID=\"4\""), QStringLiteral("stray text<Item ID=\"4\"")},
    };

    auto table = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    // Every part differs from the example block, including unit 248, so even a partly applied load
    // shows up in the snapshot.
    table->UnitCodeTable()->SetDevManufactoryID(69);
    table->UnitCodeTable()->SetDevTypeID(236);
    table->UnitCodeTable()->SetCaption(QStringLiteral("before"));
    table->UnitCodeTable()->TableItems()->AddNew(248, QStringLiteral("old"), QStringLiteral("old unit"), {});
    const QString before = Snapshot(table.get());

    // -1 is a value no load reports. It is set again for each case, so the 0 expected below proves
    // that the completion event fires on a refused load too.
    int completed = -1;
    table->OnLoadComplete = [&completed](TObject*, Integer n) { completed = n; };
    for (const TCase& c : cases) {
        QString text = good;
        // Guards against a case that changes nothing: if the writer's format moved on, the
        // replacement would find no match and a good block would be tested.
        ASSERT_TRUE(text.contains(c.From)) << c.Why;
        text.replace(c.From, c.To);
        completed = -1;
        EXPECT_FALSE(table->SetUnitCodeTableData(text.toUtf8())) << c.Why;
        EXPECT_EQ(completed, 0) << c.Why;
        EXPECT_EQ(Snapshot(table.get()), before) << c.Why;
        // The stream path must refuse the same text as the data setter and leave the table just as
        // untouched.
        QBuffer stream;
        stream.setData(text.toUtf8());
        stream.open(QIODevice::ReadOnly);
        EXPECT_EQ(table->LoadFromStream(&stream), 0) << c.Why;
        EXPECT_EQ(Snapshot(table.get()), before) << c.Why;
    }
    EXPECT_EQ(table->LoadFromStream(nullptr), 0);
    // The buffer is never opened; a stream that cannot be read is answered like a null one.
    QBuffer closed;
    EXPECT_EQ(table->LoadFromStream(&closed), 0);
    EXPECT_EQ(Snapshot(table.get()), before);
}

TEST_F(MSpecUnitCodeTableTest, EmptyRecordedListEmptiesTheTable)
{
    const QByteArray block = QByteArrayLiteral(
        "<Manufacturer_Specific_Unit_CODE_Table_Data_Block><Header/><UnitCodeTableData>"
        "<DevManufactoryID>151</DevManufactoryID><DevTypeID>4</DevTypeID><Caption> two  blanks </Caption>"
        "<TItems MaxItemsNum=\"3\" Duplicates=\"1\" Record_Number=\"0\"/></UnitCodeTableData>"
        "</Manufacturer_Specific_Unit_CODE_Table_Data_Block>");
    // Taken, and the stored-data setter says so although no unit came with it.
    EXPECT_TRUE(FTable->SetUnitCodeTableData(block));
    // The eight units are gone, and the blanks around and inside the caption survive unchanged.
    EXPECT_EQ(Snapshot(FTable.get()), QStringLiteral("151;4; two  blanks ;3;1"));

    // The same through the stream: the result counts the units taken.
    const QByteArray manufacturerOne =
        QByteArrayLiteral("<Manufacturer_Specific_Unit_CODE_Table_Data_Block><Header/><UnitCodeTableData>"
                          "<DevManufactoryID>1</DevManufactoryID>"
                          "<TItems MaxItemsNum=\"10\" Duplicates=\"0\" Record_Number=\"0\"/></UnitCodeTableData>"
                          "</Manufacturer_Specific_Unit_CODE_Table_Data_Block>");
    // The block above left an empty list with limit 3, so only 240, 241 and 242 go in here; the
    // other five are refused. That still gives the next load something to remove.
    FillExample(FTable.get());
    QBuffer stream;
    stream.setData(manufacturerOne);
    stream.open(QIODevice::ReadOnly);
    EXPECT_EQ(FTable->LoadFromStream(&stream), 0);
    // The result 0 alone would also fit a refusal; the new ids, caption and limit prove the block
    // was applied. The absent type id became 0 and did not keep the old value.
    EXPECT_EQ(Snapshot(FTable.get()), QStringLiteral("1;0;;10;0"));
    FillExample(FTable.get());
    EXPECT_TRUE(FTable->SetUnitCodeTableData(manufacturerOne));
    EXPECT_EQ(Snapshot(FTable.get()), QStringLiteral("1;0;;10;0"));
    // The empty table's own block reads back to the same table.
    auto copy = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    // The copy starts out filled, so matching the empty table means its units were really removed.
    FillExample(copy.get());
    EXPECT_TRUE(copy->SetUnitCodeTableData(FTable->UnitCodeTableData()));
    EXPECT_EQ(Snapshot(copy.get()), Snapshot(FTable.get()));

    // Ids that cannot be read count as 0; a missing caption as empty.
    const QByteArray odd =
        QByteArrayLiteral("<Manufacturer_Specific_Unit_CODE_Table_Data_Block><Header/><UnitCodeTableData>"
                          "<DevManufactoryID>many</DevManufactoryID><DevTypeID>70000</DevTypeID>"
                          "<TItems MaxItemsNum=\"0\" Duplicates=\"0\" Record_Number=\"1\">"
                          "<Item ID=\"9\" UnitCode=\"247\"/></TItems></UnitCodeTableData>"
                          "</Manufacturer_Specific_Unit_CODE_Table_Data_Block>");
    EXPECT_TRUE(FTable->SetUnitCodeTableData(odd));
    // 70000 does not fit in 16 bits and becomes 0, not the 4464 left by cutting it. The item's ID
    // of 9 need not match its position, its missing texts are read as empty, and its missing class
    // becomes 19.
    EXPECT_EQ(Snapshot(FTable.get()), QStringLiteral("0;0;;0;0;247||||19"));
}

TEST_F(MSpecUnitCodeTableTest, Files)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("units.xml"));

    // An empty path fails even with overwriting allowed.
    EXPECT_EQ(FTable->SaveToFile(QString(), true), 0);
    EXPECT_EQ(FTable->SaveToFile(path, false), 1);
    // Kept for the end of the test, where a shortened form of this block is written back.
    const QByteArray saved = ReadAll(path);
    EXPECT_TRUE(saved.contains("Manufacturer_Specific_Unit_CODE_Table_Data_Block"));

    // An existing file is kept unless overwriting is allowed.
    ASSERT_TRUE(WriteRaw(path, "previous"));
    EXPECT_EQ(FTable->SaveToFile(path, false), 0);
    EXPECT_EQ(ReadAll(path), QByteArray("previous"));
    EXPECT_EQ(FTable->SaveToFile(path, true), 1);
    EXPECT_NE(ReadAll(path), QByteArray("previous"));
    // A file that cannot be written is a failure, and leaves no temporary file behind.
    EXPECT_EQ(FTable->SaveToFile(dir.filePath(QStringLiteral("missing/units.xml")), true), 0);
    // Hidden files are listed as well, so a leftover temporary file could not escape notice by its
    // attributes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("units.xml")});

    auto loaded = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    EXPECT_EQ(loaded->LoadFromFile(QString()), 0);
    EXPECT_EQ(loaded->LoadFromFile(dir.filePath(QStringLiteral("none.xml"))), 0);
    // The path exists but is a directory, which counts as a failed load like a missing file.
    EXPECT_EQ(loaded->LoadFromFile(dir.path()), 0);
    EXPECT_EQ(loaded->LoadFromFile(path), 8);
    EXPECT_EQ(Snapshot(loaded.get()), Snapshot(FTable.get()));

    // The last 20 bytes fall within the closing root tag, so all the units are still in the file.
    // It is refused because the XML is not complete, and the eight units loaded before must
    // remain.
    ASSERT_TRUE(WriteRaw(path, saved.left(saved.size() - 20)));
    EXPECT_EQ(loaded->LoadFromFile(path), 0);
    EXPECT_EQ(Snapshot(loaded.get()), Snapshot(FTable.get()));
}

TEST_F(MSpecUnitCodeTableTest, BuiltInTableOfTheY320Windows)
{
    auto table = CreateOwned<THMSUnitCodeTableOneDevice>(nullptr);
    // The table comes from a Qt resource, which has to be built into the test program under this
    // exact path. It is a read-only stream, so loading may not depend on write access.
    QFile resource(QStringLiteral(":/units/Y320_MSpecUnitCodeTable.xml"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    ASSERT_EQ(table->LoadFromStream(&resource), 8);
    THMSUnitCodeTableItem* item = table->UnitCodeTable();
    EXPECT_EQ(item->DevManufactoryID(), 151);
    EXPECT_EQ(item->DevTypeID(), 38716);
    EXPECT_EQ(item->Caption(), QStringLiteral("TM750 specific units"));
    EXPECT_EQ(item->TableItems()->MaxItemsNum(), 10);
    EXPECT_EQ(item->TableItems()->Duplicates(), dupIgnore);
    EXPECT_EQ(item->TableItems()->GetNextFreeUnitCode(), 247);
    EXPECT_EQ(item->TableItems()->FindItemByUnitCode(246)->LongName(), QStringLiteral("million gallons"));
    QStringList lines;
    ASSERT_TRUE(table->GetAndFillUnitCodeListTo(&lines));
    // Lines follow the order of the list, and the unused codes 247 and 248 leave no empty entries.
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("liter/day=240"), QStringLiteral("kg/m3=241"), QStringLiteral("msec=242"),
                           QStringLiteral("ft/hour=243"), QStringLiteral("dB=244"), QStringLiteral("MLiters=245"),
                           QStringLiteral("MGallons=246"), QStringLiteral("unit=249")}));
}
