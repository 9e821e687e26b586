// A simulator's pseudo-terminal offered as the system offers a USB serial adapter: the fake sysfs lists
// "ttyUSB0" with the USB device above it, and the device folder holds "ttyUSB0", a link to the terminal. The
// program then knows the port by its system name, as it knows a port chosen from the port list, and opens the
// simulator through it. Pulling the adapter out takes both away; plugging it in again brings both back, the
// name on the terminal the simulator has now.
#pragma once

#include "platform/ComPort.h"
#include "platform/PortIdentity.h"
#include "support/FakeSysfsTree.h"

#include <QDir>
#include <QFile>
#include <QString>

// How a test names the simulator's port: by a path (a link to the terminal, as the simulator registers it),
// or by the system's name of a USB serial adapter (TSystemNamedPort).
enum TPortNaming { pnPath, pnSystemName };

inline const char* PortNamingName(TPortNaming Naming)
{
    return Naming == pnSystemName ? "BySystemName" : "ByPath";
}

class TSystemNamedPort
{
public:
    // A USB serial adapter of no modem maker.
    static TFakeSysfsTree::TUsbDevice PlainAdapter()
    {
        TFakeSysfsTree::TUsbDevice adapter;
        adapter.Product = QStringLiteral("USB <-> Serial");
        adapter.Manufacturer = QStringLiteral("FTDI");
        return adapter;
    }
    // The maker's USB/Bluetooth modem with loop power, whose settings the program reads and sends itself.
    static TFakeSysfsTree::TUsbDevice MakersModem()
    {
        TFakeSysfsTree::TUsbDevice modem;
        modem.Product = QStringLiteral("MUT847-2 (simulated)");
        modem.SerialNumber = QStringLiteral("SIM0001");
        modem.Manufacturer = QStringLiteral("hartsim");
        return modem;
    }

    // The sysfs tree and the device folder are made in Folder, as "sys" and "dev"; a second adapter in the same
    // folder takes another name.
    explicit TSystemNamedPort(const QString& Folder, TFakeSysfsTree::TUsbDevice Adapter = PlainAdapter(),
                              QString PortName = QStringLiteral("ttyUSB0"))
        : FTree(MadeFolder(Folder + QStringLiteral("/sys"))), FDevices(MadeFolder(Folder + QStringLiteral("/dev"))),
          FDeviceFolder(FDevices), FSysRoot(FTree.Root()), FAdapter(std::move(Adapter)), FName(std::move(PortName))
    {
    }

    const QString& Name() const { return FName; }
    const QString& SysRoot() const { return FTree.Root(); }
    // Where the name leads: the link to the terminal.
    QString DevicePath() const { return FDevices + QLatin1Char('/') + Name(); }

    // The adapter is plugged in, its port leading to Terminal.
    bool Plug(const QString& Terminal) { return Plug(Terminal, FAdapter); }
    // Another adapter takes the port's name (its number given again), its port leading to Terminal.
    bool Plug(const QString& Terminal, const TFakeSysfsTree::TUsbDevice& Adapter)
    {
        QFile::remove(DevicePath());
        if (!QFile::link(Terminal, DevicePath()))
            return false;
        FTree.RemovePort(Name());
        FTree.AddUsbSerialPort(Name(), Adapter);
        return true;
    }
    // The adapter is pulled out: the system lists the port no more, and its device file is gone.
    void Pull()
    {
        FTree.RemovePort(Name());
        QFile::remove(DevicePath());
    }

private:
    static QString MadeFolder(const QString& Path)
    {
        QDir().mkpath(Path);
        return Path;
    }

    TFakeSysfsTree FTree;
    QString FDevices;
    TScopedDeviceFolder FDeviceFolder;
    // A network reads its port's identity from the same tree.
    TScopedSysfsRoot FSysRoot;
    TFakeSysfsTree::TUsbDevice FAdapter;
    QString FName;
};
