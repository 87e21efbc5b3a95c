#pragma once

#include <QString>

// The library database's key, kept in the operating system's credential store (the Secret
// Service here, through QtKeychain) under service "Morvid", key "db_key". Never kept anywhere
// else: a store that cannot be reached gives no key, never a plain-text fallback.
class DbKeyProvider
{
public:
    DbKeyProvider() = delete;

    // The stored key, or a new one (32 random bytes as 64 lower-case hexadecimal characters) that
    // is stored first. Empty when the store refused the read or the write; the reason is logged.
    // Blocks the calling (main) thread in a local event loop until the store answers.
    static QString getOrCreateKey();

    // The stored key only; never makes one. Empty when there is none or it cannot be read. For a
    // library that is encrypted already: a locked keyring answers a read with "not found", and a
    // key made then would replace the real one as soon as the keyring is unlocked.
    static QString readKey();

    // Whether text has the form of a key: exactly 64 characters of [0-9a-f].
    static bool isWellFormedKey(const QString &key);

    static QString serviceName() { return QStringLiteral("Morvid"); }
    static QString entryName() { return QStringLiteral("db_key"); }
};
