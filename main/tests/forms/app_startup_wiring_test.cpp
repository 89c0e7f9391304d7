// The program's own start-up leaves no window of a library or of the program
// on its headless default: every seam a core opens a window through, every
// host and every registrar is installed by StartProgram, not only by the
// test harnesses. A seam that is declared in the sources but missing from the
// table below fails too, so a new seam is checked the day it lands.

#include "main/tests/appfixture.h"
#include "main/tests/forms/startwindows.h"

#include "main/anchorcalc/anchorcommandhost.h"
#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/glue/gluestate.h"
#include "main/project/bearinginput.h"
#include "main/project/oldfixups.h"
#include "main/project/siconvert.h"
#include "anchor/entry/anchorforms.h"
#include "anchor/entry/catalogforms.h"
#include "anchor/entry/criteriaforms.h"
#include "anchor/entry/detaildialogs.h"
#include "anchor/entry/reportwindows.h"
#include "anchor/entry/resultwindow.h"
#include "anchor/forms/anchorformshost.h"
#include "anchor/forms/criteriaformsinstall.h"
#include "cost/engine/costhost.h"
#include "cost/entry/clsfrmset.h"
#include "cost/entry/conditionwindows.h"
#include "cost/files/pricefile.h"
#include "cost/forms/amountoutput.h"
#include "cost/forms/costformshost.h"
#include "cost/output/diglform.h"
#include "cost/output/soukatuwindow.h"
#include "docout/forms/errmsgform.h"
#include "docout/output/documenthost.h"
#include "reaction/entry/calcwindow.h"
#include "reaction/entry/reportbackend.h"
#include "reaction/entry/resultwindows.h"
#include "reaction/entry/settingwindow.h"
#include "reaction/entry/sidewindows.h"
#include "reaction/entry/tablewindows.h"
#include "reaction/entry/walerwindow.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/inputview/hakonukireference.h"
#include "reaction/pagino/paginooutput.h"
#include "platform/msg/messagebox.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <vector>

using namespace tervan;

namespace {

// A seam of a pointer kind is installed when its setter hands back something
// other than nullptr; it is put back as it was.
template <class T>
bool pointerInstalled(T* (*set)(T*))
{
    // The setter returns what was set before, so the seam is read by swapping nullptr in and
    // putting the old pointer back. The seam is empty between the two calls, so nothing may open a
    // window through it there.
    T* before = set(nullptr);
    set(before);
    return before != nullptr;
}

// The same for a seam that is a function (empty: the headless default), and
// for one of several seams of one setter.
template <class F>
bool functionInstalled(F (*set)(F))
{
    F before = set(F{});
    // Read before the value is moved back, as a moved-from function no longer tells whether it was
    // set.
    const bool on = bool(before);
    set(std::move(before));
    return on;
}

// The overload for setters that keep one function for each key: only the seam of this key is
// swapped out and restored. The key is the setter's first argument but the last one here.
template <class F, class K>
bool functionInstalled(F (*set)(K, F), K key)
{
    F before = set(key, F{});
    const bool on = bool(before);
    set(key, std::move(before));
    return on;
}

// A row of the check. The name is compared with the setters found in the headers, and the probe is
// run while the started program is alive.
struct Seam {
    const char* setter; // the setter declared in the sources
    std::function<bool()> installed;
};

// Every seam with its probe; a setter may stand for several seams (one per
// editor or window kind), all of which must be installed.
std::vector<Seam> seams()
{
    // Three kinds of probe: most rows swap the seam out and back, some ask the library whether it
    // is installed, and some look at the members of a record of windows. A new seam needs a row
    // here, or one in notSeams with its reason.
    std::vector<Seam> s = {
        {"setAnchorForms", [] { return pointerInstalled(&lumo::setAnchorForms); }},
        {"setCatalogForms", [] { return pointerInstalled(&lumo::setCatalogForms); }},
        {"setCriteriaForms", [] { return pointerInstalled(&lumo::setCriteriaForms); }},
        {"setDetailDialogs", [] { return pointerInstalled(&lumo::setDetailDialogs); }},
        {"setReportWindows", [] { return pointerInstalled(&lumo::setReportWindows); }},
        {"setResultWindow", [] { return pointerInstalled(&lumo::setResultWindow); }},
        {"setSettingWindow", [] { return functionInstalled(&kovo::setSettingWindow); }},
        {"setCloseFormsWindow", [] { return functionInstalled(&kovo::setCloseFormsWindow); }},
        {"setSideWindows", [] { return kovo::sideWindows().AnzenKeisuu && kovo::sideWindows().WakuDanmen; }},
        {"setReportBackend", [] { return kovo::reportBackend() != nullptr; }},
        {"setCalcWindow", [] { return functionInstalled(&kovo::setCalcWindow); }},
        {"setWalerWindow", [] { return functionInstalled(&kovo::setWalerWindow); }},
        {"setTableWindows", [] { return kovo::tableWindowsInstalled(); }},
        {"setResultWindows",
         [] {
             // The record holds several windows, and the row passes only if each of the four named
             // here is set; a single empty one fails it.
             const kovo::ResultWindows& w = kovo::resultWindows();
             return w.Res1 && w.ResSeinou && w.GRRes3 && w.ResSec;
         }},
        {"setHakonukiReference", [] { return functionInstalled(&kovo::inputview::setHakonukiReference); }},
        {"setPaginoViewer", [] { return functionInstalled(&kovo::setPaginoViewer); }},
        {"setDigLWindow", [] { return functionInstalled(&qost::setDigLWindow); }},
        {"setSoukatuWindow", [] { return functionInstalled(&qost::setSoukatuWindow); }},
        {"setJoukenWindow", [] { return functionInstalled(&qost::setJoukenWindow); }},
        {"setAmountOutputs",
         [] {
             // As with the result windows, all three outputs have to be set for the row to pass.
             const qost::AmountOutputs& o = qost::amountOutputs();
             return o.indicate && o.document && o.cancelDocument;
         }},
        {"setDocumentHost", [] { return pointerInstalled(&scrivo::setDocumentHost); }},
        {"setDocumentProjectName", [] { return functionInstalled(&scrivo::setDocumentProjectName); }},
        {"setPrintProjectName", [] { return functionInstalled(&ui::setPrintProjectName); }},
        {"setGaisanHost", [] { return pointerInstalled(&bas_Gaisan::setGaisanHost); }},
        {"setAnchorCommandHost", [] { return pointerInstalled(&anchorcalc::setAnchorCommandHost); }},
        {"setFileDialogService", [] { return pointerInstalled(&app::setFileDialogService); }},
        {"setSIConversionUi", [] { return pointerInstalled(&prj::setSIConversionUi); }},
        {"setBearingInput", [] { return pointerInstalled(&prj::setBearingInput); }},
        {"setProjectHost", [] { return pointerInstalled(&prj::setProjectHost); }},
        {"setVersionNoticeUi", [] { return pointerInstalled(&prj::setVersionNoticeUi); }},
        {"setSuuryouJyoukenHost", [] { return pointerInstalled(&setSuuryouJyoukenHost); }},
        // No window: the reaction-structure library's checked reader of its
        // product tables, through which the price catalogue takes its names.
        {"setProductTableReader",
         [] {
             // The swap of pointerInstalled written out for this reader; it is restored before the
             // answer is returned.
             const qost::basF_PRICE::ProductTableReader before = qost::basF_PRICE::setProductTableReader(nullptr);
             qost::basF_PRICE::setProductTableReader(before);
             return before != nullptr;
         }},
    };
    // One row for each editor, from 0 up to CostEditorCount - 1, all under the same setter name.
    // The index is captured by value because the probe runs long after this loop has ended.
    for (std::size_t i = 0; i < qost::CostEditorCount; ++i)
        s.push_back({"setCostEditorWindow", [i] {
                         return functionInstalled<qost::CostEditorWindow, qost::CostEditor>(&qost::setCostEditorWindow,
                                                                                             qost::CostEditor(i));
                     }});
    // Each view has its own row, so one installed view cannot hide that the other is missing.
    for (qost::UragomeView v : {qost::UragomeView::Tanka, qost::UragomeView::Buga})
        s.push_back({"setUragomeView", [v] {
                         return functionInstalled<qost::UragomeViewWindow, qost::UragomeView>(&qost::setUragomeView, v);
                     }});
    for (qost::ConditionWindow w : {qost::ConditionWindow::RSIRepeatPour, qost::ConditionWindow::ConvertFiles})
        s.push_back({"setConditionWindow", [w] {
                         return functionInstalled<qost::PlainWindow, qost::ConditionWindow>(&qost::setConditionWindow, w);
                     }});
    return s;
}

// Setters of the sources that are no window seam of the start-up, and why.
const std::map<QString, const char*>& notSeams()
{
    // Only the keys are looked up by the test; the texts are the reasons, for whoever reads or
    // extends the table.
    static const std::map<QString, const char*> m = {
        {QStringLiteral("setDefaultTitle"), "a caption, set by main()"},
        {QStringLiteral("setResponder"), "the message service: main() installs the message box before the start-up"},
        {QStringLiteral("setShellOpenHook"), "the tests' stand-in for the desktop; the program opens files itself"},
        {QStringLiteral("setColorChooser"), "its default is the colour dialog itself"},
        {QStringLiteral("setPagePrinter"), "its default is the print dialog itself"},
        {QStringLiteral("setMainView"), "the main window installs itself when it is made"},
        {QStringLiteral("setMachineFactsSource"), "the machine facts written into project files, no window"},
        {QStringLiteral("setCostHost"), "its default opens the summary and back-fill windows the cost forms install (checked above) and runs the library's own estimators"},
    };
    return m;
}

// The free setters declared in the headers of the sources whose text speaks of
// an installed side or a headless default.
QStringList declaredSetters()
{
    QStringList found;
    // Matches a line that starts with a letter in its first column, goes on with a return type and
    // a space, and then has "set", a capital and an opening bracket. "void setCalcWindow(" gives
    // setCalcWindow, while an indented member function or a name such as setup is passed over. The
    // multiline option lets ^ match at each line and not just at the start of the text.
    const QRegularExpression declaration(QStringLiteral(R"(^[A-Za-z][\w:<>*& ]* (set[A-Z]\w*)\()"),
                                         QRegularExpression::MultilineOption);
    for (const char* folder : {"anchor", "reaction", "cost", "docout", "main", "platform", "ui", "common"}) {
        // The folders are looked up under TV_SOURCE_DIR, which has to name the root of the
        // sources. If it points elsewhere the scan finds little or nothing, which the minimum
        // count in the test reports.
        QDirIterator it(qEnvironmentVariable("TV_SOURCE_DIR") + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Headers of tests, benchmarks and tools are left out, since the program's start-up
            // does not answer for their setters.
            if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/bench/"))
                || path.contains(QLatin1String("/tools/")))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            // The filter works on the whole header, not on the single setter: one mention of
            // either word, in any case, brings in every free setter of that header. That is why
            // notSeams has to name some that are no window seams.
            if (!text.contains(QLatin1String("headless"), Qt::CaseInsensitive)
                && !text.contains(QLatin1String("install"), Qt::CaseInsensitive))
                continue;
            for (auto m = declaration.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                // Setters ending in ForTests are no part of the start-up, and a name found in
                // several headers is kept once.
                if (!name.endsWith(QLatin1String("ForTests")) && !found.contains(name))
                    found << name;
            }
        }
    }
    return found;
}

class StartupWiring : public apptest::AppFixture {};

} // namespace

TEST_F(StartupWiring, TheStartInstallsEveryWindowOfEveryLibrary)
{
    msg::ScriptedResponder messages;
    {
        // The inner block sets the order: the probes run while the started program exists, and its
        // window is destroyed at the closing brace, before the start windows are uninstalled.
        app::StartResult started = app::StartProgram(QString(), false);
        // Without a window the start-up has failed as a whole, and probing each seam would only
        // bury that under further failures.
        ASSERT_TRUE(started.window);
        for (const Seam& s : seams())
            EXPECT_TRUE(s.installed()) << s.setter << " is still on its headless default after the start-up";
        started.window->hide();
    }
    apptest::uninstallStartWindows();

    // The rows are built again just for their names; no probe runs here. setCostEditorWindow comes
    // once for each editor, which does no harm to a lookup.
    QStringList known;
    for (const Seam& s : seams())
        known << QLatin1String(s.setter);
    const QStringList declared = declaredSetters();
    // A lower bound for the scan itself: with an empty list the loop below would pass without
    // having checked anything.
    EXPECT_GE(declared.size(), 30) << "the scan of the sources found too little";
    for (const QString& name : declared)
        EXPECT_TRUE(known.contains(name) || notSeams().count(name))
            << name.toStdString() << " is declared in the sources but the start-up check does not know it";
    // The other direction: a row whose setter was renamed, removed or moved out of the scan's
    // reach fails here, so the table keeps in step with the headers.
    for (const QString& name : known)
        EXPECT_TRUE(declared.contains(name)) << name.toStdString() << " is no longer declared in the sources";
}
