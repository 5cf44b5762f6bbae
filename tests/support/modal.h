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
#include <memory>

inline void WhenModal(std::function<void(QWidget*)> action, QWidget* except = nullptr,
                      int timeoutMs = 5000)
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [=]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != except && w->isVisible()) {
            action(w);
            return;
        }
        if (timer->elapsed() < timeoutMs) QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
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
