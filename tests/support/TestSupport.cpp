#include "support/TestSupport.h"

#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteRaw(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(data), data.size());
}

bool WaitUntilSynchronizePending()
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!TThread::SynchronizePending()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void SaveShotIfAsked(QWidget* Widget, const QString& Name)
{
    const QString folder = qEnvironmentVariable("TAROX_SHOTS_DIR");
    if (folder.isEmpty() || !Widget)
        return;
    QDir().mkpath(folder);
    Widget->grab().save(QDir(folder).filePath(Name), "PNG");
}

TUserFormatsOfCLocale::TUserFormatsOfCLocale() : FScope(TFormatSettings::FromLocale(QLocale::c())) {}

TScopedUserLocale::TScopedUserLocale(const QString& Name) : FScope(TFormatSettings::FromLocale(QLocale(Name)))
{
    QLocale::setDefault(QLocale(Name));
}

TScopedUserLocale::~TScopedUserLocale()
{
    QLocale::setDefault(FPrevious);
}
