#pragma once
// Line breaking of message texts. Japanese has no blanks between words, and a
// label left to wrap by itself breaks between any two characters ("た / め、").
// A line too wide for the box is broken here instead, where a reader expects
// it: after a punctuation mark or a closing bracket, before an opening
// bracket, after a folder separator of a path, at the end of a run of kana before a word in kanji, katakana or
// Latin letters; and, only where none of those fits, between two characters
// that may be parted (never before a closing mark, a small kana or the
// prolonged-sound mark).

#include <QFontMetrics>
#include <QString>

namespace ui {

// The text with every line (lines end in "\n") wider than maxWidth pixels in
// fm broken into lines that fit. Breaks add only "\n"; no character is lost.
QString wrapMessageText(const QString& text, const QFontMetrics& fm, int maxWidth);

// The width in pixels of the widest line of text.
int widestLine(const QString& text, const QFontMetrics& fm);

} // namespace ui
