#pragma once
// What the loader does to a project read from a file of an older version,
// after the whole file was read, the project replaced and, where the user
// agreed, converted to SI units. Choices the current program no longer offers
// are taken out or replaced, values the current forms cannot show are asked
// for again, settings of the automatic design that changed meaning are set
// anew, and the user is told what changed. In this order:
//
//   files of 1.00 to 4.00
//     1. the first tendon entry with method 3 gets method 14, then the
//        chosen tendons are put in method order (ReorderTendons);
//     2. FloTec tendons (material 1, method 4) are removed;
//     3. the cost method of the anchor association becomes that of the
//        ministry, with a box;
//     4. a bearing capacity stored with decimals is asked for again
//        (bearinginput.h);
//   files older than 8.001
//     5. the complete slope ranges move to the front (CompactRanges);
//     6. overhangs of frames and slabs are cut, cross blocks of the removed
//        placement "fixed beam length" are placed by lengths;
//     7. a subgrade reaction above 9999.9 becomes 0;
//     8. F-TB tendons are removed, the later standards of that method move
//        down one place, KTB tendons take their current name;
//   every version (loadfixups.h)
//     9. discontinued methods are removed from both anchor records, one box
//        per record listing every tendon removed here and in 2 and 8;
//    10. discontinued reaction-structure kinds are replaced, with a box each
//        (the kinds of files before 9.00 and 12.001: CheckOldRemovedStructures);
//    11. the building-guideline check of both anchor records.
//
// A removed tendon takes its detail entry with it: kept tendons move up
// together with their details, so no tendon ends with another's values.
// Everything changes the project in memory only.

#include "main/project/projectdata.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tervan {

namespace prj {

// The notice the loader shows once a file of an older version was read:
// Ver1301 for 13.001 and 13.002, Ver13 for every file older than 13.001.
enum class VersionNotice { None, Ver13, Ver1301 };
VersionNotice VersionNoticeFor(const QByteArray& header);

// The notice windows (DlgMsgBoxVer13, DlgMsgBoxVer1301), installed by the
// program; without them (tests, tools) no notice is shown.
class VersionNoticeUi {
public:
    virtual ~VersionNoticeUi() = default;
    // Shows the notice modally until the user closes it.
    virtual void ShowVersionNotice(VersionNotice notice) = 0;
};
// Installs one (not owned); nullptr removes it. Returns the one before.
VersionNoticeUi* setVersionNoticeUi(VersionNoticeUi* ui);

// Shows the notice of the header's version, if it has one.
void ShowVersionNotice(const QByteArray& header);

// The files whose tendon, cost and bearing values need the fixes 1 to 4:
// versions 1.00, 2.02, B3.002, 3.02 and 4.00.
bool IsVer400OrOlder(const QByteArray& header);

// Puts the chosen tendons of a record in method order (see ancconvert.h).
using TendonReorder = std::function<void(lumo::typANCINF&)>;

// 1. For files of 1.00 to 4.00: the first of all 33 tendon entries of
// p.gAncInf with method 3 gets method 14, then reorder runs on the record
// (when it is set).
void RenumberOldMethodCode(ProjectData& p, const QByteArray& header, const TendonReorder& reorder);

// 2. For files of 1.00 to 4.00: removes every chosen FloTec tendon of
// p.gAncInf and adds one line per removed tendon to removed.
void RemoveFloTecTendons(ProjectData& p, const QByteArray& header, QString& removed);

// 3. For files of 1.00 to 4.00 whose cost choice takes the anchor
// association's method (bytMethodANC 1): says so and sets the ministry's (0).
// The cost library keeps the choice it was handed while the file was read.
void ReplaceAssociationCostMethod(ProjectData& p, const QByteArray& header);

// 5. Ranges 0..9: when a range without both end points comes before a
// complete one, the complete ranges move to the front in their order, each
// with all its values, and every range after them up to 9 is reset. Nothing
// changes otherwise. The most anchors per range stay where they are.
void CompactRanges(ProjectData& p);

// 6 and 7. For files older than 8.001: overhangs of frames and slabs are cut
// (shortest overhang 0); cross blocks placed by the fixed beam length are
// placed by lengths, both fixed lengths the beam length; a subgrade reaction
// above 9999.9 becomes 0.
void FixOldAutoDesign(ProjectData& p, const QByteArray& header);

// 8. For files older than 8.001: the chosen tendons of p.gAncInf are walked
// in order; F-TB (material 2, method 1, standard 2) is removed with its line,
// standards 3 and 4 of that method move down one place, KTB tendons
// (material 1, method 6) take the name "KTB・荷重分散型永久アンカー".
void FixOldTendons(ProjectData& p, const QByteArray& header, QString& removed);

// The part of CheckRemovedStructures that only older files need: files older
// than 9.00 get the Koala-frame defaults (unless that frame is chosen) and
// lose the star-shaped GET plate; files older than 12.001 lose the kinds 9
// and 10. Each replaced kind becomes a sprayed frame, with its box.
void CheckOldRemovedStructures(ProjectData& p, const QByteArray& header);

// What the loader hands the fix-ups of older files.
struct OldFileFixUpHooks {
    // ReorderTendons of the converters of old anchor records; without it the
    // tendons keep their order.
    TendonReorder reorder;
};

// Runs the fix-ups above in their order on a project loaded from a file of
// the given header, then those of every version (ApplyEveryVersionFixUps of
// loadfixups.h) with removed holding what 2 and 8 collected. removed comes
// back empty or with the earth-retaining record's lines. The bearing question
// goes through bearingInput(), the boxes through the message service.
void ApplyOldFileFixUps(ProjectData& p, const QByteArray& header, QString& removed,
                        const OldFileFixUpHooks& hooks = {});

} // namespace prj

} // namespace tervan
