// A selectable showing the chosen option of a list; a click or submit opens the list as an object named
// "Dropdown List" (its own sorting-overriding canvas, next to the dropdown) whose child "Blocker" covers the
// whole root canvas just below the list and closes the list when pressed. Items are built by an item factory
// (a toggle with a label, by default) into the list's scrolling content.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Image;
class Sprite;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    // Builds the item of one option under `content` and returns its toggle; `index` is the option's place.
    using ItemFactory = std::function<Toggle&(Transform& content, const OptionData& option, int index)>;

    static constexpr int kListSortingOrder = 30000;

    UIEvent<int> onValueChanged;
    UIEvent<GameObject&> onShow;  // the list was built and shown
    UIEvent<> onHide;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* t) {
        captionText_ = t;
        RefreshShownValue();
    }
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* i) {
        captionImage_ = i;
        RefreshShownValue();
    }
    // The list's rectangle relative to the dropdown: anchors, pivot, position and size (as a template gives).
    RectTransform* listTemplate() const { return template_.get(); }
    void SetListTemplate(RectTransform* t) { template_ = t; }
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h; }
    float listHeight() const { return listHeight_; }
    void SetListHeight(float h) { listHeight_ = h; }
    void SetItemFactory(ItemFactory f) { itemFactory_ = std::move(f); }

    bool IsExpanded() const { return list_.get() != nullptr; }
    GameObject* list() const { return list_.get(); }
    GameObject* blocker() const { return blocker_.get(); }
    void Show();
    void Hide();
    void RefreshShownValue();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnDisable() override;

  private:
    void Set(int v, bool notify);
    Toggle& DefaultItem(Transform& content, const OptionData& option, int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    float itemHeight_ = 40;
    float listHeight_ = 200;
    ItemFactory itemFactory_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
