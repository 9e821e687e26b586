/*
 * Stands in for a serial port in memory. Accepted writes wait as whole blocks in FOutstanding
 * until a call posted to the event loop, or CompleteWrites, drains them through FinishWrites and
 * raises OnTxEmpty; fed bytes wait in FInput for Read. Deferred calls hold a weak pointer to
 * FLife, which expires with the mock, so they do nothing once it is gone. The factory at the end
 * swaps the maker of backends for one that hands out mocks and lists the living ones in a
 * registry.
 */
#include "support/MockSerialBackend.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

TMockSerialBackend::TMockSerialBackend() = default;

TMockSerialBackend::~TMockSerialBackend()
{
    if (FOnDestroy)
        FOnDestroy(this);
}

// ---- the backend -----------------------------------------------------------------------------------------
bool TMockSerialBackend::Open(const QString& Path, const TSerialLineSettings& Settings)
{
    // Closing before FSettings is replaced lets blocks still queued leave under the settings they
    // were accepted with. If the new open then fails, the port stays closed.
    if (FOpen)
        Close();
    // Counted before the checks: one refused and one good open give 2 attempts and 1 open. The
    // path is kept too, so ForPath also finds a mock whose open failed.
    ++FOpenAttempts;
    FPath = Path;
    FSettings = Settings;
    if (FOpenFault.On) {
        SetLastError(ceOpenFailed, FOpenFault.Code, FOpenFault.Message);
        return false;
    }
    if (Path.isEmpty()) {
        SetLastError(ceOpenFailed, ENOENT, QStringLiteral("No port name"));
        return false;
    }
    FOpen = true;
    ++FOpenCount;
    FOpenSettings = Settings;
    FInput.clear();
    RecordLine(mlRTS, false);
    return true;
}

void TMockSerialBackend::Close()
{
    // Tests FOpen, not IsOpen(): a lost device still has to be closed and counted.
    if (!FOpen)
        return;
    // Like the real backend, a close lets the accepted output leave first and raises nothing; a lost device
    // takes nothing more.
    if (!FLost)
        FinishWrites();
    CloseDevice();
}

// FCompletionPosted stays as it is, because a call already posted is still in the event queue and
// resets the flag itself. Clearing FLost cancels the report LoseDevice has pending.
void TMockSerialBackend::CloseDevice()
{
    FOutstanding.clear();
    FTxEmptyDue = false;
    FInput.clear();
    FOpen = false;
    FLost = false;
    ++FCloseCount;
}

bool TMockSerialBackend::ApplySettings(const TSerialLineSettings& Settings)
{
    if (!IsOpen()) {
        FSettings = Settings;
        return true;
    }
    // Recorded before the fault is looked at; a refused call leaves FSettings unchanged.
    FApplied.push_back(Settings);
    if (FApplyFault.On) {
        SetLastError(ceSetStateFailed, FApplyFault.Code, FApplyFault.Message);
        return false;
    }
    FSettings = Settings;
    return true;
}

Integer TMockSerialBackend::BytesAvailable() const
{
    return static_cast<Integer>(FInput.size());
}

Integer TMockSerialBackend::Read(char* Data, Integer MaxCount)
{
    if (!IsOpen() || MaxCount <= 0)
        return 0;
    const Integer n = std::min(MaxCount, static_cast<Integer>(FInput.size()));
    std::copy_n(FInput.constData(), n, Data);
    FInput.remove(0, n);
    return n;
}

Integer TMockSerialBackend::Write(const char* Data, Integer Count)
{
    if (!IsOpen() || Count <= 0)
        return 0;
    if (FWriteFault.On) {
        SetLastError(ceWriteFailed, FWriteFault.Code, FWriteFault.Message);
        return -1;
    }
    const QByteArray bytes(Data, Count);
    // Keyed holds the toggle setting at acceptance. The RTS changes themselves follow the setting
    // in force when the block reaches the front.
    FWrites.push_back({bytes, FSettings.RtsToggle, Now()});
    FOutstanding.push_back(bytes);
    // Only a block that finds the queue empty starts now; FinishWrites starts each later one when
    // the block before it has left.
    if (FOutstanding.size() == 1)
        StartFrontWrite();
    // Posted before the hook runs, since the hook may close or free the mock; nothing after it
    // touches a member.
    PostCompletion();
    if (const auto hook = OnWritten)
        hook(bytes);
    return Count;
}

Integer TMockSerialBackend::BytesToWrite() const
{
    Integer n = 0;
    for (const QByteArray& bytes : FOutstanding)
        n += static_cast<Integer>(bytes.size());
    return n;
}

bool TMockSerialBackend::Purge(bool Input, bool Output)
{
    if (!IsOpen())
        return true;
    FPurges.push_back({Input, Output});
    if (FPurgeFault.On) {
        SetLastError(cePurgeFailed, FPurgeFault.Code, FPurgeFault.Message);
        return false;
    }
    if (Input)
        FInput.clear();
    if (Output && !FOutstanding.empty()) {
        // The write on the wire is cut short, which ends its RTS keying; the rest is dropped. As with the real
        // backend, the end of the output is still reported.
        if (FFrontKeyed)
            RecordLine(mlRTS, false);
        FOutstanding.clear();
        FTxEmptyDue = true;
        PostCompletion();
    }
    return true;
}

void TMockSerialBackend::SetDTR(bool Level)
{
    if (IsOpen())
        RecordLine(mlDTR, Level);
}

void TMockSerialBackend::SetRTS(bool Level)
{
    if (IsOpen())
        RecordLine(mlRTS, Level);
}

// ---- clock and records ------------------------------------------------------------------------------------
void TMockSerialBackend::SetClock(TClock Clock)
{
    FClock = std::move(Clock);
}

TMockSerialBackend::TTimePoint TMockSerialBackend::Now() const
{
    return FClock ? FClock() : std::chrono::steady_clock::now();
}

// Logs calls, not edges: setting a line to the level it already has adds an entry too.
void TMockSerialBackend::RecordLine(TLine Line, bool Level)
{
    (Line == mlDTR ? FDTR : FRTS) = Level;
    FLineChanges.push_back({Line, Level, Now()});
}

std::vector<bool> TMockSerialBackend::LineLevels(TLine Line) const
{
    std::vector<bool> levels;
    for (const TLineChange& change : FLineChanges)
        if (change.Line == Line)
            levels.push_back(change.Level);
    return levels;
}

QByteArray TMockSerialBackend::Written() const
{
    QByteArray all;
    for (const TWriteRecord& write : FWrites)
        all += write.Data;
    return all;
}

void TMockSerialBackend::ClearRecords()
{
    FApplied.clear();
    FLineChanges.clear();
    FWrites.clear();
    FPurges.clear();
    FOpenAttempts = FOpenCount = FCloseCount = 0;
}

// ---- playing the device -----------------------------------------------------------------------------------
void TMockSerialBackend::Feed(const QByteArray& Bytes)
{
    if (!IsOpen() || Bytes.isEmpty())
        return;
    FInput += Bytes;
    if (FAnnouncing && FQuietWhileAnnouncing)
        return;
    const auto hook = OnDataReceived;
    if (!hook)
        return;
    std::weak_ptr<char> life = FLife;
    // The previous value is put back afterwards, so a Feed nested in a handler does not end the
    // outer announcement. The handler may also free the mock, hence the check of life before the
    // flag is written.
    const bool outer = std::exchange(FAnnouncing, true);
    // Announces all that waits, not just the new bytes: 3 unread and 2 fed give 5.
    hook(static_cast<Integer>(FInput.size()));
    if (!life.expired())
        FAnnouncing = outer;
}

void TMockSerialBackend::FeedLater(const QByteArray& Bytes)
{
    std::weak_ptr<char> life = FLife;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, life, Bytes] {
            if (!life.expired())
                Feed(Bytes);
        },
        Qt::QueuedConnection);
}

void TMockSerialBackend::SetHoldWrites(bool Hold)
{
    FHoldWrites = Hold;
    if (!Hold)
        PostCompletion();
}

void TMockSerialBackend::CompleteWrites()
{
    // Ignores a hold. A completion already posted then finds the queue empty and does not report
    // these writes again.
    if (FinishWrites())
        if (const auto hook = OnTxEmpty)
            hook();
}

void TMockSerialBackend::StartFrontWrite()
{
    FFrontKeyed = FSettings.RtsToggle;
    if (FFrontKeyed)
        RecordLine(mlRTS, true);
}

// Raises no hook, so Close can use it silently. For two keyed blocks it records RTS low, high,
// low; the first high came from Write.
bool TMockSerialBackend::FinishWrites()
{
    if (FOutstanding.empty())
        return false;
    while (!FOutstanding.empty()) {
        if (FFrontKeyed)
            RecordLine(mlRTS, false);
        FOutstanding.pop_front();
        if (!FOutstanding.empty())
            StartFrontWrite();
    }
    return true;
}

void TMockSerialBackend::PostCompletion()
{
    // One posted call serves the whole queue: three writes in one turn give one OnTxEmpty. An end
    // of output owed by a purge gets through even while writes are held.
    if (FCompletionPosted || ((FHoldWrites || FOutstanding.empty()) && !FTxEmptyDue))
        return;
    FCompletionPosted = true;
    std::weak_ptr<char> life = FLife;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, life] {
            if (life.expired())
                return;
            // Reset before the hook, so that a write made from OnTxEmpty can post its own
            // completion.
            FCompletionPosted = false;
            if (!IsOpen())
                return;
            bool ended = std::exchange(FTxEmptyDue, false);
            // FinishWrites stands first: after a purge ended is already true, and the other order
            // would skip the sending.
            if (!FHoldWrites)
                ended = FinishWrites() || ended;
            if (ended)
                if (const auto hook = OnTxEmpty)
                    hook();
        },
        Qt::QueuedConnection);
}

// ---- faults -----------------------------------------------------------------------------------------------
void TMockSerialBackend::SetOpenFailure(bool Fail, Int64 Code, const QString& Message)
{
    FOpenFault = {Fail, Code, Message};
}

void TMockSerialBackend::SetWriteFailure(bool Fail, Int64 Code, const QString& Message)
{
    FWriteFault = {Fail, Code, Message};
}

void TMockSerialBackend::SetPurgeFailure(bool Fail, Int64 Code, const QString& Message)
{
    FPurgeFault = {Fail, Code, Message};
}

void TMockSerialBackend::SetApplyFailure(bool Fail, Int64 Code, const QString& Message)
{
    FApplyFault = {Fail, Code, Message};
}

void TMockSerialBackend::InjectReadError(Int64 Code, const QString& Message)
{
    InjectError({ceReadFailed, Code, Message, true});
}

void TMockSerialBackend::LoseDevice(Int64 Code, const QString& Message)
{
    if (!IsOpen())
        return;
    // FOpen stays set, so IsOpen() is false while Close still has a device to close.
    FLost = true;
    const TSerialError error{ceReadFailed, Code, Message, true};
    FLastError = error;
    std::weak_ptr<char> life = FLife;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, life, error] {
            // FLost is already false when the owner has closed or reopened the mock, and the loss
            // then goes unreported.
            if (life.expired() || !FLost)
                return;
            CloseDevice();
            if (const auto hook = OnError)
                hook(error);
        },
        Qt::QueuedConnection);
}

void TMockSerialBackend::InjectError(const TSerialError& Error)
{
    if (!IsOpen())
        return;
    if (Error.DeviceLost)
        CloseDevice();
    if (const auto hook = OnError)
        hook(Error);
}

// ---------------------------------------------------------------------------------------------------------
struct TMockSerialBackendFactory::TRegistry
{
    // Not owned: the components own their mocks, and each mock's destructor takes its entry out.
    std::vector<TMockSerialBackend*> Mocks;
    int Created = 0;
};

TMockSerialBackendFactory::TMockSerialBackendFactory() : FRegistry(std::make_shared<TRegistry>())
{
    FPrevious = SetSerialBackendFactory([this]() -> std::unique_ptr<TSerialBackend> {
        auto mock = std::make_unique<TMockSerialBackend>();
        // Weak, because a mock may outlive the factory and its registry.
        std::weak_ptr<TRegistry> registry = FRegistry;
        mock->FOnDestroy = [registry](TMockSerialBackend* gone) {
            if (auto r = registry.lock())
                std::erase(r->Mocks, gone);
        };
        // Listed before OnCreate runs, so the hook can already reach the mock through Last().
        FRegistry->Mocks.push_back(mock.get());
        ++FRegistry->Created;
        if (OnCreate)
            OnCreate(*mock);
        return mock;
    });
}

TMockSerialBackendFactory::~TMockSerialBackendFactory()
{
    // Puts back the maker found at construction, so nested factories must go in reverse order of
    // their making.
    SetSerialBackendFactory(std::move(FPrevious));
}

std::vector<TMockSerialBackend*> TMockSerialBackendFactory::Mocks() const
{
    return FRegistry->Mocks;
}

TMockSerialBackend* TMockSerialBackendFactory::Last() const
{
    return FRegistry->Mocks.empty() ? nullptr : FRegistry->Mocks.back();
}

TMockSerialBackend* TMockSerialBackendFactory::ForPath(const QString& Path) const
{
    for (auto it = FRegistry->Mocks.rbegin(); it != FRegistry->Mocks.rend(); ++it)
        if ((*it)->Path() == Path)
            return *it;
    return nullptr;
}

int TMockSerialBackendFactory::CreatedCount() const
{
    // Not lowered when a mock goes: after 3 made and 1 freed it is 3, while Mocks() holds 2.
    return FRegistry->Created;
}
