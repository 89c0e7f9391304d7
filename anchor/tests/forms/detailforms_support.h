#pragma once
// Small drivers shared by the tests of the method detail dialogs.

#include "testsupport/drivers.h"

#include <QLineEdit>

namespace detailtest {

// Empties the named entry as a person does: its text selected and deleted.
inline bool erase(const QWidget* root, const QString& name)
{
    return testsupport::type(root, name, QString()) && testsupport::pressKey(root, name, Qt::Key_Delete);
}

// The text of the named entry.
inline QString entryText(const QWidget* root, const QString& name)
{
    auto* edit = testsupport::find<QLineEdit>(root, name);
    return edit ? edit->text() : QStringLiteral("<missing>");
}

} // namespace detailtest
