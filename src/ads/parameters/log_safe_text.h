#pragma once
#include <string>
#include <string_view>

// Text from a download or a file, made safe for one log line: control characters (line breaks
// and escapes included) are dropped, so a served string cannot forge or garble log lines.
std::string WithoutControlCharacters(std::string_view text);
