/*
 * Asks the kernel for the calling thread's id and name, without allocating.
 */
#include "ThreadIdentity.h"

#include <sys/prctl.h>
#include <unistd.h>

namespace platform {

quint32 currentThreadId()
{
    return static_cast<quint32>(::gettid());
}

const char *currentThreadName(char *buffer)
{
    char name[kThreadNameSize] = {};
    if (::prctl(PR_GET_NAME, name, 0, 0, 0) != 0)
        name[0] = '\0';
    name[kThreadNameSize - 1] = '\0';
    std::size_t i = 0;
    // Works byte by byte, so a two-byte UTF-8 letter becomes two question marks.
    for (; name[i] != '\0'; ++i)
        buffer[i] = name[i] >= 0x20 && name[i] < 0x7f ? name[i] : '?';
    buffer[i] = '\0';
    return buffer;
}

} // namespace platform
