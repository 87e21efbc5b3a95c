#pragma once

// Lets an engine that is short of (GPU) memory ask the other engines to give theirs back.
// An engine that can free memory registers a release function with the object that owns it;
// the function always runs in that owner's thread. All functions are thread-safe.

#include <QtGlobal>

#include <functional>

class QObject;

// Registers `release` for `owner`; the entry lives exactly as long as the owner. `release`
// returns true when it freed something. A null owner or an empty function registers nothing.
void registerMemoryReleaser(QObject *owner, std::function<bool()> release);

// Runs every registered releaser: directly when its owner lives in the calling thread, else
// queued into the owner's thread, waiting at most `timeoutMs` for the queued ones (a negative
// value waits without limit, 0 not at all). Returns how many releasers returned true before
// the wait ended. A releaser that runs directly runs under the registry's lock and must not
// register, release or destroy owners itself.
int releaseMemory(int timeoutMs);

// `freeBytes` 0 means "unknown": it counts as enough memory here...
bool hasEnoughMemory(quint64 freeBytes, quint64 neededBytes);
// ...and as too little headroom here. Headroom wanted: 1.5 × the need.
bool lacksHeadroom(quint64 freeBytes, quint64 neededBytes);
