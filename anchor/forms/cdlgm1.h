#pragma once
// The limit dialogs over M_0.ini to M_3.ini: "アンカー傾角の制限" (cdlgM1),
// "必要アンカー力の計算上の制限" (cdlgM2), "アンカー体長の制限" (cdlgM3) and
// "アンカー自由長の制限" (cdlgM4). Each edits a working copy of its limit
// record; OK checks the order of the limits, writes the file and takes the
// copy into the library's criteria only when the file was written; a failed
// write keeps the dialog open with its entries.

#include "anchor/criteria/anclimit.h"
#include "anchor/forms/entryboxdialog.h"

class QRadioButton;

namespace lumo {

class cdlgM1 : public EntryBoxDialog {
    Q_OBJECT
public:
    explicit cdlgM1(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);

private:
    void onOK() override;
    typM0l copy_;
};

class cdlgM2 : public EntryBoxDialog {
    Q_OBJECT
public:
    explicit cdlgM2(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);

private:
    void onOK() override;
    typM1l copy_;
    QRadioButton* optReplace[2];
};

// cdlgM3 (anchor body length, with the switch that raises the tendon
// standard) and cdlgM4 (free length).
class cdlgM3 : public EntryBoxDialog {
    Q_OBJECT
public:
    // body: true for cdlgM3, false for cdlgM4.
    explicit cdlgM3(QWidget* owner = nullptr, bool body = true);
    static void ShowForm(QWidget* owner = nullptr, bool body = true);

private:
    void onOK() override;
    bool body_;
    QString title_;
    typM2l copy_;
    QRadioButton* optReCal[2] = {nullptr, nullptr};
};

} // namespace lumo
