/*
 * Connects the File menu's two print commands. Text printing uses a printer on the stack and
 * prints before the handler returns. Page printing puts the printer on the heap, because
 * QWebEngineView prints in the background, and a one-shot printFinished handler deletes it.
 */
#include "app/printcommands.h"

#include "app/filemenu.h"
#include "platform/browserview.h"
#include "platform/commandwiring.h"
#include "platform/sourceeditor.h"

#include <QAction>
#include <QPrinter>

void ConnectPrintCommands(const FileMenu &file, QWidget *window, SourceEditor *editor, BrowserView *browser,
                          const Interaction &interaction)
{
    connectCommand(file.PrintText, *editor, FocusAfter::Unchanged, [window, editor, interaction] {
        QPrinter printer(QPrinter::HighResolution);
        PrintDialogRequest request;
        request.selectionOffered = editor->selLength() != 0;
        // With a selection present, the dialog opens with the Selection range already chosen.
        if (request.selectionOffered)
            printer.setPrintRange(QPrinter::Selection);
        if (!interaction.printDialog(window, printer, request))
            return;
        // With nothing selected, or the whole range chosen, the whole text is printed.
        if (editor->selLength() != 0 && printer.printRange() == QPrinter::Selection)
            editor->printSelection(&printer);
        else
            editor->print(&printer);
    });
    connectCommand(file.PrintBrowse, *editor, FocusAfter::Unchanged, [window, browser, interaction] {
        auto *printer = new QPrinter(QPrinter::HighResolution);
        PrintDialogRequest request;
        // A cancelled dialog means no print will finish, so the printer is freed here.
        if (!interaction.printDialog(window, *printer, request)) {
            delete printer;
            return;
        }
        // The page prints in the background; the printer lives until it is done.
        QObject::connect(
            browser, &QWebEngineView::printFinished, browser, [printer] { delete printer; }, Qt::SingleShotConnection);
        // The handler is connected before printing starts, so the finish signal cannot be missed.
        // Being single-shot, it frees only this printer and does not fire for a later print.
        browser->printPage(printer);
    });
}
