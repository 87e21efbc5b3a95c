#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(::uiLanguageCode(setting), code);
    }

    void translationCandidates_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("de_de") << u"de_de"_s << QStringList{u"de_de"_s, u"de"_s, u"en"_s};
        QTest::newRow("nn") << u"nn"_s << QStringList{u"nn"_s, u"nb"_s, u"en"_s};
        QTest::newRow("no_NO") << u"no_NO"_s << QStringList{u"no_NO"_s, u"no"_s, u"nb"_s, u"en"_s};
        QTest::newRow("en_gb") << u"en_gb"_s << QStringList{u"en_gb"_s, u"en"_s};
        QTest::newRow("en") << u"en"_s << QStringList{u"en"_s};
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
            const QString code = language.left(2);
            QTest::newRow(qPrintable(code)) << code << language << QLocale(code).name();
        }
        QTest::newRow("de-DE") << u"de-DE"_s << u"de_DE"_s << u"de_DE"_s;
        QTest::newRow("nn") << u"nn"_s << u"nb_NO"_s << u"nn_NO"_s;
        QTest::newRow("no_NO") << u"no_NO"_s << u"nb_NO"_s << u"nb_NO"_s;
        QTest::newRow("pt-BR") << u"pt-BR"_s << u"pt_PT"_s << u"pt_BR"_s;
        QTest::newRow("Nynorsk system") << u"system"_s << u"nb_NO"_s << u"nn_NO"_s;
        QTest::newRow("unsupported") << u"tr"_s << u"en_US"_s << u"tr_TR"_s;
    }

    void loadTranslations()
    {
        QFETCH(QString, setting);
        QFETCH(QString, catalogue);
        QFETCH(QString, locale);
        ::loadTranslations(QCoreApplication::instance(), setting);
        QCOMPARE(installedCatalogueLanguage(), catalogue);
        QCOMPARE(QLocale().name(), locale);
    }

    // A switch replaces the catalogue rather than stacking a second one on it: a text the new
    // catalogue lacks shows its source again, and a running engine shows the new language at once.
    // "zz" is a probe catalogue of this test holding only the "Probe" text; Qt has none for it.
    void switchLanguage()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "QtObject {\n"
                          "    property string recovered: qsTranslate(\"AudioManager\", \"Recovered recording\")\n"
                          "    property string probe: qsTranslate(\"Probe\", \"Left behind\")\n"
                          "}\n",
                          QUrl(u"qrc:/Switch.qml"_s));
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The program's text, the probe's, and one of Qt's own (a standard button).
        const auto texts = [&object] {
            return QStringList{object->property("recovered").toString(), object->property("probe").toString(),
                               QCoreApplication::translate("QPlatformTheme", "Cancel")};
        };

        ::switchLanguage(QCoreApplication::instance(), &engine, u"de"_s);
        QCOMPARE(texts(), (QStringList{u"Wiederhergestellte Aufnahme"_s, u"Left behind"_s, u"Abbrechen"_s}));
        QCOMPARE(installedCatalogueLanguage(), u"de_DE"_s);

        ::switchLanguage(QCoreApplication::instance(), &engine, u"zz"_s);
        QCOMPARE(texts(), (QStringList{u"Recovered recording"_s, u"probe catalogue"_s, u"Cancel"_s}));

        ::switchLanguage(QCoreApplication::instance(), &engine, u"fr"_s);
        QCOMPARE(texts(), (QStringList{u"Enregistrement récupéré"_s, u"Left behind"_s, u"Annuler"_s}));
        QCOMPARE(installedCatalogueLanguage(), u"fr_FR"_s);
        QCOMPARE(QLocale().name(), u"fr_FR"_s);

        // Without an engine (before the window exists) only the catalogues change.
        ::switchLanguage(QCoreApplication::instance(), nullptr, u"System"_s);
        QCOMPARE(installedCatalogueLanguage(), u"nb_NO"_s);
        QCOMPARE(QCoreApplication::translate("Probe", "Left behind"), u"Left behind"_s);
    }
};

int main(int argc, char *argv[])
{
    // A Norwegian Nynorsk system, for the "system" setting.
    qputenv("LC_ALL", "nn_NO.UTF-8");
    qputenv("LANG", "nn_NO.UTF-8");
    QCoreApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
