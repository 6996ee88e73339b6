#pragma once

#include "platform/interaction.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;
class SourceEditor;

// What the pickers leave for their openers; only a picker's confirming button writes.
struct ChosenStrings {
    QString ChosenColor; // colour mixer: "#RRGGBB"
    QString ChosenStyle; // style sheet dialog: a quoted style value
    QString ChosenPath;  // link path chooser; empty after "キャンセル"
};

// The pickers a command may open over a window. Each leaves its result in the chosen
// strings; the main window supplies them, so feature folders need not know each other.
struct Pickers {
    std::function<void(QWidget *over)> color;
    std::function<void(QWidget *over)> style;
    std::function<void(QWidget *over)> path;
};

// A picker as a dialog's "参照" uses it: opens the picker over a window and gives what it
// chose. The link path chooser gives "" after "キャンセル"; the colour mixer gives the
// colour chosen last (unchanged after its close box).
using ChoosePath = std::function<QString(QWidget *over)>;
using ChooseColor = std::function<QString(QWidget *over)>;

// What every command of the palette and the menus works with. The main window owns all
// of it for as long as the commands exist.
struct CommandContext {
    SourceEditor *editor = nullptr;
    Interaction interaction;
    QWidget *window = nullptr; // owner of the prompts and dialogs a command opens
    ChosenStrings *chosen = nullptr;
    Pickers pickers;
};

// The pickers of the context as dialogs use them.
ChoosePath pathChooser(const CommandContext &context);
ChooseColor colorChooser(const CommandContext &context);

// Where the focus goes once a command has run.
enum class FocusAfter {
    Editor,   // the editor, so the user types on
    Unchanged // wherever it was
};

// Makes the button or action run the command on each click, enables it, and afterwards
// gives the editor the focus when the command's rule says so.
void connectCommand(QAbstractButton *button, SourceEditor &editor, FocusAfter focus, std::function<void()> command);
void connectCommand(QAction *action, SourceEditor &editor, FocusAfter focus, std::function<void()> command);
