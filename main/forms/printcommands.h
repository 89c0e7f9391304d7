#pragma once
// The paper-report commands of the result windows: the result list and the
// selection conditions of the automatic design, previewed or printed.

class QWidget;

namespace tervan {

namespace autodesign {
class KekkaList;
}

// Copies the list's grid texts for the report (in the window's order), then
// previews it on landscape pages or prints it.
void PrintKekkaListPaper(QWidget* owner, const autodesign::KekkaList& list, bool preview);
// The selection conditions: preview on a portrait page, or print.
void PrintSenteiJyoukenPaper(QWidget* owner, bool preview);

} // namespace tervan
