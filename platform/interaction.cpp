/*
 * Builds the Interaction that shows the toolkit's real message boxes, prompts, file, print, font
 * and colour dialogs, modal windows and pop-up menus. Each request is turned into settings on a
 * dialog made on the stack, run modally, and its result is mapped back to the Interaction's answer
 * types. The file dialog reads the caller's FileDialogState and updates it on confirmation, so the
 * next showing starts from the last chosen file and filter.
 */
#include "platform/interaction.h"

#include "platform/fontchooser.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            // Qt matches "*.*" only against names that contain a dot, so it is widened to "*".
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

namespace {

// Maps the request's icon and buttons onto a QMessageBox, then maps the exec result back to a
// MessageAnswer.
MessageAnswer showMessage(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setInformativeText(request.details);
    switch (request.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Escape then answers Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    // The close box of a Yes/No/Cancel box counts as Cancel.
    return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::optional<QString> showPrompt(QWidget *parent, const PromptRequest &request)
{
    // ok stays false when the prompt is cancelled; a confirmed empty answer still returns an empty
    // string, not nullopt.
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, request.title, request.label, QLineEdit::Normal, request.defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<QString> showFileDialog(QWidget *parent, const FileDialogRequest &request, FileDialogState &state)
{
    QFileDialog dialog(parent);
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    // A stored index outside the current filter list is ignored, and Qt's default filter stays
    // selected.
    if (state.filterIndex >= 0 && state.filterIndex < filters.size())
        dialog.selectNameFilter(filters[state.filterIndex]);
    if (request.mode == FileDialogMode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // An existing file is replaced without asking, and the name is used as typed.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Preselects the last chosen path, so the dialog reopens there.
    if (!state.fileName.isEmpty())
        dialog.selectFile(state.fileName);
    // A confirmed dialog with no selected file counts as cancelled and leaves the state unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    state.fileName = chosen;
    // indexOf gives -1 when the selected filter text is not in the list; that is stored as 0.
    state.filterIndex = int(filters.indexOf(dialog.selectedNameFilter()));
    if (state.filterIndex < 0)
        state.filterIndex = 0;
    return chosen;
}

// Returns whether printing was confirmed; the dialog writes the chosen settings into the printer.
bool showPrintDialog(QWidget *parent, QPrinter &printer, const PrintDialogRequest &request)
{
    QPrintDialog dialog(&printer, parent);
    // Printing to a file is left out; copies go to the printer driver.
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintShowPageSize;
    if (request.selectionOffered)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    // When a selection can be printed, it is preselected as the range.
    if (request.selectionOffered)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

Interaction qtInteraction()
{
    Interaction interaction;
    interaction.message = showMessage;
    interaction.prompt = showPrompt;
    interaction.fileDialog = showFileDialog;
    interaction.printDialog = showPrintDialog;
    // The chooser is run through a plain exec here; chooseFont takes runModal as a parameter, so
    // other callers can drive it differently.
    interaction.fontDialog = [](QWidget *parent, const QFont &initial) {
        return chooseFont([](QDialog &dialog) { return dialog.exec(); }, parent, initial);
    };
    interaction.colorDialog = [](QWidget *parent, const QColor &initial) -> std::optional<QColor> {
        // getColor returns an invalid colour on cancel, which becomes nullopt.
        const QColor color = QColorDialog::getColor(initial, parent);
        if (!color.isValid())
            return std::nullopt;
        return color;
    };
    interaction.runModal = [](QDialog &dialog) { return dialog.exec(); };
    // The action returned by exec is ignored; a chosen item has already been triggered.
    interaction.popupMenu = [](QMenu &menu, const QPoint &globalPosition) { menu.exec(globalPosition); };
    return interaction;
}
