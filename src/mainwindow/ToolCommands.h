#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class Session;

/// The commands of the ツール and ヘルプ menus and 設定: the character counter and the
/// code-value checkers over the input area and the second field, the PDF manual, the version
/// dialog and the settings dialog.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    struct Actions {
        QAction *countCharacters, *checkPhoneticCodes, *checkForeignCodes;  ///< N36 N37 N38
        QAction *manual, *version, *settings;                               ///< N20 N21 O1
    };

    ToolCommands(Session &session, QString manualPath, QPlainTextEdit *memo, QLineEdit *secondField,
                 const Actions &actions, QWidget *window);

signals:
    /// The settings dialog reset the parameters: the program ends without saving them.
    void CloseRequested();

private:
    void OpenSettings();

    Session &session_;
    QWidget *window_;
};
