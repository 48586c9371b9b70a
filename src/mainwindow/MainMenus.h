#pragma once

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

/// The main window's actions, shared by its menu bar (MainMenu1), its toolbar and their
/// function keys, and the menu bar they are laid out in. The window connects them to what
/// they do.
class MainMenus
{
public:
    /// Makes the actions as the window's own (their keys work wherever the window has the
    /// focus) and lays out the window's menu bar.
    explicit MainMenus(QMainWindow *window);

    QAction *Exit1, *AllClear, *PDisp, *RegWord, *ModWord, *Search, *Transfer, *ResCall;
    QAction *NewWordBook, *ChangeProp, *DelWB, *CloseWB, *MoveWord, *DelWord, *InitWB, *OpenWB;
    QAction *N501, *bookG1;
    QAction *UndoWord, *RedoWord;      ///< undo and redo of the open book's changes
    QAction *ExportText, *ImportText;  ///< the word book as text for flash-card programs, and back
    QAction *ShowLearning;             ///< 学習の記録 of the open book
    QAction *N27, *N28, *N29, *N33, *N31;
    QAction *EditUndo1, *EditCut1, *EditCopy1, *EditPaste1, *EditDelete1, *EditSelectAll1, *N34;
    std::array<QAction *, 8> TransferModeItems{};  ///< N22 N161 N101 N23 N25 N162 N102 N26
    QAction *N36, *N37, *N38, *O1, *N20, *N21;
    QMenu *M1 = nullptr;

private:
    void BuildMenuBar(QMenuBar *bar);
};
