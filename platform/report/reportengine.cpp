#include "platform/report/reportengine.h"

namespace report {

ReportEngine::ReportEngine() = default;
ReportEngine::~ReportEngine() = default;

void ReportEngine::Start() {}
void ReportEngine::NewPage() {}
void ReportEngine::End() {}
void ReportEngine::AbortDoc() {}
void ReportEngine::FormPath(const QString& folder) { formPath_ = folder; }
void ReportEngine::FormName(const QString& fileName) { formName_ = fileName; }
void ReportEngine::PageNo(int16_t layoutNo) { pageNo_ = layoutNo; }
void ReportEngine::SetLayoutName(const QString&) {}
int16_t ReportEngine::SetFieldText(const QString&, const QVariant&) { return -1; }
int16_t ReportEngine::SetFieldImage(const QString&, const QString&) { return -1; }
void ReportEngine::DrawForm() {}
void ReportEngine::FormScale(int16_t percent) { formScale_ = percent; }
void ReportEngine::fieldname(const QString& fieldName) { selectedField_ = fieldName; }
void ReportEngine::DrawText(double, double, double, double, int16_t, int16_t, int16_t, int16_t, int16_t,
                            int16_t, int16_t, const QString&)
{
}
void ReportEngine::clearLayoutCache() { cache_.clear(); }

} // namespace report
