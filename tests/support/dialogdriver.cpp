/*
 * Drives a window's named controls as a user would, finding each through child() from the header
 * so a missing control stops the run with its name. pick and itemsOf take either a drop-down list
 * or a list box under one name: they try the combo box first and fall back to a list widget, whose
 * lookup then stops the run if neither exists. answerWithSteps queues a modal answer on a
 * ScriptedInteraction that runs the setup, then the finishing step, and returns the dialog's
 * result.
 */
#include "dialogdriver.h"

#include <QDialog>
#include <QTest>

// QAbstractButton::click serves push buttons, check boxes and option buttons alike; on a checkable
// button it toggles the check as a mouse click would.
void click(const QWidget &window, const QString &name)
{
    child<QAbstractButton>(window, name)->click();
}

void type(const QWidget &window, const QString &name, const QString &text)
{
    // The whole text is replaced in one step rather than typed key by key, so textEdited is not
    // emitted, only textChanged.
    child<QLineEdit>(window, name)->setText(text);
}

void pick(const QWidget &window, const QString &name, const QString &item)
{
    // No lookup through child() here, so a missing combo box is not fatal; the name is then looked
    // up as a list box, and only that lookup stops the run.
    if (auto *combo = window.findChild<QComboBox *>(name)) {
        const int index = combo->findText(item, Qt::MatchExactly);
        if (index < 0)
            qFatal("no item %s in %s", qPrintable(item), qPrintable(name));
        combo->setCurrentIndex(index);
        return;
    }
    auto *list = child<QListWidget>(window, name);
    const QList<QListWidgetItem *> found = list->findItems(item, Qt::MatchExactly);
    // A list box must hold exactly one item with this text; a second match stops the run, where
    // the combo box branch takes the first match.
    if (found.size() != 1)
        qFatal("no single item %s in %s", qPrintable(item), qPrintable(name));
    list->setCurrentItem(found.first());
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QStringList itemsOf(const QWidget &window, const QString &name)
{
    if (const auto *combo = window.findChild<QComboBox *>(name)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    return itemsOf(child<QListWidget>(window, name));
}

void answerWithSteps(ScriptedInteraction &script, std::function<void(QDialog &)> setup,
                     std::function<void(QDialog &)> finish)
{
    // The steps are moved into the queued answer and run only when the code under test asks for
    // its next modal window.
    script.answerModal([setup = std::move(setup), finish = std::move(finish)](QDialog &d) {
        setup(d);
        finish(d);
        // Only a dialog the finishing step did not accept is closed, as its close box would; the
        // returned result is whatever that close leaves.
        if (d.result() != QDialog::Accepted)
            d.close();
        return d.result();
    });
}

void showAndWait(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("%s not shown", qPrintable(window.objectName()));
}

void ctrlClick(QListWidget *list, const QString &item)
{
    const QList<QListWidgetItem *> found = list->findItems(item, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no item %s in %s", qPrintable(item), qPrintable(list->objectName()));
    // The click lands at the centre of the item's rectangle in the viewport, so the item must be
    // scrolled into view for it to hit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(found.first()).center());
}

QStringList selectedTexts(const QListWidget *list)
{
    QStringList texts;
    for (const QListWidgetItem *item : list->selectedItems())
        texts << item->text();
    return texts;
}
