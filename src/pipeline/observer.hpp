#pragma once
// What a translation reports while it runs. The window implements it; the
// default does nothing, so the core translates with no window at all.

#include <string>
#include <string_view>

namespace velkish {

class Observer {
public:
    virtual ~Observer() = default;
    // The hourglass pointer on (true) or back to the default pointer (false).
    virtual void hourglass(bool /*on*/) {}
    // A lamp checkpoint: the first `count` status lamps are lit, leftmost first.
    virtual void lamps_lit(int /*count*/) {}
    // The narrator prompt: a modal question with a title; the typed answer,
    // or the empty text when it is cancelled.
    virtual std::string ask_name(std::string_view /*title*/, std::string_view /*prompt*/) {
        return {};
    }
};

// An observer that ignores everything and answers every question with "".
Observer& null_observer();

}  // namespace velkish
