// Helpers of the parameter-file fuzz targets: a device's list and a loader on it with known content, and
// the checks every load must pass. A file the loader refuses changes neither the device's list nor the
// loaded list; a file it takes changes only parameters it validated, and never to a value that is not
// finite or breaks the parameter's limits.
#pragma once

#include "FuzzSupport.h"
#include "ParameterListFuzz.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "parameters/ParameterSaveAndLoaders.h"

#include <cmath>
#include <initializer_list>

namespace fuzz {

class TParameterFileRig
{
public:
    // The known list with a hidden and a read-only parameter more; the loader writes and reads with the
    // given separators, belongs to device type 12 and refuses files that name another device.
    TParameterFileRig(bool crcOn, QChar decimalSeparator, QChar listSeparator)
    {
        TParameterItems* items = Device->Parameters();
        FillKnownParameters(items);
        TParameterItem* hidden = items->AddUsed();
        hidden->SetParameterNumberID(5);
        hidden->SetParamGroup(pt_Hidden);
        hidden->SetMinValue(-1);
        hidden->SetMinValueCheck(true);
        hidden->SetValueChecked(3);
        TParameterItem* readOnly = items->AddUsed();
        readOnly->SetParameterNumberID(6);
        readOnly->SetReadOnlyParameter(true);
        items->ValuesChangedOK();

        Loader->SetSaveLoadParameterHolder(Device.get());
        TMyLocalSettingsInfo* formats = Loader->LocalSettings();
        formats->SetLocalSettingsMode(LSMode_Manual);
        formats->InitDefaultLocalSettings();
        formats->SetDecimalSeparator(decimalSeparator);
        formats->SetListItemSeparator(listSeparator);
        Loader->DeviceInfo()->SetFactoryID(QelmaroFactoryID);
        Loader->DeviceInfo()->SetTypeID(12);
        Loader->OnLoadedDeviceInfoMismatch = [](TObject*, TDeviceIdentData*, TDeviceIdentData* loaded, bool& go) {
            go = loaded->TypeID() == 0;
        };
        Loader->SaveAndLoadSettings()->SetCRCCheckSumOn(crcOn);
        TParameterItem* kept = Loader->TemporaryParameterHolder()->Parameters()->AddUsed();
        kept->SetParameterNumberID(77);
    }

    // Loads the file and checks the rules above.
    void LoadAndCheck(const QString& path)
    {
        const TParameterItems* device = Device->Parameters();
        const QStringList deviceBefore = Describe(device);
        const QStringList loadedBefore = Describe(Loader->TemporaryParameterHolder()->Parameters());
        std::vector<Cardinal> bits;
        std::vector<QString> texts;
        std::vector<TParamValueType> types;
        for (int i = 0; i < device->Count(); ++i) {
            bits.push_back(device->GetItem(i)->ValueBits());
            texts.push_back(device->GetItem(i)->ValueInStr());
            types.push_back(device->GetItem(i)->ValueType());
        }

        const Integer applied = Loader->LoadFromFile(path);
        const Integer code = Loader->LastErrorCodeATLoad();
        Check(applied >= 0, "a load applies a number of parameters");
        // A file of more or fewer entries than it announces is damaged and refused as any other.
        if (!IsOneOf(code, {SLE_NoError, SLE_RecordNumberMissing})) {
            Check(applied == 0, "a refused file applies nothing");
            Check(Describe(device) == deviceBefore, "a refused file leaves the device's list as it was");
            Check(Describe(Loader->TemporaryParameterHolder()->Parameters()) == loadedBefore,
                  "a refused file leaves the loaded list as it was");
            return;
        }
        Integer validated = 0;
        for (int i = 0; i < device->Count(); ++i) {
            const TParameterItem* p = device->GetItem(i);
            Check(p->ValueType() == types[i], "a load keeps the type of the device's parameter");
            if (p->StatusIndex() == pstValidated) {
                Check(p->Checked(), "a validated parameter is checked");
                ++validated;
            } else {
                Check(p->ValueBits() == bits[i] && p->ValueInStr() == texts[i],
                      "only validated parameters change");
            }
            if (p->ValueType() == t_pvalue_single || p->ValueType() == t_pvalue_integer) {
                const Single v = p->Value();
                Check(std::isfinite(v) || p->ValueBits() == bits[i], "no value that is not finite is applied");
                Check(!p->MaxValueCheck() || !(v > p->MaxValue()) || p->ValueBits() == bits[i],
                      "no value above the maximum is applied");
                Check(!p->MinValueCheck() || !(v < p->MinValue()) || p->ValueBits() == bits[i],
                      "no value below the minimum is applied");
            }
        }
        // A file may name one parameter twice: each copy counts, the last one stays.
        Check(validated <= applied && (validated > 0) == (applied > 0), "the result counts the parameters applied");
    }

    TOwnedPtr<TParameterHolder> Device = CreateOwned<TParameterHolder>(nullptr);
    TOwnedPtr<TParameterSaveAndLoader> Loader = CreateOwned<TParameterSaveAndLoader>(nullptr);

private:
    static bool IsOneOf(Integer code, std::initializer_list<Integer> codes)
    {
        for (Integer c : codes)
            if (c == code)
                return true;
        return false;
    }

    static QStringList Describe(const TParameterItems* list)
    {
        QStringList rows = DescribeParameters(list);
        for (int i = 0; i < list->Count(); ++i)
            rows[i] += QStringLiteral("|%1|%2|%3")
                           .arg(list->GetItem(i)->Checked())
                           .arg(list->GetItem(i)->StatusIndex())
                           .arg(list->GetItem(i)->Status());
        return rows;
    }
};

// Every file name the target loads its input under, each with a rig of its own.
struct TParameterFileCase
{
    const char* Name;
    bool CRCOn;
    QChar DecimalSeparator;
    QChar ListSeparator;
};

inline void LoadUnderEveryName(const std::uint8_t* data, std::size_t size,
                               std::initializer_list<TParameterFileCase> cases)
{
    for (const TParameterFileCase& c : cases) {
        TParameterFileRig rig(c.CRCOn, c.DecimalSeparator, c.ListSeparator);
        rig.LoadAndCheck(WriteScratchFile(QString::fromLatin1(c.Name), data, size));
    }
}

} // namespace fuzz
