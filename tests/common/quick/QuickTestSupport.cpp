/*
 * Gives test QML the things it can't do itself: switch languages, run sox, reach the environment,
 * files and thread names, and read what a view shows. prepareQuickTestApplication() fixes the
 * style first; prepareQuickTestEngine() then creates the helper and switches it to English.
 * shownBlocks() finds items by object name through childNamed() and turns their text into plain
 * text with readText(). The two waiting methods run the event loop through QTest::qWaitFor(), so
 * other events are delivered while a test waits in them.
 */
#include "QuickTestSupport.h"

#include "CutTexts.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

// The engine is also the parent: it deletes the helper, and with it the temporary folder, so
// m_engine stays valid for the helper's life.
QuickTestHelper::QuickTestHelper(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
}

void QuickTestHelper::setLanguage(const QString &code)
{
    loadTranslations(QCoreApplication::instance(), code);
    // Must follow the catalogue change, because it evaluates the translated bindings again with
    // whatever is installed now.
    m_engine->retranslate();
}

QString QuickTestHelper::makeFolder(const QString &name)
{
    const QString path = m_dir.filePath(name);
    // mkpath() also succeeds for an existing folder, so a repeated name gives the same folder with
    // its contents.
    QDir().mkpath(path);
    return path;
}

QUrl QuickTestHelper::makeTone(double seconds, const QString &format)
{
    // Length and format make up the name, so a second makeTone(1.5, "wav") finds tone_1.5.wav and
    // doesn't run sox again.
    const QString path = m_dir.filePath(u"tone_%1.%2"_s.arg(seconds).arg(format));
    if (!QFile::exists(path)) {
        QProcess sox;
        sox.start(u"sox"_s, {u"-n"_s, u"-r"_s, u"44100"_s, u"-c"_s, u"1"_s, path, u"synth"_s,
                             QString::number(seconds), u"sine"_s, u"440"_s, u"vol"_s, u"0.3"_s});
        // waitForFinished() is also false when sox can't be started; the exit code means something
        // only after a normal exit.
        if (!sox.waitForFinished(60000) || sox.exitStatus() != QProcess::NormalExit || sox.exitCode() != 0)
            return {};
    }
    return QUrl::fromLocalFile(path);
}

void QuickTestHelper::setEnv(const QString &name, const QString &value)
{
    if (value.isEmpty())
        qunsetenv(name.toLocal8Bit().constData());
    else
        qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

QString QuickTestHelper::env(const QString &name) const
{
    // An unset variable reads as an empty string, so a test can save this value and hand it back
    // to setEnv() to restore either state.
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

bool QuickTestHelper::fileExists(const QString &path) const
{
    return QFile::exists(path);
}

QString QuickTestHelper::readFile(const QString &path) const
{
    QFile file(path);
    // A file that can't be opened reads like an empty one; fileExists() tells a missing file
    // apart.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int QuickTestHelper::threadsNamed(const QString &name) const
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // Each folder here is one thread. The kernel ends comm with a newline, hence the trimming, and
    // keeps at most 15 bytes of a name, so a longer `name` matches nothing.
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A thread that ended meanwhile has no file any more, and counts for none.
        if (readFile(tasks.filePath(task) + QStringLiteral("/comm")).trimmed() == name)
            ++count;
    }
    return count;
}

namespace {

// Searches depth first and returns the first match, never root itself. It follows the visual
// children, as a delegate's QObject parent need not be the item that shows it.
QQuickItem *childNamed(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = childNamed(child, name))
            return found;
    }
    return nullptr;
}

QString readText(QQuickItem *text)
{
    const QString shown = text->property("text").toString();
    // Text.PlainText is 0.
    if (text->property("textFormat").toInt() == 0)
        return shown;
    // Every other format is read as HTML: "<b>a</b><br>b" comes back as "a" and "b" on two lines.
    QTextDocument document;
    document.setHtml(shown);
    return document.toPlainText().replace(QChar::LineSeparator, u'\n');
}

} // namespace

QStringList QuickTestHelper::shownBlocks(QQuickItem *view) const
{
    QQuickItem *list = view ? childNamed(view, QStringLiteral("markdownBlocks")) : nullptr;
    QQuickItem *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return {};
    // The list covers the part of the view that its scroll area shows: blocks the list holds
    // beyond it (its cache, or delegates on their way out) are not seen.
    const qreal top = list->property("contentY").toReal();
    const qreal bottom = top + list->height();
    QList<QQuickItem *> blocks;
    const QList<QQuickItem *> children = content->childItems();
    for (QQuickItem *child : children) {
        // Blocks and contentY share the content item's coordinates. With contentY 100 and height
        // 300, a block from 60 to 100 is left out, while one starting at 399 counts, as partly
        // shown blocks do.
        if (!child->objectName().startsWith(QLatin1String("markdownBlock_")) || !child->isVisible()
            || child->height() <= 0 || child->y() + child->height() <= top || child->y() >= bottom)
            continue;
        // A delegate the list still builds for its cache (created asynchronously) is already its
        // child, at y 0 and hidden from drawing until the list places it: only the list's own
        // item for the block is seen.
        QQuickItem *placed = nullptr;
        // placed stays null when the list has no item for the index, which leaves the child out.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, placed),
                                  Q_ARG(int, child->property("index").toInt()));
        if (placed == child)
            blocks << child;
    }
    // The order of child items says nothing about their position, so y decides.
    std::sort(blocks.begin(), blocks.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    QStringList lines;
    for (QQuickItem *block : std::as_const(blocks)) {
        QQuickItem *text = childNamed(block, QStringLiteral("blockText"));
        if (text && text->isVisible()) {
            lines << readText(text);
            continue;
        }
        QStringList cells;
        // Cells are numbered from 0 without gaps: the first missing number ends the row.
        for (int c = 0; QQuickItem *cell = childNamed(block, QStringLiteral("blockCell_%1").arg(c)); ++c)
            cells << readText(cell);
        lines << cells.join(QLatin1String(" | "));
    }
    return lines;
}

QStringList QuickTestHelper::cutTexts(QQuickItem *root, const QStringList &elidable) const
{
    return findCutTexts(root, elidable);
}

void prepareQuickTestApplication()
{
    // Both settings must stand before any QML importing Qt Quick Controls loads, since the style
    // can't be changed afterwards.
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QQuickStyle::setStyle(u"Material"_s);
}

QuickTestHelper *prepareQuickTestEngine(QQmlEngine *engine)
{
    auto *helper = new QuickTestHelper(engine);
    engine->rootContext()->setContextProperty(u"uiTest"_s, helper);
    helper->setLanguage(u"en"_s);
    return helper;
}

bool QuickTestHelper::waitForFrame(QQuickItem *item, int timeout)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    // The frame is counted on this thread: a queued call to an object of this thread is dropped
    // safely when the object goes, whatever the render thread is doing then.
    int frames = 0;
    // Declared after frames, so it is destroyed first and no queued call can write to a counter
    // that is gone.
    QObject counter;
    connect(window, &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; }, Qt::QueuedConnection);
    // Nothing here requests a frame: a window with nothing to redraw runs into the timeout.
    return QTest::qWaitFor([&frames] { return frames > 0; }, timeout);
}

bool QuickTestHelper::waitForRows(QObject *screen, int timeout)
{
    QObject *rows = screen ? screen->property("transcriptSegmentsModel").value<QObject *>() : nullptr;
    if (!rows)
        return false;
    // A model that isn't loading counts as ready at once, so start the load before calling this.
    return QTest::qWaitFor([rows] { return !rows->property("loading").toBool(); }, timeout);
}
