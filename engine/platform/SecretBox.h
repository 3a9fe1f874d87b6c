#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Authenticated encryption of short texts (AES-256-GCM, random nonce) with one key. Sealed
// texts are printable: a version prefix and base64 of nonce, ciphertext and tag. The context
// (a settings key) is bound to the text, so a value moved to another key does not open.
class SecretBox {
 public:
  static constexpr std::size_t kKeySize = 32;
  using Key = std::array<unsigned char, kKeySize>;

  explicit SecretBox(const Key& key);
  ~SecretBox();
  SecretBox(const SecretBox&) = delete;
  SecretBox& operator=(const SecretBox&) = delete;

  // The key kept in a 0600 file, created on first use; nullopt (logged) when it cannot be read
  // or created.
  static std::optional<Key> LoadOrCreateKey(const std::string& path);
  static Key RandomKey();

  std::optional<std::string> Seal(std::string_view plaintext, std::string_view context) const;
  // nullopt when the text is malformed, of another version, or fails authentication.
  std::optional<std::string> Unseal(std::string_view sealed, std::string_view context) const;

 private:
  Key key_;
};

}  // namespace eng
