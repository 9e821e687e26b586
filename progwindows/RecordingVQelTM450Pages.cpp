/*
 * Shows a recording of a TM450 in the forms otherwise used for the live device. The measuring page
 * is handed the identity, one record and its time at each call. The programming page starts from
 * ShowRecordParameters, which adds the parameters the recording lacks, sets the holder and
 * refreshes all fields. Such a refresh has to end with DisableDeviceActions, because it sets some
 * buttons as for a connected device. The registration at the end gives the viewer a creator for
 * each of the three pages.
 */
#include "progwindows/RecordingVQelTM450Pages.h"

#include "controls/MySpinEdit.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/TM450_AStatusErrors.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterDefinitionBlock.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "trends/ui/RecordingHolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

// ---------------------------------------------------------------------------------------------------------
// Measured values

TRecordingVQelTM450MeasWForm::TRecordingVQelTM450MeasWForm(TComponent* AOwner)
    : THARTQelTM450MeasWForm(AOwner, 0, 0, 0, 0, 0, 0)
{
    setObjectName(QStringLiteral("RecordingVQelTM450MeasWForm"));
    // Nothing is polled here, so the polling light is hidden. The lookup gives null if the base
    // form has no label of that name.
    if (QLabel* led = findChild<QLabel*>(QStringLiteral("PollingLed")))
        led->hide();
}

void TRecordingVQelTM450MeasWForm::RefreshMeasWindowCaption()
{
    // Without an identity the caption and the device fields stay as they are.
    const TDeviceIdentData* ident = FDeviceIdentData;
    if (!ident)
        return;
    // The three numbers are hexadecimal with leading zeros: factory 1, type 2 and device 18 give
    // "[01.02.000012]" in front of the tag.
    SetCaption(Format(tr("Record Viewer - [%0.2x.%0.2x.%0.6x] %s"),
                      {int(ident->FactoryID()), int(ident->TypeID()), int(ident->DevID()), ident->Tag()}));
    if (DeviceInfoBoxOn()) {
        DeviceIDStaticText()->setText(Format(QStringLiteral("%0.6x"), {int(ident->DevID())}));
        FactoryIDStaticText()->setText(Format(QStringLiteral("%0.2x"), {int(ident->FactoryID())}));
        DeviceTypeStaticText()->setText(Format(QStringLiteral("%0.2x"), {int(ident->TypeID())}));
        TagStaticText()->setText(ident->Tag());
        DescriptorStaticText()->setText(ident->Descriptor());
    }
}

void TRecordingVQelTM450MeasWForm::UpdateMeasValueInWindow(const TDeviceIdentData* aDeviceIdentData,
                                                           const TRecordingOneDataItem* aRecordData, TDateTime aDateTime)
{
    // Only the pointer is kept, so the identity has to live as long as the caption may be
    // refreshed. It is set first because RefreshMeasWindowCaption reads it.
    FDeviceIdentData = aDeviceIdentData;
    RefreshMeasWindowCaption();
    // Without a record the identity is still refreshed, but the values last shown remain.
    if (!aRecordData)
        return;
    BeforeMeasValueUpdate();
    // This is the time of the record, not the present one; "nn" stands for the minutes.
    LastUpdateStaticText()->setText(FormatDateTime(QStringLiteral("hh:nn:ss"), aDateTime));
    // A record without measured values leaves these fields unchanged, while the level flags below
    // are still evaluated.
    if (const THART_GenericMeasBlock* block = aRecordData->MeasValues()) {
        const QString valueFormat = QStringLiteral("%0.3f %s");
        PrimaryValueStaticText()->setText(Format(valueFormat, {block->PV(), block->PVUnit()}));
        CurrentValueStaticText()->setText(Format(QStringLiteral("%f mA"), {block->Current()}));
        SecondaryValueStaticText()->setText(Format(valueFormat, {block->SV(), block->SVUnit()}));
        TVStaticText()->setText(Format(valueFormat, {block->TV(), block->TVUnit()}));
        QVStaticText()->setText(Format(valueFormat, {block->QV(), block->QVUnit()}));
    }
    // The level flags of status byte 6.
    const TAdditionalTransmitterStatusAndErrorTM450* status = aRecordData->MarkersValues();
    // With no status, or with byte 6 not in use, the level counts as 0. That clears the flags and
    // the colour left by the record shown before.
    const Byte level = status && status->GetUsedOnEnabledValue(6) ? status->GetByteValue(6) : 0;
    const bool levelLost = level & 0x04;
    // The same choice is made twice, as a member colour and as the label's palette, and the two
    // have to agree.
    FLevelColor = levelLost ? clYellow : clBtnFace;
    QPalette palette = PrimaryValueStaticText()->palette();
    palette.setColor(QPalette::Window, levelLost ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::Button));
    PrimaryValueStaticText()->setPalette(palette);
    QStringList flags;
    // The lost level is named first although its bit is the highest of the three. A byte of 0x05
    // gives "Level Lost, Tank Full" and a yellow field.
    if (levelLost)
        flags << tr("Level Lost");
    if (level & 0x01)
        flags << tr("Tank Full");
    if (level & 0x02)
        flags << tr("Tank Empty");
    const QString text = flags.join(QStringLiteral(", "));
    // With no flag set the text is empty and so removes the status of the previous record.
    PrimaryValueStaticText()->setToolTip(text);
    StatusStaticText()->setText(text);
    AfterMeasValueUpdate();
}

// ---------------------------------------------------------------------------------------------------------
// Status

TRecordingVQelTM450DeviceStatusANDErrorForm::TRecordingVQelTM450DeviceStatusANDErrorForm(TComponent* AOwner)
    : TQelTM450DeviceStatusANDErrorForm(AOwner, -1, -1)
{
    // The node and device IDs given to the base are -1, as no device stands behind this page.
    setObjectName(QStringLiteral("RecordingVQelTM450DeviceStatusANDErrorForm"));
}

void TRecordingVQelTM450DeviceStatusANDErrorForm::AfterConstruction()
{
    // The base finishes its own set-up first, so that the caption and the hidden button below are
    // not overridden by it.
    TQelTM450DeviceStatusANDErrorForm::AfterConstruction();
    SetCaption(tr("Record Viewer - Device status..."));
    RefreshGomb()->hide();
    // A narrow page beside the viewer, but wide enough for every bit's text and for its title.
    const int width = std::max({210, minimumSizeHint().width(), WindowTitleWidth(this)});
    // The width is the largest of the three: with a minimum of 180 and a title of 240 it becomes
    // 240, not 210. The limit is set before resizing, as a smaller earlier limit would cut the new
    // width.
    setMaximumWidth(width);
    resize(width, height());
}

void TRecordingVQelTM450DeviceStatusANDErrorForm::DoClose(TCloseAction& Action)
{
    // Calls TForm directly and so passes over any handling of closing in the classes between.
    TForm::DoClose(Action);
}

// ---------------------------------------------------------------------------------------------------------
// Programming window

TRecordingVQelTM450PrgWForm::TRecordingVQelTM450PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder)
    : THARTQelTM450PrgWForm(AOwner, aParameterHolder)
{
    setObjectName(QStringLiteral("RecordingVQelTM450PrgWForm"));
}

void TRecordingVQelTM450PrgWForm::AfterConstruction()
{
    // The base goes first, so that the settings below have the last word over what it sets up.
    THARTQelTM450PrgWForm::AfterConstruction();
    SetCaption(tr("Record Viewer - Device Settings..."));
    // From here on the form is set to work without a device: offline mode, no change of the
    // security level, and no download of settings.
    SetOffLineModeAktiv(true);
    SetEnabledUserSecurityLevelChange(false);
    SetSuperUserSecurityLevelPossible(false);
    SetCalUserSecurityLevelPossible(false);
    SetServiceUserSecurityLevelPossible(false);
    SetDownloadSettingATFormShow({});
    SetRootElemTabSheetOn(false);
    SetDownloadDeviceSettingsButtonOn(false);
    SetMentesGombVisible(false);
    // The buttons are looked up among the existing children, so this has to come after they have
    // been created.
    DisableDeviceActions();
}

void TRecordingVQelTM450PrgWForm::DisableDeviceActions()
{
    // Buttons are matched by object name. A button that is renamed or newly added stays enabled,
    // without any error, until its name is entered here. The list is static and so is built only
    // once.
    static const QStringList deviceActions = {
        // Basic pages and the bottom panel
        QStringLiteral("InputDistanceSearchGomb"), QStringLiteral("ThresholdModifyAmplitudeGomb"),
        QStringLiteral("MukodesiModModifyGomb"), QStringLiteral("ShowOscilloscopeWindowGomb"),
        QStringLiteral("VMT_LekerGomb"), QStringLiteral("VMT_ElkuldGomb"), QStringLiteral("VMT_DelAllGomb"),
        // "Special"
        QStringLiteral("SearchProbeLengthAutoGomb"), QStringLiteral("AutoProbeLengthSaveGomb"),
        QStringLiteral("ClearUserPasswordGomb"), QStringLiteral("SetUserPasswordGomb"),
        QStringLiteral("ResetSelectedParametersGomb"), QStringLiteral("ModifyServiceSettingsGomb"),
        // The Advanced pages' reads and writes
        QStringLiteral("WriteDeviceIDGomb"), QStringLiteral("ReadDevFinalAssemblyNumberGomb"),
        QStringLiteral("WriteDevFinalAssemblyNumberGomb"), QStringLiteral("WritePollingAddressGomb"),
        QStringLiteral("ReadTagAndDescriptorGomb"), QStringLiteral("WriteTagAndDescriptorGomb"),
        QStringLiteral("ReadMessageGomb"), QStringLiteral("WriteMessageGomb"), QStringLiteral("ReadDevLongTagGomb"),
        QStringLiteral("WriteDevLongTagGomb"), QStringLiteral("ReadSensorInfoGomb"), QStringLiteral("ReadOutputGomb"),
        QStringLiteral("WriteRangeGomb"), QStringLiteral("PVRangeSetSpanGomb"), QStringLiteral("PVRangeSetZeroGomb"),
        QStringLiteral("WriteDampingGomb"), QStringLiteral("SetFixCurrentGomb"), QStringLiteral("ClearFixCurrentGomb"),
        QStringLiteral("TrimDACWriteZeroGomb"), QStringLiteral("TrimDACWriteSpanGomb")};
    // The identity's "Refresh" buttons too: its fields show the recorded identity and take no typing, and there
    // is no device to read it from.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (deviceActions.contains(button->objectName()))
            button->setEnabled(false);
    // A viewer of a file changes nothing of it: every field of the pages shows what was recorded and takes no
    // edit (a unit chosen would only relabel the recorded numbers, which the other views draw in their unit).
    std::vector<QWidget*> pages;
    // The casts give the list one common type. A holder that does not exist is left out, as the
    // loops below call into each one.
    for (QWidget* holder : {static_cast<QWidget*>(PageControl()), static_cast<QWidget*>(LinkedPageControl()),
                            static_cast<QWidget*>(DevIDAndInfo_Frm())})
        if (holder)
            pages.push_back(holder);
    for (QWidget* holder : pages) {
        // The search goes through all levels, so it also reaches the line edits inside spin boxes
        // and editable lists.
        for (QLineEdit* edit : holder->findChildren<QLineEdit*>())
            edit->setReadOnly(true);
        // Making only the inner line edit read-only would leave the arrows of a spin box working,
        // so the box itself is set as well.
        for (QAbstractSpinBox* edit : holder->findChildren<QAbstractSpinBox*>())
            edit->setReadOnly(true);
        // A combo box has no read-only state, so it is disabled instead.
        for (QComboBox* list : holder->findChildren<QComboBox*>())
            list->setEnabled(false);
        // Only check boxes, radio buttons and other checkable buttons are disabled here; plain
        // push buttons are left to the list of names above.
        for (QAbstractButton* box : holder->findChildren<QAbstractButton*>())
            if (box->isCheckable())
                box->setEnabled(false);
    }
}

void TRecordingVQelTM450PrgWForm::ShowRecordedOutputAndSensorFields()
{
    // A recording holds the device's parameters, not its answers to the universal commands. The range and the
    // damping are parameters of the TM450 (the 4 mA and 20 mA values, P16 and P17, and P18), so the "Output
    // and PV" page shows them as the Basic pages do, in the unit those give them; the codes and the sensor's
    // limits a recording does not hold read "-".
    TParameterItems* items = ParameterHolder() ? ParameterHolder()->Parameters() : nullptr;
    // Puts one recorded parameter into the spin box of the given name. If either the box or the
    // parameter is missing, nothing changes.
    const auto show = [this, items](const char* aName, Integer aNumber) {
        auto* edit = findChild<TMyDoubleSpinBox*>(QString::fromLatin1(aName));
        TParameterItem* item = items ? items->GetItemByPID(aNumber) : nullptr;
        if (!edit || !item)
            return;
        // Keeps the box from reporting the new value as if the user had typed it. It holds to the
        // end of the function and so covers ShowNoValue too.
        const QSignalBlocker quiet(edit);
        edit->setValue(double(item->Value()));
        // Comes after setValue, so that the display without a number is what remains.
        if (item->ValueNotRead())
            edit->ShowNoValue();
    };
    show("LowerRangeValueSPE", 16);
    show("UpperRangeValueSPE", 17);
    show("DampingSPE", 18);
    // The unit is read from the label on the Basic page, so that page has to be refreshed before
    // this method runs. If the label is not found, the three unit labels are emptied.
    const QLabel* basicUnit = findChild<QLabel*>(QStringLiteral("OutputValueFor20mA_UnitLabel"));
    const QString unit = basicUnit ? basicUnit->text() : QString();
    for (const char* name : {"PVRangeUnitText", "UpperRangeUnitLabel", "LowerRangeUnitLabel"})
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(unit);
    for (const char* name : {"AlarmSelectCodeText", "TransferFunctionCodeText", "WriteProtectCodeText",
                             "PrivateLabelCodeText", "SensorSerialNumberText", "SensorLimitsUnitText",
                             "UpperSensorLimitText", "LowerSensorLimitText", "MinimumSpanText"})
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(QStringLiteral("-"));
    // Nor the final assembly number, which the device gives only when asked for it: no number rather than 0.
    if (auto* number = findChild<QSpinBox*>(QStringLiteral("DeviceFinalAssemblyNumberSPE"))) {
        const QSignalBlocker quiet(number);
        // A spin box shows its special text exactly when its value is the minimum, so the two
        // lines work only together.
        number->setSpecialValueText(QStringLiteral("-"));
        number->setValue(number->minimum());
    }
}

void TRecordingVQelTM450PrgWForm::UpdateDeviceAllFields()
{
    // The base's refresh is followed by the pages that have update methods of their own, and then
    // by the steps that adapt the result to a recording.
    THARTQelTM450PrgWForm::UpdateDeviceAllFields();
    UpdateCustomerParamters();
    // The limits of these loops are inclusive: this one makes four calls, for pairs 0 to 3.
    for (Byte pair = 0; pair <= 3; ++pair)
        UpdateCustomerParamtersPairs(pair);
    for (Byte field = 0; field <= 5; ++field)
        UpdateIdentificationFields(field);
    UpdateNonFloatServiceItemsFields();
    for (Byte pair = 0; pair <= 4; ++pair)
        UpdateFactoryPairs(pair);
    UpdateDynamicMagnitudesGainsFields();
    UpdateTransVarInfoCMD054();
    // Comes after the updates above, so that they cannot put numbers back into fields marked as
    // not read.
    ShowFieldsNotRead();
    // Needs the Basic page already filled, as it copies the unit from there.
    ShowRecordedOutputAndSensorFields();
    // The refresh above sets the write-protection and probe-length buttons as a device would have them.
    DisableDeviceActions();
}

void TRecordingVQelTM450PrgWForm::AddParametersNotRecorded(TParameterHolder* aParameterHolder)
{
    // The missing parameters are added to the caller's own list, not to a copy.
    TParameterItems* recorded = aParameterHolder ? aParameterHolder->Parameters() : nullptr;
    if (!recorded)
        return;
    // The built-in list is loaded at the first call and kept for later ones; the form owns it.
    if (!FDeviceParameters) {
        FDeviceParameters = Create<TParameterHolder>(this);
        LoadBuiltInParameterList(FDeviceParameters, QStringLiteral("DevQelTM450_ParameterList"));
    }
    // A recording leaves out the values the device never gave: each is one never read, as the device's list held
    // it, and the pages show it so.
    const TParameterItems* device = FDeviceParameters->Parameters();
    // Parameters are compared by number and recorded ones are left alone. If the built-in list had
    // 16, 17 and 18 and the recording 16 and 18, only 17 would be added. A second call with the
    // same holder finds them all and adds nothing.
    for (int i = 0; i < device->Count(); ++i) {
        TParameterItem* item = device->GetItem(i);
        if (recorded->GetItemByPID(item->ParameterNumberID()))
            continue;
        TParameterItem* added = recorded->AddUsed();
        // The copy comes first and the marks after it, so that the assignment cannot overwrite
        // them.
        item->AssignTo(added);
        added->MarkValueNotRead();
        added->ValueChangeOK();
    }
}

void TRecordingVQelTM450PrgWForm::ShowRecordParameters(TParameterHolder* aParameterHolder)
{
    // The list is completed before the form gets the holder, so the refresh finds an item for each
    // parameter of the built-in list.
    AddParametersNotRecorded(aParameterHolder);
    SetParameterHolder(aParameterHolder);
    UpdateDeviceAllFields();
}

// ---------------------------------------------------------------------------------------------------------

void RegisterRecordingViewerTM450Pages()
{
    TRecordingViewerPageFactory factory;
    factory.CreateMeasPage = [](TComponent* AOwner) -> TForm* { return Create<TRecordingVQelTM450MeasWForm>(AOwner); };
    factory.CreateStatusPage = [](TComponent* AOwner) -> TForm* {
        return Create<TRecordingVQelTM450DeviceStatusANDErrorForm>(AOwner);
    };
    // Unlike the other two pages, this one is owned by the TM450 driver object and needs a
    // parameter holder from the start.
    factory.CreatePrgPage = [](THART_QelTM450* AOwner, TParameterHolder* aParameterHolder) -> TForm* {
        return Create<TRecordingVQelTM450PrgWForm>(AOwner, aParameterHolder);
    };
    // The local factory is given away here and must not be used afterwards.
    RegisterRecordingViewerPages(std::move(factory));
}
