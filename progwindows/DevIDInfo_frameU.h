// Editors of a device's HART short address, tag, descriptor, date, message and long tag. Each edit by the
// user is reported through its event; the owning window sets the values from the device's identification
// data through the setters, which raise no events, and turns the events into its write batches. The
// "Refresh" buttons ask the owner to read the values again. While the owner holds an edit of a field that it
// has not sent yet, the setters leave that edit on show in place of the device's value.
#pragma once

#include "platform/ui/Forms.h"

#include <QDateTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TDevIDAndInfo_Frame;
}

using TDevAddressChangedEvent = std::function<void(TObject* Sender, Byte new_address)>;
using TDevStringChangedEvent = std::function<void(TObject* Sender, const QString& new_string_value)>;
using TDevDateChangedEvent = std::function<void(TObject* Sender, const QDateTime& new_Date)>;
using TButtonClickEvent = std::function<void(TObject* Sender)>;

// The frame's fields, as its owner is asked about them.
enum TDevIDFrameField { dif_Address, dif_Tag, dif_Descriptor, dif_Date, dif_Message, dif_LongTag };
// The owner's edit of the field not sent yet (the address as a number, the date as a date and time, the texts as texts),
// or none.
using TDevIDUnsentEditQuery = std::function<std::optional<QVariant>(TDevIDFrameField Field)>;

class TDevIDAndInfo_Frame : public TFrame
{
    Q_OBJECT

public:
    explicit TDevIDAndInfo_Frame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TDevIDAndInfo_Frame() override;

    Byte DevAddress() const;
    void SetDevAddress(Byte Value);
    // The address editor's maximum; 15 until the owner sets the device's own.
    Byte DevMaxPossibleAddress() const;
    void SetDevMaxPossibleAddress(Byte Value);
    QString DevTag() const;
    void SetDevTag(const QString& Value);
    QString DevDesctription() const;
    void SetDevDesctription(const QString& Value);
    QString DevMessage() const;
    void SetDevMessage(const QString& Value);
    QString DevLongTag() const;
    void SetDevLongTag(const QString& Value);
    QDateTime DevDate() const;
    // A date outside the editor's range (1900-01-01 to 2100-01-01 23:59:59) becomes the current time.
    void SetDevDate(const QDateTime& Value);
    bool DevLongTagUseable() const;
    void SetDevLongTagUseable(bool Value);

    TDevAddressChangedEvent OnDevAddressChanged;
    TDevStringChangedEvent OnDevTagChanged;
    TDevStringChangedEvent OnDevDestriptionChanged;
    TDevDateChangedEvent OnDevDateChanged;
    TDevStringChangedEvent OnDevMessageChanged;
    TDevStringChangedEvent OnDevLongTagChanged;
    TButtonClickEvent OnTagDestrDateRefreshButtonClick;
    TButtonClickEvent OnMessageRefreshButtonClick;
    TButtonClickEvent OnLongTagRefreshButtonClick;
    // Asked by every setter: a field the owner holds an unsent edit of shows that edit, not the value given.
    TDevIDUnsentEditQuery UnsentEdit;
    // A text typed or pasted past what the device keeps was cut: the field's caption and the characters it keeps.
    std::function<void(const QString& Caption, int MaxLength)> OnTextCut;

protected:
    // A language switch reaches the frame in whichever window it sits: the designed captions take the new
    // language, the values and the captions the window set itself stay.
    void changeEvent(QEvent* Event) override;

private:
    // Runs Set with the change events held.
    template <typename F>
    void Quietly(F Set);
    void RaiseString(const TDevStringChangedEvent& Event, const QString& Value);
    // The owner's unsent edit of the field, or Value.
    QVariant Shown(TDevIDFrameField Field, const QVariant& Value) const;

    std::unique_ptr<Ui::TDevIDAndInfo_Frame> ui;
    TDesignedTexts FDesignedTexts;
    bool FEventChangeDisabled = false;
};
