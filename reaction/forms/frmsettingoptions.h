#pragma once
// The small detail dialogs of the precast products: joint work of the PUC
// plate and of the PC frame, laying of a permeable sheet under the anchor
// panel (two options each, framed 「積算項目」), and the read-only supplier
// table of a product kind.

#include <QDialog>

#include <cstdint>
#include <memory>

namespace grid {
class SheetModel;
}

namespace kovo {

// 「詳細設定(PUC受圧板) 」: joint is Type_PUC(2), kept is Type_PUC(1), passed
// through unchanged. joint becomes 0 (with) or 1 (without) on OK and stays on
// Cancel. True when OK was pressed.
struct frmSettingPUC {
    static bool ShowForm(int16_t& kept, int16_t& joint, QWidget* owner = nullptr);
};

// 「詳細設定(PCフレーム) 」: as the PUC dialog with the single joint value Type_PC(1).
struct frmSettingPC {
    static bool ShowForm(int16_t& joint, QWidget* owner = nullptr);
};

// 「詳細設定(アンカーパネル)」: true for laying the permeable sheet.
struct frmSettingAPL {
    static bool ShowForm(bool& sheetLaid, QWidget* owner = nullptr);
};

// 「連絡先」: one column per supplier of the kind, seven rows; kinds without a
// supplier entry open an empty table.
class frmSettingContact : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingContact(int16_t typeHan, QWidget* owner = nullptr);
    ~frmSettingContact() override;
    static void ShowForm(int16_t typeHan, QWidget* owner = nullptr);

    // The number of supplier columns of a kind (0, 1 or 2).
    static int SupplierCount(int16_t typeHan);
    grid::SheetModel& sheet() { return *sheet_; }

private:
    void FillTable(int16_t typeHan);
    void SetColumn(int col, const QString& product);
    std::unique_ptr<grid::SheetModel> sheet_;
};

} // namespace kovo
