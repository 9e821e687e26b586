// The drop-down list for coded choices. Each item is one line "Caption=Value": the user sees the caption,
// the program reads and writes the value (a device or protocol code). A value may list several codes
// separated by CaptionValueMultiValueSeparator ("Auto=0;1;2"); the first is the item's code, and any of
// them selects it.
//
// The list is owner-drawn and never editable. Beside the caption/value interface it offers a grey
// placeholder text while nothing is selected (EmptyValue), a read-only mode, a hint per item in the open
// list (ItemsHints), a switch for the mouse wheel and a width of the open list.
//
// Events: OnCaptionValueChanged after every CaptionValue write that got past its checks, followed by
// OnChange when ChangedEventOnAfterCaptionValueChanged is on. A user's own choice fires OnSelect (OnChange
// when OnSelect is not assigned), and only when the choice changed the selection.
#pragma once

#include "controls/MyStdCtrls.h"
#include "platform/SysUtils.h"

class QItemSelectionModel;
class THintWindow;
class TCanvas;

enum TByBaseComboBoxMeasureStyle { cmsStandard, cmsAfterCreate, cmsBeforeDraw };

enum TOwnerDrawStateFlag : unsigned {
    odSelected = 1u << 0,
    odGrayed = 1u << 1,
    odDisabled = 1u << 2,
    odChecked = 1u << 3,
    odFocused = 1u << 4,
    odComboBoxEdit = 1u << 12,
};
using TOwnerDrawState = unsigned;

// Index -1 is the closed control without a selection. The canvas comes with the brush and font colours of
// the state set.
using TDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas& Canvas, int Index, const QRect& Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TObject* Sender, int Index, int& Height)>;

class TMyBaseCustomComboBox : public TMyCustomComboBoxEx
{
public:
    TMyBaseCustomComboBox(TComponent* AOwner, QWidget* Parent);
    explicit TMyBaseCustomComboBox(QWidget* Parent = nullptr);
    ~TMyBaseCustomComboBox() override;

    // The item lines. Adding items never selects one by itself.
    QStringList Items() const;
    void SetItems(const QStringList& Value);
    void AddItem(const QString& Line);
    void ClearItems();
    int ItemCount() const { return count(); }
    // -1: nothing selected. Setting it fires no event.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Value);

    // The selected line; empty while the placeholder shows. Writing selects the line that equals the text
    // (an empty text selects nothing; an unknown one changes nothing).
    QString Text() const { return GetText(); }
    virtual QString GetText() const;
    virtual void SetText(const QString& Value);

    // The parts of a line: before and after the first separator (both empty without a separator).
    QString ItemCaption(int Index) const;
    QString ItemValue(int Index) const;
    // What the list shows of the line: the caption in caption/value mode (the whole line when its caption
    // is empty), the whole line otherwise.
    QString ItemDisplayText(int Index) const;

    bool CaptionValueMode() const { return FCaptionValueMode; }
    void SetCaptionValueMode(bool Value);
    // Default '='.
    QChar CaptionValueSeparator() const { return FCaptionValueSeparator; }
    void SetCaptionValueSeparator(QChar Value);
    // Default ";".
    QString CaptionValueMultiValueSeparator() const { return FCaptionValueMultiValueSeparator; }
    void SetCaptionValueMultiValueSeparator(const QString& Value);

    // The selected item's code: its value up to the multi-value separator; empty outside caption/value mode
    // or without a selection.
    QString CaptionValue() const;
    // Selects the first item that carries the code (an empty code selects nothing; an unknown code keeps
    // the selection) and notifies. Nothing happens outside caption/value mode, with an empty list, or when
    // the code equals the current one.
    void SetCaptionValue(const QString& Value);
    // The code as a number; -1 when there is none or it is not a number (or, for the integer, is beyond the
    // 32-bit range). The integer is truncated toward zero.
    double CaptionValueInFloat() const;
    void SetCaptionValueInFloat(double Value);
    Integer CaptionValueInInteger() const;
    void SetCaptionValueInInteger(Integer Value);

    // The text; in caption/value mode up to the separator. Writing selects by caption in that mode (an
    // empty caption clears a selection) and sets the text outside it; no event.
    QString Caption() const;
    void SetCaption(const QString& Value);

    // Default true.
    bool ChangedEventOnAfterCaptionValueChanged() const { return FChangedEventOnAfterCaptionValueChanged; }
    void SetChangedEventOnAfterCaptionValueChanged(bool Value) { FChangedEventOnAfterCaptionValueChanged = Value; }

    // Hint i belongs to item i.
    QStringList ItemsHints() const { return FHintListItems; }
    void SetItemsHints(const QStringList& Value) { FHintListItems = Value; }
    bool ShowItemHint() const { return FShowItemHint; }
    void SetShowItemHint(bool Value);
    // The window that shows the item hints.
    THintWindow* ItemHintWindow() const { return FHintWin; }

    // Default true.
    bool UseMouseWheelOn() const { return FUseMouseWheelOn; }
    void SetUseMouseWheelOn(bool Value) { FUseMouseWheelOn = Value; }
    // The user cannot change the selection: keys, wheel and clicks only focus the control.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);

    // Placeholder text while nothing is selected and the control has no focus.
    QString EmptyValue() const { return FEmptyValue; }
    void SetEmptyValue(const QString& Value);
    // Default clGrayText.
    TColor EmptyFontColor() const { return FEmptyFontColor; }
    void SetEmptyFontColor(TColor Value);
    // The placeholder shows now.
    bool IsEmptyValue() const { return FIsEmptyValue; }
    // The colour of the control's text, default clWindowText; clGrayText-like while the placeholder shows.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);

    // Width of the open list; 0 = as wide as the control.
    int DropDownWidth() const { return FDropDownWidth; }
    void SetDropDownWidth(int Value);
    bool Flat() const { return !hasFrame(); }
    void SetFlat(bool Value) { setFrame(!Value); }
    TByBaseComboBoxMeasureStyle MeasureStyle() const { return FMeasureStyle; }
    void SetMeasureStyle(TByBaseComboBoxMeasureStyle Value);
    // Height of the items in the open list; 0 = the font's.
    int ItemHeight() const { return FLastSetItemHeight; }
    void SetItemHeight(int Value);

    // The list is open.
    bool DroppedDown() const { return FDroppedDown; }
    // The item under the focus of the open list, -1 while the list is closed, and its whole value.
    int DropDownFocusedItemItemIndex() const;
    QString DropDownFocusedItemCaptionValue() const;
    double DropDownFocusedItemCaptionValueInFloat() const;
    Integer DropDownFocusedItemCaptionValueInInteger() const;

    // The number format of the numeric codes; default the user's.
    const TFormatSettings& FormatSettings() const { return FFormatSettings; }
    void SetFormatSettings(const TFormatSettings& Value) { FFormatSettings = Value; }

    void showPopup() override;
    void hidePopup() override;

    TNotifyEvent OnCaptionValueChanged;
    TNotifyEvent OnDropDownFocusedItemChanged;
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    virtual void DoCaptionValueChanged();
    virtual void DoDropDownFocusedItemChanged();
    virtual void HideEmptyValue();
    virtual void ShowEmptyValue();
    virtual void MeasureItemHeight(int Index, int& Height);
    virtual void Change();
    virtual void Select();
    // Draws item Index (-1: the closed control without a selection) into the rectangle.
    virtual void DrawItem(TCanvas& Canvas, int Index, const QRect& Rect, TOwnerDrawState State);

    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TItemDelegate;
    friend class TItemDelegate;

    // Runs a change of the selection that is the program's, not the user's.
    template <class F>
    void InternalChange(F&& Change);
    void CurrentIndexChanged(int Index);
    void Activated();
    void SetDropDownFocusedItem(int Index);
    void PrepareCanvas(TCanvas& Canvas, TOwnerDrawState State) const;
    void ListMouseMove(const QPoint& Pos);
    void HideItemHint();
    void PopupClosed();
    QString ValueCode(const QString& Value) const;
    static double NumberOf(const QString& Text, const TFormatSettings& FS);
    static Integer IntegerOf(double Value);

    bool FCaptionValueMode = false;
    QChar FCaptionValueSeparator = QLatin1Char('=');
    QString FCaptionValueMultiValueSeparator = QStringLiteral(";");
    bool FChangedEventOnAfterCaptionValueChanged = true;
    int FDropDownFocusedItemItemIndex = -1;
    bool FUseMouseWheelOn = true;
    bool FReadOnly = false;
    TByBaseComboBoxMeasureStyle FMeasureStyle = cmsStandard;
    int FLastSetItemHeight = 0;
    QString FEmptyValue;
    bool FIsEmptyValue = false;
    TColor FEmptyFontColor = clGrayText;
    TColor FOldFontColor = clWindowText;
    TColor FFontColor = clWindowText;
    int FDropDownWidth = 0;
    THintWindow* FHintWin = nullptr;
    QStringList FHintListItems;
    bool FShowItemHint = false;
    TFormatSettings FFormatSettings;

    bool FDroppedDown = false;
    int FInternalChange = 0;
    bool FUserIndexChanged = false;
    QObject* FWatchedViewport = nullptr;
    QObject* FWatchedContainer = nullptr;
    QMetaObject::Connection FCurrentConnection;
};

class TMyBaseComboBox : public TMyBaseCustomComboBox
{
public:
    using TMyBaseCustomComboBox::TMyBaseCustomComboBox;
};
