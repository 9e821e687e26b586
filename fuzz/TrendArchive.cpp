// Opening an existing trend archive for appending: any bytes give one of the archive's codes; a refused
// file stays as it was on disk, and a file taken only ever gets a line end after what it held (or, when it
// was empty, the header).
#include "FuzzSupport.h"
#include "trends/ArchiveSettings.h"
#include "trends/TrendArchive.h"

#include <QFile>

namespace {

QByteArray ReadBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzz::Fail("the archive cannot be read back");
    return file.readAll();
}

// The settings of a generic HART trend: PV and current archived, the other series not.
TArchiveSettings* MakeSettings(bool headers)
{
    auto* settings = Create<TArchiveSettings>(nullptr);
    settings->SetFileSaveMode(sfMode_CSV);
    TCSV_FileSettings* csv = settings->CSV_FileSettings();
    csv->SetDateFormat(QStringLiteral("yyyy.mm.dd"));
    csv->SetTimeFormat(QStringLiteral("h:mm:ss"));
    csv->SetSeparators(QLatin1Char(','), QLatin1Char(';'));
    const char* const titles[] = {"PV", "Current", "SV"};
    for (int i = 0; i < 3; ++i) {
        TMappingDataFieldsItem* item = settings->DataFieldsMap()->AddItem();
        item->SetFieldName(QString::fromLatin1(titles[i]));
        item->SetFieldValue(QString::fromLatin1(titles[i]));
        item->SetActive(i < 2);
    }
    settings->DataFieldsMap()->GetItem(1)->SetMeasureUnit(QStringLiteral("mA"));
    settings->SetIncludeDateFieldHeader(headers);
    return settings;
}

void OpenAs(const QByteArray& input, bool headers)
{
    const QString path =
        fuzz::WriteScratchFile(QStringLiteral("trend.csv"), reinterpret_cast<const std::uint8_t*>(input.constData()),
                               std::size_t(input.size()));
    TOwnedPtr<TArchiveSettings> settings(MakeSettings(headers));
    TOwnedPtr<TTrendArchive> archive(Create<TTrendArchive>(nullptr));
    archive->SetSettings(settings.get());
    archive->FreeSpaceQuery = [](const QString&) { return Int64(1) << 40; };
    archive->SetArchivePath(path);
    const Integer code = archive->OpenArchiveFile();
    fuzz::Check(code <= arcOk && code >= arcUnreadable, "the result is one of the archive's codes");
    fuzz::Check(archive->ArchiveIsOpen() == (code == arcOk), "the archive is open exactly when taken");
    const QString header = archive->BuildArchiveHeader();
    archive.reset();
    const QByteArray after = ReadBack(path);
    if (code != arcOk) {
        fuzz::Check(after == input, "a refused archive stays as it was");
    } else if (input.isEmpty()) {
        fuzz::Check(after == (headers ? header.toUtf8() : QByteArray()), "an empty archive gets its header");
    } else {
        fuzz::Check(after == input || (!input.endsWith('\n') && after == input + "\r\n"),
                    "a taken archive gets no more than a line end");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz::Bytes(data, size);
    OpenAs(input, true);
    OpenAs(input, false);
    return 0;
}
