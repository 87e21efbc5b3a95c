/*
 * Streams a file block by block through an OpenSSL digest context, so memory use stays at one
 * buffer whatever the file's size. A digest step that fails returns the same empty string as a
 * failed open or read, so a caller can't tell the causes apart.
 */
#include "FileSha256.h"

#include <QByteArray>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {

struct DigestContextDeleter
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

constexpr qint64 kBlockBytes = 4194304;

} // namespace

QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return {};
    QByteArray buffer(kBlockBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), kBlockBytes);
        if (read < 0)
            return {}; // a read error mid-file must not pass for the hash of a shorter file
        if (read == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.constData(), size_t(read)) != 1)
            return {};
        // Saves the extra read that would return 0. An empty file leaves through the break above
        // and still gets the digest of no bytes.
        if (file.atEnd())
            break;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}
