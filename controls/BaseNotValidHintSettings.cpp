/*
 * Holds the look of a hint and reports its changes through one event. The plain setters raise it
 * only if StoreIfDiffers finds a new value; the font reports through its own OnChange, which the
 * constructor ties to the same event.
 */
#include "controls/BaseNotValidHintSettings.h"

#include "parameters/ItemChangeHelpers.h"

TBaseNotValidHintSettings::TBaseNotValidHintSettings()
{
    FFont.OnChange = [this](TObject*) { Changed(); };
}

TBaseNotValidHintSettings::~TBaseNotValidHintSettings()
{
    // The handler captures this, and FFont is destroyed only after this body has run.
    FFont.OnChange = nullptr;
}

void TBaseNotValidHintSettings::Changed()
{
    if (OnChanged)
        OnChanged(this);
}

void TBaseNotValidHintSettings::SetShowNotValidHint(bool Value)
{
    if (StoreIfDiffers(FShowNotValidHint, Value))
        Changed();
}

void TBaseNotValidHintSettings::SetColor(TColor Value)
{
    if (StoreIfDiffers(FColor, Value))
        Changed();
}

void TBaseNotValidHintSettings::SetFont(const TFont& Value)
{
    // Changed is not called here, because the font's OnChange already leads to it.
    FFont.Assign(const_cast<TFont*>(&Value));
}

void TBaseNotValidHintSettings::SetMaxWidth(Integer Value)
{
    if (StoreIfDiffers(FMaxWidth, Value))
        Changed();
}

void TBaseNotValidHintSettings::SetAlignTo(TAlignment Value)
{
    if (StoreIfDiffers(FAlignTo, Value))
        Changed();
}

void TBaseNotValidHintSettings::SetShowUnitStrEnabled(bool Value)
{
    if (StoreIfDiffers(FShowUnitStrEnabled, Value))
        Changed();
}

void TBaseNotValidHintSettings::SetShowUnitInParamItemUnit(bool Value)
{
    if (StoreIfDiffers(FShowUnitInParamItemUnit, Value))
        Changed();
}

void TBaseNotValidHintSettings::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseNotValidHintSettings*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    // Goes through the target's setters, so its listener hears of each differing value separately,
    // not once for the whole copy.
    dest->SetShowNotValidHint(FShowNotValidHint);
    dest->SetColor(FColor);
    dest->SetFont(FFont);
    dest->SetMaxWidth(FMaxWidth);
    dest->SetAlignTo(FAlignTo);
    dest->SetShowUnitStrEnabled(FShowUnitStrEnabled);
    dest->SetShowUnitInParamItemUnit(FShowUnitInParamItemUnit);
}
