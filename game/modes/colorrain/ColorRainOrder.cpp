/*
 * Deals out picture numbers and voice clip names in shuffled rounds, so that each entry comes up
 * once before any repeats. The picture order also avoids opening a new round with the picture just
 * played, and TapVoices counts taps to decide when its rotations are asked for a clip.
 */
#include "game/modes/colorrain/ColorRainOrder.h"

#include <utility>

#include "engine/core/Random.h"

namespace ShapeColor {

template <typename T>
void ShuffleList(std::vector<T>& list) {
    // Range leaves out its upper end, so i + 1 lets an entry stay where it is; without that some
    // orders could never occur.
    for (int i = int(list.size()) - 1; i >= 1; --i)
        std::swap(list[size_t(i)], list[size_t(engine::Random::Range(0, i + 1))]);
}
// The template's body is in this file, so each element type used elsewhere needs a line here.
template void ShuffleList<int>(std::vector<int>&);
template void ShuffleList<std::string>(std::vector<std::string>&);

void ColorRainPictureOrder::InitializeImageList() {
    list_.clear();
    for (int n = 1; n <= count_; ++n)
        list_.push_back(n);
    ShuffleList(list_);
    currentImageIndex_ = 0;
}

void ColorRainPictureOrder::ReshuffleImageList() {
    InitializeImageList();
    // After 3 was played, a new list 3, 1, 2 becomes 1, 3, 2.
    if (list_.size() > 1 && list_.front() == lastPlayed_)
        for (size_t i = 1; i < list_.size(); ++i)
            if (list_[i] != lastPlayed_) {
                std::swap(list_.front(), list_[i]);
                break;
            }
}

std::string ColorRainPictureOrder::GetNextImageName() {
    if (currentImageIndex_ >= int(list_.size()))
        ReshuffleImageList();
    // Still empty after a reshuffle means a count of zero or less.
    if (list_.empty())
        return "1";
    lastPlayed_ = list_[size_t(currentImageIndex_++)];
    return std::to_string(lastPlayed_);
}

std::string ClipRotation::Next() {
    if (names_.empty())
        return {};
    if (index_ == 0 || index_ >= names_.size()) {
        index_ = 0;
        ShuffleList(names_);
    }
    return names_[index_++];
}

TapVoices::TapVoices()
    : cheers_({"Ohhhooow", "Whoohohoo", "WooHoooo", "Yeahh", "Splash_Voice", kSuperb}),
      wrongLines_({"Zu_Ewww", "Zu_Ohow", "Zu_Oops"}) {}

std::string TapVoices::OnCorrectTap() {
    // Four correct taps give an empty name and the fifth a cheer, then counting starts over; wrong
    // taps do not reset it.
    if (++correctTapCount_ < 5)
        return {};
    correctTapCount_ = 0;
    return cheers_.Next();
}

std::string TapVoices::OnWrongTap() {
    if (++wrongTapCount_ < 3)
        return {};
    wrongTapCount_ = 0;
    return wrongLines_.Next();
}

}  // namespace ShapeColor
