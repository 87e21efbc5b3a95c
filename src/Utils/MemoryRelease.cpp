#include "MemoryRelease.h"

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

struct MemoryReleaser
{
    QObject *owner;
    std::function<bool()> release;
};

struct Registry
{
    QMutex mutex;
    std::vector<MemoryReleaser> entries;
};

Registry &registry()
{
    static Registry instance; // thread-safe first use; never destroyed before exit
    return instance;
}

// Shared by one releaseMemory() call and every call it posts, so that it outlives whichever
// finishes last: a posted call that runs after the caller gave up still has somewhere to count.
struct ReleaseRequest
{
    QSemaphore done;
    std::atomic<int> freed{0};
};

} // namespace

void registerMemoryReleaser(QObject *owner, std::function<bool()> release)
{
    if (!owner || !release)
        return;
    Registry &reg = registry();
    {
        QMutexLocker lock(&reg.mutex);
        reg.entries.push_back({owner, std::move(release)});
    }
    // Runs in the destroying thread, while the owner is being destroyed.
    QObject::connect(
        owner, &QObject::destroyed, owner,
        [owner] {
            Registry &r = registry();
            QMutexLocker lock(&r.mutex);
            r.entries.erase(std::remove_if(r.entries.begin(), r.entries.end(),
                                           [owner](const MemoryReleaser &e) { return e.owner == owner; }),
                            r.entries.end());
        },
        Qt::DirectConnection);
}

int releaseMemory(int timeoutMs)
{
    auto request = std::make_shared<ReleaseRequest>();
    int posted = 0;
    {
        Registry &reg = registry();
        QMutexLocker lock(&reg.mutex);
        for (const MemoryReleaser &entry : reg.entries) {
            if (entry.owner->thread() == QThread::currentThread()) {
                if (entry.release())
                    request->freed.fetch_add(1);
                continue;
            }
            std::function<bool()> release = entry.release; // the entry may go while this runs
            const bool queued = QMetaObject::invokeMethod(
                entry.owner,
                [release, request] {
                    if (release())
                        request->freed.fetch_add(1);
                    request->done.release();
                },
                Qt::QueuedConnection);
            if (queued)
                ++posted;
        }
    }
    if (posted > 0)
        request->done.tryAcquire(posted, timeoutMs < 0 ? -1 : timeoutMs);
    return request->freed.load();
}

bool hasEnoughMemory(quint64 freeBytes, quint64 neededBytes)
{
    return freeBytes == 0 || freeBytes >= neededBytes;
}

bool lacksHeadroom(quint64 freeBytes, quint64 neededBytes)
{
    return freeBytes == 0 || freeBytes < neededBytes + neededBytes / 2;
}
