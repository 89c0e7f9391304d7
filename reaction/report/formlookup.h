#pragma once
// Where the layouts, templates and pictures of the reaction-structure
// reports lie: the folder "form/" of the library's data folder
// (data/HanData/form/ in the source tree, HanData/form/ installed).
//
// Names are written as the reports name them: blanks around the name are
// trimmed; "form\", "\Form\" and the data folder in front are dropped; ".jfm"
// is a layout, ".doc" (and ".docx") a template packed as ".docx"; ".emf" and
// ".bmp" pictures resolve to the SVG or PNG of the same stem.

#include <QString>

namespace kovo {

// The form folder of the data folder dataPath (ending in a separator).
QString formFolder(const QString& dataPath);
// The bare stem of a report name: "  form\N123.jfm " gives "N123".
QString formStem(const QString& name);
// Full paths in folder (the form folder) of the layout, template and picture
// a report names; the picture is empty when no SVG, PNG or file of that name
// exists.
QString layoutPath(const QString& folder, const QString& name);
QString templatePath(const QString& folder, const QString& name);
QString picturePath(const QString& folder, const QString& name);

} // namespace kovo
