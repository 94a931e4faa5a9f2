#pragma once

#include "paper/paper_document.h"
#include "plan/mastery.h"
#include "plan/readiness.h"
#include "store/answer_layer.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::paper {

// The learner's progress on paper, as 学习进阶 and the study plan show it:
// the learning curve, the accuracy when sure and unsure, and per course the
// mastery grid and the readiness estimate.

struct CourseProgress
{
    QString id;
    QString name;
    QList<plan::MasteryRow> grid;
    plan::Projection projection;
};

struct ProgressReport
{
    QDate today;
    int pages = 0;            // finished practice and exam pages
    QList<QPointF> curve;     // as the learning curve plots it: point 1 the newest page
    double passPercent = 60;  // the curve's pass line
    store::ConfidenceFigures confidence;
    QList<CourseProgress> courses;
};

// The report of every course, or of the one named (its name or id); no
// course at all when the name is none of them.
ProgressReport progressReport(const platform::Database &db, const QDate &today, const QString &course = {});

// The name the curve's picture has in the body.
inline constexpr char16_t curveImageName[] = u"curve.png";

// The report as a document: a title page ("学习进度报告", the courses, the
// date), the curve (the picture given; a null one is left out with a line
// saying why), the figures, then a section per course with its readiness
// and mastery grid (each cell's words beside its colour, so a page printed
// in grey reads the same).
PaperDocument progressReportDocument(const ProgressReport &report, const QImage &curve);

} // namespace corvasse::paper
