#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Gives the calling thread less of a busy machine than the window's thread: for threads
// that do the window's heavy work behind it.
void yieldToTheWindow();

// One thread that does the program's disk writes in the order they were handed over, so
// typing never waits for the disk. The window thread only queues: it holds the lock for
// a queue push, never for a write. Whoever needs the disk as the queue leaves it (Undo,
// the Edit menu's state, a change of undo mode, shutdown) drains it first.
class BackgroundWriter {
public:
    BackgroundWriter();
    ~BackgroundWriter(); // runs what is queued, then ends the thread
    BackgroundWriter(const BackgroundWriter &) = delete;
    BackgroundWriter &operator=(const BackgroundWriter &) = delete;

    // Runs the job after everything handed over before it.
    void post(std::function<void()> job);
    // As post, but a job of the same key that has not started yet is replaced: only the
    // newest of a run of rewrites of one file is done.
    void postLatest(const QString &key, std::function<void()> job);
    // As postLatest, but the job waits until its key has had no new job for a pause (or
    // has waited its longest), then runs behind whatever is queued by then: while the
    // user types, a file that nothing reads meanwhile is written once, after the burst.
    // A postLatest of the same key replaces it; drain and the end run it at once.
    void postWhenQuiet(const QString &key, std::function<void()> job);
    static constexpr std::chrono::milliseconds quietPause{400};
    static constexpr std::chrono::milliseconds longestWait{3000};
    // Returns once every job handed over so far has run, waiting ones included.
    void drain();
    // Jobs handed over and not yet finished.
    int pending() const;

private:
    struct Job {
        QString key; // empty: never replaced
        std::function<void()> run;
    };
    struct Waiting {
        Job job;
        std::chrono::steady_clock::time_point first; // when the key started waiting
        std::chrono::steady_clock::time_point due;
    };
    void loop();
    void queueWaiting(bool all); // moves the due (or all) waiting jobs to the queue

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    std::deque<Waiting> m_waiting;
    bool m_running = false; // a job is being run
    bool m_stopping = false;
    std::thread m_thread;
};
