#pragma once
// The minimum anchor-body length of the SEEE tendon rows of the steel kind
// shown in the registration dialog: sleeve length a, anchorage-body length b
// and bearing-ring length c of the two body types, one tab each, with their
// total. The first steel kind edits the sleeve length of the first type only.

#include "anchor/forms/cdlgs1detailtable.h"

class QTabBar;

namespace lumo {

class cdlgS1_SEEE : public TendonDetailTable {
    Q_OBJECT
public:
    // sleeveOnly: the view of the sleeve length of the first body type alone.
    cdlgS1_SEEE(QWidget* owner, bool sleeveOnly);

    static void ShowForm(QWidget* owner, bool sleeveOnly);

private:
    void takeCell(int col, int r) override;
    void takeBack(const typTENDON& from, typTENDON& to) const override;
    void showSet(int set);
    void showTotal(int r, bool zeroBlank);

    QTabBar* tabsSoil_ = nullptr;
    int set_ = 0;
};

} // namespace lumo
