#pragma once

class QWidget;

namespace corvasse::shell {
class ShellApi;
}

namespace corvasse::content {

// Importing a question file into the bank: the file dialog, a preview of
// what will be added with every bad row and its reason, the learner's
// choice to leave bad rows out, a progress bar, then one transaction.
void importQuestionFile(shell::ShellApi &shell, QWidget *parent);

// Writing the bank's questions to a CSV or JSON file the learner names.
void exportQuestionFile(shell::ShellApi &shell, QWidget *parent);

// Writing the learner's problem reports to a CSV or JSON file for the
// publisher (nothing to write: the learner is told so).
void exportProblemReports(shell::ShellApi &shell, QWidget *parent);

} // namespace corvasse::content
