#pragma once

#include <QFileIconProvider>

/// The タイプ column of the program's file dialogs in Japanese: Qt's own names for folders and
/// unknown files ("Folder", "utx File") have no Japanese translation, and the desktop's names for
/// known files follow the system's locale. Books and texts get the names the
/// program's own file types carry.
class FileTypeNames : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override;
};
