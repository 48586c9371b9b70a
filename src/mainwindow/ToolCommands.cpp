/*
 * Wires the tool, help and settings actions to their handlers once, at construction. The counter
 * and the checkers read the input area or the second field when the action fires, not when it is
 * wired. Only the settings dialog reports back: when it asks for the parameter reset, the session
 * resets the parameters and CloseRequested goes out for the window to close.
 */
#include "mainwindow/ToolCommands.h"

#include "app/Session.h"
#include "dialogs/MessageSeam.h"
#include "lib/TextTools.h"
#include "mainwindow/InputAreaText.h"
#include "mainwindow/ManualViewer.h"
#include "mainwindow/TSettingFrm.h"
#include "mainwindow/TVerFrm.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

ToolCommands::ToolCommands(Session &session, QString manualPath, QPlainTextEdit *memo, QLineEdit *secondField,
                           const Actions &actions, QWidget *window)
    : QObject(window), session_(session), window_(window)
{
    connect(actions.countCharacters, &QAction::triggered, this,
            [window, memo] { MessageSeam::Inform(window, TextTools::CharacterCountText(InputAreaText(memo))); });
    // Empty text shows no dialog at all.
    const auto checker = [window](const QString &heading, const QString &text) {
        if (!text.isEmpty())
            MessageSeam::Inform(window, TextTools::CodeValueText(heading, text));
    };
    connect(actions.checkPhoneticCodes, &QAction::triggered, this,
            [secondField, checker] { checker(QStringLiteral("発音記号　文字数： "), secondField->text()); });
    connect(actions.checkForeignCodes, &QAction::triggered, this,
            [memo, checker] { checker(QStringLiteral("欧文　文字数： "), InputAreaText(memo)); });

    // N20Click: the PDF manual in the desktop's viewer.
    connect(actions.manual, &QAction::triggered, this,
            [window, manualPath = std::move(manualPath)] { OpenManual(window, manualPath); });
    // Each trigger builds a fresh modal dialog that ends with the lambda.
    connect(actions.version, &QAction::triggered, this, [window] {
        TVerFrm dialog(window);
        dialog.exec();
    });
    connect(actions.settings, &QAction::triggered, this, &ToolCommands::OpenSettings);
}

void ToolCommands::OpenSettings()
{
    TSettingFrm dialog(session_, window_);
    dialog.exec();
    // After an ordinary close the dialog has already applied its changes through the session, so
    // nothing remains to do.
    if (!dialog.ParameterResetRequested())
        return;
    // The parameter file goes and the closing window does not write it again; without one the
    // current settings are written as usual.
    session_.ResetParameters();
    emit CloseRequested();
}
