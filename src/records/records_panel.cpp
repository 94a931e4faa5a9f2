/*
 * The records panel: a fixed side column of buttons laid over a picture, beside a stack that shows
 * either the learning curve or the history grid with the course and chapter of its selected row.
 * open() and the curve button call reopenHistory(), which re-reads the bank into the HistoryModel
 * and the curve; the history button only switches pages and refreshes the confidence figures when
 * the answers changed. The grid's scroll bar and selection drive the model's block reads through
 * loadVisibleRows() and showPlace(). Every read or write of the bank runs inside m_shell.guard,
 * which reports a failure and returns false.
 */
#include "records/records_panel.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "records/distractors_window.h"
#include "records/history.h"
#include "records/history_model.h"
#include "records/curve.h"
#include "paper/print_preview.h"
#include "paper/progress_report.h"
#include "platform/clock.h"
#include "shell/app_context.h"
#include "shell/file_choice.h"
#include "store/answer_layer.h"
#include "store/bank_io.h"
#include "store/review_schedule.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::records {

namespace {

// The clear button's messages: the first when there is nothing to clear, the second as its
// confirmation, the third as the caption of both.
const QString noRecordsText = u"当前没有学习记录，无需本次操作..."_s;
const QString confirmClearText = u"确定需要清除学习记录吗?"_s;
const QString captionText = u"提示信息"_s;

// The grid's cells, drawn directly: the cell's background (the selection,
// or the cream of every other column), then its text. The accuracy column's
// text sits 25 pixels from the cell's left edge and 2 from its top; the
// others are placed as the model aligns them. Drawing plainly keeps a
// screen of rows cheap, however long the history; a text is laid out once
// and drawn from then on as laid out (the columns repeat their values).
class CellDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The selection's highlight wins over the model's BackgroundRole; with neither, nothing is
    // filled and the view's own background shows.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QVariant background = index.data(Qt::BackgroundRole);
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        else if (background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
        const QString text = index.data().toString();
        // An empty text still gets its background, so blank cells keep the column striping and the
        // selection.
        if (text.isEmpty())
            return;
        const QStaticText &laidOut = layout(text, option.font);
        const QSizeF size = laidOut.size();
        QPointF at;
        if (index.column() == HistoryModel::Accuracy) {
            at = QPointF(option.rect.left() + 25, option.rect.top() + 2);
        } else {
            // Four pixels are kept clear on each side. For a 100-pixel cell, room is 92 wide from
            // left+4: a 40-pixel text centred lands at left+30, right-aligned at left+56.
            const QRectF room = QRectF(option.rect).adjusted(4, 0, -4, 0);
            const int align = index.data(Qt::TextAlignmentRole).toInt();
            // The centre bit is tested before the right bit; an alignment with neither, or no
            // alignment (toInt gives 0), falls to the left. Vertical placement is always centred,
            // whatever the flags.
            const double x = align & Qt::AlignHCenter ? room.left() + (room.width() - size.width()) / 2
                             : align & Qt::AlignRight ? room.right() - size.width()
                                                      : room.left();
            at = QPointF(x, room.top() + (room.height() - size.height()) / 2);
        }
        // The painter is shared with the view's next cells, so pen, font and clip are restored
        // after each one; the clip keeps a text wider than its cell inside it.
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->setClipRect(option.rect);
        painter->drawStaticText(at, laidOut);
        painter->restore();
    }

private:
    // The cache is keyed by text alone, so it only holds for one font: a new font empties it, and
    // so does passing 4096 entries, which empties it whole rather than dropping old ones. The
    // returned reference lives in the hash and is used before the next call can clear or grow it.
    const QStaticText &layout(const QString &text, const QFont &font) const
    {
        // Kept while the font stays, up to a few screens of distinct texts.
        if (font != m_font || m_laidOut.size() > 4096) {
            m_laidOut.clear();
            m_font = font;
        }
        auto found = m_laidOut.find(text);
        if (found == m_laidOut.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            // Preparing with the font and an identity transform lays the text out now, so
            // drawStaticText only draws it.
            laidOut.prepare(QTransform(), font);
            found = m_laidOut.insert(text, laidOut);
        }
        return *found;
    }

    // Mutable because paint() and layout() are const.
    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_laidOut;
};

} // namespace

// The curve box is added to the stack first and the history box second; the stack's stretch of 1
// gives it all the width beyond the side box's fixed 176 pixels. Nothing is read from the bank
// here: open() fills the panel.
RecordsPanel::RecordsPanel(shell::ShellApi &shell, QWidget *parent)
    : QWidget(parent), m_shell(shell), m_ctx(shell.context())
{
    setObjectName(u"Panel8"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(buildSideBox());
    m_stack = new QStackedLayout;
    m_curveBox = buildCurveBox();
    m_historyBox = buildHistoryBox();
    m_stack->addWidget(m_curveBox);
    m_stack->addWidget(m_historyBox);
    layout->addLayout(m_stack, 1);
}

QWidget *RecordsPanel::buildSideBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox7"_s, u" 学习进度 "_s, this);
    box->setFixedWidth(176);
    // The picture fills the box below its title; the buttons lie on it.
    auto *fill = new QVBoxLayout(box);
    fill->setContentsMargins(1, 30, 1, 1);
    m_sidePicture = ui::namedLabel(u"Image16"_s, QString(), box);
    m_sidePicture->setMinimumSize(1, 1);
    fill->addWidget(m_sidePicture);
    // Each entry names its button, the member that keeps it and the slot it calls, so one loop
    // creates, wires and stores all seven.
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *hint;
        QToolButton *RecordsPanel::*member;
        void (RecordsPanel::*slot)();
    } buttons[] = {
        {u"SpeedButton18", u"学习曲线", u"每次练习和考试的正确率曲线", &RecordsPanel::m_curveButton,
         &RecordsPanel::on_SpeedButton18_clicked},
        {u"SpeedButton19", u"历史记录", u"所有练习和考试的成绩", &RecordsPanel::m_historyButton,
         &RecordsPanel::on_SpeedButton19_clicked},
        {u"SpeedButton39", u"清除记录", u"删除所有练习和考试的记录", &RecordsPanel::m_clearButton,
         &RecordsPanel::on_SpeedButton39_clicked},
        {u"SpeedButton_wrongBook", u"导出错题本", u"把最近一次答错的题目连同正确答案和解析存为表格文件",
         &RecordsPanel::m_wrongBookButton, &RecordsPanel::exportWrongAnswers},
        {u"SpeedButton_exportHistory", u"导出历史记录", u"把所有成绩存为表格文件",
         &RecordsPanel::m_exportHistoryButton, &RecordsPanel::exportHistory},
        {u"SpeedButton_distractors", u"易错选项", u"不止一次错选过的选项和它们的题目",
         &RecordsPanel::m_distractorsButton, &RecordsPanel::showDistractors},
        {u"SpeedButton_print", paper::printCaption, u"打印学习进度报告: 学习曲线、各课程的掌握情况和考试准备",
         &RecordsPanel::m_printButton, &RecordsPanel::printProgress},
    };
    // The buttons sit at fixed places on the picture label, not in a layout: 38 pixels tall on a
    // 52-pixel pitch leaves 14 between them, and the seventh ends at 20 + 6 × 52 + 38 = 370
    // pixels.
    int top = 20;
    for (const auto &b : buttons) {
        QToolButton *button = ui::makeButton(QString::fromUtf16(b.name), QString::fromUtf16(b.caption), m_sidePicture);
        button->setToolTip(QString::fromUtf16(b.hint));
        button->setFont(ui::sansFont(15));
        button->setGeometry(17, top, 140, 38);
        top += 52;
        connect(button, &QToolButton::clicked, this, b.slot);
        this->*b.member = button;
    }
    return box;
}

QGroupBox *RecordsPanel::buildCurveBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox8"_s, u"曲线"_s, this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 18, 8, 8);
    layout->setSpacing(0);

    // The band starts without a picture; on_SpeedButton18_clicked gives it one each time the curve
    // page is shown.
    m_strip = new ui::PictureBand(QPixmap(), Qt::RightEdge, box);
    m_strip->setObjectName(u"Image17"_s);
    m_strip->setFixedHeight(64);
    auto *stripRow = new QHBoxLayout(m_strip);
    stripRow->setContentsMargins(14, 0, 14, 0);
    QLabel *heading = ui::namedLabel(u"Label_curveHeading"_s, u"每次练习和考试的正确率,1 为最近一次;绿色虚线为及格线"_s, m_strip);
    heading->setFont(ui::sansFont(14));
    stripRow->addWidget(heading);
    stripRow->addSpacing(18);
    m_threeD = new QCheckBox(m_strip);
    m_threeD->setObjectName(u"CheckBox3"_s);
    m_threeD->setChecked(true);
    m_threeD->setAccessibleName(u"3D显示"_s);
    stripRow->addWidget(m_threeD);
    QCheckBox *threeD = m_threeD;
    // The label toggles the check box itself, so a click on either reaches on_CheckBox3_toggled
    // through the same toggled signal.
    stripRow->addWidget(new ui::ClickLabel(u"Label150"_s, u"3D显示"_s, [threeD] { threeD->toggle(); }, m_strip));
    stripRow->addStretch(1);
    connect(m_threeD, &QCheckBox::toggled, this, &RecordsPanel::on_CheckBox3_toggled);
    layout->addWidget(m_strip);

    m_curve = makeCurve(box);
    layout->addWidget(m_curve->view(), 1);
    return box;
}

QGroupBox *RecordsPanel::buildHistoryBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox9"_s, u"  历史记录  "_s, this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 18, 8, 8);
    layout->setSpacing(8);

    // The model's reads of the bank go through the shell's guard, so a failing block read is
    // reported like any other.
    m_model = new HistoryModel([this](const std::function<void()> &work) {
        return m_shell.guard(work);
    }, this);
    m_grid = new QTableView(box);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setAccessibleName(u"历史记录"_s);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(true);
    m_grid->setWordWrap(false);
    m_grid->setItemDelegate(new CellDelegate(m_grid));
    m_grid->verticalHeader()->hide();
    // A fixed row height lets the view find rows by arithmetic without asking the model for sizes.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(24);
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    for (int c = 0; c < HistoryModel::ColumnCount; ++c)
        m_grid->setColumnWidth(c, HistoryModel::width(c));
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showPlace(current); });
    // The range changes without the value when the model is reset or the grid resized; both
    // signals are needed so newly visible rows are read in either case.
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { loadVisibleRows(); });
    connect(m_grid->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { loadVisibleRows(); });
    layout->addWidget(m_grid, 1);

    QGroupBox *place = ui::groupBox(u"GroupBox11"_s, u"  课程及章节信息"_s, box);
    auto *grid = new QGridLayout(place);
    grid->setContentsMargins(14, 20, 14, 10);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    grid->addWidget(ui::namedLabel(u"Label44"_s, u"【课程名称:】"_s, place), 0, 0);
    grid->addWidget(ui::namedLabel(u"Label45"_s, u"【章节名称:】"_s, place), 0, 1);
    m_course = ui::namedLabel(u"DBText1"_s, QString(), place);
    m_chapter = ui::namedLabel(u"DBText2"_s, QString(), place);
    for (QLabel *value : {m_course, m_chapter}) {
        value->setFont(ui::sansFont(15, true));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(120);
    }
    grid->addWidget(m_course, 1, 0);
    grid->addWidget(m_chapter, 1, 1);
    m_confidence = ui::namedLabel(u"LabelConfidence"_s, QString(), place);
    m_confidence->setWordWrap(true);
    grid->addWidget(m_confidence, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(place);
    return box;
}

void RecordsPanel::open()
{
    const ui::Skin skin(m_ctx.services.files.shippedFolder());
    skin.showStretched(m_sidePicture, u"bg16.bmp"_s);
    // The curve is emptied before the curve page reopens the history, so it never shows the
    // previous bank's points.
    m_curve->clearPoints();
    m_curve->setLineName(u"正确率"_s);
    on_SpeedButton18_clicked();
}

void RecordsPanel::exportTable(const QString &title, const QString &suggestedName,
                               QByteArray (*table)(const platform::Database &))
{
    // An empty path means the choice was cancelled; nothing is written.
    const QString path = shell::chooseFile(m_shell, this, title, {u"表格文件 (*.csv)"_s}, suggestedName);
    if (path.isEmpty())
        return;
    // The message follows the write in the same guarded call, so it is shown only after the write
    // returned.
    m_shell.guard([&] {
        shell::writeWholeFile(path, table(*m_ctx.db));
        m_ctx.services.messages->inform(u"已导出到 %1"_s.arg(path), u"信息提示"_s);
    });
}

void RecordsPanel::exportWrongAnswers()
{
    exportTable(u"导出错题本"_s, u"错题本.csv"_s, &store::exportWrongAnswers);
}

void RecordsPanel::exportHistory()
{
    exportTable(u"导出历史记录"_s, u"历史记录.csv"_s, &store::exportHistory);
}

void RecordsPanel::on_SpeedButton18_clicked()
{
    m_stack->setCurrentWidget(m_curveBox);
    const ui::Skin skin(m_ctx.services.files.shippedFolder());
    m_strip->setPicture(skin.pixmap(u"bg19.bmp"_s));
    m_curve->setBackImage(skin.pixmap(u"bg19-1.bmp"_s));
    // Showing the curve re-reads the history, so the curve and the grid both follow any change to
    // the bank since they were last shown.
    reopenHistory();
}

void RecordsPanel::on_SpeedButton19_clicked()
{
    // The history page reuses the rows that the last reopenHistory() read; only the confidence
    // figures may be read here.
    m_stack->setCurrentWidget(m_historyBox);
    m_shell.guard([this] {
        // The figures scan every answer: they are read again only when the
        // answers changed since they were shown.
        const QString version = store::answersVersion(*m_ctx.db);
        // The bank pointer is compared too, so another bank with an equal answers version still
        // gets its own figures.
        if (version != m_confidenceVersion || m_ctx.db.get() != m_confidenceBank) {
            m_confidence->setText(store::confidenceText(store::confidenceFigures(*m_ctx.db)));
            m_confidenceVersion = version;
            m_confidenceBank = m_ctx.db.get();
        }
    });
    if (m_model->rowCount() > 0) {
        m_grid->scrollToTop();
        m_grid->selectRow(0);
    }
}

void RecordsPanel::on_SpeedButton39_clicked()
{
    platform::MessageBoxes &messages = *m_ctx.services.messages;
    // An empty history is judged from the model, as last read, without asking the bank.
    if (m_model->history().isEmpty()) {
        messages.inform(noRecordsText, captionText);
        return;
    }
    // An open window would write its page back into the cleared records.
    if (m_shell.refuseWhileWorking(u"清除记录"_s) || !messages.confirm(confirmClearText, captionText))
        return;
    // A failed clear leaves the panel as it was; a successful one reloads an empty history and
    // curve and shows the now empty grid.
    if (!m_shell.guard([this] { clearRecords(*m_ctx.db); }))
        return;
    reopenHistory();
    m_stack->setCurrentWidget(m_historyBox);
}

void RecordsPanel::on_CheckBox3_toggled(bool checked)
{
    m_curve->setThreeD(checked);
}

void RecordsPanel::reopenHistory()
{
    // The labels are cleared first, because resetting the model drops the selection that filled
    // them.
    m_course->clear();
    m_chapter->clear();
    m_shell.guard([this] {
        // The history and the curve are read in one guarded call: if opening the history fails,
        // the curve is not filled.
        m_model->reset(*m_ctx.db, History::open(*m_ctx.db));
        fillCurve();
        if (m_model->rowCount() > 0) {
            m_grid->scrollToTop();
            m_grid->selectRow(0);
        }
    });
}

void RecordsPanel::fillCurve()
{
    m_curve->clearPoints();
    // An empty history leaves the curve clear, without showing the busy box.
    if (m_model->history().isEmpty())
        return;
    m_shell.showBusyBox(u"Panel3"_s);
    m_curve->setPoints(curvePoints(*m_ctx.db));
    // The pass line of the course last practised, from the study plan's goal.
    m_curve->setPassLine(store::newestCoursePassPercent(*m_ctx.db));
    m_shell.hideBusyBoxes();
}

void RecordsPanel::showPlace(const QModelIndex &current)
{
    m_course->clear();
    m_chapter->clear();
    if (!current.isValid())
        return;
    m_shell.guard([&] {
        // Only the one selected row is read here, so its page_id is at hand at once rather than
        // after a queued load.
        m_model->loadRows(current.row(), current.row());
        const QString pageId = m_model->pageId(current.row());
        // A row whose page_id is still empty leaves both labels clear.
        if (pageId.isEmpty())
            return;
        const PagePlace place = pagePlace(*m_ctx.db, pageId);
        m_course->setText(place.course);
        m_chapter->setText(place.chapter);
    });
}

void RecordsPanel::loadVisibleRows()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    // rowAt() gives -1 above the first row, so the first is clamped to 0.
    const int first = qMax(0, m_grid->rowAt(0));
    // With 50 rows of 24 pixels in a 600-pixel viewport, rowAt(599) is 24, so rows 0 to 24 are
    // read; with 10 rows it is -1 (below the last row), and last becomes 9.
    int last = m_grid->rowAt(m_grid->viewport()->height() - 1);
    if (last < 0)
        last = rows - 1;
    m_model->loadRows(first, last);
}

void RecordsPanel::showDistractors()
{
    m_shell.guard([this] {
        // The window is built from the bank and shown modally within the same guarded call,
        // parented to the main window.
        DistractorsWindow window(repeatedDistractors(*m_ctx.db), m_shell.mainWindow());
        m_ctx.services.messages->exec(window);
    });
}

paper::PaperDocument RecordsPanel::progressDocument()
{
    // The document stays empty when the guarded read fails, and printProgress() then shows
    // nothing.
    paper::PaperDocument doc;
    m_shell.guard([&] {
        const paper::ProgressReport report =
            paper::progressReport(*m_ctx.db, m_ctx.services.clock->now().date());
        // A report with no curve points gets a null picture instead of an empty chart.
        const QImage picture = report.curve.isEmpty() ? QImage() : curvePicture(report.curve, report.passPercent);
        doc = paper::progressReportDocument(report, picture);
    });
    return doc;
}

void RecordsPanel::printProgress()
{
    const paper::PaperDocument doc = progressDocument();
    if (!doc.bodyHtml.isEmpty())
        m_shell.guard([&] { paper::showPrintPreview(this, doc, *m_ctx.services.messages); });
}

} // namespace corvasse::records
