/*
 * Keeps recent readings in a ring of slots and judges from them whether a measurement has settled.
 * Storing a reading recomputes the average, the trend and the two direction flags; the checks then
 * compare stored readings with a target and a tolerance. Both halves share the tolerance: a check
 * leaves it in FCelTartomany, and the next stored reading uses it for its direction flags. The
 * check without arguments works on the settings of the last call that had them.
 */
#include "service/ValueListStatistic.h"

TValueListStatisticClass::TValueListStatisticClass(TComponent* AOwner) : FOwner(AOwner)
{
    InitState();
}

// The window sizes, full scale, target and tolerance are kept, so the next reading starts a new
// window under the same settings.
void TValueListStatisticClass::InitState()
{
    FValuesList.clear();
    FValueListWRIndex = 0;
    FValueListRDIndex = 0;
    FTrendAktWSize = 0;
    FTrendRDIndex = 0;
    FAtlag = 0;
    FAktTrendPercentValue = 0;
    FValueGrowUp = false;
    FValueDroppedDown = false;
    FLastValueIndex = 0;
}

void TValueListStatisticClass::SetTrendWindowSize(Integer Value)
{
    // Together with SetListMaxWindowSize this keeps the trend window no longer than the list. From
    // the defaults 4 and 10, a trend of 15 needs the list raised first, a list of 3 the trend
    // lowered first.
    if (Value != FTrendWSize && Value <= FStatisticListMaxSize)
        FTrendWSize = Value;
}

void TValueListStatisticClass::SetListMaxWindowSize(Integer Value)
{
    Value = std::min(Value, MaxListWindowSize);
    if (Value == FStatisticListMaxSize || Value < FTrendWSize)
        return;
    FStatisticListMaxSize = Value;
    // Slots beyond a smaller window are given up, oldest last written first.
    if (Count() > Value) {
        InitState();
    }
}

Single TValueListStatisticClass::ValueAt(Integer Slot) const
{
    return Slot >= 0 && Slot < Count() ? FValuesList[size_t(Slot)].Value() : 0;
}

void TValueListStatisticClass::AddORRefreshValue(Single Value)
{
    // The write index stays 0 while the first slots are added, so with 10 slots the eleventh
    // reading replaces slot 0, the oldest, and the twelfth slot 1.
    if (Count() < FStatisticListMaxSize) {
        FValuesList.push_back({});
        FValuesList.back().SetValue(Value);
        FValueListRDIndex = 0;
        FLastValueIndex = Count() - 1;
    } else {
        FValuesList[size_t(FValueListWRIndex)].SetValue(Value);
        FLastValueIndex = FValueListWRIndex;
        FValueListWRIndex = FValueListWRIndex + 1 >= Count() ? 0 : FValueListWRIndex + 1;
    }

    // The trend over the last readings, as the mean step in percent of full scale.
    FTrendAktWSize = std::min(FTrendAktWSize + 1, FTrendWSize);
    const Integer count = Count();
    const Integer a = FTrendAktWSize;
    if (count < FTrendWSize) {
        FTrendRDIndex = 0;
    } else {
        const Integer w = FValueListWRIndex;
        if (w == count - 1)
            FTrendRDIndex = w - a + 1;
        else if (w == 0)
            FTrendRDIndex = count - a;
        else if (w - a >= 0)
            FTrendRDIndex = w - a + 1;
        else
            FTrendRDIndex = count + w - a;
    }
    FTrendRDIndex = std::clamp(FTrendRDIndex, 0, std::max(count - 1, 0));
    Single sum = 0;
    Integer slot = FTrendRDIndex;
    // A single reading has no step and gives a trend of 0 instead of a division by zero. With full
    // scale 14, the readings 7, 7.7, 8.4 and 9.1 make three steps of 5 percent, mean 5.
    const Integer steps = std::max(a - 1, 0);
    for (Integer i = 0; i < steps; ++i) {
        const Integer next = NextSlot(slot);
        sum += Single((ValueAt(next) - ValueAt(slot)) / FTrendElviMaxValue * 100);
        slot = next;
    }
    FAktTrendPercentValue = steps > 0 ? sum / Single(steps) : 0;

    Single total = 0;
    for (const TOneValueListItem& item : FValuesList)
        total += item.Value();
    FAtlag = total / Single(count);

    const Single latest = ValueAt(FLastValueIndex);
    FValueGrowUp = latest > FAtlag + FCelTartomany;
    FValueDroppedDown = latest < FAtlag - FCelTartomany;
}

bool TValueListStatisticClass::CheckBeallasIsOK()
{
    if (Count() < FFigylendoMinMintaSzam || Count() == 0)
        return false;
    // Not reached with too few readings, so AktHibaSzam then still tells the result of the check
    // before.
    FAktHibaSzam = 0;
    Integer slot = std::min(FValueListWRIndex, Count() - 1);
    for (Integer i = 0; i < FFigylendoMinMintaSzam - 1; ++i) {
        const Single value = ValueAt(slot);
        // The edges belong to the band: with target 10 and tolerance 0.5, both 9.5 and 10.5 pass.
        if (value > FCelErtek + FCelTartomany || value < FCelErtek - FCelTartomany)
            ++FAktHibaSzam;
        // The answer is settled here, so the error count stops at one above the allowed number and
        // is no full total.
        if (FAktHibaSzam > FMegengedettHibaSzam)
            break;
        slot = NextSlot(slot);
    }
    return FAktHibaSzam <= FMegengedettHibaSzam;
}

bool TValueListStatisticClass::CheckBeallasIsOK(Integer aMinMintaSzam, Integer aMegengedettHibaSzam,
                                                Single aCelTartomany, Single aCelErtek)
{
    FCelErtek = aCelErtek;
    FCelTartomany = aCelTartomany;
    FFigylendoMinMintaSzam = aMinMintaSzam;
    FMegengedettHibaSzam = aMegengedettHibaSzam;
    return CheckBeallasIsOK();
}

bool TValueListStatisticClass::CheckBeallasIsOK(Integer aMinMintaSzam, Integer aMegengedettHibaSzam,
                                                Single aCelTartomany, Single aCelErtek, Single aValue)
{
    AddORRefreshValue(aValue);
    return CheckBeallasIsOK(aMinMintaSzam, aMegengedettHibaSzam, aCelTartomany, aCelErtek);
}

bool TValueListStatisticClass::CheckBeallasIsOKSelfAVG(Integer aMinMintaSzam, Integer aMegengedettHibaSzam,
                                                       Single aCelTartomany, Single aValue)
{
    AddORRefreshValue(aValue);
    return CheckBeallasIsOK(aMinMintaSzam, aMegengedettHibaSzam, aCelTartomany, FAtlag);
}

bool TValueListStatisticClass::CheckBeallasIsOK_Szazalek(Integer aMinMintaSzam, Integer aMegengedettHibaSzam,
                                                         Single aSzazalek, Single aCelErtek)
{
    // Target 20 with 5 percent gives a tolerance of 1, a band from 19 to 21.
    return CheckBeallasIsOK(aMinMintaSzam, aMegengedettHibaSzam, aCelErtek / 100 * aSzazalek, aCelErtek);
}
