// A test's own stand-in for a real template, for the test's lifetime: the real one comes back when the override
// goes, so tests that run after it in the same process build the real template.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/TemplateRegistry.h"

namespace testsupport {

class TemplateOverride {
  public:
    TemplateOverride(std::string path, engine::TemplateRegistry::Factory factory) : path_(std::move(path)) {
        if (const engine::TemplateRegistry::Factory* real = engine::TemplateRegistry::Find(path_))
            real_ = *real;
        else
            ADD_FAILURE() << "no template at " << path_ << " to stand in for";
        engine::TemplateRegistry::Register(path_, std::move(factory));
    }
    ~TemplateOverride() {
        if (real_)
            engine::TemplateRegistry::Register(path_, std::move(*real_));
    }
    TemplateOverride(const TemplateOverride&) = delete;
    TemplateOverride& operator=(const TemplateOverride&) = delete;

  private:
    std::string path_;
    std::optional<engine::TemplateRegistry::Factory> real_;
};

}  // namespace testsupport
