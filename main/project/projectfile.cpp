#include "main/project/projectfile.h"

#include "main/project/ancinfio.h"
#include "main/project/condchoiceio.h"
#include "main/project/datacheckserz.h"
#include "main/project/fileversion.h"
#include "main/project/loadfixups.h"
#include "main/project/sectionserializers.h"
#include "main/project/serzfile.h"

#include "common/io/atomicfile.h"
#include "common/io/vmfileutil.h"
#include "common/vb/vberror.h"
#include "common/vb/vbdigits.h"
#include "platform/msg/messagebox.h"
#include "reaction/record/haninfio.h"
#include "reaction/section/sectiontypes.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace prj {

namespace {

const QString CR = QStringLiteral("\r");

// About the size of a project file with empty texts, so the buffer is
// allocated once.
constexpr qsizetype kExpectedFileBytes = 205000;

// The informational texts of block 2.
template <class F>
void saveInfoMembers(SaveInfoTexts& t, F&& f)
{
    f(t.SaveVersion);
    f(t.OSVersion);
    f(t.MemoryLoad);
    f(t.MemoryTotal);
    f(t.MemoryFree);
}

// Block 34: the five section-data objects in their fixed order.
void SerializeSectionData(ProjectData& p, SerzFile& file, float docVersion)
{
    SerzDataDanmenCommon().Serialize(section::need(p.gDanmenCommon), file, docVersion);
    SerzDataTekkinRange().Serialize(section::need(p.gTekkinRange), file, docVersion);
    SerzDataStirrupRange().Serialize(section::need(p.gStirrupRange), file, docVersion);
    SerzDataGenbaFrameList().Serialize(section::need(p.gGenbaFrameList), file, docVersion);
    SerzDataSeinouKeisuu().Serialize(section::need(p.gSeinouKeisuu), file, docVersion);
}

// Writes blocks 1 to 41. Nothing of p changes; the serializers take their
// objects by non-const reference because one description serves both ways.
void writeBlocks(vbio::BinaryWriter& w, ProjectData& p)
{
    SerzFile file(w);
    w.writeBytes(currentHeader());                                  // 1
    saveInfoMembers(p.gSaveInfo, [&w](const QString& s) { w.put(s); }); // 2
    w.put(p.gUnitSI);                                               // 3
    writeAncInf(w, p.gAncInf);                                      // 4
    writeAncInf(w, p.gDodomeAncInf);                                // 5
    p.Section.write(w);                                             // 6-17
    p.Auto.writeSpacingRanges(w);                                   // 18
    p.Auto.writePlacementValues(w);                                 // 19
    p.Auto.writeStructureRules(w);                                  // 20-25
    PutCondChoice(w, p.gCondChoice);                                // 26
    hanrec::PutHanInf(w, p.gHanInf);                                // 27
    p.Auto.writeTheta(w);                                           // 28
    for (std::size_t k = 0; k < p.gSortKeys.size(); ++k) {          // 29
        w.put(p.gSortKeys[k]);
        w.put(p.gSortOrders[k]);
    }
    p.Auto.writeBearingCheck(w);                                    // 30
    w.put(p.gSelectType);
    w.put(p.gSelectAncNumType);
    CDataCheckSerz().Serialize(section::need(p.gDataCheck), file, 0.0f); // 31
    p.Auto.writeAncTaiGeo(w);                                       // 32
    p.Auto.writeSSLDoshitu(w);                                      // 33
    SerializeSectionData(p, file, 0.0f);                            // 34
    p.Auto.writeDrillAndBars(w);                                    // 35
    w.put(p.gHanInf.IsAPLSheetDevo);                                // 36
    p.Auto.writeRSIAndAllowanceDir(w);
    p.gSuuryouJyouken.write(w);                                     // 37
    for (std::size_t c = 1; c < p.gQtySoilClass.size(); ++c)        // 38
        w.put(p.gQtySoilClass[c]);
    p.Auto.writeAngleLimit(w);                                      // 39
    hanrec::PutHan2Inf(w, p.gHan2Inf);                              // 40
    SerzDataUragome().Serialize(section::need(p.gUragome), file, 0.0f); // 41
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

// Reads blocks 2 to 41 of a 13.010 or 13.030 file into p (the header has
// been read), with the corrections the loader makes on the way.
void readBlocks(vbio::BinaryReader& r, ProjectData& p, const QByteArray& header)
{
    const float docVersion = GetFileVersion(header);
    SerzFile file(r);
    saveInfoMembers(p.gSaveInfo, [&r](QString& s) { r.get(s); });   // 2
    r.get(p.gUnitSI);                                               // 3
    readAncInf(r, p.gAncInf);                                       // 4
    readAncInf(r, p.gDodomeAncInf);                                 // 5
    p.Section.read(r);                                              // 6-17
    roundSectionPoints(p.Section.Lines);
    p.Auto.readSpacingRanges(r);                                    // 18
    p.Auto.readPlacementValues(r);                                  // 19
    p.Auto.readStructureRules(r);                                   // 20-25
    GetCondChoice(r, p.gCondChoice);                                // 26
    hanrec::GetHanInf(r, p.gHanInf);                                // 27
    if (p.gHanInf.KH_Honsuu != 0 && p.gHanInf.KH_Honsuu != 1)
        p.gHanInf.KH_Honsuu = 0;
    p.Auto.readTheta(r);                                            // 28
    for (std::size_t k = 0; k < p.gSortKeys.size(); ++k) {          // 29
        r.get(p.gSortKeys[k]);
        r.get(p.gSortOrders[k]);
    }
    p.Auto.readBearingCheck(r);                                     // 30
    r.get(p.gSelectType);
    r.get(p.gSelectAncNumType);
    CDataCheckSerz().Serialize(section::need(p.gDataCheck), file, 0.0f); // 31
    p.Auto.readAncTaiGeo(r);                                        // 32
    p.Auto.readSSLDoshitu(r);                                       // 33
    SerializeSectionData(p, file, 0.0f);                            // 34
    p.Auto.readDrillAndBars(r);                                     // 35
    if (p.gHanInf.KH_Td > 9999.9f)
        p.gHanInf.KH_Td = 9999.9f;
    r.get(p.gHanInf.IsAPLSheetDevo);                                // 36 (this copy stays)
    p.Auto.readRSIAndAllowanceDir(r);
    ResetRSIOptionIfUnused(p);
    p.gSuuryouJyouken.read(r, docVersion);                          // 37
    for (std::size_t c = 1; c < p.gQtySoilClass.size(); ++c)        // 38
        r.get(p.gQtySoilClass[c]);
    p.Auto.readAngleLimit(r);                                       // 39
    hanrec::GetHan2Inf(r, p.gHan2Inf);                              // 40
    SerzDataUragome().Serialize(section::need(p.gUragome), file, docVersion); // 41
    if (header == headerOf(QStringLiteral("13.010"))) {
        // The unit-price files of 13.010 were ".t130"; their converted
        // copies carry ".t131".
        QString& name = p.gCondChoice.strFileNameT;
        name = VmFileUtil::instance().ExtractExt(name) + QStringLiteral(".t131");
    }
}

bool isReadableVersion(const QByteArray& header)
{
    return header == currentHeader() || header == headerOf(QStringLiteral("13.010"));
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

} // namespace

ProjectFileFlags& projectFileFlags()
{
    static ProjectFileFlags flags;
    return flags;
}

QByteArray ProjectFileBytes(const ProjectData& p)
{
    vbio::BinaryWriter w(kExpectedFileBytes);
    writeBlocks(w, const_cast<ProjectData&>(p));
    return w.take();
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

    QByteArray bytes;
    try {
        bytes = ProjectFileBytes(p);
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

    ProjectFileFlags flags;
    if (!info.isWritable()) {
        warn(QStringLiteral("このファイルは読み取り専用ファイルです") + CR
             + QStringLiteral("保存する場合は別のファイル名で行ってください"));
        flags.IsReadOnlyFile = true;
    }

    // The header is checked before the rest is read, so a large file of
    // another kind is never read whole.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("ファイルを読み込めませんでした。") + CR + QStringLiteral("ファイル名：") + path + CR
             + file.errorString());
        return kFalse;
    }
    const QByteArray header = file.read(kHeaderLength);
    if (!IsAcceptedHeader(header)) {
        warn(QStringLiteral("TERVAN のデータではありません。ファイル形式が違います。") + indentedPath(path));
        return kFalse;
    }
    if (!isReadableVersion(header)) {
        warn(QStringLiteral("このバージョンのデータファイルはまだ読み込めません。") + CR
             + QStringLiteral("データのバージョン：") + findHeader(header)->name + indentedPath(path));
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
    try {
        readBlocks(reader, scratch, header);
    } catch (const std::exception&) {
        warn(QStringLiteral("データファイルが壊れているか途中で切れているため、読み込めませんでした。")
             + indentedPath(path));
        return kFalse;
    }

    if (scratch.gUnitSI == 0) {
        const int answer = msg::MsgBox(
            QStringLiteral("ファイル名 ： ") + info.fileName() + CR
                + QStringLiteral("これは重力単位で保存されたファイルです。") + CR
                + QStringLiteral("「TERVAN Ver3」は SI単位のみですので重力単位のファイルは読み込めません。") + CR
                + QStringLiteral("SI単位に変換しますか？") + CR + CR + CR
                + QStringLiteral("※ 重力単位のファイルを読み込む場合は「TERVAN Ver2」で読み込んで下さい。"),
            msg::vbYesNo | msg::vbInformation);
        if (answer == msg::vbYes)
            warn(QStringLiteral("重力単位のデータをSI単位に変換する機能にはまだ対応していないため、読み込めませんでした。")
                 + indentedPath(path));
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
    ApplyLoadFixUps(p, header);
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
