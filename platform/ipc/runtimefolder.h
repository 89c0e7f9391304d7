#pragma once
// The private folder of this user's local sockets: $XDG_RUNTIME_DIR/tervan13,
// else /tmp/tervan13-<uid>. It is made with mode 0700 and refused unless it is
// a real folder (no symbolic link) owned by this user with mode 0700, so that
// no other user can place, replace or reach a socket in it. The exchange
// server and the terrain product's message receiver both keep their sockets
// here.

#include <QString>

namespace ipc {

// The folder for this process's user, prepared and checked; empty when it
// cannot be made or is refused (error, when given, then tells why).
QString runtimeFolder(QString* error = nullptr);

// Makes path (one level, mode 0700) when it does not exist and checks it:
// a folder, not a symbolic link, owned by this user, mode exactly 0700.
// True when it may be used; otherwise error (when given) tells why.
bool prepareRuntimeFolder(const QString& path, QString* error = nullptr);

} // namespace ipc
