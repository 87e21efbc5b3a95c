/*
 * Decides which targets may become links and encodes them for a PDF string. pdfLinkTarget filters
 * by scheme first, then validates and encodes.
 */
#include "ExportLinks.h"

#include <QUrl>

namespace ExportLinks {

bool isLinkTarget(QStringView target)
{
    for (const QLatin1String scheme : {QLatin1String("http:"), QLatin1String("https:"), QLatin1String("mailto:")}) {
        if (target.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QByteArray pdfLinkTarget(const QString &target)
{
    if (!isLinkTarget(target))
        return {};
    const QUrl url(target, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    const QByteArray encoded = url.toEncoded();
    QByteArray out;
    out.reserve(encoded.size());
    for (const char c : encoded) {
        const auto u = static_cast<unsigned char>(c);
        // "(" becomes "%28"; padding keeps two digits for values below 0x10. "%" passes unchanged,
        // so escapes made by toEncoded() are not encoded twice.
        if (u <= 0x20 || u >= 0x7F || c == '(' || c == ')' || c == '\\') {
            out += '%';
            out += QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace ExportLinks
