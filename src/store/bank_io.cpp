#include "store/bank_io.h"

#include "platform/database.h"
#include "platform/text_cells.h"
#include "store/bank.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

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
        {u"分值"_s, u"score"_s},       {u"分数"_s, u"score"_s}};
    if (name.startsWith(u"选项"_s))
        name = name.mid(2);
    if (name.startsWith(u"option "_s) || name.startsWith(u"option_"_s))
        name = name.mid(7);
    return aliases.value(name, name);
}

QString decodeText(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? platform::fromGbk(bytes) : text;
}

// RFC 4180 records (quoted fields may hold separators, quotes doubled and
// line breaks), each with the line it starts on.
QList<std::pair<int, QStringList>> parseCsv(const QString &text, QChar separator)
{
    QList<std::pair<int, QStringList>> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    int recordLine = 1;
    auto endRecord = [&] {
        fields.append(field);
        if (!(fields.size() == 1 && fields[0].isEmpty()))
            records.append({recordLine, fields});
        fields.clear();
        field.clear();
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            fields.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r') {
            continue;
        } else if (c == u'\n') {
            endRecord();
            recordLine = ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !field.isEmpty() || !fields.isEmpty())
        endRecord();
    return records;
}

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
        if (!ok || r.score < 0)
            return u"分值不是数字: "_s + score;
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
        if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r'))
            quoted.append(u'"' + QString(f).replace(u"\""_s, u"\"\""_s) + u'"');
        else
            quoted.append(f);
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

ParsedFile parseQuestionFile(const QByteArray &bytes, const QString &fileName)
{
    ParsedFile parsed;
    if (formatOf(fileName) == FileFormat::Json) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(
            bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes, &error);
        if (doc.isNull()) {
            parsed.error = u"文件不是有效的JSON: "_s + error.errorString();
            return parsed;
        }
        const QJsonArray items = doc.isArray() ? doc.array() : doc.object().value(u"questions"_s).toArray();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QHash<QString, QString> fields;
            const QJsonObject item = items[i].toObject();
            for (auto it = item.begin(); it != item.end(); ++it) {
                if (it.key() == u"options"_s) {
                    const QJsonArray options = it.value().toArray();
                    for (qsizetype o = 0; o < options.size() && o < 6; ++o)
                        fields.insert(QString(QChar(char16_t(u'a' + o))), options[o].toString());
                } else {
                    fields.insert(fieldOf(it.key()), jsonText(it.value()));
                }
            }
            addRow(parsed, int(i) + 1, fields);
        }
        return parsed;
    }

    const QString text = decodeText(bytes);
    const QString firstLine = text.section(u'\n', 0, 0);
    const QChar separator = firstLine.count(u'\t') > firstLine.count(u',') ? u'\t' : u',';
    const QList<std::pair<int, QStringList>> rows = parseCsv(text, separator);
    if (rows.isEmpty()) {
        parsed.error = u"文件是空的"_s;
        return parsed;
    }
    QStringList columns;
    for (const QString &name : rows[0].second)
        columns.append(fieldOf(name));
    for (const QString &required : {u"course"_s, u"chapter"_s, u"type"_s, u"stem"_s, u"answer"_s}) {
        if (!columns.contains(required)) {
            parsed.error = u"第1行缺少列: "_s + required;
            return parsed;
        }
    }
    for (qsizetype r = 1; r < rows.size(); ++r) {
        QHash<QString, QString> fields;
        for (qsizetype c = 0; c < columns.size() && c < rows[r].second.size(); ++c)
            fields.insert(columns[c], rows[r].second[c]);
        addRow(parsed, rows[r].first, fields);
    }
    return parsed;
}

ImportSummary importQuestions(const platform::Database &db, const QList<QuestionRecord> &records,
                              const std::function<void(int)> &progress)
{
    ImportSummary summary;
    db.transaction([&] {
        QHash<QString, QString> courses; // name -> m_id
        for (const QVariantList &row : db.query(u"select m_id, m_name from ma_id"_s).rows())
            courses.insert(row[1].toString(), row[0].toString());
        QHash<QString, QString> chapters; // m_id, kind, name -> c_id
        for (const QVariantList &row : db.query(u"select c_id, c_name, m_id, m_type from cap_id"_s).rows())
            chapters.insert(row[2].toString() + u'\x1f' + row[3].toString() + u'\x1f' + row[1].toString(),
                            row[0].toString());
        QHash<QString, QString> questions; // c_id, stem -> p_id
        for (const QVariantList &row : db.query(u"select c_id, p_subject_name, p_id from ex_page_id"_s).rows())
            questions.insert(row[0].toString() + u'\x1f' + row[1].toString(), row[2].toString());
        int lastCourse = lastNumber(db, u"ma_id"_s, u"m_id"_s, u"MI"_s);
        int lastChapter = lastNumber(db, u"cap_id"_s, u"c_id"_s, u"CI"_s);
        int lastQuestion = lastNumber(db, u"ex_page_id"_s, u"p_id"_s, u"QI"_s);

        QList<platform::Params> added;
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
            platform::Params values = {r.type, r.stem};
            for (const QString &option : r.options)
                values.append(option.isEmpty() ? u"-"_s : option);
            values += {r.answer, r.explanation, r.score};
            const QString questionKey = chapterId + u'\x1f' + r.stem;
            const QString existing = questions.value(questionKey);
            if (!existing.isEmpty()) {
                db.exec(u"update ex_page_id set p_type=?, p_subject_name=?, p_a=?, p_b=?, p_c=?, p_d=?,"
                        " p_e=?, p_f=?, p_anwser=?, p_anwser_memo=?, p_score=? where p_id=?"_s,
                        values + platform::Params{existing});
                ++summary.questionsUpdated;
            } else {
                const QString id = u"QI"_s + QString::number(++lastQuestion);
                added.append(platform::Params{chapterId, id} + values);
                questions.insert(questionKey, id);
                ++summary.questionsAdded;
            }
            if (progress && ++done % 1000 == 0)
                progress(done);
        }
        db.execMany(u"insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d,"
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
