/*
 * Adapts the anchor and reaction-structure entry classes to the abstract interfaces the engine
 * works through. Each adapter holds a reference to an entry object and forwards a call under the
 * same name with the same arguments, adding no state, check or conversion. Callers obtain the
 * adapters through the two wrap functions and see just the interface.
 */
#include "main/autodesign/enginetypes.h"

#include "anchor/entry/clsanchor.h"
#include "reaction/entry/clshanryoku.h"

namespace tervan::autodesign {

namespace {

class EntryAnchorLib : public AutoAnchorLib {
public:
    explicit EntryAnchorLib(lumo::clsAnchor& a) : a_(a) {}
    lumo::AncLimit AncLimitGet() override { return a_.AncLimitGet(); }
    int16_t ResErrorNumber() const override { return a_.ResErrorNumber(); }
    void setResErrorNumber(int16_t value) override { a_.setResErrorNumber(value); }
    bool ExecCalcA(const lumo::typANCINF& anc, int16_t& selectAncNumType, int16_t& selectType,
                   lumo::CDataCheck& check) override
    {
        return a_.ExecCalcA(anc, selectAncNumType, selectType, check);
    }
    int16_t ResultCount() const override { return a_.ResultCount(); }
    void MVkekka(std::vector<lumo::TypKekka>& rows) override { a_.MVkekka(rows); }
    void Joy(std::vector<lumo::typ_Anc>& rows) override { a_.Joy(rows); }
    void ExecCalcAEnd() override { a_.ExecCalcAEnd(); }

private:
    // Not owned: the entry object has to outlive the adapter. Two adapters over one object work on
    // the same state.
    lumo::clsAnchor& a_;
};

class EntryReactionLib : public AutoReactionLib {
public:
    explicit EntryReactionLib(kovo::clsHanryoku& h) : h_(h) {}
    int16_t HanType() const override { return h_.HanType(); }
    void setHanData(const kovo::typHanInf& rec) override { h_.setHanData(rec); }
    // The arguments are non-const references, so what the library changes in them reaches the
    // caller besides the returned record.
    kovo::typHanAutoN ExecCalcAN(kovo::typHanInf& han, kovo::typHanAutoN& in, kovo::DataContener& c) override
    {
        return h_.ExecCalcAN(han, in, c);
    }
    kovo::typHanAutoH ExecCalcAH(kovo::typHanInf& han, kovo::typHanAutoH& in, kovo::DataContener& c) override
    {
        return h_.ExecCalcAH(han, in, c);
    }
    kovo::typHanAutoJ ExecCalcAJ(kovo::typHanInf& han, kovo::typHanAutoJ& in, kovo::DataContener& c) override
    {
        return h_.ExecCalcAJ(han, in, c);
    }
    kovo::typHanAutoR ExecCalcAR(kovo::typHanInf& han, kovo::typHanAutoR& in, kovo::DataContener& c) override
    {
        return h_.ExecCalcAR(han, in, c);
    }
    kovo::typHanAutoG ExecCalcAG(kovo::typHanInf& han, kovo::typHan2Inf& han2, kovo::typHanAutoG& in) override
    {
        return h_.ExecCalcAG(han, han2, in);
    }
    kovo::typHanAuto2 ExecCalcA2(kovo::typHanInf& han, kovo::typHanAuto2& in) override
    {
        return h_.ExecCalcA2(han, in);
    }
    void ExecCalcAEnd(kovo::typHanInf& han) override { h_.ExecCalcAEnd(han); }

private:
    // Not owned; the same lifetime rule as for the anchor adapter.
    kovo::clsHanryoku& h_;
};

} // namespace

std::unique_ptr<AutoAnchorLib> wrapAnchorLib(lumo::clsAnchor& anchor)
{
    // The caller owns the adapter. Destroying it through the interface pointer works because the
    // interface has a virtual destructor, and it leaves the anchor object alone.
    return std::make_unique<EntryAnchorLib>(anchor);
}

std::unique_ptr<AutoReactionLib> wrapReactionLib(kovo::clsHanryoku& hanryoku)
{
    return std::make_unique<EntryReactionLib>(hanryoku);
}

} // namespace tervan::autodesign
