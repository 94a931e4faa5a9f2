/*
 * A section with no button, no panel and an empty open(). Its only effect is the three buttons it
 * hands the help centre through helpButtons(), each calling a bank_transfer function with the
 * shell and the widget that asked.
 */
#include "content/transfer_section.h"

#include "content/bank_transfer.h"

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

class TransferSection final : public shell::Section
{
public:
    explicit TransferSection(shell::ShellApi &shell) : m_shell(shell) {}

    QString button() const override { return {}; }
    QWidget *panel() const override { return nullptr; }
    void open() override {}
    std::vector<shell::HelpButton> helpButtons() override
    {
        // The first two buttons have an empty hint, so the help centre gives them no tooltip. Each
        // lambda captures this, so the section must outlive the buttons.
        return {{u"SpeedButton_import"_s, u"导入题库"_s, {},
                 [this](QWidget *asking) { importQuestionFile(m_shell, asking); }},
                {u"SpeedButton_export"_s, u"导出题库"_s, {},
                 [this](QWidget *asking) { exportQuestionFile(m_shell, asking); }},
                {u"SpeedButton_reports"_s, u"导出问题报告"_s, u"把报告过的题目问题导出为 CSV 或 JSON 文件,交给题库发布者"_s,
                 [this](QWidget *asking) { exportProblemReports(m_shell, asking); }}};
    }

private:
    shell::ShellApi &m_shell;
};

} // namespace

std::unique_ptr<shell::Section> makeTransferSection(shell::ShellApi &shell)
{
    return std::make_unique<TransferSection>(shell);
}

} // namespace corvasse::content
