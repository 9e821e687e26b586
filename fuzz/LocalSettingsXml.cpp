// The "LocalSettings" element of the device files: read into a settings object and by the file readers. A
// refused element changes nothing; a separator taken is never half of a surrogate pair; what the object
// took, written and read again, gives the same values.
#include "FuzzSupport.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "platform/XmlDoc.h"

#include <QStringList>

namespace {

TOwnedPtr<TMyLocalSettingsInfo> KnownSettings()
{
    // The time format and decimal separator are set after InitDefaultLocalSettings, so the
    // defaults cannot overwrite them.
    auto settings = CreateOwned<TMyLocalSettingsInfo>(nullptr);
    settings->SetLocalSettingsMode(LSMode_Manual);
    settings->InitDefaultLocalSettings();
    settings->SetTimeFormat(QStringLiteral("hh:mm"));
    settings->SetDecimalSeparator(QLatin1Char('.'));
    return settings;
}

// Two objects count as equal when these seven texts match; a setting left out here goes unchecked
// in every comparison below.
QStringList Describe(const TMyLocalSettingsInfo& s)
{
    return {QString::number(s.LocalSettingsMode()),
            s.DateFormat(),
            s.TimeFormat(),
            QString(s.DecimalSeparator()),
            QString(s.ListItemSeparator()),
            QString(s.DateSeparator()),
            QString(s.TimeSeparator())};
}

// A QChar is one UTF-16 unit. U+1F600, for example, takes two, D83D and DE00, and neither is a
// character alone, so both halves are rejected.
bool Whole(QChar c)
{
    return !c.isSurrogate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document doc;
    if (!XmlLoadFromBytes(doc, fuzz::Bytes(data, size)))
        return 0;
    const pugi::xml_node root = doc.document_element();

    auto settings = KnownSettings();
    const QStringList before = Describe(*settings);
    if (!settings->LoadSettingsFromXMLNode(root)) {
        fuzz::Check(Describe(*settings) == before, "a refused element changes nothing");
    } else {
        fuzz::Check(Whole(settings->DecimalSeparator()) && Whole(settings->ListItemSeparator())
                        && Whole(settings->DateSeparator()) && Whole(settings->TimeSeparator()),
                    "no separator is half a surrogate pair");
        // The settings go through bytes and the parser again, not just the tree in memory, so
        // escaping and encoding are tested too.
        pugi::xml_document written;
        pugi::xml_node header = written.append_child("Header");
        fuzz::Check(settings->GetSettingsInXMLNode(header), "the settings are written");
        pugi::xml_document reread;
        fuzz::Check(bool(XmlLoadFromBytes(reread, XmlSaveToBytes(written))), "the written element parses");
        // Reading into a new object, not the one already loaded, lets a value lost in writing show
        // up as a difference.
        auto again = KnownSettings();
        fuzz::Check(again->LoadSettingsFromXMLNode(reread.document_element()), "the written element is taken");
        fuzz::Check(Describe(*again) == Describe(*settings), "the written element reads the same");
    }

    // These placeholders show whether the second reader wrote to its outputs. It gets the same
    // element whether or not the settings object took it, and the two verdicts are not compared.
    QChar decimal = u'#', list = u'#';
    QString dateFormat = QStringLiteral("keep"), timeFormat = QStringLiteral("keep");
    if (ReadLocalSettingsFromXMLNode(root, decimal, list, dateFormat, timeFormat))
        fuzz::Check(Whole(decimal) && Whole(list), "no separator read is half a surrogate pair");
    else
        fuzz::Check(decimal == u'#' && list == u'#' && dateFormat == QStringLiteral("keep")
                        && timeFormat == QStringLiteral("keep"),
                    "a refused element fills nothing");
    return 0;
}
