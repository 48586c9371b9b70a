#include "wordbook/BookWriter.h"

#include "wordbook/WordBookFile.h"

BookWriter::BookWriter(std::function<void()> outcomeReady)
    : outcomeReady_(std::move(outcomeReady)), thread_([this] { Run(); })
{
}

BookWriter::~BookWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BookWriter::Enqueue(Job job)
{
    {
        std::lock_guard lock(mutex_);
        if (failedGeneration_ == job.generation)
            return;
        // The newer copy holds the waiting one's changes, and so its leave to overwrite.
        if (waiting_ && waiting_->generation == job.generation)
            job.overwriteChanges = job.overwriteChanges || waiting_->overwriteChanges;
        waiting_ = std::move(job);
    }
    wake_.notify_all();
}

void BookWriter::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !running_ && !waiting_; });
}

std::vector<BookWriter::Outcome> BookWriter::TakeOutcomes()
{
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void BookWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (!waiting_)
            return;  // stopping, and nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        running_ = true;
        lock.unlock();

        Outcome outcome;
        outcome.sequence = job.sequence;
        outcome.generation = job.generation;
        // The copy's stamp is the book's when the copy was made; a write of the same
        // generation since then changed the file's stamp itself.
        if (lastWritten_ && lastWritten_->generation == job.generation) {
            job.book.FileSize = lastWritten_->size;
            job.book.FileModified = lastWritten_->modified;
        }
        outcome.written = WriteWordBook(job.book, &outcome.error, job.overwriteChanges);
        if (outcome.written)
            lastWritten_ = Stamp{job.generation, job.book.FileSize, job.book.FileModified};
        outcome.fileSize = job.book.FileSize;
        outcome.fileModified = job.book.FileModified;
        // The copy is large: it goes before the owner hears of the outcome.
        job = {};

        lock.lock();
        if (!outcome.written) {
            failedGeneration_ = outcome.generation;
            if (waiting_ && waiting_->generation == outcome.generation)
                waiting_.reset();
        }
        outcomes_.push_back(std::move(outcome));
        lock.unlock();
        // Told while still running, so that an owner that waits for the idle writer is never
        // called after it stopped waiting.
        outcomeReady_();
        lock.lock();
        running_ = false;
        if (!waiting_)
            idle_.notify_all();
    }
}
