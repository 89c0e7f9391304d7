#pragma once
// 「アンカータイプ呼び名の一括入力」: the basis of the generated anchor-type
// names (1 the tendon length, 0 the anchor length) and the text that follows
// "m" in them.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;

namespace ui {
class TextBox;
}

namespace tervan {

class DlgSuuryouAncName : public QDialog {
    Q_OBJECT
public:
    DlgSuuryouAncName(int16_t basis, const QString& suffix, QWidget* owner = nullptr);

    // Shows the dialog modally and writes its basis and suffix back into both
    // arguments whatever the outcome; -1 after "一括入力", 0 after
    // "キャンセル" or the close box.
    static int16_t ShowForm(int16_t& basis, QString& suffix, QWidget* owner = nullptr);

    int16_t basis() const { return basis_; }
    const QString& suffix() const { return suffix_; }

private:
    void OptDispType_Click(int index);
    void OKButton_Click();

    int16_t result_ = 0;
    int16_t basis_;
    QString suffix_;
    std::array<QRadioButton*, 2> OptDispType{};
    QLabel* LbLName = nullptr;
    ui::TextBox* imTAddString = nullptr;
};

} // namespace tervan
