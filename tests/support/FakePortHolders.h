// Who holds the ports, as a test says, for the port list: a port named in Held (by its name or its path) is held
// by another program, one in Own by this one; every other port is free. Asked from any thread.
#pragma once

#include "platform/ComPort.h"
#include "platform/PortHolders.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <mutex>

class TFakePortHolders : public IPortHolders
{
public:
    // Another program (Program, process Pid) holds Port.
    void Hold(const QString& Port, qint64 Pid = 4242, const QString& Program = QStringLiteral("minicom"))
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FHeld.insert(Port, TPortHolder{Pid, Program, QStringLiteral("LCK..") + Port});
    }
    void HoldOwn(const QString& Port)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FOwn.insert(Port);
    }
    void Release(const QString& Port)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FHeld.remove(Port);
        FOwn.remove(Port);
    }
    void ReleaseAll()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FHeld.clear();
        FOwn.clear();
    }

    QList<TPortHolding> Holdings(const QStringList& PortsOrPaths) const override
    {
        const std::lock_guard<std::mutex> lock(FLock);
        QList<TPortHolding> holdings;
        for (const QString& asked : PortsOrPaths) {
            TPortHolding holding;
            for (auto it = FHeld.cbegin(); it != FHeld.cend(); ++it)
                if (Names(it.key(), asked))
                    holding.Others.append(it.value());
            for (const QString& own : FOwn)
                holding.HeldByOwnProcess = holding.HeldByOwnProcess || Names(own, asked);
            holdings.append(holding);
        }
        FReadings += 1;
        return holdings;
    }

    // How many readings were asked for.
    int Readings() const
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return FReadings;
    }

private:
    static bool Names(const QString& Port, const QString& Asked)
    {
        return Port == Asked || TCustomComPort::DevicePathFor(Port) == Asked;
    }

    mutable std::mutex FLock;
    QHash<QString, TPortHolder> FHeld;
    QSet<QString> FOwn;
    mutable int FReadings = 0;
};
