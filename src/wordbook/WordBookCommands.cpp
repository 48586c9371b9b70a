#include "wordbook/WordBookCommands.h"

#include "app/AppPaths.h"
#include "app/Language.h"
#include "app/SettingsStore.h"
#include "dialogs/FileDialogSeam.h"
#include "dialogs/FileErrorText.h"
#include "dialogs/MessageSeam.h"
#include "wordbook/BookPropertiesForm.h"
#include "wordbook/BookSets.h"
#include "wordbook/TMoveFrm.h"
#include "wordbook/WordList.h"
#include "wordbook/WordListView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace {

/// What the undo and redo captions call a change.
QString ChangeName(OpenBook::ChangeKind kind)
{
    switch (kind) {
    case OpenBook::ChangeKind::Register: return QStringLiteral("単語の登録");
    case OpenBook::ChangeKind::Insert: return QStringLiteral("単語の挿入");
    case OpenBook::ChangeKind::Edit: return QStringLiteral("単語の編集");
    case OpenBook::ChangeKind::Delete: return QStringLiteral("単語の削除");
    case OpenBook::ChangeKind::Move: return QStringLiteral("単語の移動");
    case OpenBook::ChangeKind::Sort: return QStringLiteral("並べ替え");
    case OpenBook::ChangeKind::Properties: return QStringLiteral("単語帳のプロパティ変更");
    }
    return {};
}

}  // namespace

WordBookCommands::WordBookCommands(OpenBook &openBook, SettingsStore &store, const AppPaths &paths,
                                   WordBookActions actions, WordListView *list, std::function<QString()> folderPath,
                                   QWidget *page)
    : QObject(page), openBook_(openBook), store_(store), settings_(store.Get()), paths_(paths), actions_(actions),
      list_(list), folderPath_(std::move(folderPath)), page_(page)
{
    connect(actions_.CloseWB, &QAction::triggered, this, &WordBookCommands::CloseWBExecute);
    connect(actions_.DelWB, &QAction::triggered, this, &WordBookCommands::DelWBExecute);
    connect(actions_.NewWordBook, &QAction::triggered, this, [this] { NewBook({}, {}); });
    connect(actions_.ChangeProp, &QAction::triggered, this, &WordBookCommands::ChangePropExecute);
    connect(actions_.N501, &QAction::triggered, this, [this] { GenerateSet(true); });
    connect(actions_.bookG1, &QAction::triggered, this, [this] { GenerateSet(false); });
    connect(actions_.DelWord, &QAction::triggered, this, &WordBookCommands::DelWordExecute);
    connect(actions_.MoveWord, &QAction::triggered, this, &WordBookCommands::MoveWordExecute);
    connect(actions_.UndoWord, &QAction::triggered, this, [this] { UndoWordExecute(true); });
    connect(actions_.RedoWord, &QAction::triggered, this, [this] { UndoWordExecute(false); });
    connect(&openBook_, &OpenBook::UndoStateChanged, this, &WordBookCommands::ShowUndoState);
    ShowUndoState();
    connect(&openBook_, &OpenBook::WriteFailed, this, &WordBookCommands::ShowWriteFailure);
    connect(&openBook_, &OpenBook::ChangedWhileWriting, this, &WordBookCommands::SettleOtherSave, Qt::QueuedConnection);
    connect(&openBook_, &OpenBook::HistoryDropped, this, [this] {
        MessageSeam::Notify(page_, QStringLiteral("単語帳「%1」のファイルはほかのプログラムで変更されていたため、"
                                                  "元に戻す・やり直しの履歴は消えました。")
                                       .arg(ShownHeaderLine(book_.Title)));
    });
}

void WordBookCommands::SetWordDialogServices(CompositionEngine *engine, TIPAboard::Context phonetic)
{
    engine_ = engine;
    phoneticContext_ = std::move(phonetic);
}

void WordBookCommands::SetSpeech(SpeechPlayer *speech, std::function<QString()> languageCode)
{
    speech_ = speech;
    languageCode_ = std::move(languageCode);
}

TRegFrm::Context WordBookCommands::WordDialogContext() const
{
    return {*engine_,         store_,
            phoneticContext_, list_->ForeignCaption(),
            speech_,          languageCode_ ? languageCode_() : QString()};
}

void WordBookCommands::RegWordExecute(const QString &memo, const QString &edit)
{
    if (!book_.IsOpen() || !engine_)
        return;
    TRegFrm dialog(WordDialogContext(), TRegFrm::Mode::Register, book_, page_);
    dialog.TakeInputAreas(memo, edit);
    dialog.SetApply([this](const TRegFrm::Result &result) { return RegisterWord(result); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (settings_.RegClearFlg)
        emit ClearInputAreasRequested();
}

bool WordBookCommands::MayChangeBook()
{
    if (openBook_.HeaderOnly()) {
        // The training took the book by its header alone: its words are read before a change,
        // or writing the change would leave the file with none of them.
        const QString path = book_.Path();
        const WordBookReadResult read = openBook_.Reread();
        if (read.status == WordBookStatus::Missing) {
            MessageSeam::Notify(
                page_, FileErrorText(FileError::Because(FileError::Code::Missing, path, FileError::Reason::NotFound)));
            return false;
        }
        emit WordsRead(read);
        if (read.status != WordBookStatus::Read)
            return false;
    }
    if (book_.IsOpen())
        return true;
    MessageSeam::Notify(page_, QStringLiteral("単語帳が開かれていないため、単語を保存できません。"));
    return false;
}

bool WordBookCommands::RegisterWord(const TRegFrm::Result &result)
{
    if (!MayChangeBook())
        return false;
    qsizetype row = book_.Entries.size();
    // The insert position was offered when the dialog opened; a book read again since then
    // may have fewer words.
    if (result.insertAt && *result.insertAt <= row)
        row = *result.insertAt - 1;
    OpenBook::ChangeResult change = openBook_.Insert(row, result.word);
    if (!Settle(change) || !WaitForWrite())
        return false;
    list_->SelectWord(row);
    emit CountChanged();
    return true;
}

void WordBookCommands::ModWordExecute()
{
    if (!book_.IsOpen() || !engine_)
        return;
    const std::optional<int> row = list_->SelectedWord();
    TRegFrm dialog(WordDialogContext(), TRegFrm::Mode::Edit, book_, page_);
    if (row) {
        const WordEntry original = book_.Entries.at(*row);
        dialog.ShowWord(original);
        dialog.SetApply([this, row = *row, original](const TRegFrm::Result &result) {
            return EditWord(row, original, result.word);
        });
    }
    dialog.exec();
    // The list takes the keys after the dialog, also when the dialog came from the training or
    // the search: Ctrl+Z undoes the edit at once.
    list_->setFocus(Qt::OtherFocusReason);
}

bool WordBookCommands::EditWord(qsizetype row, const WordEntry &original, WordEntry word)
{
    if (!MayChangeBook())
        return false;
    // The book may have been read again from its file while the dialog was open.
    if (row >= book_.Entries.size() || book_.Entries.at(row) != original) {
        MessageSeam::Notify(page_, QStringLiteral("編集中の単語は、単語帳がファイルから読み直されたため見つかりません。"
                                                  "変更は保存されていません。"));
        return false;
    }
    word.Reserve = original.Reserve;  // the reserve stays as the file holds it
    OpenBook::ChangeResult change = openBook_.Replace(row, word);
    if (!Settle(change) || !WaitForWrite())
        return false;
    AnnounceWordEdit(original, word);
    list_->SelectWord(row);
    return true;
}

void WordBookCommands::AnnounceWordEdit(const WordEntry &before, const WordEntry &after)
{
    if (before.Foreign == after.Foreign && before.Japanese == after.Japanese)
        return;
    // A word the book holds twice keeps what is known of it with the row left unchanged.
    const WordEntries &entries = book_.Entries;
    for (qsizetype row = 0; row < entries.size(); ++row)
        if (entries.FieldAt(row, 0) == before.Foreign && entries.FieldAt(row, 3) == before.Japanese)
            return;
    emit WordTextsChanged(book_.FileName, before, after);
}

void WordBookCommands::SortByColumn(int column)
{
    if (column == 1 || column >= 6 || !book_.IsOpen())
        return;
    const QString caption = list_->ColumnCaption(column);
    if (!MessageSeam::Ask(
            page_,
            QStringLiteral("項目「") + caption +
                QStringLiteral("」でソートします。元の順番には「元に戻す」（Ctrl+Z）で戻せます。ソートをしますか？")))
        return;
    if (!MayChangeBook())
        return;
    sortDirections_[std::size_t(column)] = -sortDirections_[std::size_t(column)];
    OpenBook::ChangeResult change =
        openBook_.Sort(FieldOfColumn(column, list_->ForeignFirst()), sortDirections_[std::size_t(column)]);
    Settle(change);
    list_->UpdateRowActions();
}

bool WordBookCommands::Settle(OpenBook::ChangeResult &result)
{
    // The list shows the changed book, also while the question below waits over it. Another
    // program's change to the file is not dropped without asking; kept, it is shown.
    if (result.outcome == OpenBook::Outcome::ChangedOnDisk) {
        if (!AskOverwriteOtherSave()) {
            RereadAfterOtherSave();
            return false;
        }
        result = openBook_.Overwrite();
    }
    return result.Saving();
}

bool WordBookCommands::AskOverwriteOtherSave()
{
    return MessageSeam::Ask(
        page_, QStringLiteral("単語帳「%1」のファイルは、開いた後にほかのプログラムで変更されています。\n\n"
                              "「はい」：上書きします（ほかのプログラムでの変更は失われます）。\n"
                              "「いいえ」：この変更は保存せず、ファイルから読み直します"
                              "（元に戻す・やり直しの履歴は消えます）。")
                   .arg(ShownHeaderLine(book_.Title)));
}

void WordBookCommands::RereadAfterOtherSave()
{
    // The history was made on the file as it was before the other program's save: it goes, as
    // the question said.
    openBook_.ForgetHistory();
    emit RereadWanted();
}

void WordBookCommands::SettleOtherSave()
{
    // Asked once the write that found the other program's save has ended, with the book
    // still holding every change not written.
    if (!openBook_.OtherSaveWaiting())
        return;
    if (AskOverwriteOtherSave())
        openBook_.OverwriteOtherSave();
    else
        RereadAfterOtherSave();
}

bool WordBookCommands::StillAt(qsizetype row, const WordEntry &word)
{
    if (row < book_.Entries.size() && book_.Entries.at(row) == word)
        return true;
    list_->UpdateRowActions();
    MessageSeam::Notify(page_, QStringLiteral("保存できなかった変更が取り消されたため、選んだ単語の位置が変わりました。"
                                              "もう一度選んでください。"));
    return false;
}

bool WordBookCommands::WaitForWrite()
{
    // A dialog stays until what was typed in it is in the file, so that a failed write leaves
    // it open with the text. The window answers meanwhile; the dialog takes no second press.
    if (!openBook_.Writing())
        return true;
    // The window manager's close is refused too, or the text would go with a failed write.
    class CloseRefuser : public QObject
    {
    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::Close)
                return false;
            event->ignore();
            return true;
        }
    } refuser;
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog) {
        dialog->setEnabled(false);
        dialog->installEventFilter(&refuser);
    }
    bool failed = false;
    QEventLoop loop;
    connect(&openBook_, &OpenBook::WriteFailed, &loop, [&failed] { failed = true; });
    // Another program's save answered with a reread: the change was not written.
    connect(&openBook_, &OpenBook::BookReplaced, &loop, [&failed] { failed = true; });
    connect(&openBook_, &OpenBook::WritingChanged, &loop, [&loop](bool writing) {
        if (!writing)
            loop.quit();
    });
    loop.exec();
    if (dialog) {
        dialog->removeEventFilter(&refuser);
        dialog->setEnabled(true);
    }
    return !failed;
}

void WordBookCommands::ShowWriteFailure(const FileError &error)
{
    // The unwritten changes were taken back: the list and the count show what the file holds
    // (a changed header is shown only once written).
    list_->UpdateRowActions();
    if (book_.IsOpen())
        emit CountChanged();
    MessageSeam::Notify(page_, FileErrorText(error));
}

void WordBookCommands::FinishWrites()
{
    openBook_.FinishWrites();
    SettleOtherSave();
    openBook_.FinishWrites();
}

void WordBookCommands::UndoWordExecute(bool undo)
{
    const std::optional<OpenBook::ChangeKind> kind = undo ? openBook_.UndoKind() : openBook_.RedoKind();
    if (!kind || !MayChangeBook())
        return;
    // An edit undone or redone gives the word its other texts back: a shared copy of the words
    // shows which texts it had.
    const WordEntries entriesBefore = book_.Entries;
    OpenBook::ChangeResult change = undo ? openBook_.Undo() : openBook_.Redo();
    if (change.outcome == OpenBook::Outcome::Refused)
        return;
    const bool written = Settle(change);
    if (written && *kind == OpenBook::ChangeKind::Properties)
        emit HeaderChanged();
    if (written && *kind == OpenBook::ChangeKind::Edit && change.row && *change.row < entriesBefore.size() &&
        *change.row < book_.Entries.size())
        AnnounceWordEdit(entriesBefore.at(*change.row), book_.Entries.at(*change.row));
    if (written && change.row)
        list_->SelectWord(*change.row);
    else
        list_->UpdateRowActions();
    if (book_.IsOpen())
        emit CountChanged();
}

void WordBookCommands::ShowUndoState()
{
    const std::optional<OpenBook::ChangeKind> undo = openBook_.UndoKind();
    const std::optional<OpenBook::ChangeKind> redo = openBook_.RedoKind();
    actions_.UndoWord->setEnabled(undo.has_value());
    actions_.UndoWord->setText(undo ? QStringLiteral("元に戻す（%1）").arg(ChangeName(*undo))
                                    : QStringLiteral("元に戻す"));
    actions_.RedoWord->setEnabled(redo.has_value());
    actions_.RedoWord->setText(redo ? QStringLiteral("やり直し（%1）").arg(ChangeName(*redo))
                                    : QStringLiteral("やり直し"));
}

void WordBookCommands::DelWordExecute()
{
    const std::optional<int> row = list_->SelectedWord();
    if (!row || !book_.IsOpen())
        return;
    const WordEntry entry = book_.Entries.at(*row);
    const QString language = list_->ForeignCaption();
    if (!MessageSeam::Ask(page_, QStringLiteral("■") + language + QStringLiteral("： ") + entry.Foreign +
                                     QStringLiteral("\r\n■日本語： ") + entry.Japanese +
                                     QStringLiteral("\r\n\r\nこの単語を削除しますがよろしいですか？")))
        return;
    // A write that failed while the question was open may have moved the words.
    if (!StillAt(*row, entry))
        return;
    OpenBook::ChangeResult change = openBook_.Remove(*row);
    if (!Settle(change))
        return;
    // No word is chosen after a deletion: a second 削除 must not take the neighbour.
    list_->clearSelection();
    list_->UpdateRowActions();
    emit CountChanged();
}

void WordBookCommands::MoveWordExecute()
{
    const std::optional<int> row = list_->SelectedWord();
    if (!row || !book_.IsOpen())
        return;
    const WordEntry entry = book_.Entries.at(*row);
    const QString language = list_->ForeignCaption();
    TMoveFrm dialog(*row + 1, book_.Entries.size(), language, entry, page_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The word goes directly above the word of number Target (1-based).
    if (!StillAt(*row, entry))
        return;
    const qsizetype before = dialog.Target() - 1;
    const qsizetype to = before <= *row ? before : before - 1;
    OpenBook::ChangeResult change = openBook_.Move(*row, to);
    if (!Settle(change))
        return;
    list_->SelectWord(to);
}

QString WordBookCommands::BookLines() const
{
    return QStringLiteral("■単語帳タイトル： [") + ShownHeaderLine(book_.Title) +
           QStringLiteral("]\r\n■ファイル名：　　\"") + book_.FileName + QStringLiteral("\"\r\n\r\n");
}

void WordBookCommands::CloseWBExecute()
{
    if (book_.Title.isEmpty())
        return;
    if (!MessageSeam::Ask(page_, BookLines() + QStringLiteral("この単語帳を閉じますが、よろしいですか？")))
        return;
    emit BookClosed();
}

void WordBookCommands::DelWBExecute()
{
    if (book_.Title.isEmpty())
        return;
    if (!MessageSeam::Ask(page_, BookLines() + QStringLiteral("この単語帳を削除しますがよろしいですか？")))
        return;
    // A write still under way would bring the file back.
    openBook_.FinishWrites();
    const QString path = folderPath_() + u'/' + book_.FileName;
    if (!QFileInfo::exists(path))
        return;
    // The names go with the book: the list is read again when it is announced.
    const QString fileName = book_.FileName;
    const QString title = book_.Title;
    if (!QFile::remove(path)) {
        MessageSeam::Notify(page_,
                            QStringLiteral("ファイル %1 を削除できません。").arg(QDir::toNativeSeparators(path)));
        return;
    }
    emit BookDeleted(fileName, title);
}

bool WordBookCommands::NewBook(const QList<WordEntry> &words, const QString &proposedTitle)
{
    const QString folder = folderPath_();
    bool made = false;
    TNewFrm dialog(
        folder,
        [this, folder, &words, &made](const BookProperties &properties) {
            FileDialogSeam::Request request;
            request.caption =
                words.isEmpty()
                    ? QStringLiteral("単語帳のファイル名指定　（「保存」ボタンを押し、空のファイルを作って下さい。）")
                    : QStringLiteral(
                          "単語帳のファイル名指定　（「保存」ボタンを押すと、取り込んだ単語の単語帳を作ります。）");
            request.proposedPath = folder + u'/' + FileNameOfTitle(properties.title) + WordBookExtension;
            request.filter = QStringLiteral("（ユニコードテキスト）　*.utx (*.utx)");
            request.defaultSuffix = QStringLiteral("utx");
            const QString path = FileDialogSeam::SaveFileName(page_, request);
            if (path.isEmpty())
                return false;
            // Choosing an existing book would replace it: ask first.
            if (QFileInfo::exists(path) &&
                !MessageSeam::Ask(page_,
                                  QStringLiteral("■ファイル名：　　\"") + QFileInfo(path).fileName() +
                                      (words.isEmpty() ? QStringLiteral("\"\r\n\r\nこのファイルは既にあります。"
                                                                        "空の単語帳で置き換えますか？")
                                                       : QStringLiteral("\"\r\n\r\nこのファイルは既にあります。"
                                                                        "取り込んだ単語の単語帳で置き換えますか？"))))
                return false;
            // A write of the open book still under way would land over the new one.
            openBook_.FinishWrites();
            FileError error;
            if (!CreateWordBookFile(path, properties.title, properties.group, properties.typeName, &error, words)) {
                MessageSeam::Notify(page_, FileErrorText(error));
                return false;
            }
            emit BookCreated(QFileInfo(path).fileName());
            made = true;
            return true;
        },
        page_);
    if (!proposedTitle.isEmpty())
        dialog.SetProperties(proposedTitle.left(20), {}, QuestionType::W);
    dialog.exec();
    return made;
}

void WordBookCommands::ChangePropExecute()
{
    if (!book_.IsOpen())
        return;
    TPropFrm dialog(
        folderPath_(),
        [this](const BookProperties &properties) {
            if (!MayChangeBook())
                return false;
            OpenBook::ChangeResult change =
                openBook_.SetProperties(properties.title, properties.group, properties.typeName);
            if (!Settle(change) || !WaitForWrite())
                return false;  // the dialog stays open with what was typed
            emit HeaderChanged();
            for (QAction *action : {actions_.RegWord, actions_.ChangeProp, actions_.DelWB, actions_.CloseWB})
                action->setEnabled(true);
            list_->UpdateRowActions();
            return true;
        },
        page_);
    dialog.SetProperties(book_.Title, book_.Group, book_.Type());
    dialog.exec();
}

void WordBookCommands::GenerateSet(bool dictionary)
{
    const QString question =
        dictionary ? QStringLiteral("bookGフォルダに46個の空の辞書ファイルを生成します。よろしいですか？")
                   : QStringLiteral("bookGフォルダに28個の空の英語の文法ファイルを生成します。よろしいですか？");
    if (!MessageSeam::Ask(page_, question))
        return;
    const QString letter = Languages()[settings_.CurrentLanguage()].code;
    FileError error;
    const bool made = dictionary ? CreateDictionarySet(paths_.BookGFolder, letter, &error)
                                 : CreateGrammarSet(paths_.BookGFolder, letter, &error);
    if (!made)
        MessageSeam::Notify(page_, FileErrorText(error));
    emit SetsGenerated();
}
