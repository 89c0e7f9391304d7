#pragma once
// Which anchor methods and tendons a project considers.
//
// CDataCheck: the conditions of the method search, five groups each with an
// on/off flag and a fixed number of item flags. Public class of the library;
// the main program keeps one, stores it in the project file and hands it to
// the anchor setting entry.
//
// CSelectAncList: an ordered list of methods (CSelectAnc), each with its
// ordered standards (CPCTypeList of CPCType) and a flag per standard telling
// whether that tendon type is chosen. Lists share their objects: a list keeps
// the objects it is given, and PCTypeList() hands out the method's own list,
// so setting IsCheck through any holder changes the one object. Only Copy and
// GetClone make new objects; Copy appends to the list. Lists are 1-based
// (vb::SharedList); item() outside 1..Count() raises vb::VbError 9.

#include "common/vb/sharedlist.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace lumo {

class CDataCheck {
public:
    CDataCheck() { InitData(); }

    // All five groups on, every item off.
    void InitData();
    void Copy(const CDataCheck& other);
    // True when any flag or item differs.
    bool CheckModify(const CDataCheck& other) const;

    bool Zairyou() const { return zairyou_; }
    void setZairyou(bool on) { zairyou_ = on; }
    // A snapshot of the items (1-based positions as list index + 1).
    QList<bool> ZairyouType() const { return zairyouType_; }
    // Stores items 1..count; more values than the group has: the fitting ones
    // are stored, then vb::VbError 9 is raised.
    void setZairyouType(const QList<bool>& items) { setItems(zairyouType_, items); }

    bool Kata() const { return kata_; }
    void setKata(bool on) { kata_ = on; }
    QList<bool> KataType() const { return kataType_; }
    void setKataType(const QList<bool>& items) { setItems(kataType_, items); }

    bool Teityakugu() const { return teityakugu_; }
    void setTeityakugu(bool on) { teityakugu_ = on; }
    QList<bool> TeityakuguType() const { return teityakuguType_; }
    void setTeityakuguType(const QList<bool>& items) { setItems(teityakuguType_, items); }

    bool Kakou() const { return kakou_; }
    void setKakou(bool on) { kakou_ = on; }
    QList<bool> KakouType() const { return kakouType_; }
    void setKakouType(const QList<bool>& items) { setItems(kakouType_, items); }

    bool Syoumeisyo() const { return syoumeisyo_; }
    void setSyoumeisyo(bool on) { syoumeisyo_ = on; }
    QList<bool> SyoumeisyoType() const { return syoumeisyoType_; }
    void setSyoumeisyoType(const QList<bool>& items) { setItems(syoumeisyoType_, items); }

private:
    static void setItems(QList<bool>& group, const QList<bool>& items);

    bool zairyou_ = true;
    QList<bool> zairyouType_;
    bool kata_ = true;
    QList<bool> kataType_;
    bool teityakugu_ = true;
    QList<bool> teityakuguType_;
    bool kakou_ = true;
    QList<bool> kakouType_;
    bool syoumeisyo_ = true;
    QList<bool> syoumeisyoType_;
};

// One standard of a method.
class CPCType {
public:
    int16_t KouhouTypeNo = 0; // material kind code (KouhouTypeID)
    int16_t PCTypeNo = 0;     // index within the method (KikakuID)
    QString PCName;
    bool IsCheck = false;     // chosen for the calculation

    void InitData() { *this = CPCType(); }
    void Copy(const CPCType& other) { *this = other; }
    bool CheckModify(const CPCType& other) const;
};

using CPCTypePtr = std::shared_ptr<CPCType>;

class CPCTypeList : public vb::SharedList<CPCTypeList, CPCType> {
public:
    // Appends copies of the other list's items (this list is not emptied).
    void Copy(const CPCTypeList& other) { AppendCopies(other); }
};

// One method with its standards.
class CSelectAnc {
public:
    bool IsEikyuu = true;    // permanent-anchor method
    int16_t AncNo = 0;       // KouhouID
    QString AncName;

    CSelectAnc() : pcTypes_(std::make_shared<CPCTypeList>()) {}

    void InitData();
    // Copies the fields and appends copies of the other's standards.
    void Copy(const CSelectAnc& other);
    bool CheckModify(const CSelectAnc& other) const;

    // The method's own standard list.
    const std::shared_ptr<CPCTypeList>& PCTypeList() const { return pcTypes_; }
    void setPCTypeList(const std::shared_ptr<CPCTypeList>& list) { pcTypes_ = list; }

private:
    std::shared_ptr<CPCTypeList> pcTypes_;
};

class CSelectAncList : public vb::SharedList<CSelectAncList, CSelectAnc> {
public:
    // Appends copies of the other list's items (this list is not emptied).
    void Copy(const CSelectAncList& other) { AppendCopies(other); }
    // Standards over all methods, and those whose IsCheck is set.
    int16_t AnchorTypeCNT() const;
    int16_t CheckCNT() const;
};

} // namespace lumo
