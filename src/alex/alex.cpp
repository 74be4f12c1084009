#include "alex/alex.hpp"

#include "pipeline/punct.hpp"

namespace velkish {

void alex_emu(std::string& buffer, Observer& observer) {
    observer.hourglass(true);
    apply_pass(buffer, pass_punct);
    observer.hourglass(false);
}

}  // namespace velkish
