#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A read that cannot give its value ends the handler that asked; the event delivery catches
// these, logs the message and goes on with the next event.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The key is not there (or the value read from is not an object).
class MissingKey : public ReadError {
 public:
  using ReadError::ReadError;
};

// The value is there but does not parse as the type asked for.
class BadValue : public ReadError {
 public:
  using ReadError::ReadError;
};

// The one reading rule of every JSON reader: a value is taken as text (a JSON string as its
// decoded value, anything else in its compact printed form), every double quote at its start and
// end is trimmed, and the rest is converted. So numbers and flags read alike, quoted or bare.
// Works on both nlohmann::json and nlohmann::ordered_json.
class BasicStuff {
 public:
  static constexpr char trim_char_arry[] = {'"'};

  using Path = std::initializer_list<std::string_view>;

  // Every leading and trailing double quote removed.
  static std::string Trim(std::string_view text);

  // Conversions of one value.
  template <class Json>
  static std::string Text(const Json& value);
  template <class Json>
  static int ToInt(const Json& value);
  template <class Json>
  static double ToDouble(const Json& value);
  template <class Json>
  static bool ToBool(const Json& value);

  // The member `key` of `object`; throws MissingKey.
  template <class Json>
  static const Json& At(const Json& object, std::string_view key);
  // Nested members, {"config", "REGISTER_LINK"}; throws MissingKey naming the whole path.
  template <class Json>
  static const Json& At(const Json& object, Path path);
  template <class Json>
  static bool Has(const Json& object, std::string_view key);

  template <class Json>
  static std::string Read(const Json& object, std::string_view key) { return Text(At(object, key)); }
  template <class Json>
  static int ReadInt(const Json& object, std::string_view key) { return ToInt(At(object, key)); }
  template <class Json>
  static double ReadDouble(const Json& object, std::string_view key) { return ToDouble(At(object, key)); }
  template <class Json>
  static bool ReadBool(const Json& object, std::string_view key) { return ToBool(At(object, key)); }

  template <class Json>
  static std::string Read(const Json& object, Path path) { return Text(At(object, path)); }
  template <class Json>
  static int ReadInt(const Json& object, Path path) { return ToInt(At(object, path)); }
  template <class Json>
  static double ReadDouble(const Json& object, Path path) { return ToDouble(At(object, path)); }
  template <class Json>
  static bool ReadBool(const Json& object, Path path) { return ToBool(At(object, path)); }

  // Text conversions (whitespace around the text is allowed, as the number parsers allow it).
  static int ParseInt(std::string_view text);
  static double ParseDouble(std::string_view text);
  static bool ParseBool(std::string_view text);
};

extern template std::string BasicStuff::Text(const nlohmann::json&);
extern template std::string BasicStuff::Text(const nlohmann::ordered_json&);
extern template int BasicStuff::ToInt(const nlohmann::json&);
extern template int BasicStuff::ToInt(const nlohmann::ordered_json&);
extern template double BasicStuff::ToDouble(const nlohmann::json&);
extern template double BasicStuff::ToDouble(const nlohmann::ordered_json&);
extern template bool BasicStuff::ToBool(const nlohmann::json&);
extern template bool BasicStuff::ToBool(const nlohmann::ordered_json&);
extern template const nlohmann::json& BasicStuff::At(const nlohmann::json&, std::string_view);
extern template const nlohmann::ordered_json& BasicStuff::At(const nlohmann::ordered_json&, std::string_view);
extern template const nlohmann::json& BasicStuff::At(const nlohmann::json&, Path);
extern template const nlohmann::ordered_json& BasicStuff::At(const nlohmann::ordered_json&, Path);
extern template bool BasicStuff::Has(const nlohmann::json&, std::string_view);
extern template bool BasicStuff::Has(const nlohmann::ordered_json&, std::string_view);
