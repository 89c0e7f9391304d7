#include "anchor/forms/cdlglength.h"

#include "anchor/forms/docoutput.h"
#include "anchor/report/reporttext.h"
#include "anchor/reportdoc/reportdoc.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgpreview.h"
#include "anchor/forms/frmhosokucomment.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/reportprinter.h"
#include "ui/sheetview.h"
#include "ui/twips.h"
#include "ui/waitcursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lumo {

namespace {

// Light grey of the anchor-length column, red of a free length outside its
// limits (VB colours, BGR).
constexpr uint32_t kGrey = 14737632;
constexpr uint32_t kRed = 255;
constexpr uint32_t kBlack = 0;

const char* const kCaptions[5] = {"施工段数　　  　　m  ＝", "水平間隔　  　　　a  ＝", "アンカー傾角　  　α ＝",
                                  "設計アンカー力  　Td ＝", "アンカー体長    　La ＝"};
const char* const kUnits[5] = {"(段)", "(m)", "(°)", "(tf/本)", "(m)"};

// The La box aligned as the dialog shows it: two places before the point,
// one after.
QString laText(double la) { return vb::Format(la, S("0.0")).rightJustified(4, u' '); }

} // namespace

cdlgLength::cdlgLength(int16_t wordFlag, QWidget* owner)
    : QDialog(owner), wordFlag_(wordFlag), printer_(std::make_unique<ui::ReportPrinter>(this)), sheet_(2, 0)
{
    setObjectName(QStringLiteral("cdlgLength"));
    printer_->attach(engine_);
    showPreview = [](QWidget* o) { cdlgPreview::ShowForm(o); };
    build();
    ui::guard(this, [this] { fillDialog(); });
}

cdlgLength::~cdlgLength() { vaSpread1_->setSheet(nullptr); }

void cdlgLength::ShowForm(int16_t wordFlag, QWidget* owner)
{
    cdlgLength dialog(wordFlag, owner);
    dialog.exec();
}

void cdlgLength::build()
{
    const EntryState& e = state().entry;
    auto* top = new QVBoxLayout(this);

    auto* parts = new QHBoxLayout;
    checkCalc_ = new QCheckBox(S("アンカーの設計計算報告書"), this);
    checkCalc_->setObjectName(QStringLiteral("CheckCalcReport"));
    checkAnc_ = new QCheckBox(S("テンドン選定書"), this);
    checkAnc_->setObjectName(QStringLiteral("CheckAncReport"));
    note_ = ui::explanationButton(this);
    note_->setObjectName(QStringLiteral("VmFlatBtn"));
    parts->addWidget(checkCalc_);
    parts->addWidget(checkAnc_);
    parts->addWidget(note_);
    parts->addStretch();
    top->addLayout(parts);

    auto* values = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        label1_[size_t(i)] = new QLabel(S(kCaptions[i]), this);
        label1_[size_t(i)]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        lblValue_[size_t(i)] = new QLabel(this);
        lblValue_[size_t(i)]->setObjectName(QStringLiteral("lblValue(%1)").arg(i));
        lblValue_[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblValue_[size_t(i)]->setMinimumWidth(ui::twipsToPixels(900));
        lblUnit_[size_t(i)] = new QLabel(S(kUnits[i]), this);
        lblUnit_[size_t(i)]->setObjectName(QStringLiteral("lblUnit(%1)").arg(i));
        values->addWidget(label1_[size_t(i)], i, 0);
        values->addWidget(lblValue_[size_t(i)], i, 1);
        values->addWidget(lblUnit_[size_t(i)], i, 2);
    }
    values->setColumnStretch(3, 1);
    top->addLayout(values);

    fraLa_ = new QGroupBox(this);
    fraLa_->setObjectName(QStringLiteral("fraLa"));
    auto* la = new QGridLayout(fraLa_);
    chkOut_[0] = new QCheckBox(S("アンカー体長を指定する"), fraLa_);
    chkOut_[0]->setObjectName(QStringLiteral("chkOut(0)"));
    auto* lblLa = new QLabel(S("アンカー体長    　La ＝"), fraLa_);
    lblLa->setObjectName(QStringLiteral("LblLa"));
    imTxtLa_ = new QLineEdit(fraLa_);
    imTxtLa_->setObjectName(QStringLiteral("imTxtLa"));
    imTxtLa_->setAlignment(Qt::AlignRight);
    imTxtLa_->setFixedWidth(ui::twipsToPixels(900));
    imTxtLa_->installEventFilter(this);
    auto* unitLa = new QLabel(S("(m)"), fraLa_);
    unitLa->setObjectName(QStringLiteral("lblUnitLa"));
    lblLab_ = new QLabel(fraLa_);
    lblLab_->setObjectName(QStringLiteral("lblLab"));
    la->addWidget(chkOut_[0], 0, 0, 1, 4);
    la->addWidget(lblLa, 1, 0);
    la->addWidget(imTxtLa_, 1, 1);
    la->addWidget(unitLa, 1, 2);
    la->setColumnStretch(3, 1);
    la->addWidget(lblLab_, 2, 0, 1, 4);
    top->addWidget(fraLa_);

    chkOut_[1] = new QCheckBox(S("アンカー自由長を入力する"), this);
    chkOut_[1]->setObjectName(QStringLiteral("chkOut(1)"));
    top->addWidget(chkOut_[1]);
    fralf_ = new QGroupBox(this);
    fralf_->setObjectName(QStringLiteral("fralf"));
    auto* lf = new QVBoxLayout(fralf_);
    sheet_.setHeadingRowCount(1);
    sheet_.setText(0, 0, S("段"));
    sheet_.setText(1, 0, S("自由長(m)"));
    sheet_.setText(2, 0, S("アンカー長(m)"));
    sheet_.setColumnWidth(0, 6);
    sheet_.setColumnWidth(1, 12);
    sheet_.setColumnWidth(2, 14);
    vaSpread1_ = new ui::SheetView(fralf_);
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1_->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*vaSpread1_);
    vaSpread1_->setMinimumHeight(ui::twipsToPixels(1800));
    lf->addWidget(vaSpread1_);
    top->addWidget(fralf_);

    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("FrameButton"));
    auto* buttons = new QHBoxLayout(frame);
    buttons->addStretch();
    ok_ = new QPushButton(S("出力"), frame);
    ok_->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(S("閉じる"), frame);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    // Enter ends an entry; it does not start the output.
    ok_->setAutoDefault(false);
    cancel->setAutoDefault(false);
    top->addWidget(frame);

    // Which report parts may be chosen.
    const bool parts3 = e.intSelectType != 1;
    checkCalc_->setVisible(parts3);
    checkAnc_->setVisible(parts3);
    note_->setVisible(parts3);
    if (parts3) {
        checkCalc_->setChecked(true);
        checkAnc_->setChecked(e.intSelectType == 2);
    }
    imTxtLa_->setEnabled(false);
    vaSpread1_->setEnabled(false);

    if (wordFlag_ == 1) {
        setWindowTitle(S("報告書出力 (Microsoft Word)"));
        ok_->setText(S("Word出力"));
    } else {
        setWindowTitle(S("報告書出力"));
        ok_->setText(state().report.intOutMode != 0 ? S("印刷") : S("プレビュー"));
    }

    connect(chkOut_[0], &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { onLaTicked(); }); });
    connect(chkOut_[1], &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { onFreeTicked(); }); });
    connect(imTxtLa_, &QLineEdit::editingFinished, this, [this] { ui::guard(this, [this] { onLaLeft(); }); });
    connect(vaSpread1_, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [=, this] { onCellChanged(col, row); }); });
    connect(ok_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOutput(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    connect(note_, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            const QPoint at = note_->mapToGlobal(QPoint(note_->width(), note_->height()));
            frmHosokuComment::ShowForm(int(ui::pixelsToTwips(at.y())), int(ui::pixelsToTwips(at.x())) + 100, this);
        });
    });
}

bool cdlgLength::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imTxtLa_) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, imTxtLa_, [this] { imTxtLa_->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                focusNextPrevChild(key == Qt::Key_Down);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A free length per stage in m; a 0 clears the row. Lengths outside the
// criteria's limits are marked, not refused.
TV_GRID_LIMITS(reportFreeLengthGrid, "cdlgLength", "vaSpread1",
               {grid::ColumnLimit::number(1, 1, 0, 99.99, 2).zeroIsEmpty()});

void cdlgLength::fillDialog()
{
    EntryState& e = state().entry;
    values_ = basReport::FillDialog();
    const auto& v = values_;
    if (v.landslide) {
        lblValue_[0]->setText(v.stages);
        lblValue_[1]->setText(v.spacing);
        sheet_.setRowCount(std::max(0, v.gridRows));
        for (int r = 1; r <= v.gridRows; ++r) {
            sheet_.setText(0, r, QString::number(r));
            sheet_.setCellType(0, r, grid::CellType::Static);
            sheet_.setCellType(1, r, grid::CellType::Number);
            sheet_.setDecimals(1, r, 2);
            sheet_.setNumberRange(1, r, 0, 99.99);
            sheet_.setAlignment(1, r, Qt::AlignRight | Qt::AlignVCenter);
            sheet_.setCellType(2, r, grid::CellType::Static);
            sheet_.setAlignment(2, r, Qt::AlignRight | Qt::AlignVCenter);
            sheet_.setBackColor(2, r, kGrey);
            sheet_.setLocked(2, r, true);
        }
    } else {
        for (QLabel* w : {label1_[0], lblValue_[0], lblUnit_[0]})
            w->setVisible(false);
        if (!v.showSpacing) {
            for (QLabel* w : {label1_[1], lblValue_[1], lblUnit_[1]})
                w->setVisible(false);
        } else {
            lblValue_[1]->setText(v.spacing);
        }
        chkOut_[1]->setVisible(false);
        fralf_->setVisible(false);
    }
    lblValue_[2]->setText(v.inclination);
    lblValue_[3]->setText(v.td);
    lblUnit_[3]->setText(v.tdUnit);
    lblValue_[4]->setText(v.la);
    imTxtLa_->setText(laText(v.calcLa));
    lblLab_->setVisible(v.loadBody);
    lblLab_->setText(v.lab);
    chkOut_[0]->setEnabled(!v.laFixed);
    if (e.intFreeLenInFlag == 1) {
        for (int r = 1; r <= v.gridRows; ++r) {
            const double lf = e.dblFreeLen[size_t(r - 1)];
            sheet_.setText(1, r, vb::Format(lf, S("#0.00")));
            sheet_.setText(2, r, vb::Format(v.calcLa + lf, S("#0.00")));
        }
        e.intFreeLenInFlag = 0;
        chkOut_[1]->setChecked(true);
        vaSpread1_->setEnabled(true);
    } else {
        restoreInput();
    }
}

void cdlgLength::setFreeLength(int row, const QString& text)
{
    const double lf = vb::Val(text);
    if (text.trimmed().isEmpty() || lf == 0) {
        sheet_.setText(1, row, QString());
        sheet_.setText(2, row, QString());
        sheet_.setForeColor(1, row, kBlack);
        return;
    }
    sheet_.setText(1, row, text);
    sheet_.setText(2, row, vb::Format(lf + laForSums(), S("#0.00")));
    sheet_.setForeColor(1, row, basReport::FreeLenOutOfRange(static_cast<float>(lf)) ? kRed : kBlack);
}

// The dialog opens on what the user typed in it before for the same result;
// the first time, on the free length typed in the result table for that
// result, in every stage row.
void cdlgLength::restoreInput()
{
    const ReportDialogInput& kept = state().report.dialogInput;
    const int index = basReport::ChosenResultIndex();
    const int rows = sheet_.rowCount();
    if (kept.resultIndex == index) {
        if (chkOut_[0]->isEnabled() && kept.laGiven) {
            chkOut_[0]->setChecked(true);
            imTxtLa_->setEnabled(true);
            imTxtLa_->setText(kept.laText);
            refreshLengths();
        }
        if (!values_.landslide || int(kept.freeLens.size()) != rows)
            return;
        chkOut_[1]->setChecked(kept.freeGiven);
        vaSpread1_->setEnabled(kept.freeGiven);
        for (int r = 1; r <= rows; ++r)
            setFreeLength(r, kept.freeLens[size_t(r - 1)]);
        return;
    }
    if (!values_.landslide || rows < 1)
        return;
    const float lf = basReport::CalcRecord(index).sngFreeLen;
    if (!(lf > 0))
        return;
    chkOut_[1]->setChecked(true);
    vaSpread1_->setEnabled(true);
    for (int r = 1; r <= rows; ++r)
        setFreeLength(r, vb::Format(lf, S("#0.00")));
}

void cdlgLength::keepInput()
{
    ReportDialogInput& kept = state().report.dialogInput;
    kept.resultIndex = basReport::ChosenResultIndex();
    kept.laGiven = chkOut_[0]->isChecked();
    kept.laText = imTxtLa_->text();
    kept.freeGiven = chkOut_[1]->isChecked();
    kept.freeLens.clear();
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        kept.freeLens.push_back(sheet_.text(1, r));
}

void cdlgLength::done(int result)
{
    ui::guard(this, [this] { keepInput(); });
    QDialog::done(result);
}

float cdlgLength::laForSums() const
{
    if (chkOut_[0]->isChecked())
        return static_cast<float>(vb::RoundByFormat(vb::Val(imTxtLa_->text()), S("0.00")));
    return values_.calcLa;
}

void cdlgLength::refreshLengths()
{
    if (values_.loadBody)
        lblLab_->setText(basReport::LabLine(static_cast<float>(vb::Val(imTxtLa_->text()))));
    if (!chkOut_[1]->isChecked())
        return;
    const float la = laForSums();
    for (int r = 1; r <= sheet_.rowCount(); ++r) {
        const double lf = vb::Val(sheet_.text(1, r));
        if (lf != 0)
            sheet_.setText(2, r, vb::Format(lf + la, S("0.00")));
    }
}

void cdlgLength::onLaTicked()
{
    refreshLengths();
    const bool on = chkOut_[0]->isChecked();
    imTxtLa_->setEnabled(on);
    if (on) {
        imTxtLa_->setFocus();
        imTxtLa_->selectAll();
    }
}

void cdlgLength::onFreeTicked()
{
    const bool on = chkOut_[1]->isChecked();
    vaSpread1_->setEnabled(on);
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        sheet_.setBackColor(2, r, kGrey);
}

void cdlgLength::onLaLeft()
{
    if (checkingLa_ || !imTxtLa_->isEnabled())
        return;
    checkingLa_ = true; // a message box takes the focus and ends the edit again
    const QString text = imTxtLa_->text();
    if (basReport::CheckLaEntry(text, values_.calcLa) != 0) {
        imTxtLa_->setText(laText(values_.calcLa));
        imTxtLa_->setFocus();
        checkingLa_ = false;
        return;
    }
    if (text.trimmed().isEmpty())
        imTxtLa_->setText(S("0.0"));
    else
        imTxtLa_->setText(laText(vb::Val(text)));
    refreshLengths();
    checkingLa_ = false;
}

void cdlgLength::onCellChanged(int col, int row)
{
    if (col != 1 || row < 1)
        return;
    const QString text = sheet_.text(1, row);
    const double lf = vb::Val(text);
    sheet_.setForeColor(1, row, basReport::FreeLenOutOfRange(static_cast<float>(lf)) ? kRed : kBlack);
    if (lf != 0) {
        sheet_.setText(2, row, vb::Format(lf + laForSums(), S("#0.00")));
    } else {
        sheet_.setText(1, row, QString());
        sheet_.setText(2, row, QString());
        sheet_.setForeColor(1, row, kBlack);
    }
}

bool cdlgLength::anyReportChecked()
{
    if (state().entry.intSelectType == 1 || checkCalc_->isChecked() || checkAnc_->isChecked())
        return true;
    msg::MsgBox(S("出力する報告書にチェックを付けてください。"), msg::vbInformation);
    return false;
}

std::vector<float> cdlgLength::freeLengths() const
{
    std::vector<float> out;
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        out.push_back(static_cast<float>(vb::Val(sheet_.text(1, r))));
    return out;
}

void cdlgLength::onOutput()
{
    if (!anyReportChecked())
        return;
    if (chkOut_[1]->isChecked()) {
        for (int r = 1; r <= sheet_.rowCount(); ++r) {
            if (sheet_.text(2, r).trimmed().isEmpty()) {
                msg::MsgBox(S("アンカー自由長を入力して下さい。"), msg::vbInformation);
                return;
            }
        }
    }
    if (wordFlag_ == 1) {
        outputWord();
        return;
    }
    outputPaper();
}

void cdlgLength::reject()
{
    if (!busy_)
        QDialog::reject();
}

void cdlgLength::outputWord()
{
    AnchorState& a = state();
    const std::vector<float> lengths = freeLengths();
    if (chkOut_[1]->isChecked() && basReport::FirstFreeLenOutOfRange(lengths) != 0 &&
        !basReport::ConfirmFreeLenOutOfRange())
        return;
    const bool one = a.entry.intSelectType == 1;
    basReport::StoreChoices(one ? 0 : int16_t(checkAnc_->isChecked()), one ? 1 : int16_t(checkCalc_->isChecked()),
                            chkOut_[0]->isChecked(), static_cast<float>(vb::Val(imTxtLa_->text())),
                            chkOut_[1]->isChecked(), lengths, values_.calcLa);
    {
        const ui::WaitCursor wait;
        a.report.intReportPages = basReport::CountPages(engine_, 1);
    }
    busy_ = true;
    const int16_t result = RunDocumentOutput(this, basReportDoc::WordCalcReport);
    busy_ = false;
    // After a cancel the dialog stays, in front; otherwise the document is
    // open and the dialog closes.
    if (result != 1)
        accept();
}

void cdlgLength::outputPaper()
{
    AnchorState& a = state();
    const std::vector<float> lengths = freeLengths();
    if (chkOut_[1]->isChecked() && basReport::FirstFreeLenOutOfRange(lengths) != 0 &&
        !basReport::ConfirmFreeLenOutOfRange())
        return;
    if (chkOut_[0]->isChecked() && imTxtLa_->text().trimmed().isEmpty()) {
        msg::MsgBox(S("アンカー体長が入力されていません。入力して下さい。"), msg::vbExclamation, S("確認"));
        return;
    }
    const bool one = a.entry.intSelectType == 1;
    basReport::StoreChoices(one ? 0 : int16_t(checkAnc_->isChecked()), one ? 1 : int16_t(checkCalc_->isChecked()),
                            chkOut_[0]->isChecked(), static_cast<float>(vb::Val(imTxtLa_->text())),
                            chkOut_[1]->isChecked(), lengths, values_.calcLa);
    {
        const ui::WaitCursor wait;
        a.report.intReportPages = basReport::CountPages(engine_, 1);
    }
    if (a.report.intOutMode == basReport::OutPreview) {
        a.entry.intPreviewKind = 1;
        showPreview(this);
    } else {
        const ui::WaitCursor wait;
        a.entry.intScale = 100;
        engine_.OutDevice(report::DevicePrinter);
        engine_.FormScale(100);
        printer_->setReportKind(S("アンカーの設計計算報告書"));
        int16_t page = 0;
        basReport::PrintCalcReport(engine_, page);
    }
    accept();
}

} // namespace lumo
