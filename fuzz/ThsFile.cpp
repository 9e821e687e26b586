// The threshold settings file reader: with and without the checksum check, in direct mode (what a file load
// does) and into a scratch copy. A file the reader refuses leaves the descriptor exactly as it was; a file it
// takes reports between 1 and 4 sets, and the descriptor keeps three main and four mask points in each set.
#include "FuzzSupport.h"
#include "echo/ThresholdCurveDescriptorSettings.h"

#include <QStringList>

namespace {

QString Describe(const TBaseThresholdCurveDescriptorSettings* d)
{
    QStringList parts{QString::number(d->TxPkAmplitude()), QString::number(d->Gain()),
                      QString::number(d->ThresholdOffsetValue(), 'g', 17), QString::number(d->Valid())};
    for (const TSetType type : {tSType_CActiveSet, tSType_FactDefSet, tSType_CalSet, tSType_UserSet}) {
        const TTHSettingsType* set = d->SettingsSet(type);
        parts << set->CaptionName() << QString::number(set->GainMultipliers2(), 'g', 17);
        for (const TThresholdSettings* s : {set->MainThresholdSettings(), set->MaskThresholdSettings()}) {
            const TThresholdSettingsItems* items = s->ThresholdSettingsItems();
            parts << QString::number(s->MaxADAmplValue()) << QString::number(items->Count());
            for (int i = 0; i < items->Count(); ++i)
                parts << QStringLiteral("%1:%2:%3:%4")
                             .arg(items->GetItem(i)->TSItemID())
                             .arg(items->GetItem(i)->ADCValue())
                             .arg(items->GetItem(i)->DistCoarse())
                             .arg(items->GetItem(i)->Max_ADC_Value());
        }
    }
    return parts.join(u'|');
}

void LoadAndCheck(const QByteArray& bytes, bool check, bool direct)
{
    TOwnedPtr<TThresholdCurveDescriptorSettings> d = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    d->SetTxPkAmplitude(1234);
    d->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(1)->SetADCValue(777);
    const QString before = Describe(d.get());
    const Integer loaded = d->LoadFromBytes(bytes, check, direct);
    fuzz::Check(loaded >= 0 && loaded <= 4, "a load reports at most the four sets");
    if (loaded == 0)
        fuzz::Check(Describe(d.get()) == before, "a file that gives no set leaves the descriptor as it was");
    if (direct) {
        for (const TSetType type : {tSType_CActiveSet, tSType_FactDefSet, tSType_CalSet, tSType_UserSet}) {
            const TTHSettingsType* set = d->SettingsSet(type);
            fuzz::Check(set->MainThresholdSettings()->ThresholdSettingsItems()->Count() == 3
                            && set->MaskThresholdSettings()->ThresholdSettingsItems()->Count() == 4,
                        "direct reading keeps the points of every set");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    for (const bool check : {true, false})
        for (const bool direct : {true, false})
            LoadAndCheck(bytes, check, direct);
    return 0;
}
