// The holder's older forms: the parameter value file of the earlier program generation (root
// "Parameter_Settings_File", numbers with ",") and the value snapshot as XML text. Both readers check the
// whole input before a value changes, so a damaged file or text leaves the parameters as they were.
#include "foundation/BaseValueConverter.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "foundation/UnitCodeTableComp.h"
#include "parameters/ItemChangeHelpers.h"
#include "parameters/ParamXmlAttributes.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <vector>

namespace {

// Carries parameter values, not their definitions, between the holder and two XML layouts. The
// first is a whole file tied to one device type by ID and name; its loader collects the entries,
// then applies them in one update, and answers with a count or an OldFile code. The second hangs
// under a node or makes up a short text, keeps units with the values, and is tried on a scratch
// copy of the collection before the live devices get the results. The file and string methods only
// add paths, buffers or an outer element around these.
const QString kOldRootName = QStringLiteral("Parameter_Settings_File");
// Values are written with a comma whatever the user's settings are: 12.5 becomes 12,5. The header
// names this sign, and the loader goes by the header, not by this constant.
const QChar kOldDecimalSeparator = QLatin1Char(',');

// Empties the stream and writes the bytes from its start; false when not all were written.
bool RewriteStream(QIODevice* aStream, const QByteArray& aBytes)
{
    if (auto* buffer = qobject_cast<QBuffer*>(aStream)) {
        // Clearing the array does not move the buffer's position, so the seek is needed before
        // writing.
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* file = qobject_cast<QFileDevice*>(aStream)) {
        file->resize(0);
        file->seek(0);
    } else {
        aStream->seek(0);
    }
    return aStream->write(aBytes) == aBytes.size();
}

QString OldFilePath(const QString& aFileName, const QString& aFilePath)
{
    return IncludeTrailingPathDelimiter(aFilePath) + aFileName;
}

void SetText(pugi::xml_node aNode, const char* aName, const QString& aValue)
{
    SetAttributeText(aNode, QString::fromLatin1(aName), aValue);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The older file form

int TParameterHolderV3::SaveToStreamOld(QIODevice* aStream, Integer aTypeID, const QString& aTypeName)
{
    if (!aStream || !FParameters)
        return 0;
    if (OnSaveStart)
        OnSaveStart(this);
    int written = 0;
    auto complete = [&] {
        if (OnSaveComplete)
            OnSaveComplete(this, written);
    };
    try {
        const TFormatSettings& user = UserFormatSettings();
        // A copy of the user's settings with only the decimal sign changed, so the LocalSettings
        // written below match the numbers in the file.
        TFormatSettings fs = user;
        fs.DecimalSeparator = kOldDecimalSeparator;
        const QString timeFormat = QStringLiteral("h:mm:ss");
        TRealParamItems* devices = FParameters->RealParameterItems();
        const int count = devices->Count();

        pugi::xml_document doc;
        pugi::xml_node root = AppendChildElement(doc, kOldRootName);
        pugi::xml_node header = AppendChildElement(root, QStringLiteral("Header"));
        AppendTextElement(header, QStringLiteral("Title"), QStringLiteral("parameter list"));
        AppendTextElement(header, QStringLiteral("Version"), QStringLiteral("DTM Tarox2.1.2.42 szerint"));
        AppendTextElement(header, QStringLiteral("ModuleVersion"), PHModuleVersionStr());
        pugi::xml_node local = AppendChildElement(header, QStringLiteral("LocalSettings"));
        SetText(local, "DecimalSeparator", QString(fs.DecimalSeparator));
        SetText(local, "ListItemSeparator", QString(fs.ListSeparator));
        SetText(local, "DateFormat", fs.ShortDateFormat);
        SetText(local, "DateSeparator", QString(fs.DateSeparator));
        SetText(local, "TimeFormat", timeFormat);
        SetText(local, "TimeSeparator", QString(fs.TimeSeparator));
        const TDateTime now = Now();
        pugi::xml_node creation = AppendChildElement(header, QStringLiteral("Creation"));
        SetText(creation, "Date", FormatDateTime(fs.ShortDateFormat, now, fs));
        SetText(creation, "Time", FormatDateTime(timeFormat, now, fs));
        pugi::xml_node deviceDatas = AppendChildElement(header, QStringLiteral("DeviceDatas"));
        pugi::xml_node factory = AppendChildElement(deviceDatas, QStringLiteral("FactoryInfo"));
        SetText(factory, "FactoryID", QStringLiteral("151"));
        SetText(factory, "FactoryName", QStringLiteral("QELMARO"));
        pugi::xml_node typeInfo = AppendChildElement(deviceDatas, QStringLiteral("TypeInfo"));
        // The loader compares ID and name with those its caller asks for, so both must be given
        // here as they will be asked for later.
        SetText(typeInfo, "TypeID", QString::number(aTypeID));
        SetText(typeInfo, "TypeName", aTypeName);
        for (const char* name : {"SerialNumber", "Tag", "Descriptor", "Messages"})
            AppendTextElement(deviceDatas, QString::fromLatin1(name), QString());
        // Written in a fixed pattern with invariant settings, unlike the Creation date above,
        // which follows the user's short date format.
        AppendTextElement(deviceDatas, QStringLiteral("Date"),
                          FormatDateTime(QStringLiteral("yyyy.mm.dd."), FParameters->LastChanged(),
                                         TFormatSettings::Invariant()));
        // Has to equal the number of entries under Parameters_Data, because LoadFromStreamOld
        // refuses a file with any other count.
        AppendTextElement(header, QStringLiteral("Record_Number"), QString::number(count));
        AppendTextElement(header, QStringLiteral("CRC_Checksum"), QString());

        pugi::xml_node data = AppendChildElement(root, QStringLiteral("Parameters_Data"));
        for (int i = 0; i < count; ++i) {
            if (FParameters->AddRealParamValueToXMLNode(devices->GetItem(i), data, kOldDecimalSeparator))
                ++written;
            if (OnSaveProgress)
                OnSaveProgress(this, count, i);
        }
        if (!RewriteStream(aStream, XmlSaveToBytes(doc, TXmlFormat::Indented)))
            written = 0;
    } catch (...) {
        complete();
        throw;
    }
    complete();
    return written;
}

int TParameterHolderV3::LoadFromStreamOld(QIODevice* aStream, Integer aTypeID, const QString& aTypeName)
{
    if (!aStream || !FParameters)
        return 0;
    pugi::xml_document doc;
    aStream->seek(0);
    if (!XmlLoadFromDevice(doc, *aStream))
        return OldFileUnreadable;
    // The checks run from the outside inwards, and the first that fails decides the code returned.
    pugi::xml_node root = doc.document_element();
    if (!ParamXml::IsElementNamed(root, kOldRootName))
        return OldFileRootMissing;
    pugi::xml_node header = ChildByName(root, QStringLiteral("Header"));
    if (!header)
        return OldFileHeaderIncomplete;
    TPHVersionType version;
    // The version is required here and shares its code with text that is not XML; it stays in a
    // local until the whole file has passed.
    if (!ParsePHModuleVersionText(NodeText(ChildByName(header, QStringLiteral("ModuleVersion"))), version))
        return OldFileUnreadable;

    QChar decimalSeparator, listSeparator;
    QString dateFormat, timeFormat;
    // A failed read of these settings refuses the file, though of the four only the decimal
    // separator is used further on, for the entries.
    if (!ReadLocalSettingsFromXMLNode(header, decimalSeparator, listSeparator, dateFormat, timeFormat))
        return OldFileHeaderIncomplete;
    pugi::xml_node typeInfo =
        ChildByName(ChildByName(header, QStringLiteral("DeviceDatas")), QStringLiteral("TypeInfo"));
    Integer typeID = 0;
    // A missing ID and a different one give the same code. The name below is compared without
    // regard to case, so abc passes for ABC.
    if (!ParamXml::ReadInteger(typeInfo, QStringLiteral("TypeID"), typeID) || typeID != aTypeID)
        return OldFileTypeIDMismatch;
    QString typeName;
    if (!ParamXml::ReadText(typeInfo, QStringLiteral("TypeName"), typeName)
        || typeName.compare(aTypeName, Qt::CaseInsensitive) != 0)
        return OldFileTypeNameMismatch;
    Integer recordNumber = 0;
    if (!TryStrToInt(NodeText(ChildByName(header, QStringLiteral("Record_Number"))).trimmed(), recordNumber))
        return OldFileRecordNumberBad;
    pugi::xml_node data = ChildByName(root, QStringLiteral("Parameters_Data"));
    if (!data)
        return OldFileDataMissing;

    // Every entry is read before any is applied.
    std::vector<TParameterItemsPHV3::TRealParamValueRecord> values;
    for (pugi::xml_node child = data.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        TParameterItemsPHV3::TRealParamValueRecord value;
        // One damaged entry refuses the whole file; there is no skipping as in
        // LoadParameterValuesFromXmlNode.
        if (!TParameterItemsPHV3::ReadRealParamValueXMLNode(child, decimalSeparator, value))
            return OldFileItemDamaged;
        values.push_back(value);
    }
    // A file that lost or gained entries is not the file that was written.
    if (static_cast<Integer>(values.size()) != recordNumber)
        return OldFileRecordNumberBad;
    // A refused file leaves the holder as it was, its last loaded version too.
    FLastLoadedPHModuleVersion = version;
    int applied = 0;
    InUpdate(FParameters, [&] {
        for (const auto& value : values)
            if (FParameters->SetRealParamValue(value))
                ++applied;
    });
    return applied;
}

int TParameterHolderV3::SaveToFileOld(const QString& aFileName, const QString& aFilePath, Integer aTypeID,
                                      const QString& aTypeName, bool aIfFileExitOwerWrite)
{
    if (aFileName.isEmpty())
        return 0;
    const QString path = OldFilePath(aFileName, aFilePath);
    if (FileExists(path) && !aIfFileExitOwerWrite)
        return 0;
    // Comes after the overwrite test, so a refused call does not create directories. mkpath also
    // succeeds when the path is already there.
    if (!aFilePath.isEmpty() && !QDir().mkpath(aFilePath))
        return 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    const int written = SaveToStreamOld(&buffer, aTypeID, aTypeName);
    // Nothing written is no file: the one there stays as it was.
    if (written <= 0 || !AtomicSaveFile(path, bytes))
        return 0;
    return written;
}

int TParameterHolderV3::LoadFromFileOld(const QString& aFileName, const QString& aFilePath, Integer aTypeID,
                                        const QString& aTypeName)
{
    if (aFileName.isEmpty())
        return 0;
    const QString path = OldFilePath(aFileName, aFilePath);
    // An absent file is answered with 0, like an empty name, and only a file that is there but
    // does not open gives OldFileNotOpened.
    if (!FileExists(path))
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OldFileNotOpened;
    return LoadFromStreamOld(&file, aTypeID, aTypeName);
}

// ---------------------------------------------------------------------------------------------------------
// The value snapshot

bool TParameterHolderV3::GetParameterValuesInXmlNode(pugi::xml_node aXmlRootItem, const QString& aRNodeName)
{
    if (!aXmlRootItem || !FParameters)
        return false;
    pugi::xml_node node = AppendChildElement(aXmlRootItem, aRNodeName);
    if (!node)
        return false;
    TRealParamItems* devices = FParameters->RealParameterItems();
    Integer written = 0;
    // Counts the entries really added, as the strict form of the loader compares its own count
    // with this number.
    for (int i = 0; i < devices->Count(); ++i)
        if (FParameters->AddRealParamValueWithUnitToXMLNode(devices->GetItem(i), node))
            ++written;
    // The count leads the element's attributes.
    pugi::xml_attribute count = node.prepend_attribute("Record_Number");
    return count && count.set_value(QString::number(written).toUtf8().constData());
}

int TParameterHolderV3::LoadParameterValuesFromXmlNode(pugi::xml_node aXmlRootItem, const QString& aRNodeName,
                                                       bool aSkipErrorAndStepNext)
{
    pugi::xml_node node = ChildByName(aXmlRootItem, aRNodeName);
    if (!node || !FParameters)
        return 0;
    Integer recordNumber = 0;
    const bool haveRecordNumber = ParamXml::ReadInteger(node, QStringLiteral("Record_Number"), recordNumber);
    // Without the count a complete snapshot cannot be told from a shortened one, so the strict
    // form refuses it; the skipping form does not need it.
    if (!aSkipErrorAndStepNext && !haveRecordNumber)
        return 0;

    auto scratch = CreateOwned<TParameterItemsPHV3>(nullptr);
    // Starts as a copy of the live parameters, so entries are tried against the real definitions,
    // and a device the snapshot does not mention keeps its present value when everything is copied
    // back.
    scratch->Assign(FParameters);
    // Conversion is switched off on the copies so that value and unit are taken as a pair, just as
    // they stand in the entry.
    scratch->SetAllAutoValueConvertEnabledByUnitCode(false, false);
    Integer applied = 0;
    bool stopped = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (scratch->SetRealParamValueWithUnitFromXMLNode(child)) {
            ++applied;
        } else if (!aSkipErrorAndStepNext) {
            stopped = true;
            break;
        }
    }
    // With Record_Number 8 and 7 entries applied, the strict form fails and the skipping form goes
    // on with the 7. The skipping form fails only if nothing was applied; the strict form also
    // accepts 0 entries with a count of 0.
    const bool ok = aSkipErrorAndStepNext ? applied > 0 : !stopped && applied == recordNumber;
    if (!ok)
        return 0;

    TRealParamItems* devices = FParameters->RealParameterItems();
    TRealParamItems* copies = scratch->RealParameterItems();
    InUpdate(FParameters, [&] {
        for (int i = 0; i < devices->Count(); ++i) {
            TRealParamItem* device = devices->GetItem(i);
            // Matched by number and not by position, so the order of the two lists need not agree.
            TRealParamItem* copy = copies->GetItemByParamNumberID(device->ParameterNumberID());
            if (!copy)
                continue;
            InUpdate(device, [&] {
                // The value is set last: should a change of unit convert the present value, the
                // loaded one still replaces the outcome.
                device->SetValueUnit(copy->ValueUnit());
                device->SetValueUnitCode(copy->ValueUnitCode());
                if (device->ParameterType() == ptype_String)
                    device->SetValueInStr(copy->ValueInStr());
                else
                    device->SetValue(copy->Value());
            });
        }
    });
    TCustomUnitCodeTableComp* table = FParameters->UnitCodeTableComp();
    TBaseValueConverter* converter = FParameters->ValueConverterComp();
    for (int i = 0; i < FParameters->Count(); ++i) {
        FParameters->GetItem(i)->SetUnitCodeTableComp(table);
        FParameters->GetItem(i)->SetValueConverterComp(converter);
    }
    // Reports success as 1, not as the number of entries applied, which LoadFromStreamOld returns.
    return 1;
}

QString TParameterHolderV3::GetParameterValuesInXmlStr(const QString& aRootName, const QString& aNodeName)
{
    pugi::xml_document doc;
    // aNodeName names the outer element and aRootName the one inside it that holds the values;
    // LoadParameterValuesFromXmlStr expects the same nesting.
    pugi::xml_node top = AppendChildElement(doc, aNodeName);
    if (!GetParameterValuesInXmlNode(top, aRootName))
        return QString();
    return XmlSaveToString(doc, TXmlFormat::Indented);
}

int TParameterHolderV3::LoadParameterValuesFromXmlStr(const QString& aXmlStr, bool aSkipErrorAndStepNext,
                                                      const QString& aRootName, const QString& aNodeName)
{
    pugi::xml_document doc;
    if (!XmlLoadFromString(doc, aXmlStr))
        return 0;
    pugi::xml_node top = doc.document_element();
    // The outer name must match exactly, case included, before the inner element is looked for.
    if (FromPugi(top.name()) != aNodeName)
        return 0;
    return LoadParameterValuesFromXmlNode(top, aRootName, aSkipErrorAndStepNext);
}
