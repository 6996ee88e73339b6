// The font chooser from the keyboard: the size box is reached by its access key, a size
// with one decimal is typed, and Enter answers with that size; a size that makes no font
// leaves Enter without effect, so only Escape ends the dialog.
#include "platform/fontchooser.h"

#include <QApplication>
#include <QTest>

#include <optional>

class TestFontChooser : public QObject {
    Q_OBJECT
private slots:
    void typedSizeIsTheAnswer_data();
    void typedSizeIsTheAnswer();
};

void TestFontChooser::typedSizeIsTheAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected"); // 0: no font, the dialog is cancelled
    QTest::newRow("half point") << QStringLiteral("10.5") << 10.5;
    QTest::newRow("whole") << QStringLiteral("14") << 14.0;
    QTest::newRow("not a size") << QStringLiteral("abc") << 0.0;
}

void TestFontChooser::typedSizeIsTheAnswer()
{
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFont initial(QStringLiteral("Sans"));
    initial.setPointSizeF(9);
    const auto runModal = [&](QDialog &dialog) {
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            return int(QDialog::Rejected);
        QWindow *window = dialog.windowHandle();
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(window, Qt::Key_Return);
        if (dialog.isVisible())
            QTest::keyClick(window, Qt::Key_Escape);
        return dialog.result();
    };
    const std::optional<QFont> chosen = chooseFont(runModal, nullptr, initial);
    if (expected == 0) {
        QVERIFY(!chosen);
        return;
    }
    QVERIFY(chosen);
    QCOMPARE(chosen->pointSizeF(), expected);
    QCOMPARE(chosen->family(), initial.family());
}

QTEST_MAIN(TestFontChooser)
#include "tst_fontchooser.moc"
