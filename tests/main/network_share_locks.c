// Locks as an NFS share takes them, on a local disk: there flock() becomes a byte-range lock on
// the server, and an exclusive one needs a descriptor open for writing, so the client answers
// EBADF for anything opened read-only, a folder always among them. NFS has no rename that
// exchanges two names either (renameat2 with RENAME_EXCHANGE answers EINVAL). Preloaded into the real program
// (LD_PRELOAD), or linked into a test that runs the library lock in process; it acts only while
// MORVID_TEST_NFS_LOCKS is set, and passes every other lock on to the C library.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>

int flock(int fd, int operation)
{
    static int (*next)(int, int);
    if (!next)
        next = (int (*)(int, int))dlsym(RTLD_NEXT, "flock");
    if (getenv("MORVID_TEST_NFS_LOCKS") && (operation & LOCK_EX)) {
        const int flags = fcntl(fd, F_GETFL);
        if (flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) {
            errno = EBADF;
            return -1;
        }
    }
    return next(fd, operation);
}

int renameat2(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, unsigned int flags)
{
    static int (*next)(int, const char *, int, const char *, unsigned int);
    if (!next)
        next = (int (*)(int, const char *, int, const char *, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    if (getenv("MORVID_TEST_NFS_LOCKS") && (flags & RENAME_EXCHANGE)) {
        errno = EINVAL;
        return -1;
    }
    return next(olddirfd, oldpath, newdirfd, newpath, flags);
}
