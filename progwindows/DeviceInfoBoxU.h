// A read-only box with a device's name, manufacturer, serial number, date, hardware and software version
// and picture.
#pragma once

#include "platform/Types.h"
#include "platform/ui/Forms.h"

#include <QPixmap>
#include <memory>

namespace Ui {
class TDeviceInfoBox;
}

class TDeviceInfoBox : public TFrame
{
    Q_OBJECT

public:
    explicit TDeviceInfoBox(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TDeviceInfoBox() override;

    QString DeviceName() const { return FDeviceName; }
    void SetDeviceName(const QString& Value);
    QString DeviceFactoryName() const { return FDeviceManufactory; }
    void SetDeviceFactoryName(const QString& Value);
    QString DeviceSerialNumber() const { return FDeviceSerialNum; }
    void SetDeviceSerialNumber(const QString& Value);
    // The date's text as shown; writing it changes only the text, not the stored date.
    QString DeviceDate() const;
    void SetDeviceDate(const QString& Value);
    QString DeviceHW_Version() const { return FDeviceHWVerzio; }
    void SetDeviceHW_Version(const QString& Value);
    QString DeviceSW_Version() const { return FDeviceSWFWVerzio; }
    void SetDeviceSW_Version(const QString& Value);
    // The stored date; setting it shows it as a short date, or an empty text when it cannot be rendered.
    TDateTime GetDeviceDate() const { return FDeviceDate; }
    void SetDeviceDate(TDateTime Value);
    QPixmap DevicePicture() const { return FPicture; }
    void SetDevicePicture(const QPixmap& Value);

private:
    void ShowPicture();

    std::unique_ptr<Ui::TDeviceInfoBox> ui;
    QString FDeviceName;
    QString FDeviceSerialNum;
    QString FDeviceManufactory;
    QString FDeviceHWVerzio;
    QString FDeviceSWFWVerzio;
    TDateTime FDeviceDate = 0;
    QPixmap FPicture;
};
