#pragma once
// The allowable friction stresses of the building-anchor guideline
// "定着地盤の許容摩擦応力度": a fixed drawing of three tables, and the box
// "τa ＝" whose value "代入" stores as the allowable friction stress of the
// kept anchor record. Opened from the anchor setting form only.

#include <QDialog>

namespace ui {
class TextBox;
}

namespace lumo {

class CellPicture;

class cdlgS32 : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS32(QWidget* owner = nullptr);

    // Shows the dialog modally. True after "代入"; boxText then receives the
    // text for the anchor setting form's friction stress box (imTxt052).
    static bool ShowForm(QWidget* owner = nullptr, QString* boxText = nullptr);

private:
    void drawGuideline();
    bool leaveBox();
    void onOK();

    int unit_ = 0;
    float lastValid_ = 0;
    bool picked_ = false;
    CellPicture* picArea;
    ui::TextBox* imTxtValue;
};

} // namespace lumo
