// Answers a modal window from a test: schedules a check that waits for the
// next modal widget (other than `except`) and hands it to `action`, which
// typically clicks one of its buttons by object name.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void WhenModal(std::function<void(QWidget*)> action, QWidget* except = nullptr,
                      int timeoutMs = 5000)
{
    // A timer of its own, deleted once it has acted or given up.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QElapsedTimer started;
    started.start();
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != except && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (started.elapsed() >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Clicks the button with the given object name in the next modal window.
inline void ClickInNextModal(const QString& buttonName, QWidget* except = nullptr)
{
    WhenModal(
        [buttonName](QWidget* w) {
            if (auto* b = w->findChild<QPushButton*>(buttonName)) {
                b->click();
            } else {
                w->close();
            }
        },
        except);
}
