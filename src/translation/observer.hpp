#pragma once
// What a translation reports while it runs. The window implements it; the
// default does nothing, so the core translates with no window at all.

#include <string_view>

namespace velkish {

// The steps of a whole translation, in the order they run, each reported
// with the text it leaves.
enum class Step {
    trimmed_input,  // the input without the spaces at its ends
    padded,         // one space, that text, one space: the working buffer
    spaced,         // Alex emulation's marks spaced, reported as the narrator question comes
    alex,           // after Alex emulation (English to Velkish, when it is on)
    driver,         // after the direction's pass driver
    trimmed,        // the buffer without the spaces at its ends
    articles,       // after the article passes: the translation
};

class Observer {
public:
    virtual ~Observer() = default;
    // A step has ended and left `text`.
    virtual void step(Step /*step*/, std::string_view /*text*/) {}
    // The hourglass pointer on (true) or back to the default pointer (false).
    virtual void hourglass(bool /*on*/) {}
    // A lamp checkpoint: the first `count` status lamps are lit, leftmost first.
    virtual void lamps_lit(int /*count*/) {}
};

// An observer that ignores everything.
inline Observer& null_observer() {
    static Observer none;
    return none;
}

}  // namespace velkish
