#pragma once
// The exchange start mode: the hidden server window made and loaded, the
// server started in the user's runtime folder.

#include <QWidget>

#include <memory>

namespace tervan::app {

// The loaded server window, or none when another server is running (the
// error box has then been shown; the program ends with status 3).
std::unique_ptr<QWidget> StartDdeServerWindow();

} // namespace tervan::app
