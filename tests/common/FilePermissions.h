#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Tests run as root here, and root writes through permission bits. Dropping the two override
// capabilities from the calling thread's effective set makes a read-only folder behave as it does
// for a user. Capabilities belong to threads: call this on the thread that touches the files,
// before it starts other threads (they inherit the reduced set).
inline bool dropFilePermissionOverride()
{
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    return syscall(SYS_capset, &header, data) == 0;
}
