// Kernora, checked the way the OpenCL back end meets it: loaded with dlopen, asked through its one
// export. The fixture variant embeds generated stand-in binaries; the shipped variant has none.
#include "AdrenoTable.h"
#include "kernora.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Put into the size before a lookup, so that a write by the library shows. It lies far above
// MaxBinarySize and cannot be mistaken for a real size.
constexpr uint64_t Untouched = 0xDEADBEEFCAFEF00Dull;
const int ContextObject = 0; // the lookup only needs a non-null third argument

// unique_ptr calls this only for a non-null handle, so a failed dlopen is never passed to dlclose.
// Lookup functions and binary pointers lead into the loaded library and must not be used after its
// handle is gone.
struct LibraryCloser {
    void operator()(void *handle) const { dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

// What one lookup gave back. The defaults are what a lookup that finds nothing must leave: a null
// pointer and an unwritten size. Equality compares addresses, not contents, so two equal answers
// mean the very same embedded array.
struct Answer {
    const unsigned char *binary = nullptr;
    uint64_t size = Untouched;
    bool operator==(const Answer &other) const
    {
        return binary == other.binary && size == other.size;
    }
};

// The size starts as Untouched and its address goes to the library, so the caller can tell "not
// written" from any written value.
Answer ask(get_adreno_kernels_fn lookup, const char *program, const char *device)
{
    Answer answer;
    answer.binary = lookup(program, device, &ContextObject, &answer.size);
    return answer;
}

// Follows the layout the generator writes: the family folder, then the program name with .bin.
QString fixturePath(const QByteArray &family, const QByteArray &program)
{
    return QStringLiteral(KERNORA_FIXTURE_DIR "/") + QString::fromLatin1(family + '/' + program)
        + u".bin"_s;
}

// A file that cannot be opened gives an empty array, the same as an empty file. Tests that depend
// on the contents therefore check for emptiness or compare with a known value.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file; truncation matters when the new contents are shorter than the old. A
// short write counts as failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Runs a command-line tool and returns its standard output, or a null string when it failed.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    // A tool that cannot be started, runs longer than 30 seconds, crashes or exits with a non-zero
    // code ends up in the same null result, which the callers turn into a test failure.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Permissions ("r--p" …) of the mapping of this process that holds `address`.
QString mappingPermissions(const void *address)
{
    // A line of the maps file starts like "7f00-7f80 r--p": a hexadecimal address range, then the
    // permissions. The end is exclusive, so 0x7f80 would belong to the next mapping. The empty
    // piece after the last line break has fewer than two fields and is skipped. With no match the
    // result is null, which fails the caller's check for 'r'.
    const auto value = reinterpret_cast<quintptr>(address);
    const QList<QByteArray> lines = readAll(u"/proc/self/maps"_s).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2)
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        if (range.size() == 2 && value >= range.at(0).toULongLong(nullptr, 16)
            && value < range.at(1).toULongLong(nullptr, 16))
            return QString::fromLatin1(fields.at(1));
    }
    return QString();
}

// Copies a folder with its subfolders and stops at the first failure, leaving what was already
// copied. QFile::copy does not overwrite, so the target should be a new folder, as the temporary
// one here is.
bool copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    const QStringList entries =
        source.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        const QString path = source.filePath(entry);
        const QString target = to + u'/' + entry;
        if (QFileInfo(path).isDir() ? !copyFolder(path, target) : !QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls initTestCase first and then the other private slots as tests. A slot ending in
// _data is not a test itself: it supplies the rows for the slot of the same name, which then runs
// once per row.
class TestKernora : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void lookupChoosesFamilyThenExactName_data();
    void lookupChoosesFamilyThenExactName();
    void nullArgumentsLeaveSizeUntouched_data();
    void nullArgumentsLeaveSizeUntouched();
    void everyBinaryMatchesManifestAndIsAlignedReadOnly();
    void shippedLibraryAnswersNull();
    void concurrentLookupsAgree();

    void libraryExportsOneSymbolAndLinksOnlyLibc_data();
    void libraryExportsOneSymbolAndLinksOnlyLibc();
    void embeddingChecksEveryBinary_data();
    void embeddingChecksEveryBinary();

private:
    // The handles keep both libraries loaded for as long as the test object lives. The two
    // function pointers below are plain addresses into them and own nothing.
    LibraryHandle m_fixture;
    LibraryHandle m_shipped;
    get_adreno_kernels_fn m_fixtureLookup = nullptr;
    get_adreno_kernels_fn m_shippedLookup = nullptr;
};

void TestKernora::initTestCase()
{
    // RTLD_NOW resolves every function at load, so an unresolved one fails here and not in the
    // first lookup. RTLD_LOCAL keeps the symbols out of the global scope; both libraries export
    // the same name, and dlsym on each handle finds that library's own. A failed check returns
    // from the lambda only, but it marks initTestCase as failed, and Qt Test then runs none of the
    // tests.
    const auto open = [](const char *path, LibraryHandle &handle, get_adreno_kernels_fn &lookup) {
        handle.reset(dlopen(path, RTLD_NOW | RTLD_LOCAL));
        QVERIFY2(handle, dlerror());
        lookup = reinterpret_cast<get_adreno_kernels_fn>(dlsym(handle.get(), "get_adreno_kernels"));
        QVERIFY2(lookup, dlerror());
    };
    open(KERNORA_FIXTURE_LIBRARY, m_fixture, m_fixtureLookup);
    open(KERNORA_SHIPPED_LIBRARY, m_shipped, m_shippedLookup);
}

void TestKernora::lookupChoosesFamilyThenExactName_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("family"); // empty: the lookup must answer null

    // Names picked for where they occur: ldck only in x1, malu only in a850, and q4kDp4a in x2 and
    // a850 but not in a840.
    const QByteArray ldck = "gemm_moe_mxfp4_q8_1_dp4a_ila_ldck";
    const QByteArray malu = "gemm_noshuffle_q4_0_f32_malu_a8";
    const QByteArray q4kDp4a = "gemm_moe_q4_k_q8_1_dp4a_ila";

    // Family order decides, wherever the substring sits in the name.
    QTest::newRow("X2-85 and 850 -> x2") << "Adreno X2-85 (850)"_ba << "add"_ba << "x2"_ba;
    // 850 comes first in the string, yet x2 is expected: the order of the families counts, not the
    // position in the name.
    QTest::newRow("850 before X2-45 -> x2") << "850 X2-45"_ba << "add"_ba << "x2"_ba;
    QTest::newRow("X1-85 and 840 -> x1") << "Adreno X1-85 840"_ba << ldck << "x1"_ba;
    // The name also contains 840, and a840 has an add program, but there is no falling back to a
    // later family once x1 is chosen.
    QTest::newRow("x1 chosen, add only elsewhere") << "Adreno X1-85 840"_ba << "add"_ba << ""_ba;
    QTest::newRow("840 and 850 -> a840") << "Adreno 850 840"_ba << "add"_ba << "a840"_ba;
    QTest::newRow("x1 device, add") << "Adreno X1-85"_ba << "add"_ba << ""_ba;
    QTest::newRow("x1 device, ldck") << "Adreno X1-85"_ba << ldck << "x1"_ba;
    // Substrings are case-sensitive and must occur whole.
    QTest::newRow("x2-90 lower case") << "adreno x2-90"_ba << "add"_ba << ""_ba;
    // "X2-9" is only the beginning of X2-90, so no family's substring occurs in the device name.
    QTest::newRow("X2-9 cut short") << "Adreno X2-9"_ba << "add"_ba << ""_ba;
    QTest::newRow("unknown GPU") << "Adreno 830"_ba << "add"_ba << ""_ba;
    QTest::newRow("empty device") << ""_ba << "add"_ba << ""_ba;
    // Only the chosen family is searched.
    QTest::newRow("840, program of x2/a850 only") << "Adreno 840"_ba << q4kDp4a << ""_ba;
    QTest::newRow("850, same program") << "Adreno 850"_ba << q4kDp4a << "a850"_ba;
    QTest::newRow("X2-90, same program") << "Adreno X2-90"_ba << q4kDp4a << "x2"_ba;
    QTest::newRow("850, malu") << "Adreno 850"_ba << malu << "a850"_ba;
    QTest::newRow("X2-90, malu") << "Adreno X2-90"_ba << malu << ""_ba;
    QTest::newRow("840, malu") << "Adreno 840"_ba << malu << ""_ba;
    QTest::newRow("850, ldck") << "Adreno 850"_ba << ldck << ""_ba;
    // Program names compare whole and byte for byte.
    QTest::newRow("empty program") << "Adreno X2-90"_ba << ""_ba << ""_ba;
    QTest::newRow("ADD") << "Adreno X2-90"_ba << "ADD"_ba << ""_ba;
    QTest::newRow("trailing space") << "Adreno X2-90"_ba << "add "_ba << ""_ba;
    QTest::newRow("prefix of a name") << "Adreno X2-90"_ba << "ad"_ba << ""_ba;
    // The text begins with a complete name from a840's list, so a comparison that stopped at the
    // end of the table entry would wrongly match.
    QTest::newRow("name plus suffix") << "Adreno 840"_ba << "flash_attn_f32_f16_wmm_x"_ba << ""_ba;
    // The last entry of its list, which shows that the search reaches the end. The device name
    // also shows that no "Adreno" is needed in front.
    QTest::newRow("last of x2") << "X2-45"_ba << "flash_attn_f32_f16_wmm"_ba << "x2"_ba;
}

void TestKernora::lookupChoosesFamilyThenExactName()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, family);

    const Answer answer = ask(m_fixtureLookup, program.constData(), device.constData());
    // A miss has two parts: the null pointer, and a size the library has not written to.
    if (family.isEmpty()) {
        QCOMPARE(answer.binary, nullptr);
        QCOMPARE(answer.size, Untouched);
        return;
    }
    QVERIFY(answer.binary);
    const QByteArray expected = readAll(fixturePath(family, program));
    // Guards the comparison below: an unreadable fixture would otherwise look like an expected
    // length of zero.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(answer.size, uint64_t(expected.size()));
    // fromRawData wraps the library's memory without copying it, so the comparison reads the
    // embedded bytes in place.
    QCOMPARE(QByteArray::fromRawData(reinterpret_cast<const char *>(answer.binary),
                                     qsizetype(answer.size)),
             expected);
    // Asking again must give the same address and size, not merely equal bytes.
    QCOMPARE(ask(m_fixtureLookup, program.constData(), device.constData()), answer);
}

void TestKernora::nullArgumentsLeaveSizeUntouched_data()
{
    // The number is the position of the one argument that is passed as null, counted from 0.
    QTest::addColumn<int>("nullArgument");
    QTest::newRow("program") << 0;
    QTest::newRow("device") << 1;
    QTest::newRow("context") << 2;
    QTest::newRow("size") << 3;
}

void TestKernora::nullArgumentsLeaveSizeUntouched()
{
    QFETCH(int, nullArgument);
    uint64_t size = Untouched;
    // The other arguments form a question that x2 can answer, since it has an add program. A null
    // result is therefore due to the null argument alone. In the last row the local size is not
    // passed at all, so there the returned pointer is the check that counts.
    const unsigned char *binary = m_fixtureLookup(nullArgument == 0 ? nullptr : "add",
                                                  nullArgument == 1 ? nullptr : "Adreno X2-90",
                                                  nullArgument == 2 ? nullptr : &ContextObject,
                                                  nullArgument == 3 ? nullptr : &size);
    QCOMPARE(binary, nullptr);
    QCOMPARE(size, Untouched);
}

void TestKernora::everyBinaryMatchesManifestAndIsAlignedReadOnly()
{
    QHash<QByteArray, QByteArray> manifest; // "family/program" -> SHA-256 (hex)
    // The leading comment line and the empty piece after the last line break are dropped; the rest
    // must have exactly three fields.
    for (const QByteArray &line : readAll(QStringLiteral(KERNORA_FIXTURE_DIR "/manifest.txt")).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && !fields.at(0).startsWith('#'))
            manifest.insert(fields.at(0) + '/' + fields.at(1), fields.at(2));
    }
    // 21 + 1 + 15 + 21 programs. A key listed twice would be stored once and bring the count below
    // this.
    QCOMPARE(manifest.size(), 58);

    // Every family answers exactly its own programs, with its own binaries.
    const QList<QByteArray> names = AdrenoTable::allProgramNames();
    QCOMPARE(names.size(), 23);
    std::vector<std::pair<quintptr, quintptr>> ranges;
    for (const AdrenoTable::Family &family : AdrenoTable::families()) {
        const QByteArray header = AdrenoTable::headerFor(family.headerValue);
        // Every family is asked for all 23 names, 92 lookups in total: 58 must give a binary, and
        // the other 34 must leave both pointer and size as they were.
        for (const QByteArray &name : names) {
            const Answer answer = ask(m_fixtureLookup, name.constData(), family.device.constData());
            const QByteArray where = family.id + '/' + name;
            if (!family.programs.contains(name)) {
                QVERIFY2(!answer.binary && answer.size == Untouched, where.constData());
                continue;
            }
            QVERIFY2(answer.binary, where.constData());
            const QByteArray bytes = QByteArray::fromRawData(
                reinterpret_cast<const char *>(answer.binary), qsizetype(answer.size));
            QVERIFY2(answer.size >= AdrenoTable::MinBinarySize
                         && answer.size <= AdrenoTable::MaxBinarySize, where.constData());
            QVERIFY2(bytes.startsWith(header), where.constData());
            // A key missing from the manifest gives an empty value, so this fails for an unlisted
            // binary too.
            QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
                     manifest.value(where));
            // Sizes are mostly not multiples of 16: the first is 7688, which leaves a remainder of
            // 8. An array placed right behind it without padding would fail here.
            QVERIFY2(reinterpret_cast<quintptr>(answer.binary) % 16 == 0, where.constData());
            // Looks up the mapping that holds the first byte. It must be readable and not
            // writable; whether it is executable is not checked.
            const QString permissions = mappingPermissions(answer.binary);
            QVERIFY2(permissions.startsWith(u'r') && !permissions.contains(u'w'),
                     qPrintable(QString::fromLatin1(where) + u' ' + permissions));
            const auto begin = reinterpret_cast<quintptr>(answer.binary);
            // Stored as a half-open range, so one binary may end exactly where the next begins.
            ranges.emplace_back(begin, begin + quintptr(answer.size));
        }
    }
    QCOMPARE(ranges.size(), size_t(58));
    // Sorted by start address, it is enough to compare neighbours: if no range reaches into the
    // next one, no two ranges overlap.
    std::sort(ranges.begin(), ranges.end());
    for (size_t i = 1; i < ranges.size(); ++i)
        QVERIFY2(ranges[i - 1].second <= ranges[i].first, "two binaries overlap");
}

void TestKernora::shippedLibraryAnswersNull()
{
    for (const AdrenoTable::Family &family : AdrenoTable::families()) {
        for (const QByteArray &program : family.programs) {
            // Uses just the pairs that the fixture library answers with a binary, so the nulls
            // come from the library having none and not from a bad question.
            const Answer answer = ask(m_shippedLookup, program.constData(), family.device.constData());
            QCOMPARE(answer.binary, nullptr);
            QCOMPARE(answer.size, Untouched);
        }
    }
}

void TestKernora::concurrentLookupsAgree()
{
    // The expected answer is filled in by a single thread before any other starts. After that the
    // questions are only read, so the threads need no lock.
    struct Question {
        QByteArray program;
        QByteArray device;
        Answer expected;
    };
    std::vector<Question> questions;
    for (const AdrenoTable::Family &family : AdrenoTable::families()) {
        // Hits and misses are mixed: 23 real names and two that match nothing, for each of four
        // families, give 100 questions. The lower-case device below makes 101.
        for (const QByteArray &name : AdrenoTable::allProgramNames() + QList<QByteArray>{ "ADD", "" })
            questions.push_back({ name, family.device, {} });
    }
    questions.push_back({ "add", "adreno x2-90", {} });
    for (Question &question : questions)
        question.expected = ask(m_fixtureLookup, question.program.constData(), question.device.constData());

    std::atomic<int> mismatches{ 0 };
    // A local copy lets the threads capture the function pointer by value, without going through
    // the test object.
    const auto lookup = m_fixtureLookup;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&questions, &mismatches, lookup, t] {
            for (int round = 0; round < 200; ++round) {
                // Each thread walks the questions from its own starting point.
                for (size_t i = 0; i < questions.size(); ++i) {
                    // Thread 7 starts at question 91 and wraps from 100 back to 0. The eight
                    // starting points 0, 13, 26 up to 91 are all different, so the threads tend to
                    // ask different questions at the same moment.
                    const Question &q = questions[(i + size_t(t) * 13) % questions.size()];
                    if (!(ask(lookup, q.program.constData(), q.device.constData()) == q.expected))
                        mismatches.fetch_add(1, std::memory_order_relaxed);
                }
            }
        });
    }
    // Joining makes all the increments visible to this thread, so relaxed ordering is enough for
    // the counter. The comparison is then made once, on the test's own thread.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mismatches.load(), 0);
}

void TestKernora::libraryExportsOneSymbolAndLinksOnlyLibc_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("shipped") << QStringLiteral(KERNORA_SHIPPED_LIBRARY);
    QTest::newRow("with binaries") << QStringLiteral(KERNORA_FIXTURE_LIBRARY);
}

void TestKernora::libraryExportsOneSymbolAndLinksOnlyLibc()
{
    QFETCH(QString, library);
    const QRegularExpression lineBreak(u"\\n"_s);

    const QString defined = toolOutput(u"nm"_s, { u"-D"_s, u"--defined-only"_s, library });
    QVERIFY(!defined.isNull());
    // Output ends with a line break; without SkipEmptyParts the empty piece after it would count
    // as a second symbol.
    const QStringList exported = defined.split(lineBreak, Qt::SkipEmptyParts);
    QCOMPARE(exported.size(), 1);
    // T marks a global symbol in the code section, so an exported variable of the same name would
    // not pass.
    QVERIFY2(exported.first().endsWith(u" T get_adreno_kernels"_s), qPrintable(exported.first()));

    // Only two string functions come from outside: nothing allocates, nothing else is called.
    const QString undefined = toolOutput(u"nm"_s, { u"-D"_s, u"--undefined-only"_s, library });
    QVERIFY(!undefined.isNull());
    for (const QString &line : undefined.split(lineBreak, Qt::SkipEmptyParts)) {
        // Reduces a line such as "U strstr@VERSION" to "strstr": the type letter goes first, then
        // the version suffix. Weak references are listed by nm as well, so those that the usual C
        // start files bring in would also fail the check.
        const QString symbol = line.simplified().section(u' ', 1).section(u'@', 0, 0);
        QVERIFY2(symbol == u"strstr"_s || symbol == u"strcmp"_s, qPrintable(line));
    }

    const QString dynamic = toolOutput(u"readelf"_s, { u"-dW"_s, library });
    QVERIFY(!dynamic.isNull());
    QStringList needed;
    // Captures the library name from the square brackets of a NEEDED entry.
    const QRegularExpression neededEntry(u"\\(NEEDED\\).*\\[(.+)\\]"_s);
    for (auto it = neededEntry.globalMatch(dynamic); it.hasNext();)
        needed << it.next().captured(1);
    // The whole list is compared, so an additional dependency fails just as a different one does.
    QCOMPARE(needed, QStringList{ u"libc.so.6"_s });
    // No code runs at load or unload: no initialiser or finaliser of any kind.
    for (const QString &tag : { u"(INIT)"_s, u"(FINI)"_s, u"(INIT_ARRAY)"_s, u"(FINI_ARRAY)"_s,
                                u"(PREINIT_ARRAY)"_s })
        QVERIFY2(!dynamic.contains(tag), qPrintable(tag));

    // The W option keeps each program header on one line, which the pattern below relies on.
    const QString segments = toolOutput(u"readelf"_s, { u"-lW"_s, library });
    // After the name come five columns (offset, two addresses, two sizes), then the flags. An
    // executable stack would show as RWE and fail the comparison with RW.
    const QRegularExpression stack(u"GNU_STACK(?:\\s+\\S+){5}\\s+(\\S+)"_s);
    const QRegularExpressionMatch stackMatch = stack.match(segments);
    QVERIFY(stackMatch.hasMatch());
    QCOMPARE(stackMatch.captured(1), u"RW"_s);
}

void TestKernora::embeddingChecksEveryBinary_data()
{
    // The fault names a branch in the test below. The message must occur in CMake's output once
    // line breaks and repeated spaces are folded.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // empty: embedding must succeed

    QTest::newRow("valid") << u"none"_s << QString();
    QTest::newRow("missing file") << u"missing-file"_s << u"is missing"_s;
    // The header is reported as hexadecimal bytes in file order: 41 is 0x29 and gives 29000000,
    // while 43 is 0x2b and gives 2b000000.
    QTest::newRow("a850 with 41") << u"family-value"_s << u"a850/add: header 29000000"_s;
    QTest::newRow("x2 with 43") << u"family-value-x2"_s << u"x2/add: header 2b000000"_s;
    QTest::newRow("wrong magic") << u"magic"_s << u"x2/add: header"_s;
    QTest::newRow("wrong version") << u"version"_s << u"x1/gemm_moe_mxfp4_q8_1_dp4a_ila_ldck: header"_s;
    // One byte below the lower limit of 7688; the next row is one byte above the upper limit of
    // 56792.
    QTest::newRow("too small") << u"too-small"_s << u"size 7687 is outside"_s;
    QTest::newRow("too large") << u"too-large"_s << u"size 56793 is outside"_s;
    QTest::newRow("SHA-256 mismatch") << u"sha"_s << u"differs from the manifest"_s;
    QTest::newRow("not in manifest") << u"unlisted"_s << u"x2/add: not in the manifest"_s;
    QTest::newRow("listed twice") << u"twice"_s << u"x2/add is listed twice"_s;
    // Other families do have an add program, so it is the pair of family and program that must be
    // in the table.
    QTest::newRow("unknown program") << u"unknown"_s << u"x1/add is not in the table"_s;
    QTest::newRow("same contents") << u"duplicate"_s << u"same contents as another binary"_s;
    QTest::newRow("malformed line") << u"malformed-line"_s << u"expected \"<family> <program> <sha256>\""_s;
    QTest::newRow("short SHA-256") << u"short-sha"_s << u"must have 64 hex digits"_s;
    QTest::newRow("no manifest") << u"no-manifest"_s << u"does not exist"_s;
}

void TestKernora::embeddingChecksEveryBinary()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);

    // All changes are made to a copy that disappears with this object, so the shared fixtures stay
    // intact for the other tests and rows.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString folder = work.filePath(u"binaries"_s);
    QVERIFY(copyFolder(QStringLiteral(KERNORA_FIXTURE_DIR), folder));
    const QString manifestPath = folder + u"/manifest.txt"_s;
    // Edited in memory by the branches below and written back once, after the chosen fault has
    // been applied.
    QByteArray manifest = readAll(manifestPath);

    const auto path = [&](const char *entry) -> QString { return folder + u'/' + QLatin1String(entry) + u".bin"_s; };
    // Changes one file and lists its new SHA-256, so that only the intended fault remains.
    const auto rewrite = [&](const char *entry, const std::function<void(QByteArray &)> &change) {
        QByteArray bytes = readAll(path(entry));
        // The old hash has to be taken before the change, since it is the key for finding the
        // entry. Fixture contents are distinct, so it stands in one line only.
        const QByteArray oldSha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        change(bytes);
        const QByteArray newSha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        manifest.replace(oldSha, newSha);
        return writeAll(path(entry), bytes);
    };
    // Taken from the unchanged manifest, with its line break, so that it can be removed, repeated
    // or replaced as a complete line.
    const QByteArray x2AddLine = [&]() -> QByteArray {
        for (const QByteArray &line : manifest.split('\n'))
            if (line.startsWith("x2 add "))
                return line + '\n';
        return QByteArray();
    }();
    QVERIFY(!x2AddLine.isEmpty());

    // Stays true for the valid row and for faults that touch only the manifest; the branches that
    // alter a file store whether that worked.
    bool changed = true;
    if (fault == u"missing-file")
        changed = QFile::remove(path("a840/add"));
    else if (fault == u"family-value")
        changed = rewrite("a850/add", [](QByteArray &b) { b[0] = char(41); });
    else if (fault == u"family-value-x2")
        changed = rewrite("x2/add", [](QByteArray &b) { b[0] = char(43); });
    else if (fault == u"magic")
        changed = rewrite("x2/add", [](QByteArray &b) { b[7] = char(0xE6); });
    else if (fault == u"version")
        changed = rewrite("x1/gemm_moe_mxfp4_q8_1_dp4a_ila_ldck", [](QByteArray &b) { b[8] = char(3); });
    else if (fault == u"too-small")
        changed = rewrite("a840/add", [](QByteArray &b) { b.resize(7687); });
    else if (fault == u"too-large")
        changed = rewrite("a840/add", [](QByteArray &b) { b.resize(56793, 'x'); });
    else if (fault == u"sha") {
        // Bypasses rewrite on purpose: the manifest must keep the old SHA-256. Flipping the lowest
        // bit of the last byte leaves header and size valid.
        QByteArray bytes = readAll(path("a850/add"));
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 1);
        changed = writeAll(path("a850/add"), bytes);
    } else if (fault == u"unlisted")
        manifest.replace(x2AddLine, QByteArray());
    else if (fault == u"twice")
        manifest.append(x2AddLine);
    else if (fault == u"unknown")
        manifest.append("x1 add " + QByteArray(64, 'a') + '\n');
    else if (fault == u"duplicate") {
        // Both families use the header value 41, and rewrite lists the new hash, so a840/add
        // remains valid by itself and only the repeated contents are left to object to.
        const QByteArray x2Add = readAll(path("x2/add"));
        changed = rewrite("a840/add", [&](QByteArray &b) { b = x2Add; });
    } else if (fault == u"malformed-line")
        manifest.append("x2 add\n");
    else if (fault == u"short-sha")
        manifest.replace(x2AddLine, "x2 add 0123abcd\n");
    QVERIFY(changed);
    // Has to follow the branches, because rewrite changes the hash in memory only.
    QVERIFY(writeAll(manifestPath, manifest));
    // Comes after the write above, which would otherwise create the manifest again.
    if (fault == u"no-manifest")
        QVERIFY(QFile::remove(manifestPath));

    // A fresh path inside the temporary folder, so whatever is found there later was generated by
    // this run.
    const QString output = work.filePath(u"generated"_s);
    QProcess cmake;
    // CMake reports errors on standard error; merging the channels puts them into the one log that
    // is searched.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    // In script mode the -D definitions must stand before -P, or the script would not see them.
    cmake.start(QStringLiteral(KERNORA_CMAKE_COMMAND),
                { u"-DKERNORA_TABLE_SOURCE="_s + QStringLiteral(KERNORA_TABLE_SOURCE),
                  u"-DKERNORA_OUTPUT_DIR="_s + output, u"-DKERNORA_BINARIES_DIR="_s + folder,
                  u"-P"_s, QStringLiteral(KERNORA_EMBED_SCRIPT) });
    QVERIFY(cmake.waitForFinished(60000));
    const QString log = QString::fromLocal8Bit(cmake.readAll());

    if (message.isEmpty()) {
        QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, qPrintable(log));
        const QString assembly = QString::fromLatin1(readAll(output + u"/kernora_binaries.c"_s));
        // Searches for a real tab and a literal backslash followed by n, the way the directive
        // stands inside a C string. Each of the 58 binaries needs its own alignment and its own
        // .incbin.
        QCOMPARE(assembly.count(u"\t.balign 16\\n"_s), 58);
        QCOMPARE(assembly.count(u".incbin"_s), 58);
        QVERIFY(readAll(output + u"/kernora_binaries.h"_s).contains("#define KERNORA_HAS_BINARIES 1"));
        return;
    }
    QVERIFY2(cmake.exitCode() != 0, qPrintable(log));
    // CMake may wrap a long message over several lines; simplified() folds the breaks into single
    // spaces so that the expected text is found in one piece.
    QVERIFY2(log.simplified().contains(message), qPrintable(log));
    // A refused set of binaries must not leave a generated source behind that a later build step
    // could pick up.
    QVERIFY(!QFile::exists(output + u"/kernora_binaries.c"_s));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestKernora)
#include "tst_kernora.moc"
