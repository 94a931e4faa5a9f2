#include "paper/paper_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHash>
#include <QRawFont>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace corvasse::paper {

namespace {

// Fonts by family list: Latin letters and digits from the Latin face, the
// rest from the CJK face. The CJK face shapes digits next to Latin letters
// into glyphs of its own that no character maps to, which the PDF's text
// layer then cannot name ("A. 11001" would read "A."); the Latin face has
// none of those.
const QStringList serifFamilies = {u"DejaVu Serif"_s, u"Noto Serif CJK SC"_s};
const QStringList sansFamilies = {u"DejaVu Sans"_s, u"Noto Sans CJK SC"_s};

QFont paperFont(bool sans, qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies(sans ? sansFamilies : serifFamilies);
    font.setStyleHint(sans ? QFont::SansSerif : QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The page numbers sit in a band at the foot of the page's printable area,
// two lines of the footer font high.
constexpr qreal footerPoints = 9;

void drawTitlePage(QPainter &painter, const PaperDocument &doc, const QRectF &page, QPaintDevice &device)
{
    painter.save();
    painter.setPen(Qt::black);
    const QFont titleFont(paperFont(true, 26, true), &device);
    painter.setFont(titleFont);
    QRectF titleRect(page.left(), page.top() + page.height() * 0.28, page.width(), page.height() * 0.2);
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, doc.title);

    const QFont lineFont(paperFont(false, 14), &device);
    painter.setFont(lineFont);
    const qreal lineHeight = QFontMetricsF(lineFont, &device).height() * 1.6;
    qreal y = titleRect.bottom() + lineHeight * 1.5;
    // A rule between the title and its lines.
    QPen rule(Qt::black);
    rule.setWidthF(QFontMetricsF(lineFont, &device).height() / 12);
    painter.setPen(rule);
    painter.drawLine(QPointF(page.left() + page.width() * 0.2, y - lineHeight * 0.6),
                     QPointF(page.right() - page.width() * 0.2, y - lineHeight * 0.6));
    painter.setPen(Qt::black);
    for (const QString &line : doc.titleLines) {
        QRectF lineRect(page.left(), y, page.width(), page.bottom() - y);
        QRectF drawn;
        painter.drawText(lineRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, line, &drawn);
        y += qMax(lineHeight, drawn.height() + lineHeight * 0.4);
    }
    painter.restore();
}

void drawFooter(QPainter &painter, int number, int count, const QRectF &band, QPaintDevice &device)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(QFont(paperFont(false, footerPoints), &device));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom, u"第 %1 页 / 共 %2 页"_s.arg(number).arg(count));
    painter.restore();
}

// The PDF engine names each glyph's character in the file's text layer by the
// lowest code point that maps to the glyph. The CJK faces map radicals and
// strokes to the glyphs of the common ideographs ("页" and the radical "⻚"
// share one), so the file would read "第 1 ⻚": search and copy would find
// the wrong characters. This table gives, for such a lower code point, the
// ideograph of the same glyph, per the faces the paper uses.
const QHash<char16_t, char16_t> &readableCharacters()
{
    static const QHash<char16_t, char16_t> table = [] {
        QHash<char16_t, char16_t> found;
        found.insert(u'\t', u' '); // the blank's glyph is also the tab's
        QList<char16_t> lower;
        for (char16_t c = 0x2E80; c <= 0x2FDF; ++c) // radicals
            lower.append(c);
        for (char16_t c = 0x31C0; c <= 0x31EF; ++c) // strokes
            lower.append(c);
        for (char16_t c = 0x3400; c <= 0x4DBF; ++c) // extension A
            lower.append(c);
        QList<QChar> common;
        for (char16_t c = 0x4E00; c <= 0x9FFF; ++c)
            common.append(QChar(c));
        for (const bool sans : {false, true}) {
            for (const bool bold : {false, true}) {
                QFont cjk(sans ? sansFamilies.last() : serifFamilies.last());
                cjk.setBold(bold);
                const QRawFont raw = QRawFont::fromFont(cjk);
                if (!raw.isValid())
                    continue;
                QList<quint32> glyphs(common.size());
                int count = int(glyphs.size());
                if (!raw.glyphIndexesForChars(common.constData(), int(common.size()), glyphs.data(), &count))
                    continue;
                QHash<quint32, char16_t> ideographOf;
                for (qsizetype i = common.size() - 1; i >= 0; --i) {
                    if (glyphs[i] != 0)
                        ideographOf.insert(glyphs[i], common[i].unicode()); // the lowest wins
                }
                for (const char16_t c : lower) {
                    const QChar ch(c);
                    quint32 glyph = 0;
                    int one = 1;
                    if (found.contains(c) || !raw.glyphIndexesForChars(&ch, 1, &glyph, &one) || glyph == 0)
                        continue;
                    if (const auto ideograph = ideographOf.constFind(glyph); ideograph != ideographOf.cend())
                        found.insert(c, *ideograph);
                }
            }
        }
        return found;
    }();
    return table;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Rewrites the characters of the PDF's ToUnicode maps by readableCharacters(),
// in place: every code is four hex digits before and after, so no offset in
// the file moves. Only the characters (the targets of bfchar and bfrange
// lines) change, never the glyph codes.
void makeTextReadable(QByteArray &pdf)
{
    const QHash<char16_t, char16_t> &table = readableCharacters();
    static const char hex[] = "0123456789ABCDEF";
    for (const QByteArray &kind : {QByteArray("bfchar"), QByteArray("bfrange")}) {
        const QByteArray begin = "begin" + kind, end = "end" + kind;
        qsizetype from = 0;
        while ((from = pdf.indexOf(begin, from)) >= 0) {
            const qsizetype stop = pdf.indexOf(end, from);
            if (stop < 0)
                break;
            qsizetype at = from + begin.size();
            while (at < stop) {
                qsizetype lineEnd = pdf.indexOf('\n', at);
                if (lineEnd < 0 || lineEnd > stop)
                    lineEnd = stop;
                // bfchar: <glyph> <character>; bfrange: <first> <last> <character> or [<c> <c> ...].
                int token = 0;
                const int glyphTokens = kind == "bfchar" ? 1 : 2;
                for (qsizetype i = at; i < lineEnd; ++i) {
                    if (pdf[i] != '<')
                        continue;
                    const qsizetype close = pdf.indexOf('>', i);
                    if (close < 0 || close > lineEnd)
                        break;
                    if (token++ >= glyphTokens && close - i == 5) {
                        int code = 0;
                        for (qsizetype d = i + 1; d < close && code >= 0; ++d)
                            code = hexDigit(pdf[d]) < 0 ? -1 : code * 16 + hexDigit(pdf[d]);
                        if (const auto readable = table.constFind(char16_t(code)); code >= 0 && readable != table.cend()) {
                            for (int d = 0; d < 4; ++d)
                                pdf[i + 1 + d] = hex[(*readable >> (12 - 4 * d)) & 0xF];
                        }
                    }
                    i = close;
                }
                at = lineEnd + 1;
            }
            from = stop;
        }
    }
}

} // namespace

QPageLayout paperLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 15),
                       QPageLayout::Millimeter);
}

QString styleSheet()
{
    return u"h1 { font-family: 'DejaVu Sans', 'Noto Sans CJK SC'; font-size: 16pt; font-weight: bold; margin-top: 6pt; margin-bottom: 8pt; }"
           "h2 { font-family: 'DejaVu Sans', 'Noto Sans CJK SC'; font-size: 13pt; font-weight: bold; margin-top: 10pt; margin-bottom: 6pt; }"
           "h3 { font-family: 'DejaVu Sans', 'Noto Sans CJK SC'; font-size: 11pt; font-weight: bold; margin-top: 8pt; margin-bottom: 4pt; }"
           "p { margin-top: 0pt; margin-bottom: 3pt; }"
           ".question { font-family: 'DejaVu Sans', 'Noto Sans CJK SC'; font-weight: bold; margin-top: 10pt; }"
           ".options { margin-left: 12pt; }"
           ".mine { color: #a01010; }"
           ".right { color: #106010; font-weight: bold; }"
           ".analysis { margin-left: 12pt; }"
           ".note { margin-left: 12pt; color: #103070; }"
           ".meta { font-size: 8.5pt; color: #555555; }"
           "table.grid { border-collapse: collapse; border: 1px solid #444444; }"
           "table.grid td, table.grid th { border: 1px solid #444444; padding: 3px; }"
           "th { font-family: 'DejaVu Sans', 'Noto Sans CJK SC'; font-weight: bold; background-color: #e8e8e8; }"_s;
}

QString htmlText(const QString &plain)
{
    QString text = plain.toHtmlEscaped();
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u"\n"_s, u"<br>"_s);
    return text;
}

PaperResult paintDocument(const PaperDocument &doc, QPagedPaintDevice &device, const PaperProgress &progress)
{
    PaperResult result;
    // Laid out in the device's own resolution, so that the font sizes are
    // points on paper whatever the device.
    QTextDocument body;
    body.documentLayout()->setPaintDevice(&device);
    body.setDefaultFont(paperFont(false, 10.5));
    body.setDefaultStyleSheet(styleSheet());
    body.setDocumentMargin(0);
    for (const auto &[name, image] : doc.images)
        body.addResource(QTextDocument::ImageResource, QUrl(name), QVariant(image));
    body.setHtml(doc.bodyHtml);

    const QRectF page(0, 0, device.width(), device.height());
    const QFont footerFont(paperFont(false, footerPoints), &device);
    const qreal footerHeight = QFontMetricsF(footerFont, &device).height() * 2;
    const qreal bodyHeight = page.height() - footerHeight;
    if (page.width() <= 0 || bodyHeight <= 0) {
        result.error = u"纸张太小,放不下内容"_s;
        return result;
    }
    body.setPageSize(QSizeF(page.width(), bodyHeight));
    const int bodyPages = body.pageCount();
    const int all = bodyPages + (doc.titlePage ? 1 : 0);

    QPainter painter;
    if (!painter.begin(&device)) {
        result.error = u"无法开始打印"_s;
        return result;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    auto pageDone = [&] {
        ++result.pages;
        return !progress || progress(result.pages, all);
    };
    if (doc.titlePage) {
        drawTitlePage(painter, doc, page, device);
        if (!pageDone()) {
            painter.end();
            result.error = QString::fromUtf16(cancelledText);
            return result;
        }
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < bodyPages; ++i) {
        if (result.pages > 0 && !device.newPage()) {
            painter.end();
            result.error = u"无法开始新的一页"_s;
            return result;
        }
        const QRectF slice(0, i * bodyHeight, page.width(), bodyHeight);
        painter.save();
        painter.setClipRect(QRectF(0, 0, page.width(), bodyHeight));
        painter.translate(0, -slice.top());
        // Lines are never split by a page break, but a line starting right at
        // the slice's edge would still be drawn (and clipped away, though its
        // text stays in the file): the half-pixel inset leaves it to its own page.
        context.clip = slice.adjusted(0, 0.5, 0, -0.5);
        body.documentLayout()->draw(&painter, context);
        painter.restore();
        drawFooter(painter, i + 1, bodyPages, QRectF(0, bodyHeight, page.width(), footerHeight), device);
        if (!pageDone()) {
            painter.end();
            result.error = QString::fromUtf16(cancelledText);
            return result;
        }
    }
    if (!painter.end()) {
        result.error = u"无法完成打印"_s;
        return result;
    }
    result.ok = true;
    return result;
}

PaperResult writePdf(const PaperDocument &doc, const QString &path, const PaperProgress &progress,
                     const QPageLayout &layout)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, 0, u"无法写入 %1:%2"_s.arg(path, file.errorString())};
    PaperResult result;
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(300);
        writer.setTitle(doc.title);
        writer.setCreator(u"Corvasse"_s);
        result = paintDocument(doc, writer, progress);
    }
    if (!result.ok) {
        file.cancelWriting();
        return result;
    }
    makeTextReadable(pdf);
    if (file.write(pdf) != pdf.size() || !file.commit())
        return {false, 0, u"无法写入 %1:%2"_s.arg(path, file.errorString())};
    return result;
}

} // namespace corvasse::paper
