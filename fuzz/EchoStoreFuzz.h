// Helpers of the echo data file fuzz targets: a comparable picture of an echo store, and the store's loads.
#pragma once

#include "FuzzSupport.h"
#include "echo/EchoInfoStorageHolderComp.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fuzz {

// What the store holds, down to each sample's values: the measured distance, the echo list's rows, every map with
// its samples, the threshold maps' sizes and the info parameters' values. Not what the store tells of its last load
// (the file's version, the problem).
inline QString DescribeEchoStore(TEchoInfoStorageHolder* store)
{
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    QStringList parts{number(store->MDistValue()), store->MDistValueUnitStr(),
                      QString::number(store->ThresholdMap()->Count()),
                      QString::number(store->InterfaceThresholdMap()->Count())};
    const TEchoListItems* list = store->EchoList();
    parts << QString::number(list->Count());
    for (int i = 0; i < list->Count(); ++i) {
        const TEchoListItem* row = list->GetItem(i);
        parts << QStringLiteral("%1/%2/%3").arg(number(row->DistValue()), number(row->AmplValue())).arg(row->AmplADValue());
    }
    for (int i = 0; i < store->EchoMaps()->Count(); ++i) {
        const TEchoMapsItem* member = store->EchoMaps()->GetItem(i);
        const TEchoMapItems* map = member->EchoMap();
        parts << QString::number(member->EItemID()) << member->CaptionName() << map->DistUnitStr()
              << QString::number(map->DistUnitCode()) << map->AmplUnitStr() << QString::number(map->Count());
        for (int s = 0; s < map->Count(); ++s) {
            const TEchoMapItem* sample = map->GetItem(s);
            parts << QStringLiteral("%1/%2/%3/%4/%5/%6")
                         .arg(sample->ADValue())
                         .arg(sample->DistValue(), 0, 'g', 17)
                         .arg(sample->AmplValue(), 0, 'g', 17)
                         .arg(sample->Negativ())
                         .arg(sample->DistValueValid())
                         .arg(sample->DistUnitStr());
        }
    }
    const TEchoMapInfoParamItems* infos = store->EchoInfoParameters();
    parts << QString::number(infos->Count());
    for (int i = 0; i < infos->Count(); ++i) {
        const TEchoMapInfoParamItem* info = infos->GetItem(i);
        parts << QStringLiteral("%1=%2/%3").arg(info->ItemNumberID()).arg(number(info->Value())).arg(info->ValueValid());
    }
    return parts.join(u'|');
}

// The full and the values-only load of aBytes into a store holding something, with or without the checksum
// check, of the whole document and of the file read as it comes. A file refused for its checksum leaves the store
// exactly as it was; a load ends with the refresh flag cleared and the maps' pairs within the store. The load of
// the file read as it comes (its maps' samples straight from the bytes, the rest as a skeleton) gives the store,
// the count, the version and the problem the load of the whole document gives.
inline void CheckEchoDataFileLoads(const QByteArray& bytes, bool check)
{
    for (const bool valuesOnly : {false, true}) {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        store->LFEchoMap()->AddNewItem(Word(7), 1.0, -5.0);
        store->SetMDistValue(2.5);
        const QString before = DescribeEchoStore(store.get());
        const Integer loaded = store->LoadFromBytes(bytes, check, valuesOnly);
        Check(loaded >= 0, "a load gives a count");
        Check(!store->RefreshFlag(), "a load ends with the refresh flag cleared");
        if (loaded == 0)
            Check(DescribeEchoStore(store.get()) == before || !store->LastLoadedCRCIsError(),
                  "a file that fails its checksum changes nothing");
        for (int i = 0; i < store->EchoMaps()->Count(); ++i) {
            const TEchoMapItems* sibling = store->EchoMaps()->GetItem(i)->EchoMap()->SiblingEchoMapItems();
            bool inStore = sibling == nullptr;
            for (int j = 0; j < store->EchoMaps()->Count() && !inStore; ++j)
                inStore = store->EchoMaps()->GetItem(j)->EchoMap() == sibling;
            Check(inStore, "a map's sibling is a map of the same store");
        }

        // The same bytes read as they come.
        TOwnedPtr<TEchoInfoStorageHolder> streamed = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        streamed->LFEchoMap()->AddNewItem(Word(7), 1.0, -5.0);
        streamed->SetMDistValue(2.5);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        Check(streamed->LoadFromStream(&buffer, check, valuesOnly) == loaded
                  && streamed->LastLoadProblem() == store->LastLoadProblem()
                  && streamed->LastLoadedCRCIsError() == store->LastLoadedCRCIsError()
                  && streamed->LastLoadedModuleVersionStr() == store->LastLoadedModuleVersionStr()
                  && DescribeEchoStore(streamed.get()) == DescribeEchoStore(store.get()),
              "a file read as it comes loads as the whole document does");
    }
}

} // namespace fuzz
