/*
 * Keeps the module's tag and firmware version, calls Changed() only when a value really differs,
 * and renders the version as text.
 */
#include "transport/DeviceInfoVDR120.h"

#include "platform/SysUtils.h"

void TDeviceInfo_VDR120::SetDeviceTag(const QString& Value)
{
    if (Value == FDeviceTag)
        return;
    FDeviceTag = Value;
    Changed();
}

void TDeviceInfo_VDR120::SetSW_Version(Cardinal Value)
{
    if (Value == FSW_Version)
        return;
    FSW_Version = Value;
    Changed();
}

QString TDeviceInfo_VDR120::SW_VersionInStr() const
{
    if (FSW_Version == UnknownSWVersion)
        return QString();
    // One byte per field, so 0x010203 gives "01.02.03"; bits above the low 24 are not shown.
    return Format(QStringLiteral("%0.2d.%0.2d.%0.2d"),
                  {int((FSW_Version >> 16) & 0xFF), int((FSW_Version >> 8) & 0xFF), int(FSW_Version & 0xFF)});
}
