#include "anchor/catalog/selectionmodel.h"

#include "common/vb/vberror.h"

namespace lumo {

// --- CDataCheck -------------------------------------------------------------

void CDataCheck::InitData()
{
    zairyou_ = kata_ = teityakugu_ = kakou_ = syoumeisyo_ = true;
    zairyouType_ = QList<bool>(3, false);
    kataType_ = QList<bool>(4, false);
    teityakuguType_ = QList<bool>(3, false);
    kakouType_ = QList<bool>(2, false);
    syoumeisyoType_ = QList<bool>(2, false);
}

void CDataCheck::Copy(const CDataCheck& other)
{
    zairyou_ = other.zairyou_;
    setItems(zairyouType_, other.zairyouType_);
    kata_ = other.kata_;
    setItems(kataType_, other.kataType_);
    teityakugu_ = other.teityakugu_;
    setItems(teityakuguType_, other.teityakuguType_);
    kakou_ = other.kakou_;
    setItems(kakouType_, other.kakouType_);
    syoumeisyo_ = other.syoumeisyo_;
    setItems(syoumeisyoType_, other.syoumeisyoType_);
}

bool CDataCheck::CheckModify(const CDataCheck& other) const
{
    return zairyou_ != other.zairyou_ || zairyouType_ != other.zairyouType_ || kata_ != other.kata_
           || kataType_ != other.kataType_ || teityakugu_ != other.teityakugu_
           || teityakuguType_ != other.teityakuguType_ || kakou_ != other.kakou_ || kakouType_ != other.kakouType_
           || syoumeisyo_ != other.syoumeisyo_ || syoumeisyoType_ != other.syoumeisyoType_;
}

void CDataCheck::setItems(QList<bool>& group, const QList<bool>& items)
{
    for (qsizetype k = 0; k < items.size(); ++k) {
        if (k >= group.size())
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        group[k] = items[k];
    }
}

// --- lists ------------------------------------------------------------------

bool CPCType::CheckModify(const CPCType& other) const
{
    return KouhouTypeNo != other.KouhouTypeNo || PCTypeNo != other.PCTypeNo || PCName != other.PCName
           || IsCheck != other.IsCheck;
}

void CSelectAnc::InitData()
{
    IsEikyuu = true;
    AncNo = 0;
    AncName.clear();
    pcTypes_ = std::make_shared<CPCTypeList>();
}

void CSelectAnc::Copy(const CSelectAnc& other)
{
    IsEikyuu = other.IsEikyuu;
    AncNo = other.AncNo;
    AncName = other.AncName;
    pcTypes_->Copy(*other.pcTypes_);
}

bool CSelectAnc::CheckModify(const CSelectAnc& other) const
{
    if (IsEikyuu != other.IsEikyuu || AncNo != other.AncNo || AncName != other.AncName)
        return true;
    return pcTypes_->CheckModify(*other.pcTypes_);
}

int16_t CSelectAncList::AnchorTypeCNT() const
{
    int16_t n = 0;
    for (const auto& anc : items())
        n = static_cast<int16_t>(n + anc->PCTypeList()->Count());
    return n;
}

int16_t CSelectAncList::CheckCNT() const
{
    int16_t n = 0;
    for (const auto& anc : items())
        for (const auto& pc : *anc->PCTypeList())
            if (pc->IsCheck)
                ++n;
    return n;
}

} // namespace lumo
