#pragma once

#include "lib/FileError.h"
#include "wordbook/WordBook.h"

#include <QDateTime>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// Writes copies of the open book to its file on a thread of its own, one after the other in
/// the order they were given, so that the window goes on answering while a large book is
/// written. Each write replaces the file atomically. A copy waiting behind a running write is
/// replaced by a newer one (the newer holds every change of the older), so a burst of changes
/// costs at most two writes. After a failed write, the copies of the same generation that wait
/// are dropped and later ones of that generation refused: they hold the change that failed,
/// which the owner takes back before it starts a new generation. Just before the file is
/// replaced it must still have the stamp that the book was read with or that this writer's
/// last write of the same generation left: another program's save is never replaced unasked.
class BookWriter
{
public:
    struct Job {
        WordBook book;               ///< the book as it is to be written (its own copy)
        std::uint64_t sequence = 0;  ///< the last change this copy holds
        std::uint64_t generation = 0;
        /// Write even when another program changed the file since its stamp was taken (the
        /// user chose to overwrite); otherwise such a file is left alone and the outcome says
        /// ChangedElsewhere.
        bool overwriteChanges = false;
    };
    struct Outcome {
        std::uint64_t sequence = 0;
        std::uint64_t generation = 0;
        bool written = false;
        FileError error;  ///< why not, when not written
        /// The file's stamp after the write.
        qint64 fileSize = -1;
        QDateTime fileModified;
    };

    /// outcomeReady is called on the writer's thread whenever an outcome can be taken.
    explicit BookWriter(std::function<void()> outcomeReady);
    /// Finishes the writes given, then stops the thread.
    ~BookWriter();
    BookWriter(const BookWriter &) = delete;
    BookWriter &operator=(const BookWriter &) = delete;

    void Enqueue(Job job);
    /// Blocks until every write given has ended.
    void WaitUntilIdle();
    /// The outcomes not yet taken, in the order of their writes.
    std::vector<Outcome> TakeOutcomes();

private:
    void Run();

    std::function<void()> outcomeReady_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    bool running_ = false;
    bool stopping_ = false;
    std::optional<std::uint64_t> failedGeneration_;
    /// The stamp the last successful write left, and its generation.
    struct Stamp {
        std::uint64_t generation = 0;
        qint64 size = -1;
        QDateTime modified;
    };
    std::optional<Stamp> lastWritten_;
    std::vector<Outcome> outcomes_;
    std::thread thread_;
};
