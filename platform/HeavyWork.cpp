/*
 * Runs a long computation on a worker thread while the caller takes regular turns, and trims the
 * glibc heap on request.
 */
#include "platform/HeavyWork.h"

#include <chrono>
#include <exception>
#include <future>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void RunWithTurns(const std::function<void()>& Work, const std::function<void()>& Turn, int IntervalMs)
{
    if (!Work)
        return;
    if (!Turn) {
        Work();
        return;
    }
    std::packaged_task<void()> task(Work);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    // The worker is joined on every way out, also when a turn raises.
    struct TJoin
    {
        std::thread& Thread;
        ~TJoin()
        {
            if (Thread.joinable())
                Thread.join();
        }
    } join{worker};
    // A Turn that throws still waits for Work in join's destructor; destroying a joinable thread
    // would end the program.
    while (done.wait_for(std::chrono::milliseconds(IntervalMs)) != std::future_status::ready)
        Turn();
    worker.join();
    done.get();
}

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
