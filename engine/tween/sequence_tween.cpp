#include "engine/tween/sequence_tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/app/log.h"

namespace fw {

SequenceTween::~SequenceTween() {
    for (Item& item : items_) {
        if (!item.tween) continue;
        item.tween->parent_ = nullptr;
        item.tween->dead_ = true;
    }
}

bool SequenceTween::UsesTarget(const Object* target) const {
    if (Tween::UsesTarget(target)) return true;
    return std::any_of(items_.begin(), items_.end(),
                       [target](const Item& item) { return item.tween && item.tween->UsesTarget(target); });
}

const char* SequenceTween::WhyLocked() const {
    if (dead()) return "the sequence is dead";
    if (started()) return "the sequence is already playing";
    if (nested()) return "the sequence is inside another sequence";
    return nullptr;
}

bool SequenceTween::Refuse(const char* why) const {
    Log::Error(std::string("tween sequence: refused, ") + why);
    assert(!"tween sequence refused a change (see the log)");
    return false;
}

bool SequenceTween::Insert(double time, std::shared_ptr<Tween> child) {
    if (const char* why = WhyLocked()) return Refuse(why);
    if (!child || child->dead()) return Refuse("the tween is empty or dead");
    if (child.get() == this) return Refuse("a sequence cannot hold itself");
    if (child->nested()) return Refuse("the tween is already in a sequence");
    if (child->started()) return Refuse("the tween is already playing");
    if (std::isinf(child->FullDuration())) return Refuse("an endless tween would never let the sequence end");
    time = std::max(0.0, time);
    child->parent_ = this;
    duration_ = std::max(duration_, time + child->FullDuration());
    lastStart_ = time;
    Place({time, std::move(child), nullptr});
    return true;
}

bool SequenceTween::Append(std::shared_ptr<Tween> child) { return Insert(duration_, std::move(child)); }

bool SequenceTween::Join(std::shared_ptr<Tween> child) { return Insert(lastStart_, std::move(child)); }

bool SequenceTween::InsertCallback(double time, std::function<void()> callback) {
    if (const char* why = WhyLocked()) return Refuse(why);
    time = std::max(0.0, time);
    duration_ = std::max(duration_, time);
    Place({time, nullptr, std::move(callback)});
    return true;
}

bool SequenceTween::AppendInterval(double seconds) {
    if (const char* why = WhyLocked()) return Refuse(why);
    lastStart_ = duration_;
    duration_ += std::max(0.0, seconds);
    return true;
}

bool SequenceTween::PrependInterval(double seconds) {
    if (const char* why = WhyLocked()) return Refuse(why);
    seconds = std::max(0.0, seconds);
    for (Item& item : items_) item.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
    return true;
}

void SequenceTween::Place(Item item) {
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
}

void SequenceTween::Render(int loop, double from, double to) {
    // Positions within the pass become times on the timeline; a yoyo pass runs the timeline backwards.
    if (Backwards(loop)) {
        from = from == kBeforeStart ? duration_ : duration_ - from;
        to = duration_ - to;
    }
    if (from == kBeforeStart || to >= from) {
        PlayForward(from, to);
    } else {
        PlayBackward(from, to);
    }
}

void SequenceTween::PlayForward(double from, double to) {
    // Items are fixed once playing; the index stays valid whatever the callbacks do.
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.start > to + kTimeEpsilon) break;
        if (item.tween) {
            Tween& child = *item.tween;
            const double length = child.FullDuration();
            if (from < item.start + length) child.GotoTime(std::clamp(to - item.start, 0.0, length));
        } else if (item.start > from + kTimeEpsilon && item.callback) {
            Fire(item.callback);
        }
        if (dead()) return;
    }
}

void SequenceTween::PlayBackward(double from, double to) {
    // The mirror of PlayForward: a callback runs when the timeline passes it going back, its time
    // included at the low end and excluded at the high end, so a yoyo turn never runs one twice.
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (item.start >= from - kTimeEpsilon) continue;
        if (item.tween) {
            Tween& child = *item.tween;
            const double length = child.FullDuration();
            if (to < item.start + length) child.GotoTime(std::clamp(to - item.start, 0.0, length));
        } else if (item.start >= to - kTimeEpsilon && item.callback) {
            Fire(item.callback);
        }
        if (dead()) return;
    }
}

void SequenceTween::RewindToStart() {
    Tween::RewindToStart();
    RewindChildren();
}

void SequenceTween::RestartPass() { RewindChildren(); }

void SequenceTween::RewindChildren() {
    // Last first: a later child's start value is where an earlier one left off, so the earliest child
    // writes last and the values end up as they were at the start.
    for (size_t i = items_.size(); i-- > 0;) {
        Tween* child = items_[i].tween.get();
        if (child && child->started() && !child->dead()) child->RewindToStart();
    }
}

}  // namespace fw
