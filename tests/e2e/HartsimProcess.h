// hartsim as a process of its own, whose hosts advise the test's waits for their answers over the tool's advice
// channel as the hosts of the test's own process do: a simulator that gets the processor late does not make
// the program give up on an answer that is on its way.
#pragma once

#include "sim/WaitAdviceChannel.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class THartsimProcess : public QProcess
{
public:
    // Starts it and reads the port path from its first line; empty when that fails.
    QString Start(const QStringList& Arguments)
    {
        const QString socket = FDir.filePath(QStringLiteral("advice"));
        setProgram(QStringLiteral(HARTSIM_PATH));
        setArguments(QStringList(Arguments) << QStringLiteral("--advice-socket") << socket);
        start();
        if (!waitForStarted(10000))
            return {};
        while (!canReadLine())
            if (!waitForReadyRead(10000))
                return {};
        const QString path = QString::fromLocal8Bit(readLine()).trimmed();
        FAdvice = std::make_unique<TWaitAdviceLink>(socket);
        return FAdvice->Connected() && FAdvice->Paths().contains(path) ? path : QString();
    }

private:
    QTemporaryDir FDir;
    std::unique_ptr<TWaitAdviceLink> FAdvice;
};
