// The archive settings: the field mapping and its observers, the CSV formats, and the separator rules that
// keep the archive's fields apart.
#include "TrendArchiveFixture.h"

namespace {

// Checks the archive settings through objects of the shared fixture: the field mapping reached by
// Settings and Field, and the CSV part that holds the two separators. Changes go in through
// setters, and the results are read from return values, getters and the calls an observer writes
// to a string list. Setters that refuse a value return false, and the tests then read the old
// value back. The last test builds settings of its own, because it needs another locale in place
// during construction.
class ArchiveSettingsTest : public TrendArchiveFixture
{};

TEST_F(ArchiveSettingsTest, MappingItemsAndTheirObservers)
{
    TDataFieldsMapping* mapping = Settings->DataFieldsMap();
    // Declared before the link, whose handlers hold it by reference, so it is destroyed after
    // them.
    QStringList heard;
    auto link = CreateOwned<TDataFieldItemLinks>(nullptr);
    link->OnAddItem = [&](TDataFieldsMapping*, TMappingDataFieldsItem* item) {
        heard << QStringLiteral("add %1").arg(item->IndexID());
    };
    link->OnChangedItem = [&](TDataFieldsMapping*, TMappingDataFieldsItem* item) {
        heard << QStringLiteral("changed %1 %2").arg(item->FieldName()).arg(item->Active());
    };
    link->OnDelItem = [&](TDataFieldsMapping*, int indexID, const QString& name) {
        heard << QStringLiteral("del %1 %2").arg(indexID).arg(name);
    };
    mapping->RegisterLink(link.get());
    mapping->RegisterLink(link.get()); // once only

    TMappingDataFieldsItem* added = mapping->AddItem();
    // IndexID counts from 1 while GetItem and DelItem count from 0: the sixth item has IndexID 6
    // and sits at position 5.
    EXPECT_EQ(added->IndexID(), 6);
    EXPECT_TRUE(added->Active());
    added->SetFieldName(QStringLiteral("Level"));
    added->SetFieldName(QStringLiteral("Level")); // unchanged: not told
    EXPECT_EQ(mapping->GetItemByFieldName(QStringLiteral("Level")), added);
    EXPECT_EQ(mapping->GetItemByFieldName(QString()), nullptr);
    EXPECT_EQ(mapping->GetItemBySeriesName(QStringLiteral("Series_TV")), Field(3));
    EXPECT_EQ(mapping->GetItem(6), nullptr);
    EXPECT_EQ(mapping->GetItem(-1), nullptr);

    heard.clear();
    mapping->SetAllInvert();
    // Six items give one call each; a link registered twice would give twelve.
    EXPECT_EQ(heard.size(), 6);
    EXPECT_FALSE(Field(0)->Active());
    EXPECT_TRUE(Field(2)->Active());
    mapping->SetAllActive();
    mapping->SetAllInActive();
    EXPECT_FALSE(added->Active());

    heard.clear();
    EXPECT_FALSE(mapping->DelItem(6));
    EXPECT_TRUE(mapping->DelItem(1));
    // Position 1 holds IndexID 2, and the refused deletion at position 6 told the observer
    // nothing.
    EXPECT_EQ(heard, QStringList{QStringLiteral("del 2 Current")});
    mapping->DelAllItem();
    EXPECT_EQ(mapping->Count(), 0);
    // The one deletion before plus the five items left: clearing the mapping reports each item.
    EXPECT_EQ(heard.size(), 6);

    // A freed observer is not called any more.
    link.reset();
    mapping->AddItem();
}

TEST_F(ArchiveSettingsTest, ModeAndPath)
{
    TCSV_FileSettings* csv = Settings->CSV_FileSettings();
    EXPECT_EQ(csv->LocalSettingsMode(), LSMode_Manual);
    csv->SetFilePath(QStringLiteral("/tmp/a.csv"));
    EXPECT_EQ(Settings->FilePath(), QStringLiteral("/tmp/a.csv"));
    Settings->SetFileSaveMode(sfMode_EDF);
    // The general path depends on the save mode: the CSV path set above shows in the CSV mode but
    // not in this one.
    EXPECT_EQ(Settings->FilePath(), QString());
    Settings->SetFileSaveMode(sfMode_none_def);
    EXPECT_EQ(Settings->FilePath(), QString());
}

TEST_F(ArchiveSettingsTest, SeparatorsStayApartAndOutOfTheFieldTexts)
{
    TCSV_FileSettings* csv = Settings->CSV_FileSettings();
    // Decimal ',' and list ';' now: the one may not become the other.
    EXPECT_FALSE(csv->SetDecimalSeparator(QLatin1Char(';')));
    EXPECT_FALSE(csv->SetListItemSeparator(QLatin1Char(',')));
    EXPECT_FALSE(csv->CheckSeparatorPairIsOk(QLatin1Char('.'), QLatin1Char('.')));
    // The refused calls changed neither separator, and the pair check only answers.
    EXPECT_EQ(csv->DecimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(csv->ListItemSeparator(), QLatin1Char(';'));

    // Both at once may swap them.
    EXPECT_TRUE(csv->SetSeparators(QLatin1Char(';'), QLatin1Char(',')));
    EXPECT_EQ(csv->DecimalSeparator(), QLatin1Char(';'));
    EXPECT_EQ(csv->ListItemSeparator(), QLatin1Char(','));
    EXPECT_FALSE(csv->SetSeparators(QLatin1Char('x'), QLatin1Char(';')));
    EXPECT_FALSE(csv->SetSeparators(QLatin1Char('.'), QLatin1Char('.')));
    // A refused pair is refused whole: the valid '.' was not taken over on its own.
    EXPECT_EQ(csv->DecimalSeparator(), QLatin1Char(';'));

    // A list separator that a unit holds is refused, and so is a unit or text holding the list separator.
    Field(1)->SetMeasureUnit(QStringLiteral("m/s"));
    EXPECT_FALSE(csv->SetListItemSeparator(QLatin1Char('/')));
    EXPECT_FALSE(csv->SetSeparators(QLatin1Char('.'), QLatin1Char('/')));
    // Allowed because ':' differs from the decimal ';' and occurs in no unit or text.
    EXPECT_TRUE(csv->SetListItemSeparator(QLatin1Char(':')));
    EXPECT_FALSE(Field(1)->SetMeasureUnit(QStringLiteral("m:s")));
    EXPECT_EQ(Field(1)->MeasureUnit(), QStringLiteral("m/s"));
    EXPECT_FALSE(Field(0)->SetFieldValue(QStringLiteral("PV:1")));
    EXPECT_EQ(Field(0)->FieldValue(), QStringLiteral("PV"));
    // Only the list separator is barred from the texts; ';' is the decimal separator here and
    // passes.
    EXPECT_TRUE(Field(0)->SetFieldValue(QStringLiteral("PV;1")));
}

TEST_F(ArchiveSettingsTest, ALocaleWithEqualSeparatorsGetsADistinctListSeparator)
{
    // The source is shared state, so the previous one is kept and put back straight after
    // construction, before any check runs.
    const TLocaleFormatSettingsSource previous = SetLocaleFormatSettingsSource([] {
        TFormatSettings fs = TFormatSettings::Invariant();
        fs.DecimalSeparator = QLatin1Char(',');
        fs.ListSeparator = QLatin1Char(',');
        return fs;
    });
    auto settings = CreateOwned<TArchiveSettings>(nullptr);
    SetLocaleFormatSettingsSource(previous);
    EXPECT_EQ(settings->CSV_FileSettings()->DecimalSeparator(), QLatin1Char(','));
    // Both locale separators are ','; the decimal one keeps it and the list one gives way to ';'.
    EXPECT_EQ(settings->CSV_FileSettings()->ListItemSeparator(), QLatin1Char(';'));
    EXPECT_EQ(settings->CSV_FileSettings()->LocalSettingsMode(), LSMode_Manual);
    EXPECT_TRUE(settings->IncludeDateFieldHeader());
    EXPECT_TRUE(settings->AttachUnitToDataFieldHeader());
}

} // namespace
