// What the setup screen asks before it hands a chosen file to model setup: the kind of file each
// catalogue entry installs, the path a file dialog's URL names, and whether the file's first bytes
// are those of that kind. Real files in a temporary folder.
#include "LocalModelFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestLocalModelFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(bytes);
        return path;
    }

private slots:
    void kindPerEntry_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kind");
        QTest::newRow("small speech model") << u"whisper_model"_s << u"whisper"_s;
        QTest::newRow("medium speech model") << u"whisper_medium"_s << u"whisper"_s;
        QTest::newRow("turbo speech model") << u"whisper_large_v3_turbo"_s << u"whisper"_s;
        QTest::newRow("language model") << u"llama_model"_s << u"gguf"_s;
        QTest::newRow("segmentation") << u"diar_segmentation"_s << u"onnx"_s;
        QTest::newRow("voices") << u"diar_embedding"_s << u"onnx"_s;
        QTest::newRow("voices on calls") << u"diar_embedding_call"_s << u"onnx"_s;
        QTest::newRow("unknown id") << u"no_such_model"_s << QString();
    }

    void kindPerEntry()
    {
        QFETCH(QString, id);
        QFETCH(QString, kind);
        QCOMPARE(LocalModelFiles().fileKind(id), kind);
    }

    // A space in a folder name arrives percent-encoded in the URL and must not get lost.
    void pathFromUrl()
    {
        LocalModelFiles files;
        const QString path = write(u"My Models/ggml small #1.bin"_s, "lmgg");
        const QUrl url(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        QVERIFY(url.toString(QUrl::FullyEncoded).contains(u"My%20Models"_s));
        QCOMPARE(files.localPath(url), path);
        QVERIFY(files.isFile(files.localPath(url)));
        QCOMPARE(files.localPath(QUrl(u"https://example.org/model.bin"_s)), QString());
        QVERIFY(!files.isFile(m_dir.path()));
        QVERIFY(!files.isFile(QString()));
    }

    void firstBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whisper model") << QByteArray("lmgg\x01\x02\x03\x04") << u"whisper"_s << true;
        QTest::newRow("gguf as whisper") << QByteArray("GGUF\x03\x00\x00\x00") << u"whisper"_s << false;
        QTest::newRow("gguf model") << QByteArray("GGUF\x03\x00\x00\x00") << u"gguf"_s << true;
        QTest::newRow("whisper as gguf") << QByteArray("lmgg\x01\x02") << u"gguf"_s << false;
        QTest::newRow("onnx model") << QByteArray("\x08\x08\x12\x07pytorch", 11) << u"onnx"_s << true;
        QTest::newRow("html page as onnx") << QByteArray("<!DOCTYPE html>") << u"onnx"_s << false;
        QTest::newRow("gguf as onnx") << QByteArray("GGUF\x03\x00") << u"onnx"_s << false;
        QTest::newRow("empty file") << QByteArray() << u"whisper"_s << false;
        QTest::newRow("truncated magic") << QByteArray("lm") << u"whisper"_s << false;
        QTest::newRow("no kind known") << QByteArray("anything") << QString() << true;
    }

    void firstBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        const QString path = write(u"candidate"_s, bytes);
        QCOMPARE(LocalModelFiles().matchesKind(path, kind), accepted);
    }

    // The dialog opens in the Downloads folder, or at home when there is none.
    void startFolder()
    {
        const QByteArray home = qgetenv("HOME");
        const QString fakeHome = m_dir.filePath(u"home"_s);
        QDir().mkpath(fakeHome);
        qputenv("HOME", fakeHome.toUtf8());
        LocalModelFiles files;
        QCOMPARE(files.startFolder(), QUrl::fromLocalFile(fakeHome));
        QDir().mkpath(fakeHome + u"/Downloads"_s);
        QCOMPARE(files.startFolder(), QUrl::fromLocalFile(fakeHome + u"/Downloads"_s));
        qputenv("HOME", home);
    }

    void unreadableFile()
    {
        LocalModelFiles files;
        QVERIFY(!files.matchesKind(m_dir.filePath(u"missing.bin"_s), u"whisper"_s));
        QVERIFY(!files.matchesKind(QString(), QString()));
    }
};

QTEST_GUILESS_MAIN(TestLocalModelFiles)

#include "tst_localmodelfiles.moc"
