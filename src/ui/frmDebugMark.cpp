#include "ui/frmDebugMark.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "trace/tracelog.h"
#include "state/profiles.h"
#include "platform/textformat.h"
#include "widgets/dialogframe.h"

frmDebugMark::frmDebugMark(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDebugMark"));
    setWindowTitle(tr("Mark Debug Log"));
    FrameAsDialog(this);
    setModal(true);

    lblDirections = new QLabel(
        tr("Type your comment to be placed with a time stamped marker into the debug log:"), this);
    lblDirections->setObjectName(QStringLiteral("lblDirections"));
    lblDirections->setWordWrap(true);
    txtComment = new QPlainTextEdit(this);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    txtComment->setTabChangesFocus(true);
    txtComment->setMinimumSize(360, 90);
    lblDateTime = new QLabel(tr("Date Time"), this);
    lblDateTime->setObjectName(QStringLiteral("lblDateTime"));
    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Enter presses Ok only while the focus is outside txtComment, because the text box takes the
    // key for a new line.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblDirections, 0, 0, 1, 3);
    grid->addWidget(txtComment, 1, 0, 1, 3);
    grid->addWidget(lblDateTime, 2, 0);
    grid->addWidget(cmdOk, 2, 1);
    grid->addWidget(cmdCancel, 2, 2);
    grid->setColumnStretch(0, 1);

    connect(cmdOk, &QPushButton::clicked, this, &frmDebugMark::cmdOk_Click);
    // Escape and the Cancel button close without writing anything.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Filled when it opens: switching to another program and back keeps what
// the player has typed so far.
void frmDebugMark::showEvent(QShowEvent* e)
{
    Form_Activate();
    QDialog::showEvent(e);
}

void frmDebugMark::Form_Activate()
{
    txtComment->clear();
    // This is the time of opening. cmdOk_Click asks NowText again, so the logged time can be later
    // than the one shown.
    lblDateTime->setText(NowText());
    txtComment->setFocus();
}

void frmDebugMark::cmdOk_Click()
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("Mark Debug Log"))
                       .Var(1, QStringLiteral("Time"), NowText())
                       .Var(2, QStringLiteral("gopOpts(gnOpt).szUserName"), CurOpts().szUserName)
                       .Comment(txtComment->toPlainText()),
                   true, true);
    }
    accept();
}

void menMarkDL_Click(QWidget* owner)
{
    frmDebugMark dlg(owner);
    dlg.exec();
}
