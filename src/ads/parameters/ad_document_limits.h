#pragma once
#include <cstddef>

// The ads documents we fetch or cache are a few kilobytes; anything far larger is not one.
inline constexpr size_t kAdDocumentMaxBytes = 256 * 1024;
