#pragma once
// The dialogs the settings dialog opens from its buttons: product details,
// standard and allowable-value tables, the ground-reaction calculation, the
// limit-state reference values and the explanation windows. Each is a slot
// that the group of windows holding the dialog fills when it installs; an
// empty slot leaves its button without effect (the dialog's group is not
// installed). Results reach the caller only when a slot returns true.

#include "reaction/record/haninf.h"
#include "reaction/section/datagammakeisuu.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace kovo {

struct SettingDialogs {
    // Product details: joint type of the PC frame; concrete and joint type
    // of the PUC plate; the Koala fields of the record; the sheet flag of the
    // anchor panel.
    std::function<bool(QWidget* owner, int16_t& jointType)> SettingPC;
    std::function<bool(QWidget* owner, int16_t& conType, int16_t& jointType)> SettingPUC;
    std::function<void(QWidget* owner, typHanInf& rec)> SettingKoala;
    std::function<bool(QWidget* owner, bool& sheetDevo)> SettingAPL;
    // The standard table of a kind, for viewing; the suppliers' contacts.
    std::function<void(QWidget* owner, int16_t kind, typHanInf& rec)> NijiKikaku;
    std::function<void(QWidget* owner, int16_t kind)> SettingContact;
    // Allowable values for reference: the six concrete allowable stresses
    // (sigma_ck ... sigma_sa) of the chosen row; the ground bearing qa; the
    // steel stresses sigma_sa and tau_sa.
    std::function<bool(QWidget* owner, int16_t kind, std::array<float, 6>& stresses)> KyoyoCon;
    std::function<bool(QWidget* owner, double& qa)> KyoyoJi;
    std::function<bool(QWidget* owner, float& sigma, float& tau)> KyoyoKo;
    // The ground-reaction coefficient calculation: five parameters and K.
    std::function<bool(QWidget* owner, std::array<double, 5>& params, double& k)> JibanKeisuu;
    // Limit-state reference values: frame material, bars, safety factors.
    std::function<bool(QWidget* owner, float& fck, float& ec)> WakuKeisuu;
    std::function<bool(QWidget* owner, QString& name, float& fyk, float& es)> TekkinKeisuu;
    std::function<bool(QWidget* owner, const QString& wakuzai, CDataGammaKeisuu& gamma)> AnzenKeisuu;
    // An explanation window by its form name ("DlgMageHibi", "DlgHibiwareHaba",
    // "DlgSendanHibi", "frmAboutMmax", "DlgToubunpu").
    std::function<void(QWidget* owner, const QString& form)> Explanation;
};

// The slots the settings dialog calls.
SettingDialogs& settingDialogs();

} // namespace kovo
