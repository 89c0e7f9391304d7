#pragma once
// The print, preview and document outputs of the summary and breakdown
// windows. The cost-table print classes install what runs them; until then
// the windows' output buttons stay disabled.
//
// Every output runs in an OutputBusy scope: the window's button frame is
// disabled and the pointer is the hourglass until the scope ends, also when
// the output fails, so the window stays usable and closable.

#include "cost/engine/amount.h"

#include "platform/report/page.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QPushButton;
class QWidget;

namespace qost {

// The properties the windows hand to one fresh print or document object.
struct AmountOutputRequest {
    AmountColPtr PrintAmountCol;
    int16_t DevoKind = 0;
    int16_t DevoTableType = 0; // 1 cost, 3 days (summary); 2 cost, 4 days (breakdown)
    int16_t CurDan = 0;        // 0 all stages
    int16_t TotalDan = 0;
    int16_t CurRow = 0;        // breakdown only
    QString AncAtari;          // summary only
    std::optional<float> ExchangeRate;
};

struct AmountOutputs {
    // The printed table's recorded pages; none when a step failed.
    std::function<std::optional<QList<::report::Page>>(const AmountOutputRequest&)> indicate;
    // Writes the document; owner is the window of the wait window. Returns
    // true when the user cancelled it.
    std::function<bool(const AmountOutputRequest&, QWidget* owner)> document;
    // Sent to the running document when the wait window's cancel is pressed.
    std::function<void()> cancelDocument;
};

// Installs the outputs (empty members: none); returns those installed before.
AmountOutputs setAmountOutputs(AmountOutputs outputs);
const AmountOutputs& amountOutputs();

// Sends recorded pages to the printer; the default asks for the printer.
// reportKind names the table for the file a print to a file proposes.
using PagePrinter = std::function<void(const QList<::report::Page>& pages, QWidget* parent)>;
PagePrinter setPagePrinter(PagePrinter printer);
void printRecordedPages(const QList<::report::Page>& pages, QWidget* parent, const QString& reportKind = QString());

// Disables frame and shows the hourglass for its lifetime.
class OutputBusy {
public:
    explicit OutputBusy(QWidget* frame, bool& busy);
    ~OutputBusy();
    OutputBusy(const OutputBusy&) = delete;
    OutputBusy& operator=(const OutputBusy&) = delete;

private:
    QPointer<QWidget> frame_;
    bool& busy_;
};

// The output buttons of both windows: a picture button (icon of the
// library's resources, tool tip) and a text button.
QPushButton* outputIconButton(const QString& name, const QString& icon, const QString& tip, QWidget* parent);
QPushButton* outputTextButton(const QString& name, const QString& caption, QWidget* parent);

// Raises and activates the window.
void raiseWindow(QWidget* window);

// The three outputs of a window, run the same way by both windows:
// "print from the viewer" prints the recorded pages, the preview shows them
// modally, the document runs under the busy scope and, when cancelled,
// brings window back to the front.
void runPrint(const AmountOutputRequest& request, QWidget* window);
void runPreview(const AmountOutputRequest& request, QWidget* window);
void runDocument(const AmountOutputRequest& request, QWidget* window, QWidget* frame, bool& busy);

} // namespace qost
