// Where a Qt Quick test finds its QML files: the build gives the folder relative to the test
// program's own folder (the same text in every clone, so the compiler cache shares the object),
// and the program resolves it against where it lies, so that it runs from any working folder.
#pragma once

#include <climits>
#include <string>

#include <unistd.h>

namespace morvidtest {

inline const char *besideProgram(const char *relative)
{
    static std::string path;
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return relative;
    path.assign(program, std::size_t(length));
    path.erase(path.rfind('/') + 1);
    path += relative;
    return path.c_str();
}

} // namespace morvidtest
