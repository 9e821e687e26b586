// THART_Generic: builders and decoders of the universal and common-practice commands.
//
// The decoders check the number of command data bytes the answer holds (the bytes after the response code
// and the status byte), so that a field is read only when the answer carries it, whatever frame it came in.
#include "hart/HARTGeneric.h"

#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// A text cut or padded to a field: packed-ASCII fields are padded with spaces, long tags with zero
// characters.
QString FitText(const QString& aText, int aLength, QChar aPad)
{
    return aText.left(aLength).leftJustified(aLength, aPad);
}

void PutPacked(THART_Generic& aDevice, const TPackedASCII& aPacked)
{
    aDevice.PutNByte(reinterpret_cast<const Byte*>(aPacked.Bytes.constData()), int(aPacked.Bytes.size()));
}

QString WithoutTrailing(QString aText, QChar aChar)
{
    int end = aText.size();
    while (end > 0 && aText.at(end - 1) == aChar)
        --end;
    aText.truncate(end);
    return aText;
}

QString UnpackField(const Byte* aData, int aCount)
{
    return WithoutTrailing(PackedASCIIToStr(aData, aCount), QLatin1Char(' '));
}

// The date of commands 13 and 18; 1 January 1900 for bytes that make no valid date.
TDateTime DecodeHARTDate(Byte aDay, Byte aMonth, Byte aYear)
{
    TDateTime date = 0;
    if (!TryEncodeDate(Word(aYear + 1900), aMonth, aDay, date))
        date = EncodeDate(1900, 1, 1);
    return date;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Builders

bool THART_Generic::BeginLongCommand(Word aCmd)
{
    if (!LAddressIsValid())
        return false;
    BeginLongSlaveFrame(FLaddress, aCmd);
    return true;
}

bool THART_Generic::SendLongCommand(Word aCmd)
{
    return BeginLongCommand(aCmd) && EndLongSlaveFrame();
}

bool THART_Generic::RdUniqueID(Byte Saddress)
{
    FLaddress.Clear();
    FReadCmd000SuccessfullOk = false;
    FReadCmd000TagDateRdSuccessfull = false;
    FReadCmd000MsgRdSuccessfull = false;
    BeginShortSlaveFrame(Saddress, 0);
    return EndShortSlaveFrame();
}

bool THART_Generic::ReadUniqueIDWithLongAddress()
{
    if (!LAddressIsValid())
        return false;
    FReadCmd000SuccessfullOk = false;
    return SendLongCommand(0);
}

bool THART_Generic::RdPrimaryVariable()
{
    return SendLongCommand(1);
}

bool THART_Generic::RdCurrentPercentOfRange()
{
    return SendLongCommand(2);
}

bool THART_Generic::RdCurrAndFourDVar()
{
    return SendLongCommand(3);
}

bool THART_Generic::WrPollAddr()
{
    if (!BeginLongCommand(6))
        return false;
    const Byte address = FDeviceIdentificationData->ShortAddress();
    Put8bit(address);
    if (IsHARTRev7OrLater()) {
        FLoopCurrentMode = address == 0 ? 1 : 0;
        Put8bit(FLoopCurrentMode);
    }
    return EndLongSlaveFrame();
}

bool THART_Generic::ReadLoopConfiguration()
{
    return SendLongCommand(7);
}

bool THART_Generic::ReadDynamicVariableClassifications()
{
    return SendLongCommand(8);
}

bool THART_Generic::ReadDeviceVariablesWithStatus(Byte aRequestByteCount, Byte aSlot_0_DevVariableCode,
                                                  Byte aSlot_1_DevVariableCode, Byte aSlot_2_DevVariableCode,
                                                  Byte aSlot_3_DevVariableCode, Byte aSlot_4_DevVariableCode,
                                                  Byte aSlot_5_DevVariableCode, Byte aSlot_6_DevVariableCode,
                                                  Byte aSlot_7_DevVariableCode)
{
    if (aRequestByteCount == 0 || aRequestByteCount > 8 || !BeginLongCommand(9))
        return false;
    FRequestedByteCntAtRdDevVarWStatus = aRequestByteCount;
    const Byte codes[8] = {aSlot_0_DevVariableCode, aSlot_1_DevVariableCode, aSlot_2_DevVariableCode,
                           aSlot_3_DevVariableCode, aSlot_4_DevVariableCode, aSlot_5_DevVariableCode,
                           aSlot_6_DevVariableCode, aSlot_7_DevVariableCode};
    PutNByte(codes, aRequestByteCount);
    return EndLongSlaveFrame();
}

bool THART_Generic::RdUniqueIDWithTAG(const QString& tag_str)
{
    // A tag with a character packed ASCII cannot hold names no device: nothing is built.
    const TPackedASCII packed = StrToPackedASCII(FitText(tag_str, 8, QLatin1Char(' ')));
    if (tag_str.isEmpty() || !packed.Ok())
        return false;
    FLaddress.Clear();
    BeginShortSlaveFrame(FDeviceIdentificationData->ShortAddress(), 11);
    PutPacked(*this, packed);
    return EndShortSlaveFrame();
}

bool THART_Generic::RdMessage()
{
    return SendLongCommand(12);
}

bool THART_Generic::RdTagDescDate()
{
    return SendLongCommand(13);
}

bool THART_Generic::RdPVSensorInfo()
{
    return SendLongCommand(14);
}

bool THART_Generic::RdPVOutputInfo()
{
    return SendLongCommand(15);
}

bool THART_Generic::RdFinallAssNum()
{
    return SendLongCommand(16);
}

bool THART_Generic::WrMessage()
{
    // A message with a character packed ASCII cannot hold is not written as some other text.
    const TPackedASCII packed = StrToPackedASCII(FitText(FDeviceIdentificationData->Messages(), 32, QLatin1Char(' ')));
    if (!packed.Ok() || !BeginLongCommand(17))
        return false;
    PutPacked(*this, packed);
    return EndLongSlaveFrame();
}

bool THART_Generic::WrTagDescDate()
{
    // A tag or descriptor with a character packed ASCII cannot hold is not written as some other text.
    const TPackedASCII tag = StrToPackedASCII(FitText(FDeviceIdentificationData->Tag(), 8, QLatin1Char(' ')));
    const TPackedASCII descriptor =
        StrToPackedASCII(FitText(FDeviceIdentificationData->Descriptor(), 16, QLatin1Char(' ')));
    if (!tag.Ok() || !descriptor.Ok() || !BeginLongCommand(18))
        return false;
    PutPacked(*this, tag);
    PutPacked(*this, descriptor);
    Byte day = 0, month = 0, year = 0;
    const TDateTime date = FDeviceIdentificationData->Date();
    if (std::isfinite(date)) {
        Word y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        // The year goes out as an offset from 1900 in one byte.
        if (y >= 1900 && y <= 1900 + 255) {
            day = Byte(d);
            month = Byte(m);
            year = Byte(y - 1900);
        }
    }
    Put8bit(day);
    Put8bit(month);
    Put8bit(year);
    return EndLongSlaveFrame();
}

bool THART_Generic::WrFinallAssNum()
{
    if (!BeginLongCommand(19))
        return false;
    Put24bit(FDeviceIdentificationData->FinalAssemblyNumber());
    return EndLongSlaveFrame();
}

bool THART_Generic::ReadLongTag()
{
    return SendLongCommand(20);
}

bool THART_Generic::ReadUniqueIDWithLongTag(const QString& aLongTag)
{
    if (aLongTag.isEmpty())
        return false;
    BeginShortSlaveFrame(FDeviceIdentificationData->ShortAddress(), 21);
    const QByteArray bytes = FitText(aLongTag, 32, QChar(0)).toLatin1();
    PutNByte(reinterpret_cast<const Byte*>(bytes.constData()), int(bytes.size()));
    return EndShortSlaveFrame();
}

bool THART_Generic::WriteLongTag()
{
    if (!BeginLongCommand(22))
        return false;
    const QByteArray bytes = FitText(FDeviceIdentificationData->LongTag(), 32, QChar(0)).toLatin1();
    PutNByte(reinterpret_cast<const Byte*>(bytes.constData()), int(bytes.size()));
    return EndLongSlaveFrame();
}

bool THART_Generic::RDTransVars(Byte SlotByteNumber, Byte Slot1byte, Byte Slot2byte, Byte Slot3byte, Byte Slot4byte)
{
    if (SlotByteNumber == 0 || !BeginLongCommand(33))
        return false;
    FRequestedByteCntAtCmd33 = SlotByteNumber;
    const Byte codes[4] = {Slot1byte, Slot2byte, Slot3byte, Slot4byte};
    PutNByte(codes, std::min<int>(SlotByteNumber, 4));
    return EndLongSlaveFrame();
}

bool THART_Generic::WrDampingvalue()
{
    if (!BeginLongCommand(34))
        return false;
    FDampingSetToNearest = false;
    PutFloat(FDamping);
    return EndLongSlaveFrame();
}

bool THART_Generic::WrPVRangeValue()
{
    if (!BeginLongCommand(35))
        return false;
    Put8bit(FPVRangeValue.RangeUnitCode);
    PutFloat(FPVRangeValue.Upper);
    PutFloat(FPVRangeValue.Lower);
    return EndLongSlaveFrame();
}

bool THART_Generic::SetupUpperRangeValue()
{
    return SendLongCommand(36);
}

bool THART_Generic::SetupLowerRangeValue()
{
    return SendLongCommand(37);
}

bool THART_Generic::ResetConfigChangedFlag(Word aConfigChangeCounter)
{
    if (!BeginLongCommand(38))
        return false;
    if (IsHARTRev7OrLater())
        Put16bit(aConfigChangeCounter);
    return EndLongSlaveFrame();
}

bool THART_Generic::EEPROM_Control(Byte control_code)
{
    if (!BeginLongCommand(39))
        return false;
    Put8bit(control_code);
    return EndLongSlaveFrame();
}

bool THART_Generic::EnterExitFixCurrentMode(Single fix_current_value)
{
    if (!BeginLongCommand(40))
        return false;
    FFixedCurrentModeValue = fix_current_value;
    PutFloat(fix_current_value);
    return EndLongSlaveFrame();
}

bool THART_Generic::ExitFixCurrentMode()
{
    return EnterExitFixCurrentMode(0.0f);
}

bool THART_Generic::PerformMasterReset()
{
    return SendLongCommand(42);
}

bool THART_Generic::SetPrimaryVariableZero()
{
    return SendLongCommand(43);
}

bool THART_Generic::WrPrimaryVariableUnits(Byte pvUnitCode)
{
    if (!BeginLongCommand(44))
        return false;
    Put8bit(pvUnitCode);
    return EndLongSlaveFrame();
}

bool THART_Generic::TrimDACZero(Single DACZero)
{
    if (!BeginLongCommand(45))
        return false;
    PutFloat(DACZero);
    return EndLongSlaveFrame();
}

bool THART_Generic::TrimDACGain(Single DACGain)
{
    if (!BeginLongCommand(46))
        return false;
    PutFloat(DACGain);
    return EndLongSlaveFrame();
}

bool THART_Generic::ReadAdditionalTransmitteStatus(Byte aRequestDataByteCount)
{
    if (!BeginLongCommand(48))
        return false;
    for (int i = 0; i < aRequestDataByteCount; ++i)
        Put8bit(FAdditionalTransmitterStatus->GetByteValue(Byte(i)));
    return EndLongSlaveFrame();
}

bool THART_Generic::RdAllAdditionalTransmitteStatus()
{
    return SendLongCommand(48);
}

bool THART_Generic::WrPVSensorSerialNumber(Cardinal PvSensorSerialNum)
{
    if (!BeginLongCommand(49))
        return false;
    Put24bit(PvSensorSerialNum);
    return EndLongSlaveFrame();
}

bool THART_Generic::RdDynamicVarAssign()
{
    return SendLongCommand(50);
}

bool THART_Generic::WrDynamicVarAssign()
{
    if (FDynamicVariableAssigmentsByteNum == 0 || !BeginLongCommand(51))
        return false;
    const Byte codes[4] = {FDynamicVariableAssigments.PV_VarCode, FDynamicVariableAssigments.SV_VarCode,
                           FDynamicVariableAssigments.TV_VarCode, FDynamicVariableAssigments.TH_VarCode};
    PutNByte(codes, std::min<int>(FDynamicVariableAssigmentsByteNum, 4));
    return EndLongSlaveFrame();
}

bool THART_Generic::WrTransmitterVarUnits(Byte VarCode, Byte VarUnits)
{
    if (!BeginLongCommand(53))
        return false;
    FLastRDWRIndex = VarCode;
    Put8bit(VarCode);
    Put8bit(VarUnits);
    return EndLongSlaveFrame();
}

bool THART_Generic::RdTransmitterVarInfo(Byte TransmitterVarCode)
{
    if (!BeginLongCommand(54))
        return false;
    Put8bit(TransmitterVarCode);
    return EndLongSlaveFrame();
}

bool THART_Generic::WrNumberOfResponsePreambles(Byte ResPremNum)
{
    if (!BeginLongCommand(59))
        return false;
    Put8bit(ResPremNum);
    return EndLongSlaveFrame();
}

void THART_Generic::SetDynamicVarAssign(Byte WrByteNumber, int PV_VarCode, int SV_VarCode, int TV_VarCode,
                                        int TH_VarCode)
{
    FDynamicVariableAssigments = {};
    FDynamicVariableAssigmentsByteNum = 0;
    if (PV_VarCode < 0 || WrByteNumber == 0)
        return;
    FDynamicVariableAssigments.PV_VarCode = Byte(PV_VarCode);
    FDynamicVariableAssigmentsByteNum = 1;
    const auto take = [this](int aCode, Byte& aField, Byte aCount) {
        if (aCode > 0) {
            aField = Byte(aCode);
            FDynamicVariableAssigmentsByteNum = aCount;
        }
    };
    take(SV_VarCode, FDynamicVariableAssigments.SV_VarCode, 2);
    take(TV_VarCode, FDynamicVariableAssigments.TV_VarCode, 3);
    take(TH_VarCode, FDynamicVariableAssigments.TH_VarCode, 4);
}

THART_RdDynamicVariableAssigments THART_Generic::GetDynamicVarAssign(Byte& aByteNum) const
{
    aByteNum = FDynamicVariableAssigmentsByteNum;
    return FDynamicVariableAssigments;
}

// ---------------------------------------------------------------------------------------------------------
// Decoders

bool THART_Generic::DecodeCommand(Word aCmd, bool& aDecoded)
{
    switch (aCmd) {
    case 0: aDecoded = Process_RDUNIQUEID(); break;
    case 1: aDecoded = Process_RDPRIMARYVARIABLE(); break;
    case 2: aDecoded = Process_RDCURRPERC(); break;
    case 3: aDecoded = Process_RDCURRANDFOURDVAR(); break;
    case 6: aDecoded = Process_WRPOLLADDR(); break;
    case 7: aDecoded = Process_ReadLoopConfiguration(); break;
    case 8: aDecoded = Process_ReadDynamicVariableClassifications(); break;
    case 9: aDecoded = Process_ReadDeviceVariablesWithStatus(); break;
    case 11: aDecoded = Process_RDUNIQUEIDWITHTAG(); break;
    case 12: aDecoded = Process_RDMESSAGE(); break;
    case 13: aDecoded = Process_RDTAGDESCDATE(); break;
    case 14: aDecoded = Process_RDPVSENSORINFO(); break;
    case 15: aDecoded = Process_RDPVOUTPUTINFO(); break;
    case 16: aDecoded = Process_RDFINALASSNUM(); break;
    case 17: aDecoded = Process_WRMESSAGE(); break;
    case 18: aDecoded = Process_WRTAGDESCDATE(); break;
    case 19: aDecoded = Process_WRFINALASSNUM(); break;
    case 20: aDecoded = Process_ReadLongTag(); break;
    case 21: aDecoded = Process_ReadUniqueIDWithLongTag(); break;
    case 22: aDecoded = Process_WriteLongTag(); break;
    case 33: aDecoded = Process_RDTRANSMVARS(); break;
    case 34: aDecoded = Process_WRDAMPINGVALUE(); break;
    case 35: aDecoded = Process_WRPVRANGEVALUE(); break;
    case 36: aDecoded = Process_SETUPPERRANGEVALUE(); break;
    case 37: aDecoded = Process_SETLOWERRANGEVALUE(); break;
    case 38: aDecoded = Process_RESETCONFCHFLAG(); break;
    case 39: aDecoded = Process_EEPROM_CONTROL(); break;
    case 40: aDecoded = Process_ENTEREXITFIXCURR(); break;
    case 42: aDecoded = Process_MASTERRESET(); break;
    case 43: aDecoded = Process_SETPRIMARYVARIABLEZERO(); break;
    case 44: aDecoded = Process_WRPRIMARYVARUNITS(); break;
    case 45: aDecoded = Process_TRIMDACZERO(); break;
    case 46: aDecoded = Process_TRIMDACGAIN(); break;
    case 48: aDecoded = Process_READADDITIONALTRANSMITTERSTATUS(); break;
    case 49: aDecoded = Process_WRPVSENSORSERIALNUMBER(); break;
    case 50: aDecoded = Process_RDDYNAMICVARASSIGN(); break;
    case 51: aDecoded = Process_WRDYNAMICVARASSIGN(); break;
    case 53: aDecoded = Process_WRTRANSMITTERVARUNITS(); break;
    case 54: aDecoded = Process_RDTRANSMITTERVARINFO(); break;
    case 59: aDecoded = Process_WRNUMBEROFRESPONSEPREMABLES(); break;
    default: return false;
    }
    return true;
}

bool THART_Generic::Process_RDUNIQUEID()
{
    const int n = FInboundDataLength;
    if (n < 12)
        return false;
    const Byte* d = InboundData();
    TDeviceIdentData* ident = FDeviceIdentificationData;
    const Byte revision = d[4];
    SetHARTRevision(revision);
    // The identity refuses addresses above 15 while it holds a revision below 6, so the request may not
    // have stored the address it went to; with the revision known the device keeps the address it
    // answered at.
    ident->SetShortAddress(FRequestedShortAddress);

    FDevNeedMinPreamblesNum = d[3];
    FDevRevisionLevel = d[5];
    FDevSWRevisionLevel = d[6];
    FDevHWRevLevelOfElectronics = Byte(d[7] >> 3);
    FDevPhysicalSignalingCode = Byte(d[7] & 0x07);
    FDevFlags = d[8];
    const Cardinal devID = GetU24(d + 9);
    Word factoryID = 0;
    Word typeID = 0;
    Word privateLabel = 0;
    // Bytes 12-16 came with HART 6, bytes 17-21 with HART 7; each is read only when the answer holds it.
    if (revision >= 6) {
        FDevMinPreamblesNumFromSlave = n > 12 ? d[12] : 0;
        FDevMaxVariablesNum = n > 13 ? d[13] : 0;
        FDevConfigurationChangedCounter = n > 15 ? GetU16(d + 14) : 0;
        FDevExtendedFieldDeviceStatus = n > 16 ? d[16] : 0;
    } else {
        FDevMinPreamblesNumFromSlave = 0;
        FDevMaxVariablesNum = 0;
        FDevConfigurationChangedCounter = 0;
        FDevExtendedFieldDeviceStatus = 0;
    }
    if (revision >= 7) {
        typeID = GetU16(d + 1);
        factoryID = n > 18 ? GetU16(d + 17) : 0;
        privateLabel = n > 20 ? GetU16(d + 19) : 0;
        FDevProfileCode = n > 21 ? d[21] : 0;
    } else {
        factoryID = d[1];
        typeID = d[2];
        FDevProfileCode = 0;
    }
    // Bytes 1 and 2 open the long address in both layouts: manufacturer and type below HART 7, the
    // expanded type from 7 on.
    FLaddress.LAddressBytes[0] = d[1];
    FLaddress.LAddressBytes[1] = d[2];
    FLaddress.SetDeviceID(devID);
    ident->SetTypeID(typeID);
    ident->SetDevID(devID);
    ident->SetFactoryID(factoryID);
    ident->SetPrivateLabelDistributorCode(privateLabel);
    ident->SetFactoryName(GetLabelingFactoryStrByID(factoryID, typeID));
    ident->SetTypeName(GetLabelingDevTypeStrByID(typeID, factoryID));
    FReadCmd000SuccessfullOk = true;
    DoChange();
    return true;
}

bool THART_Generic::Process_RDPRIMARYVARIABLE()
{
    if (FInboundDataLength < 5)
        return false;
    const Byte* d = InboundData();
    FMeasBlock->BeginUpdate();
    FMeasBlock->SetValidState(true);
    FMeasBlock->SetPV(SwapFloat(d + 1));
    FMeasBlock->SetPVValidStateNonNAN(!IsNaNSwapFloat(d + 1));
    FMeasBlock->SetPVUnitANDUnitCode(GetDim(d[0]), d[0]);
    FMeasBlock->EndUpdate();
    DoChange();
    return true;
}

bool THART_Generic::Process_RDCURRPERC()
{
    if (FInboundDataLength < 8)
        return false;
    const Byte* d = InboundData();
    FMeasBlock->BeginUpdate();
    FMeasBlock->SetValidState(true);
    FMeasBlock->SetCurrent(SwapFloat(d));
    FMeasBlock->SetPercent(SwapFloat(d + 4));
    FMeasBlock->EndUpdate();
    DoChange();
    return true;
}

bool THART_Generic::Process_RDCURRANDFOURDVAR()
{
    const int n = FInboundDataLength;
    if (n < 9)
        return false;
    const Byte* d = InboundData();
    // A variable the answer does not carry reads 0 without unit.
    const auto unitAt = [&](int aMinLength, int aOffset) { return n >= aMinLength ? d[aOffset] : Byte(0); };
    const auto valueAt = [&](int aMinLength, int aOffset) { return n >= aMinLength ? SwapFloat(d + aOffset) : 0.0f; };
    const auto unitText = [&](int aMinLength, Byte aCode) { return n >= aMinLength ? GetDim(aCode) : QString(); };

    FMeasBlock->BeginUpdate();
    FMeasBlock->SetValidState(true);
    FMeasBlock->SetCurrent(SwapFloat(d));
    FMeasBlock->SetPV(SwapFloat(d + 5));
    FMeasBlock->SetPVValidStateNonNAN(!IsNaNSwapFloat(d + 5));
    FMeasBlock->SetPVUnitANDUnitCode(GetDim(d[4]), d[4]);
    const Byte sv = unitAt(14, 9), tv = unitAt(19, 14), qv = unitAt(24, 19);
    FMeasBlock->SetSV(valueAt(14, 10));
    FMeasBlock->SetSVUnitANDUnitCode(unitText(14, sv), sv);
    FMeasBlock->SetTV(valueAt(19, 15));
    FMeasBlock->SetTVUnitANDUnitCode(unitText(19, tv), tv);
    FMeasBlock->SetQV(valueAt(24, 20));
    FMeasBlock->SetQVUnitANDUnitCode(unitText(24, qv), qv);
    FMeasBlock->EndUpdate();
    DoChange();
    return true;
}

bool THART_Generic::Process_WRPOLLADDR()
{
    const bool hart7 = IsHARTRev7OrLater();
    if (FInboundDataLength < (hart7 ? 2 : 1))
        return false;
    const Byte* d = InboundData();
    FDeviceIdentificationData->SetShortAddress(d[0]);
    if (hart7)
        FLoopCurrentMode = d[1];
    else
        FLoopCurrentMode = FDeviceIdentificationData->ShortAddress() == 0 ? 1 : 0;
    DoChange();
    return true;
}

bool THART_Generic::Process_ReadLoopConfiguration()
{
    if (FInboundDataLength < 2)
        return false;
    const Byte* d = InboundData();
    FDeviceIdentificationData->SetShortAddress(d[0]);
    FLoopCurrentMode = d[1];
    DoChange();
    return true;
}

bool THART_Generic::Process_ReadDynamicVariableClassifications()
{
    if (FInboundDataLength < 4)
        return false;
    const Byte* d = InboundData();
    FDynamicVariablesClassification = {d[0], d[1], d[2], d[3]};
    FMeasBlock->BeginUpdate();
    FMeasBlock->SetPVClass(d[0]);
    FMeasBlock->SetSVClass(d[1]);
    FMeasBlock->SetTVClass(d[2]);
    FMeasBlock->SetQVClass(d[3]);
    FMeasBlock->EndUpdate();
    DoChange();
    return true;
}

bool THART_Generic::Process_ReadDeviceVariablesWithStatus()
{
    const int slotCount = FRequestedByteCntAtRdDevVarWStatus;
    if (slotCount == 0 || FInboundDataLength < slotCount * 8 + 5)
        return false;
    const Byte* d = InboundData();
    const Cardinal timeStamp = GetU32(d + 1 + 8 * slotCount);
    TDevSlotItems* items = FDevSlotItemsHolder->SlotItems();
    items->BeginUpdate();
    items->SetItemsSize(slotCount);
    FDevSlotItemsHolder->SetExtendedDeviceStatus(d[0]);
    for (int i = 0; i < slotCount; ++i) {
        TDevSlotItem* slot = items->GetItem(i);
        if (!slot)
            continue;
        const Byte* s = d + 1 + 8 * i;
        slot->BeginUpdate();
        slot->SetEnabled(true);
        slot->SetVariableCode(s[0]);
        slot->SetVariableClass(s[1]);
        slot->SetVariableUnitStr(GetDim(s[2]));
        slot->SetVariableUnitCode(s[2]);
        slot->SetVariableValue(SwapFloat(s + 3));
        slot->SetVariableStatus(s[7]);
        slot->SetTimeStamp(timeStamp);
        slot->EndUpdate();
    }
    items->EndUpdate();
    DoChange();
    return true;
}

bool THART_Generic::Process_RDUNIQUEIDWITHTAG()
{
    return Process_RDUNIQUEID();
}

bool THART_Generic::DecodeMessage()
{
    if (FInboundDataLength < 24)
        return false;
    FDeviceIdentificationData->SetMessages(UnpackField(InboundData(), 24));
    DoChange();
    if (FReadCmd000SuccessfullOk)
        FReadCmd000MsgRdSuccessfull = true;
    return true;
}

bool THART_Generic::Process_RDMESSAGE()
{
    return DecodeMessage();
}

bool THART_Generic::Process_WRMESSAGE()
{
    return DecodeMessage();
}

bool THART_Generic::DecodeTagDescDate()
{
    if (FInboundDataLength < 21)
        return false;
    const Byte* d = InboundData();
    FDeviceIdentificationData->SetTag(UnpackField(d, 6));
    FDeviceIdentificationData->SetDescriptor(UnpackField(d + 6, 12));
    FDeviceIdentificationData->SetDate(DecodeHARTDate(d[18], d[19], d[20]));
    DoChange();
    if (FReadCmd000SuccessfullOk)
        FReadCmd000TagDateRdSuccessfull = true;
    return true;
}

bool THART_Generic::Process_RDTAGDESCDATE()
{
    return DecodeTagDescDate();
}

bool THART_Generic::Process_WRTAGDESCDATE()
{
    return DecodeTagDescDate();
}

bool THART_Generic::Process_RDPVSENSORINFO()
{
    if (FInboundDataLength < 16)
        return false;
    const Byte* d = InboundData();
    FSensorInfo.SerNum = GetU24(d);
    FSensorInfo.UnitLimitSpan = GetDim(d[3]);
    FSensorInfo.UpperSensorLimit = SwapFloat(d + 4);
    FSensorInfo.LowerSensorLimit = SwapFloat(d + 8);
    FSensorInfo.Minimumspan = SwapFloat(d + 12);
    FSensorInfoRead = true;
    DoChange();
    return true;
}

bool THART_Generic::Process_RDPVOUTPUTINFO()
{
    const int n = FInboundDataLength;
    if (n < 17)
        return false;
    const Byte* d = InboundData();
    FOutputInfo.AlarmSelectCode = d[0];
    FOutputInfo.TransferFuntionCode = d[1];
    FOutputInfo.PVrangeUnitCode = d[2];
    FOutputInfo.PVrangeUnit = GetDim(d[2]);
    FOutputInfo.UpperRangeValue = SwapFloat(d + 3);
    FOutputInfo.LowerRangeValue = SwapFloat(d + 7);
    FOutputInfo.Damping = SwapFloat(d + 11);
    FOutputInfo.WriteProtectCode = d[15];
    FOutputInfo.PrivateLabelCode = d[16];
    FOutputInfo.PVAnalogChannelFlags = IsHARTRev7OrLater() && n > 17 ? d[17] : 0;
    FDamping = FOutputInfo.Damping;
    FOutputInfoRead = true;
    DoChange();
    return true;
}

bool THART_Generic::DecodeFinalAssemblyNumber()
{
    if (FInboundDataLength < 3)
        return false;
    FDeviceIdentificationData->SetFinalAssemblyNumber(GetU24(InboundData()));
    FFinalAssemblyNumberRead = true;
    DoChange();
    return true;
}

bool THART_Generic::Process_RDFINALASSNUM()
{
    return DecodeFinalAssemblyNumber();
}

bool THART_Generic::Process_WRFINALASSNUM()
{
    return DecodeFinalAssemblyNumber();
}

bool THART_Generic::DecodeLongTag()
{
    if (FInboundDataLength < 32)
        return false;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(InboundData()), 32);
    FDeviceIdentificationData->SetLongTag(WithoutTrailing(text, QChar(0)));
    DoChange();
    return true;
}

bool THART_Generic::Process_ReadLongTag()
{
    return DecodeLongTag();
}

bool THART_Generic::Process_WriteLongTag()
{
    return DecodeLongTag();
}

bool THART_Generic::Process_ReadUniqueIDWithLongTag()
{
    return Process_RDUNIQUEID();
}

bool THART_Generic::Process_RDTRANSMVARS()
{
    const int n = FInboundDataLength;
    if (n < 6)
        return false;
    const Byte* d = InboundData();
    TDevSlotItems* items = FDevSlotItemsHolder->SlotItems();
    items->BeginUpdate();
    items->SetItemsSize(FRequestedByteCntAtCmd33);
    for (int i = 0; i < items->Count(); ++i)
        if (TDevSlotItem* slot = items->GetItem(i))
            slot->SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        // Slot i is carried from 6 * (i + 1) data bytes on.
        if (n < 6 * (i + 1))
            break;
        TDevSlotItem* slot = items->GetItem(i);
        if (!slot)
            break;
        const Byte* s = d + 6 * i;
        slot->BeginUpdate();
        slot->SetEnabled(true);
        slot->SetVariableCode(s[0]);
        slot->SetVariableClass(0);
        slot->SetVariableUnitStr(GetDim(s[1]));
        slot->SetVariableUnitCode(s[1]);
        slot->SetVariableValue(SwapFloat(s + 2));
        slot->SetVariableStatus(0);
        slot->SetTimeStamp(0);
        slot->EndUpdate();
    }
    items->EndUpdate();
    DoChange();
    return true;
}

bool THART_Generic::Process_WRDAMPINGVALUE()
{
    if (FInboundDataLength < 4)
        return false;
    FDamping = SwapFloat(InboundData());
    FDampingSetToNearest = FInboundFrame[0] == 8;
    // The answer carries the damping the device holds now: the output info tells the same.
    FOutputInfo.Damping = FDamping;
    DoChange();
    return true;
}

bool THART_Generic::Process_WRPVRANGEVALUE()
{
    if (FInboundDataLength < 9)
        return false;
    const Byte* d = InboundData();
    FPVRangeValue.RangeUnitCode = d[0];
    FPVRangeValue.Upper = SwapFloat(d + 1);
    FPVRangeValue.Lower = SwapFloat(d + 5);
    // The answer carries the range the device holds now, in its unit: the output info tells the same.
    FOutputInfo.PVrangeUnitCode = FPVRangeValue.RangeUnitCode;
    FOutputInfo.PVrangeUnit = GetDim(FPVRangeValue.RangeUnitCode);
    FOutputInfo.UpperRangeValue = FPVRangeValue.Upper;
    FOutputInfo.LowerRangeValue = FPVRangeValue.Lower;
    DoChange();
    return true;
}

bool THART_Generic::Process_SETUPPERRANGEVALUE()
{
    DoChange();
    return true;
}

bool THART_Generic::Process_SETLOWERRANGEVALUE()
{
    DoChange();
    return true;
}

bool THART_Generic::Process_RESETCONFCHFLAG()
{
    if (IsHARTRev7OrLater()) {
        if (FInboundDataLength < 2)
            return false;
        FDevConfigurationChangedCounter = GetU16(InboundData());
    }
    DoChange();
    return true;
}

bool THART_Generic::Process_EEPROM_CONTROL()
{
    if (FInboundDataLength < 1)
        return false;
    DoChange();
    return true;
}

bool THART_Generic::Process_ENTEREXITFIXCURR()
{
    if (FInboundDataLength < 4)
        return false;
    // A NaN echo reads as 0 and so also ends the fixed current.
    const Single echo = SwapFloat(InboundData());
    FFixedCurrentModeOff = FFixedCurrentModeValue == 0.0f || echo == 0.0f;
    FFixedCurrentModeValue = echo;
    DoChange();
    return true;
}

bool THART_Generic::Process_MASTERRESET()
{
    DoChange();
    return true;
}

bool THART_Generic::Process_SETPRIMARYVARIABLEZERO()
{
    DoChange();
    return true;
}

bool THART_Generic::Process_WRPRIMARYVARUNITS()
{
    if (FInboundDataLength < 1)
        return false;
    DoChange();
    return true;
}

bool THART_Generic::Process_TRIMDACZERO()
{
    if (FInboundDataLength < 4)
        return false;
    DoChange();
    return true;
}

bool THART_Generic::Process_TRIMDACGAIN()
{
    if (FInboundDataLength < 4)
        return false;
    DoChange();
    return true;
}

bool THART_Generic::Process_READADDITIONALTRANSMITTERSTATUS()
{
    const Byte* d = InboundData();
    const int count = std::min(FInboundDataLength, 25);
    TBaseStatusAndErrorHolder* holder = FAdditionalTransmitterStatus;
    holder->BeginUpdate();
    holder->InitValues();
    for (int i = 0; i < count; ++i)
        holder->SetValueAndIncUsedByteNum(Byte(i), d[i]);
    holder->SetUsedOn(true);
    holder->EndUpdate();
    DoChange();
    return true;
}

bool THART_Generic::Process_WRPVSENSORSERIALNUMBER()
{
    if (FInboundDataLength < 3)
        return false;
    DoChange();
    return true;
}

bool THART_Generic::Process_RDDYNAMICVARASSIGN()
{
    const int n = FInboundDataLength;
    if (n < 1)
        return false;
    const Byte* d = InboundData();
    FDynamicVariableAssigments = {};
    FDynamicVariableAssigments.PV_VarCode = d[0];
    FDynamicVariableAssigmentsByteNum = 1;
    Byte* rest[3] = {&FDynamicVariableAssigments.SV_VarCode, &FDynamicVariableAssigments.TV_VarCode,
                     &FDynamicVariableAssigments.TH_VarCode};
    for (int i = 0; i < 3 && n > i + 1; ++i) {
        *rest[i] = d[i + 1];
        ++FDynamicVariableAssigmentsByteNum;
    }
    DoChange();
    return true;
}

bool THART_Generic::Process_WRDYNAMICVARASSIGN()
{
    return Process_RDDYNAMICVARASSIGN();
}

bool THART_Generic::Process_WRTRANSMITTERVARUNITS()
{
    if (FInboundDataLength < 2)
        return false;
    DoChange();
    return true;
}

bool THART_Generic::Process_RDTRANSMITTERVARINFO()
{
    const int n = FInboundDataLength;
    if (n < 21)
        return false;
    const Byte* d = InboundData();
    THART_RdTransmitterVarInfo& info = FTransmitterVarInfo;
    info.TransVarCode = d[0];
    info.TransSerNum = GetU24(d + 1);
    info.TransVarLimitUnits = d[4];
    info.TransVarUpperLimit = SwapFloat(d + 5);
    info.TransVarLowerLimit = SwapFloat(d + 9);
    info.TransVarDampingVal = SwapFloat(d + 13);
    info.TransVarMinSpanVal = SwapFloat(d + 17);
    // The HART 7 fields, when the answer holds them.
    const bool hart7 = IsHARTRev7OrLater();
    info.DeviceVariableClassificationCode = hart7 && n > 21 ? d[21] : 0;
    info.DeviceVariableFamilyCode = hart7 && n > 22 ? d[22] : 0;
    info.DeviceVariableAcquisitionPeriod = hart7 && n > 26 ? GetU32(d + 23) : 0;
    info.DeviceVariableProperties = hart7 && n > 27 ? d[27] : 0;
    DoChange();
    return true;
}

bool THART_Generic::Process_WRNUMBEROFRESPONSEPREMABLES()
{
    if (FInboundDataLength < 1)
        return false;
    DoChange();
    return true;
}
