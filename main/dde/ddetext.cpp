/*
 * Decodes client bytes and encodes replies as CP932, so an empty reply still carries one byte.
 */
#include "main/dde/ddetext.h"

#include "common/text/cp932.h"

namespace tervan::dde {

QString textOfData(const QByteArray& data) { return cp932::decode(data); }

QByteArray replyData(const QString& text)
{
    QByteArray bytes = cp932::encode(text);
    bytes.append('\0');
    return bytes;
}

} // namespace tervan::dde
