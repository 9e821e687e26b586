// The passive parts of a composite parameter control: the label base of the program, the label that belongs
// to a composite (it tells its owner of every change that affects the layout), and its two kinds, the caption
// and the unit. They do not place themselves; the composite does.
#pragma once

#include "controls/MyStdCtrls.h"

class TMyBaseLabel : public TMyCustomLabelEx
{
public:
    using TMyCustomLabelEx::TMyCustomLabelEx;
};

enum TBoundLabelPosition { blpAbove, blpBelow, blpLeft, blpRight, blpFloat };

class TMyBoundLabelCustom : public TMyBaseLabel
{
public:
    // A sub-component named "SubLabel" whose caption starts as its owner's name.
    TMyBoundLabelCustom(TComponent* AOwner, QWidget* Parent);

    // With AutoSize the label fits its text whenever the text changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // The sizes tell the owner; the position does not (the owner sets it).
    void SetWidth(int Value);
    void SetHeight(int Value);
    void SetLeft(int Value) { move(Value, y()); }
    void SetTop(int Value) { move(x(), Value); }
    // Sets the text (fitted with AutoSize) without telling the owner.
    void SetCaption(const QString& Value);

    TNotifyEvent OnSettingsChanged;

protected:
    virtual void DoSettingsChanged();
    void AdjustBounds();

    bool FAutoSize = false;
};

class TCaptionLabelCustom : public TMyBoundLabelCustom
{
public:
    TCaptionLabelCustom(TComponent* AOwner, QWidget* Parent);

    // Gap in pixels to the part next to it; default 3.
    Integer Space() const { return FSpace; }
    void SetSpace(Integer Value);
    TBoundLabelPosition Position() const { return FPosition; }
    void SetPosition(TBoundLabelPosition Value);
    // Read: the stored value while floating, else the current left (top). Written only while floating.
    Integer FloatLeft() const { return FPosition == blpFloat ? FFloatLeft : x(); }
    void SetFloatLeft(Integer Value);
    Integer FloatTop() const { return FPosition == blpFloat ? FFloatTop : y(); }
    void SetFloatTop(Integer Value);
    // Above or below: aligned with the value control instead of the whole row; default true.
    bool AlignTo() const { return FAlignTo; }
    void SetAlignTo(bool Value);
    // The caption shows the bound item's caption; the Caption property is then ignored.
    bool UsedParamItemCaption() const { return FUsedParamItemCaption; }
    void SetUsedParamItemCaption(bool Value);
    // The enabled state is fixed by ForcedEnabledState instead of following the composite.
    bool ForcedEnabledPropertyOn() const { return FForcedEnabledPropertyOn; }
    void SetForcedEnabledPropertyOn(bool Value);
    bool ForcedEnabledState() const { return FForcedEnabledState; }
    void SetForcedEnabledState(bool Value);

    // From another caption label: its settings (the float position as read).
    void Assign(TPersistent* Source) override;

protected:
    void ApplyForcedEnabled();

    Integer FSpace = 3;
    Integer FFloatLeft = 0;
    Integer FFloatTop = 0;
    TBoundLabelPosition FPosition = blpLeft;
    bool FAlignTo = true;
    bool FUsedParamItemCaption = false;
    bool FForcedEnabledPropertyOn = false;
    bool FForcedEnabledState = true;
};

class TCaptionLabel : public TCaptionLabelCustom
{
public:
    using TCaptionLabelCustom::TCaptionLabelCustom;
    // The published caption: ignored while the item's caption is shown; otherwise it tells the owner.
    void SetCaption(const QString& Value);
};

class TUnitLabelCustom : public TMyBoundLabelCustom
{
public:
    // Fits its text, bold.
    TUnitLabelCustom(TComponent* AOwner, QWidget* Parent);

    Integer Space() const { return FSpace; }
    void SetSpace(Integer Value);
    void Assign(TPersistent* Source) override;

protected:
    Integer FSpace = 3;
};

class TUnitLabel : public TUnitLabelCustom
{
public:
    using TUnitLabelCustom::TUnitLabelCustom;
};
