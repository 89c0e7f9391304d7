/*
 * Keeps four dependent lists, their current codes and the method frames in step with each other. A
 * click records the position, takes over its code, refills or empties the lists below it,
 * recomputes the frames and tells the listener. BindFromData runs the same fills from top to
 * bottom for stored conditions, and WriteToData reads the selections back as codes. IsBusy is the
 * shared guard: while it is set, clicks on the first three lists still move the selection but
 * start no reaction.
 */
#include "main/quantity/materialcascade.h"

#include "main/glue/condanc.h"

namespace tervan::quantity {

namespace {

// IsBusy set for the length of a reaction, back as it was afterwards.
class BusyScope {
public:
    // Remembers the earlier state instead of assuming false, so a scope opened inside another
    // leaves the outer one in force. The destructor restores it on an exception as well.
    explicit BusyScope(bool& busy) : busy_(busy), was_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    bool was_;
};

// Any position outside the entries becomes -1: with three entries, 0 to 2 are accepted and 3 means
// no selection.
void select(CatalogCombo& combo, int position)
{
    combo.selected = position >= 0 && position < int(combo.entries.size()) ? position : -1;
}

} // namespace

QString CatalogCombo::text() const
{
    return selected >= 0 && selected < int(entries.size()) ? entries[size_t(selected)].text : QString();
}

int16_t CatalogCombo::selectedData() const
{
    return selected >= 0 && selected < int(entries.size()) ? entries[size_t(selected)].data : int16_t(-1);
}

int CatalogCombo::findText(const QString& text) const
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].text == text)
            return int(i);
    return -1;
}

int CatalogCombo::findData(int16_t data) const
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].data == data)
            return int(i);
    return -1;
}

MethodFrames KouhouFrames(int16_t kouzai, int16_t kouhou, int16_t kikaku)
{
    MethodFrames f;
    // The plain flags show a frame, the Is flags are for the input checks. Kinds rsi and seee have
    // no Is flag, and method 19 shows the ssl frame without setting IsSSLFrame, which keeps the
    // extension kits optional.
    if (kouzai == 1 && kouhou == 7) {
        f.ssl = f.IsSSLFrame = true;
    } else if (kouzai == 1 && (kouhou == 15 || kouhou == 16)) {
        f.sslmp = f.IsSSLMPFrame = true;
    } else if (kouzai == 1 && kouhou == 17) {
        f.rsi = true;
    } else if (kouzai == 1 && (kouhou == 6 || kouhou == 8)) {
        f.ktb = f.IsKTBFrame = true;
    } else if (kouzai == 2 && kouhou == 1 && (kikaku == 2 || kikaku == 3)) {
        // The one rule that looks at the standard, and the reason a click on the standard list has
        // to recompute the frames.
        f.seee = true;
    } else if (kouzai == 1 && kouhou == 19) {
        // Both frames: the extension kits are taken whenever entered, the
        // restraint length is required.
        f.ssl = true;
        f.kusabi = f.IsKusabiFrame = true;
    }
    return f;
}

QString BousyokuText(int16_t kouzai, int16_t kouhou, int16_t kikaku)
{
    const int16_t t = bas_Gaisan::GetBousyokuType(kouzai, kouhou, kikaku);
    if (t == -1)
        return QString();
    return t == 0 ? QStringLiteral("簡易防食") : QStringLiteral("二重防食");
}

bool PlateEnabled(bool isKTBFrame, int16_t hanryokuPosition)
{
    // With the KTB frame showing, position 2 or no choice (-1) still leaves the plate inputs
    // enabled.
    return !(isKTBFrame && (hanryokuPosition == 0 || hanryokuPosition == 1));
}

void MaterialCascade::notify()
{
    // Calling an empty std::function throws, so this test lets the cascade run without a listener.
    if (changed_)
        changed_();
}

void MaterialCascade::SetKouzaiList()
{
    kouzai.entries = catalog_.KouzaiRows();
    kouzai.selected = -1;
    CurKouzaiIndex = -1;
    notify();
}

void MaterialCascade::SetKouhouList(int16_t kouzaiCode)
{
    kouhou.entries = catalog_.KouhouRows(kouzaiCode);
    kouhou.selected = -1;
    CurKouhouIndex = -1;
    notify();
}

void MaterialCascade::SetKikakuList(int16_t kouzaiCode, int16_t kouhouCode)
{
    kikaku.enabled = true;
    kikaku.clear();
    CurKikakuIndex = -1;
    // Without a result from the catalogue the list stays enabled but empty. Otherwise the names
    // bring no codes of their own and the position serves as the code, so the third name gets 2.
    if (const auto names = catalog_.KikakuNames(kouzaiCode, kouhouCode)) {
        // A single standard has no list: its tendons carry standard 0.
        if (names->size() == 1) {
            kikaku.enabled = false;
        } else {
            for (int i = 0; i < names->size(); ++i)
                kikaku.entries.push_back({names->at(i), int16_t(i)});
        }
    }
    notify();
}

void MaterialCascade::SetYobinaList(int16_t kouzaiCode, int16_t kouhouCode, int16_t kikakuCode)
{
    yobina.entries = catalog_.YobinaRows(kouzaiCode, kouhouCode, kikakuCode);
    yobina.selected = -1;
    notify();
}

void MaterialCascade::CmbKouzai_Click(int position)
{
    select(kouzai, position);
    if (IsBusy)
        return;
    {
        // The fills below call the listener. If it sets a list and that comes back as a click, the
        // guard stops the cascade from starting again in the middle.
        BusyScope busy(IsBusy);
        CurKouzaiIndex = kouzai.selectedData();
        SetKouhouList(CurKouzaiIndex);
        kikaku.clear();
        yobina.clear();
        // The method refill has just reset CurKouhouIndex to -1, so no rule matches and every
        // frame disappears.
        SetKouhouFrames();
    }
    // Earlier notifications went out while the lower lists still held old entries; this one
    // reports the finished state with IsBusy restored.
    notify();
}

void MaterialCascade::CmbKouhouName_Click(int position)
{
    select(kouhou, position);
    if (IsBusy)
        return;
    {
        BusyScope busy(IsBusy);
        CurKouhouIndex = kouhou.selectedData();
        SetKikakuList(CurKouzaiIndex, CurKouhouIndex);
        // Has to follow SetKikakuList, which resets CurKikakuIndex to the -1 passed here and
        // decides through kikaku.enabled whether the names may stay.
        SetYobinaList(CurKouzaiIndex, CurKouhouIndex, CurKikakuIndex);
        // Several standards: the nominal names wait for the standard.
        if (kikaku.enabled)
            yobina.clear();
        SetKouhouFrames();
    }
    notify();
}

void MaterialCascade::CmbKikaku_Click(int position)
{
    select(kikaku, position);
    if (IsBusy)
        return;
    {
        BusyScope busy(IsBusy);
        if (kikaku.selected >= 0)
            CurKikakuIndex = kikaku.selectedData();
        SetYobinaList(CurKouzaiIndex, CurKouhouIndex, CurKikakuIndex);
        SetKouhouFrames();
    }
    notify();
}

void MaterialCascade::CmbYobina_Click(int position)
{
    select(yobina, position);
    // No list depends on this one, so there is no IsBusy test. The code is taken only once the
    // standard is settled: either chosen, or not needed because its list is disabled.
    if (!kikaku.enabled || kikaku.selected >= 0)
        CurYobinaIndex = yobina.selectedData();
    notify();
}

void MaterialCascade::CmbHanryokuType_Click(int position)
{
    hanryokuPosition = int16_t(position);
    // The position feeds IsPlateEnabled, so the listener must hear of it although no list changed.
    notify();
}

void MaterialCascade::SetKouhouFrames()
{
    frames = KouhouFrames(CurKouzaiIndex, CurKouhouIndex, CurKikakuIndex);
    notify();
}

bool MaterialCascade::materialChosen() const
{
    return kouzai.selected >= 0 && kouhou.selected >= 0 && (!kikaku.enabled || kikaku.selected >= 0);
}

void MaterialCascade::BindFromData(CDataSuuryouJyouken& q)
{
    // Holds for the whole binding, including the last notification. The frames are not recomputed
    // here; SetKouhouFrames does that from the codes this method leaves behind.
    BusyScope busy(IsBusy);
    // A stored name selects its entry and gives the code; a name the list
    // lacks leaves no code.
    const auto byName = [](CatalogCombo& combo, const QString& name, int16_t& code) {
        const int pos = combo.findText(name);
        if (pos >= 0) {
            combo.selected = pos;
            code = combo.entries[size_t(pos)].data;
        } else {
            code = -1;
        }
    };

    SetKouzaiList();
    if (!q.kouzai.isEmpty())
        byName(kouzai, q.kouzai, q.KouzaiIndex);
    // A name found or missed above has already rewritten the stored code, so the methods are
    // loaded for the name's code, or for -1 when the list lacks it.
    CurKouzaiIndex = q.KouzaiIndex;
    SetKouhouList(CurKouzaiIndex);

    if (!q.kouhou.isEmpty())
        byName(kouhou, q.kouhou, q.KouhouIndex);
    CurKouhouIndex = q.KouhouIndex;
    SetKikakuList(CurKouzaiIndex, CurKouhouIndex);

    // A standard name counts only beside a steel-kind and a method name.
    if (!q.kouzai.isEmpty() && !q.kouhou.isEmpty() && !q.kikaku.isEmpty())
        byName(kikaku, q.kikaku, q.KikakuIndex);
    // SetKikakuList reset this code to -1, so the stored one goes in after that fill and before
    // the nominal names are loaded with it.
    CurKikakuIndex = q.KikakuIndex;
    SetYobinaList(CurKouzaiIndex, CurKouhouIndex, CurKikakuIndex);

    if (!q.Yobina.isEmpty()) {
        // A nominal name counts only if the standard list is empty or already has a selection. At
        // this point only a name can have made one, as the codes are applied further down.
        const bool settled = (!kikaku.entries.empty() && !kikaku.text().isEmpty())
                             || (kikaku.entries.empty() && kikaku.text().isEmpty());
        const int pos = yobina.findText(q.Yobina);
        if (pos >= 0 && settled) {
            yobina.selected = pos;
            q.YobinaIndex = yobina.entries[size_t(pos)].data;
        } else {
            q.YobinaIndex = -1;
        }
    }
    CurYobinaIndex = q.YobinaIndex;

    // Then every list by its code; a list without that code keeps its selection.
    const auto byCode = [](CatalogCombo& combo, int16_t code) {
        const int pos = combo.findData(code);
        if (pos >= 0)
            combo.selected = pos;
    };
    // This pass does the selecting for conditions without names, such as those WriteToData has
    // left.
    byCode(kouzai, q.KouzaiIndex);
    byCode(kouhou, q.KouhouIndex);
    byCode(kikaku, q.KikakuIndex);
    byCode(yobina, q.YobinaIndex);
    notify();
}

void MaterialCascade::WriteToData(CDataSuuryouJyouken& q) const
{
    // Reads the selections, not the Cur codes. A disabled standard list has no entries, so a
    // material with a single standard is stored with KikakuIndex -1.
    q.KouzaiIndex = kouzai.selectedData();
    q.KouhouIndex = kouhou.selectedData();
    q.KikakuIndex = kikaku.selectedData();
    q.YobinaIndex = yobina.selectedData();
    // The names of a hand-over selected the lists when they were bound; from
    // here on the codes of what the lists show decide. Left on the copy, a
    // name the catalogue lacks would empty the user's later choice at the
    // next binding.
    q.kouzai.clear();
    q.kouhou.clear();
    q.kikaku.clear();
    q.Yobina.clear();
}

} // namespace tervan::quantity
