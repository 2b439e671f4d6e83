#pragma once
// One word for one thing in every text a learner reads that is ours: the tours, the hint
// list and pages, the circuit diagrams and the commentary pictures. Each row is a form
// those texts never use, with the word they use instead. The program's own texts (window
// titles, captions, list items, hover texts, messages) are quoted exactly, so a quote of
// one of them (kProgramTexts) is taken out of a text before it is checked.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace sertavo::test {

struct NeverForm {
    const char* never; // a regular expression
    const char* use;
};

inline constexpr NeverForm kNeverForms[] = {
    {"センター", "センタボード"},
    {"センタ(?!ボード)", "センタボード"},
    {"サテライト", "ボード"},
    {"No ?[1-5]", "Board-1 … Board-5"},
    {"ユーザ ?CPU", "User CPU"},
    {"INT[01] の矢印", "割り込みランプ"},
    {"1 回だけのスキャン", "1 回スキャン"},
    {"取込", "取り込み"},
    {"窓", "ウィンドウ, メモリウィンドウ"},
    {"いつも前に見え", "常に手前に表示され"},
    {"メーカー", "メーカ"},
    {"親ボード", "マスタ"},
    {"子ボード", "カスケードボード"},
    {"マスター", "マスタ"},
    {"カウンター", "カウンタ"},
    {"モーター", "モータ"},
    {"ジャンパー", "ジャンパ"},
    {"コネクター", "コネクタ"},
    {"ドライバー", "ドライバ"},
    {"レシーバー", "レシーバ"},
    {"シミュレーター", "シミュレータ"},
    {"ユーザー", "ユーザ"},
    {"割込", "割り込み"},
    {"書込", "書き込み, 書き込む"},
    {"読出", "読み出し, 読み出す"},
    {"ピン", "端子"},
    {"局", "SA or ボード"},
    // Boards are not people, and two answers at once collide.
    {"いなくな", "応答しません"},
    {"誰も", "どのボードも"},
    {"だれも", "どのボードも"},
    {"答え", "応答"},
    {"に替わ", "に切り替わ"},
};

// Texts of the program's own that a guidance text may quote as they stand.
inline constexpr const char* kProgramTexts[] = {
    "（※　ナビゲーションのスタート時に、メーカー推奨設定に強制されます）",
    "Board No1 ： TQ210",
    "Board No3 ： TQ210",
    "Board No5 ： TQ220",
    "No2.カスケード接続",
    "No4.カスケード接続",
};

// The forms of kNeverForms that text uses outside quotes of the program's own texts.
inline QStringList neverFormsIn(QString text) {
    for (const char* quote : kProgramTexts)
        text.remove(QString::fromUtf8(quote));
    QStringList found;
    for (const NeverForm& form : kNeverForms)
        if (text.contains(QRegularExpression(QString::fromUtf8(form.never))))
            found << QString::fromUtf8(form.never);
    return found;
}

} // namespace sertavo::test
