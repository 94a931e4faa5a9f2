// The question view and the question list of the practice and exam windows,
// looked at apart from the windows: the names a window gives them, the
// option rule, the extras row and the list's rows as they are read out.

#include "store/bank.h"
#include "support/test_main.h"
#include "ui/controls.h"
#include "ui/question_list.h"
#include "ui/question_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Names as a window with one box for stem and options and an earlier answer
// gives them.
ui::QuestionNames sharedBoxNames()
{
    // The stem gets its own box; the options' empty box puts them in the stem's. Their 80 is where
    // their labels' numbering starts: the first option's label is Label80 and the fourth Label83,
    // as the first test checks.
    return {.stem = {{u"Box"_s, u"题"_s}, {u"StemCaption"_s, u"【问】"_s}, u"Stem"_s, 70},
            .options = {{}, {u"OptionCaption"_s, u"【选】"_s}, {u"o1"_s, u"o2"_s, u"o3"_s, u"o4"_s, u"o5"_s, u"o6"_s}, 80},
            .boxMargins = {1, 1, 1, 1},
            .answers = {u"Why"_s, 90, {u"Mine"_s, u"【您的答案】"_s}, {u"EarlierCaption"_s, u"【以前】"_s},
                        u"Earlier"_s, {u"Cover"_s, u"以后可以查看。"_s}, {2, 2, 2, 2}}};
}

// Builds a question of the given type with six option texts, the last two "-". Which options show
// is left to store::shownOptions for that type.
ui::QuestionShown question(const QString &type)
{
    // The trailing "B", "解析", "A" and "C" are read back in the first test from DBText1, Why,
    // DBText9 and Earlier in that order.
    return {type, u"题干"_s, {u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, u"-"_s, u"-"_s},
            store::shownOptions(type, {u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, u"-"_s, u"-"_s}),
            u"B"_s, u"解析"_s, u"A"_s, u"C"_s};
}

// Turns the view's six ticks into letters in box order, so ticks on the first and third boxes give
// "AC" and none give an empty string.
QString ticked(const ui::QuestionView &view)
{
    QString letters;
    const std::array<bool, 6> ticks = view.ticks();
    for (int i = 0; i < 6; ++i) {
        if (ticks[size_t(i)])
            letters += QChar(u'A' + i);
    }
    return letters;
}

} // namespace

class QuestionViewTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPartCarriesTheNameItsWindowGives()
    {
        // Built from the names alone, so any name the view fails to pass on to its widgets makes
        // one of the lookups below return null or the wrong text.
        ui::QuestionView view(sharedBoxNames());
        view.showQuestion(question(store::type::multiple));
        auto *box = view.findChild<QGroupBox *>(u"Box"_s);
        QVERIFY(box);
        QCOMPARE(box->title(), u"题"_s);
        // Without a box of their own the options share the stem's.
        QCOMPARE(view.findChildren<QGroupBox *>().size(), 1);
        QVERIFY(box->isAncestorOf(view.findChild<QCheckBox *>(u"o1"_s)));
        // Option labels carry the option texts, so Label80 holds the first text 甲 and Label83 the
        // fourth, 丁.
        QCOMPARE(view.findChild<QLabel *>(u"Label80"_s)->text(), u"甲"_s);
        QCOMPARE(view.findChild<QLabel *>(u"Label83"_s)->text(), u"丁"_s);
        QCOMPARE(view.findChild<QTextBrowser *>(u"Stem"_s)->toPlainText(), u"题干"_s);
        QCOMPARE(view.findChild<QLabel *>(u"StemCaption"_s)->text(), u"【问】"_s);
        QCOMPARE(view.findChild<QLabel *>(u"DBText1"_s)->text(), u"B"_s);
        QCOMPARE(view.findChild<QTextBrowser *>(u"Why"_s)->toPlainText(), u"解析"_s);
        QCOMPARE(view.findChild<QLabel *>(u"DBText9"_s)->text(), u"A"_s);
        QCOMPARE(view.findChild<QLabel *>(u"Earlier"_s)->text(), u"C"_s);
        QCOMPARE(view.findChild<QLabel *>(u"Cover"_s)->text(), u"以后可以查看。"_s);

        // A window without the earlier answer and with a box for the options.
        ui::QuestionNames names = sharedBoxNames();
        // Each change is from the shared-box names above: a box of the options' own, no option
        // caption and no earlier answer.
        names.options.box = {u"OptionBox"_s, u"备选"_s};
        names.options.caption = {};
        names.answers.earlier = {};
        ui::QuestionView other(names);
        other.showQuestion(question(store::type::single));
        QVERIFY(other.findChild<QGroupBox *>(u"OptionBox"_s)->isAncestorOf(other.findChild<QCheckBox *>(u"o1"_s)));
        QVERIFY(!other.findChild<QGroupBox *>(u"Box"_s)->isAncestorOf(other.findChild<QCheckBox *>(u"o1"_s)));
        // Parts a window leaves unnamed are not built at all, not just hidden, so the lookup finds
        // nothing.
        QVERIFY(!other.findChild<QLabel *>(u"Earlier"_s));
        QVERIFY(!other.findChild<QLabel *>(u"OptionCaption"_s));
    }

    void theOptionRuleFollowsTheQuestionsType()
    {
        ui::QuestionView view(sharedBoxNames());
        // Shown at a fixed size because the true/false check below asks isVisible, which is false
        // for any widget of a window never shown.
        view.resize(600, 500);
        view.show();
        view.showQuestion(question(store::type::single));
        view.findChild<QCheckBox *>(u"o1"_s)->click();
        view.findChild<QCheckBox *>(u"o3"_s)->click();
        // Single choice: ticking o3 after o1 drops o1, leaving only C.
        QCOMPARE(ticked(view), u"C"_s);
        // The next question is multiple choice: the boxes add up.
        view.showQuestion(question(store::type::multiple));
        // Clears the single-choice tick so the multiple-choice count starts from none.
        view.setTicks({});
        view.findChild<QCheckBox *>(u"o1"_s)->click();
        view.findChild<QCheckBox *>(u"o3"_s)->click();
        QCOMPARE(ticked(view), u"AC"_s);
        // True/false shows A and B only, and one of them.
        view.showQuestion(question(store::type::judge));
        view.setTicks({});
        QVERIFY(!view.findChild<QCheckBox *>(u"o3"_s)->isVisible());
        view.findChild<QCheckBox *>(u"o1"_s)->click();
        view.findChild<QCheckBox *>(u"o2"_s)->click();
        // As with single choice, the second click replaces the first, giving B rather than AB.
        QCOMPARE(ticked(view), u"B"_s);
    }

    void extrasShowBelowTheOptionsAboveTheAnswers()
    {
        ui::QuestionView view(sharedBoxNames());
        view.resize(600, 600);
        // The answers panel must be shown for Panel5 to have a place that the extra can be
        // measured against.
        view.setAnswerPanelShown(true);
        view.show();
        auto *extra = new QToolButton;
        extra->setText(u"没把握"_s);
        QVERIFY(!extra->isVisible());
        view.addExtra(extra);
        QVERIFY(view.isAncestorOf(extra));
        // QTRY_VERIFY processes events and retries, since the extra may only become visible once
        // the layout has taken it in.
        QTRY_VERIFY(extra->isVisible());
        const QWidget *options = view.findChild<QGroupBox *>(u"Box"_s);
        const QWidget *answers = view.findChild<QWidget *>(u"Panel5"_s);
        // The extra's top in the view's coordinates has to lie from the options box's bottom down
        // to where the answers panel starts.
        const int at = extra->mapTo(&view, QPoint()).y();
        QVERIFY(at >= options->geometry().bottom());
        QVERIFY(at + extra->height() <= answers->geometry().top());
    }

    void aPageWithoutQuestionsShowsItsTextAndNoOptions()
    {
        ui::QuestionView view(sharedBoxNames());
        // A control outside the options, standing in for where focus goes when there is nothing to
        // tick.
        QToolButton end(&view);
        view.show();
        view.showNone(u"没有题目"_s);
        QCOMPARE(view.findChild<QTextBrowser *>(u"Stem"_s)->toPlainText(), u"没有题目"_s);
        QVERIFY(!view.findChild<QCheckBox *>(u"o1"_s)->isVisible());
        QVERIFY(!view.findChild<QLabel *>(u"OptionCaption"_s)->isVisible());
        // With no question shown there is no option to focus, so takeFocus hands focus to the
        // given control. Once a question is shown, it goes to the first option.
        view.takeFocus(&end);
        QCOMPARE(view.focusWidget(), &end);
        view.showQuestion(question(store::type::single));
        view.takeFocus(&end);
        QCOMPARE(view.focusWidget(), view.findChild<QCheckBox *>(u"o1"_s));
    }

    void theCoverHidesTheLearnersAnswers()
    {
        ui::QuestionView view(sharedBoxNames());
        view.setAnswerPanelShown(true);
        view.show();
        view.setAnswersCovered(true);
        QVERIFY(view.findChild<QWidget *>(u"Cover"_s)->isVisible());
        // While covered, the learner's answers widget is hidden behind Cover.
        QVERIFY(!view.findChild<QWidget *>(u"answers"_s)->isVisible());
        view.setAnswersCovered(false);
        QVERIFY(!view.findChild<QWidget *>(u"Cover"_s)->isVisible());
        QVERIFY(view.findChild<QLabel *>(u"DBText9"_s)->isVisible());
        view.setAnswerPanelShown(false);
        QVERIFY(!view.answerPanelShown());
    }

    void listRowsAreReadOutWhole_data()
    {
        QTest::addColumn<bool>("typeColumn");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<int>("doneColumn");
        QTest::newRow("exam") << false << u"第3题, 已做题, 已标记"_s << 1;
        QTest::newRow("practice") << true << u"第3题, 多选题, 已做题, 已标记"_s << 2;
    }

    void listRowsAreReadOutWhole()
    {
        QFETCH(bool, typeColumn);
        QFETCH(QString, spoken);
        QFETCH(int, doneColumn);
        QWidget box;
        ui::QuestionList list({u"ListStem"_s, u"Back"_s, typeColumn}, &box);
        QSignalSpy chosen(&list, &ui::QuestionList::chosen);
        QSignalSpy closing(&list, &ui::QuestionList::closing);
        // Rows are given as type, done and marked. The third row is done and marked, and row 1 is
        // made current.
        list.setRows({{u"单选题"_s, false, false}, {u"单选题"_s, true, false}, {u"多选题"_s, true, true}}, 1);
        QTableWidget *grid = list.grid();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), typeColumn ? 4 : 3);
        QCOMPARE(grid->currentRow(), 1);
        QVERIFY(chosen.isEmpty()); // filling is no choice
        // Each cell of a row carries the whole row's read-out text, not only its own column.
        for (int column = 0; column < grid->columnCount(); ++column)
            QCOMPARE(grid->item(2, column)->data(Qt::AccessibleTextRole).toString(), spoken);
        QCOMPARE(grid->item(2, doneColumn)->text(), u"已做题"_s);
        // The third row's first cell is red. The first row, neither done nor marked, is not red.
        QCOMPARE(grid->item(2, 0)->foreground().color(), QColor(Qt::red));
        QVERIFY(grid->item(0, 0)->foreground().color() != QColor(Qt::red));
        // Moving the current cell, unlike filling, emits chosen once with the row number, here 2.
        grid->setCurrentCell(2, 0);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toInt(), 2);
        list.setStem(u"题干"_s);
        QCOMPARE(list.findChild<QTextBrowser *>(u"ListStem"_s)->toPlainText(), u"题干"_s);
        // The back button closes the list through the closing signal.
        list.findChild<QToolButton *>(u"Back"_s)->click();
        QCOMPARE(closing.size(), 1);
    }

    void theListOpensOverItsBoxAndShutsToTheGivenControl()
    {
        QWidget window;
        window.resize(800, 600);
        auto *box = new QWidget(&window);
        box->resize(400, 300);
        // floatOver keeps the box in the middle of the window. At 800×600 a 400×300 box sits at
        // ((800−400)/2, (600−300)/2) = (200, 150). At 1000×700 it sits at (300, 200).
        ui::floatOver(box, &window);
        auto *list = new ui::QuestionList({u"ListStem"_s, u"Back"_s}, box);
        QToolButton next(&window);
        window.show();
        QVERIFY(!list->isOpen());
        list->open();
        QVERIFY(list->isOpen());
        QCOMPARE(box->pos(), QPoint(200, 150));
        window.resize(1000, 700);
        QCOMPARE(box->pos(), QPoint(300, 200)); // kept in the middle
        // Shutting hands focus to the control given, here the window's next button.
        list->shut(&next);
        QVERIFY(!list->isOpen());
        QCOMPARE(window.focusWidget(), &next);
    }
};

CORVASSE_TEST_CLASS(QuestionViewTest)
#include "tst_question_view.moc"
