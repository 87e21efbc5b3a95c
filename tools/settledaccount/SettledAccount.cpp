/*
 * Puts an account into a state where the program can start with nobody present: it stores fixed
 * settings, copies model files into place, and answers start questions by declining. The copying
 * stops at the first failure and returns its message. The dialogs defined here go through report()
 * before they give their answer.
 */
#include "SettledAccount.h"

#include "AppSettings.h"
#include "ModelSetupManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <utility>

using namespace Qt::StringLiterals;

void settleSettings(AppSettings *settings, const QString &language)
{
    settings->setAppLanguage(language);
    settings->setOnboardingCompleted(true);
    settings->setOfflineMode(true);
    settings->setSendUsageStatistics(false);
    settings->setSendCrashReports(false);
    settings->setNotificationsConsentAsked(true);
    settings->setAutoSummarizeAsked(true);
    settings->setAutoTranscribe(true);
    settings->setAutoSummarize(false);
    settings->setAutoDiarize(false);
    settings->setComputeDevice(u"cpu"_s);
    settings->setTranscriptionLanguage(language);
    settings->setDbEncryptionEnabled(true);
    settings->sync();
}

QString installGeneratedModels(const QString &from)
{
    ModelSetupManager setup;
    setup.setOnline(false);
    setup.checkStatus();
    // Both embedding ids take the same source file, so embedding.onnx is copied once for each, to
    // the path that id resolves to.
    const QList<std::pair<QString, QString>> files = {
        {u"whisper_model"_s, u"whisper.bin"_s},
        {u"llama_model"_s, u"llama.gguf"_s},
        {u"diar_segmentation"_s, u"segmentation.onnx"_s},
        {u"diar_embedding"_s, u"embedding.onnx"_s},
        {u"diar_embedding_call"_s, u"embedding.onnx"_s},
    };
    for (const auto &[id, file] : files) {
        const QString target = setup.resolvedPathForVariant(id);
        // QFile::copy() does not create missing folders, so the target's folder has to exist
        // first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy() refuses to overwrite, so a file left by an earlier run must go first. When
        // there is none, remove() just returns false, which is ignored.
        QFile::remove(target);
        if (!QFile::copy(from + u'/' + file, target))
            return u"cannot install %1 at %2"_s.arg(file, target);
    }
    // Checked again after the copies, so that setupRequired() is asked about the files now in
    // place.
    setup.checkStatus();
    if (setup.setupRequired())
        return u"model setup still asks for models after installing them"_s;
    return QString();
}

StartupDialogs::KeyChoice UnattendedStartupDialogs::keyNotFound(const QString &text, bool)
{
    report(u"no library key: "_s + text);
    return KeyChoice::Quit;
}

void UnattendedStartupDialogs::decryptionFailed()
{
    report(u"the library could not be decrypted"_s);
}

bool UnattendedStartupDialogs::offerOtherFolder(const QString &root, const QString &details)
{
    report(u"the library at %1 did not open: %2"_s.arg(root, details));
    return false;
}

bool UnattendedStartupDialogs::refuseLibraryFile(const QString &path, bool)
{
    report(path + u" is not a library"_s);
    return false;
}

void UnattendedStartupDialogs::report(const QString &message) const
{
    QTextStream(stderr) << m_tool << ": " << message << '\n';
}
