// The serial port takes a lock file named after the name it opens (a name under /dev without that part, each
// slash an underscore), and refuses a port whose lock a live program holds. Pseudo-terminal numbers are given
// again as soon as the last descriptor on one closes, while a program that closes its lost port, or tries to open
// it again, still holds or takes the lock on the old number's name: a test given that number next must not meet
// that lock. Every test's port comes under a name of its own, in a folder of its own.
#include "NetworkE2ESupport.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// The lock file the serial port takes while it holds Port, in the first lock folder there is.
QString SerialPortLockFile(QString Port)
{
    if (Port.startsWith(QStringLiteral("/dev/")))
        Port = Port.mid(5);
    const QString name = QStringLiteral("LCK..") + Port.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char* folder : {"/var/lock", "/run/lock", "/tmp"})
        if (QFileInfo(QString::fromLatin1(folder)).isWritable())
            return QDir(QString::fromLatin1(folder)).filePath(name);
    return QString();
}

class PortOfItsOwnE2ETest : public TNetworkE2ETest
{
};

} // namespace

TEST_F(PortOfItsOwnE2ETest, ALockHeldOnThePseudoTerminalsNameKeepsTheProgramOffNothing)
{
    TSimHartDevice* device = AddDevice(QStringLiteral("hart5"), 2, 0x0A0B0C);
    // The pseudo-terminal is there before the program is given its port, and another program holds the lock on
    // its name, as one does that lost an earlier pseudo-terminal of that number.
    Host.SetModel(&Line);
    Host.Start();
    const QString lockName = SerialPortLockFile(Host.SlavePath());
    ASSERT_FALSE(lockName.isEmpty());
    QLockFile lock(lockName);
    if (!lock.tryLock(0))
        ASSERT_EQ(lock.error(), QLockFile::LockFailedError) << lockName.toStdString(); // held elsewhere: as well

    ASSERT_NO_FATAL_FAILURE(Start());
    Net->Detect(2);
    ASSERT_TRUE(WaitFor([this] { return !Net->GetDetectingIsProgress(); }) && WaitIdle());
    ASSERT_EQ(Net->GetDeviceCount(), 1);
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->DevID(), 0x0A0B0Cu);
    EXPECT_EQ(Net->GetDevice(0)->Laddress().LAddressBytes, device->LongAddress());
}
