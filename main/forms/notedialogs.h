#pragma once
// The note dialogs: each explains one input with text, pictures and passages
// of published design guidelines, and closes with its single button "閉じる".
// ShowForm shows one modally. The notes of the automatic-design conditions are
// in notedialogs.cpp, those of the quantity conditions window, each behind its
// flat button "解説", in dlgsuuryounotes.cpp.

#include "main/forms/dialogframe.h"

namespace tervan {

// Each lays out one note in the dialog.
namespace notes {
void hosokuKakudo(QDialog* dlg);
void sounyuYotyou(QDialog* dlg);
void tdLimit(QDialog* dlg);
void ancToritukekaku(QDialog* dlg);
void priorityTa(QDialog* dlg);
void noneHaichi(QDialog* dlg);

void suuryouInfo(QDialog* dlg);
void suuryouLoss(QDialog* dlg);
void suuryouIsetu(QDialog* dlg);
} // namespace notes

// The automatic-design conditions.
using frmHosokuKakudo = NoteDialog<notes::hosokuKakudo>;       // 「すべり面勾配について」
using DlgSounyuYotyou = NoteDialog<notes::sounyuYotyou>;       // 「定着地盤の挿入余裕長について」
using DlgTdLimit = NoteDialog<notes::tdLimit>;                 // 「設計アンカー力の制限について」
using DlgAncToritukekaku = NoteDialog<notes::ancToritukekaku>; // 「反力体とアンカー取付角(δ)について」
using DlgPriorityTa = NoteDialog<notes::priorityTa>;           // 「許容アンカー力を優先するについて」
using DlgNoneHaichi = NoteDialog<notes::noneHaichi>;           // 「反力体の配置判定を無視する場合について」

// The quantity conditions window.
using DlgSuuryouInfo = NoteDialog<notes::suuryouInfo>;   // 「アンカー数量について」
using DlgSuuryouLoss = NoteDialog<notes::suuryouLoss>;   // 「ロス率について」
using DlgSuuryouIsetu = NoteDialog<notes::suuryouIsetu>; // 「移設工および足場工について」

} // namespace tervan
