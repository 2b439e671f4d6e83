#pragma once
// The board window's parts drawing the wiring model: every real change of the model
// redraws the parts that show that item, and no others.

#include "board/board_parts.h"
#include "core/wiring.h"

namespace sertavo {

class WiringView final : public WiringObserver {
public:
    // Draws `wiring` on `parts` from now on, for as long as the view lives.
    WiringView(Wiring& wiring, BoardParts& parts);
    ~WiringView() override;
    WiringView(const WiringView&) = delete;
    WiringView& operator=(const WiringView&) = delete;

    // Draws one item as the model has it now.
    void show(WiringChange item);

private:
    void wiringChanged(WiringChange change) override { show(change); }
    void showPin(int pin);

    Wiring& wiring_;
    BoardParts& parts_;
};

} // namespace sertavo
