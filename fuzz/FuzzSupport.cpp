/*
 * Keeps one scratch folder and one list of end work per process, each made on first use, so
 * targets need no setup.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

namespace fuzz {

QString ScratchDir()
{
    static std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    return dir->path();
}

QString WriteScratchFile(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = QDir(ScratchDir()).filePath(name);
    QFile file(path);
    // A name is reused from input to input; truncating keeps a shorter one from ending in a longer
    // one's tail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("cannot write the scratch file");
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    return path;
}

namespace {

std::vector<std::function<void()>>& ReplayEndWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}

} // namespace

void AtReplayEnd(std::function<void()> work)
{
    ReplayEndWork().push_back(std::move(work));
}

void RunReplayEnd()
{
    auto& work = ReplayEndWork();
    while (!work.empty()) {
        // Moved out and popped before it runs, so work may itself call AtReplayEnd: the loop then
        // runs that addition next.
        const std::function<void()> next = std::move(work.back());
        work.pop_back();
        next();
    }
}

} // namespace fuzz
