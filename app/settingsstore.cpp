/*
 * Reads and writes texts and 16-bit numbers in an INI-format QSettings, each under a "section/key"
 * path. Numbers are stored as decimal text and read back through a strict parser, so a malformed
 * or out-of-range value gives the caller's default. sync flushes to disk and reports whether that
 * worked.
 */
#include "app/settingsstore.h"

#include <limits>

namespace {
QString keyPath(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

SettingsStore::SettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velquin"), QStringLiteral("velquin"))
{}

SettingsStore::SettingsStore(const QString &filePath)
    : m_settings(filePath, QSettings::IniFormat)
{}

QString SettingsStore::readText(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant value = m_settings.value(keyPath(section, key));
    // A missing key, or a value that cannot be turned into text, gives the default.
    if (!value.isValid() || !value.canConvert<QString>())
        return defaultValue;
    return value.toString();
}

// Takes an optional sign and then only ASCII digits, and leaves value untouched on failure: "-12"
// gives -12, while "", "+", "1 2" and "40000" (above 32767) are refused.
bool parseStoredNumber(const QString &text, qint16 &value)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    if (i == text.size())
        return false;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const long long number = text.toLongLong(&ok);
    // ok is false for text beyond the long long range; the bounds check then narrows the result to
    // qint16.
    if (!ok || number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return false;
    value = qint16(number);
    return true;
}

qint16 SettingsStore::readNumber(const QString &section, const QString &key, qint16 defaultValue) const
{
    qint16 value = 0;
    // A missing key reads as empty text, which the parser refuses, so the default comes back.
    if (!parseStoredNumber(readText(section, key, QString()), value))
        return defaultValue;
    return value;
}

void SettingsStore::writeText(const QString &section, const QString &key, const QString &value)
{
    m_settings.setValue(keyPath(section, key), value);
}

void SettingsStore::writeNumber(const QString &section, const QString &key, qint16 value)
{
    // Stored as decimal text so that readNumber's parser reads it back.
    m_settings.setValue(keyPath(section, key), QString::number(value));
}

bool SettingsStore::sync()
{
    m_settings.sync();
    // The status after sync reports a failed write, such as a file that cannot be written.
    return m_settings.status() == QSettings::NoError;
}
