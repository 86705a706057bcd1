// The services the story pages lean on, found or made on first use: sharing, the review prompt and the story
// video file.
#pragma once

class NativeShareController;
class NativeReview_Manager;
class OurStoryDownloadController;

namespace game::storyservices {
NativeShareController& Share();
NativeReview_Manager& Review();
OurStoryDownloadController& Video();
}  // namespace game::storyservices
