/*
 * Seals short texts into printable strings and opens them again, using OpenSSL's AES-256-GCM. Seal
 * lays out nonce, ciphertext and tag in one buffer, encodes it as base64 and puts the version
 * prefix in front; Unseal undoes these steps in reverse and returns text only if the tag matches.
 * Both must be given the same key and context. LoadOrCreateKey supplies a key that lasts between
 * runs, through PrivateFile.
 */
#include "engine/platform/SecretBox.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/PrivateFile.h"

namespace eng {

namespace {

constexpr std::string_view kVersion = "v1:";
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using Bytes = std::vector<unsigned char>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() { return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free}; }

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string base64(const Bytes& bytes) {
  // Every three bytes, or part of three, become four characters: 33 bytes give 44. EVP_EncodeBlock
  // also writes a closing NUL, which falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<Bytes> unbase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  Bytes out(text.size() / 4 * 3);
  int n = EVP_DecodeBlock(out.data(), bytesOf(text), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // "QQ==" decodes to a count of 3; taking off the two padding bytes leaves the one real byte.
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

}  // namespace

SecretBox::SecretBox(const Key& key) : key_(key) {}

// Wipes the key with a call the compiler will not optimise away, as it may a plain memset before
// the memory is freed.
SecretBox::~SecretBox() { OPENSSL_cleanse(key_.data(), key_.size()); }

SecretBox::Key SecretBox::RandomKey() {
  Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
    // Without a random source no key is safe; the process cannot go on pretending.
    LogError("no random source for a key");
    std::abort();
  }
  return key;
}

std::optional<SecretBox::Key> SecretBox::LoadOrCreateKey(const std::string& path) {
  // A candidate key is made on every call, but CreateOnce returns the stored one if the file
  // already exists, so racing processes end up with the same key.
  Key fresh = RandomKey();
  std::string freshText(fresh.begin(), fresh.end());
  OPENSSL_cleanse(fresh.data(), fresh.size());
  auto stored = PrivateFile::CreateOnce(path, freshText);
  if (stored && stored->size() != kKeySize) {
    // The old secrets cannot be opened without their key anyway; they will read as empty.
    LogError("install key " + path + " is damaged; making a new one");
    stored = PrivateFile::Replace(path, freshText) ? std::optional(freshText) : std::nullopt;
  }
  OPENSSL_cleanse(freshText.data(), freshText.size());
  if (!stored) {
    LogError("no install key at " + path);
    return std::nullopt;
  }
  Key key{};
  // The stored text has exactly kKeySize bytes here, since any other length was replaced or turned
  // into nullopt above.
  std::copy(stored->begin(), stored->end(), key.begin());
  OPENSSL_cleanse(stored->data(), stored->size());
  return key;
}

std::optional<std::string> SecretBox::Seal(std::string_view plaintext, std::string_view context) const {
  // GCM ciphertext is as long as its plaintext, so 5 bytes of text need 12 + 5 + 16 = 33.
  Bytes out(kNonceSize + plaintext.size() + kTagSize);
  unsigned char* nonce = out.data();
  unsigned char* cipher = nonce + kNonceSize;
  // Each call draws a new nonce, because GCM loses its protection when one repeats under the same
  // key.
  if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;
  auto ctx = newContext();
  int n = 0;
  // The update with a null output feeds in the context as authenticated data: it affects the tag
  // but is not stored, so Unseal needs it again.
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), nonce) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &n, bytesOf(context), static_cast<int>(context.size())) == 1 &&
            EVP_EncryptUpdate(ctx.get(), cipher, &n, bytesOf(plaintext), static_cast<int>(plaintext.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), cipher + n, &n) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plaintext.size()) == 1;
  if (!ok) {
    LogError("could not encrypt a secret");
    return std::nullopt;
  }
  return std::string(kVersion) + base64(out);
}

std::optional<std::string> SecretBox::Unseal(std::string_view sealed, std::string_view context) const {
  if (!sealed.starts_with(kVersion)) return std::nullopt;
  auto bytes = unbase64(sealed.substr(kVersion.size()));
  // 28 bytes, nonce and tag alone, is the shortest valid input and stands for an empty text. The
  // check also keeps the subtraction below from wrapping around.
  if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
  const unsigned char* nonce = bytes->data();
  const unsigned char* cipher = nonce + kNonceSize;
  std::size_t cipherSize = bytes->size() - kNonceSize - kTagSize;
  // The tag is set through a non-const pointer; it is only read.
  unsigned char* tag = bytes->data() + kNonceSize + cipherSize;
  std::string plain(cipherSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  auto ctx = newContext();
  int n = 0;
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), nonce) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &n, bytesOf(context), static_cast<int>(context.size())) == 1 &&
            EVP_DecryptUpdate(ctx.get(), out, &n, cipher, static_cast<int>(cipherSize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), out + n, &n) == 1;
  if (!ok) {
    // The decrypted bytes are written before the final call checks the tag, so on failure they are
    // unauthenticated and get wiped.
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

}  // namespace eng
