#pragma once
#include "high/B.h"
