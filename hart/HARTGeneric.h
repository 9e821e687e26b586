// One HART field device as the master sees it: the request builder and answer check of the data-link
// layer, the builders and decoders of the universal and common-practice commands, the device's identity,
// its measured values, status bytes, device-variable slots and communication counters, and its command
// batches. Every driver of a device family derives from THART_Generic.
//
// Nothing here touches a port or a timer: the network engine takes each finished request with
// GetOutgoingFrame, sends it, and hands the answer to Process.
#pragma once

#include "foundation/DeviceIdentData.h"
#include "hart/HARTCommandBatch.h"
#include "hart/HARTProtocolTypes.h"

#include <cstdint>
#include <functional>

class THART_GenericMeasBlock;
class TBaseStatusAndErrorHolder;
class TCustomDevSlotItemsHolder;
class TDeviceComStatisticDataHolder;

// A decoded answer: the device and the low byte of the command number.
using THART_DeviceOnChange = std::function<void(TObject* Sender, Byte Cmdcode)>;
// A finished request: a copy of it and its length.
using THART_FrameAssembledCompletEvent =
    std::function<void(TObject* Sender, const TBufferType& out_frame_buffer, Byte& count)>;

class THART_Generic : public TComponent
{
public:
    // The device object does not join its owner's component list: whoever creates it frees it.
    explicit THART_Generic(TComponent* AOwner);
    ~THART_Generic() override;

    // Creates the owned holders through the virtual allocators, then runs Init.
    void AfterConstruction() override;

    TComponent* Owner() const { return FHARTOwner; }
    TPersistent* GetOwner() override;

    // Resets the protocol state: empties OnChange, clears both frames and the long address, 5 preambles,
    // primary master, the identity's date to now and its texts and short address cleared.
    virtual void Init();
    virtual QString GetClassName() const;

    Byte Index() const { return FIndex; }
    void SetIndex(Byte Value) { FIndex = Value; }

    // ---------------------------------------------------------------------------------------------------
    // Request building: Begin, Put..., End.

    void BeginShortSlaveFrame(Byte Saddress, Byte Cmd);
    // Command numbers above 253 go out as command 31 to HART 7 devices; below HART 7 as their low byte.
    void BeginLongSlaveFrame(const THART_Laddress& Laddress, Word Cmd);
    // Close the request: byte count, checksum, preambles, then OnOutgoingFrameAssembled. False when the
    // request did not fit 255 bytes; nothing is then ready to send.
    bool EndShortSlaveFrame();
    bool EndLongSlaveFrame();

    // Each appends at the write position and gives the new position. Bytes that would not fit a request
    // are dropped and the request is then refused at its end.
    int Put8bit(Byte Value);
    int Put16bit(Word Value);
    int PutSmallInt(SmallInt Value);
    // The value's decimal digits as 4 BCD digits, high byte first (4096 gives 40 96).
    int Put16bitBCD(Word Value);
    int Put24bit(Cardinal Value);
    int Put32bit(Cardinal Value);
    int PutFloat(Single Value);
    int PutU64bit(std::uint64_t Value);
    int PutNByte(const Byte* Buffer, int Count);

    // True when a request was finished since the last GetOutgoingFrame. A builder that builds nothing leaves
    // it false, so the sender never sends the previous request again by mistake.
    bool OutgoingFrameReady() const { return FOutgoingFrameReady; }
    // Copies the finished request (preambles included) and gives its length, and takes it: the next call
    // gives nothing until another request is finished. False, with a count of 0, when no request is ready.
    bool GetOutgoingFrame(TBufferType& Buffer, Byte& Count);
    // The bytes of the outgoing buffer as they stand, taken or not.
    const TBufferType& OutgoingFrameBuffer() const { return FOutgoingFrame; }
    int OutgoingFrameLength() const { return FOutgoingIndex; }

    Byte PreamableCount() const { return FPreamableCount; }
    // At most 20.
    void SetPreamableCount(Byte Value);
    Byte DevNeedMinPreamblesNum() const { return FDevNeedMinPreamblesNum; }

    bool DevIDIsPossibleZeroModeOn() const { return FDevIDPossibleZero; }
    void SetDevIDIsPossibleZeroModeOn(bool Value) { FDevIDPossibleZero = Value; }
    // False for a device id of 0 unless DevIDIsPossibleZeroModeOn; every long-frame builder then builds
    // nothing.
    bool LAddressIsValid() const;
    Cardinal GetLAddressDevID() const { return FLaddress.DeviceID(); }
    const THART_Laddress& Laddress() const { return FLaddress; }
    bool IsHARTRev7OrLater() const;

    // ---------------------------------------------------------------------------------------------------
    // Answer handling.

    // Checks one answer as the transport collected it and, when it is good, decodes it. Drivers override it
    // and call this one first. An answer that is not this request's (AnswerNotForRequest) is never decoded;
    // when a whole answer follows it among the bytes, that one is checked in its place.
    virtual TComError Process(const Byte* Buffer, int Count);
    // The last answer refused a write of one parameter, and the driver's record of the write keeps the refusal
    // with its reason: a write batch may go on past it, the write still told as not whole. False here.
    virtual bool LastRefusalRecorded() const { return false; }
    // The last answer is not the answer to the request out: it came from another address, or to another
    // command, or names another parameter, pair, page or item than the request asked for (a late answer to
    // an earlier request). It was refused as a frame error (hferr_SADDR, hferr_LADDR or hferr_CMD).
    bool AnswerNotForRequest() const;
    // Finds the answer to this master in the received bytes and checks it. Frames of other stations before
    // it (a burst-mode device, another master) are passed over; noise is a frame error, never an answer.
    THART_FRAMERROR FrameAnalize(Byte Saddress, const THART_Laddress& Laddress);
    // Drops the bytes before the first delimiter that follows two preambles; hferr_SYNCH when there is none.
    THART_FRAMERROR RemoveSynchron();
    // The address a long answer came from (its master and burst bits clear), whether it was this device's or
    // not; all zero after a short answer or none.
    const THART_Laddress& AnswerLaddress() const { return FAnswerLaddress; }

    // The command data of the last answer (after the status byte) and the inbound count.
    void GetInboundFrame(const Byte*& Data, Byte& Count) const;
    // The number of command data bytes the last answer holds.
    int InboundDataLength() const { return FInboundDataLength; }

    // What the last decoded answer held that the driver could not take as it stood (empty when nothing); the
    // network engine logs it as a warning.
    const QString& AnswerWarning() const { return FAnswerWarning; }

    THART_FRAMERROR GetLastFrameError() const { return FFerror; }
    QString LastFrameErrorStr() const { return HARTFrameErrorStr(FFerror); }
    QString GetLastFrameErrorStr() const { return LastFrameErrorStr(); }
    THART_ResponsesCode_ErrorStatus GetResponseCodes() const;
    static QString GetErrorMessage(Byte harterror);
    // A response text of GetErrorMessage (kept in English) as the user reads it in the language chosen; any
    // other text as it stands.
    static QString ErrorMessageShown(const QString& Text);

    TComError ComError() const { return FComError; }
    bool Primary() const { return FPrimary; }
    void SetPrimary(bool Value) { FPrimary = Value; }
    bool BurstMode() const { return FBurstMode; }
    void SetBurstMode(bool Value) { FBurstMode = Value; }
    bool LongFrameReceived() const { return FLongFrameReceived; }
    Word CmdReceived() const { return FCmdReceived; }
    Word CmdTransmitted() const { return FCmdTransmitted; }
    Byte ByteCountReceived() const { return FByteCountReceived; }
    bool ExtendedCommandMode() const { return FExtendedCommandMode; }
    bool LastFrameCRCError() const { return FLastFrameCRCError; }
    const QString& HARTErrorStr() const { return FHARTErrorStr; }
    const THART_ResponsesCode_ErrorStatus& LastResponseCodes() const { return FHART_ErrorStatus; }
    void SetReceivedTransmittedCmdNum(Word aCmdReceived, Word aCmdTransmitted);

    // ---------------------------------------------------------------------------------------------------
    // Conversions.

    static Byte CalcChecksum(const Byte* Buffer, int Count);
    static Word Swap(Word Value);
    static SmallInt SwapInt(SmallInt Value);
    static Cardinal SwapLong(Cardinal Value);
    static std::uint64_t SwapUInt64(std::uint64_t Value);
    // b0 b1 b2 b3 become b1 b0 b3 b2.
    static Cardinal SwapES(Cardinal Value);
    // 4 bytes as received, read big-endian; a NaN gives 0.
    static Single SwapFloat(const Byte* Bytes);
    static bool IsNaNSwapFloat(const Byte* Bytes);
    // Big-endian numbers of 2, 3 and 4 bytes as received.
    static Word GetU16(const Byte* Bytes);
    static Cardinal GetU24(const Byte* Bytes);
    static Cardinal GetU32(const Byte* Bytes);

    // ---------------------------------------------------------------------------------------------------
    // Command batches.

    const TBatchList& BatchList() const { return FBatchList; }
    bool DisableAbortBatchListProcess() const { return FDisableAbortBatchListProcess; }
    // The step's position; -1 when the batch is full.
    int AddBatchListItem(TQueryFnc QueryFnc, TIndexFnc IndexFnc = {}, TControlAndAnswerFnc ControlAndAnswerFnc = {},
                         TControlAndAnswerFnc SeparatorCFnc = {});
    void ClearBatchList();
    bool IsBatchListEmpty() const { return FBatchList.IsEmpty(); }
    // A separator callback: returns 4.
    Byte CommandSeparatorForBatch();

    virtual void PrepareIdentBatch();
    // False while the identification batch has not read what tells which of the family's windows fits the
    // device (a family whose variants share one device type).
    virtual bool VariantKnown() const { return true; }
    virtual void PrepareMeasBatch();
    virtual void AddBatchTo_GetDeviceStatusBatch();
    virtual void PrepareGetDeviceStatusBatch();
    virtual void AddBatchTo_StartInfoBatch();
    virtual void PrepareStartInfoBatch();
    virtual void AddBatchTo_GetInfosAfterParamRDBatch();
    virtual void PrepareRecordingCMDBatch(int aRecordingMode, int aRecordingOptions);
    virtual void AddBatchTo_ReadCmd000AndDevIDInfos();
    virtual void AddToExtCmdsToReadCmd000AndDevIDInfos();
    virtual void PrepareSetHibaAram22mABatch();
    virtual void AddBatchTo_SetHibaAram22mABatch();
    void PrepareWrSAddressBatch();
    void AddBatchTo_WrTagDescDateBatch();
    void AddBatchTo_RdTagDescDateBatch();
    void AddBatchTo_WrMessageBatch();
    void AddBatchTo_RdMessageBatch();
    void AddBatchTo_WrFinnalAssNBatch();
    void AddBatchTo_WrLongTagBatch();
    void AddBatchTo_RdLongTagBatch();
    void AddBatchTo_IfNeedWrLongTagBatch();
    void AddBatchTo_IfNeedRdLongTagBatch();
    // The detection batch for the polling addresses aStartIndex to aEndIndex.
    void PrepareReadCmd000AndDevIDInfos(Byte aStartIndex, Byte aEndIndex);
    // Command 40 with the value; at exactly 4.0 or 20.0 mA also the output trim at that point. True when the
    // list is not empty.
    bool PrepareEnterFixCurrentModeWithClearBatch(Single fix_current_value);

    // The steps of the detection batch.
    Byte ReadCmd000AndDevIDInfos_StartFncForBatch();
    bool ReadCmd000AndDevIDInfos_Cmd000ForBatch();
    Byte ReadCmd000AndDevIDInfos_IsStepNCmdControlFncForBatch();
    Byte ReadCmd000AndDevIDInfos_EndSeparatorFncForBatch();
    // The steps of the fixed-current batch.
    bool CmdForEnterFixCurrentModeWithClearForBatch();
    bool CmdForEnterFixCurrentModeWithClearForBatch4mA();
    bool CmdForEnterFixCurrentModeWithClearForBatch20mA();

    Byte ReadCmd000Batch_StartIndex() const { return FReadCmd000Batch_StartIndex; }
    Byte ReadCmd000Batch_EndIndex() const { return FReadCmd000Batch_EndIndex; }
    Byte ReadCmd000Batch_AktIndex() const { return FReadCmd000Batch_AktIndex; }
    bool EnabledReadDevIDInfosAtDetect() const { return FEnabledReadDevIDInfosAtDetect; }
    void SetEnabledReadDevIDInfosAtDetect(bool Value) { FEnabledReadDevIDInfosAtDetect = Value; }
    bool ReadCmd000SuccessfullOk() const { return FReadCmd000SuccessfullOk; }
    bool ReadCmd000TagDateRdSuccessfull() const { return FReadCmd000TagDateRdSuccessfull; }
    bool ReadCmd000MsgRdSuccessfull() const { return FReadCmd000MsgRdSuccessfull; }
    void ClearReadCmd000SuccessfullOkState() { FReadCmd000SuccessfullOk = false; }

    // ---------------------------------------------------------------------------------------------------
    // Builders of the universal and common-practice commands: true when a request was built. The long-frame
    // builders build nothing while LAddressIsValid is false.

    bool RdUniqueID(Byte Saddress);            // 0, short frame
    bool ReadUniqueIDWithLongAddress();        // 0, long frame
    bool RdPrimaryVariable();                  // 1
    bool RdCurrentPercentOfRange();            // 2
    bool RdCurrAndFourDVar();                  // 3
    bool WrPollAddr();                         // 6
    bool ReadLoopConfiguration();              // 7
    bool ReadDynamicVariableClassifications(); // 8
    bool ReadDeviceVariablesWithStatus(Byte aRequestByteCount, Byte aSlot_0_DevVariableCode,
                                       Byte aSlot_1_DevVariableCode = 0, Byte aSlot_2_DevVariableCode = 0,
                                       Byte aSlot_3_DevVariableCode = 0, Byte aSlot_4_DevVariableCode = 0,
                                       Byte aSlot_5_DevVariableCode = 0, Byte aSlot_6_DevVariableCode = 0,
                                       Byte aSlot_7_DevVariableCode = 0); // 9
    bool RdUniqueIDWithTAG(const QString& tag_str);                       // 11, short frame
    bool RdMessage();                                                     // 12
    bool RdTagDescDate();                                                 // 13
    bool RdPVSensorInfo();                                                // 14
    bool RdPVOutputInfo();                                                // 15
    bool RdFinallAssNum();                                                // 16
    bool WrMessage();                                                     // 17
    bool WrTagDescDate();                                                 // 18
    bool WrFinallAssNum();                                                // 19
    bool ReadLongTag();                                                   // 20
    bool ReadUniqueIDWithLongTag(const QString& aLongTag);                // 21, short frame
    bool WriteLongTag();                                                  // 22
    bool RDTransVars(Byte SlotByteNumber, Byte Slot1byte, Byte Slot2byte = 0, Byte Slot3byte = 0,
                     Byte Slot4byte = 0);                            // 33
    bool WrDampingvalue();                                           // 34
    bool WrPVRangeValue();                                           // 35
    bool SetupUpperRangeValue();                                     // 36
    bool SetupLowerRangeValue();                                     // 37
    bool ResetConfigChangedFlag(Word aConfigChangeCounter);          // 38
    bool EEPROM_Control(Byte control_code);                          // 39
    bool EnterExitFixCurrentMode(Single fix_current_value);          // 40
    bool ExitFixCurrentMode();                                       // 40 with 0
    bool PerformMasterReset();                                       // 42
    bool SetPrimaryVariableZero();                                   // 43
    bool WrPrimaryVariableUnits(Byte pvUnitCode);                    // 44
    bool TrimDACZero(Single DACZero);                                // 45
    bool TrimDACGain(Single DACGain);                                // 46
    bool ReadAdditionalTransmitteStatus(Byte aRequestDataByteCount); // 48 with the held bytes
    bool RdAllAdditionalTransmitteStatus();                          // 48 without data
    bool WrPVSensorSerialNumber(Cardinal PvSensorSerialNum);         // 49
    bool RdDynamicVarAssign();                                       // 50
    bool WrDynamicVarAssign();                                       // 51
    bool WrTransmitterVarUnits(Byte VarCode, Byte VarUnits);         // 53
    virtual bool RdTransmitterVarInfo(Byte TransmitterVarCode);      // 54
    bool WrNumberOfResponsePreambles(Byte ResPremNum);               // 59

    // ---------------------------------------------------------------------------------------------------
    // Decoders: true when the answer was taken; each stores nothing when the answer is too short.

    bool Process_RDUNIQUEID();
    bool Process_RDPRIMARYVARIABLE();
    bool Process_RDCURRPERC();
    bool Process_RDCURRANDFOURDVAR();
    bool Process_WRPOLLADDR();
    bool Process_ReadLoopConfiguration();
    bool Process_ReadDynamicVariableClassifications();
    bool Process_ReadDeviceVariablesWithStatus();
    bool Process_RDUNIQUEIDWITHTAG();
    bool Process_RDMESSAGE();
    bool Process_RDTAGDESCDATE();
    bool Process_RDPVSENSORINFO();
    virtual bool Process_RDPVOUTPUTINFO();
    bool Process_RDFINALASSNUM();
    bool Process_WRMESSAGE();
    bool Process_WRTAGDESCDATE();
    bool Process_WRFINALASSNUM();
    bool Process_ReadLongTag();
    bool Process_ReadUniqueIDWithLongTag();
    bool Process_WriteLongTag();
    bool Process_RDTRANSMVARS();
    bool Process_WRDAMPINGVALUE();
    bool Process_WRPVRANGEVALUE();
    bool Process_SETUPPERRANGEVALUE();
    bool Process_SETLOWERRANGEVALUE();
    bool Process_RESETCONFCHFLAG();
    bool Process_EEPROM_CONTROL();
    bool Process_ENTEREXITFIXCURR();
    bool Process_MASTERRESET();
    bool Process_SETPRIMARYVARIABLEZERO();
    bool Process_WRPRIMARYVARUNITS();
    bool Process_TRIMDACZERO();
    bool Process_TRIMDACGAIN();
    bool Process_READADDITIONALTRANSMITTERSTATUS();
    bool Process_WRPVSENSORSERIALNUMBER();
    bool Process_RDDYNAMICVARASSIGN();
    bool Process_WRDYNAMICVARASSIGN();
    bool Process_WRTRANSMITTERVARUNITS();
    virtual bool Process_RDTRANSMITTERVARINFO();
    bool Process_WRNUMBEROFRESPONSEPREMABLES();

    // ---------------------------------------------------------------------------------------------------
    // Command results.

    const THART_RdPVSensorInfo& SensorInfo() const { return FSensorInfo; }
    const THART_RdPVOutputInfo& OutputInfo() const { return FOutputInfo; }
    // The device answered the sensor's (command 14) or the output's (command 15) information: until then the
    // numbers above are no value of the device's.
    bool SensorInfoRead() const { return FSensorInfoRead; }
    bool OutputInfoRead() const { return FOutputInfoRead; }
    // The output's damping is known: read with the output's information, or as a device parameter of its own
    // (a family that keeps it so), which is the same value.
    bool OutputDampingRead() const { return FOutputInfoRead || FOutputDampingRead; }
    // The device answered its final assembly number (command 16, or 19's confirmation).
    bool FinalAssemblyNumberRead() const { return FFinalAssemblyNumberRead; }
    const THART_RdWrPVRangeValue& PVRangeValue() const { return FPVRangeValue; }
    void SetPVRangeValue(const THART_RdWrPVRangeValue& Value) { FPVRangeValue = Value; }
    Single Damping() const { return FDamping; }
    void SetDamping(Single Value) { FDamping = Value; }
    // The last damping write was taken at the nearest value the device can hold (its answer's response code), kept
    // apart from the last answer's codes: a write in remote mode ends with another command.
    bool DampingSetToNearest() const { return FDampingSetToNearest; }
    const THART_RdDynamicVariableClassifications& DynamicVariablesClassification() const
    {
        return FDynamicVariablesClassification;
    }
    void SetDynamicVarAssign(Byte WrByteNumber, int PV_VarCode, int SV_VarCode, int TV_VarCode, int TH_VarCode);
    // The four codes and how many of them are valid.
    THART_RdDynamicVariableAssigments GetDynamicVarAssign(Byte& aByteNum) const;
    THART_RdTransmitterVarInfo GetTransmitterVarInfo() const { return FTransmitterVarInfo; }
    bool DeviceIsWriteProtected() const { return FOutputInfo.WriteProtectCode == 1; }
    Single GetFixedCurrentValue() const { return FFixedCurrentModeOff ? 0.0f : FFixedCurrentModeValue; }
    bool FixedCurrentModeOff() const { return FFixedCurrentModeOff; }
    Byte LoopCurrentMode() const { return FLoopCurrentMode; }
    Byte LastRDWRIndex() const { return FLastRDWRIndex; }

    // The device data of the command 0 answer.
    Byte DevRevisionLevel() const { return FDevRevisionLevel; }
    Byte DevSWRevisionLevel() const { return FDevSWRevisionLevel; }
    Byte DevHWRevLevelOfElectronics() const { return FDevHWRevLevelOfElectronics; }
    Byte DevPhysicalSignalingCode() const { return FDevPhysicalSignalingCode; }
    Byte DevFlags() const { return FDevFlags; }
    Byte DevMinPreamblesNumFromSlave() const { return FDevMinPreamblesNumFromSlave; }
    Byte DevMaxVariablesNum() const { return FDevMaxVariablesNum; }
    Byte DevExtendedFieldDeviceStatus() const { return FDevExtendedFieldDeviceStatus; }
    Byte DevProfileCode() const { return FDevProfileCode; }
    Word DevConfigurationChangedCounter() const { return FDevConfigurationChangedCounter; }

    // Unit symbol of a HART unit code.
    virtual QString GetDim(Byte aUnitCode);
    // Display name of a command number in the language of the user interface; empty for one without.
    virtual QString GetCommandNameStr(Byte command_code);
    QString GetLastTransmittedCommandNameStr() { return GetCommandNameStr(Byte(FCmdTransmitted)); }
    QString GetLastReceivedCommandNameStr() { return GetCommandNameStr(Byte(FCmdReceived)); }

    // ---------------------------------------------------------------------------------------------------
    // Identity.

    TDeviceIdentData* DeviceIdentData() const { return FDeviceIdentificationData; }
    TDevice GetDeviceIDData() const;
    void SetDeviceIDData(const TDevice& aDevice);
    // Takes over another device object's identity and command 0 data; false for none.
    bool CopyUniqueIDDataFromOther(THART_Generic* aOtherHARTDev);

    QString Tag() const;
    void SetTag(const QString& Value);
    QString Descriptor() const;
    void SetDescriptor(const QString& Value);
    TDateTime Date() const;
    void SetDate(TDateTime Value);
    QString Message() const;
    void SetMessage(const QString& Value);
    Cardinal FinalAssemblyNumber() const;
    void SetFinalAssemblyNumber(Cardinal Value);

    // ---------------------------------------------------------------------------------------------------
    // Owned holders.

    THART_GenericMeasBlock* MeasBlock() const { return FMeasBlock; }
    TBaseStatusAndErrorHolder* AdditionalTransmitterStatusAndError() const { return FAdditionalTransmitterStatus; }
    TBaseStatusAndErrorHolder* GetAdditionalTransmitterStatusAndError() const { return FAdditionalTransmitterStatus; }
    TCustomDevSlotItemsHolder* SlotItemsHolder() const { return FDevSlotItemsHolder; }
    TCustomDevSlotItemsHolder* GetSlotItemsHolder() const { return FDevSlotItemsHolder; }
    TDeviceComStatisticDataHolder* DevComStatDataHolder() const { return FDevComStatDataHolder; }

    // ---------------------------------------------------------------------------------------------------
    // Communication counters, each change followed by DoStatisticCounterChanged.

    void IncTxCount();
    void IncRxCount();
    void IncLostRxCount();
    void IncWrongCRCErrorRxCount();
    void AddLostRxCount(Cardinal aValue);
    void AddWrongCRCErrorRxCount(Cardinal aValue);
    void IncDevBusyCount(Cardinal aValue);
    void ClearTxRxCounter();
    void ClearLostRxCountAndWroncCRCErrorRxCount();
    void ClearAllCountersValues();
    Int64 GetTxCount() const;
    Int64 GetRxCount() const;
    Int64 GetLostRxCount() const;
    Int64 GetWrongCRCErrorRxCount() const;
    Int64 GetBusyDevCount() const;
    Int64 TxCount() const { return GetTxCount(); }
    Int64 RxCount() const { return GetRxCount(); }
    Int64 LostRxCount() const { return GetLostRxCount(); }
    Int64 WrongCRCErrorRxCount() const { return GetWrongCRCErrorRxCount(); }
    Int64 BusyDevCount() const { return GetBusyDevCount(); }

    THART_DeviceOnChange OnChange;
    THART_FrameAssembledCompletEvent OnOutgoingFrameAssembled;
    TNotifyEvent OnStatisticCounterChanged;

protected:
    virtual void DoChange();
    virtual void DoOutgoingFrameAssembled();
    virtual void DoStatisticCounterChanged();
    virtual TCustomDevSlotItemsHolder* CreateSlotItemsHolder();
    virtual THART_GenericMeasBlock* AllocMeasBlock();
    // A holder of the HART 5/6 layout below revision 7, of the HART 7 layout from 7 on.
    virtual TBaseStatusAndErrorHolder* AllocAdditionalTransmitterStatusHolder(Integer aHARTRev);
    // Replaces the status holder when its class does not suit the identity's HART revision; the observers
    // registered on the old holder move to the new one.
    void EnsureStatusHolderSuitsRevision();

    // Command data byte k of the last answer (after the response code and the status byte).
    const Byte* InboundData() const { return FInboundFrame.data() + 2; }
    // Runs the decoder of the answer's command; false for a command without one here.
    bool DecodeCommand(Word aCmd, bool& aDecoded);
    // Whether a good answer to the command out names what the request asked for: the parameter, pair, page
    // or item number its data echoes. Asked before any decoder runs, with the answer's data in place; an
    // answer too short to tell is left to its decoder. A driver answers for the commands it builds and asks
    // its parent for the others; true here.
    virtual bool AnswerMatchesRequest() const;
    // Data byte aIndex of the last request built (after its header); false when it has no such byte.
    bool RequestDataByte(int aIndex, Byte& aValue) const;

    // Frame layer.
    TBufferType FOutgoingFrame{};
    int FOutgoingIndex = 0;
    TInboundBufferType FInboundFrame{};
    int FInboundIndex = 0;
    int FInboundDataLength = 0;
    THART_Laddress FLaddress;
    bool FPrimary = true;
    bool FBurstMode = false;
    Byte FPreamableCount = HARTDefaultPreambleCount;
    Byte FDevNeedMinPreamblesNum = 0;
    Word FCmdTransmitted = 0;
    Word FCmdReceived = 0;
    Byte FByteCountReceived = 0;
    bool FLongFrameReceived = false;
    bool FExtendedCommandMode = false;
    THART_FRAMERROR FFerror = hferr_NONE;
    bool FLastFrameCRCError = false;
    TComError FComError = cerr_OK;
    THART_ResponsesCode_ErrorStatus FHART_ErrorStatus;
    QString FHARTErrorStr;
    QString FAnswerWarning;
    bool FDevIDPossibleZero = false;
    bool FOutgoingFrameReady = false;
    bool FOutgoingFrameOverflow = false;
    // The last answer lacked its header or its response bytes: never taken, whatever its length check says.
    bool FFrameTooShort = false;
    // The polling address the last request went to; a short-frame answer must come from it.
    Byte FRequestedShortAddress = 0;
    // Bytes the frame check has passed over before the answer, and where the answer ends among the bytes it
    // was given (0 when it found none).
    int FInboundDropped = 0;
    int FAnswerFrameEnd = 0;
    THART_Laddress FAnswerLaddress;

    // Batches.
    TBatchList FBatchList;
    bool FDisableAbortBatchListProcess = false;
    Byte FReadCmd000Batch_StartIndex = 0;
    Byte FReadCmd000Batch_EndIndex = 0;
    Byte FReadCmd000Batch_AktIndex = 0;
    Byte FReadCmd000Batch_IncValue = 1;
    bool FEnabledReadDevIDInfosAtDetect = true;
    bool FReadCmd000SuccessfullOk = false;
    bool FReadCmd000TagDateRdSuccessfull = false;
    bool FReadCmd000MsgRdSuccessfull = false;

    // Command results.
    THART_RdPVSensorInfo FSensorInfo;
    THART_RdPVOutputInfo FOutputInfo;
    bool FSensorInfoRead = false;
    bool FOutputInfoRead = false;
    bool FOutputDampingRead = false;
    bool FFinalAssemblyNumberRead = false;
    THART_RdWrPVRangeValue FPVRangeValue;
    THART_RdDynamicVariableClassifications FDynamicVariablesClassification;
    THART_RdDynamicVariableAssigments FDynamicVariableAssigments;
    Byte FDynamicVariableAssigmentsByteNum = 0;
    THART_RdTransmitterVarInfo FTransmitterVarInfo;
    Single FDamping = 0;
    bool FDampingSetToNearest = false;
    Single FFixedCurrentModeValue = 0;
    bool FFixedCurrentModeOff = false;
    Byte FRequestedByteCntAtRdDevVarWStatus = 0;
    Byte FRequestedByteCntAtCmd33 = 0;
    Byte FLastRDWRIndex = 0;
    Byte FLoopCurrentMode = 0;
    Byte FDevRevisionLevel = 0;
    Byte FDevSWRevisionLevel = 0;
    Byte FDevHWRevLevelOfElectronics = 0;
    Byte FDevPhysicalSignalingCode = 0;
    Byte FDevFlags = 0;
    Byte FDevMinPreamblesNumFromSlave = 0;
    Byte FDevMaxVariablesNum = 0;
    Byte FDevExtendedFieldDeviceStatus = 0;
    Byte FDevProfileCode = 0;
    Word FDevConfigurationChangedCounter = 0;

    // Device object.
    TComponent* FHARTOwner = nullptr;
    Byte FIndex = 0;
    bool FNextBatchCmdFncFreeze = false;

    THART_GenericMeasBlock* FMeasBlock = nullptr;
    TDeviceIdentData* FDeviceIdentificationData = nullptr;
    TDeviceComStatisticDataHolder* FDevComStatDataHolder = nullptr;
    TBaseStatusAndErrorHolder* FAdditionalTransmitterStatus = nullptr;
    TCustomDevSlotItemsHolder* FDevSlotItemsHolder = nullptr;

private:
    void PutPreamblesBytes();
    // The frame check of Process on one collection of bytes: FFerror, FComError and the response codes.
    void CheckAnswer(const Byte* Buffer, int Count);
    // Drops the first aCount received bytes.
    void DropInbound(int aCount);
    // Finishes a request whose header ends at aHeaderSize (4 short, 8 long).
    bool EndSlaveFrame(int aHeaderSize);
    // Stores the HART revision and replaces the status holder when needed.
    void SetHARTRevision(Integer aHARTRev);
    // Shared by the decoders of commands 12/17, 13/18, 16/19 and 20/22.
    bool DecodeMessage();
    bool DecodeTagDescDate();
    bool DecodeFinalAssemblyNumber();
    bool DecodeLongTag();
    // A request without data, as a long frame to the device.
    bool SendLongCommand(Word aCmd);
    bool BeginLongCommand(Word aCmd);
};
