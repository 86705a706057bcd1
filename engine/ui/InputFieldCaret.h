// Draws an input field's caret and selection over its text: the selection as boxes behind nothing but the
// glyphs' own colour, the caret as a thin bar that blinks while the field is focused. Made by the field
// as a child of its text element, sharing the text's rect.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class InputField;

class InputFieldCaret : public MaskableGraphic {
  public:
    void SetField(InputField* field) { field_ = field; }
    InputField* field() const { return field_.get(); }

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    Ref<InputField> field_;
};

}  // namespace engine
