/*
 * Turns error numbers and lists of replaced files into the installer's Japanese message text.
 */
#include "setup/setupmessages.h"

#include <cerrno>
#include <cstring>

namespace {

// More would push the buttons off a small screen.
constexpr qsizetype listedFiles = 10;

} // namespace

QString setupReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスする権限がありません。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EROFS:
        return QStringLiteral("読み取り専用のファイルシステムです。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case ENOTDIR:
        return QStringLiteral("フォルダではありません。");
    default:
        // Any other number falls back to the system's text, read in the local 8-bit encoding.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString replaceQuestion(const QStringList &files)
{
    QStringList lines{QStringLiteral("次のファイルは既にあります。置き換えますか？")};
    lines << files.mid(0, listedFiles);
    // Only the first ten files are named; e.g. 13 files give the question, ten names and a last
    // line counting the other 3.
    if (files.size() > listedFiles)
        lines << QStringLiteral("ほか %1 個のファイル").arg(files.size() - listedFiles);
    return lines.join(u'\n');
}
