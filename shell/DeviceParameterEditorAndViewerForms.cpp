#include "shell/DeviceParameterEditorAndViewerForms.h"

#include "controls/MyBaseComboBox.h"
#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/ParameterList_frameU.h"

#include <QPointer>
#include <QPushButton>

namespace {

constexpr Word PrivateLabelFactory = 69;
constexpr Word QelFactory = 151;
constexpr Word TypeLN330 = 3;
constexpr Word TypeLP330 = 4;
constexpr Word TypeY310 = 12;
constexpr Word TypeTM450 = 236;

// The value of the automatic model selection in the model list.
const QString AutomaticSelectionValue = QStringLiteral("-1");

} // namespace

TDeviceParameterEditorViewerForm::TDeviceParameterEditorViewerForm(TComponent* AOwner, QWidget* Parent)
    : TDeviceParameterEditorForm(AOwner, nullptr, Parent)
{
    setWindowTitle(tr("Device parameter Editor and Viewer"));
    TMyBaseComboBox* box = DeviceTypeComboBox();
    box->OnChange = [this](TObject*) {
        if (FUserSelectDeviceTypeEnabled)
            ApplyGomb()->setEnabled(true);
    };
    connect(ApplyGomb(), &QPushButton::clicked, this, [this] { ApplyGombClick(); });
    // The model's list stands for the parameters; what a file lacks is not shown as the model's default value.
    ParameterListFrame()->ValueAbsent = [this](const TParameterItem* Item) { return ValueAbsent(Item); };
    ParameterListFrame()->OnValueSetByUser = [this](TParameterItem* Item) {
        FValuesHeld.insert(Item->ParameterNumberID());
        NoteValueGivenByUser(Item);
        ParameterListFrame()->RefreshValues();
    };
}

TDeviceParameterEditorViewerForm::~TDeviceParameterEditorViewerForm() = default;

void TDeviceParameterEditorViewerForm::AfterConstruction()
{
    TDeviceParameterEditorForm::AfterConstruction();
    FUserSelectDeviceTypeEnabled = false;
    SetQuickMode(true);
    FCurrentDevice = nullptr;
    FillModelList();
    SetUserSelectDeviceTypeEnabled(false);
    SetDownloadModeEnabled(false);
    ShowLoadedDeviceType(QStringLiteral("-"), false);
}

void TDeviceParameterEditorViewerForm::BeforeDestruction()
{
    MakeDeviceCurrent(nullptr);
    TDeviceParameterEditorForm::BeforeDestruction();
}

void TDeviceParameterEditorViewerForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TDeviceParameterEditorForm::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FCurrentDevice)
        FCurrentDevice = nullptr;
}

void TDeviceParameterEditorViewerForm::FillModelList()
{
    TMyBaseComboBox* box = DeviceTypeComboBox();
    box->ClearItems();
    box->AddItem(tr("Automatic device model selection") + QLatin1Char('=') + AutomaticSelectionValue);
    // A type the table knows no name for cannot be told apart in the list: it is not offered.
    for (Word type : GetDevTypeTableIDs()) {
        const QString name = GetDevTypeStrByID(type, QelFactory);
        if (!name.isEmpty())
            box->AddItem(Format(QStringLiteral("%s=%d"), {name, Integer(type)}));
    }
    box->SetItemIndex(0);
    FAutoDeviceTypeSelection = true;
}

void TDeviceParameterEditorViewerForm::SetUserSelectDeviceTypeEnabled(bool Value)
{
    FUserSelectDeviceTypeEnabled = Value;
    DeviceTypeComboBox()->setEnabled(Value);
    ApplyGomb()->setVisible(Value);
    if (Value || FAutoDeviceTypeSelection)
        return;
    DeviceTypeComboBox()->SetItemIndex(0);
    ApplyGombClick();
}

void TDeviceParameterEditorViewerForm::ApplyGombClick()
{
    TMyBaseComboBox* box = DeviceTypeComboBox();
    const QString value = box->CaptionValue();
    if (value.isEmpty() || value == AutomaticSelectionValue) {
        FAutoDeviceTypeSelection = true;
        MakeDeviceCurrent(nullptr);
        ShowLoadedDeviceType(QStringLiteral("-"), false);
    } else {
        Integer type = 0;
        if (!TryStrToInt(value, type) || type < 0 || type > 0xFFFF)
            return;
        FAutoDeviceTypeSelection = false;
        const QString caption = box->Caption();
        TDev_HartGeneric* device = CreateDeviceObject(QelFactory, Word(type));
        MakeDeviceCurrent(device);
        // Without a device class the viewer's own identity stands for the model.
        if (!device && DeviceInfo()) {
            DeviceInfo()->SetFactoryID(QelFactory);
            DeviceInfo()->SetTypeID(Word(type));
        }
        ParameterListFrame()->SetParameterHolder(ParameterHolder());
        ShowLoadedDeviceType(caption, false);
    }
    ApplyGomb()->setEnabled(false);
}

TDev_HartGeneric* TDeviceParameterEditorViewerForm::CreateDeviceObject(Word aFactoryID, Word aTypeID)
{
    TDeviceHozzaferesForm* wait = WaitProgressForm();
    wait->SetMessageTitle(tr("Loading device type..."));
    wait->SetProgressBarState(0, false);
    wait->SetCancelAbortGombVisible(false);
    wait->FormRepozToOwnerFormPoz(this, fp_Center);
    wait->Show();
    setEnabled(false);
    const QPointer<TDeviceParameterEditorViewerForm> alive(this);
    const auto done = [&] {
        if (!alive)
            return;
        wait->Hide();
        setEnabled(true);
    };
    TDev_HartGeneric* device = nullptr;
    try {
        // The TM450 is the same model under the private-label manufacturer; the Y320's model gives none.
        if ((aFactoryID == PrivateLabelFactory || aFactoryID == QelFactory) && aTypeID == TypeTM450) {
            device = Create<TDev_HartQelTM450>(this, -1, -1);
        } else if (aFactoryID == QelFactory) {
            switch (aTypeID) {
            case TypeLN330: device = Create<TDev_HartQelLN330>(this, -1, -1); break;
            case TypeLP330: device = Create<TDev_HartQelLP330>(this, -1, -1); break;
            case TypeY310: device = Create<TDev_HartQelY310>(this, -1, -1); break;
            default: break;
            }
        }
    } catch (...) {
        done();
        throw;
    }
    done();
    // The device object stands for the model: files of that model match it.
    if (device && device->DeviceHARTEngine()) {
        TDeviceIdentData* ident = device->DeviceHARTEngine()->DeviceIdentData();
        ident->SetFactoryID(aFactoryID);
        ident->SetTypeID(aTypeID);
    }
    return device;
}

void TDeviceParameterEditorViewerForm::MakeDeviceCurrent(TDev_HartGeneric* ADevice)
{
    if (ADevice == FCurrentDevice)
        return;
    TDev_HartGeneric* old = FCurrentDevice;
    FCurrentDevice = nullptr;
    if (old) {
        if (ParameterListFrame()->ParameterHolder() == old->DeviceParameterHolder())
            ParameterListFrame()->SetParameterHolder(nullptr);
        SetDevice(nullptr);
        Free(old);
    }
    FCurrentDevice = ADevice;
    // A new model's list holds no value of a file yet.
    FValuesHeld.clear();
    SetDevice(ADevice);
}

bool TDeviceParameterEditorViewerForm::ValueAbsent(const TParameterItem* Item) const
{
    // The file's own list (a model without a device class, or values left to correct) holds only its values.
    const TParameterHolder* model = FCurrentDevice ? FCurrentDevice->DeviceParameterHolder() : nullptr;
    return Item && model && ParameterListFrame()->ParameterHolder() == model
           && FValuesHeld.count(Item->ParameterNumberID()) == 0;
}

void TDeviceParameterEditorViewerForm::ParameterFileLoadEnded()
{
    const TParameterHolder* model = FCurrentDevice ? FCurrentDevice->DeviceParameterHolder() : nullptr;
    if (!model || ParameterListFrame()->ParameterHolder() != model)
        return;
    // The loader marks every value it took from the file, and only those: the model's list shows them, and
    // the file's, not the model's defaults, stand for what the file holds.
    FValuesHeld.clear();
    const TParameterItems* items = model->Parameters();
    for (int i = 0; i < items->Count(); ++i)
        if (items->GetItem(i)->StatusIndex() == pstValidated)
            FValuesHeld.insert(items->GetItem(i)->ParameterNumberID());
    ParameterListFrame()->RefreshValues();
}

void TDeviceParameterEditorViewerForm::ShowSelectedDeviceType(TDeviceIdentData* DeviceInfo)
{
    TMyBaseComboBox* box = DeviceTypeComboBox();
    if (FAutoDeviceTypeSelection) {
        box->SetItemIndex(box->ItemCount() > 0 ? 0 : -1);
        ApplyGomb()->setEnabled(false);
        return;
    }
    int row = -1;
    if (DeviceInfo && IsKnownDevTypeID(DeviceInfo->TypeID(), DeviceInfo->FactoryID())) {
        const QString value = IntToStr(DeviceInfo->TypeID());
        for (int i = 0; i < box->ItemCount() && row < 0; ++i)
            if (box->ItemValue(i) == value)
                row = i;
    }
    box->SetItemIndex(row);
}

void TDeviceParameterEditorViewerForm::LoadedDeviceInfo(TDeviceIdentData* Loaded)
{
    if (!Loaded) {
        ShowLoadedDeviceType(QStringLiteral("-"), false);
        return;
    }
    const Word factory = Loaded->FactoryID();
    const Word type = Loaded->TypeID();
    if (IsKnownDevTypeID(type, factory))
        ShowLoadedDeviceType(GetDevTypeStrByID(type, factory), false);
    else if (IsLabelingDevTypeID(type, factory))
        // A model of the maker that the viewer has no parameter list of (the Y320 family) is still no unknown
        // device: it is named as its programming window names it, and its file's values are shown as they are.
        ShowLoadedDeviceType(GetLabelingDevTypeStrByID(type, factory), false);
    else
        ShowLoadedDeviceType(Format(tr("Unknown (%s, TypID=%d)"), {Loaded->TypeName(), Integer(type)}), true);
    if (!FAutoDeviceTypeSelection)
        return;
    const TDeviceIdentData* current = FCurrentDevice && FCurrentDevice->DeviceHARTEngine()
                                          ? FCurrentDevice->DeviceHARTEngine()->DeviceIdentData()
                                          : nullptr;
    if (current && current->FactoryID() == factory && current->TypeID() == type)
        return;
    TDev_HartGeneric* device = CreateDeviceObject(factory, type);
    if (device && device->DeviceHARTEngine())
        device->DeviceHARTEngine()->DeviceIdentData()->Assign(Loaded);
    MakeDeviceCurrent(device);
    // A model without a device class is looked at as the file has it: the viewer's own identity takes the
    // file's, so that no device-type question stands between the user and the file.
    if (!device && DeviceInfo())
        DeviceInfo()->Assign(Loaded);
}

void TDeviceParameterEditorViewerForm::LoadingDeviceInfoMatching(TDeviceIdentData* Selected, TDeviceIdentData* Loaded,
                                                                 bool& DevicesIsMatch)
{
    // The TM450 under the private-label manufacturer is the maker's own TM450.
    if (DevicesIsMatch || !Selected || !Loaded)
        return;
    if ((Selected->FactoryID() == PrivateLabelFactory || Selected->FactoryID() == QelFactory)
        && Selected->TypeID() == TypeTM450 && Loaded->TypeID() == TypeTM450)
        DevicesIsMatch = true;
}

void TDeviceParameterEditorViewerForm::ShowLoadMessage(const QString& Msg, TMsgDlgType Type)
{
    if (FHoldLoadMessages) {
        FHeldLoadMessages.emplace_back(Msg, Type);
        return;
    }
    TDeviceParameterEditorForm::ShowLoadMessage(Msg, Type);
}

void TDeviceParameterEditorViewerForm::ShowHeldLoadMessages()
{
    const QPointer<TDeviceParameterEditorViewerForm> alive(this);
    for (const auto& [msg, type] : std::exchange(FHeldLoadMessages, {})) {
        MessageDlg(msg, type, {mbOK});
        if (!alive)
            return;
    }
}

Integer TDeviceParameterEditorViewerForm::LoadFromFile(bool aDownloadModeOn, const QString& aFileName)
{
    SetLoadFileName(aFileName);
    const QPointer<TDeviceParameterEditorViewerForm> alive(this);
    const bool applied = LoadParametersFromFile();
    if (!alive)
        return 0;
    // Values taken into the model's list, or the file's values kept for the user to look at and correct.
    const TParameterHolder* loaded = ParameterSaveAndLoader()->TemporaryParameterHolder();
    return applied || (loaded && loaded->Parameters()->Count() > 0) ? 1 : 0;
}
