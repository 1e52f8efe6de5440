#pragma once

// The three kinds of filter bank that the Vell curve is made from.

#include "DepthPeakBank.h"
#include "FixedPeakBank.h"
#include "ModelPeakBank.h"
