/*
 * Implements the caption and unit labels that a composite row places around its value control.
 * Most setters store a value and, if it changed, call DoSettingsChanged(), which passes the change
 * to OnSettingsChanged so that the owner can arrange its parts again. The labels hold position,
 * gap and alignment as plain data and leave the final placing to that owner.
 */
#include "controls/MyBoundLabel.h"

#include "parameters/ItemChangeHelpers.h"

TMyBoundLabelCustom::TMyBoundLabelCustom(TComponent* AOwner, QWidget* Parent) : TMyBaseLabel(AOwner, Parent)
{
    SetName(QStringLiteral("SubLabel"));
    SetSubComponent(true);
    // The owner's name is the first caption; without an owner it is empty.
    TMyBaseLabel::SetCaption(AOwner ? AOwner->Name() : QString());
}

void TMyBoundLabelCustom::DoSettingsChanged()
{
    if (OnSettingsChanged)
        OnSettingsChanged(this);
}

void TMyBoundLabelCustom::AdjustBounds()
{
    // Switching auto size off therefore keeps the current size and reports nothing.
    if (!FAutoSize)
        return;
    adjustSize();
    DoSettingsChanged();
}

void TMyBoundLabelCustom::SetAutoSize(bool Value)
{
    if (!StoreIfDiffers(FAutoSize, Value))
        return;
    AdjustBounds();
}

void TMyBoundLabelCustom::SetWidth(int Value)
{
    // Reports even an unchanged width. With auto size on, the next caption overrides the width set
    // here.
    resize(Value, height());
    DoSettingsChanged();
}

void TMyBoundLabelCustom::SetHeight(int Value)
{
    resize(width(), Value);
    DoSettingsChanged();
}

void TMyBoundLabelCustom::SetCaption(const QString& Value)
{
    // Does not report the change itself; TCaptionLabel::SetCaption() adds that.
    setText(Value);
    if (FAutoSize)
        adjustSize();
}

// ---------------------------------------------------------------------------------------------------------

TCaptionLabelCustom::TCaptionLabelCustom(TComponent* AOwner, QWidget* Parent) : TMyBoundLabelCustom(AOwner, Parent)
{
    resize(80, height());
}

void TCaptionLabelCustom::SetSpace(Integer Value)
{
    if (StoreIfDiffers(FSpace, Value))
        DoSettingsChanged();
}

void TCaptionLabelCustom::SetPosition(TBoundLabelPosition Value)
{
    if (StoreIfDiffers(FPosition, Value))
        DoSettingsChanged();
}

void TCaptionLabelCustom::SetFloatLeft(Integer Value)
{
    // Ignored, and not stored, unless the label floats, so the position has to be set to blpFloat
    // first.
    if (FPosition != blpFloat || Value == FloatLeft())
        return;
    FFloatLeft = Value;
    // Moves the label at once; an owner that arranges on the notification may then place it again
    // with its own offset.
    move(Value, y());
    DoSettingsChanged();
}

void TCaptionLabelCustom::SetFloatTop(Integer Value)
{
    if (FPosition != blpFloat || Value == FloatTop())
        return;
    FFloatTop = Value;
    move(x(), Value);
    DoSettingsChanged();
}

void TCaptionLabelCustom::SetAlignTo(bool Value)
{
    if (StoreIfDiffers(FAlignTo, Value))
        DoSettingsChanged();
}

void TCaptionLabelCustom::SetUsedParamItemCaption(bool Value)
{
    if (StoreIfDiffers(FUsedParamItemCaption, Value))
        DoSettingsChanged();
}

void TCaptionLabelCustom::ApplyForcedEnabled()
{
    // An explicitly disabled label stays disabled whatever its parent does.
    if (FForcedEnabledPropertyOn)
        setEnabled(FForcedEnabledState);
}

void TCaptionLabelCustom::SetForcedEnabledPropertyOn(bool Value)
{
    if (StoreIfDiffers(FForcedEnabledPropertyOn, Value))
        DoSettingsChanged();
    // Runs even when the value is unchanged, which puts back a state changed from outside.
    // Switching the property off leaves the label enabled or disabled as it was.
    ApplyForcedEnabled();
}

void TCaptionLabelCustom::SetForcedEnabledState(bool Value)
{
    if (StoreIfDiffers(FForcedEnabledState, Value))
        DoSettingsChanged();
    ApplyForcedEnabled();
}

void TCaptionLabelCustom::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TCaptionLabelCustom*>(Source);
    if (!source) {
        TMyBoundLabelCustom::Assign(Source);
        return;
    }
    // The fields are written directly: the setters would report each change, and the float setters
    // would refuse values while the old position is not blpFloat. One report at the end covers
    // them all.
    FSpace = source->FSpace;
    FFloatTop = source->FloatTop();
    FFloatLeft = source->FloatLeft();
    FPosition = source->FPosition;
    FAlignTo = source->FAlignTo;
    FUsedParamItemCaption = source->FUsedParamItemCaption;
    FForcedEnabledPropertyOn = source->FForcedEnabledPropertyOn;
    FForcedEnabledState = source->FForcedEnabledState;
    ApplyForcedEnabled();
    DoSettingsChanged();
}

void TCaptionLabel::SetCaption(const QString& Value)
{
    // While the item supplies the caption, texts set from outside are dropped.
    if (FUsedParamItemCaption)
        return;
    TCaptionLabelCustom::SetCaption(Value);
    DoSettingsChanged();
}

// ---------------------------------------------------------------------------------------------------------

TUnitLabelCustom::TUnitLabelCustom(TComponent* AOwner, QWidget* Parent) : TMyBoundLabelCustom(AOwner, Parent)
{
    QFont bold = font();
    bold.setBold(true);
    // The bold font has to be in place before adjustSize(), or the label would be measured for the
    // narrower regular font.
    setFont(bold);
    FAutoSize = true;
    adjustSize();
}

void TUnitLabelCustom::SetSpace(Integer Value)
{
    if (StoreIfDiffers(FSpace, Value))
        DoSettingsChanged();
}

void TUnitLabelCustom::Assign(TPersistent* Source)
{
    if (auto* source = dynamic_cast<TUnitLabelCustom*>(Source)) {
        // Only the gap is copied, through the setter, so an equal gap reports nothing.
        SetSpace(source->FSpace);
        return;
    }
    TMyBoundLabelCustom::Assign(Source);
}
