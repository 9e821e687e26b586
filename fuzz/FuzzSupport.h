// Helpers shared by the fuzz targets.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <functional>

namespace fuzz {

// The input as bytes, copied so that a reader that keeps it cannot read past the fuzzer's buffer.
inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder of this process's own for targets whose reader takes a file name; emptied at exit.
QString ScratchDir();

// Writes the input to a file in the scratch folder and returns its path.
QString WriteScratchFile(const QString& name, const std::uint8_t* data, std::size_t size);

// Work for the end of a replay of stored inputs, run before the process ends, newest first. A target's
// application object ends here, while the libraries it uses still stand: left to the process's end, the
// font library's configuration (freed only when the application ends) would count as a leak. The fuzzer
// itself ends the process without this.
void AtReplayEnd(std::function<void()> work);
void RunReplayEnd();

// A broken refuse-and-change-nothing rule is a finding like a crash: the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

} // namespace fuzz
