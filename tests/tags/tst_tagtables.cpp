/*
 * Checks the tag tables that FillTagTables fills, cell by cell, against expectedtags.h. It also
 * checks that the row descriptions from pairedTagRows and singleInsertRows carry the same texts,
 * along with their captions, tooltips and places. Each test fills a fresh TagTables, so the rows
 * do not depend on one another. A last test spells chosen captions out by code point, so a
 * look-alike character cannot pass.
 */
#include "expectedtags.h"
#include "tags/tagtables.h"

#include <QTest>

class TestTagTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pairedTable_data();
    void pairedTable();
    void singleTable_data();
    void singleTable();
    void exactCharacters_data();
    void exactCharacters();
};

void TestTagTables::pairedTable_data()
{
    QTest::addColumn<int>("row");
    // All 51 rows are covered: 0 to 39 against the expected tags, and 40 to 50 must hold default,
    // empty strings.
    for (int row = 0; row < 51; ++row)
        QTest::addRow("row %d", row) << row;
}

// Every cell of the table the main window keeps, and the button description of each
// filled row; rows 40 to 50 stay empty.
void TestTagTables::pairedTable()
{
    QFETCH(int, row);
    TagTables tables;
    FillTagTables(tables);
    if (row >= 40) {
        QCOMPARE(tables.PairedTagTable[row][0], QString());
        QCOMPARE(tables.PairedTagTable[row][1], QString());
        return;
    }
    const ExpectedPairedTag &want = expectedPairedTags[row];
    QCOMPARE(tables.PairedTagTable[row][0], QString::fromUtf8(want.opening));
    QCOMPARE(tables.PairedTagTable[row][1], QString::fromUtf8(want.closing));
    const PairedTagRow &got = pairedTagRows()[row];
    QCOMPARE(got.caption, QString::fromUtf8(want.caption));
    QCOMPARE(got.tooltip, QString::fromUtf8(want.tooltip));
    QCOMPARE(got.tab, want.tab);
    // The description's texts must equal the table's cells, so both sources give the same opening
    // and closing.
    QCOMPARE(got.opening, tables.PairedTagTable[row][0]);
    QCOMPARE(got.closing, tables.PairedTagTable[row][1]);
}

void TestTagTables::singleTable_data()
{
    QTest::addColumn<int>("entry");
    // All 31 entries are covered: 0 to 23 against the expected inserts, and 24 to 30 must be
    // empty.
    for (int entry = 0; entry < 31; ++entry)
        QTest::addRow("entry %d", entry) << entry;
}

void TestTagTables::singleTable()
{
    QFETCH(int, entry);
    TagTables tables;
    FillTagTables(tables);
    if (entry >= 24) {
        QCOMPARE(tables.SingleInsertTable[entry], QString());
        return;
    }
    const ExpectedSingleInsert &want = expectedSingleInserts[entry];
    QCOMPARE(tables.SingleInsertTable[entry], QString::fromUtf8(want.text));
    const SingleInsertRow &got = singleInsertRows()[entry];
    QCOMPARE(got.caption, QString::fromUtf8(want.caption));
    QCOMPARE(got.tooltip, QString::fromUtf8(want.tooltip));
    QCOMPARE(got.place.tab, want.tab);
    QCOMPARE(got.place.bar, want.bar);
    QCOMPARE(got.text, tables.SingleInsertTable[entry]);
}

// The captions whose look-alikes are easy to type by mistake, spelled out by code point:
// half-width katakana, the full-width A, the four spaces and the trailing spaces.
void TestTagTables::exactCharacters_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::newRow("typewriter") << 6 << QStringLiteral("\uFF80\uFF72\uFF8C\uFF9F\uFF97\uFF72\uFF80");
    QTest::newRow("keyboard") << 8 << QStringLiteral("\uFF77\uFF70\uFF8E\uFF9E\uFF70\uFF84\uFF9E");
    QTest::newRow("list A") << 14 << QStringLiteral("\uFF21");
    QTest::newRow("list a") << 17 << QStringLiteral("\uFF21");
    // The gap between the two words is four ASCII spaces.
    QTest::newRow("heading cell") << 21 << QStringLiteral("\u884C/\u5217    \u898B\u51FA\u3057");
    QTest::newRow("italic") << 1 << QStringLiteral("&Italic ");
    QTest::newRow("citation") << 7 << QStringLiteral("\u5F15\u7528 ");
    QTest::newRow("strong") << 32 << QStringLiteral("\u5F37\u8ABF");
    QTest::newRow("emphasis") << 33 << QStringLiteral("\u5F37\u8ABF ");
}

void TestTagTables::exactCharacters()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QCOMPARE(pairedTagRows()[row].caption, caption);
}

// No widgets are created here, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestTagTables)
#include "tst_tagtables.moc"
