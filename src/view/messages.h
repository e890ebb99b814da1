// Messages in the user's language through gettext: the English text is the message id, the
// catalogues (po/*.po, built into share/locale/*/LC_MESSAGES/nongli.mo) give Simplified and
// Traditional Chinese. Calendar names do not come through here but through Names.
// UseMessageLanguage sets the process's LANGUAGE once at start-up, before any other thread
// runs; Tr and Format may then be called from any thread.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nongli/names.h>

namespace nongli {

// Messages from now on in this script (Hong Kong's catalogue first, then Taiwan's, for
// Traditional with Hong Kong's standard); English for Script::English.
void UseMessageLanguage(Script script, TraditionalStandard standard = TraditionalStandard::Taiwan);

// The message in the chosen language: its translation, or the English id itself.
std::string Tr(const char* english);

// A message with its values: %1$s, %2$s ... in the (translated) pattern replaced by the values
// in that order, as translators of c-format messages write them.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

// Marks a message for the catalogues where it is written; Tr translates it where it is shown.
constexpr const char* N_(const char* english) { return english; }

// Tr, then Format.
std::string Say(const char* english, std::initializer_list<std::string_view> values);

}  // namespace nongli
