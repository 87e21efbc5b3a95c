// Proves that the pinned libraries link and work together in one process: versions, the ggml
// device list (the CPU, and the software Vulkan device where the test environment has one), the
// same matrix product on every device, an encrypted SQLCipher file with full-text search, and
// sherpa-onnx refusing missing models without crashing.
#include "SherpaOnnxApi.h"

#include <ggml-alloc.h>
#include <ggml-backend.h>
#include <ggml-cpu.h>
#include <ggml.h>
#include <llama.h>
#include <sqlcipher/sqlite3.h>
#include <whisper.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// C = A·Bᵀ through ggml_mul_mat on the given device; A is 3×4, B is 2×4.
std::vector<float> mulMatOn(ggml_backend_dev_t dev)
{
    // A device that does not start, or a graph that does not compute, yields an empty vector,
    // which the caller's size check turns into a test failure.
    ggml_backend_t backend = ggml_backend_dev_init(dev, nullptr);
    if (!backend)
        return {};
    // This memory holds only descriptions: room for eight tensors, of which three are used, and
    // one graph. The final true stops ggml from placing tensor data here.
    ggml_init_params params{ggml_tensor_overhead() * 8 + ggml_graph_overhead(), nullptr, true};
    ggml_context *ctx = ggml_init(params);
    // ggml names the row length first, so (4, 3) is three rows of four. Both inputs must share
    // that first size; the product then has 3 × 2 = 6 elements.
    ggml_tensor *a = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 4, 3);
    ggml_tensor *b = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 4, 2);
    ggml_tensor *c = ggml_mul_mat(ctx, a, b);
    ggml_cgraph *graph = ggml_new_graph(ctx);
    ggml_build_forward_expand(graph, c);
    // Reserves device memory for the tensors of the context, so it comes after the result tensor
    // is created and before data is copied in.
    ggml_backend_buffer_t buffer = ggml_backend_alloc_ctx_tensors(ctx, backend);

    const std::vector<float> av{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<float> bv{0.5f, -1, 2, 0, 1, 1, 1, 1};
    // Copied through the back end, because device memory need not be reachable by a plain pointer.
    ggml_backend_tensor_set(a, av.data(), 0, av.size() * sizeof(float));
    ggml_backend_tensor_set(b, bv.data(), 0, bv.size() * sizeof(float));
    std::vector<float> out;
    if (ggml_backend_graph_compute(backend, graph) == GGML_STATUS_SUCCESS) {
        out.resize(ggml_nelements(c));
        ggml_backend_tensor_get(c, out.data(), 0, out.size() * sizeof(float));
    }
    // The buffer lives on the back end, so the back end is freed last.
    ggml_backend_buffer_free(buffer);
    ggml_free(ctx);
    ggml_backend_free(backend);
    return out;
}

// Returns the SQLite result code for the caller to compare. The message is set only on failure,
// belongs to the caller and has to go back through sqlite3_free.
int exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (error) {
        qWarning("%s: %s", sql, error);
        sqlite3_free(error);
    }
    return rc;
}

} // namespace

class DependenciesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the back ends found in the build's folder. It has to happen before devices are
        // listed, which initTestCase ensures by running first.
        ggml_backend_load_all_from_path(MORVID_GGML_BACKEND_DIR);
    }

    void versions()
    {
        qInfo("whisper.cpp %s", whisper_version());
        qInfo("llama.cpp system info: %s", llama_print_system_info());
        qInfo("sherpa-onnx %s (%s)", SherpaOnnxGetVersionStr(), SherpaOnnxGetGitSha1());
        qInfo("SQLCipher on SQLite %s", sqlite3_libversion());
        // The exact comparison means an upgrade of either library must change the text here too;
        // SQLite only has a lower limit, where 3042000 stands for 3.42.0.
        QCOMPARE(QByteArray(whisper_version()), QByteArray("1.9.1"));
        QCOMPARE(QByteArray(SherpaOnnxGetVersionStr()), QByteArray("1.13.8"));
        QVERIFY(sqlite3_libversion_number() >= 3042000);
    }

    void devicesComputeTheSameProduct()
    {
        // Ordered by rows of B: the first three values are A's rows times B's first row, 4.5, 10.5
        // and 16.5. B's second row is all ones, so the rest are the row sums 10, 26 and 42.
        const std::vector<float> expected{0.5f * 1 - 2 + 6, 0.5f * 5 - 6 + 14, 0.5f * 9 - 10 + 22,
                                          10, 26, 42};
        bool sawCpu = false;
        bool sawGpu = false;
        for (size_t i = 0; i < ggml_backend_dev_count(); ++i) {
            ggml_backend_dev_t dev = ggml_backend_dev_get(i);
            size_t freeMem = 0, totalMem = 0;
            ggml_backend_dev_memory(dev, &freeMem, &totalMem);
            const auto type = ggml_backend_dev_type(dev);
            qInfo("device %zu: %s (%s) type %d, %zu of %zu bytes free, back end %s", i, ggml_backend_dev_name(dev),
                  ggml_backend_dev_description(dev), int(type), freeMem, totalMem,
                  ggml_backend_reg_name(ggml_backend_dev_backend_reg(dev)));
            // Accelerator devices work alongside the CPU back end and need not run a whole graph
            // alone.
            if (type == GGML_BACKEND_DEVICE_TYPE_ACCEL)
                continue;
            sawCpu |= type == GGML_BACKEND_DEVICE_TYPE_CPU;
            sawGpu |= type == GGML_BACKEND_DEVICE_TYPE_GPU || type == GGML_BACKEND_DEVICE_TYPE_IGPU;
            const std::vector<float> got = mulMatOn(dev);
            // Comes before the loop because got may be empty, and indexing it would then read out
            // of bounds. The loop's tolerance of 0.001 leaves room for rounding differences
            // between devices.
            QCOMPARE(got.size(), expected.size());
            for (size_t k = 0; k < expected.size(); ++k)
                QVERIFY2(std::fabs(got[k] - expected[k]) < 1e-3f, ggml_backend_dev_name(dev));
        }
        QVERIFY(sawCpu);
        // The test environment provides Mesa's software Vulkan device.
        if (qEnvironmentVariableIsSet("MORVID_TEST_ENV"))
            QVERIFY2(sawGpu, "no Vulkan device: is mesa-vulkan-drivers installed?");
    }

    void encryptedDatabaseWithFullTextSearch()
    {
        QTemporaryDir dir;
        const QByteArray path = dir.filePath(QStringLiteral("library.sqlite3")).toUtf8();
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path.constData(), &db), SQLITE_OK);
        // Has to precede the first table, or the file would be written unencrypted.
        QCOMPARE(exec(db, "PRAGMA key = 'smoke-test passphrase';"), SQLITE_OK);
        // remove_diacritics strips accents from both the indexed text and the search words, which
        // is how 'cafe' below finds 'café'.
        QCOMPARE(exec(db, "CREATE VIRTUAL TABLE notes USING fts5(title, body, tokenize = 'unicode61 remove_diacritics 2');"),
                 SQLITE_OK);
        QCOMPARE(exec(db, "INSERT INTO notes VALUES ('Résumé', 'café budget review'), ('Other', 'nothing here');"),
                 SQLITE_OK);
        sqlite3_stmt *stmt = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT title, bm25(notes) FROM notes WHERE notes MATCH 'cafe' ORDER BY bm25(notes)",
                                    -1, &stmt, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))),
                 QStringLiteral("Résumé"));
        // The row titled Other does not contain the word, so the result ends after one row.
        QCOMPARE(sqlite3_step(stmt), SQLITE_DONE);
        // sqlite3_close refuses with a busy code while a statement is open, so the statement is
        // finalized first.
        sqlite3_finalize(stmt);
        sqlite3_close(db);

        QFile file(QString::fromUtf8(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.read(16).startsWith("SQLite format 3"));
    }

    void sherpaRefusesMissingModels()
    {
        // The empty braces zero the structure, so fields not set below are null or 0 and not
        // random.
        SherpaOnnxOfflineSpeakerDiarizationConfig config{};
        config.segmentation.pyannote.model = "/nonexistent/segmentation.onnx";
        config.segmentation.numThreads = 1;
        config.segmentation.provider = "cpu";
        config.embedding.model = "/nonexistent/embedding.onnx";
        config.embedding.numThreads = 1;
        config.embedding.provider = "cpu";
        // No fixed number of speakers is given, which leaves the grouping to the threshold.
        config.clustering.numClusters = -1;
        config.clustering.threshold = 0.5f;
        config.minDurationOn = 0.3f;
        config.minDurationOff = 0.5f;
        // The missing model files must show up as a null result; there is then no object to
        // destroy.
        QVERIFY(SherpaOnnxCreateOfflineSpeakerDiarization(&config) == nullptr);
    }
};

QTEST_GUILESS_MAIN(DependenciesTest)
#include "tst_dependencies.moc"
