#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// A bank update as the publisher hands it out: the update area holds the
// update list "up.txt" and the package it names.
//
// The package is one SQLite file: the publisher's courses, chapters and
// papers, questions and content tables, each with exactly the columns of the
// bank's table of that name (the questions without the learner's marks),
// and a table "manifest" of key and value: format, date, bank (the course
// ids joined by "_"), questions (how many) and content (the SHA-256 of the
// content, which tells a re-publishing that nothing changed).

inline constexpr char16_t packageFormat[] = u"1";

// The tables a package carries, in the order they are applied.
QStringList packageTables();
// The content tables, which an update replaces whole.
QStringList contentTables();

class PackageError : public platform::Error
{
public:
    using Error::Error;
};

inline constexpr char16_t packageBrokenText[] = u"升级包已损坏或不是题库升级包,题库未改动。";

struct PackageManifest
{
    QString format;
    QString date;
    QString bank;
    int questions = 0;
    QString content;
};

// Writes the package of the bank at masterPath (only read) to the new file
// packagePath, dated date. Throws platform::Error; a failure leaves no file.
PackageManifest writePackage(const QString &masterPath, const QString &packagePath, const QString &date);

// The manifest of a package; throws PackageError when the file is not a
// package of ours (a table missing or of other columns, no manifest).
PackageManifest readManifest(const platform::Database &package);

// The SHA-256 (hex) of the content of db's schema (main, or an attached
// one): every row of the package tables in table order, the questions
// without the learner's marks.
QString contentDigest(const platform::Database &db, const QString &schema = QStringLiteral("main"));

// The SHA-256 of a file's bytes (hex), read a piece at a time; empty when
// it cannot be read.
QString fileSha256(const QString &path);

// The update list: the date on its first line (the update check reads only
// that), then key=value lines naming the package, its size and SHA-256, and
// the bank it belongs to.
struct UpdateList
{
    QString date;
    QString package; // a file name in the update area
    qint64 size = -1;
    QString sha256;
    QString bank;
};
QByteArray updateListText(const UpdateList &list);
// Reads a list; fields it lacks stay empty (size -1).
UpdateList parseUpdateList(const QByteArray &content);

// A package's file name in the update area for its date.
QString packageFileName(const QString &date);

// A file a SQLite connection opened with URI names may attach: read only,
// and immutable when no journal is beside it (nothing is left beside it).
QString readOnlyUri(const QString &path);

} // namespace corvasse::store
