#pragma once
// frmSelectAnchorList "アンカー工法検索": the method search of the anchor
// setting. Page 1 holds the search conditions in five groups and the methods
// that meet them; page 2 the method selection control over those methods and
// their standards. Ticking a condition searches again (and unticks every
// standard); "決定" takes up to 30 ticked standards over.
//
// The form works on its own copy of the list and the conditions: the caller's
// arguments change only when the form is closed with "決定".

#include "anchor/catalog/selectionmodel.h"
#include "platform/grid/sheetmodel.h"

#include <QCursor>
#include <QDialog>
#include <QList>
#include <QPixmap>

#include <cstdint>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace db {
class Database;
}
namespace ui {
class SheetView;
}

namespace lumo {

class IdConvertor;
class UserCtrlAncSelect;

class frmSelectAnchorList : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectAnchorList(QWidget* parent = nullptr);

    // Searches list with the conditions, ticks the tendons already chosen in
    // the anchor setting (conv: the method-number table) and shows the form
    // modally. -1 when closed with "決定": list, kind and conditions then hold
    // the form's result; 0 otherwise, with the arguments left as they were.
    // Database errors of the first search are raised to the caller.
    int16_t ShowForm(db::Database& cn, CSelectAncList& list, int16_t& kind, CDataCheck& conditions,
                     const IdConvertor& conv);

    // The address of the study page behind the help link: the setting
    // "AnchorSearch/StudyPage", by default the page delivered in the
    // library's data folder.
    static QString StudyPageAddress();

    // Shown while the form is open, for tests and hosts.
    const CSelectAncList& methodList() const { return list_; }
    const CDataCheck& conditions() const { return cond_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Group {
        QCheckBox* on = nullptr;     // the hidden group switch
        QList<QCheckBox*> items;     // item k is index k - 1
    };

    void build();
    void buildGroups(QWidget* frame1);
    void loadPictures();
    void formLoad();
    void applyGroupSwitches();
    void storeItems();
    void search();
    void fillMethodGrid();
    void updateOK();
    void onItemClicked();
    void onSwitchClicked();
    void showPage(int page);
    void onOK();
    void onJyoukenTable();
    void onKaisetuButton();
    void drawCharacter(bool hover);
    void openStudyPage();

    int16_t result_ = 0;
    db::Database* cn_ = nullptr;
    CSelectAncList list_;
    int16_t kind_ = 0;
    CDataCheck cond_;
    bool loading_ = false;

    Group zairyou_, kata_, teityakugu_, kakou_, syoumeisyo_;
    grid::SheetModel kouhouSheet_;
    ui::SheetView* sprdKouhou_ = nullptr;
    QFrame* frameJyouken_ = nullptr;
    QWidget* frame1_ = nullptr;
    UserCtrlAncSelect* ancSelect_ = nullptr;
    QPushButton* backNext_[2] = {};
    QPushButton* cmdOK_ = nullptr;
    QLabel* destPicture_ = nullptr;
    QWidget* destPicture2_ = nullptr;
    QLabel* balloon_ = nullptr;
    QLabel* lblHpAddress_ = nullptr;
    QFrame* lineHpAddress_ = nullptr;
    QPixmap pictures_[3]; // at rest, on hover, balloon; null when missing
    std::optional<QCursor> linkCursor_;
};

} // namespace lumo
