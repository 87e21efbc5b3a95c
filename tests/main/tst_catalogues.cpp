// The 15 interface catalogues against the texts the code asks for: Qt's own lupdate is run over
// src/ and qml/ into a scratch catalogue, and every text it finds must be translated, in use and
// with the source's placeholders in every catalogue.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // of <translation>: "", "unfinished", "obsolete" or "vanished"
    QStringList forms; // one text, or the numerus forms
};

struct Catalogue
{
    QString language;
    QList<Entry> entries;
    QString error;
};

QString keyOf(const Entry &entry)
{
    return entry.context + u'\x1f' + entry.source + u'\x1f' + entry.comment;
}

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = u"cannot open "_s + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == "TS"_L1) {
            catalogue.language = xml.attributes().value("language"_L1).toString();
        } else if (name == "context"_L1) {
            context.clear();
        } else if (name == "name"_L1) {
            context = xml.readElementText();
        } else if (name == "message"_L1) {
            entry = Entry{context, {}, {}, xml.attributes().value("numerus"_L1) == "yes"_L1, {}, {}};
        } else if (name == "source"_L1) {
            entry.source = xml.readElementText();
        } else if (name == "comment"_L1) {
            entry.comment = xml.readElementText();
        } else if (name == "translation"_L1) {
            entry.type = xml.attributes().value("type"_L1).toString();
            if (entry.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == "numerusform"_L1)
                        entry.forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                entry.forms << xml.readElementText();
            }
            catalogue.entries << entry;
        }
    }
    if (xml.hasError())
        catalogue.error = path + u": "_s + xml.errorString();
    return catalogue;
}

// %1 … %99, %L1, %n and %Ln, sorted: a translation may reorder them but must keep each one.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(u"%L?(?:[1-9][0-9]?|n)"_s);
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QString describe(const Entry &entry)
{
    return u"[%1] \"%2\""_s.arg(entry.context, entry.source);
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_scratch;
    QMap<QString, Entry> m_codeTexts;

private slots:
    // The code's texts as lupdate finds them, with the options the build gives it.
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        const QDir source(QStringLiteral(MORVID_SOURCE_DIR));
        const QString ts = m_scratch.filePath(u"code_en.ts"_s);
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(MORVID_LUPDATE),
                      {u"-locations"_s, u"none"_s, u"-extensions"_s, u"cpp,h,qml,js"_s, source.filePath(u"src"_s),
                       source.filePath(u"qml"_s), u"-ts"_s, ts});
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        const QByteArray output = lupdate.readAll();
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, output.constData());

        const Catalogue code = readCatalogue(ts);
        QVERIFY2(code.error.isEmpty(), qPrintable(code.error));
        for (const Entry &entry : code.entries)
            m_codeTexts.insert(keyOf(entry), entry);
        // The code translates dozens of texts; a handful means lupdate read the wrong folders.
        QVERIFY2(m_codeTexts.size() > 50, qPrintable(QString::number(m_codeTexts.size())));
        QVERIFY(m_codeTexts.contains(u"AudioManager\x1fRecovered recording\x1f"_s));
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pluralForms");
        const struct
        {
            const char *code;
            const char *language;
            int pluralForms;
        } shipped[] = {{"da", "da_DK", 2}, {"de", "de_DE", 2}, {"en", "en_US", 2}, {"es", "es_ES", 2},
                       {"fi", "fi_FI", 2}, {"fr", "fr_FR", 2}, {"it", "it_IT", 2}, {"ja", "ja_JP", 1},
                       {"ko", "ko_KR", 1}, {"nb", "nb_NO", 2}, {"nl", "nl_NL", 2}, {"pl", "pl_PL", 3},
                       {"pt", "pt_PT", 2}, {"ru", "ru_RU", 3}, {"sv", "sv_SE", 2}};
        for (const auto &row : shipped)
            QTest::newRow(row.code) << QString::fromLatin1(row.code) << QString::fromLatin1(row.language)
                                    << row.pluralForms;
    }

    // Every text of the code is in the catalogue, finished and in use, with the source's
    // placeholders in every form and as many plural forms as the language has.
    void catalogue()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(int, pluralForms);

        const Catalogue catalogue =
            readCatalogue(QStringLiteral(MORVID_SOURCE_DIR "/i18n/morvid_%1.ts").arg(code));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        QCOMPARE(catalogue.language, language);

        QStringList faults;
        QSet<QString> present;
        for (const Entry &entry : catalogue.entries) {
            const QString key = keyOf(entry);
            const bool used = m_codeTexts.contains(key);
            if (entry.type == "obsolete"_L1 || entry.type == "vanished"_L1) {
                if (used)
                    faults << u"marked %1 but used: %2"_s.arg(entry.type, describe(entry));
                continue;
            }
            if (!used) // lupdate marks a text the code dropped as vanished
                faults << u"not in the code and not marked vanished: "_s + describe(entry);
            if (present.contains(key))
                faults << u"twice: "_s + describe(entry);
            present.insert(key);
            if (entry.type == "unfinished"_L1)
                faults << u"unfinished: "_s + describe(entry);
            if (used && m_codeTexts.value(key).numerus != entry.numerus)
                faults << u"plural marking differs from the code: "_s + describe(entry);
            if (entry.numerus && entry.forms.size() != pluralForms)
                faults << u"%1 plural forms instead of %2: %3"_s.arg(entry.forms.size()).arg(pluralForms).arg(
                    describe(entry));
            const QStringList expected = placeholders(entry.source);
            for (const QString &form : entry.forms) {
                if (form.trimmed().isEmpty())
                    faults << u"empty translation: "_s + describe(entry);
                else if (placeholders(form) != expected)
                    faults << u"placeholders %1 instead of %2: %3 -> \"%4\""_s.arg(
                        placeholders(form).join(u' '), expected.join(u' '), describe(entry), form);
            }
            // The English catalogue repeats the source; only counted texts get their own forms.
            if (code == "en"_L1 && !entry.numerus && entry.forms.value(0) != entry.source)
                faults << u"English differs from the source: "_s + describe(entry);
        }
        for (auto it = m_codeTexts.cbegin(); it != m_codeTexts.cend(); ++it) {
            if (!present.contains(it.key()))
                faults << u"missing: "_s + describe(it.value());
        }
        // One line each: the test's own failure message is cut short.
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << u"morvid_%1.ts: "_s.arg(code) + fault;
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 fault(s) in morvid_%2.ts"_s.arg(faults.size()).arg(code)));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
