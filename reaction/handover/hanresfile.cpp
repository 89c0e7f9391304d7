/*
 * Hands one reaction structure to the cost library through a temporary text file. The conditions,
 * back-fill settings and one GRASP value are turned into unlabelled lines, written to disk, shown
 * by the cost object and then deleted. ShowGaisanSoukatsu reports failures in a message box and
 * returns false, while the two back-fill calls use no file and let exceptions reach their caller.
 */
#include "reaction/handover/hanresfile.h"

#include "reaction/handover/gaisanoutput.h"
#include "reaction/state/modulestate.h"

#include "common/io/atomicfile.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>

#include <exception>

namespace kovo {

namespace mSubHanryoku {

namespace {

// VB's "Path/File access error", used for a hand-over file that could not
// be written.
constexpr int32_t FileWriteFailed = 75;
// What VB reports for a failure inside an automation object.
constexpr int32_t AutomationError = 440;

// Builds the file text with one value per CRLF line. Nothing names a value, so its position is its
// only identity.
class Lines {
public:
    void integer(int64_t v) { add(QString::number(v)); }
    void single(float v) { add(vb::CStr(v)); }
    void dbl(double v) { add(vb::CStr(v)); }
    void boolean(bool v) { add(v ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")); }
    QByteArray bytes() const { return text_.toLatin1(); }

private:
    void add(const QString& s) { text_ += s + QStringLiteral("\r\n"); }
    QString text_;
};

template <class List>
auto entry(const std::shared_ptr<List>& list, std::size_t i)
{
    const List& l = section::need(list);
    // The price and day lists are read with the index of the size list; a shorter one raises an
    // error instead of being read past its end.
    if (i >= l.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return l[i];
}

GaisanOutput& costObject()
{
    const auto& obj = state().CostObject;
    if (!obj)
        vb::raise(vb::ErrNo::ObjectNotSet);
    return *obj;
}

void showFailure(int32_t number, const QString& description)
{
    msg::MsgBox(QStringLiteral("概算工事費設定ファイル書き込みエラー　エラー番号：") + QString::number(number) + u'\r'
                    + description,
                msg::vbOKOnly);
}

} // namespace

QString HanResFilePath()
{
    QString data = state().DataPath;
    data.replace(u'\\', u'/');
    if (!data.isEmpty() && !data.endsWith(u'/'))
        data += u'/';
    // "C:\App\Data" becomes "C:/App/~HanRes.tmp", the folder above the data; an empty DataPath
    // gives a path relative to the working directory.
    return QDir::cleanPath(data + QStringLiteral("../~HanRes.tmp"));
}

QByteArray HanResFileText(const typGaisanCond& c, const CDataUragome& u, const typHan2Inf& han2)
{
    Lines out;
    out.integer(c.bytSI);
    out.integer(c.intNo);
    out.integer(c.intStdd1);
    out.integer(c.intStdd2);
    out.single(c.sglColNum);
    out.integer(c.intSpanNum);
    for (float v : {c.sglSpanL1, c.sglSpanL2, c.sglTopHari1, c.sglTopHari2, c.sglBtmHari1, c.sglBtmHari2,
                    c.sglWidth, c.sglHeight, c.sglVert, c.sglHorz, c.sglAncNum, c.sglTd})
        out.single(v);
    out.integer(c.intGRASPTekkin);
    out.single(c.sglBP_t);
    out.integer(c.intKoalaDoshitu);
    out.single(c.sngKoalaUnpan);
    out.single(c.sngKoalaKoubai);
    out.single(c.sngKoalaKimenMenseki);
    out.single(c.sngPlateW);
    out.integer(c.intJointDevo);
    out.single(c.sngSheetMenseki);
    out.boolean(c.IsAPLSheetDevo);

    out.boolean(u.IsUragome);
    out.integer(u.Ritu);
    out.integer(u.SetMortarH);
    // SetSizeList alone decides how many groups of three lines follow, and the count itself is not
    // written.
    const std::size_t entries = section::need(u.SetSizeList).size();
    for (std::size_t i = 0; i < entries; ++i) {
        out.integer(entry(u.SetSizeList, i));
        out.integer(entry(u.SetPriceList, i));
        out.single(entry(u.SetDayList, i));
    }
    out.integer(u.TankaType);
    out.integer(u.RegMortarHIndex);
    out.dbl(han2.Grasp_c);
    return out.bytes();
}

bool ShowGaisanSoukatsu()
{
    ModuleState& st = state();
    const QString path = HanResFilePath();
    try {
        // The whole text is built before the disk is touched, so an error in the lists leaves no
        // partial file.
        const QByteArray text = HanResFileText(st.GaisanCond, section::need(st.CurUragome), st.Han2Inf);
        QString error;
        if (!vbio::writeFileAtomically(path, text, &error))
            throw vb::VbError(FileWriteFailed, error);
        // The file must exist before this call, which reads it, and can go afterwards because the
        // call returns only when the summary is closed.
        costObject().Soukatsu_Show_fromHan();
        QFile::remove(path);
        return true;
    } catch (const vb::VbError& e) {
        // A VbError keeps its own number; other standard exceptions are shown as 440.
        showFailure(e.number(), e.description());
    } catch (const std::exception& e) {
        showFailure(AutomationError, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void ShowUragomeTanka(int16_t& index)
{
    // index is passed by reference, so a change made by the cost object reaches the caller.
    costObject().TankaUragome_Show_fromHan(index);
}

void ShowUragomeSekouryou(int16_t& index)
{
    costObject().SekouryouUragome_Show_fromHan(index);
}

} // namespace mSubHanryoku

} // namespace kovo
