// The parameter files the programming windows write, swept over every family: the window saves what the simulated
// device holds (each number at its limits or with more digits than the window shows, the TM450's text parameter
// empty, at its longest and outside ASCII; the identity texts empty and at their longest) into each kind of file it
// offers, under one interface language and process locale; a reader of the test's own reads the whole file against
// the device; the file loads back into the window, and into the stand-alone parameter editor, under another
// language and locale, with the device's values. A damaged copy of each file (cut short, a value's byte changed
// in the middle of the data, an element's or a key's name changed) is refused whole, the window's list unchanged.
//
// The linearisation table likewise: the window's table frame gets the device's table (one pair, the table full,
// pairs of more digits than the list shows), saves it as a table file and as CSV, and loads it back.
//
// The Y320 family's threshold settings file likewise: the programming window reads the device's threshold settings
// (each number at the lowest and the highest the device takes, and with more digits than the window shows) and
// saves them; the test's reader checks the file's checksum, decodes its data and reads every field against the
// device; the file loads back into the window, its damaged copies refused saying why, and is sent to the device.
//
// The combinations: each kind is saved three times, once under each language and once under each locale, each time
// with another set of values, and loaded under the next language and the next locale; the full cross product
// would cost minutes a family for little more.
#include "MakerDeviceFactory.h"

#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdSettingsItems.h"
#include "foundation/FileProblems.h"

#include "parameters/parametercontener.h"
#include "platform/UserLocale.h"
#include "platform/ui/Localizer.h"
#include "controls/ThresholdSettingsListView.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "drivers/HARTQelGeneric.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimQelY320Device.h"
#include "sim/SimTM450Device.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>

namespace FileSweepE2ETestFile {

namespace {

struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
    // The built-in parameter list of the family, whose limits the values are taken at.
    const char* List;
    // The fewest of the device's values each file must hold.
    int Floor;
};

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

struct TKind
{
    const char* Name;
    int FilterIndex; // of the window's save dialog
    const char* Extension;
};
const TKind Kinds[] = {{"par", 1, ".par"}, {"txt", 2, ".txt"}, {"csv", 3, ".csv"}};

struct TLanguage
{
    const char* Code;
    Cardinal LocaleID;
};
const TLanguage Languages[] = {{"en", TKLocalizerOnFly::EnglishLocaleID}, {"de", 0x0407}, {"hu", 0x040E}};

struct TProcessLocale
{
    const char* Name; // as setlocale takes it
    const char* QtName;
    QChar Decimal; // the decimal separator of the user's number format there
};
const TProcessLocale Locales[] = {
    {"C.UTF-8", "C", QLatin1Char('.')}, {"de_DE.UTF-8", "de_DE", QLatin1Char(',')}, {"hu_HU.UTF-8", "hu_HU", QLatin1Char(',')}};

const char* const ValueSets[] = {"lowest", "highest", "many digits"};

// The character at the place, a null one past the end.
QChar CharAt(const QString& Text, qsizetype At)
{
    return At >= 0 && At < Text.size() ? Text.at(At) : QChar();
}

// For its lifetime the process runs under the locale, its C library (numbers printed and read by it) and the
// user's formats alike.
class TScopedProcessLocale
{
public:
    explicit TScopedProcessLocale(const TProcessLocale& Locale)
        : FPrevious(std::setlocale(LC_ALL, nullptr)), FUser(QLocale(QString::fromLatin1(Locale.QtName)))
    {
        FSet = std::setlocale(LC_ALL, Locale.Name) != nullptr;
    }
    ~TScopedProcessLocale() { std::setlocale(LC_ALL, FPrevious.c_str()); }
    bool Set() const { return FSet; }

private:
    std::string FPrevious;
    TScopedUserLocale FUser;
    bool FSet = false;
};

// One parameter as the family's built-in list defines it, read from the list's file by the test.
struct TDefinition
{
    int Type = 0;
    bool MinCheck = false, MaxCheck = false;
    double Min = 0, Max = 0;
    int MaxStrLength = 0;
};

std::map<int, TDefinition> ReadDefinitions(const QString& Path)
{
    std::map<int, TDefinition> definitions;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return definitions;
    const auto number = [](const QStringView Text) { return Text.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Item")) {
            const QXmlStreamAttributes a = xml.attributes();
            if (!a.hasAttribute(QLatin1String("ID")) || a.value(QLatin1String("Used")) != QLatin1String("true"))
                continue;
            TDefinition d;
            d.Type = a.value(QLatin1String("Type")).toInt();
            d.MinCheck = a.value(QLatin1String("MinValueCheck")) == QLatin1String("true");
            d.MaxCheck = a.value(QLatin1String("MaxValueCheck")) == QLatin1String("true");
            d.Min = number(a.value(QLatin1String("MinValue")));
            d.Max = number(a.value(QLatin1String("MaxValue")));
            d.MaxStrLength = a.value(QLatin1String("MaxStrLength")).toInt();
            definitions[a.value(QLatin1String("ID")).toInt()] = d;
        }
    return definitions;
}

// The value of the set for a number the definition limits (the device's own range as well).
double ValueOfSet(int Set, const TDefinition& D, double DeviceMin, double DeviceMax, bool Whole)
{
    double low = D.MinCheck ? D.Min : (Whole ? 0 : -999.5);
    double high = D.MaxCheck ? D.Max : (Whole ? 65535 : 99999.5);
    low = std::max(low, DeviceMin);
    high = std::min(high, DeviceMax);
    if (Whole)
        low = std::max(low, 0.0);
    if (high < low)
        high = low;
    switch (Set) {
    case 0: return low;
    case 1: return high;
    default:
        // More digits than any window shows, where the range has room for them.
        return Whole ? std::floor((low + high) / 2) : low + (high - low) / 3.0;
    }
}

// The CRC-32 register (the reflected polynomial 0xEDB88320) after the bytes.
Cardinal CrcFeed(Cardinal Crc, QByteArrayView Bytes)
{
    for (const char byte : Bytes) {
        Crc ^= Byte(byte);
        for (int bit = 0; bit < 8; ++bit)
            Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
    }
    return Crc;
}

// The CRC-32 of the file's values as the format defines it: each parameter's number and its value as a single,
// both 32 bits, least significant byte first.
Cardinal ValuesCrc(const std::vector<std::pair<int, float>>& Values)
{
    Cardinal crc = 0xFFFFFFFFu;
    const auto feed = [&crc](Cardinal Word) {
        const char bytes[4] = {char(Word & 0xFFu), char(Word >> 8 & 0xFFu), char(Word >> 16 & 0xFFu), char(Word >> 24)};
        crc = CrcFeed(crc, QByteArrayView(bytes, 4));
    };
    for (const auto& [id, value] : Values) {
        Cardinal bits = 0;
        std::memcpy(&bits, &value, 4);
        feed(Cardinal(id));
        feed(bits);
    }
    return ~crc;
}

// A parameter file as the test reads it, without the program's loaders.
struct TFileRead
{
    QString Fault; // why it does not read as the format says; empty when it does
    std::map<int, QString> Values; // parameter number: the value as written
    QString Tag, Descriptor, Message;
    int RecordNumber = -1;
    QChar Decimal;
};

TFileRead ReadParFile(const QByteArray& Bytes)
{
    TFileRead read;
    QXmlStreamReader xml(Bytes);
    QString crcText;
    std::vector<std::pair<int, QString>> items;
    QStringList path;
    bool itemsSeen = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            const QString parent = path.value(path.size() - 1);
            path << name;
            if (name == QLatin1String("LocalSettings"))
                read.Decimal = CharAt(xml.attributes().value(QLatin1String("DecimalSeparator")).toString(), 0);
            else if (parent == QLatin1String("DeviceDatas") && name == QLatin1String("Tag"))
                read.Tag = xml.readElementText(), path.removeLast();
            else if (parent == QLatin1String("DeviceDatas") && name == QLatin1String("Descriptor"))
                read.Descriptor = xml.readElementText(), path.removeLast();
            else if (parent == QLatin1String("DeviceDatas") && name == QLatin1String("Messages"))
                read.Message = xml.readElementText(), path.removeLast();
            else if (parent == QLatin1String("Header") && name == QLatin1String("Record_Number"))
                read.RecordNumber = xml.readElementText().toInt(), path.removeLast();
            else if (parent == QLatin1String("Header") && name == QLatin1String("CRC_Checksum"))
                crcText = xml.readElementText(), path.removeLast();
            else if (parent == QLatin1String("Parameters_Data")) {
                itemsSeen = true;
                const QXmlStreamAttributes a = xml.attributes();
                if (name != QLatin1String("Item") || !a.hasAttribute(QLatin1String("ID")) || !a.hasAttribute(QLatin1String("Value")))
                    read.Fault = QStringLiteral("an entry of the data is no item: ") + name;
                items.emplace_back(a.value(QLatin1String("ID")).toInt(), a.value(QLatin1String("Value")).toString());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    if (xml.hasError())
        read.Fault = QStringLiteral("not well-formed: ") + xml.errorString();
    if (!itemsSeen && read.Fault.isEmpty())
        read.Fault = QStringLiteral("no parameter data");
    for (const auto& [id, value] : items)
        read.Values[id] = value;
    if (read.Fault.isEmpty() && read.RecordNumber != int(items.size()))
        read.Fault = QStringLiteral("the count says %1, the data holds %2").arg(read.RecordNumber).arg(items.size());
    if (read.Fault.isEmpty() && !crcText.isEmpty()) {
        std::vector<std::pair<int, float>> values;
        for (const auto& [id, value] : items)
            values.emplace_back(id, QString(value).replace(read.Decimal, QLatin1Char('.')).toFloat());
        bool ok = false;
        if (crcText.toUInt(&ok, 16) != ValuesCrc(values) || !ok)
            read.Fault = QStringLiteral("the checksum %1 is not that of the values").arg(crcText);
    }
    return read;
}

TFileRead ReadTextFile(const QByteArray& Bytes, QChar Decimal)
{
    TFileRead read;
    read.Decimal = Decimal;
    const QString text = QString::fromUtf8(Bytes);
    if (!text.endsWith(QLatin1String("\r\n")))
        read.Fault = QStringLiteral("the last line does not end");
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    if (lines.size() < 5 || !lines[0].startsWith(QLatin1String("[TypeID=")) || !lines[0].endsWith(QLatin1Char(']')))
        return read.Fault = QStringLiteral("no header"), read;
    const QString keys[] = {QStringLiteral("TAG="), QStringLiteral("DESCRIPTOR="), QStringLiteral("MESSAGE="),
                            QStringLiteral("RECORD_NUMBER=")};
    QString* fields[] = {&read.Tag, &read.Descriptor, &read.Message, nullptr};
    for (int i = 0; i < 4; ++i) {
        if (!lines[i + 1].startsWith(keys[i]))
            return read.Fault = QStringLiteral("line %1 is not %2").arg(i + 2).arg(keys[i]), read;
        if (fields[i])
            *fields[i] = lines[i + 1].mid(keys[i].size());
        else
            read.RecordNumber = lines[i + 1].mid(keys[i].size()).toInt();
    }
    static const QRegularExpression line(QStringLiteral("^P(\\d{2,})_VALUE=(.*)$"));
    for (int i = 5; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = line.match(lines[i]);
        if (!m.hasMatch())
            return read.Fault = QStringLiteral("line %1 is no value: %2").arg(i + 1).arg(lines[i]), read;
        read.Values[m.captured(1).toInt()] = m.captured(2);
    }
    if (read.RecordNumber != int(read.Values.size()))
        read.Fault = QStringLiteral("the count says %1, the file holds %2").arg(read.RecordNumber).arg(read.Values.size());
    return read;
}

TFileRead ReadCsvFile(const QByteArray& Bytes, QChar Decimal)
{
    TFileRead read;
    read.Decimal = Decimal;
    const QString text = QString::fromUtf8(Bytes);
    const QString head = QStringLiteral("Parameter Identification Number");
    if (!text.startsWith(head) || text.size() <= head.size())
        return read.Fault = QStringLiteral("no header"), read;
    const QChar separator = text.at(head.size());
    if (!text.startsWith(head + separator + QStringLiteral("Parameter Type") + separator
                         + QStringLiteral("Parameter Value\r\n")))
        return read.Fault = QStringLiteral("the header is not the format's"), read;
    if (separator == Decimal)
        return read.Fault = QStringLiteral("the list separator is the decimal separator"), read;
    // The records: a field in quotes may hold the separator, quotes (doubled) and line breaks.
    std::vector<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = text.indexOf(QLatin1String("\r\n")) + 2; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && CharAt(text, i + 1) == QLatin1Char('"'))
                field += c, ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
        } else if (c == separator) {
            fields << field, field.clear();
        } else if (c == QLatin1Char('\r') && CharAt(text, i + 1) == QLatin1Char('\n')) {
            fields << field, field.clear();
            records.push_back(fields), fields.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!fields.isEmpty() || !field.isEmpty())
        return read.Fault = QStringLiteral("the last line does not end"), read;
    static const QRegularExpression number(QStringLiteral("^P(\\d{2,})$"));
    for (const QStringList& record : records) {
        const QRegularExpressionMatch m = number.match(record.value(0));
        if (record.size() != 3 || !m.hasMatch())
            return read.Fault = QStringLiteral("a line is no value: ") + record.join(separator), read;
        read.Values[m.captured(1).toInt()] = record[2];
    }
    read.RecordNumber = int(read.Values.size());
    return read;
}

// The number a value text of the file holds, read with the file's decimal separator and nothing else.
std::optional<float> FileNumber(const QString& Text, QChar Decimal)
{
    static const QRegularExpression plain(QStringLiteral("^-?\\d+(?:[.]\\d+)?(?:[eE][-+]?\\d+)?$"));
    QString text = Text;
    if (Decimal != QLatin1Char('.')) {
        if (text.contains(QLatin1Char('.')))
            return std::nullopt;
        text.replace(Decimal, QLatin1Char('.'));
    }
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    return text.toFloat();
}

// What the device holds, as the test set it: a number (a single, as it travels) or a text.
struct TExpected
{
    std::optional<float> Number;
    QString Text;
};

class FileSweepE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TFamilyNetworkE2ETest::SetUp();
        Definitions = ReadDefinitions(QStringLiteral(TAROX_SOURCE_DIR "/resources/parameters/")
                                      + QLatin1String(GetParam().List) + QStringLiteral(".xml"));
        ASSERT_FALSE(Definitions.empty());
        TSimHartDevice* sim = AddDevice(QString::fromLatin1(GetParam().Name), 1, GetParam().DeviceId);
        ASSERT_NE(sim, nullptr);
        // The identity's texts at their longest and empty (packed texts hold no characters outside ASCII).
        sim->Identity().Tag = QStringLiteral("TAG-9/Z#");
        sim->Identity().Descriptor = QString();
        sim->Identity().Message = QStringLiteral("MESSAGE AT ITS LONGEST: 32 CHARS");
        Qel = dynamic_cast<TSimQelDevice*>(sim);
        TM450 = dynamic_cast<TSimTM450Device*>(sim);
        ASSERT_TRUE(Qel || TM450);
        // Lengths in millimetres, the device's and the list's alike.
        if (TM450)
            TM450->SetLengthUnit(49);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
        Localizer.reset(Create<TKLocalizerOnFly>(nullptr));
        Localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    }
    void TearDown() override
    {
        if (Localizer)
            Localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
        TFamilyNetworkE2ETest::TearDown();
    }

    // The device takes the values of the set: each of its numbers that the list limits, and the TM450's text.
    void SetDeviceValues(int Set)
    {
        static const QString Texts[] = {QString(), QStringLiteral("\u00b5m\u00b3\u00e9"), QStringLiteral("ABCD")};
        WithSims([&] {
            if (Qel) {
                for (auto& [number, p] : Qel->Parameters()) {
                    const auto d = Definitions.find(number);
                    if (p.ReadOnly || d == Definitions.end() || d->second.Type > 1)
                        continue;
                    p.Value = ValueOfSet(Set, d->second, p.Minimum, p.Maximum, p.Attribute == 17 || d->second.Type == 1);
                }
            } else {
                // The TM450 checks its lengths against each other (an output range within the tank height):
                // its numbers stay a configuration it holds, and its text parameter takes the set.
                TM450->SetOptionalUnit(Texts[Set]);
            }
        });
    }
    // What the device holds for the parameter, where the test knows it.
    std::optional<TExpected> DeviceValue(int Number)
    {
        std::optional<TExpected> value;
        WithSims([&] {
            if (Qel) {
                const auto p = Qel->Parameters().find(Byte(Number));
                if (Number <= 255 && p != Qel->Parameters().end())
                    value = TExpected{float(p->second.Value), {}};
            } else if (Number == 3) {
                value = TExpected{std::nullopt, TM450->OptionalUnit()};
            } else if (TM450->Settings().count(Number)) {
                value = TExpected{TM450->Setting(Number), {}};
            }
        });
        return value;
    }

    // The file against the device: every value the test knows of; the number compared.
    int CompareWithDevice(const TFileRead& Read, const QString& Where)
    {
        int compared = 0;
        for (const auto& [number, text] : Read.Values) {
            const std::optional<TExpected> expected = DeviceValue(number);
            if (!expected)
                continue;
            ++compared;
            if (!expected->Number) {
                EXPECT_EQ(text, expected->Text) << Where.toStdString() << " P" << number;
                continue;
            }
            const std::optional<float> read = FileNumber(text, Read.Decimal);
            EXPECT_TRUE(read && *read == *expected->Number)
                << Where.toStdString() << " P" << number << ": the file holds \"" << text.toStdString()
                << "\", the device " << *expected->Number;
        }
        return compared;
    }
    // The device object's list against the file's values the device held: every one that the list has.
    void ListHoldsTheFile(const TFileRead& Read, const std::map<int, TExpected>& Expected, const QString& Where)
    {
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        for (const auto& [number, expected] : Expected) {
            const TParameterItem* item = items->GetItemByPID(number);
            ASSERT_NE(item, nullptr) << Where.toStdString() << " P" << number;
            if (expected.Number)
                EXPECT_EQ(item->Value(), *expected.Number) << Where.toStdString() << " P" << number;
            else
                EXPECT_EQ(item->ValueInStr(), expected.Text) << Where.toStdString() << " P" << number;
        }
    }
    std::vector<std::pair<int, QString>> ListValues()
    {
        std::vector<std::pair<int, QString>> values;
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        for (int i = 0; i < items->Count(); ++i) {
            const TParameterItem* item = items->GetItem(i);
            float value = item->Value();
            Cardinal bits = 0;
            std::memcpy(&bits, &value, 4);
            values.emplace_back(item->ParameterNumberID(), QString::number(bits, 16) + QLatin1Char(' ') + item->ValueInStr());
        }
        return values;
    }

    // Every answer the windows ask for: a box is answered as a user who takes no risk (No, else OK, else Cancel);
    // the editor shown with a file's faults is cancelled. The outcomes are checked where they count.
    void AnswerAsACarefulUser()
    {
        Dialogs.AnswerOthersWith({[](const TMessageDlgRequest& Request) {
                                      for (const auto& [button, result] :
                                           {std::pair{mbNo, mrNo}, std::pair{mbOK, mrOk}, std::pair{mbCancel, mrCancel}})
                                          if (Request.Buttons.Contains(button))
                                              return result;
                                      return mrOk;
                                  },
                                  nullptr, [](TCustomForm*) { return mrCancel; }});
    }
    void InWindow(const std::function<void(THARTGenericProfilePrgWForm*)>& Steps)
    {
        THARTGenericProfilePrgWForm* window = nullptr;
        InProgrammingWindow(Dialogs, window, [&] { Steps(window); });
    }
    void Click(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    static QByteArray Bytes(const QString& Path)
    {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Write(const QString& Name, const QByteArray& Content)
    {
        const QString path = Dir.filePath(Name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(Content);
        return path;
    }

    // The damaged copies of a file of the kind: cut short, one byte of a value in the middle of the data changed
    // into a letter, the name of an element (XML) or a key (the other kinds) changed.
    std::vector<std::pair<QString, QByteArray>> Damaged(const TKind& Kind, const QByteArray& Good, const TFileRead& Read)
    {
        std::vector<std::pair<QString, QByteArray>> copies;
        // Cut within a line: a CSV file cut at a line's end is a whole file of fewer lines (the kind has no count).
        qsizetype cut = Good.size() / 2;
        if (Good.at(cut - 1) == '\n')
            cut -= 3;
        copies.emplace_back(QStringLiteral("cut short"), Good.left(cut));
        // A numeric value in the middle of the values.
        std::vector<int> numeric;
        for (const auto& [number, text] : Read.Values)
            if (FileNumber(text, Read.Decimal) && !text.isEmpty())
                numeric.push_back(number);
        if (numeric.empty())
            return copies;
        const int middle = numeric[numeric.size() / 2];
        const QByteArray number = QByteArray::number(middle);
        const QByteArray paddedNumber = QString::asprintf("P%02d", middle).toLatin1();
        qsizetype at = -1;
        QByteArray renamed = Good;
        if (QLatin1String(Kind.Name) == QLatin1String("par")) {
            const qsizetype item = Good.indexOf("<Item ID=\"" + number + "\"");
            at = Good.indexOf("Value=\"", item) + 7;
            renamed.replace(item, 5, "<Itex");
        } else if (QLatin1String(Kind.Name) == QLatin1String("txt")) {
            const qsizetype line = Good.indexOf("\r\n" + paddedNumber + "_VALUE=");
            at = Good.indexOf('=', line) + 1;
            renamed.replace(line + 2 + paddedNumber.size(), 7, "_VALUX=");
        } else {
            const qsizetype line = Good.indexOf("\r\n" + paddedNumber);
            at = Good.indexOf("\r\n", line + 2) - 1;
            renamed.replace(Good.indexOf("Parameter Value"), 15, "Parameter Valux");
        }
        QByteArray changed = Good;
        changed[at] = 'x';
        copies.emplace_back(QStringLiteral("a byte of P%1 changed").arg(middle), changed);
        copies.emplace_back(QStringLiteral("a name changed"), renamed);
        return copies;
    }

    std::map<int, TDefinition> Definitions;
    TSimQelDevice* Qel = nullptr;
    TSimTM450Device* TM450 = nullptr;
    TOwnedPtr<TKLocalizerOnFly> Localizer;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

TEST_P(FileSweepE2ETest, EveryKindOfParameterFileReadsBackAsTheDeviceHeldIt)
{
    const TFamily& family = GetParam();
    // What the sweep reached: kind, then "saved"/"loaded" with language and locale, and the value sets.
    std::map<QString, std::set<QString>> reached;
    std::map<QString, int> fewestValues;
    AnswerAsACarefulUser();

    for (int k = 0; k < 3; ++k) {
        const TKind& kind = Kinds[k];
        for (int round = 0; round < 3; ++round) {
            const int set = round;
            const TLanguage& saveLanguage = Languages[round];
            const TProcessLocale& saveLocale = Locales[(round + k) % 3];
            const TLanguage& loadLanguage = Languages[(round + 1) % 3];
            const TProcessLocale& loadLocale = Locales[(round + k + 1) % 3];
            const QString where = QStringLiteral("%1 %2, %3 values, saved under %4/%5, loaded under %6/%7")
                                      .arg(QLatin1String(family.Name), QLatin1String(kind.Name),
                                           QLatin1String(ValueSets[set]), QLatin1String(saveLanguage.Code),
                                           QLatin1String(saveLocale.QtName), QLatin1String(loadLanguage.Code),
                                           QLatin1String(loadLocale.QtName));
            SCOPED_TRACE(where.toStdString());
            const QString file = Dir.filePath(QStringLiteral("sweep%1%2").arg(round).arg(QLatin1String(kind.Extension)));

            // Saved through the window's "Save to file...".
            SetDeviceValues(set);
            {
                ASSERT_TRUE(Localizer->SetCurrentLocale(saveLanguage.LocaleID));
                const TScopedProcessLocale locale(saveLocale);
                ASSERT_TRUE(locale.Set()) << saveLocale.Name << " is not installed";
                Dialogs.Clear();
                InWindow([&](THARTGenericProfilePrgWForm* Window) {
                    Dialogs.AnswerFile(file, kind.FilterIndex);
                    ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
                });
                ASSERT_TRUE(QFile::exists(file)) << Dialogs.MessageTexts().join('\n').toStdString();
            }
            const QByteArray good = Bytes(file);
            const TFileRead read = k == 0 ? ReadParFile(good)
                                 : k == 1 ? ReadTextFile(good, saveLocale.Decimal)
                                          : ReadCsvFile(good, saveLocale.Decimal);
            ASSERT_EQ(read.Fault, QString()) << good.toStdString();
            // The whole file against the device: its identity's texts and every value of it.
            if (k != 2) {
                TSimHartIdentity identity;
                WithSims([&] { identity = Qel ? Qel->Identity() : TM450->Identity(); });
                EXPECT_EQ(read.Tag.trimmed(), identity.Tag);
                EXPECT_EQ(read.Descriptor.trimmed(), identity.Descriptor);
                EXPECT_EQ(read.Message.trimmed(), identity.Message);
            }
            const int compared = CompareWithDevice(read, where);
            EXPECT_GE(compared, family.Floor) << good.toStdString();
            std::map<int, TExpected> expected;
            for (const auto& [number, text] : read.Values)
                if (const std::optional<TExpected> value = DeviceValue(number))
                    expected[number] = *value;
            fewestValues[kind.Name] = fewestValues.count(kind.Name) ? std::min(fewestValues[kind.Name], compared) : compared;
            reached[kind.Name].insert(QStringLiteral("saved under ") + QLatin1String(saveLanguage.Code));
            reached[kind.Name].insert(QStringLiteral("saved under ") + QLatin1String(saveLocale.QtName));
            reached[kind.Name].insert(QStringLiteral("values ") + QLatin1String(ValueSets[set]));

            // The device moves to other values; the file loads into the window under another language and
            // locale, its damaged copies first.
            SetDeviceValues((set + 1) % 3);
            ASSERT_TRUE(Localizer->SetCurrentLocale(loadLanguage.LocaleID));
            const TScopedProcessLocale locale(loadLocale);
            ASSERT_TRUE(locale.Set()) << loadLocale.Name << " is not installed";
            Dialogs.Clear();
            InWindow([&](THARTGenericProfilePrgWForm* Window) {
                const std::vector<std::pair<int, QString>> before = ListValues();
                for (const auto& [damage, content] : Damaged(kind, good, read)) {
                    SCOPED_TRACE(damage.toStdString());
                    const QString copy = Write(QStringLiteral("damaged") + QLatin1String(kind.Extension), content);
                    Dialogs.AnswerFile(copy);
                    ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
                    EXPECT_FALSE(Window->GetLastDevSettingsLoadFromFileIsOk()) << "loaded: " << content.right(80).toStdString();
                    EXPECT_EQ(ListValues(), before) << "the window's list changed";
                    reached[kind.Name].insert(QStringLiteral("refused ") + damage.left(damage.indexOf(QLatin1Char(' '))));
                }
                Dialogs.AnswerFile(file);
                ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
                EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk()) << Dialogs.MessageTexts().join('\n').toStdString();
                // What the window says it left out (held read-only at the user's level) keeps the device's value.
                auto* shown = dynamic_cast<THARTGenericPrgWForm*>(Window);
                ASSERT_NE(shown, nullptr);
                // The outcome names the file, and what it left out, once the window has settled the load.
                EXPECT_TRUE(shown->OutcomeLine()->text().contains(file)) << shown->OutcomeLine()->text().toStdString();
                const QString outcome = shown->OutcomeLine()->text().remove(file);
                static const QRegularExpression named(QStringLiteral("\\bP(\\d{2,})\\b"));
                std::map<int, TExpected> inWindow = expected;
                QStringList leftOut;
                for (auto match = named.globalMatch(outcome); match.hasNext();) {
                    const int number = match.next().captured(1).toInt();
                    if (inWindow.count(number)) {
                        inWindow.erase(number);
                        leftOut << QString::asprintf("P%02d", number);
                    }
                }
                EXPECT_LE(leftOut.size(), 8) << outcome.toStdString();
                if (!leftOut.isEmpty())
                    reached[kind.Name].insert(QStringLiteral("left out by the window: ") + leftOut.join(QStringLiteral(" ")));
                ListHoldsTheFile(read, inWindow, where + QStringLiteral(" in the window, outcome: ") + outcome);

            });
            reached[kind.Name].insert(QStringLiteral("loaded under ") + QLatin1String(loadLanguage.Code));
            reached[kind.Name].insert(QStringLiteral("loaded under ") + QLatin1String(loadLocale.QtName));

            // The stand-alone editor takes the same file with the same values.
            {
                TDev_HartGeneric* device = Device();
                TOwnedPtr<TDeviceParameterEditorForm> editor =
                    TM450 ? TOwnedPtr<TDeviceParameterEditorForm>(CreateOwned<TDevQelTM450ParameterEditorForm>(Net.get(), device))
                          : CreateOwned<TDeviceParameterEditorForm>(Net.get(), device);
                EXPECT_EQ(editor->LoadFromFile(false, file), 1) << Dialogs.MessageTexts().join('\n').toStdString();
                ListHoldsTheFile(read, expected, where + QStringLiteral(" in the editor"));
            }
            reached[kind.Name].insert(QStringLiteral("editor"));
        }
    }

    // What the sweep covered, and that it reached each of it.
    std::printf("FileSweep %s: identity texts: tag at its longest, descriptor empty, message at its longest%s\n", family.Name,
                TM450 ? "; P03 empty, outside ASCII, at its longest" : "");
    for (const TKind& kind : Kinds) {
        QStringList seen(reached[kind.Name].begin(), reached[kind.Name].end());
        std::printf("FileSweep %s %s: at least %d values a file; %s\n", family.Name, kind.Name, fewestValues[kind.Name],
                    qPrintable(seen.join(QStringLiteral(", "))));
        for (const char* what : {"saved under en", "saved under de", "saved under hu", "saved under C", "saved under de_DE",
                                 "saved under hu_HU", "loaded under en", "loaded under de", "loaded under hu",
                                 "loaded under C", "loaded under de_DE", "loaded under hu_HU", "values lowest",
                                 "values highest", "values many digits", "refused cut", "refused a", "editor"})
            EXPECT_TRUE(reached[kind.Name].count(QString::fromLatin1(what))) << kind.Name << " never " << what;
        EXPECT_GE(fewestValues[kind.Name], family.Floor) << kind.Name;
    }
}

// A linearisation table file as the test reads it: the pairs in the file's order, the units the file names.
struct TTableRead
{
    QString Fault;
    std::vector<std::pair<float, float>> Pairs;
};

TTableRead ReadLinFile(const QByteArray& Bytes)
{
    TTableRead read;
    QXmlStreamReader xml(Bytes);
    QChar decimal;
    int count = -1;
    QString crcText;
    bool data = false;
    std::vector<std::pair<QString, QString>> texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("LocalSettings"))
            decimal = CharAt(xml.attributes().value(QLatin1String("DecimalSeparator")).toString(), 0);
        else if (name == QLatin1String("Record_Number"))
            count = xml.readElementText().toInt();
        else if (name == QLatin1String("CRC_Checksum"))
            crcText = xml.readElementText();
        else if (name == QLatin1String("VMT_Data"))
            data = true;
        else if (data && name == QLatin1String("Item"))
            texts.emplace_back(xml.attributes().value(QLatin1String("InputValue")).toString(),
                               xml.attributes().value(QLatin1String("OutputValue")).toString());
        else if (data)
            read.Fault = QStringLiteral("an entry of the data is no item: ") + name;
    }
    if (xml.hasError())
        return read.Fault = QStringLiteral("not well-formed: ") + xml.errorString(), read;
    for (const auto& [input, output] : texts) {
        const std::optional<float> in = FileNumber(input, decimal), out = FileNumber(output, decimal);
        if (!in || !out)
            return read.Fault = QStringLiteral("a pair does not read: %1 %2").arg(input, output), read;
        read.Pairs.emplace_back(*in, *out);
    }
    if (read.Fault.isEmpty() && count != int(read.Pairs.size()))
        read.Fault = QStringLiteral("the count says %1, the data holds %2").arg(count).arg(read.Pairs.size());
    return read;
}

TTableRead ReadTableCsvFile(const QByteArray& Bytes, QChar Decimal)
{
    TTableRead read;
    const QString text = QString::fromUtf8(Bytes);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    else
        return read.Fault = QStringLiteral("the last line does not end"), read;
    static const QRegularExpression header(QStringLiteral("^Source \\[[^\\]]*\\];Output \\[[^\\]]*\\]$"));
    if (lines.isEmpty() || !header.match(lines[0]).hasMatch())
        return read.Fault = QStringLiteral("no header"), read;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(';'));
        const std::optional<float> in = FileNumber(fields.value(0), Decimal), out = FileNumber(fields.value(1), Decimal);
        if (fields.size() != 2 || !in || !out)
            return read.Fault = QStringLiteral("line %1 is no pair: %2").arg(i + 1).arg(lines[i]), read;
        read.Pairs.emplace_back(*in, *out);
    }
    return read;
}

// The pairs of a set: one pair, the table full, and pairs of more digits than the window shows.
std::vector<TSimQelPair> PairsOfSet(int Set, int Capacity)
{
    std::vector<TSimQelPair> pairs;
    const int count = Set == 0 ? 1 : Set == 1 ? Capacity : 7;
    for (int i = 0; i < count; ++i) {
        if (Set == 0)
            pairs.push_back({0.0F, 99999.5F});
        else if (Set == 1)
            pairs.push_back({Single(i * 3000), Single(i * 31000.25)});
        else
            pairs.push_back({Single(0.0123457 + i * 1.7320508), Single(3.14159265 * (i + 1) * (i + 1))});
    }
    return pairs;
}

// The linearisation table of the families whose window holds it in a table frame of its own (the TM450's
// travels in its parameter files).
class FileSweepTableE2ETest : public FileSweepE2ETest
{
protected:
    // The window's table page brought up and the device's table got with "Get"; Steps run with its frame.
    void InTableFrame(const std::function<void(TVMT_Frame*)>& Steps)
    {
        InWindow([&](THARTGenericProfilePrgWForm* Window) {
            auto* frame = Window->findChild<TVMT_Frame*>();
            ASSERT_NE(frame, nullptr);
            ShowPageOf(frame);
            ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_LekerGomb"))));
            Steps(frame);
        });
    }
};

TEST_P(FileSweepTableE2ETest, EveryKindOfTableFileReadsBackAsTheDeviceHeldIt)
{
    const TFamily& family = GetParam();
    ASSERT_NE(Qel, nullptr);
    AnswerAsACarefulUser();
    const TKind tableKinds[] = {{"lin", 1, ".lin"}, {"csv", 2, ".csv"}};
    std::map<QString, std::set<QString>> reached;
    int capacity = 0;
    WithSims([&] { capacity = Qel->Linearisation().Capacity; });
    const auto pairsShown = [this] {
        std::vector<std::pair<float, float>> pairs;
        auto* engine = dynamic_cast<THART_QelGeneric*>(Device()->DeviceHARTEngine());
        if (TVMTHolder* table = engine ? engine->VMT_Table() : nullptr)
            for (int i = 0; i < table->TableSize(); ++i)
                pairs.emplace_back(table->Items(i)->InputValue(), table->Items(i)->OutputValue());
        return pairs;
    };
    for (int k = 0; k < 2; ++k) {
        const TKind& kind = tableKinds[k];
        for (int round = 0; round < 3; ++round) {
            const TLanguage& saveLanguage = Languages[round];
            const TProcessLocale& saveLocale = Locales[(round + k) % 3];
            const TLanguage& loadLanguage = Languages[(round + 1) % 3];
            const TProcessLocale& loadLocale = Locales[(round + k + 1) % 3];
            SCOPED_TRACE(QStringLiteral("%1 %2, %3 pairs, saved under %4/%5, loaded under %6/%7")
                             .arg(QLatin1String(family.Name), QLatin1String(kind.Name), QLatin1String(ValueSets[round]),
                                  QLatin1String(saveLanguage.Code), QLatin1String(saveLocale.QtName),
                                  QLatin1String(loadLanguage.Code), QLatin1String(loadLocale.QtName))
                             .toStdString());
            const std::vector<TSimQelPair> held = PairsOfSet(round, capacity);
            WithSims([&] { Qel->Linearisation().Pairs = held; });
            const QString file = Dir.filePath(QStringLiteral("table%1%2").arg(round).arg(QLatin1String(kind.Extension)));
            {
                ASSERT_TRUE(Localizer->SetCurrentLocale(saveLanguage.LocaleID));
                const TScopedProcessLocale locale(saveLocale);
                Dialogs.Clear();
                InTableFrame([&](TVMT_Frame* frame) {
                    Dialogs.AnswerFile(file, kind.FilterIndex);
                    ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_MentesGomb"))));
                });
                ASSERT_TRUE(QFile::exists(file)) << Dialogs.MessageTexts().join('\n').toStdString();
            }
            const QByteArray good = Bytes(file);
            const TTableRead read = k == 0 ? ReadLinFile(good) : ReadTableCsvFile(good, saveLocale.Decimal);
            ASSERT_EQ(read.Fault, QString()) << good.toStdString();
            ASSERT_EQ(read.Pairs.size(), held.size()) << good.toStdString();
            for (size_t i = 0; i < held.size(); ++i) {
                EXPECT_EQ(read.Pairs[i].first, held[i].Input) << "pair " << i << "\n" << good.toStdString();
                EXPECT_EQ(read.Pairs[i].second, held[i].Output) << "pair " << i << "\n" << good.toStdString();
            }
            reached[kind.Name].insert(QStringLiteral("saved under ") + QLatin1String(saveLanguage.Code));
            reached[kind.Name].insert(QStringLiteral("saved under ") + QLatin1String(saveLocale.QtName));
            reached[kind.Name].insert(QStringLiteral("pairs ") + QLatin1String(ValueSets[round]));

            // The device moves to another table; the file and its damaged copies load into the window.
            WithSims([&] { Qel->Linearisation().Pairs = PairsOfSet((round + 1) % 3, capacity); });
            ASSERT_TRUE(Localizer->SetCurrentLocale(loadLanguage.LocaleID));
            const TScopedProcessLocale locale(loadLocale);
            Dialogs.Clear();
            InTableFrame([&](TVMT_Frame* frame) {
                const auto before = pairsShown();
                const qsizetype middle = good.indexOf(k == 0 ? QByteArray("<Item ") : QByteArray("\r\n"), good.size() / 2);
                QByteArray changed = good, renamed = good;
                // A table's CSV carries no count: cut at a line's end it is a whole table of fewer pairs. Cut within
                // its last number, its last line still reads as a pair, of another number; its missing line end is
                // what tells it cut.
                const qsizetype cut = k == 0 ? good.size() / 2 : good.size() - 3;
                changed[k == 0 ? good.indexOf("OutputValue=\"", middle) + 13 : middle + 2] = 'x';
                if (k == 0)
                    renamed.replace(middle, 5, "<Itex");
                else
                    renamed.replace(0, 6, "Sourcx");
                for (const auto& [damage, content] :
                     {std::pair{QStringLiteral("cut short"), good.left(cut)},
                      std::pair{QStringLiteral("a byte changed"), changed}, std::pair{QStringLiteral("a name changed"), renamed}}) {
                    SCOPED_TRACE(damage.toStdString());
                    const QString copy = Write(QStringLiteral("damaged") + QLatin1String(kind.Extension), content);
                    Dialogs.AnswerFile(copy);
                    ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_BetoltGomb"))));
                    EXPECT_EQ(pairsShown(), before) << "the window's table changed";
                    // The refusal names the file, in the language chosen; a cut one says it is cut.
                    EXPECT_FALSE(Dialogs.MessageTexts().filter(copy).isEmpty())
                        << Dialogs.MessageTexts().join('\n').toStdString();
                    if (damage == QStringLiteral("cut short")) {
                        EXPECT_FALSE(
                            Dialogs.MessageTexts().filter(FileProblemLine(copy, TFileProblem::CutShort)).isEmpty())
                            << Dialogs.MessageTexts().join('\n').toStdString();
                    }
                    Dialogs.Clear();
                    reached[kind.Name].insert(QStringLiteral("refused ") + damage);
                }
                Dialogs.AnswerFile(file);
                ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_BetoltGomb"))));
                const auto shown = pairsShown();
                ASSERT_EQ(shown.size(), held.size()) << Dialogs.MessageTexts().join('\n').toStdString();
                for (size_t i = 0; i < held.size(); ++i)
                    EXPECT_TRUE(shown[i].first == held[i].Input && shown[i].second == held[i].Output) << "pair " << i;
            });
            reached[kind.Name].insert(QStringLiteral("loaded under ") + QLatin1String(loadLanguage.Code));
            reached[kind.Name].insert(QStringLiteral("loaded under ") + QLatin1String(loadLocale.QtName));
        }
    }
    for (const TKind& kind : tableKinds) {
        QStringList seen(reached[kind.Name].begin(), reached[kind.Name].end());
        std::printf("FileSweep %s table %s: %s\n", family.Name, kind.Name, qPrintable(seen.join(QStringLiteral(", "))));
        for (const char* what : {"saved under en", "saved under de", "saved under hu", "saved under C", "saved under de_DE",
                                 "saved under hu_HU", "loaded under en", "loaded under de", "loaded under hu",
                                 "loaded under C", "loaded under de_DE", "loaded under hu_HU", "pairs lowest",
                                 "pairs highest", "pairs many digits", "refused cut short", "refused a byte changed",
                                 "refused a name changed"})
            EXPECT_TRUE(reached[kind.Name].count(QString::fromLatin1(what))) << kind.Name << " never " << what;
    }
}

// The threshold settings file (".ths") of the Y320 family: what the window wrote, read by the test alone. The file
// carries its data Base64-encoded under a checksum over every attribute value and text below its root (the CRC
// element empty, the encoded lines joined by CR LF), UTF-16 code units least significant byte first.
struct TThresholdFileRead
{
    QString Fault;
    // The descriptor and its user set as the simulated device names its fields ("user.mid.ad").
    std::map<QString, QString> Fields;
    QString Version, DeviceId;
    Cardinal Crc = 0, Computed = 0;
    QByteArray Payload; // the decoded data
};

// The checksum of the document as the format takes it, the CRC element's text left out.
Cardinal ThresholdFileChecksum(const QByteArray& Bytes)
{
    QXmlStreamReader xml(Bytes);
    Cardinal crc = 0xFFFFFFFFu;
    const auto feed = [&crc](const QString& Text) {
        QByteArray bytes;
        for (const QChar c : Text)
            bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        crc = CrcFeed(crc, bytes);
    };
    QStringList path;
    std::vector<bool> hasChild;
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!hasChild.empty())
                hasChild.back() = true;
            path << xml.name().toString();
            hasChild.push_back(false);
            text.clear();
            if (path.size() > 1)
                for (const QXmlStreamAttribute& a : xml.attributes())
                    feed(a.value().toString());
        } else if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // A text-only element below the root; the encoded lines end with CR LF as they were written.
            if (path.size() > 1 && !hasChild.back() && !text.isEmpty() && path.last() != QLatin1String("CRC"))
                feed(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
            path.removeLast();
            hasChild.pop_back();
            text.clear();
        }
    }
    return ~crc;
}

TThresholdFileRead ReadThresholdFile(const QByteArray& Bytes)
{
    TThresholdFileRead read;
    QXmlStreamReader xml(Bytes);
    QString encoded, crcText;
    bool isEncoded = false;
    QStringList path;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path << xml.name().toString();
            const QString at = path.join(QLatin1Char('/'));
            if (at == QLatin1String("ThresholdCurveDSettingsDataBlock/Header/VersionInfo"))
                read.Version = xml.readElementText(), path.removeLast();
            else if (at == QLatin1String("ThresholdCurveDSettingsDataBlock/Header/CRC"))
                crcText = xml.readElementText(), path.removeLast();
            else if (at == QLatin1String("ThresholdCurveDSettingsDataBlock/Header/Device"))
                read.DeviceId = xml.attributes().value(QLatin1String("Id")).toString();
            else if (at == QLatin1String("ThresholdCurveDSettingsDataBlock/Header/Encoded"))
                isEncoded = xml.attributes().value(QLatin1String("Encoded")) == QLatin1String("true");
            else if (at == QLatin1String("ThresholdCurveDSettingsDataBlock/THCDSRoot"))
                encoded = xml.readElementText(), path.removeLast();
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    if (xml.hasError())
        return read.Fault = QStringLiteral("not well-formed: ") + xml.errorString(), read;
    bool ok = false;
    read.Crc = crcText.toUInt(&ok, 16);
    read.Computed = ThresholdFileChecksum(Bytes);
    if (!ok || crcText.size() != 8 || read.Crc != read.Computed)
        return read.Fault = QStringLiteral("the checksum %1 is not the file's (%2)").arg(crcText).arg(read.Computed, 8, 16, QLatin1Char('0')), read;
    if (!isEncoded)
        return read.Fault = QStringLiteral("the data is not encoded"), read;
    const QStringList lines = encoded.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (QString(line).remove(QLatin1Char('\r')).size() > 76)
            return read.Fault = QStringLiteral("an encoded line is longer than 76 characters"), read;
    const auto decoded = QByteArray::fromBase64Encoding(
        QString(encoded).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return read.Fault = QStringLiteral("the data does not decode"), read;
    read.Payload = *decoded;

    // The data: the descriptor with its one set, the user's, and the set's points.
    QXmlStreamReader data(read.Payload);
    path.clear();
    int dataCount = -1, sets = 0;
    std::map<QString, int> recordNumbers, items;
    const auto number = [&read](const QXmlStreamAttributes& A, const char* Name) {
        const std::optional<float> value = FileNumber(A.value(QLatin1String(Name)).toString(), QLatin1Char('.'));
        if (!value)
            read.Fault = QStringLiteral("%1 is no number: %2").arg(QLatin1String(Name), A.value(QLatin1String(Name)));
        return QString::number(double(value.value_or(0)), 'g', 9);
    };
    const auto whole = [&read](const QXmlStreamAttributes& A, const char* Name) {
        bool ok = false;
        const uint value = A.value(QLatin1String(Name)).toUInt(&ok);
        if (!ok)
            read.Fault = QStringLiteral("%1 is no whole number: %2").arg(QLatin1String(Name), A.value(QLatin1String(Name)));
        return QString::number(value);
    };
    const auto flag = [](const QXmlStreamAttributes& A, const char* Name) {
        return A.value(QLatin1String(Name)) == QLatin1String("true") ? QStringLiteral("1") : QStringLiteral("0");
    };
    while (!data.atEnd()) {
        if (data.readNext() == QXmlStreamReader::EndElement) {
            path.removeLast();
            continue;
        }
        if (data.tokenType() != QXmlStreamReader::StartElement)
            continue;
        const QString parent = path.value(path.size() - 1);
        path << data.name().toString();
        const QString name = path.last();
        const QXmlStreamAttributes a = data.attributes();
        if (path.size() == 1 && name != QLatin1String("THCDSRoot"))
            read.Fault = QStringLiteral("the data's root is ") + name;
        else if (name == QLatin1String("ThresholdCurveDescriptorSettings"))
            dataCount = a.value(QLatin1String("DataCount")).toInt();
        else if (name == QLatin1String("ThCDSettingsData")) {
            read.Fields[QStringLiteral("user.unit")] = whole(a, "DistUnitCode");
            read.Fields[QStringLiteral("user.inited")] = whole(a, "InitedValue");
            read.Fields[QStringLiteral("user.txpeak")] = whole(a, "TxPkAmplitude");
            read.Fields[QStringLiteral("user.gain")] = whole(a, "Gain");
            read.Fields[QStringLiteral("user.fix")] = whole(a, "Fix");
        } else if (parent == QLatin1String("ThCDSettingsData")) {
            ++sets;
            if (name != QLatin1String("UserSettingsSet"))
                read.Fault = QStringLiteral("a set other than the user's: ") + name;
            read.Fields[QStringLiteral("user.enabled")] = flag(a, "Enabled");
            for (int k = 1; k <= 4; ++k)
                read.Fields[QStringLiteral("user.multiplier%1").arg(k)] =
                    number(a, QStringLiteral("GainMultipliers%1").arg(k).toLatin1().constData());
            read.Fields[QStringLiteral("user.autowidthrel")] = whole(a, "Aut_width_rel");
            read.Fields[QStringLiteral("user.autoheightrel")] = whole(a, "Aut_height_rel");
            read.Fields[QStringLiteral("user.autowidthabs")] = number(a, "Aut_width_abs");
            read.Fields[QStringLiteral("user.autoheightabs")] = whole(a, "Aut_height_abs");
        } else if (name == QLatin1String("MainThresholdSettings") || name == QLatin1String("MaskThresholdSettings")) {
            recordNumbers[name] = a.value(QLatin1String("RecordNumber")).toInt();
        } else if (parent == QLatin1String("ItemsData")) {
            const QString settings = path.value(path.size() - 3);
            ++items[settings];
            if (name != QLatin1String("Item"))
                read.Fault = QStringLiteral("an entry of the points is no item: ") + name;
            static const char* const points[] = {"start.", "mid.", "end.", "mask1.", "mask2.", "mask3.", "mask4."};
            const int id = a.value(QLatin1String("TSItemID")).toInt();
            if (id < 1 || id > 7 || (id <= 3) != (settings == QLatin1String("MainThresholdSettings")))
                read.Fault = QStringLiteral("a point of no place: %1 in %2").arg(id).arg(settings);
            const QString key = QStringLiteral("user.") + QLatin1String(points[std::clamp(id, 1, 7) - 1]);
            read.Fields[key + QStringLiteral("distance")] = number(a, "DistValue");
            read.Fields[key + QStringLiteral("ad")] = whole(a, "DevADCValue");
            if (id > 3)
                read.Fields[key + QStringLiteral("width")] = number(a, "DistWidthValue");
        }
    }
    if (data.hasError() && read.Fault.isEmpty())
        read.Fault = QStringLiteral("the data is not well-formed: ") + data.errorString();
    if (read.Fault.isEmpty() && (dataCount != 1 || sets != 1))
        read.Fault = QStringLiteral("the count says %1 sets, the data holds %2").arg(dataCount).arg(sets);
    for (const auto& [settings, count] : recordNumbers)
        if (read.Fault.isEmpty() && items[settings] != count)
            read.Fault = QStringLiteral("%1 says %2 points and holds %3").arg(settings).arg(count).arg(items[settings]);
    return read;
}

// The 95 bytes of a threshold descriptor page as the device holds them (little-endian): the distance unit, the
// initialisation, set enabled, fix, transmit peak and gain words, four gain multipliers, the automatic width and
// height, three points of the main line (distance, A/D value) and four masks (distance, A/D value, width).
struct TThresholdSet
{
    Byte Unit;
    Word Inited, Enabled, Fix, TxPeak, Gain;
    float Multipliers[4];
    Word WidthRel, HeightRel;
    float WidthAbs;
    Word HeightAbs;
    std::pair<float, Word> Main[3];
    struct
    {
        float Distance;
        Word AD;
        float Width;
    } Masks[4];

    QByteArray Page() const
    {
        QByteArray page;
        const auto word = [&page](Word Value) { page.append(char(Value & 0xFF)).append(char(Value >> 8)); };
        const auto single = [&page](float Value) {
            quint32 bits = 0;
            std::memcpy(&bits, &Value, 4);
            for (int i = 0; i < 4; ++i)
                page.append(char(bits >> (8 * i) & 0xFF));
        };
        page.append(char(Unit));
        for (const Word w : {Inited, Enabled, Fix, TxPeak, Gain})
            word(w);
        for (const float m : Multipliers)
            single(m);
        word(WidthRel);
        word(HeightRel);
        single(WidthAbs);
        word(HeightAbs);
        for (const auto& [distance, ad] : Main)
            single(distance), word(ad);
        for (const auto& mask : Masks)
            single(mask.Distance), word(mask.AD), single(mask.Width);
        return page;
    }
};

// The sets: each number at the lowest the device takes, at the highest, and with more digits than the window shows. A
// gain multiplier is taken up to 20 above its nominal value (1, 2.111, 4.4, 8.927): the highest are the singles just
// below. A mask within another as high goes (the device's rule): the highest masks stand apart.
const TThresholdSet ThresholdSets[] = {
    {45, 1, 0, 0, 0, 0, {0.001F, 0.001F, 0.001F, 0.001F}, 0, 0, 0.0F, 0,
     {{0.0F, 0}, {0.0F, 0}, {0.0F, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {45, 7, 1, 65535, 65535, 3, {21.0F, 22.109375F, 24.375F, 28.921875F}, 65535, 65535, 250.0F, 65535,
     {{249.5F, 4095}, {249.75F, 4095}, {250.0F, 4095}}, {{200, 4095, 10}, {220, 4095, 10}, {240, 4095, 10}, {250, 4095, 10}}},
    {45, 3, 1, 1, 1234, 2, {1.23456789F, 2.71828183F, 4.44444444F, 9.87654321F}, 123, 4567, 0.123456789F, 89,
     {{0.333333343F, 1234}, {3.14159274F, 567}, {7.77777767F, 89}},
     {{0.876543212F, 2001, 0.111111112F}, {1.41421354F, 3000, 0.2F}, {2.23606798F, 1, 1.73205078F}, {0, 0, 0}}},
};

class FileSweepThresholdE2ETest : public FileSweepE2ETest
{
protected:
    // The user set of the simulated device's descriptor, field by field.
    std::map<QString, QString> DeviceThresholds()
    {
        std::map<QString, QString> fields;
        WithSims([&] {
            for (const auto& [key, value] : static_cast<TSimQelY320Device*>(Qel)->ThresholdDescriptorFields())
                if (key.startsWith(QLatin1String("user.")))
                    fields[key] = value;
        });
        return fields;
    }
    // The window's descriptor (its driver's) as the same fields, beside what its two lists show.
    static std::map<QString, QString> WindowThresholds(TQelY320FamilyPrgWForm* Window)
    {
        std::map<QString, QString> shown;
        const TBaseThresholdCurveDescriptorSettings* d =
            Window->Y320Driver() ? Window->Y320Driver()->ThresholdCurveDescriptorSettings() : nullptr;
        if (!d)
            return shown;
        const TTHSettingsType* set = d->UserSettingsSet();
        const auto single = [](double Value) { return QString::number(double(float(Value)), 'g', 9); };
        shown[QStringLiteral("user.unit")] = QString::number(d->DistanceUnitCode());
        shown[QStringLiteral("user.inited")] = QString::number(d->InitedValue());
        shown[QStringLiteral("user.txpeak")] = QString::number(d->TxPkAmplitude());
        shown[QStringLiteral("user.gain")] = QString::number(d->Gain());
        shown[QStringLiteral("user.fix")] = QString::number(d->Fix());
        shown[QStringLiteral("user.enabled")] = QString::number(int(set->Enabled()));
        const double multipliers[4] = {set->GainMultipliers1(), set->GainMultipliers2(), set->GainMultipliers3(),
                                       set->GainMultipliers4()};
        for (int k = 0; k < 4; ++k)
            shown[QStringLiteral("user.multiplier%1").arg(k + 1)] = single(multipliers[k]);
        shown[QStringLiteral("user.autowidthrel")] = QString::number(set->Aut_width_rel());
        shown[QStringLiteral("user.autoheightrel")] = QString::number(set->Aut_height_rel());
        shown[QStringLiteral("user.autowidthabs")] = single(set->Aut_width_abs());
        shown[QStringLiteral("user.autoheightabs")] = QString::number(set->Aut_height_abs());
        static const char* const points[] = {"start.", "mid.", "end.", "mask1.", "mask2.", "mask3.", "mask4."};
        for (const TThresholdSettings* settings : {set->MainThresholdSettings(), set->MaskThresholdSettings()}) {
            const TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
            for (int i = 0; i < items->Count(); ++i) {
                const TThresholdSettingsItem* p = items->GetItem(i);
                const QString key = QStringLiteral("user.") + QLatin1String(points[std::clamp(p->TSItemID(), 1, 7) - 1]);
                shown[key + QStringLiteral("distance")] = single(p->DistValue());
                shown[key + QStringLiteral("ad")] = QString::number(p->DevADCValue());
                if (p->TSItemID() > 3)
                    shown[key + QStringLiteral("width")] = single(p->DistWidthValue());
            }
        }
        for (TThresholdSettingsListView* list : {Window->MainThresholdSettingsLV(), Window->MaskThresholdSettingsLV()})
            for (int r = 0; r < list->ItemsCount(); ++r) {
                const TListRow row = list->FetchRow(r);
                const char* name = list == Window->MainThresholdSettingsLV() ? "main" : "mask";
                shown[QStringLiteral("%1 row %2").arg(QLatin1String(name)).arg(r)] =
                    (QStringList{row.Caption} + row.SubItems).join(QStringLiteral(" | "));
            }
        return shown;
    }
    // Only the fields the device holds, of what the window holds and shows.
    static std::map<QString, QString> Held(std::map<QString, QString> Fields)
    {
        std::erase_if(Fields, [](const auto& Field) { return !Field.first.startsWith(QLatin1String("user.")); });
        return Fields;
    }
    // The window's threshold page with the device's threshold settings read; Steps run with the window.
    void InThresholdPage(const std::function<void(TQelY320FamilyPrgWForm*)>& Steps)
    {
        InWindow([&](THARTGenericProfilePrgWForm* Shown) {
            auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(Shown);
            ASSERT_NE(window, nullptr);
            ShowPageOf(window->MainThresholdSettingsLV());
            ASSERT_NO_FATAL_FAILURE(ClickThreshold(window, "RefreshThresholdSettingsGomb"));
            Steps(window);
        });
    }
    void ClickThreshold(TQelY320FamilyPrgWForm* Window, const char* Button)
    {
        auto* button = Window->findChild<QAbstractButton*>(QString::fromLatin1(Button));
        ASSERT_NE(button, nullptr) << Button;
        ShowPageOf(button);
        ASSERT_TRUE(button->isEnabled()) << Button;
        ASSERT_NO_FATAL_FAILURE(Click(button));
    }

    // The damaged copies: cut short, a character of the encoded data in its middle changed, and a point's element
    // renamed in the data with the checksum made right again, so that only the reading of the data can tell.
    static std::vector<std::pair<QString, QByteArray>> DamagedThresholdFiles(const QByteArray& Good, const QByteArray& Payload)
    {
        std::vector<std::pair<QString, QByteArray>> copies;
        copies.emplace_back(QStringLiteral("cut short"), Good.left(Good.size() / 2));
        const qsizetype from = Good.indexOf("<THCDSRoot>") + 11, to = Good.indexOf("</THCDSRoot>");
        QByteArray changed = Good;
        qsizetype middle = (from + to) / 2;
        while (!std::isalnum(static_cast<unsigned char>(changed[middle])))
            ++middle;
        changed[middle] = changed[middle] == 'A' ? 'B' : 'A';
        copies.emplace_back(QStringLiteral("a byte changed"), changed);
        // The mid point's element renamed, start and end tags alike.
        QByteArray payload = Payload;
        const qsizetype item = payload.indexOf("<Item ", payload.indexOf("TSItemID=\"1\""));
        const qsizetype end = payload.indexOf("</Item>", item);
        payload.replace(end, 7, "</Itex>").replace(item, 6, "<Itex ");
        QByteArray lines;
        const QByteArray base64 = payload.toBase64();
        for (qsizetype i = 0; i < base64.size(); i += 76)
            lines += (i ? "\r\n" : "") + base64.mid(i, 76);
        QByteArray renamed = Good.left(from) + lines + Good.mid(to);
        const qsizetype crc = renamed.indexOf("<CRC>") + 5;
        renamed.replace(crc, 8, QByteArray::number(ThresholdFileChecksum(renamed), 16).rightJustified(8, '0').toUpper());
        copies.emplace_back(QStringLiteral("a name changed"), renamed);
        return copies;
    }
};

TEST_P(FileSweepThresholdE2ETest, TheThresholdFileReadsBackAsTheDeviceHeldIt)
{
    const TFamily& family = GetParam();
    ASSERT_NE(dynamic_cast<TSimQelY320Device*>(Qel), nullptr);
    AnswerAsACarefulUser();
    std::set<QString> reached;
    for (int round = 0; round < 3; ++round) {
        const TLanguage& saveLanguage = Languages[round];
        const TProcessLocale& saveLocale = Locales[round];
        const TLanguage& loadLanguage = Languages[(round + 1) % 3];
        const TProcessLocale& loadLocale = Locales[(round + 2) % 3];
        SCOPED_TRACE(QStringLiteral("%1 ths, %2 values, saved under %3/%4, loaded under %5/%6")
                         .arg(QLatin1String(family.Name), QLatin1String(ValueSets[round]), QLatin1String(saveLanguage.Code),
                              QLatin1String(saveLocale.QtName), QLatin1String(loadLanguage.Code),
                              QLatin1String(loadLocale.QtName))
                         .toStdString());
        WithSims([&] { static_cast<TSimQelY320Device*>(Qel)->DescriptorPage(0) = ThresholdSets[round].Page(); });
        const std::map<QString, QString> held = DeviceThresholds();
        const QString file = Dir.filePath(QStringLiteral("thresholds%1.ths").arg(round));
        {
            ASSERT_TRUE(Localizer->SetCurrentLocale(saveLanguage.LocaleID));
            const TScopedProcessLocale locale(saveLocale);
            ASSERT_TRUE(locale.Set()) << saveLocale.Name << " is not installed";
            Dialogs.Clear();
            InThresholdPage([&](TQelY320FamilyPrgWForm* Window) {
                EXPECT_EQ(Held(WindowThresholds(Window)), held) << "read from the device";
                Dialogs.AnswerFile(file);
                ASSERT_NO_FATAL_FAILURE(ClickThreshold(Window, "SaveThresholdSettingsToFileGomb"));
            });
            ASSERT_TRUE(QFile::exists(file)) << Dialogs.MessageTexts().join('\n').toStdString();
        }
        const QByteArray good = Bytes(file);
        const TThresholdFileRead read = ReadThresholdFile(good);
        ASSERT_EQ(read.Fault, QString()) << good.toStdString();
        EXPECT_EQ(read.Version, QStringLiteral("1.2.0"));
        EXPECT_EQ(read.DeviceId, QString::number(family.DeviceId));
        EXPECT_EQ(read.Fields, held) << read.Payload.toStdString();
        reached.insert(QStringLiteral("saved under ") + QLatin1String(saveLanguage.Code));
        reached.insert(QStringLiteral("saved under ") + QLatin1String(saveLocale.QtName));
        reached.insert(QStringLiteral("values ") + QLatin1String(ValueSets[round]));

        // The device moves to the next set; the damaged copies are refused, saying why, and the file loads, and is
        // sent back to the device whole.
        WithSims([&] { static_cast<TSimQelY320Device*>(Qel)->DescriptorPage(0) = ThresholdSets[(round + 1) % 3].Page(); });
        const std::map<QString, QString> moved = DeviceThresholds();
        ASSERT_TRUE(Localizer->SetCurrentLocale(loadLanguage.LocaleID));
        const TScopedProcessLocale locale(loadLocale);
        ASSERT_TRUE(locale.Set()) << loadLocale.Name << " is not installed";
        Dialogs.Clear();
        InThresholdPage([&](TQelY320FamilyPrgWForm* Window) {
            const std::map<QString, QString> before = WindowThresholds(Window);
            EXPECT_EQ(Held(before), moved) << "read from the device";
            const std::map<QString, TFileProblem> reasons = {{QStringLiteral("cut short"), TFileProblem::CutShort},
                                                             {QStringLiteral("a byte changed"), TFileProblem::Checksum},
                                                             {QStringLiteral("a name changed"), TFileProblem::Damaged}};
            for (const auto& [damage, content] : DamagedThresholdFiles(good, read.Payload)) {
                SCOPED_TRACE(damage.toStdString());
                const QString copy = Write(QStringLiteral("damaged.ths"), content);
                Dialogs.Clear();
                Dialogs.AnswerFile(copy);
                ASSERT_NO_FATAL_FAILURE(ClickThreshold(Window, "LoadThresholdSettingsFromFileGomb"));
                EXPECT_EQ(WindowThresholds(Window), before) << "the window's threshold settings changed";
                EXPECT_FALSE(Dialogs.MessageTexts().filter(FileProblemLine(copy, reasons.at(damage))).isEmpty())
                    << Dialogs.MessageTexts().join('\n').toStdString();
                reached.insert(QStringLiteral("refused ") + damage);
            }
            Dialogs.Clear();
            Dialogs.AnswerFile(file);
            ASSERT_NO_FATAL_FAILURE(ClickThreshold(Window, "LoadThresholdSettingsFromFileGomb"));
            EXPECT_EQ(Held(WindowThresholds(Window)), held) << Dialogs.MessageTexts().join('\n').toStdString();
            EXPECT_NE(WindowThresholds(Window), before) << "the lists show the file's points";
            Dialogs.AnswerMessage(mrYes);
            ASSERT_NO_FATAL_FAILURE(ClickThreshold(Window, "SendThresholdSettingsGomb"));
        });
        EXPECT_EQ(DeviceThresholds(), held) << "the file's settings sent";
        reached.insert(QStringLiteral("loaded under ") + QLatin1String(loadLanguage.Code));
        reached.insert(QStringLiteral("loaded under ") + QLatin1String(loadLocale.QtName));
    }
    QStringList seen(reached.begin(), reached.end());
    std::printf("FileSweep %s ths: %s\n", family.Name, qPrintable(seen.join(QStringLiteral(", "))));
    for (const char* what : {"saved under en", "saved under de", "saved under hu", "saved under C", "saved under de_DE",
                             "saved under hu_HU", "loaded under en", "loaded under de", "loaded under hu", "loaded under C",
                             "loaded under de_DE", "loaded under hu_HU", "values lowest", "values highest",
                             "values many digits", "refused cut short", "refused a byte changed", "refused a name changed"})
        EXPECT_TRUE(reached.count(QString::fromLatin1(what))) << "ths never " << what;
}

INSTANTIATE_TEST_SUITE_P(Families, FileSweepE2ETest,
                         ::testing::Values(TFamily{"ln330", 0x000331, "DevQelLN330_ParameterList", 30},
                                           TFamily{"lp330", 0x000332, "DevQelLP330_ParameterList", 30},
                                           TFamily{"y310", 0x000310, "DevQelY310_ParameterList", 20},
                                           TFamily{"y320", 0x000320, "DevQelY320_ParameterList", 30},
                                           TFamily{"yk320", 0x000321, "DevQelY320_ParameterList", 30},
                                           TFamily{"tm450", 0x000450, "DevQelTM450_ParameterList", 10}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Families, FileSweepTableE2ETest,
                         ::testing::Values(TFamily{"ln330", 0x000331, "DevQelLN330_ParameterList", 0},
                                           TFamily{"lp330", 0x000332, "DevQelLP330_ParameterList", 0},
                                           TFamily{"y310", 0x000310, "DevQelY310_ParameterList", 0},
                                           TFamily{"y320", 0x000320, "DevQelY320_ParameterList", 0},
                                           TFamily{"yk320", 0x000321, "DevQelY320_ParameterList", 0}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(Families, FileSweepThresholdE2ETest,
                         ::testing::Values(TFamily{"y320", 0x000320, "DevQelY320_ParameterList", 0},
                                           TFamily{"yk320", 0x000321, "DevQelY320_ParameterList", 0}),
                         [](const ::testing::TestParamInfo<TFamily>& Info) { return std::string(Info.param.Name); });

} // namespace FileSweepE2ETestFile
