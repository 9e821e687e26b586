#include "controls/MySpinEdit.h"
#include "platform/Application.h"
#include "platform/ui/Forms.h"

#include "platform_ui/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>

namespace {

class TBeepingSpinEdit : public TMySpinEdit
{
public:
    using TMySpinEdit::TMySpinEdit;
    int Beeps = 0;

protected:
    void ErrorBeep() override
    {
        if (BeepOnError())
            ++Beeps;
    }
};

TFormatSettings CommaDecimals()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    return fs;
}

struct MySpinEditTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(300, 200);
        edit = Create<TBeepingSpinEdit>(form.get(), form.get());
        edit->SetFormatSettings(TFormatSettings::Invariant());
        edit->setGeometry(10, 10, 120, 26);
        other = new QLineEdit(form.get());
        other->setGeometry(10, 60, 100, 24);
        okButton = new QPushButton(QStringLiteral("OK"), form.get());
        okButton->setGeometry(10, 100, 60, 24);
        cancelButton = new QPushButton(QStringLiteral("Cancel"), form.get());
        cancelButton->setGeometry(80, 100, 60, 24);
        form->SetDefaultButton(okButton);
        form->SetCancelButton(cancelButton);
        edit->OnChange = [this](TObject*) { log << QStringLiteral("change %1").arg(edit->Text()); };
        edit->OnTopClick = [this](TObject*) { log << QStringLiteral("top"); };
        edit->OnBottomClick = [this](TObject*) { log << QStringLiteral("bottom"); };
        edit->OnExit = [this](TObject*) { log << QStringLiteral("exit"); };
        form->Show();
        form->activateWindow();
        QApplication::processEvents();
        Focus(edit);
        log.clear();
    }

    void Focus(QWidget* W)
    {
        W->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Replaces the whole text by typing, as a user does: Ctrl+A, then the keys.
    void Type(const QString& Keys)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, Keys);
    }

    void Wheel(int Delta)
    {
        const QPointF pos(5, 5);
        QWheelEvent wheel(pos, edit->mapToGlobal(pos), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &wheel);
    }

    TOwnedPtr<TForm> form;
    TBeepingSpinEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QStringList log;
};

} // namespace

TEST_F(MySpinEditTest, WithoutLimitsEveryValueIsTakenAndKeysWheelAndButtonsStepByTheIncrement)
{
    EXPECT_EQ(edit->Text(), QStringLiteral("0"));
    edit->SetValue(-1234567);
    EXPECT_EQ(edit->Value(), -1234567);
    EXPECT_EQ(edit->AsInteger(), -1234567);
    edit->SetValue(5);
    log.clear();

    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    Wheel(120);
    Wheel(-120);
    Wheel(-120);
    EXPECT_EQ(edit->Value(), 5);
    EXPECT_EQ(log, (QStringList{"change 6", "top", "change 7", "top", "change 6", "bottom", "change 7", "top",
                                "change 6", "bottom", "change 5", "bottom"}));

    edit->SetIncrement(10);
    QTest::mouseClick(edit->Button(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(edit->Value(), 15) << "the upper half of the button";
    QTest::mouseClick(edit->Button(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(edit->Button()->width() - 2, edit->Button()->height() - 2));
    EXPECT_EQ(edit->Value(), 5);

    // Letters stay as typed, so that the rest never becomes another number, and the text is refused whole.
    TScriptedDialogs dialogs;
    log.clear();
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, QStringLiteral("xE"));
    EXPECT_EQ(edit->Text(), QStringLiteral("5xE"));
    EXPECT_EQ(edit->Beeps, 0);
    dialogs.AnswerMessage(mrOk);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"\"5xE\" is not a number."});
    EXPECT_EQ(edit->Text(), QStringLiteral("5")) << "the value held shown again";
    EXPECT_EQ(edit->selectedText(), QStringLiteral("5")) << "for the correction to be typed over it";
    EXPECT_FALSE(edit->TypedValuePending());
    EXPECT_NE(edit->palette().color(QPalette::Text), QColor(Qt::red)) << "a value within the limits: no mark";
    EXPECT_EQ(edit->Value(), 5);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MySpinEditTest, LimitsSwitchTheirChecksAndHoldStepsAndValuesSetByCode)
{
    edit->SetMinValue(1);
    edit->SetMaxValue(255);
    EXPECT_TRUE(edit->CheckMinValue());
    EXPECT_TRUE(edit->CheckMaxValue());
    EXPECT_EQ(edit->Text(), QStringLiteral("1")) << "the value follows the new limit";

    log.clear();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->Value(), 1);
    EXPECT_EQ(log, (QStringList{"bottom"})) << "no change, but the step is reported";

    // Only a maximum: both checks on, so 0 is the floor.
    TMySpinEdit* timeout = Create<TMySpinEdit>(form.get(), form.get());
    timeout->SetMaxValue(5000);
    EXPECT_TRUE(timeout->CheckMinValue());
    EXPECT_TRUE(timeout->CheckMaxValue());
    // A value set by code is shown as it is, marked beyond the limits; a step from it lands within them.
    timeout->SetValue(-5);
    EXPECT_EQ(timeout->Value(), -5);
    EXPECT_TRUE(timeout->ShowsValueBeyondLimits());
    timeout->SetValue(6000);
    EXPECT_EQ(timeout->Value(), 6000);
    QTest::keyClick(timeout, Qt::Key_Down);
    EXPECT_EQ(timeout->Value(), 5000);
    EXPECT_FALSE(timeout->ShowsValueBeyondLimits());
    timeout->SetCheckMaxValue(false);
    EXPECT_TRUE(timeout->CheckMaxValue()) << "a non-zero maximum keeps its check";

    // Back to no limits: no checks.
    timeout->SetMaxValue(0);
    EXPECT_FALSE(timeout->CheckMinValue());
    EXPECT_FALSE(timeout->CheckMaxValue());
    timeout->SetValue(-5);
    EXPECT_EQ(timeout->Value(), -5);
    timeout->SetCheckMinValue(true);
    EXPECT_EQ(timeout->Value(), -5) << "a limit set later does not cut a value set by code";
    EXPECT_TRUE(timeout->ShowsValueBeyondLimits()) << "a check on a zero limit marks it";
}

// The threshold of a level transmitter, 50 to 25000 mV: what the user types over the old value stays as
// typed (never cut key by key, so 1000 typed over 900 is 1000, not 25000), is the value only once taken, and
// a number beyond the limits is refused with the limits, whatever the check options say.
TEST_F(MySpinEditTest, TypedNumbersStayAsTypedAndAreTakenOrRefusedOnEnterAndOnLeaving)
{
    TScriptedDialogs dialogs;
    edit->SetMinValue(50);
    edit->SetMaxValue(25000);
    edit->SetValue(900);
    log.clear();

    struct Case
    {
        const char* Name;
        TMyCheckOptions Options;
        const char* Keys;
        bool ByEnter;
        bool Taken;
    } cases[] = {
        {"over the old value, Enter", AllMyCheckOptions, "1000", true, true},
        {"over the old value, leaving", AllMyCheckOptions, "1200", false, true},
        {"beyond the maximum, Enter", AllMyCheckOptions, "30000", true, false},
        {"beyond the maximum, leaving", AllMyCheckOptions, "30000", false, false},
        {"below the minimum, leaving", AllMyCheckOptions, "7", false, false},
        {"beyond, cropping asked for", coCheckOnExit | coCropBeyondLimit, "26000", false, false},
        {"beyond, no check options", 0, "99999", true, false},
        {"at the maximum", AllMyCheckOptions, "25000", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        edit->SetCheckOptions(c.Options);
        Focus(edit);
        const Extended before = edit->Value();
        const QString shown = edit->Text();
        log.clear();
        dialogs.Clear();
        Type(QString::fromLatin1(c.Keys));
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.Keys)) << "shown as typed";
        EXPECT_EQ(edit->Value(), c.Taken ? QString::fromLatin1(c.Keys).toInt() : before)
            << "never a number beyond the limits";
        EXPECT_TRUE(log.isEmpty()) << "reported only once taken: " << log.join('|').toStdString();
        if (!c.Taken)
            dialogs.AnswerMessage(mrOk);
        if (c.ByEnter)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            Focus(other);
        QApplication::processEvents();
        if (c.Taken) {
            EXPECT_TRUE(dialogs.MessageTexts().isEmpty());
            EXPECT_EQ(edit->Value(), QString::fromLatin1(c.Keys).toInt());
            EXPECT_EQ(log.first(), QStringLiteral("change %1").arg(QString::fromLatin1(c.Keys)));
        } else {
            EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Value must be between 50 and 25000"});
            EXPECT_EQ(edit->Text(), shown) << "never cut to the limits: the value held shown again";
            EXPECT_EQ(edit->Value(), before);
            EXPECT_TRUE(edit->hasFocus()) << "the user corrects it in the field";
            EXPECT_EQ(edit->selectedText(), shown);
            EXPECT_FALSE(log.contains(QStringLiteral("exit")));
            EXPECT_FALSE(log.join('|').contains(QStringLiteral("change")));
            // Asked for the value before it is used, the field holds what it shows: nothing to refuse.
            EXPECT_TRUE(edit->CheckTypedValue());
            EXPECT_EQ(dialogs.MessageTexts().size(), 1);
            EXPECT_EQ(edit->Value(), before);
            // The correction typed straight over the selected value is taken.
            QTest::keyClicks(edit, QStringLiteral("60"));
            EXPECT_TRUE(edit->CheckTypedValue());
            EXPECT_EQ(edit->Value(), 60);
        }
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    }

    // A step goes on from the number typed, within the limits.
    edit->SetCheckOptions(AllMyCheckOptions);
    Focus(edit);
    Type(QStringLiteral("24999"));
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Value(), 25000);
    EXPECT_FALSE(edit->TypedValuePending());
}

// A value set by code while the user types (a device's answer coming in) leaves the typed text where it stands: the
// value becomes the one held behind it, which a refusal shows again, and the text taken is measured against it.
TEST_F(MySpinEditTest, AValueSetWhileTheUserTypesIsHeldBehindTheTypedText)
{
    TScriptedDialogs dialogs;
    edit->SetMinValue(50);
    edit->SetMaxValue(25000);
    struct Case
    {
        const char* Name;
        const char* Keys;
        bool Refused;
        // What the field reports when the text is taken ("" for nothing) and shows then.
        const char* Reported;
        const char* Shown;
    } cases[] = {
        {"another number, taken", "1200", false, "change 1200", "1200"},
        {"the number set, taken", "700", false, "", "700"},
        {"refused: the number set shows", "30000", true, "", "700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        edit->SetValue(900);
        Focus(edit);
        dialogs.Clear();
        Type(QString::fromLatin1(c.Keys));
        log.clear();
        edit->SetValue(700);
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.Keys)) << "the typed text stays";
        EXPECT_TRUE(edit->TypedValuePending());
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->cursorPosition(), int(qstrlen(c.Keys))) << "the caret stays where typing stood";
        EXPECT_TRUE(log.isEmpty()) << log.join('|').toStdString();
        if (c.Refused)
            dialogs.AnswerMessage(mrOk);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(log.join('|'), QString::fromLatin1(c.Reported));
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.Shown));
        EXPECT_EQ(dialogs.MessageTexts().size(), c.Refused ? 1 : 0);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    }
    // Nothing typed: the value set shows, as always.
    Focus(other);
    edit->SetValue(800);
    EXPECT_EQ(edit->Text(), QStringLiteral("800"));
}

TEST_F(MySpinEditTest, FloatFieldsTakeEitherSeparatorAsTypedAndShowTheirOwnOnceTaken)
{
    edit->SetFormatSettings(CommaDecimals());
    edit->SetValueType(vtFloat);
    edit->SetDecimal(3);
    edit->SetValue(2.5);
    EXPECT_EQ(edit->Text(), QStringLiteral("2,500"));

    // Typed as it is typed: neither separator is dropped or turned into the other while the number is typed.
    Type(QStringLiteral("7"));
    EXPECT_EQ(edit->Text(), QStringLiteral("7"));
    QTest::keyClicks(edit, QStringLiteral(".25"));
    EXPECT_EQ(edit->Text(), QStringLiteral("7.25"));
    EXPECT_DOUBLE_EQ(double(edit->TextValue()), 7.25);
    EXPECT_EQ(edit->Beeps, 0);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->Text(), QStringLiteral("7,250")) << "taken, in the field's own form";

    // A second decimal separator is typed as any other key, and the text refused whole: never another number.
    {
        TScriptedDialogs dialogs;
        edit->setCursorPosition(1);
        QTest::keyClicks(edit, QStringLiteral(","));
        EXPECT_EQ(edit->Text(), QStringLiteral("7,,250"));
        dialogs.AnswerMessage(mrOk);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{"\"7,,250\" is not a number."});
        EXPECT_EQ(edit->Text(), QStringLiteral("7,250")) << "the value held shown again";
        EXPECT_DOUBLE_EQ(double(edit->Value()), 7.25);
        Type(QStringLiteral("7,25"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->Text(), QStringLiteral("7,250"));
    }

    // The caret jumps over the separator instead of deleting it.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), QStringLiteral("7,250"));
    EXPECT_EQ(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral("7,250"));
    EXPECT_EQ(edit->cursorPosition(), 1);

    // Groups of thousands before the decimals, in either convention.
    for (const char* keys : {"1.234,5", "1,234.5"}) {
        Type(QString::fromLatin1(keys));
        EXPECT_EQ(edit->Text(), QString::fromLatin1(keys));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->Text(), QStringLiteral("1234,500")) << keys;
    }
}

// A typed text that is no number, or reads as two numbers a thousand times apart, is refused when the field
// would take it, with the field's caption and the text; the field keeps its value and shows it again.
TEST_F(MySpinEditTest, ATextThatIsNoNumberOrReadsTwoWaysIsRefusedNamingTheField)
{
    TScriptedDialogs dialogs;
    auto* caption = new QLabel(QStringLiteral("&Distance:"), form.get());
    caption->setBuddy(edit);
    edit->SetValueType(vtFloat);
    edit->SetDecimal(3);
    edit->SetValue(2.5);
    log.clear();
    struct TCase
    {
        const char* Keys;
        const char* Message;
    };
    const TCase cases[] = {
        {"1,234", "Distance: \"1,234\" can be read as two numbers a thousand times apart. Please type it without "
                  "thousand separators, with \".\" as the decimal separator."},
        {"1,2,3", "Distance: \"1,2,3\" is not a number."},
        {"-", "Distance: \"-\" is not a number."},
        {"", "Distance: Please type a number."},
        {"12a", "Distance: \"12a\" is not a number."},
        {"a12", "Distance: \"a12\" is not a number."},
        {"--5", "Distance: \"--5\" is not a number."},
        {"99999999", "Distance: \"99999999\" has more digits than the field can keep: it would be kept as "
                     "100000000.000."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Keys);
        dialogs.Clear();
        Type(QString::fromLatin1(c.Keys));
        if (!*c.Keys)
            QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_DOUBLE_EQ(double(edit->Value()), 2.5) << "never another number";
        dialogs.AnswerMessage(mrOk);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{QString::fromLatin1(c.Message)});
        EXPECT_EQ(edit->Text(), QStringLiteral("2.500")) << "the value held shown again";
        EXPECT_FALSE(edit->TypedValuePending());
        EXPECT_DOUBLE_EQ(double(edit->Value()), 2.5);
        EXPECT_TRUE(log.isEmpty()) << log.join('|').toStdString();
    }
    // A whole-number field refuses a fraction rather than taking its digits.
    edit->SetValueType(vtInteger);
    edit->SetValue(7);
    dialogs.Clear();
    Type(QStringLiteral("0,75"));
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(edit->CheckTypedValue());
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Distance: \"0,75\" is not a whole number."});
    EXPECT_EQ(edit->Text(), QStringLiteral("7"));
    EXPECT_EQ(edit->Value(), 7);
    // An exponent is no key to drop: "1e400" is refused whole as beyond the whole numbers, never taken as 1400.
    dialogs.Clear();
    Type(QStringLiteral("1e400"));
    EXPECT_EQ(edit->Text(), QStringLiteral("1e400"));
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(edit->CheckTypedValue());
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Distance: \"1e400\" is too large a number. Value must be between "
                                                  "-2147483648 and 2147483647"});
    EXPECT_EQ(edit->Text(), QStringLiteral("7"));
    EXPECT_EQ(edit->Value(), 7);
    // A whole number reads two ways as a fraction does: under "." decimals "1,234" may be 1234 or a mistyped
    // 1.234, and is refused rather than taken a thousand times larger; groups that cannot be decimals group.
    dialogs.Clear();
    Type(QStringLiteral("1,234"));
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(edit->CheckTypedValue());
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Distance: \"1,234\" can be read as two numbers a thousand times "
                                                  "apart. Please type it without thousand separators, with \".\" as "
                                                  "the decimal separator."});
    EXPECT_EQ(edit->Value(), 7);
    Type(QStringLiteral("1,234,567"));
    EXPECT_TRUE(edit->CheckTypedValue());
    EXPECT_EQ(edit->Value(), 1234567);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(MySpinEditTest, HexadecimalValuesAndTypeSwitches)
{
    edit->SetValueType(vtHex);
    edit->SetValue(255);
    EXPECT_EQ(edit->Text(), QStringLiteral("FF"));
    edit->SetValue(-1);
    EXPECT_EQ(edit->Text(), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(edit->Value(), -1) << "a negative value reads back";
    Type(QStringLiteral("1a"));
    EXPECT_EQ(edit->TextValue(), 26);
    // A letter beyond the hexadecimal digits stays as typed, and the text is refused whole.
    QTest::keyClicks(edit, QStringLiteral("g"));
    EXPECT_EQ(edit->Text(), QStringLiteral("1ag"));
    EXPECT_EQ(edit->Beeps, 0);
    {
        TScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(edit->CheckTypedValue());
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{"\"1ag\" is not a number."});
        EXPECT_EQ(edit->Value(), -1);
    }

    struct Case
    {
        const char* name;
        TValueType from;
        Extended increment;
        QString text;
        TValueType to;
        Extended value;
        Extended newIncrement;
    } cases[] = {
        {"digits keep their text", vtInteger, 1, QStringLiteral("255"), vtHex, 0x255, 1},
        {"a float increment rounds", vtFloat, 0.4, QStringLiteral("1.00"), vtHex, 0, 1},
        {"halves round to even", vtFloat, 2.5, QStringLiteral("3.00"), vtInteger, 0, 2},
        {"float text is no integer", vtFloat, 0.5, QStringLiteral("2.50"), vtInteger, 0, 1},
    };
    for (const Case& c : cases) {
        TMySpinEdit* field = Create<TMySpinEdit>(form.get(), form.get());
        field->SetFormatSettings(TFormatSettings::Invariant());
        field->SetValueType(c.from);
        field->SetIncrement(c.increment);
        field->SetText(c.text);
        field->SetValueType(c.to);
        EXPECT_EQ(field->Value(), c.value) << c.name;
        EXPECT_EQ(field->Increment(), c.newIncrement) << c.name;
        Free(field);
    }
}

TEST_F(MySpinEditTest, DisplayFormatShowsWhileUnfocusedAndPlainDigitsWhileEditing)
{
    edit->SetValueType(vtFloat);
    edit->SetDecimal(2);
    edit->SetDisplayFormat(QStringLiteral("0.00 \"mm\""));
    Focus(other);
    edit->SetValue(2.5);
    EXPECT_EQ(edit->Text(), QStringLiteral("2.50 mm"));
    EXPECT_DOUBLE_EQ(double(edit->Value()), 2.5) << "the unit is dropped when the text is read";

    Focus(edit);
    EXPECT_EQ(edit->Text(), QStringLiteral("2.50"));
    Focus(other);
    EXPECT_EQ(edit->Text(), QStringLiteral("2.50 mm"));

    // Without the check on leaving, the editing text stays until the value is written again.
    edit->SetCheckOptions(coCheckOnChange);
    Focus(edit);
    Focus(other);
    EXPECT_EQ(edit->Text(), QStringLiteral("2.50"));
    edit->SetValue(3);
    EXPECT_EQ(edit->Text(), QStringLiteral("3.00 mm"));
}

TEST_F(MySpinEditTest, ThousandSeparatorsShowOnceTakenAndTheFieldReadsItsOwn)
{
    edit->SetThousands(true);
    edit->SetValue(1234567);
    EXPECT_EQ(edit->Text(), QStringLiteral("1,234,567"));

    Type(QStringLiteral("123456"));
    EXPECT_EQ(edit->Text(), QStringLiteral("123456")) << "as typed";
    QTest::keyClicks(edit, QStringLiteral("7"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->Text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(edit->Value(), 1234567);

    // The first digit and its separator deleted: the rest is still grouped as the field groups.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), QStringLiteral("234,567"));
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_TRUE(edit->CheckTypedValue());
    EXPECT_EQ(edit->Value(), 234567) << "its own separator groups thousands";
}

TEST_F(MySpinEditTest, ALoneMinusStaysAsTypedUntilTheNumberFollows)
{
    Type(QStringLiteral("-"));
    EXPECT_EQ(edit->Text(), QStringLiteral("-"));
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(edit->Value(), 0);
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->Value(), -5);
}

TEST_F(MySpinEditTest, ReadOnlyAndDisabledEditorOnlyBeep)
{
    edit->SetValue(5);
    edit->SetReadOnly(true);
    QTest::keyClick(edit, Qt::Key_Up);
    edit->StepDown();
    Wheel(120);
    EXPECT_EQ(edit->Value(), 5);
    EXPECT_EQ(edit->Beeps, 3);

    // Typing switched off: characters and Backspace are refused, the arrows still step.
    edit->SetReadOnly(false);
    edit->SetEditorEnabled(false);
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, QStringLiteral("7"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral("5"));
    EXPECT_EQ(edit->Beeps, 5);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Value(), 6);
}

TEST_F(MySpinEditTest, EnterAndEscapeReachTheFormsButtonsOnce)
{
    int ok = 0;
    int cancel = 0;
    QObject::connect(okButton, &QPushButton::clicked, [&] { ++ok; });
    QObject::connect(cancelButton, &QPushButton::clicked, [&] { ++cancel; });
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(MySpinEditTest, ButtonsSitAtTheRightEdgeOverTheClientArea)
{
    const auto frameWidth = [&] {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        return option.lineWidth;
    };
    const int w = edit->width();
    const int h = edit->height();
    const int f = frameWidth();
    const int client = h - 2 * f;
    const int b = edit->DefaultButtonWidth();
    EXPECT_LE(b, 15);

    // Diagonal: a square over the client height.
    ASSERT_NE(edit->Button(), nullptr);
    EXPECT_EQ(edit->ButtonWindow()->geometry(), QRect(w - f - (client + 1), f - 1, client + 1, client + 1));
    EXPECT_EQ(edit->Button()->geometry(), QRect(1, 1, client, client));
    EXPECT_EQ(edit->Button()->ButtonStyle(), mysbsDefault);
    EXPECT_EQ(edit->textMargins().right(), client + 2);

    edit->SetButtonKind(mysbkClassic);
    EXPECT_EQ(edit->ButtonWindow()->geometry(), QRect(w - f - b, f - 1, b, client + 1));
    EXPECT_EQ(edit->Button()->ButtonStyle(), mysbsClassic);

    edit->setFrame(false);
    edit->resize(w + 20, h);
    EXPECT_EQ(edit->ButtonWindow()->geometry(), QRect(w + 20 - b, 0, b, h));

    edit->SetButtonKind(mysbkStandard);
    EXPECT_EQ(edit->Button(), nullptr);
    ASSERT_NE(edit->UpDown(), nullptr);
    EXPECT_EQ(edit->UpDown()->width(), b);
    edit->UpDown()->Click(btNext);
    EXPECT_EQ(edit->Value(), 1);

    edit->SetShowButton(false);
    EXPECT_EQ(edit->UpDown(), nullptr);
    EXPECT_EQ(edit->textMargins().right(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// The whole-number field that refuses a typed value beyond its limits instead of cutting it.

namespace {

struct MyRangeSpinBoxTest : ::testing::Test
{
    void SetUp() override
    {
        form = CreateOwned<TForm>(nullptr);
        form->resize(300, 200);
        spin = new TMyRangeSpinBox(form.get());
        spin->setObjectName(QStringLiteral("Address"));
        spin->setRange(0, 63);
        spin->setValue(1);
        spin->setGeometry(10, 10, 120, 26);
        other = new QLineEdit(form.get());
        other->setGeometry(10, 60, 100, 24);
        okButton = new QPushButton(QStringLiteral("OK"), form.get());
        okButton->setGeometry(10, 100, 60, 24);
        form->SetDefaultButton(okButton);
        QObject::connect(okButton, &QPushButton::clicked, [this] { log << QStringLiteral("ok"); });
        QObject::connect(spin, &QSpinBox::valueChanged, [this](int v) { log << QStringLiteral("value %1").arg(v); });
        form->Show();
        form->activateWindow();
        QApplication::processEvents();
        spin->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
        // The field takes what was typed when it goes: the log must still be there.
        form.reset();
    }

    // Selects the field's text as the user does and types over it.
    void Type(const QString& Keys)
    {
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, Keys);
    }

    TScriptedDialogs dialogs;
    TOwnedPtr<TForm> form;
    TMyRangeSpinBox* spin = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* okButton = nullptr;
    QStringList log;
};

} // namespace

TEST_F(MyRangeSpinBoxTest, ATypedValueBeyondTheLimitsIsRefusedOnEnterAndTheValueHeldShowsAgain)
{
    struct TCase
    {
        const char* Keys;
        int Min;
        int Max;
        const char* Message;
    };
    const TCase cases[] = {
        {"64", 0, 63, "Value must be between 0 and 63"},
        {"16", 0, 15, "Value must be between 0 and 15"},
        {"5", 10, 15, "Value must be between 10 and 15"},
        {"2500", 300, 2000, "Value must be between 300 and 2000"},
    };
    for (const TCase& c : cases) {
        spin->setRange(c.Min, c.Max);
        spin->setValue(c.Min + 1);
        log.clear();
        Type(QString::fromLatin1(c.Keys));
        // Not cut to what fits, and no value of the first digits reaches the field's users.
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.Keys));
        EXPECT_TRUE(spin->TypedValueOutOfRange()) << c.Keys;
        dialogs.AnswerMessage(mrOk);
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_EQ(dialogs.MessageTexts().value(dialogs.MessageTexts().size() - 1), QString::fromLatin1(c.Message));
        const QString held = QString::number(c.Min + 1);
        EXPECT_EQ(spin->text(), held) << "the value held shown again";
        EXPECT_EQ(spin->value(), c.Min + 1) << c.Keys;
        EXPECT_TRUE(log.isEmpty()) << c.Keys << ": " << log.join(", ").toStdString();
        EXPECT_TRUE(spin->hasFocus());
        EXPECT_EQ(spin->findChild<QLineEdit*>()->selectedText(), held);
    }
    EXPECT_EQ(dialogs.MessageTexts().size(), 4);

    // The correction typed straight over the selected value is taken; Enter then goes on to the default button as
    // before.
    QTest::keyClicks(spin, QStringLiteral("1800"));
    EXPECT_TRUE(log.isEmpty()) << "nothing is taken key by key";
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(spin->value(), 1800);
    EXPECT_EQ(log, (QStringList{"value 1800", "ok"}));
}

TEST_F(MyRangeSpinBoxTest, LeavingTheFieldOrAskingForTheValueRefusesItToo)
{
    Type(QStringLiteral("64"));
    dialogs.AnswerMessage(mrOk);
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Value must be between 0 and 63"});
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(spin->text(), QStringLiteral("1")) << "the value held shown again";
    EXPECT_EQ(spin->value(), 1);

    // A user of the value (a Write or OK button) asks first.
    Type(QStringLiteral("64"));
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(spin->CheckTypedValue());
    EXPECT_EQ(dialogs.MessageTexts().size(), 2);
    EXPECT_EQ(spin->text(), QStringLiteral("1"));
    EXPECT_EQ(spin->findChild<QLineEdit*>()->selectedText(), QStringLiteral("1"));
    EXPECT_EQ(spin->value(), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    // Asked again, it holds what it shows.
    EXPECT_TRUE(spin->CheckTypedValue());
    EXPECT_EQ(spin->value(), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();

    Type(QStringLiteral("40"));
    EXPECT_TRUE(spin->CheckTypedValue());
    EXPECT_EQ(spin->value(), 40);
    EXPECT_EQ(log, QStringList{"value 40"});
    EXPECT_EQ(dialogs.MessageTexts().size(), 2);
}

TEST_F(MyRangeSpinBoxTest, SteppingAndValuesSetByCodeStayWithinTheLimits)
{
    spin->setValue(63);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 63);
    spin->setValue(100);
    EXPECT_EQ(spin->value(), 63);
    EXPECT_FALSE(spin->TypedValueOutOfRange());
    // Letters stay as typed, never dropped into another number, and the text is refused whole.
    Type(QStringLiteral("1x"));
    EXPECT_EQ(spin->text(), QStringLiteral("1x"));
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());
    dialogs.AnswerMessage(mrOk);
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"\"1x\" is not a number."});
    EXPECT_EQ(spin->text(), QStringLiteral("63")) << "the value held shown again";
    EXPECT_EQ(spin->value(), 63);
}

// The device's value shown as it holds it, also beyond the field's limits: marked, never cut, never refused
// as typed; what the user types or steps replaces it and stays within the limits.
TEST_F(MyRangeSpinBoxTest, AHeldValueBeyondTheLimitsIsShownMarkedAndTheUsersValuesStayWithinThem)
{
    const QColor normal = spin->palette().color(QPalette::Text);
    log.clear();
    spin->ShowHeldValue(100);
    EXPECT_EQ(spin->value(), 100);
    EXPECT_EQ(spin->text(), QStringLiteral("100"));
    EXPECT_EQ(spin->FieldMaximum(), 63);
    EXPECT_EQ(spin->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(spin->BeyondLimitsHint(), "This value lies outside the field's range, 0 to 63.");
    EXPECT_EQ(log, QStringList{"value 100"});
    // Left untouched, it is neither refused nor cut; the limits may move under it.
    EXPECT_TRUE(spin->CheckTypedValue());
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(spin->value(), 100);
    spin->SetFieldRange(0, 15);
    EXPECT_EQ(spin->value(), 100);
    EXPECT_EQ(spin->FieldMaximum(), 15);
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty());

    // A step lands within the limits and ends the mark.
    spin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->value(), 15);
    EXPECT_EQ(spin->maximum(), 15);
    EXPECT_EQ(spin->palette().color(QPalette::Text), normal);

    // Typed beyond the limits it is refused as ever.
    spin->ShowHeldValue(100);
    Type(QStringLiteral("99"));
    dialogs.AnswerMessage(mrOk);
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Value must be between 0 and 15"});
    EXPECT_EQ(spin->value(), 100);
    EXPECT_EQ(spin->text(), QStringLiteral("100")) << "the held value shown again";
    EXPECT_EQ(spin->palette().color(QPalette::Text), QColor(Qt::red)) << "marked as before";
    Type(QStringLiteral("12"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(spin->value(), 12);
    EXPECT_EQ(spin->maximum(), 15);
    EXPECT_EQ(spin->palette().color(QPalette::Text), normal);
}

TEST_F(MyRangeSpinBoxTest, AValueSetOverNoValueShowsAlsoTheNumberUnderTheDashAndWithSignalsBlocked)
{
    spin->setRange(0, 63);
    // A value read after the field said "-": the same number it held under the dash, a new one with its signals
    // blocked (a page filling its fields quietly), and a new one as usual.
    for (const bool quiet : {false, true})
        for (const int read : {7, 9}) {
            spin->setValue(7);
            spin->ShowNoValue();
            ASSERT_EQ(spin->text(), QStringLiteral("-"));
            {
                const QSignalBlocker blocker(quiet ? spin : nullptr);
                spin->setValue(read);
            }
            EXPECT_FALSE(spin->ShowsNoValue()) << read << quiet;
            EXPECT_EQ(spin->text(), QString::number(read)) << read << quiet;
        }
}
