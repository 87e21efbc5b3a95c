// Every change of the environment a process makes (setenv, putenv, unsetenv, clearenv, the C
// library's and any library's that calls them), with the number of threads the process had at
// that moment (/proc/self/task) and where it came from. Preloaded into the real program
// (LD_PRELOAD) by tests; each change is appended as one line to the file MORVID_TEST_ENV_REPORT
// names, then passed on to the C library. A change made while more than one thread runs can free
// the environment under another thread's getenv.

#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int g_report = -1;
static pthread_mutex_t g_mutex = PTHREAD_MUTEX_INITIALIZER;

__attribute__((constructor)) static void openReport(void)
{
    const char *path = getenv("MORVID_TEST_ENV_REPORT");
    if (path && *path)
        g_report = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

static int threadCount(void)
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    struct dirent *entry;
    while ((entry = readdir(tasks)) != NULL) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(tasks);
    return count;
}

// "<call> <name> threads=<n>", then the callers' frames on one line, separated by " < ".
static void report(const char *call, const char *name)
{
    if (g_report < 0)
        return;
    pthread_mutex_lock(&g_mutex);
    char line[512];
    int length = snprintf(line, sizeof line, "%s %.*s threads=%d", call,
                          name ? (int)strcspn(name, "=") : 1, name ? name : "-", threadCount());
    void *frames[12];
    const int depth = backtrace(frames, 12);
    char **symbols = backtrace_symbols(frames, depth);
    for (int i = 2; symbols && i < depth && length < (int)sizeof line - 1; ++i)
        length += snprintf(line + length, sizeof line - length, " < %s", symbols[i]);
    free(symbols);
    if (length > (int)sizeof line - 2)
        length = (int)sizeof line - 2;
    line[length++] = '\n';
    ssize_t written = write(g_report, line, (size_t)length);
    (void)written;
    pthread_mutex_unlock(&g_mutex);
}

int setenv(const char *name, const char *value, int overwrite)
{
    static int (*next)(const char *, const char *, int);
    if (!next)
        next = (int (*)(const char *, const char *, int))dlsym(RTLD_NEXT, "setenv");
    report("setenv", name);
    return next(name, value, overwrite);
}

int putenv(char *string)
{
    static int (*next)(char *);
    if (!next)
        next = (int (*)(char *))dlsym(RTLD_NEXT, "putenv");
    report("putenv", string);
    return next(string);
}

int unsetenv(const char *name)
{
    static int (*next)(const char *);
    if (!next)
        next = (int (*)(const char *))dlsym(RTLD_NEXT, "unsetenv");
    report("unsetenv", name);
    return next(name);
}

int clearenv(void)
{
    static int (*next)(void);
    if (!next)
        next = (int (*)(void))dlsym(RTLD_NEXT, "clearenv");
    report("clearenv", NULL);
    return next();
}
