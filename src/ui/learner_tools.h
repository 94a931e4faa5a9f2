#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QToolButton;

namespace corvasse::platform {
class Clock;
class Database;
class MessageBoxes;
} // namespace corvasse::platform

namespace corvasse::ui {

class QuestionView;

// What the learner's own tools of a question window reach.
struct LearnerServices
{
    const platform::Database *db = nullptr;
    platform::MessageBoxes *messages = nullptr;
    const platform::Clock *clock = nullptr;
    // Runs a handler that touches data, telling the learner when it fails.
    std::function<bool(const std::function<void()> &)> guard;
    QString bankDate; // update_before_time, kept with each report
};

// The learner's own layer of a question window, beside the analysis: 笔记
// opens the note's editor (the note shows under the analysis), 报告问题
// reports a problem to the publisher.
class LearnerTools : public QObject
{
    Q_OBJECT

public:
    LearnerTools(QuestionView *view, QWidget *window, LearnerServices services);

    // The question now shown (empty: none): its note comes under the analysis.
    void showQuestion(const QString &pId, const QString &stem);

    QToolButton *noteButton() const { return m_noteButton; }
    QToolButton *reportButton() const { return m_reportButton; }

public slots:
    void editNote();
    void reportProblem();

private:
    void showNote(const QString &note);

    QuestionView *m_view;
    QWidget *m_window;
    LearnerServices m_services;
    QToolButton *m_noteButton;
    QToolButton *m_reportButton;
    QString m_pId;
    QString m_stem;
    QString m_note;
};

} // namespace corvasse::ui
