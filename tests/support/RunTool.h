// Running an outside tool from a test: the files the program writes are also read by tools that share no
// code with it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Runs a tool to its end and gives its standard output; the test fails when it cannot start or fails.
inline QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is missing: scripts/deps installs it";
        return {};
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << arguments.join(u' ').toStdString() << "\n"
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}
