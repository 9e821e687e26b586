// A sliding window of the last readings of a calibration measurement: their average, their trend and
// whether they have settled inside a band around a target.
#pragma once

#include "platform/Classes.h"

#include <vector>

class TOneValueListItem
{
public:
    Single Value() const { return FValue; }
    void SetValue(Single Value) { FValue = Value; }

private:
    Single FValue = 0;
};

class TValueListStatisticClass
{
public:
    static constexpr Integer MaxListWindowSize = 20;

    explicit TValueListStatisticClass(TComponent* AOwner = nullptr);

    // Every slot freed, indexes, trend, average and both direction flags back to their start.
    void InitState();

    // Accepted only when it differs and is at most ListMaxWindowSize.
    Integer TrendWindowSize() const { return FTrendWSize; }
    void SetTrendWindowSize(Integer Value);
    // Accepted only when it differs and is at least TrendWindowSize; more than 20 is 20.
    Integer ListMaxWindowSize() const { return FStatisticListMaxSize; }
    void SetListMaxWindowSize(Integer Value);
    // Full scale of the trend percentage.
    Single TrendValueMaximum() const { return FTrendElviMaxValue; }
    void SetTrendValueMaximum(Single Value) { FTrendElviMaxValue = Value; }

    // Stores a reading (appending while slots are missing, then overwriting the oldest) and recomputes the
    // trend, the average and the direction flags.
    void AddORRefreshValue(Single Value);

    // The settling check on the stored readings: false while fewer than the needed count are stored;
    // otherwise the readings from the oldest slot on, one fewer than needed, are counted outside the band,
    // and the check holds while that count stays within the allowed one.
    bool CheckBeallasIsOK();
    bool CheckBeallasIsOK(Integer aMinMintaSzam, Integer aMegengedettHibaSzam, Single aCelTartomany, Single aCelErtek);
    bool CheckBeallasIsOK(Integer aMinMintaSzam, Integer aMegengedettHibaSzam, Single aCelTartomany, Single aCelErtek,
                          Single aValue);
    // Adds the reading and checks against the new average.
    bool CheckBeallasIsOKSelfAVG(Integer aMinMintaSzam, Integer aMegengedettHibaSzam, Single aCelTartomany,
                                 Single aValue);
    // The band's half-width is a percentage of the target.
    bool CheckBeallasIsOK_Szazalek(Integer aMinMintaSzam, Integer aMegengedettHibaSzam, Single aSzazalek,
                                   Single aCelErtek);

    Integer Count() const { return Integer(FValuesList.size()); }
    Single Average() const { return FAtlag; }
    Single GetTrendPercentValue() const { return FAktTrendPercentValue; }
    bool LastValueGrowing() const { return FValueGrowUp; }
    bool LastValueDecreasing() const { return FValueDroppedDown; }
    Integer AktHibaSzam() const { return FAktHibaSzam; }
    // The reading in a slot (0 outside the slots).
    Single ValueAt(Integer Slot) const;

private:
    Integer NextSlot(Integer Slot) const { return Slot + 1 >= Count() ? 0 : Slot + 1; }

    TComponent* FOwner = nullptr;
    Integer FTrendWSize = 4;
    Integer FTrendAktWSize = 0;
    Single FTrendElviMaxValue = 14;
    Integer FTrendRDIndex = 0;
    bool FValueGrowUp = false;
    bool FValueDroppedDown = false;
    Integer FStatisticListMaxSize = 10;
    Integer FValueListWRIndex = 0;
    Integer FValueListRDIndex = 0;
    Integer FLastValueIndex = 0;
    Single FAktTrendPercentValue = 0;
    Single FCelErtek = 0;
    Single FCelTartomany = 0;
    Integer FFigylendoMinMintaSzam = 0;
    Integer FMegengedettHibaSzam = 0;
    Integer FAktHibaSzam = 0;
    Single FAtlag = 0;
    std::vector<TOneValueListItem> FValuesList;
};
