// The second parameter model's definition block ("Parameter_Settings_Data_Block"), offered to a holder that
// already has items. A refused block leaves them as they were; a block taken, written and read again, gives
// the same block.
#include "FuzzSupport.h"
#include "parameters/ParameterHolderV3.h"

namespace {

// The block without its creation stamp, which every write renews.
QByteArray Stable(QByteArray block)
{
    const qsizetype start = block.indexOf("<Creation");
    const qsizetype end = block.indexOf("/>", start);
    return start < 0 || end < 0 ? block : block.remove(start, end + 2 - start);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    auto* known = static_cast<TFloatParamItem*>(holder->Parameters()->Add(0, ptype_Float, 1, pst_NotSegmented));
    known->SetValue(1.5);
    if (holder->SetParametersData(fuzz::Bytes(data, size)) == 0) {
        // A result of 0 is also a whole block without items, which leaves none.
        TParameterItemsPHV3* items = holder->Parameters();
        const bool unchanged =
            items->Count() == 1 && items->GetItemFloatType(0) && items->GetItemFloatType(0)->Value() == 1.5;
        fuzz::Check(unchanged || items->Count() == 0, "a refused block leaves the items");
        return 0;
    }
    holder->BeginLoading();
    holder->EndLoading();
    const QByteArray written = holder->ParametersData();
    auto again = CreateOwned<TParameterHolderV3>(nullptr);
    fuzz::Check(again->SetParametersData(written) == holder->Parameters()->Count(), "the written block is read");
    fuzz::Check(Stable(again->ParametersData()) == Stable(written), "the written block reads the same");
    return 0;
}
