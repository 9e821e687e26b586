/*
 * Shows a device's identification fields for editing and passes the user's changes to the owner
 * through std::function callbacks. Widget signals end in lambdas that call a callback if one is
 * set and, for value changes, if FEventChangeDisabled is false. Field values travel the other way
 * through setters, which let Shown choose between the given value and the owner's unsent edit and
 * write the result inside Quietly. The getters read the widgets, so they return what is on
 * display, unsent edits included.
 */
#include "progwindows/DevIDInfo_frameU.h"

#include "platform/UserLocale.h"
#include "platform/ui/Controls.h"
#include "ui_DevIDInfo_frameU.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <tuple>

TDevIDAndInfo_Frame::TDevIDAndInfo_Frame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent), ui(std::make_unique<Ui::TDevIDAndInfo_Frame>())
{
    ui->setupUi(this);
    // Runs after setupUi has created the controls and before an owner can set texts of its own;
    // changeEvent later retranslates from what is kept here.
    FDesignedTexts.Keep(this);
    // SetDevDate reads these limits back from the picker, so changing them here changes which
    // dates it accepts.
    ui->DateTimePicker->setDateTimeRange(QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                                         QDateTime(QDate(2100, 1, 1), QTime(23, 59, 59)));
    // The device date as the user writes dates.
    ui->DateTimePicker->setDisplayFormat(UserLocale().dateFormat(QLocale::ShortFormat));
    Quietly([this] { ui->DateTimePicker->setDateTime(QDateTime::currentDateTime()); });

    connect(ui->PollingAddress, &QSpinBox::valueChanged, this, [this](int Value) {
        if (OnDevAddressChanged && !FEventChangeDisabled)
            OnDevAddressChanged(this, static_cast<Byte>(Value));
    });
    // A text longer than the device keeps is cut to what it keeps, and the owner tells it.
    for (const auto& [edit, label, length] : {std::tuple{ui->TagEdit, static_cast<QLabel*>(ui->TagLabel), 8},
                                              std::tuple{ui->DesctriptorEdit, static_cast<QLabel*>(ui->DescriptorLabel), 16},
                                              std::tuple{ui->MessageEdit, static_cast<QLabel*>(ui->MessageLabel), 32},
                                              std::tuple{ui->DeviceLongTagEdit,
                                                         static_cast<QLabel*>(ui->DeviceLongTagCaptionLabel), 32}}) {
        // Plain copies are made because C++17 lambdas cannot capture structured bindings. The
        // label's pointer is captured, not its text, so the caption reported is the one shown when
        // the cut happens, in the language then in use.
        QLabel* caption = label;
        const int max = length;
        KeepTextWithin(edit, max, [this, caption, max] {
            if (OnTextCut)
                OnTextCut(caption->text(), max);
        });
    }
    // textChanged is emitted for setText as well as for typing, unlike textEdited, so the flag
    // tested in RaiseString is what keeps the setters silent.
    connect(ui->TagEdit, &QLineEdit::textChanged, this, [this](const QString& S) { RaiseString(OnDevTagChanged, S); });
    connect(ui->DesctriptorEdit, &QLineEdit::textChanged, this,
            [this](const QString& S) { RaiseString(OnDevDestriptionChanged, S); });
    connect(ui->MessageEdit, &QLineEdit::textChanged, this,
            [this](const QString& S) { RaiseString(OnDevMessageChanged, S); });
    connect(ui->DeviceLongTagEdit, &QLineEdit::textChanged, this,
            [this](const QString& S) { RaiseString(OnDevLongTagChanged, S); });
    connect(ui->DateTimePicker, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& D) {
        if (OnDevDateChanged && !FEventChangeDisabled)
            OnDevDateChanged(this, D);
    });
    // Setting field values does not click a button, so the refresh handlers test only that a
    // callback is set; calling an empty std::function would throw.
    connect(ui->ReadTagAndDescriptorGomb, &QPushButton::clicked, this, [this] {
        if (OnTagDestrDateRefreshButtonClick)
            OnTagDestrDateRefreshButtonClick(this);
    });
    connect(ui->ReadMessageGomb, &QPushButton::clicked, this, [this] {
        if (OnMessageRefreshButtonClick)
            OnMessageRefreshButtonClick(this);
    });
    connect(ui->ReadDevLongTagGomb, &QPushButton::clicked, this, [this] {
        if (OnLongTagRefreshButtonClick)
            OnLongTagRefreshButtonClick(this);
    });
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TDevIDAndInfo_Frame::~TDevIDAndInfo_Frame() = default;

// The base class handles the event first. The retranslation runs inside Quietly so that a field
// signal it may cause is not reported as an edit.
void TDevIDAndInfo_Frame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        Quietly([this] { FDesignedTexts.Retranslate(this, [this] { ui->retranslateUi(this); }); });
}

template <typename F>
void TDevIDAndInfo_Frame::Quietly(F Set)
{
    // The former state is restored instead of a plain false, so a nested call leaves the events
    // held until the outermost one ends. This works because Qt delivers these same-thread signals
    // directly, while Set is still running.
    const bool old = FEventChangeDisabled;
    FEventChangeDisabled = true;
    Set();
    FEventChangeDisabled = old;
}

void TDevIDAndInfo_Frame::RaiseString(const TDevStringChangedEvent& Event, const QString& Value)
{
    if (Event && !FEventChangeDisabled)
        Event(this, Value);
}

// Without a query, or when the query returns no edit, Value passes through. An edit that is
// present wins even if it is an empty text: given "TANK1" while an unsent "TANK2" is held, the
// field shows "TANK2". The setters convert the result with toInt, toString or toDateTime, so the
// owner must return the type that belongs to the field.
QVariant TDevIDAndInfo_Frame::Shown(TDevIDFrameField Field, const QVariant& Value) const
{
    if (UnsentEdit)
        if (const std::optional<QVariant> edit = UnsentEdit(Field))
            return *edit;
    return Value;
}

Byte TDevIDAndInfo_Frame::DevAddress() const
{
    return static_cast<Byte>(ui->PollingAddress->value());
}
void TDevIDAndInfo_Frame::SetDevAddress(Byte Value)
{
    // The device's address as it holds it.
    Quietly([&] { ui->PollingAddress->ShowHeldValue(Shown(dif_Address, int(Value)).toInt()); });
}
Byte TDevIDAndInfo_Frame::DevMaxPossibleAddress() const
{
    return static_cast<Byte>(ui->PollingAddress->FieldMaximum());
}
void TDevIDAndInfo_Frame::SetDevMaxPossibleAddress(Byte Value)
{
    // Moves only the upper end; the lower one is read back from the field and kept.
    ui->PollingAddress->SetFieldRange(ui->PollingAddress->FieldMinimum(), Value);
}
QString TDevIDAndInfo_Frame::DevTag() const
{
    return ui->TagEdit->text();
}
void TDevIDAndInfo_Frame::SetDevTag(const QString& Value)
{
    Quietly([&] { ui->TagEdit->setText(Shown(dif_Tag, Value).toString()); });
}
QString TDevIDAndInfo_Frame::DevDesctription() const
{
    return ui->DesctriptorEdit->text();
}
void TDevIDAndInfo_Frame::SetDevDesctription(const QString& Value)
{
    Quietly([&] { ui->DesctriptorEdit->setText(Shown(dif_Descriptor, Value).toString()); });
}
QString TDevIDAndInfo_Frame::DevMessage() const
{
    return ui->MessageEdit->text();
}
void TDevIDAndInfo_Frame::SetDevMessage(const QString& Value)
{
    Quietly([&] { ui->MessageEdit->setText(Shown(dif_Message, Value).toString()); });
}
QString TDevIDAndInfo_Frame::DevLongTag() const
{
    return ui->DeviceLongTagEdit->text();
}
void TDevIDAndInfo_Frame::SetDevLongTag(const QString& Value)
{
    Quietly([&] { ui->DeviceLongTagEdit->setText(Shown(dif_LongTag, Value).toString()); });
}
QDateTime TDevIDAndInfo_Frame::DevDate() const
{
    return ui->DateTimePicker->dateTime();
}
void TDevIDAndInfo_Frame::SetDevDate(const QDateTime& Given)
{
    // The unsent edit is chosen before the range check, so it has to pass the same check as a
    // device date.
    const QDateTime Value = Shown(dif_Date, Given).toDateTime();
    // An invalid date takes the same way as one out of range. Left to itself, QDateTimeEdit would
    // ignore the invalid date and keep the previous one on show.
    const bool inRange = Value.isValid() && Value >= ui->DateTimePicker->minimumDateTime() &&
                         Value <= ui->DateTimePicker->maximumDateTime();
    Quietly([&] { ui->DateTimePicker->setDateTime(inRange ? Value : QDateTime::currentDateTime()); });
}
bool TDevIDAndInfo_Frame::DevLongTagUseable() const
{
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // window around it is not yet shown.
    return !ui->DeviceLongTagGroupBox->isHidden();
}
void TDevIDAndInfo_Frame::SetDevLongTagUseable(bool Value)
{
    ui->DeviceLongTagGroupBox->setVisible(Value);
}
