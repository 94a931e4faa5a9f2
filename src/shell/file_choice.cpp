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

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw platform::Error(u"无法写入文件 %1"_s.arg(path), file.errorString());
}

} // namespace corvasse::shell
