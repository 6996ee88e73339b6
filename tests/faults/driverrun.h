#pragma once

#include <QProcess>
#include <QStringList>

class Workspace;

// One run of the fault driver in a workspace, as the workspace's user. Reads the
// driver's "key: value" lines as they come.
class DriverRun {
public:
    DriverRun(const Workspace &workspace, const QStringList &arguments);
    ~DriverRun();
    DriverRun(const DriverRun &) = delete;
    DriverRun &operator=(const DriverRun &) = delete;

    // Waits until a line with this key whose value starts with the prefix came;
    // false when the driver ended or the time ran out first.
    bool waitForLine(const QString &key, const QString &valuePrefix, int timeoutMs);
    // Waits for the end; false when the time ran out (the driver is then killed).
    bool finish(int timeoutMs);
    void kill();

    // True when the driver ran every step and returned 0.
    bool succeeded() const;
    // The values of the lines with this key, in order, unescaped.
    QStringList values(const QString &key) const;
    // Whether a message with this text in it was shown.
    bool showed(const QString &text) const;
    // All it printed, for failure messages.
    QString transcript() const;

private:
    void readLines();

    QProcess m_process;
    QStringList m_lines;
    QByteArray m_partial;
    QByteArray m_errors;
};
