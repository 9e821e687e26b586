// The recording file as the program writes it, read whole by a reader of the test's own: a TM450 on the simulator
// recorded from the node window of the program's main window (Browse, the comments typed, Start, Stop), under the
// C, the German and the Hungarian locale of the process and the user, and under each language of the interface.
// Every element and every attribute of the file is read (the header with its local settings, the device's data,
// the recording's information and checksum, the configuration block's parameters and table, the data block's
// measured values, oscilloscope picture and status bytes), each number in the form the file declares, and checked
// against what the simulated device holds; nothing the reader does not know may stand in the file.
#include "LanguageSwitchFixture.h"

#include "platform/DateUtils.h"
#include "platform/UserLocale.h"
#include "sim/SimTM450Device.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <QFile>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zlib.h>

#include <clocale>
#include <cstring>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace {

// An element as the test's reader takes it: attributes in their order, the text of a text-only element.
struct TXmlElement
{
    QString Name;
    // Kept as pairs in file order, not in a map, so that a comparison with an expected list also
    // notices swapped, repeated or surplus attributes.
    std::vector<std::pair<QString, QString>> Attributes;
    // Has a meaning only for an element without children: ReadXml clears it at the end tag of a
    // parent, since what gathered there is the indentation between the children.
    QString Text;
    // Each element owns its subtree by value, so copying one copies everything below it. A vector
    // of the type still being defined is allowed by the standard library from C++17 on.
    std::vector<TXmlElement> Children;

    // Returns the first child of that name, or null if there is none. The pointer points into
    // Children and dies with the tree. A second child of the same name goes unnoticed here; the
    // comparison of ChildNames in TRecordingFileCheck::Element catches it.
    const TXmlElement* Child(const QString& aName) const
    {
        for (const TXmlElement& child : Children)
            if (child.Name == aName)
                return &child;
        return nullptr;
    }
    QStringList AttributeNames() const
    {
        QStringList names;
        for (const auto& [name, value] : Attributes)
            names << name;
        return names;
    }
    QStringList ChildNames() const
    {
        QStringList names;
        for (const TXmlElement& child : Children)
            names << child.Name;
        return names;
    }
    // A missing attribute and an empty one both give an empty string. The two are told apart by
    // the list of names Element compares, and an empty string matches neither number form, so a
    // missing number does not pass as 0.
    QString Attribute(const QString& aName) const
    {
        for (const auto& [name, value] : Attributes)
            if (name == aName)
                return value;
        return {};
    }
};

// Builds the tree from the reader's token stream with a stack of the elements still open: a start
// tag pushes, an end tag pops, text goes to the top of the stack. Returns false with the reader's
// message if the bytes are not well-formed; aRoot then holds what was read up to that point and is
// not to be used.
bool ReadXml(const QByteArray& aBytes, TXmlElement& aRoot, QString& aError)
{
    QXmlStreamReader reader(aBytes);
    // Raw pointers into the Children vectors. They stay valid although the vectors grow, because
    // only the innermost open element gets a new child, and its earlier children are closed and no
    // longer on the stack by then. Keeping a pointer to a closed element would break this.
    std::vector<TXmlElement*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            TXmlElement* element = &aRoot;
            // The first start tag fills the caller's root; each later one is appended to the
            // innermost open element and filled there in place.
            if (!open.empty()) {
                open.back()->Children.emplace_back();
                element = &open.back()->Children.back();
            }
            element->Name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element->Attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            // Whitespace between elements is no text of theirs.
            if (!open.back()->Children.empty())
                open.back()->Text.clear();
            // The stack cannot be empty here: an end tag without its start is an error of the
            // reader, not an EndElement token.
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Appended, not assigned, because the reader may deliver one text in several tokens,
            // for instance around a CDATA section or a comment. Characters outside the root belong
            // to no element and are dropped.
            if (!open.empty())
                open.back()->Text += reader.text();
            break;
        default: break;
        }
    }
    // An error also makes atEnd() true, so the loop above ends the same way for a complete and for
    // a broken document, and only this question tells them apart.
    aError = reader.hasError() ? reader.errorString() : QString();
    return !reader.hasError();
}

// The file's checksum as its format defines it: depth first below the root, each element's attribute values, then
// the text of a text-only element, the checksum's own text taken as empty; UTF-16 code units, low byte first.
void FeedChecksum(const TXmlElement& aElement, QByteArray& aBytes)
{
    // Every character gives two bytes, also the ASCII ones: "5" (U+0035) goes in as 35 00, "ő"
    // (U+0151) as 51 01. A checksum over the UTF-8 bytes of the file would therefore differ.
    const auto feed = [&aBytes](const QString& Text) {
        for (const QChar c : Text) {
            aBytes.append(char(c.unicode() & 0xFF));
            aBytes.append(char(c.unicode() >> 8));
        }
    };
    // Only the values go in, not the names, so a renamed attribute leaves the checksum as it is;
    // the name lists in TRecordingFileCheck::Element are what catches it.
    for (const auto& [name, value] : aElement.Attributes)
        feed(value);
    // The checksum cannot cover itself, so its text is left out while its place in the tree is
    // still visited. A parent's text is left out as well, which keeps indentation from counting.
    if (aElement.Children.empty() && aElement.Name != QLatin1String("CRC_Checksum"))
        feed(aElement.Text);
    // Children follow their parent's attributes in document order; the order matters, as the CRC
    // of the same bytes in another sequence is a different one.
    for (const TXmlElement& child : aElement.Children)
        FeedChecksum(child, aBytes);
}

// Numbers in the file's own form: its "LocalSettings" say "." for the decimal separator, and nothing else
// (no thousands separator, no other separator) may stand in them.
bool ReadFileInteger(const QString& aText, qlonglong& aValue)
{
    // The pattern decides on the form: it refuses a leading plus, blanks and any separator, so
    // "1.000" and "1,000" both fail. The conversion after it then refuses what does not fit into
    // 64 bits. On false aValue is not to be used.
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+$"));
    bool ok = false;
    aValue = aText.toLongLong(&ok);
    return form.match(aText).hasMatch() && ok;
}
bool ReadFileFloat(const QString& aText, double& aValue)
{
    // Takes "3.125", "-7" and "1.5e-05"; refuses "3,125", ".5", "5." and the words for infinity
    // and not-a-number. Digits are required on both sides of the point.
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    bool ok = false;
    // The C locale is named explicitly because the test runs under changing process and user
    // locales; a conversion that followed one of them would accept exactly the comma the test is
    // looking for.
    aValue = QLocale::c().toDouble(aText, &ok);
    return form.match(aText).hasMatch() && ok;
}

// Two upper-case digits a byte with nothing between them, as the file writes its byte strings: the
// bytes 0A and C3 give "0AC3".
QString Hex(const QByteArray& aBytes)
{
    return QString::fromLatin1(aBytes.toHex()).toUpper();
}

// What the simulated TM450 holds, read under its host's lock: the reader's answers come from here.
struct TDeviceTruth
{
    TSimHartIdentity Identity;
    Cardinal SerialNumber = 0;
    // Keyed by the setting's number, which is also the ID an Item carries under Parameters; that
    // is how the reader pairs the two.
    std::map<int, Single> Settings;
    // The input value first, the output value second, in table order; the n-th pair is compared
    // with the n-th Item of VolumeMassTable.
    std::vector<std::pair<Single, Single>> Points;
    // The HART unit code of the device's lengths. MillimetresPer turns it into a factor, and the
    // file has to repeat it wherever it names the length unit.
    Byte LengthUnit = 0;
    Byte PollingAddress = 0;
    // Values, Units and Classes share one index: 0 to 3 stand for PV, SV, TV and QV.
    Single Values[4] = {};
    Byte Units[4] = {};
    Byte Classes[4] = {};
    Single Current = 0;
    Single Percent = 0;
    QByteArray AdditionalStatus;
    QByteArray PulseInfo;               // command 156's answer
    QByteArray PictureHead;             // command 184, transaction 0
    std::vector<QByteArray> Blocks;     // command 184's blocks, 20 bytes each
};

// The recording's own settings, as the user gave them.
struct TRecordingAsGiven
{
    // One moment for the whole file: the creation, the start, the end and both blocks have to
    // carry it, because the test holds the clock still while it records.
    TDateTime At = 0;
    QString Comments;
};

// The reader of the test: reads the whole file and tells every difference from what the device holds, with the
// element's path. Counts what it read.
class TRecordingFileCheck
{
public:
    // Both arguments are copied, so a temporary such as the result of Truth() may be handed in.
    TRecordingFileCheck(const TDeviceTruth& aDevice, const TRecordingAsGiven& aGiven) : FDevice(aDevice), FGiven(aGiven) {}

    // Goes on after a difference, so one run lists them all; only bytes that do not read as XML
    // end it early. Faults and counters add up in the object and are not reset, so each file needs
    // a checker of its own.
    QStringList Run(const QByteArray& aBytes)
    {
        // Checked on the raw bytes, since ReadXml skips the declaration. It also has to be the
        // very first thing in the file, so a byte order mark before it is reported too.
        if (!aBytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"))
            Fail(QStringLiteral("/"), QStringLiteral("the declaration is not version 1.0, encoding utf-8"));
        TXmlElement root;
        QString error;
        if (!ReadXml(aBytes, root, error)) {
            Fail(QStringLiteral("/"), QStringLiteral("does not read as XML: ") + error);
            return FFaults;
        }
        // With an empty parent the path becomes "/Tarox_Record_Data_file". The child list has to
        // match in order and number, so a missing block is reported here and the conditions below
        // can pass over it silently. The other sections follow the same pattern.
        Element(root, QStringLiteral(""), QStringLiteral("Tarox_Record_Data_file"), {},
                {QStringLiteral("Header"), QStringLiteral("ConfigurationBlocks"), QStringLiteral("DataBlocks")});
        if (const TXmlElement* header = root.Child(QStringLiteral("Header")))
            Header(*header, root);
        if (const TXmlElement* blocks = root.Child(QStringLiteral("ConfigurationBlocks")))
            ConfigurationBlocks(*blocks);
        if (const TXmlElement* blocks = root.Child(QStringLiteral("DataBlocks")))
            DataBlocks(*blocks);
        return FFaults;
    }
    int Elements() const { return FElements; }
    int Attributes() const { return FAttributes; }
    int Numbers() const { return FNumbers; }

private:
    void Fail(const QString& aPath, const QString& aWhat) { FFaults << aPath + QStringLiteral(": ") + aWhat; }

    // The element's name, its attributes (names in order) and its children (names in order; none when empty and
    // it is a text element).
    void Element(const TXmlElement& aElement, const QString& aParent, const QString& aName, const QStringList& aAttributes,
                 const QStringList& aChildren)
    {
        // The path is built from the expected name, not from the one found, so a renamed element
        // is reported under the place where it should stand.
        const QString path = aParent + QLatin1Char('/') + aName;
        ++FElements;
        FAttributes += int(aElement.Attributes.size());
        if (aElement.Name != aName)
            Fail(path, QStringLiteral("named \"%1\"").arg(aElement.Name));
        if (aElement.AttributeNames() != aAttributes)
            Fail(path, QStringLiteral("attributes [%1], not [%2]")
                           .arg(aElement.AttributeNames().join(','), aAttributes.join(',')));
        // The exact comparison of both lists is what keeps unknown content out of the file: an
        // extra attribute or child is a difference just like a missing one. For repeated items the
        // caller passes the item's name as often as it is expected.
        if (aElement.ChildNames() != aChildren)
            Fail(path, QStringLiteral("children [%1], not [%2]").arg(aElement.ChildNames().join(','), aChildren.join(',')));
    }
    void TextElement(const TXmlElement* aElement, const QString& aParent, const QString& aName, const QString& aText)
    {
        // Takes the result of Child() directly, null included. In most places the parent's child
        // list has already reported the missing element, which then shows up twice.
        if (!aElement)
            return Fail(aParent + QLatin1Char('/') + aName, QStringLiteral("missing"));
        Element(*aElement, aParent, aName, {}, {});
        if (aElement->Text != aText)
            Fail(aParent + QLatin1Char('/') + aName, QStringLiteral("\"%1\", not \"%2\"").arg(aElement->Text, aText));
    }
    void IntegerValue(const QString& aPath, const QString& aText, qlonglong aExpected)
    {
        // Counted before it is read, so the number of numbers tells how many were looked at, not
        // how many were right.
        ++FNumbers;
        qlonglong value = 0;
        if (!ReadFileInteger(aText, value))
            Fail(aPath, QStringLiteral("\"%1\" is no integer of the file's form").arg(aText));
        else if (value != aExpected)
            Fail(aPath, QStringLiteral("%1, the device holds %2").arg(value).arg(aExpected));
    }
    // A value the device holds as a single, written widened to double: it reads back to the same single.
    void SingleValue(const QString& aPath, const QString& aText, Single aExpected)
    {
        // Compared as singles, exactly and without a tolerance. 15.99F widened to double is about
        // 15.98999977; written as that or as "15.99" it narrows back to the same single, while a
        // text with too few digits, such as "16", does not.
        ++FNumbers;
        double value = 0;
        if (!ReadFileFloat(aText, value))
            Fail(aPath, QStringLiteral("\"%1\" is no number of the file's form (decimal separator \".\")").arg(aText));
        else if (Single(value) != aExpected)
            Fail(aPath, QStringLiteral("%1, the device holds %2").arg(aText).arg(double(aExpected), 0, 'g', 9));
    }
    // A value the driver derives from what the device gives.
    void Near(const QString& aPath, const QString& aText, double aExpected)
    {
        // The tolerance is relative above 1 and absolute below: an expected 250 allows 0.00025, an
        // expected 0.002 allows 0.000001. It leaves room for the order in which the driver
        // multiplies and divides.
        ++FNumbers;
        double value = 0;
        if (!ReadFileFloat(aText, value))
            Fail(aPath, QStringLiteral("\"%1\" is no number of the file's form (decimal separator \".\")").arg(aText));
        else if (std::fabs(value - aExpected) > 1e-6 * std::max(1.0, std::fabs(aExpected)))
            Fail(aPath, QStringLiteral("%1, the device's values give %2").arg(aText).arg(aExpected, 0, 'g', 12));
    }
    // A number of the file's form whose value the device does not give as such (one the driver derives).
    void NumberForm(const QString& aPath, const QString& aText)
    {
        ++FNumbers;
        double value = 0;
        if (!ReadFileFloat(aText, value))
            Fail(aPath, QStringLiteral("\"%1\" is no number of the file's form (decimal separator \".\")").arg(aText));
    }
    void DateAndTime(const TXmlElement& aElement, const QString& aPath)
    {
        // The expected text is made with the invariant settings, so the locale under test has no
        // influence on it. The minutes are asked for with nn, because mm in these patterns means
        // the month.
        const QString date = FormatDateTime(QStringLiteral("yyyy.mm.dd"), FGiven.At, TFormatSettings::Invariant());
        const QString time = FormatDateTime(QStringLiteral("h:nn:ss"), FGiven.At, TFormatSettings::Invariant());
        if (aElement.Attribute(QStringLiteral("Date")) != date || aElement.Attribute(QStringLiteral("Time")) != time)
            Fail(aPath, QStringLiteral("taken at %1 %2, not %3 %4")
                            .arg(aElement.Attribute(QStringLiteral("Date")), aElement.Attribute(QStringLiteral("Time")), date,
                                 time));
    }

    // Gets the root as well, since two parts of the header speak about the whole file: the
    // checksum covers everything below the root, and RecordingInfo counts the blocks that stand
    // beside the header.
    void Header(const TXmlElement& aHeader, const TXmlElement& aRoot)
    {
        const QString path = QStringLiteral("/Tarox_Record_Data_file/Header");
        Element(aHeader, QStringLiteral("/Tarox_Record_Data_file"), QStringLiteral("Header"), {},
                {QStringLiteral("Version"), QStringLiteral("LocalSettings"), QStringLiteral("CreationInfo"),
                 QStringLiteral("DeviceDatas"), QStringLiteral("RecordingInfo"), QStringLiteral("CRC_Checksum")});
        if (const TXmlElement* version = aHeader.Child(QStringLiteral("Version"))) {
            Element(*version, path, QStringLiteral("Version"), {}, {});
            if (!QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")).match(version->Text).hasMatch())
                Fail(path + QStringLiteral("/Version"), QStringLiteral("\"%1\" is no four-part version").arg(version->Text));
        }
        if (const TXmlElement* local = aHeader.Child(QStringLiteral("LocalSettings"))) {
            // Names, values and order are compared in one step against this list, so Element() is
            // not called and the counters are raised by hand below. The "." declared here is the
            // one ReadFileFloat insists on.
            const std::vector<std::pair<QString, QString>> declared{
                {QStringLiteral("DecimalSeparator"), QStringLiteral(".")}, {QStringLiteral("ListItemSeparator"), QStringLiteral(";")},
                {QStringLiteral("DateFormat"), QStringLiteral("yyyy.mm.dd")}, {QStringLiteral("DateSeparator"), QStringLiteral(".")},
                {QStringLiteral("TimeFormat"), QStringLiteral("h:mm:ss")},    {QStringLiteral("TimeSeparator"), QStringLiteral(":")}};
            ++FElements;
            FAttributes += int(local->Attributes.size());
            if (local->Attributes != declared || !local->Children.empty())
                Fail(path + QStringLiteral("/LocalSettings"), QStringLiteral("not the file's own formats"));
        }
        if (const TXmlElement* creation = aHeader.Child(QStringLiteral("CreationInfo"))) {
            Element(*creation, path, QStringLiteral("CreationInfo"), {QStringLiteral("Date"), QStringLiteral("Time")}, {});
            DateAndTime(*creation, path + QStringLiteral("/CreationInfo"));
        }
        if (const TXmlElement* device = aHeader.Child(QStringLiteral("DeviceDatas")))
            DeviceDatas(*device, path);
        if (const TXmlElement* info = aHeader.Child(QStringLiteral("RecordingInfo")))
            RecordingInfo(*info, path, aRoot);
        if (const TXmlElement* crc = aHeader.Child(QStringLiteral("CRC_Checksum"))) {
            Element(*crc, path, QStringLiteral("CRC_Checksum"), {}, {});
            QByteArray bytes;
            // Starts at the root's children, as the checksum covers what lies below the root. The
            // header itself is among them, with the checksum element in it, whose text
            // FeedChecksum leaves out.
            for (const TXmlElement& child : aRoot.Children)
                FeedChecksum(child, bytes);
            // Zero is the start value zlib's crc32 expects for a new checksum. It is computed from
            // the parsed tree and not with the program's own code, so the two have to agree
            // independently.
            const uLong oracle = crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
            // Always eight digits, padded with zeros and in upper case: 0x1A2B is expected as
            // "00001A2B".
            const QString expected = QStringLiteral("%1").arg(qulonglong(oracle), 8, 16, QLatin1Char('0')).toUpper();
            if (crc->Text != expected)
                Fail(path + QStringLiteral("/CRC_Checksum"), QStringLiteral("\"%1\", the file's content gives %2").arg(crc->Text, expected));
        }
    }

    void DeviceDatas(const TXmlElement& aDevice, const QString& aParent)
    {
        const QString path = aParent + QStringLiteral("/DeviceDatas");
        Element(aDevice, aParent, QStringLiteral("DeviceDatas"), {},
                {QStringLiteral("FactoryInfo"), QStringLiteral("TypeInfo"), QStringLiteral("SerialNumber"),
                 QStringLiteral("Tag"), QStringLiteral("Descriptor"), QStringLiteral("Messages"), QStringLiteral("Date"),
                 QStringLiteral("ShortAddress")});
        if (const TXmlElement* factory = aDevice.Child(QStringLiteral("FactoryInfo"))) {
            Element(*factory, path, QStringLiteral("FactoryInfo"), {QStringLiteral("FactoryID"), QStringLiteral("FactoryName")}, {});
            IntegerValue(path + QStringLiteral("/FactoryInfo@FactoryID"), factory->Attribute(QStringLiteral("FactoryID")),
                    FDevice.Identity.Manufacturer);
            // The name is not compared with anything; it just has to be there beside the number.
            if (factory->Attribute(QStringLiteral("FactoryName")).isEmpty())
                Fail(path + QStringLiteral("/FactoryInfo@FactoryName"), QStringLiteral("empty"));
        }
        if (const TXmlElement* type = aDevice.Child(QStringLiteral("TypeInfo"))) {
            Element(*type, path, QStringLiteral("TypeInfo"), {QStringLiteral("TypeID"), QStringLiteral("TypeName")}, {});
            IntegerValue(path + QStringLiteral("/TypeInfo@TypeID"), type->Attribute(QStringLiteral("TypeID")), FDevice.Identity.DeviceType);
            if (type->Attribute(QStringLiteral("TypeName")) != QLatin1String("TM450"))
                Fail(path + QStringLiteral("/TypeInfo@TypeName"), type->Attribute(QStringLiteral("TypeName")));
        }
        if (const TXmlElement* serial = aDevice.Child(QStringLiteral("SerialNumber"))) {
            Element(*serial, path, QStringLiteral("SerialNumber"), {}, {});
            IntegerValue(path + QStringLiteral("/SerialNumber"), serial->Text, FDevice.SerialNumber);
        }
        TextElement(aDevice.Child(QStringLiteral("Tag")), path, QStringLiteral("Tag"), FDevice.Identity.Tag);
        TextElement(aDevice.Child(QStringLiteral("Descriptor")), path, QStringLiteral("Descriptor"), FDevice.Identity.Descriptor);
        TextElement(aDevice.Child(QStringLiteral("Messages")), path, QStringLiteral("Messages"), FDevice.Identity.Message);
        // The identity counts its years from 1900, as HART does, and the file writes them in full
        // with month and day in two digits: year 124, month 3, day 7 gives "2024.03.07".
        TextElement(aDevice.Child(QStringLiteral("Date")), path, QStringLiteral("Date"),
                    QStringLiteral("%1.%2.%3")
                        .arg(1900 + FDevice.Identity.Year)
                        .arg(FDevice.Identity.Month, 2, 10, QLatin1Char('0'))
                        .arg(FDevice.Identity.Day, 2, 10, QLatin1Char('0')));
        if (const TXmlElement* address = aDevice.Child(QStringLiteral("ShortAddress"))) {
            Element(*address, path, QStringLiteral("ShortAddress"), {}, {});
            IntegerValue(path + QStringLiteral("/ShortAddress"), address->Text, FDevice.PollingAddress);
        }
    }

    void RecordingInfo(const TXmlElement& aInfo, const QString& aParent, const TXmlElement& aRoot)
    {
        const QString path = aParent + QStringLiteral("/RecordingInfo");
        Element(aInfo, aParent, QStringLiteral("RecordingInfo"), {},
                {QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("TimeSlice"), QStringLiteral("Options"),
                 QStringLiteral("Comments"), QStringLiteral("ConfigurationBlocksNumber"), QStringLiteral("DataBlocksNumber")});
        // Start and end join date and time with "@" in one text, unlike the creation and the
        // blocks, which have an attribute for each.
        const QString at = FormatDateTime(QStringLiteral("yyyy.mm.dd"), FGiven.At, TFormatSettings::Invariant()) + QLatin1Char('@')
                           + FormatDateTime(QStringLiteral("h:nn:ss"), FGiven.At, TFormatSettings::Invariant());
        TextElement(aInfo.Child(QStringLiteral("Start")), path, QStringLiteral("Start"), at);
        // Stopped by the user at the moment of the start: the end is the stop.
        TextElement(aInfo.Child(QStringLiteral("End")), path, QStringLiteral("End"), at);
        if (const TXmlElement* slice = aInfo.Child(QStringLiteral("TimeSlice"))) {
            Element(*slice, path, QStringLiteral("TimeSlice"), {}, {});
            // The time slice 1 and the oscilloscope option "1" below repeat what Record() sets in
            // the recording window; a change there has to be made here too.
            IntegerValue(path + QStringLiteral("/TimeSlice"), slice->Text, 1);
        }
        if (const TXmlElement* options = aInfo.Child(QStringLiteral("Options"))) {
            Element(*options, path, QStringLiteral("Options"), {}, {QStringLiteral("OscilloscopeOn")});
            TextElement(options->Child(QStringLiteral("OscilloscopeOn")), path + QStringLiteral("/Options"),
                        QStringLiteral("OscilloscopeOn"), QStringLiteral("1"));
        }
        TextElement(aInfo.Child(QStringLiteral("Comments")), path, QStringLiteral("Comments"), FGiven.Comments);
        // The numbers in the header are held against the blocks really found in the file, not
        // against a constant. A missing block element counts as 0, so a header that still
        // announces blocks is reported.
        const auto count = [&aRoot](const char* Blocks) {
            const TXmlElement* blocks = aRoot.Child(QLatin1String(Blocks));
            return blocks ? qlonglong(blocks->Children.size()) : 0;
        };
        // Pairs each count in the header with the element whose children it has to equal.
        for (const auto& [name, blocks] : {std::pair{"ConfigurationBlocksNumber", "ConfigurationBlocks"},
                                           std::pair{"DataBlocksNumber", "DataBlocks"}})
            if (const TXmlElement* number = aInfo.Child(QLatin1String(name))) {
                Element(*number, path, QLatin1String(name), {}, {});
                IntegerValue(path + QLatin1Char('/') + QLatin1String(name), number->Text, count(blocks));
            }
    }

    void ConfigurationBlocks(const TXmlElement& aBlocks)
    {
        const QString parent = QStringLiteral("/Tarox_Record_Data_file");
        const QString path = parent + QStringLiteral("/ConfigurationBlocks");
        // The expected list is as long as the list found, so this checks the names of the children
        // and not their number; the number follows separately.
        Element(aBlocks, parent, QStringLiteral("ConfigurationBlocks"), {},
                QStringList(int(aBlocks.Children.size()), QStringLiteral("ConfigBlocksItem")));
        if (aBlocks.Children.size() != 1)
            Fail(path, QStringLiteral("%1 blocks, one recorded").arg(aBlocks.Children.size()));
        for (const TXmlElement& block : aBlocks.Children) {
            const QString at = path + QStringLiteral("/ConfigBlocksItem");
            Element(block, path, QStringLiteral("ConfigBlocksItem"), {QStringLiteral("ID"), QStringLiteral("Date"), QStringLiteral("Time")},
                    {QStringLiteral("Parameters"), QStringLiteral("VolumeMassTable")});
            // The IDs start at 0. Each block is expected to have 0 because one block is recorded;
            // a recording with more would need the running index here.
            IntegerValue(at + QStringLiteral("@ID"), block.Attribute(QStringLiteral("ID")), 0);
            DateAndTime(block, at);
            if (const TXmlElement* parameters = block.Child(QStringLiteral("Parameters")))
                Parameters(*parameters, at);
            if (const TXmlElement* table = block.Child(QStringLiteral("VolumeMassTable")))
                VolumeMassTable(*table, at);
        }
    }

    // Sorts the parameters into three cases: texts are accepted as they are, numbers without a
    // matching setting in the simulator are checked for their form, and numbers with one are
    // compared with its value.
    void Parameters(const TXmlElement& aParameters, const QString& aParent)
    {
        const QString path = aParent + QStringLiteral("/Parameters");
        Element(aParameters, aParent, QStringLiteral("Parameters"), {QStringLiteral("Record_Number")},
                QStringList(int(aParameters.Children.size()), QStringLiteral("Item")));
        IntegerValue(path + QStringLiteral("@Record_Number"), aParameters.Attribute(QStringLiteral("Record_Number")),
                qlonglong(aParameters.Children.size()));
        // Counts the parameters compared with a setting of the device, so that an empty or
        // shortened list cannot pass merely because the loop found nothing to object to.
        int compared = 0;
        for (const TXmlElement& item : aParameters.Children) {
            const QString at = path + QStringLiteral("/Item[%1]").arg(item.Attribute(QStringLiteral("ID")));
            Element(item, path, QStringLiteral("Item"), {QStringLiteral("ID"), QStringLiteral("Type"), QStringLiteral("Value")}, {});
            qlonglong id = 0, type = 0;
            // The type decides how the value is read below: 0 as a decimal number, 1 as an
            // integer, 2 and 3 as text. Without a usable ID and type there is nothing to compare
            // the value with, so the item is left after the report.
            if (!ReadFileInteger(item.Attribute(QStringLiteral("ID")), id) || !ReadFileInteger(item.Attribute(QStringLiteral("Type")), type)
                || type < 0 || type > 3) {
                Fail(at, QStringLiteral("no parameter number or value type"));
                continue;
            }
            // The ID and the type, counted here because they were read without IntegerValue. The
            // value is counted in the branch that reads it.
            FNumbers += 2;
            const QString value = item.Attribute(QStringLiteral("Value"));
            const auto setting = FDevice.Settings.find(int(id));
            if (type >= 2)
                continue; // texts: any text is the file's form
            // The file may hold parameters the simulator keeps no setting for. Their value is
            // unknown here, but the decimal separator still has to be right.
            if (setting == FDevice.Settings.end()) {
                NumberForm(at + QStringLiteral("@Value"), value);
                continue;
            }
            // The device keeps its lengths in millimetres (the customer pairs' lengths, the threshold and the input
            // distance); the parameters hold them in its length unit.
            const bool inLengthUnit = (id >= 5 && id <= 8) || id == 10 || id == 24;
            Single expected = setting->second;
            // Code 49 is millimetres and needs no conversion. A length setting of 250 is expected
            // as 0.25 under code 45 and as about 9.8425 under code 47.
            if (inLengthUnit && FDevice.LengthUnit != 49)
                expected = Single(setting->second / MillimetresPer(FDevice.LengthUnit));
            if (type == 1) {
                // The simulator keeps all its settings as singles, so an integer parameter is
                // compared with the rounded setting; a cut-off instead of rounding could miss by
                // one after the unit conversion.
                IntegerValue(at + QStringLiteral("@Value"), value, qlonglong(std::lround(expected)));
            } else {
                // Not done with Near(), because the tolerance is ten times wider here: an expected
                // 912.625 accepts a difference of about 0.0091. A length that went through a unit
                // conversion in single precision is good for about seven digits.
                ++FNumbers;
                double read = 0;
                if (!ReadFileFloat(value, read))
                    Fail(at + QStringLiteral("@Value"), QStringLiteral("\"%1\" is no number of the file's form (decimal separator \".\")").arg(value));
                else if (std::fabs(read - double(expected)) > 1e-5 * std::max(1.0, std::fabs(double(expected))))
                    Fail(at + QStringLiteral("@Value"), QStringLiteral("%1, the device holds %2").arg(value).arg(double(expected)));
            }
            // Reached after a mismatch too: it counts comparisons made, not comparisons passed.
            ++compared;
        }
        if (compared < 20)
            Fail(path, QStringLiteral("only %1 of the device's settings among the parameters").arg(compared));
    }

    // The divisor that brings millimetres into the unit of a HART code: feet, metres, inches and
    // centimetres. Any other code, 49 for millimetres among them, gives 1 and leaves the length as
    // it is.
    static double MillimetresPer(Byte aUnit)
    {
        switch (aUnit) {
        case 44: return 304.8;
        case 45: return 1000.0;
        case 47: return 25.4;
        case 48: return 10.0;
        default: return 1.0;
        }
    }

    // Here the expected number of items comes from the device and not from the file, so a row lost
    // or added is reported by Element() and by Record_Number.
    void VolumeMassTable(const TXmlElement& aTable, const QString& aParent)
    {
        const QString path = aParent + QStringLiteral("/VolumeMassTable");
        Element(aTable, aParent, QStringLiteral("VolumeMassTable"),
                {QStringLiteral("Record_Number"), QStringLiteral("InputUnit"), QStringLiteral("InputUnitCode"),
                 QStringLiteral("OutputUnit"), QStringLiteral("OutputUnitCode")},
                QStringList(int(FDevice.Points.size()), QStringLiteral("Item")));
        IntegerValue(path + QStringLiteral("@Record_Number"), aTable.Attribute(QStringLiteral("Record_Number")),
                qlonglong(FDevice.Points.size()));
        IntegerValue(path + QStringLiteral("@InputUnitCode"), aTable.Attribute(QStringLiteral("InputUnitCode")), FDevice.LengthUnit);
        qlonglong outputCode = 0;
        // TDeviceTruth holds no output unit, so its code is checked for its form alone and counted
        // by hand.
        FNumbers += 1;
        if (!ReadFileInteger(aTable.Attribute(QStringLiteral("OutputUnitCode")), outputCode))
            Fail(path + QStringLiteral("@OutputUnitCode"), aTable.Attribute(QStringLiteral("OutputUnitCode")));
        // Bounded by both lists: if their lengths differ, that is already reported, and the common
        // part can still be compared without reading past the end of either.
        for (size_t i = 0; i < aTable.Children.size() && i < FDevice.Points.size(); ++i) {
            const TXmlElement& item = aTable.Children[i];
            const QString at = path + QStringLiteral("/Item[%1]").arg(i);
            Element(item, path, QStringLiteral("Item"), {QStringLiteral("ID"), QStringLiteral("InputValue"), QStringLiteral("OutputValue")}, {});
            NumberForm(at + QStringLiteral("@ID"), item.Attribute(QStringLiteral("ID")));
            SingleValue(at + QStringLiteral("@InputValue"), item.Attribute(QStringLiteral("InputValue")), FDevice.Points[i].first);
            SingleValue(at + QStringLiteral("@OutputValue"), item.Attribute(QStringLiteral("OutputValue")), FDevice.Points[i].second);
        }
    }

    void DataBlocks(const TXmlElement& aBlocks)
    {
        const QString parent = QStringLiteral("/Tarox_Record_Data_file");
        const QString path = parent + QStringLiteral("/DataBlocks");
        Element(aBlocks, parent, QStringLiteral("DataBlocks"), {}, QStringList(int(aBlocks.Children.size()), QStringLiteral("DataBlocksItem")));
        if (aBlocks.Children.size() != 1)
            Fail(path, QStringLiteral("%1 blocks, one recorded").arg(aBlocks.Children.size()));
        for (const TXmlElement& block : aBlocks.Children) {
            const QString at = path + QStringLiteral("/DataBlocksItem");
            Element(block, path, QStringLiteral("DataBlocksItem"), {QStringLiteral("ID"), QStringLiteral("Date"), QStringLiteral("Time")},
                    {QStringLiteral("MeasureValues"), QStringLiteral("OscilloData"), QStringLiteral("AdditionalStatusData")});
            IntegerValue(at + QStringLiteral("@ID"), block.Attribute(QStringLiteral("ID")), 0);
            DateAndTime(block, at);
            if (const TXmlElement* values = block.Child(QStringLiteral("MeasureValues")))
                MeasureValues(*values, at);
            if (const TXmlElement* picture = block.Child(QStringLiteral("OscilloData")))
                OscilloData(*picture, at);
            if (const TXmlElement* status = block.Child(QStringLiteral("AdditionalStatusData"))) {
                Element(*status, at, QStringLiteral("AdditionalStatusData"), {}, {QStringLiteral("Item")});
                // A missing Item has just been reported; front() on the empty list would be
                // undefined.
                if (!status->Children.empty()) {
                    Element(status->Children.front(), at + QStringLiteral("/AdditionalStatusData"), QStringLiteral("Item"),
                            {QStringLiteral("Values")}, {});
                    // The file carries the first seven status bytes. The test sets exactly seven,
                    // which have to appear as "01020304A5C35A".
                    if (status->Children.front().Attribute(QStringLiteral("Values")) != Hex(FDevice.AdditionalStatus.left(7)))
                        Fail(at + QStringLiteral("/AdditionalStatusData/Item@Values"),
                             status->Children.front().Attribute(QStringLiteral("Values")));
                }
            }
        }
    }

    void MeasureValues(const TXmlElement& aValues, const QString& aParent)
    {
        const QString path = aParent + QStringLiteral("/MeasureValues");
        // The position in this list selects the expected data below: 0 to 3 the device's
        // variables, 4 the loop current, 5 the percentage. Reordering the names alone would
        // compare the wrong values.
        const QStringList names{QStringLiteral("PV"), QStringLiteral("SV"), QStringLiteral("TV"),
                                QStringLiteral("QV"), QStringLiteral("Current"), QStringLiteral("Percent")};
        Element(aValues, aParent, QStringLiteral("MeasureValues"), {}, names);
        for (int i = 0; i < names.size(); ++i) {
            const TXmlElement* value = aValues.Child(names[i]);
            if (!value)
                continue;
            const QString at = path + QLatin1Char('/') + names[i];
            // A HART 5 device tells no classes of its variables.
            const bool classed = i < 4 && FDevice.Identity.HartRevision >= 6 && FDevice.Classes[i] != 0;
            // ClassCode is expected exactly when the device tells a class, so a file that leaves
            // it out and a file that writes one for a HART 5 device both differ.
            QStringList attributes{QStringLiteral("Value"), QStringLiteral("Unit"), QStringLiteral("UnitCode")};
            if (classed)
                attributes << QStringLiteral("ClassCode");
            Element(*value, path, names[i], attributes, {});
            const Single expected = i < 4 ? FDevice.Values[i] : i == 4 ? FDevice.Current : FDevice.Percent;
            // The current and the percentage have fixed HART unit codes, 39 for mA and 57 for
            // percent, matching the unit texts checked below; the four variables bring their own.
            const Byte unit = i < 4 ? FDevice.Units[i] : i == 4 ? 39 : 57;
            SingleValue(at + QStringLiteral("@Value"), value->Attribute(QStringLiteral("Value")), expected);
            IntegerValue(at + QStringLiteral("@UnitCode"), value->Attribute(QStringLiteral("UnitCode")), unit);
            if (classed)
                IntegerValue(at + QStringLiteral("@ClassCode"), value->Attribute(QStringLiteral("ClassCode")), FDevice.Classes[i]);
            if (i >= 4 && value->Attribute(QStringLiteral("Unit")) != (i == 4 ? QLatin1String("mA") : QLatin1String("%")))
                Fail(at + QStringLiteral("@Unit"), value->Attribute(QStringLiteral("Unit")));
        }
    }

    void OscilloData(const TXmlElement& aPicture, const QString& aParent)
    {
        const QString path = aParent + QStringLiteral("/OscilloData");
        Element(aPicture, aParent, QStringLiteral("OscilloData"), {},
                {QStringLiteral("LengthData"), QStringLiteral("CurrentGain"), QStringLiteral("ThresholdValue"),
                 QStringLiteral("LevelAmplitude"), QStringLiteral("ThresholdStep"), QStringLiteral("Distance2Point"),
                 QStringLiteral("PulseInfos"), QStringLiteral("OtherData"), QStringLiteral("BlockNumber"), QStringLiteral("BlockDatas")});
        if (const TXmlElement* length = aPicture.Child(QStringLiteral("LengthData"))) {
            Element(*length, path, QStringLiteral("LengthData"), {QStringLiteral("Unit"), QStringLiteral("UnitCode"), QStringLiteral("UnitFactor")}, {});
            IntegerValue(path + QStringLiteral("/LengthData@UnitCode"), length->Attribute(QStringLiteral("UnitCode")), FDevice.LengthUnit);
            NumberForm(path + QStringLiteral("/LengthData@UnitFactor"), length->Attribute(QStringLiteral("UnitFactor")));
        }
        // Command 184's transaction 0: the gain asked, the step between points, the threshold and the level's
        // amplitude, the number of blocks.
        const QByteArray& head = FDevice.PictureHead;
        // Reads a big-endian IEEE single starting at byte At: 40 48 00 00 gives 3.125. The casts
        // to Byte are needed because a plain char may be signed, and a byte of 80 or more would
        // then spill ones into the higher bits. The step lies at byte 2, the threshold at 6, the
        // amplitude at 10, each four bytes long.
        const auto single = [&head](int At) {
            const quint32 bits = (quint32(Byte(head[At])) << 24) | (quint32(Byte(head[At + 1])) << 16)
                                 | (quint32(Byte(head[At + 2])) << 8) | quint32(Byte(head[At + 3]));
            Single value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        };
        if (const TXmlElement* gain = aPicture.Child(QStringLiteral("CurrentGain"))) {
            Element(*gain, path, QStringLiteral("CurrentGain"), {}, {});
            // The gain is a single byte, the second of the answer, directly before the step.
            IntegerValue(path + QStringLiteral("/CurrentGain"), gain->Text, Byte(head[1]));
        }
        if (const TXmlElement* threshold = aPicture.Child(QStringLiteral("ThresholdValue"))) {
            Element(*threshold, path, QStringLiteral("ThresholdValue"), {}, {});
            SingleValue(path + QStringLiteral("/ThresholdValue"), threshold->Text, single(6));
        }
        if (const TXmlElement* amplitude = aPicture.Child(QStringLiteral("LevelAmplitude"))) {
            Element(*amplitude, path, QStringLiteral("LevelAmplitude"), {}, {});
            SingleValue(path + QStringLiteral("/LevelAmplitude"), amplitude->Text, single(10));
        }
        if (const TXmlElement* step = aPicture.Child(QStringLiteral("ThresholdStep"))) {
            Element(*step, path, QStringLiteral("ThresholdStep"), {}, {});
            NumberForm(path + QStringLiteral("/ThresholdStep"), step->Text);
        }
        if (const TXmlElement* distance = aPicture.Child(QStringLiteral("Distance2Point"))) {
            // The step between points divided by the calibration speed (electrical times mechanical), in the
            // length unit.
            Element(*distance, path, QStringLiteral("Distance2Point"), {}, {});
            // Settings 47 and 48 have to exist, as at() throws otherwise. With speeds of 1.5 and
            // 1.0, a step of 3 and unit code 45 the distance is 3 / 1.5 / 1000 = 0.002.
            const double speed = double(FDevice.Settings.at(47)) * double(FDevice.Settings.at(48));
            Near(path + QStringLiteral("/Distance2Point"), distance->Text,
                 double(single(2)) / speed / MillimetresPer(FDevice.LengthUnit));
        }
        if (const TXmlElement* pulses = aPicture.Child(QStringLiteral("PulseInfos"))) {
            // The names stand in the order of the bytes in command 156's answer: name i belongs to
            // byte i. The three ending in "Ampl" are scaled, so a byte of 128 is expected as 1.25;
            // the other nine are written as they come.
            const QStringList names{QStringLiteral("DelayOFRefP"), QStringLiteral("RefPozInWin"), QStringLiteral("RefAmpl"),
                                    QStringLiteral("NumOfRefLS"),  QStringLiteral("FlWinNum"),    QStringLiteral("FlPozInWin"),
                                    QStringLiteral("FlAmpl"),      QStringLiteral("NumOfFlLS"),   QStringLiteral("LevWinNum"),
                                    QStringLiteral("LevPozInWin"), QStringLiteral("LevAmpl"),     QStringLiteral("NumOfLevLS")};
            Element(*pulses, path, QStringLiteral("PulseInfos"), names, {});
            // The amplitudes travel in steps of 1/102.4 V and stand in volts.
            for (int i = 0; i < names.size() && i < FDevice.PulseInfo.size(); ++i)
                if (names[i].endsWith(QLatin1String("Ampl")))
                    Near(path + QStringLiteral("/PulseInfos@") + names[i], pulses->Attribute(names[i]),
                         Byte(FDevice.PulseInfo[i]) / 102.4);
                else
                    IntegerValue(path + QStringLiteral("/PulseInfos@") + names[i], pulses->Attribute(names[i]),
                                 Byte(FDevice.PulseInfo[i]));
        }
        if (const TXmlElement* other = aPicture.Child(QStringLiteral("OtherData"))) {
            // TDeviceTruth gives none of these eight directly, so their names, their order and the
            // form of their numbers are checked, not their values.
            const QStringList names{QStringLiteral("ProbeLength"), QStringLiteral("TankHeight"),   QStringLiteral("ThresAmpl"),
                                    QStringLiteral("ThresDist"),   QStringLiteral("AmplOfLevelP"), QStringLiteral("GainOfLevelP"),
                                    QStringLiteral("OffsetOfMeas"), QStringLiteral("PeriodOfMeas")};
            Element(*other, path, QStringLiteral("OtherData"), names, {});
            for (const QString& name : names)
                NumberForm(path + QStringLiteral("/OtherData@") + name, other->Attribute(name));
        }
        if (const TXmlElement* number = aPicture.Child(QStringLiteral("BlockNumber"))) {
            Element(*number, path, QStringLiteral("BlockNumber"), {}, {});
            IntegerValue(path + QStringLiteral("/BlockNumber"), number->Text, qlonglong(FDevice.Blocks.size()));
        }
        if (const TXmlElement* blocks = aPicture.Child(QStringLiteral("BlockDatas"))) {
            // As with the table, the device sets the number of items, so a block missing from the
            // picture is reported even if BlockNumber agrees with the shortened list.
            Element(*blocks, path, QStringLiteral("BlockDatas"), {}, QStringList(int(FDevice.Blocks.size()), QStringLiteral("BlockItem")));
            for (size_t i = 0; i < blocks->Children.size() && i < FDevice.Blocks.size(); ++i) {
                const TXmlElement& item = blocks->Children[i];
                const QString at = path + QStringLiteral("/BlockDatas/BlockItem[%1]").arg(i);
                Element(item, path + QStringLiteral("/BlockDatas"), QStringLiteral("BlockItem"), {QStringLiteral("ID"), QStringLiteral("Values")}, {});
                NumberForm(at + QStringLiteral("@ID"), item.Attribute(QStringLiteral("ID")));
                // Compared as text: twenty bytes give forty hexadecimal digits, and a single wrong
                // byte changes two of them at most. The report shows both strings.
                if (item.Attribute(QStringLiteral("Values")) != Hex(FDevice.Blocks[i]))
                    Fail(at + QStringLiteral("@Values"), QStringLiteral("%1, the device's block %2").arg(item.Attribute(QStringLiteral("Values")), Hex(FDevice.Blocks[i])));
            }
        }
    }

    const TDeviceTruth FDevice;
    const TRecordingAsGiven FGiven;
    QStringList FFaults;
    // The three counters do not decide whether the check passes; the test prints them to show how
    // much of the file was really read.
    int FElements = 0;
    int FAttributes = 0;
    int FNumbers = 0;
};

// The simulated device's own answers to a command, asked directly (its answers on the line carry the same data).
struct TTM450Answers : TSimTM450Device
{
    using TSimTM450Device::Command;
};

// Joins the two sides of the comparison: Record() makes a file through the program's own windows,
// Truth() asks the simulator what that file should contain. The language switching, the dialogs
// and the simulator's host come from the base fixture.
class RecordingFileSweepE2ETest : public TLanguageSwitchFixture
{
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the kind of device is
    // settled before any set-up code looks at it.
    RecordingFileSweepE2ETest()
    {
        DeviceKind = QStringLiteral("tm450");
        DeviceId = 0x0451;
    }
    // Null if the simulated device is of another kind. Truth() and the test use the result
    // unchecked, so DeviceKind has to remain a TM450 here.
    TSimTM450Device* TM450() const { return dynamic_cast<TSimTM450Device*>(Sim.get()); }

    // What the simulated device holds now, with the answers of its picture commands.
    TDeviceTruth Truth()
    {
        TDeviceTruth truth;
        // Everything is read under one lock, so the values, the settings and the picture belong to
        // the same state of the device and no command from the line comes in between.
        Host.WithModelLocked([&] {
            TSimTM450Device* sim = TM450();
            truth.Identity = sim->Identity();
            truth.SerialNumber = sim->SerialNumber();
            truth.Settings = sim->Settings();
            truth.Points = sim->Points();
            truth.LengthUnit = sim->LengthUnit();
            truth.PollingAddress = sim->PollingAddress();
            for (int i = 0; i < 4; ++i) {
                const TSimHartVariable& variable = sim->Dynamic(i);
                truth.Values[i] = variable.Value;
                truth.Units[i] = variable.Unit;
                truth.Classes[i] = variable.Class;
            }
            truth.Current = sim->LoopCurrent();
            truth.Percent = sim->PercentOfRange();
            truth.AdditionalStatus = sim->AdditionalStatus();
            // Named through TTM450Answers, where the using-declaration makes Command public, yet
            // the pointer's type is that of a member of TSimTM450Device. It can therefore be
            // called on the simulated device itself, without casting it to a class it is not.
            constexpr auto command = &TTM450Answers::Command;
            TSimHartResult answer;
            (sim->*command)(156, {}, answer);
            truth.PulseInfo = answer.Data;
            // Each command starts with an empty result, so nothing of the previous answer can
            // remain in it. The request below states its length of 1, because a string literal
            // beginning with a zero byte would otherwise be taken as empty.
            answer = {};
            // The gain the driver asked last: asking again with it changes nothing.
            (sim->*command)(184, QByteArray("\x00", 1) + char(sim->LastAskedGain()), answer);
            truth.PictureHead = answer.Data;
            // Blocks are numbered from 1 in the request but stored from 0, so block 1 lands in
            // Blocks[0] and is compared with the first BlockItem.
            for (int block = 1; block <= sim->BlockCount(); ++block) {
                answer = {};
                (sim->*command)(184, QByteArray("\x01", 1) + char(block), answer);
                // Skips the first two bytes of the answer and keeps the twenty after them, the
                // part the file writes as Values.
                truth.Blocks.push_back(answer.Data.mid(2, 20));
            }
        });
        return truth;
    }

    // A normal recording with the oscilloscope, one sample, into Path, as the user makes it in the recording
    // window: the file chosen with Browse, the comments typed, Start, and Stop once the sample is written.
    void Record(TNodeListForm* Node, const QString& Path, const QString& Comments)
    {
        // Set by the handler once the recording window has come up. Without it a command that
        // opens no window at all would go unnoticed here.
        bool shown = false;
        // The handler has to be in place before DeviceRecordingExecute is called below, since it
        // does its work while the modal window is open. It captures the locals by reference, which
        // holds because it runs before Record() returns.
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* settings = dynamic_cast<TRecordingSettingsForm*>(Form);
            if (!settings)
                return mrCancel;
            shown = true;
            settings->SetTimersDrivenByHand(true);
            settings->SetRecordModeType(rMode_Normal);
            settings->SetOptionsIndex(1);
            settings->SetTimeSlice(1);
            // The path is registered before the click, because the click on Browse is what asks
            // for the file.
            Dialogs.AnswerFile(Path);
            QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("BrowseGomb")), Qt::LeftButton);
            auto* memo = settings->findChild<QLineEdit*>(QStringLiteral("CommentsMemo"));
            // An EXPECT with a condition after it instead of an ASSERT: the lambda returns a
            // value, and ASSERT macros compile only in functions that return nothing.
            EXPECT_NE(memo, nullptr);
            if (memo) {
                // Empties the field first, so the text typed is the whole comment whatever stood
                // there before.
                memo->clear();
                memo->setFocus();
                // One key event a character, with its text (letters outside ASCII have no key code of their own).
                for (const QChar c : Comments) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(memo, &press);
                    QApplication::sendEvent(memo, &release);
                }
            }
            QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("StartGomb")), Qt::LeftButton);
            // Stop may come only after a data block has been written; stopped earlier, the file
            // would lack the one block that DataBlocks() expects.
            EXPECT_TRUE(WaitFor([settings] { return settings->RecordingReally() && settings->DataBlocksNum() >= 1; }));
            QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("StopGomb")), Qt::LeftButton);
            // Returning from the handler ends the modal window, so the stop has to be finished
            // before that.
            EXPECT_TRUE(WaitFor([settings] { return !settings->RecordingProgress(); }));
            return mrCancel;
        });
        // The device to record is taken from the selected row, the first one, so the selection has
        // to come before the command.
        Node->SelectRow(0);
        Node->DeviceRecordingExecute();
        EXPECT_TRUE(shown);
        THARTNetwork* net = Node->HartNetwork();
        // Waits until the network is idle as well, so the caller finds the recording finished and
        // the next round does not start into a running command.
        EXPECT_TRUE(WaitFor([net] { return net->GetSystemStatus() == sys_stat_IDLE && !net->RecordingIsProgress(); }));
    }
};

// Sets the process's locale for its lifetime (numbers the C library formats follow it), and back.
class TScopedProcessLocale
{
public:
    // setlocale with a null name only asks for the current locale. The text it returns may be
    // overwritten by the next call, so it is copied into a string before the body sets the new
    // one.
    explicit TScopedProcessLocale(const char* aLocale) : FOld(std::setlocale(LC_ALL, nullptr))
    {
        // Null means the locale is not installed; the old one then stays in force and Set()
        // returns false, which the test treats as a failure instead of running under the wrong
        // locale.
        FSet = std::setlocale(LC_ALL, aLocale) != nullptr;
    }
    ~TScopedProcessLocale() { std::setlocale(LC_ALL, FOld.c_str()); }
    bool Set() const { return FSet; }

private:
    std::string FOld;
    bool FSet = false;
};

} // namespace

// Before, nothing read the whole file: a recording written through the user's number format (under de_DE
// Value="3,125" beside DecimalSeparator=".") passed, as the round trip's reader read only the data blocks and the
// program's reader takes either separator.
TEST_F(RecordingFileSweepE2ETest, TheRecordingFileIsWrittenInItsOwnFormatUnderEveryLocaleAndLanguage)
{
    // Values whose text differs between the locales: fractions, and a table whose pairs have them.
    Host.WithModelLocked([&] {
        TSimTM450Device* sim = TM450();
        // These changes come before the window is started and the device detected, so the program
        // meets the values from its first reading on.
        sim->SetSetting(9, 912.625F);
        sim->SetSetting(47, 1.5189F);
        // Mixes pairs with an exact binary form, such as 7.125, with 15.99 and 31.98, which have
        // none and show whether the file keeps enough digits.
        sim->Points() = {{0.0F, 0.0F}, {1.5F, 7.125F}, {3.25F, 15.99F}, {6.0F, 31.98F}};
        sim->Dynamic(0).Value = 3.125F;
        sim->Dynamic(1).Value = 2874.5F;
        sim->AdditionalStatus() = QByteArray::fromHex("01020304A5C35A");
    });
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);

    TRecordingAsGiven given;
    // An hour of one digit with minutes and seconds below ten, so that missing or surplus zeros
    // show: the time has to read 9:05:07.
    given.At = EncodeDateTime(2026, 12, 12, 9, 5, 7, 0);
    // The clock returns the same moment at each call. It refers to given, which is declared before
    // it and therefore outlives it.
    const TScopedClock clock([&given] { return given.At; });
    // The comment holds letters outside ASCII, a dash, a semicolon and a decimal comma. It is free
    // text, so all of them have to arrive unchanged, the comma in "3,5" included.
    given.Comments = QStringLiteral("Tank 5 – Füllstand, ő; 3,5 m");
    const char* const locales[] = {"C.UTF-8", "de_DE.UTF-8", "hu_HU.UTF-8"};
    const QString languages[] = {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Magyar")};
    QStringList covered;
    // Numbers the files through all rounds, three locales by three languages, so record1.dat to
    // record9.dat are separate and none is written over another.
    int files = 0;
    for (const char* locale : locales) {
        const TScopedProcessLocale process(locale);
        ASSERT_TRUE(process.Set()) << locale;
        // The user locale takes the name without the encoding: "de_DE.UTF-8" becomes "de_DE" and
        // "C.UTF-8" becomes "C". Both scoped objects end with the round, so each locale starts
        // from the original state.
        const TScopedUserLocale user(QLocale(QString::fromLatin1(locale).section(QLatin1Char('.'), 0, 0)));
        for (const QString& language : languages) {
            SCOPED_TRACE(std::string(locale) + ", " + language.toStdString());
            ASSERT_NO_FATAL_FAILURE(Choose(language));
            const QString path = Dir.filePath(QStringLiteral("record%1.dat").arg(++files));
            ASSERT_NO_FATAL_FAILURE(Record(node, path, given.Comments));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            // The truth is taken after the recording, because the picture is asked for again with
            // the gain the driver used last, and that is known only once it has recorded.
            TRecordingFileCheck check(Truth(), given);
            const QStringList faults = check.Run(file.readAll());
            // An EXPECT, so a difference in one file is reported with its locale and language and
            // the remaining combinations are still recorded and read.
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            covered << QStringLiteral("%1 / %2: %3 elements, %4 attributes, %5 numbers read")
                           .arg(QLatin1String(locale), language)
                           .arg(check.Elements())
                           .arg(check.Attributes())
                           .arg(check.Numbers());
        }
    }
    // Puts the interface back to English, as the last round leaves it in Hungarian.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
    std::cout << "Recording file sweep (TM450, one sample with the oscilloscope, the comments typed) under each process "
                 "and user locale and interface language:\n  "
              << covered.join(QStringLiteral("\n  ")).toStdString() << std::endl;
}
