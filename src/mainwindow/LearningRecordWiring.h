#pragma once

#include "learning/LearningTypes.h"

#include <QObject>

#include <functional>

class LearningRecordAccess;
class QAction;
class QTabWidget;
class QWidget;
class TrainingPage;
class WordBookPage;

/// The learning record's side of the window: the book list's 習得 column, 学習の記録 (the
/// training's chosen book on the training page, the open book elsewhere, also asked for from the
/// missed-words list), and the record following what the word-book commands change.
class LearningRecordWiring : public QObject
{
    Q_OBJECT

public:
    struct Context {
        QAction &showLearning;  ///< 学習の記録
        QTabWidget &pages;      ///< PageControl1
        int wordBookPage = 0;   ///< the indexes of the word-book and the training page in it
        int trainingPage = 0;
        WordBookPage &wordBook;
        TrainingPage &training;
        LearningRecordAccess &learning;
        /// The record's name for a book of a folder of the current language (0 bookA, 1 bookG,
        /// 2 bookS).
        std::function<BookKey(int folderKind, const QString &fileName, const QString &title)> bookKey;
        /// The path of a folder of the current language.
        std::function<QString(int folderKind)> folderPath;
    };

    LearningRecordWiring(Context context, QWidget *window);

private:
    /// 学習の記録 can be used while its page has a book to show.
    void EnableShowLearning();
    void ShowLearning();
    /// 学習の記録 of the book chosen on the training page.
    void ShowTrainingLearning();
    /// The record's name for a book of the word-book page's current folder.
    BookKey KeyOfCurrentFolder(const QString &fileName, const QString &title) const;

    Context context_;
    QWidget *window_;
};
