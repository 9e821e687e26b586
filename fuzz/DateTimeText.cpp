// Dates and times read back by the format that wrote them (device-file headers, archives). The input is a
// format, a line end and a text. A text the reader refuses leaves the value untouched; a text it reads,
// written again in that format, reads as the same value.
#include "FuzzSupport.h"
#include "platform/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TFormatSettings invariant = TFormatSettings::Invariant();
    const QString input = QString::fromUtf8(fuzz::Bytes(data, size));
    const qsizetype split = input.indexOf(u'\n');
    const QString format = split < 0 ? input : input.left(split);
    const QString text = split < 0 ? QString() : input.mid(split + 1);

    TDateTime value = -7.5;
    if (!TryStrToDateTimeByFormat(text, format, value, invariant)) {
        fuzz::Check(value == -7.5, "a refused text leaves the value untouched");
        return 0;
    }
    const QString written = FormatDateTime(format, value, invariant);
    TDateTime again = 0;
    fuzz::Check(TryStrToDateTimeByFormat(written, format, again, invariant), "what is written reads back");
    fuzz::Check(FormatDateTime(format, again, invariant) == written, "what is written reads the same");
    return 0;
}
