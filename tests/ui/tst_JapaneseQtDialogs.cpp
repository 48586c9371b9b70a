// Qt's own dialogs speak Japanese like the rest of the program, whatever the locale, a file
// type whose name shows its pattern shows it once, and the file list's columns show whole.
#include "dialogs/FileDialogSeam.h"
#include "dialogs/QtTranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

// Runs Qt's own file dialogs through FileDialogSeam and reads their widgets while they are open.
class tst_JapaneseQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void theFileDialogIsJapanese()
    {
        // Fails with a plain message when the Japanese Qt translations cannot be loaded.
        QVERIFY2(LoadJapaneseQtTranslations(*qApp), "Qt's Japanese translations are not installed");
        QTemporaryDir dir;
        QStringList types, buttons;
        // SaveFileName blocks in the modal dialog, so this zero-delay timer fires inside the
        // dialog's loop. It reads the filter box and the buttons, then rejects so that the call
        // returns.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto *typeBox = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(typeBox);
            for (int i = 0; i < typeBox->count(); ++i)
                types << typeBox->itemText(i);
            for (QPushButton *button : dialog->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
                buttons << button->text();
            dialog->reject();
        });
        FileDialogSeam::SaveFileName(nullptr,
                                     {QStringLiteral("名前を付けて保存"), dir.filePath(QStringLiteral("a.utx")),
                                      QStringLiteral("（ユニコードテキスト）　*.utx (*.utx)"), QStringLiteral("utx")});
        // (Qt's dialog simplifies a filter's spaces: the full-width one shows half-width.)
        QCOMPARE(types.size(), 1);
        // The filter text already names *.utx, so the pattern must appear just once rather than
        // again from the pattern list.
        QVERIFY2(types[0].startsWith(QStringLiteral("（ユニコードテキスト）")) &&
                     types[0].count(QStringLiteral("*.utx")) == 1,
                 qPrintable(types[0]));
        // The labels are joined only for the failure message, so they may come in any order.
        QVERIFY2(buttons.join(u'|').contains(QStringLiteral("キャンセル")), qPrintable(buttons.join(u'|')));
        QVERIFY2(buttons.join(u'|').contains(QStringLiteral("保存")), qPrintable(buttons.join(u'|')));
    }

    /// The タイプ column names folders and books in Japanese, and the size, type and date
    /// columns show what they hold at the dialog's first size.
    void theFileListsColumnsAreJapaneseAndWhole()
    {
        // One folder and one empty book, so the list holds two rows.
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("会話"));
        QFile book(dir.filePath(QStringLiteral("a.utx")));
        QVERIFY(book.open(QIODevice::WriteOnly));
        book.close();
        QString folderType, bookType;
        QStringList cut;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // The guard rejects the dialog on any exit from the lambda, a failed check included,
            // so that OpenFileName returns.
            auto close = qScopeGuard([dialog] {
                if (dialog)
                    dialog->reject();
            });
            QVERIFY(dialog);
            auto *model = dialog->findChild<QFileSystemModel *>();
            auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(model && details && details->isVisible());
            const QModelIndex folder = model->index(dir.filePath(QStringLiteral("会話")));
            // The model fills its rows in the background, hence the wait for both.
            QTRY_VERIFY(model->rowCount(folder.parent()) == 2);
            folderType = model->type(folder);
            bookType = model->type(model->index(book.fileName()));
            const auto cutColumns = [&] {
                QStringList cutNow;
                // Column 0 is the name, and columns 1 onward are the ones checked.
                for (int column = 1; column < details->header()->count(); ++column) {
                    // A cell shows its text unelided where the text leaves its 3-pixel margins.
                    int needed = details->header()->sectionSizeHint(column);
                    for (int row = 0; row < model->rowCount(folder.parent()); ++row) {
                        const QString shown = model->index(row, column, folder.parent()).data().toString();
                        // The text's width plus 3 pixels on each side; for example, 60 pixels of
                        // text needs a column of 66.
                        needed = std::max(needed, details->fontMetrics().horizontalAdvance(shown) + 6);
                    }
                    if (details->header()->sectionSize(column) < needed)
                        cutNow << model->headerData(column, Qt::Horizontal).toString();
                }
                return cutNow;
            };
            // Gives the dialog up to 2000 ms to settle its widths, then records what is still cut.
            QTest::qWaitFor([&] { return cutColumns().isEmpty(); }, 2000);
            cut = cutColumns();
        });
        // A path ending in '/' opens the dialog inside the folder itself.
        FileDialogSeam::OpenFileName(nullptr,
                                     {QStringLiteral("開く"), dir.path() + u'/',
                                      QStringLiteral("（ユニコードテキスト）　*.utx (*.utx)"), QStringLiteral("utx")});
        QCOMPARE(folderType, QStringLiteral("フォルダー"));
        QCOMPARE(bookType, QStringLiteral("単語帳"));
        // Lists the names of columns still too narrow, for the failure message.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u' ')));
    }
};

QTEST_MAIN(tst_JapaneseQtDialogs)
#include "tst_JapaneseQtDialogs.moc"
