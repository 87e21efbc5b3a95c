#include "ThreadIdentity.h"

#include <unistd.h>

namespace platform {

quint32 currentThreadId()
{
    return static_cast<quint32>(::gettid());
}

} // namespace platform
