// hartsim: a small network of simulated HART devices on a pseudo-terminal, behind the simulated modem or
// the simulated Modbus gateway, so that the program can run without hardware. The first line of standard
// output is the path of the port to open (with --bluetooth-side the second line is the path of the modem's
// Bluetooth serial port); the simulator then runs until standard input closes or SIGTERM or SIGINT arrives.
// While it runs, the port is registered in the user's port registry, so that a program started before it
// offers the port at its next reading of the ports; the registration goes when the simulator ends. The
// modem's registration says which USB modem the port stands for (the maker's USB/Bluetooth modem with loop
// power), so that the program offers it as that modem, with the modem's own settings dialogs.
// A line per device on standard error tells what sits on the network. The devices' measured values move
// with the time, unless --fixed-values holds them. A test of the program that runs the tool names a local
// socket with --advice-socket, on which the tool tells it how long the program's waits for its devices may last
// (sim/WaitAdviceChannel.h).
#include "platform/Exceptions.h"
#include "platform/PortSources.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/VDR120Gateway.h"
#include "sim/WaitAdviceChannel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

int Fail(const QString& Text)
{
    std::fprintf(stderr, "hartsim: %s\n", qPrintable(Text));
    return 1;
}

bool ReadInt(const QString& Text, int& Value)
{
    bool ok = false;
    Value = Text.toInt(&ok);
    return ok;
}

// "family@address,..." or "none" to devices; each gets its own device id. False with a message for a bad list.
bool ReadDevices(const QString& Text, std::vector<std::unique_ptr<TSimHartDevice>>& Devices, QString& Error)
{
    if (Text.trimmed() == QLatin1String("none"))
        return true;
    const QStringList entries = Text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (entries.isEmpty()) {
        Error = QStringLiteral("--devices takes a list such as tm450@0,y320@1, or none");
        return false;
    }
    for (const QString& entry : entries) {
        const QStringList parts = entry.trimmed().split(QLatin1Char('@'));
        int address = -1;
        if (parts.size() != 2 || !ReadInt(parts[1], address) || address < 0 || address > 63) {
            Error = QStringLiteral("--devices: \"%1\" is not family@address (address 0 to 63)").arg(entry);
            return false;
        }
        const Cardinal id = 0x100001 + static_cast<Cardinal>(Devices.size());
        std::unique_ptr<TSimHartDevice> device = CreateSimHartDevice(parts[0], static_cast<Byte>(address), id);
        if (!device) {
            Error = QStringLiteral("--devices: unknown family \"%1\" (known: %2)")
                        .arg(parts[0], SimHartFamilyNames().join(QStringLiteral(", ")));
            return false;
        }
        if (address > device->MaxPollingAddress()) {
            Error = QStringLiteral("--devices: \"%1\": a HART %2 device takes polling addresses 0 to %3")
                        .arg(entry.trimmed())
                        .arg(device->Identity().HartRevision)
                        .arg(device->MaxPollingAddress());
            return false;
        }
        Devices.push_back(std::move(device));
    }
    return true;
}

QString Describe(const QString& Name, const TSimHartDevice& Device)
{
    const SimHart::TLongAddress address = Device.LongAddress();
    QStringList bytes;
    for (int i = 0; i < 5; ++i)
        bytes << QStringLiteral("%1").arg(i == 0 ? address[i] & 0x3F : address[i], 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("%1 at polling address %2, HART %3, manufacturer %4, device type %5, long address %6")
        .arg(Name)
        .arg(Device.PollingAddress())
        .arg(Device.Identity().HartRevision)
        .arg(Device.Identity().Manufacturer)
        .arg(Device.Identity().DeviceType)
        .arg(bytes.join(QLatin1Char(' ')));
}

// The USB device the modem's port stands for: an FTDI 232R whose product string names the maker's
// USB/Bluetooth modem with loop power, as the modem's own chip is programmed.
TPortInfo SimulatedModemUsbDevice()
{
    TPortInfo usb;
    usb.HasUsbDevice = true;
    usb.VendorID = 0x0403;
    usb.ProductID = 0x6001;
    usb.BcdDevice = 0x0600;
    usb.Description = QStringLiteral("MUT847-2 (simulated)");
    usb.SerialNumber = QStringLiteral("SIM%1").arg(QCoreApplication::applicationPid());
    usb.Manufacturer = QStringLiteral("hartsim");
    return usb;
}

// The remote device behind the modem's Bluetooth serial port: the modem's Bluetooth module, whose name
// begins as the maker's modules do.
TPortInfo SimulatedModemBluetoothPort()
{
    TPortInfo bluetooth;
    bluetooth.Kind = pkBluetooth;
    const qint64 pid = QCoreApplication::applicationPid();
    bluetooth.BluetoothAddress = QStringLiteral("00:0A:E4:%1:%2:%3")
                                     .arg((pid >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                                     .arg((pid >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                                     .arg(pid & 0xFF, 2, 16, QLatin1Char('0'))
                                     .toUpper();
    bluetooth.BluetoothName = QStringLiteral("MUT847-BT HARTSIM");
    return bluetooth;
}

} // namespace

int main(int argc, char** argv)
{
    // The signals that end the simulator are taken through a descriptor, in the main loop; blocked before any
    // thread starts, so that no thread gets them instead.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    const int signalFd = signalfd(-1, &endSignals, SFD_CLOEXEC);
    if (signalFd < 0)
        return Fail(QStringLiteral("signalfd failed"));

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hartsim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated HART devices behind a simulated modem or Modbus gateway on a pseudo-terminal. Prints the port "
        "path on the first line, then runs until standard input closes or SIGTERM or SIGINT arrives. While it "
        "runs the port is registered in the port registry (the folder TAROX_PORT_REGISTRY names, else "
        "tarox-ports in $XDG_RUNTIME_DIR, else tarox-ports-<user id> in the temporary folder), so that a "
        "running program offers it from its next port-list refresh on.\n"
        "Without options: the modem with a TM450 (HART 5) at polling address 0 and a Y320 (HART 7) at 1, their "
        "level rising and falling over a few minutes."));
    parser.addHelpOption();
    const QCommandLineOption airTime(
        QStringLiteral("air-time"),
        QStringLiteral("Air time of each byte, request and reply: a baud rate, \"line\" for the rate the program "
                       "sets, or 0 for none."),
        QStringLiteral("baud"), QStringLiteral("0"));
    const QCommandLineOption replyDelay(QStringLiteral("reply-delay"),
                                        QStringLiteral("Milliseconds from the end of a request to its reply."),
                                        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption firmware(
        QStringLiteral("firmware"),
        QStringLiteral("Modem firmware version, major * 10 + minor: from 71 on the modem has a Bluetooth LE module, "
                       "before it a classic one. 73 by default, 62 with --bluetooth-side."),
        QStringLiteral("version"), QStringLiteral("73"));
    const QCommandLineOption bluetooth(QStringLiteral("bluetooth-serial"),
                                       QStringLiteral("The modem listens on its Bluetooth serial channel."));
    const QCommandLineOption bluetoothSide(
        QStringLiteral("bluetooth-side"),
        QStringLiteral("The modem's Bluetooth serial port on a second pseudo-terminal, whose path is printed on "
                       "the second line: the modem takes commands and HART traffic on the side of the channel it "
                       "listens on, and greets on the Bluetooth side when asked to find it. The Bluetooth side is "
                       "registered as the modem's Bluetooth serial port."));
    const QCommandLineOption devices(
        QStringLiteral("devices"),
        QStringLiteral("The HART devices: family@address entries separated by commas (families: %1; addresses "
                       "0 to 15 for the HART 5 devices tm450, ln330, lp330, y310 and hart5, 0 to 63 for the "
                       "others), or none. Device ids count up from 100001 hex in the order given. The ln330, "
                       "lp330 and y310 also answer the maker's own commands; foreign is a device of another "
                       "manufacturer (HART 6); hart5 and hart7 are plain devices of no family.")
            .arg(SimHartFamilyNames().join(QStringLiteral(", "))),
        QStringLiteral("list"), QStringLiteral("tm450@0,y320@1"));
    const QCommandLineOption carrier(
        QStringLiteral("carrier"),
        QStringLiteral("What the program talks to: modem (the MUT847 modem, HART frames and modem commands), "
                       "gateway (the VDR120 Modbus RTU gateway, HART frames in function 65; the program's transport "
                       "speaks it, but the program sets up no network through it) or line (the devices on the line "
                       "with nothing between)."),
        QStringLiteral("kind"), QStringLiteral("modem"));
    const QCommandLineOption gatewayAddress(QStringLiteral("gateway-address"),
                                            QStringLiteral("Modbus address of the gateway, 1 to 247."),
                                            QStringLiteral("address"), QStringLiteral("1"));
    const QCommandLineOption plainPort(
        QStringLiteral("plain-port"),
        QStringLiteral("Register the modem's port as a plain port: without it the registration says the port is "
                       "the maker's USB modem MUT847-2 (FTDI 0403:6001), so that the program offers the modem's own "
                       "settings for it. The gateway and the line are always plain ports."));
    const QCommandLineOption keepRunning(QStringLiteral("keep-running"),
                                         QStringLiteral("Ignore standard input; run until SIGTERM or SIGINT."));
    const QCommandLineOption fixedValues(
        QStringLiteral("fixed-values"),
        QStringLiteral("Hold every measured value where it starts. Without it each device's level rises and "
                       "falls between 1 and 4 m over four minutes with a little noise; distance, volume, "
                       "temperature, percent of range and loop current follow it (only the device at polling "
                       "address 0 drives the current; the others stay at 4 mA, as in multidrop)."));
    const QCommandLineOption adviceSocket(
        QStringLiteral("advice-socket"),
        QStringLiteral("For a test of the program that runs the simulator: listen on this local socket for the "
                       "test's notes of its traffic on the simulator's ports, and answer how long a wait of the "
                       "program for the simulated devices may last, so that the test's answer does not depend on "
                       "how quickly this process gets the processor."),
        QStringLiteral("path"));
    const QCommandLineOption cutAfter(
        QStringLiteral("cut-after"),
        QStringLiteral("Each device takes and answers its first N requests, then none, as if its line were cut there: "
                       "a request after them is neither done nor answered. For trying by hand what a write cut off "
                       "part way leaves."),
        QStringLiteral("N"));
    parser.addOptions({devices, carrier, gatewayAddress, airTime, replyDelay, firmware, bluetooth, bluetoothSide,
                       plainPort, keepRunning, fixedValues, adviceSocket, cutAfter});
    parser.process(app);

    int baud = 0;
    if (parser.value(airTime) == QLatin1String("line"))
        baud = TPtyHost::LineBaud;
    else if (!ReadInt(parser.value(airTime), baud) || baud < 0)
        return Fail(QStringLiteral("--air-time takes a baud rate, \"line\" or 0"));
    int delay = 0;
    if (!ReadInt(parser.value(replyDelay), delay) || delay < 0)
        return Fail(QStringLiteral("--reply-delay takes milliseconds"));
    int cut = -1;
    if (parser.isSet(cutAfter) && (!ReadInt(parser.value(cutAfter), cut) || cut < 0))
        return Fail(QStringLiteral("--cut-after takes a number of requests"));
    int version = 0;
    if (!ReadInt(parser.value(firmware), version) || version < 0 || version > 255)
        return Fail(QStringLiteral("--firmware takes a number from 0 to 255"));
    // A Bluetooth serial port is what a classic module offers the computer.
    if (parser.isSet(bluetoothSide) && !parser.isSet(firmware))
        version = 62;

    const QString kind = parser.value(carrier);
    if (kind != QLatin1String("modem") && kind != QLatin1String("gateway") && kind != QLatin1String("line"))
        return Fail(QStringLiteral("--carrier takes modem, gateway or line"));
    int modbusAddress = 0;
    if (!ReadInt(parser.value(gatewayAddress), modbusAddress) || modbusAddress < 1 || modbusAddress > 247)
        return Fail(QStringLiteral("--gateway-address takes a number from 1 to 247"));
    const bool twoSides = parser.isSet(bluetoothSide);
    if (twoSides && kind != QLatin1String("modem"))
        return Fail(QStringLiteral("--bluetooth-side needs the modem as carrier"));
    std::vector<std::unique_ptr<TSimHartDevice>> hartDevices;
    QString error;
    if (!ReadDevices(parser.value(devices), hartDevices, error))
        return Fail(error);

    // Declared before the hosts, so that it outlives every answer the devices give.
    TSimSteadyClock clock;
    TSimHartNetwork network;
    for (const auto& device : hartDevices) {
        if (!parser.isSet(fixedValues))
            SetSimMovingLevel(*device, &clock);
        device->CutAfter(cut);
        network.Attach(device.get());
    }

    TSimMUT847Modem modem;
    modem.SetFirmwareVersion(version);
    // The additional name of the modem's Bluetooth module, which the modem's settings dialog reads and shows.
    modem.SetModuleName(QStringLiteral("HARTSIM"));
    if (parser.isSet(bluetooth)) {
        modem.SetConfig(modem.Config() | 0x04);
        modem.SetChannel(TSimMUT847Modem::chBluetoothSerial);
    }
    modem.AttachHartModel(&network);
    TSimVDR120Gateway gateway;
    gateway.SetAddress(static_cast<Byte>(modbusAddress));
    gateway.AttachHartModel(&network);

    // The modem's Bluetooth side on a pseudo-terminal of its own.
    std::unique_ptr<TSimMUT847ModemSides> sides;
    std::unique_ptr<TPtyHost> bluetoothHost;
    if (twoSides) {
        sides = std::make_unique<TSimMUT847ModemSides>(modem);
        bluetoothHost = std::make_unique<TPtyHost>(sides->BluetoothSide());
        sides->SetBluetoothHost(bluetoothHost.get());
    }

    TSimModel* model = &modem;
    if (kind == QLatin1String("gateway"))
        model = &gateway;
    else if (kind == QLatin1String("line"))
        model = &network;
    else if (twoSides)
        model = sides->UsbSide();

    TPtyHost host(model);
    for (TPtyHost* h : {&host, bluetoothHost.get()}) {
        if (!h)
            continue;
        h->SetAirTimeBaud(baud);
        h->SetReplyDelayMs(delay);
    }
    // Ready before the path is printed: whoever reads the path can connect.
    std::unique_ptr<TWaitAdviceServer> advice;
    try {
        host.Start();
        if (bluetoothHost)
            bluetoothHost->Start();
        if (parser.isSet(adviceSocket)) {
            QStringList paths = {host.SlavePath()};
            if (bluetoothHost)
                paths << bluetoothHost->SlavePath();
            advice = std::make_unique<TWaitAdviceServer>(parser.value(adviceSocket), paths);
        }
    } catch (const Exception& e) {
        return Fail(e.Message());
    }
    // Registered before the path is printed: whoever reads the path finds the registration made.
    TPortInfo simulated;
    if (kind == QLatin1String("modem") && !parser.isSet(plainPort))
        simulated = SimulatedModemUsbDevice();
    const QString registration = RegisterPort(PortRegistryFolder(), host.SlavePath(), simulated);
    // The Bluetooth side is registered as the modem's Bluetooth serial port, so that the program pairs it with
    // the modem's USB port.
    const QString bluetoothRegistration =
        bluetoothHost ? RegisterPort(PortRegistryFolder(), bluetoothHost->SlavePath(), SimulatedModemBluetoothPort())
                      : QString();
    std::printf("%s\n", qPrintable(host.SlavePath()));
    if (bluetoothHost)
        std::printf("%s\n", qPrintable(bluetoothHost->SlavePath()));
    std::fflush(stdout);
    const QStringList entries = parser.value(devices).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (std::size_t i = 0; i < hartDevices.size(); ++i)
        std::fprintf(stderr, "hartsim: %s\n",
                     qPrintable(Describe(entries[static_cast<int>(i)].section(QLatin1Char('@'), 0, 0).trimmed(),
                                         *hartDevices[i])));
    std::fflush(stderr);

    const bool watchInput = !parser.isSet(keepRunning);
    for (;;) {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (::poll(fds, watchInput ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents & POLLIN)
            break;
        if (watchInput && (fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) {
            char buffer[256];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    UnregisterPort(registration);
    UnregisterPort(bluetoothRegistration);
    advice.reset();
    host.Stop();
    if (bluetoothHost)
        bluetoothHost->Stop();
    ::close(signalFd);
    return 0;
}
