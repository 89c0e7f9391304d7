#pragma once
// 「歩掛・単価ファイルの変換」: converts labour-rate and unit-price files of the
// versions 11.00/11.01 in the cost data folder into the current format under
// a new name. The left list offers the old files, the right list shows the
// current ones; the folder box only shows the cost data folder.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QRadioButton;

namespace ui {
class TextBox;
}

namespace qost {

class frmConvertFileName : public QDialog {
    Q_OBJECT
public:
    explicit frmConvertFileName(QWidget* owner = nullptr);

    static void ShowForm(QWidget* owner);

    uint8_t kind() const { return kind_; }

private:
    void fillLists(uint8_t kind);
    void onConvert();

    uint8_t kind_ = 0;
    std::array<QRadioButton*, 2> OptConvtype{};
    QLabel* LblTitle;
    QLabel* lblExt;
    QListWidget* List1;
    QListWidget* List2;
    ui::TextBox* imTPath;
    ui::TextBox* imTSaveFilename;
};

} // namespace qost
