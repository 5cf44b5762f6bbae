#include "ui/frmCommandList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "options/keynames.h"
#include "options/profileedits.h"
#include "screen/seam.h"
#include "trace/tracelog.h"
#include "widgets/dialogframe.h"
#include "ui/frmSelect.h"
#include "host/language.h"

namespace {

const QString kSound = QStringLiteral("powerup2.mp3");

// Box i: its label, tooltip and place in the keypad grid below the profile
// row (column 0 left, 1 middle, 2 right). Boxes 1 to 9 follow the numeric
// keypad; which binding a box shows is the binding table's nBox.
struct KeyBoxInfo {
    const char* caption;
    const char* tooltip;
    int row;
    int col;
};
const KeyBoxInfo kKeyBoxInfo[frmCommandList::kKeyBoxes] = {
    {QT_TRANSLATE_NOOP("frmCommandList", "Link:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to randomly link to another server"), 3, 2},
    {QT_TRANSLATE_NOOP("frmCommandList", "Down/Left:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move diagonally down/left"), 2, 0},
    {QT_TRANSLATE_NOOP("frmCommandList", "Down:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move down"), 2, 1},
    {QT_TRANSLATE_NOOP("frmCommandList", "Down/Right:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move diagonally down/right"), 2, 2},
    {QT_TRANSLATE_NOOP("frmCommandList", "Left:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move left"), 1, 0},
    {QT_TRANSLATE_NOOP("frmCommandList", "Pause:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to pause for one turn"), 1, 1},
    {QT_TRANSLATE_NOOP("frmCommandList", "Right:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move right"), 1, 2},
    {QT_TRANSLATE_NOOP("frmCommandList", "Up/Left:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move diagonally up/left"), 0, 0},
    {QT_TRANSLATE_NOOP("frmCommandList", "Up:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move up"), 0, 1},
    {QT_TRANSLATE_NOOP("frmCommandList", "Up/Right:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to move diagonally up/right"), 0, 2},
    {QT_TRANSLATE_NOOP("frmCommandList", "Wait:  "),
     QT_TRANSLATE_NOOP("frmCommandList", "Select or type a key to wait until end of level"), 3, 0},
};

// The row of the binding table that box i shows (every box shows one).
static_assert(frmCommandList::kKeyBoxes == kKeyBoxCount);
const auto kBoxBinding = [] {
    std::array<int, frmCommandList::kKeyBoxes> rows{};
    rows.fill(-1);
    for (int row = 0; row < kBindingCount; ++row) {
        if (kKeyBindings[row].nBox >= 0) rows[kKeyBindings[row].nBox] = row;
    }
    return rows;
}();

// The order in which a profile's keys are put into the boxes.
constexpr int kFillOrder[frmCommandList::kKeyBoxes] = {8, 9, 6, 3, 2, 1, 4, 7, 5, 10, 0};

// The binding that box i shows.
int16_t ControlProfile::*BoxField(int index)
{
    return kKeyBindings[kBoxBinding[index]].field;
}

// The key a box remembers before the window is filled: its command's key in
// the numeric-keypad profile.
QString InitialPrevKey(int index)
{
    return KeyName(kKeyBindings[kBoxBinding[index]].nBuiltIn[0]);
}

} // namespace

frmCommandList::frmCommandList(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCommandList"));
    setWindowTitle(tr("Controls"));
    FrameAsDialog(this);
    setModal(true);

    const QString szProfileTip =
        tr("Select a saved profile to change your current control settings");
    lblProfile = new QLabel(tr("Control Profile:  "), this);
    lblProfile->setObjectName(QStringLiteral("lblProfile"));
    lblProfile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblProfile->setToolTip(szProfileTip);

    cmbProfile = new QComboBox(this);
    cmbProfile->setObjectName(QStringLiteral("cmbProfile"));
    cmbProfile->setEditable(false);
    cmbProfile->setToolTip(szProfileTip);
    cmbProfile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbProfile->setMinimumContentsLength(12);
    // Wide enough for the built-in profiles' names in the player's language.
    {
        int longest = 0;
        for (const char* name : kBuiltInProfileNames)
            longest = std::max(longest, cmbProfile->fontMetrics().horizontalAdvance(ShownProfileName(QString::fromLatin1(name))));
        QStyleOptionComboBox opt;
        opt.initFrom(cmbProfile);
        const int width =
            cmbProfile->style()
                ->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(longest, cmbProfile->fontMetrics().height()),
                                   cmbProfile)
                .width();
        if (width > cmbProfile->sizeHint().width()) cmbProfile->setMinimumWidth(width);
    }

    cmdSaveProfile = new QPushButton(tr("Save &Profile"), this);
    cmdSaveProfile->setObjectName(QStringLiteral("cmdSaveProfile"));
    cmdSaveProfile->setToolTip(tr("Save your current control profile so it can be recalled later"));
    cmdSaveProfile->setEnabled(false);

    cmdDelProfile = new QPushButton(tr("&Delete Profile"), this);
    cmdDelProfile->setObjectName(QStringLiteral("cmdDelProfile"));
    cmdDelProfile->setToolTip(tr("Delete the currently selected user control profile"));

    for (int i = 0; i < kKeyBoxes; ++i) {
        lblKey[i] = new QLabel(tr(kKeyBoxInfo[i].caption), this);
        lblKey[i]->setObjectName(QStringLiteral("lblKey_%1").arg(i));
        lblKey[i]->setProperty("Index", i);
        lblKey[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblKey[i]->installEventFilter(this);

        QComboBox* box = new QComboBox(this);
        cmbKey[i] = box;
        box->setObjectName(QStringLiteral("cmbKey_%1").arg(i));
        // A screen reader reads the box as its command and its key.
        lblKey[i]->setBuddy(box);
        box->setProperty("Index", i);
        box->setEditable(true);
        // A typed key stands as typed: no completion into a list name ("E"
        // would become "Enter") and nothing added to the list.
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
        // The named keys in the player's language; the box's key reads in
        // English (KeyText) whatever the list shows.
        for (const QString& name : NamedKeyList()) box->addItem(ShownKeyName(name));
        box->setToolTip(tr(kKeyBoxInfo[i].tooltip));
        // A narrow box for one key; its list opens wide enough for the
        // longest name in the player's language.
        int longestName = 0;
        for (const QString& name : NamedKeyList())
            longestName = std::max(longestName, box->fontMetrics().horizontalAdvance(ShownKeyName(name)));
        // It shows whole the named keys the built-in profiles bind (Enter,
        // Space, Tab), widened where a translated name needs more room.
        const int designWidth =
            box->fontMetrics().horizontalAdvance(QStringLiteral("Backspace")) / 2 + box->fontMetrics().height() * 2 + 12;
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = true;
        opt.rect = QRect(0, 0, designWidth, box->sizeHint().height());
        const int chrome =
            designWidth - box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
        int boundName = 0;
        for (int16_t code : {kKeyEnter, kKeySpace, kKeyTab})
            boundName = std::max(boundName, box->fontMetrics().horizontalAdvance(ShownKeyName(KeyName(code))) + 4);
        box->setFixedWidth(std::max(designWidth, boundName + chrome));
        box->view()->setMinimumWidth(longestName + box->fontMetrics().height() * 2);
        box->setCurrentIndex(0);
        box->installEventFilter(this);
        m_szPrevKey[i] = InitialPrevKey(i);

        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, i] { cmbKey_Change(i); });
        connect(box, &QComboBox::activated, this, [this, i] { cmbKey_Click(i); });
    }

    cmdOK = new QPushButton(tr("&Set"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(tr("Set your current profile selection and return to the game"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(tr("Abort any changes to your control profile and return to game"));
    cmdHelp = new QPushButton(tr("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setToolTip(tr("Help about how to use the control mapping feature"));

    // Three columns of label and box; the profile row above them and the
    // command buttons below.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 1);

    auto* profileButtons = new QVBoxLayout;
    profileButtons->setSpacing(4);
    profileButtons->addWidget(cmdSaveProfile);
    profileButtons->addWidget(cmdDelProfile);
    grid->addWidget(lblProfile, 0, 0);
    grid->addWidget(cmbProfile, 0, 1, 1, 3, Qt::AlignVCenter);
    grid->addLayout(profileButtons, 0, 4, 1, 2);
    grid->setRowMinimumHeight(1, 6);

    // The boxes keep the keypad's places in a window mirrored right to
    // left, as the map keeps its own: Up/Left stays on the left. Each label
    // still reads before its box.
    const bool bMirrored = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < kKeyBoxes; ++i) {
        const int row = kKeyBoxInfo[i].row + 2;
        const int col = (bMirrored ? 2 - kKeyBoxInfo[i].col : kKeyBoxInfo[i].col) * 2;
        grid->addWidget(lblKey[i], row, col);
        grid->addWidget(cmbKey[i], row, col + 1);
    }
    grid->setRowMinimumHeight(6, 12);

    auto* commands = new QHBoxLayout;
    commands->setSpacing(0);
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp}) {
        b->setMinimumWidth(88);
        commands->addStretch(1);
        commands->addWidget(b);
        commands->addStretch(1);
    }
    grid->addLayout(commands, 7, 0, 1, 6);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addLayout(grid);
    // A fixed size, set before the window exists on the screen.
    outer->activate();
    setFixedSize(sizeHint());

    // Tab order: the keypad boxes row by row, Wait, Link, then the profile
    // list and the buttons.
    QList<QWidget*> order;
    for (int i : {7, 8, 9, 4, 5, 6, 1, 2, 3, 10, 0}) order << cmbKey[i];
    order << cmbProfile << cmdCancel << cmdHelp << cmdOK << cmdSaveProfile << cmdDelProfile;
    for (int k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);

    connect(cmbProfile, &QComboBox::activated, this, [this] { cmbProfile_Click(); });
    connect(cmdSaveProfile, &QPushButton::clicked, this, &frmCommandList::cmdSaveProfile_Click);
    connect(cmdDelProfile, &QPushButton::clicked, this, &frmCommandList::cmdDelProfile_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmCommandList::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCommandList::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCommandList::cmdHelp_Click);
}

void frmCommandList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const bool bFirst = !bActivated;
    Form_Activate();
    if (bFirst) cmbKey[7]->setFocus(Qt::OtherFocusReason);
}

bool frmCommandList::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < kKeyBoxes; ++i) {
        if (watched == lblKey[i]) {
            // A click on a label goes to its box.
            if (event->type() == QEvent::MouseButtonPress) cmbKey[i]->setFocus(Qt::MouseFocusReason);
            return false;
        }
        if (watched != cmbKey[i]) continue;
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Whatever is typed replaces the whole key.
            cmbKey[i]->lineEdit()->selectAll();
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (text.size() == 1 && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z')) {
                QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(),
                                key->isAutoRepeat(), key->count());
                QCoreApplication::sendEvent(cmbKey[i], &upper);
                return true;
            }
            return false;
        }
        case QEvent::FocusOut:
            cmbKey_LostFocus(i);
            return false;
        case QEvent::Wheel:
            // The wheel would step through the named keys and rebind a
            // command by accident while the player scrolls.
            return true;
        default:
            return false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int frmCommandList::KeyListIndex(int index) const
{
    const QComboBox* box = cmbKey[index];
    const int n = box->currentIndex();
    if (n < 0 || box->currentText() != box->itemText(n)) return -1;
    return n;
}

QString frmCommandList::KeyText(int index) const
{
    // A list entry stands for its key's English name, as the trace and the
    // binding codes know it; a typed character as typed.
    const int n = KeyListIndex(index);
    return n >= 0 ? NamedKeyList().at(n) : cmbKey[index]->currentText();
}

void frmCommandList::ShowKeyText(int index, const QString& szKey)
{
    QComboBox* box = cmbKey[index];
    const int n = NamedKeyListIndex(szKey);
    box->setCurrentIndex(n);
    box->setEditText(n >= 0 ? box->itemText(n) : szKey);
}

void frmCommandList::SelectKeyText(int index)
{
    cmbKey[index]->lineEdit()->selectAll();
}

void frmCommandList::RestoreEmptyBoxes()
{
    const bool bEvents = bEnableEvents;
    bEnableEvents = false;
    for (int i = 0; i < kKeyBoxes; ++i) {
        if (!KeyText(i).isEmpty()) continue;
        ShowKeyText(i, m_szPrevKey[i]);
        cmbKey[i]->lineEdit()->deselect();
    }
    bEnableEvents = bEvents;
}

void frmCommandList::SelectProfilePos(int nPos)
{
    cmbProfile->setCurrentIndex(nPos);
    if (bEnableEvents) cmbProfile_Click();
}

void frmCommandList::Form_Activate()
{
    if (bActivated) return;
    bEnableEvents = true;

    OptionProfile& op = CurOpts();
    cmbProfile->clear();
    for (int k = 1; k < op.cpProfiles.size(); ++k) cmbProfile->addItem(ShownProfileName(op.cpProfiles[k].szName));
    cmbProfile->setCurrentIndex(-1);
    m_nRememberedProfile = op.nProfile;

    if (op.nProfile == kTempProfile) {
        // Each key goes in through the change rules, which keep the
        // temporary profile in use.
        const ControlProfile temp = op.cpProfiles[kTempProfile];
        for (int box : kFillOrder) SetCmbKey(static_cast<int16_t>(box), temp.*BoxField(box));
        cmdSaveProfile->setEnabled(true);
        cmdDelProfile->setEnabled(false);
    } else if (op.nProfile >= 1 && op.nProfile < op.cpProfiles.size()) {
        SelectProfilePos(op.nProfile - 1);
    } else {
        // A profile number that names no profile: show the default one.
        SelectProfilePos(0);
    }
    bActivated = true;
}

void frmCommandList::SetCmbKey(int16_t index, int16_t code)
{
    QComboBox* box = cmbKey[index];
    const int n = NamedKeyIndex(code);
    if (n >= 0) {
        box->setCurrentIndex(n);
        box->setEditText(box->itemText(n));
    } else {
        box->setCurrentIndex(-1);
        box->setEditText(KeyName(code));
    }
    // The box's own change handling, as a change of its text sets off.
    if (bEnableEvents) cmbKey_Change(index);
    box->lineEdit()->deselect();
    m_szPrevKey[index] = KeyText(index);
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.SetCmbKey"))
                       .Var(1, QString::fromLatin1(kKeyBoxInfo[index].caption), KeyText(index)));
    }
}

int16_t frmCommandList::GetCmbKey(int16_t index) const
{
    const int n = KeyListIndex(index);
    if (n >= 0) return NamedKeyCode(n);
    const QString szText = KeyText(index);
    // A box emptied a moment ago still holds its previous key.
    return KeyCodeOfText(szText.isEmpty() ? m_szPrevKey[index] : szText);
}

void frmCommandList::SaveKeys(ControlProfile& profile)
{
    for (int i = 0; i < kKeyBoxes; ++i) profile.*BoxField(i) = GetCmbKey(static_cast<int16_t>(i));
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.SaveKeys"))
                       .Var(1, QStringLiteral("cpProfile.szName"), profile.szName));
    }
}

void frmCommandList::CopyKeys(ControlProfile& target, const ControlProfile& source)
{
    target.szName = source.szName;
    for (int i = 0; i < kKeyBoxes; ++i) target.*BoxField(i) = source.*BoxField(i);
}

void frmCommandList::cmbKey_Change(int index)
{
    if (!bEnableEvents) return;
    bEnableEvents = false;

    QString szText = KeyText(index);
    bool bReduced = false;
    if (szText.size() > 1) {
        // Pasted text: a list name in any letter case is that key, anything
        // else counts as its first character.
        bReduced = true;
        QString szName;
        for (const QString& name : NamedKeyList()) {
            if (name.compare(szText, Qt::CaseInsensitive) == 0 ||
                ShownKeyName(name).compare(szText, Qt::CaseInsensitive) == 0)
                szName = name;
        }
        szText = szName.isEmpty() ? szText.left(1).toUpper() : szName;
    }

    if (szText == m_szPrevKey[index]) {
        if (bReduced) ShowKeyText(index, szText);
        SelectKeyText(index);
        bEnableEvents = true;
        return;
    }
    // A space, or a character no key press delivers, is refused: those keys
    // are chosen from the list.
    if (szText.size() == 1 && (szText == QStringLiteral(" ") || !szText.at(0).isPrint() ||
                               szText.at(0).isSurrogate())) {
        ShowKeyText(index, m_szPrevKey[index]);
        SelectKeyText(index);
        bEnableEvents = true;
        return;
    }
    if (szText.isEmpty()) {
        // Leaving the box puts its previous key back.
        bEnableEvents = true;
        return;
    }

    const QString szNewKey = szText.size() == 1 ? QString(szText.at(0).toUpper()) : szText;
    AcceptKey(index, szNewKey, false, szNewKey);
}

void frmCommandList::cmbKey_Click(int index)
{
    if (!bEnableEvents) return;
    bEnableEvents = false;

    const QString szText = KeyText(index);
    if (szText == m_szPrevKey[index]) {
        SelectKeyText(index);
        bEnableEvents = true;
        return;
    }
    const QString szNewKey = szText.size() == 1 ? QString(szText.at(0).toUpper()) : szText;
    AcceptKey(index, szNewKey, true,
              szText + QStringLiteral("(ListIndex=") + QString::number(KeyListIndex(index)) +
                  QLatin1Char(')'));
}

void frmCommandList::AcceptKey(int index, const QString& szNewKey, bool bByList,
                               const QString& szTraceKey)
{
    // Two commands never share a key: the box that held the new key takes
    // this box's previous one.
    int nClash = -1;
    const int nListIndex = bByList ? KeyListIndex(index) : -1;
    for (int j = 0; j < kKeyBoxes; ++j) {
        if (j == index) continue;
        const bool bSame = bByList ? (KeyListIndex(j) == nListIndex) : (KeyText(j) == szNewKey);
        if (bSame) {
            nClash = j;
            break;
        }
    }
    if (nClash >= 0) {
        m_szPrevKey[nClash] = m_szPrevKey[index];
        ShowKeyText(nClash, m_szPrevKey[nClash]);
        cmbKey[nClash]->lineEdit()->deselect();
    }

    m_szPrevKey[index] = szNewKey;
    if (!bByList) ShowKeyText(index, szNewKey);
    SelectKeyText(index);

    cmdSaveProfile->setEnabled(true);
    cmdDelProfile->setEnabled(false);

    OptionProfile& op = CurOpts();
    op.nProfile = kTempProfile;
    op.szProfile = kTemporaryProfileName;
    cmbProfile->setCurrentIndex(-1);

    bEnableEvents = true;

    if (DebugOn()) {
        DebugRec rec(bByList ? QStringLiteral("frmCommandList.cmbKey_Click")
                             : QStringLiteral("frmCommandList.cmbKey_Change"));
        rec.In(1, QStringLiteral("Index"), index).Var(1, QStringLiteral("Key"), szTraceKey);
        if (nClash >= 0) {
            rec.Var(2, QStringLiteral("Key(Index=") + QString::number(nClash) + QLatin1Char(')'),
                    KeyText(nClash));
        }
        DebugWrite(rec);
    }
}

void frmCommandList::cmbKey_LostFocus(int index)
{
    if (!KeyText(index).isEmpty()) return;
    // The handler that moved the focus away may itself have the events off;
    // it gets them back as it left them.
    const bool bEvents = bEnableEvents;
    bEnableEvents = false;
    ShowKeyText(index, m_szPrevKey[index]);
    cmbKey[index]->lineEdit()->deselect();
    bEnableEvents = bEvents;
}

void frmCommandList::ShowProfileKeys(const ControlProfile& cp)
{
    for (int box : kFillOrder) SetCmbKey(static_cast<int16_t>(box), cp.*BoxField(box));
}

void frmCommandList::cmbProfile_Click()
{
    if (!bEnableEvents) return;
    bEnableEvents = false;

    const int nPos = cmbProfile->currentIndex();
    if (CurOpts().nProfile == kTempProfile && bActivated) {
        if (AskYesNo(QStringLiteral("Do you want to save your current temporary control profile before "
                                    "selecting a new one?"),
                     QStringLiteral("Select New Profile"), kSound)) {
            cmdSaveProfile_Click();
            if (CurOpts().nProfile != kTempProfile) {
                bEnableEvents = true;
                SelectProfilePos(nPos);
                return;
            }
            bEnableEvents = false;
        }
        cmbProfile->setCurrentIndex(nPos);
    }

    OptionProfile& op = CurOpts();
    if (nPos < 0 || nPos + 1 >= op.cpProfiles.size()) {
        bEnableEvents = true;
        return;
    }
    // List position k is profile k + 1.
    op.szProfile = op.cpProfiles[nPos + 1].szName;
    op.nProfile = static_cast<int16_t>(nPos + 1);
    ShowProfileKeys(op.cpProfiles[op.nProfile]);

    cmdSaveProfile->setEnabled(false);
    cmdDelProfile->setEnabled(op.nProfile >= kFirstCustomProfile);
    bEnableEvents = true;
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.cmbProfile_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).szProfile"), op.szProfile));
    }
}

void frmCommandList::cmdSaveProfile_Click()
{
    bEnableEvents = false;
    RestoreEmptyBoxes();
    const int16_t nSaved = SaveControlProfileAs(
        m_nRememberedProfile,
        [this](const QString& szTitle, const QStringList& names, int nPreselect) -> std::optional<ChosenName> {
            ShowSelect(this, szTitle, names, nPreselect);
            if (!gbRet) return std::nullopt;
            return ChosenName{gszSelect, gnSelIndex};
        },
        [this](ControlProfile& target) { SaveKeys(target); });
    if (nSaved > 0) {
        // A new name was appended to the profiles: the list shows it too.
        if (cmbProfile->count() < nSaved) cmbProfile->addItem(ShownProfileName(CurOpts().cpProfiles[nSaved].szName));
        SelectProfilePos(nSaved - 1);
        cmdSaveProfile->setEnabled(false);
        cmdDelProfile->setEnabled(true);
    }
    bEnableEvents = true;
}

void frmCommandList::cmdDelProfile_Click()
{
    const int nDeleted = CurOpts().nProfile;
    if (!DeleteControlProfile()) return;
    bEnableEvents = false;
    cmbProfile->removeItem(nDeleted - 1);
    bEnableEvents = true;
    SelectProfilePos(0);
}

void frmCommandList::cmdOK_Click()
{
    // A box emptied and not yet left gets its key back before anything is
    // read from it.
    RestoreEmptyBoxes();
    if (CurOpts().nProfile == kTempProfile) {
        if (AskYesNo(QStringLiteral("Your current control settings have not been saved as a permant profile "
                                    "and will not be available the next time you launch Ombrix.\r\rDo you "
                                    "wish to save them now?  (Click 'yes' to create a new control profile "
                                    "or 'no' to continue playing with your temporary settings.)"),
                     QStringLiteral("Save current control settings?"), kSound))
            cmdSaveProfile_Click();
        // Not saved under a name (No, or the name dialog cancelled): the
        // edits are played with as the temporary profile.
        if (CurOpts().nProfile == kTempProfile) SaveKeys(CurOpts().cpProfiles[kTempProfile]);
    }
    bActivated = false;
    QDialog::accept();

    PlaySound(QStringLiteral("comp-option change.mp3"));
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.cmdOK_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).nProfile"), CurOpts().nProfile)
                       .Var(2, QStringLiteral("gopOpts(gnOpt).szProfile"), CurOpts().szProfile));
    }
}

void frmCommandList::cmdCancel_Click()
{
    OptionProfile& op = CurOpts();
    int16_t nProfile = m_nRememberedProfile;
    // The profile the window opened with may have been deleted since; the
    // default profile stands in for it.
    if (nProfile < 0 || nProfile >= op.cpProfiles.size()) nProfile = 1;
    op.nProfile = nProfile;
    op.szProfile = nProfile < 1 ? kTemporaryProfileName : op.cpProfiles[nProfile].szName;

    bActivated = false;
    QDialog::reject();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.cmdCancel_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).nProfile"), op.nProfile)
                       .Var(2, QStringLiteral("gopOpts(gnOpt).szProfile"), op.szProfile));
    }
}

void frmCommandList::cmdHelp_Click()
{
    ShowMsg(QStringLiteral(
                "Tansy (the mouse character which is you) is controlled entirely by the keyboard.  "
                "Included on the controls window is the complete set of commands used to control "
                "Tansy and their current settings.  Change the key mappings for those commands by "
                "selecting the appropriate command with the mouse and then either pressing the "
                "desired key or selecting from the dropdown list to use one of the available "
                "special keys.\r\r"
                "You can select one of the default control profiles from the list in the upper "
                "left of the window or you can make your own conrol profile.  Custom profiles can "
                "be saved using the 'Save Profile' button so that it can be easilly recalled by "
                "later games.\r\r"
                "Refer to the Ombrix help file for more information about the games commands and "
                "how to play Ombrix."),
            kMsgOk, QStringLiteral("Controls Help"), QString());
}

void frmCommandList::reject()
{
    cmdCancel_Click();
}

void ShowControlsWindow(QWidget* owner)
{
    frmCommandList dlg(owner);
    dlg.exec();
}
