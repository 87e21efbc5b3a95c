#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Created on first use and kept for the life of the process; the application holds plain pointers
// to installed translators, so they must never be destroyed while installed.
QTranslator *programTranslator()
{
    static QTranslator *translator = new QTranslator;
    return translator;
}

QTranslator *qtTranslator()
{
    static QTranslator *translator = new QTranslator;
    return translator;
}

// Qt Quick's own texts (its file, folder and message dialogs), a catalogue of their own beside
// "qtbase".
QTranslator *qtQuickTranslator()
{
    static QTranslator *translator = new QTranslator;
    return translator;
}

// Texts of Qt's own dialogs that Qt's catalogues leave in English for most of the program's
// languages: the labels of Qt Quick's file dialog, and its buttons where "qtbase" has no catalogue
// (Swedish, Norwegian Bokmål, Portuguese of Portugal). The program's catalogues carry them in Qt's contexts;
// Qt's catalogues, installed after the program's, take precedence wherever they have them.
[[maybe_unused]] const char *const qtDialogTexts[] = {
    QT_TRANSLATE_NOOP("FileDialog", "File name"), QT_TRANSLATE_NOOP("FileDialog", "Filter"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

bool g_programInstalled = false;

} // namespace

QString installedCatalogueLanguage()
{
    return g_programInstalled ? programTranslator()->language() : QString();
}

QString uiLanguageCode(const QString &languageSetting)
{
    QString code = languageSetting.trimmed();
    if (code.isEmpty() || code.compare(u"system"_s, Qt::CaseInsensitive) == 0)
        return QLocale::system().name();
    code.replace(u'-', u'_');
    return code.toLower();
}

QStringList translationCandidates(const QString &code)
{
    QString normal = code;
    normal.replace(u'-', u'_');
    QStringList candidates;
    if (!normal.isEmpty())
        candidates << normal;
    const QString language = normal.section(u'_', 0, 0);
    if (!language.isEmpty() && !candidates.contains(language))
        candidates << language;
    if ((language == "no"_L1 || language == "nn"_L1) && !candidates.contains(u"nb"_s))
        candidates << u"nb"_s;
    if (!candidates.contains(u"en"_s))
        candidates << u"en"_s;
    return candidates;
}

void loadTranslations(QCoreApplication *app, const QString &languageSetting)
{
    QTranslator *program = programTranslator();
    QTranslator *qt = qtTranslator();
    QTranslator *qtQuick = qtQuickTranslator();
    app->removeTranslator(program);
    app->removeTranslator(qt);
    app->removeTranslator(qtQuick);
    g_programInstalled = false;

    const QString code = uiLanguageCode(languageSetting);
    for (const QString &candidate : translationCandidates(code)) {
        if (program->load(u":/i18n/morvid_%1.qm"_s.arg(candidate))) {
            app->installTranslator(program); // false for a catalogue without texts, yet installed
            g_programInstalled = true;
            break;
        }
    }

    const QLocale locale(code.isEmpty() ? QLocale::system().name() : code);
    QLocale::setDefault(locale);
    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qt->load(locale, u"qtbase"_s, u"_"_s, qtCatalogues))
        app->installTranslator(qt);
    if (qtQuick->load(locale, u"qtdeclarative"_s, u"_"_s, qtCatalogues))
        app->installTranslator(qtQuick);
}

void switchLanguage(QCoreApplication *app, QQmlEngine *engine, const QString &languageSetting)
{
    loadTranslations(app, languageSetting);
    if (engine)
        engine->retranslate();
}
