// A programming window closed with edits the user does not send, against the simulated device of each family: a new
// value typed, chosen or ticked with key events into every field of every page in both views, then Esc and "No" to
// the question. The edits are dropped: nothing reaches the device from the closing on; the device's parameter list,
// which every view of the device shows from, holds the device's values again, with no edit marked, so the
// parameter editor the device list saves and loads settings files with shows them; and the window opened again shows
// on every page in both views what it showed at its first opening, with nothing to send, and closes without a
// question. The generic windows of a HART 5 and a HART 7 device keep their edits in their fields alone: they stand
// here so that a later change that keeps an edit beyond the window fails too.
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "support/FieldSweep.h"
#include "support/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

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
};

const QString CloseQuestion =
    QStringLiteral("The settings changed!\r\nDownload the new settings (parameters) into the device?");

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

class ClosedWithNoE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDevicePrgWindow();
        Sim = AddDevice(QString::fromLatin1(GetParam().Name), 1, GetParam().DeviceId);
        ASSERT_NE(Sim, nullptr);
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
    bool Generic() const { return QLatin1String(GetParam().Name).startsWith(QLatin1String("hart")); }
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

    TSimHartDevice* Sim = nullptr;
    QPointer<TCustomForm> Form_;
    THARTGenericPrgWForm* Window = nullptr;
    TSweepDialogs Dialogs;
    bool Closed = false;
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
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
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

} // namespace ClosedWithNoE2ETestFile
