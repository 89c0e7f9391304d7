#pragma once
// The cost files the library has parsed, kept so that an estimator created for
// every request does not parse an unchanged unit-price or labour-rate file,
// nor read the catalogue names of the tendon database and the product tables,
// again. An entry is found by the file's stamp: its absolute path, size,
// modification and status-change times; an edited or replaced file has
// another stamp and is read again. Only a file whose modification time lies
// a little in the past is kept, so a write within the file system's time
// resolution of the read cannot hide behind an equal stamp. Only successful reads are kept: a
// missing or damaged file is read again every time and gives its error again.
// The store lives in the library state and is used on its thread only.

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <list>
#include <utility>

namespace qost::fileio {

struct FileStamp {
    QString path;
    qint64 size = -1;
    qint64 modified = 0;   // ms since the epoch
    qint64 changed = 0;    // ms since the epoch

    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; false when there is none (missing, not a file).
bool stampFile(const QString& path, FileStamp& stamp);
// Whether the file's modification time lies far enough in the past (coarser
// than the time stamps of any file system the data may live on) for a parse
// of it to be kept: a later write then gives another modification time.
bool settled(const FileStamp& stamp);

// Files read from disk by the cost-file loaders and the catalogue rebuild
// since the start (a test's view of whether a load parsed a file or took it
// from the store).
uint64_t& loaderReads();

// At most Capacity parsed files of one kind, the most recently used first.
template <class T, std::size_t Capacity = 4>
class ParsedFiles {
public:
    // The kept parse of the file with this stamp, or nullptr.
    const T* find(const FileStamp& stamp)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == stamp) {
                entries_.splice(entries_.begin(), entries_, it);
                return &entries_.front().second;
            }
        }
        return nullptr;
    }

    void keep(const FileStamp& stamp, T value)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first.path == stamp.path) {
                entries_.erase(it);
                break;
            }
        }
        entries_.emplace_front(stamp, std::move(value));
        while (entries_.size() > Capacity)
            entries_.pop_back();
    }

    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::list<std::pair<FileStamp, T>> entries_;
};

} // namespace qost::fileio
