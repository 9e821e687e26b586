// The linearisation frames: the table check, the pair dialog's commands (a full table refused, an insert
// renumbering the rows), Send without values, the file load's failure and device-mismatch answers, the
// context menu, and the on/off choice with its buttons.
#include "support/TestSupport.h"
#include "service/ui/VMT_frameU.h"

#include "foundation/DeviceIdentData.h"
#include "service/VMTContainer.h"
#include "service/VMTSaveAndLoaders.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_OnOff_frameU_V2.h"
#include "controls/MyBaseComboBox.h"
#include "controls/MyPHCheckBox.h"
#include "parameters/ParameterHolderV3.h"
#include "support/QStringPrinter.h"
#include "support/RefusedSave.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TPairs = std::vector<std::pair<Single, Single>>;

class VMTFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Table = CreateOwned<TVMTHolder>(nullptr);
        Table->SetInputDimStr(QStringLiteral("m"));
        Table->SetOutputDimStr(QStringLiteral("m3"));
        Frame = CreateOwned<TVMT_Frame>(nullptr);
        Frame->SetVMT_Holders(Table.get());
        Frame->OnVMTItemChange = [this](TObject*) { ++Changes; };
    }
    void TearDown() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }

    void Fill(const TPairs& Pairs)
    {
        Table->DelAllItems();
        for (const auto& [in, out] : Pairs)
            Table->AddNewItem(in, out, QString());
    }
    QString Captions() const
    {
        QStringList texts;
        for (int row = 0; row < List()->rowCount(); ++row)
            texts << List()->item(row, TVMTList_Frame::colNo)->text();
        return texts.join(' ');
    }
    QTableWidget* List() const { return Frame->VMT_TableListView(); }

    static TScriptedDialogs::TFormScript PairAnswer(Single Source, Single Output)
    {
        return [Source, Output](TCustomForm* Form) {
            auto* dialog = static_cast<TVMTEditForm*>(Form);
            dialog->SetSourceValue(Source);
            dialog->SetOutputValue(Output);
            return mrOk;
        };
    }

    TScriptedDialogs Dialogs;
    TOwnedPtr<TVMTHolder> Table;
    TOwnedPtr<TVMT_Frame> Frame;
    int Changes = 0;
};

} // namespace

TEST_F(VMTFramesTest, TheTableCheck)
{
    struct TCase
    {
        const char* Name;
        TPairs Pairs;
        bool ZeroOutputsAllowed;
        bool Ok;
        int Code;
        int Row;
    };
    const TCase cases[] = {
        {"no pair", {}, false, false, 255, -1},
        {"one pair with a zero input", {{0, 5}}, false, false, -1, 1},
        {"one usable pair", {{2, 5}}, false, true, 0, -1},
        {"zero outputs refused", {{0, 0}, {1, 0}, {2, 10}}, false, false, 2, 2},
        {"zero outputs in the first two pairs allowed", {{0, 0}, {1, 0}, {2, 10}}, true, true, 0, -1},
        {"rising negative outputs", {{0, -2}, {1, -1}, {2, 0}, {3, 5}}, false, true, 0, -1},
        {"a zero output in the third pair fails when allowed", {{0, -2}, {1, -1}, {2, 0}, {3, 5}}, true, false, 2, 4},
        {"equal inputs", {{0, 1}, {0, 2}}, false, false, 1, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill(c.Pairs);
        Frame->SetLehetNullaKetOutElem(c.ZeroOutputsAllowed);
        int code = 99;
        int row = 99;
        EXPECT_EQ(Frame->CheckVMTTable(code, row), c.Ok);
        EXPECT_EQ(code, c.Code);
        EXPECT_EQ(row, c.Row);
    }
    Frame->SetVMT_Holders(nullptr);
    int code = 0;
    int row = 0;
    EXPECT_FALSE(Frame->CheckVMTTable(code, row));
    EXPECT_EQ(code, -255);
}

TEST_F(VMTFramesTest, AddingAndInsertingThroughThePairDialog)
{
    const TUserFormatsOfCLocale cFormats; // the texts compared below are in these formats
    Table->SetTableMaxSize(3);
    Dialogs.AnswerModal(PairAnswer(1, 10));
    Frame->AddNewItem();
    ASSERT_EQ(Table->GetTableSize(), 1);
    EXPECT_EQ(Dialogs.Shown()[0].FormClassName, "TVMTEditForm");
    EXPECT_EQ(List()->item(0, TVMTList_Frame::colInputDim)->text(), "m");
    EXPECT_EQ(List()->item(0, TVMTList_Frame::colOutput)->text(), "10.000");
    EXPECT_EQ(Changes, 1);
    // The user leaves the dialog: nothing is added.
    Dialogs.AnswerModal(mrCancel);
    Frame->AddNewItem();
    EXPECT_EQ(Table->GetTableSize(), 1);
    EXPECT_EQ(Changes, 1);

    Dialogs.AnswerModal(PairAnswer(3, 30));
    Frame->AddNewItem();
    // Insert before the second row: the rows are numbered again.
    List()->selectRow(1);
    Dialogs.AnswerModal(PairAnswer(2, 20));
    Frame->InsertNewItem();
    ASSERT_EQ(Table->GetTableSize(), 3);
    EXPECT_EQ(Table->GetItem(1)->InputValue(), 2.0F);
    EXPECT_EQ(Captions(), "01 02 03");

    // A full table is refused before any dialog opens.
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrOk);
    Frame->AddNewItem();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"You can not add more items, reached the maximum number of items!"});
    EXPECT_EQ(Table->GetTableSize(), 3);
    Frame->UpdateMenuState();
    EXPECT_FALSE(Frame->MenuAction(QStringLiteral("AddNewVMTItem1"))->isEnabled());
    EXPECT_TRUE(Frame->MenuAction(QStringLiteral("DeleteItem1"))->isEnabled());
}

TEST_F(VMTFramesTest, TheMenuFollowsTheRowsTheTableAndTheDeviceCommands)
{
    const auto enabled = [this](const char* Name) { return Frame->MenuAction(QString::fromLatin1(Name))->isEnabled(); };
    // An empty table: only adding, and the device and file reads.
    Frame->UpdateMenuState();
    EXPECT_TRUE(enabled("AddNewVMTItem1"));
    EXPECT_FALSE(enabled("DeleteItem1"));
    EXPECT_FALSE(enabled("Savetofile1"));
    EXPECT_TRUE(enabled("GetVMTitemsfromthedevice1"));
    EXPECT_TRUE(enabled("Loadfromfile1"));
    EXPECT_FALSE(enabled("Delallfromdevice1"));
    EXPECT_FALSE(Frame->MenuAction(QStringLiteral("Moveup1"))->isVisible());

    // Rows: editing needs exactly one selected row.
    Fill({{1, 10}, {2, 20}});
    Frame->SetDelAllGombEnabled(true);
    Frame->UpdateMenuState();
    EXPECT_TRUE(enabled("SendVMTitemstothedevice1"));
    EXPECT_TRUE(enabled("Delallfromdevice1"));
    EXPECT_FALSE(enabled("EditVMTItem1"));
    List()->selectRow(0);
    Frame->UpdateMenuState();
    EXPECT_TRUE(enabled("EditVMTItem1"));
    Frame->SelectAll();
    Frame->UpdateMenuState();
    EXPECT_FALSE(enabled("EditVMTItem1"));

    // Without a table nothing of the device or the files is offered, and the commands do nothing.
    Frame->SetVMT_Holders(nullptr);
    Frame->UpdateMenuState();
    EXPECT_FALSE(enabled("GetVMTitemsfromthedevice1"));
    EXPECT_FALSE(enabled("AddNewVMTItem1"));
    EXPECT_FALSE(Frame->VMT_LekerGomb()->isEnabled());
    Frame->AddNewItem();
    Frame->VMT_ElkuldGombClick();
    EXPECT_EQ(Table->GetTableSize(), 2);
}

// The keys the context menu shows work where the list has the focus, also after the menu was opened on an empty
// table (which greyed its items) and the rows came later: Ctrl+D did nothing there though the menu named it.
TEST_F(VMTFramesTest, TheMenusKeysWorkInTheFocusedList)
{
    struct TCase
    {
        const char* Name;
        QKeyCombination Key;
        QList<int> Selected;
        const char* Rows;     // the table's pairs afterwards: their sources, "-" for a pair without value
        int SelectedAfter;    // rows selected afterwards, -1: not checked
    };
    const TCase cases[] = {
        {"Ctrl+D deletes the selected pairs", Qt::CTRL | Qt::Key_D, {1, 2}, "1 -", -1},
        {"Shift+D empties the selected pairs", Qt::SHIFT | Qt::Key_D, {0}, "- 2 3 -", -1},
        {"Shift+Ctrl+D deletes the empty pairs", Qt::SHIFT | Qt::CTRL | Qt::Key_D, {0}, "1 2 3", -1},
        {"Ctrl+A selects every row", Qt::CTRL | Qt::Key_A, {0}, "1 2 3 -", 4},
        {"Ctrl+Delete deletes the selected pairs", Qt::CTRL | Qt::Key_Delete, {0}, "2 3 -", -1},
    };
    Frame->resize(500, 300);
    Frame->show();
    QApplication::setActiveWindow(Frame.get());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({});
        Frame->UpdateMenuState();
        Fill({{1, 10}, {2, 20}, {3, 30}, {4, 40}});
        Table->GetItem(3)->SetValueOkValid(false);
        List()->clearSelection();
        for (int row : c.Selected)
            List()->selectionModel()->select(List()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        List()->setFocus();
        ASSERT_TRUE(List()->hasFocus());
        QTest::keyClick(List(), c.Key.key(), c.Key.keyboardModifiers());
        QStringList rows;
        for (int i = 0; i < Table->GetTableSize(); ++i) {
            const TVMTItem* pair = Table->GetItem(i);
            rows << (pair->ValueOkValid() ? QString::number(pair->InputValue()) : QStringLiteral("-"));
        }
        EXPECT_EQ(List()->rowCount(), Table->GetTableSize());
        EXPECT_EQ(rows.join(' '), QString::fromLatin1(c.Rows));
        if (c.SelectedAfter >= 0)
            EXPECT_EQ(List()->selectionModel()->selectedRows().size(), c.SelectedAfter);
    }
    // The keyboard left as the user leaves it: no modifier held for the tests after this one.
    QTest::keyClick(List(), Qt::Key_Escape);
    Frame->hide();
}

TEST_F(VMTFramesTest, RenumberingShowsListOrderUntilTheNextRefill)
{
    Fill({{1, 10}, {2, 20}, {3, 30}});
    List()->selectRow(1);
    Frame->DeleteSelectedItems();
    ASSERT_EQ(Table->GetTableSize(), 2);
    Frame->ReNumbering();
    EXPECT_EQ(Captions(), "01 02");
    EXPECT_EQ(Table->GetItem(1)->NoIndex(), 3);
    Table->SetInputDimStr(QStringLiteral("cm"));
    EXPECT_EQ(Captions(), "01 03");
}

// Lengths in inches run to four and five digits before the decimals: each value and unit reads whole in its
// column, which widens as the values come.
TEST_F(VMTFramesTest, LongValuesReadWholeInTheirColumns)
{
    Table->SetInputDimStr(QStringLiteral("inch"));
    Table->SetOutputDimStr(QStringLiteral("inch"));
    Fill({{1181.102F, 1195.276F}, {39370.078F, 99999.999F}});
    ASSERT_EQ(List()->rowCount(), 2);
    for (int row = 0; row < List()->rowCount(); ++row)
        for (int column : {TVMTList_Frame::colNo, TVMTList_Frame::colInput, TVMTList_Frame::colInputDim,
                           TVMTList_Frame::colOutput, TVMTList_Frame::colOutputDim}) {
            const QModelIndex cell = List()->model()->index(row, column);
            SCOPED_TRACE(cell.data().toString().toStdString());
            EXPECT_GE(List()->columnWidth(column), List()->sizeHintForIndex(cell).width());
        }
}

// Lengths in millimetres read from the device fill the rows before the list takes the font a desktop theme gives
// lists, which runs wider than the one they were measured in: every value and unit reads whole in that font too,
// and in the rows read afterwards. Before, the columns kept the widths measured at the reading ("1500.0...").
TEST_F(VMTFramesTest, ValuesReadWholeOnceTheListTakesAWiderFont)
{
    Table->SetInputDimStr(QStringLiteral("mm"));
    Table->SetOutputDimStr(QStringLiteral("mm"));
    Fill({{1500.0F, 2530.0F}, {12000.0F, 22530.0F}});
    Frame->resize(500, 300);
    Frame->show();
    QFont larger = List()->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.6);
    List()->setFont(larger);
    const auto expectWhole = [&](const char* aWhen) {
        SCOPED_TRACE(aWhen);
        for (int row = 0; row < List()->rowCount(); ++row)
            for (int column : {TVMTList_Frame::colNo, TVMTList_Frame::colInput, TVMTList_Frame::colInputDim,
                               TVMTList_Frame::colOutput, TVMTList_Frame::colOutputDim}) {
                const QModelIndex cell = List()->model()->index(row, column);
                EXPECT_GE(List()->columnWidth(column), List()->sizeHintForIndex(cell).width())
                    << cell.data().toString().toStdString();
            }
    };
    expectWhole("the rows read before the font came");
    Fill({{99999.0F, 88888.0F}});
    expectWhole("the rows read in it");
}

TEST_F(VMTFramesTest, NoTwoRowsReadTheSameAndSendLeavesThePairsTheirNumbers)
{
    Fill({{1, 10}, {3, 30}, {4, 40}});
    const auto numbers = [this] {
        std::vector<int> all;
        for (int i = 0; i < Table->GetTableSize(); ++i)
            all.push_back(Table->GetItem(i)->NoIndex());
        return all;
    };
    // An insert numbers the rows; an edit of a pair further down keeps its row's number.
    List()->selectRow(1);
    Dialogs.AnswerModal(PairAnswer(2, 20));
    Frame->InsertNewItem();
    EXPECT_EQ(numbers(), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(Captions(), "01 02 03 04");
    List()->selectRow(2);
    Dialogs.AnswerModal(PairAnswer(3, 33));
    Frame->EditSelectedItem();
    EXPECT_EQ(Table->GetItem(2)->OutputValue(), 33.0F);
    EXPECT_EQ(Captions(), "01 02 03 04");
    // So does a deletion.
    List()->selectRow(0);
    Frame->DeleteSelectedItems();
    EXPECT_EQ(Captions(), "01 02 03");

    // Send numbers the rows; the pairs keep their numbers, which the next refill shows again.
    int sends = 0;
    Frame->OnVMTSendButton = [&](TObject*) { ++sends; };
    Frame->VMT_ElkuldGombClick();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(Captions(), "01 02 03");
    EXPECT_EQ(numbers(), (std::vector<int>{4, 2, 3}));
    Table->SetInputDimStr(QStringLiteral("cm"));
    EXPECT_EQ(Captions(), "04 02 03");
}

// Two windows show one table (the programming window and the service window over it): a numbering in one, by
// "Renumbering", an insert or a Send, numbers the rows of both, and of a view bound afterwards; a deletion keeps
// both numbered; the next change of the whole table shows the pairs' numbers in both. Send clears the statuses
// before it numbers, so a status left from a read does not undo the numbering.
TEST_F(VMTFramesTest, EveryViewOfTheTableNumbersItsRowsAlike)
{
    TOwnedPtr<TVMT_Frame> other = CreateOwned<TVMT_Frame>(nullptr);
    other->SetVMT_Holders(Table.get());
    const auto captionsOf = [](TVMTList_Frame* View) {
        QStringList texts;
        for (int row = 0; row < View->VMT_TableListView()->rowCount(); ++row)
            texts << View->VMT_TableListView()->item(row, TVMTList_Frame::colNo)->text();
        return texts.join(' ');
    };
    Fill({{1, 10}, {3, 30}, {4, 40}});
    List()->selectRow(1);
    Dialogs.AnswerModal(PairAnswer(2, 20));
    Frame->InsertNewItem();
    EXPECT_EQ(Captions(), "01 02 03 04");
    EXPECT_EQ(captionsOf(other.get()), "01 02 03 04");
    TOwnedPtr<TVMT_Frame> late = CreateOwned<TVMT_Frame>(nullptr);
    late->SetVMT_Holders(Table.get());
    EXPECT_EQ(captionsOf(late.get()), "01 02 03 04");

    other->VMT_TableListView()->selectRow(2);
    other->DeleteSelectedItems();
    for (TVMTList_Frame* view : {static_cast<TVMTList_Frame*>(Frame.get()), static_cast<TVMTList_Frame*>(other.get()),
                                 static_cast<TVMTList_Frame*>(late.get())})
        EXPECT_EQ(captionsOf(view), "01 02 03");

    Table->SetInputDimStr(QStringLiteral("cm"));
    EXPECT_EQ(Captions(), "01 04 03");
    EXPECT_EQ(captionsOf(other.get()), "01 04 03");

    // Send with the statuses of the last read still on the pairs.
    for (int i = 0; i < Table->GetTableSize(); ++i)
        Table->GetItem(i)->SetStatus(QStringLiteral("OK"));
    Frame->OnVMTSendButton = [](TObject*) {};
    other->VMT_ElkuldGombClick();
    EXPECT_EQ(Captions(), "01 02 03");
    EXPECT_EQ(captionsOf(other.get()), "01 02 03");
    EXPECT_EQ(Table->GetItem(0)->Status(), QString());

    other->SetVMT_Holders(nullptr);
    late->SetVMT_Holders(nullptr);
}

TEST_F(VMTFramesTest, SendWithOnlyEmptyPairsDeletesThemAndSendsNothing)
{
    int sends = 0;
    Frame->OnVMTSendButton = [&](TObject*) { ++sends; };
    Fill({{1, 10}, {2, 20}});
    Frame->DeleteAllItemsValue();
    EXPECT_EQ(Changes, 2);
    EXPECT_FALSE(Frame->VMT_ElkuldGomb()->isEnabled());
    Frame->VMT_ElkuldGombClick();
    EXPECT_EQ(Table->GetTableSize(), 0);
    EXPECT_EQ(sends, 0);

    // Del All asks the window first; a refusal keeps the values.
    Fill({{1, 10}});
    Frame->SetDelAllGombEnabled(true);
    EXPECT_TRUE(Frame->VMT_DelAllGomb()->isEnabled());
    Frame->OnVMTDelAllButton = [](TObject*, bool& Enabled) { Enabled = false; };
    Frame->VMT_DelAllGombClick();
    EXPECT_TRUE(Table->GetItem(0)->ValueOkValid());
}

TEST_F(VMTFramesTest, LoadingAFileAnswersFailuresAndADeviceMismatch)
{
    QTemporaryDir dir;
    // A file of another device type.
    TOwnedPtr<TVMTSaveAndLoader> writer = CreateOwned<TVMTSaveAndLoader>(nullptr);
    writer->DeviceInfo()->SetFactoryID(151);
    writer->DeviceInfo()->SetTypeID(12);
    Fill({{1, 10}, {2, 20}});
    writer->SetSavingVMTHolder(Table.get());
    const QString other = dir.filePath(QStringLiteral("other.lin"));
    ASSERT_EQ(writer->SaveToFile(other, false), 2);
    const QString broken = dir.filePath(QStringLiteral("broken.lin"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<VMT_Settings_File><Header>");
    }
    const auto csv = [&dir](const char* Name, const QByteArray& Lines) {
        QFile file(dir.filePath(QString::fromLatin1(Name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Source [m];Output [m3]\r\n" + Lines);
        return file.fileName();
    };
    const QString full = csv("full.csv", "1;10\r\n2;20\r\n3;30\r\n4;40\r\n");
    const QString samePoint = csv("same.csv", "6;100\r\n6;100\r\n6;100\r\n");
    const auto raw = [&dir](const char* Name, const QByteArray& Bytes) {
        QFile file(dir.filePath(QString::fromLatin1(Name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return file.fileName();
    };
    const QString empty = raw("empty.lin", QByteArray());
    const QString foreign = raw("foreign.lin", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Parameter_Settings_File/>\n");
    // Far more than a file of three pairs can be.
    const QString huge = raw("huge.lin", QByteArray(200 * 1024, ' ') + "<VMT_Settings_File/>");
    Table->SetTableMaxSize(3);
    TOwnedPtr<TVMTSaveAndLoader> ours = CreateOwned<TVMTSaveAndLoader>(nullptr);
    ours->DeviceInfo()->SetFactoryID(151);
    ours->DeviceInfo()->SetTypeID(3);
    Frame->SetVMT_DeviceInfo(ours->DeviceInfo());
    const QString mismatch = "The device type does not match the current one!\r\nAre you sure you want to continue "
                             "loading the data from the file?";
    const QString failed = "The file failed to load!\r\nCheck the file!";
    // A frame whose window has no outcome line of its own tells a load in a message.
    const auto loaded = [](const QString& File) {
        return QStringLiteral("The linearisation table of the file \"%1\" was loaded into the window, not yet into "
                              "the device.")
            .arg(File);
    };

    struct TCase
    {
        const char* Name;
        QString File;
        std::vector<TModalResult> Answers;
        QStringList Texts;
        int Pairs;
    };
    const TCase cases[] = {
        {"a refused mismatch is silent", other, {mrNo}, {mismatch}, 1},
        {"an accepted mismatch loads", other, {mrYes, mrOk}, {mismatch, loaded(other)}, 2},
        // A refusal names the file and what is wrong with it.
        {"a file cut short",
         broken,
         {mrOk},
         {failed + "\r\nThe file \"" + broken + "\" is cut short: it ends before its content does."},
         1},
        {"an empty file", empty, {mrOk}, {failed + "\r\nThe file \"" + empty + "\" is empty."}, 1},
        {"a file of another kind",
         foreign,
         {mrOk},
         {failed + "\r\nThe file \"" + foreign + "\" is not a linearisation table file."},
         1},
        {"a file too big for the table",
         huge,
         {mrOk},
         {failed + "\r\nThe file \"" + huge + "\" is too big (" + QLocale().formattedDataSize(QFileInfo(huge).size())
          + ") for a file of its kind."},
         1},
        {"more pairs than the table takes",
         full,
         {mrOk},
         {failed + "\r\nThe file \"" + full + "\" holds more pairs than the table can take!"},
         1},
        // A table saved half edited loads so that it can be finished, with a word that it cannot be sent yet.
        {"one point over and over",
         samePoint,
         {mrOk, mrOk},
         {loaded(samePoint), "The values of the file's pairs do not rise!\r\nCorrect the table before it is sent."},
         3},
    };
    Frame->show();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{5, 50}});
        Changes = 0;
        Dialogs.Clear();
        Dialogs.AnswerFile(c.File);
        for (TModalResult answer : c.Answers)
            Dialogs.AnswerMessage(answer);
        ASSERT_TRUE(Frame->VMT_BetoltGomb()->isEnabled());
        QTest::mouseClick(Frame->VMT_BetoltGomb(), Qt::LeftButton);
        EXPECT_EQ(Dialogs.MessageTexts(), c.Texts);
        if (c.Answers.back() == mrOk && c.Pairs != 2) {
            EXPECT_EQ(Dialogs.Shown().back().DlgType, mtWarning);
        }
        EXPECT_EQ(Table->GetTableSize(), c.Pairs);
        EXPECT_EQ(Changes, c.Pairs > 1 ? 1 : 0);
        EXPECT_EQ(Frame->VMTSaveLoaders()->SavingVMTHolder(), nullptr);
    }
    EXPECT_EQ(Dialogs.Shown()[0].Filter,
              "VMT table file|*.lin|*.csv file|*.csv|All Supported file|*.lin;*.csv|Any file|*.*");

    // Without a table the load is refused with the same warning.
    Frame->SetVMT_Holders(nullptr);
    Dialogs.Clear();
    Dialogs.AnswerFile(other);
    Dialogs.AnswerMessage(mrOk);
    Frame->LoadFromFileClick();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{failed});
}

TEST_F(VMTFramesTest, SavingForcesTheExtensionAndAsksBeforeOverwriting)
{
    QTemporaryDir dir;
    Fill({{1, 10}, {2, 20}});
    const QString csv = dir.filePath(QStringLiteral("table.csv"));
    const QString saved = QStringLiteral("Saved to the file \"%1\".").arg(csv);
    Dialogs.AnswerFile(dir.filePath(QStringLiteral("table.txt")), 2);
    Dialogs.AnswerMessage(mrOk);
    Frame->SaveToFileClick();
    EXPECT_TRUE(QFile::exists(csv));
    // An existing name: Cancel opens the dialog again, Yes overwrites.
    Dialogs.AnswerFile(csv, 2);
    Dialogs.AnswerMessage(mrCancel);
    Dialogs.AnswerFile(csv, 2);
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    Frame->SaveToFileClick();
    const QString question = QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(csv);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList({saved, question, question, saved}));
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// A save that works says so and names the file, as saving parameters does; one the system refuses names the
// file and the system's reason.
TEST_F(VMTFramesTest, ASaveTellsWhetherItWroteTheFile)
{
    QTemporaryDir dir;
    Fill({{1, 10}, {2, 20}});
    const QString lin = dir.filePath(QStringLiteral("table.lin"));
    Dialogs.AnswerFile(lin, 1);
    Dialogs.AnswerMessage(mrOk);
    Frame->SaveToFileClick();
    ASSERT_TRUE(QFile::exists(lin));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Saved to the file \"%1\".").arg(lin)});
    EXPECT_EQ(Dialogs.Shown().back().DlgType, mtInformation);

    for (const TRefusal refusal : AllRefusals) {
        SCOPED_TRACE(RefusalName(refusal));
        Dialogs.Clear();
        QString target;
        QString reason;
        {
            const TRefusedSave refused(refusal, dir.path(), QStringLiteral("other.lin"));
            target = refused.Target();
            reason = refused.Reason();
            Dialogs.AnswerFile(target, 1);
            Dialogs.AnswerMessage(mrOk);
            Frame->SaveToFileClick();
        }
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("The file \"%1\" could not be written: %2.").arg(target, reason)});
        EXPECT_EQ(Dialogs.Shown().back().DlgType, mtError);
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
}

TEST(VMTOnOffFramesTest, TheChoiceReportsParameter47AndGatesTheButtons)
{
    TOwnedPtr<TVMTHolder> table = CreateOwned<TVMTHolder>(nullptr);
    table->AddNewItem(1, 10, QString());
    TOwnedPtr<TVMTOnOffWithRightPanel> frame = CreateOwned<TVMTOnOffWithRightPanel>(nullptr);
    frame->SetVMT_Holders(table.get());
    std::vector<std::tuple<int, int, Single>> changes;
    std::vector<Integer> items;
    frame->OnChange = [&](TObject*, Byte P, Word D, Single V) { changes.emplace_back(P, D, V); };
    frame->OnChangeLinItemIndex = [&](TObject*, Integer I) { items.push_back(I); };

    frame->Linearizalas_ComboBox()->setCurrentIndex(1);
    frame->Linearizalas_ComboBoxChange();
    EXPECT_EQ(changes, (std::vector<std::tuple<int, int, Single>>{{47, 1, 1.0F}}));
    EXPECT_TRUE(frame->VMT_ElkuldGomb()->isEnabled());
    EXPECT_TRUE(frame->VMT_MentesGomb()->isEnabled());

    // From code: only the item event, and linearisation off disables Send and Save with the list.
    frame->SetLinearizalas_ItemIndex(0);
    EXPECT_EQ(changes.size(), 1U);
    EXPECT_EQ(items, (std::vector<Integer>{1, 0}));
    EXPECT_FALSE(frame->VMTEnabled());
    EXPECT_FALSE(frame->VMT_TableListView()->isEnabled());
    EXPECT_FALSE(frame->VMT_ElkuldGomb()->isEnabled());
    EXPECT_FALSE(frame->VMT_MentesGomb()->isEnabled());
    EXPECT_FALSE(frame->ListArea()->isVisibleTo(frame.get()));
}

TEST(VMTOnOffFramesTest, TheSecondModelFrameFollowsParameter40DigitD)
{
    TOwnedPtr<TParameterHolderV3> ph = CreateOwned<TParameterHolderV3>(nullptr);
    ph->Parameters()->AddNewParameters(40, ptype_Segmented,
                                       ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentD));
    TBaseParamItem* mode = ph->Parameters()->GetItemByParamNumberIDAndParamDigitSType(40, pdst_DigitD);
    ASSERT_NE(mode, nullptr);
    TOwnedPtr<TVMTHolder> table = CreateOwned<TVMTHolder>(nullptr);
    table->AddNewItem(1, 10, QString());
    TOwnedPtr<TVMTOnOffWithRightPanel_V2> frame = CreateOwned<TVMTOnOffWithRightPanel_V2>(nullptr);
    frame->CalculationModeVMTOnOff()->SetItems({QStringLiteral("Formula (P40-46)=0"), QStringLiteral("OCT=1")});
    frame->SetVMT_Holders(table.get());
    frame->SetParameterHolder(ph.get());

    // Off: Save follows the table alone, Send needs the table mode.
    EXPECT_FALSE(frame->VMTEnabled());
    EXPECT_TRUE(frame->VMT_MentesGomb()->isEnabled());
    EXPECT_FALSE(frame->VMT_ElkuldGomb()->isEnabled());
    EXPECT_FALSE(frame->Top0MsgGroupBox()->isVisibleTo(frame.get()));

    // The parameter switches the table mode on: the notice shows and the list is enabled.
    ASSERT_TRUE(mode->WriteValueAsDouble(1));
    EXPECT_TRUE(frame->VMTOnStateCheckBox()->isChecked());
    EXPECT_TRUE(frame->VMTEnabled());
    EXPECT_TRUE(frame->Top0MsgGroupBox()->isVisibleTo(frame.get()));
    EXPECT_EQ(frame->CalculationModeVMTOnOff()->CaptionValueInInteger(), 1);

    // A value outside the checked range is off again; a narrower range set by the window counts.
    frame->SetCheckedRange(1, 1);
    ASSERT_TRUE(mode->WriteValueAsDouble(2));
    EXPECT_FALSE(frame->VMTEnabled());

    // The holder goes first: the frame forgets it.
    ph.reset();
    EXPECT_EQ(frame->ParameterHolder(), nullptr);
}
