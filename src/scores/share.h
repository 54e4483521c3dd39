#pragma once
// The shared folder may lie on a network share (NFS, SMB, a FUSE mount) whose server can stop
// answering, and then every call on it hangs until it answers again. The game reaches that folder
// only through a ShareGuard: each call runs on a thread of its own and is waited for a bounded time.
// A call that does not end in time leaves the share away: further calls give nothing at once for as
// long as that call is stuck (its thread ends whenever the server answers, and the share is back),
// so the window never waits on the share more than once, and records are kept per user meanwhile.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace scores {

// How long one call on the shared folder is waited for.
constexpr std::chrono::milliseconds kShareCallLimit{500};

class ShareGuard {
public:
    ShareGuard();

    // The work's result, or nothing when the share is away or the work did not end within the limit.
    template <class R>
    std::optional<R> Run(std::function<R()> work, std::chrono::milliseconds limit = kShareCallLimit)
    {
        auto slot = std::make_shared<std::optional<R>>();
        if (!RunInTime([slot, work = std::move(work)] { *slot = work(); }, limit))
            return std::nullopt;
        return *slot; // written before the work said it was done
    }

    // Whether a call on the share is stuck now.
    bool away() const;

private:
    bool RunInTime(std::function<void()> work, std::chrono::milliseconds limit);

    struct State;
    std::shared_ptr<State> state_;
};

} // namespace scores
