#pragma once
// 「データ互換」: the choice of a data exchange for the section window, shown
// modally at a given screen position. The dialog only returns the choice:
//   0 read a common terrain XML file, 1 save one, 2 import a slope-stability
//   data file, 3 export the section for CAD, -1 closed without a choice.

#include <QDialog>

#include <cstdint>

namespace tervan {

class DlgXML : public QDialog {
    Q_OBJECT
public:
    explicit DlgXML(QWidget* owner = nullptr);

    // Left and top edge in twips (screen); the choice, -1 when closed.
    static int16_t ShowForm(int32_t posLeft, int32_t posTop, QWidget* owner = nullptr);

    int16_t result() const { return result_; }

private:
    void choose(int16_t choice);

    int16_t result_ = -1;
};

} // namespace tervan
