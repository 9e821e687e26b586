// THART_Generic: construction, owned holders, identity, command batches, counters and events.
#include "hart/HARTGeneric.h"

#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

// The holders stay null here: their allocators are virtual, and a driver's overrides would not be
// reached from a base constructor. AfterConstruction creates them, so nothing that reads the
// identity, counters or status bytes may be called before it has run.
THART_Generic::THART_Generic(TComponent* AOwner) : TComponent(nullptr), FHARTOwner(AOwner) {}

THART_Generic::~THART_Generic()
{
    // The queued steps are callbacks that capture this device object, so they are dropped before
    // the holders they could reach are freed.
    FBatchList.Clear();
    FreeAndNil(FMeasBlock);
    FreeAndNil(FDeviceIdentificationData);
    FreeAndNil(FAdditionalTransmitterStatus);
    FreeAndNil(FDevSlotItemsHolder);
    FreeAndNil(FDevComStatDataHolder);
}

// The order of creation matters: the identity has to exist and carry its revision before the
// status holder is chosen by it, and Init comes last because it writes into the identity. The
// allocators and Init are virtual, so a driver's overrides run here and must rely only on what has
// been created by then.
void THART_Generic::AfterConstruction()
{
    TComponent::AfterConstruction();
    FMeasBlock = AllocMeasBlock();
    FDeviceIdentificationData = Create<TDeviceIdentData>(this);
    // The names shown come from the customer-edition tables, set with the ids; the maker's completion would
    // overwrite them.
    FDeviceIdentificationData->SetFactoryNameAutoComplementByFactoryID(false);
    // Both name completions are switched off before any id is set, so SetDeviceIDData can store
    // the labelling names itself.
    FDeviceIdentificationData->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
    FDeviceIdentificationData->SetDeviceHARTRev(5);
    FDevComStatDataHolder = Create<TDeviceComStatisticDataHolder>(this);
    // The revision is read back from the identity, which has just been set to 5, so this class
    // starts with the HART 5/6 holder. A device that turns out to be HART 7 gets its holder
    // replaced by EnsureStatusHolderSuitsRevision.
    FAdditionalTransmitterStatus = AllocAdditionalTransmitterStatusHolder(FDeviceIdentificationData->DeviceHARTRev());
    FDevSlotItemsHolder = CreateSlotItemsHolder();
    FReadCmd000Batch_IncValue = 1;
    FEnabledReadDevIDInfosAtDetect = true;
    Init();
}

TPersistent* THART_Generic::GetOwner()
{
    return FHARTOwner;
}

// Only the protocol state and part of the identity are reset. The batch list, the counters, the
// command 0 data, the device ids and the other two event handlers keep their values. Since
// OnChange is emptied, whoever listens must set its handler after this call, not before.
void THART_Generic::Init()
{
    OnChange = nullptr;
    FNextBatchCmdFncFreeze = false;
    FIndex = 0;
    FOutgoingIndex = 0;
    FInboundIndex = 0;
    FInboundDataLength = 0;
    // With no frame marked ready, GetOutgoingFrame gives nothing until a new request has been
    // finished, so a request from before the reset is not sent.
    FOutgoingFrameReady = false;
    FOutgoingFrameOverflow = false;
    FPreamableCount = HARTDefaultPreambleCount;
    FOutgoingFrame.fill(0);
    FInboundFrame.fill(0);
    FLaddress.Clear();
    FHARTErrorStr.clear();
    FLastFrameCRCError = false;
    FPrimary = true;
    FDeviceIdentificationData->SetDate(Now());
    FDeviceIdentificationData->SetTag(QString());
    FDeviceIdentificationData->SetDescriptor(QString());
    FDeviceIdentificationData->SetMessages(QString());
    FDeviceIdentificationData->SetShortAddress(0);
    FRequestedShortAddress = 0;
    FLoopCurrentMode = 0;
}

QString THART_Generic::GetClassName() const
{
    return QStringLiteral("HART_Generic");
}

// ---------------------------------------------------------------------------------------------------------
// Events

void THART_Generic::DoChange()
{
    // The handler gets only the low byte of the command number: extended command 768 (0x0300)
    // arrives as 0. A handler that must tell such commands apart reads CmdReceived, which keeps
    // all 16 bits.
    if (OnChange)
        OnChange(this, Byte(FCmdReceived));
}

// The handler runs within this call and works on a local copy and a local count. Whatever it
// writes to the count, which it gets by reference, does not reach FOutgoingIndex or the frame held
// here.
void THART_Generic::DoOutgoingFrameAssembled()
{
    if (!OnOutgoingFrameAssembled)
        return;
    // Zeroed first, because only FOutgoingIndex bytes are copied: the bytes behind the request
    // then read as 0 and not as leftovers.
    TBufferType copy{};
    std::copy_n(FOutgoingFrame.begin(), FOutgoingIndex, copy.begin());
    // The length has to fit a byte, so this holds for frames of up to 255 bytes.
    Byte count = Byte(FOutgoingIndex);
    OnOutgoingFrameAssembled(this, copy, count);
}

// Raised once by each counting or clearing method after the holder has its new values, so a
// handler that reads the counters sees the finished change.
void THART_Generic::DoStatisticCounterChanged()
{
    if (OnStatisticCounterChanged)
        OnStatisticCounterChanged(this);
}

// ---------------------------------------------------------------------------------------------------------
// Owned holders

THART_GenericMeasBlock* THART_Generic::AllocMeasBlock()
{
    return Create<THART_GenericMeasBlock>();
}

// Called once, after the identity, the counters and the status holder have been created, so an
// override may read the device's identity. The device object owns what is returned and frees it.
TCustomDevSlotItemsHolder* THART_Generic::CreateSlotItemsHolder()
{
    return Create<TDevSlotItemsHolder>(this);
}

// Called at construction and again whenever the held class no longer suits the revision. An
// override must return a new object each time, because the one before it is freed.
TBaseStatusAndErrorHolder* THART_Generic::AllocAdditionalTransmitterStatusHolder(Integer aHARTRev)
{
    if (aHARTRev >= 7)
        return Create<TAdditionalDevStatusAndErrorHV7>(this);
    return Create<TAdditionalTransmitterStatusAndError>(this);
}

// The replacement is made and takes over the watchers while the old holder still lives, and only
// then is the old one freed. Pointers from the holder getters therefore become stale when the
// revision crosses from 6 to 7 or back, and callers should fetch them again after an identity
// change.
void THART_Generic::EnsureStatusHolderSuitsRevision()
{
    const Integer rev = FDeviceIdentificationData->DeviceHARTRev();
    TBaseStatusAndErrorHolder* old = FAdditionalTransmitterStatus;
    // The test goes by class and not by a stored revision, so a driver's holder derived from the
    // expected class is kept. A missing holder suits no revision and is created. An allocator that
    // returned a class outside both families would have its holder replaced at every call.
    const bool suits = rev >= 7 ? dynamic_cast<TAdditionalDevStatusAndErrorHV7*>(old) != nullptr
                                : dynamic_cast<TAdditionalTransmitterStatusAndError*>(old) != nullptr;
    if (suits)
        return;
    TBaseStatusAndErrorHolder* replacement = AllocAdditionalTransmitterStatusHolder(rev);
    // The windows that watch the status bytes keep watching them on the new holder.
    if (old && replacement)
        old->MoveLinksTo(replacement);
    // The field is switched before the old holder is freed, so anything that asks the getters
    // during its destruction finds the new one.
    FAdditionalTransmitterStatus = replacement;
    Free(old);
}

namespace {

// The highest polling address a device of the revision answers at: 15 before HART 6, 63 from HART 6 on.
Byte MaxShortAddressOfRevision(Integer aHARTRev)
{
    return aHARTRev > 5 ? 63 : 15;
}

} // namespace

void THART_Generic::SetHARTRevision(Integer aHARTRev)
{
    FDeviceIdentificationData->SetDeviceHARTRev(aHARTRev);
    // The identity's default revision is 5 with room for 63 addresses, so an unchanged revision would leave
    // a HART 5 device its room of 63: the device's own answer sets the room of its revision.
    FDeviceIdentificationData->SetMaxPossibleDevShortAddress(MaxShortAddressOfRevision(aHARTRev));
    // Has to follow the setting of the revision, since it reads the revision from the identity and
    // takes no argument.
    EnsureStatusHolderSuitsRevision();
}

// ---------------------------------------------------------------------------------------------------------
// Identity

TDevice THART_Generic::GetDeviceIDData() const
{
    TDevice device;
    device.Saddress = FDeviceIdentificationData->ShortAddress();
    device.DevID = FDeviceIdentificationData->DevID();
    device.DevFactID = FDeviceIdentificationData->FactoryID();
    device.DevTypeID = FDeviceIdentificationData->TypeID();
    device.DevHARTType = FDeviceIdentificationData->DeviceHARTRev();
    // The software revision is held in this object's command 0 data, unlike the other values,
    // which come from the identity.
    device.DevSWRev = FDevSWRevisionLevel;
    return device;
}

// Fills the identity and then the first bytes of the long address from the same record, so both
// name the same device. The revision is set directly and not through SetHARTRevision, so the room
// for polling addresses stays as it was.
void THART_Generic::SetDeviceIDData(const TDevice& aDevice)
{
    TDeviceIdentData* ident = FDeviceIdentificationData;
    ident->SetDeviceHARTRev(aDevice.DevHARTType);
    ident->SetShortAddress(aDevice.Saddress);
    ident->SetDevID(aDevice.DevID);
    ident->SetFactoryID(aDevice.DevFactID);
    ident->SetTypeID(aDevice.DevTypeID);
    // The name tables are asked with both ids, factory and type, so the names can only be looked
    // up once both have been stored.
    ident->SetFactoryName(GetLabelingFactoryStrByID(ident->FactoryID(), ident->TypeID()));
    ident->SetTypeName(GetLabelingDevTypeStrByID(ident->TypeID(), ident->FactoryID()));
    EnsureStatusHolderSuitsRevision();
    // From HART 7 on the 16-bit device type fills the first two address bytes: type 0x1234 gives
    // 12 34, and the factory id is not part of the address. Below HART 7 they are the low bytes of
    // the factory id and the type: factory 0x11 with type 0x0A gives 11 0A.
    if (aDevice.DevHARTType >= 7) {
        FLaddress.LAddressBytes[0] = Byte(aDevice.DevTypeID >> 8);
        FLaddress.LAddressBytes[1] = Byte(aDevice.DevTypeID);
    } else {
        FLaddress.LAddressBytes[0] = Byte(aDevice.DevFactID);
        FLaddress.LAddressBytes[1] = Byte(aDevice.DevTypeID);
    }
    FLaddress.SetDeviceID(aDevice.DevID);
}

// Copies the identity and the command 0 data, then adapts the status holder. The long address, the
// counters, the measured values and the batch list are not part of the copy.
bool THART_Generic::CopyUniqueIDDataFromOther(THART_Generic* aOtherHARTDev)
{
    if (!aOtherHARTDev)
        return false;
    TDeviceIdentData* ident = FDeviceIdentificationData;
    // Both settings belong to this object and are read before AssignTo writes into the same
    // identity, then put back. With a room of 63 and a copied revision of 5 the result is min(63,
    // 15) = 15; with a room of 15 and revision 7 it is min(15, 63) = 15, so copying never widens
    // it.
    const Byte maxAddress = ident->MaxPossibleDevShortAddress();
    const bool serialIsDevID = ident->DevSerialNumberEQDevID();
    aOtherHARTDev->FDeviceIdentificationData->AssignTo(ident);
    // This device object's room of addresses stays, but never wider than the copied revision allows.
    ident->SetMaxPossibleDevShortAddress(std::min(maxAddress, MaxShortAddressOfRevision(ident->DeviceHARTRev())));
    ident->SetDevSerialNumberEQDevID(serialIsDevID);

    FDevNeedMinPreamblesNum = aOtherHARTDev->FDevNeedMinPreamblesNum;
    FDevRevisionLevel = aOtherHARTDev->FDevRevisionLevel;
    FDevSWRevisionLevel = aOtherHARTDev->FDevSWRevisionLevel;
    FDevHWRevLevelOfElectronics = aOtherHARTDev->FDevHWRevLevelOfElectronics;
    FDevPhysicalSignalingCode = aOtherHARTDev->FDevPhysicalSignalingCode;
    FDevFlags = aOtherHARTDev->FDevFlags;
    FDevMinPreamblesNumFromSlave = aOtherHARTDev->FDevMinPreamblesNumFromSlave;
    FDevMaxVariablesNum = aOtherHARTDev->FDevMaxVariablesNum;
    FDevConfigurationChangedCounter = aOtherHARTDev->FDevConfigurationChangedCounter;
    FDevExtendedFieldDeviceStatus = aOtherHARTDev->FDevExtendedFieldDeviceStatus;
    FDevProfileCode = aOtherHARTDev->FDevProfileCode;
    // The copied revision may lie on the other side of 7 from the one before, and the status
    // holder then has to change its class.
    EnsureStatusHolderSuitsRevision();
    return true;
}

// Tag, descriptor, date, message and final assembly number have no field in this class. Their
// getters and setters pass straight to the identity, so a change made on the identity itself shows
// here at once.
QString THART_Generic::Tag() const
{
    return FDeviceIdentificationData->Tag();
}

void THART_Generic::SetTag(const QString& Value)
{
    FDeviceIdentificationData->SetTag(Value);
}

QString THART_Generic::Descriptor() const
{
    return FDeviceIdentificationData->Descriptor();
}

void THART_Generic::SetDescriptor(const QString& Value)
{
    FDeviceIdentificationData->SetDescriptor(Value);
}

TDateTime THART_Generic::Date() const
{
    return FDeviceIdentificationData->Date();
}

void THART_Generic::SetDate(TDateTime Value)
{
    FDeviceIdentificationData->SetDate(Value);
}

QString THART_Generic::Message() const
{
    return FDeviceIdentificationData->Messages();
}

void THART_Generic::SetMessage(const QString& Value)
{
    FDeviceIdentificationData->SetMessages(Value);
}

Cardinal THART_Generic::FinalAssemblyNumber() const
{
    return FDeviceIdentificationData->FinalAssemblyNumber();
}

void THART_Generic::SetFinalAssemblyNumber(Cardinal Value)
{
    FDeviceIdentificationData->SetFinalAssemblyNumber(Value);
}

// ---------------------------------------------------------------------------------------------------------
// Command batches

int THART_Generic::AddBatchListItem(TQueryFnc QueryFnc, TIndexFnc IndexFnc, TControlAndAnswerFnc ControlAndAnswerFnc,
                                    TControlAndAnswerFnc SeparatorCFnc)
{
    // The four callbacks are independent, and a step fills only those it needs: a request step has
    // a QueryFnc, a control step a ControlAndAnswerFnc, the end of a group a SeparatorCFnc.
    return FBatchList.Add(
        {std::move(QueryFnc), std::move(IndexFnc), std::move(ControlAndAnswerFnc), std::move(SeparatorCFnc)});
}

// Also allows aborting again. A batch that must not be aborted therefore has to set its flag after
// this call, not before.
void THART_Generic::ClearBatchList()
{
    FBatchList.Clear();
    FDisableAbortBatchListProcess = false;
}

Byte THART_Generic::CommandSeparatorForBatch()
{
    return 4;
}

// Nothing is sent here: each step builds its request only when it is run. The revision, however,
// is tested now, so a HART 7 revision learnt while the batch runs does not add the long tag to it.
// Up to HART 6 the batch is commands 13, 12 and 1; from HART 7 on command 20 follows.
void THART_Generic::PrepareIdentBatch()
{
    ClearBatchList();
    AddBatchListItem([this] { return RdTagDescDate(); });
    AddBatchListItem([this] { return RdMessage(); });
    AddBatchListItem([this] { return RdPrimaryVariable(); });
    if (IsHARTRev7OrLater())
        AddBatchListItem([this] { return ReadLongTag(); });
}

void THART_Generic::PrepareMeasBatch()
{
    ClearBatchList();
    AddBatchListItem([this] { return RdPrimaryVariable(); });
    AddBatchListItem([this] { return RdCurrentPercentOfRange(); });
    AddBatchListItem([this] { return RdCurrAndFourDVar(); });
}

// Below HART 7 this adds nothing, so the status batch of this class is then empty and its user has
// to expect an empty list.
void THART_Generic::AddBatchTo_GetDeviceStatusBatch()
{
    if (IsHARTRev7OrLater())
        AddBatchListItem([this] { return RdAllAdditionalTransmitteStatus(); });
}

// The Prepare methods clear the list and the AddBatchTo methods only append. A driver extends a
// batch by overriding the AddBatchTo method, which must not clear, or it would drop steps another
// method has added before it.
void THART_Generic::PrepareGetDeviceStatusBatch()
{
    ClearBatchList();
    AddBatchTo_GetDeviceStatusBatch();
}

// Adds nothing in this class, so PrepareStartInfoBatch leaves an empty list unless a driver
// overrides this.
void THART_Generic::AddBatchTo_StartInfoBatch() {}

void THART_Generic::PrepareStartInfoBatch()
{
    ClearBatchList();
    AddBatchTo_StartInfoBatch();
}

void THART_Generic::AddBatchTo_GetInfosAfterParamRDBatch() {}

// Leaves an empty list whatever the mode and options are. A driver that records overrides it and
// clears the old steps itself or through this one.
void THART_Generic::PrepareRecordingCMDBatch(int /*aRecordingMode*/, int /*aRecordingOptions*/)
{
    ClearBatchList();
}

// The order is the logic of the detection: the start step chooses the address, command 0 asks it,
// and the control step directly behind judges that answer. The driver's extra commands and
// commands 13 and 12 stand behind the control step because they make sense only for a device that
// has answered.
void THART_Generic::AddBatchTo_ReadCmd000AndDevIDInfos()
{
    AddBatchListItem({}, {}, [this] { return ReadCmd000AndDevIDInfos_StartFncForBatch(); });
    AddBatchListItem([this] { return ReadCmd000AndDevIDInfos_Cmd000ForBatch(); });
    AddBatchListItem({}, {}, [this] { return ReadCmd000AndDevIDInfos_IsStepNCmdControlFncForBatch(); });
    AddToExtCmdsToReadCmd000AndDevIDInfos();
    AddBatchListItem([this] { return RdTagDescDate(); });
    AddBatchListItem([this] { return RdMessage(); });
    AddBatchListItem({}, {}, {}, [this] { return ReadCmd000AndDevIDInfos_EndSeparatorFncForBatch(); });
}

// A driver's additional detection commands go in here, after the control step and before the tag
// and the message.
void THART_Generic::AddToExtCmdsToReadCmd000AndDevIDInfos() {}

void THART_Generic::PrepareSetHibaAram22mABatch()
{
    ClearBatchList();
    AddBatchTo_SetHibaAram22mABatch();
}

// Adds nothing in this class; without a driver's override the prepared batch stays empty.
void THART_Generic::AddBatchTo_SetHibaAram22mABatch() {}

void THART_Generic::PrepareWrSAddressBatch()
{
    ClearBatchList();
    AddBatchListItem([this] { return WrPollAddr(); });
}

// The write builders take no value, so they send what this object holds when the step runs, not
// what it held when the step was queued. The new values must be set beforehand and left alone
// until the request has been built.
void THART_Generic::AddBatchTo_WrTagDescDateBatch()
{
    AddBatchListItem([this] { return WrTagDescDate(); });
}

void THART_Generic::AddBatchTo_RdTagDescDateBatch()
{
    AddBatchListItem([this] { return RdTagDescDate(); });
}

void THART_Generic::AddBatchTo_WrMessageBatch()
{
    AddBatchListItem([this] { return WrMessage(); });
}

void THART_Generic::AddBatchTo_RdMessageBatch()
{
    AddBatchListItem([this] { return RdMessage(); });
}

void THART_Generic::AddBatchTo_WrFinnalAssNBatch()
{
    AddBatchListItem([this] { return WrFinallAssNum(); });
}

void THART_Generic::AddBatchTo_WrLongTagBatch()
{
    AddBatchListItem([this] { return WriteLongTag(); });
}

void THART_Generic::AddBatchTo_RdLongTagBatch()
{
    AddBatchListItem([this] { return ReadLongTag(); });
}

// Adds nothing below HART 7, so a caller can put it in a batch for any device without asking for
// the revision.
void THART_Generic::AddBatchTo_IfNeedWrLongTagBatch()
{
    if (IsHARTRev7OrLater())
        AddBatchTo_WrLongTagBatch();
}

void THART_Generic::AddBatchTo_IfNeedRdLongTagBatch()
{
    if (IsHARTRev7OrLater())
        AddBatchTo_RdLongTagBatch();
}

// The bounds are stored as given, inclusive and unchecked; a reversed pair is caught only by the
// start step when the batch runs.
void THART_Generic::PrepareReadCmd000AndDevIDInfos(Byte aStartIndex, Byte aEndIndex)
{
    ClearBatchList();
    FReadCmd000Batch_StartIndex = aStartIndex;
    FReadCmd000Batch_EndIndex = aEndIndex;
    AddBatchTo_ReadCmd000AndDevIDInfos();
}

// Bounds of 0 and 15 set the current address to 0 and give bcc_PassThis, and equal bounds are a
// valid range of one address. Bounds of 5 and 3 give bcc_NextGroup and leave the current address
// as it was.
Byte THART_Generic::ReadCmd000AndDevIDInfos_StartFncForBatch()
{
    if (FReadCmd000Batch_EndIndex < FReadCmd000Batch_StartIndex)
        return bcc_NextGroup;
    FReadCmd000Batch_AktIndex = FReadCmd000Batch_StartIndex;
    return bcc_PassThis;
}

// Command 0 goes out as a short frame to the polling address, so it works while no long address is
// known yet, unlike the long-frame requests later in the batch.
bool THART_Generic::ReadCmd000AndDevIDInfos_Cmd000ForBatch()
{
    RdUniqueID(FReadCmd000Batch_AktIndex);
    return true;
}

// Passes only when command 0 succeeded and reading further data is enabled. Without a successful
// command 0 there is no device to address the following long frames to; with the reading disabled,
// detection stops at the identity that command 0 gave.
Byte THART_Generic::ReadCmd000AndDevIDInfos_IsStepNCmdControlFncForBatch()
{
    return FReadCmd000SuccessfullOk && FEnabledReadDevIDInfosAtDetect ? bcc_PassThis : bcc_NextGroup;
}

Byte THART_Generic::ReadCmd000AndDevIDInfos_EndSeparatorFncForBatch()
{
    return 4;
}

// The value is kept in a field because the steps run after this call has returned. Preparing
// another value before they have run would therefore change what command 40 sends.
bool THART_Generic::PrepareEnterFixCurrentModeWithClearBatch(Single fix_current_value)
{
    ClearBatchList();
    FFixedCurrentModeValue = fix_current_value;
    AddBatchListItem([this] { return CmdForEnterFixCurrentModeWithClearForBatch(); });
    // The comparison is exact, which works because 4 and 20 have exact float values. 4.0 queues
    // commands 40 and 45, 20.0 queues 40 and 46, and 12.0 or 4.01 queue command 40 alone. The trim
    // comes second because it refers to the current that command 40 has the output hold.
    if (fix_current_value == 4.0f)
        AddBatchListItem([this] { return CmdForEnterFixCurrentModeWithClearForBatch4mA(); });
    else if (fix_current_value == 20.0f)
        AddBatchListItem([this] { return CmdForEnterFixCurrentModeWithClearForBatch20mA(); });
    // The list was cleared above, so this tells whether the steps of this call were taken.
    return !IsBatchListEmpty();
}

bool THART_Generic::CmdForEnterFixCurrentModeWithClearForBatch()
{
    return EnterExitFixCurrentMode(FFixedCurrentModeValue);
}

// Sends the constant and not the stored value: the step is queued only when the two are equal.
bool THART_Generic::CmdForEnterFixCurrentModeWithClearForBatch4mA()
{
    return TrimDACZero(4.0f);
}

bool THART_Generic::CmdForEnterFixCurrentModeWithClearForBatch20mA()
{
    return TrimDACGain(20.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Names

QString THART_Generic::GetDim(Byte aUnitCode)
{
    return GetHARTUnitStrByUnitCode(aUnitCode);
}

// The texts are the keys of the translation, so changing even a letter of one loses its translated
// form until the translation files follow. A number without an entry, such as 2 or 3, gives an
// empty string.
QString THART_Generic::GetCommandNameStr(Byte command_code)
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is. The
    // lookup happens at the end, at each call, so a change of language takes effect without
    // rebuilding anything; its context must stay the one named in the marks.
    const char* name = nullptr;
    switch (command_code) {
    case 0: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Uniqued ID"); break;
    case 1: name = QT_TRANSLATE_NOOP("THART_Generic", "Read primary variable"); break;
    case 6: name = QT_TRANSLATE_NOOP("THART_Generic", "Write polling address"); break;
    case 7: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Loop Configuration"); break;
    case 8: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Dynamic Var. Class."); break;
    case 9: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Variables with status"); break;
    case 11: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Uniqued ID with TAG"); break;
    case 12: name = QT_TRANSLATE_NOOP("THART_Generic", "Read message"); break;
    case 13: name = QT_TRANSLATE_NOOP("THART_Generic", "Read TAG, Descriptor and Date"); break;
    case 14: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Sensor info"); break;
    case 15: name = QT_TRANSLATE_NOOP("THART_Generic", "Read output info"); break;
    case 16: name = QT_TRANSLATE_NOOP("THART_Generic", "Read final assnum"); break;
    case 17: name = QT_TRANSLATE_NOOP("THART_Generic", "Write message"); break;
    case 18: name = QT_TRANSLATE_NOOP("THART_Generic", "Write TAG, Descriptor and Date"); break;
    case 19: name = QT_TRANSLATE_NOOP("THART_Generic", "Write final assnum"); break;
    case 20: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Long TAG"); break;
    case 21: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Uniqued ID"); break;
    case 22: name = QT_TRANSLATE_NOOP("THART_Generic", "Write Long TAG"); break;
    case 33: name = QT_TRANSLATE_NOOP("THART_Generic", "Read transmitter variables"); break;
    case 34: name = QT_TRANSLATE_NOOP("THART_Generic", "Write damping value"); break;
    case 35: name = QT_TRANSLATE_NOOP("THART_Generic", "Write range values"); break;
    case 36: name = QT_TRANSLATE_NOOP("THART_Generic", "Set range Upper value"); break;
    case 37: name = QT_TRANSLATE_NOOP("THART_Generic", "Set range Lower value"); break;
    case 38: name = QT_TRANSLATE_NOOP("THART_Generic", "Reset configuration changed flag"); break;
    case 39: name = QT_TRANSLATE_NOOP("THART_Generic", "EEPROM control code"); break;
    case 40: name = QT_TRANSLATE_NOOP("THART_Generic", "Enter/Exit fixed current mode 0=exit fixed mode"); break;
    case 42: name = QT_TRANSLATE_NOOP("THART_Generic", "Perform master reset"); break;
    case 43: name = QT_TRANSLATE_NOOP("THART_Generic", "SET PRIMARY VARIABLE ZERO"); break;
    case 44: name = QT_TRANSLATE_NOOP("THART_Generic", "WRITE PRIMARY VARIABLE UNITS"); break;
    case 45: name = QT_TRANSLATE_NOOP("THART_Generic", "Trim DAC zero (mA)"); break;
    case 46: name = QT_TRANSLATE_NOOP("THART_Generic", "Trim DAC span (mA)}"); break;
    case 48: name = QT_TRANSLATE_NOOP("THART_Generic", "Read additional transmitter status"); break;
    case 49: name = QT_TRANSLATE_NOOP("THART_Generic", "Write PV Sensor Serial Number"); break;
    case 50: name = QT_TRANSLATE_NOOP("THART_Generic", "Read Dynamic variable assignments"); break;
    case 51: name = QT_TRANSLATE_NOOP("THART_Generic", "Write dynamic variable assignments"); break;
    case 53: name = QT_TRANSLATE_NOOP("THART_Generic", "Write transmitter variable units"); break;
    case 54: name = QT_TRANSLATE_NOOP("THART_Generic", "Read transmitter variable info"); break;
    case 59: name = QT_TRANSLATE_NOOP("THART_Generic", "Write number of response preambles"); break;
    default: return {};
    }
    return QCoreApplication::translate("THART_Generic", name);
}

// ---------------------------------------------------------------------------------------------------------
// Communication counters

void THART_Generic::IncTxCount()
{
    FDevComStatDataHolder->SetTxCount(FDevComStatDataHolder->TxCount() + 1);
    DoStatisticCounterChanged();
}

void THART_Generic::IncRxCount()
{
    FDevComStatDataHolder->SetRxCount(FDevComStatDataHolder->RxCount() + 1);
    DoStatisticCounterChanged();
}

void THART_Generic::IncLostRxCount()
{
    AddLostRxCount(1);
}

void THART_Generic::IncWrongCRCErrorRxCount()
{
    AddWrongCRCErrorRxCount(1);
}

// Adds a whole number of losses with a single event. The event is raised for a value of 0 too.
void THART_Generic::AddLostRxCount(Cardinal aValue)
{
    FDevComStatDataHolder->SetLostRxCount(FDevComStatDataHolder->LostRxCount() + aValue);
    DoStatisticCounterChanged();
}

void THART_Generic::AddWrongCRCErrorRxCount(Cardinal aValue)
{
    FDevComStatDataHolder->SetWrongCRCErrorRxCount(FDevComStatDataHolder->WrongCRCErrorRxCount() + aValue);
    DoStatisticCounterChanged();
}

void THART_Generic::IncDevBusyCount(Cardinal aValue)
{
    FDevComStatDataHolder->SetBusyDevCount(FDevComStatDataHolder->BusyDevCount() + aValue);
    DoStatisticCounterChanged();
}

// The two counters are set between BeginUpdate and EndUpdate, which have to stay paired, so no
// early return may be put between them. Lost, damaged and busy counts are kept.
void THART_Generic::ClearTxRxCounter()
{
    FDevComStatDataHolder->BeginUpdate();
    FDevComStatDataHolder->SetTxCount(0);
    FDevComStatDataHolder->SetRxCount(0);
    FDevComStatDataHolder->EndUpdate();
    DoStatisticCounterChanged();
}

// Clears the count of busy answers as well, which the name does not tell. The sent and received
// counts stay.
void THART_Generic::ClearLostRxCountAndWroncCRCErrorRxCount()
{
    FDevComStatDataHolder->BeginUpdate();
    FDevComStatDataHolder->SetLostRxCount(0);
    FDevComStatDataHolder->SetWrongCRCErrorRxCount(0);
    FDevComStatDataHolder->SetBusyDevCount(0);
    FDevComStatDataHolder->EndUpdate();
    DoStatisticCounterChanged();
}

// Sets all five counters itself and does not call the two methods above, so listeners get one
// event and never see a half-cleared set.
void THART_Generic::ClearAllCountersValues()
{
    FDevComStatDataHolder->BeginUpdate();
    FDevComStatDataHolder->SetTxCount(0);
    FDevComStatDataHolder->SetRxCount(0);
    FDevComStatDataHolder->SetLostRxCount(0);
    FDevComStatDataHolder->SetWrongCRCErrorRxCount(0);
    FDevComStatDataHolder->SetBusyDevCount(0);
    FDevComStatDataHolder->EndUpdate();
    DoStatisticCounterChanged();
}

// Like the other count getters, this reads the holder without a test for null, so it may be used
// only after AfterConstruction.
Int64 THART_Generic::GetTxCount() const
{
    return FDevComStatDataHolder->TxCount();
}

Int64 THART_Generic::GetRxCount() const
{
    return FDevComStatDataHolder->RxCount();
}

Int64 THART_Generic::GetLostRxCount() const
{
    return FDevComStatDataHolder->LostRxCount();
}

Int64 THART_Generic::GetWrongCRCErrorRxCount() const
{
    return FDevComStatDataHolder->WrongCRCErrorRxCount();
}

Int64 THART_Generic::GetBusyDevCount() const
{
    return FDevComStatDataHolder->BusyDevCount();
}
