// The benchmarks' entry. A benchmark that must measure a step in a fresh process starts this program again with
// the step's option first (see EchoDataFileBench.cpp); such a run does that step alone and runs no benchmark.
#include <benchmark/benchmark.h>

#include <cstring>

// EchoDataFileBench.cpp: one load of an echo data file, its figures on standard output.
extern const char* const kEchoDatLoadOnceOption;
int EchoDatLoadOnce(int argc, char** argv);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kEchoDatLoadOnceOption) == 0)
        return EchoDatLoadOnce(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
