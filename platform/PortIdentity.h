// Which device stands behind a port name. Port numbers are given again: the ttyUSB0 of an adapter plugged in
// after a modem left is another device under the old name. A USB device is known by its identity (vendor,
// product and serial number, as the stable link under /dev/serial/by-id names it); any other port by the device
// file its name leads to.
#pragma once

#include "platform/Types.h"

#include <QString>

struct TPortInfo;

struct TPortIdentity
{
    // The name leads to a device file now.
    bool Exists = false;
    // That file with every link resolved ("/dev/ttyUSB0" for a by-id link); empty when it does not exist.
    QString CanonicalDevice;
    // The port belongs to a USB device, whose identity follows.
    bool HasUsbDevice = false;
    Word VendorID = 0;
    Word ProductID = 0;
    QString SerialNumber;
    // The USB socket the device is in ("1-1.2"): the only difference between two adapters of one kind without
    // serial numbers.
    QString UsbLocation;
    // The file name of the stable link under <dev>/serial/by-id that leads to the device, empty when none does
    // ("usb-FTDI_MUT847-2_QM000123-if00-port0").
    QString ByIdName;
    // The name leads to a pseudo-terminal. Such a terminal lives as long as the master side of whoever made it; its
    // number is given again to the next one made, which belongs to someone else. The node's change time (ns), set
    // when the terminal was made, tells two of one number apart.
    bool PseudoTerminal = false;
    qint64 TerminalMadeNs = 0;
    // The name itself, when it is a link: its inode and change time tell a link made anew (pointed at a line brought
    // back) from one left as it was.
    bool NameIsLink = false;
    quint64 NameInode = 0;
    qint64 NameChangeNs = 0;

    // The same device read through any of its names: the name's own link is not compared.
    bool operator==(const TPortIdentity& Other) const;
};

// The root of the system's device tree that a port's identity is read from, "/sys"; SetSysfsRoot answers the one it
// replaces, and an empty one restores "/sys" (tests read a tree of their own, as they open ports in a device folder
// of their own).
QString SysfsRoot();
QString SetSysfsRoot(const QString& Root);

class TScopedSysfsRoot
{
public:
    explicit TScopedSysfsRoot(const QString& Root) : FPrevious(SetSysfsRoot(Root)) {}
    ~TScopedSysfsRoot() { SetSysfsRoot(FPrevious); }
    TScopedSysfsRoot(const TScopedSysfsRoot&) = delete;
    TScopedSysfsRoot& operator=(const TScopedSysfsRoot&) = delete;

private:
    QString FPrevious;
};

// Reads the identity of a port name ("ttyUSB0", under DevRoot) or path ("/dev/serial/by-id/...") now: the
// device file under DevRoot, its USB device under SysRoot (through the name given or the device it leads to).
TPortIdentity ReadPortIdentity(const QString& PortNameOrPath, const QString& SysRoot = QStringLiteral("/sys"),
                               const QString& DevRoot = QStringLiteral("/dev"));
// The identity of a port as a port source read it (its USB device, also a simulated one a registration names),
// with its device file and by-id link under DevRoot.
TPortIdentity PortIdentityOf(const TPortInfo& Port, const QString& DevRoot = QStringLiteral("/dev"));
// The by-id link under DevRoot that leads to CanonicalDevice; the first in name order, empty when none.
QString SerialByIdName(const QString& CanonicalDevice, const QString& DevRoot = QStringLiteral("/dev"));

// The same USB device: both have one, of the same vendor, product and serial number (without serial numbers, in
// the same socket). A USB device on one side only is another device; so is none on either side (nothing to
// compare).
bool SameUsbDevice(const TPortIdentity& Before, const TPortIdentity& Now);
// Whether a name that led to a pseudo-terminal at the first reading still leads to its line at the second: the same
// terminal, or, through a link made anew meanwhile, the one the link was pointed at. A name left as it was, whose
// terminal is gone and whose number went to another one, leads to someone else's line. Readings that are not both
// of a terminal are none of its business (true).
bool SamePseudoTerminal(const TPortIdentity& Before, const TPortIdentity& Now);

// The same device behind a port name at two readings: the same USB device when both had one; a USB device before
// and none now, or none before and one now, is another device; else the same device file (both existing).
bool SamePortDevice(const TPortIdentity& Before, const TPortIdentity& Now);
