/*
 * Builds a group of display fields and keeps them in step with one bound identification record.
 * SetDeviceInfo lets go of the old record, registers for the new one's removal, fills the fields
 * and, if the frame is to follow changes, hooks the record's OnChanged. Hook and Unhook share
 * FHooked and FPreviousOnChanged, which have to change together. Notification clears the binding
 * when the record is destroyed first, so that nothing touches it later.
 */
#include "trends/ui/RecordingDeviceInfoFrms.h"

#include "controls/MySpinEdit.h"
#include "foundation/DeviceIdentData.h"
#include "platform/DateUtils.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The short addresses a HART 5 device can have; a record of a newer device may name a higher one.
constexpr int ShortAddressMax = 15;

} // namespace

TRecordingDeviceInfoFrame::TRecordingDeviceInfoFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("RecordingDeviceInfoFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGroup = new QGroupBox(tr("Device info"), this);
    FGroup->setObjectName(QStringLiteral("DeviceInfoGroupBox"));
    layout->addWidget(FGroup);
    auto* grid = new QGridLayout(FGroup);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Each call takes the next grid row through the captured row counter, so the order of the
    // calls below is the order on screen.
    const auto field = [&](const char* Name, const QString& Caption) {
        auto* value = new QLabel(QStringLiteral("-"), FGroup);
        value->setObjectName(QString::fromLatin1(Name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(new QLabel(Caption, FGroup), row, 0);
        grid->addWidget(value, row++, 1);
        return value;
    };
    FManufacturer = field("Manufacturer", tr("Manufacturer:"));
    FType = field("Type", tr("Type:"));
    FSerialNumber = field("SerialNumber", tr("Serial Number:"));
    FTag = field("Tag", tr("Tag:"));
    FDescriptor = field("Descriptor", tr("Descriptor:"));
    FMessage = field("Message", tr("Message:"));
    FMessage->setWordWrap(true);

    FShortAddressLabel = new QLabel(tr("Short HART Address:"), FGroup);
    FShortAddressLabel->setObjectName(QStringLiteral("ShortAddressCaption"));
    FShortAddress = Create<TMySpinEdit>(this, FGroup);
    FShortAddress->setObjectName(QStringLiteral("ShortAddress"));
    FShortAddress->SetValueType(vtInteger);
    FShortAddress->SetMinValue(0);
    FShortAddress->SetMaxValue(ShortAddressMax);
    FShortAddress->SetCheckMinValue(true);
    FShortAddress->SetCheckMaxValue(true);
    // The spin edit is there to show the address, not to change it.
    FShortAddress->setEnabled(false);
    grid->addWidget(FShortAddressLabel, row, 0);
    grid->addWidget(FShortAddress, row++, 1, Qt::AlignLeft);

    // The record carries a date; the dialog does not show it.
    FDateLabel = new QLabel(tr("Date:"), FGroup);
    FDateLabel->setObjectName(QStringLiteral("DateCaption"));
    FDate = new QDateEdit(FGroup);
    FDate->setObjectName(QStringLiteral("DatePicker"));
    FDate->setEnabled(false);
    grid->addWidget(FDateLabel, row, 0);
    grid->addWidget(FDate, row++, 1, Qt::AlignLeft);
    FDateLabel->setVisible(false);
    FDate->setVisible(false);

    // Writes to the labels, the spin edit and the date field, so all of them have to exist by now.
    InitAllFields();
}

TRecordingDeviceInfoFrame::~TRecordingDeviceInfoFrame()
{
    // The installed handler captures this frame; left in a record that outlives the frame, it
    // would run on a destroyed object.
    Unhook();
    if (FDeviceInfo)
        FDeviceInfo->RemoveFreeNotification(this);
}

void TRecordingDeviceInfoFrame::SetDeviceInfo(TDeviceIdentData* Value)
{
    // A followed record has already refreshed the fields at its last change, so only an unfollowed
    // one is read again here.
    if (Value == FDeviceInfo) {
        if (FDeviceInfo && !FAutoRefreshOnChanged)
            RefreshFromDevInfoHolder();
        return;
    }
    // Has to run while FDeviceInfo still points to the old record, because the saved handler is
    // written back there.
    Unhook();
    if (FDeviceInfo)
        FDeviceInfo->RemoveFreeNotification(this);
    FDeviceInfo = Value;
    if (!FDeviceInfo)
        return;
    FDeviceInfo->FreeNotification(this);
    RefreshFromDevInfoHolder();
    if (FAutoRefreshOnChanged)
        Hook();
}

void TRecordingDeviceInfoFrame::SetVisibleManufacturerID(bool Value)
{
    if (Value == FVisibleManufacturerID)
        return;
    FVisibleManufacturerID = Value;
    RefreshIfBound();
}

void TRecordingDeviceInfoFrame::SetVisibleTypeID(bool Value)
{
    if (Value == FVisibleTypeID)
        return;
    FVisibleTypeID = Value;
    RefreshIfBound();
}

void TRecordingDeviceInfoFrame::SetAutoRefreshOnChanged(bool Value)
{
    if (Value == FAutoRefreshOnChanged)
        return;
    FAutoRefreshOnChanged = Value;
    // Without a record the flag is just remembered; SetDeviceInfo hooks the next record by it.
    if (!FDeviceInfo)
        return;
    if (Value)
        Hook();
    else
        Unhook();
}

void TRecordingDeviceInfoFrame::SetVisibleHARTShortAddress(bool Value)
{
    FVisibleHARTShortAddress = Value;
    FShortAddressLabel->setVisible(Value);
    FShortAddress->setVisible(Value);
}

void TRecordingDeviceInfoFrame::RefreshFromDevInfoHolder()
{
    if (!FDeviceInfo) {
        InitAllFields();
        return;
    }
    const TDeviceIdentData& info = *FDeviceInfo;
    // The name "Abc" with number 26 becomes "Abc (26)" when Show is set and stays "Abc" otherwise.
    const auto withNumber = [](const QString& Name, Word Number, bool Show) {
        return Show ? Name + QStringLiteral(" (") + QString::number(Number) + QLatin1Char(')') : Name;
    };
    FManufacturer->setText(withNumber(info.FactoryName(), info.FactoryID(), FVisibleManufacturerID));
    FType->setText(withNumber(info.TypeName(), info.TypeID(), FVisibleTypeID));
    FSerialNumber->setText(info.SerialNumber());
    FTag->setText(info.Tag());
    FDescriptor->setText(info.Descriptor());
    FMessage->setText(info.Messages());
    // A newer device's address above 15 is shown as it is, not cut to the HART 5 range.
    FShortAddress->SetMaxValue(std::max<int>(ShortAddressMax, info.ShortAddress()));
    // The limit is set before the value, since the spin edit checks its maximum: address 40 raises
    // the limit to 40 first, address 7 leaves it at 15.
    FShortAddress->SetValue(info.ShortAddress());
    // A record date that gives no valid QDate shows as today.
    const QDate date = DateTimeToQDateTime(info.Date()).date();
    FDate->setDate(date.isValid() ? date : QDate::currentDate());
}

void TRecordingDeviceInfoFrame::InitAllFields()
{
    for (QLabel* value : {FManufacturer, FType, FSerialNumber, FTag, FDescriptor, FMessage})
        value->setText(QStringLiteral("-"));
    // An earlier record may have raised the limit above 15; it goes back to the HART 5 range.
    FShortAddress->SetMaxValue(ShortAddressMax);
    FShortAddress->SetValue(0);
    FDate->setDate(QDate::currentDate());
}

void TRecordingDeviceInfoFrame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FDeviceInfo) {
        // The record goes with its own handler; nothing is to be given back to it.
        FHooked = false;
        FPreviousOnChanged = nullptr;
        FDeviceInfo = nullptr;
    }
}

void TRecordingDeviceInfoFrame::Hook()
{
    // Hooking twice would save the frame's own handler as the previous one, and the handler would
    // then call itself without end.
    if (FHooked || !FDeviceInfo)
        return;
    // The record has one change handler: the frame chains itself behind the one it finds and gives that
    // back when it lets go.
    FPreviousOnChanged = FDeviceInfo->OnChanged;
    // The earlier handler runs first, so the fields are read after it has done its work on the
    // record.
    FDeviceInfo->OnChanged = [this](TObject* Sender) {
        if (FPreviousOnChanged)
            FPreviousOnChanged(Sender);
        RefreshFromDevInfoHolder();
    };
    FHooked = true;
}

void TRecordingDeviceInfoFrame::Unhook()
{
    if (!FHooked)
        return;
    // This overwrites whatever handler the record holds now, so one chained in after the frame's
    // has to be taken out before.
    if (FDeviceInfo)
        FDeviceInfo->OnChanged = FPreviousOnChanged;
    FPreviousOnChanged = nullptr;
    FHooked = false;
}

void TRecordingDeviceInfoFrame::RefreshIfBound()
{
    if (FDeviceInfo)
        RefreshFromDevInfoHolder();
}
