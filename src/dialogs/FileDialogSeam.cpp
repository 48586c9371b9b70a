#include "dialogs/FileDialogSeam.h"

#include "dialogs/FileTypeNames.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace {

/// Whether every filter's name already shows its patterns ("（ユニコードテキスト）　*.utx (*.utx)"):
/// the dialog then shows the names alone, so that no pattern shows twice.
bool NamesShowPatterns(const QString &filters)
{
    if (filters.isEmpty())
        return false;
    for (const QString &filter : filters.split(QStringLiteral(";;"))) {
        const qsizetype open = filter.lastIndexOf(u'(');
        if (open < 0 || !filter.endsWith(u')'))
            return false;
        const QString name = filter.left(open);
        for (const QString &pattern : filter.mid(open + 1).chopped(1).split(u' ', Qt::SkipEmptyParts)) {
            if (!name.contains(pattern))
                return false;
        }
    }
    return true;
}

/// Qt's own dialog (where the desktop gives none) opens large enough for its columns: the size,
/// type and date columns take the width of what they show, the name the rest.
void FitQtDialog(QFileDialog &dialog)
{
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return;  // the desktop's dialog
    const QRect screen = dialog.screen()->availableGeometry();
    dialog.resize(qMin(800, screen.width() * 9 / 10), qMin(500, screen.height() * 9 / 10));
    QHeaderView *header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

FileDialogSeam::SaveHook &SaveOverride()
{
    static FileDialogSeam::SaveHook hook;
    return hook;
}

}  // namespace

/// The hook's answer or the system dialog's, for opening an existing file or saving under a name.
QString FileDialogSeam::Answer(QWidget *parent, Request &request)
{
    if (SaveOverride())
        return SaveOverride()(request);
    FileTypeNames typeNames;  // outlives the dialog
    QFileDialog dialog(parent, request.caption, request.proposedPath, request.filter);
    dialog.setIconProvider(&typeNames);
    FitQtDialog(dialog);
    dialog.setAcceptMode(request.opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (request.opening)
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the caller decides
    dialog.setOption(QFileDialog::HideNameFilterDetails, NamesShowPatterns(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    request.selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString FileDialogSeam::SaveFileName(QWidget *parent, Request request)
{
    request.opening = false;
    return Answer(parent, request);
}

QString FileDialogSeam::SaveFileNameAndFilter(QWidget *parent, Request &request)
{
    request.opening = false;
    return Answer(parent, request);
}

QString FileDialogSeam::OpenFileName(QWidget *parent, Request request)
{
    request.opening = true;
    return Answer(parent, request);
}

void FileDialogSeam::Replace(SaveHook hook)
{
    SaveOverride() = std::move(hook);
}
