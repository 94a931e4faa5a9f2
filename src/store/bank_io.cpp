#include "store/bank_io.h"

#include "platform/database.h"
#include "platform/text_cells.h"
#include "store/bank.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QJsonDocument>
#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstring>
#include <limits>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {

const QStringList fieldNames = {u"course"_s, u"chapter"_s, u"kind"_s, u"type"_s, u"stem"_s,
                                u"a"_s,      u"b"_s,       u"c"_s,    u"d"_s,    u"e"_s,
                                u"f"_s,      u"answer"_s,  u"explanation"_s, u"score"_s};

// A header or JSON key in English or Chinese, as the field it names.
QString fieldOf(QString name)
{
    name = name.trimmed().toLower();
    static const QHash<QString, QString> aliases = {
        {u"课程"_s, u"course"_s},      {u"章节"_s, u"chapter"_s},   {u"试卷"_s, u"chapter"_s},
        {u"章节或试卷"_s, u"chapter"_s}, {u"paper"_s, u"chapter"_s}, {u"类别"_s, u"kind"_s},
        {u"题型"_s, u"type"_s},        {u"题干"_s, u"stem"_s},      {u"题目"_s, u"stem"_s},
        {u"question"_s, u"stem"_s},    {u"答案"_s, u"answer"_s},    {u"解析"_s, u"explanation"_s},
        {u"分值"_s, u"score"_s},       {u"分数"_s, u"score"_s},      {u"编号"_s, u"id"_s},
        {u"题号"_s, u"id"_s},          {u"题目编号"_s, u"id"_s}};
    if (name.startsWith(u"选项"_s))
        name = name.mid(2);
    if (name.startsWith(u"option "_s) || name.startsWith(u"option_"_s))
        name = name.mid(7);
    return aliases.value(name, name);
}

// The fields of a row, in the order of fieldNames, the publisher's id last.
enum Field : uchar { Course, Chapter, Kind, Type, Stem, A, B, C, D, E, F, Answer, Explanation, Score, Id, FieldCount };
using Fields = std::array<QString, FieldCount>;

// The field a header or key names; -1 when it names none.
int fieldIndex(const QString &name)
{
    const QString field = fieldOf(name);
    return field == u"id"_s ? int(Id) : int(fieldNames.indexOf(field));
}

// Where a file stops being text of an encoding: the line (from 1), the
// byte within it (from 1) and its value.
struct BadByte
{
    qint64 line = 0;
    qsizetype column = 0;
    uchar value = 0;
};

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// The pieces a file is read in.
constexpr qint64 readPiece = 64 * 1024;

// Reads the file to its end with a decoder of encoding, a piece at a time,
// without keeping what it read; the first place the decoder fails, if any.
// A file of one long line (JSON often is) is never held whole.
std::optional<BadByte> firstBadByte(QIODevice &file, const char *encoding)
{
    file.seek(0);
    QStringDecoder decoder(encoding);
    qint64 line = 1;
    qint64 lineStart = 0; // where the line begins in the file
    qint64 offset = 0;    // where the piece begins
    while (!file.atEnd()) {
        const QByteArray piece = file.read(readPiece);
        (void)QString(decoder.decode(piece));
        if (decoder.hasError())
            break;
        for (qsizetype i = piece.indexOf('\n'); i >= 0; i = piece.indexOf('\n', i + 1)) {
            ++line;
            lineStart = offset + i + 1;
        }
        offset += piece.size();
    }
    if (!decoder.hasError())
        return std::nullopt;
    // The failing byte: feed the line it is on again, one byte at a time.
    // Neither UTF-8 nor GBK has a line break inside a character, so the
    // decoder starts afresh there and the place is exact.
    file.seek(lineStart);
    QStringDecoder single(encoding);
    qint64 at = lineStart;
    uchar last = 0;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(readPiece);
        for (qsizetype i = 0; i < piece.size(); ++i, ++at) {
            last = uchar(piece[i]);
            (void)QString(single.decode(QByteArrayView(piece).sliced(i, 1)));
            if (single.hasError())
                return BadByte{line, qsizetype(at - lineStart + 1), last};
            if (last == '\n') {
                ++line;
                lineStart = at + 1;
            }
        }
    }
    return BadByte{line, qsizetype(at - lineStart), last};
}

QString badByteText(const BadByte &bad)
{
    return u"第%1行第%2个字节(0x%3)"_s.arg(bad.line).arg(bad.column).arg(
        QString::number(bad.value, 16).toUpper().rightJustified(2, u'0'));
}

// UTF-8 when the whole file is, GBK when it is not but is GBK throughout;
// otherwise the error names where it fails.
QString chooseEncoding(QIODevice &file, const char **encoding)
{
    const std::optional<BadByte> notUtf8 = firstBadByte(file, "UTF-8");
    if (!notUtf8) {
        *encoding = "UTF-8";
        return {};
    }
    const std::optional<BadByte> notGbk = firstBadByte(file, "GBK");
    if (!notGbk) {
        *encoding = "GBK";
        return {};
    }
    return u"文件的编码无法识别: %1不是UTF-8文字, 按GBK读取时%2出错。请把文件另存为UTF-8编码后再导入。"_s.arg(
        badByteText(*notUtf8), badByteText(*notGbk));
}

// A cell written with a leading ' so that a spreadsheet does not take it for
// a formula: it starts with one of these after any marks already there.
bool looksLikeFormula(QStringView cell)
{
    qsizetype i = 0;
    while (i < cell.size() && cell[i] == u'\'')
        ++i;
    return i < cell.size() && QStringView(u"=+-@\t\r").contains(cell[i]);
}

QString withFormulaMark(const QString &cell)
{
    return looksLikeFormula(cell) ? u'\'' + cell : cell;
}

// The inverse: exactly the one mark export adds, never a ' of the text.
QString withoutFormulaMark(const QString &cell)
{
    return cell.startsWith(u'\'') && looksLikeFormula(QStringView(cell).sliced(1)) ? cell.mid(1) : cell;
}

// RFC 4180 records (quoted fields may hold separators, quotes doubled and
// line breaks), fed a piece of text at a time; each record goes to the
// handler with the line it starts on. A quote still open at the end is an
// error naming the line its field began on.
class CsvReader
{
public:
    using Handler = std::function<void(int line, QStringList &fields)>;
    CsvReader(QChar separator, Handler handler) : m_separator(separator), m_handler(std::move(handler)) {}

    void feed(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (m_quoteAfter) {
                m_quoteAfter = false;
                if (c == u'"') { // a doubled quote inside quotes
                    m_field += u'"';
                    m_quoted = true;
                    continue;
                }
            }
            if (m_quoted) {
                if (c == u'"') {
                    m_quoted = false;
                    m_quoteAfter = true;
                } else {
                    if (c == u'\n')
                        ++m_line;
                    m_field += c;
                }
            } else if (c == u'"' && !m_fieldStarted) {
                m_quoted = true;
                m_fieldStarted = true;
                m_quoteLine = m_line;
            } else if (c == m_separator) {
                m_fields.append(std::exchange(m_field, QString()));
                m_fieldStarted = false;
            } else if (c == u'\r') {
                m_sawReturn = true;
            } else if (c == u'\n') {
                m_sawNewline = true;
                endRecord();
                m_recordLine = ++m_line;
            } else {
                m_field += c;
                m_fieldStarted = true;
            }
        }
    }

    // The error of the whole file, if any.
    QString finish()
    {
        if (m_quoted)
            return u"第%1行开始的引号没有结束: 一个字段以引号开始, 文件到结尾也没有找到与它配对的引号。"_s.arg(m_quoteLine);
        if (m_fieldStarted || !m_field.isEmpty() || !m_fields.isEmpty())
            endRecord();
        return {};
    }
    // Lines ended by a carriage return alone (no line feed anywhere).
    bool returnsOnly() const { return m_sawReturn && !m_sawNewline; }

private:
    void endRecord()
    {
        m_fields.append(std::exchange(m_field, QString()));
        if (!(m_fields.size() == 1 && m_fields[0].isEmpty()))
            m_handler(m_recordLine, m_fields);
        m_fields.clear();
        m_fieldStarted = false;
    }

    QChar m_separator;
    Handler m_handler;
    QStringList m_fields;
    QString m_field;
    bool m_quoted = false;
    bool m_quoteAfter = false;
    bool m_fieldStarted = false;
    bool m_sawReturn = false;
    bool m_sawNewline = false;
    int m_line = 1;
    int m_recordLine = 1;
    int m_quoteLine = 1;
};

QString kindCode(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty() || t == u"1"_s || t == u"practice"_s || t == u"练习"_s || t == u"章节"_s)
        return u"1"_s;
    if (t == u"2"_s || t == u"exam"_s || t == u"考试"_s || t == u"试卷"_s)
        return u"2"_s;
    return {};
}

QString typeCode(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"1"_s || t == u"单选"_s || t == u"单选题"_s || t == u"single"_s)
        return u"1"_s;
    if (t == u"2"_s || t == u"多选"_s || t == u"多选题"_s || t == u"multiple"_s)
        return u"2"_s;
    if (t == u"3"_s || t == u"判断"_s || t == u"判断题"_s || t == u"true/false"_s)
        return u"3"_s;
    return {};
}

// Checks one row's fields into a record; the reason when it cannot be imported.
QString checkRow(const Fields &f, QuestionRecord &r)
{
    r.id = f[Id].trimmed();
    if (r.id.size() > 14)
        return u"题目编号超过14个字符"_s;
    r.course = f[Course].trimmed();
    r.chapter = f[Chapter].trimmed();
    r.stem = f[Stem].trimmed();
    r.explanation = f[Explanation].trimmed();
    if (r.course.isEmpty())
        return u"缺少课程名称"_s;
    if (r.course.size() > 50)
        return u"课程名称超过50个字"_s;
    if (r.chapter.isEmpty())
        return u"缺少章节或试卷名称"_s;
    if (r.chapter.size() > 50)
        return u"章节或试卷名称超过50个字"_s;
    r.kind = kindCode(f[Kind]);
    if (r.kind.isEmpty())
        return u"未知的类别: "_s + f[Kind];
    r.type = typeCode(f[Type]);
    if (r.type.isEmpty())
        return u"未知的题型: "_s + f[Type];
    if (r.stem.isEmpty())
        return u"缺少题干"_s;
    for (size_t i = 0; i < 6; ++i) {
        r.options[i] = f[A + i].trimmed();
        if (r.options[i] == u"-"_s)
            r.options[i].clear();
    }
    QString answer = f[Answer].trimmed().toUpper().remove(u' ').remove(u',');
    if (r.type == type::judge) {
        for (size_t i = 2; i < 6; ++i) {
            if (!r.options[i].isEmpty())
                return u"判断题不能有C-F选项"_s;
        }
        if (r.options[0].isEmpty())
            r.options[0] = u"对"_s;
        if (r.options[1].isEmpty())
            r.options[1] = u"错"_s;
        if (answer == u"对"_s || answer == u"正确"_s || answer == u"TRUE"_s)
            answer = u"A"_s;
        else if (answer == u"错"_s || answer == u"错误"_s || answer == u"FALSE"_s)
            answer = u"B"_s;
    }
    if (answer.isEmpty())
        return u"缺少答案"_s;
    // The letters in order, each once, each naming an option the row has.
    QString letters;
    for (char16_t letter = u'A'; letter <= u'F'; ++letter) {
        if (answer.contains(QChar(letter)))
            letters += QChar(letter);
    }
    for (const QChar c : answer) {
        if (c < u'A' || c > u'F')
            return u"答案 %1 不是A-F的字母"_s.arg(answer);
        if (r.options[size_t(c.unicode() - u'A')].isEmpty())
            return u"答案 %1 不在选项中"_s.arg(c);
    }
    if (letters.size() != answer.size())
        return u"答案 %1 中有重复的字母"_s.arg(answer);
    if (r.type != type::multiple && letters.size() != 1)
        return u"单选题和判断题只能有一个答案"_s;
    r.answer = letters;
    const QString score = f[Score].trimmed();
    if (score.isEmpty()) {
        r.score = r.type == type::multiple ? 1.0 : 0.5;
    } else {
        bool ok = false;
        r.score = score.toDouble(&ok);
        // toDouble reads "nan" and "inf" too; a number too large for it is
        // refused as infinite.
        if (!ok && !qIsInf(r.score))
            return u"分值不是数字: "_s + score;
        if (!ok || !qIsFinite(r.score) || r.score <= 0 || r.score > 100)
            return u"分值必须大于0且不超过100: "_s + score;
    }
    return {};
}

QString jsonText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// Where two rows of the bank give the same key, the first one is used.
void keepFirst(QHash<QString, QString> &hash, const QString &key, const QString &value)
{
    if (!hash.contains(key))
        hash.insert(key, value);
}

// An option as compared: without blanks at its ends, "-" (no such option) empty.
QString optionText(const QString &stored)
{
    const QString text = stored.trimmed();
    return text == u"-"_s ? QString() : text;
}

// What identifies a question without an id of the publisher's: its chapter,
// stem and options, as a 128-bit hash of them, so that an import looks
// questions up without holding their texts. A match is confirmed on the
// texts before it is used, so two questions whose hashes agree stay apart.
struct QuestionKey
{
    std::array<quint64, 2> bits{};
    bool operator==(const QuestionKey &) const = default;
};

size_t qHash(const QuestionKey &key, size_t seed = 0) noexcept
{
    return size_t(key.bits[0]) ^ seed;
}

// A 64-bit hash of a list of texts, eight bytes a step in the manner of
// MurmurHash64A, each text with its length before it so that no two lists
// give the same steps. Two seeds give the two halves of a key.
class TextsHash
{
public:
    explicit TextsHash(quint64 seed) : m_h(seed) {}

    void add(const QString &text)
    {
        const auto *bytes = reinterpret_cast<const char *>(text.constData());
        size_t left = size_t(text.size()) * 2;
        step(quint64(left));
        for (; left >= 8; bytes += 8, left -= 8) {
            quint64 k = 0;
            std::memcpy(&k, bytes, 8);
            step(k);
        }
        if (left > 0) {
            quint64 k = 0;
            std::memcpy(&k, bytes, left);
            step(k);
        }
    }

    quint64 result() const
    {
        quint64 h = m_h;
        h ^= h >> shift;
        h *= multiplier;
        h ^= h >> shift;
        return h;
    }

private:
    static constexpr quint64 multiplier = 0xc6a4a7935bd1e995ULL;
    static constexpr int shift = 47;

    void step(quint64 k)
    {
        k *= multiplier;
        k ^= k >> shift;
        k *= multiplier;
        m_h ^= k;
        m_h *= multiplier;
    }

    quint64 m_h;
};

QuestionKey questionKey(const QString &chapterId, const QString &stem, const std::array<QString, 6> &options)
{
    // Seeds of this run, so that no file can be made to give two questions one key.
    static const quint64 seed = QHashSeed::globalSeed();
    TextsHash low(seed), high(~seed ^ 0x9e3779b97f4a7c15ULL);
    for (TextsHash *hash : {&low, &high}) {
        hash->add(chapterId);
        hash->add(stem);
        for (const QString &option : options)
            hash->add(option);
    }
    return QuestionKey{{low.result(), high.result()}};
}

// The bank's values of question id, as importQuestions writes them (chapter,
// type, stem, options, answer, explanation, score); empty when it has none.
QVariantList storedQuestion(const platform::Database &db, const QString &id)
{
    const platform::RowSet row = db.query(u"select c_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f,"
                                          " p_anwser, p_anwser_memo, p_score from ex_page_id where p_id=?"_s,
                                          {id});
    return row.isEmpty() ? QVariantList() : row.rows()[0];
}

// Whether field i of a question as stored is the value given, blanks at
// the ends aside.
bool sameField(const QVariantList &stored, const platform::Params &values, qsizetype i)
{
    if (i == 11)
        return stored[11].toDouble() == values[11].toDouble();
    const QString a = stored[i].toString().trimmed();
    const QString b = values[i].toString();
    return i >= 3 && i < 9 ? optionText(a) == optionText(b) : a == b;
}

// Whether a stored question already holds values.
bool sameQuestion(const QVariantList &stored, const platform::Params &values)
{
    if (stored.isEmpty())
        return false;
    for (qsizetype i = 0; i < 12; ++i) {
        if (!sameField(stored, values, i))
            return false;
    }
    return true;
}

// Whether two rows to be written (p_id first) are of one question: the same
// chapter, stem and options.
bool rowsOfOneQuestion(const platform::Params &earlier, const platform::Params &row)
{
    for (const qsizetype i : {1, 3, 4, 5, 6, 7, 8, 9}) {
        if (earlier[i] != row[i])
            return false;
    }
    return true;
}

// Whether a stored question is the one of values: the same chapter, stem
// and options, compared as questionKey takes them.
bool sameIdentity(const QVariantList &stored, const platform::Params &values)
{
    if (stored.isEmpty() || stored[0].toString() != values[0].toString())
        return false;
    for (qsizetype i = 2; i < 9; ++i) {
        if (!sameField(stored, values, i))
            return false;
    }
    return true;
}

// The next free id of a family ("QI" + number) in a column.
int lastNumber(const platform::Database &db, const QString &table, const QString &column,
               const QString &prefix)
{
    int last = 0;
    const platform::RowSet ids = db.query(u"select %1 from %2 where %1 glob ?"_s.arg(column, table),
                                          {QString(prefix + u"[0-9]*"_s)});
    for (const QVariantList &row : ids.rows())
        last = qMax(last, row[0].toString().mid(prefix.size()).toInt());
    return last;
}

// Gets each row of a file in order, checked: a good one with reason empty,
// a bad one with its line and the reason only.
using RowHandler = std::function<void(QuestionRecord &record, const QString &reason)>;

void checkedRow(int line, const Fields &fields, const RowHandler &row)
{
    QuestionRecord record;
    record.line = line;
    const QString reason = checkRow(fields, record);
    row(record, reason);
}

// Walks JSON text fed a piece at a time (UTF-8), checking its grammar, and
// hands each element of the question array (the top-level array, or the
// array of the top-level object's "questions") to a handler as its own
// text, so that no more than one question is ever held whole. A string may
// hold brackets, braces and escaped quotes; an element may be split across
// pieces.
class JsonScanner
{
public:
    // element: the text of one element of the array; index: its place in
    // the array, from 1; line: where it starts.
    using Handler = std::function<void(QByteArrayView element, int index, int line)>;
    explicit JsonScanner(Handler handler) : m_handler(std::move(handler)) {}

    // False once the text is found not to be JSON; error() says where and why.
    bool feed(QByteArrayView piece)
    {
        m_piece = piece;
        if (m_capturing)
            m_captureFrom = 0;
        if (m_keyCollecting)
            m_keyFrom = 0;
        const char *const data = piece.data();
        const qsizetype size = piece.size();
        for (qsizetype i = 0; i < size && m_error.isEmpty(); ++i) {
            const uchar c = uchar(data[i]);
            if (m_token == Token::String) {
                if (m_unicodeLeft > 0) {
                    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                        return fail(u"\\u后面不是4位十六进制数"_s);
                    --m_unicodeLeft;
                } else if (m_escape) {
                    m_escape = false;
                    if (c == 'u')
                        m_unicodeLeft = 4;
                    else if (!std::strchr("\"\\/bfnrt", c) || c == 0)
                        return fail(u"错误的转义 \\%1"_s.arg(shown(c)));
                } else {
                    // Most of a question file is text inside strings: skip it in one go.
                    while (i < size && uchar(data[i]) != '"' && uchar(data[i]) != '\\' && uchar(data[i]) >= 0x20)
                        ++i;
                    if (i == size)
                        break;
                    const uchar d = uchar(data[i]);
                    if (d == '\\')
                        m_escape = true;
                    else if (d == '"')
                        endString(i);
                    else
                        return fail(u"字符串中有控制字符 %1"_s.arg(shown(d)));
                }
                continue;
            }
            if (m_token == Token::Number || m_token == Token::Literal) {
                // The bytes a number or literal may be made of; the whole is checked at its end.
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                    c == '+' || c == '.') {
                    if (m_tokenText.size() < 64)
                        m_tokenText += char(c);
                    continue;
                }
                if (!endScalar(i - 1))
                    return false;
            }
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                m_line += c == '\n';
                continue;
            }
            switch (m_expect) {
            case Expect::ValueOrClose:
                if (c == ']') {
                    close(c, i);
                    break;
                }
                [[fallthrough]];
            case Expect::Value:
                beginValue(c, i);
                break;
            case Expect::KeyOrClose:
                if (c == '}') {
                    close(c, i);
                    break;
                }
                [[fallthrough]];
            case Expect::Key:
                if (c != '"')
                    return fail(unexpected(c, u"键"_s));
                m_token = Token::String;
                m_inKey = true;
                if (m_stack.size() == 1 && m_stack.back() == '{') {
                    m_keyCollecting = true;
                    m_keyFrom = i + 1;
                    m_key.clear();
                }
                break;
            case Expect::Colon:
                if (c != ':')
                    return fail(unexpected(c, u"冒号"_s));
                m_expect = Expect::Value;
                break;
            case Expect::CommaOrClose:
                if (c == ',')
                    m_expect = m_stack.back() == '[' ? Expect::Value : Expect::Key;
                else if (c == (m_stack.back() == '[' ? ']' : '}'))
                    close(c, i);
                else
                    return fail(unexpected(c, u"逗号或括号"_s));
                break;
            case Expect::Nothing:
                return fail(u"JSON结束之后还有别的内容"_s);
            }
        }
        if (m_capturing)
            m_captured.append(piece.sliced(m_captureFrom));
        if (m_keyCollecting)
            collectKey(size);
        return m_error.isEmpty();
    }

    // Whether the text ended as a whole JSON value.
    bool finish()
    {
        m_piece = {};
        if (!m_error.isEmpty())
            return false;
        if (m_token == Token::String)
            return fail(u"字符串到文件结尾也没有结束"_s);
        if ((m_token == Token::Number || m_token == Token::Literal) && !endScalar(-1))
            return false;
        if (m_expect != Expect::Nothing)
            return fail(u"文件在JSON结束之前就结束了"_s);
        return true;
    }

    QString error() const { return m_error; }
    bool foundArray() const { return m_foundArray; }
    qsizetype elements() const { return m_elements; }

private:
    enum class Expect : uchar { Value, ValueOrClose, KeyOrClose, Key, Colon, CommaOrClose, Nothing };
    enum class Token : uchar { None, String, Number, Literal };

    static QString shown(uchar c)
    {
        return c >= 0x20 && c < 0x7f ? QString(QLatin1Char(char(c))) : u"0x%1"_s.arg(c, 2, 16, QChar(u'0')).toUpper();
    }
    static QString unexpected(uchar c, const QString &wanted)
    {
        return u"这里应是%1, 却是 %2"_s.arg(wanted, shown(c));
    }

    bool fail(const QString &reason)
    {
        if (m_error.isEmpty())
            m_error = u"第%1行: %2"_s.arg(m_line).arg(reason);
        m_capturing = false;
        m_keyCollecting = false;
        return false;
    }

    // Directly inside the question array, where each value is a question.
    bool atElement() const { return m_questionsDepth > 0 && m_stack.size() == m_questionsDepth; }

    void beginValue(uchar c, qsizetype i)
    {
        if (atElement()) {
            m_capturing = true;
            m_captureFrom = i;
            m_elementLine = m_line;
        }
        if (c == '{' || c == '[') {
            if (c == '[' && isQuestionArray()) {
                if (m_foundArray || m_questionsDepth > 0) {
                    fail(u"有两个 \"questions\" 数组"_s);
                    return;
                }
                m_questionsDepth = m_stack.size() + 1;
            }
            m_stack.push_back(char(c));
            m_expect = c == '{' ? Expect::KeyOrClose : Expect::ValueOrClose;
        } else if (c == '"') {
            m_token = Token::String;
            m_inKey = false;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            m_token = Token::Number;
            m_tokenText = QByteArray(1, char(c));
        } else if (c >= 'a' && c <= 'z') {
            m_token = Token::Literal;
            m_tokenText = QByteArray(1, char(c));
        } else {
            fail(unexpected(c, u"一个值"_s));
        }
    }

    // A value that opens here is the question array: the top-level value, or
    // the value of the top-level object's "questions".
    bool isQuestionArray() const
    {
        return m_stack.empty() || (m_stack.size() == 1 && m_stack.back() == '{' && m_lastKeyIsQuestions);
    }

    void endString(qsizetype i)
    {
        m_token = Token::None;
        if (!m_inKey) {
            endValue(i);
            return;
        }
        m_expect = Expect::Colon;
        m_lastKeyIsQuestions = false;
        if (m_keyCollecting) {
            collectKey(i);
            m_keyCollecting = false;
            QString key = QString::fromUtf8(m_key);
            if (m_key.contains('\\')) // escaped: let the parser say what it is
                key = QJsonDocument::fromJson("[\"" + m_key + "\"]").array().at(0).toString();
            m_lastKeyIsQuestions = key == u"questions"_s;
        }
    }

    // The key's bytes from where its collecting stands to end (exclusive);
    // a key too long to be "questions" is not kept whole.
    void collectKey(qsizetype end)
    {
        if (m_key.size() < 256)
            m_key.append(m_piece.sliced(m_keyFrom, end - m_keyFrom).first(qMin(end - m_keyFrom, 256)));
    }

    bool endScalar(qsizetype last)
    {
        const Token token = std::exchange(m_token, Token::None);
        if (token == Token::Literal ? !(m_tokenText == "true" || m_tokenText == "false" || m_tokenText == "null")
                                    : !isNumber(m_tokenText))
            return fail(u"不认识的值 %1"_s.arg(QString::fromLatin1(m_tokenText)));
        endValue(last);
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    static bool isNumber(QByteArrayView t)
    {
        qsizetype i = 0;
        const auto digits = [&] {
            const qsizetype from = i;
            while (i < t.size() && t[i] >= '0' && t[i] <= '9')
                ++i;
            return i - from;
        };
        if (i < t.size() && t[i] == '-')
            ++i;
        if (i < t.size() && t[i] == '0')
            ++i;
        else if (digits() == 0)
            return false;
        if (i < t.size() && t[i] == '.') {
            ++i;
            if (digits() == 0)
                return false;
        }
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-'))
                ++i;
            if (digits() == 0)
                return false;
        }
        return i == t.size();
    }

    void close(uchar c, qsizetype i)
    {
        if (c == ']' && m_stack.size() == m_questionsDepth) {
            m_questionsDepth = 0;
            m_foundArray = true;
        }
        m_stack.pop_back();
        endValue(i);
    }

    // A value ended at last (the index of its last byte in this piece; -1
    // when it ended with the piece before).
    void endValue(qsizetype last)
    {
        m_expect = m_stack.empty() ? Expect::Nothing : Expect::CommaOrClose;
        if (!m_capturing || !atElement())
            return;
        m_capturing = false;
        ++m_elements;
        const QByteArrayView tail = m_piece.isNull() ? QByteArrayView() : m_piece.sliced(m_captureFrom, last + 1 - m_captureFrom);
        if (m_captured.isEmpty()) {
            m_handler(tail, int(m_elements), m_elementLine);
        } else {
            m_captured.append(tail);
            m_handler(m_captured, int(m_elements), m_elementLine);
            m_captured.clear();
        }
    }

    Handler m_handler;
    QString m_error;
    QByteArrayView m_piece;
    std::vector<char> m_stack; // '{' and '[' of the containers open
    Expect m_expect = Expect::Value;
    Token m_token = Token::None;
    bool m_escape = false;
    int m_unicodeLeft = 0;
    bool m_inKey = false;
    QByteArray m_tokenText; // a number or literal so far
    int m_line = 1;
    // The key of the top-level object being read, and whether the last was "questions".
    bool m_keyCollecting = false;
    qsizetype m_keyFrom = 0;
    QByteArray m_key;
    bool m_lastKeyIsQuestions = false;
    // The question array and the element being read from it.
    size_t m_questionsDepth = 0; // the stack's size inside it; 0 when not inside
    bool m_foundArray = false;
    qsizetype m_elements = 0;
    bool m_capturing = false;
    qsizetype m_captureFrom = 0;
    QByteArray m_captured; // the element's text from pieces before this one
    int m_elementLine = 0;
};

// The field of each key met in a JSON file. The elements of a file
// usually give the same keys in the same order, so the key at the same place
// in the element before is tried first, and only a new one is looked up.
class JsonKeys
{
public:
    int fieldAt(qsizetype place, const QString &key)
    {
        if (place < m_order.size() && m_order[place].first == key)
            return m_order[place].second;
        auto known = m_all.constFind(key);
        if (known == m_all.cend())
            known = m_all.insert(key, fieldIndex(key));
        if (place >= m_order.size())
            m_order.resize(place + 1);
        m_order[place] = {key, *known};
        return *known;
    }

private:
    QList<std::pair<QString, int>> m_order; // by place in the last element
    QHash<QString, int> m_all;
};

// The fields of one element of a JSON question array; the reason when it is
// not JSON after all. An element that is not an object has no fields.
QString jsonFields(QByteArrayView element, Fields &fields, JsonKeys &keys, bool &anyKnown, int *errorOffset)
{
    if (element.isEmpty() || element.front() != '{')
        return {};
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(element.data(), element.size()), &error);
    if (doc.isNull()) {
        *errorOffset = error.offset;
        return error.errorString();
    }
    const QJsonObject item = doc.object();
    qsizetype place = 0;
    for (auto it = item.begin(); it != item.end(); ++it, ++place) {
        const QString key = it.key();
        if (key == u"options"_s) {
            const QJsonArray options = it.value().toArray();
            for (qsizetype o = 0; o < options.size() && o < 6; ++o)
                fields[A + o] = options[o].toString();
            anyKnown = true;
        } else if (const int field = keys.fieldAt(place, key); field >= 0) {
            anyKnown = true;
            fields[size_t(field)] = jsonText(it.value());
        }
    }
    return {};
}

// What a reading of a file's rows came to.
struct RowsRead
{
    QString error; // the whole file is unreadable: the rows handed on mean nothing
    QString encoding;
    qint64 size = 0;
    QByteArray fingerprint; // a digest of the bytes read, however the reads cut them
};

// Reads every row of a question file in order, a piece at a time, handing
// each to row. The encoding is found out unless given (a second reading).
RowsRead readRows(QIODevice &file, const QString &fileName, qint64 limit, const char *encoding,
                  const RowHandler &row)
{
    RowsRead read;
    const auto nothingFound = [&read](const QString &reason) {
        read.error = QString::fromUtf16(nothingFoundText) + u": "_s + reason;
        return read;
    };
    if (file.isSequential())
        return nothingFound(u"文件不能从头读取"_s);
    read.size = file.size();
    if (read.size > limit) {
        read.error = u"文件太大 (%1 MB), 最多可以导入 %2 MB 的文件。"_s.arg((read.size + (1 << 20) - 1) >> 20)
                         .arg(limit >> 20);
        return read;
    }
    if (read.size == 0)
        return nothingFound(u"文件是空的"_s);
    if (!encoding) {
        read.error = chooseEncoding(file, &encoding);
        if (!read.error.isEmpty())
            return read;
    }
    read.encoding = QString::fromLatin1(encoding);
    file.seek(0);
    if (file.peek(3) == byteOrderMark)
        file.read(3);
    QStringDecoder decoder(encoding);
    // Every byte parsed is read here, so that the fingerprint covers them all.
    QCryptographicHash digest(QCryptographicHash::Blake2b_160);
    const auto nextPiece = [&] {
        const QByteArray piece = file.read(readPiece);
        digest.addData(piece);
        return piece;
    };

    if (formatOf(fileName) == FileFormat::Json) {
        bool anyKnown = false;
        JsonKeys keys;
        JsonScanner scanner([&](QByteArrayView element, int index, int line) {
            if (!read.error.isEmpty())
                return;
            Fields fields;
            int offset = 0;
            if (const QString wrong = jsonFields(element, fields, keys, anyKnown, &offset); !wrong.isEmpty()) {
                read.error = u"文件不是有效的JSON: 第%1行: %2"_s.arg(line + element.first(offset).count('\n'))
                                 .arg(wrong);
                return;
            }
            checkedRow(index, fields, row);
        });
        const bool utf8 = read.encoding == u"UTF-8"_s;
        bool valid = true;
        while (valid && !file.atEnd() && read.error.isEmpty()) {
            const QByteArray piece = nextPiece();
            valid = scanner.feed(utf8 ? piece : QString(decoder.decode(piece)).toUtf8());
        }
        if (!read.error.isEmpty())
            return read;
        if (!valid || !scanner.finish()) {
            read.error = u"文件不是有效的JSON: "_s + scanner.error();
            return read;
        }
        if (!scanner.foundArray())
            return nothingFound(u"JSON中没有 \"questions\" 数组"_s);
        if (scanner.elements() == 0)
            return nothingFound(u"题目数组是空的"_s);
        if (!anyKnown)
            return nothingFound(u"题目中没有一个认识的键 (如 stem, answer, 题干, 答案)"_s);
        read.fingerprint = digest.result();
        return read;
    }

    // The separator is the one the header row uses more of.
    const QString firstLine = QString(decoder.decode(file.peek(64 * 1024))).section(u'\n', 0, 0);
    decoder.resetState();
    const QChar separator = firstLine.count(u'\t') > firstLine.count(u',') ? u'\t' : u',';
    QList<int> columns; // the field of each column, -1 for none
    bool header = true;
    int rows = 0;
    // What is wrong with the header row, once it is read.
    const auto headerError = [&columns]() -> QString {
        if (!std::any_of(columns.cbegin(), columns.cend(), [](int c) { return c >= 0; }))
            return QString::fromUtf16(nothingFoundText) +
                   u": 第1行没有一个认识的列名 (如 course, stem, answer, 课程, 题干, 答案)"_s;
        for (const Field required : {Course, Chapter, Type, Stem, Answer}) {
            if (!columns.contains(required))
                return u"第1行缺少列: "_s + fieldNames[required];
        }
        return {};
    };
    CsvReader reader(separator, [&](int line, QStringList &cells) {
        if (header) {
            header = false;
            for (const QString &name : cells)
                columns.append(fieldIndex(name));
            read.error = headerError();
            return;
        }
        if (!read.error.isEmpty())
            return;
        ++rows;
        // A later column of the same field holds.
        Fields fields;
        for (qsizetype c = 0; c < columns.size() && c < cells.size(); ++c) {
            if (columns[c] >= 0)
                fields[size_t(columns[c])] = withoutFormulaMark(cells[c]);
        }
        checkedRow(line, fields, row);
    });
    // A header that names no question's columns stops the reading at once.
    while (!file.atEnd() && read.error.isEmpty())
        reader.feed(QString(decoder.decode(nextPiece())));
    if (const QString unclosed = reader.finish(); read.error.isEmpty())
        read.error = unclosed;
    if (reader.returnsOnly() && rows == 0)
        return nothingFound(u"文件的行只以回车符(CR)结束, 没有换行符, 读出来只有一行。"
                            u"请用\"回车换行\"或\"换行\"作行尾另存后再导入"_s);
    if (read.error.isEmpty() && rows == 0)
        return nothingFound(header ? u"文件是空的"_s : u"文件只有标题行, 没有题目行"_s);
    read.fingerprint = digest.result();
    return read;
}

// Every row of a statement over a table, read a few thousand at a time in
// the order of their rowid, so that a large bank is never held whole. The
// statement selects rowid first and has "rowid>?" for the place to go on from.
void forEachRow(const platform::Database &db, const QString &statement,
                const std::function<void(const QVariantList &row)> &take)
{
    constexpr int batch = 5000;
    qint64 after = std::numeric_limits<qint64>::min();
    for (;;) {
        const QList<QVariantList> rows =
            db.query(statement + u" order by rowid limit %1"_s.arg(batch), {after}).rows();
        for (const QVariantList &row : rows)
            take(row);
        if (rows.size() < batch)
            return;
        after = rows.back()[0].toLongLong();
    }
}

// The import's work a record at a time, inside a transaction the caller
// holds: courses and chapters found or made, each question found (by the
// publisher's id, or by chapter, stem and options) and updated, or added.
// Added rows are written a batch at a time, so that neither the records nor
// the rows to write are ever held whole.
class Importer
{
public:
    // fileIds: every publisher's id the records to come give.
    Importer(const platform::Database &db, QSet<QString> fileIds) : m_db(db), m_fileIds(std::move(fileIds))
    {
        // Names are compared without the blanks at their ends, the bank's too.
        for (const QVariantList &row : db.query(u"select m_id, m_name from ma_id order by rowid"_s).rows())
            keepFirst(m_courses, row[1].toString().trimmed(), row[0].toString());
        for (const QVariantList &row : db.query(u"select c_id, c_name, m_id, m_type from cap_id order by rowid"_s).rows())
            keepFirst(m_chapters, row[2].toString() + u'\x1f' + row[3].toString() + u'\x1f' + row[1].toString().trimmed(),
                      row[0].toString());
        forEachRow(db, u"select rowid, c_id, p_id, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f from ex_page_id"
                       " where rowid>?"_s,
                   [this](const QVariantList &row) {
                       std::array<QString, 6> options;
                       for (size_t i = 0; i < 6; ++i)
                           options[i] = optionText(row[qsizetype(4 + i)].toString());
                       const QString id = row[2].toString();
                       const QuestionKey key = questionKey(row[1].toString(), row[3].toString().trimmed(), options);
                       if (!m_questions.contains(key))
                           m_questions.insert(key, {id});
                       m_inBank.insert(id);
                   });
        m_lastCourse = lastNumber(db, u"ma_id"_s, u"m_id"_s, u"MI"_s);
        m_lastChapter = lastNumber(db, u"cap_id"_s, u"c_id"_s, u"CI"_s);
        m_lastQuestion = lastNumber(db, u"ex_page_id"_s, u"p_id"_s, u"QI"_s);
        m_waiting.reserve(batchSize);
    }

    void add(const QuestionRecord &r)
    {
        QString courseId = m_courses.value(r.course);
        if (courseId.isEmpty()) {
            courseId = u"MI"_s + QString::number(++m_lastCourse);
            m_db.exec(u"insert into ma_id (m_id, m_name) values (?, ?)"_s, {courseId, r.course});
            m_courses.insert(r.course, courseId);
            ++m_summary.coursesAdded;
        }
        const QString chapterKey = courseId + u'\x1f' + r.kind + u'\x1f' + r.chapter;
        QString chapterId = m_chapters.value(chapterKey);
        if (chapterId.isEmpty()) {
            chapterId = u"CI"_s + QString::number(++m_lastChapter);
            m_db.exec(u"insert into cap_id (c_id, c_name, m_id, m_type) values (?, ?, ?, ?)"_s,
                      {chapterId, r.chapter, courseId, r.kind});
            m_chapters.insert(chapterKey, chapterId);
            ++m_summary.chaptersAdded;
        }
        // The row as written: p_id first (filled in below), then the values.
        platform::Params row;
        row.reserve(13);
        row << QVariant() << chapterId << r.type << r.stem;
        for (const QString &option : r.options)
            row << (option.isEmpty() ? u"-"_s : option);
        row << r.answer << r.explanation << r.score;
        const QuestionKey key = questionKey(chapterId, r.stem, r.options);
        Known found;
        if (r.id.isEmpty())
            found = m_questions.value(key);
        else if (const auto added = m_addedById.constFind(r.id); added != m_addedById.cend())
            found = {r.id, *added};
        else if (m_inBank.contains(r.id))
            found = {r.id};
        // A row this import added and has written already is the bank's now.
        const qint64 waiting = found.added >= m_written ? found.added - m_written : -1;
        // A question of the bank: its values as the row would write them, and as stored.
        platform::Params values;
        QVariantList stored;
        if (!found.id.isEmpty() && waiting < 0) {
            values = row.mid(1);
            stored = storedQuestion(m_db, found.id);
        }
        // Found by its digest: only when the texts agree too.
        if (r.id.isEmpty() && !found.id.isEmpty() &&
            !(waiting >= 0 ? rowsOfOneQuestion(m_waiting[waiting], row) : sameIdentity(stored, values)))
            found = {};

        if (found.id.isEmpty()) {
            row[0] = r.id.isEmpty() ? freshQuestionId() : r.id;
            const qint64 number = m_written + m_waiting.size();
            m_questions.insert(key, {row[0].toString(), number});
            if (!r.id.isEmpty())
                m_addedById.insert(r.id, number);
            m_waiting.append(std::move(row));
            ++m_summary.questionsAdded;
            if (m_waiting.size() == batchSize)
                flush();
        } else if (waiting >= 0) {
            // A row met earlier in this file: the later one holds.
            row[0] = found.id;
            if (m_waiting[waiting] == row) {
                ++m_summary.questionsUnchanged;
            } else {
                m_waiting[waiting] = std::move(row);
                ++m_summary.questionsUpdated;
            }
        } else if (sameQuestion(stored, values)) {
            ++m_summary.questionsUnchanged;
        } else {
            m_db.exec(u"update ex_page_id set c_id=?, p_type=?, p_subject_name=?, p_a=?, p_b=?, p_c=?,"
                      " p_d=?, p_e=?, p_f=?, p_anwser=?, p_anwser_memo=?, p_score=? where p_id=?"_s,
                      values + platform::Params{found.id});
            m_questions.insert(key, {found.id});
            ++m_summary.questionsUpdated;
        }
    }

    // Writes the rows still waiting; the summary is whole after it.
    const ImportSummary &finish()
    {
        flush();
        return m_summary;
    }

private:
    static constexpr qsizetype batchSize = 2000;

    struct Known
    {
        QString id;
        qint64 added = -1; // its number among the rows this import adds, when it adds it
    };

    // Ids of our own never take one the bank or the file already uses; they
    // only grow, so they never meet each other.
    QString freshQuestionId()
    {
        QString id;
        do
            id = u"QI"_s + QString::number(++m_lastQuestion);
        while (m_inBank.contains(id) || m_fileIds.contains(id));
        return id;
    }

    void flush()
    {
        if (m_waiting.isEmpty())
            return;
        m_db.execMany(u"insert into ex_page_id (p_id, c_id, p_type, p_subject_name, p_a, p_b, p_c, p_d,"
                      " p_e, p_f, p_anwser, p_anwser_memo, p_score)"
                      " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      m_waiting);
        m_written += m_waiting.size();
        m_waiting.clear();
        m_waiting.reserve(batchSize);
    }

    const platform::Database &m_db;
    const QSet<QString> m_fileIds;
    ImportSummary m_summary;
    QHash<QString, QString> m_courses;  // name -> m_id
    QHash<QString, QString> m_chapters; // m_id, kind, name -> c_id
    // A question without an id of the publisher's is its chapter, stem and
    // options together: questions that share a stem stay apart.
    QHash<QuestionKey, Known> m_questions;
    QSet<QString> m_inBank;
    QHash<QString, qint64> m_addedById; // rows of the file with an id of their own
    int m_lastCourse = 0;
    int m_lastChapter = 0;
    int m_lastQuestion = 0;
    QList<platform::Params> m_waiting; // added rows not written yet
    qint64 m_written = 0;              // added rows written so far
};


} // namespace

static QByteArray csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields) {
        const QString cell = withFormulaMark(f);
        if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r'))
            quoted.append(u'"' + QString(cell).replace(u"\""_s, u"\"\""_s) + u'"');
        else
            quoted.append(cell);
    }
    return quoted.join(u',').toUtf8() + "\r\n";
}

QByteArray csvFile(const QStringList &header, const QList<QStringList> &rows)
{
    QByteArray out("\xEF\xBB\xBF"); // so spreadsheets read it as UTF-8
    out += csvLine(header);
    for (const QStringList &row : rows)
        out += csvLine(row);
    return out;
}

ParsedFile parseQuestionFile(QIODevice &file, const QString &fileName, qint64 limit)
{
    ParsedFile parsed;
    const RowsRead read = readRows(file, fileName, limit, nullptr, [&parsed](QuestionRecord &record, const QString &reason) {
        if (reason.isEmpty())
            parsed.records.append(std::move(record));
        else
            parsed.problems.append({record.line, reason});
    });
    if (!read.error.isEmpty()) {
        parsed.error = read.error;
        parsed.records.clear();
        parsed.problems.clear();
        return parsed;
    }
    parsed.encoding = read.encoding;
    return parsed;
}

ParsedFile parseQuestionFile(const QByteArray &bytes, const QString &fileName)
{
    QByteArray copy = bytes; // QBuffer wants a modifiable array; this shares it
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return parseQuestionFile(buffer, fileName, std::max<qint64>(questionFileLimit, bytes.size()));
}

FileCheck checkQuestionFile(QIODevice &file, const QString &fileName, qint64 limit)
{
    FileCheck check;
    const RowsRead read = readRows(file, fileName, limit, nullptr, [&check](QuestionRecord &record, const QString &reason) {
        if (!reason.isEmpty()) {
            check.problems.append({record.line, reason});
            return;
        }
        ++check.recordCount;
        if (!record.id.isEmpty())
            check.ids.insert(record.id);
        if (check.firstRecords.size() < firstRecordsKept)
            check.firstRecords.append(std::move(record));
    });
    if (!read.error.isEmpty()) {
        FileCheck refused;
        refused.error = read.error;
        return refused;
    }
    check.encoding = read.encoding;
    check.size = read.size;
    check.fingerprint = read.fingerprint;
    return check;
}

ImportSummary importQuestions(const platform::Database &db, const QList<QuestionRecord> &records,
                              const std::function<void(int)> &progress)
{
    QSet<QString> ids;
    for (const QuestionRecord &r : records) {
        if (!r.id.isEmpty())
            ids.insert(r.id);
    }
    ImportSummary summary;
    db.transaction([&] {
        Importer importer(db, std::move(ids));
        int done = 0;
        for (const QuestionRecord &r : records) {
            importer.add(r);
            if (progress && ++done % 1000 == 0)
                progress(done);
        }
        summary = importer.finish();
    });
    if (progress)
        progress(int(records.size()));
    return summary;
}

ImportSummary importQuestionFile(const platform::Database &db, QIODevice &file, const QString &fileName,
                                 const FileCheck &check, const std::function<void(int)> &progress)
{
    if (!check.error.isEmpty())
        throw platform::DbError::notSaved(check.error);
    const QByteArray encoding = check.encoding.toLatin1();
    ImportSummary summary;
    int done = 0;
    db.transaction([&] {
        Importer importer(db, check.ids);
        // The same reading as the check's, now of the good rows only; a file
        // grown since is refused by the limit of the size it had.
        const RowsRead read =
            readRows(file, fileName, check.size, encoding.constData(), [&](QuestionRecord &record, const QString &reason) {
                if (!reason.isEmpty())
                    return;
                importer.add(record);
                if (++done % 1000 == 0 && progress)
                    progress(done);
            });
        if (!read.error.isEmpty() || read.size != check.size || read.fingerprint != check.fingerprint ||
            done != check.recordCount)
            throw platform::DbError(u"题目文件在预览之后被改动过, 没有导入任何题目。请重新导入。"_s,
                                    read.error.isEmpty() ? u"the file no longer reads as it did when checked"_s
                                                         : read.error);
        summary = importer.finish();
    });
    if (progress)
        progress(done);
    return summary;
}

FileFormat formatOf(const QString &fileName)
{
    return fileName.endsWith(u".json"_s, Qt::CaseInsensitive) ? FileFormat::Json : FileFormat::Csv;
}

QByteArray exportQuestions(const platform::Database &db, FileFormat format, const QString &courseName)
{
    const platform::RowSet rows = db.query(
        u"select a.m_name, b.c_name, b.m_type, c.p_type, c.p_subject_name, c.p_a, c.p_b, c.p_c,"
        " c.p_d, c.p_e, c.p_f, c.p_anwser, c.p_anwser_memo, c.p_score"
        " from ex_page_id c join cap_id b on b.c_id=c.c_id join ma_id a on a.m_id=b.m_id"
        " where ?='' or a.m_name=? order by a.rowid, b.rowid, c.rowid"_s,
        {courseName, courseName});
    QList<QStringList> lines;
    QJsonArray items;
    for (const QVariantList &row : rows.rows()) {
        QStringList fields = {row[0].toString(), row[1].toString(),
                              row[2].toString() == u"2"_s ? u"考试"_s : u"练习"_s,
                              typeName(row[3].toString()).left(2), row[4].toString()};
        for (int i = 5; i < 11; ++i)
            fields.append(row[i].toString() == u"-"_s ? QString() : row[i].toString());
        fields += {row[11].toString(), row[12].toString(), QString::number(row[13].toDouble(), 'g', 15)};
        if (format == FileFormat::Csv) {
            lines.append(fields);
        } else {
            QJsonObject item;
            for (qsizetype i = 0; i < fieldNames.size(); ++i) {
                if (fieldNames[i] == u"score"_s)
                    item.insert(fieldNames[i], row[13].toDouble());
                else if (!fields[i].isEmpty())
                    item.insert(fieldNames[i], fields[i]);
            }
            items.append(item);
        }
    }
    if (format == FileFormat::Json)
        return QJsonDocument(QJsonObject{{u"questions"_s, items}}).toJson(QJsonDocument::Indented);
    return csvFile(fieldNames, lines);
}

QByteArray exportWrongAnswers(const platform::Database &db)
{
    // The latest answered row of each question, where that answer is wrong.
    const platform::RowSet rows = db.query(
        u"select a.m_name, b.c_name, c.p_type, c.p_subject_name, t.p_answer, c.p_anwser,"
        " c.p_anwser_memo, t.page_id"
        " from test_page t join ex_page_id c on c.p_id=t.p_id join cap_id b on b.c_id=c.c_id"
        " join ma_id a on a.m_id=b.m_id"
        " where t.p_do_yn=true and t.p_real_yn=false and t.page_id=(select max(u.page_id) from"
        " test_page u where u.p_id=t.p_id and u.p_do_yn=true)"
        " order by a.rowid, b.rowid, c.rowid"_s);
    QList<QStringList> lines;
    for (const QVariantList &row : rows.rows()) {
        const QString type = row[2].toString();
        lines.append({row[0].toString(), row[1].toString(), typeName(type), row[3].toString(),
                      displayAnswer(type, row[4].toString()), displayAnswer(type, row[5].toString()),
                      row[6].toString(), pageDateText(row[7].toString())});
    }
    return csvFile({u"课程"_s, u"章节或试卷"_s, u"题型"_s, u"题干"_s, u"您的答案"_s, u"正确答案"_s,
                    u"解析"_s, u"日期"_s},
                   lines);
}

QByteArray exportHistory(const platform::Database &db)
{
    const platform::RowSet rows = db.query(
        u"select page_id, p_type, p_true, p_false, p_nothing, p_doing, p_time, p_score from page_total"
        " order by page_id"_s);
    QList<QStringList> lines;
    for (const QVariantList &row : rows.rows()) {
        const int asked = row[4].toInt() + row[5].toInt();
        const QString accuracy = asked == 0 ? u"未完成"_s
                                            : QString::number(row[2].toDouble() * 100 / asked, 'f', 2) + u'%';
        lines.append({pageDateText(row[0].toString()), row[1].toString(), row[2].toString(),
                      row[3].toString(), row[4].toString(), row[5].toString(), row[6].toString(),
                      QString::number(row[7].toDouble(), 'g', 15), accuracy});
    }
    return csvFile({u"日期"_s, u"类别"_s, u"正确"_s, u"错误"_s, u"未做"_s, u"已做"_s, u"用时"_s, u"得分"_s,
                    u"正确率"_s},
                   lines);
}

} // namespace corvasse::store
