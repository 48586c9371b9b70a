/*
 * Builds the word-book page: a word list view and a book panel side by side, both reading one
 * shared OpenBook whose book_ reference the page and its WordBookCommands also read. A choice in
 * the panel reaches the page, which closes the open book (InitWBExecute), lists the current
 * folder's files and reads the chosen file through openBook_.Open, after which ShowReadBook
 * updates the list, the actions and the status-bar signals. The commands report back through
 * signals (words read, count or header changed, book created, deleted or closed), and the page
 * relists or rereads in answer. The current folder is only the setting CurrentFolderIndex, so
 * every listing and read finds its path through CurrentFolderPath at the moment of the call.
 */
#include "wordbook/WordBookPage.h"

#include "app/AppPaths.h"
#include "app/LanguageState.h"
#include "app/SettingsStore.h"
#include "dialogs/BusyWork.h"
#include "dialogs/FileErrorText.h"
#include "dialogs/MessageSeam.h"
#include "dialogs/StatusProgress.h"
#include "wordbook/BookFolder.h"
#include "wordbook/BookPanel.h"
#include "wordbook/BookTextExchange.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/WordList.h"
#include "wordbook/WordListView.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>

// settings_ is bound once to what store.Get() returns, and every later read of a setting in this
// page goes through it; the Changed handler reacts only to the three aspects the page shows.
WordBookPage::WordBookPage(SettingsStore &store, const AppPaths &paths, WordBookActions actions, QWidget *parent)
    : QWidget(parent), store_(store), settings_(store.Get()), paths_(paths), actions_(actions)
{
    setObjectName(QStringLiteral("WordBookPage"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    // The list view gets the shared open book and the five word-level actions; ShowReadBook later
    // asks it to bring their state up to date through UpdateRowActions.
    ListView1 = new WordListView(
        store_, openBook_,
        {actions_.ModWord, actions_.MoveWord, actions_.DelWord, actions_.UndoWord, actions_.RedoWord}, this);
    row->addWidget(ListView1, 1);
    Panel8 = new BookPanel(actions_.NewWordBook, actions_.DelWB, this);
    row->addWidget(Panel8);
    // Aspects is a flag set, so one change can carry several aspects and each is tested on its
    // own.
    connect(&store_, &SettingsStore::Changed, this, [this](SettingsStore::Aspects what) {
        if (what & SettingsStore::Aspect::RowHeight)
            ApplyRowHeight();
        if (what & SettingsStore::Aspect::WordListFonts)
            RepaintWordList();
        if (what & SettingsStore::Aspect::FolderNames)
            CaptionFolderButtons();
    });

    connect(ListView1, &WordListView::TakeOverRequested, this, &WordBookPage::TakeOverRequested);
    connect(Panel8, &BookPanel::BookChosen, this, &WordBookPage::BookChosen);
    connect(Panel8, &BookPanel::FolderChosen, this, &WordBookPage::SelectFolder);
    connect(Panel8, &BookPanel::WordOrderChosen, this, &WordBookPage::WordOrderClicked);
    connect(Panel8, &BookPanel::SlideEnded, this, &WordBookPage::SlideEnded);

    // The commands get the folder through a callback rather than a stored path, so each call sees
    // the folder current at that moment.
    commands_ = new WordBookCommands(
        openBook_, store_, paths_, actions_, ListView1, [this] { return CurrentFolderPath(); }, this);
    connect(ListView1, &WordListView::SortRequested, commands_, &WordBookCommands::SortByColumn);
    connect(commands_, &WordBookCommands::ClearInputAreasRequested, this, &WordBookPage::ClearInputAreasRequested);
    connect(commands_, &WordBookCommands::WordsRead, this,
            [this](const WordBookReadResult &result) { ShowReadBook(result, false); });
    connect(commands_, &WordBookCommands::RereadWanted, this, &WordBookPage::RereadOpenBook);
    // CountChanged carries no file name: the open book's file name is read when the signal
    // arrives, so the count lands on the open book's row.
    connect(commands_, &WordBookCommands::CountChanged, this, [this] { UpdateBookCount(book_.FileName); });
    connect(commands_, &WordBookCommands::HeaderChanged, this, &WordBookPage::ShowChangedHeader);
    // The new file is looked up only after RefreshBookList has read the folder again; before that
    // it is not among the rows and SelectBookByFileName would return false.
    connect(commands_, &WordBookCommands::BookCreated, this, [this](const QString &fileName) {
        RefreshBookList();
        SelectBookByFileName(fileName);
    });
    connect(commands_, &WordBookCommands::BookDeleted, this, &WordBookPage::RefreshBookList);
    connect(commands_, &WordBookCommands::BookClosed, this, &WordBookPage::CloseBook);
    connect(commands_, &WordBookCommands::SetsGenerated, this, &WordBookPage::ShowSetsFolder);

    connect(actions_.InitWB, &QAction::triggered, this, &WordBookPage::InitWBExecute);
    connect(actions_.OpenWB, &QAction::triggered, this, &WordBookPage::OpenWBExecute);
    connect(actions_.ExportText, &QAction::triggered, this, [this] {
        openBook_.FinishWrites();  // exported as its file holds it
        Exchange().ExportTextExecute();
    });
    connect(actions_.ImportText, &QAction::triggered, this, [this] { Exchange().ImportTextExecute(); });
    // Export starts disabled because no book is open yet; OpenBookChanged sets it again after each
    // open, close or header change.
    actions_.ExportText->setEnabled(false);
    connect(this, &WordBookPage::OpenBookChanged, this, [this] { actions_.ExportText->setEnabled(book_.IsOpen()); });

    // A large book's write runs in the background; when it lasts, the status bar says so.
    writeProgress_ = MakeProgress();
    // true begins the status caption for the background write, and false ends it.
    connect(&openBook_, &OpenBook::WritingChanged, this, [this](bool writing) {
        if (writing)
            writeProgress_->Begin(QStringLiteral("単語帳を保存しています…"));
        else
            writeProgress_->End();
    });
    // A large book is read and sorted on a thread of its own, the window answering meanwhile.
    busyProgress_ = MakeProgress();
    // The caption follows the kind of work: Reading gets the loading caption and any other kind
    // the sorting caption, and RunBusy is handed the work itself.
    openBook_.SetLongWorkRunner([this](OpenBook::LongWork kind, const std::function<void()> &work) {
        RunBusy(busyProgress_,
                kind == OpenBook::LongWork::Reading ? QStringLiteral("単語帳を読み込んでいます…")
                                                    : QStringLiteral("単語を並べ替えています…"),
                work);
    });
}

WordBookPage::~WordBookPage()
{
    // Work still showing ends while the page can still pass the end on to the status bar.
    writeProgress_->End();
    busyProgress_->End();
}

// Both progress objects are wired here, so LongWorkShown and LongWorkEnded cover the background
// write as well as reading and sorting.
StatusProgress *WordBookPage::MakeProgress()
{
    auto *progress = new StatusProgress(this);
    connect(progress, &StatusProgress::Shown, this, &WordBookPage::LongWorkShown);
    connect(progress, &StatusProgress::Ended, this, &WordBookPage::LongWorkEnded);
    return progress;
}

BookTextExchange &WordBookPage::Exchange()
{
    // Made on the first export or import; its callbacks read book_ and languageName_ at call time,
    // and an import makes its book through commands_->NewBook.
    if (!exchange_) {
        exchange_ = new BookTextExchange(
            {[this]() -> const WordBook & { return book_; }, [this] { return languageName_; },
             [this](const QList<WordEntry> &words, const QString &title) { return commands_->NewBook(words, title); }},
            this);
    }
    return *exchange_;
}

// Columns are restored for the saved word order first; the folder index is then written back
// clamped, so a stored 5 becomes 2 in the settings before the panel shows that folder.
void WordBookPage::InitCaptions(const LanguageState &language)
{
    ListView1->RestoreColumns(settings_.EiwaFlg);
    ApplyRowHeight();
    SetLanguageName(language.LanguageName);
    CaptionFolderButtons();
    store_.Change([folder = CurrentFolder()](Settings &s) { s.CurrentFolderIndex = folder; });
    Panel8->ShowFolder(CurrentFolder());
    Panel8->CaptionWordOrder(language.PairForward, language.PairBackward);
    Panel8->ShowWordOrder(settings_.EiwaFlg);
}

void WordBookPage::ShowLanguage(const LanguageState &language)
{
    SetLanguageName(language.LanguageName);
    Panel8->CaptionWordOrder(language.PairForward, language.PairBackward);
    const int kind = CurrentFolder();
    Panel8->ShowFolder(kind);
    if (shown_)  // before the first show the list waits for it
        SelectFolder(kind);
}

// From here on a language change lists the folder again (ShowLanguage tests shown_), and choosing
// a book slides the panel.
void WordBookPage::FormShow()
{
    shown_ = true;
    Panel8->SetSlidesOnChoice(true);
    RefreshBookList();
}

void WordBookPage::ApplyRowHeight()
{
    ListView1->ApplyRowHeight();
}

void WordBookPage::FitNumberColumn()
{
    ListView1->FitNumberColumn();
}

void WordBookPage::RepaintWordList()
{
    ListView1->viewport()->update();
}

void WordBookPage::SetLanguageName(const QString &languageName)
{
    languageName_ = languageName;
    ListView1->SetLanguageName(languageName);
}

void WordBookPage::SaveColumnWidths()
{
    ListView1->SaveColumnWidths();
}

std::optional<int> WordBookPage::SelectedWord() const
{
    return ListView1->SelectedWord();
}

void WordBookPage::ChooseWord(qsizetype row)
{
    ListView1->SelectWord(row);
}

void WordBookPage::SetWordDialogServices(CompositionEngine *engine, TIPAboard::Context phonetic)
{
    commands_->SetWordDialogServices(engine, std::move(phonetic));
}

void WordBookPage::SetSpeech(SpeechPlayer *speech, std::function<QString()> languageCode)
{
    ListView1->SetSpeech(speech, languageCode);
    commands_->SetSpeech(speech, std::move(languageCode));
}

void WordBookPage::RegWordExecute(const QString &memo, const QString &edit)
{
    commands_->RegWordExecute(memo, edit);
}

void WordBookPage::ModWordExecute()
{
    commands_->ModWordExecute();
}

void WordBookPage::FinishWrites()
{
    commands_->FinishWrites();
}

// Clamped so that any stored index names a folder: -1 gives 0 and 7 gives 2.
int WordBookPage::CurrentFolder() const
{
    return qBound(0, settings_.CurrentFolderIndex, 2);
}

QString WordBookPage::CurrentFolderPath() const
{
    // 0 maps to bookA and 1 to bookG; default covers 2, the only value left after the clamp.
    switch (CurrentFolder()) {
    case 0: return paths_.BookAFolder;
    case 1: return paths_.BookGFolder;
    default: return paths_.BookSFolder;
    }
}

// The index lives in the settings, not in the page, so CurrentFolder and CurrentFolderPath see it
// at once; the relist also closes any open book.
void WordBookPage::SelectFolder(int kind)
{
    store_.Change([kind](Settings &s) { s.CurrentFolderIndex = kind; });
    RefreshBookList();
}

void WordBookPage::CaptionFolderButtons()
{
    Panel8->CaptionFolderButtons(settings_.DicNameFlg);
}

void WordBookPage::RefreshBookList()
{
    // The open book is closed first, so a relisted folder never keeps a book open that belongs to
    // the previous listing.
    InitWBExecute();
    FillBookList();
}

void WordBookPage::FillBookList()
{
    // What a write cut off by a kill left beside a book goes, unless a write of ours runs now.
    if (!openBook_.Writing())
        RemoveWriteLeftovers(CurrentFolderPath());
    // The rows are replaced as a whole from the folder's files; the shares and the total are
    // worked out after this, since both depend on the new rows.
    Panel8->Books().SetRows(ReadBookFolder(CurrentFolderPath()));
    RefreshMasteredShares();
    ShowFolderTotal(Panel8->Books().Total());
}

void WordBookPage::SetMasteredShares(MasteredShares shares)
{
    masteredShares_ = std::move(shares);
    RefreshMasteredShares();
}

void WordBookPage::RefreshMasteredShares()
{
    openBook_.FinishWrites();  // the shares are read from the books' files
    BookListModel &books = Panel8->Books();
    // Nothing is asked when no provider is set or the folder has no books; the provider's answer
    // has to be parallel to Rows.
    if (masteredShares_ && !books.Rows().isEmpty())
        books.SetMasteredShares(masteredShares_(CurrentFolder(), books.Rows()));
}

void WordBookPage::ShowFolderTotal(qsizetype total)
{
    // Example: a folder holding 120 words in all gives the prefix, the path with the platform's
    // separators, then …[120].
    emit FolderAnnounced(QStringLiteral("●単語帳ﾌｫﾙﾀﾞ：") + QDir::toNativeSeparators(CurrentFolderPath()) +
                         QStringLiteral("…[") + QString::number(total) + u']');
}

void WordBookPage::UpdateBookCount(const QString &fileName)
{
    // The count is the open book's word count, so fileName has to be the open book's file for the
    // row to be right.
    Panel8->Books().SetCount(fileName, book_.Entries.size());
    ShowFolderTotal(Panel8->Books().Total());
}

bool WordBookPage::SelectBookByFileName(const QString &fileName)
{
    const QList<BookRow> &rows = Panel8->Books().Rows();
    // Stops at the first row with that file name; returns false when no row has it.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].fileName == fileName) {
            Panel8->ChooseBook(row);
            return true;
        }
    }
    return false;
}

void WordBookPage::TakeTrainingBook(const QString &fileName, const QString &title, const QString &group,
                                    const QString &typeName)
{
    // Opens only the header of a file in the current folder, without reading its words.
    openBook_.OpenHeader(CurrentFolderPath(), fileName, title, group, typeName);
}

void WordBookPage::ClearBookSelection()
{
    Panel8->ClearSelection();
}

bool WordBookPage::EditSearchHit(int folder, const QString &fileName, qsizetype number)
{
    // The folder is switched only when another one is shown, because SelectFolder closes the open
    // book and lists the folder again.
    if (!Panel8->FolderShown(folder)) {
        Panel8->ShowFolder(folder);
        SelectFolder(folder);
    }
    // Choosing a book no longer slides the panel, until the next start.
    Panel8->SetSlidesOnChoice(false);
    // The hit's own file: several books may share its title.
    if (!SelectBookByFileName(fileName) || book_.FileName != fileName)
        return false;  // the book is gone since the search
    // number is 1-based: in a book of 10 words, 1 to 10 pass and select rows 0 to 9, while 0 or 11
    // return false without a dialog.
    if (number < 1 || number > book_.Entries.size())
        return false;
    ChooseWord(number - 1);
    commands_->ModWordExecute();
    return true;
}

void WordBookPage::CloseBookPanelOnce()
{
    Panel8->SlideShutQuietly();
}

void WordBookPage::BookChosen()
{
    // With no row selected, the book actions are disabled only while no book has a title; a book
    // still open keeps them.
    const std::optional<int> row = Panel8->SelectedBook();
    const std::initializer_list<QAction *> bookActions{actions_.ChangeProp, actions_.DelWB, actions_.CloseWB,
                                                       actions_.RegWord};
    if (!row) {
        if (book_.Title.isEmpty()) {
            for (QAction *action : bookActions)
                action->setEnabled(false);
        }
        return;
    }
    // Choosing closes the open book first and then enables the book actions; the book is read now
    // when the panel doesn't slide on a choice or opensAtOnce_ says so, otherwise when the slide
    // ends (SlideEnded).
    InitWBExecute();
    for (QAction *action : bookActions)
        action->setEnabled(true);
    if (!Panel8->SlidesOnChoice() || (opensAtOnce_ && opensAtOnce_()))
        OpenWBExecute();
    else
        Panel8->Slide();
    emit InputFocusRequested();
}

void WordBookPage::SlideEnded()
{
    if (const std::optional<int> row = Panel8->SelectedBook()) {
        // After a slide the book is read only when it differs from the open one; the same book
        // only has its list repainted.
        if (Panel8->Books().Rows()[*row].fileName != book_.FileName)
            OpenWBExecute();
        else
            ListView1->viewport()->update();
    }
}

void WordBookPage::InitWBExecute()
{
    // Closing comes first, then the empty title, the book and word actions disabled, and
    // OpenBookChanged, which also disables export.
    openBook_.Close();
    emit BookTitleAnnounced(QString());
    for (QAction *action : {actions_.ChangeProp, actions_.CloseWB, actions_.DelWB, actions_.RegWord, actions_.ModWord,
                            actions_.DelWord, actions_.MoveWord})
        action->setEnabled(false);
    emit OpenBookChanged();
}

void WordBookPage::ReadBook(QString fileName, bool tellUnreadLines)
{
    const WordBookReadResult result = openBook_.Open(CurrentFolderPath(), fileName);
    // A missing file returns silently and shows nothing; every other status, a read error
    // included, goes on to ShowReadBook.
    if (result.status == WordBookStatus::Missing)
        return;
    ShowReadBook(result, tellUnreadLines);
}

void WordBookPage::RereadOpenBook()
{
    // Read again without the unread-line message, then the count is written to that file's row and
    // the folder total.
    const QString fileName = book_.FileName;
    ReadBook(fileName, false);
    UpdateBookCount(fileName);
}

void WordBookPage::ShowReadBook(const WordBookReadResult &result, bool tellUnreadLines)
{
    // The phonetic caption changes only when the type name parses; otherwise the list keeps its
    // previous caption.
    if (const std::optional<QuestionType> type = QuestionTypeFromName(book_.TypeName))
        ListView1->SetPhoneticCaption(PhoneticCaption(*type));
    ListView1->UpdateRowActions();
    // With LastVisibleFlg on and at least one word, the list opens scrolled to its last word.
    if (settings_.LastVisibleFlg && !book_.Entries.isEmpty())
        ListView1->scrollToBottom();
    ShowOpenBookTitle();
    emit OpenBookChanged();
    // Told once the list shows the book: while a message box waits, the list is painted.
    if (result.error)
        MessageSeam::Notify(this, FileErrorText(*result.error));
    // Unread lines are told only when the caller asks (a book the user opens) and there is at
    // least one.
    if (tellUnreadLines && result.unreadLines > 0)
        MessageSeam::Notify(this, QStringLiteral("単語帳「%1」には、単語として読めない行が %2 行あります。\n"
                                                 "これらの行は一覧に表示されませんが、ファイルにはそのまま残ります。")
                                      .arg(ShownHeaderLine(book_.Title))
                                      .arg(result.unreadLines));
}

void WordBookPage::ShowOpenBookTitle()
{
    // An open book gives the title in brackets after the caption; no open book gives an empty
    // text, which clears the status bar's title.
    emit BookTitleAnnounced(book_.IsOpen() ? QStringLiteral("●ﾀｲﾄﾙ：[") + ShownHeaderLine(book_.Title) + u']'
                                           : QString());
}

void WordBookPage::ShowChangedHeader()
{
    // The book stays open (its undo list with it); the book list reads the new header, once
    // it is in the file.
    openBook_.FinishWrites();
    FillBookList();
    ShowOpenBookTitle();
    emit OpenBookChanged();
}

void WordBookPage::OpenWBExecute()
{
    // Nothing happens without a selected row; RegWord then follows whether the read left a book
    // open.
    const std::optional<int> row = Panel8->SelectedBook();
    if (!row)
        return;
    ReadBook(Panel8->Books().Rows()[*row].fileName, true);
    actions_.RegWord->setEnabled(book_.IsOpen());
}

void WordBookPage::CloseBook()
{
    // The book is closed, the panel slides and its choice is cleared, so SlideEnded finds no row
    // to open.
    InitWBExecute();
    Panel8->Slide();
    Panel8->ClearChoice();
}

void WordBookPage::ShowSetsFolder()
{
    // The generated sets are listed in folder 1; the panel shows that folder before SelectFolder
    // stores it and relists.
    Panel8->ShowFolder(1);
    SelectFolder(1);
}

void WordBookPage::WordOrderClicked(bool foreignFirst)
{
    // The order is stored, the list swaps its columns and others are told; an open book is read
    // again for the new order, without the unread-line message, and the panel slides when a book
    // is selected.
    store_.Change([foreignFirst](Settings &s) { s.EiwaFlg = foreignFirst; });
    ListView1->SwitchWordOrder(foreignFirst);
    emit WordOrderSwitched(foreignFirst);
    if (book_.IsOpen())
        ReadBook(book_.FileName, false);
    if (Panel8->SlidesOnChoice() && Panel8->SelectedBook())
        Panel8->Slide();
}

std::optional<QuestionType> WordBookPage::OpenBookType() const
{
    // None while no book is open, so FillInBookOpen is then false.
    return book_.IsOpen() ? std::optional(book_.Type()) : std::nullopt;
}
