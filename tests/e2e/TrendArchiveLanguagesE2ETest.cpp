// The trend archive across the languages of the interface, as the user meets it in the program's main window: a
// polled LN330's trend saved into an archive, the language switched, and Save Trend again into the same file. The
// file is the file's own (its header English whatever the user reads), so the archive in use goes on taking the
// new point sets and the window keeps counting what it saved. An archive whose header an earlier version wrote in
// German or Hungarian is taken as the same archive.
#include "LanguageSwitchFixture.h"

#include "trends/ArchiveSettings.h"
#include "trends/TrendArchive.h"
#include "trends/ui/ArchiveSettingsForm.h"
#include "trends/ui/GenTrendWinForms.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

class TrendArchiveLanguagesE2ETest : public TLanguageSwitchFixture
{
protected:
    // The detected LN330's trend window, opened from the node window with the device ticked for polling.
    TGenTrendWindow* OpenTrend()
    {
        Node = DetectTheDevice();
        if (!Node)
            return nullptr;
        Node->SelectRow(0);
        Node->DeviceListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        Node->Action(QStringLiteral("Action_TrendWindowOn"))->trigger();
        auto* device = dynamic_cast<TDev_HartGeneric*>(Node->HartNetwork()->GetDevice_(0));
        return device ? dynamic_cast<TGenTrendWindow*>(device->DeviceTrendWin()) : nullptr;
    }
    // One polling cycle: the trend gets one more point set.
    bool PollOnce(TGenTrendWindow* Trend)
    {
        THARTNetwork* net = Node->HartNetwork();
        const int before = Trend->Archive()->MeasuredRecordNum();
        return net->DevicePollingOn_ONECycle() && WaitFor([&] {
                   return !net->GetPollingStateIsProgress() && net->GetSystemStatus() == sys_stat_IDLE
                          && net->ComEngine()->ComState() == cst_IDLE;
               }) && Trend->Archive()->MeasuredRecordNum() > before;
    }
    // The user chooses the archive in the settings dialog.
    void ChooseArchive(TGenTrendWindow* Trend, const QString& Path)
    {
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"))->setText(Path);
            Form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            return mrNone;
        });
        Trend->ArchiveSettings();
    }
    // "Save Trend": true when it told of its success (and nothing else, but the questions answered before).
    bool SaveTrend(TGenTrendWindow* Trend, size_t Questions = 0)
    {
        const size_t shown = Dialogs.Shown().size();
        Dialogs.AnswerMessage(mrOk);
        Trend->SaveTrendButton()->click();
        const std::vector<TShownDialog>& all = Dialogs.Shown();
        if (all.size() != shown + Questions + 1) {
            ADD_FAILURE() << "the save showed " << all.size() - shown << " boxes";
            return false;
        }
        EXPECT_EQ(all.back().DlgType, mtInformation) << all.back().Msg.toStdString();
        return all.back().DlgType == mtInformation;
    }
    static QStringList Lines(const QString& Path)
    {
        QFile file(Path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TNodeListForm* Node = nullptr;
};

} // namespace

// Before, the header was written in the language chosen: after a switch "Save Trend" into the archive in use was
// refused ("Selected archive file has unsuitable format!") and "Saved records:" dropped to "-".
TEST_F(TrendArchiveLanguagesE2ETest, SaveTrendGoesOnIntoTheArchiveInUseAfterEveryLanguageSwitch)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    TGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    const QString path = Dir.filePath(QStringLiteral("trend.csv"));
    ChooseArchive(trend, path);
    ASSERT_TRUE(PollOnce(trend));
    ASSERT_TRUE(PollOnce(trend));
    ASSERT_TRUE(SaveTrend(trend));
    int sets = trend->Archive()->MeasuredRecordNum();
    const QStringList first = Lines(path);
    ASSERT_EQ(first.size(), sets + 1);
    const QString header = first.front();
    const QChar separator = trend->ArchiveSettingsForm()->Settings()->CSV_FileSettings()->ListItemSeparator();
    EXPECT_TRUE(header.startsWith(QStringLiteral("Time stamp ["))) << header.toStdString();
    EXPECT_TRUE(header.contains(separator + QStringLiteral("Current [mA]"))) << header.toStdString();
    EXPECT_EQ(trend->SavedRecordsStaticText()->text(), QString::asprintf("%02d", sets));

    for (const QString& language : {QStringLiteral("Deutsch"), QStringLiteral("Magyar"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_NO_FATAL_FAILURE(Choose(language));
        ASSERT_TRUE(PollOnce(trend));
        sets = trend->Archive()->MeasuredRecordNum();
        ASSERT_TRUE(SaveTrend(trend));
        EXPECT_TRUE(trend->Archive()->ArchiveIsOpen());
        EXPECT_EQ(trend->SavedRecordsStaticText()->text(), QString::asprintf("%02d", sets));
        const QStringList lines = Lines(path);
        // The same header, the records saved before kept, the new set after them.
        ASSERT_EQ(lines.size(), sets + 1);
        EXPECT_EQ(lines.front(), header);
        EXPECT_EQ(lines.mid(0, first.size()), first);
    }
}

// An archive an earlier version wrote while the user read German (its header in German, as that version wrote
// it) is taken as the same archive under every language: the trend is added at its end, its header kept; one
// whose header differs in more than the language (another unit) is refused, the file unchanged.
TEST_F(TrendArchiveLanguagesE2ETest, AnArchiveWithAnEarlierGermanHeaderTakesTheTrendUnderEveryLanguage)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    TGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    ASSERT_TRUE(PollOnce(trend));
    // The header this window writes, in the words the earlier version used under German.
    QString english = trend->Archive()->BuildArchiveHeader();
    english.chop(2);
    const QChar separator = trend->ArchiveSettingsForm()->Settings()->CSV_FileSettings()->ListItemSeparator();
    const QString current = separator + QStringLiteral("Current [mA]");
    ASSERT_TRUE(english.contains(current)) << english.toStdString();
    QString german = english;
    german.replace(QStringLiteral("Time stamp ["), QStringLiteral("Zeitstempel ["))
        .replace(current, separator + QStringLiteral("Strom [mA]"))
        .replace(QStringLiteral(" - (Level)"), QStringLiteral(" - (Füllstand)"));
    ASSERT_NE(german, english);
    // A record of the earlier version (what it holds is the file's own).
    const QString old = QStringLiteral("2024.01.02 10:00:00") + separator + QStringLiteral("1.25") + separator
                        + QStringLiteral("12.00\r\n");

    const auto write = [](const QString& Path, const QString& Text) {
        QFile file(Path);
        return file.open(QIODevice::WriteOnly) && file.write(Text.toUtf8()) == Text.toUtf8().size();
    };
    int round = 0;
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Magyar")}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_NO_FATAL_FAILURE(Choose(language));
        const QString path = Dir.filePath(QStringLiteral("earlier%1.csv").arg(++round));
        ASSERT_TRUE(write(path, german + QStringLiteral("\r\n") + old));
        ChooseArchive(trend, path);
        // The file holds something: the window asks before it adds to it.
        Dialogs.AnswerMessage(mrYes);
        ASSERT_TRUE(SaveTrend(trend, 1));
        const QStringList lines = Lines(path);
        ASSERT_EQ(lines.size(), 2 + trend->Archive()->MeasuredRecordNum());
        EXPECT_EQ(lines.front(), german);
        EXPECT_EQ(lines[1] + QStringLiteral("\r\n"), old);
        EXPECT_EQ(trend->SavedRecordsStaticText()->text(),
                  QString::asprintf("%02d", trend->Archive()->MeasuredRecordNum()));
    }

    // Another unit is another archive, in any language.
    QString otherUnit = german;
    otherUnit.replace(separator + QStringLiteral("Strom [mA]"), separator + QStringLiteral("Strom [A]"));
    const QString path = Dir.filePath(QStringLiteral("other.csv"));
    ASSERT_TRUE(write(path, otherUnit + QStringLiteral("\r\n") + old));
    ChooseArchive(trend, path);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    trend->SaveTrendButton()->click();
    ASSERT_FALSE(Dialogs.Shown().empty());
    EXPECT_EQ(Dialogs.Shown().back().DlgType, mtError) << Dialogs.Shown().back().Msg.toStdString();
    EXPECT_FALSE(trend->Archive()->ArchiveIsOpen());
    EXPECT_EQ(Lines(path), (QStringList{otherUnit, old.chopped(2)}));
}
