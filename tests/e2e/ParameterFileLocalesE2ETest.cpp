// Parameter text and CSV files across locales, end to end: the LN330's programming window saves the device's
// settings under one locale (its decimal separator in the values, its list separator in CSV) and, under any
// other, loads them back through "Load from file..." and "Send" writes them into the simulated device. A text
// file written by hand reads each value as meant, or refuses it, whatever the reader's locale.
#include "FamilyWindowE2ETest.h"

#include "support/QStringPrinter.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace ParameterFileLocalesE2ETestFile {

namespace {

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

const char* const Locales[] = {"C", "de_DE", "hu_HU"};

class ParameterFileLocalesE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331));
        // A device that takes any distance in these three, so that what reaches it is all the files' doing.
        WithSims([&] {
            for (Byte number : {4, 5, 6}) {
                Sim->Parameters()[number].Minimum = -1e6;
                Sim->Parameters()[number].Maximum = 1e6;
            }
        });
    }

    // The programming window under the locale, shown as the program shows it.
    void InWindow(const char* Locale, const std::function<void()>& Steps)
    {
        const TScopedUserLocale locale(QLocale(QString::fromLatin1(Locale)));
        TFamilyWindowE2ETest::InWindow(Steps);
    }
    void Click(const char* Name) { TFamilyWindowE2ETest::Click(Child<QAbstractButton>(Name)); }
    // Loads the file through "Load from file..." and, when it loads, sends it.
    void LoadAndSend(const QString& File)
    {
        Dialogs.AnswerFile(File);
        ASSERT_NO_FATAL_FAILURE(Click("LoadDeviceSettingsFromFileGomb"));
        if (!Window->GetLastDevSettingsLoadFromFileIsOk())
            return;
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click("MentesGomb"));
    }
    void SetSim(double P4, double P5, double P6)
    {
        WithSims([&] {
            Sim->SetParameterValue(4, P4);
            Sim->SetParameterValue(5, P5);
            Sim->SetParameterValue(6, P6);
        });
    }
    static QString Text(const QString& File)
    {
        QFile file(File);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir Dir;
};

class SavedUnderOneLocaleE2ETest : public ParameterFileLocalesE2ETest, public ::testing::WithParamInterface<const char*>
{};

std::string LocaleName(const ::testing::TestParamInfo<const char*>& Info)
{
    return Info.param;
}

} // namespace

TEST_P(SavedUnderOneLocaleE2ETest, ATextAndACSVFileLoadUnderEveryLocaleAndReachTheDevice)
{
    const char* writer = GetParam();
    struct TKind
    {
        const char* Extension;
        int Filter; // of the save dialog: 2 text, 3 CSV
    };
    const TKind kinds[] = {{".txt", 2}, {".csv", 3}};

    // Saved under the writer's locale, in its formats as the file kinds have them.
    SetSim(12.5, 0.75, 1234.5);
    const bool commaDecimals = QString::fromLatin1(writer) != QLatin1String("C");
    InWindow(writer, [&] {
        for (const TKind& kind : kinds) {
            Dialogs.AnswerFile(Dir.filePath(QStringLiteral("settings") + QLatin1String(kind.Extension)), kind.Filter);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click("SaveDeviceSettingsToFileGomb"));
        }
    });
    const QString text = Text(Dir.filePath(QStringLiteral("settings.txt")));
    const QString csv = Text(Dir.filePath(QStringLiteral("settings.csv")));
    EXPECT_TRUE(
        text.contains(commaDecimals ? QStringLiteral("P05_VALUE=0,75\r\n") : QStringLiteral("P05_VALUE=0.75\r\n")))
        << text.toStdString();
    EXPECT_TRUE(csv.startsWith(
        commaDecimals ? QStringLiteral("Parameter Identification Number;Parameter Type;Parameter Value\r\n")
                      : QStringLiteral("Parameter Identification Number,Parameter Type,Parameter Value\r\n")))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(commaDecimals ? QStringLiteral("P06;0;1234,5\r\n") : QStringLiteral("P06,0,1234.5\r\n")))
        << csv.toStdString();

    // Loaded under every locale: every value reaches the device as it was saved.
    for (const char* reader : Locales)
        for (const TKind& kind : kinds) {
            SCOPED_TRACE(std::string(kind.Extension) + " read under " + reader);
            SetSim(1, 1, 1);
            Dialogs.Clear();
            InWindow(reader, [&] {
                ASSERT_NO_FATAL_FAILURE(
                    LoadAndSend(Dir.filePath(QStringLiteral("settings") + QLatin1String(kind.Extension))));
                EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk());
            });
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
            EXPECT_DOUBLE_EQ(SimValue(4), 12.5);
            EXPECT_DOUBLE_EQ(SimValue(5), 0.75);
            EXPECT_DOUBLE_EQ(SimValue(6), 1234.5);
        }
}

INSTANTIATE_TEST_SUITE_P(Writers, SavedUnderOneLocaleE2ETest, ::testing::ValuesIn(Locales), LocaleName);

// A text file as a person writes it: each value means the same under every locale, or is refused.
TEST_F(ParameterFileLocalesE2ETest, AHandWrittenTextFilesValueMeansTheSameUnderEveryLocale)
{
    struct TRow
    {
        const char* Value;
        std::optional<double> Meaning;
    };
    const TRow rows[] = {
        {"0,75", 0.75}, {"0.75", 0.75}, {"1.234,5", 1234.5}, {"1,234.5", 1234.5}, {"-5", -5}, {"abc", {}},
    };
    const QString file = Dir.filePath(QStringLiteral("by-hand.txt"));
    for (const char* reader : Locales)
        for (const TRow& row : rows) {
            SCOPED_TRACE(std::string(row.Value) + " read under " + reader);
            {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(QByteArray("[TypeID=3]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=1\r\nP05_VALUE=")
                          + row.Value + "\r\n");
            }
            SetSim(1, 2, 1);
            Dialogs.Clear();
            InWindow(reader, [&] {
                if (row.Meaning) {
                    ASSERT_NO_FATAL_FAILURE(LoadAndSend(file));
                    return;
                }
                // A value that does not read damages the file: it is refused whole, with the value named.
                Dialogs.AnswerFile(file);
                Dialogs.AnswerMessage(mrOk);
                ASSERT_NO_FATAL_FAILURE(Click("LoadDeviceSettingsFromFileGomb"));
                EXPECT_FALSE(Window->GetLastDevSettingsLoadFromFileIsOk());
            });
            if (row.Meaning) {
                EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
                EXPECT_DOUBLE_EQ(SimValue(5), *row.Meaning);
            } else {
                ASSERT_FALSE(Dialogs.MessageTexts().isEmpty());
                EXPECT_TRUE(Dialogs.MessageTexts().first().startsWith(QStringLiteral("The parameters failed to load!")))
                    << Dialogs.MessageTexts().join('\n').toStdString();
                EXPECT_TRUE(Dialogs.MessageTexts().first().contains(QStringLiteral("\r\nP05: \"abc\" is not a number.")))
                    << Dialogs.MessageTexts().join('\n').toStdString();
                EXPECT_DOUBLE_EQ(SimValue(5), 2) << "nothing was sent";
            }
        }
}

} // namespace ParameterFileLocalesE2ETestFile
