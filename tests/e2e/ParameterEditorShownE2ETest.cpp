// The stand-alone parameter editor as the user meets it, against an LN330 on the simulated line: a parameter file
// whose value does not read is refused whole, in the editor opened from the node window and behind the programming
// window's "Load from file..."; a file with a value out of range opens the editor for correction, whose bar tells
// the port as it is and whose rows tell their whole reason.
#include "FamilyWindowE2ETest.h"

#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/ParameterList_frameU.h"
#include "support/LanguageSweep.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class ParameterEditorShownE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { StartFamily("ln330", 0x000331); }

    // A parameter file of the text kind for this device, with these lines of values.
    QString WriteFile(const char* Name, const QStringList& Values)
    {
        const QString path = Dir.filePath(QString::fromLatin1(Name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QString text = QStringLiteral("[TypeID=%1]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=%2\r\n")
                           .arg(Device()->DeviceHARTEngine()->DeviceIdentData()->TypeID())
                           .arg(Values.size());
        for (const QString& value : Values)
            text += value + QStringLiteral("\r\n");
        file.write(text.toLatin1());
        return path;
    }
    QString Port() const { return Net->ComEngine()->Port(); }
    const TParameterItems* Items() { return Device()->DeviceParameterHolder()->Parameters(); }

    QTemporaryDir Dir;
};

// The node window's editor: "Load from file..." of a file holding "abc" for P04 is refused with the entry and the
// file named; nothing is loaded and nothing is ready to Apply or Download, and the list shows what it showed
// before. The bar says the port is open.
TEST_F(ParameterEditorShownE2ETest, AFileWhoseValueDoesNotReadIsRefusedWholeInTheEditor)
{
    const QString file = WriteFile("damaged.txt", {QStringLiteral("P13_VALUE=2"), QStringLiteral("P04_VALUE=abc"),
                                                   QStringLiteral("P31_VALUE=350")});
    const float p04 = Items()->GetItemByPID(4)->Value();
    const float p13 = Items()->GetItemByPID(13)->Value();
    TOwnedPtr<TDeviceParameterEditorForm> editor = CreateOwned<TDeviceParameterEditorForm>(Net.get(), Device());
    editor->SetDownloadModeEnabled(true);
    editor->Show();
    QApplication::processEvents();
    EXPECT_EQ(editor->StatusPanel(pesp_Connection)->text(), QStringLiteral("Connected"));
    EXPECT_EQ(editor->StatusPanel(pesp_Port)->text(), QStringLiteral("%1 Opened.").arg(Port()));

    const TParameterHolder* shown = editor->ParameterListFrame()->ParameterHolder();
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    ASSERT_NO_FATAL_FAILURE(Click(editor->LoadFromFileGomb()));
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{QStringLiteral("The parameters failed to load!\r\nCheck the file!\r\nP04: \"abc\" is not a "
                                         "number.\r\nNothing was loaded from the file \"%1\".")
                              .arg(file)});
    EXPECT_FALSE(editor->ApplyAllGomb()->isEnabled());
    EXPECT_FALSE(editor->DownloadToDeviceGomb()->isEnabled());
    EXPECT_FALSE(editor->AnyError());
    EXPECT_FALSE(editor->NewParamHolderLoadedOk());
    EXPECT_EQ(editor->ParameterListFrame()->ParameterHolder(), shown);
    EXPECT_EQ(editor->ParameterSaveAndLoader()->TemporaryParameterHolder()->Parameters()->Count(), 0);
    EXPECT_EQ(Items()->GetItemByPID(4)->Value(), p04);
    EXPECT_EQ(Items()->GetItemByPID(13)->Value(), p13);
    EXPECT_EQ(Items()->GetParamCheckedNum(), 0);
}

// The programming window's "Load from file...": the damaged file is refused with the entry named, the editor never
// comes up, and the window says nothing was loaded.
TEST_F(ParameterEditorShownE2ETest, TheWindowRefusesAFileWhoseValueDoesNotRead)
{
    const QString file = WriteFile("damaged.txt", {QStringLiteral("P13_VALUE=2"), QStringLiteral("P04_VALUE=abc")});
    InWindow([&] {
        const float p13 = Items()->GetItemByPID(13)->Value();
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_TRUE(Dialogs.MessageTexts().front().contains(QStringLiteral("\r\nP04: \"abc\" is not a number.\r\n")))
            << Dialogs.MessageTexts().front().toStdString();
        EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("Nothing was loaded from the file \"%1\".").arg(file));
        EXPECT_EQ(Items()->GetItemByPID(13)->Value(), p13);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

// A value out of range opens the editor for correction from the programming window: its bar says the device's port
// is open (the window's editor drives nothing itself, but the port is not closed for it), and the row's status
// tells its whole reason however narrow the window is.
TEST_F(ParameterEditorShownE2ETest, TheEditorShownForCorrectionTellsThePortAndTheWholeReason)
{
    const QString file = WriteFile("range.txt", {QStringLiteral("P13_VALUE=7"), QStringLiteral("P31_VALUE=350")});
    InWindow([&] {
        bool shown = false;
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* editor = dynamic_cast<TDeviceParameterEditorForm*>(Form);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return mrCancel;
            shown = true;
            QApplication::processEvents();
            EXPECT_EQ(editor->StatusPanel(pesp_Connection)->text(), QStringLiteral("Connected"));
            EXPECT_EQ(editor->StatusPanel(pesp_Port)->text(), QStringLiteral("%1 Opened.").arg(Port()));
            editor->resize(520, editor->height());
            QApplication::processEvents();
            TLanguageSweep sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations")};
            sweep.Sweep(editor);
            const QString reason = QStringLiteral("The parameter is outside the allowable range, the value is too large");
            bool seen = false;
            for (QTreeWidgetItem* row : editor->findChildren<QTreeWidget*>().value(0)->findItems(
                     reason, Qt::MatchExactly | Qt::MatchRecursive, 3))
                seen = seen || row->text(0).startsWith(QStringLiteral("P13"));
            EXPECT_TRUE(seen);
            for (const QString& fault : sweep.Faults())
                EXPECT_FALSE(fault.contains(reason)) << fault.toStdString();
            return mrCancel;
        });
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_TRUE(shown);
    });
}

} // namespace
