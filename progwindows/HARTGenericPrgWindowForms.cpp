#include "progwindows/HARTGenericPrgWindowForms.h"

#include "platform/ui/OutcomeLine.h"

#include "controls/MySpinEdit.h"
#include "controls/TransportStatePanel.h"
#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/UserLocale.h"
#include "platform/ui/Controls.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/PackedTextFields.h"
#include "progwindows/ParametersNotWritten.h"
#include "transport/ComEngine.h"
#include "ui_HARTGenericPrgWindowForms.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QEventLoop>
#include <QMouseEvent>
#include <QToolButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QLineEdit>
#include <QSpinBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr int UnitLabelTag = 666;
constexpr Byte OrdinaryUserLevel = 17;
constexpr int FinalAssemblyNumberMax = 0xFFFFFF; // a 24-bit field
constexpr const char* TagProperty = "Tag";
// The property that tells unit labels apart from other labels.
constexpr const char* UnitLabelProperty = "Tag";
constexpr int StatusPanelWidths[psp_Count] = {110, 60, 380, 210, 50};
constexpr int DeviceStatusPanelMinWidth = 150;
constexpr int NavigationTreeMinWidth = 165;

QString StatusTitle(TSystemStatus Status)
{
    switch (Status) {
    case sys_stat_GetDevSTATUS: return THARTGenericPrgWForm::tr("The device status query...");
    case sys_stat_GETParams:
    case sys_stat_ReadSettings: return THARTGenericPrgWForm::tr("Device parameters, settings reading...");
    case sys_stat_SendParams: return THARTGenericPrgWForm::tr("Downloading the device settings...");
    default: return QString();
    }
}

// The fixed loop current in the user's number format.
QString LoopCurrentFixedText(Single Value)
{
    return THARTGenericPrgWForm::tr("The loop current is fixed at %1 mA.")
        .arg(FormatFloat(QStringLiteral("0.000"), Value, UserFormatSettings()));
}

void SetPanelLook(QLabel* Panel, const QColor& Back, bool Bold)
{
    QPalette palette = Panel->palette();
    palette.setColor(QPalette::Window, Back);
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    Panel->setPalette(palette);
    QFont font = Panel->font();
    font.setBold(Bold);
    Panel->setFont(font);
}

} // namespace

// Filling the window's own fields never counts as a user edit, even when a step raises.
class THARTGenericPrgWForm::TFillGuard
{
public:
    explicit TFillGuard(THARTGenericPrgWForm* Form) : FForm(Form), FOld(Form->FDevSettingsChangedDisabled)
    {
        Form->FDevSettingsChangedDisabled = true;
    }
    ~TFillGuard() { FForm->FDevSettingsChangedDisabled = FOld; }
    TFillGuard(const TFillGuard&) = delete;
    TFillGuard& operator=(const TFillGuard&) = delete;

private:
    THARTGenericPrgWForm* FForm;
    bool FOld;
};

THARTGenericPrgWForm::THARTGenericPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::THARTGenericPrgWForm>()), FParameterHolder(aParameterHolder)
{
    ui->setupUi(this);
    FDesignedTexts.Keep(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    SetKeyPreview(true);
    SetPosition(poMainFormCenter);

    // The designed widths are the panels' least: the device status takes what the window has left, so that
    // all five stand whole in the window's width.
    FDeviceStatusBar = CreateStatusPanelRow(this, QStringLiteral("DeviceStatusBar"),
                                            {{StatusPanelWidths[psp_PortMessage], false, false},
                                             {StatusPanelWidths[psp_TransportState], false, true},
                                             {DeviceStatusPanelMinWidth, true, false},
                                             {StatusPanelWidths[psp_AutoUpdate], false, false},
                                             {StatusPanelWidths[psp_UserLevel], false, true}},
                                            FStatusPanels);
    ui->FormLayout->addWidget(FDeviceStatusBar);
    DrawStatePanel(QString());

    // The outcome line stands on a row of its own over the buttons, as wide as the window, and wraps a long
    // outcome onto more lines: it is read whole in every language, and it never widens the window. It keeps its
    // room whether it tells something or not, so that the buttons under it stay where the user clicks.
    FOutcomeLine = new TOutcomeLine(this);
    FOutcomeLine->setObjectName(QStringLiteral("ActionOutcomeLine"));
    FOutcomeLine->setContentsMargins(6, 0, 6, 0);
    ui->FormLayout->insertWidget(ui->FormLayout->indexOf(ui->BottomPanel), FOutcomeLine);

    ui->DateTimePicker->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    // The device date as the user writes dates.
    ui->DateTimePicker->setDisplayFormat(UserLocale().dateFormat(QLocale::ShortFormat));
    ui->DeviceFinalAssemblyNumberSPE->setMaximum(FinalAssemblyNumberMax);
    FLinkedPageControl = ui->DevicePrgPageControl;

    ConnectControls();

    FDeviceHozzaferesForm = Create<TDeviceHozzaferesForm>(this);
    ClearSettingsChanged();
    FUserSecurityLevel = OrdinaryUserLevel;
    DrawUserLevelPanel();
}

THARTGenericPrgWForm::~THARTGenericPrgWForm() = default;

void THARTGenericPrgWForm::AfterConstruction()
{
    TForm::AfterConstruction();
    SetRootElemTabSheetOn(false);
    BuildNavigationTree(1);
    SetMentesGombVisible(true);
    // A layer's Basic identity page edits this window's fields: it shows their unsent edits as they stand.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* frame = dynamic_cast<TDevIDAndInfo_Frame*>(Components(i)))
            frame->UnsentEdit = [this](TDevIDFrameField Field) { return UnsentIdentityEdit(Field); };
}

void THARTGenericPrgWForm::BeforeDestruction()
{
    if (FHARTNetworkConnected)
        DisconnectHARTNetwork();
    if (FDeviceHozzaferesForm) {
        FDeviceHozzaferesForm->OnAbortDevice = nullptr;
        FreeAndNil(FDeviceHozzaferesForm);
    }
    DoProgWindowClosed();
    FParameterHolder = nullptr;
    TForm::BeforeDestruction();
}

void THARTGenericPrgWForm::ConnectControls()
{
    connect(ui->DeviceNavigationTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FBuildingTree)
            NavigationTreeChange();
    });

    const auto onEdit = [this](TPrgWinIdentityField Field) { return [this, Field] { MarkFieldChanged(Field); }; };
    connect(ui->PollingAddress, &QSpinBox::valueChanged, this, onEdit(pwf_PollingAddress));
    connect(ui->DeviceFinalAssemblyNumberSPE, &QSpinBox::valueChanged, this, [this](int Value) {
        // The device's own number again (a number the field refused and put back, or one typed back) leaves
        // nothing to send.
        const THART_Generic* driver = Driver();
        if (!FDevSettingsChangedDisabled && driver && driver->FinalAssemblyNumberRead()
            && Cardinal(Value) == std::min<Cardinal>(driver->FinalAssemblyNumber(), FinalAssemblyNumberMax)) {
            ClearFieldChanged(pwf_FinalAssemblyNumber);
            RefreshSettingsChangedState();
            return;
        }
        MarkFieldChanged(pwf_FinalAssemblyNumber);
    });
    // A text longer than the device keeps is cut to what it keeps, and the window's line says so.
    for (const auto& [edit, label, length] : {std::tuple{ui->TagEdit, ui->TagLabel, 8},
                                              std::tuple{ui->DesctriptorEdit, ui->DescriptorLabel, 16},
                                              std::tuple{ui->MessageEdit, ui->MessageLabel, 32}}) {
        QLabel* caption = label;
        const int max = length;
        KeepTextWithin(edit, max, [this, caption, max] { TextCutTold(caption->text(), max); });
    }
    KeepTextWithin(ui->DeviceLongTagEdit, 32, [this] { TextCutTold(tr("Long Tag:"), 32); });
    connect(ui->TagEdit, &QLineEdit::textChanged, this, [this] {
        if (!FDevSettingsChangedDisabled)
            FTagEditUnsent = true;
        MarkFieldChanged(pwf_Tag);
    });
    connect(ui->DeviceLongTagEdit, &QLineEdit::textChanged, this, [this] {
        if (!FDevSettingsChangedDisabled)
            FLongTagEditUnsent = true;
        MarkFieldChanged(pwf_Tag);
    });
    // A number typed on the "Output and PV" page differs from the device's until the page writes it.
    const auto onOutputEdit = [this](TPrgWinOutputField Field, bool& Unsent, auto Held) {
        return [this, Field, &Unsent, Held](double Value) {
            if (FDevSettingsChangedDisabled)
                return;
            const THART_Generic* driver = Driver();
            Unsent = !driver || Single(Value) != Held(driver->OutputInfo());
            // An edit of the device's setting, as an identity text is: "Send", the close and "Refresh" know of it.
            if (Unsent) {
                OutputFieldTyped(Field);
                MarkSettingsChanged();
            } else {
                RefreshSettingsChangedState();
            }
        };
    };
    connect(ui->UpperRangeValueSPE, &QDoubleSpinBox::valueChanged, this,
            onOutputEdit(pof_UpperRange, FUpperRangeEditUnsent,
                         [](const THART_RdPVOutputInfo& Info) { return Info.UpperRangeValue; }));
    connect(ui->LowerRangeValueSPE, &QDoubleSpinBox::valueChanged, this,
            onOutputEdit(pof_LowerRange, FLowerRangeEditUnsent,
                         [](const THART_RdPVOutputInfo& Info) { return Info.LowerRangeValue; }));
    connect(ui->DampingSPE, &QDoubleSpinBox::valueChanged, this,
            onOutputEdit(pof_Damping, FDampingEditUnsent, [](const THART_RdPVOutputInfo& Info) { return Info.Damping; }));
    connect(ui->DesctriptorEdit, &QLineEdit::textChanged, this, onEdit(pwf_Descriptor));
    connect(ui->DateTimePicker, &QDateEdit::dateChanged, this, onEdit(pwf_Date));
    connect(ui->MessageEdit, &QLineEdit::textChanged, this, onEdit(pwf_Message));

    connect(ui->MentesGomb, &QPushButton::clicked, this, [this] { MentesGombClick(); });
    connect(ui->WriteDeviceIDGomb, &QPushButton::clicked, this, [this] { WriteDeviceIDGombClick(); });

    const auto button = [this](QPushButton* Button, auto Action) {
        connect(Button, &QPushButton::clicked, this, [this, Action] {
            if (THART_Generic* driver = Driver())
                Action(driver);
        });
    };
    button(ui->WritePollingAddressGomb, [this](THART_Generic*) { WritePollingAddress(); });
    button(ui->ReadDevFinalAssemblyNumberGomb,
           [this](THART_Generic* D) { SendAskedIdentityRead(16, [D] { return D->RdFinallAssNum(); }); });
    // A write takes its field's typed text first: one the field refuses (it tells the user why) writes nothing.
    button(ui->WriteDevFinalAssemblyNumberGomb, [this](THART_Generic* D) {
        if (!ui->DeviceFinalAssemblyNumberSPE->CheckTypedValue())
            return;
        D->SetFinalAssemblyNumber(Cardinal(ui->DeviceFinalAssemblyNumberSPE->value()));
        RunWithOutcome([] { return tr("The final assembly number was written to the device."); },
                       [] { return tr("The final assembly number was not written."); },
                       [this, D] { return SendWriteCmd([D] { return D->WrFinallAssNum(); }); });
    });
    button(ui->ReadTagAndDescriptorGomb,
           [this](THART_Generic* D) { SendAskedIdentityRead(13, [D] { return D->RdTagDescDate(); }); });
    button(ui->WriteTagAndDescriptorGomb, [this](THART_Generic*) { WriteTagAndDescriptor(); });
    button(ui->ReadMessageGomb,
           [this](THART_Generic* D) { SendAskedIdentityRead(12, [D] { return D->RdMessage(); }); });
    button(ui->WriteMessageGomb, [this](THART_Generic* D) {
        if (RefusePackedText(ui->MessageEdit))
            return;
        RunWithOutcome([] { return tr("The message was written to the device."); },
                       [] { return tr("The message was not written."); },
                       [this, D] {
                           SetMessageForWrite(ui->MessageEdit->text());
                           if (SendWriteCmd([D] { return D->WrMessage(); }))
                               return true;
                           RestoreIdentityTextsUnlessConfirmed();
                           return false;
                       });
    });
    button(ui->ReadDevLongTagGomb, [this](THART_Generic* D) {
        if (D->IsHARTRev7OrLater())
            SendAskedIdentityRead(20, [D] { return D->ReadLongTag(); });
    });
    button(ui->WriteDevLongTagGomb, [this](THART_Generic*) { WriteLongTag(); });
    button(ui->ReadSensorInfoGomb,
           [this](THART_Generic* D) { SendAskedIdentityRead(14, [D] { return D->RdPVSensorInfo(); }); });
    button(ui->ReadOutputGomb,
           [this](THART_Generic* D) { SendAskedIdentityRead(15, [D] { return D->RdPVOutputInfo(); }); });
    button(ui->WriteRangeGomb, [this](THART_Generic* D) {
        if (!ui->UpperRangeValueSPE->CheckTypedValue() || !ui->LowerRangeValueSPE->CheckTypedValue())
            return;
        THART_RdWrPVRangeValue range;
        range.RangeUnitCode = D->OutputInfo().PVrangeUnitCode;
        // A value not typed goes as the device holds it, not as the field's digits round it: the write changes
        // nothing the user did not change.
        const THART_RdPVOutputInfo& held = D->OutputInfo();
        range.Upper = FUpperRangeEditUnsent ? Single(ui->UpperRangeValueSPE->value()) : held.UpperRangeValue;
        range.Lower = FLowerRangeEditUnsent ? Single(ui->LowerRangeValueSPE->value()) : held.LowerRangeValue;
        RunWithOutcome(
            [] { return tr("The range was written to the device."); }, [] { return tr("The range was not written."); },
            [this, D, range] {
                // The range goes with its unit: code 0, none read from the device yet, would become the
                // device's range unit.
                if (range.RangeUnitCode == 0) {
                    OutcomeEnded(true, tr("Its unit is not known yet: read the output info from the device first."));
                    return false;
                }
                D->SetPVRangeValue(range);
                FOutputWriteAsked = 35;
                return SendWriteCmd([D] { return D->WrPVRangeValue(); });
            });
    });
    button(ui->PVRangeSetSpanGomb, [this](THART_Generic* D) {
        RunWithOutcome([] { return tr("The device took its present value as the upper range value."); },
                       [] { return tr("The upper range value was not set."); },
                       [this, D] { return SendWriteCmd([D] { return D->SetupUpperRangeValue(); }); });
    });
    button(ui->PVRangeSetZeroGomb, [this](THART_Generic* D) {
        RunWithOutcome([] { return tr("The device took its present value as the lower range value."); },
                       [] { return tr("The lower range value was not set."); },
                       [this, D] { return SendWriteCmd([D] { return D->SetupLowerRangeValue(); }); });
    });
    button(ui->WriteDampingGomb, [this](THART_Generic* D) {
        if (!ui->DampingSPE->CheckTypedValue())
            return;
        const Single asked = Single(ui->DampingSPE->value());
        D->SetDamping(asked);
        // A device that cannot hold the damping asked for takes the nearest it can and answers with it: the
        // user is told the value taken (kept from the answer, for a later showing of the text), which the
        // field then shows.
        auto taken = std::make_shared<std::optional<Single>>();
        RunWithOutcome(
            [this, taken] {
                // Told by the answer's response code (set to the nearest possible value), with the value it carries.
                if (!taken->has_value())
                    if (THART_Generic* driver = Driver(); driver && driver->DampingSetToNearest())
                        *taken = driver->Damping();
                return taken->has_value() ? DampingTakenNearestText(**taken)
                                          : tr("The damping was written to the device.");
            },
            [] { return tr("The damping was not written."); },
            [this, D] {
                FOutputWriteAsked = 34;
                return SendWriteCmd([D] { return D->WrDampingvalue(); });
            });
    });
    const auto fixedCurrentText = [this] { return FixedCurrentOutcomeText(); };
    button(ui->SetFixCurrentGomb, [this, fixedCurrentText](THART_Generic* D) {
        if (!ui->FixCurrentSPE->CheckTypedValue())
            return;
        const Single value = Single(ui->FixCurrentSPE->value());
        RunWithOutcome(
            fixedCurrentText, [] { return tr("The loop current was not fixed."); },
            [this, D, value] { return SendWriteCmd([D, value] { return D->EnterExitFixCurrentMode(value); }); });
    });
    button(ui->ClearFixCurrentGomb, [this, fixedCurrentText](THART_Generic* D) {
        RunWithOutcome(
            fixedCurrentText, [] { return tr("The loop current was not released."); },
            [this, D] { return SendWriteCmd([D] { return D->ExitFixCurrentMode(); }); });
    });
    button(ui->TrimDACWriteZeroGomb, [this](THART_Generic* D) {
        if (!ui->TrimDACZeroSPE->CheckTypedValue())
            return;
        RunWithOutcome([] { return tr("The zero trim of the loop current was written to the device."); },
                       [] { return tr("The zero trim of the loop current was not written."); },
                       [this, D, value = Single(ui->TrimDACZeroSPE->value())] {
                           return SendWriteCmd([D, value] { return D->TrimDACZero(value); });
                       });
    });
    button(ui->TrimDACWriteSpanGomb, [this](THART_Generic* D) {
        if (!ui->TrimDACSpanSPE->CheckTypedValue())
            return;
        RunWithOutcome([] { return tr("The span trim of the loop current was written to the device."); },
                       [] { return tr("The span trim of the loop current was not written."); },
                       [this, D, value = Single(ui->TrimDACSpanSPE->value())] {
                           return SendWriteCmd([D, value] { return D->TrimDACGain(value); });
                       });
    });
}

// ---------------------------------------------------------------------------------------------------------
// Properties

THART_Generic* THARTGenericPrgWForm::Driver() const
{
    return dynamic_cast<THART_Generic*>(Owner());
}

TBaseHARTNetwork* THARTGenericPrgWForm::Network() const
{
    THART_Generic* driver = Driver();
    return driver ? dynamic_cast<TBaseHARTNetwork*>(driver->Owner()) : nullptr;
}

QTreeWidget* THARTGenericPrgWForm::NavigationTree() const
{
    return ui->DeviceNavigationTree;
}

QTabWidget* THARTGenericPrgWForm::PageControl() const
{
    return ui->DevicePrgPageControl;
}

QLabel* THARTGenericPrgWForm::PageTitlePanel() const
{
    return ui->PageTitlePanel;
}

void THARTGenericPrgWForm::SetUserSecurityLevel(Byte Value)
{
    if (Value == FUserSecurityLevel)
        return;
    FUserSecurityLevel = Value;
    UserSecurityLevelChanged(Value);
}

void THARTGenericPrgWForm::UserSecurityLevelChanged(Byte aNewLevel)
{
    DrawUserLevelPanel();
}

QString THARTGenericPrgWForm::UserLevelPanelText(Byte aLevel)
{
    if (aLevel >= 127)
        return QStringLiteral("SeU");
    if (aLevel >= 119)
        return QStringLiteral("ClU");
    if (aLevel >= 18)
        return QStringLiteral("SuU");
    return QString();
}

void THARTGenericPrgWForm::DrawUserLevelPanel()
{
    QLabel* panel = FStatusPanels[psp_UserLevel];
    panel->setText(UserLevelPanelText(FUserSecurityLevel));
    SetPanelLook(panel,
                 FUserSecurityLevel > OrdinaryUserLevel ? QColor(Qt::yellow)
                                                        : QApplication::palette().color(QPalette::Button),
                 false);
}

void THARTGenericPrgWForm::DrawStatePanel(const QString& Text)
{
    ShowTransportStateWord(FStatusPanels[psp_TransportState], Text);
}

void THARTGenericPrgWForm::SetDeviceStatusPanelStr(const QString& Value)
{
    FDeviceStatusPanelStr = Value;
    UpdateDeviceStatusPanel();
}

void THARTGenericPrgWForm::UpdateDeviceStatusPanel()
{
    QLabel* panel = FStatusPanels[psp_DeviceStatus];
    // The device's status came with its answer: whether its loop current is fixed is part of it.
    UpdateFixCurrentState();
    // A lock state or a status the device was not asked for would read as current.
    // An edit the user has not sent yet (typed, or brought by a file) is neither read before nor held before.
    if (FPortLost) {
        panel->setText(FEditsUnsentShown ? tr("The communication port is lost: the values shown are the ones read "
                                              "before, apart from the edits not sent!")
                                         : tr("The communication port is lost: the values shown are the ones read before!"));
        panel->setStyleSheet(QStringLiteral("color: white; background-color: #c0392b;"));
        return;
    }
    if (!FValuesReadFromDevice) {
        // A read of some of the values makes those the device's; the others stay what they were: the ones held
        // before, or none where the device never gave one.
        const bool held = FValuesHeldBefore;
        const bool none = AnyValueNeverRead();
        const bool edits = FEditsUnsentShown;
        if (FPartlyRead && !held)
            panel->setText(edits ? tr("Partly read from the device: the values never read show none, apart from the "
                                      "edits not sent!")
                                 : tr("Partly read from the device: the values never read show none!"));
        else if (FPartlyRead && none)
            panel->setText(edits ? tr("Partly read from the device: the values never read show none, the others not "
                                      "read are the ones held before, apart from the edits not sent!")
                                 : tr("Partly read from the device: the values never read show none, the others not "
                                      "read are the ones held before!"));
        else if (FPartlyRead)
            panel->setText(edits ? tr("Partly read from the device: the values not read are the ones held "
                                      "before, apart from the edits not sent!")
                                 : tr("Partly read from the device: the values not read are the ones held "
                                      "before!"));
        else if (FReadBeforeLoss)
            panel->setText(edits ? tr("The values shown are the ones read before the port was lost, apart "
                                      "from the edits not sent!")
                                 : tr("The values shown are the ones read before the port was lost!"));
        else if (!held)
            panel->setText(edits ? tr("Not read from the device: the values never read show none, apart from the "
                                      "edits not sent!")
                                 : tr("Not read from the device: the values never read show none!"));
        else if (none)
            panel->setText(edits ? tr("Not read from the device: the values never read show none, the others are the "
                                      "ones held before, apart from the edits not sent!")
                                 : tr("Not read from the device: the values never read show none, the others are the "
                                      "ones held before!"));
        else
            panel->setText(edits ? tr("Not read from the device: the values shown are the ones held "
                                      "before, apart from the edits not sent!")
                                 : tr("Not read from the device: the values shown are the ones held before!"));
        panel->setStyleSheet(QStringLiteral("color: white; background-color: #c0392b;"));
        return;
    }
    panel->setStyleSheet(QString());
    panel->setText(THART_Generic::ErrorMessageShown(FDeviceStatusPanelStr));
}

void THARTGenericPrgWForm::SetValuesReadFromDevice(bool Value)
{
    // Read all, or not read at all: nothing of before the read stays.
    FReadBeforeLoss = false;
    FPartlyRead = false;
    FValuesReadFromDevice = Value;
    FValuesHeldBefore = FValuesHeldBefore || Value;
    UpdateDeviceStatusPanel();
}

bool THARTGenericPrgWForm::AnyValueHeld() const
{
    const TParameterItems* items = FParameterHolder ? FParameterHolder->Parameters() : nullptr;
    if (!items)
        return true;
    for (int i = 0; i < items->Count(); ++i)
        if (const TParameterItem* item = items->GetItem(i);
            item->Used() && item->ParamGroup() != pt_Hidden && !item->ValueNotRead())
            return true;
    return false;
}

bool THARTGenericPrgWForm::AnyValueNeverRead() const
{
    const TParameterItems* items = FParameterHolder ? FParameterHolder->Parameters() : nullptr;
    for (int i = 0; items && i < items->Count(); ++i)
        if (const TParameterItem* item = items->GetItem(i);
            item->Used() && item->ParamGroup() != pt_Hidden && item->ValueNotRead())
            return true;
    return false;
}

void THARTGenericPrgWForm::PortLost()
{
    // A window whose read at show the loss cut off, or that had not read its values before, read nothing: it
    // says that, not that its values are the ones read before.
    FPortLost = FValuesReadFromDevice && !ReadingAtShow();
    FReadBeforeLoss = FReadBeforeLoss || FPortLost;
    FPartlyRead = FPartlyRead && !FPortLost;
    FValuesReadFromDevice = false;
    UpdateDeviceStatusPanel();
}

void THARTGenericPrgWForm::PortBack()
{
    if (!FPortLost)
        return;
    FPortLost = false;
    UpdateDeviceStatusPanel();
}

void THARTGenericPrgWForm::ValuesTheDevicesAgainAfterWrite()
{
    // All the values were read before the port was lost, and a write went through on the port come back: the device
    // holds what the window wrote, and the rest as read. The line no longer speaks of the loss.
    if (!FReadBeforeLoss || FPortLost || FPartlyRead)
        return;
    FReadBeforeLoss = false;
    FValuesReadFromDevice = true;
    UpdateDeviceStatusPanel();
}

void THARTGenericPrgWForm::PartOfTheValuesRead()
{
    if (FValuesReadFromDevice || FPortLost || FPartlyRead)
        return;
    FPartlyRead = true;
    UpdateDeviceStatusPanel();
}

void THARTGenericPrgWForm::SetAblakTiltva(bool Value)
{
    const bool wasDisabled = FAblakTiltva;
    FAblakTiltva = Value;
    if (Value) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    if (wasDisabled && isVisible())
        activateWindow();
}

void THARTGenericPrgWForm::SetRootElemTabSheetOn(bool Value)
{
    FRootElemTabSheetOn = Value;
    if (!Value && SelectedNodeIndex() == 0)
        SelectNodeIndex(1);
}

void THARTGenericPrgWForm::SetOffLineModeAktiv(bool Value)
{
    if (Value == FOffLineModeAktiv)
        return;
    FOffLineModeAktiv = Value;
    OffLineModeChanged(Value);
}

void THARTGenericPrgWForm::SetMentesGombVisible(bool Value)
{
    ui->MentesGomb->setVisible(Value && !FOffLineModeAktiv);
}

// ---------------------------------------------------------------------------------------------------------
// Navigation tree

int THARTGenericPrgWForm::PageTag(const QWidget* Page)
{
    if (!Page)
        return -1;
    const QVariant tag = Page->property(TagProperty);
    return tag.isValid() ? tag.toInt() : 0;
}

void THARTGenericPrgWForm::SetPageTag(QWidget* Page, int Tag)
{
    if (Page)
        Page->setProperty(TagProperty, Tag);
}

void THARTGenericPrgWForm::FillNavigationTree(QTabWidget* Pages, const QString& RootCaption,
                                              const std::function<bool(QWidget* Page)>& Accept)
{
    QTreeWidget* tree = ui->DeviceNavigationTree;
    FBuildingTree = true;
    tree->clear();
    auto* root = new QTreeWidgetItem(tree, QStringList{RootCaption});
    root->setData(0, Qt::UserRole, 0);
    int next = 1;
    for (int i = 0; i < Pages->count(); ++i) {
        QWidget* page = Pages->widget(i);
        if (i == 0 && Pages == ui->DevicePrgPageControl)
            continue;
        if (!Accept(page)) {
            SetPageTag(page, -1);
            continue;
        }
        auto* node = new QTreeWidgetItem(root, QStringList{Pages->tabText(i)});
        node->setData(0, Qt::UserRole, next);
        SetPageTag(page, next);
        ++next;
    }
    tree->expandAll();
    FitNavigationTree();
    FBuildingTree = false;
}

void THARTGenericPrgWForm::FitNavigationTree()
{
    // The tree is as wide as its longest caption needs, never narrower than its designed width. The need is
    // taken from the captions themselves: the column is stretched to the tree's width, so its width would
    // feed the tree's width back into itself, and the tree would grow at every rebuild (every switch between
    // the Basic and the Advanced pages).
    QTreeWidget* tree = ui->DeviceNavigationTree;
    const int needed = static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0) + 2 * tree->frameWidth() + 4;
    tree->setFixedWidth(std::max(NavigationTreeMinWidth, needed));
    tree->resizeColumnToContents(0);
}

void THARTGenericPrgWForm::Retranslate()
{
    FDesignedTexts.Retranslate(this, [this] { ui->retranslateUi(this); });
    RetranslateTexts();
    RetitleNavigationTree();
    ShowPageTitle(FTitledPage);
    UpdateFixCurrentState();
    ShowOutcomeText();
}

void THARTGenericPrgWForm::RetitleNavigationTree()
{
    QTabWidget* main = ui->DevicePrgPageControl;
    QTabWidget* linked = FLinkedPageControl ? FLinkedPageControl : main;
    const bool building = std::exchange(FBuildingTree, true);
    for (QTreeWidgetItemIterator it(ui->DeviceNavigationTree); *it; ++it) {
        const int tag = (*it)->data(0, Qt::UserRole).toInt();
        if (tag == 0) {
            (*it)->setText(0, main->tabText(0));
            continue;
        }
        for (int i = 0; i < linked->count(); ++i)
            if (PageTag(linked->widget(i)) == tag) {
                (*it)->setText(0, linked->tabText(i));
                break;
            }
    }
    // The captions in the new language need another width.
    FitNavigationTree();
    FBuildingTree = building;
}

void THARTGenericPrgWForm::BuildNavigationTree(int aActivePageIndex)
{
    QTabWidget* pages = ui->DevicePrgPageControl;
    pages->tabBar()->hide();
    FLinkedPageControl = pages;
    FBuildingTree = true;
    pages->setCurrentIndex(std::clamp(aActivePageIndex, 0, std::max(0, pages->count() - 1)));
    SetPageTag(pages->widget(0), 0);
    FillNavigationTree(pages, pages->tabText(0), [pages](QWidget* Page) {
        return pages->tabText(pages->indexOf(Page)) != QLatin1String("ProfileMode") && PageTag(Page) >= 0;
    });
    const int active = PageTag(pages->currentWidget());
    SelectNodeIndex(std::max(active, 0));
    ShowPageTitle(pages->currentWidget());
}

int THARTGenericPrgWForm::SelectedNodeIndex() const
{
    const QTreeWidgetItem* item = ui->DeviceNavigationTree->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void THARTGenericPrgWForm::SelectNodeIndex(int aIndex)
{
    QTreeWidget* tree = ui->DeviceNavigationTree;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    if (!root)
        return;
    QTreeWidgetItem* found = aIndex == 0 ? root : nullptr;
    for (int i = 0; !found && i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toInt() == aIndex)
            found = root->child(i);
    if (found)
        tree->setCurrentItem(found);
}

bool THARTGenericPrgWForm::NavigationTreePageCompare(int aNodeAbsoluteIndex, QWidget* aPage)
{
    if (aNodeAbsoluteIndex == 0 && !FRootElemTabSheetOn)
        return false;
    return PageTag(aPage) == aNodeAbsoluteIndex;
}

void THARTGenericPrgWForm::NavigationTreeChange()
{
    const int node = SelectedNodeIndex();
    if (node >= 0 && FLinkedPageControl) {
        for (int i = 0; i < FLinkedPageControl->count(); ++i) {
            QWidget* page = FLinkedPageControl->widget(i);
            if (NavigationTreePageCompare(node, page)) {
                FLinkedPageControl->setCurrentWidget(page);
                ShowPageTitle(page);
                break;
            }
        }
    }
    if (TBaseHARTNetwork* network = Network(); network && !FBuildingTree)
        network->StopAutoTimerRepeatMode();
}

void THARTGenericPrgWForm::ShowPageTitle(QWidget* Page)
{
    if (!Page)
        return;
    FTitledPage = Page;
    QString title;
    for (auto* pages : findChildren<QTabWidget*>()) {
        const int index = pages->indexOf(Page);
        if (index < 0)
            continue;
        title = pages->tabText(index);
        const QString hint = pages->tabToolTip(index);
        if (!hint.isEmpty())
            title += QStringLiteral(" - ") + hint;
        break;
    }
    ui->PageTitlePanel->setText(title);
}

// ---------------------------------------------------------------------------------------------------------
// Change tracking

bool THARTGenericPrgWForm::IsSettingsChanged()
{
    return IdentityEditsUnsent() || OutputEditsUnsent();
}

bool THARTGenericPrgWForm::OutputEditsUnsent() const
{
    return FUpperRangeEditUnsent || FLowerRangeEditUnsent || FDampingEditUnsent;
}

QStringList THARTGenericPrgWForm::UnsentOutputEditNames() const
{
    const auto caption = [](const QLabel* Label) {
        QString text = Label->text().trimmed();
        while (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text;
    };
    QStringList names;
    if (FUpperRangeEditUnsent)
        names << caption(ui->UpperRangeValueLabel);
    if (FLowerRangeEditUnsent)
        names << caption(ui->LowerRangeValueLabel);
    if (FDampingEditUnsent)
        names << caption(ui->DampingTimeLabel);
    return names;
}

void THARTGenericPrgWForm::DropUnsentOutputEdits()
{
    FUpperRangeEditUnsent = FLowerRangeEditUnsent = FDampingEditUnsent = false;
    UpdateOutputAndPVFields();
    RefreshSettingsChangedState();
}

bool THARTGenericPrgWForm::OutputEditUnsent(TPrgWinOutputField Field) const
{
    switch (Field) {
    case pof_UpperRange: return FUpperRangeEditUnsent;
    case pof_LowerRange: return FLowerRangeEditUnsent;
    case pof_Damping: return FDampingEditUnsent;
    }
    return false;
}

void THARTGenericPrgWForm::DropUnsentOutputEdit(TPrgWinOutputField Field)
{
    switch (Field) {
    case pof_UpperRange: FUpperRangeEditUnsent = false; break;
    case pof_LowerRange: FLowerRangeEditUnsent = false; break;
    case pof_Damping: FDampingEditUnsent = false; break;
    }
    UpdateOutputAndPVFields();
    RefreshSettingsChangedState();
}

void THARTGenericPrgWForm::FollowAddressParameter(Integer Address, bool Unsent)
{
    QSpinBox* field = Form()->PollingAddress;
    if (Unsent) {
        if (!FieldChanged(pwf_PollingAddress) || field->value() != Address) {
            const QSignalBlocker quiet(field);
            field->setValue(Address);
            MarkFieldChanged(pwf_PollingAddress);
        }
    } else if (FieldChanged(pwf_PollingAddress) && field->value() != Address) {
        ClearFieldChanged(pwf_PollingAddress);
    } else {
        return;
    }
    UpdateAddressingFields();
}

void THARTGenericPrgWForm::MarkFieldChanged(TPrgWinIdentityField Field)
{
    if (FChangedDevSettingsArray[Field] || FDevSettingsChangedDisabled)
        return;
    FChangedDevSettingsArray[Field] = true;
    MarkSettingsChanged();
}

void THARTGenericPrgWForm::MarkSettingsChanged()
{
    if (FDevSettingsChangedDisabled)
        return;
    // A new edit waits to be sent: what the last write told is no longer the window's state.
    ClearOutcome();
    FIsChangeWhicheverDevSettings = true;
    ShowSettingsChangedState(true);
}

void THARTGenericPrgWForm::ShowSettingsChangedState(bool Changed)
{
    ui->MentesGomb->setEnabled(Changed);
    // The line that says whose values the window shows names the edits not sent, which are nobody's yet.
    const bool before = FEditsUnsentShown;
    FEditsUnsentShown = Changed;
    if (before != Changed && (FPortLost || !FValuesReadFromDevice))
        UpdateDeviceStatusPanel();
}

void THARTGenericPrgWForm::ClearSettingsChanged()
{
    FIsChangeWhicheverDevSettings = IdentityEditsUnsent() || OutputEditsUnsent() || HeldEditsUnsent();
    ShowSettingsChangedState(FIsChangeWhicheverDevSettings);
}

bool THARTGenericPrgWForm::IdentityEditsUnsent() const
{
    return std::any_of(std::begin(FChangedDevSettingsArray), std::end(FChangedDevSettingsArray),
                       [](bool b) { return b; });
}

void THARTGenericPrgWForm::ForgetIdentityEdits()
{
    std::fill(std::begin(FChangedDevSettingsArray), std::end(FChangedDevSettingsArray), false);
    FTagEditUnsent = false;
    FLongTagEditUnsent = false;
}

void THARTGenericPrgWForm::GiveUpIdentityEdits()
{
    ForgetIdentityEdits();
    UpdateAddressingFields();
    UpdateTagAndDateFields();
    UpdateMessageFields();
    DropUnsentOutputEdits();
}

std::optional<QVariant> THARTGenericPrgWForm::UnsentIdentityEdit(TDevIDFrameField Field) const
{
    switch (Field) {
    case dif_Address:
        if (FChangedDevSettingsArray[pwf_PollingAddress])
            return QVariant(ui->PollingAddress->value());
        break;
    case dif_Tag:
        if (FTagEditUnsent)
            return QVariant(ui->TagEdit->text());
        break;
    case dif_Descriptor:
        if (FChangedDevSettingsArray[pwf_Descriptor])
            return QVariant(ui->DesctriptorEdit->text());
        break;
    case dif_Date:
        if (FChangedDevSettingsArray[pwf_Date])
            return QVariant(ui->DateTimePicker->date().startOfDay());
        break;
    case dif_Message:
        if (FChangedDevSettingsArray[pwf_Message])
            return QVariant(ui->MessageEdit->text());
        break;
    case dif_LongTag:
        if (FLongTagEditUnsent)
            return QVariant(ui->DeviceLongTagEdit->text());
        break;
    }
    return std::nullopt;
}

QStringList THARTGenericPrgWForm::UnsentIdentityTextNames() const
{
    QStringList names;
    if (FTagEditUnsent)
        names << tr("Tag");
    if (FChangedDevSettingsArray[pwf_Descriptor])
        names << tr("Descriptor");
    if (FChangedDevSettingsArray[pwf_Date])
        names << tr("Date");
    if (FChangedDevSettingsArray[pwf_Message])
        names << tr("Message");
    if (FLongTagEditUnsent)
        names << tr("Long Tag");
    return names;
}

bool THARTGenericPrgWForm::ConfirmLoadOverFieldEdits(bool& Fields)
{
    const QStringList names = UnsentIdentityTextNames() + UnsentOutputEditNames();
    Fields = !names.isEmpty();
    if (!Fields)
        return true;
    return MessageDlg(tr("These fields have changes that were not sent to the device: %1\r\nLoad the file and drop "
                         "the changes?")
                          .arg(names.join(QStringLiteral(", "))),
                      mtConfirmation, mbYesNo, 0, mbNo)
           == mrYes;
}

void THARTGenericPrgWForm::DropFieldEditsForFile()
{
    DropUnsentIdentityTexts();
    DropUnsentOutputEdits();
}

void THARTGenericPrgWForm::DropUnsentIdentityTexts()
{
    FTagEditUnsent = false;
    FLongTagEditUnsent = false;
    for (TPrgWinIdentityField field : {pwf_Tag, pwf_Descriptor, pwf_Date, pwf_Message})
        ClearFieldChanged(field);
    UpdateTagAndDateFields();
    UpdateMessageFields();
}

void THARTGenericPrgWForm::SendAskedIdentityRead(Word Command, const std::function<bool()>& Build)
{
    RunWithOutcome([Command] { return ReadDoneText(Command); }, [Command] { return ReadFailedText(Command); },
                   [this, Command, Build] {
                       if (Command == 15 && !OutputEditsMayBeReadOver())
                           return false;
                       if (!Build())
                           return false;
                       FIdentityReadAsked = Command;
                       SendOneCmd();
                       if (TBaseHARTNetwork* network = Network(); !network || !network->OneDeviceCmdInProgress())
                           FIdentityReadAsked = 0;
                       return true;
                   });
}

bool THARTGenericPrgWForm::OutputEditsMayBeReadOver()
{
    // The range and damping have writes of their own beside them: a number typed there and not written is the
    // user's, which the output info's answer would show the device's value in place of. A number still being
    // typed is taken first, as its write takes it.
    if (!ui->UpperRangeValueSPE->CheckTypedValue() || !ui->LowerRangeValueSPE->CheckTypedValue()
        || !ui->DampingSPE->CheckTypedValue()) {
        RefuseOutcome(tr("A typed value was refused."));
        return false;
    }
    const QStringList edited = UnsentOutputEditNames();
    if (edited.isEmpty())
        return true;
    if (MessageDlg(tr("These values have changes that were not written to the device: %1\r\nRead the device's "
                      "values and drop the changes?")
                       .arg(edited.join(QStringLiteral(", "))),
                   mtConfirmation, mbYesNo, 0, mbNo)
        == mrYes)
        return true;
    RefuseOutcome(tr("The changes not written were kept."));
    return false;
}

QString THARTGenericPrgWForm::ReadDoneText(Word Command)
{
    switch (Command) {
    case 12: return tr("The message was read from the device.");
    case 13: return tr("The tag, descriptor and date were read from the device.");
    case 14: return tr("The sensor info was read from the device.");
    case 15: return tr("The output info was read from the device.");
    case 16: return tr("The final assembly number was read from the device.");
    default: return tr("The long tag was read from the device.");
    }
}

QString THARTGenericPrgWForm::ReadFailedText(Word Command)
{
    switch (Command) {
    case 12: return tr("The message was not read from the device.");
    case 13: return tr("The tag, descriptor and date were not read from the device.");
    case 14: return tr("The sensor info was not read from the device.");
    case 15: return tr("The output info was not read from the device.");
    case 16: return tr("The final assembly number was not read from the device.");
    default: return tr("The long tag was not read from the device.");
    }
}

bool THARTGenericPrgWForm::AskedIdentityReadAnswered(Word Command) const
{
    const THART_Generic* driver = Driver();
    return FIdentityReadAsked == Command && driver && driver->CmdReceived() == Command;
}

void THARTGenericPrgWForm::RefreshSettingsChangedState()
{
    if (!IsSettingsChanged())
        ClearSettingsChanged();
}

// ---------------------------------------------------------------------------------------------------------
// Field refresh

void THARTGenericPrgWForm::UpdateDeviceAllFields()
{
    // Every field shows the device's value again, but an identity edit not sent yet stays as typed.
    UpdateDeviceStatusPanelFromHART_ErrANDStat();
    UpdateAddressingFields();
    UpdateTagAndDateFields();
    UpdateMessageFields();
    THARTGenericPrgWForm::UpdateSensorInfoFields();
    THARTGenericPrgWForm::UpdateOutputAndPVFields();
    THARTGenericPrgWForm::UpdateCalibrationFields();
}

void THARTGenericPrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat()
{
    if (THART_Generic* driver = Driver())
        FDeviceStatusPanelStr = driver->HARTErrorStr();
    UpdateDeviceStatusPanel();
}

void THARTGenericPrgWForm::UpdateAddressingFields()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    // The number's own read replaces an edit of it; the address's edit ends only with its confirmed write.
    if (AskedIdentityReadAnswered(16))
        ClearFieldChanged(pwf_FinalAssemblyNumber);
    TFillGuard guard(this);
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    // The fields show the device's values as it holds them, an edit not sent yet as typed.
    ui->PollingAddress->SetFieldRange(0, ident->MaxPossibleDevShortAddress());
    if (!FChangedDevSettingsArray[pwf_PollingAddress])
        ui->PollingAddress->ShowHeldValue(ident->ShortAddress());
    ui->DeviceID->setValue(int(ident->DevID()));
    if (!FChangedDevSettingsArray[pwf_FinalAssemblyNumber]) {
        ui->DeviceFinalAssemblyNumberSPE->setValue(
            int(std::min<Cardinal>(driver->FinalAssemblyNumber(), FinalAssemblyNumberMax)));
        // No number the device did not give.
        if (!driver->FinalAssemblyNumberRead() && !OffLineModeAktiv())
            ui->DeviceFinalAssemblyNumberSPE->ShowNoValue();
    }
}

void THARTGenericPrgWForm::UpdateTagAndDateFields()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    // An edit not sent yet stays as typed through every answer but two: the device's confirmation of the
    // window's own write of it, and the answer to the read the user asked for with its "Read". The tag,
    // descriptor and date go together (commands 13 and 18), the long tag apart (20 and 22).
    const Word command = driver->CmdReceived();
    const bool confirmed = LastAnswerWrittenOk();
    const bool tagGroupAnswered =
        AskedIdentityReadAnswered(13) || (command == 18 && FTagDescDateBeforeWrite && confirmed);
    const bool longTagAnswered = AskedIdentityReadAnswered(20) || (command == 22 && FLongTagBeforeWrite && confirmed);
    if (tagGroupAnswered) {
        FTagEditUnsent = false;
        ClearFieldChanged(pwf_Descriptor);
        ClearFieldChanged(pwf_Date);
    }
    if (longTagAnswered)
        FLongTagEditUnsent = false;
    if (!FTagEditUnsent && !FLongTagEditUnsent)
        ClearFieldChanged(pwf_Tag);
    {
        TFillGuard guard(this);
        if (!FTagEditUnsent)
            ui->TagEdit->setText(driver->Tag());
        if (!FChangedDevSettingsArray[pwf_Descriptor])
            ui->DesctriptorEdit->setText(driver->Descriptor());
        // A date the picker cannot take leaves it as it stands.
        const QDate date = DateTimeToQDateTime(driver->Date()).date();
        if (!FChangedDevSettingsArray[pwf_Date] && date.isValid() && date >= ui->DateTimePicker->minimumDate()
            && date <= ui->DateTimePicker->maximumDate())
            ui->DateTimePicker->setDate(date);
        const bool longTag = driver->IsHARTRev7OrLater();
        ui->DeviceLongTagGroupBox->setVisible(longTag);
        if (longTag && !FLongTagEditUnsent)
            ui->DeviceLongTagEdit->setText(driver->DeviceIdentData()->LongTag());
    }
    RefreshSettingsChangedState();
}

void THARTGenericPrgWForm::UpdateMessageFields()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    if (AskedIdentityReadAnswered(12)
        || (driver->CmdReceived() == 17 && FMessageBeforeWrite && LastAnswerWrittenOk()))
        ClearFieldChanged(pwf_Message);
    if (!FChangedDevSettingsArray[pwf_Message]) {
        TFillGuard guard(this);
        ui->MessageEdit->setText(driver->Message());
    }
    RefreshSettingsChangedState();
}

void THARTGenericPrgWForm::UpdateSensorInfoFields()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    // Only the page's "Read" asks for the sensor's information: before its answer there is no number to show.
    if (!driver->SensorInfoRead()) {
        for (QLabel* text : {ui->SensorSerialNumberText, ui->SensorLimitsUnitText, ui->UpperSensorLimitText,
                             ui->LowerSensorLimitText, ui->MinimumSpanText})
            text->setText(QStringLiteral("-"));
        return;
    }
    const THART_RdPVSensorInfo& info = driver->SensorInfo();
    ui->SensorSerialNumberText->setText(Format(QStringLiteral("%d"), {Int64(info.SerNum)}));
    ui->SensorLimitsUnitText->setText(info.UnitLimitSpan);
    ui->UpperSensorLimitText->setText(Format(QStringLiteral("%f"), {Extended(info.UpperSensorLimit)}));
    ui->LowerSensorLimitText->setText(Format(QStringLiteral("%f"), {Extended(info.LowerSensorLimit)}));
    ui->MinimumSpanText->setText(Format(QStringLiteral("%f"), {Extended(info.Minimumspan)}));
}

void THARTGenericPrgWForm::UpdateOutputAndPVFields()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    // A typed value ends with the device's answer to the page's own write of it, or to the page's "Read".
    const Word command = driver->CmdReceived();
    if (AskedIdentityReadAnswered(15))
        FUpperRangeEditUnsent = FLowerRangeEditUnsent = FDampingEditUnsent = false;
    if ((FOutputWriteAsked != 0 && command == FOutputWriteAsked)
        || (FOutputEditsInWrite && (command == 34 || command == 35))) {
        // The device may hold a value only as the nearest it can (a warning: the edit ends with what it took).
        const bool nearest =
            command == 34 ? driver->DampingSetToNearest() : driver->LastResponseCodes().ResponsesCMD == 8;
        if (LastAnswerWrittenOk() || nearest) {
            if (command == 35)
                FUpperRangeEditUnsent = FLowerRangeEditUnsent = false;
            else
                FDampingEditUnsent = false;
        }
        // "Send" tells a damping the device took as the nearest it can hold as the page's own write does.
        if (FOutputEditsInWrite && command == 34 && nearest && FDampingTakenInWrite)
            *FDampingTakenInWrite = driver->Damping();
        FOutputWriteAsked = 0;
        RefreshSettingsChangedState();
    }
    TFillGuard guard(this);
    const THART_RdPVOutputInfo& info = driver->OutputInfo();
    if (!driver->OutputInfoRead()) {
        // Not read yet: the codes and the unit are no number, and neither are the range and damping, but for a
        // value the user typed and has not written.
        for (QLabel* text : {ui->AlarmSelectCodeText, ui->TransferFunctionCodeText, ui->PVRangeUnitText,
                             ui->WriteProtectCodeText, ui->PrivateLabelCodeText, ui->UpperRangeUnitLabel,
                             ui->LowerRangeUnitLabel})
            text->setText(QStringLiteral("-"));
        if (!FUpperRangeEditUnsent)
            ui->UpperRangeValueSPE->ShowNoValue();
        if (!FLowerRangeEditUnsent)
            ui->LowerRangeValueSPE->ShowNoValue();
        // The damping may be known all the same: a family's damping parameter is the same value, read.
        if (!FDampingEditUnsent && driver->OutputDampingRead())
            ui->DampingSPE->ShowHeldValue(info.Damping);
        else if (!FDampingEditUnsent)
            ui->DampingSPE->ShowNoValue();
        return;
    }
    ui->AlarmSelectCodeText->setText(QString::number(info.AlarmSelectCode));
    ui->TransferFunctionCodeText->setText(QString::number(info.TransferFuntionCode));
    // The range's numbers are the device's, in its unit: named as the family names it, also a code of its own.
    const QString rangeUnit = RangeUnitName(info);
    ui->PVRangeUnitText->setText(rangeUnit);
    // The device's values as it holds them, also beyond the fields' limits (marked), never cut to them; a value
    // typed and not written stays as typed.
    if (!FUpperRangeEditUnsent)
        ui->UpperRangeValueSPE->ShowHeldValue(info.UpperRangeValue);
    if (!FLowerRangeEditUnsent)
        ui->LowerRangeValueSPE->ShowHeldValue(info.LowerRangeValue);
    if (!FDampingEditUnsent)
        ui->DampingSPE->ShowHeldValue(info.Damping);
    ui->WriteProtectCodeText->setText(QString::number(info.WriteProtectCode));
    ui->PrivateLabelCodeText->setText(QString::number(info.PrivateLabelCode));
    ui->UpperRangeUnitLabel->setText(rangeUnit);
    ui->LowerRangeUnitLabel->setText(rangeUnit);
}

void THARTGenericPrgWForm::UpdateCalibrationFields()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    TFillGuard guard(this);
    ui->FixCurrentSPE->ShowHeldValue(driver->GetFixedCurrentValue());
    ui->TrimDACZeroSPE->setValue(0);
    ui->TrimDACSpanSPE->setValue(0);
    UpdateFixCurrentState();
}

QLabel* THARTGenericPrgWForm::FixCurrentStateLabel() const
{
    return ui->FixCurrentStateLabel;
}

void THARTGenericPrgWForm::UpdateFixCurrentState()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    // Every answer's device status says whether the loop current is fixed (bit 3); the value is the one
    // the device answered the last command 40 with.
    const bool fixed = LoopCurrentFixedByDevice();
    const Single value = driver->GetFixedCurrentValue();
    if (!fixed)
        ui->FixCurrentStateLabel->setText(tr("The loop current is not fixed."));
    else if (value > 0)
        ui->FixCurrentStateLabel->setText(LoopCurrentFixedText(value));
    else
        ui->FixCurrentStateLabel->setText(tr("The loop current is fixed."));
}

void THARTGenericPrgWForm::SetUnitLabelsText(const QString& Text)
{
    const auto apply = [&Text](QWidget* Holder) {
        for (QLabel* label : Holder->findChildren<QLabel*>()) {
            const QVariant tag = label->property(UnitLabelProperty);
            if (tag.isValid() && tag.toInt() == UnitLabelTag)
                label->setText(Text);
        }
    };
    // The window's own labels and those of the frames it owns directly.
    apply(this);
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* frame = dynamic_cast<TFrame*>(Components(i)); frame && !isAncestorOf(frame))
            apply(frame);
}

// ---------------------------------------------------------------------------------------------------------
// Showing and closing

Integer THARTGenericPrgWForm::ShowDeviceProgWindow(Byte dev_index)
{
    FDeviceSAddressIndex = dev_index;
    // The window opens on the device's values: nothing typed into it before stays.
    ForgetIdentityEdits();
    UpdateDeviceAllFields();
    ClearSettingsChanged();
    return ShowModal();
}

void THARTGenericPrgWForm::ReadDeviceSettingsAtShow()
{
    if (THART_Generic* driver = Driver())
        driver->ClearBatchList();
}

void THARTGenericPrgWForm::DoShow()
{
    TForm::DoShow();
    DoProgWindowShow();
    FForwShowFirstStart = true;
    if (!FHARTNetworkConnected && !FOffLineModeAktiv)
        ConnectHARTNetwork();
    // What the values not read will show, should the read at show fail: the ones held before, or none.
    FValuesHeldBefore = AnyValueHeld();
    ReadDeviceSettingsAtShow();
    // The window system may not activate a window (an off-screen platform never does): the first turn of
    // the event loop after the show counts as the first activation then.
    QTimer::singleShot(0, this, [this] {
        if (FForwShowFirstStart)
            FormActivate();
    });
}

void THARTGenericPrgWForm::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && FForwShowFirstStart)
        FormActivate();
}

void THARTGenericPrgWForm::FormActivate()
{
    FForwShowFirstStart = false;
    if (FDeviceHozzaferesFormKiKellTenniMajd && FDeviceHozzaferesForm) {
        // A read at show that lets the event loop turn (it opens the port again after a loss) comes here before the
        // window is on the screen: a progress shown then is stacked under the window by the window manager, Cancel
        // and all. It shows once the window is on the screen.
        if (QWindow* own = windowHandle(); own && isVisible() && !own->isExposed()) {
            WhenExposed(own, this, [this] { FormActivate(); });
            return;
        }
        FDeviceHozzaferesFormKiKellTenniMajd = false;
        // With what the read has done meanwhile.
        const int done = FDeviceHozzaferesForm->ProgressBar()->value();
        FDeviceHozzaferesForm->FormRepozToOwnerFormPoz(this, fp_Center);
        FDeviceHozzaferesForm->Show();
        SetProgressBarPosition(FDeviceHozzaferesForm->ProgressBar(), done);
    }
}

namespace {

// Calls Action once, on the event loop's turn after Window is first exposed; nothing when Context goes first.
class TExposeWatch : public QObject
{
public:
    TExposeWatch(QWindow* Window, QObject* Context, std::function<void()> Action)
        : QObject(Window), FContext(Context), FAction(std::move(Action))
    {
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Expose && static_cast<QWindow*>(Watched)->isExposed() && FAction) {
            Watched->removeEventFilter(this);
            if (FContext)
                QMetaObject::invokeMethod(FContext, std::exchange(FAction, nullptr), Qt::QueuedConnection);
            deleteLater();
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QPointer<QObject> FContext;
    std::function<void()> FAction;
};

} // namespace

void THARTGenericPrgWForm::WhenExposed(QWindow* Window, QObject* Context, std::function<void()> Action)
{
    new TExposeWatch(Window, Context, std::move(Action));
}

bool THARTGenericPrgWForm::CloseQuery()
{
    if (!TForm::CloseQuery())
        return false;
    if (ModalResult() == mrNo || ModalResult() == mrOk)
        return true;
    // The window's own read ends first: the close's question may write, and the write's batch list is the one
    // the read runs on.
    const QPointer<THARTGenericPrgWForm> alive(this);
    WaitForBackgroundBatchEnd();
    if (!alive)
        return false;
    // A number still being typed on any page is taken as "Send" takes it, so that the question below knows of
    // it; one its field refuses is refused there (the user is put back in the field) and the window stays.
    if (!TakeTypedNumbers(this) || !alive)
        return false;
    QuerySaveChangesOnClose();
    if (ModalResult() != mrNo && ModalResult() != mrOk)
        return false;
    ReadDeviceStatusBeforeClose();
    if (!alive)
        return false;
    return !ReleaseFixedCurrentBeforeClose();
}

void THARTGenericPrgWForm::ReadDeviceStatusBeforeClose()
{
    // Whoever fixed the loop current (this window, an earlier one, another master on the loop) and whoever
    // released it since, the status of the device's own answer now decides the close's question. Only a current
    // the device last said was fixed is asked about again: every other close sends nothing.
    THART_Generic* driver = Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !LoopCurrentFixedByDevice() || !network || FOffLineModeAktiv || PortLostForTheWrite() || !network->ComEngine()
        || !network->ComEngine()->Connected() || network->GetSystemStatus() != sys_stat_IDLE)
        return;
    driver->ClearBatchList();
    driver->AddBatchListItem([driver] { return driver->RdPrimaryVariable(); });
    if (StartBackgroundBatch(sys_stat_OneCMDAtBackground, false))
        WaitForBackgroundBatchEnd();
}

bool THARTGenericPrgWForm::ReleaseFixedCurrentBeforeClose()
{
    THART_Generic* driver = Driver();
    // A fixed current stays fixed after the window, with the measurement frozen at it for every loop instrument:
    // the user decides at every close while the device says it is fixed, whoever fixed it. A current the device
    // does not hold fixed asks nothing.
    if (!driver || !LoopCurrentFixedByDevice() || FOffLineModeAktiv || PortLostForTheWrite())
        return false;
    const Single value = driver->GetFixedCurrentValue();
    const QString fixed = value > 0 ? LoopCurrentFixedText(value) : tr("The loop current is fixed.");
    const TModalResult answer =
        MessageDlg(fixed + QStringLiteral("\r\n") + tr("Release it before the window closes, so that the loop current "
                                                        "follows the measurement again?"),
                   mtConfirmation, mbYesNo, 0, mbYes);
    if (answer != mrYes)
        return false;
    // The window stays while the release runs, and closes once the device has taken it; a refusal keeps it open
    // with the reason.
    TCustomForm::SetModalResult(mrNone);
    FCloseWriteOutcome.clear();
    RunWithOutcome([this] { return FixedCurrentOutcomeText(); }, [] { return tr("The loop current was not released."); },
                   [this, driver] { return SendWriteCmd([driver] { return driver->ExitFixCurrentMode(); }); });
    TBaseHARTNetwork* network = Network();
    FCloseAfterWrite = network && network->OneDeviceCmdInProgress();
    return true;
}

bool THARTGenericPrgWForm::LoopCurrentFixedByDevice() const
{
    constexpr Byte LoopCurrentFixed = 0x08;
    const THART_Generic* driver = Driver();
    return driver && (driver->LastResponseCodes().Status & LoopCurrentFixed) != 0;
}

QString THARTGenericPrgWForm::FixedCurrentOutcomeText() const
{
    // The current the device answered with is the one it holds.
    const THART_Generic* driver = Driver();
    const Single value = driver ? driver->GetFixedCurrentValue() : 0.0f;
    return value > 0 ? LoopCurrentFixedText(value) : tr("The loop current is not fixed.");
}

void THARTGenericPrgWForm::QuerySaveChangesOnClose()
{
    if (!UnsentAtClose()) {
        TCustomForm::SetModalResult(mrOk);
        return;
    }
    // Nothing can be written while the port is lost: the user hears that at once, and is asked once.
    if (PortLostForTheWrite()) {
        const TBaseHARTNetwork* network = Network();
        const QString port = network && network->ComEngine() ? network->ComEngine()->Port() : QString();
        const TModalResult close =
            MessageDlg(tr("The settings changed, but the communication port %1 is lost: they cannot be written into "
                          "the device now!\r\nClose the window without writing them?")
                           .arg(port),
                       mtWarning, mbOKCancel, 0, mbCancel);
        // Closed without writing: the edits go as after "No", so no other view keeps them as the device's.
        if (close == mrOk)
            DropUnsentEdits();
        TCustomForm::SetModalResult(close == mrOk ? mrNo : mrNone);
        return;
    }
    // Enter keeps the window with its edits: nothing reaches the device and nothing is dropped without a word.
    const TModalResult answer = MessageDlg(CloseQuestion(), mtConfirmation, mbYesNoCancel, 0, mbCancel);
    if (answer == mrYes) {
        TCustomForm::SetModalResult(mrNone);
        // The window stays while the write runs, and closes when it has ended well: the user asked to close.
        FWritingAtClose = true;
        FCloseWriteOutcome.clear();
        const bool started = WriteWithOutcome();
        FWritingAtClose = false;
        if (started) {
            TBaseHARTNetwork* network = Network();
            FCloseAfterWrite = network && network->OneDeviceCmdInProgress();
        }
    } else if (answer == mrNo) {
        DropUnsentEdits();
        TCustomForm::SetModalResult(mrNo);
    } else {
        TCustomForm::SetModalResult(mrNone);
    }
}

QString THARTGenericPrgWForm::CloseQuestion()
{
    return CloseQuestionNaming(UnsentEditNames());
}

QStringList THARTGenericPrgWForm::UnsentEditNames()
{
    QStringList names;
    if (FChangedDevSettingsArray[pwf_PollingAddress])
        names << tr("Polling Address");
    if (FChangedDevSettingsArray[pwf_FinalAssemblyNumber])
        names << tr("Final assembly number");
    return names + UnsentIdentityTextNames() + UnsentOutputEditNames();
}

QString THARTGenericPrgWForm::CloseQuestionNaming(const QStringList& Names)
{
    if (Names.isEmpty())
        return tr("The settings changed!\r\nDownload the new settings (parameters) into the device?");
    return tr("The settings changed: %1\r\nDownload the new settings (parameters) into the device?")
        .arg(Names.join(QStringLiteral(", ")));
}

bool THARTGenericPrgWForm::ConfirmDropUnsentEdits(const QStringList& Parameters, const QStringList& Fields)
{
    const QString question =
        Parameters.isEmpty() && Fields.isEmpty()
            ? tr("The settings have changes that were not sent to the device!\r\nRead the device's settings and drop "
                 "the changes?")
        : Fields.isEmpty()     ? tr("These parameters have changes that were not sent to the device: %1\r\nRead the "
                                    "device's values and drop the changes?")
        : Parameters.isEmpty() ? tr("These fields have changes that were not sent to the device: %1\r\nRead the "
                                    "device's values and drop the changes?")
                               : tr("These fields and parameters have changes that were not sent to the device: "
                                    "%1\r\nRead the device's values and drop the changes?");
    const QString names = (Fields + Parameters).join(QStringLiteral(", "));
    const bool drop =
        MessageDlg(names.isEmpty() ? question : question.arg(names), mtConfirmation, mbYesNo, 0, mbNo) == mrYes;
    FDeclinedByUser = FDeclinedByUser || !drop;
    return drop;
}

bool THARTGenericPrgWForm::PortLostForTheWrite()
{
    TBaseHARTNetwork* network = Network();
    TComEngine* com = network ? network->ComEngine() : nullptr;
    if (!com || com->Connected() || !com->KnownLost())
        return false;
    // The modem may be back: the port opens again, as the write itself would open it.
    const QPointer<THARTGenericPrgWForm> alive(this);
    network->ReopenPortForWindow();
    if (!alive)
        return false;
    return !com->Connected();
}

void THARTGenericPrgWForm::DoClose(TCloseAction& Action)
{
    TForm::DoClose(Action);
    DoProgWindowClose(Action);
}

void THARTGenericPrgWForm::KeyDown(int& Key, TShiftState Shift)
{
    if (Key == Qt::Key_Escape && Shift == 0) {
        Key = 0;
        Close();
        return;
    }
    TForm::KeyDown(Key, Shift);
    // A number being typed is an edit "Send" takes as the close takes it: "Send" is there for it at once, not only
    // after Enter. The key is in the field once this returns.
    if (Key != 0)
        QTimer::singleShot(0, this, [this] { OfferSendForTypedNumber(); });
}

namespace {

// The text of the number field that has the focus (a spin box's edit for the box or its edit).
QLineEdit* TypedNumberEdit(QWidget* Focus)
{
    if (auto* edit = dynamic_cast<TMyBaseSpinEdit*>(Focus))
        return edit;
    if (auto* box = qobject_cast<QAbstractSpinBox*>(Focus->parentWidget()); box && box->findChild<QLineEdit*>() == Focus)
        return static_cast<QLineEdit*>(Focus);
    if (auto* box = qobject_cast<QAbstractSpinBox*>(Focus))
        return box->findChild<QLineEdit*>();
    return nullptr;
}

// A number typed into it waits to be taken.
bool NumberTyped(QLineEdit* Edit)
{
    if (auto* spin = dynamic_cast<TMyBaseSpinEdit*>(Edit))
        return spin->TypedValuePending();
    return Edit->isModified();
}

} // namespace

void THARTGenericPrgWForm::OfferSendForTypedNumber()
{
    QWidget* focus = QApplication::focusWidget();
    // The currents of the "Calibration" page are no settings: their own buttons use them.
    if (!focus || !isAncestorOf(focus) || ui->CalibrationTabSheet->isAncestorOf(focus) || FAblakTiltva
        || OffLineModeAktiv())
        return;
    // Nor are the values a button of their own writes (the simulation's).
    for (const QWidget* w = focus; w && w != this; w = w->parentWidget())
        if (w->property(WrittenByItsOwnButton).toBool())
            return;
    QLineEdit* edit = TypedNumberEdit(focus);
    if (!edit || !NumberTyped(edit) || ui->MentesGomb->isEnabled())
        return;
    ui->MentesGomb->setEnabled(true);
    // Every change of the field's text may take the number or drop it: looked at once the change has been told.
    QObject::disconnect(FSendOfferWatch);
    FSendOfferedFor = edit;
    FSendOfferWatch = connect(edit, &QLineEdit::textChanged, this, [this] {
        QTimer::singleShot(0, this, [this] { WithdrawSendOfferWhenNumberGone(); });
    });
}

void THARTGenericPrgWForm::WithdrawSendOfferWhenNumberGone()
{
    if (FSendOfferedFor && NumberTyped(FSendOfferedFor))
        return;
    QObject::disconnect(FSendOfferWatch);
    FSendOfferedFor = nullptr;
    // A number taken marked its edit; one refused or given up left none.
    if (ui->MentesGomb->isEnabled() && !FIsChangeWhicheverDevSettings)
        ShowSettingsChangedState(false);
}

void THARTGenericPrgWForm::DoProgWindowShow()
{
    if (OnProgWindowShow)
        OnProgWindowShow(this);
}

void THARTGenericPrgWForm::DoProgWindowClose(TCloseAction& Action)
{
    if (OnProgWindowClose)
        OnProgWindowClose(this);
}

void THARTGenericPrgWForm::DoProgWindowClosed()
{
    if (FClosedFired)
        return;
    FClosedFired = true;
    if (OnProgWindowClosed)
        OnProgWindowClosed(this);
}

void THARTGenericPrgWForm::WndProc(TMessage& Message)
{
    TForm::WndProc(Message);
}

// ---------------------------------------------------------------------------------------------------------
// Writing

void THARTGenericPrgWForm::SendOneCmd()
{
    if (TBaseHARTNetwork* network = Network())
        network->SendOneCmd(FDeviceSAddressIndex);
}

// ---------------------------------------------------------------------------------------------------------
// The outcome of a user's action

void THARTGenericPrgWForm::RunWithOutcome(TOutcomeText Done, TOutcomeText Failed, const std::function<bool()>& Start,
                                          TOutcomeTell Tell)
{
    // The outcome on show until now: a question the user answers No to inside Start leaves it as it was.
    TOutcomeText before = std::move(FShownOutcome);
    const QString beforeReason = std::exchange(FShownOutcomeReason, QString());
    const bool beforeFailed = std::exchange(FShownOutcomeFailed, false);
    FPendingOutcome = {};
    FPendingOutcome.Waiting = true;
    FPendingOutcome.Done = std::move(Done);
    FPendingOutcome.Failed = std::move(Failed);
    FPendingOutcome.Tell = std::move(Tell);
    // Nothing of an earlier outcome stays while this one is awaited, its reason neither; the line shows that once
    // the act has gone beyond its questions.
    FShownOutcome = nullptr;
    FDeclinedByUser = false;
    const QPointer<THARTGenericPrgWForm> alive(this);
    const bool started = Start();
    if (!alive || !FPendingOutcome.Waiting)
        return;
    // Whether the act's own exchange runs: a read that started by itself meanwhile (behind the act's question) is
    // none of it.
    if (FDeclinedByUser && !FOutcomeBatch) {
        // The user chose to keep what the window holds: nothing on it changes, its line neither.
        FPendingOutcome = {};
        FShownOutcome = std::move(before);
        FShownOutcomeReason = beforeReason;
        FShownOutcomeFailed = beforeFailed;
        ShowOutcomeText();
        return;
    }
    ShowOutcomeText();
    // Nothing went out, or what went out ended before it was answered without telling.
    if (!started)
        OutcomeEnded(true, FPendingOutcome.Refusal.isEmpty() ? tr("The request could not be built.")
                                                             : FPendingOutcome.Refusal);
    else if (!FOutcomeBatch)
        OutcomeEnded(true, NothingSentReason());
}

QString THARTGenericPrgWForm::OutcomeReason(const QString& ErrorMsg)
{
    // The engine's message spreads over lines; the line takes them side by side.
    QStringList parts;
    for (const QString& line :
         DeviceRefusalText(ErrorMsg).split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts))
        if (const QString part = line.trimmed(); !part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(" "));
}

QString THARTGenericPrgWForm::CancelledReason()
{
    return tr("Cancelled.");
}

QString THARTGenericPrgWForm::NothingSentReason()
{
    return tr("Nothing was sent to the device.");
}

void THARTGenericPrgWForm::RefuseOutcome(const QString& Reason)
{
    if (FPendingOutcome.Waiting)
        FPendingOutcome.Refusal = Reason;
}

void THARTGenericPrgWForm::OutcomeWritten(const QStringList& Names)
{
    if (!FPendingOutcome.Waiting)
        return;
    for (const QString& name : Names)
        if (!FPendingOutcome.Written.contains(name))
            FPendingOutcome.Written << name;
}

bool THARTGenericPrgWForm::TakeTypedNumbersFor(TOutcomeText Failed)
{
    const QPointer<THARTGenericPrgWForm> alive(this);
    if (TakeTypedNumbers(this))
        return alive;
    if (alive)
        RunWithOutcome(nullptr, std::move(Failed), [this] {
            RefuseOutcome(tr("A typed value was refused."));
            return false;
        });
    return false;
}

void THARTGenericPrgWForm::OutcomeNotWritten(const QStringList& Names)
{
    if (!FPendingOutcome.Waiting)
        return;
    for (const QString& name : Names)
        if (!FPendingOutcome.NotWritten.contains(name))
            FPendingOutcome.NotWritten << name;
}

void THARTGenericPrgWForm::OutcomePartlyWritten()
{
    if (FPendingOutcome.Waiting)
        FPendingOutcome.Partly = true;
}

void THARTGenericPrgWForm::OutcomeFailedPartly(TOutcomeText Text)
{
    if (FPendingOutcome.Waiting)
        FPendingOutcome.FailedPartly = std::move(Text);
}

void THARTGenericPrgWForm::OutcomeRefusedPartly(TOutcomeText Text)
{
    if (FPendingOutcome.Waiting)
        FPendingOutcome.RefusedPartly = std::move(Text);
}

void THARTGenericPrgWForm::ClearOutcome()
{
    if (FPendingOutcome.Waiting || (!FShownOutcome && FShownOutcomeReason.isEmpty()))
        return;
    FShownOutcome = nullptr;
    FShownOutcomeReason.clear();
    FShownOutcomeFailed = false;
    ShowOutcomeText();
}

QString THARTGenericPrgWForm::TableKeptUnsentReason()
{
    return tr("The linearisation table was not sent: its edits stay, to be sent later.");
}

QString THARTGenericPrgWForm::TableKeptUnsentPart()
{
    return tr("not the linearisation table, whose edits stay, to be sent later");
}

QString THARTGenericPrgWForm::TableReadInPartReason(int Read, int Size)
{
    // Two lines: what the read brought, then why the table stays unsent and what to do.
    return tr("The linearisation table was read from the device only in part (%1 of its %2 pairs).\n"
              "Sent, it would cut the device's table: read it whole with \"Get\", or load it from a file.")
        .arg(Read)
        .arg(Size);
}

void THARTGenericPrgWForm::ShowOutcomeNow(TOutcomeText Text, bool Failed)
{
    if (FPendingOutcome.Waiting)
        return;
    FShownOutcome = std::move(Text);
    FShownOutcomeReason.clear();
    FShownOutcomeFailed = Failed;
    ShowOutcomeText();
}

void THARTGenericPrgWForm::ShowTableSavedOutcome(const QString& FileName)
{
    ShowOutcomeNow([FileName] { return tr("The linearisation table was saved to the file \"%1\".").arg(FileName); });
}

void THARTGenericPrgWForm::ShowFileLoadOutcome(const QString& FileName, bool Loaded, TOutcomeText Notes,
                                               const QStringList& ReadOnly)
{
    if (FileName.isEmpty())
        return;
    if (Loaded)
        ShowOutcomeNow([FileName, Notes, ReadOnly] {
            QString text = tr("The settings of the file \"%1\" were loaded into the window, not yet into the device.")
                               .arg(FileName);
            if (const QString notes = Notes ? Notes() : QString(); !notes.isEmpty())
                text += QLatin1Char(' ') + notes;
            if (!ReadOnly.isEmpty())
                text += QLatin1Char(' ')
                        + tr("Left out, as the device holds them read-only: %1.").arg(ReadOnly.join(QStringLiteral(", ")));
            return text;
        });
    else
        ShowOutcomeNow([FileName] { return tr("Nothing was loaded from the file \"%1\".").arg(FileName); }, true);
}

std::vector<THARTGenericPrgWForm::TIdentityPart> THARTGenericPrgWForm::IdentityPartsChanged() const
{
    // The identity writes PrepareWrite queues, by the fields the user changed.
    const auto field = [this](std::initializer_list<TPrgWinIdentityField> Fields) {
        const std::vector<TPrgWinIdentityField> fields(Fields);
        return [this, fields] {
            return std::any_of(fields.begin(), fields.end(),
                               [this](TPrgWinIdentityField Field) { return FChangedDevSettingsArray[Field]; });
        };
    };
    // The range and damping typed on the "Output and PV" page go with them.
    const std::vector<TIdentityPart> all{
        {field({pwf_PollingAddress}), [] { return tr("polling address"); }},
        {field({pwf_FinalAssemblyNumber}), [] { return tr("final assembly number"); }},
        {field({pwf_Tag, pwf_Descriptor, pwf_Date}), [] { return tr("tag, descriptor and date"); }},
        {field({pwf_Message}), [] { return tr("message"); }},
        {[this] { return FUpperRangeEditUnsent || FLowerRangeEditUnsent; }, [] { return tr("range"); }},
        {[this] { return FDampingEditUnsent; }, [] { return tr("damping"); }},
    };
    std::vector<TIdentityPart> changed;
    for (const TIdentityPart& part : all)
        if (part.Unsent())
            changed.push_back(part);
    return changed;
}

void THARTGenericPrgWForm::DescribeWrite(std::vector<TOutcomeText>& Parts) const
{
    for (const TIdentityPart& part : IdentityPartsChanged())
        Parts.push_back(part.Name);
}

void THARTGenericPrgWForm::AddParametersPart(std::vector<TOutcomeText>& Parts, const QStringList& Names)
{
    if (Names.isEmpty())
        return;
    // A long list is cut, so that the line still reads.
    constexpr int Shown = 8;
    Parts.push_back([Names] {
        const QString list = Names.mid(0, Shown).join(QStringLiteral(", "));
        if (Names.size() == 1)
            return tr("parameter %1").arg(list);
        // The count of those not named is one text with the noun: a language puts the noun after a number in its
        // own form (Hungarian in the singular).
        if (Names.size() > Shown)
            return tr("parameters %1 and %2 more").arg(list).arg(Names.size() - Shown);
        return tr("parameters %1").arg(list);
    });
}

bool THARTGenericPrgWForm::WriteWithOutcome()
{
    bool started = false;
    RunWriteWithOutcome([this, &started](std::vector<TOutcomeText>& Parts) {
        if (!PrepareWrite()) {
            // What the write would have put into the identity stays the device's.
            RestoreShortAddressUnlessConfirmed();
            RestoreIdentityTextsUnlessConfirmed();
            return false;
        }
        DescribeWrite(Parts);
        FIdentityPartsInWrite = IdentityPartsChanged();
        StartWrite();
        started = true;
        TBaseHARTNetwork* network = Network();
        if (!network || !network->OneDeviceCmdInProgress()) {
            RestoreShortAddressUnlessConfirmed();
            RestoreIdentityTextsUnlessConfirmed();
        }
        return true;
    });
    return started;
}

void THARTGenericPrgWForm::RunWriteWithOutcome(const std::function<bool(std::vector<TOutcomeText>& Parts)>& Start)
{
    auto parts = std::make_shared<std::vector<TOutcomeText>>();
    RunWithOutcome(
        [parts] {
            QStringList texts;
            // A part that turned out to say nothing (all it named was told otherwise) is left out.
            for (const TOutcomeText& part : *parts)
                if (const QString text = part(); !text.isEmpty())
                    texts << text;
            return texts.isEmpty() ? tr("The settings were written into the device.")
                                   : tr("The settings were written into the device: %1.")
                                         .arg(texts.join(QStringLiteral(", ")));
        },
        [] { return tr("The settings were not written into the device."); },
        [this, parts, &Start] {
            OutcomeFailedPartly([] { return tr("Not all the settings were written into the device."); });
            // A damping the write carries that the device could hold only as the nearest value it can is told
            // whatever became of the rest: the device holds a value the user did not type.
            auto taken = std::make_shared<std::optional<Single>>();
            FDampingTakenInWrite = taken;
            FPendingOutcome.Note = [taken] {
                return taken->has_value() ? DampingTakenNearestText(**taken) : QString();
            };
            return Start(*parts);
        });
}

void THARTGenericPrgWForm::TextCutTold(const QString& Caption, int MaxLength)
{
    ShowOutcomeNow([Caption, MaxLength] { return TextCutText(Caption, MaxLength); });
}

QString THARTGenericPrgWForm::TextCutText(const QString& Caption, int MaxLength)
{
    QString field = Caption.trimmed();
    while (field.endsWith(QLatin1Char(':')))
        field.chop(1);
    return tr("%1 takes at most %2 characters: the text was cut to them.").arg(field).arg(MaxLength);
}

QString THARTGenericPrgWForm::DampingTakenNearestText(Single Taken)
{
    return tr("The device cannot hold the damping typed: it took the nearest value it can, %1 s.")
        .arg(FormatFloat(QStringLiteral("0.###"), Taken, UserFormatSettings()));
}

void THARTGenericPrgWForm::OutcomeErrorMessage(const QString& ErrorMsg)
{
    if (FPendingOutcome.Waiting)
        FPendingOutcome.Reason = OutcomeReason(ErrorMsg);
}

void THARTGenericPrgWForm::OutcomeEnded(bool Failed, const QString& Reason)
{
    if (!FPendingOutcome.Waiting)
        return;
    TPendingOutcome outcome = std::exchange(FPendingOutcome, {});
    // An action that went to its end with part of it not written (refused by the device) did not succeed.
    const bool refused = !Failed && !outcome.NotWritten.isEmpty();
    Failed = Failed || refused;
    if (refused && outcome.Partly && outcome.RefusedPartly)
        FShownOutcome = outcome.RefusedPartly;
    else
        FShownOutcome = !Failed                                    ? outcome.Done
                        : outcome.Partly && outcome.FailedPartly ? outcome.FailedPartly
                                                                 : outcome.Failed;
    if (outcome.Note && FShownOutcome)
        FShownOutcome = [shown = FShownOutcome, note = outcome.Note] {
            const QString told = note();
            return told.isEmpty() ? shown() : shown() + QLatin1Char(' ') + told;
        };
    FShownOutcomeReason = Failed ? (Reason.isEmpty() ? outcome.Reason : Reason) : QString();
    if (Failed && !outcome.NotWritten.isEmpty()) {
        // Which parameters the device took, which it refused (with its reason) and which were never sent.
        QString named = ParametersNotWrittenText(outcome.NotWritten);
        if (const QString written = ParametersWrittenText(outcome.Written); !written.isEmpty())
            named = written + QLatin1Char(' ') + named;
        FShownOutcomeReason = FShownOutcomeReason.isEmpty() ? named : FShownOutcomeReason + QLatin1Char(' ') + named;
    }
    FShownOutcomeFailed = Failed;
    ShowOutcomeText();
    if (outcome.Tell)
        outcome.Tell(OutcomeText(), Failed);
}

QString THARTGenericPrgWForm::OutcomeText() const
{
    QString text = FShownOutcome ? FShownOutcome() : QString();
    if (!FShownOutcomeReason.isEmpty())
        text += QLatin1Char(' ') + FShownOutcomeReason;
    return text;
}

void THARTGenericPrgWForm::ShowOutcomeText()
{
    if (!FOutcomeLine)
        return;
    const QString text = OutcomeText();
    FOutcomeLine->setText(text);
    FOutcomeLine->setToolTip(text);
    QPalette palette = FOutcomeLine->palette();
    palette.setColor(QPalette::WindowText,
                     FShownOutcomeFailed ? QColor(Qt::darkRed) : QApplication::palette().color(QPalette::WindowText));
    FOutcomeLine->setPalette(palette);
}

bool THARTGenericPrgWForm::SendWriteCmd(const std::function<bool()>& Build)
{
    return SendOneCmdIfBuilt(Build());
}

bool THARTGenericPrgWForm::SendOneCmdIfBuilt(bool Built)
{
    if (Built)
        SendOneCmd();
    return Built;
}

bool THARTGenericPrgWForm::LastAnswerWrittenOk() const
{
    THART_Generic* driver = Driver();
    return driver && driver->LastFrameErrorStr() == QLatin1String("OK")
           && driver->HARTErrorStr() == QLatin1String("OK!");
}

bool THARTGenericPrgWForm::PollingAddressConflict(Byte aAddress)
{
    TBaseHARTNetwork* network = Network();
    if (!network || !network->DevicePollingAddressIsUsed(aAddress, FDeviceSAddressIndex))
        return false;
    // The number stands as C's space flag writes it: a blank where a plus sign would go.
    const QString message = tr("Error!\r\n\"Short HART Address\" Address conflict! The address (%1) is already in use! "
                               "\r\nKeep this a new address or change?")
                                .arg(QString::asprintf("% d", int(aAddress)));
    return MessageDlg(message, mtWarning, mbYesNoCancel) != mrYes;
}

void THARTGenericPrgWForm::WritePollingAddress()
{
    // A typed address outside the limits is refused, not written as some other address.
    if (!ui->PollingAddress->CheckTypedValue())
        return;
    THART_Generic* driver = Driver();
    const Byte address = Byte(ui->PollingAddress->value());
    if (!driver || PollingAddressConflict(address))
        return;
    RunWithOutcome([address] { return tr("The polling address %1 was written to the device.").arg(address); },
                   [] { return tr("The polling address was not written."); },
                   [this, driver, address] {
                       SetShortAddressForWrite(address);
                       if (SendWriteCmd([driver] { return driver->WrPollAddr(); }))
                           return true;
                       RestoreShortAddressUnlessConfirmed();
                       return false;
                   });
}

void THARTGenericPrgWForm::SetShortAddressForWrite(Byte aAddress)
{
    TDeviceIdentData* ident = Driver()->DeviceIdentData();
    if (FShortAddressBeforeWrite < 0)
        FShortAddressBeforeWrite = ident->ShortAddress();
    ident->SetShortAddress(aAddress);
}

void THARTGenericPrgWForm::RestoreShortAddressUnlessConfirmed()
{
    if (FShortAddressBeforeWrite < 0)
        return;
    if (THART_Generic* driver = Driver()) {
        driver->DeviceIdentData()->SetShortAddress(Byte(FShortAddressBeforeWrite));
        FShortAddressBeforeWrite = -1;
        UpdateAddressingFields();
    }
    FShortAddressBeforeWrite = -1;
}

void THARTGenericPrgWForm::PollingAddressConfirmed()
{
    FShortAddressBeforeWrite = -1;
    ClearFieldChanged(pwf_PollingAddress);
}

void THARTGenericPrgWForm::TagDescriptorDateConfirmed()
{
    FTagEditUnsent = false;
    if (!FLongTagEditUnsent)
        ClearFieldChanged(pwf_Tag);
    ClearFieldChanged(pwf_Descriptor);
    ClearFieldChanged(pwf_Date);
}

void THARTGenericPrgWForm::PutIdentityFieldsIntoDriver()
{
    THART_Generic* driver = Driver();
    if (!FTagDescDateBeforeWrite)
        FTagDescDateBeforeWrite = TTagDescDate{driver->Tag(), driver->Descriptor(), driver->Date()};
    driver->SetTag(ui->TagEdit->text());
    driver->SetDescriptor(ui->DesctriptorEdit->text());
    const QDate date = ui->DateTimePicker->date();
    if (date.isValid())
        driver->SetDate(QDateTimeToDateTime(date.startOfDay()));
}

void THARTGenericPrgWForm::SetMessageForWrite(const QString& aText)
{
    THART_Generic* driver = Driver();
    if (!FMessageBeforeWrite)
        FMessageBeforeWrite = driver->Message();
    driver->SetMessage(aText);
}

void THARTGenericPrgWForm::SetLongTagForWrite(const QString& aText)
{
    TDeviceIdentData* ident = Driver()->DeviceIdentData();
    if (!FLongTagBeforeWrite)
        FLongTagBeforeWrite = ident->LongTag();
    ident->SetLongTag(aText);
}

void THARTGenericPrgWForm::IdentityTextsConfirmedByAnswer()
{
    // The answer carries the texts as the device now holds them, and the driver has taken them.
    THART_Generic* driver = Driver();
    if (!driver || !LastAnswerWrittenOk())
        return;
    switch (driver->CmdReceived()) {
    case 17: FMessageBeforeWrite.reset(); break;
    case 18: FTagDescDateBeforeWrite.reset(); break;
    case 22: FLongTagBeforeWrite.reset(); break;
    default: break;
    }
}

void THARTGenericPrgWForm::RestoreIdentityTextsUnlessConfirmed()
{
    THART_Generic* driver = Driver();
    if (driver && FTagDescDateBeforeWrite) {
        driver->SetTag(FTagDescDateBeforeWrite->Tag);
        driver->SetDescriptor(FTagDescDateBeforeWrite->Descriptor);
        driver->SetDate(FTagDescDateBeforeWrite->Date);
    }
    if (driver && FLongTagBeforeWrite)
        driver->DeviceIdentData()->SetLongTag(*FLongTagBeforeWrite);
    if (driver && FMessageBeforeWrite)
        driver->SetMessage(*FMessageBeforeWrite);
    FTagDescDateBeforeWrite.reset();
    FLongTagBeforeWrite.reset();
    FMessageBeforeWrite.reset();
}

bool THARTGenericPrgWForm::RefusePackedText(QLineEdit* Edit)
{
    return RefuseTypedText(Edit, PackedTextRefusal(Edit));
}

bool THARTGenericPrgWForm::RefuseLongTag()
{
    // Only a device that has a long tag is given one.
    THART_Generic* driver = Driver();
    return driver && driver->IsHARTRev7OrLater()
           && RefuseTypedText(ui->DeviceLongTagEdit, Latin1TextRefusal(ui->DeviceLongTagEdit));
}

bool THARTGenericPrgWForm::RefuseTypedText(QLineEdit* Edit, const QString& Refusal)
{
    if (Refusal.isEmpty())
        return false;
    if (FPendingOutcome.Waiting) {
        RefuseOutcome(Refusal);
    } else {
        // A field's own write refused before anything went out is the latest outcome: an earlier "written" does
        // not stay above it.
        ShowOutcomeNow([] { return tr("The settings were not written into the device."); }, true);
        FShownOutcomeReason = Refusal;
        ShowOutcomeText();
    }
    // The field the user typed into: the one of that name that shows (the Basic identity page has its own).
    QLineEdit* typed = Edit;
    for (QLineEdit* candidate : findChildren<QLineEdit*>(Edit->objectName()))
        if (candidate->isVisible() && candidate->text() == Edit->text())
            typed = candidate;
    QPointer<QLineEdit> field(typed);
    MessageDlg(Refusal, mtError, {mbOK});
    if (field && field->isVisible() && field->isEnabled()) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    return true;
}

void THARTGenericPrgWForm::WriteTagAndDescriptor()
{
    THART_Generic* driver = Driver();
    if (RefusePackedText(ui->TagEdit) || RefusePackedText(ui->DesctriptorEdit))
        return;
    RunWithOutcome([] { return tr("The tag, the descriptor and the date were written to the device."); },
                   [] { return tr("The tag, the descriptor and the date were not written."); },
                   [this, driver] {
                       PutIdentityFieldsIntoDriver();
                       if (SendWriteCmd([driver] { return driver->WrTagDescDate(); }))
                           return true;
                       RestoreIdentityTextsUnlessConfirmed();
                       return false;
                   });
}

void THARTGenericPrgWForm::WriteLongTag()
{
    THART_Generic* driver = Driver();
    if (!driver->IsHARTRev7OrLater() || RefuseLongTag())
        return;
    RunWithOutcome([] { return tr("The long tag was written to the device."); },
                   [] { return tr("The long tag was not written."); },
                   [this, driver] {
                       SetLongTagForWrite(ui->DeviceLongTagEdit->text());
                       if (SendWriteCmd([driver] { return driver->WriteLongTag(); }))
                           return true;
                       RestoreIdentityTextsUnlessConfirmed();
                       return false;
                   });
}

void THARTGenericPrgWForm::MentesGombClick()
{
    // A number still being typed on any page is taken as Enter takes it (the address of the Basic identity
    // page among them); one its field refuses is refused there and nothing is written.
    if (!TakeTypedNumbersFor([] { return tr("The settings were not written into the device."); }))
        return;
    if (!IsSettingsChanged()) {
        ui->MentesGomb->setEnabled(false);
        RunWithOutcome(nullptr, [] { return tr("The settings were not written into the device."); }, [this] {
            RefuseOutcome(tr("No setting was changed."));
            return false;
        });
        return;
    }
    WriteWithOutcome();
}

bool THARTGenericPrgWForm::PrepareWrite()
{
    THART_Generic* driver = Driver();
    if (!driver)
        return false;
    // A text the device cannot hold is refused before anything is asked or written.
    const bool tagDescDate = FChangedDevSettingsArray[pwf_Tag] || FChangedDevSettingsArray[pwf_Descriptor]
                             || FChangedDevSettingsArray[pwf_Date];
    if ((tagDescDate
         && (RefusePackedText(ui->TagEdit) || RefusePackedText(ui->DesctriptorEdit) || RefuseLongTag()))
        || (FChangedDevSettingsArray[pwf_Message] && RefusePackedText(ui->MessageEdit)))
        return false;
    // The close's Yes answered the same question: asked once, as one question.
    if (!FWritingAtClose
        && MessageDlg(tr("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings "
                         "will be overwritten!"),
                      mtWarning, mbYesNo)
               != mrYes) {
        RefuseOutcome(tr("The write was not confirmed."));
        return false;
    }
    driver->ClearBatchList();
    if (FChangedDevSettingsArray[pwf_PollingAddress]) {
        const Byte address = Byte(ui->PollingAddress->value());
        if (PollingAddressConflict(address)) {
            RefuseOutcome(tr("Another device has the polling address."));
            return false;
        }
        SetShortAddressForWrite(address);
        driver->PrepareWrSAddressBatch();
    }
    if (FChangedDevSettingsArray[pwf_FinalAssemblyNumber]) {
        driver->SetFinalAssemblyNumber(Cardinal(ui->DeviceFinalAssemblyNumberSPE->value()));
        driver->AddBatchTo_WrFinnalAssNBatch();
    }
    if (tagDescDate) {
        PutIdentityFieldsIntoDriver();
        SetLongTagForWrite(ui->DeviceLongTagEdit->text());
        driver->AddBatchTo_WrTagDescDateBatch();
        driver->AddBatchTo_IfNeedWrLongTagBatch();
    }
    if (FChangedDevSettingsArray[pwf_Message]) {
        SetMessageForWrite(ui->MessageEdit->text());
        driver->AddBatchTo_WrMessageBatch();
    }
    AddOutputEditsToWrite(*driver);
    return true;
}

void THARTGenericPrgWForm::AddOutputEditsToWrite(THART_Generic& Driver)
{
    FOutputEditsInWrite = false;
    if (FUpperRangeEditUnsent || FLowerRangeEditUnsent) {
        // A value not typed goes as the device holds it; the range goes with the unit the device answered.
        const THART_RdPVOutputInfo& held = Driver.OutputInfo();
        THART_RdWrPVRangeValue range;
        range.RangeUnitCode = held.PVrangeUnitCode;
        range.Upper = FUpperRangeEditUnsent ? Single(ui->UpperRangeValueSPE->value()) : held.UpperRangeValue;
        range.Lower = FLowerRangeEditUnsent ? Single(ui->LowerRangeValueSPE->value()) : held.LowerRangeValue;
        THART_Generic* driver = &Driver;
        Driver.AddBatchListItem([driver, range] {
            driver->SetPVRangeValue(range);
            return driver->WrPVRangeValue();
        });
        FOutputEditsInWrite = true;
    }
    if (FDampingEditUnsent) {
        const Single damping = Single(ui->DampingSPE->value());
        THART_Generic* driver = &Driver;
        Driver.AddBatchListItem([driver, damping] {
            driver->SetDamping(damping);
            return driver->WrDampingvalue();
        });
        FOutputEditsInWrite = true;
    }
}

void THARTGenericPrgWForm::StartWrite()
{
    if (TBaseHARTNetwork* network = Network())
        network->StartSingleBatchCommandList(FDeviceSAddressIndex, sys_stat_SendSettings);
}

// ---------------------------------------------------------------------------------------------------------
// The network and the transport

void THARTGenericPrgWForm::ConnectHARTNetwork()
{
    TBaseHARTNetwork* network = Network();
    if (!network)
        return;
    FHARTNetworkConnected = true;
    if (TComEngine* engine = network->ComEngine()) {
        engine->OnStateChanged = [this](TObject*, const QString& Text) { ComEngineStateChanged(Text); };
        engine->OnMessage = [this](TObject*, const QString& Text) { ComEngineMessage(Text); };
        if (engine->Connected())
            FStatusPanels[psp_PortMessage]->setText(tr("%1 Opened.").arg(engine->Port()));
    }
    network->OnDeviceChangedPrgCalWF = [this](TObject*, Byte Index, TSystemStatus Status, TRetryErrorMode& Mode) {
        IdentityTextsConfirmedByAnswer();
        NetworkDeviceChangedPrgCalWF(Index, Status, Mode);
    };
    network->OnDeviceErrorPrgCalWF = [this](TObject*, Byte Index, TSystemStatus Status, TRetryErrorMode& Mode) {
        NetworkDeviceErrorPrgCalWF(Index, Status, Mode);
    };
    network->OnRepeatTimerProgress = [this](TObject*, Cardinal Remaining, Integer State) {
        NetworkRepeatTimerProgress(Remaining, State);
    };
    network->OnPortLostPrgCalWF = [this] { PortLost(); };
    network->OnPortBackPrgCalWF = [this] { PortBack(); };
    BindBatchEvents();
}

void THARTGenericPrgWForm::DisconnectHARTNetwork()
{
    FHARTNetworkConnected = false;
    TBaseHARTNetwork* network = Network();
    if (!network)
        return;
    network->StopAutoTimerRepeatMode();
    if (TComEngine* engine = network->ComEngine()) {
        engine->OnStateChanged = nullptr;
        engine->OnMessage = nullptr;
    }
    network->OnDeviceChangedPrgCalWF = nullptr;
    network->OnDeviceErrorPrgCalWF = nullptr;
    network->OnRepeatTimerProgress = nullptr;
    network->OnPortLostPrgCalWF = nullptr;
    network->OnPortBackPrgCalWF = nullptr;
    UnbindBatchEvents();
}

void THARTGenericPrgWForm::BindBatchEvents()
{
    TBaseHARTNetwork* network = Network();
    if (!network)
        return;
    network->OnOneDeviceCMDStart = [this](TObject*, Byte Index, Byte Count, TSystemStatus Status) {
        // A batch the user starts over the window's own read gives that read up: the network ends it without a
        // word, and what starts now is no read in the background.
        if (FBackgroundBatch && !FStartingBackground)
            BackgroundBatchEnded();
        // A batch that started by itself (a timer's) is never the exchange of the act whose outcome is awaited,
        // even while that act's question is open: only the act's own batch tells its outcome when it ends.
        const TBaseHARTNetwork* running = Network();
        FBatchByItself = FStartingBackground || Status == sys_stat_OneCMDAtBackground
                         || (running && running->AutoRepeatTimerModeAktiv());
        FOutcomeBatch = FPendingOutcome.Waiting && !FBatchByItself;
        // What the user starts now is the latest action; a read in the background, the window's own, is none.
        if (Status != sys_stat_OneCMDAtBackground && !FStartingBackground)
            ClearOutcome();
        NetworkOneDeviceCMDStart(Index, Count, Status);
    };
    network->OnOneDeviceCMDProgress = [this](TObject*, bool Query, Byte Index, Byte Count, Byte Step, Byte Cmd,
                                             const QString&) {
        NetworkOneDeviceCMDProgress(Query, Index, Count, Step, Cmd);
    };
    network->OnOneDeviceCMDCancel = [this](TObject*, Byte, Byte, Byte, bool& EnabledCancel) {
        NetworkOneDeviceCMDCancel(EnabledCancel);
    };
    // A batch's end, done or cancelled: the layers see it first, knowing whether the batch started by itself; the
    // act's flags and outcome (the outcome line telling it) end only with a batch of the act's own.
    const auto endBatch = [this](const std::function<void()>& aHandle, bool aFailed, const QString& aReason) {
        const QPointer<THARTGenericPrgWForm> alive(this);
        const bool outcomes = std::exchange(FOutcomeBatch, false);
        const bool byItself = std::exchange(FBatchByItself, false);
        FEndingBatchByItself = byItself;
        aHandle();
        if (!alive)
            return;
        FEndingBatchByItself = false;
        if (!byItself) {
            FIdentityReadAsked = 0;
            FOutputWriteAsked = 0;
            FOutputEditsInWrite = false;
        }
        if (outcomes)
            OutcomeEnded(aFailed, aReason);
    };
    network->OnOneDeviceCMDEnd = [this, endBatch](TObject*, bool EndError) {
        endBatch([&] { NetworkOneDeviceCMDEnd(EndError); }, EndError, QString());
    };
    network->OnOndeDeviceCMDEndCancel = [this, endBatch](TObject*, Byte Index, Byte Count, Byte Step) {
        endBatch([&] { NetworkOneDeviceCMDEndCancel(Index, Count, Step); }, true, CancelledReason());
    };
    network->OnOneDeviceCMDError = [this](TObject*, const QString& Msg, Byte Index, TRetryErrorMode& Mode) {
        if (FOutcomeBatch)
            OutcomeErrorMessage(Msg);
        NetworkOneDeviceCMDError(Msg, Index, Mode);
    };
}

void THARTGenericPrgWForm::UnbindBatchEvents()
{
    TBaseHARTNetwork* network = Network();
    if (!network)
        return;
    network->OnOneDeviceCMDStart = nullptr;
    network->OnOneDeviceCMDProgress = nullptr;
    network->OnOneDeviceCMDCancel = nullptr;
    network->OnOneDeviceCMDEnd = nullptr;
    network->OnOndeDeviceCMDEndCancel = nullptr;
    network->OnOneDeviceCMDError = nullptr;
}

void THARTGenericPrgWForm::ComEngineStateChanged(const QString& Text)
{
    DrawStatePanel(Text);
}

void THARTGenericPrgWForm::ComEngineMessage(const QString& Text)
{
    FStatusPanels[psp_PortMessage]->setText(Text);
    // The port is open again: the values stay the ones read before, until they are read again.
    TBaseHARTNetwork* network = Network();
    if (network && network->ComEngine() && network->ComEngine()->Connected())
        PortBack();
}

void THARTGenericPrgWForm::ShowProgressWindowNowOrAtActivation()
{
    FDeviceHozzaferesForm->FormRepozToOwnerFormPoz(this, fp_Center);
    if (FForwShowFirstStart)
        FDeviceHozzaferesFormKiKellTenniMajd = true;
    else
        FDeviceHozzaferesForm->Show();
}

bool THARTGenericPrgWForm::StartBackgroundBatch(TSystemStatus Status, bool LockPages)
{
    TBaseHARTNetwork* network = Network();
    if (!network)
        return false;
    FBackgroundBatch = true;
    FBackgroundLocksPages = LockPages;
    FStartingBackground = true;
    network->StartSingleBatchCommandList(FDeviceSAddressIndex, Status);
    FStartingBackground = false;
    if (network->OneDeviceCmdInProgress() && network->GetSystemStatus() == Status)
        return true;
    if (FBackgroundBatch)
        BackgroundBatchEnded();
    return false;
}

// While the window's own read runs, a press of one of the window's buttons (mouse, or the keys that press a
// focused button) is taken from the button and kept; the window presses the buttons kept once the read has ended.
// Nothing else of the window is touched: lists, fields and the focus stay as the user has them.
class THARTGenericPrgWForm::TActHold : public QObject
{
public:
    explicit TActHold(THARTGenericPrgWForm* Form) : QObject(Form), FForm(Form) {}

    std::vector<QPointer<QAbstractButton>> TakeHeld() { return std::exchange(FHeld, {}); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(Watched);
        if (!button || (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            || button->window() != FForm || !button->isEnabled())
            return QObject::eventFilter(Watched, Event);
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(Event)->button() != Qt::LeftButton)
                break;
            Hold(button);
            return true;
        case QEvent::MouseButtonRelease:
            // The release of a press held here presses nothing now.
            if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton && Holds(button))
                return true;
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
                break;
            if (Event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(Event)->isAutoRepeat())
                Hold(button);
            return true;
        }
        default: break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool Holds(const QAbstractButton* Button) const
    {
        return std::any_of(FHeld.begin(), FHeld.end(), [Button](const QPointer<QAbstractButton>& held) {
            return held == Button;
        });
    }
    void Hold(QAbstractButton* Button)
    {
        if (!Holds(Button))
            FHeld.emplace_back(Button);
    }

    THARTGenericPrgWForm* FForm;
    std::vector<QPointer<QAbstractButton>> FHeld;
};

void THARTGenericPrgWForm::LockPagesForBackgroundBatch(bool Lock)
{
    if (!Lock) {
        for (const QPointer<QWidget>& page : FPagesLocked)
            if (page)
                page->setEnabled(true);
        FPagesLocked.clear();
        return;
    }
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isEnabled()) {
            child->setEnabled(false);
            FPagesLocked.emplace_back(child);
        }
}

void THARTGenericPrgWForm::BackgroundBatchEnded()
{
    FBackgroundBatch = false;
    FBackgroundLocksPages = false;
    LockPagesForBackgroundBatch(false);
    if (FBackgroundBatchWait)
        FBackgroundBatchWait->quit();
    if (!FActHold)
        return;
    qApp->removeEventFilter(FActHold);
    std::vector<QPointer<QAbstractButton>> held = FActHold->TakeHeld();
    FActHold->deleteLater();
    FActHold = nullptr;
    if (held.empty())
        return;
    // After the read's end has been handled: each button in the order pressed, the first act's exchange greying
    // the window (and so the buttons after it) as a press during an exchange of the user's finds it.
    QTimer::singleShot(0, this, [this, held] {
        const QPointer<THARTGenericPrgWForm> alive(this);
        for (const QPointer<QAbstractButton>& button : held) {
            if (!alive || FBackgroundBatch)
                return;
            if (button && button->isVisible() && button->isEnabled() && isEnabled())
                button->click();
        }
    });
}

void THARTGenericPrgWForm::WaitForBackgroundBatchEnd()
{
    if (!FBackgroundBatch || FBackgroundBatchWait)
        return;
    QEventLoop wait;
    FBackgroundBatchWait = &wait;
    const QPointer<THARTGenericPrgWForm> alive(this);
    wait.exec();
    if (alive)
        FBackgroundBatchWait = nullptr;
}

void THARTGenericPrgWForm::NetworkOneDeviceCMDStart(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                    TSystemStatus SystemStatus)
{
    if (FBackgroundBatch) {
        if (!FActHold) {
            FActHold = new TActHold(this);
            qApp->installEventFilter(FActHold);
        }
        if (FBackgroundLocksPages && FPagesLocked.empty())
            LockPagesForBackgroundBatch(true);
        return;
    }
    TDeviceHozzaferesForm* progress = FDeviceHozzaferesForm;
    progress->OnAbortDevice = [this](TObject*) {
        if (TBaseHARTNetwork* network = Network())
            network->CancelSingleBatch();
    };
    progress->SetMessageStr(QString());
    if (dev_batch_count_num == 0 && SystemStatus == sys_stat_OneCMDAtBackground)
        return;
    SetAblakTiltva(true);
    progress->SetCancelAbortGombVisible(true);
    progress->SetMessageTitle(StatusTitle(SystemStatus));
    // Named after the network, as the node window's and the calibration windows' progress windows are.
    const TBaseHARTNetwork* network = Network();
    progress->SetCaption(Format(tr("Node [%0.2d]"), {network ? network->MyID() : 0}));
    progress->SetProgressBarState(dev_batch_count_num, dev_batch_count_num > 0);
    ShowProgressWindowNowOrAtActivation();
}

void THARTGenericPrgWForm::NetworkOneDeviceCMDProgress(bool Simple_CMD_QUERY_STATE_OR_ANSWER_STATE,
                                                       Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                       Byte akt_bacth_index, Byte SendedRecivedCMD)
{
    TDeviceHozzaferesForm* progress = FDeviceHozzaferesForm;
    TBaseHARTNetwork* network = Network();
    if (FBackgroundBatch)
        return;
    if (!progress->Showing() && !FDeviceHozzaferesFormKiKellTenniMajd && network
        && network->GetSystemStatus() != sys_stat_OneCMDAtBackground)
        progress->Show();
    if (Simple_CMD_QUERY_STATE_OR_ANSWER_STATE) {
        progress->UpdateProgressbarMax(dev_batch_count_num);
        return;
    }
    const QString name = Driver() ? Driver()->GetCommandNameStr(SendedRecivedCMD) : QString();
    progress->UpdateForm(name, akt_bacth_index + 1, dev_batch_count_num);
}

void THARTGenericPrgWForm::NetworkOneDeviceCMDCancel(bool& EnabledCancel)
{
    if (!FDeviceHozzaferesForm->CancelAbortGombVisible())
        return;
    EnabledCancel = MessageDlg(tr("Are you sure abort the current process?"), mtConfirmation, mbYesNo) == mrYes;
}

void THARTGenericPrgWForm::CloseProgressWindow()
{
    if (FBackgroundBatch) {
        BackgroundBatchEnded();
        FDeviceHozzaferesForm->OnAbortDevice = nullptr;
        return;
    }
    SetAblakTiltva(false);
    FDeviceHozzaferesForm->Hide();
    FDeviceHozzaferesForm->OnAbortDevice = nullptr;
}

void THARTGenericPrgWForm::NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError)
{
    FDeviceHozzaferesFormKiKellTenniMajd = false;
    CloseProgressWindow();
    // A read that started by itself ends beside a write that may be waiting behind its question: what the write
    // put into the identity stays for it.
    if (!FEndingBatchByItself) {
        RestoreShortAddressUnlessConfirmed();
        RestoreIdentityTextsUnlessConfirmed();
    }
    // A read that went through brought some of the values at least; a read of them all says so itself
    // (SetValuesReadFromDevice), after this. A read of the device's measured data (an echo curve, the
    // oscilloscope's picture) brings none of the settings the line speaks of.
    if (TBaseHARTNetwork* network = Network(); network && !ProgressEnd_EndError) {
        switch (network->GetSystemStatus()) {
        case sys_stat_GETParams:
        case sys_stat_ReadSettings:
        case sys_stat_GETVMT:
        case sys_stat_ReadCalData:
        case sys_stat_GetDevSTATUS: PartOfTheValuesRead(); break;
        case sys_stat_SendParams:
        case sys_stat_SendSettings: ValuesTheDevicesAgainAfterWrite(); break;
        default: break;
        }
    }
    // A write cut short names the identity parts the device did not confirm (their fields stay marked), and is
    // not told as one that wrote nothing where it confirmed one.
    const std::vector<TIdentityPart> carried = std::exchange(FIdentityPartsInWrite, {});
    FIdentityPartsNotWritten.clear();
    if (ProgressEnd_EndError)
        for (const TIdentityPart& part : carried) {
            if (part.Unsent()) {
                FIdentityPartsNotWritten << part.Name();
                OutcomeNotWritten({FIdentityPartsNotWritten.back()});
            } else {
                OutcomePartlyWritten();
            }
        }
    if (!FCloseAfterWrite)
        return;
    // A failed write keeps the window with what was not written.
    if (ProgressEnd_EndError) {
        FCloseAfterWrite = false;
        return;
    }
    // The layers above take the written settings as saved after this returns: the close waits for them.
    QTimer::singleShot(0, this, [this] {
        TBaseHARTNetwork* network = Network();
        if (!FCloseAfterWrite)
            return;
        // What the write did, before a read after it tells of itself on the line.
        if (FCloseWriteOutcome.isEmpty())
            FCloseWriteOutcome = OutcomeText();
        if ((network && network->OneDeviceCmdInProgress()) || StartReadAfterWrite())
            return;
        FCloseAfterWrite = false;
        if (!IsSettingsChanged() && isVisible()) {
            // The window goes with its outcome line: the write's outcome is told where the user still looks.
            const QString told = std::exchange(FCloseWriteOutcome, QString());
            if (network)
                network->TellDeviceWindowOutcome(DevIndex(), told);
            Close();
        }
    });
}

void THARTGenericPrgWForm::NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                        Byte akt_bacth_index)
{
    FCloseAfterWrite = false;
    CloseProgressWindow();
    if (FEndingBatchByItself)
        return;
    RestoreShortAddressUnlessConfirmed();
    RestoreIdentityTextsUnlessConfirmed();
}

void THARTGenericPrgWForm::NetworkOneDeviceCMDError(const QString& ErrorMsg, Byte ErrorDevIndex,
                                                    TRetryErrorMode& RetryReSendMode)
{
    // The read of the device's status before the close says nothing of its own failure: the close goes on with the
    // status the device answered last.
    if (const TBaseHARTNetwork* network = Network();
        BackgroundBatchRunning() && network && network->GetSystemStatus() == sys_stat_OneCMDAtBackground) {
        RetryReSendMode = rt_errMode_End;
        return;
    }
    if (IsWriteProtectRefusal(Driver(), ErrorMsg))
        MessageDlg(tr("The device is password protected!\r\nThe entered password is wrong, enter the correct "
                      "password and try again!"),
                   mtError, TMsgDlgButtons{mbOK});
    else
        MessageDlg(BatchErrorBoxText(tr("Error: "), ErrorMsg), mtError, TMsgDlgButtons{mbOK});
}

void THARTGenericPrgWForm::NetworkRepeatTimerProgress(Cardinal RemainingTimer, Integer TimerStateIndex)
{
    QLabel* panel = FStatusPanels[psp_AutoUpdate];
    switch (TimerStateIndex) {
    case 0:
        panel->clear();
        PostMessage(this, WM_PRGWIN_AUTOREPEAT_ENDED, 0, 0);
        break;
    case 3:
        panel->setText(tr("Auto update in progress... ( %1 )").arg(TBaseHARTNetwork::SecToHMSStr(RemainingTimer)));
        break;
    default: panel->setText(tr("Auto update in progress... Reading data")); break;
    }
}

void THARTGenericPrgWForm::NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                        TRetryErrorMode& RetryReSendMode)
{
    THART_Generic* driver = Driver();
    if (!driver)
        return;
    const bool ok = LastAnswerWrittenOk();
    switch (driver->CmdReceived()) {
    case 34: {
        // The damping the device answers with is the one it holds, but a damping typed and not written stays.
        TFillGuard guard(this);
        if (!FDampingEditUnsent)
            ui->DampingSPE->setValue(driver->Damping());
        break;
    }
    case 6:
        // The address the device confirmed is shown on every page that shows it.
        if (ok) {
            PollingAddressConfirmed();
            UpdateAddressingFields();
        }
        break;
    case 16:
        UpdateAddressingFields();
        break;
    case 19:
        // The number the device confirmed is no longer an edit to send: the field shows it as the device holds it.
        if (ok)
            ClearFieldChanged(pwf_FinalAssemblyNumber);
        UpdateAddressingFields();
        break;
    case 17:
        if (ok)
            ClearFieldChanged(pwf_Message);
        break;
    case 18:
        if (ok)
            TagDescriptorDateConfirmed();
        break;
    default: return;
    }
    RefreshSettingsChangedState();
}
