// The older program's configuration file: the header checks, the key lookup (first line holding key + "=",
// the "Offset" key also matching "Electronic Offset"), the defaults, the table rows and their cap, and the
// copy into a parameter list by value type, stopping at a missing parameter.
#include "service/TM450KrfFile.h"

#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QByteArray Header(const QString& Serial = QStringLiteral("1234"))
{
    return (TTM450KrfFile::Signature + QStringLiteral("\r\n; second\r\n; third\r\n; fourth\r\n")
            + TTM450KrfFile::SerialNumberPrefix + Serial + QStringLiteral("\r\n"))
        .toUtf8();
}

TTM450KrfFile FileOf(const QByteArray& Text, int Max = 20)
{
    TTM450KrfFile file(Max);
    file.SetText(Text);
    return file;
}

// A list with the parameters the import copies: whole numbers, floats and texts as on the TM450.
void AddParameter(TParameterItems* Items, int Number, TParamValueType Type, Single Min = 0, Single Max = 0)
{
    TParameterItem* item = Items->AddUsed();
    item->SetParameterNumberID(Number);
    item->SetValueType(Type);
    if (Max > Min) {
        item->SetMinValue(Min);
        item->SetMinValueCheck(true);
        item->SetMaxValue(Max);
        item->SetMaxValueCheck(true);
    }
}

const std::vector<int> TextParameters = {3, 73, 75, 76};
const std::vector<int> IntegerParameters = {80, 81, 1, 2, 18, 11, 12, 13, 19, 40, 43, 46, 42};

TOwnedPtr<TParameterHolder> TM450LikeList(std::initializer_list<int> Without = {})
{
    TOwnedPtr<TParameterHolder> holder = CreateOwned<TParameterHolder>(nullptr);
    for (int number : TTM450KrfFile::CopiedParameters()) {
        if (std::find(Without.begin(), Without.end(), number) != Without.end())
            continue;
        const bool text = std::find(TextParameters.begin(), TextParameters.end(), number) != TextParameters.end();
        const bool whole =
            std::find(IntegerParameters.begin(), IntegerParameters.end(), number) != IntegerParameters.end();
        if (number == 48)
            AddParameter(holder->Parameters(), number, t_pvalue_single, 0.7f, 9.99f);
        else
            AddParameter(holder->Parameters(), number, text ? t_pvalue_string : whole ? t_pvalue_integer
                                                                                      : t_pvalue_single);
    }
    return holder;
}

} // namespace

TEST(TM450KrfFileTest, TheHeaderChecks)
{
    struct TCase
    {
        const char* Name;
        QByteArray Text;
        TKrfCheckResult Expected;
    };
    const QByteArray noSignature = QByteArray("; some other file\n2\n3\n4\n") + TTM450KrfFile::SerialNumberPrefix.toUtf8()
                                   + "5\n";
    const std::vector<TCase> cases = {
        {"well formed", Header() + "PointsNumber=20\n", krf_OK},
        {"empty file", "", krf_NoSignature},
        {"no signature", noSignature, krf_NoSignature},
        {"four lines only", TTM450KrfFile::Signature.toUtf8() + "\n2\n3\n4\n", krf_NoSerialNumberLine},
        {"line 5 without the serial text", TTM450KrfFile::Signature.toUtf8() + "\n2\n3\n4\nSerial=5\n",
         krf_NoSerialNumberLine},
        {"serial not a number", Header(QStringLiteral("12x")), krf_BadSerialNumber},
        {"serial empty", Header(QString()), krf_BadSerialNumber},
        {"points above the table size", Header() + "PointsNumber=21\n", krf_TooManyPoints},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FileOf(c.Text).Check(), c.Expected) << c.Name;
    // A smaller device table lowers the cap.
    EXPECT_EQ(FileOf(Header() + "PointsNumber=6\n", 5).Check(), krf_TooManyPoints);
    EXPECT_EQ(FileOf(Header(QStringLiteral("-7"))).SerialNumber(), -7);
    EXPECT_EQ(FileOf(Header(QStringLiteral(" 4660 "))).SerialNumber(), 4660);
}

TEST(TM450KrfFileTest, KeysAreFoundInTheFirstLineThatHoldsThemWithTheEqualsSign)
{
    struct TCase
    {
        const char* Name;
        QByteArray Body;
        const char* Key;
        QString Expected;
    };
    const std::vector<TCase> cases = {
        {"plain", "TankHeight=1200.5\n", "TankHeight", "1200.5"},
        {"first of two", "DeadZone=1\nDeadZone=2\n", "DeadZone", "1"},
        {"key inside a longer line", "x;TimeConstant=7\n", "TimeConstant", "7"},
        {"value keeps later equals signs", "New unit name=a=b\n", "New unit name", "a=b"},
        {"a key without the sign is no match", "ProbeLength 3\nProbeLength=4\n", "ProbeLength", "4"},
        {"missing", "Other=1\n", "TankHeight", ""},
        // "Offset" directly followed by "=" is also in the line of "Electronic Offset".
        {"Offset after Electronic Offset", "Electronic Offset=12\nOffset=300\n", "Offset", "12"},
        {"Offset before Electronic Offset", "Offset=300\nElectronic Offset=12\n", "Offset", "300"},
        {"Electronic Offset is not the Ref. line", "Electronic Offset Ref.=3.5\nElectronic Offset=9\n",
         "Electronic Offset", "9"},
        {"Level1 is not Level10", "Level10=100\nLevel1=10\n", "Level1", "10"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FileOf(Header() + c.Body).Value(QString::fromLatin1(c.Key)), c.Expected) << c.Name;
}

TEST(TM450KrfFileTest, ValuesDefaultsAndTableRows)
{
    const TTM450KrfFile file = FileOf(Header() + "TankHeight=5000.25\r\nTimeConstant=12\r\nPeriod of Measure=abc\r\n"
                                                 "MechanicsGK=1.25\r\nFrenchCommandNumber=FR-1\r\nPointsNumber=3\r\n"
                                                 "Level1=0\r\nVolume1=0\r\nLevel2=100.5\r\nVolume2=10\r\nLevel3=200\r\n"
                                                 "Level4=999\r\nVolume4=99\r\n");
    const std::map<int, Single> numbers = file.NumberValues();
    EXPECT_FLOAT_EQ(numbers.at(5), 5000.25f);
    EXPECT_FLOAT_EQ(numbers.at(18), 12.0f);
    EXPECT_FLOAT_EQ(numbers.at(48), 1.25f);
    // A value that is no number, and a missing key, give the default: 0, and 1 for epsilon r.
    EXPECT_FLOAT_EQ(numbers.at(46), 0.0f);
    EXPECT_FLOAT_EQ(numbers.at(6), 0.0f);
    EXPECT_FLOAT_EQ(numbers.at(49), 1.0f);
    const std::map<int, QString> texts = file.TextValues();
    EXPECT_EQ(texts.at(75), "FR-1");
    EXPECT_EQ(texts.at(76), "");
    // Rows 1 to PointsNumber; a missing value is 0; row 4 lies beyond the count.
    const std::vector<std::pair<Single, Single>> rows = file.TableRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[1].first, 100.5f);
    EXPECT_FLOAT_EQ(rows[1].second, 10.0f);
    EXPECT_FLOAT_EQ(rows[2].first, 200.0f);
    EXPECT_FLOAT_EQ(rows[2].second, 0.0f);
}

TEST(TM450KrfFileTest, TheCopyFollowsTheValueTypesAndStopsAtAMissingParameter)
{
    const TTM450KrfFile file = FileOf(Header() + "TankHeight=4000.75\nTimeConstant=12\nApplication Type=1\n"
                                                 "New unit name=gal\nEpsilonR=2.5\nMechanicsGK=1.5\n");
    TOwnedPtr<TParameterHolder> list = TM450LikeList();
    TParameterItems* items = list->Parameters();
    items->SetPValue(80, 49);
    ASSERT_TRUE(KrfValuesOutsideLimits(file.NumberValues(), items).empty());
    EXPECT_TRUE(CopyKrfValuesToParameters(file.NumberValues(), file.TextValues(), items));
    EXPECT_FLOAT_EQ(items->GetItemByPID(5)->Value(), 4000.75f);
    EXPECT_FLOAT_EQ(items->GetItemByPID(18)->Value(), 12.0f);
    EXPECT_FLOAT_EQ(items->GetItemByPID(43)->Value(), 1.0f);
    EXPECT_FLOAT_EQ(items->GetItemByPID(49)->Value(), 2.5f);
    EXPECT_EQ(items->GetItemByPID(3)->ValueInStr(), "gal");
    // Without a key of its own the service length unit keeps its value.
    EXPECT_FLOAT_EQ(items->GetItemByPID(80)->Value(), 49.0f);

    // A list without one of the parameters, the first or the last copied, takes none of the values.
    for (const int missing : {80, 48}) {
        SCOPED_TRACE(missing);
        TOwnedPtr<TParameterHolder> partial = TM450LikeList({missing});
        EXPECT_FALSE(CopyKrfValuesToParameters(file.NumberValues(), file.TextValues(), partial->Parameters()));
        EXPECT_FLOAT_EQ(partial->Parameters()->GetItemByPID(18)->Value(), 0.0f);
        EXPECT_FLOAT_EQ(partial->Parameters()->GetItemByPID(43)->Value(), 0.0f);
    }

    // A mechanics speed beyond its limit is named before anything is copied.
    const TTM450KrfFile wrong = FileOf(Header() + "MechanicsGK=50\n");
    EXPECT_EQ(KrfValuesOutsideLimits(wrong.NumberValues(), items), std::vector<int>{48});
}

TEST(TM450KrfFileTest, AHostileFileIsReadInOnePassAndGivesNothingUnexpected)
{
    // Many long lines full of equals signs: the index is built in one pass over the text.
    QByteArray body;
    const QByteArray line = QByteArray(2000, '=') + "Offset=1\n";
    for (int i = 0; i < 500; ++i)
        body += line;
    const TTM450KrfFile file = FileOf(Header() + body + "PointsNumber=-5\n" + QByteArray("\0\xff\xfe", 3));
    EXPECT_EQ(file.Check(), krf_OK);
    EXPECT_EQ(file.Value(QStringLiteral("Offset")), "1");
    EXPECT_TRUE(file.TableRows().empty());

    // A file that cannot be read changes nothing.
    TTM450KrfFile kept = FileOf(Header() + "TankHeight=1\n");
    QTemporaryDir dir;
    EXPECT_FALSE(kept.LoadFromFile(dir.filePath(QStringLiteral("missing.krf"))));
    EXPECT_EQ(kept.Value(QStringLiteral("TankHeight")), "1");
}

TEST(TM450KrfFileTest, TheImportAsksForAForeignSerialNumberAndReplacesTheTable)
{
    const auto importWith = [](const QByteArray& Text, Cardinal DeviceID, bool Answer, QList<qint64>& Asked,
                               TParameterItems* Items, TVMTHolder* Table) {
        return ImportKrfIntoDevice(FileOf(Text), DeviceID,
                                   [&](qint64 Serial) {
                                       Asked << Serial;
                                       return Answer;
                                   },
                                   Items, Table);
    };
    TOwnedPtr<TParameterHolder> list = TM450LikeList();
    TParameterItems* items = list->Parameters();
    TOwnedPtr<TVMTHolder> table = CreateOwned<TVMTHolder>(nullptr);
    table->SetTableMaxSize(20);
    table->AddNewItem(1, 2, QString());
    QList<qint64> asked;

    struct TCase
    {
        const char* Name;
        QString Serial;
        bool Answer;
        TKrfImportResult Expected;
        QList<qint64> Asked;
    };
    // A file without a mechanics speed would give 0, which its limits refuse.
    const QByteArray body = "TankHeight=3000\nMechanicsGK=1\nPointsNumber=0\n";
    for (const TCase& c : {TCase{"own serial, no question", "4660", false, kri_OK, {}},
                           TCase{"foreign serial declined", "77", false, kri_SerialNumberDeclined, {77}},
                           TCase{"foreign serial confirmed", "77", true, kri_OK, {77}},
                           TCase{"negative serial always asks", "-4660", true, kri_OK, {-4660}}}) {
        asked.clear();
        items->SetPValue(5, 1);
        EXPECT_EQ(importWith(Header(c.Serial) + body, 4660, c.Answer, asked, items, table.get()), c.Expected)
            << c.Name;
        EXPECT_EQ(asked, c.Asked) << c.Name;
        EXPECT_FLOAT_EQ(items->GetItemByPID(5)->Value(), c.Expected == kri_OK ? 3000.0f : 1.0f) << c.Name;
        // PointsNumber 0 leaves the table alone.
        EXPECT_EQ(table->TableSize(), 1) << c.Name;
    }

    // A value outside its limits changes nothing at all.
    items->SetPValue(5, 1);
    EXPECT_EQ(importWith(Header(QStringLiteral("4660")) + "TankHeight=3000\nMechanicsGK=99\nPointsNumber=2\n", 4660,
                         false, asked, items, table.get()),
              kri_ValueOutsideLimits);
    EXPECT_FLOAT_EQ(items->GetItemByPID(5)->Value(), 1.0f);
    EXPECT_EQ(table->TableSize(), 1);

    // Too many points: refused before anything changes.
    EXPECT_EQ(importWith(Header(QStringLiteral("4660")) + "TankHeight=3000\nPointsNumber=21\n", 4660, false, asked,
                         items, table.get()),
              kri_FileRefused);
    EXPECT_FLOAT_EQ(items->GetItemByPID(5)->Value(), 1.0f);

    // The table is replaced by the file's rows.
    EXPECT_EQ(importWith(Header(QStringLiteral("4660")) + "MechanicsGK=1\nPointsNumber=2\nLevel1=10\nVolume1=1\nLevel2=20\nVolume2=2\n",
                         4660, false, asked, items, table.get()),
              kri_OK);
    ASSERT_EQ(table->TableSize(), 2);
    EXPECT_FLOAT_EQ(table->Items(1)->InputValue(), 20.0f);
    EXPECT_FLOAT_EQ(table->Items(1)->OutputValue(), 2.0f);
}
