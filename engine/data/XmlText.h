#pragma once
// The text form of scalar values in XML data files. It is the same in every locale:
// numbers use a point as decimal separator and are written in the shortest form that
// reads back to the same value ("0.5", "1", "3.25", "1E+20"); booleans are "true" and
// "false". Parsing accepts what XML Schema allows for the type, with surrounding
// whitespace; anything else, or a number out of range, is refused (false), leaving the
// target unchanged.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

std::string XmlFormat(const std::string& value);
std::string XmlFormat(bool value);
std::string XmlFormat(std::int32_t value);
std::string XmlFormat(std::int64_t value);
std::string XmlFormat(float value);
std::string XmlFormat(double value);

bool XmlParse(std::string_view text, std::string& value);
bool XmlParse(std::string_view text, bool& value);
bool XmlParse(std::string_view text, std::int32_t& value);
bool XmlParse(std::string_view text, std::int64_t& value);
bool XmlParse(std::string_view text, float& value);
bool XmlParse(std::string_view text, double& value);

}  // namespace eng
