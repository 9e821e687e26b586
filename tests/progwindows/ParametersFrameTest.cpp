// The checked parameter frame: rows built from the device's parameter list, the difference between a ticked
// row and a pending edit, the marks "Get" and "Send" leave for the owning window, editing with the
// critical-parameter question, the answers of the device written back, and parameter files.
#include "progwindows/parameters_frameU.h"

#include "controls/MySpinEdit.h"
#include "drivers/HARTQelGeneric.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/FileUtils.h"
#include "progwindows/EditParameterForms.h"
#include "platform/ui/Dialogs.h"
#include "support/QStringPrinter.h"
#include "support/RefusedSave.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

constexpr Byte NormalUser = 17;
constexpr Byte CalibrationUser = 119;
constexpr Byte ServiceUser = 127;

struct TParam
{
    int Num;
    const char* Name;
    TParamValueType Type;
    Single Value;
    TParamItemBesorolasType Group = pt_Normal;
    Byte Security = 0x11; // seen and edited by every user
};

class ParametersFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Holder = CreateOwned<TParameterHolder>(nullptr);
        Ident = CreateOwned<TDeviceIdentData>(nullptr);
        Ident->SetFactoryID(151);
        Ident->SetTypeID(12);
    }

    TParameterItem* Add(const TParam& p)
    {
        TParameterItem* item = Holder->Parameters()->AddUsed();
        item->SetParameterNumberID(p.Num);
        item->SetName(QString::fromUtf8(p.Name));
        item->SetValueType(p.Type);
        item->SetValue(p.Value);
        item->SetParamGroup(p.Group);
        item->SetSecurityLevel(p.Security);
        item->SetValueUnitDim(QStringLiteral("m"));
        return item;
    }
    TParameterItem* Param(int Num) const { return Holder->Parameters()->GetItemByPID(Num); }

    // The frame as its window sets it up: list, user level, identity and events.
    void Bind(Byte Level = NormalUser)
    {
        Frame = CreateOwned<TParameters_Frame>(nullptr);
        Frame->SetParameterHolder(Holder.get());
        Frame->SetUserSecurityLevel(Level);
        Frame->SetDeviceInfo(Ident.get());
        Frame->OnParametersGetButton = [this](TObject*) { Events << QStringLiteral("get"); };
        Frame->OnParametersSendButton = [this](TObject*) { Events << QStringLiteral("send"); };
        Frame->OnParametersChange = [this](TObject*, Byte Num, Single Value) {
            Events << QStringLiteral("change %1 %2").arg(Num).arg(Value);
        };
    }

    QTreeWidgetItem* RowOf(int Num) const { return Frame->RowOf(Param(Num)); }
    void Tick(int Num, bool Value = true) { RowOf(Num)->setCheckState(0, Value ? Qt::Checked : Qt::Unchecked); }
    bool Ticked(int Num) const { return TParameters_Frame::RowTicked(RowOf(Num)); }
    QString Mark(int Num) const { return RowOf(Num)->data(0, TParameters_Frame::rrChangeMark).toString(); }
    void Select(int Num)
    {
        Frame->ParameterListView()->clearSelection();
        RowOf(Num)->setSelected(true);
    }
    // The numbers marked for the next transfer.
    QList<int> Marked() const
    {
        QList<int> numbers;
        for (int i = 0; i < Holder->Parameters()->Count(); ++i)
            if (Holder->Parameters()->GetItem(i)->CheckedForDownloadUpload())
                numbers << Holder->Parameters()->GetItem(i)->ParameterNumberID();
        return numbers;
    }
    bool ButtonsEnabled() const
    {
        const bool get = Frame->ParameterekLekerGomb()->isEnabled();
        EXPECT_EQ(Frame->ParameterekKuldesGomb()->isEnabled(), get);
        EXPECT_EQ(Frame->SaveParamterersToFileGomb()->isEnabled(), get);
        return get;
    }

    // The value dialog answers with Value entered and "Ok".
    static TScriptedDialogs::TFormScript Enter(double Value)
    {
        return [Value](TCustomForm* Form) {
            auto* edit = dynamic_cast<TParameterEditForm*>(Form);
            EXPECT_NE(edit, nullptr) << Form->ClassName().toStdString();
            if (!edit)
                return mrCancel;
            edit->findChild<TMySpinEdit*>(QStringLiteral("ParameterValueSpinEdit"))->SetValue(Value);
            edit->ParameterEditBitBtn_OKClick();
            return edit->ModalResult();
        };
    }

    TOwnedPtr<TParameterHolder> Holder;
    TOwnedPtr<TDeviceIdentData> Ident;
    TOwnedPtr<TParameters_Frame> Frame;
    QStringList Events;
};

TEST_F(ParametersFrameTest, RowsOfTheListWithTheirGroups)
{
    Add({1, "Range", t_pvalue_integer, 12.9f});
    Add({2, "Tag", t_pvalue_string, 0, pt_Info, 0x81});
    Add({3, "Offset", t_pvalue_single, 1.5f, pt_Calibrate, 0x41});
    Add({4, "Factory", t_pvalue_integer, 1, pt_Service});
    Add({5, "Trial", t_pvalue_integer, 2, pt_Test});
    Add({6, "Hidden", t_pvalue_integer, 2, pt_NotDefined});
    Add({7, "Expert", t_pvalue_integer, 2, pt_Normal, 0x44});
    Holder->Parameters()->Add()->SetParameterNumberID(8); // not used
    Param(2)->SetValueInStr(QStringLiteral("LT-101"));
    // Marks and statuses of before are not the frame's: a first build clears them.
    Param(1)->SetChecked(true);
    Param(1)->SetStatus(QStringLiteral("old"));
    Bind();

    EXPECT_EQ(Frame->ParameterListView()->headerItem()->text(2), "Dim.");
    struct TRow
    {
        int Num;
        const char* Caption;
        const char* Value;
        const char* Group; // empty: shown only without the group view
        const char* Access;
    };
    const TRow expected[] = {
        {1, "P01 Range", "0012", "Parameters", ""},
        {2, "P02 Tag", "LT-101", "Info parameters (Read only!)", "RDO"},
        {3, "P03 Offset", "1.500", "Calibration parameters", "RDO"},
        {4, "P04 Factory", "0001", "Service parameters", ""},
        {5, "P05 Trial", "0002", "", ""},
        {6, "P06 Hidden", "0002", "Other...", ""},
    };
    ASSERT_EQ(Frame->RowCount(), int(std::size(expected)));
    for (const TRow& r : expected) {
        SCOPED_TRACE(r.Num);
        const QTreeWidgetItem* row = RowOf(r.Num);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(0), QString::fromUtf8(r.Caption));
        EXPECT_EQ(row->text(1), QString::fromUtf8(r.Value));
        EXPECT_EQ(row->text(2), "m");
        EXPECT_EQ(row->text(3), "");
        EXPECT_EQ(row->data(0, TParameters_Frame::rrAccessMark).toString(), QString::fromUtf8(r.Access));
        EXPECT_EQ(row->data(0, TParameters_Frame::rrParamNum).toString(), QString::number(r.Num));
        EXPECT_EQ(row->isHidden(), !*r.Group);
        if (*r.Group) {
            EXPECT_EQ(row->parent()->text(0), QString::fromUtf8(r.Group));
        }
        EXPECT_EQ(Param(r.Num)->IndexID_SetByUser(), &r - expected);
    }
    EXPECT_FALSE(Param(1)->Checked());
    EXPECT_EQ(Param(1)->Status(), "");
    EXPECT_EQ(Param(7)->IndexID_SetByUser(), -1);
    EXPECT_FALSE(Ticked(1));

    // A test parameter shows once the group view is off.
    Frame->SetGroupOnParameters(false);
    EXPECT_FALSE(RowOf(5)->isHidden());
    EXPECT_EQ(RowOf(5)->parent(), nullptr);
    Frame->SetGroupOnParameters(true);
    EXPECT_TRUE(RowOf(5)->isHidden());

    // The first build with rows enables loading; nothing is ticked, so nothing can be sent.
    EXPECT_TRUE(Frame->LoadParameterersFromFileGomb()->isEnabled());
    EXPECT_TRUE(Frame->ParameterekDefaultraGomb()->isEnabled());
    EXPECT_FALSE(ButtonsEnabled());

    // The calibration user sees more and may edit the offset.
    Frame->SetUserSecurityLevel(CalibrationUser);
    EXPECT_NE(RowOf(7), nullptr);
    EXPECT_EQ(RowOf(3)->data(0, TParameters_Frame::rrAccessMark).toString(), "");

    // The list goes: so do its rows.
    Holder.reset();
    EXPECT_EQ(Frame->ParameterHolder(), nullptr);
    EXPECT_EQ(Frame->RowCount(), 0);
}

TEST_F(ParametersFrameTest, ATickChoosesARowWhileAPendingEditIsTheParametersMark)
{
    Add({1, "a", t_pvalue_integer, 1});
    Add({2, "b", t_pvalue_integer, 2});
    Bind();
    Tick(1);
    EXPECT_FALSE(Param(1)->Checked());
    EXPECT_EQ(Frame->GetParamCheckedNum(), 1);
    EXPECT_TRUE(ButtonsEnabled());

    // A pending edit: unticking its row drops the mark.
    Param(2)->SetChecked(true);
    Tick(2);
    Tick(2, false);
    EXPECT_FALSE(Param(2)->Checked());
    Tick(1, false);
    EXPECT_FALSE(ButtonsEnabled());

    // The list's own update bracket rebuilds the rows from the marks, statuses and changes.
    Param(2)->SetChecked(true);
    Holder->Parameters()->BeginUpdate();
    Param(2)->SetValue(7);
    Param(2)->SetStatus(QStringLiteral("Timeout"));
    Holder->Parameters()->EndUpdate();
    EXPECT_TRUE(Ticked(2));
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(RowOf(2)->text(1), "0007");
    EXPECT_EQ(RowOf(2)->text(3), "Timeout");
    EXPECT_EQ(Mark(2), "*");
    EXPECT_TRUE(RowOf(2)->font(0).bold());
    EXPECT_EQ(RowOf(2)->foreground(1).color(), QColor(Qt::red));
    EXPECT_TRUE(ButtonsEnabled());

    // A parameter deleted on its own takes its row along.
    Holder->Parameters()->Delete(0);
    ASSERT_EQ(Frame->RowCount(), 1);
    EXPECT_EQ(Frame->Row(0)->text(0), "P02 b");
}

TEST_F(ParametersFrameTest, GetMarksTheTickedRowsOnly)
{
    Add({1, "a", t_pvalue_integer, 1});
    Add({2, "b", t_pvalue_integer, 2});
    Add({3, "c", t_pvalue_integer, 3});
    Bind();
    Param(3)->SetChecked(true);
    Param(3)->SetCheckedForDownloadUpload(true);
    Tick(1);
    Frame->UpdateParameterItemATError(1, QStringLiteral("Timeout"));
    EXPECT_EQ(RowOf(1)->text(3), "Timeout");
    Frame->UpdateParameterItemATError(2, QStringLiteral("Busy"));
    Frame->ParameterekLekerGomb()->click();
    EXPECT_EQ(Marked(), QList<int>{1});
    EXPECT_EQ(Events, QStringList{"get"});
    // The rows keep their results until the read starts (the owner may yet ask, and the user decline); then the
    // row read loses its own, the others keep theirs.
    EXPECT_EQ(RowOf(1)->text(3), "Timeout");
    Frame->ClearTransferStatuses();
    EXPECT_EQ(Param(1)->Status(), "");
    EXPECT_EQ(RowOf(1)->text(3), "");
    EXPECT_EQ(RowOf(2)->text(3), "Busy");
}

TEST_F(ParametersFrameTest, SendTakesPendingEditsAndLeavesOutWhatTheUserMayNotWrite)
{
    Add({1, "normal", t_pvalue_integer, 1});
    Add({2, "pending", t_pvalue_integer, 2});
    Add({3, "calibration", t_pvalue_integer, 3, pt_Calibrate, 0x41});
    Add({4, "read only", t_pvalue_integer, 4, pt_Info, 0x81});
    Bind();

    struct TCase
    {
        const char* Name;
        Byte Level;
        QList<int> Ticks;
        bool Pending;
        QList<int> Marked; // also the rows left ticked
        bool Raised;
    };
    const TCase cases[] = {
        {"ticks and a pending edit", NormalUser, {1, 3, 4}, true, {1, 2}, true},
        {"the calibration user writes the calibration value", CalibrationUser, {1, 3, 4}, false, {1, 3}, true},
        {"nothing left to write", NormalUser, {3, 4}, false, {}, false},
        {"a pending edit alone", NormalUser, {}, true, {2}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Frame->SetUserSecurityLevel(c.Level);
        Frame->DeSelectAll1Click();
        for (int num : c.Ticks)
            Tick(num);
        Param(2)->SetChecked(c.Pending);
        Events.clear();
        Frame->ParametersSendButtonClick();
        EXPECT_EQ(Marked(), c.Marked);
        for (int num = 1; num <= 4; ++num)
            EXPECT_EQ(Ticked(num), c.Marked.contains(num)) << num;
        EXPECT_EQ(Events, c.Raised ? QStringList{"send"} : QStringList());
        EXPECT_EQ(ButtonsEnabled(), c.Raised);
    }

    // The owning window may put its own handler on the button and call the frame's from there.
    Frame->ParameterekKuldesGombOnClick = [this](TObject*) {
        Events << QStringLiteral("window");
        Frame->ParametersSendButtonClick();
    };
    Events.clear();
    Frame->ParameterekKuldesGomb()->click();
    EXPECT_EQ(Events, (QStringList{"window", "send"}));
}

TEST_F(ParametersFrameTest, EditingAsksTheServiceUserBeforeACalibrationValue)
{
    Add({1, "Offset", t_pvalue_single, 1.5f, pt_Calibrate, 0x41});
    TParameterItem* offset = Param(1);
    offset->SetMaxValue(10);
    offset->SetMaxValueCheck(true);
    struct TCase
    {
        const char* Name;
        Byte Level;
        QList<TModalResult> Question; // the critical question's answer, when it is asked
        double Entered;
        Single Value;
        QStringList Messages;
    };
    const TCase cases[] = {
        {"calibration user: the value dialog at once", CalibrationUser, {}, 2.5, 2.5f, {}},
        {"service user says yes", ServiceUser, {mrYes}, 3.5, 3.5f, {}},
        {"service user says no", ServiceUser, {mrNo}, 0, 1.5f, {}},
        {"a value above the maximum", CalibrationUser, {}, 12, 1.5f, {"The entered parameter value is not correct!"}},
        {"an ordinary user",
         NormalUser,
         {},
         0,
         1.5f,
         {"The selected parameters (P 01) can not be edited!\r\nCheck your eligibility level!"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        offset->SetValue(1.5f);
        offset->ValueChangeOK();
        Bind(c.Level);
        Events.clear();
        TScriptedDialogs dialogs;
        for (TModalResult answer : c.Question)
            dialogs.AnswerModal(answer);
        const bool valueDialog = c.Level != NormalUser && (c.Question.isEmpty() || c.Question[0] == mrYes);
        if (valueDialog)
            dialogs.AnswerModal(Enter(c.Entered));
        for (int i = 0; i < c.Messages.size(); ++i)
            dialogs.AnswerMessage(mrOk);
        Select(1);
        Frame->Edit1Click();

        QStringList forms;
        for (const TShownDialog& d : dialogs.Shown())
            if (d.Kind == sdkModalForm)
                forms << d.FormClassName;
        QStringList expectedForms;
        if (!c.Question.isEmpty())
            expectedForms << "TUserFigyKritikusParamChangeForm";
        if (valueDialog)
            expectedForms << "TParameterEditForm";
        EXPECT_EQ(forms, expectedForms);
        EXPECT_EQ(dialogs.MessageTexts(), c.Messages);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        EXPECT_EQ(offset->Value(), c.Value);
        const bool taken = c.Value != 1.5f;
        EXPECT_EQ(offset->Checked(), taken);
        EXPECT_EQ(Ticked(1), taken);
        EXPECT_EQ(Mark(1), taken ? "*" : "");
        EXPECT_EQ(RowOf(1)->text(1), offset->ValueInStr());
        EXPECT_EQ(Events, taken ? QStringList{QStringLiteral("change 1 %1").arg(c.Value)} : QStringList());
    }
}

TEST_F(ParametersFrameTest, TheDialogStartsFromTheRowAndAnUnchangedValueChangesNothing)
{
    Add({4, "Mode", t_pvalue_integer, 12});
    Bind();
    TScriptedDialogs dialogs;
    dialogs.AnswerModal([](TCustomForm* Form) {
        auto* edit = dynamic_cast<TParameterEditForm*>(Form);
        EXPECT_EQ(edit->ParameterValue(), 12.0f);
        EXPECT_EQ(edit->ParameterName(), "P04 Mode");
        EXPECT_EQ(edit->ParameterDim(), "m");
        EXPECT_TRUE(edit->ParameterIsIntNum());
        edit->ParameterEditBitBtn_OKClick();
        return edit->ModalResult();
    });
    Select(4);
    Frame->Edit1Click();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_FALSE(Param(4)->Checked());
    EXPECT_TRUE(Events.isEmpty());
}

TEST_F(ParametersFrameTest, TheDevicesAnswersAreWrittenIntoTheRows)
{
    Add({1, "Level", t_pvalue_single, 1.5f});
    Add({2, "Factory", t_pvalue_integer, 1, pt_Service});
    Bind();
    Param(1)->SetValueChanged(true);
    Frame->UpdateAllParameterItemFromParametersHolderAtUsedState();
    EXPECT_EQ(Mark(1), "*");

    THART_QelGenericParamItem answer;
    answer.Value = 2.25;
    answer.Dim = QStringLiteral("ft");
    answer.DimCode = 44;
    answer.Attrib = 3;
    answer.Status = QStringLiteral("OK!");
    Frame->UpdateParameterItem(1, answer);
    EXPECT_EQ(Param(1)->Value(), 2.25f);
    EXPECT_EQ(Param(1)->ValueUnitDimCode(), 44);
    EXPECT_EQ(Param(1)->Attrib(), 3);
    EXPECT_EQ(RowOf(1)->text(1), Param(1)->ValueInStr());
    EXPECT_EQ(RowOf(1)->text(2), "ft");
    EXPECT_EQ(RowOf(1)->text(3), "OK!");
    EXPECT_EQ(Mark(1), "");
    EXPECT_FALSE(RowOf(1)->font(0).bold());
    // A parameter the list does not have changes nothing.
    Frame->UpdateParameterItem(9, answer);
    // A number outside the parameter's limits is what the device holds: the row shows it, and says that it lies
    // outside them instead of saying the read went well.
    Param(1)->SetMaxValue(10);
    Param(1)->SetMaxValueCheck(true);
    answer.Value = 32;
    Frame->UpdateParameterItem(1, answer);
    EXPECT_EQ(Param(1)->Value(), 32.0f);
    EXPECT_EQ(RowOf(1)->text(1), Param(1)->ValueInStr());
    EXPECT_EQ(RowOf(1)->text(3), "The device holds 32.000, outside the parameter's limits!");
    EXPECT_EQ(Param(1)->Status(), RowOf(1)->text(3));
    answer.Value = 7.5;
    Frame->UpdateParameterItem(1, answer);
    EXPECT_EQ(Param(1)->Value(), 7.5f);
    EXPECT_EQ(RowOf(1)->text(3), "OK!");

    // A failed service parameter: bold and blue.
    Frame->UpdateParameterItemATError(2, QStringLiteral("INVALID SELECTION!"));
    EXPECT_EQ(Param(2)->Status(), "INVALID SELECTION!");
    EXPECT_EQ(RowOf(2)->text(3), "INVALID SELECTION!");
    EXPECT_TRUE(RowOf(2)->font(0).bold());
    EXPECT_EQ(RowOf(2)->foreground(0).color(), QColor(Qt::blue));

    // Texts follow their parameters as well: a four-character value shows its characters.
    TParameterItem* code = Add({3, "Code", t_pvalue_integer, 0});
    TParameterItem* tag = Add({4, "Tag", t_pvalue_string, 0});
    code->SetValueType(t_pvalue_string4);
    code->SetString4Text(QStringLiteral("AB12"));
    Frame->UpdateAllParameterItemFromParametersHolderAtUsedState();
    code->SetString4Text(QStringLiteral("CD34"));
    tag->SetValueInStr(QStringLiteral("TANK 2"));
    EXPECT_EQ(RowOf(3)->text(1), "CD34");
    EXPECT_EQ(RowOf(4)->text(1), "TANK 2");

    // A refresh rewrites values and units and ticks the pending edits; the status stays the last transfer's, the
    // device's refusal among them.
    Param(2)->SetChecked(true);
    Frame->RefreshAllParameterItemFromParametersHolder();
    EXPECT_EQ(RowOf(2)->text(3), "INVALID SELECTION!");
    EXPECT_TRUE(Ticked(2));
}

TEST_F(ParametersFrameTest, PopupFollowsTheRowsAndTheSelection)
{
    Bind();
    Frame->ParameterPopupMenuPopup();
    for (const char* name : {"SelectAll1", "Selectinvert1", "SelectAllInfoParam1", "Edit1", "Setdefaultvalue1"})
        EXPECT_FALSE(Frame->MenuItem(name)->isEnabled()) << name;

    TParameterItem* normal = Add({1, "a", t_pvalue_integer, 1});
    Add({2, "i", t_pvalue_integer, 2, pt_Info, 0x81});
    Frame->UpdateAllParameterItemFromParametersHolderAtUsedState();
    Frame->ParameterPopupMenuPopup();
    EXPECT_TRUE(Frame->MenuItem("SelectAll1")->isEnabled());
    EXPECT_FALSE(Frame->MenuItem("Edit1")->isEnabled());
    Select(2);
    Frame->ParameterPopupMenuPopup();
    EXPECT_FALSE(Frame->MenuItem("Edit1")->isEnabled());
    EXPECT_FALSE(Frame->MenuItem("Setlastvalue1")->isEnabled());
    Select(1);
    Frame->ParameterPopupMenuPopup();
    EXPECT_TRUE(Frame->MenuItem("Setdefaultvalue1")->isEnabled());
    normal->SetDefaultValue(9);
    Frame->MenuItem("Setdefaultvalue1")->trigger();
    EXPECT_EQ(normal->Value(), 9.0f);

    Frame->SelectAllInfoParam1Click();
    EXPECT_TRUE(Ticked(2));
    EXPECT_FALSE(Ticked(1));
    Frame->Selectinvert1Click();
    EXPECT_TRUE(Ticked(1));
    EXPECT_FALSE(Ticked(2));
}

TEST_F(ParametersFrameTest, LoadDefaultRaisesItsEventOnlyWhileUseable)
{
    Add({1, "a", t_pvalue_integer, 1});
    Bind();
    QList<bool> asked;
    Frame->OnParametersDefaultButton = [&](TObject*, bool& SetDefaultValue) { asked << SetDefaultValue; };
    Frame->ParameterekDefaultraGomb()->click();
    EXPECT_EQ(asked, QList<bool>{true});
    Frame->SetDefaultGombUseable(false);
    EXPECT_FALSE(Frame->ParameterekDefaultraGomb()->isEnabled());
    Frame->ParameterekDefaultraGombClick();
    EXPECT_EQ(asked.size(), 1);
    // Useable again, the button waits for the next build.
    Frame->SetDefaultGombUseable(true);
    EXPECT_FALSE(Frame->ParameterekDefaultraGomb()->isEnabled());
    Frame->UpdateAllParameterItemFromParametersHolderAtUsedState();
    EXPECT_TRUE(Frame->ParameterekDefaultraGomb()->isEnabled());
}

// ---------------------------------------------------------------------------------------------------------
// Parameter files

class ParametersFrameFileTest : public ParametersFrameTest
{
protected:
    void SetUp() override
    {
        ParametersFrameTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        TParameterItem* level = Add({1, "Level", t_pvalue_single, 1.5f});
        level->SetMaxValue(10);
        level->SetMaxValueCheck(true);
        Add({2, "Mode", t_pvalue_integer, 3});
        Add({3, "Damping", t_pvalue_integer, 5});
        Holder->Parameters()->ValuesChangedOK();
        Bind();
    }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }

    // Saves the parameters to the file through the frame.
    void Save(QList<int> Numbers, const QString& File)
    {
        TScriptedDialogs dialogs;
        for (int num : Numbers)
            Tick(num);
        dialogs.AnswerFile(File);
        dialogs.AnswerMessage(mrOk);
        Frame->SaveParamterersToFileGomb()->click();
        Frame->DeSelectAll1Click();
        ASSERT_EQ(dialogs.MessageTexts().size(), 1);
        ASSERT_TRUE(dialogs.MessageTexts()[0].startsWith("The parameters saved successfully done!"));
    }

    QTemporaryDir Dir;
};

// A save that fails names the file and the system's reason, besides the count the user is told: into a folder that
// does not exist, one that may not be written, a full disk, and a "folder" that is a file. The folder of a refused
// save is not where the next file dialog of parameter files starts; the folder of a save that went through is.
TEST_F(ParametersFrameFileTest, ASaveThatFailsNamesTheFileAndWhyAndLeavesTheLastFolder)
{
    ForgetFileDialogFolders();
    const QString fine = Path("fine");
    ASSERT_TRUE(QDir().mkpath(fine));
    const auto save = [this](TScriptedDialogs& aDialogs, const QString& aFile) {
        Tick(1);
        aDialogs.AnswerFile(aFile, 2);
        aDialogs.AnswerMessage(mrOk);
        Frame->SaveParamterersToFileGomb()->click();
    };
    {
        TScriptedDialogs dialogs;
        save(dialogs, fine + QStringLiteral("/p.txt"));
        ASSERT_TRUE(dialogs.MessageTexts().last().startsWith("The parameters saved successfully done!"));
    }
    EXPECT_EQ(FileDialogStartFolder(QStringLiteral("par")), fine);

    ASSERT_TRUE(WriteRaw(Path("plain"), "a file, not a folder"));
    QStringList cases;
    for (const TRefusal refusal : AllRefusals)
        cases << QString::fromLatin1(RefusalName(refusal));
    cases << QStringLiteral("a folder that is a file");
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].toStdString());
        TScriptedDialogs dialogs;
        QString file, reason;
        {
            std::unique_ptr<TRefusedSave> refused;
            if (i < qsizetype(std::size(AllRefusals))) {
                refused = std::make_unique<TRefusedSave>(AllRefusals[i], Dir.path(), QStringLiteral("p.txt"));
                file = refused->Target();
                reason = refused->Reason();
            } else {
                file = Path("plain/p.txt");
                reason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
            }
            save(dialogs, file);
        }
        EXPECT_EQ(dialogs.MessageTexts(),
                  QStringList{QStringLiteral("Error while save parameters! (Saved num: 00)\r\n"
                                             "The file \"%1\" could not be written: %2.")
                                  .arg(file, reason)});
        EXPECT_EQ(dialogs.Shown().back().DlgType, mtError);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(FileDialogStartFolder(QStringLiteral("par")), fine);
    }
    ForgetFileDialogFolders();
}

TEST_F(ParametersFrameFileTest, SaveWritesTheTickedRowsAndAsksBeforeOverwriting)
{
    TScriptedDialogs dialogs;
    // Cancelled: nothing is written.
    Tick(1);
    dialogs.CancelFile();
    Frame->SaveParamterersToFileGomb()->click();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Caption, "Save parameters to file...");

    // A name typed without extension takes the chosen filter's (or one the filters do not offer); an existing
    // file is overwritten only on Yes, and the question names it.
    dialogs.Clear();
    Tick(3);
    // What the next "Send" writes (P02 here) is no choice of the file's, and stays as it is.
    Param(2)->SetCheckedForDownloadUpload(true);
    ASSERT_TRUE(WriteRaw(Path("p.txt"), "old"));
    dialogs.AnswerFile(Path("p"), 2);
    dialogs.AnswerMessage(mrCancel);
    dialogs.AnswerFile(Path("p.xyz"), 2);
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    Frame->SaveParamterersToFileGomb()->click();
    const QString question = QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(Path("p.txt"));
    EXPECT_EQ(dialogs.MessageTexts(),
              (QStringList{question, question,
                           QStringLiteral("The parameters saved successfully done! (Saved num: 02)\r\nSaved to the "
                                          "file \"%1\".")
                               .arg(Path("p.txt"))}));
    EXPECT_EQ(dialogs.Shown()[1].Buttons, (TMsgDlgButtons{mbYes, mbCancel}));
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    EXPECT_EQ(Marked(), QList<int>{2});
    const QByteArray text = ReadAll(Path("p.txt"));
    EXPECT_TRUE(text.contains("P01_VALUE=")) << text.toStdString();
    EXPECT_TRUE(text.contains("P03_VALUE=5"));
    EXPECT_FALSE(text.contains("P02_VALUE="));
    // The loader lets go of the list again.
    EXPECT_EQ(Frame->ParameterSaveAndLoader()->SaveLoadParameterHolder(), nullptr);
}

TEST_F(ParametersFrameFileTest, ATypedExtensionThatTheFiltersOfferWinsOverTheChosenFilter)
{
    TScriptedDialogs dialogs;
    Tick(1);
    // The ".txt" filter is chosen, "ln330.csv" typed over an existing "ln330.txt" and an existing "ln330.csv".
    ASSERT_TRUE(WriteRaw(Path("ln330.txt"), "text file"));
    ASSERT_TRUE(WriteRaw(Path("ln330.csv"), "old"));
    dialogs.AnswerFile(Path("ln330.csv"), 2);
    dialogs.AnswerMessage(mrYes);
    dialogs.AnswerMessage(mrOk);
    Frame->SaveParamterersToFileGomb()->click();
    EXPECT_EQ(dialogs.MessageTexts(),
              (QStringList{QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(Path("ln330.csv")),
                           QStringLiteral("The parameters saved successfully done! (Saved num: 01)\r\nSaved to "
                                          "the file \"%1\".")
                               .arg(Path("ln330.csv"))}));
    EXPECT_EQ(ReadAll(Path("ln330.txt")), QByteArray("text file")) << "the file of the chosen filter is untouched";
    EXPECT_NE(ReadAll(Path("ln330.csv")), QByteArray("old"));
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

TEST_F(ParametersFrameFileTest, LoadReportsItsResultAndARefusedLoadKeepsThePendingEdits)
{
    ASSERT_NO_FATAL_FAILURE(Save({1, 2}, Path("good.par")));
    const QByteArray good = ReadAll(Path("good.par"));
    ASSERT_TRUE(WriteRaw(Path("short.par"), QByteArray(good).replace("<Record_Number>2<", "<Record_Number>3<")));
    ASSERT_TRUE(WriteRaw(Path("unknown.dat"), "neither XML nor CSV"));
    // One parameter over and over: more values than the device has parameters.
    QByteArray repeated = good;
    const qsizetype itemAt = repeated.indexOf("<Item ");
    const QByteArray item = repeated.mid(itemAt, repeated.indexOf('\n', itemAt) + 1 - itemAt);
    for (int i = 0; i < 3; ++i)
        repeated.insert(itemAt, item);
    ASSERT_TRUE(WriteRaw(Path("repeated.par"), repeated));
    // A level above its maximum, written while the maximum was not checked.
    Param(1)->SetMaxValueCheck(false);
    Param(1)->SetValue(99);
    ASSERT_NO_FATAL_FAILURE(Save({1}, Path("high.par")));
    Param(1)->SetMaxValueCheck(true);
    Ident->SetTypeID(13); // the files were written for another device type from here on

    const QString mismatch =
        "The device type does not match the current one!\r\nAre you sure you want to continue loading the data "
        "from the file?";
    // Each failure names the file (%1) and what was wrong with it.
    const QString failed = "The parameters failed to load!\r\nCheck the file!\r\nThe file \"%1\"";
    struct TCase
    {
        const char* Name;
        const char* File;
        QList<TModalResult> Answers; // to the messages shown
        bool Result;
        QStringList Messages;
    };
    const TCase cases[] = {
        {"another type, refused", "good.par", {mrNo}, false, {mismatch}},
        {"another type, taken",
         "good.par",
         {mrYes, mrOk},
         true,
         {mismatch, "The parameters are loaded successfully! (Loaded num: 02)"}},
        {"fewer values than announced: a damaged file, refused whole",
         "short.par",
         {mrYes, mrOk},
         false,
         {mismatch, failed + ": the file holds fewer entries than it announces."}},
        {"a kind that is not known", "unknown.dat", {mrOk}, false, {failed + " is not a parameter file."}},
        {"no value that fits",
         "high.par",
         {mrYes, mrOk},
         false,
         {mismatch, failed + ": no entry of the file could be taken."}},
        {"more values than the device has parameters",
         "repeated.par",
         {mrYes, mrOk},
         false,
         {mismatch, "The file holds more parameters than the device has!\r\nCould not load data!\r\nThe file \"%1\": "
                    "the file holds more entries than the device or table takes."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A pending edit of parameter 3 and other values for 1 and 2.
        Param(1)->SetValue(4);
        Param(2)->SetValue(9);
        Param(3)->SetValue(8);
        Param(3)->SetChecked(true);
        Frame->RefreshAllParameterItemFromParametersHolder();
        ASSERT_TRUE(Ticked(3));

        TScriptedDialogs dialogs;
        dialogs.AnswerFile(Path(QString::fromUtf8(c.File)));
        for (TModalResult answer : c.Answers)
            dialogs.AnswerMessage(answer);
        EXPECT_EQ(Frame->LoadParamFromFileExecute(), c.Result);
        EXPECT_EQ(dialogs.Shown()[0].Caption, "Load parameters from file...");
        QStringList expected = c.Messages;
        expected.replaceInStrings(QStringLiteral("%1"), Path(QString::fromUtf8(c.File)));
        EXPECT_EQ(dialogs.MessageTexts(), expected);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        if (c.Result) {
            // The loaded values wait ticked for "Send"; the edit they replaced is no longer pending.
            EXPECT_EQ(Param(1)->Value(), 1.5f);
            EXPECT_EQ(Param(2)->Value(), 3.0f);
            EXPECT_TRUE(Ticked(1) && Ticked(2));
            EXPECT_FALSE(Param(3)->Checked());
            EXPECT_FALSE(Ticked(3));
        } else {
            EXPECT_EQ(Param(1)->Value(), 4.0f);
            EXPECT_TRUE(Param(3)->Checked());
            EXPECT_TRUE(Ticked(3));
            EXPECT_EQ(Param(3)->Value(), 8.0f);
        }
        EXPECT_EQ(Frame->ParameterSaveAndLoader()->SaveLoadParameterHolder(), nullptr);
    }

    // A cancelled dialog loads nothing and says nothing.
    TScriptedDialogs dialogs;
    dialogs.CancelFile();
    EXPECT_FALSE(Frame->LoadParamFromFileExecute());
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());
}

} // namespace
