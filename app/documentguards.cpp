/*
 * Creates the recovery keeper and the disk watch, then routes the document commands' hooks to
 * them; the disk watch asks the recovery keeper whether the text is edited.
 */
#include "app/documentguards.h"

std::unique_ptr<DocumentGuards> InstallDocumentGuards(DocumentCommands &commands, const DocumentWindow &window)
{
    auto guards = std::make_unique<DocumentGuards>();
    // The hooks hold raw pointers into the returned guards, so the guards must outlive every call
    // of those hooks.
    RecoveryKeeper *recovery = (guards->recovery = std::make_unique<RecoveryKeeper>(window, recoveryFolder())).get();
    DiskWatch *disk =
        (guards->disk = std::make_unique<DiskWatch>(commands, window, [recovery] { return recovery->edited(); })).get();
    commands.hooks.settled = [recovery, disk] {
        recovery->settled();
        disk->follow();
    };
    commands.hooks.discarded = [recovery] { recovery->discarded(); };
    commands.hooks.diskChangeTold = [disk] { disk->told(); };
    commands.hooks.openElsewhere = [recovery](const QString &path) { return recovery->openElsewhere(path); };
    return guards;
}
