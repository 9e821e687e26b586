/*
 * Puts the steps of a test sequence into text lines and reads them back, and keeps a model of what
 * a device holds and which edits of its window are still unsent. Text and Parse are a pair: a
 * change to the words of one needs the same change in the other. The model takes in edits and
 * loaded values, then Written compares the device's state after a write with the state kept from
 * before. It pairs the changes with the unsent edits, returns the mismatches as fault lines, drops
 * what arrived and keeps the new state as the base for the next comparison.
 */
#include "support/SequenceSweep.h"

#include <algorithm>
#include <cmath>

namespace SequenceSweep {

using namespace FieldSweep;

namespace {

// Wraps a text as one word for Words to read back, even when it is empty or holds blanks: an empty
// text becomes "", which Words returns as an empty word instead of losing it.
QString Quoted(const QString& Text)
{
    QString quoted = Text;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The words of a line; a quoted word may hold blanks, and \" and \\ in it stand for " and \.
bool Words(const QString& Line, QStringList& Words, QString& Why)
{
    // Scans once from left to right. A quote opens a quoted word only at the start of a word;
    // inside an unquoted word it is an ordinary character. On failure the words read so far stay
    // in the list, so a caller must look at the result first.
    Words.clear();
    qsizetype i = 0;
    while (i < Line.size()) {
        if (Line[i].isSpace()) {
            ++i;
            continue;
        }
        QString word;
        if (Line[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < Line.size()) {
                // A backslash takes the next character as it is, whichever it is. One at the very
                // end of the line has nothing to take, is kept as a character, and the word then
                // fails as not closed.
                if (Line[i] == QLatin1Char('\\') && i + 1 < Line.size()) {
                    word += Line[i + 1];
                    i += 2;
                } else if (Line[i] == QLatin1Char('"')) {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += Line[i++];
                }
            }
            if (!closed) {
                Why = QStringLiteral("a quote is not closed");
                return false;
            }
        } else {
            while (i < Line.size() && !Line[i].isSpace())
                word += Line[i++];
        }
        Words << word;
    }
    return true;
}

bool Near(double A, double B)
{
    // The tolerance is relative, with a floor of 1: around 200 two values may differ by 0.002,
    // while below 1 the limit stays at 0.00001, so values near zero are not held to an impossibly
    // small difference.
    return std::abs(A - B) <= 1e-5 * std::max({1.0, std::abs(A), std::abs(B)});
}

// The same number as a single carries it: a window's value that differs by more, if only by the last bit of a
// single (a length the device converted there and back), is one it will send.
bool Same(double A, double B)
{
    return static_cast<float>(A) == static_cast<float>(B) || std::abs(A - B) <= 1e-9 * std::max(1.0, std::abs(A));
}

// A code the window changed along with a choice: a parameter without a unit.
bool IdentityName(const QString& Name)
{
    // "P000" is parameter 0 (a calculation system), no identity value.
    bool number = false;
    // Only the success of the conversion counts, the number itself is dropped. "P012" gives true
    // and has four characters, so it is a parameter; "Polling address" starts with P too but is a
    // name.
    Name.mid(1).toInt(&number);
    return !Name.startsWith(QLatin1Char('P')) || Name.size() != 4 || !number;
}

} // namespace

bool SameField(const QString& A, const QString& B)
{
    // By the field's own object name; one named after its class ("QComboBox#1") tells nothing.
    const QString name = A.section(QLatin1Char('/'), -1);
    // Only the last part of the path is compared, so "Basic/TagEdit" and "Advanced/TagEdit" are
    // the same field. Two fields ending in "QComboBox#1" are not, and neither are two with an
    // empty last part. Edited relies on this to let an edit in one view replace the one in the
    // other.
    return name == B.section(QLatin1Char('/'), -1) && !name.isEmpty()
           && !(name.startsWith(QLatin1Char('Q')) && name.size() > 1 && name[1].isUpper());
}

// Writes a step as the one line Parse reads. Free texts go through Quoted, since they may hold
// blanks; fixed words such as yes, on or main are written bare. A kind that no case handles gives
// an empty text.
QString Text(const TStep& Step)
{
    switch (Step.Kind) {
    case akEdit:
        switch (Step.Field) {
        case fkNumber:
            // The keys and the number are both kept, because the typed text and the value it
            // stands for can differ in form. Fifteen significant digits bring a decimal number of
            // up to fifteen digits back unchanged.
            return QStringLiteral("edit %1 number %2 %3 %4")
                .arg(Quoted(Step.Key), Quoted(Step.Edit.Keys), QString::number(Step.Edit.Number, 'g', 15))
                .arg(Step.Edit.Decimals);
        case fkText: return QStringLiteral("edit %1 text %2").arg(Quoted(Step.Key), Quoted(Step.Edit.Text));
        case fkDate:
            return QStringLiteral("edit %1 date %2 %3")
                .arg(Quoted(Step.Key), Step.Edit.Date.toString(Qt::ISODate), Quoted(Step.Edit.Keys));
        case fkChoice:
            return QStringLiteral("edit %1 choice %2 %3")
                .arg(Quoted(Step.Key))
                .arg(Step.Edit.Index)
                .arg(Quoted(Step.Edit.Text));
        case fkTick:
            return QStringLiteral("edit %1 tick %2")
                .arg(Quoted(Step.Key), Step.Edit.Checked ? QStringLiteral("on") : QStringLiteral("off"));
        }
        break;
    case akWrite: return QStringLiteral("write %1").arg(Quoted(Step.Key));
    case akSend: return QStringLiteral("send");
    case akRefresh:
        // A number typed without Enter just before the click.
        if (!Step.Key.isEmpty())
            return QStringLiteral("refresh %1 typed %2 %3 %4 %5")
                .arg(Step.Yes ? QStringLiteral("yes") : QStringLiteral("no"), Quoted(Step.Key), Quoted(Step.Edit.Keys),
                     QString::number(Step.Edit.Number, 'g', 15))
                .arg(Step.Edit.Decimals);
        return Step.Yes ? QStringLiteral("refresh yes") : QStringLiteral("refresh no");
    case akSave:
        return QStringLiteral("save %1 %2").arg(Step.Index).arg(Step.Yes ? QStringLiteral("all") : QStringLiteral("ticked"));
    case akLoad: return QStringLiteral("load %1").arg(Step.Index);
    case akView: return QStringLiteral("view");
    case akPage: return QStringLiteral("page %1").arg(Step.Index);
    case akTab: return QStringLiteral("tab %1 %2").arg(Quoted(Step.Key)).arg(Step.Index);
    case akSetPassword: return QStringLiteral("password set %1").arg(Quoted(Step.Value));
    case akClearPassword: return QStringLiteral("password clear");
    case akReopen:
        return Step.Cancel ? QStringLiteral("reopen cancel") : Step.Yes ? QStringLiteral("reopen yes") : QStringLiteral("reopen no");
    case akThreshold:
        return QStringLiteral("threshold %1 %2 %3 %4").arg(Step.Value, Step.Key).arg(Step.Index).arg(Quoted(Step.Edit.Keys));
    case akOffset:
        return QStringLiteral("offset %1 %2 %3 %4")
            .arg(Quoted(Step.Key), Quoted(Step.Edit.Keys), QString::number(Step.Edit.Number, 'g', 15))
            .arg(Step.Edit.Decimals);
    case akApply: return QStringLiteral("apply %1").arg(Step.Key);
    case akDiagramClose:
        return Step.Cancel ? QStringLiteral("diagram close cancel")
                           : Step.Yes ? QStringLiteral("diagram close yes") : QStringLiteral("diagram close no");
    case akRefuse: return QStringLiteral("refuse %1 %2").arg(Quoted(Step.Key), Quoted(Step.Edit.Keys));
    case akSetup:
        return QStringLiteral("setup fastpage %1 %2").arg(Step.Value, Step.Yes ? QStringLiteral("yes") : QStringLiteral("no"));
    case akTick: return QStringLiteral("tick %1 %2").arg(Step.Value, Step.Yes ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    return {};
}

// Splits the line, picks the action by its first word and fills only the members that action uses.
// On false, Why tells the reason and Step may be half filled, so it must not be used. If the
// splitting itself fails, Step still has its earlier content, as it is reset only afterwards.
bool Parse(const QString& Line, TStep& Step, QString& Why)
{
    QStringList w;
    if (!Words(Line, w, Why))
        return false;
    Step = {};
    // The count includes the action word. This check has to come before any w[n] in a condition,
    // as reading past the end of the list is not allowed; w.value(n) gives an empty text there
    // instead and is used where the count is not checked yet.
    const auto need = [&](int Count) {
        if (w.size() == Count)
            return true;
        Why = QStringLiteral("\"%1\" takes %2 words").arg(w.value(0)).arg(Count);
        return false;
    };
    const auto number = [&](const QString& Text, int& Value) {
        bool ok = false;
        Value = Text.toInt(&ok);
        if (!ok)
            Why = QStringLiteral("\"%1\" is no whole number").arg(Text);
        return ok;
    };
    // Puts its answer in Step.Yes whatever the two words are, so a caller that wants it elsewhere
    // has to move it, as the tick edit does.
    const auto yesNo = [&](const QString& Text, const char* Yes, const char* No) {
        if (Text == QLatin1String(Yes) || Text == QLatin1String(No)) {
            Step.Yes = Text == QLatin1String(Yes);
            return true;
        }
        Why = QStringLiteral("\"%1\" is neither %2 nor %3").arg(Text, QLatin1String(Yes), QLatin1String(No));
        return false;
    };
    // A number's keys, value and decimals from the word At on.
    const auto numberEdit = [&](int At) {
        // Reads three words from At on, so the caller must have checked the count. For edit
        // "Range" number "1.50" 1.5 2 the count is 6 and At is 3: keys 1.50, number 1.5, decimals
        // 2.
        Step.Field = fkNumber;
        Step.Edit.Keys = w[At];
        bool ok = false;
        Step.Edit.Number = w[At + 1].toDouble(&ok);
        if (!ok) {
            Why = QStringLiteral("\"%1\" is no number").arg(w[At + 1]);
            return false;
        }
        return number(w[At + 2], Step.Edit.Decimals);
    };
    const QString verb = w.value(0);
    if (verb == QLatin1String("edit")) {
        if (w.size() < 4) {
            Why = QStringLiteral("an edit names its field, its kind and its value");
            return false;
        }
        Step.Kind = akEdit;
        Step.Key = w[1];
        const QString kind = w[2];
        if (kind == QLatin1String("number")) {
            return need(6) && numberEdit(3);
        }
        if (kind == QLatin1String("text")) {
            if (!need(4))
                return false;
            Step.Field = fkText;
            // For a text the keys and the value are the same, so the line carries them once and
            // both members are filled from it.
            Step.Edit.Text = Step.Edit.Keys = w[3];
            return true;
        }
        if (kind == QLatin1String("date")) {
            if (!need(5))
                return false;
            Step.Field = fkDate;
            // A text that is no date in the ISO form, or a day that does not exist such as
            // 2023-02-30, gives an invalid date, which is refused below.
            Step.Edit.Date = QDate::fromString(w[3], Qt::ISODate);
            Step.Edit.Keys = w[4];
            if (!Step.Edit.Date.isValid()) {
                Why = QStringLiteral("\"%1\" is no date").arg(w[3]);
                return false;
            }
            return true;
        }
        if (kind == QLatin1String("choice")) {
            if (!need(5))
                return false;
            Step.Field = fkChoice;
            Step.Edit.Text = w[4];
            return number(w[3], Step.Edit.Index);
        }
        if (kind == QLatin1String("tick")) {
            if (!need(4) || !yesNo(w[3], "on", "off"))
                return false;
            Step.Field = fkTick;
            // yesNo left on or off in Step.Yes. It is moved to Checked, where Text looks for it,
            // and Step.Yes is then true for on and off alike.
            Step.Edit.Checked = Step.Yes;
            Step.Yes = true;
            return true;
        }
        Why = QStringLiteral("no field kind \"%1\"").arg(kind);
        return false;
    }
    if (verb == QLatin1String("write")) {
        Step.Kind = akWrite;
        if (!need(2))
            return false;
        Step.Key = w[1];
        return true;
    }
    if (verb == QLatin1String("refuse")) {
        Step.Kind = akRefuse;
        Step.Field = fkNumber;
        if (!need(3))
            return false;
        Step.Key = w[1];
        // The keys are not read as a number here, so a text that is none, even an empty one,
        // passes.
        Step.Edit.Keys = w[2];
        return true;
    }
    if (verb == QLatin1String("send")) {
        Step.Kind = akSend;
        return need(1);
    }
    if (verb == QLatin1String("refresh")) {
        Step.Kind = akRefresh;
        // Two forms share this action: the plain one with two words, and one with seven that also
        // names a field and a number typed into it. For the latter Text tells by Step.Key being
        // filled, so the plain form has to leave the key empty.
        if (w.size() == 2)
            return yesNo(w[1], "yes", "no");
        if (!need(7) || !yesNo(w[1], "yes", "no"))
            return false;
        if (w[2] != QLatin1String("typed")) {
            Why = QStringLiteral("\"%1\" is not \"typed\"").arg(w[2]);
            return false;
        }
        Step.Key = w[3];
        return numberEdit(4);
    }
    if (verb == QLatin1String("save")) {
        Step.Kind = akSave;
        return need(3) && number(w[1], Step.Index) && yesNo(w[2], "all", "ticked");
    }
    if (verb == QLatin1String("load")) {
        Step.Kind = akLoad;
        return need(2) && number(w[1], Step.Index);
    }
    if (verb == QLatin1String("view")) {
        Step.Kind = akView;
        return need(1);
    }
    if (verb == QLatin1String("page")) {
        Step.Kind = akPage;
        return need(2) && number(w[1], Step.Index);
    }
    if (verb == QLatin1String("tab")) {
        Step.Kind = akTab;
        if (!need(3))
            return false;
        Step.Key = w[1];
        return number(w[2], Step.Index);
    }
    if (verb == QLatin1String("password")) {
        if (w.value(1) == QLatin1String("set")) {
            Step.Kind = akSetPassword;
            if (!need(3))
                return false;
            Step.Value = w[2];
            return true;
        }
        if (w.value(1) == QLatin1String("clear")) {
            Step.Kind = akClearPassword;
            return need(2);
        }
        Why = QStringLiteral("a password is set or cleared");
        return false;
    }
    // Keeps the word itself in Step.Value, not a flag, because Step.Yes is needed for the yes or
    // no that follows in the same line. Text writes Step.Value back as it is.
    const auto onOff = [&](const QString& Text) {
        if (Text == QLatin1String("on") || Text == QLatin1String("off")) {
            Step.Value = Text;
            return true;
        }
        Why = QStringLiteral("\"%1\" is neither on nor off").arg(Text);
        return false;
    };
    if (verb == QLatin1String("setup")) {
        Step.Kind = akSetup;
        if (!need(4))
            return false;
        if (w[1] != QLatin1String("fastpage")) {
            Why = QStringLiteral("no setting \"%1\"").arg(w[1]);
            return false;
        }
        return onOff(w[2]) && yesNo(w[3], "yes", "no");
    }
    if (verb == QLatin1String("tick")) {
        Step.Kind = akTick;
        return need(3) && onOff(w[1]) && yesNo(w[2], "yes", "no");
    }
    // Yes, No or Cancel to a closing question.
    const auto answer = [&](const QString& Text) {
        // Cancel is tested first and leaves Step.Yes alone. Text asks for Cancel before Yes in the
        // same way, so the two members cannot contradict each other in the line.
        Step.Cancel = Text == QLatin1String("cancel");
        return Step.Cancel || yesNo(Text, "yes", "no");
    };
    if (verb == QLatin1String("reopen")) {
        Step.Kind = akReopen;
        return need(2) && answer(w[1]);
    }
    if (verb == QLatin1String("threshold")) {
        Step.Kind = akThreshold;
        if (!need(5))
            return false;
        Step.Value = w[1];
        Step.Key = w[2];
        Step.Edit.Keys = w[4];
        bool ok = false;
        // The words are the place, the list, the row and the value: threshold window main 2
        // "-40.5" gives Index 2 and Number -40.5. The conversion runs before the check below so
        // that one message covers a wrong place, a wrong list and a value that is no number.
        Step.Edit.Number = w[4].toDouble(&ok);
        if ((Step.Value != QLatin1String("window") && Step.Value != QLatin1String("diagram"))
            || (Step.Key != QLatin1String("main") && Step.Key != QLatin1String("mask")) || !ok) {
            Why = QStringLiteral("a threshold point is edited in the window or the diagram, in the main or the mask "
                                 "list, to a number");
            return false;
        }
        return number(w[3], Step.Index);
    }
    if (verb == QLatin1String("offset")) {
        Step.Kind = akOffset;
        if (!need(5))
            return false;
        Step.Key = w[1];
        Step.Edit.Keys = w[2];
        bool ok = false;
        Step.Edit.Number = w[3].toDouble(&ok);
        if (!ok) {
            Why = QStringLiteral("\"%1\" is no number").arg(w[3]);
            return false;
        }
        return number(w[4], Step.Edit.Decimals);
    }
    if (verb == QLatin1String("apply")) {
        Step.Kind = akApply;
        if (!need(2))
            return false;
        Step.Key = w[1];
        if (Step.Key == QLatin1String("threshold") || Step.Key == QLatin1String("offsets"))
            return true;
        Why = QStringLiteral("the echo diagram applies its threshold settings or its offsets");
        return false;
    }
    if (verb == QLatin1String("diagram")) {
        Step.Kind = akDiagramClose;
        if (w.value(1) != QLatin1String("close")) {
            Why = QStringLiteral("the diagram is closed");
            return false;
        }
        return need(3) && answer(w[2]);
    }
    Why = QStringLiteral("no action \"%1\"").arg(verb);
    return false;
}

// Lists the steps counted from 1, with the number padded to three places. Describe of a failure
// counts the same way, so its step can be looked up here. The number is not part of what Parse
// reads: it must be taken off before a line is given to it.
QString Text(const std::vector<TStep>& Steps)
{
    QStringList lines;
    for (std::size_t i = 0; i < Steps.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1, 3).arg(Text(Steps[i]));
    return lines.join(QLatin1Char('\n'));
}

std::uint64_t TRandom::Next()
{
    // splitmix64: the same numbers from the same seed on every machine.
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    // The mixing works on the copy z and never goes back into FState, which only moves on by the
    // fixed step above. Unsigned overflow wraps by the rules of the language, so the result does
    // not depend on the platform.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Returns an index with a chance in proportion to its weight, or -1 if no weight is above zero. In
// that case nothing is drawn, so the random sequence does not move on. Negative weights count as
// zero.
int TRandom::Weighted(const std::vector<int>& Weights)
{
    int total = 0;
    for (int weight : Weights)
        total += std::max(weight, 0);
    if (total == 0)
        return -1;
    int drawn = Below(total);
    for (std::size_t i = 0; i < Weights.size(); ++i) {
        // Walks the weights until the drawn number is used up. With weights 2, 0, 3 a drawn 1
        // gives -1 at once and index 0; a drawn 2 gives 0, stays 0 at the weight of zero, which is
        // therefore never chosen, and falls to -3 at index 2.
        drawn -= std::max(Weights[i], 0);
        if (drawn < 0)
            return int(i);
    }
    return -1;
}

QString Describe(const TFailure& Failure)
{
    // Failure.Step counts from 0 and is shown counted from 1, to match the numbered list of steps.
    return QStringLiteral("after step %1: %2: %3").arg(Failure.Step + 1).arg(Failure.Assertion, Failure.Detail);
}

// ---- texts the device keeps in packed ASCII

bool PackedText(const TField& Field)
{
    // Fields are recognised by object name, spelled exactly as in this list. A field renamed in
    // the window would silently be treated as an ordinary text: no upper case in HoldsEdit and no
    // characters refused in UnholdableIn.
    static const QStringList names{QStringLiteral("TagEdit"), QStringLiteral("DesctriptorEdit"),
                                   QStringLiteral("MessageEdit")};
    return Field.Kind == fkText && names.contains(Field.Key.section(QLatin1Char('/'), -1));
}

// Only a to z are raised. Other letters stay as they are, so that UnholdableIn still finds them:
// toUpper would turn a character such as ß into SS and hide that the device cannot hold it.
QString AsPacked(const QString& Text)
{
    QString packed = Text;
    for (QChar& c : packed)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return packed;
}

QStringList UnholdableIn(const QString& Text)
{
    // Six bits a character: the 64 characters from the space to the underscore.
    QStringList refused;
    // Small letters are raised before the test, so they are not refused, while characters such as
    // ~ or { are. Each refused one is listed once, in the order of its first appearance: "a~é~"
    // gives ~ and é.
    for (const QChar c : AsPacked(Text))
        if ((c < QLatin1Char(' ') || c > QLatin1Char('_')) && !refused.contains(QString(c)))
            refused << QString(c);
    return refused;
}

bool Latin1Text(const TField& Field)
{
    return Field.Kind == fkText && Field.Key.section(QLatin1Char('/'), -1) == QLatin1String("DeviceLongTagEdit");
}

// An empty result has two meanings: the text fits, or the field is of neither kind and its
// characters are not checked here.
QStringList UnholdableIn(const TField& Field, const QString& Text)
{
    if (PackedText(Field))
        return UnholdableIn(Text);
    QStringList refused;
    // A Latin-1 field holds codes 1 to 255. Code 0 is refused too, though it is in the range of a
    // byte.
    if (Latin1Text(Field))
        for (const QChar c : Text)
            if ((c.unicode() > 0xFF || c.unicode() == 0) && !refused.contains(QString(c)))
                refused << QString(c);
    return refused;
}

// ---- the model

QString ParameterKey(int Number)
{
    // Fills up to three digits with zeros: 7 gives "P007". IdentityName knows a parameter by its
    // four characters, so the numbers have to stay between 0 and 999.
    return QStringLiteral("P%1").arg(Number, 3, 10, QLatin1Char('0'));
}

// Gives no value for a text that is no number, the empty one included, so that such a value is not
// taken for 0.
std::optional<double> NumberIn(const TSimStateValue& Value)
{
    bool ok = false;
    const double number = Value.Text.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// A packed text is compared in upper case, since the device cannot give small letters back: "Pump
// 1" typed must count as held when "PUMP 1" is read. The edit is copied for this, so the model
// keeps it as typed.
bool TModel::HoldsEdit(const TSimStateValue& Value, const TFieldEdit& Edit, QString& Why)
{
    if (!PackedText(Edit.Field))
        return Holds(Value, Edit.Field, Edit.Edit, Why);
    TEdit packed = Edit.Edit;
    packed.Text = AsPacked(packed.Text);
    return Holds(Value, Edit.Field, packed, Why);
}

// Tells whether the device's value is the window's value for this parameter. Exactly decides how
// close the plain numbers must be: Edited and Loaded ask for it, because a small rounding is
// already something the window will send.
bool TModel::Took(const TSimStateValue& Device, int Number, double Value, bool Exactly) const
{
    const auto unit = FUnits.find(Number);
    // Units matter only if both sides have one and they differ; then the two are compared as
    // values with their units. If that does not match, the bare numbers are still compared below.
    // Nine significant digits are enough to tell any two singles apart.
    if (unit != FUnits.end() && unit->second != 0 && Device.Unit != 0 && unit->second != Device.Unit) {
        const TSimStateValue window{QString::number(Value, 'g', 9), unit->second};
        if (SameValue(window, Device))
            return true;
    }
    const std::optional<double> held = NumberIn(Device);
    return held && (Exactly ? Same(*held, Value) : Near(*held, Value));
}

TSimState::const_iterator TModel::HeldOf(const TSimState& Device, int Number) const
{
    // The parameter's own key comes first, then the name Written learnt for it. The result must be
    // compared with the end of the same state that was passed in, as callers do with Device_ or
    // After.
    const auto held = Device.find(ParameterKey(Number));
    if (held != Device.end())
        return held;
    const auto name = FParameterNames.find(Number);
    return name != FParameterNames.end() ? Device.find(name->second) : Device.end();
}

// Gives the decimal places, counted from the right from 0, in which two whole numbers differ: 1203
// to 1503 gives {2}, and 5 to 12 gives {0, 1}. Equal numbers give an empty set. A set of -1 means
// the whole value, used when there was no value before or when either number is negative, has a
// fraction or reaches 1e9.
std::set<int> PlacesChanged(std::optional<double> Before, double After)
{
    const auto whole = [](double Value) { return Value >= 0 && Value < 1e9 && std::trunc(Value) == Value; };
    if (!Before || !whole(*Before) || !whole(After))
        return {-1};
    std::set<int> places;
    auto before = static_cast<std::int64_t>(*Before), after = static_cast<std::int64_t>(After);
    // Runs until both numbers are used up, so a digit that one has and the other lacks is compared
    // with 0.
    for (int place = 0; before != 0 || after != 0; ++place, before /= 10, after /= 10)
        if (before % 10 != after % 10)
            places.insert(place);
    return places;
}

namespace {

// Whether two edits changed a place of the parameter in common (either changed the whole value).
bool SamePlaces(const TFieldEdit& A, const TFieldEdit& B, int Number)
{
    // A parameter without an entry in Places counts as wholly changed, so a caller that records no
    // places gets the cautious answer that the edits overlap.
    const auto a = A.Places.find(Number), b = B.Places.find(Number);
    if (a == A.Places.end() || b == B.Places.end() || a->second.count(-1) || b->second.count(-1))
        return true;
    return std::any_of(a->second.begin(), a->second.end(), [&](int Place) { return b->second.count(Place) > 0; });
}

} // namespace

// Records an edit together with the parameter values the window now has because of it. FFields
// holds the edit by field and FParameters the values by number; an edit of parameters stays only
// as long as one of them is still unsent. With 5 on the device, editing to 7 stores both, and
// editing back to 5 removes both.
void TModel::Edited(const QString& Key, const TFieldEdit& Edit, const std::map<int, double>& Parameters)
{
    // A second edit of the same field keeps the Original of the first, so it still tells what
    // stood there before any unsent edit and not what the last one left.
    TFieldEdit edit = Edit;
    if (const auto earlier = FFields.find(Key); earlier != FFields.end())
        edit.Original = earlier->second.Original;
    for (const auto& [number, value] : Parameters)
        edit.Parameters.insert(number);
    // A number kept as not valid is an edit of its parameter all the same, which another field's edit of the
    // parameter replaces, and which stays though the window's parameter did not take it.
    if (edit.NotValid && edit.Field.Parameter >= 0)
        edit.Parameters.insert(edit.Field.Parameter);
    // Another field's edit of the same parameter is replaced by this one, and so is the edit of the same field in
    // the other view (the Basic identity page's tag and the Advanced one's show the same value). A choice of
    // another digit of a value that packs several settings (the TOT unit beside the volume unit) leaves the
    // other's edit, and what it converted along, standing.
    for (auto other = FFields.begin(); other != FFields.end();) {
        bool shared = SameField(other->first, Key);
        for (int number : other->second.Parameters)
            shared = shared || (edit.Parameters.count(number) && SamePlaces(edit, other->second, number));
        // Only the record of the other field goes. Values it had put in FParameters for other
        // numbers stay and still count as unsent.
        if (other->first != Key && shared)
            other = FFields.erase(other);
        else
            ++other;
    }
    for (const auto& [number, value] : Parameters) {
        // A value put back to what the device holds is no edit any more; one the window moved off it by a
        // rounding of its own (a conversion there and back) is one it sends.
        const auto held = HeldOf(Device_, number);
        if (held != Device_.end() && Took(held->second, number, value, true))
            FParameters.erase(number);
        else
            FParameters[number] = value;
    }
    // An edit without parameters cannot be judged by FParameters and therefore stays; so does a
    // number kept as not valid, which may have no value there. Otherwise the edit stays only if at
    // least one of its parameters still differs from the device.
    bool anyLeft = edit.Parameters.empty() || edit.NotValid;
    for (int number : edit.Parameters)
        anyLeft = anyLeft || FParameters.count(number);
    if (anyLeft)
        FFields[Key] = edit;
    else
        FFields.erase(Key);
}

// Takes over values loaded into the window. They are kept by number only, without a field, and
// earlier field edits of the same numbers are removed, even where such an edit also had other
// parameters.
void TModel::Loaded(const std::map<int, double>& Parameters)
{
    for (const auto& [number, value] : Parameters) {
        // A value the device holds already is no edit.
        const auto held = HeldOf(Device_, number);
        if (held != Device_.end() && Took(held->second, number, value, true))
            FParameters.erase(number);
        else
            FParameters[number] = value;
        // A field's edit of a parameter the file brought shows the file's value now.
        for (auto edit = FFields.begin(); edit != FFields.end();)
            if (edit->second.Parameters.count(number))
                edit = FFields.erase(edit);
            else
                ++edit;
    }
}

// Forgets what is unsent and nothing else: the device's state and the names and fields learnt from
// earlier writes stay valid.
void TModel::Dropped()
{
    FFields.clear();
    FParameters.clear();
}

// The flag clears the values of all parameters, not only those of the named fields. Without it the
// values stay unsent although the edits of these fields are gone. A field without an edit is
// passed over.
void TModel::Dropped(const std::vector<QString>& Fields, bool Parameters)
{
    if (Parameters)
        FParameters.clear();
    for (const QString& key : Fields)
        FFields.erase(key);
}

// Takes these numbers out of the unsent values, then removes the edits left with none, by the same
// rule as Edited. An edit of parameters 10 and 11 survives if only 10 is put back.
void TModel::PutBack(const std::set<int>& Numbers)
{
    for (int number : Numbers)
        FParameters.erase(number);
    for (auto edit = FFields.begin(); edit != FFields.end();) {
        bool anyLeft = edit->second.Parameters.empty() || edit->second.NotValid;
        for (int number : edit->second.Parameters)
            anyLeft = anyLeft || FParameters.count(number);
        if (anyLeft)
            ++edit;
        else
            edit = FFields.erase(edit);
    }
}

// Tells whether a send would have something to write. A window value always counts; an edit counts
// only if it goes with a send and did not come from a file.
bool TModel::AnyBySend() const
{
    if (!FParameters.empty())
        return true;
    for (const auto& [key, edit] : FFields)
        if (edit.BySend && !edit.FromFile)
            return true;
    return false;
}

// Names the device values a field stands for. The field's own parameter wins if the device keeps
// it under its key; otherwise what an earlier write taught is used. An empty list means not known
// yet, which makes Written look for the edit by its value.
QStringList TModel::OwnersOf(const QString& Key, const TField& Field) const
{
    if (Field.Parameter >= 0 && Device_.count(ParameterKey(Field.Parameter)))
        return {ParameterKey(Field.Parameter)};
    const auto learned = FLearned.find(Key);
    return learned != FLearned.end() ? learned->second : QStringList();
}

std::set<int> TModel::PendingParameters() const
{
    std::set<int> numbers;
    for (const auto& [number, value] : FParameters)
        numbers.insert(number);
    return numbers;
}

QString TModel::Describe() const
{
    QStringList parts;
    for (const auto& [number, value] : FParameters)
        parts << QStringLiteral("P%1=%2").arg(number).arg(value, 0, 'g', 9);
    for (const auto& [key, edit] : FFields) {
        // The keys are shown first, as they are what was typed; a choice, which has no keys when
        // read by Parse, shows its text.
        QString value = edit.Edit.Keys.isEmpty() ? edit.Edit.Text : edit.Edit.Keys;
        if (edit.Field.Kind == fkTick)
            value = edit.Edit.Checked ? QStringLiteral("on") : QStringLiteral("off");
        parts << QStringLiteral("%1 \"%2\" %3").arg(key.section(QLatin1Char('/'), -1), edit.Field.Caption, value);
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

bool TModel::DeviceHolds(int Number, double Value) const
{
    const auto held = HeldOf(Device_, Number);
    return held != Device_.end() && Took(held->second, Number, Value);
}

bool TModel::DeviceHoldsAny(int Number) const
{
    const auto held = HeldOf(Device_, Number);
    // Asks whether a number is there at all, so a held 0 counts as well.
    return held != Device_.end() && NumberIn(held->second);
}

// The empty Carries makes the full form below decide by BySend and WriteKey which edits the write
// carries.
QStringList TModel::Written(const TSimState& After, bool BySend, const QString& WriteKey, const QStringList& Other,
                            std::set<QString>& Arrived, bool Failed)
{
    return Written(After, BySend, WriteKey, {}, Other, Arrived, Failed);
}

// With Carries given, the caller decides for each edit. BySend is false here, so the window's
// parameter values are neither checked as a send nor cleared.
QStringList TModel::Written(const TSimState& After, const TCarries& Carries, const QStringList& Other,
                            std::set<QString>& Arrived, bool Failed)
{
    return Written(After, false, {}, Carries, Other, Arrived, Failed);
}

QStringList TModel::Written(const TSimState& After, bool BySend, const QString& WriteKey, const TCarries& Carries,
                            const QStringList& Other, std::set<QString>& Arrived, bool Failed)
{
    // Works in both directions: each change on the device needs an edit that explains it, and each
    // edit the write carries needs to have arrived. Changes that are only another form of the same
    // value are left out beforehand. After that the model is brought up to date, faults or not.
    QStringList faults;
    Arrived.clear();
    std::vector<TChange> changes;
    for (const TChange& change : Changes(Device_, After))
        if (!RepresentationOnly(change))
            changes.push_back(change);

    const auto carried = [&](const QString& Key, const TFieldEdit& Edit) {
        return Carries ? Carries(Key, Edit) : BySend ? Edit.BySend : Key == WriteKey;
    };
    // The edits that arrived, and the changes of each edit whose place on the device is not known yet.
    std::set<QString> arrivedFields;
    std::map<QString, QStringList> unknownChanges;
    const auto changed = [&](const QString& Name) {
        // Looks through all changes, not only those already handled, so the order in which they
        // come does not matter.
        return std::any_of(changes.begin(), changes.end(), [&](const TChange& Change) { return Change.Name == Name; });
    };
    for (const TChange& change : changes) {
        // Changes the caller expects for other reasons need no edit. They are left out of Arrived
        // too, so they do not settle an edit by accident.
        if (Other.contains(change.Name))
            continue;
        // A HART 5 device takes its loop current mode from its polling address: 0 drives the current. The address
        // is a parameter of some devices, edited in a field that names it.
        if (change.Name == QLatin1String("Loop current mode")) {
            bool address = changed(QStringLiteral("Polling address"));
            for (const auto& [key, edit] : FFields)
                address = address || (carried(key, edit) && edit.Field.Caption.contains(QLatin1String("Address"), Qt::CaseInsensitive));
            if (address)
                continue;
        }
        bool accounted = false;
        // "Send" writes the window's parameters; a field's own write button writes the field, which may be a
        // value the device keeps as a parameter.
        if (BySend && change.Name.startsWith(QLatin1Char('P')) && FParameters.count(change.Name.mid(1).toInt())
            && ParameterKey(change.Name.mid(1).toInt()) == change.Name) {
            // The comparison with ParameterKey in the condition keeps out names that merely start
            // with P: "Polling address" has no number after the P, toInt gives 0, and without that
            // comparison it would be taken for parameter 0.
            const int number = change.Name.mid(1).toInt();
            if (!Took(change.After, number, FParameters.at(number)))
                faults << QStringLiteral("%1: the window held %2, the device took %3")
                              .arg(change.Name)
                              .arg(FParameters.at(number), 0, 'g', 9)
                              .arg(FieldSweep::Describe(change.After));
            // A wrong value is still accounted for: it is reported once, as taken wrongly, and not
            // a second time as written though not edited.
            accounted = true;
            Arrived.insert(change.Name);
            for (const auto& [key, edit] : FFields)
                if (edit.Parameters.count(number))
                    arrivedFields.insert(key);
        }
        // The edits the write carries first: an edit it does not carry takes a change only where none of them
        // does (the tag's write takes the descriptor along), and nothing else took it (a range of 4.875 is no
        // polling address typed as 5, though that rounds to it).
        std::vector<std::pair<QString, const TFieldEdit*>> ordered;
        // The pointers lead into FFields, which must not be changed until these changes have been
        // worked through; edits are erased only near the end.
        for (const auto& [key, edit] : FFields)
            if (carried(key, edit))
                ordered.emplace_back(key, &edit);
        for (const auto& [key, edit] : FFields)
            if (!carried(key, edit))
                ordered.emplace_back(key, &edit);
        for (const auto& [key, pointer] : ordered) {
            const TFieldEdit& edit = *pointer;
            const QStringList owners = OwnersOf(key, edit.Field);
            QString why;
            // A field's write may reach the value another unsent edit is of: that edit stays unsent. "Send" carries
            // what it carries and nothing else: a value it changed that only an edit it does not carry names (one of
            // another window's, as the echo diagram's offset row) was written though not sent.
            if (owners.contains(change.Name) && !carried(key, edit)
                && (BySend || !HoldsEdit(change.After, edit, why)))
                continue;
            if (owners.contains(change.Name)) {
                accounted = true;
                arrivedFields.insert(key);
                Arrived.insert(change.Name);
                // Where the place is known, the change belongs to this edit whatever its value,
                // and a value that does not fit is a fault. The branch below, for an unknown
                // place, can only go by the value, so there a wrong value is no match at all.
                if (!HoldsEdit(change.After, edit, why))
                    faults << QStringLiteral("\"%1\": %2").arg(edit.Field.Caption, why);
            } else if (owners.isEmpty() && (!accounted || (carried(key, edit) && unknownChanges.count(key) == 0))
                       && (IdentityName(change.Name) || !BySend || !FParameters.count(change.Name.mid(1).toInt()))
                       && HoldsEdit(change.After, edit, why)) {
                accounted = true;
                arrivedFields.insert(key);
                // Several changes may be gathered for one field. They are learnt at the end only
                // if a single field has any: with two fields found by value alone, the pairs could
                // be mixed up and later writes would be judged by the wrong names.
                unknownChanges[key] << change.Name;
                Arrived.insert(change.Name);
            }
        }
        // A value the device keeps under a name of its own, not as the parameter: the parameter whose unsent
        // value it took (learnt, or found by the value).
        if (!accounted && IdentityName(change.Name)) {
            // A learnt name decides even if the value is wrong, which is then a fault. Without
            // one, the lowest unsent number whose value fits is taken, provided the device does
            // not show that parameter under its own key. The pair is remembered, and HeldOf finds
            // the value by it from then on.
            for (const auto& [number, value] : FParameters) {
                const auto learned = FParameterNames.find(number);
                const bool named = learned != FParameterNames.end() && learned->second == change.Name;
                if (named || (learned == FParameterNames.end() && Took(change.After, number, value)
                              && !After.count(ParameterKey(number)))) {
                    if (named && !Took(change.After, number, value))
                        faults << QStringLiteral("%1: the window held P%2 = %3, the device took %4")
                                      .arg(change.Name)
                                      .arg(number)
                                      .arg(value, 0, 'g', 9)
                                      .arg(FieldSweep::Describe(change.After));
                    FParameterNames[number] = change.Name;
                    accounted = true;
                    Arrived.insert(change.Name);
                    break;
                }
            }
        }
        if (!accounted)
            faults << QStringLiteral("written though not edited: %1: %2 -> %3")
                          .arg(change.Name, FieldSweep::Describe(change.Before), FieldSweep::Describe(change.After));
    }
    // Every edit carried arrived as edited (or the device held it already).
    for (const auto& [key, edit] : FFields) {
        // An edit of parameters arrives with them; they are checked below.
        if (!carried(key, edit) || arrivedFields.count(key) || (BySend && !edit.Parameters.empty()) || edit.FromFile
            || Failed)
            continue;
        // No change was seen for this edit, which is in order if the device already held a number,
        // text or date like it. A choice or a tick does not pass this way: one that brought no
        // change is reported. So is an edit whose place is unknown, since it has no owner to look
        // at.
        bool held = false;
        for (const QString& owner : OwnersOf(key, edit.Field)) {
            QString why;
            const auto value = After.find(owner);
            held = held || (value != After.end() && HoldsEdit(value->second, edit, why)
                            && edit.Field.Kind != fkChoice && edit.Field.Kind != fkTick);
        }
        if (!held)
            faults << QStringLiteral("\"%1\" (%2) edited to %3 did not reach the device")
                          .arg(edit.Field.Caption, key.section(QLatin1Char('/'), -1),
                               edit.Edit.Keys.isEmpty() ? edit.Edit.Text : edit.Edit.Keys);
    }
    // Collects the numbers that arrived from both kinds of names, "P012" as 12 and a learnt name
    // by its entry in FParameterNames, so that the steps below need not tell them apart.
    std::set<int> parametersArrived;
    for (const QString& name : Arrived)
        if (!IdentityName(name))
            parametersArrived.insert(name.mid(1).toInt());
    for (const auto& [number, name] : FParameterNames)
        if (Arrived.count(name))
            parametersArrived.insert(number);
    if (BySend && !Failed)
        for (const auto& [number, value] : FParameters) {
            // Looks at the values that did not change as well, which the loop over the changes
            // never sees. A parameter the device shows under neither name cannot be checked and is
            // passed over.
            const auto held = HeldOf(After, number);
            if (held == After.end())
                continue;
            if (!Took(held->second, number, value))
                faults << QStringLiteral("P%1: the window held %2, the device holds %3")
                              .arg(number)
                              .arg(value, 0, 'g', 9)
                              .arg(FieldSweep::Describe(held->second));
        }
    // Where an edit of a field that names no parameter went: learnt from a write that carried it alone.
    if (unknownChanges.size() == 1)
        FLearned[unknownChanges.begin()->first] = unknownChanges.begin()->second;

    // What arrived is no unsent edit any more.
    for (const QString& key : arrivedFields)
        if (FFields.count(key))
            Arrived.insert(QStringLiteral("field:") + FFields.at(key).Field.Caption);
    // After a good write the carried edits go, and so do others that arrived along with them.
    // After a failed one an edit goes only if it arrived and has no parameter left: with 10
    // written and 11 not, an edit of both stays unsent.
    for (auto edit = FFields.begin(); edit != FFields.end();) {
        bool parametersLeft = false;
        for (int number : edit->second.Parameters)
            parametersLeft = parametersLeft || (FParameters.count(number) && !parametersArrived.count(number));
        const bool gone = Failed ? arrivedFields.count(edit->first) && !parametersLeft
                                 : carried(edit->first, edit->second) || arrivedFields.count(edit->first);
        if (gone)
            edit = FFields.erase(edit);
        else
            ++edit;
    }
    // A send that succeeded leaves no window value unsent; one that failed takes out only the
    // numbers that arrived, so the rest can be sent again. After a write that is no send the
    // values stay, and PutBack can take single numbers out.
    if (BySend && !Failed)
        FParameters.clear();
    else if (BySend)
        for (int number : parametersArrived)
            FParameters.erase(number);
    // Must come last, as the comparisons above need the state from before the write. It is taken
    // over with faults as well, so the same difference is not reported again by the next call.
    Device_ = After;
    return faults;
}

// Lists what changed on the device since the state the model last took over, without touching the
// model. An empty list means that nothing but the form of values differs.
QStringList TModel::DeviceDiffers(const TSimState& Now) const
{
    QStringList lines;
    for (const TChange& change : Changes(Device_, Now))
        if (!RepresentationOnly(change))
            lines << QStringLiteral("%1: %2 -> %3")
                         .arg(change.Name, FieldSweep::Describe(change.Before), FieldSweep::Describe(change.After));
    return lines;
}

} // namespace SequenceSweep
