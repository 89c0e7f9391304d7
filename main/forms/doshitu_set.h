#pragma once
// 「地質設定」: after a slope-stability file was read, the soil class of this
// system for each stratum of that file, chosen from a list beside the
// stratum's name.

#include "main/section/sectiondata.h"

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
}

namespace tervan {

class Doshitu_Set : public QDialog {
    Q_OBJECT
public:
    // names: the strata of the file (at most 20 are listed). Showing the
    // dialog sets the soil class of each listed stratum to 0 (未設定).
    Doshitu_Set(const QStringList& names, section::SectionLines& lines, QWidget* owner = nullptr);
    ~Doshitu_Set() override;

    // Modal. OK writes the chosen classes of strata 1..20 (0 for a stratum
    // beyond the list) and gives -1; cancel or the close box gives 0 and
    // leaves the listed strata at 0.
    static int16_t ShowForm(const QStringList& names, section::SectionLines& lines, QWidget* owner = nullptr);

    QComboBox* listOf(int row) const; // row 1..count

private:
    void onOK();

    section::SectionLines& lines_;
    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* view_ = nullptr;
    std::vector<QComboBox*> lists_;
};

} // namespace tervan
