#pragma once

// Root reads and writes any file, so a case about what an ordinary user meets (a file
// that cannot be read, a folder that cannot be written) runs, when the test runs as
// root, in this same test program started again as the user nobody (setpriv) for that
// one case: its function and data row. Cases that need no such user run as they are.
#include <QString>

enum class CaseRun {
    Here,           // not root: the caller runs the case itself
    PassedAsNobody, // the case ran as nobody and passed
    FailedAsNobody  // it failed there, or could not be run as nobody (see the output)
};

// Runs the current case (QTest's current function and data tag) again as nobody when
// this process is root. output: what the child printed, or why it could not run.
CaseRun runCurrentCaseAsOrdinaryUser(QString &output);

// In a test function: returns from it when the case ran as nobody (failing the case
// when it failed there); goes on when this process is an ordinary user already.
#define RUN_AS_ORDINARY_USER()                                                                                         \
    do {                                                                                                               \
        QString ordinaryUserOutput;                                                                                    \
        switch (runCurrentCaseAsOrdinaryUser(ordinaryUserOutput)) {                                                    \
        case CaseRun::Here:                                                                                            \
            break;                                                                                                     \
        case CaseRun::PassedAsNobody:                                                                                  \
            return;                                                                                                    \
        case CaseRun::FailedAsNobody:                                                                                  \
            QFAIL(qPrintable(QStringLiteral("as the user nobody:\n") + ordinaryUserOutput));                           \
        }                                                                                                              \
    } while (false)
