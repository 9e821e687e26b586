#include "foundation/SettingsIniFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "support/QStringPrinter.h"

namespace {

class SettingsIniFileTest : public ::testing::Test
{
protected:
    void TearDown() override { FinalizeSettingsIniFileName(); }

    QString Program(const QString& name) const { return QDir(ProgramFolder).filePath(name); }
    QString Config(const QString& name) const { return QDir(ConfigFolder).filePath(name); }

    void Write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TSettingsIniFileSources Sources(QStringList addresses) const
    {
        TSettingsIniFileSources s;
        s.AdapterAddresses = [addresses] { return addresses; };
        s.ProgramFolder = [this] { return ProgramFolder; };
        s.FallbackFolder = [this] { return ConfigFolder; };
        return s;
    }

    QTemporaryDir Root;
    QString ProgramFolder = Root.filePath(QStringLiteral("program"));
    // Not there yet: the fallback creates it.
    QString ConfigFolder = Root.filePath(QStringLiteral("config/tarox"));
    const QStringList Address{QStringLiteral("00-1A-2B-3C-4D-5E"), QStringLiteral("11-22-33-44-55-66")};

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(ProgramFolder)); }
};

} // namespace

TEST_F(SettingsIniFileTest, NamedAfterTheFirstAdapterAddressInTheProgramFolder)
{
    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("001A2B3C4D5E.ini")));
    FinalizeSettingsIniFileName();
    EXPECT_TRUE(SettingsIniFileName.isEmpty());

    // Without a usable first address every computer shares the old name.
    for (const QStringList& none : {QStringList(), QStringList{QString(), QStringLiteral("11-22-33-44-55-66")}}) {
        InitSettingsIniFileName(Sources(none));
        EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("tarox2.ini")));
    }
}

TEST_F(SettingsIniFileTest, OldSettingsFileMovesToTheAddressName)
{
    Write(Program(QStringLiteral("tarox2.ini")), "[Old]\nKey=1\n");
    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("001A2B3C4D5E.ini")));
    EXPECT_FALSE(QFileInfo::exists(Program(QStringLiteral("tarox2.ini"))));
    EXPECT_EQ(Read(SettingsIniFileName), QByteArray("[Old]\nKey=1\n"));
}

TEST_F(SettingsIniFileTest, WhenBothFilesExistBothStayAndTheAddressFileIsUsed)
{
    Write(Program(QStringLiteral("tarox2.ini")), "old");
    Write(Program(QStringLiteral("001A2B3C4D5E.ini")), "mine");
    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("001A2B3C4D5E.ini")));
    EXPECT_EQ(Read(Program(QStringLiteral("tarox2.ini"))), QByteArray("old"));
    EXPECT_EQ(Read(SettingsIniFileName), QByteArray("mine"));
}

TEST_F(SettingsIniFileTest, WhenTheOldFileCannotBeMovedItIsUsedWhereItIs)
{
    Write(Program(QStringLiteral("tarox2.ini")), "old");
    TSettingsIniFileSources sources = Sources(Address);
    sources.RenameFile = [](const QString&, const QString&) { return false; };
    InitSettingsIniFileName(sources);
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("tarox2.ini")));
    EXPECT_EQ(Read(SettingsIniFileName), QByteArray("old"));
}

TEST_F(SettingsIniFileTest, UnwritableProgramFolderSendsTheFileToTheConfigFolder)
{
    // A folder below a regular file can be neither created nor written, even by root.
    Write(Root.filePath(QStringLiteral("plainfile")), "x");
    ProgramFolder = Root.filePath(QStringLiteral("plainfile/program"));
    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Config(QStringLiteral("001A2B3C4D5E.ini")));
    EXPECT_TRUE(QFileInfo(ConfigFolder).isDir());
}

TEST_F(SettingsIniFileTest, ProgramFolderJudgedReadOnlyIsLeftUntouched)
{
    Write(Program(QStringLiteral("tarox2.ini")), "old");
    TSettingsIniFileSources sources = Sources(Address);
    sources.FolderWritable = [this](const QString& folder) { return folder != ProgramFolder; };
    InitSettingsIniFileName(sources);
    EXPECT_EQ(SettingsIniFileName, Config(QStringLiteral("001A2B3C4D5E.ini")));
    EXPECT_EQ(Read(Program(QStringLiteral("tarox2.ini"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(Program(QStringLiteral("001A2B3C4D5E.ini"))));
}

TEST_F(SettingsIniFileTest, WritabilityProbe)
{
    // A probe left behind by an earlier run does not make the folder look read-only.
    Write(Program(QStringLiteral("chk.tmp")), "");
    EXPECT_TRUE(IsFolderWritable(ProgramFolder));
    EXPECT_EQ(QDir(ProgramFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("chk.tmp")});

    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("001A2B3C4D5E.ini")));

    EXPECT_FALSE(IsFolderWritable(Root.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(QFileInfo::exists(Root.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(IsFolderWritable(Program(QStringLiteral("chk.tmp"))));
    EXPECT_FALSE(IsFolderWritable(QString()));
}

TEST_F(SettingsIniFileTest, SystemSourcesPointToTheProgramFolder)
{
    const QRegularExpression addressForm(QStringLiteral("^[0-9A-F]{2}(-[0-9A-F]{2})+$"));
    for (const QString& address : GetNetworkAdapterAddresses()) {
        EXPECT_TRUE(addressForm.match(address).hasMatch()) << address.toStdString();
        EXPECT_TRUE(address.contains(QRegularExpression(QStringLiteral("[1-9A-F]")))) << address.toStdString();
    }

    InitSettingsIniFileName();
    EXPECT_EQ(QFileInfo(SettingsIniFileName).absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(SettingsIniFileName.endsWith(QStringLiteral(".ini")));
}
