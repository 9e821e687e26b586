/*
 * Gives the TM450 its status window, its measuring window, the data of its markers chart and the
 * factory entry that makes them. TM450StatusGroups and TM450MarkerSeries describe the same status
 * bits, one by group for the roll-outs and one flat for the chart, so a change in one needs its
 * counterpart in the other. The driver's status holder feeds the windows: it calls the status
 * window through a link, while the measuring window reads byte 6 from it at each update. The two
 * registering functions share one factory entry, and each keeps what the other stored there.
 */
#include "progwindows/QelTM450DeviceWindows.h"

#include "controls/RollOut.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/TM450_AStatusErrors.h"
#include "hart/HARTGeneric.h"
#include "platform/SysUtils.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "trends/ui/GenMarkersForms.h"
#include "hart/HARTTypes.h"

#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The context is the status window's class name for the markers and measuring windows too, so they
// share one translation of each status text. Text has to be marked with QT_TRANSLATE_NOOP under
// this same context somewhere, as lupdate cannot see a text that reaches translate through a
// variable.
QString Tr(const char* Text)
{
    return QCoreApplication::translate("TQelTM450DeviceStatusANDErrorForm", Text);
}

QColor QApplicationPaletteButton()
{
    return QApplication::palette().color(QPalette::Button);
}

const QString TM450Factory = QStringLiteral("QelTM450_Device");
const QString GenericFactory = QStringLiteral("Generic_Device");

} // namespace

// The place in this list is the index into FRollOuts and FLists, while ByteIndex is the byte in
// the holder: entry 0 shows byte 6 and entry 6 shows byte 2. Within an entry the texts stand in
// bit order, because RefreshLists shifts by the row number. The window's arrays have
// TM450StatusByteCount places, so an eighth entry would be written past their end.
std::vector<TTM450StatusGroup> TM450StatusGroups()
{
    // Made at each call, in the language chosen then: a window made after a switch of the language shows the
    // new language's captions, not those of the language the first window was made in.
    return {
        {6,
         Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Level status")),
         {Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Tank Full")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Tank Empty")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Level Lost"))},
         clGreen},
        {5,
         Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Warnings")),
         {Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "First Start"))},
         clYellow},
        {4,
         Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Measure error")),
         {Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Delay out of limits")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Reference Lost"))},
         clRed},
        {3,
         Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Search Pulses error")),
         {Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Delay out of limits")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Reference Not Found")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Flange Not Found"))},
         clRed},
        {1,
         Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Voltage error")),
         {Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Positive Voltage Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Negative Voltage Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "VCO1 Voltage Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "VCO2 Voltage Error"))},
         clRed},
        {0,
         Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Hardware error")),
         {Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "EEPROM Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "RAM Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "ROM Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Digitising Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Gain Error")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Offset Error"))},
         clRed},
        {2,
         Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Param error")),
         {Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Checksum Error Bank Customer 0")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Checksum Error Bank Factory 0")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Checksum Error Bank Customer 1")),
          Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Checksum Error Bank Factory 1"))},
         clRed},
    };
}

const std::vector<TTM450MarkerSeries>& TM450MarkerSeries()
{
    static const std::vector<TTM450MarkerSeries> series = [] {
        // These captions carry no translation mark here; lupdate finds them because
        // TM450StatusGroups marks the same texts. "Delay out of limits" stands twice, for bit 0 of
        // byte 4 and bit 0 of byte 3, so a series is told apart by its byte and bit or by its
        // name, not by its caption.
        const std::vector<std::tuple<const char*, int, int>> bits = {
            {"Tank Full", 6, 0},
            {"Tank Empty", 6, 1},
            {"Level Lost", 6, 2},
            {"First Start", 5, 0},
            {"Delay out of limits", 4, 0},
            {"Reference Lost", 4, 1},
            {"Delay out of limits", 3, 0},
            {"Reference Not Found", 3, 1},
            {"Flange Not Found", 3, 2},
            {"Positive Voltage Error", 1, 0},
            {"Negative Voltage Error", 1, 1},
            {"VCO1 Voltage Error", 1, 2},
            {"VCO2 Voltage Error", 1, 3},
            {"EEPROM Error", 0, 0},
            {"RAM Error", 0, 1},
            {"ROM Error", 0, 2},
            {"Digitising Error", 0, 3},
            {"Gain Error", 0, 4},
            {"Offset Error", 0, 5},
            {"Checksum Error Bank Customer 0", 2, 0},
            {"Checksum Error Bank Factory 0", 2, 1},
            {"Checksum Error Bank Customer 1", 2, 2},
            {"Checksum Error Bank Factory 1", 2, 3},
        };
        std::vector<TTM450MarkerSeries> result;
        for (size_t i = 0; i < bits.size(); ++i) {
            const auto& [caption, byte, bit] = bits[i];
            result.push_back(
                {Tr(caption), byte, bit, QStringLiteral("Series_%1").arg(i), QStringLiteral("Axis_%1").arg(i)});
        }
        return result;
    }();
    return series;
}

std::vector<TTM450MarkerPoint> TM450MarkerPoints(const TBaseStatusAndErrorHolder* Holder)
{
    std::vector<TTM450MarkerPoint> points;
    if (!Holder)
        return points;
    const std::vector<TTM450MarkerSeries>& series = TM450MarkerSeries();
    for (size_t i = 0; i < series.size(); ++i) {
        bool set = false;
        // Without a value for this bit the series gets no point in the record, rather than a 0
        // that would read as "false". SeriesIndex therefore has to carry the place in the table,
        // since the place in points can be lower.
        if (!Holder->GetValue(series[i].ByteID, series[i].BitID, set))
            continue;
        // With byte 4 at 0x02, series 4 ("Delay out of limits") gets 0 and "false", and series 5
        // ("Reference Lost") gets 1 and "true".
        points.push_back({int(i), set ? 1.0f : 0.0f,
                          set ? Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "true"))
                              : Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "false"))});
    }
    return points;
}

// ---------------------------------------------------------------------------------------------------------
// The status and error window

TQelTM450DeviceStatusANDErrorForm::TQelTM450DeviceStatusANDErrorForm(TComponent* AOwner, Integer aNodeID,
                                                                     Integer aDeviceID)
    : TGenDeviceStatusANDErrorForm(AOwner, aNodeID, aDeviceID)
{
    resize(300, 520);
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* contents = new QWidget(scroll);
    auto* contentsLayout = new QVBoxLayout(contents);
    const std::vector<TTM450StatusGroup>& groups = TM450StatusGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        auto* rollOut = new TRollOut(contents);
        rollOut->SetCaption(groups[g].Caption);
        auto* rollLayout = new QVBoxLayout(rollOut);
        auto* list = new QListWidget(rollOut);
        // The rows show the device's bits, so the user must not tick them. A disabled list would
        // also grey its text, hence the black text set for the disabled colour group as well as
        // for the other two.
        list->setEnabled(false);
        QPalette palette = list->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Text, Qt::black);
        list->setPalette(palette);
        for (const QString& bit : groups[g].Bits) {
            auto* item = new QListWidgetItem(bit, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // A row is reckoned at 20 pixels: six rows in a frame of width 1 give 6 * 20 + 2 + 4 =
        // 126. The list is as high as its rows, and the outer scroll area does the scrolling.
        list->setFixedHeight(list->count() * 20 + 2 * list->frameWidth() + 4);
        // Every bit's text shows whole (check box included), not elided.
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 2 * list->spacing() + 4);
        rollLayout->addWidget(list);
        contentsLayout->addWidget(rollOut);
        rollOut->OnCollapse = [this](TObject*) { RollOutChanged(true); };
        rollOut->OnExpand = [this](TObject*) { RollOutChanged(false); };
        FRollOuts[g] = rollOut;
        FLists[g] = list;
    }
    contentsLayout->addStretch();
    scroll->setWidget(contents);
    // The groups fit beside the vertical scroll bar: the window is as wide as they need.
    scroll->setMinimumWidth(contents->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()
                            + 2 * scroll->frameWidth());
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    auto* bottom = new QHBoxLayout;
    FCollapseCheckBox = new QCheckBox(tr("Collapse all"), this);
    FRefreshGomb = new QPushButton(tr("Refresh"), this);
    bottom->addWidget(FCollapseCheckBox);
    bottom->addStretch();
    bottom->addWidget(FRefreshGomb);
    layout->addLayout(bottom);
    // clicked is emitted for a user's click and not by setChecked, so RollOutChanged and
    // SetAllCollapsed can adjust the box without starting another collapse of all groups.
    QObject::connect(FCollapseCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (!FCollapseClickSuppressed)
            SetAllCollapsed(checked);
    });
    QObject::connect(FRefreshGomb, &QPushButton::clicked, this, [this] { DoRefreshEvent(); });

    FStatusANDErrorFieldsLink = Create<TAdditionalTransStatusErrorEventLink>(nullptr);
    FStatusANDErrorFieldsLink->OnEndUpdate = [this](TObject*) { RefreshLists(); };
    // A byte written outside an update bracket is reported as a change only; it must show as well.
    FStatusANDErrorFieldsLink->OnChanged = [this](TObject*) { RefreshLists(); };
}

TQelTM450DeviceStatusANDErrorForm::~TQelTM450DeviceStatusANDErrorForm()
{
    // The holder can outlive this window, so it has to drop the link before the link is freed;
    // otherwise its next update would call into a freed object.
    SetDeviceErrorAndStatus(nullptr);
    FreeAndNil(FStatusANDErrorFieldsLink);
    // The roll-outs are child widgets, deleted by QWidget's destructor when this class's members
    // are already gone. An event raised then would run RollOutChanged on a half-destroyed object.
    for (TRollOut* rollOut : FRollOuts) {
        rollOut->OnCollapse = nullptr;
        rollOut->OnExpand = nullptr;
    }
}

void TQelTM450DeviceStatusANDErrorForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TGenDeviceStatusANDErrorForm::Notification(AComponent, Operation);
    // The holder is being destroyed, so its pointer is cleared and nothing more. If it were kept,
    // SetDeviceErrorAndStatus or the destructor would later call UnRegisterLink on a dead object.
    if (Operation == opRemove && AComponent == FStatusANDErrorFields)
        FStatusANDErrorFields = nullptr;
}

void TQelTM450DeviceStatusANDErrorForm::RefreshEnabledChanged(bool Value)
{
    FRefreshGomb->setEnabled(Value);
}

void TQelTM450DeviceStatusANDErrorForm::SetDeviceErrorAndStatus(TBaseStatusAndErrorHolder* Holder)
{
    if (Holder == FStatusANDErrorFields)
        return;
    // One link object serves whichever holder is bound, so it leaves the old holder before it
    // joins the new one; otherwise updates of the old holder would still redraw this window.
    if (FStatusANDErrorFields) {
        FStatusANDErrorFields->UnRegisterLink(FStatusANDErrorFieldsLink);
        FStatusANDErrorFields->RemoveFreeNotification(this);
    }
    FStatusANDErrorFields = Holder;
    if (!Holder)
        return;
    RefreshLists();
    Holder->FreeNotification(this);
    Holder->RegisterLink(FStatusANDErrorFieldsLink);
}

void TQelTM450DeviceStatusANDErrorForm::RefreshLists()
{
    const std::vector<TTM450StatusGroup>& groups = TM450StatusGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        // Zero stands in when no holder is bound or the byte is not in use, so the group's rows
        // are all unticked and no tick stays from an earlier value.
        Byte value = 0;
        if (FStatusANDErrorFields && FStatusANDErrorFields->GetUsedOnEnabledValue(groups[g].ByteIndex))
            value = FStatusANDErrorFields->GetByteValue(groups[g].ByteIndex);
        QListWidget* list = FLists[g];
        // The row number is the bit number: byte 6 at 0x05 ticks row 0 "Tank Full" and row 2
        // "Level Lost" and leaves row 1 "Tank Empty" clear. Bits above the last row are not shown.
        for (int bit = 0; bit < list->count(); ++bit)
            list->item(bit)->setCheckState((value >> bit) & 1 ? Qt::Checked : Qt::Unchecked);
    }
    // This has to follow the ticks, because the colours are worked out from the rows' check states
    // and not from the holder.
    UpdateButtonColors();
}

void TQelTM450DeviceStatusANDErrorForm::UpdateButtonColors()
{
    const std::vector<TTM450StatusGroup>& groups = TM450StatusGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        bool any = false;
        for (int i = 0; i < FLists[g]->count(); ++i)
            any = any || FLists[g]->item(i)->checkState() == Qt::Checked;
        // The alert colour needs both conditions, as an open roll-out shows its ticks itself. With
        // "RAM Error" ticked, "Hardware error" is red while collapsed and goes back to clBtnFace
        // when opened.
        FRollOuts[g]->SetButtonColor(FRollOuts[g]->Collapsed() && any ? groups[g].AlertColor : clBtnFace);
    }
}

void TQelTM450DeviceStatusANDErrorForm::SetAllCollapsed(bool Value)
{
    // SetCollapsed can fire OnCollapse or OnExpand and so run RollOutChanged. Without the flag,
    // the first of the seven to collapse would find six still open and clear the box the user has
    // just ticked.
    FCollapseClickSuppressed = true;
    for (TRollOut* rollOut : FRollOuts)
        rollOut->SetCollapsed(Value);
    FCollapseCheckBox->setChecked(Value);
    FCollapseClickSuppressed = false;
    UpdateButtonColors();
}

void TQelTM450DeviceStatusANDErrorForm::RollOutChanged(bool Collapsed)
{
    UpdateButtonColors();
    if (FCollapseClickSuppressed)
        return;
    bool all = true;
    for (TRollOut* rollOut : FRollOuts)
        all = all && rollOut->Collapsed();
    FCollapseClickSuppressed = true;
    // One open roll-out is enough to clear the box. After an expand it is cleared outright; after
    // a collapse it is ticked if that was the last one open.
    FCollapseCheckBox->setChecked(Collapsed ? all : false);
    FCollapseClickSuppressed = false;
}

// ---------------------------------------------------------------------------------------------------------
// The measuring window

THARTQelTM450MeasWForm::THARTQelTM450MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft,
                                               Integer mwTop, Integer mwWidth, Integer mwHeight)
    : THARTGenericMeasWForm(AOwner, MyNodeID, MyDevID, mwLeft, mwTop, mwWidth, mwHeight)
{
    FStatusStaticText = new QLabel(MeasFieldsPanel());
    FStatusStaticText->setObjectName(QStringLiteral("StatusStaticText"));
    FStatusStaticText->hide();
    // A child label does not paint its Window colour unless it fills its background, so without
    // this the yellow set in UpdateMeasValueInWindow would not show.
    PrimaryValueStaticText()->setAutoFillBackground(true);
}

void THARTQelTM450MeasWForm::UpdateMeasValueInWindow()
{
    BeforeMeasValueUpdate();
    ShowLastUpdateTime();
    THART_Generic* driver = Driver();
    // Without a driver or a measuring block the value labels keep their last text. The part for
    // the level flags below still runs and then clears the colour and the hint.
    if (const THART_GenericMeasBlock* block = driver ? driver->MeasBlock() : nullptr) {
        const QString valueFormat = QStringLiteral("%0.3f %s");
        using B = THART_GenericMeasBlock;
        PrimaryValueStaticText()->setText(
            MeasValueText(*block, B::mvPV, Format(valueFormat, {block->PV(), block->PVUnit()})));
        CurrentValueStaticText()->setText(
            MeasValueText(*block, B::mvCurrent, Format(QStringLiteral("%f mA"), {block->Current()})));
        SecondaryValueStaticText()->setText(
            MeasValueText(*block, B::mvSV, Format(valueFormat, {block->SV(), block->SVUnit()})));
        TVStaticText()->setText(MeasValueText(*block, B::mvTV, Format(valueFormat, {block->TV(), block->TVUnit()})));
        QVStaticText()->setText(MeasValueText(*block, B::mvQV, Format(valueFormat, {block->QV(), block->QVUnit()})));
    }
    auto* tm450 = dynamic_cast<THART_QelTM450*>(driver);
    const TAdditionalTransmitterStatusAndErrorTM450* status = tm450 ? tm450->TM450Status() : nullptr;
    // Byte 6 is the "Level status" group. The value stays 0 with another kind of driver, without a
    // status holder or with the byte not in use, and 0 gives the plain colour and empty texts, so
    // an old "Level Lost" does not linger.
    Byte level = 0;
    if (status && status->GetUsedOnEnabledValue(6))
        level = status->GetByteValue(6);
    const bool tankFull = level & 0x01;
    const bool tankEmpty = level & 0x02;
    const bool levelLost = level & 0x04;
    FPrimaryValueColor = levelLost ? clYellow : clBtnFace;
    QPalette palette = PrimaryValueStaticText()->palette();
    palette.setColor(QPalette::Window, levelLost ? QColor(Qt::yellow) : QApplicationPaletteButton());
    PrimaryValueStaticText()->setPalette(palette);
    QStringList flags;
    // "Level Lost" goes ahead of the tank flags although it is bit 2: 0x05 gives "Level Lost, Tank
    // Full".
    if (levelLost)
        flags << Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Level Lost"));
    if (tankFull)
        flags << Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Tank Full"));
    if (tankEmpty)
        flags << Tr(QT_TRANSLATE_NOOP("TQelTM450DeviceStatusANDErrorForm", "Tank Empty"));
    const QString text = flags.join(QStringLiteral(", "));
    PrimaryValueStaticText()->setToolTip(text);
    FStatusStaticText->setText(text);
    AfterMeasValueUpdate();
}

// ---------------------------------------------------------------------------------------------------------
// Markers window

namespace {

// The markers window as the device object holds it: it collects a record at every end of the status holder's
// updates from the moment the device is known, so closing it only hides it.
class TQelTM450MarkersDevWindow : public TQelTM450MarkersForm, public IDevMarkersWindow
{
public:
    explicit TQelTM450MarkersDevWindow(TDev_HartGeneric* Device)
        : TQelTM450MarkersForm(Device, Device->MyNodeID(), Device->MyDevID())
    {
        if (auto* driver = dynamic_cast<THART_QelTM450*>(Device->DeviceHARTEngine()))
            SetStatusANDErrorFields(driver->TM450Status());
        // Both base classes have an OnWinClosed, so each use names its class. The form's event is
        // passed on to the interface's one, which is looked up at the moment of closing, so a
        // handler set after construction counts too.
        TQelTM450MarkersForm::OnWinClosed = [this](TObject*) {
            if (IDevMarkersWindow::OnWinClosed)
                IDevMarkersWindow::OnWinClosed(nullptr);
        };
    }
    ~TQelTM450MarkersDevWindow() override { SetStatusANDErrorFields(nullptr); }

    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsShowing() const override { return isVisible(); }
    void FreeWindow() override { ::Free(this); }
    void DeviceIdentityChanged() override { UpdateCaption(); }
};

} // namespace

IDevMarkersWindow* CreateQelTM450MarkersDevWindow(TDev_HartGeneric* Device)
{
    return Create<TQelTM450MarkersDevWindow>(Device);
}

// ---------------------------------------------------------------------------------------------------------
// Registration

void RegisterQelTM450DeviceWindows()
{
    // Asked when the window is made, so the order of the registrations does not matter.
    TDevWindowFactory factory;
    // The lambda takes the height before the width, while the form's constructor wants the width
    // first, so the two change places in the call. Both are Integer, and the compiler would not
    // notice a slip.
    factory.CreateMeasWindow = [](TDev_HartGeneric* Device, Integer mwLeft, Integer mwTop, Integer mwHeight,
                                  Integer mwWidth) -> IDevMeasWindow* {
        return Create<THARTQelTM450MeasWForm>(Device->DeviceHARTEngine(), Device->MyNodeID(), Device->MyDevID(), mwLeft,
                                              mwTop, mwWidth, mwHeight);
    };
    // The generic device may not be registered or may have no trend window; the result is null
    // then, and the caller has to cope with it. The user calibration window below works the same
    // way.
    factory.CreateTrendWindow = [](TDev_HartGeneric* Device) -> IDevTrendWindow* {
        const TDevWindowFactory* generic = FindDevWindowFactory(GenericFactory);
        return generic && generic->CreateTrendWindow ? generic->CreateTrendWindow(Device) : nullptr;
    };
    factory.CreateUserCalWindow = [](TDev_HartGeneric* Device) -> IDevCalWindow* {
        const TDevWindowFactory* generic = FindDevWindowFactory(GenericFactory);
        return generic && generic->CreateUserCalWindow ? generic->CreateUserCalWindow(Device) : nullptr;
    };
    factory.CreateProgWindow = [](TDev_HartGeneric* Device) -> IDevProgWindow* {
        return Create<THARTQelTM450QJPrgWindowForm>(Device->DeviceHARTEngine(), Device->DeviceParameterHolder());
    };
    factory.CreateStatusWindow = [](TDev_HartGeneric* Device) -> IDevStatusWindow* {
        return Create<TQelTM450DeviceStatusANDErrorForm>(Device, Device->MyNodeID(), Device->MyDevID());
    };
    // Keeps a markers window registered before.
    if (const TDevWindowFactory* before = FindDevWindowFactory(TM450Factory))
        factory.CreateMarkersWindow = before->CreateMarkersWindow;
    RegisterDevWindowFactory(TM450Factory, factory);
}

// Works before or after RegisterQelTM450DeviceWindows. Run first, it stores an entry with just the
// markers window, which the other function then carries over; run second, it copies the full entry
// and adds to it.
void RegisterQelTM450MarkersWindow(std::function<IDevMarkersWindow*(TDev_HartGeneric* Device)> Create)
{
    const TDevWindowFactory* before = FindDevWindowFactory(TM450Factory);
    TDevWindowFactory factory = before ? *before : TDevWindowFactory{};
    factory.CreateMarkersWindow = std::move(Create);
    RegisterDevWindowFactory(TM450Factory, factory);
}
