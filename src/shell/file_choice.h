#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace corvasse::shell {

class ShellApi;

// The file the learner chooses in the toolkit's file dialog (run through the
// message-box seam, so tests answer it), or empty when cancelled. With a
// suggested name the dialog saves, without one it opens an existing file.
QString chooseFile(ShellApi &shell, QWidget *parent, const QString &title,
                   const QStringList &nameFilters, const QString &suggestedName = {});

// Writes a file whole or not at all; throws platform::Error on failure.
void writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace corvasse::shell
