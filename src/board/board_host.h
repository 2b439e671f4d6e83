#pragma once
// What the board's behaviour needs from the windows around it. The board window
// implements it with the application's message services and the other windows; tests
// script it.

#include <string>

namespace sertavo {

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // The transient message near the mouse pointer.
    virtual void showMessage(const std::string& msg) = 0;
    // The modal message dialog: buttons 1 offers OK and Cancel, anything else OK alone.
    // Returns 1 for OK, 2 for Cancel.
    virtual int showDialog(const std::string& msg, int buttons, const std::string& title) = 0;

    // Hide the board window, give it this outer width (twips), show it again inside the
    // main window, which activates it.
    virtual void reshowForm(int outerWidthTwips) = 0;

    // The circuit-diagram window: show diagram n; redraw diagram n if it is the one
    // shown; hide the window.
    virtual void setKAIROZU(int n) = 0;
    virtual void changeKAIROZU(int n) = 0;
    virtual void hideKAIROZU() = 0;

    // The strobe commentary for board index b (0..4 = No1..No5) with picture 1..4.
    virtual void explainStrobe(int board, int picture) = 0;
    // The serial data generator for board index b (0..3 = No1..No4).
    virtual void openSerialDataGenerator(int board) = 0;
};

} // namespace sertavo
