// The file names the save dialogs propose and the paths they hand back.
#include "LocalFileUrls.h"

#include <QAbstractListModel>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

class TestLocalFileUrls : public QObject
{
    Q_OBJECT

private slots:
    void proposedSaveFile_data();
    void proposedSaveFile();
    void proposedNameFitsAFileName();
    void savePath_data();
    void savePath();
    void replacedFile_data();
    void replacedFile();
    void folderOrHome();
    void openDialogIn();
    void openDialogInKeepsTheListToItsFilters_data();
    void openDialogInKeepsTheListToItsFilters();

private:
    LocalFileUrls m_files;
};

void TestLocalFileUrls::proposedSaveFile_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "Weekly sync" << "Weekly sync.pdf";
    QTest::newRow("refused characters") << "a\\b/c:d*e?f\"g<h>i|j" << "a_b_c_d_e_f_g_h_i_j.pdf";
    QTest::newRow("dots kept") << "Protokoll 14.12.2026" << "Protokoll 14.12.2026.pdf";
    // The override would show "…fdp._q_ & 😀 LTR": another extension than the file has.
    QTest::newRow("right-to-left override")
        << QStringLiteral("Call \u202eRTL 😀 & \"q\"") << QStringLiteral("Call RTL 😀 & _q_.pdf");
    QTest::newRow("every bidirectional control")
        << QStringLiteral("a\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069\u061cb")
        << "ab.pdf";
    QTest::newRow("control characters") << QStringLiteral("a\u0000b\u001b[1mc\u007fd\u009be\tf\ng")
                                        << "ab[1mcde f g.pdf";
    QTest::newRow("non-characters") << QStringLiteral("a\uFFFEb\uFFFF") << "ab.pdf";
    QTest::newRow("scripts and joined emoji kept")
        << QStringLiteral("שלום مرحبا e\u0301 👩\u200d👩\u200d👧 会议")
        << QStringLiteral("שלום مرحبا e\u0301 👩\u200d👩\u200d👧 会议.pdf");
}

void TestLocalFileUrls::proposedSaveFile()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    const QUrl url = m_files.proposedSaveFile(title, QStringLiteral("pdf"));
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QDir(QDir::homePath()).filePath(name));
}

// A long title in a script of three bytes a character would make a name that no file can have.
void TestLocalFileUrls::proposedNameFitsAFileName()
{
    const QString title = QString(200, QChar(u'会')) + QStringLiteral("😀😀");
    const QString path = m_files.proposedSaveFile(title, QStringLiteral("docx")).toLocalFile();
    const QString name = QFileInfo(path).fileName();
    QVERIFY2(name.toUtf8().size() <= 255, qPrintable(QString::number(name.toUtf8().size())));
    QVERIFY(name.endsWith(QLatin1String(".docx")));
    QVERIFY(name.startsWith(QString(80, QChar(u'会'))));

    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
}

void TestLocalFileUrls::savePath_data()
{
    QTest::addColumn<QUrl>("chosen");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("path");

    // Qt's own dialog gives a typed name as a URL without a scheme.
    QTest::newRow("typed without extension") << QUrl(u"/home/u/notes"_qs) << "txt" << "/home/u/notes.txt";
    QTest::newRow("dotted date") << QUrl(u"/home/u/Protokoll 14.12.2026"_qs) << "pdf" << "/home/u/Protokoll 14.12.2026.pdf";
    QTest::newRow("version") << QUrl(u"/home/u/Bericht v1.0 final"_qs) << "md" << "/home/u/Bericht v1.0 final.md";
    QTest::newRow("version at the end") << QUrl(u"/home/u/Plan v1.2"_qs) << "docx" << "/home/u/Plan v1.2.docx";
    QTest::newRow("ends with the extension") << QUrl(u"/home/u/a.pdf"_qs) << "pdf" << "/home/u/a.pdf";
    QTest::newRow("extension in capitals") << QUrl(u"/home/u/A.PDF"_qs) << "pdf" << "/home/u/A.PDF";
    QTest::newRow("another format's extension") << QUrl(u"/home/u/a.txt"_qs) << "pdf" << "/home/u/a.txt.pdf";
    QTest::newRow("ends with a dot") << QUrl(u"/home/u/a."_qs) << "md" << "/home/u/a.md";
    QTest::newRow("file URL") << QUrl::fromLocalFile(u"/home/u/Call #2 v1.0"_qs) << "pdf" << "/home/u/Call #2 v1.0.pdf";
    QTest::newRow("hash read as a fragment") << QUrl(u"/home/u/Call #2.1"_qs) << "txt" << "/home/u/Call #2.1.txt";
}

void TestLocalFileUrls::savePath()
{
    QFETCH(QUrl, chosen);
    QFETCH(QString, suffix);
    QFETCH(QString, path);
    QCOMPARE(m_files.savePath(chosen, suffix), path);
}

void TestLocalFileUrls::replacedFile_data()
{
    // In a folder of the files a.txt and notes and the folders Kunden, Kunden.txt and b.txt.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("replaced"); // the name of the file replaced, or nothing

    QTest::newRow("the extension added") << "a" << "a.txt";
    QTest::newRow("the whole name") << "a.txt" << "a.txt";
    QTest::newRow("a file without the extension") << "notes" << "";
    QTest::newRow("a folder, entered") << "Kunden" << "";
    QTest::newRow("a folder of the name written") << "b" << "";
    QTest::newRow("nothing there") << "c" << "";
}

// What a save would write over, with the format's extension; a folder chosen is entered instead.
void TestLocalFileUrls::replacedFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, replaced);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    for (const char *name : {"a.txt", "notes"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const char *name : {"Kunden", "Kunden.txt", "b.txt"})
        QVERIFY(folder.mkdir(QString::fromLatin1(name)));
    // As Qt's dialog gives a typed name: a URL without a scheme.
    const QString path = m_files.replacedFile(QUrl(folder.filePath(chosen)), u"txt"_qs);
    QCOMPARE(path, replaced.isEmpty() ? QString() : folder.filePath(replaced));
}

void TestLocalFileUrls::folderOrHome()
{
    QTemporaryDir dir;
    const QUrl home = QUrl::fromLocalFile(QDir::homePath());
    QCOMPARE(m_files.folderOrHome(QUrl::fromLocalFile(dir.path())), QUrl::fromLocalFile(dir.path()));
    QCOMPARE(m_files.folderOrHome(QUrl::fromLocalFile(dir.filePath(u"gone"_qs))), home);
    QCOMPARE(m_files.folderOrHome(QUrl()), home);
    QCOMPARE(m_files.folderOrHome(QUrl(u"https://x.test/"_qs)), home);
}

// Stands in for a dialog: notes the working folder its open() ran in.
class OpenRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList openedIn;
public slots:
    void open() { openedIn << QDir::currentPath(); }
};

// The dialog opens with the working folder at the asked folder, and the working folder is back
// afterwards; a folder that is not there leaves the working folder alone.
void TestLocalFileUrls::openDialogIn()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    OpenRecorder dialog;
    m_files.openDialogIn(&dialog, QUrl::fromLocalFile(dir.path()));
    m_files.openDialogIn(&dialog, QUrl::fromLocalFile(dir.filePath(u"gone"_qs)));
    m_files.openDialogIn(&dialog, QUrl(u"https://x.test/"_qs));
    QCOMPARE(dialog.openedIn, QStringList({QDir(dir.path()).canonicalPath(), before, before}));
    QCOMPARE(QDir::currentPath(), before);
}

// Stands in for the folder model of Qt 6.4's dialog, which now and then loses a setting of its
// name filters (its reader thread misses the wake-up): the first `losses` settings change nothing.
// Like Qt's, it ignores filters equal to the ones it has.
class LossyFolderModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters)
public:
    struct Entry { QString name; bool folder; };
    LossyFolderModel(QList<Entry> entries, QStringList filters, int losses)
        : m_all(std::move(entries)), m_shown(m_all), m_filters(std::move(filters)), m_losses(losses) {}

    int rowCount(const QModelIndex & = {}) const override { return int(m_shown.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Entry &entry = m_shown.at(index.row());
        return role == Qt::UserRole + 1 ? QVariant(entry.name) : QVariant(entry.folder);
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole + 1, "fileName"}, {Qt::UserRole + 2, "fileIsDir"}}; }
    QStringList nameFilters() const { return m_filters; }
    void setNameFilters(const QStringList &filters)
    {
        if (filters == m_filters)
            return;
        m_filters = filters;
        if (++settings <= m_losses)
            return;
        beginResetModel();
        m_shown.clear();
        for (const Entry &entry : m_all) {
            if (entry.folder || QDir::match(m_filters, entry.name))
                m_shown << entry;
        }
        endResetModel();
    }
    QStringList shown() const
    {
        QStringList names;
        for (const Entry &entry : m_shown)
            names << entry.name;
        return names;
    }
    int settings = 0;

private:
    QList<Entry> m_all;
    QList<Entry> m_shown;
    QStringList m_filters;
    int m_losses;
};

void TestLocalFileUrls::openDialogInKeepsTheListToItsFilters_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<int>("losses");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("settings");
    // The list already keeps to its filters (a folder passes any filter): nothing is set.
    QTest::newRow("kept") << QStringList{u"*.onnx"_qs, u"*.bin"_qs, u"*.gguf"_qs} << 0
                          << QStringList{u"a.onnx"_qs, u"b.bin"_qs, u"c.gguf"_qs, u"models"_qs} << 0;
    QTest::newRow("all files") << QStringList{u"*"_qs} << 0
                               << QStringList{u"a.onnx"_qs, u"b.bin"_qs, u"c.gguf"_qs, u"models"_qs} << 0;
    // The dialog's own setting was lost: the filters are set again.
    QTest::newRow("lost once") << QStringList{u"*.onnx"_qs} << 0 << QStringList{u"a.onnx"_qs, u"models"_qs} << 1;
    // Set again while the reader was busy, lost again: set once more a moment later.
    QTest::newRow("lost thrice") << QStringList{u"*.onnx"_qs} << 3 << QStringList{u"a.onnx"_qs, u"models"_qs} << 4;
}

// The open dialog's list is found in its window and kept to its filters.
void TestLocalFileUrls::openDialogInKeepsTheListToItsFilters()
{
    QFETCH(QStringList, filters);
    QFETCH(int, losses);
    QFETCH(QStringList, shown);
    QFETCH(int, settings);
    QTemporaryDir dir;
    QWindow window;
    LossyFolderModel model({{u"a.onnx"_qs, false}, {u"b.bin"_qs, false}, {u"c.gguf"_qs, false}, {u"models"_qs, true}},
                           filters, losses);
    // A closed dialog's list beside it is left alone.
    QObject closedList(&window);
    closedList.setObjectName(u"fileDialogListView"_qs);
    closedList.setProperty("visible", false);
    LossyFolderModel closedModel({{u"b.bin"_qs, false}}, {u"*.onnx"_qs}, 0);
    closedList.setProperty("model", QVariant::fromValue<QObject *>(&closedModel));
    QObject list(&window);
    list.setObjectName(u"fileDialogListView"_qs);
    list.setProperty("visible", true);
    list.setProperty("model", QVariant::fromValue<QObject *>(&model));
    OpenRecorder dialog;
    dialog.setProperty("parentWindow", QVariant::fromValue(&window));

    m_files.openDialogIn(&dialog, QUrl::fromLocalFile(dir.path()));
    QTRY_COMPARE_WITH_TIMEOUT(model.shown(), shown, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(model.settings, settings, 10000);
    QStringList set = model.nameFilters();
    set.removeDuplicates();
    QCOMPARE(set, filters);
    QCOMPARE(closedModel.settings, 0);
}

QTEST_MAIN(TestLocalFileUrls)
#include "tst_localfileurls.moc"
