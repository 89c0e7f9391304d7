#pragma once
// Reference values of the limit-state settings: 「鉄筋の強度」 (bar material,
// characteristic yield strength, Young's modulus) and 「モルタル・コンクリート
// の強度」 (design strength f'ck and Young's modulus Ec) to assign; and the two
// explanations of the crack checks.

#include <QDialog>

#include <memory>

namespace grid {
class SheetModel;
}
namespace ui {
class SheetView;
}

namespace kovo {

class DlgTekkinKeisuu : public QDialog {
    Q_OBJECT
public:
    explicit DlgTekkinKeisuu(QWidget* owner = nullptr);
    ~DlgTekkinKeisuu() override;
    // True when 「代入」 was pressed; the outputs are meaningful only then.
    static bool ShowForm(QString& name, float& fyk, float& Es, QWidget* owner = nullptr);

private:
    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* SprdValue = nullptr;
    QString name_;
    float fyk_ = 0, Es_ = 0;
    bool result_ = false;
};

class DlgWakuKeisuu : public QDialog {
    Q_OBJECT
public:
    explicit DlgWakuKeisuu(QWidget* owner = nullptr);
    ~DlgWakuKeisuu() override;
    static bool ShowForm(float& fck, float& Ec, QWidget* owner = nullptr);

private:
    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* SprdValue = nullptr;
    float fck_ = 0, Ec_ = 0;
    bool result_ = false;
};

// The explanation of the bending-crack coefficients.
class DlgMageHibi : public QDialog {
    Q_OBJECT
public:
    explicit DlgMageHibi(QWidget* owner = nullptr);
};

// The explanation of the shear-crack check.
class DlgSendanHibi : public QDialog {
    Q_OBJECT
public:
    explicit DlgSendanHibi(QWidget* owner = nullptr);
};

} // namespace kovo
