// The measurement block of the maker's devices: the generic block plus what the maker's own measurement
// commands deliver (the maker error and status words, level, level in percent, distance, two totalisers in
// two forms, the relay state), and the texts of the measurement mode and the relay.
#pragma once

#include "drivers/HARTQelErrStat.h"
#include "hart/HARTTypes.h"

class THART_QelGenericMeasBlock : public THART_GenericMeasBlock
{
public:
    // The maker's values beside the generic ones (IsRead): the error and status words, the level, its
    // percentage, the distance and the two totalisers.
    enum TQelMeasValue : int {
        mvES = mvFamilyFirst,
        mvLEV,
        mvLEVPercent,
        mvDIST,
        mvTOT1,
        mvTOT2,
        mvQelFamilyFirst = mvFamilyFirst + 16
    };

    // PVValid and PVUserValidNotNAN: the device reports the PV valid and the PV read was a number.
    bool PV_Valid() const { return GetPV_Valid(); }
    bool GetPV_Valid() const { return FPVValid && FPVUserValidNotNAN; }
    bool PV_UserValidNotNAN() const { return FPVUserValidNotNAN; }
    const THART_ERRSTAT& es() const { return Fes; }
    const THART_ERRSTAT& Getes() const { return Fes; }

    Single LEV() const { return FLEV; }
    Single GetLEV() const { return FLEV; }
    const QString& LEVunit() const { return FLEVUnit; }
    const QString& GetLEVunit() const { return FLEVUnit; }
    Byte LEVUnitCode() const { return FLEVUnitCode; }
    Single LEVpercent() const { return FLEVPercent; }
    Single GetLEVpercent() const { return FLEVPercent; }
    const QString& LEVpercentUnit() const { return FLEVPercentUnit; }
    const QString& GetLEVpercentUnit() const { return FLEVPercentUnit; }
    Single GetDist() const { return FDIST; }
    const QString& GetDistUnit() const { return FDISTUnit; }
    Byte GetDistUnitCode() const { return FDISTUnitCode; }
    double TOT1() const { return FTOT1; }
    double GetTOT1() const { return FTOT1; }
    double TOT2() const { return FTOT2; }
    double GetTOT2() const { return FTOT2; }
    const QString& TOTunit() const { return FTOTUnit; }
    const QString& GetTOTunit() const { return FTOTUnit; }
    Byte TOTUnitCode() const { return FTOTUnitCode; }
    std::uint64_t TOT1UInt64() const { return FTOT1UInt64; }
    std::uint64_t GetTOT1UInt64() const { return FTOT1UInt64; }
    std::uint64_t TOT2UInt64() const { return FTOT2UInt64; }
    std::uint64_t GetTOT2UInt64() const { return FTOT2UInt64; }
    const QString& TOTUInt64unit() const { return FTOTUInt64Unit; }
    const QString& GetTOTUInt64unit() const { return FTOTUInt64Unit; }
    Byte TOTUInt64UnitCode() const { return FTOTUInt64UnitCode; }
    bool EnabledSetLevValueToSVValue() const { return FEnabledSetLevValueToSVValue; }

    // The low three bits of the status word: 0 distance, 1 level, 2 level %, 3 volume, 4 volume %, 5 flow,
    // 6 mass.
    Byte ModeState() const { return GetModeState(); }
    Byte GetModeState() const { return Byte(Fes.status & 0x07); }
    bool RelayState() const { return GetRelayState(); }
    QString RelayStateInStr() const { return GetRelayStateInStr(); }
    bool RelayPresent() const { return GetRelayPresent(); }

    // Clears the maker's values and then the generic ones.
    void InitValues() override;

    // Every setter stores a differing value (a NaN always differs) and signals one change.
    void SetES(const THART_ERRSTAT& new_value);
    void SetPV(Single new_value) override;
    void SetPVValidStateNonNAN(bool aValue) override;
    // With EnabledSetLevValueToSVValue the level also stands as the secondary variable.
    void SetLEV(Single new_value);
    void SetLEVUnit(const QString& new_unit);
    virtual void SetLEVUnitCode(Byte new_unit_code);
    void SetLEVUnitANDUnitCode(const QString& new_unit, Byte new_unit_code);
    void SetLEVPercent(Single new_value);
    void SetLEVPercentUnit(const QString& new_unit);
    void SetDIST(Single new_value);
    void SetDISTUnit(const QString& new_unit);
    virtual void SetDISTUnitCode(Byte new_unit_code);
    void SetDISTUnitANDUnitCode(const QString& new_unit, Byte new_unit_code);
    void SetTOT1(double new_value);
    void SetTOT2(double new_value);
    void SetTOTUnit(const QString& new_unit);
    virtual void SetTOTUnitCode(Byte new_unit_code);
    void SetTOTUnitANDUnitCode(const QString& new_unit, Byte new_unit_code);
    // With aCopyValueToNormalTOT the totaliser also takes the value as an unsigned number.
    void SetTOT1UInt64(std::uint64_t aValue, bool aCopyValueToNormalTOT);
    void SetTOT2UInt64(std::uint64_t aValue, bool aCopyValueToNormalTOT);
    virtual void SetTOTUInt64UnitCode(Byte new_unit_code);
    void SetTOTUInt64UnitANDUnitCode(const QString& aUnit, Byte aUnitCode, bool aCopyToNormalTOT);
    void SetEnabledSetLevValueToSVValue(bool Value);
    void SetRelayPresentState(bool aPresent);

protected:
    QString GetModeStateInStr() const override;
    TSourceText GetModeStateSourceText() const override;
    QString GetShortModeStateInStr() const override;
    // "Error: %d, Status: %d" with the two words.
    QString GetStatusStateInStr() const override;
    QString GetShortStatusStateInStr() const override;
    // False when bit 0 of the error word is set.
    virtual bool CalcPVValid() const;
    // Bit 7 of the status word.
    virtual bool GetRelayState() const;
    virtual QString GetRelayStateInStr() const;
    virtual bool GetRelayPresent() const { return FRelayPresent; }

    void StoreDouble(double& aField, double aValue);

    bool FPVValid = false;
    bool FPVUserValidNotNAN = true;
    THART_ERRSTAT Fes;
    Single FLEV = 0;
    QString FLEVUnit;
    Byte FLEVUnitCode = 0;
    Single FLEVPercent = 0;
    QString FLEVPercentUnit = QStringLiteral("%");
    Single FDIST = 0;
    QString FDISTUnit;
    Byte FDISTUnitCode = 0;
    double FTOT1 = 0;
    double FTOT2 = 0;
    QString FTOTUnit;
    Byte FTOTUnitCode = 0;
    std::uint64_t FTOT1UInt64 = 0;
    std::uint64_t FTOT2UInt64 = 0;
    QString FTOTUInt64Unit;
    Byte FTOTUInt64UnitCode = 0;
    bool FRelayPresent = false;
    bool FEnabledSetLevValueToSVValue = true;
};

// One row of an error-word text table: the long and the short text of a bit (null for none), and the lowest
// set bit of a word (-1 for 0). The family blocks describe their error words with them.
struct TQelErrorBitTexts
{
    const char* LongText;
    const char* ShortText;
};
int QelLowestSetBit(Word aWord);
// The long form of a table's text for the word (not for 0), in the translation context given.
QString QelErrorWordLongText(const TQelErrorBitTexts (&aTable)[16], Word aWord, const char* aContext);
QString QelErrorWordShortText(const TQelErrorBitTexts (&aTable)[16], Word aWord, const char* aContext);
