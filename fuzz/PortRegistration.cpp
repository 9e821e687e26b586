// The port registrations a simulator leaves in the registry folder: any bytes are passed over or read
// without harm. A registration whose path is a terminal yields exactly that one port, whatever its other
// lines say, and the USB texts it carries stay within what a USB string descriptor can hold.
#include "FuzzSupport.h"
#include "platform/PortSources.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz::ScratchDir() + QStringLiteral("/ports");
    QDir(folder).removeRecursively();
    mkdir(QFile::encodeName(folder).constData(), 0700);
    const QString prefix = folder + QLatin1Char('/') + QString::number(getpid());
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto write = [](const QString& name, const QByteArray& content) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    };
    // As it stands, the first line the path; and behind the path of a terminal every registration has.
    write(prefix + QStringLiteral("-1.port"), bytes);
    write(prefix + QStringLiteral("-2.port"), QByteArray("/dev/null\n") + bytes);

    const QList<TPortInfo> ports = RegisteredPortInfos(folder);
    fuzz::Check(ports.size() >= 1 && ports.size() <= 2, "one or two registrations are read");
    int terminals = 0;
    for (const TPortInfo& port : ports) {
        fuzz::Check(port.DevicePath.startsWith(QLatin1Char('/')), "a registered port has a full path");
        terminals += port.DevicePath == QLatin1String("/dev/null") ? 1 : 0;
        fuzz::Check(port.Description.size() <= 126 && port.SerialNumber.size() <= 126
                        && port.Manufacturer.size() <= 126 && port.BluetoothName.size() <= 126,
                    "the USB and Bluetooth texts keep their bound");
    }
    fuzz::Check(terminals >= 1, "the registration of a terminal is read");
    fuzz::Check(RegisteredPorts(folder).size() == ports.size(), "both readers see the same registrations");
    return 0;
}
