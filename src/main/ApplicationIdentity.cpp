/*
 * The version is fixed at compile time by a macro; the names go into Qt's process-wide application
 * state.
 */
#include "ApplicationIdentity.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString applicationVersion()
{
    return QStringLiteral(MORVID_APP_VERSION);
}

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(u"Lortex Labs"_s);
    QCoreApplication::setOrganizationDomain(u"lortexlabs.com"_s);
    QCoreApplication::setApplicationName(u"Morvid"_s);
}
