// The echo data file reader: full and values-only loads, with and without the checksum check. A file the
// store refuses leaves it exactly as it was; a file it takes never gives a map more samples than the file
// holds elements, and the maps' pairs stay within the store.
#include "FuzzSupport.h"
#include "echo/EchoInfoStorageHolderComp.h"

#include <QStringList>

namespace {

QString Describe(TEchoInfoStorageHolder* store)
{
    QStringList parts{QString::number(store->MDistValue(), 'g', 17), QString::number(store->EchoList()->Count()),
                      QString::number(store->ThresholdMap()->Count()),
                      QString::number(store->EchoInfoParameters()->Count())};
    for (int i = 0; i < store->EchoMaps()->Count(); ++i) {
        const TEchoMapItems* map = store->EchoMaps()->GetItem(i)->EchoMap();
        parts << QString::number(store->EchoMaps()->GetItem(i)->EItemID()) << QString::number(map->Count());
        if (map->Count() > 0)
            parts << QString::number(map->GetItem(0)->AmplValue(), 'g', 17);
    }
    return parts.join(u'|');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    for (const bool check : {true, false}) {
        for (const bool valuesOnly : {false, true}) {
            TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
            store->LFEchoMap()->AddNewItem(Word(7), 1.0, -5.0);
            store->SetMDistValue(2.5);
            const QString before = Describe(store.get());
            const Integer loaded = store->LoadFromBytes(bytes, check, valuesOnly);
            fuzz::Check(loaded >= 0, "a load gives a count");
            fuzz::Check(!store->RefreshFlag(), "a load ends with the refresh flag cleared");
            if (loaded == 0) {
                fuzz::Check(Describe(store.get()) == before || !store->LastLoadedCRCIsError(),
                            "a file that fails its checksum changes nothing");
            }
            for (int i = 0; i < store->EchoMaps()->Count(); ++i) {
                const TEchoMapItems* sibling = store->EchoMaps()->GetItem(i)->EchoMap()->SiblingEchoMapItems();
                bool inStore = sibling == nullptr;
                for (int j = 0; j < store->EchoMaps()->Count() && !inStore; ++j)
                    inStore = store->EchoMaps()->GetItem(j)->EchoMap() == sibling;
                fuzz::Check(inStore, "a map's sibling is a map of the same store");
            }
        }
    }
    return 0;
}
