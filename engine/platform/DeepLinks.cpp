/*
 * Checks links before they are stored or handed on. A launch link is only stored, and each
 * receiver gets it on calling Listen; an activated link goes to the current subscribers and is not
 * replayed to later ones. Both enter the history only after passing Check.
 */
#include "engine/platform/DeepLinks.h"

#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

// RFC 3986's unreserved and reserved characters and the percent sign of escapes.
bool IsUrlCharacter(unsigned char c) {
    if (std::isalnum(c))
        return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case ':':
        case '/':
        case '?':
        case '#':
        case '[':
        case ']':
        case '@':
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case ';':
        case '=':
        case '%':
            return true;
        default:
            return false;
    }
}

}  // namespace

DeepLinks& DeepLinks::Instance() {
    return Runtime::Current().Service<DeepLinks>();
}

Status DeepLinks::Check(std::string_view url) {
    if (url.empty())
        return Status::Fail("empty link");
    // The limit is inclusive: 2048 bytes pass and 2049 do not.
    if (url.size() > kMaxLength)
        return Status::Fail("link of " + std::to_string(url.size()) + " bytes (at most " + std::to_string(kMaxLength) +
                            ")");
    for (size_t i = 0; i < url.size(); ++i)
        if (!IsUrlCharacter(static_cast<unsigned char>(url[i])))
            return Status::Fail("link has a byte outside URL characters at " + std::to_string(i));
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return Status::Fail("link has no scheme");
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return Status::Fail("link has no scheme");
    }
    return Status::Ok();
}

Status DeepLinks::SetLaunchURL(std::string_view url) {
    if (Status s = Check(url); !s) {
        Log::Error("DeepLinks", "launch link refused:", s.error());
        return s;
    }
    launchURL_ = std::string(url);
    history_.push_back(launchURL_);
    Log::Info("DeepLinks", "launch link", launchURL_);
    return Status::Ok();
}

Status DeepLinks::Activate(std::string_view url) {
    if (Status s = Check(url); !s) {
        Log::Error("DeepLinks", "link refused:", s.error());
        return s;
    }
    const std::string link(url);
    // Recorded before the listeners run, so a handler already finds the link in the history. They
    // get the local copy because a handler that activates another link could make the vector move
    // its entries.
    history_.push_back(link);
    Log::Info("DeepLinks", "link activated", link);
    activated_.Invoke(link);
    return Status::Ok();
}

ListenerId DeepLinks::Listen(std::function<void(const std::string&)> handler) {
    // The handler is called before it is moved into the subscription, as it could not be used here
    // afterwards.
    if (!launchURL_.empty())
        handler(launchURL_);
    return activated_.Subscribe(std::move(handler));
}

}  // namespace engine
