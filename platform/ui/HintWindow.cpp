/*
 * Shows hint text in a frameless window and keeps one such window for the whole application.
 * CalcHintRect measures the text, ActivateHint places and shows the window, and Paint draws the
 * text inside the same margins. ShowApplicationHint runs these steps on a shared state record,
 * which also holds the hint's control and its hide timer. HideApplicationHint only hides the
 * window, so the next hint of the same class reuses it.
 */
#include "platform/ui/HintWindow.h"

#include "platform/ui/UITimers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

namespace {

// Pairs are replaced first: otherwise the "\r\n" in "a\r\nb" would become two line breaks.
QString DisplayText(const QString& Hint)
{
    QString text = Hint;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Measuring and painting share these flags, so that the text wraps in the window as it was
// measured.
constexpr int HintTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

} // namespace

THintWindow::THintWindow(TComponent* AOwner)
    : TControlEx<QWidget>(AOwner, nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    FFont.SetQFont(QApplication::font("QTipLabel"));
    FFont.SetColor(clInfoText);
    setFont(FFont.ToQFont());
    FFont.OnChange = [this](TObject*) {
        setFont(FFont.ToQFont());
        update();
    };
}

THintWindow::~THintWindow() = default;

void THintWindow::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    update();
}

void THintWindow::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    update();
}

QRect THintWindow::CalcHintRect(int MaxWidth, const QString& AHint, void*)
{
    const QFontMetrics metrics(FFont.ToQFont());
    // Word wrap needs some width, so 1 << 20 (1048576) pixels serves as no limit.
    const int limit = MaxWidth > 0 ? MaxWidth : 1 << 20;
    const QRect text = metrics.boundingRect(QRect(0, 0, limit, 0), HintTextFlags, DisplayText(AHint));
    // MaxWidth bounds the text, not the window: text measured at 100 x 15 gives 106 x 19.
    return QRect(0, 0, text.width() + 2 * TextMarginX, text.height() + 2 * TextMarginY);
}

void THintWindow::ActivateHint(const QRect& Rect, const QString& AHint)
{
    SetCaption(AHint);
    setGeometry(Rect);
    if (!isVisible())
        show();
    raise();
    update();
}

void THintWindow::ReleaseHandle()
{
    hide();
}

void THintWindow::paintEvent(QPaintEvent*)
{
    TCanvas canvas(this);
    Paint(canvas);
}

void THintWindow::Paint(TCanvas& Canvas)
{
    const QRect all = rect();
    Canvas.Brush().SetColor(FColor);
    Canvas.FillRect(all);
    // The frame comes after the fill, which would cover it.
    Canvas.Brush().SetColor(clWindowFrame);
    Canvas.FrameRect(all);
    Canvas.Font().Assign(&FFont);
    Canvas.DrawText(all.adjusted(TextMarginX, TextMarginY, -TextMarginX, -TextMarginY), DisplayText(FCaption),
                    HintTextFlags);
}

// ---------------------------------------------------------------------------------------------------------
namespace {

struct TApplicationHint
{
    TColor Color = clInfoBk;
    int HidePause = 2500;
    // Becomes null by itself when the window is destroyed elsewhere; ShowApplicationHint then
    // makes a new one.
    QPointer<THintWindow> Window;
    THintWindowClass Class = nullptr;
    QPointer<QWidget> Control;
    TUITimer* HideTimer = nullptr; // owned by the window
};

TApplicationHint& AppHint()
{
    static TApplicationHint hint;
    return hint;
}

} // namespace

TColor ApplicationHintColor()
{
    return AppHint().Color;
}

void SetApplicationHintColor(TColor Value)
{
    AppHint().Color = Value;
}

int ApplicationHintHidePause()
{
    return AppHint().HidePause;
}

void SetApplicationHintHidePause(int Value)
{
    // Negative values are stored as 0.
    AppHint().HidePause = Value < 0 ? 0 : Value;
}

void ShowApplicationHint(const THintInfo& Info)
{
    TApplicationHint& hint = AppHint();
    const THintWindowClass windowClass = Info.HintWindowClass ? Info.HintWindowClass : &HintWindowClassOf<THintWindow>;
    if (!hint.Window || hint.Class != windowClass) {
        if (hint.Window)
            Free(hint.Window.data());
        hint.Window = windowClass(nullptr);
        hint.Class = windowClass;
        // The old timer went with its window, so the pointer is cleared before the check below
        // could free it again.
        hint.HideTimer = nullptr;
    }
    THintWindow* window = hint.Window;
    // A new timer for every hint, so that it counts on the clock installed now.
    if (hint.HideTimer)
        Free(hint.HideTimer);
    hint.HideTimer = nullptr;
    // With a timeout of 0 or less no timer is made, and the hint stays until HideApplicationHint
    // is called.
    if (Info.HideTimeout > 0) {
        hint.HideTimer = Create<TUITimer>(window);
        hint.HideTimer->SetInterval(static_cast<Cardinal>(Info.HideTimeout));
        hint.HideTimer->OnTimer = [](TObject*) { HideApplicationHint(); };
    }
    window->SetColor(Info.HintColor);
    QRect r = window->CalcHintRect(Info.HintMaxWidth, Info.HintStr, Info.HintData);
    r.moveTopLeft(Info.HintPos);
    hint.Control = Info.HintControl;
    window->ActivateHint(r, Info.HintStr);
}

void HideApplicationHint()
{
    TApplicationHint& hint = AppHint();
    hint.Control = nullptr;
    // This may be running inside the timer's own OnTimer, so the timer is only stopped here; the
    // next ShowApplicationHint frees it.
    if (hint.HideTimer)
        hint.HideTimer->SetEnabled(false);
    if (hint.Window)
        hint.Window->ReleaseHandle();
}

THintWindow* ApplicationHintWindow()
{
    const TApplicationHint& hint = AppHint();
    // A hidden window still exists, so visibility decides whether a hint is showing.
    return hint.Window && hint.Window->isVisible() ? hint.Window.data() : nullptr;
}

QWidget* ApplicationHintControl()
{
    return ApplicationHintWindow() ? AppHint().Control.data() : nullptr;
}
