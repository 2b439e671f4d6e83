#pragma once
// Labels whose caption changes on almost every tick (the register window's values and bit
// patterns) painted from pictures of their captions. A label lays out and shapes its text
// on every paint; a byte has only so many captions, so each is laid out once, in each
// colour, and copied from then on. The labels stay labels: their text, palette, cursor
// and mouse handling are untouched, only the painting is taken over.
//
// A label handed over keeps its size (it lies on no layout; fixed, a new caption also
// asks the window for no new layout) and must lie on a plain background of its own
// Window colour, which its picture carries.

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QLabel;

namespace sertavo {

class CaptionPictures final : public QObject {
public:
    explicit CaptionPictures(QObject* parent = nullptr);
    ~CaptionPictures() override;

    void add(QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Key {
        QString text;
        QRgb ink;
        QRgb paper;
        QSize size;
        qreal dpr;
        bool enabled;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed) {
        return qHashMulti(seed, k.text, k.ink, k.paper, k.size.width(), k.size.height(), k.dpr,
                          k.enabled);
    }
    const QPixmap& pictureOf(QLabel* label);

    QHash<Key, QPixmap> pictures_;
    std::unique_ptr<QLabel> stamp_;
};

} // namespace sertavo
