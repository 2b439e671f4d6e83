// The parts model: every part is reached by its own id, and every kind has one name;
// every part its kind's row puts on the screen has something to show.

#include "board/board_parts.h"
#include "board/part_kinds.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace sertavo::test {
namespace {

TEST(BoardParts, EveryPartRoundTripsThroughItsIdAndName) {
    BoardParts parts;
    std::map<PartKind, int> counts;
    parts.forEach([&](Part& p) {
        EXPECT_EQ(parts.find(p.id), &p) << partKindName(p.id.kind) << "(" << int(p.id.index) << ")";
        // The elements of a control array come in index order.
        EXPECT_EQ(p.id.index, counts[p.id.kind]++) << partKindName(p.id.kind);
    });
    std::set<std::string> names;
    for (const auto& [kind, count] : counts) {
        const std::string name = partKindName(kind);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(parts.find({kind, static_cast<uint8_t>(count)}), nullptr) << name;
    }
    // Every kind is a part but the motor timer, which has a name and no part.
    EXPECT_EQ(static_cast<int>(counts.size()), kPartKindCount - 1);
    EXPECT_EQ(counts.count(PartKind::timMotor), 0u);
    EXPECT_STREQ(partKindName(PartKind::timMotor), "timMotor");
    EXPECT_EQ(parts.find({PartKind::timMotor, 0}), nullptr);

    EXPECT_STREQ(partKindName(PartKind::picPI), "picPI");
    EXPECT_EQ(parts.find({PartKind::picPI, 79}), &parts.picPI[79]);
    EXPECT_EQ(parts.find({PartKind::cmbMode, 0}), &parts.cmbMode);
    EXPECT_EQ(parts.find({PartKind::cmbMode, 1}), nullptr);
}

TEST(BoardParts, EveryPartOnTheScreenHasSomethingToShow) {
    BoardParts parts;
    parts.forEach([&](Part& p) {
        const PartKindRow& row = partKindRow(p.id.kind);
        const std::string name =
            std::string(partKindName(p.id.kind)) + "(" + std::to_string(p.id.index) + ")";
        switch (row.view) {
        case PartView::Picture:
        case PartView::InRow:
            // An element without a place is none of the window's (picB1_LED(0..4)); a
            // picture of no image list is the part's design picture, drawn by its kind.
            if (designPlace(p.id) && p.picture.list == Ils::Design) {
                EXPECT_TRUE(designArtOf(p.id)) << name;
            }
            break;
        case PartView::List:
            EXPECT_TRUE(designPlace(p.id)) << name;
            EXPECT_GT(listItemCount(p.id.kind), 0) << name;
            break;
        case PartView::Label:
            EXPECT_TRUE(labelLook(p.id)) << name;
            EXPECT_FALSE(p.caption.empty()) << name;
            break;
        case PartView::Holder:
            EXPECT_TRUE(designPlace(p.id)) << name;
            break;
        case PartView::None:
            ADD_FAILURE() << name << " is a part the window does not show";
            break;
        }
    });
    EXPECT_EQ(listItemCount(PartKind::picCPU), 0);
    EXPECT_EQ(listItemText(PartKind::cmbMode, 4), "");
}

} // namespace
} // namespace sertavo::test
