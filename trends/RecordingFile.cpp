#include "trends/RecordingFile.h"

#include "foundation/CRC32GeneratorV2.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "trends/MarkersFile.h"

#include <QFileInfo>
#include <QStringList>

namespace {

bool VersionNumbers(const QString& Text, QList<qint64>& Numbers)
{
    const QStringList parts = Text.trimmed().split(QLatin1Char('.'));
    if (Text.trimmed().isEmpty())
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const qint64 value = part.toLongLong(&ok);
        if (!ok || value < 0 || part.isEmpty() || part.size() > 9)
            return false;
        Numbers << value;
    }
    return true;
}

void ReplaceChildText(pugi::xml_node Parent, const QString& Name, const QString& Text)
{
    pugi::xml_node node = ChildByName(Parent, Name);
    if (!node)
        node = AppendChildElement(Parent, Name);
    SetNodeText(node, Text);
}

} // namespace

int CompareVersionTexts(const QString& A, const QString& B, bool* aOk)
{
    QList<qint64> a, b;
    const bool ok = VersionNumbers(A, a) && VersionNumbers(B, b);
    if (aOk)
        *aOk = ok;
    if (!ok)
        return 0;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? a[i] : 0;
        const qint64 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool RecordFileChecksumRequired(const QString& aVersion)
{
    bool ok = false;
    const int order = CompareVersionTexts(aVersion, QStringLiteral("2.0.0.4"), &ok);
    return !ok || order >= 0;
}

QString RecordFileDateTimeText(TDateTime aValue)
{
    const TFormatSettings fs = RecordFileFormatSettings();
    return FormatDateTime(fs.ShortDateFormat, aValue, fs) + QLatin1Char('@') + FormatDateTime(fs.LongTimeFormat, aValue, fs);
}

TRecordingFileWriter::TRecordingFileWriter() : FDoc(std::make_unique<pugi::xml_document>()) {}

TRecordingFileWriter::~TRecordingFileWriter() = default;

TRecordFileOpen TRecordingFileWriter::Open(const QString& aPath, bool aOverwrite)
{
    if (FOpen && FPath == aPath)
        return TRecordFileOpen::Ok;
    FDoc->reset();
    FOpen = false;
    if (!aOverwrite && QFileInfo::exists(aPath)) {
        pugi::xml_document loaded;
        if (!XmlLoadFromFile(loaded, aPath) || FromPugi(loaded.document_element().name()) != QLatin1String(RecordFileRootName))
            return TRecordFileOpen::BadFormat;
        FDoc->reset(loaded);
    }
    FPath = aPath;
    FOpen = true;
    return TRecordFileOpen::Ok;
}

pugi::xml_node TRecordingFileWriter::Header()
{
    return ChildByName(FDoc->document_element(), QStringLiteral("Header"));
}

bool TRecordingFileWriter::WriteHeader(const TRecordingHeaderData& aData)
{
    if (!FOpen)
        return false;
    pugi::xml_node root = FDoc->document_element();
    if (!root)
        root = FDoc->append_child(RecordFileRootName);
    pugi::xml_node header = ChildByName(root, QStringLiteral("Header"));
    if (header) {
        while (header.first_child())
            header.remove_child(header.first_child());
    } else {
        header = root.prepend_child("Header");
    }
    const TFormatSettings fs = RecordFileFormatSettings();
    AppendTextElement(header, QStringLiteral("Version"), aData.Version);
    AppendRecordFileLocalSettings(header);
    const pugi::xml_node creation = AppendChildElement(header, QStringLiteral("CreationInfo"));
    SetAttributeText(creation, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, aData.Creation, fs));
    SetAttributeText(creation, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, aData.Creation, fs));
    if (aData.DeviceInfo) {
        AppendRecordFileDeviceDatas(header, *aData.DeviceInfo, fs, true);
    } else {
        // A file without a device still carries the element every reader requires.
        AppendChildElement(header, QStringLiteral("DeviceDatas"));
    }
    const pugi::xml_node info = AppendChildElement(header, QStringLiteral("RecordingInfo"));
    AppendTextElement(info, QStringLiteral("Start"), RecordFileDateTimeText(aData.Start));
    AppendTextElement(info, QStringLiteral("End"), RecordFileDateTimeText(aData.End));
    AppendTextElement(info, QStringLiteral("TimeSlice"), QString::number(aData.TimeSlice));
    pugi::xml_node options = AppendChildElement(info, QStringLiteral("Options"));
    if (!aData.WriteOptions || !aData.WriteOptions(options))
        while (options.first_child())
            options.remove_child(options.first_child());
    AppendTextElement(info, QStringLiteral("Comments"), aData.Comments);
    AppendTextElement(info, QStringLiteral("ConfigurationBlocksNumber"), QString::number(FConfigBlocksNum));
    AppendTextElement(info, QStringLiteral("DataBlocksNumber"), QString::number(FDataBlocksNum));
    AppendTextElement(header, QStringLiteral("CRC_Checksum"), QString());
    return Save();
}

void TRecordingFileWriter::SetEnd(TDateTime aEnd)
{
    ReplaceChildText(ChildByName(Header(), QStringLiteral("RecordingInfo")), QStringLiteral("End"),
                     RecordFileDateTimeText(aEnd));
}

void TRecordingFileWriter::SetHeaderNumber(const char* aName, Integer aValue)
{
    ReplaceChildText(ChildByName(Header(), QStringLiteral("RecordingInfo")), QString::fromLatin1(aName),
                     QString::number(aValue));
}

pugi::xml_node TRecordingFileWriter::AddConfigBlock(TDateTime aTime)
{
    pugi::xml_node root = FDoc->document_element();
    pugi::xml_node blocks = ChildByName(root, QStringLiteral("ConfigurationBlocks"));
    if (!blocks)
        blocks = AppendChildElement(root, QStringLiteral("ConfigurationBlocks"));
    const TFormatSettings fs = RecordFileFormatSettings();
    const pugi::xml_node item = AppendChildElement(blocks, QStringLiteral("ConfigBlocksItem"));
    SetAttributeText(item, QStringLiteral("ID"), QString::number(FConfigBlocksNum));
    SetAttributeText(item, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, aTime, fs));
    SetAttributeText(item, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, aTime, fs));
    ++FConfigBlocksNum;
    SetHeaderNumber("ConfigurationBlocksNumber", FConfigBlocksNum);
    return item;
}

pugi::xml_node TRecordingFileWriter::AddDataBlock(TDateTime aTime)
{
    pugi::xml_node root = FDoc->document_element();
    pugi::xml_node blocks = ChildByName(root, QStringLiteral("DataBlocks"));
    if (!blocks)
        blocks = AppendChildElement(root, QStringLiteral("DataBlocks"));
    const TFormatSettings fs = RecordFileFormatSettings();
    const pugi::xml_node item = AppendChildElement(blocks, QStringLiteral("DataBlocksItem"));
    SetAttributeText(item, QStringLiteral("ID"), QString::number(FDataBlocksNum));
    SetAttributeText(item, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, aTime, fs));
    SetAttributeText(item, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, aTime, fs));
    ++FDataBlocksNum;
    SetHeaderNumber("DataBlocksNumber", FDataBlocksNum);
    return item;
}

void TRecordingFileWriter::ResetCounts()
{
    FConfigBlocksNum = 0;
    FDataBlocksNum = 0;
}

bool TRecordingFileWriter::Save(QString* aError)
{
    return FOpen && XmlSaveToFile(*FDoc, FPath, aError);
}

bool TRecordingFileWriter::CloseWithChecksum()
{
    if (!FOpen)
        return false;
    const pugi::xml_node crc = ChildByName(Header(), QStringLiteral("CRC_Checksum"));
    bool ok = true;
    if (crc) {
        SetNodeText(crc, QString());
        static const TCRC32Core generator;
        SetNodeText(crc, TCRC32Core::LongwordToHex(generator.GetXmlCRC32(FDoc.get()), false));
    }
    ok = Save();
    FDoc->reset();
    FOpen = false;
    return ok;
}

void TRecordingFileWriter::CloseWithoutSaving()
{
    FDoc->reset();
    FOpen = false;
}
