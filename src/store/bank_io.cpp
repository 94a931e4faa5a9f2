#include "store/bank_io.h"

#include "platform/database.h"
#include "platform/text_cells.h"
#include "store/bank.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QJsonDocument>
#include <QBuffer>
#include <QJsonObject>
#include <QStringDecoder>

#include <optional>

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

// Where a file stops being text of an encoding: the line (from 1), the
// byte within it (from 1) and its value.
struct BadByte
{
    qint64 line = 0;
    qsizetype column = 0;
    uchar value = 0;
};

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// Reads the file line by line to its end with a decoder of encoding, without
// keeping what it read; the first place the decoder fails, if any. Neither
// UTF-8 nor GBK has a line break inside a character, so each line is
// checked on its own and the place is exact.
std::optional<BadByte> firstBadByte(QIODevice &file, const char *encoding)
{
    file.seek(0);
    QStringDecoder decoder(encoding);
    qint64 line = 0;
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine();
        ++line;
        decoder.resetState();
        (void)QString(decoder.decode(bytes));
        if (!decoder.hasError())
            continue;
        // The failing byte: feed the line one byte at a time.
        QStringDecoder single(encoding);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            (void)QString(single.decode(QByteArrayView(bytes).sliced(i, 1)));
            if (single.hasError())
                return BadByte{line, i + 1, uchar(bytes[i])};
        }
        return BadByte{line, bytes.size(), uchar(bytes.back())};
    }
    return std::nullopt;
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
QString checkRow(const QHash<QString, QString> &f, QuestionRecord &r)
{
    r.id = f.value(u"id"_s).trimmed();
    if (r.id.size() > 14)
        return u"题目编号超过14个字符"_s;
    r.course = f.value(u"course"_s).trimmed();
    r.chapter = f.value(u"chapter"_s).trimmed();
    r.stem = f.value(u"stem"_s).trimmed();
    r.explanation = f.value(u"explanation"_s).trimmed();
    if (r.course.isEmpty())
        return u"缺少课程名称"_s;
    if (r.course.size() > 50)
        return u"课程名称超过50个字"_s;
    if (r.chapter.isEmpty())
        return u"缺少章节或试卷名称"_s;
    if (r.chapter.size() > 50)
        return u"章节或试卷名称超过50个字"_s;
    r.kind = kindCode(f.value(u"kind"_s));
    if (r.kind.isEmpty())
        return u"未知的类别: "_s + f.value(u"kind"_s);
    r.type = typeCode(f.value(u"type"_s));
    if (r.type.isEmpty())
        return u"未知的题型: "_s + f.value(u"type"_s);
    if (r.stem.isEmpty())
        return u"缺少题干"_s;
    for (size_t i = 0; i < 6; ++i) {
        r.options[i] = f.value(QString(QChar(char16_t(u'a' + i)))).trimmed();
        if (r.options[i] == u"-"_s)
            r.options[i].clear();
    }
    QString answer = f.value(u"answer"_s).trimmed().toUpper().remove(u' ').remove(u',');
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
    const QString score = f.value(u"score"_s).trimmed();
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

void addRow(ParsedFile &parsed, int line, const QHash<QString, QString> &fields)
{
    QuestionRecord record;
    record.line = line;
    const QString reason = checkRow(fields, record);
    if (reason.isEmpty())
        parsed.records.append(record);
    else
        parsed.problems.append({line, reason});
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

QString questionKey(const QString &chapterId, const QString &stem, const std::array<QString, 6> &options)
{
    qsizetype size = chapterId.size() + stem.size() + 7;
    for (const QString &option : options)
        size += option.size();
    QString key;
    key.reserve(size);
    key.append(chapterId).append(u'\x1f').append(stem);
    for (const QString &option : options)
        key.append(u'\x1f').append(option);
    return key;
}

// Whether the bank's question id already holds values (as importQuestions
// writes them: chapter, type, stem, options, answer, explanation, score),
// blanks at the ends aside.
bool sameQuestion(const platform::Database &db, const QString &id, const platform::Params &values)
{
    const platform::RowSet row = db.query(u"select c_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f,"
                                          " p_anwser, p_anwser_memo, p_score from ex_page_id where p_id=?"_s,
                                          {id});
    if (row.isEmpty())
        return false;
    const QVariantList &stored = row.rows()[0];
    for (qsizetype i = 0; i < 11; ++i) {
        const bool option = i >= 3 && i < 9;
        const QString a = stored[i].toString().trimmed();
        const QString b = values[i].toString();
        if (option ? optionText(a) != optionText(b) : a != b)
            return false;
    }
    return stored[11].toDouble() == values[11].toDouble();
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

QByteArray csvLine(const QStringList &fields)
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

} // namespace

ParsedFile parseQuestionFile(QIODevice &file, const QString &fileName, qint64 limit)
{
    ParsedFile parsed;
    const auto nothingFound = [&parsed](const QString &reason) {
        parsed.error = QString::fromUtf16(nothingFoundText) + u": "_s + reason;
        parsed.records.clear();
        parsed.problems.clear();
        return parsed;
    };
    if (file.isSequential())
        return nothingFound(u"文件不能从头读取"_s);
    if (file.size() > limit) {
        parsed.error = u"文件太大 (%1 MB), 最多可以导入 %2 MB 的文件。"_s.arg((file.size() + (1 << 20) - 1) >> 20)
                           .arg(limit >> 20);
        return parsed;
    }
    if (file.size() == 0)
        return nothingFound(u"文件是空的"_s);
    const char *encoding = nullptr;
    parsed.error = chooseEncoding(file, &encoding);
    if (!parsed.error.isEmpty())
        return parsed;
    parsed.encoding = QString::fromLatin1(encoding);
    file.seek(0);
    if (file.peek(3) == byteOrderMark)
        file.read(3);
    QStringDecoder decoder(encoding);

    if (formatOf(fileName) == FileFormat::Json) {
        QJsonParseError error;
        QByteArray bytes = file.readAll();
        if (parsed.encoding != u"UTF-8"_s)
            bytes = QString(decoder.decode(bytes)).toUtf8();
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        bytes.clear();
        if (doc.isNull()) {
            parsed.error = u"文件不是有效的JSON: "_s + error.errorString();
            return parsed;
        }
        if (!doc.isArray() && !doc.object().value(u"questions"_s).isArray())
            return nothingFound(u"JSON中没有 \"questions\" 数组"_s);
        const QJsonArray items = doc.isArray() ? doc.array() : doc.object().value(u"questions"_s).toArray();
        if (items.isEmpty())
            return nothingFound(u"题目数组是空的"_s);
        bool anyKnown = false;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QHash<QString, QString> fields;
            const QJsonObject item = items[i].toObject();
            for (auto it = item.begin(); it != item.end(); ++it) {
                if (it.key() == u"options"_s) {
                    const QJsonArray options = it.value().toArray();
                    for (qsizetype o = 0; o < options.size() && o < 6; ++o)
                        fields.insert(QString(QChar(char16_t(u'a' + o))), options[o].toString());
                    anyKnown = true;
                } else {
                    const QString field = fieldOf(it.key());
                    anyKnown = anyKnown || fieldNames.contains(field) || field == u"id"_s;
                    fields.insert(field, jsonText(it.value()));
                }
            }
            addRow(parsed, int(i) + 1, fields);
        }
        if (!anyKnown) {
            parsed.records.clear();
            parsed.problems.clear();
            return nothingFound(u"题目中没有一个认识的键 (如 stem, answer, 题干, 答案)"_s);
        }
        return parsed;
    }

    // The separator is the one the header row uses more of.
    const QString firstLine = QString(decoder.decode(file.peek(64 * 1024))).section(u'\n', 0, 0);
    decoder.resetState();
    const QChar separator = firstLine.count(u'\t') > firstLine.count(u',') ? u'\t' : u',';
    QStringList columns;
    bool header = true;
    int rows = 0;
    // What is wrong with the header row, once it is read.
    const auto headerError = [&columns]() -> QString {
        if (!std::any_of(columns.cbegin(), columns.cend(),
                         [](const QString &c) { return fieldNames.contains(c) || c == u"id"_s; }))
            return QString::fromUtf16(nothingFoundText) +
                   u": 第1行没有一个认识的列名 (如 course, stem, answer, 课程, 题干, 答案)"_s;
        for (const QString &required : {u"course"_s, u"chapter"_s, u"type"_s, u"stem"_s, u"answer"_s}) {
            if (!columns.contains(required))
                return u"第1行缺少列: "_s + required;
        }
        return {};
    };
    CsvReader reader(separator, [&](int line, QStringList &cells) {
        if (header) {
            header = false;
            for (const QString &name : cells)
                columns.append(fieldOf(name));
            parsed.error = headerError();
            return;
        }
        if (!parsed.error.isEmpty())
            return;
        ++rows;
        QHash<QString, QString> fields;
        for (qsizetype c = 0; c < columns.size() && c < cells.size(); ++c)
            fields.insert(columns[c], withoutFormulaMark(cells[c]));
        addRow(parsed, line, fields);
    });
    // A header that names no question's columns stops the reading at once.
    while (!file.atEnd() && parsed.error.isEmpty())
        reader.feed(QString(decoder.decode(file.read(1 << 20))));
    if (const QString unclosed = reader.finish(); parsed.error.isEmpty())
        parsed.error = unclosed;
    if (reader.returnsOnly() && rows == 0)
        return nothingFound(u"文件的行只以回车符(CR)结束, 没有换行符, 读出来只有一行。"
                            u"请用\"回车换行\"或\"换行\"作行尾另存后再导入"_s);
    if (parsed.error.isEmpty() && rows == 0)
        return nothingFound(header ? u"文件是空的"_s : u"文件只有标题行, 没有题目行"_s);
    if (!parsed.error.isEmpty()) {
        parsed.records.clear();
        parsed.problems.clear();
    }
    return parsed;
}

ParsedFile parseQuestionFile(const QByteArray &bytes, const QString &fileName)
{
    QByteArray copy = bytes; // QBuffer wants a modifiable array; this shares it
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return parseQuestionFile(buffer, fileName, std::max<qint64>(questionFileLimit, bytes.size()));
}

ImportSummary importQuestions(const platform::Database &db, const QList<QuestionRecord> &records,
                              const std::function<void(int)> &progress)
{
    ImportSummary summary;
    db.transaction([&] {
        // Names are compared without the blanks at their ends, the bank's too.
        QHash<QString, QString> courses; // name -> m_id
        for (const QVariantList &row : db.query(u"select m_id, m_name from ma_id order by rowid"_s).rows())
            keepFirst(courses, row[1].toString().trimmed(), row[0].toString());
        QHash<QString, QString> chapters; // m_id, kind, name -> c_id
        for (const QVariantList &row : db.query(u"select c_id, c_name, m_id, m_type from cap_id order by rowid"_s).rows())
            keepFirst(chapters, row[2].toString() + u'\x1f' + row[3].toString() + u'\x1f' + row[1].toString().trimmed(),
                                 row[0].toString());
        // A question without an id of the publisher's is its chapter, stem
        // and options together: questions that share a stem stay apart.
        struct Known
        {
            QString id;
            qsizetype added = -1; // its row in added when this import adds it
        };
        QHash<QString, Known> questions; // questionKey -> the question
        QSet<QString> inBank;
        for (const QVariantList &row : db.query(u"select c_id, p_id, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f"
                                                " from ex_page_id order by rowid"_s)
                                           .rows()) {
            std::array<QString, 6> options;
            for (size_t i = 0; i < 6; ++i)
                options[i] = optionText(row[qsizetype(3 + i)].toString());
            const QString key = questionKey(row[0].toString(), row[2].toString().trimmed(), options);
            if (!questions.contains(key))
                questions.insert(key, {row[1].toString()});
            inBank.insert(row[1].toString());
        }
        int lastCourse = lastNumber(db, u"ma_id"_s, u"m_id"_s, u"MI"_s);
        int lastChapter = lastNumber(db, u"cap_id"_s, u"c_id"_s, u"CI"_s);
        int lastQuestion = lastNumber(db, u"ex_page_id"_s, u"p_id"_s, u"QI"_s);
        // Ids of our own never take one the bank or the file already uses;
        // they only grow, so they never meet each other.
        QSet<QString> taken = inBank;
        for (const QuestionRecord &r : records) {
            if (!r.id.isEmpty())
                taken.insert(r.id);
        }
        const auto freshQuestionId = [&] {
            QString id;
            do
                id = u"QI"_s + QString::number(++lastQuestion);
            while (taken.contains(id));
            return id;
        };

        QList<platform::Params> added;
        added.reserve(records.size());
        QHash<QString, qsizetype> addedById; // rows of the file with an id of their own
        int done = 0;
        for (const QuestionRecord &r : records) {
            QString courseId = courses.value(r.course);
            if (courseId.isEmpty()) {
                courseId = u"MI"_s + QString::number(++lastCourse);
                db.exec(u"insert into ma_id (m_id, m_name) values (?, ?)"_s, {courseId, r.course});
                courses.insert(r.course, courseId);
                ++summary.coursesAdded;
            }
            const QString chapterKey = courseId + u'\x1f' + r.kind + u'\x1f' + r.chapter;
            QString chapterId = chapters.value(chapterKey);
            if (chapterId.isEmpty()) {
                chapterId = u"CI"_s + QString::number(++lastChapter);
                db.exec(u"insert into cap_id (c_id, c_name, m_id, m_type) values (?, ?, ?, ?)"_s,
                        {chapterId, r.chapter, courseId, r.kind});
                chapters.insert(chapterKey, chapterId);
                ++summary.chaptersAdded;
            }
            // The row as written: p_id first (filled in below), then the values.
            platform::Params row;
            row.reserve(13);
            row << QVariant() << chapterId << r.type << r.stem;
            for (const QString &option : r.options)
                row << (option.isEmpty() ? u"-"_s : option);
            row << r.answer << r.explanation << r.score;
            const QString key = questionKey(chapterId, r.stem, r.options);
            Known found;
            if (r.id.isEmpty())
                found = questions.value(key);
            else if (addedById.contains(r.id))
                found = {r.id, addedById.value(r.id)};
            else if (inBank.contains(r.id))
                found = {r.id};

            if (found.id.isEmpty()) {
                row[0] = r.id.isEmpty() ? freshQuestionId() : r.id;
                questions.insert(key, {row[0].toString(), added.size()});
                if (!r.id.isEmpty())
                    addedById.insert(r.id, added.size());
                added.append(std::move(row));
                ++summary.questionsAdded;
            } else if (found.added >= 0) {
                // A row met earlier in this file: the later one holds.
                row[0] = found.id;
                if (added[found.added] == row) {
                    ++summary.questionsUnchanged;
                } else {
                    added[found.added] = std::move(row);
                    ++summary.questionsUpdated;
                }
            } else {
                const platform::Params values = row.mid(1);
                if (sameQuestion(db, found.id, values)) {
                    ++summary.questionsUnchanged;
                } else {
                    db.exec(u"update ex_page_id set c_id=?, p_type=?, p_subject_name=?, p_a=?, p_b=?, p_c=?,"
                            " p_d=?, p_e=?, p_f=?, p_anwser=?, p_anwser_memo=?, p_score=? where p_id=?"_s,
                            values + platform::Params{found.id});
                    questions.insert(key, {found.id});
                    ++summary.questionsUpdated;
                }
            }
            if (progress && ++done % 1000 == 0)
                progress(done);
        }
        db.execMany(u"insert into ex_page_id (p_id, c_id, p_type, p_subject_name, p_a, p_b, p_c, p_d,"
                    " p_e, p_f, p_anwser, p_anwser_memo, p_score)"
                    " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    added);
    });
    if (progress)
        progress(int(records.size()));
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
