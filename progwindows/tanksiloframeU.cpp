/*
 * Builds the tank shape page: a shape list, a dependent "b" list, a picture and five dimension
 * editors for P41 to P45. A user's choice or edit leaves through DoChangeParamValue, as parameter
 * 40 with 1 for the shape and 2 for "b", or as 41 to 45 with 0. The setters fill the same controls
 * under a THold, so that loading values is not taken for editing. Both ways of changing the shape
 * pass through UpdateShapeView, which resets "b"; code that sets both must therefore set the shape
 * first.
 */
#include "progwindows/tanksiloframeU.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// An index outside the list clears the selection instead of keeping the old one: with the four
// entries of "b", 3 selects the last and 4 leaves the box empty.
void Select(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Value >= 0 && Value < Box->count() ? Value : -1);
}

// Which of P41..P45 each tank shape uses (bit 0 P41).
constexpr int ShapeDimensions[5] = {0b00001, 0b01101, 0b11111, 0b00011, 0b00001};

} // namespace

TTankSiloAlakFrame::TTankSiloAlakFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("TankSiloAlakFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    QGroupBox* shape = Group(layout, QStringLiteral("TartalyAlakGroupBox"), texts, QT_TR_NOOP("Tank/silo shape"));
    FShape = Combo(shape, QStringLiteral("TartalyAlak_Combobox"), texts,
                   {QT_TR_NOOP("Standing cylindrical tank / silo domed shape bottom"),
                    QT_TR_NOOP("Standing cylindrical tank / silo with conical bottom"),
                    QT_TR_NOOP("Standing rectangular tank / silo (with chute)"),
                    QT_TR_NOOP("Lying cylindrical tank /silo shape"), QT_TR_NOOP("Spherical tank")});
    FB = Combo(shape, QStringLiteral("TartalyAlak_b_Combobox"),
               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    GridOf(shape)->addWidget(FShape, 0, 0);
    GridOf(shape)->addWidget(Label(shape, QStringLiteral("b:")), 0, 1);
    GridOf(shape)->addWidget(FB, 0, 2);
    GridOf(shape)->setColumnStretch(0, 1);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    QGroupBox* diagram = Group(body, QStringLiteral("DiagramGroupBox"), texts, QT_TR_NOOP("Diagram"));
    FImage = Label(diagram, QString(), QStringLiteral("TartalyImage"));
    FImage->setAlignment(Qt::AlignCenter);
    FImage->setMinimumSize(190, 230);
    GridOf(diagram)->addWidget(FImage, 0, 0);
    QGroupBox* dims = Group(body, QStringLiteral("DimensionsGroupBox"), texts, QT_TR_NOOP("Tank / silo dimensions:"));
    for (int i = 0; i < 5; ++i) {
        FDims[i] = Spin(this, dims, QStringLiteral("TartalyAlak_P%1_SpinEdit").arg(41 + i), 3);
        FUnits[i] = UnitLabel(dims, QStringLiteral("TartalyAlak_P%1_UnitLabel").arg(41 + i));
        Row(GridOf(dims), i, Label(dims, QStringLiteral("P%1:").arg(41 + i)), FDims[i], FUnits[i]);
        TMySpinEdit* edit = FDims[i];
        const Byte param = Byte(41 + i);
        // The editor and its number are captured by value, since both locals are gone when the
        // event fires.
        edit->OnChange = [this, edit, param](TObject*) { DoChangeParamValue(param, 0, Single(edit->Value())); };
        ReportsParameter(edit, param);
    }
    GridOf(dims)->setRowStretch(5, 1);
    // activated comes only from the user's choice, not from setCurrentIndex, and also when the
    // same entry is picked again.
    connect(FShape, &QComboBox::activated, this, [this] { TartalyAlak_ComboboxChange(); });
    connect(FB, &QComboBox::activated, this, [this] { TartalyAlak_b_ComboboxChange(); });
}

void TTankSiloAlakFrame::SetCalcSystemType(Integer Value)
{
    THold hold(this);
    FMertekEgysegRendszerTyp = Value;
    CalcSystemTypeChanged();
}

void TTankSiloAlakFrame::SetMertekegyseg(const QString& Value)
{
    THold hold(this);
    FMertekegysegStr = Value;
    MertekegysegChanged();
}

void TTankSiloAlakFrame::MertekegysegChanged()
{
    for (QLabel* unit : FUnits)
        unit->setText(FMertekegysegStr);
}

Integer TTankSiloAlakFrame::TartalyAlak_ItemIndex() const
{
    return FShape->currentIndex();
}

void TTankSiloAlakFrame::SetTartalyAlak_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FShape, Value);
    // This puts "b" back to its default for the shape, overwriting an earlier
    // SetTartalyAlak_b_ItemIndex.
    UpdateShapeView(Value);
}

Integer TTankSiloAlakFrame::TartalyAlak_b_ItemIndex() const
{
    return FB->currentIndex();
}

void TTankSiloAlakFrame::SetTartalyAlak_b_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FB, Value);
}

Single TTankSiloAlakFrame::TartalySiloMeret(int Param) const
{
    // Parameter 43 reads FDims[2]; a number outside 41 to 45 gives 0, which looks the same as a
    // dimension of zero.
    return Param >= 41 && Param <= 45 ? Single(FDims[Param - 41]->Value()) : 0;
}

void TTankSiloAlakFrame::SetTartalySiloMeret(int Param, Single Value)
{
    if (Param < 41 || Param > 45)
        return;
    THold hold(this);
    FDims[Param - 41]->SetValue(Value);
}

void TTankSiloAlakFrame::UpdateShapeView(Integer Shape)
{
    // Only shapes 0 and 3 have a "b" choice, and it restarts at 0 on every call, even when the
    // shape is unchanged.
    if (Shape == 0 || Shape == 3) {
        FB->setEnabled(true);
        FB->setCurrentIndex(0);
    } else {
        FB->setEnabled(false);
        FB->setCurrentIndex(-1);
    }
    // Guards the table index below; without a valid shape the editors and the picture stay as they
    // were.
    if (Shape < 0 || Shape > 4)
        return;
    // Shape 1 has the mask 0b01101, so bits 0, 2 and 3 enable P41, P43 and P44 while P42 and P45
    // are disabled.
    for (int i = 0; i < 5; ++i)
        FDims[i]->setEnabled(ShapeDimensions[Shape] & (1 << i));
    LoadBitmapResourceToImage(FImage, GetTankPictureResourceName(Shape));
}

void TTankSiloAlakFrame::TartalyAlak_ComboboxChange()
{
    // The view is updated first because it resets the "b" that is sent next: choosing shape 3
    // sends 0 for "b", then 3 for the shape.
    const int shape = FShape->currentIndex();
    UpdateShapeView(shape);
    {
        // The "b" value belongs to the shape: it goes out with it, also while a setter holds the events.
        TRelease release(this);
        DoChangeParamValue(40, 2, Single(FB->currentIndex()));
    }
    DoChangeParamValue(40, 1, Single(shape));
}

void TTankSiloAlakFrame::TartalyAlak_b_ComboboxChange()
{
    DoChangeParamValue(40, 2, Single(FB->currentIndex()));
}
