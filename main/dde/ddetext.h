#pragma once
// Texts of the exchange server travel as CP932 bytes: a client's data is
// taken whole as text (a final zero byte included as a character), and every
// reply is the CP932 bytes of its text followed by one zero byte.

#include <QByteArray>
#include <QString>

namespace tervan::dde {

QString textOfData(const QByteArray& data);
QByteArray replyData(const QString& text);

} // namespace tervan::dde
