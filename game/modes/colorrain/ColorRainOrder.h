// The order the colour-rain pictures come in, and the rotations of its cheers, wrong-tap lines and splash sounds:
// shuffled lists that never repeat an entry across a reshuffle.
#pragma once

#include <string>
#include <vector>

namespace ShapeColor {

// Shuffles in place: for each position from the last down to 1, swap with a uniformly random one at or before it.
template <typename T>
void ShuffleList(std::vector<T>& list);

class ColorRainPictureOrder {
  public:
    explicit ColorRainPictureOrder(int count = 10) : count_(count) { InitializeImageList(); }
    void InitializeImageList();
    void ReshuffleImageList();
    // The next picture's name ("1" .. "10"); a new shuffled order when this one is used up.
    std::string GetNextImageName();
    const std::vector<int>& shuffledImageList() const { return list_; }
    int lastPlayedImage() const { return lastPlayed_; }

  private:
    int count_;
    std::vector<int> list_;
    int currentImageIndex_ = 0;
    int lastPlayed_ = -1;
};

// A list played through in a new random order each round.
class ClipRotation {
  public:
    explicit ClipRotation(std::vector<std::string> names) : names_(std::move(names)) {}
    // The next name, shuffling at the start of each round; "" for an empty list.
    std::string Next();
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_;
    size_t index_ = 0;
};

// Every fifth correct tap cheers; every third wrong tap says a line.
class TapVoices {
  public:
    TapVoices();
    // The cheer to play for this correct tap, "" when none.
    std::string OnCorrectTap();
    // The line to play for this wrong tap, "" when none.
    std::string OnWrongTap();
    static constexpr const char* kSuperb = "Superb";

  private:
    ClipRotation cheers_;
    ClipRotation wrongLines_;
    int correctTapCount_ = 0;
    int wrongTapCount_ = 0;
};

}  // namespace ShapeColor
