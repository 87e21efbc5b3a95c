// What the setup screen asks before it hands a chosen file to model setup: the kind of file each
// catalogue entry installs, the path a file dialog's URL names, whether the file's first bytes
// are those of that kind, and whether a language, speech or speaker model is whole. Real files in
// a temporary folder; the models are made by the generators the engine tests use. A speaker
// model must also be one of its row's role, with the settings sherpa-onnx reads for it.
#include "DialogueFixtures.h"
#include "EventWaits.h"
#include "GgufGenerator.h"
#include "LocalModelFiles.h"
#include "ModelFileFormat.h"
#include "SpeakerModelFile.h"
#include "WhisperModelGenerator.h"

#include <ggml.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using fixtures::kEventWaitMs;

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

    // The generated models, made once per run.
    QString generated(const QString &model)
    {
        if (m_models.contains(model))
            return m_models.value(model);
        // The speaker models sherpa-onnx runs in the engine tests, written at build time.
        if (model == u"onnx segmentation")
            return dialogue::segmentationModel();
        if (model == u"onnx embedding")
            return dialogue::embeddingModel();
        const QString dir = m_dir.filePath(u"models"_s);
        QDir().mkpath(dir);
        QString path;
        if (model.startsWith(u"gguf")) {
            ggufgen::Vocabulary vocabulary;
            std::string error;
            if (!vocabulary.load(MORVID_QWEN3_TOKENIZER_DIR, &error)) {
                qWarning("%s", error.c_str());
                return {};
            }
            ggufgen::ModelShape shape;
            shape.matrixType = model.section(u' ', 1).toStdString();
            shape.nEmbd = 256; // q4_K blocks hold 256 values
            shape.nFf = 512;
            shape.scripted = false;
            path = dir + u"/"_s + model.section(u' ', 1) + u".gguf"_s;
            if (!ggufgen::writeModel(vocabulary, shape, path.toStdString(), &error)) {
                qWarning("%s", error.c_str());
                return {};
            }
        } else {
            WhisperModelShape shape = WhisperModelShape::tiny();
            if (model.endsWith(u"q5_0"))
                shape.quantisation = u"q5_0"_s;
            path = dir + u"/"_s + model.section(u' ', 1) + u".bin"_s;
            QString error;
            if (!WhisperModelGenerator::write(path, shape, &error)) {
                qWarning("%s", qPrintable(error));
                return {};
            }
        }
        m_models.insert(model, path);
        return path;
    }

    QHash<QString, QString> m_models;

    // Where the first top-level field with the number starts in an ONNX file (one-byte tags and
    // lengths read as protobuf varints); -1 when it has none.
    static qint64 onnxFieldStart(const QString &path, int number)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        qint64 pos = 0;
        const auto varint = [&bytes, &pos] {
            quint64 value = 0;
            for (int shift = 0; pos < bytes.size(); shift += 7) {
                const quint8 byte = quint8(bytes.at(pos++));
                value |= quint64(byte & 0x7f) << shift;
                if (!(byte & 0x80))
                    break;
            }
            return value;
        };
        while (pos < bytes.size()) {
            const qint64 start = pos;
            const quint64 tag = varint();
            if (int(tag >> 3) == number)
                return start;
            switch (tag & 7) {
            case 0: varint(); break;
            case 1: pos += 8; break;
            case 2: pos += qint64(varint()); break;
            case 5: pos += 4; break;
            default: return -1;
            }
        }
        return -1;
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

    // The layout of every tensor type the bundled ggml knows is the one the check computes
    // tensor sizes with.
    void tensorTypesMatchGgml()
    {
        int known = 0;
        for (int type = 0; type < GGML_TYPE_COUNT; ++type) {
            const qint64 blockSize = ggml_blck_size(ggml_type(type));
            qint64 ourBlock = 0;
            qint64 ourBytes = 0;
            const bool ours = ModelFileFormat::ggmlTypeLayout(quint32(type), &ourBlock, &ourBytes);
            if (blockSize <= 0) { // a retired id
                QVERIFY2(!ours, qPrintable(QString::number(type)));
                continue;
            }
            QVERIFY2(ours, ggml_type_name(ggml_type(type)));
            QCOMPARE(ourBlock, blockSize);
            QCOMPARE(ourBytes, qint64(ggml_type_size(ggml_type(type))));
            ++known;
        }
        QVERIFY(known > 20);
        QVERIFY(!ModelFileFormat::ggmlTypeLayout(GGML_TYPE_COUNT + 50, nullptr, nullptr));
    }

    // A model cut short (a copy that stopped, a download saved halfway) is refused as incomplete
    // wherever the cut falls; the whole model passes. The cuts count bytes from the end.
    void cutModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<qint64>("keep");  // bytes kept; -1 the whole file, -2 half of it
        QTest::addColumn<qint64>("cut");   // bytes removed from the end
        QTest::addColumn<QString>("problem");
        const QStringList models = {u"gguf q8_0"_s, u"gguf q4_K"_s, u"whisper f16"_s, u"whisper q5_0"_s,
                                    u"onnx segmentation"_s, u"onnx embedding"_s};
        for (const QString &model : models) {
            QTest::addRow("%s whole", qPrintable(model)) << model << qint64(-1) << qint64(0) << QString();
            QTest::addRow("%s one byte short", qPrintable(model)) << model << qint64(-1) << qint64(1) << u"incomplete"_s;
            QTest::addRow("%s cut in half", qPrintable(model)) << model << qint64(-2) << qint64(0) << u"incomplete"_s;
            QTest::addRow("%s cut in its header", qPrintable(model)) << model << qint64(30) << qint64(0) << u"incomplete"_s;
            if (!model.startsWith(u"onnx"))
                QTest::addRow("%s cut in its vocabulary", qPrintable(model)) << model << qint64(200000) << qint64(0)
                                                                           << u"incomplete"_s;
        }
        // An ONNX model cut where one of its fields ends: before its graph, and after the graph
        // before the operator sets the graph is written in.
        QTest::newRow("onnx embedding without its graph") << u"onnx embedding"_s << qint64(-3) << qint64(0)
                                                          << u"incomplete"_s;
        QTest::newRow("onnx embedding without its operator sets") << u"onnx embedding"_s << qint64(-4) << qint64(0)
                                                                  << u"incomplete"_s;
    }

    void cutModels()
    {
        QFETCH(QString, model);
        QFETCH(qint64, keep);
        QFETCH(qint64, cut);
        QFETCH(QString, problem);
        const QString whole = generated(model);
        QVERIFY(!whole.isEmpty());
        const QString copy = m_dir.filePath(u"copy"_s + QFileInfo(whole).suffix().prepend(u'.'));
        QFile::remove(copy);
        QVERIFY(QFile::copy(whole, copy));
        QFile file(copy);
        const qint64 size = file.size();
        const qint64 kept = keep == -1 ? size - cut : keep == -2 ? size / 2
                            : keep == -3 ? onnxFieldStart(whole, 7) : keep == -4 ? onnxFieldStart(whole, 8) : keep;
        QVERIFY(kept > 0 && kept <= size);
        QVERIFY(file.resize(kept));
        const QString kind = model.startsWith(u"gguf") ? u"gguf"_s : model.startsWith(u"onnx") ? u"onnx"_s : u"whisper"_s;
        QCOMPARE(LocalModelFiles::fileProblem(copy, kind), problem);
    }

    // What the screen gets: the same answer, through a signal, for the path and kind it asked about.
    void checkFileAnswersLater()
    {
        LocalModelFiles files;
        QSignalSpy checked(&files, &LocalModelFiles::fileChecked);
        const QString half = m_dir.filePath(u"half.onnx"_s);
        QFile::remove(half);
        QVERIFY(QFile::copy(dialogue::segmentationModel(), half));
        QFile cut(half);
        QVERIFY(cut.resize(cut.size() / 2));
        files.checkFile(dialogue::segmentationModel(), u"onnx"_s, u"segmentation"_s);
        files.checkFile(half, u"onnx"_s, u"segmentation"_s);
        files.checkFile(generated(u"whisper f16"_s), u"onnx"_s, u"segmentation"_s);
        files.checkFile(dialogue::embeddingModel(), u"onnx"_s, u"segmentation"_s);
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 4, kEventWaitMs);
        QHash<QString, QString> answers;
        for (const QList<QVariant> &answer : std::as_const(checked)) {
            QCOMPARE(answer.at(1).toString(), u"onnx"_s);
            QCOMPARE(answer.at(2).toString(), u"segmentation"_s);
            answers.insert(answer.at(0).toString(), answer.at(3).toString());
        }
        QCOMPARE(answers.value(dialogue::segmentationModel(), u"?"_s), QString());
        QCOMPARE(answers.value(half), u"incomplete"_s);
        QCOMPARE(answers.value(generated(u"whisper f16"_s)), u"kind"_s);
        QCOMPARE(answers.value(dialogue::embeddingModel()), u"voices"_s);
    }

    // A file of another kind, or one whose header holds values no model has, is not taken as a
    // model at all.
    void wrongOrBrokenFiles()
    {
        LocalModelFiles files;
        QCOMPARE(files.fileProblem(generated(u"gguf q8_0"_s), u"whisper"_s), u"kind"_s);
        QCOMPARE(files.fileProblem(generated(u"whisper f16"_s), u"gguf"_s), u"kind"_s);
        // GGUF version 1 is no longer read.
        QCOMPARE(files.fileProblem(write(u"old.gguf"_s, QByteArray("GGUF\x01\x00\x00\x00", 8) + QByteArray(64, '\0')),
                                   u"gguf"_s),
                 u"kind"_s);
        // A whisper header with a negative vocabulary size.
        QByteArray header("lmgg", 4);
        for (int i = 0; i < 11; ++i)
            header.append(QByteArray("\xff\xff\xff\xff", 4));
        QCOMPARE(files.fileProblem(write(u"broken.bin"_s, header + QByteArray(64, '\0')), u"whisper"_s), u"kind"_s);
        // Protobuf framing that breaks inside the model: a length running past the end of the
        // graph, a wire type no ONNX writer uses, a graph without any node.
        const QByteArray opsets("\x42\x02\x10\x11", 4); // opset_import { version: 17 }
        QCOMPARE(files.fileProblem(write(u"spill.onnx"_s, QByteArray("\x08\x08\x3a\x04\x0a\x09xy", 8) + opsets),
                                   u"onnx"_s),
                 u"kind"_s);
        QCOMPARE(files.fileProblem(write(u"group.onnx"_s, QByteArray("\x08\x08\x3a\x02\x0b\x00", 6) + opsets), u"onnx"_s),
                 u"kind"_s);
        QCOMPARE(files.fileProblem(write(u"empty graph.onnx"_s, QByteArray("\x08\x08\x3a\x02\x12\x00", 6) + opsets),
                                   u"onnx"_s),
                 u"kind"_s);
        // The smallest whole model: one node in the graph, one operator set.
        QCOMPARE(files.fileProblem(write(u"tiny.onnx"_s, QByteArray("\x08\x08\x3a\x02\x0a\x00", 6) + opsets), u"onnx"_s),
                 QString());
        // The first bytes of one, and nothing after them.
        QCOMPARE(files.fileProblem(write(u"voices.onnx"_s, QByteArray("\x08\x08\x12\x07pytorch", 11)), u"onnx"_s),
                 u"incomplete"_s);
    }

    // The speaker model rows take only a model of their role: sherpa-onnx ends the program when
    // the segmentation model is a speaker-voices model ("'window_size' does not exist in the
    // metadata", exit code 255) and fails on the other way round. The answer names what the
    // file is.
    void speakerRoles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("problem");
        // The segmentation model without its settings: its metadata is the last field.
        const QString bare = m_dir.filePath(u"bare segmentation.onnx"_s);
        QFile::remove(bare);
        QVERIFY(QFile::copy(dialogue::segmentationModel(), bare));
        QFile cut(bare);
        QVERIFY(cut.resize(onnxFieldStart(bare, 14)));
        const QString seg = dialogue::segmentationModel();
        const QString emb = dialogue::embeddingModel();
        QTest::newRow("segmentation model as segmentation") << seg << u"segmentation"_s << QString();
        QTest::newRow("voices model as voices") << emb << u"voices"_s << QString();
        QTest::newRow("voices model as segmentation") << emb << u"segmentation"_s << u"voices"_s;
        QTest::newRow("segmentation model as voices") << seg << u"voices"_s << u"segmentation"_s;
        QTest::newRow("model without settings as segmentation") << bare << u"segmentation"_s << u"other"_s;
        QTest::newRow("model without settings as voices") << bare << u"voices"_s << u"other"_s;
        QTest::newRow("no role asked") << emb << QString() << QString();
    }

    void speakerRoles()
    {
        QFETCH(QString, file);
        QFETCH(QString, role);
        QFETCH(QString, problem);
        QCOMPARE(LocalModelFiles::fileProblem(file, u"onnx"_s, role), problem);
    }

    // The settings sherpa-onnx reads from each kind of speaker model, and the values it ends the
    // program on (a missing or negative setting, more than pairs of speakers, fewer classes than
    // the powerset has, a window or frame step of 0, a feature normalisation it does not know).
    void speakerModelSettings_data()
    {
        QTest::addColumn<QStringList>("metadata"); // key=value
        QTest::addColumn<int>("asSegmentation");   // SpeakerModelFile::Verdict
        QTest::addColumn<int>("asVoices");
        using V = SpeakerModelFile::Verdict;
        const QStringList pyannote = {u"sample_rate=16000"_s, u"window_size=160000"_s, u"receptive_field_size=991"_s,
                                      u"receptive_field_shift=270"_s, u"num_speakers=3"_s,
                                      u"powerset_max_classes=2"_s, u"num_classes=7"_s};
        const QStringList campPlus = {u"framework=3d-speaker"_s, u"output_dim=512"_s, u"sample_rate=16000"_s,
                                      u"normalize_samples=1"_s, u"language=English"_s};
        const QStringList titaNet = {u"framework=nemo"_s, u"output_dim=192"_s, u"feat_dim=80"_s,
                                     u"sample_rate=16000"_s, u"window_size_ms=25"_s, u"window_stride_ms=10"_s,
                                     u"language=English"_s, u"feature_normalize_type=per_feature"_s};
        const auto with = [](QStringList list, const QString &entry) {
            const QString key = entry.section(u'=', 0, 0);
            list.erase(std::remove_if(list.begin(), list.end(), [&key](const QString &e) { return e.startsWith(key + u'='); }),
                       list.end());
            if (entry.contains(u'='))
                list.append(entry);
            return list;
        };
        const int fits = int(V::Fits);
        const int other = int(V::NotASpeakerModel);
        QTest::newRow("pyannote segmentation") << pyannote << fits << int(V::SegmentationModel);
        for (const QString &entry : pyannote) {
            const QString key = entry.section(u'=', 0, 0);
            QTest::addRow("segmentation without %s", qPrintable(key)) << with(pyannote, key) << other << other;
            QTest::addRow("segmentation with an empty %s", qPrintable(key)) << with(pyannote, key + u'=') << other << other;
        }
        QTest::newRow("negative speaker count") << with(pyannote, u"num_speakers=-1"_s) << other << other;
        QTest::newRow("triples of speakers") << with(pyannote, u"powerset_max_classes=3"_s) << other << other;
        QTest::newRow("fewer classes than pairs") << with(pyannote, u"num_classes=6"_s) << other << other;
        QTest::newRow("single speakers only") << with(with(pyannote, u"powerset_max_classes=1"_s), u"num_classes=4"_s)
                                              << fits << int(V::SegmentationModel);
        QTest::newRow("window of no step") << with(pyannote, u"window_size=9"_s) << other << other;
        QTest::newRow("frames of no step") << with(pyannote, u"receptive_field_shift=0"_s) << other << other;
        QTest::newRow("3D-Speaker voices") << campPlus << int(V::VoicesModel) << fits;
        QTest::newRow("WeSpeaker voices") << with(campPlus, u"framework=wespeaker"_s) << int(V::VoicesModel) << fits;
        QTest::newRow("global-mean features") << with(campPlus, u"feature_normalize_type=global-mean"_s)
                                              << int(V::VoicesModel) << fits;
        QTest::newRow("unknown feature normalisation") << with(campPlus, u"feature_normalize_type=per_feature"_s)
                                                       << other << other;
        for (const QString &key : {u"framework"_s, u"output_dim"_s, u"sample_rate"_s, u"normalize_samples"_s, u"language"_s})
            QTest::addRow("voices without %s", qPrintable(key)) << with(campPlus, key) << other << other;
        QTest::newRow("unknown framework") << with(campPlus, u"framework=speechbrain"_s) << other << other;
        QTest::newRow("empty embedding") << with(campPlus, u"output_dim=0"_s) << other << other;
        QTest::newRow("NeMo voices") << titaNet << int(V::VoicesModel) << fits;
        for (const QString &key : {u"feat_dim"_s, u"window_size_ms"_s, u"window_stride_ms"_s})
            QTest::addRow("NeMo without %s", qPrintable(key)) << with(titaNet, key) << other << other;
        QTest::newRow("NeMo with global-mean features") << with(titaNet, u"feature_normalize_type=global-mean"_s)
                                                        << other << other;
        QTest::newRow("no settings") << QStringList() << other << other;
    }

    void speakerModelSettings()
    {
        QFETCH(QStringList, metadata);
        QFETCH(int, asSegmentation);
        QFETCH(int, asVoices);
        // The smallest whole model (one node, one operator set) with the settings after it.
        QByteArray bytes("\x08\x08\x3a\x02\x0a\x00\x42\x02\x10\x11", 10);
        for (const QString &entry : std::as_const(metadata)) {
            const QByteArray key = entry.section(u'=', 0, 0).toUtf8();
            const QByteArray value = entry.section(u'=', 1).toUtf8();
            const QByteArray field = '\x0a' + QByteArray(1, char(key.size())) + key + '\x12'
                                     + QByteArray(1, char(value.size())) + value;
            bytes += '\x72' + QByteArray(1, char(field.size())) + field; // metadata_props
        }
        const QString path = write(u"settings.onnx"_s, bytes);
        QCOMPARE(int(SpeakerModelFile::check(path, SpeakerModelFile::Role::Segmentation)), asSegmentation);
        QCOMPARE(int(SpeakerModelFile::check(path, SpeakerModelFile::Role::Voices)), asVoices);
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
