#pragma once
// The single slip circle's two dialogs: 「単円弧の設定」 (centre and radius of
// the circle) and 「円弧の選択」 (which arc, when the circle crosses the ground
// line more than three times).

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace grid {
class SheetModel;
}

namespace ui {
class NumberBox;
class SheetView;
}

namespace tervan {

class frmTanenko : public QDialog {
    Q_OBJECT
public:
    frmTanenko(double x, double y, double r, QWidget* owner = nullptr);
    ~frmTanenko() override;

    // Modal at pos (global pixels; a null point leaves the place to the
    // window system). After OK x, y, r take the boxes' values, an empty box
    // giving vb::UnsetDouble, and the result is -1; after cancel they stay
    // and the result is 0.
    static int16_t ShowForm(const QPoint& pos, double& x, double& y, double& r, QWidget* owner = nullptr);

private:
    std::array<ui::NumberBox*, 3> boxes_{};
};

class frmTanenkoList : public QDialog {
    Q_OBJECT
public:
    frmTanenkoList(const std::vector<double>& xs, const std::vector<double>& ys, QWidget* owner = nullptr);
    ~frmTanenkoList() override;

    // Lists the arcs of crossings (1, 2), (3, 4), ... as 円弧1, 円弧2, ...;
    // after OK -1 and index the chosen row (1-based), after cancel 0.
    static int16_t ShowForm(const QPoint& pos, const std::vector<double>& xs, const std::vector<double>& ys,
                            int16_t& index, QWidget* owner = nullptr);

private:
    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* view_ = nullptr;
};

} // namespace tervan
