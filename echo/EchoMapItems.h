// One sampled echo map of the echo-measuring transmitters: the received echo signal as a row of samples,
// each with its raw A/D value, its distance and its amplitude, with the map-wide units, the sampling data,
// the measuring window, the refresh flag of a reading and the paired (sibling) map.
#pragma once

#include "echo/EchoMapWindowInfo.h"
#include "echo/EchoPointMap.h"

#include <vector>

// One sample; Negativ is the sign flag the device sets.
class TEchoMapItem : public TEchoMapPointItem
{
public:
    explicit TEchoMapItem(TCollection* Collection) : TEchoMapPointItem(Collection) {}

    bool Negativ() const { return FNegativ; }
    void SetNegativ(bool Value);

    // Into another sample: the point's values and units, Negativ, then the A/D value and base data.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;

private:
    bool FNegativ = false;
};

using TEchoMapItemsItemChangedEvent = TPointMapItemEvent<TEchoMapItem>;
using TEchoMapItemsItemDelEvent = TPointMapItemEvent<TEchoMapItem>;
using TEchoMapItemsRefreshFlagChangedEvent = TPointMapRefreshFlagChangedEvent;

class TEchoMapItemsEventLinks : public TEchoPointMapEventLinks<TEchoMapItem>
{
public:
    using TEchoPointMapEventLinks<TEchoMapItem>::TEchoPointMapEventLinks;
};

enum TEchoMapItemsFGSettings { tEMIF_ByADInc, tEMIF_ByDist, tEMIF_ByAmpl };

extern template class TEchoPointMap<TEchoMapItem, TEchoMapItemsEventLinks>;

class TEchoMapItems : public TEchoPointMap<TEchoMapItem, TEchoMapItemsEventLinks>
{
public:
    explicit TEchoMapItems(TPersistent* AOwner);
    ~TEchoMapItems() override;
    // Lets go of the sibling pairing on both sides, so no map is left referring to a freed one.
    void BeforeDestruction() override;

    // The paired map (not owned). A change is reported as a change of the map. A map that is freed is
    // forgotten by every map that refers to it.
    TEchoMapItems* SiblingEchoMapItems() const { return FSiblingEchoMapItems; }
    void SetSiblingEchoMapItems(TEchoMapItems* Value);

    // Owned; setting copies the given window in. A change of the window is a change of the map.
    TEchoMapWinInfo* EchoMapWinInfo() const { return FEchoMapWinInfo.get(); }
    void SetEchoMapWinInfo(TEchoMapWinInfo* Value);

    TEchoMapItem* AddNewItem(double aDistValue, Byte aDistValueUnitCode, double aAmplValue, Byte aAmplValueUnitCode);
    TEchoMapItem* AddNewItem(double aDistValue, const QString& aDistValueUnitStr, double aAmplValue,
                             const QString& aAmplValueUnitStr);
    TEchoMapItem* AddNewItem(double aDistValue, const QString& aDistValueUnitStr, Byte aDistValueUnitCode,
                             double aAmplValue, const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode,
                             Word aADValue);
    TEchoMapItem* AddNewItem(double aDistValue, double aAmplValue);
    TEchoMapItem* AddNewItem(Word aADValue, double aDistValue, double aAmplValue);
    TEchoMapItem* InsertNewItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr,
                                Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                                Byte aAmplValueUnitCode, Word aADValue);
    TEchoMapItem* InsertNewItem(int aIndex, double aDistValue, double aAmplValue);
    TEchoMapItem* InsertNewItem(int aIndex, Word aADValue, double aDistValue, double aAmplValue);

    // The sample with the smallest (largest) value of the kind; ties keep the earliest; null when empty.
    TEchoMapItem* GetMinItemBy(TEchoMapItemsFGSettings aWhichValue) const { return MinMaxBy(int(aWhichValue), false); }
    TEchoMapItem* GetMaxItemBy(TEchoMapItemsFGSettings aWhichValue) const { return MinMaxBy(int(aWhichValue), true); }

    // From another map, inside one update: the map-wide settings and units, the sampling data, the sibling
    // reference as it stands, the window, and a copy of every sample; Modified is set.
    void Assign(TPersistent* Source) override;

private:
    void Forget(TEchoMapItems* aMap);

    TEchoMapItems* FSiblingEchoMapItems = nullptr;
    // The maps whose sibling is this one.
    std::vector<TEchoMapItems*> FReferrers;
    TOwnedPtr<TEchoMapWinInfo> FEchoMapWinInfo;
};
