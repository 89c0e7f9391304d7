#include "vb/vberror.h"

namespace vb {

VbError::VbError(int32_t number, const QString& description, const QString& source)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(description).toStdString()),
      number_(number), description_(description), source_(source)
{
}

VbError::VbError(ErrNo number, const QString& source)
    : VbError(static_cast<int32_t>(number), standardText(static_cast<int32_t>(number)), source)
{
}

QString VbError::standardText(int32_t number)
{
    switch (static_cast<ErrNo>(number)) {
    case ErrNo::InvalidProcedureCall: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case ErrNo::Overflow: return QStringLiteral("オーバーフローしました。");
    case ErrNo::OutOfMemory: return QStringLiteral("メモリが不足しています。");
    case ErrNo::SubscriptOutOfRange: return QStringLiteral("インデックスが有効範囲にありません。");
    case ErrNo::DivisionByZero: return QStringLiteral("0 で除算しました。");
    case ErrNo::TypeMismatch: return QStringLiteral("型が一致しません。");
    case ErrNo::BadFileNameOrNumber: return QStringLiteral("ファイル名または番号が不正です。");
    case ErrNo::FileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case ErrNo::BadFileMode: return QStringLiteral("ファイル モードが不正です。");
    case ErrNo::FileAlreadyOpen: return QStringLiteral("ファイルは既に開かれています。");
    case ErrNo::DeviceIOError: return QStringLiteral("デバイス I/O エラーです。");
    case ErrNo::FileAlreadyExists: return QStringLiteral("既に同名のファイルが存在しています。");
    case ErrNo::DiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case ErrNo::InputPastEndOfFile: return QStringLiteral("ファイルにこれ以上データがありません。");
    case ErrNo::PermissionDenied: return QStringLiteral("書き込みできません。");
    case ErrNo::PathFileAccessError: return QStringLiteral("パス名が無効です。");
    case ErrNo::PathNotFound: return QStringLiteral("パスが見つかりません。");
    case ErrNo::ObjectNotSet: return QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。");
    }
    return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
}

void raise(ErrNo number, const QString& source)
{
    throw VbError(number, source);
}

} // namespace vb
