/*
 * Maps the settings kept between runs onto SettingsStore keys. The recent-file list sits in one
 * section as a count plus entries keyed "1" to count, and the tag texts and undo mode sit in
 * another. Readers fall back to CustomTagTexts' built-in texts and to Files mode, and the writer
 * puts everything back and then syncs.
 */
#include "app/storedsettings.h"

#include "app/settingsstore.h"

namespace {
const QString mainSection = QStringLiteral("main");
const QString recentSection = QStringLiteral("manu");
} // namespace

QStringList readRecentFiles(const SettingsStore &store)
{
    // A negative count means an empty list.
    const qint16 count = qMax<qint16>(0, store.readNumber(recentSection, QStringLiteral("icount"), 0));
    QStringList files;
    files.reserve(count);
    // Entries are read 1-based, up to the stored count; a missing entry reads as empty text, so
    // the list always has count items.
    for (int n = 1; n <= count; ++n)
        files << store.readText(recentSection, QString::number(n), QString());
    return files;
}

CustomTagTexts readCustomTagTexts(const SettingsStore &store)
{
    CustomTagTexts texts;
    // Each default is the struct's own initial text, so a key that is absent keeps it.
    texts.pair0Open = store.readText(mainSection, QStringLiteral("10"), texts.pair0Open);
    texts.pair0Close = store.readText(mainSection, QStringLiteral("30"), texts.pair0Close);
    texts.pair1Open = store.readText(mainSection, QStringLiteral("11"), texts.pair1Open);
    texts.pair1Close = store.readText(mainSection, QStringLiteral("31"), texts.pair1Close);
    texts.single = store.readText(mainSection, QStringLiteral("4"), texts.single);
    return texts;
}

UndoMode readUndoMode(const SettingsStore &store)
{
    // A number that is no mode would switch the history off for good, and be written
    // back at exit: it counts as missing.
    const qint16 mode = store.readNumber(mainSection, QStringLiteral("ModosuMode"), qint16(UndoMode::Files));
    // Only values from Off to Memory are taken; a stored 7 or -1, for example, gives Files.
    return mode >= qint16(UndoMode::Off) && mode <= qint16(UndoMode::Memory) ? UndoMode(mode) : UndoMode::Files;
}

void writeStoredSettings(SettingsStore &store, const StoredSettings &settings)
{
    const CustomTagTexts &texts = settings.customTags;
    store.writeText(mainSection, QStringLiteral("10"), texts.pair0Open);
    store.writeText(mainSection, QStringLiteral("30"), texts.pair0Close);
    store.writeText(mainSection, QStringLiteral("11"), texts.pair1Open);
    store.writeText(mainSection, QStringLiteral("31"), texts.pair1Close);
    store.writeText(mainSection, QStringLiteral("4"), texts.single);
    store.writeNumber(mainSection, QStringLiteral("ModosuMode"), qint16(settings.undoMode));
    store.writeNumber(recentSection, QStringLiteral("icount"), qint16(settings.recentFiles.size()));
    // Written 1-based to match readRecentFiles; numbered entries above the new count stay in the
    // file but are never read, because the count bounds the read.
    for (int n = 1; n <= settings.recentFiles.size(); ++n)
        store.writeText(recentSection, QString::number(n), settings.recentFiles[n - 1]);
    store.sync();
}
