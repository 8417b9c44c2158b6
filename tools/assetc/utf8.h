// Text as characters: asset sources and the workshop's lettering are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace assetc {

// None when the bytes are not UTF-8.
std::optional<std::u32string> decode_utf8(std::string_view text);
std::string encode_utf8(char32_t character);

}  // namespace assetc
