/*
 * Decides from the arguments after the program's name whether to open the window or only answer on
 * the terminal, and holds the usage text that --help prints.
 */
#include "app/commandline.h"

StartRequest startRequest(const QStringList &arguments)
{
    // The whole list must equal this one element, so "--help extra" returns Window.
    if (arguments == QStringList{QStringLiteral("--version")})
        return StartRequest::Version;
    if (arguments == QStringList{QStringLiteral("--help")})
        return StartRequest::Help;
    return StartRequest::Window;
}

QString usageText()
{
    return QStringLiteral("使い方: velquin [ファイル]\n"
                          "HTML ファイルを開いて編集します。ファイルを指定しないと無題の文書で始まります。\n"
                          "空白を含めて、コマンドラインの全体がそのままファイル名になります。\n"
                          "\n"
                          "  velquin --version  バージョンを表示して終わります\n"
                          "  velquin --help     この説明を表示して終わります\n");
}
