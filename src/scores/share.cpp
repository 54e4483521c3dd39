#include "scores/share.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace scores {

// Shared with the threads, which may outlive the guard while the share does not answer.
struct ShareGuard::State {
    std::mutex mutex;
    std::condition_variable ended;
    int stuck = 0; // calls that went past their limit and have not ended yet
};

ShareGuard::ShareGuard() : state_(std::make_shared<State>()) {}

bool ShareGuard::away() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->stuck > 0;
}

bool ShareGuard::RunInTime(std::function<void()> work, std::chrono::milliseconds limit)
{
    struct Call {
        bool finished = false;
        bool givenUp = false;
    };
    auto call = std::make_shared<Call>();
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->stuck > 0)
            return false;
    }
    std::thread([state = state_, call, work = std::move(work)] {
        work();
        const std::lock_guard lock(state->mutex);
        call->finished = true;
        if (call->givenUp)
            --state->stuck; // the share answers again
        state->ended.notify_all();
    }).detach();
    std::unique_lock lock(state_->mutex);
    if (state_->ended.wait_for(lock, limit, [&call] { return call->finished; }))
        return true;
    call->givenUp = true;
    ++state_->stuck;
    return false;
}

} // namespace scores
