#pragma once
// Test fixtures over the delivered anchor data: a temporary copy of the
// AnchorData tree (criteria files, default catalogue copied into AncDB01/ as
// the program does on its first run) with the library state pointing at it.

#include "testsupport/datatree.h"

#include <QString>

namespace lumo::test {

// A fresh library state whose DataPath and MainEXEPath lead into a temporary
// folder: root/AnchorData/ with the delivered criteria files (unless empty)
// and root/AnchorData/AncDB01/ with the delivered catalogue databases.
class AnchorDataTree {
public:
    enum Content { Delivered, Empty };
    explicit AnchorDataTree(Content content = Delivered);

    bool ok() const { return tree_.ok(); }
    QString root() const { return tree_.root(); } // the program folder, ending with "/"
    // The report layouts (AnchorData/form/) as the test's own copy, for a
    // test that changes them; until then they are the delivered ones.
    bool unshareForms() { return tree_.unshare(QStringLiteral("AnchorData/form")); }
    QString dataPath() const;        // root + "AnchorData/"
    QString file(const QString& name) const { return dataPath() + name; }
    QString catalog(const QString& name) const { return dataPath() + QStringLiteral("AncDB01/") + name; }

private:
    testsupport::DataTree tree_;
};

// Writes UTF-8 text as a CP932 file with CR LF line ends, as the delivered
// criteria files are.
bool writeCp932(const QString& path, const QString& text);
// Reads a CP932 file as text.
QString readCp932(const QString& path);

} // namespace lumo::test
