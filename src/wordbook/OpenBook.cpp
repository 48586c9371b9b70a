#include "wordbook/OpenBook.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

OpenBook::OpenBook(QObject *parent)
    : QObject(parent), writer_(std::make_unique<BookWriter>([this] {
          QMetaObject::invokeMethod(this, &OpenBook::TakeWriteOutcomes, Qt::QueuedConnection);
      }))
{
}

OpenBook::~OpenBook()
{
    writer_->WaitUntilIdle();
    writer_.reset();
}

void OpenBook::FinishWrites()
{
    writer_->WaitUntilIdle();
    TakeWriteOutcomes();
}

WordBookReadResult OpenBook::Open(const QString &folder, const QString &fileName)
{
    // The file is read as the last change left it.
    FinishWrites();
    const QString path = folder + u'/' + fileName;
    // The open book, or the one put aside, while its file is as it left it: its words and
    // lists stay as they are (the word order toggle, the training and another folder open it
    // again).
    if (book_.IsOpen() && book_.Path() == path && FileHoldsBook() && FileAsLeft(book_))
        return lastRead_;
    if (parked_ && parked_->book.Path() == path && FileAsLeft(parked_->book)) {
        ParkedBook parked = std::move(*parked_);
        parked_.reset();
        ReplaceBook(std::move(parked.book));
        lastRead_ = parked.read;
        undo_ = std::move(parked.undo);
        redo_ = std::move(parked.redo);
        emit UndoStateChanged();
        return lastRead_;
    }
    WordBook read;
    WordBookReadResult result;
    const QFileInfo file(path);
    RunLong(file.isFile() && file.size() >= kLongReadBytes, LongWork::Reading,
            [&] { result = ReadWordBook(folder, fileName, read); });
    if (result.status == WordBookStatus::Missing)
        return result;
    // The book put aside for this file was made on what another program has changed since.
    const bool historyLost = parked_ && parked_->book.Path() == path;
    if (historyLost)
        parked_.reset();
    ReplaceBook(std::move(read));
    lastRead_ = result;
    if (historyLost)
        emit HistoryDropped();
    return result;
}

WordBookReadResult OpenBook::Reread()
{
    const QString folder = book_.Folder;
    const QString fileName = book_.FileName;
    return Open(folder, fileName);
}

void OpenBook::Close()
{
    ReplaceBook({});
}

void OpenBook::OpenHeader(const QString &folder, const QString &fileName, const QString &title, const QString &group,
                          const QString &typeName)
{
    FinishWrites();
    // The training took the book that is open, unchanged: it stays whole.
    if (book_.IsOpen() && book_.Path() == folder + u'/' + fileName && FileHoldsBook() && FileAsLeft(book_))
        return;
    WordBook header;
    header.Folder = folder;
    header.FileName = fileName;
    header.Title = title;
    header.Group = group;
    header.TypeName = typeName;
    ReplaceBook(std::move(header));
    headerOnly_ = true;
}

bool OpenBook::FileHoldsBook() const
{
    return unwritten_.empty() && !pending_ && !headerOnly_ && !otherSaveWaiting_;
}

bool OpenBook::FileAsLeft(const WordBook &book)
{
    const QFileInfo info(book.Path());
    return book.FileSize >= 0 && info.isFile() && info.size() == book.FileSize &&
           info.lastModified() == book.FileModified;
}

void OpenBook::ReplaceBook(WordBook book)
{
    FinishWrites();
    // A book whose file holds all its changes is put aside with its lists, for when it is
    // opened again.
    if (book_.IsOpen() && FileHoldsBook() && (!undo_.empty() || !redo_.empty()) && book_.FileSize <= kParkedBookBytes)
        parked_ = ParkedBook{std::move(book_), lastRead_, std::move(undo_), std::move(redo_)};
    ++generation_;
    ++bookSerial_;
    emit BookAboutToBeReplaced();
    book_ = std::move(book);
    lastRead_ = {};
    headerOnly_ = false;
    pending_.reset();
    const bool wasWriting = !unwritten_.empty();
    unwritten_.clear();
    otherSaveWaiting_ = false;
    undo_.clear();
    redo_.clear();
    emit UndoStateChanged();
    if (wasWriting)
        emit WritingChanged(false);
    emit BookReplaced();
}

void OpenBook::ForgetHistory()
{
    undo_.clear();
    redo_.clear();
    parked_.reset();
    emit UndoStateChanged();
}

OpenBook::ChangeResult OpenBook::Insert(qsizetype row, const WordEntry &word)
{
    if (row < 0 || row > book_.Entries.size())
        return {};
    Command command;
    command.kind = row == book_.Entries.size() ? ChangeKind::Register : ChangeKind::Insert;
    command.row = row;
    command.held = WordEntries::HeldWord(word);
    return Run(std::move(command), Direction::New);
}

OpenBook::ChangeResult OpenBook::Replace(qsizetype row, const WordEntry &word)
{
    if (row < 0 || row >= book_.Entries.size())
        return {};
    Command command;
    command.kind = ChangeKind::Edit;
    command.row = row;
    command.held = WordEntries::HeldWord(word);
    return Run(std::move(command), Direction::New);
}

OpenBook::ChangeResult OpenBook::Remove(qsizetype row)
{
    if (row < 0 || row >= book_.Entries.size())
        return {};
    Command command;
    command.kind = ChangeKind::Delete;
    command.row = row;
    return Run(std::move(command), Direction::New);
}

OpenBook::ChangeResult OpenBook::Move(qsizetype from, qsizetype to)
{
    const qsizetype n = book_.Entries.size();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return {};
    Command command;
    command.kind = ChangeKind::Move;
    command.row = from;
    command.to = to;
    return Run(std::move(command), Direction::New);
}

OpenBook::ChangeResult OpenBook::Sort(WordField field, int direction)
{
    if (!book_.IsOpen())
        return {};
    Command command;
    command.kind = ChangeKind::Sort;
    // Sorted on a copy of the words: a write that fails meanwhile takes changes back from
    // the book itself. Then the order is found again on what the book holds now.
    const WordEntries words = book_.Entries;
    const std::uint64_t changes = changeCount_;
    const std::uint64_t serial = bookSerial_;
    RunLong(words.size() >= kLongSortWords, LongWork::Sorting, [&] {
        command.order = SortOrder(words, field, direction);
        command.inverse = InverseOrder(command.order);
        command.sorted = words.Reordered(command.order);
    });
    if (bookSerial_ != serial)
        return {};  // another book is open now
    if (changeCount_ != changes) {
        command.order = SortOrder(book_.Entries, field, direction);
        command.inverse = InverseOrder(command.order);
        command.sorted.reset();
    }
    return Run(std::move(command), Direction::New);
}

OpenBook::ChangeResult OpenBook::SetProperties(const QString &title, const QString &group, const QString &typeName)
{
    if (!book_.IsOpen())
        return {};
    Command command;
    command.kind = ChangeKind::Properties;
    command.header = {title, group, typeName};
    return Run(std::move(command), Direction::New);
}

OpenBook::ChangeResult OpenBook::Undo()
{
    SettleBeforeLongSort(undo_);
    if (undo_.empty() || pending_)
        return {};
    Command command = std::move(undo_.back());
    undo_.pop_back();
    return Run(std::move(command), Direction::Undo);
}

OpenBook::ChangeResult OpenBook::Redo()
{
    SettleBeforeLongSort(redo_);
    if (redo_.empty() || pending_)
        return {};
    Command command = std::move(redo_.back());
    redo_.pop_back();
    return Run(std::move(command), Direction::Redo);
}

void OpenBook::SettleBeforeLongSort(const std::vector<Command> &list)
{
    // A large sort is put back in order while the window's events go on, its command out of
    // its list: a failed write taken back then would find the lists without it. So the
    // writes end first.
    if (!list.empty() && list.back().kind == ChangeKind::Sort && book_.Entries.size() >= kLongSortWords)
        FinishWrites();
}

std::optional<OpenBook::ChangeKind> OpenBook::UndoKind() const
{
    if (undo_.empty())
        return std::nullopt;
    return undo_.back().kind;
}

std::optional<OpenBook::ChangeKind> OpenBook::RedoKind() const
{
    if (redo_.empty())
        return std::nullopt;
    return redo_.back().kind;
}

OpenBook::ChangeResult OpenBook::Run(Command command, Direction direction)
{
    if (!book_.IsOpen() || pending_ || headerOnly_) {
        // Nothing is lost: an undo or redo goes back to its list.
        if (direction == Direction::Undo)
            undo_.push_back(std::move(command));
        else if (direction == Direction::Redo)
            redo_.push_back(std::move(command));
        return {};
    }
    const bool forward = direction != Direction::Undo;
    // A large sort undone or redone is put in order beside the window's thread too.
    if (command.kind == ChangeKind::Sort && !command.sorted && book_.Entries.size() >= kLongSortWords) {
        const WordEntries words = book_.Entries;
        const std::uint64_t changes = changeCount_;
        RunLong(true, LongWork::Sorting,
                [&] { command.sorted = words.Reordered(forward ? command.order : command.inverse); });
        if (changeCount_ != changes)
            command.sorted.reset();
    }
    const std::optional<qsizetype> row = Apply(command, forward);
    pending_ = Pending{std::move(command), direction, row};
    // Another program's change to the file is not written over without the caller's word.
    // While our own writes run, the file's stamp is theirs to give.
    if (!Writing() && ChangedSinceRead(book_)) {
        ChangeResult result;
        result.outcome = Outcome::ChangedOnDisk;
        result.row = row;
        return result;
    }
    return WritePending();
}

OpenBook::ChangeResult OpenBook::Overwrite()
{
    if (!pending_)
        return {};
    return WritePending(true);
}

void OpenBook::OverwriteOtherSave()
{
    if (!otherSaveWaiting_)
        return;
    otherSaveWaiting_ = false;
    // A new generation: the writer refuses the copies of the one whose write found the other
    // save; this copy holds every change they held.
    ++generation_;
    writer_->Enqueue({book_, sequence_, generation_, true});
}

OpenBook::ChangeResult OpenBook::WritePending(bool overwriteChanges)
{
    Pending pending = std::move(*pending_);
    pending_.reset();
    Unwritten unwritten{++sequence_, pending.direction, {}};
    if (pending.direction == Direction::Undo) {
        redo_.push_back(std::move(pending.command));
    } else {
        if (pending.direction == Direction::New)
            unwritten.droppedRedo = std::exchange(redo_, {});
        undo_.push_back(std::move(pending.command));
    }
    const bool wasWriting = Writing();
    unwritten_.push_back(std::move(unwritten));
    // The writer takes its own copy: the words' lines share the file's text, so the copy costs
    // a few bytes per word.
    book_.TypeName = CurrentTypeName(book_.TypeName);
    writer_->Enqueue({book_, sequence_, generation_, overwriteChanges});
    emit UndoStateChanged();
    if (!wasWriting)
        emit WritingChanged(true);
    ChangeResult result;
    result.outcome = Outcome::Saving;
    result.row = pending.row;
    return result;
}

void OpenBook::TakeWriteOutcomes()
{
    for (BookWriter::Outcome &outcome : writer_->TakeOutcomes()) {
        // A copy of an earlier generation belongs to changes already taken back or to
        // another book.
        if (outcome.generation != generation_)
            continue;
        if (!outcome.written && outcome.error.reason == FileError::Reason::ChangedElsewhere) {
            // Kept in the book, unwritten, until the user decides.
            if (!otherSaveWaiting_) {
                otherSaveWaiting_ = true;
                emit ChangedWhileWriting();
            }
            continue;
        }
        if (!outcome.written) {
            TakeBackUnwritten();
            emit WriteFailed(outcome.error);
            continue;
        }
        book_.FileSize = outcome.fileSize;
        book_.FileModified = outcome.fileModified;
        const auto confirmed = std::find_if(unwritten_.begin(), unwritten_.end(), [&](const Unwritten &change) {
            return change.sequence > outcome.sequence;
        });
        unwritten_.erase(unwritten_.begin(), confirmed);
        if (unwritten_.empty())
            emit WritingChanged(false);
    }
}

void OpenBook::TakeBackUnwritten()
{
    // The lists are stacks and the changes are taken back newest first, so each command is at
    // the top of the list its change filed it in.
    while (!unwritten_.empty()) {
        Unwritten change = std::move(unwritten_.back());
        unwritten_.pop_back();
        if (change.direction == Direction::Undo) {
            Command command = std::move(redo_.back());
            redo_.pop_back();
            Apply(command, true);
            undo_.push_back(std::move(command));
        } else {
            Command command = std::move(undo_.back());
            undo_.pop_back();
            Apply(command, false);
            if (change.direction == Direction::Redo)
                redo_.push_back(std::move(command));
            else
                redo_ = std::move(change.droppedRedo);
        }
    }
    ++generation_;
    emit UndoStateChanged();
    emit WritingChanged(false);
}

void OpenBook::RunLong(bool isLong, LongWork kind, const std::function<void()> &work)
{
    if (isLong && longWork_)
        longWork_(kind, work);
    else
        work();
}

std::optional<qsizetype> OpenBook::Apply(Command &command, bool forward)
{
    ++changeCount_;
    WordEntries &entries = book_.Entries;
    const qsizetype row = command.row;
    switch (command.kind) {
    case ChangeKind::Register:
    case ChangeKind::Insert:
    case ChangeKind::Delete: {
        // An insert and a delete are the same step in opposite directions.
        const bool putBack = forward == (command.kind != ChangeKind::Delete);
        if (putBack) {
            emit RowsAboutToBeInserted(row, row);
            entries.PutBack(row, command.held);
            emit RowsInserted();
            return row;
        }
        emit RowsAboutToBeRemoved(row, row);
        command.held = entries.TakeAt(row);
        emit RowsRemoved();
        return std::nullopt;
    }
    case ChangeKind::Edit: {
        WordEntries::Held other = entries.HeldAt(row);
        entries.SetHeld(row, command.held);
        command.held = std::move(other);
        emit RowChanged(row);
        return row;
    }
    case ChangeKind::Move: {
        const qsizetype from = forward ? row : command.to;
        const qsizetype to = forward ? command.to : row;
        emit RowAboutToMove(from, to);
        WordEntries::Held word = entries.TakeAt(from);
        // Taken back, the word's kept lines stand where they stood before it moved.
        const qsizetype keptBefore = word.keptBefore;
        word.keptBefore = forward ? -1 : command.held.keptBefore;
        if (forward)
            command.held.keptBefore = keptBefore;
        entries.PutBack(to, std::move(word));
        emit RowMoved();
        return to;
    }
    case ChangeKind::Sort: {
        emit OrderAboutToChange();
        if (command.sorted) {
            entries = std::move(*command.sorted);
            command.sorted.reset();
        } else {
            entries.Reorder(forward ? command.order : command.inverse);
        }
        // Where each row's word stands now.
        emit OrderChanged(forward ? command.inverse : command.order);
        return std::nullopt;
    }
    case ChangeKind::Properties: {
        std::swap(book_.Title, command.header[0]);
        std::swap(book_.Group, command.header[1]);
        std::swap(book_.TypeName, command.header[2]);
        emit HeaderChanged();
        return std::nullopt;
    }
    }
    return std::nullopt;
}
