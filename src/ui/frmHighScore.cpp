/*
 * Shows one ten-row score list at a time, takes a typed name for the row of a new entry and clears
 * lists on request. The constructor builds the controls, fits them to the screen and fills the
 * rows; Form_Load then runs on an activation when m_bLoadOnActivate is set, and places the focus.
 * An option button leads through ShowHighScores to FillRows, which copies gHighScores into the
 * rows and notes the list in m_nShownType and m_nShownDiff. The name-box handlers rely on these
 * two to know whose name they store, so a pending name is taken before they change. Leaving by
 * Done or by reject goes through EndEntry.
 */
#include "ui/frmHighScore.h"

#include <QApplication>
#include <cstdlib>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "host/language.h"
#include "widgets/dialogframe.h"
#include "widgets/twips.h"
#include "access/mapaccessible.h"

#include "trace/tracelog.h"
#include "state/profiles.h"
#include "platform/textformat.h"
#include "score/highscores.h"
#include "score/webmasterlists.h"

namespace {

const QString kFillerPicture = QStringLiteral(":/assets/pictures/filler.svg");
constexpr int kFillerSize = 104;
// The tallest a row gets, in pixels; FitToScreen lowers it when the screen is short.
constexpr int kRowHeight = 36;

// Column widths in pixels, shared by the heading and the ten rows so that they line up.
constexpr int kSlotNumWidth = 32;
constexpr int kNameWidth = 200;
constexpr int kSitesWidth = 64;
constexpr int kScoreWidth = 96;

// Gives a control its place in an array as name and property: "pctSlot" with 3 becomes the object
// name "pctSlot_3" and an "Index" of 3.
void SetIndex(QWidget* w, const char* name, int index)
{
    w->setObjectName(QLatin1String(name) + QLatin1Char('_') + QString::number(index));
    w->setProperty("Index", index);
}

// The decorative picture, rendered once at the screen's pixel ratio.
QPixmap FillerPixmap(qreal dpr)
{
    QSvgRenderer svg(kFillerPicture);
    // The pixmap is made in device pixels: at a ratio of 1.5 it is 156 by 156, still laid out as
    // 104. An SVG that can't be loaded leaves it transparent, at the same size.
    QPixmap pm(QSize(kFillerSize, kFillerSize) * dpr);
    pm.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    // Set after the drawing, so that the painter above works in plain device pixels and the
    // picture fills the whole pixmap.
    pm.setDevicePixelRatio(dpr);
    return pm;
}

} // namespace

// The order matters: FitToScreen measures controls that BuildControls makes, and MakeRowsReachable
// replaces the Tab order BuildControls sets. FillRows is called directly, so this first fill
// leaves no trace record; the one in Form_Load does.
frmHighScore::frmHighScore(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHighScore"));
    setWindowTitle(tr("Webmaster Lists"));
    FrameAsDialog(this);
    BuildControls();
    FitToScreen();
    // The placeholders never show: the rows start with the list the window
    // opens on.
    m_bEventsEnabled = false;
    // With events off, checking a button does not start optDiff_Click or optType_Click, which
    // would fill the rows before both choices are made.
    optDiff[StartDiff()]->setChecked(true);
    optType[1]->setChecked(true);
    m_bEventsEnabled = true;
    FillRows(1, StartDiff());
    if (AccessibilityOn()) MakeRowsReachable();
}

void frmHighScore::MakeRowsReachable()
{
    // With a screen reader each row takes the focus on its own, first in
    // the Tab order, and Up and Down go from row to row; it reads as rank,
    // name, sites and score. An open name box follows its row.
    QWidget* prev = nullptr;
    // Links each widget to the one before it; the first has none and only starts the chain. The
    // resulting order is row 1, its name box, row 2, its name box and so on, though Tab passes
    // over a box with click focus only.
    auto chain = [&prev, this](QWidget* w) {
        if (prev) setTabOrder(prev, w);
        prev = w;
    };
    for (int i = 1; i <= 10; ++i) {
        pctSlot[i]->setFocusPolicy(Qt::StrongFocus);
        pctSlot[i]->installEventFilter(this);
        chain(pctSlot[i]);
        chain(txtName[i]);
    }
    for (int i = 1; i <= 4; ++i) chain(optDiff[i]);
    chain(optType[0]);
    chain(optType[1]);
    chain(cmdClearCur);
    chain(cmdClearAll);
    chain(cmdDone);
}

// Creates the controls and connects them, with placeholder texts in the rows. Called once, before
// anything else touches the control arrays.
void frmHighScore::BuildControls()
{
    auto* root = new QHBoxLayout(this);
    // The window follows its layout's size, so it shrinks by itself when FitToScreen hides the
    // picture or lowers the rows.
    root->setSizeConstraint(QLayout::SetFixedSize);

    // Left: the heading row and the ten rows.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(2);
    root->addLayout(rows);
    // Index 0 is the heading. It gets no number label and no name box, so lblSlotNum[0] and
    // txtName[0] stay null and code that uses those arrays must start at 1.
    for (int i = 0; i <= 10; ++i) {
        pctSlot[i] = new QFrame(this);
        SetIndex(pctSlot[i], "pctSlot", i);
        pctSlot[i]->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(pctSlot[i]);
        row->setContentsMargins(4, 2, 4, 2);

        lblSitesHit[i] = new QLabel(pctSlot[i]);
        SetIndex(lblSitesHit[i], "lblSitesHit", i);
        lblSitesHit[i]->setFixedWidth(kSitesWidth);
        lblSitesHit[i]->setAlignment(Qt::AlignCenter);
        lblScore[i] = new QLabel(pctSlot[i]);
        SetIndex(lblScore[i], "lblScore", i);
        lblScore[i]->setFixedWidth(kScoreWidth);
        lblScore[i]->setAlignment(AlignForDirection(Qt::AlignRight | Qt::AlignVCenter, layoutDirection()));

        if (i == 0) {
            pctSlot[0]->setFrameShape(QFrame::NoFrame);
            // Takes the place of the number column, so that the headings stand over their own
            // columns.
            row->addSpacing(kSlotNumWidth);
            lblName = new QLabel(tr("Webmaster Name"), pctSlot[0]);
            lblName->setObjectName(QStringLiteral("lblName"));
            lblName->setFixedWidth(kNameWidth);
            lblSitesHit[0]->setText(tr("Sites Hit"));
            lblScore[0]->setText(tr("Score"));
            QFont bold = font();
            bold.setBold(true);
            for (QLabel* l : {lblName, lblSitesHit[0], lblScore[0]}) l->setFont(bold);
            row->addWidget(lblName);
        } else {
            pctSlot[i]->setFrameShape(QFrame::StyledPanel);
            // Right to left a place reads number first, then the colon on its
            // left, as a caption does.
            lblSlotNum[i] = new QLabel(ReadInDirection(QString::number(i) + QLatin1Char(':'), layoutDirection()),
                                       pctSlot[i]);
            SetIndex(lblSlotNum[i], "lblSlotNum", i);
            lblSlotNum[i]->setFixedWidth(kSlotNumWidth);
            lblSlotNum[i]->setAlignment(AlignForDirection(Qt::AlignRight | Qt::AlignVCenter, layoutDirection()));
            txtName[i] = new QLineEdit(QStringLiteral("Name") + QString::number(i), pctSlot[i]);
            SetIndex(txtName[i], "txtName", i);
            txtName[i]->setFixedWidth(kNameWidth);
            txtName[i]->setFrame(false);
            txtName[i]->setAlignment(AlignForDirection(Qt::AlignLeft | Qt::AlignVCenter, layoutDirection()));
            txtName[i]->setToolTip(tr("Enter player name"));
            txtName[i]->setCursor(Qt::ArrowCursor);
            txtName[i]->installEventFilter(this);
            lblSitesHit[i]->setText(QStringLiteral("999"));
            lblScore[i]->setText(QStringLiteral("9,999,999"));
            row->addWidget(lblSlotNum[i]);
            row->addWidget(txtName[i]);
        }
        row->addWidget(lblSitesHit[i]);
        row->addWidget(lblScore[i]);
        if (i > 0) pctSlot[i]->setFixedHeight(kRowHeight);
        rows->addWidget(pctSlot[i]);
    }
    rows->addStretch();

    // Right: the difficulty panel, the kind panel, the buttons, the picture.
    auto* side = new QVBoxLayout;
    root->addLayout(side);

    // Each set of option buttons has its own panel as parent. Qt makes option buttons with the
    // same parent exclude one another, so the difficulty and the kind are chosen independently.
    pctOptions[0] = new QFrame(this);
    SetIndex(pctOptions[0], "pctOptions", 0);
    pctOptions[0]->setFrameShape(QFrame::StyledPanel);
    auto* diffBox = new QVBoxLayout(pctOptions[0]);
    lblDiff = new QLabel(tr("Difficulty:"), pctOptions[0]);
    lblDiff->setObjectName(QStringLiteral("lblDiff"));
    diffBox->addWidget(lblDiff);
    for (int16_t i = kDiffEasy; i <= kDiffNightmare; ++i) {
        // Indexed by difficulty, which starts at 1; the null entry fills place 0 and is not read.
        static const char* const kDiffTips[] = {
            nullptr,
            QT_TR_NOOP("View the Easy difficulty webmaster list"),
            QT_TR_NOOP("View the Normal difficulty webmaster list"),
            QT_TR_NOOP("View the Hard difficulty webmaster list"),
            QT_TR_NOOP("View the Nightmare difficulty webmaster list"),
        };
        optDiff[i] = new QRadioButton(ShownDiffName(DiffName(i)), pctOptions[0]);
        SetIndex(optDiff[i], "optDiff", i);
        optDiff[i]->setToolTip(tr(kDiffTips[i]));
        // A change of choice toggles two buttons, one off and one on. Testing "on" makes it a
        // single refill, and m_bEventsEnabled drops the changes the window makes itself.
        connect(optDiff[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_bEventsEnabled) optDiff_Click(i);
        });
        diffBox->addWidget(optDiff[i]);
    }
    side->addWidget(pctOptions[0]);

    pctOptions[1] = new QFrame(this);
    SetIndex(pctOptions[1], "pctOptions", 1);
    pctOptions[1]->setFrameShape(QFrame::StyledPanel);
    auto* typeBox = new QVBoxLayout(pctOptions[1]);
    lblScoreBoard = new QLabel(tr("Score Board:"), pctOptions[1]);
    lblScoreBoard->setObjectName(QStringLiteral("lblScoreBoard"));
    typeBox->addWidget(lblScoreBoard);
    optType[0] = new QRadioButton(tr("Personal"), pctOptions[1]);
    optType[0]->setToolTip(tr("View your personal webmaster lists"));
    optType[1] = new QRadioButton(tr("All Time"), pctOptions[1]);
    optType[1]->setToolTip(tr("View the all time higest webmaster lists"));
    for (int16_t i = 0; i <= 1; ++i) {
        SetIndex(optType[i], "optType", i);
        connect(optType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_bEventsEnabled) optType_Click(i);
        });
        typeBox->addWidget(optType[i]);
    }
    side->addWidget(pctOptions[1]);

    cmdClearCur = new QPushButton(tr("Clear &Current List"), this);
    cmdClearCur->setObjectName(QStringLiteral("cmdClearCur"));
    cmdClearCur->setToolTip(tr("Clear the currently displayed webmaster list"));
    cmdClearAll = new QPushButton(tr("Clear &All Webmaster Lists"), this);
    cmdClearAll->setObjectName(QStringLiteral("cmdClearAll"));
    cmdClearAll->setToolTip(tr("Clear the webmaster lists for all difficulties"));
    cmdDone = new QPushButton(tr("&Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setToolTip(tr("Return to game"));
    cmdDone->setDefault(true);
    connect(cmdClearCur, &QPushButton::clicked, this, [this] { cmdClearCur_Click(); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { cmdClearAll_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    // Room around every caption, the widest one included, as a system
    // dialog leaves it: about a line's height on each side.
    for (QPushButton* b : {cmdClearCur, cmdClearAll, cmdDone}) {
        const QFontMetrics fm(b->font());
        // The ampersand marks the shortcut letter and is not drawn, so it is left out of the
        // width. A caption 120 pixels wide in a font 16 pixels high gets at least 120 + 32 = 152.
        b->setMinimumWidth(fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 2 * fm.height());
    }
    side->addWidget(cmdClearCur);
    side->addWidget(cmdClearAll);
    side->addWidget(cmdDone);

    imgFiller = new QLabel(this);
    imgFiller->setObjectName(QStringLiteral("imgFiller"));
    imgFiller->setAlignment(Qt::AlignCenter);
    imgFiller->setPixmap(FillerPixmap(devicePixelRatioF()));
    side->addWidget(imgFiller, 0, Qt::AlignHCenter);
    side->addStretch();

    // Tab goes through the rows first, then the panels and the buttons.
    QWidget* prev = nullptr;
    auto chain = [&prev, this](QWidget* w) {
        if (prev) setTabOrder(prev, w);
        prev = w;
    };
    for (int i = 1; i <= 10; ++i) chain(txtName[i]);
    for (int i = 1; i <= 4; ++i) chain(optDiff[i]);
    chain(optType[0]);
    chain(optType[1]);
    chain(cmdClearCur);
    chain(cmdClearAll);
    chain(cmdDone);
}

// Changes nothing when the window already fits or when no valid room is known. If even the lowest
// rows are too tall, it stops there and the window stays larger than the room.
void frmHighScore::FitToScreen()
{
    // On a short screen (a large scale factor, a netbook) the window gives
    // up what it can spare until it fits: first the picture, which only
    // decorates, then height of the ten rows, down to what a name needs.
    const QSize room = DialogRoom(this);
    if (!room.isValid()) return;
    // The layout is activated first so that the hint reflects the picture just hidden or the row
    // height just set, not a cached size.
    auto height = [this] {
        layout()->activate();
        return layout()->totalSizeHint().height();
    };
    if (height() <= room.height()) return;
    imgFiller->hide();
    // The 4 are the row's own margins, 2 above and 2 below the name box.
    const int least = txtName[1]->sizeHint().height() + 4;
    // One pixel per round, for all ten rows, so each round saves 10 while the rows decide the
    // window's height. A window 25 pixels too tall ends with rows of 33: 35 leaves 15 over, 34
    // leaves 5, 33 fits.
    for (int h = kRowHeight - 1; h >= least && height() > room.height(); --h)
        for (int i = 1; i <= 10; ++i) pctSlot[i]->setFixedHeight(h);
}

int16_t frmHighScore::StartDiff()
{
    const int16_t nDiff = CurOpts().nDiff;
    return ValidDiff(nDiff) ? nDiff : kDiffNormal;
}

int16_t frmHighScore::CurrentDiff() const
{
    for (int16_t i = 1; i <= 4; ++i)
        if (optDiff[i]->isChecked()) return i;
    return 0;
}

int16_t frmHighScore::CurrentType() const
{
    return optType[1]->isChecked() ? 1 : 0;
}

// Needs nSlot from 1 to 10 and does not check it; the heading row has no name box to colour. The
// colours are read from the application's palette on each call, so a refill picks up a changed
// theme.
void frmHighScore::SetRowColors(int16_t nSlot, bool bHighlight)
{
    const QPalette system = QApplication::palette();
    const QColor back = system.color(bHighlight ? QPalette::Highlight : QPalette::Button);
    const QColor fore = system.color(bHighlight ? QPalette::HighlightedText : QPalette::ButtonText);

    QPalette panel = pctSlot[nSlot]->palette();
    panel.setColor(QPalette::Window, back);
    panel.setColor(QPalette::WindowText, fore);
    pctSlot[nSlot]->setPalette(panel);

    // A line edit paints its own background from Base and Text, so it has to be given the row's
    // colours separately.
    QPalette box = txtName[nSlot]->palette();
    box.setColor(QPalette::Base, back);
    box.setColor(QPalette::Text, fore);
    txtName[nSlot]->setPalette(box);

    // The labels fill no background of their own and let the panel's colour through; only their
    // text colour has to follow.
    for (QLabel* l : {lblSlotNum[nSlot], lblSitesHit[nSlot], lblScore[nSlot]}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, fore);
        l->setPalette(p);
    }
}

void frmHighScore::ShowHighScores(int16_t nType, int16_t nDiff)
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("ShowHighScores"), true)
                       .In(1, QStringLiteral("nType"), nType)
                       .In(2, QStringLiteral("nDiff"), nDiff));
    }
    FillRows(nType, nDiff);
}

// Leaves the rows as they are for a kind other than 0 or 1 or an invalid difficulty, since both
// serve as array indexes below. The steps run in a fixed order: save or keep a pending name,
// switch the shown list, fill the rows, then update what depends on their contents.
void frmHighScore::FillRows(int16_t nType, int16_t nDiff)
{
    if ((nType != 0 && nType != 1) || !ValidDiff(nDiff)) return;

    // A name being typed into the open box is never overwritten: it stays
    // when the same list is shown again, and is taken as entered when
    // another list replaces it.
    int16_t nKeep = 0;
    // focusWidget() still names the box while another window is active, where hasFocus() would be
    // false, so a half-typed name is also found when a message box closes.
    for (int16_t i = 1; i <= 10; ++i) {
        if (focusWidget() != txtName[i] || !IsOpenNameBox(m_nShownType, m_nShownDiff, i)) continue;
        if (nType == m_nShownType && nDiff == m_nShownDiff) {
            nKeep = i;
        } else {
            // Has to run before m_nShownType and m_nShownDiff change below: txtName_LostFocus
            // stores into the list they name, and the name belongs to the old one.
            txtName_LostFocus(i);
        }
    }
    m_nShownType = nType;
    m_nShownDiff = nDiff;

    // The option buttons always name the list the rows show, so the clear
    // command clears the list the player sees.
    m_bEventsEnabled = false;
    optType[nType]->setChecked(true);
    optDiff[nDiff]->setChecked(true);
    m_bEventsEnabled = true;

    for (int16_t i = 1; i <= 10; ++i) {
        const HighScoreRec& e = gHighScores[nType][nDiff][i];
        // Every row loses its highlight first, so the one given to the previous list does not
        // remain.
        SetRowColors(i, false);
        if (i != nKeep) {
            txtName[i]->setText(e.szWebmaster);
            // A name longer than the box shows its beginning, not its end.
            txtName[i]->setCursorPosition(0);
        }
        lblSitesHit[i]->setText(FormatSignedField(e.nSites));
        lblScore[i]->setText(FormatScore(e.lScore));
    }
    UpdateNameBoxes();
    DescribeRows();
    update();

    // A new entry is highlighted only in the list of the current difficulty, and each kind has its
    // own slot number, 0 meaning none. The sign is dropped: -3 highlights row 3 just as 3 does,
    // though Form_Load moves the focus only for a positive number.
    if (nDiff == CurOpts().nDiff) {
        if (nType == 1 && gnGlobalSlot != 0) HighlightSlot(static_cast<int16_t>(std::abs(gnGlobalSlot)));
        if (nType == 0 && gnPersonalSlot != 0) HighlightSlot(static_cast<int16_t>(std::abs(gnPersonalSlot)));
    }
}

// A slot outside 1 to 10 is ignored, which protects SetRowColors. It only adds a highlight;
// FillRows is what removes the others.
void frmHighScore::HighlightSlot(int16_t nSlot)
{
    if (nSlot < 1 || nSlot > 10) return;
    SetRowColors(nSlot, true);
    update();
}

void frmHighScore::UpdateNameBoxes()
{
    for (int16_t i = 1; i <= 10; ++i) {
        const bool bOpen = IsOpenNameBox(m_nShownType, m_nShownDiff, i);
        txtName[i]->setReadOnly(!bOpen);
        // A box that is not open can still be clicked; txtName_GotFocus then passes the focus on
        // to Done.
        txtName[i]->setFocusPolicy(bOpen ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// Decides when Form_Load runs. The flag starts out set, so the first activation loads the window;
// later ones do so only after another window of the game was active, and none once the window is
// closing.
bool frmHighScore::event(QEvent* e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowDeactivate) {
        // Another window of the game (a message box) takes over; coming
        // back from it starts the window afresh. Switching to another
        // program does not.
        QWidget* active = QApplication::activeWindow();
        if (active && active != this) m_bLoadOnActivate = true;
    } else if (e->type() == QEvent::WindowActivate && m_bLoadOnActivate && !m_bClosing) {
        // Cleared before the load, so that one deactivation leads to one load.
        m_bLoadOnActivate = false;
        Form_Load();
    }
    return handled;
}

// Goes back to the All Time list of the starting difficulty, whichever list was on view. If that
// replaces another list, FillRows first takes a name still being typed.
void frmHighScore::Form_Load()
{
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("frmHighScore.Form_Load"), true));
    const int16_t nDiff = StartDiff();
    m_bEventsEnabled = false;
    optDiff[nDiff]->setChecked(true);
    optType[1]->setChecked(true);
    m_bEventsEnabled = true;
    // The list must be on show before the focus moves: txtName_GotFocus tests the box against the
    // shown list and would otherwise send the focus away.
    ShowHighScores(1, nDiff);
    if (gnGlobalSlot > 0 && gnGlobalSlot <= 10) {
        txtName[gnGlobalSlot]->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* f = focusWidget(); !f || qobject_cast<QLineEdit*>(f)) {
        // Reached when there is no positive slot within the list. The focus leaves a name box, or
        // is given if nothing has it, but a button or row that has it keeps it.
        cmdDone->setFocus(Qt::OtherFocusReason);
    }
}

void frmHighScore::optDiff_Click(int16_t Index)
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmHighScore.optDiff_Click"), true)
                       .In(1, QStringLiteral("Index"), Index));
    }
    ShowHighScores(CurrentType(), Index);
}

void frmHighScore::optType_Click(int16_t Index)
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmHighScore.optType_Click"), true)
                       .In(1, QStringLiteral("Index"), Index));
    }
    ShowHighScores(Index, CurrentDiff());
}

// Serves two kinds of widget: the row panels, which are watched only with a screen reader, and the
// name boxes. Apart from the keys it consumes, the events go on to the widget, so the line edit's
// own focus handling still takes place.
bool frmHighScore::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        for (int i = 1; i <= 10; ++i) {
            if (watched != pctSlot[i] || (key != Qt::Key_Up && key != Qt::Key_Down)) continue;
            const int to = key == Qt::Key_Up ? i - 1 : i + 1;
            // Up in row 1 and Down in row 10 move nothing, but the key is consumed all the same.
            if (to >= 1 && to <= 10) pctSlot[to]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    for (int16_t i = 1; i <= 10; ++i) {
        if (watched != txtName[i]) continue;
        switch (e->type()) {
        case QEvent::FocusIn:
            txtName_GotFocus(i);
            break;
        case QEvent::FocusOut: {
            // Switching to another program or opening the box's own menu is
            // not leaving the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            // Because these two cases store nothing, the commands that may act while a box has the
            // focus call CommitFocusedName themselves.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                txtName_LostFocus(i);
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving the focus stores the name through the FocusOut case above. The key is
                // consumed so that it does not also press Done, the default button; a second Enter
                // does that.
                cmdDone->setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        }
        default:
            break;
        }
        break;
    }
    return QDialog::eventFilter(watched, e);
}

void frmHighScore::txtName_GotFocus(int16_t Index)
{
    // Set before the focus may move on: setFocus runs txtName_LostFocus at once, which puts the
    // arrow back. The other way round, a box that is not open would keep the text cursor.
    txtName[Index]->setCursor(Qt::IBeamCursor);
    if (!IsOpenNameBox(m_nShownType, m_nShownDiff, Index)) cmdDone->setFocus(Qt::OtherFocusReason);
}

// Hands the text to NameEntered, which decides whether it counts; when it returns false only the
// pointer changes. It may be called for any row from 1 to 10, open or not.
void frmHighScore::txtName_LostFocus(int16_t Index)
{
    txtName[Index]->setCursor(Qt::ArrowCursor);
    if (NameEntered(m_nShownType, m_nShownDiff, Index, txtName[Index]->text())) {
        // Read back from the list, so the box shows the name as it is stored, not as it was typed.
        txtName[Index]->setText(gHighScores[m_nShownType][m_nShownDiff][Index].szWebmaster);
        txtName[Index]->setCursorPosition(0);
        UpdateNameBoxes();
        DescribeRows();
        // Said where it stays heard: the window the lists came from, which
        // outlives this one.
        if (AccessibilityOn()) {
            const QString name = gHighScores[m_nShownType][m_nShownDiff][Index].szWebmaster;
            Announce(parentWidget() ? parentWidget() : this,
                     name.trimmed().isEmpty() ? tr("Stored without a name in place %1").arg(Index)
                                              : tr("%1 stored in place %2").arg(name).arg(Index));
        }
    }
}

// Builds the texts from what the boxes and labels show, so it has to run after they are filled. A
// row counts as empty only with a blank name and a score of 0; a blank name with a score is read
// in full.
void frmHighScore::DescribeRows()
{
    // A screen reader reads each row as one: rank, name, sites and score;
    // the open name box says what to type.
    if (!AccessibilityOn()) return;
    for (int16_t i = 1; i <= 10; ++i) {
        const HighScoreRec& e = gHighScores[m_nShownType][m_nShownDiff][i];
        const QString name = txtName[i]->text().trimmed();
        // The rank goes in first; name, sites and score then go in together in one pass, so a name
        // containing "%3" is not taken for a place to fill.
        pctSlot[i]->setAccessibleName(
            name.isEmpty() && e.lScore == 0
                ? tr("%1: empty").arg(i)
                : tr("%1: %2, sites hit %3, score %4")
                      .arg(i)
                      .arg(name, lblSitesHit[i]->text().trimmed(), lblScore[i]->text().trimmed()));
        if (IsOpenNameBox(m_nShownType, m_nShownDiff, i)) {
            txtName[i]->setAccessibleName(tr("Your name for place %1").arg(i));
            txtName[i]->setAccessibleDescription(
                tr("You made the list: type your name, then press Enter and Done"));
        } else {
            txtName[i]->setAccessibleName(tr("Name in place %1").arg(i));
            // Clears the prompt a box was given while it was open.
            txtName[i]->setAccessibleDescription(QString());
        }
    }
}

// Needed where the focus does not leave the box, as with a shortcut key. At most one box has the
// focus, so at most one name is taken.
void frmHighScore::CommitFocusedName()
{
    for (int16_t i = 1; i <= 10; ++i)
        if (txtName[i]->hasFocus()) txtName_LostFocus(i);
}

void frmHighScore::cmdClearCur_Click()
{
    const int16_t nType = CurrentType();
    const int16_t nDiff = CurrentDiff();
    // Before the clearing, so that a typed name goes into the list being cleared and is not stored
    // into it afterwards.
    CommitFocusedName();
    if (ClearCurrentList(nType, nDiff)) ShowHighScores(nType, nDiff);
}

void frmHighScore::cmdClearAll_Click()
{
    CommitFocusedName();
    // After a full clear the window goes to the All Time list for Easy, whatever was on view; if
    // ClearAllLists returns false the view stays.
    if (ClearAllLists()) ShowHighScores(1, 1);
}

void frmHighScore::cmdDone_Click()
{
    // Done by its shortcut leaves the focus where it was: a name typed into
    // the open box is taken all the same.
    EndEntry();
    accept();
}

// Once the entry has been ended, a further call only closes the dialog and does not store the name
// again.
void frmHighScore::reject()
{
    if (m_bClosing) {
        QDialog::reject();
        return;
    }
    EndEntry();
    QDialog::reject();
}

void frmHighScore::EndEntry()
{
    // A name typed into the open box is taken; no entry stays open or
    // highlighted after the window.
    CommitFocusedName();
    gnGlobalSlot = 0;
    gnPersonalSlot = 0;
    // From here on event() no longer reloads the window, and reject() skips this step.
    m_bClosing = true;
}

// Returns only when the window has been closed; by then EndEntry has set both slot numbers to 0.
void ShowHighScoreWindow(QWidget* owner)
{
    frmHighScore dlg(owner);
    dlg.exec();
}
