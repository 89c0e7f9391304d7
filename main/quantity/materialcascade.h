#pragma once
// The anchor material of the quantity conditions window without a window:
// the four dependent lists (steel kind, method, standard, nominal name) with
// their current codes, the reactions to a choice in each, the method-frame
// rule, the plate-input rule and the corrosion-protection text, and the
// binding of the lists to the conditions (a stored catalogue name wins over
// a stored code). The window shows the lists and forwards the user's clicks.

#include "main/quantity/quantitycatalog.h"
#include "main/quantity/suuryoujyouken.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tervan::quantity {

// One drop-down list: entries, the selected position (-1 none), enabled.
struct CatalogCombo {
    CatalogEntries entries;
    int selected = -1;
    bool enabled = true;

    // The selected entry's text, empty without a selection.
    QString text() const;
    // The selected entry's code, -1 without a selection.
    int16_t selectedData() const;
    // First position whose text equals text exactly; -1 when none.
    int findText(const QString& text) const;
    // First position whose code equals data; -1 when none.
    int findData(int16_t data) const;
    void clear()
    {
        entries.clear();
        selected = -1;
    }
};

// Which of the six method frames shows, and the flags the input checks read.
struct MethodFrames {
    bool ssl = false;    // FrameSSL: extension kits
    bool sslmp = false;  // FrameSSLMP: plug length
    bool rsi = false;    // FrameRSI: injection pipe
    bool ktb = false;    // FrameKTB: reaction-structure kind
    bool seee = false;   // FrameSEEE: anchorage-body type
    bool kusabi = false; // FrameKusabi: restraint length
    bool IsSSLFrame = false;
    bool IsSSLMPFrame = false;
    bool IsKTBFrame = false;
    bool IsKusabiFrame = false;

    // Two frames at once (steel kind 1, method 19): the window places them
    // one below the other, so both the extension kits and the restraint
    // length can be entered.
    bool stacked() const { return ssl && kusabi; }
    bool operator==(const MethodFrames&) const = default;
};

// The frame rule: the first matching line of the rule table decides.
MethodFrames KouhouFrames(int16_t kouzai, int16_t kouhou, int16_t kikaku);

// LblBousyoku: "" for type -1, "簡易防食" for 0, "二重防食" otherwise.
QString BousyokuText(int16_t kouzai, int16_t kouhou, int16_t kikaku);

// The plate inputs are asked for unless the KTB frame shows with
// "PCフレーム" (0) or "スーパーメタルフレーム" (1) chosen.
bool PlateEnabled(bool isKTBFrame, int16_t hanryokuPosition);

class MaterialCascade {
public:
    explicit MaterialCascade(QuantityCatalog& catalog) : catalog_(catalog) {}

    CatalogCombo kouzai;
    CatalogCombo kouhou;
    CatalogCombo kikaku;
    CatalogCombo yobina;
    int16_t CurKouzaiIndex = -1;
    int16_t CurKouhouIndex = -1;
    int16_t CurKikakuIndex = -1;
    int16_t CurYobinaIndex = -1;
    bool IsBusy = false;
    MethodFrames frames;
    // CmbHanryokuType's position (the window keeps it here).
    int16_t hanryokuPosition = -1;

    // Told after any list, code, frame or label changed.
    void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

    // The four fills (each one catalogue operation).
    void SetKouzaiList();
    void SetKouhouList(int16_t kouzaiCode);
    void SetKikakuList(int16_t kouzaiCode, int16_t kouhouCode);
    void SetYobinaList(int16_t kouzaiCode, int16_t kouhouCode, int16_t kikakuCode);

    // The user picked entry position of a list (the reactions; the first three
    // do nothing while IsBusy).
    void CmbKouzai_Click(int position);
    void CmbKouhouName_Click(int position);
    void CmbKikaku_Click(int position);
    void CmbYobina_Click(int position);
    void CmbHanryokuType_Click(int position);

    void SetKouhouFrames();
    bool IsPlateEnabled() const { return PlateEnabled(frames.IsKTBFrame, hanryokuPosition); }
    QString bousyokuText() const { return BousyokuText(CurKouzaiIndex, CurKouhouIndex, CurKikakuIndex); }

    // The catalogue part of the window's fill: lists refilled and selected
    // from the conditions' names (when given) and codes; codes of names the
    // lists lack become -1.
    void BindFromData(CDataSuuryouJyouken& q);
    // The four codes of the selected entries (-1 without a selection); the
    // four catalogue names are emptied, so later bindings go by these codes.
    void WriteToData(CDataSuuryouJyouken& q) const;

    // The pick-list buttons may open: a steel kind and a method chosen, and a
    // standard when the standard list is enabled.
    bool materialChosen() const;

    QuantityCatalog& catalog() { return catalog_; }

private:
    void notify();

    QuantityCatalog& catalog_;
    std::function<void()> changed_;
};

} // namespace tervan::quantity
