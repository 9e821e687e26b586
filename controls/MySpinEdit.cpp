#include "controls/MySpinEdit.h"

#include "platform/Application.h"
#include "platform/ui/BitmapResources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UITimers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>

namespace {

// The nearest integer, halves to the even neighbour, within the 64-bit range.
Int64 RoundHalfEven(Extended Value)
{
    if (std::isnan(Value))
        return 0;
    constexpr Extended limit = 9.2e18L;
    Value = std::clamp(Value, -limit, limit);
    Extended whole = std::floor(Value);
    const Extended fraction = Value - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0))
        whole += 1;
    return static_cast<Int64>(whole);
}

// The integer types hold 32-bit values.
Extended ClampToInteger(Extended Value)
{
    return std::clamp(Value, static_cast<Extended>(std::numeric_limits<Integer>::min()),
                      static_cast<Extended>(std::numeric_limits<Integer>::max()));
}

QColor Qc(TColor Color)
{
    return ColorToQColor(Color);
}

// The glyph's shape in one colour.
QPixmap Tinted(const QPixmap& Glyph, TColor Color)
{
    QPixmap tinted(Glyph.size());
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    painter.drawPixmap(0, 0, Glyph);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), Qc(Color));
    return tinted;
}

// A glyph, or its embossed grey copy when disabled.
void DrawGlyph(QPainter& Painter, const QPixmap& Glyph, QPoint Pos, bool Enabled)
{
    if (Glyph.isNull())
        return;
    if (Enabled) {
        Painter.drawPixmap(Pos, Glyph);
        return;
    }
    Painter.drawPixmap(Pos + QPoint(1, 1), Tinted(Glyph, clBtnHighlight));
    Painter.drawPixmap(Pos, Tinted(Glyph, clBtnShadow));
}

int NearestInt(double Value)
{
    return static_cast<int>(RoundHalfEven(Value));
}

// The left and top sides of a rectangle, raised (light) or sunken (shadow).
void DrawUpperLeftEdge(QPainter& Painter, const QRect& R, bool Sunken)
{
    const QColor colour = Qc(Sunken ? clBtnShadow : clBtnHighlight);
    Painter.fillRect(QRect(R.left(), R.top(), R.width(), 1), colour);
    Painter.fillRect(QRect(R.left(), R.top(), 1, R.height()), colour);
}

// The right and bottom sides, raised (dark shadow) or sunken (light).
void DrawLowerRightEdge(QPainter& Painter, const QRect& R, bool Sunken)
{
    const QColor colour = Qc(Sunken ? clBtnHighlight : cl3DDkShadow);
    Painter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), colour);
    Painter.fillRect(QRect(R.right(), R.top(), 1, R.height()), colour);
}

void DrawButtonEdges(QPainter& Painter, const QRect& R, bool Sunken)
{
    if (R.width() < 1 || R.height() < 1)
        return;
    DrawUpperLeftEdge(Painter, R, Sunken);
    DrawLowerRightEdge(Painter, R, Sunken);
    if (!Sunken && R.width() > 2 && R.height() > 2) {
        const QRect inner = R.adjusted(1, 1, -1, -1);
        Painter.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1), Qc(clBtnShadow));
        Painter.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()), Qc(clBtnShadow));
    }
}

TMySpinButtonBitmapsManager* GManager = nullptr;

QString SpinText(const char* Text)
{
    return QCoreApplication::translate("TMySpinEdit", Text);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
TMySpinButtonBitmaps::TMySpinButtonBitmaps(TMySpinButtonBitmapsManager* Manager, int Width, int Height,
                                           TMySpinButtonStyle Style, bool CustomGlyphs)
    : FManager(Manager), FHeight(Height), FWidth(Width), FStyle(Style), FCustomGlyphs(CustomGlyphs)
{
}

TMySpinButtonBitmaps::~TMySpinButtonBitmaps() = default;

void TMySpinButtonBitmaps::AddClient()
{
    ++FClientCount;
}

void TMySpinButtonBitmaps::RemoveClient()
{
    if (--FClientCount > 0)
        return;
    if (FManager)
        FManager->Remove(this);
    delete this;
}

void TMySpinButtonBitmaps::Draw(QPainter& Painter, TMySpinButtonState State, bool, bool, bool Enabled)
{
    if (FResetOnDraw) {
        FResetOnDraw = false;
        DrawAllBitmaps();
    }
    const QPixmap* face = &FNotDownBtn;
    if (!Enabled)
        face = &FDisabledBtn;
    else if (State == mysbstTopDown)
        face = &FTopDownBtn;
    else if (State == msbstBottomDown)
        face = &FBottomDownBtn;
    if (!face->isNull())
        Painter.drawPixmap(0, 0, *face);
}

void TMySpinButtonBitmaps::DrawGlyphs(QPainter& Painter, TMySpinButtonState State, const QPixmap& DownArrow,
                                      const QPixmap& UpArrow, bool Enabled)
{
    DrawArrows(Painter, State, UpArrow, DownArrow, Enabled);
}

void TMySpinButtonBitmaps::DrawAllBitmaps()
{
    DrawBitmap(FTopDownBtn, mysbstTopDown, true);
    DrawBitmap(FBottomDownBtn, msbstBottomDown, true);
    DrawBitmap(FNotDownBtn, mysbstNotDown, true);
    DrawBitmap(FDisabledBtn, mysbstNotDown, false);
}

void TMySpinButtonBitmaps::DrawBitmap(QPixmap& Face, TMySpinButtonState State, bool Enabled)
{
    if (FWidth <= 0 || FHeight <= 0) {
        Face = QPixmap();
        return;
    }
    Face = QPixmap(FWidth, FHeight);
    Face.fill(Qc(clBtnFace));
    QPainter painter(&Face);
    const bool topDown = State == mysbstTopDown;
    const bool bottomDown = State == msbstBottomDown;

    if (FStyle == mysbsDefault) {
        TColor p1 = clBtnShadow;
        TColor p2 = clBtnHighlight;
        TColor p3 = cl3DDkShadow;
        if (topDown) {
            p1 = clBtnFace;
            p3 = clBtnHighlight;
        } else if (bottomDown) {
            p2 = clWindowFrame;
            p3 = clBtnShadow;
        }
        const QRect whole(0, 0, FWidth, FHeight);
        DrawUpperLeftEdge(painter, whole, topDown);
        DrawLowerRightEdge(painter, whole, bottomDown);
        // The diagonal, inside the edges: right and bottom excluded, lines up to their end point.
        const int left = 1, top = 1, right = FWidth - 1, bottom = FHeight - 1;
        TCanvas canvas(painter);
        canvas.Pen().SetColor(p1);
        canvas.MoveTo(left, bottom - 2);
        canvas.LineTo(right - 1, top - 1);
        canvas.Pen().SetColor(p3);
        canvas.MoveTo(right - 1, top);
        canvas.LineTo(left, bottom - 1);
        canvas.Pen().SetColor(p2);
        canvas.MoveTo(left + 1, bottom - 1);
        canvas.LineTo(right, top);
        if (!FCustomGlyphs)
            DrawArrows(painter, State, LoadBitmapResource(QStringLiteral("MySpinUP"), clWhite),
                       LoadBitmapResource(QStringLiteral("MySpinDOWN"), clWhite), Enabled);
    } else {
        const int half = FHeight / 2;
        DrawButtonEdges(painter, Rect(0, 0, FWidth, topDown ? half : half + 1), topDown);
        DrawButtonEdges(painter, Rect(0, half, FWidth, FHeight), bottomDown);
        if (!FCustomGlyphs)
            DrawArrows(painter, State, LoadBitmapResource(QStringLiteral("MySpinUPPOLE"), clWhite),
                       LoadBitmapResource(QStringLiteral("MySpinDOWNPOLE"), clWhite), Enabled);
    }
}

void TMySpinButtonBitmaps::DrawArrows(QPainter& Painter, TMySpinButtonState State, const QPixmap& UpArrow,
                                      const QPixmap& DownArrow, bool Enabled) const
{
    const bool topDown = State == mysbstTopDown;
    if (FStyle == mysbsDefault) {
        const int k = topDown ? 2 : 1;
        if (!UpArrow.isNull())
            DrawGlyph(Painter, UpArrow,
                      QPoint(NearestInt(FWidth / 4.0 - UpArrow.width() / 2.0) + k,
                             NearestInt(FHeight / 4.0 - UpArrow.height() / 2.0) + k),
                      Enabled);
        if (!DownArrow.isNull())
            DrawGlyph(Painter, DownArrow,
                      QPoint(NearestInt(3.0 * FWidth / 4.0 - DownArrow.width() / 2.0) - 1,
                             NearestInt(3.0 * FHeight / 4.0 - DownArrow.height() / 2.0) - 1),
                      Enabled);
        return;
    }
    const int half = FHeight / 2;
    const QRect upper = Rect(0, 0, FWidth, topDown ? half : half + 1);
    const int t = upper.height() - 1;
    if (!UpArrow.isNull()) {
        const int x = (FWidth - UpArrow.width()) / 2;
        const int y = UpArrow.height() > FHeight - half - 1 ? 0 : (half - UpArrow.height()) / 2;
        Painter.save();
        Painter.setClipRect(upper);
        DrawGlyph(Painter, UpArrow, QPoint(x, y), Enabled);
        Painter.restore();
    }
    if (!DownArrow.isNull()) {
        const int b = topDown ? half + 1 : half;
        const int h = DownArrow.height();
        QRect clip = Rect(0, b, FWidth, b + t);
        int y = b + (t - h) / 2;
        if (h > t) {
            clip = Rect(0, b - 1, FWidth, b + t);
            y = b + t - h;
        }
        Painter.save();
        Painter.setClipRect(clip);
        DrawGlyph(Painter, DownArrow, QPoint((FWidth - DownArrow.width()) / 2, y), Enabled);
        Painter.restore();
    }
}

// ---------------------------------------------------------------------------------------------------------
TMySpinButtonBitmapsManager::TMySpinButtonBitmapsManager() = default;

TMySpinButtonBitmapsManager::~TMySpinButtonBitmapsManager()
{
    std::vector<TMySpinButtonBitmaps*> list;
    list.swap(FList);
    for (TMySpinButtonBitmaps* bitmaps : list)
        delete bitmaps;
    if (GManager == this)
        GManager = nullptr;
}

TMySpinButtonBitmapsManager* TMySpinButtonBitmapsManager::Instance()
{
    return GManager;
}

TMySpinButtonBitmapsManager* TMySpinButtonBitmapsManager::Acquire()
{
    if (!GManager)
        GManager = new TMySpinButtonBitmapsManager;
    return GManager;
}

void TMySpinButtonBitmapsManager::AddClient()
{
    ++FClientCount;
}

void TMySpinButtonBitmapsManager::RemoveClient()
{
    if (--FClientCount <= 0)
        delete this;
}

TMySpinButtonBitmaps* TMySpinButtonBitmapsManager::WantButtons(int Width, int Height, bool CustomGlyphs,
                                                               TMySpinButtonStyle Style)
{
    const auto key = std::make_tuple(Width, Height, int(Style), CustomGlyphs);
    const auto keyOf = [](const TMySpinButtonBitmaps* b) {
        return std::make_tuple(b->Width(), b->Height(), int(b->Style()), b->CustomGlyphs());
    };
    auto it = std::lower_bound(FList.begin(), FList.end(), key,
                               [&](const TMySpinButtonBitmaps* b, const auto& k) { return keyOf(b) < k; });
    if (it != FList.end() && keyOf(*it) == key)
        return *it;
    auto* bitmaps = new TMySpinButtonBitmaps(this, Width, Height, Style, CustomGlyphs);
    FList.insert(it, bitmaps);
    return bitmaps;
}

void TMySpinButtonBitmapsManager::Remove(TMySpinButtonBitmaps* Bitmaps)
{
    FList.erase(std::remove(FList.begin(), FList.end(), Bitmaps), FList.end());
}

// ---------------------------------------------------------------------------------------------------------
TMySpinButton::TMySpinButton(TComponent* AOwner, QWidget* Parent) : TMyGraphicControlEx(AOwner, Parent)
{
    TMySpinButtonBitmapsManager::Acquire()->AddClient();
    resize(20, 20);
}

TMySpinButton::TMySpinButton(QWidget* Parent) : TMySpinButton(nullptr, Parent) {}

TMySpinButton::~TMySpinButton()
{
    FreeAndNil(FRepeatTimer);
    ReleaseBitmaps();
    if (TMySpinButtonBitmapsManager* manager = TMySpinButtonBitmapsManager::Instance())
        manager->RemoveClient();
}

void TMySpinButton::SetDown(TMySpinButtonState Value)
{
    if (Value == FDown)
        return;
    FDown = Value;
    update();
}

void TMySpinButton::SetButtonStyle(TMySpinButtonStyle Value)
{
    if (Value == FButtonStyle)
        return;
    FButtonStyle = Value;
    GlyphChanged();
}

void TMySpinButton::SetUpGlyph(const QPixmap& Value)
{
    FUpBitmap = Value;
    GlyphChanged();
}

void TMySpinButton::SetDownGlyph(const QPixmap& Value)
{
    FDownBitmap = Value;
    GlyphChanged();
}

void TMySpinButton::GlyphChanged()
{
    ReleaseBitmaps();
    update();
}

void TMySpinButton::ReleaseBitmaps()
{
    if (!FButtonBitmaps)
        return;
    TMySpinButtonBitmaps* bitmaps = FButtonBitmaps;
    FButtonBitmaps = nullptr;
    bitmaps->RemoveClient();
}

TMySpinButtonBitmaps* TMySpinButton::ButtonBitmaps()
{
    if (FButtonBitmaps && (FButtonBitmaps->Width() != width() || FButtonBitmaps->Height() != height()))
        ReleaseBitmaps();
    if (!FButtonBitmaps) {
        FButtonBitmaps = TMySpinButtonBitmapsManager::Acquire()->WantButtons(
            width(), height(), !FUpBitmap.isNull() || !FDownBitmap.isNull(), FButtonStyle);
        FButtonBitmaps->AddClient();
    }
    return FButtonBitmaps;
}

TMySpinButtonState TMySpinButton::HalfAt(const QPoint& Pos) const
{
    const int w = qMax(width(), 1);
    const int h = height();
    if (FButtonStyle == mysbsDefault)
        return Pos.y() > h - (double(h) / w) * Pos.x() ? msbstBottomDown : mysbstTopDown;
    return Pos.y() > h / 2 ? msbstBottomDown : mysbstTopDown;
}

void TMySpinButton::TopClick()
{
    if (OnTopClick)
        OnTopClick(this);
}

void TMySpinButton::BottomClick()
{
    if (OnBottomClick)
        OnBottomClick(this);
}

void TMySpinButton::ClickHalf(TMySpinButtonState Half)
{
    QPointer<TMySpinButton> self(this);
    if (Half == msbstBottomDown)
        BottomClick();
    else
        TopClick();
    if (self && !FLeftHeld)
        FDown = mysbstNotDown;
}

bool TMySpinButton::HoldsMouse() const
{
    if (!FDragging)
        return false;
    // A modal window that came up meanwhile has taken the mouse.
    QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window() || modal->isAncestorOf(this);
}

void TMySpinButton::TimerExpired()
{
    FRepeatTimer->SetInterval(static_cast<Cardinal>(qMax(FRepeatPause, 1)));
    if (FDown == mysbstNotDown || !HoldsMouse())
        return;
    QPointer<TMySpinButton> self(this);
    try {
        ClickHalf(FDown);
    } catch (...) {
        if (self && FRepeatTimer)
            FRepeatTimer->SetEnabled(false);
        throw;
    }
}

void TMySpinButton::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || !isEnabled()) {
        TMyGraphicControlEx::mousePressEvent(Event);
        return;
    }
    Event->accept();
    FLeftHeld = true;
    QPointer<TMySpinButton> self(this);
    if (QWidget* focus = FFocusControl.data()) {
        if ((focus->focusPolicy() & Qt::TabFocus) && focus->isEnabled() && focus->isVisible() && !focus->hasFocus())
            focus->setFocus(Qt::MouseFocusReason);
    }
    if (!self)
        return;
    if (FDown == mysbstNotDown) {
        FLastDown = mysbstNotDown;
        FDown = HalfAt(Event->position().toPoint());
        ClickHalf(FDown);
        if (!self)
            return;
        if (FDown != FLastDown) {
            FLastDown = FDown;
            update();
        }
        if (!FRepeatTimer) {
            FRepeatTimer = Create<TUITimer>(this);
            FRepeatTimer->SetEnabled(false);
            FRepeatTimer->OnTimer = [this](TObject*) { TimerExpired(); };
        }
        // A new press counts its first pause from now, also when the timer still runs from the last one.
        FRepeatTimer->SetEnabled(false);
        FRepeatTimer->SetInterval(static_cast<Cardinal>(qMax(FInitRepeatPause, 1)));
        FRepeatTimer->SetEnabled(true);
    }
    FDragging = true;
}

void TMySpinButton::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FDragging) {
        TMyGraphicControlEx::mouseMoveEvent(Event);
        return;
    }
    const QPoint pos = Event->position().toPoint();
    TMySpinButtonState shown = mysbstNotDown;
    if (rect().contains(pos) && HalfAt(pos) == FLastDown)
        shown = FLastDown;
    if (shown != FDown) {
        FDown = shown;
        update();
    }
    Event->accept();
}

void TMySpinButton::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        TMyGraphicControlEx::mouseReleaseEvent(Event);
        return;
    }
    FLeftHeld = false;
    if (FDragging) {
        FDragging = false;
        if (rect().contains(Event->position().toPoint()))
            FLastDown = mysbstNotDown;
        if (FDown != mysbstNotDown) {
            FDown = mysbstNotDown;
            update();
        }
    }
    Event->accept();
}

void TMySpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TMySpinButtonBitmaps* bitmaps = ButtonBitmaps();
    if (!isEnabled())
        FDragging = false;
    bitmaps->Draw(painter, FDown, false, false, isEnabled());
    if (!FUpBitmap.isNull() || !FDownBitmap.isNull())
        bitmaps->DrawGlyphs(painter, FDown, FDownBitmap, FUpBitmap, isEnabled());
}

void TMySpinButton::SysColorChange()
{
    TMyGraphicControlEx::SysColorChange();
    if (FButtonBitmaps)
        FButtonBitmaps->Reset();
    update();
}

// ---------------------------------------------------------------------------------------------------------
TMyUpDown::TMyUpDown(TComponent* AOwner, QWidget* Parent)
    : TControlEx<QWidget>(AOwner, Parent), FUp(new QToolButton(this)), FDown(new QToolButton(this))
{
    for (QToolButton* button : {FUp, FDown}) {
        button->setArrowType(button == FUp ? Qt::UpArrow : Qt::DownArrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(100);
    }
    QObject::connect(FUp, &QToolButton::clicked, this, [this] { Click(btNext); });
    QObject::connect(FDown, &QToolButton::clicked, this, [this] { Click(btPrev); });
}

TMyUpDown::TMyUpDown(QWidget* Parent) : TMyUpDown(nullptr, Parent) {}

TMyUpDown::~TMyUpDown()
{
    OnClick = nullptr;
}

void TMyUpDown::Click(TUDBtnType Button)
{
    if (OnClick)
        OnClick(this, Button);
}

void TMyUpDown::resizeEvent(QResizeEvent* Event)
{
    TControlEx<QWidget>::resizeEvent(Event);
    const int half = height() / 2;
    FUp->setGeometry(0, 0, width(), half);
    FDown->setGeometry(0, half, width(), height() - half);
}

// ---------------------------------------------------------------------------------------------------------
TMyBaseSpinEdit::TMyBaseSpinEdit(TComponent* AOwner, QWidget* Parent)
    : TMyCustomMaskEditEx(AOwner, Parent), FFormatSettings(UserFormatSettings())
{
    // The line edit tells a user's edit before the change of its text.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { FUserEdit = true; });
    UpdateMinimumHeight();
    RebuildButtons();
}

TMyBaseSpinEdit::~TMyBaseSpinEdit()
{
    // The buttons go with the change step blocked: first the spin button, then its container, then the
    // up-down.
    FChanging = true;
    FreeAndNil(FButton);
    delete FBtnWindow;
    FBtnWindow = nullptr;
    FreeAndNil(FUpDown);
}

Extended TMyBaseSpinEdit::GetValue() const
{
    if (!FTypedPending)
        return TextValue();
    // Typed and not yet taken: the number shown when the field would take it, else the value it held.
    Extended typed = 0;
    return ReadTextValue(typed) && !OutsideLimits(typed) && ValueRefusal(typed).isEmpty() ? typed : FOldValue;
}

Extended TMyBaseSpinEdit::TextValue() const
{
    Extended value = 0;
    ReadTextValue(value);
    return value;
}

bool TMyBaseSpinEdit::ReadTextValue(Extended& Value) const
{
    if (ReadNumber(Value) == tne_None)
        return true;
    Value = FValueType == vtFloat ? FMinValue : static_cast<Extended>(RoundHalfEven(FMinValue));
    return false;
}

QString TMyBaseSpinEdit::TypedValueRefusal() const
{
    Extended value = 0;
    const TTypedNumberError error = ReadNumber(value);
    if (error == tne_None)
        return OutsideLimits(value) ? FieldMessage(FieldCaption(this), LimitsText()) : ValueRefusal(value);
    if (error == tne_NotKept) {
        // A number beyond the limits says the limits rather than the digits the float keeps.
        FKeptUnchecked = true;
        Extended number = 0;
        const bool beyond = ReadNumber(number) == tne_None && OutsideLimits(number);
        FKeptUnchecked = false;
        if (beyond)
            return FieldMessage(FieldCaption(this), LimitsText());
    }
    const QString text = GetText().trimmed();
    const bool whole = FValueType != vtFloat;
    if (error != tne_OutOfRange && error != tne_Negative)
        return TypedNumberRefusal(error, FieldCaption(this), text, FFormatSettings, TypedRules(whole, FThousands));
    // A float field without limits: the float's own range says nothing the refusal does not.
    if (!whole && !FCheckMinValue && !FCheckMaxValue && !FTypeRangeSet)
        return TypedNumberRefusal(error, FieldCaption(this), text, FFormatSettings);
    // Beyond what the value's type holds: the numbers the field takes, within its limits and that type.
    const TTypedNumberRules type = TypedRules(whole, FThousands);
    const Extended lowest = FCheckMinValue ? std::max(FMinValue, type.Lowest) : type.Lowest;
    const Extended highest = FCheckMaxValue ? std::min(FMaxValue, type.Highest) : type.Highest;
    return FieldMessage(FieldCaption(this),
                        TypedNumberRefusal(error, QString(), text, FFormatSettings) + QLatin1Char(' ')
                            + Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "Value must be between %0:g and %1:g")),
                                     {lowest, highest}, FFormatSettings));
}

void TMyBaseSpinEdit::SetValueWithinLimits(Extended NewValue)
{
    const bool typed = FTypedPending;
    FTypedPending = false;
    FHeldValue = false;
    FNoValue = false;
    WriteValueText(CheckValue(NewValue));
    UpdateHeldMark();
    // The text may read as it did while typed: the value still moved from the one last reported.
    if (typed)
        ReportValueIfChanged();
}

void TMyBaseSpinEdit::SetValue(Extended NewValue)
{
    if (FTypedPending) {
        HoldBehindTypedText(NewValue);
        return;
    }
    FNoValue = false;
    const bool changing = FChanging;
    FChanging = true;
    try {
        WriteValueText(NewValue);
    } catch (...) {
        FChanging = changing;
        throw;
    }
    FChanging = changing;
    FHeldValue = true;
    UpdateHeldMark();
    ReportValueIfChanged();
}

void TMyBaseSpinEdit::HoldBehindTypedText(Extended NewValue)
{
    // The value in the field's form, as SetValue would show it, read back: the number the field holds now.
    const QString typed = text();
    const int caret = cursorPosition();
    const int selectedFrom = selectionStart();
    const int selectedLength = static_cast<int>(selectedText().size());
    const bool modified = isModified();
    const bool changing = FChanging;
    FChanging = true;
    try {
        WriteValueText(NewValue);
        FOldValue = TextValue();
        SetText(typed);
    } catch (...) {
        FChanging = changing;
        throw;
    }
    FChanging = changing;
    if (selectedFrom >= 0)
        setSelection(selectedFrom, selectedLength);
    else
        setCursorPosition(caret);
    setModified(modified);
    // A refusal of the typed text shows this value again, as held.
    FTypedOverHeld = true;
    FNoValue = false;
}

void TMyBaseSpinEdit::ShowNoValue(const QString& Shown)
{
    FTypedPending = false;
    const bool changing = FChanging;
    FChanging = true;
    SetText(Shown);
    FChanging = changing;
    FHeldValue = true;
    FNoValue = true;
    UpdateHeldMark();
}

QString TMyBaseSpinEdit::BeyondLimitsHint() const
{
    return Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "This value lies outside the field's range, %0:g to %1:g.")),
                  {FMinValue, FMaxValue}, FFormatSettings);
}

void TMyBaseSpinEdit::UpdateHeldMark()
{
    const bool beyond = FHeldValue && OutsideLimits(TextValue());
    if (beyond == FHeldBeyondLimits)
        return;
    FHeldBeyondLimits = beyond;
    QPalette colours = palette();
    // Only the enabled look is marked: a disabled field keeps its greyed text.
    if (beyond)
        FColorBeforeMark = colours.color(QPalette::Active, QPalette::Text);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Text, beyond ? QColor(Qt::red) : FColorBeforeMark);
    setPalette(colours);
}

bool TMyBaseSpinEdit::event(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTip && FHeldBeyondLimits) {
        const QString own = toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(),
                           own.isEmpty() ? BeyondLimitsHint() : own + QLatin1Char('\n') + BeyondLimitsHint(), this);
        return true;
    }
    return TMyCustomMaskEditEx::event(Event);
}

void TMyBaseSpinEdit::Rewrite()
{
    if (FTypedPending || FNoValue)
        return;
    if (!FHeldValue) {
        SetValueWithinLimits(GetValue());
        return;
    }
    // A held value stays as it is; only its form and its mark follow.
    const bool changing = FChanging;
    FChanging = true;
    try {
        WriteValueText(TextValue());
    } catch (...) {
        FChanging = changing;
        throw;
    }
    FChanging = changing;
    UpdateHeldMark();
}

Integer TMyBaseSpinEdit::AsInteger() const
{
    const Extended value = GetValue();
    if (std::isnan(value))
        return 0;
    return static_cast<Integer>(std::trunc(ClampToInteger(value)));
}

void TMyBaseSpinEdit::SetFormatSettings(const TFormatSettings& Value)
{
    FFormatSettings = Value;
}

void TMyBaseSpinEdit::SetTypeRange(Extended Lowest, Extended Highest)
{
    FTypeRangeSet = true;
    FTypeLowest = Lowest;
    FTypeHighest = Highest;
}

TTypedNumberRules TMyBaseSpinEdit::TypedRules(bool WholeNumber, bool ThousandsShown) const
{
    TTypedNumberRules rules{WholeNumber, ThousandsShown};
    if (WholeNumber)
        rules.HoldingInteger();
    else
        rules.HoldingSingle();
    if (FTypeRangeSet) {
        rules.Lowest = std::max(rules.Lowest, FTypeLowest);
        rules.Highest = std::min(rules.Highest, FTypeHighest);
    }
    if (KeptInSingle() && !FKeptUnchecked)
        rules.KeptInSingleDecimals = WholeNumber ? 0 : FDecimal;
    return rules;
}

bool TMyBaseSpinEdit::KeptInSingle() const
{
    return FKeptInSingle < 0 ? FValueType == vtFloat : FKeptInSingle == 1;
}

// ---------------------------------------------------------------------------------------------------------
// Limits

bool TMyBaseSpinEdit::IsCheckMaxValueStored() const
{
    return FMaxValue == 0 && FCheckMaxValue != (FMinValue != 0);
}

bool TMyBaseSpinEdit::IsCheckMinValueStored() const
{
    return FMinValue == 0 && FCheckMinValue != (FMaxValue != 0);
}

void TMyBaseSpinEdit::SetMaxValue(Extended Value)
{
    if (Value == FMaxValue)
        return;
    const bool checkMinStored = IsCheckMinValueStored();
    const bool movedAcrossZero = (FMaxValue == 0) != (Value == 0);
    FMaxValue = Value;
    if (movedAcrossZero && FLCheckMaxValue) {
        const bool check = FMinValue != 0 || FMaxValue != 0;
        FCheckMaxValue = check;
        if (!checkMinStored && FLCheckMinValue)
            FCheckMinValue = check;
    }
    Rewrite();
}

void TMyBaseSpinEdit::SetMinValue(Extended Value)
{
    if (Value == FMinValue)
        return;
    const bool checkMaxStored = IsCheckMaxValueStored();
    const bool movedAcrossZero = (FMinValue == 0) != (Value == 0);
    FMinValue = Value;
    if (movedAcrossZero && FLCheckMinValue) {
        const bool check = FMinValue != 0 || FMaxValue != 0;
        FCheckMinValue = check;
        if (!checkMaxStored && FLCheckMaxValue)
            FCheckMaxValue = check;
    }
    Rewrite();
}

void TMyBaseSpinEdit::SetCheckMaxValue(bool Value)
{
    if (HasState(csLoading))
        FLCheckMaxValue = false;
    FCheckMaxValue = FMaxValue != 0 ? true : Value;
    Rewrite();
}

void TMyBaseSpinEdit::SetCheckMinValue(bool Value)
{
    if (HasState(csLoading))
        FLCheckMinValue = false;
    FCheckMinValue = FMinValue != 0 ? true : Value;
    Rewrite();
}

void TMyBaseSpinEdit::Loaded()
{
    TMyCustomMaskEditEx::Loaded();
    FLCheckMaxValue = true;
    FLCheckMinValue = true;
    FOldValue = GetValue();
}

Extended TMyBaseSpinEdit::CheckValue(Extended NewValue) const
{
    if (!FCheckMinValue && !FCheckMaxValue)
        return NewValue;
    if (FCheckMinValue && NewValue < FMinValue)
        return FMinValue;
    if (FCheckMaxValue && NewValue > FMaxValue)
        return FMaxValue;
    return NewValue;
}

Extended TMyBaseSpinEdit::CheckValue(bool RaiseError, Extended NewValue) const
{
    const Extended result = CheckValue(NewValue);
    if ((FCheckMinValue || FCheckMaxValue) && RaiseError && result != NewValue)
        throw ERangeError(LimitsText());
    return result;
}

QString TMyBaseSpinEdit::LimitsText() const
{
    return LimitsText(FCheckMinValue, FMinValue, FCheckMaxValue, FMaxValue, FFormatSettings);
}

QString TMyBaseSpinEdit::LimitsText(bool CheckMin, Extended Min, bool CheckMax, Extended Max, const TFormatSettings& FS)
{
    // A limit that is not checked is not said: a field of no upper limit takes more than its MaxValue.
    if (CheckMin && !CheckMax)
        return Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "Value must be at least %0:g")), {Min}, FS);
    if (CheckMax && !CheckMin)
        return Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "Value must be at most %0:g")), {Max}, FS);
    return Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "Value must be between %0:g and %1:g")), {Min, Max}, FS);
}

QString TMyBaseSpinEdit::ValueRefusal(Extended) const
{
    return QString();
}

bool TMyBaseSpinEdit::OutsideLimits(Extended Value) const
{
    return (FCheckMinValue && Value < FMinValue) || (FCheckMaxValue && Value > FMaxValue);
}

// ---------------------------------------------------------------------------------------------------------
// Typed text

void TMyBaseSpinEdit::ReportValueIfChanged()
{
    const Extended value = TextValue();
    if (value == FOldValue)
        return;
    FOldValue = value;
    TMyCustomMaskEditEx::Change();
}

bool TMyBaseSpinEdit::TakeTypedValue()
{
    if (!FTypedPending)
        return true;
    // Neither a text that reads as no number (nor as two) nor one beyond the limits is ever taken as some other
    // number.
    Extended value = 0;
    if (ReadNumber(value) != tne_None || OutsideLimits(value) || !ValueRefusal(value).isEmpty())
        return false;
    FTypedPending = false;
    FRefusalPending = false;
    FChanging = true;
    try {
        WriteValueText(value);
    } catch (...) {
        FChanging = false;
        throw;
    }
    FChanging = false;
    ReportValueIfChanged();
    return true;
}

void TMyBaseSpinEdit::RefuseTypedValue()
{
    FRefusalPending = false;
    QPointer<TMyBaseSpinEdit> self(this);
    MessageDlg(TypedValueRefusal(), mtError, {mbOK});
    if (!self)
        return;
    // Nothing of the refused text is taken, and none of it stays on show as if the field held it: the field shows
    // the value it holds, selected, so that the user types the correction straight over it.
    self->ShowHeldValueAgain();
    if (self->isVisible() && self->isEnabled()) {
        self->setFocus(Qt::OtherFocusReason);
        self->selectAll();
    }
}

void TMyBaseSpinEdit::ShowHeldValueAgain()
{
    if (!FTypedPending)
        return;
    FTypedPending = false;
    FHeldValue = FTypedOverHeld;
    const bool changing = FChanging;
    FChanging = true;
    try {
        WriteValueText(FOldValue);
    } catch (...) {
        FChanging = changing;
        throw;
    }
    FChanging = changing;
    setModified(false);
    UpdateHeldMark();
}

bool TMyBaseSpinEdit::CheckTypedValue()
{
    if (TakeTypedValue())
        return true;
    // A refusal already on its way tells the user once.
    if (!FRefusalPending)
        RefuseTypedValue();
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Settings

void TMyBaseSpinEdit::SetDecimal(Byte Value)
{
    if (Value == FDecimal)
        return;
    FDecimal = Value;
    Rewrite();
}

void TMyBaseSpinEdit::SetDisplayFormat(const QString& Value)
{
    if (Value == FDisplayFormat)
        return;
    FDisplayFormat = Value;
    update();
}

void TMyBaseSpinEdit::SetValueType(TValueType Value)
{
    if (Value == FValueType)
        return;
    // The text stays and is read in the new type.
    FValueType = Value;
    Rewrite();
    if (Value == vtInteger || Value == vtHex) {
        FIncrement = static_cast<Extended>(RoundHalfEven(FIncrement));
        if (FIncrement == 0)
            FIncrement = 1;
    }
    if (Value == vtHex)
        FThousands = false;
}

void TMyBaseSpinEdit::SetThousands(bool Value)
{
    if (FValueType == vtHex || Value == FThousands)
        return;
    FThousands = Value;
    Rewrite();
}

void TMyBaseSpinEdit::SetArrowKeys(bool Value)
{
    FArrowKeys = Value;
    PlaceButtons();
}

void TMyBaseSpinEdit::SetShowButton(bool Value)
{
    if (Value == FShowButton)
        return;
    FShowButton = Value;
    RebuildButtons();
}

void TMyBaseSpinEdit::SetButtonKind(TMySpinButtonKind Value)
{
    if (Value == FButtonKind)
        return;
    FButtonKind = Value;
    RebuildButtons();
}

void TMyBaseSpinEdit::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (Value == taRightJustify)
        horizontal = Qt::AlignRight;
    else if (Value == taCenter)
        horizontal = Qt::AlignHCenter;
    setAlignment(horizontal | Qt::AlignVCenter);
}

// ---------------------------------------------------------------------------------------------------------
// Texts

QString TMyBaseSpinEdit::CleanNumberText(const QString& S) const
{
    // The separators stay as they stand, for the reader of typed numbers to tell which is which.
    const QChar d = FFormatSettings.DecimalSeparator;
    const QChar t = FFormatSettings.ThousandSeparator;
    const QString s = S.trimmed();
    QString kept;
    kept.reserve(s.size());
    for (const QChar c : s)
        if (c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || c == d || c == t || c == u'.' || c == u',')
            kept += c;
    if (kept.isEmpty())
        return QStringLiteral("0");
    if (kept == QLatin1String("-"))
        return QStringLiteral("-0");
    return kept;
}

void TMyBaseSpinEdit::ApplyEditFormat()
{
    // A typed text stays as typed until it is taken or refused.
    if (FValueType != vtFloat || FDisplayFormat.isEmpty() || !FFocused || FTypedPending)
        return;
    QString pattern = QStringLiteral("0");
    if (FDecimal > 0)
        pattern += QLatin1Char('.') + QString(FDecimal, QLatin1Char('0'));
    const bool modified = isModified();
    // The same number in another form: no change to take or report, and typed text stays typed.
    const bool changing = FChanging;
    FChanging = true;
    SetText(FormatFloat(pattern, TextValue(), FFormatSettings));
    FChanging = changing;
    setModified(modified);
}

// ---------------------------------------------------------------------------------------------------------
// Steps and changes

void TMyBaseSpinEdit::StepUp()
{
    if (ReadOnly()) {
        ErrorBeep();
        return;
    }
    const QString raw = text();
    // A step goes on from the number typed (from the value held when the text reads as none).
    Extended from = 0;
    if (ReadNumber(from) != tne_None)
        from = GetValue();
    FChanging = true;
    try {
        SetValueWithinLimits(from + FIncrement);
    } catch (...) {
        FChanging = false;
        throw;
    }
    FChanging = false;
    if (raw.compare(text(), Qt::CaseInsensitive) != 0) {
        setModified(true);
        Change();
    } else {
        ReportValueIfChanged();
    }
    if (OnTopClick)
        OnTopClick(this);
}

void TMyBaseSpinEdit::StepDown()
{
    if (ReadOnly()) {
        ErrorBeep();
        return;
    }
    const QString raw = text();
    // A step goes on from the number typed (from the value held when the text reads as none).
    Extended from = 0;
    if (ReadNumber(from) != tne_None)
        from = GetValue();
    FChanging = true;
    try {
        SetValueWithinLimits(from - FIncrement);
    } catch (...) {
        FChanging = false;
        throw;
    }
    FChanging = false;
    if (raw.compare(text(), Qt::CaseInsensitive) != 0) {
        setModified(true);
        Change();
    } else {
        ReportValueIfChanged();
    }
    if (OnBottomClick)
        OnBottomClick(this);
}

void TMyBaseSpinEdit::Change()
{
    const bool userEdit = FUserEdit;
    FUserEdit = false;
    if (FChanging || ControlDestroying())
        return;
    const QString oldText = text();
    FChanging = true;
    FIsNegative = !oldText.isEmpty() && GetText().startsWith(u'-');
    const int caret = cursorPosition();
    // The user's typing replaces a held value (shown again when the typed text is refused).
    if (userEdit && !FTypedPending)
        FTypedOverHeld = FHeldValue;
    if (userEdit)
        FNoValue = false;
    if (userEdit && FHeldValue) {
        FHeldValue = false;
        UpdateHeldMark();
    }
    try {
        // A text set otherwise is put in the field's form and clamped (a held value keeps its number); the user's
        // typing stays as typed until it is taken (the limits, and the reading of its separators, apply then).
        if ((FCheckOptions & coCheckOnChange) && !userEdit)
            WriteValueText(FHeldValue ? TextValue() : CheckValue(TextValue()));
    } catch (...) {
        FChanging = false;
        FIsNegative = false;
        throw;
    }
    FChanging = false;
    FIsNegative = false;
    setCursorPosition(caret);

    const Extended value = TextValue();
    if (!userEdit && value == FOldValue) {
        FTypedPending = false;
        return;
    }
    if (FThousands && cursorPosition() == caret) {
        const QChar t = FFormatSettings.ThousandSeparator;
        const int before = static_cast<int>(oldText.left(caret).count(t));
        const int after = static_cast<int>(text().left(caret).count(t));
        setCursorPosition(qBound(0, caret + after - before, static_cast<int>(text().size())));
    }
    if (userEdit) {
        // Taken on Enter or when the focus leaves the field.
        FTypedPending = true;
        return;
    }
    FTypedPending = false;
    FOldValue = value;
    TMyCustomMaskEditEx::Change();
}

// ---------------------------------------------------------------------------------------------------------
// Keys, wheel, clipboard and focus

bool TMyBaseSpinEdit::IsAcceptedChar(QChar Key) const
{
    if (Key.unicode() < 0x20)
        return FEditorEnabled || Key != QChar(0x08);
    // Every key the user types stays in the text: the text is read whole when it is taken, and one that is no
    // number of the field's kind is refused then, naming the field. A key dropped here would silently make
    // another number of the rest ("1e400" would be 1400 in a field of whole numbers, "0,75" would be 75).
    return FEditorEnabled;
}

void TMyBaseSpinEdit::KeyDown(int& Key, TShiftState Shift)
{
    TMyCustomMaskEditEx::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    if (FArrowKeys && (Key == Qt::Key_Up || Key == Qt::Key_Down)) {
        if (Key == Qt::Key_Up)
            StepUp();
        else
            StepDown();
        Key = 0;
        return;
    }
    const QString current = text();
    const int caret = cursorPosition();
    const QChar d = FFormatSettings.DecimalSeparator;
    if (Key == Qt::Key_Delete && !FEditorEnabled) {
        Key = 0;
        return;
    }
    if (hasSelectedText())
        return;
    // The caret jumps over the decimal separator instead of deleting it.
    if (Key == Qt::Key_Delete && caret < current.size() && current.at(caret) == d)
        Key = Qt::Key_Right;
    else if (Key == Qt::Key_Backspace && caret > 0 && current.at(caret - 1) == d)
        Key = Qt::Key_Left;
}

void TMyBaseSpinEdit::KeyPress(QChar& Key)
{
    // A second decimal separator is typed as any other key: "1,2,3" is refused when it is taken, never read as
    // another number.
    if (!IsAcceptedChar(Key)) {
        Key = QChar();
        ErrorBeep();
        return;
    }
    TMyCustomMaskEditEx::KeyPress(Key);
    if (Key == QChar(0x0D) && !CheckTypedValue()) {
        // Not passed on: the form's default button would take the field as it was.
        Key = QChar();
        return;
    }
    if (Key == QChar(0x0D) || Key == QChar(0x1B)) {
        const bool enter = Key == QChar(0x0D);
        const bool used = SendDialogKey(this, enter ? Qt::Key_Return : Qt::Key_Escape);
        // Enter stays with the form; an Escape the form used must not reach it a second time.
        if (enter || used)
            Key = QChar();
    }
}

void TMyBaseSpinEdit::ClipboardCommand(TMessage& Message)
{
    if ((Message.Msg == WM_CUT || Message.Msg == WM_PASTE) && (!FEditorEnabled || ReadOnly()))
        return;
    TMyCustomMaskEditEx::ClipboardCommand(Message);
}

void TMyBaseSpinEdit::wheelEvent(QWheelEvent* Event)
{
    const int delta = Event->angleDelta().y() != 0 ? Event->angleDelta().y() : Event->angleDelta().x();
    if (delta > 0)
        StepUp();
    else
        StepDown();
    Event->accept();
}

void TMyBaseSpinEdit::DoEnter()
{
    FFocused = true;
    update();
    ApplyEditFormat();
    if (AutoSelect() && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
    TMyCustomMaskEditEx::DoEnter();
}

void TMyBaseSpinEdit::DoExit()
{
    FFocused = false;
    if (FTypedPending) {
        if (!TakeTypedValue()) {
            // Never cut to the limits: the field keeps the text and the user is told once the focus change has
            // ended (a message box in the middle of it would lose the focus it comes back to).
            FFocused = true;
            if (!FRefusalPending) {
                FRefusalPending = true;
                QPointer<TMyBaseSpinEdit> self(this);
                QMetaObject::invokeMethod(
                    this,
                    [self] {
                        if (!self || !self->FRefusalPending)
                            return;
                        if (!self->FTypedPending || !self->isVisible()) {
                            self->FRefusalPending = false;
                            return;
                        }
                        self->RefuseTypedValue();
                    },
                    Qt::QueuedConnection);
            }
            return;
        }
    } else if (FCheckOptions & coCheckOnExit) {
        // A held value keeps its number; only its form follows (the display format while unfocused).
        if (FHeldValue)
            Rewrite();
        else
            SetValueWithinLimits(CheckValue(GetValue()));
    }
    TMyCustomMaskEditEx::DoExit();
}

void TMyBaseSpinEdit::FocusLost(QWidget* NextWindow)
{
    // Typed text stays as typed while another window has the focus.
    if (!FTypedPending && !FHeldValue && (FCheckOptions & coCheckOnExit) && (FCheckOptions & coCropBeyondLimit))
        SetValueWithinLimits(CheckValue(GetValue()));
    TMyCustomMaskEditEx::FocusLost(NextWindow);
}

// ---------------------------------------------------------------------------------------------------------
// Buttons and edit area

int TMyBaseSpinEdit::DefaultButtonWidth() const
{
    return qMin(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 15);
}

void TMyBaseSpinEdit::RebuildButtons()
{
    if (ControlDestroying())
        return;
    FreeAndNil(FButton);
    delete FBtnWindow;
    FBtnWindow = nullptr;
    FreeAndNil(FUpDown);
    if (FShowButton) {
        if (FButtonKind == mysbkStandard) {
            FUpDown = Create<TMyUpDown>(this, this);
            FUpDown->OnClick = [this](TObject*, TUDBtnType Button) { UpDownClick(Button); };
            FUpDown->show();
        } else {
            FBtnWindow = new QWidget(this);
            FButton = Create<TMySpinButton>(this, FBtnWindow);
            FButton->SetButtonStyle(FButtonKind == mysbkClassic ? mysbsClassic : mysbsDefault);
            FButton->SetFocusControl(this);
            FButton->OnTopClick = [this](TObject*) { StepUp(); };
            FButton->OnBottomClick = [this](TObject*) { StepDown(); };
            FButton->show();
            FBtnWindow->show();
        }
    }
    PlaceButtons();
    SetEditRect();
}

void TMyBaseSpinEdit::UpDownClick(TUDBtnType Button)
{
    if ((focusPolicy() & Qt::TabFocus) && isEnabled() && isVisible() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (Button == btNext)
        StepUp();
    else
        StepDown();
}

void TMyBaseSpinEdit::PlaceButtons()
{
    const int w = width();
    const int h = height();
    const int b = DefaultButtonWidth();
    int frame = 0;
    if (hasFrame()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    }
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const auto mirrored = [&](QRect r) {
        if (rightToLeft)
            r.moveLeft(w - r.left() - r.width());
        return r;
    };
    if (FUpDown)
        FUpDown->setGeometry(mirrored(QRect(w - frame - b, frame, b, qMax(h - 2 * frame, 0))));
    if (FBtnWindow) {
        QRect r;
        if (frame > 0) {
            // Over the client area at the right edge, reaching one pixel into the upper frame.
            const int client = h - 2 * frame;
            r = FButtonKind == mysbkClassic ? QRect(w - frame - b, frame - 1, b, client + 1)
                                            : QRect(w - frame - (client + 1), frame - 1, client + 1, client + 1);
        } else {
            r = FButtonKind == mysbkClassic ? QRect(w - b, 0, b, h) : QRect(w - h, 0, h, h);
        }
        FBtnWindow->setGeometry(mirrored(r));
        if (FButton)
            FButton->setGeometry(1, 1, qMax(r.width() - 1, 0), qMax(r.height() - 1, 0));
    }
}

void TMyBaseSpinEdit::SetEditRect()
{
    int buttonWidth = 0;
    if (FShowButton) {
        if (FUpDown)
            buttonWidth = FUpDown->width();
        else if (FButton)
            buttonWidth = FButton->width();
        else
            buttonWidth = DefaultButtonWidth();
    }
    const int margin = buttonWidth > 0 ? buttonWidth + 2 : 0;
    if (layoutDirection() == Qt::RightToLeft)
        setTextMargins(margin, 0, 0, 0);
    else
        setTextMargins(0, 0, margin, 0);
}

void TMyBaseSpinEdit::UpdateMinimumHeight()
{
    setMinimumHeight(fontMetrics().height() + 4 * 1 + 1);
}

void TMyBaseSpinEdit::SizeOrPositionChanged()
{
    TMyCustomMaskEditEx::SizeOrPositionChanged();
    PlaceButtons();
    SetEditRect();
}

void TMyBaseSpinEdit::FontChanged()
{
    TMyCustomMaskEditEx::FontChanged();
    UpdateMinimumHeight();
    PlaceButtons();
    SetEditRect();
}

void TMyBaseSpinEdit::ParentFontChanged()
{
    TMyCustomMaskEditEx::ParentFontChanged();
    UpdateMinimumHeight();
    PlaceButtons();
    SetEditRect();
}

void TMyBaseSpinEdit::changeEvent(QEvent* Event)
{
    TMyCustomMaskEditEx::changeEvent(Event);
    if (Event->type() == QEvent::LayoutDirectionChange) {
        PlaceButtons();
        SetEditRect();
    }
}

// ---------------------------------------------------------------------------------------------------------
TMyCustomSpinEdit::TMyCustomSpinEdit(TComponent* AOwner, QWidget* Parent) : TMyBaseSpinEdit(AOwner, Parent)
{
    SetText(QStringLiteral("0"));
}

TMyCustomSpinEdit::TMyCustomSpinEdit(QWidget* Parent) : TMyCustomSpinEdit(nullptr, Parent) {}

TMyCustomSpinEdit::~TMyCustomSpinEdit() = default;

TTypedNumberError TMyCustomSpinEdit::ReadNumber(Extended& Value) const
{
    return ReadNumberText(GetText(), Value);
}

TTypedNumberError TMyCustomSpinEdit::ReadNumberText(const QString& Text, Extended& Value) const
{
    switch (ValueType()) {
    case vtFloat: {
        // A field that shows thousand separators itself reads its own as such.
        const bool formatted = !DisplayFormat().isEmpty();
        return ReadTypedNumber(formatted ? CleanNumberText(Text) : Text, Value, FormatSettings(),
                               TypedRules(false, Thousands() || formatted));
    }
    case vtHex: {
        Integer value = 0;
        if (!TryStrToInt(QLatin1Char('$') + Text.trimmed(), value))
            return tne_NotANumber;
        // A single-precision float keeps whole numbers exactly up to 2^24.
        if (KeptInSingle() && Extended(static_cast<Single>(value)) != Extended(value))
            return tne_NotKept;
        Value = value;
        return tne_None;
    }
    default: return ReadTypedNumber(Text, Value, FormatSettings(), TypedRules(true, Thousands()));
    }
}

TTypedNumberError TMyCustomSpinEdit::ReadShownNumberText(const QString& Text, Extended& Value) const
{
    Extended typed = 0;
    const TTypedNumberError error = ReadNumberText(Text, typed);
    if (error != tne_None)
        return error;
    Value = typed;
    // The digits beyond those the field shows are rounded off: the number is the one the field shows once it has
    // taken the text.
    if (ValueType() == vtFloat) {
        Extended shown = 0;
        if (ReadNumberText(FloatValueText(typed), shown) == tne_None)
            Value = shown;
    }
    return tne_None;
}

QString TMyCustomSpinEdit::FloatValueText(Extended Value) const
{
    const TFormatSettings& fs = FormatSettings();
    if (!DisplayFormat().isEmpty())
        return FormatFloat(DisplayFormat(), Value, fs);
    return FloatToStrF(Value, Thousands() ? ffNumber : ffFixed, 15, Decimal(), fs);
}

void TMyCustomSpinEdit::WriteValueText(Extended Value)
{
    Extended value = Value;
    const bool modified = isModified();
    const TFormatSettings& fs = FormatSettings();
    QString text;
    switch (ValueType()) {
    case vtFloat: text = FloatValueText(value); break;
    case vtHex: {
        // The 32-bit pattern, so that the text reads back as the same value.
        const Int64 rounded =
            RoundHalfEven(std::clamp(value, static_cast<Extended>(std::numeric_limits<Integer>::min()),
                                     static_cast<Extended>(std::numeric_limits<Cardinal>::max())));
        text = IntToHex(static_cast<unsigned long long>(static_cast<Cardinal>(rounded)), 1);
        break;
    }
    default:
        value = ClampToInteger(value);
        text = FloatToStrF(value, Thousands() ? ffNumber : ffFixed, 15, 0, fs);
        break;
    }
    if (FIsNegative && !text.isEmpty() && !text.startsWith(u'-'))
        text.prepend(u'-');
    SetText(text);
    setModified(modified);
    ApplyEditFormat();
}

// ---------------------------------------------------------------------------------------------------------
namespace {

// The separators a field of Qt's spin box shows its value with (its locale's, the user's unless a test says
// otherwise), for reading what is typed into it as the text it shows reads.
TFormatSettings FieldNumberFormat(const QWidget* Field)
{
    TFormatSettings fs = UserFormatSettings();
    const QLocale locale = Field->locale();
    if (!locale.decimalPoint().isEmpty())
        fs.DecimalSeparator = locale.decimalPoint().front();
    if (!locale.groupSeparator().isEmpty())
        fs.ThousandSeparator = locale.groupSeparator().front();
    return fs;
}

} // namespace

template <class QtSpinBox>
TTypedNumberSpinBox<QtSpinBox>::TTypedNumberSpinBox(QWidget* Parent)
    : QtSpinBox(Parent), FLimits(this, [this] { return TypedValueRefusal(); }, [this] { ShowHeldValueAgain(); })
{
    // The value follows the text when it is taken, not key by key.
    this->setKeyboardTracking(false);
    // A value the user typed (or Qt's own setters gave) ends a held one: the range goes back to the limits.
    // A number the user types is a value, also the one the field held under its "-".
    QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this] {
        FTypedOverNoValue = FTypedOverNoValue || FNoValue;
        FNoValue = false;
    });
    QObject::connect(this, &QtSpinBox::valueChanged, this, [this] {
        FNoValue = false;
        FTypedOverNoValue = false;
        if (FSettingHeld)
            return;
        FHeld = false;
        if (Widened())
            NarrowToFieldLimits();
        FWidened = false;
        UpdateHeldMark();
    });
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::ShowHeldValue(TValue Value)
{
    const TValue low = FieldMinimum();
    const TValue high = FieldMaximum();
    FTypedOverNoValue = false;
    if (FNoValue) {
        // The value's text comes back, also for the number the field held already.
        FNoValue = false;
        const QSignalBlocker quiet(this);
        this->lineEdit()->setText(this->textFromValue(this->value()));
    }
    FSettingHeld = true;
    {
        // The range moves quietly: only the value shown is news.
        const QSignalBlocker quiet(this);
        if (Value < low || Value > high) {
            FFieldMin = low;
            FFieldMax = high;
            FWideMin = std::min(Value, low);
            FWideMax = std::max(Value, high);
            this->setRange(FWideMin, FWideMax);
            FWidened = true;
        } else if (Widened()) {
            this->setRange(low, high);
            FWidened = false;
        }
    }
    this->setValue(Value);
    FSettingHeld = false;
    FHeld = true;
    UpdateHeldMark();
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::ShowNoValue()
{
    FNoValue = true;
    const QSignalBlocker quiet(this);
    this->lineEdit()->setText(QStringLiteral("-"));
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::setValue(TValue Value)
{
    FNoValue = false;
    FTypedOverNoValue = false;
    // Qt writes the text anew from the value whenever it differs from the "-".
    QtSpinBox::setValue(Value);
}

template <class QtSpinBox>
QString TTypedNumberSpinBox<QtSpinBox>::textFromValue(TValue Value) const
{
    return FNoValue ? QStringLiteral("-") : QtSpinBox::textFromValue(Value);
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::SetFieldRange(TValue Min, TValue Max)
{
    if (!FHeld) {
        FWidened = false;
        this->setRange(Min, Max);
        UpdateHeldMark();
        return;
    }
    const TValue held = this->value();
    {
        const QSignalBlocker quiet(this);
        FWidened = false;
        this->setRange(Min, Max);
    }
    ShowHeldValue(held);
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::NarrowToFieldLimits()
{
    const QSignalBlocker quiet(this);
    this->setRange(FFieldMin, FFieldMax);
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::UpdateHeldMark()
{
    const bool beyond = FHeld && OutsideFieldLimits(Extended(this->value()));
    if (beyond == FHeldBeyondLimits)
        return;
    FHeldBeyondLimits = beyond;
    QPalette colours = this->palette();
    // Only the enabled look is marked: a disabled field keeps its greyed text.
    if (beyond)
        FColorBeforeMark = colours.color(QPalette::Active, QPalette::Text);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Text, beyond ? QColor(Qt::red) : FColorBeforeMark);
    this->setPalette(colours);
}

template <class QtSpinBox>
QString TTypedNumberSpinBox<QtSpinBox>::BeyondLimitsHint() const
{
    return Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "This value lies outside the field's range, %0:g to %1:g.")),
                  {Extended(FieldMinimum()), Extended(FieldMaximum())});
}

template <class QtSpinBox>
bool TTypedNumberSpinBox<QtSpinBox>::event(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTip && FHeldBeyondLimits) {
        const QString own = this->toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(),
                           own.isEmpty() ? BeyondLimitsHint() : own + QLatin1Char('\n') + BeyondLimitsHint(), this);
        return true;
    }
    return QtSpinBox::event(Event);
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::stepBy(int Steps)
{
    if (!Widened()) {
        QtSpinBox::stepBy(Steps);
        return;
    }
    // A step from a held value beyond the limits lands within them: the user's value.
    const Extended target = std::clamp(Extended(this->value()) + Extended(Steps) * Extended(this->singleStep()),
                                       Extended(FFieldMin), Extended(FFieldMax));
    this->setValue(TValue(target));
    if (Widened())
        NarrowToFieldLimits();
    FWidened = false;
    FHeld = false;
    UpdateHeldMark();
    this->selectAll();
}

template <class QtSpinBox>
QString TTypedNumberSpinBox<QtSpinBox>::LimitsText() const
{
    return FieldMessage(FieldCaption(this), Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "Value must be between %0:g and %1:g")),
                                                   {Extended(FieldMinimum()), Extended(FieldMaximum())}));
}

template <class QtSpinBox>
bool TTypedNumberSpinBox<QtSpinBox>::CheckTypedValue()
{
    return FLimits.Check();
}

template <class QtSpinBox>
TTypedNumberRules TTypedNumberSpinBox<QtSpinBox>::Rules() const
{
    // A field of no decimals holds whole numbers: a fraction typed is refused, never rounded to what it shows.
    int decimals = 0;
    if constexpr (!std::is_same_v<QtSpinBox, QSpinBox>)
        decimals = this->decimals();
    TTypedNumberRules rules{decimals == 0, false};
    if (FKeptInSingle)
        rules.KeptInSingleDecimals = decimals;
    return rules;
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::ShowHeldValueAgain()
{
    // Qt's value never took the typed text (it follows the text only when it is taken): setting it again writes
    // the field's text anew from it, unmodified, and changes nothing, so nothing is reported and a held value
    // stays held (and marked, beyond the limits).
    // A field that showed no value shows none again: the number under its "-" is no value either.
    if (FTypedOverNoValue) {
        FTypedOverNoValue = false;
        ShowNoValue();
        this->lineEdit()->setModified(false);
        return;
    }
    this->setValue(this->value());
    this->lineEdit()->setModified(false);
}

template <class QtSpinBox>
TTypedNumberError TTypedNumberSpinBox<QtSpinBox>::NumberOf(const QString& Text, Extended& Number) const
{
    Extended value = 0;
    const TTypedNumberError error = ReadTypedNumber(TypedNumberText(Text, this->prefix(), this->suffix()), value,
                                                    FieldNumberFormat(this), Rules());
    if (error != tne_None)
        return error;
    if (!std::isfinite(double(value)))
        return tne_OutOfRange;
    Number = value;
    return tne_None;
}

template <class QtSpinBox>
bool TTypedNumberSpinBox<QtSpinBox>::TypedValueOutOfRange() const
{
    Extended number = 0;
    return this->lineEdit()->isModified() && NumberOf(this->lineEdit()->text(), number) == tne_None
           && OutsideFieldLimits(number);
}

template <class QtSpinBox>
QString TTypedNumberSpinBox<QtSpinBox>::TypedValueRefusal() const
{
    const QString text = this->lineEdit()->text();
    if (!this->specialValueText().isEmpty() && text == this->specialValueText())
        return QString();
    // The text the field shows (a held value beyond the limits too) is no typed text to refuse.
    if (!this->lineEdit()->isModified())
        return QString();
    Extended number = 0;
    const QString typed = TypedNumberText(text, this->prefix(), this->suffix());
    const TTypedNumberError error = NumberOf(text, number);
    if (error == tne_OutOfRange || error == tne_Negative)
        // Beyond what any number of the field holds: the field's limits.
        return FieldMessage(FieldCaption(this),
                            TypedNumberRefusal(error, QString(), typed, FieldNumberFormat(this)) + QLatin1Char(' ')
                                + Format(SpinText(QT_TRANSLATE_NOOP("TMySpinEdit", "Value must be between %0:g and %1:g")),
                                         {Extended(FieldMinimum()), Extended(FieldMaximum())}));
    if (error != tne_None)
        return TypedNumberRefusal(error, FieldCaption(this), typed, FieldNumberFormat(this), Rules());
    return OutsideFieldLimits(number) ? LimitsText() : QString();
}

template <class QtSpinBox>
QValidator::State TTypedNumberSpinBox<QtSpinBox>::validate(QString& Input, int& Pos) const
{
    if (!this->specialValueText().isEmpty() && Input == this->specialValueText())
        return QtSpinBox::validate(Input, Pos);
    Extended number = 0;
    if (NumberOf(Input, number) == tne_None) {
        // A held value beyond the limits is the field's own text, not one the user typed.
        if (number < this->minimum() || number > this->maximum()
            || (OutsideFieldLimits(number) && this->lineEdit()->isModified()))
            return QValidator::Intermediate;
        return QValidator::Acceptable;
    }
    // Any other text stays as typed, to be read whole (and refused, naming the field) when it is taken: a key
    // dropped here would silently make another number of the rest.
    return QValidator::Intermediate;
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::keyPressEvent(QKeyEvent* Event)
{
    if (!FLimits.TakeEnter(Event))
        QtSpinBox::keyPressEvent(Event);
}

template <class QtSpinBox>
void TTypedNumberSpinBox<QtSpinBox>::focusOutEvent(QFocusEvent* Event)
{
    if (TypedValueRefusal().isEmpty()) {
        QtSpinBox::focusOutEvent(Event);
        return;
    }
    QWidget::focusOutEvent(Event);
    FLimits.FocusLeft(Event->reason());
}

template class TTypedNumberSpinBox<QSpinBox>;
template class TTypedNumberSpinBox<QDoubleSpinBox>;

int TMyRangeSpinBox::valueFromText(const QString& Text) const
{
    Extended number = 0;
    if (NumberOf(Text, number) != tne_None)
        return value();
    return int(std::clamp(number, Extended(minimum()), Extended(maximum())));
}

double TMyDoubleSpinBox::valueFromText(const QString& Text) const
{
    Extended number = 0;
    if (NumberOf(Text, number) != tne_None)
        return value();
    return std::clamp(double(number), minimum(), maximum());
}

// ---------------------------------------------------------------------------------------------------------
bool TakeTypedNumbers(QWidget* Root)
{
    if (!Root)
        return true;
    // The fields' classes have no meta-object of their own: findChildren would take every spin box and line
    // edit for one of them.
    for (QAbstractSpinBox* box : Root->findChildren<QAbstractSpinBox*>()) {
        if (auto* whole = dynamic_cast<TMyRangeSpinBox*>(box); whole && !whole->CheckTypedValue())
            return false;
        if (auto* floating = dynamic_cast<TMyDoubleSpinBox*>(box); floating && !floating->CheckTypedValue())
            return false;
    }
    for (QLineEdit* line : Root->findChildren<QLineEdit*>())
        if (auto* edit = dynamic_cast<TMyBaseSpinEdit*>(line); edit && !edit->TakeTypedValueForUse())
            return false;
    return true;
}
