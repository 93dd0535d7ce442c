#pragma once

/// Marks what the shared library exports. Everything else is hidden.
#define DERAVIDEDOZ_EXPORT __attribute__((visibility("default")))
