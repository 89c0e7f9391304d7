#pragma once
// Path texts: existence test, trailing separator, folder, file-name and
// extension parts. The split helpers work on texts with "\" as the folder
// separator and ":" after a drive, exactly as the stored paths and settings
// write them; DirEx searches the Linux file system.
//
// The class holds no data and exists once in the process (instance()); its
// constructor is private, so no second instance can be made.

#include <QString>

class VmFileUtil {
public:
    // Attribute bits of DirEx's mask (0 = ordinary files).
    static constexpr int vbNormal = 0;
    static constexpr int vbHidden = 2;
    static constexpr int vbDirectory = 16;

    static VmFileUtil& instance();

    VmFileUtil(const VmFileUtil&) = delete;
    VmFileUtil& operator=(const VmFileUtil&) = delete;

    // Name (without folder) of the first entry, in name order, that matches
    // path (wildcards * and ? in its last component) and the mask; empty when
    // nothing matches, when path is blank, or when the search fails. Mask 0
    // finds ordinary files; vbDirectory adds folders; vbHidden adds names
    // beginning with "." to a wildcard search (an exact name is always found).
    QString DirEx(const QString& path, int mask = vbNormal) const;

    // path with one "\" at its end ("\" for the empty text).
    QString AddLastEnMark(const QString& path) const;
    // path without one trailing "\".
    QString ExtractLastEnMark(const QString& path) const;
    // path without its file-name part (the folder keeps its "\" or ":").
    QString GetDir(const QString& path) const;
    // File-name part: empty when there is no "." anywhere; else the piece after
    // the last "\", or else after the last ":", or else the whole text.
    QString GetFileName(const QString& path) const;
    // The text without its last "." and what follows; unchanged when that
    // extension is empty.
    QString ExtractExt(const QString& path) const;
    // The text after the last "." (empty when there is none).
    QString GetFileExt(const QString& path) const;

private:
    VmFileUtil() = default;
};
