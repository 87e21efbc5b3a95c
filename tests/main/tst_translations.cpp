/*
 * Checks how a language setting becomes a language code, a list of catalogues to try and, finally,
 * the installed texts and default locale. The first two steps are compared as plain return values;
 * the later tests install real catalogues on the one application object and read the result back
 * through translate(), QLocale and, for a live switch, a QML object. Installed catalogues and the
 * default locale are shared by the whole process and stay from row to row, so a load has to
 * replace what the previous one left. The "system" rows depend on main() setting the environment
 * before the application is created.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// Qt Test runs each slot once for every row of the slot with the same name plus _data. No slot
// puts the language back afterwards, so a new test must load the language it needs rather than
// count on what an earlier one left.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // The "system" rows expect nn_NO, the locale main() sets. Case and outer spaces don't matter,
    // and an empty setting means the same as "system". An explicit setting comes out trimmed, in
    // lower case and with an underscore: "pt-BR" gives "pt_br", whereas the system's code keeps
    // its capitals.
    void uiLanguageCode_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("code");
        QTest::newRow("system") << u"system"_s << u"nn_NO"_s;
        QTest::newRow("System spaced") << u" System "_s << u"nn_NO"_s;
        QTest::newRow("empty") << QString() << u"nn_NO"_s;
        QTest::newRow("region") << u"pt-BR"_s << u"pt_br"_s;
        QTest::newRow("upper") << u" DE "_s << u"de"_s;
    }

    void uiLanguageCode()
    {
        QFETCH(QString, setting);
        QFETCH(QString, code);
        // The leading :: reaches the function under test; inside the class the plain name would
        // find this slot, which takes no arguments.
        QCOMPARE(::uiLanguageCode(setting), code);
    }

    // The order is the order of preference: the full code, then the bare language, then nb for the
    // other Norwegian codes, with en as the last resort. "no_NO" therefore gives no_NO, no, nb,
    // en.
    void translationCandidates_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("de_de") << u"de_de"_s << QStringList{u"de_de"_s, u"de"_s, u"en"_s};
        QTest::newRow("nn") << u"nn"_s << QStringList{u"nn"_s, u"nb"_s, u"en"_s};
        QTest::newRow("no_NO") << u"no_NO"_s << QStringList{u"no_NO"_s, u"no"_s, u"nb"_s, u"en"_s};
        // English must not be listed twice: the language part of en_gb is already the last resort,
        // so two entries remain, and plain en leaves one.
        QTest::newRow("en_gb") << u"en_gb"_s << QStringList{u"en_gb"_s, u"en"_s};
        QTest::newRow("en") << u"en"_s << QStringList{u"en"_s};
        // Only the dash is changed here; the case of the region is kept, unlike in uiLanguageCode,
        // which lowers it.
        QTest::newRow("dash") << u"pt-BR"_s << QStringList{u"pt_BR"_s, u"pt"_s, u"en"_s};
        QTest::newRow("empty") << QString() << QStringList{u"en"_s};
    }

    void translationCandidates()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, candidates);
        QCOMPARE(::translationCandidates(code), candidates);
    }

    // Every catalogue is compiled in and carries its language.
    void loadTranslations_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("locale");
        const QStringList shipped{u"da_DK"_s, u"de_DE"_s, u"en_US"_s, u"es_ES"_s, u"fi_FI"_s,
                                  u"fr_FR"_s, u"it_IT"_s, u"ja_JP"_s, u"ko_KR"_s, u"nb_NO"_s,
                                  u"nl_NL"_s, u"pl_PL"_s, u"pt_PT"_s, u"ru_RU"_s, u"sv_SE"_s};
        for (const QString &language : shipped) {
            // The two-letter code alone has to find the full catalogue name, as "da" finds da_DK.
            // The expected locale is asked of QLocale, because the territory Qt picks for a bare
            // language need not be the catalogue's.
            const QString code = language.left(2);
            QTest::newRow(qPrintable(code)) << code << language << QLocale(code).name();
        }
        // In these rows catalogue and locale may differ: the texts come from the nearest
        // catalogue, while the locale follows what was asked for. "pt-BR" reads the pt_PT texts
        // but keeps pt_BR for dates and numbers.
        QTest::newRow("de-DE") << u"de-DE"_s << u"de_DE"_s << u"de_DE"_s;
        QTest::newRow("nn") << u"nn"_s << u"nb_NO"_s << u"nn_NO"_s;
        QTest::newRow("no_NO") << u"no_NO"_s << u"nb_NO"_s << u"nb_NO"_s;
        QTest::newRow("pt-BR") << u"pt-BR"_s << u"pt_PT"_s << u"pt_BR"_s;
        QTest::newRow("Nynorsk system") << u"system"_s << u"nb_NO"_s << u"nn_NO"_s;
        // With no Turkish catalogue the texts fall back to English, yet the default locale must
        // still become tr_TR.
        QTest::newRow("unsupported") << u"tr"_s << u"en_US"_s << u"tr_TR"_s;
    }

    void loadTranslations()
    {
        QFETCH(QString, setting);
        QFETCH(QString, catalogue);
        QFETCH(QString, locale);
        ::loadTranslations(QCoreApplication::instance(), setting);
        // The first check shows which catalogue was picked, the second that the default locale was
        // set too; a default-constructed QLocale is that default.
        QCOMPARE(installedCatalogueLanguage(), catalogue);
        QCOMPARE(QLocale().name(), locale);
    }

    // Counted texts read right for one, for several and, in Russian and Polish, for the forms that
    // follow 2-4 and 5 or more, from the program's own catalogues.
    void countedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QString copy = u"Failed to copy %n file(s)"_s;
        const QString kind = u"What are these %n recordings?"_s;
        // %1 and %2 stay in the expected text because translate() fills in only %n; the caller
        // puts the paths in later.
        const QString moved = u"Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete "
                              "them yourself."_s;
        // English needs a catalogue as well: without one the source would show as "1 file(s)".
        QTest::newRow("en 1") << u"en"_s << u"ImportController"_s << copy << 1 << u"Failed to copy 1 file"_s;
        QTest::newRow("en 2") << u"en"_s << u"ImportController"_s << copy << 2 << u"Failed to copy 2 files"_s;
        QTest::newRow("en moved 1") << u"en"_s << u"QObject"_s << moved << 1
                                    << u"Your library is now in %1, but 1 file could not be deleted from %2. "
                                       "You can delete it yourself."_s;
        QTest::newRow("de 1") << u"de"_s << u"ImportController"_s << copy << 1
                              << u"1 Datei konnte nicht kopiert werden"_s;
        QTest::newRow("de 2") << u"de"_s << u"ImportController"_s << copy << 2
                              << u"2 Dateien konnten nicht kopiert werden"_s;
        QTest::newRow("fr 1") << u"fr"_s << u"ImportController"_s << copy << 1
                              << u"Échec de la copie de 1 fichier"_s;
        QTest::newRow("ru 1") << u"ru"_s << u"ImportKindDialog"_s << kind << 1 << u"Что это за 1 запись?"_s;
        QTest::newRow("ru 3") << u"ru"_s << u"ImportKindDialog"_s << kind << 3 << u"Что это за 3 записи?"_s;
        QTest::newRow("ru 5") << u"ru"_s << u"ImportKindDialog"_s << kind << 5 << u"Что это за 5 записей?"_s;
        // The Russian form follows the last digits, not the size: 21 takes the form of 1, and 22
        // below takes the form of 3.
        QTest::newRow("ru 21") << u"ru"_s << u"ImportKindDialog"_s << kind << 21 << u"Что это за 21 запись?"_s;
        QTest::newRow("ru 22 files") << u"ru"_s << u"ImportController"_s << copy << 22
                                     << u"Не удалось скопировать 22 файла"_s;
        QTest::newRow("pl 1") << u"pl"_s << u"ImportKindDialog"_s << kind << 1 << u"Czym jest to 1 nagranie?"_s;
        QTest::newRow("pl 2") << u"pl"_s << u"ImportKindDialog"_s << kind << 2 << u"Czym są te 2 nagrania?"_s;
        QTest::newRow("pl 5") << u"pl"_s << u"ImportKindDialog"_s << kind << 5 << u"Czym jest tych 5 nagrań?"_s;
        // In Polish 12 to 14 are exceptions to the 2-4 rule, so 12 reads like 5 while 24 reads
        // like 2.
        QTest::newRow("pl 12") << u"pl"_s << u"ImportKindDialog"_s << kind << 12 << u"Czym jest tych 12 nagrań?"_s;
        QTest::newRow("pl 24") << u"pl"_s << u"ImportKindDialog"_s << kind << 24 << u"Czym są te 24 nagrania?"_s;
        // Japanese has a single form, so one row is enough.
        QTest::newRow("ja 3") << u"ja"_s << u"ImportKindDialog"_s << kind << 3 << u"この3件の録音は何ですか？"_s;
    }

    void countedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, expected);
        ::loadTranslations(QCoreApplication::instance(), language);
        // The null argument is the disambiguation, which these texts don't have; the count after
        // it both picks the plural form and replaces %n. qPrintable is enough for context and
        // source since they are plain ASCII.
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, count), expected);
    }

    // Qt's own dialogs: Qt Quick's catalogue is loaded beside "qtbase", and the program's catalogue
    // carries the file dialog's texts that Qt's catalogues lack; where Qt has a text, Qt's wins.
    void qtDialogTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Names and sources are ASCII and can be passed as char pointers; the expected text is a
        // QString because it may hold Japanese or Korean.
        const auto row = [](const char *name, const char *language, const char *context, const char *source,
                            const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(context)
                                << QString::fromLatin1(source) << expected;
        };
        row("Qt Quick's catalogue", "de", "MessageDialog", "Show Details...", u"Details einblenden..."_s);
        row("de file name", "de", "FileDialog", "File name", u"Dateiname"_s);
        row("ja filter", "ja", "FileDialog", "Filter", u"フィルター"_s);
        row("ko file name", "ko", "FileDialog", "File name", u"파일 이름"_s);
        row("sv save, no qtbase", "sv", "QPlatformTheme", "Save", u"Spara"_s);
        row("nb cancel, no qtbase", "nb", "QPlatformTheme", "Cancel", u"Avbryt"_s);
        // The setting is written with a dash here, so this row also covers finding the catalogue
        // from a code with a region.
        row("pt-PT open, no qtbase", "pt-PT", "QPlatformTheme", "Open", u"Abrir"_s);
        row("qtbase first", "fi", "QPlatformTheme", "Cancel", u"Peru"_s);
    }

    void qtDialogTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        ::loadTranslations(QCoreApplication::instance(), language);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), expected);
    }

    // A switch replaces the catalogue rather than stacking a second one on it: a text the new
    // catalogue lacks shows its source again, and a running engine shows the new language at once.
    // "zz" is a probe catalogue of this test holding only the "Probe" text; Qt has none for it.
    void switchLanguage()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Both properties are bindings on qsTranslate, so they change only if the engine evaluates
        // them again after a switch. That is what shows that a running window would follow.
        component.setData("import QtQml\n"
                          "QtObject {\n"
                          "    property string recovered: qsTranslate(\"AudioManager\", \"Recovered recording\")\n"
                          "    property string probe: qsTranslate(\"Probe\", \"Left behind\")\n"
                          "}\n",
                          QUrl(u"qrc:/Switch.qml"_s));
        // The caller owns what create() returns. Declared after the engine and the component, the
        // object is destroyed before them. A mistake in the QML gives null, and the next line then
        // prints the component's errors.
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The program's text, the probe's, and one of Qt's own (a standard button).
        const auto texts = [&object] {
            // The first two entries read the properties as they stand, so a missed refresh would
            // show the old language; the third asks the installed translators at the moment of the
            // call.
            return QStringList{object->property("recovered").toString(), object->property("probe").toString(),
                               QCoreApplication::translate("QPlatformTheme", "Cancel")};
        };

        // Qt Quick's own text, from its catalogue.
        const auto quickText = [] { return QCoreApplication::translate("MessageDialog", "Show Details..."); };

        ::switchLanguage(QCoreApplication::instance(), &engine, u"de"_s);
        QCOMPARE(texts(), (QStringList{u"Wiederhergestellte Aufnahme"_s, u"Left behind"_s, u"Abbrechen"_s}));
        QCOMPARE(quickText(), u"Details einblenden..."_s);
        QCOMPARE(installedCatalogueLanguage(), u"de_DE"_s);

        ::switchLanguage(QCoreApplication::instance(), &engine, u"zz"_s);
        // If the German catalogue were still underneath, the first entry would read
        // "Wiederhergestellte Aufnahme" and the third "Abbrechen". Source texts in both places
        // show that the program's and Qt's German are gone.
        QCOMPARE(texts(), (QStringList{u"Recovered recording"_s, u"probe catalogue"_s, u"Cancel"_s}));
        QCOMPARE(quickText(), u"Show Details..."_s);

        ::switchLanguage(QCoreApplication::instance(), &engine, u"fr"_s);
        // "Left behind" is back to its source, so the probe catalogue was removed in its turn.
        QCOMPARE(texts(), (QStringList{u"Enregistrement récupéré"_s, u"Left behind"_s, u"Annuler"_s}));
        QCOMPARE(installedCatalogueLanguage(), u"fr_FR"_s);
        QCOMPARE(QLocale().name(), u"fr_FR"_s);

        // Without an engine (before the window exists) only the catalogues change.
        ::switchLanguage(QCoreApplication::instance(), nullptr, u"System"_s);
        // "System" leads to nn_NO, whose nearest catalogue is nb_NO. The next check asks the
        // translators directly, as no engine was passed to refresh the QML properties.
        QCOMPARE(installedCatalogueLanguage(), u"nb_NO"_s);
        QCOMPARE(QCoreApplication::translate("Probe", "Left behind"), u"Left behind"_s);
    }
};

int main(int argc, char *argv[])
{
    // A Norwegian Nynorsk system, for the "system" setting.
    qputenv("LC_ALL", "nn_NO.UTF-8");
    // LC_ALL takes precedence over LANG; setting both leaves neither with the language of the
    // machine running the test.
    qputenv("LANG", "nn_NO.UTF-8");
    // Must come after the environment is set, since the application takes up the system's locale
    // when it is constructed. It must also exist before the tests run, because they install their
    // translators on it.
    QCoreApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
