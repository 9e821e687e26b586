// What the transport learns about the Modbus gateway module, and the small settings-holder base it stands on.
#pragma once

#include "foundation/BasePropertyHolderObj.h"

#include <QString>

// Record of a TBasePropertyHolder: OnChanged, OnBeginUpdate and OnEndUpdate are the handlers it hears, each
// called with the holder as sender. The subscriber creates, registers and frees it.
class TBasePropetyHolderEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

// A settings holder with the usual update bracket: a change outside a bracket reaches the registered
// records in registration order and then OnChanged; inside a bracket the outermost EndUpdate reports it once,
// before OnEndUpdate.
class TBasePropertyHolder : public TCustomPropertyHolder
{
public:
    using TCustomPropertyHolder::TCustomPropertyHolder;

    // Registering twice keeps one entry; unregistering an unknown record does nothing.
    void RegisterEventLink(TBasePropetyHolderEventLink* aEventLink)
    {
        TCustomPropertyHolder::RegisterEventLink(aEventLink);
    }
    void UnregisterEventLink(TBasePropetyHolderEventLink* aEventLink)
    {
        TCustomPropertyHolder::UnRegisterEventLink(aEventLink);
    }
};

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
