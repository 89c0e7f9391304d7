#pragma once
// The calculation request of an exchange client: one anchor described by
// names and values in a comma-separated text whose first field is
// "DataVersion 1.00". The reader cuts its fields, finds the tendon in the
// anchor catalogue, fills the program's cost records for one anchor stage and
// runs the anchor work estimate; a print request then shows the cost summary
// window and resets the records.

#include "anchor/entry/typanc.h"
#include "cost/engine/amount.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumo {
class clsAnchor;
}
namespace qost {
class clsDevoCalc;
class clsFrmSet;
class clsFrmOut;
} // namespace qost
namespace kovo {
class clsHanryoku;
}

namespace tervan::dde::STB3DRead {

// Cuts the first field: the text before the next comma without leading and
// trailing blanks, the text then starting after that comma. With no comma
// left the field is empty and the text stays.
QString NextField(QString& text);

// The values of a request as read.
struct Request {
    lumo::AnchorDataForDDE anc;
    uint8_t bytDigTypeANC = 0;
    uint8_t bytAssembleType = 0;
    QString strFileNameT;
    QString strFileNameB;
    double thickness = 0;
    std::array<double, 13> numbers{}; // fields 45 .. 57
};

enum class ReadStatus {
    Ok,
    WrongVersion, // field 1 is not "DataVersion 1.00" (or there are no fields)
    BadValue,     // a number field unreadable or out of its type
    OutOfRange,   // a value no window of the program takes for that item
};

// One field of the request held to the declaration of the window that holds
// the same item, or the reason it is held to none.
struct RequestField {
    int field;           // 1-based place in the request
    QString item;        // the item, as the window names it
    QString declaration; // the window and box or cell whose limits it takes
    // The range as a refusal states it; empty for a field held by a rule
    // of its own (declaration then says which).
    QString range;
};
// Every number field the reader takes (5, 10 to 20, 23 and the drilling
// lengths 46 to 55) with its declaration.
std::vector<RequestField> RequestFields();

// Reads the fields of the request text (the text is consumed). why (when
// given) gets the reason a request is not taken, naming the field.
ReadStatus ReadRequest(QString text, Request& out, QString* why = nullptr);

// True when name is one of the names of the list exactly as listed (a bare
// file name of the cost data folder).
bool IsListedFileName(const QString& name, const QStringList& listed);

// The price reply of an estimate: the total, the general lines of stage 1
// (seven fields each), "[EOF]," and one zero character.
QString PriceReply(const qost::clsAmountCol& lines, int32_t sumAnc);

// What the reader works with.
struct Context {
    lumo::clsAnchor& anchor;
    qost::clsFrmSet& frmSet;
    kovo::clsHanryoku* hanryoku = nullptr;
    // Posts the advise of an item (the server's post).
    std::function<void(const QByteArray&)> postAdvise;
};

// Reads and estimates the request; true when the estimator holds the cost
// lines of the anchor work. A request without fields or of another version,
// a refused tendon, a total length of 0, an unknown cost file or an
// unreadable number advises "-1" on "PRICE_RESULT".
bool CalcRequest(QString& request, qost::clsDevoCalc& estimator, const Context& ctx);

// Calculates the request, shows the cost summary window (through the glue's
// host) and resets the program's records for the next request.
void RunPrintRequest(QString& request, const Context& ctx);

} // namespace tervan::dde::STB3DRead
