// One picture's progress in one mode's list.
#pragma once

#include <string>

class ImageData {
  public:
    ImageData() = default;
    ImageData(std::string _ImageName, bool _isfullcompleted, bool _ishalfcompleted, int _SequenceNumber, bool _isReset,
              bool _isDownloaded)
        : ImageName(std::move(_ImageName)),
          isfullcompleted(_isfullcompleted),
          ishalfcompleted(_ishalfcompleted),
          SequenceNumber(_SequenceNumber),
          isReset(_isReset),
          isDownloaded(_isDownloaded) {}

    // The record forms the picture lists are built from.
    static ImageData Started(std::string name) { return {std::move(name), false, true, 1, false, true}; }
    static ImageData Untouched(std::string name) { return {std::move(name), false, false, 2, false, true}; }
    static ImageData FinishedWaterWow(std::string name) { return {std::move(name), true, false, 3, false, true}; }
    static ImageData StartedWaterWow(std::string name) { return {std::move(name), false, false, 3, false, true}; }

    std::string ImageName;
    bool isfullcompleted = false;
    bool ishalfcompleted = false;
    int SequenceNumber = 2;  // 1 started and saved unfinished, 2 untouched, 3 finished (or water reveal started)
    bool isReset = false;
    bool isDownloaded = true;
};
