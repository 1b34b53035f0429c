// Steps a test runs from a thread timer while the code under test sits in
// a modal loop of its own (a menu loop, a move or size loop): every 30 ms
// the next step runs; a step that returns false runs again on the next
// tick. A step may start a nested loop, which runs with the timer still
// set. After about ten seconds the steps give up and call the give-up
// action, which must end whatever loop runs, so a test never waits for ever.
#pragma once

#include "winapi.h"

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

// True when the step has acted; false makes it run again on the next tick.
using Step = std::function<bool()>;

class TimedSteps {
  public:
    explicit TimedSteps(std::function<void()> giveUp) : giveUp_(std::move(giveUp)) {}
    TimedSteps(const TimedSteps&) = delete;
    TimedSteps& operator=(const TimedSteps&) = delete;
    ~TimedSteps() { Stop(); }

    void Start(std::vector<Step> steps) {
        steps_ = std::move(steps);
        next_ = 0;
        ticks_ = 0;
        gaveUp_ = false;
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 30, &TimedSteps::Tick);
    }
    void Stop() {
        if (timer_) KillTimer(nullptr, timer_);
        timer_ = 0;
        if (Current() == this) Current() = nullptr;
    }
    bool Finished() const { return next_ >= steps_.size(); }
    bool GaveUp() const { return gaveUp_; }

  private:
    static TimedSteps*& Current() {
        static TimedSteps* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        TimedSteps* s = Current();
        if (!s) return;
        if (++s->ticks_ > 330) {
            s->gaveUp_ = true;
            s->Stop();
            if (s->giveUp_) s->giveUp_();
            return;
        }
        if (s->Finished()) return;
        size_t index = s->next_;
        if (s->steps_[index]()) s->next_ = index + 1;
    }

    std::function<void()> giveUp_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    int ticks_ = 0;
    bool gaveUp_ = false;
    UINT_PTR timer_ = 0;
};

}  // namespace testsupport
