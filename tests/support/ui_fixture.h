// The real main window for window tests: a fresh temporary current
// directory, every module in its program-start state, frmMain created,
// started up and shown offscreen, with a recording media player in place of
// the real one so that no test plays audio. The window's remembered size
// and place go to a file in the temporary directory (or to the file a test
// names), never to the player's own settings.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "state/gamestate.h"
#include "ui/frmMain.h"
#include "widgets/soundplayer.h"
#include "strayboxguard.h"

// The media player double: keeps the commands it was sent.
class RecordingSound final : public SoundOutput {
public:
    QStringList commands;  // "Stop", "Close", "Open <path>", "Play"
    QStringList opened;    // file names opened, without the folder

    void Stop() override { commands << QStringLiteral("Stop"); }
    void Close() override { commands << QStringLiteral("Close"); }
    void Open(const QString& path) override;
    void Play() override { commands << QStringLiteral("Play"); }
    void Clear()
    {
        commands.clear();
        opened.clear();
    }
};

class UiFixture {
public:
    // configure runs on the default profile before it is written to the
    // options file that start-up reads.
    explicit UiFixture(const std::function<void()>& configure = {}, uint64_t seed = 7,
                       const QString& windowSettingsFile = {});
    ~UiFixture();

    // Closes a box that no test answers and fails the running test for it
    // as the fixture goes; strayBoxes holds their titles.
    StrayBoxGuard guard;
    QStringList& strayBoxes = guard.strayBoxes;

    frmMain* window = nullptr;
    RecordingSound* sound = nullptr;
    int ended = 0;  // times Quit ended the program

    QAction* Item(const QString& name) const;
    QLabel* Label(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    // PlaceOnMap on the window, with no infected cell and the mouse at rest
    // (facing 5); the recorded sounds start afresh.
    void Place(Coord mouse, const QList<Coord>& viruses);
    CellPic At(int x, int y) const;
    QString Path(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
    std::function<uint64_t()> m_oldClock;
};

// The message box's text and title as it opens, then a click on a button.
struct SeenBox {
    QString title;
    QString text;
    bool seen = false;
};
void AnswerNextBox(const QString& buttonName, std::shared_ptr<SeenBox> seen = {});

// Answers the next modal windows in turn: the n-th window that opens gets
// the n-th button pressed (an empty name closes it). Their titles are
// appended to `titles` in the order they opened.
void AnswerInTurn(const QStringList& buttons, std::shared_ptr<QStringList> titles);

// The same with any action per window: each of the next modal windows is
// handed to its action in turn.
using ModalAction = std::function<void(QWidget*)>;
// Clicks the named button (an empty name, or a missing button, closes it).
ModalAction Press(const QString& button);
void RunModals(QList<ModalAction> actions, std::shared_ptr<QStringList> titles, int timeoutMs = 15000);
