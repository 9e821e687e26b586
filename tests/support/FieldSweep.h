// The sweep of the fields of a window, shared by the family windows: the fields a user can edit are found by
// walking the window's widgets (so a field added later is swept too), each gets a new value that it does not
// show yet and that its limits allow, typed, chosen or ticked with key events as the user does, and what the
// simulated device holds afterwards is compared with what it held before (sim/SimHartDevice.h, TSimState).
#pragma once

#include "sim/SimHartDevice.h"
#include "support/ScriptedDialogs.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QWidget;
class TBaseParamItem;

namespace FieldSweep {

enum TFieldKind { fkNumber, fkText, fkDate, fkChoice, fkTick };

struct TField
{
    QPointer<QWidget> Widget; // what the user types into, chooses in or ticks
    TFieldKind Kind = fkNumber;
    QString Key;        // the object names from the window down to it: the same in every opening of the window
    QString Caption;    // what the user knows it by
    QString Unit;       // the unit shown beside it or in it; empty without
    int Parameter = -1; // the device parameter it is bound to, or that its caption names; -1: none known
};

// The object names from the window down to the widget; an unnamed one by its class, numbered after the first
// among its parent's unnamed children of that class ("QCheckBox#1").
QString KeyOf(const QWidget* Widget);
// The fields of Root's window shown in Root: those a user can edit now (enabled, not read-only), or, with
// Editable false, those shown but locked (disabled or read-only). The parts of another control (the edit of a
// spin box or of a combo box, an item view's editor) are not fields of their own.
std::vector<TField> FieldsIn(QWidget* Root, bool Editable = true);
// Whether a user can edit the widget now (enabled, not read-only), whether shown or not.
bool EditableNow(QWidget* Widget);
// The parameter number a caption names ("Minimum (P5)", "P04 Zero distance:"), or -1.
int ParameterNumberOf(const QString& Caption);

// A new value for a field and the keys that enter it.
struct TEdit
{
    QString Keys;      // typed over the field's text (numbers, texts, dates)
    double Number = 0; // a number field's new value
    int Decimals = 0;  // the digits it shows after the decimal separator
    QString Text;      // a text field's new text; the chosen item's text of a choice
    QDate Date;
    int Index = -1; // the chosen item of a choice
    bool Checked = false;
};
// A value the field does not show yet and its limits allow, typed in the user's number format; Round varies
// it from one pass to the next, and a number goes down instead of up with Down. False, with the reason, when
// the field has no other value.
bool NewValue(const TField& Field, int Round, bool Down, TEdit& Edit, QString& Why);
// A number near Current with Decimals digits after the separator that Fits allows, varied by Round and Down as
// NewValue varies a number field's; Middle, where there is one, when neither step fits.
bool NewNumber(double Current, int Decimals, bool Hex, const std::function<bool(double)>& Fits,
               std::optional<double> Middle, int Round, bool Down, TEdit& Edit, QString& Why);
// The keys of a number in the user's number format, with Decimals digits after the separator (whole numbers in
// hexadecimal with Hex).
QString NumberKeys(double Value, int Decimals, bool Hex = false);
// Keys a number field refuses as a whole, by Round: a letter among the digits, a second decimal separator, a
// number written with an exponent that a whole-number field takes no more than any field can hold one so large
// ("1e400"), a number beyond the field's limits (by a step of the digits it shows, above or below as Down
// says), or a fraction in a field of whole numbers. Why tells the kind of the refusal for the report; false for a field that is no number field.
bool RefusedNumber(const TField& Field, int Round, bool Down, TEdit& Edit, QString& Why);
// Enters the value as the user does: the field's text selected and typed over and Enter pressed, the item
// chosen with the arrow keys, or the box ticked with the space bar; then the focus leaves the field. With Take
// false a typed field gets its keys only: no Enter, and the focus stays in it (the window has not taken them yet).
void Enter(const TField& Field, const TEdit& Edit, bool Take = true);
// The number a number field shows.
double NumberShown(const TField& Field);
// Whether the field shows the value; what it shows instead in What.
bool Shows(const TField& Field, const TEdit& Edit, QString& What);
// What the field shows now as an edit (its number, text, date, chosen item or tick), so that it can be compared
// with what the device holds as an edit is; false for a field that shows nothing (no item chosen, gone).
bool ShownEdit(const TField& Field, TEdit& Edit);
// What the field shows, as a text for the report and for comparing two moments.
QString ShownText(const TField& Field);

// The item of the second parameter model a field is bound to (directly, or as the value control of a row).
const TBaseParamItem* BoundItemOf(const QWidget* Widget);
// Whether the number lies beyond the limits the device's parameter model sets the item of the second parameter
// model that the field is bound to: the window keeps such a number in the field as not valid, an edit no write
// may carry. False for a field bound to no such item.
bool BeyondItsLimits(const TField& Field, double Number);
// What an edit of an item of the second parameter model sets besides its own value, as the device's parameter
// model names it: the items whose value-name list (and with it the first value it allows) or whose value follow
// the item, and those that follow them in turn; with Units also those whose unit follows it (a length in the
// length unit chosen). By device parameter, with why.
std::map<int, QString> ModelDependents(const TBaseParamItem* Item, bool Units = false);
// "\"Caption\" (P12 A)": an item of the second parameter model as a report names it.
QString ItemName(const TBaseParamItem* Item);
// The quantity a unit (a HART code) measures, so that two units of one quantity are known as such: 1 lengths,
// 2 and 3 speeds (an hour and a second), 4 volumes, 5 temperatures, 6 densities, 7 masses; 0 for another unit or
// none.
int QuantityOf(Byte Code);
// The value in another unit of its quantity (a length in metres as feet, a rate in m/h as ft/h); none where the two
// are no units of one quantity or the value is no number.
std::optional<TSimStateValue> InUnit(const TSimStateValue& Value, Byte Unit);

// Where a choice's or a tick's code sits in the device's value: the whole value, Digits decimal digits from the
// Low-th (0: the units), or one bit.
struct TCodePlace
{
    int Low = 0;
    int Digits = 0; // 0: the whole value
    int Bit = -1;   // >= 0: this bit of the whole value
    QString Describe() const;
    friend bool operator==(const TCodePlace&, const TCodePlace&) = default;
};
// The place of a field's code that the field's binding names: the segment of the device parameter that the bound
// item stands for, the bit of an error mask; none for a field that reports its item's index or its tick to the
// window, whose place shows in what changed on the device.
std::optional<TCodePlace> BoundPlace(const QWidget* Widget);
// The code a choice's item stands for: for a list built from the bound item's value-name list the value of the
// entry that the item's caption names, otherwise the item's index (what the window reports for the choice).
std::optional<double> ChoiceCode(const TField& Field, int Index, QString& Why);
// The code at a place of a device value; none for a value that is no number.
std::optional<double> CodeAt(const TSimStateValue& Value, const TCodePlace& Place);
// Whether the device holds the choice or the tick of the edit: the chosen item's code, or the tick's on or off
// value (a bound box's value tests, a mask's bit, else anything but 0 for on and 0 for off), at the field's place.
// A field without a bound place has its place found among the decimal digits that the edit changed (Before is
// the device's value before it; without it any place will do); the place found goes to Place.
bool HoldsChosen(const TSimStateValue* Before, const TSimStateValue& After, const TField& Field, const TEdit& Edit,
                 QString& Why, TCodePlace* Place = nullptr);
// Whether the text of a chosen item names the unit of a HART unit code, or a system of units it belongs to.
bool NamesUnit(const QString& Text, Byte Code);
// The unit (a HART code) a label's text names, as a window writes it ("m", "ft/h", "cum"); 0 for none known.
Byte UnitNamedBy(const QString& Text);
// The same at a place known already.
bool HoldsChosenAt(const TSimStateValue& Value, const TField& Field, const TEdit& Edit, const TCodePlace& At,
                   QString& Why);

struct TChange
{
    QString Name;
    TSimStateValue Before;
    TSimStateValue After;
};

// The user's own length unit (the optional unit), by the name it shows beside a length and its size in
// millimetres, as a device's state tells it: where the device reports its lengths in it (unit code 240, named
// by "Optional unit" and sized by its parameter 4), a length a field shows in it is compared in millimetres;
// otherwise no text names it.
void TakeOwnLengthUnit(const TSimState& State);
// A value of the device's state as the report shows it ("2.75 [m]").
QString Describe(const TSimStateValue& Value);
// The same value: equal, or two lengths that are the same in different length units.
bool SameValue(const TSimStateValue& A, const TSimStateValue& B);
// A unit setting that went to another unit of the same quantity ("Range unit" from m to ft): the values in it
// went along, so nothing the device measures or keeps changed with it.
bool RepresentationOnly(const TChange& Change);
// What differs between two states of a device (a name only in one of them too).
std::vector<TChange> Changes(const TSimState& Before, const TSimState& After);
QString Describe(const std::vector<TChange>& Changes);
// Whether the device's value is the edit, in the field's unit (a length the device holds in another length
// unit is converted); Why tells the difference. A choice or a tick: HoldsChosen without the value before.
bool Holds(const TSimStateValue& Value, const TField& Field, const TEdit& Edit, QString& Why);

// The button that writes the field into the device when the window's own "Send" does not: a writing button
// ("Write...", "Set...") in the field's row of its layout, else in the nearest row of the same grid that has
// one; nullptr when there is none.
QAbstractButton* WriteButtonOf(const QWidget* Field);
// The reading buttons ("Read...") shown and enabled on the page.
std::vector<QAbstractButton*> ReadButtonsOn(QWidget* Page);

// Every field of Root's window in Root that a user could edit, shown or on a page not shown now; with AlsoLocked,
// those locked now (disabled or read-only) too, which show a value all the same.
std::vector<TField> AllFieldsIn(QWidget* Root, bool AlsoLocked = false);
// The unit the field shows beside it or in it now; empty without.
QString UnitShownBy(const QWidget* Widget);
// Whether the field shows the edit made when it showed EditUnit: a length typed in one unit and shown now in
// another is the same length (within the digits the field shows). What it shows instead in What.
bool ShowsInUnit(const TField& Field, const TEdit& Edit, const QString& EditUnit, QString& What);
// Whether the field shows the device's value: a number in the field's unit (a length the device holds in another
// length unit converted) within the digits the field shows, a text or a date as the device holds it. Choices and
// ticks say nothing here. What it shows in What.
bool ShowsHeld(const TField& Field, const TSimStateValue& Value, QString& What);

// The dialogs of a sweep: every message box without a scripted answer is answered Yes (OK where it has no Yes)
// and kept in Asked, so that the sweep can tell which field asked what.
class TSweepDialogs : public TScriptedDialogs
{
public:
    TModalResult MessageDlg(const TMessageDlgRequest& Request) override;
    QStringList Asked;
};

} // namespace FieldSweep
