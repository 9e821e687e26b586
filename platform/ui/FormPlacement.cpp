/*
 * Stores a window's place in a section of an ini file and brings it back so that it fits the
 * screens present now. What is stored is the frame's corner together with the inner size, the same
 * pair that QWidget's move() and resize() take. Restoring reads and checks the whole record before
 * it touches the window, then fits the frame into a work area and maximises last. KeepOnScreen
 * does the same fitting for a window already shown, whose frame can be measured.
 */
#include "platform/ui/FormPlacement.h"

#include "platform/IniFiles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

const char* const TFormPlacementStorage::LeftKey = "Left";
const char* const TFormPlacementStorage::TopKey = "Top";
const char* const TFormPlacementStorage::WidthKey = "Width";
const char* const TFormPlacementStorage::HeightKey = "Height";
const char* const TFormPlacementStorage::MaximizedKey = "Maximized";

namespace {
// Beyond these a value is not a place on any desktop but damage.
constexpr int MaxCoordinate = 1000000;
constexpr int MaxSize = 1000000;

// The work area the rectangle overlaps most; the primary screen's when it overlaps none.
QRect WorkAreaFor(const QRect& Rect)
{
    QRect best;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect common = area.intersected(Rect);
        const qint64 size = qint64(common.width()) * common.height();
        // The strict comparison lets the first screen in the list win when two overlap equally.
        if (!common.isEmpty() && size > bestArea) {
            best = area;
            bestArea = size;
        }
    }
    if (best.isValid())
        return best;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no screen at all the answer is an invalid rectangle, which FitIntoWorkArea takes as
    // "leave the place as it is".
    return primary ? primary->availableGeometry() : QRect();
}

// How much larger the frame is than the inner size (nothing while the window has no frame yet).
QSize FrameExtra(const QWidget* Form)
{
    return Form->frameGeometry().size() - Form->geometry().size();
}

// Inner: the frame's corner and the inner size. Answers the frame's rectangle moved, and cut where needed,
// into the work area the rectangle overlaps most.
QRect FitIntoWorkArea(const QRect& Inner, const QSize& FrameExtra)
{
    QRect outer(Inner.topLeft(), Inner.size() + FrameExtra);
    const QRect area = WorkAreaFor(outer);
    if (!area.isValid())
        return outer;
    // The lower bound leaves at least one pixel inside the frame. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    outer.setWidth(std::clamp(outer.width(), FrameExtra.width() + 1, std::max(area.width(), FrameExtra.width() + 1)));
    outer.setHeight(
        std::clamp(outer.height(), FrameExtra.height() + 1, std::max(area.height(), FrameExtra.height() + 1)));
    // In a work area of 1920 by 1040 at 0,0, a frame of 2008 by 530 at 100,700 is first cut to
    // 1920 wide, then moved to 0,510. The size must be cut before this, as the limits depend on
    // it. A frame still larger than the area lines up with its left and top edges. The + 1 is
    // there because right() and bottom() name the last pixel inside.
    outer.moveLeft(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1)));
    return outer;
}
} // namespace

TFormPlacementStorage::TFormPlacementStorage(QString FileName, QString StoragePath)
    : FFileName(std::move(FileName)), FStoragePath(std::move(StoragePath))
{
}

QString TFormPlacementStorage::Section() const
{
    QString section = FStoragePath;
    // Trailing backslashes are dropped, so "Forms\Main\" and "Forms\Main" name one section. A path
    // of nothing but backslashes becomes empty, and saving and restoring then refuse it.
    while (section.endsWith(QLatin1Char('\\')))
        section.chop(1);
    return section;
}

// Takes the words in any case and with blanks around them. Any other text, the empty one included,
// answers false and leaves Value as it was.
bool TFormPlacementStorage::ReadBoolWord(const QString& Text, bool& Value)
{
    const QString word = Text.trimmed().toUpper();
    if (word == QStringLiteral("TRUE") || word == QStringLiteral("YES") || word == QStringLiteral("Y")) {
        Value = true;
        return true;
    }
    if (word == QStringLiteral("FALSE") || word == QStringLiteral("NO") || word == QStringLiteral("N")) {
        Value = false;
        return true;
    }
    return false;
}

bool TFormPlacementStorage::SavePlacement(const QWidget* Form) const
{
    if (!Form || FFileName.isEmpty() || Section().isEmpty())
        return false;
    const bool maximized = Form->isMaximized();
    // A maximised window is stored at the place it returns to.
    QRect inner = Form->geometry();
    if ((maximized || Form->isMinimized()) && Form->normalGeometry().isValid())
        inner = Form->normalGeometry();
    // geometry() leaves the frame out, so this is the thickness of the left border and the title
    // bar: inner corner 108,130 with frame corner 100,100 gives 8,30. Taking it off the inner
    // corner yields the frame's corner, which move() expects on restoring.
    const QPoint frameOffset = Form->geometry().topLeft() - Form->frameGeometry().topLeft();
    const QPoint corner = inner.topLeft() - frameOffset;
    const QString section = Section();
    TMemIniFile ini(FFileName);
    ini.WriteInteger(section, QString::fromLatin1(LeftKey), corner.x());
    ini.WriteInteger(section, QString::fromLatin1(TopKey), corner.y());
    ini.WriteInteger(section, QString::fromLatin1(WidthKey), inner.width());
    ini.WriteInteger(section, QString::fromLatin1(HeightKey), inner.height());
    ini.WriteString(section, QString::fromLatin1(MaximizedKey),
                    maximized ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    return ini.UpdateFile();
}

TFormPlacementResult TFormPlacementStorage::RestorePlacement(QWidget* Form) const
{
    if (!Form || FFileName.isEmpty() || Section().isEmpty() || !QFileInfo::exists(FFileName))
        return fprNotStored;
    const QString section = Section();
    const TMemIniFile ini(FFileName);
    const char* const keys[] = {LeftKey, TopKey, WidthKey, HeightKey, MaximizedKey};
    // A section with none of the keys was never written and counts as not stored; one with some of
    // them goes on and is reported as damaged below.
    if (std::none_of(std::begin(keys), std::end(keys),
                     [&](const char* key) { return ini.ValueExists(section, QString::fromLatin1(key)); }))
        return fprNotStored;

    // Gives no value for a missing key, text that is not a whole number, or a number out of range,
    // so a missing entry is not mistaken for 0.
    auto number = [&](const char* key, int low, int high) -> std::optional<int> {
        bool ok = false;
        const int value = ini.ReadString(section, QString::fromLatin1(key), QString()).trimmed().toInt(&ok);
        if (!ok || value < low || value > high)
            return std::nullopt;
        return value;
    };
    // Coordinates may be negative, as a screen can lie left of or above the primary one; sizes
    // start at 1.
    const std::optional<int> left = number(LeftKey, -MaxCoordinate, MaxCoordinate);
    const std::optional<int> top = number(TopKey, -MaxCoordinate, MaxCoordinate);
    const std::optional<int> width = number(WidthKey, 1, MaxSize);
    const std::optional<int> height = number(HeightKey, 1, MaxSize);
    bool maximized = false;
    // One bad entry rejects the whole record, and the window has not been changed yet.
    if (!left || !top || !width || !height
        || !ReadBoolWord(ini.ReadString(section, QString::fromLatin1(MaximizedKey), QString()), maximized))
        return fprDamaged;

    // The window leaves the maximised or minimised state first, so that the size and place set
    // next are those of its normal state.
    Form->setWindowState(Form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    const QRect outer = FitIntoWorkArea(QRect(*left, *top, *width, *height), FrameExtra(Form));
    // The fitted rectangle includes the frame while resize() takes the inner size, so the frame's
    // share comes off again.
    Form->resize(outer.size() - FrameExtra(Form));
    Form->move(outer.topLeft());
    // Does nothing while the window is hidden. A window restored before its first show has been
    // fitted without a frame, so its frame is counted in only by a call made once it is visible.
    KeepOnScreen(Form);
    // Comes last, so that the place just set is the one the window returns to from maximised.
    if (maximized)
        Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
    return fprRestored;
}

void TFormPlacementStorage::KeepOnScreen(QWidget* Form)
{
    // A maximised, minimised or full-screen window has its place from that state, and a hidden one
    // may have no frame to measure yet.
    if (!Form || !Form->isVisible() || Form->isMaximized() || Form->isMinimized() || Form->isFullScreen())
        return;
    const QSize extra = FrameExtra(Form);
    // pos() is the frame's corner and size() the inner size, the mixed pair FitIntoWorkArea
    // expects.
    const QRect outer = FitIntoWorkArea(QRect(Form->pos(), Form->size()), extra);
    // A window that already fits is not resized or moved.
    if (outer == Form->frameGeometry())
        return;
    Form->resize(outer.size() - extra);
    Form->move(outer.topLeft());
}
