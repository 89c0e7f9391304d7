/*
 * Writes and reads the records of the earlier layouts as plain runs of bytes. Each Put and Get
 * pair hands the visit function of its layout to putRecord or getRecord, which runs it with a
 * Writer or a Reader as the visitor. The visitor breaks arrays and matrices into elements and
 * sends Variants through the cell functions of haninfio.h. Both helpers work on something
 * separate, a second writer or a fresh record, and touch the caller's target only after the whole
 * walk has succeeded.
 */
#include "reaction/record/haninfold.h"

#include "reaction/record/haninfio.h"

namespace hanrec {

namespace {

struct Writer {
    vbio::BinaryWriter& w;

    // More specialised than the plain T overload, so it is chosen for arrays: the elements go out
    // in storage order with no count ahead of them, which means the declared bounds alone fix the
    // length.
    template <class T, int Lo, int Hi>
    void operator()(const char*, const vb::Array<T, Lo, Hi>& a) { for (const T& e : a.items) put(e); }
    template <class T, int D, int K>
    void operator()(const char*, const vb::Matrix<T, D, K>& a) { for (const T& e : a.items) put(e); }
    template <class T>
    void operator()(const char*, const T& v) { put(v); }

    template <class T> void put(const T& v) { w.put(v); }
    // For a QVariant this non-template overload wins over the template above, so that the value is
    // written as a Variant cell.
    void put(const QVariant& v) { PutVariant(w, v); }
};

// Mirror of Writer: it must take the elements in the same order and widths, since the bytes carry
// no member names to check against.
struct Reader {
    vbio::BinaryReader& r;

    template <class T, int Lo, int Hi>
    void operator()(const char*, vb::Array<T, Lo, Hi>& a) { for (T& e : a.items) get(e); }
    template <class T, int D, int K>
    void operator()(const char*, vb::Matrix<T, D, K>& a) { for (T& e : a.items) get(e); }
    template <class T>
    void operator()(const char*, T& v) { get(v); }

    template <class T> void get(T& v) { r.get(v); }
    void get(QVariant& v) { v = GetVariant(r); }
};

// The walk is a generic lambda because the record is const here and modifiable in getRecord; its
// auto& parameter accepts both.
template <class Rec, class Walk>
void putRecord(vbio::BinaryWriter& w, const Rec& rec, Walk walk)
{
    // Built apart, so that a member that cannot be written leaves w as it was.
    vbio::BinaryWriter part;
    walk(rec, Writer{part});
    w.writeBytes(part.bytes());
}

template <class Rec, class Walk>
void getRecord(vbio::BinaryReader& r, Rec& rec, Walk walk)
{
    // Noted before the first read, as each member read moves the position on.
    const qsizetype start = r.position();
    // Takes the members in place of rec, which therefore keeps its old contents if a read throws
    // halfway.
    Rec read;
    try {
        walk(read, Reader{r});
    } catch (...) {
        // Whatever was thrown, the position goes back to the start of the record and the same
        // exception travels on to the caller.
        r.seek(start);
        throw;
    }
    rec = std::move(read);
}

} // namespace

// This function and its reader below must name the same visit function, as that walk is the only
// description of the layout; the pairs that follow keep to this too.
void PutOLDHanInf(vbio::BinaryWriter& w, const typOLDHanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLDHanInfMembers(x, v); });
}

void GetOLDHanInf(vbio::BinaryReader& r, typOLDHanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLDHanInfMembers(x, v); });
}

void PutOLD2HanInf(vbio::BinaryWriter& w, const typOLD2HanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD2HanInfMembers(x, v); });
}

void GetOLD2HanInf(vbio::BinaryReader& r, typOLD2HanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD2HanInfMembers(x, v); });
}

void PutOLD303HanInf(vbio::BinaryWriter& w, const typOLD303HanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD303HanInfMembers(x, v); });
}

void GetOLD303HanInf(vbio::BinaryReader& r, typOLD303HanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD303HanInfMembers(x, v); });
}

void PutOLD401HanInf(vbio::BinaryWriter& w, const typOLD401HanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD401HanInfMembers(x, v); });
}

void GetOLD401HanInf(vbio::BinaryReader& r, typOLD401HanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD401HanInfMembers(x, v); });
}

void PutOLD603HanInf(vbio::BinaryWriter& w, const typOLD603HanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD603HanInfMembers(x, v); });
}

void GetOLD603HanInf(vbio::BinaryReader& r, typOLD603HanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD603HanInfMembers(x, v); });
}

void PutOLD702HanInf(vbio::BinaryWriter& w, const typOLD702HanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD702HanInfMembers(x, v); });
}

void GetOLD702HanInf(vbio::BinaryReader& r, typOLD702HanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD702HanInfMembers(x, v); });
}

void PutOLD803HanInf(vbio::BinaryWriter& w, const typOLD803HanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD803HanInfMembers(x, v); });
}

void GetOLD803HanInf(vbio::BinaryReader& r, typOLD803HanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD803HanInfMembers(x, v); });
}

void PutOLD901HanInf(vbio::BinaryWriter& w, const typOLD901HanInf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD901HanInfMembers(x, v); });
}

void GetOLD901HanInf(vbio::BinaryReader& r, typOLD901HanInf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD901HanInfMembers(x, v); });
}

// The supplement's earlier layout goes through the same two helpers, so it is also written or read
// completely or not at all.
void PutOLD1102Han2Inf(vbio::BinaryWriter& w, const typOLD1102Han2Inf& rec)
{
    putRecord(w, rec, [](auto& x, auto&& v) { visitOLD1102Han2InfMembers(x, v); });
}

void GetOLD1102Han2Inf(vbio::BinaryReader& r, typOLD1102Han2Inf& rec)
{
    getRecord(r, rec, [](auto& x, auto&& v) { visitOLD1102Han2InfMembers(x, v); });
}

} // namespace hanrec
