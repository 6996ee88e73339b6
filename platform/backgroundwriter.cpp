#include "platform/backgroundwriter.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// The job of that key in a queue of jobs (or of waiting jobs), or the queue's end.
template <typename Queue, typename KeyOf>
auto findKey(Queue &queue, const QString &key, KeyOf keyOf)
{
    return std::find_if(queue.begin(), queue.end(), [&](const auto &entry) { return keyOf(entry) == key; });
}

} // namespace

BackgroundWriter::BackgroundWriter()
    : m_thread([this] { loop(); })
{}

BackgroundWriter::~BackgroundWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void BackgroundWriter::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(Job{QString(), std::move(job)});
    }
    m_wake.notify_one();
}

void BackgroundWriter::postLatest(const QString &key, std::function<void()> job)
{
    std::function<void()> superseded;
    {
        std::lock_guard lock(m_mutex);
        const auto waiting = findKey(m_waiting, key, [](const Waiting &w) { return w.job.key; });
        if (waiting != m_waiting.end()) {
            superseded = std::move(waiting->job.run);
            m_waiting.erase(waiting);
        }
        const auto queued = findKey(m_queue, key, [](const Job &j) { return j.key; });
        if (queued != m_queue.end()) {
            // The older text is dropped here, outside the writer's way.
            std::swap(queued->run, job);
        } else {
            m_queue.push_back(Job{key, std::move(job)});
        }
    }
    m_wake.notify_one();
    // The replaced job, and the text it holds, is released after the lock.
}

void BackgroundWriter::postWhenQuiet(const QString &key, std::function<void()> job)
{
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(m_mutex);
        const auto waiting = findKey(m_waiting, key, [](const Waiting &w) { return w.job.key; });
        if (waiting != m_waiting.end()) {
            std::swap(waiting->job.run, job);
            waiting->due = std::min(now + quietPause, waiting->first + longestWait);
        } else {
            m_waiting.push_back(Waiting{Job{key, std::move(job)}, now, now + quietPause});
        }
    }
    m_wake.notify_one();
}

void BackgroundWriter::queueWaiting(bool all)
{
    const auto now = std::chrono::steady_clock::now();
    for (auto w = m_waiting.begin(); w != m_waiting.end();) {
        if (all || w->due <= now) {
            // A job of the key still queued gives way to the newer one.
            const auto queued = findKey(m_queue, w->job.key, [](const Job &j) { return j.key; });
            if (queued != m_queue.end())
                m_queue.erase(queued);
            m_queue.push_back(std::move(w->job));
            w = m_waiting.erase(w);
        } else {
            ++w;
        }
    }
}

void BackgroundWriter::drain()
{
    std::unique_lock lock(m_mutex);
    if (!m_waiting.empty()) {
        queueWaiting(true);
        m_wake.notify_one();
    }
    m_idle.wait(lock, [this] { return m_queue.empty() && m_waiting.empty() && !m_running; });
}

int BackgroundWriter::pending() const
{
    std::lock_guard lock(m_mutex);
    return int(m_queue.size() + m_waiting.size()) + (m_running ? 1 : 0);
}

void yieldToTheWindow()
{
#if defined(__linux__)
    // A nice value of its own for this thread: on a busy machine the window's thread
    // comes first, and the disk work catches up between keystrokes.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
}

void BackgroundWriter::loop()
{
    yieldToTheWindow();
    std::unique_lock lock(m_mutex);
    for (;;) {
        queueWaiting(m_stopping);
        if (m_queue.empty()) {
            if (m_stopping) // nothing left to write
                return;
            if (m_waiting.empty()) {
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty() || !m_waiting.empty(); });
            } else {
                const auto earliest = std::min_element(m_waiting.begin(), m_waiting.end(),
                                                       [](const Waiting &a, const Waiting &b) { return a.due < b.due; });
                m_wake.wait_until(lock, earliest->due);
            }
            continue;
        }
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = true;
        lock.unlock();
        job.run();
        job.run = nullptr; // its text goes before the lock is taken again
        lock.lock();
        m_running = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}
