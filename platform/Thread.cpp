#include "platform/Thread.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

class TThreadRunner final : public QThread
{
public:
    explicit TThreadRunner(TThread* Owner) : FOwner(Owner) {}

protected:
    void run() override { FOwner->Run(); }

private:
    TThread* FOwner;
};

namespace {

// One call waiting for the user-interface thread. It lives on the stack of the thread that waits for it.
struct TSyncRequest
{
    std::function<void()> Method;
    TThread* Thread = nullptr;
    std::exception_ptr Error;
    bool Done = false;
};

// One lock and one condition for all threads: it guards the queue, the done flags of the requests and the
// end of every thread, so a user-interface thread waiting for a thread wakes up both when that thread ends
// and when some thread queues a call it has to serve.
struct TSyncState
{
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<TSyncRequest*> Queue;
};

TSyncState& Sync()
{
    static TSyncState state;
    return state;
}

thread_local TThread* GCurrentThread = nullptr;

QThread::Priority ToQtPriority(TThreadPriority Value)
{
    switch (Value) {
    case tpIdle: return QThread::IdlePriority;
    case tpLowest: return QThread::LowestPriority;
    case tpLower: return QThread::LowPriority;
    case tpNormal: return QThread::NormalPriority;
    case tpHigher: return QThread::HighPriority;
    case tpHighest: return QThread::HighestPriority;
    case tpTimeCritical: return QThread::TimeCriticalPriority;
    }
    return QThread::NormalPriority;
}

} // namespace

TThread::TThread(bool CreateSuspended) : FRunner(new TThreadRunner(this)), FCreateSuspended(CreateSuspended) {}

TThread::~TThread()
{
    // Normally BeforeDestruction has waited already and this returns at once. A wait that cannot work
    // (from the thread itself) raises here and ends the program, which beats a thread running on in a
    // freed object.
    if (FStarted.load()) {
        Terminate();
        WaitFor();
    }
    delete FRunner;
}

void TThread::AfterConstruction()
{
    TObject::AfterConstruction();
    if (!FCreateSuspended)
        Start();
}

void TThread::BeforeDestruction()
{
    if (FStarted.load()) {
        Terminate();
        WaitFor();
    }
    TObject::BeforeDestruction();
}

void TThread::Start()
{
    if (FStarted.exchange(true))
        throw EThread(QStringLiteral("Cannot start a thread that was started before"));
    FRunner->start(ToQtPriority(FPriority.load()));
}

void TThread::Resume()
{
    if (!FStarted.load())
        Start();
}

void TThread::SetPriority(TThreadPriority Value)
{
    FPriority.store(Value);
    if (FStarted.load() && !FFinished.load())
        FRunner->setPriority(ToQtPriority(Value));
}

bool TThread::IsCurrentThread() const
{
    return QThread::currentThread() == FRunner;
}

void TThread::Run()
{
    GCurrentThread = this;
    try {
        Execute();
    } catch (...) {
        FFatalException = std::current_exception();
    }
    GCurrentThread = nullptr;
    bool freeMe = false;
    {
        std::lock_guard lock(Sync().Mutex);
        FFinished.store(true);
        freeMe = FFreeWhenFinished;
    }
    Sync().Changed.notify_all();
    // From here on another thread may free this object, unless it was handed over to be freed here.
    if (freeMe) {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [self = this] { Free(self); }, Qt::QueuedConnection);
    }
}

int TThread::WaitFor()
{
    if (IsCurrentThread())
        throw EThread(QStringLiteral("A thread cannot wait for itself"));
    if (!FStarted.load())
        return FReturnValue;
    const bool serve = IsMainThread();
    if (serve && InSynchronizedCall())
        throw EThread(QStringLiteral("Cannot wait for a thread inside its own synchronized call"));

    TSyncState& sync = Sync();
    std::unique_lock lock(sync.Mutex);
    while (!FFinished.load()) {
        if (serve && !sync.Queue.empty()) {
            lock.unlock();
            CheckSynchronize();
            lock.lock();
            continue;
        }
        sync.Changed.wait(lock);
    }
    lock.unlock();
    FRunner->wait();
    return FReturnValue;
}

void TThread::FreeWhenFinished()
{
    Terminate();
    bool freeNow = false;
    {
        std::lock_guard lock(Sync().Mutex);
        freeNow = !FStarted.load() || FFinished.load();
        if (!freeNow)
            FFreeWhenFinished = true;
    }
    if (freeNow)
        Free(this);
}

void TThread::Synchronize(TThread* AThread, std::function<void()> Method)
{
    if (!Method)
        return;
    if (IsMainThread()) {
        Method();
        return;
    }
    TSyncState& sync = Sync();
    TSyncRequest request;
    request.Method = std::move(Method);
    // Charged to the thread that blocks here, which is the caller whenever it is one of ours.
    request.Thread = GCurrentThread ? GCurrentThread : AThread;
    {
        std::lock_guard lock(sync.Mutex);
        sync.Queue.push_back(&request);
    }
    sync.Changed.notify_all();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { CheckSynchronize(); }, Qt::QueuedConnection);

    std::unique_lock lock(sync.Mutex);
    sync.Changed.wait(lock, [&request] { return request.Done; });
    lock.unlock();
    if (request.Error)
        std::rethrow_exception(request.Error);
}

bool TThread::CheckSynchronize()
{
    if (!IsMainThread())
        return false;
    TSyncState& sync = Sync();
    bool served = false;
    for (;;) {
        TSyncRequest* request = nullptr;
        {
            std::lock_guard lock(sync.Mutex);
            if (sync.Queue.empty())
                break;
            request = sync.Queue.front();
            sync.Queue.pop_front();
        }
        // Taken one at a time: a call may itself wait for a thread and so serve the rest of the queue.
        TThread* thread = request->Thread;
        if (thread)
            ++thread->FSyncCallsRunning;
        try {
            request->Method();
        } catch (...) {
            request->Error = std::current_exception();
        }
        if (thread)
            --thread->FSyncCallsRunning;
        {
            // The waiting thread owns the request; it may drop it as soon as Done is set.
            std::lock_guard lock(sync.Mutex);
            request->Done = true;
        }
        sync.Changed.notify_all();
        served = true;
    }
    return served;
}

bool TThread::SynchronizePending()
{
    std::lock_guard lock(Sync().Mutex);
    return !Sync().Queue.empty();
}

TThread* TThread::CurrentThread()
{
    return GCurrentThread;
}

bool TThread::IsMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}
