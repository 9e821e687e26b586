// The language of the frames inside a device's programming window (its identification, linearisation table
// and simulation frames) and of the About and Preferences dialogs, switched through the Language menu while
// they are open. What the window shows of the device, and what the user chose, stays as it was.
#include "LanguageSwitchFixture.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"
#include "drivers/DevGeneric.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "platform/Registry.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "progwindows/aramlasmeresframeU_Lx330.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "service/ui/VMT_OnOff_frameU_V2.h"
#include "service/ui/VMT_frameU.h"
#include "shell/AboutForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeNetworkSettings.h"
#include "shell/ProgramSettingsForms.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"
#include "trends/ui/GenericDeviceWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using LanguageSwitchFramesE2ETest = TLanguageSwitchFixture;

// The captions from left to right, so that value(1) of the result is the second column's. Each
// column has to carry a header item, as its text is read without a check.
QStringList HeaderTexts(const QTableWidget* List)
{
    QStringList texts;
    for (int column = 0; column < List->columnCount(); ++column)
        texts << List->horizontalHeaderItem(column)->text();
    return texts;
}

// The table flattened row by row, a cell without an item giving an empty string. The result
// therefore has rows times columns entries: in a table of three columns, row 1 column 2 is entry 1
// * 3 + 2 = 5. Comparing two such lists finds a changed text as well as a row added, lost or
// moved.
QStringList Cells(const QTableWidget* List)
{
    QStringList cells;
    for (int row = 0; row < List->rowCount(); ++row)
        for (int column = 0; column < List->columnCount(); ++column)
            cells << (List->item(row, column) ? List->item(row, column)->text() : QString());
    return cells;
}

} // namespace

// The frames are reached through the open programming window, so all checks run inside the
// callback given to WithProgrammingWindow. An ASSERT in there leaves only the callback, not the
// test body. The order is: collect the controls, note the values, make choices, then switch to
// German and back and compare.
TEST_F(LanguageSwitchFramesE2ETest, TheProgrammingWindowsFramesFollowTheSwitchAndKeepTheirValues)
{
    // A fatal failure inside a helper returns from that helper alone. The macro carries it on, so
    // that the test does not go on with a main window that failed to start.
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    TNodeListForm* node = DetectTheDevice();
    ASSERT_NE(node, nullptr);
    // The switches change nothing the window would send: it closes without a question.
    WithProgrammingWindow(node, [&](TCustomForm* form) {
        auto* id = form->findChild<TDevIDAndInfo_Frame*>(QStringLiteral("DevIDAndInfo_Frm"));
        auto* vmt = form->findChild<TVMT_Frame*>(QStringLiteral("VMT_Frm"));
        auto* onOff = form->findChild<TVMTOnOffWithRightPanel*>(QStringLiteral("VMTOnOffFrm"));
        auto* sim = form->findChild<TSzimulaciosSettingsFrame*>(QStringLiteral("SzimulaciosSettingsFrm"));
        // The four frames are used without further checks below, so a missing one is recorded as a
        // failure and the callback left before a null pointer is followed.
        if (!id || !vmt || !onOff || !sim) {
            ADD_FAILURE() << "the programming window lacks a frame";
            return;
        }
        // Looks a control up by its object name at any depth of the frame. The qobject_cast around
        // each call also gives null when the name belongs to another kind of control, so the one
        // test for null below covers a missing and a mistyped control alike.
        const auto child = [](QWidget* Frame, const char* Name) {
            return Frame->findChild<QWidget*>(QString::fromLatin1(Name));
        };
        auto* tagCaption = qobject_cast<QLabel*>(child(id, "TagLabel"));
        auto* addressCaption = qobject_cast<QLabel*>(child(id, "JvLabel3"));
        auto* tagRefresh = qobject_cast<QPushButton*>(child(id, "ReadTagAndDescriptorGomb"));
        auto* tagEdit = qobject_cast<QLineEdit*>(child(id, "TagEdit"));
        auto* linearisation = qobject_cast<QComboBox*>(child(onOff, "LinearizalasEnabled_Combobox"));
        auto* linearisationBox = qobject_cast<QGroupBox*>(child(onOff, "LinearizalasGroupBox"));
        auto* simulationBox = qobject_cast<QGroupBox*>(child(sim, "SimulationModeGroupBox"));
        if (!tagCaption || !addressCaption || !tagRefresh || !tagEdit || !linearisation || !linearisationBox
            || !simulationBox) {
            ADD_FAILURE() << "a frame lacks a control";
            return;
        }
        TMyBaseComboBox* mode = sim->SimulationModeComboBox();
        QAction* editItem = vmt->MenuAction(QStringLiteral("EditVMTItem1"));

        // The device's values, and choices made since the window opened.
        const QString tag = id->DevTag();
        // An empty tag would make the later comparisons pass even if a switch had cleared the
        // field.
        EXPECT_FALSE(tag.isEmpty());
        // Taken before the first switch: the table's cells are compared with this copy, while its
        // header is expected to change.
        const QStringList pairs = Cells(vmt->VMT_TableListView());
        // The second entry on purpose: a combo box emptied and filled again with translated
        // entries goes to its first one, and a choice of entry 0 could not show that the choice
        // had been lost.
        onOff->SetLinearizalas_ItemIndex(1);
        // Fixed value mode, the last of the three entries. The lower value field is enabled in it,
        // which is noted below as a state the switch must keep.
        sim->SetSimMode(2);
        EXPECT_EQ(sim->SimMode(), 2);
        const bool valuesEnabled = sim->SimLowerValueSPE()->isEnabled();
        EXPECT_TRUE(valuesEnabled);
        // Each entry is a caption, an equals sign and the number that belongs to it. Only the
        // caption may change with the language: "Off=0" becomes "Aus=0".
        const QStringList englishModes{
            QStringLiteral("Off=0"),
            QStringLiteral("Triangle wave - Simulation between parameter values P86, P87 with cycle time P85=1"),
            QStringLiteral("Fix value (P86)=2")};

        // Run before the first switch and again after the return to English, so the way back is
        // held to exactly the same texts as the start.
        const auto expectEnglish = [&] {
            EXPECT_EQ(tagCaption->text(), QStringLiteral("Tag:"));
            // The window's own caption in place of the designed one.
            EXPECT_EQ(addressCaption->text(), QStringLiteral("HART Device Short Address:"));
            EXPECT_EQ(tagRefresh->text(), QStringLiteral("Refresh"));
            EXPECT_EQ(vmt->ListGroup()->title(), QStringLiteral("VMT list"));
            EXPECT_EQ(HeaderTexts(vmt->VMT_TableListView()).value(1), QStringLiteral("Source"));
            EXPECT_EQ(editItem->text(), QStringLiteral("Edit item"));
            EXPECT_EQ(vmt->VMT_LekerGomb()->text(), QStringLiteral("Get"));
            EXPECT_EQ(vmt->VMT_LekerGomb()->toolTip(), QStringLiteral("Get from device"));
            EXPECT_EQ(onOff->VMT_LekerGomb()->text(), QStringLiteral("Get"));
            EXPECT_EQ(linearisationBox->title(), QStringLiteral("Linearization:"));
            EXPECT_EQ(ItemTexts(linearisation),
                      (QStringList{QStringLiteral("Linearization off"), QStringLiteral("Linearization on")}));
            EXPECT_EQ(simulationBox->title(), QStringLiteral("Simulation mode (P84)"));
            EXPECT_EQ(mode->Items(), englishModes);
        };
        // What the switch must leave alone, in either language.
        const auto expectKept = [&] {
            // The frame's value and the text in its edit field are compared separately, since one
            // could be kept while the other is overwritten.
            EXPECT_EQ(id->DevTag(), tag);
            EXPECT_EQ(tagEdit->text(), tag);
            EXPECT_EQ(Cells(vmt->VMT_TableListView()), pairs);
            EXPECT_EQ(onOff->Linearizalas_ItemIndex(), 1);
            // The mode is asked of the frame and of its combo box. Both have to say 2, so the
            // refilled list and the frame's own answer cannot drift apart unnoticed.
            EXPECT_EQ(sim->SimMode(), 2);
            EXPECT_EQ(mode->ItemIndex(), 2);
            EXPECT_EQ(sim->SimLowerValueSPE()->isEnabled(), valuesEnabled);
        };
        expectEnglish();

        // Chosen from within the callback, while the programming window is still open. The
        // pointers gathered above are used again afterwards, so the switch has to change the texts
        // of the existing controls and not replace the controls.
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        EXPECT_EQ(tagCaption->text(), QStringLiteral("Messstellenbezeichnung (Tag):"));
        EXPECT_EQ(addressCaption->text(), QStringLiteral("HART-Kurzadresse des Geräts:"));
        EXPECT_EQ(tagRefresh->text(), QStringLiteral("Aktualisieren"));
        EXPECT_EQ(vmt->ListGroup()->title(), QStringLiteral("VMT-Liste"));
        EXPECT_EQ(HeaderTexts(vmt->VMT_TableListView()).value(1), QStringLiteral("Quelle"));
        EXPECT_EQ(editItem->text(), QStringLiteral("Eintrag bearbeiten"));
        EXPECT_EQ(vmt->VMT_LekerGomb()->text(), QStringLiteral("Lesen"));
        EXPECT_EQ(vmt->VMT_LekerGomb()->toolTip(), QStringLiteral("Aus dem Gerät lesen"));
        EXPECT_EQ(onOff->VMT_LekerGomb()->text(), QStringLiteral("Lesen"));
        EXPECT_EQ(linearisationBox->title(), QStringLiteral("Linearisierung:"));
        EXPECT_EQ(ItemTexts(linearisation),
                  (QStringList{QStringLiteral("Linearisierung aus"), QStringLiteral("Linearisierung ein")}));
        EXPECT_EQ(simulationBox->title(), QStringLiteral("Simulationsmodus (P84)"));
        // The dash and the wording are the translation's own, but the endings =0, =1 and =2 are
        // those of the English list, in the same order.
        EXPECT_EQ(mode->Items(),
                  (QStringList{QStringLiteral("Aus=0"),
                               QStringLiteral("Dreieckssignal – Simulation zwischen den Parameterwerten P86 und P87 "
                                              "mit der Zykluszeit P85=1"),
                               QStringLiteral("Festwert (P86)=2")}));
        expectKept();

        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        expectEnglish();
        // The second switch is checked for losses too: a value that outlived the change to German
        // could still be lost on the way back.
        expectKept();
    });
}

// These frames are created by the test itself and not found in a device's window, so no device is
// detected here. The same set of checks runs three times, in English, German and English again,
// with only the expected texts exchanged.
TEST_F(LanguageSwitchFramesE2ETest, TheOtherLinearisationFramesFollowTheSwitchAndKeepTheChoice)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    // The TM450's page, its linearisation switched on and the entries for ticked pairs shown.
    auto tm450 = CreateOwned<TVMTList_Frame_TM450>(nullptr);
    // Again the second entry, so that a refilled list falling back to its first entry would be
    // noticed.
    tm450->SetLinearizalas_ItemIndex(1);
    tm450->SetCheckBoxesShown(true);
    // The frames that follow a parameter: one with its notice, one with a notice its window set.
    auto notice = CreateOwned<TVMTOnOff_Frame_V2>(nullptr);
    auto ownNotice = CreateOwned<TVMTOnOff_Frame_V2>(nullptr);
    // A text given from outside belongs to the window that set it. It has no translation to follow
    // and has to read the same after each switch, unlike the frame's built-in notice next to it.
    ownNotice->SetMessageText(QStringLiteral("The window's own notice"));
    // Takes the first label found in the group box, and relies on there being one.
    const auto noticeOf = [](TVMTOnOff_Frame_V2* Frame) {
        return Frame->Top0MsgGroupBox()->findChild<QLabel*>()->text();
    };
    // Read from the frame rather than spelled out. In the first round this compares the notice
    // with itself; its use is in the last round, where the notice has to come back from German to
    // this very text.
    const QString englishNotice = noticeOf(notice.get());
    // The label is searched for on each call, so the caption read is the one the frame has at that
    // moment.
    const auto modeCaption = [&] {
        return notice->findChild<QGroupBox*>(QStringLiteral("CalculationModeGroupBox"))->findChild<QLabel*>()->text();
    };
    // List is expected of two different frames, as both head their list with the same words. The
    // choice, the shown check boxes and the window's own notice are not parameters, because they
    // must not depend on the language.
    const auto expect = [&](const QString& List, const QStringList& Choices, const QString& OnlyChecked,
                            const QString& Mode, const QString& Notice) {
        EXPECT_EQ(tm450->ListGroup()->title(), List);
        EXPECT_EQ(ItemTexts(tm450->LinearizalasEnabled_Combobox()), Choices);
        EXPECT_EQ(tm450->Linearizalas_ItemIndex(), 1);
        EXPECT_EQ(tm450->GetOnlyCheckedItems()->text(), OnlyChecked);
        EXPECT_TRUE(tm450->CheckBoxesShown());
        EXPECT_EQ(notice->ListGroup()->title(), List);
        EXPECT_EQ(modeCaption(), Mode);
        EXPECT_EQ(noticeOf(notice.get()), Notice);
        EXPECT_EQ(noticeOf(ownNotice.get()), QStringLiteral("The window's own notice"));
    };
    const QStringList englishChoices{QStringLiteral("Linearization off"), QStringLiteral("Linearization on")};
    ASSERT_NO_FATAL_FAILURE(expect(QStringLiteral("VMT list"), englishChoices,
                                   QStringLiteral("Get Only Checked VMT items from device..."),
                                   QStringLiteral("Calculation Mode:"), englishNotice));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
    ASSERT_NO_FATAL_FAILURE(
        expect(QStringLiteral("VMT-Liste"),
               QStringList{QStringLiteral("Linearisierung aus"), QStringLiteral("Linearisierung ein")},
               QStringLiteral("Nur angehakte VMT-Einträge aus dem Gerät lesen..."), QStringLiteral("Berechnungsart:"),
               QStringLiteral("Achtung!\r\nDer VMT-Modus ist aktiv, das Gerät ignoriert die Einstellungen der "
                              "Behälterform!")));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
    ASSERT_NO_FATAL_FAILURE(expect(QStringLiteral("VMT list"), englishChoices,
                                   QStringLiteral("Get Only Checked VMT items from device..."),
                                   QStringLiteral("Calculation Mode:"), englishNotice));
}

// The linearisation lists' columns were made for the English captions ("Dim"): in German and Hungarian
// ("Einheit", "Mértékegység") every caption shows whole, in a list made in the language and in one open
// while the language is switched.
TEST_F(LanguageSwitchFramesE2ETest, TheLinearisationListCaptionsShowWholeInEveryLanguage)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    // Compares each column's actual width with the width the header asks for to show its caption.
    // The loop stops before the last column: with four columns it looks at 0, 1 and 2.
    const auto expectWhole = [](const TVMTList_Frame* Frame, const char* When) {
        const QTableWidget* list = Frame->VMT_TableListView();
        const QHeaderView* header = list->horizontalHeader();
        // The last column stretches over the rest of the list.
        for (int column = 0; column + 1 < list->columnCount(); ++column)
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
                << When << ": " << list->horizontalHeaderItem(column)->text().toStdString();
    };
    auto open = CreateOwned<TVMTList_Frame_TM450>(nullptr);
    // Given a size and shown before anything is measured, so the widths compared are those of a
    // list that is laid out on the screen.
    open->resize(700, 400);
    open->show();
    expectWhole(open.get(), "English");

    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
    // Shows first that the new captions have arrived. Without this the width check could pass on
    // the short English ones.
    EXPECT_EQ(HeaderTexts(open->VMT_TableListView()).value(2), QStringLiteral("Einheit"));
    expectWhole(open.get(), "switched to German");
    // Created while German is the language, so its columns get their widths with German captions
    // from the start and not through a switch.
    auto made = CreateOwned<TVMTList_Frame_TM450>(nullptr);
    made->resize(700, 400);
    made->show();
    expectWhole(made.get(), "made in German");

    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Magyar")));
    EXPECT_EQ(HeaderTexts(open->VMT_TableListView()).value(2), QStringLiteral("Mértékegység"));
    expectWhole(open.get(), "switched to Hungarian");
    // This list has never carried English captions; its columns have to fit Hungarian starting
    // from the German widths.
    expectWhole(made.get(), "switched from German to Hungarian");
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
}

// Both dialogs are modal: trigger() does not come back until the dialog is closed. The checks and
// the language switches therefore sit in a callback that is handed to Dialogs before the action is
// triggered.
TEST_F(LanguageSwitchFramesE2ETest, AboutAndPreferencesFollowTheSwitchWhileOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();

    // If the dialog never came, none of the checks in the callback would run and nothing would
    // fail. The flag, tested after the trigger, rules that out.
    bool aboutShown = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        // A form of another kind is answered with cancel and leaves the flag false, so the test
        // fails after the trigger and does not hang in a dialog it does not know.
        auto* about = dynamic_cast<TAboutForm*>(form);
        if (!about)
            return mrCancel;
        aboutShown = true;
        // The version is no text to translate. It is taken from the dialog itself, so this test
        // needs no change when the number does.
        const QString version = about->VersionLabel()->text();
        EXPECT_FALSE(version.isEmpty());
        const auto expect = [&](const QString& Title, const QString& Ok) {
            EXPECT_EQ(about->windowTitle(), Title);
            EXPECT_EQ(about->OkButton()->text(), Ok);
            EXPECT_EQ(about->VersionLabel()->text(), version);
        };
        // EXPECT and not ASSERT in this callback: it returns a dialog result, and the ASSERT
        // macros return without a value, which compiles only in a function returning void.
        EXPECT_NO_FATAL_FAILURE(expect(QStringLiteral("About"), QStringLiteral("Ok")));
        EXPECT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        // The button differs from the English one only in its capital K, and the comparison is
        // case sensitive, so even this small change has to arrive.
        EXPECT_NO_FATAL_FAILURE(expect(QStringLiteral("Über"), QStringLiteral("OK")));
        EXPECT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_NO_FATAL_FAILURE(expect(QStringLiteral("About"), QStringLiteral("Ok")));
        return mrOk;
    });
    Window->Action(QStringLiteral("About"))->trigger();
    EXPECT_TRUE(aboutShown);

    bool preferencesShown = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        auto* settings = dynamic_cast<TProgramSettingsForm*>(form);
        if (!settings)
            return mrCancel;
        preferencesShown = true;
        // The communication port page, with a port chosen.
        QTreeWidgetItem* root = settings->SettingsTree()->topLevelItem(0);
        // The second entry below the root. Its place in the tree and its page's tag are different
        // numbers: child 1 belongs to the page with tag 2.
        QTreeWidgetItem* portPage = root->child(1);
        settings->SettingsTree()->setCurrentItem(portPage);
        const int page = settings->ActivePageTag();
        EXPECT_EQ(page, 2);
        QComboBox* port = settings->PortChoice(0);
        // The last port in the list, whatever ports there are: of three it is index 2. The text is
        // noted after the choice, because the ports' names are not known to the test.
        port->setCurrentIndex(port->count() - 1);
        const QString chosenPort = port->currentText();
        // Collects labels from the page now in front only, so finding the page's caption among
        // them also shows that the right page is still up.
        const auto pageCaption = [&] {
            QStringList captions;
            for (QLabel* label : settings->Pages()->currentWidget()->findChildren<QLabel*>())
                captions << label->text();
            return captions;
        };
        const auto expect = [&](const QString& Title, const QString& Root, const QString& PortPage,
                                const QString& Cancel) {
            EXPECT_EQ(settings->windowTitle(), Title);
            EXPECT_EQ(root->text(0), Root);
            EXPECT_EQ(portPage->text(0), PortPage);
            EXPECT_TRUE(pageCaption().contains(PortPage)) << pageCaption().join('|').toStdString();
            // The button is looked for by its text among all the dialog's buttons; on a failure
            // the texts found are printed.
            QStringList buttons;
            for (QPushButton* button : settings->findChildren<QPushButton*>())
                buttons << button->text();
            EXPECT_TRUE(buttons.contains(Cancel)) << buttons.join('|').toStdString();
            // The page and the choice on it stay.
            EXPECT_EQ(settings->ActivePageTag(), page);
            EXPECT_EQ(port->currentText(), chosenPort);
        };
        const QString english[] = {QStringLiteral("Program settings..."), QStringLiteral("Settings"),
                                   QStringLiteral("Communication Port Settings"), QStringLiteral("Cancel")};
        EXPECT_NO_FATAL_FAILURE(expect(english[0], english[1], english[2], english[3]));
        EXPECT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
        EXPECT_NO_FATAL_FAILURE(expect(QStringLiteral("Programmeinstellungen..."), QStringLiteral("Einstellungen"),
                                       QStringLiteral("Einstellungen der Kommunikationsports"),
                                       QStringLiteral("Abbrechen")));
        EXPECT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
        EXPECT_NO_FATAL_FAILURE(expect(english[0], english[1], english[2], english[3]));
        return mrCancel;
    });
    Window->Action(QStringLiteral("Preferences"))->trigger();
    EXPECT_TRUE(preferencesShown);
}

// The flow measurement methods: the numbered flumes keep their numbers in the new language, and the method
// shown stays chosen without a change being reported.
TEST_F(LanguageSwitchFramesE2ETest, TheFlowMethodsFollowTheSwitchWithTheirNumbers)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    auto frame = CreateOwned<TAramlasMeresFrame>(nullptr);
    QComboBox* methods = frame->AramlasMeresModszerei_Combobox();
    // Set before the counter is connected below, so the test's own choice is not counted as a
    // change.
    frame->SetAramlasMeresModszerei_ItemIndex(20);
    int changes = 0;
    // Refilling the list with its signals let through would be counted here: from 20 to -1 when
    // emptied, to 0 with the first new entry and back to 20, three changes where none is allowed.
    QObject::connect(methods, &QComboBox::currentIndexChanged, methods, [&] { ++changes; });
    const auto expect = [&](const QString& First, const QString& Ninth, const QString& Circular) {
        const QStringList items = ItemTexts(methods);
        // Fatal, since entries 8 and 20 are read next and must exist. It ends only this lambda,
        // which is why the calls are wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(items.size(), 22);
        EXPECT_EQ(items[0], First);
        // The index counts from 0 and the flumes from 1, so entry 8 is P9. First and ninth
        // together show that each name gets its own number.
        EXPECT_EQ(items[8], Ninth);
        EXPECT_EQ(items[20], Circular);
        EXPECT_EQ(frame->AramlasMeresModszerei_ItemIndex(), 20);
        EXPECT_EQ(changes, 0);
    };
    ASSERT_NO_FATAL_FAILURE(expect(QStringLiteral("Parshall flume - P1"), QStringLiteral("Parshall flume - P9"),
                                   QStringLiteral("Circular weir")));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
    ASSERT_NO_FATAL_FAILURE(expect(QStringLiteral("Parshall-Rinne – P1"), QStringLiteral("Parshall-Rinne – P9"),
                                   QStringLiteral("Kreiswehr")));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
    ASSERT_NO_FATAL_FAILURE(expect(QStringLiteral("Parshall flume - P1"), QStringLiteral("Parshall flume - P9"),
                                   QStringLiteral("Circular weir")));
}

// The pictures of the flumes and weirs carry no words: the chosen method's name stands under its picture in the
// language chosen, follows the user's choice through the whole list and a switch of the language, and is gone
// with the picture. No picture keeps a caption band of its own at its bottom.
TEST_F(LanguageSwitchFramesE2ETest, TheFlowMethodsNameStandsUnderItsPictureInTheLanguageChosen)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Window->show();
    auto frame = CreateOwned<TAramlasMeresFrame>(nullptr);
    frame->show();
    QComboBox* methods = frame->AramlasMeresModszerei_Combobox();
    QLabel* picture = frame->PharshallCsatornaKepekImage();
    auto* name = frame->findChild<QLabel*>(QStringLiteral("FlumeNameLabel"));
    ASSERT_NE(name, nullptr);
    frame->SetAramlasMeresModszerei_ItemIndex(20);
    EXPECT_EQ(name->text(), QStringLiteral("Circular weir"));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Deutsch")));
    EXPECT_EQ(name->text(), QStringLiteral("Kreiswehr"));

    // Every method from the first, chosen with the keys as the user goes down the list.
    methods->activateWindow();
    // The keys below go to the combo box only as a user's would, through the focus. Home then
    // takes the choice from entry 20, set above, to entry 0.
    methods->setFocus(Qt::TabFocusReason);
    QTest::keyClick(methods, Qt::Key_Home);
    for (int method = 0; method < TAramlasMeresFrame::MethodCount; ++method) {
        SCOPED_TRACE(method);
        // Entry 0 is reached with Home already; each later one is a single step down from the one
        // before.
        if (method > 0)
            QTest::keyClick(methods, Qt::Key_Down);
        // Fatal, because a key press without effect would put all following rounds one entry off.
        ASSERT_EQ(methods->currentIndex(), method);
        const QImage shown = picture->pixmap().toImage();
        // The last method is a formula without a drawing. Its label has to be empty too, or the
        // name of the method before it would remain; the checks that need a picture are skipped.
        if (method == 21) {
            EXPECT_TRUE(shown.isNull()) << "the general formula has no picture";
            EXPECT_EQ(name->text(), QString());
            continue;
        }
        ASSERT_FALSE(shown.isNull());
        // The language is German since the switch above, so the label is compared with the German
        // entry for every method that has a picture.
        EXPECT_EQ(name->text(), methods->itemText(method));
        // Below the drawing the picture is all background: no caption of its own in one language.
        const QRgb background = shown.pixel(0, 0);
        int inked = 0;
        // The lowest seventh of the picture, rounded down: at a height of 200 that is 28 rows, 172
        // to 199. Each pixel that is not exactly the background colour adds one to the count.
        for (int y = shown.height() - shown.height() / 7; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                inked += shown.pixel(x, y) != background;
        EXPECT_EQ(inked, 0) << "pixels drawn in the bottom band of the picture";
    }
    // Goes upwards only, so the target has to lie at or above the present entry; for one further
    // down no key is pressed and the assertion fails.
    const auto chooseByKeys = [&](int Method) {
        while (methods->currentIndex() > Method)
            QTest::keyClick(methods, Qt::Key_Up);
        ASSERT_EQ(methods->currentIndex(), Method);
    };
    // Comes up from the formula, where picture and name were gone, so this also shows that the
    // name returns. Entry 2 is the third flume, P3.
    ASSERT_NO_FATAL_FAILURE(chooseByKeys(2));
    EXPECT_EQ(name->text(), QStringLiteral("Parshall-Rinne – P3"));
    ASSERT_NO_FATAL_FAILURE(chooseByKeys(1));
    EXPECT_EQ(name->text(), QStringLiteral("Parshall-Rinne – P2")) << "a picture shared by several names";
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Magyar")));
    EXPECT_EQ(name->text(), QStringLiteral("Parshall-csatorna – P2"));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
    EXPECT_EQ(name->text(), QStringLiteral("Parshall flume - P2"));
    // Chosen by the program this time and not by keys: the name has to follow this way of choosing
    // as well.
    frame->SetAramlasMeresModszerei_ItemIndex(15);
    EXPECT_EQ(name->text(), QStringLiteral("Suppressed rectangular or BAZIN weir"));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Magyar")));
    EXPECT_EQ(name->text(), QStringLiteral("Oldalszűkítés nélküli téglalap vagy BAZIN bukó"));
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("English")));
}
