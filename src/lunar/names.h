// The calendar's Chinese names as GB2312 bytes, converted once from the UTF-8 source.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nongli {

const std::array<std::string, 10>& StemNames();        // index 0 is 癸
const std::array<std::string, 12>& BranchNames();      // index 0 is 亥
const std::array<std::string, 12>& AnimalNames();      // in step with BranchNames
const std::array<std::string, 30>& LunarDayNames();    // 初一 .. 三十
const std::array<std::string, 12>& LunarMonthNames();  // 正 .. 腊, without 月
const std::array<std::string, 24>& SolarTermNames();   // index i: 15*i degrees from 春分

// GB2312 bytes of a UTF-8 text, for the fixed Chinese texts of the engine.
std::string Gb(std::string_view utf8);

}  // namespace nongli
