#include "app/commandline.h"
#include "app/form1.h"
#include "app/settingsstore.h"
#include "platform/localpagescheme.h"
#include "platform/memorytuning.h"
#include "platform/productidentity.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Answered on the terminal before any window or the web engine comes up.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    switch (startRequest(rawArguments)) {
    case StartRequest::Version:
        std::fputs((versionLine() + u'\n').toUtf8().constData(), stdout);
        return 0;
    case StartRequest::Help:
        std::fputs(usageText().toUtf8().constData(), stdout);
        return 0;
    case StartRequest::Window:
        break;
    }

    keepLargeBuffersForReuse();
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velquin"));
    QApplication::setApplicationVersion(QStringLiteral(VELQUIN_VERSION));

    // The standard buttons and dialogs speak Japanese like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    // The whole argument text is the document's path.
    const QStringList arguments = QApplication::arguments().mid(1);
    std::optional<QString> commandLine;
    if (!arguments.isEmpty())
        commandLine = arguments.join(QLatin1Char(' '));

    SettingsStore settings;
    Form1 window(qtInteraction(), settings, QApplication::applicationDirPath());
    QObject::connect(&window, &Form1::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    // A copy started from the File menu comes up minimised; its own copies decide anew.
    window.setStartMinimized(qEnvironmentVariable("VELQUIN_START_MINIMIZED") == QLatin1String("1"));
    qunsetenv("VELQUIN_START_MINIMIZED");
    window.load(commandLine);
    return app.exec();
}
