/*
 * Runs the service window of a TM450 device: it builds the pages, binds controls to the device's
 * parameters, and reads, writes and calibrates through command batches on the HART network. A
 * button handler marks parameters, fills the driver's batch list and starts it; answers arrive in
 * DeviceChangedPrgCalWF, failures in the two error hooks, and OneDeviceCMDEnd or
 * OneDeviceCMDEndCancel settles the values. Flags set before a batch starts tell its end what it
 * was for. Distance calibration runs by polling instead, from StartDistCalPoint through
 * PollingStart and PollingEnd to EvaluateDistCalPoint.
 */
#include "progwindows/TM450ServiceSettingsModifyForms.h"

#include "controls/MySpinEdit.h"
#include "controls/ParamListBoundControls.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/ParameterWriteRecord.h"
#include "hart/HARTGeneric.h"
#include "hart/ValueConvert.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/ParametersNotWritten.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/PackedTextFields.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "service/CalTableContainer3.h"
#include "service/TM450KrfFile.h"
#include "service/VMTContainer.h"
#include "service/ui/CurrentOutTesztSettingsFrames.h"
#include "service/ui/StabilizingWaitForms.h"
#include "service/ui/TM450CalMeasValuesForms.h"
#include "service/ui/VMT_frameU.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>

using namespace FrameLayout;

namespace {

// The tag of the labels that show the current length unit.
constexpr int LengthUnitLabelTag = 1001;
// The unit codes are the same numbers that stand behind "mm" and "inch" in the length unit list of
// the configuration page. The value converter takes them as source and target, so the constants
// and that list have to agree.
constexpr Byte UnitMM = 49;
constexpr Byte UnitInch = 47;
// Largest distance allowed between the measured and the real value of a calibration point, in
// millimetres. It goes to the measured values window as it is; only the error text in
// EvaluateDistCalPoint converts it to the selected unit.
constexpr double AllowedDeviationMM = 500;
// Damping in seconds that GetPointClick writes to P18 when it prepares the device for calibration.
// The value lies inside the 1 to 100 that the P18 field accepts.
constexpr Integer CalibrationDamping = 5;
// Held in millimetres whatever the device uses; SetDefaultCalibrationValuesClick converts it to
// the length unit of P80 before storing it in P45.
constexpr Single DefaultOffsetMM = 263;
constexpr Single DefaultElectronicSpeed = 1.5189f;
constexpr Single DefaultMechanicsSpeed = 1;

const QString ReadOnlyWarning =
    QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "The device is read only!\r\nRemove the write protection and try again!");

// A tag, descriptor or message the device cannot hold is refused by name before anything is asked or sent;
// the field gets the focus. True when one was refused.
bool PackedTextRefused(std::initializer_list<QLineEdit*> Edits)
{
    for (QLineEdit* edit : Edits) {
        // Only the first text that is refused is reported, in the order the caller lists the
        // fields. The caller stops there, so a second bad field shows up on the next attempt.
        const QString refusal = PackedTextRefusal(edit);
        if (refusal.isEmpty())
            continue;
        // The message box runs its own event loop, in which the window and its fields can be
        // destroyed. The guarded pointer turns null in that case and the focus step is skipped. A
        // field on a page not shown at the moment is not focused either; the message alone has to
        // name it.
        QPointer<QLineEdit> field(edit);
        MessageDlg(refusal, mtError, {mbOK});
        if (field && field->isVisible() && field->isEnabled()) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
        return true;
    }
    return false;
}

QLabel* UnitLabelOf(QWidget* Parent, const QString& Text = QStringLiteral("mm"))
{
    auto* label = new QLabel(Text, Parent);
    // The tag is how LengthUnitComboChange finds these labels among the window's children, so a
    // new length field needs no further registration. A plain Label with the text "mm" would keep
    // that text when the user selects another unit.
    label->setProperty("Tag", LengthUnitLabelTag);
    return label;
}

QWidget* NewPage(QTabWidget* Pages, const QString& Name, const QString& Caption)
{
    auto* page = new QWidget;
    page->setObjectName(Name);
    // A layout created with the page as its parent installs itself there, and the page owns it
    // from then on. LayoutOf reads it back later, which is why no pointer is kept here.
    new QVBoxLayout(page);
    Pages->addTab(page, Caption);
    return page;
}

QVBoxLayout* LayoutOf(QWidget* Page)
{
    // The cast is unchecked and holds for pages made by NewPage, which gives them a vertical box.
    // A page built another way must not be passed in.
    return static_cast<QVBoxLayout*>(Page->layout());
}

QHBoxLayout* ButtonRow(QBoxLayout* Layout, std::initializer_list<QPushButton*> Buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : Buttons)
        row->addWidget(b);
    Layout->addLayout(row);
    return row;
}

QTableWidget* HistoryList(QWidget* Parent, const QString& Name, const QStringList& Columns)
{
    // The 24 rows match the loops in FillStatusHistory and FillMeasureStatusHistory, which fill
    // rows 0 to 23. Changing the number in one place means changing it in the others.
    auto* list = new QTableWidget(24, int(Columns.size()), Parent);
    list->setObjectName(Name);
    list->setHorizontalHeaderLabels(Columns);
    list->verticalHeader()->hide();
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

void SetCell(QTableWidget* List, int Row, int Column, const QString& Text)
{
    auto* item = List->item(Row, Column);
    // A new table has no cell items, so the first fill creates them and the table takes them over.
    // Later fills only change the text, which keeps repeated history reads from allocating a new
    // set of items.
    if (!item) {
        item = new QTableWidgetItem;
        List->setItem(Row, Column, item);
    }
    item->setText(Text);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction

TTM450ServiceSettingsModifyForm::TTM450ServiceSettingsModifyForm(TComponent* AOwner, TDev_HartGeneric* ADevice)
    : TBaseCalWin(AOwner, ADevice)
{
    setObjectName(QStringLiteral("TM450ServiceSettingsModifyForm"));
    SetCaption(tr("Device Service Parameters and Settings..."));
    // This holder keeps the copy of the values that TakeSnapshot makes and AnySettingsChanged
    // compares against. It is created without an owner, as is the event link after it, so
    // BeforeDestruction has to free both.
    FParamHolderForParamValueChanged = Create<TParameterHolder>(nullptr);
    FParameterHolderEventLink = Create<TParameterHolderEventLinks>(nullptr);
    // Each change in the parameter list comes through here. ValueChanged first decides whether the
    // change is the user's or the device's, and the Apply button is worked out afterwards from the
    // resulting state of the list.
    FParameterHolderEventLink->OnItemChanged = [this](TObject*, int, TParameterItem* Item) {
        ValueChanged(Item);
        UpdateApplyGombState();
    };
    TavolsagCalErtekekTarolo = Create<TCalTableHolder_V3>(this);
    FValueConverter = Create<TQelHARTValueConverter>(this);

    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("PageControl"));
    // The pages go in front of what the base window has placed in its layout and take the stretch,
    // so extra height goes to them and the bottom panel stays at its own size.
    layout->insertWidget(0, FPages, 1);
    BuildMaintenancePage();
    BuildDefaultsPage();
    BuildOperationPage();
    BuildCalibrationPage();
    BuildUserDataPage();
    BuildHistoryPage();
    BuildOtherPage();
    BuildCurrentTestPage();
    BuildMeasureTestPage();
    BuildConfigurationPage();
    // Connected after the pages are built: adding the first tab already changes the current page,
    // and PageChanged uses members such as FCurrentTest that exist only once their page has been
    // made.
    connect(FPages, &QTabWidget::currentChanged, this, [this] { PageChanged(); });

    // The bottom panel.
    auto* bottom = new QHBoxLayout(BottomPanel());
    bottom->setContentsMargins(6, 2, 6, 2);
    // The button does no work itself, it triggers an action of the same caption. The action is
    // added to the window under a fixed object name, so it can be found and triggered without the
    // button.
    const auto actionButton = [&](const QString& Name, const QString& Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(Name);
        addAction(action);
        auto* button = new QPushButton(Caption, BottomPanel());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        bottom->addWidget(button);
        return action;
    };
    connect(actionButton(QStringLiteral("Action_ShowDevStatusForm"), tr("Show Device Status")), &QAction::triggered,
            this, [this] { ShowDeviceStatusClick(); });
    connect(actionButton(QStringLiteral("Action_ShowOscilloDiagramForm"), tr("Show Oscillo diagram")),
            &QAction::triggered, this, [this] { ShowOscilloscopeClick(); });
    connect(actionButton(QStringLiteral("Action_ShowMarkersDiagramForm"), tr("Show Markers diagram")),
            &QAction::triggered, this, [this] { ShowMarkersClick(); });
    bottom->addStretch(1);
    FApply = new QPushButton(tr("Apply"), BottomPanel());
    FApply->setObjectName(QStringLiteral("ApplyGomb"));
    FApply->setToolTip(tr("Save all Devices Service Parameters and settings..."));
    // Apply starts disabled; UpdateApplyGombState is what opens it, once a used parameter differs
    // from its accepted value.
    FApply->setEnabled(false);
    FRefresh = new QPushButton(tr("Refresh"), BottomPanel());
    FRefresh->setObjectName(QStringLiteral("RefreshGomb"));
    FRefresh->setToolTip(tr("Read all Device Service Parameters and settings..."));
    bottom->addWidget(FApply);
    bottom->addWidget(FRefresh);
    connect(FApply, &QPushButton::clicked, this, [this] { ApplyGombClick(); });
    connect(FRefresh, &QPushButton::clicked, this, [this] {
        using namespace TM450ServiceGroups;
        // The groups listed here are the ones RefreshGombClick marks for reading. If a group is
        // added there it belongs here too, otherwise the read would replace the user's unsent
        // edits in it without asking.
        if (ReadOverEditsAgreed({&Operation, &Calibration, &UserData, &Configuration1, &Configuration2, &Configuration4}))
            RefreshGombClick();
    });

    FMeasValuesForm = Create<TTM450CalMeasValuesFormForTM450SSModifyFrom>(this);
    FMeasValuesForm->OnBeallasOkAttentionLimitUp = [this](TObject*) { DistCalPointSettled(); };
    // The settled event is switched off to begin with. StartDistCalPoint sets it from
    // FAutoStopCalMeresWhenBeallasOk, while StartMeasure keeps it off, so a plain test measurement
    // runs until the user stops it.
    FMeasValuesForm->SetBeallasOkAttentionNum(5);
    FMeasValuesForm->SetBeallasOkDoEventAtAttention(false);
    resize(579, 595);
}

TTM450ServiceSettingsModifyForm::~TTM450ServiceSettingsModifyForm() = default;

// Undoes what the window did to the device and frees the two holders made without an owner. The
// forced current is released first, because that needs the driver and the network, which are still
// reachable here; a network that is not idle is left alone, since its batch list is in use.
void TTM450ServiceSettingsModifyForm::BeforeDestruction()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = HARTNetwork();
    // A device left in fixed current mode goes back to measuring before the handlers are given back.
    if (driver && network && FLoopCurrentForcedModeOn && network->GetSystemStatus() == sys_stat_IDLE) {
        driver->ClearBatchList();
        driver->AddBatchListItem([driver] { return driver->ExitFixCurrentMode(); });
        network->StartSingleBatchCommandList(DevIndex(), sys_stat_OneCMD);
        FLoopCurrentForcedModeOn = false;
    }
    if (TDev_HartGeneric* device = Device()) {
        // The two flags are set only where this window itself opened the status or markers window,
        // so one that was already open before stays open.
        if (FIShowDevStatusWin)
            device->CloseDevStatusWin();
        if (FIShowDevMarkersWin)
            device->CloseDevMarkersWin();
    }
    Free(FParamHolderForParamValueChanged);
    FParamHolderForParamValueChanged = nullptr;
    TBaseCalWin::BeforeDestruction();
    // The event link is freed after the base call, not before. BeforeDeviceChange passes it to
    // UnRegisterLink, so it has to outlive any release of the device that the base performs on its
    // way down.
    Free(FParameterHolderEventLink);
    FParameterHolderEventLink = nullptr;
}

THART_QelTM450* TTM450ServiceSettingsModifyForm::TM450Driver() const
{
    // The cast gives null for a device whose engine is not a TM450 driver, as does a missing
    // device. Callers test the result or call Ready first; the pointer is fetched anew for each
    // operation because the device can be exchanged.
    return Device() ? dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine()) : nullptr;
}

TParameterItems* TTM450ServiceSettingsModifyForm::Items() const
{
    return Device() && Device()->DeviceParameterHolder() ? Device()->DeviceParameterHolder()->Parameters() : nullptr;
}

// The batch calls name a device by its place on the network, so the driver is searched for each
// time: the third device gives 2. A driver that is not found gives 0, which is also the first
// device's index, so the result means nothing without a driver and a network.
Byte TTM450ServiceSettingsModifyForm::DevIndex() const
{
    TBaseHARTNetwork* network = HARTNetwork();
    THART_Generic* driver = TM450Driver();
    if (network && driver)
        for (Integer i = 0; i < network->GetDeviceCount(); ++i)
            if (network->GetDevice(Byte(i)) == driver)
                return Byte(i);
    return 0;
}

bool TTM450ServiceSettingsModifyForm::Ready() const
{
    // The three things a batch needs: a driver to build it, a network to run it, and a parameter
    // list to mark. Handlers that return on false do so silently, without a message to the user.
    return TM450Driver() && HARTNetwork() && Items();
}

Single TTM450ServiceSettingsModifyForm::P(int aNumber) const
{
    Single value = 0;
    // With no parameter list the result is 0, the same as a parameter that holds 0. Code that has
    // to tell the two apart must look the item up in Items.
    if (TParameterItems* items = Items())
        items->GetPValue(Word(aNumber), value);
    return value;
}

// ---------------------------------------------------------------------------------------------------------
// Bound controls

TMyComboBox* TTM450ServiceSettingsModifyForm::BoundCombo(QWidget* Parent, int Number, const QStringList& List)
{
    auto* combo = Create<TMyComboBox>(this, Parent);
    combo->setObjectName(QStringLiteral("P%1ComboBox").arg(Number));
    combo->SetCaptionValueMode(true);
    // The entries have the form "caption=value", and the parameter takes the part behind the sign.
    // The control knows its parameter number from here on, but is joined to a device's values only
    // when BindControls runs over FBound.
    combo->SetItems(List);
    combo->SetParameterIDNum(Number);
    FBound.push_back(combo);
    return combo;
}

TMySpinEditJedi* TTM450ServiceSettingsModifyForm::BoundSpin(QWidget* Parent, int Number, double Min, double Max,
                                                            int Decimals)
{
    auto* spin = Create<TMySpinEditJedi>(this, Parent);
    spin->setObjectName(QStringLiteral("P%1SpinEdit").arg(Number));
    spin->setRange(Min, Max);
    spin->setDecimals(Decimals);
    spin->SetParameterIDNum(Number);
    // The same parameter may be bound more than once: P45 has a field on the operation,
    // calibration and configuration pages. They share a parameter number and an object name, so a
    // search by name can find any of them.
    FBound.push_back(spin);
    return spin;
}

TMyStaticText* TTM450ServiceSettingsModifyForm::BoundText(QWidget* Parent, int Number)
{
    auto* text = Create<TMyStaticText>(this, Parent);
    text->setObjectName(QStringLiteral("P%1Text").arg(Number));
    text->SetParameterIDNum(Number);
    // The unit is not part of the shown text because the pages place it in a label of their own
    // beside the value.
    text->SetParameterShowDimUnit(false);
    FBound.push_back(text);
    return text;
}

TMyEdit* TTM450ServiceSettingsModifyForm::BoundEdit(QWidget* Parent, int Number, int MaxLength)
{
    auto* edit = Create<TMyEdit>(this, Parent);
    edit->setObjectName(QStringLiteral("P%1Edit").arg(Number));
    edit->setMaxLength(MaxLength);
    edit->SetParameterIDNum(Number);
    FBound.push_back(edit);
    return edit;
}

void TTM450ServiceSettingsModifyForm::BindControls(TParameterHolder* aHolder)
{
    // Joins the controls to a holder, or detaches them when given null. FBound keeps plain
    // widgets, so the kind is found by casting; a new kind of bound control needs its own branch
    // here, since one that matches none is passed over without notice.
    for (QWidget* control : FBound) {
        if (auto* c = dynamic_cast<TMyComboBox*>(control))
            c->SetParametersHolder(aHolder);
        else if (auto* s = dynamic_cast<TMySpinEditJedi*>(control))
            s->SetParametersHolder(aHolder);
        else if (auto* t = dynamic_cast<TMyStaticText*>(control))
            t->SetParametersHolder(aHolder);
        else if (auto* e = dynamic_cast<TMyEdit*>(control))
            e->SetParametersHolder(aHolder);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Pages

void TTM450ServiceSettingsModifyForm::BuildMaintenancePage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("MaintenanceTabSheet"), tr("Maintenance"));
    QGroupBox* values = Group(LayoutOf(page), QStringLiteral("MeasuredValuesGroupBox"), tr("Measured values"));
    int row = 0;
    for (const auto& [caption, number, unit] :
         std::initializer_list<std::tuple<QString, int, QString>>{{tr("+3 V:"), 53, QStringLiteral("V")},
                                                                  {tr("-3 V:"), 54, QStringLiteral("V")},
                                                                  {tr("VCO1:"), 56, QStringLiteral("V")},
                                                                  {tr("VCO2:"), 55, QStringLiteral("V")},
                                                                  {tr("VCO frequency:"), 51, QStringLiteral("Hz")},
                                                                  {tr("Converter value (CNA):"), 52, QString()}})
        Row(GridOf(values), row++, Label(values, caption), BoundText(values, number), Label(values, unit));
    auto* refreshValues = new QPushButton(tr("Refresh"), values);
    refreshValues->setObjectName(QStringLiteral("MeasuredValuesRefreshGomb"));
    GridOf(values)->addWidget(refreshValues, row, 2);
    // This button and the one for the pulses each start a small batch of their own, so the user
    // can repeat these readings without reading the settings again and without losing unsent
    // edits.
    connect(refreshValues, &QPushButton::clicked, this, [this] { MaintenanceMeasuredValuesRefresh(); });

    QGroupBox* pulses = Group(LayoutOf(page), QStringLiteral("WatchPulsesGroupBox"), tr("Watch Pulses"));
    row = 0;
    for (const auto& [caption, number, unit] : std::initializer_list<std::tuple<QString, int, QString>>{
             {tr("Reference delay:"), 60, QString()},
             {tr("Reference position:"), 61, QString()},
             {tr("Reference amplitude:"), 62, QStringLiteral("V")},
             {tr("Reference value:"), 63, QString()},
             {tr("Flange window:"), 64, QString()},
             {tr("Flange position:"), 65, QString()},
             {tr("Flange amplitude:"), 66, QStringLiteral("V")},
             {tr("Flange lost count:"), 67, QString()},
             {tr("Level window:"), 68, QString()},
             {tr("Level position:"), 69, QString()},
             {tr("Level amplitude:"), 70, QStringLiteral("V")},
             {tr("Level lost count:"), 71, QString()}}) {
        // Two columns of six.
        QGridLayout* grid = GridOf(pulses);
        // Entries 0 to 5 go into the left half and 6 to 11 into the right, three grid columns per
        // half. Entry 7, the flange lost count, gets row 7 % 6 = 1 and column (7 / 6) * 3 = 3, so
        // its value stands in column 4 and its unit in column 5.
        const int r = row % 6, c = (row / 6) * 3;
        grid->addWidget(Label(pulses, caption), r, c);
        grid->addWidget(BoundText(pulses, number), r, c + 1);
        grid->addWidget(Label(pulses, unit), r, c + 2);
        ++row;
    }
    GridOf(pulses)->addWidget(Label(pulses, tr("Distance:")), 6, 0);
    GridOf(pulses)->addWidget(BoundText(pulses, 10), 6, 1);
    // The distance is a length in the device's unit, so its label is a tagged one that follows the
    // length unit, unlike the fixed "V" labels above. Row 6 is the first free row below the six
    // used by the table.
    GridOf(pulses)->addWidget(UnitLabelOf(pulses), 6, 2);
    auto* refreshPulses = new QPushButton(tr("Refresh"), pulses);
    refreshPulses->setObjectName(QStringLiteral("WatchPulsesRefreshGomb"));
    GridOf(pulses)->addWidget(refreshPulses, 6, 5);
    connect(refreshPulses, &QPushButton::clicked, this, [this] { MaintenancePulsesRefresh(); });
    LayoutOf(page)->addStretch(1);
}

void TTM450ServiceSettingsModifyForm::BuildDefaultsPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("DefaultSettingsTabSheet"), tr("Default settings"));
    // Builds one box with an explanation and a button, and returns the button so that the caller
    // connects it. The text is read-only because it is there to be read before the reset is
    // chosen.
    const auto resetGroup = [&](const QString& Name, const QString& Title, const QString& Memo,
                                const QString& Button) {
        QGroupBox* group = Group(LayoutOf(page), Name, Title);
        auto* memo = new QPlainTextEdit(Memo, group);
        memo->setReadOnly(true);
        memo->setMaximumHeight(70);
        auto* button = new QPushButton(Button, group);
        GridOf(group)->addWidget(memo, 0, 0);
        GridOf(group)->addWidget(button, 1, 0, Qt::AlignRight);
        return button;
    };
    connect(resetGroup(QStringLiteral("ResetUserGroupBox"), tr("User parameters"),
                       tr("Sets every user parameter of the device (measurement, outputs, units, volume table) back "
                          "to its factory default. The calibration values are kept."),
                       tr("Reset all user parameters")),
            &QPushButton::clicked, this, [this] { ResetUserParametersClick(); });
    connect(resetGroup(QStringLiteral("ResetFactoryGroupBox"), tr("Factory parameters"),
                       tr("Sets every factory parameter of the device (calibration, probe and electronics settings) "
                          "back to its default. The device then needs a new calibration."),
                       tr("Reset all factory parameters")),
            &QPushButton::clicked, this, [this] { ResetFactoryParametersClick(); });
    LayoutOf(page)->addStretch(1);
}

namespace {

// The items of a caption-value list ("caption=value"), the captions in the language chosen.
QStringList CaptionValues(std::initializer_list<std::pair<const char*, const char*>> Items)
{
    QStringList items;
    // The translation is looked up when the list is built, so the captions come out in the
    // language active at that moment. The numbers behind the sign must not be translated or
    // renumbered: "Rod=0" stands for value 0 in every language.
    for (const auto& [caption, value] : Items)
        items << QCoreApplication::translate("TTM450ServiceSettingsModifyForm", caption) + QLatin1Char('=')
                     + QLatin1String(value);
    return items;
}

// The operation page and the fourth configuration page both show P40, and taking the list from one
// place keeps their captions and values alike.
QStringList ProbeTypes()
{
    return CaptionValues(
        {{QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Rod"), "0"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Twin Rod"), "1"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Cable without counterweight"), "2"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Cable with counterweight"), "3"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Twin Cable without counterweight"), "4"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Twin Cable with counterweight"), "5"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Coax"), "6"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Special 1"), "7"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Special 2"), "8"},
         {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "Special 3"), "9"}});
}

QStringList ApplicationTypes()
{
    return CaptionValues({{QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "1 liquid, 1 level"), "0"},
                          {QT_TRANSLATE_NOOP("TTM450ServiceSettingsModifyForm", "2 liquid, 1 level"), "1"}});
}

} // namespace

void TTM450ServiceSettingsModifyForm::BuildOperationPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("OperationTabSheet"), tr("Operation"));
    QGroupBox* group = Group(LayoutOf(page), QStringLiteral("OperationGroupBox"), tr("Operation settings"));
    Row(GridOf(group), 0, Label(group, tr("Probe type:")), BoundCombo(group, 40, ProbeTypes()));
    Row(GridOf(group), 1, Label(group, tr("Application type:")), BoundCombo(group, 43, ApplicationTypes()));
    // P45 carries a length, so its unit label is tagged and changes with the length unit. The
    // limits 0 to 24000 are fixed numbers and are not converted along with that label.
    Row(GridOf(group), 2, Label(group, tr("Offset of measure:")), BoundSpin(group, 45, 0, 24000, 3), UnitLabelOf(group));
    Row(GridOf(group), 3, Label(group, tr("Epsilon r:")), BoundSpin(group, 49, 0.8, 99, 4));
    Row(GridOf(group), 4, Label(group, tr("Period of measure:")), BoundSpin(group, 46, 150, 1500, 0),
        Label(group, tr("msec")));
    auto* refresh = new QPushButton(tr("Refresh"), page);
    auto* apply = new QPushButton(tr("Apply"), page);
    ButtonRow(LayoutOf(page), {refresh, apply});
    connect(refresh, &QPushButton::clicked, this, [this] {
        // The question covers the operation group alone, because OperationRefresh replaces nothing
        // else. Unsent edits in other groups stay ticked and are not asked about.
        if (ReadOverEditsAgreed({&TM450ServiceGroups::Operation}))
            OperationRefresh();
    });
    connect(apply, &QPushButton::clicked, this, [this] { OperationApply(); });
    LayoutOf(page)->addStretch(1);
}

// Builds three sections that work together: the calibration parameters themselves, the measured
// and real distances of up to three points, and the options that decide what is sent along. The
// point fields are ordinary inputs bound to no parameter; CalculateClick turns them into P48 and
// P45, which then show in the first section.
void TTM450ServiceSettingsModifyForm::BuildCalibrationPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("CalibrationTabSheet"), tr("Calibration"));
    QGroupBox* settings = Group(LayoutOf(page), QStringLiteral("CalibrationSettingsGroupBox"), tr("Calibration settings"));
    QGridLayout* grid = GridOf(settings);
    Row(grid, 0, Label(settings, tr("Electronic offset:")), BoundText(settings, 44));
    Row(grid, 1, Label(settings, tr("Electronic offset reference:")), BoundSpin(settings, 50, -250, 250, 3),
        Label(settings, tr("mV")));
    Row(grid, 2, Label(settings, tr("Electronic speed calibration:")), BoundSpin(settings, 47, 0.7, 3, 4),
        Label(settings, tr("uSec/mm")));
    Row(grid, 3, Label(settings, tr("Mechanics speed calibration:")),
        BoundSpin(settings, 48, TM450MechanicsSpeedMin, TM450MechanicsSpeedMax, 3), Label(settings, tr("uSec/mm")));
    Row(grid, 4, Label(settings, tr("Offset of measure:")), BoundSpin(settings, 45, 0, 24000, 3),
        UnitLabelOf(settings));
    auto* refresh = new QPushButton(tr("Refresh"), settings);
    refresh->setObjectName(QStringLiteral("CalibrationRefreshGomb"));
    auto* apply = new QPushButton(tr("Apply"), settings);
    apply->setObjectName(QStringLiteral("CalibrationApplyGomb"));
    grid->addWidget(refresh, 5, 1);
    grid->addWidget(apply, 5, 2);
    connect(refresh, &QPushButton::clicked, this, [this] {
        if (ReadOverEditsAgreed({&TM450ServiceGroups::Calibration}))
            CalibrationRefresh();
    });
    connect(apply, &QPushButton::clicked, this, [this] { CalibrationApply(); });

    QGroupBox* dist = Group(LayoutOf(page), QStringLiteral("DistanceCalibrationGroupBox"), tr("Distance calibration"));
    QGridLayout* dg = GridOf(dist);
    dg->addWidget(Label(dist, tr("Distance measured by the Device")), 0, 1, 1, 2);
    dg->addWidget(Label(dist, tr("Real distance (Target value)")), 0, 3, 1, 2);
    const QString captions[3] = {tr("Value at minimum:"), tr("Value at middle:"), tr("Value at maximum:")};
    const QString gets[3] = {tr("Get min."), tr("Get mid."), tr("Get max.")};
    const QString hints[3] = {tr("Get && Set measured distance value from device (Value at minimum)"),
                              tr("Get && Set measured distance value from device (Value at middle)"),
                              tr("Get && Set measured distance value from device (Value at maximum)")};
    // Index 0 is the minimum, 1 the middle and 2 the maximum; the grid row is one higher because
    // row 0 holds the headings. The arrays are addressed by this index throughout the calibration
    // code.
    for (int i = 0; i < 3; ++i) {
        dg->addWidget(Label(dist, captions[i]), i + 1, 0);
        FMeasured[i] = Spin(this, dist, QStringLiteral("MeasuredSpinEdit%1").arg(i), 1);
        FMeasured[i]->SetMinValue(0);
        FMeasured[i]->SetCheckMinValue(true);
        FMeasuredUnit[i] = Label(dist, QStringLiteral("mm"));
        FReal[i] = Spin(this, dist, QStringLiteral("RealSpinEdit%1").arg(i), 1);
        FReal[i]->SetMinValue(0);
        FReal[i]->SetCheckMinValue(true);
        FRealUnit[i] = Label(dist, QStringLiteral("mm"));
        FGetPoint[i] = new QPushButton(gets[i], dist);
        FGetPoint[i]->setObjectName(QStringLiteral("GetPointGomb%1").arg(i));
        FGetPoint[i]->setToolTip(hints[i]);
        dg->addWidget(FMeasured[i], i + 1, 1);
        dg->addWidget(FMeasuredUnit[i], i + 1, 2);
        dg->addWidget(FReal[i], i + 1, 3);
        dg->addWidget(FRealUnit[i], i + 1, 4);
        dg->addWidget(FGetPoint[i], i + 1, 5);
        // The selected point is the index plus one, as 0 is left for no point. GetPointClick and
        // EvaluateDistCalPoint go back with aPoint - 1, so the enumeration must keep minimum,
        // middle and maximum at 1, 2 and 3.
        const auto point = TDistCalSelectedPoint(i + 1);
        connect(FGetPoint[i], &QPushButton::clicked, this, [this, point] { GetPointClick(point); });
    }

    QGroupBox* options = Group(LayoutOf(page), QStringLiteral("CalibrationOptionsGroupBox"), tr("Calibration settings"));
    QGridLayout* og = GridOf(options);
    auto* unitBox = new QGroupBox(tr("Selected Length Unit"), options);
    auto* unitLayout = new QHBoxLayout(unitBox);
    FLengthUnitGroup = new QButtonGroup(this);
    // The button numbers carry meaning: 0 is mm and 1 is inch, both in SelectedLengthUnitClick and
    // in SetUsedDistCalUnit, which looks the button up by that number.
    for (const auto& [index, text] : {std::pair{0, QStringLiteral("mm")}, std::pair{1, QStringLiteral("inch")}}) {
        auto* radio = new QRadioButton(text, unitBox);
        FLengthUnitGroup->addButton(radio, index);
        unitLayout->addWidget(radio);
    }
    auto* pointsBox = new QGroupBox(tr("Number of calibration points"), options);
    pointsBox->setToolTip(tr("3 = Using the middle point"));
    auto* pointsLayout = new QHBoxLayout(pointsBox);
    FPointsGroup = new QButtonGroup(this);
    for (const auto& [index, text] : {std::pair{0, QStringLiteral("2")}, std::pair{1, QStringLiteral("3")}}) {
        auto* radio = new QRadioButton(text, pointsBox);
        radio->setObjectName(QStringLiteral("PointsRadio") + text);
        FPointsGroup->addButton(radio, index);
        pointsLayout->addWidget(radio);
    }
    og->addWidget(unitBox, 0, 0);
    og->addWidget(pointsBox, 0, 1);
    auto* defaults = new QPushButton(tr("Set default value"), options);
    og->addWidget(defaults, 0, 2);
    FAutoSendDefault = new QCheckBox(tr("Auto send defult value to dev."), options);
    FChangeUnits = new QCheckBox(tr("Change Device units to selected"), options);
    FChangeDate = new QCheckBox(tr("Change Device date to actual"), options);
    og->addWidget(FAutoSendDefault, 1, 0);
    og->addWidget(FChangeUnits, 1, 1);
    og->addWidget(FChangeDate, 1, 2);
    connect(defaults, &QPushButton::clicked, this, [this] { SetDefaultCalibrationValuesClick(); });
    // idClicked comes from the user's clicks and not from setChecked, so SetUsedDistCalUnit and
    // SetNumberOfPoints can tick a button themselves without being called again through these
    // connections.
    connect(FLengthUnitGroup, &QButtonGroup::idClicked, this, [this](int Id) { SelectedLengthUnitClick(Id); });
    connect(FPointsGroup, &QButtonGroup::idClicked, this, [this](int Id) { SetNumberOfPoints(Id == 1 ? 3 : 2); });

    auto* calculate = new QPushButton(tr("Start calculate  Mechanics speed && offset value"), page);
    calculate->setObjectName(QStringLiteral("StartCalculateGomb"));
    FAutoSendCalculated = new QCheckBox(tr("Auto send calculated values to device"), page);
    auto* row = new QHBoxLayout;
    row->addWidget(FAutoSendCalculated);
    row->addStretch(1);
    row->addWidget(calculate);
    LayoutOf(page)->addLayout(row);
    connect(calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    LayoutOf(page)->addStretch(1);
    // Starts with two points. The call needs the middle row's fields, units and button as well as
    // the radio buttons, so it stands at the end of the page.
    SetNumberOfPoints(2);
}

void TTM450ServiceSettingsModifyForm::BuildUserDataPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("UserDataTabSheet"), tr("User data"));
    QGroupBox* group = Group(LayoutOf(page), QStringLiteral("UserDataGroupBox"), tr("User data"));
    QGridLayout* grid = GridOf(group);
    Row(grid, 0, Label(group, tr("Version number:")), BoundText(group, 77));
    Row(grid, 1, Label(group, tr("Checksum:")), BoundText(group, 74));
    // The upper limit 16777215 is 2 to the power of 24 minus 1, the largest number three bytes can
    // hold. The field shows the serial number and is closed to typing.
    TMySpinEditJedi* serial = BoundSpin(group, 72, 0, 16777215, 0);
    serial->setReadOnly(true);
    Row(grid, 2, Label(group, tr("Serial number:")), serial);
    Row(grid, 3, Label(group, tr("Nomenclature number:")), BoundEdit(group, 73, 2));
    Row(grid, 4, Label(group, tr("Commission number 1:")), BoundEdit(group, 75, 11));
    Row(grid, 5, Label(group, tr("Commission number 2:")), BoundEdit(group, 76, 11));
    auto* refresh = new QPushButton(tr("Refresh"), page);
    auto* apply = new QPushButton(tr("Apply"), page);
    ButtonRow(LayoutOf(page), {refresh, apply});
    connect(refresh, &QPushButton::clicked, this, [this] {
        if (ReadOverEditsAgreed({&TM450ServiceGroups::UserData}))
            UserDataRefresh();
    });
    connect(apply, &QPushButton::clicked, this, [this] { UserDataApply(); });
    LayoutOf(page)->addStretch(1);
}

void TTM450ServiceSettingsModifyForm::BuildHistoryPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("DeviceHistoryTabSheet"), tr("Device History"));
    QGroupBox* status = Group(LayoutOf(page), QStringLiteral("StatusHistoryGroupBox"), tr("Device Status History"));
    FStatusHistory = HistoryList(status, QStringLiteral("StatusHistoryListView"),
                                 {tr("N.o."), tr("Error Type"), tr("Error - bit 5."), tr("Error - bit 4."),
                                  tr("Error - bit 3."), tr("Error - bit 2."), tr("Error - bit 1."),
                                  tr("Error - bit 0.")});
    auto* refreshStatus = new QPushButton(tr("Refresh"), status);
    GridOf(status)->addWidget(FStatusHistory, 0, 0);
    GridOf(status)->addWidget(refreshStatus, 1, 0, Qt::AlignRight);
    FStatusHistoryAutoRefresh = new QCheckBox(tr("Auto refresh"), status);
    FStatusHistoryAutoRefresh->setObjectName(QStringLiteral("StatusHistoryAutoRefresh_CheckBox"));
    // The box is hidden and a new box is unticked, yet RefreshGombClick still asks for its state.
    // As long as nothing ticks it, the history is left out of the full read and comes through its
    // own Refresh button.
    FStatusHistoryAutoRefresh->setVisible(false);
    connect(refreshStatus, &QPushButton::clicked, this, [this] { StatusHistoryRefresh(); });
    QGroupBox* measure =
        Group(LayoutOf(page), QStringLiteral("MeasureStatusHistoryGroupBox"), tr("Device Measure Status History"));
    FMeasureStatusHistory =
        HistoryList(measure, QStringLiteral("MeasureStatusHistoryListView"), {tr("N.o."), tr("Measure Status")});
    auto* refreshMeasure = new QPushButton(tr("Refresh"), measure);
    GridOf(measure)->addWidget(FMeasureStatusHistory, 0, 0);
    GridOf(measure)->addWidget(refreshMeasure, 1, 0, Qt::AlignRight);
    FMeasureStatusHistoryAutoRefresh = new QCheckBox(tr("Auto refresh"), measure);
    FMeasureStatusHistoryAutoRefresh->setObjectName(QStringLiteral("MeasureStatusHistoryAutoRefresh_CheckBox"));
    FMeasureStatusHistoryAutoRefresh->setVisible(false);
    connect(refreshMeasure, &QPushButton::clicked, this, [this] { MeasureStatusHistoryRefresh(); });
}

void TTM450ServiceSettingsModifyForm::BuildOtherPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("OtherTabSheet"), tr("Other"));
    QGroupBox* protect = Group(LayoutOf(page), QStringLiteral("WriteProtectGroupBox"), tr("Device write protection"));
    // The text here is just a start. UpdateWriteProtectionFields sets the state and enables one of
    // the two buttons, when this page is opened and when an answer from the device brings the
    // state anew.
    FWriteProtectState = Label(protect, tr("Not Active"), QStringLiteral("WriteProtectStateLabel"));
    FSetProtect = new QPushButton(tr("Set write protect"), protect);
    FClearProtect = new QPushButton(tr("Clear write protect"), protect);
    Row(GridOf(protect), 0, Label(protect, tr("Status:")), FWriteProtectState);
    GridOf(protect)->addWidget(FSetProtect, 1, 0);
    GridOf(protect)->addWidget(FClearProtect, 1, 1);
    connect(FSetProtect, &QPushButton::clicked, this, [this] { SetWriteProtectClick(); });
    connect(FClearProtect, &QPushButton::clicked, this, [this] { ClearWriteProtectClick(); });
    QGroupBox* restart = Group(LayoutOf(page), QStringLiteral("MasterResetGroupBox"), tr("Device restart"));
    auto* reset = new QPushButton(tr("Perform master reset - Device Restart"), restart);
    GridOf(restart)->addWidget(reset, 0, 0);
    connect(reset, &QPushButton::clicked, this, [this] { MasterResetClick(); });
    LayoutOf(page)->addStretch(1);
}

void TTM450ServiceSettingsModifyForm::BuildCurrentTestPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("CurrentTestTabSheet"), tr("Current Test"));
    // The frame gets its callback in PageChanged when this tab is opened, not here, so it cannot
    // ask for a current before the user has been on the page.
    FCurrentTest = Create<TCurrentOutTesztSettingsWButtonsFrame>(this, page);
    LayoutOf(page)->addWidget(FCurrentTest);
    LayoutOf(page)->addStretch(1);
}

void TTM450ServiceSettingsModifyForm::BuildMeasureTestPage()
{
    QWidget* page = NewPage(FPages, QStringLiteral("MeasureTestTabSheet"), tr("Measure Test"));
    FPollingOn = new QAction(tr("Polling On"), this);
    FPollingOn->setObjectName(QStringLiteral("Action_StartPollingOn"));
    FPollingOn->setCheckable(true);
    FPollingOff = new QAction(tr("Polling Off"), this);
    FPollingOff->setObjectName(QStringLiteral("Action_StopPollingOff"));
    FPollingOff->setCheckable(true);
    FPollingOff->setChecked(true);
    auto* on = new QPushButton(FPollingOn->text(), page);
    on->setObjectName(QStringLiteral("PollingOnGomb"));
    auto* off = new QPushButton(FPollingOff->text(), page);
    off->setObjectName(QStringLiteral("PollingOffGomb"));
    auto* show = new QPushButton(tr("Show measure values"), page);
    show->setObjectName(QStringLiteral("ShowMeasureValuesGomb"));
    ButtonRow(LayoutOf(page), {on, off, show});
    connect(on, &QPushButton::clicked, FPollingOn, &QAction::trigger);
    connect(off, &QPushButton::clicked, FPollingOff, &QAction::trigger);
    connect(FPollingOn, &QAction::triggered, this, [this] {
        // A checkable action flips its own tick when triggered, whatever comes of it. The handler
        // therefore sets both ticks from the real result: if the polling could not be started, On
        // goes back to unticked and Off stays ticked.
        const bool started = StartMeasure();
        FPollingOn->setChecked(started);
        FPollingOff->setChecked(!started);
    });
    connect(FPollingOff, &QAction::triggered, this, [this] {
        StopMeasure(false);
        FPollingOn->setChecked(false);
        FPollingOff->setChecked(true);
    });
    connect(show, &QPushButton::clicked, this, [this] { ShowMeasValuesForm(); });
    LayoutOf(page)->addStretch(1);
}

// Builds five sub-pages for the settings that are read, written, loaded and saved as a whole. Many
// of their controls show parameters that other pages show too; the common parameter list keeps
// them in step. Tag, descriptor, message and date are different: they are no parameters but live
// in the driver, and are copied by CopyIdentificationToEdits and CopyEditsToDriver.
void TTM450ServiceSettingsModifyForm::BuildConfigurationPage()
{
    QWidget* page =
        NewPage(FPages, QStringLiteral("DownloadUploadTabSheet"), tr("Download / Upload Device Parameters && Settings"));
    auto* sub = new QTabWidget(page);
    sub->setObjectName(QStringLiteral("DeviceProgrammingParametersPageControl"));
    LayoutOf(page)->addWidget(sub, 1);

    // 1.
    QWidget* p1 = NewPage(sub, QStringLiteral("DeviceProgrammingParameters1"), tr("Device Config. Parameters (1.)"));
    QGroupBox* units = Group(LayoutOf(p1), QStringLiteral("EngineeringUnitsGroupBox"), tr("Engineering units"));
    FLengthUnitCombo =
        BoundCombo(units, 80, {"mm=49", "cm=48", "m=45", "inch=47", "ft=44", tr("Optional Unit") + "=240"});
    Row(GridOf(units), 0, Label(units, tr("Length unit:")), FLengthUnitCombo);
    Row(GridOf(units), 1, Label(units, tr("Volume unit:")),
        BoundCombo(units, 81,
                   {"m3=43", "liter=41", "m3/h=41", "kg=61", "tons=62", "ft3=112", "US gallon=40", "bbl=46",
                    "ft3/h=130", "US tons=65"}));
    QGroupBox* optional = Group(LayoutOf(p1), QStringLiteral("OptionalUnitGroupBox"), tr("Optional Unit"));
    FOptionalUnitName = BoundEdit(optional, 3, 4);
    Row(GridOf(optional), 0, Label(optional, tr("Units name:")), FOptionalUnitName);
    Row(GridOf(optional), 1, Label(optional, tr("Conversion factor:")), BoundSpin(optional, 4, 0, 100000, 3));
    QGroupBox* basic = Group(LayoutOf(p1), QStringLiteral("BasicParametersGroupBox"), tr("Basic parameters"));
    Row(GridOf(basic), 0, Label(basic, tr("Tank height:")), BoundSpin(basic, 5, 0, 60000, 3), UnitLabelOf(basic));
    Row(GridOf(basic), 1, Label(basic, tr("Probe length:")), BoundSpin(basic, 7, 0, 27000, 3), UnitLabelOf(basic));
    Row(GridOf(basic), 2, Label(basic, tr("Dead zone:")), BoundSpin(basic, 6, 0, 60000, 3), UnitLabelOf(basic));
    Row(GridOf(basic), 3, Label(basic, tr("Detection delay:")), BoundSpin(basic, 8, 0, 60000, 3), UnitLabelOf(basic));
    Row(GridOf(basic), 4, Label(basic, tr("Time constant (Damping time):")), BoundSpin(basic, 18, 1, 100, 0),
        Label(basic, tr("sec")));
    LayoutOf(p1)->addStretch(1);
    connect(FLengthUnitCombo, &QComboBox::currentIndexChanged, this, [this] { LengthUnitComboChange(); });
    // The name matters while the optional unit is selected, so a change to it runs the same
    // relabelling as a change of the unit. textChanged also fires when the value arrives from the
    // device, which keeps the labels right after a read.
    connect(FOptionalUnitName, &QLineEdit::textChanged, this, [this] { LengthUnitComboChange(); });

    // 2.
    QWidget* p2 = NewPage(sub, QStringLiteral("DeviceProgrammingParameters2"), tr("Device Config. Parameters (2.)"));
    QGroupBox* current = Group(LayoutOf(p2), QStringLiteral("CurrentOutputGroupBox"), tr("Current output"));
    Row(GridOf(current), 0, Label(current, tr("Current generator mode:")),
        BoundCombo(current, 11,
                   {tr("Off") + "=0", tr("Level") + "=1", tr("Distance") + "=2", tr("Volume") + "=3",
                    tr("Ullage Volume") + "=4"}));
    Row(GridOf(current), 1, Label(current, tr("Error indication:")),
        BoundCombo(current, 12, {tr("4-20mA (Hold - last measured value)") + "=0", tr("4-20mA (Err. 22mA)") + "=1"}));
    // What 4 mA and 20 mA stand for may lie below zero, hence the range on both sides of it. The
    // label is tagged as a length unit and shows that unit whichever current generator mode is
    // selected.
    Row(GridOf(current), 2, Label(current, tr("Assignment of 4 mA:")), BoundSpin(current, 16, -60000, 60000, 3),
        UnitLabelOf(current));
    Row(GridOf(current), 3, Label(current, tr("Assignment of 20 mA:")), BoundSpin(current, 17, -60000, 60000, 3),
        UnitLabelOf(current));
    Row(GridOf(current), 4, Label(current, tr("Error delay:")),
        BoundCombo(current, 13,
                   {tr("No delay") + "=0", tr("10 sec") + "=1", tr("20 sec") + "=2", tr("30 sec") + "=3",
                    tr("1 minute") + "=4", tr("2 minute") + "=5", tr("5 minute") + "=6", tr("15 minute") + "=7"}));
    QGroupBox* serialIO = Group(LayoutOf(p2), QStringLiteral("SerialIOGroupBox"), tr("Serial I/O"));
    Row(GridOf(serialIO), 0, Label(serialIO, tr("Polling address:")), BoundSpin(serialIO, 19, 0, 15, 0));
    LayoutOf(p2)->addStretch(1);

    // 3.
    QWidget* p3 = NewPage(sub, QStringLiteral("DeviceProgrammingParameters3"),
                          tr("Device Config. Parameters (3. - Volume Table)"));
    FVMTList = Create<TVMTList_Frame>(this, p3);
    LayoutOf(p3)->addWidget(FVMTList, 1);
    // The list's Get and Send reach the device; unbound, Get would only empty the pairs.
    FVMTList->OnVMTGetButton = [this](TObject*) { ConfigurationVMTGet(); };
    FVMTList->OnVMTSendButton = [this](TObject*) { ConfigurationVMTSend(); };
    auto* clear = new QPushButton(tr("Clear VMT list"), p3);
    ButtonRow(LayoutOf(p3), {clear});
    connect(clear, &QPushButton::clicked, this, [this] { ClearVMTListClick(); });

    // 4.
    QWidget* p4 = NewPage(sub, QStringLiteral("DeviceProgrammingParameters4"), tr("Device Config. Parameters (4.)"));
    QGroupBox* four = Group(LayoutOf(p4), QStringLiteral("Parameters4GroupBox"), tr("Measurement and calibration"));
    QGridLayout* g4 = GridOf(four);
    Row(g4, 0, Label(four, tr("Probe type:")), BoundCombo(four, 40, ProbeTypes()));
    Row(g4, 1, Label(four, tr("Application type:")), BoundCombo(four, 43, ApplicationTypes()));
    Row(g4, 2, Label(four, tr("Period of measure:")), BoundSpin(four, 46, 150, 1500, 0), Label(four, tr("msec")));
    Row(g4, 3, Label(four, tr("Epsilon r:")), BoundSpin(four, 49, 0.8, 99, 4));
    Row(g4, 4, Label(four, tr("Offset of measure:")), BoundSpin(four, 45, 0, 24000, 3), UnitLabelOf(four));
    Row(g4, 5, Label(four, tr("Mechanics speed calibration:")),
        BoundSpin(four, 48, TM450MechanicsSpeedMin, TM450MechanicsSpeedMax, 3), Label(four, tr("uSec/mm")));
    Row(g4, 6, Label(four, tr("Electronic speed calibration:")), BoundSpin(four, 47, 0.7, 3, 4),
        Label(four, tr("uSec/mm")));
    Row(g4, 7, Label(four, tr("Electronic offset reference:")), BoundSpin(four, 50, -250, 250, 3),
        Label(four, tr("mV")));
    Row(g4, 8, Label(four, tr("Electronic offset:")), BoundText(four, 44));
    Row(g4, 9, Label(four, tr("Reference frequency calibration:")), BoundSpin(four, 42, 0, 255, 0));
    LayoutOf(p4)->addStretch(1);

    // 5.
    QWidget* p5 = NewPage(sub, QStringLiteral("DeviceProgrammingParameters5"), tr("Device Config. Parameters (5.)"));
    QGroupBox* ids = Group(LayoutOf(p5), QStringLiteral("Parameters5GroupBox"), tr("Identification"));
    QGridLayout* g5 = GridOf(ids);
    Row(g5, 0, Label(ids, tr("Version number:")), BoundText(ids, 77));
    TMySpinEditJedi* serial = BoundSpin(ids, 72, 0, 16777215, 0);
    serial->setReadOnly(true);
    Row(g5, 1, Label(ids, tr("Serial number:")), serial);
    FNomenclature = BoundEdit(ids, 73, 2);
    Row(g5, 2, Label(ids, tr("Nomenclature number:")), FNomenclature);
    Row(g5, 3, Label(ids, tr("Checksum:")), BoundText(ids, 74));
    Row(g5, 4, Label(ids, tr("Commission number 1:")), BoundEdit(ids, 75, 11));
    Row(g5, 5, Label(ids, tr("Commission number 2:")), BoundEdit(ids, 76, 11));
    FTag = new QLineEdit(ids);
    FTag->setObjectName(QStringLiteral("TagEdit"));
    FDescriptor = new QLineEdit(ids);
    FDescriptor->setObjectName(QStringLiteral("DescriptorEdit"));
    FMessage = new QLineEdit(ids);
    FMessage->setObjectName(QStringLiteral("MessageEdit"));
    FDate = new QDateEdit(ids);
    FDate->setObjectName(QStringLiteral("DateDateTimePicker"));
    FDate->setCalendarPopup(true);
    QLabel* tagCaption = Label(ids, tr("Tag:"));
    QLabel* descriptorCaption = Label(ids, tr("Descriptor:"));
    QLabel* messageCaption = Label(ids, tr("Message:"));
    Row(g5, 6, tagCaption, FTag);
    Row(g5, 7, descriptorCaption, FDescriptor);
    Row(g5, 8, messageCaption, FMessage);
    Row(g5, 9, Label(ids, tr("Date:")), FDate);
    // A text longer than the device keeps is cut to what it keeps, and the line under the fields says so.
    FTextCut = new QLabel(ids);
    FTextCut->setObjectName(QStringLiteral("IdentityTextCutLabel"));
    FTextCut->setWordWrap(true);
    FTextCut->hide();
    g5->addWidget(FTextCut, 10, 0, 1, g5->columnCount());
    for (const auto& [edit, caption, length] : {std::tuple{FTag, tagCaption, 8}, std::tuple{FDescriptor, descriptorCaption, 16},
                                                std::tuple{FMessage, messageCaption, 32}}) {
        // The names of a structured binding could not be captured by a lambda before C++20, so
        // caption and length are copied into ordinary variables first. The limits are 8 characters
        // for the tag, 16 for the descriptor and 32 for the message.
        QLabel* label = caption;
        const int max = length;
        KeepTextWithin(edit, max, [this, label, max] {
            FTextCut->setText(THARTGenericPrgWForm::TextCutText(label->text(), max));
            FTextCut->show();
        });
    }
    LayoutOf(p5)->addStretch(1);
    // textEdited fires for the user's typing alone. A nomenclature number that a read puts into
    // the field therefore does not rewrite the version text in P77, which comes from the device as
    // well.
    connect(FNomenclature, &QLineEdit::textEdited, this, [this] { NomenclatureChange(); });

    auto* load = new QPushButton(tr("Load from file..."), page);
    auto* save = new QPushButton(tr("Save to file..."), page);
    auto* apply = new QPushButton(tr("Apply"), page);
    apply->setObjectName(QStringLiteral("ConfigurationApplyGomb"));
    apply->setToolTip(tr("Download device parameters / settings to your device"));
    auto* refresh = new QPushButton(tr("Refresh"), page);
    refresh->setObjectName(QStringLiteral("ConfigurationRefreshGomb"));
    refresh->setToolTip(tr("Read the device parameter / settings from the device"));
    ButtonRow(LayoutOf(page), {load, save, apply, refresh});
    auto* loadAction = new QAction(tr("Load from file..."), this);
    loadAction->setObjectName(QStringLiteral("Action_LoadFromFile"));
    auto* saveAction = new QAction(tr("Save to file..."), this);
    saveAction->setObjectName(QStringLiteral("Action_SaveToFile"));
    addAction(loadAction);
    addAction(saveAction);
    connect(load, &QPushButton::clicked, loadAction, &QAction::trigger);
    connect(save, &QPushButton::clicked, saveAction, &QAction::trigger);
    connect(loadAction, &QAction::triggered, this, [this] { LoadFromFileExecute(); });
    connect(saveAction, &QAction::triggered, this, [this] { SaveToFileExecute(); });
    connect(apply, &QPushButton::clicked, this, [this] { ConfigurationApply(); });
    connect(refresh, &QPushButton::clicked, this, [this] {
        using namespace TM450ServiceGroups;
        // These are the groups ConfigurationRefresh marks; the two lists have to stay alike for
        // the question to cover what the read replaces.
        if (ReadOverEditsAgreed({&Configuration1, &Configuration2, &Configuration4, &UserData}))
            ConfigurationRefresh();
    });
    connect(FPages, &QTabWidget::currentChanged, this, [this, page](int) {
        // Opening this page fills tag, descriptor, message and date from the driver again. Text
        // typed there and not applied lasts until the user leaves the page and comes back.
        if (FPages->currentWidget() == page)
            CopyIdentificationToEdits();
    });
}

// ---------------------------------------------------------------------------------------------------------
// The base's hooks

void TTM450ServiceSettingsModifyForm::InitWindow()
{
    // While this flag is set, UpdateApplyGombState returns at once and ValueChanged ticks nothing,
    // so setting up the window is not taken for editing. It is cleared before the last call here,
    // which then works out the true state of Apply.
    FSystemInitProgress = true;
    FExitOnNotSuccessFirstRead = true;
    if (Device() && HARTNetwork())
        if (TParameterItems* items = Items())
            items->AllValuesChangedOKAndClearCheckedState();
    FVoltInitParam = false;
    SetUsedDistCalUnit(tdCalUnit_mm);
    FDistCalSelectedPoint = tdCalPoint_NoneNotDef;
    FDistUnit = QStringLiteral("mm");
    // The time limit for settling at a calibration point. StartDistCalPoint hands it to the
    // network as the polling limit, and PollingStart shows it in the waiting window as the number
    // the countdown begins with.
    FBeallasiIdo = 45;
    FSystemInitProgress = false;
    UpdateApplyGombState();
}

// Takes back what AfterDeviceChange set up, while the old device can still be reached. The event
// link goes first, so that nothing that happens while the controls are detached is taken for an
// edit by the user.
void TTM450ServiceSettingsModifyForm::BeforeDeviceChange()
{
    if (!Device())
        return;
    if (TParameterItems* items = Items())
        items->UnRegisterLink(FParameterHolderEventLink);
    BindControls(nullptr);
    if (FOscilloForm)
        FOscilloForm->SetParameterHolder(nullptr);
    if (THART_QelTM450* driver = TM450Driver()) {
        // The setting is given back as it was found, not simply switched off, because another
        // window using the same driver may rely on it. AfterDeviceChange stored the earlier value.
        driver->SetKeepUnsentEdits(FKeptUnsentEditsBefore);
        driver->SetDeviceCalUzemMod(false);
        driver->OnStatusHistroyChanged = nullptr;
        driver->OnMeasureStatusHistoryChanged = nullptr;
    }
    FVMTList->SetVMT_Holders(nullptr);
}

void TTM450ServiceSettingsModifyForm::AfterDeviceChange()
{
    if (!Device())
        return;
    // The controls are bound before the event link is registered, so changes made while they take
    // up the new device's values do not reach ValueChanged.
    BindControls(Device()->DeviceParameterHolder());
    if (FOscilloForm)
        FOscilloForm->SetParameterHolder(Device()->DeviceParameterHolder());
    if (TParameterItems* items = Items())
        items->RegisterLink(FParameterHolderEventLink);
    if (THART_QelTM450* driver = TM450Driver()) {
        // A value the user gave and has not applied stays as given, whatever else is read meanwhile.
        FKeptUnsentEditsBefore = driver->KeepUnsentEdits();
        driver->SetKeepUnsentEdits(true);
        driver->SetDeviceCalUzemMod(true);
        // These callbacks hold a pointer to this window, so BeforeDeviceChange has to clear them
        // on the same driver before the window lets go of it.
        driver->OnStatusHistroyChanged = [this](TObject*) { FillStatusHistory(); };
        driver->OnMeasureStatusHistoryChanged = [this](TObject*) { FillMeasureStatusHistory(); };
        FVMTList->SetVMT_Holders(driver->VMT_Table());
    }
}

void TTM450ServiceSettingsModifyForm::BeforeHARTNetworkChange()
{
    TBaseHARTNetwork* network = HARTNetwork();
    if (!network)
        return;
    // Polling is stopped at once and its list emptied before the callbacks are removed, so the
    // network is left without work of this window. The timer limit is switched off too, as a later
    // user of the network would otherwise inherit the one set for calibration.
    network->SetPollingNoWindowModeEnabled(true);
    network->DevicesPollingStopImmediately();
    network->ClearAllItemFromPollingList();
    network->SetDevicePollingUserMaxTimerMode(false, 0);
    network->SetPollingNoWindowModeEnabled(false);
    THARTNetworkEventLinks* link = HARTNetworkLink();
    link->OnSystemStateChanged = nullptr;
    link->OnPollingStart = nullptr;
    link->OnPollingEnd = nullptr;
    link->OnPollingProgress = nullptr;
    link->OnPollingMaxTimerProgress = nullptr;
}

void TTM450ServiceSettingsModifyForm::AfterHARTNetworkChange()
{
    TBaseHARTNetwork* network = HARTNetwork();
    if (!network)
        return;
    network->SetPollingNoWindowModeEnabled(true);
    // The list is emptied and then given this one device, so polling for a test or a calibration
    // measures it alone, even when the network holds several.
    network->ClearAllItemFromPollingList();
    network->AddItemToPollingList(DevIndex());
    if (Device())
        Device()->SetSelected(true);
    THARTNetworkEventLinks* link = HARTNetworkLink();
    // The oscilloscope's refresh button is closed while the network is in any state but idle,
    // since its read would need the same batch list. The window may not exist yet, hence the test.
    link->OnSystemStateChanged = [this](TObject*, int Status) {
        if (FOscilloForm)
            FOscilloForm->SetRefreshGombDisabled(Status != sys_stat_IDLE);
    };
    link->OnPollingStart = [this](TObject*, Integer) { PollingStart(); };
    link->OnPollingEnd = [this](TObject*) { PollingEnd(); };
    link->OnPollingMaxTimerProgress = [this](TObject*, Cardinal Remaining, bool Elapsed) {
        PollingMaxTimerProgress(Remaining, Elapsed);
    };
    link->OnPollingProgress = [](TObject*, Integer, Integer, TPollingState) {};
}

void TTM450ServiceSettingsModifyForm::FirstShow()
{
    FPages->setCurrentIndex(0);
    // Set before the read is started, because OneDeviceCMDEnd uses it to tell the first read from
    // later ones: success makes the values read the accepted ones and takes the snapshot, failure
    // closes the window.
    FReadFirst = true;
    RefreshGombClick();
    // A device that cannot be read leaves the first read to fail (or not start) without a status window.
    if (FReadFirst && HARTNetwork() && HARTNetwork()->GetSystemStatus() != sys_stat_IDLE)
        ShowDeviceStatusClick();
    else if (FReadFirst && !FFirstReadNotSuccessExitProgress)
        // Nothing could be started: the first read failed.
        OneDeviceCMDEnd(this, true);
}

// ---------------------------------------------------------------------------------------------------------
// Apply, snapshot

bool TTM450ServiceSettingsModifyForm::ApplyGombEnabled() const
{
    return FApply && FApply->isEnabled();
}

void TTM450ServiceSettingsModifyForm::UpdateApplyGombState()
{
    // Reading the device at the start and initialising the window change values but not Apply.
    if (FReadFirst || FSystemInitProgress || !FApply)
        return;
    bool changed = false;
    if (TParameterItems* items = Items()) {
        // The list's last item marks a changed volume table; it is no setting of its own (the table has its
        // own Apply on the configuration page).
        for (int i = 0; i + 1 < items->Count() && !changed; ++i) {
            const TParameterItem* item = items->GetItem(i);
            changed = item->Used() && item->ValueChanged();
        }
    }
    FApply->setEnabled(changed);
}

bool TTM450ServiceSettingsModifyForm::AnyParameterValueChanged() const
{
    // Unlike UpdateApplyGombState, this asks the list itself for its number of changed parameters,
    // without leaving out the last item. CloseQuery uses it to decide on the question before
    // closing.
    TParameterItems* items = Items();
    return items && items->GetParamChangedNum() > 0;
}

void TTM450ServiceSettingsModifyForm::TakeSnapshot()
{
    if (TParameterItems* items = Items())
        FParamHolderForParamValueChanged->Parameters()->Assign(items);
}

// Compares the present values with those copied after the first read, so it also sees changes that
// were sent to the device since. That makes it different from AnyParameterValueChanged, which
// looks at what is still unsent. Before a successful first read there is nothing to compare with
// and the answer is no, unless FVoltInitParam is set.
bool TTM450ServiceSettingsModifyForm::AnySettingsChanged() const
{
    if (FVoltInitParam)
        return true;
    if (!FFirstReadSucceeded)
        return false;
    const TParameterItems* now = Items();
    const TParameterItems* then = FParamHolderForParamValueChanged->Parameters();
    // Lists of different length cannot be compared place by place, so a mismatch counts as
    // changed. The loop below relies on both having the same parameter at the same index.
    if (!now || now->Count() != then->Count())
        return true;
    for (int i = 0; i + 1 < now->Count(); ++i) {
        const TParameterItem* a = now->GetItem(i);
        const TParameterItem* b = then->GetItem(i);
        if (!a->Used() || !b->Used())
            continue;
        const int group = int(a->ParamGroup());
        // Parameters outside groups 1 to 4 are passed over, so a change in one of them does not
        // count as a changed setting.
        if (group < 1 || group > 4)
            continue;
        // Text parameters are compared by their strings; the numeric value would not tell two
        // texts apart.
        switch (a->ValueType()) {
        case t_pvalue_string4:
        case t_pvalue_string:
            if (a->ValueInStr() != b->ValueInStr())
                return true;
            break;
        default:
            if (a->Value() != b->Value())
                return true;
            break;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Reads and writes

void TTM450ServiceSettingsModifyForm::MarkGroups(std::initializer_list<const std::vector<int>*> aGroups)
{
    TParameterItems* items = Items();
    if (!items)
        return;
    // Marks are added to those already set, which lets ApplyGombClick call this twice. Callers
    // clear the old marks beforehand; a mark left over from an earlier batch would be settled at
    // the end of this one by AcceptMarked.
    for (const std::vector<int>* group : aGroups)
        for (int number : *group)
            items->SetPDwlUplCheckedState(Word(number), true);
}

bool TTM450ServiceSettingsModifyForm::ReadOverEditsAgreed(std::initializer_list<const std::vector<int>*> aGroups)
{
    TParameterItems* items = Items();
    if (!items)
        return true;
    // A value the user gave and did not apply, which the read would replace.
    bool edited = false;
    for (const std::vector<int>* group : aGroups)
        for (int number : *group)
            if (const TParameterItem* item = items->GetItemByPID(Word(number)); item && item->Used() && item->Checked())
                edited = true;
    // Without such an edit the answer is yes and no box appears. In the box No is the default
    // button, so pressing Enter by habit keeps the edits.
    return !edited
           || MessageDlg(tr("The settings have changes that were not sent to the device!\r\nRead the device's settings "
                            "and drop the changes?"),
                         mtConfirmation, mbYesNo, 0, mbNo)
                  == mrYes;
}

bool TTM450ServiceSettingsModifyForm::RefuseWriteProtected()
{
    // Without a driver the answer is that nothing was refused; such callers are stopped by Ready
    // or by their own test of the driver.
    THART_QelTM450* driver = TM450Driver();
    if (!driver || !driver->DeviceIsWriteProtected())
        return false;
    MessageDlg(tr("The device is read only!\r\nRemove the write protection and try again!"), mtWarning, {mbOK});
    return true;
}

void TTM450ServiceSettingsModifyForm::ReadGroups(std::initializer_list<const std::vector<int>*> aGroups)
{
    if (!Ready())
        return;
    THART_QelTM450* driver = TM450Driver();
    // The order matters: old marks are cleared, the wanted groups marked, and then the driver
    // prepares the read. The marks stay set while the batch runs, so that OneDeviceCMDEnd can
    // accept the marked values and clear the marks.
    Items()->ClearAll_DownloadUploadCheckedState();
    MarkGroups(aGroups);
    driver->PrepareParamReadBatch();
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadCalData);
}

bool TTM450ServiceSettingsModifyForm::TypedValuesTaken()
{
    return TakeTypedNumbers(this);
}

void TTM450ServiceSettingsModifyForm::WriteGroups(std::initializer_list<const std::vector<int>*> aGroups)
{
    // The typed text is taken first, so that a number still being edited goes out with the write.
    // The write protection is asked last, so its message appears only when a write was otherwise
    // possible. Up to here neither marks nor batch have been touched.
    if (!TypedValuesTaken() || !Ready() || RefuseWriteProtected())
        return;
    THART_QelTM450* driver = TM450Driver();
    Items()->ClearAll_DownloadUploadCheckedState();
    MarkGroups(aGroups);
    // Building the batch may change parameters by itself, and BuildingWrite keeps those changes
    // from being ticked as the user's edits.
    BuildingWrite([driver] { driver->PrepareParamWriteBatch(); });
    driver->SetServicePasswordToDefault();
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_SendCalData);
}

void TTM450ServiceSettingsModifyForm::RunOneCommand(std::function<bool()> aCommand, TSystemStatus aStatus)
{
    if (!Ready())
        return;
    THART_QelTM450* driver = TM450Driver();
    // Whatever an earlier action left in the batch list is dropped, so exactly one command runs.
    // The status passed in decides what OneDeviceCMDEnd does afterwards: with sys_stat_OneCMD no
    // parameter marks are accepted.
    driver->ClearBatchList();
    driver->AddBatchListItem(std::move(aCommand));
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), aStatus);
}

void TTM450ServiceSettingsModifyForm::SendOneCommand(std::function<bool()> aCommand)
{
    RunOneCommand(std::move(aCommand), sys_stat_OneCMD);
}

void TTM450ServiceSettingsModifyForm::RefreshGombClick()
{
    if (!Device() || !HARTNetwork() || !Ready())
        return;
    // Polling is ended at once because it uses the same network as the batch that follows.
    StopMeasure(true);
    THART_QelTM450* driver = TM450Driver();
    using namespace TM450ServiceGroups;
    driver->ClearBatchList();
    driver->SetServicePasswordToDefault();
    driver->AddBatchTo_GetDeviceStatusBatch();
    driver->AddBatchTo_RdVCOCNAAndVoltagesResultsReadBatch();
    driver->AddBatchTo_RdInfoOnPulsesReadBatch();
    // Marks are set before AddBatchTo_ParamReadBatch is called, as in ReadGroups. Here the batch
    // is put together piece by piece after ClearBatchList, so status, voltages and pulses come
    // ahead of the parameters, and the volume table after them.
    Items()->ClearAll_DownloadUploadCheckedState();
    MarkGroups({&Operation, &Calibration, &UserData, &Configuration1, &Configuration2, &Configuration4, &UserData});
    driver->AddBatchTo_RdTagDescDateBatch();
    driver->AddBatchTo_ParamReadBatch();
    driver->AddBatchTo_VMTReadBatch();
    if (FStatusHistoryAutoRefresh->isChecked())
        driver->AddBatchTo_RdStatusHistoryBatch();
    if (FMeasureStatusHistoryAutoRefresh->isChecked())
        driver->AddBatchTo_RdMeasureStatusHistoryBatch();
    FAllSettingsRW = true;
    // The read replaces P45 and P48 with the device's values, so a calculated result waiting to be
    // sent no longer exists. Left set, the flag would make the next Apply change date and units
    // for a calibration that is gone.
    FCalCalcValuesCalculatedButNotDownloaded = false;
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadCalData);
}

void TTM450ServiceSettingsModifyForm::RememberIdentityForWrite()
{
    THART_QelTM450* driver = TM450Driver();
    // Keeps the first picture taken for a write. In ApplyGombClick, SetDeviceDateToday may run
    // before CopyEditsToDriver; without the test the second call would store today's date as the
    // old one, and a failed write could not bring the real one back.
    if (driver && !FIdentityBeforeWrite)
        FIdentityBeforeWrite =
            TIdentityBeforeWrite{driver->Tag(), driver->Descriptor(), driver->Date(), driver->Message()};
}

void TTM450ServiceSettingsModifyForm::RestoreIdentityUnlessConfirmed()
{
    // Taking the record out also empties it, so a second end of the same batch changes nothing and
    // the next write starts with a fresh picture.
    const std::optional<TIdentityBeforeWrite> before = std::exchange(FIdentityBeforeWrite, std::nullopt);
    THART_QelTM450* driver = TM450Driver();
    if (!before || !driver)
        return;
    // Each half goes back only if its own write was not answered. When the device confirmed tag,
    // descriptor and date but the message failed, the new tag stays in the driver and just the
    // message returns to the old text.
    if (before->TagDescDateUnconfirmed) {
        driver->SetTag(before->Tag);
        driver->SetDescriptor(before->Descriptor);
        driver->SetDate(before->Date);
    }
    if (before->MessageUnconfirmed)
        driver->SetMessage(before->Message);
}

void TTM450ServiceSettingsModifyForm::CopyEditsToDriver()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    // The write commands take these texts from the driver, so they are placed there before the
    // batch runs. The old ones are remembered first, because a failed write must not leave the
    // driver claiming values the device does not hold.
    RememberIdentityForWrite();
    driver->SetTag(FTag->text());
    driver->SetDescriptor(FDescriptor->text());
    driver->SetMessage(FMessage->text());
    const QDate date = FDate->date();
    driver->SetDate(EncodeDate(Word(date.year()), Word(date.month()), Word(date.day())));
}

void TTM450ServiceSettingsModifyForm::SetDeviceDateToday()
{
    RememberIdentityForWrite();
    const TDateTime today = DateOf(Now());
    Word y = 0, m = 0, d = 0;
    DecodeDate(today, y, m, d);
    // Both the field and the driver get the date. CopyEditsToDriver may follow in the same write
    // and reads the field, so a date set in the driver alone would be overwritten with the old
    // one.
    FDate->setDate(QDate(y, m, d));
    if (THART_QelTM450* driver = TM450Driver())
        driver->SetDate(today);
}

void TTM450ServiceSettingsModifyForm::ApplyGombClick()
{
    if (!TypedValuesTaken() || PackedTextRefused({FTag, FDescriptor, FMessage}))
        return;
    // Taking the typed text can change a parameter or show that nothing changed, so the button's
    // state is worked out again before it is used as the condition for sending.
    UpdateApplyGombState();
    if (!ApplyGombEnabled() || !Ready())
        return;
    if (MessageDlg(tr("Are you sure you want to download the new service settings (service parameters) into the device?\r\nAll "
                      "settings will be overwritten!"),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    StopMeasure(true);
    if (RefuseWriteProtected())
        return;
    THART_QelTM450* driver = TM450Driver();
    using namespace TM450ServiceGroups;
    driver->ClearBatchList();
    driver->SetServicePasswordToDefault();
    // Runs before CopyEditsToDriver, which then picks up today's date from the field. The date
    // changes only for a calibration calculated here and not yet sent, and only with the option
    // ticked.
    if (FCalCalcValuesCalculatedButNotDownloaded && FChangeDate->isChecked())
        SetDeviceDateToday();
    driver->AddBatchTo_GetDeviceStatusBatch();
    Items()->ClearAll_DownloadUploadCheckedState();
    MarkGroups({&Operation, &Calibration, &UserData});
    CopyEditsToDriver();
    driver->AddBatchTo_WrTagDescDateBatch();
    driver->AddBatchTo_WrMessageBatch();
    MarkGroups({&Configuration1, &Configuration2, &Configuration4, &UserData});
    BuildingWrite([driver] { driver->AddBatchTo_ParamWriteBatch(true); });
    // The unit change is appended after the parameters and uses the codes of the unit selected on
    // the calibration page. The flag lets OneDeviceCMDEnd renew the unit labels once the write has
    // succeeded.
    if (FCalCalcValuesCalculatedButNotDownloaded && FChangeUnits->isChecked()) {
        driver->AddBatchTo_ChangeVolAndDistUnitBatch(FUsedDistCalUnitCode, FUsedVolCalUnitCode, true);
        FChangeDeviceUnitsProgress = true;
    } else {
        FChangeDeviceUnitsProgress = false;
    }
    // Tells the end of the batch to accept the whole list instead of just the marked parameters,
    // and to work out the Apply button at once.
    FAllSettingsRW = true;
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_SendCalData);
}

// ---------------------------------------------------------------------------------------------------------
// Answers, errors, the end of a batch

void TTM450ServiceSettingsModifyForm::CopyIdentificationToEdits()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    FTag->setText(driver->Tag());
    FDescriptor->setText(driver->Descriptor());
    FMessage->setText(driver->Message());
    // The notice about a cut text concerned what the user typed. The fields now hold the driver's
    // texts, so it is taken away after they have been set.
    FTextCut->clear();
    FTextCut->hide();
    Word y = 0, m = 0, d = 0;
    DecodeDate(driver->Date(), y, m, d);
    const QDate date(y, m, d);
    // A date the driver cannot supply properly leaves the field as it was, since an empty or
    // impossible date cannot be shown in it.
    if (date.isValid())
        FDate->setDate(date);
}

void TTM450ServiceSettingsModifyForm::UpdateWriteProtectionFields()
{
    THART_QelTM450* driver = TM450Driver();
    // Without a driver the device counts as not protected. The two buttons are opposites, so
    // exactly one of them is enabled after this call.
    const bool protectedOn = driver && driver->DeviceIsWriteProtected();
    FClearProtect->setEnabled(protectedOn);
    FSetProtect->setEnabled(!protectedOn);
    FWriteProtectState->setText(protectedOn ? tr("Active") : tr("Not Active"));
    StatusPanel(spFree)->setText(protectedOn ? tr("Device write protected!") : tr("Device not write protected."));
}

// Runs for the answers of a batch and reacts by command number. It may change how the batch goes
// on through RetryReSendMode; where that is not touched, the batch continues as the base and the
// network decide.
void TTM450ServiceSettingsModifyForm::DeviceChangedPrgCalWF(TObject*, Byte, TSystemStatus,
                                                           TRetryErrorMode& RetryReSendMode)
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    // Two texts have to match, "OK" for the frame and "OK!" with an exclamation mark for the HART
    // status. Comparing either with the other's text would make every answer look faulty.
    const bool clean =
        driver->LastFrameErrorStr() == QLatin1String("OK") && driver->HARTErrorStr() == QLatin1String("OK!");
    const Byte response = driver->LastResponseCodes().ResponsesCMD;
    // The device holds what it answered with: nothing of it is put back at the batch's end.
    if (FIdentityBeforeWrite && driver->CmdReceived() == 18)
        FIdentityBeforeWrite->TagDescDateUnconfirmed = false;
    if (FIdentityBeforeWrite && driver->CmdReceived() == 17)
        FIdentityBeforeWrite->MessageUnconfirmed = false;
    switch (driver->CmdReceived()) {
    case 12:
    case 13:
    case 17:
    case 18: CopyIdentificationToEdits(); break;
    case 15: UpdateWriteProtectionFields(); break;
    case 40:
        // The mode is taken from the value the driver holds after a good answer: any current other
        // than 0 means the output is held. PageChanged and BeforeDestruction rely on the flag to
        // release it again.
        if (response == 0)
            FLoopCurrentForcedModeOn = driver->GetFixedCurrentValue() != 0;
        break;
    case 159:
        if (clean) {
            UpdateWriteProtectionFields();
            // A wrong service code ends the batch here, because the commands after it depend on
            // that code. The user is told once instead of getting an error for each following
            // command.
            if (!driver->ServicePasswordIsCorrect()) {
                MessageDlg(tr("The entered service code not correct!"), mtWarning, {mbOK});
                RetryReSendMode = rt_errMode_End;
            }
        }
        break;
    case 171:
        if (clean && response == 0) {
            // From now on AnySettingsChanged answers yes without comparing values, since the
            // snapshot no longer says anything about the device.
            FVoltInitParam = true;
            if (driver->LastTransNum() == 0)
                driver->DeviceIdentData()->SetShortAddress(0);
        }
        break;
    default: break;
    }
}

void TTM450ServiceSettingsModifyForm::DeviceErrorPrgCalWF(TObject*, Byte, TSystemStatus,
                                                         TRetryErrorMode& RetryReSendMode)
{
    // The default comes before the driver is tested, so it applies in every case: retry up to the
    // limit and then ask the user. The cases below replace it where a retry could not help.
    RetryReSendMode = rt_errMode_RetryIfNotUptoLimitQwery;
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    const Byte response = driver->LastResponseCodes().ResponsesCMD;
    switch (driver->CmdReceived()) {
    case 15: UpdateWriteProtectionFields(); break;
    case 137:
        // Response 9 gets its own message, and FPasswordRefused keeps EndOfPasswordBatch from
        // adding a second one about protection that did not change.
        if (response == 9) {
            MessageDlg(tr("The device is read only!\r\nFailed to unlock the write protection!"), mtWarning, {mbOK});
            FPasswordRefused = true;
            RetryReSendMode = rt_errMode_End;
        } else {
            RetryReSendMode = rt_errModeEndErrorAndShowErr;
        }
        break;
    case 151: RetryReSendMode = response == 32 ? rt_errMode_EndErrorQuery : rt_errModeEndErrorAndShowErr; break;
    case 159: RetryReSendMode = rt_errModeEndErrorAndShowErr; break;
    case 174:
        // Only transaction 1 is treated specially. Response 13 then ends the batch without showing
        // an error; other responses show it. For other transactions the retry default from above
        // stays.
        if (driver->LastTransNum() == 1)
            RetryReSendMode = response == 13 ? rt_errMode_End : rt_errModeEndErrorAndShowErr;
        break;
    default: break;
    }
}

void TTM450ServiceSettingsModifyForm::OneDeviceCMDError(TObject*, const QString& ErrorMsg, Byte,
                                                       TRetryErrorMode& RetryReSendMode)
{
    // The reason is kept now because OneDeviceCMDEnd no longer receives the error text.
    // EndThresholdSave shows it in the oscilloscope window beside the value that was not saved.
    if (FThresholdSaveAwaited)
        FThresholdSaveReason = THARTGenericPrgWForm::OutcomeReason(ErrorMsg);
    // In this mode the process is over and there is nothing to choose, so the boxes have only OK.
    // In the other modes the user decides between Retry and Cancel, with Cancel as the default.
    if (RetryReSendMode == rt_errMode_immediately_end_process) {
        if (IsWriteProtectRefusal(TM450Driver(), ErrorMsg))
            MessageDlg(tr("The device is password protected!\r\nThe given password is wrong, enter the correct "
                          "password and try again!"),
                       mtError, {mbOK});
        else
            MessageDlg(BatchErrorBoxText(tr("Error: "), ErrorMsg), mtError, {mbOK});
        return;
    }
    RetryReSendMode =
        MessageDlg(BatchErrorBoxText(tr("Error: "), ErrorMsg), mtError, {mbCancel, mbRetry}, 0, mbCancel) == mrRetry
            ? rt_errMode_Retry
            : rt_errMode_End;
}

void TTM450ServiceSettingsModifyForm::CloseAfterFailedFirstRead()
{
    MessageDlg(tr("The device's current settings, and download parameters failed!\r\nCheck the device and try again!"),
               mtError, {mbOK});
    // Set before closing, so that CloseQuery lets the window go without asking about unsaved
    // settings. FirstShow reads it too and does not report the same failure again.
    FFirstReadNotSuccessExitProgress = true;
    FReadFirst = false;
    // A modal window has to end through its result so that the caller sees the cancel; a free one
    // is simply closed.
    if (Modal())
        SetModalResult(mrCancel);
    else
        Close();
}

void TTM450ServiceSettingsModifyForm::AcceptMarked()
{
    // Settles what the last batch carried: marked parameters take their present value as the
    // accepted one and lose their tick. Edits outside the marks stay unsent, which is why the
    // marks must fit the batch exactly.
    if (TParameterItems* items = Items())
        items->AllValuesChangedOKAndClearCheckedStateWhenDownloadUploadStateChecked();
}

// Settles a batch that has run to its end or failed. The order is fixed: the identity texts, the
// outcome of a write and of a password are dealt with while their records still exist, then values
// from the device are accepted, then the status decides about the rest. The flags describing the
// batch are cleared last, since the steps before read them.
void TTM450ServiceSettingsModifyForm::OneDeviceCMDEnd(TObject* Sender, bool ProgressEnd_EndError)
{
    TBaseCalWin::OneDeviceCMDEnd(Sender, ProgressEnd_EndError);
    RestoreIdentityUnlessConfirmed();
    TParameterItems* items = Items();
    // Runs before any general accepting of values. It needs the user's ticks as they were during
    // the write to tell which edits did not reach the device.
    EndOfWrite(ProgressEnd_EndError);
    EndOfPasswordBatch(ProgressEnd_EndError);
    // The values the device's answers brought are its own: only the user's stay changed.
    if (items)
        for (int number : std::exchange(FDecoded, {}))
            if (TParameterItem* item = items->GetItemByPID(number); item && !item->Checked())
                item->ValueChangeOK();
    // The window is closing, so nothing further is settled; the flags are cleared here because the
    // code that normally does so is not reached.
    if (ProgressEnd_EndError && FReadFirst && FExitOnNotSuccessFirstRead) {
        FAllSettingsRW = FChangeDevSettingsToCalMeresProgress = FChangeDeviceUnitsProgress = false;
        CloseAfterFailedFirstRead();
        return;
    }
    if (!ProgressEnd_EndError && FReadFirst && items) {
        if (isEnabled())
            setFocus();
        // After the first read the whole list is accepted, so no value starts out as changed. The
        // snapshot follows and therefore holds exactly what the device reported.
        items->AllValuesChangedOKAndClearCheckedState();
        FReadFirst = false;
        FFirstReadSucceeded = true;
        TakeSnapshot();
    }
    FReadFirst = false;
    // The oscilloscope's line tells how its threshold "Save" ended, before the picture it brings is read.
    EndThresholdSave(ProgressEnd_EndError);
    TBaseHARTNetwork* network = HARTNetwork();
    if (!ProgressEnd_EndError && network && items) {
        switch (network->GetSystemStatus()) {
        case sys_stat_ReadCalData:
            // The values read become the accepted ones and the unit labels are renewed, as the
            // length unit in P80 may have come with them.
            AcceptMarked();
            LengthUnitComboChange();
            break;
        case sys_stat_SendCalData:
            // A full write covers the whole list, a page's write just its marked groups. Accepting
            // the whole list after a page's write would lose the ticks of edits waiting on other
            // pages.
            if (FAllSettingsRW)
                items->AllValuesChangedOKAndClearCheckedState();
            else
                AcceptMarked();
            if (FAllSettingsRW)
                UpdateApplyGombState();
            if (FChangeDevSettingsToCalMeresProgress)
                MessageDlg(tr("The settings have been modified successfully."), mtInformation, {mbOK});
            if (FChangeDeviceUnitsProgress)
                LengthUnitComboChange();
            FCalCalcValuesCalculatedButNotDownloaded = false;
            break;
        default: break;
        }
        // After a threshold was saved the picture is read again to show its effect. The flag is
        // cleared after this test, so later batches do not start another picture.
        if (FOscilloForm && FOscilloForm->isVisible() && FOsciloFormThresholModifyVolt)
            FOscilloForm->RefreshExecute();
    }
    FOsciloFormThresholModifyVolt = false;
    FAllSettingsRW = FChangeDevSettingsToCalMeresProgress = FChangeDeviceUnitsProgress = false;
    // The marks named what this batch replaced; the next answers leave every edit where it is.
    if (items)
        items->ClearAll_DownloadUploadCheckedState();
    UpdateApplyGombState();
}

// The counterpart of OneDeviceCMDEnd for a batch the user stopped. It is treated as a failed one
// for the threshold, the identity texts and the write, but nothing is accepted except values that
// came from the device itself.
void TTM450ServiceSettingsModifyForm::OneDeviceCMDEndCancel(TObject* Sender, Byte Dev_index_send_cmd,
                                                           Byte dev_batch_count_num, Byte akt_bacth_index)
{
    TBaseCalWin::OneDeviceCMDEndCancel(Sender, Dev_index_send_cmd, dev_batch_count_num, akt_bacth_index);
    EndThresholdSave(true, THARTGenericPrgWForm::CancelledReason());
    RestoreIdentityUnlessConfirmed();
    EndOfWrite(true);
    // Cleared without a message: the user stopped the batch and does not need to hear that the
    // protection was not changed.
    FPasswordAim = pa_None;
    if (TParameterItems* items = Items()) {
        items->ClearAll_DownloadUploadCheckedState();
        for (int number : std::exchange(FDecoded, {}))
            if (TParameterItem* item = items->GetItemByPID(number); item && !item->Checked())
                item->ValueChangeOK();
    }
    FAllSettingsRW = FChangeDevSettingsToCalMeresProgress = FChangeDeviceUnitsProgress = false;
    if (FReadFirst && FExitOnNotSuccessFirstRead) {
        CloseAfterFailedFirstRead();
        return;
    }
    FReadFirst = false;
}

bool TTM450ServiceSettingsModifyForm::CloseQuery()
{
    // Before the first read is done, or when it has failed, there are no edits of the user to
    // lose, so the base alone decides.
    if (FReadFirst || FFirstReadNotSuccessExitProgress)
        return TBaseCalWin::CloseQuery();
    // A number still being typed is a changed setting as one taken with Enter, so that the question below knows of
    // it; one its field refuses keeps the window open, the field telling why.
    if (!TypedValuesTaken())
        return false;
    // The volume table edited and not sent is such a setting too: it goes back to the device's table.
    THART_QelTM450* driver = TM450Driver();
    // Asked before the box is shown and kept, since both the question and the later reset depend
    // on it.
    const bool table = driver && driver->TableDiffersFromDevice();
    if (AnyParameterValueChanged() || table) {
        if (MessageDlg(tr("The device settings changed!\r\nAre you sure to exit without saving? All changed (unsaved) "
                          "settings will be ignored!"),
                       mtWarning, {mbYes, mbCancel}, 0, mbCancel)
            != mrYes)
            return false;
        // Values go back to the last accepted ones because the parameter list belongs to the
        // device and lives on after this window. Left as they are, they would show elsewhere as
        // the device's settings.
        if (TParameterItems* items = Items())
            items->ResetValueToLastOkValue();
        if (table)
            driver->DropUnsentTable();
    }
    return TBaseCalWin::CloseQuery();
}

// ---------------------------------------------------------------------------------------------------------
// The simpler pages

void TTM450ServiceSettingsModifyForm::MaintenanceMeasuredValuesRefresh()
{
    if (!Ready())
        return;
    TM450Driver()->PrepareRdVCOCNAAndVoltagesReadBatch();
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadCalData);
}

void TTM450ServiceSettingsModifyForm::MaintenancePulsesRefresh()
{
    if (!Ready())
        return;
    TM450Driver()->PrepareRdInfoOnPulsesReadBatch();
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadCalData);
}

void TTM450ServiceSettingsModifyForm::ResetUserParametersClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || MessageDlg(tr("Are you sure reset all User Parameters to default value?\r\nAll settings will be "
                                 "overwritten!"),
                              mtConfirmation, {mbYes, mbCancel})
                       != mrYes)
        return;
    driver->SetServicePasswordToDefault();
    // The command is stored and runs later within the batch, so the lambda keeps its own copy of
    // the driver pointer; a reference to the local variable would be gone by then.
    SendOneCommand([driver] { return driver->ResetCustumerParameters(); });
}

void TTM450ServiceSettingsModifyForm::ResetFactoryParametersClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || MessageDlg(tr("Are you sure reset all Factory Parameters to default value?\r\nAll settings will "
                                 "be overwritten!"),
                              mtConfirmation, {mbYes, mbCancel})
                       != mrYes)
        return;
    driver->SetServicePasswordToDefault();
    // The reset changes values on the device side only. The fields here keep what they show until
    // the parameters are read again.
    SendOneCommand([driver] { return driver->ResetFactoryParameters(); });
}

void TTM450ServiceSettingsModifyForm::StatusHistoryRefresh()
{
    if (THART_QelTM450* driver = TM450Driver()) {
        driver->SetServicePasswordToDefault();
        // The records do not come back through this call. The driver reports them through
        // OnStatusHistroyChanged, which AfterDeviceChange has tied to FillStatusHistory.
        SendOneCommand([driver] { return driver->RdStatusHistory(); });
    }
}

void TTM450ServiceSettingsModifyForm::MeasureStatusHistoryRefresh()
{
    if (THART_QelTM450* driver = TM450Driver()) {
        driver->SetServicePasswordToDefault();
        SendOneCommand([driver] { return driver->RdMeasureStatusHistory(); });
    }
}

void TTM450ServiceSettingsModifyForm::FillStatusHistory()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    static const char* const Kinds[4] = {QT_TR_NOOP("Hardware"), QT_TR_NOOP("Voltage"), QT_TR_NOOP("Checksum"),
                                         QT_TR_NOOP("Pulses")};
    // Bit 5 down to bit 0 of each kind; an empty text is a bit the kind does not have.
    static const char* const Bits[4][6] = {
        {"Elec. Offset", "Gain", "Digitising", "ROM", "RAM", "EEPROM"},
        {"", "", "VCO2", "VCO1", "-3Volts", "+3Volts"},
        {"", "", "Factory Bk1", "User Bk1", "Factory Bk0", "User Bk0"},
        {"", "FPGA parity", "Reprog. FPGA", "Flange not found", "Ref. not found", "Delay out of limits"}};
    const auto records = driver->GetStatusHistoryField();
    for (int n = 0; n < 24; ++n) {
        // The kind comes from the device and serves as an index into two tables of four rows, so a
        // number above 3 is shown as 3 instead of reading past their end.
        const int kind = std::clamp(int(records[n].ErrorType), 0, 3);
        SetCell(FStatusHistory, n, 0, Format(QStringLiteral("%0.2d"), {n + 1}));
        SetCell(FStatusHistory, n, 1, tr(Kinds[kind]));
        for (int b = 0; b < 6; ++b) {
            const QString text = QString::fromLatin1(Bits[kind][b]);
            // Columns run from the high bit to the low one: b = 0 is bit 5 in column 2, b = 5 is
            // bit 0 in column 7. A status of 5 for kind 0 has bits 2 and 0 set, giving "ROM" in
            // column 5 and "EEPROM" in column 7, with a dash in the other four.
            const int bit = 5 - b;
            SetCell(FStatusHistory, n, 2 + b,
                    text.isEmpty() ? QString() : ((records[n].ErStatus >> bit) & 1) ? tr(Bits[kind][b]) : "-");
        }
    }
}

void TTM450ServiceSettingsModifyForm::FillMeasureStatusHistory()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    const auto states = driver->GetMeasureStatusHistoryField();
    for (int n = 0; n < 24; ++n) {
        // Starts empty for each row. A state none of the cases knows then clears the cell, where
        // otherwise the text of an earlier read would remain.
        QString text;
        switch (states[n]) {
        case tLevelNormal: text = tr("Level \"Normal\""); break;
        case tFullTank: text = tr("Full Tank"); break;
        case tEmptyTank: text = tr("Empty Tank"); break;
        case tLevelLost: text = tr("Level Lost"); break;
        }
        SetCell(FMeasureStatusHistory, n, 0, Format(QStringLiteral("%0.2d"), {n + 1}));
        SetCell(FMeasureStatusHistory, n, 1, text);
    }
}

// Both write-protection buttons send the password the user enters in their own dialog with the same batch:
// the device sets or clears its protection by the password it gets.
template <class TPasswordForm>
void TTM450ServiceSettingsModifyForm::SendPasswordOf()
{
    THART_QelTM450* driver = TM450Driver();
    if (!Ready())
        return;
    TOwnedPtr<TPasswordForm> password = CreateOwned<TPasswordForm>(this, false);
    // The dialog runs its own event loop, during which this window may be destroyed. After it,
    // members may be used only if the guarded pointer still holds.
    const QPointer<TTM450ServiceSettingsModifyForm> alive(this);
    const TModalResult answer = password->ShowModal();
    if (!alive || answer != mrOk)
        return;
    driver->SetPassword(password->PasswordStr());
    driver->PrepareSetResetPasswordBatch();
    // The kind of dialog tells what the user wanted, and EndOfPasswordBatch compares that with the
    // state the device reports. Aim and refusal are set before the start, so an end that comes
    // quickly finds them.
    FPasswordAim = std::is_same_v<TPasswordForm, TSetDeviceSecurityPSW> ? pa_Protect : pa_Unprotect;
    FPasswordRefused = false;
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
    // If nothing is running, no end of a batch will come to clear the aim. Left set, it would be
    // judged at the end of some later batch that had nothing to do with the protection.
    if (!HARTNetwork()->OneDeviceCmdInProgress())
        FPasswordAim = pa_None;
}

void TTM450ServiceSettingsModifyForm::SetWriteProtectClick()
{
    SendPasswordOf<TSetDeviceSecurityPSW>();
}

void TTM450ServiceSettingsModifyForm::ClearWriteProtectClick()
{
    SendPasswordOf<TOpenDevicePasswordForm>();
}

void TTM450ServiceSettingsModifyForm::EndOfPasswordBatch(bool EndError)
{
    // The aim is taken out at once, so it counts for one batch only. Most batches have none and
    // leave here.
    const TPasswordAim aim = std::exchange(FPasswordAim, pa_None);
    THART_QelTM450* driver = TM450Driver();
    if (aim == pa_None || !driver)
        return;
    UpdateWriteProtectionFields();
    // A refused password and a failed batch have had their message; a device that answered without taking the
    // protection asked for is told here.
    if (EndError || FPasswordRefused || driver->DeviceIsWriteProtected() == (aim == pa_Protect))
        return;
    MessageDlg(aim == pa_Protect ? tr("The write protection was not set: the device is not write protected.")
                                 : tr("The write protection was not cleared: the device is still write protected."),
               mtWarning, {mbOK});
}

void TTM450ServiceSettingsModifyForm::ValueChanged(TParameterItem* Item)
{
    TBaseHARTNetwork* network = HARTNetwork();
    THART_QelTM450* driver = TM450Driver();
    // An item reported as changed may have gone back to its accepted value, in which case there is
    // nothing to record.
    if (!Item || !Item->ValueChanged() || !network || !driver)
        return;
    // A value that changes while an answer is decoded, or a batch runs, is the device's; the end of the batch
    // takes it as such.
    if (driver->DecodingAnswer() || network->OneDeviceCmdInProgress()) {
        // The number is kept, not the item. At the batch's end those numbers are accepted as the
        // device's values, except where the user has ticked the parameter.
        FDecoded.insert(Item->ParameterNumberID());
        return;
    }
    // What the driver derives while it builds a write (the unit codes of the units chosen) is no edit of its own:
    // the user's edit it comes from is, and a write that ends early names that one.
    if (FBuildingWrite)
        return;
    // Otherwise it is the user's (typed, calculated, loaded): ticked, it stays as given through what the device
    // is asked meanwhile, until a write carries it or a read of it replaces it.
    if (!FReadFirst && !FSystemInitProgress && !Item->Checked())
        Item->SetChecked(true);
}

void TTM450ServiceSettingsModifyForm::BuildingWrite(const std::function<void()>& aBuild)
{
    // The flag is up just while the batch is being put together, which happens within this one
    // call. Changes that come later, while the batch runs, are caught in ValueChanged by the test
    // for a running command.
    FBuildingWrite = true;
    aBuild();
    FBuildingWrite = false;
}

// Tells a finished write from a broken one. After success the callers accept the values and this
// merely clears the driver's record; after a failure the confirmed parameters are accepted here
// one by one, and the user's edits that were left over are named in a message.
void TTM450ServiceSettingsModifyForm::EndOfWrite(bool EndError)
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    if (!driver)
        return;
    // A write that stopped early: what the device confirmed is its own, the rest stays to be written. The
    // user's edits among the rest are named, after the loss's own message where the port went: the window has
    // no other line to tell them in. A parameter a page's group carried along unchanged is no edit: the device
    // holds what the window shows.
    if (EndError && items && driver->ParameterWriteRunning()) {
        QStringList names;
        for (int i = 0; i < items->Count(); ++i) {
            TParameterItem* item = items->GetItem(i);
            if (driver->ParameterWrittenSoFar(item->ParameterNumberID()))
                item->ValueChangeOKAndClearCheckedState();
        }
        // The unit codes the write derives from the units chosen here stand for those: a unit chosen is written
        // with its codes.
        for (const auto& [chosen, code] : {std::pair{80, 1}, std::pair{81, 2}})
            if (TParameterItem* item = items->GetItemByPID(Word(chosen));
                item && item->Checked() && driver->ParameterWrittenSoFar(0) && driver->ParameterWrittenSoFar(code))
                item->ValueChangeOKAndClearCheckedState();
        // The reverse way: a derived code that failed leads back to the unit the user chose.
        // Parameter 0 belongs to both units, any other number stands for itself.
        const auto editedFor = [](int aNumber) -> std::vector<int> {
            switch (aNumber) {
            case 0: return {80, 81};
            case 1: return {80};
            case 2: return {81};
            default: return {aNumber};
            }
        };
        std::set<int> named;
        for (int number : driver->ParametersNotWrittenSoFar())
            for (int edited : editedFor(number)) {
                const TParameterItem* item = items->GetItemByPID(Word(edited));
                // A number is named when the user ticked it and it has not been named yet. With 0
                // and 1 both unwritten and P80 ticked, P80 is reached twice and listed once. The
                // set also keeps the list in rising order.
                if (!item || !item->Checked() || !named.insert(edited).second)
                    continue;
                items->SetPStatus(Word(edited), QCoreApplication::translate("ParametersNotWritten", "Not written!"));
            }
        // At least two digits, so parameter 5 appears as P05, in the manner of the other parameter
        // names.
        for (int edited : named)
            names << Format(QStringLiteral("P%0.2d"), {edited});
        if (!names.isEmpty())
            MessageDlg(QCoreApplication::translate("ParametersNotWritten", "The write was not completed!\r\nThe "
                                                                           "following parameters were not written: %1")
                           .arg(names.join(QStringLiteral(", "))),
                       mtError, {mbOK});
    }
    // The driver's record of a write ends with the write: a later end must not find it.
    TakeParametersNotWritten(driver);
}

void TTM450ServiceSettingsModifyForm::MasterResetClick()
{
    if (THART_QelTM450* driver = TM450Driver())
        SendOneCommand([driver] { return driver->PerformMasterReset(); });
}

void TTM450ServiceSettingsModifyForm::CurrentTestChanged(Single aCurrent)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = HARTNetwork();
    // Only while nothing else talks to the device.
    if (!driver || !network || network->GetSystemStatus() != sys_stat_IDLE)
        return;
    // Zero releases the output when it is known to be held. Any other value from 0 upwards goes to
    // the command as the current to hold, and a negative one does nothing.
    if (aCurrent == 0 && FLoopCurrentForcedModeOn)
        SendOneCommand([driver] { return driver->ExitFixCurrentMode(); });
    else if (aCurrent >= 0)
        SendOneCommand([driver, aCurrent] { return driver->EnterExitFixCurrentMode(aCurrent); });
}

void TTM450ServiceSettingsModifyForm::PageChanged()
{
    const int index = FPages->currentIndex();
    QWidget* page = FPages->widget(index);
    // The page is recognised by its object name, so the order of the tabs may change without
    // touching this. The setup stands before the comparison with the last page and therefore also
    // runs when the same page is reported again.
    if (page && page->objectName() == QLatin1String("CurrentTestTabSheet")) {
        FCurrentTest->InitState();
        FCurrentTest->OnAramKiadChanged = [this](TObject*, Single Current) { CurrentTestChanged(Current); };
    }
    if (page && page->objectName() == QLatin1String("OtherTabSheet"))
        UpdateWriteProtectionFields();
    if (index == FLastPage)
        return;
    FLastPage = index;
    // A test measurement belongs to the page it was started from, so leaving that page ends it,
    // after the running round rather than at once.
    if (FDistTestMeresOn || FDistTestMeresProgress)
        StopMeasure(false);
    TBaseHARTNetwork* network = HARTNetwork();
    THART_QelTM450* driver = TM450Driver();
    // A current held for a test must not outlast the visit to the page, or the output would go on
    // reporting it instead of the measured value. With a busy network this is left out, and
    // BeforeDestruction tries again when the window closes.
    if (driver && network && network->GetSystemStatus() == sys_stat_IDLE && FLoopCurrentForcedModeOn)
        SendOneCommand([driver] { return driver->ExitFixCurrentMode(); });
}

void TTM450ServiceSettingsModifyForm::ShowMeasValuesForm()
{
    FMeasValuesForm->Show();
    FMeasValuesForm->raise();
}

// Starts an open-ended measurement and shows its values. It answers true as well when polling is
// already running, in which case the window is set up anew and brought up, but nothing is started.
bool TTM450ServiceSettingsModifyForm::StartMeasure()
{
    TBaseHARTNetwork* network = HARTNetwork();
    THART_QelTM450* driver = TM450Driver();
    if (!network || !driver || !Device())
        return false;
    FMeasValuesForm->SetDeviceHART(driver);
    FMeasValuesForm->SetDeviceHARTNetwork(network);
    FMeasValuesForm->Init(false);
    FMeasValuesForm->SetFloatSzamFormatum(QStringLiteral("%0.3f"));
    FMeasValuesForm->SetBeallasOkDoEventAtAttention(false);
    FMeasValuesForm->SetDisplayMode(tDispMode_NormalMeasureMode);
    FMeasValuesForm->ClearScreenValues();
    // A point remains selected after a calibration measurement that did not succeed. The window
    // then shows the target and tolerance of that point, so the user can watch how far the reading
    // is from it.
    if (FDistCalSelectedPoint != tdCalPoint_NoneNotDef) {
        BuildDistCalTable();
        TCalTableItems_V3* rows = TavolsagCalErtekekTarolo->CalTable();
        // The table has two or three rows, so the maximum is taken as the last one and not by a
        // fixed number. Row 1 is the middle point only with three points.
        const TCalTableItem_V3* row = FDistCalSelectedPoint == tdCalPoint_Min ? rows->FirstItem()
                                      : FDistCalSelectedPoint == tdCalPoint_Max ? rows->LastItem()
                                                                                : rows->GetItem(1);
        if (row) {
            FMeasValuesForm->SetTarget(row->TargetValue());
            FMeasValuesForm->SetTargetTartomany(row->ExtraValue());
        }
        FMeasValuesForm->SetValueTargetMegengedettElterese(AllowedDeviationMM);
        FMeasValuesForm->SetUsedTargetUnitCode(UnitMM);
        FMeasValuesForm->SetUsedOffsetUnitCode(UnitMM);
        FMeasValuesForm->SetOffsetValue(0);
        FMeasValuesForm->SetOffsetUsedOn(false);
    }
    bool started = network->PollingStateIsProgress();
    if (!started) {
        network->SetPollingNoWindowModeEnabled(true);
        network->SetDevicePollingUserMaxTimerMode(false, 0);
        // Raised before the start because PollingStart turns it into FDistTestMeresProgress, and
        // may do so during the call. If the start fails it is taken back, as no PollingStart will
        // follow.
        FDistTestMeresOn = true;
        started = network->DevicePollingOn_ATNoWindowModeEnabled();
        if (!started)
            FDistTestMeresOn = false;
    }
    if (started)
        ShowMeasValuesForm();
    return started;
}

void TTM450ServiceSettingsModifyForm::StopMeasure(bool aImmediately)
{
    // Clears the wish to measure first, so a polling start still on its way is not taken for a
    // test. Ending at once is used before another batch needs the network; otherwise the running
    // round may finish.
    FDistTestMeresOn = false;
    if (TBaseHARTNetwork* network = HARTNetwork(); network && network->PollingStateIsProgress()) {
        if (aImmediately)
            network->DevicesPollingStopImmediately();
        else
            network->DevicesPollingStop();
    }
    FMeasValuesForm->Close();
}

void TTM450ServiceSettingsModifyForm::ShowDeviceStatusClick()
{
    TDev_HartGeneric* device = Device();
    if (!device || !device->IsDeviceHasStatusWindow())
        return;
    if (!device->DeviceStatusWin()) {
        // A status window that cannot be opened leaves the user with this window as it is; the
        // reason is not shown.
        try {
            device->ShowDevStatusWin(true);
        } catch (const std::exception&) {
            return;
        }
        if (auto* window = dynamic_cast<QWidget*>(device->DeviceStatusWin())) {
            FIShowDevStatusWin = true;
            // Placed to the left of this window with the top edges level. The flag set just before
            // also tells BeforeDestruction that this window has to close it.
            window->move(frameGeometry().left() - window->frameGeometry().width(), frameGeometry().top());
        }
        return;
    }
    if (!device->DeviceStatusWin()->IsShowing())
        device->DeviceStatusWin()->ShowWindow();
}

void TTM450ServiceSettingsModifyForm::ShowMarkersClick()
{
    TDev_HartGeneric* device = Device();
    if (!device || !device->IsDeviceHasMarkersWindow())
        return;
    if (device->MarkersWin() && device->MarkersWin()->IsShowing())
        return;
    device->ShowDevMarkersWin();
    auto* window = dynamic_cast<QWidget*>(device->MarkersWin());
    if (!window || FIShowDevMarkersWin)
        return;
    FIShowDevMarkersWin = true;
    auto* status = FIShowDevStatusWin ? dynamic_cast<QWidget*>(device->DeviceStatusWin()) : nullptr;
    // The markers window goes beside the status window if this form opened one, otherwise beside
    // the form. With the form at 1000 and a status window 300 wide standing at 700, a markers
    // window 200 wide is moved to 500.
    const int rightEdge = status ? status->frameGeometry().left() : frameGeometry().left();
    window->move(rightEdge - window->frameGeometry().width(), frameGeometry().top());
}

void TTM450ServiceSettingsModifyForm::ShowOscilloscopeClick()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    StopMeasure(true);
    // Created once and kept, so gain and settings in it last from one showing to the next. The
    // parameter holder is renewed by BeforeDeviceChange and AfterDeviceChange when the device
    // changes.
    if (!FOscilloForm) {
        FOscilloForm = Create<TOscilloscopeForm>(this);
        FOscilloForm->SetOscDataHolder(driver->OscilloscopeORVIX());
        FOscilloForm->SetParameterHolder(Device() ? Device()->DeviceParameterHolder() : nullptr);
        // A new picture is read each time the window comes up.
        FOscilloForm->SetAutoRefreshWhenShowEnabled(true);
        FOscilloForm->OnRefreshGomb = [this](TObject*, Byte AskedGain) {
            // The driver is fetched again when the callback runs, since it can have changed after
            // the window was made; the outer pointer is deliberately not captured.
            THART_QelTM450* d = TM450Driver();
            if (!d || !Ready() || d->DeviceIsWriteProtected())
                return;
            // The window's own refresh leaves a network that runs another batch alone, and runs in the
            // background: nothing comes up over the picture it refreshes.
            const bool automatic = FOscilloForm && FOscilloForm->RefreshIsAutomatic();
            if (automatic && HARTNetwork()->OneDeviceCmdInProgress())
                return;
            d->SetAskedGain_OscilloscopeFncORVIXField(AskedGain);
            d->PrepareOscDataReadBatch();
            if (automatic)
                StartBackgroundBatch(DevIndex(), sys_stat_ReadingDeviceData);
            else
                HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadingDeviceData);
        };
        FOscilloForm->OnThresholdModifyAmplitudeGomb = [this](TObject*, Byte& State) {
            THART_QelTM450* d = TM450Driver();
            if (!d)
                return;
            // The state goes both ways: the window asks with 2 for a save, and gets 1 back when
            // the device is write protected, in which case nothing is sent.
            if (d->DeviceIsWriteProtected()) {
                State = 1;
                return;
            }
            if (State == 2)
                SaveOscilloscopeThreshold();
        };
    }
    FOscilloForm->showNormal();
    FOscilloForm->Show();
    FOscilloForm->raise();
}

void TTM450ServiceSettingsModifyForm::SaveOscilloscopeThreshold()
{
    THART_QelTM450* driver = TM450Driver();
    if (!driver || !FOscilloForm)
        return;
    const int value = FOscilloForm->ThresholdSpinValue();
    FOscilloForm->ShowOutcome(QString(), false);
    // The flag asks OneDeviceCMDEnd for a new picture after a successful write. It is raised
    // before the start, as is the awaited value, because an error or an end may arrive while
    // SendOneCommand is still running.
    FOsciloFormThresholModifyVolt = true;
    // The field has put the typed value into the list already.
    FThresholdSaveBefore = driver->ThresholdHeldMv(Single(value));
    FThresholdSaveAwaited = value;
    FThresholdSaveReason.clear();
    const QPointer<TTM450ServiceSettingsModifyForm> alive(this);
    SendOneCommand([driver] { return driver->WrParamPairs(3); });
    // Either the window has gone, or the save has already ended and EndThresholdSave has taken the
    // awaited value out. In both cases the outcome has been dealt with.
    if (!alive || !FThresholdSaveAwaited)
        return;
    // A write that did not start (another batch runs, the window holds no network) says so at once.
    TBaseHARTNetwork* network = HARTNetwork();
    if (!network || !network->OneDeviceCmdInProgress() || network->GetSystemStatus() != sys_stat_OneCMD) {
        FOsciloFormThresholModifyVolt = false;
        EndThresholdSave(true, THARTGenericPrgWForm::NothingSentReason());
    }
}

void TTM450ServiceSettingsModifyForm::EndThresholdSave(bool Failed, const QString& Reason)
{
    if (!FThresholdSaveAwaited)
        return;
    // Taking the value out makes this run once per save, so the later call from the normal end of
    // a batch finds nothing to do.
    const int value = *std::exchange(FThresholdSaveAwaited, std::nullopt);
    // A reason given by the caller, such as a cancel, goes before the one kept from the last
    // error. The kept one is cleared either way, so it cannot turn up with the next save.
    const QString reason = Reason.isEmpty() ? std::exchange(FThresholdSaveReason, QString()) : Reason;
    FThresholdSaveReason.clear();
    if (Failed) {
        TParameterItems* items = Items();
        if (TParameterItem* item = items ? items->GetItemByPID(9) : nullptr) {
            // P9 returns to the value held before the save and is accepted as such, losing its
            // tick. Without that the list would show a threshold the device does not have and
            // Apply would offer to send it.
            items->SetPDeviceValue(9, FThresholdSaveBefore);
            item->ValueChangeOKAndClearCheckedState();
        }
        if (FOscilloForm)
            FOscilloForm->SetThresholdSpinValue(int(std::lround(FThresholdSaveBefore)));
        UpdateApplyGombState();
    }
    if (!FOscilloForm)
        return;
    if (!Failed)
        FOscilloForm->ShowOutcome(THARTQelTM450PrgWForm::ThresholdSavedText(value), false);
    else
        FOscilloForm->ShowOutcome(THARTQelTM450PrgWForm::ThresholdNotSavedText(value)
                                      + (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason),
                                  true);
}

// ---------------------------------------------------------------------------------------------------------
// Polling hooks

void TTM450ServiceSettingsModifyForm::PollingStart()
{
    FEnabledSettingsChange = false;
    if (FBeallasFigyelesAktiv) {
        // During a calibration measurement the form is closed to input, so that the real distances
        // and options cannot change under it. The waiting window remains usable and offers the
        // abort.
        setEnabled(false);
        if (!FStabilizingForm) {
            FStabilizingForm = Create<TStabilizingWaitForm>(this);
            FStabilizingForm->SetAbortGombVisible(true);
            FStabilizingForm->OnAbortGomb = [this](TObject*) {
                // The measurement may end by itself while this question is open. The progress flag
                // is therefore tested after the answer, and a late yes does nothing.
                if (MessageDlg(tr("Are you sure you want to interrupt the process?"), mtConfirmation,
                               {mbYes, mbCancel})
                        == mrYes
                    && FDistCalProgress)
                    AbortDistCalPoint();
            };
        }
        FStabilizingForm->UpdateTimerValue(Integer(FBeallasiIdo));
        FStabilizingForm->Show();
        FStabilizingForm->FormRepozToOwnerFormPoz(this, FStabilizingFormFormPoz);
    }
    // The On flags say that a start was asked for, the Progress flags that it has happened.
    // Handing one over to the other lets PollingEnd know which kind of measurement has just ended.
    if (FDistTestMeresOn) {
        FDistTestMeresOn = false;
        FDistTestMeresProgress = true;
    }
    if (FDistCalOn) {
        FDistCalOn = false;
        FDistCalProgress = true;
    }
}

void TTM450ServiceSettingsModifyForm::PollingEnd()
{
    // The form must be enabled before the result is judged, because EvaluateDistCalPoint may open
    // a message box and the user goes on in this form afterwards.
    setEnabled(true);
    FEnabledSettingsChange = true;
    if (FStabilizingForm) {
        // Its own Abort button can end the polling: the form goes once that click has returned.
        FStabilizingForm->Hide();
        FStabilizingForm->Release();
        FStabilizingForm = nullptr;
    }
    // Both flags still stand when the time ran out or the value settled. AbortDistCalPoint clears
    // them before it stops the polling, so an aborted measurement reaches the other branch and is
    // not judged.
    if (FBeallasFigyelesAktiv && FDistCalProgress) {
        // Cleared before the evaluation, as its message box lets other events run and those must
        // not find a calibration still under way.
        FBeallasFigyelesAktiv = false;
        FDistCalProgress = false;
        if (!FDistTestMeresProgress)
            EvaluateDistCalPoint();
    } else {
        FBeallasFigyelesAktiv = false;
    }
    FDistCalOn = false;
    FDistTestMeresOn = false;
    FDistTestMeresProgress = false;
    if (FPollingOn) {
        FPollingOn->setChecked(false);
        FPollingOff->setChecked(true);
    }
}

void TTM450ServiceSettingsModifyForm::PollingMaxTimerProgress(Cardinal RemainingTimerValueInSec, bool Elapsed)
{
    if (!FBeallasFigyelesAktiv)
        return;
    // When the time is up the form is opened at once, without waiting for the last polling round
    // to finish. PollingEnd still follows and judges the point.
    if (Elapsed || !FStabilizingForm) {
        setEnabled(true);
        if (isVisible() && isEnabled())
            setFocus();
        return;
    }
    FStabilizingForm->UpdateTimerValue(Integer(RemainingTimerValueInSec));
}

// ---------------------------------------------------------------------------------------------------------
// Calibration

void TTM450ServiceSettingsModifyForm::CalibrationRefresh()
{
    ReadGroups({&TM450ServiceGroups::Calibration});
}

void TTM450ServiceSettingsModifyForm::CalibrationApply()
{
    // The typed numbers are taken before anything else, so a value still being edited is part of
    // the calibration that is sent.
    if (!TypedValuesTaken() || !Ready())
        return;
    THART_QelTM450* driver = TM450Driver();
    driver->ClearBatchList();
    if (RefuseWriteProtected())
        return;
    Items()->ClearAll_DownloadUploadCheckedState();
    // The marks go to the calibration and the user data group, and OneDeviceCMDEnd accepts just
    // those after success. Date and unit change are extra commands added around the parameters,
    // each when its box is ticked.
    MarkGroups({&TM450ServiceGroups::Calibration, &TM450ServiceGroups::UserData});
    if (FChangeDate->isChecked()) {
        SetDeviceDateToday();
        driver->AddBatchTo_WrTagDescDateBatch();
    }
    driver->SetServicePasswordToDefault();
    BuildingWrite([driver] { driver->AddBatchTo_ParamWriteBatch(false); });
    if (FChangeUnits->isChecked()) {
        driver->AddBatchTo_ChangeVolAndDistUnitBatch(FUsedDistCalUnitCode, FUsedVolCalUnitCode, true);
        FChangeDeviceUnitsProgress = true;
    } else {
        FChangeDeviceUnitsProgress = false;
    }
    // The calculated values are on their way with this write, so a later Apply has no reason to
    // set the date or the units again for them.
    FCalCalcValuesCalculatedButNotDownloaded = false;
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_SendCalData);
}

Byte TTM450ServiceSettingsModifyForm::ServiceLengthUnitCode() const
{
    // P80 holds the unit code as a floating point number; the fraction is cut off to get a code
    // the converter accepts. Without a parameter list this gives 0.
    return Byte(std::trunc(P(80)));
}

void TTM450ServiceSettingsModifyForm::SetDefaultCalibrationValuesClick()
{
    if (MessageDlg(tr("Are you sure reset calibration parameters (electronic, mechanics speed and offset of measure) "
                      "to default value?\r\nAll settings will be overwritten!"),
                   mtConfirmation, {mbYes, mbCancel}, 0, mbCancel)
        != mrYes)
        return;
    TParameterItems* items = Items();
    if (!items)
        return;
    // The calculated values are about to be replaced, so the next calculation needs no question
    // about overwriting an earlier one.
    FCalCalcLefutott = false;
    // The result variable starts with the value in millimetres and is replaced by the converted
    // one. With the device set to inch, 263 mm becomes about 10.354, which is what P45 then holds.
    double offset = DefaultOffsetMM;
    FValueConverter->ConvertValueByUnitCode(DefaultOffsetMM, UnitMM, ServiceLengthUnitCode(), offset);
    items->SetPValue(45, Single(offset));
    items->SetPValue(47, DefaultElectronicSpeed);
    items->SetPValue(48, DefaultMechanicsSpeed);
    if (FAutoSendDefault->isChecked())
        CalibrationApply();
}

// Sets the unit for the whole point table: radio button, unit codes, decimals and labels. It does
// not convert the numbers in the fields; SelectedLengthUnitClick does that beforehand, while
// InitWindow calls this without conversion.
void TTM450ServiceSettingsModifyForm::SetUsedDistCalUnit(TDistCalUnit aUnit)
{
    FUsedDistCalUnit = aUnit;
    const bool mm = aUnit == tdCalUnit_mm;
    if (QAbstractButton* radio = FLengthUnitGroup->button(mm ? 0 : 1))
        radio->setChecked(true);
    FUsedDistCalUnitCode = mm ? UnitMM : UnitInch;
    // The volume unit goes with the length unit: the configuration page lists 43 as m3 and 40 as
    // US gallon. The code is used only if the device's units are changed along with a write.
    FUsedVolCalUnitCode = mm ? 43 : 40;
    for (int i = 0; i < 3; ++i) {
        // One decimal in millimetres and three in inches keep the steps comparable, 0.1 mm against
        // 0.001 inch, which is about 0.025 mm.
        FMeasured[i]->SetDecimal(mm ? 1 : 3);
        FReal[i]->SetDecimal(mm ? 1 : 3);
        FMeasuredUnit[i]->setText(mm ? QStringLiteral("mm") : QStringLiteral("inch"));
        FRealUnit[i]->setText(mm ? QStringLiteral("mm") : QStringLiteral("inch"));
    }
}

void TTM450ServiceSettingsModifyForm::SelectedLengthUnitClick(int aIndex)
{
    if (aIndex < 0)
        return;
    const TDistCalUnit unit = aIndex == 1 ? tdCalUnitInch : tdCalUnit_mm;
    // A click on the unit already selected must not convert, or the numbers would change although
    // the unit did not. From mm to inch a field with 254.0 turns into 10.000.
    if (unit != FUsedDistCalUnit) {
        const Byte from = unit == tdCalUnitInch ? UnitMM : UnitInch;
        const Byte to = unit == tdCalUnitInch ? UnitInch : UnitMM;
        for (TMySpinEdit* spin : {FMeasured[0], FMeasured[1], FMeasured[2], FReal[0], FReal[1], FReal[2]}) {
            double value = spin->Value();
            FValueConverter->ConvertValueByUnitCode(spin->Value(), from, to, value);
            // The new decimals first, so that the converted value keeps them.
            spin->SetDecimal(to == UnitMM ? 1 : 3);
            spin->SetValue(value);
        }
    }
    SetUsedDistCalUnit(unit);
}

void TTM450ServiceSettingsModifyForm::SetNumberOfPoints(int aPoints)
{
    const bool three = aPoints == 3;
    if (QAbstractButton* radio = FPointsGroup->button(three ? 1 : 0))
        radio->setChecked(true);
    // With two points the middle one is emptied and closed. The zeros are not used in the
    // calculation, as BuildDistCalTable leaves the row out; going back to three points starts from
    // 0.
    if (!three) {
        FMeasured[1]->SetValue(0);
        FReal[1]->SetValue(0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{FMeasured[1], FReal[1], FMeasuredUnit[1], FRealUnit[1],
                                                     FGetPoint[1]})
        w->setEnabled(three);
}

int TTM450ServiceSettingsModifyForm::NumberOfPoints() const
{
    return FPointsGroup->checkedId() == 1 ? 3 : 2;
}

double TTM450ServiceSettingsModifyForm::DistanceInMM(double aValue) const
{
    if (FUsedDistCalUnit != tdCalUnitInch)
        return aValue;
    // The result starts as the input, so there is a defined value even if the converter should
    // leave it untouched. Conversion happens for inches only, since the table and the calculation
    // work in millimetres.
    double mm = aValue;
    FValueConverter->ConvertValueByUnitCode(aValue, UnitInch, UnitMM, mm);
    return mm;
}

double TTM450ServiceSettingsModifyForm::MMToSelected(double aValue) const
{
    // The inverse of DistanceInMM, used for values on their way to the fields and into messages.
    // The allowed 500 mm shows as 19.685 when inch is selected.
    if (FUsedDistCalUnit != tdCalUnitInch)
        return aValue;
    double inch = aValue;
    FValueConverter->ConvertValueByUnitCode(aValue, UnitMM, UnitInch, inch);
    return inch;
}

void TTM450ServiceSettingsModifyForm::BuildDistCalTable()
{
    TCalTableItems_V3* table = TavolsagCalErtekekTarolo->CalTable();
    table->BeginUpdate();
    table->DelAllItems();
    // The row list has the field indexes, not the table's. With two points it is 0 and 2, so the
    // maximum lands in table row 1; with three it lands in row 2. Code that wants the maximum
    // therefore asks for the last item.
    std::vector<int> rows = {0};
    if (NumberOfPoints() == 3)
        rows.push_back(1);
    rows.push_back(2);
    for (int i : rows) {
        TCalTableItem_V3* row = table->Add();
        // Measured and real distances are stored in millimetres whatever the page shows. The
        // tolerance is worked out from the real distance, and the measured values window later
        // gets it beside the target.
        const double real = DistanceInMM(FReal[i]->Value());
        row->SetSourceValue(DistanceInMM(FMeasured[i]->Value()));
        row->SetTargetValue(real);
        row->SetExtraValue(DistCalTolerance(real));
        row->SetValueOkValid(true);
    }
    table->EndUpdate();
}

void TTM450ServiceSettingsModifyForm::GetPointClick(TDistCalSelectedPoint aPoint)
{
    if (!Ready() || aPoint == tdCalPoint_NoneNotDef)
        return;
    StopMeasure(true);
    // P11 has to be 1, the entry "Level" in the current generator list, before a point can be
    // measured. Any other mode leads to the offer to change it.
    if (Integer(std::trunc(P(11))) != 1) {
        if (MessageDlg(Format(tr("Device settings are not suitable for performing calibration measurements.\r\nAllows "
                                 "the program to modify the device settings to start the measurement??\r\nThe "
                                 "measurement mode is switched to level measurement mode or distance measurement mode "
                                 "and set damping value %0.0f sec!"),
                              {double(CalibrationDamping)}),
                       mtWarning, {mbYes, mbCancel})
            != mrYes)
            return;
        if (RefuseWriteProtected())
            return;
        THART_QelTM450* driver = TM450Driver();
        TParameterItems* items = Items();
        driver->ClearBatchList();
        driver->SetServicePasswordToDefault();
        driver->AddBatchTo_GetDeviceStatusBatch();
        items->ClearAll_DownloadUploadCheckedState();
        // Mode 1 and the damping are put into the list and marked, so the write carries these two
        // and no page's group. The function then returns: the user presses the button for the
        // point again after the device has been changed.
        items->SetPValue(11, 1);
        items->SetPValue(18, Single(CalibrationDamping));
        items->SetPDwlUplCheckedState(11, true);
        items->SetPDwlUplCheckedState(18, true);
        BuildingWrite([driver] { driver->AddBatchTo_ParamWriteBatch(false); });
        FAllSettingsRW = true;
        FChangeDevSettingsToCalMeresProgress = true;
        HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_SendCalData);
        return;
    }
    const double min = FReal[0]->Value(), mid = FReal[1]->Value(), max = FReal[2]->Value();
    bool ok = true;
    switch (aPoint) {
    case tdCalPoint_Min: ok = min > 0; break;
    // The middle has to lie strictly between the ends: with 1000 and 5000, a middle of 3000 passes
    // while 1000 or 5000 does not. For the maximum it is enough not to be below the minimum.
    case tdCalPoint_Middle: ok = mid > 0 && mid > min && mid < max; break;
    case tdCalPoint_Max: ok = max > 0 && max >= min; break;
    default: break;
    }
    if (!ok) {
        MessageDlg(tr("The value of the entered field is incorrect!"), mtWarning, {mbOK});
        TMySpinEdit* spin = FReal[aPoint - 1];
        spin->setFocus();
        return;
    }
    StartDistCalPoint(aPoint);
}

bool TTM450ServiceSettingsModifyForm::StartDistCalPoint(TDistCalSelectedPoint aPoint)
{
    TBaseHARTNetwork* network = HARTNetwork();
    THART_QelTM450* driver = TM450Driver();
    if (!network || !driver || !Device())
        return false;
    // The table is rebuilt from the fields each time, so target and tolerance are those now on the
    // page. The row for the point is then found the same way as in StartMeasure.
    BuildDistCalTable();
    FMeasValuesForm->SetDisplayMode(tDispMode_CalMeasureMode);
    FDistCalSelectedPoint = aPoint;
    TCalTableItems_V3* rows = TavolsagCalErtekekTarolo->CalTable();
    const TCalTableItem_V3* row = aPoint == tdCalPoint_Min   ? rows->FirstItem()
                                  : aPoint == tdCalPoint_Max ? rows->LastItem()
                                                             : rows->GetItem(1);
    if (!row)
        return false;
    FMeasValuesForm->SetDeviceHART(driver);
    FMeasValuesForm->SetDeviceHARTNetwork(network);
    FMeasValuesForm->Init(false);
    FMeasValuesForm->SetFloatSzamFormatum(QStringLiteral("%0.3f"));
    FMeasValuesForm->ClearScreenValues();
    FMeasValuesForm->SetUsedTargetUnitCode(UnitMM);
    FMeasValuesForm->SetUsedOffsetUnitCode(UnitMM);
    FMeasValuesForm->SetTarget(row->TargetValue());
    FMeasValuesForm->SetTargetTartomany(row->ExtraValue());
    FMeasValuesForm->SetValueTargetMegengedettElterese(AllowedDeviationMM);
    FMeasValuesForm->SetOffsetValue(0);
    FMeasValuesForm->SetOffsetUsedOn(false);
    // If the option is on, a settled value raises the event that leads to DistCalPointSettled and
    // ends the measurement early. Otherwise it runs for the full time set in FBeallasiIdo.
    FMeasValuesForm->SetBeallasOkDoEventAtAttention(FAutoStopCalMeresWhenBeallasOk);
    if (!network->PollingStateIsProgress()) {
        network->SetPollingNoWindowModeEnabled(true);
        // Raised before polling is switched on, because PollingStart reads it to decide about the
        // waiting window. The time limit belongs to it: without one the measurement would have no
        // end of its own.
        FBeallasFigyelesAktiv = true;
        network->SetDevicePollingUserMaxTimerMode(true, FBeallasiIdo);
        FDistCalOn = true;
        if (!network->DevicePollingOn_ATNoWindowModeEnabled()) {
            FBeallasFigyelesAktiv = false;
            FDistCalOn = false;
            return false;
        }
        // By now PollingStart has turned the request into FDistCalProgress, if it has run. The
        // request is dropped so that a later polling start is not taken for a calibration.
        FDistCalOn = false;
    }
    if (FDistCalProgress)
        ShowMeasValuesForm();
    return true;
}

void TTM450ServiceSettingsModifyForm::StopDistCalPoint()
{
    FDistCalOn = false;
    StopMeasure(true);
}

void TTM450ServiceSettingsModifyForm::AbortDistCalPoint()
{
    // All three are cleared before the polling is stopped. Stopping leads to PollingEnd, which
    // would otherwise take the unfinished measurement for a complete one and judge it.
    FDistCalSelectedPoint = tdCalPoint_NoneNotDef;
    FBeallasFigyelesAktiv = false;
    FDistCalProgress = false;
    StopDistCalPoint();
}

void TTM450ServiceSettingsModifyForm::DistCalPointSettled()
{
    // The event may come again while the polling is already ending; without a measurement in
    // progress it is ignored.
    if (FDistCalProgress)
        StopDistCalPoint();
}

void TTM450ServiceSettingsModifyForm::EvaluateDistCalPoint()
{
    FMeasValuesForm->Close();
    if (FDistCalSelectedPoint == tdCalPoint_NoneNotDef)
        return;
    // The measured distance is in millimetres and goes into the field in the selected unit. The
    // minus one turns the point into the array index. On success the point is deselected; after a
    // failure it stays selected for a test measurement.
    if (FMeasValuesForm->IsBeallasReallyOk()) {
        FMeasured[FDistCalSelectedPoint - 1]->SetValue(MMToSelected(FMeasValuesForm->MeasuredDist()));
        FDistCalSelectedPoint = tdCalPoint_NoneNotDef;
        return;
    }
    const QString unit = FUsedDistCalUnit == tdCalUnitInch ? QStringLiteral("inch") : QStringLiteral("mm");
    // Stable but not accepted means that the value settled too far from the target. The other two
    // cases are told apart by whether the device still found a level, so the user knows whether to
    // look at the distance, the signal or the waiting time.
    if (FMeasValuesForm->BeallasOk())
        MessageDlg(Format(tr("Error, the difference is greater than allowed! (+/- %0.3f %s)"),
                          {MMToSelected(AllowedDeviationMM), unit}),
                   mtError, {mbOK});
    else if (FMeasValuesForm->LevelLost())
        MessageDlg(tr("Error, no level sign!"), mtWarning, {mbOK});
    else
        MessageDlg(tr("Error, measured value is not stable, please try again!"), mtWarning, {mbOK});
}

void TTM450ServiceSettingsModifyForm::CalculateClick()
{
    TParameterItems* items = Items();
    if (!items)
        return;
    // The question comes only for a repeated calculation, and not when the result is sent
    // automatically. Returning here leaves both the parameters and the table untouched.
    if (FCalCalcLefutott && !FAutoSendCalculated->isChecked()
        && MessageDlg(tr("Do you re-calculate the parameter values based on the data you have entered and previously "
                         "calculated?\r\nOld parameter values are overwritten!"),
                      mtConfirmation, {mbYes, mbCancel})
               != mrYes)
        return;
    BuildDistCalTable();
    std::vector<TDistCalPoint> points;
    TCalTableItems_V3* table = TavolsagCalErtekekTarolo->CalTable();
    for (int i = 0; i < table->Count(); ++i)
        points.push_back({table->GetItem(i)->SourceValue(), table->GetItem(i)->TargetValue()});
    const Single mechanics = P(48);
    // Stays 0 when the device has no P45. Otherwise the present offset is brought from the
    // device's unit to millimetres, the unit of the points.
    double offsetMM = 0;
    if (items->GetItemByPID(45))
        FValueConverter->ConvertValueByUnitCode(P(45), ServiceLengthUnitCode(), UnitMM, offsetMM);
    // The calculation starts from the present speed and offset, because the measured distances
    // were made with these values in the device. It changes nothing by itself; the parameters are
    // set further down, after the result has passed.
    const TDistCalResult result = CalculateDistCal(points, mechanics, offsetMM);
    const QString wrong = tr("Calibration of the device distance can not be performed with the specified parameter "
                             "values!\r\nPlease check the specified parameter values!");
    // An error leaves before any parameter is set, so the old calibration values stay. For points
    // in the wrong order the first field of the faulty column gets the focus; for a result out of
    // range two boxes follow each other, the second giving limits and calculated value.
    switch (result.Error) {
    case dce_MeasuredDecreases:
    case dce_RealDecreases:
        MessageDlg(tr("The maximum value is less than the minimum value!"), mtWarning, {mbOK});
        (result.Error == dce_MeasuredDecreases ? FMeasured[0] : FReal[0])->setFocus();
        return;
    case dce_MechanicsSpeed:
        MessageDlg(wrong, mtError, {mbOK});
        MessageDlg(Format(tr("The value of \"mechanics speed\" is incorrect, the value must be between %f and "
                             "%f!\r\nCalculated value: %f"),
                          {TM450MechanicsSpeedMin, TM450MechanicsSpeedMax, double(result.MechanicsSpeed)}),
                   mtWarning, {mbOK});
        return;
    case dce_Offset:
        MessageDlg(wrong, mtError, {mbOK});
        MessageDlg(Format(tr("The value of \"offset of measure\" is incorrect, the value must be between %f mm and %f "
                             "mm!\r\nCalculated value: %f mm"),
                          {TM450OffsetOfMeasureMin, TM450OffsetOfMeasureMax, result.Offset}),
                   mtWarning, {mbOK});
        return;
    case dce_OK: break;
    }
    FCalCalcLefutott = true;
    // Remembers that the new values wait to be sent. ApplyGombClick looks at this when it decides
    // whether date and units go along.
    FCalCalcValuesCalculatedButNotDownloaded = true;
    items->SetPValue(48, result.MechanicsSpeed);
    double offset = result.Offset;
    // The calculated offset is in millimetres and P45 is in the device's own length unit, so it is
    // converted back before it is stored. With 254 mm and a device set to inch, 10 is stored.
    FValueConverter->ConvertValueByUnitCode(result.Offset, UnitMM, ServiceLengthUnitCode(), offset);
    items->SetPValue(45, Single(offset));
    if (FAutoSendCalculated->isChecked())
        CalibrationApply();
}

// ---------------------------------------------------------------------------------------------------------
// The configuration page

void TTM450ServiceSettingsModifyForm::ConfigurationRefresh()
{
    if (!Ready())
        return;
    using namespace TM450ServiceGroups;
    THART_QelTM450* driver = TM450Driver();
    // The marked groups are the four this page shows. The volume table and the identification
    // texts are no parameters, so they need read commands of their own after the marked ones.
    Items()->ClearAll_DownloadUploadCheckedState();
    MarkGroups({&Configuration1, &Configuration2, &Configuration4, &UserData});
    driver->PrepareParamReadBatch();
    driver->AddBatchTo_VMTReadBatch();
    driver->AddBatchTo_RdTagDescDateBatch();
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadCalData);
}

void TTM450ServiceSettingsModifyForm::ConfigurationApply()
{
    // The tests run from left to right and stop at the first refusal, so the user gets one message
    // at a time. Nothing is copied to the driver or marked before the last of them has passed.
    if (!TypedValuesTaken() || PackedTextRefused({FTag, FDescriptor, FMessage}) || !Ready() || RefuseWriteProtected())
        return;
    using namespace TM450ServiceGroups;
    THART_QelTM450* driver = TM450Driver();
    driver->ClearBatchList();
    driver->SetServicePasswordToDefault();
    driver->AddBatchTo_GetDeviceStatusBatch();
    // The texts and the date go from the fields into the driver before the commands that write
    // them are added. The old ones are remembered there and return if the device does not confirm.
    CopyEditsToDriver();
    driver->AddBatchTo_WrTagDescDateBatch();
    driver->AddBatchTo_WrMessageBatch();
    Items()->ClearAll_DownloadUploadCheckedState();
    MarkGroups({&Configuration1, &Configuration2, &Configuration4, &UserData});
    driver->AddBatchTo_WrTagDescDateBatch();
    BuildingWrite([driver] { driver->AddBatchTo_ParamWriteBatch(true); });
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_SendCalData);
}

void TTM450ServiceSettingsModifyForm::ConfigurationVMTGet()
{
    if (!Ready())
        return;
    // Reads the table alone, without marking parameters, so the settings on the other sub-pages
    // keep their unsent edits.
    TM450Driver()->PrepareVMTReadBatch();
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadCalData);
}

void TTM450ServiceSettingsModifyForm::ConfigurationVMTSend()
{
    // Sends the table as it stands in the driver, which is the one the list on this page edits. No
    // typed numbers of the parameter fields are taken here, as they are not part of this write.
    if (!Ready() || RefuseWriteProtected())
        return;
    THART_QelTM450* driver = TM450Driver();
    driver->SetServicePasswordToDefault();
    driver->PrepareVMTWriteBatch();
    HARTNetwork()->StartSingleBatchCommandList(DevIndex(), sys_stat_SendCalData);
}

void TTM450ServiceSettingsModifyForm::LengthUnitComboChange()
{
    const QString item = FLengthUnitCombo->ItemText(FLengthUnitCombo->currentIndex());
    const int eq = int(item.indexOf(QLatin1Char('=')));
    // Entries look like "mm=49": the part before the sign is the label, the part after it the
    // code. With nothing selected the text has no sign and the labels stay as they are.
    if (eq < 0)
        return;
    double code = 0;
    // The code is read with the invariant number format, so it does not depend on the decimal sign
    // set on the computer.
    if (!TryStrToFloat(item.mid(eq + 1), code, TFormatSettings::Invariant()))
        return;
    FDistUnit = code == 240 ? FOptionalUnitName->text() : item.left(eq);
    // The whole window is searched, not just this page, and the tag sorts out the labels made by
    // UnitLabelOf. Only the text changes; the numbers beside the labels stay, being the device's
    // values in its own unit.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->property("Tag").toInt() == LengthUnitLabelTag)
            label->setText(FDistUnit);
}

void TTM450ServiceSettingsModifyForm::NomenclatureChange()
{
    TParameterItems* items = Items();
    if (!items || !items->GetItemByPID(77))
        return;
    QString version = items->GetPValueATString(77);
    // Characters 9 and 10 of the version text are about to be replaced, which needs a length of at
    // least 11. A shorter text, such as one not yet read, is left alone.
    if (version.size() < 11)
        return;
    QString nomenclature = FNomenclature->text();
    if (nomenclature.size() < 2)
        nomenclature = nomenclature.leftJustified(3, QLatin1Char(' '));
    version[9] = nomenclature[0];
    version[10] = nomenclature[1];
    items->SetPStrValue(77, version);
}

void TTM450ServiceSettingsModifyForm::ClearVMTListClick()
{
    if (THART_QelTM450* driver = TM450Driver())
        if (driver->VMT_Table())
            driver->VMT_Table()->DelAllItems();
}

void TTM450ServiceSettingsModifyForm::LoadFromFileExecute()
{
    TDev_HartGeneric* device = Device();
    if (!device || !Ready())
        return;
    TOwnedPtr<TOpenDialog> dialog = CreateOwned<TOpenDialog>(nullptr);
    dialog->SetTitle(tr("Load device parameters and settings from file..."));
    dialog->SetFilter(tr("Parameters list file|*.par|Orvix *.krf file|*.krf|All files|*.*"));
    QString name;
    bool krf = false;
    for (;;) {
        dialog->SetFileName(QString());
        // The file dialog runs its own event loop in which this window can be closed, so the
        // guarded pointer is looked at before any member is used again.
        const QPointer<TTM450ServiceSettingsModifyForm> alive(this);
        const bool chosen = dialog->Execute();
        if (!alive || !chosen)
            return;
        // The file chosen is the file loaded; a name typed without an extension takes the chosen filter's.
        // Its kind is the filter's: the ".krf" filter imports whatever the file is called, the parameter
        // file filter reads a parameter file, and "All files" goes by the extension.
        name = dialog->FileName();
        // The filter number counts from 1, in the order given to SetFilter. "setup" becomes
        // "setup.krf" under filter 2 and "setup.par" under the others; "setup.KRF" chosen under
        // filter 3 is imported as a krf file because the extension is compared in capitals.
        const int filter = dialog->FilterIndex();
        if (QFileInfo(name).suffix().isEmpty())
            name += filter == 2 ? QStringLiteral(".krf") : QStringLiteral(".par");
        krf = filter == 2 || (filter != 1 && QFileInfo(name).suffix().toUpper() == QLatin1String("KRF"));
        if (QFileInfo::exists(name))
            break;
        if (MessageDlg(tr("The file \"%1\" does not exist!\r\nRetry?").arg(name), mtWarning, {mbYes, mbCancel})
            != mrYes)
            return;
    }
    Integer result = 0;
    // The failure names the file and what was wrong with it.
    QString line;
    if (krf) {
        // Both ways lead to the same result, where 1 is success. The krf import leaves its
        // explanation in FLoadFailureLine, while the parameter file's explanation comes from the
        // editor's loader.
        result = ImportKrfFile(name) ? 1 : 0;
        line = FLoadFailureLine;
    } else {
        TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
            CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, device);
        result = editor->LoadFromFile(false, name);
        if (result != 1)
            line = editor->ParameterSaveAndLoader()->NothingLoadedLine(name);
    }
    if (result != 1) {
        MessageDlg(tr("Loading parameter data from file failed!") + QStringLiteral("\r\n") + line, mtWarning, {mbOK});
        return;
    }
    using namespace TM450ServiceGroups;
    // Loading sends nothing to the device. The values are in the list as unsent changes, and a
    // later write sets its own marks before it starts.
    Items()->ClearAll_DownloadUploadCheckedState();
    MarkGroups({&Operation, &Calibration, &UserData, &Configuration1, &Configuration2, &Configuration4});
}

void TTM450ServiceSettingsModifyForm::SaveToFileExecute()
{
    TDev_HartGeneric* device = Device();
    if (!device)
        return;
    TOwnedPtr<TSaveDialog> dialog = CreateOwned<TSaveDialog>(nullptr);
    dialog->SetTitle(tr("Save device parameters and settings to file..."));
    dialog->SetFilter(tr("Parameters list file|*.par|All files|*.*"));
    QString name;
    for (;;) {
        dialog->SetFileName(QString());
        const QPointer<TTM450ServiceSettingsModifyForm> alive(this);
        const bool chosen = dialog->Execute();
        if (!alive || !chosen)
            return;
        const QFileInfo info(dialog->FileName());
        // The extension is replaced by ".par" whatever was chosen: "unit.v2.txt" is saved as
        // "unit.v2.par", as only the part behind the last dot is dropped. The question about
        // overwriting is asked for this final name, and a No leads back to the dialog.
        name = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".par");
        if (!QFileInfo::exists(name)
            || MessageDlg(OverwriteFileQuestion(name), mtConfirmation, mbYesNo) == mrYes)
            break;
    }
    TOwnedPtr<TDevQelTM450ParameterEditorForm> editor = CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, device);
    // A file that could not be written the editor has named with the system's reason already: a second, vaguer box
    // would only repeat it. One that had nothing to take is told here.
    if (editor->SaveToFile(name) != 1 && editor->ParameterSaveAndLoader()->LastErrorCodeATSave() == SLE_NoError)
        MessageDlg(tr("Saving the parameter data to a file is unsuccessful!"), mtWarning, {mbOK});
}

bool TTM450ServiceSettingsModifyForm::ImportKrfFile(const QString& aFileName)
{
    THART_QelTM450* driver = TM450Driver();
    TParameterItems* items = Items();
    // Cleared before the first return, so a failure without its own text does not show the line of
    // an earlier file.
    FLoadFailureLine.clear();
    if (!Device() || !HARTNetwork() || !driver || !items || aFileName.isEmpty())
        return false;
    FLoadingFileLastError = 0;
    TCalWinProgressForm* progress = DeviceHozzaferesForm();
    progress->SetProgressBarState(0, false);
    // The import runs within this call and cannot be stopped halfway, so the progress window shows
    // no abort button and its abort callback is emptied.
    progress->SetCancelAbortGombVisible(false);
    progress->OnAbortDevice = nullptr;
    progress->SetMessageTitle(tr("Fájl betöltése..."));
    progress->CentreOver(this);
    progress->Show();
    // The progress window processes events, and a disabled form keeps the user from editing values
    // or starting a second load during the import.
    setEnabled(false);
    // Whatever happens below, the window comes back.
    struct TRestore
    {
        TTM450ServiceSettingsModifyForm* Form;
        TCalWinProgressForm* Progress;
        ~TRestore()
        {
            Form->setEnabled(true);
            Progress->Close();
            Progress->OnAbortDevice = nullptr;
        }
    } restore{this, progress};
    const auto message = [progress](const QString& Text, int Position = 0, int Max = 0) {
        // The bar is set up again only when a step gives a maximum. Calls with a text alone change
        // the message and leave the range as it is.
        if (Max > 0)
            progress->SetProgressBarState(Max, true);
        progress->UpdateForm(Text, Position, Max);
    };
    const auto refuse = [&](const QString& Line) {
        // Every refusal after the progress window has opened goes through here, so the reason is
        // stored and the user sees the failure. It returns false so that callers can hand the
        // result straight on.
        FLoadFailureLine = Line;
        message(tr("Fájl betöltése sikertelen..."));
        return false;
    };
    if (!QFileInfo::exists(aFileName))
        return refuse(FileProblemLine(aFileName, TFileProblem::Missing));
    message(tr("Fájl megnyitása, olvasása..."));
    // The number of points the device's own table takes decides what the file may hold. Without a
    // table the driver's general maximum is used.
    TTM450KrfFile file(driver->VMT_Table() ? driver->VMT_Table()->TableMaxSize() : THART_QelTM450::VMTMaxPoints);
    if (!file.LoadFromFile(aFileName))
        return refuse(FileProblemLine(aFileName, file.LoadProblem()));
    message(tr("Fájl olvasása folyamatban..."));
    // What is wrong with the file itself is told before anyone is asked whose device it is.
    if (const TKrfCheckResult check = file.Check(); check != krf_OK) {
        FLoadingFileLastError = kri_FileRefused;
        if (check == krf_TooManyPoints)
            return refuse(tr("The file \"%1\" holds %2 table points; the device's table takes at most %3.")
                              .arg(aFileName)
                              .arg(file.PointsNumber())
                              .arg(file.MaxTablePoints()));
        return refuse(FileProblemLine(aFileName, file.CheckProblem(check),
                                      tr("a configuration file of the older PC program (.krf)")));
    }
    const Cardinal deviceID = driver->GetLAddressDevID();
    // The question about a foreign serial number is passed in as a callback, so the import asks it
    // only when the numbers differ and the message box stays in this window. A No comes back as
    // kri_SerialNumberDeclined.
    const TKrfImportResult result = ImportKrfIntoDevice(
        file, deviceID,
        [this, deviceID](qint64 Serial) {
            return MessageDlg(Format(tr("The device you specified (DevID=%d) and the DevID (%d) in the loaded file do "
                                        "not match!\r\nAre you sure you want to load the data into your current "
                                        "device?"),
                                     {qint64(deviceID), Serial}),
                              mtConfirmation, {mbYes, mbCancel})
                   == mrYes;
        },
        items, driver->VMT_Table(), message);
    FLoadingFileLastError = Integer(result);
    // The parameters named by their numbers, as the parameter list shows them.
    const auto numbers = [items](const std::vector<int>& Numbers) {
        QStringList names;
        for (int number : Numbers) {
            const TParameterItem* item = items->GetItemByPID(number);
            // A parameter the device does not have has no display name, so one is formed from its
            // number with at least two digits: 7 becomes P07.
            names << (item ? item->GetDisplayName() : QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0')));
        }
        return names.join(QStringLiteral(", "));
    };
    switch (result) {
    case kri_OK: return true;
    case kri_SerialNumberDeclined:
        return refuse(tr("The file \"%1\" belongs to another device (DevID=%2).")
                          .arg(aFileName)
                          .arg(file.SerialNumber().value_or(-1)));
    case kri_ValueOutsideLimits:
        return refuse(tr("The file \"%1\" holds values outside their parameters' limits: %2.")
                          .arg(aFileName, numbers(KrfValuesOutsideLimits(file.NumberValues(), items))));
    case kri_MissingParameter: {
        // The result says that something is missing but not what, so the parameters the import
        // copies are compared with the device's list once more to name them.
        std::vector<int> missing;
        for (int number : TTM450KrfFile::CopiedParameters())
            if (!items->GetItemByPID(number))
                missing.push_back(number);
        return refuse(tr("The file \"%1\" sets parameters this device does not have: %2.")
                          .arg(aFileName, numbers(missing)));
    }
    case kri_TableFailed:
        return refuse(tr("The file \"%1\": the device's volume table did not take its %2 table points.")
                          .arg(aFileName)
                          .arg(file.PointsNumber()));
    case kri_FileRefused: break;
    }
    // Reached through kri_FileRefused, which leaves the switch without a text of its own; the file
    // is then reported as damaged.
    return refuse(FileProblemLine(aFileName, TFileProblem::Damaged));
}
