/*
 * Drives the marquee dialog through a scripted interaction and checks its initial widgets and the
 * wrap it gives. The helper run registers a setup step and a finish step, then calls openMarquee,
 * which shows the dialog and runs both steps before returning. Three check boxes each guard a
 * single-choice list and seven guard a text field. The tests cover the tag OK produces, lists that
 * keep their choice under Ctrl+click, and ways of ending the dialog that give nothing.
 */
#include "dialogdriver.h"
#include "dialogs/marqueefrm.h"
#include "scriptedinteraction.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using DialogSetup = std::function<void(QDialog &)>;
Q_DECLARE_METATYPE(DialogSetup)

namespace {

// Opens the dialog, runs the setup on it, then ends it with the given step (the script
// closes it when the step leaves it open). Gives what the opener would put in place of a
// selection "SEL", or nothing.
std::optional<QString> run(const DialogSetup &setup, const DialogSetup &finish, ScriptedInteraction &script)
{
    // The steps must be in place before openMarquee runs, because the dialog is shown and ended
    // within that call.
    answerWithSteps(script, setup, finish);
    const auto wrap = openMarquee(script.interaction(), nullptr);
    if (!wrap)
        return std::nullopt;
    // For example, the untouched dialog ended with OK gives "<marquee>SEL</marquee>".
    return wrap->opening + QStringLiteral("SEL") + wrap->closing;
}

// cmdOK is the button checked to read "OK" in opensInInitialState.
const DialogSetup ok = [](QDialog &d) { click(d, "cmdOK"); };

} // namespace

class TestMarqueeFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInInitialState()
    {
        ScriptedInteraction script;
        const auto result = run(
            [](QDialog &d) {
                QCOMPARE(d.objectName(), QStringLiteral("Marqueefrm"));
                QCOMPARE(d.windowTitle(), QStringLiteral("marquee"));
                // Each row gives a list's check box, its caption, the list and its items. The
                // caption doubles as the list's accessible name.
                const std::tuple<const char *, QString, const char *, QStringList> lists[] = {
                    {"chkAlign", "スクロールテキストの垂直位置", "lstAlign", {"left", "center", "right"}},
                    {"chkBehavior", "スクロール方法", "lstBehavior", {"scroll", "slide", "alternate"}},
                    {"chkDirection", "スクロール方向", "lstDirection", {"left", "right"}}};
                for (const auto &[box, caption, name, items] : lists) {
                    QCOMPARE(child<QCheckBox>(d, box)->text(), caption);
                    QVERIFY(!child<QCheckBox>(d, box)->isChecked());
                    const auto *list = child<QListWidget>(d, name);
                    QCOMPARE(itemsOf(list), items);
                    // Each list starts with its first item chosen. This is why ticking a box
                    // without picking writes that item.
                    QCOMPARE(selectedTexts(list), QStringList{items.first()});
                    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
                    QCOMPARE(list->accessibleName(), caption);
                }
                // The seven text fields are listed in the order their attributes appear in the
                // tag.
                const std::tuple<const char *, QString, const char *> fields[] = {
                    {"chkHeight", "マーキーエリアの高さ", "txtHeight"},
                    {"chkWidth", "マーキーエリアの幅", "txtWidth"},
                    {"chkHspace", "マーキーエリアの左右余白", "txtHspace"},
                    {"chkVspace", "マーキーエリアの上下余白", "txtVspace"},
                    {"chkLoop", "スクロールの回数", "txtLoop"},
                    {"chkScrollamount", "文字列が進むピクセル数", "txtScrollamount"},
                    {"chkScrolldelay", "スクロール再描画間隔", "txtScrolldelay"}};
                for (const auto &[box, caption, name] : fields) {
                    QCOMPARE(child<QCheckBox>(d, box)->text(), caption);
                    QVERIFY(!child<QCheckBox>(d, box)->isChecked());
                    QCOMPARE(child<QLineEdit>(d, name)->text(), QString());
                    QCOMPARE(child<QLineEdit>(d, name)->accessibleName(), caption);
                }
                // Ten is three list boxes plus seven field boxes, so the dialog has no other check
                // box.
                QCOMPARE(d.findChildren<QCheckBox *>().size(), 10);
                for (const char *name : {"Line1", "Line2", "Line3", "Line4"})
                    QCOMPARE(child<QFrame>(d, name)->frameShape(), QFrame::HLine);
                QCOMPARE(child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("OK"));
                // No button is a default or auto-default, so Enter in a field cannot press OK.
                for (const QPushButton *button : d.findChildren<QPushButton *>())
                    QVERIFY(!button->isDefault() && !button->autoDefault());
            },
            [](QDialog &) {}, script);
        // The finish step is empty, so the script closes the dialog and no wrap comes back.
        QCOMPARE(result, std::nullopt);
        // The script recorded exactly one "modal" request while the dialog was open.
        QCOMPARE(script.askedOf(QStringLiteral("modal")).size(), 1);
        QVERIFY(script.unexpected().isEmpty());
    }

    void okGivesTheWrapOfTheControls_data()
    {
        QTest::addColumn<DialogSetup>("setup");
        QTest::addColumn<QString>("fragment");

        QTest::newRow("untouched") << DialogSetup([](QDialog &) {}) << "<marquee>SEL</marquee>";
        QTest::newRow("direction right") << DialogSetup([](QDialog &d) {
            click(d, "chkDirection");
            pick(d, "lstDirection", QStringLiteral("right"));
        }) << "<marquee dirction=\"right\">SEL</marquee>";
        // Only the box is ticked, so the list's initial first item, "scroll", is written.
        QTest::newRow("behavior left at its first item")
            << DialogSetup([](QDialog &d) { click(d, "chkBehavior"); }) << "<marquee behavior=\"scroll\">SEL</marquee>";
        // Boxes are ticked from the bottom row upwards, yet the tag keeps its fixed order: align,
        // behavior, direction, then the seven numbers from height to scrolldelay.
        QTest::newRow("all ten, ticked from the last row back")
            << DialogSetup([](QDialog &d) {
                   const std::pair<const char *, const char *> fields[] = {{"chkScrolldelay", "txtScrolldelay"},
                                                                           {"chkScrollamount", "txtScrollamount"},
                                                                           {"chkLoop", "txtLoop"},
                                                                           {"chkVspace", "txtVspace"},
                                                                           {"chkHspace", "txtHspace"},
                                                                           {"chkWidth", "txtWidth"},
                                                                           {"chkHeight", "txtHeight"}};
                   int n = 0;
                   for (const auto &[box, field] : fields) {
                       click(d, box);
                       // The pre-increment numbers the fields 1 to 7 in click order. So
                       // scrolldelay gets 1 and height gets 7, as the expected tag shows.
                       type(d, field, QString::number(++n));
                   }
                   // Direction is ticked without a pick, so it keeps its first item, "left".
                   click(d, "chkDirection");
                   click(d, "chkBehavior");
                   pick(d, "lstBehavior", QStringLiteral("alternate"));
                   click(d, "chkAlign");
                   pick(d, "lstAlign", QStringLiteral("right"));
               })
            << "<marquee align=\"right\" behavior=\"alternate\" dirction=\"left\" height=7 width=6 hspace=5 vspace=4"
               " loop=3 scrollamount=2 scrolldelay=1>SEL</marquee>";
        QTest::newRow("typed and chosen but unticked") << DialogSetup([](QDialog &d) {
            for (const char *field :
                 {"txtHeight", "txtWidth", "txtHspace", "txtVspace", "txtLoop", "txtScrollamount", "txtScrolldelay"})
                type(d, field, QStringLiteral("9"));
            pick(d, "lstAlign", QStringLiteral("center"));
            pick(d, "lstBehavior", QStringLiteral("slide"));
            pick(d, "lstDirection", QStringLiteral("right"));
            click(d, "chkLoop");
            // Clicking twice returns chkLoop to unticked, so its typed 9 is dropped with the rest.
            click(d, "chkLoop");
        }) << "<marquee>SEL</marquee>";
    }
    void okGivesTheWrapOfTheControls()
    {
        QFETCH(DialogSetup, setup);
        QFETCH(QString, fragment);
        ScriptedInteraction script;
        QCOMPARE(run(setup, ok, script), std::optional<QString>(fragment));
        QVERIFY(script.unexpected().isEmpty());
    }

    // Ctrl+click on a list's chosen item would leave it empty; the item stays chosen and
    // goes into the tag.
    void listsKeepAChoice_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("item"); // picked before the Ctrl+click
        QTest::addColumn<QString>("fragment");
        QTest::newRow("position, first item") << "chkAlign"
                                              << "lstAlign"
                                              << "left"
                                              << "<marquee align=\"left\">SEL</marquee>";
        QTest::newRow("method, picked item") << "chkBehavior"
                                             << "lstBehavior"
                                             << "slide"
                                             << "<marquee behavior=\"slide\">SEL</marquee>";
        QTest::newRow("direction, picked item") << "chkDirection"
                                                << "lstDirection"
                                                << "right"
                                                << "<marquee dirction=\"right\">SEL</marquee>";
    }
    void listsKeepAChoice()
    {
        QFETCH(QString, box);
        QFETCH(QString, list);
        QFETCH(QString, item);
        QFETCH(QString, fragment);
        ScriptedInteraction script;
        const auto result = run(
            [&](QDialog &d) {
                // The dialog must be shown for the simulated mouse clicks to reach the list.
                showAndWait(d);
                // The box is ticked so that the kept choice shows up in the tag.
                click(d, box);
                pick(d, list, item);
                auto *widget = child<QListWidget>(d, list);
                ctrlClick(widget, item);
                QCOMPARE(selectedTexts(widget), QStringList{item});
                // A second Ctrl+click checks that the choice survives repetition and does not
                // toggle back.
                ctrlClick(widget, item);
                QCOMPARE(selectedTexts(widget), QStringList{item});
            },
            ok, script);
        QCOMPARE(result, std::optional<QString>(fragment));
    }

    // Only "OK" gives a wrap; Enter in a field must not act as "OK".
    void onlyOkGivesAWrap_data()
    {
        QTest::addColumn<DialogSetup>("finish");
        QTest::addColumn<QString>("fragment"); // empty: nothing given
        // The setup ticks loop and types 3, so OK gives loop=3.
        QTest::newRow("OK") << ok << "<marquee loop=3>SEL</marquee>";
        QTest::newRow("close box") << DialogSetup([](QDialog &d) { d.close(); }) << QString();
        QTest::newRow("Esc") << DialogSetup([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }) << QString();
        QTest::newRow("Enter in the fields") << DialogSetup([](QDialog &d) {
            QSignalSpy finished(&d, &QDialog::finished);
            // Each of three fields gets both Return and Enter, after taking focus itself.
            for (const char *name : {"txtLoop", "txtHeight", "txtScrolldelay"}) {
                auto *field = child<QLineEdit>(d, name);
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClick(field, Qt::Key_Enter);
            }
            // Nothing finished and the dialog is still shown, so the script's own close ends it
            // and the result is empty.
            QVERIFY(finished.isEmpty());
            QVERIFY(d.isVisible());
        }) << QString();
    }
    void onlyOkGivesAWrap()
    {
        QFETCH(DialogSetup, finish);
        QFETCH(QString, fragment);
        ScriptedInteraction script;
        const auto result = run(
            [](QDialog &d) {
                showAndWait(d);
                click(d, "chkLoop");
                type(d, "txtLoop", QStringLiteral("3"));
                // Focus is left in txtLoop so that Esc and the key rows act from inside a field.
                child<QLineEdit>(d, "txtLoop")->setFocus();
            },
            finish, script);
        // An empty expected fragment stands for no wrap at all.
        QCOMPARE(result, fragment.isEmpty() ? std::nullopt : std::optional<QString>(fragment));
        QVERIFY(script.unexpected().isEmpty());
    }
};

QTEST_MAIN(TestMarqueeFrm)
#include "tst_marqueefrm.moc"
