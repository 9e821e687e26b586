/*
 * Builds the configuration pages of the Y320 window from controls that are each tied to a
 * parameter number and, where the parameter is split, to one of its digits. The page constructors
 * call the Add helpers of the common base, which create a control, bind it and record it in a
 * list. The parameter holder arrives later and is passed along that list, so a page works only
 * after both steps. Translated texts are registered while building and set again when the language
 * changes, after which the column widths are measured anew. The relay and flume pages also choose
 * a picture from the current values of their controls.
 */
#include "progwindows/Y320ConfigFrames.h"

#include "controls/CompPHSettings.h"
#include "controls/MyBaseControlForDTM.h"
#include "controls/MyBoundLabel.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MyPHComboBox.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/ui/BitmapResources.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

constexpr int RowHeight = 26;
// The starting width of a caption column. FitComboWidths raises it when a caption needs more and
// does not lower it again.
constexpr int CaptionWidth = 250;
// A drop-down is never narrower than this; beside its longest entry it needs room for the arrow and frame.
constexpr int MinComboWidth = 100;
constexpr int ComboChrome = 40;

// Digits 1 to 4 are cast straight to the enumeration, so its digit members must keep those values.
// Anything else, normally 0, means the parameter is one whole number, as with the zero-level
// distance in parameter 4.
TParamDigitSType DigitOf(Integer aDigit)
{
    return aDigit >= 1 && aDigit <= 4 ? static_cast<TParamDigitSType>(aDigit) : pdst_NotSegmented;
}

// The settings shared by all rows and combos of the Y320 pages. A control that needs something
// different is changed after its Add call has returned, as the flow units and the pulse constant
// unit are.
void Bind(TCompPHSettings* aSettings, Integer aParam, Integer aDigit)
{
    aSettings->SetParameterNumberID(aParam);
    aSettings->SetParameterDigit(DigitOf(aDigit));
    aSettings->SetCheckUserSecurityLevel(true);
    aSettings->SetCheckVersionCInfo(true);
}

// Registers the text instead of setting it once, so that a language change reaches the label. The
// caller still has to put the label into a layout.
QLabel* Notice(QWidget* aParent, TTranslatedTexts& aTexts, const char* aText)
{
    auto* label = new QLabel(aParent);
    aTexts.Set(label, &QLabel::setText, aText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// =========================================================================================================
TY320BoundFrame::TY320BoundFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent) {}

// A control that is not recorded here receives no parameter holder and no width fitting, and
// ControlOf cannot find it.
void TY320BoundFrame::Remember(QWidget* aControl, Integer aParam, Integer aDigit)
{
    FControls.push_back({aParam, aDigit, aControl});
}

// Compares the digit exactly as it was given to the Add call, not as DigitOf converts it. On the
// measuring page (4, 0) finds the zero-level distance, while (2, 0) finds nothing because
// parameter 2 is recorded digit by digit. With duplicates the first one recorded wins.
QWidget* TY320BoundFrame::ControlOf(Integer aParam, Integer aDigit) const
{
    for (const TBoundControl& bound : FControls)
        if (bound.Param == aParam && bound.Digit == aDigit)
            return bound.Control;
    return nullptr;
}

void TY320BoundFrame::SetParameterHolder(TParameterHolderV3* Value)
{
    FParameterHolder = Value;
    // The captioned rows and the bare combos have no common class that takes a holder, hence the
    // two casts. A new kind of control needs its own branch here, or it is passed over silently.
    for (const TBoundControl& bound : FControls) {
        if (auto* row = dynamic_cast<TMyBaseControlWithPHForDTM*>(bound.Control))
            row->SetParameterHolder(Value);
        else if (auto* combo = dynamic_cast<TPHCustomComboBox*>(bound.Control))
            combo->SetParameterHolder(Value);
    }
    // Comes after the loop because a list that uses value names can get its entries through the
    // holder, and the widths depend on those entries.
    FitComboWidths();
}

// Works in two passes over the recorded controls: the first finds the widest caption, the second
// applies it and sizes each drop-down to its longest entry. It can be called any number of times,
// and is called whenever texts, fonts or lists may have changed.
void TY320BoundFrame::FitComboWidths()
{
    // A caption longer than its column widens the column of every row of the frame, which stay aligned.
    int column = 0;
    // The widest caption must be known before the first row is touched, otherwise the rows ahead
    // of it would keep a narrower column. The 8 pixels added keep the text off the value beside
    // it.
    for (const TBoundControl& bound : FControls)
        if (auto* any = dynamic_cast<TMyBaseControlForDTM*>(bound.Control))
            column = std::max(column, QFontMetrics(any->CaptionLabel()->font())
                                              .horizontalAdvance(any->CaptionLabel()->Caption()) + 8);
    for (const TBoundControl& bound : FControls) {
        if (auto* any = dynamic_cast<TMyBaseControlForDTM*>(bound.Control)) {
            // The comparison is with the measured text, not with the other rows' columns. A column
            // made narrow on purpose, such as the 110 of the flume row, therefore stays narrow
            // until some caption of the page needs more.
            if (any->CaptionLabel()->width() < column) {
                any->CaptionLabel()->SetWidth(column);
                any->Invalidate();
            }
        }
        // Spin rows and the bare combos of AddCombo end here; only captioned drop-downs are
        // resized.
        auto* row = dynamic_cast<TMyPHComboBoxForDTM*>(bound.Control);
        if (!row)
            continue;
        TValueComboBox* combo = row->ValueComboBox();
        const QFontMetrics metrics(combo->font());
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(combo->ItemDisplayText(i)));
        // A longest entry of 50 pixels gives 90 and is raised to 100; one of 180 gives 220. Unlike
        // the caption column, this width also shrinks when the entries become shorter.
        const int width = std::max(MinComboWidth, widest + ComboChrome);
        // An unchanged width needs no new layout of the row, and the minimum width set for it
        // earlier still holds.
        if (width == combo->width())
            continue;
        combo->resize(width, combo->height());
        row->Invalidate();
        // The row asks for the room its parts take, so that a narrow page scrolls rather than cuts.
        row->setMinimumWidth(combo->x() + width + row->UnitLabel()->width() + 2 * row->UnitLabel()->Space() + 4);
    }
}

// Style and inherited fonts may settle only when the widget is about to be shown, so widths
// measured during construction can be out of date by now.
void TY320BoundFrame::showEvent(QShowEvent* Event)
{
    FitComboWidths();
    TFrame::showEvent(Event);
}

void TY320BoundFrame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    // Qt sends this event for many reasons, such as a new font or style, and only a language
    // change matters here. A frame that has registered no text has no table to translate.
    if (Event->type() != QEvent::LanguageChange || !FTexts)
        return;
    FTexts->Retranslate();
    // The new captions must already be in place, since their lengths decide the column.
    FitComboWidths();
}

// Creates the text table on first use. metaObject() is virtual, so a call from a page's
// constructor yields that page's class name; a call from the constructor of TY320BoundFrame would
// yield the base name and fix it for the life of the frame.
TTranslatedTexts& TY320BoundFrame::Texts()
{
    if (!FTexts)
        FTexts = std::make_unique<TTranslatedTexts>(metaObject()->className());
    return *FTexts;
}

// Reaches the controls recorded so far, so it belongs after the page's constructor. Bare combos
// that are no TMyBaseControlForDTM are skipped.
void TY320BoundFrame::SetStateImageList(TMyImageList* Value)
{
    for (const TBoundControl& bound : FControls)
        if (auto* row = dynamic_cast<TMyBaseControlForDTM*>(bound.Control))
            row->SetStateImageList(Value);
}

// The group always comes with a vertical box layout, which is what lets the callers cast its
// layout() to QBoxLayout. A null title leaves the box untitled and registers nothing for
// translation.
QGroupBox* TY320BoundFrame::AddGroup(QBoxLayout* aLayout, const QString& aName, const char* aTitle)
{
    auto* group = new QGroupBox(this);
    if (aTitle)
        Texts().Set(group, &QGroupBox::setTitle, aTitle);
    group->setObjectName(aName);
    new QVBoxLayout(group);
    aLayout->addWidget(group);
    return group;
}

// Creates a captioned drop-down for one parameter digit. With aUseNames the passed list is
// ignored; without it the entries have the form "text=value", where the text is shown and the
// value is what the parameter holds.
TMyPHComboBoxForDTM* TY320BoundFrame::AddComboRow(QBoxLayout* aLayout, const QString& aName, Integer aParam,
                                                  Integer aDigit, const char* aCaption, const QStringList& aStoredList,
                                                  bool aUseNames)
{
    // A nested layout answers with the widget of the layout it was added to. One not yet attached
    // answers null; the frame then holds the row until the layout is attached and Qt moves the row
    // to the right parent.
    QWidget* parent = aLayout->parentWidget() ? aLayout->parentWidget() : this;
    auto* row = Create<TMyPHComboBoxForDTM>(this, parent);
    row->setObjectName(aName);
    row->setMinimumHeight(RowHeight);
    // The caption belongs to a label inside the row, so a lambda sets it. It holds the bare row
    // pointer and is called again at each language change, so the row must not be deleted before
    // the frame.
    Texts().SetWith(row, "caption", aCaption,
                    [row](const QString& Caption) { row->CaptionLabel()->SetCaption(Caption); });
    row->CaptionLabel()->SetWidth(CaptionWidth);
    Bind(row->CPHSettings(), aParam, aDigit);
    row->CPHSettings()->SetDimUnitShowMode(pdum_ShowUnitOff);
    TValueComboBox* combo = row->ValueComboBox();
    combo->SetUseValueNameList(aUseNames);
    // With names off and an empty list nothing is set, and the caller fills the combo itself, as
    // the startup mode row does.
    if (!aStoredList.isEmpty() && !aUseNames)
        combo->SetItems(aStoredList);
    aLayout->addWidget(row);
    Remember(row, aParam, aDigit);
    return row;
}

// The numeric counterpart of AddComboRow: binding and recording are the same, but the unit is
// shown automatically. The row is returned so that a caller can add a tooltip or keep the pointer.
TMyPHSpinEditForDTM* TY320BoundFrame::AddSpinRow(QBoxLayout* aLayout, const QString& aName, Integer aParam,
                                                 Integer aDigit, const char* aCaption, Byte aDecimals)
{
    QWidget* parent = aLayout->parentWidget() ? aLayout->parentWidget() : this;
    auto* row = Create<TMyPHSpinEditForDTM>(this, parent);
    row->setObjectName(aName);
    row->setMinimumHeight(RowHeight);
    Texts().SetWith(row, "caption", aCaption,
                    [row](const QString& Caption) { row->CaptionLabel()->SetCaption(Caption); });
    row->CaptionLabel()->SetWidth(CaptionWidth);
    Bind(row->CPHSettings(), aParam, aDigit);
    row->CPHSettings()->SetDimUnitShowMode(pdum_ShowUnitAuto);
    // Damping time, relay delay time and pulse constant pass 0 here and so take whole numbers.
    row->ValueSpinEdit()->SetDecimal(aDecimals);
    aLayout->addWidget(row);
    Remember(row, aParam, aDigit);
    return row;
}

// Makes a combo without a caption of its own; the title of the group around it has to say what it
// is. FitComboWidths leaves such a combo alone and its layout decides the width.
TMyPHComboBox* TY320BoundFrame::AddCombo(QBoxLayout* aLayout, const QString& aName, Integer aParam, Integer aDigit,
                                         const QStringList& aStoredList, bool aUseNames)
{
    QWidget* parent = aLayout->parentWidget() ? aLayout->parentWidget() : this;
    auto* combo = Create<TMyPHComboBox>(this, parent);
    combo->setObjectName(aName);
    Bind(combo->CPHSettings(), aParam, aDigit);
    combo->SetCaptionValueMode(true);
    combo->SetUseValueNameList(aUseNames);
    // Unlike in AddComboRow, an empty list is set too, so the operating mode starts empty and is
    // filled by KeepCaptionValues afterwards.
    if (!aUseNames)
        combo->SetItems(aStoredList);
    aLayout->addWidget(combo);
    Remember(combo, aParam, aDigit);
    return combo;
}

// =========================================================================================================
TApplication_Frame_Y320::TApplication_Frame_Y320(TComponent* AOwner, QWidget* Parent, const QStringList& aCalcSystems)
    : TY320BoundFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("Application_Frame_Y320"));
    auto* layout = new QVBoxLayout(this);
    QGroupBox* notice = AddGroup(layout, QStringLiteral("NoticeGroupBox"), QT_TR_NOOP("Attention!"));
    notice->layout()->addWidget(
        Notice(notice, Texts(),
               QT_TR_NOOP("Any change in these parameters will result in resetting of all other user parameters!")));
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    // Each call adds one more box to the right of the previous one, so the order of the calls
    // below is the order on screen. The layout returned is already installed in its box, which
    // makes the box the parent of the combo.
    auto group = [&](const char* aName, const char* aTitle) {
        auto* box = new QGroupBox(this);
        Texts().Set(box, &QGroupBox::setTitle, aTitle);
        box->setObjectName(QString::fromLatin1(aName));
        auto* boxLayout = new QVBoxLayout(box);
        columns->addWidget(box);
        return boxLayout;
    };
    // Shown texts and parameter values travel as two parallel lists: the first text goes with "0",
    // the second with "1". Both must keep the same length and order.
    FrameLayout::KeepCaptionValues(AddCombo(group("OperatingModeGroupBox", QT_TR_NOOP("Operating mode")),
                                            QStringLiteral("OperatingModePHComboBox"), 0, 1, {}, false),
                                   Texts(), {QT_TR_NOOP("Normal"), QT_TR_NOOP("High sensitivity")},
                                   {QStringLiteral("0"), QStringLiteral("1")});
    // The calculation systems the window offers; the item's names follow them.
    FCalcSystem = AddCombo(group("CalcSystemGroupBox", QT_TR_NOOP("Calculation system")),
                           QStringLiteral("CalcSystemPHComboBox"), 0, 3, aCalcSystems, false);
    AddCombo(group("EngineringUnitsGroupBox", QT_TR_NOOP("Engineering units")),
             QStringLiteral("EngineringUnitsPHComboBox"), 0, 2, {}, true);
    layout->addStretch(1);
}

// =========================================================================================================
TMeasureConfigFrameY320::TMeasureConfigFrameY320(TComponent* AOwner, QWidget* Parent) : TY320BoundFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureConfigFrameY320"));
    auto* layout = new QVBoxLayout(this);
    // The distances and the blocking beside the diagram that names them.
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    auto* left = new QVBoxLayout;
    top->addLayout(left, 1);
    auto* diagram = new QGroupBox(this);
    Texts().Set(diagram, &QGroupBox::setTitle, QT_TR_NOOP("Diagram"));
    diagram->setObjectName(QStringLiteral("DiagramGroupBox"));
    auto* diagramLayout = new QGridLayout(diagram);
    QLabel* picture = FrameLayout::MeasuringRangePicture(diagram, QStringLiteral("MeasuringDistancesImage"));
    // The picture spans four grid rows, one for each name that the loop puts into the second
    // column.
    diagramLayout->addWidget(picture, 0, 0, 4, 1);
    const char* const names[] = {"P5", QT_TR_NOOP("Measured distance"), QT_TR_NOOP("Level"),
                                 QT_TR_NOOP("Sensig distance (P03)")};
    for (int i = 0; i < 4; ++i) {
        auto* name = new QLabel(diagram);
        Texts().Set(name, &QLabel::setText, names[i]);
        diagramLayout->addWidget(name, i, 1);
    }
    top->addWidget(diagram);
    // From here the groups go into the left column beside the diagram, until layout is pointed
    // back at the whole page.
    layout = left;
    auto* distances = static_cast<QBoxLayout*>(
        AddGroup(layout, QStringLiteral("MeasuringDistancesGroupBox"), QT_TR_NOOP("Measuring distances"))->layout());
    // The caption is kept short, so the parameter number moves to the tooltip.
    Texts().Set(AddSpinRow(distances, QStringLiteral("MaximumMDistanceSPE"), 4, 0, QT_TR_NOOP("Zero-level dist.:")),
                &QWidget::setToolTip, QT_TR_NOOP("Zero-level distance (P04)"));
    AddSpinRow(distances, QStringLiteral("MinimumMDistanceSPE"), 5, 0, QT_TR_NOOP("Minimum (P05):"));
    Texts().Set(AddSpinRow(distances, QStringLiteral("ProbeLengthValueSPE"), 3, 0, QT_TR_NOOP("Sensing distance:")),
                &QWidget::setToolTip, QT_TR_NOOP("Max. sensing distance (P03)"));
    auto* blocking = static_cast<QBoxLayout*>(
        AddGroup(layout, QStringLiteral("BlockingGroupBox"), QT_TR_NOOP("Blocking"))->layout());
    AddSpinRow(blocking, QStringLiteral("FarEndBlockingValueSPE"), 6, 0, QT_TR_NOOP("Far end (P06):"));
    blocking->addWidget(Notice(this, Texts(), QT_TR_NOOP("If the value is zero, then far end blocking is disabled.")));
    // Back to the page's outer layout, so the group that follows takes the full width under the
    // diagram.
    layout = static_cast<QVBoxLayout*>(this->layout());
    auto* modes = static_cast<QBoxLayout*>(AddGroup(layout, QStringLiteral("ModesGroupBox"), nullptr)->layout());
    // The values are written out with the texts: Distance is 10, Level 11, and so on to Volume% at
    // 17. The number after the sign belongs to its text, so entries may be reordered only as whole
    // pairs.
    AddComboRow(modes, QStringLiteral("MeasurementModeCB"), 1, 1, QT_TR_NOOP("Measurement mode (PV source):"),
                {tr("Distance") + QStringLiteral("=10"), tr("Level") + QStringLiteral("=11"),
                 tr("Volume") + QStringLiteral("=12"), tr("Mass") + QStringLiteral("=13"),
                 tr("Flow") + QStringLiteral("=14"), tr("Ullage Volume") + QStringLiteral("=15"),
                 tr("Level%") + QStringLiteral("=16"), tr("Volume%") + QStringLiteral("=17")},
                false);
    // Parameter 0 is shared with the application page, which edits digits 1 to 3 of it; this row
    // has digit 4.
    AddComboRow(modes, QStringLiteral("TemperatureCB"), 0, 4, QT_TR_NOOP("Temperature:"));
    AddComboRow(modes, QStringLiteral("EngineeringUnitsCB"), 2, 2, QT_TR_NOOP("Volume units:"));
    AddComboRow(modes, QStringLiteral("MassEngineeringUnitsCB"), 2, 1, QT_TR_NOOP("Mass units:"));
    TMyPHComboBoxForDTM* flow = AddComboRow(modes, QStringLiteral("FlowUnits"), 304, 1, QT_TR_NOOP("Flow units:"));
    // This row alone is exempted from the used-state check; the other rows of the page keep the
    // default of their settings.
    flow->CPHSettings()->SetCheckUsedState(false);
    AddComboRow(modes, QStringLiteral("Time"), 2, 3, QT_TR_NOOP("Time:"));
    AddComboRow(modes, QStringLiteral("SecondarySourceValueSettingsCB"), 1, 3,
                QT_TR_NOOP("Secondary value source (SV):"));
    AddComboRow(modes, QStringLiteral("MyPHComboBoxForDTM1"), 2, 4, QT_TR_NOOP("TOT units:"));
    layout->addStretch(1);
}

// Holds the two sources kept in parameter 30, the tertiary in digit 1 and the quaternary in digit
// 3. The secondary source is on the first measuring page, in digit 3 of parameter 1.
TMeasureConfig2FrameY320::TMeasureConfig2FrameY320(TComponent* AOwner, QWidget* Parent)
    : TY320BoundFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureConfig2FrameY320"));
    auto* layout = new QVBoxLayout(this);
    AddComboRow(layout, QStringLiteral("TVSourceValueSettingsCB"), 30, 1, QT_TR_NOOP("Tertiary value source (TV):"));
    AddComboRow(layout, QStringLiteral("QVSourceValueSettingsCB"), 30, 3, QT_TR_NOOP("Quaternary value source (QV):"));
    layout->addStretch(1);
}

// =========================================================================================================
TMeasureOptimalizeFrameY320::TMeasureOptimalizeFrameY320(TComponent* AOwner, QWidget* Parent)
    : TY320BoundFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureOptimalizeFrameY320"));
    auto* layout = new QVBoxLayout(this);
    auto* level =
        static_cast<QBoxLayout*>(AddGroup(layout, QStringLiteral("LevelGroupBox"), QT_TR_NOOP("Level"))->layout());
    AddSpinRow(level, QStringLiteral("LevelDescentRateSPE"), 27, 0, QT_TR_NOOP("Level descent rate (emptying speed):"));
    AddSpinRow(level, QStringLiteral("LevelElevationRateSPE"), 26, 0,
               QT_TR_NOOP("Level elevation rate (filling speed):"));
    AddSpinRow(level, QStringLiteral("DampingTimeSPE"), 20, 0, QT_TR_NOOP("Damping time:"), 0);
    AddSpinRow(level, QStringLiteral("ThresholdOffsetSPE"), 34, 0, QT_TR_NOOP("Threshold offset:"));
    AddSpinRow(level, QStringLiteral("SpecificGravity"), 32, 0, QT_TR_NOOP("Specific gravity:"));
    auto* echo = static_cast<QBoxLayout*>(
        AddGroup(layout, QStringLiteral("EchoSelectionGroupBox"), QT_TR_NOOP("Echo selection"))->layout());
    AddComboRow(echo, QStringLiteral("EchoSelectionModeComboBox"), 25, 1,
                QT_TR_NOOP("Selection of Echo within the measuring window:"));
    auto* loss = static_cast<QBoxLayout*>(
        AddGroup(layout, QStringLiteral("LossGroupBox"), QT_TR_NOOP("Measurement loss management"))->layout());
    // Both rows of this group edit parameter 28, the delay in digit 2 and the handling in digit 1,
    // so the digit is what tells them apart in ControlOf.
    AddComboRow(loss, QStringLiteral("ErrorDelayComboBox"), 28, 2, QT_TR_NOOP("Error delay:"));
    AddComboRow(loss, QStringLiteral("EchoLossHandlingComboBox"), 28, 1, QT_TR_NOOP("Echo loss handling:"));
    layout->addStretch(1);
}

// =========================================================================================================
TOutputsFrameY320::TOutputsFrameY320(TComponent* AOwner, QWidget* Parent) : TY320BoundFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("OutputsFrameY320"));
    auto* layout = new QVBoxLayout(this);
    auto* current = static_cast<QBoxLayout*>(
        AddGroup(layout, QStringLiteral("CurrentOutputGroupBox"), QT_TR_NOOP("Current output"))->layout());
    AddSpinRow(current, QStringLiteral("Assignment20mAValue"), 11, 0, QT_TR_NOOP("Assignment of 20 mA - PV (P11):"));
    AddSpinRow(current, QStringLiteral("Assignment4mAValue"), 10, 0, QT_TR_NOOP("Assignment of 4 mA - PV (P10):"));
    AddSpinRow(current, QStringLiteral("FixOutputCurrent"), 8, 0, QT_TR_NOOP("Fix output current (P8):"));
    AddComboRow(current, QStringLiteral("ErrorIndicationByCurrentOutput"), 12, 1,
                QT_TR_NOOP("Error indication by the current output:"));
    AddComboRow(current, QStringLiteral("CurrentGeneratorMode"), 12, 2, QT_TR_NOOP("Current generator mode:"));
    // The row wraps its combo, so the inner ValueComboBox is passed, where the application page
    // passes the combo itself. The row is created with names off and no list, leaving the two
    // entries to be set here.
    FrameLayout::KeepCaptionValues(
        AddComboRow(current, QStringLiteral("RecoveryMode"), 12, 3, QT_TR_NOOP("Startup mode:"), {}, false)
            ->ValueComboBox(),
        Texts(), {QT_TR_NOOP("Normal (3.5mA)"), QT_TR_NOOP("Fast (22mA)")}, {QStringLiteral("0"), QStringLiteral("1")});

    // Built by hand because AddGroup would install a vertical layout, while this box needs its
    // rows and the diagram side by side.
    FRelayGroup = new QGroupBox(this);
    Texts().Set(FRelayGroup, &QGroupBox::setTitle, QT_TR_NOOP("Relay output"));
    FRelayGroup->setObjectName(QStringLiteral("ReleSettingsGroupBox"));
    auto* relayColumns = new QHBoxLayout(FRelayGroup);
    auto* relay = new QVBoxLayout;
    relayColumns->addLayout(relay, 1);
    FRelayMode = AddComboRow(relay, QStringLiteral("RelayModeValue"), 13, 1, QT_TR_NOOP("Relay mode:"));
    FRelayFunction = AddComboRow(relay, QStringLiteral("RelayFunctionValue"), 13, 2, QT_TR_NOOP("Relay function:"));
    auto* parameters = new QGroupBox(FRelayGroup);
    Texts().Set(parameters, &QGroupBox::setTitle, QT_TR_NOOP("Relay parameters"));
    parameters->setObjectName(QStringLiteral("RelayParametersGroupBox"));
    auto* parametersLayout = new QVBoxLayout(parameters);
    // Attached before any row is added to it, so the rows find their proper parent at once.
    relay->addWidget(parameters);
    FEN = AddSpinRow(parametersLayout, QStringLiteral("RelayParamValueEn"), 14, 0, QT_TR_NOOP("Energised value (EN):"));
    FDEN = AddSpinRow(parametersLayout, QStringLiteral("RelayParamValueDen"), 15, 0,
                      QT_TR_NOOP("De-Energised value (DEN):"));
    AddSpinRow(parametersLayout, QStringLiteral("RelayDelayTimeValue"), 16, 0, QT_TR_NOOP("Relay delay time:"), 0);
    AddSpinRow(parametersLayout, QStringLiteral("RelayPulseFactorValue"), 17, 0, QT_TR_NOOP("Pulse constans (P17):"),
               0);
    TMyPHComboBoxForDTM* pulseUnit = AddComboRow(parametersLayout, QStringLiteral("RelayPulseFactorUnits"), 13, 3,
                                                 QT_TR_NOOP("Pulse constans unit:"));
    // AddComboRow switches the unit off for drop-downs; this one shows it again.
    pulseUnit->CPHSettings()->SetDimUnitShowMode(pdum_ShowUnitAuto);
    auto* diagram = new QGroupBox(FRelayGroup);
    Texts().Set(diagram, &QGroupBox::setTitle, QT_TR_NOOP("Diagram"));
    diagram->setObjectName(QStringLiteral("DiagramGroupBox"));
    auto* diagramLayout = new QVBoxLayout(diagram);
    FRelayImage = new QLabel(diagram);
    FRelayImage->setObjectName(QStringLiteral("RelayDiagramImage"));
    // Reserves the room while no picture is loaded, so the page does not jump when one appears.
    FRelayImage->setMinimumSize(160, 120);
    FRelayImage->setAlignment(Qt::AlignCenter);
    diagramLayout->addWidget(FRelayImage);
    relayColumns->addWidget(diagram);
    layout->addWidget(FRelayGroup);
    layout->addStretch(1);

    // Both relay combos and both switching values redraw the diagram.
    for (TMyPHComboBoxForDTM* combo : {FRelayMode, FRelayFunction})
        combo->ValueComboBox()->OnChange = [this](TObject*) { RelayModeValueValueObjChange(); };
    // The handler reads all four controls and writes to the image label, so it is attached only
    // once all of them exist.
    for (TMyPHSpinEditForDTM* spin : {FEN, FDEN})
        spin->ValueSpinEdit()->OnChange = [this](TObject*) { RelayModeValueValueObjChange(); };
}

bool TOutputsFrameY320::RelayBoxVisible() const
{
    // isVisible() would be false whenever the page itself is not on screen. isHidden() tells only
    // whether this box was hidden explicitly, which is what SetRelayBoxVisible controls.
    return !FRelayGroup->isHidden();
}

void TOutputsFrameY320::SetRelayBoxVisible(bool Value)
{
    FRelayGroup->setVisible(Value);
}

// Chooses by list positions, not by parameter values, so the order of entries in the two relay
// lists matters. Mode position 1 with function 0, EN 500 and DEN 300 gives picture 01; swapping
// the two values gives 02. Mode position 4 has a single picture whatever the function, and the
// remaining modes have none.
QString TOutputsFrameY320::RelayPictureName(int aModePosition, int aFunctionPosition, double aEN, double aDEN,
                                            bool aComparable)
{
    // Values that cannot be compared count as EN above DEN. Equal values do not: 300 and 300 take
    // the second picture of the pair.
    const bool enAbove = !aComparable || aEN > aDEN;
    if (aModePosition == 1) {
        if (aFunctionPosition == 0)
            return enAbove ? QStringLiteral("Y320ReleFunkcio_01") : QStringLiteral("Y320ReleFunkcio_02");
        if (aFunctionPosition == 1)
            return enAbove ? QStringLiteral("Y320ReleFunkcio_03") : QStringLiteral("Y320ReleFunkcio_04");
        // Reached for any other function position, including -1 when nothing is selected.
        return QStringLiteral("Y320ReleFunkcio_00");
    }
    if (aModePosition == 4)
        return QStringLiteral("Y320ReleFunkcio_07");
    return QString();
}

void TOutputsFrameY320::RelayModeValueValueObjChange()
{
    const double en = FEN->ValueSpinEdit()->Value();
    const double den = FDEN->ValueSpinEdit()->Value();
    // A NaN or infinite switching value makes the pair incomparable. Without this test a NaN would
    // make the comparison false and select the picture for EN below DEN.
    const QString name = RelayPictureName(FRelayMode->ValueComboBox()->ItemIndex(),
                                          FRelayFunction->ValueComboBox()->ItemIndex(), en, den,
                                          std::isfinite(en) && std::isfinite(den));
    // The name is kept only if the picture was loaded, and a failure empties the label, so
    // FShownPicture agrees with what is on screen.
    FShownPicture = LoadBitmapResourceToImage(FRelayImage, name) ? name : QString();
    if (FShownPicture.isEmpty())
        FRelayImage->clear();
}

// =========================================================================================================
TDevY320FlowMeasFrame::TDevY320FlowMeasFrame(TComponent* AOwner, QWidget* Parent, const QStringList& aFlumes)
    : TY320BoundFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("DevY320FlowMeasFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* methods = static_cast<QBoxLayout*>(
        AddGroup(layout, QStringLiteral("MethodsGroupBox"), QT_TR_NOOP("Open channel flow measurement methods"))
            ->layout());
    FFlume =
        AddComboRow(methods, QStringLiteral("ParshallCsatorna"), 340, 0, QT_TR_NOOP("Parshall flume:"), aFlumes, false);
    // The flume names are long: the caption gives them its room.
    FFlume->CaptionLabel()->SetWidth(110);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* diagram = new QGroupBox(this);
    Texts().Set(diagram, &QGroupBox::setTitle, QT_TR_NOOP("Diagram"));
    diagram->setObjectName(QStringLiteral("DiagramGroupBox"));
    auto* diagramLayout = new QVBoxLayout(diagram);
    FImage = new QLabel(diagram);
    FImage->setObjectName(QStringLiteral("ParshaFlumeImage"));
    FImage->setMinimumSize(200, 150);
    FImage->setAlignment(Qt::AlignCenter);
    diagramLayout->addWidget(FImage);
    // The pictures carry no words; the flume's name stands under its picture in the language chosen.
    FName = new QLabel(diagram);
    FName->setObjectName(QStringLiteral("FlumeNameLabel"));
    FName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FName->setWordWrap(true);
    diagramLayout->addWidget(FName);
    diagramLayout->addStretch(1);
    columns->addWidget(diagram);
    auto* parametersBox = new QGroupBox(this);
    Texts().Set(parametersBox, &QGroupBox::setTitle, QT_TR_NOOP("Parameters"));
    parametersBox->setObjectName(QStringLiteral("ParametersGroupBox"));
    auto* parameters = new QVBoxLayout(parametersBox);
    parameters->addWidget(
        Notice(parametersBox, Texts(), QT_TR_NOOP("Distance between transducer face and level of Q=0")));
    AddSpinRow(parameters, QStringLiteral("P46SPE"), 46, 0, QT_TR_NOOP("P46:"));
    parameters->addWidget(Notice(parametersBox, Texts(), QT_TR_NOOP("Don't forget to set P04 too!")));
    // The caption says P41 but the parameter number is 341, and the next row pairs P42 with 342.
    // ControlOf needs the larger numbers.
    AddSpinRow(parameters, QStringLiteral("P341SPE"), 341, 0, QT_TR_NOOP("P41:"));
    AddSpinRow(parameters, QStringLiteral("P342SPE"), 342, 0, QT_TR_NOOP("P42:"));
    parameters->addWidget(new QLabel(QStringLiteral("*"), parametersBox));
    columns->addWidget(parametersBox, 1);
    layout->addStretch(1);
    FFlume->ValueComboBox()->OnChange = [this](TObject*) { ParshallCsatornaMyPHComboBoxValueObjChange(); };
    FFlume->ValueComboBox()->OnCaptionValueChanged = [this](TObject*) { ParshallCsatornaMyPHComboBoxValueObjChange(); };
    // The list showing no flume (a value never read) tells neither event.
    connect(FFlume->ValueComboBox(), &QComboBox::currentIndexChanged, this,
            [this](int Index) {
                // Other indices are left to the two events above; only the change to no selection
                // has to be caught here.
                if (Index < 0)
                    ParshallCsatornaMyPHComboBoxValueObjChange();
            });
}

// Maps a flume value to a picture. Values 0 to 8 share one picture and 9 to 20 have one each,
// while 100 to 108 share the picture of value 10, the other Palmer-Bowlus (D/2) entry. The general
// formulas, 21 and 121, fall outside the ranges and give an empty name.
QString TDevY320FlowMeasFrame::FlumePictureName(Integer aValue)
{
    if (aValue >= 0 && aValue <= 8)
        return QStringLiteral("PharshallCsatornaKepek_00_08");
    // The number is padded to two digits, so 9 becomes "09" and 12 stays "12".
    if (aValue >= 9 && aValue <= 20)
        return QStringLiteral("PharshallCsatornaKepek_%1").arg(aValue, 2, 10, QLatin1Char('0'));
    if (aValue >= 100 && aValue <= 108)
        return QStringLiteral("PharshallCsatornaKepek_10");
    return QString();
}

void TDevY320FlowMeasFrame::ParshallCsatornaMyPHComboBoxValueObjChange()
{
    // A flume never read (the list shows none) has neither picture nor name.
    const TValueComboBox* combo = FFlume->ValueComboBox();
    // The index is tested first because 0 is a real flume value and could not stand for "nothing
    // selected".
    const QString name = combo->currentIndex() < 0 ? QString() : FlumePictureName(combo->GetCaptionValueInInteger());
    if (name.isEmpty()) {
        FShownPicture.clear();
        FImage->clear();
    } else if (LoadBitmapResourceToImage(FImage, name)) {
        // A picture that cannot be loaded leaves the one shown.
        FShownPicture = name;
    }
    // Runs after FShownPicture has been settled, because the name is shown only while there is a
    // picture.
    ShowFlumeName();
}

// A value without a picture, such as 21, leaves the label empty as well; its text is then seen
// only in the list.
void TDevY320FlowMeasFrame::ShowFlumeName()
{
    const TValueComboBox* combo = FFlume->ValueComboBox();
    FName->setText(FShownPicture.isEmpty() ? QString() : combo->ItemDisplayText(combo->currentIndex()));
}

void TDevY320FlowMeasFrame::changeEvent(QEvent* Event)
{
    TY320BoundFrame::changeEvent(Event);
    // The label holds a copy of the list's text and is not in the text table, so the base class
    // does not renew it.
    if (Event->type() == QEvent::LanguageChange)
        ShowFlumeName();
}

// Builds the "text=value" entries for the flume list. The values must agree with the ranges in
// FlumePictureName, since the number is the only link between an entry and its picture.
QStringList TDevY320FlowMeasFrame::FlumeList(const QString& aMakerPrefix)
{
    QStringList list;
    // The model number is one higher than the value: DSW-6C1 has 0 and DSW-6C9 has 8.
    for (int i = 0; i < 9; ++i)
        list << QStringLiteral("%1DSW-6C%2=%3").arg(aMakerPrefix).arg(i + 1).arg(i);
    // The position in this array fixes the value, counted from 9: the Parshall flume is 9, the
    // circular weir 20 and the formula 21. Inserting an entry in the middle would shift the values
    // and pictures of all that follow.
    const char* named[] = {
        QT_TR_NOOP("General PARSHALL flume"),
        QT_TR_NOOP("PALMER-BOWLUS (D/2)"),
        QT_TR_NOOP("PALMER-BOWLUS (D/3)"),
        QT_TR_NOOP("PALMER-BOWLUS (Rectangular)"),
        QT_TR_NOOP("Khafagi Venturi"),
        QT_TR_NOOP("Bottom-step weir"),
        QT_TR_NOOP("Suppressed rectangular or BAZIN weir"),
        QT_TR_NOOP("Trapezoidal weir"),
        QT_TR_NOOP("Special trapezoidal (4:1) weir"),
        QT_TR_NOOP("V-notch weir"),
        QT_TR_NOOP("THOMSON (90°-notch) weir"),
        QT_TR_NOOP("Circular weir"),
        QT_TR_NOOP("General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[m] (see programming guide)")};
    for (int i = 0; i < 13; ++i)
        list << QStringLiteral("%1=%2").arg(tr(named[i])).arg(9 + i);
    // Its value does not continue the run, so this formula is added on its own.
    list << tr("General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[P00:cb] (see programming guide)")
                + QStringLiteral("=121");
    // The sizes take consecutive values from 100: 4" is 100, 12" is 104 and 24" is 108. The loop
    // count must match the length of this array.
    const int sizes[] = {4, 6, 8, 10, 12, 15, 18, 21, 24};
    for (int i = 0; i < 9; ++i)
        list << QStringLiteral("%1\" Palmer-Bowlus (D/2)=%2").arg(sizes[i]).arg(100 + i);
    return list;
}

// =========================================================================================================
TLx550ProDevTankSiloFrame::TLx550ProDevTankSiloFrame(TComponent* AOwner, QWidget* Parent)
    : TDevTankSiloFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("Lx550ProDevTankSiloFrame"));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("MyGroupBox1"));
    auto* row = new QHBoxLayout(group);
    auto* caption = new QLabel(group);
    FTexts.Set(caption, &QLabel::setText, QT_TR_NOOP("Calculation Mode:"));
    row->addWidget(caption);
    FCalculationMode = Create<TMyPHComboBox>(this, group);
    FCalculationMode->setObjectName(QStringLiteral("CalculationModeVMTOnOff"));
    FCalculationMode->CPHSettings()->SetParameterNumberID(40);
    FCalculationMode->CPHSettings()->SetParameterDigit(pdst_DigitD);
    FCalculationMode->SetCaptionValueMode(true);
    FCalculationMode->SetUseValueNameList(false);
    FrameLayout::KeepCaptionValues(FCalculationMode, FTexts, {QT_TR_NOOP("Formula (P40-46)"), "OCT"},
                                   {QStringLiteral("0"), QStringLiteral("1")});
    row->addWidget(FCalculationMode, 1);
    // Only the value 1 is the table mode; the unchecked test passes every value, so no other value is
    // ever written back into the parameter.
    VMTOnStateCheckBox()->ParameterCheckedValueSettings()->SetMaxValue(1.0);
    VMTOnStateCheckBox()->ParameterUnCheckedValueSettings()->SetMaxValueCheckOn(false);
    VMTOnStateCheckBox()->ParameterUnCheckedValueSettings()->SetMinValueCheckOn(false);
    // Inserts the group ahead of the last item of the inherited layout: with four items it becomes
    // index 3 and the former last stays last. If that layout is of another kind, the group is not
    // placed in it.
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->insertWidget(layout->count() - 1, group);
}

// Only the codes listed have a picture: 3 gives "TartalyKep_03" and 40 gives "TartalyKep_40".
// Codes in the gaps, such as 4 or 21, return an empty name.
QString TLx550ProDevTankSiloFrame::GetTartalyKepName(Integer aCode) const
{
    switch (aCode) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 10:
    case 20:
    case 30:
    case 31:
    case 32:
    case 33:
    case 40: return QStringLiteral("TartalyKep_%1").arg(aCode, 2, 10, QLatin1Char('0'));
    default: return QString();
    }
}

void TLx550ProDevTankSiloFrame::changeEvent(QEvent* Event)
{
    TDevTankSiloFrame::changeEvent(Event);
    // Renews the texts registered in this constructor, once the base class has dealt with the
    // event.
    if (Event->type() == QEvent::LanguageChange)
        FTexts.Retranslate();
}

// SetParameterHolder does not know the combo added by this class, so calling it alone would leave
// the calculation mode without a holder. Owners of this page should use this method instead.
void TLx550ProDevTankSiloFrame::SetParameterHolderAll(TParameterHolderV3* Value)
{
    SetParameterHolder(Value);
    FCalculationMode->SetParameterHolder(Value);
}
