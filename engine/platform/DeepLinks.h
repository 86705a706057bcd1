// The links that launch or reactivate the game ("colouring://event?name=newimages"): the launch link given at
// start and the links handed over later by a second start. The game's deep-link receiver gets both through
// Listen. One per runtime; main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/core/Runtime.h"

namespace engine {

class DeepLinks : public RuntimeService {
  public:
    // The longest link taken, in bytes.
    static constexpr size_t kMaxLength = 2048;
    // The scheme the desktop registers for the game.
    static constexpr std::string_view kScheme = "colouring";

    static DeepLinks& Instance();

    // Whether a link may be handed to the game: 1 to kMaxLength bytes of URL characters only (letters, digits
    // and -._~:/?#[]@!$&'()*+,;=%), with a scheme. The error says what is wrong.
    static Status Check(std::string_view url);

    // The link the game was started with; empty when none.
    const std::string& absoluteURL() const { return launchURL_; }
    // Sets the launch link (the front end, before the first frame). A bad link is refused and logged.
    Status SetLaunchURL(std::string_view url);
    // Hands a link to the running game: every listener gets it now. A bad link is refused and logged.
    Status Activate(std::string_view url);

    // The one call a receiver makes: `handler` gets the launch link at once (when there is one) and every link
    // activated later, until Unsubscribe.
    ListenerId Listen(std::function<void(const std::string&)> handler);
    void Unsubscribe(ListenerId id) { activated_.Unsubscribe(id); }

    // Links activated so far in this run (the launch link first), for tests and the log.
    const std::vector<std::string>& history() const { return history_; }

  private:
    std::string launchURL_;
    Event<const std::string&> activated_;
    std::vector<std::string> history_;
};

}  // namespace engine
