/*
 * Reports a test current in mA, picked from a list, typed by hand or chosen with a button. Each
 * choice passes through TesztAramKiadGombClick, which turns the list's value into a current and
 * hands it to the virtual DoAramKiadChanged, and that calls OnAramKiadChanged. The variant with
 * buttons hides the list but still keeps its state there, so a button only moves the list or
 * repeats the output. FDisableEvent is shared by both classes and keeps changes made by code from
 * being reported as the user's choice.
 */
#include "service/ui/CurrentOutTesztSettingsFrames.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TCurrentOutTesztSettingsFrame::TCurrentOutTesztSettingsFrame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("CurrentOutTesztSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Select Current output value"), this);
    FSelectGroup = group;
    layout->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Selected value:"), group), 0, 0);
    FList = new TMyBaseComboBox(group);
    FList->setObjectName(QStringLiteral("KimenetiAramValasztoCB"));
    FList->SetCaptionValueMode(true);
    // The number after "=" is what the code compares. It stays outside tr() so that a translated
    // caption cannot change it; the 255 must stay equal to ManualItemValue.
    FList->SetItems({tr("Off (Force current output off)") + QStringLiteral("=0"), QStringLiteral("4mA=4"),
                     QStringLiteral("12mA=12"), QStringLiteral("20mA=20"),
                     tr("Manual  value") + QStringLiteral("=255")});
    // AramKiadGombClick sets the list from code and relies on OnChange following that, not only a
    // choice made by the user.
    FList->SetChangedEventOnAfterCaptionValueChanged(true);
    grid->addWidget(FList, 0, 1);
    FManualCaption = new QLabel(tr("Manual value:"), group);
    grid->addWidget(FManualCaption, 1, 0);
    FManual = new TMySpinEdit(group);
    FManual->setObjectName(QStringLiteral("KimenetiAramManualValueSPE"));
    FManual->SetValueType(vtFloat);
    FManual->SetDecimal(3);
    FManual->SetMinValue(0);
    FManual->SetMaxValue(30);
    FManual->SetCheckMinValue(true);
    FManual->SetCheckMaxValue(true);
    FManual->SetCheckOptions(coCheckOnExit | coCropBeyondLimit);
    FManual->SetValue(3.9);
    grid->addWidget(FManual, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("mA"), group), 1, 2);
    FOutput = new QPushButton(tr("Output selected current value"), group);
    FOutput->setObjectName(QStringLiteral("TesztAramKiadGomb"));
    grid->addWidget(FOutput, 2, 0, 1, 3);
    // The same state ApplyListState gives for "Off": nothing to output and no manual value to
    // type.
    FManual->setEnabled(false);
    FManualCaption->setEnabled(false);
    FOutput->setEnabled(false);

    // Installed only after the items and start values are in place, so building the frame reports
    // no current.
    FList->OnChange = [this](TObject*) { KimenetiAramValasztoCBChange(); };
    FManual->OnKeyDown = [this](TObject*, int& Key, TShiftState Shift) {
        // Enter without a shift key outputs the manual value.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Shift == 0) {
            // A zeroed key counts as handled, so Enter goes no further than this field.
            Key = 0;
            TesztAramKiadGombClick();
        }
    };
    connect(FOutput, &QPushButton::clicked, this, [this] { TesztAramKiadGombClick(); });
}

// Only a value above 0 can be output by the button, and only 255 opens the manual field. So 0
// disables all three controls, 12 enables the button alone, and 255 enables the button, the field
// and its caption.
void TCurrentOutTesztSettingsFrame::ApplyListState()
{
    const Integer value = FList->CaptionValueInInteger();
    FOutput->setEnabled(value > 0);
    FManual->setEnabled(value == ManualItemValue && FOutput->isEnabled());
    FManualCaption->setEnabled(FManual->isEnabled());
}

void TCurrentOutTesztSettingsFrame::InitState()
{
    // The earlier flag is saved and put back rather than cleared, so a caller that already holds
    // events off keeps them off. Without the flag, moving the list to 0 would report a 0 through
    // the change handler.
    const bool held = FDisableEvent;
    FDisableEvent = true;
    FList->SetCaptionValueInInteger(0);
    // The change handler returns early while the flag is set, so the controls have to be brought
    // in line here.
    ApplyListState();
    FDisableEvent = held;
}

void TCurrentOutTesztSettingsFrame::KimenetiAramValasztoCBChange()
{
    if (FDisableEvent)
        return;
    ApplyListState();
    const Integer value = FList->CaptionValueInInteger();
    // "Off" and the fixed currents go out on selection; the manual value only by the button or Enter.
    if (value >= 0 && value != ManualItemValue)
        TesztAramKiadGombClick();
}

// Turns the list's value into the reported current: 12 gives 12.0, 0 gives 0, and 255 gives
// whatever the manual field holds. It does not look at the button's enabled state, which lets
// AramKiadOffGombClick use it on "Off".
void TCurrentOutTesztSettingsFrame::TesztAramKiadGombClick()
{
    const Integer value = FList->ItemIndex() < 0 ? -1 : FList->CaptionValueInInteger();
    if (value < 0) {
        FOutput->setEnabled(false);
        FManual->setEnabled(false);
        FManualCaption->setEnabled(false);
        // With no line chosen the report is the same 0 as for "Off", so the fixed current mode is
        // left rather than kept.
        DoAramKiadChanged(0);
    } else if (value == ManualItemValue) {
        DoAramKiadChanged(Single(FManual->Value()));
    } else {
        DoAramKiadChanged(Single(value));
    }
}

void TCurrentOutTesztSettingsFrame::DoAramKiadChanged(Single aAramValue)
{
    // Calling an empty std::function throws, so a frame without a handler reports nothing.
    if (OnAramKiadChanged)
        OnAramKiadChanged(this, aAramValue);
}

// ---------------------------------------------------------------------------------------------------------

TCurrentOutTesztSettingsWButtonsFrame::TCurrentOutTesztSettingsWButtonsFrame(TComponent* AOwner, QWidget* Parent)
    : TCurrentOutTesztSettingsFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("CurrentOutTesztSettingsWButtonsFrame"));
    // Hidden, not removed: the list inside still holds the chosen current and its change handler
    // still does the output.
    FSelectGroup->hide();
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    layout()->addWidget(separator);
    auto* row = new QHBoxLayout;
    // The base constructor installs a QVBoxLayout, which makes this cast valid; QLayout itself has
    // no addLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    const struct
    {
        const char* Name;
        QString Caption;
        int Tag;
    } buttons[] = {{"AramKiadGomb1", tr("Select 4.0 mA"), 4000},
                   {"AramKiadGomb2", tr("Select 12.0 mA"), 12000},
                   {"AramKiadGomb3", tr("Select 20.0 mA"), 20000}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(buttons[i].Name));
        button->setText(buttons[i].Caption);
        button->setCheckable(true);
        // The tag is the current in µA. DoAramKiadChanged compares it with the reported current,
        // and AramKiadGombClick divides it by 1000 to get the list's value, so 12000 becomes 12.
        button->setProperty("Tag", buttons[i].Tag);
        row->addWidget(button);
        FButtons[i] = button;
        connect(button, &QToolButton::clicked, this, [this, button] { AramKiadGombClick(button); });
    }
    FOff = new QToolButton(this);
    FOff->setObjectName(QStringLiteral("AramKiadOffGomb"));
    FOff->setText(tr("Reset current generator to default mode"));
    FOff->setProperty("Tag", -1);
    row->addWidget(FOff);
    connect(FOff, &QToolButton::clicked, this, [this] { AramKiadOffGombClick(); });
}

// Moves the hidden list to the button's current. The list's change then runs
// TesztAramKiadGombClick and DoAramKiadChanged, and it is the latter that sets which button is
// down, from the reported current and not from the click.
void TCurrentOutTesztSettingsWButtonsFrame::AramKiadGombClick(QToolButton* Button)
{
    if (FDisableEvent)
        return;
    const Integer current = Button->property("Tag").toInt() / 1000;
    TMyBaseComboBox* list = KimenetiAramValasztoCB();
    if (list->ItemIndex() >= 0 && list->CaptionValueInInteger() == current) {
        // A press on the button of the current that is out keeps it down (a checkable button would come up,
        // while the device stays at that current) and puts the current out once more.
        TesztAramKiadGombClick();
        return;
    }
    // The list's change then outputs the current.
    list->SetCaptionValueInInteger(current);
}

// Reports first, then shows the current on the buttons. 12.0 mA becomes 12000 and presses the
// second button; the three fixed currents are exact in a Single, so truncation loses nothing. A
// manual value releases all buttons, even a typed 4.0, because the list and not the number
// decides.
void TCurrentOutTesztSettingsWButtonsFrame::DoAramKiadChanged(Single aAramValue)
{
    TCurrentOutTesztSettingsFrame::DoAramKiadChanged(aAramValue);
    const int micro = int(std::trunc(double(aAramValue) * 1000));
    if (micro == 0 || KimenetiAramValasztoCB()->CaptionValueInInteger() == ManualItemValue) {
        ReleaseAllButtons();
        return;
    }
    const bool held = FDisableEvent;
    FDisableEvent = true;
    for (QToolButton* button : FButtons)
        button->setChecked(button->property("Tag").toInt() == micro);
    FDisableEvent = held;
}

// setChecked raises toggled but not clicked, so releasing the buttons does not start
// AramKiadGombClick.
void TCurrentOutTesztSettingsWButtonsFrame::ReleaseAllButtons()
{
    for (QToolButton* button : FButtons)
        button->setChecked(false);
}

// InitState moves the list to "Off" silently, and the explicit call then reports 0 exactly once,
// also when the list was on "Off" already and no change would have come from it.
void TCurrentOutTesztSettingsWButtonsFrame::AramKiadOffGombClick()
{
    if (FDisableEvent)
        return;
    InitState();
    // The output button is disabled on "Off", but its work reports the 0 all the same.
    TesztAramKiadGombClick();
}

void TCurrentOutTesztSettingsWButtonsFrame::InitState()
{
    // The base reports nothing here, so DoAramKiadChanged does not run and the buttons must be
    // released separately.
    TCurrentOutTesztSettingsFrame::InitState();
    ReleaseAllButtons();
}
