// The TM450's programming window against a simulated TM450 over a pseudo-terminal: the read at show fills
// its pages without marking a change, a setting changed on a page is sent and read back, and a
// write-protected device gets no write; the oscilloscope window opened from the window reads the picture,
// writes a threshold and reads the picture again; the table is deleted only outside the volume modes. Numbers
// typed into its fields reach the device as typed, a polling address written from it stays the device's, an input
// distance goes with "Search" only, and its settings files carry the device's polling address, which a load moves
// only when the user says so.
#include "NetworkE2ESupport.h"
#include "support/TM450Network.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "progwindows/SetSecurityPSWForms.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "drivers/HARTQelTM450.h"
#include "service/VMTContainer.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "support/XSession.h"
#include "support/CloseQuestion.h"
#include "drivers/OscDataHolder.h"
#include "platform/ui/Charts.h"
#include "platform/ui/UITimers.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QAbstractItemView>
#include <QToolButton>
#include <QTreeWidget>

// The file's own names, apart from those of the files compiled with it.
namespace TM450PrgWindowE2ETestFile {

namespace {

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

class TM450PrgWindowE2ETest : public TTM450NetworkE2ETest
{
protected:
    // The user opens the window's oscilloscope; it is back once its first picture is in and the line is quiet. Null
    // (a failure told) when no oscilloscope came up.
    TOscilloscopeForm* OpenOscilloscope(THARTQelTM450PrgWForm* aWindow)
    {
        QTest::mouseClick(aWindow->ShowOscilloscopeWindowGomb(), Qt::LeftButton);
        TOscilloscopeForm* form = aWindow->OscilloscopeDiagram();
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        EXPECT_TRUE(WaitFor([&] { return form->OscDataHolder()->Valid() && !form->RefreshGombDisabled(); }));
        EXPECT_TRUE(WaitIdle());
        return form;
    }
    void TearDown() override
    {
        if (Window)
            Free(Window);
        TTM450NetworkE2ETest::TearDown();
    }

    // The window its device object's factory makes, shown without a modal loop; the read at show runs.
    THARTQelTM450PrgWForm* Open()
    {
        Window = ShowTheProgrammingWindow();
        return Window;
    }
    void Send()
    {
        Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
        EXPECT_TRUE(WaitIdle());
    }
    static void Choose(QComboBox* Box, int Index)
    {
        Box->setCurrentIndex(Index);
        emit Box->activated(Index);
    }
    // Shows the page whose node of the navigation tree carries Caption, as a click on the node does.
    void ShowPage(const QString& Caption)
    {
        QTreeWidget* tree = Window->NavigationTree();
        const QList<QTreeWidgetItem*> found = tree->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << Caption.toStdString();
        tree->setCurrentItem(found.front());
        QApplication::processEvents();
    }
    // The user puts the focus into the field and types Keys over its whole text.
    void TypeInto(QWidget* Field, const QString& Keys)
    {
        Window->activateWindow();
        QApplication::processEvents();
        Field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(Field->hasFocus()) << Field->objectName().toStdString();
        QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Field, Keys);
    }
    // The user leaves the field with Tab.
    static void Leave(QWidget* Field)
    {
        QTest::keyClick(Field, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The parameter's value in a saved settings file set to Value; false when the file holds no such parameter.
    static bool SetInFile(const QString& File, int Number, const QString& Value)
    {
        QFile text(File);
        if (!text.open(QIODevice::ReadOnly))
            return false;
        QString content = QString::fromUtf8(text.readAll());
        text.close();
        const QRegularExpression item(QStringLiteral(R"re((<\w+ ID="%1"[^>]*\sValue=")[^"]*("))re").arg(Number));
        if (!item.match(content).hasMatch())
            return false;
        content.replace(item, QStringLiteral("\\1%1\\2").arg(Value));
        return text.open(QIODevice::WriteOnly | QIODevice::Truncate) && text.write(content.toUtf8()) > 0;
    }
    // The polling address parameter as a saved settings file holds it.
    static QString FileAddress(const QString& File)
    {
        QFile file(File);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no file");
        const QRegularExpression item(QStringLiteral(R"re(<\w+ ID="19"[^>]*\sValue="([^"]*)")re"));
        const QRegularExpressionMatch match = item.match(QString::fromUtf8(file.readAll()));
        return match.hasMatch() ? match.captured(1) : QStringLiteral("not saved");
    }

    THARTQelTM450PrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(TM450PrgWindowE2ETest, ASettingIsReadSentAndReadBack)
{
    WithSims([&] {
        Sim->SetSetting(12, 1);
        Sim->SetSetting(13, 2);
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(dynamic_cast<THARTQelTM450QJPrgWindowForm*>(window));
    // The read at show filled the pages and changed nothing.
    EXPECT_EQ(window->OutputsFrame()->ErrorDelay_ItemIndex(), 2);
    EXPECT_EQ(window->MeasureConfigFrame()->TankHeight(), Param(5)->Value());
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_EQ(window->WriteProtectStatusText()->text(), "Not Active");

    ASSERT_NO_FATAL_FAILURE(Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), 5));
    EXPECT_EQ(Param(13)->Value(), 5);
    EXPECT_TRUE(window->IsSettingsChanged());
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Send());
    EXPECT_FALSE(window->IsSettingsChanged());
    WithSims([&] { EXPECT_EQ(Sim->Setting(13), 5.0f); });

    WithSims([&] { Sim->SetSetting(13, 7); });
    window->ReadAllSettings();
    EXPECT_TRUE(WaitIdle());
    window->UpdateBasicModeFields();
    EXPECT_EQ(window->OutputsFrame()->ErrorDelay_ItemIndex(), 7);
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
}

// The fields the TM450's choices grey show the device's values: outside the optional calculation system the
// optional unit's name and size as the device stores them (its name is the device's own text, "unit" on a new
// one, and no text of the window's left untranslated), with error indication "Hold" the error delay, with the
// current output off its 4 mA and 20 mA assignments. Opening the window changes and writes nothing.
TEST_F(TM450PrgWindowE2ETest, AGreyedFieldShowsTheDevicesValue)
{
    WithSims([&] {
        Sim->SetOptionalUnit(QStringLiteral("gal2"));
        // A factor with a fraction: the field shows it whole, no rounded number the device does not hold.
        Sim->SetSetting(4, 25.4F);
        Sim->SetSetting(11, 0);
        Sim->SetSetting(12, 0);
        Sim->SetSetting(13, 6);
        Sim->Output().Lower = 0.75F;
        Sim->Output().Upper = 4.5F;
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    const auto greyed = [&](const char* Name) {
        auto* field = window->findChild<QWidget*>(QLatin1String(Name));
        EXPECT_NE(field, nullptr) << Name;
        if (field)
            EXPECT_FALSE(field->isEnabled()) << Name << " greyed";
        return field;
    };
    if (auto* name = qobject_cast<QLineEdit*>(greyed("OptionalUnitName_Edit")))
        EXPECT_EQ(name->text(), QStringLiteral("gal2"));
    if (auto* factor = dynamic_cast<TMyBaseSpinEdit*>(greyed("OptionalUnitFact_SpinEdit"))) {
        EXPECT_NEAR(factor->TextValue(), 25.4, 1e-4);
        EXPECT_NEAR(factor->Value(), 25.4, 1e-4);
    }
    if (auto* delay = qobject_cast<QComboBox*>(greyed("ErrorDelay_ComboBox")))
        EXPECT_EQ(delay->currentIndex(), 6);
    for (const auto& [name, value] : {std::pair{"OutputValueFor4mA_SpinEdit", 0.75}, {"OutputValueFor20mA_SpinEdit", 4.5}})
        if (auto* field = dynamic_cast<TMyBaseSpinEdit*>(greyed(name))) {
            EXPECT_FALSE(field->ShowsNoValue()) << name;
            EXPECT_NEAR(field->TextValue(), value, 1e-4) << name;
        }
    EXPECT_FALSE(window->IsSettingsChanged());
    Free(Window);
    Window = nullptr;
    WithSims([&] {
        EXPECT_EQ(Sim->OptionalUnit(), QStringLiteral("gal2"));
        EXPECT_EQ(Sim->Setting(13), 6.0F);
    });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The device info box shows the software revision the device answers in its identity (the simulated TM450's 14),
// beside the version number it reads as a parameter; before, "SW Ver:" stayed blank.
TEST_F(TM450PrgWindowE2ETest, TheInfoBoxShowsTheSoftwareRevisionTheDeviceAnswers)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DeviceInfoBox()->DeviceSW_Version(), QStringLiteral("14"));
    EXPECT_EQ(window->DeviceInfoBox()->findChild<QLabel*>(QStringLiteral("DeviceSWFWVer_StaticText"))->text(),
              QStringLiteral("14"));
}

TEST_F(TM450PrgWindowE2ETest, TheMeasuringDistancesShowInTheLengthUnitTheirLabelsName)
{
    // The device keeps its lengths in millimetres and hands the customer pairs over in the length unit it
    // reports (command 54): the page shows the values of the unit its labels name.
    const struct
    {
        Byte Code;
        const char* Unit;
        float Factor; // millimetres in one unit
    } cases[] = {{45, "m", 1000}, {49, "mm", 1}, {48, "cm", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Unit);
        float tank = 0, probe = 0, dead = 0, delay = 0;
        WithSims([&] {
            Sim->SetLengthUnit(c.Code);
            tank = Sim->Setting(5);
            probe = Sim->Setting(7);
            dead = Sim->Setting(6);
            delay = Sim->Setting(8);
        });
        THARTQelTM450PrgWForm* window = Open();
        ASSERT_NE(window, nullptr);
        TMeasureConfigFrame_TM450* frame = window->MeasureConfigFrame();
        EXPECT_FLOAT_EQ(frame->TankHeight(), tank / c.Factor);
        EXPECT_FLOAT_EQ(frame->ProbeLength(), probe / c.Factor);
        EXPECT_FLOAT_EQ(frame->DeadZone(), dead / c.Factor);
        EXPECT_FLOAT_EQ(frame->NearBlocking(), delay / c.Factor);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("UnitLabel%1").arg(i))->text(), c.Unit) << i;
        EXPECT_FALSE(window->IsSettingsChanged());
        Free(Window);
        Window = nullptr;
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The length unit chosen on the Application page and sent: the device keeps its lengths and hands them over
// in the new unit, so every distance on every page is the same length as before, now in centimetres: once the
// unit is chosen (no number under a unit it is not in, also after going back and forth), after the Send, after
// a Refresh, and on the Advanced "Output and PV" page after its "Read". The window is opened as the device list
// opens it, so that the device's answers reach it.
TEST_F(TM450PrgWindowE2ETest, ALengthUnitSentKeepsEveryDistanceTheSameLength)
{
    float threshold = 0;
    WithSims([&] {
        Sim->Output().Lower = 0.5F;
        Sim->Output().Upper = 4;
        threshold = Sim->Setting(10);
    });
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        Window = window;
        EXPECT_FLOAT_EQ(window->MeasureConfigFrame()->TankHeight(), 6);
        EXPECT_FLOAT_EQ(window->OutputsFrame()->OutputValueFor20mA_SpinEdit()->Value(), 4);

        const auto expectCentimetres = [&](const char* Step) {
            SCOPED_TRACE(Step);
            TMeasureConfigFrame_TM450* config = window->MeasureConfigFrame();
            EXPECT_FLOAT_EQ(config->TankHeight(), 600);
            EXPECT_FLOAT_EQ(config->ProbeLength(), 550);
            EXPECT_FLOAT_EQ(config->DeadZone(), 20);
            EXPECT_FLOAT_EQ(config->NearBlocking(), 10);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(config->findChild<QLabel*>(QStringLiteral("UnitLabel%1").arg(i))->text(), "cm") << i;
            TOutputsFrame_TM450* outputs = window->OutputsFrame();
            EXPECT_FLOAT_EQ(outputs->OutputValueFor4mA_SpinEdit()->Value(), 50);
            EXPECT_FLOAT_EQ(outputs->OutputValueFor20mA_SpinEdit()->Value(), 400);
            EXPECT_EQ(outputs->OutputValueFor20mA_UnitLabel()->text(), "cm");
            EXPECT_NEAR(window->MeasureOptimalizeFrame()->ThresholdDistance(), threshold / 10, 0.001);
            // The levels of the linearisation table are lengths too.
            TVMTHolder* table = window->VMTFrame()->VMT_Holders();
            ASSERT_EQ(table->TableSize(), 3);
            EXPECT_FLOAT_EQ(table->Items(1)->InputValue(), 300);
            EXPECT_FLOAT_EQ(table->Items(2)->InputValue(), 600);
        };

        EXPECT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
        QComboBox* lengthUnit = window->ApplicationFrame()->EngineeringUnits_ComboBox();
        EXPECT_EQ(lengthUnit->itemText(1), "cm");
        Choose(lengthUnit, 1);
        EXPECT_NO_FATAL_FAILURE(expectCentimetres("chosen, not yet sent"));
        EXPECT_FLOAT_EQ(Param(5)->Value(), 600);
        EXPECT_EQ(Param(5)->ValueUnitDim(), "cm");
        EXPECT_FALSE(Param(5)->Checked()) << "the device converts its own when the unit is written";
        EXPECT_TRUE(window->IsSettingsChanged());
        // Back to metres and to centimetres again: the same lengths.
        Choose(lengthUnit, 0);
        EXPECT_FLOAT_EQ(window->MeasureConfigFrame()->TankHeight(), 6);
        EXPECT_EQ(window->MeasureConfigFrame()->findChild<QLabel*>(QStringLiteral("UnitLabel0"))->text(), "m");
        EXPECT_FLOAT_EQ(window->OutputsFrame()->OutputValueFor20mA_SpinEdit()->Value(), 4);
        Choose(lengthUnit, 1);
        EXPECT_NO_FATAL_FAILURE(expectCentimetres("chosen again"));
        Dialogs.AnswerMessage(mrYes);
        Send();
        // The device took the unit and kept its lengths.
        WithSims([&] {
            EXPECT_EQ(Sim->LengthUnit(), 48);
            EXPECT_FLOAT_EQ(Sim->Setting(5), 6000);
            EXPECT_FLOAT_EQ(Sim->Setting(7), 5500);
        });
        EXPECT_NO_FATAL_FAILURE(expectCentimetres("after Send"));
        EXPECT_FALSE(window->IsSettingsChanged());

        window->DownloadDeviceSettingsFromDeviceGomb()->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_NO_FATAL_FAILURE(expectCentimetres("after Refresh"));

        window->ProfileModeSwitchButton()->click();
        EXPECT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Output and PV")));
        window->findChild<QPushButton*>(QStringLiteral("ReadOutputGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_DOUBLE_EQ(window->findChild<QDoubleSpinBox*>(QStringLiteral("UpperRangeValueSPE"))->value(), 400);
        EXPECT_DOUBLE_EQ(window->findChild<QDoubleSpinBox*>(QStringLiteral("LowerRangeValueSPE"))->value(), 50);
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("PVRangeUnitText"))->text(), "cm");
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("UpperRangeUnitLabel"))->text(), "cm");
        Window = nullptr;
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
}

// The optional unit chosen with a new factor and sent: the device converts its lengths into the optional unit
// with the factor it holds when the unit is written, and takes the lengths sent in that unit with it, so the
// factor must be there first; every length stays the same length.
TEST_F(TM450PrgWindowE2ETest, AnOptionalUnitSentWithItsFactorKeepsEveryDistanceTheSameLength)
{
    float upper = 0;
    WithSims([&] { upper = Sim->Output().Upper; });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_FLOAT_EQ(window->MeasureConfigFrame()->TankHeight(), 6);
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
    TApplication_Frame_TM450* application = window->ApplicationFrame();
    ASSERT_NO_FATAL_FAILURE(Choose(application->CalculationSystem_ComboBox(), 2));
    ASSERT_NO_FATAL_FAILURE(TypeInto(application->OptionalUnitName_Edit(), QStringLiteral("dm10")));
    Leave(application->OptionalUnitName_Edit());
    ASSERT_NO_FATAL_FAILURE(TypeInto(application->OptionalUnitFact_SpinEdit(), QStringLiteral("100")));
    Leave(application->OptionalUnitFact_SpinEdit());
    EXPECT_FLOAT_EQ(window->MeasureConfigFrame()->TankHeight(), 60);
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Send());
    WithSims([&] {
        EXPECT_EQ(Sim->LengthUnit(), 240);
        EXPECT_FLOAT_EQ(Sim->Setting(4), 100);
        EXPECT_FLOAT_EQ(Sim->Setting(5), 6000);
        EXPECT_FLOAT_EQ(Sim->Setting(7), 5500);
        EXPECT_FLOAT_EQ(Sim->Output().Upper, upper * 10);
    });
    EXPECT_FALSE(window->IsSettingsChanged());
    window->DownloadDeviceSettingsFromDeviceGomb()->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_FLOAT_EQ(window->MeasureConfigFrame()->TankHeight(), 60);
    EXPECT_FLOAT_EQ(window->MeasureConfigFrame()->ProbeLength(), 55);
    EXPECT_FLOAT_EQ(window->OutputsFrame()->OutputValueFor20mA_SpinEdit()->Value(), upper * 10);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
}

TEST_F(TM450PrgWindowE2ETest, AWriteProtectedDeviceGetsNoWrite)
{
    WithSims([&] { Sim->SetWriteProtected(true); });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WriteProtectStatusText()->text(), "Active");
    const float before = Param(13)->Value();
    ASSERT_NO_FATAL_FAILURE(Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), before == 4 ? 3 : 4));
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrNo);
    ASSERT_NO_FATAL_FAILURE(Send());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(Dialogs.MessageTexts()[1],
              "The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the unit now?");
    WithSims([&] { EXPECT_EQ(Sim->Setting(13), before); });
    EXPECT_TRUE(window->IsSettingsChanged());
}

TEST_F(TM450PrgWindowE2ETest, TheThresholdIsSavedAsPairThreeAndAResetReadsTheSettingsAgain)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    TMeasureOptimalizeFrame_TM450* optimize = window->MeasureOptimalizeFrame();
    optimize->ThresholdModifyAmplitudeGomb()->click();
    ASSERT_TRUE(optimize->ThresholdAmplitude_SpinEdit()->isEnabled());
    optimize->ThresholdAmplitude_SpinEdit()->SetValue(700);
    EXPECT_TRUE(Param(9)->Checked());
    optimize->ThresholdModifyAmplitudeGomb()->click();
    EXPECT_TRUE(WaitIdle());
    // The answer to pair 3 takes the threshold value and distance as sent.
    WithSims([&] { EXPECT_EQ(Sim->Setting(9), 700.0f); });
    EXPECT_FALSE(Param(9)->Checked());
    EXPECT_FALSE(Param(10)->Checked());

    ClearCommandLogs();
    window->ResetUserParametersCheckBox()->setChecked(true);
    Dialogs.AnswerMessage(mrYes);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == "Reset Selected Device Parameters")
            button->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->LastReset(), 0); });
    const std::vector<Word> sent = CommandsOf(Sim);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), 171);
    // "Auto refresh On": the settings were read again after the reset.
    EXPECT_GT(sent.size(), 2u);
    EXPECT_FALSE(window->ResetUserParametersCheckBox()->isChecked());
}

TEST_F(TM450PrgWindowE2ETest, SetWriteProtectSendsTheCustomerPassword)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->SetUserPasswordGomb()->isEnabled());
    Dialogs.AnswerModal([](TCustomForm* Shown) {
        auto* form = dynamic_cast<TSetDeviceSecurityPSW*>(Shown);
        EXPECT_NE(form, nullptr);
        if (!form)
            return mrCancel;
        form->PasswordEdit1()->setText(QStringLiteral("ERUUREERU"));
        form->PasswordEdit2()->setText(QStringLiteral("ERUUREERU"));
        form->OkGomb()->click();
        return form->ModalResult();
    });
    window->SetUserPasswordGomb()->click();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->CustomerPassword().trimmed(), "ERUUREERU"); });
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, SettingsFilesGoThroughTheTM450Editor)
{
    // The error current is 22 mA: the error delay is a setting the user makes.
    WithSims([&] {
        Sim->SetSetting(12, 1);
        Sim->SetSetting(13, 2);
        Sim->Points() = {{100, 1}, {200, 2}};
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tm450.par"));
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    window->SaveSettingsToFile();
    ASSERT_TRUE(QFile::exists(file));

    // The file's values come back into the pages as changes to send, where they differ from what the window
    // takes as the device's (here the choice, as though it had been sent).
    ASSERT_TRUE(window->OutputsFrame()->ErrorDelay_ComboBox()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), 6));
    window->ClearSettingsChanged();
    Param(13)->ValueChangeOKAndClearCheckedState();
    Dialogs.AnswerFile(file);
    window->LoadSettingsFromFile();
    EXPECT_EQ(Param(13)->Value(), 2);
    EXPECT_EQ(window->OutputsFrame()->ErrorDelay_ItemIndex(), 2);
    EXPECT_TRUE(window->IsSettingsChanged());
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// "Load from file..." over a tag typed on the Identification page and not sent asks first, as "Refresh" asks in the
// same state (it loaded without a word, and "Send" wrote the typed tag beside the file's settings). Yes loads the
// file and drops the tag: "Send" writes the file's error delay and no tag. No loads nothing: "Send" writes the tag
// typed and leaves the device's error delay.
TEST_F(TM450PrgWindowE2ETest, ALoadOverATypedTagAsksAndSendsWhatTheAnswerKept)
{
    // The error current is 22 mA: the error delay is a setting the user makes.
    WithSims([&] {
        Sim->SetSetting(12, 1);
        Sim->SetSetting(13, 2);
    });
    const auto simTag = [&] {
        QString tag;
        WithSims([&] { tag = Sim->Identity().Tag.trimmed(); });
        return tag;
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.par"));
    ASSERT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        Window = window;
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        window->SaveSettingsToFile();
        EXPECT_TRUE(SetInFile(file, 13, QStringLiteral("6")));
        for (const TModalResult answer : {mrYes, mrNo}) {
            SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
            WithSims([&] { Sim->SetSetting(13, 2); });
            const QString tagBefore = simTag();
            EXPECT_NE(tagBefore, QStringLiteral("NEWTAG"));
            Dialogs.Clear();
            EXPECT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Identification")));
            auto* tag = window->DevIDAndInfo_Frm()->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
            EXPECT_NE(tag, nullptr);
            if (!tag)
                break;
            TypeInto(tag, QStringLiteral("NEWTAG"));
            EXPECT_TRUE(window->IsSettingsChanged());
            Dialogs.AnswerMessage(answer);
            if (answer == mrYes)
                Dialogs.AnswerFile(file);
            QToolButton* load = window->LoadDeviceSettingsFromFileGomb();
            EXPECT_TRUE(load->isVisible() && load->isEnabled());
            QTest::mouseClick(load, Qt::LeftButton);
            EXPECT_TRUE(WaitIdle());
            EXPECT_EQ(Dialogs.MessageTexts(),
                      QStringList{QStringLiteral("These fields have changes that were not sent to the device: Tag\r\n"
                                                 "Load the file and drop the changes?")});
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
            EXPECT_EQ(window->GetLastDevSettingsLoadFromFileIsOk(), answer == mrYes);
            EXPECT_EQ(tag->text(), answer == mrYes ? tagBefore : QStringLiteral("NEWTAG"));

            ClearCommandLogs();
            Dialogs.AnswerMessage(mrYes);
            Send();
            const std::vector<Word> sent = CommandsOf(Sim);
            const long tagWrites = std::count(sent.begin(), sent.end(), Word(18));
            WithSims([&] { EXPECT_EQ(Sim->Setting(13), answer == mrYes ? 6.0F : 2.0F); });
            EXPECT_EQ(tagWrites, answer == mrYes ? 0 : 1);
            EXPECT_EQ(simTag(), answer == mrYes ? tagBefore : QStringLiteral("NEWTAG"));
            EXPECT_FALSE(window->IsSettingsChanged());
            EXPECT_EQ(Dialogs.MessageTexts().size(), 2) << Dialogs.MessageTexts().join('\n').toStdString();
        }
        Window = nullptr;
        return mrOk;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The threshold distance (P10) is where the device finds the level's echo: the device measures it, and the window
// shows it read-only. A parameter file saved earlier holds an old measurement of it: loaded, the file's distance is
// left out (the outcome line says so) and the next "Send" carries the device's own distance along with the
// threshold amplitude the file changed, never the file's.
TEST_F(TM450PrgWindowE2ETest, AFilesThresholdDistanceIsLeftOutAndTheDevicesOwnGoesWithTheThreshold)
{
    Single measured = 0;
    WithSims([&] { measured = Sim->Setting(10); });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    TMySpinEdit* distance = window->MeasureOptimalizeFrame()->ThresholdDistance_SpinEdit();
    EXPECT_FALSE(distance->isEnabled()) << "the device measures it";
    const Single listed = Param(10)->Value();
    EXPECT_EQ(Single(distance->Value()), listed);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.par"));
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    window->SaveSettingsToFile();
    // An older measurement in the file, and a threshold amplitude of its own.
    ASSERT_TRUE(SetInFile(file, 10, QStringLiteral("1234")));
    ASSERT_TRUE(SetInFile(file, 9, QStringLiteral("950")));
    Dialogs.AnswerFile(file);
    window->LoadSettingsFromFile();
    EXPECT_TRUE(window->GetLastDevSettingsLoadFromFileIsOk());
    EXPECT_EQ(window->OutcomeLine()->text(),
              QStringLiteral("The settings of the file \"%1\" were loaded into the window, not yet into the device. "
                             "Left out: P10 (the device measures it itself).")
                  .arg(file));
    EXPECT_EQ(Single(distance->Value()), listed) << "the device's distance";
    EXPECT_DOUBLE_EQ(window->MeasureOptimalizeFrame()->ThresholdAmpl(), 950.0);

    Dialogs.AnswerMessage(mrYes);
    Send();
    EXPECT_EQ(window->OutcomeLine()->text(), QStringLiteral("The settings were written into the device: parameter P09."));
    EXPECT_FALSE(window->IsSettingsChanged());
    WithSims([&] {
        EXPECT_EQ(Sim->Setting(9), 950.0F);
        EXPECT_EQ(Sim->Setting(10), measured) << "the device's own distance went along";
    });
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A settings file's 20 mA assignment is held to the limit the window's own check holds it to (the tank height outside
// the volume modes), in the unit the window shows beside the field, and the refusal names both: the file's check
// named the list's fixed "60000" with no unit, and let a value above the tank height in, which the field then showed
// in red and "Send" refused.
TEST_F(TM450PrgWindowE2ETest, AFilesTwentyMilliampAssignmentIsHeldToTheWindowsLimitInItsUnit)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(Param(11)->Value() >= 3 && Param(11)->Value() <= 4) << "a length on the current output";
    const QString unit = window->OutputsFrame()->OutputValueFor20mA_UnitLabel()->text();
    ASSERT_FALSE(unit.isEmpty());
    const Single tank = Param(5)->Value();
    const Single held = Param(17)->Value();
    ASSERT_GT(tank, 2.0F);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.par"));
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    window->SaveSettingsToFile();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(saved.readAll());
    saved.close();
    const auto withP17 = [&](const QString& Value) {
        QString text = content;
        const QRegularExpression item(QStringLiteral(R"re((<\w+ ID="17"[^>]*\sValue=")[^"]*("))re"));
        EXPECT_TRUE(item.match(text).hasMatch());
        text.replace(item, QStringLiteral("\\1%1\\2").arg(Value));
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) > 0;
    };
    const auto number = [](Single Value) { return QString::number(double(Value), 'g', 7); };
    const QString head = QStringLiteral("Attention!\r\nErrors found during the verification of the loaded settings!\r\n");
    const QString tail = QStringLiteral("\r\nPlease check the settings file, and try again!");
    const QString name = Param(17)->GetDisplayName() + QStringLiteral(" (") + Param(17)->Name() + QStringLiteral("): ");
    const QString limit = QStringLiteral(", above its maximum, %1 %2 (the tank height).").arg(number(tank), unit);
    struct TCase
    {
        QString InFile;
        QString Refusal; // empty: the file loads
    };
    const TCase cases[] = {
        {QStringLiteral("99999"), head + name + QStringLiteral("99999 ") + unit + limit + tail},
        {number(tank + 1), head + name + number(tank + 1) + QLatin1Char(' ') + unit + limit + tail},
        {number(tank), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.InFile.toStdString());
        ASSERT_TRUE(withP17(c.InFile));
        Dialogs.Clear();
        Dialogs.AnswerFile(file);
        if (!c.Refusal.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        window->LoadSettingsFromFile();
        if (c.Refusal.isEmpty()) {
            EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
            EXPECT_TRUE(window->GetLastDevSettingsLoadFromFileIsOk());
            EXPECT_EQ(Param(17)->Value(), tank);
        } else {
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Refusal});
            EXPECT_FALSE(window->GetLastDevSettingsLoadFromFileIsOk());
            EXPECT_EQ(Param(17)->Value(), held) << "nothing loaded";
            EXPECT_FALSE(window->IsSettingsChanged());
        }
    }
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, TheLinearisationPageGetsAndSendsTheTable)
{
    WithSims([&] { Sim->Points() = {{100, 1}, {200, 2}}; });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    TVMTHolder* table = Device()->DeviceHARTEngine()
                            ? dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine())->VMT_Table()
                            : nullptr;
    ASSERT_NE(table, nullptr);
    window->VMTGetButtonClick();
    EXPECT_TRUE(WaitIdle());
    ASSERT_EQ(table->TableSize(), 2);

    // An edit of the table counts as a change of its own and of the pair count.
    table->AddNewItem(300, 3, QString());
    window->VMTTableEdited();
    EXPECT_EQ(Param(21)->Value(), 3);
    EXPECT_TRUE(Param(99)->Checked());
    EXPECT_TRUE(window->IsSettingsChanged());
    window->VMTSendButtonClick();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] {
        ASSERT_EQ(Sim->Points().size(), 3u);
        EXPECT_EQ(Sim->Points()[2].second, 3.0f);
    });
    EXPECT_FALSE(Param(99)->Checked());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// Each read and write of the window meets a device that has fallen silent: its request goes out as often as the error
// mode allows (six times, each with the transport's three repeats), then one box tells of it; Retry gives one more
// round (five sends) and asks again, Cancel ends the action, which the window's line then names as not done for want of an answer.
// Nothing waits on, and once the device answers again the same action goes through.
TEST_F(TM450PrgWindowE2ETest, EachReadAndWriteOfASilentDeviceEndsAfterItsRepeatsAndTheBox)
{
    WithSims([&] { Sim->Points() = {{100, 1}, {200, 2}}; });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    auto* get = window->findChild<QPushButton*>(QStringLiteral("VMT_LekerGomb"));
    auto* sendTable = window->findChild<QPushButton*>(QStringLiteral("VMT_ElkuldGomb"));
    ASSERT_TRUE(get && sendTable);
    get->click();
    ASSERT_TRUE(WaitIdle());
    TVMTHolder* table = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine())->VMT_Table();
    ASSERT_NE(table, nullptr);
    TMySpinEdit* deadZone = window->MeasureConfigFrame()->MinimalisMeresiTavolsagSpinEdit();
    const QString noAnswer = QStringLiteral("Error: No answer!");

    struct Case
    {
        const char* Name;
        std::function<void()> Act;
        QStringList Asked; // before the box of the silent device
        QString Outcome;
        QStringList After = {}; // after it, answered OK
    };
    const Case cases[] = {
        {"Refresh", [&] { window->DownloadDeviceSettingsFromDeviceGomb()->click(); }, {}, {}},
        {"Send",
         [&] {
             ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement configuration")));
             ASSERT_NO_FATAL_FAILURE(TypeInto(deadZone, QStringLiteral("0.15")));
             Leave(deadZone);
             Dialogs.AnswerMessage(mrYes);
             window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->click();
         },
         {Confirm},
         {},
         {QStringLiteral("The write was not completed!\r\nThe following parameters were not written: P06")}},
        {"table Get", [&] { get->click(); }, {}, QStringLiteral("The linearisation table was not read from the device. No answer!")},
        {"table Send",
         [&] {
             // The pair added stays unsent after a write that did not go through.
             if (table->GetTableSize() == 2) {
                 table->AddNewItem(300, 3, QString());
                 window->VMTTableEdited();
             }
             EXPECT_TRUE(Param(99)->Checked());
             sendTable->click();
         },
         {},
         QStringLiteral("The linearisation table was not written into the device. No answer!")},
    };
    for (const Case& c : cases)
        for (const int retries : {0, 1}) {
            SCOPED_TRACE(std::string(c.Name) + (retries ? ", Retry once" : ""));
            int requests = 0;
            WithSims([&] {
                Sim->OnCommand = [&requests](Word, const QByteArray&, TSimHartResult& Result) {
                    ++requests;
                    Result.NoAnswer = true;
                    return true;
                };
            });
            Dialogs.Clear();
            c.Act();
            for (int i = 0; i < retries; ++i)
                Dialogs.AnswerMessage(mrRetry);
            Dialogs.AnswerMessage(mrCancel);
            for (int i = 0; i < c.After.size(); ++i)
                Dialogs.AnswerMessage(mrOk);
            ASSERT_TRUE(WaitIdle());
            QApplication::processEvents();
            WithSims([&] { Sim->OnCommand = nullptr; });
            EXPECT_FALSE(Net->OneDeviceCmdInProgress());
            // A Retry clears the count of repeats and sends again: five sends more.
            EXPECT_EQ(requests, (6 + 5 * retries) * 4);
            QStringList asked = c.Asked;
            for (int i = 0; i <= retries; ++i)
                asked << noAnswer;
            asked << c.After;
            EXPECT_EQ(Dialogs.MessageTexts(), asked);
            for (const TShownDialog& box : Dialogs.Shown())
                if (box.Msg == noAnswer)
                    EXPECT_TRUE(box.Buttons.Contains(mbCancel) && box.Buttons.Contains(mbRetry));
            EXPECT_TRUE(window->OutcomeLine()->text().contains(QStringLiteral("No answer!")))
                << window->OutcomeLine()->text().toStdString();
            if (!c.Outcome.isEmpty())
                EXPECT_EQ(window->OutcomeLine()->text(), c.Outcome);
            EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        }

    // The device answers again: the window reads and writes as before, the dead zone typed among what it writes.
    Dialogs.Clear();
    get->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(window->OutcomeLine()->text(), QStringLiteral("The linearisation table was read from the device."));
    Dialogs.AnswerMessage(mrYes);
    Send();
    WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(6), 150.0f); });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, TheOscilloscopeOpensFromTheWindowReadsThePictureAndWritesTheThreshold)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    auto* driver = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(form->OscDataHolder(), driver->OscilloscopeORVIX());

    // "Refresh": the picture is read and drawn, and the window can be used again.
    ClearCommandLogs();
    form->Action(QStringLiteral("Action_Refresh"))->trigger();
    EXPECT_TRUE(WaitIdle());
    std::vector<Word> sent = CommandsOf(Sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), Word(184)), sent.end());
    TOscilloscopeDataHolderForOrvix* osc = driver->OscilloscopeORVIX();
    EXPECT_TRUE(osc->Valid());
    ASSERT_GT(osc->BlocksNumber(), 0);
    EXPECT_EQ(form->Chart()->Series(0)->Count(), osc->BlocksNumber() * OscBlockSampleCount);
    EXPECT_FALSE(form->RefreshGombDisabled());
    WithSims([&] { EXPECT_EQ(Sim->LastAskedGain(), Byte(Param(22)->Value())) << "the level pulse's own gain"; });

    // The threshold edited in the oscilloscope is written as pair 3, then the picture is read again.
    ClearCommandLogs();
    form->ModifyClick();
    ASSERT_TRUE(form->ThresholdEditing());
    form->SetThresholdSpinValue(850);
    form->ModifyClick();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->Setting(9), 850.0f); });
    sent = CommandsOf(Sim);
    const auto pair = std::find(sent.begin(), sent.end(), Word(135));
    ASSERT_NE(pair, sent.end());
    EXPECT_NE(std::find(pair, sent.end(), Word(184)), sent.end()) << "the picture read again after the threshold";
    EXPECT_EQ(osc->OtherParamInfo().ThresholdAmplitude_P9, 850.0f);
    EXPECT_FALSE(Param(9)->Checked());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A threshold typed in the oscilloscope after "Modify" and not saved is asked about when the window closes (its
// close button): "Cancel" keeps the window with the typed value, "No" gives it up, "Yes" writes it; the device
// changes only with "Yes".
TEST_F(TM450PrgWindowE2ETest, AThresholdTypedInTheOscilloscopeIsAskedAboutAtTheClose)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(WaitIdle());
    Single before = 0;
    WithSims([&] { before = Sim->Setting(9); });
    auto* field = form->findChild<QWidget*>(QStringLiteral("ThresholdValueEdit"));
    ASSERT_NE(field, nullptr);
    const QString question = QStringLiteral("The threshold value typed (1200 mV) was not saved.\r\nSave it into the device?");
    const struct
    {
        TModalResult Answer;
        bool Closed;
        Single Device;
    } cases[] = {{mrCancel, false, before}, {mrNo, true, before}, {mrYes, true, 1200}};
    for (const auto& c : cases) {
        if (!form->isVisible())
            window->ShowOscilloscopeWindowGomb()->click();
        EXPECT_TRUE(WaitIdle());
        if (!form->ThresholdEditing())
            form->ModifyClick();
        ASSERT_TRUE(form->ThresholdEditing());
        form->activateWindow();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("1200"));
        Dialogs.Clear();
        Dialogs.AnswerMessage(c.Answer);
        form->close();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question}) << c.Answer;
        EXPECT_EQ(form->isVisible(), !c.Closed) << c.Answer;
        EXPECT_EQ(form->ThresholdEditing(), !c.Closed) << c.Answer;
        WithSims([&] { EXPECT_EQ(Sim->Setting(9), c.Device) << c.Answer; });
    }
}

// A threshold typed in the oscilloscope after "Modify", without Enter, is not dropped without a word: "Refresh" and
// Escape in the field ask about it as the close does. "Yes" writes it, and the window's line says what was written
// and where; "No" gives it up (a Refresh then reads the picture); "Cancel" keeps it being edited. Before, Refresh
// and Escape dropped the typed number silently, and "Save" said nothing.
TEST_F(TM450PrgWindowE2ETest, AThresholdTypedInTheOscilloscopeIsAskedAboutAtRefreshAndEscapeAndItsSaveIsTold)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(WaitIdle());
    auto* field = form->findChild<QWidget*>(QStringLiteral("ThresholdValueEdit"));
    ASSERT_NE(field, nullptr);
    // The picture the window reads of itself once it is shown is in.
    ASSERT_TRUE(WaitFor([&] { return form->Chart()->Series(0)->Count() > 0 && !form->RefreshGombDisabled(); }));
    const QString question = QStringLiteral("The threshold value typed (%1 mV) was not saved.\r\nSave it into the device?");
    enum TWay { Refresh, Escape };
    const struct
    {
        TWay Way;
        TModalResult Answer;
        const char* Typed;
        bool Editing; // still being edited after the answer
        bool Written;
    } cases[] = {{Refresh, mrCancel, "1200", true, false}, {Refresh, mrNo, "1300", false, false},
                 {Refresh, mrYes, "1400", false, true},   {Escape, mrCancel, "1500", true, false},
                 {Escape, mrNo, "1600", false, false},    {Escape, mrYes, "1700", false, true}};
    for (const auto& c : cases) {
        const std::string name = std::string(c.Way == Refresh ? "Refresh " : "Escape ") + c.Typed;
        // The picture the window reads of itself (at its show, after a write) is in.
        ASSERT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); })) << name;
        ASSERT_TRUE(WaitIdle()) << name;
        Single before = 0;
        WithSims([&] { before = Sim->Setting(9); });
        if (!form->ThresholdEditing())
            form->ModifyClick();
        ASSERT_TRUE(form->ThresholdEditing()) << name;
        form->activateWindow();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromLatin1(c.Typed));
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(c.Answer);
        if (c.Way == Refresh)
            form->Action(QStringLiteral("Action_Refresh"))->trigger();
        else
            QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question.arg(QString::fromLatin1(c.Typed))}) << name;
        EXPECT_EQ(form->ThresholdEditing(), c.Editing) << name;
        if (c.Editing)
            EXPECT_EQ(form->ThresholdSpinValue(), QString::fromLatin1(c.Typed).toInt()) << name;
        WithSims([&] { EXPECT_EQ(Sim->Setting(9), c.Written ? QString::fromLatin1(c.Typed).toFloat() : before) << name; });
        if (c.Written)
            EXPECT_EQ(form->OutcomeLine()->text(),
                      QStringLiteral("The threshold value %1 mV was written into the device (P09).").arg(c.Typed))
                << name;
        // "No" at Refresh gives the number up and reads the picture.
        const std::vector<Word> sent = CommandsOf(Sim);
        if (c.Way == Refresh && c.Answer == mrNo)
            EXPECT_NE(std::find(sent.begin(), sent.end(), Word(184)), sent.end()) << name;
        if (c.Answer == mrCancel)
            EXPECT_TRUE(sent.empty()) << name;
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, AWriteProtectedDeviceGetsNoOscilloscopeRead)
{
    WithSims([&] { Sim->SetWriteProtected(true); });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrNo);
    form->RefreshExecute();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the unit "
                          "now?"});
    EXPECT_TRUE(CommandsOf(Sim).empty());
    EXPECT_FALSE(form->RefreshGombDisabled());
}

TEST_F(TM450PrgWindowE2ETest, DelAllDeletesTheDevicesTableOnlyOutsideTheVolumeModes)
{
    WithSims([&] {
        Sim->Points() = {{100, 1}, {200, 2}};
        Sim->SetSetting(11, 3);
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    window->VMTGetButtonClick();
    EXPECT_TRUE(WaitIdle());
    Dialogs.AnswerMessage(mrOk);
    window->VMTFrame()->VMT_DelAllGombClick();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->Points().size(), 2u); });

    // In "Level" (read again with "Refresh") the device's table goes after the confirmation.
    WithSims([&] { Sim->SetSetting(11, 1); });
    window->DownloadDeviceSettingsFromDeviceGomb()->click();
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(Param(11)->Value(), 1);
    Dialogs.AnswerMessage(mrYes);
    window->VMTFrame()->VMT_DelAllGombClick();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_TRUE(Sim->Points().empty()); });
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_TRUE(Dialogs.MessageTexts()[1].startsWith("Attention! This action deletes the entire table"));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The threshold field, 50 to 25000 mV: the user selects the old 900 and types 1000. The field shows 1000 and
// "Save" writes 1000, never a number cut together key by key (25000 once); 30000 is refused with the limits
// and nothing is written.
TEST_F(TM450PrgWindowE2ETest, AThresholdTypedOverTheOldOneIsSavedAsTyped)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement optimalization")));
    TMeasureOptimalizeFrame_TM450* optimize = window->MeasureOptimalizeFrame();
    TMySpinEdit* threshold = optimize->ThresholdAmplitude_SpinEdit();
    QPushButton* modify = optimize->ThresholdModifyAmplitudeGomb();
    EXPECT_EQ(threshold->Text(), "900");

    modify->click();
    ASSERT_TRUE(threshold->isEnabled());
    ASSERT_NO_FATAL_FAILURE(TypeInto(threshold, QStringLiteral("1000")));
    EXPECT_EQ(threshold->Text(), "1000");
    ClearCommandLogs();
    QTest::mouseClick(modify, Qt::LeftButton);
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->Setting(9), 1000.0f); });
    EXPECT_EQ(threshold->Text(), "1000");
    EXPECT_FALSE(Param(9)->Checked());

    modify->click();
    ASSERT_NO_FATAL_FAILURE(TypeInto(threshold, QStringLiteral("30000")));
    EXPECT_EQ(threshold->Text(), "30000");
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(modify, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Threshold value: Value must be between 50 and 25000"});
    EXPECT_TRUE(CommandsOf(Sim).empty());
    WithSims([&] { EXPECT_EQ(Sim->Setting(9), 1000.0f); });
    EXPECT_EQ(Param(9)->Value(), 1000.0f);
    EXPECT_EQ(threshold->Text(), "1000") << "the threshold held shown again, for the user to type over";
    EXPECT_EQ(threshold->selectedText(), "1000");
    EXPECT_TRUE(threshold->isEnabled());
    EXPECT_TRUE(threshold->hasFocus());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// Typing the dead zone 0.15 m (the detection delay being 0.1 m) neither shows nor sends another detection
// delay: the dead zone's digits are no dead zone of their own while they are typed. The device reports metres
// and keeps millimetres.
TEST_F(TM450PrgWindowE2ETest, ADeadZoneTypedLeavesTheDetectionDelayAsItIs)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement configuration")));
    TMySpinEdit* deadZone = window->MeasureConfigFrame()->MinimalisMeresiTavolsagSpinEdit();
    TMySpinEdit* delay = window->MeasureConfigFrame()->KozeliBlokkolasSpinEdit();
    EXPECT_EQ(deadZone->Text(), "0.200");
    EXPECT_EQ(delay->Text(), "0.100");

    ASSERT_NO_FATAL_FAILURE(TypeInto(deadZone, QStringLiteral("0.15")));
    EXPECT_EQ(deadZone->Text(), "0.15") << "as typed";
    EXPECT_EQ(delay->Text(), "0.100");
    Leave(deadZone);
    EXPECT_EQ(deadZone->Text(), "0.150") << "taken, in the field's form";
    EXPECT_EQ(delay->Text(), "0.100");
    EXPECT_FLOAT_EQ(Param(6)->Value(), 0.15f);
    EXPECT_FLOAT_EQ(Param(8)->Value(), 0.1f);
    EXPECT_FALSE(Param(8)->Checked());

    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Send());
    WithSims([&] {
        EXPECT_FLOAT_EQ(Sim->Setting(6), 150.0f);
        EXPECT_FLOAT_EQ(Sim->Setting(8), 100.0f);
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The input distance is where "Search" looks for the level pulse, no setting: typed, it leaves nothing for
// "Send" (which never writes it) and nothing unsent to ask about; "Search" takes it to the device.
TEST_F(TM450PrgWindowE2ETest, AnInputDistanceTypedGoesWithSearchAndLeavesNothingUnsent)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement optimalization")));
    TMySpinEdit* distance = window->MeasureOptimalizeFrame()->InputDistance_SpinEdit();
    // Metres, as the field's unit says; the device takes millimetres.
    ASSERT_NO_FATAL_FAILURE(TypeInto(distance, QStringLiteral("2.5")));
    Leave(distance);
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->isEnabled());

    window->findChild<QPushButton*>(QStringLiteral("InputDistanceSearchGomb"))->click();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(24), 2500.0f); });
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A polling address sent from the Basic identity page ("Send") or written from the Advanced one ("Write")
// is the device's address afterwards: the fields show it, the network reaches the device there and the
// parameter list holds it, instead of the fields going back to the old address.
TEST_F(TM450PrgWindowE2ETest, APollingAddressSentFromEitherPageStaysTheDevicesAddress)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    auto* basicField = window->DevIDAndInfo_Frm()->findChild<TMyRangeSpinBox*>(QStringLiteral("PollingAddress"));
    auto* write = window->findChild<QPushButton*>(QStringLiteral("WritePollingAddressGomb"));
    ASSERT_TRUE(basicField && write);
    auto* advancedField = write->parentWidget()->findChild<TMyRangeSpinBox*>(QStringLiteral("PollingAddress"));
    ASSERT_TRUE(advancedField);
    EXPECT_EQ(basicField->value(), 1);

    // Basic: Identification, the new address, "Send", Yes.
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Identification")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(basicField, QStringLiteral("4")));
    Leave(basicField);
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Send());
    WithSims([&] { EXPECT_EQ(Sim->PollingAddress(), 4); });
    EXPECT_EQ(Device()->DeviceHARTEngine()->DeviceIdentData()->ShortAddress(), 4);
    EXPECT_EQ(basicField->value(), 4);
    EXPECT_EQ(advancedField->value(), 4);
    EXPECT_EQ(Param(19)->Value(), 4.0f);
    EXPECT_FALSE(window->IsSettingsChanged());

    // Advanced: Device Identification, the new address, "Write".
    window->ProfileModeSwitchButton()->click();
    ASSERT_FALSE(window->BasicAdvancedMode());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Device Identification")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(advancedField, QStringLiteral("6")));
    write->click();
    EXPECT_TRUE(WaitIdle());
    WithSims([&] { EXPECT_EQ(Sim->PollingAddress(), 6); });
    EXPECT_EQ(Device()->DeviceHARTEngine()->DeviceIdentData()->ShortAddress(), 6);
    EXPECT_EQ(advancedField->value(), 6);
    EXPECT_EQ(basicField->value(), 6);
    EXPECT_EQ(Param(19)->Value(), 6.0f);
    EXPECT_FALSE(window->IsSettingsChanged());

    // The device answers at its new address.
    Device()->DeviceHARTEngine()->PrepareGetDeviceStatusBatch();
    ClearCommandLogs();
    Net->StartSingleBatchCommandList(0, sys_stat_GetDevSTATUS);
    EXPECT_TRUE(WaitIdle());
    EXPECT_FALSE(CommandsOf(Sim).empty());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// "Save to file..." of the window stores the device's own polling address, so that loading the file back
// moves nothing.
TEST_F(TM450PrgWindowE2ETest, ASavedFileCarriesTheDevicesPollingAddress)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tm450.par"));
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    window->SaveSettingsToFile();
    EXPECT_EQ(FileAddress(file), "1");
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A settings file of the device at another polling address, loaded and downloaded as the device list's
// "Load Settings from file..." does: the address moves only after a question that names the change; No
// loads the other settings and leaves the device where it is.
TEST_F(TM450PrgWindowE2ETest, ASettingsFileMovesThePollingAddressOnlyAfterAYesThatNamesIt)
{
    // The error current is 22 mA: the error delay is a setting of the device's.
    WithSims([&] {
        Sim->SetSetting(12, 1);
        Sim->SetSetting(13, 2);
    });
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tm450.par"));
    Dialogs.AnswerFile(file);
    Dialogs.AnswerMessage(mrOk);
    window->SaveSettingsToFile();
    Free(window);
    Window = nullptr;
    ASSERT_EQ(FileAddress(file), "1");

    // The device now sits at address 3, with other settings.
    WithSims([&] {
        Sim->SetPollingAddress(3);
        Sim->SetSetting(13, 5);
    });
    Device()->DeviceHARTEngine()->DeviceIdentData()->SetShortAddress(3);
    const QString move = QStringLiteral("The settings file moves the device from polling address 3 to 1!\r\nChange "
                                        "the device's polling address to 1?\r\n(No: it stays at 3, the other "
                                        "settings are loaded.)");
    const QString download = QStringLiteral("The checking parameters are completed succesfully!\r\nAre you sure "
                                            "download new settings (parameters) into the device?\r\nOverwrite the "
                                            "old settings!\r\nTo be written: ");
    // The download's question names what it writes, the error delay among them, and what it leaves out.
    const auto downloadAsked = [&download](const QString& Text) {
        return Text.startsWith(download) && Text.contains(QStringLiteral(" P13,"))
               && !Text.mid(download.size()).contains(QStringLiteral("P10,"))
               && Text.endsWith(QStringLiteral(".\r\nLeft out: P10 (the device measures it itself)."));
    };
    struct Case
    {
        const char* Name;
        TModalResult Answer;
        Byte Address;
    } cases[] = {{"No", mrNo, 3}, {"Yes", mrYes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(c.Answer);
        Dialogs.AnswerMessage(mrYes);
        TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
            CreateOwned<TDevQelTM450ParameterEditorForm>(Net.get(), Device());
        editor->LoadFromFile(true, file);
        EXPECT_TRUE(WaitIdle());
        editor.reset();
        ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
        EXPECT_EQ(Dialogs.MessageTexts().front(), move);
        EXPECT_TRUE(downloadAsked(Dialogs.MessageTexts().back())) << Dialogs.MessageTexts().back().toStdString();
        WithSims([&] {
            EXPECT_EQ(Sim->PollingAddress(), c.Address);
            EXPECT_EQ(Sim->Setting(13), 2.0f) << "the other settings are loaded";
        });
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(6)), c.Address == 3 ? 0 : 1);
        EXPECT_EQ(Device()->DeviceHARTEngine()->DeviceIdentData()->ShortAddress(), c.Address);
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        WithSims([&] { Sim->SetSetting(13, 5); });
    }

    // A file of the device's own address asks nothing and sends no address.
    Dialogs.Clear();
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrYes);
    TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
        CreateOwned<TDevQelTM450ParameterEditorForm>(Net.get(), Device());
    editor->LoadFromFile(true, file);
    EXPECT_TRUE(WaitIdle());
    editor.reset();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(downloadAsked(Dialogs.MessageTexts().front())) << Dialogs.MessageTexts().front().toStdString();
    const std::vector<Word> sent = CommandsOf(Sim);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(6)), 0);
    WithSims([&] { EXPECT_EQ(Sim->PollingAddress(), 1); });
}

// The window opened as the device list opens it: every "Refresh" shows the range and damping the device
// answered to it, not those of the read before.
TEST_F(TM450PrgWindowE2ETest, EveryRefreshShowsTheRangeAndDampingItRead)
{
    struct Round
    {
        Single Lower, Upper, Damping;
    } rounds[] = {{0.5F, 4.5F, 7}, {0.25F, 3, 12}, {1, 5, 3}}; // metres, as the device reports its lengths
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        for (const Round& r : rounds) {
            SCOPED_TRACE(r.Upper);
            WithSims([&] {
                Sim->Output().Lower = r.Lower;
                Sim->Output().Upper = r.Upper;
                Sim->Output().Damping = r.Damping;
            });
            window->DownloadDeviceSettingsFromDeviceGomb()->click();
            EXPECT_TRUE(WaitIdle());
            EXPECT_FLOAT_EQ(window->OutputsFrame()->OutputValueFor4mA_SpinEdit()->Value(), r.Lower);
            EXPECT_FLOAT_EQ(window->OutputsFrame()->OutputValueFor20mA_SpinEdit()->Value(), r.Upper);
            EXPECT_EQ(window->MeasureOptimalizeFrame()->Damping_SpinEdit()->Value(), r.Damping);
            EXPECT_FALSE(window->IsSettingsChanged());
        }
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// Tag, descriptor and message typed on the Identification page and sent with a setting the device refuses:
// the fields the device confirmed are no longer marked, so the next "Send" writes only the setting; and a
// message the device refuses stays an edit to send.
TEST_F(TM450PrgWindowE2ETest, IdentityFieldsConfirmedByTheDeviceAreNoLongerMarked)
{
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Identification")));
    auto* frame = window->DevIDAndInfo_Frm();
    auto* tag = frame->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
    auto* descriptor = frame->findChild<QLineEdit*>(QStringLiteral("DesctriptorEdit"));
    auto* message = frame->findChild<QLineEdit*>(QStringLiteral("MessageEdit"));
    ASSERT_TRUE(tag && descriptor && message);
    auto* send = window->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
    const auto refuse = [&](Word Refused) {
        WithSims([&] {
            if (Refused == 0) {
                Sim->OnCommand = nullptr;
                return;
            }
            Sim->OnCommand = [Refused](Word Command, const QByteArray&, TSimHartResult& Result) {
                if (Command != Refused)
                    return false;
                Result.ResponseCode = TSimHartDevice::rcInvalidSelection;
                return true;
            };
        });
    };
    ASSERT_NO_FATAL_FAILURE(TypeInto(tag, QStringLiteral("TANK7")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(descriptor, QStringLiteral("LEVEL WEST")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(message, QStringLiteral("CHECKED IN MAY")));
    const float delay = Param(13)->Value();
    ASSERT_NO_FATAL_FAILURE(Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), delay == 4 ? 3 : 4));
    EXPECT_TRUE(send->isEnabled());

    refuse(133);
    Dialogs.AnswerMessage(mrYes);
    for (int i = 0; i < 3; ++i)
        Dialogs.AnswerMessage(mrCancel);
    ASSERT_NO_FATAL_FAILURE(Send());
    WithSims([&] {
        EXPECT_EQ(Sim->Identity().Tag, "TANK7");
        EXPECT_EQ(Sim->Identity().Descriptor, "LEVEL WEST");
        EXPECT_EQ(Sim->Identity().Message, "CHECKED IN MAY");
        EXPECT_EQ(Sim->Setting(13), delay);
    });
    for (TPrgWinIdentityField field : {pwf_Tag, pwf_Descriptor, pwf_Date, pwf_Message})
        EXPECT_FALSE(window->FieldChanged(field)) << field;
    EXPECT_TRUE(window->IsSettingsChanged()) << "the refused setting";

    refuse(0);
    ClearCommandLogs();
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Send());
    const std::vector<Word> sent = CommandsOf(Sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), Word(133)), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), Word(18)), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), Word(17)), sent.end());
    EXPECT_FALSE(window->IsSettingsChanged());
    EXPECT_FALSE(send->isEnabled());

    // The device refuses the next message: it stays an edit to send.
    ASSERT_NO_FATAL_FAILURE(TypeInto(message, QStringLiteral("NOT TAKEN")));
    refuse(17);
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes);
    for (int i = 0; i < 3; ++i)
        Dialogs.AnswerMessage(mrCancel);
    ASSERT_NO_FATAL_FAILURE(Send());
    refuse(0);
    WithSims([&] { EXPECT_EQ(Sim->Identity().Message, "CHECKED IN MAY"); });
    EXPECT_TRUE(window->FieldChanged(pwf_Message));
    EXPECT_TRUE(window->IsSettingsChanged());
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(Dialogs.MessageTexts().first(), Confirm);
}

// "Refresh" reads every setting the window shows: with a change not sent it asks first. No reads nothing and
// the change goes out when the window is closed; Yes shows the device's settings, and closing then asks
// nothing and writes nothing. The window is the device object's, shown as the program shows it.
TEST_F(TM450PrgWindowE2ETest, ARefreshAsksBeforeItDropsUnsentChanges)
{
    // The questions name the dead zone typed.
    const QString question = QStringLiteral(
        "These parameters have changes that were not sent to the device: P06\r\nRead the device's values and drop the "
        "changes?");
    const QString closeQuestion = CloseQuestionNaming(QStringLiteral("P06"));
    float device = 0;
    WithSims([&] { device = Sim->Setting(6); });
    ASSERT_NE(device, 150.0f);
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        WithSims([&] { Sim->SetSetting(6, device); });
        Dialogs.Clear();
        const bool shown = InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
            TMySpinEdit* deadZone = window->MeasureConfigFrame()->MinimalisMeresiTavolsagSpinEdit();
            const QString before = deadZone->Text();
            TypeOver(deadZone, QStringLiteral("0.15"));
            EXPECT_TRUE(window->IsSettingsChanged());

            ClearCommandLogs();
            Dialogs.AnswerMessage(answer);
            window->DownloadDeviceSettingsFromDeviceGomb()->click();
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
            if (answer == mrNo) {
                EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing is read";
                EXPECT_EQ(deadZone->Text(), "0.150");
                // Closing (the question the window's modal loop puts when it is closed) asks and writes.
                Dialogs.AnswerMessage(mrYes);
                EXPECT_FALSE(static_cast<TCustomForm*>(window)->CloseQuery());
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
                return mrOk;
            }
            EXPECT_FALSE(CommandsOf(Sim).empty());
            EXPECT_EQ(deadZone->Text(), before);
            EXPECT_FALSE(window->IsSettingsChanged());
            // Closed as the user closes it: its modal loop then asks what closing asks.
            ClearCommandLogs();
            window->close();
            return mrNone;
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        if (answer == mrNo) {
            EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{question, closeQuestion}));
            WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(6), 150.0f); });
        } else {
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question}) << "closing asks nothing";
            EXPECT_TRUE(CommandsOf(Sim).empty()) << "closing writes nothing";
            WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(6), device); });
        }
    }
}

// The writes of no parameter (a password set and cleared, the unlock a Send offers, a reset without "Auto
// refresh On") take nothing the user edited as the device's: the edit stays marked, "Send" stays on, and the
// next Send writes it into the device. The device's customer password is its write protection.
TEST_F(TM450PrgWindowE2ETest, AWriteOfNoParameterLeavesAnUnsentEditToSend)
{
    const QString unlock =
        QStringLiteral("The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the unit now?");
    const auto answerPassword = [this](bool Setting) {
        Dialogs.AnswerModal([Setting](TCustomForm* Shown) {
            if (Setting) {
                auto* form = dynamic_cast<TSetDeviceSecurityPSW*>(Shown);
                EXPECT_NE(form, nullptr);
                if (!form)
                    return mrCancel;
                form->PasswordEdit1()->setText(QStringLiteral("RUEERUREU"));
                form->PasswordEdit2()->setText(QStringLiteral("RUEERUREU"));
                form->OkGomb()->click();
                return form->ModalResult();
            }
            auto* form = dynamic_cast<TOpenDevicePasswordForm*>(Shown);
            EXPECT_NE(form, nullptr);
            if (!form)
                return mrCancel;
            form->PasswordEdit()->setText(QStringLiteral("RUEERUREU"));
            form->OkGomb()->click();
            return form->ModalResult();
        });
    };
    struct TWrite
    {
        const char* Name;
        bool Protected; // the device is write protected at the start; the password unlocks it
        std::function<void(THARTQelTM450PrgWForm*)> Run;
    };
    const TWrite writes[] = {
        // Setting it protects the device; clearing it with the same password opens it again.
        {"Set write protect, Clear write protect", false,
         [&](THARTQelTM450PrgWForm* W) {
             answerPassword(true);
             W->SetUserPasswordGomb()->click();
             EXPECT_TRUE(WaitIdle());
             EXPECT_EQ(W->WriteProtectStatusText()->text(), "Active");
             answerPassword(false);
             W->ClearUserPasswordGomb()->click();
         }},
        {"Clear write protect", true,
         [&](THARTQelTM450PrgWForm* W) {
             answerPassword(false);
             W->ClearUserPasswordGomb()->click();
         }},
        // "Send" to a protected device offers the unlock; the write waits for the next "Send".
        {"Send, unlock", true,
         [&](THARTQelTM450PrgWForm*) {
             Dialogs.AnswerMessage(mrYes);
             Dialogs.AnswerMessage(mrYes);
             answerPassword(false);
             Send();
             EXPECT_TRUE(Dialogs.MessageTexts().contains(unlock));
         }},
        {"Reset Selected Device Parameters", false,
         [&](THARTQelTM450PrgWForm* W) {
             W->AutoRefreshCheckBox()->setChecked(false);
             W->ResetUserParametersCheckBox()->setChecked(true);
             Dialogs.AnswerMessage(mrYes);
             for (QPushButton* button : W->findChildren<QPushButton*>())
                 if (button->text() == "Reset Selected Device Parameters")
                     button->click();
         }},
    };
    for (const TWrite& write : writes) {
        SCOPED_TRACE(write.Name);
        WithSims([&] {
            Sim->SetSetting(13, 2);
            Sim->SetWriteProtected(write.Protected);
            Sim->SetCustomerPassword(QStringLiteral("RUEERUREU"));
        });
        Dialogs.Clear();
        THARTQelTM450PrgWForm* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), 5));
        ClearCommandLogs();
        write.Run(window);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_FALSE(sent.empty()) << "the write reached the device";
        WithSims([&] { EXPECT_EQ(Sim->Setting(13), 2.0f) << "the write did not carry the edit"; });
        EXPECT_TRUE(Param(13)->Checked());
        EXPECT_TRUE(window->IsSettingsChanged()) << "closing asks";
        EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->isEnabled());
        EXPECT_EQ(window->OutputsFrame()->ErrorDelay_ItemIndex(), 5);

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
        WithSims([&] { EXPECT_EQ(Sim->Setting(13), 5.0f); });
        EXPECT_FALSE(window->IsSettingsChanged());
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        Free(Window);
        Window = nullptr;
    }
}

// The device's 20 mA point beyond the tank height (the field's maximum): the Outputs page shows the device's
// value, marked as outside the field's range, and leaving the field untouched changes nothing; a tank height
// that takes it in ends the mark.
// A 20 mA point typed under a length unit chosen and not yet sent is in the new unit; the Advanced range fields
// still show the device's range in the device's unit, and their Write leaves the device's range as it is.
TEST_F(TM450PrgWindowE2ETest, ARangePointTypedUnderANewLengthUnitStaysOutOfTheRangeFieldsOfTheOldUnit)
{
    WithSims([&] {
        Sim->Output().Lower = 0.5F;
        Sim->Output().Upper = 4;
    });
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        Window = window;
        EXPECT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
        Choose(window->ApplicationFrame()->EngineeringUnits_ComboBox(), 1);
        EXPECT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Outputs")));
        TMySpinEdit* point = window->OutputsFrame()->OutputValueFor20mA_SpinEdit();
        EXPECT_DOUBLE_EQ(point->Value(), 400);
        TypeInto(point, QStringLiteral("300"));
        Leave(point);
        EXPECT_DOUBLE_EQ(point->Value(), 300);

        window->ProfileModeSwitchButton()->click();
        EXPECT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Output and PV")));
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("UpperRangeUnitLabel"))->text(), "m");
        EXPECT_DOUBLE_EQ(window->findChild<QDoubleSpinBox*>(QStringLiteral("UpperRangeValueSPE"))->value(), 4);
        EXPECT_DOUBLE_EQ(window->findChild<QDoubleSpinBox*>(QStringLiteral("LowerRangeValueSPE"))->value(), 0.5);
        window->findChild<QPushButton*>(QStringLiteral("WriteRangeGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        WithSims([&] {
            EXPECT_FLOAT_EQ(Sim->Output().Upper, 4);
            EXPECT_FLOAT_EQ(Sim->Output().Lower, 0.5F);
        });
        // Closed without sending the unit chosen.
        Dialogs.AnswerMessage(mrNo);
        Window = nullptr;
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450PrgWindowE2ETest, ATwentyMilliampPointBeyondTheTankHeightShowsAsTheDeviceHoldsIt)
{
    WithSims([&] { Sim->Output().Upper = 8; }); // metres; the tank is 6 m high
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Outputs")));
    TMySpinEdit* point = window->OutputsFrame()->OutputValueFor20mA_SpinEdit();
    ASSERT_FLOAT_EQ(window->MeasureConfigFrame()->TankHeight(), 6);
    EXPECT_DOUBLE_EQ(point->Value(), 8) << point->Text().toStdString();
    EXPECT_EQ(point->Text(), "8.000");
    EXPECT_TRUE(point->ShowsValueBeyondLimits());
    EXPECT_EQ(point->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(point->BeyondLimitsHint(), "This value lies outside the field's range, 0 to 6.");
    EXPECT_FALSE(window->IsSettingsChanged());

    // Into the field and out again, typing nothing: still the device's value, and nothing to send.
    point->setFocus(Qt::TabFocusReason);
    Leave(point);
    EXPECT_DOUBLE_EQ(point->Value(), 8);
    EXPECT_FALSE(Param(17)->Checked());
    EXPECT_FALSE(window->IsSettingsChanged());

    // A tank of 9 m takes the point in: the same value, no longer marked.
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement configuration")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(window->MeasureConfigFrame()->TankHeight_SpinEdit(), QStringLiteral("9")));
    Leave(window->MeasureConfigFrame()->TankHeight_SpinEdit());
    EXPECT_DOUBLE_EQ(point->Value(), 8);
    EXPECT_FALSE(point->ShowsValueBeyondLimits());
    EXPECT_NE(point->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(Param(17)->Checked());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

namespace {

// Counts the times a window is shown.
class TShowCounter : public QObject
{
public:
    explicit TShowCounter(QObject* Watched) { Watched->installEventFilter(this); }
    int Shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show)
            ++Shows;
        return false;
    }
};

} // namespace

// The oscilloscope's auto refresh reads the picture by itself: nothing comes up for that read (no progress
// window, the oscilloscope stays usable, the outcome line keeps the user's last action), the old picture stays until
// the new one is read, and the new one comes into the user's zoom. The user's own Refresh starts afresh. The refresh timer is driven by hand.
TEST_F(TM450PrgWindowE2ETest, TheOscilloscopesAutoRefreshKeepsThePictureAndTheZoomAndBringsUpNothing)
{
    TManualTimerClock clock;
    THARTQelTM450PrgWForm* window = Open();
    ASSERT_NE(window, nullptr);
    auto* driver = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    TOscilloscopeDataHolderForOrvix* osc = driver->OscilloscopeORVIX();
    window->ShowOscilloscopeWindowGomb()->click();
    TOscilloscopeForm* form = window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitFor([&] { return osc->Valid() && !form->RefreshGombDisabled(); }));
    ASSERT_TRUE(WaitIdle());
    // The user sends a setting; its outcome is the latest action's until the user starts another.
    ASSERT_NO_FATAL_FAILURE(Choose(window->OutputsFrame()->ErrorDelay_ComboBox(), 5));
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Send());
    const QString outcome = window->OutcomeLine()->text();
    EXPECT_TRUE(outcome.startsWith("The settings were written into the device")) << outcome.toStdString();
    // The programming window's progress window.
    QList<TDeviceHozzaferesForm*> progress;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = dynamic_cast<TDeviceHozzaferesForm*>(widget); form && form->Owner() == window)
            progress << form;
    ASSERT_EQ(progress.size(), 1);
    const TShowCounter shown(progress.front());
    TChart* chart = form->Chart();
    TChartSeries* echo = chart->Series(0);
    const int points = echo->Count();
    ASSERT_GT(points, 0);
    // The user zooms in on the picture.
    form->Action(QStringLiteral("Action_ZoomPlusz"))->trigger();
    form->Action(QStringLiteral("Action_ZoomPlusz"))->trigger();
    const double left = chart->BottomAxis()->Minimum();
    const double right = chart->BottomAxis()->Maximum();
    ASSERT_GT(left, echo->MinX());

    // The level moves; the refresh comes.
    WithSims([&] { Sim->SetSetting(10, 2500); });
    ClearCommandLogs();
    ASSERT_TRUE(form->AutoRefreshPending());
    clock.Advance(OscAutoRefreshIntervalMs);
    ASSERT_TRUE(Net->OneDeviceCmdInProgress()) << "the read runs";
    EXPECT_EQ(echo->Count(), points) << "the picture stays while the new one is read";
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), left);
    EXPECT_TRUE(form->isEnabled()) << "the picture stays usable";
    EXPECT_FALSE(progress.front()->isVisible());
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
    const std::vector<Word> sent = CommandsOf(Sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), Word(184)), sent.end());
    ASSERT_EQ(chart->Series(2)->Count(), 1);
    EXPECT_NEAR(chart->Series(2)->XValue(0), 2.5, osc->DistanceBetween2Point()) << "the new picture";
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), left) << "in the user's zoom";
    EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), right);
    EXPECT_EQ(shown.Shows, 0) << "no progress window came up";
    EXPECT_EQ(window->OutcomeLine()->text(), outcome) << "a read the user did not start is no action of theirs";
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(form->isEnabled());

    // The user's own Refresh: read afresh, the zoom undone.
    form->Action(QStringLiteral("Action_Refresh"))->trigger();
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
    EXPECT_LT(chart->BottomAxis()->Minimum(), left);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    form->Close();
}

// The oscilloscope's auto refresh reads while the question of "Send" is open: the read is none of the write's, so
// it tells the write's outcome nothing. "No" says the settings were not written, the device keeps its unit and
// the unit chosen stays an edit to send; "Yes" then writes it, told when its own write has ended.
TEST_F(TM450PrgWindowE2ETest, TheOscilloscopesReadBehindTheSendQuestionTellsTheWriteNothing)
{
    TManualTimerClock clock;
    Byte deviceUnit = 0;
    WithSims([&] { deviceUnit = Sim->LengthUnit(); });
    ASSERT_EQ(deviceUnit, 45) << "the device works in metres";
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        TOscilloscopeForm* form = OpenOscilloscope(window);
        if (!form)
            return mrCancel;
        EXPECT_TRUE(form->AutoRefreshChecked());
        // cm on the Application page, then "Send", its question left open while the oscilloscope reads.
        window->ApplicationFrame()->EngineeringUnits_ComboBox()->setCurrentIndex(1);
        emit window->ApplicationFrame()->EngineeringUnits_ComboBox()->activated(1);
        EXPECT_TRUE(Param(1)->Checked());
        const QString before = window->OutcomeLine()->text();
        QString whileAsked;
        bool read = false;
        const auto askedWhileReading = [&] {
            ClearCommandLogs();
            EXPECT_TRUE(form->AutoRefreshPending());
            clock.Advance(OscAutoRefreshIntervalMs);
            read = Net->OneDeviceCmdInProgress();
            EXPECT_TRUE(WaitIdle());
            const std::vector<Word> sent = CommandsOf(Sim);
            read = read && std::find(sent.begin(), sent.end(), Word(184)) != sent.end();
            whileAsked = window->OutcomeLine()->text();
        };
        Dialogs.AnswerMessageLater(mrNo, askedWhileReading);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(read) << "the oscilloscope read behind the question";
        EXPECT_EQ(whileAsked, before) << "the question is not answered yet";
        EXPECT_EQ(window->OutcomeLine()->text(),
                  "The settings were not written into the device. The write was not confirmed.");
        WithSims([&] { EXPECT_EQ(Sim->LengthUnit(), deviceUnit) << "nothing written"; });
        EXPECT_TRUE(Param(1)->Checked()) << "the unit chosen stays to be sent";
        EXPECT_TRUE(window->IsSettingsChanged());

        // Asked again and answered Yes after a read behind the question: the write goes, told by its own end.
        Dialogs.AnswerMessageLater(mrYes, askedWhileReading);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(read) << "the oscilloscope read behind the question";
        EXPECT_EQ(whileAsked, "The settings were not written into the device. The write was not confirmed.")
            << "the last outcome stays until the question is answered";
        WithSims([&] { EXPECT_EQ(Sim->LengthUnit(), 48) << "centimetres written"; });
        const QString written = window->OutcomeLine()->text();
        EXPECT_TRUE(written.startsWith("The settings were written into the device")) << written.toStdString();
        EXPECT_FALSE(Param(1)->Checked());
        form->Close();
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A drop-down list the user has opened stays open while the oscilloscope refreshes its picture by itself, and the
// item picked in it is the one sent.
TEST_F(TM450PrgWindowE2ETest, AnOpenDropDownListStaysOpenThroughTheOscilloscopesAutoRefresh)
{
    TManualTimerClock clock;
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        Window = window;
        const auto done = qScopeGuard([this] { Window = nullptr; });
        TOscilloscopeForm* form = OpenOscilloscope(window);
        if (!form)
            return mrCancel;
        ShowPage(QStringLiteral("Outputs"));
        window->activateWindow();
        QComboBox* box = window->OutputsFrame()->ErrorDelay_ComboBox();
        const int target = box->currentIndex() == 2 ? 3 : 2;
        box->showPopup();
        QApplication::processEvents();
        EXPECT_TRUE(box->view()->isVisible());
        for (int refresh = 0; refresh < 2; ++refresh) {
            SCOPED_TRACE(refresh);
            ClearCommandLogs();
            EXPECT_TRUE(form->AutoRefreshPending());
            clock.Advance(OscAutoRefreshIntervalMs);
            EXPECT_TRUE(Net->OneDeviceCmdInProgress()) << "the oscilloscope reads";
            EXPECT_TRUE(box->view()->isVisible()) << "while it reads";
            EXPECT_TRUE(WaitIdle());
            EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
            const std::vector<Word> sent = CommandsOf(Sim);
            EXPECT_NE(std::find(sent.begin(), sent.end(), Word(184)), sent.end());
            EXPECT_TRUE(box->view()->isVisible()) << "once it has read";
        }
        // The pick lands.
        QAbstractItemView* view = box->view();
        const QRect item = view->visualRect(view->model()->index(target, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QApplication::processEvents();
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(box->currentIndex(), target);
        EXPECT_TRUE(Param(13)->Checked());
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_FALSE(Param(13)->Checked()) << "sent";
        WithSims([&] { EXPECT_EQ(Sim->Setting(13), Single(target)); });
        form->Close();
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// "Send" pressed while the oscilloscope reads by itself is held, not lost: the read ends with its picture, and the
// write goes then, asked and told as always.
TEST_F(TM450PrgWindowE2ETest, SendPressedWhileTheOscilloscopeReadsByItselfWritesOnceTheReadHasEnded)
{
    TManualTimerClock clock;
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        Window = window;
        const auto done = qScopeGuard([this] { Window = nullptr; });
        TOscilloscopeForm* form = OpenOscilloscope(window);
        if (!form)
            return mrCancel;
        QComboBox* box = window->OutputsFrame()->ErrorDelay_ComboBox();
        const int target = box->currentIndex() == 2 ? 3 : 2;
        Choose(box, target);
        EXPECT_TRUE(Param(13)->Checked());
        ClearCommandLogs();
        clock.Advance(OscAutoRefreshIntervalMs);
        EXPECT_TRUE(Net->OneDeviceCmdInProgress()) << "the oscilloscope reads";
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << "nothing asked while the read runs";
        EXPECT_EQ(Net->GetSystemStatus(), sys_stat_ReadingDeviceData) << "the read goes on";
        EXPECT_TRUE(WaitFor([&] { return !Param(13)->Checked(); })) << "the write came once the read had ended";
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
        WithSims([&] { EXPECT_EQ(Sim->Setting(13), Single(target)); });
        const std::vector<Word> sent = CommandsOf(Sim);
        const auto picture = std::find(sent.begin(), sent.end(), Word(184));
        const auto write = std::find(sent.begin(), sent.end(), Word(133));
        EXPECT_NE(picture, sent.end());
        EXPECT_NE(write, sent.end());
        EXPECT_LT(picture, write) << "the picture was read before the write";
        EXPECT_TRUE(form->OscDataHolder()->Valid());
        const QString told = window->OutcomeLine()->text();
        EXPECT_TRUE(told.startsWith("The settings were written into the device")) << told.toStdString();
        form->Close();
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// Under a window manager, where a page greyed and enabled again closes an open list and takes the focus from the
// field being typed into: with the oscilloscope's auto refresh reading by itself, a list opened on a page stays
// open through two refreshes and its pick is the one sent.
TEST_F(TM450PrgWindowE2ETest, X11AnOpenDropDownListStaysOpenThroughTheAutoRefreshAndItsPickIsSent)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    TManualTimerClock clock;
    // The error delay's list is usable where the device indicates errors.
    WithSims([&] { Sim->SetSetting(12, 1); });
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        Window = window;
        const auto done = qScopeGuard([this] { Window = nullptr; });
        TOscilloscopeForm* form = OpenOscilloscope(window);
        if (!form)
            return mrCancel;
        EXPECT_TRUE(form->AutoRefreshChecked());
        ShowPage(QStringLiteral("Outputs"));
        window->activateWindow();
        EXPECT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
        QComboBox* box = window->OutputsFrame()->ErrorDelay_ComboBox();
        const int target = box->currentIndex() == 2 ? 3 : 2;
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return box->view()->isVisible(); })) << "the list opens";
        for (int refresh = 0; refresh < 2; ++refresh) {
            SCOPED_TRACE(refresh);
            ClearCommandLogs();
            EXPECT_TRUE(form->AutoRefreshPending());
            clock.Advance(OscAutoRefreshIntervalMs);
            EXPECT_TRUE(Net->OneDeviceCmdInProgress()) << "the oscilloscope reads";
            EXPECT_TRUE(WaitIdle());
            EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
            const std::vector<Word> sent = CommandsOf(Sim);
            EXPECT_NE(std::find(sent.begin(), sent.end(), Word(184)), sent.end()) << "a picture was read";
            QApplication::processEvents();
            EXPECT_TRUE(box->view()->isVisible()) << "the list stays open";
        }
        // The pick by the keys in the open list.
        QAbstractItemView* view = box->view();
        const Qt::Key toward = view->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up;
        for (int step = 0; step < box->count() && view->currentIndex().row() != target; ++step)
            QTest::keyClick(view, toward);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return !view->isVisible(); }));
        EXPECT_EQ(box->currentIndex(), target) << "the pick lands";
        EXPECT_TRUE(Param(13)->Checked());
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        EXPECT_FALSE(Param(13)->Checked()) << "sent";
        WithSims([&] { EXPECT_EQ(Sim->Setting(13), Single(target)); });
        form->Close();
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The tank height being typed keeps the focus and its typed text through a refresh that reads the device's tank
// height (changed meanwhile); "Send" then writes the number typed, not the device's.
TEST_F(TM450PrgWindowE2ETest, X11ANumberBeingTypedKeepsFocusAndTextThroughTheAutoRefreshAndIsSent)
{
    ASSERT_UNDER_WINDOW_MANAGER();
    TManualTimerClock clock;
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        Window = window;
        const auto done = qScopeGuard([this] { Window = nullptr; });
        TOscilloscopeForm* form = OpenOscilloscope(window);
        if (!form)
            return mrCancel;
        ShowPage(QStringLiteral("Measurement configuration"));
        window->activateWindow();
        EXPECT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
        TMySpinEdit* tank = window->MeasureConfigFrame()->TankHeight_SpinEdit();
        QTest::mouseClick(tank, Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return tank->hasFocus(); }));
        QTest::keyClick(tank, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tank, QStringLiteral("5.5"));
        EXPECT_TRUE(tank->TypedValuePending());
        // The device's tank height moves; the refresh reads it (its pair 0) with the picture.
        WithSims([&] { Sim->SetSetting(5, 7000); });
        ClearCommandLogs();
        EXPECT_TRUE(form->AutoRefreshPending());
        clock.Advance(OscAutoRefreshIntervalMs);
        EXPECT_TRUE(Net->OneDeviceCmdInProgress()) << "the oscilloscope reads";
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_NE(std::find(sent.begin(), sent.end(), Word(134)), sent.end()) << "the tank height was read";
        EXPECT_FLOAT_EQ(Param(5)->Value(), 7) << "the device's height came in";
        QApplication::processEvents();
        EXPECT_TRUE(tank->hasFocus()) << "the field keeps the focus";
        EXPECT_EQ(tank->text(), QStringLiteral("5.5")) << "and the text typed";
        EXPECT_TRUE(tank->TypedValuePending());
        // Typing goes on where it stood.
        QTest::keyClicks(tank, QStringLiteral("5"));
        EXPECT_EQ(tank->text(), QStringLiteral("5.55"));
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        WithSims([&] { EXPECT_FLOAT_EQ(Sim->Setting(5), 5550) << "the number typed was written (the device's mm)"; });
        EXPECT_FALSE(Param(5)->Checked()) << "sent";
        form->Close();
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

namespace {

// What the oscilloscope shows of its picture's distance, read from every view of it.
struct TOscDistanceViews
{
    double Field = 0;
    QString FieldUnit;
    double Peak = 0;
    QString PeakLabel;
    QString AxisTitle;
    QString CursorReadOut;
};

TOscDistanceViews OscDistanceViews(TOscilloscopeForm* Form)
{
    TOscDistanceViews v;
    v.Field = Form->findChild<QDoubleSpinBox*>(QStringLiteral("DistanceEdit"))->value();
    v.FieldUnit = Form->findChild<QLabel*>(QStringLiteral("DistanceUnitLabel"))->text();
    TChart* chart = Form->Chart();
    if (chart->Series(2)->Count() == 1) {
        v.Peak = chart->Series(2)->XValue(0);
        v.PeakLabel = chart->Series(2)->MarkText(0);
    }
    v.AxisTitle = chart->BottomAxis()->Title();
    // The cursor just beside the peak, where the echo and the threshold curve both have a value.
    chart->resize(900, 500);
    chart->Replot();
    const QRect area = chart->PlotArea();
    const int x = int(std::lround(chart->BottomAxis()->ValueToPixel(v.Peak))) + 3;
    v.CursorReadOut = Form->CursorReadOut(QPoint(x, area.center().y()));
    return v;
}

// Every distance the views name is in Unit and is Device (its value in that unit) within Tolerance; the cursor's
// readouts name one distance.
void ExpectInUnit(const TOscDistanceViews& v, const QString& Unit, double Device, double Tolerance)
{
    EXPECT_EQ(v.FieldUnit, Unit);
    EXPECT_NEAR(v.Field, Device, Tolerance) << "\"Distance:\"";
    EXPECT_NEAR(v.Peak, Device, Tolerance) << "the selected peak";
    EXPECT_NEAR(v.Field, v.Peak, 0.0005) << "the field (of three decimals) and the peak are of one record";
    EXPECT_EQ(v.AxisTitle, QStringLiteral("Distance [%1]").arg(Unit));
    const QStringList label = v.PeakLabel.split(QLatin1Char('\r'));
    ASSERT_GE(label.size(), 2) << v.PeakLabel.toStdString();
    const QRegularExpression number(QStringLiteral("^(-?[0-9.]+)([a-z]+)$"));
    const QRegularExpressionMatch peak = number.match(label.at(1));
    ASSERT_TRUE(peak.hasMatch()) << label.at(1).toStdString();
    EXPECT_EQ(peak.captured(2), Unit) << "the peak label";
    // The label is written in the axis' steps.
    EXPECT_NEAR(peak.captured(1).toDouble(), Device, std::max(Tolerance, std::fabs(Device) * 0.01)) << "the peak label";
    const QStringList lines = v.CursorReadOut.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << v.CursorReadOut.toStdString();
    QStringList distances;
    for (const QString& line : lines) {
        const QRegularExpressionMatch read = number.match(line.section(QLatin1Char(' '), -1));
        ASSERT_TRUE(read.hasMatch()) << line.toStdString();
        EXPECT_EQ(read.captured(2), Unit) << line.toStdString();
        distances << read.captured(1);
    }
    EXPECT_EQ(distances.at(0), distances.at(1)) << "one position, one distance: " << v.CursorReadOut.toStdString();
}

} // namespace

// The oscilloscope shows the device's picture in the unit the device holds: a unit chosen on the Application page
// and not sent (also after "No" to the question of "Send") is not the picture's; once sent, the next picture is
// in it. The field, the axis, the peak label and the cursor's readout name one unit with the numbers in it, and
// during a refresh the field keeps the distance of the picture on show until the new picture comes with its own.
TEST_F(TM450PrgWindowE2ETest, TheOscilloscopeShowsTheDevicesDistancesInTheUnitTheDeviceHolds)
{
    TManualTimerClock clock;
    Byte deviceUnit = 0;
    WithSims([&] { deviceUnit = Sim->LengthUnit(); });
    ASSERT_EQ(deviceUnit, 45) << "the device works in metres";
    const auto threshold = [&] {
        double mm = 0;
        WithSims([&] { mm = Sim->Setting(10); });
        return mm;
    };
    EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        QTest::mouseClick(window->ShowOscilloscopeWindowGomb(), Qt::LeftButton);
        TOscilloscopeForm* form = window->OscilloscopeDiagram();
        EXPECT_NE(form, nullptr);
        if (!form)
            return mrCancel;
        form->findChild<QCheckBox*>(QStringLiteral("CursorOnCheckBox"))->setChecked(true);
        EXPECT_TRUE(WaitFor([&] { return form->OscDataHolder()->Valid() && !form->RefreshGombDisabled(); }));
        EXPECT_TRUE(WaitIdle());
        const auto refresh = [&] {
            EXPECT_TRUE(form->AutoRefreshPending());
            clock.Advance(OscAutoRefreshIntervalMs);
            EXPECT_TRUE(WaitIdle());
            EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
        };
        {
            SCOPED_TRACE("metres, as read");
            ExpectInUnit(OscDistanceViews(form), "m", threshold() / 1000, 0.0015);
        }
        // cm chosen, not sent.
        window->ApplicationFrame()->EngineeringUnits_ComboBox()->setCurrentIndex(1);
        emit window->ApplicationFrame()->EngineeringUnits_ComboBox()->activated(1);
        EXPECT_TRUE(Param(1)->Checked());
        {
            SCOPED_TRACE("cm chosen, not sent");
            ExpectInUnit(OscDistanceViews(form), "m", threshold() / 1000, 0.0015);
            refresh();
            ExpectInUnit(OscDistanceViews(form), "m", threshold() / 1000, 0.0015);
        }
        Dialogs.AnswerMessage(mrNo);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        WithSims([&] { EXPECT_EQ(Sim->LengthUnit(), deviceUnit); });
        {
            SCOPED_TRACE("\"No\" to the write");
            refresh();
            ExpectInUnit(OscDistanceViews(form), "m", threshold() / 1000, 0.0015);
        }
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        WithSims([&] { EXPECT_EQ(Sim->LengthUnit(), 48); });
        {
            SCOPED_TRACE("cm sent");
            refresh();
            ExpectInUnit(OscDistanceViews(form), "cm", threshold() / 10, 0.15);
        }

        // The level moves: while the new picture is read, the field stays with the picture on show, also once the
        // read has brought the new threshold distance into the window's list.
        const double shownBefore = OscDistanceViews(form).Peak;
        const double moved = threshold() + 400;
        WithSims([&] { Sim->SetSetting(10, Single(moved)); });
        const Single listed = Param(10)->Value();
        EXPECT_TRUE(form->AutoRefreshPending());
        clock.Advance(OscAutoRefreshIntervalMs);
        EXPECT_TRUE(WaitFor([&] { return Param(10)->Value() != listed || !Net->OneDeviceCmdInProgress(); }));
        if (Net->OneDeviceCmdInProgress()) {
            const TOscDistanceViews during = OscDistanceViews(form);
            EXPECT_NEAR(during.Field, shownBefore, 0.0005) << "the field is the picture's on show";
            EXPECT_DOUBLE_EQ(during.Peak, shownBefore);
        }
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled(); }));
        {
            SCOPED_TRACE("the new picture");
            ExpectInUnit(OscDistanceViews(form), "cm", threshold() / 10, 0.15);
        }
        form->Close();
        return mrCancel;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

} // namespace TM450PrgWindowE2ETestFile
