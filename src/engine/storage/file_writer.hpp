// A thread that writes files, so that a frame hands over the text it wants on the disk and goes on.
// Each job replaces one file whole; a newer text for a file that is still waiting takes the place
// of the older one, so the disk only sees the latest.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class FileWriter {
public:
    FileWriter();
    // Writes everything still waiting, then stops.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void submit(std::filesystem::path path, std::string content);
    // Returns once every job submitted so far is written (or has failed).
    void waitIdle();
    int failures() const;

private:
    struct Job {
        std::filesystem::path path;
        std::string content;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    int failures_ = 0;
    std::thread thread_;
};

}  // namespace engine
