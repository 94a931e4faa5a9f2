// The looks: every text of the style sheet and of the toolkit's palette reads
// at 4.5:1 or better on what it sits on, in every look, and the style sheet
// takes every colour from the palette.

#include "support/look_rows.h"
#include "support/test_main.h"
#include "ui/palette.h"
#include "ui/style.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

constexpr double enough = 4.5;

// What each text colour of the style sheet, and of the windows drawn
// without it (the splash, the bars), is written on. A rule that sets both is
// checked against this table, so the table cannot leave out a pair the style
// sheet uses.
const QMap<QString, QStringList> &textOn()
{
    static const QStringList surfaces = {u"content"_s, u"white"_s, u"cream"_s};
    static const QMap<QString, QStringList> table = {
        {u"ink"_s, surfaces + QStringList{u"fieldDisabled"_s, u"buttonHover"_s}},
        // and the text of the pale buttons
        {u"frame"_s, surfaces + QStringList{u"button"_s, u"buttonHover"_s}},
        {u"muted"_s, surfaces},
        {u"alert"_s, surfaces},
        {u"warning"_s, surfaces},
        {u"success"_s, surfaces},
        {u"onBar"_s, {u"bar"_s, u"navigation"_s, u"navigationTop"_s}},
        {u"onAccent"_s, {u"accent"_s, u"accentDark"_s}},
        {u"onSelection"_s, {u"selection"_s}},
        {u"disabledText"_s, {u"disabledBack"_s}},
        {u"headerText"_s, {u"headerBack"_s}},
        {u"busyText"_s, {u"cream"_s}},
        {u"screenText"_s, {u"screen"_s}},
        {u"splashText"_s, {u"bar"_s}},
    };
    return table;
}

// Backgrounds that carry no text of their own: the close glyph's hover, the
// round badge behind a section's glyph, the video area.
const QStringList pictureOnly = {u"alert"_s, u"navigation"_s, u"screen"_s, u"busyBorder"_s};

struct Rule
{
    QStringList selectors;
    QMap<QString, QString> colours; // property: palette name
};

// The rules of the style sheet as written, with the palette name of each
// colour property.
QList<Rule> rules()
{
    QString source = ui::styleSheetSource();
    source.remove(QRegularExpression(u"/\\*.*?\\*/"_s, QRegularExpression::DotMatchesEverythingOption));
    QList<Rule> out;
    static const QRegularExpression block(u"([^{}]+)\\{([^{}]*)\\}"_s);
    for (const QRegularExpressionMatch &m : block.globalMatch(source)) {
        Rule rule;
        for (const QString &s : m.captured(1).split(u','))
            rule.selectors.append(s.simplified());
        for (const QString &declaration : m.captured(2).split(u';')) {
            const qsizetype colon = declaration.indexOf(u':');
            if (colon < 0)
                continue;
            const QString property = declaration.left(colon).trimmed();
            const QString value = declaration.mid(colon + 1).trimmed();
            if (value.startsWith(u'@') &&
                (property == u"color"_s || property.startsWith(u"background"_s) || property.startsWith(u"selection"_s)))
                rule.colours.insert(property == u"background-color"_s ? u"background"_s : property, value.mid(1));
        }
        out.append(rule);
    }
    return out;
}

// The selector without its last pseudo-state (:hover, :focus, :disabled);
// the same when it has none.
QString withoutLastState(const QString &selector)
{
    static const QRegularExpression state(u"(?<!:):[a-z-]+$"_s);
    QString s = selector;
    return s.remove(state);
}

} // namespace

class LooksTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ui::palette::use(ui::Look::Standard); }

    void contrastRatioAsDefined_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(120, 40, 200) << QColor(120, 40, 200) << 1.0;
        QTest::newRow("grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59;
    }
    void contrastRatioAsDefined()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(ui::palette::contrastRatio(a, b) * 100) / 100.0, ratio);
    }

    void styleSheetTakesEveryColourFromThePalette()
    {
        QString source = ui::styleSheetSource();
        source.remove(QRegularExpression(u"/\\*.*?\\*/"_s, QRegularExpression::DotMatchesEverythingOption));
        QVERIFY(!source.isEmpty());
        // Only translucent white over the blue bars is written as it is.
        static const QRegularExpression literal(
            u"(#[0-9a-fA-F]{3,8}\\b|rgba?\\((?!255,255,255,\\d+\\))[^)]*\\)|(?<!@)\\b(white|black|red|gray|grey|silver|blue|green|yellow)\\b)"_s);
        QRegularExpressionMatchIterator it = literal.globalMatch(source);
        QStringList found;
        while (it.hasNext())
            found.append(it.next().captured(0));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u", "_s)));
        // Every name is a colour of the palette.
        static const QRegularExpression name(u"@([A-Za-z]+)"_s);
        QStringList unknown;
        for (const QRegularExpressionMatch &m : name.globalMatch(source)) {
            if (!ui::paletteColour(m.captured(1)))
                unknown.append(m.captured(0));
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u", "_s)));
    }

    void everyTextOfTheSheetIsInTheTable()
    {
        const QList<Rule> all = rules();
        QStringList missing;
        // The text colour a selector sets, to pair with a background that a
        // state of it (hover, focus, disabled) sets alone.
        QMap<QString, QString> colourOf;
        for (const Rule &rule : all) {
            for (const QString &selector : rule.selectors) {
                if (rule.colours.contains(u"color"_s))
                    colourOf.insert(selector, rule.colours.value(u"color"_s));
            }
        }
        for (const Rule &rule : all) {
            const QString text = rule.colours.value(u"color"_s);
            const QString back = rule.colours.value(u"background"_s);
            const QString selectionText = rule.colours.value(u"selection-color"_s);
            const QString selectionBack = rule.colours.value(u"selection-background-color"_s);
            const QString where = rule.selectors.join(u", "_s);
            if (!text.isEmpty() && !textOn().contains(text))
                missing.append(where + u": "_s + text);
            if (!selectionText.isEmpty() && !textOn().value(selectionText).contains(selectionBack))
                missing.append(where + u": "_s + selectionText + u" on "_s + selectionBack);
            if (back.isEmpty())
                continue;
            if (!text.isEmpty()) {
                if (!textOn().value(text).contains(back))
                    missing.append(where + u": "_s + text + u" on "_s + back);
                continue;
            }
            for (const QString &selector : rule.selectors) {
                if (selector.contains(u"::indicator"_s)) // a box's tick: no text on it
                    continue;
                // The nearest rule of the same element in fewer states.
                QString inherited;
                for (QString s = withoutLastState(selector); inherited.isEmpty(); s = withoutLastState(s)) {
                    inherited = colourOf.value(s);
                    if (s == withoutLastState(s))
                        break;
                }
                if (!inherited.isEmpty() ? !textOn().value(inherited).contains(back)
                                         : !textOn().value(u"ink"_s).contains(back) && !pictureOnly.contains(back))
                    missing.append(selector + u": "_s + (inherited.isEmpty() ? u"ink"_s : inherited) + u" on "_s +
                                   back);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
    }

    void textReadsInEveryLook_data()
    {
        test::addLookRows();
    }
    void textReadsInEveryLook()
    {
        QFETCH(int, look);
        ui::palette::use(ui::Look(look));
        QStringList faint;
        for (auto it = textOn().cbegin(); it != textOn().cend(); ++it) {
            for (const QString &back : it.value()) {
                const double ratio = ui::palette::contrastRatio(*ui::paletteColour(it.key()), *ui::paletteColour(back));
                if (ratio < enough)
                    faint.append(u"%1 on %2: %3"_s.arg(it.key(), back).arg(ratio, 0, 'f', 2));
            }
        }
        // What the style sheet leaves to the toolkit's palette: fields,
        // lists, messages, tooltips.
        const QPalette pal = ui::lookPalette();
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
            {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base},
            {QPalette::Text, QPalette::AlternateBase}, {QPalette::ButtonText, QPalette::Button},
            {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::PlaceholderText, QPalette::Base}, {QPalette::Link, QPalette::Base}};
        for (const auto group : {QPalette::Active, QPalette::Disabled}) {
            for (const auto &[text, back] : roles) {
                const double ratio = ui::palette::contrastRatio(pal.color(group, text), pal.color(group, back));
                if (ratio < enough)
                    faint.append(u"palette %1 %2 on %3: %4"_s.arg(int(group)).arg(int(text)).arg(int(back)).arg(ratio, 0, 'f', 2));
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u"\n"_s)));
    }

    // Waiting to be needed, the style sheet is set before the first window
    // not drawn without it is polished (a dialog of the main window too),
    // so that window is laid out in it from the start.
    void styleSheetIsSetWhenAWindowNeedsIt()
    {
        const auto restore =
            qScopeGuard([before = ui::palette::currentLook] { ui::installStyle(before); });
        ui::installStyle(ui::Look::Standard, ui::StyleSheet::WhenNeeded);
        QVERIFY(qApp->styleSheet().isEmpty());
        QWidget first;
        ui::drawnWithoutStyleSheet(&first);
        auto *button = new QPushButton(u"确定"_s, &first);
        first.ensurePolished();
        button->ensurePolished();
        QVERIFY(qApp->styleSheet().isEmpty());

        QDialog dialog(&first);
        auto *dialogButton = new QPushButton(u"确定"_s, &dialog);
        dialog.ensurePolished();
        QCOMPARE(qApp->styleSheet(), ui::styleSheet());
        dialogButton->ensurePolished();
        QCOMPARE(dialogButton->style()->metaObject()->className(), "QStyleSheetStyle");

        // Asked for once it is set: nothing more happens.
        ui::installStyleSheet();
        QCOMPARE(qApp->styleSheet(), ui::styleSheet());
    }

    // Asked for before any window needs it (once the main window is up).
    void styleSheetIsSetWhenAskedFor()
    {
        const auto restore =
            qScopeGuard([before = ui::palette::currentLook] { ui::installStyle(before); });
        ui::installStyle(ui::Look::Dark, ui::StyleSheet::WhenNeeded);
        QVERIFY(qApp->styleSheet().isEmpty());
        ui::installStyleSheet();
        QVERIFY(qApp->styleSheet().contains(ui::palette::coloursOf(ui::Look::Dark).frame.name()));
    }

    // The names other windows use stay the look's colours: chosen at start,
    // they follow it.
    void namesFollowTheLook()
    {
        ui::palette::use(ui::Look::Dark);
        QCOMPARE(ui::palette::ink, ui::palette::coloursOf(ui::Look::Dark).ink);
        QCOMPARE(ui::palette::cream.name(), ui::palette::coloursOf(ui::Look::Dark).cream.name());
        QVERIFY(ui::styleSheet().contains(ui::palette::coloursOf(ui::Look::Dark).frame.name()));
        ui::palette::use(ui::Look::Standard);
        QCOMPARE(ui::palette::ink, QColor(33, 43, 54));
        QVERIFY(!ui::styleSheet().contains(ui::palette::coloursOf(ui::Look::Dark).frame.name()));
    }
};

CORVASSE_TEST_CLASS(LooksTest)
#include "tst_looks.moc"
