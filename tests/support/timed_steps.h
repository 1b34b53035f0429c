// Steps a test runs from a thread timer while the code under test sits in
// a modal loop of its own (a menu loop, a move or size loop, a modal
// display): on every tick the next step runs; a step that returns false
// runs again on the next tick. A step may start a nested loop, which runs
// with the timer still set: the steps after it then run inside that loop.
// After a number of ticks (by default 330 of 30 ms, about ten seconds) the
// steps give up and call the give-up action, which must end whatever loop
// runs, so a test never waits for ever.
#pragma once

#include "winapi.h"

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

// True when the step has acted; false makes it run again on the next tick.
using Step = std::function<bool()>;

struct StepTiming {
    UINT periodMs = 30;
    int tickLimit = 330;
    // Whether the give-up action runs again on every later tick (for
    // nested loops it ends one at a time) or only once, with the timer
    // stopped.
    bool giveUpEveryTick = false;
};

class TimedSteps {
  public:
    explicit TimedSteps(std::function<void()> giveUp, StepTiming timing = {})
        : giveUp_(std::move(giveUp)), timing_(timing) {}
    TimedSteps(const TimedSteps&) = delete;
    TimedSteps& operator=(const TimedSteps&) = delete;
    ~TimedSteps() { Stop(); }

    void Start(std::vector<Step> steps) {
        steps_ = std::move(steps);
        next_ = 0;
        ticks_ = 0;
        gaveUp_ = false;
        Current() = this;
        timer_ = SetTimer(nullptr, 0, timing_.periodMs, &TimedSteps::Tick);
    }
    // Adds a step after the others, while the steps run.
    void Then(Step step) { steps_.push_back(std::move(step)); }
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
        if (++s->ticks_ > s->timing_.tickLimit) {
            s->gaveUp_ = true;
            if (!s->timing_.giveUpEveryTick) s->Stop();
            if (s->giveUp_) s->giveUp_();
            return;
        }
        if (s->Finished()) return;
        // Counted as run before it runs, so that a nested loop it starts
        // goes on with the next step.
        size_t index = s->next_;
        s->next_ = index + 1;
        Step step = s->steps_[index];
        if (!step() && s->next_ == index + 1) s->next_ = index;
    }

    std::function<void()> giveUp_;
    StepTiming timing_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    int ticks_ = 0;
    bool gaveUp_ = false;
    UINT_PTR timer_ = 0;
};

}  // namespace testsupport
