#include "board/ui/frm_pelmo.h"

#include "assets/commentary_images.h"
#include "board/side_windows.h"
#include "core/twips.h"

#include <QLabel>

namespace sertavo {

namespace {

constexpr int kClientWidthTwips = 4200;
constexpr int kClientHeightTwips = 4860;
// picSTB's sunken edge lies just outside the client area, so the picture starts at its
// top-left corner.
constexpr int kPictureLeftTwips = -30;
constexpr int kPictureTopTwips = -30;
constexpr int kSunkenEdgePx = 2;

} // namespace

FrmPelmo::FrmPelmo() {
    setWindowTitle(QStringLiteral("STB解説"));
    // Fixed dialog border, not in the task bar, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));

    picSTB_ = new QLabel(this);
    picSTB_->setObjectName(QStringLiteral("picSTB"));
    picSTB_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picSTB_->setLineWidth(kSunkenEdgePx);
    picSTB_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picSTB_->move(twipsToPx(kPictureLeftTwips), twipsToPx(kPictureTopTwips));
    initPicture(1);
}

FrmPelmo::~FrmPelmo() = default;

void FrmPelmo::initPicture(int iIndex) {
    if (!isPelmoPicture(iIndex)) return;
    picture_ = iIndex;
    picSTB_->setPixmap(pelmoImage(iIndex, devicePixelRatioF()));
    // The box sizes itself to its picture.
    picSTB_->resize(kPelmoImageSize + QSize(2 * kSunkenEdgePx, 2 * kSunkenEdgePx));
}

} // namespace sertavo
