/*
 * Runs one worker thread that takes jobs from a queue and writes them with replaceFile(). The
 * queue, the flags and the failure count are shared under one mutex; wake_ tells the worker of new
 * work or a stop, idle_ tells waiters that the queue has drained.
 */
#include "engine/storage/file_writer.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"

#include <algorithm>

namespace engine {

FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void FileWriter::submit(std::filesystem::path path, std::string content) {
    {
        std::lock_guard lock(mutex_);
        // A replaced text keeps its place in the queue: with A and B waiting, a new A is still
        // written before B. A job already being written has left the queue, so newer text for it
        // is queued and written afterwards.
        auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.path == path; });
        if (it != jobs_.end())
            it->content = std::move(content);
        else
            jobs_.push_back(Job{std::move(path), std::move(content)});
    }
    wake_.notify_one();
}

void FileWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    // The queue alone is not enough, as a job leaves it before it is written.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

int FileWriter::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            // Stopping counts only once the queue is empty, so waiting jobs are still written.
            if (stopping_) return;
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Disk work runs unlocked, so submit() never waits for it.
        lock.unlock();
        std::string error;
        const bool ok = replaceFile(job.path, job.content, &error);
        if (!ok) Log::errorf("could not save {}: {}; the old file is kept", job.path.string(), error);
        lock.lock();
        busy_ = false;
        if (!ok) ++failures_;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
