#include "core/simulator.h"

#include <gtest/gtest.h>
