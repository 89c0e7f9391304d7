/*
 * Runs an estimate for a case and shows its summary window. RunEstimate chooses the calculation by
 * bytBroadKind and leaves the result and the cost lines in usrDevoResult_ and objAmountCol_, from
 * where Soukatsu_Show hands them to the host. Anchor work first passes through AskDigLength, which
 * writes the entered lengths into the caller's rows. A reaction-structure case can also come from
 * a hand-over file, which LoadHanResCase turns into a one-stage case for the same path.
 */
#include "cost/entry/clsfrmout.h"

#include "cost/engine/basmath.h"
#include "cost/engine/costhost.h"
#include "cost/engine/coststate.h"
#include "cost/files/costfileio.h"
#include "cost/files/costpaths.h"
#include "cost/files/pricefile.h"

#include "platform/msg/messagebox.h"

#include "common/vb/vberror.h"

#include <QDir>

#include <algorithm>

namespace qost {

clsFrmOut::clsFrmOut() = default;
clsFrmOut::~clsFrmOut() = default;

void clsFrmOut::setMainEXEPath(const QString& path)
{
    // Kept in the library state, so the path holds for other clsFrmOut objects as well.
    state().mainExePath = path;
}

QString clsFrmOut::MainEXEPath() const
{
    return state().mainExePath;
}

void clsFrmOut::setAncDBDataPath(const QString& path)
{
    state().ancDbDataPath = path;
}

QString clsFrmOut::AncDBDataPath() const
{
    return state().ancDbDataPath;
}

void clsFrmOut::RunEstimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, FrameRows& frame)
{
    // Kind 0 is anchor work, 1 the reaction structure and 2 the maintenance. Kinds 0 and 1 share
    // one calculation and differ in the lines fetched afterwards, so the fetch has to follow the
    // run. Any other kind runs nothing and leaves both members unchanged.
    switch (comm.bytBroadKind) {
    case 0:
        usrDevoResult_ = objDevoCalc_.Keisan(choice, comm, anc, frame, 1);
        objAmountCol_ = objDevoCalc_.GetDorEredAmtCol();
        break;
    case 1:
        usrDevoResult_ = objDevoCalc_.Keisan(choice, comm, anc, frame, 1);
        objAmountCol_ = objDevoCalc_.GetFrameDevoAmtCol();
        break;
    case 2:
        usrDevoResult_ = objDevoCalc_.Keisan3(choice, comm, anc, 1);
        objAmountCol_ = objDevoCalc_.GetIjikanriDevoAmtCol();
        break;
    default:
        break;
    }
}

AmountColPtr clsFrmOut::Soukatsu_lstAmCol(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc,
                                          FrameRows& frame)
{
    // No window, stage check or question for drilling lengths here: the rows must already hold
    // their lengths.
    objDevoCalc_.InitDevoResult(usrDevoResult_);
    RunEstimate(choice, comm, anc, frame);
    return objAmountCol_;
}

void clsFrmOut::ConvertLoadTankaVer13()
{
    // The list holds bare file names, without the folder.
    const QStringList names = ListFilesByExt(costFolder(), QStringLiteral(".t130"));
    for (QString name : names)
        basF_PRICE::UpgradePriceFileH25(name);
}

QStringList clsFrmOut::ListFilesByExt(const QString& folder, const QString& ext)
{
    QStringList out;
    const QDir dir(folder);
    // Folders are listed too, so one whose name ends in the extension is also returned. A folder
    // that does not exist gives an empty list.
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries) {
        // Compares the end of the name, so ext must bring its own dot; "A.T130" matches ".t130".
        if (e.endsWith(ext, Qt::CaseInsensitive))
            out << e;
    }
    return out;
}

namespace {

// Reads the next value into target; a value that cannot be read keeps the
// target as it was and reading goes on with the next line.
class HanResReader {
public:
    explicit HanResReader(const QByteArray& bytes) : in_(bytes) {}

    template <class F> void next(F assign)
    {
        // The assignment happens after the read has succeeded, so a throw leaves the target
        // untouched. Exceptions of other types go on to the caller.
        try {
            assign(in_);
        } catch (const fileio::Damaged&) {
        }
    }
    void int16(int16_t& v) { next([&](fileio::ItemReader& r) { v = r.int16(); }); }
    void int32(int32_t& v) { next([&](fileio::ItemReader& r) { v = r.int32(); }); }
    void byte(uint8_t& v) { next([&](fileio::ItemReader& r) { v = r.byte(); }); }
    void single(float& v) { next([&](fileio::ItemReader& r) { v = r.single(); }); }
    void dbl(double& v)
    {
        next([&](fileio::ItemReader& r) {
            const QString t = r.text();
            bool ok = false;
            const double d = t.trimmed().toDouble(&ok);
            // Text that is no number keeps the old value, just as a failed read does.
            if (ok)
                v = d;
        });
    }
    void boolean(bool& v)
    {
        next([&](fileio::ItemReader& r) {
            const QString t = r.text().trimmed().toUpper();
            // #TRUE# and #FALSE# are the forms Visual Basic's Write # puts out. Numbers are taken
            // as well: -1 gives true, 0 gives false, and other text keeps the old value.
            if (t == QLatin1String("#TRUE#"))
                v = true;
            else if (t == QLatin1String("#FALSE#"))
                v = false;
            else {
                bool ok = false;
                const double d = t.toDouble(&ok);
                if (ok)
                    v = d != 0.0;
            }
        });
    }

private:
    fileio::ItemReader in_;
};

} // namespace

bool clsFrmOut::LoadHanResCase(typCOND_COMM& c, typCOND_FRAME& f)
{
    // Both files are read again, under the names of the kept choice.
    CostState& s = state();
    s.priceInfo.Mt.resize(1);
    s.bugaData.BugaA1.usrDig.intNum = 0;

    // Both outputs are reset before anything can fail, so a false return leaves these defaults and
    // not an earlier case. They also stand in for each value that cannot be read below.
    c = typCOND_COMM{};
    f = typCOND_FRAME{};
    c.bytBroadKind = 1;
    c.intStepNumFrame = 1;
    c.intStepNo = 1;
    c.intStepNumAnc = 0;
    c.bytUnit = 0;
    f.usrComm.bytIsWork = 1;

    QByteArray bytes;
    const QString path = baseFolder() + QStringLiteral("~HanRes.tmp");
    if (!fileio::readFile(path, bytes))
        return false;
    // The reaction-structure library never writes NaN or infinity: such a
    // number is damage, and nothing of the file is used.
    if (vbio::HoldsNonFiniteNumber(bytes)) {
        msg::MsgBox(QStringLiteral("反力体の計算結果の引き渡しファイルが壊れているため、読み込めませんでした。")
                        + QLatin1Char('\r') + QStringLiteral("ファイル名：") + path,
                    msg::vbOKOnly | msg::vbExclamation);
        return false;
    }
    // The values carry no names; only their order tells them apart. A read added, dropped or moved
    // here shifts all that follow, so the sequence must match the writer's.
    HanResReader in(bytes);
    in.byte(c.bytSI);
    // The unit flag picks one of the two anchor forces; any other value
    // cannot be used and counts as unreadable.
    if (c.bytSI > 1)
        c.bytSI = 0;
    in.int16(f.intNo);
    in.int16(f.intStdd1);
    in.int16(f.intStdd2);
    in.single(f.sglColNum);
    typFRAME_SIZE& m = f.usrMainSize;
    in.int16(m.intSpanNum);
    // The order of this list is the order in the file.
    for (float* v : {&m.sglSpanL1, &m.sglSpanL2, &m.sglTopHari1, &m.sglTopHari2, &m.sglBtmHari1, &m.sglBtmHari2,
                     &m.sglWidth, &m.sglHeight, &m.sglVert, &m.sglHorz})
        in.single(*v);
    in.single(f.usrComm.sglAncNum);
    // bytSI is the index here, so it must be read and limited to 0 or 1 beforehand.
    in.single(f.usrComm.sglTd[c.bytSI]);
    in.int16(m.intGRASPTekkin);
    in.single(m.sglBP_t);
    in.int16(f.intKoalaDoshitu);
    in.single(f.sngKoalaUnpan);
    in.single(f.sngKoalaKoubai);
    in.single(f.sngKoalaKimenMenseki);
    in.single(f.sngPlateW);
    in.int16(f.intJointDevo);
    in.single(f.sngSheetMenseki);
    in.boolean(f.IsAPLSheetDevo);
    in.boolean(f.IsUragome);
    in.int16(f.UragomeRitu);
    in.int16(f.MortarH);
    // The file gives the three values of row 1, then those of row 2, and so on up to row 5.
    // Element 0 is not filled.
    for (std::size_t k = 1; k <= 5; ++k) {
        in.int32(f.UragomeSize[k]);
        in.int32(f.UragomeTanka[k]);
        in.single(f.UragomeDayConstruct[k]);
    }
    in.int16(f.UragomeTankaType);
    in.int16(f.MortarHIndex);
    in.dbl(f.GRASP_c);

    // For this number the class read from the file is replaced by one derived from width and
    // height, which is possible only once both have been read.
    if (f.intNo == 2) {
        f.intStdd1 = basMath::GetPlateSizeClass(m.sglWidth, m.sglHeight);
        f.intStdd2 = 0;
    }
    return true;
}

void clsFrmOut::Soukatsu_Show_fromHan()
{
    objDevoCalc_.InitDevoResult(usrDevoResult_);
    typCOND_COMM comm;
    typCOND_FRAME frame;
    if (!LoadHanResCase(comm, frame))
        return;
    AncRows anc(2);      // one empty anchor stage
    FrameRows rows(2);
    rows[1] = frame;
    // The case is of kind 1 with one frame stage, so it passes the stage check and is not asked
    // for drilling lengths.
    Soukatsu_Show(usrCondChoice_, comm, anc, rows);
}

typDEVO_RESULT clsFrmOut::Soukatsu_Show(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc,
                                        FrameRows& frame)
{
    objDevoCalc_.InitDevoResult(usrDevoResult_);
    typDEVO_RESULT result; // all zero: what a refused or cancelled case returns
    // Only the stage count that belongs to the kind is checked; maintenance cases are not stopped
    // here.
    if ((comm.bytBroadKind == 0 && comm.intStepNumAnc == 0) || (comm.bytBroadKind == 1 && comm.intStepNumFrame == 0)) {
        msg::MsgBox(QStringLiteral("施工段数が0になっています。1以上の値を入れてください。"), msg::vbOKOnly);
        return result;
    }
    // Asked before the estimate, because the answer changes the rows, the stage count and the unit
    // it is priced with. On cancel nothing is calculated.
    if (comm.bytBroadKind == 0 && !AskDigLength(comm, anc))
        return result;
    RunEstimate(choice, comm, anc, frame);
    result = usrDevoResult_;

    SoukatuInputs in;
    in.IsDayConstruct = choice.IsDayConstruct;
    in.IsIsetu = choice.IsIsetu;
    in.IsAshiba = choice.IsAshiba;
    in.ExchangeRate =
        basMath::GetExchangeRate(choice.ExchangeRateType, choice.CalendarDay, choice.WorkDay, choice.ExchangeRate);
    // Read after AskDigLength, which may have set the unit to 2.
    in.bytUnit = comm.bytUnit;
    in.DevoKind = usrDevoResult_.bytDevoKind;
    in.SoukatuAmountCol = objAmountCol_;
    costHost().ShowSoukatu(in);
    return result;
}

void clsFrmOut::SetDigLToForm(DigLForm& form, const AncRows& anc, uint8_t stages) const
{
    for (uint8_t d = 1; d <= stages; ++d) {
        const typCOND_ANC& row = anc.at(d);
        form.SetDigL(d, row.usrDigL.sglLength, row.sglFrameThick);
        // The design's anchor length: the anchor body and the free length.
        form.SetCalcLength(d, row.sglDesignLen > 0 ? row.sglDesignLen : row.sglFixL + std::max(row.sglFreeL, 0.0f));
    }
}

void clsFrmOut::CopyDigLength(DigLengths& to, const DigLengths& from)
{
    // Elements 1 to 12 carry the lengths; element 0 of the target stays as it was.
    for (size_t j = 1; j <= 12; ++j)
        to[j] = from[j];
}

bool clsFrmOut::AskDigLength(typCOND_COMM& comm, AncRows& anc)
{
    // The stages count in a byte, as the library always counted them.
    uint8_t n = uint8_t(comm.intStepNumAnc);
    // Row n is the last one used and element 0 is a spare, so 3 stages need at least 4 elements.
    if (anc.size() <= n)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    DigLForm form;
    form.SetStepNum(n);
    SetDigLToForm(form, anc, n);
    // The form has one set of general values for all stages, and the first stage supplies them.
    const typCOND_ANC& first = anc.at(1);
    form.SetComm(comm);
    form.SetCommStep(first.usrComm);
    form.ExistFreeL = first.sglFreeL > 0;
    form.SetFixL(first.sglFixL);
    form.SetAncNo(first.intNo);
    form.SetStrandType(first.intStdd1);
    const CostState& s = state();
    form.SetRSIInjectionType(s.rsiInjectionType);
    form.SetRSIRepeatPourNum(s.rsiRepeatPourNum);
    // The kept choice decides the scaffold group, not the case's choice.
    form.SetIsAshiba(usrCondChoice_.IsAshiba);
    form.SetAshibaOneArea(first.AshibaArea);

    // With this switch on, the form is never shown: the case is cut to one stage and the form's
    // values are read back without the user's input.
    if (s.ddeSwitch) {
        comm.intStepNumAnc = 1;
        n = 1;
    } else {
        int16_t ancUnit = 0;
        if (!form.ShowForm(ancUnit))
            return false;
        // Answer 1 reduces the case to its first stage, for the caller too, since comm is changed.
        // Answer 2 sets unit 2 only where the unit was 0; another unit is kept.
        if (ancUnit == 1) {
            comm.intStepNumAnc = 1;
            n = 1;
        } else if (ancUnit == 2 && comm.bytUnit == 0) {
            comm.bytUnit = 2;
        }
    }
    // n may have been lowered to 1 above; the rows behind it then keep their old values.
    for (uint8_t d = 1; d <= n; ++d) {
        typCOND_ANC& row = anc.at(d);
        CopyDigLength(row.usrDigL.sglLength, form.GetDigL(d));
        row.sglFrameThick = form.GetFrameThick(d);
        // The form has a single scaffold area, so each stage gets the same one.
        row.AshibaArea = form.GetAshibaOneArea();
        // With unit 1 the row keeps its own value. The unit tested is the one the answer may just
        // have changed.
        if (comm.bytUnit != 1)
            row.intAncTaiGeo = form.GetSSLDoshitu();
    }
    return true;
}

void clsFrmOut::TankaUragome_Show_fromHan(int16_t& index)
{
    // The host answers -1 when no price file is chosen. The index goes on by reference, so a
    // change made there reaches the caller.
    if (costHost().ShowTankaUragomeOnly(usrCondChoice_.strFileNameT, index) == -1)
        msg::MsgBox(QStringLiteral("単価ファイルが選択されていないため、表示できません。"), msg::vbInformation);
}

void clsFrmOut::SekouryouUragome_Show_fromHan(int16_t& index)
{
    // Works as the price window above, but with the file named in strFileNameB.
    if (costHost().ShowBugaUragomeOnly(usrCondChoice_.strFileNameB, index) == -1)
        msg::MsgBox(QStringLiteral("歩掛ファイルが選択されていないため、表示できません。"), msg::vbInformation);
}

} // namespace qost
