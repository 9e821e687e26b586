/*
 * Plays the user of a window's fields and judges what came of it. A field list is taken from the
 * widget tree, a new or a deliberately wrong value is chosen for a field, and that value is
 * entered by key events. The result is then checked twice: against what the widget shows, and
 * against the value in a state taken from the simulated device. Numbers are compared across units
 * by scales kept here. The device's own length unit is shared state of the whole process, so it
 * has to be taken from a state before lengths shown in that unit are compared.
 */
#include "support/FieldSweep.h"

#include "controls/DevErrorMasksHolder.h"
#include "controls/MyBaseControlForDTM.h"
#include "controls/MyErrorMasksCheckBox.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MySpinEdit.h"
#include "controls/CheckOnOffSettings.h"
#include "parameters/ValueNameLists.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace FieldSweep {

namespace {

// A number field's value, limits and form.
struct TNumberField
{
    double Value = 0;
    // An empty limit means that nothing is checked on that side.
    std::optional<double> Min, Max;
    int Decimals = 0;
    bool Whole = true;
    bool Hex = false;
};

// Reads a number widget of any of the three known kinds into one form. Any other widget leaves the
// defaults: value 0, a whole number, no limits.
TNumberField NumberFieldOf(const QWidget* Widget)
{
    TNumberField info;
    if (const auto* spin = dynamic_cast<const TMyBaseSpinEdit*>(Widget)) {
        info.Value = double(spin->Value());
        // The limits count only while the field itself checks them; otherwise they stay empty and
        // any number is taken to fit.
        if (spin->CheckMinValue())
            info.Min = double(spin->MinValue());
        if (spin->CheckMaxValue())
            info.Max = double(spin->MaxValue());
        info.Whole = spin->ValueType() != vtFloat;
        info.Hex = spin->ValueType() == vtHex;
        info.Decimals = info.Whole ? 0 : spin->Decimal();
    } else if (const auto* box = qobject_cast<const QSpinBox*>(Widget)) {
        info.Value = box->value();
        // A field showing the device's value beyond its limits has Qt's range widened to it; the user's numbers
        // are tested against the field's own limits.
        const auto* typed = dynamic_cast<const TTypedNumberSpinBox<QSpinBox>*>(box);
        info.Min = typed ? typed->FieldMinimum() : box->minimum();
        info.Max = typed ? typed->FieldMaximum() : box->maximum();
    } else if (const auto* real = qobject_cast<const QDoubleSpinBox*>(Widget)) {
        info.Value = real->value();
        const auto* typed = dynamic_cast<const TTypedNumberSpinBox<QDoubleSpinBox>*>(real);
        info.Min = typed ? typed->FieldMinimum() : real->minimum();
        info.Max = typed ? typed->FieldMaximum() : real->maximum();
        info.Decimals = real->decimals();
        // A double spin box set to no decimals is treated as a whole number, so that steps, typed
        // keys and refused input follow the rules for whole numbers.
        info.Whole = info.Decimals == 0;
    }
    return info;
}

// Spin boxes and combo boxes hold a line edit of their own, and item views and tab bars may hold
// editors. Without this test those inner widgets would be listed as text fields beside the control
// they belong to. The walk ends at the window.
bool InsideAnotherControl(const QWidget* Widget)
{
    for (const QWidget* p = Widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

// The layout that holds the widget itself, and the widget's place in it.
QLayout* LayoutHolding(const QWidget* Widget, QLayout* Layout, int& Index)
{
    // An item that holds a widget has no layout, so the recursive call below arrives here with
    // null and the search goes on with the next item. Index is set only when the widget is found.
    if (!Layout)
        return nullptr;
    for (int i = 0; i < Layout->count(); ++i) {
        QLayoutItem* item = Layout->itemAt(i);
        if (item->widget() == Widget) {
            Index = i;
            return Layout;
        }
        if (QLayout* found = LayoutHolding(Widget, item->layout(), Index))
            return found;
    }
    return nullptr;
}

// Starts at the top layout of the parent, because the field may sit in a layout nested inside it.
// Null when the widget has no parent or the parent has no layout.
QLayout* LayoutHolding(const QWidget* Widget, int& Index)
{
    return Widget->parentWidget() ? LayoutHolding(Widget, Widget->parentWidget()->layout(), Index) : nullptr;
}

// Null for an empty cell, for a cell beyond the grid's edge and for one that holds a layout or a
// spacer, so callers may ask for a neighbouring column without checking that it exists.
QWidget* WidgetAt(QGridLayout* Grid, int Row, int Column)
{
    QLayoutItem* item = Grid->itemAtPosition(Row, Column);
    return item ? item->widget() : nullptr;
}

// The unit a label beside the field shows: a short text that is no caption.
QString UnitIn(const QWidget* Widget)
{
    // A label not hidden itself: the field may be on a page not shown now, and its unit is still the one beside it.
    const auto* label = qobject_cast<const QLabel*>(Widget);
    if (!label || label->isHidden())
        return {};
    const QString text = label->text().trimmed();
    // "mm" passes as a unit. "Length:" is taken for the caption of the next field, and so is a
    // text of more than twelve characters.
    return text.size() <= 12 && !text.endsWith(QLatin1Char(':')) ? text : QString();
}

// Tries the places a unit can stand in, from the surest to the least sure: the unit label of the
// field's own row control, the spin box's suffix, the next grid cell, and the next item of another
// layout.
QString UnitOf(const QWidget* Widget)
{
    // A row control answers alone. If its unit label is hidden the field has no unit, and no
    // neighbouring label is tried.
    if (const auto* row = dynamic_cast<const TMyBaseControlForDTM*>(Widget->parentWidget()))
        return row->UnitLabel() && !row->UnitLabel()->isHidden() ? row->UnitLabel()->text().trimmed() : QString();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(Widget)) {
        QString suffix;
        if (const auto* box = qobject_cast<const QSpinBox*>(spin))
            suffix = box->suffix();
        else if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin))
            suffix = real->suffix();
        if (!suffix.trimmed().isEmpty())
            return suffix.trimmed();
    }
    int index = -1;
    QLayout* layout = LayoutHolding(Widget, index);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Counted from the field's right edge: a field in column 1 that spans two columns has its
        // unit label in column 3.
        QString unit = UnitIn(WidgetAt(grid, row, column + columnSpan));
        // A unit written over two labels: a velocity's length unit and its "/s" beside.
        if (const QString per = UnitIn(WidgetAt(grid, row, column + columnSpan + 1));
            !unit.isEmpty() && per.startsWith(QLatin1Char('/')))
            unit += per;
        return unit;
    }
    if (layout && index + 1 < layout->count())
        return UnitIn(layout->itemAt(index + 1)->widget());
    return {};
}

// The row control's caption comes first, then a check box's own text, then the label in the cell
// to the left; FieldCaption is asked when none of them answers.
QString CaptionOf(const QWidget* Widget)
{
    if (const auto* row = dynamic_cast<const TMyBaseControlForDTM*>(Widget->parentWidget()))
        if (row->CaptionLabel() && !row->CaptionLabel()->text().isEmpty())
            return row->CaptionLabel()->text().trimmed();
    if (const auto* box = qobject_cast<const QCheckBox*>(Widget))
        return box->text();
    int index = -1;
    if (auto* grid = qobject_cast<QGridLayout*>(LayoutHolding(Widget, index))) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // A field in the first column has no cell to its left, so null goes into the cast, which
        // gives null back.
        if (const auto* label = qobject_cast<const QLabel*>(column > 0 ? WidgetAt(grid, row, column - 1) : nullptr))
            if (!label->text().trimmed().isEmpty())
                return label->text().trimmed();
    }
    return FieldCaption(Widget);
}

// The parameter of the second model a control is bound to (directly, or as the value control of a row), or the
// error mask a bit's box shows.
int BoundParameterOf(const QWidget* Widget)
{
    // A bit's box is tied to a holder of error masks, so its parameter number comes from there. -1
    // means no parameter is known; the field lists then look for a number in the caption.
    if (const auto* bit = dynamic_cast<const TMyErrorMasksCheckBoxCustom*>(Widget))
        return bit->DevErrorMasksHolder() ? bit->DevErrorMasksHolder()->ErrorMasksParamID() : -1;
    const TBaseParamItem* item = BoundItemOf(Widget);
    return item ? item->ParameterNumberID() : -1;
}

// Millimetres in one unit of a length unit, by HART code or by the text a field shows; 0 for no length unit.
double MillimetresPer(Byte Code)
{
    switch (Code) {
    case 44: return 304.8;
    case 45: return 1000;
    case 47: return 25.4;
    case 48: return 10;
    case 49: return 1;
    default: return 0;
    }
}

// A unit by HART code as a scale of its quantity's base unit: lengths, speeds, volumes, temperatures.
struct TUnitScale
{
    int Quantity = 0; // 0: none known
    double Factor = 1;
    // A number in this unit times Factor plus Offset is the number in the base unit.
    double Offset = 0;
};

// Two codes can be converted into each other only when their Quantity is the same and not 0.
// Speeds per hour (2) and speeds per second (3) are separate quantities here, so m/h is never
// converted to m/s.
TUnitScale ScaleOf(Byte Code)
{
    switch (Code) {
    case 44: return {1, 0.3048};
    case 45: return {1, 1};
    case 47: return {1, 0.0254};
    case 48: return {1, 0.01};
    case 49: return {1, 0.001};
    case 120: return {2, 1};      // m/h
    case 243: return {2, 0.3048}; // ft/h, the maker's
    case 20: return {3, 0.3048};  // ft/s
    case 21: return {3, 1};       // m/s
    case 40: return {4, 0.003785411784};
    case 41: return {4, 0.001};
    case 42: return {4, 0.00454609};
    case 43: return {4, 1};
    case 46: return {4, 0.158987294928};
    case 112: return {4, 0.028316846592};
    case 236: return {4, 0.1};
    case 245: return {4, 1000};
    case 246: return {4, 3785.411784};
    case 32: return {5, 1};
    // 212 degF gives 212 * 5 / 9 - 160 / 9 = 100 degC; the offset is what sets temperatures apart
    // from the other scales.
    case 33: return {5, 5.0 / 9, -32 * 5.0 / 9};
    case 96: return {6, 1};                          // kg/dm3
    case 94: return {6, 0.45359237 / 28.316846592}; // lb/ft3
    case 61: return {7, 1};                          // kg
    case 62: return {7, 1000};                       // metric ton
    case 63: return {7, 0.45359237};                 // lb
    case 64: return {7, 907.18474};                  // short ton
    // Volume flows in m3/s: a volume per second, minute, hour or day (not the Y320's litres per day, whose code 240
    // is the user's own length unit of other families).
    case 28: return {8, 1};
    // 60 m3/min times 1/60 gives 1 m3/s, the base of this group.
    case 131: return {8, 1 / 60.0};
    case 19: return {8, 1 / 3600.0};
    case 29: return {8, 1 / 86400.0};
    case 24: return {8, 0.001};
    case 17: return {8, 0.001 / 60};
    case 138: return {8, 0.001 / 3600};
    case 25: return {8, 1000 / 86400.0};
    case 26: return {8, 0.028316846592};
    case 15: return {8, 0.028316846592 / 60};
    case 130: return {8, 0.028316846592 / 3600};
    case 27: return {8, 0.028316846592 / 86400};
    case 22: return {8, 0.003785411784};
    case 16: return {8, 0.003785411784 / 60};
    case 30: return {8, 0.003785411784 / 3600};
    case 31: return {8, 0.003785411784 / 86400};
    case 23: return {8, 3785.411784 / 86400};
    case 132: return {8, 0.158987294928};
    case 133: return {8, 0.158987294928 / 60};
    case 134: return {8, 0.158987294928 / 3600};
    case 135: return {8, 0.158987294928 / 86400};
    default: return {};
    }
}

// The user's own length unit the device reports in, as the last state taken told it.
struct TOwnLengthUnit
{
    QString Name;
    double Millimetres = 0;
};
// One instance for the whole process: what the last call of TakeOwnLengthUnit stored is what every
// later comparison uses.
TOwnLengthUnit& OwnLengthUnit()
{
    static TOwnLengthUnit unit;
    return unit;
}

// The device's own unit is tried before the fixed names, so a device that names its unit like one
// of them gets the size it holds. The names are compared with their case; an unknown text gives 0,
// which callers read as no length.
double MillimetresPer(const QString& Unit)
{
    if (const TOwnLengthUnit& own = OwnLengthUnit(); !own.Name.isEmpty() && Unit.trimmed() == own.Name)
        return own.Millimetres;
    static const std::pair<const char*, double> units[] = {{"m", 1000},     {"cm", 10},   {"mm", 1},     {"ft", 304.8},
                                                           {"feet", 304.8}, {"in", 25.4}, {"inch", 25.4}};
    for (const auto& [text, factor] : units)
        if (Unit == QLatin1String(text))
            return factor;
    return 0;
}

} // namespace

// The text to type for a number. A hexadecimal field gets capital digits (255 gives "FF"), a field
// without decimals the nearest whole number, and others a fixed number of decimals with the user's
// separator: 3.5 with two decimals gives "3.50" or "3,50".
QString NumberKeys(double Value, int Decimals, bool Hex)
{
    if (Hex)
        return QString::number(qint64(std::llround(Value)), 16).toUpper();
    if (Decimals <= 0)
        return QString::number(qint64(std::llround(Value)));
    QString text = QString::number(Value, 'f', Decimals);
    return text.replace(QLatin1Char('.'), UserFormatSettings().DecimalSeparator);
}

void TakeOwnLengthUnit(const TSimState& State)
{
    const auto unit = State.find(QStringLiteral("Length unit"));
    const auto name = State.find(QStringLiteral("Optional unit"));
    const auto size = State.find(QStringLiteral("P004"));
    TOwnLengthUnit& own = OwnLengthUnit();
    // Cleared first, so that a state in which the device uses another unit also forgets the unit
    // taken before.
    own = {};
    if (unit == State.end() || unit->second.Unit != 240 || name == State.end() || size == State.end())
        return;
    own.Name = name->second.Text.trimmed();
    // A size that is 0 or no number counts as 1 mm, the same rule InMillimetres follows, so that
    // both agree about the same state.
    own.Millimetres = size->second.Text.toDouble() != 0 ? size->second.Text.toDouble() : 1.0;
}

namespace {

// Names for messages only; comparisons go by the code. A code without a name here still shows, as
// "unit 17".
QString UnitText(Byte Code)
{
    switch (Code) {
    case 32: return QStringLiteral("degC");
    case 33: return QStringLiteral("degF");
    case 39: return QStringLiteral("mA");
    case 40: return QStringLiteral("gal");
    case 41: return QStringLiteral("l");
    case 43: return QStringLiteral("m3");
    case 44: return QStringLiteral("ft");
    case 46: return QStringLiteral("bbl");
    case 112: return QStringLiteral("ft3");
    case 236: return QStringLiteral("hL");
    case 245: return QStringLiteral("million litres");
    case 246: return QStringLiteral("million gallons");
    case 45: return QStringLiteral("m");
    case 47: return QStringLiteral("in");
    case 48: return QStringLiteral("cm");
    case 49: return QStringLiteral("mm");
    case 51: return QStringLiteral("s");
    case 57: return QStringLiteral("%");
    case 94: return QStringLiteral("lb/ft3");
    case 96: return QStringLiteral("kg/dm3");
    case 20: return QStringLiteral("ft/s");
    case 21: return QStringLiteral("m/s");
    case 120: return QStringLiteral("m/h");
    case 243: return QStringLiteral("ft/h");
    default: return QStringLiteral("unit %1").arg(Code);
    }
}

std::optional<double> NumberIn(const TSimStateValue& Value)
{
    bool ok = false;
    const double number = Value.Text.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// The sections of a date's display format ("d", "MMM", "yyyy") and the separators after them.
std::vector<std::pair<QString, QString>> DateSections(const QString& Format)
{
    // "dd.MM.yyyy" gives dd with ".", MM with "." and yyyy with nothing. A run of one letter is a
    // section; separators before the first section are dropped, as they belong to none.
    std::vector<std::pair<QString, QString>> sections;
    for (qsizetype i = 0; i < Format.size();) {
        qsizetype end = i;
        while (end < Format.size() && Format[end] == Format[i])
            ++end;
        if (Format[i].isLetter())
            sections.push_back({Format.mid(i, end - i), {}});
        else if (!sections.empty())
            sections.back().second += Format.mid(i, end - i);
        i = end;
    }
    return sections;
}

// Typed as the user types a date: entered with the tab key, its first section is selected; each section's
// digits or name are typed, and its separator where the section would take more.
void TypeDate(QDateTimeEdit* Edit, const QDate& Date)
{
    const auto sections = DateSections(Edit->displayFormat());
    // The user starts in the first section, as a click there puts it: a field that had the focus back without a
    // tab into it (a dialog closed over it) is still in the section typed last.
    Edit->setSelectedSection(Edit->sectionAt(0));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        QTest::keyClicks(Edit, Edit->locale().toString(Date, sections[i].first));
        // The separator is typed only while the field is still in the section just filled: a "3"
        // for the day may yet become 31, but after "31" the field may have moved on by itself, and
        // another separator could then skip a section. One character is enough, so ", " is typed
        // as a comma.
        if (i + 1 < sections.size() && Edit->currentSectionIndex() == int(i) && !sections[i].second.isEmpty())
            QTest::keyClicks(Edit, sections[i].second.trimmed().isEmpty() ? QStringLiteral(" ")
                                                                          : sections[i].second.trimmed().left(1));
    }
}

// Goes by the object name: it contains "Write", or starts with "Set" or "Send". A name that starts
// with "Read" never counts, even if it contains "Write". Hidden and disabled buttons are left out,
// as a user could not press them.
bool Writing(const QAbstractButton* Button)
{
    const QString name = Button->objectName();
    return Button->isVisible() && Button->isEnabled() && !name.startsWith(QLatin1String("Read"))
           && (name.contains(QLatin1String("Write")) || name.startsWith(QLatin1String("Set"))
               || name.startsWith(QLatin1String("Send")));
}

} // namespace

// The row control is asked first, because there the item belongs to the row and not to the control
// inside it. Null means that the widget is bound to no item, which callers treat as a plain field.
const TBaseParamItem* BoundItemOf(const QWidget* Widget)
{
    if (!Widget)
        return nullptr;
    if (const auto* row = dynamic_cast<const TMyBaseControlWithPHForDTM*>(Widget->parentWidget()))
        return row->ParameterItem();
    if (const auto* combo = dynamic_cast<const TPHCustomComboBox*>(Widget))
        return combo->ParameterItem();
    if (const auto* spin = dynamic_cast<const TMyPHSpinEditCustom*>(Widget))
        return spin->ParameterItem();
    if (const auto* box = dynamic_cast<const TMyPHCheckBoxCustom*>(Widget))
        return box->ParameterItem();
    return nullptr;
}

// Asks the bound item, whose limits may differ from those of the widget. A field that is unbound,
// or whose item is of another type than integer, byte or float, is never reported as beyond its
// limits.
bool BeyondItsLimits(const TField& Field, double Number)
{
    const TBaseParamItem* item = Field.Kind == fkNumber ? BoundItemOf(Field.Widget) : nullptr;
    if (!item)
        return false;
    // The fraction is cut off before the item is asked, so 12.7 is tested as 12.
    if (item->ParameterType() == pvt_Integer || item->ParameterType() == pvt_Byte)
        return !item->NewValueIsPossibleAssignIn(Integer(std::trunc(Number)));
    if (item->ParameterType() == pvt_Float)
        return !item->NewValueIsPossibleAssignIn(Number);
    return false;
}

// A key that finds the same field again after a page was rebuilt, when the pointer would no longer
// serve: the object names from below the window down to the widget, joined by slashes. It holds as
// long as the names, and the order of unnamed siblings, stay the same.
QString KeyOf(const QWidget* Widget)
{
    QStringList path;
    for (const QObject* o = Widget; o; o = o->parent()) {
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
        QString name = o->objectName();
        if (name.isEmpty()) {
            // An unnamed one by its class and its place among its parent's unnamed children of that class.
            name = QString::fromLatin1(o->metaObject()->className());
            // Only siblings created earlier are counted, so the first one carries no number. The
            // second unnamed QSpinBox in a box called Limits becomes Limits/QSpinBox#1.
            int place = 0;
            for (const QObject* sibling : o->parent() ? o->parent()->children() : QObjectList()) {
                if (sibling == o)
                    break;
                if (sibling->objectName().isEmpty() && sibling->metaObject() == o->metaObject())
                    ++place;
            }
            if (place > 0)
                name += QStringLiteral("#%1").arg(place);
        }
        path.prepend(name);
    }
    // The page stacks of tab controls name no page of their own.
    path.removeAll(QStringLiteral("qt_tabwidget_stackedwidget"));
    return path.join(QLatin1Char('/'));
}

namespace {

// The kind of field a widget is, and whether a user can edit it now; false for a widget that is no field.
bool KindOf(QWidget* w, TFieldKind& Kind, bool& Editable)
{
    // The order of the tests matters: QDateTimeEdit is a QAbstractSpinBox too, and would be taken
    // for a number if the date test came later. Being enabled is the first condition for each
    // kind; the branches add their own.
    Editable = w->isEnabled();
    if (auto* spin = dynamic_cast<TMyBaseSpinEdit*>(w)) {
        Kind = fkNumber;
        Editable = Editable && !spin->isReadOnly() && spin->EditorEnabled();
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
        Kind = fkDate;
        Editable = Editable && !date->isReadOnly();
    } else if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) {
        Kind = fkNumber;
        Editable = Editable && !box->isReadOnly();
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        Kind = fkText;
        Editable = Editable && !line->isReadOnly();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        Kind = fkChoice;
        // A list of one item offers nothing else to choose. NewValue relies on this when it takes
        // a neighbouring item.
        Editable = Editable && combo->count() > 1;
    } else if (qobject_cast<QCheckBox*>(w)) {
        Kind = fkTick;
    } else {
        return false;
    }
    return true;
}

} // namespace

// Asks again at the moment of use, since an earlier edit may have locked a field that was editable
// when the list was made. Null gives false.
bool EditableNow(QWidget* Widget)
{
    TFieldKind kind = fkNumber;
    bool editable = false;
    return Widget && KindOf(Widget, kind, editable) && editable;
}

// Editable chooses one of two separate lists: true gives the fields a user can change now, false
// only those shown but locked. The text parts of a TField are a snapshot; caption and unit are not
// followed afterwards.
std::vector<TField> FieldsIn(QWidget* Root, bool Editable)
{
    std::vector<TField> fields;
    for (QWidget* w : Root->findChildren<QWidget*>()) {
        // findChildren also goes into dialogs whose parent lies below Root, which the window test
        // leaves out. Fields on a page not shown now are not visible and are skipped as well.
        if (w->window() != Root->window() || !w->isVisible() || InsideAnotherControl(w))
            continue;
        TField field;
        bool editable = false;
        if (!KindOf(w, field.Kind, editable))
            continue;
        if (editable != Editable)
            continue;
        field.Widget = w;
        field.Key = KeyOf(w);
        field.Caption = CaptionOf(w);
        field.Unit = field.Kind == fkNumber ? UnitOf(w) : QString();
        field.Parameter = BoundParameterOf(w);
        // The binding decides; the caption is read only when there is none.
        if (field.Parameter < 0)
            field.Parameter = ParameterNumberOf(field.Caption);
        fields.push_back(field);
    }
    return fields;
}

// "P40 Span" gives 40 and "P004" gives 4. The word boundaries keep "P1234" and "AP40" from
// matching. -1 when the caption names no parameter.
int ParameterNumberOf(const QString& Caption)
{
    static const QRegularExpression pattern(QStringLiteral("\\bP(\\d{1,3})\\b"));
    const QRegularExpressionMatch match = pattern.match(Caption);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Picks a number the field should accept and that differs from the one shown. Example: 3.5 with
// two decimals in round 0 gives 3.75, in round 1 it gives 4.00, and with Down it goes to 3.25. A
// value that does not fit is replaced by a step the other way, then by the middle of the limits.
bool NewNumber(double Current, int Decimals, bool Hex, const std::function<bool(double)>& Fits,
               std::optional<double> Middle, int Round, bool Down, TEdit& Edit, QString& Why)
{
    // A step that shows in every digit the field has, so that a digit lost on the way shows too.
    double step = Decimals >= 4 ? 0.0625 : Decimals == 3 ? 0.125 : Decimals == 2 ? 0.25 : Decimals == 1 ? 0.5 : 1;
    // The step grows with the round, so that later passes over the same field do not go back and
    // forth between the same two values.
    step *= Down ? -(Round + 1) : Round + 1;
    const double scale = std::pow(10.0, Decimals);
    // The current value may hold more digits than the field can show. Rounded first, 3.14159 with
    // two decimals gives 3.39, which can be typed exactly.
    const double current = std::round(Current * scale) / scale;
    double value = current + step;
    if (!Fits(value))
        value = current - step;
    if (!Fits(value) && Middle)
        value = std::round(*Middle * scale) / scale;
    // The current value is no use as an edit either: the device would hold it even if the typing
    // had been lost. This can happen when the middle of the limits is what the field shows
    // already.
    if (!Fits(value) || value == current) {
        Why = QStringLiteral("no other value within its limits");
        return false;
    }
    Edit.Number = value;
    Edit.Decimals = Decimals;
    Edit.Keys = NumberKeys(value, Decimals, Hex);
    return true;
}

// Makes up input that the field has to refuse; Round goes through five kinds. When the result is
// true, Why names what is wrong with the input; when it is false, why none could be made. A kind
// that does not suit the field falls through to the next, ending with the letter among digits,
// which suits every field.
bool RefusedNumber(const TField& Field, int Round, bool Down, TEdit& Edit, QString& Why)
{
    Edit = {};
    QWidget* w = Field.Widget;
    if (!w || Field.Kind != fkNumber) {
        Why = QStringLiteral("no number field");
        return false;
    }
    const TNumberField info = NumberFieldOf(w);
    const QString separator = UserFormatSettings().DecimalSeparator;
    const int decimals = info.Whole ? 0 : info.Decimals;
    // One unit of the last digit, the smallest step beyond a limit that can be typed: a maximum of
    // 10 with two decimals gives 10.01.
    const double step = decimals > 0 ? std::pow(10.0, -decimals) : 1;
    switch (Round % 5) {
    case 4:
        // A fraction in a field of whole numbers, which no rounding may take; else the next kind.
        if (info.Whole && !info.Hex) {
            Edit.Keys = QStringLiteral("2") + separator + QStringLiteral("5");
            Why = QStringLiteral("a fraction in a whole number");
            return true;
        }
        [[fallthrough]];
    case 3:
        // Beyond the limits, where the field has them on that side; else the next kind.
        if ((Down && info.Min) || (!Down && info.Max)) {
            Edit.Number = Down ? *info.Min - step : *info.Max + step;
            // A limit far out of what is typed is none to go beyond ("-2147483648").
            if (std::abs(Edit.Number) < 1e9) {
                Edit.Keys = NumberKeys(Edit.Number, decimals, info.Hex);
                Why = QStringLiteral("beyond its limits");
                return true;
            }
        }
        [[fallthrough]];
    case 0:
        // "12a" is a valid hexadecimal number, so such a field needs a letter beyond F.
        Edit.Keys = info.Hex ? QStringLiteral("4G7") : QStringLiteral("12a");
        Why = QStringLiteral("a letter among the digits");
        return true;
    case 1:
        Edit.Keys = QStringLiteral("1") + separator + QStringLiteral("2") + separator + QStringLiteral("3");
        Why = QStringLiteral("a second decimal separator");
        return true;
    case 2:
        // "1e400" would not do here, because e is a hexadecimal digit. In the other fields it is
        // beyond the range of a double, or, for whole numbers, a form that is not allowed.
        if (info.Hex) {
            Edit.Keys = QStringLiteral("1") + separator + QStringLiteral("2");
            Why = QStringLiteral("a decimal separator in a hexadecimal number");
            return true;
        }
        Edit.Keys = QStringLiteral("1e400");
        Why = info.Whole ? QStringLiteral("an exponent in a whole number") : QStringLiteral("a number too large to hold");
        return true;
    }
    return false;
}

// Chooses an edit for a field of any kind. Edit is emptied first, so only the members that belong
// to the kind are set. On false, Why says what stood in the way.
bool NewValue(const TField& Field, int Round, bool Down, TEdit& Edit, QString& Why)
{
    Edit = {};
    QWidget* w = Field.Widget;
    if (!w) {
        Why = QStringLiteral("gone");
        return false;
    }
    switch (Field.Kind) {
    case fkNumber: {
        const TNumberField info = NumberFieldOf(w);
        // A missing limit lets every number through. The middle of the range is offered as a last
        // resort only when both limits are known.
        const auto fits = [&](double V) { return (!info.Min || V >= *info.Min) && (!info.Max || V <= *info.Max); };
        return NewNumber(info.Value, info.Whole ? 0 : info.Decimals, info.Hex, fits,
                         info.Min && info.Max ? std::optional<double>((*info.Min + *info.Max) / 2) : std::nullopt,
                         Round, Down, Edit, Why);
    }
    case fkText: {
        const auto* line = static_cast<QLineEdit*>(w);
        // Eight characters at most, fewer where the field itself allows fewer.
        const int length = std::min(line->maxLength(), 8);
        // Round 0 on a text of three characters gives "SWEEPA3": a letter for the round and a
        // digit for the old length. If the field holds exactly that already, the last character
        // becomes Z, so that the edit still changes something.
        QString text = QStringLiteral("SWEEP%1%2").arg(QChar(u'A' + Round)).arg(line->text().size() % 10).left(length);
        if (text == line->text())
            text = text.left(length - 1) + QLatin1Char('Z');
        Edit.Text = Edit.Keys = text;
        return true;
    }
    case fkDate: {
        const auto* edit = static_cast<QDateTimeEdit*>(w);
        // Always later, one day in round 0 and two in round 1; Down makes no difference to dates.
        const QDate date = edit->date().addDays(Round + 1);
        if (date > edit->maximumDate()) {
            Why = QStringLiteral("no later date within its limits");
            return false;
        }
        Edit.Date = date;
        Edit.Keys = edit->locale().toString(date, edit->displayFormat());
        return true;
    }
    case fkChoice: {
        const auto* combo = static_cast<QComboBox*>(w);
        const int current = combo->currentIndex();
        // Up the list, and the other way in every other pass.
        const bool up = (Round % 2 == 0) != Down;
        // At either end of the list the neighbour on the other side is taken. This needs at least
        // two items, which holds for a field listed as editable.
        Edit.Index = up ? (current + 1 < combo->count() ? current + 1 : current - 1) : (current > 0 ? current - 1 : current + 1);
        Edit.Text = combo->itemText(Edit.Index);
        return true;
    }
    case fkTick: Edit.Checked = !static_cast<QCheckBox*>(w)->isChecked(); return true;
    }
    return false;
}

// Enters the edit with key events, so that the same handlers run as for a user. With Take false, a
// number, text or date stays typed but unconfirmed: neither Return nor Tab follows. Lists and
// check boxes act on the key itself, so Take makes no difference to them.
void Enter(const TField& Field, const TEdit& Edit, bool Take)
{
    QWidget* w = Field.Widget;
    if (!w)
        return;
    w->window()->activateWindow();
    // The tab reason makes the field react as if the user had tabbed into it. The events are
    // processed before the first key, so that whatever the field does on getting the focus is over
    // by then.
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    switch (Field.Kind) {
    case fkNumber:
    case fkText:
    case fkDate:
        // A date goes by Edit.Date, section by section; Edit.Keys is used only for numbers and
        // texts.
        if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
            TypeDate(date, Edit.Date);
        } else {
            // With everything selected, the first key replaces the old content; otherwise the new
            // characters would be added to it.
            if (auto* line = qobject_cast<QLineEdit*>(w))
                line->selectAll();
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
                spin->selectAll();
            // A character beyond ASCII has no key of its own: it comes as the text of a key event, as an input
            // method gives it.
            for (const QChar c : Edit.Keys)
                if (c.unicode() < 0x80)
                    QTest::keyClick(w, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        if (!Take) {
            QApplication::processEvents();
            return;
        }
        QTest::keyClick(w, Qt::Key_Return);
        break;
    case fkChoice: {
        // Item after item with the arrow keys, as the user goes through a closed list.
        auto* combo = static_cast<QComboBox*>(w);
        // One key moves one line, so the list's own change handlers run for each item on the way.
        // The number of steps is bounded, so a list that does not follow the arrow keys ends the
        // loop and shows up later as a wrong choice.
        for (int steps = 0; w && combo->currentIndex() != Edit.Index && steps < combo->count(); ++steps)
            QTest::keyClick(w, Edit.Index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        break;
    }
    case fkTick: QTest::keyClick(w, Qt::Key_Space); break;
    }
    QApplication::processEvents();
    // Leaving the field sets off what it does on losing the focus. If the keys before have already
    // moved the focus, a Tab would only go to this widget without need, so it is left out.
    if (w && w->hasFocus())
        QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();
}

double NumberShown(const TField& Field)
{
    return Field.Widget ? NumberFieldOf(Field.Widget).Value : 0;
}

// Compares the field with the edit after it was entered. What gets the text the field shows,
// whether it matches or not, for use in a message.
bool Shows(const TField& Field, const TEdit& Edit, QString& What)
{
    QWidget* w = Field.Widget;
    if (!w) {
        What = QStringLiteral("the field is gone");
        return false;
    }
    switch (Field.Kind) {
    case fkNumber: {
        const double shown = NumberFieldOf(w).Value;
        What = QString::number(shown, 'g', 12);
        if (const auto* spin = dynamic_cast<const TMyBaseSpinEdit*>(w))
            What = spin->Text();
        else if (const auto* box = qobject_cast<const QAbstractSpinBox*>(w))
            What = box->text();
        // Half a unit of the last digit typed: with two decimals, 0.005. The factor 1.001 keeps a
        // difference of exactly one half from failing through binary rounding.
        return std::abs(shown - Edit.Number) <= 0.5 * std::pow(10.0, -Edit.Decimals) * 1.001;
    }
    case fkText: What = static_cast<QLineEdit*>(w)->text(); return What.trimmed() == Edit.Text.trimmed();
    case fkDate: {
        const QDate date = static_cast<QDateTimeEdit*>(w)->date();
        What = date.toString(Qt::ISODate);
        return date == Edit.Date;
    }
    // Compared by caption and not by index, so the choice still counts when the list was filled
    // again in another order.
    case fkChoice: What = static_cast<QComboBox*>(w)->currentText(); return What == Edit.Text;
    case fkTick: {
        const bool checked = static_cast<QCheckBox*>(w)->isChecked();
        What = checked ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        return checked == Edit.Checked;
    }
    }
    return false;
}

QString Describe(const TSimStateValue& Value)
{
    return Value.Unit ? QStringLiteral("%1 [%2]").arg(Value.Text, UnitText(Value.Unit)) : Value.Text;
}

// Equal as stored, or equal after conversion to the base unit: 1 m and 100 cm both give 1. Values
// whose units have no common quantity, or whose text is no number, are the same only if they match
// exactly.
bool SameValue(const TSimStateValue& A, const TSimStateValue& B)
{
    if (A == B)
        return true;
    const TUnitScale a = ScaleOf(A.Unit), b = ScaleOf(B.Unit);
    const std::optional<double> x = NumberIn(A), y = NumberIn(B);
    if (a.Quantity == 0 || a.Quantity != b.Quantity || !x || !y)
        return false;
    const double u = *x * a.Factor + a.Offset, v = *y * b.Factor + b.Offset;
    // What a single carries, converted.
    return std::abs(u - v) <= 1e-6 * std::max({1.0, std::abs(u), std::abs(v)});
}

// Goes through the base unit and back: 68 degF becomes 37.778 - 17.778 = 20 degC. A value already
// in the unit is returned with its text untouched; nothing comes back when the units do not belong
// together or the text is no number.
std::optional<TSimStateValue> InUnit(const TSimStateValue& Value, Byte Unit)
{
    if (Value.Unit == Unit)
        return Value;
    const TUnitScale from = ScaleOf(Value.Unit), to = ScaleOf(Unit);
    const std::optional<double> number = NumberIn(Value);
    if (from.Quantity == 0 || from.Quantity != to.Quantity || !number)
        return std::nullopt;
    const double converted = (*number * from.Factor + from.Offset - to.Offset) / to.Factor;
    return TSimStateValue{QString::number(converted, 'g', 9), Unit};
}

// True when only the unit itself was switched, say an entry "Length unit" that goes from 45 to 48:
// the text of each value is its own unit code, and both codes measure the same quantity. A switch
// to code 240 does not count, since that code has no scale in ScaleOf.
bool RepresentationOnly(const TChange& Change)
{
    const TUnitScale before = ScaleOf(Change.Before.Unit), after = ScaleOf(Change.After.Unit);
    return Change.Name.endsWith(QLatin1String(" unit")) && Change.Before.Text == QString::number(Change.Before.Unit)
           && Change.After.Text == QString::number(Change.After.Unit) && before.Quantity != 0
           && before.Quantity == after.Quantity;
}

namespace {

// A length in a device's own unit (code 240, whose size in millimetres the device keeps in its parameter 4) in
// millimetres; the value as it is otherwise.
TSimStateValue InMillimetres(const TSimStateValue& Value, const TSimState& State)
{
    const auto factor = State.find(QStringLiteral("P004"));
    bool ok = false;
    const double number = Value.Text.toDouble(&ok);
    if (Value.Unit != 240 || !ok || factor == State.end() || !State.count(QStringLiteral("Optional unit")))
        return Value;
    // With a size of 250 in P004, a length of 2 becomes 500 with code 49.
    const double size = factor->second.Text.toDouble() != 0 ? factor->second.Text.toDouble() : 1.0;
    return {QString::number(number * size, 'g', 9), 49};
}

} // namespace

// Lists each name whose value differs between two states, and those found in only one of them,
// with "(none)" on the other side. A value that merely moved to another unit of the same quantity
// is not listed.
std::vector<TChange> Changes(const TSimState& Before, const TSimState& After)
{
    std::vector<TChange> changes;
    for (const auto& [name, value] : Before) {
        const auto after = After.find(name);
        // Each value is converted with the size in its own state, because the edit may have
        // changed that size. So 1 m before and 4 units of 250 mm after count as the same length.
        if (after == After.end())
            changes.push_back({name, value, {QStringLiteral("(none)")}});
        else if (!SameValue(value, after->second)
                 && !SameValue(InMillimetres(value, Before), InMillimetres(after->second, After)))
            changes.push_back({name, value, after->second});
    }
    for (const auto& [name, value] : After)
        if (!Before.count(name))
            changes.push_back({name, {QStringLiteral("(none)")}, value});
    return changes;
}

QString Describe(const std::vector<TChange>& Changes)
{
    QStringList lines;
    for (const TChange& change : Changes)
        lines << QStringLiteral("%1: %2 -> %3").arg(change.Name, Describe(change.Before), Describe(change.After));
    return lines.join(QStringLiteral("; "));
}

// Compares an edit with the value the device holds, in the unit the field showed when it was
// listed. On false, Why says what was typed and what is held; on true it is left as it was.
bool Holds(const TSimStateValue& Value, const TField& Field, const TEdit& Edit, QString& Why)
{
    switch (Field.Kind) {
    case fkNumber: {
        std::optional<double> held = NumberIn(Value);
        if (!held) {
            Why = QStringLiteral("the device holds %1, no number").arg(Describe(Value));
            return false;
        }
        // A length in the unit the field shows.
        const double device = MillimetresPer(Value.Unit), field = MillimetresPer(Field.Unit);
        // A device value of 1.5 in metres against a field in cm is compared as 150. If either unit
        // is no known length, the numbers are compared as they stand.
        if (device != 0 && field != 0)
            *held = *held * device / field;
        // Half a unit of the last digit for the rounding in the field, and a millionth of the
        // number for the precision of a single: 1500.25 with two decimals may be off by about
        // 0.0065.
        const double tolerance = 0.5 * std::pow(10.0, -Edit.Decimals) * 1.001 + 1e-6 * std::abs(Edit.Number);
        if (std::abs(*held - Edit.Number) <= tolerance)
            return true;
        Why = QStringLiteral("typed %1 %2, the device holds %3").arg(Edit.Keys, Field.Unit, Describe(Value));
        return false;
    }
    case fkText:
        if (Value.Text.trimmed() == Edit.Text.trimmed())
            return true;
        Why = QStringLiteral("typed \"%1\", the device holds \"%2\"").arg(Edit.Text, Value.Text);
        return false;
    case fkDate: {
        // The state writes month and day without leading zeros, so March is 3 and not 03. The ISO
        // form would never match and serves only for the message.
        const QString date =
            QStringLiteral("%1-%2-%3").arg(Edit.Date.year()).arg(Edit.Date.month()).arg(Edit.Date.day());
        if (Value.Text == date)
            return true;
        Why = QStringLiteral("typed %1, the device holds %2").arg(Edit.Date.toString(Qt::ISODate), Value.Text);
        return false;
    }
    case fkChoice:
    // No earlier value is known here, so without a bound place the code may be found at any place
    // of the value.
    case fkTick: return HoldsChosen(nullptr, Value, Field, Edit, Why);
    }
    return false;
}

// Turns what a field shows now into an edit, as if the user had just entered it, so the same
// checks can be made on a field nobody typed in. False when there is nothing to compare: the field
// is gone, the date is invalid or no item is chosen.
bool ShownEdit(const TField& Field, TEdit& Edit)
{
    Edit = {};
    QWidget* w = Field.Widget;
    if (!w)
        return false;
    switch (Field.Kind) {
    case fkNumber: {
        const TNumberField info = NumberFieldOf(w);
        Edit.Number = info.Value;
        Edit.Decimals = info.Whole ? 0 : info.Decimals;
        Edit.Keys = NumberKeys(info.Value, Edit.Decimals, info.Hex);
        return true;
    }
    case fkText: Edit.Text = Edit.Keys = static_cast<QLineEdit*>(w)->text(); return true;
    case fkDate: Edit.Date = static_cast<QDateTimeEdit*>(w)->date(); return Edit.Date.isValid();
    case fkChoice: {
        const auto* combo = static_cast<QComboBox*>(w);
        Edit.Index = combo->currentIndex();
        Edit.Text = combo->currentText();
        return Edit.Index >= 0;
    }
    case fkTick: Edit.Checked = static_cast<QCheckBox*>(w)->isChecked(); return true;
    }
    return false;
}

QString ShownText(const TField& Field)
{
    QWidget* w = Field.Widget;
    if (!w)
        return QStringLiteral("(gone)");
    switch (Field.Kind) {
    case fkNumber:
        if (const auto* spin = dynamic_cast<const TMyBaseSpinEdit*>(w))
            return spin->Text();
        // The casts here rely on Kind as KindOf set it: a number field that is not a
        // TMyBaseSpinEdit was recognised as a QAbstractSpinBox. A TField with a Kind set in
        // another way must keep to this.
        return static_cast<QAbstractSpinBox*>(w)->text();
    case fkText: return static_cast<QLineEdit*>(w)->text();
    case fkDate: return static_cast<QDateTimeEdit*>(w)->date().toString(Qt::ISODate);
    case fkChoice: {
        const auto* combo = static_cast<QComboBox*>(w);
        return combo->currentIndex() < 0 ? QStringLiteral("(no item)") : combo->currentText();
    }
    case fkTick: return static_cast<QCheckBox*>(w)->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    }
    return {};
}

// Digits are counted from 1 at the low end for the reader, while Low counts from 0: Low 2 with one
// digit reads "digit 3". Digits of 0 means everything from Low upwards.
QString TCodePlace::Describe() const
{
    if (Bit >= 0)
        return QStringLiteral("bit %1").arg(Bit);
    if (Low == 0 && Digits <= 0)
        return QStringLiteral("the whole value");
    if (Digits <= 0)
        return QStringLiteral("digits from %1 up").arg(Low + 1);
    return Digits == 1 ? QStringLiteral("digit %1").arg(Low + 1)
                       : QStringLiteral("digits %1 to %2").arg(Low + 1).arg(Low + Digits);
}

// Two answers need telling apart. An empty result means that the place is not known, and
// HoldsChosen then searches for it; a default TCodePlace means that the code is the whole value.
std::optional<TCodePlace> BoundPlace(const QWidget* Widget)
{
    if (const auto* bit = dynamic_cast<const TMyErrorMasksCheckBoxCustom*>(Widget)) {
        const int id = bit->CEMHSettings() ? bit->CEMHSettings()->BitID() : -1;
        return id < 0 ? std::nullopt : std::optional<TCodePlace>(TCodePlace{0, 0, id});
    }
    const TBaseParamItem* item = BoundItemOf(Widget);
    if (!item)
        return std::nullopt;
    // The device's digit-coded parameters: one decimal digit a segment, or two for the low segment of the
    // paired forms; the highest segment takes the digits above the others.
    const TRealParamItem* device = item->MyRealParamItem();
    // The type of the device's parameter decides; the type kept in the item itself stands in when
    // no such parameter is attached.
    const TRParamType type = device ? device->ParameterType() : item->RealParamTypeValue();
    const TParamSegmentedType segment = item->ParameterSegmentedType();
    // Relies on the order of the enumerations: segments A to D follow each other, and the
    // segmented types come after all plain ones.
    if (segment < pst_SegmentedA || segment > pst_SegmentedD || type < ptype_Segmented)
        return TCodePlace{};
    const int digit = int(segment) - int(pst_SegmentedA);
    switch (type) {
    // In 4321, segment A is 1, B is 2 and C is 3; D takes whatever is left above them, here 4.
    case ptype_Segmented: return TCodePlace{digit, digit == 3 ? 0 : 1};
    // In 1234, A and B share the low pair 34, and C and D share 12. In the form below, 34 stays a
    // pair while C is 2 and D is 1.
    case ptype_Segmented_DC_BA: return digit < 2 ? TCodePlace{0, 2} : TCodePlace{2, 0};
    case ptype_Segmented_D_C_BA: return digit < 2 ? TCodePlace{0, 2} : digit == 2 ? TCodePlace{2, 1} : TCodePlace{3, 0};
    default: return std::nullopt;
    }
}

// The number the device is expected to hold for a line of the list. A list without a value-name
// list behind it stands for its own index. Nothing is returned, with the reason in Why, when the
// line does not exist or its caption has no entry.
std::optional<double> ChoiceCode(const TField& Field, int Index, QString& Why)
{
    const auto* combo = qobject_cast<const QComboBox*>(Field.Widget.data());
    if (!combo || Index < 0 || Index >= combo->count()) {
        Why = QStringLiteral("no item %1 in the list").arg(Index);
        return std::nullopt;
    }
    const auto* bound = dynamic_cast<const TMyBaseCustomComboBox*>(combo);
    const TBaseParamItem* item = BoundItemOf(combo);
    TValueNameList* list = item ? item->SelectedValueNameList() : nullptr;
    if (!bound || !list || list->Count() == 0)
        return double(Index);
    // The entry of the item's value-name list whose caption the line shows ("Caption=1;2": the first code).
    const QString line = combo->itemText(Index);
    // Cut at the last separator, so a caption that contains the separator itself stays whole.
    const qsizetype separator = bound->CaptionValueMode() ? line.lastIndexOf(bound->CaptionValueSeparator()) : -1;
    const QString caption = (separator < 0 ? line : line.left(separator)).trimmed();
    for (int i = 0; list && i < list->Count(); ++i) {
        const TValueNameListItem* entry = list->Items(i);
        if (entry->ShownCaption().trimmed() == caption || entry->Caption().trimmed() == caption)
            return entry->Value();
    }
    Why = QStringLiteral("no entry \"%1\" in the value-name list of P%2").arg(caption).arg(item->ParameterNumberID());
    return std::nullopt;
}

// Takes one code out of a value. From 4321, Low 1 with two digits gives 32, and Low 2 with no
// digit count gives 43; from 6, bit 1 gives 1. Nothing when the text is no number.
std::optional<double> CodeAt(const TSimStateValue& Value, const TCodePlace& Place)
{
    bool ok = false;
    const double number = Value.Text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const long long whole = std::llround(std::trunc(number));
    if (Place.Bit >= 0)
        return double((quint64(whole) >> Place.Bit) & 1u);
    // The whole value keeps its sign and its fraction; the digit places below work on the whole
    // number without its sign.
    if (Place.Low == 0 && Place.Digits <= 0)
        return number;
    long long rest = std::llabs(whole);
    for (int i = 0; i < Place.Low; ++i)
        rest /= 10;
    if (Place.Digits > 0) {
        long long size = 1;
        for (int i = 0; i < Place.Digits; ++i)
            size *= 10;
        rest %= size;
    }
    return double(rest);
}

namespace {

// The decimal places a field without a bound place may keep its code in: the whole value, one digit, two
// digits, or the digits from one up; with the value before, only those where a digit changed.
std::vector<TCodePlace> CandidatePlaces(const TSimStateValue* Before, const TSimStateValue& After)
{
    // The narrowest first: a code found in one digit is that digit's, not the whole value's.
    std::vector<TCodePlace> places;
    // A digit count of 0 means open upwards. With Low 0 that would be the whole value, which is
    // left out here and added last.
    for (int digits : {1, 2, 0})
        for (int low = 0; low < 6; ++low)
            if (low > 0 || digits > 0)
                places.push_back(TCodePlace{low, digits});
    places.push_back(TCodePlace{});
    if (!Before)
        return places;
    std::vector<TCodePlace> changed;
    for (const TCodePlace& place : places) {
        bool differs = false;
        // Compared digit by digit, up to the twelfth for an open place. From 120 to 130 only the
        // second digit changed, so places that do not include it are dropped, and the code cannot
        // be found by chance in a digit the edit never touched.
        for (int low = place.Low; !differs && low < (place.Digits > 0 ? place.Low + place.Digits : 12); ++low)
            differs = CodeAt(*Before, TCodePlace{low, 1}) != CodeAt(After, TCodePlace{low, 1});
        if (differs)
            changed.push_back(place);
    }
    return changed;
}

} // namespace

namespace {

// What the edit means for a value at a place: a choice its item's code, a tick its on or off value.
struct TChosen
{
    // Set for a choice only. Box is set only for a check box bound to an item, which brings its
    // own on and off values. With neither, any number but 0 counts as ticked.
    std::optional<double> Code;
    const TMyPHCheckBoxCustom* Box = nullptr;
    bool Checked = false;
    QString Wanted;
    bool Matches(const TSimStateValue& Value, const TCodePlace& At) const
    {
        const std::optional<double> held = CodeAt(Value, At);
        if (!held)
            return false;
        if (Code)
            return std::abs(*held - *Code) < 1e-6;
        // The state the user chose picks the settings: a ticked box has to hold a value its
        // checked settings accept, an unticked one a value its unchecked settings accept.
        if (Box)
            return (Checked ? Box->ParameterCheckedValueSettings() : Box->ParameterUnCheckedValueSettings())
                ->IsValueInLimit(*held);
        return (*held != 0) == Checked;
    }
};

// False only when a choice has no code, with the reason in Why; a check box can always be
// expressed. Wanted is the wording for the message if the device holds something else.
bool ChosenOf(const TField& Field, const TEdit& Edit, TChosen& Chosen, QString& Why)
{
    Chosen = {};
    Chosen.Checked = Edit.Checked;
    if (Field.Kind == fkChoice) {
        Chosen.Code = ChoiceCode(Field, Edit.Index, Why);
        if (!Chosen.Code)
            return false;
        Chosen.Wanted = QStringLiteral("the code %1 of \"%2\"").arg(*Chosen.Code).arg(Edit.Text);
        return true;
    }
    const auto* box = dynamic_cast<const TMyPHCheckBoxCustom*>(Field.Widget.data());
    if (box && BoundItemOf(box))
        Chosen.Box = box;
    Chosen.Wanted = Edit.Checked ? QStringLiteral("its \"on\" value") : QStringLiteral("its \"off\" value");
    return true;
}

QString HeldAt(const TSimStateValue& Value, const TCodePlace& At)
{
    const std::optional<double> held = CodeAt(Value, At);
    return QStringLiteral("%1 at %2 of %3")
        .arg(held ? QString::number(*held) : QStringLiteral("no number"), At.Describe(), Describe(Value));
}

} // namespace

namespace {

// The names a window gives the units, by HART code.
const std::map<Byte, QStringList>& UnitNames()
{
    // Each code may have several spellings, because windows do not agree on them. The texts have
    // to match a window's wording in full, apart from spaces around it.
    static const std::map<Byte, QStringList> names{
        {40, {"gal", "gallon", "US gallon"}}, {41, {"l", "litre", "liter"}}, {42, {"GB gallon", "Imperial gallon"}},
        {43, {"m3", "cum"}}, {44, {"ft", "feet"}}, {45, {"m"}}, {46, {"bbl", "barrel"}}, {47, {"in", "inch"}},
        {48, {"cm"}}, {49, {"mm"}}, {112, {"ft3", "cuft"}}, {19, {"m3/h", "m3/hour", "cum/hour"}}, {61, {"kg"}}, {62, {"t", "tons", "metric ton"}},
        {63, {"lb", "lb (pound)"}}, {64, {"US tons", "US ton"}}, {130, {"ft3/h", "ft3/hour"}}, {120, {"m/h"}}, {243, {"ft/h", "ft/hour"}},
        {236, {"hL", "hectolitre"}}, {245, {"MLiters", "million liters", "million litre"}},
        {246, {"MGallons", "million gallons", "million gallon"}}, {21, {"m/s"}}, {20, {"ft/s"}},
        {96, {"kg/dm3", "kg/l"}}, {94, {"lb/ft3", "lb/cuft"}}, {32, {"degC", "°C"}}, {33, {"degF", "°F"}},
        {57, {"%"}}, {28, {"m3/sec", "cum/sec"}}, {131, {"m3/min", "cum/min"}}, {29, {"m3/day", "cum/day"}},
        {24, {"litre/sec", "liter/s"}}, {17, {"litre/min", "liter/min"}}, {138, {"litre/hour", "liter/hour"}},
        {26, {"ft3/sec", "cuft/sec"}}, {27, {"ft3/day", "cuft/day"}}, {22, {"gallon/sec", "gal/s"}},
        {30, {"gallon/hour", "gal/hour"}}, {31, {"gallon/day", "gal/day"}}, {25, {"MLitre/day"}},
        {23, {"MGallon/day"}}, {15, {"ft3/min", "cuft/min"}}, {16, {"gallon/min", "gal/min"}}, {132, {"bbl/sec"}},
        {133, {"bbl/min"}}, {134, {"bbl/hour"}}, {135, {"bbl/day"}},
    };
    return names;
}

} // namespace

// Compares with the case of the letters, unlike NamesUnit: "M3" names nothing here but passes
// there for code 43. 0 when no unit has this name.
Byte UnitNamedBy(const QString& Text)
{
    for (const auto& [code, names] : UnitNames())
        if (names.contains(Text.trimmed()))
            return code;
    return 0;
}

// Whether a chosen text fits a unit code: by the unit's name, by the system of units the text
// starts with, or as the user's own unit. "Metric" fits both 45 and 49, since the text does not
// say which one the device uses.
bool NamesUnit(const QString& Text, Byte Code)
{
    const std::map<Byte, QStringList>& names = UnitNames();
    const QString text = Text.trimmed();
    if (const auto found = names.find(Code); found != names.end() && found->second.contains(text, Qt::CaseInsensitive))
        return true;
    // A system of units: the metric one's, the imperial one's, or the user's own unit.
    static const std::set<Byte> metric{19, 41, 43, 45, 48, 49, 61, 62}, imperial{40, 42, 44, 46, 47, 65, 112, 130};
    if (text.startsWith(QLatin1String("Metric"), Qt::CaseInsensitive))
        return metric.count(Code) > 0;
    if (text.startsWith(QLatin1String("Imperial"), Qt::CaseInsensitive))
        return imperial.count(Code) > 0;
    // Written without its first letter, so that "Optional" and "optional" both match.
    return Code == 240 && text.contains(QLatin1String("ptional"));
}

namespace {

// A choice the device keeps as a unit code (True): Named when the item names the unit, or the system of units it
// belongs to.
bool HoldsUnit(const TSimStateValue& Value, const TField& Field, const TEdit& Edit, bool& Named, QString& Why)
{
    // A unit entry is recognised by its text being its own unit code: text "45" with unit 45. The
    // result says only whether this case applies; the verdict is in Named, and Why is filled when
    // the name does not fit.
    if (Field.Kind != fkChoice || Value.Unit == 0 || Value.Text != QString::number(Value.Unit))
        return false;
    Named = NamesUnit(Edit.Text, Value.Unit);
    if (!Named)
        Why = QStringLiteral("chose \"%1\", the device holds the unit %2").arg(Edit.Text, Describe(Value));
    return true;
}

} // namespace

// Checks a choice or a tick at a place already known, for example one HoldsChosen found before. A
// value that is a unit code is judged by name, and the place plays no part.
bool HoldsChosenAt(const TSimStateValue& Value, const TField& Field, const TEdit& Edit, const TCodePlace& At,
                   QString& Why)
{
    bool named = false;
    if (HoldsUnit(Value, Field, Edit, named, Why))
        return named;
    TChosen chosen;
    if (!ChosenOf(Field, Edit, chosen, Why))
        return false;
    if (chosen.Matches(Value, At))
        return true;
    Why = QStringLiteral("%1, the device holds %2").arg(chosen.Wanted, HeldAt(Value, At));
    return false;
}

// Finds out where the device keeps a choice or a tick, and whether it holds the chosen one. A
// bound place settles it alone: if the code is not there, no other place is tried. Otherwise a
// unit code is judged by name, and after that the candidate places are searched.
bool HoldsChosen(const TSimStateValue* Before, const TSimStateValue& After, const TField& Field, const TEdit& Edit,
                 QString& Why, TCodePlace* Place)
{
    if (const std::optional<TCodePlace> bound = Field.Widget ? BoundPlace(Field.Widget) : std::nullopt) {
        if (Place)
            *Place = *bound;
        return HoldsChosenAt(After, Field, Edit, *bound, Why);
    }
    bool named = false;
    if (HoldsUnit(After, Field, Edit, named, Why))
        return named;
    TChosen chosen;
    if (!ChosenOf(Field, Edit, chosen, Why))
        return false;
    // The first match wins, and the places come narrowest first. Without Before, small codes are
    // easily found by chance: a 1 is found in 2100 at the third digit, whatever the field stands
    // for.
    for (const TCodePlace& place : CandidatePlaces(Before, After))
        if (chosen.Matches(After, place)) {
            if (Place)
                *Place = place;
            return true;
        }
    Why = QStringLiteral("%1, the device holds %2%3")
              .arg(chosen.Wanted, Describe(After),
                   Before ? QStringLiteral(" (before: %1), not at a place the edit changed").arg(Describe(*Before))
                          : QString());
    return false;
}

// Finds the button a user would press to send this field. In a grid the field's own row is
// searched first, then the rows around it at growing distance, the one above before the one below.
// In another layout it is the first writing button in the layout that holds the field.
QAbstractButton* WriteButtonOf(const QWidget* Field)
{
    int index = -1;
    QLayout* layout = LayoutHolding(Field, index);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        const auto inRow = [grid](int Row) -> QAbstractButton* {
            // Rows beyond the edges give nothing, so the search can go on in the other direction
            // when one side of the grid has run out.
            for (int c = 0; Row >= 0 && Row < grid->rowCount() && c < grid->columnCount(); ++c)
                if (auto* button = qobject_cast<QAbstractButton*>(WidgetAt(grid, Row, c)); button && Writing(button))
                    return button;
            return nullptr;
        };
        for (int distance = 0; distance < grid->rowCount(); ++distance) {
            if (QAbstractButton* above = inRow(row - distance))
                return above;
            if (QAbstractButton* below = inRow(row + distance))
                return below;
        }
        return nullptr;
    }
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto* button = qobject_cast<QAbstractButton*>(layout->itemAt(i)->widget()); button && Writing(button))
            return button;
    return nullptr;
}

std::vector<QAbstractButton*> ReadButtonsOn(QWidget* Page)
{
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* button : Page->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->objectName().startsWith(QLatin1String("Read")))
            found.push_back(button);
    return found;
}

// Unlike FieldsIn, this also lists fields on pages not shown now, and AlsoLocked adds the locked
// fields to the editable ones instead of replacing them. Enter needs a visible field, so a page
// has to be opened before a field from this list is typed in.
std::vector<TField> AllFieldsIn(QWidget* Root, bool AlsoLocked)
{
    std::vector<TField> fields;
    for (QWidget* w : Root->findChildren<QWidget*>()) {
        if (w->window() != Root->window() || InsideAnotherControl(w))
            continue;
        TField field;
        bool editable = false;
        if (!KindOf(w, field.Kind, editable) || (!editable && !AlsoLocked))
            continue;
        field.Widget = w;
        field.Key = KeyOf(w);
        field.Caption = CaptionOf(w);
        field.Unit = field.Kind == fkNumber ? UnitOf(w) : QString();
        field.Parameter = BoundParameterOf(w);
        if (field.Parameter < 0)
            field.Parameter = ParameterNumberOf(field.Caption);
        fields.push_back(field);
    }
    return fields;
}

// The unit beside the widget at this moment; the one in a TField dates from when the list was
// made.
QString UnitShownBy(const QWidget* Widget)
{
    return Widget ? UnitOf(Widget) : QString();
}

namespace {

// The digits after the decimal separator in a number as a field shows it.
int DecimalsIn(const QString& Shown)
{
    const QString text = Shown.trimmed();
    // Either sign may be the separator, and the last one counts: "1.234,50" has two decimals.
    // Counting stops at the first character that is no digit, so a unit after the number does no
    // harm.
    const qsizetype separator = std::max(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
    if (separator < 0)
        return 0;
    int digits = 0;
    for (qsizetype i = separator + 1; i < text.size() && text[i].isDigit(); ++i)
        ++digits;
    return digits;
}

} // namespace

// Checks a length typed in one unit against a field that has since changed to another: 1.50 typed
// in m has to show as 1500 in mm. If the units are equal, or one of them is no known length, the
// plain comparison is made.
bool ShowsInUnit(const TField& Field, const TEdit& Edit, const QString& EditUnit, QString& What)
{
    if (Field.Kind != fkNumber || !Field.Widget)
        return Shows(Field, Edit, What);
    const QString unit = UnitOf(Field.Widget);
    const double from = MillimetresPer(EditUnit), to = MillimetresPer(unit);
    if (from == 0 || to == 0 || from == to)
        return Shows(Field, Edit, What);
    // Called only for the text it puts into What, whose decimals are needed below; its verdict
    // compares numbers of different units and is not used.
    Shows(Field, Edit, What);
    const double shown = NumberFieldOf(Field.Widget).Value;
    const double expected = Edit.Number * from / to;
    // The edit's own rounding, carried into the new unit, and the rounding of the digits shown now.
    const double tolerance = 0.5 * std::pow(10.0, -Edit.Decimals) * from / to
                             + 0.5 * std::pow(10.0, -DecimalsIn(What)) + 1e-6 * std::abs(expected);
    What += QLatin1Char(' ') + unit;
    return std::abs(shown - expected) <= tolerance * 1.001;
}

// Asks the question the other way round: what the field shows is treated as the edit, and the
// device's value has to agree with it. This suits a field that was only read and never typed in.
bool ShowsHeld(const TField& Field, const TSimStateValue& Value, QString& What)
{
    if (!Field.Widget) {
        What = QStringLiteral("the field is gone");
        return false;
    }
    TEdit shown;
    switch (Field.Kind) {
    case fkNumber: {
        shown.Number = NumberFieldOf(Field.Widget).Value;
        // The text has to come first: the number of decimals it shows sets the tolerance with
        // which Holds compares.
        Shows(Field, shown, What);
        shown.Decimals = DecimalsIn(What);
        shown.Keys = What;
        // A copy, because the unit beside the field may have changed since the list was made, and
        // Holds converts by the unit in the field it is given.
        TField field = Field;
        field.Unit = UnitOf(Field.Widget);
        QString why;
        return Holds(Value, field, shown, why);
    }
    case fkText:
        What = static_cast<QLineEdit*>(Field.Widget.data())->text();
        return What.trimmed() == Value.Text.trimmed();
    case fkDate: {
        shown.Date = static_cast<QDateTimeEdit*>(Field.Widget.data())->date();
        What = shown.Date.toString(Qt::ISODate);
        QString why;
        return Holds(Value, Field, shown, why);
    }
    case fkChoice:
    // Lists and check boxes are not compared here: What gets the text and the result is true.
    // HoldsChosen is the one that judges them.
    case fkTick: Shows(Field, shown, What); return true;
    }
    return false;
}

TModalResult TSweepDialogs::MessageDlg(const TMessageDlgRequest& Request)
{
    // The answers the test gave come first, those it gave for any box too: a box the sweep's own rule would
    // answer Retry (an error box with Cancel and Retry) asks again and again.
    if (PendingAnswers() > 0 || AnswersOtherMessages())
        return TScriptedDialogs::MessageDlg(Request);
    // Only boxes answered by the rule below are noted here; those with a scripted answer have
    // returned already.
    Asked << Request.Msg;
    // Yes before OK, so that the sweep goes on with what it started. Without either button, the
    // default button among those offered is taken.
    if (Request.Buttons.Contains(mbYes))
        return mrYes;
    if (Request.Buttons.Contains(mbOK))
        return mrOk;
    return ModalResultOf(DefaultMsgDlgButton(Request.Buttons));
}

// The letter of the segment a second-model item stands for, or nothing for a whole parameter.
namespace {

QString SegmentLetter(const TBaseParamItem* Item)
{
    const TParamSegmentedType segment = Item->ParameterSegmentedType();
    return segment >= pst_SegmentedA && segment <= pst_SegmentedD
               ? QStringLiteral(" ") + QChar(u'A' + (int(segment) - int(pst_SegmentedA)))
               : QString();
}
} // namespace

// Gives, for instance, "Span" (P40 A) for a segment and "Span" (P40) for a whole parameter.
QString ItemName(const TBaseParamItem* Item)
{
    return QStringLiteral("\"%1\" (P%2%3)").arg(Item->Caption()).arg(Item->ParameterNumberID()).arg(SegmentLetter(Item));
}

// Works out which parameters the model itself changes when Item changes, so that such changes can
// be told from unwanted ones. The key is the parameter number, the text says why. Units also
// includes items that take only their unit from another. Empty when Item is null or belongs to
// another kind of collection.
std::map<int, QString> ModelDependents(const TBaseParamItem* Item, bool Units)
{
    std::map<int, QString> dependents;
    auto* items = Item ? dynamic_cast<TParameterItemsPHV3*>(Item->Collection()) : nullptr;
    if (!items)
        return dependents;
    std::set<const TBaseParamItem*> reached{Item};
    // Passes are repeated until one adds nothing, because an item may stand in the collection
    // before the one it depends on. Each item is reached only once, so the loop also ends when
    // items depend on each other in a circle.
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < items->Count(); ++i) {
            TBaseParamItem* item = items->GetItem(i);
            TBaseParamItemDependenceSettings* settings = item ? item->DependenceSettings() : nullptr;
            if (!settings || reached.count(item))
                continue;
            const std::pair<TBaseDependenceSettings*, const char*> kinds[] = {
                {settings->ValueNameTableDependenceSettings(), "value-name list, and with it its first allowed value,"},
                {settings->ValueNameTableSecondaryDependenceSettings(),
                 "value-name group, and with it its first allowed value,"},
                {settings->ValueGetDependenceSettings(), "value"},
                {Units ? settings->UnitDependenceSettings() : nullptr, "unit"},
            };
            // An item that the reached one enables and that copies the value of another takes that value as it is
            // enabled (the Y320's flow PV source enables the flume, whose code goes into P40).
            TBaseDependenceSettings* enabling = settings->EnabledDependenceSettings();
            if (enabling && enabling->IsActive() && reached.count(enabling->DependenceParamItem())
                && settings->ValueGetDependenceSettings()->IsActive()) {
                reached.insert(item);
                grew = true;
                // Segments of one parameter share its number, so a second reason is added to the
                // first after a semicolon and does not replace it.
                QString& why = dependents[item->ParameterNumberID()];
                why += QStringLiteral("%1%2, enabled by %3, takes its value from %4 (the device's parameter model)")
                           .arg(why.isEmpty() ? QString() : QStringLiteral("; "), ItemName(item),
                                ItemName(enabling->DependenceParamItem()),
                                ItemName(settings->ValueGetDependenceSettings()->DependenceParamItem()));
                continue;
            }
            // The first kind that applies gives the reason and the others are not looked at, since
            // the item counts as reached from then on.
            for (const auto& [dependence, what] : kinds)
                if (dependence && dependence->IsActive() && reached.count(dependence->DependenceParamItem())) {
                    reached.insert(item);
                    grew = true;
                    QString& why = dependents[item->ParameterNumberID()];
                    why += QStringLiteral("%1%2 takes its %3 from %4 (the device's parameter model)")
                               .arg(why.isEmpty() ? QString() : QStringLiteral("; "), ItemName(item),
                                    QString::fromLatin1(what), ItemName(dependence->DependenceParamItem()));
                    break;
                }
        }
    }
    return dependents;
}

// 0 for a code without a known scale; two codes can be converted into each other when this number
// is equal and not 0.
int QuantityOf(Byte Code)
{
    return ScaleOf(Code).Quantity;
}

} // namespace FieldSweep
