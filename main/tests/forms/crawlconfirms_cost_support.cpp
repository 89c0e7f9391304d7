// The confirms of the cost library's windows for the window crawl: the RSI
// anchor rates and the unit prices, which write their files, and the
// drilling lengths, which hand their settings back to the output facade.

#include "cost/engine/coststate.h"
#include "cost/files/bugafile.h"
#include "cost/files/costpaths.h"
#include "cost/forms/frmbugaarsi.h"
#include "cost/forms/frmdigl.h"
#include "cost/forms/frmtanka.h"
#include "cost/forms/tankakinds.h"
#include "cost/rates/bugarsicells.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QRadioButton>

#include <optional>

namespace tervan::apptest {

namespace {

// Whether a cost file lies in the test's own temporary folder: a file
// elsewhere is never read as the record.
bool costFileUnderTemp(const QString& fileName)
{
    const QString path = qost::costFilePath(fileName);
    return !path.isEmpty() && QDir::cleanPath(path).startsWith(QDir::cleanPath(QDir::tempPath()) + u'/');
}

std::optional<double> costCellNumber(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The RSI anchor rates: "上書き保存" writes the block into the labour-rate
// file the editor is open on, which is read again; the cost state the
// program holds is put back afterwards.
std::optional<double> bugaRsiStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<qost::frmBugaARSI*>(w);
    if (!d || d->fileName().isEmpty() || !costFileUnderTemp(d->fileName()))
        return std::nullopt;
    auto& st = qost::state();
    const auto data = st.bugaData;
    const auto history = st.bugaHistory;
    const auto status = st.bugaLoadStatus;
    std::optional<double> stored;
    if (qost::basF_BUGA::LoadBugaFile(d->fileName()) == 0) {
        for (const auto& c : qost::rates::BugaRSICells()) {
            if (c.grid != grid || c.col != col || c.row != row)
                continue;
            if (const float* m = c.member(st.bugaData.BugaRSI))
                stored = *m;
            break;
        }
    }
    st.bugaData = data;
    st.bugaHistory = history;
    st.bugaLoadStatus = status;
    return stored;
}

// The unit prices: "上書き保存" writes the price file the editor is open on.
// A second editor is opened on that file, as the program opens it again, on
// the category (and back-fill frame type) the first one held, and the cell
// is read from it; the cost state the program holds is put back afterwards.
std::optional<double> tankaStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<qost::frmTanka*>(w);
    if (!d || d->fileName().isEmpty() || !costFileUnderTemp(d->fileName()))
        return std::nullopt;
    auto& st = qost::state();
    const auto prices = st.priceInfo;
    const auto status = st.priceLoadStatus;
    std::optional<double> stored;
    {
        qost::frmTanka again;
        if (again.Prepare(d->fileName(), 0, -1) && again.fileState() == 1) {
            auto* kinds = again.findChild<QComboBox*>(QStringLiteral("cboKind"));
            if (kinds && kinds->isEnabled() && d->shownKind() >= 0 && d->shownKind() < kinds->count()) {
                kinds->setCurrentIndex(d->shownKind());
                if (d->shownKind() == qost::tanka::ZabutonEntry) {
                    auto* type = again.findChild<QRadioButton*>(QStringLiteral("OptZabuton(%1)").arg(d->shownFrameType()));
                    if (type)
                        type->setChecked(true);
                }
                const auto* view = again.findChild<ui::SheetView*>(grid);
                const grid::SheetModel* s = view ? view->sheet() : nullptr;
                if (s && col <= s->columnCount() && row <= s->rowCount())
                    stored = costCellNumber(s->text(col, row));
            }
        }
    }
    st.priceInfo = prices;
    st.priceLoadStatus = status;
    return stored;
}

// The drilling lengths: OK hands the thickness (column 2) and the lengths of
// the ten soil classes (columns 3 to 12) of every stage back in the settings
// the output facade reads.
std::optional<double> digLStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<qost::frmDigL*>(w);
    if (!d || grid != QLatin1String("sprDigL") || d->result() != QDialog::Accepted)
        return std::nullopt;
    const qost::DigLForm& form = d->digLForm();
    if (row < 1 || row > form.stepNum())
        return std::nullopt;
    if (col == qost::kDigLColThick)
        return form.GetFrameThick(uint8_t(row));
    if (col >= qost::kDigLColSoil1 && col <= qost::kDigLColumns)
        return form.GetDigL(uint8_t(row))[std::size_t(col - qost::kDigLColSoil1 + 1)];
    return std::nullopt;
}

// OK refuses while the scaffold area of the chosen unit is empty, as the
// crawl's states may leave it; a person fills it in first.
void digLRequiredBoxes(QWidget* w)
{
    const auto* d = qobject_cast<qost::frmDigL*>(w);
    if (!d || d->readOnly())
        return;
    for (const QString name : {QStringLiteral("imAshiba_0"), QStringLiteral("imAshiba_1")}) {
        const auto* box = w->findChild<ui::NumberBox*>(name);
        if (box && box->isVisibleTo(w) && !box->isReadOnly() && box->text().trimmed().isEmpty())
            testsupport::enter(w, name, QStringLiteral("12.5"));
    }
}

} // namespace

void addCostConfirms(QHash<QString, testsupport::GridConfirm>& all)
{
    all.insert(QStringLiteral("frmBugaARSI"), {QStringLiteral("CmdSave"), bugaRsiStored});
    all.insert(QStringLiteral("frmTanka"), {QStringLiteral("CmdSave"), tankaStored});
    all.insert(QStringLiteral("frmDigL"), {QStringLiteral("cmdOK"), digLStored, {}, {}, digLRequiredBoxes});
}

} // namespace tervan::apptest
