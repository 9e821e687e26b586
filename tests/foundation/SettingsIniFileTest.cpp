/*
 * Checks how the settings file gets its name and folder, and what happens when that file is
 * damaged or cannot be written. The naming tests fill a TSettingsIniFileSources with addresses and
 * folders below a temporary root, call InitSettingsIniFileName, then look at the global
 * SettingsIniFileName and at the disk. The later tests pass a path straight to the set-aside and
 * save helpers, whose messages arrive through a report callback. Name and callback both outlive a
 * single test, so they are reset when a test is done with them.
 */
#include "foundation/SettingsIniFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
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
    // Also runs after tests that never set a name, so finalizing has to work without a preceding
    // init.
    void TearDown() override { FinalizeSettingsIniFileName(); }

    QString Program(const QString& name) const { return QDir(ProgramFolder).filePath(name); }
    QString Config(const QString& name) const { return QDir(ConfigFolder).filePath(name); }

    // An ASSERT leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. Opening with WriteOnly truncates: a second
    // write replaces the old content.
    void Write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A missing file and an empty one both give an empty array, so only a comparison with
    // non-empty content proves that the file exists.
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The addresses are copied into the lambda, but the folders are read through this when the
    // lambda is called. The result must therefore not outlive the fixture. RenameFile and
    // FolderWritable keep their defaults unless a test replaces them.
    TSettingsIniFileSources Sources(QStringList addresses) const
    {
        TSettingsIniFileSources s;
        s.AdapterAddresses = [addresses] { return addresses; };
        s.ProgramFolder = [this] { return ProgramFolder; };
        s.FallbackFolder = [this] { return ConfigFolder; };
        return s;
    }

    // Must stay declared before the two folder members, because their initializers call it. Its
    // destructor removes the whole tree.
    QTemporaryDir Root;
    QString ProgramFolder = Root.filePath(QStringLiteral("program"));
    // Not there yet: the fallback creates it.
    QString ConfigFolder = Root.filePath(QStringLiteral("config/tarox"));
    // The first entry without its dashes gives 001A2B3C4D5E; the second is there to show that it
    // is not picked.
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
        // An empty first entry is not skipped in favour of the valid second one.
        EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("tarox2.ini")));
    }
}

TEST_F(SettingsIniFileTest, OldSettingsFileMovesToTheAddressName)
{
    ASSERT_NO_FATAL_FAILURE(Write(Program(QStringLiteral("tarox2.ini")), "[Old]\nKey=1\n"));
    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("001A2B3C4D5E.ini")));
    EXPECT_FALSE(QFileInfo::exists(Program(QStringLiteral("tarox2.ini"))));
    // The content must survive under the new name; the name alone would not show that the file was
    // really moved.
    EXPECT_EQ(Read(SettingsIniFileName), QByteArray("[Old]\nKey=1\n"));
}

TEST_F(SettingsIniFileTest, WhenBothFilesExistBothStayAndTheAddressFileIsUsed)
{
    ASSERT_NO_FATAL_FAILURE(Write(Program(QStringLiteral("tarox2.ini")), "old"));
    ASSERT_NO_FATAL_FAILURE(Write(Program(QStringLiteral("001A2B3C4D5E.ini")), "mine"));
    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("001A2B3C4D5E.ini")));
    EXPECT_EQ(Read(Program(QStringLiteral("tarox2.ini"))), QByteArray("old"));
    EXPECT_EQ(Read(SettingsIniFileName), QByteArray("mine"));
}

TEST_F(SettingsIniFileTest, WhenTheOldFileCannotBeMovedItIsUsedWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(Write(Program(QStringLiteral("tarox2.ini")), "old"));
    TSettingsIniFileSources sources = Sources(Address);
    // Simulates a failed move without depending on file permissions.
    sources.RenameFile = [](const QString&, const QString&) { return false; };
    InitSettingsIniFileName(sources);
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("tarox2.ini")));
    EXPECT_EQ(Read(SettingsIniFileName), QByteArray("old"));
}

TEST_F(SettingsIniFileTest, UnwritableProgramFolderSendsTheFileToTheConfigFolder)
{
    // A folder below a regular file can be neither created nor written, even by root.
    ASSERT_NO_FATAL_FAILURE(Write(Root.filePath(QStringLiteral("plainfile")), "x"));
    ProgramFolder = Root.filePath(QStringLiteral("plainfile/program"));
    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Config(QStringLiteral("001A2B3C4D5E.ini")));
    // Nothing in the test creates this folder, so the init call must have done it.
    EXPECT_TRUE(QFileInfo(ConfigFolder).isDir());
}

TEST_F(SettingsIniFileTest, ProgramFolderJudgedReadOnlyIsLeftUntouched)
{
    ASSERT_NO_FATAL_FAILURE(Write(Program(QStringLiteral("tarox2.ini")), "old"));
    TSettingsIniFileSources sources = Sources(Address);
    // The folder really is writable, so a rename or a new file there would succeed and show up in
    // the checks below.
    sources.FolderWritable = [this](const QString& folder) { return folder != ProgramFolder; };
    InitSettingsIniFileName(sources);
    EXPECT_EQ(SettingsIniFileName, Config(QStringLiteral("001A2B3C4D5E.ini")));
    EXPECT_EQ(Read(Program(QStringLiteral("tarox2.ini"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(Program(QStringLiteral("001A2B3C4D5E.ini"))));
}

TEST_F(SettingsIniFileTest, WritabilityProbe)
{
    // A probe left behind by an earlier run does not make the folder look read-only.
    ASSERT_NO_FATAL_FAILURE(Write(Program(QStringLiteral("chk.tmp")), ""));
    EXPECT_TRUE(IsFolderWritable(ProgramFolder));
    // The exact list shows two things: the probe leaves no file of its own, hidden ones included,
    // and does not delete the one it found.
    EXPECT_EQ(QDir(ProgramFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("chk.tmp")});

    InitSettingsIniFileName(Sources(Address));
    EXPECT_EQ(SettingsIniFileName, Program(QStringLiteral("001A2B3C4D5E.ini")));

    EXPECT_FALSE(IsFolderWritable(Root.filePath(QStringLiteral("missing"))));
    // Asking about a folder must not create it.
    EXPECT_FALSE(QFileInfo::exists(Root.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(IsFolderWritable(Program(QStringLiteral("chk.tmp"))));
    // QDir takes an empty path as the current directory, so an empty name has to be refused.
    EXPECT_FALSE(IsFolderWritable(QString()));
}

TEST_F(SettingsIniFileTest, SystemSourcesPointToTheProgramFolder)
{
    const QRegularExpression addressForm(QStringLiteral("^[0-9A-F]{2}(-[0-9A-F]{2})+$"));
    for (const QString& address : GetNetworkAdapterAddresses()) {
        EXPECT_TRUE(addressForm.match(address).hasMatch()) << address.toStdString();
        // At least one digit must differ from zero, which rules out 00-00-00-00-00-00. On a
        // computer without adapters the loop checks nothing.
        EXPECT_TRUE(address.contains(QRegularExpression(QStringLiteral("[1-9A-F]")))) << address.toStdString();
    }

    InitSettingsIniFileName();
    // Holds only if the folder of the test executable is writable; otherwise the fallback folder
    // would be used.
    EXPECT_EQ(QFileInfo(SettingsIniFileName).absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(SettingsIniFileName.endsWith(QStringLiteral(".ini")));
}

TEST_F(SettingsIniFileTest, ADamagedFileIsSetAsideUnderADatedNameAndAGoodOneStays)
{
    const QString file = Program(QStringLiteral("settings.ini"));
    // A fixed time makes the suffix predictable: 4 March 2026, 05:06:07 becomes 20260304-050607.
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
    // A good file and a missing one are left alone.
    ASSERT_NO_FATAL_FAILURE(Write(file, "[MainForm]\r\nNode_Log_Visible=1\r\n"));
    TSettingsIniFileSetAside good = SetAsideDamagedSettingsIniFile(file, now);
    EXPECT_TRUE(good.Damage.isEmpty());
    EXPECT_TRUE(good.SetAsideName.isEmpty());
    EXPECT_EQ(Read(file), QByteArray("[MainForm]\r\nNode_Log_Visible=1\r\n"));
    EXPECT_TRUE(SetAsideDamagedSettingsIniFile(Program(QStringLiteral("none.ini")), now).Damage.isEmpty());

    // Garbage moves aside with its bytes; a second one the same second gets a name of its own.
    const QByteArray garbage("PK\x03\x04\x00\x00garbage\n", 14);
    // The garbage is built with its length, 4 + 2 + 7 + 1 = 14 bytes, since it would otherwise end
    // at the first zero byte.
    for (const QString& expected :
         {QStringLiteral("settings.ini.bad-20260304-050607"), QStringLiteral("settings.ini.bad-20260304-050607-2")}) {
        ASSERT_NO_FATAL_FAILURE(Write(file, garbage));
        const TSettingsIniFileSetAside aside = SetAsideDamagedSettingsIniFile(file, now);
        EXPECT_FALSE(aside.Damage.isEmpty());
        EXPECT_EQ(aside.SetAsideName, Program(expected));
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_EQ(Read(Program(expected)), garbage);
    }

    // A folder in the file's place is not moved.
    ASSERT_TRUE(QDir().mkdir(file));
    const TSettingsIniFileSetAside folder = SetAsideDamagedSettingsIniFile(file, now);
    EXPECT_FALSE(folder.Damage.isEmpty());
    // Damage with an empty SetAsideName means that the damaged item is still in its place.
    EXPECT_TRUE(folder.SetAsideName.isEmpty());
    EXPECT_TRUE(QFileInfo(file).isDir());
}

TEST_F(SettingsIniFileTest, AFileThatCannotBeWrittenIsToldOnceUntilASaveSucceeds)
{
    QStringList told;
    SetSettingsIniFileTroubleReport([&](const QString& message) { told << message; });
    EXPECT_FALSE(SettingsIniFileSaveResult(false, QStringLiteral("no room")));
    // The second failure in a row still returns false but adds no message.
    EXPECT_FALSE(SettingsIniFileSaveResult(false, QStringLiteral("no room")));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("no room")));
    // A success ends the run of failures, so the next one is told again.
    EXPECT_TRUE(SettingsIniFileSaveResult(true, QString()));
    EXPECT_FALSE(SettingsIniFileSaveResult(false, QStringLiteral("gone")));
    EXPECT_EQ(told.size(), 2);

    // Before a save: a damaged file is set aside and told each time; a good one is not touched.
    const QString file = Program(QStringLiteral("settings.ini"));
    ASSERT_NO_FATAL_FAILURE(Write(file, "\x01\x02\x03"));
    EXPECT_TRUE(PrepareSettingsIniFileForSave(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    // The last result was a failure, yet this is told: setting aside does not follow the once-only
    // rule.
    ASSERT_EQ(told.size(), 3);
    EXPECT_TRUE(told.back().contains(QStringLiteral(".bad-"))) << told.back().toStdString();
    ASSERT_NO_FATAL_FAILURE(Write(file, "[A]\r\nk=1\r\n"));
    EXPECT_TRUE(PrepareSettingsIniFileForSave(file));
    EXPECT_EQ(told.size(), 3);
    // A folder in its place cannot be written: told as a failed save, once (the last save went well).
    EXPECT_TRUE(SettingsIniFileSaveResult(true, QString()));
    // The name must be free, or mkdir would fail.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkdir(file));
    EXPECT_FALSE(PrepareSettingsIniFileForSave(file));
    EXPECT_FALSE(PrepareSettingsIniFileForSave(file));
    EXPECT_EQ(told.size(), 4);
    // The callback refers to the local list, so it has to go before the list does.
    SetSettingsIniFileTroubleReport({});
}
