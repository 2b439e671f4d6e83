#pragma once
// The write rules of the Register Write dialog: which values SCR accepts, BCR's
// protection during a scan, the bits each register lets the user write, interrupt
// requests and event counters cleared by writing 1, and the warnings when BCR's
// Full/Half bit disagrees with the boards' jumpers. The dialog shows what these
// functions return.

#include "core/simulator.h"

#include <string>
#include <string_view>

namespace sertavo {

// The messages of the rules.
inline constexpr std::string_view kMsgValueRefused =
    "入力された値が不適切であるため、書き込まれません。";                                  // A
inline constexpr std::string_view kMsgBCRScanProtected = "スキャン中はライトプロテクト。"; // SC
// The warnings (W1, W2, W3), shown in the modal message dialog under this title, are a
// first text, an empty line and a second text.
inline constexpr std::string_view kWarnFullHalfMismatch =
    "ＢＣＲレジスタのフル/ハーフ設定がハードウェア設定と一致していません。";
inline constexpr std::string_view kWarnChangeBCR =
    "ハードウェアの設定を変更するか、ＢＣＲの値を変更してください。";
inline constexpr std::string_view kWarnWontStart =
    "ハードウェアの設定を変更するか、ＢＣＲの値を変更するまで開始しません。";
inline constexpr std::string_view kWarnSettingsMismatch =
    "通信設定がハードウェア設定と一致していません。";
inline constexpr std::string_view kWarnWillStop =
    "ハードウェアの設定を変更するか、レジスタの値を変更するまで停止します。";
inline constexpr std::string_view kRegisterWarningTitle = "   警 告";

enum class RegisterMessage { None, A, SC, W1, W2, W3 };
// The exact text of a message; a warning joins its two texts with CR LF CR LF.
std::string registerMessageText(RegisterMessage m);
constexpr bool isWarning(RegisterMessage m) {
    return m == RegisterMessage::W1 || m == RegisterMessage::W2 || m == RegisterMessage::W3;
}

enum class RegisterWriteOutcome {
    Written,            // the rule wrote the register (C1CR/C2CR: cleared when bit 0 was 1)
    Refused,            // A: SCR keeps its value
    Protected,          // SC: BCR keeps its value while a scan runs
    Warned,             // W1, W2 or W3 on an SCR write: SCR keeps its value
    WrittenWithWarning, // W2 after a BCR write: the new value stays
};

struct RegisterWriteResult {
    RegisterWriteOutcome outcome;
    RegisterMessage message;
    std::string text;            // the message's exact text, empty for none
    bool intLampRedrawn = false; // showIntLamp ran: a request byte may have changed
    bool hprLowChanged = false;  // 584H changed: a shown Memory Read window re-initialises
};

// Write in the dialog opened on the register at piAdress (580H..58EH, even), with 16-bit
// access (text "HHLL") or 8-bit access (text "VV") of the high (piHL 0) or low (piHL 1)
// byte. Applies the register's rule to sim's chip image; the caller refreshes the windows,
// unmarks the row, hides the dialog and shows the message: a warning with the modal
// dialog (title kRegisterWarningTitle), A and SC at the dialog's position.
RegisterWriteResult writeRegister(Simulator& sim, int piAdress, bool sixteenBitAccess, int piHL,
                                  std::string_view text);

// What the dialog shows when it is activated.
struct RegisterWriteView {
    std::string address;  // lblAdr: "58FH BCR 15-8"
    std::string bitRange; // lblBitInd: "bit 15-8"
    std::string data;     // the text box
    int boxLeft;
    int boxWidth;
    int maxLength;
};
RegisterWriteView setRegisterAccess(const Simulator& sim, int piAdress, std::string_view regName,
                                    bool sixteenBitAccess, int piHL);

} // namespace sertavo
