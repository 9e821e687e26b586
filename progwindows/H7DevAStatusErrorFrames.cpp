/*
 * Shows the additional status bytes of a device as hexadecimal texts and lists of bits, grouped in
 * roll-outs. Labels and lists are tied to a byte by their Tag property, which is how ValueText,
 * BitList and UpdateFields find them. SetDeviceErrorAndStatus attaches a holder of the bytes and
 * fills the fields; after that the event link calls HolderEndUpdate, which redraws everything
 * through UpdateFields. The holder is not owned: it is released when another is set, when the
 * frame is destroyed, or through Notification when the holder goes first.
 */
#include "progwindows/H7DevAStatusErrorFrames.h"

#include "ui_H7DevAStatusErrorFrames.h"

#include "controls/RollOut.h"
#include "hart/HARTTypes.h"
#include "platform/SysUtils.h"

#include <QLabel>
#include <QListWidget>
#include <QPalette>

namespace {

// Rows of the bit lists, in pixels.
constexpr int BitRowHeight = 13;

// Every row of a bit list unticked and the list exactly as high as its rows.
void FitBitList(QListWidget* List)
{
    for (int i = 0; i < List->count(); ++i) {
        List->item(i)->setSizeHint(QSize(0, BitRowHeight));
        List->item(i)->setCheckState(Qt::Unchecked);
    }
    // The frame is drawn above and below the rows, hence twice its width: 8 rows with a frame of 1
    // pixel give 8 * 13 + 2 = 106 pixels.
    List->setFixedHeight(List->count() * BitRowHeight + 2 * List->frameWidth());
}

// The byte a value text or bit list shows; -1 when it has none.
int TagOf(const QWidget* Widget)
{
    // A widget without the property gives an invalid variant. The -1 lets UpdateFields pass over
    // labels that stand for no byte.
    const QVariant tag = Widget->property("Tag");
    return tag.isValid() ? tag.toInt() : -1;
}

} // namespace

TH7DevAStatusErrorFrame::TH7DevAStatusErrorFrame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent), ui(std::make_unique<Ui::TH7DevAStatusErrorFrame>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("H7DevAStatusErrorFrame"));

    const std::pair<TRollOut*, QString> captions[] = {
        {ui->DevOperatingModeRoll, tr("Operating Mode:")},
        {ui->DevExtendedStatusRoll, tr("Extended Status:")},
        {ui->DevAnalogChannelSaturatedRoll, tr("Analog Channel Saturated:")},
        {ui->DevAnalogChannelFixedRoll, tr("Analog Channel Fixed:")},
        {ui->DevStandardizedStatus0Roll, tr("Standardized Status 0:")},
        {ui->DevStandardizedStatus1Roll, tr("Standardized Status 1:")},
        {ui->DevStandardizedStatus2Roll, tr("Standardized Status 2:")},
        {ui->DevStandardizedStatus3Roll, tr("Standardized Status 3:")},
    };
    for (const auto& [rollOut, caption] : captions)
        rollOut->SetCaption(caption);
    // These roll-outs are found by object name, DevStatus0Roll to DevStatus16Roll, so the names in
    // the form must stay in step with this loop.
    for (int i = 0; i <= 16; ++i)
        findChild<TRollOut*>(QStringLiteral("DevStatus%1Roll").arg(i))->SetCaption(tr("Status %1:").arg(i));
    for (TRollOut* rollOut : RollOuts())
        rollOut->SetCollapsed(true);

    // The labels and lists are collected once, after setupUi has made them and before ClearFields
    // walks through them. Widgets added later would not be updated.
    FValueTexts = findChildren<QLabel*>();
    FBitLists = findChildren<QListWidget*>();
    for (QListWidget* list : FBitLists) {
        // The rows are painted in the frame's colour with black text, ticked or not: the check box alone
        // tells the bit.
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Text, Qt::black);
        list->setPalette(palette);
        FitBitList(list);
    }

    // The link is created without an owner, so the destructor has to free it.
    FAStatusErrorHolderEventLink = Create<TAdditionalTransStatusErrorEventLink>(nullptr);
    FAStatusErrorHolderEventLink->OnEndUpdate = [this](TObject*) { HolderEndUpdate(); };
    // A byte written outside an update bracket is reported as a change only; it must show as well.
    FAStatusErrorHolderEventLink->OnChanged = [this](TObject*) { HolderEndUpdate(); };
    ClearFields();
}

TH7DevAStatusErrorFrame::~TH7DevAStatusErrorFrame()
{
    // The holder must let go of the link before the link is freed, or it would go on calling a
    // deleted object. The call also clears the fields, so it has to run while the widgets still
    // exist.
    SetDeviceErrorAndStatus(nullptr);
    FreeAndNil(FAStatusErrorHolderEventLink);
}

QList<TRollOut*> TH7DevAStatusErrorFrame::RollOuts() const
{
    QList<TRollOut*> rollOuts;
    const QObjectList& children = ui->StatusScrollBoxContents->children();
    // Only direct children of the scroll area's contents are looked at; a roll-out nested inside
    // another is not listed.
    for (QObject* child : children)
        if (auto* rollOut = dynamic_cast<TRollOut*>(child))
            rollOuts << rollOut;
    return rollOuts;
}

QLabel* TH7DevAStatusErrorFrame::ValueText(int ByteIndex) const
{
    for (QLabel* text : FValueTexts)
        if (TagOf(text) == ByteIndex)
            return text;
    return nullptr;
}

QListWidget* TH7DevAStatusErrorFrame::BitList(int ByteIndex) const
{
    for (QListWidget* list : FBitLists)
        if (TagOf(list) == ByteIndex)
            return list;
    return nullptr;
}

TRollOut* TH7DevAStatusErrorFrame::RollOut(int ByteIndex) const
{
    QLabel* text = ValueText(ByteIndex);
    // Climbs from the byte's value text to the nearest roll-out around it and stops at the frame.
    // The result is null when the byte has no text or the text lies in no roll-out.
    for (QWidget* widget = text ? text->parentWidget() : nullptr; widget && widget != this;
         widget = widget->parentWidget())
        if (auto* rollOut = dynamic_cast<TRollOut*>(widget))
            return rollOut;
    return nullptr;
}

void TH7DevAStatusErrorFrame::SetStatusByteBitCaptions(int ByteIndex, const QStringList& Captions)
{
    QListWidget* list = BitList(ByteIndex);
    if (!list)
        return;
    list->clear();
    // A byte has eight bits, so further captions are dropped. Row 0 stands for the lowest bit, and
    // the captions must come in that order.
    list->addItems(Captions.mid(0, 8));
    FitBitList(list);
    // Without a holder UpdateFields returns at once, so the new rows get their flags from this
    // call.
    ClearFields();
    UpdateFields();
}

void TH7DevAStatusErrorFrame::SetStatusByteEnabled(int ByteIndex, bool Enabled)
{
    if (TRollOut* rollOut = RollOut(ByteIndex))
        rollOut->setEnabled(Enabled);
}

void TH7DevAStatusErrorFrame::SetDeviceErrorAndStatus(TAdditionalDevStatusAndErrorHV7* Value)
{
    if (Value == FAdditionalStatusErrorHolder)
        return;
    if (FAdditionalStatusErrorHolder) {
        // The old holder is released from both ties, the event link and the free notification, so
        // that it no longer reaches this frame.
        FAdditionalStatusErrorHolder->UnRegisterLink(FAStatusErrorHolderEventLink);
        FAdditionalStatusErrorHolder->RemoveFreeNotification(this);
    }
    FAdditionalStatusErrorHolder = Value;
    if (!FAdditionalStatusErrorHolder) {
        ClearFields();
        return;
    }
    // The fields are filled straight away, without waiting for the new holder to report a change.
    UpdateFields();
    FAdditionalStatusErrorHolder->FreeNotification(this);
    FAdditionalStatusErrorHolder->RegisterLink(FAStatusErrorHolderEventLink);
}

void TH7DevAStatusErrorFrame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    // A holder being destroyed is only forgotten here. Without this, the next
    // SetDeviceErrorAndStatus or the destructor would call into a deleted object.
    if (Operation == opRemove && AComponent == FAdditionalStatusErrorHolder)
        FAdditionalStatusErrorHolder = nullptr;
}

void TH7DevAStatusErrorFrame::HolderEndUpdate()
{
    UpdateFields();
}

void TH7DevAStatusErrorFrame::ClearFields()
{
    for (QLabel* text : FValueTexts) {
        text->setText(QStringLiteral("-"));
        text->setEnabled(false);
    }
    for (QListWidget* list : FBitLists)
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setFlags(Qt::ItemIsUserCheckable);
}

void TH7DevAStatusErrorFrame::UpdateFields()
{
    if (!FAdditionalStatusErrorHolder)
        return;
    // Clearing first brings back "-" for a byte that the holder no longer gives or no longer
    // counts as used.
    ClearFields();
    for (QLabel* text : FValueTexts) {
        const int index = TagOf(text);
        Byte value = 0;
        if (index < 0 || !FAdditionalStatusErrorHolder->GetValue(index, value))
            continue;
        const bool used = FAdditionalStatusErrorHolder->GetUsedOnEnabledValue(index);
        text->setEnabled(used);
        // Two digits are shown at all times: 10 appears as 0A.
        if (used)
            text->setText(Format(QStringLiteral("%0.2X"), {int(value)}));
    }
    for (QListWidget* list : FBitLists) {
        const int index = TagOf(list);
        Byte value = 0;
        if (index < 0 || !FAdditionalStatusErrorHolder->GetValue(index, value))
            continue;
        // Row and bit numbers are the same: the value 5, binary 101, ticks rows 0 and 2. A list
        // with fewer rows shows just the lower bits.
        for (int bit = 0; bit < 8 && bit < list->count(); ++bit)
            list->item(bit)->setCheckState((value >> bit) & 1 ? Qt::Checked : Qt::Unchecked);
    }
}
