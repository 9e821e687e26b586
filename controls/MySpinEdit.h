// The numeric entry field and its buttons.
//
// TMySpinEdit holds an integer, a floating-point or a hexadecimal value as the text of an edit, with
// optional limits, a step (Increment) and a display format, and steps it with spin buttons at its right
// edge, the Up and Down keys and the mouse wheel.
//
// TMySpinButton is one painted control with an upper and a lower half (split by the diagonal, or stacked)
// that repeats the click of the half held down: at once, after InitRepeatPause (400 ms), then every
// RepeatPause (100 ms). Its faces are rendered once per size and style and shared by all spin buttons
// (TMySpinButtonBitmapsManager). TMyUpDown is the plain up-down arrow pair.
//
// Number texts use the control's format settings (the user's by default): their decimal separator, and
// their thousand separator where Thousands is on.
#pragma once

#include "controls/MyStdCtrls.h"
#include "controls/TypedLimitsGuard.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/TypedNumbers.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <type_traits>
#include <vector>

class QToolButton;
class TUITimer;

// Raised for a value outside the limits.
class ERangeError : public Exception
{
public:
    using Exception::Exception;
};

enum TMySpinButtonState { mysbstNotDown, mysbstTopDown, msbstBottomDown };
enum TMySpinButtonStyle { mysbsDefault, mysbsClassic };

class TMySpinButtonBitmapsManager;

// One shared face set: the faces not pressed, top pressed, bottom pressed and disabled of one size and
// style, with the built-in arrows unless the buttons using it bring their own glyphs.
class TMySpinButtonBitmaps
{
public:
    TMySpinButtonBitmaps(TMySpinButtonBitmapsManager* Manager, int Width, int Height, TMySpinButtonStyle Style,
                         bool CustomGlyphs);
    ~TMySpinButtonBitmaps();
    TMySpinButtonBitmaps(const TMySpinButtonBitmaps&) = delete;
    TMySpinButtonBitmaps& operator=(const TMySpinButtonBitmaps&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TMySpinButtonStyle Style() const { return FStyle; }
    bool CustomGlyphs() const { return FCustomGlyphs; }
    int ClientCount() const { return FClientCount; }

    void AddClient();
    // The last client's release frees the set (it leaves the manager's list).
    void RemoveClient();
    // Renders every face again before the next draw (the system colours changed).
    void Reset() { FResetOnDraw = true; }

    // Draws at (0, 0) the disabled face, or the face of State.
    void Draw(QPainter& Painter, TMySpinButtonState State, bool MouseInBottom, bool MouseInTop, bool Enabled);
    // Draws the buttons' own glyphs where the style puts its arrows.
    void DrawGlyphs(QPainter& Painter, TMySpinButtonState State, const QPixmap& DownArrow, const QPixmap& UpArrow,
                    bool Enabled);

private:
    void DrawAllBitmaps();
    void DrawBitmap(QPixmap& Face, TMySpinButtonState State, bool Enabled);
    void DrawArrows(QPainter& Painter, TMySpinButtonState State, const QPixmap& UpArrow, const QPixmap& DownArrow,
                    bool Enabled) const;

    TMySpinButtonBitmapsManager* FManager;
    int FHeight;
    int FWidth;
    TMySpinButtonStyle FStyle;
    int FClientCount = 0;
    QPixmap FTopDownBtn;
    QPixmap FBottomDownBtn;
    QPixmap FNotDownBtn;
    QPixmap FDisabledBtn;
    bool FCustomGlyphs;
    bool FResetOnDraw = true;
};

// The cache of face sets, sorted by width, height, style and glyph kind. It lives while spin buttons exist.
class TMySpinButtonBitmapsManager
{
public:
    TMySpinButtonBitmapsManager();
    ~TMySpinButtonBitmapsManager();
    TMySpinButtonBitmapsManager(const TMySpinButtonBitmapsManager&) = delete;
    TMySpinButtonBitmapsManager& operator=(const TMySpinButtonBitmapsManager&) = delete;

    // The manager in use, made on first use; null when no spin button exists.
    static TMySpinButtonBitmapsManager* Instance();
    static TMySpinButtonBitmapsManager* Acquire();

    void AddClient();
    // The last client's release frees the manager with its face sets.
    void RemoveClient();
    // The face set of that kind, made when missing; the caller then calls its AddClient.
    TMySpinButtonBitmaps* WantButtons(int Width, int Height, bool CustomGlyphs, TMySpinButtonStyle Style);
    int Count() const { return static_cast<int>(FList.size()); }

private:
    friend class TMySpinButtonBitmaps;
    void Remove(TMySpinButtonBitmaps* Bitmaps);

    int FClientCount = 0;
    std::vector<TMySpinButtonBitmaps*> FList;
};

class TMySpinButton : public TMyGraphicControlEx
{
public:
    TMySpinButton(TComponent* AOwner, QWidget* Parent);
    explicit TMySpinButton(QWidget* Parent = nullptr);
    ~TMySpinButton() override;

    TMySpinButtonState Down() const { return FDown; }
    void SetDown(TMySpinButtonState Value);
    TMySpinButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TMySpinButtonStyle Value);
    // Own arrows; a null picture empties the glyph.
    QPixmap UpGlyph() const { return FUpBitmap; }
    void SetUpGlyph(const QPixmap& Value);
    QPixmap DownGlyph() const { return FDownBitmap; }
    void SetDownGlyph(const QPixmap& Value);
    // Takes the focus on a press; forgotten when it is destroyed.
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* Value) { FFocusControl = Value; }
    // Milliseconds; defaults 400 and 100.
    int InitRepeatPause() const { return FInitRepeatPause; }
    void SetInitRepeatPause(int Value) { FInitRepeatPause = Value; }
    int RepeatPause() const { return FRepeatPause; }
    void SetRepeatPause(int Value) { FRepeatPause = Value; }

    // The half under the point: mysbstTopDown or msbstBottomDown.
    TMySpinButtonState HalfAt(const QPoint& Pos) const;
    bool Dragging() const { return FDragging; }
    // The face set in use, taken from the manager when missing or no longer of the button's size.
    TMySpinButtonBitmaps* ButtonBitmaps();

    TNotifyEvent OnTopClick;
    TNotifyEvent OnBottomClick;

protected:
    virtual void TopClick();
    virtual void BottomClick();

    void SysColorChange() override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void ClickHalf(TMySpinButtonState Half);
    void TimerExpired();
    bool HoldsMouse() const;
    void GlyphChanged();
    void ReleaseBitmaps();

    TMySpinButtonState FDown = mysbstNotDown;
    bool FDragging = false;
    bool FLeftHeld = false;
    QPixmap FUpBitmap;
    QPixmap FDownBitmap;
    TMySpinButtonBitmaps* FButtonBitmaps = nullptr;
    TUITimer* FRepeatTimer = nullptr;
    TMySpinButtonState FLastDown = mysbstNotDown;
    QPointer<QWidget> FFocusControl;
    TMySpinButtonStyle FButtonStyle = mysbsDefault;
    int FInitRepeatPause = 400;
    int FRepeatPause = 100;
};

enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// The up-down arrow pair: every click of the upper (next) or lower (previous) arrow is one step.
class TMyUpDown : public TControlEx<QWidget>
{
public:
    TMyUpDown(TComponent* AOwner, QWidget* Parent);
    explicit TMyUpDown(QWidget* Parent = nullptr);
    ~TMyUpDown() override;

    void Click(TUDBtnType Button);

    TUDClickEvent OnClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QToolButton* FUp;
    QToolButton* FDown;
};

// ---------------------------------------------------------------------------------------------------------
enum TValueType { vtInteger, vtFloat, vtHex };

enum TMyCheckOption : unsigned {
    coCheckOnChange = 1u << 0,
    coCheckOnExit = 1u << 1,
    coCropBeyondLimit = 1u << 2,
};
using TMyCheckOptions = unsigned;
inline constexpr TMyCheckOptions AllMyCheckOptions = coCheckOnChange | coCheckOnExit | coCropBeyondLimit;

enum TMySpinButtonKind { mysbkStandard, mysbkDiagonal, mysbkClassic };

// The spin edit's logic over an abstract value.
//
// What the user types stays as typed: it is neither put in the field's form key by key nor cut to the limits,
// so that the separators the user typed are all there when the number is read ("1.234,5" and "1,234.5" are
// both 1234.5, whatever the user's own separators); it becomes the field's value only when it is taken, on
// Enter or when the focus leaves the field (or CheckTypedValue before the value is used), and then shows in the
// field's form. Only then OnChange reports it, so the first digits of a longer number never reach the value's
// users. A typed text is read by the shared reader of typed numbers; one that is no number, could be read two
// ways, lies outside the checked limits or beyond what the value's type keeps is refused when it would be
// taken: the user is told why, with the field's caption ("Minimum (P5): "abc" is not a number."; "Value must be
// between 50 and 25000"), and then the field shows again the value it holds (nothing of the refused text taken),
// with the focus in it and its whole text selected, so that the user types the correction straight over it; what
// the field shows is always what it holds. The action that used the field (CheckTypedValue, TakeTypedNumbers)
// does not go on.
// Keys are not filtered into another number: a letter, an exponent in a field of whole numbers or a second
// separator stays in the text as typed, and the text is read whole (and refused) when it is taken, as a pasted
// text is. Stepping (buttons, arrow keys, wheel) stays within the limits; a value set by code (SetValue) is shown
// as it is, marked when beyond them.
class TMyBaseSpinEdit : public TMyCustomMaskEditEx
{
public:
    TMyBaseSpinEdit(TComponent* AOwner, QWidget* Parent);
    ~TMyBaseSpinEdit() override;

    // The value; while typed text waits to be taken, its number when the limits let the field take it, else
    // the value the field held before.
    Extended Value() const { return GetValue(); }
    virtual Extended GetValue() const;
    // Shows a value held elsewhere (the device's, a file's, a list's) in the field's form as it is, also one
    // beyond the checked limits that the user could not type: no limit cuts it, now or when the field is left or
    // its limits move, and the field marks it (the text in red, a hint naming the field's range) for as long as
    // it shows it beyond them. A field never shows a number its owner does not hold. Typed text waiting to be
    // taken stays as typed, where the user is (the caret and the selection kept): the value becomes the one held
    // behind it, which a refusal of the text shows again; the owner is told nothing of it (it set it). A value the
    // user types or steps replaces it, and stays within the limits.
    virtual void SetValue(Extended NewValue);
    // Shows that the field holds no value yet (one the device was never asked for): "-" in place of a number, kept
    // through focus, format and limit changes until a value is set or typed. A value the owner has no such thing
    // as (the width of a point that has none) shows Shown, an empty field.
    void ShowNoValue(const QString& Shown = QStringLiteral("-"));
    bool ShowsNoValue() const { return FNoValue; }
    // The number the text shows now, typed or not (MinValue when the text reads as no number).
    Extended TextValue() const;
    // The field shows a held value beyond its checked limits.
    bool ShowsValueBeyondLimits() const { return FHeldBeyondLimits; }
    // The hint of that mark: the field's range.
    QString BeyondLimitsHint() const;

    // Typed text that has not been taken yet.
    bool TypedValuePending() const { return FTypedPending; }
    // Gives up typed text that has not been taken: the field shows again the value it holds, and reports nothing.
    void DropTypedValue() { ShowHeldValueAgain(); }
    // Takes the typed text as Enter does and answers true; a text the field cannot take is refused instead (the
    // message, then the value held shown again, selected, the focus in the field) and the answer is false.
    bool CheckTypedValue();
    // CheckTypedValue for an action that uses the value now (TakeTypedNumbers: "Send", the close): a field that
    // hands what is typed on only when it is entered (Enter) hands it on here as well.
    virtual bool TakeTypedValueForUse() { return CheckTypedValue(); }
    // "Value must be between %0:g and %1:g" with the field's limits ("at least" or "at most" with one limit).
    QString LimitsText() const;
    // The same text for any limits, a limit not checked left unsaid.
    static QString LimitsText(bool CheckMin, Extended Min, bool CheckMax, Extended Max, const TFormatSettings& FS);
    // Value truncated toward zero (within the 32-bit range).
    Integer AsInteger() const;
    void SetAsInteger(Integer Value) { SetValue(Value); }

    // Limits. A limit that moves between zero and non-zero switches both checks to "some limit is set";
    // a non-zero MaxValue keeps CheckMaxValue on (MinValue likewise).
    Extended MinValue() const { return FMinValue; }
    void SetMinValue(Extended Value);
    Extended MaxValue() const { return FMaxValue; }
    void SetMaxValue(Extended Value);
    bool CheckMinValue() const { return FCheckMinValue; }
    void SetCheckMinValue(bool Value);
    bool CheckMaxValue() const { return FCheckMaxValue; }
    void SetCheckMaxValue(bool Value);
    // Default all three.
    TMyCheckOptions CheckOptions() const { return FCheckOptions; }
    void SetCheckOptions(TMyCheckOptions Value) { FCheckOptions = Value & AllMyCheckOptions; }

    // Default 1.
    Extended Increment() const { return FIncrement; }
    void SetIncrement(Extended Value) { FIncrement = Value; }
    // Digits after the decimal separator of a float without display format; default 2.
    Byte Decimal() const { return FDecimal; }
    void SetDecimal(Byte Value);
    // A FormatFloat pattern for floats, shown while the control has no focus.
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& Value);
    TValueType ValueType() const { return FValueType; }
    void SetValueType(TValueType Value);
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);
    // Default true: typing allowed.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    // Default true: Up and Down step the value.
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value);
    bool ShowButton() const { return FShowButton; }
    void SetShowButton(bool Value);
    TMySpinButtonKind ButtonKind() const { return FButtonKind; }
    void SetButtonKind(TMySpinButtonKind Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    // The number format of the texts; default the user's.
    const TFormatSettings& FormatSettings() const { return FFormatSettings; }
    void SetFormatSettings(const TFormatSettings& Value);
    // What the type the value goes into holds, apart from the limits: a typed number beyond it is refused as too
    // large (or as negative below a lowest of 0), never taken as infinity or cut to the type. By default a
    // single-precision float's range for floats (every number a device keeps) and a 32-bit integer's for whole
    // numbers; SetTypeRange narrows it (a byte: 0 to 255), ResetTypeRange goes back to the default.
    void SetTypeRange(Extended Lowest, Extended Highest);
    void ResetTypeRange() { FTypeRangeSet = false; }
    // The value is kept in a single-precision float: a typed number the float would keep as another number at the
    // digits the field shows (99999999 as 100000000) is refused. By default floats are, whole numbers are not (a
    // 32-bit integer keeps them); ResetKeptInSingle goes back to that.
    void SetKeptInSingle(bool Value) { FKeptInSingle = Value ? 1 : 0; }
    void ResetKeptInSingle() { FKeptInSingle = -1; }
    bool KeptInSingle() const;

    // The limits applied: MinValue or MaxValue in place of a value beyond a checked limit.
    virtual Extended CheckValue(Extended NewValue) const;
    // The same; with RaiseError, a value beyond a checked limit raises the range error.
    virtual Extended CheckValue(bool RaiseError, Extended NewValue) const;
    virtual void StepUp();
    virtual void StepDown();
    virtual bool IsAcceptedChar(QChar Key) const;

    // The buttons: the spin button in its container, or the up-down (null when not shown).
    TMySpinButton* Button() const { return FButton; }
    QWidget* ButtonWindow() const { return FBtnWindow; }
    TMyUpDown* UpDown() const { return FUpDown; }
    // The system's scroll bar width, at most 15 pixels.
    int DefaultButtonWidth() const;
    // The own focus flag.
    bool Focused() const { return FFocused; }

    TNotifyEvent OnTopClick;
    TNotifyEvent OnBottomClick;

protected:
    // The number of the text as the shared reader of typed numbers reads it; on an error Value is untouched.
    virtual TTypedNumberError ReadNumber(Extended& Value) const = 0;
    // The number of the text; false when the text reads as no number (Value then gets the fallback, MinValue,
    // rounded for whole numbers).
    bool ReadTextValue(Extended& Value) const;
    // The message that refuses the typed text, naming the field: no number, one that could be read two ways, or
    // one beyond the checked limits; empty when the field may take it.
    QString TypedValueRefusal() const;
    // Shows Value in the field's form, as it is: no limit applies here.
    virtual void WriteValueText(Extended Value) = 0;
    // The message that refuses a typed number within the field's limits that its owner cannot take (a bound
    // parameter's own limits), naming the field; empty when it can.
    virtual QString ValueRefusal(Extended Value) const;
    // Rewrites a float with display format as plain digits while the control has the focus.
    virtual void ApplyEditFormat();
    // The text reduced to signs, digits and separators (a display format's unit texts dropped).
    QString CleanNumberText(const QString& S) const;
    // The text change under way comes from the user (typing, pasting, undo).
    bool UserEditing() const { return FUserEdit; }
    // After a refusal was answered: the typed text goes and the field shows the value it holds again, as it showed
    // it before the user typed (a held value beyond the limits marked again).
    virtual void ShowHeldValueAgain();

    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void ClipboardCommand(TMessage& Message) override;
    void FocusLost(QWidget* NextWindow) override;
    void SizeOrPositionChanged() override;
    void FontChanged() override;
    void ParentFontChanged() override;
    void Loaded() override;
    void changeEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool event(QEvent* Event) override;

    bool FIsNegative = false;
    bool FChanging = false;
    TMySpinButtonKind FButtonKind = mysbkDiagonal;

private:
    void RebuildButtons();
    void PlaceButtons();
    void SetEditRect();
    void UpdateMinimumHeight();
    void UpDownClick(TUDBtnType Button);
    bool IsCheckMaxValueStored() const;
    bool IsCheckMinValueStored() const;
    // Shows the value again; typed text waiting to be taken stays as typed.
    void Rewrite();
    // SetValue while typed text waits to be taken.
    void HoldBehindTypedText(Extended NewValue);
    // The value within the limits (a step's, or the user's own value when the limits move), shown in the field's
    // form; typed text waiting to be taken is dropped.
    void SetValueWithinLimits(Extended NewValue);
    bool OutsideLimits(Extended Value) const;
    // Takes the typed text (shown in the field's form, OnChange when its number differs); false, with the
    // text left as typed, when the limits refuse it.
    bool TakeTypedValue();
    void RefuseTypedValue();
    // OnChange when the text's number differs from the value last reported.
    void ReportValueIfChanged();
    // Marks a held value beyond the limits, or takes the mark off.
    void UpdateHeldMark();

    bool FShowButton = true;
    bool FCheckMaxValue = false;
    bool FCheckMinValue = false;
    TMyCheckOptions FCheckOptions = AllMyCheckOptions;
    QString FDisplayFormat;
    bool FFocused = false;
    bool FLCheckMaxValue = true;
    bool FLCheckMinValue = true;
    TAlignment FAlignment = taLeftJustify;
    Extended FMinValue = 0;
    Extended FMaxValue = 0;
    Extended FOldValue = 0;
    Extended FIncrement = 1;
    Byte FDecimal = 2;
    bool FEditorEnabled = true;
    TValueType FValueType = vtInteger;
    TMySpinButton* FButton = nullptr;
    QWidget* FBtnWindow = nullptr;
    bool FArrowKeys = true;
    TMyUpDown* FUpDown = nullptr;
    bool FThousands = false;
    TFormatSettings FFormatSettings;
    // The text change under way comes from the user (typing, pasting, undo).
    bool FUserEdit = false;
    bool FTypedPending = false;
    // A refusal waits for the focus change that started it to end.
    bool FRefusalPending = false;
    // The text shows a value SetValue gave; beyond the checked limits, with the mark and the text colour it
    // replaced.
    bool FHeldValue = false;
    bool FHeldBeyondLimits = false;
    // The text says that there is no value (ShowNoValue).
    bool FNoValue = false;
    QColor FColorBeforeMark;
    // The typed text replaced a held value: a refusal shows it again as held.
    bool FTypedOverHeld = false;

protected:
    // The rules the reader of typed numbers reads the field's texts with: whole numbers for integers, the
    // field's own thousand separators, the type's range.
    TTypedNumberRules TypedRules(bool WholeNumber, bool ThousandsShown) const;

private:
    bool FTypeRangeSet = false;
    Extended FTypeLowest = 0;
    Extended FTypeHighest = 0;
    int FKeptInSingle = -1;
    // The texts are read without the float's check of the digits kept (a refusal tells the limits first).
    mutable bool FKeptUnchecked = false;
};

// The value kept as the text.
class TMyCustomSpinEdit : public TMyBaseSpinEdit
{
public:
    TMyCustomSpinEdit(TComponent* AOwner, QWidget* Parent);
    explicit TMyCustomSpinEdit(QWidget* Parent = nullptr);
    ~TMyCustomSpinEdit() override;

    // The number of a text as this field reads its own (its type, separators and type range); on an error Value
    // is untouched. What the field hands on as text reads back the same here.
    TTypedNumberError ReadNumberText(const QString& Text, Extended& Value) const;
    // The same, a decimal number rounded to the digits the field shows: what a field that shows the value it
    // holds again once it takes the text (a bound one) holds.
    TTypedNumberError ReadShownNumberText(const QString& Text, Extended& Value) const;

protected:
    TTypedNumberError ReadNumber(Extended& Value) const override;
    void WriteValueText(Extended Value) override;

private:
    // A decimal number as the field shows it: its display format, else its decimals.
    QString FloatValueText(Extended Value) const;
};

class TMySpinEdit : public TMyCustomSpinEdit
{
public:
    using TMyCustomSpinEdit::TMyCustomSpinEdit;
};

// A field on Qt's spin box whose typed text is read by the shared reader of typed numbers and is never cut to
// fit its limits. Qt's own field drops the key that takes the text past a limit, so 64 typed into a field of 0
// to 63 silently stays 6 (a valid value the user did not mean), and drops a separator its locale does not
// read, so "0,75" would be 75. Here the text stays as typed and is refused when the field would take it
// (Enter, leaving the field, or CheckTypedValue before the value is used) when it is no number (or no whole one
// in a field of whole numbers), could be read two ways, or lies outside the limits: the user is told why, with
// the field's caption ("Timeout time: Value must be between 1 and 5000"), and then the field shows again the value
// it holds, with the focus in it and its whole text selected for the user to type the correction over. No key is
// dropped as typed: a letter stays in the text and the text is refused whole. Typed text becomes the value only
// when it is taken, never key by key, so the first digits of a longer number never reach the value's users.
// Stepping and values set by code with setValue stay within the limits as in Qt's field; a value held elsewhere
// (the device's) is shown with ShowHeldValue, as it is.
template <class QtSpinBox>
class TTypedNumberSpinBox : public QtSpinBox
{
public:
    using TValue = std::conditional_t<std::is_same_v<QtSpinBox, QSpinBox>, int, double>;

    explicit TTypedNumberSpinBox(QWidget* Parent = nullptr);

    // Shows a value held elsewhere (the device's) as it is, also one beyond the field's limits that the user could
    // not type: Qt's range takes it in while the limits still test what the user types and steps, and the field
    // marks it (the text in red, a hint naming the field's range) for as long as it shows it beyond them. Leaving
    // the field untouched neither refuses nor cuts it; a value the user types or steps replaces it.
    void ShowHeldValue(TValue Value);
    // Shows "-", no number, for a value that is not known (never read); a value set or typed ends it.
    void ShowNoValue();
    bool ShowsNoValue() const { return FNoValue; }
    // Qt's setValue, which also ends a "-": the value set shows even when it is the number the field held under
    // the "-" or the field's signals are blocked (Qt reports neither). Call it on this type, not on Qt's.
    void setValue(TValue Value);
    // The limits the user's numbers are tested against: Qt's range, apart from a held value beyond it.
    TValue FieldMinimum() const { return Widened() ? FFieldMin : this->minimum(); }
    TValue FieldMaximum() const { return Widened() ? FFieldMax : this->maximum(); }
    // New limits; a held value shown stays as it is (marked when they leave it outside), a value of the user's
    // is cut to them as by Qt's setRange.
    void SetFieldRange(TValue Min, TValue Max);
    // The field shows a held value beyond its limits.
    bool ShowsValueBeyondLimits() const { return FHeldBeyondLimits; }
    // The hint of that mark: the field's range.
    QString BeyondLimitsHint() const;

    // The text is a number outside the limits: typed and not taken.
    bool TypedValueOutOfRange() const;
    // The message that refuses the text, naming the field; empty when the field may take it.
    QString TypedValueRefusal() const;
    // Takes the typed text as Enter does and answers true; a text the field cannot take is refused instead (the
    // message, then the value held shown again, selected, the focus in the field) and the answer is false.
    bool CheckTypedValue();
    // "Value must be between %0:g and %1:g" with the field's limits and caption.
    QString LimitsText() const;
    // The value is kept in a single-precision float (a device's): a typed number the float would keep as another
    // number at the field's decimals is refused. Off by default.
    void SetKeptInSingle(bool Value) { FKeptInSingle = Value; }

protected:
    QValidator::State validate(QString& Input, int& Pos) const override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void stepBy(int Steps) override;
    bool event(QEvent* Event) override;
    // "-" while the field shows no value: Qt writes the text anew from the value (when the field shows, for one).
    QString textFromValue(TValue Value) const override;
    // The number of a text of the field (prefix and suffix taken off).
    TTypedNumberError NumberOf(const QString& Text, Extended& Number) const;
    // The rules the field's texts are read with.
    TTypedNumberRules Rules() const;

private:
    // Qt's range is the one widened for a held value (not set since by Qt's own setters).
    bool Widened() const { return FWidened && this->minimum() == FWideMin && this->maximum() == FWideMax; }
    // The range back to the field's limits (the value in them already), quietly.
    void NarrowToFieldLimits();
    void UpdateHeldMark();
    bool OutsideFieldLimits(Extended Value) const { return Value < FieldMinimum() || Value > FieldMaximum(); }
    // After a refusal: the typed text goes, the value held (Qt's value, which never took it) shows again.
    void ShowHeldValueAgain();

    TTypedLimitsGuard FLimits;
    // Qt's range is wider than the field's limits, for a held value beyond them; the range it was widened to tells
    // a range set since by Qt's own setters.
    bool FWidened = false;
    TValue FFieldMin = 0;
    TValue FFieldMax = 0;
    TValue FWideMin = 0;
    TValue FWideMax = 0;
    // The value shown is a held one; ShowHeldValue is setting it.
    bool FHeld = false;
    bool FSettingHeld = false;
    bool FHeldBeyondLimits = false;
    QColor FColorBeforeMark;
    bool FKeptInSingle = false;
    bool FNoValue = false;
    // The user typed over a field that showed no value: a refusal of the text brings the "-" back.
    bool FTypedOverNoValue = false;
};

extern template class TTypedNumberSpinBox<QSpinBox>;
extern template class TTypedNumberSpinBox<QDoubleSpinBox>;

// Whole numbers.
class TMyRangeSpinBox : public TTypedNumberSpinBox<QSpinBox>
{
public:
    using TTypedNumberSpinBox<QSpinBox>::TTypedNumberSpinBox;

protected:
    int valueFromText(const QString& Text) const override;
};

// Floating-point numbers.
class TMyDoubleSpinBox : public TTypedNumberSpinBox<QDoubleSpinBox>
{
public:
    using TTypedNumberSpinBox<QDoubleSpinBox>::TTypedNumberSpinBox;

protected:
    double valueFromText(const QString& Text) const override;
};

// Takes the typed text of every number field in Root (as Enter would), before an action uses their values;
// false, with the first field that cannot take its text refused (its message shown, the user put back in it),
// when one cannot.
bool TakeTypedNumbers(QWidget* Root);
