/*
 * Drives the image dialog through openImage. A ScriptedInteraction runs setup and finishing steps
 * on the dialog, and a ScriptedPicker supplies what the Command2 browse returns. The tests check
 * the controls' defaults and the tag Command1 builds from ticked boxes and typed text. They also
 * check that browsing overwrites the path, that the alignment list always keeps a selection, and
 * that only OK gives a tag.
 */
#include "dialogdriver.h"
#include "dialogs/imagefrm.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
Q_DECLARE_METATYPE(DialogSetup)

namespace {

using Chooser = ScriptedPicker;

// Opens the dialog, runs the setup on it, then ends it with the given step (the script
// closes it when the step leaves it open). Gives what the opener would insert, or nothing.
std::optional<QString> run(const DialogSetup &setup, const DialogSetup &finish, ScriptedInteraction &script,
                           Chooser &chooser)
{
    answerWithSteps(script, setup, finish);
    // The opener receives the picker's function; chooser.calls shows it is used only when Command2
    // is clicked.
    return openImage(script.interaction(), nullptr, chooser.function());
}

const DialogSetup ok = [](QDialog &d) { click(d, "Command1"); };

} // namespace

class TestImgForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInInitialState()
    {
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("imgForm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("<img>"));
                QCOMPARE(child<QLabel>(d, "lblSrc")->text(), QStringLiteral("表示ファイルの指定"));
                QCOMPARE(child<QLabel>(d, "lblSrc")->buddy(), child<QLineEdit>(d, "txtSrc"));
                QCOMPARE(child<QLineEdit>(d, "txtSrc")->accessibleName(), QStringLiteral("表示ファイルの指定"));
                QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("参照"));

                QCOMPARE(child<QCheckBox>(d, "chkAlign")->text(), QStringLiteral("文字列の並び方/回り込み"));
                const auto *list = child<QListWidget>(d, "lstAlign");
                // Eight alignment items, with left selected at first.
                QCOMPARE(itemsOf(list), (QStringList{"left", "right", "top", "center", "bottom", "texttop", "absmiddle",
                                                     "absbottom"}));
                QCOMPARE(selectedTexts(list), QStringList{"left"});
                QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
                QCOMPARE(list->accessibleName(), QStringLiteral("文字列の並び方/回り込み"));

                // Seven checkbox and field pairs; each field's accessible name must be its box's
                // caption.
                const std::tuple<const char *, QString, const char *> fields[] = {
                    {"chkAlt", "代替文字", "txtAlt"},
                    {"chkWidth", "幅", "txtWidth"},
                    {"chkHeight", "高さ", "txtHeight"},
                    {"chkBorder", "枠線の太さ", "txtBorder"},
                    {"chkHspace", "水平余白", "txtHspace"},
                    {"chkVspace", "垂直余白", "txtVspace"},
                    {"chkLowsrc", "2段階イメージパス", "txtLowsrc"}};
                for (const auto &[box, caption, name] : fields) {
                    QCOMPARE(child<QCheckBox>(d, box)->text(), caption);
                    QCOMPARE(child<QLineEdit>(d, name)->accessibleName(), caption);
                }
                for (const QCheckBox *box : d.findChildren<QCheckBox *>())
                    QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
                // Eight boxes in all: these seven plus chkAlign, and every one starts unticked.
                QCOMPARE(d.findChildren<QCheckBox *>().size(), 8);
                // Every field, txtSrc included, starts empty.
                for (const QLineEdit *field : d.findChildren<QLineEdit *>())
                    QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
                QCOMPARE(child<QFrame>(d, "Line1")->frameShape(), QFrame::HLine);
                QCOMPARE(child<QFrame>(d, "Line2")->frameShape(), QFrame::VLine);
                QCOMPARE(child<QPushButton>(d, "Command1")->text(), QStringLiteral("OK"));
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY(!button->isDefault() && !button->autoDefault());
            },
            [](QDialog &) {}, script, chooser);
        QCOMPARE(result, std::nullopt);
        QCOMPARE(chooser.calls, 0);
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    void okGivesTheTagOfTheControls_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("tag");

        // src is always written in quotes, even when empty, while every other attribute needs its
        // box ticked.
        QTest::newRow("untouched") << DialogSetup([](QDialog &) {}) << "<img src=\"\">";
        // Ticking chkAlign alone uses the initial left, and the align value is quoted like src.
        QTest::newRow("path, alignment untouched") << DialogSetup([](QDialog &d) {
            type(d, "txtSrc", QStringLiteral("a.gif"));
            click(d, "chkAlign");
        }) << "<img src=\"a.gif\" align=\"left\">";
        // width and lowsrc are written unquoted, and width comes before lowsrc whichever box is
        // ticked first.
        QTest::newRow("width and lowsrc bare") << DialogSetup([](QDialog &d) {
            click(d, "chkLowsrc");
            type(d, "txtLowsrc", QStringLiteral("b.gif"));
            click(d, "chkWidth");
            type(d, "txtWidth", QStringLiteral("100"));
        }) << "<img src=\"\" width=100 lowsrc=b.gif>";
        // The fields are typed 1 to 7 from lowsrc up to alt. The tag's numbers therefore run 7
        // down to 1, which shows its fixed order: alt, width, height, border, hspace, vspace,
        // lowsrc. Of these, only alt is quoted.
        QTest::newRow("all, ticked from the last row back, path from 参照")
            << DialogSetup([](QDialog &d) {
                   const std::pair<const char *, const char *> fields[] = {
                       {"chkLowsrc", "txtLowsrc"}, {"chkVspace", "txtVspace"}, {"chkHspace", "txtHspace"},
                       {"chkBorder", "txtBorder"}, {"chkHeight", "txtHeight"}, {"chkWidth", "txtWidth"},
                       {"chkAlt", "txtAlt"}};
                   int n = 0;
                   for (const auto &[box, field] : fields) {
                       click(d, box);
                       type(d, field, QString::number(++n));
                   }
                   click(d, "chkAlign");
                   pick(d, "lstAlign", QStringLiteral("absmiddle"));
                   click(d, "Command2");
               })
            << "<img src=\"pic/a.gif\" align=\"absmiddle\" alt=\"7\" width=6 height=5 border=4 hspace=3 vspace=2"
               " lowsrc=1>";
        // chkAlt is clicked twice and so ends unticked; its typed 9 is dropped along with the
        // rest.
        QTest::newRow("typed and chosen but unticked") << DialogSetup([](QDialog &d) {
            for (const char *field :
                 {"txtAlt", "txtWidth", "txtHeight", "txtBorder", "txtHspace", "txtVspace", "txtLowsrc"})
                type(d, field, QStringLiteral("9"));
            pick(d, "lstAlign", QStringLiteral("top"));
            click(d, "chkAlt");
            click(d, "chkAlt");
        }) << "<img src=\"\">";
    }
    void okGivesTheTagOfTheControls()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, tag);
        ScriptedInteraction script;
        // The one queued answer is used only by the row that clicks Command2.
        Chooser chooser{{QStringLiteral("pic/a.gif")}};
        QCOMPARE(run(setup, ok, script, chooser), std::optional<QString>(tag));
        QVERIFY(script.unexpected().isEmpty());
    }

    // The path field takes whatever the chooser gives, typed text or not; its Cancel gives
    // "", which empties the field.
    void browseFillsThePath()
    {
        ScriptedInteraction script;
        // Two answers, one for each click: a path, then the empty string that Cancel gives.
        Chooser chooser{{QStringLiteral("img/x.png"), QString()}};
        const auto result = run(
            [&](QDialog &d) {
                auto *field = child<QLineEdit>(d, "txtSrc");
                type(d, "txtSrc", QStringLiteral("typed.gif"));
                click(d, "Command2");
                QCOMPARE(field->text(), QStringLiteral("img/x.png"));
                click(d, "Command2");
                QCOMPARE(field->text(), QString());
            },
            ok, script, chooser);
        QCOMPARE(chooser.calls, 2);
        // An emptied path still yields the src attribute, as empty quotes.
        QCOMPARE(result, std::optional<QString>("<img src=\"\">"));
    }

    // Ctrl+click on the chosen item would leave the list empty; the item stays chosen.
    void alignmentKeepsAChoice()
    {
        ScriptedInteraction script;
        Chooser chooser;
        const auto result = run(
            [](QDialog &d) {
                showAndWait(d);
                click(d, "chkAlign");
                auto *list = child<QListWidget>(d, "lstAlign");
                // Ctrl+clicking the selected item leaves it selected, both at the start and after
                // texttop is picked.
                ctrlClick(list, QStringLiteral("left"));
                QCOMPARE(selectedTexts(list), QStringList{"left"});
                pick(d, "lstAlign", QStringLiteral("texttop"));
                ctrlClick(list, QStringLiteral("texttop"));
                QCOMPARE(selectedTexts(list), QStringList{"texttop"});
            },
            ok, script, chooser);
        // The kept selection is written as a quoted align value.
        QCOMPARE(result, std::optional<QString>("<img src=\"\" align=\"texttop\">"));
    }

    // Only "OK" gives a tag; Enter in a field presses neither "OK" nor "参照".
    void onlyOkGivesATag_data()
    {
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<QString>("tag"); // empty: nothing given
        QTest::newRow("OK") << ok << "<img src=\"a.gif\">";
        QTest::newRow("close box") << DialogSetup([](QDialog &d) { d.close(); }) << QString();
        QTest::newRow("Esc") << DialogSetup([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << QString();
        QTest::newRow("Enter in the fields") << DialogSetup([](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            // Return and Enter go to three of the fields in turn, each focused first.
            for (const char *name : {"txtSrc", "txtAlt", "txtLowsrc"}) {
                auto *field = child<QLineEdit>(d, name);
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClick(field, Qt::Key_Enter);
            }
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        }) << QString();
    }
    void onlyOkGivesATag()
    {
        QFETCH(DialogSetup, finish);
        QFETCH(QString, tag);
        ScriptedInteraction script;
        // An answer is queued so that any accidental browse would show up in chooser.calls.
        Chooser chooser{{QStringLiteral("never.gif")}};
        const auto result = run(
            [](QDialog &d) {
                showAndWait(d);
                type(d, "txtSrc", QStringLiteral("a.gif"));
                child<QLineEdit>(d, "txtSrc")->setFocus();
            },
            finish, script, chooser);
        // An empty expected tag stands for no result.
        QCOMPARE(result, tag.isEmpty() ? std::nullopt : std::optional<QString>(tag));
        QCOMPARE(chooser.calls, 0);
        QVERIFY(script.unexpected().isEmpty());
    }
};

// A full application object is created, which real widgets need.
QTEST_MAIN(TestImgForm)
#include "tst_imagefrm.moc"
