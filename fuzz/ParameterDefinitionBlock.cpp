// The parameter definition block reader (the built-in lists of the device families): a block it refuses
// leaves the list as it was; a block it takes, written back, reads into a list that is the same.
#include "FuzzSupport.h"
#include "ParameterListFuzz.h"
#include "parameters/ParameterDefinitionBlock.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"

#include <QBuffer>

namespace {

// The built-in lists carry commas; the reader takes full stops as well.
TFormatSettings CommaFormat()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    return fs;
}

int Load(TParameterHolder& holder, const QByteArray& bytes, const TFormatSettings& fs)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return holder.LoadFromStream(&buffer, fs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TFormatSettings fs = CommaFormat();
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    fuzz::FillKnownParameters(holder->Parameters());
    const QStringList before = fuzz::DescribeParameters(holder->Parameters());

    const int applied = Load(*holder, fuzz::Bytes(data, size), fs);
    const QStringList after = fuzz::DescribeParameters(holder->Parameters());
    if (applied == 0) {
        fuzz::Check(after == before, "a refused block leaves the list as it was");
        return 0;
    }
    fuzz::Check(holder->Parameters()->Count() > 0, "a block taken holds parameters");

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    fuzz::Check(holder->SaveToStream(&out, fs) == holder->Parameters()->Count(), "every parameter is written");
    out.close();
    auto again = CreateOwned<TParameterHolder>(nullptr);
    fuzz::Check(Load(*again, written, fs) == holder->Parameters()->Count(), "the written block is read whole");
    fuzz::Check(fuzz::DescribeParameters(again->Parameters()) == after, "the written block reads the same");
    return 0;
}
