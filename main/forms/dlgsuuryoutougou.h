#pragma once
// 「アンカータイプの統合」: the confirmation of a merge of anchor types. Shows
// the selected types and the merged one, each with its anchor length and
// drilling length worked out from its cells; "統合" confirms. Nothing typed
// into the grids is read back.

#include "main/quantity/anctyou.h"

#include <QDialog>

#include <memory>

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
}

namespace tervan {

class DlgSuuryouTougou : public QDialog {
    Q_OBJECT
public:
    DlgSuuryouTougou(double ancLength, const QString& tendonText, const quantity::CDataAncTyouList& selected,
                     const quantity::CDataAncTyouList& merged, QWidget* owner = nullptr);
    ~DlgSuuryouTougou() override;

    // Shows the dialog modally over copies of both lists; true after "統合".
    static bool ShowForm(double ancLength, const QString& tendonText, const quantity::CDataAncTyouList& selected,
                         const quantity::CDataAncTyouList& merged, QWidget* owner = nullptr);

    bool result() const { return result_; }
    const grid::SheetModel& listSheet() const { return *list_; }
    const grid::SheetModel& mergedSheet() const { return *merged_; }

private:
    void Form_Load();

    bool result_ = false;
    double ancLength_;
    QString tendonText_;
    quantity::CDataAncTyouList selected_;
    quantity::CDataAncTyouList mergedList_;
    std::unique_ptr<grid::SheetModel> list_;
    std::unique_ptr<grid::SheetModel> merged_;
    ui::SheetView* SprdList = nullptr;
    ui::SheetView* SprdAnchorInf = nullptr;
};

} // namespace tervan
