#pragma once
// The reinforcement control of the frame, block and slab calculation dialogs:
// the main-bar sizes and count the section design may choose from, the
// smallest cover and clear spacing, and the stirrups. It edits the host's
// three section objects in place (the host sets them before filling the
// control and keeps them) and holds a copy of the host's record, of which it
// only reads the structure kind, the design method and the reinforcement.

#include "reaction/record/haninf.h"

#include "platform/grid/sheetmodel.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

namespace ui {
class FlatButton;
class NumberBox;
class SheetView;
} // namespace ui

namespace kovo {

class CHanInf;
class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;

class UserCtrlTekkin : public QWidget {
    Q_OBJECT
public:
    explicit UserCtrlTekkin(QWidget* parent = nullptr);
    ~UserCtrlTekkin() override;

    void SetHanInf(const CHanInf& value);
    std::shared_ptr<CHanInf> GetHanInf() const;

    // The host's objects (not owned).
    CDataDanmenCommon* DanmenCommon() const { return danmenCommon_; }
    void setDanmenCommon(CDataDanmenCommon* value) { danmenCommon_ = value; }
    CDataTekkinRange* TekkinRange() const { return tekkinRange_; }
    void setTekkinRange(CDataTekkinRange* value) { tekkinRange_ = value; }
    CDataStirrupRange* StirrupRange() const { return stirrupRange_; }
    void setStirrupRange(CDataStirrupRange* value) { stirrupRange_ = value; }

    // Shows the three objects.
    void SetDataUserCtrlTekkin();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTekkinGrid();
    void buildStirrupGrid();
    QComboBox* listCell(ui::SheetView* view, int col, const QString& name);

    void onTekkinListChosen(int col);
    void onTekkinCellChanged(int col);
    void onTekkinKeyDown(int keyCode);
    void onStirrupListChosen();
    void onStirrupCellChanged(int col);
    void onStirrupKeyDown(int keyCode);
    void onMinSizeChanged(ui::NumberBox* box);
    void onStirrupClicked();

    void EnableStirrupGrid();
    void ShowSectionPicture();
    void showCaption();

    CDataDanmenCommon& danmen() const;
    CDataTekkinRange& tekkin() const;
    CDataStirrupRange& stirrup() const;

    typHanInf rec_;
    CDataDanmenCommon* danmenCommon_ = nullptr;
    CDataTekkinRange* tekkinRange_ = nullptr;
    CDataStirrupRange* stirrupRange_ = nullptr;
    bool filling_ = false; // the control writes its own controls: no handler runs

    grid::SheetModel tekkinSheet_;
    grid::SheetModel stirrupSheet_;
    ui::SheetView* SprdTekkin;
    ui::SheetView* SprdStirrup;
    QComboBox* cboMin_;
    QComboBox* cboMax_;
    QComboBox* cboStirrup_;
    ui::NumberBox* imNKaburi;
    ui::NumberBox* imNAki;
    QLabel* PicArea;
    QCheckBox* ChkStirrup;
    ui::FlatButton* VmFlatBtnStirrup;
    QStringList names_;
};

} // namespace kovo
