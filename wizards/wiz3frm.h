#pragma once

#include "wizards/tablewizardvalue.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The table wizard's last step: the table as a grid of cell labels, and below it the
// settings of the selected cell. The chosen cell takes the focus, and the arrow keys
// choose its neighbour as a click would. Clicking a cell keeps the controls for the cell left
// (its settings and its HTML), then shows the clicked cell's. "OK" builds the selected
// cell from the controls and writes the table text into the values. No default button;
// the close box and Esc end the wizard.
class Wiz3frm : public QDialog {
    Q_OBJECT
public:
    explicit Wiz3frm(TableWizardValues &values, QWidget *parent = nullptr);

    QLabel *Label2;
    // Cell label row x 10 + column, objectName "SelLbl(i)", accessible name
    // "セル(column,row)" counted from 1; only the chosen size is visible.
    std::array<QLabel *, MaxTableSide * MaxTableSide> SelLbl;
    QGroupBox *Frame1; // "選択セル(column,row)"
    QLabel *Label1;    // "内容："
    QLineEdit *Text1;
    QRadioButton *sel1; // "データセル"
    QRadioButton *sel2; // "見出しセル"
    QCheckBox *chkAlign;
    QListWidget *lstAlign;
    QCheckBox *chkValign;
    QListWidget *lstValign;
    QCheckBox *chkNowrap;
    QCheckBox *chkWidth;
    QLineEdit *txtWidth;
    QCheckBox *chkHeight;
    QLineEdit *txtHeight;
    QPushButton *Command1; // "OK"

private:
    void buildCellGrid();
    void buildSettingsFrame();
    void placeFrameAndButton();
    void showOpeningState();
    void SelLbl_Click(int index);
    void stepSelection(int across, int down);
    void Command1_Click();
    // The twelve controls as one record, and back.
    CellSettings controls() const;
    void SaveCellSettings();
    void BuildCellHtml();
    void LoadCellSettings();

    TableWizardValues &m_values;
    int SelectedColumn = 0;
    int SelectedRow = 0;
    CellGrid<CellSettings> m_cellSettings;
    CellGrid<QString> m_cellHtml;
};
