#pragma once
#include "low/A.h"
