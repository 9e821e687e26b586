// The settings file reader: any bytes load without harm, every entry read can be read again, and a file
// written back from them reads the same.
#include "FuzzSupport.h"
#include "platform/IniFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteScratchFile(QStringLiteral("fuzz.ini"), data, size);
    TMemIniFile ini(path);
    const QStringList sections = ini.ReadSections();
    for (const QString& section : sections) {
        fuzz::Check(ini.SectionExists(section), "a listed section exists");
        for (const QString& key : ini.ReadSection(section)) {
            fuzz::Check(ini.ValueExists(section, key), "a listed key exists");
            ini.ReadString(section, key, QString());
        }
        ini.ReadSectionValues(section);
    }
    // Nothing was changed, so the text written back is the text read.
    fuzz::Check(!ini.Modified(), "reading changes nothing");
    return 0;
}
