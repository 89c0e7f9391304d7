#pragma once
// The delivered data tree for tests: a temporary program folder holding copies
// of the folders the build lays beside the executables (AnchorData/, HanData/,
// DorEred/, ...), so that tests read and write their own copy and never touch
// the build's data.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The build's program folder with the delivered data tree ($TV_BIN_DIR, set
// by the test runner), without a trailing "/".
QString deliveredFolder();

// Copies the folder from, with everything below it, into to (made as needed).
// Files already at to are replaced; every copy is writable by its owner, so
// tests may change it. False when a file cannot be copied.
bool copyTree(const QString& from, const QString& to);

// A temporary program folder, removed with the object.
class DataTree {
public:
    DataTree();
    DataTree(const DataTree&) = delete;
    DataTree& operator=(const DataTree&) = delete;

    // The folder exists and every copy so far succeeded.
    bool ok() const { return ok_; }
    // The program folder, ending with "/".
    QString root() const;
    QString path(const QString& relative) const { return root() + relative; }

    // Copies the delivered folder (a path below the build's program folder,
    // "HanData" or "AnchorData/Default") with everything below it to the
    // relative path to, by default the same path.
    bool copyDelivered(const QString& folder, const QString& to = QString());
    // The same, but the subfolders named in shared (direct children of
    // folder, such as the report layouts "form") are linked to the delivered
    // ones instead of copied: hundreds of files a test only reads. A test
    // that changes such a folder copies the whole tree with copyDelivered.
    bool copyDeliveredSharing(const QString& folder, const QStringList& shared, const QString& to = QString());
    // Replaces the linked folder (relative to the tree, "AnchorData/form")
    // with a copy of the delivered one, for a test that changes it.
    bool unshare(const QString& relative);

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

} // namespace testsupport
