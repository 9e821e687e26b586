// What the transport learns about the Modbus gateway module.
#pragma once

#include "transport/BasePropertyHolders.h"

#include <QString>

class TDeviceInfo_VDR120 : public TBasePropertyHolder
{
public:
    using TBasePropertyHolder::TBasePropertyHolder;

    const QString& DeviceTag() const { return FDeviceTag; }
    void SetDeviceTag(const QString& Value);
    // The module's firmware version in its three low bytes (major, minor, build); 0xFFFFFF until known.
    Cardinal SW_Version() const { return FSW_Version; }
    void SetSW_Version(Cardinal Value);
    // "major.minor.build" with two digits each; empty while the version is unknown.
    QString SW_VersionInStr() const;

    static constexpr Cardinal UnknownSWVersion = 0xFFFFFF;

private:
    QString FDeviceTag;
    Cardinal FSW_Version = UnknownSWVersion;
};
