#pragma once
// The guard every slot of a form runs in. A slot that ends in a VB run-time
// error or a database error shows the error's number and text through the
// message service and returns to the event loop, so no exception ever reaches
// Qt's event loop (which cannot carry one and would end the program):
//
//     connect(cmdOK, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
//
// Errors the slot traps itself, with the message its form gives them, never
// reach the guard; the guard is the last line behind them.

#include <QWidget>

#include <functional>

namespace ui {

// Runs slot and returns true when it ran to its end. When it raises an error,
// shows one critical message box and returns false:
// - db::DbError: "ＤＢに異常が発生しました。", the error number and text,
//   titled "ＤＢエラー", as the database error boxes of the libraries;
// - vb::VbError: "実行時エラー 'n':" and the error text, as VB shows a run-time
//   error (std::bad_alloc shows as VB's error 7, out of memory);
// - any other exception: its text.
// The run-time error boxes take the title of widget's window (the form the
// user works in), or the system's default title when it has none. The title is
// read before the slot runs, so a slot may close or delete its form.
bool guard(QWidget* widget, const std::function<void()>& slot);

} // namespace ui
