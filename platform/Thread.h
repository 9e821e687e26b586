// A thread object: a descendant puts its work into Execute(), which runs on a thread of its own, and hands
// work that must run on the user-interface thread to Synchronize().
//
// Synchronize never deadlocks against the user-interface thread waiting for the thread: while the
// user-interface thread waits in WaitFor (also when it frees the thread), it serves the calls that threads
// have queued, so a thread blocked in Synchronize gets its answer and can see that it was told to end.
#pragma once

#include "platform/Classes.h"

#include <atomic>
#include <exception>

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TThreadRunner;

// Made with Create<T>(CreateSuspended): a thread that is not created suspended starts once the object is
// whole. Freed with Free(), which tells a running thread to terminate and waits for its end while the object
// still stands (a plain delete would let Execute run on a half-destroyed object). A thread that was never
// started is not started to be freed.
class TThread : public TObject
{
public:
    explicit TThread(bool CreateSuspended);
    ~TThread() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // Starts a thread that was created suspended; raises EThread when it was started before.
    void Start();
    // Starts a thread that was created suspended; does nothing once it was started.
    void Resume();
    // Not started yet.
    bool Suspended() const { return !FStarted.load(); }

    // Asks Execute to end; Execute polls Terminated().
    void Terminate() { FTerminated.store(true); }
    bool Terminated() const { return FTerminated.load(); }
    // Execute has returned.
    bool Finished() const { return FFinished.load(); }

    // Waits until Execute has returned and gives its return value; returns at once for a thread that was
    // never started. On the user-interface thread it serves queued Synchronize calls while it waits.
    // Raises EThread when called by the thread itself, or from inside one of the thread's own synchronised
    // calls (the thread waits for that call to return, so the wait could never end).
    int WaitFor();

    // Mapped onto the platform's thread priorities; may be set before the start.
    TThreadPriority Priority() const { return FPriority.load(); }
    void SetPriority(TThreadPriority Value);

    // What escaped Execute, read once the thread has finished; null when nothing did.
    std::exception_ptr FatalException() const { return FFatalException; }
    int ReturnValue() const { return FReturnValue; }

    // Terminates the thread and frees the object on the user-interface thread once Execute has returned,
    // without waiting: for the one case where waiting cannot work, freeing a thread's owner from inside one
    // of the thread's synchronised calls. Frees at once when the thread is not running.
    void FreeWhenFinished();

    // One of this thread's synchronised calls runs on the user-interface thread right now (on that thread
    // this means: further down the caller's own stack).
    bool InSynchronizedCall() const { return FSyncCallsRunning.load() > 0; }

    // Runs Method on the user-interface thread and waits for it to return; an exception it raises is raised
    // again in the calling thread. On the user-interface thread (or without an application object) Method
    // runs directly. The static form may be called from any thread; AThread names the waiting thread when the
    // caller is not running a TThread's Execute (it may be null).
    void Synchronize(std::function<void()> Method) { Synchronize(this, std::move(Method)); }
    static void Synchronize(TThread* AThread, std::function<void()> Method);
    // The TThread whose Execute runs on the calling thread, or null.
    static TThread* CurrentThread();

    // Serves the queued synchronised calls; returns whether there were any. Does nothing off the
    // user-interface thread. The event loop calls it by itself; waits that do not turn the loop may call it.
    static bool CheckSynchronize();
    // A synchronised call is queued and not yet served.
    static bool SynchronizePending();
    // The caller runs on the user-interface thread (true when there is no application object).
    static bool IsMainThread();

protected:
    virtual void Execute() = 0;
    void SetReturnValue(int Value) { FReturnValue = Value; }

private:
    friend class TThreadRunner;
    void Run();
    bool IsCurrentThread() const;

    TThreadRunner* FRunner = nullptr;
    bool FCreateSuspended;
    std::atomic<bool> FStarted{false};
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FFinished{false};
    std::atomic<TThreadPriority> FPriority{tpNormal};
    std::atomic<int> FSyncCallsRunning{0};
    bool FFreeWhenFinished = false; // guarded by the synchronisation lock
    std::exception_ptr FFatalException;
    int FReturnValue = 0;
};
