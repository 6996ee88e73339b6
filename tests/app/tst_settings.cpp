/*
 * Tests SettingsStore and the helpers that read and write stored settings, all against an ini file
 * in a temporary folder. init runs before every slot and deletes that file, so each slot starts
 * with no file. Slots cover defaults on a missing file, a full write read back through a fresh
 * store, how stored text becomes a number, the recent-file count, the range of the undo mode, and
 * a file that is mostly garbage.
 */
#include "app/settingsstore.h"
#include "app/storedsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("velquin.ini"));
        QFile::remove(m_path);
    }

    void emptyStoreGivesDefaults()
    {
        // With no file at all, each reader falls back to its default: no recent files,
        // UndoMode::Files and the stock tag texts.
        SettingsStore store(m_path);
        QVERIFY(readRecentFiles(store).isEmpty());
        QCOMPARE(readUndoMode(store), UndoMode::Files);
        const CustomTagTexts texts = readCustomTagTexts(store);
        QCOMPARE(texts.pair0Open, QStringLiteral("<html>"));
        QCOMPARE(texts.pair0Close, QStringLiteral("</html>"));
        QCOMPARE(texts.pair1Open, QStringLiteral("<body>"));
        QCOMPARE(texts.pair1Close, QStringLiteral("</body>"));
        QCOMPARE(texts.single, QStringLiteral("<hr>"));
    }

    void roundTripKeepsEveryValueAsTyped()
    {
        StoredSettings written;
        written.recentFiles = {QStringLiteral("/home/u/a&b.htm"), QStringLiteral("/tmp/日本語 ファイル.html"),
                               QStringLiteral("C:\\web\\index.htm")};
        written.customTags.pair0Open = QStringLiteral("<font color=\"red\">");
        written.customTags.pair0Close = QString();
        written.customTags.single = QStringLiteral("ｶﾀｶﾅ = ; # [main] \\ %");
        written.undoMode = UndoMode::Memory;
        {
            // The writing store lives in its own scope and is gone before the second store opens
            // the same path. Everything read back therefore comes from what the first store left
            // in the file.
            SettingsStore store(m_path);
            writeStoredSettings(store, written);
        }
        SettingsStore store(m_path);
        QCOMPARE(readRecentFiles(store), written.recentFiles);
        QCOMPARE(readUndoMode(store), UndoMode::Memory);
        const CustomTagTexts texts = readCustomTagTexts(store);
        QCOMPARE(texts.pair0Open, written.customTags.pair0Open);
        QCOMPARE(texts.pair0Close, QString());
        QCOMPARE(texts.single, written.customTags.single);
        // The three recent files were also counted, and the count was stored as the text "3" under
        // manu/icount.
        QCOMPARE(store.readText(QStringLiteral("manu"), QStringLiteral("icount"), QString()), QStringLiteral("3"));
    }

    void storedNumbers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint16>("read");
        // Only an optional sign followed by decimal digits, within qint16, is taken as a number.
        // Hex, a fraction, a leading space, empty text, a lone sign and 32768 (one past 32767) all
        // give the default 7.
        QTest::newRow("decimal") << "2" << qint16(2);
        QTest::newRow("signed") << "+0" << qint16(0);
        QTest::newRow("negative") << "-1" << qint16(-1);
        QTest::newRow("letters") << "two" << qint16(7);
        QTest::newRow("hex") << "0x2" << qint16(7);
        QTest::newRow("fraction") << "1.5" << qint16(7);
        QTest::newRow("spaces") << " 1" << qint16(7);
        QTest::newRow("empty") << "" << qint16(7);
        QTest::newRow("sign only") << "-" << qint16(7);
        QTest::newRow("too large") << "32768" << qint16(7);
        QTest::newRow("largest") << "32767" << qint16(32767);
    }
    void storedNumbers()
    {
        QFETCH(QString, stored);
        QFETCH(qint16, read);
        SettingsStore store(m_path);
        store.writeText(QStringLiteral("main"), QStringLiteral("ModosuMode"), stored);
        QCOMPARE(store.readNumber(QStringLiteral("main"), QStringLiteral("ModosuMode"), 7), read);
    }

    void recentCount_data()
    {
        QTest::addColumn<QString>("icount");
        QTest::addColumn<int>("entries");
        // icount alone decides how many entries come back. A negative count or a non-number gives
        // none, and a count of 3 with only key "1" stored gives "/a.htm" followed by two empty
        // entries.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative counts as none") << "-3" << 0;
        QTest::newRow("not a number") << "x" << 0;
        QTest::newRow("more than stored entries") << "3" << 3;
    }
    void recentCount()
    {
        QFETCH(QString, icount);
        QFETCH(int, entries);
        SettingsStore store(m_path);
        store.writeText(QStringLiteral("manu"), QStringLiteral("icount"), icount);
        store.writeText(QStringLiteral("manu"), QStringLiteral("1"), QStringLiteral("/a.htm"));
        const QStringList files = readRecentFiles(store);
        QCOMPARE(files.size(), entries);
        if (entries == 3)
            QCOMPARE(files, (QStringList{QStringLiteral("/a.htm"), QString(), QString()}));
    }

    void undoModeOutsideTheModesIsTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<UndoMode>("mode");
        // 0 and 2 are read as Off and Memory. Values outside the modes, -1 and 3, fall to Files,
        // the same default an empty store gives.
        QTest::newRow("off") << "0" << UndoMode::Off;
        QTest::newRow("memory") << "2" << UndoMode::Memory;
        QTest::newRow("below the modes") << "-1" << UndoMode::Files;
        QTest::newRow("above the modes") << "3" << UndoMode::Files;
    }
    void undoModeOutsideTheModesIsTheDefault()
    {
        QFETCH(QString, stored);
        SettingsStore store(m_path);
        store.writeText(QStringLiteral("main"), QStringLiteral("ModosuMode"), stored);
        QTEST(readUndoMode(store), "mode");
    }

    void garbageFileStartsWithDefaults()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length of 40 is given explicitly because the literal starts with a NUL byte, which
        // would otherwise end it at once.
        file.write(QByteArray("\x00\xff\xfe[[[main\n=\n==x\n\x01\x02[manu]\nicount=abc\n1=\n", 40));
        // A well-formed main section follows the garbage, but its ModosuMode is not a number. The
        // readers must still give every default.
        file.write("[main]\nModosuMode=zz\n");
        file.close();
        SettingsStore store(m_path);
        QVERIFY(readRecentFiles(store).isEmpty());
        QCOMPARE(readUndoMode(store), UndoMode::Files);
        QCOMPARE(readCustomTagTexts(store).single, QStringLiteral("<hr>"));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
