// The 15 interface catalogues against the texts the code asks for: Qt's own lupdate is run over
// src/ and qml/ into a scratch catalogue, and every text it finds must be translated, in use and
// with the source's placeholders in every catalogue; and each language gives one thing one name.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include "MorvidTestPaths.h"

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

Catalogue readCatalogue(const QByteArray &text)
{
    Catalogue catalogue;
    QXmlStreamReader xml(text);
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
        catalogue.error = xml.errorString();
    return catalogue;
}

Catalogue readCatalogueFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Catalogue catalogue;
        catalogue.error = u"cannot open "_s + path;
        return catalogue;
    }
    Catalogue catalogue = readCatalogue(file.readAll());
    if (!catalogue.error.isEmpty())
        catalogue.error.prepend(path + u": "_s);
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

// What is wrong with a catalogue, one line per fault, given the texts the code uses.
QStringList catalogueFaults(const QMap<QString, Entry> &codeTexts, const Catalogue &catalogue, int pluralForms,
                            bool english)
{
    QStringList faults;
    QSet<QString> present;
    for (const Entry &entry : catalogue.entries) {
        const QString key = keyOf(entry);
        const bool used = codeTexts.contains(key);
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
        if (used && codeTexts.value(key).numerus != entry.numerus)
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
        if (english && !entry.numerus && entry.forms.value(0) != entry.source)
            faults << u"English differs from the source: "_s + describe(entry);
    }
    for (auto it = codeTexts.cbegin(); it != codeTexts.cend(); ++it) {
        if (!present.contains(it.key()))
            faults << u"missing: "_s + describe(it.value());
    }
    return faults;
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
        // A warning names a text lupdate could not gather (a tr() in a class without Q_OBJECT, a
        // call it cannot read): that text would show untranslated.
        for (const QByteArray &line : output.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            QVERIFY2(trimmed.isEmpty() || trimmed.startsWith("Scanning directory") || trimmed.startsWith("Updating")
                         || trimmed.startsWith("Found "),
                     output.constData());
        }

        const Catalogue code = readCatalogueFile(ts);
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
            readCatalogueFile(QStringLiteral(MORVID_SOURCE_DIR "/i18n/morvid_%1.ts").arg(code));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        QCOMPARE(catalogue.language, language);

        const QStringList faults = catalogueFaults(m_codeTexts, catalogue, pluralForms, code == "en"_L1);
        // One line each: the test's own failure message is cut short.
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << u"morvid_%1.ts: "_s.arg(code) + fault;
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 fault(s) in morvid_%2.ts"_s.arg(faults.size()).arg(code)));
    }

    // The program says "du" (tú, je) to the user: a formal form in one message reads as a
    // different voice. German "Sie" opening a sentence is "she/it/they" and stays allowed.
    void informalAddress_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("formal");
        QTest::newRow("de") << u"de"_s << u"(?<![.:;!?\\n]\\s)(?<!^)\\bSie\\b|\\b(Ihnen|Ihr|Ihre|Ihrem|Ihren|Ihrer|Ihres)\\b"_s;
        QTest::newRow("es") << u"es"_s << u"\\b(usted|ustedes|Compruebe|Elija|Haga|Espere|Desea)\\b|\\bsu (biblioteca|carpeta de datos)\\b"_s;
        QTest::newRow("nl") << u"nl"_s << u"\\b(uw|Uw|U kunt|kunt u)\\b"_s;
    }

    void informalAddress()
    {
        QFETCH(QString, code);
        QFETCH(QString, formal);
        const QRegularExpression pattern(formal);
        QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
        const Catalogue catalogue =
            readCatalogueFile(QStringLiteral(MORVID_SOURCE_DIR "/i18n/morvid_%1.ts").arg(code));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        QStringList formalTexts;
        for (const Entry &entry : catalogue.entries) {
            for (const QString &form : entry.forms) {
                if (pattern.match(form).hasMatch())
                    formalTexts << form;
            }
        }
        QVERIFY2(formalTexts.isEmpty(), qPrintable(formalTexts.join(u'\n')));
    }

    // One name for one thing: where the English text names a thing, the translation must not use a
    // word the catalogue gave up for it (the model called "Modèle de segmentation des intervenants"
    // in the settings and "Segmentation des locuteurs" on the setup screen). Each row: the thing in
    // the source, and the rival words for it, matched without case.
    void oneNamePerThing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("rivals");
        const struct
        {
            const char *code;
            const char *thing;
            const char *rivals;
        } terms[] = {
            {"da", "\\bsummar(y|ies)\\b", "\\bopsummering"},
            {"da", "\\bvoice note\\b", "\\btalenote"},
            {"da", "\\btranscripts?\\b", "\\budskrift"},
            {"de", "\\bspeakers?\\b", "\\bperson\\b"},
            {"es", "\\bspeakers?\\b", "\\bpersonas?\\b"},
            {"es", "\\bsettings\\b", "\\bconfiguraci[oó]n"},
            {"es", "\\brenam", "\\bcambiar (el )?nombre"},
            {"fi", "^cancel$", "\\bkumoa\\b"},
            {"fi", "\\bsummar(y|ies)\\b", "tiivistelm"},
            {"fi", "\\bchat\\b", "\\bchat\\b"},
            {"fr", "\\bspeakers?\\b", "\\blocuteur"},
            {"fr", "\\bsettings\\b", "\\bréglages\\b"},
            {"it", "\\bspeakers?\\b", "interlocut|relator"},
            {"it", "\\bsummar(y|ies)\\b", "\\briassunt[oi]\\b"},
            {"ja", "\\bspeakers?\\b", "話し手"},
            {"ko", "\\brenam", "이름 변경"},
            {"ko", "\\btranscri", "받아쓰|녹취록|텍스트(로)? 변환"},
            {"nb", "^voice memo$", "\\btalememo"},
            {"nb", "\\bsummar(y|ies)\\b", "\\boppsummering"},
            {"pt", "\\bsettings\\b", "\\bconfigura[çc][õo]es\\b"},
            {"pt", "\\bfiles?\\b", "\\barquivos?\\b"},
            {"pt", "\\bdownload", "\\bbaix"},
            {"pt", "\\bdelet", "\\bexclu"},
            {"pt", "\\bapp\\b|\\bapplication\\b", "\\baplicativo\\b|\\bapp\\b"},
            {"pt", "\\brenam", "\\bmudar o nome\\b"},
            {"pt", "\\bspeakers?\\b", "\\bpessoas?\\b"},
            {"pt", "\\bvoice memo\\b", "\\bmemorando\\b|\\bnota de voz\\b"},
            {"ru", "\\bspeakers?\\b", "спикер|диктор|докладчик"},
            {"ru", "\\bsummar(y|ies)\\b", "кратк\\w* содержани"},
            {"ru", "^meeting$", "совещани"},
            {"ru", "\\btranscri", "транскри"},
            {"sv", "\\bdelete\\b", "\\bradera"},
            // The speech model's name where it is chosen, in settings and in the Transcribe dialog.
            {"da", "^speech-to-text model$", "^tale til"},
            {"fr", "^speech-to-text model$", "\\btranscription\\b"},
            {"pl", "^speech-to-text model$", "^model mowy"},
            {"pt", "^speech-to-text model$", "\\bfala\\b"},
            {"sv", "^speech-to-text model$", "^tal till"},
            {"ru", "\\bsummar(y|ization) model\\b", "модель (для сводок|сводки)"},
            {"es", "^lecture$", "\\bmagistral\\b"},
            {"pt", "^lecture$", "\\bpalestra\\b"},
            {"fr", "\\bchat\\b", "\\bdiscussion\\b"},
            {"ja", "\\bfolders?\\b", "フォルダ(?!ー)"},
            {"ru", "\\bGPU\\b", "GPU"},
            {"sv", "\\bsetup\\b", "\\bkonfigurationen\\b"},
            // German "geladen" and Russian "загружено" are loaded: a download is heruntergeladen and
            // скачано, in texts that load nothing.
            {"de", "^(?!.*(?<!down)load).*\\bdownload", "(?<!\\w)geladen\\b"},
            {"da", "\\bdownload", "\\bdownload"},
            {"ru", "^(?!.*(?<!down)load).*\\bdownload", "загру"},
        };
        for (const auto &row : terms)
            QTest::addRow("%s %s", row.code, row.thing)
                << QString::fromLatin1(row.code) << QString::fromUtf8(row.thing) << QString::fromUtf8(row.rivals);
    }

    void oneNamePerThing()
    {
        QFETCH(QString, code);
        QFETCH(QString, thing);
        QFETCH(QString, rivals);
        const QRegularExpression thingPattern(thing, QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression rivalPattern(rivals, QRegularExpression::CaseInsensitiveOption
                                                          | QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(thingPattern.isValid() && rivalPattern.isValid(), qPrintable(rivals));
        const Catalogue catalogue =
            readCatalogueFile(QStringLiteral(MORVID_SOURCE_DIR "/i18n/morvid_%1.ts").arg(code));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        int named = 0;
        QStringList rivalTexts;
        for (const Entry &entry : catalogue.entries) {
            if (entry.type == "obsolete"_L1 || entry.type == "vanished"_L1 || !thingPattern.match(entry.source).hasMatch())
                continue;
            ++named;
            for (const QString &form : entry.forms) {
                if (rivalPattern.match(form).hasMatch())
                    rivalTexts << describe(entry) + u" -> "_s + form;
            }
        }
        // A row whose thing no text names any more guards nothing.
        QVERIFY2(named > 0, qPrintable(thing));
        QVERIFY2(rivalTexts.isEmpty(), qPrintable(rivalTexts.join(u'\n')));
    }

    // A text that quotes a button ("a call with “Record from App”") quotes it as the catalogue
    // names that button, so that the user finds what the text points to.
    void quotedNames_data() { catalogue_data(); }

    void quotedNames()
    {
        QFETCH(QString, code);
        const Catalogue catalogue =
            readCatalogueFile(QStringLiteral(MORVID_SOURCE_DIR "/i18n/morvid_%1.ts").arg(code));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        QMultiHash<QString, QString> names; // source -> its translations, without a closing ellipsis
        for (const Entry &entry : catalogue.entries) {
            if (!entry.numerus && !entry.forms.isEmpty())
                names.insert(entry.source, entry.forms.constFirst().chopped(
                                               entry.forms.constFirst().endsWith(u'…') ? 1 : 0));
        }
        static const QRegularExpression quoted(u"[“\"]([^”\"]{2,60})[”\"]"_s);
        int checked = 0;
        QStringList misquoted;
        for (const Entry &entry : catalogue.entries) {
            if (entry.type == "obsolete"_L1 || entry.type == "vanished"_L1)
                continue;
            for (auto it = quoted.globalMatch(entry.source); it.hasNext();) {
                const QString name = it.next().captured(1);
                if (name == entry.source || !names.contains(name))
                    continue;
                ++checked;
                const QList<QString> translations = names.values(name);
                for (const QString &form : entry.forms) {
                    const bool found = std::any_of(translations.cbegin(), translations.cend(), [&](const QString &t) {
                        return form.contains(t, Qt::CaseInsensitive);
                    });
                    if (!found)
                        misquoted << describe(entry) + u" quotes \"%1\" but not %2: "_s.arg(
                            name, QStringList(translations).join(u" / "_s)) + form;
                }
            }
        }
        // The code quotes "Try Again", "Quit", "Record from App" and others.
        QVERIFY2(checked > 0, "no quoted name found");
        QVERIFY2(misquoted.isEmpty(), qPrintable(misquoted.join(u'\n')));
    }

    // The check itself, on a Polish fixture against two texts of a fixture code, one of them
    // counted: no counted text exists in the code yet, and each fault must be seen by its kind.
    void faultsFound_data()
    {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QStringList>("faultKinds");
        const auto plain = [](const char *translation) -> QByteArray {
            return QByteArray("<message><source>Saved %1 of %2</source>") + translation + "</message>";
        };
        const auto counted = [](const char *forms) -> QByteArray {
            return QByteArray("<message numerus=\"yes\"><source>%n file(s)</source><translation>") + forms
                   + "</translation></message>";
        };
        const QByteArray saved = plain("<translation>Zapisano %1 z %2</translation>");
        const QByteArray files = counted("<numerusform>%n plik</numerusform><numerusform>%n pliki</numerusform>"
                                         "<numerusform>%n plików</numerusform>");
        const auto row = [](const char *name, const QByteArray &messages, const QStringList &kinds) {
            QTest::newRow(name) << messages << kinds;
        };
        row("complete", saved + files, {});
        row("placeholders reordered", plain("<translation>Z %2 zapisano %1</translation>") + files, {});
        row("dropped text marked vanished",
            saved + files
                + "<message><source>Gone</source><translation type=\"vanished\">Nie ma</translation></message>",
            {});
        row("unfinished", plain("<translation type=\"unfinished\">Zapisano %1 z %2</translation>") + files,
            {u"unfinished"_s});
        row("used but vanished", plain("<translation type=\"vanished\">Zapisano %1 z %2</translation>") + files,
            {u"marked vanished but used"_s, u"missing"_s});
        row("used but obsolete", plain("<translation type=\"obsolete\">Zapisano %1 z %2</translation>") + files,
            {u"marked obsolete but used"_s, u"missing"_s});
        row("missing", files, {u"missing"_s});
        row("not in the code",
            saved + files + "<message><source>Old text</source><translation>Stary tekst</translation></message>",
            {u"not in the code"_s});
        row("twice", saved + saved + files, {u"twice"_s});
        row("two plural forms",
            saved + counted("<numerusform>%n plik</numerusform><numerusform>%n plików</numerusform>"),
            {u"2 plural forms instead of 3"_s});
        row("counted text not counted",
            saved + "<message><source>%n file(s)</source><translation>%n plików</translation></message>",
            {u"plural marking differs"_s});
        row("placeholder repeated", plain("<translation>Zapisano %1 z %1</translation>") + files, {u"placeholders"_s});
        row("localized placeholder", plain("<translation>Zapisano %L1 z %2</translation>") + files,
            {u"placeholders"_s});
        row("count left out of one form",
            saved + counted("<numerusform>jeden plik</numerusform><numerusform>%n pliki</numerusform>"
                            "<numerusform>%n plików</numerusform>"),
            {u"placeholders"_s});
        row("empty", plain("<translation></translation>") + files, {u"empty translation"_s});
    }

    void faultsFound()
    {
        QFETCH(QByteArray, messages);
        QFETCH(QStringList, faultKinds);
        const auto wrap = [](const QByteArray &body) -> QByteArray {
            return "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"pl_PL\">"
                   "<context><name>Fixture</name>"
                   + body + "</context></TS>";
        };
        const Catalogue code = readCatalogue(wrap(
            "<message><source>Saved %1 of %2</source><translation type=\"unfinished\"></translation></message>"
            "<message numerus=\"yes\"><source>%n file(s)</source><translation type=\"unfinished\">"
            "<numerusform></numerusform></translation></message>"));
        QMap<QString, Entry> codeTexts;
        for (const Entry &entry : code.entries)
            codeTexts.insert(keyOf(entry), entry);
        QCOMPARE(codeTexts.size(), 2);

        const Catalogue catalogue = readCatalogue(wrap(messages));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        const QStringList faults = catalogueFaults(codeTexts, catalogue, 3, false);
        QCOMPARE(faults.size(), faultKinds.size());
        for (qsizetype i = 0; i < faults.size(); ++i)
            QVERIFY2(faults.at(i).startsWith(faultKinds.at(i)), qPrintable(faults.at(i)));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
