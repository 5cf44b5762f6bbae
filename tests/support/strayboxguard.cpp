/*
 * Polls for the active modal window every 200 ms and closes one that has stayed active too long.
 * The titles it collects become a single test failure in the destructor.
 */
#include "strayboxguard.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

StrayBoxGuard::StrayBoxGuard()
{
    // Only where there are windows: the engine's tests run without any.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    m_timer.setInterval(200);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            m_seenModal = nullptr;
            return;
        }
        // A different window starts the count afresh, so a chain of promptly answered boxes is
        // never closed.
        if (w != m_seenModal) {
            m_seenModal = w;
            m_seenSince.start();
            return;
        }
        if (m_seenSince.elapsed() < 3000) return;
        strayBoxes << w->windowTitle();
        // Forgetting the window makes the next tick count again, so a box that survives the click
        // is noted and pressed again later.
        m_seenModal = nullptr;
        if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK")); ok && ok->isVisible())
            ok->click();
        else if (auto* no = w->findChild<QPushButton*>(QStringLiteral("cmdNo")); no && no->isVisible())
            no->click();
        else
            w->close();
    });
    m_timer.start();
}

StrayBoxGuard::~StrayBoxGuard()
{
    m_timer.stop();
    if (strayBoxes.isEmpty()) return;
    const QString what = QStringLiteral("Nobody answered the box(es) \"") +
                         strayBoxes.join(QStringLiteral("\", \"")) + QStringLiteral("\"");
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}
