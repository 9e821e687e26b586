/*
 * Displays a device's name, maker, serial number, versions, date and picture. The text setters put
 * their value straight on a label, and the picture is kept at its original size and scaled for
 * display. The date can come as ready text or as a TDateTime, which is turned into text only
 * within the calendar's range.
 */
#include "progwindows/DeviceInfoBoxU.h"

#include "ui_DeviceInfoBoxU.h"

#include "platform/SysUtils.h"

#include <cmath>

namespace {

// Beyond these the date has no calendar text (years 1 to 9999).
constexpr TDateTime MinRenderableDate = -693593.0;
// This limit is exclusive: 2958465.75, during the last day of year 9999, still passes.
constexpr TDateTime MaxRenderableDate = 2958466.0;

} // namespace

TDeviceInfoBox::TDeviceInfoBox(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent), ui(std::make_unique<Ui::TDeviceInfoBox>())
{
    ui->setupUi(this);
}

TDeviceInfoBox::~TDeviceInfoBox() = default;

void TDeviceInfoBox::SetDeviceName(const QString& Value)
{
    FDeviceName = Value;
    ui->DeviceName_StaticText->setText(Value);
}
void TDeviceInfoBox::SetDeviceFactoryName(const QString& Value)
{
    FDeviceManufactory = Value;
    ui->Devicemanufacturer_StaticText->setText(Value);
}
void TDeviceInfoBox::SetDeviceSerialNumber(const QString& Value)
{
    FDeviceSerialNum = Value;
    ui->DeviceSerialNumber_StaticText->setText(Value);
}
QString TDeviceInfoBox::DeviceDate() const
{
    // The label holds the date text, so this returns what either SetDeviceDate overload wrote
    // last.
    return ui->DeviceDate_StaticText->text();
}
void TDeviceInfoBox::SetDeviceDate(const QString& Value)
{
    ui->DeviceDate_StaticText->setText(Value);
}
void TDeviceInfoBox::SetDeviceHW_Version(const QString& Value)
{
    FDeviceHWVerzio = Value;
    ui->DeviceHWVer_StaticText->setText(Value);
}
void TDeviceInfoBox::SetDeviceSW_Version(const QString& Value)
{
    FDeviceSWFWVerzio = Value;
    ui->DeviceSWFWVer_StaticText->setText(Value);
}

void TDeviceInfoBox::SetDeviceDate(TDateTime Value)
{
    FDeviceDate = Value;
    // NaN, infinities and days outside the limits leave the label empty, while FDeviceDate keeps
    // the value as given.
    const bool renderable = std::isfinite(Value) && Value >= MinRenderableDate && Value < MaxRenderableDate;
    ui->DeviceDate_StaticText->setText(renderable ? DateToStr(Value) : QString());
}

void TDeviceInfoBox::SetDevicePicture(const QPixmap& Value)
{
    // Copies of a QPixmap share one cache key, so setting the same picture again skips the smooth
    // scaling.
    if (Value.cacheKey() == FPicture.cacheKey())
        return;
    FPicture = Value;
    ShowPicture();
}

void TDeviceInfoBox::ShowPicture()
{
    if (FPicture.isNull()) {
        ui->DeviceImage->clear();
        return;
    }
    // Scaling starts from the stored original, so quality is not lost by repetition. The
    // proportions are kept: a 200 by 100 picture in a 100 by 100 area becomes 100 by 50.
    ui->DeviceImage->setPixmap(
        FPicture.scaled(ui->DeviceImage->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
