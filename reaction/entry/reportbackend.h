#pragma once
// The report back-ends the result windows hand their outputs to: print and
// preview go to the paper back-end, documents to the document back-end. The
// report modules implement this interface and install it at start-up;
// while none is installed the result windows keep their print, preview and
// document buttons disabled.

#include <QObject>

#include <cstdint>
#include <memory>

namespace kovo {

class ReportBackend {
public:
    virtual ~ReportBackend() = default;

    // Report kind: 1 the full report (報告書), 2 the list (一覧表).
    // index 0 prints through the print dialog, 1 shows the preview; form is
    // the calling result window. Failures are handled inside.
    virtual void PrintOut(QObject* form, int16_t index, int16_t reportKind) = 0;
    // Writes the document of the current structure kind, saves it and opens
    // it in the desktop's application. Lets pending events run while it
    // writes; stops at its next field once SetWordOutErr(2) was called and
    // then reports the cancel through WordOutCancelled().
    virtual void WordOut(int16_t reportKind) = 0;
    // True after a document output that ended because the user cancelled.
    virtual bool WordOutCancelled() const = 0;
    virtual void ClearWordOutCancelled() = 0;
    // The document library's error state; 2 asks the running output to stop.
    virtual void SetWordOutErr(int16_t err) = 0;
};

// Installs the back-ends (nullptr: none).
void setReportBackend(std::shared_ptr<ReportBackend> backend);
// The installed back-ends, or nullptr.
ReportBackend* reportBackend();

} // namespace kovo
