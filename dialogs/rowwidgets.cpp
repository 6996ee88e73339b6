/*
 * Builds the lists and dividing lines the element dialogs share. plainList fixes a list's size so
 * every item shows at once. choiceList adds a first-row choice and a handler that brings the last
 * choice back whenever the selection empties, and chosenItem reads either kind back.
 */
#include "dialogs/rowwidgets.h"

#include "dialogs/dialogwidgets.h"

#include <QFrame>
#include <QListWidget>

#include <memory>

namespace {

constexpr int ListWidth = 80; // pixels

} // namespace

QListWidget *plainList(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *list = named(new QListWidget(parent), name);
    list->addItems(items);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The height is row 0's height times the item count, plus the frame on both sides: three
    // 20-pixel items in a 1-pixel frame give 62.
    list->setFixedSize(ListWidth, list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    return list;
}

QListWidget *choiceList(QWidget *parent, const QString &name, const QStringList &items)
{
    QListWidget *list = plainList(parent, name, items);
    list->setCurrentRow(0);
    // Shared so that every copy and run of the lambda sees one remembered row, kept alive as long
    // as the connection.
    auto last = std::make_shared<int>(0);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, last] {
        const QList<QListWidgetItem *> chosen = list->selectedItems();
        // Reselecting fires itemSelectionChanged again, which then takes the first branch and
        // records the same row.
        if (!chosen.isEmpty())
            *last = list->row(chosen.first());
        else if (QListWidgetItem *item = list->item(*last))
            item->setSelected(true);
    });
    return list;
}

std::optional<QString> chosenItem(const QListWidget *list)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first()->text();
}

QFrame *line(QWidget *parent, const QString &name)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}
