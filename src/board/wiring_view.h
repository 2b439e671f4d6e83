#pragma once
// The board window's parts drawing the wiring model: every real change of the model
// redraws the parts that show that item, and no others. The parts' state strings (tags)
// that tell what the wiring holds are written here, beside the picture, and nowhere
// else: "1" at the center jack cable 0 is plugged into, "I1"/"I0" for an input switch
// on or off, "O1"/"O0" for a lit or dark output LED.

#include "board/board_parts.h"
#include "core/wiring.h"

namespace sertavo {

// The jack the upper end of line cable 0 lies at, by its Top (pixels): 0 RXD1 above
// kRxd2Top, 1 RXD2 otherwise. Only plugging the cable at a center jack moves the end.
inline constexpr int16_t kRxd2Top = 40;
int cable0Jack(const BoardParts& parts);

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
    void showCenterJacks();
    void showSwitch(int sw);
    void showLed(Part& led, bool lit);
    void showPin(int pin);

    Wiring& wiring_;
    BoardParts& parts_;
};

} // namespace sertavo
