// The number and date formats a file is written with: decimal separator, list separator, date and time
// formats and their separators. Every device file stores them in its header as the element "LocalSettings",
// and readers take the file's own formats from there.
#pragma once

#include "platform/Classes.h"
#include "platform/SysUtils.h"

#include <functional>

namespace pugi {
class xml_node;
}

enum TMyLocalSettingsMode {
    LSMode_Auto,  // the values follow the user's locale
    LSMode_Manual // the values are set by hand or read from a file
};

// Where the user's locale values come from. The default reads the system locale; tests install their own.
using TLocaleFormatSettingsSource = std::function<TFormatSettings()>;
// Installs a source (an empty function restores the system locale) and returns the previous one.
TLocaleFormatSettingsSource SetLocaleFormatSettingsSource(TLocaleFormatSettingsSource Source);

class TMyLocalSettingsInfo : public TComponent
{
public:
    explicit TMyLocalSettingsInfo(TComponent* AOwner);

    void AfterConstruction() override;
    // Copies the mode and the values of another TMyLocalSettingsInfo, then refreshes them.
    void Assign(TPersistent* Source) override;

    TMyLocalSettingsMode LocalSettingsMode() const { return FLocalSettingsMode; }
    // Going from manual to automatic first reloads the locale values; going to manual keeps the values.
    void SetLocalSettingsMode(TMyLocalSettingsMode Value);

    const QString& DateFormat() const { return FDateFormat; }
    const QString& TimeFormat() const { return FTimeFormat; }
    QChar DecimalSeparator() const { return FDecimalSeparator; }
    QChar ListItemSeparator() const { return FListItemSeparator; }
    QChar DateSeparator() const { return FDateSeparator; }
    QChar TimeSeparator() const { return FTimeSeparator; }

    // Each stores the value only in manual mode, only when it differs from the present one and only when its
    // check accepts it; the result tells whether it was stored.
    bool SetDateFormat(const QString& Value);
    bool SetTimeFormat(const QString& Value);
    bool SetDecimalSeparator(QChar Value);
    bool SetListItemSeparator(QChar Value);
    bool SetDateSeparator(QChar Value);
    bool SetTimeSeparator(QChar Value);

    // Copies the user's short date format, long time format and separators; the mode is not changed.
    virtual void LoadSystemDefaultLocalSettings();
    // In automatic mode reloads the locale values; in manual mode does nothing.
    virtual void RefreshValues();
    // The program's own defaults ("yyyy.mm.dd", "h:mm:ss", ",", ";", ".", ":"), unchecked, mode unchanged.
    void InitDefaultLocalSettings();

    // The complete number and date format record of the user's locale.
    static TFormatSettings GetUserActualFormatSettings();

    virtual bool CheckDateFormatIsOk(const QString& aNewDateFormat) const;
    virtual bool CheckTimeFormatIsOk(const QString& aNewTimeFormat) const;
    virtual bool CheckDecimalSeparatorIsOk(QChar aNewSeparator) const;
    virtual bool CheckListItemSeparatorIsOk(QChar aNewSeparator) const;
    virtual bool CheckDateSeparatorIsOk(QChar aNewSeparator) const;
    virtual bool CheckTimeSeparatorIsOk(QChar aNewSeparator) const;

    // The first character of the format that is an allowed separator; false (and the separator untouched)
    // when there is none.
    bool GetDateSeparatorFromDateFormatStr(const QString& aDateFormatStr, QChar& aDateSeparator) const;
    bool GetTimeSepratorFromTimeFormatStr(const QString& aTimeFormatStr, QChar& aTimeSeparator) const;
    // The separator found in the present format, or "." (date) and ":" (time) when there is none.
    QChar DateSeparatorOfDateFormat() const;
    QChar TimeSeparatorOfTimeFormat() const;

    // Appends a "LocalSettings" element with the six values under aXMLRoot.
    bool GetSettingsInXMLNode(const pugi::xml_node& aXMLRoot) const;
    // Reads aXMLRoot when it is the "LocalSettings" element, else its child of that name, and switches to
    // manual mode. A missing element, a missing or empty decimal or list separator, an empty date or time
    // separator, or a separator that opens with a character outside the Basic Multilingual Plane returns
    // false and changes nothing; formats and separators that fail their checks are skipped.
    bool LoadSettingsFromXMLNode(const pugi::xml_node& aXMLRoot);

protected:
    void Loaded() override;

private:
    TMyLocalSettingsMode FLocalSettingsMode = LSMode_Auto;
    QString FDateFormat;
    QString FTimeFormat;
    QChar FDecimalSeparator;
    QChar FListItemSeparator;
    QChar FDateSeparator;
    QChar FTimeSeparator;
};

// As GetSettingsInXMLNode for the given settings; false when the settings or the node are missing.
bool AddLocalSettingsToXMLNode(const TMyLocalSettingsInfo* aSettings, const pugi::xml_node& aXMLNode);

// Reads the file's separators and formats, unchecked, from aXMLNode when it is the "LocalSettings" element,
// else from its child of that name. False, with the outputs untouched, when there is no such element, a
// decimal or list separator is missing or empty, or a separator opens with a character outside the Basic
// Multilingual Plane.
bool ReadLocalSettingsFromXMLNode(const pugi::xml_node& aXMLNode, QChar& aDecimalSeparator, QChar& aListItemSeparator,
                                  QString& aDateFormat, QString& aTimeFormat);

// The number and date formats of a file written with aSettings: its separators and formats, with the English
// month and day names and AM/PM words, which "LocalSettings" does not record. A reader that builds its
// formats from the file's "LocalSettings" (the overload below) reads back whatever this wrote.
TFormatSettings FileFormatSettingsOf(const TMyLocalSettingsInfo& aSettings);
// The formats of a file as ReadLocalSettingsFromXMLNode found them; the date and time separators are those
// of the formats ("." and ":" when they have none).
TFormatSettings FileFormatSettingsOf(QChar aDecimalSeparator, QChar aListItemSeparator, const QString& aDateFormat,
                                     const QString& aTimeFormat);
// Whether the character is one of the allowed characters.
bool CharInCharSet(QChar C, QStringView CharSet);
