/*
 * Converts serial-line settings to numbers and text, and decides which backend a caller gets. The
 * two baud conversions search one shared table in opposite directions. Creation goes through a
 * single factory slot: SetSerialBackendFactory swaps its content, and CreateSerialBackend calls it
 * or, when it is empty, builds a TQtSerialBackend.
 */
#include "platform/SerialBackend.h"

#include "platform/QtSerialBackend.h"

#include <array>
#include <utility>

namespace {

struct TBaudName
{
    TBaudRate Rate;
    Integer Value;
};

// brCustom has no row, which is why it converts to 0. A rate added to TBaudRate needs a row here
// too, or it would also convert to 0.
constexpr std::array<TBaudName, 23> BaudNames = {{
    {br110, 110},         {br300, 300},         {br600, 600},         {br1200, 1200},     {br2400, 2400},
    {br4800, 4800},       {br9600, 9600},       {br14400, 14400},     {br19200, 19200},   {br38400, 38400},
    {br56000, 56000},     {br57600, 57600},     {br115200, 115200},   {br128000, 128000}, {br230400, 230400},
    {br256000, 256000},   {br460800, 460800},   {br500000, 500000},   {br921600, 921600}, {br1000000, 1000000},
    {br1500000, 1500000}, {br2000000, 2000000}, {br3000000, 3000000},
}};

TSerialBackendFactory& InstalledFactory()
{
    // Constructed at the first call, so a factory can be installed even while other static objects
    // are being initialized.
    static TSerialBackendFactory factory;
    return factory;
}

} // namespace

Integer BaudRateToInt(TBaudRate Value)
{
    for (const TBaudName& name : BaudNames)
        if (name.Rate == Value)
            return name.Value;
    return 0;
}

TBaudRate IntToBaudRate(Integer Value)
{
    for (const TBaudName& name : BaudNames)
        if (name.Value == Value)
            return name.Rate;
    return brCustom;
}

QString ComExceptionMessage(TComExceptionKind Kind)
{
    switch (Kind) {
    case ceOpenFailed: return QStringLiteral("Could not open the port");
    case ceWriteFailed: return QStringLiteral("Writing to the port failed");
    case ceReadFailed: return QStringLiteral("Reading from the port failed");
    case cePurgeFailed: return QStringLiteral("Clearing the port's buffers failed");
    case ceSetStateFailed: return QStringLiteral("Could not apply the line settings");
    }
    return QString();
}

QString TSerialLineSettings::ToString() const
{
    // Indexed by enumerator value, so both arrays must keep the order of TParityBits and
    // TStopBits. For 9600, dbSeven (2, so 5 + 2 = 7), prEven and sbTwo the text is "9600 7E2".
    static const char parity[] = {'N', 'O', 'E', 'M', 'S'};
    static const char* const stop[] = {"1", "1.5", "2"};
    QString text = QStringLiteral("%1 %2%3%4")
                       .arg(BaudRate)
                       .arg(5 + static_cast<int>(DataBits))
                       .arg(QLatin1Char(parity[Parity]))
                       .arg(QLatin1String(stop[StopBits]));
    if (Flow == sfHardware)
        text += QStringLiteral(" rts/cts");
    else if (Flow == sfSoftware)
        text += QStringLiteral(" xon/xoff");
    if (RtsToggle)
        text += QStringLiteral(" rts-toggle");
    return text;
}

TSerialBackendFactory SetSerialBackendFactory(TSerialBackendFactory Factory)
{
    // Returning the old factory lets a caller put it back later, as TScopedSerialBackendFactory
    // does in its destructor.
    return std::exchange(InstalledFactory(), std::move(Factory));
}

std::unique_ptr<TSerialBackend> CreateSerialBackend()
{
    if (const TSerialBackendFactory& factory = InstalledFactory())
        return factory();
    return std::make_unique<TQtSerialBackend>();
}
