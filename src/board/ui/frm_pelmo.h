#pragma once
// frmPelmo: the strobe-timing commentary. It shows, for one satellite board's SSA and
// SSB switches, when DO is updated and DI sampled and whether the DI strobe waits for
// the center's handshake.

#include <QWidget>

class QLabel;

namespace sertavo {

class FrmPelmo final : public QWidget {
    Q_OBJECT
public:
    FrmPelmo();
    ~FrmPelmo() override;

    // --- public member
    // Shows commentary picture iIndex (1..4); any other number changes nothing.
    void initPicture(int iIndex);

    QLabel* picSTB() const { return picSTB_; }
    // The picture picSTB shows.
    int picture() const { return picture_; }

private:
    QLabel* picSTB_ = nullptr;
    int picture_ = 0;
};

} // namespace sertavo
