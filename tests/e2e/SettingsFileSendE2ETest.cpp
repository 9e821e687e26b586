// A settings file in the programming window of each of the maker's families, end to end against the simulated
// device: "Save to file..." changes nothing of what the next "Send" writes, whether the user edits a field after
// the save or before it, and "Load from file..." leaves to be sent only what the file holds otherwise than the
// window did. In every case "Send" writes exactly the one parameter meant (the device's whole state shows it) and
// its outcome line names that one alone. A file made by hand that holds a fraction for a whole-number parameter has
// that value refused, as a value out of range is, and the rest of it loads.
#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"
#include "ParameterFileByHand.h"

#include "controls/MyBaseControlForDTM.h"
#include "hart/HARTGeneric.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY310PrgWForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/Y320ConfigFrames.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_Lx330.h"
#include "progwindows/measureoptimalizeframeU_Y310.h"
#include "progwindows/parameters_frameU.h"
#include "progwindows/ParameterList_frameU.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>

namespace SettingsFileSendE2ETestFile {

namespace {

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// A family's window and a number field on one of its Basic pages: the user types Typed into it, which the device
// holds as InDevice (of parameter Param) once sent.
struct TFamilyCase
{
    const char* Family; // the simulator's name of it
    Cardinal DeviceId;
    std::function<QWidget*(THARTGenericPrgWForm*)> NumberField;
    const char* Typed;
    Byte Param;
    double InDevice;
};

void PrintTo(const TFamilyCase& Case, std::ostream* Out)
{
    *Out << Case.Family;
}

std::string FamilyName(const ::testing::TestParamInfo<TFamilyCase>& Info)
{
    return Info.param.Family;
}

// The sound velocity at 20 °C (P31) of the Lx330 families.
QWidget* Lx330SoundVelocity(THARTGenericPrgWForm* Window)
{
    return static_cast<THARTQelLx330PrgWForm*>(Window)->MeasureOptimalizeFrm()->SoundVelocityAt20C_SpinEdit();
}

// The damping (P20) of the Y320 families, a field bound to their second parameter model.
QWidget* Y320Damping(THARTGenericPrgWForm* Window)
{
    auto* frame = static_cast<TQelY320FamilyPrgWForm*>(Window)->MeasureOptimalizeFrm();
    auto* damping = dynamic_cast<TMyPHSpinEditForDTM*>(frame->ControlOf(20, 0));
    return damping ? damping->ValueSpinEdit() : nullptr;
}

std::vector<TFamilyCase> Families()
{
    return {
        {"ln330", 0x000331, Lx330SoundVelocity, "333.5", 31, 333.5},
        {"lp330", 0x000332, Lx330SoundVelocity, "333.5", 31, 333.5},
        {"y310", 0x000310,
         [](THARTGenericPrgWForm* Window) -> QWidget* {
             return static_cast<THARTQelY310PrgWForm*>(Window)->MeasureOptimalizeFrm()->Damping_SpinEdit();
         },
         "7", 20, 7},
        // The dead zone in metres, which the device keeps in millimetres.
        {"tm450", 0x000450,
         [](THARTGenericPrgWForm* Window) -> QWidget* {
             return static_cast<THARTQelTM450PrgWForm*>(Window)
                 ->MeasureConfigFrame()
                 ->MinimalisMeresiTavolsagSpinEdit();
         },
         "0.15", 6, 150},
        {"y320", 0x000320, Y320Damping, "9", 20, 9},
        {"yk320", 0x000321, Y320Damping, "9", 20, 9},
    };
}

// The names whose values differ between two states of a device (or that only one of them has).
QStringList ChangedNames(const TSimState& Before, const TSimState& After)
{
    QStringList names;
    for (const auto& [name, value] : Before) {
        const auto other = After.find(name);
        if (other == After.end() || !(other->second == value))
            names << name;
    }
    for (const auto& [name, value] : After)
        if (!Before.count(name))
            names << name;
    return names;
}

// The parameters a parameter file holds: number and value text.
std::map<int, QString> FileParameters(const QString& File)
{
    std::map<int, QString> parameters;
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly))
        return parameters;
    const QRegularExpression item(QStringLiteral(R"re(<Item\s[^>]*\bID="(\d+)"[^>]*\bValue="([^"]*)")re"));
    for (const QRegularExpressionMatch& match : item.globalMatch(QString::fromUtf8(file.readAll())))
        parameters[match.captured(1).toInt()] = match.captured(2);
    return parameters;
}

std::vector<int> Numbers(const std::map<int, QString>& Parameters)
{
    std::vector<int> numbers;
    for (const auto& [number, value] : Parameters)
        numbers.push_back(number);
    return numbers;
}

// A parameter file's kinds, as the save dialog offers them (its filter) and by the name's ending.
struct TFileKind
{
    const char* Name;
    const char* Extension;
    int Filter;
};
const TFileKind FileKinds[] = {{"text", ".txt", 2}, {"XML", ".par", 1}, {"CSV", ".csv", 3}};

class SettingsFileSendE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TFamilyCase>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NO_FATAL_FAILURE(StartOnTheFamilyDevice(GetParam().Family, GetParam().DeviceId, Sim));
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }


    void InWindow(const std::function<void()>& Steps) { InProgrammingWindow(Dialogs, Window, Steps); }
    void Click(QAbstractButton* Button) { ClickAndWait(Button); }
    // The user types the family's number into its field; the window holds it as an edit to send.
    void TypeTheNumber()
    {
        QWidget* field = GetParam().NumberField(Window);
        ASSERT_NE(field, nullptr);
        ShowPageOf(field);
        TypeOver(field, QString::fromLatin1(GetParam().Typed));
        ASSERT_TRUE(Window->IsSettingsChanged());
    }
    // "Save to file..." into File, whose success is told.
    void SaveTo(const QString& File)
    {
        Dialogs.AnswerFile(File, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
        ASSERT_TRUE(QFile::exists(File));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    // The mark beside the family's field that tells an edit to send from the device's value (the state picture of
    // a field bound to the second parameter model); none for a field without one.
    QImage FieldMark()
    {
        for (QWidget* widget = GetParam().NumberField(Window); widget; widget = widget->parentWidget())
            if (auto* bound = dynamic_cast<TMyBaseControlWithPHForDTM*>(widget))
                return bound->StateImage() ? bound->StateImage()->Picture().toImage() : QImage();
        return QImage();
    }
    void LoadFrom(const QString& File)
    {
        Dialogs.AnswerFile(File);
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk());
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    // The stand-alone parameter editor takes the window's own file as the window does: with "Load from file..." it
    // shows the file's values against the model's list, with no error to correct, and tells the parameters the
    // device holds read-only as left out, in the window's words. A model it has no list of is shown as the file is.
    void OpenInStandAloneEditor(const QString& File, const QStringList& ReadOnly)
    {
        TOwnedPtr<TDeviceParameterEditorViewerForm> editor = CreateOwned<TDeviceParameterEditorViewerForm>(nullptr);
        editor->Show();
        Dialogs.Clear();
        Dialogs.AnswerFile(File);
        const QString told =
            QStringLiteral("Left out, as the device holds them read-only: %1.").arg(ReadOnly.join(QStringLiteral(", ")));
        Dialogs.AnswerOthersWith({[](const TMessageDlgRequest&) { return mrOk; }, {}, {}});
        QTest::mouseClick(editor->LoadFromFileGomb(), Qt::LeftButton);
        Dialogs.AnswerOthersWith({});
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        const QStringList texts = Dialogs.MessageTexts();
        if (!editor->CurrentDevice()) {
            EXPECT_TRUE(texts.isEmpty()) << texts.join('\n').toStdString();
            return;
        }
        ASSERT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
        EXPECT_TRUE(texts.front().endsWith(told)) << texts.front().toStdString();
        // The model's list stands in the table, with the file's settings taken and nothing left to correct.
        TParameterList_Frame* list = editor->ParameterListFrame();
        EXPECT_EQ(list->ParameterHolder(), editor->CurrentDevice()->DeviceParameterHolder());
        EXPECT_FALSE(editor->ApplyAllGomb()->isEnabled());
        EXPECT_TRUE(editor->SaveToFileGomb()->isEnabled());
        const TParameterItem* sent = editor->CurrentDevice()->DeviceParameterHolder()->Parameters()->GetItemByPID(
            GetParam().Param);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->StatusIndex(), pstValidated);
        // Each one left out is there, read-only, told so in its row.
        for (const QString& number : ReadOnly) {
            const TParameterItem* item =
                editor->CurrentDevice()->DeviceParameterHolder()->Parameters()->GetItemByPID(number.mid(1).toInt());
            ASSERT_NE(item, nullptr) << number.toStdString();
            EXPECT_TRUE(item->ReadOnlyParameter()) << number.toStdString();
            const QTreeWidgetItem* row = nullptr;
            for (int r = 0; r < list->RowCount() && !row; ++r)
                if (list->Row(r)->data(0, TParameterList_Frame::rrParamNum).toInt() == number.mid(1).toInt())
                    row = list->Row(r);
            ASSERT_NE(row, nullptr) << number.toStdString();
            EXPECT_EQ(row->text(3), QStringLiteral("The parameter is read only")) << number.toStdString();
        }
        Dialogs.Clear();
    }
    // "Send", confirmed: exactly the family's parameter reaches the device, which holds Value in it then, and the
    // outcome line names that parameter alone.
    void SendWritesOnlyTheParameter(double Value)
    {
        const TSimState before = SimState();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_EQ(ChangedNames(before, SimState()), QStringList{StateName()});
        EXPECT_DOUBLE_EQ(SimValue(), Value);
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings were written into the device: parameter P%1.")
                      .arg(GetParam().Param, 2, 10, QLatin1Char('0')));
        EXPECT_FALSE(Window->IsSettingsChanged());
    }

    // A parameter file of the kind made by hand, as a user edits one, at Path, that holds Values alone (number, text
    // of the value with a '.' for the decimals). The XML and CSV kinds follow Saved, the window's own file of the kind.
    void WriteByHand(const TFileKind& Kind, const QByteArray& Saved, const QString& Path,
                     const std::map<Integer, QString>& Values)
    {
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        QByteArray bytes;
        if (Kind.Filter == 2) {
            const Word type = Device()->DeviceHARTEngine()->DeviceIdentData()->TypeID();
            bytes = QStringLiteral("[TypeID=%1]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=%2\r\n")
                        .arg(type)
                        .arg(Values.size())
                        .toLatin1();
            for (const auto& [number, value] : Values)
                bytes += QStringLiteral("P%1_VALUE=%2\r\n").arg(number, 2, 10, QLatin1Char('0')).arg(value).toLatin1();
        } else if (Kind.Filter == 3) {
            // The header names the fields with the file's list separator; its decimals are the other mark.
            const QByteArray header = Saved.left(Saved.indexOf("\r\n") + 2);
            const QChar list = QChar::fromLatin1(header.at(header.indexOf("Number") + 6));
            const QChar decimal = list == QLatin1Char(';') ? QLatin1Char(',') : QLatin1Char('.');
            bytes = header;
            for (const auto& [number, value] : Values)
                bytes += QStringLiteral("P%1%2%3%2%4\r\n")
                             .arg(number, 2, 10, QLatin1Char('0'))
                             .arg(list)
                             .arg(int(items->GetItemByPID(number)->ValueType()))
                             .arg(QString(value).replace(QLatin1Char('.'), decimal))
                             .toLatin1();
        } else {
            // The file's items of those parameters alone, a parameter it leaves out given an item of its own.
            const QString text = ParameterXmlWithValues(QString::fromUtf8(Saved), Values, items, true);
            ASSERT_FALSE(text.isEmpty()) << "no item in the saved file";
            bytes = text.toUtf8();
        }
        QFile out(Path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    // Steps run in the window once for each kind of parameter file, each from the device's own value of the
    // family's parameter, so that a "Send" shows what it writes.
    void InWindowForEachKind(const std::function<void(const TFileKind&)>& Steps)
    {
        const double original = SimValue();
        for (const TFileKind& kind : FileKinds) {
            SCOPED_TRACE(kind.Name);
            Dialogs.Clear();
            DeviceHoldsAgain(original);
            InWindow([&] { Steps(kind); });
        }
    }
    // "Load from file..." of File, which the generic editor shows for correction: each parameter of Refused is there
    // marked incorrect and left out, the family's number taken; the user takes what is right with "Apply".
    void LoadCorrectingRefused(const QString& File, const std::vector<Integer>& Refused)
    {
        bool corrected = false;
        Dialogs.Clear();
        Dialogs.AnswerFile(File);
        Dialogs.AnswerMessage(mrOk);
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* editor = dynamic_cast<TDeviceParameterEditorForm*>(Form);
            EXPECT_NE(editor, nullptr) << Form->ClassName().toStdString();
            if (!editor)
                return mrCancel;
            corrected = true;
            const TParameterItems* loaded = editor->ParameterSaveAndLoader()->TemporaryParameterHolder()->Parameters();
            for (const Integer number : Refused) {
                const TParameterItem* item = loaded->GetItemByPID(number);
                EXPECT_NE(item, nullptr) << "P" << number << " left out";
                if (!item)
                    continue;
                EXPECT_EQ(item->StatusIndex(), pstValueError) << "P" << number;
                EXPECT_FALSE(item->Checked()) << "P" << number;
            }
            const TParameterItem* typed = loaded->GetItemByPID(GetParam().Param);
            EXPECT_TRUE(typed && typed->Checked()) << "the family's number";
            Dialogs.AnswerMessage(mrOk);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ApplyAllGomb")), Qt::LeftButton);
            return mrNone;
        });
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_TRUE(corrected) << "the editor showed the file's values for correction: "
                               << Dialogs.MessageTexts().join(QLatin1Char('\n')).toStdString();
    }
    bool IsTM450() const { return QLatin1String(GetParam().Family) == QLatin1String("tm450"); }
    // The device holds Value in the family's parameter.
    void DeviceHoldsAgain(double Value)
    {
        WithSims([&] {
            if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                qel->SetParameterValue(GetParam().Param, Value);
            else if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                tm450->SetSetting(GetParam().Param, Single(Value));
        });
    }
    TSimState SimState()
    {
        TSimState state;
        WithSims([&] { state = Sim->State(); });
        return state;
    }
    // The window's value of the family's parameter (in the unit the window keeps it in).
    float WindowValue()
    {
        const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(GetParam().Param);
        return item ? item->Value() : -1;
    }
    QString StateName() const { return QStringLiteral("P%1").arg(GetParam().Param, 3, 10, QLatin1Char('0')); }
    double SimValue()
    {
        double value = 0;
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                value = tm450->Setting(GetParam().Param);
            else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                value = qel->ParameterValue(GetParam().Param);
        });
        return value;
    }
    QString File(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }

    TSimHartDevice* Sim = nullptr;
    THARTGenericProfilePrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

// Saved first, then one field edited: "Send" writes that field's parameter and nothing the file took.
TEST_P(SettingsFileSendE2ETest, AnEditAfterASaveIsAllThatSendWrites)
{
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("settings.par")));
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(GetParam().InDevice));
    });
    EXPECT_EQ(Dialogs.MessageTexts().value(1), SendQuestion);
}

// "Save all parameters" puts every parameter the "Parameters" page lists into the file, and still none of them
// into the next "Send".
TEST_P(SettingsFileSendE2ETest, SavingAllParametersLeavesSendAsItWas)
{
    InWindow([&] {
        QCheckBox* all = Window->SaveAllParametersCheckBox();
        ASSERT_NE(all, nullptr);
        // The TM450 window saves its own choice of parameters and offers none; every other window does.
        const bool offered = !IsTM450();
        ASSERT_EQ(all->isVisible(), offered);
        if (!offered)
            return;
        QTest::mouseClick(all, Qt::LeftButton);
        ASSERT_TRUE(all->isChecked());
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("all.par")));
        std::vector<int> listed;
        if (auto* qel = dynamic_cast<THARTQelGenericPrgWForm*>(Window))
            for (int i = 0; i < qel->Parameters_Frm()->RowCount(); ++i)
                listed.push_back(qel->Parameters_Frm()->Row(i)->data(0, TParameters_Frame::rrParamNum).toInt());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(Numbers(FileParameters(File("all.par"))), listed);
        // The file the window wrote loads back without a fault: the parameters the device holds read-only (its
        // information) are left out and named, where the load failed on them and showed them red.
        QStringList readOnly;
        for (int number : Numbers(FileParameters(File("all.par"))))
            if (const TParameterItem* item = Window->ParameterHolder()->Parameters()->GetItemByPID(number);
                item && item->ReadOnlyParameter())
                readOnly << QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0'));
        EXPECT_FALSE(readOnly.isEmpty()) << "the family's list holds no read-only parameter to leave out";
        Dialogs.Clear();
        ASSERT_NO_FATAL_FAILURE(LoadFrom(File("all.par")));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        EXPECT_TRUE(Window->OutcomeLine()->text().endsWith(
            QStringLiteral("Left out, as the device holds them read-only: %1.").arg(readOnly.join(QStringLiteral(", ")))))
            << Window->OutcomeLine()->text().toStdString();
        EXPECT_FALSE(Window->IsSettingsChanged());
        ASSERT_NO_FATAL_FAILURE(OpenInStandAloneEditor(File("all.par"), readOnly));
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(GetParam().InDevice));
    });
}

// Edited first, then saved: the file holds the edit among the same parameters as a file saved before it, and the
// edit still goes out with "Send", alone.
TEST_P(SettingsFileSendE2ETest, AnEditSavedToAFileStillGoesOutAlone)
{
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("before.par")));
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("edited.par")));
        const std::map<int, QString> before = FileParameters(File("before.par"));
        const std::map<int, QString> edited = FileParameters(File("edited.par"));
        EXPECT_GT(edited.size(), 1u);
        EXPECT_EQ(Numbers(edited), Numbers(before));
        ASSERT_TRUE(edited.count(GetParam().Param));
        EXPECT_FLOAT_EQ(edited.at(GetParam().Param).toFloat(), WindowValue());
        EXPECT_NE(edited.at(GetParam().Param), before.at(GetParam().Param));
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(GetParam().InDevice));
    });
}

// A file that differs from the device in one parameter: loaded, it leaves that one to be sent and nothing else.
// And a file that holds an edit not yet sent, loaded back, leaves that edit to be sent, alone.
TEST_P(SettingsFileSendE2ETest, ALoadedFileLeavesToSendOnlyWhatDiffers)
{
    const double original = SimValue();
    ASSERT_NE(original, GetParam().InDevice);
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("original.par")));
        // The device takes the number: the saved file now differs from it in that parameter alone.
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        const QImage edited = FieldMark();
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(GetParam().InDevice));
        if (!edited.isNull())
            EXPECT_NE(FieldMark(), edited);
        ASSERT_NO_FATAL_FAILURE(LoadFrom(File("original.par")));
        EXPECT_TRUE(Window->IsSettingsChanged());
        // The field the file changed is marked as an edit to send, as a typed one is.
        EXPECT_TRUE(FieldMark() == edited);
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(original));

        // An edit saved before it was sent comes back from its file as the one edit to send.
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("edited.par")));
        ASSERT_NO_FATAL_FAILURE(LoadFrom(File("edited.par")));
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(GetParam().InDevice));
    });
}

// An edit not yet sent, then a file whose value of that parameter is the device's: the file takes the edit back,
// and the outcome line names the edit it replaced. The field shows the device's value again, nothing is left to
// send, "Send" is disabled and closing the window asks nothing.
TEST_P(SettingsFileSendE2ETest, AFileThatTakesBackTheOnlyEditLeavesNothingToSend)
{
    const double original = SimValue();
    const TSimState before = SimState();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("device.par")));
        const float held = WindowValue();
        ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
        ASSERT_NE(WindowValue(), held);
        ASSERT_NO_FATAL_FAILURE(LoadFrom(File("device.par")));
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings of the file \"%1\" were loaded into the window, not yet into the device. "
                                 "The file's values took the place of changes not sent: P%2.")
                      .arg(File("device.par"))
                      .arg(GetParam().Param, 2, 10, QLatin1Char('0')));
        EXPECT_FLOAT_EQ(WindowValue(), held);
        if (auto* qel = dynamic_cast<THARTQelGenericPrgWForm*>(Window)) {
            EXPECT_TRUE(qel->UnsentParameterEdits().empty());
        }
        EXPECT_FALSE(Window->IsSettingsChanged());
        QAbstractButton* send = Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"));
        ASSERT_NE(send, nullptr);
        EXPECT_FALSE(send->isEnabled());
        // The window closes without a question.
        const QStringList told = Dialogs.MessageTexts();
        Window->close();
        EXPECT_EQ(Dialogs.MessageTexts(), told);
    });
    EXPECT_DOUBLE_EQ(SimValue(), original);
    EXPECT_EQ(ChangedNames(before, SimState()), QStringList{});
}

// A file made by hand holds a fraction for every whole-number setting of the family's list (the TM450's damping,
// whole seconds, among them) and the family's number as the user would type it, in each kind of parameter file: the
// text kind written from nothing, the XML and CSV kinds from a file the window saved, cut down to those parameters
// and given those values in the file's own number format. Each fraction is refused as a value out of range is, never
// cut to a whole number on the way. The generic editor says the check failed and shows the file's values for
// correction, each fraction marked incorrect and left out, the family's number taken; the user takes what is right
// with "Apply", and "Send" writes the family's parameter alone. The TM450's editor refuses a file with a value it
// cannot take as a whole, with its own message, so each fraction goes in a file of its own there: nothing is loaded
// and nothing is left to send.
TEST_P(SettingsFileSendE2ETest, AFractionForAWholeNumberInAFileIsRefusedAndTheRestLoads)
{
    const TSimState before = SimState();
    const bool tm450 = IsTM450();
    InWindowForEachKind([&](const TFileKind& kind) {
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        // Each whole-number setting (not one the device only tells, whose value a file never sets) with a
        // fraction within its limits, whose whole part differs from what the window holds where the limits
        // leave room, so that a cut would show.
        std::map<Integer, Single> held;
        std::map<Integer, double> fractions;
        for (int i = 0; i < items->Count(); ++i) {
            const TParameterItem* item = items->GetItem(i);
            const Integer number = item->ParameterNumberID();
            if (!item->Used() || item->ValueType() != t_pvalue_integer || number == GetParam().Param
                || item->ReadOnlyParameter() || item->ParamGroup() == pt_Info || item->ParamGroup() == pt_Hidden)
                continue;
            // A number the value's single precision holds with its fraction (not a hardware code of eight
            // digits).
            const auto within = [item](double Value) {
                return (!item->MinValueCheck() || Value >= item->MinValue())
                       && (!item->MaxValueCheck() || Value <= item->MaxValue()) && double(Single(Value)) == Value;
            };
            const double whole = std::trunc(item->Value());
            for (const double step : {1.5, -1.5, 0.5, -0.5})
                if (!fractions.count(number) && within(whole + step))
                    fractions[number] = whole + step;
            if (fractions.count(number))
                held[number] = item->Value();
        }
        if (tm450) {
            EXPECT_EQ(held.count(18), 1U) << "the damping";
        }

        // The window's own file of the kind, the form the hand-made ones follow.
        const QString file = File("by-hand") + QLatin1String(kind.Extension);
        QByteArray saved;
        if (kind.Filter != 2) {
            Dialogs.AnswerFile(file, kind.Filter);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            saved = in.readAll();
        }
        // The XML file is the saved one edited: its own items take the fractions.
        if (kind.Filter == 1) {
            const std::map<int, QString> inFile = FileParameters(file);
            for (auto at = held.begin(); at != held.end();)
                if (inFile.count(at->first)) {
                    ++at;
                } else {
                    fractions.erase(at->first);
                    at = held.erase(at);
                }
        }
        std::cout << "[          ] " << GetParam().Family << ", " << kind.Name << ": " << held.size()
                  << " whole-number parameters\n";
        ASSERT_FALSE(held.empty());
        const auto write = [&](const std::map<Integer, QString>& Values) {
            ASSERT_NO_FATAL_FAILURE(WriteByHand(kind, saved, file, Values));
        };
        const auto fractionText = [](double Value) { return QString::number(Value, 'f', 1); };

        if (tm450) {
            // The editor tells no value apart: a file for each fraction.
            for (const auto& [number, fraction] : fractions) {
                SCOPED_TRACE(number);
                ASSERT_NO_FATAL_FAILURE(write({{number, fractionText(fraction)}}));
                Dialogs.Clear();
                Dialogs.AnswerFile(file);
                Dialogs.AnswerMessage(mrOk);
                ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
                // The warning names the parameter and the file's value, and why it was refused; the window's
                // outcome line names the file nothing was loaded from.
                const TParameterItem* item = items->GetItemByPID(number);
                ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
                EXPECT_TRUE(Dialogs.MessageTexts().front().startsWith(
                    QStringLiteral("Attention!\r\nErrors found during the verification of the loaded settings!\r\n"
                                   "%1 (%2): ")
                        .arg(item->GetDisplayName(), item->Name())))
                    << Dialogs.MessageTexts().front().toStdString();
                EXPECT_TRUE(Dialogs.MessageTexts().front().endsWith(
                    QStringLiteral(", the device takes whole numbers only.\r\nPlease check the settings file, "
                                   "and try again!")))
                    << Dialogs.MessageTexts().front().toStdString();
                EXPECT_EQ(Window->OutcomeLine()->text(),
                          QStringLiteral("Nothing was loaded from the file \"%1\".").arg(file));
                EXPECT_FALSE(Window->GetLastDevSettingsLoadFromFileIsOk());
                EXPECT_EQ(items->GetItemByPID(number)->Value(), held[number]);
                EXPECT_FALSE(Window->IsSettingsChanged());
            }
            return;
        }
        std::map<Integer, QString> values;
        for (const auto& [number, fraction] : fractions)
            values[number] = fractionText(fraction);
        values[GetParam().Param] = QString::fromLatin1(GetParam().Typed);
        ASSERT_NO_FATAL_FAILURE(write(values));

        std::vector<Integer> refused;
        for (const auto& [number, value] : held)
            refused.push_back(number);
        ASSERT_NO_FATAL_FAILURE(LoadCorrectingRefused(file, refused));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        ASSERT_GE(Dialogs.MessageTexts().size(), 2);
        EXPECT_TRUE(Dialogs.MessageTexts().at(0).startsWith(QStringLiteral("Error checking of the parameters!")))
            << Dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_EQ(Dialogs.MessageTexts().at(1), QStringLiteral("The selected parameters are successfully loaded!"));
        EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk());
        for (const auto& [number, value] : held) {
            const TParameterItem* item = items->GetItemByPID(number);
            EXPECT_EQ(item->Value(), value) << "P" << number;
        }
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(GetParam().InDevice));
    });
    EXPECT_EQ(ChangedNames(before, SimState()), tm450 ? QStringList{} : QStringList{StateName()});
}

// A file made by hand holds a text where the device keeps a number ("abc"), beside the family's number, in each kind
// of parameter file. Such a file is damaged: it is refused whole with the entry named, never taken as a number nor
// left out without a word, and nothing is loaded (the generic editor: "P04: "abc" is not a number."; the TM450's:
// the parameter's name too).
TEST_P(SettingsFileSendE2ETest, AValueThatIsNoNumberInAFileIsRefusedByName)
{
    const TSimState before = SimState();
    const bool tm450 = IsTM450();
    InWindowForEachKind([&](const TFileKind& kind) {
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        const QString file = File("no-number") + QLatin1String(kind.Extension);
        // The window's own files: the XML kind's names what it holds, the CSV kind's is the form of a CSV one.
        ASSERT_NO_FATAL_FAILURE(SaveTo(File("own.par")));
        const QString own = kind.Filter == 3 ? File("own.csv") : File("own.par");
        if (kind.Filter == 3) {
            Dialogs.AnswerFile(own, 3);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
        }
        QFile in(own);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray saved = in.readAll();
        // A number the user may set that the window's own file holds, other than the family's.
        Integer bad = -1;
        for (const auto& [number, value] : FileParameters(File("own.par"))) {
            const TParameterItem* item = items->GetItemByPID(number);
            if (item && number != GetParam().Param && item->Used() && !item->ReadOnlyParameter()
                && (item->ValueType() == t_pvalue_single || item->ValueType() == t_pvalue_integer)
                && item->ParamGroup() == pt_Normal) {
                bad = number;
                break;
            }
        }
        ASSERT_GE(bad, 0);
        const float held = items->GetItemByPID(bad)->Value();
        const QString named = QStringLiteral("P%1").arg(bad, 2, 10, QLatin1Char('0'));
        const TParameterItem* item = items->GetItemByPID(bad);
        // A value cut from its row is told missing, by the parameter's name as well.
        for (const QString& text : {QStringLiteral("abc"), QString()}) {
            SCOPED_TRACE(text.toStdString());
            ASSERT_NO_FATAL_FAILURE(WriteByHand(
                kind, saved, file, {{bad, text}, {GetParam().Param, QString::fromLatin1(GetParam().Typed)}}));
            Dialogs.Clear();
            Dialogs.AnswerFile(file);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
            ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
            const QString what = text.isEmpty() ? QStringLiteral("the value is missing.")
                                                : QStringLiteral("\"%1\" is not a number.").arg(text);
            const QString entry = tm450 ? QStringLiteral("\r\n%1 (%2): %3").arg(item->GetDisplayName(), item->Name(), what)
                                        : QStringLiteral("\r\n%1: %2\r\n").arg(named, what);
            EXPECT_TRUE(Dialogs.MessageTexts().front().contains(entry)) << Dialogs.MessageTexts().front().toStdString();
            EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("Nothing was loaded from the file \"%1\".").arg(file));
            EXPECT_FALSE(Window->GetLastDevSettingsLoadFromFileIsOk());
            EXPECT_FALSE(Window->IsSettingsChanged());
            EXPECT_EQ(items->GetItemByPID(bad)->Value(), held);
        }
    });
    EXPECT_EQ(ChangedNames(before, SimState()), QStringList{});
}

// A file made by hand holds, beside the family's number, every number the device keeps read-only (what it only
// tells: its serial number, its probe type and pulse information, its software codes) with a value other than the
// device's, in each kind of parameter file: the TM450's own file never holds them, the maker's holds them only with
// "Save all parameters". None of them reaches the window's list nor the device: the load leaves each out and names
// it, the list keeps the device's values, and "Send" writes the family's parameter alone.
TEST_P(SettingsFileSendE2ETest, ReadOnlyParametersOfAFileNeverReachTheDevice)
{
    const TSimState before = SimState();
    InWindowForEachKind([&](const TFileKind& kind) {
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        // The read-only numbers, each given a value the list does not hold and its limits allow.
        std::map<Integer, QString> values = ReadOnlyValuesOtherThanHeld(items);
        std::map<Integer, Single> held;
        for (const auto& [number, value] : values)
            held[number] = items->GetItemByPID(number)->Value();
        std::cout << "[          ] " << GetParam().Family << ", " << kind.Name << ": " << held.size()
                  << " read-only parameters in the file\n";
        ASSERT_FALSE(held.empty()) << "the family's list holds no read-only number";
        values[GetParam().Param] = QString::fromLatin1(GetParam().Typed);

        const QString file = File("read-only") + QLatin1String(kind.Extension);
        QByteArray saved;
        if (kind.Filter != 2) {
            Dialogs.AnswerFile(file, kind.Filter);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            saved = in.readAll();
        }
        ASSERT_NO_FATAL_FAILURE(WriteByHand(kind, saved, file, values));
        const std::map<int, QString> written = FileParameters(file);
        if (kind.Filter == 1)
            for (const auto& [number, value] : held)
                ASSERT_TRUE(written.count(number)) << "P" << number << " is not in the file";

        Dialogs.Clear();
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk()) << Dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        const QString outcome = Window->OutcomeLine()->text();
        for (const auto& [number, value] : held) {
            const TParameterItem* item = items->GetItemByPID(number);
            EXPECT_EQ(item->Value(), value) << "the load took read-only P" << number << " from the file";
            EXPECT_TRUE(outcome.contains(QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0')))
                        || outcome.contains(item->GetDisplayName()))
                << "P" << number << " left out without a word: " << outcome.toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(SendWritesOnlyTheParameter(GetParam().InDevice));
    });
    EXPECT_EQ(ChangedNames(before, SimState()), QStringList{StateName()});
}

// The window's own file of each kind, damaged: an entry taken out while the file still announces them all, a count
// that differs from the entries, a line that does not read. Each is refused whole with the damage named, the
// window says nothing was loaded, the user's unsent edit stays as typed and the device is not touched; the file
// undamaged still loads.
TEST_P(SettingsFileSendE2ETest, ADamagedFileIsRefusedWholeAndTheEditStays)
{
    const TSimState before = SimState();
    struct TDamage
    {
        const char* Name;
        int Filter; // the kind of file damaged
        std::function<QByteArray(QByteArray)> Damage;
        const char* Reason;
    };
    const auto removeFirst = [](const QRegularExpression& Pattern) {
        return [Pattern](QByteArray Saved) {
            QString text = QString::fromUtf8(Saved);
            const QRegularExpressionMatch match = Pattern.match(text);
            return match.hasMatch() ? text.remove(match.capturedStart(), match.capturedLength()).toUtf8() : QByteArray();
        };
    };
    const auto recount = [](int Delta) {
        return [Delta](QByteArray Saved) {
            QString text = QString::fromUtf8(Saved);
            const QRegularExpression count(QStringLiteral("(<Record_Number>|RECORD_NUMBER=)(\\d+)"));
            const QRegularExpressionMatch match = count.match(text);
            if (!match.hasMatch())
                return QByteArray();
            return text.replace(match.capturedStart(2), match.capturedLength(2),
                                QString::number(match.captured(2).toInt() + Delta))
                .toUtf8();
        };
    };
    const std::vector<TDamage> damages = {
        {"XML item removed", 1, removeFirst(QRegularExpression(QStringLiteral("\\s*<Item [^>]*/>"))), "fewer"},
        {"XML count one more", 1, recount(1), "fewer"},
        {"XML count one less", 1, recount(-1), "more"},
        {"text line removed", 2, removeFirst(QRegularExpression(QStringLiteral("P\\d+_VALUE=[^\\r]*\\r\\n"))), "fewer"},
        {"text count one more", 2, recount(1), "fewer"},
        {"CSV line that does not read", 3,
         [](QByteArray Saved) {
             const qsizetype line = Saved.indexOf("\r\nP") + 2;
             return line < 2 ? QByteArray() : Saved.insert(line, "P0x;;\r\n");
         },
         "damaged"},
    };
    for (const TDamage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        Dialogs.Clear();
        InWindow([&] {
            const char* extension = damage.Filter == 1 ? ".par" : damage.Filter == 2 ? ".txt" : ".csv";
            const QString own = File("own") + QLatin1String(extension);
            Dialogs.AnswerFile(own, damage.Filter);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
            QFile in(own);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const QByteArray damaged = damage.Damage(in.readAll());
            ASSERT_FALSE(damaged.isEmpty());
            const QString file = File("damaged") + QLatin1String(extension);
            {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(damaged);
            }

            ASSERT_NO_FATAL_FAILURE(TypeTheNumber());
            const float typed = WindowValue();
            Dialogs.Clear();
            Dialogs.AnswerFile(file);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
            ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
            const QString reason =
                QLatin1String(damage.Reason) == QLatin1String("damaged")
                    ? QStringLiteral("The file \"%1\" is damaged: its content does not read.").arg(file)
                    : QStringLiteral("The file \"%1\": the file holds %2 entries than it announces.")
                          .arg(file, QLatin1String(damage.Reason));
            EXPECT_TRUE(Dialogs.MessageTexts().front().endsWith(QStringLiteral("\r\n") + reason))
                << Dialogs.MessageTexts().front().toStdString();
            EXPECT_FALSE(Window->GetLastDevSettingsLoadFromFileIsOk());
            EXPECT_EQ(Window->OutcomeLine()->text(),
                      QStringLiteral("Nothing was loaded from the file \"%1\".").arg(file));
            // The edit stays as typed, to be sent.
            EXPECT_EQ(WindowValue(), typed);
            EXPECT_TRUE(Window->IsSettingsChanged());

            // The file undamaged loads.
            Dialogs.Clear();
            ASSERT_NO_FATAL_FAILURE(LoadFrom(own));
            EXPECT_TRUE(Window->OutcomeLine()->text().startsWith(
                QStringLiteral("The settings of the file \"%1\" were loaded into the window").arg(own)))
                << Window->OutcomeLine()->text().toStdString();
            if (Window->IsSettingsChanged())
                Dialogs.AnswerMessage(mrNo);
        });
    }
    EXPECT_EQ(ChangedNames(before, SimState()), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Families, SettingsFileSendE2ETest, ::testing::ValuesIn(Families()), FamilyName);

} // namespace SettingsFileSendE2ETestFile
