// The share service of the grown-ups area; here, the entry other screens call to share the app or a picture. The
// choice of the sharing app and the share sheet itself come with the grown-ups area.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class NativeShareController : public engine::Component {
  public:
    // Where a share request comes from; passed through, not acted on.
    enum class nativeSharePlace {
        settingScreen = 0,
        quickFacts = 1,
        ourMission = 2,
        whyItsFree = 3,
        addEditUser = 4,
        kidsEducation = 5,
        ourStoryShare = 6,
        other = 7,
    };

    static inline engine::Ref<NativeShareController> Instance;

    // Shares `ApplicationName` (a share name such as "General"), with the file at `filePath` when one is given.
    void onNativeShare(const std::string& ApplicationName, nativeSharePlace screenName, const std::string& filePath,
                       bool IsfromArtGallery);

    void Awake() override;
};
