#pragma once
// The two outputs of a reaction-structure report: paper (print and preview
// through the report-form engine) and document (.docx through WordPrintOut).
// A chapter walk is written once and branches on the route only where the
// two outputs differ.

namespace kovo {

enum class Route { Paper, Document };

} // namespace kovo
