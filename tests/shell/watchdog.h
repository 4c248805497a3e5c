// Ends the test program when a step has taken too long: a hung program cannot report itself.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace shell {

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The step must end within the limit; `what` says which step it was.
    void arm(std::string what) {
        {
            const std::scoped_lock lock(mutex_);
            step_ = std::move(what);
            deadline_ = Clock::now() + limit_;
        }
        woken_.notify_one();
    }
    void disarm() {
        const std::scoped_lock lock(mutex_);
        deadline_.reset();
    }

private:
    using Clock = std::chrono::steady_clock;

    void watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!deadline_) {
                woken_.wait(lock);
            } else if (woken_.wait_until(lock, *deadline_) == std::cv_status::timeout &&
                       deadline_ && Clock::now() >= *deadline_) {
                std::fprintf(stderr, "Hung: %s has not ended within %lld s\n", step_.c_str(),
                             static_cast<long long>(limit_.count()));
                std::abort();
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::optional<Clock::time_point> deadline_;
    std::string step_;
    bool stopping_ = false;
    std::thread thread_; // last, so that it starts when the rest is ready
};

} // namespace shell
