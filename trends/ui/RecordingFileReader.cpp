/*
 * Tells what kind of XML file a path holds and loads recordings and markers files from it.
 * CheckFileType stores the path in FFileName, which both loaders read, so it has to be set before
 * them. Each loader goes through LoadDocument, which bounds the size and parses, then through its
 * header reader, which sets the FFileFormat that the later dates are read with, and then over the
 * blocks. Recordings end up in FRecordingItemsHolder, markers go to a callback. A failed load
 * leaves its text in FErrorText and its cause in FLoadProblem. TakeLoadedFile moves a result to
 * another reader.
 */
#include "trends/ui/RecordingFileReader.h"

#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "foundation/CRC32GeneratorV2.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "foundation/SaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/HeavyWork.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "service/VMTContainer.h"
#include "trends/RecordingFile.h"
#include "trends/ui/RecordingHolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Callers wrap their texts in QT_TRANSLATE_NOOP so that lupdate collects them. The context there
// and the one here must be the same, or the lookup gives back the untranslated text.
QString Tr(const char* Text)
{
    return QCoreApplication::translate("TTM450RecordingViewerForm", Text);
}

// The first bytes of a file: its declaration, its root and the header with its counts stand in them.
constexpr qint64 kHeadBytes = 64 * 1024;
// What a file holds besides its blocks: the header with the device's texts and the comments.
constexpr qint64 kMaxHeaderBytes = 64 * 1024;
// The most one block takes. A data block: the measured values, an oscilloscope picture of at most 256 blocks
// of 20 samples (some 80 bytes each) and the status bytes, some 25 KiB. A configuration block: at most 256
// parameters of up to 4 KiB each, as a parameter file holds them, and the linearisation table.
constexpr qint64 kMaxDataBlockBytes = 64 * 1024;
// 256 parameters of 4 KiB make the 1024 KiB; the other 128 KiB are left for the linearisation
// table.
constexpr qint64 kMaxConfigBlockBytes = 1024 * 1024 + 128 * 1024;
// A markers record: its time and its status bytes.
constexpr qint64 kMaxMarkersRecordBytes = 1024;
// No file of the viewer's kinds is read beyond this, whatever its header says.
constexpr qint64 kMaxFileBytes = 1024LL * 1024 * 1024;
// From this size on the memory of a file is given back once it is let go.
constexpr qint64 kBigFileBytes = 8LL * 1024 * 1024;

// A TDateTime counts days, so 86400 is one day in seconds: 0.250001 days are 21600.0864 s, which
// rounds to 21600 s and gives 0.25. Adding a date and a time leaves tiny rounding differences;
// after this step equal seconds are equal doubles, which helps the lookup of a record by its time.
TDateTime WholeSecond(TDateTime Value)
{
    return double(std::llround(double(Value) * 86400.0)) / 86400.0;
}

// Blanks and line breaks around the number, as element text in an indented file can have, are cut
// off first.
bool ReadInt(const QString& Text, Integer& Value)
{
    return TryStrToInt(Text.trimmed(), Value);
}

// The callers chain these lookups without testing each level and rely on a missing parent giving
// an empty node, which tests false at the end of the chain.
pugi::xml_node Child(pugi::xml_node Node, const char* Name)
{
    return ChildByName(Node, QString::fromLatin1(Name));
}

// A configuration block's linearisation table in the file's number format. Earlier versions wrote the table
// (and the parameters, whose reader takes either separator) with the user's decimal separator although
// "LocalSettings" said ".": a table whose numbers do not read with the file's separator is read with the
// other of "." and ",".
void LoadVolumeMassTable(TVMTHolder* aTable, pugi::xml_node aNode, const TFormatSettings& aFileFormat)
{
    if (aTable->LoadValuesFromXmlNode(aNode, aFileFormat))
        return;
    TFormatSettings other = aFileFormat;
    other.DecimalSeparator = aFileFormat.DecimalSeparator == u',' ? QChar(u'.') : QChar(u',');
    // Both separators must not be the same character: a file with decimal "," and thousands "." is
    // tried with decimal "." and thousands ",".
    if (other.ThousandSeparator == other.DecimalSeparator)
        other.ThousandSeparator = aFileFormat.DecimalSeparator;
    // When neither format reads the table, the file's own format is applied last, so the table is
    // left as that attempt leaves it and not as the swapped one does.
    if (!aTable->LoadValuesFromXmlNode(aNode, other))
        aTable->LoadValuesFromXmlNode(aNode, aFileFormat);
}

} // namespace

QString FileTypeName(TFileTypes aType)
{
    switch (aType) {
    case ft_NotDefined:
    case ft_Error: return QStringLiteral("-");
    case ft_UnknowFile: return Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Unknown"));
    case ft_VMTFile:
        return Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Volume Mass Table file (VMT data file)"));
    case ft_ParameterFile: return Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Parameters file"));
    case ft_EchoMapFile: return Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Echo map file"));
    case ft_MarkersFile: return Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Markers file"));
    case ft_RecordFile: return Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Record data file"));
    }
    // Reached for a value that has no case above.
    return QStringLiteral("-");
}

TRecordingFileReader::TRecordingFileReader(TComponent* AOwner)
    : TComponent(AOwner), FXmlFile(std::make_unique<pugi::xml_document>())
{
    FLoadedFileInfo = Create<TLoadedFileInfo>(this);
    FLoadedDataDeviceIdentData = Create<TDeviceIdentData>(this);
    // ReadDeviceDatas writes numbers, names and serial number itself from the file, so the record
    // need not derive one from another; the window then shows what the file says.
    FLoadedDataDeviceIdentData->SetFactoryNameAutoComplementByFactoryID(false);
    FLoadedDataDeviceIdentData->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
    FLoadedDataDeviceIdentData->SetDevSerialNumberEQDevID(false);
    FRecordingFileAdatok = Create<TRecordingFileInfo>(this);
    FRecordingItemsHolder = Create<TRecordingRecordItems>(this);
}

// The component members were created with this reader as their owner and go with it.
TRecordingFileReader::~TRecordingFileReader() = default;

void TRecordingFileReader::Progress(Integer aMaximum, Integer aPosition, const QString& aMessage)
{
    if (OnProgressUpdate)
        OnProgressUpdate(aMaximum, aPosition, aMessage);
}

// Lets the caller handle its window messages in the midst of a load, when the members are still
// partly filled.
void TRecordingFileReader::Turn()
{
    if (OnProcessMessages)
        OnProcessMessages();
}

TFileTypes TRecordingFileReader::CheckFileType(const QString& aFileName, bool aKeepLoaded)
{
    Q_UNUSED(aKeepLoaded);
    FFileName = aFileName;
    FLoadProblem = TFileProblem::None;
    // A document kept from the former path would be taken for the new one, because LoadRecordFile
    // skips the reading while FFileLoaded is set.
    DiscardLoadedFile();
    // An empty path gives ft_Error with the problem left at None, and no progress window is opened
    // for it.
    if (aFileName.isEmpty())
        return ft_Error;
    if (!QFileInfo(aFileName).isFile()) {
        FLoadProblem = TFileProblem::Missing;
        return ft_Error;
    }
    if (OnProgressShow)
        OnProgressShow(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Check file type...")));
    // Each return from here on goes through this lambda, so the progress window opened above is
    // closed again and FLoadProblem matches the returned type.
    const auto done = [this](TFileTypes Type, TFileProblem Problem) {
        FLoadProblem = Problem;
        Progress(0, 0, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "File type is: ")) + FileTypeName(Type));
        if (OnProgressClose)
            OnProgressClose();
        return Type;
    };
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return done(ft_Error, TFileProblem::Unreadable);
    // The kind shows in the first bytes: the file is read whole only by its loader, which may refuse it from
    // its size before.
    const QByteArray head = file.read(kHeadBytes);
    // True when the file fits into the 64 KiB just read. Only then may the head be judged as if it
    // were the complete file.
    const bool whole = file.atEnd();
    if (file.error() != QFileDevice::NoError)
        return done(ft_Error, TFileProblem::Unreadable);
    file.close();
    const QString firstLine = QString::fromUtf8(head.left(1024)).section(QLatin1Char('\n'), 0, 0);
    // A blank head counts as an empty file only if nothing follows it. A blank first line before
    // other content, or a blank start of a larger file, counts as damaged.
    if (firstLine.trimmed().isEmpty())
        return done(ft_Error, BlankBytes(head) && whole ? TFileProblem::Empty : TFileProblem::Damaged);
    // The XML declaration has to open and close on the first line, within the first 1024 bytes;
    // otherwise the file is of an unknown kind, not a damaged one.
    if (!firstLine.contains(QLatin1String("<?xml")) || !firstLine.contains(QLatin1String("?>")))
        return done(ft_UnknowFile, TFileProblem::NotThisKind);
    QByteArray root = XmlHeadRootName(head);
    if (root.isEmpty() && whole) {
        // A short file without a root seen: it is parsed, and says what it is.
        pugi::xml_document doc;
        const TXmlLoadResult parsed = XmlLoadFromBytes(doc, head);
        if (!parsed)
            return done(ft_Error, XmlBytesProblem(head, parsed));
        root = QByteArray(doc.document_element().name());
    }
    // The kind is just returned. FLoadedFileType is left to the loaders, which set it once the
    // content has been read.
    if (root == "Tarox_Markers_Data_File")
        return done(ft_MarkersFile, TFileProblem::None);
    if (root == RecordFileRootName)
        return done(ft_RecordFile, TFileProblem::None);
    return done(ft_UnknowFile, TFileProblem::NotThisKind);
}

// Reads FFileName whole and parses it into FXmlFile. Each entry of aCounts names a header element
// that holds a block count and gives the most bytes one such block may take. On failure it returns
// false with aProblem set and FFileLoaded false; the error text and the closing of the progress
// window are the caller's part.
bool TRecordingFileReader::LoadDocument(const std::vector<std::pair<QByteArray, qint64>>& aCounts,
                                        TFileProblem& aProblem)
{
    DiscardLoadedFile();
    if (!QFileInfo(FFileName).isFile()) {
        aProblem = TFileProblem::Missing;
        return false;
    }
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        aProblem = TFileProblem::Unreadable;
        return false;
    }
    const qint64 size = file.size();
    if (size > kMaxFileBytes) {
        aProblem = TFileProblem::TooBig;
        return false;
    }
    // The header stands first: a file larger than its announced blocks can make holds something else besides
    // them, and is refused before it is read whole.
    const QByteArray head = file.read(kHeadBytes);
    qint64 bound = kMaxHeaderBytes;
    bool counted = !aCounts.empty();
    for (const auto& [name, blockBytes] : aCounts) {
        Integer count = 0;
        const QByteArray text = XmlHeadElementText(head, name);
        // A count that is missing from the head, unreadable or negative does not fail the load
        // here. It switches the size check off, and the header reader judges the count after
        // parsing.
        if (text.isNull() || !ReadInt(QString::fromLatin1(text), count) || count < 0) {
            counted = false;
            break;
        }
        // A file whose writing stopped between a block and the header's counts holds one block more.
        bound += (qint64(count) + 1) * blockBytes;
    }
    // A markers file announcing 9 records may have 65536 + 10 * 1024 = 75776 bytes; one byte more
    // is refused. Without usable counts only kMaxFileBytes limits the size.
    if (counted && size > bound) {
        aProblem = TFileProblem::TooBig;
        return false;
    }
    // Reading the head moved the position, and the parser needs the file from its first byte.
    if (!file.seek(0)) {
        aProblem = TFileProblem::Unreadable;
        return false;
    }
    // Rounded up, so a file of 1 byte counts as 1 KiB and one of 2049 bytes as 3. In KiB even the
    // largest accepted file, 1048576 KiB, fits easily into an Integer.
    const Integer totalKiB = Integer((size + 1023) / 1024);
    Progress(totalKiB, 0, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Reading the file...")));
    QByteArray bytes;
    // The limit is passed once more because the file can have grown since its size was taken.
    const bool read = ReadDeviceThroughBuffer(file, bytes, kMaxFileBytes, [&] {
        Progress(totalKiB, Integer((file.pos() + 1023) / 1024), Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Reading the file...")));
        Turn();
        return true;
    });
    file.close();
    if (!read) {
        aProblem = TFileProblem::Unreadable;
        return false;
    }
    // Parsed where the bytes are, beside the window.
    Progress(0, 0, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Reading the file...")));
    TXmlLoadResult parsed;
    // The lambda writes to parsed and bytes by reference, so both have to stay in place until
    // RunWithTurns returns. Without a message callback it gets an empty function instead of one
    // that does nothing.
    RunWithTurns([&] { parsed = XmlLoadInPlace(*FXmlFile, bytes); },
                 OnProcessMessages ? std::function<void()>([this] { Turn(); }) : std::function<void()>());
    if (!parsed) {
        // The cause is worked out from the bytes, so this comes before they are cleared.
        aProblem = XmlBytesProblem(bytes, parsed);
        // The in-place document points into the bytes and therefore goes before them.
        FXmlFile->reset();
        bytes.clear();
        if (size >= kBigFileBytes)
            ReturnFreedMemory();
        return false;
    }
    // Moving hands over the same buffer, so the document's pointers into it stay valid. FXmlBytes
    // must not be changed or released while FXmlFile is in use.
    FXmlBytes = std::move(bytes);
    FFileLoaded = true;
    return true;
}

// Resets what both header readers fill. FRecordingFileAdatok is not among it; LoadRecordFileHeader
// resets that itself.
void TRecordingFileReader::ClearLoadedHeader()
{
    FLoadedFileInfo->InitValues();
    FLoadedDataDeviceIdentData->ClearInit();
    FLoadedDataCRCChecksum = 0;
    FLoadedDataCRCChecksumPresent = false;
    FLoadedMarkersFileRecordNumber = 0;
}

// Drops the document, its bytes and the records, but leaves the header values, the error text and
// FLoadProblem, so a failed load can discard first and still be reported.
void TRecordingFileReader::DiscardLoadedFile()
{
    // Measured before the clearing below, after which both sizes would be zero. Many records count
    // as big even when the bytes are already gone, as they are after a finished recording load.
    const bool big = FXmlBytes.size() >= kBigFileBytes || FRecordingItemsHolder->GetCount() >= 10000;
    FXmlFile->reset();
    // Assigning a new array lets go of the buffer itself, and it comes after the reset because the
    // document points into it.
    FXmlBytes = QByteArray();
    FFileLoaded = false;
    FRecordingItemsHolder->DelAllItem();
    // The document's nodes and the records were many small pieces of the heap, which keeps them once freed.
    if (big)
        ReturnFreedMemory();
}

// Takes over all that another reader has loaded, so that a file can be loaded aside and replace
// this reader's content in one go. A null pointer or the reader itself is ignored, since swapping
// with itself and then discarding would lose the data.
void TRecordingFileReader::TakeLoadedFile(TRecordingFileReader* aLoaded)
{
    if (!aLoaded || aLoaded == this)
        return;
    FFileName = aLoaded->FFileName;
    // Document and bytes have to change hands together, as the nodes point into the buffer.
    std::swap(FXmlFile, aLoaded->FXmlFile);
    std::swap(FXmlBytes, aLoaded->FXmlBytes);
    FFileLoaded = aLoaded->FFileLoaded;
    FLoadedFileType = aLoaded->FLoadedFileType;
    // The info components stay with their owners; their content is assigned, so pointers to this
    // reader's objects remain valid.
    FLoadedFileInfo->Assign(aLoaded->FLoadedFileInfo);
    FLoadedDataDeviceIdentData->Assign(aLoaded->FLoadedDataDeviceIdentData);
    FRecordingFileAdatok->Assign(aLoaded->FRecordingFileAdatok);
    FRecordingItemsHolder->TakeItemsFrom(aLoaded->FRecordingItemsHolder);
    FLoadedDataCRCChecksum = aLoaded->FLoadedDataCRCChecksum;
    FLoadedDataCRCChecksumPresent = aLoaded->FLoadedDataCRCChecksumPresent;
    FLoadedMarkersFileRecordNumber = aLoaded->FLoadedMarkersFileRecordNumber;
    FFileFormat = aLoaded->FFileFormat;
    FErrorText = aLoaded->FErrorText;
    FWarning = aLoaded->FWarning;
    FLoadProblem = aLoaded->FLoadProblem;
    // After the swaps the other reader holds this reader's former document, which is released
    // here.
    aLoaded->DiscardLoadedFile();
}

// Fills the identification record from the header. FFileFormat must already be read, because the
// date depends on it. With aStrictTexts, as for markers files, all four texts have to be present;
// a recording needs just the serial number.
bool TRecordingFileReader::ReadDeviceDatas(bool aStrictTexts)
{
    const pugi::xml_node header = Child(FXmlFile->document_element(), "Header");
    const pugi::xml_node datas = Child(header, "DeviceDatas");
    const pugi::xml_node factory = Child(datas, "FactoryInfo");
    const pugi::xml_node type = Child(datas, "TypeInfo");
    Integer factoryId = 0, typeId = 0;
    // Both numbers must lie in 0 to 65535, since the casts to Word below would wrap: 65537 would
    // turn into 1. The name attributes have to exist, but may be empty.
    if (!factory || !type || !ReadInt(AttributeText(factory, "FactoryID"), factoryId)
        || !ReadInt(AttributeText(type, "TypeID"), typeId) || !HasAttribute(factory, "FactoryName")
        || !HasAttribute(type, "TypeName") || factoryId < 0 || factoryId > 0xFFFF || typeId < 0 || typeId > 0xFFFF)
        return false;
    TDeviceIdentData* ident = FLoadedDataDeviceIdentData;
    ident->SetFactoryID(Word(factoryId));
    ident->SetFactoryName(AttributeText(factory, "FactoryName"));
    ident->SetTypeID(Word(typeId));
    ident->SetTypeName(AttributeText(type, "TypeName"));
    // Pairs each element name with its setter, so one loop applies the same presence rule to all
    // four.
    const std::pair<const char*, void (TDeviceIdentData::*)(const QString&)> texts[] = {
        {"SerialNumber", &TDeviceIdentData::SetSerialNumber},
        {"Tag", &TDeviceIdentData::SetTag},
        {"Descriptor", &TDeviceIdentData::SetDescriptor},
        {"Messages", &TDeviceIdentData::SetMessages},
    };
    for (const auto& [name, setter] : texts) {
        const pugi::xml_node node = Child(datas, name);
        if (!node && (aStrictTexts || QLatin1String(name) == QLatin1String("SerialNumber")))
            return false;
        (ident->*setter)(NodeText(node));
    }
    // The header carries no device id of its own, but a device whose serial number is its id writes that id
    // in decimal there: the windows of the file then name the device that made it.
    const QString serial = ident->SerialNumber();
    // At most 8 digits keep toUInt far from overflow, since 99999999 fits into 32 bits.
    bool numeric = !serial.isEmpty() && serial.size() <= 8;
    for (const QChar c : serial)
        numeric = numeric && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const uint id = numeric ? serial.toUInt() : 0;
    // A device id has 24 bits: serial number "1234567" gives the id 1234567, while "16777216", one
    // above 0xFFFFFF, gives 0 like a serial number with letters.
    ident->SetDevID(numeric && id <= 0xFFFFFF ? Cardinal(id) : 0);
    TDateTime date = 0;
    // An unreadable device date does not refuse the file; the current time stands in for it.
    if (!TryStrToDateTimeByFormat(NodeText(Child(datas, "Date")), FFileFormat.ShortDateFormat, date, FFileFormat))
        date = Now();
    ident->SetDate(date);
    return true;
}

// Sets the separators and date formats that all later reading of the file uses. When the settings
// cannot be read, FFileFormat keeps its former value, so the header readers stop at false.
bool TRecordingFileReader::ReadFileFormat(pugi::xml_node aHeader)
{
    QChar decimal, list;
    QString dateFormat, timeFormat;
    if (!ReadLocalSettingsFromXMLNode(Child(aHeader, "LocalSettings"), decimal, list, dateFormat, timeFormat))
        return false;
    FFileFormat = FileFormatSettingsOf(decimal, list, dateFormat, timeFormat);
    return true;
}

// Reads the header in a fixed order: the version, then the number and date format, then everything
// that is read with that format. A false can leave the members partly filled; LoadRecordFile then
// ends in FailRecord.
bool TRecordingFileReader::LoadRecordFileHeader()
{
    ClearLoadedHeader();
    FRecordingFileAdatok->InitValues();
    const pugi::xml_node root = FXmlFile->document_element();
    const pugi::xml_node header = Child(root, "Header");
    const pugi::xml_node version = Child(header, "Version");
    if (!version)
        return false;
    FLoadedFileInfo->SetVersionNumber(NodeText(version));
    if (!ReadFileFormat(header))
        return false;
    const TFormatSettings& fs = FFileFormat;
    const pugi::xml_node creation = Child(header, "CreationInfo");
    TDateTime date = 0, time = 0;
    if (!creation || !TryStrToDateTimeByFormat(AttributeText(creation, "Date"), fs.ShortDateFormat, date, fs)
        || !TryStrToDateTimeByFormat(AttributeText(creation, "Time"), fs.LongTimeFormat, time, fs))
        return false;
    // The date holds whole days and the time the fraction of a day, so their sum is the moment of
    // creation.
    FLoadedFileInfo->SetCreateDate(WholeSecond(date + time));
    if (!ReadDeviceDatas(false))
        return false;
    Integer shortAddress = 0;
    const pugi::xml_node datas = Child(header, "DeviceDatas");
    // The range is that of the Byte it is stored in, wider than the 0 to 15 of a HART 5 short
    // address.
    if (!ReadInt(NodeText(Child(datas, "ShortAddress")), shortAddress) || shortAddress < 0 || shortAddress > 255)
        return false;
    FLoadedDataDeviceIdentData->SetShortAddress(Byte(shortAddress));

    const pugi::xml_node info = Child(header, "RecordingInfo");
    // The stamp is written as date, "@" and time, split at the first "@". A missing element or a
    // text without "@" fails the header.
    const auto readStamp = [&](const char* Name, TDateTime& Value) {
        const pugi::xml_node node = Child(info, Name);
        const QString text = NodeText(node);
        const int at = text.indexOf(QLatin1Char('@'));
        if (!node || at < 0)
            return false;
        TDateTime d = 0, t = 0;
        TryStrToDateTimeByFormat(text.left(at), fs.ShortDateFormat, d, fs);
        TryStrToDateTimeByFormat(text.mid(at + 1), fs.LongTimeFormat, t, fs);
        Value = WholeSecond(d + t);
        return true;
    };
    TDateTime start = 0, end = 0;
    Integer timeSlice = 0, configBlocks = 0, dataBlocks = 0;
    if (!info || !readStamp("Start", start) || !readStamp("End", end)
        || !ReadInt(NodeText(Child(info, "TimeSlice")), timeSlice) || timeSlice < 0 || timeSlice > 0xFFFF)
        return false;
    const QString oscilloscope = NodeText(Child(Child(info, "Options"), "OscilloscopeOn"));
    // Only "0" and "1" are accepted. The value decides whether LoadRecordFile demands an
    // oscilloscope picture in each data block, so it is not guessed when it is absent.
    if (!Child(Child(info, "Options"), "OscilloscopeOn") || (oscilloscope != QLatin1String("1") && oscilloscope != QLatin1String("0")))
        return false;
    if (!ReadInt(NodeText(Child(info, "ConfigurationBlocksNumber")), configBlocks)
        || !ReadInt(NodeText(Child(info, "DataBlocksNumber")), dataBlocks) || configBlocks < 0 || dataBlocks < 0)
        return false;
    // Nothing is stored in the recording info until all its values above have passed their checks.
    TRecordingFileInfo* rec = FRecordingFileAdatok;
    rec->SetStartDateTime(start);
    rec->SetEndDateTime(end);
    rec->SetTimeSlice(Word(timeSlice));
    rec->SetOptions(oscilloscope == QLatin1String("1") ? 1 : 0);
    rec->SetComments(NodeText(Child(info, "Comments")));
    rec->SetConfigBlocksNumber(configBlocks);
    rec->SetDataBlocksNumber(dataBlocks);

    const pugi::xml_node crc = Child(header, "CRC_Checksum");
    if (!crc)
        return false;
    const QString crcText = NodeText(crc).trimmed();
    // The flag tells an empty checksum element from a written sum, which the number alone could
    // not.
    FLoadedDataCRCChecksumPresent = !crcText.isEmpty();
    FLoadedDataCRCChecksum = TCRC32Core::HexToLongword(crcText);
    // The sum is calculated over the document with this element empty, so it has to be emptied
    // before RecordChecksumOk runs. A second header read of the same document would find no sum;
    // LoadRecordFile drops the document on each of its ways out.
    SetNodeText(crc, QString());
    return true;
}

// Relies on LoadRecordFileHeader having stored the sum and emptied its element. A version that
// requires no checksum passes without any calculation.
bool TRecordingFileReader::RecordChecksumOk() const
{
    if (!RecordFileChecksumRequired(FLoadedFileInfo->VersionNumber()))
        return true;
    // Built at the first call and kept for later ones; C++ guards this initialisation when calls
    // come from several threads.
    static const TCRC32Core generator;
    return generator.GetXmlCRC32(FXmlFile.get()) == FLoadedDataCRCChecksum;
}

// The common way out once the document is loaded: it sets the texts, drops the records read so far
// so that no half recording remains, and closes the progress window. It returns false so that
// callers can return its result directly.
bool TRecordingFileReader::FailRecord(const QString& aDetail, TFileProblem aProblem)
{
    FErrorText = Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Recording data load error!"));
    if (!aDetail.isEmpty())
        FErrorText += QStringLiteral("\r\n") + aDetail;
    FLoadProblem = aProblem;
    DiscardLoadedFile();
    FLoadedFileType = ft_NotDefined;
    if (OnProgressClose)
        OnProgressClose();
    return false;
}

// Loads the recording named by FFileName into FRecordingItemsHolder. The stages build on each
// other: document, header, checksum, data blocks, configuration blocks. Either the complete
// recording is there at the end or no record at all.
bool TRecordingFileReader::LoadRecordFile()
{
    FErrorText.clear();
    FWarning.clear();
    FRecordingItemsHolder->DelAllItem();
    FLoadedFileType = ft_NotDefined;
    FLoadProblem = TFileProblem::None;
    if (OnProgressShow)
        OnProgressShow(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Loading recording file data...")));
    // A document that is already held is used as it is. Otherwise the two announced counts bound
    // the file size, each with the most its kind of block takes.
    if (!FFileLoaded) {
        TFileProblem problem = TFileProblem::None;
        if (!LoadDocument({{"ConfigurationBlocksNumber", kMaxConfigBlockBytes}, {"DataBlocksNumber", kMaxDataBlockBytes}},
                          problem)) {
            // Too big for its announced blocks, the recording is not read: its data cannot be loaded.
            if (problem == TFileProblem::TooBig)
                return FailRecord(QString(), problem);
            FLoadProblem = problem;
            FErrorText = Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load error!"));
            DiscardLoadedFile();
            if (OnProgressClose)
                OnProgressClose();
            return false;
        }
    }
    Progress(0, 0, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load header...")));
    if (!LoadRecordFileHeader())
        return FailRecord(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Header load error!")));
    Progress(0, 0,
             Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load header...")) + QStringLiteral("\r\n")
                 + Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Checking file CRC checksum")));
    if (RecordFileChecksumRequired(FLoadedFileInfo->VersionNumber())) {
        // Stays true when no sum is present: a missing sum leads to a warning and the load goes
        // on, while a wrong one ends it.
        bool sumOk = true;
        if (FLoadedDataCRCChecksumPresent)
            RunWithTurns([&] { sumOk = RecordChecksumOk(); },
                         OnProcessMessages ? std::function<void()>([this] { Turn(); }) : std::function<void()>());
        if (!FLoadedDataCRCChecksumPresent && FRecordingFileAdatok->EndDateTime() > Now())
            // The end planned still ahead: the recording may be running, and its checksum comes at its end.
            FWarning = Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "The checksum of this recording is not written "
                          "yet (the recording may still be running: the checksum is written when it ends), so its "
                          "data could not be verified!"));
        else if (!FLoadedDataCRCChecksumPresent)
            FWarning = Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "The checksum of this recording is not available (the recording was not closed "
                          "normally), so its data could not be verified!"));
        else if (!sumOk)
            return FailRecord(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Files CRC checksum error!")), TFileProblem::Checksum);
    }
    const TRecordingFileInfo* info = FRecordingFileAdatok;
    // Both counts come from the file: their sum is kept within the progress range.
    const Integer total = Integer(std::min<qint64>(qint64(info->ConfigBlocksNumber()) + info->DataBlocksNumber(),
                                                   std::numeric_limits<Integer>::max()));
    // The announced counts serve as the progress range here; the loops below go by the elements
    // they find.
    Progress(total, 0,
             Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Header load ok!")) + QStringLiteral("\r\n")
                 + Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load and process recording file data...")));
    const pugi::xml_node root = FXmlFile->document_element();
    const pugi::xml_node configBlocks = Child(root, "ConfigurationBlocks");
    const pugi::xml_node dataBlocks = Child(root, "DataBlocks");
    // Both containers have to exist, even if one of them has no blocks.
    if (!configBlocks || !dataBlocks)
        return FailRecord(QString());
    const TFormatSettings& fs = FFileFormat;
    // ID, date and time are required of both kinds of block. The stamp is rounded to a whole
    // second, so a configuration block and its data block get the same value.
    const auto readBlock = [&](pugi::xml_node Node, Integer& Id, TDateTime& Stamp) {
        TDateTime d = 0, t = 0;
        if (!ReadInt(AttributeText(Node, "ID"), Id)
            || !TryStrToDateTimeByFormat(AttributeText(Node, "Date"), fs.ShortDateFormat, d, fs)
            || !TryStrToDateTimeByFormat(AttributeText(Node, "Time"), fs.LongTimeFormat, t, fs))
            return false;
        Stamp = WholeSecond(d + t);
        return true;
    };
    // Runs on through both loops, matching the total of both counts.
    Integer loaded = 0;
    // Data blocks come first because they create the records to which the configuration blocks are
    // attached below.
    for (pugi::xml_node block = dataBlocks.first_child(); block; block = block.next_sibling()) {
        // Comments and text between the elements are passed over.
        if (block.type() != pugi::node_element)
            continue;
        Integer id = 0;
        TDateTime stamp = 0;
        if (!readBlock(block, id, stamp))
            return FailRecord(QString());
        // The record is added before its values are read; if one of them fails, FailRecord removes
        // it with all the others.
        TRecordingRecordItem* record = FRecordingItemsHolder->AddNewItem(FRecordingItemsHolder->GetCount(), stamp, false);
        TRecordingOneDataItem* data = record->DataData();
        data->SetID(id);
        if (!data->MeasValues()->LoadMeasValuesFromXmlNode(Child(block, "MeasureValues")))
            return FailRecord(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Not found meas values!")));
        if (info->Options() == 1) {
            const pugi::xml_node osc = Child(block, "OscilloData");
            if (!osc || !data->OscilloDatas()->LoadOscDataFromXmlNode(osc))
                return FailRecord(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Not found oscilloscope data!")));
        }
        // The result is not looked at, so a block's status data does not decide whether the
        // recording loads.
        data->MarkersValues()->LoadAStatusAndErrorValuesFromXmlNode(Child(block, "AdditionalStatusData"));
        Progress(total, ++loaded, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load and process recording file data...")));
        // True at every 256th block (256, 512 and so on), which keeps the window alive without a
        // turn for each block.
        if ((loaded & 255) == 0)
            Turn();
    }
    for (pugi::xml_node block = configBlocks.first_child(); block; block = block.next_sibling()) {
        if (block.type() != pugi::node_element)
            continue;
        Integer id = 0;
        TDateTime stamp = 0;
        if (!readBlock(block, id, stamp))
            return FailRecord(QString());
        // A configuration block belongs to the record with the same time. One without such a
        // record fails the whole load, as there is nothing to attach it to.
        TRecordingRecordItem* record = FRecordingItemsHolder->FindRecordItem(stamp);
        if (!record)
            return FailRecord(QString());
        TRecordingOneConfigDataItem* config = record->AddConfigData();
        config->SetID(id);
        if (!config->Parameters()->LoadParameterValuesFromXmlNode(Child(block, "Parameters"), true, fs))
            return FailRecord(
                Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Not found parameters/settings data!")));
        // Unlike the parameters above, the table cannot fail the load: LoadVolumeMassTable reports
        // no result.
        LoadVolumeMassTable(config->VMT(), Child(block, "VolumeMassTable"), fs);
        Progress(total, ++loaded, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load and process recording file data...")));
        if ((loaded & 255) == 0)
            Turn();
    }
    Progress(total, loaded, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load complete.")));
    if (OnProgressClose)
        OnProgressClose();
    // Set only now, so the type says ft_RecordFile for a complete recording and ft_NotDefined
    // after a failed load.
    FLoadedFileType = ft_RecordFile;
    // Everything is in the records now: the document and its bytes go, and their memory with them.
    const bool big = FXmlBytes.size() >= kBigFileBytes;
    // DiscardLoadedFile would delete the records just loaded, so the document is dropped by hand,
    // again before the bytes it points into.
    FXmlFile->reset();
    FXmlBytes = QByteArray();
    FFileLoaded = false;
    if (big)
        ReturnFreedMemory();
    return true;
}

// Follows the same order as the recording's header, format before dates, but the creation element
// has another name and all device texts are required.
bool TRecordingFileReader::LoadMarkersFileHeader()
{
    ClearLoadedHeader();
    const pugi::xml_node header = Child(FXmlFile->document_element(), "Header");
    const pugi::xml_node version = Child(header, "Version");
    if (!version)
        return false;
    FLoadedFileInfo->SetVersionNumber(NodeText(version));
    if (!ReadFileFormat(header))
        return false;
    const TFormatSettings& fs = FFileFormat;
    const pugi::xml_node creation = Child(header, "Creation");
    TDateTime date = 0, time = 0;
    if (!creation || !TryStrToDateTimeByFormat(AttributeText(creation, "Date"), fs.ShortDateFormat, date, fs)
        || !TryStrToDateTimeByFormat(AttributeText(creation, "Time"), fs.LongTimeFormat, time, fs))
        return false;
    FLoadedFileInfo->SetCreateDate(WholeSecond(date + time));
    if (!ReadDeviceDatas(true))
        return false;
    Integer number = 0;
    const pugi::xml_node crc = Child(header, "CRC_Checksum");
    // A number below 1 passes here and is refused by LoadMarkersFile.
    if (!ReadInt(NodeText(Child(header, "Record_Number")), number) || !crc)
        return false;
    FLoadedMarkersFileRecordNumber = number;
    FLoadedDataCRCChecksum = TCRC32Core::HexToLongword(NodeText(crc));
    FLoadedDataCRCChecksumPresent = !NodeText(crc).trimmed().isEmpty();
    return true;
}

// Sets text and cause only. Closing the progress window and dropping the document are left to the
// guard in LoadMarkersFile, and the file type is already ft_NotDefined there.
bool TRecordingFileReader::FailMarkers(const QString& aDetail, TFileProblem aProblem)
{
    FErrorText = Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Markers data load error!"));
    if (!aDetail.isEmpty())
        FErrorText += QStringLiteral("\r\n") + aDetail;
    FLoadProblem = aProblem;
    return false;
}

// Hands each record to aAddRecord as soon as it is read, before the number of records is checked
// at the end. A caller that gets false therefore has to drop the records it has already received.
bool TRecordingFileReader::LoadMarkersFile(
    const std::function<void(TDateTime, TAdditionalTransmitterStatusAndErrorTM450*)>& aAddRecord)
{
    FErrorText.clear();
    FWarning.clear();
    DiscardLoadedFile();
    ClearLoadedHeader();
    FLoadedFileType = ft_NotDefined;
    if (OnProgressShow)
        OnProgressShow(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Loading Markers file data...")));
    // One object serves all records and is refilled for each, so aAddRecord has to copy what it
    // wants to keep; the pointer ends with this call.
    TOwnedPtr<TAdditionalTransmitterStatusAndErrorTM450> status =
        CreateOwned<TAdditionalTransmitterStatusAndErrorTM450>(nullptr);
    // Its destructor runs at every return below, on success too: it closes the progress window and
    // frees the document, which is no longer needed once the records are handed over.
    struct TEnd
    {
        TRecordingFileReader* Reader;
        ~TEnd()
        {
            if (Reader->OnProgressClose)
                Reader->OnProgressClose();
            Reader->DiscardLoadedFile();
        }
    } end{this};
    FLoadProblem = TFileProblem::None;
    TFileProblem problem = TFileProblem::None;
    if (!LoadDocument({{"Record_Number", kMaxMarkersRecordBytes}}, problem)) {
        FLoadProblem = problem;
        FErrorText = Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load error!"));
        return false;
    }
    Progress(0, 0, Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load header...")));
    if (!LoadMarkersFileHeader()) {
        FLoadProblem = TFileProblem::Damaged;
        FErrorText = Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Header load error!"));
        return false;
    }
    Progress(FLoadedMarkersFileRecordNumber, 0,
             Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Header load ok!")) + QStringLiteral("\r\n")
                 + Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load and process markers file data...")));
    // A markers file that announces no records counts as a failed load, not as an empty one.
    if (FLoadedMarkersFileRecordNumber < 1)
        return FailMarkers(QString());
    const pugi::xml_node data = Child(FXmlFile->document_element(), "Markers_Data");
    if (!data)
        return FailMarkers(Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Not found markers data root tag!")));
    const TFormatSettings& fs = FFileFormat;
    Integer count = 0;
    for (pugi::xml_node item = data.first_child(); item; item = item.next_sibling()) {
        // An element whose status values do not load is skipped and not counted, so it shows up in
        // the comparison after the loop.
        if (item.type() != pugi::node_element || !status->LoadAStatusAndErrorValuesFromXmlNode(item))
            continue;
        TDateTime d = 0, t = 0;
        // A record with an unreadable date or time is kept and carries the time of loading.
        TDateTime stamp = Now();
        if (TryStrToDateTimeByFormat(AttributeText(item, "Date"), fs.ShortDateFormat, d, fs)
            && TryStrToDateTimeByFormat(AttributeText(item, "Time"), fs.LongTimeFormat, t, fs))
            stamp = WholeSecond(d + t);
        ++count;
        if (aAddRecord)
            aAddRecord(stamp, status.get());
        Progress(FLoadedMarkersFileRecordNumber, count, QString());
        if ((count & 255) == 0)
            Turn();
    }
    // With 10 records announced and one of them unreadable, count is 9 and the load fails; surplus
    // records fail it in the same way.
    if (count != FLoadedMarkersFileRecordNumber)
        return FailMarkers(
            Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Error while loading data!\r\nThe load failed!")));
    Progress(FLoadedMarkersFileRecordNumber, count,
             Tr(QT_TRANSLATE_NOOP("TTM450RecordingViewerForm", "Load complete.")));
    FLoadedFileType = ft_MarkersFile;
    return true;
}
