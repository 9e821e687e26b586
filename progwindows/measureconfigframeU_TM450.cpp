/*
 * Builds the form for four tank distances beside a tank picture and passes the user's edits on as
 * parameters 5 to 8. The constructor lays out both columns and installs the change handlers last.
 * An edit runs through its OnChange handler to DoChangeParamValue, while the Set methods write the
 * same fields under a THold. The tank height has a second path, DoTankHeightChanged, taken both by
 * its handler and by SetTankHeight. The picture's captions are child labels placed by pixel, and
 * placed again when their text changes.
 */
#include "progwindows/measureconfigframeU_TM450.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// A caption that reads from bottom to top, beside a vertical dimension line of the diagram.
class TVerticalCaption : public QLabel
{
public:
    // It draws its text itself, across its whole height: the room the labels keep above their line would only shift it.
    explicit TVerticalCaption(QWidget* Parent) : QLabel(Parent) { setProperty("drawsItsText", true); }
    // QLabel measures the text as if it lay flat, then width and height change places: a text of
    // 80 x 14 asks for 14 x 80. The constructor resizes each caption to this hint, so without the
    // swap the turned text would be cut off.
    QSize sizeHint() const override { return QLabel::sizeHint().transposed(); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().transposed(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With the origin moved to the bottom left corner and the axes turned by -90 degrees, x
        // runs up and y runs right, hence the rectangle of height by width. In a label 14 wide and
        // 80 high, (0, 0) lands on (0, 80) and (80, 0) on (0, 0).
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// Where the captions stand on the tank picture (its pixels): horizontal captions start at Left and are
// centred on Middle; vertical ones are centred on both.
struct TDiagramCaption
{
    const char* Name;
    bool Vertical;
    int Left;
    int Middle;
};

constexpr TDiagramCaption DiagramCaptions[] = {
    {"DetectionDelayCaption", false, 224, 49}, {"DeadZoneCaption", false, 224, 74},
    {"CurrentOutputCaption", false, 224, 187}, {"ProbeLengthCaption", true, 157, 155},
    {"TrueTankHeightCaption", true, 34, 165},
};

} // namespace

TMeasureConfigFrame_TM450::TMeasureConfigFrame_TM450(TComponent* AOwner, QWidget* Parent)
    : TMeasureConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureConfigFrame_TM450"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left);
    outer->addLayout(right);
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    QGroupBox* diagram = Group(left, QStringLiteral("DiagramGroupBox"), texts, QT_TR_NOOP("Diagram"));
    FDiagramImage = Label(diagram, QString(), QStringLiteral("DiagramImage"));
    // The caption places are pixels of the picture, so the picture must start in the label's top
    // left corner even when the layout makes the label larger.
    FDiagramImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LoadBitmapResourceToImage(FDiagramImage, QStringLiteral("TM450TartalyKep"));
    GridOf(diagram)->addWidget(FDiagramImage, 0, 0);
    const char* const sources[] = {QT_TR_NOOP("Detection delay"), QT_TR_NOOP("Dead zone"), QT_TR_NOOP("Current output"),
                                   QT_TR_NOOP("Probe length"), QT_TR_NOOP("True tank height")};
    // This compares the counts only. Texts and places are paired by index, so a change of order in
    // one list has to be made in the other too.
    static_assert(std::size(DiagramCaptions) == std::size(sources), "one place per caption");
    // A caption is sized to its text and centred on its place again whenever its text changes (a switch of
    // the language), and the picture keeps room for the longest.
    const auto place = [this](QLabel* Caption, const TDiagramCaption& Place, const QString& Text) {
        // Text first, then size, then place, because the place is worked out from the new width
        // and height. A vertical caption of 14 x 80 at (157, 155) goes to (157 - 7, 155 - 40) =
        // (150, 115).
        Caption->setText(Text);
        Caption->resize(Caption->sizeHint());
        const QPoint at = Place.Vertical
                              ? QPoint(Place.Left - Caption->width() / 2, Place.Middle - Caption->height() / 2)
                              : QPoint(Place.Left, Place.Middle - Caption->height() / 2);
        Caption->move(at);
        // expandedTo takes the larger of each dimension, so the room only grows: a shorter text
        // after a language switch does not shrink the picture again.
        FDiagramImage->setMinimumSize(
            FDiagramImage->minimumSize().expandedTo(QSize(at.x() + Caption->width(), at.y() + Caption->height())));
    };
    // Has to come before the captions are placed, since each placing extends the minimum size
    // found here.
    FDiagramImage->setMinimumSize(FDiagramImage->pixmap().size());
    for (size_t i = 0; i < std::size(sources); ++i) {
        const TDiagramCaption& where = DiagramCaptions[i];
        QLabel* caption = where.Vertical ? new TVerticalCaption(FDiagramImage) : new QLabel(FDiagramImage);
        caption->setObjectName(QString::fromLatin1(where.Name));
        // The callback outlives this loop. It may hold a reference to the place because
        // DiagramCaptions is static; the lambda and the label pointer are copied, since those
        // variables end with the constructor or the loop pass.
        texts.SetWith(caption, "text", sources[i],
                      [place, caption, &where](const QString& Text) { place(caption, where, Text); });
    }
    QGroupBox* distances =
        Group(right, QStringLiteral("MeasuringDistancesGroupBox"), texts, QT_TR_NOOP("Measuring distances"));
    QGridLayout* grid = GridOf(distances);
    const auto spin = [this, distances](const QString& Name, Single Max) {
        TMySpinEdit* edit = Spin(this, distances, Name, 3);
        edit->SetMinValue(0);
        edit->SetMaxValue(Max);
        edit->SetCheckMinValue(true);
        edit->SetCheckMaxValue(true);
        return edit;
    };
    FTankHeight = spin(QStringLiteral("TankHeight_SpinEdit"), 60000);
    FProbeLength = spin(QStringLiteral("ProbeLength_SpinEdit"), 27000);
    FDeadZone = spin(QStringLiteral("MinimalisMeresiTavolsagSpinEdit"), 60000);
    FNearBlocking = spin(QStringLiteral("KozeliBlokkolasSpinEdit"), 60000);
    texts.Set(FNearBlocking, &QWidget::setToolTip, QT_TR_NOOP("Detection delay"));
    // Captions, fields and unit labels share the index i, which is also the grid row.
    const char* const captions[] = {QT_TR_NOOP("Tank height:"), QT_TR_NOOP("Probe length:"), QT_TR_NOOP("Dead zone:"),
                                    QT_TR_NOOP("Detection delay:")};
    const std::array<TMySpinEdit*, 4> fields = {FTankHeight, FProbeLength, FDeadZone, FNearBlocking};
    for (int i = 0; i < 4; ++i) {
        QLabel* unit = UnitLabel(distances, QStringLiteral("UnitLabel%1").arg(i));
        FUnitLabels << unit;
        Row(grid, i, Label(distances, texts, captions[i]), fields[size_t(i)], unit);
    }
    left->addStretch(1);
    right->addStretch(1);

    // The height is announced before parameter 5 is reported. While FEventChangeDisabled is set,
    // neither happens.
    FTankHeight->OnChange = [this](TObject*) {
        if (FEventChangeDisabled)
            return;
        DoTankHeightChanged(Single(FTankHeight->Value()));
        DoChangeParamValue(5, 0, Single(FTankHeight->Value()));
    };
    // Moves the detection delay's upper limit before reporting: a dead zone edited to 500 lets the
    // delay go up to 500.
    FDeadZone->OnChange = [this](TObject*) {
        if (FEventChangeDisabled)
            return;
        FNearBlocking->SetMaxValue(FDeadZone->Value());
        DoChangeParamValue(6, 0, Single(FDeadZone->Value()));
    };
    FProbeLength->OnChange = [this](TObject*) { DoChangeParamValue(7, 0, Single(FProbeLength->Value())); };
    FNearBlocking->OnChange = [this](TObject*) { DoChangeParamValue(8, 0, Single(FNearBlocking->Value())); };
}

// Only the texts beside the fields change; the numbers and their limits are not converted here.
void TMeasureConfigFrame_TM450::MertekegysegChanged(const QString& Value)
{
    for (QLabel* unit : FUnitLabels)
        unit->setText(Value);
}

void TMeasureConfigFrame_TM450::DoTankHeightChanged(Single Value)
{
    // Calling an empty std::function throws, so a frame without a listener must be caught here.
    if (OnTankHeightChanged)
        OnTankHeightChanged(this, Value);
}

Single TMeasureConfigFrame_TM450::TankHeight() const
{
    return Single(FTankHeight->Value());
}

void TMeasureConfigFrame_TM450::SetTankHeight(Single Value)
{
    // The field's own handler does nothing while events are disabled, which is why the setter
    // makes the announcement itself.
    THold hold(this);
    FTankHeight->SetValue(Value);
    // The window's 20 mA limit follows the tank height however it was set.
    DoTankHeightChanged(Value);
}

Single TMeasureConfigFrame_TM450::ProbeLength() const
{
    return Single(FProbeLength->Value());
}

void TMeasureConfigFrame_TM450::SetProbeLength(Single Value)
{
    THold hold(this);
    FProbeLength->SetValue(Value);
}

Single TMeasureConfigFrame_TM450::DeadZone() const
{
    return Single(FDeadZone->Value());
}

void TMeasureConfigFrame_TM450::SetDeadZone(Single Value)
{
    THold hold(this);
    FDeadZone->SetValue(Value);
}

Single TMeasureConfigFrame_TM450::NearBlocking() const
{
    return Single(FNearBlocking->Value());
}

void TMeasureConfigFrame_TM450::SetNearBlocking(Single Value)
{
    THold hold(this);
    FNearBlocking->SetValue(Value);
}
