#include "reaction/record/haninfio.h"

namespace hanrec {

namespace {

struct Writer {
    vbio::BinaryWriter& w;

    template <class T, int Lo, int Hi>
    void operator()(const char*, const VbArray<T, Lo, Hi>& a) { for (const T& e : a.items) put(e); }
    template <class T, int D, int K>
    void operator()(const char*, const VbMatrix<T, D, K>& a) { for (const T& e : a.items) put(e); }
    template <class T>
    void operator()(const char*, const T& v) { put(v); }

    template <class T> void put(const T& v) { w.put(v); }
    void put(const QVariant& v) { PutVariant(w, v); }
};

struct Reader {
    vbio::BinaryReader& r;

    template <class T, int Lo, int Hi>
    void operator()(const char*, VbArray<T, Lo, Hi>& a) { for (T& e : a.items) get(e); }
    template <class T, int D, int K>
    void operator()(const char*, VbMatrix<T, D, K>& a) { for (T& e : a.items) get(e); }
    template <class T>
    void operator()(const char*, T& v) { get(v); }

    template <class T> void get(T& v) { r.get(v); }
    void get(QVariant& v) { v = GetVariant(r); }
};

} // namespace

void PutVariant(vbio::BinaryWriter& w, const QVariant& value)
{
    w.writeVariant(value);
}

QVariant GetVariant(vbio::BinaryReader& r)
{
    return r.readVariant();
}

void PutHanInf(vbio::BinaryWriter& w, const typHanInf& rec)
{
    // Built apart, so that a member that cannot be written leaves w as it was.
    vbio::BinaryWriter part(1400);
    visitHanInfMembers(rec, Writer{part});
    w.writeBytes(part.bytes());
}

void GetHanInf(vbio::BinaryReader& r, typHanInf& rec)
{
    const qsizetype start = r.position();
    typHanInf read;
    try {
        visitHanInfMembers(read, Reader{r});
    } catch (...) {
        r.seek(start);
        throw;
    }
    rec = std::move(read);
}

void PutHan2Inf(vbio::BinaryWriter& w, const typHan2Inf& rec)
{
    visitHan2InfMembers(rec, Writer{w});
}

void GetHan2Inf(vbio::BinaryReader& r, typHan2Inf& rec)
{
    const qsizetype start = r.position();
    typHan2Inf read;
    try {
        visitHan2InfMembers(read, Reader{r});
    } catch (...) {
        r.seek(start);
        throw;
    }
    rec = read;
}

} // namespace hanrec
