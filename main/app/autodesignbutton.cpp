// The main window's "自動計算": the checks in front of the automatic design,
// then the slope-section window, modeless over the disabled main window.

#include "main/forms/frmpreview.h"
#include "main/report/printstate.h"
#include "main/app/appstate.h"
#include "main/app/autodesignsession.h"
#include "main/app/calcchecks.h"
#include "main/app/filecommands.h"
#include "main/app/frmmainmenu.h"
#include "main/app/quantityhost.h"
#include "main/app/settingsfiles.h"
#include "main/app/startup.h"
#include "main/app/wordoutinputs.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmhanrept.h"
#include "main/forms/frmkekkaout.h"
#include "main/forms/dlgsuuryoudoshitsu.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/forms/wordoutrun.h"
#include "main/quantity/suuryouhandover.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/frame/inputcheck.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>

namespace tervan::app {

namespace {

bool entered(float v) { return v != 0 && v != vb::UnsetSingle; }

QString degrees(float v, const char* pattern) { return vb::Format(v, QLatin1String(pattern)) + QStringLiteral("°"); }

// The horizontal spacing a, the stages m, the inclination α and the slip
// angle θ that the anchor settings held when the section window opened
// (before) and that the shown pattern puts in their place (after): one line
// for each value the user had entered that the pattern changes.
QStringList replacedAnchorInputs(const lumo::typANCINF& before, const lumo::typANCINF& after)
{
    QStringList lines;
    const QString arrow = QStringLiteral(" → ");
    const QString a0 = vb::Format(before.sngGHInterval, QStringLiteral("0.00"));
    const QString a1 = vb::Format(after.sngGHInterval, QStringLiteral("0.00"));
    if (entered(before.sngGHInterval) && a0 != a1)
        lines << QStringLiteral("水平間隔 a：") + a0 + QStringLiteral(" m") + arrow + a1 + QStringLiteral(" m");
    if (before.intGPlateNum != 0 && before.intGPlateNum != after.intGPlateNum)
        lines << QStringLiteral("段数 m：") + QString::number(before.intGPlateNum) + QStringLiteral(" 段") + arrow
                     + QString::number(after.intGPlateNum) + QStringLiteral(" 段");
    if (before.sngGIncLow != vb::UnsetSingle) {
        const QString low = degrees(before.sngGIncLow, "0.0");
        const QString upp = before.sngGIncUpp == vb::UnsetSingle ? low : degrees(before.sngGIncUpp, "0.0");
        const QString was = low == upp ? low : low + QStringLiteral("～") + upp;
        const QString now = degrees(after.sngGIncLow, "0.0");
        if (was != now)
            lines << QStringLiteral("アンカー傾角 α：") + was + arrow + now;
    }
    if (before.sngGrade != vb::UnsetSingle) {
        const QString was = degrees(before.sngGrade, "0.00");
        const QString now = degrees(after.sngGrade, "0.00");
        if (was != now)
            lines << QStringLiteral("すべり面の傾斜角 θ：") + was + arrow + now;
    }
    return lines;
}

// The design anchor force of the pattern shown on the section (kN per
// anchor); 0 when the shown row has none.
float shownPatternForce(const prj::ProjectData& p)
{
    const autodesign::AutoResultStore& store = p.AutoResults;
    const auto shown = std::size_t(std::max<int16_t>(store.AutoKekkaIndex, 0));
    return shown < store.AutoKekka.size() ? store.AutoKekka[shown].AncRyoku : 0.0f;
}

// The reaction design's force before and after it follows the pattern: one
// line when a force entered there changes.
QString replacedReactionForce(const kovo::typHanInf& han, float force)
{
    if (force <= 0 || han.SekkeiAnchor == 0)
        return {};
    const QString was = vb::Format(han.SekkeiAnchor, QStringLiteral("0.0"));
    const QString now = vb::Format(force, QStringLiteral("0.0"));
    if (was == now)
        return {};
    return QStringLiteral("設計アンカー力 Td：") + was + QStringLiteral(" kN/本 → ") + now + QStringLiteral(" kN/本");
}

// Asked before the section window keeps the shown pattern in the anchor
// record on its way out, only when that overwrites values the user entered
// (a, m, α, θ, which either the anchor settings or the anchor work
// calculation takes, and the reaction design's force, which follows the
// pattern): true to go on, false when the user keeps the entered values
// (キャンセル).
bool confirmReplacedAnchorInputs(const lumo::typANCINF& before, const lumo::typANCINF& after,
                                 const kovo::typHanInf& han, float force)
{
    const QStringList lines = replacedAnchorInputs(before, after);
    const QString forceLine = replacedReactionForce(han, force);
    if (lines.isEmpty() && forceLine.isEmpty())
        return true;
    QStringList parts;
    if (!lines.isEmpty())
        parts << QStringLiteral("アンカー設定またはアンカー工計算で入力した次の値は、自動計算で選択した配置条件の値に置き換わります。\r\r")
                     + lines.join(QLatin1Char('\r'));
    if (!forceLine.isEmpty())
        parts << QStringLiteral("反力体設定の設計アンカー力は、選択した配置条件の値に置き換わります。\r\r") + forceLine;
    return msg::MsgBox(parts.join(QStringLiteral("\r\r")) + QStringLiteral("\r\r置き換えてよろしいですか？"),
                       msg::vbOKCancel | msg::vbInformation, QLatin1String(ProgramTitle))
           == msg::vbOK;
}

// The reaction design takes the design anchor force of the pattern the
// anchor settings keep, so that the project holds one design force for one
// anchor design. The section window puts the reaction record back from its
// copy when it closes: the copy takes the force too.
void takePatternForce(section::SectionRecordGuard& guard, kovo::typHanInf& han, float force)
{
    if (force <= 0)
        return;
    for (kovo::typHanInf* r : {&han, &guard.HanInfBackup}) {
        r->SekkeiAnchor = force;
        kovo::mSubHanryoku::UpdateHoseiAnchor(*r);
    }
}

} // namespace

void frmMainMenu::cmdAnchor_Click(int index)
{
    if (index == 2) {
        AnchorWorkCalc();
        return;
    }
    if (index == 3) {
        ReactionCalc();
        return;
    }
    if (index != 0)
        return;
    // Every pattern is calculated with the catalogue's tendons.
    if (ReportCatalogueFault())
        return;
    prj::ProjectData& p = prj::project();
    AppState& app = appState();
    if (sharedCalcChecks(0, p, app) == CalcCheck::OpenCostSettings) {
        cmdCommon_Click(2);
        return;
    }
    if (app.gAnchor->CheckAncData(p.gAncInf) != 0)
        return;
    if (const int16_t code = CheckHanInput(p)) {
        ShowHanInputError(code, app.gHanryoku ? app.gHanryoku->PGetNameWakuzai(p.gHanInf.Type_Han, p.gHanInf.FukitukeZai)
                                              : QString());
        return;
    }
    // The inputs the sizing of the project's kind reads besides those above
    // (the GRASP plate's steel values, a product's sub-type), named as the
    // calculation windows name them.
    if (kovo::mSubHanryoku::CheckAutoInput(p.gHanInf, 1))
        return;
    // The plates' bearing-stress check follows the automatic design's switch.
    p.gHanInf.bolShiatuCalcONOFF = p.Auto.AutoShiatuONOFF;
    const bool anchorChanged = app.gAnchor->ReMainfrm_Flag();
    app.gAnchor->SetfrmAnchorClose(0);
    p.gAncInf.bytExtType = 0;
    p.AutoResults.KekkaPriceFlag = 0;
    OpenSectionWindow(anchorChanged);
}

void frmMainMenu::OpenSectionWindow(bool anchorChanged)
{
    prj::ProjectData& p = prj::project();
    AppState& app = appState();
    const bool fresh = !section::reshowOnly(p.AutoFormOpened, anchorChanged, app.AutoDataChanged);
    if (fresh && app.gAnchor->psubChkAnc(p.gAncInf) == 1)
        return;
    if (!section_) {
        SectionWindowHost host;
        host.ShowConditions = [this] { return ShowConditionsForm(); };
        host.SaveAs = [this] {
            const bool saved = FileSaveAs();
            refreshRecentFiles();
            refreshSaveMenu();
            // What was saved is what the window's close compares with.
            if (saved)
                sectionEntry_.emplace(SectionEntry{prj::project().clone(), prj::project().gDataModified});
        };
        host.Closed = [this](int returnTo) {
            // The project counts as changed when the window changed what the
            // project file keeps (lines, ranges, conditions, an adopted
            // pattern), not for having been opened.
            if (sectionEntry_) {
                prj::ProjectData& now = prj::project();
                now.gDataModified = sectionEntry_->modified || !now.sameContent(sectionEntry_->content);
                sectionEntry_.reset();
            }
            // The main window comes back; a return button goes on to its settings.
            centralWidget()->setEnabled(true);
            menuBar()->setEnabled(true);
            appState().AutoDataChanged = false;
            activateWindow();
            if (returnTo >= 1 && returnTo <= 3)
                runCommand([this, returnTo] { cmdCommon_Click(returnTo - 1); });
        };
        host.WriteColors = [](const std::array<int32_t, 11>& colors) {
            const bool written = WriteAncColorIni(colors);
            if (!written)
                ReportUnwrittenSettings({AncColorIniPath()});
            return written;
        };
        host.FileName = [] { return QFileInfo(appState().gProjectPath).fileName(); };
        host.ShowGenbaInfo = [this] { ShowGenbaInfo(); };
        host.WindowSize = [] {
            const WindowSizes& s = appState().Sizes;
            return std::array<int32_t, 3>{s.gSectionWindowState, s.gSectionWindowHeight, s.gSectionWindowWidth};
        };
        host.StoreWindowSize = [](const std::array<int32_t, 3>& size) {
            WindowSizes& s = appState().Sizes;
            s.gSectionWindowState = size[0];
            s.gSectionWindowHeight = size[1];
            s.gSectionWindowWidth = size[2];
        };
        host.ExecAutoCalc = [this] {
            autoSession_ = std::make_shared<AutoDesignSession>(prj::project(), appState(), *section_);
            autoSession_->engine().ExecAutoCalc();
        };
        host.ShowPattern = [this](int& index, float& kankaku, int16_t& dansuu, float& keikaku) {
            // A row kept from a run of an earlier window is shown by an engine
            // made for this one.
            if (!autoSession_)
                autoSession_ = std::make_shared<AutoDesignSession>(prj::project(), appState(), *section_);
            autoSession_->engine().ShowPattern(index, kankaku, dansuu, keikaku);
        };
        host.ShowResultList = [this] {
            KekkaHost list;
            list.IndexSet = [this](int& k) { section_->Index_Set(k); };
            list.SettiHanni = [this]() -> autodesign::SettiHanniArray* {
                return autoSession_ ? &autoSession_->hanryoku().SettiHanni() : nullptr;
            };
            list.KekkaFormHeight = &appState().Sizes.gResultWindowHeight;
            list.AnchorReport = [this](int k, int j) {
                if (!autoSession_)
                    return;
                prj::ProjectData& p = prj::project();
                const int16_t tendons = std::max<int16_t>(p.gAncInf.intTendonNum, 1);
                const auto& lengths = autoSession_->engine().Layout.AncJiyuutyou;
                // The list ends at its first 0; the slots after the laid-out
                // rows hold 0.
                std::vector<double> jiyuutyou(lengths.begin(), lengths.end());
                jiyuutyou.push_back(0.0);
                appState().gAnchor->DataSet_hanRept(p.gAncInf, static_cast<int16_t>(k % tendons + 1), jiyuutyou, 1,
                                                    static_cast<int16_t>(j));
            };
            list.DocumentInputs = [](tervan::report::WordOutInputs& in) { FillDocumentInputs(in); };
            list.CancelDocument = [] { CancelWordOut(); };
            list.LeaveForAnchorSettings = [this] {
                // The section window keeps the adopted pattern and leaves
                // through its own "アンカー" return button.
                if (!section_)
                    return;
                // キャンセル: the section window stays with the pattern shown
                // and puts the entered values back when it closes.
                prj::ProjectData& p = prj::project();
                section::SectionRecordGuard& guard = section_->guard();
                const float force = shownPatternForce(p);
                if (!confirmReplacedAnchorInputs(guard.AncInfBackup, p.gAncInf, guard.HanInfBackup, force))
                    return;
                guard.KeepAncInf = -1;
                takePatternForce(guard, p.gHanInf, force);
                if (auto* toAnchor = section_->findChild<QPushButton*>(QStringLiteral("Command23")))
                    toAnchor->click();
            };
            list.ShowHanRept = [this](int k, int32_t ijikanriTotal) {
                if (!autoSession_)
                    return;
                autodesign::HanryokuAuto& han = autoSession_->hanryoku();
                HanReptData data;
                data.settiHanni = &han.SettiHanni();
                data.ancJoyList = &han.AncJoyList();
                data.kekkaIndex = autoSession_->engine().KekkaIndex;
                data.noriAngle = autoSession_->engine().Layout.NoriAngle;
                data.toritukeAngle = autoSession_->engine().Layout.ToritukeAngle;
                data.ijikanriTotal = ijikanriTotal;
                HanReptHost range;
                range.hanryoku = appState().gHanryoku.get();
                range.printSheet = [this](const autodesign::SettiSheetData& sheet, int16_t listType, bool preview) {
                    preview::printState().SettiHanniPrint = sheet;
                    if (preview)
                        frmPreview::ShowForm(0, preview::KindSettiHanni, listType, 0, section_);
                    else
                        frmPreview::NotShowForm(preview::KindSettiHanni, listType, 0, section_);
                };
                range.pagino = &appState().gPagino;
                // The library recomputes the range's structure with the
                // chosen bars and shows its result window.
                range.reportRange = [](kovo::typHanInf& han, const QString& bar, kovo::DataContener& c,
                                       pagino::PaginoData* drawing) {
                    if (auto* hanryoku = appState().gHanryoku.get()) {
                        prj::ShareSiteTexts(prj::project());
                        hanryoku->ExecCalcFromAuto(han, bar, c, drawing);
                    }
                };
                range.keepHanInf = [this] {
                    if (section_)
                        section_->guard().KeepHanInf = -1;
                };
                // The detailed calculation: the result list and the section
                // window close, then the reaction-structure settings open
                // as the main window's "反力体設定" opens them.
                range.leaveToReactionSettings = [this] {
                    if (section_) {
                        if (auto* list = section_->findChild<frmKekka*>())
                            list->close();
                        section_->close();
                    }
                    runCommand([this] { cmdCommon_Click(1); });
                };
                range.writeDocument = [](const autodesign::SettiSheetData& sheet, int16_t listType,
                                         const int16_t& wordOutErr) {
                    // The range window's cancel sets its own state; it is
                    // handed to the output at every template.
                    tervan::report::WordOutInputs in;
                    FillDocumentInputs(in);
                    in.sheet = &sheet;
                    scrivo::WordPrintOut& out = tervan::report::WordOutObject();
                    out.setYieldHook([&wordOutErr, &out] {
                        QCoreApplication::processEvents();
                        if (wordOutErr == 2)
                            out.setWordOutErr(scrivo::OutCancel);
                    });
                    struct Unhook {
                        scrivo::WordPrintOut& o;
                        ~Unhook() { o.setYieldHook({}); }
                    } unhook{out};
                    tervan::report::OutputSettiHanni(listType, in);
                    return tervan::report::wordOutState().WordOutCancelled;
                };
                ShowHanRept(section_, prj::project(), k, data, std::move(range));
            };
            list.AncSuuryouList = [this](int k) {
                quantity::SuuryouHandoverHost to;
                to.chooseSoilClasses = [](qost::AncRows& rows, int16_t stages, quantity::SoilClassTable& soils) {
                    return DlgSuuryouDoshitsu::ShowForm(rows, stages, soils);
                };
                to.leaveToQuantity = [this](const quantity::CDataSuuryouJyouken& proposed) {
                    // The section window keeps the shown pattern; the list
                    // and the section window close once the modal chain has
                    // unwound, then the quantity conditions window opens.
                    // Closed there without OK or a built sheet, the anchor
                    // record goes back as it was entered: the command then
                    // changes nothing.
                    if (!section_)
                        return false;
                    prj::ProjectData& p = prj::project();
                    section::SectionRecordGuard& guard = section_->guard();
                    const lumo::typANCINF asEntered = guard.AncInfBackup;
                    const kovo::typHanInf hanAsEntered = guard.HanInfBackup;
                    const float force = shownPatternForce(p);
                    if (!confirmReplacedAnchorInputs(asEntered, p.gAncInf, hanAsEntered, force))
                        return false;
                    guard.KeepAncInf = -1;
                    takePatternForce(guard, p.gHanInf, force);
                    if (auto* list = section_->findChild<frmKekka*>())
                        list->close();
                    QMetaObject::invokeMethod(
                        this,
                        [this, proposed, asEntered, hanAsEntered] {
                            if (section_)
                                section_->close();
                            runCommand([this, &proposed, &asEntered, &hanAsEntered] {
                                prj::ProjectData& p = prj::project();
                                if (frmSuuryouJyouken::ShowForm(p.gSuuryouJyouken, proposed, this))
                                    return;
                                p.gAncInf = asEntered;
                                p.gHanInf = hanAsEntered;
                                // The hidden section window restores these
                                // records when it is shown and closed again.
                                if (section_) {
                                    section_->guard().AncInfBackup = asEntered;
                                    section_->guard().HanInfBackup = hanAsEntered;
                                }
                            });
                        },
                        Qt::QueuedConnection);
                    return true;
                };
                quantity::AncSuuryouList(prj::project(), k, to);
            };
            frmKekka::ShowForm(prj::project(), std::move(list), section_);
        };
        host.ShowErrorCodes = [this] { frmKekkaOUT::ShowForm(section_); };
        host.KaniReport = [this](int pattern, lumo::TypKekka& row, preview::KaniInput& in) {
            if (!autoSession_)
                return false;
            const autodesign::AutoResultStore& store = prj::project().AutoResults;
            const auto shown = std::size_t(store.AutoKekkaIndex);
            if (shown + 1 >= store.AutoKekka.size())
                return false;
            row = store.AutoKekka[shown];
            const autodesign::AnchorDrawModule& e = autoSession_->engine();
            const int16_t results = appState().gAnchor ? appState().gAnchor->ResultCount() : 0;
            in.tendon = results > 0 ? (pattern - 1) % results : 0;
            in.stageCount = store.LastHaichiCount;
            for (int i = 0; i < in.stageCount; ++i) {
                in.freeLength.push_back(e.Layout.AncJiyuutyou[std::size_t(i)]);
                in.anchorLength.push_back(e.AncZentyou[std::size_t(i)]);
                in.gradient.push_back(e.Layout.SuberiAngle[std::size_t(i)]);
            }
            return true;
        };
        host.DocumentInputs = [](tervan::report::WordOutInputs& in) { FillDocumentInputs(in); };
        host.SimpleReportInputs = [this](tervan::report::WordOutInputs& in, std::array<QVariant, 8>& values) {
            return FillSimpleReportInputs(autoSession_.get(), in, values);
        };
        section_ = new coordinate_INPUT(p, app.DoshituColor, host, this);
    }
    sectionEntry_.emplace(SectionEntry{p.clone(), p.gDataModified});
    // A new or opened project is another object: the window follows it.
    section_->Open(p.AutoFormOpened, anchorChanged, app.AutoDataChanged);
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
}

} // namespace tervan::app
