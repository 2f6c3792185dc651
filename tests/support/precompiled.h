// Headers that nearly every test file includes, compiled once for all test programs.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/constants.h"
#include "frame/model.h"
#include "host/host.h"
#include "host/recorder.h"
#include "platform/error.h"
#include "platform/object.h"
