#include "main/project/ancmres.h"

#include "common/io/seqfile.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <type_traits>

namespace tervan {

namespace prj {

namespace {

QString handOverPath()
{
    return QDir(paths::programFolder()).filePath(QStringLiteral("~AncMRes.tmp"));
}

// The items of a sequential file read by free-format input: separated by
// commas or line ends, blanks around an item ignored.
QStringList inputItems(const QByteArray& text)
{
    QStringList items = QString::fromLatin1(text).split(QRegularExpression(QStringLiteral("\r\n|\n|\r|,")));
    if (!items.isEmpty() && items.last().trimmed().isEmpty())
        items.removeLast(); // nothing after the last line end
    return items;
}

// Stores item i into v when it is there and converts; otherwise v stays.
template <class T>
void take(const QStringList& items, int i, T& v)
{
    if (i >= items.size() || !vb::IsNumeric(items[i].trimmed()))
        return;
    try {
        const double d = vb::CDblText(items[i].trimmed());
        if constexpr (std::is_same_v<T, int16_t>)
            v = vb::CInt(d);
        else
            v = vb::CSng(d);
    } catch (const vb::VbError&) {
        // An item that does not fit its type is skipped like an unreadable one.
    }
}

} // namespace

AncMResValues& ancMResValues()
{
    static AncMResValues values;
    return values;
}

uint8_t ReadAncMResFile()
{
    const QString path = handOverPath();
    QFile file(path);
    if (!file.exists())
        return 1;
    if (!file.open(QIODevice::ReadOnly)) {
        QFile::remove(path);
        return 1;
    }
    const QStringList items = inputItems(file.readAll());
    file.close();
    // The anchor library never writes NaN or infinity: such a number is
    // damage, and nothing of the file is taken over.
    for (const QString& item : items) {
        if (vbio::IsNonFiniteNumberItem(item)) {
            QFile::remove(path);
            msg::MsgBox(QStringLiteral("アンカーの計算結果の引き渡しファイルが壊れているため、読み込めませんでした。")
                            + QLatin1Char('\r') + QStringLiteral("ファイル名：") + path,
                        msg::vbOKOnly | msg::vbExclamation);
            return 1;
        }
    }
    AncMResValues& v = ancMResValues();
    take(items, 0, v.value1);
    take(items, 1, v.value2);
    take(items, 2, v.value3);
    take(items, 3, v.value4);
    take(items, 4, v.value5);
    take(items, 5, v.value6);
    take(items, 6, v.value7);
    take(items, 7, v.value8);
    QFile::remove(path);
    return 0;
}

uint8_t TakeOverAncMRes(ProjectData& p)
{
    if (ReadAncMResFile() == 1)
        return 1;
    const AncMResValues& v = ancMResValues();
    kovo::typHanInf& h = p.gHanInf;
    if (p.gDodomeAncInf.usrHor[0].bytHorUnit == 0)
        h.KH_l = v.value2;
    h.KH_alfa = v.value3;
    h.KH_Td = v.value4;
    h.PAtsusa = float(v.value5);
    h.KD_t2 = float(v.value5);
    h.Shiatsu[2] = float(v.value6);
    h.KD_u = float(v.value6);
    h.KD_D = v.value7;
    h.KD_Dr = v.value8;
    return 0;
}

} // namespace prj

} // namespace tervan
