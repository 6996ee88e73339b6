/*
 * Starts the installer: Qt's own dialog texts are switched to Japanese when that translation
 * loads, and one setup window is opened, given the executable's folder as the place the shipped
 * files are copied from.
 */
#include "setup/setupform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velquin-setup"));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    // The executable's own folder, links resolved: the editor lies beside it.
    Setup::Form1 window(qtInteraction(), QApplication::applicationDirPath());
    window.show();
    return app.exec();
}
