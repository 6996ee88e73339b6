#pragma once

#include "app/documentcommands.h"
#include "app/recoveryrecord.h"

#include <QObject>
#include <QTimer>

// Keeps this copy's recovery record: the unsaved text, written in the background at most
// a second after a change, whatever the undo mode; gone once the text is saved, let go by
// the user, or the program ends normally. At start-up it offers the records of copies
// that ended without that.
class RecoveryKeeper : public QObject {
public:
    RecoveryKeeper(DocumentWindow window, const QString &folder);

    // The text changed since the document came in or was saved.
    bool edited() const { return m_edited; }
    // Asks about each record of an ended copy; true when one was opened in this window.
    // Further records accepted are kept for the next start.
    bool offerRecovered(DocumentCommands &commands);
    void settled();
    void discarded();
    bool openElsewhere(const QString &path) const;
    // A normal end: this copy's files go.
    void endNormally();

private:
    void writeRecord();
    void removeRecord();
    bool askToRecover(const RecoveryRecord &record);

    DocumentWindow m_window;
    RecoverySlot m_slot;
    QTimer m_timer;
    bool m_edited = false;
};
