// The value readers of the second model's holder: the older value file (root "Parameter_Settings_File",
// numbers in the file's own format) and the value snapshot text ("PHSMainRoot"), each offered the input.
// A refused input leaves the holder's definition and values as they were; an accepted one is written and
// read again to the same values.
#include "FuzzSupport.h"
#include "parameters/ParameterHolderV3.h"

#include <QBuffer>

namespace {

constexpr Integer kTypeID = 38716;
const QString kTypeName = QStringLiteral("Y320");

// A float, a two-segment, an integer, a byte and a text parameter.
TOwnedPtr<TParameterHolderV3> NewHolder()
{
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    TParameterItemsPHV3* items = holder->Parameters();
    static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 1, pst_NotSegmented))->SetValue(1.5);
    items->AddNewParameters(2, ptype_Segmented, ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentB))
        ->SetValue(31);
    static_cast<TIntegerParamItem*>(items->Add(4, ptype_Integer, 7, pst_NotSegmented))->SetValue(-4);
    static_cast<TByteParamItem*>(items->Add(5, ptype_Byte, 8, pst_NotSegmented))->SetValue(200);
    static_cast<TStringParamItem*>(items->Add(6, ptype_String, 3, pst_NotSegmented))->SetValue(QStringLiteral("T"));
    return holder;
}

// The whole definition without its creation stamp, which every write renews.
QByteArray State(TParameterHolderV3* aHolder)
{
    QByteArray block = aHolder->ParametersData();
    const qsizetype start = block.indexOf("<Creation");
    const qsizetype end = block.indexOf("/>", start);
    return start < 0 || end < 0 ? block : block.remove(start, end + 2 - start);
}

int LoadOld(TParameterHolderV3* aHolder, QByteArray aBytes)
{
    QBuffer buffer(&aBytes);
    buffer.open(QIODevice::ReadOnly);
    return aHolder->LoadFromStreamOld(&buffer, kTypeID, kTypeName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);

    auto holder = NewHolder();
    const QByteArray before = State(holder.get());
    if (LoadOld(holder.get(), bytes) < 0) {
        fuzz::Check(State(holder.get()) == before, "a refused value file leaves the holder as it was");
    } else {
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::ReadWrite);
        holder->SaveToStreamOld(&buffer, kTypeID, kTypeName);
        auto again = NewHolder();
        fuzz::Check(LoadOld(again.get(), written) == holder->Parameters()->RealParameterItems()->Count(),
                    "a written value file is read whole");
        fuzz::Check(holder->GetParameterValuesInXmlStr() == again->GetParameterValuesInXmlStr(),
                    "a written value file reads the same values");
    }

    for (const bool skip : {false, true}) {
        auto target = NewHolder();
        const QByteArray start = State(target.get());
        if (target->LoadParameterValuesFromXmlStr(QString::fromUtf8(bytes), skip) == 0) {
            fuzz::Check(State(target.get()) == start, "a refused snapshot leaves the holder as it was");
        } else {
            const QString snapshot = target->GetParameterValuesInXmlStr();
            auto again = NewHolder();
            fuzz::Check(again->LoadParameterValuesFromXmlStr(snapshot) == 1, "a written snapshot is read");
            fuzz::Check(again->GetParameterValuesInXmlStr() == snapshot, "a written snapshot reads the same");
        }
    }
    return 0;
}
