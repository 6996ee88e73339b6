/*
 * Connects the palette's element buttons to commands that insert markup fragments at the editor's
 * caret. Every button goes through live(), which inserts what its command returns, if anything,
 * and gives the editor the focus. prompted() puts a chain of prompts in front, building the
 * fragment only when every prompt is answered. Spin boxes, list selections and the editor's
 * selection are read when a button is clicked, not when it is connected.
 */
#include "tags/elementbuttons.h"

#include "platform/commandwiring.h"
#include "platform/interaction.h"
#include "platform/sourceeditor.h"
#include "tags/elementfragments.h"
#include "tags/insertion.h"
#include "tags/tagpalette.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>

#include <functional>
#include <optional>

namespace {

using Answers = QStringList;
// The fragment from the prompt answers and the selection at the moment of insertion.
using PromptedFragment = std::function<QString(const Answers &, const QString &selection)>;

PromptRequest ask(const QString &label, const QString &defaultText = QString())
{
    return PromptRequest{QStringLiteral("Velquin"), label, defaultText};
}

// Asks the prompts in order; nothing as soon as one is cancelled or answered empty, and
// then the rest are not asked.
std::optional<Answers> askInOrder(const Interaction &interaction, QWidget *parent, const QList<PromptRequest> &prompts)
{
    Answers answers;
    for (const PromptRequest &request : prompts) {
        const std::optional<QString> answer = interaction.prompt(parent, request);
        // An empty answer counts as a cancel, so no prompted fragment is built from a blank name
        // or caption.
        if (!answer || answer->isEmpty())
            return std::nullopt;
        answers << *answer;
    }
    return answers;
}

// The text of the list's selected item, if it has one.
std::optional<QString> selectedItemText(const QListWidget *list)
{
    // Only the first selected item counts; a list with nothing selected gives nothing.
    const QList<QListWidgetItem *> items = list->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    return items.first()->text();
}

} // namespace

void ConnectElementButtons(const TagPalette &palette, const CommandContext &context)
{
    // The command lambdas capture the editor as a raw pointer and the interaction by copy, so the
    // editor must outlive the buttons.
    SourceEditor *target = context.editor;
    const Interaction interaction = context.interaction;
    QWidget *promptParent = context.window;

    // A button whose command yields the fragment to insert, or nothing; the editor gets
    // the focus either way.
    const auto live = [target](QPushButton *button, std::function<std::optional<QString>()> fragment) {
        connectCommand(button, *target, FocusAfter::Editor, [target, fragment] {
            if (const std::optional<QString> text = fragment())
                InsertFragment(*target, *text);
        });
    };
    // live is captured by reference; it is called only while this function runs, as the command
    // lambdas it builds do not hold it.
    const auto prompted = [&live, target, interaction, promptParent](
                              QPushButton *button, const QList<PromptRequest> &prompts, const PromptedFragment &build) {
        live(button, [target, interaction, promptParent, prompts, build]() -> std::optional<QString> {
            const std::optional<Answers> answers = askInOrder(interaction, promptParent, prompts);
            if (!answers)
                return std::nullopt;
            // The selection is read after the prompts are answered, so a fragment that wraps it
            // uses what is selected at that moment.
            return build(*answers, target->selText());
        });
    };

    QSpinBox *fontSize = palette.VScroll1;
    QSpinBox *heading = palette.VScroll2;
    QListWidget *align = palette.List1;
    QListWidget *clear = palette.List2;
    live(palette.Command2, [target, fontSize] { return fontSizeFragment(fontSize->value(), target->selText()); });
    live(palette.Command3, [target, heading] { return headingFragment(heading->value(), target->selText()); });
    // Alignment passes the optional on as it is, while the clear button turns no selection into an
    // empty text.
    live(palette.Command5, [target, align] { return paragraphFragment(selectedItemText(align), target->selText()); });
    live(palette.Command36, [clear] { return clearFragment(selectedItemText(clear).value_or(QString())); });
    live(palette.Command23, [] { return documentSkeletonFragment(); });

    // These two requests are shared by several buttons below.
    const PromptRequest name = ask(QStringLiteral("名前を入力して下さい"));
    const PromptRequest caption = ask(QStringLiteral("キャプションを入力して下さい"));
    prompted(palette.Command27, {ask(QStringLiteral("名前を入れて下さい"))},
             [](const Answers &a, const QString &sel) { return anchorNameFragment(a[0], sel); });
    // The prompt is prefilled, so accepting it unchanged gives a non-empty answer and goes on.
    prompted(palette.Command11, {ask(QStringLiteral("e-mailアドレスを入力して下さい"), QStringLiteral("mailto:"))},
             [](const Answers &a, const QString &sel) { return formFragment(a[0], sel); });
    prompted(palette.Command12, {name}, [](const Answers &a, const QString &) { return checkBoxFragment(a[0]); });
    // Answers keep the order of their prompts, so a[0] is the name and a[1] the second prompt's
    // answer.
    prompted(palette.Command13, {name, ask(QStringLiteral("変数名を入力して下さい"))},
             [](const Answers &a, const QString &) { return radioButtonFragment(a[0], a[1]); });
    prompted(palette.Command14, {caption}, [](const Answers &a, const QString &) { return submitFragment(a[0]); });
    prompted(palette.Command15, {caption}, [](const Answers &a, const QString &) { return resetFragment(a[0]); });
    // Three prompts in a row; a cancel at any of them skips the rest, so no partly filled text
    // area is inserted.
    prompted(
        palette.Command16,
        {name, ask(QStringLiteral("縦の列の数を入力して下さい")), ask(QStringLiteral("横の列の数を入力して下さい"))},
        [](const Answers &a, const QString &sel) { return textAreaFragment(a[0], a[1], a[2], sel); });
    prompted(palette.Command17, {name}, [](const Answers &a, const QString &) { return selectFragment(a[0]); });
    prompted(palette.Command18, {ask(QStringLiteral("項目名を入力して下さい"))},
             [](const Answers &a, const QString &) { return optionFragment(a[0]); });
    prompted(palette.Command19, {name, ask(QStringLiteral("サイズを入力して下さい"))},
             [](const Answers &a, const QString &) { return textFieldFragment(a[0], a[1]); });
}
