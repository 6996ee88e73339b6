#pragma once

class QWidget;

// Typing goes to the editor unless the user moved the focus: a page in the preview that
// focuses a field of its own (autofocus, a script's focus()), a page load, or the window
// coming up with nothing focused never takes the keyboard away from the editor. A click
// into the preview, or Tab, still gives it the focus, as a browser would.
void keepTypingInEditor(QWidget *preview, QWidget *editor);
