#pragma once
// What the board window asks of the circuit-diagram window frmKAIROZU, which implements
// this next to its QWidget base; the board window reaches it through the registry, so
// while the slot has no window the calls do nothing.

namespace sertavo {

class KairozuWindowApi {
public:
    virtual ~KairozuWindowApi() = default;
    // Shows diagram n (0 center board .. 5 board No5).
    virtual void setKAIROZU(int n) = 0;
    // Redraws diagram n if it is the one shown.
    virtual void changeKAIROZU(int n) = 0;
};

} // namespace sertavo
