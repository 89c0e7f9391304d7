#pragma once
// frmAllAnchorList "アンカー工法選択": the method selection control over every
// method of a list, without search conditions. "決定" is enabled while at
// least one standard is ticked and takes up to 30 over.

#include "anchor/catalog/selectionmodel.h"

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace lumo {

class UserCtrlAncSelect;

class frmAllAnchorList : public QDialog {
    Q_OBJECT
public:
    explicit frmAllAnchorList(QWidget* parent = nullptr);

    // Shows the control over list (ticks are made in list itself) with the
    // selection-count kind. True when closed with "決定", kind then holding
    // the control's kind; false on "キャンセル". The caller passes a copy of
    // its list and takes it over only on true.
    bool ShowForm(CSelectAncList& list, int16_t& kind);

    UserCtrlAncSelect* control() const { return ancSelect_; }

private:
    void updateOK();
    void onOK();
    void onKaisetuButton();

    CSelectAncList* list_ = nullptr;
    UserCtrlAncSelect* ancSelect_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    bool result_ = false;
};

} // namespace lumo
