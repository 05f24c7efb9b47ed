#pragma once
// The program's messages in the user's language without the window library: gettext catalogues
// (locale/<lang>/LC_MESSAGES/duovex.mo in the program folder, built from the same catalogues the
// window library loads), looked up in the C library. Only the messages category follows the
// user's locale; every other category stays "C", so reports, numbers and dates keep their fixed
// forms. Until OpenMessageCatalogue finds a message locale other than C, every text comes back as
// it is and no catalogue is ever opened.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for the catalogues where it is not translated on the spot (a table); the
// catalogue script reads it as Linguist reads QT_TRANSLATE_NOOP. The context is always "Duovex".
#define DUOVEX_TRANSLATE_NOOP(context, text) text

namespace duovex {

// Takes the message locale from the environment (LC_ALL, LC_MESSAGES, LANG; LANGUAGE as gettext
// reads it) and binds the catalogues of folder (empty: the program folder's locale/). Nothing is
// done when that locale is C or POSIX or unset. Call before any thread starts; answers whether
// texts are looked up.
bool OpenMessageCatalogue(const std::string& folder = {});
// Back to untranslated texts (the messages category stays as it was set).
void CloseMessageCatalogue();
bool MessageCatalogueOpen();

// The translation of source in context (the window library's "Duovex"), source itself when the
// catalogue is closed or has none. The text lives as long as the process.
const char* Translated(const char* context, const char* source);

// format with each %1..%9 replaced by the argument of that number, in one pass, so that a % in
// an argument stays as it is; a marker without an argument is kept.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);
std::string FormatText(std::string_view format, const std::vector<std::string>& args);
// FormatText(format, args) as one line on standard error (format: a text Translated already).
void WriteMessageLine(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace duovex
