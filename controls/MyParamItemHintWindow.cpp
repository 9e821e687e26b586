/*
 * Builds the text that lists the values a parameter item accepts and shows it as a hint. An event
 * link registered with the item drives the updates: a change of the item renews the caption, and
 * the window closes once the value is valid. The text starts in GetNotValidValueText, which picks
 * the limits to list, and LimitText words each of them through DateTimeText or NumberWithUnit.
 * Those three helpers use FParameterItem unchecked, so they may run only while an item is set.
 */
#include "controls/MyParamItemHintWindow.h"

#include "foundation/BaseValueConverter.h"
#include "foundation/UnitCodeTableComp.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>

using namespace ParameterHolderV3;

namespace {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("TMyParamItemHintWindow", aText);
}

// The earliest and (the day after) the latest date-time the program represents.
constexpr double kMinDateTime = -693593.0;
constexpr double kEndDateTime = 2958466.0;

} // namespace

TMyParamItemHintWindow::TMyParamItemHintWindow(TComponent* AOwner) : TMyHintWindow(AOwner)
{
    // Created without an owner, so the destructor has to free it.
    FLink = Create<TParamItemEventLink>(nullptr);
    FLink->OnChanged = [this](TObject*) { ParameterItemChanged(); };
    FLink->OnBeforeDestroy = [this](TObject* Sender) {
        // The dying item is only forgotten here; keeping the pointer would make the next
        // SetParameterItem unregister from a destroyed object.
        if (Sender == FParameterItem)
            FParameterItem = nullptr;
    };
}

TMyParamItemHintWindow::~TMyParamItemHintWindow()
{
    // Unregisters the link while it still exists; freed first, it would leave the item calling a
    // dead link.
    SetParameterItem(nullptr);
    FreeAndNil(FLink);
}

void TMyParamItemHintWindow::SetParameterItem(TBaseParamItem* Item)
{
    // Setting the same item again must not register the link twice.
    if (Item == FParameterItem)
        return;
    if (FParameterItem)
        FParameterItem->UnRegisterLink(FLink);
    FParameterItem = Item;
    if (Item)
        Item->RegisterLink(FLink);
    SetCaption(ParamHintText());
}

void TMyParamItemHintWindow::ParameterItemChanged()
{
    SetCaption(ParamHintText());
    // An item that is still not valid gets a new caption only; a hidden window is not brought up
    // from here.
    if (FParameterItem && FParameterItem->ValueValid())
        ReleaseHandle();
}

void TMyParamItemHintWindow::ShowOwnerParamHint()
{
    const QString text = ParamHintText();
    SetCaption(text);
    ActivateHint(CalcOwnerHintRect(), text);
}

void TMyParamItemHintWindow::ShowNotValidValueNotAssignedHint()
{
    // Without an item or limits the first part is empty and only the second message shows.
    const QString text =
        NotValidValueText() + Tr(QT_TRANSLATE_NOOP("TMyParamItemHintWindow", "\r\nNot assigned to parameter item!"));
    SetCaption(text);
    ActivateHint(CalcOwnerHintRect(), text);
}

QString TMyParamItemHintWindow::NotValidValueText()
{
    QString text;
    GetNotValidValueText(text);
    return text;
}

QString TMyParamItemHintWindow::ParamHintText()
{
    QString text;
    GetParamHintText(text);
    return text;
}

void TMyParamItemHintWindow::GetParamHintText(QString& Text)
{
    Text.clear();
    if (FParameterItem && !FParameterItem->ValueValid())
        GetNotValidValueText(Text);
}

QString TMyParamItemHintWindow::NumberWithUnit(double aValue, Byte aUnitCode) const
{
    const TFormatSettings& fs = UserFormatSettings();
    QString text = FloatToStr(aValue, fs);
    TCustomUnitCodeTableComp* table = FParameterItem->UnitCodeTableComp();
    // Without a unit table the number stays in the limit's own unit and no unit is named.
    if (!FShowUnitStr || !table || !FParameterItem->ValueUnitVisible())
        return text;
    Byte code = aUnitCode;
    double converted = aValue;
    TBaseValueConverter* converter = FParameterItem->ValueConverterComp();
    // Number and unit code change together, and only when the conversion succeeds: where the
    // converter turns 1500 mV into 1.5 V, the text is "1.5 V", and on failure it stays "1500 mV".
    if (FUnitStrInParamItemUnit && converter
        && converter->ConvertValueByUnitCode(aValue, aUnitCode, FParameterItem->ValueUnitCode(), converted)) {
        text = FloatToStr(converted, fs);
        code = FParameterItem->ValueUnitCode();
    }
    const QString unit = table->GetUnitStrByUnitCode(code);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

bool TMyParamItemHintWindow::DateTimeText(double aValue, QString& aText) const
{
    // Written as a negated range test so that a NaN is refused too; the upper bound itself is
    // already outside.
    if (!FParameterItem->ValueInDateTimeModeOn() || !(aValue >= kMinDateTime && aValue < kEndDateTime))
        return false;
    aText = DateTimeToStr(aValue, UserFormatSettings());
    return true;
}

QString TMyParamItemHintWindow::LimitText(TBaseMaxMinEqLimitItem* aLimit) const
{
    const bool minOn = aLimit->MinValueCheckOn();
    const bool maxOn = aLimit->MaxValueCheckOn();
    if (auto* text = dynamic_cast<TStringParamMaxMinLimitItem*>(aLimit)) {
        if (auto* equal = dynamic_cast<TStringParamEqualLimitItem*>(aLimit); equal && equal->EqModeOn())
            return equal->EqualValue();
        // A text limit shows both bounds, whichever of its two checks is on.
        return QString(text->MinValue()) + QStringLiteral("..") + QString(text->MaxValue());
    }
    auto* number = dynamic_cast<TNumTypeMaxMinLimitItem*>(aLimit);
    if (!number)
        return QString();
    double min = number->MinValueInFloat();
    double max = number->MaxValueInFloat();
    switch (FParameterItem->ParameterType()) {
    // The bounds are shown as the item's type can hold them: 10.7 reads as 10 for an integer item.
    case pvt_Integer:
        min = TruncToInteger(min);
        max = TruncToInteger(max);
        break;
    case pvt_Byte:
        min = TruncToByte(min);
        max = TruncToByte(max);
        break;
    default: break;
    }
    const bool isFloat = FParameterItem->ParameterType() == pvt_Float;
    auto shown = [&](double aValue, Byte aUnitCode) {
        QString date;
        if (isFloat && DateTimeText(aValue, date))
            return date;
        return NumberWithUnit(aValue, aUnitCode);
    };
    // In equality mode the maximum carries the one accepted value; the minimum is ignored.
    if (number->EqModeOn())
        return shown(max, number->MaxValueUnitCode());
    if (minOn && maxOn) {
        QString minDate, maxDate;
        // Both bounds must be dates, otherwise both are written as numbers, so that a range never
        // mixes the two forms.
        if (isFloat && DateTimeText(min, minDate) && DateTimeText(max, maxDate))
            return minDate + QStringLiteral("..") + maxDate;
        return NumberWithUnit(min, number->MinValueUnitCode()) + QStringLiteral("..")
               + NumberWithUnit(max, number->MaxValueUnitCode());
    }
    if (minOn)
        return Tr(QT_TRANSLATE_NOOP("TMyParamItemHintWindow", "greater than "))
               + shown(min, number->MinValueUnitCode());
    return Tr(QT_TRANSLATE_NOOP("TMyParamItemHintWindow", "less than ")) + shown(max, number->MaxValueUnitCode());
}

void TMyParamItemHintWindow::GetNotValidValueText(QString& Text)
{
    Text.clear();
    TBaseMaxMinEqLimitItems* limits = FParameterItem ? FParameterItem->ValueLimits() : nullptr;
    if (!limits)
        return;
    try {
        QString text =
            Tr(QT_TRANSLATE_NOOP("TMyParamItemHintWindow", "Value is Not Valid!\r\nThe possible values is:"));
        std::vector<TBaseMaxMinEqLimitItem*> shown;
        TBaseParamItemDependenceSettings* dependences = FParameterItem->DependenceSettings();
        TBaseMaxMinEqLimitItem* last = limits->LastNotInLimitsSelectedLimitItem();
        // When limits depend on other settings, only the limit that last refused the value is
        // listed; until one is recorded, the whole list is shown.
        if (dependences && dependences->ValueLimitsDependenceSettings()->DependenceOn() && last) {
            shown.push_back(last);
        } else {
            for (int i = 0; i < limits->Count(); ++i)
                shown.push_back(limits->GetItem(i));
        }
        QString list;
        for (TBaseMaxMinEqLimitItem* limit : shown) {
            if (!limit || !limit->LimitCheckOn())
                continue;
            if (!list.isEmpty())
                list += QStringLiteral(", ");
            list += LimitText(limit);
        }
        // Active limits 0 to 10 and 20 to 30 give " [0..10, 20..30]"; with no active limit the
        // header stands alone.
        if (!list.isEmpty())
            text += QStringLiteral(" [") + list + QLatin1Char(']');
        Text = text;
    } catch (...) {
        // A failure while reading the limits ends as an empty text instead of reaching the code
        // that asked for the hint.
        Text.clear();
    }
}
