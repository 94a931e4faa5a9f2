#pragma once

#include "records/distractors.h"

#include <QDialog>

namespace corvasse::records {

// The learner's repeated distractors as a table: each option picked wrongly
// more than once, with its question and how often.
class DistractorsWindow : public QDialog
{
    Q_OBJECT

public:
    DistractorsWindow(const QList<RepeatedDistractor> &distractors, QWidget *parent = nullptr);
};

} // namespace corvasse::records
