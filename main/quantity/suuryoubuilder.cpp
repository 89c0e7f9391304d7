/*
 * Turns the inputs of the quantity window into the finished quantity documents. MakeSuuryouList
 * checks the snapshot, has BuildSuuryouDocs do the whole build on copies, then hands the result to
 * the form and the shared documents and shows it. Inside the build the tendon values come first,
 * since the cost rows need them; the rows go to the material calculation, and its result feeds the
 * four sheet makers. The tendon lookup and the calculation are reached through env, so a caller
 * can supply its own.
 */
#include "main/quantity/suuryoubuilder.h"

#include "main/glue/condanc.h"
#include "main/quantity/suuryouchecks.h"
#include "main/quantity/suuryousheets.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "cost/engine/devocalc.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

namespace tervan::quantity {

namespace {

// A number box as the value its text reads (the checks make sure it is entered).
double boxValue(const QString& text)
{
    return vb::CDblText(text);
}

// The catalogue selection as an anchor design record, for the row mapping.
lumo::typ_Anc selectionAnc(const SuuryouSnapshot& s, const CDataSuuryouJyouken& edit)
{
    lumo::typ_Anc anc;
    // The form's indexes count from 0 and these two fields from 1: index 2 becomes 3, and a
    // standard of -1 becomes 0. TDSTCODE below keeps the index unchanged.
    anc.Int_Stdd1 = static_cast<int16_t>(s.CurKikakuIndex + 1);
    anc.Int_Stdd2 = static_cast<int16_t>(s.CurYobinaIndex + 1);
    anc.TDCODENUM = s.CurKouzaiIndex;
    anc.TDMECODENUM = s.CurKouhouIndex;
    anc.TDSTCODE = s.CurKikakuIndex;
    anc.byt_BindType = vb::CByte(edit.SEEEKousoku);
    return anc;
}

qost::typCOND_COMM buildComm(const qost::typCOND_COMM& program, int16_t types)
{
    // Works on a copy, so the program's own conditions keep their values although the calculation
    // receives this record by a non-const reference.
    qost::typCOND_COMM comm = program;
    comm.bytBroadKind = 0; // anchor work
    comm.bytSI = 1;
    comm.bytUnit = 0;
    comm.intStepNumAnc = types;
    comm.intStepNumFrame = 0;
    comm.intStepNo = 1;
    return comm;
}

qost::typCOND_CHOICE buildChoice(const SuuryouSnapshot& s, const qost::typCOND_CHOICE& program)
{
    // Starts from a fresh record, not from the program's: only the two file names are taken over,
    // and the rest comes from the snapshot or keeps its default.
    qost::typCOND_CHOICE choice;
    choice.bytMethodANC = 0;
    choice.bytDigTypeANC = vb::CByte(s.CmbSakukouType);
    choice.bytAssembleType = vb::CByte(s.CmbKumitate);
    choice.strFileNameB = program.strFileNameB;
    choice.strFileNameT = program.strFileNameT;
    choice.TeityakuMethod = s.CmbTeityaku;
    return choice;
}

int16_t frameNoOf(int16_t hanryokuType)
{
    if (hanryokuType == 0)
        return 6; // PCフレーム
    if (hanryokuType == 1)
        return 13; // スーパーメタルフレーム
    return 1;
}

template <class T> T& needed(T* p)
{
    // Raises an error for a missing lookup or calculation instead of following a null pointer.
    if (!p)
        vb::raise(vb::ErrNo::ObjectNotSet);
    return *p;
}

QString buildFailedText(const vb::VbError& e)
{
    return QStringLiteral("数量計算書を作成できませんでした。\r\rエラー番号：%1\rエラー内容：%2")
        .arg(e.number())
        .arg(e.description());
}

} // namespace

// Opens the file for this one lookup. A missing row gives a default record, not an error; a failed
// opening is not caught here.
SuuryouTendonValues CatalogTendonLookup::GetTendonData(int16_t kouzai, int16_t kouhou, int16_t kikaku,
                                                       int16_t yobina, int16_t bodyType)
{
    db::Database dbf;
    dbf.open(path_, db::Share::Shared);
    QString sql = QStringLiteral(
        "SELECT TD_MAN1, TD_FIX1, TD_RNG1, TD_MAN2, TD_FIX2, TD_RNG2, TD_RSI_Mansyon, TD_SSL_Shiatutai, "
        "TD_Kusabi_SentanLen FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?");
    QVariantList params{int(kouzai), int(kouhou)};
    // A method with a single standard is looked up without its standard.
    if (kikaku != -1) {
        sql += QStringLiteral(" AND TD_STCODE = ?");
        params << int(kikaku);
    }
    // The number goes last in both text and parameters, after the optional standard, because the
    // values are matched by position.
    sql += QStringLiteral(" AND TD_NUM = ?");
    params << int(yobina);
    db::Cursor rs = dbf.query(sql, params);
    SuuryouTendonValues v;
    if (rs.eof())
        return v;
    // Body type 0 reads TD_MAN1, TD_FIX1 and TD_RNG1, and other values read the columns ending in
    // 2.
    const QString set = bodyType == 0 ? QStringLiteral("1") : QStringLiteral("2");
    v.MAN = rs.single(QStringLiteral("TD_MAN") + set, 0.0f);
    v.FIX = rs.single(QStringLiteral("TD_FIX") + set, 0.0f);
    v.RNG = rs.single(QStringLiteral("TD_RNG") + set, 0.0f);
    v.RSIMansyon = rs.single(QStringLiteral("TD_RSI_Mansyon"), 0.0f);
    v.SSLShiatutai = rs.single(QStringLiteral("TD_SSL_Shiatutai"), 0.0f);
    v.KusabiSentanLen = rs.single(QStringLiteral("TD_Kusabi_SentanLen"), 0.0f);
    return v;
}

std::shared_ptr<clsSuuryouList> CostLibraryMaterials::Keisan2(const qost::typCOND_CHOICE& choice,
                                                              qost::typCOND_COMM& comm, qost::AncRows& rows,
                                                              int16_t rsiInjectionType)
{
    qost::clsDevoCalc calc;
    return calc.Keisan2(choice, comm, rows, rsiInjectionType, 0);
}

// Fills the cost row of type i, counted from 1. Only the free length depends on the type; the
// other fields come from the shared selection, boxes and tendon values.
qost::typCOND_ANC MakeCostRow(const SuuryouSnapshot& s, const CDataSuuryouJyouken& edit, int16_t i,
                              const SuuryouTendonValues& tendon)
{
    const CDataAncTyouItem& type = vb::need(vb::need(edit.AnctyouList).item(i));
    const lumo::typ_Anc anc = selectionAnc(s, edit);
    qost::typCOND_ANC row;
    bas_Gaisan::SetCondAncNo(row, anc);
    bas_Gaisan::SetCondAncStdd(row, anc);
    // Receives just the row and not the selection, so it follows the two calls that fill the row
    // from anc.
    bas_Gaisan::SetCondAncStrandNum(row);
    row.intDigFAI = vb::CInt(boxValue(s.imNSakukoukei));
    row.sglRestL = vb::CSng(boxValue(s.imNYotyou));
    row.sglFixL = vb::CSng(boxValue(s.imNLa));
    // The free length is what remains of the anchor beyond the fixed length: 19.5 m with La 4 m
    // gives 15.5 m.
    row.sglFreeL = vb::CSng(type.AnchorTyou() - edit.La);
    // The plate sizes are entered in mm; an empty box leaves the field.
    if (!s.imNPlateH.isEmpty())
        row.sglPlateL = vb::CSng(boxValue(s.imNPlateH)) / 1000.0f;
    if (!s.imNPlateThick.isEmpty())
        row.sglPlateThick = vb::CSng(boxValue(s.imNPlateThick)) / 1000.0f;
    // The catalogue lengths are divided by 1000 to give metres, so 85 becomes 0.085. The SSL and
    // RSI values further down go in undivided.
    row.sglMansL = tendon.MAN / 1000.0f;
    row.sglTeiL = tendon.FIX / 1000.0f;
    row.sglRingL = tendon.RNG / 1000.0f;
    if (!s.imNExtenshion.isEmpty())
        row.bytExtention = vb::CByte(vb::CInt(boxValue(s.imNExtenshion)));
    if (!s.imNHeisokutyou.isEmpty())
        row.sglHeisoku = vb::CSng(boxValue(s.imNHeisokutyou));
    row.sglSSLShiatu = tendon.SSLShiatutai;
    row.sglRSIMansL = tendon.RSIMansyon;
    row.TeityakuMethod = s.CmbTeityaku;
    if (!s.imNKusabiKousokugu.isEmpty())
        row.KUSABI_la = vb::CSng(boxValue(s.imNKusabiKousokugu));
    row.KUSABI_SentanLen = tendon.KusabiSentanLen / 1000.0f;
    row.intFrameNo = frameNoOf(edit.HanryokuType);
    return row;
}

SuuryouBuild BuildSuuryouDocs(const SuuryouSnapshot& s, const CDataSuuryouJyouken& formCopy, bool printSoukatu,
                              const SuuryouBuildEnv& env)
{
    SuuryouBuild b;
    // All later steps work on this copy, which returns to the caller together with the documents.
    b.edit = formCopy;
    const int16_t types = static_cast<int16_t>(s.rows.size());
    b.comm = buildComm(env.programComm, types);
    b.choice = buildChoice(s, env.programChoice);

    const SuuryouTendonValues tendon = needed(env.tendons).GetTendonData(
        s.CurKouzaiIndex, s.CurKouhouIndex, s.CurKikakuIndex, s.CurYobinaIndex, b.edit.SEEEKousoku);
    // New rows for every build: nothing an earlier estimate left reaches the list.
    b.rows.assign(static_cast<size_t>(types) + 1, qost::typCOND_ANC{});
    // Types count from 1, so the list has one entry more than there are types and entry 0 stays a
    // default row.
    for (int16_t i = 1; i <= types; ++i)
        b.rows[static_cast<size_t>(i)] = MakeCostRow(s, b.edit, i, tendon);

    b.materials = needed(env.materials).Keisan2(b.choice, b.comm, b.rows, b.edit.RSITyuunyuuType);
    // No result is treated as an empty list, because the sheet context below needs an object to
    // refer to.
    if (!b.materials)
        b.materials = std::make_shared<clsSuuryouList>();

    b.docs.SuuryouSoukatu = std::make_shared<clsSuuryouCollect>();
    b.docs.SuuryouAncTyouList = std::make_shared<clsSuuryouList>();
    b.docs.SuuryouSyuukei = std::make_shared<clsSuuryouCollect>();
    b.docs.SuuryouTendonTyouList = std::make_shared<clsSuuryouList>();
    // Created after the calculation, since it takes the materials; the four makers share this one
    // context.
    const SheetContext c(s, b.edit, *b.materials, printSoukatu);
    MakeSoukatu(*b.docs.SuuryouSoukatu, c);
    MakeAncTyouList(*b.docs.SuuryouAncTyouList, c);
    MakeSyuukei(*b.docs.SuuryouSyuukei, c);
    MakeTendonTyouList(*b.docs.SuuryouTendonTyouList, c);
    return b;
}

bool MakeSuuryouList(const SuuryouSnapshot& s, bool costFilesPresent, SuuryouFormState& form,
                     const SetDataFromForm& setDataFromForm, const SuuryouBuildEnv& env, const ShowSuuryouList& show)
{
    // Nothing has been changed at this point, so a failed check leaves the form and the documents
    // as they were.
    if (!CheckSuuryouData(s, costFilesPresent))
        return false;

    // Everything is built aside first; the form and the program's documents
    // change only when the whole build has succeeded.
    SuuryouBuild built;
    try {
        // The window's values are read into a copy, so an error in the callback or the build
        // leaves the form's conditions in place.
        CDataSuuryouJyouken formCopy = form.EditJyouken;
        if (setDataFromForm)
            setDataFromForm(formCopy);
        built = BuildSuuryouDocs(s, formCopy, form.PrintSoukatuChoice, env);
    } catch (const vb::VbError& e) {
        // Only VbError is turned into a message and a false result; other exceptions pass on to
        // the caller.
        msg::MsgBox(buildFailedText(e), msg::vbCritical);
        return false;
    }

    form.IsAccepted = true;
    form.EditJyouken = std::move(built.edit);
    SuuryouDocs& docs = suuryouDocs();
    // Set before show is called, so the window finds the new documents in the shared place.
    docs = built.docs;

    if (show)
        show(form.PrintSoukatuChoice, form.HeaderTypeChoice);
    // Copied after show returns, so a header type changed while the window was open is the one
    // that is kept.
    form.EditJyouken.InputType = form.HeaderTypeChoice;
    form.EditJyouken.IchiranHeaderType = form.HeaderTypeChoice;

    // The list by tendon length stays for the reports; the rest goes with the window.
    docs.SuuryouSoukatu.reset();
    docs.SuuryouAncTyouList.reset();
    docs.SuuryouSyuukei.reset();
    return true;
}

} // namespace tervan::quantity
