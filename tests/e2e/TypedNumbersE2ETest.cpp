// Numbers the user types, end to end: under the C, German and Hungarian locales a number typed with keys into
// the LN330's "Minimum (P5)" field reaches the simulated device as the user meant it, whichever decimal
// separator was typed and whether thousands were grouped; a text that could be read two ways, or is no
// number, is refused with a message naming the field and nothing is sent. The other kinds of number field
// read their typed text the same way: a field bound to the Y320's parameters, the linearisation pair dialog
// and the threshold point editor (the network settings: RefusedInputE2ETest).
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MySpinEdit.h"
#include "controls/ThresholdSettingsListView.h"
#include "drivers/DevWindowFactory.h"
#include "echo/ThresholdSettingsItems.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "progwindows/EditParameterForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "progwindows/parameters_frameU.h"
#include "progwindows/Y320ConfigFrames.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelY320Device.h"
#include "support/FieldSweep.h"
#include "support/QStringPrinter.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QToolButton>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>

namespace TypedNumbersE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// ---------------------------------------------------------------------------------------------------------
// The LN330's "Minimum (P5)", typed under each locale.

class LN330TypedNumberE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331)); }
};

std::string LocaleName(const ::testing::TestParamInfo<const char*>& Info)
{
    return Info.param;
}

TEST_P(LN330TypedNumberE2ETest, ATypedNumberReachesTheDeviceAsMeantOrIsRefusedNamingTheField)
{
    const TScopedUserLocale locale(QLocale(QString::fromLatin1(GetParam())));
    const QChar decimal = UserFormatSettings().DecimalSeparator;
    WithSims([&] {
        Sim->SetParameterValue(5, 2);
        // A device that takes any distance here, so that what reaches it is all the window's doing.
        Sim->Parameters()[5].Minimum = -1e6;
        Sim->Parameters()[5].Maximum = 1e6;
    });
    // What each text means, whatever the locale: the one reading it allows. Letters stay as typed and the text is
    // refused whole, so nothing is sent.
    struct TRow
    {
        const char* Keys;
        std::optional<double> Sent;
    };
    const TRow rows[] = {
        {"0,75", 0.75}, {"1.234,5", 1234.5}, {"0.75", 0.75}, {"1,234.5", 1234.5}, {"-5", -5}, {"abc", {}},
    };
    InWindow([&] {
        auto* field = Child<TMySpinEdit>("MinimalisMeresiTavolsagSpinEdit");
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(field && send);
        ShowPageOf(field);
        ASSERT_DOUBLE_EQ(field->Value(), 2);
        double onDevice = 2;
        // The value as the field shows it while the user edits it.
        const auto held = [](double Value) { return FloatToStrF(Value, ffFixed, 15, 3, UserFormatSettings()); };
        for (const TRow& row : rows) {
            SCOPED_TRACE(row.Keys);
            Dialogs.Clear();
            TypeInto(field, QString::fromLatin1(row.Keys));
            if (!row.Sent) {
                Dialogs.AnswerMessage(mrOk);
                QTest::keyClick(field, Qt::Key_Return);
                EXPECT_EQ(Dialogs.MessageTexts(),
                          QStringList{QStringLiteral("Minimum (P5): \"%1\" is not a number.").arg(row.Keys)});
                EXPECT_EQ(field->Text(), held(onDevice)) << "the value held shown again";
                EXPECT_EQ(field->selectedText(), held(onDevice)) << "for the correction to be typed over it";
                EXPECT_DOUBLE_EQ(field->Value(), onDevice);
                EXPECT_FALSE(send->isEnabled()) << "nothing to send";
                EXPECT_DOUBLE_EQ(SimValue(5), onDevice);
                continue;
            }
            // Enter takes it; "Send" sends it.
            QTest::keyClick(field, Qt::Key_Return);
            Dialogs.AnswerMessage(mrYes);
            ASSERT_NO_FATAL_FAILURE(Click(send));
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
            EXPECT_DOUBLE_EQ(field->Value(), *row.Sent);
            // Once taken, it shows in the user's own format.
            EXPECT_EQ(field->Text(), held(*row.Sent));
            EXPECT_TRUE(field->Text().contains(decimal));
            EXPECT_DOUBLE_EQ(SimValue(5), *row.Sent);
            onDevice = *row.Sent;
        }

        // A text that reads as two numbers a thousand times apart is refused, naming the field and the decimal
        // separator to type: under C "1,234" (1234 or 1.234), under the others "1.234".
        const QString unclear = decimal == u'.' ? QStringLiteral("1,234") : QStringLiteral("1.234");
        Dialogs.Clear();
        TypeInto(field, unclear);
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("Minimum (P5): \"%1\" can be read as two numbers a thousand times apart. "
                                             "Please type it without thousand separators, with \"%2\" as the decimal "
                                             "separator.")
                                  .arg(unclear, QString(decimal))});
        EXPECT_EQ(field->Text(), held(onDevice)) << "the value held shown again";
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->selectedText(), held(onDevice));
        EXPECT_DOUBLE_EQ(field->Value(), onDevice);
        EXPECT_FALSE(send->isEnabled()) << "nothing to send";

        // Pasted letters reach the field, and are refused when it would take them.
        Dialogs.Clear();
        field->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->Text(), QStringLiteral("abc"));
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Minimum (P5): \"abc\" is not a number.")});
        EXPECT_EQ(field->Text(), held(onDevice));
        EXPECT_DOUBLE_EQ(field->Value(), onDevice);
        EXPECT_DOUBLE_EQ(SimValue(5), onDevice);

        // The correction typed straight over the selected value goes.
        Dialogs.Clear();
        QTest::keyClicks(field, QStringLiteral("3") + decimal + QStringLiteral("5"));
        QTest::keyClick(field, Qt::Key_Return);
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_DOUBLE_EQ(SimValue(5), 3.5);
    });
}

// A number typed without Enter is an edit "Send" takes, as the close takes it: "Send" is enabled for it at once,
// and sends the number read as the close reads it ("40.5" under German is 40.5, which the close took while "Send"
// stayed greyed and a click on it did nothing).
TEST_P(LN330TypedNumberE2ETest, SendIsThereForANumberTypedWithoutEnterAndSendsItAsTheCloseReadsIt)
{
    const TScopedUserLocale locale(QLocale(QString::fromLatin1(GetParam())));
    WithSims([&] {
        Sim->SetParameterValue(5, 2);
        Sim->Parameters()[5].Minimum = -1e6;
        Sim->Parameters()[5].Maximum = 1e6;
    });
    InWindow([&] {
        auto* field = Child<TMySpinEdit>("MinimalisMeresiTavolsagSpinEdit");
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(field && send);
        ShowPageOf(field);
        ASSERT_FALSE(send->isEnabled());
        TypeInto(field, QStringLiteral("40.5"));
        QApplication::processEvents();
        EXPECT_TRUE(field->hasFocus()) << "no Enter, the focus still in the field";
        EXPECT_TRUE(send->isEnabled()) << "the number typed is there to send";
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
        EXPECT_DOUBLE_EQ(SimValue(5), 40.5);
        EXPECT_DOUBLE_EQ(field->Value(), 40.5);
        EXPECT_FALSE(send->isEnabled()) << "all sent";
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, LN330TypedNumberE2ETest, ::testing::Values("C", "de_DE", "hu_HU"), LocaleName);

// A number the parameter's type cannot hold, typed where no limit stops it: the Basic page's "Minimum (P5)" and
// the Advanced parameter list's value dialog for the "Maximum measuring distance" (P4), both single-precision
// floats on the device. Each is refused as too large, naming the field; nothing is stored, nothing shown as
// infinity, nothing sent.
class LN330TooLargeE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331)); }
};

TEST_F(LN330TooLargeE2ETest, ANumberTheParametersTypeCannotHoldIsRefusedAsTooLarge)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    WithSims([&] {
        Sim->SetParameterValue(5, 2);
        Sim->SetParameterValue(4, 8);
    });
    InWindow([&] {
        auto* field = Child<TMySpinEdit>("MinimalisMeresiTavolsagSpinEdit");
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(field && send);
        ShowPageOf(field);
        // Beyond a double, and beyond a single-precision float only.
        for (const char* keys : {"1e400", "1e39"}) {
            SCOPED_TRACE(keys);
            Dialogs.Clear();
            TypeInto(field, QString::fromLatin1(keys));
            Dialogs.AnswerMessage(mrOk);
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(Dialogs.MessageTexts(),
                      QStringList{QStringLiteral("Minimum (P5): \"%1\" is too large a number.").arg(keys)});
            EXPECT_EQ(field->Text(), QStringLiteral("2.000")) << "the value held shown again, never infinity";
            EXPECT_DOUBLE_EQ(field->Value(), 2);
            EXPECT_FLOAT_EQ(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(5)->Value(), 2);
            EXPECT_FALSE(send->isEnabled()) << "nothing to send";
        }
        TypeInto(field, QStringLiteral("2"));
        QTest::keyClick(field, Qt::Key_Return);

        // The Advanced parameter list: the row of P4, Enter, the value typed into the dialog and "Ok".
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        TParameters_Frame* list = Window->Parameters_Frm();
        ASSERT_NE(list, nullptr);
        ShowPageOf(list);
        TParameterItem* p4 = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(4);
        QTreeWidgetItem* row = list->RowOf(p4);
        ASSERT_NE(row, nullptr);
        const QString shown = row->text(1);
        QTreeWidget* view = list->ParameterListView();
        view->clearSelection();
        view->setCurrentItem(row);
        row->setSelected(true);
        QStringList refusals;
        Dialogs.Clear();
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            auto* dialog = dynamic_cast<TParameterEditForm*>(Shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            auto* value = dialog->findChild<TMySpinEdit*>(QStringLiteral("ParameterValueSpinEdit"));
            value->setFocus();
            const QString held = value->Text();
            TypeInto(value, QStringLiteral("1e39"));
            Dialogs.AnswerMessage(mrOk);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ParameterEditBitBtn_OK")),
                              Qt::LeftButton);
            QApplication::processEvents();
            refusals = Dialogs.MessageTexts();
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for the user to correct the value";
            EXPECT_EQ(value->Text(), held) << "the value held shown again";
            return mrCancel;
        });
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_TRUE(refusals[0].endsWith(QStringLiteral(": \"1e39\" is too large a number."))) << refusals[0].toStdString();
        EXPECT_TRUE(refusals[0].contains(QStringLiteral("Maximum measuring distance"))) << "the field is named";
        EXPECT_FLOAT_EQ(p4->Value(), 8);
        EXPECT_EQ(row->text(1), shown);
        EXPECT_FALSE(p4->Checked());
    });
    EXPECT_DOUBLE_EQ(SimValue(5), 2);
    EXPECT_DOUBLE_EQ(SimValue(4), 8);
}

// ---------------------------------------------------------------------------------------------------------
// Texts no field can take, typed into the LN330's whole-number "Simulation cycle time (P85)" (0 to 999 s) and its
// "Level elevation rate (filling speed)" (P26, kept by the device in a single-precision float with three decimals,
// no limit in the program), on the field and on the parameter list's row through the value dialog. Every key
// stays as typed ("1e400" never becomes 1400), the text is refused naming the field, the field then shows the
// value it holds again, selected for the user to type over, and the simulated device holds nothing new: neither
// the simulation started by the refused text's use nor a value cut to what the float keeps.

const char* const TextsNoFieldTakes[] = {"1e400", "12a", "a12", "1,2,3", "--5", "99999999", ""};

class LN330RefusedTextsE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331)); }
};

TEST_F(LN330RefusedTextsE2ETest, ARefusedCycleTimeStartsNoSimulationAndTheFieldShowsTheHeldValue)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    WithSims([&] {
        Sim->SetParameterValue(84, 0);
        Sim->SetParameterValue(85, 60);
    });
    InWindow([&] {
        auto* frame = Window->findChild<TSzimulaciosSettingsFrame*>();
        ASSERT_NE(frame, nullptr);
        auto* cycle = Child<TMySpinEdit>("SimCycleTimeValueSPE");
        auto* on = Child<QPushButton>("SimulationModeOnGomb");
        ASSERT_TRUE(cycle && on);
        // The simulation panel is the super user's.
        Window->SetUserSecurityLevel(51);
        ShowPageOf(cycle);
        ASSERT_TRUE(cycle->isVisible()) << "the simulation panel is shown";
        frame->SetSimMode(1);
        frame->SetSimCycleTime(60);
        ASSERT_TRUE(cycle->isEnabled());
        QStringList texts;
        for (const char* keys : TextsNoFieldTakes)
            texts << QString::fromLatin1(keys);
        texts << QStringLiteral("1000") << QStringLiteral("-1");
        for (const bool byEnter : {true, false}) {
            for (const QString& typed : texts) {
                SCOPED_TRACE((byEnter ? "Enter, then the button: \"" : "straight to the button: \"")
                             + typed.toStdString() + "\"");
                Dialogs.Clear();
                TypeInto(cycle, typed);
                if (typed.isEmpty())
                    QTest::keyClick(cycle, Qt::Key_Delete);
                EXPECT_EQ(cycle->Text(), typed) << "every key stays as typed";
                Dialogs.AnswerMessage(mrOk);
                // Enter, or the simulation started straight with the text typed: the start takes it first, and
                // after its refusal goes no further.
                if (byEnter)
                    QTest::keyClick(cycle, Qt::Key_Return);
                else
                    ASSERT_NO_FATAL_FAILURE(Click(on));
                ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
                EXPECT_TRUE(Dialogs.MessageTexts()[0].startsWith(QStringLiteral("Simulation cycle time (P85): ")))
                    << Dialogs.MessageTexts()[0].toStdString();
                EXPECT_EQ(cycle->Text(), QStringLiteral("60")) << "the value held shown again";
                EXPECT_TRUE(cycle->hasFocus());
                EXPECT_EQ(cycle->selectedText(), QStringLiteral("60")) << "for the correction to be typed over it";
                EXPECT_EQ(frame->SimCycleTime(), 60);
                EXPECT_DOUBLE_EQ(SimValue(84), 0) << "no simulation started";
                EXPECT_DOUBLE_EQ(SimValue(85), 60);
                EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
            }
        }
        // A whole number beyond the 32-bit range says the field's limits.
        Dialogs.Clear();
        TypeInto(cycle, QStringLiteral("1e400"));
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(cycle, Qt::Key_Return);
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("Simulation cycle time (P85): \"1e400\" is too large a number. Value must "
                                             "be between 0 and 999")});
        // A cycle time typed straight over the value shown again starts the simulation with it.
        Dialogs.Clear();
        QTest::keyClicks(cycle, QStringLiteral("120"));
        ASSERT_NO_FATAL_FAILURE(Click(on));
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_DOUBLE_EQ(SimValue(85), 120);
        EXPECT_DOUBLE_EQ(SimValue(84), 1);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QPushButton>("SimulationModeOffGomb")));
    });
}

TEST_F(LN330RefusedTextsE2ETest, AFillingSpeedTheDeviceCannotKeepIsRefusedOnTheFieldAndOnTheListsRow)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    WithSims([&] { Sim->SetParameterValue(26, 2); });
    InWindow([&] {
        auto* speed = Child<TMySpinEdit>("LevelElevationRate_SpinEdit");
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(speed && send);
        ShowPageOf(speed);
        ASSERT_DOUBLE_EQ(speed->Value(), 2);
        QStringList texts;
        for (const char* keys : TextsNoFieldTakes)
            texts << QString::fromLatin1(keys);
        texts << QStringLiteral("1e39") << QStringLiteral("16777217");
        for (const QString& typed : texts) {
            SCOPED_TRACE(typed.toStdString());
            Dialogs.Clear();
            TypeInto(speed, typed);
            if (typed.isEmpty())
                QTest::keyClick(speed, Qt::Key_Delete);
            EXPECT_EQ(speed->Text(), typed) << "every key stays as typed";
            Dialogs.AnswerMessage(mrOk);
            QTest::keyClick(speed, Qt::Key_Return);
            ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
            EXPECT_TRUE(Dialogs.MessageTexts()[0].startsWith(QStringLiteral("Level elevation rate (filling speed): ")))
                << Dialogs.MessageTexts()[0].toStdString();
            EXPECT_EQ(speed->Text(), QStringLiteral("2.000")) << "the value held shown again";
            EXPECT_EQ(speed->selectedText(), QStringLiteral("2.000"));
            EXPECT_DOUBLE_EQ(speed->Value(), 2);
            EXPECT_FALSE(send->isEnabled()) << "nothing to send";
        }
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("Level elevation rate (filling speed): \"16777217\" has more digits than "
                                             "the field can keep: it would be kept as 16777216.000.")});

        // The parameter list's row of P26, Enter, the value typed into the dialog and "Ok".
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        TParameters_Frame* list = Window->Parameters_Frm();
        ASSERT_NE(list, nullptr);
        ShowPageOf(list);
        TParameterItem* p26 = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(26);
        QTreeWidgetItem* row = list->RowOf(p26);
        ASSERT_NE(row, nullptr);
        const QString shown = row->text(1);
        QTreeWidget* view = list->ParameterListView();
        view->clearSelection();
        view->setCurrentItem(row);
        row->setSelected(true);
        QStringList refusals;
        QString held;
        QString afterRefusal;
        Dialogs.Clear();
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            auto* dialog = dynamic_cast<TParameterEditForm*>(Shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            auto* value = dialog->findChild<TMySpinEdit*>(QStringLiteral("ParameterValueSpinEdit"));
            value->setFocus();
            held = value->Text();
            TypeInto(value, QStringLiteral("99999999"));
            Dialogs.AnswerMessage(mrOk);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ParameterEditBitBtn_OK")),
                              Qt::LeftButton);
            QApplication::processEvents();
            refusals = Dialogs.MessageTexts();
            afterRefusal = value->Text();
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for the user to correct the value";
            return mrCancel;
        });
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_TRUE(refusals[0].endsWith(QStringLiteral(": \"99999999\" has more digits than the field can keep: it "
                                                        "would be kept as 100000000.000.")))
            << refusals[0].toStdString();
        EXPECT_TRUE(refusals[0].contains(QStringLiteral("filling speed"))) << "the field is named";
        EXPECT_FALSE(held.isEmpty());
        EXPECT_EQ(afterRefusal, held) << "the dialog's field shows the value held again";
        EXPECT_FLOAT_EQ(p26->Value(), 2);
        EXPECT_EQ(row->text(1), shown);
        EXPECT_FALSE(p26->Checked());
    });
    EXPECT_DOUBLE_EQ(SimValue(26), 2);
}

// ---------------------------------------------------------------------------------------------------------
// The other kinds of number field, each with a comma typed where the user's decimal separator is a full stop.

class Y320TypedNumberE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("y320", 0x000320)); }

    // The Y320's window made by its device object's factory and shown (not modally), its read at show over.
    TQelY320FamilyPrgWForm* OpenY320()
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
        EXPECT_TRUE(factory && factory->CreateProgWindow);
        if (!factory || !factory->CreateProgWindow)
            return nullptr;
        auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(factory->CreateProgWindow(Device()));
        Window = window;
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->UpdateDeviceAllFields();
        window->ClearSettingsChanged();
        window->resize(1000, 720);
        window->Show();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        return window;
    }
    void TearDown() override
    {
        if (Window)
            Free(Window);
        Window = nullptr;
        TFamilyWindowE2ETest::TearDown();
    }
};

} // namespace

TEST_F(Y320TypedNumberE2ETest, AFieldBoundToTheDevicesParameterReadsTheTypedNumberAsMeant)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    WithSims([&] { Sim->SetParameterValue(4, 12.5); });
    TQelY320FamilyPrgWForm* window = OpenY320();
    ASSERT_NE(window, nullptr);
    auto* bound = window->findChild<TMyPHSpinEditForDTM*>(QStringLiteral("MaximumMDistanceSPE"));
    ASSERT_NE(bound, nullptr);
    TMyBaseSpinEdit* field = bound->ValueSpinEdit();
    auto* send = Child<QPushButton>("MentesGomb");
    ASSERT_TRUE(field && send);
    ShowPageOf(field);
    ASSERT_DOUBLE_EQ(field->Value(), 12.5);

    ASSERT_NO_FATAL_FAILURE(TypeInto(field, QStringLiteral("14,75")));
    QTest::keyClick(field, Qt::Key_Return);
    const QString held = field->Text();
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Click(send));
    EXPECT_DOUBLE_EQ(SimValue(4), 14.75) << "the comma was not dropped (1475) nor the digits after it";

    // Two readings: refused, and the parameter keeps what it held, though the field hands on every keystroke
    // ("1,25" was 1.25 on the way).
    Dialogs.Clear();
    ASSERT_NO_FATAL_FAILURE(TypeInto(field, QStringLiteral("1,250")));
    Dialogs.AnswerMessage(mrOk);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_TRUE(Dialogs.MessageTexts()[0].contains(QStringLiteral("\"1,250\" can be read as two numbers")))
        << Dialogs.MessageTexts()[0].toStdString();
    EXPECT_EQ(field->Text(), held) << "the value held shown again";
    EXPECT_EQ(field->selectedText(), held);
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(bound->ParameterItem())->Value(), 14.75);
    EXPECT_DOUBLE_EQ(SimValue(4), 14.75);

    // A number the device's float cannot hold: refused as too large, and the parameter never holds infinity on
    // the way ("1e4" was 10000).
    Dialogs.Clear();
    ASSERT_NO_FATAL_FAILURE(TypeInto(field, QStringLiteral("1e400")));
    EXPECT_TRUE(std::isfinite(static_cast<TFloatParamItem*>(bound->ParameterItem())->Value()));
    Dialogs.AnswerMessage(mrOk);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_TRUE(Dialogs.MessageTexts()[0].endsWith(QStringLiteral("\"1e400\" is too large a number.")))
        << Dialogs.MessageTexts()[0].toStdString();
    EXPECT_EQ(field->Text(), held);
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(bound->ParameterItem())->Value(), 14.75);
    EXPECT_DOUBLE_EQ(SimValue(4), 14.75);

    // More digits than the field shows (three decimals): the device gets the number the field shows, 6.123, never
    // the 6.12345 the user does not see.
    Dialogs.Clear();
    ASSERT_EQ(field->Decimal(), 3);
    ASSERT_NO_FATAL_FAILURE(TypeInto(field, QStringLiteral("6.12345")));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->Text(), QStringLiteral("6.123"));
    EXPECT_DOUBLE_EQ(static_cast<TFloatParamItem*>(bound->ParameterItem())->Value(), 6.123);
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Click(send));
    EXPECT_FLOAT_EQ(float(SimValue(4)), 6.123f);
}

// A whole number typed with the user's thousand separators into a bound field of whole numbers that hands on
// every keystroke (the damping time, 0 to 999 s): the field and the parameter read the text the same way, so the
// number stays after Enter and after leaving the field, under each locale. It lies beyond the device's limit:
// "Send" names it and writes nothing (never the "1" typed on the way); corrected, it goes. (Two groups: one
// alone reads two ways and is refused, as in every field.)
TEST_F(Y320TypedNumberE2ETest, AWholeNumberWithThousandsReadsTheSameInTheFieldAndTheParameter)
{
    for (const char* name : {"C", "de_DE"}) {
        SCOPED_TRACE(name);
        const TScopedUserLocale locale(QLocale(QString::fromLatin1(name)));
        WithSims([&] { Sim->SetParameterValue(20, 10); });
        TQelY320FamilyPrgWForm* window = OpenY320();
        ASSERT_NE(window, nullptr);
        auto* bound = window->findChild<TMyPHSpinEditForDTM*>(QStringLiteral("DampingTimeSPE"));
        ASSERT_NE(bound, nullptr);
        ASSERT_EQ(bound->ParameterItem()->ParameterType(), pvt_Integer);
        TMyBaseSpinEdit* field = bound->ValueSpinEdit();
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(field && send);
        ShowPageOf(field);
        const auto parameter = [&] {
            double value = 0;
            bound->ParameterItem()->ReadValueAsDouble(value);
            return value;
        };
        const QChar thousands = UserFormatSettings().ThousandSeparator;
        const QString typed = QStringLiteral("1") + thousands + QStringLiteral("234") + thousands + QStringLiteral("567");
        Dialogs.Clear();
        ASSERT_NO_FATAL_FAILURE(TypeInto(field, typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(field->Value(), 1234567);
        EXPECT_DOUBLE_EQ(parameter(), 1234567) << "the keystrokes' reading of " << typed.toStdString();
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(field->Value(), 1234567) << "after leaving the field";
        EXPECT_DOUBLE_EQ(parameter(), 1234567);
        EXPECT_TRUE(bound->ValueSpinEdit()->IsValueWrong()) << "shown as not valid";
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("These values lie outside the limits of their parameters and cannot be "
                                             "written into the device. Please correct them:\r\nDamping time (P20): "
                                             "1234567")});
        EXPECT_DOUBLE_EQ(SimValue(20), 10);
        EXPECT_EQ(window->OutcomeLine()->text(), "The settings were not written into the device. Values lie outside "
                                                 "the limits of their parameters.");

        Dialogs.Clear();
        ASSERT_NO_FATAL_FAILURE(TypeInto(field, QStringLiteral("999")));
        QTest::keyClick(field, Qt::Key_Return);
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
        EXPECT_DOUBLE_EQ(SimValue(20), 999);
        Free(Window);
        Window = nullptr;
    }
}

// The Y320's filling speed (P26, a single-precision float of three decimals, no upper limit), bound to the
// parameter and handed on key by key: a number the device's float would keep as another is refused naming the field,
// the parameter gets back the value it held (not the first seven nines it took on the way), and "Send" writes
// nothing new into the device.
TEST_F(Y320TypedNumberE2ETest, AFillingSpeedTheDeviceCannotKeepIsRefusedAndNothingNewIsSent)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    WithSims([&] { Sim->SetParameterValue(26, 2000); });
    TQelY320FamilyPrgWForm* window = OpenY320();
    ASSERT_NE(window, nullptr);
    auto* bound = window->findChild<TMyPHSpinEditForDTM*>(QStringLiteral("LevelElevationRateSPE"));
    ASSERT_NE(bound, nullptr);
    TMyBaseSpinEdit* field = bound->ValueSpinEdit();
    auto* send = Child<QPushButton>("MentesGomb");
    ASSERT_TRUE(field && send);
    ShowPageOf(field);
    const auto parameter = [&] {
        double value = 0;
        bound->ParameterItem()->ReadValueAsDouble(value);
        return value;
    };
    ASSERT_DOUBLE_EQ(parameter(), 2000);
    field->window()->activateWindow();
    field->setFocus();
    QApplication::processEvents();
    const QString held = field->Text();
    for (const char* keys : {"99999999", "1e400", "12a", "--5"}) {
        SCOPED_TRACE(keys);
        Dialogs.Clear();
        ASSERT_NO_FATAL_FAILURE(TypeInto(field, QString::fromLatin1(keys)));
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
        EXPECT_TRUE(Dialogs.MessageTexts()[0].startsWith(QStringLiteral("Level elevation rate (filling speed): ")))
            << Dialogs.MessageTexts()[0].toStdString();
        EXPECT_EQ(field->Text(), held) << "the value held shown again";
        EXPECT_EQ(field->selectedText(), held) << "for the correction to be typed over it";
        EXPECT_DOUBLE_EQ(field->Value(), 2000);
        EXPECT_DOUBLE_EQ(parameter(), 2000) << "nothing of the text stays in the parameter";
    }
    // The user gives up and types the old speed again; whatever the window then sends, the device keeps it.
    Dialogs.Clear();
    ASSERT_NO_FATAL_FAILURE(TypeInto(field, QStringLiteral("2000")));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
    if (send->isEnabled()) {
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
    }
    EXPECT_DOUBLE_EQ(SimValue(26), 2000);
}

// The threshold point editor takes the typed distance as meant; one it cannot read keeps the dialog open.
TEST_F(Y320TypedNumberE2ETest, TheThresholdPointEditorReadsTheTypedDistanceAsMeant)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    TQelY320FamilyPrgWForm* window = OpenY320();
    ASSERT_NE(window, nullptr);
    Child<QPushButton>("RefreshThresholdSettingsGomb")->click();
    ASSERT_TRUE(WaitIdle());
    TThresholdSettingsListView* list = window->MainThresholdSettingsLV();
    ASSERT_TRUE(list->ThresholdSettingsHolder());
    TThresholdSettingsItems* points = list->ThresholdSettingsHolder()->ThresholdSettingsItems();
    ASSERT_GT(points->Count(), 0);
    list->parentWidget()->show();
    ShowPageOf(list);
    const QRect row = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // Between the point and the next one, so that the point can take it.
    const double before = points->GetItem(0)->DistValue();
    const double next = points->Count() > 1 ? points->GetItem(1)->DistValue() : before + 0.5;
    const double typed = std::round((before + next) / 2 * 100) / 100;
    const QString keys = QString::number(typed, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    QString refusal;
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return mrCancel;
        TMySpinEdit* distance = editor->Fields().Distance;
        auto* ok = editor->findChild<QPushButton*>(QStringLiteral("ApplyGomb"));
        // Refused first: the dialog stays and tells which field.
        TypeInto(distance, QStringLiteral("1,2,3"));
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(editor->isVisible());
        refusal = Dialogs.MessageTexts().value(0);
        // Then as the user meant it, with a comma.
        TypeInto(distance, keys);
        QTest::mouseClick(ok, Qt::LeftButton);
        return mrNone;
    });
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(refusal, QStringLiteral("Distance: \"1,2,3\" is not a number."));
    EXPECT_NEAR(points->GetItem(0)->DistValue(), typed, 1e-6) << keys.toStdString();
}

// The linearisation pair dialog takes the typed pair as meant.
TEST_F(Y320TypedNumberE2ETest, ThePairDialogReadsTheTypedPairAsMeant)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    TQelY320FamilyPrgWForm* window = OpenY320();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
    TVMT_Frame* frame = window->VMT_Frm();
    ShowPageOf(frame);
    TVMTHolder* table = frame->VMT_Holders();
    ASSERT_NE(table, nullptr);
    const int count = table->GetTableSize();
    Dialogs.AnswerModal([&](TCustomForm* Shown) {
        auto* dialog = dynamic_cast<TVMTEditForm*>(Shown);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return mrCancel;
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("SourceValueSpinEdit")), QStringLiteral("0,75"));
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("OutputValueSpinEdit")), QStringLiteral("1.234,5"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OkGomb")), Qt::LeftButton);
        return mrNone;
    });
    frame->findChild<QAction*>(QStringLiteral("AddNewVMTItem1"))->trigger();
    ASSERT_EQ(table->GetTableSize(), count + 1);
    EXPECT_FLOAT_EQ(table->GetItem(count)->InputValue(), 0.75F);
    EXPECT_FLOAT_EQ(table->GetItem(count)->OutputValue(), 1234.5F);
}

// ---------------------------------------------------------------------------------------------------------
// The sweep of every number field

namespace {

struct TSweptFamily
{
    const char* Family;
    Cardinal DeviceId;
};

void PrintTo(const TSweptFamily& aFamily, std::ostream* aOut)
{
    *aOut << aFamily.Family;
}

class NumberFieldSweepE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TSweptFamily>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family, GetParam().DeviceId)); }
    std::map<Byte, double> DeviceStore()
    {
        std::map<Byte, double> store;
        WithSims([&] {
            for (const auto& [number, parameter] : Sim->Parameters())
                store[number] = parameter.Value;
        });
        return store;
    }
};

// A field the shared number parser reads: the program's spin edits and spin boxes.
bool ReadByTheSharedParser(const QWidget* aField)
{
    return dynamic_cast<const TMyBaseSpinEdit*>(aField) || dynamic_cast<const TTypedNumberSpinBox<QSpinBox>*>(aField)
           || dynamic_cast<const TTypedNumberSpinBox<QDoubleSpinBox>*>(aField);
}

QString FieldValueText(QWidget* aField)
{
    if (auto* edit = dynamic_cast<TMyBaseSpinEdit*>(aField))
        return QString::number(double(edit->Value()), 'g', 15);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(aField))
        return QString::number(box->value(), 'g', 15);
    if (auto* box = qobject_cast<QSpinBox*>(aField))
        return QString::number(box->value());
    return QString();
}

} // namespace

// Every field of a family's programming window that a user types a number into, in the Basic and the Advanced
// view, is read by the one shared number parser: every spin box of the window is one of the program's, and each
// field shown and enabled refuses "1,234" under C (1234, or 1.234 typed with a comma) naming the field, keeps its
// value, and sends nothing. Before, a field of whole numbers took it as 1234 without a word, where a field of
// decimals refused it.
TEST_P(NumberFieldSweepE2ETest, EveryNumberFieldRefusesATextThatReadsTwoWays)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    const std::map<Byte, double> store = DeviceStore();
    ClearCommandLogs();
    int swept = 0, notShown = 0;
    QStringList sweptNames;
    InWindow([&] {
        for (const bool advanced : {false, true}) {
            SCOPED_TRACE(advanced ? "Advanced" : "Basic");
            if (advanced)
                QTest::mouseClick(Window->ProfileModeSwitchButton(), Qt::LeftButton);
            QApplication::processEvents();
            // A date is picked, not typed as a number.
            for (QAbstractSpinBox* box : Window->findChildren<QAbstractSpinBox*>())
                EXPECT_TRUE(ReadByTheSharedParser(box) || qobject_cast<QDateTimeEdit*>(box) || !box->isEnabled())
                    << box->objectName().toStdString() << " is a spin box the shared parser does not read";
            QList<QWidget*> fields;
            for (QWidget* w : Window->findChildren<QWidget*>())
                if (ReadByTheSharedParser(w))
                    fields << w;
            for (QWidget* field : fields) {
                ShowPageOf(field);
                QApplication::processEvents();
                auto* line = dynamic_cast<QLineEdit*>(field);
                auto* box = qobject_cast<QAbstractSpinBox*>(field);
                const bool readOnly = (line && line->isReadOnly()) || (box && box->isReadOnly());
                if (!field->isVisible() || !field->isEnabled() || readOnly) {
                    ++notShown;
                    continue;
                }
                SCOPED_TRACE(field->objectName().toStdString());
                const QString before = FieldValueText(field);
                Dialogs.Clear();
                Dialogs.AnswerMessage(mrOk);
                TypeInto(field, QStringLiteral("1,234"));
                QTest::keyClick(field, Qt::Key_Return);
                QApplication::processEvents();
                ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
                EXPECT_TRUE(Dialogs.MessageTexts()[0].contains(
                    QStringLiteral("\"1,234\" can be read as two numbers a thousand times apart.")))
                    << Dialogs.MessageTexts()[0].toStdString();
                EXPECT_FALSE(Dialogs.MessageTexts()[0].startsWith(QStringLiteral("\"")))
                    << "the field is named: " << Dialogs.MessageTexts()[0].toStdString();
                EXPECT_EQ(FieldValueText(field), before) << "the field keeps its value";
                ++swept;
                if (!sweptNames.contains(field->objectName()))
                    sweptNames << field->objectName();
            }
        }
        EXPECT_TRUE(WaitIdle());
    });
    // Nothing written: no write command went out, and the settings (the parameters below the measured and
    // counted values the device keeps itself) are as they were.
    for (Word command : CommandsOf(Sim))
        EXPECT_TRUE(command != 130 && command != 132 && command != 145) << "command " << command << " was sent";
    const std::map<Byte, double> after = DeviceStore();
    for (const auto& [number, value] : store)
        if (number < 60)
            EXPECT_EQ(after.at(number), value) << "P" << int(number) << " changed";
    EXPECT_GT(swept, 0);
    std::cout << "Number fields of the " << GetParam().Family << " window: " << swept << " typed into ("
              << sweptNames.size() << " fields), " << notShown << " not shown or not editable" << std::endl;
}

// Every field of a family's programming window that shows decimals holds the number it shows: after a number
// typed with one digit more than the field shows and Enter, what the window writes (the bound parameter, or the
// field's value) is the number the field shows, in the Basic and the Advanced view. Before, a field bound to the
// second parameter model showed 6.123 and wrote the 6.12345 typed.
TEST_P(NumberFieldSweepE2ETest, EveryDecimalFieldHoldsTheNumberItShows)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    int swept = 0;
    QStringList notTaken;
    InWindow([&] {
        for (const bool advanced : {false, true}) {
            SCOPED_TRACE(advanced ? "Advanced" : "Basic");
            if (advanced)
                QTest::mouseClick(Window->ProfileModeSwitchButton(), Qt::LeftButton);
            QApplication::processEvents();
            QList<QWidget*> fields;
            for (QWidget* w : Window->findChildren<QWidget*>())
                if (ReadByTheSharedParser(w))
                    fields << w;
            for (QWidget* w : fields) {
                ShowPageOf(w);
                QApplication::processEvents();
                auto* edit = dynamic_cast<TMyBaseSpinEdit*>(w);
                auto* box = qobject_cast<QDoubleSpinBox*>(w);
                const bool readOnly = (edit && edit->isReadOnly()) || (box && box->isReadOnly());
                const int decimals = edit ? (edit->ValueType() == vtFloat ? edit->Decimal() : 0)
                                          : (box ? box->decimals() : 0);
                if (!w->isVisible() || !w->isEnabled() || readOnly || decimals <= 0)
                    continue;
                SCOPED_TRACE(w->objectName().toStdString());
                FieldSweep::TField field;
                field.Widget = w;
                const double step = std::pow(10.0, -decimals);
                const double current = FieldSweep::NumberShown(field);
                bool taken = false;
                // One step below where the value stands at its upper limit.
                for (const double number : {current, current - step, current + step}) {
                    if (FieldSweep::BeyondItsLimits(field, number))
                        continue;
                    Dialogs.Clear();
                    Dialogs.AnswerMessage(mrOk);
                    TypeInto(w, FieldSweep::NumberKeys(number, decimals) + QLatin1Char('4'));
                    QTest::keyClick(w, Qt::Key_Return);
                    QApplication::processEvents();
                    if (!Dialogs.MessageTexts().isEmpty())
                        continue;
                    const double shown = FieldSweep::NumberShown(field);
                    double held = 0;
                    if (const TBaseParamItem* item = FieldSweep::BoundItemOf(w))
                        item->ReadValueAsDouble(held);
                    else
                        held = edit ? double(edit->Value()) : box->value();
                    EXPECT_NEAR(held, shown, 1e-6 * std::max(1.0, std::abs(shown)))
                        << "typed " << (FieldSweep::NumberKeys(number, decimals) + QLatin1Char('4')).toStdString();
                    taken = true;
                    break;
                }
                ++swept;
                if (!taken)
                    notTaken << w->objectName();
            }
        }
        // The edits stay unsent: the window closes without them.
        Dialogs.AnswerOthersWith(
            {[](const TMessageDlgRequest& Request) { return Request.Buttons.Contains(mbNo) ? mrNo : mrOk; }, {}, {}});
    });
    EXPECT_GT(swept, 0);
    std::cout << "Decimal fields of the " << GetParam().Family << " window: " << swept << " typed into, "
              << notTaken.size() << " taking no nearby number (" << notTaken.join(' ').toStdString() << ")"
              << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Families, NumberFieldSweepE2ETest,
                         ::testing::Values(TSweptFamily{"ln330", 0x000331}, TSweptFamily{"lp330", 0x000332},
                                           TSweptFamily{"y310", 0x000310}, TSweptFamily{"y320", 0x000320},
                                           TSweptFamily{"yk320", 0x000321}),
                         [](const ::testing::TestParamInfo<TSweptFamily>& aInfo) {
                             return std::string(aInfo.param.Family);
                         });

} // namespace TypedNumbersE2ETestFile
