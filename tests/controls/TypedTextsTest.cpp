// Texts typed into every kind of number field: the spin edit (whole numbers with limits, as a cycle time of 0 to
// 999 s; floats without limits), the spin edit bound to a parameter item and the composite row's value control
// (the item's own limits), and the fields on Qt's spin boxes (whole numbers with limits; floats kept in a
// single-precision float). A text that is no number of the field's kind, or one the field or its parameter cannot
// hold, is refused when the field would take it (Enter, or leaving the field), naming the field; no key of it is
// dropped on the way, so that the rest never becomes another number. Afterwards the field shows again the value it
// holds (one held beyond its limits marked as before), selected in the focused field for the user to type the
// correction over; nothing of the text is taken, and what holds the value behind the field (the parameter item,
// exactly as it held it, and the value last reported) holds what it held.
#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHSpinEdit.h"
#include "controls/MySpinEdit.h"
#include "parameters/ParamLimitItem.h"
#include "platform/ui/Forms.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace TypedTextsTestFile {

using namespace ParameterHolderV3;

namespace {

// One kind of number field, made on a window: what the user types into, what it holds and what holds its value
// behind it.
struct TKind
{
    const char* Name;
    const char* Caption;
    QWidget* Field = nullptr;
    std::function<QString()> Text;
    std::function<double()> Holds;
    std::function<double()> Behind;
    // Takes the typed text before the value is used: false when it refuses it.
    std::function<bool()> Check;
    // Numbers one past each of the field's limits (or beyond what its type holds), and one it takes.
    QStringList PastLimits;
    double Taken = 0;
    // Gives the field a value held beyond its limits (the device's), and tells the mark it shows it with; none
    // for a field without limits.
    std::function<void()> HoldBeyondLimits;
    std::function<bool()> MarkedBeyond;
};

// The line the field's text is typed into.
QLineEdit* LineOf(QWidget* Field)
{
    auto* line = qobject_cast<QLineEdit*>(Field);
    return line ? line : Field->findChild<QLineEdit*>();
}

struct TypedTextsTest : ::testing::Test
{
    void SetUp() override
    {
        window = CreateOwned<TForm>(nullptr);
        window->resize(600, 400);
        holder = CreateOwned<TParameterHolderV3>(nullptr);
        item = static_cast<TFloatParamItem*>(holder->Parameters()->Add(0, ptype_Float, 10, pst_NotSegmented));
        item->SetSecurityLevel(0xC0FF);
        item->SetDecimalNum(3);
        // More digits than the fields show: a refusal must give the item back this value, not the one shown.
        auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(item->MaxMinValueLimit1());
        limit->SetMinValueInFloat(0);
        limit->SetMaxValueInFloat(20);
        limit->SetMinValueCheckOn(true);
        limit->SetMaxValueCheckOn(true);
        item->SetValue(12.3456);
        item->SetDisabledWrongValueAssigment(true);
        other = new QLineEdit(window.get());
        other->setGeometry(450, 350, 100, 24);
    }

    // A caption beside the field that names it.
    void Caption(QWidget* Field, const char* Text, int Row)
    {
        auto* label = new QLabel(QString::fromLatin1(Text) + QLatin1Char(':'), window.get());
        label->setGeometry(10, 10 + 32 * Row, 120, 24);
        label->setBuddy(Field);
        Field->setGeometry(140, 10 + 32 * Row, 140, 26);
    }

    std::vector<TKind> Kinds()
    {
        std::vector<TKind> kinds;
        int row = 0;

        auto* cycle = Create<TMySpinEdit>(window.get(), window.get());
        cycle->SetMinValue(0);
        cycle->SetMaxValue(999);
        cycle->SetCheckMinValue(true);
        cycle->SetValue(60);
        Caption(cycle, "Cycle time", row++);
        auto cycleReported = std::make_shared<double>(60);
        cycle->OnChange = [cycle, cycleReported](TObject*) { *cycleReported = double(cycle->Value()); };
        kinds.push_back({"whole numbers, 0 to 999", "Cycle time", cycle, [cycle] { return cycle->Text(); },
                         [cycle] { return double(cycle->Value()); }, [cycleReported] { return *cycleReported; },
                         [cycle] { return cycle->CheckTypedValue(); }, {"1000", "-1"}, 120,
                         [cycle] { cycle->SetValue(1200); }, [cycle] { return cycle->ShowsValueBeyondLimits(); }});

        auto* speed = Create<TMySpinEdit>(window.get(), window.get());
        speed->SetValueType(vtFloat);
        speed->SetDecimal(3);
        speed->SetValue(2000);
        Caption(speed, "Filling speed", row++);
        auto speedReported = std::make_shared<double>(2000);
        speed->OnChange = [speed, speedReported](TObject*) { *speedReported = double(speed->Value()); };
        kinds.push_back({"floats without limits", "Filling speed", speed, [speed] { return speed->Text(); },
                         [speed] { return double(speed->Value()); }, [speedReported] { return *speedReported; },
                         [speed] { return speed->CheckTypedValue(); }, {"1e39"}, 1234.567});

        auto* bound = Create<TMyPHSpinEdit>(window.get(), window.get());
        bound->CPHSettings()->SetParameterNumberID(10);
        bound->SetParameterHolder(holder.get());
        Caption(bound, "Level offset", row++);
        kinds.push_back({"bound to an item of 0 to 20", "Level offset", bound, [bound] { return bound->Text(); },
                         [bound] { return double(bound->Value()); }, [this] { return item->Value(); },
                         [bound] { return bound->CheckTypedValue(); }, {"21", "-1"}, 7, [this] { HoldItem(25); },
                         [bound] { return bound->IsValueWrong(); }});

        auto* composite = Create<TMyPHSpinEditForDTM>(window.get(), window.get());
        composite->CaptionLabel()->setText(QStringLiteral("Zero distance:"));
        composite->CPHSettings()->SetParameterNumberID(10);
        composite->SetParameterHolder(holder.get());
        composite->setGeometry(10, 10 + 32 * row++, 420, 26);
        TMyBaseSpinEdit* value = composite->ValueSpinEdit();
        kinds.push_back({"the composite row's value", "Zero distance", value, [value] { return value->Text(); },
                         [value] { return double(value->Value()); }, [this] { return item->Value(); },
                         [value] { return value->CheckTypedValue(); }, {"20.001"}, 8});

        auto* whole = new TMyRangeSpinBox(window.get());
        whole->setRange(0, 63);
        whole->setValue(7);
        Caption(whole, "Address", row++);
        auto wholeReported = std::make_shared<double>(7);
        QObject::connect(whole, &QSpinBox::valueChanged, whole, [wholeReported](int v) { *wholeReported = v; });
        kinds.push_back({"Qt's whole numbers, 0 to 63", "Address", whole, [whole] { return whole->text(); },
                         [whole] { return double(whole->value()); }, [wholeReported] { return *wholeReported; },
                         [whole] { return whole->CheckTypedValue(); }, {"64", "-1"}, 40,
                         [whole] { whole->ShowHeldValue(100); }, [whole] { return whole->ShowsValueBeyondLimits(); }});

        auto* single = new TMyDoubleSpinBox(window.get());
        single->setDecimals(3);
        single->setRange(-1e9, 1e9);
        single->SetKeptInSingle(true);
        single->setValue(2.5);
        Caption(single, "Output", row++);
        auto singleReported = std::make_shared<double>(2.5);
        QObject::connect(single, &QDoubleSpinBox::valueChanged, single,
                         [singleReported](double v) { *singleReported = v; });
        kinds.push_back({"Qt's floats kept in a single", "Output", single, [single] { return single->text(); },
                         [single] { return single->value(); }, [singleReported] { return *singleReported; },
                         [single] { return single->CheckTypedValue(); }, {"1000000000.001"}, 0.75,
                         [single] { single->ShowHeldValue(2e9); }, [single] { return single->ShowsValueBeyondLimits(); }});

        // A field of no decimals holds whole numbers: a fraction is refused, not rounded to the number shown.
        auto* seconds = new TMyDoubleSpinBox(window.get());
        seconds->setDecimals(0);
        seconds->setRange(1, 100);
        seconds->setValue(3);
        Caption(seconds, "Damping", row++);
        auto secondsReported = std::make_shared<double>(3);
        QObject::connect(seconds, &QDoubleSpinBox::valueChanged, seconds,
                         [secondsReported](double v) { *secondsReported = v; });
        kinds.push_back({"Qt's floats of no decimals, 1 to 100", "Damping", seconds, [seconds] { return seconds->text(); },
                         [seconds] { return seconds->value(); }, [secondsReported] { return *secondsReported; },
                         [seconds] { return seconds->CheckTypedValue(); }, {"1.375", "7.5", "101", "0"}, 7});

        window->Show();
        window->activateWindow();
        QApplication::processEvents();
        return kinds;
    }

    void Focus(QWidget* Widget)
    {
        Widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // The item holds a value beyond its limits, as read from the device.
    void HoldItem(double Value)
    {
        item->SetDisabledWrongValueAssigment(false);
        item->SetValue(Value);
        item->SetDisabledWrongValueAssigment(true);
    }

    // Types the keys over the field's whole text, as a user who clicked into it.
    void Type(QWidget* Field, const QString& Keys)
    {
        Focus(Field);
        QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Field, Keys);
        if (Keys.isEmpty())
            QTest::keyClick(Field, Qt::Key_Delete);
    }

    TOwnedPtr<TForm> window;
    TOwnedPtr<TParameterHolderV3> holder;
    TFloatParamItem* item = nullptr;
    QLineEdit* other = nullptr;
    TScriptedDialogs dialogs;
};

} // namespace

TEST_F(TypedTextsTest, ATextNoFieldCanHoldIsRefusedNamingItAndTheFieldShowsWhatItHoldsAgain)
{
    const QStringList refusedByAll = {"1e400", "12a", "a12", "1,2,3", "--5", "99999999", ""};
    const std::vector<TKind> kinds = Kinds();
    for (const TKind& kind : kinds) {
        for (const bool byEnter : {true, false}) {
            for (const QString& typed : refusedByAll + kind.PastLimits) {
                SCOPED_TRACE(std::string(kind.Name) + (byEnter ? ", Enter: \"" : ", leaving: \"") + typed.toStdString()
                             + "\"");
                Focus(kind.Field);
                const QString shown = kind.Text();
                const double holds = kind.Holds();
                const double behind = kind.Behind();
                dialogs.Clear();
                Type(kind.Field, typed);
                EXPECT_EQ(kind.Text(), typed) << "every key stays as typed";
                dialogs.AnswerMessage(mrOk);
                if (byEnter)
                    QTest::keyClick(kind.Field, Qt::Key_Return);
                else
                    Focus(other);
                QApplication::processEvents();
                ASSERT_EQ(dialogs.MessageTexts().size(), 1) << dialogs.MessageTexts().join('\n').toStdString();
                EXPECT_TRUE(dialogs.MessageTexts()[0].startsWith(QString::fromLatin1(kind.Caption) + QStringLiteral(": ")))
                    << dialogs.MessageTexts()[0].toStdString();
                EXPECT_EQ(kind.Text(), shown) << "the field shows again the value it holds";
                EXPECT_EQ(kind.Holds(), holds) << "never taken for another number";
                EXPECT_EQ(kind.Behind(), behind) << "nothing of the text stays behind the field";
                EXPECT_TRUE(kind.Field->hasFocus()) << "the user corrects it in the field";
                EXPECT_EQ(LineOf(kind.Field)->selectedText(), shown) << "selected, to be typed over";
                // Used now, the field has nothing to refuse: it holds what it shows.
                EXPECT_TRUE(kind.Check());
                EXPECT_EQ(dialogs.MessageTexts().size(), 1);
                EXPECT_EQ(kind.Text(), shown);
                EXPECT_EQ(kind.Holds(), holds);
                EXPECT_EQ(kind.Behind(), behind);
                EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
            }
        }
        // The correction typed straight over the selected value after a refusal is taken as typed, and reaches
        // what is behind the field.
        SCOPED_TRACE(kind.Name);
        dialogs.Clear();
        Type(kind.Field, QStringLiteral("abc"));
        dialogs.AnswerMessage(mrOk);
        QTest::keyClick(kind.Field, Qt::Key_Return);
        QTest::keyClicks(kind.Field, QString::number(kind.Taken, 'g', 10));
        QTest::keyClick(kind.Field, Qt::Key_Return);
        EXPECT_EQ(dialogs.MessageTexts().size(), 1) << dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_FLOAT_EQ(kind.Holds(), kind.Taken);
        EXPECT_FLOAT_EQ(kind.Behind(), kind.Taken);
    }
}

// A value held beyond the field's limits (the device's) that the user types over and the field refuses: the field
// shows the held value again, marked as before, and nothing behind it changes, though the first key typed was a
// number the field and the item would take.
TEST_F(TypedTextsTest, AValueHeldBeyondTheLimitsShowsAgainMarkedAfterARefusal)
{
    const std::vector<TKind> kinds = Kinds();
    for (const TKind& kind : kinds) {
        if (!kind.HoldBeyondLimits)
            continue;
        for (const bool byEnter : {true, false}) {
            SCOPED_TRACE(std::string(kind.Name) + (byEnter ? ", Enter" : ", leaving"));
            kind.HoldBeyondLimits();
            Focus(kind.Field);
            const QString shown = kind.Text();
            const double holds = kind.Holds();
            const double behind = kind.Behind();
            ASSERT_TRUE(kind.MarkedBeyond());
            dialogs.Clear();
            Type(kind.Field, QStringLiteral("5x"));
            dialogs.AnswerMessage(mrOk);
            if (byEnter)
                QTest::keyClick(kind.Field, Qt::Key_Return);
            else
                Focus(other);
            QApplication::processEvents();
            ASSERT_EQ(dialogs.MessageTexts().size(), 1) << dialogs.MessageTexts().join('\n').toStdString();
            EXPECT_EQ(kind.Text(), shown);
            EXPECT_TRUE(kind.MarkedBeyond()) << "marked as held beyond the limits";
            EXPECT_EQ(kind.Holds(), holds);
            EXPECT_EQ(kind.Behind(), behind);
            EXPECT_TRUE(kind.Field->hasFocus());
            EXPECT_EQ(LineOf(kind.Field)->selectedText(), shown);
            // Left untouched now, it is neither refused nor cut.
            EXPECT_TRUE(kind.Check());
            Focus(other);
            EXPECT_EQ(kind.Holds(), holds);
            EXPECT_EQ(kind.Behind(), behind);
            EXPECT_EQ(dialogs.MessageTexts().size(), 1);
            EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        }
    }
}

} // namespace TypedTextsTestFile
