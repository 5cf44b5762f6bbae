// Watches for a modal window that no test answers. Such a box would hold
// the test for good: after three seconds it is noted and closed (OK, else
// No, else closed), and the running test fails when the guard goes (a
// failure cannot be reported from inside the box's own event loop).
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class StrayBoxGuard {
public:
    StrayBoxGuard();
    ~StrayBoxGuard();

    // The titles of the boxes it had to close.
    QStringList strayBoxes;

private:
    QTimer m_timer;
    QPointer<QWidget> m_seenModal;
    QElapsedTimer m_seenSince;
};
