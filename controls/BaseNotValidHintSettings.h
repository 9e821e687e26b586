// The look of the hint that a parameter-bound control shows while its value is not valid.
#pragma once

#include "controls/MyStdCtrls.h"
#include "platform/ui/Graphics.h"

class TBaseNotValidHintSettings : public TPersistent
{
public:
    TBaseNotValidHintSettings();
    ~TBaseNotValidHintSettings() override;

    // The control shows its not-valid hints at all; default false.
    bool ShowNotValidHint() const { return FShowNotValidHint; }
    void SetShowNotValidHint(bool Value);
    // Hint background; default light yellow.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    // Copies the font.
    void SetFont(const TFont& Value);
    // Maximum hint width in pixels; default 200.
    Integer MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(Integer Value);
    // Placement of the hint at the control; default right.
    TAlignment AlignTo() const { return FAlignTo; }
    void SetAlignTo(TAlignment Value);
    // The allowed values carry units, converted into the item's own unit first.
    bool ShowUnitStrEnabled() const { return FShowUnitStrEnabled; }
    void SetShowUnitStrEnabled(bool Value);
    bool ShowUnitInParamItemUnit() const { return FShowUnitInParamItemUnit; }
    void SetShowUnitInParamItemUnit(bool Value);

    // Into other hint settings: all seven values.
    void AssignTo(TPersistent* Dest) override;

    // After every change, also of the font.
    TNotifyEvent OnChanged;

protected:
    void Changed();

private:
    bool FShowNotValidHint = false;
    TColor FColor = TColorOf(0x0080FFFF);
    TFont FFont;
    Integer FMaxWidth = 200;
    TAlignment FAlignTo = taRightJustify;
    bool FShowUnitStrEnabled = true;
    bool FShowUnitInParamItemUnit = true;
};

// The hint look owned by a control's binding settings.
class TNotValidHintSettings : public TBaseNotValidHintSettings
{
public:
    using TBaseNotValidHintSettings::TBaseNotValidHintSettings;
};
