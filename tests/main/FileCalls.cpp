/*
 * Stands in front of the C library's file calls and writes down those whose path starts with a
 * chosen prefix. Each interposed function first hands its path to note(), then calls the real
 * function, which it looks up once through next(). start() and stop() switch the recording with an
 * atomic flag, while a mutex guards the prefixes and the recorded lines that all threads share.
 * Outside a recording, a call costs little more than reading the flag.
 */
#include "FileCalls.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <atomic>
#include <cstdarg>
#include <utility>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct State
{
    QMutex mutex;
    QList<QByteArray> prefixes;
    QStringList calls;
};

// Initialised at compile time, so calls made before main() already find it false and leave state()
// alone.
std::atomic<bool> g_counting{false};

// Built on first use, so it doesn't depend on the order in which static objects are initialised.
State &state()
{
    static State shared;
    return shared;
}

void note(const char *call, const char *path)
{
    // The acquire pairs with the release in start(). A null path is passed over here and left to
    // the real call to answer.
    if (!g_counting.load(std::memory_order_acquire) || !path)
        return;
    const QByteArray name(path);
    QMutexLocker lock(&state().mutex);
    // Compares the bytes as the caller wrote them: a relative path isn't resolved, and the prefix
    // "/tmp/a" also matches "/tmp/ab", so end a prefix with a slash to mean one folder. The first
    // match returns, so overlapping prefixes record a call once.
    for (const QByteArray &prefix : std::as_const(state().prefixes)) {
        if (name.startsWith(prefix)) {
            state().calls << QString::fromLatin1(call) + u' ' + QString::fromLocal8Bit(name);
            return;
        }
    }
}

template<typename Function>
Function next(const char *name)
{
    // RTLD_NEXT searches the libraries after the object holding this code; a plain lookup could
    // find the function defined here and call it forever.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

namespace FileCalls {

void start(const QStringList &prefixes)
{
    {
        QMutexLocker lock(&state().mutex);
        state().prefixes.clear();
        for (const QString &prefix : prefixes)
            state().prefixes << prefix.toLocal8Bit();
        // Also drops a line added by a thread that had passed the flag check before stop() took
        // the list.
        state().calls.clear();
    }
    // Set last, once the new prefixes are in place and the mutex is free.
    g_counting.store(true, std::memory_order_release);
}

QStringList stop()
{
    g_counting.store(false, std::memory_order_release);
    QMutexLocker lock(&state().mutex);
    // Takes the lines and leaves the list empty under one lock, so a second stop() doesn't return
    // them again.
    return std::exchange(state().calls, {});
}

} // namespace FileCalls

// The C library's calls that look at or open a file by name, passed on unchanged.
extern "C" {

// Turns the call's name into the symbol to look up and puts the signature behind int(*), so both
// must match the C library's declaration. The static belongs to the function using the macro,
// which gives each its own pointer.
#define MORVID_PASS_ON(call, signature, ...)                                                                  \
    static auto real = next<int(*) signature>(#call);                                                         \
    return real(__VA_ARGS__)

// Recording comes before the real call in all these functions, so nothing done for it can
// overwrite the errno a failed call leaves.
int stat(const char *path, struct stat *buf)
{
    note("stat", path);
    MORVID_PASS_ON(stat, (const char *, struct stat *), path, buf);
}
// The 64-bit variants are recorded under the plain name, so a test needn't know which one the
// caller was built with.
int stat64(const char *path, struct stat64 *buf)
{
    note("stat", path);
    MORVID_PASS_ON(stat64, (const char *, struct stat64 *), path, buf);
}
int lstat(const char *path, struct stat *buf)
{
    note("lstat", path);
    MORVID_PASS_ON(lstat, (const char *, struct stat *), path, buf);
}
int lstat64(const char *path, struct stat64 *buf)
{
    note("lstat", path);
    MORVID_PASS_ON(lstat64, (const char *, struct stat64 *), path, buf);
}
// dirfd isn't recorded: a path relative to it is compared and listed as it stands.
int fstatat(int dirfd, const char *path, struct stat *buf, int flags)
{
    note("fstatat", path);
    MORVID_PASS_ON(fstatat, (int, const char *, struct stat *, int), dirfd, path, buf, flags);
}
int fstatat64(int dirfd, const char *path, struct stat64 *buf, int flags)
{
    note("fstatat", path);
    MORVID_PASS_ON(fstatat64, (int, const char *, struct stat64 *, int), dirfd, path, buf, flags);
}
int statx(int dirfd, const char *path, int flags, unsigned int mask, struct statx *buf)
{
    note("statx", path);
    MORVID_PASS_ON(statx, (int, const char *, int, unsigned int, struct statx *), dirfd, path, flags, mask, buf);
}
int access(const char *path, int mode)
{
    note("access", path);
    MORVID_PASS_ON(access, (const char *, int), path, mode);
}
int chmod(const char *path, mode_t mode)
{
    note("chmod", path);
    MORVID_PASS_ON(chmod, (const char *, mode_t), path, mode);
}
int fchmodat(int dirfd, const char *path, mode_t mode, int flags)
{
    note("fchmodat", path);
    MORVID_PASS_ON(fchmodat, (int, const char *, mode_t, int), dirfd, path, mode, flags);
}

// open and openat take a mode only with O_CREAT or O_TMPFILE; passing it on otherwise is harmless.
int open(const char *path, int flags, ...)
{
    note("open", path);
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    // The pointer type keeps the ellipsis because the real function is variadic and must be called
    // as one.
    MORVID_PASS_ON(open, (const char *, int, ...), path, flags, mode);
}
int open64(const char *path, int flags, ...)
{
    note("open", path);
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    MORVID_PASS_ON(open64, (const char *, int, ...), path, flags, mode);
}
int openat(int dirfd, const char *path, int flags, ...)
{
    note("openat", path);
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    MORVID_PASS_ON(openat, (int, const char *, int, ...), dirfd, path, flags, mode);
}
int openat64(int dirfd, const char *path, int flags, ...)
{
    note("openat", path);
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    MORVID_PASS_ON(openat64, (int, const char *, int, ...), dirfd, path, flags, mode);
}

} // extern "C"
