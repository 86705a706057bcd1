// The pack download popup "DonwloadImageBundlePopUp", opened by the grown-ups gate over the picture chooser as a
// pack download starts: the running figure, closing itself when a pack arrives; close goes back to the chooser
// while the download goes on, "other mode" leaves the chooser too. A failed download shows the connection error
// instead of a frozen figure.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class AssetInfo;

class DownloadImageBundlePopUp : public engine::Component {
  public:
    engine::Ref<engine::Text> progress;  // the figure ("40%"); the error text once the download has failed
    engine::Ref<engine::Text> message;   // what the popup says it is doing

    void close(engine::GameObject* button);
    void OtherMode(engine::GameObject* button);
    void AssetDownloadProgress(const std::shared_ptr<AssetInfo>& info);
    void AdjustUIOnBundleDownload(const std::shared_ptr<AssetInfo>& info);
    // A picture-pack request ended without its pack: the popup says so.
    void OnPackRequestFinished(const std::shared_ptr<AssetInfo>& info);
    bool failed() const { return failed_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription progress_;
    engine::Subscription arrived_;
    engine::Subscription finished_;
    bool failed_ = false;
};
