#pragma once

// The program's catalogues (":/i18n/morvid_<code>.qm", 15 languages) and Qt's own "qtbase" and
// "qtdeclarative" (Qt Quick) catalogues for the language setting, and the default locale to match.
// Main thread only.

#include <QString>
#include <QStringList>

class QCoreApplication;
class QQmlEngine;

// Installs the catalogues for the setting ("system", "de", "pt-BR", ...); at most one program
// catalogue and one of each of Qt's two are installed at a time. Without a matching catalogue the
// source texts show.
void loadTranslations(QCoreApplication *app, const QString &languageSetting);

// A change of the language setting at run time: the catalogues are replaced (the previous ones are
// removed, never stacked) and the engine, when given, evaluates its translated bindings again.
void switchLanguage(QCoreApplication *app, QQmlEngine *engine, const QString &languageSetting);

// The language of the installed program catalogue ("de_DE"); empty when none is installed.
QString installedCatalogueLanguage();

// "system" (any case, or empty) gives the system locale's name (de_DE); anything else is lower-cased
// with "_" for "-" (pt-BR gives pt_br).
QString uiLanguageCode(const QString &languageSetting);

// The codes to try, in order: the code, its language, "nb" for Norwegian, and "en" last.
QStringList translationCandidates(const QString &code);
