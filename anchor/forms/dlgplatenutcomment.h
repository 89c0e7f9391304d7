#pragma once
// The note on the plate dimensions and the head and nut diameters of the
// registration dialog: what they are used for and where the delivered values
// come from.

#include <QDialog>

namespace lumo {

class DlgPlateNutComment : public QDialog {
    Q_OBJECT
public:
    explicit DlgPlateNutComment(QWidget* parent = nullptr);
};

} // namespace lumo
