#pragma once

/// Marks what the library offers to hosts; everything else is hidden.
#define SPARKFIELD_EXPORT __attribute__((visibility("default")))
