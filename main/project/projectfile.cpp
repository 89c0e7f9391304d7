#include "main/project/projectfile.h"

#include "main/project/ancinfio.h"
#include "main/project/condchoiceio.h"
#include "main/project/datacheckserz.h"
#include "main/project/fileversion.h"
#include "main/project/ancconvert.h"
#include "main/project/loadfixups.h"
#include "main/project/loadranges.h"
#include "main/project/oldfixups.h"
#include "main/project/siconvert.h"
#include "main/project/oldfileloader.h"
#include "main/project/savecheck.h"
#include "main/project/sectionserializers.h"
#include "main/project/serzfile.h"

#include "common/io/atomicfile.h"
#include "common/io/vmfileutil.h"
#include "common/text/cp932.h"
#include "common/text/cp932check.h"
#include "common/vb/vberror.h"
#include "common/vb/vbdigits.h"
#include "cost/entry/clsfrmset.h"
#include "platform/msg/messagebox.h"
#include "reaction/section/sectiontypes.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

#include <array>

namespace tervan {

namespace prj {

namespace {

const QString CR = QStringLiteral("\r");

// About the size of a project file with empty texts, so the buffer is
// allocated once.
constexpr qsizetype kExpectedFileBytes = 205000;

// Blocks 2 to 41 in file order, written or read through the one description
// (the header, block 1, is handled apart). The serializers take the objects
// by non-const reference because one description serves both ways; writing
// changes nothing.
void serializeBlocks(ProjectData& p, SerzFile& file)
{
    const float docVersion = file.version();
    auto& a = p.Auto;
    file("gSaveInfo", p.gSaveInfo);                                       // 2
    file("gUnitSI", p.gUnitSI);                                           // 3
    serializeAncInf(p.gAncInf, file);                                     // 4
    serializeAncInf(p.gDodomeAncInf, file);                               // 5
    file("Section", p.Section);                                           // 6-17
    autodesign::spacingRanges(a, file);                                   // 18
    autodesign::placementValues(a, file);                                 // 19
    autodesign::structureRules(a, file);                                  // 20-25
    file("gCondChoice", p.gCondChoice);                                   // 26
    file("gHanInf", p.gHanInf);                                           // 27
    file("AutoTheta", a.AutoTheta);                                       // 28
    for (std::size_t k = 0; k < p.gSortKeys.size(); ++k) {                // 29
        file("gSortKeys", p.gSortKeys[k]);
        file("gSortOrders", p.gSortOrders[k]);
    }
    file("AutoShiatuONOFF", a.AutoShiatuONOFF);                           // 30
    file("gSelectType", p.gSelectType);
    file("gSelectAncNumType", p.gSelectAncNumType);
    CDataCheckSerz().Serialize(vb::need(p.gDataCheck), file, docVersion); // 31
    autodesign::ancTaiGeo(a, file);                                       // 32
    file("AutoSSLDoshitu", a.AutoSSLDoshitu);                             // 33
    SerzDataDanmenCommon().Serialize(vb::need(p.gDanmenCommon), file, docVersion); // 34
    SerzDataTekkinRange().Serialize(vb::need(p.gTekkinRange), file, docVersion);
    SerzDataStirrupRange().Serialize(vb::need(p.gStirrupRange), file, docVersion);
    SerzDataGenbaFrameList().Serialize(vb::need(p.gGenbaFrameList), file, docVersion);
    SerzDataSeinouKeisuu().Serialize(vb::need(p.gSeinouKeisuu), file, docVersion);
    autodesign::drillAndBars(a, file);                                    // 35
    file("IsAPLSheetDevo", p.gHanInf.IsAPLSheetDevo);                     // 36 (read over the copy of 27)
    autodesign::rsiAndAllowanceDir(a, file);
    file("gSuuryouJyouken", p.gSuuryouJyouken);                           // 37
    for (std::size_t c = 1; c < p.gQtySoilClass.size(); ++c)              // 38
        file("gQtySoilClass", p.gQtySoilClass[c]);
    autodesign::angleLimit(a, file);                                      // 39
    file("gHan2Inf", p.gHan2Inf);                                         // 40
    SerzDataUragome().Serialize(vb::need(p.gUragome), file, docVersion); // 41
}

// Point coordinates are kept to the millimetre: every X and Y read is
// rounded to three decimals as "0.000" prints it (the value at 15 significant
// digits, halves away from zero) and read back.
double roundToMillimetre(double v)
{
    return vb::RoundByDigits(v, 3);
}

void roundSectionPoints(section::SectionLines& lines)
{
    for (section::typZAHYOU& pt : lines.Zahyou.items) {
        pt.X = roundToMillimetre(pt.X);
        pt.Y = roundToMillimetre(pt.Y);
    }
}

// The corrections the loader makes to what a file of any version holds.
void correctLoadedBlocks(ProjectData& p, const QByteArray& header)
{
    roundSectionPoints(p.Section.Lines);
    if (p.gHanInf.KH_Honsuu != 0 && p.gHanInf.KH_Honsuu != 1)
        p.gHanInf.KH_Honsuu = 0;
    if (p.gHanInf.KH_Td > 9999.9f)
        p.gHanInf.KH_Td = 9999.9f;
    ResetRSIOptionIfUnused(p);
    if (IsVer13OrLater(header) && header != currentHeader()) {
        // The unit-price files of 13.001 to 13.010 were ".t130"; their
        // converted copies carry ".t131".
        QString& name = p.gCondChoice.strFileNameT;
        name = VmFileUtil::instance().ExtractExt(name) + QStringLiteral(".t131");
    }
}

// Reads blocks 2 to 41 into p (the header has been read), in the form of the
// file's version, and makes the loader's corrections.
void readBlocks(vbio::BinaryReader& r, ProjectData& p, const QByteArray& header)
{
    if (header == currentHeader() || header == headerOf(QStringLiteral("13.010"))) {
        SerzFile file(r, GetFileVersion(header));
        serializeBlocks(p, file);
    } else {
        const ProjectHost* host = projectHost();
        qost::clsFrmSet frmSet = host && host->CostLibrary() ? *host->CostLibrary() : qost::clsFrmSet();
        readOldBlocks(r, p, header, frmSet);
    }
    correctLoadedBlocks(p, header);
}

int warn(const QString& text)
{
    return msg::MsgBox(text, msg::vbOKOnly | msg::vbExclamation);
}

QString indentedPath(const QString& path)
{
    return CR + CR + QStringLiteral("     ") + path;
}

// Shows why a save failed, in the forms the File menu has always used.
void reportSaveFailure(const QString& path, qsizetype bytes, const QString& systemText)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir() || (target.exists() && !target.isWritable()) || (folder.isDir() && !folder.isWritable())) {
        warn(QStringLiteral("指定したファイル(またはフォルダ)は読み取り専用です") + CR
             + QStringLiteral("別のファイル(またはフォルダ)名を指定してください"));
        return;
    }
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() < bytes) {
        warn(QStringLiteral("ディスクの空き容量が不足しています。") + CR
             + QStringLiteral("別のディスクへ保存してください"));
        return;
    }
    warn(QStringLiteral("データファイルを保存できませんでした。") + CR + systemText + indentedPath(path));
}

// Where a text read with bytes that are not Shift-JIS (CP932) lies, as its
// window names it: a site text, a slope range's memo, an anchor type's name
// or note; any other text of the file is named by what it reads as.
QString undecodableTextItem(const ProjectData& p, const QString& text)
{
    const std::pair<const char*, const QString*> site[] = {
        {"地区名", &p.gAncInf.strDistName}, {"測線名", &p.gAncInf.strLineName}, {"備考", &p.gAncInf.strNote}};
    for (const auto& [name, held] : site)
        if (*held == text)
            return QString::fromUtf8(name);
    const section::SlopeRanges& ranges = p.Section.Ranges;
    for (int n = 0; n < section::SlopeRanges::UsedRanges; ++n)
        if (ranges.NoriMemo[size_t(n)] == text)
            return QStringLiteral("配置のり面指定 メモ（範囲%1）").arg(n + 1);
    if (p.gSuuryouJyouken.AnctyouList) {
        const quantity::CDataAncTyouList& list = *p.gSuuryouJyouken.AnctyouList;
        for (int16_t row = 1; row <= list.count(); ++row) {
            if (list.item(row)->AncName == text)
                return QStringLiteral("数量計算の条件 アンカータイプ アンカータイプ呼び名（%1 行目）").arg(row);
            if (list.item(row)->Bikou == text)
                return QStringLiteral("数量計算の条件 アンカータイプ 備考（%1 行目）").arg(row);
        }
    }
    return QStringLiteral("文字列「%1」").arg(text);
}

} // namespace

void ReadProjectFileBlocks(vbio::BinaryReader& r, ProjectData& p, const QByteArray& header)
{
    readBlocks(r, p, header);
}

ProjectFileFlags& projectFileFlags()
{
    static ProjectFileFlags flags;
    return flags;
}

namespace {

QByteArray projectBytes(const ProjectData& p, QStringList* lossyTexts)
{
    const cp932::LossyTexts lossy;
    vbio::BinaryWriter w(kExpectedFileBytes);
    w.writeBytes(currentHeader());
    SerzFile file(w);
    serializeBlocks(const_cast<ProjectData&>(p), file);
    if (lossyTexts)
        *lossyTexts = lossy.texts();
    return w.take();
}

// The site texts of the main window, by the names the window gives them.
struct SiteText {
    const char* field;
    const QString& text;
};

std::array<SiteText, 3> siteTexts(const ProjectData& p)
{
    return {{{"地区名", p.gAncInf.strDistName}, {"測線名", p.gAncInf.strLineName}, {"備考", p.gAncInf.strNote}}};
}

// A site text longer than the file can hold is named before anything else
// is tried. False when the save must stop (the message has been shown).
bool siteTextsFit(const ProjectData& p)
{
    for (const SiteText& s : siteTexts(p)) {
        if (cp932::byteLength(s.text) <= 32767)
            continue;
        warn(QStringLiteral("「%1」が長すぎるため、データファイルを保存できませんでした。").arg(QString::fromUtf8(s.field)) + CR
             + QStringLiteral("（全角で 16383 文字、半角で 32767 文字まで保存できます）"));
        return false;
    }
    return true;
}

// The project file keeps its texts in Shift-JIS (CP932): a character without
// a form there would come back as "?". The user is told which texts, by field
// name where the text is one of the site texts, and decides. False when the
// save must stop.
bool acceptLossyTexts(const ProjectData& p, const QStringList& lossy)
{
    if (lossy.isEmpty())
        return true;
    QStringList lines;
    for (const QString& text : lossy) {
        QString line = text;
        for (const SiteText& s : siteTexts(p))
            if (s.text == text) {
                line = QString::fromUtf8(s.field) + QStringLiteral("：") + text;
                break;
            }
        line += QStringLiteral("　（") + cp932::unencodable(text) + QStringLiteral("）");
        if (!lines.contains(line))
            lines << line;
    }
    return msg::MsgBox(QStringLiteral("次の文字はデータファイルの文字コード（Shift-JIS）で表せないため、「?」に置き換えて保存されます。")
                           + CR + CR + lines.join(CR) + CR + CR + QStringLiteral("このまま保存しますか？"),
                       msg::vbYesNo | msg::vbExclamation | msg::vbDefaultButton2)
           == msg::vbYes;
}

} // namespace

QByteArray ProjectFileBytes(const ProjectData& p)
{
    return projectBytes(p, nullptr);
}

uint8_t SaveAncFile(const QString& path, ProjectData& p)
{
    p.gSaveInfo = CurrentSaveInfoTexts();
    if (ProjectHost* host = projectHost())
        host->ResetAutoSaveMinutes();
    ResetRSIOptionIfUnused(p);

    // A folder, or a file that may not be written, is refused before anything
    // is written: replacing it through a renamed copy would defeat its
    // protection.
    if (path.isEmpty()) {
        warn(QStringLiteral("ファイルを指定してください"));
        return 1;
    }
    const QFileInfo target(path);
    if (target.isDir() || (target.exists() && !target.isWritable())) {
        reportSaveFailure(path, 0, QString());
        return 1;
    }

    if (!siteTextsFit(p))
        return 1;
    QByteArray bytes;
    QStringList lossy;
    try {
        bytes = projectBytes(p, &lossy);
    } catch (const vb::VbError& e) {
        // Overflow: a text longer than its 16-bit count can say, or a list
        // longer than its 16-bit count.
        const QString why = e.number() == int32_t(vb::ErrNo::Overflow)
                                ? QStringLiteral("文字数または項目数が多すぎるデータがあります。") + CR
                                : QString();
        warn(QStringLiteral("データファイルを保存できませんでした。") + CR + why
             + QStringLiteral("(%1: %2)").arg(e.number()).arg(e.description()));
        return 1;
    }

    // What the loader would refuse is not written: the file on disk stays
    // as it was and the user is told which value to mend.
    if (const std::optional<QString> refusal = SaveRefusal(bytes, p)) {
        warn(*refusal + indentedPath(path));
        return 1;
    }

    if (!acceptLossyTexts(p, lossy))
        return 1;

    QString systemText;
    if (!vbio::writeFileAtomically(path, bytes, &systemText)) {
        reportSaveFailure(path, bytes.size(), systemText);
        return 1;
    }
    if (ProjectHost* host = projectHost())
        host->AddRecentFile(path);
    return 0;
}

int16_t Load_AncFile(const QString& path, ProjectData& p)
{
    constexpr int16_t kFalse = 0;
    constexpr int16_t kTrue = -1;

    if (path.isEmpty()) {
        warn(QStringLiteral("ファイルを指定してください"));
        return kFalse;
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        warn(QStringLiteral("フォルダが見つかりませんでした") + CR + QStringLiteral("ファイル名：") + path);
        return kFalse;
    }

    // A file that cannot be read at all is reported as such, without first
    // being called read-only.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("ファイルを読み込めませんでした。") + CR + QStringLiteral("ファイル名：") + path + CR
             + file.errorString());
        return kFalse;
    }

    ProjectFileFlags flags;
    if (!info.isWritable()) {
        warn(QStringLiteral("このファイルは読み取り専用ファイルです") + CR
             + QStringLiteral("保存する場合は別のファイル名で行ってください"));
        flags.IsReadOnlyFile = true;
    }

    // The header is checked before the rest is read, so a large file of
    // another kind is never read whole.
    const QByteArray header = file.read(kHeaderLength);
    if (!IsAcceptedHeader(header)) {
        warn(QStringLiteral("TERVAN のデータではありません。ファイル形式が違います。") + indentedPath(path));
        return kFalse;
    }
    const QByteArray body = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        warn(QStringLiteral("ファイルを読み込めませんでした。") + CR + QStringLiteral("ファイル名：") + path + CR
             + file.errorString());
        return kFalse;
    }
    file.close();

    ProjectData scratch = p.clone();
    InitCheckSuuryouData(scratch);
    flags.IsOldVersionFile = header != currentHeader();

    vbio::BinaryReader reader(body);
    const cp932::UndecodableTexts undecodable;
    try {
        readBlocks(reader, scratch, header);
    } catch (const std::exception&) {
        warn(QStringLiteral("データファイルが壊れているか途中で切れているため、読み込めませんでした。")
             + indentedPath(path));
        return kFalse;
    }
    // A text with bytes that are not Shift-JIS would show as a row of "�"
    // and be saved so: the file is refused, naming the text.
    if (!undecodable.texts().isEmpty()) {
        warn(QStringLiteral("データファイルの「%1」に Shift-JIS の文字として読めないデータがあるため、読み込めませんでした。")
                 .arg(undecodableTextItem(scratch, undecodable.texts().front()))
             + indentedPath(path));
        return kFalse;
    }
    // A number no window could have taken is refused as a NaN is, but named.
    // Decimals are held in files of this version only: the windows of older
    // versions may have kept more.
    if (const std::optional<ValueOutOfRange> bad = FindValueOutOfRange(scratch, header == currentHeader())) {
        warn(ValueOutOfRangeText(*bad) + indentedPath(path));
        return kFalse;
    }

    // The notice of an older file, once it was read whole.
    ShowVersionNotice(header);

    const bool convert = scratch.gUnitSI == 0;
    if (convert) {
        const int answer = msg::MsgBox(
            QStringLiteral("ファイル名 ： ") + info.fileName() + CR
                + QStringLiteral("これは重力単位で保存されたファイルです。") + CR
                + QStringLiteral("「TERVAN Ver3」は SI単位のみですので重力単位のファイルは読み込めません。") + CR
                + QStringLiteral("SI単位に変換しますか？") + CR + CR + CR
                + QStringLiteral("※ 重力単位のファイルを読み込む場合は「TERVAN Ver2」で読み込んで下さい。"),
            msg::vbYesNo | msg::vbInformation);
        // Declined: nothing of the file is taken.
        if (answer != msg::vbYes)
            return kFalse;
    }

    scratch.gPintUnit = scratch.gUnitSI;
    p = std::move(scratch);
    projectFileFlags() = flags;

    if (ProjectHost* host = projectHost()) {
        host->SetCondChoice(p.gCondChoice);
        host->SetUnit(p.gUnitSI);
        host->AddRecentFile(path);
    }
    if (convert)
        ShowSIConversion(p);
    QString removed;
    ApplyOldFileFixUps(p, header, removed, OldFileFixUpHooks{&ReorderTendons});
    return kTrue;
}

bool UpdateSaveMenu(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    if (path.right(3).toLower() == QLatin1String("qn2"))
        return false;
    return !projectFileFlags().IsReadOnlyFile;
}

} // namespace prj

} // namespace tervan
