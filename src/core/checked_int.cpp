/*
 * Turns a run-time error number into its description and throws it as a RuntimeError, which trap
 * catches.
 */
#include "core/checked_int.h"

#include <QHash>

namespace rivod {

QString errorDescription(qint32 number)
{
    // The descriptions the Japanese run-time gives for the errors this game can meet.
    static const QHash<qint32, QString> descriptions = {
        {5, QStringLiteral("プロシージャの呼び出し、または引数が不正です。")},
        {6, QStringLiteral("オーバーフローしました。")},
        {7, QStringLiteral("メモリが不足しています。")},
        {9, QStringLiteral("インデックスが有効範囲にありません。")},
        {11, QStringLiteral("0 で除算しました。")},
        {13, QStringLiteral("型が一致しません。")},
        {52, QStringLiteral("ファイル名または番号が不正です。")},
        {53, QStringLiteral("ファイルが見つかりません。")},
        {61, QStringLiteral("ディスクの空き容量が不足しています。")},
        {70, QStringLiteral("書き込みできません。")},
        {75, QStringLiteral("パス名が無効です。")},
        {76, QStringLiteral("パスが見つかりません。")},
    };
    // Numbers not in the table get the general application-defined error text.
    return descriptions.value(number, QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。"));
}

void raiseError(qint32 number)
{
    // Throws, so the caller's remaining statements are skipped up to the nearest trap.
    throw RuntimeError{number, errorDescription(number)};
}

} // namespace rivod
