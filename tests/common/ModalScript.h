#pragma once

// Answers the real modal windows of a test (message boxes, folder pickers) as they come up, and
// makes sure a test that drives them fails with a message rather than hanging on a window that
// nothing answers. Needs a QApplication; header only, for tests that link Qt Widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

// Answers the real modal windows as they come up, one step per window, and keeps their titles.
// A step runs queued, so that a step whose action opens another modal window (a dialog's own
// warning) never blocks the script's timer. A modal window that stays up unanswered for
// kUnansweredMs (an unexpected box, or one a step did not close) is written to failures with its
// title and text and rejected: a test fails with a message instead of hanging.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;
    static constexpr int kUnansweredMs = 10000;

    explicit ModalScript(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::tick);
        m_timer.start(20);
    }
    bool finished() const { return m_steps.empty(); }
    QStringList titles;
    QStringList failures;

private:
    void tick()
    {
        QWidget *window = QApplication::activeModalWidget();
        if (!window) {
            m_seen = nullptr;
            return;
        }
        if (window != m_seen.data()) {
            m_seen = window;
            m_since.start();
        }
        if (window != m_answered.data() && !m_steps.empty()) {
            m_answered = window;
            titles << window->windowTitle();
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            QPointer<QWidget> target(window);
            QTimer::singleShot(0, this, [step, target] {
                if (target)
                    step(target);
            });
            return;
        }
        if (m_since.isValid() && m_since.elapsed() > kUnansweredMs) {
            auto *box = qobject_cast<QMessageBox *>(window);
            failures << QStringLiteral("unanswered window \"%1\": %2")
                            .arg(window->windowTitle(), box ? box->text() + u' ' + box->informativeText() : QString());
            if (auto *dialog = qobject_cast<QDialog *>(window))
                QTimer::singleShot(0, dialog, &QDialog::reject);
            else
                window->close();
            m_since.start();
        }
    }

    std::deque<Step> m_steps;
    QPointer<QWidget> m_answered;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
    QTimer m_timer;
};

// A step that presses the box's button with this text.
inline ModalScript::Step press(const QString &text)
{
    return [text](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        QVERIFY(box);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(u'&') == text) {
                button->click();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no button ") + text));
    };
}
