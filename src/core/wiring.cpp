/*
 * Resets the model by assigning a default Wiring while keeping the observer, which hears nothing.
 */
#include "core/wiring.h"

namespace sertavo {

void Wiring::resetToDesign() {
    WiringObserver* o = observer_;
    *this = Wiring();
    observer_ = o;
}

} // namespace sertavo
