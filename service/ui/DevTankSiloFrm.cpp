/*
 * Shows and edits a tank's shape, its bottom and five dimensions, which are held in parameters P40
 * to P45 of a parameter holder. AfterConstruction prepares one entry per field in FBound, and
 * SetParameterHolder finds the parameter items and registers a link with each one found. A change
 * reported by an item runs RefreshFromParameters, while the user's edits go the other way through
 * WriteParam; FRefreshing keeps a refresh from being written back. Shape and bottom together form
 * a code that selects the picture drawn.
 */
#include "service/ui/DevTankSiloFrm.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MyPHSpinEdit.h"
#include "controls/MySpinEdit.h"
#include "foundation/BaseEventLink.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/SysUtils.h"
#include "platform/ui/BitmapResources.h"
#include "service/ui/TableModeCheckBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Positions in FBound, in the order AfterConstruction fills it: 0 is the shape, 1 the bottom, and
// 2 to 6 are P41 to P45. The two must be changed together.
enum { bShape, bBottom, bFirstDimension };

// A dimension's field refuses a typed number its parameter cannot take, naming the field and the parameter's
// limits, as a field bound to a parameter does, and then shows the parameter's value again: the number is never
// shown as if the parameter held it.
class TDimensionSpinEdit : public TMySpinEdit
{
public:
    using TMySpinEdit::TMySpinEdit;
    // Asked at each check instead of keeping a pointer, because the item behind a field changes
    // with the parameter holder and can be destroyed before the field.
    std::function<const TBaseParamItem*()> Item;

protected:
    QString ValueRefusal(Extended Value) const override
    {
        return Item ? ParamItemValueRefusal(Item(), double(Value), FieldCaption(this), FormatSettings()) : QString();
    }
};

} // namespace

TDevTankSiloFrame::TDevTankSiloFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("DevTankSiloFrame"));
    auto* layout = new QVBoxLayout(this);
    FMessageGroup = new QGroupBox(this);
    FMessageGroup->setObjectName(QStringLiteral("Top0MsgGroupBox"));
    auto* message = new QVBoxLayout(FMessageGroup);
    message->addWidget(new QLabel(tr("VMT mode is activated! These settings are ignored."), FMessageGroup));
    FMessageGroup->hide();
    layout->addWidget(FMessageGroup);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* shapeGroup = new QGroupBox(tr("Tank / Silo Shape settings"), this);
    auto* shapeGrid = new QGridLayout(shapeGroup);
    const auto combo = [shapeGroup, shapeGrid](int Row, const QString& Caption, const char* Name) {
        shapeGrid->addWidget(new QLabel(Caption, shapeGroup), Row, 0);
        auto* box = new TMyBaseComboBox(shapeGroup);
        box->setObjectName(QString::fromLatin1(Name));
        box->SetCaptionValueMode(true);
        shapeGrid->addWidget(box, Row, 1);
        return box;
    };
    FShape = combo(0, tr("Tank Shape:"), "TartalyAlakzat");
    FBottom = combo(1, tr("Bottom Shape (P40-b):"), "TartalyAlakzatBValue");
    FOnState = Create<TMyPHCheckBox>(this, shapeGroup);
    FOnState->setObjectName(QStringLiteral("VMTOnStateCheckBox"));
    ConfigureTableModeCheckBox(FOnState);
    FOnState->OnClick = [this](TObject*) { VMTOnStateCheckBoxClick(); };
    shapeGrid->addWidget(FOnState, 2, 0);
    row->addWidget(shapeGroup);
    auto* diagram = new QGroupBox(tr("Diagram"), this);
    auto* diagramLayout = new QVBoxLayout(diagram);
    FImage = new QLabel(diagram);
    FImage->setObjectName(QStringLiteral("TartalyAlakzatImage"));
    FImage->setMinimumSize(120, 150);
    diagramLayout->addWidget(FImage);
    row->addWidget(diagram);

    auto* dimensions = new QGroupBox(tr("Tank / silo dimensions"), this);
    auto* grid = new QGridLayout(dimensions);
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("P%1:").arg(41 + i), dimensions), i, 0);
        auto* edit = new TDimensionSpinEdit(dimensions);
        edit->Item = [this, i]() -> const TBaseParamItem* {
            // FBound is filled only in AfterConstruction and emptied in BeforeDestruction, while
            // the field exists before and after that; outside this span it has no item.
            return size_t(bFirstDimension + i) < FBound.size() ? FBound[size_t(bFirstDimension + i)].Item : nullptr;
        };
        edit->setObjectName(QStringLiteral("TartalyDimenzioP%1").arg(41 + i));
        edit->SetValueType(vtFloat);
        edit->SetDecimal(2);
        grid->addWidget(edit, i, 1);
        FDimensions[i] = edit;
        FUnits[i] = new QLabel(dimensions);
        FUnits[i]->setObjectName(QStringLiteral("TartalyDimenzioP%1UnitLabel").arg(41 + i));
        grid->addWidget(FUnits[i], i, 2);
        // For i = 1 this is the field of P42, written through entry 3. Changes raised while a
        // refresh fills the fields are dropped in WriteParam.
        edit->OnChange = [this, i](TObject*) { WriteParam(bFirstDimension + i, FDimensions[i]->Value()); };
    }
    layout->addWidget(dimensions);
    layout->addStretch(1);

    // The picture is redrawn here and not left to the refresh a write may cause: that refresh
    // finds the list already on the new value and sees no difference, and a choice the parameter
    // cannot hold is not written at all.
    FShape->OnSelect = [this](TObject*) {
        WriteParam(bShape, FShape->CaptionValueInFloat());
        ShapeChanged();
    };
    FBottom->OnSelect = [this](TObject*) {
        WriteParam(bBottom, FBottom->CaptionValueInFloat());
        ShapeChanged();
    };
}

void TDevTankSiloFrame::AfterConstruction()
{
    TFrame::AfterConstruction();
    // P40 comes twice because one parameter holds both codes, the shape in digit A and the bottom
    // in digit B. P41 to P45 are taken whole.
    const Integer params[] = {40, 40, 41, 42, 43, 44, 45};
    const Integer digits[] = {pdst_DigitA,       pdst_DigitB,       pdst_NotSegmented, pdst_NotSegmented,
                              pdst_NotSegmented, pdst_NotSegmented, pdst_NotSegmented};
    for (int i = 0; i < 7; ++i) {
        TBound bound;
        bound.Param = params[i];
        bound.Digit = digits[i];
        // Created without an owner, so BeforeDestruction has to free it.
        bound.Link = Create<TParamItemEventLink>(nullptr);
        bound.Link->OnChanged = [this](TObject*) { RefreshFromParameters(); };
        // Forgets an item that goes before the frame, so that UnbindAll does not call into it
        // later. The index is captured, not a reference, because push_back can move the entries.
        bound.Link->OnBeforeDestroy = [this, i](TObject*) { FBound[size_t(i)].Item = nullptr; };
        FBound.push_back(bound);
    }
}

void TDevTankSiloFrame::BeforeDestruction()
{
    // Must come before the links are freed: it unregisters them from their items, which would
    // otherwise keep pointers to freed links.
    SetParameterHolder(nullptr);
    for (TBound& bound : FBound)
        Free(bound.Link);
    FBound.clear();
    TFrame::BeforeDestruction();
}

void TDevTankSiloFrame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    // A holder being destroyed is only forgotten, with no call made on its items. The links stay
    // alive and serve the next holder.
    if (Operation == opRemove && AComponent && AComponent == FParameterHolder) {
        FParameterHolder = nullptr;
        for (TBound& bound : FBound)
            bound.Item = nullptr;
    }
}

// Leaves the old holder completely before taking the new one, so no link stays registered with an
// item of the old. Null ends with the frame unbound, and WriteParam then drops edits. A holder may
// be set only after AfterConstruction, because RefreshFromParameters uses the FBound entries
// without checking that they exist.
void TDevTankSiloFrame::SetParameterHolder(TParameterHolderV3* Value)
{
    if (Value == FParameterHolder)
        return;
    if (FParameterHolder) {
        UnbindAll();
        RemoveFreeNotification(FParameterHolder);
    }
    FParameterHolder = Value;
    FOnState->SetParameterHolder(Value);
    if (!Value)
        return;
    // Brings the holder's destruction to Notification, which clears the pointers.
    FreeNotification(Value);
    BindAll();
    RefreshFromParameters();
}

void TDevTankSiloFrame::BindAll()
{
    for (TBound& bound : FBound) {
        // A holder without this parameter or digit leaves the entry null; the refresh and
        // WriteParam then pass over that field.
        bound.Item = FParameterHolder->Parameters()->GetItemByParamNumberIDAndParamDigitSType(
            bound.Param, TParamDigitSType(bound.Digit));
        if (bound.Item)
            bound.Item->RegisterLink(bound.Link);
    }
}

void TDevTankSiloFrame::UnbindAll()
{
    for (TBound& bound : FBound) {
        if (bound.Item)
            bound.Item->UnRegisterLink(bound.Link);
        bound.Item = nullptr;
    }
}

TMySpinEdit* TDevTankSiloFrame::TartalyDimenzio(int aParam) const
{
    // P43 gives index 2; a number outside 41 to 45 gives null, which the caller has to expect.
    return aParam >= 41 && aParam <= 45 ? FDimensions[aParam - 41] : nullptr;
}

// Drops the value during a refresh, before the entries exist, and for a field without an item. The
// first case matters most: filling the fields from the parameters would otherwise write the shown
// values back.
void TDevTankSiloFrame::WriteParam(int aIndex, double aValue)
{
    if (FRefreshing || size_t(aIndex) >= FBound.size() || !FBound[size_t(aIndex)].Item)
        return;
    // A choice the parameter cannot hold (the bottom's "none" in a digit) stays in the frame only.
    TBaseParamItem* item = FBound[size_t(aIndex)].Item;
    if (item->NewValueIsPossibleAssignIn(aValue))
        item->TakeValueAsGiven([&] { item->WriteValueAsDouble(aValue); });
}

namespace {

// Shows the line of the code, or no line where none stands for it: the line shown before would tell the user a
// shape the device does not hold.
void ShowCode(TMyBaseComboBox* Combo, double Code)
{
    // The selection made here is not taken on trust: the lines below compare the chosen line's own
    // values with the code and clear the selection if none is equal.
    Combo->SetCaptionValueInFloat(Code);
    const int index = Combo->ItemIndex();
    if (index < 0)
        return;
    const QString multi = Combo->CaptionValueMultiValueSeparator();
    const QString line = Combo->ItemValue(index);
    // One line can stand for several codes. With ";" as separator, a line "2;3" is kept for code 3
    // and cleared for code 7. An empty separator must not reach split, which would cut "12" into
    // single characters.
    for (const QString& text : multi.isEmpty() ? QStringList{line} : line.split(multi, Qt::KeepEmptyParts)) {
        Extended number = 0;
        if (TryStrToFloat(text, number, Combo->FormatSettings()) && static_cast<double>(number) == Code)
            return;
    }
    Combo->SetItemIndex(-1);
}

} // namespace

void TDevTankSiloFrame::RefreshFromParameters()
{
    FRefreshing = true;
    double value = 0;
    // Remembered before the lists are touched, to tell at the end whether the picture has to
    // change.
    const Integer shape = FShape->CaptionValueInInteger();
    const Integer bottom = FBottom->CaptionValueInInteger();
    // A value never read shows as none: no shape chosen, no dimension.
    const auto notRead = [this](int aBound) { return FBound[size_t(aBound)].Item->ValueNotRead(); };
    // A failed read leaves the list as it was; only a successful one changes the selection.
    if (FBound[bShape].Item && FBound[bShape].Item->ReadValueAsDouble(value))
        notRead(bShape) ? FShape->SetItemIndex(-1) : ShowCode(FShape, value);
    if (FBound[bBottom].Item && FBound[bBottom].Item->ReadValueAsDouble(value))
        notRead(bBottom) ? FBottom->SetItemIndex(-1) : ShowCode(FBottom, value);
    for (int i = 0; i < 5; ++i) {
        const TBaseParamItem* item = FBound[size_t(bFirstDimension + i)].Item;
        if (item && item->ReadValueAsDouble(value)) {
            // The device's number to the decimals its parameter has: a shorter one would show a value it does not hold.
            FDimensions[i]->SetDecimal(item->DecimalNum());
            FDimensions[i]->SetValue(value);
            if (notRead(bFirstDimension + i))
                FDimensions[i]->ShowNoValue();
        }
        // A length means nothing without its unit, which the device's length unit chooses.
        QString unit = item ? item->ValueUnit() : QString();
        if (item && unit.isEmpty())
            unit = item->GetValueUnitForced();
        FUnits[i]->setText(unit);
    }
    FRefreshing = false;
    // Redraws only when something differs, for example when bottom 0 becomes 2 under shape 1 and
    // the code goes from 10 to 12. A missing shape is tested separately, since the list's number
    // without a selection need not differ from the one before, and the old picture has to go.
    if (shape != FShape->CaptionValueInInteger() || bottom != FBottom->CaptionValueInInteger()
        || FShape->ItemIndex() < 0)
        ShapeChanged();
}

void TDevTankSiloFrame::VMTOnStateCheckBoxClick()
{
    // Both conditions are needed, so unchecking the box hides the message whatever the flag says.
    FMessageGroup->setVisible(FOnState->Checked() && FMsgLabelVisible);
}

// The tens of the code are the shape and the units the bottom, while the picture names count
// shapes from 0: code 42, shape 4 with bottom 2, gives TartalyKep_32. Shapes 2, 3 and 5 have a
// picture for bottom 0 only, so 21 gives an empty name.
QString TDevTankSiloFrame::GetTartalyKepName(Integer aCode) const
{
    switch (aCode) {
    case 10: return QStringLiteral("TartalyKep_00");
    case 11: return QStringLiteral("TartalyKep_01");
    case 12: return QStringLiteral("TartalyKep_02");
    case 13: return QStringLiteral("TartalyKep_03");
    case 20: return QStringLiteral("TartalyKep_10");
    case 30: return QStringLiteral("TartalyKep_20");
    case 40: return QStringLiteral("TartalyKep_30");
    case 41: return QStringLiteral("TartalyKep_31");
    case 42: return QStringLiteral("TartalyKep_32");
    case 43: return QStringLiteral("TartalyKep_33");
    case 50: return QStringLiteral("TartalyKep_40");
    default: return QString();
    }
}

// A bottom that is not chosen or is negative counts as 0, so shape 2 without a bottom gives 20 and
// still finds its picture. The shape is not checked here; ShapeChanged calls this only when one is
// selected.
Integer TDevTankSiloFrame::GetTartalyAlakzatCode() const
{
    const Integer bottom = FBottom->ItemIndex() < 0 ? -1 : FBottom->CaptionValueInInteger();
    return 10 * FShape->CaptionValueInInteger() + (bottom >= 0 ? bottom : 0);
}

void TDevTankSiloFrame::ShapeChanged()
{
    // No shape shown (never read, or a code no line stands for): no tank is drawn either, as a picture would tell
    // the user a shape the device does not hold.
    if (FShape->ItemIndex() < 0) {
        FImage->clear();
        // Cleared together with the image, so the name never refers to a picture that is no longer
        // shown.
        FShownPicture.clear();
        return;
    }
    const QString name = GetTartalyKepName(GetTartalyAlakzatCode());
    // A code without a picture, or a picture that does not load, leaves the one shown.
    if (name.isEmpty() || !BitmapResourceExists(name))
        return;
    const QPixmap picture = LoadBitmapResource(name);
    if (picture.isNull())
        return;
    FImage->setPixmap(picture);
    // Set only once the picture is in place; the early returns above leave both the old picture
    // and its name.
    FShownPicture = name;
}
