// The canvas's colour-by-numbers side: the layout's number records and labels, the filled and wrong-number
// reactions, retiring a pen whose areas are all filled, and the per-picture record of filled areas in the
// encrypted progress document.
#include <string>

#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/numbers/NumberLabels.h"
#include "game/canvas/numbers/NumberLayout.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/documents/XMLParser.h"
#include "game/flow/BundleImageHandler.h"

using game::XMLParser;
using Location = game::XMLParser::FileLocation;

namespace {

constexpr const char* kLog = "CanvasController";
constexpr const char* kProgressTemplate = "DataFiles/UserData";

// The length cap of six digits keeps std::stoi inside the range of int, and the digits-only test
// keeps it from throwing. "12" gives id 12 and counts as a pack picture if the pack holds at least
// 12, while "0", "Ball 1" and "1234567" are turned down and get their layout from the built-in
// resources.
bool IsPackNumberPicture(const std::string& name) {
    if (name.empty() || name.size() > 6 || name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int id = std::stoi(name);
    return id >= 1 && id <= BundleImageHandler::imagesInBundleColorbyNumbers;
}

// Returns no text both when the pack's bundle is not available and when the layout cannot be
// loaded. ReadjsonFile treats the two alike and gives the picture no labels.
std::optional<std::string> LayoutText(const std::string& name) {
    if (IsPackNumberPicture(name)) {
        std::shared_ptr<const engine::Bundle> bundle =
            BundleImageHandler::ReturnBundleBasedOnNameImageName(name, "ColorsByNumbers");
        if (!bundle)
            return std::nullopt;
        return bundle->LoadText(name + "_layout.json");
    }
    return engine::Resources::LoadText("JsonFile/" + name + "_layout");
}

// The first ImageData element anywhere below the root whose ImageName is `name`.
pugi::xml_node FindImageData(const engine::XmlDocument& doc, const std::string& name) {
    return doc.Root().find_node([&name](pugi::xml_node node) {
        return std::string_view(node.name()) == "ImageData" && name == node.attribute("ImageName").value();
    });
}

}  // namespace

// Rebuilds the per-area state for one picture: first the areas filled earlier, then a label and a
// record for each layer still open. The layer's index in the layout is the area's identity
// throughout: it is the label's object name, the number kept in the progress document, and what
// CallNumberAnimation and ActiveErasedNumber search for. A failed step leaves the records empty
// and returns, and the picture load carries on without labels.
void CanvasController::ReadjsonFile(const std::string& pictureName) {
    MyjsonFileDataList.clear();
    DestoryNumberList.clear();
    NumberToDisplayList.clear();
    if (ColorCollection.empty())
        for (int b = 0; b < 30; ++b)
            ColorCollection.push_back(game::numbers::AreaColour(b));

    // With no progress file the filled list stays empty, so every area counts as open.
    // WriteNumberProgress makes the file from the template when something is first saved and no
    // document is in memory.
    if (XMLParser::fileExists(numericModeData_XML_Name, Location::PersistantResource)) {
        xdoc_NumericModeImageData = XMLParser::ParseXML(numericModeData_XML_Name, Location::PersistantResource, true);
        if (xdoc_NumericModeImageData)
            if (pugi::xml_node entry = FindImageData(*xdoc_NumericModeImageData, pictureName))
                if (pugi::xml_attribute filled = entry.attribute("DestoryNumber"))
                    DestoryNumberList = game::numbers::ParseFilledIndexes(filled.value());
    }

    std::optional<std::string> text = LayoutText(pictureName);
    if (!text) {
        engine::Log::Warning(kLog, "picture", pictureName, "has no number layout: no labels");
        return;
    }
    auto layers = game::numbers::ParseLayout(*text);
    if (!layers) {
        engine::Log::Error(kLog, "the number layout of", pictureName, "does not parse:", layers.error());
        return;
    }
    engine::GameObject* parent = MyObj.get();
    engine::GameObject* labelTemplate = Template.get();
    if (!parent || !labelTemplate) {
        engine::Log::Error(kLog, "the canvas has no number-label layer; picture", pictureName, "gets no labels");
        return;
    }
    parent->SetActive(true);
    const float scale = (pictureName == "2" || pictureName == "5") ? 80.0f : 90.0f;
    for (size_t index = 0; index < layers->size(); ++index) {
        const game::numbers::LayoutLayer& layer = (*layers)[index];
        // Skipped layers still use up their index. With the background first and two areas after
        // it, the labels are "1" and "2", not "0" and "1"; renumbering them would make saved
        // progress point at the wrong areas.
        const int b = static_cast<int>(index);
        if (layer.name == "bg.png")
            continue;
        const std::optional<int> number = game::numbers::DisplayNumberOf(layer.name);
        if (!number || !layer.hasRect) {
            engine::Log::Error(kLog, "layer", b, "\"" + layer.name + "\" of", pictureName,
                               number ? "has no box" : "has no number", "; skipped");
            continue;
        }
        const std::string labelName = std::to_string(b);
        engine::Transform* existing = parent->transform().Find(labelName);
        // An area filled in an earlier session gets neither a label nor a record, and a label
        // still standing for it is removed.
        if (std::find(DestoryNumberList.begin(), DestoryNumberList.end(), b) != DestoryNumberList.end()) {
            if (existing)
                engine::Destroy(&existing->gameObject());
            continue;
        }
        // A label already under this name is taken as this area's own, so nothing is made or
        // recorded for the layer. That is why DestoryNumObjOnNextClick has to detach the labels of
        // the old picture before the next one loads.
        if (existing)
            continue;
        const engine::Vector2 seed = game::numbers::SeedPosition(layer);
        // Valid seeds run from 0 up to, but not including, the outline's width and height. One at
        // x equal to OutlineWidth is already past the last column, so its layer is dropped before
        // a label is made.
        if (seed.x < 0 || seed.y < 0 || seed.x >= OutlineWidth || seed.y >= OutlineHeight) {
            engine::Log::Error(kLog, "layer", b, "of", pictureName, "seeds outside the picture; skipped");
            continue;
        }
        engine::GameObject* label = engine::Instantiate(*labelTemplate, &parent->transform());
        label->SetName(labelName);
        label->transform().SetLocalScale({scale, scale, scale});
        const engine::Vector2 at = game::numbers::LabelPosition(layer);
        label->transform().SetLocalPosition({at.x, at.y, 3});
        if (auto* sprite = label->GetComponent<engine::SpriteRenderer>())
            game::numberlabels::ShowNumber(*sprite, *number, MyTest);
        label->SetActive(true);
        // The table holds 30 colours when it was filled above, so layer 35 takes its colour
        // straight from AreaColour. The record's last value is the layer name up to its first dot,
        // or the whole name if it has none.
        const engine::Color32 colour = static_cast<size_t>(b) < ColorCollection.size()
                                           ? ColorCollection[static_cast<size_t>(b)]
                                           : game::numbers::AreaColour(b);
        MyjsonFileDataList.emplace_back(colour, *number, b, seed.x, seed.y, layer.name.substr(0, layer.name.find('.')));
    }
}

void CanvasController::FadeInOfNumbers() {
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller || controller->CurrentModeType != "ColorsByNumbers")
        return;
    if (engine::GameObject* layer = MyCanvas.get())
        layer->SetActive(true);
    engine::GameObject* parent = MyObj.get();
    if (!parent)
        return;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
        // The template can sit among the labels as a child of the same parent. It is passed over
        // by name, because fading it in would show a number that belongs to no area.
        engine::GameObject& label = parent->transform().GetChild(i)->gameObject();
        if (label.name() != "Template")
            game::numberlabels::FadeTo(label, 1, 1, 0.2f);
    }
}

void CanvasController::DestoryNumObjOnNextClick() {
    // Taken off the layer at once: the next picture's labels are made by name, and one left there until the end
    // of the frame would stand for an area of it.
    if (engine::GameObject* parent = MyObj.get())
        for (engine::GameObject* label : game::numberlabels::Labels(*parent)) {
            label->transform().SetParent(nullptr, false);
            engine::Destroy(label);
        }
}

// Collects the areas whose labels have faded out completely and hands them on to be saved in one
// write. A label partway through its fade has an alpha above 0 and is left for a later call. With
// labels 3 and 7 gone the text is "-1,3,7"; the leading -1 matches no layer index, so it is
// harmless when read back. Nothing is written when no label qualifies.
void CanvasController::AddNumberInXml() {
    std::string text = "-1";
    bool any = false;
    if (engine::GameObject* parent = MyObj.get())
        for (engine::GameObject* label : game::numberlabels::Labels(*parent))
            if (game::numberlabels::Alpha(*label) == 0) {
                text += "," + label->name();
                engine::Destroy(label);
                any = true;
            }
    if (any)
        CallNumberAnimation(0, true, false, text);
}

// Does one of two jobs. With both flags false it plays the fill reaction on the label of
// layerIndex; with either flag set it ignores layerIndex and writes progress instead.
void CanvasController::CallNumberAnimation(int layerIndex, bool isSave, bool isReset, const std::string& listText) {
    if (!isSave && !isReset) {
        engine::Transform* found = MyObj ? MyObj->transform().Find(std::to_string(layerIndex)) : nullptr;
        if (!found)
            return;
        engine::GameObject& label = found->gameObject();
        DotweenObjectKill::On(label);
        engine::tween::Scale(label.transform(), 160, 0.35f).SetEase(engine::Ease::Linear);
        engine::Ref<CanvasController> self = this;
        engine::Ref<engine::GameObject> labelRef = &label;
        // The fade ends after this method has returned, when the canvas or the label may already
        // be destroyed, so both are held as Refs and tested before use. RemoveSketchPen waits for
        // the end of the fade because it counts an area as filled only once its label's alpha is
        // 0.
        game::numberlabels::FadeTo(label, 0, 0.35f, 0.15f, [self, labelRef] {
            if (CanvasController* canvas = self.get())
                canvas->RemoveSketchPen();
            if (engine::GameObject* l = labelRef.get()) {
                // The scale tween is stopped before the size is set, or it could overwrite the
                // value. The reset matters because ActiveErasedNumber may show this label again
                // and restores only its alpha, not its size.
                engine::tween::KillTarget(l->transform());
                l->transform().SetLocalScale({90, 90, 90});
            }
        });
        return;
    }
    if (engine::Status written = WriteNumberProgress(isReset, listText); !written)
        engine::Log::Error(kLog, "the colour-by-numbers progress of", SelectedImageName,
                           "was not saved:", written.error());
}

// Writes the filled areas of SelectedImageName into the progress document and saves the whole
// document. If none is in memory, one is made from the template, saved and read back first. The
// first step that fails ends the call, and its status goes to CallNumberAnimation, which logs it.
engine::Status CanvasController::WriteNumberProgress(bool isReset, const std::string& listText) {
    if (!xdoc_NumericModeImageData || !xdoc_NumericModeImageData->HasRoot()) {
        std::optional<engine::XmlDocument> made =
            XMLParser::ParseXML(kProgressTemplate, Location::ApplicationResource, false);
        if (!made)
            return engine::Status::Fail(std::string("no progress document and no template ") + kProgressTemplate);
        if (engine::Status saved = XMLParser::SaveXML(*made, numericModeData_XML_Name, true); !saved)
            return saved;
        xdoc_NumericModeImageData = XMLParser::ParseXML(numericModeData_XML_Name, Location::PersistantResource, true);
        if (!xdoc_NumericModeImageData)
            return engine::Status::Fail("the new progress document does not read back");
    }
    engine::XmlDocument& doc = *xdoc_NumericModeImageData;
    if (pugi::xml_node entry = FindImageData(doc, SelectedImageName)) {
        pugi::xml_attribute filled = entry.attribute("DestoryNumber");
        if (!filled)
            return engine::Status::Ok();
        // New areas go in front of the stored ones: "-1,3,7" added to "-1,2" gives "-1,3,7,-1,2".
        // A reset drops the whole list and leaves "-1", so every area is open again at the next
        // load.
        const std::string value = isReset ? std::string("-1") : listText + "," + filled.value();
        if (!value.empty())
            filled.set_value(value.c_str());
    } else {
        pugi::xml_node added = doc.Root().append_child("ImageData");
        added.append_attribute("ImageName").set_value(SelectedImageName.c_str());
        added.append_attribute("DestoryNumber").set_value(listText.c_str());
        added.append_attribute("IsimgCompleted").set_value("false");
    }
    return XMLParser::SaveXML(doc, numericModeData_XML_Name, true);
}

// Reacts to a touch on the area of layerIndex. When isWrong is false the area's number is faded
// back in; otherwise the panel points out the right number, but only while the label is fully
// opaque. An area without a label, such as one filled in an earlier session, gets no reaction at
// all, not even from the mascot.
void CanvasController::ActiveErasedNumber(int layerIndex, int displayNumber, bool isWrong) {
    engine::Transform* found = MyObj ? MyObj->transform().Find(std::to_string(layerIndex)) : nullptr;
    if (!found)
        return;
    engine::GameObject& label = found->gameObject();
    if (!isWrong) {
        label.SetActive(true);
        game::numberlabels::FadeTo(label, 1, 0.2f, 0);
        return;
    }
    if (game::numberlabels::Alpha(label) == 1)
        if (CommonMode* panel = CommonMode::Instance.get())
            panel->DisplayNumberAnimation(displayNumber);
    if (SelectedNumber > 0 && IsSpineAnimCalled)
        if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
            mascot->PlayAnimOnWrongMatch();
}

// Retires the selected pen once no label with its number is still visible. With pen 4 and three
// labels showing 4, alphas of 0, 0 and 0.4 keep the pen, while 0, 0 and 0 retire it. If no label
// shows the number, the flag stays false and the pen is kept.
void CanvasController::RemoveSketchPen() {
    IsremoveSkecthPen = false;
    if (engine::GameObject* parent = MyObj.get()) {
        for (int i = 0; i < parent->transform().childCount(); ++i) {
            engine::GameObject& label = parent->transform().GetChild(i)->gameObject();
            const std::optional<int> shown = game::numberlabels::NumberShown(label);
            if (!shown || *shown != SelectedNumber)
                continue;
            if (game::numberlabels::Alpha(label) > 0) {
                IsremoveSkecthPen = false;
                break;
            }
            IsremoveSkecthPen = true;
        }
    }
    // The counter goes 1, 2, 3 and starts over, so the mascot speaks on every third call while
    // encouragement is on.
    if (IsSpineAnimCalled && ++RightMatchCount > 2) {
        RightMatchCount = 0;
        if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
            mascot->CallMotivationSound();
    }
    if (IsremoveSkecthPen) {
        // The panel has to be told the number before SelectedNumber becomes -1, the value that
        // stands for no pen and keeps ActiveErasedNumber from playing the mascot's wrong-match
        // reaction.
        if (CommonMode* panel = CommonMode::Instance.get())
            panel->RemovedSketchPen(SelectedNumber);
        SelectedNumber = -1;
    }
}
