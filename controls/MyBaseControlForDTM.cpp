/*
 * Lays out and paints a row of four child parts (caption, state picture, value control, unit) and,
 * in the bound variant, keeps them in step with one parameter item. The layout setters and the
 * parts' change callbacks end in Invalidate(), which schedules a repaint and moves the parts to
 * where CalcLayout() puts them, with FArranging blocking re-entry. The binding calls back into
 * ShowItem(), which fills the caption, picks the picture, hands settings and holder to the value
 * control and sets the unit. The parts are made in AfterConstruction(), because the constructor
 * cannot reach a descendant's CreateValueControl().
 */
#include "controls/MyBaseControlForDTM.h"

#include "controls/MyParamItemHintWindow.h"
#include "platform/ui/Graphics.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

using namespace ParameterHolderV3;

namespace {

// Truncated toward zero, as the layout's arithmetic is.
int Half(int a)
{
    // Half(-21) is -10, while a right shift would give -11; this matters when a part is larger
    // than the space it is centred in.
    return a / 2;
}

} // namespace

TMyBaseControlForDTM::TMyBaseControlForDTM(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(180, 22);
}

TMyBaseControlForDTM::~TMyBaseControlForDTM() = default;

void TMyBaseControlForDTM::AfterConstruction()
{
    TControlEx<QWidget>::AfterConstruction();
    // Each part is made only when its pointer is still null, so a repeated call does not create a
    // second set.
    if (!FCaptionLabel) {
        FCaptionLabel = Create<TCaptionLabel>(this, this);
        FCaptionLabel->SetName(QStringLiteral("CaptionLabelName"));
        FCaptionLabel->SetCaption(QStringLiteral("CaptionValue"));
        FCaptionLabel->SetHeight(FCaptionLabel->sizeHint().height());
        FCaptionLabel->FreeNotification(this);
        // Hooked up after the name, caption and height are set, so those first changes do not
        // start an arrangement of a half-built row.
        FCaptionLabel->OnSettingsChanged = [this](TObject*) { Invalidate(); };
    }
    if (!FStateImage) {
        FStateImage = Create<TMyStateImage>(this, this);
        FStateImage->OnSettingsChanged = [this](TObject*) { Invalidate(); };
    }
    if (!FUnitLabel) {
        FUnitLabel = Create<TUnitLabel>(this, this);
        FUnitLabel->SetName(QStringLiteral("UnitLabelName"));
        FUnitLabel->SetCaption(QStringLiteral("UnitValue"));
        FUnitLabel->OnSettingsChanged = [this](TObject*) { Invalidate(); };
    }
    FStateImageList = nullptr;
    if (!FValueControl) {
        // The virtual call reaches the concrete row here. The result is a plain QWidget, so the
        // component name can be given only after a cast.
        FValueControl = CreateValueControl();
        if (auto* component = dynamic_cast<TComponent*>(FValueControl))
            component->SetName(QStringLiteral("ValueObj"));
    }
    // The value goes by the caption in the messages about what was typed into it.
    FCaptionLabel->setBuddy(FValueControl);
    Invalidate();
}

void TMyBaseControlForDTM::BeforeDestruction()
{
    // The parts are owned components; nothing arranges them any more.
    FArranging = true;
    TControlEx<QWidget>::BeforeDestruction();
}

void TMyBaseControlForDTM::Notification(TComponent* AComponent, TOperation Operation)
{
    TControlEx<QWidget>::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FCaptionLabel) {
        // The parts go together with the row.
        FCaptionLabel = nullptr;
        FStateImage = nullptr;
        FUnitLabel = nullptr;
        FValueControl = nullptr;
    } else if (AComponent == FStateImageList) {
        FStateImageList = nullptr;
    }
}

template <class T>
static bool StoreChanged(T& aField, const T& aValue)
{
    // Reports whether the value differed, so that setting an equal value costs neither a repaint
    // nor an arrangement.
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

void TMyBaseControlForDTM::SetAlignment(TAlignment Value)
{
    if (StoreChanged(FAlignment, Value))
        Invalidate();
}

void TMyBaseControlForDTM::SetVerticalAlignment(TVerticalAlignment Value)
{
    if (StoreChanged(FVerticalAlignment, Value))
        Invalidate();
}

void TMyBaseControlForDTM::SetOffsetX(Integer Value)
{
    if (StoreChanged(FOffsetX, Value))
        Invalidate();
}

void TMyBaseControlForDTM::SetOffsetY(Integer Value)
{
    if (StoreChanged(FOffsetY, Value))
        Invalidate();
}

void TMyBaseControlForDTM::SetBevelInner(TBevelCut Value)
{
    if (StoreChanged(FBevelInner, Value))
        Invalidate();
}

void TMyBaseControlForDTM::SetBevelOuter(TBevelCut Value)
{
    if (StoreChanged(FBevelOuter, Value))
        Invalidate();
}

void TMyBaseControlForDTM::SetBevelWidth(Integer Value)
{
    // The value is clamped before it is compared: with 1 stored, setting 0 or -5 changes nothing
    // and repaints nothing.
    if (StoreChanged(FBevelWidth, std::max(1, Value)))
        Invalidate();
}

void TMyBaseControlForDTM::SetBorderWidth(Integer Value)
{
    if (StoreChanged(FBorderWidth, std::max(0, Value)))
        Invalidate();
}

void TMyBaseControlForDTM::SetStateImageList(TMyImageList* Value)
{
    if (Value == FStateImageList)
        return;
    // The row leaves the old list before it registers with the new one; the notification is what
    // clears FStateImageList when the list is destroyed first.
    if (FStateImageList)
        FStateImageList->RemoveFreeNotification(this);
    FStateImageList = Value;
    if (Value)
        Value->FreeNotification(this);
    // The picture comes from the list, so it has to be chosen again and not just repainted.
    RefreshFromParamItem();
}

void TMyBaseControlForDTM::Invalidate()
{
    // The repaint is only scheduled, but the parts are moved before this call returns.
    update();
    ArrangeControls();
}

QRect TMyBaseControlForDTM::AdjustedClientRect() const
{
    // A bevel takes its width on every side whatever its cut, bvSpace included. With a border of
    // 2, both bevels on and a bevel width of 1, shrink is 4 and a 180 by 22 row leaves 172 by 14.
    int shrink = FBorderWidth;
    if (FBevelOuter != bvNone)
        shrink += FBevelWidth;
    if (FBevelInner != bvNone)
        shrink += FBevelWidth;
    return rect().adjusted(shrink, shrink, -shrink, -shrink);
}

// Needs all four parts to exist; ArrangeControls() checks that before it calls. The result depends
// on the parts' current sizes and not on their positions, except that a floating caption supplies
// its own coordinates.
TDTMLayout TMyBaseControlForDTM::CalcLayout() const
{
    TDTMLayout layout;
    const QRect r = AdjustedClientRect();
    const int H = r.height();
    auto w = [](const QWidget* c) { return c->width(); };
    auto h = [](const QWidget* c) { return c->height(); };
    const TCaptionLabel* CL = FCaptionLabel;
    const TMyStateImage* SI = FStateImage;
    const QWidget* VC = FValueControl;
    const TUnitLabel* UL = FUnitLabel;
    const int hCL = h(CL) < 1 ? 0 : h(CL);
    // L is the height of the tallest part, and each part in the row is centred within it.
    const int L = std::max({hCL, h(SI), h(UL), h(VC)});
    const TBoundLabelPosition position = CL->Position();
    const bool captionOutsideRow = position == blpAbove || position == blpBelow;
    // A caption above or below adds its height and gap to the block that is aligned vertically;
    // beside the row or floating it adds nothing here.
    const int total = captionOutsideRow ? h(CL) + CL->Space() + L : L;
    // V0 goes negative when the block is taller than the client area. With H = 22 and total = 30,
    // bottom alignment gives -8 and centring gives -4, so the overflow is cut at the top or shared
    // between both edges.
    int V0 = 0;
    switch (FVerticalAlignment) {
    case taAlignTop: V0 = 0; break;
    case taAlignBottom: V0 = H - total; break;
    case taVerticalCenter: V0 = Half(H - total); break;
    }
    const int T = FOffsetY + V0;
    QPoint& cl = layout.Caption;
    QPoint& si = layout.StateImage;
    QPoint& vc = layout.Value;
    QPoint& ul = layout.Unit;
    switch (position) {
    case blpAbove:
        // With T = 0, a caption 13 high, a gap of 3, L = 21 and a picture 16 high, the picture's y
        // is 0 + 13 + 3 + 2 = 18. The caption's x is left for the alignment step below.
        si = {FOffsetX, T + h(CL) + CL->Space() + Half(L - h(SI))};
        vc = {si.x() + w(SI) + SI->Space(), T + h(CL) + CL->Space() + Half(L - h(VC))};
        cl.setY(T);
        break;
    case blpBelow:
        si = {FOffsetX, T + Half(L - h(SI))};
        vc = {si.x() + w(SI) + SI->Space(), T + Half(L - h(VC))};
        // Measured from the bottom of the value control, so vc has to be known first.
        cl.setY(vc.y() + h(VC) + CL->Space());
        break;
    case blpLeft:
        cl = {FOffsetX, T + Half(L - h(CL))};
        si = {cl.x() + w(CL) + CL->Space(), T + Half(L - h(SI))};
        vc = {si.x() + w(SI) + SI->Space(), T + Half(L - h(VC))};
        break;
    case blpRight:
        si = {FOffsetX, T + Half(L - h(SI))};
        vc = {si.x() + w(SI) + SI->Space(), T + Half(L - h(VC))};
        // Only y is settled here; x depends on the unit's position, which is worked out after the
        // switch.
        cl.setY(T + Half(L - h(CL)));
        break;
    case blpFloat:
        // A floating caption follows the offsets but ignores T, so vertical alignment does not
        // move it.
        cl = {CL->FloatLeft() + FOffsetX, CL->FloatTop() + FOffsetY};
        si = {FOffsetX, T + Half(L - h(SI))};
        vc = {si.x() + w(SI) + SI->Space(), T + Half(L - h(VC))};
        break;
    }
    // The unit is centred on the value control rather than on the row, so it stays level with the
    // value.
    ul = {vc.x() + w(VC) + UL->Space(), vc.y() + Half(h(VC) - h(UL))};
    if (position == blpRight)
        cl.setX(ul.x() + w(UL) + CL->Space());
    if (captionOutsideRow) {
        TAlignment alignment = FAlignment;
        // In a right-to-left layout left and right swap, while centring stays as it is.
        if (isRightToLeft() && alignment != taCenter)
            alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
        // For a child label isHidden() does not become true merely because the window is not on
        // screen yet, as !isVisible() would, so the caption lands in the same place before the
        // first show.
        const bool unitShown = !UL->isHidden();
        int x = FOffsetX;
        switch (alignment) {
        case taLeftJustify: x = CL->AlignTo() ? vc.x() : FOffsetX; break;
        // Lines up right edges. With vc.x = 20, a value 100 wide, a gap of 3, a unit 20 wide and a
        // caption 80 wide, x is 63 against the unit's edge and 40 against the value's.
        case taRightJustify:
            if (!CL->AlignTo() && unitShown)
                x = vc.x() + w(VC) + UL->Space() + w(UL) - w(CL);
            else
                x = vc.x() + w(VC) - w(CL);
            break;
        case taCenter:
            // Centred over the value control, also when the caption is the wider of the two.
            if (CL->AlignTo())
                x = vc.x() + Half(w(VC) - w(CL));
            else if (unitShown)
                x = si.x() + Half(w(SI) + SI->Space() + w(VC) + UL->Space() + w(UL) - w(CL));
            else
                x = si.x() + Half(w(SI) + SI->Space() + w(VC) - w(CL));
            break;
        }
        cl.setX(x);
    }
    // The picture was centred above, so top and bottom shift it by the same half again. With L =
    // 21 and a picture 16 high the half is 2: top gives offset 0, bottom gives 4, one pixel short
    // of the row's lower edge because of the truncation.
    switch (SI->VerticalPoz()) {
    case stImgVPoz_Top: si.ry() -= Half(L - h(SI)); break;
    case stImgVPoz_Bottom: si.ry() += Half(L - h(SI)); break;
    case stImgVPoz_Center: break;
    }
    return layout;
}

void TMyBaseControlForDTM::ArrangeControls()
{
    // Changes may arrive while the row is half built, has no parent or is going away. FArranging
    // also stops the moves below from starting another arrangement, and BeforeDestruction() leaves
    // it set for good.
    if (FArranging || ControlDestroying() || !parentWidget() || !FCaptionLabel || !FStateImage || !FUnitLabel
        || !FValueControl)
        return;
    FArranging = true;
    const TDTMLayout layout = CalcLayout();
    // The layout counts from the adjusted client area, so its corner is added to get coordinates
    // within the row.
    const QPoint origin = AdjustedClientRect().topLeft();
    FCaptionLabel->move(origin + layout.Caption);
    FStateImage->move(origin + layout.StateImage);
    FUnitLabel->move(origin + layout.Unit);
    FValueControl->move(origin + layout.Value);
    FArranging = false;
}

void TMyBaseControlForDTM::SizeOrPositionChanged()
{
    TControlEx<QWidget>::SizeOrPositionChanged();
    // Bottom and centre alignment depend on the row's height, so a resize has to arrange the parts
    // again.
    Invalidate();
}

void TMyBaseControlForDTM::DoEnabledChanged()
{
    if (OnEnabledChanged)
        OnEnabledChanged(this);
}

void TMyBaseControlForDTM::DoVisibleChanged()
{
    if (OnVisibleChanged)
        OnVisibleChanged(this);
}

void TMyBaseControlForDTM::EnabledChanged()
{
    TControlEx<QWidget>::EnabledChanged();
    DoEnabledChanged();
}

void TMyBaseControlForDTM::VisibleChanged()
{
    TControlEx<QWidget>::VisibleChanged();
    DoVisibleChanged();
}

void TMyBaseControlForDTM::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // Draws one bevel and shrinks r past it, so the next step starts inside. The second colour is
    // drawn last and therefore owns the top right and bottom left corners.
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        const QColor first = cut == bvLowered ? shadow : highlight;
        const QColor second = cut == bvLowered ? highlight : shadow;
        for (int i = 0; i < FBevelWidth; ++i) {
            painter.setPen(first);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(second);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
            r.adjust(1, 1, -1, -1);
        }
    };
    bevel(FBevelOuter);
    // Outer bevel, border, inner bevel take off the same amounts as AdjustedClientRect(); change
    // both together or the parts will overlap the frame.
    r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    bevel(FBevelInner);
}

// ---------------------------------------------------------------------------------------------------------
TMyBaseControlWithPHForDTM::TMyBaseControlWithPHForDTM(TComponent* AOwner, QWidget* Parent)
    : TMyBaseControlForDTM(AOwner, Parent)
{
}

void TMyBaseControlWithPHForDTM::AfterConstruction()
{
    // The binding has to come before the base builds the parts, because ParameterHolder(),
    // CPHSettings() and the focus handlers use it without a null check.
    FBinding = Create<TParamItemBinding>(this);
    FBinding->ReportsValidity = false;
    FBinding->OnShowValue = [this](TBaseParamItem* Item) { ShowItem(Item); };
    FBinding->OnRefreshed = [this] { Invalidate(); };
    // The row has the focus while its value control has it.
    FBinding->HasFocus = [this] { return FValueControl && FValueControl->hasFocus(); };
    TMyBaseControlForDTM::AfterConstruction();
    // Focus goes to the value control and not to the row, so its focus events are watched through
    // the filter.
    if (FValueControl)
        FValueControl->installEventFilter(this);
    // A row without an item shows no unit once its settings say so.
    FSettingsLink = Create<TCompPHSettingsEventLink>(nullptr);
    FSettingsLink->OnChanged = [this](TObject*) {
        // The settings are read from the binding at each call instead of being captured. With an
        // item present the unit is left to ShowItem().
        TCompPHSettings* settings = FBinding->CPHSettings();
        if (FUnitLabel && settings && settings->DimUnitShowMode() == pdum_ShowUnitOff
            && (!FBinding->ParameterHolder() || !FBinding->ParameterItem()))
            FUnitLabel->SetCaption(QString());
    };
    if (TCompPHSettings* settings = FBinding->CPHSettings())
        settings->RegisterLink(FSettingsLink);
}

TMyBaseControlWithPHForDTM::~TMyBaseControlWithPHForDTM()
{
    // The link's handler captures this row, so the link must not outlive it.
    FreeAndNil(FSettingsLink);
}

bool TMyBaseControlWithPHForDTM::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FValueControl && FBinding && !ControlDestroying()) {
        if (Event->type() == QEvent::FocusIn)
            FBinding->ShowValueNotValidHint();
        else if (Event->type() == QEvent::FocusOut) {
            FBinding->HideValueNotValidHint();
            FBinding->HideValueNotAssignedHint();
        }
    }
    // The event is only observed, never swallowed, so the value control still handles its own
    // focus change.
    return TMyBaseControlForDTM::eventFilter(Watched, Event);
}

void TMyBaseControlWithPHForDTM::SetParameterItem(TBaseParamItem* Item)
{
    if (Item == FBinding->ParameterItem()) {
        // The row refreshes also for the item it has.
        if (!HasState(csLoading))
            RefreshFromParamItem();
        return;
    }
    FBinding->SetParameterItem(Item);
}

void TMyBaseControlWithPHForDTM::RefreshFromParamItem()
{
    // SetStateImageList() comes here too, and may do so before AfterConstruction() has made the
    // binding.
    if (!FBinding)
        return;
    if (!FBinding->ParameterHolder() || !FBinding->ParameterItem()) {
        // Without a holder or an item there is nothing to read, so the parts keep what they last
        // showed and are only arranged again.
        Invalidate();
        return;
    }
    FBinding->RefreshFromParamItem();
}

void TMyBaseControlWithPHForDTM::SetStatePicture(TMyImageIndexType aKind)
{
    if (!FStateImage)
        return;
    // Stays a null pixmap when there is no list, which clears the picture instead of leaving an
    // old one.
    QPixmap picture;
    if (FStateImageList)
        FStateImageList->GetIcon(aKind, picture);
    FStateImage->SetPicture(picture);
}

const TBaseParamItem* TMyBaseControlWithPHForDTM::NamesChooser() const
{
    const TBaseParamItem* item = ParameterItem();
    const TBaseParamItemDependenceSettings* dependences = item ? item->DependenceSettings() : nullptr;
    const auto* names = dependences ? dependences->ValueNameTableDependenceSettings() : nullptr;
    const TBaseParamItem* chooser = names && names->IsActive() ? names->DependenceParamItem() : nullptr;
    // An item that names itself as chooser counts as having none, since its own change is already
    // checked.
    return chooser != item ? chooser : nullptr;
}

void TMyBaseControlWithPHForDTM::ShowItem(TBaseParamItem* aItem)
{
    // The qualified call goes past TCaptionLabel::SetCaption(), which refuses texts while the item
    // supplies the caption.
    if (FCaptionLabel && FCaptionLabel->UsedParamItemCaption())
        FCaptionLabel->TCaptionLabelCustom::SetCaption(aItem->Caption());
    // The first match wins: not valid, changed, insecure, valid. An item that is both changed and
    // insecure shows as changed. The chooser counts only when the item shown is the row's own.
    if (!FStateImageList)
        SetStatePicture(tmi_Empty);
    else if (!aItem->ValueValid())
        SetStatePicture(tmi_NotValid);
    else if (const TBaseParamItem* chooser = aItem == ParameterItem() ? NamesChooser() : nullptr;
             aItem->ValueChanged() || (chooser && chooser->ValueChanged()))
        SetStatePicture(tmi_Changed);
    else if (aItem->ValueInsecure())
        SetStatePicture(tmi_Insecure);
    else
        SetStatePicture(tmi_Valid);
    // Comes after the picture, so a combo box that is emptied and disabled by this update can
    // still replace it with the empty one.
    UpdateValueControl();
    if (!FUnitLabel)
        return;
    QString unit;
    // Without settings the automatic mode applies, where the item decides whether its unit is
    // visible. pdum_ShowUnitOn asks for the unit regardless of that, and the last two modes leave
    // it empty.
    switch (FBinding->CPHSettings() ? FBinding->CPHSettings()->DimUnitShowMode() : pdum_ShowUnitAuto) {
    case pdum_ShowUnitAuto: unit = aItem->ValueUnitVisible() ? aItem->ValueUnit() : QString(); break;
    case pdum_ShowUnitOn: unit = aItem->GetValueUnitForced(); break;
    case pdum_ShowUnitOff:
    case pdum_ShowOnlyUnitOn: break;
    }
    FUnitLabel->SetCaption(unit);
}

void TMyBaseControlWithPHForDTM::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_PARAM_VALUE_VALIDITY) {
        // The hint needs both a WParam of 1 and the focus; a report of 1 that arrives while the
        // focus is elsewhere hides it. The message ends here and does not reach the base.
        if (Message.WParam == 1 && FValueControl && FValueControl->hasFocus())
            FBinding->ShowValueNotAssignedHint();
        else
            FBinding->HideValueNotAssignedHint();
        return;
    }
    TMyBaseControlForDTM::WndProc(Message);
}

void TMyBaseControlWithPHForDTM::FocusReceived(QWidget* PreviousWindow)
{
    TMyBaseControlForDTM::FocusReceived(PreviousWindow);
    // Covers focus on the row itself; eventFilter() does the same for the value control.
    FBinding->ShowValueNotValidHint();
}

void TMyBaseControlWithPHForDTM::FocusLost(QWidget* NextWindow)
{
    TMyBaseControlForDTM::FocusLost(NextWindow);
    FBinding->HideValueNotValidHint();
    FBinding->HideValueNotAssignedHint();
}

void TMyBaseControlWithPHForDTM::MouseEnter(QWidget* Control)
{
    TMyBaseControlForDTM::MouseEnter(Control);
    FBinding->MouseEntered();
}

void TMyBaseControlWithPHForDTM::MouseLeave(QWidget* Control)
{
    TMyBaseControlForDTM::MouseLeave(Control);
    FBinding->MouseLeft();
}

void TMyBaseControlWithPHForDTM::Loaded()
{
    TMyBaseControlForDTM::Loaded();
    FBinding->ControlLoaded();
}

// ---------------------------------------------------------------------------------------------------------
TValueSpinEdit::TValueSpinEdit(TComponent* AOwner, QWidget* Parent) : TMyPHSpinEditCustom(AOwner, Parent)
{
    // The settings come from the row, through UpdateValueControl().
    SetUseExternalCPHSettings(true);
    SetSubComponent(true);
    resize(100, 21);
}

void TValueSpinEdit::SetDecimal(Byte Value)
{
    // Without settings only this stored value changes; the inherited setter is reached only when
    // settings exist and do not check the decimal state.
    SetOwnDecimals(Value);
    TCompPHSettings* settings = CPHSettings();
    if (settings && !settings->CheckDecimalState())
        TMyPHSpinEditCustom::SetDecimal(Value);
}

TValueComboBox::TValueComboBox(TComponent* AOwner, QWidget* Parent) : TPHCustomComboBox(AOwner, Parent)
{
    SetUseExternalCPHSettings(true);
    SetSubComponent(true);
    SetCaptionValueMultiValueSeparator(QString());
    resize(100, 21);
}

// ---------------------------------------------------------------------------------------------------------
void TMyPHSpinEditForDTMCustom::AfterConstruction()
{
    TMyBaseControlWithPHForDTM::AfterConstruction();
    // The value control exists only after the base call, so settings and holder are handed over
    // here for the first time.
    UpdateValueControl();
}

QWidget* TMyPHSpinEditForDTMCustom::CreateValueControl()
{
    // ValueSpinEdit() casts FValueControl statically, so an override has to return a
    // TValueSpinEdit or a descendant.
    return Create<TValueSpinEdit>(this, this);
}

void TMyPHSpinEditForDTMCustom::UpdateValueControl()
{
    if (TValueSpinEdit* edit = ValueSpinEdit()) {
        edit->SetCPHSettings(CPHSettings());
        edit->SetParameterHolder(ParameterHolder());
    }
}

void TMyPHComboBoxForDTMCustom::AfterConstruction()
{
    TMyBaseControlWithPHForDTM::AfterConstruction();
    UpdateValueControl();
}

QWidget* TMyPHComboBoxForDTMCustom::CreateValueControl()
{
    return Create<TValueComboBox>(this, this);
}

void TMyPHComboBoxForDTMCustom::UpdateValueControl()
{
    if (TValueComboBox* combo = ValueComboBox()) {
        // Set before the settings and the holder, so that a change of the enabled state they cause
        // already reaches the row. Repeated updates just replace the handler.
        combo->OnEnabledChanged = [this](TObject*) { ValueComboEnabledChanged(); };
        combo->SetCPHSettings(CPHSettings());
        combo->SetParameterHolder(ParameterHolder());
    }
}

void TMyPHComboBoxForDTMCustom::ValueComboEnabledChanged()
{
    TValueComboBox* combo = ValueComboBox();
    // Only an empty and disabled list changes the picture. Enabling it again does not restore the
    // former one; the next ShowItem() does.
    if (combo && combo->ItemCount() == 0 && !combo->isEnabled() && FStateImage && FStateImageList)
        SetStatePicture(tmi_Empty);
}
