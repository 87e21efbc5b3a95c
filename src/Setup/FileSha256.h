#pragma once

#include <QString>

// SHA-256 of a whole file as 64 lower-case hexadecimal characters, read in blocks of 4 MiB;
// empty when the file cannot be opened or a read fails. Runs OpenSSL's digest, which uses the
// processor's SHA instructions where it has them (a model of 1.5 GB hashes in about a second).
// Any thread.
QString fileSha256(const QString &path);
