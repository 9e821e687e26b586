// THART_QelTM450: the command batches and the check of the settings before a write.
#include "drivers/HARTQelTM450.h"

#include "drivers/OscDataHolder.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Queues the driver's requests to the device as lists of small functions, and checks the main
// settings against one another. Prepare methods start a fresh list and AddBatchTo methods append
// to one, so larger batches are put together from shared pieces. The functions run after the list
// is built: they look at FBatchIndex, FLastRDWRIndex, the volume table and the parameter list when
// called, while marks and captured numbers are settled during building. Steps without a request
// reset the indexes, decide whether the next step is passed over and set valid marks. Parameter
// writes are also entered in FParameterWrite, from which the last two methods tell what is planned
// and not yet confirmed.
constexpr Byte SeparatorResult = 4;

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Batches the generic device offers.

void THART_QelTM450::PrepareMeasBatch()
{
    ClearBatchList();
    AddBatchListItem([this] { return RdAllAdditionalTransmitteStatus(); });
    // The flag is looked at while the list is built, so a change of it afterwards has no effect on
    // this batch until it is prepared again.
    if (!FDeviceCalUzemModOn)
        AddBatchListItem([this] { return RdCurrentPercentOfRange(); });
    AddBatchListItem([this] { return RdCurrAndFourDVar(); });
}

void THART_QelTM450::AddBatchTo_GetDeviceStatusBatch()
{
    AddBatchListItem([this] { return RdPVOutputInfo(); });
    AddBatchListItem([this] { return RdAllAdditionalTransmitteStatus(); });
}

// Shared by the start, the recording and the oscilloscope batches. The recording passes false
// because it reads the same status later, with its measured values. It only appends, so the caller
// decides whether the list is cleared first.
void THART_QelTM450::AddStartInfoSteps(bool aWithStatus)
{
    // The loop number is captured by value: the steps run after the loop has ended, and a
    // reference to tx would then point to a variable that no longer exists.
    for (Byte tx = 0; tx <= 5; ++tx)
        AddBatchListItem([this, tx] { return RdIdentificationNumbers(tx); });
    AddBatchListItem([this] { return RdPVSensorInfo(); });
    AddBatchListItem([this] { return RdPVOutputInfo(); });
    if (aWithStatus)
        AddBatchListItem([this] { return RdAllAdditionalTransmitteStatus(); });
    AddBatchListItem([this] { return RdParam(); });
    for (Byte var = 1; var <= 4; ++var)
        AddBatchListItem([this, var] { return RdTransmitterVarInfo(var); });
    for (Byte pair = 0; pair <= 3; ++pair)
        AddBatchListItem([this, pair] { return RdParamPairs(pair); });
}

// Reads the settings, then the volume table, then the service items. It does not clear the list,
// which lets AddBatchTo_AllSettingRDBatch put its message and tag requests in front.
void THART_QelTM450::AddBatchTo_StartInfoBatch()
{
    FLastRDWRIndex = 0;
    FLastTransNum = 0;
    AddStartInfoSteps(true);
    AddBatchTo_VMTReadBatch();
    AddBatchListItem([this] { return RdDynamicVarAssign(); });
    AddBatchListItem([this] { return RdNonFloatServiceItems(); });
    for (Byte pair = 2; pair <= 4; ++pair)
        AddBatchListItem([this, pair] { return RdFactoryParamPairs(pair); });
    // Stands after all the requests, so the flag falls only when the run has come this far. Once
    // it is down, PrepareOscDataReadWithNeededParamsBatch leaves the settings out; a batch broken
    // off earlier leaves it raised and the settings are read with the next picture.
    AddBatchListItem({}, {}, [this]() -> Byte {
        FNeedReadParamsAtReadOscData = false;
        return bcc_PassThis;
    });
}

void THART_QelTM450::AddBatchTo_SetHibaAram22mABatch()
{
    AddBatchListItem([this] { return RdParam(); });
    AddBatchListItem([this] { return WrParamP12HibaAram22mA(); });
}

void THART_QelTM450::PrepareRecordingCMDBatch(int aRecordingMode, int aRecordingOptions)
{
    // A mode above 1 returns before the list is cleared, so whatever batch was prepared before is
    // still there. The mode has no other influence on the steps.
    if (aRecordingMode > 1)
        return;
    ClearBatchList();
    FLastRDWRIndex = 0;
    FLastTransNum = 0;
    // 1. The settings.
    AddBatchListItem({}, {}, [this]() -> Byte {
        // The assignments above act while the list is being built; these act when the batch runs,
        // so the reads begin from zero even if another exchange moved the indexes in between.
        FLastRDWRIndex = 0;
        FLastTransNum = 0;
        FBatchIndex = 0;
        return bcc_PassThis;
    });
    // Status is left out here because the third group asks for it next to the measured values.
    AddStartInfoSteps(false);
    AddBatchListItem([this] { return RdDynamicVarAssign(); });
    AddBatchListItem([this] { return RdNonFloatServiceItems(); });
    for (Byte pair = 2; pair <= 4; ++pair)
        AddBatchListItem([this, pair] { return RdFactoryParamPairs(pair); });
    // Being the last step before the separator, it marks the parameters valid only after the
    // group's requests had their turn. The separator's own function then takes the mark back, so
    // the validity belongs to this group alone and does not run on into the next one.
    AddBatchListItem({}, {}, [this]() -> Byte {
        if (FParamTable)
            FParamTable->Parameters()->SetValidState(true);
        return bcc_PassThis;
    });
    AddBatchListItem({}, {}, {}, [this]() -> Byte {
        if (FParamTable)
            FParamTable->Parameters()->SetValidState(false);
        return SeparatorResult;
    });
    // 2. The volume table. A recording's read keeps the pairs the table holds until its points come: it does not make
    // the table one read in part.
    AddBatchListItem([this] { return RdVTPointNumber(); });
    // With no points, the jump leaves the group instead of asking for point 0 of an empty table.
    // FBatchIndex must be zeroed here and not during building, since the next step takes its point
    // number from it.
    AddBatchListItem({}, {}, [this]() -> Byte {
        FBatchIndex = 0;
        return FVMTTable->GetTableSize() == 0 ? bcc_NextGroup : bcc_PassThis;
    });
    AddBatchListItem([this] { return RdVTPoint(FBatchIndex); }, [this] { return NextPointOfWholeTableRead(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        FVMTTable->SetValidState(true);
        return bcc_PassThis;
    });
    AddBatchListItem({}, {}, {}, [this]() -> Byte {
        // The separator closes the table's group in the empty case too, where
        // NextPointOfWholeTableRead is never called and so cannot end the read itself.
        FVMTTable->SetValidState(false);
        // An empty table was read whole; one whose points did not all come stays read in part.
        EndWholeTableRead();
        return SeparatorResult;
    });
    // 3. The measured values.
    AddBatchListItem({}, {}, []() -> Byte { return bcc_PassThis; });
    AddBatchListItem([this] { return RdCurrentPercentOfRange(); });
    AddBatchListItem([this] { return RdCurrAndFourDVar(); });
    AddBatchListItem([this] { return RdAllAdditionalTransmitteStatus(); });
    AddBatchListItem({}, {}, []() -> Byte { return bcc_PassThis; });
    AddBatchListItem({}, {}, {}, [this]() -> Byte {
        FMeasBlock->SetValidState(false);
        return SeparatorResult;
    });
    // 4. The oscilloscope picture.
    if (aRecordingOptions == 1) {
        // Above 3 the read asks the device's own level-pulse gain.
        FOscilloscopeORVIXField->SetAskedGainValue(4);
        AddBatchListItem([this] { return GetDynamicMagGains(); });
        // Without picture blocks the rest of the group is left, including EndOscDataReadBatch,
        // which would otherwise mark a picture valid that did not come. That step can rely on the
        // first group for the parameter pairs 0 and 3 and the factory pair 2, which the
        // stand-alone picture batch has to ask for itself.
        AddOscReadSteps(bcc_NextGroup);
        AddBatchListItem([this] { return RdInfoOnPulses(); });
        AddBatchListItem({}, {}, [this] { return EndOscDataReadBatch(); });
        AddBatchListItem({}, {}, {}, [this]() -> Byte {
            FOscilloscopeORVIXField->SetValidState(false);
            return SeparatorResult;
        });
    }
}

// ---------------------------------------------------------------------------------------------------------
// TM450 batches.

void THART_QelTM450::AddBatchTo_AllSettingRDBatch()
{
    AddBatchListItem([this] { return RdMessage(); });
    AddBatchListItem([this] { return RdTagDescDate(); });
    AddBatchTo_StartInfoBatch();
}

void THART_QelTM450::PrepareAllSettingRDBatch()
{
    ClearBatchList();
    FLastRDWRIndex = 0;
    FLastTransNum = 0;
    AddBatchTo_AllSettingRDBatch();
}

void THART_QelTM450::PrepareSetResetPasswordBatch()
{
    FBatchList.Clear();
    FLastRDWRIndex = 0;
    FLastTransNum = 0;
    AddBatchListItem([this] { return SetResetPassword_TransN1(); });
    AddBatchListItem([this] { return RdPVOutputInfo(); });
}

void THART_QelTM450::PrepareGetPasswordBatch()
{
    FBatchList.Clear();
    FLastRDWRIndex = 0;
    FLastTransNum = 0;
    AddBatchListItem([this] { return SetResetPassword_TransN0(); });
    AddBatchListItem([this] { return RdPVOutputInfo(); });
}

// The point number comes first because the loop over the points is bounded by the table size that
// is known after it. A table of 3 points gives requests for 0, 1 and 2.
void THART_QelTM450::AddBatchTo_VMTReadBatch()
{
    AddBatchListItem([this] { return RdWholeTablePointNumber(); });
    AddBatchListItem({}, {}, [this]() -> Byte {
        FBatchIndex = 0;
        if (FVMTTable->GetTableSize() > 0)
            return bcc_PassThis;
        // No point request will follow for an empty table, so the whole read is ended here. The
        // answer then passes over the next step, which would ask for point 0.
        EndWholeTableRead();
        return bcc_PassThisAndNext;
    });
    AddBatchListItem([this] { return RdVTPoint(FBatchIndex); }, [this] { return NextPointOfWholeTableRead(); });
}

// The flag has to be up before the number is asked for, so that the answer is handled as the start
// of a whole read. The batch for selected points calls RdVTPointNumber directly and leaves the
// flag alone.
bool THART_QelTM450::RdWholeTablePointNumber()
{
    FWholeTableReadStarts = true;
    return RdVTPointNumber();
}

// Moves FBatchIndex on, as the request reads the point number from there and not from the returned
// value. With 3 points it returns 1, then 2, and after point 2 it ends the whole read and returns
// BatchIndexFinished.
Byte THART_QelTM450::NextPointOfWholeTableRead()
{
    ++FBatchIndex;
    if (FBatchIndex < FVMTTable->GetTableSize())
        return FBatchIndex;
    EndWholeTableRead();
    return BatchIndexFinished;
}

// Both copies, the table being edited and the one that stands for the device's content, leave the
// state of a partial read together. The write batches send nothing while FVMTTable is still read
// in part.
void THART_QelTM450::EndWholeTableRead()
{
    FWholeTableReadStarts = false;
    FVMTTable->EndPartRead();
    FVMTAtDevice->EndPartRead();
}

void THART_QelTM450::PrepareVMTReadBatch()
{
    FBatchList.Clear();
    AddBatchTo_VMTReadBatch();
}

// Finds the first selected point at or after aFrom. With points 2 and 5 selected in a table of 7,
// it gives 2 from 0, 5 from 3, and BatchIndexFinished from 6. The search stops below
// BatchIndexFinished, so a real point number cannot be taken for the end mark.
Byte THART_QelTM450::NextSelectedVMTPoint(int aFrom) const
{
    for (int i = std::max(aFrom, 0); i < FVMTTable->GetTableSize() && i < BatchIndexFinished; ++i)
        if (const TVMTItem* point = FVMTTable->GetItem(i); point && point->Selected())
            return Byte(i);
    return BatchIndexFinished;
}

void THART_QelTM450::AddBatchTo_VMTReadOnlySelectedBatch()
{
    AddBatchListItem([this] { return RdVTPointNumber(); });
    // The first selected point is looked up when the step runs, after the point number was asked
    // for, so the search uses the table size known then. With nothing selected the point step is
    // passed over.
    AddBatchListItem({}, {}, [this]() -> Byte {
        FBatchIndex = NextSelectedVMTPoint(0);
        return FBatchIndex == BatchIndexFinished ? bcc_PassThisAndNext : bcc_PassThis;
    });
    // The result is stored as well as returned: the next request and the next search both start
    // from FBatchIndex. Adding 1 keeps the search from finding the same point again.
    AddBatchListItem([this] { return RdVTPoint(FBatchIndex); },
                     [this]() -> Byte { return FBatchIndex = NextSelectedVMTPoint(FBatchIndex + 1); });
}

void THART_QelTM450::PrepareVMTReadOnlySelectedBatch()
{
    FBatchList.Clear();
    AddBatchTo_VMTReadOnlySelectedBatch();
}

void THART_QelTM450::AddBatchTo_VMTWriteBatch()
{
    // A table that is empty or read only in part has its point step passed over. Writing such a
    // table would put incomplete content over what the device holds.
    AddBatchListItem({}, {}, [this]() -> Byte {
        FBatchIndex = 0;
        return FVMTTable->GetTableSize() == 0 || FVMTTable->ReadInPart() ? bcc_PassThisAndNext : bcc_PassThis;
    });
    AddBatchListItem([this] { return WrVTPoint(FBatchIndex); },
                     [this]() -> Byte {
                         ++FBatchIndex;
                         return FBatchIndex < FVMTTable->GetTableSize() ? FBatchIndex : BatchIndexFinished;
                     });
    // A size the device never confirmed, or that of a table read in part, is not written: the step has nothing to
    // send.
    AddBatchListItem([this] { return VMTPointNumberWriteIsStale() || FVMTTable->ReadInPart() || WrVTPointNumber(); });
}

void THART_QelTM450::PrepareVMTWriteBatch()
{
    FBatchList.Clear();
    AddBatchTo_VMTWriteBatch();
}

void THART_QelTM450::AddBatchTo_VMTWriteOnlySelectedBatch()
{
    // Same guard as for the whole table, with the start at the first selected point. The selection
    // is evaluated when the batch runs, so points selected after preparing still count.
    AddBatchListItem({}, {}, [this]() -> Byte {
        FBatchIndex = NextSelectedVMTPoint(0);
        return FBatchIndex == BatchIndexFinished || FVMTTable->ReadInPart() ? bcc_PassThisAndNext : bcc_PassThis;
    });
    AddBatchListItem([this] { return WrVTPoint(FBatchIndex); },
                     [this]() -> Byte { return FBatchIndex = NextSelectedVMTPoint(FBatchIndex + 1); });
    // A size the device never confirmed, or that of a table read in part, is not written: the step has nothing to
    // send.
    AddBatchListItem([this] { return VMTPointNumberWriteIsStale() || FVMTTable->ReadInPart() || WrVTPointNumber(); });
}

void THART_QelTM450::PrepareVMTWriteOnlySelectedBatch()
{
    FBatchList.Clear();
    AddBatchTo_VMTWriteOnlySelectedBatch();
}

void THART_QelTM450::AddBatchTo_VMTClearBatch()
{
    AddBatchListItem([this] { return ClearAllVTItem(); });
}

// Turns marked parameters into the requests that bring them. Parameters that share an answer share
// one request: 5 and 7 marked together add RdParamPairs(0) once. With nothing marked, no step is
// added.
void THART_QelTM450::AddBatchTo_ParamReadBatch()
{
    FLastRDWRIndex = 0;
    FLastTransNum = 0;
    const auto add = [this](TQueryFnc aQuery) { AddBatchListItem(std::move(aQuery)); };
    if (AnyMarked({11, 12, 13, 14, 15}))
        add([this] { return RdParam(); });
    // Any one of the units needs the information of all four variables, so a single mark here adds
    // four requests.
    if (AnyMarked({0, 1, 2, 80, 81}))
        for (Byte var = 1; var <= 4; ++var)
            add([this, var] { return RdTransmitterVarInfo(var); });
    if (AnyMarked({16, 17, 18}))
        add([this] { return RdPVOutputInfo(); });
    if (AnyMarked({5, 7}))
        add([this] { return RdParamPairs(0); });
    if (AnyMarked({3, 4}))
        add([this] { return RdParamPairs(1); });
    if (AnyMarked({6, 8}))
        add([this] { return RdParamPairs(2); });
    if (AnyMarked({9, 10}))
        add([this] { return RdParamPairs(3); });
    if (AnyMarked({60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}))
        add([this] { return RdInfoOnPulses(); });
    // The place in the array is the transaction number and the value is the parameter it brings:
    // transaction 0 belongs to 75, transaction 3 to 72. The order must stay in step with the loop
    // below.
    static constexpr int identification[] = {75, 76, 77, 72, 73, 74};
    for (Byte tx = 0; tx <= 5; ++tx)
        if (Marked(identification[tx]))
            add([this, tx] { return RdIdentificationNumbers(tx); });
    if (AnyMarked({45, 46}))
        add([this] { return RdFactoryParamPairs(2); });
    if (AnyMarked({47, 48}))
        add([this] { return RdFactoryParamPairs(3); });
    if (AnyMarked({49, 50}))
        add([this] { return RdFactoryParamPairs(4); });
    if (AnyMarked({40, 41, 42, 43, 44}))
        add([this] { return RdNonFloatServiceItems(); });
    if (AnyMarked({20, 21}))
        add([this] { return RdVTPointNumber(); });
    if (AnyMarked({22, 23}))
        add([this] { return GetDynamicMagGains(); });
}

void THART_QelTM450::PrepareParamReadBatch()
{
    FBatchList.Clear();
    AddBatchTo_ParamReadBatch();
}

void THART_QelTM450::AddBatchTo_ParamWriteBatch(bool VMT_IsKell)
{
    FLastRDWRIndex = 0;
    FLastTransNum = 0;
    Integer system = 0;
    Integer digit = 0;
    // The device takes a calculation system as the units it chooses in it: a system marked alone (a file's, its
    // units' places in the lists the same) goes as both units, each a code of the new system.
    if (Marked(0)) {
        Mark(1);
        Mark(2);
    }
    // Parameter 80 holds a length unit as one code, which is split into the system (0) and the
    // unit within it (1). These are what the requests carry, so they take over the mark. The mark
    // of 80 is dropped even when the code is not recognised, and then nothing is written on its
    // account.
    if (Marked(80)) {
        if (LengthUnitReverse(Byte(std::trunc(P(80))), system, digit)) {
            SetP(0, Single(system));
            SetP(1, Single(digit));
            Mark(0);
            Mark(1);
        }
        Mark(80, false);
    }
    // Handled after 80 on purpose: Digit(0) already gives the system that the new length unit
    // brought, and the volume code is looked up with it.
    if (Marked(81)) {
        if (VolumeUnitReverse(Byte(std::trunc(P(81))), Digit(0), system, digit)) {
            SetP(0, Single(system));
            SetP(2, Single(digit));
            Mark(0);
            Mark(2);
        }
        Mark(81, false);
    }
    if (Marked(18))
        FDamping = P(18);
    // The range's unit follows the mode in parameter 11: a length unit for 0 to 2, a volume unit
    // for 3 and 4. For another mode the copy keeps the unit code it had. This stands after the
    // splitting of 80 and 81, so a newly chosen unit is already used here.
    if (AnyMarked({16, 17})) {
        THART_RdWrPVRangeValue range = FPVRangeValue;
        const Integer mode = Digit(11);
        if (mode >= 0 && mode <= 2)
            range.RangeUnitCode = LengthUnitCodeOf(Digit(0), Digit(1));
        else if (mode == 3 || mode == 4)
            range.RangeUnitCode = VolumeUnitCodeOf(Digit(0), Digit(2), ffUnitsCode_Terfogat);
        range.Lower = P(16);
        range.Upper = P(17);
        FPVRangeValue = range;
    }

    // Each request carries the parameters named with it; the device's acceptance of that request confirms
    // them. A group of two requests is confirmed by its second.
    FParameterWrite.Start();
    // Planning and sending differ: if only 5 is marked, 5 alone is planned, while Sending still
    // gets both 5 and 7, the full content of the request. The numbers are planned during building,
    // before they are moved into the step, so the whole plan is known before the first request
    // goes out.
    const auto add = [this](std::vector<int> aCarries, TQueryFnc aQuery) {
        for (int number : aCarries)
            if (Marked(number))
                FParameterWrite.Plan(number);
        AddBatchListItem([this, aCarries = std::move(aCarries), aQuery = std::move(aQuery)] {
            // A request that could not be issued must not be registered as sent, so a failure
            // returns first. The outgoing frame is handed over right after the query, while it
            // still holds this request.
            if (!aQuery())
                return false;
            FParameterWrite.Sending(aCarries, FOutgoingFrame.data(), FOutgoingIndex);
            return true;
        });
    };
    // The device converts its lengths into a new unit with the factor it holds then, and reads the lengths it
    // is given in its unit: in the optional unit the factor goes first, so that both find the new one. Leaving
    // the optional unit, the unit goes first, converted with the factor the lengths are still in.
    constexpr Byte OptionalLengthUnitCode = 240;
    const bool factorFirst = AnyMarked({3, 4}) && LengthUnitCodeOf(Digit(0), Digit(1)) == OptionalLengthUnitCode;
    if (factorFirst)
        add({3, 4}, [this] { return WrParamPairs(1); });
    // The unit code is set during building, ahead of every step, so the length writes that follow
    // already work with the new unit. The level request carries no numbers: if the device accepts
    // it but not the distance request, 0 and 1 stay unconfirmed.
    if (Marked(1)) {
        ffUnitsCode_Hossz = LengthUnitCodeOf(Digit(0), Digit(1));
        FDeviceLengthUnitKnown = true;
        add({}, [this] { return WrTransmitterVarUnits_Level(); });
        add({0, 1}, [this] { return WrTransmitterVarUnits_Distance(); });
    }
    if (AnyMarked({5, 7}))
        add({5, 7}, [this] { return WrParamPairs(0); });
    // The factor pair was already queued ahead of the units when factorFirst holds, and must not
    // go a second time.
    if (!factorFirst && AnyMarked({3, 4}))
        add({3, 4}, [this] { return WrParamPairs(1); });
    if (AnyMarked({6, 8}))
        add({6, 8}, [this] { return WrParamPairs(2); });
    if (AnyMarked({9, 10}))
        add({9, 10}, [this] { return WrParamPairs(3); });
    if (AnyMarked({11, 12, 13}))
        add({11, 12, 13}, [this] { return WrParam(); });
    if (AnyMarked({16, 17}))
        add({16, 17}, [this] { return WrPVRangeValue(); });
    // Built like the length unit: the volume request confirms nothing and the ullage request
    // confirms 0 and 2. Both requests precede the table, so its points go out after the change of
    // the volume unit.
    if (Marked(2)) {
        ffUnitsCode_Terfogat = VolumeUnitCodeOf(Digit(0), Digit(2), ffUnitsCode_Terfogat);
        add({}, [this] { return WrTransmitterVarUnits_Volume(); });
        add({0, 2}, [this] { return WrTransmitterVarUnits_UllageVolume(); });
    }
    // The table's steps are added without the helper, so FParameterWrite does not follow them.
    if (VMT_IsKell)
        AddBatchTo_VMTWriteBatch();
    if (Marked(18)) {
        // The value the batch was made for: a device status read earlier in the batch (command 15) brings the
        // device's own damping into the driver.
        const Single damping = P(18);
        add({18}, [this, damping] {
            SetDamping(damping);
            return WrDampingvalue();
        });
    }
    // The address is taken from the list when the step runs, cut to a whole number and held within
    // 0 to 63: 12.9 becomes 12 and 70 becomes 63.
    if (Marked(19))
        add({19}, [this] {
            // The request takes its address from the identity, which the answer then confirms.
            FDeviceIdentificationData->SetShortAddress(Byte(std::clamp(std::trunc(P(19)), 0.0f, 63.0f)));
            return WrPollAddr();
        });
    if (Marked(75))
        add({75}, [this] { return WrIdentificationNumbers(0); });
    if (Marked(76))
        add({76}, [this] { return WrIdentificationNumbers(1); });
    // Write transactions have their own numbering: 73 is written with transaction 2 but read with
    // transaction 4. The table in AddBatchTo_ParamReadBatch cannot be reused here.
    if (Marked(73))
        add({73}, [this] { return WrIdentificationNumbers(2); });
    if (Marked(72))
        add({72}, [this] { return WrIdentificationNumbers(3); });
    if (AnyMarked({45, 46}))
        add({45, 46}, [this] { return WrFactoryParamPairs(2); });
    if (AnyMarked({47, 48}))
        add({47, 48}, [this] { return WrFactoryParamPairs(3); });
    if (AnyMarked({49, 50}))
        add({49, 50}, [this] { return WrFactoryParamPairs(4); });
    // A mark on a number outside these groups, such as 41 or 44, adds no request and is not
    // planned, so ParametersNotWrittenSoFar does not report it either.
    if (AnyMarked({40, 42, 43}))
        add({40, 42, 43}, [this] { return WrNonFloatServiceItems(); });
    // The generator mode and the units decide the PV, and with it the unit the device holds its range in: the range
    // is read back, so that it stands in the unit the device gives it now.
    if (AnyMarked({0, 1, 2, 11}))
        AddBatchListItem([this] { return RdPVOutputInfo(); });
}

void THART_QelTM450::PrepareParamWriteBatch()
{
    FBatchList.Clear();
    AddBatchTo_ParamWriteBatch(false);
}

// vunit is the unit's place within the current system, not a device code; the code is worked out
// from both. It is stored at once, while the two requests that go with it are sent only when the
// batch runs.
void THART_QelTM450::AddBatchTo_NewVolUnitBatch(Integer vunit)
{
    ffUnitsCode_Terfogat = VolumeUnitCodeOf(Digit(0), vunit, ffUnitsCode_Terfogat);
    AddBatchListItem([this] { return WrTransmitterVarUnits_Volume(); });
    AddBatchListItem([this] { return WrTransmitterVarUnits_UllageVolume(); });
}

void THART_QelTM450::AddBatchTo_ChangeVolAndDistUnitBatch(Byte aDistUnitCode, Byte aVolUnitCode,
                                                          bool aAfterChangeReadAllSettings)
{
    FNewDistUnitCode = aDistUnitCode;
    FNewVolUnitCode = aVolUnitCode;
    // The parameter list and the unit codes are changed when the batch runs, not when it is
    // prepared, so preparing it has no effect on the values shown until then.
    AddBatchListItem({}, {}, [this]() -> Byte {
        FLastRDWRIndex = 0;
        FLastTransNum = 0;
        TParameterItems* params = Params();
        Integer system = 0;
        Integer digit = 0;
        const bool length = LengthUnitReverse(FNewDistUnitCode, system, digit);
        if (length) {
            SetP(0, Single(system));
            SetP(1, Single(digit));
            SetP(80, FNewDistUnitCode);
            if (params) {
                params->SetPChangedOK(0);
                params->SetPChangedOK(1);
                params->SetPChangedOK(80);
            }
        }
        // Comes after the length unit because Digit(0) must already hold its system when the
        // volume code is looked up.
        const bool volume = VolumeUnitReverse(FNewVolUnitCode, Digit(0), system, digit);
        if (volume) {
            SetP(0, Single(system));
            SetP(2, Single(digit));
            SetP(81, FNewVolUnitCode);
            if (params) {
                params->SetPChangedOK(0);
                params->SetPChangedOK(2);
                params->SetPChangedOK(81);
            }
        }
        // Both codes have to be recognised. Otherwise the batch ends here, before any unit request
        // is sent and before the driver's unit codes are changed.
        if (!length || !volume)
            return bcc_EndBatch;
        ffUnitsCode_Hossz = LengthUnitCodeOf(Digit(0), Digit(1));
        FDeviceLengthUnitKnown = true;
        ffUnitsCode_Terfogat = VolumeUnitCodeOf(Digit(0), Digit(2), ffUnitsCode_Terfogat);
        return bcc_PassThis;
    });
    AddBatchListItem([this] { return WrTransmitterVarUnits_Level(); });
    AddBatchListItem([this] { return WrTransmitterVarUnits_Distance(); });
    AddBatchListItem([this] { return WrTransmitterVarUnits_Volume(); });
    AddBatchListItem([this] { return WrTransmitterVarUnits_UllageVolume(); });
    // Compared during building, when ffUnitsCode_Hossz and ffUnitsCode_Terfogat still hold the old
    // units, as the step that replaces them has not run yet. If both codes equal the current ones,
    // the settings are not read again even when the caller asks for it.
    if (aAfterChangeReadAllSettings && (aDistUnitCode != ffUnitsCode_Hossz || aVolUnitCode != ffUnitsCode_Terfogat))
        AddBatchTo_AllSettingRDBatch();
}

// ---------------------------------------------------------------------------------------------------------
// The oscilloscope.

void THART_QelTM450::AddOscReadSteps(Byte aNoBlocksJump)
{
    // The opening transaction comes first because the number of blocks is taken from the holder
    // afterwards. The caller chooses what happens without blocks: the recording leaves its group,
    // the stand-alone batch passes over the block step and goes on.
    AddBatchListItem([this] { return OscilloscopeFNC_FORORVIX_Trans0(); });
    AddBatchListItem({}, {}, [this, aNoBlocksJump]() -> Byte {
        // Blocks are counted from 1, the opening transaction being 0.
        FLastRDWRIndex = 1;
        return FOscilloscopeORVIXField->NumberOfBlocks() == 0 ? aNoBlocksJump : Byte(bcc_PassThis);
    });
    AddBatchListItem([this] { return OscilloscopeFNC_FORORVIX_Trans1(); },
                     [this]() -> Byte {
                         // With 3 blocks the requests go out for 1, 2 and 3, and then the step is
                         // finished. The second limit stops the count one below
                         // BatchIndexFinished, so a block number cannot be mistaken for the end
                         // mark.
                         const Byte blocks = FOscilloscopeORVIXField->NumberOfBlocks();
                         if (FLastRDWRIndex >= blocks || FLastRDWRIndex >= BatchIndexFinished - 1)
                             return BatchIndexFinished;
                         return ++FLastRDWRIndex;
                     });
}

void THART_QelTM450::AddBatchTo_OscDataReadBatch()
{
    FLastRDWRIndex = 0;
    AddBatchListItem([this] { return GetDynamicMagGains(); });
    AddOscReadSteps(bcc_PassThisAndNext);
    AddBatchListItem([this] { return RdInfoOnPulses(); });
    // EndOscDataReadBatch copies values of these pairs into the picture, so they have to be read
    // before it, in the same batch.
    AddBatchListItem([this] { return RdParamPairs(0); });
    AddBatchListItem([this] { return RdParamPairs(3); });
    AddBatchListItem([this] { return RdFactoryParamPairs(2); });
    AddBatchListItem({}, {}, [this] { return EndOscDataReadBatch(); });
}

void THART_QelTM450::PrepareOscDataReadBatch()
{
    FBatchList.Clear();
    AddBatchTo_OscDataReadBatch();
}

void THART_QelTM450::PrepareOscDataReadWithNeededParamsBatch()
{
    ClearBatchList();
    // Checked while building. The settings are put in front of the picture as long as no earlier
    // batch has read them to the end; the volume table is not part of them.
    if (FNeedReadParamsAtReadOscData) {
        AddStartInfoSteps(true);
        AddBatchListItem([this] { return RdDynamicVarAssign(); });
        AddBatchListItem([this] { return RdNonFloatServiceItems(); });
        for (Byte pair = 2; pair <= 4; ++pair)
            AddBatchListItem([this, pair] { return RdFactoryParamPairs(pair); });
        // Placed between the settings and the picture: if the picture then fails, the settings
        // count as read and are not asked for again.
        AddBatchListItem({}, {}, [this]() -> Byte {
            FNeedReadParamsAtReadOscData = false;
            return bcc_PassThis;
        });
    }
    AddBatchTo_OscDataReadBatch();
}

// Completes the picture with the parameter values that belong to it and only then publishes it.
// Without a parameter table the copying is left out, but the picture is still marked valid and its
// refresh ended.
Byte THART_QelTM450::EndOscDataReadBatch()
{
    TOscilloscopeDataHolderForOrvix* osc = FOscilloscopeORVIXField;
    if (FParamTable) {
        // Cuts to a whole number and holds it within a byte before the conversion, which is
        // undefined for a floating value outside the range. So 12.9 becomes 12, -1 becomes 0 and
        // 300 becomes 255.
        const auto byteOf = [this](int aNum) { return Byte(std::clamp(std::trunc(P(aNum)), 0.0f, 255.0f)); };
        TPulsesInfo& p = osc->PulseInfo();
        p.DelayOfRefPulse = byteOf(60);
        p.RefPozInWindow = byteOf(61);
        p.RefAmplitude = P(62);
        p.NumOfRefATLStart = byteOf(63);
        p.FlangeWinNumber = byteOf(64);
        p.FlangePozInWin = byteOf(65);
        p.FlangeAmplitude = P(66);
        p.NumOfFlangeATLStart = byteOf(67);
        p.LevelWinNum = byteOf(68);
        p.LevelPozInWin = byteOf(69);
        p.LevelAmplitude = P(70);
        p.NumOfLevATLStart = byteOf(71);
        TOtherParamInfo& o = osc->OtherParamInfo();
        // The threshold and its distance are the device's answer of this read (pair 3), in the picture's unit, the
        // device's: the list keeps an edit over them (a length unit chosen and not sent keeps every length of the
        // list), and a picture of the list's numbers would stand still while the level moves.
        const auto inPictureUnit = [this](int aNum) { return Single(ListLengthToDevice(P(aNum))); };
        // The answered distance is in millimetres and is divided by the size of the picture's
        // unit: 2500 mm with 1000 mm to the unit gives 2.5. If that size is not positive, the
        // millimetres are kept, which avoids dividing by zero. Without an answer the list's values
        // stand in.
        if (FThresholdPairAnswered) {
            const double mmPerUnit = osc->MillimetresPerLengthUnit();
            o.ThresholdAmplitude_P9 = FThresholdPairAnswered->AmplitudeMv;
            o.ThresholdDistance_P10 = Single(mmPerUnit > 0 ? FThresholdPairAnswered->DistanceMm / mmPerUnit
                                                           : FThresholdPairAnswered->DistanceMm);
        } else {
            o.ThresholdAmplitude_P9 = P(9);
            o.ThresholdDistance_P10 = inPictureUnit(10);
        }
        o.AmplitudeOfLevelPulse_P23 = P(23);
        o.GainOfLevelPulse_P22 = byteOf(22);
        o.OffsetOfMeasure_P45 = P(45);
        o.PeriodOfMeasure_P46 = P(46);
        o.ProbeLength_P7 = inPictureUnit(7);
        o.TankHeight_P5 = inPictureUnit(5);
    }
    // Valid before its end is told: the picture drawn then is a whole record, with every value of it.
    osc->SetValidState(true);
    osc->EndRefreshing();
    return bcc_PassThis;
}

void THART_QelTM450::AddBatchTo_RdInfoOnPulsesReadBatch()
{
    AddBatchListItem([this] { return RdInfoOnPulses(); });
    AddBatchListItem([this] { return RdParamPairs(3); });
}

void THART_QelTM450::PrepareRdInfoOnPulsesReadBatch()
{
    ClearBatchList();
    AddBatchTo_RdInfoOnPulsesReadBatch();
}

void THART_QelTM450::AddBatchTo_RdVCOCNAAndVoltagesResultsReadBatch()
{
    AddBatchListItem([this] { return ReadVoltagesResults(); });
    AddBatchListItem([this] { return ReadVCOANDCNAResults(); });
}

void THART_QelTM450::PrepareRdVCOCNAAndVoltagesReadBatch()
{
    ClearBatchList();
    AddBatchTo_RdVCOCNAAndVoltagesResultsReadBatch();
}

void THART_QelTM450::AddBatchTo_RdStatusHistoryBatch()
{
    AddBatchListItem([this] { return RdStatusHistory(); });
}

void THART_QelTM450::AddBatchTo_RdMeasureStatusHistoryBatch()
{
    AddBatchListItem([this] { return RdMeasureStatusHistory(); });
}

void THART_QelTM450::PrepareResetSelectedParametersBatch(bool aResetCustomerParameter, bool aResetFactoryParameter)
{
    // With neither part chosen the call leaves the earlier list as it was. With both, the customer
    // parameters are reset before the factory ones.
    if (!aResetCustomerParameter && !aResetFactoryParameter)
        return;
    ClearBatchList();
    if (aResetCustomerParameter)
        AddBatchListItem([this] { return ResetCustumerParameters(); });
    if (aResetFactoryParameter)
        AddBatchListItem([this] { return ResetFactoryParameters(); });
}

// Sends the factory pair directly, without a plan in FParameterWrite, so neither
// ParametersNotWrittenSoFar nor ParameterWritePlans takes account of it. The same holds for the
// mechanical speed batch below.
void THART_QelTM450::PrepareNewOffsetWriteBatch()
{
    ClearBatchList();
    AddBatchListItem([this] { return WrFactoryParamPairs(2); });
}

void THART_QelTM450::PrepareNewMechSpeedWriteBatch()
{
    ClearBatchList();
    AddBatchListItem([this] { return WrFactoryParamPairs(3); });
}

// ---------------------------------------------------------------------------------------------------------
// The value check.

bool THART_QelTM450::CheckParameterValuesIsWrong(Integer& ErrorCode, QString& ErrorMsg)
{
    // The last table point gives the upper limit for a volume range. An empty table has no last
    // point, and CheckValues then falls back on the tank height.
    const TVMTItem* last = FVMTTable->GetLastItem();
    ErrorCode = CheckValues(
        [this](int aNumber) { return HasP(aNumber) ? std::optional<Single>(P(aNumber)) : std::nullopt; },
        last ? std::optional<Single>(last->OutputValue()) : std::nullopt);
    ErrorMsg = GetWrongParameterValuesErrorMessagesStr(ErrorCode);
    return ErrorCode != tm450_vc_OK;
}

// Gets its values through a function, so the rules do not depend on where the settings are kept.
// The first broken rule decides the code; one absent value ends the check before any rule is
// tried.
Integer THART_QelTM450::CheckValues(const TValueOf& aValue, std::optional<Single> aLastTableOutput)
{
    std::array<Single, 7> v{};
    // The order must match the names bound below: 5 is the tank, 6 the dead zone, 7 the probe, 8
    // the delay, 11 the mode, 16 and 17 the ends of the range.
    const int numbers[] = {5, 6, 7, 8, 11, 16, 17};
    for (size_t i = 0; i < v.size(); ++i) {
        const std::optional<Single> value = aValue(numbers[i]);
        if (!value)
            return tm450_vc_MissingParameter;
        v[i] = *value;
    }
    const auto [tank, dead, probe, delay, mode, p4, p20] = v;
    Integer code = tm450_vc_OK;
    // Each rule is written as a negated range, so that NaN, for which every comparison is false,
    // counts as wrong. The rules build on each other: with a probe of 9000 and a dead zone of 300,
    // a delay of 100 passes and one of 400 gives tm450_vc_DetectionDelay.
    if (!(tank >= 0 && tank <= 60000))
        code = tm450_vc_TankHeight;
    else if (!(probe >= 0 && probe <= 27000))
        code = tm450_vc_ProbeLength;
    else if (!(dead >= 0 && dead <= probe))
        code = tm450_vc_DeadZone;
    else if (!(delay >= 0 && delay <= dead))
        code = tm450_vc_DetectionDelay;
    else if (mode >= 3 && mode <= 4 && aLastTableOutput) {
        // In modes 3 and 4 the range is measured against the table: with a last output of 500, a
        // 20 mA value of 600 is refused whatever the tank height is.
        if (!(p4 <= p20 && p20 <= *aLastTableOutput))
            code = tm450_vc_20mAOverVolumeTable;
    } else if (!(p4 <= p20 && p20 <= tank)) {
        code = tm450_vc_20mAOverTankHeight;
    }
    // The order of the two ends was already tested, so what is left for this rule is a negative 4
    // mA value. A range of -5 to 9500 gives tm450_vc_4mA, while 9600 to 9500 was reported above as
    // a 20 mA error.
    if (code == tm450_vc_OK && !(p4 >= 0 && p4 <= p20))
        code = tm450_vc_4mA;
    return code;
}

bool THART_QelTM450::CheckParameterValuesIsWrong(Integer& ErrorCode)
{
    QString message;
    return CheckParameterValuesIsWrong(ErrorCode, message);
}

bool THART_QelTM450::CheckParameterValuesIsWrong(QString& ErrorMsg)
{
    Integer code = 0;
    return CheckParameterValuesIsWrong(code, ErrorMsg);
}

QString THART_QelTM450::GetWrongParameterValuesErrorMessagesStr(Integer ErrorCode)
{
    // The two 20 mA codes share one text, so the message does not tell whether the table or the
    // tank was the limit. An unknown code returns its own text without the closing request to
    // check the value.
    QString text;
    switch (ErrorCode) {
    case tm450_vc_OK: return QString();
    case tm450_vc_TankHeight: text = tr("The given height of the tank is not correct!"); break;
    case tm450_vc_ProbeLength: text = tr("The specified probe length is not correct!"); break;
    case tm450_vc_DeadZone: text = tr("The specified dead zone is not correct!"); break;
    case tm450_vc_DetectionDelay: text = tr("The specified detection delay is not correct!"); break;
    case tm450_vc_20mAOverVolumeTable:
    case tm450_vc_20mAOverTankHeight: text = tr("The assignment value of 20mA is not correct!"); break;
    case tm450_vc_4mA: text = tr("The assignment value of 4mA is not correct!"); break;
    case tm450_vc_MissingParameter: text = tr("The device's parameter list lacks a setting to check!"); break;
    default: return tr("Unknown error...");
    }
    return text + QStringLiteral("\r\n") + tr("Please check the value!");
}

// An empty result also comes when no write is running, so it does not by itself prove that the
// device confirmed everything.
std::vector<int> THART_QelTM450::ParametersNotWrittenSoFar() const
{
    std::vector<int> missing;
    if (FParameterWrite.Running())
        for (int number : FParameterWrite.Planned())
            if (!FParameterWrite.Confirmed(number))
                missing.push_back(number);
    return missing;
}

bool THART_QelTM450::ParameterWritePlans(int Number) const
{
    // Held in one variable so that begin and end belong to the same vector.
    const std::vector<int>& planned = FParameterWrite.Planned();
    return FParameterWrite.Running() && std::find(planned.begin(), planned.end(), Number) != planned.end();
}
