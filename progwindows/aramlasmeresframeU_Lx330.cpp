/*
 * Builds the open channel flow frame and keeps its picture, caption and parameter fields in step
 * with the measurement method chosen in the list. A method is known by its position, which is at
 * once the index into FlowMethods and the value reported for parameter 40, so the caption list and
 * the table must keep the same order. User edits leave through DoChangeParamValue. Values coming
 * in go through setters that put a THold around the change, so that filling a field does not count
 * as an edit.
 */
#include "progwindows/aramlasmeresframeU_Lx330.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// A value outside the list selects nothing instead of the nearest entry: with 22 methods, 21
// selects the last one and 22 gives -1. An empty box gives -1 for every value.
void Select(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Value >= 0 && Value < Box->count() ? Value : -1);
}

// What the view needs to know about one method: which of the two parameters may be edited, and the
// resource name of its picture.
struct TFlowMethod
{
    bool P41, P42;
    const char* Picture;
};
// Indexed by the method's position in the list, so a row moved here must move in the constructor's
// captions too. The first nine rows share one picture and use neither parameter. A row left out
// would still compile, but the last element would then hold a null Picture.
const TFlowMethod FlowMethods[TAramlasMeresFrame::MethodCount] = {
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, true, "PharshallCsatornaKepek_09"},
    {true, false, "PharshallCsatornaKepek_10"},     {true, false, "PharshallCsatornaKepek_11"},
    {true, true, "PharshallCsatornaKepek_12"},      {false, true, "PharshallCsatornaKepek_13"},
    {false, true, "PharshallCsatornaKepek_14"},     {true, true, "PharshallCsatornaKepek_15"},
    {true, true, "PharshallCsatornaKepek_16"},      {false, true, "PharshallCsatornaKepek_17"},
    {false, true, "PharshallCsatornaKepek_18"},     {false, false, "PharshallCsatornaKepek_19"},
    {true, false, "PharshallCsatornaKepek_20"},     {true, true, ""},
};


} // namespace

// The controls are made first and the handlers attached at the end, when everything the handlers
// touch exists. The language callback is the exception: it runs before FImage and FName are made
// and relies on their null initial values.
TAramlasMeresFrame::TAramlasMeresFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("AramlasMeresFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    QGroupBox* methods = Group(layout, QStringLiteral("AramlasMeresModszereiGroupBox"), texts,
                               QT_TR_NOOP("Open channel flow measurement methods"));
    // The first nine are the numbered flumes: one caption with the number put in.
    std::vector<const char*> names(9, QT_TR_NOOP("Parshall flume - P%1"));
    // These 13 captions follow the nine numbered flumes and bring the list to MethodCount, 22.
    // General PARSHALL flume thus has index 9 and the general flow formula index 21.
    names.insert(names.end(), {QT_TR_NOOP("General PARSHALL flume"), QT_TR_NOOP("Palmer-Bowlus (D/2)"),
                               QT_TR_NOOP("Palmer-Bowlus (D/3)"), QT_TR_NOOP("Palmer-Bowlus (Rectangular)"),
                               QT_TR_NOOP("Khafagi Venturi"), QT_TR_NOOP("Bottom-step weir"),
                               QT_TR_NOOP("Suppressed rectangular or BAZIN weir"), QT_TR_NOOP("Trapezoidal weir"),
                               QT_TR_NOOP("Special trapezoidal (4:1) weir"), QT_TR_NOOP("V-notch weir"),
                               QT_TR_NOOP("THOMSON (90°-notch) weir"), QT_TR_NOOP("Circular weir"),
                               QT_TR_NOOP("General flow formula: Q[l/s]=1000*P41*h^P42, h[m]")});
    FMethod = Combo(methods, QStringLiteral("AramlasMeresModszerei_Combobox"));
    // Filled again on a language switch with the chosen method still chosen; the switch is no edit.
    texts.SetList(FMethod, "items", std::move(names), [this](QStringList Names) {
        // Index 0 becomes P1 and index 8 becomes P9. The later captions hold no %1 and are left
        // alone.
        for (int i = 0; i < 9 && i < Names.size(); ++i)
            Names[i] = Names[i].arg(i + 1);
        // Saved because clear() drops the selection. At the first filling it is -1, and putting
        // that back undoes the selection of the first entry that Qt makes when items are added to
        // an empty box.
        const int index = FMethod->currentIndex();
        const QSignalBlocker quiet(FMethod);
        FMethod->clear();
        FMethod->addItems(Names);
        FMethod->setCurrentIndex(index);
        // The caption under the picture follows; the first filling comes before the picture.
        if (FName && !FImage->pixmap().isNull())
            FName->setText(FMethod->currentText());
    });
    GridOf(methods)->addWidget(FMethod, 0, 0);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    QGroupBox* diagram = Group(body, QStringLiteral("DiagramGroupBox"), texts, QT_TR_NOOP("Diagram"));
    // Made before FName, so a non-null FName in the language callback means that FImage can be
    // used as well.
    FImage = Label(diagram, QString(), QStringLiteral("PharshallCsatornaKepekImage"));
    FImage->setAlignment(Qt::AlignCenter);
    // Keeps the room for the picture while no picture is shown.
    FImage->setMinimumSize(210, 160);
    GridOf(diagram)->addWidget(FImage, 0, 0);
    // The pictures carry no words; the method's name stands under its picture in the language chosen.
    FName = Label(diagram, QString(), QStringLiteral("FlumeNameLabel"));
    FName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FName->setWordWrap(true);
    GridOf(diagram)->addWidget(FName, 1, 0);
    // The empty row below takes the spare height, so the name stays close under its picture.
    GridOf(diagram)->setRowStretch(2, 1);
    QGroupBox* params = Group(body, QStringLiteral("ParametersGroupBox"), texts, QT_TR_NOOP("Parameters"));
    QGridLayout* grid = GridOf(params);
    FP41 = Spin(this, params, QStringLiteral("AramlasMeresModszerei_P41_SpinEdit"), 3);
    FP42 = Spin(this, params, QStringLiteral("AramlasMeresModszerei_P42_SpinEdit"), 3);
    FP46 = Spin(this, params, QStringLiteral("AramlasMeresModszerei_P46_SpinEdit"), 3);
    FP46Unit = UnitLabel(params, QStringLiteral("P46_UnitLabel"));
    Row(grid, 0, Label(params, QStringLiteral("P41:")), FP41);
    Row(grid, 1, Label(params, QStringLiteral("P42:")), FP42);
    Row(grid, 2, Label(params, QStringLiteral("P46:")), FP46, FP46Unit);
    QLabel* star = Label(params, QStringLiteral("*"));
    star->setStyleSheet(QStringLiteral("color: red;"));
    // The mark ties P46 to the note about P04 two rows further down.
    grid->addWidget(star, 2, 3);
    QLabel* caption = Label(params, texts, QT_TR_NOOP("Distance between transducer face and level of Q=0"));
    caption->setWordWrap(true);
    grid->addWidget(caption, 3, 0, 1, 4);
    grid->addWidget(Label(params, texts, QT_TR_NOOP("* don't forget to set P04 too!")), 4, 0, 1, 4);
    grid->setRowStretch(5, 1);

    // activated comes only from a choice by the user, not from setCurrentIndex, so neither the
    // setter nor a language switch ends up here.
    connect(FMethod, &QComboBox::activated, this, [this] { AramlasMeresModszerei_ComboboxChange(); });
    // These three numbers are sent whole, with 0 as second argument, unlike the method, which
    // fills two digits of its parameter.
    FP41->OnChange = [this](TObject*) { DoChangeParamValue(41, 0, Single(FP41->Value())); };
    FP42->OnChange = [this](TObject*) { DoChangeParamValue(42, 0, Single(FP42->Value())); };
    FP46->OnChange = [this](TObject*) { DoChangeParamValue(46, 0, Single(FP46->Value())); };
    ReportsParameter(FP41, 41);
    ReportsParameter(FP42, 42);
    ReportsParameter(FP46, 46);
}

// The new value is stored before the hook runs, so an override already reads it through
// CalcSystemType(). The hold covers whatever fields the override changes.
void TAramlasMeresFrame::SetCalcSystemType(Integer Value)
{
    THold hold(this);
    FMertekEgysegRendszerTyp = Value;
    CalcSystemTypeChanged();
}

// Only a label changes, so no hold is needed.
void TAramlasMeresFrame::SetMertekegyseg(const QString& Value)
{
    FMertekegysegStr = Value;
    FP46Unit->setText(Value);
}

// Gives -1 while no method is selected.
Integer TAramlasMeresFrame::AramlasMeresModszerei_ItemIndex() const
{
    return FMethod->currentIndex();
}

// The list and the view each check the range themselves: 30 selects nothing and clears the picture
// and its name.
void TAramlasMeresFrame::SetAramlasMeresModszerei_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FMethod, Value);
    UpdateMethodView(Value);
}

// Writes a getter and a held setter for one spin edit. P41_Value with FP41 gives P41_Value() and
// SetP41_Value().
#define FLOW_SPIN_PROPERTY(Name, Field)                                                                               \
    Single TAramlasMeresFrame::Name() const { return Single(Field->Value()); }                                        \
    void TAramlasMeresFrame::Set##Name(Single Value)                                                                  \
    {                                                                                                                 \
        THold hold(this);                                                                                             \
        Field->SetValue(Value);                                                                                       \
    }
FLOW_SPIN_PROPERTY(P41_Value, FP41)
FLOW_SPIN_PROPERTY(P42_Value, FP42)
FLOW_SPIN_PROPERTY(P46_Value, FP46)
#undef FLOW_SPIN_PROPERTY

void TAramlasMeresFrame::UpdateMethodView(Integer Method)
{
    // Keeps the table access below in range; -1 arrives here when no method is selected.
    if (Method < 0 || Method >= MethodCount) {
        FImage->clear();
        FName->clear();
        return;
    }
    const TFlowMethod& method = FlowMethods[Method];
    // Method 9 opens only P42, method 10 only P41, and method 12 both.
    FP41->setEnabled(method.P41);
    FP42->setEnabled(method.P42);
    // The name is taken by Method and not from the current selection, so it belongs to the picture
    // just loaded. If loading fails, both are cleared.
    if (LoadBitmapResourceToImage(FImage, QString::fromLatin1(method.Picture))) {
        FName->setText(FMethod->itemText(Method));
    } else {
        FImage->clear();
        FName->clear();
    }
}

// Runs for the user's choice. The view is brought up to date before the report, so P41 and P42 are
// already enabled as the new method needs when the report goes out. Choosing the THOMSON weir
// sends 19, its position counted from 0.
void TAramlasMeresFrame::AramlasMeresModszerei_ComboboxChange()
{
    const int method = FMethod->currentIndex();
    if (method == -1)
        return;
    UpdateMethodView(method);
    DoChangeParamValue(40, 11, Single(method));
}
