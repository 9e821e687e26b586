/*
 * Keeps a list of "Caption=Value" lines in step with the item's selected value-name list and the
 * selected line in step with the item's value. A refresh enters through the binding into
 * ShowValue, which rebuilds the lines if they are out of date before it selects one. A user's
 * choice enters through Change and is written at once or, if the binding does not write
 * immediately, when the focus leaves. Leaving also refreshes the box from the item.
 */
#include "controls/MyPHComboBox.h"

#include "parameters/ValueNameLists.h"
#include "platform/SysUtils.h"

#include <QFocusEvent>

using namespace ParameterHolderV3;

TPHCustomComboBox::TPHCustomComboBox(TComponent* AOwner, QWidget* Parent) : TMyBaseCustomComboBox(AOwner, Parent)
{
    SetCaptionValueMode(true);
    SetCaptionValueSeparator(u'=');
    FBinding = Create<TParamItemBinding>(this);
    FBinding->OnSetReadOnly = [this](bool Value) { SetReadOnly(Value); };
    FBinding->OnSetFont = [this](const TFont& Font) {
        setFont(Font.ToQFont());
        SetFontColor(Font.Color());
    };
    FBinding->OnShowValue = [this](TBaseParamItem* Item) { ShowValue(Item); };
    // A value not yet read selects no line.
    FBinding->OnShowNotRead = [this] { SetItemIndex(-1); };
}

TPHCustomComboBox::~TPHCustomComboBox() = default;

void TPHCustomComboBox::SetUseValueNameList(bool Value)
{
    if (Value == FUseValueNameList)
        return;
    if (Value) {
        // Forgetting the loaded index first matters when there is no item yet: the fill then
        // returns early, and a later refresh still sees the lines as out of date.
        FLoadedValueNameListIndex = -1;
        FUseValueNameList = true;
        FillFromValueNameList();
        return;
    }
    // The present lines stay; ShowValue just stops rebuilding them.
    FUseValueNameList = false;
}

// True unless both the settings and the holder ask for the level check and the item refuses the
// actual user level.
bool TPHCustomComboBox::UserMayWrite(TBaseParamItem* aItem) const
{
    TCompPHSettings* settings = FBinding->CPHSettings();
    TParameterHolderV3* holder = FBinding->ParameterHolder();
    if (!settings || !holder || !settings->CheckUserSecurityLevel() || !holder->CheckOnUserSecurityLevel())
        return true;
    return aItem->IsWriteableMe(holder->ActualUserSecurityLevel());
}

// Rebuilds all lines and the enabled state, then tries to select the earlier value again. Without
// a holder or item, nothing is touched.
void TPHCustomComboBox::FillFromValueNameList()
{
    TParameterHolderV3* holder = FBinding->ParameterHolder();
    TBaseParamItem* item = FBinding->ParameterItem();
    if (!holder || !item)
        return;
    TValueNameList* list = item->SelectedValueNameList();
    // No names to offer: the box is left empty and disabled until a later fill finds entries.
    if (!list || list->Count() == 0) {
        ClearItems();
        setEnabled(false);
        return;
    }
    // Must be read before the lines are cleared, as the selection goes with them.
    const QString previous = CaptionValue();
    ClearItems();
    TCompPHSettings* settings = FBinding->CPHSettings();
    bool enabled = true;
    // The item's own enabled state counts only if the settings ask for it, and the version check
    // only on top of that.
    if (settings && settings->CheckEnabledState())
        enabled = item->Enabled() && (!settings->CheckVersionCInfo() || holder->GetVersionEditable(item));
    // A user who may not change the item never gets an editable list back from a rebuild.
    setEnabled(enabled && UserMayWrite(item));
    // SpecTag marks entries already merged into an earlier line, so marks from a previous fill
    // have to go first.
    list->SetAllItemSpecTagValueTo(false);
    const QString multi = CaptionValueMultiValueSeparator();
    const TFormatSettings& fs = FormatSettings();
    for (Integer i = 0; i < list->Count(); ++i) {
        TValueNameListItem* entry = list->Items(i);
        if (entry->SpecTag())
            continue;
        const QString caption = entry->Caption().isEmpty() ? QStringLiteral(" ") : entry->ShownCaption();
        QString line = caption + CaptionValueSeparator() + FloatToStr(entry->Value(), fs);
        // With ";" as the separator, the entries On=1, Off=0, On=2 give the lines "On=1;2" and
        // "Off=0". Looking only at later entries is enough, since an entry merged earlier is
        // skipped above. Without a separator, equal captions keep separate lines.
        if (!multi.isEmpty()) {
            for (Integer j = i + 1; j < list->Count(); ++j) {
                TValueNameListItem* other = list->Items(j);
                if (other->Caption() == entry->Caption()) {
                    line += multi + FloatToStr(other->Value(), fs);
                    other->SetSpecTag(true);
                }
            }
        }
        AddItem(line);
    }
    TValueNameListsItem* selected = item->SelectedValueNameListsItem();
    FLoadedValueNameListIndex = selected ? selected->Index() : -1;
    SetCaptionValue(previous);
    // The earlier value has no line in the new list, so none is selected.
    if (CaptionValue() != previous)
        SetItemIndex(-1);
}

// Compares the selected list's index and entry count with what the box holds. Without a holder,
// item or selected list it answers false, and the present lines stay.
bool TPHCustomComboBox::ValueNameListNeedsReload() const
{
    TBaseParamItem* item = FBinding->ParameterItem();
    if (!FBinding->ParameterHolder() || !item)
        return false;
    TValueNameListsItem* selected = item->SelectedValueNameListsItem();
    if (!selected)
        return false;
    const TValueNameList* list = selected->ValueNameList();
    return selected->Index() != FLoadedValueNameListIndex || !list || ItemCount() != list->Count();
}

void TPHCustomComboBox::ShowValue(TBaseParamItem* aItem)
{
    // Has to come first, because the value is then looked up among the lines.
    if (FUseValueNameList && ValueNameListNeedsReload())
        FillFromValueNameList();
    double value = 0;
    switch (aItem->ParameterType()) {
    case pvt_Float:
        aItem->ReadValueAsDouble(value);
        SetCaptionValueInFloat(value);
        break;
    case pvt_Integer:
    case pvt_Byte:
        aItem->ReadValueAsDouble(value);
        SetCaptionValueInInteger(static_cast<Integer>(value));
        break;
    case pvt_String: SetCaptionValue(aItem->ValueInStr()); break;
    }
    // A value that no line stands for (a code the device holds beyond the list) shows as no line: the line shown
    // before would tell the user a value the item does not hold.
    if (currentIndex() >= 0 && !LineStandsFor(currentIndex(), aItem))
        SetItemIndex(-1);
}

// Splits the line's value at the multi-value separator and looks for the item's value among the
// parts: "1;2" stands for both 1 and 2. Strings must match a part exactly.
bool TPHCustomComboBox::LineStandsFor(int Index, TBaseParamItem* aItem) const
{
    const QString multi = CaptionValueMultiValueSeparator();
    const QString line = ItemValue(Index);
    const QStringList values = multi.isEmpty() ? QStringList{line} : line.split(multi, Qt::KeepEmptyParts);
    if (aItem->ParameterType() == pvt_String)
        return values.contains(aItem->ValueInStr());
    double value = 0;
    aItem->ReadValueAsDouble(value);
    // Truncated the same way as in ShowValue, so both judge the same whole number.
    if (aItem->ParameterType() != pvt_Float)
        value = static_cast<double>(static_cast<Integer>(value));
    for (const QString& text : values) {
        Extended number = 0;
        // A part that is not a number is passed over rather than read as 0. Narrowing to double
        // gives both sides the same precision for the exact comparison.
        if (TryStrToFloat(text, number, FormatSettings()) && static_cast<double>(number) == value)
            return true;
    }
    return false;
}

void TPHCustomComboBox::WriteToParamItem()
{
    TBaseParamItem* item = FBinding->ParameterItem();
    // With no value selected there is nothing to write, and the item keeps what it has.
    if (!item || CaptionValue().isEmpty())
        return;
    if (item->ParameterType() == pvt_String) {
        FBinding->WriteToParamItem(CaptionValue());
        return;
    }
    // The code in the program's number format, as the binding reads it.
    const double value = item->ParameterType() == pvt_Float ? CaptionValueInFloat() : CaptionValueInInteger();
    FBinding->WriteToParamItem(FloatToStr(value, UserFormatSettings()));
}

void TPHCustomComboBox::Change()
{
    // Changes during destruction are not written. The write precedes the base call, so code run
    // from there meets the item after the attempt.
    if (!ControlDestroying() && FBinding->WritesImmediately())
        WriteToParamItem();
    TMyBaseCustomComboBox::Change();
}

void TPHCustomComboBox::focusInEvent(QFocusEvent* Event)
{
    TMyBaseCustomComboBox::focusInEvent(Event);
    FBinding->FocusEntered();
}

void TPHCustomComboBox::focusOutEvent(QFocusEvent* Event)
{
    TMyBaseCustomComboBox::focusOutEvent(Event);
    // The open list takes the focus for a while; that is no exit.
    if (Event->reason() == Qt::PopupFocusReason)
        return;
    FBinding->FocusLeft();
    // Catches up on the write that Change held back; without settings nothing is written here.
    if (FBinding->CPHSettings() && !FBinding->WritesImmediately())
        WriteToParamItem();
    // Runs after the write, so the box ends up showing what the item holds, even if the chosen
    // code was refused.
    RefreshFromParamItem();
}

void TPHCustomComboBox::MouseEnter(QWidget* Control)
{
    TMyBaseCustomComboBox::MouseEnter(Control);
    FBinding->MouseEntered();
}

void TPHCustomComboBox::MouseLeave(QWidget* Control)
{
    TMyBaseCustomComboBox::MouseLeave(Control);
    FBinding->MouseLeft();
}

void TPHCustomComboBox::Loaded()
{
    TMyBaseCustomComboBox::Loaded();
    FBinding->ControlLoaded();
}
