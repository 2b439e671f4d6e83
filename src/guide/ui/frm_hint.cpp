#include "guide/ui/frm_hint.h"

#include "assets/hint_images.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "guide/hint_list.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/hint_tabs.h"
#include "platform/ui/outside_picture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>

namespace sertavo {

namespace {

constexpr int kClientWidthTwips = 6420;
constexpr int kClientHeightTwips = 7005;
constexpr int kTabHintHeightTwips = 7000;
constexpr int kPicHintTopTwips = 915;

} // namespace

FrmHint::FrmHint(App& app) : app_(app) {
    setWindowTitle(QStringLiteral("Register Hint"));
    // A fixed single border with a close box, no minimise or maximise button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));

    tabHint_ = new HintTabs(this);
    tabHint_->setObjectName(QStringLiteral("tabHint"));
    // The design is a little wider than the window; the page frame keeps its right edge.
    tabHint_->setGeometry(0, 0, width(), twipsToPx(kTabHintHeightTwips));
    connect(tabHint_, &HintTabs::currentChanged, this, &FrmHint::tabHint_Click);

    picHint_ = new QLabel(this);
    picHint_->setObjectName(QStringLiteral("picHint"));
    picHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picHint_->setAutoFillBackground(true);
    showPicture(builtInHintPicture(devicePixelRatioF()));

    initHint();
}

FrmHint::~FrmHint() = default;

void FrmHint::initHint() {
    tabHint_->reset();
    const HintList list = loadHintList(app_.programFolder().toStdString());
    // Every hint keeps its tab and its picture number, also when its picture fails.
    QStringList captions;
    for (const HintEntry& hint : list.hints)
        captions << QString::fromStdString(hint.caption);
    ilsHint_ = readHintPictures(list);
    if (!list.hints.empty()) tabHint_->setCaptions(captions);
    if (!ilsHint_.empty()) showImage(ilsHint_.front());
    picHint_->show();
    tabHint_->setCurrentIndex(0);
}

void FrmHint::tabHint_Click() {
    const size_t image = static_cast<size_t>(tabHint_->currentIndex());
    if (image < ilsHint_.size()) showImage(ilsHint_[image]);
}

void FrmHint::showImage(const HintImage& image) {
    if (!image.picture.isNull()) {
        showPicture(image.picture);
        return;
    }
    if (placeholder_.isNull() || placeholderFile_ != image.unreadableFile) {
        placeholderFile_ = image.unreadableFile;
        placeholder_ = unreadablePicture(placeholderFile_, kBuiltInHintSize, devicePixelRatioF());
    }
    showPicture(placeholder_);
}

void FrmHint::showPicture(const QPixmap& picture) {
    picHint_->setPixmap(picture);
    // The picture lies below the captions, however many rows they need.
    const int top = std::max(twipsToPx(kPicHintTopTwips), tabHint_->captionsHeight() + 2);
    picHint_->setGeometry(QRect(QPoint(0, top), picture.deviceIndependentSize().toSize()));
}

bool FrmHint::isShownInMainWindow() const {
    return app_.windows().existing(guide_windows::frmHint) == this &&
           app_.windows().isShown(guide_windows::frmHint);
}

void FrmHint::selectHintTab(const QString& regName) {
    if (!isShownInMainWindow()) return;
    std::vector<std::string> captions;
    for (int i = 0; i < tabHint_->count(); ++i)
        captions.push_back(tabHint_->caption(i).toStdString());
    const int tab = hintTabNaming(captions, regName.toStdString());
    if (tab < 0) return;
    tabHint_->setCurrentIndex(tab);
    QCoreApplication::processEvents();
}

void FrmHint::selectHintTabIndex(int index) {
    if (isShownInMainWindow()) tabHint_->setCurrentIndex(index);
}

void FrmHint::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Nothing to size, minimise or keep on top from the caption: the close box is all.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setSystemMenu(nullptr);
        QPixmap none(16, 16);
        none.fill(Qt::transparent);
        sub->setWindowIcon(QIcon(none));
    }
}

void FrmHint::closeEvent(QCloseEvent* e) {
    // The close box and the system only hide the window; it keeps its tabs and pictures.
    e->ignore();
    app_.windows().hide(guide_windows::frmHint);
}

} // namespace sertavo
