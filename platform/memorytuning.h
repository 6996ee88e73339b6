#pragma once

// Keeps large buffers in the process once they are freed. Every keystroke gives the
// editor's text a fresh buffer while the previous one is still being written in the
// background; fetched anew from the system each time, the pages of a 10 MB page cost
// more than copying it. Call once, first thing in main().
void keepLargeBuffersForReuse();
