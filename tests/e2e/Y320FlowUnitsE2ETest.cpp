// The Y320's "Flow units" on the Measurement configuration page is no parameter of its own: it shows the volume and
// time units of P02, greyed outside flow measurement. A parameter file whose P02 differs from the device's is loaded
// into a Y320 measuring the level: the field shows the file's units marked as an edit not sent, "Send" writes P02
// (the outcome names it), and after the Send and after "Refresh" the field shows the device's units marked as the
// device's. Before, the field kept the mark of an edit not sent from the window's opening on, through every Send and
// Refresh.
#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHComboBox.h"
#include "controls/MyStateImage.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "sim/SimQelDevice.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace Y320FlowUnitsE2ETestFile {

namespace {

class Y320FlowUnitsE2ETest : public TFamilyNetworkE2ETest
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NO_FATAL_FAILURE(StartOnTheFamilyDevice("y320", 0x000320, Sim));
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    // The field's text and whether its state picture is the one of an edit not sent.
    struct TShown
    {
        QString Text;
        bool MarkedUnsent = false;
    };
    TShown Shown()
    {
        auto* flow = Window->findChild<TMyPHComboBoxForDTM*>(QStringLiteral("FlowUnits"));
        EXPECT_NE(flow, nullptr);
        if (!flow)
            return {};
        QPixmap changed;
        EXPECT_TRUE(flow->StateImageList() && flow->StateImageList()->GetIcon(tmi_Changed, changed));
        TValueComboBox* box = flow->ValueComboBox();
        return {box->currentIndex() < 0 ? QString() : box->ItemDisplayText(box->currentIndex()),
                flow->StateImage()->Picture().toImage() == changed.toImage()};
    }
    // The file's P02 made Value.
    static bool SetP02InFile(const QString& File, const QString& Value)
    {
        QFile text(File);
        if (!text.open(QIODevice::ReadOnly))
            return false;
        QString content = QString::fromUtf8(text.readAll());
        text.close();
        const QRegularExpression item(QStringLiteral(R"re((<Item\s[^>]*\bID="2"[^>]*\sValue=")[^"]*("))re"));
        if (!item.match(content).hasMatch())
            return false;
        content.replace(item, QStringLiteral("\\1%1\\2").arg(Value));
        return text.open(QIODevice::WriteOnly | QIODevice::Truncate) && text.write(content.toUtf8()) > 0;
    }

    TSimHartDevice* Sim = nullptr;
    TQelY320FamilyPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

TEST_F(Y320FlowUnitsE2ETest, TheFieldShowsTheDevicesUnitsAfterAFileIsSentAndRead)
{
    const auto deviceP02 = [&] {
        double value = 0;
        WithSims([&] { value = dynamic_cast<TSimQelDevice*>(Sim)->ParameterValue(2); });
        return value;
    };
    ASSERT_EQ(deviceP02(), 2020) << "volume m3, time sec";
    InProgrammingWindow(Dialogs, Window, [&] {
        // As read: the device's units, no edit.
        TShown shown = Shown();
        EXPECT_EQ(shown.Text, QStringLiteral("m3/sec"));
        EXPECT_FALSE(shown.MarkedUnsent);

        const QString file = Dir.filePath(QStringLiteral("settings.par"));
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Window->SaveDeviceSettingsToFileGomb()));
        // Volume units hl, time minutes.
        ASSERT_TRUE(SetP02InFile(file, QStringLiteral("2110")));
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Window->LoadDeviceSettingsFromFileGomb()));
        shown = Shown();
        EXPECT_EQ(shown.Text, QStringLiteral("HL/min"));
        EXPECT_TRUE(shown.MarkedUnsent) << "the file's P02 is an edit not sent yet";

        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("The settings were written into the device: parameter P02."));
        EXPECT_EQ(deviceP02(), 2110);
        shown = Shown();
        EXPECT_EQ(shown.Text, QStringLiteral("HL/min"));
        EXPECT_FALSE(shown.MarkedUnsent) << "written: the device's units";

        ASSERT_NO_FATAL_FAILURE(ClickAndWait(Window->DownloadDeviceSettingsFromDeviceGomb()));
        shown = Shown();
        EXPECT_EQ(shown.Text, QStringLiteral("HL/min"));
        EXPECT_FALSE(shown.MarkedUnsent);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

} // namespace Y320FlowUnitsE2ETestFile
