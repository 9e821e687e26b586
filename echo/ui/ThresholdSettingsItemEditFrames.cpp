/*
 * Edits one threshold point at a time, in a frame that applies a change as soon as it is made and
 * in a dialog that applies on Ok. Both share the same field set and the same helpers to fill it
 * from the point, check it and write it back through the point's setters. In the frame, event
 * links bring later changes of the point and of the store's parameters back into the fields, and
 * flags keep such refills apart from user edits. The offset fields remember what they were last
 * seen to show, which tells edited ones from untouched ones when parameters are written.
 */
#include "echo/ui/ThresholdSettingsItemEditFrames.h"

#include "controls/MySpinEdit.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "platform/SysUtils.h"
#include "platform/TypedNumbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlowLayout.h"

#include <QAction>
#include <QPointer>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// A point of this group has a width and can be switched on and off; a point of another group is
// handled as one of the main line.
constexpr Integer MaskGroup = 2;

// A point's number field, which refuses a number its point cannot take on the device (Refusal names the field and
// why; empty: it can) as it refuses one beyond its limits: the field shows the point's value again.
class TPointSpinEdit : public TMySpinEdit
{
public:
    using TMySpinEdit::TMySpinEdit;
    // Asked anew at each check, so its answer may change with the point or store bound at that
    // moment. The offset fields leave it unset and keep the base class's refusal.
    std::function<QString(Extended)> Refusal;

protected:
    QString ValueRefusal(Extended Value) const override
    {
        // With Refusal set the base class's answer is not asked for, so an empty text from Refusal
        // lets the number through here.
        return Refusal ? Refusal(Value) : TMySpinEdit::ValueRefusal(Value);
    }
};

// Why the mask aItem cannot take aValue in its distance or width field aField: it lies outside the measuring range
// of the device the store tells of. Empty where it can, for the other fields and points, and where no range is
// known.
QString MaskRangeRefusal(const TThresholdSettingsItem* aItem, const TEchoInfoStorageHolder* aStore,
                         const TThresholdPointFields& F, const QWidget* aField, double aValue)
{
    // The fields are told apart by address, so aField has to be one of F's own widgets; another
    // field passes unchecked.
    if (!aItem || !aStore || aItem->ThGroupID() != MaskGroup || (aField != F.Distance && aField != F.DistWidth))
        return {};
    double max = 0;
    // The maximum is asked for in the point's own distance unit, so it compares directly with the
    // field's number. Both ends belong to the range: with a maximum of 10, the numbers 0 and 10
    // pass, while 10.001 and -0.1 are refused.
    if (!aStore->MeasuringRangeMax(aItem->DistValueUnitCode(), max) || (aValue >= 0 && aValue <= max))
        return {};
    // At most three decimals, trailing zeros dropped, in the user's own number format: 2.500 reads
    // as 2.5.
    const auto number = [](double aNumber) { return FormatFloat(QStringLiteral("0.###"), aNumber, UserFormatSettings()); };
    // The three strings go into a single arg call, which replaces them in one pass: the unit fills
    // both places of %2, and a percent sign inside a unit is not taken for a placeholder.
    return FieldMessage(FieldCaption(aField),
                        TThresholdSettingsItemEditFrame::tr("%1 %2 lies outside the device's measuring range, 0 to %3 "
                                                            "%2: a mask's distance and width stand within it.")
                            .arg(number(aValue), aItem->DistValueUnitStr(), number(max)));
}

// The typed distance and width of a mask are refused where they lie outside the device's measuring range; Item and
// Store answer the point and the store at the time.
void RefuseOutsideRange(const TThresholdPointFields& F, std::function<const TThresholdSettingsItem*()> Item,
                        std::function<const TEchoInfoStorageHolder*()> Store)
{
    // The lambda keeps a reference to F, so the struct must outlive the fields and stay where it
    // is; here it is a member of the frame or dialog that holds them. Item and Store are copied.
    for (TMySpinEdit* spin : {F.Distance, F.DistWidth})
        if (auto* field = dynamic_cast<TPointSpinEdit*>(spin))
            field->Refusal = [&F, spin, Item, Store](Extended Value) {
                return MaskRangeRefusal(Item(), Store(), F, spin, double(Value));
            };
}

// The mask's distance or width field that shows another number than it was filled with, outside the device's
// measuring range (stepped there: a typed number is refused as it is taken), with why in aWhy; null when none.
TMySpinEdit* FieldOutsideRange(const TThresholdPointFields& F, const TThresholdSettingsItem* aItem,
                               const TEchoInfoStorageHolder* aStore, QString& aWhy)
{
    // A number left as filled passes even when it lies outside the range, so a mask already out
    // there can still be changed in its other fields. With a range up to 10 and a stored distance
    // of 12, leaving 12 is accepted, but stepping to 12.1 is reported. The distance is looked at
    // before the width, and the first offender is returned.
    for (const auto& [spin, filled] : {std::pair{F.Distance, F.FilledDistance}, std::pair{F.DistWidth, F.FilledWidth}}) {
        const double shown = double(spin->Value());
        if (shown == filled)
            continue;
        aWhy = MaskRangeRefusal(aItem, aStore, F, spin, shown);
        if (!aWhy.isEmpty())
            return spin;
    }
    return nullptr;
}

// A field no narrower than the widest value it takes (its sign, digits and decimals beside its spin button):
// a crowded row must not cut the leading digits off.
void FitSpinWidth(TMySpinEdit* aSpin, int aDigits, int aDecimals, bool aSigned)
{
    // Three digits, three decimals and a sign give "-888.888", which is measured in the field's
    // own font.
    QString widest = QString(aDigits, QLatin1Char('8'));
    if (aDecimals > 0)
        widest += QLatin1Char('.') + QString(aDecimals, QLatin1Char('8'));
    if (aSigned)
        widest.prepend(QLatin1Char('-'));
    const int frame = aSpin->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, aSpin);
    // The line edit's own margins, the spin button and room for the cursor.
    const int room = 2 * frame + 2 * 2 + aSpin->DefaultButtonWidth() + 2 + 6;
    aSpin->setMinimumWidth(aSpin->fontMetrics().horizontalAdvance(widest) + room);
}

// A maximum of 0 or less means that no maximum is set. aDecimals matters for float fields alone.
TMySpinEdit* NewSpin(TComponent* aOwner, QWidget* aParent, const char* aName, bool aFloat, int aDecimals = 0,
                     double aStep = 1, double aMax = 0)
{
    TMySpinEdit* spin = Create<TPointSpinEdit>(aOwner, aParent);
    spin->setObjectName(QLatin1String(aName));
    spin->SetValueType(aFloat ? vtFloat : vtInteger);
    if (aFloat)
        spin->SetDecimal(Byte(aDecimals));
    spin->SetIncrement(aStep);
    if (aMax > 0) {
        spin->SetMaxValue(aMax);
        spin->SetCheckMaxValue(true);
    }
    // Integers up to their maximum (five digits without one), floats with three places before the point.
    const int digits = aFloat ? 3 : (aMax > 0 ? int(QString::number(qint64(aMax)).size()) : 5);
    // A maximum of 4095 gives room for four digits without a sign, 65535 for five. Without a
    // maximum an integer field gets a sign and five digits, which also holds the -65535 to 65535
    // the offset fields set later.
    FitSpinWidth(spin, digits, aFloat ? aDecimals : 0, aFloat || aMax <= 0);
    return spin;
}

// A row of controls; a wrapping row goes on in a next line where the width ends, so that a narrow window
// shows every field and button whole rather than squeezing them.
QWidget* Row(QWidget* aParent, const char* aName, bool aWrapping = false)
{
    auto* row = new QWidget(aParent);
    row->setObjectName(QLatin1String(aName));
    // Constructing the layout with row installs it there, so row->layout() works from now on, and
    // AddLabelled recognises a wrapping row by the type it finds.
    QLayout* layout = aWrapping ? static_cast<QLayout*>(new TFlowLayout(row)) : new QHBoxLayout(row);
    layout->setContentsMargins(2, 1, 2, 1);
    return row;
}

void AddLabelled(QWidget* aRow, const QString& aText, QWidget* aField, QLabel** aLabel = nullptr)
{
    // In a wrapping row a caption stays with its field.
    QWidget* holder = aRow;
    if (dynamic_cast<TFlowLayout*>(aRow->layout())) {
        // From here on the field's parentWidget() is this holder and not the row. Code that later
        // puts something beside the field, or hides it together with its caption, has to go
        // through parentWidget().
        holder = new QWidget(aRow);
        auto* pair = new QHBoxLayout(holder);
        pair->setContentsMargins(0, 0, 0, 0);
        aRow->layout()->addWidget(holder);
    }
    auto* label = new QLabel(aText, holder);
    // The field goes by its caption in the messages about what was typed into it.
    label->setBuddy(aField);
    // The buddy link is what lets FieldCaption find the words for this field; a field without it
    // could not be named by its caption.
    holder->layout()->addWidget(label);
    aField->setParent(holder);
    holder->layout()->addWidget(aField);
    if (aLabel)
        *aLabel = label;
}

// The six point fields and the two check boxes, in the rows given.
void BuildPointFields(TComponent* aOwner, TThresholdPointFields& F, QWidget* aRow1, QWidget* aRow2, QWidget* aRow3,
                      QWidget* aParent)
{
    F.Enabled = new QCheckBox(QObject::tr("Enabled"), aParent);
    F.Enabled->setObjectName(QStringLiteral("EnabledCheckBox"));
    F.Locked = new QCheckBox(QObject::tr("Locked"), aParent);
    F.Locked->setObjectName(QStringLiteral("LockedOnCheckBox"));
    F.Locked->setToolTip(QObject::tr("The specified item cannot be moved in any direction when it is locked."));
    aRow1->layout()->addWidget(F.Enabled);
    aRow1->layout()->addWidget(F.Locked);
    F.Distance = NewSpin(aOwner, aRow2, "DistanceSPE", true, 3, 0.1);
    F.ADCValue = NewSpin(aOwner, aRow2, "ADCValueSPE", false, 0, 1, 4095);
    F.DistWidth = NewSpin(aOwner, aRow2, "DistWidthSPE", true, 3, 0.01);
    AddLabelled(aRow2, QObject::tr("Distance:"), F.Distance);
    AddLabelled(aRow2, QObject::tr("ADC value:"), F.ADCValue);
    AddLabelled(aRow2, QObject::tr("Width:"), F.DistWidth, &F.WidthLabel);
    // The upper limits 4095 and 65535 fit the 16-bit Word that ApplyPointFields casts these fields
    // to.
    F.DistCoarse = NewSpin(aOwner, aRow3, "DistCoarseValueSPE", false, 0, 1, 65535);
    F.Amplitude = NewSpin(aOwner, aRow3, "AmplitudeSPE", true, 3, 1);
    F.WidthCoarse = NewSpin(aOwner, aRow3, "WithCoarseValueSPE", false, 0, 1, 65535);
    AddLabelled(aRow3, QObject::tr("Dist coarse:"), F.DistCoarse);
    AddLabelled(aRow3, QObject::tr("Amplitude:"), F.Amplitude);
    AddLabelled(aRow3, QObject::tr("Width coarse:"), F.WidthCoarse, &F.WidthCoarseLabel);
}

// The point must not be null; both callers check that first. Whoever applies fields as they change
// has to hold that back during this call, as the frame does with FRefreshInProgress.
void FillPointFields(TThresholdPointFields& F, TThresholdSettingsItem* aItem)
{
    F.Enabled->setChecked(aItem->Enabled());
    F.Locked->setChecked(aItem->Locked());
    F.DistCoarse->SetValue(aItem->DistCoarse());
    F.ADCValue->SetValue(aItem->ADCValue());
    F.WidthCoarse->SetValue(aItem->WidthCoarse());
    F.Distance->SetValue(aItem->DistValue());
    F.Amplitude->SetValue(aItem->AmplValue());
    // A main point has no width: its width fields stand empty, never at a number.
    if (aItem->ThGroupID() == MaskGroup) {
        // A mask's width is filled in both forms, here in distance units and above as the coarse
        // number.
        F.DistWidth->SetValue(aItem->DistWidthValue());
    } else {
        F.DistWidth->ShowNoValue(QString());
        F.WidthCoarse->ShowNoValue(QString());
    }
    // Read back from the fields and not from the point, because a field shows three decimals. If
    // 1.23456 is shown as 1.235, then 1.235 is the number FieldOutsideRange must compare with, or
    // the rounding would pass for an edit.
    F.FilledDistance = double(F.Distance->Value());
    F.FilledWidth = double(F.DistWidth->Value());
}

// The fields into the point through its setters, inside one update; a value the point refuses stays out.
void ApplyPointFields(const TThresholdPointFields& F, TThresholdSettingsItem* aItem, const QString* aName)
{
    // The fraction is cut off toward zero and the rest narrowed to 16 bits: 12.9 becomes 12, and
    // 65536 would become 0, which is why the fields carry maxima.
    const auto word = [](TMySpinEdit* aSpin) { return Word(static_cast<long long>(std::trunc(double(aSpin->Value())))); };
    // The fields are still being read while the setters run, and the frame refills these same
    // fields on the point's events. A refill between two setters would overwrite numbers not read
    // yet, so the setters have to stay inside this one update.
    aItem->BeginUpdate();
    aItem->SetEnabled(F.Enabled->isChecked());
    aItem->SetLocked(F.Locked->isChecked());
    if (aName)
        aItem->SetCaptionName(*aName);
    aItem->SetDistCoarse(word(F.DistCoarse));
    aItem->SetADCValue(word(F.ADCValue));
    // A main point's width fields stand empty, so nothing is read from them for it.
    const bool width = aItem->ThGroupID() == MaskGroup;
    if (width)
        aItem->SetWidthCoarse(word(F.WidthCoarse));
    aItem->SetDistValue(double(F.Distance->Value()));
    aItem->SetAmplValue(double(F.Amplitude->Value()));
    if (width)
        aItem->SetDistWidthValue(double(F.DistWidth->Value()));
    // Set whether or not a field differed from the point; a caller that wants to leave an
    // untouched point unmarked must not call this at all.
    aItem->SetModified(true);
    aItem->EndUpdate();
}

} // namespace

// ---- the frame

TThresholdSettingsItemEditFrame::TThresholdSettingsItemEditFrame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent)
{
    // The widgets are built first, then the callbacks, then the event links. The refreshes at the
    // end put the frame into its unbound state: the message and the offset row show, the point
    // rows are hidden.
    setObjectName(QStringLiteral("ThresholdSettingsItemEditFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FTopTopPanel = new QWidget(this);
    FTopTopPanel->setObjectName(QStringLiteral("TopTopPanel"));
    auto* top = new QVBoxLayout(FTopTopPanel);
    top->setContentsMargins(2, 1, 2, 1);
    auto* message = new QLabel(FTopTopPanel);
    message->setObjectName(QStringLiteral("ThresholdPontNotSelectedLabel"));
    // Stored before the next call, which writes its text through this member.
    FNotSelectedLabel = message;
    ShowNotSelectedText();
    top->addWidget(message);
    QWidget* buttonsRow = Row(FTopTopPanel, "TopTopButtons", true);
    top->addWidget(buttonsRow);
    QWidget* offsetRow = Row(FTopTopPanel, "TopTopOffsets", true);
    top->addWidget(offsetRow);
    // The positions match FButtons and the action list in BindButtons: 0 to 2 stand in the top
    // panel, 3 beside the offsets, 4 to 7 in the second point row. Reading, resetting and adding a
    // mask have a button in both places, because the two panels are never switched on together.
    const char* names[8] = {"ReadThSettingFromDevGomb2", "AddNewThMPointGomb2", "ResetThresholdGomb2",
                            "MainTHOffsetValueApplyGomb", "ApplyAndSendToGomb", "ReadThSettingFromDevGomb",
                            "ResetThresholdGomb", "AddNewThMPointGomb"};
    for (int i = 0; i < 3; ++i) {
        FButtons[i] = new QPushButton(buttonsRow);
        FButtons[i]->setObjectName(QLatin1String(names[i]));
        buttonsRow->layout()->addWidget(FButtons[i]);
    }
    FOffsetSpin = NewSpin(this, offsetRow, "MainTHOffsetValueSPE", false);
    FOffsetSpin->SetMinValue(-65535);
    FOffsetSpin->SetMaxValue(65535);
    FOffsetSpin->setToolTip(tr("Push all \"main\" threshold points up or down according to the entered value by "
                               "pressing the \"Apply\" button"));
    FP04Spin = NewSpin(this, offsetRow, "DevP04ParamValueSPE", true, 3);
    FP04Spin->setToolTip(tr("Max. measuring distance (P04)"));
    FP05Spin = NewSpin(this, offsetRow, "DevP05ParamValueSPE", true, 3);
    FP05Spin->setToolTip(tr("Max. measuring distance, Close-end blocking (P05)"));
    FIntfSpin = NewSpin(this, offsetRow, "IntfMainTHOffsetValueSPE", false);
    FIntfSpin->SetMinValue(-65535);
    FIntfSpin->SetMaxValue(65535);
    FIntfSpin->setToolTip(FOffsetSpin->toolTip());
    QLabel* l = nullptr;
    AddLabelled(offsetRow, tr("Threshold offset:"), FOffsetSpin, &l);
    l->setToolTip(tr("Threshold offset (P34)"));
    AddLabelled(offsetRow, tr("Max. Dist. (P04):"), FP04Spin, &l);
    l->setToolTip(tr("Max. measuring distance (P04)"));
    AddLabelled(offsetRow, tr("Min. Dist. (P05):"), FP05Spin, &l);
    l->setToolTip(tr("Min. measuring distance, Close-end blocking (P05)"));
    // Each distance names the unit the device holds it in, which need not be the diagram's.
    for (auto [spin, unit, name] : {std::tuple{FP04Spin, &FP04Unit, "DevP04ParamUnitLabel"},
                                    std::tuple{FP05Spin, &FP05Unit, "DevP05ParamUnitLabel"}}) {
        *unit = new QLabel(spin->parentWidget());
        (*unit)->setObjectName(QLatin1String(name));
        // By now spin->parentWidget() is the pair AddLabelled made, so this loop has to come after
        // those calls. Inserted right behind its field, the unit wraps together with it.
        if (auto* pair = qobject_cast<QBoxLayout*>(spin->parentWidget()->layout()))
            pair->insertWidget(pair->indexOf(spin) + 1, *unit);
        else
            spin->parentWidget()->layout()->addWidget(*unit);
    }
    // One button under two names: as FButtons[3] it follows its action, as FOffsetApply it follows
    // the state of the offset fields.
    FOffsetApply = FButtons[3] = new QPushButton(offsetRow);
    FOffsetApply->setObjectName(QLatin1String(names[3]));
    offsetRow->layout()->addWidget(FOffsetApply);
    AddLabelled(offsetRow, tr("Intferface offset:"), FIntfSpin, &FIntfLabel);
    FIntfLabel->setToolTip(tr("Interface Threshold offset (P35)"));
    // The interface offset starts switched off. Showing the field is what switches it on;
    // RefreshInfoParamFields then brings its caption and pair along.
    FIntfSpin->hide();
    FIntfLabel->hide();
    // Its caption and field stand together: the pair takes no room while hidden.
    if (FIntfLabel->parentWidget() != offsetRow)
        FIntfLabel->parentWidget()->hide();
    layout->addWidget(FTopTopPanel);

    FTopPanel1 = Row(this, "TopPanel1", true);
    FTopPanel2 = Row(this, "TopPanel2", true);
    FTopPanel3 = Row(this, "TopPanel3", true);
    BuildPointFields(this, FFields, FTopPanel1, FTopPanel2, FTopPanel3, FTopPanel1);
    // Both lambdas read the members when a number is checked, so binding another point or store
    // needs no new set-up here.
    RefuseOutsideRange(FFields, [this] { return FItem; }, [this] { return FStore; });
    auto* caption = new QLabel(tr("Selected threshold item:"), FTopPanel1);
    FTopPanel1->layout()->addWidget(caption);
    FNameLabel = new QLabel(QStringLiteral("-"), FTopPanel1);
    FNameLabel->setObjectName(QStringLiteral("SelectedThresholdItemNameValueLabel"));
    FTopPanel1->layout()->addWidget(FNameLabel);
    for (int i = 4; i < 8; ++i) {
        FButtons[i] = new QPushButton(FTopPanel2);
        FButtons[i]->setObjectName(QLatin1String(names[i]));
        FTopPanel2->layout()->addWidget(FButtons[i]);
    }
    for (QWidget* row : {FTopPanel1, FTopPanel2, FTopPanel3})
        layout->addWidget(row);

    for (TMySpinEdit* spin : {FFields.Distance, FFields.ADCValue, FFields.DistWidth, FFields.DistCoarse,
                              FFields.Amplitude, FFields.WidthCoarse})
        spin->OnChange = [this](TObject*) { FieldChanged(); };
    // Unlike toggled, clicked is not raised by setChecked, so filling the check boxes from the
    // point applies nothing.
    connect(FFields.Enabled, &QCheckBox::clicked, this, [this] { FieldChanged(); });
    connect(FFields.Locked, &QCheckBox::clicked, this, [this] { FieldChanged(); });

    // Created without an owner, so BeforeDestruction has to free it, as it does the parameter
    // links below.
    FItemLink = Create<TThresholdSettingsItemEventLink>(nullptr);
    FItemLink->OnChanged = [this](TObject*) { RefreshEditFields(); };
    FItemLink->OnEndUpdate = [this](TObject*) { RefreshEditFields(); };
    // A point freed while bound is let go at once.
    FItemLink->OnBeforeDestroy = [this](TObject*) {
        // Cleared before the refreshes, which would otherwise read from a point that is being
        // destroyed.
        FItem = nullptr;
        ShowPanels();
        RefreshEditFields();
    };
    for (int i = 0; i < ibCount; ++i) {
        FInfoLinks[i] = Create<TEchomapInfoParamItemEventLink>(nullptr);
        FInfoLinks[i]->OnChanged = [this](TObject*) { RefreshInfoParamFields(); };
        FInfoLinks[i]->OnValueChanged = [this](TObject*) { RefreshInfoParamFields(); };
        // The index is copied into the handler, so each link empties its own slot; the refresh
        // then finds the parameter absent and switches its field off.
        FInfoLinks[i]->OnBeforeDestroy = [this, i](TObject*) {
            FInfo[i] = nullptr;
            RefreshInfoParamFields();
        };
    }
    ShowPanels();
    RefreshEditFields();
    RefreshInfoParamFields();
}

TThresholdSettingsItemEditFrame::~TThresholdSettingsItemEditFrame() = default;

void TThresholdSettingsItemEditFrame::BeforeDestruction()
{
    // The point and the parameters are let go while the links still exist, because unregistering
    // passes those links. Freeing them first would leave the point and the parameters registered
    // with freed objects.
    SetThresholdSettingsItem(nullptr);
    SetEchoInfoStorageHolder(nullptr);
    Free(FItemLink);
    FItemLink = nullptr;
    for (auto*& link : FInfoLinks) {
        Free(link);
        link = nullptr;
    }
    TFrame::BeforeDestruction();
}

void TThresholdSettingsItemEditFrame::BindButtons(QAction* aRead, QAction* aAddMask, QAction* aReset,
                                                  QAction* aApplyOffsets, QAction* aApplySend)
{
    // In the order of the button names in the constructor. An action that serves two buttons
    // appears twice, and a null action leaves its button without text or connection.
    QAction* actions[8] = {aRead, aAddMask, aReset, aApplyOffsets, aApplySend, aRead, aReset, aAddMask};
    for (int i = 0; i < 8; ++i) {
        QPushButton* button = FButtons[i];
        QAction* action = actions[i];
        if (!action)
            continue;
        button->setText(action->text());
        // To be called once per frame: the connections add up, and after a second call one click
        // would trigger the action twice.
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        const auto follow = [this, button, action, i] {
            // The offset button also needs an editable offset field.
            button->setEnabled(action->isEnabled() && (i != 3 || FOffsetApply->property("offsetOn").toBool()));
        };
        connect(action, &QAction::changed, button, follow);
        // The changed signal reports later changes alone, so the state the action has now is taken
        // over by hand.
        follow();
    }
}

void TThresholdSettingsItemEditFrame::ShowPanels()
{
    // With a point bound, the message and offset panel gives way to the point rows. The row of
    // coarse values also needs FEditAllFieldsEnabled.
    FTopTopPanel->setVisible(!FItem);
    FTopPanel1->setVisible(FItem);
    FTopPanel2->setVisible(FItem);
    FTopPanel3->setVisible(FItem && FEditAllFieldsEnabled);
}

void TThresholdSettingsItemEditFrame::TellPointEdited(const QString& Name)
{
    // The name stands until the next call of SetThresholdSettingsItem, whatever point that call is
    // given.
    FEditedPointName = Name;
    ShowNotSelectedText();
}

void TThresholdSettingsItemEditFrame::ShowNotSelectedText()
{
    // After a point was edited in its own editor the line says so, not that no point was chosen.
    FNotSelectedLabel->setText(
        FEditedPointName.isEmpty()
            ? tr("The threshold point to be edited is not selected! Please select the threshold point you want to edit.")
            : tr("The threshold point \"%1\" was edited. To edit a point here, select it on the curve.")
                  .arg(FEditedPointName));
}

void TThresholdSettingsItemEditFrame::SetThresholdSettingsItem(TThresholdSettingsItem* Value)
{
    // Done ahead of the early return, so that choosing the same point again, or none, also brings
    // back the standard text.
    if (!FEditedPointName.isEmpty()) {
        FEditedPointName.clear();
        ShowNotSelectedText();
    }
    if (Value == FItem)
        return;
    if (FItem) {
        // The old point is deselected and unlinked before FItem changes, so the link reports for
        // one point at a time and no earlier point stays marked as selected by this frame.
        FItem->SetSelected(false);
        FItem->UnRegisterLink(FItemLink);
    }
    FItem = Value;
    if (FItem) {
        FItem->RegisterLink(FItemLink);
        FItem->SetSelected(true);
    }
    ShowPanels();
    RefreshEditFields();
}

void TThresholdSettingsItemEditFrame::SetEditAllFieldsEnabled(bool Value)
{
    FEditAllFieldsEnabled = Value;
    ShowPanels();
}

void TThresholdSettingsItemEditFrame::RefreshEditFields()
{
    // Filling the fields can raise their OnChange. Under this flag FieldChanged returns at once;
    // without it a half-filled set of fields would be written back into the point.
    FRefreshInProgress = true;
    if (FItem) {
        FillPointFields(FFields, FItem);
        FNameLabel->setText(FItem->ShownCaptionName());
        const bool mask = FItem->ThGroupID() == MaskGroup;
        // Only a mask can be switched off on the device; the main line always has its three points.
        FFields.Enabled->setEnabled(mask);
        FFields.WidthLabel->setEnabled(mask);
        FFields.WidthCoarseLabel->setEnabled(mask);
    } else {
        FNameLabel->setText(QStringLiteral("-"));
        FFields.Enabled->setEnabled(false);
        FFields.WidthLabel->setEnabled(false);
        FFields.WidthCoarseLabel->setEnabled(false);
    }
    const bool on = FItem != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{FFields.Locked, FFields.Distance, FFields.ADCValue, FFields.DistWidth,
                                                      FFields.DistCoarse, FFields.Amplitude, FFields.WidthCoarse})
        w->setEnabled(on);
    // The caption enabled or disabled above carries the mask test: for a main point it is off, so
    // the width field stays off although a point is bound.
    FFields.WidthCoarse->setEnabled(on && FFields.WidthCoarseLabel->isEnabled());
    FFields.DistWidth->setEnabled(on && FFields.WidthLabel->isEnabled());
    FRefreshInProgress = false;
}

bool TThresholdSettingsItemEditFrame::ApplyEditFieldsToItem()
{
    if (!FItem)
        return false;
    // The null name leaves the point's caption alone; the frame shows the name but has no field to
    // edit it.
    ApplyPointFields(FFields, FItem, nullptr);
    return true;
}

void TThresholdSettingsItemEditFrame::FieldChanged()
{
    if (FRefreshInProgress)
        return;
    // A mask stepped out of the device's measuring range is not taken: the fields show the point again.
    if (QString why; FItem && FieldOutsideRange(FFields, FItem, FStore, why)) {
        // The program goes on handling events while the message is open, and the frame may be
        // destroyed meanwhile. The guarded pointer turns null in that case, and the refresh is
        // left out.
        const QPointer<TThresholdSettingsItemEditFrame> alive(this);
        MessageDlg(why, mtWarning, {mbOK});
        if (alive)
            RefreshEditFields();
        return;
    }
    if (!ApplyEditFieldsToItem())
        return;
    // The maps are recalculated from the point, so its new values must be in place before this.
    if (FStore)
        FStore->StartReCalcThresholdMaps();
    // Called last, when the point holds the new values and the recalculation has been started.
    if (OnPointEdited)
        OnPointEdited(this);
}

void TThresholdSettingsItemEditFrame::UnbindInfo()
{
    for (int i = 0; i < ibCount; ++i) {
        if (FInfo[i])
            FInfo[i]->UnRegisterLink(FInfoLinks[i]);
        FInfo[i] = nullptr;
    }
}

void TThresholdSettingsItemEditFrame::SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value)
{
    if (Value == FStore)
        return;
    // Has to run while the slots still hold the old store's parameters, or the links would stay
    // registered with them.
    UnbindInfo();
    FStore = Value;
    if (FStore) {
        TEchoMapInfoParameters* infos = FStore->EchoMapParamInfos();
        TEchoMapInfoParamItems* items = FStore->EchoInfoParameters();
        // P04, P05 and P34 are taken by their position in the list, P35 and its two auxiliaries by
        // number. A null result leaves the slot empty, and the rest of the frame treats that
        // parameter as not in use.
        FInfo[ibP04] = infos->GetByIndex(0);
        FInfo[ibP05] = infos->GetByIndex(1);
        FInfo[ibP34] = infos->GetByIndex(5);
        FInfo[ibP35] = items->FindItemByParamNumberID(35);
        FInfo[ibP35Aux1] = items->FindItemByParamNumberID(4000);
        FInfo[ibP35Aux2] = items->FindItemByParamNumberID(4001);
        for (int i = 0; i < ibCount; ++i)
            if (FInfo[i])
                FInfo[i]->RegisterLink(FInfoLinks[i]);
    }
    RefreshInfoParamFields();
}

void TThresholdSettingsItemEditFrame::SetMainThresholdOffsetEditEnabled(bool Value)
{
    FMainThresholdOffsetEditEnabled = Value;
    const auto used = [this](TInfoBinding b) { return FInfo[b] && FInfo[b]->UsedOn(); };
    FOffsetSpin->setEnabled(Value && used(ibP34));
    // P04 and P05 follow the offset field as well as their own parameter: if P34 is not in use,
    // both stay locked even where they are in use themselves.
    FP04Spin->setEnabled(FOffsetSpin->isEnabled() && used(ibP04));
    FP05Spin->setEnabled(FOffsetSpin->isEnabled() && used(ibP05));
    const bool apply = Value && (FOffsetSpin->isEnabled() || FP04Spin->isEnabled() || FP05Spin->isEnabled());
    // BindButtons reads this property whenever the button's action changes, so an action switched
    // on does not enable the button while there is no offset to edit.
    FOffsetApply->setProperty("offsetOn", apply);
    FOffsetApply->setEnabled(apply);
    ShowPanels();
}

void TThresholdSettingsItemEditFrame::RefreshInfoParamFields()
{
    // Run again with the stored setting, because a change in a parameter may also have changed
    // whether it is in use.
    SetMainThresholdOffsetEditEnabled(FMainThresholdOffsetEditEnabled);
    // Writing one parameter raises its change event, which leads here. Refilling at that moment
    // would wipe the edits in the fields not written yet.
    if (!FApplyToParamsInProgress) {
        const std::pair<TInfoBinding, TMySpinEdit*> fields[3] = {{ibP04, FP04Spin}, {ibP05, FP05Spin}, {ibP34, FOffsetSpin}};
        for (const auto& [binding, spin] : fields)
            if (FInfo[binding]) {
                spin->SetValue(FInfo[binding]->Value());
                // The number as shown, not the parameter's own, becomes the mark for later edits,
                // so the field's rounding does not count as one.
                FShownInfoValue[binding] = double(spin->Value());
            }
        FP04Unit->setText(FInfo[ibP04] ? FInfo[ibP04]->ValueUnit() : QString());
        FP05Unit->setText(FInfo[ibP05] ? FInfo[ibP05]->ValueUnit() : QString());
        if (FInfo[ibP35] && FInfo[ibP35Aux1]) {
            // The field shows the first auxiliary's value and not P35 itself, which holds the
            // offset in steps of the second auxiliary. The mark is still kept under ibP35, where
            // the edit checks look for it.
            FIntfSpin->SetValue(FInfo[ibP35Aux1]->Value());
            FShownInfoValue[ibP35] = double(FIntfSpin->Value());
        }
    }
    // The interface offset shows when its field is switched on, with its caption (and their pair in a wrapping
    // row).
    const bool interfaceOffset = !FIntfSpin->isHidden();
    // isHidden gives the field's own switch, whereas isVisible is also false while a parent is
    // hidden. Since the pair itself starts hidden, asking isVisible would keep it hidden after the
    // field was switched on.
    FIntfLabel->setVisible(interfaceOffset);
    // In a wrapping row the caption's parent is the pair. In a plain row it would be the whole
    // offset row, a direct child of the top panel, and the test keeps that from being hidden.
    if (QWidget* pair = FIntfLabel->parentWidget(); pair && pair->parentWidget() != FTopTopPanel)
        pair->setVisible(interfaceOffset);
}

std::vector<int> TThresholdSettingsItemEditFrame::OffsetParametersEdited() const
{
    const auto edited = [this](TInfoBinding aBinding, const TMySpinEdit* aSpin) {
        // A number still being typed counts by its text, since Value gives the earlier number
        // until the field has taken it.
        const double shows = aSpin->TypedValuePending() ? double(aSpin->TextValue()) : double(aSpin->Value());
        return FInfo[aBinding] && FInfo[aBinding]->UsedOn() && shows != FShownInfoValue[aBinding];
    };
    std::vector<int> numbers;
    // P35 also needs its first auxiliary, because its field is filled from that one; without it
    // there is no shown number to compare with.
    for (const auto& [binding, spin, number] : {std::tuple{ibP04, FP04Spin, 4}, std::tuple{ibP05, FP05Spin, 5},
                                                std::tuple{ibP34, FOffsetSpin, 34}, std::tuple{ibP35, FIntfSpin, 35}})
        if ((binding != ibP35 || FInfo[ibP35Aux1]) && edited(binding, spin))
            numbers.push_back(number);
    return numbers;
}

QStringList TThresholdSettingsItemEditFrame::OffsetParameterNamesEdited() const
{
    QStringList names;
    // Padded to two digits: 4 gives "P04" and 35 gives "P35".
    for (const int number : OffsetParametersEdited())
        names << QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0'));
    return names;
}

void TThresholdSettingsItemEditFrame::OffsetsNotWritten()
{
    // Takes back what the last ApplyToParamItemsTo did to parameters still marked for download, so
    // it relies on the values kept there. A parameter whose mark is gone keeps its new value.
    // Under the flag the fields are not refilled: they go on showing the user's numbers, and these
    // count as edited again because the earlier shown number returns.
    FApplyToParamsInProgress = true;
    for (TInfoBinding binding : {ibP04, ibP05, ibP34, ibP35})
        if (TEchoMapInfoParamItem* item = FInfo[binding]; item && item->UsedOn() && item->SelectedToDownload()) {
            item->SetValue(FValueBeforeApply[binding]);
            item->SetSelectedToDownload(false);
            FShownInfoValue[binding] = FShownBeforeApply[binding];
        }
    FApplyToParamsInProgress = false;
}

void TThresholdSettingsItemEditFrame::DropOffsetEdits()
{
    // The refill overwrites the edited numbers and renews the marks they are compared with.
    RefreshInfoParamFields();
}

bool TThresholdSettingsItemEditFrame::TakeTypedOffsets()
{
    // Stops at the first field that refuses its text; fields ahead of it in the list have been
    // checked by then.
    for (TMySpinEdit* spin : {FP04Spin, FP05Spin, FOffsetSpin, FIntfSpin})
        if (!spin->CheckTypedValue())
            return false;
    return true;
}

std::vector<std::pair<int, double>> TThresholdSettingsItemEditFrame::OffsetParameterValues() const
{
    std::vector<std::pair<int, double>> values;
    // Call TakeTypedOffsets first: a number still being typed puts its parameter into this list,
    // but Value would give the number from before the typing.
    for (const int number : OffsetParametersEdited())
        switch (number) {
        case 4: values.emplace_back(number, double(FP04Spin->Value())); break;
        case 5: values.emplace_back(number, double(FP05Spin->Value())); break;
        case 34: values.emplace_back(number, double(FOffsetSpin->Value())); break;
        default:
            // The interface offset is written in the steps its second auxiliary gives; without them, not at all.
            if (FInfo[ibP35Aux2] && FInfo[ibP35Aux2]->Value() != 0)
                values.emplace_back(number, std::nearbyint(double(FIntfSpin->Value()) / FInfo[ibP35Aux2]->Value()));
            break;
        }
    return values;
}

bool TThresholdSettingsItemEditFrame::ApplyToParamItemsTo(bool aAllItem)
{
    // The offset fields' typed values are taken first; a refused one writes nothing.
    if (!TakeTypedOffsets())
        return false;
    FApplyToParamsInProgress = true;
    bool result = false;
    // Kept for OffsetsNotWritten, so this has to happen before the first SetValue below. A missing
    // parameter is noted as 0 and never written back.
    for (TInfoBinding binding : {ibP04, ibP05, ibP34, ibP35}) {
        FValueBeforeApply[binding] = FInfo[binding] ? FInfo[binding]->Value() : 0;
        FShownBeforeApply[binding] = FShownInfoValue[binding];
    }
    const std::pair<TInfoBinding, TMySpinEdit*> fields[3] = {{ibP04, FP04Spin}, {ibP05, FP05Spin}, {ibP34, FOffsetSpin}};
    // Only a field the user edited goes to its parameter: one that still shows the parameter's value shows it
    // rounded, and sending that would change a value the user did not touch.
    for (const auto& [binding, spin] : fields) {
        TEchoMapInfoParamItem* item = FInfo[binding];
        if (!item || !item->UsedOn())
            continue;
        // If a parameter of 1.23456 is shown as 1.235 and left alone, both sides are 1.235 and the
        // parameter keeps its full value.
        const bool edited = double(spin->Value()) != FShownInfoValue[binding];
        if (edited) {
            item->SetValue(double(spin->Value()));
            FShownInfoValue[binding] = double(spin->Value());
        }
        // With aAllItem a parameter in use is marked even without an edit. Otherwise it takes both
        // an edit and a parameter that reports its value changed, and a mark left from an earlier
        // call is cleared.
        item->SetSelectedToDownload(aAllItem || (edited && item->ValueChanged()));
        // True tells that a parameter in use was found, not that a value was changed.
        result = true;
    }
    TEchoMapInfoParamItem* p35 = FInfo[ibP35];
    if (p35 && p35->UsedOn() && FInfo[ibP35Aux1] && FInfo[ibP35Aux2]) {
        const bool edited = double(FIntfSpin->Value()) != FShownInfoValue[ibP35];
        const double divisor = FInfo[ibP35Aux2]->Value();
        // The offset is divided into whole steps: 100 at a step of 8 is 12.5, which nearbyint
        // turns into 12 in the default rounding mode, where halves go to the even number. A step
        // of 0 leaves P35 as it is.
        if (divisor != 0 && edited)
            p35->SetValue(std::nearbyint(double(FIntfSpin->Value()) / divisor));
        FShownInfoValue[ibP35] = double(FIntfSpin->Value());
        p35->SetSelectedToDownload(aAllItem || (edited && p35->ValueChanged()));
        result = true;
    }
    FApplyToParamsInProgress = false;
    return result;
}

// ---- the dialog

TThresholdSettingsItemEditForm::TThresholdSettingsItemEditForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent)
{
    setObjectName(QStringLiteral("ThresholdSettingsItemEditForm"));
    SetCaption(tr("Threshold settings item... [Edit]"));
    SetKeyPreview(true);
    SetPosition(poOwnerFormCenter);
    setMinimumWidth(475);
    auto* layout = new QVBoxLayout(this);
    QWidget* row1 = Row(this, "TopPanel1");
    QWidget* row2 = Row(this, "TopPanel2");
    FTopPanel3 = Row(this, "TopPanel3");
    BuildPointFields(this, FFields, row1, row2, FTopPanel3, row1);
    // The store is asked for through its getter, which answers null once the store is gone; no
    // range is checked then.
    RefuseOutsideRange(FFields, [this] { return FItem; }, [this] { return EchoInfoStorageHolder(); });
    FNameEdit = new QLineEdit(row1);
    FNameEdit->setObjectName(QStringLiteral("NameValueEdit"));
    AddLabelled(row1, tr("Name:"), FNameEdit);
    // Adding Locked again takes it from its first place in the row and puts it at the end, behind
    // the name.
    row1->layout()->addWidget(FFields.Locked);
    FDistUnit = new QLabel(row2);
    FDistUnit->setObjectName(QStringLiteral("DistanceUnitLabel"));
    // Index 2 is the place right behind the distance's caption and field. The cast holds because
    // this row was made without wrapping; in a wrapping one the index would count whole pairs.
    static_cast<QHBoxLayout*>(row2->layout())->insertWidget(2, FDistUnit);
    FWidthUnit = new QLabel(row2);
    FWidthUnit->setObjectName(QStringLiteral("DistWidthUnitLabel"));
    row2->layout()->addWidget(FWidthUnit);
    FAmplUnit = new QLabel(FTopPanel3);
    FAmplUnit->setObjectName(QStringLiteral("AmplitudeUnitLabel"));
    // The coarse distance takes places 0 and 1 and the amplitude 2 and 3, so the unit goes in at
    // 4.
    static_cast<QHBoxLayout*>(FTopPanel3->layout())->insertWidget(4, FAmplUnit);
    QWidget* bottom = Row(this, "BottomPanel");
    auto* ok = new QPushButton(tr("Ok"), bottom);
    ok->setObjectName(QStringLiteral("ApplyGomb"));
    auto* cancel = new QPushButton(tr("Cancel"), bottom);
    cancel->setObjectName(QStringLiteral("CancelGomb"));
    static_cast<QHBoxLayout*>(bottom->layout())->addStretch(1);
    bottom->layout()->addWidget(ok);
    bottom->layout()->addWidget(cancel);
    for (QWidget* w : {row1, row2, FTopPanel3, bottom})
        layout->addWidget(w);
    connect(ok, &QPushButton::clicked, this, [this] { ApplyGombClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelGombClick(); });
    FTopPanel3->setVisible(false);

    FItemLink = Create<TThresholdSettingsItemEventLink>(nullptr);
    // The fields keep what they show, but Ok finds no point any more and writes nothing.
    FItemLink->OnBeforeDestroy = [this](TObject*) { FItem = nullptr; };
}

TThresholdSettingsItemEditForm::~TThresholdSettingsItemEditForm() = default;

void TThresholdSettingsItemEditForm::BeforeDestruction()
{
    // The point is unregistered while the link still exists; the link has no owner and is freed
    // here.
    SetThresholdSettingsItem(nullptr);
    Free(FItemLink);
    FItemLink = nullptr;
    TForm::BeforeDestruction();
}

void TThresholdSettingsItemEditForm::SetThresholdSettingsItem(TThresholdSettingsItem* Value)
{
    if (Value == FItem)
        return;
    if (FItem)
        FItem->UnRegisterLink(FItemLink);
    FItem = Value;
    if (FItem)
        FItem->RegisterLink(FItemLink);
    // The fields are filled when a point is bound, and the link does not refill them on later
    // changes of the point, so numbers being edited stay as they are.
    RefreshEditFields();
}

void TThresholdSettingsItemEditForm::SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value)
{
    FStore = Value;
    // The dialog does not own the store, which may go first. The weak pointer notices that without
    // keeping the store alive, and an empty one counts as expired, so a null store needs no case
    // of its own.
    FStoreAlive = Value ? Value->AliveToken() : std::weak_ptr<const int>();
}

TEchoInfoStorageHolder* TThresholdSettingsItemEditForm::EchoInfoStorageHolder() const
{
    return FStoreAlive.expired() ? nullptr : FStore;
}

void TThresholdSettingsItemEditForm::SetEditAllFieldsEnabled(bool Value)
{
    FEditAllFieldsEnabled = Value;
    FTopPanel3->setVisible(Value);
}

void TThresholdSettingsItemEditForm::RefreshEditFields()
{
    if (!FItem)
        return;
    FillPointFields(FFields, FItem);
    // The distance as shown at the start, against which MaskEditKeptByDevice tells whether the
    // user changed it.
    FShownDistance = double(FFields.Distance->Value());
    FNameEdit->setText(FItem->ShownCaptionName());
    FDistUnit->setText(FItem->DistValueUnitStr());
    FWidthUnit->setText(FItem->DistValueUnitStr());
    FAmplUnit->setText(FItem->AmplValueUnitStr());
    const bool mask = FItem->ThGroupID() == MaskGroup;
    // Only a mask can be switched off on the device (it then stands at distance 0); the main line always has
    // its three points.
    for (QWidget* w : std::initializer_list<QWidget*>{FFields.Enabled, FFields.WidthLabel, FFields.WidthCoarseLabel,
                                                      FFields.DistWidth, FFields.WidthCoarse})
        w->setEnabled(mask);
}

bool TThresholdSettingsItemEditForm::ApplyEditFieldsToItem()
{
    if (!FItem)
        return false;
    QString name = FNameEdit->text();
    // A default name left as shown stays the program's own: it finds the point and stands in files in English.
    if (name == FItem->ShownCaptionName())
        name = FItem->CaptionName();
    ApplyPointFields(FFields, FItem, &name);
    return true;
}

void TThresholdSettingsItemEditForm::ApplyGombClick()
{
    // A typed value the fields refuse keeps the dialog open; it is never stored as another number.
    if (!TakeTypedNumbers(this))
        return;
    // The order of the checks matters: typed text is taken first, so that the range and mask
    // checks see final numbers, and the point is written last. A check that fails leaves the
    // dialog open and the point untouched.
    QString why;
    if (TMySpinEdit* field = FieldOutsideRange(FFields, FItem, EchoInfoStorageHolder(), why)) {
        const QPointer<TThresholdSettingsItemEditForm> alive(this);
        MessageDlg(why, mtWarning, {mbOK});
        if (alive && field->isVisible())
            field->setFocus();
        return;
    }
    if (!MaskEditKeptByDevice())
        return;
    if (ApplyEditFieldsToItem())
        SetModalResult(mrOk);
}

bool TThresholdSettingsItemEditForm::MaskEditKeptByDevice()
{
    if (!FItem || FItem->ThGroupID() != MaskGroup)
        return true;
    // Switched on at distance 0 is refused, and so is switched off with the distance moved, say
    // from 2.5 to 3. Switched off with 2.5 left alone passes, as does switched on at 3.
    const bool on = FFields.Enabled->isChecked();
    const double distance = double(FFields.Distance->Value());
    QString reason;
    if (on && distance == 0)
        reason = tr("A mask switched on needs a distance other than 0: the device keeps a mask at distance 0 "
                    "switched off.");
    else if (!on && distance != FShownDistance)
        reason = tr("A mask that is switched off has no distance on the device: tick \"Enabled\" to give the mask "
                    "this distance.");
    if (reason.isEmpty())
        return true;
    // Afterwards the focus goes to the control that can settle the matter: the distance for a mask
    // switched on, the check box for one switched off.
    MessageDlg(reason, mtWarning, {mbOK});
    (on ? FFields.Distance : static_cast<QWidget*>(FFields.Enabled))->setFocus();
    return false;
}

void TThresholdSettingsItemEditForm::CancelGombClick()
{
    SetModalResult(mrCancel);
}

void TThresholdSettingsItemEditForm::KeyDown(int& Key, TShiftState Shift)
{
    // Key preview, set in the constructor, lets the form see Escape before the focused field does.
    // Setting Key to 0 marks it as handled, so it goes no further.
    if (Key == Qt::Key_Escape) {
        Key = 0;
        CancelGombClick();
        return;
    }
    TForm::KeyDown(Key, Shift);
}
