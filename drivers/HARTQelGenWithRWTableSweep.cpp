// THART_QelGenWithRWTableCmds: sweep control (commands 201-203), feature flags (206) and the extended device
// variables (141).
#include "drivers/HARTQelGenWithRWTableCommands.h"

#include "drivers/QelMakerCodes.h"
#include "parameters/FeaturesFlagsHolder.h"

#include <utility>
#include <vector>

namespace {

// The start answer needs its maker words plus the remaining cycle count in data byte 4 before
// anything of it is taken.
constexpr int StartSweepByteCount = 7;
// The decoder's highest offset is 33, the second byte of the short sweep's sampling offset. A new
// field further back has to raise this limit with it.
constexpr int SweepBlockByteCount = 36;
// The answer names the digit in data byte 4 and carries the device's whole 32-bit value in bytes 5
// to 8.
constexpr int FeatureFlagsByteCount = 11;

} // namespace

bool THART_QelGenWithRWTableCmds::IsDevSweepControlRWSupported()
{
    return false;
}

// AddBatchTo_GetInfosAfterParamRDBatch asks this twice: while it builds its steps, and again while
// they run, after the firmware version was processed. With the answer given here the firmware
// steps are added and the second gate returns bcc_PassThisAndNext.
bool THART_QelGenWithRWTableCmds::IsDevFeatureFlagsRWSupported()
{
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Requests

bool THART_QelGenWithRWTableCmds::ReadDeviceVariablesExtCmd141()
{
    return SendMakerCommand(141);
}

// Cycle count and sweep mode share the single data byte and are passed through as the caller
// packed them. The answer brings the remaining count, which Process_StartSweepCmd201 keeps in a
// field of its own.
bool THART_QelGenWithRWTableCmds::StartSweep_Cmd201(Byte aMeasuringCycleCountAndSweepMode)
{
    if (!BeginMakerCommand(201))
        return false;
    // Stored only once the frame could be begun, so a start refused for want of a valid address
    // leaves the earlier count.
    FStartSweepMeasuringCycleCount = aMeasuringCycleCountAndSweepMode;
    Put8bit(aMeasuringCycleCountAndSweepMode);
    return EndLongSlaveFrame();
}

bool THART_QelGenWithRWTableCmds::ReadSweepControl_Cmd202()
{
    return SendMakerCommand(202);
}

// The value travels as four bytes whatever the width of the setting in the answer block; the pulse
// count in byte 16, for instance, comes back as one byte.
bool THART_QelGenWithRWTableCmds::WriteSweepControl_Cmd203(Byte aControlIndex, Cardinal aControlValue)
{
    if (!BeginMakerCommand(203))
        return false;
    // Process_WriteSweepControlCmd203 looks the written setting up by this index, so it has to
    // stay unchanged until the answer is processed.
    FLastRDWRIndex = aControlIndex;
    Put8bit(aControlIndex);
    Put32bit(aControlValue);
    return EndLongSlaveFrame();
}

// The data is the access code in two bytes, the digit's index and its new value. One request
// changes one digit, so several edits need the batch.
bool THART_QelGenWithRWTableCmds::SetFeatureFlags_Cmd206(Word aAccessCode, Byte aIndex, Byte aDecadeValue)
{
    if (!BeginMakerCommand(206))
        return false;
    // Process_SetFeatureFlagsCmd206 compares the index in the answer with this one to tell whether
    // the digit just sent is the one confirmed.
    FLastFeFlagsRWIndex = aIndex;
    Put16bit(aAccessCode);
    Put8bit(aIndex);
    Put8bit(aDecadeValue);
    return EndLongSlaveFrame();
}

// ---------------------------------------------------------------------------------------------------------
// Answers

bool THART_QelGenWithRWTableCmds::Process_ReadDeviceVariablesExt()
{
    return false;
}

bool THART_QelGenWithRWTableCmds::Process_StartSweepCmd201()
{
    // A short answer changes nothing: neither the error words nor the remaining count are touched.
    if (AnswerByteCount() < StartSweepByteCount)
        return false;
    StoreErrStat();
    FStartSweepRemainingCycleCount = InboundData()[4];
    DoChange();
    return true;
}

bool THART_QelGenWithRWTableCmds::Process_ReadSweepControl()
{
    // The length is checked before the holder is opened, so this early return cannot leave an
    // update bracket open.
    if (AnswerByteCount() < SweepBlockByteCount)
        return false;
    StoreErrStat();
    const Byte* d = InboundData();
    TSweepControlDataSettingsHolder* h = FSweepControlDataSettingsHolder;
    // All fields are set inside one update bracket, which every path from here on closes. A return
    // added between the two calls would leave the holder in its update.
    h->BeginUpdate();
    h->SetErrorAndStatusBits(FErrStat);
    h->SetSensorIndex(d[4]);
    h->SetDevValue(tUSwC_Frequency, GetU32(d + 5));
    h->SetDevValue(tUSC_AverageNumber, d[9]);
    // The long sweep fills data bytes 10 to 19. The short sweep repeats the same seven fields ten
    // bytes further on, in bytes 20 to 29.
    h->SetDevValue(tUSwC_LongSweepLengthInMSec, GetU16(d + 10));
    h->SetDevValue(tUSwC_LongWindowPosInSampleCount, GetU16(d + 12));
    h->SetDevValue(tUSwC_LongEOSweepDampingInUSec, GetU16(d + 14));
    h->SetDevValue(tUSwC_LongDrivePulseCount, d[16]);
    h->SetDevValue(tUSwC_LongDeplPulseCount, d[17]);
    h->SetDevValue(tUSwC_LongSweepEnergyInPercent, d[18]);
    h->SetDevValue(tUSwC_LongFixGain, d[19]);
    h->SetDevValue(tUSwC_ShortSweepLengthInMSec, GetU16(d + 20));
    h->SetDevValue(tUSwC_ShortWindowPosInSampleCount, GetU16(d + 22));
    h->SetDevValue(tUSwC_ShortEOSweepDampingInUSec, GetU16(d + 24));
    h->SetDevValue(tUSwC_ShortDrivePulseCount, d[26]);
    h->SetDevValue(tUSwC_ShortDeplPulseCount, d[27]);
    h->SetDevValue(tUSwC_ShortSweepEnergyInPercent, d[28]);
    h->SetDevValue(tUSwC_ShortFixGain, d[29]);
    // The offsets arrive in tenths of a microsecond: a raw 125 becomes 12.5. The divisor is a
    // floating value, as an integer one would cut that to 12.
    h->SetLongSamplingOffsetInUSec(GetU16(d + 30) / 10.0);
    h->SetShortSamplingOffsetInUSec(GetU16(d + 32) / 10.0);
    // Distances worked out for an earlier block do not belong to the window positions just stored,
    // so both are marked invalid before UpdateSweepWindowDistances runs.
    h->SetLongWindowPosDistanceValueValid(false);
    h->SetShortWindowPosDistanceValueValid(false);
    // Only a read replaces all user values. The answer to a write carries the same full block, and
    // copying it here would wipe out the edits that still wait for their own write.
    if (FCmdReceived == 202)
        h->SetAllDevSettingsToUser();
    UpdateSweepWindowDistances();
    h->EndUpdate();
    DoChange();
    return true;
}

bool THART_QelGenWithRWTableCmds::Process_WriteSweepControlCmd203()
{
    // A refused block leaves the holder alone, its update time included.
    if (AnswerByteCount() < SweepBlockByteCount)
        return false;
    TSweepControlDataSettingsHolder* h = FSweepControlDataSettingsHolder;
    // This bracket is still open when Process_ReadSweepControl closes its own, so the copy of the
    // written setting belongs to the same update.
    h->BeginUpdate();
    const bool decoded = Process_ReadSweepControl();
    TUSwChangedType written;
    // Just the setting that was written follows the device; the other user values keep their
    // edits. The variable is read only after the lookup returned true, since it has no value
    // before that.
    if (decoded && SweepSettingOfControlIndex(FLastRDWRIndex, written))
        h->SetSelectedDevSettingsToUser(written);
    h->EndUpdate();
    return decoded;
}

bool THART_QelGenWithRWTableCmds::Process_SetFeatureFlagsCmd206()
{
    // Checked before the holder is opened, so a short answer leaves the digits and their modify
    // states as they are.
    if (AnswerByteCount() < FeatureFlagsByteCount)
        return false;
    StoreErrStat();
    const Byte* d = InboundData();
    TDevFeatureFlagsHolder* flags = FFeatureFlagsSettingsHolder;
    // Without a holder the answer still counts as processed: the error words are stored and the
    // change is reported.
    if (flags) {
        flags->BeginUpdate();
        // A digit write answers with the device's whole value, which does not hold the edits of the digits
        // still waiting for their own write: they are laid over it again, so that they go out as edited.
        TFeatureDigitsItems* digits = flags->FeatureFlagsDigits();
        // The edits must be collected before the whole value is set, since that replaces the
        // digits. The items are held by pointer and therefore have to outlive
        // SetFeatureFlagsValue.
        std::vector<std::pair<TFeatureDigitsItem*, Integer>> pending;
        // Index 0 stands for the whole value: no edit is kept back, and everything is marked as
        // saved below.
        if (d[4] != 0) {
            // With digits 2 and 5 edited and 2 just written, an answer for 2 leaves only 5 in the
            // list. If the answer names another digit than the request, both stay in it, as
            // neither write is confirmed.
            for (TFeatureDigitsItem* item = digits->GetFirstModifiedItem(); item;
                 item = digits->StepNextModifieditem(item))
                if (!(d[4] == FLastFeFlagsRWIndex && item->DigitID() == d[4]))
                    pending.emplace_back(item, item->Value());
        }
        flags->SetFeatureFlagsValue(GetU32(d + 5));
        if (d[4] == 0) {
            flags->SetValueOkSavedAndDownloadedOk();
        } else if (d[4] == FLastFeFlagsRWIndex) {
            // The modify and download states are kept by byte index, not by digit ID, so the digit
            // is looked up first to translate the one into the other.
            if (TFeatureDigitsItem* digit = digits->FoundItemByDigitID(d[4])) {
                flags->SetSelectedByteModifyState(digit->ByteIndex(), false);
                flags->SetSelectedByteDownloadedOk(digit->ByteIndex(), true);
            }
        }
        for (const auto& [item, value] : pending)
            item->SetValue(value);
        flags->SetUsedOn(true);
        flags->EndUpdate();
    }
    DoChange();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Sweep write batch

Byte THART_QelGenWithRWTableCmds::NextPendingSweepSetting()
{
    // Hands out the pending settings in ascending type order, one at each call. With types 0 and 2
    // pending, the calls return the control index of 0, then that of 2, then BatchIndexFinished.
    for (int i = 0; i < UserSweepSettingCount; ++i) {
        const auto type = TUSwChangedType(i);
        if ((FSweepControlAktCmdList & USwBit(type)) == 0)
            continue;
        // The setting leaves the pending list and enters the second one as it is handed out,
        // before its write is sent or answered. The batch's last step relies on this second list.
        FSweepControlAktCmdList &= TUSwChangedTypes(~USwBit(type));
        FSweepControlSuccessedCmdList |= USwBit(type);
        FLastRDWRIndex = SweepControlIndexOf(type);
        return FLastRDWRIndex;
    }
    return BatchIndexFinished;
}

// The value is fetched when the step runs, not when the batch is prepared, so an edit made in
// between is the one sent.
bool THART_QelGenWithRWTableCmds::WriteSweepSettingForBatch()
{
    TUSwChangedType type;
    // A control index no setting uses has nothing to send.
    if (!SweepSettingOfControlIndex(FLastRDWRIndex, type))
        return true;
    const TUserSweepControlDataSettings* user = FSweepControlDataSettingsHolder->UserSweepControlSettings();
    return WriteSweepControl_Cmd203(FLastRDWRIndex, user->Values().WireValue(type));
}

// Builds the steps: pick the first setting, enter the calibration mode, start the one-shot sweep,
// write each chosen setting, leave the mode, then put the user values in order.
// FSweepControlAktCmdList holds what is still to be written.
bool THART_QelGenWithRWTableCmds::PrepareWriteSelectedSweepControlSettingsWriteBatch(
    TUSwChangedTypes aSelectedSweepControlSettings)
{
    // An empty selection is refused before ClearBatchList, so steps already in the list survive.
    if (aSelectedSweepControlSettings == 0)
        return false;
    FSweepControlAktCmdList = aSelectedSweepControlSettings;
    FSweepControlSuccessedCmdList = 0;
    ClearBatchList();
    // This step runs before the mode is entered. It sets FLastRDWRIndex for the first write, and
    // it ends the batch if no selected bit belongs to a user setting.
    AddBatchListItem({}, {}, [this]() -> Byte {
        return NextPendingSweepSetting() == BatchIndexFinished ? bcc_EndBatch : bcc_PassThis;
    });
    AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddBatchListItem([this] { return StartSweepOneShootModeOnWithOffAnalyze(); });
    // The first function sends the setting FLastRDWRIndex points to, the second moves on to the
    // next until BatchIndexFinished is returned.
    AddBatchListItem([this] { return WriteSweepSettingForBatch(); }, [this] { return NextPendingSweepSetting(); });
    AddQuery(&THART_QelGeneric::ExitRemote);
    AddBatchListItem({}, {}, [this]() -> Byte {
        if (FSweepControlSuccessedCmdList == 0)
            return bcc_PassThis;
        // Edits that were not sent are dropped: the user values follow the device again.
        TSweepControlDataSettingsHolder* h = FSweepControlDataSettingsHolder;
        h->BeginUpdate();
        h->UserSweepControlSettings()->BeginUpdate();
        for (int i = 0; i < UserSweepSettingCount; ++i)
            if ((FSweepControlSuccessedCmdList & USwBit(TUSwChangedType(i))) == 0)
                h->SetSelectedDevSettingsToUser(TUSwChangedType(i));
        h->UserSweepControlSettings()->EndUpdate();
        h->EndUpdate();
        return bcc_PassThis;
    });
    return true;
}

bool THART_QelGenWithRWTableCmds::PrepareWriteChangedSweepControlSettingsWriteBatch()
{
    const TUSwChangedTypes changed = FSweepControlDataSettingsHolder->GetChangedUserSettingsList();
    return changed != 0 && PrepareWriteSelectedSweepControlSettingsWriteBatch(changed);
}

// ---------------------------------------------------------------------------------------------------------
// Feature flags

bool THART_QelGenWithRWTableCmds::WriteFeatureDigitForBatch()
{
    // 255 marks that no digit is chosen. The holder is tested first because it may be absent.
    TFeatureDigitsItem* digit = FFeatureFlagsSettingsHolder && FLastFeFlagsRWIndex != 255
                                    ? FFeatureFlagsSettingsHolder->FeatureFlagsDigits()->FoundItemByDigitID(
                                          FLastFeFlagsRWIndex)
                                    : nullptr;
    // No such digit: the step has nothing to send.
    if (!digit)
        return true;
    return SetFeatureFlags_Cmd206(QelMakerCodes::FactoryCode, FLastFeFlagsRWIndex, Byte(digit->Value()));
}

// The walk continues from the digit written last, so FLastFeFlagsRWIndex must still name it. IDs
// outside 0 to 254 end the run: the index travels in one byte, and 255 already means no digit.
Byte THART_QelGenWithRWTableCmds::NextModifiedFeatureDigit()
{
    TFeatureDigitsItems* digits = FFeatureFlagsSettingsHolder ? FFeatureFlagsSettingsHolder->FeatureFlagsDigits()
                                                              : nullptr;
    TFeatureDigitsItem* last = digits ? digits->FoundItemByDigitID(FLastFeFlagsRWIndex) : nullptr;
    TFeatureDigitsItem* next = last ? digits->StepNextModifieditem(last) : nullptr;
    if (!next || next->DigitID() < 0 || next->DigitID() >= 255)
        return BatchIndexFinished;
    FLastFeFlagsRWIndex = Byte(next->DigitID());
    return FLastFeFlagsRWIndex;
}

bool THART_QelGenWithRWTableCmds::PrepareWriteAllChangedFeatureFlagsSettingsWriteBatch()
{
    if (!FFeatureFlagsSettingsHolder || !FFeatureFlagsSettingsHolder->IsAnyByteModified())
        return false;
    ClearBatchList();
    // The first digit is looked up when the batch runs. If no edit is left by then, the batch ends
    // before the device is put into calibration mode.
    AddBatchListItem({}, {}, [this]() -> Byte {
        TFeatureDigitsItem* first = FFeatureFlagsSettingsHolder->FeatureFlagsDigits()->GetFirstModifiedItem();
        if (!first)
            return bcc_EndBatch;
        FLastFeFlagsRWIndex = Byte(first->DigitID());
        return bcc_PassThis;
    });
    AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddBatchListItem([this] { return WriteFeatureDigitForBatch(); }, [this] { return NextModifiedFeatureDigit(); });
    AddQuery(&THART_QelGeneric::ExitRemote);
    AddBatchListItem({}, {}, []() -> Byte { return bcc_PassThis; });
    return true;
}

// Writes one digit whether or not it is marked as modified. There is no step that moves on to
// another, so other edits stay unsent.
bool THART_QelGenWithRWTableCmds::PrepareWriteSelectedFeatureFlagsSettingsWriteBatch(Integer aDigitIndex)
{
    if (!FFeatureFlagsSettingsHolder || aDigitIndex < 0 || aDigitIndex > 255
        || !FFeatureFlagsSettingsHolder->FeatureFlagsDigits()->FoundItemByDigitID(aDigitIndex))
        return false;
    ClearBatchList();
    FLastFeFlagsRWIndex = Byte(aDigitIndex);
    AddQuery(&THART_QelGeneric::EnterFactCalMode);
    AddBatchListItem([this] { return WriteFeatureDigitForBatch(); });
    AddQuery(&THART_QelGeneric::ExitRemote);
    return true;
}

// A device already known to support the flags gets the read alone. Otherwise the firmware version
// is read first, because support can only be judged afterwards.
void THART_QelGenWithRWTableCmds::AddBatchTo_GetInfosAfterParamRDBatch()
{
    if (!IsDevFeatureFlagsRWSupported()) {
        // FFeatureFlagsRWPossibleUseTested is looked at while the batch runs. Once the test has
        // been made, this gate asks for the firmware read that follows to be left out.
        AddBatchListItem({}, {}, [this]() -> Byte {
            return FFeatureFlagsRWPossibleUseTested ? bcc_PassThisAndNext : bcc_PassThis;
        });
        AddBatchListItem([this] { return ReadFwVersionParameter(); });
        AddBatchListItem({}, {}, [this] { return ProcessFwVersionParameters(); });
        // Must stand directly before the ReadFeatureFlags step, since bcc_PassThisAndNext acts on
        // the step that follows. An added step in between would be dropped in its place.
        AddBatchListItem({}, {}, [this]() -> Byte {
            FFeatureFlagsRWPossibleUseTested = true;
            return IsDevFeatureFlagsRWSupported() ? bcc_PassThis : bcc_PassThisAndNext;
        });
    }
    AddBatchListItem([this] { return ReadFeatureFlags(); });
}
