// Placeholder until the effect-level test lands.
#include <gtest/gtest.h>
