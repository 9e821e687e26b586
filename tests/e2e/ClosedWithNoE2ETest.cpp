// A programming window closed with edits the user does not send, against the simulated device of each family: a new
// value typed, chosen or ticked with key events into every field of every page in both views, then Esc and "No" to
// the question. The edits are dropped: nothing reaches the device from the closing on; the device's parameter list,
// which every view of the device shows from, holds the device's values again, with no edit marked, so the
// parameter editor the device list saves and loads settings files with shows them; and the window opened again shows
// on every page in both views what it showed at its first opening, with nothing to send, and closes without a
// question. The generic windows of a HART 5 and a HART 7 device keep their edits in their fields alone: they stand
// here so that a later change that keeps an edit beyond the window fails too. The linearisation table has cases of
// its own below, among them a table whose read was cut part way, which is not sent.
#include "FamilyWindowE2ETest.h"
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/FieldSweep.h"
#include "support/QStringPrinter.h"
#include "support/CloseQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <pugixml.hpp>

#include <map>
#include <set>

namespace ClosedWithNoE2ETestFile {

namespace {

using namespace FieldSweep;

struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
};

const TFamily Families[] = {
    {"hart5", 0x00A001}, {"hart7", 0x00A002}, {"ln330", 0x000331}, {"lp330", 0x000332},
    {"y310", 0x000310},  {"tm450", 0x000451}, {"y320", 0x000320},  {"yk320", 0x000321},
};

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string FamilyName(const ::testing::TestParamInfo<TFamily>& Info)
{
    return Info.param.Name;
}

// The fields left alone: settings of the window that a new opening keeps or that start reads of their own, nothing
// the device holds.
const std::set<QString> WindowSettings{
    QStringLiteral("AutoRefreshCheckBox"),           QStringLiteral("AutoRefreshTimeValueSPE"),
    QStringLiteral("AutoRefreshTimeValue_SpinEdit"), QStringLiteral("SaveAllParametersCheckBox"),
    QStringLiteral("OnlyEchoListCheckBox"),          QStringLiteral("SaveFullDiagnosticCheckBox"),
    // The TM450's distance "Search" looks at: the user's number, kept for the search, no setting "Send" writes.
    QStringLiteral("InputDistance_SpinEdit"),
};

// The close question, naming what its "Yes" writes; the names are asserted elsewhere.
const QString CloseQuestion = CloseQuestionNamingSomething();

using TShown = std::map<QString, QString>;

QString Differences(const TShown& Before, const TShown& After)
{
    QStringList lines;
    for (const auto& [key, text] : After) {
        const auto was = Before.find(key);
        if (was == Before.end())
            lines << QStringLiteral("%1: new, %2").arg(key, text);
        else if (was->second != text)
            lines << QStringLiteral("%1: %2, now %3").arg(key, was->second, text);
    }
    for (const auto& [key, text] : Before)
        if (!After.count(key))
            lines << QStringLiteral("%1: %2, now gone").arg(key, text);
    return lines.join(QLatin1Char('\n'));
}

class TClosedWithNoFixture : public TFamilyNetworkE2ETest
{
protected:
    // The family's device at address 1, detected; Prepare readies the simulated device before the detection.
    void StartFamily(const TFamily& Family, const std::function<void()>& Prepare = {})
    {
        Family_ = Family;
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        Sim = AddDevice(QString::fromLatin1(Family.Name), 1, Family.DeviceId);
        ASSERT_NE(Sim, nullptr);
        if (Prepare)
            Prepare();
        ASSERT_NO_FATAL_FAILURE(Start());
        if (!Generic())
            Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    bool Generic() const { return QLatin1String(Family_.Name).startsWith(QLatin1String("hart")); }
    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }
    THARTGenericProfilePrgWForm* Profile() const { return dynamic_cast<THARTGenericProfilePrgWForm*>(Window); }
    TSimState SimState()
    {
        TSimState state;
        WithSims([&] { state = Sim->State(); });
        return state;
    }

    // The window opened as the program opens it, modally; Steps run in it once its read at show is over. Steps that
    // close it set Closed.
    void InWindow(const std::function<void()>& Steps)
    {
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Form_ = Form;
            Window = dynamic_cast<THARTGenericPrgWForm*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Closed = false;
            Steps();
            return Closed ? mrNone : mrOk;
        });
        Device()->ShowDevProgWin();
        Window = nullptr;
        EXPECT_EQ(Device()->DeviceProgWin(), nullptr) << "the window stays open";
    }
    // The user closes the window with Esc: the window asks its question, if any, once the steps have returned to its
    // modal loop.
    void CloseWithEsc()
    {
        QTest::keyClick(Window, Qt::Key_Escape);
        Closed = true;
    }

    void Click(QAbstractButton* Button)
    {
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }
    std::vector<QTreeWidgetItem*> Nodes() const
    {
        std::vector<QTreeWidgetItem*> nodes;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* Item) {
            nodes.push_back(Item);
            for (int c = 0; c < Item->childCount(); ++c)
                walk(Item->child(c));
        };
        QTreeWidget* tree = Window->NavigationTree();
        for (int t = 0; t < tree->topLevelItemCount(); ++t)
            walk(tree->topLevelItem(t));
        return nodes;
    }
    // Runs Visit on every page of the navigation tree, in the view shown and then in the other one (where the window
    // has two); the window is back in its first view afterwards.
    void EveryPage(const std::function<void(const QString& View, QWidget* Page)>& Visit)
    {
        QToolButton* views = Profile() ? Profile()->ProfileModeSwitchButton() : nullptr;
        const bool two = views && views->isVisible() && views->isEnabled();
        for (int pass = 0; pass < (two ? 3 : 1); ++pass) {
            if (pass > 0)
                Click(views);
            if (pass == 2)
                break;
            const QString view =
                Profile() && Profile()->BasicAdvancedMode() ? QStringLiteral("Basic") : QStringLiteral("Advanced");
            for (QTreeWidgetItem* node : Nodes()) {
                Window->NavigationTree()->setCurrentItem(node);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
                Visit(view, Window->PageControl()->currentWidget());
            }
        }
    }
    // What every page shows in both views: each field, each row of a list, and whether "Send" is enabled.
    TShown Views()
    {
        TShown shown;
        EveryPage([&](const QString& View, QWidget* Page) {
            for (bool editable : {true, false})
                for (const TField& field : FieldsIn(Page, editable))
                    shown[View + QLatin1Char(':') + field.Key] = ShownText(field);
            for (QTreeWidget* list : Page->findChildren<QTreeWidget*>()) {
                if (!list->isVisible())
                    continue;
                for (int r = 0; r < list->topLevelItemCount(); ++r) {
                    const QTreeWidgetItem* row = list->topLevelItem(r);
                    QStringList cells;
                    for (int c = 0; c < row->columnCount(); ++c)
                        cells << row->text(c);
                    shown[QStringLiteral("%1:%2#%3").arg(View, KeyOf(list)).arg(r)] = cells.join(QLatin1Char('|'));
                }
            }
            for (QTableWidget* table : Page->findChildren<QTableWidget*>()) {
                if (!table->isVisible())
                    continue;
                for (int r = 0; r < table->rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columnCount(); ++c)
                        cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
                    shown[QStringLiteral("%1:%2#%3").arg(View, KeyOf(table)).arg(r)] = cells.join(QLatin1Char('|'));
                }
            }
        });
        if (auto* send = Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")))
            shown[QStringLiteral("\"Send\" enabled")] =
                send->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no");
        return shown;
    }
    // A new value entered into every field of every page in both views, as the user enters it.
    int EditEveryField()
    {
        int edited = 0;
        std::set<QString> done;
        EveryPage([&](const QString&, QWidget* Page) {
            for (const TField& field : FieldsIn(Page)) {
                if (WindowSettings.count(field.Key.section(QLatin1Char('/'), -1)) || done.count(field.Key)
                    || !field.Widget || !field.Widget->isVisible())
                    continue;
                TEdit edit;
                QString why;
                if (!NewValue(field, 0, false, edit, why))
                    continue;
                Enter(field, edit);
                EXPECT_TRUE(WaitIdle());
                done.insert(field.Key);
                ++edited;
            }
        });
        return edited;
    }

    // The device's parameter list: each used parameter's value and the marks of an edit.
    TShown List()
    {
        TShown values;
        if (TParameterHolder* holder = Device()->DeviceParameterHolder())
            for (int i = 0; i < holder->Parameters()->Count(); ++i) {
                const TParameterItem* item = holder->Parameters()->GetItem(i);
                if (!item->Used())
                    continue;
                QString text = item->ValueInStr();
                if (item->ValueChanged())
                    text += QStringLiteral(" (changed)");
                if (item->Checked())
                    text += QStringLiteral(" (ticked)");
                if (item->CheckedForDownloadUpload())
                    text += QStringLiteral(" (marked for a transfer)");
                values[item->GetDisplayName()] = text;
            }
        return values;
    }
    // The settings file the device list saves of the device without reading it first (its setting "refresh the
    // settings before a save" off, or a save soon after a read): the device's parameter list as it stands.
    QString SavedSettings()
    {
        if (Generic())
            return {};
        // The TM450 has an editor of its own, as the device list's settings files do.
        TDeviceParameterEditorForm* editor = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine())
                                                 ? Create<TDevQelTM450ParameterEditorForm>(Net.get(), Device())
                                                 : Create<TDeviceParameterEditorForm>(Net.get(), Device());
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("settings.txt"));
        const QStringList asked = Dialogs.Asked;
        EXPECT_EQ(editor->SaveToFile(name), 1);
        // It tells that it saved.
        Dialogs.Asked = asked;
        Free(editor);
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    TFamily Family_{};
    TSimHartDevice* Sim = nullptr;
    QPointer<TCustomForm> Form_;
    THARTGenericPrgWForm* Window = nullptr;
    TSweepDialogs Dialogs;
    bool Closed = false;
};

class ClosedWithNoE2ETest : public TClosedWithNoFixture, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam())); }
};

} // namespace

TEST_P(ClosedWithNoE2ETest, NoDropsTheEditsAndEveryViewShowsTheDevice)
{
    const TSimState device = SimState();
    TShown first;
    TShown list;
    InWindow([&] {
        first = Views();
        list = List();
    });
    const QString saved = SavedSettings();
    ASSERT_FALSE(first.empty());

    InWindow([&] {
        EXPECT_GT(EditEveryField(), 0);
        if (!Generic())
            ASSERT_NE(List(), list) << "the edits reached the device's parameter list";
        EXPECT_EQ(Views().at(QStringLiteral("\"Send\" enabled")), QStringLiteral("yes"));
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        CloseWithEsc();
    });
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{CloseQuestion});
    EXPECT_TRUE(Dialogs.Asked.isEmpty()) << Dialogs.Asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing goes to the device after the question";
    EXPECT_EQ(SimState(), device);
    const TShown listAfter = List();
    EXPECT_EQ(listAfter, list) << Differences(list, listAfter).toStdString();
    EXPECT_EQ(SavedSettings(), saved);

    // Opened again: every page shows the device, nothing waits to be sent, and closing asks nothing.
    InWindow([&] {
        const TShown again = Views();
        EXPECT_EQ(again, first) << Differences(first, again).toStdString();
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(SimState(), device);
}

INSTANTIATE_TEST_SUITE_P(Families, ClosedWithNoE2ETest, ::testing::ValuesIn(Families), FamilyName);

// ---------------------------------------------------------------------------------------------------------
// The linearisation table of every maker's window (the TM450's level/volume table among them): rows edited with the
// table's own keys and pair dialog, Esc, "No". Nothing is written, and the table is the device's again wherever the
// program shows or saves it: the device's table that every view and file of the device is made from, the settings
// file the device list saves without a read (the TM450's carries the table), the window opened again whether or not
// it reads the table when it opens, and a table file saved from it. Cancel and Yes have a case at the end.

namespace {

enum TTableEdit {
    // The second row changed, a row added at the end and the first row deleted.
    te_Rows,
    // Every row deleted.
    te_AllRows,
    // Rows added to a table the window never read: only where the window does not read the table when it opens.
    te_Unread,
};

struct TTableCase
{
    TFamily Family;
    TTableEdit Edit;
    const char* Name;
};

void PrintTo(const TTableCase& Case, std::ostream* Out)
{
    *Out << Case.Family.Name << '_' << Case.Name;
}

std::string TableCaseName(const ::testing::TestParamInfo<TTableCase>& Info)
{
    return std::string(Info.param.Family.Name) + '_' + Info.param.Name;
}

// Every family with a table: the maker's (the generic HART windows have none).
std::vector<TFamily> TableFamilies()
{
    std::vector<TFamily> families;
    for (const TFamily& family : Families)
        if (!QLatin1String(family.Name).startsWith(QLatin1String("hart")))
            families.push_back(family);
    return families;
}

// The LN330's, LP330's and TM450's windows read the table whenever they open; the others read it when the user
// asks ("Get").
bool ReadsTheTableAtOpening(const TFamily& Family)
{
    const QLatin1String name(Family.Name);
    return name == QLatin1String("ln330") || name == QLatin1String("lp330") || name == QLatin1String("tm450");
}

// Every family with a table, each with every edit its window allows.
std::vector<TTableCase> TableCases()
{
    std::vector<TTableCase> cases;
    for (const TFamily& family : TableFamilies()) {
        cases.push_back({family, te_Rows, "Rows"});
        cases.push_back({family, te_AllRows, "AllRows"});
        if (!ReadsTheTableAtOpening(family))
            cases.push_back({family, te_Unread, "Unread"});
    }
    return cases;
}

using TPairs = std::vector<std::pair<Single, Single>>;

// What the device holds from the start.
const TPairs DeviceTable = {{1.0F, 10.0F}, {2.0F, 20.0F}, {3.0F, 30.0F}};

QString PairsText(const TPairs& Pairs)
{
    QStringList texts;
    for (const auto& [input, output] : Pairs)
        texts << QStringLiteral("%1/%2").arg(double(input)).arg(double(output));
    return texts.join(QLatin1Char(' '));
}

class TTableFixture : public TClosedWithNoFixture
{
protected:
    // The close question of a window whose edited linearisation table is not sent: the maker's windows name the
    // table and say what "No" does with it; the TM450's asks as for any setting.
    QString TableCloseQuestion() const
    {
        if (QLatin1String(Family_.Name) == QLatin1String("tm450"))
            return CloseQuestion;
        return QStringLiteral("The settings changed, the linearisation table (VMT) among them!\r\nDownload the new "
                              "settings (parameters) and the table into the device?\r\nNo: the changes are dropped, "
                              "the table's too; the device keeps its own table.");
    }
    void SetDeviceTable(const TPairs& Pairs)
    {
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim)) {
                tm450->Points() = Pairs;
                return;
            }
            auto* qel = dynamic_cast<TSimQelDevice*>(Sim);
            ASSERT_NE(qel, nullptr);
            qel->Linearisation().Pairs.clear();
            for (const auto& [input, output] : Pairs)
                qel->Linearisation().Pairs.push_back({input, output});
        });
    }
    // The simulated device's table.
    TPairs DevicePairs()
    {
        TPairs pairs;
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                pairs = tm450->Points();
            else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                for (const TSimQelPair& pair : qel->Linearisation().Pairs)
                    pairs.emplace_back(pair.Input, pair.Output);
        });
        return pairs;
    }
    // The device object's table, which every view and file of the device is made from: its pairs that hold a value.
    TPairs DriverTable()
    {
        const THART_Generic* driver = Device()->DeviceHARTEngine();
        TVMTHolder* table = nullptr;
        if (auto* tm450 = dynamic_cast<const THART_QelTM450*>(driver))
            table = tm450->VMT_Table();
        else if (auto* qel = dynamic_cast<const THART_QelGeneric*>(driver))
            table = qel->VMT_Table();
        EXPECT_NE(table, nullptr);
        TPairs pairs;
        for (int i = 0; table && i < table->GetTableSize(); ++i)
            if (table->GetItem(i)->ValueOkValid())
                pairs.emplace_back(table->GetItem(i)->InputValue(), table->GetItem(i)->OutputValue());
        return pairs;
    }

    // The page of the window's table shown, as the user finds it in the navigation tree (in the other view where
    // the first has none that takes edits); its frame.
    TVMTList_Frame* ShowTable()
    {
        QToolButton* views = Profile() ? Profile()->ProfileModeSwitchButton() : nullptr;
        const bool two = views && views->isVisible() && views->isEnabled();
        for (int pass = 0; pass < (two ? 2 : 1); ++pass) {
            if (pass > 0)
                Click(views);
            for (QTreeWidgetItem* node : Nodes()) {
                Window->NavigationTree()->setCurrentItem(node);
                EXPECT_TRUE(WaitIdle());
                QApplication::processEvents();
                for (TVMTList_Frame* frame : Window->PageControl()->currentWidget()->findChildren<TVMTList_Frame*>())
                    if (frame->isVisible() && frame->VMT_TableListView()->isEnabled())
                        return frame;
            }
        }
        return nullptr;
    }
    static QPushButton* Button(TVMTList_Frame* Frame, const char* Name)
    {
        auto* button = Frame->findChild<QPushButton*>(QString::fromLatin1(Name));
        EXPECT_NE(button, nullptr) << Name;
        return button;
    }
    // The list's window is the active one again (a pair dialog had it) and the list has the focus, as after the
    // user's click into it.
    static void FocusList(QTableWidget* List)
    {
        QApplication::setActiveWindow(List->window());
        List->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // A click on a row of the list, which gets the focus.
    void ClickRow(QTableWidget* List, int Row)
    {
        FocusList(List);
        const QRect cell = List->visualRect(List->model()->index(Row, TVMTList_Frame::colInput));
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }
    // The next pair dialog gets the two values typed and OK clicked.
    void AnswerPair(const QString& Source, const QString& Output)
    {
        Dialogs.AnswerModal([Source, Output](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
            EXPECT_NE(dialog, nullptr) << Form->ClassName().toStdString();
            if (!dialog)
                return mrCancel;
            FamilyWindowE2E::TypeInto(dialog->SourceValueSpinEdit(), Source);
            FamilyWindowE2E::TypeInto(dialog->OutputValueSpinEdit(), Output);
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return mrNone;
        });
    }
    void Key(QTableWidget* List, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        FocusList(List);
        QTest::keyClick(List, Key, Modifiers);
        QApplication::processEvents();
    }
    // The edit of the case made in the list as the user makes it; the rows it leaves.
    QStringList EditTable(TVMTList_Frame* Frame, TTableEdit Edit)
    {
        QTableWidget* list = Frame->VMT_TableListView();
        switch (Edit) {
        case te_Rows:
            ClickRow(list, 1);
            AnswerPair(QStringLiteral("2.5"), QStringLiteral("25"));
            Key(list, Qt::Key_Return);
            AnswerPair(QStringLiteral("4"), QStringLiteral("40"));
            Key(list, Qt::Key_Insert, Qt::ControlModifier);
            ClickRow(list, 0);
            Key(list, Qt::Key_Delete, Qt::ControlModifier);
            break;
        case te_AllRows:
            ClickRow(list, 0);
            Key(list, Qt::Key_A, Qt::ControlModifier);
            Key(list, Qt::Key_Delete, Qt::ControlModifier);
            break;
        case te_Unread:
            AnswerPair(QStringLiteral("1"), QStringLiteral("5"));
            Key(list, Qt::Key_Insert, Qt::ControlModifier);
            AnswerPair(QStringLiteral("2"), QStringLiteral("15"));
            Key(list, Qt::Key_Insert, Qt::ControlModifier);
            break;
        }
        EXPECT_EQ(Dialogs.PendingAnswers(), 0) << "a pair dialog did not come";
        return Rows(Frame);
    }
    // The rows the list shows: each pair's two values.
    static QStringList Rows(TVMTList_Frame* Frame)
    {
        QTableWidget* list = Frame->VMT_TableListView();
        QStringList rows;
        for (int r = 0; r < list->rowCount(); ++r)
            rows << list->item(r, TVMTList_Frame::colInput)->text() + QLatin1Char('/')
                        + list->item(r, TVMTList_Frame::colOutput)->text();
        return rows;
    }
    // The table file saved with the frame's "Save" as the user saves it: its pairs, as the file holds them.
    TPairs SavedTableFile(TVMTList_Frame* Frame)
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("table.lin"));
        QPushButton* save = Button(Frame, "VMT_MentesGomb");
        EXPECT_TRUE(save && save->isEnabled());
        if (!save || !save->isEnabled())
            return {};
        const int shown = int(Dialogs.Shown().size());
        Dialogs.AnswerFile(name);
        Click(save);
        EXPECT_EQ(int(Dialogs.Shown().size()), shown + 1) << "the save dialog; the window's line tells the file saved";
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(QFile::encodeName(name).constData())) << name.toStdString();
        const pugi::xml_node root = doc.first_child();
        const QString separator =
            QString::fromUtf8(root.child("Header").child("LocalSettings").attribute("DecimalSeparator").as_string("."));
        const auto number = [&](const pugi::xml_node& Item, const char* Attribute) {
            return QString::fromUtf8(Item.attribute(Attribute).as_string())
                .replace(separator, QStringLiteral("."))
                .toFloat();
        };
        TPairs pairs;
        for (const pugi::xml_node& item : root.child("VMT_Data").children("Item"))
            pairs.emplace_back(number(item, "InputValue"), number(item, "OutputValue"));
        return pairs;
    }
};

class ClosedWithNoTableE2ETest : public TTableFixture, public ::testing::WithParamInterface<TTableCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family, [this] { SetDeviceTable(DeviceTable); }));
    }
};

class ClosedWithNoTM450TableE2ETest : public TTableFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily({"tm450", 0x000451}, [this] { SetDeviceTable(DeviceTable); }));
    }
    Byte DeviceLengthUnit()
    {
        Byte unit = 0;
        WithSims([&] { unit = dynamic_cast<TSimTM450Device*>(Sim)->LengthUnit(); });
        return unit;
    }
};

} // namespace

TEST_P(ClosedWithNoTableE2ETest, NoDropsTheTableEditsWhereverTheTableShows)
{
    const TTableEdit edit = GetParam().Edit;
    const TSimState device = SimState();
    TShown first;
    TShown list;
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr) << "no page shows the table";
        const bool readAtShow = ReadsTheTableAtOpening(GetParam().Family);
        EXPECT_EQ(Rows(frame).size(), readAtShow ? DeviceTable.size() : 0u) << "the table shown at the opening";
        // A window that does not read the table when it opens shows it once the user gets it from the device.
        if (!readAtShow && edit != te_Unread)
            Click(Button(frame, "VMT_LekerGomb"));
        first = Views();
        list = List();
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
    const TPairs held = edit == te_Unread ? TPairs{} : DeviceTable;
    ASSERT_EQ(PairsText(DriverTable()), PairsText(held));
    const QString saved = SavedSettings();

    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        const QStringList rows = EditTable(frame, edit);
        const QStringList expected = edit == te_Rows      ? QStringList{"2.500/25.000", "3.000/30.000", "4.000/40.000"}
                                     : edit == te_AllRows ? QStringList{}
                                                          : QStringList{"1.000/5.000", "2.000/15.000"};
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(Views().at(QStringLiteral("\"Send\" enabled")), QStringLiteral("yes"));
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        CloseWithEsc();
    });
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{TableCloseQuestion()});
    EXPECT_TRUE(Dialogs.Asked.isEmpty()) << Dialogs.Asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing goes to the device after the question";
    EXPECT_EQ(SimState(), device);
    EXPECT_EQ(PairsText(DriverTable()), PairsText(held)) << "the device's table";
    const TShown listAfter = List();
    EXPECT_EQ(listAfter, list) << Differences(list, listAfter).toStdString();
    EXPECT_EQ(SavedSettings(), saved) << "the settings file saved from the device list";

    // Opened again: the table and every other view as at the first opening, a table file saved from it holds the
    // device's pairs, and closing asks nothing.
    InWindow([&] {
        const TShown again = Views();
        EXPECT_EQ(again, first) << Differences(first, again).toStdString();
        if (!held.empty()) {
            TVMTList_Frame* frame = ShowTable();
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(PairsText(SavedTableFile(frame)), PairsText(held)) << "the table file saved from the window";
        }
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(SimState(), device);
}

INSTANTIATE_TEST_SUITE_P(Families, ClosedWithNoTableE2ETest, ::testing::ValuesIn(TableCases()), TableCaseName);

// A table the window sent is the device's: rows edited after the send and dropped with "No" leave the table as it
// was sent, in the device object and in the window opened again.
class ClosedWithNoSentTableE2ETest : public TTableFixture, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam(), [this] { SetDeviceTable(DeviceTable); }));
    }
};

TEST_P(ClosedWithNoSentTableE2ETest, RowsEditedAfterASendAndDroppedLeaveTheTableAsSent)
{
    // Shorter than the device's: the device's table ends where the sent one does.
    const TPairs sent = {{2.5F, 25.0F}, {3.0F, 30.0F}};
    TShown shownSent;
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        if (frame->VMT_TableListView()->rowCount() == 0)
            Click(Button(frame, "VMT_LekerGomb"));
        EditTable(frame, te_Rows);
        QTableWidget* list = frame->VMT_TableListView();
        ClickRow(list, 2);
        Key(list, Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(list->rowCount(), 2);
        Click(Button(frame, "VMT_ElkuldGomb"));
        ASSERT_EQ(PairsText(DevicePairs()), PairsText(sent)) << Dialogs.Asked.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(Views().at(QStringLiteral("\"Send\" enabled")), QStringLiteral("no"));
        EditTable(frame, te_AllRows);
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        CloseWithEsc();
    });
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{TableCloseQuestion()});
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing goes to the device after the question";
    EXPECT_EQ(PairsText(DriverTable()), PairsText(sent)) << "the device's table";
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(PairsText(SavedTableFile(frame)), PairsText(sent)) << "the table file saved from the window";
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
}

// Yes at the closing question, Yes to the write, and the table declined at the write's own question about it: the
// rows are not sent. Rows declined with "No" to the question whether to download them stay as an edit not sent:
// the window keeps showing them, stays open with "Send" enabled, says that the table was not sent, and the close
// asks about them again ("No" there drops them). A wrongly filled table ignored, and an emptied one, are dropped
// as at "No" to the closing question, not kept as the device's (the window, the device object, the device's
// parameter list and the window opened again show the device's table), while the window stays open with nothing
// left to send.
namespace {

enum TDecline {
    // Rows edited and one added, not sent ("No").
    dc_NotSent,
    // A row edited out of order, ignored ("Ignore" in the windows whose message offers only that, else "No").
    dc_WronglyFilled,
    // Every row deleted, the device's table kept ("No" in the TM450's window; the others keep the device's table
    // without a question, as no device of theirs holds an empty table).
    dc_Emptied,
};

struct TDeclineCase
{
    TFamily Family;
    TDecline Decline;
    const char* Name;
};

void PrintTo(const TDeclineCase& Case, std::ostream* Out)
{
    *Out << Case.Family.Name << '_' << Case.Name;
}

std::string DeclineCaseName(const ::testing::TestParamInfo<TDeclineCase>& Info)
{
    return std::string(Info.param.Family.Name) + '_' + Info.param.Name;
}

bool IsTM450(const TFamily& Family)
{
    return QLatin1String(Family.Name) == QLatin1String("tm450");
}

std::vector<TDeclineCase> DeclineCases()
{
    std::vector<TDeclineCase> cases;
    for (const TFamily& family : TableFamilies()) {
        cases.push_back({family, dc_NotSent, "NotSent"});
        cases.push_back({family, dc_WronglyFilled, "WronglyFilled"});
        cases.push_back({family, dc_Emptied, "Emptied"});
    }
    return cases;
}

class DeclinedTableE2ETest : public TTableFixture, public ::testing::WithParamInterface<TDeclineCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family, [this] { SetDeviceTable(DeviceTable); }));
    }
};

} // namespace

TEST_P(DeclinedTableE2ETest, RowsTheWriteWasToldNotToSendStayUnsentOrAreDroppedAsTheQuestionSays)
{
    const bool tm450 = IsTM450(GetParam().Family);
    const bool keptUnsent = GetParam().Decline == dc_NotSent;
    const QStringList device{"1.000/10.000", "2.000/20.000", "3.000/30.000"};
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        QTableWidget* rows = frame->VMT_TableListView();
        if (rows->rowCount() == 0)
            Click(Button(frame, "VMT_LekerGomb"));
        const TShown list = List();
        const TSimState state = SimState();
        QStringList edited;
        // The edit, and the first line of the table's question with the answer that declines it.
        QString question;
        TModalResult decline = mrNo;
        switch (GetParam().Decline) {
        case dc_NotSent:
            EditTable(frame, te_Rows);
            // One row more than the device's: the point count changes along.
            AnswerPair(QStringLiteral("5"), QStringLiteral("50"));
            Key(rows, Qt::Key_Insert, Qt::ControlModifier);
            ASSERT_EQ(Rows(frame).size(), device.size() + 1);
            edited = Rows(frame);
            question = tm450
                           ? QStringLiteral("The VMT table has been modified, but not selected volume or ullage volume")
                           : QStringLiteral("The VMT table has been modified, downloads the new values?");
            break;
        case dc_WronglyFilled:
            ClickRow(rows, 1);
            AnswerPair(QStringLiteral("0.5"), QStringLiteral("5"));
            Key(rows, Qt::Key_Return);
            ASSERT_EQ(Rows(frame).value(1), QStringLiteral("0.500/5.000"));
            question = tm450 ? QStringLiteral("The table has been modified, but the filling is not correct!")
                             : QStringLiteral("The Linearisation Table (VMT) has been modified, but the filling is not "
                                              "correct!");
            decline = tm450 ? mrNo : mrIgnore;
            break;
        case dc_Emptied:
            EditTable(frame, te_AllRows);
            if (tm450)
                question = QStringLiteral("The table has been modified, is empty!");
            break;
        }
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrYes); // the closing question, which is the write's too
        if (!question.isEmpty())
            Dialogs.AnswerMessage(decline);
        EXPECT_FALSE(Form_->CloseQuery());
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        const QStringList asked = Dialogs.MessageTexts();
        ASSERT_EQ(asked.size(), question.isEmpty() ? 1 : 2) << asked.join(QStringLiteral("; ")).toStdString();
        if (!question.isEmpty())
            EXPECT_EQ(asked.last().section(QStringLiteral("\r\n"), 0, 0), question);
        EXPECT_EQ(PairsText(DevicePairs()), PairsText(DeviceTable));
        if (keptUnsent) {
            EXPECT_EQ(Rows(frame), edited) << "the window keeps the rows not sent";
            EXPECT_EQ(Views().at(QStringLiteral("\"Send\" enabled")), QStringLiteral("yes"));
            EXPECT_EQ(Window->OutcomeLine()->text(),
                      QStringLiteral("The settings were not written into the device. The linearisation table was not "
                                     "sent: its edits stay, to be sent later."));
            EXPECT_EQ(SimState(), state);
            // Asked again at the close; "No" there drops them.
            Dialogs.Clear();
            ClearCommandLogs();
            Dialogs.AnswerMessage(mrNo);
            CloseWithEsc();
            return;
        }
        EXPECT_EQ(Rows(frame), device) << "the window shows the device's table";
        EXPECT_EQ(Views().at(QStringLiteral("\"Send\" enabled")), QStringLiteral("no"));
        EXPECT_EQ(PairsText(DriverTable()), PairsText(DeviceTable)) << "the device's table";
        EXPECT_EQ(SimState(), state);
        const TShown listAfter = List();
        EXPECT_EQ(listAfter, list) << Differences(list, listAfter).toStdString();
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), keptUnsent ? QStringList{TableCloseQuestion()} : QStringList{})
        << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing goes to the device after the question";
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        if (frame->VMT_TableListView()->rowCount() > 0)
            EXPECT_EQ(Rows(frame), device);
        EXPECT_EQ(PairsText(SavedTableFile(frame)), PairsText(DeviceTable)) << "the table file saved from the window";
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(PairsText(DevicePairs()), PairsText(DeviceTable));
}

INSTANTIATE_TEST_SUITE_P(Families, DeclinedTableE2ETest, ::testing::ValuesIn(DeclineCases()), DeclineCaseName);

// "No" to the table's question of a "Send" that writes another setting along: the setting is written, the outcome
// says the table was not, and the rows stay an edit not sent after the write has ended, to go out with the next
// "Send".
class DeclinedTableAlongASettingE2ETest : public TTableFixture, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam(), [this] { SetDeviceTable(DeviceTable); }));
    }
    QString SimTag()
    {
        QString tag;
        WithSims([&] { tag = Sim->Identity().Tag; });
        return tag;
    }
};

TEST_P(DeclinedTableAlongASettingE2ETest, TheSettingIsWrittenAndTheRowsStayUnsent)
{
    const TPairs edited = {{2.5F, 25.0F}, {3.0F, 30.0F}, {4.0F, 40.0F}};
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        if (frame->VMT_TableListView()->rowCount() == 0)
            Click(Button(frame, "VMT_LekerGomb"));
        const QStringList rows = EditTable(frame, te_Rows);
        // The tag typed on the Advanced identity page.
        QLineEdit* tag = nullptr;
        for (QLineEdit* edit : Window->findChildren<QLineEdit*>(QStringLiteral("TagEdit")))
            if (edit->window() == Window && (!tag || edit->parentWidget()->objectName().startsWith(QLatin1String("Advanced"))))
                tag = edit;
        ASSERT_NE(tag, nullptr);
        ShowPageOf(tag);
        QApplication::setActiveWindow(Window);
        tag->setFocus(Qt::MouseFocusReason);
        tag->selectAll();
        QTest::keyClicks(tag, QStringLiteral("NEWTAG"));
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes); // the write's question
        Dialogs.AnswerMessage(mrNo);  // the table's
        Click(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")));
        ASSERT_EQ(Dialogs.MessageTexts().size(), 2) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(Dialogs.MessageTexts().last().section(QStringLiteral("\r\n"), 0, 0),
                  IsTM450(GetParam())
                      ? QStringLiteral("The VMT table has been modified, but not selected volume or ullage volume")
                      : QStringLiteral("The VMT table has been modified, downloads the new values?"));
        EXPECT_EQ(SimTag(), QStringLiteral("NEWTAG"));
        EXPECT_EQ(PairsText(DevicePairs()), PairsText(DeviceTable)) << "the table is not written";
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings were written into the device: tag, descriptor and date, not the "
                                 "linearisation table, whose edits stay, to be sent later."));
        EXPECT_EQ(Rows(frame), rows) << "the rows stay as edited";
        EXPECT_EQ(Views().at(QStringLiteral("\"Send\" enabled")), QStringLiteral("yes"));
        // The next "Send" writes them.
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrYes);
        Click(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")));
        EXPECT_EQ(PairsText(DevicePairs()), PairsText(edited)) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, DeclinedTableAlongASettingE2ETest, ::testing::ValuesIn(TableFamilies()), FamilyName);

INSTANTIATE_TEST_SUITE_P(Families, ClosedWithNoSentTableE2ETest, ::testing::ValuesIn(TableFamilies()), FamilyName);

// The other two answers to the question: Cancel keeps the window with the edited rows and sends nothing; Yes then
// writes them (the write's own questions answered Yes), the window closes once they are written, and the device's
// table is the edited one wherever the program shows it.
TEST_P(ClosedWithNoSentTableE2ETest, CancelKeepsTheEditedRowsAndYesSendsThem)
{
    const QStringList edited{"2.500/25.000", "3.000/30.000", "4.000/40.000"};
    const TPairs sent = {{2.5F, 25.0F}, {3.0F, 30.0F}, {4.0F, 40.0F}};
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        if (frame->VMT_TableListView()->rowCount() == 0)
            Click(Button(frame, "VMT_LekerGomb"));
        ASSERT_EQ(EditTable(frame, te_Rows), edited);

        // The question the window's modal loop puts when the user closes it.
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrCancel);
        EXPECT_FALSE(Form_->CloseQuery());
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{TableCloseQuestion()});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing goes to the device at Cancel";
        EXPECT_EQ(PairsText(DevicePairs()), PairsText(DeviceTable));
        EXPECT_TRUE(Window->isVisible());
        EXPECT_EQ(Rows(frame), edited) << "the window keeps the edit";
        EXPECT_EQ(Views().at(QStringLiteral("\"Send\" enabled")), QStringLiteral("yes"));

        Dialogs.Clear();
        Dialogs.Asked.clear();
        Dialogs.AnswerMessage(mrYes);
        Form_->CloseQuery();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()).value(0), TableCloseQuestion());
        EXPECT_EQ(PairsText(DevicePairs()), PairsText(sent)) << Dialogs.Asked.join(QStringLiteral("; ")).toStdString();
        EXPECT_NE(Form_->ModalResult(), mrNone) << "the window closes once the rows are written";
        Closed = true;
    });
    EXPECT_EQ(PairsText(DriverTable()), PairsText(sent)) << "the device's table";
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(PairsText(SavedTableFile(frame)), PairsText(sent)) << "the table file saved from the window";
        Dialogs.Clear();
        CloseWithEsc();
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(PairsText(DevicePairs()), PairsText(sent));
}

// The TM450 converts its table's levels when a new length unit is written into it, and the window shows them
// converted at once; a table edit dropped after such a write leaves the device's levels in the new unit, not the
// numbers the table was read with.
TEST_F(ClosedWithNoTM450TableE2ETest, ATableEditDroppedAfterANewLengthUnitWasSentLeavesTheDevicesLevels)
{
    InWindow([&] {
        auto* unit = Window->findChild<QComboBox*>(QStringLiteral("EngineeringUnits_ComboBox"));
        ASSERT_NE(unit, nullptr);
        ShowPageOf(unit);
        ASSERT_EQ(unit->itemText(unit->currentIndex() + 1), QStringLiteral("cm"));
        QApplication::setActiveWindow(Window);
        unit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(unit, Qt::Key_Down);
        Dialogs.AnswerMessage(mrYes);
        Click(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")));
        ASSERT_EQ(DeviceLengthUnit(), 48) << Dialogs.MessageTexts().join(QStringLiteral("; ")).toStdString();

        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(EditTable(frame, te_Rows), (QStringList{"2.500/25.000", "300.000/30.000", "4.000/40.000"}));
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        CloseWithEsc();
    });
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{TableCloseQuestion()});
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing goes to the device after the question";
    const TPairs device = DevicePairs();
    ASSERT_EQ(PairsText(device), QStringLiteral("100/10 200/20 300/30"));
    EXPECT_EQ(PairsText(DriverTable()), PairsText(device)) << "the device's table";
}


namespace {

// A read of the table cut part way by the device falling silent: the family, the command that reads the table's pairs,
// the answers to it the device gives before the cut, and the pairs they bring.
struct TCutReadCase
{
    TFamily Family;
    Word Command;
    int Answers;
    int PairsRead;
};

void PrintTo(const TCutReadCase& Case, std::ostream* Out)
{
    *Out << Case.Family.Name;
}

std::string CutReadCaseName(const ::testing::TestParamInfo<TCutReadCase>& Info)
{
    return Info.param.Family.Name;
}

// The three ways a table is read: pair by pair (the size first, then a pair a request), by pages of ten pairs, and
// the TM450's points after their count.
const TCutReadCase CutReadCases[] = {
    {{"ln330", 0x000331}, 133, 4, 3},
    {{"y320", 0x000320}, 144, 1, 10},
    {{"tm450", 0x000451}, 140, 3, 3},
};

class TableReadInPartE2ETest : public TTableFixture, public ::testing::WithParamInterface<TCutReadCase>
{
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 12; ++i)
            Table.emplace_back(Single(i), Single(10 * i));
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family, [this] { SetDeviceTable(Table); }));
        FamilyWindowE2E::DeclineTheBoxesOfACutRead(Dialogs);
    }
    TPairs Table;
};

} // namespace

// The table read with "Get" and cut in the middle by the device falling silent: the read ends after the repeats its
// error mode allows and the one box that tells of the silent device, answered as the user answers it; the window
// says that the device did not answer, that only part of the table was read and how many pairs, and "Send" then
// writes nothing into the device, whose table stays whole, and says why; before, the Send wrote the pairs read and
// cut the device's table to them. A "Get" that reads it whole ends that, and "Send" writes again.
TEST_P(TableReadInPartE2ETest, ASendOfATableReadInPartLeavesTheDevicesTableWhole)
{
    const TCutReadCase& cut = GetParam();
    InWindow([&] {
        TVMTList_Frame* frame = ShowTable();
        ASSERT_NE(frame, nullptr);
        auto* note = frame->findChild<QLabel*>(QStringLiteral("VMTReadInPartLabel"));
        ASSERT_NE(note, nullptr);
        // A whole read first, which shows where the device's answers bring the table's pairs.
        ClearCommandLogs();
        Click(Button(frame, "VMT_LekerGomb"));
        ASSERT_EQ(frame->VMT_TableListView()->rowCount(), int(Table.size()));
        EXPECT_FALSE(note->isVisible());
        const std::vector<Word> whole = CommandsOf(Sim);
        int requests = 0;
        for (int answered = 0; requests < int(whole.size()) && answered < cut.Answers; ++requests)
            answered += whole[size_t(requests)] == cut.Command ? 1 : 0;
        ASSERT_LT(requests, int(whole.size())) << "the read ends before the cut";

        WithSims([&] { Sim->CutAfter(requests); });
        Dialogs.Clear();
        QTest::mouseClick(Button(frame, "VMT_LekerGomb"), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        int lost = 0;
        WithSims([&] {
            lost = Sim->RequestsLost();
            Sim->CutAfter(-1);
        });
        ASSERT_FALSE(Net->OneDeviceCmdInProgress());
        // The request the device left unanswered went out as often as the error mode allows, six times with the
        // transport's three repeats each; then the window asked once, and its Cancel ended the read (the TM450's box
        // offers Retry, which the user did not take).
        EXPECT_EQ(lost, 6 * 4);
        ASSERT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Error: No answer!")});
        EXPECT_EQ(Dialogs.Shown().front().Answer, Dialogs.Shown().front().Buttons.Contains(mbCancel) ? mrCancel : mrOk);
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QLatin1String(cut.Family.Name) == QLatin1String("y320")
                      ? QStringLiteral("The output conversion table (OCT) was not read from the device. No answer!")
                      : QStringLiteral("The linearisation table was not read from the device. No answer!"));
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(QStringLiteral("only in part: %1 of its 12 pairs").arg(cut.PairsRead)))
            << note->text().toStdString();

        ClearCommandLogs();
        QPushButton* send = Button(frame, "VMT_ElkuldGomb");
        ASSERT_TRUE(send->isEnabled());
        Click(send);
        EXPECT_EQ(PairsText(DevicePairs()), PairsText(Table)) << "the device's table";
        for (Word command : CommandsOf(Sim))
            EXPECT_TRUE(command != 134 && command != 141 && command != 143) << "a table write: " << command;
        EXPECT_TRUE(Window->OutcomeLine()->text().contains(
            QStringLiteral("only in part (%1 of its 12 pairs)").arg(cut.PairsRead)))
            << Window->OutcomeLine()->text().toStdString();
        EXPECT_EQ(frame->VMT_TableListView()->rowCount(), int(Table.size())) << "the rows not read are kept";

        // Read whole again: the table is the device's, and its Send writes it.
        Click(Button(frame, "VMT_LekerGomb"));
        EXPECT_FALSE(note->isVisible());
        ClearCommandLogs();
        Click(send);
        EXPECT_FALSE(CommandsOf(Sim).empty());
        EXPECT_EQ(PairsText(DevicePairs()), PairsText(Table));
        EXPECT_FALSE(Window->OutcomeLine()->text().contains(QStringLiteral("only in part")));
        CloseWithEsc();
    });
}

INSTANTIATE_TEST_SUITE_P(ReadPaths, TableReadInPartE2ETest, ::testing::ValuesIn(CutReadCases), CutReadCaseName);

} // namespace ClosedWithNoE2ETestFile
