/*
 * Creates every action of the main window as the window's child, then lays out the menu bar from
 * those members, so all actions must exist before BuildMenuBar runs. Eight function-key actions
 * are also added to the window itself, so their keys work without opening a menu; the toolbar
 * reuses the same actions. The transfer-mode items are checkable and carry their mode number as
 * data for whoever handles them. Edit actions get a short tooltip and a longer status tip through
 * SetHint.
 */
#include "mainwindow/MainMenus.h"

#include "mainwindow/Named.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The object name is the given name, so each action can be found by it. A shortcut gets the window
// context, so it fires wherever focus is in the window; an empty key sets no shortcut and keeps
// the default context.
QAction *MakeAction(QObject *parent, const char *name, const QString &caption, const QKeySequence &key = {})
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    return action;
}

/// A hint in two parts, "short|long": the short part is the action's tooltip, the long one what
/// the status bar shows while the menu item is under the pointer.
void SetHint(QAction *action, const QString &hint)
{
    // For "コピー|選択部分をコピーし…" the bar is at 3, so the tooltip is "コピー" and the status tip the text
    // after the bar. Without a bar indexOf gives -1, left(-1) returns the whole string, and both
    // tips are the whole hint.
    const qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

}  // namespace

MainMenus::MainMenus(QMainWindow *window)
{
    Exit1 = MakeAction(window, "Exit1", QStringLiteral("終了"), QKeySequence(Qt::Key_F1));
    AllClear = MakeAction(window, "AllClear", QStringLiteral("ｸﾘｱ"), QKeySequence(Qt::Key_F2));
    PDisp = MakeAction(window, "PDisp", QStringLiteral("発音"), QKeySequence(Qt::Key_F3));
    // Being checkable lets the 発音 toolbar button, which copies the action's checkability, show an
    // on and off state.
    PDisp->setCheckable(true);
    RegWord = MakeAction(window, "RegWord", QStringLiteral("単語の登録"), QKeySequence(Qt::Key_F4));
    ModWord = MakeAction(window, "ModWord", QStringLiteral("単語の編集"), QKeySequence(Qt::Key_F5));
    Search = MakeAction(window, "Search", QStringLiteral("単語帳検索"), QKeySequence(Qt::Key_F6));
    Transfer = MakeAction(window, "Transfer", QStringLiteral("転送"), QKeySequence(Qt::Key_F9));
    ResCall = MakeAction(window, "ResCall", QStringLiteral("結果編集"), QKeySequence(Qt::Key_F8));
    NewWordBook = MakeAction(window, "NewWordBook", QStringLiteral("新規作成"));
    ChangeProp = MakeAction(window, "ChangeProp", QStringLiteral("単語帳のプロパティ変更"));
    DelWB = MakeAction(window, "DelWB", QStringLiteral("単語帳の削除"));
    CloseWB = MakeAction(window, "CloseWB", QStringLiteral("単語帳を閉じる"));
    MoveWord = MakeAction(window, "MoveWord", QStringLiteral("単語の移動"));
    DelWord = MakeAction(window, "DelWord", QStringLiteral("単語の削除"));
    InitWB = MakeAction(window, "InitWB", QStringLiteral("単語帳の初期化"));
    OpenWB = MakeAction(window, "OpenWB", QStringLiteral("単語帳を開く"));
    N501 = MakeAction(window, "N501", QStringLiteral("bookGフォルダに空の辞書ファイルを一括生成する（確認あり）"));
    bookG1 =
        MakeAction(window, "bookG1", QStringLiteral("bookGフォルダに空の英語の文法ファイルを一括生成する（確認あり）"));
    ExportText = MakeAction(window, "ExportText", QStringLiteral("テキスト(TSV/CSV)に書き出す"));
    ImportText = MakeAction(window, "ImportText", QStringLiteral("テキスト(TSV/CSV)から取り込む"));
    ShowLearning = MakeAction(window, "ShowLearning", QStringLiteral("学習の記録"));
    UndoWord = MakeAction(window, "UndoWord", QStringLiteral("元に戻す"));
    RedoWord = MakeAction(window, "RedoWord", QStringLiteral("やり直し"));

    N27 = MakeAction(window, "N27", QStringLiteral("開く"));
    N28 = MakeAction(window, "N28", QStringLiteral("上書き保存"));
    N29 = MakeAction(window, "N29", QStringLiteral("名前を付けて保存"));
    N33 = MakeAction(window, "N33", QStringLiteral("閉じる"));
    N31 = MakeAction(window, "N31", QStringLiteral("終了"));

    EditUndo1 = MakeAction(window, "EditUndo1", QStringLiteral("元に戻す(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditCut1 = MakeAction(window, "EditCut1", QStringLiteral("切り取り(&T)"), QKeySequence(Qt::CTRL | Qt::Key_T));
    EditCopy1 = MakeAction(window, "EditCopy1", QStringLiteral("コピー(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste1 = MakeAction(window, "EditPaste1", QStringLiteral("貼り付け(&P)"), QKeySequence(Qt::CTRL | Qt::Key_V));
    EditDelete1 = MakeAction(window, "EditDelete1", QStringLiteral("削除(&D)"));
    EditSelectAll1 =
        MakeAction(window, "EditSelectAll1", QStringLiteral("すべてを選択(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A));
    SetHint(EditUndo1, QStringLiteral("元に戻す|直前の操作を取り消す"));
    SetHint(EditCut1, QStringLiteral("切り取り|選択部分を切り取り、クリップボードに送る"));
    SetHint(EditCopy1, QStringLiteral("コピー|選択部分をコピーし、クリップボードに送る"));
    SetHint(EditPaste1, QStringLiteral("貼り付け|クリップボードの内容を貼り付ける"));
    SetHint(EditDelete1, QStringLiteral("削除|選択部分を削除する"));
    SetHint(EditSelectAll1, QStringLiteral("すべてを選択|すべての文字を選択する"));
    N34 = MakeAction(window, "N34", QStringLiteral("縦と横の両方にスクロールバーを表示する"));
    N34->setCheckable(true);

    // Each plain mode 0 to 3 has a phonetic counterpart numbered 10 higher, 10 to 13, in the same
    // order.
    const struct {
        const char *name;
        const char *caption;
        int mode;
    } modes[] = {
        {"N22", "標準転送モード（リッチテキスト）", 0},
        {"N161", "16進数値文字参照", 1},
        {"N101", "10進数値文字参照", 2},
        {"N23", "ユニコードテキスト", 3},
        {"N25", "発音記号　リッチテキスト", 10},
        {"N162", "発音記号　16進数値文字参照", 11},
        {"N102", "発音記号　10進数値文字参照", 12},
        {"N26", "発音記号　ユニコードテキスト", 13},
    };
    // The loop runs over the eight slots of TransferModeItems, which equals the table's eight
    // rows; a row added to one needs a slot in the other.
    for (std::size_t i = 0; i < TransferModeItems.size(); ++i) {
        QAction *item = MakeAction(window, modes[i].name, QString::fromUtf8(modes[i].caption));
        item->setCheckable(true);
        item->setData(modes[i].mode);
        TransferModeItems[i] = item;
    }

    N36 = MakeAction(window, "N36", QStringLiteral("文字数カウンター"));
    N37 = MakeAction(window, "N37", QStringLiteral("コード値チェッカー　発音記号　（先頭9文字）"));
    N38 = MakeAction(window, "N38", QStringLiteral("コード値チェッカー　欧文　（先頭9文字）"));
    O1 = MakeAction(window, "O1", QStringLiteral("設定(&S)"));
    N20 = MakeAction(window, "N20", QStringLiteral("ヘルプ（pdf readerが必要です）"));
    N21 = MakeAction(window, "N21", QStringLiteral("バージョン情報"));
    // Only these eight function-key actions are added to the window; the others work through the
    // menu bar or the toolbar.
    window->addActions({Exit1, AllClear, PDisp, RegWord, ModWord, Search, Transfer, ResCall});
    // Called last because the menus are built from the action members set above.
    BuildMenuBar(window->menuBar());
}

void MainMenus::BuildMenuBar(QMenuBar *bar)
{
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = Named(bar->addMenu(QStringLiteral("ファイル(&F)")), "F1");
    file->addActions({N27, N28, N29, N33});
    file->addSeparator();
    file->addAction(N31);

    QMenu *edit = Named(bar->addMenu(QStringLiteral("編集(&E)")), "E1");
    edit->addAction(EditUndo1);
    edit->addSeparator();
    edit->addActions({EditCut1, EditCopy1, EditPaste1, EditDelete1, EditSelectAll1});
    edit->addSeparator();
    edit->addAction(N34);

    // M1 is kept as a member, unlike the other menus, which are reached only through their
    // actions.
    M1 = Named(bar->addMenu(QStringLiteral("転送モード(&M)")), "M1");
    for (std::size_t i = 0; i < TransferModeItems.size(); ++i) {
        // The separator, named N24, comes before index 4 and parts the four plain modes from the
        // four phonetic ones.
        if (i == 4)
            M1->addSeparator()->setObjectName(QStringLiteral("N24"));
        M1->addAction(TransferModeItems[i]);
    }

    QMenu *books = Named(bar->addMenu(QStringLiteral("単語帳(&W)")), "W1");
    books->addActions({NewWordBook, ChangeProp, DelWB, CloseWB});
    books->addSeparator();
    // RegWord, ModWord and Search appear here as well as on their function keys; one action serves
    // both, so enabling or checking it changes both places.
    books->addActions({RegWord, ModWord, MoveWord, DelWord});
    books->addSeparator();
    books->addActions({UndoWord, RedoWord});
    books->addSeparator();
    books->addAction(N501);
    books->addSeparator();
    books->addAction(bookG1);
    books->addSeparator();
    books->addAction(Search);
    books->addAction(ShowLearning);
    books->addSeparator();
    books->addActions({ExportText, ImportText});

    QMenu *tools = Named(bar->addMenu(QStringLiteral("ツール(&T)")), "T1");
    tools->addActions({N36, N37, N38});
    // O1 sits on the bar itself as a top-level item with no menu under it.
    bar->addAction(O1);
    QMenu *help = Named(bar->addMenu(QStringLiteral("ヘルプ(&H)")), "H1");
    help->addActions({N20, N21});
}
