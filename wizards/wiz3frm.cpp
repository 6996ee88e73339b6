/*
 * Runs the table wizard's last step as a grid of clickable cell labels above one settings frame
 * for the chosen cell. Each cell has a CellSettings record and an HTML string, both indexed by
 * column then row. Choosing a cell first stores the controls into the record and HTML of the cell
 * being left, then moves SelectedColumn and SelectedRow and loads the new cell's record back into
 * the controls. OK builds the chosen cell's HTML from the controls and joins every cell's HTML
 * with the table tag into the values' table text. The constructor's build steps must run in their
 * written order, since each later step uses widgets made by an earlier one.
 */
#include "wizards/wiz3frm.h"

#include "dialogs/dialogwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

constexpr double TwipsPerPixel = 15;
constexpr int Margin = 8;                      // pixels
constexpr int GridBottom = 2100 / 15 + Margin; // below the grid's 300 + 1800 twips
constexpr int ListWidth = 80;
constexpr int NumberWidth = 48;

// Converts a rectangle in twips to pixels at 15 twips per pixel, rounding each edge; for example,
// a left of 300 twips gives 20 pixels.
QRect pixels(const TwipsRect &twips)
{
    return QRect(qRound(twips.left / TwipsPerPixel), qRound(twips.top / TwipsPerPixel),
                 qRound(twips.width / TwipsPerPixel), qRound(twips.height / TwipsPerPixel));
}

// A cell of the grid: a framed label that reports a left click (press and release on it)
// and, while it holds the focus, the arrow keys as a step to a neighbour. Only the chosen
// cell takes the focus, so Tab stops once in the grid; it shows the focus with a frame.
class CellLabel : public QLabel {
public:
    // The callbacks are stored by value and run on this label's own events, so whatever they
    // capture must outlive the label.
    CellLabel(QWidget *parent, std::function<void()> clicked, std::function<void(int, int)> stepped)
        : QLabel(parent)
        , m_clicked(std::move(clicked))
        , m_stepped(std::move(stepped))
    {
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setAutoFillBackground(true);
        // No focus by default; the dialog gives StrongFocus only to the chosen cell, so Tab
        // reaches the grid once.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Accepting the press keeps it from reaching the dialog, and the release below only counts
    // when it ends inside the label.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
    }
    // The arrows and Space count only without modifiers; any other key goes on to QLabel.
    void keyPressEvent(QKeyEvent *event) override
    {
        // Each step is a column change, then a row change, and matches the key at the same
        // position in keys.
        const std::pair<int, int> steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        for (int k = 0; k < 4; ++k) {
            if (event->key() == keys[k] && event->modifiers() == Qt::NoModifier) {
                m_stepped(steps[k].first, steps[k].second);
                return;
            }
        }
        if ((event->key() == Qt::Key_Space) && event->modifiers() == Qt::NoModifier) {
            m_clicked();
            return;
        }
        QLabel::keyPressEvent(event);
    }
    // Both focus handlers repaint so that the dashed focus frame appears or disappears at once.
    void focusInEvent(QFocusEvent *event) override
    {
        QLabel::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QLabel::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(pen);
        // Drawn inset from the box frame so the two lines do not overlap.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }

private:
    std::function<void()> m_clicked;
    std::function<void(int, int)> m_stepped;
};

// Sets only the Window role, which shows because each cell label fills its background.
void paint(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, color);
    label->setPalette(palette);
}

QListWidget *positionList(QWidget *parent, const char *name, const QStringList &items, const QString &caption)
{
    auto *list = named(new QListWidget(parent), QString::fromLatin1(name));
    list->addItems(items);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sizes the list to show every entry with no scrolling: one row height per entry plus the
    // frame on both sides. For example, three rows of 16 pixels inside a 1-pixel frame give 50
    // pixels.
    list->setFixedSize(ListWidth, list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    list->setAccessibleName(caption);
    return list;
}

// The selected entry's index, -1 when none is.
int chosenIndex(const QListWidget *list)
{
    // Uses the selection rather than the current row, because a list can have a current row with
    // nothing selected.
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.first());
}

void choose(QListWidget *list, int index)
{
    // An out-of-range index, such as the -1 that chosenIndex saves for no selection, clears the
    // selection so that "none" is restored as "none".
    if (index < 0 || index >= list->count())
        list->selectionModel()->clear();
    else
        list->setCurrentRow(index);
}

QLineEdit *numberBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = named(new QLineEdit(parent), QString::fromLatin1(name));
    box->setFixedWidth(NumberWidth);
    box->setAccessibleName(caption);
    return box;
}

// Columns and rows are counted from 1 in the caption, so cell (0,0) shows as (1,1).
QString cellCaption(int column, int row)
{
    return QStringLiteral("選択セル(%1,%2)").arg(column + 1).arg(row + 1);
}

} // namespace

Wiz3frm::Wiz3frm(TableWizardValues &values, QWidget *parent)
    : QDialog(parent)
    , m_values(values)
{
    setObjectName(QStringLiteral("Wiz3frm"));
    setWindowTitle(QStringLiteral("テーブルウィザート"));

    Label2 =
        named(new QLabel(QStringLiteral("セルを選択して、画面下で設定してください"), this), QStringLiteral("Label2"));
    // 6000 by 300 twips, which is 400 by 20 pixels.
    Label2->setGeometry(Margin, 0, 6000 / 15, 300 / 15);
    buildCellGrid();
    buildSettingsFrame();
    placeFrameAndButton();
    // Must come last, because it shows and places labels that buildCellGrid made and sets controls
    // that buildSettingsFrame made.
    showOpeningState();
}

// A label per possible cell; only the chosen size is shown.
void Wiz3frm::buildCellGrid()
{
    for (int i = 0; i < int(SelLbl.size()); ++i) {
        auto *label = new CellLabel(
            this, [this, i] { SelLbl_Click(i); }, [this](int across, int down) { stepSelection(across, down); });
        label->setObjectName(QStringLiteral("SelLbl(%1)").arg(i));
        label->setAccessibleName(QStringLiteral("セル(%1,%2)").arg(i % MaxTableSide + 1).arg(i / MaxTableSide + 1));
        paint(label, Qt::white);
        // Hidden until showOpeningState shows the ones inside the chosen size, so a label outside
        // it is never clicked or stepped to.
        label->hide();
        SelLbl[i] = label;
    }
}

// The chosen cell's settings.
void Wiz3frm::buildSettingsFrame()
{
    // The caption starts at the first cell, to match the initial SelectedColumn and SelectedRow of
    // 0.
    Frame1 = named(new QGroupBox(cellCaption(0, 0), this), QStringLiteral("Frame1"));
    Label1 = named(new QLabel(QStringLiteral("内容："), Frame1), QStringLiteral("Label1"));
    Text1 = named(new QLineEdit(Frame1), QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    Text1->setAccessibleName(Label1->text());
    sel1 = named(new QRadioButton(QStringLiteral("データセル"), Frame1), QStringLiteral("sel1"));
    sel2 = named(new QRadioButton(QStringLiteral("見出しセル"), Frame1), QStringLiteral("sel2"));
    chkAlign = named(new QCheckBox(QStringLiteral("横位置"), Frame1), QStringLiteral("chkAlign"));
    lstAlign = positionList(Frame1, "lstAlign", cellAlignItems(), chkAlign->text());
    chkValign = named(new QCheckBox(QStringLiteral("縦位置"), Frame1), QStringLiteral("chkValign"));
    lstValign = positionList(Frame1, "lstValign", cellValignItems(), chkValign->text());
    chkNowrap = named(new QCheckBox(QStringLiteral("改行禁止"), Frame1), QStringLiteral("chkNowrap"));
    chkWidth = named(new QCheckBox(QStringLiteral("幅"), Frame1), QStringLiteral("chkWidth"));
    txtWidth = numberBox(Frame1, "txtWidth", chkWidth->text());
    chkHeight = named(new QCheckBox(QStringLiteral("高さ"), Frame1), QStringLiteral("chkHeight"));
    txtHeight = numberBox(Frame1, "txtHeight", chkHeight->text());

    auto *settings = new QGridLayout(Frame1);
    settings->addWidget(Label1, 0, 0);
    settings->addWidget(Text1, 0, 1, 1, 3);
    settings->addWidget(sel1, 1, 0);
    settings->addWidget(sel2, 1, 1);
    settings->addWidget(chkAlign, 2, 0, Qt::AlignTop);
    settings->addWidget(lstAlign, 2, 1);
    settings->addWidget(chkValign, 2, 2, Qt::AlignTop);
    settings->addWidget(lstValign, 2, 3);
    settings->addWidget(chkNowrap, 3, 0);
    settings->addWidget(chkWidth, 4, 0);
    settings->addWidget(txtWidth, 4, 1, Qt::AlignLeft);
    settings->addWidget(chkHeight, 4, 2);
    settings->addWidget(txtHeight, 4, 3, Qt::AlignLeft);
}

void Wiz3frm::placeFrameAndButton()
{
    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &Wiz3frm::Command1_Click);

    // The grid's labels sit where their twips say; the frame and the button go below it.
    const QSize frameSize = Frame1->sizeHint().expandedTo(QSize(6000 / 15, 0));
    Frame1->setGeometry(Margin, GridBottom, frameSize.width(), frameSize.height());
    const QSize buttonSize = Command1->sizeHint();
    // QRect::bottom() and right() are one pixel inside the edge, hence the +1 here and below.
    const int buttonTop = Frame1->geometry().bottom() + 1 + Margin;
    // The button's right edge lines up with the frame's right edge.
    Command1->setGeometry(Frame1->geometry().right() + 1 - buttonSize.width(), buttonTop, buttonSize.width(),
                          buttonSize.height());
    // The dialog is sized to fit exactly the frame and the button plus a margin, so it does not
    // resize.
    setFixedSize(Frame1->geometry().right() + 1 + Margin, buttonTop + buttonSize.height() + Margin);
}

void Wiz3frm::showOpeningState()
{
    // The opening state: the first cell's lists at their first entries, everything else
    // unticked and empty, the chosen size laid out, every cell of it never set.
    sel1->setChecked(true);
    // The first cell starts as the grid's only Tab stop, to match SelectedColumn and SelectedRow
    // of 0.
    SelLbl[0]->setFocusPolicy(Qt::StrongFocus);
    lstAlign->setCurrentRow(0);
    lstValign->setCurrentRow(0);
    for (int c = 0; c < m_values.TableColumns; ++c) {
        for (int r = 0; r < m_values.TableRows; ++r) {
            // The label index is row first, while the records are indexed column first.
            QLabel *label = SelLbl[r * MaxTableSide + c];
            label->setGeometry(pixels(cellTwips(m_values.TableColumns, m_values.TableRows, c, r)));
            label->show();
            // Resets every visible cell, so a cell never visited leaves emptyCellHtml in the
            // table.
            m_cellSettings[c][r] = CellSettings();
            m_cellHtml[c][r] = emptyCellHtml();
        }
    }
}

CellSettings Wiz3frm::controls() const
{
    CellSettings cell;
    cell.dataCell = sel1->isChecked();
    cell.headingCell = sel2->isChecked();
    cell.alignOn = chkAlign->isChecked();
    // Stores -1 when no entry is selected.
    cell.alignIndex = chosenIndex(lstAlign);
    cell.valignOn = chkValign->isChecked();
    cell.valignIndex = chosenIndex(lstValign);
    cell.nowrap = chkNowrap->isChecked();
    cell.widthOn = chkWidth->isChecked();
    cell.width = txtWidth->text();
    cell.heightOn = chkHeight->isChecked();
    cell.height = txtHeight->text();
    cell.content = Text1->text();
    return cell;
}

void Wiz3frm::SaveCellSettings()
{
    // Writes to the current SelectedColumn and SelectedRow, so it must run before those change.
    m_cellSettings[SelectedColumn][SelectedRow] = controls();
}

void Wiz3frm::BuildCellHtml()
{
    m_cellHtml[SelectedColumn][SelectedRow] = ::BuildCellHtml(controls());
}

void Wiz3frm::LoadCellSettings()
{
    const CellSettings &cell = m_cellSettings[SelectedColumn][SelectedRow];
    // In the saved order; of the two options the one set last wins, as only one can be on.
    sel1->setChecked(cell.dataCell);
    sel2->setChecked(cell.headingCell);
    chkAlign->setChecked(cell.alignOn);
    choose(lstAlign, cell.alignIndex);
    chkValign->setChecked(cell.valignOn);
    choose(lstValign, cell.valignIndex);
    chkNowrap->setChecked(cell.nowrap);
    chkWidth->setChecked(cell.widthOn);
    txtWidth->setText(cell.width);
    chkHeight->setChecked(cell.heightOn);
    txtHeight->setText(cell.height);
    Text1->setText(cell.content);
}

// Clicking the chosen cell again saves and reloads the same record, which leaves the controls as
// they were.
void Wiz3frm::SelLbl_Click(int index)
{
    // The chosen cell is the grid's one place in the Tab order, and keeps the focus there.
    QLabel *left = SelLbl[SelectedRow * MaxTableSide + SelectedColumn];
    // The focus moves only when the old cell held it, so a mouse click on a cell does not move the
    // focus away from a control in the frame.
    const bool focused = left->hasFocus();
    left->setFocusPolicy(Qt::NoFocus);
    SelLbl[index]->setFocusPolicy(Qt::StrongFocus);
    if (focused)
        SelLbl[index]->setFocus(Qt::OtherFocusReason);
    // Only visible labels are repainted white; the clicked cell is then marked blue.
    for (QLabel *label : SelLbl) {
        if (label->isVisibleTo(this))
            paint(label, Qt::white);
    }
    paint(SelLbl[index], QColor(0, 0, 255));
    // Saving and building here act on the cell being left, because the selection has not moved
    // yet.
    SaveCellSettings();
    BuildCellHtml();
    // Splits the index back into row and column. With a MaxTableSide of 10, for example, index 23
    // gives row 2 and column 3, and the caption shows (4,3).
    SelectedRow = index / MaxTableSide;
    SelectedColumn = index % MaxTableSide;
    LoadCellSettings();
    Frame1->setTitle(cellCaption(SelectedColumn, SelectedRow));
}

// An arrow key on the chosen cell chooses its neighbour, as a click would; the edge stops it.
void Wiz3frm::stepSelection(int across, int down)
{
    const int column = SelectedColumn + across;
    const int row = SelectedRow + down;
    // The check uses the chosen size, not MaxTableSide, so a step never reaches a hidden label.
    // For example, Left from column 0 gives -1 and nothing happens.
    if (column < 0 || column >= m_values.TableColumns || row < 0 || row >= m_values.TableRows)
        return;
    SelLbl_Click(row * MaxTableSide + column);
}

void Wiz3frm::Command1_Click()
{
    // The selected cell takes the controls as they stand; its record is not needed again.
    BuildCellHtml();
    m_values.table = tableText(m_values.TableTag, m_values.TableColumns, m_values.TableRows, m_cellHtml);
    // The caller reads the table from m_values after the dialog is accepted.
    accept();
}
