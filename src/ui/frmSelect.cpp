#include "ui/frmSelect.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/dialogframe.h"

#include "trace/tracelog.h"
#include "state/profiles.h"
#include "screen/seam.h"

SelectResults gSelectResults;

void ResetSelectResults()
{
    gSelectResults = SelectResults{};
}

frmSelect::frmSelect(QWidget* owner) : QDialog(owner)
{
    ResetSelectResults();

    setObjectName(QStringLiteral("frmSelect"));
    // Its title comes from the caller ("Save Control Profile As"); the
    // frame widens the dialog for it when it shows.
    FrameAsDialog(this);
    setModal(true);

    cmbSelect = new QComboBox(this);
    cmbSelect->setObjectName(QStringLiteral("cmbSelect"));
    cmbSelect->setEditable(true);
    // The player's text is taken as typed: no completion to an entry and no
    // entry added when Enter is pressed.
    cmbSelect->setCompleter(nullptr);
    cmbSelect->setInsertPolicy(QComboBox::NoInsert);
    cmbSelect->setToolTip(tr("Type or click on your selection"));

    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(cmbSelect);
    layout->addLayout(buttons);

    setTabOrder(cmbSelect, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, &frmSelect::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelect::cmdCancel_Click);

    const QSize hint = sizeHint();
    setFixedSize(qMax(hint.width(), 204), qMax(hint.height(), 71));
    cmbSelect->setFocus();
}

int frmSelect::ListIndex() const
{
    const int n = cmbSelect->currentIndex();
    if (n < 0 || cmbSelect->currentText() != cmbSelect->itemText(n)) return -1;
    return n;
}

void frmSelect::cmdOk_Click()
{
    if (ListIndex() < 0) {
        const QString szText = cmbSelect->currentText();
        if (szText.isEmpty()) {
            ShowMsg(QStringLiteral("You have not made any selection.\rPlease type your selection or "
                                   "choose a selection from the list.  Click 'Cancel' to abort."),
                    kMsgOk, QStringLiteral("No Selection Made"), QStringLiteral("powerup2.mp3"));
            return;
        }
        // A typed name of an entry, in any letter case, picks that entry.
        const QString szLower = szText.toLower();
        for (int i = 0; i < cmbSelect->count(); ++i) {
            if (cmbSelect->itemText(i).toLower() == szLower) {
                cmbSelect->setCurrentIndex(i);
                break;
            }
        }
    }
    gbRet = true;
    gszSelect = cmbSelect->currentText();
    gnSelIndex = static_cast<int16_t>(ListIndex());
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmSelect.cmdOk_Click"))
                       .In(1, QStringLiteral("cmbSelect.ListCount"), cmbSelect->count())
                       .Var(1, QStringLiteral("gbRet"), gbRet)
                       .Var(2, QStringLiteral("gnSelIndex"), gnSelIndex)
                       .Var(3, QStringLiteral("gszSelect"), gszSelect));
    }
    cmbSelect->clear();
    QDialog::accept();
}

void frmSelect::cmdCancel_Click()
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmSelect.cmdCancel_Click"))
                       .In(1, QStringLiteral("cmbSelect.ListCount"), cmbSelect->count())
                       .Var(1, QStringLiteral("gbRet"), gbRet));
    }
    cmbSelect->clear();
    QDialog::reject();
}

void frmSelect::reject()
{
    cmdCancel_Click();
}

// The titles the callers give the dialog.
[[maybe_unused]] constexpr const char* kSelectTitles[] = {
    QT_TRANSLATE_NOOP("frmSelect", "Save Control Profile As"),
};

void ShowSelect(QWidget* owner, const QString& szTitle, const QStringList& items, int nPreselect)
{
    frmSelect dlg(owner);
    // The caller's English title, in the player's language.
    dlg.setWindowTitle(QCoreApplication::translate("frmSelect", szTitle.toUtf8().constData()));
    dlg.cmbSelect->clear();
    dlg.cmbSelect->addItems(items);
    // Adding entries selects the first; the box starts empty unless the
    // caller asked for a starting choice.
    dlg.cmbSelect->setCurrentIndex(nPreselect >= 0 && nPreselect < items.size() ? nPreselect : -1);
    dlg.cmbSelect->lineEdit()->selectAll();
    dlg.exec();
}
