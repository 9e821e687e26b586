// A recording written on a desktop with one locale and opened in the record file viewer on a desktop with
// another: every parameter value and every linearisation pair reads back as it was written. Each side runs in
// a process of its own (this test program started again for one case, under the other locale), because the
// user's formats are read once per process, as in the program.
#include "RecordingTestSupport.h"
#include "RecordingViewerScript.h"

#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/TM450RecordingViewerForms.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace {

constexpr char FileVariable[] = "TAROX_ACROSS_LOCALES_FILE";

// Whether the recording writes the parameter (the recording's security level is 17).
bool Recorded(const TParameterItem* aItem)
{
    return aItem->Used() && aItem->IsVisibleMe(17) && aItem->ParamGroup() != pt_Hidden;
}

// The recorded device, the same in both processes: its floating parameters with fractions, its text
// parameters with texts, every value read, and a linearisation table whose pairs all have fractions.
struct TAcrossLocalesDevice : TRecordingDevice
{
    TAcrossLocalesDevice()
    {
        TParameterItems* params = Device->DeviceParameterHolder()->Parameters();
        for (int i = 0; i < params->Count(); ++i) {
            TParameterItem* item = params->GetItem(i);
            if (!Recorded(item))
                continue;
            if (item->ValueType() == t_pvalue_string)
                item->SetValueInStr(QString::number(item->ParameterNumberID()).right(item->ValueInStrMaxLength()));
            const Single range = item->MaxValue() - item->MinValue();
            if (item->ValueType() == t_pvalue_single)
                item->SetValue(range > 0 ? item->MinValue() + range * 0.3183f : 12.3183f);
            // The others as the device gave them: a value never read is not recorded.
            else if (item->ValueType() != t_pvalue_string)
                item->SetValue(item->Value());
        }
        TVMTHolder* vmt = Driver()->VMT_Table();
        vmt->AddNewItem(1.5f, 0.25f, QString());
        vmt->AddNewItem(1234.75f, 98.125f, QString());
        vmt->AddNewItem(2500.5f, 1999.875f, QString());
    }
};

QString LocaleFile()
{
    return qEnvironmentVariable(FileVariable);
}

// Runs one side in a new process of this program under aLocale; its output when it failed.
QString RunSide(const QString& aSide, const QString& aLocale, const QString& aFile)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), aLocale);
    environment.insert(QString::fromLatin1(TestLocaleVariable), aLocale);
    environment.insert(QString::fromLatin1(FileVariable), aFile);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=RecordingAcrossLocalesSide.DISABLED_%1").arg(aSide)});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return aSide + QStringLiteral(" under ") + aLocale + QStringLiteral(" did not finish");
    }
    const QString output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return aSide + QStringLiteral(" under ") + aLocale + QStringLiteral(":\n") + output;
    return QString();
}

} // namespace

// The sides, run only by the cases below.
TEST(RecordingAcrossLocalesSide, DISABLED_Write)
{
    ASSERT_FALSE(LocaleFile().isEmpty());
    TRecordingClock clock;
    TAcrossLocalesDevice dev;
    auto form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, dev.Device.get());
    form->SetFilePath(LocaleFile());
    form->StartClick();
    form->ReallyStartRecording();
    for (int i = 0; i < 60; ++i) {
        clock.Seconds(1);
        form->SampleTimerTick();
    }
    form->StopClick();
}

TEST(RecordingAcrossLocalesSide, DISABLED_Read)
{
    ASSERT_FALSE(LocaleFile().isEmpty());
    TRecordingClock clock;
    TAcrossLocalesDevice dev;
    TScriptedDialogs dialogs;
    QTemporaryDir dir;
    AnswerStartLoading(dialogs);
    auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, dir.filePath(QStringLiteral("settings.ini")));
    viewer->SetMoreInfoShowAuto(false);
    ASSERT_TRUE(viewer->OpenFile(LocaleFile())) << viewer->Reader()->ErrorText().toStdString();
    ASSERT_EQ(viewer->RowCount(), 2);
    TRecordingRecordItems* items = viewer->Reader()->RecordingItemsHolder();
    ASSERT_TRUE(items->GetItem(0)->ConfigDataIsPresent());
    EXPECT_EQ(items->GetItem(1)->DateTime(), EncodeDateTime(2026, 12, 12, 10, 1, 0, 0));
    EXPECT_FLOAT_EQ(items->GetItem(0)->DataData()->MeasValues()->PV(), 1.25f);

    const TParameterItems* written = dev.Device->DeviceParameterHolder()->Parameters();
    const TParameterItems* read = items->GetItem(0)->ConfigData()->Parameters()->Parameters();
    int compared = 0, fractions = 0;
    for (int i = 0; i < written->Count(); ++i) {
        const TParameterItem* w = written->GetItem(i);
        if (!Recorded(w))
            continue;
        const TParameterItem* r = read->GetItemByPID(w->ParameterNumberID());
        ASSERT_NE(r, nullptr) << "parameter " << w->ParameterNumberID();
        if (w->ValueType() == t_pvalue_string)
            EXPECT_EQ(r->ValueInStr(), w->ValueInStr()) << "parameter " << w->ParameterNumberID();
        else
            EXPECT_EQ(r->Value(), w->Value()) << "parameter " << w->ParameterNumberID();
        ++compared;
        if (w->Value() != std::trunc(w->Value()))
            ++fractions;
    }
    EXPECT_GT(compared, 20);
    EXPECT_GE(fractions, 4) << "values with fractions show the decimal separator";

    const TVMTHolder* table = items->GetItem(0)->ConfigData()->VMT();
    const TVMTHolder* source = dev.Driver()->VMT_Table();
    ASSERT_EQ(table->GetTableSize(), source->GetTableSize());
    for (int i = 0; i < source->GetTableSize(); ++i) {
        EXPECT_EQ(table->Items(i)->InputValue(), source->Items(i)->InputValue()) << "pair " << i;
        EXPECT_EQ(table->Items(i)->OutputValue(), source->Items(i)->OutputValue()) << "pair " << i;
    }
}

TEST(RecordingAcrossLocales, WrittenUnderGermanReadUnderC)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("de.dat"));
    const QString written = RunSide(QStringLiteral("Write"), QStringLiteral("de_DE.UTF-8"), file);
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    // Its numbers follow its "LocalSettings" ("."), not the writer's decimal comma.
    const QString text = QString::fromUtf8(ReadAll(file));
    EXPECT_TRUE(text.contains(QStringLiteral("DecimalSeparator=\".\"")));
    const QRegularExpressionMatch comma =
        QRegularExpression(QStringLiteral("(Type=\"[01]\" |Input|Output)Value=\"-?[0-9]+,[0-9]+\"")).match(text);
    EXPECT_FALSE(comma.hasMatch()) << comma.captured().toStdString();
    const QString read = RunSide(QStringLiteral("Read"), QStringLiteral("C.UTF-8"), file);
    EXPECT_TRUE(read.isEmpty()) << read.toStdString();
}

TEST(RecordingAcrossLocales, WrittenUnderCReadUnderGermanAndHungarian)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.dat"));
    const QString written = RunSide(QStringLiteral("Write"), QStringLiteral("C.UTF-8"), file);
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    for (const QString locale : {QStringLiteral("de_DE.UTF-8"), QStringLiteral("hu_HU.UTF-8")}) {
        const QString read = RunSide(QStringLiteral("Read"), locale, file);
        EXPECT_TRUE(read.isEmpty()) << read.toStdString();
    }
}
