/*
 * Holds the decimal, list, date and time conventions a file is written with, and moves them
 * between the user's locale, a settings object and a "LocalSettings" XML element. Locale values
 * come through one replaceable process-wide source and are copied in whole while the mode is
 * automatic. In manual mode the setters store single values that pass the character-set checks.
 * Reading XML validates the separators first, switches to manual mode, and then stores formats
 * before deriving any separator the element lacks. The free functions at the end do the same
 * reading without a settings object and turn either form into a complete TFormatSettings.
 */
#include "foundation/MyLocalSettingsInfo.h"

#include "platform/XmlDoc.h"

#include <pugixml.hpp>

#include <cstring>

namespace {

// Allowed characters; format characters are compared upper-cased.
constexpr QStringView DateFormatChars = u"YMD.,;\\/: -";
// A and P are absent here, so CheckTimeFormatIsOk can accept them only as part of the whole word
// AMPM.
constexpr QStringView TimeFormatChars = u"HMS.:,;\\/ ";
constexpr QStringView AmPmWord = u"AMPM";
constexpr QStringView DecimalSeparatorChars = u",.;";
constexpr QStringView ListItemSeparatorChars = u",.;\\/:";
// Each character here also belongs to DateFormatChars, and the time set below stands in the same
// relation to TimeFormatChars. A format that passed its check therefore consists of format letters
// and characters that can be found as its separator. Keep the pairs in step when adding a
// character.
constexpr QStringView DateSeparatorChars = u".,;\\/: -";
constexpr QStringView TimeSeparatorChars = u".:,;\\/ ";

// The writer and both readers share these names. Changing one means that files already written no
// longer yield that value.
const char* const LocalSettingsElementName = "LocalSettings";
const char* const DecimalSeparatorAttr = "DecimalSeparator";
const char* const ListItemSeparatorAttr = "ListItemSeparator";
const char* const DateFormatAttr = "DateFormat";
const char* const DateSeparatorAttr = "DateSeparator";
const char* const TimeFormatAttr = "TimeFormat";
const char* const TimeSeparatorAttr = "TimeSeparator";

TFormatSettings SystemFormatSettings()
{
    return UserFormatSettings();
}

// The static is built on the first call, so the source is ready even when another static
// initialiser asks for it. It never holds an empty function, which GetUserActualFormatSettings
// relies on, since it calls the source without testing it.
TLocaleFormatSettingsSource& LocaleSource()
{
    static TLocaleFormatSettingsSource source = SystemFormatSettings;
    return source;
}

// A missing attribute gives an empty string, the same as one written with no text; callers that
// must tell them apart test the attribute itself.
QString AttributeText(const pugi::xml_attribute& attribute)
{
    return FromPugi(attribute.value());
}

// A separator attribute that is present, not empty and opens with a character of 16 bits: a character
// outside the Basic Multilingual Plane would leave half of its surrogate pair as the separator.
bool HasSeparatorText(const pugi::xml_attribute& attribute)
{
    if (!attribute)
        return false;
    const QString text = AttributeText(attribute);
    return !text.isEmpty() && !text.at(0).isSurrogate();
}

// A date or time separator attribute may be absent; when present it must be a usable separator.
bool OptionalSeparatorOk(const pugi::xml_attribute& attribute)
{
    return !attribute || HasSeparatorText(attribute);
}

// HasSeparatorText must have accepted the attribute first, because taking character 0 of an empty
// string is out of range. Characters after the first are ignored: "; " gives ";".
QChar FirstChar(const pugi::xml_attribute& attribute)
{
    return AttributeText(attribute).at(0);
}

// The node itself when it is the "LocalSettings" element, else its child of that name.
pugi::xml_node FindLocalSettingsElement(const pugi::xml_node& node)
{
    if (!node)
        return {};
    if (node.type() == pugi::node_element && std::strcmp(node.name(), LocalSettingsElementName) == 0)
        return node;
    // Looks at direct children and takes the first of that name; the result is a null node when
    // there is none, which callers test.
    return node.child(LocalSettingsElementName);
}

QByteArray ToXmlText(const QString& text)
{
    return text.toUtf8();
}

// The order of the format decides, not the order of the set: "dd/mm.yyyy" gives "/" although "."
// comes first in the set. Without a match found keeps its value, so callers load their default
// into it beforehand.
bool FirstCharIn(const QString& format, QStringView charSet, QChar& found)
{
    for (const QChar c : format) {
        if (CharInCharSet(c, charSet)) {
            found = c;
            return true;
        }
    }
    return false;
}

} // namespace

// The comparison is exact, including case. The format sets hold capitals, so format text has to be
// upper-cased before it gets here.
bool CharInCharSet(QChar C, QStringView CharSet)
{
    return CharSet.contains(C);
}

TLocaleFormatSettingsSource SetLocaleFormatSettingsSource(TLocaleFormatSettingsSource Source)
{
    // Moving out leaves the shared function in an unspecified state, so the next statement must
    // give it a new value at once. Handing the returned function back to this one restores the
    // earlier source.
    TLocaleFormatSettingsSource previous = std::move(LocaleSource());
    LocaleSource() = Source ? std::move(Source) : TLocaleFormatSettingsSource(SystemFormatSettings);
    return previous;
}

// ---------------------------------------------------------------------------------------------------------

TMyLocalSettingsInfo::TMyLocalSettingsInfo(TComponent* AOwner) : TComponent(AOwner)
{
    // Gives every value a definite start without asking the locale. The locale load waits for
    // AfterConstruction because it is virtual, and a call from this constructor would not reach a
    // descendant's override.
    InitDefaultLocalSettings();
}

void TMyLocalSettingsInfo::AfterConstruction()
{
    TComponent::AfterConstruction();
    LoadSystemDefaultLocalSettings();
}

void TMyLocalSettingsInfo::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TMyLocalSettingsInfo*>(Source);
    if (!source) {
        TComponent::Assign(Source);
        return;
    }
    // The fields are copied directly because the setters would refuse everything in automatic
    // mode. The mode must be in place before RefreshValues: with an automatic source the copied
    // values are then replaced by the present locale's, while a manual source's values stay as
    // copied.
    FLocalSettingsMode = source->FLocalSettingsMode;
    FDateFormat = source->FDateFormat;
    FTimeFormat = source->FTimeFormat;
    FDecimalSeparator = source->FDecimalSeparator;
    FListItemSeparator = source->FListItemSeparator;
    FDateSeparator = source->FDateSeparator;
    FTimeSeparator = source->FTimeSeparator;
    RefreshValues();
}

void TMyLocalSettingsInfo::Loaded()
{
    TComponent::Loaded();
    RefreshValues();
}

void TMyLocalSettingsInfo::SetLocalSettingsMode(TMyLocalSettingsMode Value)
{
    if (Value == FLocalSettingsMode)
        return;
    // The load writes the fields directly, so it works although the mode is still manual at this
    // point.
    if (FLocalSettingsMode == LSMode_Manual && Value == LSMode_Auto)
        LoadSystemDefaultLocalSettings();
    FLocalSettingsMode = Value;
}

// False does not always mean a bad format: automatic mode and an unchanged value give it too. The
// stored date separator is not adjusted: going from "yyyy.mm.dd" to "yyyy-mm-dd" leaves
// DateSeparator() at ".", while DateSeparatorOfDateFormat() now answers "-".
bool TMyLocalSettingsInfo::SetDateFormat(const QString& Value)
{
    if (FLocalSettingsMode != LSMode_Manual || Value == FDateFormat || !CheckDateFormatIsOk(Value))
        return false;
    FDateFormat = Value;
    return true;
}

bool TMyLocalSettingsInfo::SetTimeFormat(const QString& Value)
{
    if (FLocalSettingsMode != LSMode_Manual || Value == FTimeFormat || !CheckTimeFormatIsOk(Value))
        return false;
    FTimeFormat = Value;
    return true;
}

bool TMyLocalSettingsInfo::SetDecimalSeparator(QChar Value)
{
    if (FLocalSettingsMode != LSMode_Manual || Value == FDecimalSeparator || !CheckDecimalSeparatorIsOk(Value))
        return false;
    FDecimalSeparator = Value;
    return true;
}

bool TMyLocalSettingsInfo::SetListItemSeparator(QChar Value)
{
    if (FLocalSettingsMode != LSMode_Manual || Value == FListItemSeparator || !CheckListItemSeparatorIsOk(Value))
        return false;
    FListItemSeparator = Value;
    return true;
}

bool TMyLocalSettingsInfo::SetDateSeparator(QChar Value)
{
    if (FLocalSettingsMode != LSMode_Manual || Value == FDateSeparator || !CheckDateSeparatorIsOk(Value))
        return false;
    FDateSeparator = Value;
    return true;
}

bool TMyLocalSettingsInfo::SetTimeSeparator(QChar Value)
{
    if (FLocalSettingsMode != LSMode_Manual || Value == FTimeSeparator || !CheckTimeSeparatorIsOk(Value))
        return false;
    FTimeSeparator = Value;
    return true;
}

void TMyLocalSettingsInfo::LoadSystemDefaultLocalSettings()
{
    // One snapshot supplies all six values, so they belong to the same locale state. They bypass
    // the setters and their checks, so a locale format may hold characters that SetDateFormat or
    // SetTimeFormat would refuse.
    const TFormatSettings settings = GetUserActualFormatSettings();
    FDateFormat = settings.ShortDateFormat;
    FTimeFormat = settings.LongTimeFormat;
    FDecimalSeparator = settings.DecimalSeparator;
    FListItemSeparator = settings.ListSeparator;
    FDateSeparator = settings.DateSeparator;
    FTimeSeparator = settings.TimeSeparator;
}

void TMyLocalSettingsInfo::RefreshValues()
{
    if (FLocalSettingsMode == LSMode_Auto)
        LoadSystemDefaultLocalSettings();
}

void TMyLocalSettingsInfo::InitDefaultLocalSettings()
{
    FDateFormat = QStringLiteral("yyyy.mm.dd");
    FTimeFormat = QStringLiteral("h:mm:ss");
    FDecimalSeparator = QLatin1Char(',');
    FListItemSeparator = QLatin1Char(';');
    FDateSeparator = QLatin1Char('.');
    FTimeSeparator = QLatin1Char(':');
}

TFormatSettings TMyLocalSettingsInfo::GetUserActualFormatSettings()
{
    return LocaleSource()();
}

// Checks the alphabet alone, in either letter case, not the order or number of the letters.
// "dd/mm/yyyy" passes; "dd.mm.yyyy г" fails at its last letter.
bool TMyLocalSettingsInfo::CheckDateFormatIsOk(const QString& aNewDateFormat) const
{
    if (aNewDateFormat.isEmpty())
        return false;
    for (const QChar c : aNewDateFormat)
        if (!CharInCharSet(c.toUpper(), DateFormatChars))
            return false;
    return true;
}

bool TMyLocalSettingsInfo::CheckTimeFormatIsOk(const QString& aNewTimeFormat) const
{
    if (aNewTimeFormat.isEmpty())
        return false;
    const QString upper = aNewTimeFormat.toUpper();
    qsizetype i = 0;
    while (i < upper.size()) {
        // Single characters are tried first and the whole word next. "h:mm AMPM" passes five
        // characters one by one, then the word at index 5 moves i on by 4 to the end, 9. "h:mm AM"
        // is refused at index 5, since neither A nor the full word fits there.
        if (CharInCharSet(upper.at(i), TimeFormatChars)) {
            ++i;
        } else if (QStringView(upper).mid(i).startsWith(AmPmWord)) {
            // The word must stand right here: accepting it anywhere further on would let any letters
            // between pass.
            i += AmPmWord.size();
        } else {
            return false;
        }
    }
    return true;
}

bool TMyLocalSettingsInfo::CheckDecimalSeparatorIsOk(QChar aNewSeparator) const
{
    return CharInCharSet(aNewSeparator, DecimalSeparatorChars);
}

bool TMyLocalSettingsInfo::CheckListItemSeparatorIsOk(QChar aNewSeparator) const
{
    return CharInCharSet(aNewSeparator, ListItemSeparatorChars);
}

bool TMyLocalSettingsInfo::CheckDateSeparatorIsOk(QChar aNewSeparator) const
{
    return CharInCharSet(aNewSeparator, DateSeparatorChars);
}

bool TMyLocalSettingsInfo::CheckTimeSeparatorIsOk(QChar aNewSeparator) const
{
    return CharInCharSet(aNewSeparator, TimeSeparatorChars);
}

bool TMyLocalSettingsInfo::GetDateSeparatorFromDateFormatStr(const QString& aDateFormatStr, QChar& aDateSeparator) const
{
    return FirstCharIn(aDateFormatStr, DateSeparatorChars, aDateSeparator);
}

bool TMyLocalSettingsInfo::GetTimeSepratorFromTimeFormatStr(const QString& aTimeFormatStr, QChar& aTimeSeparator) const
{
    return FirstCharIn(aTimeFormatStr, TimeSeparatorChars, aTimeSeparator);
}

QChar TMyLocalSettingsInfo::DateSeparatorOfDateFormat() const
{
    // The default is loaded first and survives when the format has no separator, as in "yyyymmdd";
    // the ignored result would only tell which case occurred.
    QChar separator = QLatin1Char('.');
    GetDateSeparatorFromDateFormatStr(FDateFormat, separator);
    return separator;
}

QChar TMyLocalSettingsInfo::TimeSeparatorOfTimeFormat() const
{
    QChar separator = QLatin1Char(':');
    GetTimeSepratorFromTimeFormatStr(FTimeFormat, separator);
    return separator;
}

bool TMyLocalSettingsInfo::GetSettingsInXMLNode(const pugi::xml_node& aXMLRoot) const
{
    if (!aXMLRoot)
        return false;
    // append_child is not a const member, hence the copy; a pugixml node is a handle, so the copy
    // still changes the caller's document. Each call appends a further element, and the readers
    // take the first, so call this once per parent node.
    pugi::xml_node root = aXMLRoot;
    pugi::xml_node element = root.append_child(LocalSettingsElementName);
    if (!element)
        return false;
    const std::pair<const char*, QString> values[] = {
        {DecimalSeparatorAttr, QString(FDecimalSeparator)},
        {ListItemSeparatorAttr, QString(FListItemSeparator)},
        {DateFormatAttr, FDateFormat},
        {DateSeparatorAttr, QString(FDateSeparator)},
        {TimeFormatAttr, FTimeFormat},
        {TimeSeparatorAttr, QString(FTimeSeparator)},
    };
    for (const auto& [name, value] : values) {
        // A failed append gives a null attribute whose set_value returns false, so one test covers
        // both steps. The temporary UTF-8 bytes live until the end of this expression, and pugixml
        // keeps its own copy.
        if (!element.append_attribute(name).set_value(ToXmlText(value).constData())) {
            // Takes the partly filled element out again, so that a failure does not leave a
            // "LocalSettings" lacking some of its values.
            root.remove_child(element);
            return false;
        }
    }
    return true;
}

bool TMyLocalSettingsInfo::LoadSettingsFromXMLNode(const pugi::xml_node& aXMLRoot)
{
    const pugi::xml_node element = FindLocalSettingsElement(aXMLRoot);
    if (!element)
        return false;
    const pugi::xml_attribute decimalSeparator = element.attribute(DecimalSeparatorAttr);
    const pugi::xml_attribute listItemSeparator = element.attribute(ListItemSeparatorAttr);
    const pugi::xml_attribute dateSeparator = element.attribute(DateSeparatorAttr);
    const pugi::xml_attribute timeSeparator = element.attribute(TimeSeparatorAttr);
    // A damaged element is refused as a whole before anything is taken from it.
    if (!HasSeparatorText(decimalSeparator) || !HasSeparatorText(listItemSeparator))
        return false;
    if (!OptionalSeparatorOk(dateSeparator) || !OptionalSeparatorOk(timeSeparator))
        return false;

    // Must come before the setters, which store nothing in automatic mode. Their results are
    // ignored: false may just mean that the value was already present, and a refused value leaves
    // the previous one in force.
    SetLocalSettingsMode(LSMode_Manual);
    SetDecimalSeparator(FirstChar(decimalSeparator));
    SetListItemSeparator(FirstChar(listItemSeparator));
    // A missing format is empty, which its check refuses.
    SetDateFormat(AttributeText(element.attribute(DateFormatAttr)));
    SetTimeFormat(AttributeText(element.attribute(TimeFormatAttr)));
    // The separators are taken as written: they are what the file's own dates and times use.
    FDateSeparator = dateSeparator ? FirstChar(dateSeparator) : DateSeparatorOfDateFormat();
    // The fallbacks read FDateFormat and FTimeFormat, so both formats have to be stored before
    // these two assignments. With "yyyy-mm-dd" and no date separator attribute the result is "-".
    // If the format was refused, the separator comes from the format kept from before.
    FTimeSeparator = timeSeparator ? FirstChar(timeSeparator) : TimeSeparatorOfTimeFormat();
    return true;
}

// ---------------------------------------------------------------------------------------------------------

bool AddLocalSettingsToXMLNode(const TMyLocalSettingsInfo* aSettings, const pugi::xml_node& aXMLNode)
{
    if (!aSettings || !aXMLNode)
        return false;
    return aSettings->GetSettingsInXMLNode(aXMLNode);
}

bool ReadLocalSettingsFromXMLNode(const pugi::xml_node& aXMLNode, QChar& aDecimalSeparator, QChar& aListItemSeparator,
                                  QString& aDateFormat, QString& aTimeFormat)
{
    const pugi::xml_node element = FindLocalSettingsElement(aXMLNode);
    if (!element)
        return false;
    const pugi::xml_attribute decimalSeparator = element.attribute(DecimalSeparatorAttr);
    const pugi::xml_attribute listItemSeparator = element.attribute(ListItemSeparatorAttr);
    if (!HasSeparatorText(decimalSeparator) || !HasSeparatorText(listItemSeparator))
        return false;
    // The date and time separators are not handed out, yet an element the settings object would refuse is
    // refused here too.
    for (const char* name : {DateSeparatorAttr, TimeSeparatorAttr}) {
        const pugi::xml_attribute separator = element.attribute(name);
        if (separator && separator.value()[0] != '\0' && !HasSeparatorText(separator))
            return false;
    }
    // Outputs are written only from here on, after the last refusal, which keeps the caller's
    // variables intact on failure. A missing format still counts as success and sets its output to
    // an empty string.
    aDecimalSeparator = FirstChar(decimalSeparator);
    aListItemSeparator = FirstChar(listItemSeparator);
    aDateFormat = AttributeText(element.attribute(DateFormatAttr));
    aTimeFormat = AttributeText(element.attribute(TimeFormatAttr));
    return true;
}

TFormatSettings FileFormatSettingsOf(const TMyLocalSettingsInfo& aSettings)
{
    // Starting from the invariant record fills the fields that the settings object does not carry;
    // the six it does carry are then overwritten.
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = aSettings.DecimalSeparator();
    fs.ListSeparator = aSettings.ListItemSeparator();
    fs.DateSeparator = aSettings.DateSeparator();
    fs.TimeSeparator = aSettings.TimeSeparator();
    fs.ShortDateFormat = aSettings.DateFormat();
    fs.LongTimeFormat = aSettings.TimeFormat();
    return fs;
}

TFormatSettings FileFormatSettingsOf(QChar aDecimalSeparator, QChar aListItemSeparator, const QString& aDateFormat,
                                     const QString& aTimeFormat)
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = aDecimalSeparator;
    fs.ListSeparator = aListItemSeparator;
    fs.ShortDateFormat = aDateFormat;
    fs.LongTimeFormat = aTimeFormat;
    // Each default must be set before its search, which overwrites it only on a match.
    // "dd/mm/yyyy" with "h:mm:ss" gives "/" and ":"; two empty formats give "." and ":".
    fs.DateSeparator = QLatin1Char('.');
    FirstCharIn(aDateFormat, DateSeparatorChars, fs.DateSeparator);
    fs.TimeSeparator = QLatin1Char(':');
    FirstCharIn(aTimeFormat, TimeSeparatorChars, fs.TimeSeparator);
    return fs;
}
