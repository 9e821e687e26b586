// Running an outside tool from a test: the files the program writes are also read by tools that share no
// code with it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// Runs the Python script with the arguments, as `python3 Script Arguments...` would, and gives what it printed;
// the test fails when the script fails. Python starts once per test program (tests/support/run_scripts.py
// serves every call), which saves its start-up for each file checked. The script has a main(argv).
inline QByteArray RunPythonScript(const QString& Script, const QStringList& Arguments)
{
    static QProcess* server = nullptr;
    if (!server) {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty()) {
            ADD_FAILURE() << "python3 is missing: scripts/deps installs it";
            return {};
        }
        server = new QProcess;
        server->start(python, {QStringLiteral(TAROX_SOURCE_DIR "/tests/support/run_scripts.py")});
        if (!server->waitForStarted(60000)) {
            ADD_FAILURE() << "python3 did not start";
            delete server;
            server = nullptr;
            return {};
        }
        // Its input ends with the program: it leaves then.
        qAddPostRoutine([] {
            server->closeWriteChannel();
            server->waitForFinished(60000);
            delete server;
            server = nullptr;
        });
    }
    const QJsonArray argv = QJsonArray::fromStringList(QStringList{Script} + Arguments);
    server->write(QJsonDocument(argv).toJson(QJsonDocument::Compact) + '\n');
    while (!server->canReadLine()) {
        if (!server->waitForReadyRead(60000)) {
            ADD_FAILURE() << "the Python scripts' server did not answer: "
                          << server->readAllStandardError().toStdString();
            return {};
        }
    }
    const QJsonObject answer = QJsonDocument::fromJson(server->readLine()).object();
    EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0)
        << Script.toStdString() << " " << Arguments.join(u' ').toStdString() << "\n"
        << answer.value(QStringLiteral("err")).toString().toStdString();
    return answer.value(QStringLiteral("out")).toString().toUtf8();
}
