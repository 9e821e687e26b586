// The 25 additional status bytes of a HART 7 device (its answer to command 48), each in a roll-out as two
// hexadecimal digits and, where the bits have standard names, as a list of ticked bits. The frame follows a
// status holder: it refreshes whenever the holder ends an update, and it forgets the holder when that goes.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class QLabel;
class QListWidget;
class TAdditionalDevStatusAndErrorHV7;
class TAdditionalTransStatusErrorEventLink;
class TRollOut;

namespace Ui {
class TH7DevAStatusErrorFrame;
}

class TH7DevAStatusErrorFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TH7DevAStatusErrorFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TH7DevAStatusErrorFrame() override;

    // The holder shown (not owned); none clears the fields.
    TAdditionalDevStatusAndErrorHV7* DeviceErrorAndStatus() const { return FAdditionalStatusErrorHolder; }
    void SetDeviceErrorAndStatus(TAdditionalDevStatusAndErrorHV7* Value);

    // Every value text "-", every row of every bit list disabled.
    void ClearFields();
    // Shows the holder's bytes (nothing without a holder).
    void UpdateFields();

    // The value text and the bit list of a status byte (its index in the holder); null for another index.
    QLabel* ValueText(int ByteIndex) const;
    QListWidget* BitList(int ByteIndex) const;
    // The roll-outs in screen order.
    QList<TRollOut*> RollOuts() const;
    // The roll-out of a status byte; null for another index.
    TRollOut* RollOut(int ByteIndex) const;

    // The device-specific bytes are a device family's own: its window names their bits (row i bit i, at most
    // 8; none leaves the list empty) and enables the roll-outs it uses. The shown bits follow at once.
    void SetStatusByteBitCaptions(int ByteIndex, const QStringList& Captions);
    void SetStatusByteEnabled(int ByteIndex, bool Enabled);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void HolderEndUpdate();

    std::unique_ptr<Ui::TH7DevAStatusErrorFrame> ui;
    QList<QLabel*> FValueTexts;
    QList<QListWidget*> FBitLists;
    TAdditionalDevStatusAndErrorHV7* FAdditionalStatusErrorHolder = nullptr;
    TAdditionalTransStatusErrorEventLink* FAStatusErrorHolderEventLink = nullptr;
};
