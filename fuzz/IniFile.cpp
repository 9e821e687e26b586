// The settings file reader: any bytes load without harm; the file read whole in memory and the file read
// on demand agree; every name is listed once and can be read again; a refused write changes nothing; and a
// file written back after a change reads the same apart from that change (and, when it held nothing but
// settings, still does).
#include "FuzzSupport.h"
#include "platform/IniFiles.h"

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// No two names of the list are taken for the same. Quadratic, so only for lists of fuzzing size.
bool ListedOnce(const QStringList& names)
{
    for (qsizetype i = 0; i < names.size() && i < 200; ++i)
        for (qsizetype j = i + 1; j < names.size() && j < 200; ++j)
            if (SameName(names[i], names[j]))
                return false;
    return true;
}

// Every section with every value, as the reader gives them.
QStringList Contents(const TCustomIniFile& ini)
{
    QStringList all;
    for (const QString& section : ini.ReadSections()) {
        all << QLatin1Char('[') + section + QLatin1Char(']');
        all << ini.ReadSectionValues(section);
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteScratchFile(QStringLiteral("fuzz.ini"), data, size);
    TMemIniFile ini(path);
    const TIniFile onDisk(path);
    const QStringList sections = ini.ReadSections();
    fuzz::Check(ListedOnce(sections), "a section is listed once");
    fuzz::Check(sections == onDisk.ReadSections(), "both readers list the same sections");
    for (const QString& section : sections) {
        fuzz::Check(ini.SectionExists(section) && onDisk.SectionExists(section), "a listed section exists");
        const QStringList keys = ini.ReadSection(section);
        fuzz::Check(ListedOnce(keys), "a key is listed once");
        fuzz::Check(keys == onDisk.ReadSection(section), "both readers list the same keys");
        QStringList values;
        for (const QString& key : keys) {
            fuzz::Check(ini.ValueExists(section, key), "a listed key exists");
            values << key + QLatin1Char('=') + ini.ReadString(section, key, QString());
        }
        fuzz::Check(ini.ReadSectionValues(section) == values, "the listed values are the values read");
        // The file reader reads the file on every call while it is new: once per section is enough.
        fuzz::Check(onDisk.ReadSectionValues(section) == values, "both readers give the same values");
        if (!keys.isEmpty())
            fuzz::Check(onDisk.ReadString(section, keys.back(), QString())
                            == ini.ReadString(section, keys.back(), QString()),
                        "both readers read the same value");
    }
    // Nothing was changed, so the text written back is the text read.
    fuzz::Check(!ini.Modified(), "reading changes nothing");

    // Writes that would break the file's structure are refused and change nothing.
    const QByteArray before = ini.ToBytes();
    // A section read from the file may have a name no write takes ("[a]b]"); the first one that can be
    // written to, else a new one.
    QString section = QStringLiteral("S");
    for (const QString& name : sections) {
        if (!name.isEmpty() && !name.contains(QLatin1Char(']')) && !name.contains(QLatin1Char('\r'))
            && !name.contains(QLatin1Char('\n'))) {
            section = name;
            break;
        }
    }
    fuzz::Check(!ini.WriteString(section, QStringLiteral("a=b"), QStringLiteral("v")), "a key with = is refused");
    fuzz::Check(!ini.WriteString(QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("v")),
                "a section with ] is refused");
    fuzz::Check(!ini.WriteString(section, QStringLiteral("k"), QStringLiteral("a\nb")),
                "a value with a line break is refused");
    fuzz::Check(!ini.Modified() && ini.ToBytes() == before, "a refused write changes nothing");

    // A change written back reads as the old contents with that change.
    const QStringList contents = Contents(ini);
    const QString added = QStringLiteral("Fuzz_Added_Key");
    const bool isNew = !ini.ValueExists(section, added);
    fuzz::Check(ini.WriteString(section, added, QStringLiteral("value")), "a plain write is taken");
    // A file that holds nothing but settings still holds nothing but settings after the program's change, so
    // that the next start does not set it aside as damaged.
    if (IniTextDamage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))).isEmpty())
        fuzz::Check(IniTextDamage(ini.ToBytes()).isEmpty(), "a settings file stays one after a change");
    const QString copyPath = fuzz::WriteScratchFile(QStringLiteral("copy.ini"),
                                                    reinterpret_cast<const std::uint8_t*>(ini.ToBytes().constData()),
                                                    std::size_t(ini.ToBytes().size()));
    const TMemIniFile copy(copyPath);
    fuzz::Check(copy.ReadString(section, added, QString()) == QStringLiteral("value"), "the change reads back");
    if (isNew) {
        TMemIniFile withoutIt(copyPath);
        withoutIt.DeleteKey(section, added);
        QStringList left = Contents(withoutIt);
        QStringList expected = contents;
        // A section that was not there is left behind empty.
        if (!sections.contains(section, Qt::CaseInsensitive))
            expected << QLatin1Char('[') + section + QLatin1Char(']');
        fuzz::Check(left == expected, "everything else reads as before");
    }
    return 0;
}
