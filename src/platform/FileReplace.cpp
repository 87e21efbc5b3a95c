#include "FileReplace.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace platform {

void flushToDisk(int handle)
{
    if (handle >= 0)
        ::fsync(handle);
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = qt_error_string(errno);
    return false;
}

} // namespace platform
