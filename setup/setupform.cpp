/*
 * Builds the installer's fixed-size window and runs the copy when OK is pressed. The click plans
 * the copy into the typed folder, asks before replacing existing files, carries the plan out and
 * reports the result, all through the injected interaction, so tests can answer the dialogs and
 * pass a fault hook.
 */
#include "setup/setupform.h"

#include "setup/setupcopy.h"
#include "setup/setupmessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Sizes are given in twips at 15 per pixel, e.g. the window's 4620 by 1500 becomes 308 by 100.
int pixels(int twips)
{
    return twips / 15;
}

} // namespace

namespace Setup {

Form1::Form1(Interaction interaction, QString sourceFolder, DiskFault fault, QWidget *parent)
    : QWidget(parent)
    , m_interaction(std::move(interaction))
    , m_sourceFolder(std::move(sourceFolder))
    , m_fault(std::move(fault))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("OCXセットアップ"));
    setFixedSize(pixels(4620), pixels(1500));

    Label1 = new QLabel(QStringLiteral("Systemフォルダの名前："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(pixels(120), pixels(120), pixels(4380), pixels(300));
    Text1 = new QLineEdit(defaultSetupFolder(), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(pixels(120), pixels(480), pixels(4380), pixels(345));
    Label1->setBuddy(Text1);
    Text1->setAccessibleName(QStringLiteral("Systemフォルダの名前"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(pixels(3420), pixels(960), pixels(1080), pixels(375));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    const SetupPlan plan = planSetup(m_sourceFolder, Text1->text());
    // The question appears only when existing files would change; any answer but Yes leaves the
    // disk untouched.
    if (!plan.error && !plan.replaced.isEmpty()) {
        MessageRequest question;
        question.title = windowTitle();
        question.text = replaceQuestion(plan.replaced);
        question.buttons = MessageButtons::YesNo;
        question.icon = MessageIcon::Question;
        if (m_interaction.message(this, question) != MessageAnswer::Yes)
            return;
    }
    // A plan error also arrives here, since carryOutSetup() returns it unchanged; its path and
    // reason go into the details.
    if (const std::optional<SetupFailure> failed = carryOutSetup(plan, m_fault)) {
        MessageRequest failure;
        failure.title = windowTitle();
        failure.text = QStringLiteral(
            "OCXファイルが無いか,Systemフォルダの名前が違います。"
            "問題を解決できない場合は、Velquinと同じフォルダにある"
            "Comct232.ocx、Tabctl32.ocx、Comdlg32.ocx、Richtx32.ocxをsystemフォルダに手動でコピーしてください。");
        failure.details = failed->path + u'\n' + failed->reason;
        failure.icon = MessageIcon::Warning;
        m_interaction.message(this, failure);
        return;
    }
    MessageRequest done;
    done.title = windowTitle();
    done.text = QStringLiteral("OCXのセットアップが終わりました。");
    m_interaction.message(this, done);
    // Closing the only window ends the event loop started in main().
    close();
}

} // namespace Setup
