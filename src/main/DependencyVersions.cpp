/*
 * Builds one comma-separated line from what the libraries report about themselves. SQLCipher is
 * asked through a short-lived in-memory database, while FFmpeg is only looked up on disk. A
 * version that cannot be read becomes "?", so the line keeps its order and a failure here stops
 * nothing.
 */
#include "DependencyVersions.h"

#include "AudioConverter.h"
#include "platform/SherpaOnnxApi.h"

#include <ggml.h>
#include <llama.h>
#include <sndfile.h>
#include <sqlcipher/sqlite3.h>
#include <whisper.h>

#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString text(const char *value)
{
    return value && value[0] != '\0' ? QString::fromUtf8(value) : u"?"_s;
}

// SQLCipher names its own version only through a PRAGMA; an in-memory database answers it.
QString sqlCipherVersion()
{
    QString cipher;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            cipher = text(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        // Finalized before the close, which would refuse with an open statement. The column text
        // was copied before this frees it.
        sqlite3_finalize(statement);
    }
    // Also needed after a failed open, which usually still hands out a handle; closing null does
    // nothing.
    sqlite3_close(db);
    return u"SQLCipher %1 (SQLite %2)"_s.arg(cipher.isEmpty() ? u"?"_s : cipher, text(sqlite3_libversion()));
}

bool ffmpegFound()
{
    const QString program = AudioConverter::ffmpegPath();
    // A full path is tested directly; a bare name is searched for in PATH.
    if (QFileInfo(program).isAbsolute())
        return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

QString linkedDependencyVersions()
{
    QStringList parts;
    parts << u"whisper.cpp "_s + text(whisper_version());
    parts << u"llama.cpp "_s + text(llama_version());
    parts << u"ggml %1 (%2)"_s.arg(text(ggml_version()), text(ggml_commit()));
    parts << u"sherpa-onnx %1 (%2)"_s.arg(text(SherpaOnnxGetVersionStr()), text(SherpaOnnxGetGitSha1()));
    parts << sqlCipherVersion();
    parts << u"Qt "_s + text(qVersion());
    // "libsndfile-1.2.0": the library's own name and version.
    QString sndfile = text(sf_version_string());
    sndfile.replace(u"libsndfile-"_s, u"libsndfile "_s);
    parts << sndfile;
    parts << (ffmpegFound() ? u"FFmpeg found"_s : u"FFmpeg not found"_s);
    return parts.join(u", "_s);
}
