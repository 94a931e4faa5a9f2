#include "shell/file_choice.h"

#include "platform/error.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

QString chooseFile(ShellApi &shell, QWidget *parent, const QString &title,
                   const QStringList &nameFilters, const QString &suggestedName)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(u"FileChoice"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(nameFilters + QStringList{u"所有文件 (*)"_s});
    if (suggestedName.isEmpty()) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
        dialog.selectFile(suggestedName);
    }
    if (shell.context().services.messages->exec(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

namespace {

// A path as a message shows it: a name pasted in at any length is cut, so
// the box stays one the learner can read.
QString shownPath(const QString &path)
{
    constexpr qsizetype longest = 200;
    return path.size() <= longest ? path : path.left(longest) + u"…"_s;
}

} // namespace

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // The system cuts a name at a NUL character; the toolkit then reports a
    // write that never happened as done.
    if (path.contains(QChar(0)))
        throw platform::Error(u"无法写入文件 %1"_s.arg(shownPath(QString(path).replace(QChar(0), u' '))),
                              u"文件名中有空字符"_s);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw platform::Error(u"无法写入文件 %1"_s.arg(shownPath(path)), file.errorString());
}

} // namespace corvasse::shell
