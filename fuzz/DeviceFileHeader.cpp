// The common header of the device files and the kind detection by content. A header the reader refuses
// leaves the loaded-file record and the loaded identity as they were; a header it takes gives dates that
// the file's own formats write back as the file holds them.
#include "FuzzSupport.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/DateUtils.h"
#include "platform/XmlDoc.h"

#include <QStringList>

namespace {

const QString RootName = QStringLiteral("Parameter_Settings_File");

class TFuzzLoader : public TSaveAndLoader
{
public:
    using TSaveAndLoader::LoadFileTypeByContent;
    using TSaveAndLoader::ReadHeaderFromXMLNode;
    using TSaveAndLoader::TSaveAndLoader;
};

QStringList Describe(const TSaveAndLoader& loader)
{
    const TLoadedFileInfo* file = loader.LoadedFileInfo();
    const TDeviceIdentData* ident = loader.LoadedDeviceInfo();
    return {file->Title(),
            file->VersionNumber(),
            file->ModuleVersionNumber(),
            QString::number(file->CreateDate(), 'g', 17),
            QString::number(file->ValidOk()),
            QString::number(ident->FactoryID()),
            ident->FactoryName(),
            QString::number(ident->TypeID()),
            ident->TypeName(),
            ident->SerialNumber(),
            QString::number(ident->DevID()),
            ident->Tag(),
            ident->Descriptor(),
            ident->Messages(),
            QString::number(ident->Date(), 'g', 17),
            QString::number(ident->DevFwInfo().MainCFwVer.MajorVer)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The kind by the first 1,024 bytes.
    const QString path = fuzz::WriteScratchFile(QStringLiteral("fuzz.par"), data, size);
    const TLoadedFajlTypes kind = TFuzzLoader::LoadFileTypeByContent(path, RootName);
    fuzz::Check(kind == lft_Unknown || kind == lft_XMLFile || kind == lft_SysDefFile, "a kind the reader knows");

    pugi::xml_document doc;
    if (!XmlLoadFromBytes(doc, fuzz::Bytes(data, size)))
        return 0;

    auto loader = CreateOwned<TFuzzLoader>(nullptr);
    auto settings = CreateOwned<TDeviceFajlSaveLoadSettings>(nullptr);
    loader->LoadedFileInfo()->SetTitle(QStringLiteral("known title"));
    loader->LoadedFileInfo()->SetCreateDate(45000.25);
    loader->LoadedDeviceInfo()->SetTag(QStringLiteral("KNOWN"));
    loader->LoadedDeviceInfo()->SetDevID(77);
    const QStringList before = Describe(*loader);

    for (const bool deviceDatasRequired : {false, true}) {
        TDevFajlHeaderData header;
        header.Title = QStringLiteral("untouched");
        const Integer code =
            loader->ReadHeaderFromXMLNode(doc.document_element(), *settings, deviceDatasRequired, header);
        if (code != SLE_NoError) {
            fuzz::Check(code == SLE_HeaderIncomplete, "a refused header gives the header code");
            fuzz::Check(loader->LastErrorCodeATLoad() == SLE_HeaderIncomplete, "the refusal is reported");
            fuzz::Check(Describe(*loader) == before, "a refused header changes nothing");
            fuzz::Check(header.Title == QStringLiteral("untouched"), "a refused header fills nothing");
            continue;
        }
        fuzz::Check(!deviceDatasRequired || header.DeviceDatasPresent, "required device data is there");
        // A creation date read back is one the file's formats write: written again and read again, it
        // stays the same day and time.
        if (header.CreateDateValid) {
            const QString dateText = FormatDateTime(header.DateFormat, header.CreateDate, header.FormatSettings);
            TDateTime again = 0;
            if (TryStrToDateTimeByFormat(dateText, header.DateFormat, again, header.FormatSettings))
                fuzz::Check(FormatDateTime(header.DateFormat, again, header.FormatSettings) == dateText,
                            "a date written in the file's format reads back");
        }
        return 0;
    }
    return 0;
}
