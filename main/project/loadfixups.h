#pragma once
// What the loader does to a project once every block of its file is read:
// choices the current program no longer offers are taken out or replaced, and
// the user is told what changed (information boxes). Files of every version
// get these fix-ups; the older versions add their own before them (a bearing
// capacity stored with decimals is asked for again, see bearinginput.h).
//
//   1. Anchor methods that were discontinued are removed from the chosen
//      tendons of the slope and the earth-retaining anchor records, with one
//      box per record that lost any.
//   2. A discontinued reaction-structure kind (13, the ductile frame) becomes
//      a sprayed frame, with its box.
//   3. An anchor record whose chosen methods the building guideline does not
//      cover is switched to the geotechnical-society standard (one box for
//      both records).
//
// The changes stay in memory; the file on disk is changed only by a save.

#include "main/project/projectdata.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tervan {

namespace prj {

// The fix-ups of every version, in the order above, for a file whose header
// is given. The version walk (oldfixups.h) runs the older files' own fix-ups
// first: removed holds the lines of the tendons they removed from the slope
// record, and the slope record's box lists them with its own. removed is then
// emptied for the earth-retaining record.
void ApplyEveryVersionFixUps(ProjectData& p, const QByteArray& header, QString& removed);

// Walks the chosen tendons of anc in order. lineOf gives the line of a tendon
// that goes (added to removed, lines joined by a line feed) or an empty text
// for one that stays; it may change a tendon that stays. Kept tendons move up
// with their detail entries; every removed one lowers the count. Only the
// entries the record has are walked: a count beyond them keeps only the
// tendons that were kept.
void RemoveChosenTendons(lumo::typANCINF& anc, QString& removed,
                         const std::function<QString(lumo::typTENINF&)>& lineOf);

// Removes the discontinued methods from the chosen tendons of anc and adds a
// line per removed tendon to removed (lines joined by a line feed). Kept
// tendons move up with their detail entries; every removed one lowers the
// count. A SuperMC tendon of a file older than 13.001 is renumbered (standard
// position one lower) or, at position 0, removed.
void FilterRemovedTendons(const QByteArray& header, lumo::typANCINF& anc, QString& removed);

// Replaces a discontinued reaction-structure kind of p.gHanInf and says so
// (the kinds only older files hold: CheckOldRemovedStructures of oldfixups.h).
void CheckRemovedStructures(ProjectData& p, const QByteArray& header);

// Makes the record a sprayed frame with mortar, calculated as a frame.
void SetSprayedFrame(kovo::typHanInf& h);

} // namespace prj

} // namespace tervan
