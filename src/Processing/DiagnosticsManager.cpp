/*
 * Answers the screens' questions about the previous run, the GPU fallback and the processing
 * devices, and builds the support export. Fallback answers come from EnginePolicy on each call,
 * and the device list comes either from this process's registry or from a child process held in
 * m_deviceListing. An export fills a time-stamped folder with recent logs, crash records, a system
 * report and filtered settings, narrows its permissions and then zips it, in that order. Its
 * helpers report failure by return value, and a partial export is still delivered.
 */
#include "DiagnosticsManager.h"

#include "AppSettings.h"
#include "ComputeDevices.h"
#include "CpuVariant.h"
#include "EnginePolicy.h"
#include "GpuDeviceListing.h"
#include "Logger.h"
#include "PrivateFiles.h"
#include "SystemResources.h"
#include "ZipWriter.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

namespace {

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

DiagnosticsManager::DiagnosticsManager(const CrashReporter::PreviousSession &previous, const QString &version,
                                       const QString &channel, QObject *parent)
    : QObject(parent)
    , m_previous(previous)
    , m_version(version)
    , m_channel(channel)
{
    // Chains one signal to the other, so whoever emits cpuFallbackChanged also makes the screens
    // read the device list again.
    connect(this, &DiagnosticsManager::cpuFallbackChanged, this, &DiagnosticsManager::computeDevicesChanged);
}

DiagnosticsManager::~DiagnosticsManager() = default;

bool DiagnosticsManager::cpuFallbackActive() const
{
    return EnginePolicy::gpuDisabled();
}

QString DiagnosticsManager::disabledBackend() const
{
    return EnginePolicy::disabledBackend();
}

QString DiagnosticsManager::cpuFallbackReason() const
{
    return EnginePolicy::cpuFallbackReason();
}

QVariantList DiagnosticsManager::computeDevices() const
{
    // The child is bypassed once the GPU modules are in this process, since listing them here then
    // loads nothing more.
    if (!m_deviceListing || ComputeDevices::gpuListAtHand())
        return ComputeDevices::deviceList();
    m_deviceListing->start(); // the first read only
    // When the child finishes, computeDevicesChanged makes the screens read the property again,
    // and that read comes back through here for the full list.
    return ComputeDevices::deviceList(m_deviceListing->devices());
}

void DiagnosticsManager::setDeviceListProgram(const QString &program)
{
    // Deleting the old listing also drops its connection. The pointer is cleared before the early
    // return, so an empty program leads computeDevices() back to listing in-process. No change is
    // announced here, so a list read earlier stands until the next signal.
    delete m_deviceListing;
    m_deviceListing = nullptr;
    if (program.isEmpty())
        return;
    // Parented to this object, which deletes it at the end if it is not replaced before.
    m_deviceListing = new GpuDeviceListing(program, this);
    connect(m_deviceListing, &GpuDeviceListing::finished, this, &DiagnosticsManager::computeDevicesChanged);
}

QString DiagnosticsManager::exportDiagnostics()
{
    const QString base = appDataFolder();
    // The stamp has no colons and sorts by time. It is exact to the second, so two exports within
    // one second share a folder.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString folder = base + QStringLiteral("/diagnostics/morvid-diagnostics-%1").arg(stamp);
    if (!platform::makePrivateFolders(folder)) {
        MORVID_LOG_CRITICAL(QStringLiteral("[Diagnostics] Cannot create %1").arg(folder));
        return {};
    }
    // The results of the copying steps are not checked: a missing log or crash folder makes the
    // export smaller but doesn't stop it.
    copyRecentFiles(base + QStringLiteral("/logs"), folder + QStringLiteral("/logs"), 14);
    copyRecentFiles(CrashReporter::crashesDir(), folder + QStringLiteral("/crashes"), 90);
    systemReport(folder);
    const QString settingsFile = AppSettings::instance()->iniStore().fileName();
    if (QFile::exists(settingsFile))
        copySettingsWithoutSecrets(settingsFile, folder + QStringLiteral("/settings.ini"));
    // Copies of the logs and crash records: the user's alone, as they are (the settings' copy is
    // written under the umask).
    platform::narrowTreeToOwner(folder);

    // The unzipped folder stays beside the zip, and it becomes the result when zipping fails, so
    // the user still has something to send.
    QString result = zipFolder(folder);
    if (result.isEmpty())
        result = folder;
    // Stored before the signal, so that a reader reacting to it gets the new path.
    m_lastExportPath = result;
    emit lastExportChanged();
    MORVID_LOG_INFO(QStringLiteral("[Diagnostics] Exported to %1").arg(result));
    return result;
}

void DiagnosticsManager::revealLastExport()
{
    if (m_lastExportPath.isEmpty())
        return;
    // Takes the parent folder, which is "diagnostics" whether the last export ended as a zip or as
    // a plain folder.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_lastExportPath).absolutePath()));
}

void DiagnosticsManager::resetCpuFallback()
{
    EnginePolicy::reset();
    emit cpuFallbackChanged();
}

bool DiagnosticsManager::copyRecentFiles(const QString &source, const QString &destination, int days)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return false;
    QDir().mkpath(destination);
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-days);
    bool copied = false;
    // Hidden files are included, subfolders are not entered.
    for (const QFileInfo &file : sourceDir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (file.lastModified() < cutoff)
            continue;
        // `|=` doesn't short-circuit, so each recent file is tried even after an earlier copy
        // succeeded or failed.
        copied |= QFile::copy(file.absoluteFilePath(), destination + QLatin1Char('/') + file.fileName());
    }
    return copied;
}

QString DiagnosticsManager::systemReport(const QString &folder) const
{
    QStringList lines;
    lines << QStringLiteral("Morvid diagnostics");
    lines << QStringLiteral("generated: %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate));
    lines << QStringLiteral("app_version: %1").arg(m_version);
    lines << QStringLiteral("build: %1").arg(m_channel);
    lines << QStringLiteral("os: %1 (%2, kernel %3)")
                 .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(), QSysInfo::kernelVersion());
    lines << QStringLiteral("cpu_threads: %1").arg(QThread::idealThreadCount());
    const QString cpuVariant = CpuVariant::description();
    lines << QStringLiteral("cpu_variant: %1").arg(cpuVariant.isEmpty() ? QStringLiteral("not loaded") : cpuVariant);
    lines << QStringLiteral("ram_gib: %1").arg(double(totalPhysicalMemoryBytes()) / double(quint64(1) << 30), 0, 'f', 1);

    const QString disabled = EnginePolicy::disabledBackend();
    lines << QStringLiteral("gpu_fallback: %1")
                 .arg(disabled.isEmpty() ? QStringLiteral("no")
                                         : disabled + QStringLiteral(" (") + EnginePolicy::cpuFallbackReason()
                                               + QLatin1Char(')'));
    QString unclean = QStringLiteral("no");
    // Three outcomes: "no" after a clean end, "stopped (...)" when the user ended the run, and
    // "yes" for the other unclean ends.
    if (m_previous.unclean)
        unclean = m_previous.stoppedByUser ? QStringLiteral("stopped (%1)").arg(m_previous.stoppedBy) : QStringLiteral("yes");
    lines << QStringLiteral("previous_session_unclean: %1").arg(unclean);
    lines << QStringLiteral("previous_stage: %1").arg(m_previous.stage);
    lines << QStringLiteral("previous_version: %1").arg(m_previous.version);
    lines << QStringLiteral("current_stage: %1").arg(CrashReporter::currentStage());

    // Only names and sizes are listed. The division drops the fraction, so a file of 1,500,000
    // bytes shows as 1 MB.
    for (const QFileInfo &model : QDir(appDataFolder() + QStringLiteral("/models")).entryInfoList(QDir::Files))
        lines << QStringLiteral("model: %1 (%2 MB)").arg(model.fileName()).arg(model.size() / 1048576);

    const QString connection = QStringLiteral("morvid");
    if (QSqlDatabase::contains(connection)) {
        // `false` keeps Qt from opening the database just for a report; without an open connection
        // the row counts are left out. Qt allows a connection only in the thread that created it,
        // so the report has to run there.
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.isValid() && db.isOpen()) {
            for (const char *table : {"recordings", "timecodes", "chat_messages"}) {
                QSqlQuery query(db);
                // A table name can't be a bound value in SQL, so these fixed names are put into
                // the text. Only counts are read, and a query that fails just omits its line.
                if (query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))) && query.next())
                    lines << QStringLiteral("rows_%1: %2").arg(QLatin1String(table)).arg(query.value(0).toLongLong());
            }
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT processing_status, count(*) FROM recordings GROUP BY processing_status"))) {
                // One line per status: 12 recordings with status "x" give "recordings_x: 12".
                while (query.next())
                    lines << QStringLiteral("recordings_%1: %2").arg(query.value(0).toString()).arg(query.value(1).toInt());
            }
        }
    }

    const QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile file(folder + QStringLiteral("/system.txt"));
    // The text is returned even when the file can't be written.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    return text;
}

QString DiagnosticsManager::zipFolder(const QString &folder)
{
    const QDir root(folder);
    if (!root.exists())
        return {};
    // Like an archiver given the folder itself: every entry sits under the folder's name.
    const QString top = root.dirName() + QLatin1Char('/');
    ZipWriter zip;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order, so sorting gives the archive a predictable one.
    files.sort();
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        // One unreadable file gives up the whole archive, so a zip is never silently incomplete;
        // exportDiagnostics() then hands out the folder.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        if (!zip.addStored(top + root.relativeFilePath(path), file.readAll()))
            return {};
    }
    const QString zipPath = folder + QStringLiteral(".zip");
    QSaveFile out(zipPath);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // at any step leaves an older zip as it was. The permissions are set before the first byte is
    // written.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(platform::privateFilePermissions())
        || out.write(zip.finish()) < 0 || !out.commit())
        return {};
    return zipPath;
}

bool DiagnosticsManager::isSecretKey(const QString &key)
{
    static const QRegularExpression secret(QStringLiteral("pass(word|wd)|secret|token|credential|auth|key$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Only the part after the last "/" is tested. "server/apiKey" is matched through "apiKey",
    // while "ui/keyboardLayout" is not, because "key" counts only at the end. The match is broad:
    // "hotkey" and "author" are left out as well.
    return secret.match(key.section(QLatin1Char('/'), -1)).hasMatch();
}

bool DiagnosticsManager::copySettingsWithoutSecrets(const QString &source, const QString &destination)
{
    const QSettings in(source, QSettings::IniFormat);
    if (in.status() != QSettings::NoError)
        return false;
    // QSettings merges into an existing file, so keys from an earlier copy would survive without
    // this removal.
    QFile::remove(destination);
    QSettings out(destination, QSettings::IniFormat);
    for (const QString &key : in.allKeys()) {
        if (!isSecretKey(key))
            out.setValue(key, in.value(key));
    }
    // Writes the file now, so that status() reflects write errors and the copy is on disk before
    // the export is zipped.
    out.sync();
    return out.status() == QSettings::NoError;
}
