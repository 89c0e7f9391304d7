/*
 * Fills four lists that depend on each other from two database files, selects in them the names a
 * client sent, and builds the text that goes back. The constructor splits the request and runs
 * SelectRequested; after that, a user's choice in one list refills or empties the lists below it.
 * Each fill opens both connections, runs its queries and closes them again, so no file stays open
 * while the dialog waits. The rows of CmbYobina share their index with valueTexts_, remains_ and
 * diameters_, so the four must be filled and cleared together.
 */
#include "main/forms/frmddetendonselect.h"

#include "main/dde/stb3dread.h"

#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/twips.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tervan {

namespace {

// The layout figures in the constructor are twips; this is the one place where they become pixels.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width), ui::twipsToPixels(height));
}

// The parent owns the new widget and deletes it, so callers may drop the pointer. A null name
// leaves the object name unset, as the labels do.
template <class W>
W* place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    if (name)
        w->setObjectName(QLatin1String(name));
    w->setGeometry(twipsRect(left, top, width, height));
    return w;
}

void label(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = place<QLabel>(parent, nullptr, left, top, 900, 285);
    l->setText(text);
}

} // namespace

// Builds the controls, splits the request, connects the handlers and only then fills the lists,
// because SelectRequested needs both the controls and the requested names.
frmDDETendonSelect::frmDDETendonSelect(const QString& request, const QString& catalogFolder, QWidget* owner)
    : QDialog(owner), folder_(catalogFolder)
{
    setObjectName(QStringLiteral("frmDDETendonSelect"));
    setWindowTitle(QStringLiteral("テンドン選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::twipsToPixels(5250), ui::twipsToPixels(3240));

    CmbKouzai = place<QComboBox>(this, "CmbKouzai", 1080, 210, 3975, 300);
    CmbKouhouName = place<QComboBox>(this, "CmbKouhouName", 1080, 630, 3975, 300);
    CmbKikaku = place<QComboBox>(this, "CmbKikaku", 1080, 1050, 1575, 300);
    CmbYobina = place<QComboBox>(this, "CmbYobina", 1080, 1470, 1575, 300);
    // Each list as tall as its text needs in our font (the rows are 420
    // twips apart, so a taller box still clears the next).
    for (QComboBox* c : {CmbKouzai, CmbKouhouName, CmbKikaku, CmbYobina})
        c->resize(c->width(), std::max(c->height(), c->sizeHint().height()));
    // Read-only boxes: their text comes from showValues and clearValues alone.
    LblYotyou = place<QLineEdit>(this, "LblYotyou", 1080, 1890, 915, 285);
    LblSakukoukei = place<QLineEdit>(this, "LblSakukoukei", 1080, 2250, 915, 285);
    for (QLineEdit* box : {LblYotyou, LblSakukoukei}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }
    label(this, QStringLiteral("鋼材種別"), 240, 240);
    label(this, QStringLiteral("工法名"), 240, 660);
    label(this, QStringLiteral("規格名"), 240, 1080);
    label(this, QStringLiteral("呼び名"), 240, 1500);
    label(this, QStringLiteral("余長"), 240, 1890);
    label(this, QStringLiteral("削孔径"), 240, 2250);
    label(this, QStringLiteral("(mm)"), 2100, 1890);
    label(this, QStringLiteral("(mm)"), 2100, 2250);
    auto* ok = place<QPushButton>(this, "OKButton", 2460, 2760, 1215, 375);
    ok->setText(QStringLiteral("OK"));
    auto* cancel = place<QPushButton>(this, "CancelButton", 3870, 2760, 1215, 375);
    cancel->setText(QStringLiteral("キャンセル"));

    // The request: four comma-ended names; anything after them is ignored.
    QString text = request;
    // The same text is handed on from call to call, so the loop order decides which list a name
    // belongs to: 0 material, 1 method, 2 standard, 3 nominal name.
    for (QString& name : requested_)
        name = dde::STB3DRead::NextField(text);

    // QComboBox emits activated for a user's choice only, not for setCurrentIndex or clear, so
    // filling the lists from code does not start these handlers.
    connect(CmbKouzai, &QComboBox::activated, this, [this] { ui::guard(this, [this] { CmbKouzai_Click(); }); });
    connect(CmbKouhouName, &QComboBox::activated, this, [this] { ui::guard(this, [this] { CmbKouhouName_Click(); }); });
    connect(CmbKikaku, &QComboBox::activated, this, [this] { ui::guard(this, [this] { CmbKikaku_Click(); }); });
    connect(CmbYobina, &QComboBox::activated, this, [this] { ui::guard(this, [this] { CmbYobina_Click(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { OKButton_Click(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });

    ui::guard(this, [this] {
        // While loading_ is set, the handlers of the three upper lists return at once, so a fill
        // in progress cannot be started again from inside.
        loading_ = true;
        SelectRequested();
        loading_ = false;
    });
}

// The fills close the connections themselves; this covers one that was left early by an exception.
frmDDETendonSelect::~frmDDETendonSelect() { CloseRecordsets(); }

QString frmDDETendonSelect::defaultCatalogFolder()
{
    return paths::programFolder() + QStringLiteral("/AnchorData/AncDB01");
}

// The text goes in as the request and is overwritten in every case, so after Cancel the caller
// finds it empty and must not expect its request back.
bool frmDDETendonSelect::ShowForm(QString& text, QWidget* owner)
{
    frmDDETendonSelect dialog(text, defaultCatalogFolder(), owner);
    dialog.exec();
    text = dialog.reply();
    return dialog.confirmed();
}

void frmDDETendonSelect::CloseRecordsets()
{
    prj::basDB::CloseConnection(tmst_);
    prj::basDB::CloseConnection(tendon_);
}

// Both files must open. If the first fails, the second is not tried; if the second fails,
// CloseRecordsets also closes the first. connectFailed_ is not reset, so later fills of this
// dialog give up at once and do not repeat the message.
bool frmDDETendonSelect::OpenCatalogs()
{
    // A catalogue that cannot be opened shows its message once; the lists
    // then stay empty.
    if (connectFailed_)
        return false;
    if (prj::basDB::ConnectDatabase(tmst_, folder_ + QStringLiteral("/dbTMST.mdb")) &&
        prj::basDB::ConnectDatabase(tendon_, folder_ + QStringLiteral("/dbTENDON.mdb")))
        return true;
    connectFailed_ = true;
    CloseRecordsets();
    return false;
}

void frmDDETendonSelect::FillMaterials()
{
    // The list is emptied and the code set to -1 before the files are opened, so a failed open
    // leaves "nothing chosen" and no stale entries.
    CmbKouzai->clear();
    materialCode_ = -1;
    if (!OpenCatalogs())
        return;
    prj::basDB::DbRecordset rs;
    // TMST holds two kinds of row: MT_MECODE 0 names a material, any other value names a method of
    // the material in MT_CODE. FillMethods reads the second kind.
    prj::basDB::OpenRecordset(tmst_, rs,
                              QStringLiteral("Select MT_CODE , MT_MECODE , MT_MENAME , MT_DLTFLG From TMST "
                                             "Where MT_MECODE = 0 AND MT_CODE <> 9 AND MT_DLTFLG = ?"),
                              {QStringLiteral("0")});
    // The recordset is tested before it is used, so a query that gave none just adds nothing. The
    // code is stored as the item's data, from which the handlers read it back.
    for (; rs && !rs->eof(); rs->moveNext())
        CmbKouzai->addItem(rs->text(QStringLiteral("MT_MENAME"), QString()), rs->int16(QStringLiteral("MT_CODE")));
    prj::basDB::CloseRecordset(rs);
    CloseRecordsets();
}

// Refills the methods of one material and resets methodCode_. It does not touch the standards or
// the names: the caller must refill or empty them, as both CmbKouzai_Click and SelectRequested do.
void frmDDETendonSelect::FillMethods(int16_t materialCode)
{
    CmbKouhouName->clear();
    clearValues();
    methodCode_ = -1;
    if (!OpenCatalogs())
        return;
    prj::basDB::DbRecordset rs;
    // MT_MEDISPNO decides the order in which the methods appear within the material.
    prj::basDB::OpenRecordset(tmst_, rs,
                              QStringLiteral("Select MT_CODE , MT_MECODE , MT_MENAME , MT_DLTFLG ,MT_MEDISPNO From TMST "
                                             "Where MT_MECODE <> 0 AND MT_CODE = ? AND MT_DLTFLG = ? "
                                             "ORDER BY MT_CODE, MT_MEDISPNO"),
                              {int(materialCode), QStringLiteral("0")});
    for (; rs && !rs->eof(); rs->moveNext())
        CmbKouhouName->addItem(rs->text(QStringLiteral("MT_MENAME"), QString()), rs->int16(QStringLiteral("MT_MECODE")));
    prj::basDB::CloseRecordset(rs);
    CloseRecordsets();
}

// The enabled state left here is a signal to the other methods: disabled means the method has one
// standard and no choice is needed, enabled means a standard has to be chosen before a name
// counts. The list is enabled first because the method chosen before may have disabled it.
void frmDDETendonSelect::FillStandards(int16_t materialCode, int16_t methodCode)
{
    CmbKikaku->setEnabled(true);
    CmbKikaku->clear();
    standardIndex_ = -1;
    if (OpenCatalogs()) {
        prj::basDB::DbRecordset rs;
        prj::basDB::OpenRecordset(tmst_, rs, QStringLiteral("Select * From TMST Where MT_CODE = ? AND MT_MECODE = ?"),
                                  {int(materialCode), int(methodCode)});
        if (rs && !rs->eof()) {
            const int16_t n = rs->int16(QStringLiteral("MT_STANUM"), 0);
            if (n == 1) {
                CmbKikaku->setEnabled(false); // one standard: the list stays empty
            } else {
                // At most seven standards are read. With MT_STANUM 3 the entries come from
                // MT_STANAME1 to MT_STANAME3 and carry the data 0, 1 and 2, the zero-based index
                // used for TD_STCODE and MT_SAKUF.
                for (int k = 0; k < std::min<int>(n, 7); ++k)
                    CmbKikaku->addItem(rs->text(QStringLiteral("MT_STANAME%1").arg(k + 1), QString()), k);
            }
        }
        prj::basDB::CloseRecordset(rs);
        CloseRecordsets();
    }
    ui::CommonControl::EnableControl(CmbKikaku->isEnabled() ? -1 : 0, *CmbKikaku);
}

// Loads the nominal names with their values. A standardIndex of -1 leaves the standard out of the
// query, so the rows of all standards of the method come back; callers discard them when a
// standard must be chosen first.
void frmDDETendonSelect::FillDesignations(int16_t materialCode, int16_t methodCode, int16_t standardIndex)
{
    valueTexts_.clear();
    remains_.clear();
    diameters_.clear();
    CmbYobina->clear();
    clearValues();
    if (!OpenCatalogs())
        return;
    QString sql = QStringLiteral("Select * From TENDON Where TD_CODE = ? AND TD_MECODE = ?");
    QVariantList params{int(materialCode), int(methodCode)};
    if (standardIndex != -1) {
        sql += QStringLiteral(" AND TD_STCODE = ?");
        params << int(standardIndex);
    }
    sql += QStringLiteral(" ORDER BY TD_NUM");

    // The drilling kind of the method (or of the chosen standard) picks the
    // diameter column TD_SAKU(s + 1).
    int s = 0;
    // For example, standard index 1 reads MT_SAKUF2; if that holds 2, the diameters come from
    // TD_SAKU3. A missing row, a missing column or text that is no number leaves s at 0 and so
    // picks TD_SAKU1.
    if (materialCode != -1 && methodCode != -1) {
        prj::basDB::DbRecordset m;
        prj::basDB::OpenRecordset(tmst_, m, QStringLiteral("Select * From TMST Where MT_CODE = ? AND MT_MECODE = ?"),
                                  {int(materialCode), int(methodCode)});
        if (m && !m->eof()) {
            const QString column = standardIndex == -1 ? QStringLiteral("MT_SAKUF1")
                                                       : QStringLiteral("MT_SAKUF%1").arg(standardIndex + 1);
            if (m->hasField(column))
                s = m->text(column, QStringLiteral("0")).toInt();
        }
        prj::basDB::CloseRecordset(m);
    }
    const QString diameterColumn = QStringLiteral("TD_SAKU%1").arg(s + 1);

    prj::basDB::DbRecordset rs;
    prj::basDB::OpenRecordset(tendon_, rs, sql, params);
    const QString sep = QStringLiteral(" , ");
    for (; rs && !rs->eof(); rs->moveNext()) {
        CmbYobina->addItem(rs->text(QStringLiteral("TD_NAME"), QString()));
        const int16_t remain = rs->int16(QStringLiteral("TD_REMAIN"), 0);
        // The column name was computed from data, so TENDON may not have it; the diameter is then
        // 0.
        const int16_t diameter = rs->hasField(diameterColumn) ? rs->int16(diameterColumn, 0) : 0;
        // Each of the five values is followed by the separator, the last one too. A spare length
        // of 150 and a diameter of 115 give a text that begins "150 , " and ends "115 , ".
        valueTexts_ << QString::number(remain) + sep + rs->text(QStringLiteral("TD_SYUTYOU"), QString()) + sep +
                           rs->text(QStringLiteral("TD_TENLDSI"), QString()) + sep +
                           rs->text(QStringLiteral("TD_SURLDSI"), QString()) + sep + QString::number(diameter) + sep;
        remains_.push_back(remain);
        diameters_.push_back(diameter);
    }
    prj::basDB::CloseRecordset(rs);
    CloseRecordsets();
}

// The comparison is exact, upper and lower case included. Callers ask here before they use
// findText, so a name the catalogue lacks leaves the list unselected.
bool frmDDETendonSelect::ListContains(const QComboBox& list, const QString& text)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i) == text)
            return true;
    return false;
}

// Works from the top list down, because each fill needs the code found one level above. A name
// that is empty or not in its list leaves the code at -1, and the next list is then queried with
// -1.
void frmDDETendonSelect::SelectRequested()
{
    FillMaterials();
    materialCode_ = -1;
    if (!requested_[0].isEmpty() && ListContains(*CmbKouzai, requested_[0])) {
        CmbKouzai->setCurrentIndex(CmbKouzai->findText(requested_[0], Qt::MatchExactly));
        materialCode_ = int16_t(CmbKouzai->currentData().toInt());
    } else {
        // QComboBox makes the first item added to an empty list current by itself, so having
        // nothing chosen must be set explicitly.
        CmbKouzai->setCurrentIndex(-1);
    }
    FillMethods(materialCode_);
    methodCode_ = -1;
    if (!requested_[1].isEmpty() && ListContains(*CmbKouhouName, requested_[1])) {
        CmbKouhouName->setCurrentIndex(CmbKouhouName->findText(requested_[1], Qt::MatchExactly));
        methodCode_ = int16_t(CmbKouhouName->currentData().toInt());
    } else {
        CmbKouhouName->setCurrentIndex(-1);
    }
    FillStandards(materialCode_, methodCode_);
    standardIndex_ = -1;
    CmbKikaku->setCurrentIndex(-1);
    if (!requested_[0].isEmpty() && !requested_[1].isEmpty() && ListContains(*CmbKikaku, requested_[2])) {
        CmbKikaku->setCurrentIndex(CmbKikaku->findText(requested_[2], Qt::MatchExactly));
        standardIndex_ = int16_t(CmbKikaku->currentData().toInt());
    }
    FillDesignations(materialCode_, methodCode_, standardIndex_);
    if (CmbKikaku->isEnabled() && CmbKikaku->count() > 0 && CmbKikaku->currentIndex() < 0) {
        // Several standards and none chosen: as after choosing the method,
        // the names wait for a standard (a name of either standard would
        // otherwise be taken with an empty standard).
        CmbYobina->clear();
        valueTexts_.clear();
        remains_.clear();
        diameters_.clear();
    }
    CmbYobina->setCurrentIndex(-1);
    // An empty list of standards asks for no choice; a filled one needs a selected entry before
    // the requested name is accepted.
    const bool standardOk = CmbKikaku->count() == 0 || CmbKikaku->currentIndex() >= 0;
    if (!requested_[3].isEmpty() && ListContains(*CmbYobina, requested_[3]) && standardOk)
        CmbYobina->setCurrentIndex(CmbYobina->findText(requested_[3], Qt::MatchExactly));
    if (CmbYobina->currentIndex() >= 0)
        showValues(CmbYobina->currentIndex());
    else
        clearValues();
}

void frmDDETendonSelect::showValues(int index)
{
    // Index -1, no selection, also lands here and empties both boxes.
    if (index < 0 || index >= int(remains_.size()))
        return clearValues();
    LblYotyou->setText(QString::number(remains_[size_t(index)]));
    LblSakukoukei->setText(QString::number(diameters_[size_t(index)]));
}

void frmDDETendonSelect::clearValues()
{
    LblYotyou->clear();
    LblSakukoukei->clear();
}

// A new material makes all choices below it void. The methods are refilled, while the standards
// and names stay empty until a method is chosen. The standards list is enabled again because a
// method with one standard may have disabled it.
void frmDDETendonSelect::CmbKouzai_Click()
{
    if (loading_)
        return;
    loading_ = true;
    materialCode_ = int16_t(CmbKouzai->currentData().toInt());
    FillMethods(materialCode_);
    CmbKikaku->clear();
    CmbKikaku->setEnabled(true);
    ui::CommonControl::EnableControl(-1, *CmbKikaku);
    CmbYobina->clear();
    valueTexts_.clear();
    remains_.clear();
    diameters_.clear();
    loading_ = false;
}

void frmDDETendonSelect::CmbKouhouName_Click()
{
    if (loading_)
        return;
    loading_ = true;
    methodCode_ = int16_t(CmbKouhouName->currentData().toInt());
    FillStandards(materialCode_, methodCode_);
    // The standard is passed as -1 since none is chosen yet. If FillStandards disabled its list,
    // these names stay and can be picked directly; otherwise they are dropped again below.
    FillDesignations(materialCode_, methodCode_, -1);
    if (CmbKikaku->isEnabled()) {
        // Several standards: a standard is chosen first.
        CmbYobina->clear();
        valueTexts_.clear();
        remains_.clear();
        diameters_.clear();
        clearValues();
    }
    loading_ = false;
}

void frmDDETendonSelect::CmbKikaku_Click()
{
    if (loading_)
        return;
    loading_ = true;
    // The guard keeps an index of -1 from replacing the chosen standard with the data of no item.
    if (CmbKikaku->currentIndex() >= 0)
        standardIndex_ = int16_t(CmbKikaku->currentData().toInt());
    FillDesignations(materialCode_, methodCode_, standardIndex_);
    loading_ = false;
}

void frmDDETendonSelect::CmbYobina_Click()
{
    // Without the standard that is still to be chosen, the values of a name would be ambiguous.
    if (CmbKikaku->isEnabled() && CmbKikaku->currentIndex() < 0)
        return;
    showValues(CmbYobina->currentIndex());
}

void frmDDETendonSelect::OKButton_Click()
{
    const int index = CmbYobina->currentIndex();
    // The index must also fit valueTexts_, since the reply is taken from there. On refusal the
    // dialog stays open and confirmed_ stays false.
    if (CmbYobina->currentText().isEmpty() || index < 0 || index >= valueTexts_.size()) {
        msg::MsgBox(QStringLiteral("未選択の箇所があります。選択してください。"), msg::vbInformation);
        return;
    }
    confirmed_ = true;
    const QString sep = QStringLiteral(" , ");
    // The reply has nine fields, each followed by the separator: the four names, then the five
    // values of valueTexts_. With one standard the third field is empty but keeps its place, so
    // the later fields do not shift.
    reply_ = CmbKouzai->currentText() + sep + CmbKouhouName->currentText() + sep + CmbKikaku->currentText() + sep +
             CmbYobina->currentText() + sep + valueTexts_[index];
    accept();
}

} // namespace tervan
