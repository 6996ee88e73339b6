#pragma once

#include "app/diskwatch.h"
#include "app/recovery.h"

#include <memory>

// What keeps watch over the open document beside its commands: the recovery record, the
// file on disk, and the other running copies.
struct DocumentGuards {
    std::unique_ptr<RecoveryKeeper> recovery;
    std::unique_ptr<DiskWatch> disk;
};

// Hooks the guards into the commands; the recovery folder is recoveryFolder().
std::unique_ptr<DocumentGuards> InstallDocumentGuards(DocumentCommands &commands, const DocumentWindow &window);
