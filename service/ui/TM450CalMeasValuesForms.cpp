/*
 * Shows the live distance readings of one HART device and judges whether they have settled near a
 * target. Two event links feed the window: the measuring block's end of update drives the
 * calculation and the display, and the network's polling events drive the status light. Each
 * reading passes through the offset, the statistics, the settled check and the comparison with the
 * target, in the unit of the reading. The derived window reuses this and adds a panel with the
 * device's other values, its status and two bars; a display mode picks which of the two parts is
 * seen.
 */
#include "service/ui/TM450CalMeasValuesForms.h"

#include "controls/MyTriangle.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/TM450_AStatusErrors.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTPollingList.h"
#include "hart/HARTTypes.h"
#include "hart/ValueConvert.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QColor Lime(0, 255, 0);

} // namespace

TTM450CalMeasValuesForm::TTM450CalMeasValuesForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("TM450CalMeasValuesForm"));
    SetCaption(tr("Measured values..."));
    SetPosition(poOwnerFormCenter);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Real measured distance:"), group), 0, 0);
    FRawValue = new QLabel(QStringLiteral("-"), group);
    FRawValue->setObjectName(QStringLiteral("RealDistanceValue"));
    FRawValue->setToolTip(tr("Készülék által mért valós távolság (korrekció nélküli nyers érték)"));
    FRawUnit = new QLabel(QStringLiteral("mm"), group);
    grid->addWidget(FRawValue, 0, 1);
    grid->addWidget(FRawUnit, 0, 2);
    grid->addWidget(new QLabel(tr("Measured distance (avg):"), group), 1, 0);
    FDistValue = new QLabel(QStringLiteral("-"), group);
    FDistValue->setObjectName(QStringLiteral("DistanceValue"));
    // Without this the label would not paint its palette's window colour, and the red, yellow and
    // lime of SetDistColor would not show.
    FDistValue->setAutoFillBackground(true);
    FDistUnit = new QLabel(QStringLiteral("mm"), group);
    grid->addWidget(FDistValue, 1, 1);
    grid->addWidget(FDistUnit, 1, 2);
    FLed = new QLabel(group);
    FLed->setObjectName(QStringLiteral("StatusLed"));
    FLed->setFixedSize(12, 12);
    FLed->setAutoFillBackground(true);
    grid->addWidget(FLed, 1, 3);
    FUp = new TTriangle(group);
    FUp->setObjectName(QStringLiteral("UpTriangle"));
    FUp->SetTriangleDirection(tdTriangleUp);
    FDown = new TTriangle(group);
    FDown->setObjectName(QStringLiteral("DownTriangle"));
    FDown->SetTriangleDirection(tdTriangleDown);
    FStable = new TRectangle(group);
    FStable->setObjectName(QStringLiteral("StableRectangle"));
    FStable->setToolTip(tr("Stabil"));
    grid->addWidget(FUp, 0, 4);
    grid->addWidget(FDown, 1, 4);
    grid->addWidget(FStable, 2, 4);
    FOffsetActive = new QLabel(tr("Offset Correction Active!"), group);
    FAutoStartActive = new QLabel(tr("Auto start active!"), group);
    FOffsetActive->hide();
    FAutoStartActive->hide();
    grid->addWidget(FOffsetActive, 2, 0);
    grid->addWidget(FAutoStartActive, 2, 1);
    layout->addWidget(group);
}

TTM450CalMeasValuesForm::~TTM450CalMeasValuesForm() = default;

void TTM450CalMeasValuesForm::AfterConstruction()
{
    TForm::AfterConstruction();
    FConverter = Create<THARTValueConverter>(this);
    // Both links are created without an owner, so BeforeDestruction has to free them; the
    // converter belongs to the window.
    FMeasBlockLink = Create<TMeasBlockEventsLink>(nullptr);
    FMeasBlockLink->OnEndUpdate = [this](TObject*) { MeasBlockEndUpdate(); };
    FHARTNetworkLink = Create<THARTNetworkEventLinks>(nullptr);
    // The state goes on as a plain integer, and the handlers switch on its number, so renumbering
    // TPollingState would change the colours and texts shown.
    FHARTNetworkLink->OnPollingProgress = [this](TObject*, Integer DevIndex, Integer, TPollingState PrState) {
        if (IsOwnDevice(DevIndex))
            PollingProgressState(Integer(PrState));
    };
    // The network's errors name the device by its index in the network; only this window's device counts.
    FHARTNetworkLink->OnPollingError = [this](TObject*, const QString& Msg, Integer DevIndex, TComErrorKind) {
        if (IsOwnDevice(DevIndex))
            PollingError(Msg, DevIndex);
    };
    FHARTNetworkLink->OnNoMorePollingError = [this](TObject*, Integer DevIndex) {
        if (IsOwnDevice(DevIndex))
            PollingNoMoreError(DevIndex);
    };
    FErtekStatisztika.SetTrendWindowSize(10);
    FErtekStatisztika.SetTrendValueMaximum(30000);
    // Runs last, once the statistics are set up, and puts every value and indicator into its
    // "nothing measured yet" state.
    Init(false);
}

void TTM450CalMeasValuesForm::BeforeDestruction()
{
    // The setters take the links off the device's block and off the network, so both must run
    // while the links still exist; freeing first would leave the observed objects with dangling
    // pointers.
    SetDeviceHART(nullptr);
    SetDeviceHARTNetwork(nullptr);
    Free(FMeasBlockLink);
    Free(FHARTNetworkLink);
    FMeasBlockLink = nullptr;
    FHARTNetworkLink = nullptr;
    TForm::BeforeDestruction();
}

void TTM450CalMeasValuesForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TForm::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent)
        return;
    // What goes first is forgotten; its observer lists go with it.
    if (AComponent == FDeviceHart)
        FDeviceHart = nullptr;
    if (AComponent == FHartNetwork)
        FHartNetwork = nullptr;
}

// Moves the measuring block link from the old device to the new one. The same device again changes
// nothing, so the link is not registered twice, and null only detaches.
void TTM450CalMeasValuesForm::SetDeviceHART(THART_Generic* Value)
{
    if (Value == FDeviceHart)
        return;
    if (FDeviceHart) {
        if (THART_GenericMeasBlock* block = FDeviceHart->MeasBlock())
            block->UnRegisterLink(FMeasBlockLink);
        RemoveFreeNotification(FDeviceHart);
    }
    FDeviceHart = Value;
    if (!Value)
        return;
    FreeNotification(Value);
    if (THART_GenericMeasBlock* block = Value->MeasBlock())
        block->RegisterLink(FMeasBlockLink);
    // The network follows from the device's owner, so a caller need not set it apart. When the
    // owner is not a network, the network set earlier stays.
    if (auto* network = dynamic_cast<TBaseHARTNetwork*>(Value->Owner()))
        SetDeviceHARTNetwork(network);
}

// Works like SetDeviceHART: the old network lets go of the link before the new one takes it, and
// the free notification lets Notification clear the pointer if the network goes first.
void TTM450CalMeasValuesForm::SetDeviceHARTNetwork(TBaseHARTNetwork* Value)
{
    if (Value == FHartNetwork)
        return;
    if (FHartNetwork) {
        FHartNetwork->UnRegisterLink(FHARTNetworkLink);
        RemoveFreeNotification(FHartNetwork);
    }
    FHartNetwork = Value;
    if (!Value)
        return;
    FreeNotification(Value);
    Value->RegisterLink(FHARTNetworkLink);
}

bool TTM450CalMeasValuesForm::IsOwnDevice(Integer DevIndex) const
{
    // The range is checked before the cast to Byte, because -1 would turn into 255 and ask for a
    // quite different device.
    return FHartNetwork && FDeviceHart && DevIndex >= 0 && DevIndex < FHartNetwork->GetDeviceCount()
           && FHartNetwork->GetDevice(Byte(DevIndex)) == FDeviceHart;
}

// The polling list is searched by index, so the device's place in the network is looked up first.
// Without a network, a device or a list entry the count is 0.
Integer TTM450CalMeasValuesForm::PollingErrorCount() const
{
    if (!FHartNetwork || !FDeviceHart)
        return 0;
    for (Integer i = 0; i < FHartNetwork->GetDeviceCount(); ++i)
        if (FHartNetwork->GetDevice(Byte(i)) == FDeviceHart) {
            const TPollingListItem* entry = FHartNetwork->FoundPollingListItemByDevIndexID(Byte(i));
            return entry ? entry->Error_DBNum() : 0;
        }
    return 0;
}

void TTM450CalMeasValuesForm::SetOffsetValue(double Value)
{
    FOffsetValue = Value;
    UpdateCaptions();
}

void TTM450CalMeasValuesForm::SetOffsetUsedOn(bool Value)
{
    FOffsetUsedOn = Value;
    UpdateCaptions();
}

void TTM450CalMeasValuesForm::SetBeallasOkDoEventAtAttention(bool Value)
{
    FBeallasOkCheckAndEvent = Value;
    UpdateCaptions();
}

// Target, band and allowed deviation are all held in this unit. A real change restarts the
// statistics, so ten new readings are needed to settle; setting the same code again keeps the
// readings gathered so far.
void TTM450CalMeasValuesForm::SetUsedTargetUnitCode(Byte Value)
{
    if (Value == FUsedTargetUnitCode)
        return;
    FUsedTargetUnitCode = Value;
    FErtekStatisztika.InitState();
}

void TTM450CalMeasValuesForm::SetUsedOffsetUnitCode(Byte Value)
{
    if (Value == FUsedOffsetUnitCode)
        return;
    FUsedOffsetUnitCode = Value;
    FErtekStatisztika.InitState();
}

void TTM450CalMeasValuesForm::UpdateCaptions()
{
    // The notice needs both the switch and an offset above 0; an offset of 0 shows nothing even
    // when the correction is on.
    FOffsetActive->setVisible(FOffsetUsedOn && FOffsetValue > 0);
    FAutoStartActive->setVisible(FBeallasOkCheckAndEvent);
}

// Falls back to the unchanged number when the units are equal or the converter refuses the pair,
// so callers get a usable value but no sign that the conversion failed.
double TTM450CalMeasValuesForm::Converted(double aValue, Byte aFrom, Byte aTo) const
{
    double result = aValue;
    if (aFrom == aTo || !FConverter->ConvertValueByUnitCode(aValue, aFrom, aTo, result))
        return aValue;
    return result;
}

// The plain window knows no level states and reports none. A derived class that overrides this
// also changes the settled result, since MeasBlockEndUpdate does not accept a lost level as
// settled.
void TTM450CalMeasValuesForm::LevelStates(bool& aLost, bool& aFull, bool& aEmpty) const
{
    aLost = aFull = aEmpty = false;
}

void TTM450CalMeasValuesForm::SetDistColor(const QColor& Color)
{
    FDistColor = Color;
    QPalette palette = FDistValue->palette();
    palette.setColor(QPalette::Window, Color);
    FDistValue->setPalette(palette);
}

void TTM450CalMeasValuesForm::SetLedColor(const QColor& Color)
{
    FLedColor = Color;
    QPalette palette = FLed->palette();
    // An invalid colour stands for "off" and paints the light in the button colour, while
    // FLedColor keeps the invalid value.
    palette.setColor(QPalette::Window, Color.isValid() ? Color : palette.color(QPalette::Button));
    FLed->setPalette(palette);
}

void TTM450CalMeasValuesForm::MeasBlockEndUpdate()
{
    if (!FDeviceHart || !FDeviceHart->MeasBlock())
        return;
    const THART_GenericMeasBlock* block = FDeviceHart->MeasBlock();
    // 1. A new unit of the readings starts the statistics again.
    const Byte unit = block->SVUnitCode();
    // Readings in different units must not meet in one average, so the old ones are dropped before
    // the new value is added below.
    if (unit != FAktUnitCodeAtMeas) {
        FAktUnitCodeAtMeas = unit;
        FErtekStatisztika.InitState();
    }
    // 2. The measured distance, with the offset when it is on.
    const double raw = block->SV();
    double measured = raw;
    // The offset has a unit of its own and is brought to the unit of the reading before it is
    // added. The raw label further down keeps showing the value without it.
    if (FOffsetUsedOn)
        measured += Converted(FOffsetValue, FUsedOffsetUnitCode, unit);
    if (measured != FLastMTavolsag) {
        FLastMTavolsag = measured;
        FDistUnit->setText(block->SVUnit());
    }
    // 3. The raw value.
    FRawValue->setText(raw < 0 ? QStringLiteral("-") : Format(FFloatSzamFormatum, {raw}));
    FRawUnit->setText(block->SVUnit());
    // 4. The level states as the distance's hint.
    bool lost = false, full = false, empty = false;
    LevelStates(lost, full, empty);
    FLevelLost = lost;
    QStringList states;
    if (lost)
        states << tr("Level Lost");
    if (full)
        states << tr("Tank Full");
    if (empty)
        states << tr("Tank Empty");
    FDistValue->setToolTip(states.join(u' '));
    // 5. Settled: ten readings inside the band around their own average, and the level not lost.
    const bool checked = FErtekStatisztika.CheckBeallasIsOKSelfAVG(
        10, 0, Single(Converted(FCelErtekTartomany, FUsedTargetUnitCode, unit)), Single(measured));
    FBeallasOkState = checked && !lost;
    // Counts the settled updates in a row, and a single unsettled one sets it back to 0. The event
    // test at the end relies on this.
    FBeallasOkDBNum = FBeallasOkState ? FBeallasOkDBNum + 1 : 0;
    // 6. The average and the distance from the target.
    FLastMTavolsagAverage = FErtekStatisztika.Average();
    // Takes the present reading, not the average, and keeps the sign: 1005 against a target of
    // 1000 gives 5, and 995 gives -5.
    FDeltaMDistTDist = measured - Converted(FCelErtek, FUsedTargetUnitCode, unit);
    // 7. Within the allowed deviation or not.
    if (std::fabs(FDeltaMDistTDist) > Converted(FErtekTargetMegengedettElteres, FUsedTargetUnitCode, unit)) {
        FTargetSensorValueOk = false;
        SetDistColor(Qt::red);
    } else {
        FTargetSensorValueOk = true;
        SetDistColor(FBeallasOkState ? Lime : QColor(Qt::yellow));
    }
    // A negative distance counts as no measurement and shows a dash. A good reading with a
    // negative average shows the reading and a dash in the brackets.
    if (measured >= 0)
        FDistValue->setText(
            FLastMTavolsagAverage >= 0
                ? Format(FFloatSzamFormatum + QStringLiteral(" (") + FFloatSzamFormatum + QStringLiteral(")"),
                         {measured, double(FLastMTavolsagAverage)})
                : Format(FFloatSzamFormatum + QStringLiteral(" ( - )"), {measured}));
    else
        FDistValue->setText(QStringLiteral("-"));
    // 8. The indicators.
    FUp->SetStateOn(FErtekStatisztika.LastValueGrowing());
    FDown->SetStateOn(FErtekStatisztika.LastValueDecreasing());
    // Follows the statistics alone, so it can be lit while a lost level keeps the field from
    // turning lime.
    FStable->SetStateOn(checked);
    // 9. Once per run of settled readings.
    if (FBeallasOkCheckAndEvent && IsBeallasReallyOk() && FBeallasOkDBNum == FBeallasOkAttentionNum
        && OnBeallasOkAttentionLimitUp)
        OnBeallasOkAttentionLimitUp(this);
}

double TTM450CalMeasValuesForm::MeasuredDist() const
{
    // The average is used rather than the last reading, as it varies less. For unit code 49 its
    // fraction is cut off before the conversion, so 1234.7 counts as 1234. After Init the average
    // is -1 until a reading arrives.
    double average = FLastMTavolsagAverage;
    if (FAktUnitCodeAtMeas == 49)
        average = std::trunc(average);
    return Converted(average, FAktUnitCodeAtMeas, FUsedTargetUnitCode);
}

void TTM450CalMeasValuesForm::PollingProgressState(Integer PrState)
{
    // States without a case of their own switch the light off instead of keeping the last colour.
    switch (PrState) {
    case 1: SetLedColor(Qt::yellow); break;
    case 2: SetLedColor(Qt::green); break;
    case 3:
    case 12: SetLedColor(Lime); break;
    case 5:
    case 6:
    case 8: SetLedColor(Qt::red); break;
    default: SetLedColor(QColor()); break;
    }
}

// Starts the measurement over: statistics, settled run and shown values are all dropped. The flag
// spares only the distance field's colour; the status light is reset either way.
void TTM450CalMeasValuesForm::Init(bool aColorNotChanged)
{
    FErtekStatisztika.InitState();
    if (!aColorNotChanged)
        SetDistColor(palette().color(QPalette::Button));
    FBeallasOkState = false;
    FBeallasOkDBNum = 0;
    FTargetSensorValueOk = false;
    // Distances below 0 are shown as a dash, so -1 serves as "no value yet"; it also differs from
    // a normal first reading, which therefore sets the unit label.
    FLastMTavolsag = -1;
    FLastMTavolsagAverage = -1;
    FDeltaMDistTDist = 0;
    FDistUnit->setText(QStringLiteral("mm"));
    FRawUnit->setText(QStringLiteral("mm"));
    FDistValue->setText(QStringLiteral("-"));
    FRawValue->setText(QStringLiteral("-"));
    FUp->SetStateOn(false);
    FDown->SetStateOn(false);
    FStable->SetStateOn(false);
    SetLedColor(QColor());
    UpdateCaptions();
}

// Blanks the display only. Unlike Init it keeps the statistics, the last values and the settled
// run, so the next reading carries on from them.
void TTM450CalMeasValuesForm::ClearScreenValues()
{
    SetDistColor(palette().color(QPalette::Button));
    FDistValue->setText(QStringLiteral("-"));
    FRawValue->setText(QStringLiteral("-"));
    FUp->SetStateOn(false);
    FDown->SetStateOn(false);
    FStable->SetStateOn(false);
    SetLedColor(QColor());
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// The loop current bar reaches past 20 mA, so that a device signalling its error current (22 mA) is seen.
constexpr int CurrentBarMaxMA = 22;

QProgressBar* VerticalBar(QWidget* Parent, const char* Name, const QString& Format)
{
    auto* bar = new QProgressBar(Parent);
    bar->setObjectName(QString::fromLatin1(Name));
    bar->setOrientation(Qt::Vertical);
    // A range that is not empty from the start, so that the bar stands at 0 until SetBar gives it
    // real limits.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setFormat(Format);
    bar->setTextVisible(true);
    bar->setMinimumHeight(120);
    return bar;
}

// Qt shows an empty range as a busy indicator, and ignores a value outside the range.
void SetBar(QProgressBar* Bar, double Maximum, double Value)
{
    // The top is kept between 1 and the largest int, and a value that is not finite counts as 0. A
    // maximum of 0 with a value of 5 thus gives the range 0 to 1 with the bar full at 1.
    const double top = std::isfinite(Maximum) ? std::clamp(Maximum, 1.0, 2147483647.0) : 1.0;
    Bar->setRange(0, int(std::trunc(top)));
    const double value = std::isfinite(Value) ? std::trunc(Value) : 0;
    Bar->setValue(int(std::clamp(value, 0.0, top)));
}

} // namespace

TTM450CalMeasValuesFormForTM450SSModifyFrom::TTM450CalMeasValuesFormForTM450SSModifyFrom(TComponent* AOwner)
    : TTM450CalMeasValuesForm(AOwner)
{
    setObjectName(QStringLiteral("TM450CalMeasValuesFormForTM450SSModifyFrom"));
    auto* group = new QGroupBox(tr("Measured values"), this);
    group->setObjectName(QStringLiteral("MeasuredValuesGroupBox"));
    FGroup = group;
    auto* grid = new QGridLayout(group);
    // Builds one caption and value pair and returns the value label, so that each field can be
    // kept in a member and filled at every update.
    const auto row = [&](int Row, const QString& Caption, const char* Name) {
        grid->addWidget(new QLabel(Caption, group), Row, 0);
        auto* value = new QLabel(QStringLiteral("-"), group);
        value->setObjectName(QString::fromLatin1(Name));
        value->setMinimumWidth(160);
        grid->addWidget(value, Row, 1);
        return value;
    };
    FPV = row(0, tr("Primary value:"), "PVValue");
    FCurrent = row(1, tr("Current:"), "CurrentValue");
    FSV = row(2, tr("Secondary value:"), "SVValue");
    FTV = row(3, tr("TV:"), "TVValue");
    FQV = row(4, tr("QV:"), "QVValue");
    FStatus = row(5, tr("Status:"), "StatusValue");
    FStatus->setAutoFillBackground(true);
    FDeviceStatus = row(6, tr("Device status:"), "DeviceStatusValue");
    FDeviceStatus->setAutoFillBackground(true);
    FLastUpdated = row(7, tr("Last updated:"), "LastUpdatedValue");
    // The empty ninth row takes the spare height and keeps the eight value rows together at the
    // top; the two bar columns span all nine rows.
    grid->setRowStretch(8, 1);

    // The primary value against the tank height, with the values the current output assigns to 4 and 20 mA.
    auto* pvColumn = new QVBoxLayout;
    const auto assignment = [&](const QString& Caption, const char* Name) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(Caption, group));
        auto* value = new QLabel(QStringLiteral("-"), group);
        value->setObjectName(QString::fromLatin1(Name));
        line->addWidget(value, 1);
        return std::pair{line, value};
    };
    auto [line20, value20] = assignment(QStringLiteral("20mA->"), "Assigned20mAValue");
    auto [line4, value4] = assignment(QStringLiteral("4mA->"), "Assigned4mAValue");
    F20mAValue = value20;
    F4mAValue = value4;
    FPVBar = VerticalBar(group, "PVProgressBar", QStringLiteral("%v"));
    pvColumn->addLayout(line20);
    pvColumn->addWidget(FPVBar, 1, Qt::AlignHCenter);
    pvColumn->addLayout(line4);
    grid->addLayout(pvColumn, 0, 2, 9, 1);
    auto* currentColumn = new QVBoxLayout;
    currentColumn->addWidget(new QLabel(QStringLiteral("mA"), group), 0, Qt::AlignHCenter);
    FCurrentBar = VerticalBar(group, "CurrentProgressBar", QStringLiteral("%v"));
    FCurrentBar->setRange(0, CurrentBarMaxMA);
    currentColumn->addWidget(FCurrentBar, 1, Qt::AlignHCenter);
    grid->addLayout(currentColumn, 0, 3, 9, 1);

    // The base constructor has already installed a QVBoxLayout, which the cast relies on;
    // replacing that layout type there would break this line. Index 0 puts the panel above the
    // base's group.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, group);
    // The parent of the distance label is the base's whole group box, so hiding it hides both
    // distances, the light, the triangles and the notices together.
    FAverageRow = DistanceValue()->parentWidget();
    // Must come after FGroup and FAverageRow are set, since it shows one of them and hides the
    // other.
    SetDisplayMode(tDispMode_CalMeasureMode);
}

QString TTM450CalMeasValuesFormForTM450SSModifyFrom::NoAnswerText()
{
    return tr("No answer!");
}

void TTM450CalMeasValuesFormForTM450SSModifyFrom::SetDisplayMode(TDisplayModeType Value)
{
    FDisplayMode = Value;
    const bool normal = Value == tDispMode_NormalMeasureMode;
    FGroup->setVisible(normal);
    FAverageRow->setVisible(!normal);
    if (normal)
        resize(512, 275);
    else
        resize(385, 85);
    adjustSize();
}

void TTM450CalMeasValuesFormForTM450SSModifyFrom::SetBackground(QLabel* Label, const QColor& Color)
{
    QPalette colours = Label->palette();
    // An invalid colour means "no highlight" and restores the window's own background.
    colours.setColor(QPalette::Window, Color.isValid() ? Color : palette().color(QPalette::Window));
    Label->setPalette(colours);
}

QColor TTM450CalMeasValuesFormForTM450SSModifyFrom::DeviceStatusColor() const
{
    return FDeviceStatus->palette().color(QPalette::Window);
}

// The base part resets the readings; here only the highlights are put back, and they stay as they
// are when the caller asks to keep the colours.
void TTM450CalMeasValuesFormForTM450SSModifyFrom::Init(bool aColorNotChanged)
{
    TTM450CalMeasValuesForm::Init(aColorNotChanged);
    if (!FGroup || aColorNotChanged)
        return;
    FGroup->setPalette(palette());
    SetBackground(FStatus, QColor());
    SetBackground(FDeviceStatus, QColor());
}

void TTM450CalMeasValuesFormForTM450SSModifyFrom::ClearScreenValues()
{
    TTM450CalMeasValuesForm::ClearScreenValues();
    if (!FPV)
        return;
    // The assignment labels are blanked too, as they are filled again with the next reading. The
    // device status also loses its "No answer!" text here, so the next answer is not marked
    // yellow.
    for (QLabel* label : {FPV, FCurrent, FSV, FTV, FQV, FStatus, FDeviceStatus, FLastUpdated, F4mAValue, F20mAValue})
        label->setText(QStringLiteral("-"));
    FPVBar->setValue(0);
    FCurrentBar->setValue(0);
    SetBackground(FStatus, QColor());
    SetBackground(FDeviceStatus, QColor());
    FGroup->setToolTip(QString());
}

void TTM450CalMeasValuesFormForTM450SSModifyFrom::LevelStates(bool& aLost, bool& aFull, bool& aEmpty) const
{
    // Cleared first, so that a device which is not a TM450, or one without a status, reports no
    // level state instead of leaving the caller's variables unset.
    aLost = aFull = aEmpty = false;
    const auto* driver = dynamic_cast<const THART_QelTM450*>(DeviceHART());
    if (const TAdditionalTransmitterStatusAndErrorTM450* status = driver ? driver->TM450Status() : nullptr) {
        const TTransAddST_LevelStatus level = status->LevelStatus();
        aLost = level.LevelLost();
        aFull = level.TankFull();
        aEmpty = level.TankEmpty();
    }
}

// Reads one entry of the device's parameter list, starting from 0, which is the result when the
// device is no TM450 or has no parameter data.
Single TTM450CalMeasValuesFormForTM450SSModifyFrom::DeviceParameter(int Number) const
{
    const auto* driver = dynamic_cast<const THART_QelTM450*>(DeviceHART());
    Single value = 0;
    if (driver && driver->ParameterData())
        driver->ParameterData()->Parameters()->GetPValue(Word(Number), value);
    return value;
}

void TTM450CalMeasValuesFormForTM450SSModifyFrom::MeasBlockEndUpdate()
{
    // The base goes first and does the whole settled calculation, calling this class's LevelStates
    // on the way; the panel is then filled from the same block.
    TTM450CalMeasValuesForm::MeasBlockEndUpdate();
    const THART_GenericMeasBlock* block = DeviceHART() ? DeviceHART()->MeasBlock() : nullptr;
    if (!block)
        return;
    const QString format = FloatSzamFormatum() + QStringLiteral(" %s");
    FPV->setText(Format(format, {block->PV(), block->PVUnit()}));
    FSV->setText(Format(format, {block->SV(), block->SVUnit()}));
    FTV->setText(Format(format, {block->TV(), block->TVUnit()}));
    FQV->setText(Format(format, {block->QV(), block->QVUnit()}));
    FCurrent->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
    // The lengths of the device's list are in its service length unit (P80); the bar and the assignments
    // are shown in the unit of the primary value.
    const Byte serviceUnit = Byte(std::trunc(DeviceParameter(80)));
    const Byte pvUnit = block->PVUnitCode();
    F4mAValue->setText(Format(format, {Converted(DeviceParameter(16), serviceUnit, pvUnit), block->PVUnit()}));
    F20mAValue->setText(Format(format, {Converted(DeviceParameter(17), serviceUnit, pvUnit), block->PVUnit()}));
    FLastUpdated->setText(FormatDateTime(QStringLiteral("hh:nn:ss"), Now()));
    bool lost = false, full = false, empty = false;
    LevelStates(lost, full, empty);
    QStringList states;
    if (lost)
        states << tr("Level Lost");
    if (full)
        states << tr("Tank Full");
    if (empty)
        states << tr("Tank Empty");
    FStatus->setText(states.isEmpty() ? QStringLiteral("-") : states.join(QStringLiteral(", ")));
    // Only a lost level is highlighted; a full or an empty tank appears as text on the normal
    // background.
    SetBackground(FStatus, lost ? QColor(Qt::yellow) : QColor());
    FPV->setToolTip(states.join(QStringLiteral(", ")));
    // Both numbers are cut to whole units of the primary value: a height of 6.5 and a value of 2.7
    // give a bar from 0 to 6 standing at 2. A missing height of 0 is raised to 1 by SetBar.
    SetBar(FPVBar, std::trunc(Converted(DeviceParameter(5), serviceUnit, pvUnit)), block->PV());
    SetBar(FCurrentBar, CurrentBarMaxMA, block->Current());
}

void TTM450CalMeasValuesFormForTM450SSModifyFrom::PollingProgressState(Integer PrState)
{
    TTM450CalMeasValuesForm::PollingProgressState(PrState);
    switch (PrState) {
    case 3:
    case 12:
        // An answer after silence: yellow while the network still counts the device's failures.
        SetBackground(FDeviceStatus, FDeviceStatus->text() == NoAnswerText() && PollingErrorCount() > 0
                                         ? QColor(Qt::yellow)
                                         : QColor());
        if (DeviceHART())
            FDeviceStatus->setText(DeviceHART()->LastFrameErrorStr());
        break;
    // Leaves a mark that the next answer looks for, so the text must come from NoAnswerText in
    // both places.
    case 5: FDeviceStatus->setText(NoAnswerText()); break;
    default: break;
    }
}

// The base has already let through only the errors of this window's device, so the index is not
// needed. The message stays as the panel's hint until PollingNoMoreError or ClearScreenValues
// removes it.
void TTM450CalMeasValuesFormForTM450SSModifyFrom::PollingError(const QString& ErrorMsg, Integer)
{
    FGroup->setToolTip(ErrorMsg);
}

void TTM450CalMeasValuesFormForTM450SSModifyFrom::PollingNoMoreError(Integer)
{
    FGroup->setToolTip(QString());
}
