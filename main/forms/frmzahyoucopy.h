#pragma once
// 「座標データコピー」: chooses the section line whose points are copied onto
// the line being edited (the window does the copy).

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace tervan {

class frmZahyouCopy : public QDialog {
    Q_OBJECT
public:
    // The line being edited for the input tab (0 ground, 1 strata line
    // strataIndex, 2 slip surface, 3 anchorage ground, 4 soil classes).
    static int DestinationKind(int tab, int strataIndex);
    // The source list's text of a line kind: "地表面", "すべり面", "定着地盤",
    // "地層線 ①" .. "地層線 ⑳".
    static QString LineName(int kind);

    frmZahyouCopy(int tab, int strataIndex, QWidget* owner = nullptr);

    // -1 after "コピー": source and destination hold line kinds; 0 otherwise.
    static int ShowForm(int16_t& source, int16_t& destination, int16_t tab, int16_t strataIndex,
                        QWidget* owner = nullptr);

private:
    QComboBox* CboSource_;
    QLineEdit* TxtDest_;
    int source_;
    int destination_;
    bool ok_ = false;
};

} // namespace tervan
