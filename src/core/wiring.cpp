#include "core/wiring.h"

namespace sertavo {

bool Wiring::lineReaches(int cable) const {
    for (int c = 0; c <= cable; ++c)
        if (!cables_[c]) return false;
    return true;
}

void Wiring::resetToDesign() {
    WiringObserver* o = observer_;
    *this = Wiring();
    observer_ = o;
}

} // namespace sertavo
